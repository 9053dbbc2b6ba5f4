<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>YVRptApp</name>
    <message>
        <source>Rpt. Management</source>
        <translation>报表管理</translation>
    </message>
    <message>
        <source>Report system</source>
        <translation>报表系统</translation>
    </message>
</context>
<context>
    <name>YVRptMainWin</name>
    <message>
        <source>Rpt. Tree</source>
        <translation>报表树</translation>
    </message>
    <message>
        <source>Rpt. Report</source>
        <translation>报表</translation>
    </message>
</context>
<context>
    <name>YVRptReportPane</name>
    <message>
        <source>Choose a report in the tree.</source>
        <translation>请在树中选择一个报表。</translation>
    </message>
    <message>
        <source>The report server&apos;s certificate is not trusted, so the report is not shown.</source>
        <translation>报表服务器的证书不受信任，因此不显示报表。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please select a ship</source>
        <translation>请选择船舶</translation>
    </message>
    <message>
        <source>This report is not available in this installation.</source>
        <translation>此安装中没有该报表。</translation>
    </message>
    <message>
        <source>The report file could not be downloaded.</source>
        <translation>无法下载报表文件。</translation>
    </message>
    <message>
        <source>Excel(*.xls);;PDF(*.pdf);;Word(*.doc);;PowerPoint(*.ppt)</source>
        <translation>Excel 文件(*.xls);;PDF 文件(*.pdf);;Word 文件(*.doc);;PowerPoint 文件(*.ppt)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>The report file could not be saved as %1.</source>
        <translation>无法将报表文件保存为 %1。</translation>
    </message>
    <message>
        <source>A report file is still being downloaded. It is offered for saving when it has come; ask for the other one then.</source>
        <translation>还有一个报表文件正在下载。下载完成后会提示保存；届时再请求另一个。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
</TS>
