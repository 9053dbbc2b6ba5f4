<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>YVQTransitionDialog</name>
    <message>
        <source>Approve Comments</source>
        <translation>Approve Comments</translation>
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
        <source>Approve Pass</source>
        <translation>Approve Pass</translation>
    </message>
    <message>
        <source>Are you sure to approve a piece of rep application?</source>
        <translation>Are you sure to approve a piece of rep application?</translation>
    </message>
    <message>
        <source>A  rep  has been approved successfully.</source>
        <translation>A  rep  has been approved successfully.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approve</translation>
    </message>
    <message>
        <source>Approve Fail</source>
        <translation>Approve Fail</translation>
    </message>
    <message>
        <source>Are you sure to reject a piece of rep application?</source>
        <translation>Are you sure to reject a piece of rep application?</translation>
    </message>
    <message>
        <source>A rep has been rejected successfully.</source>
        <translation>A rep has been rejected successfully.</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Reject</translation>
    </message>
</context>
<context>
    <name>YVRepAPArrangeWin</name>
    <message>
        <source>Annual Plan List</source>
        <translation>Annual Plan List</translation>
    </message>
    <message>
        <source>Annual Plan Arrange List</source>
        <translation>Annual Plan Arrange List</translation>
    </message>
    <message>
        <source>Annual Plan Arrange Detail</source>
        <translation>Annual Plan Arrange Detail</translation>
    </message>
</context>
<context>
    <name>YVRepAPManagementWin</name>
    <message>
        <source>Annual Plan List</source>
        <translation>Annual Plan List</translation>
    </message>
    <message>
        <source>Annual Plan Detail</source>
        <translation>Annual Plan Detail</translation>
    </message>
    <message>
        <source>Annual Plan Approve History List</source>
        <translation>Annual Plan Approve History List</translation>
    </message>
</context>
<context>
    <name>YVRepAnnualPlanAdd</name>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Service:Retractable bollard,Provide Water,power and garbage
</source>
        <translation>Service:Retractable bollard,Provide Water,power and garbage
</translation>
    </message>
    <message>
        <source>Add Annual Plan</source>
        <translation>Add Annual Plan</translation>
    </message>
    <message>
        <source>Copy Annual Plan</source>
        <translation>Copy Annual Plan</translation>
    </message>
    <message>
        <source>Edit Annual Plan</source>
        <translation>Edit Annual Plan</translation>
    </message>
    <message>
        <source>an annual plan has been added successfully.</source>
        <translation>an annual plan has been added successfully.</translation>
    </message>
    <message>
        <source>an annual plan has been edit successfully.</source>
        <translation>an annual plan has been edit successfully.</translation>
    </message>
    <message>
        <source>Annual Plan Name</source>
        <translation>Annual Plan Name</translation>
    </message>
    <message>
        <source>Please input the name of annual plan.</source>
        <translation>Please input the name of annual plan.</translation>
    </message>
    <message>
        <source>Plan year</source>
        <translation>Plan year</translation>
    </message>
    <message>
        <source>Please input annual plan year</source>
        <translation>Please input annual plan year</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Please input budget unit</source>
        <translation>Please input budget unit</translation>
    </message>
    <message>
        <source>Annual Plan Code</source>
        <translation>Annual Plan Code</translation>
    </message>
    <message>
        <source>Please input annual plan code.</source>
        <translation>Please input annual plan code.</translation>
    </message>
    <message>
        <source>Repair Days</source>
        <translation>Repair Days</translation>
    </message>
    <message>
        <source>Please input estimate repair days.</source>
        <translation>Please input estimate repair days.</translation>
    </message>
    <message>
        <source>Create Date</source>
        <translation>Create Date</translation>
    </message>
    <message>
        <source>Please select create date of the plan.</source>
        <translation>Please select create date of the plan.</translation>
    </message>
    <message>
        <source>Creater  person</source>
        <translation>Creater  person</translation>
    </message>
    <message>
        <source>Please input person of the plan.</source>
        <translation>Please input person of the plan.</translation>
    </message>
    <message>
        <source>Begin Date</source>
        <translation>Begin Date</translation>
    </message>
    <message>
        <source>Please select Begin date of the plan.</source>
        <translation>Please select Begin date of the plan.</translation>
    </message>
    <message>
        <source>Finish Date</source>
        <translation>Finish Date</translation>
    </message>
    <message>
        <source>Please select Finish date of the plan.</source>
        <translation>Please select Finish date of the plan.</translation>
    </message>
    <message>
        <source>Repair Vendor</source>
        <translation>Repair Vendor</translation>
    </message>
    <message>
        <source>Please select repair vendor.</source>
        <translation>Please select repair vendor.</translation>
    </message>
    <message>
        <source>Repair Port</source>
        <translation>Repair Port</translation>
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
        <source>Please select repair port.</source>
        <translation>Please select repair port.</translation>
    </message>
    <message>
        <source>Load Request</source>
        <translation>Load Request</translation>
    </message>
    <message>
        <source>Please input load request.</source>
        <translation>Please input load request.</translation>
    </message>
    <message>
        <source>Dangerous Request</source>
        <translation>Dangerous Request</translation>
    </message>
    <message>
        <source>Please input dangerous request.</source>
        <translation>Please input dangerous request.</translation>
    </message>
    <message>
        <source>Draw Request</source>
        <translation>Draw Request</translation>
    </message>
    <message>
        <source>Please input draw request.</source>
        <translation>Please input draw request.</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Please input remarks.</source>
        <translation>Please input remarks.</translation>
    </message>
    <message>
        <source>Plan Content</source>
        <translation>Plan Content</translation>
    </message>
    <message>
        <source>Please input plan content.</source>
        <translation>Please input plan content.</translation>
    </message>
    <message>
        <source>Please input annual plan name.</source>
        <translation>Please input annual plan name.</translation>
    </message>
    <message>
        <source>Please input budget</source>
        <translation>Please input budget</translation>
    </message>
    <message>
        <source>Finish date can not be earlier than begin date</source>
        <translation>Finish date can not be earlier than begin date</translation>
    </message>
    <message>
        <source>Please input plan content</source>
        <translation>Please input plan content</translation>
    </message>
    <message>
        <source>Plan Basic Info</source>
        <translation>Plan Basic Info</translation>
    </message>
