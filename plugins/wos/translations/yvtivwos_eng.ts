<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>YVWosApp</name>
    <message>
        <source>Wos. Management</source>
        <translation>Wos. Management</translation>
    </message>
    <message>
        <source>Wos. History</source>
        <translation>Wos. History</translation>
    </message>
    <message>
        <source>Wos. Job Management</source>
        <translation>Wos. Job Management</translation>
    </message>
    <message>
        <source>Wos. Trace</source>
        <translation>Wos. Trace</translation>
    </message>
    <message>
        <source>Wos. Init History</source>
        <translation>Wos. Init History</translation>
    </message>
    <message>
        <source>Wos. Init</source>
        <translation>Wos. Init</translation>
    </message>
</context>
<context>
    <name>YVWosArrange</name>
    <message>
        <source>Wos Arrange Edit</source>
        <translation>Wos Arrange Edit</translation>
    </message>
    <message>
        <source>Wos Arrange Again Edit</source>
        <translation>Wos Arrange Again Edit</translation>
    </message>
    <message>
        <source>A work order has been arranged successfully.</source>
        <translation>A work order has been arranged successfully.</translation>
    </message>
    <message>
        <source>Job Name</source>
        <translation>Job Name</translation>
    </message>
    <message>
        <source>Please input the job name.</source>
        <translation>Please input the job name.</translation>
    </message>
    <message>
        <source>Arrange Date</source>
        <translation>Arrange Date</translation>
    </message>
    <message>
        <source>Please select arrange date of the work order.</source>
        <translation>Please select arrange date of the work order.</translation>
    </message>
    <message>
        <source>Dept</source>
        <translation>Dept</translation>
    </message>
    <message>
        <source>Please select department of the work order.</source>
        <translation>Please select department of the work order.</translation>
    </message>
    <message>
        <source>Ship Duty</source>
        <translation>Ship Duty</translation>
    </message>
    <message>
        <source>Please select the ship duty.</source>
        <translation>Please select the ship duty.</translation>
    </message>
    <message>
        <source>Job Content</source>
        <translation>Job Content</translation>
    </message>
    <message>
        <source>Please input job content.</source>
        <translation>Please input job content.</translation>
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
        <source>Arrange date can not be earlier than today.</source>
        <translation>Arrange date can not be earlier than today.</translation>
    </message>
    <message>
        <source>Please select a Dept</source>
        <translation>Please select a Dept</translation>
    </message>
    <message>
        <source>Dept can&apos;t be null</source>
        <translation>Dept can&apos;t be null</translation>
    </message>
    <message>
        <source>Please select a ship duty</source>
        <translation>Please select a ship duty</translation>
    </message>
    <message>
        <source>A ship duty can&apos;t be null</source>
        <translation>A ship duty can&apos;t be null</translation>
    </message>
    <message>
        <source>Are you sure to change the wos&apos;s status to arrange?</source>
        <translation>Are you sure to change the wos&apos;s status to arrange?</translation>
    </message>
</context>
<context>
    <name>YVWosCalendarBridge</name>
    <message>
        <source>Sun</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
</context>
<context>
    <name>YVWosCancelEdit</name>
    <message>
        <source>Cancel Edit</source>
        <translation>Cancel Edit</translation>
    </message>
    <message>
        <source>A cancel has been edited successfully.</source>
        <translation>A cancel has been edited successfully.</translation>
    </message>
    <message>
        <source>Leave Edit</source>
        <translation>Leave Edit</translation>
    </message>
    <message>
        <source>A leaveout has been edited successfully.</source>
        <translation>A leaveout has been edited successfully.</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input reamrk of the defect.</source>
        <translation>Please input reamrk of the defect.</translation>
    </message>
    <message>
        <source>Are you sure to change the wos&apos;s status to cancel?</source>
        <translation>Are you sure to change the wos&apos;s status to cancel?</translation>
    </message>
    <message>
        <source>Are you sure to change the wos&apos;s status to leave?</source>
        <translation>Are you sure to change the wos&apos;s status to leave?</translation>
    </message>
