<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>YVVygAllInfoList</name>
    <message>
        <source>Voyage Name</source>
        <translation>Voyage Name</translation>
    </message>
    <message>
        <source>Start Port Name</source>
        <translation>Start Port Name</translation>
    </message>
    <message>
        <source>Arrive Port Name</source>
        <translation>Arrive Port Name</translation>
    </message>
    <message>
        <source>voyageStatusName</source>
        <translation>Voyage Status</translation>
    </message>
    <message>
        <source>Voyage Information List</source>
        <translation>Voyage Information List</translation>
    </message>
    <message>
        <source>Please select a voyage</source>
        <translation>Please select a voyage</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
</context>
<context>
    <name>YVVygApp</name>
    <message>
        <source>Vyg. Management</source>
        <translation>Vyg. Management</translation>
    </message>
    <message>
        <source>Vyg. LineManagement</source>
        <translation>Vyg. LineManagement</translation>
    </message>
    <message>
        <source>Vyg. PlanManagement</source>
        <translation>Vyg. PlanManagement</translation>
    </message>
    <message>
        <source>Vyg. TraceManagement</source>
        <translation>Vyg. TraceManagement</translation>
    </message>
    <message>
        <source>Vyg. ItemManagement</source>
        <translation>Vyg. ItemManagement</translation>
    </message>
</context>
<context>
    <name>YVVygAssignmentWin</name>
    <message>
        <source>Port Code</source>
        <translation>Port Code</translation>
    </message>
    <message>
        <source>Port Name</source>
        <translation>Port Name</translation>
    </message>
    <message>
        <source>Assign Person</source>
        <translation>Assign Person</translation>
    </message>
    <message>
        <source>Edit Assign Person</source>
        <translation>Edit Assign Person</translation>
    </message>
    <message>
        <source>A person has been assigned successfully.</source>
        <translation>A person has been assigned successfully.</translation>
    </message>
    <message>
        <source>Person Name</source>
        <translation>Person Name</translation>
    </message>
    <message>
        <source>Please select a person.</source>
        <translation>Please select a person.</translation>
    </message>
    <message>
        <source>Duty Name</source>
        <translation>Duty Name</translation>
    </message>
    <message>
        <source>Please select a ship duty.</source>
        <translation>Please select a ship duty.</translation>
    </message>
    <message>
        <source>Plan Board Date</source>
        <translation>Plan Board Date</translation>
    </message>
    <message>
        <source>Plan Board Date.</source>
        <translation>Plan Board Date.</translation>
    </message>
    <message>
        <source>Plan Disembark Date</source>
        <translation>Plan Disembark Date</translation>
    </message>
    <message>
        <source>Plan Disembark Date.</source>
        <translation>Plan Disembark Date.</translation>
    </message>
    <message>
        <source>Plan Start Port</source>
        <translation>Plan Start Port</translation>
    </message>
    <message>
        <source>Please select port of go on aboard.</source>
        <translation>Please select port of go on aboard.</translation>
    </message>
    <message>
        <source>Plan End Port</source>
        <translation>Plan End Port</translation>
    </message>
    <message>
        <source>Please select port of go off aboard.</source>
        <translation>Please select port of go off aboard.</translation>
    </message>
    <message>
        <source>Please select a duty.</source>
        <translation>Please select a duty.</translation>
    </message>
    <message>
        <source>Plan abroad date should be earlier than plan disembark date.</source>
        <translation>Plan abroad date should be earlier than plan disembark date.</translation>
    </message>
    <message>
        <source>ShipDuties Code</source>
        <translation>ShipDuties Code</translation>
    </message>
    <message>
        <source>ShipDuties Name</source>
        <translation>ShipDuties Name</translation>
    </message>
</context>
<context>
    <name>YVVygFinishEdit</name>
    <message>
        <source>The real arrival must not be before the real departure.</source>
        <translation>The real arrival must not be before the real departure.</translation>
    </message>
    <message>
        <source>Voyage Finish Edit</source>
        <translation>Voyage Finish Edit</translation>
    </message>
    <message>
        <source>A piece of vyg real information has been finished successfully.</source>
        <translation>A piece of vyg real information has been finished successfully.</translation>
    </message>
    <message>
        <source>Port Code</source>
        <translation>Port Code</translation>
    </message>
    <message>
        <source>Port Name</source>
        <translation>Port Name</translation>
    </message>
    <message>
        <source>Real Arrive Port</source>
        <translation>Real Arrive Port</translation>
    </message>
    <message>
        <source>Please select real arriving port of voyage</source>
        <translation>Please select real arriving port of voyage</translation>
    </message>
    <message>
        <source>Real Arrive Time</source>
        <translation>Real Arrive Time</translation>
    </message>
    <message>
        <source>Please Select real arriving time of voyage</source>
        <translation>Please Select real arriving time of voyage</translation>
    </message>
    <message>
        <source>Please input Sailing Time of the ship.</source>
        <translation>Please input Sailing Time of the ship.</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Please input Range Time of the ship.</source>
        <translation>Please input Range Time of the ship.</translation>
    </message>
    <message>
        <source>Please select real arriving port.</source>
        <translation>Please select real arriving port.</translation>
    </message>
    <message>
        <source>Sail Time</source>
        <translation>Sail Time</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
