<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>YVMtrApp</name>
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
        <source>Ship &amp; Mtr. Configure Management</source>
        <translation>Ship &amp; Mtr. Configure Management</translation>
    </message>
    <message>
        <source>Mtr. Ship Configure</source>
        <translation>Mtr. Ship Configure</translation>
    </message>
    <message>
        <source>Mtr. Apply</source>
        <translation>Mtr. Apply</translation>
    </message>
    <message>
        <source>Mtr. Send sheet</source>
        <translation>Mtr. Send sheet</translation>
    </message>
    <message>
        <source>Mtr. Send Sheet</source>
        <translation>Mtr. Send Sheet</translation>
    </message>
    <message>
        <source>Mtr. Approve</source>
        <translation>Mtr. Approve</translation>
    </message>
    <message>
        <source>Mtr. Finance</source>
        <translation>Mtr. Finance</translation>
    </message>
    <message>
        <source>Mtr. Ship Setting</source>
        <translation>Mtr. Ship Setting</translation>
    </message>
    <message>
        <source>Mtr. Stock Alarm</source>
        <translation>Mtr. Stock Alarm</translation>
    </message>
</context>
<context>
    <name>YVMtrApplyWin</name>
    <message>
        <source>Org Tree</source>
        <translation>Org Tree</translation>
    </message>
    <message>
        <source>Include Child Department Apply Sheet</source>
        <translation>Include Child Department Apply Sheet</translation>
    </message>
    <message>
        <source>The organisation tree comes with the spare-parts plug-in, which is not installed: no department can be chosen.</source>
        <translation>The organisation tree comes with the spare-parts plug-in, which is not installed: no department can be chosen.</translation>
    </message>
    <message>
        <source>Mtr. Apply List</source>
        <translation>Mtr. Apply List</translation>
    </message>
    <message>
        <source>Mtr. Apply Detail</source>
        <translation>Mtr. Apply Detail</translation>
    </message>
    <message>
        <source>Mtr. Apply Detail List</source>
        <translation>Mtr. Apply Detail List</translation>
    </message>
    <message>
        <source>Mtr. Apply History List</source>
        <translation>Mtr. Apply History List</translation>
    </message>
</context>
<context>
    <name>YVMtrApproveWin</name>
    <message>
        <source>Org Tree</source>
        <translation>Org Tree</translation>
    </message>
    <message>
        <source>The organisation tree comes with the spare-parts plug-in, which is not installed: no department can be chosen.</source>
        <translation>The organisation tree comes with the spare-parts plug-in, which is not installed: no department can be chosen.</translation>
    </message>
    <message>
        <source>Mtr. Apply List</source>
        <translation>Mtr. Apply List</translation>
    </message>
    <message>
        <source>Mtr. Apply Detail</source>
        <translation>Mtr. Apply Detail</translation>
    </message>
    <message>
        <source>Mtr. Apply Detail List</source>
        <translation>Mtr. Apply Detail List</translation>
    </message>
    <message>
        <source>Mtr. Apply History List</source>
        <translation>Mtr. Apply History List</translation>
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
        <translation>Select from Manual</translation>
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
    <message>
        <source>No drawing</source>
        <translation>No drawing</translation>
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
        <translation>Company Material List</translation>
    </message>
    <message>
        <source>Please select a piece of crop. mtr. Information to delete,or you won&apos;t delete</source>
        <translation>Please select a piece of crop. mtr. Information to delete,or you won&apos;t delete</translation>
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
        <translation>Manual Item Code</translation>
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
    <name>YVMtrSendSheetDetail</name>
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
        <source>Creator</source>
        <translation>Creator</translation>
    </message>
    <message>
        <source>Create Time</source>
        <translation>Create Time</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Receiver</translation>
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
        <source>Receive Department</source>
        <translation>Receive Department</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Vendor</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>Contact Person</translation>
    </message>
    <message>
        <source>Contact telephone</source>
        <translation>Contact telephone</translation>
    </message>
    <message>
        <source>Contact Fax</source>
        <translation>Contact Fax</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
