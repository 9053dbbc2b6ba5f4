<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>YVEquApp</name>
    <message>
        <source>Ship Equipment Info</source>
        <translation>Ship Equipment Info</translation>
    </message>
    <message>
        <source>Equipment Part Info</source>
        <translation>Equipment Part Info</translation>
    </message>
    <message>
        <source>Equipment Job Info</source>
        <translation>Equipment Job Info</translation>
    </message>
    <message>
        <source>Equipment Counter Info</source>
        <translation>Equipment Counter Info</translation>
    </message>
    <message>
        <source>Equipment Blueprint Info</source>
        <translation>Equipment Blueprint Info</translation>
    </message>
    <message>
        <source>Equ.</source>
        <translation>Equ.</translation>
    </message>
    <message>
        <source>Equipment Management</source>
        <translation>Equipment Management</translation>
    </message>
</context>
<context>
    <name>YVEquBlueprintAdd</name>
    <message>
        <source>Add Blueprint</source>
        <translation>Add Blueprint</translation>
    </message>
    <message>
        <source>Edit Blueprint</source>
        <translation>Edit Blueprint</translation>
    </message>
    <message>
        <source>Blueprint has been edited successfully.</source>
        <translation>Blueprint has been edited successfully.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Please input name of the blueprint.</source>
        <translation>Please input name of the blueprint.</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>English Name</translation>
    </message>
    <message>
        <source>Please input english name of the blueprint.</source>
        <translation>Please input english name of the blueprint.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Please input code of the blueprint.</source>
        <translation>Please input code of the blueprint.</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input remark of the blueprint.</source>
        <translation>Please input remark of the blueprint.</translation>
    </message>
    <message>
        <source>Please input  Equ. Code</source>
        <translation>Please input  Equ. Code</translation>
    </message>
    <message>
        <source>A Equ. Code can&apos;t be null,length limited in 16 characters.</source>
        <translation>A Equ. Code can&apos;t be null,length limited in 16 characters.</translation>
    </message>
    <message>
        <source>Please input  Equ. name</source>
        <translation>Please input  Equ. name</translation>
    </message>
    <message>
        <source>A Equ. Name can&apos;t be null,length limited in 100 characters.</source>
        <translation>A Equ. Name can&apos;t be null,length limited in 100 characters.</translation>
    </message>
    <message>
        <source>local print</source>
        <translation>local print</translation>
    </message>
    <message>
        <source>Scan the local blueprints.</source>
        <translation>Scan the local blueprints.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Please select Blueprint</source>
        <translation>Please select Blueprint</translation>
    </message>
    <message>
        <source>Please select a Blueprint</source>
        <translation>Please select a Blueprint</translation>
    </message>
    <message>
        <source>The picture could not be sent.</source>
        <translation>The picture could not be sent.</translation>
    </message>
    <message>
        <source>The server did not say where it stored the picture.</source>
        <translation>The server did not say where it stored the picture.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>New blueprint has been added successfully.</source>
        <translation>New blueprint has been added successfully.</translation>
    </message>
    <message>
        <source>Select blueprint has been added successfully.</source>
        <translation>Select blueprint has been added successfully.</translation>
    </message>
</context>
<context>
    <name>YVEquBlueprintList</name>
    <message>
        <source>Blueprint Cd</source>
        <translation>Blueprint Cd</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>English Name</translation>
    </message>
    <message>
        <source>Please select a blueprint to edit</source>
        <translation>Please select a blueprint to edit</translation>
    </message>
    <message>
        <source>Please select a blueprint to delete</source>
        <translation>Please select a blueprint to delete</translation>
    </message>
    <message>
        <source>Are you sure to delete an blueprint?</source>
        <translation>Are you sure to delete an blueprint?</translation>
    </message>
    <message>
        <source>Blueprint has been deleted successfully.</source>
        <translation>Blueprint has been deleted successfully.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Please select a blueprint to preview</source>
        <translation>Please select a blueprint to preview</translation>
    </message>
</context>
<context>
    <name>YVEquBlueprintPreview</name>
    <message>
        <source>Blueprint Preview</source>
        <translation>Blueprint Preview</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
