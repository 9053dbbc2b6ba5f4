<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>YVWhsAlertAdd</name>
    <message>
        <source>Add Warehouse Alarm Rule</source>
        <translation>Add Warehouse Alarm Rule</translation>
    </message>
    <message>
        <source>Edit Warehouse Alarm Rule</source>
        <translation>Edit Warehouse Alarm Rule</translation>
    </message>
    <message>
        <source>An alert has been added successfully.</source>
        <translation>An alert has been added successfully.</translation>
    </message>
    <message>
        <source>An alert has been edited successfully.</source>
        <translation>An alert has been edited successfully.</translation>
    </message>
    <message>
        <source>whs No</source>
        <translation>Warehouse No.</translation>
    </message>
    <message>
        <source>whs Name</source>
        <translation>Warehouse Name</translation>
    </message>
    <message>
        <source>entity No</source>
        <translation>Material No.</translation>
    </message>
    <message>
        <source>entity Name</source>
        <translation>Material Name</translation>
    </message>
    <message>
        <source>Warehouse Name</source>
        <translation>Warehouse Name</translation>
    </message>
    <message>
        <source>Please select a warehouse.</source>
        <translation>Please select a warehouse.</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>Material Name</translation>
    </message>
    <message>
        <source>Please select material of the warehouse.</source>
        <translation>Please select material of the warehouse.</translation>
    </message>
    <message>
        <source>Alarm High</source>
        <translation>Alarm High</translation>
    </message>
    <message>
        <source>Please input alarm high of the warehouse.</source>
        <translation>Please input alarm high of the warehouse.</translation>
    </message>
    <message>
        <source>Alarm Low</source>
        <translation>Alarm Low</translation>
    </message>
    <message>
        <source>Please input alarm low of the warehouse.</source>
        <translation>Please input alarm low of the warehouse.</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input remark of the warehouse alarm rule.</source>
        <translation>Please input remark of the warehouse alarm rule.</translation>
    </message>
    <message>
        <source>Please select a warehouse name</source>
        <translation>Please select a warehouse name</translation>
    </message>
    <message>
        <source>Please select a material name</source>
        <translation>Please select a material name</translation>
    </message>
    <message>
        <source>Please select a Alter High</source>
        <translation>Please select a Alter High</translation>
    </message>
    <message>
        <source>Please select a Alter Low</source>
        <translation>Please select a Alter Low</translation>
    </message>
    <message>
        <source>Alarm low can&apos;t higher than alarm high.</source>
        <translation>Alarm low can&apos;t higher than alarm high.</translation>
    </message>
    <message>
        <source>Warehouses are made in Warehouse Management: Warehouse Info.</source>
        <translation>Warehouses are made in Warehouse Management: Warehouse Info.</translation>
    </message>
    <message>
        <source>Warehouse entities are made in System Settings: Warehouse Entities.</source>
        <translation>Warehouse entities are made in System Settings: Warehouse Entities.</translation>
    </message>
</context>
<context>
    <name>YVWhsAlertList</name>
    <message>
        <source>YVWhsAlertList</source>
        <translation>Warehouse Alert Rules</translation>
    </message>
    <message>
        <source>Warehouse</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Alarm Low</source>
        <translation>Alarm Low</translation>
    </message>
    <message>
        <source>Alarm High</source>
        <translation>Alarm High</translation>
    </message>
    <message>
        <source>Please select a warehouse alarm rule to edit.</source>
        <translation>Please select a warehouse alarm rule to edit.</translation>
    </message>
    <message>
        <source>Please select a warehouse alarm rule to delete.</source>
        <translation>Please select a warehouse alarm rule to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a warehouse alarm?</source>
        <translation>Are you sure to delete a warehouse alarm?</translation>
    </message>
    <message>
        <source>An alert has been deleted successfully.</source>
        <translation>An alert has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVWhsApp</name>
    <message>
        <source>Warehouse Management</source>
        <translation>Warehouse Management</translation>
    </message>
    <message>
        <source>Whs.IO</source>
        <translation>Whs.IO</translation>
    </message>
    <message>
        <source>Whs.</source>
        <translation>Whs.</translation>
    </message>
    <message>
        <source>Warehouse Info</source>
        <translation>Warehouse Info</translation>
    </message>
    <message>
        <source>Stock Out</source>
        <translation>Stock Out</translation>
    </message>
    <message>
        <source>Stock In</source>
        <translation>Stock In</translation>
    </message>
    <message>
        <source>Warehouse Type</source>
        <translation>Warehouse Type</translation>
    </message>
    <message>
        <source>Warehouse Alarm</source>
        <translation>Warehouse Alarm</translation>
    </message>
    <message>
        <source>Stock Info</source>
        <translation>Stock Info</translation>
    </message>
    <message>
        <source>Stock Alarm</source>
        <translation>Stock Alarm</translation>
    </message>
    <message>
        <source>Stock Check</source>
        <translation>Stock Check</translation>
    </message>