</context>
<context>
    <name>YVRepAnnualPlanApproveWin</name>
    <message>
        <source>Annual Plan Approve List</source>
        <translation>Annual Plan Approve List</translation>
    </message>
    <message>
        <source>Annual Plan Arrange Detail</source>
        <translation>Annual Plan Arrange Detail</translation>
    </message>
    <message>
        <source>Annual Plan Arrange Approve History List</source>
        <translation>Annual Plan Arrange Approve History List</translation>
    </message>
</context>
<context>
    <name>YVRepAnnualPlanArrangeAdd</name>
    <message>
        <source>Add Repair Arrange</source>
        <translation>Add Repair Arrange</translation>
    </message>
    <message>
        <source>Edit Repair Arrange</source>
        <translation>Edit Repair Arrange</translation>
    </message>
    <message>
        <source>A repair arrange has been added successfully.</source>
        <translation>A repair arrange has been added successfully.</translation>
    </message>
    <message>
        <source>A repair arrange has been edited successfully.</source>
        <translation>A repair arrange has been edited successfully.</translation>
    </message>
    <message>
        <source>Arrange Code</source>
        <translation>Arrange Code</translation>
    </message>
    <message>
        <source>Please input arrange code of the repair.</source>
        <translation>Please input arrange code of the repair.</translation>
    </message>
    <message>
        <source>Arrange Person</source>
        <translation>Arrange Person</translation>
    </message>
    <message>
        <source>Please input arrange person of the repair.</source>
        <translation>Please input arrange person of the repair.</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Please select unit of expense.</source>
        <translation>Please select unit of expense.</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>Please select arrange start date of the repair.</source>
        <translation>Please select arrange start date of the repair.</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Please select arrange completed date of the repair.</source>
        <translation>Please select arrange completed date of the repair.</translation>
    </message>
    <message>
        <source>Arrange Context</source>
        <translation>Arrange Context</translation>
    </message>
    <message>
        <source>Please input arrange context of the repair.</source>
        <translation>Please input arrange context of the repair.</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input arrange remark of the repair.</source>
        <translation>Please input arrange remark of the repair.</translation>
    </message>
    <message>
        <source>Please input expense budget.</source>
        <translation>Please input expense budget.</translation>
    </message>
    <message>
        <source>A expense budget of annual plan arrange can be null</source>
        <translation>A expense budget of annual plan arrange can be null</translation>
    </message>
    <message>
        <source>ExecStartDate should be early execFinishDate.</source>
        <translation>ExecStartDate should be early execFinishDate.</translation>
    </message>
    <message>
        <source>Please input content of arrange.</source>
        <translation>Please input content of arrange.</translation>
    </message>
</context>
<context>
    <name>YVRepAnnualPlanArrangeDetail</name>
    <message>
        <source>Failed to get the repair arrange detail.</source>
        <translation>Failed to get the repair arrange detail.</translation>
    </message>
    <message>
        <source>Arrange Code</source>
        <translation>Arrange Code</translation>
    </message>
    <message>
        <source>Arrange Status</source>
        <translation>Arrange Status</translation>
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
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Expense Unit</source>
        <translation>Expense Unit</translation>
    </message>
    <message>
        <source>Arrange Person</source>
        <translation>Arrange Person</translation>
    </message>
    <message>
        <source>Arrange Date</source>
        <translation>Arrange Date</translation>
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
        <source>Arrange Context</source>
        <translation>Arrange Context</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
</context>
<context>
    <name>YVRepAnnualPlanArrangeList</name>
    <message>
        <source>The plan number is null.</source>
        <translation>The plan number is null.</translation>
    </message>
    <message>
        <source>The current plan also does not approve the annual maintenance by or has been completed, maintenance arrangements can not be added</source>
        <translation>The current plan also does not approve the annual maintenance by or has been completed, maintenance arrangements can not be added</translation>
    </message>
    <message>
        <source>This arrange has been arranged,not allowed to edit.</source>
        <translation>This arrange has been arranged,not allowed to edit.</translation>
    </message>
    <message>
        <source>This arrange has been arranged,not allowed to delete.</source>
        <translation>This arrange has been arranged,not allowed to delete.</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Not Arranged</source>
        <translation>Not Arranged</translation>
    </message>
    <message>
        <source>Arranged</source>
        <translation>Arranged</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Arrange</translation>
    </message>
    <message>
        <source>Please fill an arrange information before you arrange it.</source>
        <translation>Please fill an arrange information before you arrange it.</translation>
    </message>
    <message>
        <source>Are you sure to arrange the plan annual?</source>
        <translation>Are you sure to arrange the plan annual?</translation>
    </message>
    <message>
        <source>An arrange has been arranged successfully.</source>
        <translation>An arrange has been arranged successfully.</translation>
    </message>
    <message>
        <source>Arrange Date</source>
        <translation>Arrange Date</translation>
    </message>
    <message>
        <source>Arrange Person</source>
        <translation>Arrange Person</translation>
    </message>
    <message>
        <source>Exec. Start Date</source>
        <translation>Exec. Start Date</translation>
    </message>
    <message>
        <source>Exec. Finish Date</source>
        <translation>Exec. Finish Date</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Budget Unit</source>
        <translation>Budget Unit</translation>
    </message>
    <message>
        <source>Arrange Status</source>
        <translation>Arrange Status</translation>
    </message>
    <message>
        <source>Please select an arrange to edit.</source>
        <translation>Please select an arrange to edit.</translation>
    </message>
    <message>
        <source>Please select an arrange to delete.</source>
        <translation>Please select an arrange to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete an arrange?</source>
        <translation>Are you sure to delete an arrange?</translation>
    </message>
    <message>
        <source>An arrange has been deleted successfully.</source>
        <translation>An arrange has been deleted successfully.</translation>
    </message>
    <message>
        <source>This arrange has been arranged,not allowed to arrange again.</source>
        <translation>This arrange has been arranged,not allowed to arrange again.</translation>
    </message>
