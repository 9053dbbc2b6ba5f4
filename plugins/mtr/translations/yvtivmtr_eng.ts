<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>YVMtrApp</name>
    <message>
        <source>Ship Material</source>
        <translation>Ship Material</translation>
    </message>
    <message>
        <source>Material Ship Setting</source>
        <translation>Material Ship Setting</translation>
    </message>
    <message>
        <source>Material Apply</source>
        <translation>Material Apply</translation>
    </message>
    <message>
        <source>Material Approve</source>
        <translation>Material Approve</translation>
    </message>
    <message>
        <source>Material Send Sheet</source>
        <translation>Material Send Sheet</translation>
    </message>
    <message>
        <source>Material Stock Alarm</source>
        <translation>Material Stock Alarm</translation>
    </message>
    <message>
        <source>Mtr. Management</source>
        <translation>Mtr. Management</translation>
    </message>
    <message>
        <source>Mtr. Corporation Manaul</source>
        <translation>Mtr. Corporation Manaul</translation>
    </message>
    <message>
        <source>Mtr. Corporation Manual</source>
        <translation>Mtr. Corporation Manual</translation>
    </message>
    <message>
        <source>Mtr. Finance</source>
        <translation>Mtr. Finance</translation>
    </message>
</context>
<context>
    <name>YVMtrCorpInfoAdd</name>
    <message>
        <source>Add Corporation Material</source>
        <translation>Add Corporation Material</translation>
    </message>
    <message>
        <source>Edit Corporation Material</source>
        <translation>Edit Corporation Material</translation>
    </message>
    <message>
        <source>A piece of corp. mtr. information has been added successfully.</source>
        <translation>A piece of corp. mtr. information has been added successfully.</translation>
    </message>
    <message>
        <source>A piece of corp. mtr. information has been edited successfully.</source>
        <translation>A piece of corp. mtr. information has been edited successfully.</translation>
    </message>
    <message>
        <source>Material Chinese Name</source>
        <translation>Material Chinese Name</translation>
    </message>
    <message>
        <source>Please input Chinese name of the material.</source>
        <translation>Please input Chinese name of the material.</translation>
    </message>
    <message>
        <source>Material English Name</source>
        <translation>Material English Name</translation>
    </message>
    <message>
        <source>Please input English name of the material.</source>
        <translation>Please input English name of the material.</translation>
    </message>
    <message>
        <source>Another Name</source>
        <translation>Another Name</translation>
    </message>
    <message>
        <source>Please input another Chinese name of the material.</source>
        <translation>Please input another Chinese name of the material.</translation>
    </message>
    <message>
        <source>Another English Name</source>
        <translation>Another English Name</translation>
    </message>
    <message>
        <source>Please input another English name of the material.</source>
        <translation>Please input another English name of the material.</translation>
    </message>
    <message>
        <source>IMPA Code</source>
        <translation>IMPA Code</translation>
    </message>
    <message>
        <source>Please input IMPA code of the material.</source>
        <translation>Please input IMPA code of the material.</translation>
    </message>
    <message>
        <source>Material Unit</source>
        <translation>Material Unit</translation>
    </message>
    <message>
        <source>Please select the unit of the material.</source>
        <translation>Please select the unit of the material.</translation>
    </message>
    <message>
        <source>Material Model</source>
        <translation>Material Model</translation>
    </message>
    <message>
        <source>Please input material model.</source>
        <translation>Please input material model.</translation>
    </message>
    <message>
        <source>Material English Model</source>
        <translation>Material English Model</translation>
    </message>
    <message>
        <source>Please input material english model.</source>
        <translation>Please input material english model.</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input remark.</source>
        <translation>Please input remark.</translation>
    </message>
    <message>
        <source>Please input a name of mtr.</source>
        <translation>Please input a name of mtr.</translation>
    </message>
    <message>
        <source>A name of mtr. can not be null, length limited to 100 characters.</source>
        <translation>A name of mtr. can not be null, length limited to 100 characters.</translation>
    </message>
    <message>
        <source>Please input a english name of mtr.</source>
        <translation>Please input a english name of mtr.</translation>
    </message>
    <message>
        <source>Please update the IMPA code set six chars.</source>
        <translation>Please update the IMPA code set six chars.</translation>
    </message>
    <message>
        <source>Please select the material unit.</source>
        <translation>Please select the material unit.</translation>
    </message>
    <message>
        <source>SelectFromManual</source>
        <translation>SelectFromManual</translation>
    </message>
</context>
<context>
    <name>YVMtrCorpInfoDetail</name>
    <message>
        <source>Failed to get the material info detail info.</source>
        <translation>Failed to get the material info detail info.</translation>
    </message>
    <message>
        <source>Material Info Number</source>
        <translation>Material Info Number</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>Material Name</translation>
    </message>
    <message>
        <source>Material English Name</source>
        <translation>Material English Name</translation>
    </message>
    <message>
        <source>Material Unit</source>
        <translation>Material Unit</translation>
    </message>
    <message>
        <source>Material Model</source>
        <translation>Material Model</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Failed to get the material blueprint information.</source>
        <translation>Failed to get the material blueprint information.</translation>
    </message>