</context>
<context>
    <name>YVWosCmnPrtWin</name>
    <message>
        <source>Please select a common use part</source>
        <translation>Please select a common use part</translation>
    </message>
    <message>
        <source>Wos. Common use Part</source>
        <translation>Wos. Common use Part</translation>
    </message>
</context>
<context>
    <name>YVWosCommandSelect</name>
    <message>
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Please select date of the wos.</source>
        <translation>Please select date of the wos.</translation>
    </message>
    <message>
        <source>Ago</source>
        <translation>Ago</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Arrange</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Defect</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Legacy</source>
        <translation>Legacy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Add CurWos</source>
        <translation>Add CurWos</translation>
    </message>
    <message>
        <source>Edit CurWos</source>
        <translation>Edit CurWos</translation>
    </message>
    <message>
        <source>Arrange Again</source>
        <translation>Arrange Again</translation>
    </message>
    <message>
        <source>Defect Add</source>
        <translation>Defect Add</translation>
    </message>
    <message>
        <source>Filed</source>
        <translation>Filed</translation>
    </message>
    <message>
        <source>Add RepWorkOrder</source>
        <translation>Add RepWorkOrder</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Improve</source>
        <translation>Improve</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Please select a wos. to change status.</source>
        <translation>Please select a wos. to change status.</translation>
    </message>
    <message>
        <source>Please select a ship at first.</source>
        <translation>Please select a ship at first.</translation>
    </message>
    <message>
        <source>Please select edited wos</source>
        <translation>Please select edited wos</translation>
    </message>
    <message>
        <source>Please select a wos. to file.</source>
        <translation>Please select a wos. to file.</translation>
    </message>
    <message>
        <source>This work order can&apos;t be filed since it has been filed.</source>
        <translation>This work order can&apos;t be filed since it has been filed.</translation>
    </message>
    <message>
        <source>Are you sure to file the work order?</source>
        <translation>Are you sure to file the work order?</translation>
    </message>
    <message>
        <source>A work order has been filed successfully.</source>
        <translation>A work order has been filed successfully.</translation>
    </message>
    <message>
        <source>Please select a ship</source>
        <translation>Please select a ship</translation>
    </message>
    <message>
        <source>In order to print wos information of ship,please select a ship.</source>
        <translation>In order to print wos information of ship,please select a ship.</translation>
    </message>
    <message>
        <source>YVWosInfo</source>
        <translation>Work Order Information</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Arg.</source>
        <translation>Arg.</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Legacy Defect</source>
        <translation>Legacy Defect</translation>
    </message>
    <message>
        <source>On Time</source>
        <translation>On Time</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Advance</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>Leave out</translation>
    </message>
    <message>
        <source>Defect Finish</source>
        <translation>Defect Finish</translation>
    </message>
</context>
<context>
    <name>YVWosCompleteEdit</name>
    <message>
        <source>Improve Edit</source>
        <translation>Improve Edit</translation>
    </message>
    <message>
        <source>Complete Edit</source>
        <translation>Complete Edit</translation>
    </message>
    <message>
        <source>An improve has been edited successfully.</source>
        <translation>An improve has been edited successfully.</translation>
    </message>
    <message>
        <source>A complete has been edited successfully.</source>
        <translation>A complete has been edited successfully.</translation>
    </message>
    <message>
        <source>Begin Date</source>
        <translation>Begin Date</translation>
    </message>
    <message>
        <source>Please select begin date.</source>
        <translation>Please select begin date.</translation>
    </message>
    <message>
        <source>Finish Date</source>
        <translation>Finish Date</translation>
    </message>
    <message>
        <source>Please select finish date.</source>
        <translation>Please select finish date.</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input remark of the complete.</source>
        <translation>Please input remark of the complete.</translation>
    </message>
    <message>
        <source>Finish date should be earlier than today.</source>
        <translation>Finish date should be earlier than today.</translation>
    </message>
    <message>
        <source>Finish date should be later than start date.</source>
        <translation>Finish date should be later than start date.</translation>
    </message>
    <message>
        <source>Are you sure to change the wos&apos;s status to complete?</source>
        <translation>Are you sure to change the wos&apos;s status to complete?</translation>
    </message>