</context>
<context>
    <name>YVVygItemAlarmList</name>
    <message>
        <source>itemPlanName</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Plan Context</source>
        <translation>Plan Context</translation>
    </message>
    <message>
        <source>planTime</source>
        <translation>Planned Time</translation>
    </message>
    <message>
        <source>itemStatusName</source>
        <translation>Item Status</translation>
    </message>
</context>
<context>
    <name>YVVygItemManagementWin</name>
    <message>
        <source>Voyage Number List</source>
        <translation>Voyage Number List</translation>
    </message>
    <message>
        <source>Plan Item List</source>
        <translation>Plan Item List</translation>
    </message>
    <message>
        <source>Alarm Item List</source>
        <translation>Alarm Item List</translation>
    </message>
    <message>
        <source>Implement Item List</source>
        <translation>Implement Item List</translation>
    </message>
</context>
<context>
    <name>YVVygItemVygNumList</name>
    <message>
        <source>Voyage Name</source>
        <translation>Voyage Name</translation>
    </message>
    <message>
        <source>Start Port Name</source>
        <translation>Start Port Name</translation>
    </message>
    <message>
        <source>Arrive Port Name</source>
        <translation>Arrive Port Name</translation>
    </message>
    <message>
        <source>plan Leave Time</source>
        <translation>Planned Departure</translation>
    </message>
    <message>
        <source>plan Arrive Time</source>
        <translation>Planned Arrival</translation>
    </message>
    <message>
        <source>voyage Status Name</source>
        <translation>Voyage Status</translation>
    </message>
</context>
<context>
    <name>YVVygLineInfoAdd</name>
    <message>
        <source>Port Code</source>
        <translation>Port Code</translation>
    </message>
    <message>
        <source>Port Name</source>
        <translation>Port Name</translation>
    </message>
    <message>
        <source>Add voyage shipLine information</source>
        <translation>Add voyage shipLine information</translation>
    </message>
    <message>
        <source>Edit voyage shipLine information</source>
        <translation>Edit voyage shipLine information</translation>
    </message>
    <message>
        <source>A Crop. shipLine has been added successfully.</source>
        <translation>A Crop. shipLine has been added successfully.</translation>
    </message>
    <message>
        <source>A Crop. shipLine has been edited successfully.</source>
        <translation>A Crop. shipLine has been edited successfully.</translation>
    </message>
    <message>
        <source>Chinese Name</source>
        <translation>Chinese Name</translation>
    </message>
    <message>
        <source>Please input Chinese name of the Crop. shipLine.</source>
        <translation>Please input Chinese name of the Crop. shipLine.</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>English Name</translation>
    </message>
    <message>
        <source>Please input English name of the shipLine.</source>
        <translation>Please input English name of the shipLine.</translation>
    </message>
    <message>
        <source>ShipLine Code</source>
        <translation>ShipLine Code</translation>
    </message>
    <message>
        <source>Please input shipLine code of the Crop. shipLine.</source>
        <translation>Please input shipLine code of the Crop. shipLine.</translation>
    </message>
    <message>
        <source>shipLine Type</source>
        <translation>shipLine Type</translation>
    </message>
    <message>
        <source>Please select type of the shipLine.</source>
        <translation>Please select type of the shipLine.</translation>
    </message>
    <message>
        <source>Start Port</source>
        <translation>Start Port</translation>
    </message>
    <message>
        <source>Please select start port of shipLine</source>
        <translation>Please select start port of shipLine</translation>
    </message>
    <message>
        <source>End Port</source>
        <translation>End Port</translation>
    </message>
    <message>
        <source>Please select end port of shipLine</source>
        <translation>Please select end port of shipLine</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input remark of the shipLine.</source>
        <translation>Please input remark of the shipLine.</translation>
    </message>
    <message>
        <source>Please input Chinese name or English name of the shipLine at least one</source>
        <translation>Please input Chinese name or English name of the shipLine at least one</translation>
    </message>
    <message>
        <source>Please set the crop. shipLine&apos;s type</source>
        <translation>Please set the crop. shipLine&apos;s type</translation>
    </message>
    <message>
        <source>Please set the start port of shipLine</source>
        <translation>Please set the start port of shipLine</translation>
    </message>
    <message>
        <source>Please set the end port of shipLine</source>
        <translation>Please set the end port of shipLine</translation>
    </message>
</context>
<context>
    <name>YVVygLineInfoDetail</name>
    <message>
        <source>Failed to get the Crop. shipLine&apos;s detail info.</source>
        <translation>Failed to get the Crop. shipLine&apos;s detail info.</translation>
    </message>
    <message>
        <source>Chinese Name</source>
        <translation>Chinese Name</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>English Name</translation>
    </message>
    <message>
        <source>ShipLine Code</source>
        <translation>ShipLine Code</translation>
    </message>
    <message>
        <source>ShipLine Type</source>
        <translation>ShipLine Type</translation>
    </message>
    <message>
        <source>Start Port</source>
        <translation>Start Port</translation>
    </message>
    <message>
        <source>End Port</source>
        <translation>End Port</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
