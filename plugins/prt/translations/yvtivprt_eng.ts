<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>YVPrtApp</name>
    <message>
        <source>Ship Part Information</source>
        <translation>Ship Part Information</translation>
    </message>
    <message>
        <source>Part Ship Setting</source>
        <translation>Part Ship Setting</translation>
    </message>
    <message>
        <source>Part Send Detail Sheet</source>
        <translation>Part Send Detail Sheet</translation>
    </message>
    <message>
        <source>Part Stock Alarm</source>
        <translation>Part Stock Alarm</translation>
    </message>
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
        <source>Part Apply</source>
        <translation>Part Apply</translation>
    </message>
    <message>
        <source>Part Approve</source>
        <translation>Part Approve</translation>
    </message>
</context>
<context>
    <name>YVPrtApplyWin</name>
    <message>
        <source>Standard Tree</source>
        <translation>Standard Tree</translation>
    </message>
    <message>
        <source>Include Child Department Apply Sheet</source>
        <translation>Include Child Department Apply Sheet</translation>
    </message>
    <message>
        <source>Part Apply List</source>
        <translation>Part Apply List</translation>
    </message>
    <message>
        <source>Part Sheet Detail</source>
        <translation>Part Sheet Detail</translation>
    </message>
    <message>
        <source>Part Apply Detail List</source>
        <translation>Part Apply Detail List</translation>
    </message>
    <message>
        <source>Part Approve History</source>
        <translation>Part Approve History</translation>
    </message>
</context>
<context>
    <name>YVPrtApproveWin</name>
    <message>
        <source>Standard Tree</source>
        <translation>Standard Tree</translation>
    </message>
    <message>
        <source>Part Apply List</source>
        <translation>Part Apply List</translation>
    </message>
    <message>
        <source>Part Sheet Detail</source>
        <translation>Part Sheet Detail</translation>
    </message>
    <message>
        <source>Part Apply Detail List</source>
        <translation>Part Apply Detail List</translation>
    </message>
    <message>
        <source>Part Approve History</source>
        <translation>Part Approve History</translation>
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
    <message>
        <source>Please input number of specification.</source>
        <translation>Please input number of specification.</translation>
    </message>
</context>
<context>
    <name>YVPrtInfoDetail</name>
    <message>
        <source>Failed to get the part blueprint information.</source>
        <translation>Failed to get the part blueprint information.</translation>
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
        <translation>Other Name</translation>
    </message>
    <message>
        <source>OtherNameEn</source>
        <translation>Other Name (English)</translation>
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
    <message>
        <source>Cwbt Tree</source>
        <translation>Cwbt Tree</translation>
    </message>
</context>
<context>
    <name>YVPrtSdsDetail</name>
    <message>
        <source>Failed to get the send sheet detail info.</source>
        <translation>Failed to get the send sheet detail info.</translation>
    </message>
    <message>
        <source>Physical Number</source>
        <translation>Physical Number</translation>
    </message>
    <message>
        <source>Send Date</source>
        <translation>Send Date</translation>
    </message>
    <message>
        <source>Receive Date</source>
        <translation>Receive Date</translation>
    </message>
    <message>
        <source>Receive Address</source>
        <translation>Receive Address</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Receiver</translation>
    </message>
    <message>
        <source>Receive Department</source>
        <translation>Receive Department</translation>
    </message>
    <message>
        <source>Post Code</source>
        <translation>Post Code</translation>
    </message>
    <message>
        <source>Vender</source>
        <translation>Vender</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>Contact Person</translation>
    </message>
    <message>
        <source>Contact Fax</source>
        <translation>Contact Fax</translation>
    </message>
    <message>
        <source>Contact Phone</source>
        <translation>Contact Phone</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