</context>
<context>
    <name>YVEquBlueprintSelectList</name>
    <message>
        <source>Select Blueprint</source>
        <translation>Select Blueprint</translation>
    </message>
    <message>
        <source>Blueprint Number</source>
        <translation>Blueprint Number</translation>
    </message>
    <message>
        <source>Blueprint Name</source>
        <translation>Blueprint Name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Blueprint Path</source>
        <translation>Blueprint Path</translation>
    </message>
</context>
<context>
    <name>YVEquCmnWin</name>
    <message>
        <source>Select Equipment</source>
        <translation>Select Equipment</translation>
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
        <source>Include Child Equ.</source>
        <translation>Include Child Equ.</translation>
    </message>
    <message>
        <source>Please select a equipmet.</source>
        <translation>Please select a equipmet.</translation>
    </message>
</context>
<context>
    <name>YVEquCounterAdd</name>
    <message>
        <source>Add Counter</source>
        <translation>Add Counter</translation>
    </message>
    <message>
        <source>Edit Counter</source>
        <translation>Edit Counter</translation>
    </message>
    <message>
        <source>A counter has been added successfully.</source>
        <translation>A counter has been added successfully.</translation>
    </message>
    <message>
        <source>Counter Name</source>
        <translation>Counter Name</translation>
    </message>
    <message>
        <source>Please select counter name.</source>
        <translation>Please select counter name.</translation>
    </message>
    <message>
        <source>Please select a counter</source>
        <translation>Please select a counter</translation>
    </message>
    <message>
        <source>Each equipment can bind only one counter group, 
all equipments which are operated in the same time are usually binded the same counter group.</source>
        <translation>Each equipment can bind only one counter group, 
all equipments which are operated in the same time are usually binded the same counter group.</translation>
    </message>
    <message>
        <source>Counter group number</source>
        <translation>Counter group number</translation>
    </message>
    <message>
        <source>counter group Name</source>
        <translation>counter group Name</translation>
    </message>
    <message>
        <source>Counter groups are made for each ship in System Settings: Counters.</source>
        <translation>Counter groups are made for each ship in System Settings: Counters.</translation>
    </message>
</context>
<context>
    <name>YVEquCounterList</name>
    <message>
        <source>Counter No</source>
        <translation>Counter No</translation>
    </message>
    <message>
        <source>Counter Name</source>
        <translation>Counter Name</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Please select a counter to delete.</source>
        <translation>Please select a counter to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a counter?</source>
        <translation>Are you sure to delete a counter?</translation>
    </message>
    <message>
        <source>A counter has been deleted successfully.</source>
        <translation>A counter has been deleted successfully.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Please select a equipment</source>
        <translation>Please select a equipment</translation>
    </message>
    <message>
        <source>The equipment has been bind a counter , can&apos;t bind another.</source>
        <translation>The equipment has been bind a counter , can&apos;t bind another.</translation>
    </message>
    <message>
        <source>The equipment has been bind a counter , can&apos;t bind another. One equipment can bind only one counter.</source>
        <translation>The equipment has been bind a counter , can&apos;t bind another. One equipment can bind only one counter.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Please select a counter.</source>
        <translation>Please select a counter.</translation>
    </message>
</context>
<context>
    <name>YVEquCounterTimeSumAdd</name>
    <message>
        <source>Add Time Sum</source>
        <translation>Add Time Sum</translation>
    </message>
    <message>
        <source>A time sum has been added successfully.</source>
        <translation>A time sum has been added successfully.</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>Please input the start date.</source>
        <translation>Please input the start date.</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>End Time</translation>
    </message>
    <message>
        <source>Please input the end date.</source>
        <translation>Please input the end date.</translation>
    </message>
    <message>
        <source>Interregional Sum</source>
        <translation>Interregional Sum</translation>
    </message>
    <message>
        <source>Please input Interregional Sum.</source>
        <translation>Please input Interregional Sum.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Begin date must be earlier than end date.</source>
        <translation>Begin date must be earlier than end date.</translation>
    </message>
    <message>
        <source>Begin date must earlier than end date.</source>
        <translation>Begin date must earlier than end date.</translation>
    </message>
    <message>
        <source>Begin time must be earlier than end time.</source>
        <translation>Begin time must be earlier than end time.</translation>
    </message>
    <message>
        <source>Please input the accumulated value, accumulated can&apos;t be zero.</source>
        <translation>Please input the accumulated value, accumulated can&apos;t be zero.</translation>
    </message>
    <message>
        <source>Accumulated value can&apos;t be null or zero.</source>
        <translation>Accumulated value can&apos;t be null or zero.</translation>
    </message>
    <message>
        <source>Failed to get counter sum value.</source>
        <translation>Failed to get counter sum value.</translation>
    </message>
    <message>
        <source>Now start date is earlier than end date last time,Are you sure to save like this?</source>
        <translation>Now start date is earlier than end date last time,Are you sure to save like this?</translation>
    </message>
    <message>
        <source>Are you sure to save the time sum? it can&apos;t be edited after you save.</source>
        <translation>Are you sure to save the time sum? it can&apos;t be edited after you save.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>YVEquCounterTimeSumList</name>
    <message>
        <source>Time Sum</source>
        <translation>Time Sum</translation>
    </message>
    <message>
        <source>Add sum time once,the counter group is set for each equipment to bind the group will add same value of time.</source>
        <translation>Add sum time once,the counter group is set for each equipment to bind the group will add same value of time.</translation>
    </message>