</context>
<context>
    <name>YVWhsCheckEntityAdd</name>
    <message>
        <source>Please select a material type</source>
        <translation>Please select a material type</translation>
    </message>
    <message>
        <source>Add Check Entity</source>
        <translation>Add Check Entity</translation>
    </message>
    <message>
        <source>A material has been added successfully.</source>
        <translation>A material has been added successfully.</translation>
    </message>
    <message>
        <source>Entity Type</source>
        <translation>Entity Type</translation>
    </message>
    <message>
        <source>Please select type of material.</source>
        <translation>Please select type of material.</translation>
    </message>
    <message>
        <source>Entity Name</source>
        <translation>Entity Name</translation>
    </message>
    <message>
        <source>Please select name of material.</source>
        <translation>Please select name of material.</translation>
    </message>
    <message>
        <source>Entity Count</source>
        <translation>Entity Count</translation>
    </message>
    <message>
        <source>Please input count of entity.</source>
        <translation>Please input count of entity.</translation>
    </message>
    <message>
        <source>Entity Unit</source>
        <translation>Entity Unit</translation>
    </message>
    <message>
        <source>Please select unit of entity.</source>
        <translation>Please select unit of entity.</translation>
    </message>
    <message>
        <source>Please select a material name</source>
        <translation>Please select a material name</translation>
    </message>
    <message>
        <source>Please input the quantity of material</source>
        <translation>Please input the quantity of material</translation>
    </message>
    <message>
        <source>The quantity of material can not be null</source>
        <translation>The quantity of material can not be null</translation>
    </message>
    <message>
        <source>Please select a material unit</source>
        <translation>Please select a material unit</translation>
    </message>
</context>
<context>
    <name>YVWhsCheckManageWin</name>
    <message>
        <source>Stock History List</source>
        <translation>Stock History List</translation>
    </message>
    <message>
        <source>Stock Detail List</source>
        <translation>Stock Detail List</translation>
    </message>
</context>
<context>
    <name>YVWhsCheckRecordAdd</name>
    <message>
        <source>Add Check Record</source>
        <translation>Add Check Record</translation>
    </message>
    <message>
        <source>Edit Check Record</source>
        <translation>Edit Check Record</translation>
    </message>
    <message>
        <source>A check record has been added successfully.</source>
        <translation>A check record has been added successfully.</translation>
    </message>
    <message>
        <source>A check record has been edited successfully.</source>
        <translation>A check record has been edited successfully.</translation>
    </message>
    <message>
        <source>FormNo</source>
        <translation>Form No.</translation>
    </message>
    <message>
        <source>Please input formNo of material check.</source>
        <translation>Please input formNo of material check.</translation>
    </message>
    <message>
        <source>Checker</source>
        <translation>Checker</translation>
    </message>
    <message>
        <source>Please input checker of material check.</source>
        <translation>Please input checker of material check.</translation>
    </message>
    <message>
        <source>Check Time</source>
        <translation>Check Time</translation>
    </message>
    <message>
        <source>Please select date of material check.</source>
        <translation>Please select date of material check.</translation>
    </message>
    <message>
        <source>Warehouse name</source>
        <translation>Warehouse name</translation>
    </message>
    <message>
        <source>whs No</source>
        <translation>Warehouse No.</translation>
    </message>
    <message>
        <source>whs Name</source>
        <translation>Warehouse Name</translation>
    </message>
    <message>
        <source>Please select name of warehouse.</source>
        <translation>Please select name of warehouse.</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input remark of material check.</source>
        <translation>Please input remark of material check.</translation>
    </message>
    <message>
        <source>Please putin  Checker name.</source>
        <translation>Please putin  Checker name.</translation>
    </message>
    <message>
        <source>Please select a warehouse</source>
        <translation>Please select a warehouse</translation>
    </message>
    <message>
        <source>Please save check record at first,then you can edit the entity info.</source>
        <translation>Please save check record at first,then you can edit the entity info.</translation>
    </message>
    <message>
        <source>Warehouses are made in Warehouse Management: Warehouse Info.</source>
        <translation>Warehouses are made in Warehouse Management: Warehouse Info.</translation>
    </message>
