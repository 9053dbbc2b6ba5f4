<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>UpdateInstaller</name>
    <message>
        <source>The version name &quot;%1&quot; is not acceptable.</source>
        <translation>版本名称“%1”不可接受。</translation>
    </message>
    <message>
        <source>No version is being updated.</source>
        <translation>当前没有正在升级的版本。</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; is not acceptable.</source>
        <translation>文件名“%1”不可接受。</translation>
    </message>
    <message>
        <source>The file %1 was not downloaded.</source>
        <translation>文件 %1 没有下载成功。</translation>
    </message>
    <message>
        <source>The server gave no checksum for %1.</source>
        <translation>服务器没有提供 %1 的校验码。</translation>
    </message>
    <message>
        <source>The checksum of %1 does not match; the file is damaged.</source>
        <translation>%1 的校验码不符，文件已损坏。</translation>
    </message>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>Cannot remove the old staged file %1.</source>
        <translation>无法删除旧的暂存文件 %1。</translation>
    </message>
    <message>
        <source>Cannot stage %1.</source>
        <translation>无法暂存 %1。</translation>
    </message>
    <message>
        <source>The staged file %1 is missing.</source>
        <translation>暂存文件 %1 不存在。</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist in the installation.</source>
        <translation>安装目录中没有 %1 所在的文件夹。</translation>
    </message>
    <message>
        <source>%1 is a folder in the installation.</source>
        <translation>%1 在安装目录中是一个文件夹。</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>Cannot copy %1 into the installation.</source>
        <translation>无法将 %1 复制到安装目录。</translation>
    </message>
    <message>
        <source>Cannot replace %1.</source>
        <translation>无法替换 %1。</translation>
    </message>
    <message>
        <source>Another update is being installed.</source>
        <translation>另一个升级正在安装。</translation>
    </message>
    <message>
        <source>An earlier install is not finished; start the program again.</source>
        <translation>上一次安装没有完成，请重新启动程序。</translation>
    </message>
    <message>
        <source>Cannot write the install journal %1.</source>
        <translation>无法写入安装日志 %1。</translation>
    </message>
    <message>
        <source>The install was stopped.</source>
        <translation>安装已中止。</translation>
    </message>
    <message>
        <source>Cannot keep the previous %1.</source>
        <translation>无法保留原有的 %1。</translation>
    </message>
</context>
<context>
    <name>YorvanUpdate</name>
    <message>
        <source>fileName:</source>
        <translation>文件名:</translation>
    </message>
    <message>
        <source>	speed:</source>
        <translation>	速度:</translation>
    </message>
    <message>
        <source>	download:</source>
        <translation>	已下载:</translation>
    </message>
    <message>
        <source>Yorvan tiv system upgrade</source>
        <translation>船舶机务管理系统升级</translation>
    </message>
    <message>
        <source>Confirm Upgrade</source>
        <translation>确认升级</translation>
    </message>
    <message>
        <source>Start Upgrade</source>
        <translation>开始升级</translation>
    </message>
    <message>
        <source>The upgrade program helps you to move up a new version,please click the automatic upgrade button if you could connectthe internet, or please download the update files and then manually upgrade the program.</source>
        <translation>升级程序帮助您升级到新版本。如果您可以连接互联网，请点击“自动升级”按钮；否则请下载升级文件后手动升级程序。</translation>
    </message>
    <message>
        <source>Automatic upgrade</source>
        <translation>自动升级</translation>
    </message>
    <message>
        <source>Next time upgrade</source>
        <translation>下次升级</translation>
    </message>
    <message>
        <source>Load update files</source>
        <translation>下载升级文件</translation>
    </message>
    <message>
        <source>Update files</source>
        <translation>更新文件</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cannot ask the update server for the list of versions.</source>
        <translation>无法向升级服务器请求版本列表。</translation>
    </message>
    <message>
        <source>The reply holds no &quot;%1&quot;.</source>
        <translation>应答中没有“%1”。</translation>
    </message>
    <message>
        <source>parse failed.</source>
        <translation>解析失败。</translation>
    </message>
    <message>
        <source>Cannot read the list of versions from the update server.</source>
        <translation>无法读取升级服务器的版本列表。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Failed to get current version.<byte value="xd"/>
Your application should be currupted, please re-install program.</source>
        <translation>无法获取当前版本。
您的程序可能已损坏，请重新安装。</translation>
    </message>
    <message>
        <source>The version has been the newest version.</source>
        <translation>当前已经是最新版本。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Cannot ask the update server for the files of version %1.</source>
        <translation>无法向升级服务器请求版本 %1 的文件列表。</translation>
    </message>
    <message>
        <source>The update server lists no files for version %1.</source>
        <translation>升级服务器没有列出版本 %1 的任何文件。</translation>
    </message>
    <message>
        <source>The update server lists a file name that is not acceptable: &quot;%1&quot;.</source>
        <translation>升级服务器列出了不可接受的文件名：“%1”。</translation>
    </message>
    <message>
        <source>Cannot download %1.</source>
        <translation>无法下载 %1。</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>没有保存任何文件。</translation>
    </message>
    <message>
        <source>The download of %1 failed.</source>
        <translation>%1 下载失败。</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1.</source>
        <translation>无法写入设置文件 %1。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Success to update latest version.</source>
        <translation>已成功升级到最新版本。</translation>
    </message>
    <message>
        <source>The update was stopped.</source>
        <translation>升级已停止。</translation>
    </message>
    <message>
        <source>Version %1 was not installed; its files were left as they were.</source>
        <translation>版本 %1 没有安装，相关文件保持原样。</translation>
    </message>
    <message>
        <source>The update server offers no version newer than the installed version %1; an older version is never installed over a newer one.</source>
        <translation>升级服务器没有比已安装版本 %1 更新的版本；旧版本不会覆盖新版本。</translation>
    </message>
    <message>
        <source>The update server lists the file %1 twice.</source>
        <translation>升级服务器重复列出了文件 %1。</translation>
    </message>
    <message>
        <source>This installation has no key to check updates with, so version %1 cannot be trusted. Please install the new version by hand.</source>
        <translation>本安装没有用于校验升级的密钥，无法信任版本 %1。请手动安装新版本。</translation>
    </message>
    <message>
        <source>The update server&apos;s list of version %1 is not signed; it was refused.</source>
        <translation>升级服务器提供的版本 %1 文件列表没有签名，已拒绝。</translation>
    </message>
    <message>
        <source>The signature of the update server&apos;s list of version %1 is not valid; it was refused.</source>
        <translation>升级服务器提供的版本 %1 文件列表签名无效，已拒绝。</translation>
    </message>
    <message>
        <source>Version %1 is not newer than the installed version; it was refused.</source>
        <translation>版本 %1 并不比已安装的版本新，已拒绝。</translation>
    </message>
</context>
</TS>