</context>
<context>
    <name>YVMtrSendSheetDetailList</name>
    <message>
        <source>Mtr. Name</source>
        <translation>Mtr. Name</translation>
    </message>
    <message>
        <source>Mtr. Quantity</source>
        <translation>Mtr. Quantity</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Unit Name</translation>
    </message>
    <message>
        <source>Please select a material sds. to edit.</source>
        <translation>Please select a material sds. to edit.</translation>
    </message>
    <message>
        <source>Please select a send sheet detail to delete.</source>
        <translation>Please select a send sheet detail to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete an send sheet detail?</source>
        <translation>Are you sure to delete an send sheet detail?</translation>
    </message>
    <message>
        <source>A piece of mtr. sds. detail has been deleted successfully.</source>
        <translation>A piece of mtr. sds. detail has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVMtrSendSheetWin</name>
    <message>
        <source>Org Tree</source>
        <translation>Org Tree</translation>
    </message>
    <message>
        <source>Include Child Department Send Sheet</source>
        <translation>Include Child Department Send Sheet</translation>
    </message>
    <message>
        <source>The organisation tree comes with the spare-parts plug-in, which is not installed: no department can be chosen.</source>
        <translation>The organisation tree comes with the spare-parts plug-in, which is not installed: no department can be chosen.</translation>
    </message>
    <message>
        <source>Mtr. Send Sheet List</source>
        <translation>Mtr. Send Sheet List</translation>
    </message>
    <message>
        <source>Mtr. Send Sheet Detail</source>
        <translation>Mtr. Send Sheet Detail</translation>
    </message>
    <message>
        <source>Mtr. Send Sheet Detail List</source>
        <translation>Mtr. Send Sheet Detail List</translation>
    </message>
</context>
<context>
    <name>YVMtrShipConfigList</name>
    <message>
        <source>Entity Name</source>
        <translation>Entity Name</translation>
    </message>
    <message>
        <source>Warehouse Name</source>
        <translation>Warehouse Name</translation>
    </message>
    <message>
        <source>Stock Quantity</source>
        <translation>Stock Quantity</translation>
    </message>
    <message>
        <source>Entity Unit</source>
        <translation>Entity Unit</translation>
    </message>
</context>
<context>
    <name>YVMtrShipConfigWin</name>
    <message>
        <source>Mtr. Manaul Tree</source>
        <translation>Mtr. Manaul Tree</translation>
    </message>
    <message>
        <source>Stock List</source>
        <translation>Stock List</translation>
    </message>
    <message>
        <source>Information Detail</source>
        <translation>Information Detail</translation>
    </message>
</context>
<context>
    <name>YVMtrShipSettingList</name>
    <message>
        <source>You can&apos;t add ship material mannual before you choose a ship.</source>
        <translation>You can&apos;t add ship material mannual before you choose a ship.</translation>
    </message>
    <message>
        <source>IMPA Num</source>
        <translation>IMPA Num</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>Material Name</translation>
    </message>
    <message>
        <source>Wanted Num</source>
        <translation>Wanted Num</translation>
    </message>
    <message>
        <source>Min Num</source>
        <translation>Min Num</translation>
    </message>
    <message>
        <source>unit Name</source>
        <translation>Unit</translation>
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
</context>
<context>
    <name>YVMtrShipSettingWin</name>
    <message>
        <source>Mtr. Tree</source>
        <translation>Mtr. Tree</translation>
    </message>
    <message>
        <source>Mtr. Ship Setting List</source>
        <translation>Mtr. Ship Setting List</translation>
    </message>
    <message>
        <source>Mtr. Ship Setting Detail</source>
        <translation>Mtr. Ship Setting Detail</translation>
    </message>
