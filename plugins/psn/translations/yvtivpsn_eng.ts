<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>YVPsnApp</name>
    <message>
        <source>Person Management</source>
        <translation>Person Management</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>This window of the crew module is not built yet.</source>
        <translation>This window of the crew module is not built yet.</translation>
    </message>
    <message>
        <source>Psn. Information</source>
        <translation>Psn. Information</translation>
    </message>
    <message>
        <source>Psn. Management Information</source>
        <translation>Psn. Management Information</translation>
    </message>
    <message>
        <source>Psn. Apply</source>
        <translation>Psn. Apply</translation>
    </message>
    <message>
        <source>Psn. Approve</source>
        <translation>Psn. Approve</translation>
    </message>
    <message>
        <source>Psn. Sign On Off</source>
        <translation>Psn. Sign On Off</translation>
    </message>
    <message>
        <source>Psn. Contract Alarm</source>
        <translation>Psn. Contract Alarm</translation>
    </message>
    <message>
        <source>Psn. Certificate Alarm</source>
        <translation>Psn. Certificate Alarm</translation>
    </message>
    <message>
        <source>Psn. Certificate ALarm</source>
        <translation>Psn. Certificate ALarm</translation>
    </message>
    <message>
        <source>Psn. Department</source>
        <translation>Psn. Department</translation>
    </message>
</context>
<context>
    <name>YVPsnCorpDeptAdd</name>
    <message>
        <source>Department name.</source>
        <translation>Department name.</translation>
    </message>
    <message>
        <source>Department english name</source>
        <translation>Department english name</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input Department name</source>
        <translation>Please input Department name</translation>
    </message>
    <message>
        <source>Please input english name</source>
        <translation>Please input english name</translation>
    </message>
    <message>
        <source>Please input Telephone number</source>
        <translation>Please input Telephone number</translation>
    </message>
    <message>
        <source>Please input Remark</source>
        <translation>Please input Remark</translation>
    </message>
    <message>
        <source>Corp. Dept. Add</source>
        <translation>Corp. Dept. Add</translation>
    </message>
    <message>
        <source>Corp. Dept. Edit</source>
        <translation>Corp. Dept. Edit</translation>
    </message>
    <message>
        <source>Add a company department successfully</source>
        <translation>Add a company department successfully</translation>
    </message>
    <message>
        <source>Edit a company department successfully</source>
        <translation>Edit a company department successfully</translation>
    </message>
    <message>
        <source>Please input a dept name.</source>
        <translation>Please input a dept name.</translation>
    </message>
</context>
<context>
    <name>YVPsnCorpDeptDetail</name>
    <message>
        <source>Failed to get the department detail .</source>
        <translation>Failed to get the department detail .</translation>
    </message>
    <message>
        <source>Company No.</source>
        <translation>Company No.</translation>
    </message>
    <message>
        <source>Department name.</source>
        <translation>Department name.</translation>
    </message>
    <message>
        <source>Department english name</source>
        <translation>Department english name</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
</context>
<context>
    <name>YVPsnDeptList</name>
    <message>
        <source>Corp Dept</source>
        <translation>Corp Dept</translation>
    </message>
    <message>
        <source>Fleet</source>
        <translation>Fleet</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>Ship</translation>
    </message>
    <message>
        <source>Shipdept</source>
        <translation>Shipdept</translation>
    </message>
    <message>
        <source>Company information is not allowed to edit here</source>
        <translation>Company information is not allowed to edit here</translation>
    </message>
    <message>
        <source>Company information is not allowed to edit here,if you want to,please go to sys</source>
        <translation>Company information is not allowed to edit here,if you want to,please go to sys</translation>
    </message>
    <message>
        <source>Company information is not allowed to delete</source>
        <translation>Company information is not allowed to delete</translation>
    </message>
    <message>
        <source>Org No.</source>
        <translation>Org No.</translation>
    </message>
    <message>
        <source>Org Type</source>
        <translation>Org Type</translation>
    </message>
    <message>
        <source>Org Name</source>
        <translation>Org Name</translation>
    </message>
    <message>
        <source>Please select an department to delete.</source>
        <translation>Please select an department to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a department?</source>
        <translation>Are you sure to delete a department?</translation>
    </message>
    <message>
        <source>An department information has been deleted successfully.</source>
        <translation>An department information has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVPsnDeptWin</name>
    <message>
        <source>Dept Tree</source>
        <translation>Dept Tree</translation>
    </message>
    <message>
        <source>Include Child Department</source>
        <translation>Include Child Department</translation>
    </message>
    <message>
        <source>Psn. Dept List</source>
        <translation>Psn. Dept List</translation>
    </message>
    <message>
        <source>Dept Detail</source>
        <translation>Dept Detail</translation>
    </message>
