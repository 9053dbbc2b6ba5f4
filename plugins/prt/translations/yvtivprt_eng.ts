<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>YVPrtApp</name>
    <message>
        <source>Part Management</source>
        <translation>Part Management</translation>
    </message>
    <message>
        <source>Part Information</source>
        <translation>Part Information</translation>
    </message>
    <message>
        <source>Part Warehouse</source>
        <translation>Part Warehouse</translation>
    </message>
    <message>
        <source>Part Finance</source>
        <translation>Part Finance</translation>
    </message>
    <message>
        <source>Ship Part Information</source>
        <translation>Ship Part Information</translation>
    </message>
    <message>
        <source>Part Ship Setting</source>
        <translation>Part Ship Setting</translation>
    </message>
    <message>
        <source>Part Apply</source>
        <translation>Part Apply</translation>
    </message>
    <message>
        <source>Part Approve</source>
        <translation>Part Approve</translation>
    </message>
    <message>
        <source>Part Send Detail Sheet</source>
        <translation>Part Send Detail Sheet</translation>
    </message>
    <message>
        <source>Part Stock Alarm</source>
        <translation>Part Stock Alarm</translation>
    </message>
</context>
<context>
    <name>YVPrtCmnWin</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Select Prt</source>
        <translation>Select Prt</translation>
    </message>
    <message>
        <source>Please select a part.</source>
        <translation>Please select a part.</translation>
    </message>
</context>
<context>
    <name>YVPrtCwbtTree</name>
    <message>
        <source>Include Child Part</source>
        <translation>Include Child Part</translation>
    </message>
</context>
<context>
    <name>YVPrtInfoAdd</name>
    <message>
        <source>Add Part</source>
        <translation>Add Part</translation>
    </message>
    <message>
        <source>Edit Part</source>
        <translation>Edit Part</translation>
    </message>
    <message>
        <source>A part has been added successfully.</source>
        <translation>A part has been added successfully.</translation>
    </message>
    <message>
        <source>A part has been edit successfully.</source>
        <translation>A part has been edit successfully.</translation>
    </message>
    <message>
        <source>Part Name</source>
        <translation>Part Name</translation>
    </message>
    <message>
        <source>Please input the part name.</source>
        <translation>Please input the part name.</translation>
    </message>
    <message>
        <source>Part English Name</source>
        <translation>Part English Name</translation>
    </message>
    <message>
        <source>Please input the part English name.</source>
        <translation>Please input the part English name.</translation>
    </message>
    <message>
        <source>Part Model</source>
        <translation>Part Model</translation>
    </message>
    <message>
        <source>Please input the part model.</source>
        <translation>Please input the part model.</translation>
    </message>
    <message>
        <source>Part Model En</source>
        <translation>Part Model En</translation>
    </message>
    <message>
        <source>Please input the part model english.</source>
        <translation>Please input the part model english.</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Specification</translation>
    </message>
    <message>
        <source>Please input the part&apos;s size and rating.</source>
        <translation>Please input the part&apos;s size and rating.</translation>
    </message>
    <message>
        <source>Prt number</source>
        <translation>Prt number</translation>
    </message>
    <message>
        <source>Please input prt number.</source>
        <translation>Please input prt number.</translation>
    </message>
    <message>
        <source>Prt Other Name</source>
        <translation>Prt Other Name</translation>
    </message>
    <message>
        <source>Please input Prt Other Name.</source>
        <translation>Please input Prt Other Name.</translation>
    </message>
    <message>
        <source>Prt Other Name En</source>
        <translation>Prt Other Name En</translation>
    </message>
    <message>
        <source>Please input Prt Other Name En.</source>
        <translation>Please input Prt Other Name En.</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Maker</translation>
    </message>
    <message>
        <source>Please select a maker.</source>
        <translation>Please select a maker.</translation>
    </message>
    <message>
        <source>Material Unit</source>
        <translation>Material Unit</translation>
    </message>
    <message>
        <source>Please select unit of the prt.</source>
        <translation>Please select unit of the prt.</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input the remark.</source>
        <translation>Please input the remark.</translation>
    </message>
    <message>
        <source>Name in Chinese or English, Please fill at least one name .</source>
        <translation>Name in Chinese or English, Please fill at least one name .</translation>
    </message>
    <message>
        <source>Please select a part unit.</source>
        <translation>Please select a part unit.</translation>
    </message>