</context>
<context>
    <name>YVWhsDetailRecList</name>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Material Type</translation>
    </message>
    <message>
        <source>Stock Quantity</source>
        <translation>Stock Quantity</translation>
    </message>
    <message>
        <source>Stock different Quantity</source>
        <translation>Stock different Quantity</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>YVWhsDetailRecList</source>
        <translation>Stock Check Differences</translation>
    </message>
</context>
<context>
    <name>YVWhsEditCheckRecord</name>
    <message>
        <source>Edit Check Record</source>
        <translation>Edit Check Record</translation>
    </message>
    <message>
        <source>A check record has been edited successfully.</source>
        <translation>A check record has been edited successfully.</translation>
    </message>
    <message>
        <source>Entity Name</source>
        <translation>Entity Name</translation>
    </message>
    <message>
        <source>Stock Quantity</source>
        <translation>Stock Quantity</translation>
    </message>
    <message>
        <source>Now Quantity</source>
        <translation>Now Quantity</translation>
    </message>
    <message>
        <source>The Different</source>
        <translation>The Different</translation>
    </message>
    <message>
        <source>The count can not be null</source>
        <translation>The count can not be null</translation>
    </message>
    <message>
        <source>The diff can not be null</source>
        <translation>The diff can not be null</translation>
    </message>
</context>
<context>
    <name>YVWhsHisRecordList</name>
    <message>
        <source>Form Number</source>
        <translation>Form Number</translation>
    </message>
    <message>
        <source>Warehouse Name</source>
        <translation>Warehouse Name</translation>
    </message>
    <message>
        <source>Check Person</source>
        <translation>Check Person</translation>
    </message>
    <message>
        <source>Check Status</source>
        <translation>Check Status</translation>
    </message>
    <message>
        <source>Wsc Time</source>
        <translation>Wsc Time</translation>
    </message>
    <message>
        <source>Please select a check record to edit.</source>
        <translation>Please select a check record to edit.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>Submitted</translation>
    </message>
    <message>
        <source>Regulated</source>
        <translation>Regulated</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Please select a record to submit.</source>
        <translation>Please select a record to submit.</translation>
    </message>
    <message>
        <source>Are you sure to submit check history record?</source>
        <translation>Are you sure to submit check history record?</translation>
    </message>
    <message>
        <source>A check record has been submited successfully.</source>
        <translation>A check record has been submited successfully.</translation>
    </message>
    <message>
        <source>Regulate</source>
        <translation>Regulate</translation>
    </message>
    <message>
        <source>Please select a record to regulate.</source>
        <translation>Please select a record to regulate.</translation>
    </message>
    <message>
        <source>Are you sure to regulate? The stock will be regulate</source>
        <translation>Are you sure to regulate? The stock will be regulate</translation>
    </message>
    <message>
        <source>A check record has been regulated successfully.</source>
        <translation>A check record has been regulated successfully.</translation>
    </message>
    <message>
        <source>This check history record has been submit so that can been submitted again.</source>
        <translation>This check history record has been submit so that can been submitted again.</translation>
    </message>
    <message>
        <source>This check history record has been regulated so that can been submitted.</source>
        <translation>This check history record has been regulated so that can been submitted.</translation>
    </message>
    <message>
        <source>This record has not been submitted.</source>
        <translation>This record has not been submitted.</translation>
    </message>
    <message>
        <source>This record has been regulated so that can&apos;t be regulated again.</source>
        <translation>This record has been regulated so that can&apos;t be regulated again.</translation>
    </message>
    <message>
        <source>This record has been submitted or has been regulated.</source>
        <translation>This record has been submitted or has been regulated.</translation>
    </message>
    <message>
        <source>YVWhsHisRecordList</source>
        <translation>Stock Check Records</translation>
    </message>
</context>
<context>
    <name>YVWhsIODetail</name>
    <message>
        <source>Material</source>
        <translation>Material or Part</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