</context>
<context>
    <name>YVRepAnnualPlanDetail</name>
    <message>
        <source>Failed to get annual plan detail.</source>
        <translation>Failed to get annual plan detail.</translation>
    </message>
    <message>
        <source>Annual Plan Name</source>
        <translation>Annual Plan Name</translation>
    </message>
    <message>
        <source>Annual Plan Code</source>
        <translation>Annual Plan Code</translation>
    </message>
    <message>
        <source>Plan year</source>
        <translation>Plan year</translation>
    </message>
    <message>
        <source>Plan Status</source>
        <translation>Plan Status</translation>
    </message>
    <message>
        <source>Create Date</source>
        <translation>Create Date</translation>
    </message>
    <message>
        <source>Create person</source>
        <translation>Create person</translation>
    </message>
    <message>
        <source>Bugdet</source>
        <translation>Bugdet</translation>
    </message>
    <message>
        <source>Budget Unit</source>
        <translation>Budget Unit</translation>
    </message>
    <message>
        <source>Begin Date</source>
        <translation>Begin Date</translation>
    </message>
    <message>
        <source>Finish Date</source>
        <translation>Finish Date</translation>
    </message>
    <message>
        <source>Repair Vendor</source>
        <translation>Repair Vendor</translation>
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
        <source>Repire Port</source>
        <translation>Repire Port</translation>
    </message>
    <message>
        <source>Repair Days</source>
        <translation>Repair Days</translation>
    </message>
    <message>
        <source>Load Request</source>
        <translation>Load Request</translation>
    </message>
    <message>
        <source>Dangerous Request</source>
        <translation>Dangerous Request</translation>
    </message>
    <message>
        <source>Draw Request</source>
        <translation>Draw Request</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Plan Content</source>
        <translation>Plan Content</translation>
    </message>
    <message>
        <source>Plan Detail</source>
        <translation>Plan Detail</translation>
    </message>
</context>
<context>
    <name>YVRepAnnualPlanList</name>
    <message>
        <source>copy</source>
        <translation>copy</translation>
    </message>
    <message>
        <source>Please select a ship.</source>
        <translation>Please select a ship.</translation>
    </message>
    <message>
        <source>This piece of annual plan has already been submitted.you can not edited</source>
        <translation>This piece of annual plan has already been submitted.you can not edited</translation>
    </message>
    <message>
        <source>This piece of annual plan has already been pass approve.you can not edited</source>
        <translation>This piece of annual plan has already been pass approve.you can not edited</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>Plan Name</translation>
    </message>
    <message>
        <source>Plan Year</source>
        <translation>Plan Year</translation>
    </message>
    <message>
        <source>Ship Name</source>
        <translation>Ship Name</translation>
    </message>
    <message>
        <source>Create Person</source>
        <translation>Create Person</translation>
    </message>
    <message>
        <source>budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Budget Unit</source>
        <translation>Budget Unit</translation>
    </message>
    <message>
        <source>Plan Status</source>
        <translation>Plan Status</translation>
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
        <source>Approved</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Please select a piece of annual plan to submit.</source>
        <translation>Please select a piece of annual plan to submit.</translation>
    </message>
    <message>
        <source>Are you sure to submit an annual plan?</source>
        <translation>Are you sure to submit an annual plan?</translation>
    </message>
    <message>
        <source>A pice of Annual Plan has been submitted successfully.</source>
        <translation>A pice of Annual Plan has been submitted successfully.</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>Please select a piece of annual plan to approve.</source>
        <translation>Please select a piece of annual plan to approve.</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>Please select a piece of plan to edit.</source>
        <translation>Please select a piece of plan to edit.</translation>
    </message>
    <message>
        <source>Please select a piece of plan to edit,or you won&apos;t edit</source>
        <translation>Please select a piece of plan to edit,or you won&apos;t edit</translation>
    </message>
    <message>
        <source>Please select a annual plan number to delete.</source>
        <translation>Please select a annual plan number to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a annual plan number?</source>
        <translation>Are you sure to delete a annual plan number?</translation>
    </message>
    <message>
        <source>A Annual Plan has been deleted successfully.</source>
        <translation>A Annual Plan has been deleted successfully.</translation>
    </message>
    <message>
        <source>This piece of annual plan has pass approve.</source>
        <translation>This piece of annual plan has pass approve.</translation>
    </message>
    <message>
        <source>This piece of annual plan has been submitted.</source>
        <translation>This piece of annual plan has been submitted.</translation>
    </message>
    <message>
        <source>Please select a piece of plan to copy.</source>
        <translation>Please select a piece of plan to copy.</translation>
    </message>
    <message>
        <source>Please select a piece of plan to copy,or you won&apos;t copy</source>
        <translation>Please select a piece of plan to copy,or you won&apos;t copy</translation>
    </message>
    <message>
        <source>Please select a annual plan number to detele,or you won&apos;t delete</source>
        <translation>Please select a annual plan number to detele,or you won&apos;t delete</translation>
    </message>
</context>
<context>
    <name>YVRepApp</name>
    <message>
        <source>Repair Management</source>
        <translation>Repair Management</translation>
    </message>
    <message>
        <source>Repair Project Management</source>
        <translation>Repair Project Management</translation>
    </message>
    <message>
        <source>Annual Plan Arrange</source>
        <translation>Annual Plan Arrange</translation>
    </message>
    <message>
        <source>Annual Plan Management</source>
        <translation>Annual Plan Management</translation>
    </message>
    <message>
        <source>Annual Plan Approve</source>
        <translation>Annual Plan Approve</translation>
    </message>
    <message>
        <source>Repair Finance Management</source>
        <translation>Repair Finance Management</translation>
    </message>