</context>
<context>
    <name>YVEquCwbtTree</name>
    <message>
        <source>Standard CWBT</source>
        <translation>Standard CWBT</translation>
    </message>
</context>
<context>
    <name>YVEquInfoAdd</name>
    <message>
        <source>Copy Equ.</source>
        <translation>Copy Equ.</translation>
    </message>
    <message>
        <source>Add Equ.</source>
        <translation>Add Equ.</translation>
    </message>
    <message>
        <source>Edit Equ.</source>
        <translation>Edit Equ.</translation>
    </message>
    <message>
        <source>an equipment has been added successfully.</source>
        <translation>an equipment has been added successfully.</translation>
    </message>
    <message>
        <source>an equipment has been edit successfully.</source>
        <translation>an equipment has been edit successfully.</translation>
    </message>
    <message>
        <source>CWBT Code</source>
        <translation>CWBT Code</translation>
    </message>
    <message>
        <source>Supervisor Department</source>
        <translation>Supervisor Department</translation>
    </message>
    <message>
        <source>Please select Supervisor department.</source>
        <translation>Please select Supervisor department.</translation>
    </message>
    <message>
        <source>Equ. Level</source>
        <translation>Equ. Level</translation>
    </message>
    <message>
        <source>Please select level of the equipment.</source>
        <translation>Please select level of the equipment.</translation>
    </message>
    <message>
        <source>Equ. Status</source>
        <translation>Equ. Status</translation>
    </message>
    <message>
        <source>Please select status of the equipment.</source>
        <translation>Please select status of the equipment.</translation>
    </message>
    <message>
        <source>Equ. Chinese Name</source>
        <translation>Equ. Chinese Name</translation>
    </message>
    <message>
        <source>Please input Chinese name of the equipment.</source>
        <translation>Please input Chinese name of the equipment.</translation>
    </message>
    <message>
        <source>Equ. English Name</source>
        <translation>Equ. English Name</translation>
    </message>
    <message>
        <source>Please input English name of the equipment.</source>
        <translation>Please input English name of the equipment.</translation>
    </message>
    <message>
        <source>Equ. Model</source>
        <translation>Equ. Model</translation>
    </message>
    <message>
        <source>Please input model of the equipment.</source>
        <translation>Please input model of the equipment.</translation>
    </message>
    <message>
        <source>Manufacturing Date</source>
        <translation>Manufacturing Date</translation>
    </message>
    <message>
        <source>Please select manufacturing date of the equipment.</source>
        <translation>Please select manufacturing date of the equipment.</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>Please select manufacturer of the equipment.</source>
        <translation>Please select manufacturer of the equipment.</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Provider</translation>
    </message>
    <message>
        <source>Please select provider of the equipment.</source>
        <translation>Please select provider of the equipment.</translation>
    </message>
    <message>
        <source>Equ. Out Number</source>
        <translation>Equ. Out Number</translation>
    </message>
    <message>
        <source>Please input out number of the equipment.</source>
        <translation>Please input out number of the equipment.</translation>
    </message>
    <message>
        <source>Equ. Check Number</source>
        <translation>Equ. Check Number</translation>
    </message>
    <message>
        <source>Please input check number of the ship.</source>
        <translation>Please input check number of the ship.</translation>
    </message>
    <message>
        <source>Equ. Posy</source>
        <translation>Equ. Posy</translation>
    </message>
    <message>
        <source>Please input posy of the equipment.</source>
        <translation>Please input posy of the equipment.</translation>
    </message>
    <message>
        <source>Equ. Sequence</source>
        <translation>Equ. Sequence</translation>
    </message>
    <message>
        <source>Please input sequence of the equipment.</source>
        <translation>Please input sequence of the equipment.</translation>
    </message>
    <message>
        <source>Equ. Risk Level</source>
        <translation>Equ. Risk Level</translation>
    </message>
    <message>
        <source>Please input risk level of the equipment.</source>
        <translation>Please input risk level of the equipment.</translation>
    </message>
    <message>
        <source>Equ. Use Place</source>
        <translation>Equ. Use Place</translation>
    </message>
    <message>
        <source>Please input use place of the equipment.</source>
        <translation>Please input use place of the equipment.</translation>
    </message>
    <message>
        <source>Param Description</source>
        <translation>Param Description</translation>
    </message>
    <message>
        <source>Please input param description of the equipment.</source>
        <translation>Please input param description of the equipment.</translation>
    </message>
    <message>
        <source>Equ. Remark</source>
        <translation>Equ. Remark</translation>
    </message>
    <message>
        <source>Please input remark of the equipment.</source>
        <translation>Please input remark of the equipment.</translation>
    </message>
    <message>
        <source>Please input the equipment name.</source>
        <translation>Please input the equipment name.</translation>
    </message>
    <message>
        <source>An equipment name can&apos;t be null,length limited in 100 characters.</source>
        <translation>An equipment name can&apos;t be null,length limited in 100 characters.</translation>
    </message>
    <message>
        <source>Please input the equipment english name.</source>
        <translation>Please input the equipment english name.</translation>
    </message>
    <message>
        <source>An equipment english name can&apos;t be null,length limited in 100 characters.</source>
        <translation>An equipment english name can&apos;t be null,length limited in 100 characters.</translation>
    </message>
    <message>
        <source>Please select an equipment level</source>
        <translation>Please select an equipment level</translation>
    </message>
    <message>
        <source>Please select an equipment status</source>
        <translation>Please select an equipment status</translation>
    </message>
    <message>
        <source>Please select a supervisor department</source>
        <translation>Please select a supervisor department</translation>
    </message>