</context>
<context>
    <name>YVVygLineInfoList</name>
    <message>
        <source>shipLine Name</source>
        <translation>shipLine Name</translation>
    </message>
    <message>
        <source>Start Port</source>
        <translation>Start Port</translation>
    </message>
    <message>
        <source>Arrive Port</source>
        <translation>Arrive Port</translation>
    </message>
    <message>
        <source>shipLine Type</source>
        <translation>shipLine Type</translation>
    </message>
    <message>
        <source>Please select a Crop. ship-line to edit.</source>
        <translation>Please select a Crop. ship-line to edit.</translation>
    </message>
    <message>
        <source>Please select a Crop. ship-line to delete.</source>
        <translation>Please select a Crop. ship-line to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a Crop. ship-line? </source>
        <translation>Are you sure to delete a Crop. ship-line? </translation>
    </message>
    <message>
        <source>A Crop. ship-line has been deleted successfully.</source>
        <translation>A Crop. ship-line has been deleted successfully.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Please select a ship</source>
        <translation>Please select a ship</translation>
    </message>
</context>
<context>
    <name>YVVygLineManagementWin</name>
    <message>
        <source>Crop. ShipLine List</source>
        <translation>Crop. ShipLine List</translation>
    </message>
    <message>
        <source>Crop. ShipLine Detail</source>
        <translation>Crop. ShipLine Detail</translation>
    </message>
    <message>
        <source>Crop. ShipLine Prepare</source>
        <translation>Crop. ShipLine Prepare</translation>
    </message>
</context>
<context>
    <name>YVVygLinePrePareAdd</name>
    <message>
        <source>Add Prepare Info</source>
        <translation>Add Prepare Info</translation>
    </message>
    <message>
        <source>Edit Prepare Info</source>
        <translation>Edit Prepare Info</translation>
    </message>
    <message>
        <source>A piece of shipping line prepare information has been added successfully.</source>
        <translation>A piece of shipping line prepare information has been added successfully.</translation>
    </message>
    <message>
        <source>A piece of shipping prepare information has been edited successfully.</source>
        <translation>A piece of shipping prepare information has been edited successfully.</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Please input Content</source>
        <translation>Please input Content</translation>
    </message>
    <message>
        <source>Desc</source>
        <translation>Desc</translation>
    </message>
    <message>
        <source>Please input Desc</source>
        <translation>Please input Desc</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please Input Memo.</source>
        <translation>Please Input Memo.</translation>
    </message>
</context>
<context>
    <name>YVVygLinePrePareList</name>
    <message>
        <source>Prepare Context</source>
        <translation>Prepare Context</translation>
    </message>
    <message>
        <source>Prepare Desc</source>
        <translation>Prepare Desc</translation>
    </message>
    <message>
        <source>Please select a piece of prepare info to edit.</source>
        <translation>Please select a piece of prepare info to edit.</translation>
    </message>
    <message>
        <source>Please select a piece of prepare info to edit</source>
        <translation>Please select a piece of prepare info to edit</translation>
    </message>
    <message>
        <source>Please select a piece of prepare info to delete.</source>
        <translation>Please select a piece of prepare info to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete this piece of prepare info ?</source>
        <translation>Are you sure to delete this piece of prepare info ?</translation>
    </message>
    <message>
        <source>A piece of prepare has been deleted successfully.</source>
        <translation>A piece of prepare has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVVygLineSelectList</name>
    <message>
        <source>shipLine Name</source>
        <translation>shipLine Name</translation>
    </message>
    <message>
        <source>Start Port</source>
        <translation>Start Port</translation>
    </message>
    <message>
        <source>Arrive Port</source>
        <translation>Arrive Port</translation>
    </message>
    <message>
        <source>shipLine Type</source>
        <translation>shipLine Type</translation>
    </message>
    <message>
        <source>Voyage Information List</source>
        <translation>Voyage Information List</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
