<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>YVSyncApp</name>
    <message>
        <source>Sync</source>
        <translation>数据同步</translation>
    </message>
    <message>
        <source>Sync. Immediate</source>
        <translation>立即同步</translation>
    </message>
    <message>
        <source>Sync.Immediate</source>
        <translation>立即同步</translation>
    </message>
    <message>
        <source>Data Extract</source>
        <translation>数据提取</translation>
    </message>
    <message>
        <source>Data Import</source>
        <translation>数据导入</translation>
    </message>
    <message>
        <source>Sync. Ship Isolate</source>
        <translation>船舶分离</translation>
    </message>
    <message>
        <source>Ship Seperate</source>
        <translation>船舶分离</translation>
    </message>
</context>
<context>
    <name>YVSyncDataSynchronizationWin</name>
    <message>
        <source>to export ship data</source>
        <translation>导出船舶数据</translation>
    </message>
    <message>
        <source>By Internet</source>
        <translation>通过网络</translation>
    </message>
    <message>
        <source>Save Package...</source>
        <translation>保存数据包...</translation>
    </message>
    <message>
        <source>SetectPath</source>
        <translation>选择路径</translation>
    </message>
    <message>
        <source>Ship data has been exported successfully, you want to</source>
        <translation>船舶数据已成功导出，您要</translation>
    </message>
    <message>
        <source>Re-submission of data through the network</source>
        <translation>通过网络重新提交数据</translation>
    </message>
    <message>
        <source>Download the data packets of ship</source>
        <translation>下载船舶数据包</translation>
    </message>
    <message>
        <source>SelectPath</source>
        <translation>选择路径</translation>
    </message>
    <message>
        <source>Import data packet of company</source>
        <translation>导入公司数据包</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Get corporate data through the network</source>
        <translation>通过网络获取公司数据</translation>
    </message>
    <message>
        <source>Company has imported the data of the ship, you want to</source>
        <translation>公司已导入船舶数据，您要</translation>
    </message>
    <message>
        <source>Company has exported the data of the ship, you want to</source>
        <translation>公司已导出船舶数据，您要</translation>
    </message>
    <message>
        <source>Ship has imported the date of company, you want to</source>
        <translation>船舶已导入公司数据，您要</translation>
    </message>
    <message>
        <source>Import the data of ship</source>
        <translation>导入船舶数据</translation>
    </message>
    <message>
        <source>Ship has exported the date, you want to</source>
        <translation>船舶已导出数据，您要</translation>
    </message>
    <message>
        <source>Ship data has been imported,you want to</source>
        <translation>船舶数据已导入，您要</translation>
    </message>
    <message>
        <source>Export the data of ship to ship</source>
        <translation>导出发往船舶的数据</translation>
    </message>
    <message>
        <source>Select Path</source>
        <translation>选择路径</translation>
    </message>
    <message>
        <source>Export the data of ship successful,you want to</source>
        <translation>船舶数据导出成功，您要</translation>
    </message>
    <message>
        <source>Down the data of ship</source>
        <translation>下载船舶数据</translation>
    </message>
    <message>
        <source>Successful submission of the ship data</source>
        <translation>船舶数据提交成功</translation>
    </message>
    <message>
        <source>Import Successfully.</source>
        <translation>导入成功。</translation>
    </message>
    <message>
        <source>Get the date of company successful</source>
        <translation>获取公司数据成功</translation>
    </message>
    <message>
        <source>Synchronization by net successful.</source>
        <translation>网络同步成功。</translation>
    </message>
    <message>
        <source>Sync. Immediate</source>
        <translation>立即同步</translation>
    </message>
    <message>
        <source>Welcome to data synchronization, the next ship will be the current data synchronization at the beginning, make sure that the ship needs to be done on the business operations have been completed; if you want to synchronize data directly through the network, make sure the network has been connected.</source>
        <translation>欢迎使用数据同步。下一步将开始同步当前船舶的数据，请确认该船舶需要办理的业务操作均已完成；如需直接通过网络同步数据，请确认网络已经连接。</translation>
    </message>
    <message>
        <source>First</source>
        <translation>第一步</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>第二步</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>第三步</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>下一步 &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Congratulation</source>
        <translation>恭喜，</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Browse File</source>
        <translation>浏览文件</translation>
    </message>
    <message>
        <source>Please select ship.</source>
        <translation>请选择船舶。</translation>
    </message>
    <message>
        <source>Please select savePath</source>
        <translation>请选择保存路径</translation>
    </message>
    <message>
        <source>No package of this ship is on the server.</source>
        <translation>服务器上没有该船舶的数据包。</translation>
    </message>
    <message>
        <source>The server named no package that can be downloaded.</source>
        <translation>服务器没有给出可以下载的数据包。</translation>
    </message>
    <message>
        <source>The request could not be sent.</source>
        <translation>请求无法发送。</translation>
    </message>
    <message>
        <source>Get sync login information fail.</source>
        <translation>获取同步记录失败。</translation>
    </message>
    <message>
        <source>Get logNo fail.</source>
        <translation>获取同步序号失败。</translation>
    </message>
    <message>
        <source>Get syncInfo logNo fail.</source>
        <translation>获取同步信息序号失败。</translation>
    </message>
    <message>
        <source>Get syncInfo fail.</source>
        <translation>获取同步信息失败。</translation>
    </message>
    <message>
        <source>Fail to save as.</source>
        <translation>另存为失败。</translation>
    </message>
    <message>
        <source>The file %1 exists already.