</context>
<context>
    <name>YVEquInfoDetail</name>
    <message>
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Failed to get the equ info. detail .</source>
        <translation>Failed to get the equ info. detail .</translation>
    </message>
    <message>
        <source>CWBT Code</source>
        <translation>CWBT Code</translation>
    </message>
    <message>
        <source>Equ. Level</source>
        <translation>Equ. Level</translation>
    </message>
    <message>
        <source>Equ. Status</source>
        <translation>Equ. Status</translation>
    </message>
    <message>
        <source>Equ. Model</source>
        <translation>Equ. Model</translation>
    </message>
    <message>
        <source>Equ. Chinese Name</source>
        <translation>Equ. Chinese Name</translation>
    </message>
    <message>
        <source>Equ. English Name</source>
        <translation>Equ. English Name</translation>
    </message>
    <message>
        <source>Manufacturing Date</source>
        <translation>Manufacturing Date</translation>
    </message>
    <message>
        <source>Equ. Out No.</source>
        <translation>Equ. Out No.</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Provider</translation>
    </message>
    <message>
        <source>Ship Check No.</source>
        <translation>Ship Check No.</translation>
    </message>
    <message>
        <source>Equ. Posy</source>
        <translation>Equ. Posy</translation>
    </message>
    <message>
        <source>Equ. Dept Name.</source>
        <translation>Equ. Dept Name.</translation>
    </message>
    <message>
        <source>Equ. Sequence</source>
        <translation>Equ. Sequence</translation>
    </message>
    <message>
        <source>Current Count</source>
        <translation>Current Count</translation>
    </message>
    <message>
        <source>Accumulative</source>
        <translation>Accumulative</translation>
    </message>
    <message>
        <source>Equ. Risk Level</source>
        <translation>Equ. Risk Level</translation>
    </message>
    <message>
        <source>Equ. Use Place</source>
        <translation>Equ. Use Place</translation>
    </message>
    <message>
        <source>Param Description</source>
        <translation>Param Description</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