</context>
<context>
    <name>YVVygNumInfoDetail</name>
    <message>
        <source>Failed to get the vyg num info detail.</source>
        <translation>Failed to get the vyg num info detail.</translation>
    </message>
    <message>
        <source>Plan Code</source>
        <translation>Plan Code</translation>
    </message>
    <message>
        <source>Please input Plan Code of the ship.</source>
        <translation>Please input Plan Code of the ship.</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>Plan Name</translation>
    </message>
    <message>
        <source>Please input Plan Name of the ship.</source>
        <translation>Please input Plan Name of the ship.</translation>
    </message>
    <message>
        <source>Plan Chinese Name </source>
        <translation>Plan Chinese Name </translation>
    </message>
    <message>
        <source>Plan Chinese Name.</source>
        <translation>Plan Chinese Name.</translation>
    </message>
    <message>
        <source>Plan English Name </source>
        <translation>Plan English Name </translation>
    </message>
    <message>
        <source>Plan English Name.</source>
        <translation>Plan English Name.</translation>
    </message>
    <message>
        <source>Plan Start Port</source>
        <translation>Plan Start Port</translation>
    </message>
    <message>
        <source>Start Port of the ship.</source>
        <translation>Start Port of the ship.</translation>
    </message>
    <message>
        <source>Plan End Port</source>
        <translation>Plan End Port</translation>
    </message>
    <message>
        <source>End Port of the ship.</source>
        <translation>End Port of the ship.</translation>
    </message>
    <message>
        <source>Plan Start Time</source>
        <translation>Plan Start Time</translation>
    </message>
    <message>
        <source>The Plan Start Time.</source>
        <translation>The Plan Start Time.</translation>
    </message>
    <message>
        <source>Plan Arrive Time</source>
        <translation>Plan Arrive Time</translation>
    </message>
    <message>
        <source>The Plan End Time.</source>
        <translation>The Plan End Time.</translation>
    </message>
    <message>
        <source>Real Start Time</source>
        <translation>Real Start Time</translation>
    </message>
    <message>
        <source>The Real Start Time.</source>
        <translation>The Real Start Time.</translation>
    </message>
    <message>
        <source>Real Arrive Time</source>
        <translation>Real Arrive Time</translation>
    </message>
    <message>
        <source>The Real End Time.</source>
        <translation>The Real End Time.</translation>
    </message>
    <message>
        <source>Sailing Time</source>
        <translation>Sailing Time</translation>
    </message>
    <message>
        <source>Sailing Time.</source>
        <translation>Sailing Time.</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>RealArrivePort</source>
        <translation>Actual Arrival Port</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
</context>
<context>
    <name>YVVygPersonList</name>
    <message>
        <source>Employee Code</source>
        <translation>Employee Code</translation>
    </message>
    <message>
        <source>Employee Name</source>
        <translation>Employee Name</translation>
    </message>
    <message>
        <source>Duties</source>
        <translation>Duties</translation>
    </message>
    <message>
        <source>Plan Up Date</source>
        <translation>Plan Up Date</translation>
    </message>
    <message>
        <source>Plan Dowm Date</source>
        <translation>Plan Dowm Date</translation>
    </message>
    <message>
        <source>Plan Up Port</source>
        <translation>Plan Up Port</translation>
    </message>
    <message>
        <source>Plan Down Port</source>
        <translation>Plan Down Port</translation>
    </message>
    <message>
        <source>Real Up Date</source>
        <translation>Real Up Date</translation>
    </message>
    <message>
        <source>Real Up Port</source>
        <translation>Real Up Port</translation>
    </message>
    <message>
        <source>Please select an assign person to edit.</source>
        <translation>Please select an assign person to edit.</translation>
    </message>
    <message>
        <source>Please select a empName to delete.</source>
        <translation>Please select a empName to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a empName? </source>
        <translation>Are you sure to delete a empName? </translation>
    </message>
    <message>
        <source>A esoNo has been deleted successfully.</source>
        <translation>A esoNo has been deleted successfully.</translation>
    </message>
    <message>
        <source>The voyage is over: its crew assignments are its record and cannot be deleted.</source>
        <translation>The voyage is over: its crew assignments are its record and cannot be deleted.</translation>
    </message>
</context>
<context>
    <name>YVVygPlanAnchorAdd</name>
    <message>
        <source>Add Anchorage Budget</source>
        <translation>Add Anchorage Budget</translation>
    </message>
    <message>
        <source>Add practicalAnchorage Budget</source>
        <translation>Add practicalAnchorage Budget</translation>
    </message>
    <message>
        <source>Edit Anchorage Budget</source>
        <translation>Edit Anchorage Budget</translation>
    </message>
    <message>
        <source>A piece of vyg budget information has been added successfully.</source>
        <translation>A piece of vyg budget information has been added successfully.</translation>
    </message>
    <message>
        <source>A piece of vyg budget information has been edited successfully.</source>
        <translation>A piece of vyg budget information has been edited successfully.</translation>
    </message>
    <message>
        <source>Port No</source>
        <translation>Port No</translation>
    </message>
    <message>
        <source>Port Name</source>
        <translation>Port Name</translation>
    </message>
    <message>
        <source>Please select port.</source>
        <translation>Please select port.</translation>
    </message>
    <message>
        <source>Arrive Time</source>
        <translation>Arrive Time</translation>
    </message>
    <message>
        <source>Please select arrive time</source>
        <translation>Please select arrive time</translation>
    </message>
    <message>
        <source>Leave Time</source>
        <translation>Leave Time</translation>
    </message>
    <message>
        <source>Please select leave time</source>
        <translation>Please select leave time</translation>
    </message>
    <message>
        <source>Please select Stay time</source>
        <translation>Please select Stay time</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please Input Memo.</source>
        <translation>Please Input Memo.</translation>
    </message>
    <message>
        <source>Please select a plan anchor port.</source>
        <translation>Please select a plan anchor port.</translation>
    </message>
    <message>
        <source>Arriving date should be earlier than leaving date.</source>
        <translation>Arriving date should be earlier than leaving date.</translation>
    </message>
    <message>
        <source>The arriving date can not be earlier than the voyage&apos;s real start.</source>
        <translation>The arriving date can not be earlier than the voyage&apos;s real start.</translation>
    </message>
    <message>
        <source>Arriving time should be earlier than leaving time.</source>
        <translation>Arriving time should be earlier than leaving time.</translation>
    </message>
    <message>
        <source>Anchor Time</source>
        <translation>Anchor Time</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