</context>
<context>
    <name>YVRepEffectWosList</name>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>Please select a repair receipt to edit.</source>
        <translation>Please select a repair receipt to edit.</translation>
    </message>
    <message>
        <source>Wos. Code</source>
        <translation>Wos. Code</translation>
    </message>
    <message>
        <source>Wos. Name</source>
        <translation>Wos. Name</translation>
    </message>
    <message>
        <source>comp. Name</source>
        <translation>Component Name</translation>
    </message>
    <message>
        <source>Pms. Code</source>
        <translation>Pms. Code</translation>
    </message>
    <message>
        <source>Wos. Department</source>
        <translation>Wos. Department</translation>
    </message>
    <message>
        <source>Wos. Plan Date</source>
        <translation>Wos. Plan Date</translation>
    </message>
    <message>
        <source>Wos. Arrange Date</source>
        <translation>Wos. Arrange Date</translation>
    </message>
    <message>
        <source>The repair order has been confirmed: its work orders can no longer be changed.</source>
        <translation>The repair order has been confirmed: its work orders can no longer be changed.</translation>
    </message>
</context>
<context>
    <name>YVRepEffectWosUpdateList</name>
    <message>
        <source>Edit Effect Wos</source>
        <translation>Edit Effect Wos</translation>
    </message>
    <message>
        <source>Repair Number</source>
        <translation>Repair Number</translation>
    </message>
    <message>
        <source>You didn&apos;t config, it is no needed to save.</source>
        <translation>You didn&apos;t config, it is no needed to save.</translation>
    </message>
    <message>
        <source>A repair wos has been edited successfully.</source>
        <translation>A repair wos has been edited successfully.</translation>
    </message>
    <message>
        <source>Wos. Number</source>
        <translation>Wos. Number</translation>
    </message>
    <message>
        <source>Wos. Code</source>
        <translation>Wos. Code</translation>
    </message>
    <message>
        <source>Wos. Name</source>
        <translation>Wos. Name</translation>
    </message>
    <message>
        <source>comp. Name</source>
        <translation>comp. Name</translation>
    </message>
    <message>
        <source>Pms. Code</source>
        <translation>Pms. Code</translation>
    </message>
    <message>
        <source>Ship Duties Name</source>
        <translation>Ship Duties Name</translation>
    </message>
    <message>
        <source>Wos. Department</source>
        <translation>Wos. Department</translation>
    </message>
    <message>
        <source>Wos. Plan Date</source>
        <translation>Wos. Plan Date</translation>
    </message>
    <message>
        <source>Wos. Arrange Date</source>
        <translation>Wos. Arrange Date</translation>
    </message>
    <message>
        <source>Wos. Complete Date</source>
        <translation>Wos. Complete Date</translation>
    </message>
    <message>
        <source>Wos. Status</source>
        <translation>Wos. Status</translation>
    </message>
    <message>
        <source>Current repair wos have no effective wos.</source>
        <translation>Current repair wos have no effective wos.</translation>
    </message>
</context>
<context>
    <name>YVRepInfoAdd</name>
    <message>
        <source>Add Rep</source>
        <translation>Add Rep</translation>
    </message>
    <message>
        <source>an rep has been added successfully.</source>
        <translation>an rep has been added successfully.</translation>
    </message>
    <message>
        <source>Finish Rep</source>
        <translation>Finish Rep</translation>
    </message>
    <message>
        <source>an finish infor has been edit successfully.</source>
        <translation>an finish infor has been edit successfully.</translation>
    </message>
    <message>
        <source>Confirm Finish</source>
        <translation>Confirm Finish</translation>
    </message>
    <message>
        <source>an confirm has been edit successfully.</source>
        <translation>an confirm has been edit successfully.</translation>
    </message>
    <message>
        <source>Edit Rep</source>
        <translation>Edit Rep</translation>
    </message>
    <message>
        <source>an rep has been edit successfully.</source>
        <translation>an rep has been edit successfully.</translation>
    </message>
    <message>
        <source>Rep Name</source>
        <translation>Rep Name</translation>
    </message>
    <message>
        <source>Please input the name of rep.</source>
        <translation>Please input the name of rep.</translation>
    </message>
    <message>
        <source>Rep Code</source>
        <translation>Rep Code</translation>
    </message>
    <message>
        <source>Please input Rep code.</source>
        <translation>Please input Rep code.</translation>
    </message>
    <message>
        <source>Equ</source>
        <translation>Equ</translation>
    </message>
    <message>
        <source>Please select equ of the rep.</source>
        <translation>Please select equ of the rep.</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervisor</translation>
    </message>
    <message>
        <source>Please select charge person</source>
        <translation>Please select charge person</translation>
    </message>
    <message>
        <source>Plan Begin Date</source>
        <translation>Plan Begin Date</translation>
    </message>
    <message>
        <source>Please select begin date of the plan.</source>
        <translation>Please select begin date of the plan.</translation>
    </message>
    <message>
        <source>Please select finish date of the plan.</source>
        <translation>Please select finish date of the plan.</translation>
    </message>
    <message>
        <source>money</source>
        <translation>money</translation>
    </message>
    <message>
        <source>Please select unit of expense.</source>
        <translation>Please select unit of expense.</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Please input budget of the rep.</source>
        <translation>Please input budget of the rep.</translation>
    </message>
    <message>
        <source>Charge Person</source>
        <translation>Charge Person</translation>
    </message>
    <message>
        <source>Damage</source>
        <translation>Damage</translation>
    </message>
    <message>
        <source>Please input damage.</source>
        <translation>Please input damage.</translation>
    </message>
    <message>
        <source>Repair Request</source>
        <translation>Repair Request</translation>
    </message>
    <message>
        <source>Please input repair request.</source>
        <translation>Please input repair request.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Please input repair content.</source>
        <translation>Please input repair content.</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Please input remarks.</source>
        <translation>Please input remarks.</translation>
    </message>
    <message>
        <source>Please input rep name.</source>
        <translation>Please input rep name.</translation>
    </message>
    <message>
        <source>Please input Equ</source>
        <translation>Please input Equ</translation>
    </message>
    <message>
        <source>Plan begin date should be eariler than plan end date.</source>
        <translation>Plan begin date should be eariler than plan end date.</translation>
    </message>
    <message>
        <source>Repair Begin Date</source>
        <translation>Repair Begin Date</translation>
    </message>
    <message>
        <source>Please select begin date of the repair.</source>
        <translation>Please select begin date of the repair.</translation>
    </message>
    <message>
        <source>Repair Finish Date</source>
        <translation>Repair Finish Date</translation>
    </message>
    <message>
        <source>Please select finish date of the repair.</source>
        <translation>Please select finish date of the repair.</translation>
    </message>
    <message>
        <source>Finish Remark</source>
        <translation>Finish Remark</translation>
    </message>
    <message>
        <source>Please input finish remark.</source>
        <translation>Please input finish remark.</translation>
    </message>
    <message>
        <source>Fact begin date should be eariler than Fact end date.</source>
        <translation>Fact begin date should be eariler than Fact end date.</translation>
    </message>
    <message>
        <source>Please input fin</source>
        <translation>Please input fin</translation>
    </message>
    <message>
        <source>an confirm infor has been edit successfully.</source>
        <translation>an confirm infor has been edit successfully.</translation>
    </message>
    <message>
        <source>Plan Finish Person</source>
        <translation>Plan Finish Person</translation>
    </message>