</context>
<context>
    <name>YVWhsIOEntityAdd</name>
    <message>
        <source>Please select a material type</source>
        <translation>Please select a material type</translation>
    </message>
    <message>
        <source>Add Entity</source>
        <translation>Add Entity</translation>
    </message>
    <message>
        <source>A material has been added successfully.</source>
        <translation>A material or part has been added successfully.</translation>
    </message>
    <message>
        <source>Entity Type</source>
        <translation>Entity Type</translation>
    </message>
    <message>
        <source>Please select type of material.</source>
        <translation>Please select type of material.</translation>
    </message>
    <message>
        <source>Entity Name</source>
        <translation>Entity Name</translation>
    </message>
    <message>
        <source>Please select name of material.</source>
        <translation>Please select name of material.</translation>
    </message>
    <message>
        <source>Entity Count</source>
        <translation>Entity Count</translation>
    </message>
    <message>
        <source>Please input count of material.</source>
        <translation>Please input count of material.</translation>
    </message>
    <message>
        <source>Entity Unit</source>
        <translation>Entity Unit</translation>
    </message>
    <message>
        <source>Please select unit of material.</source>
        <translation>Please select unit of material.</translation>
    </message>
    <message>
        <source>Please select a material name</source>
        <translation>Please select a material name</translation>
    </message>
    <message>
        <source>Please input quantity of  material</source>
        <translation>Please input quantity of  material</translation>
    </message>
    <message>
        <source>The quantity of  material can not &lt;=0</source>
        <translation>The quantity of  material can not &lt;=0</translation>
    </message>
    <message>
        <source>Please select a material unit</source>
        <translation>Please select a material unit</translation>
    </message>
</context>
<context>
    <name>YVWhsIOEntityEdit</name>
    <message>
        <source>Edit Entity</source>
        <translation>Edit Entity</translation>
    </message>
    <message>
        <source>A material has been edited successfully.</source>
        <translation>A material has been edited successfully.</translation>
    </message>
    <message>
        <source>Entity Name</source>
        <translation>Entity Name</translation>
    </message>
    <message>
        <source>Please select name of material.</source>
        <translation>Please select name of material.</translation>
    </message>
    <message>
        <source>Entity Count</source>
        <translation>Entity Count</translation>
    </message>
    <message>
        <source>Please input count of material.</source>
        <translation>Please input count of material.</translation>
    </message>
    <message>
        <source>Entity Unit</source>
        <translation>Entity Unit</translation>
    </message>
    <message>
        <source>Please select unit of material.</source>
        <translation>Please select unit of material.</translation>
    </message>
    <message>
        <source>Please putin a material count</source>
        <translation>Please putin a material count</translation>
    </message>
    <message>
        <source>The material count can not be zero</source>
        <translation>The material count can not be zero</translation>
    </message>
    <message>
        <source>Please select a material unit</source>
        <translation>Please select a material unit</translation>
    </message>
</context>
<context>
    <name>YVWhsIORecordList</name>
    <message>
        <source>Entity</source>
        <translation>Entity</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Please select a IO record to edit.</source>
        <translation>Please select a IO record to edit.</translation>
    </message>
    <message>
        <source>Please select a IO record to delete.</source>
        <translation>Please select a IO record to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a entity?</source>
        <translation>Are you sure to delete a entity?</translation>
    </message>
    <message>
        <source>A record has been deleted successfully.</source>
        <translation>A record has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVWhsInfoAdd</name>
    <message>
        <source>Add Warehouse</source>
        <translation>Add Warehouse</translation>
    </message>
    <message>
        <source>Edit Warehouse</source>
        <translation>Edit Warehouse</translation>
    </message>
    <message>
        <source>A warehouse has been added successfully.</source>
        <translation>A warehouse has been added successfully.</translation>
    </message>
    <message>
        <source>A warehouse has been edited successfully.</source>
        <translation>A warehouse has been edited successfully.</translation>
    </message>
    <message>
        <source>Warehouse type name</source>
        <translation>Warehouse type name</translation>
    </message>
    <message>
        <source>Please select name of the warehouse type.</source>
        <translation>Please select name of the warehouse type.</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>Please select department of the warehouse.</source>
        <translation>Please select department of the warehouse.</translation>
    </message>
    <message>
        <source>Chinese Name</source>
        <translation>Chinese Name</translation>
    </message>
    <message>
        <source>Please input chinese name of the warehouse.</source>
        <translation>Please input chinese name of the warehouse.</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>English Name</translation>
    </message>
    <message>
        <source>Please input english name of the warehosue.</source>
        <translation>Please input english name of the warehosue.</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Please input address of the warehouse.</source>
        <translation>Please input address of the warehouse.</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Please input telephone of the warehouse.</source>
        <translation>Please input telephone of the warehouse.</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input remark  of the warehouse.</source>
        <translation>Please input remark  of the warehouse.</translation>
    </message>
    <message>
        <source>Please select a warehouse type name</source>
        <translation>Please select a warehouse type name</translation>
    </message>
    <message>
        <source>Please select a warehouse department</source>
        <translation>Please select a warehouse department</translation>
    </message>
    <message>
        <source>Please input a warehouse name</source>
        <translation>Please input a warehouse name</translation>
    </message>
    <message>
        <source>A warehouse name can&apos;t be null,length limited in 100 characters.</source>
        <translation>A warehouse name can&apos;t be null,length limited in 100 characters.</translation>
    </message>
    <message>
        <source>Warehouse types are made in Warehouse Management: Warehouse Type.</source>
        <translation>Warehouse types are made in Warehouse Management: Warehouse Type.</translation>
    </message>