</context>
<context>
    <name>YVMtrCorpInfoList</name>
    <message>
        <source>IMPA Cd</source>
        <translation>IMPA Cd</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>Material Name</translation>
    </message>
    <message>
        <source>Material English Name</source>
        <translation>Material English Name</translation>
    </message>
    <message>
        <source>Material Other Name</source>
        <translation>Material Other Name</translation>
    </message>
    <message>
        <source>Material Model</source>
        <translation>Material Model</translation>
    </message>
    <message>
        <source>Material Unit Name</source>
        <translation>Material Unit Name</translation>
    </message>
    <message>
        <source>Please select a piece of crop. Information to edit.</source>
        <translation>Please select a piece of crop. Information to edit.</translation>
    </message>
    <message>
        <source>Please select a piece of crop. Information to edit,or you won&apos;t edit</source>
        <translation>Please select a piece of crop. Information to edit,or you won&apos;t edit</translation>
    </message>
    <message>
        <source>Please select a piece of crop. mtr. Information to delete.</source>
        <translation>Please select a piece of crop. mtr. Information to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete piece of corp. mtr. info?</source>
        <translation>Are you sure to delete piece of corp. mtr. info?</translation>
    </message>
    <message>
        <source>A piece of corp. information has been deleted successfully.</source>
        <translation>A piece of corp. information has been deleted successfully.</translation>
    </message>
    <message>
        <source>You can&apos;t add corporation material mannual before you choose a specific material.</source>
        <translation>You can&apos;t add corporation material mannual before you choose a specific material.</translation>
    </message>
    <message>
        <source>YVMtrCorpInfoList</source>
        <translation>YVMtrCorpInfoList</translation>
    </message>
</context>
<context>
    <name>YVMtrCorpList</name>
    <message>
        <source>Company Number</source>
        <translation>Company Number</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Company Choose</source>
        <translation>Company Choose</translation>
    </message>
    <message>
        <source>Please select a company.</source>
        <translation>Please select a company.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>YVMtrCorpManaulWin</name>
    <message>
        <source>Mtr. Tree</source>
        <translation>Mtr. Tree</translation>
    </message>
    <message>
        <source>Mtr. Info List</source>
        <translation>Mtr. Info List</translation>
    </message>
    <message>
        <source>Mtr. Info Detail</source>
        <translation>Mtr. Info Detail</translation>
    </message>
    <message>
        <source>Mtr. Dynamic Info List</source>
        <translation>Mtr. Dynamic Info List</translation>
    </message>
</context>
<context>
    <name>YVMtrCorpManualSubWin</name>
    <message>
        <source>Select Corp Material</source>
        <translation>Select Corp Material</translation>
    </message>
    <message>
        <source>Please select a material.</source>
        <translation>Please select a material.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>YVMtrCorpSelect</name>
    <message>
        <source>Failed to get the company&apos;s information.</source>
        <translation>Failed to get the company&apos;s information.</translation>
    </message>
    <message>
        <source>Choose Company</source>
        <translation>Choose Company</translation>
    </message>
</context>
<context>
    <name>YVMtrManualInfoDetail</name>
    <message>
        <source>Failed to get the material info detail info.</source>
        <translation>Failed to get the material info detail info.</translation>
    </message>
    <message>
        <source>Material Info Number</source>
        <translation>Material Info Number</translation>
    </message>
    <message>
        <source>Std Number</source>
        <translation>Std Number</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>Material Name</translation>
    </message>
    <message>
        <source>Material English Name</source>
        <translation>Material English Name</translation>
    </message>
    <message>
        <source>Material Model</source>
        <translation>Material Model</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
</context>
<context>
    <name>YVMtrManualInfoList</name>
    <message>
        <source>msi Cd</source>
        <translation>msi Cd</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>Material Name</translation>
    </message>
    <message>
        <source>Material English Name</source>
        <translation>Material English Name</translation>
    </message>
    <message>
        <source>Material Model</source>
        <translation>Material Model</translation>
    </message>
</context>
<context>
    <name>YVMtrManualWin</name>
    <message>
        <source>Select Material</source>
        <translation>Select Material</translation>
    </message>
    <message>
        <source>Please select a material.</source>
        <translation>Please select a material.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>YVMtrStatusTraceList</name>
    <message>
        <source>Entity Number</source>
        <translation>Entity Number</translation>
    </message>
    <message>
        <source>Org. Name</source>
        <translation>Org. Name</translation>
    </message>
    <message>
        <source>Mtr Name</source>
        <translation>Mtr Name</translation>
    </message>
    <message>
        <source>Mtr Type</source>
        <translation>Mtr Type</translation>
    </message>
    <message>
        <source>InOut Way</source>
        <translation>InOut Way</translation>
    </message>
    <message>
        <source>InOut Quantity</source>
        <translation>InOut Quantity</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Unit Name</translation>
    </message>
    <message>
        <source>InOut Time</source>
        <translation>InOut Time</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Material Status Trace List</source>
        <translation>Material Status Trace List</translation>
    </message>
</context>
</TS>