</context>
<context>
    <name>YVPrtSdsDetailList</name>
    <message>
        <source>Part Name</source>
        <translation>Part Name</translation>
    </message>
    <message>
        <source>Part Model</source>
        <translation>Part Model</translation>
    </message>
    <message>
        <source>Part Quantity</source>
        <translation>Part Quantity</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Please select a send sheet detail to edit.</source>
        <translation>Please select a send sheet detail to edit.</translation>
    </message>
    <message>
        <source>Please select a send sheet detail to delete.</source>
        <translation>Please select a send sheet detail to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a send sheet detail?</source>
        <translation>Are you sure to delete a send sheet detail?</translation>
    </message>
    <message>
        <source>A send sheet detail has been deleted successfully.</source>
        <translation>A send sheet detail has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVPrtSdsWin</name>
    <message>
        <source>Part Standard Tree</source>
        <translation>Part Standard Tree</translation>
    </message>
    <message>
        <source>Include Child Department Send Sheet</source>
        <translation>Include Child Department Send Sheet</translation>
    </message>
    <message>
        <source>Part Sds List</source>
        <translation>Part Sds List</translation>
    </message>
    <message>
        <source>Send Sheet Detail Info</source>
        <translation>Send Sheet Detail Info</translation>
    </message>
    <message>
        <source>Send Sheet Detail List</source>
        <translation>Send Sheet Detail List</translation>
    </message>
</context>
<context>
    <name>YVPrtShipPartList</name>
    <message>
        <source>Part Name</source>
        <translation>Part Name</translation>
    </message>
    <message>
        <source>Warehouse</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Stock Quantity</source>
        <translation>Stock Quantity</translation>
    </message>
    <message>
        <source>Part Unit</source>
        <translation>Part Unit</translation>
    </message>
</context>
<context>
    <name>YVPrtShipPartWin</name>
    <message>
        <source>Type Tree</source>
        <translation>Type Tree</translation>
    </message>
    <message>
        <source>Ship Part List</source>
        <translation>Ship Part List</translation>
    </message>
    <message>
        <source>Part Info Detail</source>
        <translation>Part Info Detail</translation>
    </message>
</context>
<context>
    <name>YVPrtShipSettingDetail</name>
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
        <source>Material Model</source>
        <translation>Material Model</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
</context>
<context>
    <name>YVPrtShipSettingList</name>
    <message>
        <source>You can&apos;t add ship part mannual before you choose a ship.</source>
        <translation>You can&apos;t add ship part mannual before you choose a ship.</translation>
    </message>
    <message>
        <source>prt No</source>
        <translation>Part No.</translation>
    </message>
    <message>
        <source>prt Name</source>
        <translation>Part Name</translation>
    </message>
    <message>
        <source>prt Wanted Num</source>
        <translation>Wanted Quantity</translation>
    </message>
    <message>
        <source>prt Min Num</source>
        <translation>Minimum Quantity</translation>
    </message>
    <message>
        <source>unit Name</source>
        <translation>Unit</translation>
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
</context>
<context>
    <name>YVPrtShipSettingWin</name>
    <message>
        <source>Prt. Tree</source>
        <translation>Prt. Tree</translation>
    </message>
    <message>
        <source>Prt. Ship Setting List</source>
        <translation>Prt. Ship Setting List</translation>
    </message>
    <message>
        <source>Prt. Ship Setting Detail</source>
        <translation>Prt. Ship Setting Detail</translation>
    </message>
</context>
<context>
    <name>YVPrtStdTree</name>
    <message>
        <source>Choose a department: a company, fleet or ship is none.</source>
        <translation>Choose a department: a company, fleet or ship is none.</translation>
    </message>
    <message>
        <source>There is no department yet: departments are made in Crew Management: Organization.</source>
        <translation>There is no department yet: departments are made in Crew Management: Organization.</translation>
    </message>
</context>
<context>
    <name>YVPrtStockAlarmList</name>
    <message>
        <source>Part Name</source>
        <translation>Part Name</translation>
    </message>
    <message>
        <source>Part Model</source>
        <translation>Part Model</translation>
    </message>
    <message>
        <source>Part Wanted Num</source>
        <translation>Part Wanted Num</translation>
    </message>
    <message>
        <source>Part Min. No.</source>
        <translation>Part Min. No.</translation>
    </message>
    <message>
        <source>Part Stock Quantity</source>
        <translation>Part Stock Quantity</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Unit Name</translation>
    </message>
    <message>
        <source>Part Stock Alarm List</source>
        <translation>Part Stock Alarm List</translation>
    </message>