</context>
<context>
    <name>YVWhsInfoList</name>
    <message>
        <source>Warehouse Number</source>
        <translation>Warehouse Number</translation>
    </message>
    <message>
        <source>Warehouse Name</source>
        <translation>Warehouse Name</translation>
    </message>
    <message>
        <source>Warehouse Type</source>
        <translation>Warehouse Type</translation>
    </message>
    <message>
        <source>Department Name</source>
        <translation>Department Name</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Please select a warehouse to edit.</source>
        <translation>Please select a warehouse to edit.</translation>
    </message>
    <message>
        <source>Please select a warehouse to delete.</source>
        <translation>Please select a warehouse to delete.</translation>
    </message>
    <message>
        <source>A warehouse has been deleted successfully.</source>
        <translation>A warehouse has been deleted successfully.</translation>
    </message>
    <message>
        <source>You can&apos;t add warehouse information before you choose a department.</source>
        <translation>You can&apos;t add warehouse information before you choose a department.</translation>
    </message>
    <message>
        <source>YVWhsInfoList</source>
        <translation>Warehouse Information</translation>
    </message>
    <message>
        <source>Are you sure to delete a warehouse?(Its alarm rules are deleted with it; a warehouse holding stock or stock checks is not deleted)</source>
        <translation>Are you sure to delete a warehouse?(Its alarm rules are deleted with it; a warehouse holding stock or stock checks is not deleted)</translation>
    </message>
</context>
<context>
    <name>YVWhsInfoWin</name>
    <message>
        <source>Department Tree</source>
        <translation>Department Tree</translation>
    </message>
    <message>
        <source>Include Child Department Warehouse</source>
        <translation>Include Child Department Warehouse</translation>
    </message>
    <message>
        <source>Info List</source>
        <translation>Info List</translation>
    </message>
    <message>
        <source>Choose a department: a warehouse belongs to a department, not to a company, fleet or ship.</source>
        <translation>Choose a department: a warehouse belongs to a department, not to a company, fleet or ship.</translation>
    </message>
    <message>
        <source>A warehouse belongs to a department, and there is none yet: departments are made in Crew Management: Organization.</source>
        <translation>A warehouse belongs to a department, and there is none yet: departments are made in Crew Management: Organization.</translation>
    </message>
</context>
<context>
    <name>YVWhsIntvenDiffList</name>
    <message>
        <source>Check Difference Number</source>
        <translation>Check Difference Number</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Material Type</translation>
    </message>
    <message>
        <source>Stock Quantity</source>
        <translation>Stock Quantity</translation>
    </message>
    <message>
        <source>Check Quantity</source>
        <translation>Check Quantity</translation>
    </message>
    <message>
        <source>Stock different Quantity</source>
        <translation>Stock different Quantity</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Please select a check difference to edit.</source>
        <translation>Please select a check difference to edit.</translation>
    </message>
    <message>
        <source>Please select a record to delete.</source>
        <translation>Please select a record to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Are you sure to delete?</translation>
    </message>
    <message>
        <source>A check difference has been deleted successfully.</source>
        <translation>A check difference has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVWhsInvenManageWin</name>
    <message>
        <source>Warehouse List</source>
        <translation>Warehouse List</translation>
    </message>
    <message>
        <source>Items List</source>
        <translation>Items List</translation>
    </message>
    <message>
        <source>Alarm List</source>
        <translation>Alarm List</translation>
    </message>
</context>
<context>
    <name>YVWhsItemsList</name>
    <message>
        <source>Stock In</source>
        <translation>Stock In</translation>
    </message>
    <message>
        <source>Stock Out</source>
        <translation>Stock Out</translation>
    </message>
    <message>
        <source>Keep Place</source>
        <translation>Keep Place</translation>
    </message>
    <message>
        <source>YVWhsItemsList</source>
        <translation>Stock List</translation>
    </message>
    <message>
        <source>Material Number</source>
        <translation>Material Number</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>Material Name</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Material Type</translation>
    </message>
    <message>
        <source>Stock Quantity</source>
        <translation>Stock Quantity</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Keep Location</source>
        <translation>Keep Location</translation>
    </message>
    <message>
        <source>Please select a warehouse to edit keep place.</source>
        <translation>Please select a warehouse to edit keep place.</translation>
    </message>