</context>
<context>
    <name>YVPsnFleetDeptAdd</name>
    <message>
        <source>Add Fleet</source>
        <translation>Add Fleet</translation>
    </message>
    <message>
        <source>Edit Fleet</source>
        <translation>Edit Fleet</translation>
    </message>
    <message>
        <source>A fleet has been added successfully.</source>
        <translation>A fleet has been added successfully.</translation>
    </message>
    <message>
        <source>A fleet has been edited successfully.</source>
        <translation>A fleet has been edited successfully.</translation>
    </message>
    <message>
        <source>Fleet Code</source>
        <translation>Fleet Code</translation>
    </message>
    <message>
        <source>Please input the fleet code.</source>
        <translation>Please input the fleet code.</translation>
    </message>
    <message>
        <source>Fleet Name</source>
        <translation>Fleet Name</translation>
    </message>
    <message>
        <source>Please input the fleet Name.</source>
        <translation>Please input the fleet Name.</translation>
    </message>
    <message>
        <source>Fleet English Name</source>
        <translation>Fleet English Name</translation>
    </message>
    <message>
        <source>Please input the English name of fleet.</source>
        <translation>Please input the English name of fleet.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please input the memo.</source>
        <translation>Please input the memo.</translation>
    </message>
    <message>
        <source>Please input the fleet name.</source>
        <translation>Please input the fleet name.</translation>
    </message>
    <message>
        <source>The name of fleet can not be null, length limited to 100 characters.</source>
        <translation>The name of fleet can not be null, length limited to 100 characters.</translation>
    </message>
</context>
<context>
    <name>YVPsnFleetDeptDetail</name>
    <message>
        <source>Failed to get the fleet detail .</source>
        <translation>Failed to get the fleet detail .</translation>
    </message>
    <message>
        <source>Fleet Code</source>
        <translation>Fleet Code</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Fleet Name</source>
        <translation>Fleet Name</translation>
    </message>
    <message>
        <source>Fleet English Name</source>
        <translation>Fleet English Name</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
