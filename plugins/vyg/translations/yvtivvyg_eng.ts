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
        <translation>voyageStatusName</translation>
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
        <translation>RealArrivePort</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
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
        <source>A piece of vyg information has been edited successfully.</source>
        <translation>A piece of vyg information has been edited successfully.</translation>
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
        <source>Sail Time (Hour)</source>
        <translation>Sail Time (Hour)</translation>
    </message>
    <message>
        <source>SailTime base on start time and end time.</source>
        <translation>SailTime base on start time and end time.</translation>
    </message>
    <message>
        <source>Range (nautical mile)</source>
        <translation>Range (nautical mile)</translation>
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
        <translation>selectFromVoyage</translation>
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
        <translation>plan Leave Time</translation>
    </message>
    <message>
        <source>Real Leave Time</source>
        <translation>Real Leave Time</translation>
    </message>
    <message>
        <source>plan Arrive Time</source>
        <translation>plan Arrive Time</translation>
    </message>
    <message>
        <source>voyageStatusName</source>
        <translation>voyageStatusName</translation>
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
        <translation>StartNavigation</translation>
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
</context>
</TS>