</context>
<context>
    <name>YVWhsKeepPlace</name>
    <message>
        <source>Edit Whs Keep Place</source>
        <translation>Edit Whs Keep Place</translation>
    </message>
    <message>
        <source>A piece of whs keep place information has been edited successfully.</source>
        <translation>A piece of whs keep place information has been edited successfully.</translation>
    </message>
    <message>
        <source>Whs Name</source>
        <translation>Whs Name</translation>
    </message>
    <message>
        <source>whs name.</source>
        <translation>whs name.</translation>
    </message>
    <message>
        <source>WhsKeepPlace</source>
        <translation>Keep Place</translation>
    </message>
    <message>
        <source>Please Input Whs Keep Place.</source>
        <translation>Please Input Whs Keep Place.</translation>
    </message>
</context>
<context>
    <name>YVWhsList</name>
    <message>
        <source>Warehouse Number</source>
        <translation>Warehouse Number</translation>
    </message>
    <message>
        <source>Warehouse name</source>
        <translation>Warehouse name</translation>
    </message>
    <message>
        <source>Standard name</source>
        <translation>Standard name</translation>
    </message>
    <message>
        <source>Warehouse Type Name</source>
        <translation>Warehouse Type Name</translation>
    </message>
</context>
<context>
    <name>YVWhsOutEntitySelectWin</name>
    <message>
        <source>Out Entity Select</source>
        <translation>Out Entity Select</translation>
    </message>
    <message>
        <source>Please select a Item</source>
        <translation>Please select a Item</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>entityNo</source>
        <translation>Material No.</translation>
    </message>
    <message>
        <source>entityName</source>
        <translation>Material Name</translation>
    </message>
    <message>
        <source>stockQuantity</source>
        <translation>Stock Quantity</translation>
    </message>
    <message>
        <source>unitName</source>
        <translation>Unit</translation>
    </message>
</context>
<context>
    <name>YVWhsStackIoWin</name>
    <message>
        <source>Warehouse List</source>
        <translation>Warehouse List</translation>
    </message>
    <message>
        <source>StockSheetIn</source>
        <translation>Stock-in Sheets</translation>
    </message>
    <message>
        <source>StockSheetOut</source>
        <translation>Stock-out Sheets</translation>
    </message>
    <message>
        <source>IO Detail</source>
        <translation>IO Detail</translation>
    </message>
</context>
<context>
    <name>YVWhsStockAlarmList</name>
    <message>
        <source>YVWhsStockAlarmList</source>
        <translation>Stock Alarm List</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>Material Name</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Material Type</translation>
    </message>
    <message>
        <source>Stock Quantity</source>
        <translation>Stock Quantity</translation>
    </message>
    <message>
        <source>Alarm Low</source>
        <translation>Alarm Low</translation>
    </message>
    <message>
        <source>Alarm High</source>
        <translation>Alarm High</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
</context>
<context>
    <name>YVWhsStockAlarmWin</name>
    <message>
        <source>Warehouse List</source>
        <translation>Warehouse List</translation>
    </message>
    <message>
        <source>Stock Alarm List</source>
        <translation>Stock Alarm List</translation>
    </message>