</context>
<context>
    <name>YVPsnShip</name>
    <message>
        <source>Port Code</source>
        <translation>Port Code</translation>
    </message>
    <message>
        <source>Port Name</source>
        <translation>Port Name</translation>
    </message>
    <message>
        <source>Ship No</source>
        <translation>Ship No</translation>
    </message>
    <message>
        <source>Ship Type</source>
        <translation>Ship Type</translation>
    </message>
    <message>
        <source>Please select type of ship</source>
        <translation>Please select type of ship</translation>
    </message>
    <message>
        <source>Ship Code</source>
        <translation>Ship Code</translation>
    </message>
    <message>
        <source>Please input code of ship 100</source>
        <translation>Please input code of ship 100</translation>
    </message>
    <message>
        <source>Ship Chinese Name</source>
        <translation>Ship Chinese Name</translation>
    </message>
    <message>
        <source>Please input name of ship 100</source>
        <translation>Please input name of ship 100</translation>
    </message>
    <message>
        <source>Ship English Name</source>
        <translation>Ship English Name</translation>
    </message>
    <message>
        <source>Please input english name of ship,100</source>
        <translation>Please input english name of ship,100</translation>
    </message>
    <message>
        <source>Service Date</source>
        <translation>Service Date</translation>
    </message>
    <message>
        <source>Please select service date of ship</source>
        <translation>Please select service date of ship</translation>
    </message>
    <message>
        <source>Company Service Date</source>
        <translation>Company Service Date</translation>
    </message>
    <message>
        <source>Please select company service date of ship</source>
        <translation>Please select company service date of ship</translation>
    </message>
    <message>
        <source>Identity Number</source>
        <translation>Identity Number</translation>
    </message>
    <message>
        <source>Please input identity number of ship,100</source>
        <translation>Please input identity number of ship,100</translation>
    </message>
    <message>
        <source>Check in Number</source>
        <translation>Check in Number</translation>
    </message>
    <message>
        <source>Please input check in number of ship,100</source>
        <translation>Please input check in number of ship,100</translation>
    </message>
    <message>
        <source>Build Date</source>
        <translation>Build Date</translation>
    </message>
    <message>
        <source>Please select build date of ship</source>
        <translation>Please select build date of ship</translation>
    </message>
    <message>
        <source>Finish Date</source>
        <translation>Finish Date</translation>
    </message>
    <message>
        <source>Please select finish date of ship</source>
        <translation>Please select finish date of ship</translation>
    </message>
    <message>
        <source>Manufacture</source>
        <translation>Manufacture</translation>
    </message>
    <message>
        <source>Please select manufacture of ship</source>
        <translation>Please select manufacture of ship</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Vendor</translation>
    </message>
    <message>
        <source>Please select vendor of ship</source>
        <translation>Please select vendor of ship</translation>
    </message>
    <message>
        <source>Imo. Number</source>
        <translation>Imo. Number</translation>
    </message>
    <message>
        <source>Please input IMO number of ship,100</source>
        <translation>Please input IMO number of ship,100</translation>
    </message>
    <message>
        <source>Definite Anchorage</source>
        <translation>Definite Anchorage</translation>
    </message>
    <message>
        <source>Please select port of ship</source>
        <translation>Please select port of ship</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Please input proxy of ship,100</source>
        <translation>Please input proxy of ship,100</translation>
    </message>
    <message>
        <source>Engineer Supervisor</source>
        <translation>Engineer Supervisor</translation>
    </message>
    <message>
        <source>Please input engineer supervisor of ship,100</source>
        <translation>Please input engineer supervisor of ship,100</translation>
    </message>
    <message>
        <source>Sea Supervisor</source>
        <translation>Sea Supervisor</translation>
    </message>
    <message>
        <source>Please input sea supervisor of ship,100</source>
        <translation>Please input sea supervisor of ship,100</translation>
    </message>
    <message>
        <source>Stock Supervisor</source>
        <translation>Stock Supervisor</translation>
    </message>
    <message>
        <source>Please input stock supervisor of ship,100</source>
        <translation>Please input stock supervisor of ship,100</translation>
    </message>
    <message>
        <source>Part Supervisor</source>
        <translation>Part Supervisor</translation>
    </message>
    <message>
        <source>Please input part supervisor of ship,100</source>
        <translation>Please input part supervisor of ship,100</translation>
    </message>
    <message>
        <source>Paint Supervisor</source>
        <translation>Paint Supervisor</translation>
    </message>
    <message>
        <source>Please input paint supervisor of ship,100</source>
        <translation>Please input paint supervisor of ship,100</translation>
    </message>
    <message>
        <source>Electric Supervisor</source>
        <translation>Electric Supervisor</translation>
    </message>
    <message>
        <source>Please input electric supervisor of ship,100</source>
        <translation>Please input electric supervisor of ship,100</translation>
    </message>
    <message>
        <source>Call Number</source>
        <translation>Call Number</translation>
    </message>
    <message>
        <source>Please input call number of ship,100</source>
        <translation>Please input call number of ship,100</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Please input telephone of ship,100</source>
        <translation>Please input telephone of ship,100</translation>
    </message>
    <message>
        <source>EMAIL</source>
        <translation>EMAIL</translation>
    </message>
    <message>
        <source>Please input email of ship,100</source>
        <translation>Please input email of ship,100</translation>
    </message>
    <message>
        <source>MMSI</source>
        <translation>MMSI</translation>
    </message>
    <message>
        <source>Please input MMSI of ship,100</source>
        <translation>Please input MMSI of ship,100</translation>
    </message>
    <message>
        <source>Reply Code</source>
        <translation>Reply Code</translation>
    </message>
    <message>
        <source>Please input reply code of ship,100</source>
        <translation>Please input reply code of ship,100</translation>
    </message>
    <message>
        <source>NBDP</source>
        <translation>NBDP</translation>
    </message>
    <message>
        <source>Please input NBDP of ship,100</source>
        <translation>Please input NBDP of ship,100</translation>
    </message>
    <message>
        <source>SATCOMTLX</source>
        <translation>SATCOMTLX</translation>
    </message>
    <message>
        <source>Please input SATCOMTLX of ship,100</source>
        <translation>Please input SATCOMTLX of ship,100</translation>
    </message>
    <message>
        <source>SATCOMTEL</source>
        <translation>SATCOMTEL</translation>
    </message>
    <message>
        <source>Please input SATCOMTEL of ship,100</source>
        <translation>Please input SATCOMTEL of ship,100</translation>
    </message>
    <message>
        <source>SATCOMFAX</source>
        <translation>SATCOMFAX</translation>
    </message>
    <message>
        <source>Please input SATCOMFAX of ship,100</source>
        <translation>Please input SATCOMFAX of ship,100</translation>
    </message>
    <message>
        <source>SATCOMDATA</source>
        <translation>SATCOMDATA</translation>
    </message>
    <message>
        <source>Please input SATCOMDATA of ship,100</source>
        <translation>Please input SATCOMDATA of ship,100</translation>
    </message>
    <message>
        <source>Electric.Type</source>
        <translation>Electric.Type</translation>
    </message>
    <message>
        <source>Please input electric type of ship,100</source>
        <translation>Please input electric type of ship,100</translation>
    </message>
    <message>
        <source>Electric Capacity</source>
        <translation>Electric Capacity</translation>
    </message>
    <message>
        <source>Please input electric capacity of ship</source>
        <translation>Please input electric capacity of ship</translation>
    </message>
    <message>
        <source>Main Power</source>
        <translation>Main Power</translation>
    </message>
    <message>
        <source>Please input main power of ship</source>
        <translation>Please input main power of ship</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Crane</translation>
    </message>
    <message>
        <source>Please input crane of ship</source>
        <translation>Please input crane of ship</translation>
    </message>
    <message>
        <source>Tanks</source>
        <translation>Tanks</translation>
    </message>
    <message>
        <source>Please input tanks of ship</source>
        <translation>Please input tanks of ship</translation>
    </message>
    <message>
        <source>Reftanks</source>
        <translation>Reftanks</translation>
    </message>
    <message>
        <source>Please input reftanks of ship</source>
        <translation>Please input reftanks of ship</translation>
    </message>
    <message>
        <source>Designer Speed</source>
        <translation>Designer Speed</translation>
    </message>
    <message>
        <source>Please input dsgspeed of ship</source>
        <translation>Please input dsgspeed of ship</translation>
    </message>
    <message>
        <source>Service Speed</source>
        <translation>Service Speed</translation>
    </message>
    <message>
        <source>Please input svrspeed of ship</source>
        <translation>Please input svrspeed of ship</translation>
    </message>
    <message>
        <source>Real Speed</source>
        <translation>Real Speed</translation>
    </message>
    <message>
        <source>Please input real speed of ship</source>
        <translation>Please input real speed of ship</translation>
    </message>
    <message>
        <source>Length Overall</source>
        <translation>Length Overall</translation>
    </message>
    <message>
        <source>Please input total length of ship</source>
        <translation>Please input total length of ship</translation>
    </message>
    <message>
        <source>Length Between Perpendiculars</source>
        <translation>Length Between Perpendiculars</translation>
    </message>
    <message>
        <source>Please input Lengthbp of ship</source>
        <translation>Please input Lengthbp of ship</translation>
    </message>
    <message>
        <source>Breadth Mould</source>
        <translation>Breadth Mould</translation>
    </message>
    <message>
        <source>Please input Breadthm of ship</source>
        <translation>Please input Breadthm of ship</translation>
    </message>
    <message>
        <source>Depth Mould</source>
        <translation>Depth Mould</translation>
    </message>
    <message>
        <source>Please input Depthm of ship</source>
        <translation>Please input Depthm of ship</translation>
    </message>
    <message>
        <source>Max Height</source>
        <translation>Max Height</translation>
    </message>
    <message>
        <source>Please input max height of ship</source>
        <translation>Please input max height of ship</translation>
    </message>
    <message>
        <source>Max Breadth</source>
        <translation>Max Breadth</translation>
    </message>
    <message>
        <source>Please input max breadth of ship</source>
        <translation>Please input max breadth of ship</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>Please input pitch of ship</source>
        <translation>Please input pitch of ship</translation>
    </message>
    <message>
        <source>Sgrosston</source>
        <translation>Sgrosston</translation>
    </message>
    <message>
        <source>Please input sgrosston of ship</source>
        <translation>Please input sgrosston of ship</translation>
    </message>
    <message>
        <source>Snetton</source>
        <translation>Snetton</translation>
    </message>
    <message>
        <source>Please input snetton of ship</source>
        <translation>Please input snetton of ship</translation>
    </message>
    <message>
        <source>Gross Ton</source>
        <translation>Gross Ton</translation>
    </message>
    <message>
        <source>Please input grosston of ship</source>
        <translation>Please input grosston of ship</translation>
    </message>
    <message>
        <source>PGrosston</source>
        <translation>PGrosston</translation>
    </message>
    <message>
        <source>Please input Pgrosston of ship</source>
        <translation>Please input Pgrosston of ship</translation>
    </message>
    <message>
        <source>Pnetton</source>
        <translation>Pnetton</translation>
    </message>
    <message>
        <source>Please input Pnetton of ship</source>
        <translation>Please input Pnetton of ship</translation>
    </message>
    <message>
        <source>netton</source>
        <translation>netton</translation>
    </message>
    <message>
        <source>Please input netton of ship</source>
        <translation>Please input netton of ship</translation>
    </message>
    <message>
        <source>Load Ton</source>
        <translation>Load Ton</translation>
    </message>
    <message>
        <source>Please input load ton of ship</source>
        <translation>Please input load ton of ship</translation>
    </message>
    <message>
        <source>UnLoad Ton</source>
        <translation>UnLoad Ton</translation>
    </message>
    <message>
        <source>Please input unload ton of ship</source>
        <translation>Please input unload ton of ship</translation>
    </message>
    <message>
        <source>Light Load Draft</source>
        <translation>Light Load Draft</translation>
    </message>
    <message>
        <source>Please input light load draft of ship</source>
        <translation>Please input light load draft of ship</translation>
    </message>
    <message>
        <source>Laden Draught</source>
        <translation>Laden Draught</translation>
    </message>
    <message>
        <source>Please input Laden Draught of ship</source>
        <translation>Please input Laden Draught of ship</translation>
    </message>
    <message>
        <source>Light Displacement</source>
        <translation>Light Displacement</translation>
    </message>
    <message>
        <source>Please input light displacement of ship</source>
        <translation>Please input light displacement of ship</translation>
    </message>
    <message>
        <source>Load Displacement</source>
        <translation>Load Displacement</translation>
    </message>
    <message>
        <source>Please input load displacement of ship</source>
        <translation>Please input load displacement of ship</translation>
    </message>
    <message>
        <source>Add Ship</source>
        <translation>Add Ship</translation>
    </message>
    <message>
        <source>Edit Ship</source>
        <translation>Edit Ship</translation>
    </message>
    <message>
        <source>A ship has been added successfully.</source>
        <translation>A ship has been added successfully.</translation>
    </message>
    <message>
        <source>A ship has been edited successfully.</source>
        <translation>A ship has been edited successfully.</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Basic Information</translation>
    </message>
    <message>
        <source>Management Person</source>
        <translation>Management Person</translation>
    </message>
    <message>
        <source>Contact Method</source>
        <translation>Contact Method</translation>
    </message>
    <message>
        <source>Ship Tonnage</source>
        <translation>Ship Tonnage</translation>
    </message>
    <message>
        <source>Ship Character</source>
        <translation>Ship Character</translation>
    </message>
    <message>
        <source>Please select a ship Ship Type</source>
        <translation>Please select a ship Ship Type</translation>
    </message>
    <message>
        <source>Please input ship name</source>
        <translation>Please input ship name</translation>
    </message>
    <message>
        <source>Ship name can&apos;t be null,length limited in 100 chacters.</source>
        <translation>Ship name can&apos;t be null,length limited in 100 chacters.</translation>
    </message>
    <message>
        <source>Failed to get the ship information detail .</source>
        <translation>Failed to get the ship information detail .</translation>
    </message>