</context>
<context>
    <name>YVEquInfoList</name>
    <message>
        <source>You can see equipment information after selecting a ship.</source>
        <translation>You can see equipment information after selecting a ship.</translation>
    </message>
    <message>
        <source>You can&apos;t add equ. information before you choose a specific CWBT.</source>
        <translation>You can&apos;t add equ. information before you choose a specific CWBT.</translation>
    </message>
    <message>
        <source>You can&apos;t copy and add equ. information before you choose a specific CWBT.</source>
        <translation>You can&apos;t copy and add equ. information before you choose a specific CWBT.</translation>
    </message>
    <message>
        <source>Please select an equipment to copy.</source>
        <translation>Please select an equipment to copy.</translation>
    </message>
    <message>
        <source>Equ.Code</source>
        <translation>Equ.Code</translation>
    </message>
    <message>
        <source>Equ.Name</source>
        <translation>Equ.Name</translation>
    </message>
    <message>
        <source>Equ.Status</source>
        <translation>Equ.Status</translation>
    </message>
    <message>
        <source>Class Name</source>
        <translation>Class Name</translation>
    </message>
    <message>
        <source>Equ.Model</source>
        <translation>Equ.Model</translation>
    </message>
    <message>
        <source>Equ.Date</source>
        <translation>Equ.Date</translation>
    </message>
    <message>
        <source>Please select an equipment to edit.</source>
        <translation>Please select an equipment to edit.</translation>
    </message>
    <message>
        <source>Please select an equipment to delete.</source>
        <translation>Please select an equipment to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete an equipment?</source>
        <translation>Are you sure to delete an equipment?</translation>
    </message>
    <message>
        <source>An equipment has been deleted successfully.</source>
        <translation>An equipment has been deleted successfully.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
</context>
<context>
    <name>YVEquJobAdd</name>
    <message>
        <source>Ship Name</source>
        <translation>Ship Name</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Backward</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Tolerance Unit</source>
        <translation>Tolerance Unit</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Copy Job</source>
        <translation>Copy Job</translation>
    </message>
    <message>
        <source>Add Job</source>
        <translation>Add Job</translation>
    </message>
    <message>
        <source>Edit Job</source>
        <translation>Edit Job</translation>
    </message>
    <message>
        <source>A job has been added successfully.</source>
        <translation>A job has been added successfully.</translation>
    </message>
    <message>
        <source>A job has been edited successfully.</source>
        <translation>A job has been edited successfully.</translation>
    </message>
    <message>
        <source>PMS Code</source>
        <translation>PMS Code</translation>
    </message>
    <message>
        <source>Work Name</source>
        <translation>Work Name</translation>
    </message>
    <message>
        <source>Please input a work name.</source>
        <translation>Please input a work name.</translation>
    </message>
    <message>
        <source>Work English Name</source>
        <translation>Work English Name</translation>
    </message>
    <message>
        <source>Please input a work english name.</source>
        <translation>Please input a work english name.</translation>
    </message>
    <message>
        <source>Job Code</source>
        <translation>Job Code</translation>
    </message>
    <message>
        <source>Please input job code.</source>
        <translation>Please input job code.</translation>
    </message>
    <message>
        <source>Work Type</source>
        <translation>Work Type</translation>
    </message>
    <message>
        <source>Please Select a work type.</source>
        <translation>Please Select a work type.</translation>
    </message>
    <message>
        <source>Work Status</source>
        <translation>Work Status</translation>
    </message>
    <message>
        <source>Please select a work status.</source>
        <translation>Please select a work status.</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>Select a department.</source>
        <translation>Select a department.</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Select a charge.</source>
        <translation>Select a charge.</translation>
    </message>
    <message>
        <source>Select a start date.</source>
        <translation>Select a start date.</translation>
    </message>
    <message>
        <source>Work Context</source>
        <translation>Work Context</translation>
    </message>
    <message>
        <source>The work context.</source>
        <translation>The work context.</translation>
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
        <source>Work Level</source>
        <translation>Work Level</translation>
    </message>
    <message>
        <source>Select a work level.</source>
        <translation>Select a work level.</translation>
    </message>
    <message>
        <source>Work Cycle</source>
        <translation>Work Cycle</translation>
    </message>
    <message>
        <source>Select a work cycle.</source>
        <translation>Select a work cycle.</translation>
    </message>
    <message>
        <source>Cycle Unit</source>
        <translation>Cycle Unit</translation>
    </message>
    <message>
        <source>Select a cycle unit.</source>
        <translation>Select a cycle unit.</translation>
    </message>
    <message>
        <source>Please input the work name</source>
        <translation>Please input the work name</translation>
    </message>
    <message>
        <source>Please set the work way</source>
        <translation>Please set the work way</translation>
    </message>
    <message>
        <source>Please set the job status</source>
        <translation>Please set the job status</translation>
    </message>
    <message>
        <source>Please set the department</source>
        <translation>Please set the department</translation>
    </message>
    <message>
        <source>Please set the charge</source>
        <translation>Please set the charge</translation>
    </message>
    <message>
        <source>Please input the work context</source>
        <translation>Please input the work context</translation>
    </message>
    <message>
        <source>Please set the work Level</source>
        <translation>Please set the work Level</translation>
    </message>