</context>
<context>
    <name>YVWosCurInfoAdd</name>
    <message>
        <source>Temp Wos. Add</source>
        <translation>Temp Wos. Add</translation>
    </message>
    <message>
        <source>Temporary wos has been add successfully</source>
        <translation>Temporary wos has been add successfully</translation>
    </message>
    <message>
        <source>Job Name</source>
        <translation>Job Name</translation>
    </message>
    <message>
        <source>Please select job name.</source>
        <translation>Please select job name.</translation>
    </message>
    <message>
        <source>Plan Date</source>
        <translation>Plan Date</translation>
    </message>
    <message>
        <source>Please select Plan date.</source>
        <translation>Please select Plan date.</translation>
    </message>
    <message>
        <source>Please select a work.</source>
        <translation>Please select a work.</translation>
    </message>
</context>
<context>
    <name>YVWosDefectEdit</name>
    <message>
        <source>Defect Edit</source>
        <translation>Defect Edit</translation>
    </message>
    <message>
        <source>Defect Append Edit</source>
        <translation>Defect Append Edit</translation>
    </message>
    <message>
        <source>A defect has been edited successfully.</source>
        <translation>A defect has been edited successfully.</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>Defect</translation>
    </message>
    <message>
        <source>Please input content of the defect.</source>
        <translation>Please input content of the defect.</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input remark of the defect.</source>
        <translation>Please input remark of the defect.</translation>
    </message>
    <message>
        <source>Please input defect content.</source>
        <translation>Please input defect content.</translation>
    </message>
    <message>
        <source>A defect content can&apos;t be null.</source>
        <translation>A defect content can&apos;t be null.</translation>
    </message>
    <message>
        <source>Are you sure to change the wos&apos;s status to defect?</source>
        <translation>Are you sure to change the wos&apos;s status to defect?</translation>
    </message>
</context>
<context>
    <name>YVWosHistoryInfoList</name>
    <message>
        <source>Wos Code</source>
        <translation>Wos Code</translation>
    </message>
    <message>
        <source>Wos Status</source>
        <translation>Wos Status</translation>
    </message>
    <message>
        <source>Ship Name</source>
        <translation>Ship Name</translation>
    </message>
    <message>
        <source>Ship Duties Name</source>
        <translation>Ship Duties Name</translation>
    </message>
    <message>
        <source>Wos Source</source>
        <translation>Wos Source</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Job Name</source>
        <translation>Job Name</translation>
    </message>
</context>
<context>
    <name>YVWosHistoryList</name>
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
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Please select a wos. to get wos. detail.</source>
        <translation>Please select a wos. to get wos. detail.</translation>
    </message>
    <message>
        <source>Wos. Detail</source>
        <translation>Wos. Detail</translation>
    </message>
</context>
<context>
    <name>YVWosHistoryWin</name>
    <message>
        <source>Include Child Equ.</source>
        <translation>Include Child Equ.</translation>
    </message>
    <message>
        <source>Cwbt Tree</source>
        <translation>Cwbt Tree</translation>
    </message>
    <message>
        <source>Wos. History List</source>
        <translation>Wos. History List</translation>
    </message>
    <message>
        <source>Wos. Info Detail</source>
        <translation>Wos. Info Detail</translation>
    </message>
    <message>
        <source>Wos. Part Scheduled</source>
        <translation>Wos. Part Scheduled</translation>
    </message>
    <message>
        <source>Part Consumption</source>
        <translation>Part Consumption</translation>
    </message>
    <message>
        <source>Equ. Info Detail</source>
        <translation>Equ. Info Detail</translation>
    </message>