</context>
<context>
    <name>YVPrtInfoDetail</name>
    <message>
        <source>Failed to get the part blueprint information.</source>
        <translation>Failed to get the part blueprint information.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Failed to get the part detail info.</source>
        <translation>Failed to get the part detail info.</translation>
    </message>
    <message>
        <source>Part Name</source>
        <translation>Part Name</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>English Name</translation>
    </message>
    <message>
        <source>Part Model</source>
        <translation>Part Model</translation>
    </message>
    <message>
        <source>Specification Number</source>
        <translation>Specification Number</translation>
    </message>
    <message>
        <source>Part Type</source>
        <translation>Part Type</translation>
    </message>
    <message>
        <source>Part Cd</source>
        <translation>Part Cd</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Maker</translation>
    </message>
    <message>
        <source>Prt Unit</source>
        <translation>Prt Unit</translation>
    </message>
    <message>
        <source>OtherName</source>
        <translation>OtherName</translation>
    </message>
    <message>
        <source>OtherNameEn</source>
        <translation>OtherNameEn</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
</context>
<context>
    <name>YVPrtInfoList</name>
    <message>
        <source>You can&apos;t add part. information before you choose a specific type.</source>
        <translation>You can&apos;t add part. information before you choose a specific type.</translation>
    </message>
    <message>
        <source>You can&apos;t copy and add part. information before you choose a specific CWBT.</source>
        <translation>You can&apos;t copy and add part. information before you choose a specific CWBT.</translation>
    </message>
    <message>
        <source>Please select a part to copy.</source>
        <translation>Please select a part to copy.</translation>
    </message>
    <message>
        <source>Part Name</source>
        <translation>Part Name</translation>
    </message>
    <message>
        <source>Part Name En</source>
        <translation>Part Name En</translation>
    </message>
    <message>
        <source>Part Model</source>
        <translation>Part Model</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Unit Name</translation>
    </message>
    <message>
        <source>Part Maker Name</source>
        <translation>Part Maker Name</translation>
    </message>
    <message>
        <source>Please select a part to edit.</source>
        <translation>Please select a part to edit.</translation>
    </message>
    <message>
        <source>Please select a part to delete.</source>
        <translation>Please select a part to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a part?</source>
        <translation>Are you sure to delete a part?</translation>
    </message>
    <message>
        <source>A part has been deleted successfully.</source>
        <translation>A part has been deleted successfully.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
</context>
<context>
    <name>YVPrtInfoWin</name>
    <message>
        <source>Part Type Tree</source>
        <translation>Part Type Tree</translation>
    </message>
    <message>
        <source>Part Info List</source>
        <translation>Part Info List</translation>
    </message>
    <message>
        <source>Part Info Detail</source>
        <translation>Part Info Detail</translation>
    </message>
    <message>
        <source>Part Status Trace List</source>
        <translation>Part Status Trace List</translation>
    </message>
</context>
<context>
    <name>YVPrtStatusTraceList</name>
    <message>
        <source>Entity Number</source>
        <translation>Entity Number</translation>
    </message>
    <message>
        <source>Org. Name</source>
        <translation>Org. Name</translation>
    </message>
    <message>
        <source>Part Name</source>
        <translation>Part Name</translation>
    </message>
    <message>
        <source>Part Type</source>
        <translation>Part Type</translation>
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
        <source>Part Status Trace List</source>
        <translation>Part Status Trace List</translation>
    </message>
</context>
<context>
    <name>YVPrtTypeList</name>
    <message>
        <source>Type Code</source>
        <translation>Type Code</translation>
    </message>
    <message>
        <source>Type Name</source>
        <translation>Type Name</translation>
    </message>
</context>
</TS>
