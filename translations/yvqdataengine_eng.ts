<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>YVQDataEngine</name>
    <message>
        <source>Connection Refused</source>
        <translation>Connection Refused</translation>
    </message>
    <message>
        <source>the remote server refused the connection (the server is not accepting requests)</source>
        <translation>the remote server refused the connection (the server is not accepting requests)</translation>
    </message>
    <message>
        <source>Remote Host Closed</source>
        <translation>Remote Host Closed</translation>
    </message>
    <message>
        <source>the remote server closed the connection prematurely, before the entire reply was received and processed</source>
        <translation>the remote server closed the connection prematurely, before the entire reply was received and processed</translation>
    </message>
    <message>
        <source>Host Not Found</source>
        <translation>Host Not Found</translation>
    </message>
    <message>
        <source>the remote host name was not found (invalid hostname)</source>
        <translation>the remote host name was not found (invalid hostname)</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>the connection to the remote server timed out</source>
        <translation>the connection to the remote server timed out</translation>
    </message>
    <message>
        <source>Operation Canceled</source>
        <translation>Operation Canceled</translation>
    </message>
    <message>
        <source>the operation was canceled via calls to abort() or close() before it was finished.</source>
        <translation>the operation was canceled via calls to abort() or close() before it was finished.</translation>
    </message>
    <message>
        <source>Ssl Handshake Failed</source>
        <translation>Ssl Handshake Failed</translation>
    </message>
    <message>
        <source>the SSL/TLS handshake failed and the encrypted channel could not be established. The sslErrors() signal should have been emitted.</source>
        <translation>the SSL/TLS handshake failed and the encrypted channel could not be established. The sslErrors() signal should have been emitted.</translation>
    </message>
    <message>
        <source>Unknown Network</source>
        <translation>Unknown Network</translation>
    </message>
    <message>
        <source>an unknown network-related error was detected</source>
        <translation>an unknown network-related error was detected</translation>
    </message>
    <message>
        <source>Proxy Connection Refused</source>
        <translation>Proxy Connection Refused</translation>
    </message>
    <message>
        <source>the connection to the proxy server was refused (the proxy server is not accepting requests)</source>
        <translation>the connection to the proxy server was refused (the proxy server is not accepting requests)</translation>
    </message>
    <message>
        <source>Proxy Connection Closed</source>
        <translation>Proxy Connection Closed</translation>
    </message>
    <message>
        <source>the proxy server closed the connection prematurely, before the entire reply was received and processed</source>
        <translation>the proxy server closed the connection prematurely, before the entire reply was received and processed</translation>
    </message>
    <message>
        <source>Proxy Not Found</source>
        <translation>Proxy Not Found</translation>
    </message>
    <message>
        <source>the proxy host name was not found (invalid proxy hostname)</source>
        <translation>the proxy host name was not found (invalid proxy hostname)</translation>
    </message>
    <message>
        <source>Proxy Timeout</source>
        <translation>Proxy Timeout</translation>
    </message>
    <message>
        <source>the connection to the proxy timed out or the proxy did not reply in time to the request sent</source>
        <translation>the connection to the proxy timed out or the proxy did not reply in time to the request sent</translation>
    </message>
    <message>
        <source>Proxy Authentication Required</source>
        <translation>Proxy Authentication Required</translation>
    </message>
    <message>
        <source>the proxy requires authentication in order to honour the request but did not accept any credentials offered (if any)</source>
        <translation>the proxy requires authentication in order to honour the request but did not accept any credentials offered (if any)</translation>
    </message>
    <message>
        <source>Unknown Proxy</source>
        <translation>Unknown Proxy</translation>
    </message>
    <message>
        <source>an unknown proxy-related error was detected</source>
        <translation>an unknown proxy-related error was detected</translation>
    </message>
    <message>
        <source>Content Access Denied</source>
        <translation>Content Access Denied</translation>
    </message>
    <message>
        <source>the access to the remote content was denied (similar to HTTP error 401)</source>
        <translation>the access to the remote content was denied (similar to HTTP error 401)</translation>
    </message>
    <message>
        <source>Content Operation Not Permitted</source>
        <translation>Content Operation Not Permitted</translation>
    </message>
    <message>
        <source>the operation requested on the remote content is not permitted</source>
        <translation>the operation requested on the remote content is not permitted</translation>
    </message>
    <message>
        <source>Content Not Found</source>
        <translation>Content Not Found</translation>
    </message>
    <message>
        <source>the remote content was not found at the server (similar to HTTP error 404)</source>
        <translation>the remote content was not found at the server (similar to HTTP error 404)</translation>
    </message>
    <message>
        <source>Authentication Required</source>
        <translation>Authentication Required</translation>
    </message>
    <message>
        <source>the remote server requires authentication to serve the content but the credentials provided were not accepted (if any)</source>
        <translation>the remote server requires authentication to serve the content but the credentials provided were not accepted (if any)</translation>
    </message>
    <message>
        <source>Content ReSend</source>
        <translation>Content ReSend</translation>
    </message>
    <message>
        <source>the request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>the request needed to be sent again, but this failed for example because the upload data could not be read a second time.</translation>
    </message>
    <message>
        <source>Unknown Content</source>
        <translation>Unknown Content</translation>
    </message>
    <message>
        <source>an unknown error related to the remote content was detected</source>
        <translation>an unknown error related to the remote content was detected</translation>
    </message>
    <message>
        <source>Protocol Unknown</source>
        <translation>Protocol Unknown</translation>
    </message>
    <message>
        <source>the Network Access API cannot honor the request because the protocol is not known</source>
        <translation>the Network Access API cannot honor the request because the protocol is not known</translation>
    </message>
    <message>
        <source>Protocol Invalid Operation</source>
        <translation>Protocol Invalid Operation</translation>
    </message>
    <message>
        <source>the requested operation is invalid for this protocol</source>
        <translation>the requested operation is invalid for this protocol</translation>
    </message>
    <message>
        <source>Protocol Failure</source>
        <translation>Protocol Failure</translation>
    </message>
    <message>
        <source>a breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.)</source>
        <translation>a breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.)</translation>
    </message>
    <message>
        <source>The server redirected the request without a target.</source>
        <translation>The server redirected the request without a target.</translation>
    </message>
    <message>
        <source>The server redirected the request too many times.</source>
        <translation>The server redirected the request too many times.</translation>
    </message>
    <message>
        <source>The redirected request could not be sent.</source>
        <translation>The redirected request could not be sent.</translation>
    </message>
    <message>
        <source>The download names no file that can be saved.</source>
        <translation>The download names no file that can be saved.</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be saved in %2.</source>
        <translation>The downloaded file %1 could not be saved in %2.</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>unknow error</translation>
    </message>
    <message>
        <source>The server redirected the request to an address that is not followed: %1</source>
        <translation>The server redirected the request to an address that is not followed: %1</translation>
    </message>
    <message numerus="yes">
        <source>The server did not answer within %n second(s).</source>
        <translation>
            <numerusform>The server did not answer within %n second(s).</numerusform>
            <numerusform>The server did not answer within %n second(s).</numerusform>
        </translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1 MB and was not read.</source>
        <translation>The server&apos;s answer is larger than %1 MB and was not read.</translation>
    </message>
    <message>
        <source>Server Busy</source>
        <translation>Server Busy</translation>
    </message>
    <message>
        <source>the server is too busy to answer the request now; please try again in a moment</source>
        <translation>the server is too busy to answer the request now; please try again in a moment</translation>
    </message>
    <message numerus="yes">
        <source>Server Busy: please try again in %n second(s).</source>
        <translation>
            <numerusform>Server Busy: please try again in %n second(s).</numerusform>
            <numerusform>Server Busy: please try again in %n second(s).</numerusform>
        </translation>
    </message>
    <message>
        <source>Server Busy: please try again in a moment.</source>
        <translation>Server Busy: please try again in a moment.</translation>
    </message>
</context>
</TS>