</context>
<context>
    <name>YVWosInfoAdd</name>
    <message>
        <source>Edit Wos</source>
        <translation>Edit Wos</translation>
    </message>
    <message>
        <source>Wos has been edited  successfully.</source>
        <translation>Wos has been edited  successfully.</translation>
    </message>
    <message>
        <source>Job Name</source>
        <translation>Job Name</translation>
    </message>
    <message>
        <source>Please input the job name.</source>
        <translation>Please input the job name.</translation>
    </message>
    <message>
        <source>Plan Date</source>
        <translation>Plan Date</translation>
    </message>
    <message>
        <source>Please select plan date of the work order.</source>
        <translation>Please select plan date of the work order.</translation>
    </message>
    <message>
        <source>Dept</source>
        <translation>Dept</translation>
    </message>
    <message>
        <source>Please select department of the work order.</source>
        <translation>Please select department of the work order.</translation>
    </message>
    <message>
        <source>Ship Duty</source>
        <translation>Ship Duty</translation>
    </message>
    <message>
        <source>Please select the ship duty.</source>
        <translation>Please select the ship duty.</translation>
    </message>
    <message>
        <source>Job Content</source>
        <translation>Job Content</translation>
    </message>
    <message>
        <source>Please input job content.</source>
        <translation>Please input job content.</translation>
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
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Please select a ship duty</source>
        <translation>Please select a ship duty</translation>
    </message>
    <message>
        <source>A ship duty can&apos;t be null</source>
        <translation>A ship duty can&apos;t be null</translation>
    </message>
</context>
<context>
    <name>YVWosInfoDetail</name>
    <message>
        <source>Failed to get the wos. info. detail .</source>
        <translation>Failed to get the wos. info. detail .</translation>
    </message>
    <message>
        <source>Wos. code</source>
        <translation>Wos. code</translation>
    </message>
    <message>
        <source>Equ. Name</source>
        <translation>Equ. Name</translation>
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
        <source>Pms. Code</source>
        <translation>Pms. Code</translation>
    </message>
    <message>
        <source>Pms. Name</source>
        <translation>Pms. Name</translation>
    </message>
    <message>
        <source>Work Level</source>
        <translation>Work Level</translation>
    </message>
    <message>
        <source>Work Type</source>
        <translation>Work Type</translation>
    </message>
    <message>
        <source>Ship Duties</source>
        <translation>Ship Duties</translation>
    </message>
    <message>
        <source>Wos. source</source>
        <translation>Wos. source</translation>
    </message>
    <message>
        <source>Work Department</source>
        <translation>Work Department</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Plan Date</source>
        <translation>Plan Date</translation>
    </message>
    <message>
        <source>Arranged Date</source>
        <translation>Arranged Date</translation>
    </message>
    <message>
        <source>Operate Date</source>
        <translation>Operate Date</translation>
    </message>
    <message>
        <source>Finish Date</source>
        <translation>Finish Date</translation>
    </message>
    <message>
        <source>Work Context</source>
        <translation>Work Context</translation>
    </message>
    <message>
        <source>Work Defect</source>
        <translation>Work Defect</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Print Wos Order</source>
        <translation>Print Wos Order</translation>
    </message>
</context>
<context>
    <name>YVWosInfoList</name>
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
</context>
<context>
    <name>YVWosInitHistoryDetail</name>
    <message>
        <source>Failed to get the wos init history detail .</source>
        <translation>Failed to get the wos init history detail .</translation>
    </message>
    <message>
        <source>Operator No.</source>
        <translation>Operator No.</translation>
    </message>
    <message>
        <source>Operator Name</source>
        <translation>Operator Name</translation>
    </message>
    <message>
        <source>Operate Time</source>
        <translation>Operate Time</translation>
    </message>
    <message>
        <source>Time Number</source>
        <translation>Time Number</translation>
    </message>
    <message>
        <source>Date Number</source>
        <translation>Date Number</translation>
    </message>
    <message>
        <source>IsRegular</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Is Reset All</source>
        <translation>Is Reset All</translation>
    </message>
    <message>
        <source>Is Clear History</source>
        <translation>Is Clear History</translation>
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
        <source>Is Time Generate</source>
        <translation>Is Time Generate</translation>
    </message>
    <message>
        <source>Is Date Generate</source>
        <translation>Is Date Generate</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>YVWosInitHistoryList</name>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Operator Time</source>
        <translation>Operator Time</translation>
    </message>
    <message>
        <source>Time Wo Number</source>
        <translation>Time Wo Number</translation>
    </message>
    <message>
        <source>Date Wo Number</source>
        <translation>Date Wo Number</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>End Date</translation>
    </message>