</context>
<context>
    <name>YVEquJobList</name>
    <message>
        <source>Please select a piece of job information to copy.</source>
        <translation>Please select a piece of job information to copy.</translation>
    </message>
    <message>
        <source>Job Name</source>
        <translation>Job Name</translation>
    </message>
    <message>
        <source>Job Class</source>
        <translation>Job Class</translation>
    </message>
    <message>
        <source>Job Type</source>
        <translation>Job Type</translation>
    </message>
    <message>
        <source>Job Pms.</source>
        <translation>Job Pms.</translation>
    </message>
    <message>
        <source>Job  Department </source>
        <translation>Job  Department </translation>
    </message>
    <message>
        <source>ship Duties</source>
        <translation>ship Duties</translation>
    </message>
    <message>
        <source>Job Status</source>
        <translation>Job Status</translation>
    </message>
    <message>
        <source>Please select a piece of job information to edit.</source>
        <translation>Please select a piece of job information to edit.</translation>
    </message>
    <message>
        <source>Please select a piece of job information to delete.</source>
        <translation>Please select a piece of job information to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a piece of job information?</source>
        <translation>Are you sure to delete a piece of job information?</translation>
    </message>
    <message>
        <source>A piece of job information has been deleted successfully.</source>
        <translation>A piece of job information has been deleted successfully.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
</context>
<context>
    <name>YVEquJobSelectWin</name>
    <message>
        <source>Select Job</source>
        <translation>Select Job</translation>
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
        <source>Please select a job.</source>
        <translation>Please select a job.</translation>
    </message>
</context>
<context>
    <name>YVEquMainWin</name>
    <message>
        <source>Include Child Equ.</source>
        <translation>Include Child Equ.</translation>
    </message>
    <message>
        <source>Equ. Cwbt Tree</source>
        <translation>Equ. Cwbt Tree</translation>
    </message>
    <message>
        <source>Equ. Info List</source>
        <translation>Equ. Info List</translation>
    </message>
    <message>
        <source>Equ. Info Detail</source>
        <translation>Equ. Info Detail</translation>
    </message>
    <message>
        <source>Equ. Part</source>
        <translation>Equ. Part</translation>
    </message>
    <message>
        <source>Equ. Job List</source>
        <translation>Equ. Job List</translation>
    </message>
    <message>
        <source>Equ. Counter</source>
        <translation>Equ. Counter</translation>
    </message>
    <message>
        <source>Equ. BluePrint</source>
        <translation>Equ. BluePrint</translation>
    </message>
</context>
<context>
    <name>YVEquPartAdd</name>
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
        <source>A part has been edited successfully.</source>
        <translation>A part has been edited successfully.</translation>
    </message>
    <message>
        <source>Part Name</source>
        <translation>Part Name</translation>
    </message>
    <message>
        <source>Please select a part</source>
        <translation>Please select a part</translation>
    </message>
    <message>
        <source>Usage Quantity</source>
        <translation>Usage Quantity</translation>
    </message>
    <message>
        <source>Please input a usage quantity(15,5).</source>
        <translation>Please input a usage quantity(15,5).</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Please select a unit</source>
        <translation>Please select a unit</translation>
    </message>
    <message>
        <source>The use quantity of part can not &lt;=0.</source>
        <translation>The use quantity of part can not &lt;=0.</translation>
    </message>
    <message>
        <source>Please select part name.</source>
        <translation>Please select part name.</translation>
    </message>
    <message>
        <source>A part name can&apos;t be null,length limited in 100 characters.</source>
        <translation>A part name can&apos;t be null,length limited in 100 characters.</translation>
    </message>
    <message>
        <source>Please input use quantity of part.</source>
        <translation>Please input use quantity of part.</translation>
    </message>
    <message>
        <source>The use quantity of part can&apos;t be null</source>
        <translation>The use quantity of part can&apos;t be null</translation>
    </message>
    <message>
        <source>Please select unit of part use .</source>
        <translation>Please select unit of part use .</translation>
    </message>
    <message>
        <source>The unit of part use can&apos;t be null</source>
        <translation>The unit of part use can&apos;t be null</translation>
    </message>