</context>
<context>
    <name>YVVygPlanAnchorList</name>
    <message>
        <source>portName</source>
        <translation>Port Name</translation>
    </message>
    <message>
        <source>arrivePortTime</source>
        <translation>Arrival Time</translation>
    </message>
    <message>
        <source>leavePortTime</source>
        <translation>Departure Time</translation>
    </message>
    <message>
        <source>anchorageTime</source>
        <translation>Anchorage Time</translation>
    </message>
    <message>
        <source>unitName</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Please select a piece of anchorage info to edit.</source>
        <translation>Please select a piece of anchorage info to edit.</translation>
    </message>
    <message>
        <source>Please select a piece of anchorage info to delete.</source>
        <translation>Please select a piece of anchorage info to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete this pice of anchorage info ?</source>
        <translation>Are you sure to delete this pice of anchorage info ?</translation>
    </message>
    <message>
        <source>A piece of anchorage info has been deleted successfully.</source>
        <translation>A piece of anchorage info has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVVygPlanInfoAdd</name>
    <message>
        <source>Add Plan Info.</source>
        <translation>Add Plan Info.</translation>
    </message>
    <message>
        <source>Edit Plan Info.</source>
        <translation>Edit Plan Info.</translation>
    </message>
    <message>
        <source>A piece of vyg information has been added successfully.</source>
        <translation>A piece of vyg information has been added successfully.</translation>
    </message>
    <message>
        <source>Plan Code</source>
        <translation>Plan Code</translation>
    </message>
    <message>
        <source>Please input Plan Code of the ship 100.</source>
        <translation>Please input Plan Code of the ship 100.</translation>
    </message>
    <message>
        <source>Line Name</source>
        <translation>Line Name</translation>
    </message>
    <message>
        <source>Please select line of the company.</source>
        <translation>Please select line of the company.</translation>
    </message>
    <message>
        <source>Plan Start Port</source>
        <translation>Plan Start Port</translation>
    </message>
    <message>
        <source>Please input Start Port of the ship.</source>
        <translation>Please input Start Port of the ship.</translation>
    </message>
    <message>
        <source>Plan End Port</source>
        <translation>Plan End Port</translation>
    </message>
    <message>
        <source>Please input End Port of the ship.</source>
        <translation>Please input End Port of the ship.</translation>
    </message>
    <message>
        <source>Plan Chinese Name </source>
        <translation>Plan Chinese Name </translation>
    </message>
    <message>
        <source>Please input Chinese Name of the voyage.</source>
        <translation>Please input Chinese Name of the voyage.</translation>
    </message>
    <message>
        <source>Plan English Name </source>
        <translation>Plan English Name </translation>
    </message>
    <message>
        <source>Please input English Name of the voyage.</source>
        <translation>Please input English Name of the voyage.</translation>
    </message>
    <message>
        <source>Plan Start Time</source>
        <translation>Plan Start Time</translation>
    </message>
    <message>
        <source>Please Select The Plan Start Time.</source>
        <translation>Please Select The Plan Start Time.</translation>
    </message>
    <message>
        <source>Plan Arrive Time</source>
        <translation>Plan Arrive Time</translation>
    </message>
    <message>
        <source>Please Select The Plan Arrive Time.</source>
        <translation>Please Select The Plan Arrive Time.</translation>
    </message>
    <message>
        <source>SailTime base on start time and end time.</source>
        <translation>SailTime base on start time and end time.</translation>
    </message>
    <message>
        <source>Please input Range.</source>
        <translation>Please input Range.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please Input Memo.</source>
        <translation>Please Input Memo.</translation>
    </message>
    <message>
        <source>Plan line name can not be null.</source>
        <translation>Plan line name can not be null.</translation>
    </message>
    <message>
        <source>Start port can not be null.</source>
        <translation>Start port can not be null.</translation>
    </message>
    <message>
        <source>End port can not be null.</source>
        <translation>End port can not be null.</translation>
    </message>
    <message>
        <source>Start Time can not beyoned Arrive Time.</source>
        <translation>Start Time can not beyoned Arrive Time.</translation>
    </message>
    <message>
        <source>selectFromVoyage</source>
        <translation>Select from Voyage</translation>
    </message>
    <message>
        <source>A piece of vyg budget information has been edited successfully.</source>
        <translation>A piece of vyg budget information has been edited successfully.</translation>
    </message>
    <message>
        <source>If you select from exist voyage,the system will acquiescently 
 add sail prepare information which you selected.</source>
        <translation>If you select from exist voyage,the system will acquiescently 
 add sail prepare information which you selected.</translation>
    </message>
    <message>
        <source>Sail Time</source>
        <translation>Sail Time</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>nautical mile </source>
        <translation>nautical mile </translation>
    </message>