</context>
<context>
    <name>YVWosInitHistoryWin</name>
    <message>
        <source>Init History Detail</source>
        <translation>Init History Detail</translation>
    </message>
    <message>
        <source>Init History List</source>
        <translation>Init History List</translation>
    </message>
    <message>
        <source>Wos List</source>
        <translation>Wos List</translation>
    </message>
</context>
<context>
    <name>YVWosInitWidget</name>
    <message>
        <source>Init Wos.</source>
        <translation>Init Wos.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Init Option</source>
        <translation>Init Option</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Common</translation>
    </message>
    <message>
        <source>All New</source>
        <translation>All New</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message>
        <source>Begin Date</source>
        <translation>Begin Date</translation>
    </message>
    <message>
        <source>Please select the begin date.</source>
        <translation>Please select the begin date.</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Please select the end date.</source>
        <translation>Please select the end date.</translation>
    </message>
    <message>
        <source>Init Type</source>
        <translation>Init Type</translation>
    </message>
    <message>
        <source>Timed</source>
        <translation>Timed</translation>
    </message>
    <message>
        <source>Dated</source>
        <translation>Dated</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input Remark.</source>
        <translation>Please input Remark.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Please select a ship.</source>
        <translation>Please select a ship.</translation>
    </message>
    <message>
        <source>Please select a Date or Time</source>
        <translation>Please select a Date or Time</translation>
    </message>
    <message>
        <source>Please select a Reguar or Allnew</source>
        <translation>Please select a Reguar or Allnew</translation>
    </message>
    <message>
        <source>The end date can not be earlier than the begin date.</source>
        <translation>The end date can not be earlier than the begin date.</translation>
    </message>
    <message>
        <source>Generate the work orders of the ship %1 from %2 to %3?</source>
        <translation>Generate the work orders of the ship %1 from %2 to %3?</translation>
    </message>
    <message>
        <source>The untouched generated work orders of the checked kinds from the begin to the end date will be made anew; the others stay.</source>
        <translation>The untouched generated work orders of the checked kinds from the begin to the end date will be made anew; the others stay.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>The request could not be sent.</source>
        <translation>The request could not be sent.</translation>
    </message>
    <message>
        <source>Init wos has been added successfully</source>
        <translation>Init wos has been added successfully</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The untouched generated work orders of the checked kinds&apos; jobs, whatever their dates, and the ship&apos;s earlier runs will be cleared, but for the overdue ones (Delay), which stay; those from the begin to the end date are made anew. A job the run cannot plan keeps its work orders.</source>
        <translation>The untouched generated work orders of the checked kinds&apos; jobs, whatever their dates, and the ship&apos;s earlier runs will be cleared, but for the overdue ones (Delay), which stay; those from the begin to the end date are made anew. A job the run cannot plan keeps its work orders.</translation>
    </message>
</context>
<context>
    <name>YVWosJobManagementWin</name>
    <message>
        <source>Display Child Equ.</source>
        <translation>Display Child Equ.</translation>
    </message>
    <message>
        <source>Cwbt Tree</source>
        <translation>Cwbt Tree</translation>
    </message>
    <message>
        <source>List</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Scheduled Part List</source>
        <translation>Scheduled Part List</translation>
    </message>
    <message>
        <source>Wos. Equ. Detail</source>
        <translation>Wos. Equ. Detail</translation>
    </message>