</context>
<context>
    <name>YVWhsStockSheet</name>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Handler</source>
        <translation>Handler</translation>
    </message>
    <message>
        <source>Warehouse Name</source>
        <translation>Warehouse Name</translation>
    </message>
    <message>
        <source>Please select a warehouse name</source>
        <translation>Please select a warehouse name</translation>
    </message>
    <message>
        <source>Stock Sheet In</source>
        <translation>Stock Sheet In</translation>
    </message>
    <message>
        <source>Please save stock sheet in at first,then you can edit the entity info.</source>
        <translation>Please save stock sheet in at first,then you can edit the entity info.</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Please input sender of the stock in.</source>
        <translation>Please input sender of the stock in.</translation>
    </message>
    <message>
        <source>Please input handler of the stock in.</source>
        <translation>Please input handler of the stock in.</translation>
    </message>
    <message>
        <source>Please select name of the warehouse.</source>
        <translation>Please select name of the warehouse.</translation>
    </message>
    <message>
        <source>Stock In Date</source>
        <translation>Stock In Date</translation>
    </message>
    <message>
        <source>Please select date of the stock in.</source>
        <translation>Please select date of the stock in.</translation>
    </message>
    <message>
        <source>Stock In Way</source>
        <translation>Stock In Way</translation>
    </message>
    <message>
        <source>Please select way of the stock in.</source>
        <translation>Please select way of the stock in.</translation>
    </message>
    <message>
        <source>Please input remark of the stock sheet in.</source>
        <translation>Please input remark of the stock sheet in.</translation>
    </message>
    <message>
        <source>Please select a stock in way</source>
        <translation>Please select a stock in way</translation>
    </message>
    <message>
        <source>A warehouse stock sheet in has been added successfully.</source>
        <translation>A warehouse stock sheet in has been added successfully.</translation>
    </message>
    <message>
        <source>A stock sheet in has been edited successfully.</source>
        <translation>A stock sheet in has been edited successfully.</translation>
    </message>
    <message>
        <source>Stock Sheet Out</source>
        <translation>Stock Sheet Out</translation>
    </message>
    <message>
        <source>Please save stock sheet out at first,then you can edit the entity info.</source>
        <translation>Please save stock sheet out at first,then you can edit the entity info.</translation>
    </message>
    <message>
        <source>Taker</source>
        <translation>Taker</translation>
    </message>
    <message>
        <source>Please input taker of the stock out.</source>
        <translation>Please input taker of the stock out.</translation>
    </message>
    <message>
        <source>Please input handler of the stock out.</source>
        <translation>Please input handler of the stock out.</translation>
    </message>
    <message>
        <source>Select name of the warehouse.</source>
        <translation>Select name of the warehouse.</translation>
    </message>
    <message>
        <source>Stock Out Date</source>
        <translation>Stock Out Date</translation>
    </message>
    <message>
        <source>Select date of the stock out.</source>
        <translation>Select date of the stock out.</translation>
    </message>
    <message>
        <source>Stock Out Way</source>
        <translation>Stock Out Way</translation>
    </message>
    <message>
        <source>Please select way of the stock out.</source>
        <translation>Please select way of the stock out.</translation>
    </message>
    <message>
        <source>Please input remark of the stock out.</source>
        <translation>Please input remark of the stock out.</translation>
    </message>
    <message>
        <source>Please select a stock out way</source>
        <translation>Please select a stock out way</translation>
    </message>
    <message>
        <source>A warehouse stock sheet out has been added successfully.</source>
        <translation>A warehouse stock sheet out has been added successfully.</translation>
    </message>
    <message>
        <source>A stock sheet out has been edited successfully.</source>
        <translation>A stock sheet out has been edited successfully.</translation>
    </message>
