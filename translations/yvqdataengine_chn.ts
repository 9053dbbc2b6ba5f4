<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>YVQDataEngine</name>
    <message>
        <source>Connection Refused</source>
        <translation>连接被拒绝</translation>
    </message>
    <message>
        <source>the remote server refused the connection (the server is not accepting requests)</source>
        <translation>远程服务器拒绝了连接（服务器不接受请求）</translation>
    </message>
    <message>
        <source>Remote Host Closed</source>
        <translation>远程主机关闭连接</translation>
    </message>
    <message>
        <source>the remote server closed the connection prematurely, before the entire reply was received and processed</source>
        <translation>远程服务器在完整接收和处理应答之前过早关闭了连接</translation>
    </message>
    <message>
        <source>Host Not Found</source>
        <translation>找不到主机</translation>
    </message>
    <message>
        <source>the remote host name was not found (invalid hostname)</source>
        <translation>找不到远程主机名（主机名无效）</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>the connection to the remote server timed out</source>
        <translation>连接远程服务器超时</translation>
    </message>
    <message>
        <source>Operation Canceled</source>
        <translation>操作已取消</translation>
    </message>
    <message>
        <source>the operation was canceled via calls to abort() or close() before it was finished.</source>
        <translation>操作在完成之前已被取消。</translation>
    </message>
    <message>
        <source>Ssl Handshake Failed</source>
        <translation>SSL 握手失败</translation>
    </message>
    <message>
        <source>the SSL/TLS handshake failed and the encrypted channel could not be established. The sslErrors() signal should have been emitted.</source>
        <translation>SSL/TLS 握手失败，无法建立加密通道。</translation>
    </message>
    <message>
        <source>Unknown Network</source>
        <translation>未知网络错误</translation>
    </message>
    <message>
        <source>an unknown network-related error was detected</source>
        <translation>检测到未知的网络错误</translation>
    </message>
    <message>
        <source>Proxy Connection Refused</source>
        <translation>代理服务器拒绝连接</translation>
    </message>
    <message>
        <source>the connection to the proxy server was refused (the proxy server is not accepting requests)</source>
        <translation>代理服务器拒绝了连接（代理服务器不接受请求）</translation>
    </message>
    <message>
        <source>Proxy Connection Closed</source>
        <translation>代理服务器关闭连接</translation>
    </message>
    <message>
        <source>the proxy server closed the connection prematurely, before the entire reply was received and processed</source>
        <translation>代理服务器在完整接收和处理应答之前过早关闭了连接</translation>
    </message>
    <message>
        <source>Proxy Not Found</source>
        <translation>找不到代理服务器</translation>
    </message>
    <message>
        <source>the proxy host name was not found (invalid proxy hostname)</source>
        <translation>找不到代理主机名（代理主机名无效）</translation>
    </message>
    <message>
        <source>Proxy Timeout</source>
        <translation>代理超时</translation>
    </message>
    <message>
        <source>the connection to the proxy timed out or the proxy did not reply in time to the request sent</source>
        <translation>连接代理超时，或代理未及时应答请求</translation>
    </message>
    <message>
        <source>Proxy Authentication Required</source>
        <translation>代理需要身份验证</translation>
    </message>
    <message>
        <source>the proxy requires authentication in order to honour the request but did not accept any credentials offered (if any)</source>
        <translation>代理需要身份验证才能处理请求，但未接受所提供的凭据</translation>
    </message>
    <message>
        <source>Unknown Proxy</source>
        <translation>未知代理错误</translation>
    </message>
    <message>
        <source>an unknown proxy-related error was detected</source>
        <translation>检测到未知的代理错误</translation>
    </message>
    <message>
        <source>Content Access Denied</source>
        <translation>拒绝访问内容</translation>
    </message>
    <message>
        <source>the access to the remote content was denied (similar to HTTP error 401)</source>
        <translation>拒绝访问远程内容（类似 HTTP 错误 401）</translation>
    </message>
    <message>
        <source>Content Operation Not Permitted</source>
        <translation>不允许对内容进行该操作</translation>
    </message>
    <message>
        <source>the operation requested on the remote content is not permitted</source>
        <translation>不允许对远程内容执行所请求的操作</translation>
    </message>
    <message>
        <source>Content Not Found</source>
        <translation>找不到内容</translation>
    </message>
    <message>
        <source>the remote content was not found at the server (similar to HTTP error 404)</source>
        <translation>在服务器上找不到远程内容（类似 HTTP 错误 404）</translation>
    </message>
    <message>
        <source>Authentication Required</source>
        <translation>需要身份验证</translation>
    </message>
    <message>
        <source>the remote server requires authentication to serve the content but the credentials provided were not accepted (if any)</source>
        <translation>远程服务器需要身份验证才能提供内容，但未接受所提供的凭据</translation>
    </message>
    <message>
        <source>Content ReSend</source>
        <translation>内容重发失败</translation>
    </message>
    <message>
        <source>the request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>请求需要重新发送，但重发失败（例如上传数据无法再次读取）。</translation>
    </message>
    <message>
        <source>Unknown Content</source>
        <translation>未知内容错误</translation>
    </message>
    <message>
        <source>an unknown error related to the remote content was detected</source>
        <translation>检测到与远程内容有关的未知错误</translation>
    </message>
    <message>
        <source>Protocol Unknown</source>
        <translation>未知协议</translation>
    </message>
    <message>
        <source>the Network Access API cannot honor the request because the protocol is not known</source>
        <translation>协议未知，无法处理请求</translation>
    </message>
    <message>
        <source>Protocol Invalid Operation</source>
        <translation>协议操作无效</translation>
    </message>
    <message>
        <source>the requested operation is invalid for this protocol</source>
        <translation>所请求的操作对该协议无效</translation>
    </message>
    <message>
        <source>Protocol Failure</source>
        <translation>协议错误</translation>
    </message>
    <message>
        <source>a breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.)</source>
        <translation>检测到协议错误（解析错误、无效或意外的应答等）</translation>
    </message>
    <message>
        <source>The server redirected the request without a target.</source>
        <translation>服务器重定向了请求，但未给出目标地址。</translation>
    </message>
    <message>
        <source>The server redirected the request too many times.</source>
        <translation>服务器重定向请求的次数过多。</translation>
    </message>
    <message>
        <source>The redirected request could not be sent.</source>
        <translation>重定向后的请求无法发送。</translation>
    </message>
    <message>
        <source>The download names no file that can be saved.</source>
        <translation>下载内容未给出可以保存的文件名。</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be saved in %2.</source>
        <translation>下载的文件 %1 无法保存到 %2。</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>The server redirected the request to an address that is not followed: %1</source>
        <translation>服务器将请求重定向到不允许访问的地址：%1</translation>
    </message>
    <message numerus="yes">
        <source>The server did not answer within %n second(s).</source>
        <translation>
            <numerusform>服务器在 %n 秒内没有应答。</numerusform>
        </translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1 MB and was not read.</source>
        <translation>服务器的应答超过 %1 MB，未予读取。</translation>
    </message>
    <message>
        <source>Server Busy</source>
        <translation>服务器繁忙</translation>
    </message>
    <message>
        <source>the server is too busy to answer the request now; please try again in a moment</source>
        <translation>服务器现在太忙，无法应答此请求；请稍后再试</translation>
    </message>
    <message numerus="yes">
        <source>Server Busy: please try again in %n second(s).</source>
        <translation>
            <numerusform>服务器忙：请在 %n 秒后再试。</numerusform>
        </translation>
    </message>
    <message>
        <source>Server Busy: please try again in a moment.</source>
        <translation>服务器忙：请稍后再试。</translation>
    </message>
</context>
</TS>