</context>
<context>
    <name>YVMtrStockAlarmList</name>
    <message>
        <source>Mtr. Name</source>
        <translation>Mtr. Name</translation>
    </message>
    <message>
        <source>Mtr. Model</source>
        <translation>Mtr. Model</translation>
    </message>
    <message>
        <source>Wanted No.</source>
        <translation>Wanted No.</translation>
    </message>
    <message>
        <source>Min. No.</source>
        <translation>Min. No.</translation>
    </message>
    <message>
        <source>Stock Quantity</source>
        <translation>Stock Quantity</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Unit Name</translation>
    </message>
    <message>
        <source>Mtr. Stock Alarm List</source>
        <translation>Mtr. Stock Alarm List</translation>
    </message>
</context>
<context>
    <name>YVMtrStockAlarmWin</name>
    <message>
        <source>Mtr. Stock Alarm List</source>
        <translation>Mtr. Stock Alarm List</translation>
    </message>
    <message>
        <source>Mtr. Info Detail</source>
        <translation>Mtr. Info Detail</translation>
    </message>
</context>
<context>
    <name>YVQApplySheets</name>
    <message>
        <source>M-APS-</source>
        <translation>M-APS-</translation>
    </message>
    <message>
        <source>Failed to get mtr. application detail.</source>
        <translation>Failed to get mtr. application detail.</translation>
    </message>
    <message>
        <source>ApprovePass</source>
        <translation>Approve</translation>
    </message>
    <message>
        <source>ApproveRefuse</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>Please select a piece of mtr. application to edit.</source>
        <translation>Please select a piece of mtr. application to edit.</translation>
    </message>
    <message>
        <source>Please select a piece of mtr. application to edit,or you won&apos;t edit</source>
        <translation>Please select a piece of mtr. application to edit,or you won&apos;t edit</translation>
    </message>
    <message>
        <source>Please select a piece of mtr. application to delete.</source>
        <translation>Please select a piece of mtr. application to delete.</translation>
    </message>
    <message>
        <source>Please select a piece of mtr. application to delete,or you won&apos;t delete</source>
        <translation>Please select a piece of mtr. application to delete,or you won&apos;t delete</translation>
    </message>
    <message>
        <source>Please select a piece of mtr. application to copy.</source>
        <translation>Please select a piece of mtr. application to copy.</translation>
    </message>
    <message>
        <source>Please select a piece of mtr. application to copy,or you won&apos;t copy</source>
        <translation>Please select a piece of mtr. application to copy,or you won&apos;t copy</translation>
    </message>
    <message>
        <source>Please select a piece of mtr apply to submit.</source>
        <translation>Please select a piece of mtr apply to submit.</translation>
    </message>
    <message>
        <source>Please select a piece of mtr. application .</source>
        <translation>Please select a piece of mtr. application .</translation>
    </message>
    <message>
        <source>This application has been submitted ,you can not edit again.</source>
        <translation>This application has been submitted ,you can not edit again.</translation>
    </message>
    <message>
        <source>This application has been approved ,you can not edit again.</source>
        <translation>This application has been approved ,you can not edit again.</translation>
    </message>
    <message>
        <source>This application has been submitted ,you can not delete .</source>
        <translation>This application has been submitted ,you can not delete .</translation>
    </message>
    <message>
        <source>This application has been submitted ,you can not delete.</source>
        <translation>This application has been submitted ,you can not delete.</translation>
    </message>
    <message>
        <source>This application has been approved ,you can not delete.</source>
        <translation>This application has been approved ,you can not delete.</translation>
    </message>
    <message>
        <source>This application has been submitted ,you can not submitted again.</source>
        <translation>This application has been submitted ,you can not submitted again.</translation>
    </message>
    <message>
        <source>This application has been approved ,you can not submitted again.</source>
        <translation>This application has been approved ,you can not submitted again.</translation>
    </message>
    <message>
        <source>This piece of mtr apply has no detail list.can not submit</source>
        <translation>This piece of mtr apply has no detail list.can not submit</translation>
    </message>
    <message>
        <source>Are you sure to submit a piece of mtr application? </source>
        <translation>Are you sure to submit a piece of mtr application? </translation>
    </message>
    <message>
        <source>A piece of mtr. application detail has been submited successfully.</source>
        <translation>A piece of mtr. application detail has been submited successfully.</translation>
    </message>
    <message>
        <source>Are you sure to delete a piece of mtr. application? You&apos;ll delete mtr. detail application information if you are sure.</source>
        <translation>Are you sure to delete a piece of mtr. application? You&apos;ll delete mtr. detail application information if you are sure.</translation>
    </message>
    <message>
        <source>A piece of mtr. application detail has been deleted successfully.</source>
        <translation>A piece of mtr. application detail has been deleted successfully.</translation>
    </message>
    <message>
        <source>Mtr. apply sheet has finished copying,now you will edit the material apply sheet information.</source>
        <translation>Mtr. apply sheet has finished copying,now you will edit the material apply sheet information.</translation>
    </message>
    <message>
        <source>Copy Mtr Apply Send Sheet</source>
        <translation>Copy Mtr Apply Send Sheet</translation>
    </message>
    <message>
        <source>Please select a department.</source>
        <translation>Please select a department.</translation>
    </message>
    <message>
        <source>Department can not be null</source>
        <translation>Department can not be null</translation>
    </message>
    <message>
        <source>Please input applicant.</source>
        <translation>Please input applicant.</translation>
    </message>
    <message>
        <source>An applicant can&apos;t be null,length limited in 100 characters.</source>
        <translation>An applicant can&apos;t be null,length limited in 100 characters.</translation>
    </message>
    <message>
        <source>Add Mtr. Apply</source>
        <translation>Add Mtr. Apply</translation>
    </message>
    <message>
        <source>A piece of mtr. application has been added  successfully.</source>
        <translation>A piece of mtr. application has been added  successfully.</translation>
    </message>
    <message>
        <source>Edit Mtr. Apply</source>
        <translation>Edit Mtr. Apply</translation>
    </message>
    <message>
        <source>A piece of mtr. application has been edited successfully.</source>
        <translation>A piece of mtr. application has been edited successfully.</translation>
    </message>
    <message>
        <source>Edit Mtr. Apply Sheet</source>
        <translation>Edit Mtr. Apply Sheet</translation>
    </message>
    <message>
        <source>A piece of mtr application has been edited successfully,you can edit detail infomation at mtr apply ui.</source>
        <translation>A piece of mtr application has been edited successfully,you can edit detail infomation at mtr apply ui.</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>Material Name</translation>
    </message>
    <message>
        <source>Apply Quantity</source>
        <translation>Apply Quantity</translation>
    </message>
    <message>
        <source>Special Request</source>
        <translation>Special Request</translation>
    </message>
    <message>
        <source>Please select a material application detail to edit.</source>
        <translation>Please select a material application detail to edit.</translation>
    </message>
    <message>
        <source>Please select a material application detail to delete.</source>
        <translation>Please select a material application detail to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a material apply detail?</source>
        <translation>Are you sure to delete a material apply detail?</translation>
    </message>
    <message>
        <source>A piece of mtr. application detail has been added successfully.</source>
        <translation>A piece of mtr. application detail has been added successfully.</translation>
    </message>
    <message>
        <source>A piece of mtr. application detail has been edited successfully.</source>
        <translation>A piece of mtr. application detail has been edited successfully.</translation>
    </message>
    <message>
        <source>Please input quantity of the material.</source>
        <translation>Please input quantity of the material.</translation>
    </message>
    <message>
        <source>Please select quantity unit of the material.</source>
        <translation>Please select quantity unit of the material.</translation>
    </message>
    <message>
        <source>Please input special request of the material.</source>
        <translation>Please input special request of the material.</translation>
    </message>
    <message>
        <source>Please input remark of the material.</source>
        <translation>Please input remark of the material.</translation>
    </message>
    <message>
        <source>Please select a material.</source>
        <translation>Please select a material.</translation>
    </message>
    <message>
        <source>Please input apply detail quantity.</source>
        <translation>Please input apply detail quantity.</translation>
    </message>
    <message>
        <source>Apply detail quantity can&apos;t be null</source>
        <translation>Apply detail quantity can&apos;t be null</translation>
    </message>
    <message>
        <source>The quantity of mtr can not &lt;=0.</source>
        <translation>The quantity of mtr can not &lt;=0.</translation>
    </message>
    <message>
        <source>Please select quantity unit.</source>
        <translation>Please select quantity unit.</translation>
    </message>
    <message>
        <source>Quantity unit can not be null</source>
        <translation>Quantity unit can not be null</translation>
    </message>
    <message>
        <source>Please input aps. code of the material application.</source>
        <translation>Please input aps. code of the material application.</translation>
    </message>
    <message>
        <source>Please input applicant of the material applicant.</source>
        <translation>Please input applicant of the material applicant.</translation>
    </message>
    <message>
        <source>Please select department of the material application.</source>
        <translation>Please select department of the material application.</translation>
    </message>
    <message>
        <source>Please select date of the material application.</source>
        <translation>Please select date of the material application.</translation>
    </message>
    <message>
        <source>Please select wanted date of the material application.</source>
        <translation>Please select wanted date of the material application.</translation>
    </message>
    <message>
        <source>Please input wanted place of the material application.</source>
        <translation>Please input wanted place of the material application.</translation>
    </message>
    <message>
        <source>Please input apply reason of the material.</source>
        <translation>Please input apply reason of the material.</translation>
    </message>
    <message>
        <source>Please input apply remark of the material.</source>
        <translation>Please input apply remark of the material.</translation>
    </message>
    <message>
        <source>Aps. No</source>
        <translation>Aps. No</translation>
    </message>