</context>
<context>
    <name>YVEquPartList</name>
    <message>
        <source>Part No</source>
        <translation>Part No</translation>
    </message>
    <message>
        <source>Part Name</source>
        <translation>Part Name</translation>
    </message>
    <message>
        <source>Usage Quantity</source>
        <translation>Usage Quantity</translation>
    </message>
    <message>
        <source>Unit</source>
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
    <name>YVEquPmsDetail</name>
    <message>
        <source>Failed to get the equipment&apos;s detail info.</source>
        <translation>Failed to get the equipment&apos;s detail info.</translation>
    </message>
    <message>
        <source>Pms. code</source>
        <translation>Pms. code</translation>
    </message>
    <message>
        <source>Pms. chinese name</source>
        <translation>Pms. chinese name</translation>
    </message>
    <message>
        <source>Pms. english name</source>
        <translation>Pms. english name</translation>
    </message>
    <message>
        <source>Pms. sort</source>
        <translation>Pms. sort</translation>
    </message>
    <message>
        <source>Pms. work cycle berr.</source>
        <translation>Pms. work cycle berr.</translation>
    </message>
    <message>
        <source>Pms. work cycle ferr.</source>
        <translation>Pms. work cycle ferr.</translation>
    </message>
    <message>
        <source>Pms. work cycle</source>
        <translation>Pms. work cycle</translation>
    </message>
    <message>
        <source>Pms. work cycle unit</source>
        <translation>Pms. work cycle unit</translation>
    </message>
    <message>
        <source>Pms. work</source>
        <translation>Pms. work</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Pms. work cycle err. unit</source>
        <translation>Pms. work cycle err. unit</translation>
    </message>
</context>
<context>
    <name>YVEquPmsList</name>
    <message>
        <source>Pms. Code</source>
        <translation>Pms. Code</translation>
    </message>
    <message>
        <source>Pms. Chinese Name</source>
        <translation>Pms. Chinese Name</translation>
    </message>
    <message>
        <source>Pms. Work</source>
        <translation>Pms. Work</translation>
    </message>
    <message>
        <source>Pms. Work Cycle</source>
        <translation>Pms. Work Cycle</translation>
    </message>
    <message>
        <source>Pms. Work Cycle Unit</source>
        <translation>Pms. Work Cycle Unit</translation>
    </message>
</context>
<context>
    <name>YVEquPmsTree</name>
    <message>
        <source>Display Child Job</source>
        <translation>Display Child Job</translation>
    </message>
</context>
<context>
    <name>YVEquShipList</name>
    <message>
        <source>Ship Choose</source>
        <translation>Ship Choose</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select a ship</source>
        <translation>Please select a ship</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>YVEquShipSelect</name>
    <message>
        <source>Choose Ship</source>
        <translation>Choose Ship</translation>
    </message>
    <message>
        <source>Failed to get the ship&apos;s information.</source>
        <translation>Failed to get the ship&apos;s information.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>YVEquTimeSumPane</name>
    <message>
        <source>Counter No</source>
        <translation>Counter No</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Totel</source>
        <translation>Totel</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Please select a time sum to delete.</source>
        <translation>Please select a time sum to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a time sum?</source>
        <translation>Are you sure to delete a time sum?</translation>
    </message>
    <message>
        <source>A counter has been deleted successfully.</source>
        <translation>A counter has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVQRecordListPane</name>
    <message>
        <source>Ship Number</source>
        <translation>Ship Number</translation>
    </message>
    <message>
        <source>Ship Chinese Name</source>
        <translation>Ship Chinese Name</translation>
    </message>
</context>
</TS>