</context>
<context>
    <name>YVWhsStockSheetList</name>
    <message>
        <source>In Sheet Number</source>
        <translation>In Sheet Number</translation>
    </message>
    <message>
        <source>Warehouse Name</source>
        <translation>Warehouse Name</translation>
    </message>
    <message>
        <source>Stock In Type</source>
        <translation>Stock In Type</translation>
    </message>
    <message>
        <source>Handler</source>
        <translation>Handler</translation>
    </message>
    <message>
        <source>Stock In Time</source>
        <translation>Stock In Time</translation>
    </message>
    <message>
        <source>Stock In Status</source>
        <translation>Stock In Status</translation>
    </message>
    <message>
        <source>Out Sheet Number</source>
        <translation>Out Sheet Number</translation>
    </message>
    <message>
        <source>Stock Out Type</source>
        <translation>Stock Out Type</translation>
    </message>
    <message>
        <source>Stock Out Time</source>
        <translation>Stock Out Time</translation>
    </message>
    <message>
        <source>Stock Out Status</source>
        <translation>Stock Out Status</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>Submitted</translation>
    </message>
    <message>
        <source>Stock In</source>
        <translation>Stock In</translation>
    </message>
    <message>
        <source>submit</source>
        <translation>submit</translation>
    </message>
    <message>
        <source>YVWhsStockInList</source>
        <translation>Stock-In Sheets</translation>
    </message>
    <message>
        <source>Please select a stock sheet in to submit.</source>
        <translation>Please select a stock sheet in to submit.</translation>
    </message>
    <message>
        <source>This stock sheet in has been submitted,so you can&apos;t submit again.</source>
        <translation>This stock sheet in has been submitted,so you can&apos;t submit again.</translation>
    </message>
    <message>
        <source>Are you sure to submit a stock sheet in?</source>
        <translation>Are you sure to submit a stock sheet in?</translation>
    </message>
    <message>
        <source>A warehouse stock sheet in has been submitted successfully.</source>
        <translation>A warehouse stock sheet in has been submitted successfully.</translation>
    </message>
    <message>
        <source>Please select a stock sheet in to edit.</source>
        <translation>Please select a stock sheet in to edit.</translation>
    </message>
    <message>
        <source>This stock sheet in has been submitted,not allow to edit.</source>
        <translation>This stock sheet in has been submitted,not allow to edit.</translation>
    </message>
    <message>
        <source>Please select a stock sheet in to delete.</source>
        <translation>Please select a stock sheet in to delete.</translation>
    </message>
    <message>
        <source>This stock sheet in has been submitted,not allow to delete.</source>
        <translation>This stock sheet in has been submitted,not allow to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a stock sheet in?</source>
        <translation>Are you sure to delete a stock sheet in?</translation>
    </message>
    <message>
        <source>A warehouse stock sheet in has been deleted successfully.</source>
        <translation>A warehouse stock sheet in has been deleted successfully.</translation>
    </message>
    <message>
        <source>Stock Out</source>
        <translation>Stock Out</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>YVWhsStockOutList</source>
        <translation>Stock-Out Sheets</translation>
    </message>
    <message>
        <source>Please select a stock sheet out to submit.</source>
        <translation>Please select a stock sheet out to submit.</translation>
    </message>
    <message>
        <source>This stock sheet out has been submitted,so you can&apos;t submit again.</source>
        <translation>This stock sheet out has been submitted,so you can&apos;t submit again.</translation>
    </message>
    <message>
        <source>Are you sure to submit a stock sheet out?</source>
        <translation>Are you sure to submit a stock sheet out?</translation>
    </message>
    <message>
        <source>A warehouse stock sheet out has been submitted successfully.</source>
        <translation>A warehouse stock sheet out has been submitted successfully.</translation>
    </message>
    <message>
        <source>Please select a stock sheet out to edit.</source>
        <translation>Please select a stock sheet out to edit.</translation>
    </message>
    <message>
        <source>This stock sheet out has been submitted,not allow to edit.</source>
        <translation>This stock sheet out has been submitted,not allow to edit.</translation>
    </message>
    <message>
        <source>Please select a stock sheet out to delete.</source>
        <translation>Please select a stock sheet out to delete.</translation>
    </message>
    <message>
        <source>This stock sheet out has been submitted,not allow to delete.</source>
        <translation>This stock sheet out has been submitted,not allow to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a stock sheet out?</source>
        <translation>Are you sure to delete a stock sheet out?</translation>
    </message>
    <message>
        <source>A warehouse stock sheet out has been deleted successfully.</source>
        <translation>A warehouse stock sheet out has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVWhsTypeAdd</name>
    <message>
        <source>Add Warehouse Type</source>
        <translation>Add Warehouse Type</translation>
    </message>
    <message>
        <source>Edit Warehouse Type</source>
        <translation>Edit Warehouse Type</translation>
    </message>
    <message>
        <source>A warehouse type has been added successfully.</source>
        <translation>A warehouse type has been added successfully.</translation>
    </message>
    <message>
        <source>A warehouse type has been edited successfully.</source>
        <translation>A warehouse type has been edited successfully.</translation>
    </message>
    <message>
        <source>Type Name</source>
        <translation>Type Name</translation>
    </message>
    <message>
        <source>Please input name of the warehouse type.</source>
        <translation>Please input name of the warehouse type.</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Please input remark of the warehouse type.</source>
        <translation>Please input remark of the warehouse type.</translation>
    </message>
    <message>
        <source>Please input a warehouse type name</source>
        <translation>Please input a warehouse type name</translation>
    </message>
    <message>
        <source>Warehosue type name can&apos;t be null,length limited in 100 characters.</source>
        <translation>Warehosue type name can&apos;t be null,length limited in 100 characters.</translation>
    </message>
</context>
<context>
    <name>YVWhsTypeList</name>
    <message>
        <source>Warehouse Type No</source>
        <translation>Warehouse Type No</translation>
    </message>
    <message>
        <source>Warehouse Type Name</source>
        <translation>Warehouse Type Name</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please select a warehouseType to edit.</source>
        <translation>Please select a warehouseType to edit.</translation>
    </message>
    <message>
        <source>Please select a warehouse type to delete.</source>
        <translation>Please select a warehouse type to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a warehouse type?</source>
        <translation>Are you sure to delete a warehouse type?</translation>
    </message>
    <message>
        <source>A warehouse type has been deleted successfully.</source>
        <translation>A warehouse type has been deleted successfully.</translation>
    </message>
    <message>
        <source>YVWhsTypeList</source>
        <translation>Warehouse Types</translation>
    </message>
</context>
<context>
    <name>YVWhsTypeWin</name>
    <message>
        <source>Warehouse Type List</source>
        <translation>Warehouse Type List</translation>
    </message>
</context>
</TS>