</context>
<context>
    <name>YVRepInfoDetail</name>
    <message>
        <source>Failed to get the repair order detail.</source>
        <translation>Failed to get the repair order detail.</translation>
    </message>
    <message>
        <source>Rep Name</source>
        <translation>Rep Name</translation>
    </message>
    <message>
        <source>Rep Code</source>
        <translation>Rep Code</translation>
    </message>
    <message>
        <source>Rep Status</source>
        <translation>Rep Status</translation>
    </message>
    <message>
        <source>Equ</source>
        <translation>Equ</translation>
    </message>
    <message>
        <source>Plan Begin Date</source>
        <translation>Plan Begin Date</translation>
    </message>
    <message>
        <source>Plan Finish Date</source>
        <translation>Plan Finish Date</translation>
    </message>
    <message>
        <source>Repair Begin Date</source>
        <translation>Repair Begin Date</translation>
    </message>
    <message>
        <source>Repair Finish Date</source>
        <translation>Repair Finish Date</translation>
    </message>
    <message>
        <source>money</source>
        <translation>money</translation>
    </message>
    <message>
        <source>Money Unit</source>
        <translation>Money Unit</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Charge Person</source>
        <translation>Charge Person</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Supervisor</translation>
    </message>
    <message>
        <source>Opr Name</source>
        <translation>Opr Name</translation>
    </message>
    <message>
        <source>Opr Time</source>
        <translation>Opr Time</translation>
    </message>
    <message>
        <source>Damage</source>
        <translation>Damage</translation>
    </message>
    <message>
        <source>Repair Request</source>
        <translation>Repair Request</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Opr Finish Person</source>
        <translation>Opr Finish Person</translation>
    </message>
    <message>
        <source>Create Time</source>
        <translation>Create Time</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Remarks</translation>
    </message>
</context>
<context>
    <name>YVRepInfoList</name>
    <message>
        <source>copy</source>
        <translation>copy</translation>
    </message>
    <message>
        <source>Please select project work at first.If project work is null,Please add project work.</source>
        <translation>Please select project work at first.If project work is null,Please add project work.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>The work has already finished,are you sure add repair to this work.</source>
        <translation>The work has already finished,are you sure add repair to this work.</translation>
    </message>
    <message>
        <source>This rep had been confirmed,you can not edit.</source>
        <translation>This rep had been confirmed,you can not edit.</translation>
    </message>
    <message>
        <source>This rep had been confirmed,you can not delete.</source>
        <translation>This rep had been confirmed,you can not delete.</translation>
    </message>
    <message>
        <source>This rep had not been finished,you should finish firstly.</source>
        <translation>This rep had not been finished,you should finish firstly.</translation>
    </message>
    <message>
        <source>Please select a piece of rep to edit.</source>
        <translation>Please select a piece of rep to edit.</translation>
    </message>
    <message>
        <source>Not Finished</source>
        <translation>Not Finished</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmed</translation>
    </message>
    <message>
        <source>addfinish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>confirm</translation>
    </message>
    <message>
        <source>Repair Code</source>
        <translation>Repair Code</translation>
    </message>
    <message>
        <source>Repair Name</source>
        <translation>Repair Name</translation>
    </message>
    <message>
        <source>Repair Status</source>
        <translation>Repair Status</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>Ship</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Plan Start Date</source>
        <translation>Plan Start Date</translation>
    </message>
    <message>
        <source>Plan Finish Date</source>
        <translation>Plan Finish Date</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Please select a piece of rep to edit,or you won&apos;t edit</source>
        <translation>Please select a piece of rep to edit,or you won&apos;t edit</translation>
    </message>
    <message>
        <source>Please select a piece of rep Information to delete.</source>
        <translation>Please select a piece of rep Information to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete piece of rep info?If you choose &apos;yes&apos;,the spare parts info,consumption of spare parts and affected work orders will be deleted abandoned.</source>
        <translation>Are you sure to delete piece of rep info?If you choose &apos;yes&apos;,the spare parts info,consumption of spare parts and affected work orders will be deleted abandoned.</translation>
    </message>
    <message>
        <source>A repair order has been deleted successfully.</source>
        <translation>A repair order has been deleted successfully.</translation>
    </message>
    <message>
        <source>Please select a piece of rep Information to delete,or you won&apos;t delete</source>
        <translation>Please select a piece of rep Information to delete,or you won&apos;t delete</translation>
    </message>