</context>
<context>
    <name>YVPsnShipDeptAdd</name>
    <message>
        <source>Department name.</source>
        <translation>Department name.</translation>
    </message>
    <message>
        <source>Department english name</source>
        <translation>Department english name</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input Department name</source>
        <translation>Please input Department name</translation>
    </message>
    <message>
        <source>Please input english name</source>
        <translation>Please input english name</translation>
    </message>
    <message>
        <source>Please input Telephone number</source>
        <translation>Please input Telephone number</translation>
    </message>
    <message>
        <source>Please input Remark</source>
        <translation>Please input Remark</translation>
    </message>
    <message>
        <source>Ship Dept. Add</source>
        <translation>Ship Dept. Add</translation>
    </message>
    <message>
        <source>Ship. Dept. Edit</source>
        <translation>Ship. Dept. Edit</translation>
    </message>
    <message>
        <source>Add a ship department successfully</source>
        <translation>Add a ship department successfully</translation>
    </message>
    <message>
        <source>Edit a ship department successfully</source>
        <translation>Edit a ship department successfully</translation>
    </message>
    <message>
        <source>Please input a dept name.</source>
        <translation>Please input a dept name.</translation>
    </message>
</context>
<context>
    <name>YVPsnShipDeptDetail</name>
    <message>
        <source>Failed to get the ship department detail .</source>
        <translation>Failed to get the ship department detail .</translation>
    </message>
    <message>
        <source>Department name.</source>
        <translation>Department name.</translation>
    </message>
    <message>
        <source>Department english name</source>
        <translation>Department english name</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
</context>
</TS>