</context>
<context>
    <name>YVQSendSheets</name>
    <message>
        <source>A piece of mtr. sds has been start successfully.</source>
        <translation>A piece of mtr. sds has been start successfully.</translation>
    </message>
    <message>
        <source>Please select a piece of send sheet to delete.</source>
        <translation>Please select a piece of send sheet to delete.</translation>
    </message>
    <message>
        <source>Please select a sds.</source>
        <translation>Please select a sds.</translation>
    </message>
    <message>
        <source>A piece of mtr. sds. detail has been deleted successfully.</source>
        <translation>A piece of mtr. sds. detail has been deleted successfully.</translation>
    </message>
    <message>
        <source>Are you sure to delete a piece of send sheet? You&apos;ll delete dispatch detail order if you are sure.</source>
        <translation>Are you sure to delete a piece of send sheet? You&apos;ll delete dispatch detail order if you are sure.</translation>
    </message>
    <message>
        <source>A piece of mtr. sds. has been added successfully.</source>
        <translation>A piece of mtr. sds. has been added successfully.</translation>
    </message>
    <message>
        <source>A piece of mtr. sds. has been edited successfully.</source>
        <translation>A piece of mtr. sds. has been edited successfully.</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>Material Name</translation>
    </message>
    <message>
        <source>Please select a Material.</source>
        <translation>Please select a Material.</translation>
    </message>
    <message>
        <source>Please input count of the material.</source>
        <translation>Please input count of the material.</translation>
    </message>
    <message>
        <source>Please input remark of the material</source>
        <translation>Please input remark of the material</translation>
    </message>
    <message>
        <source>A piece of mtr. sds. detail has been added successfully.</source>
        <translation>A piece of mtr. sds. detail has been added successfully.</translation>
    </message>
    <message>
        <source>A piece of mtr. sds. detail has been edited successfully.</source>
        <translation>A piece of mtr. sds. detail has been edited successfully.</translation>
    </message>
    <message>
        <source>Please select a material</source>
        <translation>Please select a material</translation>
    </message>
    <message>
        <source>Material can not be null，Please select a material.</source>
        <translation>Material can not be null，Please select a material.</translation>
    </message>
    <message>
        <source>Please input sds. count</source>
        <translation>Please input sds. count</translation>
    </message>
    <message>
        <source>Sds. count can not be null, length limited in 100 charactrs.</source>
        <translation>Sds. count can not be null, length limited in 100 charactrs.</translation>
    </message>
    <message>
        <source>mrt count can not be zero</source>
        <translation>mrt count can not be zero</translation>
    </message>
    <message>
        <source>Select Apply Sheet</source>
        <translation>Select Apply Sheet</translation>
    </message>
    <message>
        <source>Asd. No</source>
        <translation>Asd. No</translation>
    </message>
    <message>
        <source>Apply Quantity</source>
        <translation>Apply Quantity</translation>
    </message>
    <message>
        <source>Approve Quantity</source>
        <translation>Approve Quantity</translation>
    </message>
    <message>
        <source>Apply Cost</source>
        <translation>Apply Cost</translation>
    </message>
    <message>
        <source>Special Request</source>
        <translation>Special Request</translation>
    </message>
    <message>
        <source>Select Detail Info</source>
        <translation>Select Detail Info</translation>
    </message>
    <message>
        <source>Send Sheet Info</source>
        <translation>Send Sheet Info</translation>
    </message>
    <message>
        <source>The send sheet has been added, but these materials could not be added to it:</source>
        <translation>The send sheet has been added, but these materials could not be added to it:</translation>
    </message>
