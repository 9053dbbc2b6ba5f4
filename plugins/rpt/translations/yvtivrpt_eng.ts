<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>YVRptApp</name>
    <message>
        <source>Rpt. Management</source>
        <translation>Rpt. Management</translation>
    </message>
    <message>
        <source>Report system</source>
        <translation>Report system</translation>
    </message>
</context>
<context>
    <name>YVRptMainWin</name>
    <message>
        <source>Rpt. Tree</source>
        <translation>Rpt. Tree</translation>
    </message>
    <message>
        <source>Rpt. Report</source>
        <translation>Rpt. Report</translation>
    </message>
</context>
<context>
    <name>YVRptReportPane</name>
    <message>
        <source>Choose a report in the tree.</source>
        <translation>Choose a report in the tree.</translation>
    </message>
    <message>
        <source>The report server&apos;s certificate is not trusted, so the report is not shown.</source>
        <translation>The report server&apos;s certificate is not trusted, so the report is not shown.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Please select a ship</source>
        <translation>Please select a ship</translation>
    </message>
    <message>
        <source>This report is not available in this installation.</source>
        <translation>This report is not available in this installation.</translation>
    </message>
    <message>
        <source>The report file could not be downloaded.</source>
        <translation>The report file could not be downloaded.</translation>
    </message>
    <message>
        <source>Excel(*.xls);;PDF(*.pdf);;Word(*.doc);;PowerPoint(*.ppt)</source>
        <translation>Excel(*.xls);;PDF(*.pdf);;Word(*.doc);;PowerPoint(*.ppt)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>The report file could not be saved as %1.</source>
        <translation>The report file could not be saved as %1.</translation>
    </message>
    <message>
        <source>A report file is still being downloaded. It is offered for saving when it has come; ask for the other one then.</source>
        <translation>A report file is still being downloaded. It is offered for saving when it has come; ask for the other one then.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
</TS>