</context>
<context>
    <name>YVWosOrderWindow</name>
    <message>
        <source>Wos. Calendar</source>
        <translation>Wos. Calendar</translation>
    </message>
    <message>
        <source>Wos. Info List</source>
        <translation>Wos. Info List</translation>
    </message>
    <message>
        <source>Wos. Info Detail</source>
        <translation>Wos. Info Detail</translation>
    </message>
    <message>
        <source>Wos. Part Scheduled </source>
        <translation>Wos. Part Scheduled </translation>
    </message>
    <message>
        <source>Wos. Part Consumption</source>
        <translation>Wos. Part Consumption</translation>
    </message>
    <message>
        <source>Wos. Equ. Detail</source>
        <translation>Wos. Equ. Detail</translation>
    </message>
</context>
<context>
    <name>YVWosPartDialog</name>
    <message>
        <source>A part has been added successfully.</source>
        <translation>A part has been added successfully.</translation>
    </message>
    <message>
        <source>Part Name</source>
        <translation>Part Name</translation>
    </message>
    <message>
        <source>Input a usage quantity(15,5).</source>
        <translation>Input a usage quantity(15,5).</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Please select a part</source>
        <translation>Please select a part</translation>
    </message>
    <message>
        <source>Part can not be null, please select a part.</source>
        <translation>Part can not be null, please select a part.</translation>
    </message>
    <message>
        <source>Please input a part quantity</source>
        <translation>Please input a part quantity</translation>
    </message>
    <message>
        <source>Part quantity can not be null.</source>
        <translation>Part quantity can not be null.</translation>
    </message>
    <message>
        <source>Please select a part quantity unit</source>
        <translation>Please select a part quantity unit</translation>
    </message>
    <message>
        <source>Part quantity unit can not be null.</source>
        <translation>Part quantity unit can not be null.</translation>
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
        <source>Please select a unit</source>
        <translation>Please select a unit</translation>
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
        <source>Part name</source>
        <translation>Part name</translation>
    </message>
    <message>
        <source>Select a unit</source>
        <translation>Select a unit</translation>
    </message>
</context>
<context>
    <name>YVWosPartList</name>
    <message>
        <source>Part Number</source>
        <translation>Part Number</translation>
    </message>
    <message>
        <source>Part Name</source>
        <translation>Part Name</translation>
    </message>
    <message>
        <source>Predestine Quantity</source>
        <translation>Predestine Quantity</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Part No </source>
        <translation>Part No </translation>
    </message>
    <message>
        <source>Wpu.Qty</source>
        <translation>Wpu.Qty</translation>
    </message>
    <message>
        <source>Wpu.Quantity Unit</source>
        <translation>Wpu.Quantity Unit</translation>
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
        <source>Are you sure to delete a part</source>
        <translation>Are you sure to delete a part</translation>
    </message>
    <message>
        <source>A part has been deleted successfully.</source>
        <translation>A part has been deleted successfully.</translation>
    </message>
    <message>
        <source>YVWosScheduledPrtList</source>
        <translation>Scheduled Parts</translation>
    </message>
    <message>
        <source>YVWosPrtConsumption</source>
        <translation>Part Consumption</translation>
    </message>
</context>
<context>
    <name>YVWosPickList</name>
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
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Job Name</source>
        <translation>Job Name</translation>
    </message>
    <message>
        <source>Job No.</source>
        <translation>Job No.</translation>
    </message>
    <message>
        <source>Job ClassName</source>
        <translation>Job ClassName</translation>
    </message>
    <message>
        <source>Job TypeName</source>
        <translation>Job TypeName</translation>
    </message>
    <message>
        <source>Comp Name</source>
        <translation>Comp Name</translation>
    </message>
    <message>
        <source>Ship DutiesName</source>
        <translation>Ship DutiesName</translation>
    </message>
    <message>
        <source>Department Name</source>
        <translation>Department Name</translation>
    </message>
    <message>
        <source>Timer TypeName</source>
        <translation>Timer TypeName</translation>
    </message>
</context>
<context>
    <name>YVWosTempJobList</name>
    <message>
        <source>Please select a job</source>
        <translation>Please select a job</translation>
    </message>
    <message>
        <source>Temp Job List</source>
        <translation>Temp Job List</translation>
    </message>
</context>
</TS>