</context>
<context>
    <name>YVRepPartDialog</name>
    <message>
        <source>A part has been added successfully.</source>
        <translation>A part has been added successfully.</translation>
    </message>
    <message>
        <source>Part Name</source>
        <translation>Part Name</translation>
    </message>
    <message>
        <source>Please select a part.</source>
        <translation>Please select a part.</translation>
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
        <source>Part</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Add Ordain Part</source>
        <translation>Add Ordain Part</translation>
    </message>
    <message>
        <source>Edit Ordain Part</source>
        <translation>Edit Ordain Part</translation>
    </message>
    <message>
        <source>A part has been edited successfully.</source>
        <translation>A part has been edited successfully.</translation>
    </message>
    <message>
        <source>Ordain Quantity</source>
        <translation>Ordain Quantity</translation>
    </message>
    <message>
        <source>Please select part.</source>
        <translation>Please select part.</translation>
    </message>
    <message>
        <source>A part can not be null</source>
        <translation>A part can not be null</translation>
    </message>
    <message>
        <source>Please input amount.</source>
        <translation>Please input amount.</translation>
    </message>
    <message>
        <source>A amount can not be null</source>
        <translation>A amount can not be null</translation>
    </message>
    <message>
        <source>Please select unit of amount.</source>
        <translation>Please select unit of amount.</translation>
    </message>
    <message>
        <source>Add Part Consumption</source>
        <translation>Add Part Consumption</translation>
    </message>
    <message>
        <source>Edit Part Consumption</source>
        <translation>Edit Part Consumption</translation>
    </message>
    <message>
        <source>A consumption part has been edited successfully.</source>
        <translation>A consumption part has been edited successfully.</translation>
    </message>
    <message>
        <source>Part Consumption Quantity</source>
        <translation>Part Consumption Quantity</translation>
    </message>
    <message>
        <source>Please input  Quantity .</source>
        <translation>Please input  Quantity .</translation>
    </message>
    <message>
        <source>Please select Quantity unit.</source>
        <translation>Please select Quantity unit.</translation>
    </message>
</context>
<context>
    <name>YVRepPartList</name>
    <message>
        <source>Repair Name</source>
        <translation>Repair Name</translation>
    </message>
    <message>
        <source>Part Name</source>
        <translation>Part Name</translation>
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
        <source>A part has been deleted successfully.</source>
        <translation>A part has been deleted successfully.</translation>
    </message>
    <message>
        <source>Scheduled Part Quantity</source>
        <translation>Scheduled Part Quantity</translation>
    </message>
    <message>
        <source>Scheduled Unit</source>
        <translation>Scheduled Unit</translation>
    </message>
    <message>
        <source>Are you sure to delete a part?</source>
        <translation>Are you sure to delete a part?</translation>
    </message>
    <message>
        <source>Used Part Quantity</source>
        <translation>Used Part Quantity</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Unit Name</translation>
    </message>
    <message>
        <source>Are you sure to delete a part</source>
        <translation>Are you sure to delete a part</translation>
    </message>
    <message>
        <source>The repair order has been confirmed: its parts can no longer be changed.</source>
        <translation>The repair order has been confirmed: its parts can no longer be changed.</translation>
    </message>
</context>
<context>
    <name>YVRepProjectAdd</name>
    <message>
        <source>Add Repair Project</source>
        <translation>Add Repair Project</translation>
    </message>
    <message>
        <source>Copy Repair Project</source>
        <translation>Copy Repair Project</translation>
    </message>
    <message>
        <source>Complete Repir Project</source>
        <translation>Complete Repir Project</translation>
    </message>
    <message>
        <source>Edit Repair Project</source>
        <translation>Edit Repair Project</translation>
    </message>
    <message>
        <source>A repair project has been added successfully.</source>
        <translation>A repair project has been added successfully.</translation>
    </message>
    <message>
        <source>A repair project has been completed successfully.</source>
        <translation>A repair project has been completed successfully.</translation>
    </message>
    <message>
        <source>A repair project has been edited successfully.</source>
        <translation>A repair project has been edited successfully.</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Project Name</translation>
    </message>
    <message>
        <source>Please input project name of the repair.</source>
        <translation>Please input project name of the repair.</translation>
    </message>
    <message>
        <source>Plan Start Date</source>
        <translation>Plan Start Date</translation>
    </message>
    <message>
        <source>Please select project plan start date of the repair.</source>
        <translation>Please select project plan start date of the repair.</translation>
    </message>
    <message>
        <source>Plan End Date</source>
        <translation>Plan End Date</translation>
    </message>
    <message>
        <source>Please select project plan end date of the repair.</source>
        <translation>Please select project plan end date of the repair.</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Please select unit of expense.</source>
        <translation>Please select unit of expense.</translation>
    </message>
    <message>
        <source>Project Charger</source>
        <translation>Project Charger</translation>
    </message>
    <message>
        <source>Please select project charger of the repair.</source>
        <translation>Please select project charger of the repair.</translation>
    </message>
    <message>
        <source>Project Code</source>
        <translation>Project Code</translation>
    </message>
    <message>
        <source>Please input project code of the repair.</source>
        <translation>Please input project code of the repair.</translation>
    </message>
    <message>
        <source>Ship Name</source>
        <translation>Ship Name</translation>
    </message>
    <message>
        <source>Display ship of repair project</source>
        <translation>Display ship of repair project</translation>
    </message>
    <message>
        <source>Project Context</source>
        <translation>Project Context</translation>
    </message>
    <message>
        <source>Please input project context of the repair.</source>
        <translation>Please input project context of the repair.</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>Please select project start date of the repair.</source>
        <translation>Please select project start date of the repair.</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Please select project completed date of the repair.</source>
        <translation>Please select project completed date of the repair.</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>Please input project cost of the repair.</source>
        <translation>Please input project cost of the repair.</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input project remark of the repair.</source>
        <translation>Please input project remark of the repair.</translation>
    </message>
    <message>
        <source>Please input project name.</source>
        <translation>Please input project name.</translation>
    </message>
    <message>
        <source>A project name can&apos;t be null,length limited in 100 characters.</source>
        <translation>A project name can&apos;t be null,length limited in 100 characters.</translation>
    </message>
    <message>
        <source>Plan start date should be earlier than plan end date.</source>
        <translation>Plan start date should be earlier than plan end date.</translation>
    </message>
    <message>
        <source>Please input fin.</source>
        <translation>Please input fin.</translation>
    </message>
    <message>
        <source>&lt;p&gt;one:Base on rep annualPlan :usually,one AnnualPlan,need one rep project&lt;/p&gt;</source>
        <translation>&lt;p&gt;one:Base on rep annualPlan :usually,one AnnualPlan,need one rep project&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;two:after rep project,you can add work&lt;/p&gt;</source>
        <translation>&lt;p&gt;two:after rep project,you can add work&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>YVRepProjectDetail</name>
    <message>
        <source>Repair Project Detail</source>
        <translation>Repair Project Detail</translation>
    </message>
    <message>
        <source>Failed to get the repair project detail.</source>
        <translation>Failed to get the repair project detail.</translation>
    </message>
    <message>
        <source>Project Code</source>
        <translation>Project Code</translation>
    </message>
    <message>
        <source>Ship Name</source>
        <translation>Ship Name</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Project Name</translation>
    </message>
    <message>
        <source>Project Status</source>
        <translation>Project Status</translation>
    </message>
    <message>
        <source>Project Charger</source>
        <translation>Project Charger</translation>
    </message>
    <message>
        <source>Plan Start Date</source>
        <translation>Plan Start Date</translation>
    </message>
    <message>
        <source>Plan End Date</source>
        <translation>Plan End Date</translation>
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
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Expense Unit</source>
        <translation>Expense Unit</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Cost</translation>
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
        <source>Project Context</source>
        <translation>Project Context</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