</context>
<context>
    <name>YVPrtStockAlarmWin</name>
    <message>
        <source>Prt. Stock Alarm List</source>
        <translation>Prt. Stock Alarm List</translation>
    </message>
    <message>
        <source>Prt. Info Detail</source>
        <translation>Prt. Info Detail</translation>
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
<context>
    <name>YVQApplySheets</name>
    <message>
        <source>P-APS-</source>
        <translation>P-APS-</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approve</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>Please select a piece of part apply to submit.</source>
        <translation>Please select a piece of part apply to submit.</translation>
    </message>
    <message>
        <source>This application has been submitted, can&apos;t be submitted again.</source>
        <translation>This application has been submitted, can&apos;t be submitted again.</translation>
    </message>
    <message>
        <source>This application has been approved, can&apos;t be submitted.</source>
        <translation>This application has been approved, can&apos;t be submitted.</translation>
    </message>
    <message>
        <source>Are you sure to submit a piece of part application? </source>
        <translation>Are you sure to submit a piece of part application? </translation>
    </message>
    <message>
        <source>A piece of part apply has been submitted successfully.</source>
        <translation>A piece of part apply has been submitted successfully.</translation>
    </message>
    <message>
        <source>This application has no detail info,can not submit</source>
        <translation>This application has no detail info,can not submit</translation>
    </message>
    <message>
        <source>Please select a piece of part apply to edit.</source>
        <translation>Please select a piece of part apply to edit.</translation>
    </message>
    <message>
        <source>This application has been submitted,can&apos;t be submitted again.</source>
        <translation>This application has been submitted,can&apos;t be submitted again.</translation>
    </message>
    <message>
        <source>This application has been approved, can&apos;t be edited again.</source>
        <translation>This application has been approved, can&apos;t be edited again.</translation>
    </message>
    <message>
        <source>Please select a piece of part apply to delete.</source>
        <translation>Please select a piece of part apply to delete.</translation>
    </message>
    <message>
        <source>This application has been submitted or approved.</source>
        <translation>This application has been submitted or approved.</translation>
    </message>
    <message>
        <source>Are you sure to delete a piece of part application? You&apos;ll delete part detail application information if you are sure.</source>
        <translation>Are you sure to delete a piece of part application? You&apos;ll delete part detail application information if you are sure.</translation>
    </message>
    <message>
        <source>A piece of part apply has been deleted successfully.</source>
        <translation>A piece of part apply has been deleted successfully.</translation>
    </message>
    <message>
        <source>Please select a piece of part apply to copy.</source>
        <translation>Please select a piece of part apply to copy.</translation>
    </message>
    <message>
        <source>Part apply sheet has finished copying,now you will edit the Part apply sheet information.</source>
        <translation>Part apply sheet has finished copying,now you will edit the Part apply sheet information.</translation>
    </message>
    <message>
        <source>Please select a piece of part apply to approve.</source>
        <translation>Please select a piece of part apply to approve.</translation>
    </message>
    <message>
        <source>Please select a department of part.</source>
        <translation>Please select a department of part.</translation>
    </message>
    <message>
        <source>Please input applicant</source>
        <translation>Please input applicant</translation>
    </message>
    <message>
        <source>Applicant can&apos;t be null,length limited in 100 characters.</source>
        <translation>Applicant can&apos;t be null,length limited in 100 characters.</translation>
    </message>
    <message>
        <source>Add Part Apply</source>
        <translation>Add Part Apply</translation>
    </message>
    <message>
        <source>Edit Part Apply</source>
        <translation>Edit Part Apply</translation>
    </message>
    <message>
        <source>A piece of part apply has been added successfully.</source>
        <translation>A piece of part apply has been added successfully.</translation>
    </message>
    <message>
        <source>A piece of part apply has been edit successfully.</source>
        <translation>A piece of part apply has been edit successfully.</translation>
    </message>
    <message>
        <source>Edit Prt. Apply Sheet</source>
        <translation>Edit Prt. Apply Sheet</translation>
    </message>
    <message>
        <source>A piece of part application has been edited successfully,you can edit detail infomation at part apply ui.</source>
        <translation>A piece of part application has been edited successfully,you can edit detail infomation at part apply ui.</translation>
    </message>
    <message>
        <source>Please input aps. code of the part application.</source>
        <translation>Please input aps. code of the part application.</translation>
    </message>
    <message>
        <source>Please input applicant of the part applicant.</source>
        <translation>Please input applicant of the part applicant.</translation>
    </message>
    <message>
        <source>Please select department of the part application.</source>
        <translation>Please select department of the part application.</translation>
    </message>
    <message>
        <source>Please select date of the part application.</source>
        <translation>Please select date of the part application.</translation>
    </message>
    <message>
        <source>Please select wanted date of the part application.</source>
        <translation>Please select wanted date of the part application.</translation>
    </message>
    <message>
        <source>Please input wanted place of the part application.</source>
        <translation>Please input wanted place of the part application.</translation>
    </message>
    <message>
        <source>Please input apply reason of the part.</source>
        <translation>Please input apply reason of the part.</translation>
    </message>
    <message>
        <source>Please input apply remark of the part.</source>
        <translation>Please input apply remark of the part.</translation>
    </message>
    <message>
        <source>Part Name</source>
        <translation>Part Name</translation>
    </message>
    <message>
        <source>Apply Part Quantity</source>
        <translation>Apply Part Quantity</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>Request</translation>
    </message>
    <message>
        <source>Please Select a apply detail.</source>
        <translation>Please Select a apply detail.</translation>
    </message>
    <message>
        <source>Please select an detail to delete.</source>
        <translation>Please select an detail to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete an detail?</source>
        <translation>Are you sure to delete an detail?</translation>
    </message>
    <message>
        <source>An part detail has been deleted successfully.</source>
        <translation>An part detail has been deleted successfully.</translation>
    </message>
    <message>
        <source>A part detail has been added successfully.</source>
        <translation>A part detail has been added successfully.</translation>
    </message>
    <message>
        <source>A part detail has been edited successfully.</source>
        <translation>A part detail has been edited successfully.</translation>
    </message>
    <message>
        <source>Please input quantity of the part.</source>
        <translation>Please input quantity of the part.</translation>
    </message>
    <message>
        <source>Please select quantity unit of the part.</source>
        <translation>Please select quantity unit of the part.</translation>
    </message>
    <message>
        <source>Please input special request of the part.</source>
        <translation>Please input special request of the part.</translation>
    </message>
    <message>
        <source>Please input remark of the part.</source>
        <translation>Please input remark of the part.</translation>
    </message>
    <message>
        <source>Please select a part</source>
        <translation>Please select a part</translation>
    </message>
    <message>
        <source>Please input quantity</source>
        <translation>Please input quantity</translation>
    </message>
    <message>
        <source>The quantity of  material can not &lt;=0</source>
        <translation>The quantity of  material can not &lt;=0</translation>
    </message>
    <message>
        <source>Please select a quantity of unit</source>
        <translation>Please select a quantity of unit</translation>
    </message>
    <message>
        <source>Please select a part.</source>
        <translation>Please select a part.</translation>
    </message>
    <message>
        <source>Failed to get the part sheet detail.</source>
        <translation>Failed to get the part sheet detail.</translation>
    </message>
    <message>
        <source>aps. No</source>
        <translation>aps. No</translation>
    </message>