</context>
<context>
    <name>YVVygPlanInfoList</name>
    <message>
        <source>Voyage Name</source>
        <translation>Voyage Name</translation>
    </message>
    <message>
        <source>Voyage Name En</source>
        <translation>Voyage Name En</translation>
    </message>
    <message>
        <source>Start Port Name</source>
        <translation>Start Port Name</translation>
    </message>
    <message>
        <source>Arrive Port Name</source>
        <translation>Arrive Port Name</translation>
    </message>
    <message>
        <source>plan Leave Time</source>
        <translation>Planned Departure</translation>
    </message>
    <message>
        <source>Real Leave Time</source>
        <translation>Real Leave Time</translation>
    </message>
    <message>
        <source>plan Arrive Time</source>
        <translation>Planned Arrival</translation>
    </message>
    <message>
        <source>voyageStatusName</source>
        <translation>Voyage Status</translation>
    </message>
    <message>
        <source>Please select a piece of plan info to edit.</source>
        <translation>Please select a piece of plan info to edit.</translation>
    </message>
    <message>
        <source>Please select a piece of plan info to edit</source>
        <translation>Please select a piece of plan info to edit</translation>
    </message>
    <message>
        <source>Please select a piece of plan info to delete.</source>
        <translation>Please select a piece of plan info to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete this piece of vyg plan info ?</source>
        <translation>Are you sure to delete this piece of vyg plan info ?</translation>
    </message>
    <message>
        <source>A piece of plan voyage info has been deleted successfully.</source>
        <translation>A piece of plan voyage info has been deleted successfully.</translation>
    </message>
    <message>
        <source>Navigation Started</source>
        <translation>Navigation Started</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>StartNavigation</source>
        <translation>Start Navigation</translation>
    </message>
    <message>
        <source>Please select a piece of plan info to start.</source>
        <translation>Please select a piece of plan info to start.</translation>
    </message>
    <message>
        <source>Are you sure to start navigation?</source>
        <translation>Are you sure to start navigation?</translation>
    </message>
    <message>
        <source>A piece of plan voyage Start Navigation successfully.</source>
        <translation>A piece of plan voyage Start Navigation successfully.</translation>
    </message>
    <message>
        <source>Filed</source>
        <translation>Filed</translation>
    </message>
    <message>
        <source>Please select a plan voyage information to filed navigation.</source>
        <translation>Please select a plan voyage information to filed navigation.</translation>
    </message>
    <message>
        <source>Are you sure to filed navigation?</source>
        <translation>Are you sure to filed navigation?</translation>
    </message>
    <message>
        <source>A piece of plan voyage has been filed Navigation successfully.</source>
        <translation>A piece of plan voyage has been filed Navigation successfully.</translation>
    </message>
    <message>
        <source>Please select a ship.</source>
        <translation>Please select a ship.</translation>
    </message>
    <message>
        <source>This plan started,can not delete.</source>
        <translation>This plan started,can not delete.</translation>
    </message>
    <message>
        <source>The voyage has been finished,can not delete.</source>
        <translation>The voyage has been finished,can not delete.</translation>
    </message>
    <message>
        <source>AssignPsn</source>
        <translation>Assign Crew</translation>
    </message>
    <message>
        <source>Please select a piece of plan to assign.</source>
        <translation>Please select a piece of plan to assign.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Please select a plan voyage information to finish navigation.</source>
        <translation>Please select a plan voyage information to finish navigation.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Are you sure to finish navigation?</source>
        <translation>Are you sure to finish navigation?</translation>
    </message>
    <message>
        <source>This of plan has already started,can not start again.</source>
        <translation>This of plan has already started,can not start again.</translation>
    </message>
    <message>
        <source>Please select a piece of plan to assign</source>
        <translation>Please select a piece of plan to assign</translation>
    </message>
    <message>
        <source>The voyage status did&apos;t match operate processing.</source>
        <translation>The voyage status did&apos;t match operate processing.</translation>
    </message>
    <message>
        <source>The voyage has been finished,can&apos;t be finished again.</source>
        <translation>The voyage has been finished,can&apos;t be finished again.</translation>
    </message>
    <message>
        <source>Please select a plan voyage information to finish navigation</source>
        <translation>Please select a plan voyage information to finish navigation</translation>
    </message>
    <message>
        <source>Please select a plan voyage information to filed navigation</source>
        <translation>Please select a plan voyage information to filed navigation</translation>
    </message>
    <message>
        <source>NewPlanVyg</source>
        <translation>New Voyage Plan</translation>
    </message>
    <message>
        <source>The voyage is over: no crew can be assigned to it.</source>
        <translation>The voyage is over: no crew can be assigned to it.</translation>
    </message>