</context>
<context>
    <name>YVRepProjectList</name>
    <message>
        <source>Please select a repair project to complete.</source>
        <translation>Please select a repair project to complete.</translation>
    </message>
    <message>
        <source>Please select a project plan to search detail.</source>
        <translation>Please select a project plan to search detail.</translation>
    </message>
    <message>
        <source>Not Completed</source>
        <translation>Not Completed</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>COMPLETE</source>
        <translation>COMPLETE</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Project Name</translation>
    </message>
    <message>
        <source>Project Status</source>
        <translation>Project Status</translation>
    </message>
    <message>
        <source>Charger</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Plan Start Date</source>
        <translation>Plan Start Date</translation>
    </message>
    <message>
        <source>Plan Finish Date</source>
        <translation>Plan Finish Date</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Please select a repair project to edit.</source>
        <translation>Please select a repair project to edit.</translation>
    </message>
    <message>
        <source>Please select a repair project to delete.</source>
        <translation>Please select a repair project to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a repair project?</source>
        <translation>Are you sure to delete a repair project?</translation>
    </message>
    <message>
        <source>A repair project has been deleted successfully.</source>
        <translation>A repair project has been deleted successfully.</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>copy</translation>
    </message>
    <message>
        <source>Please select a ship.</source>
        <translation>Please select a ship.</translation>
    </message>
    <message>
        <source>It couldn&apos;t be edited since it has been completed.</source>
        <translation>It couldn&apos;t be edited since it has been completed.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Are you sure to delete a repair project? This repair project has been completed.</source>
        <translation>Are you sure to delete a repair project? This repair project has been completed.</translation>
    </message>
    <message>
        <source>Please select a project plan to search detail,or you won&apos;t search project detail.</source>
        <translation>Please select a project plan to search detail,or you won&apos;t search project detail.</translation>
    </message>
    <message>
        <source>Please select a repair project to copy.</source>
        <translation>Please select a repair project to copy.</translation>
    </message>
</context>
<context>
    <name>YVRepProjectWin</name>
    <message>
        <source>Repair Project List</source>
        <translation>Repair Project List</translation>
    </message>
    <message>
        <source>Work &amp; Repair list</source>
        <translation>Work &amp; Repair list</translation>
    </message>
    <message>
        <source>Work List</source>
        <translation>Work List</translation>
    </message>
    <message>
        <source>Repair List</source>
        <translation>Repair List</translation>
    </message>
    <message>
        <source>Repair Sheet Detail</source>
        <translation>Repair Sheet Detail</translation>
    </message>
    <message>
        <source>Scheduled Part List</source>
        <translation>Scheduled Part List</translation>
    </message>
    <message>
        <source>Part Consumption List</source>
        <translation>Part Consumption List</translation>
    </message>
    <message>
        <source>Effect Wos List</source>
        <translation>Effect Wos List</translation>
    </message>