Do you want to replace it?</source>
        <translation>文件 %1 已存在。
是否替换？</translation>
    </message>
    <message>
        <source>The package was not saved.</source>
        <translation>数据包未保存。</translation>
    </message>
    <message>
        <source>Successed to extract</source>
        <translation>提取成功</translation>
    </message>
</context>
<context>
    <name>YVSyncExtractWin</name>
    <message>
        <source>Click pushbutton,immediately extract.In this progress,please do not do anything.</source>
        <translation>点击按钮立即提取。提取过程中请勿进行其他操作。</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>提取</translation>
    </message>
    <message>
        <source>extract,please waitting!</source>
        <translation>正在提取，请稍候！</translation>
    </message>
    <message>
        <source>Successed to extract</source>
        <translation>提取成功</translation>
    </message>
</context>
<context>
    <name>YVSyncImportWin</name>
    <message>
        <source>Data File</source>
        <translation>数据文件</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Click pushbutton,immediately import.In this progress,please do not do anything.</source>
        <translation>点击按钮立即导入。导入过程中请勿进行其他操作。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Browse File</source>
        <translation>浏览文件</translation>
    </message>
    <message>
        <source>Please select a import file</source>
        <translation>请选择要导入的文件</translation>
    </message>
    <message>
        <source>Please select ship.</source>
        <translation>请选择船舶。</translation>
    </message>
    <message>
        <source>Import the file %1 into the data of the ship %2?</source>
        <translation>将文件 %1 导入船舶 %2 的数据？</translation>
    </message>
    <message>
        <source>The file could not be sent.</source>
        <translation>文件无法发送。</translation>
    </message>
    <message>
        <source>Import Successfully.</source>
        <translation>导入成功。</translation>
    </message>
    <message>
        <source>import,please waiting!</source>
        <translation>正在导入，请稍候！</translation>
    </message>
</context>
<context>
    <name>YVSyncPackage</name>
    <message>
        <source>Synchronisation packages (*.zip)</source>
        <translation>同步数据包 (*.zip)</translation>
    </message>
</context>
<context>
    <name>YVSyncPackageWin</name>
    <message>
        <source>Please select ship.</source>
        <translation>请选择船舶。</translation>
    </message>
    <message>
        <source>The server named no package that can be downloaded.</source>
        <translation>服务器没有给出可以下载的数据包。</translation>
    </message>
    <message>
        <source>The request could not be sent.</source>
        <translation>请求无法发送。</translation>
    </message>
    <message>
        <source>Fail to save as.</source>
        <translation>另存为失败。</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>The file %1 exists already.
Do you want to replace it?</source>
        <translation>文件 %1 已存在。
是否替换？</translation>
    </message>
    <message>
        <source>The package was not saved.</source>
        <translation>数据包未保存。</translation>
    </message>
</context>
<context>
    <name>YVSyncShipIsolateWin</name>
    <message>
        <source>Click pushbutton
</source>
        <translation>点击按钮
</translation>
    </message>
    <message>
        <source>immediately progressing ship isloate
</source>
        <translation>立即进行船舶分离
</translation>
    </message>
    <message>
        <source>.In this progress,please do not do anything.
</source>
        <translation>分离过程中请勿进行其他操作。
</translation>
    </message>
    <message>
        <source>Ship Isolate</source>
        <translation>船舶分离</translation>
    </message>
    <message>
        <source>ship isloate,please waitting!</source>
        <translation>正在进行船舶分离，请稍候！</translation>
    </message>
    <message>
        <source>Successed to ship isolate</source>
        <translation>船舶分离成功</translation>
    </message>
    <message>
        <source>Separate the ship %1 now?
The server prepares the separation package of its data.</source>
        <translation>现在分离船舶 %1 吗？
服务器将准备该船舶数据的分离包。</translation>
    </message>
</context>
<context>
    <name>YVSyncWindow</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
</TS>