</context>
<context>
    <name>YVVygPlanItemAdd</name>
    <message>
        <source>Add Plan Item.</source>
        <translation>Add Plan Item.</translation>
    </message>
    <message>
        <source>Edit Plan Item.</source>
        <translation>Edit Plan Item.</translation>
    </message>
    <message>
        <source>A piece of vyg budget information has been added successfully.</source>
        <translation>A piece of vyg budget information has been added successfully.</translation>
    </message>
    <message>
        <source>A piece of vyg budget information has been edited successfully.</source>
        <translation>A piece of vyg budget information has been edited successfully.</translation>
    </message>
    <message>
        <source>Plan Item Name</source>
        <translation>Plan Item Name</translation>
    </message>
    <message>
        <source>Please input plan item name.</source>
        <translation>Please input plan item name.</translation>
    </message>
    <message>
        <source>Plan Time</source>
        <translation>Plan Time</translation>
    </message>
    <message>
        <source>Please Select The Date.</source>
        <translation>Please Select The Date.</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Please input plan item content.</source>
        <translation>Please input plan item content.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please Input Memo.</source>
        <translation>Please Input Memo.</translation>
    </message>
    <message>
        <source>The plan item name can not be null.</source>
        <translation>The plan item name can not be null.</translation>
    </message>
</context>
<context>
    <name>YVVygPlanItemList</name>
    <message>
        <source>itemPlanName</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Plan Context</source>
        <translation>Plan Context</translation>
    </message>
    <message>
        <source>planTime</source>
        <translation>Planned Time</translation>
    </message>
    <message>
        <source>itemStatusName</source>
        <translation>Item Status</translation>
    </message>
    <message>
        <source>Please select a piece of plan item to edit.</source>
        <translation>Please select a piece of plan item to edit.</translation>
    </message>
    <message>
        <source>Please select a piece of plan item to edit</source>
        <translation>Please select a piece of plan item to edit</translation>
    </message>
    <message>
        <source>Please select a piece of plan item to delete.</source>
        <translation>Please select a piece of plan item to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete this piece of plan item info ?</source>
        <translation>Are you sure to delete this piece of plan item info ?</translation>
    </message>
    <message>
        <source>A pice of plan item has been deleted successfully.</source>
        <translation>A pice of plan item has been deleted successfully.</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Please select a piece of plan item to finished.</source>
        <translation>Please select a piece of plan item to finished.</translation>
    </message>
    <message>
        <source>Are you sure to finish this piece of plan item info ?</source>
        <translation>Are you sure to finish this piece of plan item info ?</translation>
    </message>
    <message>
        <source>A pice of plan item finished successfully.</source>
        <translation>A pice of plan item finished successfully.</translation>
    </message>
    <message>
        <source>The piece of plan item has finished, can&apos;t be edited.</source>
        <translation>The piece of plan item has finished, can&apos;t be edited.</translation>
    </message>
    <message>
        <source>The piece of plan item has finished, can&apos;t be edited</source>
        <translation>The piece of plan item has finished, can&apos;t be edited</translation>
    </message>
    <message>
        <source>You can&apos;t delete it since it has finished.</source>
        <translation>You can&apos;t delete it since it has finished.</translation>
    </message>
    <message>
        <source>Please select a piece of plan item to delete</source>
        <translation>Please select a piece of plan item to delete</translation>
    </message>
    <message>
        <source>It has been finished.</source>
        <translation>It has been finished.</translation>
    </message>
    <message>
        <source>Please select a piece of plan item to finished</source>
        <translation>Please select a piece of plan item to finished</translation>
    </message>
</context>
<context>
    <name>YVVygPlanManagementWin</name>
    <message>
        <source>Vyg. PlanInfo List</source>
        <translation>Vyg. PlanInfo List</translation>
    </message>
    <message>
        <source>Vyg. NumInfo Detail</source>
        <translation>Vyg. NumInfo Detail</translation>
    </message>
    <message>
        <source>Vyg. Prepare List</source>
        <translation>Vyg. Prepare List</translation>
    </message>
    <message>
        <source>Vyg. PlanAnchor List</source>
        <translation>Vyg. PlanAnchor List</translation>
    </message>
    <message>
        <source>Vyg. PlanItem List</source>
        <translation>Vyg. PlanItem List</translation>
    </message>
    <message>
        <source>Vyg. Assign Person List</source>
        <translation>Vyg. Assign Person List</translation>
    </message>
</context>
<context>
    <name>YVVygPrePareAdd</name>
    <message>
        <source>Add Prepare Info</source>
        <translation>Add Prepare Info</translation>
    </message>
    <message>
        <source>Edit Prepare Info</source>
        <translation>Edit Prepare Info</translation>
    </message>
    <message>
        <source>A piece of vyg prepare information has been added successfully.</source>
        <translation>A piece of vyg prepare information has been added successfully.</translation>
    </message>
    <message>
        <source>A piece of vyg prepare information has been edited successfully.</source>
        <translation>A piece of vyg prepare information has been edited successfully.</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Please input Content 100</source>
        <translation>Please input Content 100</translation>
    </message>
    <message>
        <source>Desc</source>
        <translation>Desc</translation>
    </message>
    <message>
        <source>Please input Desc 1024</source>
        <translation>Please input Desc 1024</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please Input Memo.</source>
        <translation>Please Input Memo.</translation>
    </message>
    <message>
        <source>Prepare contrant can not be null,Please input at lest one of them.</source>
        <translation>Prepare contrant can not be null,Please input at lest one of them.</translation>
    </message>
    <message>
        <source>Prepare desc and contrant can not be null,Please input at lest one of them.</source>
        <translation>Prepare desc and contrant can not be null,Please input at lest one of them.</translation>
    </message>