</context>
<context>
    <name>YVQSendSheets</name>
    <message>
        <source>Please input a Receiver.</source>
        <translation>Please input a Receiver.</translation>
    </message>
    <message>
        <source>Are you sure to send the sds?</source>
        <translation>Are you sure to send the sds?</translation>
    </message>
    <message>
        <source>An Sds has been start successfully.</source>
        <translation>An Sds has been start successfully.</translation>
    </message>
    <message>
        <source>A sds has been added successfully.</source>
        <translation>A sds has been added successfully.</translation>
    </message>
    <message>
        <source>A sds has been edited successfully.</source>
        <translation>A sds has been edited successfully.</translation>
    </message>
    <message>
        <source>Please select a sds</source>
        <translation>Please select a sds</translation>
    </message>
    <message>
        <source>Please select an sds to delete.</source>
        <translation>Please select an sds to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a sds? You&apos;ll delete dispatch detail order if you are sure.</source>
        <translation>Are you sure to delete a sds? You&apos;ll delete dispatch detail order if you are sure.</translation>
    </message>
    <message>
        <source>An Sds has been deleted successfully.</source>
        <translation>An Sds has been deleted successfully.</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Please select a part.</source>
        <translation>Please select a part.</translation>
    </message>
    <message>
        <source>Please input count of the part.</source>
        <translation>Please input count of the part.</translation>
    </message>
    <message>
        <source>Please input remark of the part</source>
        <translation>Please input remark of the part</translation>
    </message>
    <message>
        <source>Sds detail has been added successfully.</source>
        <translation>Sds detail has been added successfully.</translation>
    </message>
    <message>
        <source>Sds detail has been edited successfully.</source>
        <translation>Sds detail has been edited successfully.</translation>
    </message>
    <message>
        <source>Please select a uint.</source>
        <translation>Please select a uint.</translation>
    </message>
    <message>
        <source>Please input a count.</source>
        <translation>Please input a count.</translation>
    </message>
    <message>
        <source>count can not be zero.or less zero.</source>
        <translation>count can not be zero.or less zero.</translation>
    </message>
    <message>
        <source>Select Part Apply Sheet(1/3)</source>
        <translation>Select Part Apply Sheet(1/3)</translation>
    </message>
    <message>
        <source>asd. No</source>
        <translation>asd. No</translation>
    </message>
    <message>
        <source>Part Name</source>
        <translation>Part Name</translation>
    </message>
    <message>
        <source>Apply Part Quantity</source>
        <translation>Apply Part Quantity</translation>
    </message>
    <message>
        <source>Approve Part Quantity</source>
        <translation>Approve Part Quantity</translation>
    </message>
    <message>
        <source>Estimate Cost</source>
        <translation>Estimate Cost</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>Request</translation>
    </message>
    <message>
        <source>Select Detail Info(2/3)</source>
        <translation>Select Detail Info(2/3)</translation>
    </message>
    <message>
        <source>Send Sheet Info(3/3)</source>
        <translation>Send Sheet Info(3/3)</translation>
    </message>
    <message>
        <source>A piece of prt. Send Sheet. has been added successfully.</source>
        <translation>A piece of prt. Send Sheet. has been added successfully.</translation>
    </message>
    <message>
        <source>The send sheet has been added, but these parts could not be added to it:</source>
        <translation>The send sheet has been added, but these parts could not be added to it:</translation>
    </message>
