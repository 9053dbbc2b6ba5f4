<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>YVQDataEngine</name>
    <message>
        <source>Connection Refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the remote server refused the connection (the server is not accepting requests)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Host Closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the remote server closed the connection prematurely, before the entire reply was received and processed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the remote host name was not found (invalid hostname)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the connection to the remote server timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation Canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the operation was canceled via calls to abort() or close() before it was finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ssl Handshake Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the SSL/TLS handshake failed and the encrypted channel could not be established. The sslErrors() signal should have been emitted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an unknown network-related error was detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Connection Refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the connection to the proxy server was refused (the proxy server is not accepting requests)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Connection Closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the proxy server closed the connection prematurely, before the entire reply was received and processed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the proxy host name was not found (invalid proxy hostname)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the connection to the proxy timed out or the proxy did not reply in time to the request sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Authentication Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the proxy requires authentication in order to honour the request but did not accept any credentials offered (if any)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an unknown proxy-related error was detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content Access Denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the access to the remote content was denied (similar to HTTP error 401)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content Operation Not Permitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the operation requested on the remote content is not permitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the remote content was not found at the server (similar to HTTP error 404)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the remote server requires authentication to serve the content but the credentials provided were not accepted (if any)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content ReSend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an unknown error related to the remote content was detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Network Access API cannot honor the request because the protocol is not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol Invalid Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the requested operation is invalid for this protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server redirected the request without a target.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server redirected the request too many times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The redirected request could not be sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download names no file that can be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be saved in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