</context>
<context>
    <name>YVVygPrePareList</name>
    <message>
        <source>prepare Content</source>
        <translation>Preparation Content</translation>
    </message>
    <message>
        <source>prepare Desc</source>
        <translation>Preparation Description</translation>
    </message>
    <message>
        <source>prepare Status</source>
        <translation>prepare Status</translation>
    </message>
    <message>
        <source>Please select a piece of prepare info to edit.</source>
        <translation>Please select a piece of prepare info to edit.</translation>
    </message>
    <message>
        <source>Please select a piece of prepare info to delete.</source>
        <translation>Please select a piece of prepare info to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete this pice of prepare info ?</source>
        <translation>Are you sure to delete this pice of prepare info ?</translation>
    </message>
    <message>
        <source>A pice of prepare has been deleted successfully.</source>
        <translation>A pice of prepare has been deleted successfully.</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Please select a piece of prepare info to finished.</source>
        <translation>Please select a piece of prepare info to finished.</translation>
    </message>
    <message>
        <source>Are you sure to finish this prepare info ?</source>
        <translation>Are you sure to finish this prepare info ?</translation>
    </message>
    <message>
        <source>A pice of prepare finished successfully.</source>
        <translation>A pice of prepare finished successfully.</translation>
    </message>
    <message>
        <source>The piece of prepare info has been finished , can&apos;t be edited again.</source>
        <translation>The piece of prepare info has been finished , can&apos;t be edited again.</translation>
    </message>
    <message>
        <source>The piece of prepare info has been finished,can not delete.</source>
        <translation>The piece of prepare info has been finished,can not delete.</translation>
    </message>
    <message>
        <source>The prepare info has been finished, can&apos;t be finished again.</source>
        <translation>The prepare info has been finished, can&apos;t be finished again.</translation>
    </message>
</context>
<context>
    <name>YVVygTraceItemAdd</name>
    <message>
        <source>Add item implement information</source>
        <translation>Add item implement information</translation>
    </message>
    <message>
        <source>Edit item implement information</source>
        <translation>Edit item implement information</translation>
    </message>
    <message>
        <source>An implement item has been added successfully.</source>
        <translation>An implement item has been added successfully.</translation>
    </message>
    <message>
        <source>An implement item has been edited successfully.</source>
        <translation>An implement item has been edited successfully.</translation>
    </message>
    <message>
        <source>Chinese Name</source>
        <translation>Chinese Name</translation>
    </message>
    <message>
        <source>Please input Chinese name of implement item.</source>
        <translation>Please input Chinese name of implement item.</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>English Name</translation>
    </message>
    <message>
        <source>Please input English name of the implement item.</source>
        <translation>Please input English name of the implement item.</translation>
    </message>
    <message>
        <source>Implement Time</source>
        <translation>Implement Time</translation>
    </message>
    <message>
        <source>Please select Implement Time.</source>
        <translation>Please select Implement Time.</translation>
    </message>
    <message>
        <source>Implement Context</source>
        <translation>Implement Context</translation>
    </message>
    <message>
        <source>Please input implement context.</source>
        <translation>Please input implement context.</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input remark of the implement item.</source>
        <translation>Please input remark of the implement item.</translation>
    </message>
    <message>
        <source>Please input Chinese name or English name of the implement item at least one</source>
        <translation>Please input Chinese name or English name of the implement item at least one</translation>
    </message>
    <message>
        <source>Please set the implement context</source>
        <translation>Please set the implement context</translation>
    </message>
</context>
<context>
    <name>YVVygTraceItemList</name>
    <message>
        <source>Execute item name</source>
        <translation>Execute item name</translation>
    </message>
    <message>
        <source>Item english name</source>
        <translation>Item english name</translation>
    </message>
    <message>
        <source>Execute Date</source>
        <translation>Execute Date</translation>
    </message>
    <message>
        <source>Execute Description</source>
        <translation>Execute Description</translation>
    </message>
    <message>
        <source>Please select an item implement to edit.</source>
        <translation>Please select an item implement to edit.</translation>
    </message>
    <message>
        <source>Please select an item implement to delete.</source>
        <translation>Please select an item implement to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete an item implement? </source>
        <translation>Are you sure to delete an item implement? </translation>
    </message>
    <message>
        <source>A trace item implement has been deleted successfully.</source>
        <translation>A trace item implement has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVVygTraceManagementWin</name>
    <message>
        <source>Voyage Number Information List</source>
        <translation>Voyage Number Information List</translation>
    </message>
    <message>
        <source>Voyage Number Information Detail</source>
        <translation>Voyage Number Information Detail</translation>
    </message>
    <message>
        <source>Voyage Anchor list</source>
        <translation>Voyage Anchor list</translation>
    </message>
    <message>
        <source>Voyage Item Plan List</source>
        <translation>Voyage Item Plan List</translation>
    </message>
    <message>
        <source>On Board Person List</source>
        <translation>On Board Person List</translation>
    </message>
</context>
</TS>