</context>
<context>
    <name>YVQShipStock</name>
    <message>
        <source>PrtApplySheet</source>
        <translation>Part Application Sheet</translation>
    </message>
    <message>
        <source>Please select an ship.</source>
        <translation>Please select an ship.</translation>
    </message>
    <message>
        <source>Please get the applySheetNo.</source>
        <translation>Please get the applySheetNo.</translation>
    </message>
    <message>
        <source>Part apply sheet has finished creating,now you will edit the Part apply sheet information.</source>
        <translation>Part apply sheet has finished creating,now you will edit the Part apply sheet information.</translation>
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
        <source>Part Status Trace List</source>
        <translation>Part Status Trace List</translation>
    </message>
    <message>
        <source>Prt Name</source>
        <translation>Prt Name</translation>
    </message>
    <message>
        <source>Please select Prt.</source>
        <translation>Please select Prt.</translation>
    </message>
    <message>
        <source>Please select a name of prt.</source>
        <translation>Please select a name of prt.</translation>
    </message>
    <message>
        <source>A piece of corp. prt. information has been added successfully.</source>
        <translation>A piece of corp. prt. information has been added successfully.</translation>
    </message>
    <message>
        <source>A piece of corp. prt. information has been edited successfully.</source>
        <translation>A piece of corp. prt. information has been edited successfully.</translation>
    </message>
</context>
<context>
    <name>YVQTransitionDialog</name>
    <message>
        <source>Are you sure to approve a piece of part application?</source>
        <translation>Are you sure to approve a piece of part application?</translation>
    </message>
    <message>
        <source>Input the comment of approve.</source>
        <translation>Input the comment of approve.</translation>
    </message>
    <message>
        <source>Please input the comments of approve.</source>
        <translation>Please input the comments of approve.</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>A  part  has been approved successfully.</source>
        <translation>A  part  has been approved successfully.</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>A part apply has been rejected.</source>
        <translation>A part apply has been rejected.</translation>
    </message>
    <message>
        <source>A  part has been approved successfully.</source>
        <translation>A  part has been approved successfully.</translation>
    </message>
</context>
</TS>