</context>
<context>
    <name>YVQShipStock</name>
    <message>
        <source>EditApplySheet</source>
        <translation>Edit Application Sheet</translation>
    </message>
    <message>
        <source>Please select a ship.</source>
        <translation>Please select a ship.</translation>
    </message>
    <message>
        <source>Please get the apply sheet no.</source>
        <translation>Please get the apply sheet no.</translation>
    </message>
    <message>
        <source>Mtr. apply sheet has finished creating,now you will edit the material apply sheet information.</source>
        <translation>Mtr. apply sheet has finished creating,now you will edit the material apply sheet information.</translation>
    </message>
    <message>
        <source>Mtr Name</source>
        <translation>Mtr Name</translation>
    </message>
    <message>
        <source>Please select Mtr.</source>
        <translation>Please select Mtr.</translation>
    </message>
    <message>
        <source>Please select a name of mtr.</source>
        <translation>Please select a name of mtr.</translation>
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
        <source>Mtr Type</source>
        <translation>Mtr Type</translation>
    </message>
    <message>
        <source>Material Status Trace List</source>
        <translation>Material Status Trace List</translation>
    </message>
</context>
<context>
    <name>YVQTransitionDialog</name>
    <message>
        <source>Approve Pass</source>
        <translation>Approve Pass</translation>
    </message>
    <message>
        <source>A  mrt  has been approved successfully.</source>
        <translation>A  mrt  has been approved successfully.</translation>
    </message>
    <message>
        <source>Approve Fail</source>
        <translation>Approve Fail</translation>
    </message>
    <message>
        <source>A mrt has been rejected successfully.</source>
        <translation>A mrt has been rejected successfully.</translation>
    </message>
    <message>
        <source>Are you sure to approve a piece of mtr application?</source>
        <translation>Are you sure to approve a piece of mtr application?</translation>
    </message>
    <message>
        <source>Please input the comment of approve.</source>
        <translation>Please input the comment of approve.</translation>
    </message>
    <message>
        <source>Please input a approve remark.</source>
        <translation>Please input a approve remark.</translation>
    </message>
    <message>
        <source>A  mrt has been approved successfully.</source>
        <translation>A  mrt has been approved successfully.</translation>
    </message>
</context>
</TS>