</context>
<context>
    <name>YVRepWorkAdd</name>
    <message>
        <source>Add Repair Work</source>
        <translation>Add Repair Work</translation>
    </message>
    <message>
        <source>Complete Repair Work</source>
        <translation>Complete Repair Work</translation>
    </message>
    <message>
        <source>Edit Repair Work</source>
        <translation>Edit Repair Work</translation>
    </message>
    <message>
        <source>A repair work has been added successfully.</source>
        <translation>A repair work has been added successfully.</translation>
    </message>
    <message>
        <source>A repair work has been completed successfully.</source>
        <translation>A repair work has been completed successfully.</translation>
    </message>
    <message>
        <source>A repair work has been edited successfully.</source>
        <translation>A repair work has been edited successfully.</translation>
    </message>
    <message>
        <source>Repair Work Name</source>
        <translation>Repair Work Name</translation>
    </message>
    <message>
        <source>Please input a repair work name.</source>
        <translation>Please input a repair work name.</translation>
    </message>
    <message>
        <source>Repair Shop</source>
        <translation>Repair Shop</translation>
    </message>
    <message>
        <source>Please select a repair shop.</source>
        <translation>Please select a repair shop.</translation>
    </message>
    <message>
        <source>Repair Work Type</source>
        <translation>Repair Work Type</translation>
    </message>
    <message>
        <source>Please select a repair work type.</source>
        <translation>Please select a repair work type.</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Please select unit of expense.</source>
        <translation>Please select unit of expense.</translation>
    </message>
    <message>
        <source>Repair Work Code</source>
        <translation>Repair Work Code</translation>
    </message>
    <message>
        <source>Please input a repair work code.</source>
        <translation>Please input a repair work code.</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Please input the name of charge.</source>
        <translation>Please input the name of charge.</translation>
    </message>
    <message>
        <source>Plan Start Date</source>
        <translation>Plan Start Date</translation>
    </message>
    <message>
        <source>Please select a plan start date.</source>
        <translation>Please select a plan start date.</translation>
    </message>
    <message>
        <source>Plan End Date</source>
        <translation>Plan End Date</translation>
    </message>
    <message>
        <source>Please select a plan end date.</source>
        <translation>Please select a plan end date.</translation>
    </message>
    <message>
        <source>Work Context</source>
        <translation>Work Context</translation>
    </message>
    <message>
        <source>Please input work context of repair.</source>
        <translation>Please input work context of repair.</translation>
    </message>
    <message>
        <source>Real Start Date</source>
        <translation>Real Start Date</translation>
    </message>
    <message>
        <source>Please select a real start date.</source>
        <translation>Please select a real start date.</translation>
    </message>
    <message>
        <source>Real End Date</source>
        <translation>Real End Date</translation>
    </message>
    <message>
        <source>Please select a real end date.</source>
        <translation>Please select a real end date.</translation>
    </message>
    <message>
        <source>Real Cost</source>
        <translation>Real Cost</translation>
    </message>
    <message>
        <source>Please input real cost.</source>
        <translation>Please input real cost.</translation>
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
        <source>Please set the repair work type</source>
        <translation>Please set the repair work type</translation>
    </message>
    <message>
        <source>Please input the name of repair work</source>
        <translation>Please input the name of repair work</translation>
    </message>
    <message>
        <source>Please input the fin of repair work</source>
        <translation>Please input the fin of repair work</translation>
    </message>
    <message>
        <source>Please select repair vendor.</source>
        <translation>Please select repair vendor.</translation>
    </message>
    <message>
        <source>Plan start date should be earlier than plan end date.</source>
        <translation>Plan start date should be earlier than plan end date.</translation>
    </message>
    <message>
        <source>Execute start date should be earlier than finish end date.</source>
        <translation>Execute start date should be earlier than finish end date.</translation>
    </message>
</context>
<context>
    <name>YVRepWorkDetail</name>
    <message>
        <source>Failed to get the repair work info detail info.</source>
        <translation>Failed to get the repair work info detail info.</translation>
    </message>
    <message>
        <source>Repair Work Name</source>
        <translation>Repair Work Name</translation>
    </message>
    <message>
        <source>Repair Work Code</source>
        <translation>Repair Work Code</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Repair Work Status</source>
        <translation>Repair Work Status</translation>
    </message>
    <message>
        <source>Repair Work Type</source>
        <translation>Repair Work Type</translation>
    </message>
    <message>
        <source>Plan Start Date</source>
        <translation>Plan Start Date</translation>
    </message>
    <message>
        <source>Plan End Date</source>
        <translation>Plan End Date</translation>
    </message>
    <message>
        <source>Real Start Date</source>
        <translation>Real Start Date</translation>
    </message>
    <message>
        <source>Real End Date</source>
        <translation>Real End Date</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Real Cost</source>
        <translation>Real Cost</translation>
    </message>
    <message>
        <source>Cost Unit</source>
        <translation>Cost Unit</translation>
    </message>
    <message>
        <source>Repair Shop</source>
        <translation>Repair Shop</translation>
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
        <source>Work Context</source>
        <translation>Work Context</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Repair Work Detail Info</source>
        <translation>Repair Work Detail Info</translation>
    </message>
</context>
<context>
    <name>YVRepWorkList</name>
    <message>
        <source>Please select a repair work to complete.</source>
        <translation>Please select a repair work to complete.</translation>
    </message>
    <message>
        <source>Please select a repair work to view.</source>
        <translation>Please select a repair work to view.</translation>
    </message>
    <message>
        <source>Not Completed</source>
        <translation>Not Completed</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>COMPLETE</source>
        <translation>COMPLETE</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Work Name</source>
        <translation>Work Name</translation>
    </message>
    <message>
        <source>Work Status</source>
        <translation>Work Status</translation>
    </message>
    <message>
        <source>Charger</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Work Type</source>
        <translation>Work Type</translation>
    </message>
    <message>
        <source>Plan Start Date</source>
        <translation>Plan Start Date</translation>
    </message>
    <message>
        <source>Plan Finish Date</source>
        <translation>Plan Finish Date</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>Cost Unit</source>
        <translation>Cost Unit</translation>
    </message>
    <message>
        <source>Rep. Vendor</source>
        <translation>Rep. Vendor</translation>
    </message>
    <message>
        <source>Please select a repair work to edit.</source>
        <translation>Please select a repair work to edit.</translation>
    </message>
    <message>
        <source>Please select a repair work to delete.</source>
        <translation>Please select a repair work to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a repair work?</source>
        <translation>Are you sure to delete a repair work?</translation>
    </message>
    <message>
        <source>An engineering has been deleted successfully.</source>
        <translation>An engineering has been deleted successfully.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>The project Number is null.</source>
        <translation>The project Number is null.</translation>
    </message>
    <message>
        <source>Please select a ship.</source>
        <translation>Please select a ship.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>The project has already finished,are you sure add work to this project.</source>
        <translation>The project has already finished,are you sure add work to this project.</translation>
    </message>
    <message>
        <source>It couldn&apos;t be edited since it has been completed.</source>
        <translation>It couldn&apos;t be edited since it has been completed.</translation>
    </message>
    <message>
        <source>Are you sure to delete a repair work? This repair project has been completed.</source>
        <translation>Are you sure to delete a repair work? This repair project has been completed.</translation>
    </message>
    <message>
        <source>It couldn&apos;t be finished since it has been completed.</source>
        <translation>It couldn&apos;t be finished since it has been completed.</translation>
    </message>
    <message>
        <source>Please select a repair work to copy.</source>
        <translation>Please select a repair work to copy.</translation>
    </message>
</context>
</TS>
