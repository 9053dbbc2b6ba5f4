<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>YVCrtAlarmCheckList</name>
    <message>
        <source>Crt Chinese Name</source>
        <translation>Certificate Name</translation>
    </message>
    <message>
        <source>The Last Check Date </source>
        <translation>The Last Check Date </translation>
    </message>
    <message>
        <source>The Next Check Date</source>
        <translation>The Next Check Date</translation>
    </message>
    <message>
        <source>Crt Check Org.</source>
        <translation>Crt Check Org.</translation>
    </message>
    <message>
        <source>Crt Check Addr</source>
        <translation>Crt Check Addr</translation>
    </message>
    <message>
        <source>Crt Check Type</source>
        <translation>Crt Check Type</translation>
    </message>
    <message>
        <source>Crt Check Person</source>
        <translation>Crt Check Person</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>This Crt is Check Over and can not check again</source>
        <translation>This Crt is Check Over and can not check again</translation>
    </message>
    <message>
        <source>Please select a check schedule to edit.</source>
        <translation>Please select a check schedule to edit.</translation>
    </message>
</context>
<context>
    <name>YVCrtAlarmCheckWin</name>
    <message>
        <source>AlarmCheck List</source>
        <translation>AlarmCheck List</translation>
    </message>
    <message>
        <source>AlarmCheck Info</source>
        <translation>AlarmCheck Info</translation>
    </message>
</context>
<context>
    <name>YVCrtAlarmOverdueList</name>
    <message>
        <source>Crt.Code</source>
        <translation>Crt.Code</translation>
    </message>
    <message>
        <source>Crt.Name</source>
        <translation>Crt.Name</translation>
    </message>
    <message>
        <source>Crt.Charge</source>
        <translation>Crt.Charge</translation>
    </message>
    <message>
        <source>Provide Organization</source>
        <translation>Provide Organization</translation>
    </message>
    <message>
        <source>Crt Invalidate Date</source>
        <translation>Crt Invalidate Date</translation>
    </message>
    <message>
        <source>Crt.Status</source>
        <translation>Crt.Status</translation>
    </message>
    <message>
        <source>Please select a certificate to edit.</source>
        <translation>Please select a certificate to edit.</translation>
    </message>
    <message>
        <source>Change Crt</source>
        <translation>Change Crt</translation>
    </message>
    <message>
        <source>This certificate is invalid,can not exchanged.</source>
        <translation>This certificate is invalid,can not exchanged.</translation>
    </message>
</context>
<context>
    <name>YVCrtAlarmOverdueWin</name>
    <message>
        <source>Overdue List</source>
        <translation>Overdue List</translation>
    </message>
    <message>
        <source>Info Detail</source>
        <translation>Info Detail</translation>
    </message>
</context>
<context>
    <name>YVCrtApp</name>
    <message>
        <source>Certificate</source>
        <translation>Certificate</translation>
    </message>
    <message>
        <source>Certificate Info</source>
        <translation>Certificate Info</translation>
    </message>
    <message>
        <source>Certificate Alarm Overdue</source>
        <translation>Certificate Alarm Overdue</translation>
    </message>
    <message>
        <source>Certificate Apply</source>
        <translation>Certificate Apply</translation>
    </message>
    <message>
        <source>Certificate Check</source>
        <translation>Certificate Check</translation>
    </message>
    <message>
        <source>Certificate Type</source>
        <translation>Certificate Type</translation>
    </message>
    <message>
        <source>Certificate Alarm Check</source>
        <translation>Certificate Alarm Check</translation>
    </message>
</context>
<context>
    <name>YVCrtApplyAdd</name>
    <message>
        <source>Add Certificate Apply</source>
        <translation>Add Certificate Apply</translation>
    </message>
    <message>
        <source>Edit Certificate Apply</source>
        <translation>Edit Certificate Apply</translation>
    </message>
    <message>
        <source>An apply has been added successfully.</source>
        <translation>An apply has been added successfully.</translation>
    </message>
    <message>
        <source>An apply has been edited successfully.</source>
        <translation>An apply has been edited successfully.</translation>
    </message>
    <message>
        <source>Std No</source>
        <translation>Std No</translation>
    </message>
    <message>
        <source>Type Name</source>
        <translation>Type Name</translation>
    </message>
    <message>
        <source>Crt. Type</source>
        <translation>Crt. Type</translation>
    </message>
    <message>
        <source>Please select type of the certificate.</source>
        <translation>Please select type of the certificate.</translation>
    </message>
    <message>
        <source>Applicant</source>
        <translation>Applicant</translation>
    </message>
    <message>
        <source>Please input applicant of the certificate.</source>
        <translation>Please input applicant of the certificate.</translation>
    </message>
    <message>
        <source>Apply Date</source>
        <translation>Apply Date</translation>
    </message>
    <message>
        <source>Please select application date of the certificate.</source>
        <translation>Please select application date of the certificate.</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input remark of the certificate.</source>
        <translation>Please input remark of the certificate.</translation>
    </message>
    <message>
        <source>Please select a crt. type</source>
        <translation>Please select a crt. type</translation>
    </message>
    <message>
        <source>Crt. type can not be null.</source>
        <translation>Crt. type can not be null.</translation>
    </message>
    <message>
        <source>Apply date can&apos;t be later than today.</source>
        <translation>Apply date can&apos;t be later than today.</translation>
    </message>
    <message>
        <source>Certificate types are made in Certificate Management: Certificate Type.</source>
        <translation>Certificate types are made in Certificate Management: Certificate Type.</translation>
    </message>
</context>
<context>
    <name>YVCrtApplyDetail</name>
    <message>
        <source>Failed to get the apply  detail info.</source>
        <translation>Failed to get the apply  detail info.</translation>
    </message>
    <message>
        <source>Crt. Type</source>
        <translation>Crt. Type</translation>
    </message>
    <message>
        <source>Applicant</source>
        <translation>Applicant</translation>
    </message>
    <message>
        <source>Apply Date</source>
        <translation>Apply Date</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Operate Date</source>
        <translation>Operate Date</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
</context>
<context>
    <name>YVCrtApplyList</name>
    <message>
        <source>Crt Type</source>
        <translation>Crt Type</translation>
    </message>
    <message>
        <source>Apply Date</source>
        <translation>Apply Date</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Please select a apply record to edit.</source>
        <translation>Please select a apply record to edit.</translation>
    </message>
    <message>
        <source>Please select a apply record to delete.</source>
        <translation>Please select a apply record to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete apply record?</source>
        <translation>Are you sure to delete apply record?</translation>
    </message>
    <message>
        <source>An apply has been deleted successfully.</source>
        <translation>An apply has been deleted successfully.</translation>
    </message>
    <message>
        <source>You can&apos;t add certificate apply before you choose a specific crt. type.</source>
        <translation>You can&apos;t add certificate apply before you choose a specific crt. type.</translation>
    </message>
</context>
<context>
    <name>YVCrtApplyWin</name>
    <message>
        <source>Certificate Type</source>
        <translation>Certificate Type</translation>
    </message>
    <message>
        <source>Apply List</source>
        <translation>Apply List</translation>
    </message>
    <message>
        <source>Apply Info</source>
        <translation>Apply Info</translation>
    </message>
</context>
<context>
    <name>YVCrtCheckAdd</name>
    <message>
        <source>Add Certificate Check</source>
        <translation>Add Certificate Check</translation>
    </message>
    <message>
        <source>Edit Certificate Check</source>
        <translation>Edit Certificate Check</translation>
    </message>
    <message>
        <source>A check has been added successfully.</source>
        <translation>A check has been added successfully.</translation>
    </message>
    <message>
        <source>A check has been edited successfully.</source>
        <translation>A check has been edited successfully.</translation>
    </message>
    <message>
        <source>Crt. Chinese name</source>
        <translation>Crt. Chinese name</translation>
    </message>
    <message>
        <source>Crt. English name</source>
        <translation>Crt. English name</translation>
    </message>
    <message>
        <source>Check Place</source>
        <translation>Check Place</translation>
    </message>
    <message>
        <source>Please input check place of the certificate.</source>
        <translation>Please input check place of the certificate.</translation>
    </message>
    <message>
        <source>Next Check Time</source>
        <translation>Next Check Time</translation>
    </message>
    <message>
        <source>Please select next check time of the certificate.</source>
        <translation>Please select next check time of the certificate.</translation>
    </message>
    <message>
        <source>Check Person</source>
        <translation>Check Person</translation>
    </message>
    <message>
        <source>Please input check person of the certificate.</source>
        <translation>Please input check person of the certificate.</translation>
    </message>
    <message>
        <source>Check Org.</source>
        <translation>Check Org.</translation>
    </message>
    <message>
        <source>Please select check org. of the certificate.</source>
        <translation>Please select check org. of the certificate.</translation>
    </message>
    <message>
        <source>Check Method</source>
        <translation>Check Method</translation>
    </message>
    <message>
        <source>Please select check type of the certificate.</source>
        <translation>Please select check type of the certificate.</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Please input forward of the certificate.</source>
        <translation>Please input forward of the certificate.</translation>
    </message>
    <message>
        <source>Forward Unit</source>
        <translation>Forward Unit</translation>
    </message>
    <message>
        <source>Please select forward unit of the certificate.</source>
        <translation>Please select forward unit of the certificate.</translation>
    </message>
    <message>
        <source>BackWard</source>
        <translation>Backward</translation>
    </message>
    <message>
        <source>Please input backward of the certificate.</source>
        <translation>Please input backward of the certificate.</translation>
    </message>
    <message>
        <source>Backward Unit</source>
        <translation>Backward Unit</translation>
    </message>
    <message>
        <source>Please select backward unit of the certificate.</source>
        <translation>Please select backward unit of the certificate.</translation>
    </message>
    <message>
        <source>Check Period</source>
        <translation>Check Period</translation>
    </message>
    <message>
        <source>Please input cycle of the certificate.</source>
        <translation>Please input cycle of the certificate.</translation>
    </message>
    <message>
        <source>Period Unit</source>
        <translation>Period Unit</translation>
    </message>
    <message>
        <source>Please select cycle unit of the certificate.</source>
        <translation>Please select cycle unit of the certificate.</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input remark of the certificate.</source>
        <translation>Please input remark of the certificate.</translation>
    </message>
    <message>
        <source>Please set the cerficicate&apos;s check org</source>
        <translation>Please set the cerficicate&apos;s check org</translation>
    </message>
    <message>
        <source>Please set the cerficicate&apos;s check type</source>
        <translation>Please set the cerficicate&apos;s check type</translation>
    </message>
    <message>
        <source>Please set the cerficicate&apos;s check forward</source>
        <translation>Please set the cerficicate&apos;s check forward</translation>
    </message>
    <message>
        <source>Please set the cerficicate&apos;s check backward</source>
        <translation>Please set the cerficicate&apos;s check backward</translation>
    </message>
    <message>
        <source>Please set the cerficicate&apos;s check frequency</source>
        <translation>Please set the cerficicate&apos;s check frequency</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The check frequency of you putin is 0,it is not frequency.</source>
        <translation>The check frequency of you putin is 0,it is not frequency.</translation>
    </message>
    <message>
        <source>Add Check</source>
        <translation>Add Check</translation>
    </message>
    <message>
        <source>Modify Check</source>
        <translation>Modify Check</translation>
    </message>
</context>
<context>
    <name>YVCrtCheckCrt</name>
    <message>
        <source>Check Certification</source>
        <translation>Check Certification</translation>
    </message>
    <message>
        <source>A Crt has been checked successfully.</source>
        <translation>A Crt has been checked successfully.</translation>
    </message>
    <message>
        <source>New next check</source>
        <translation>New next check</translation>
    </message>
    <message>
        <source>Crt. Chinese Name</source>
        <translation>Crt. Chinese Name</translation>
    </message>
    <message>
        <source>Crt. English Name</source>
        <translation>Crt. English Name</translation>
    </message>
    <message>
        <source>Check Place</source>
        <translation>Check Place</translation>
    </message>
    <message>
        <source>Please input check place of the certificate.</source>
        <translation>Please input check place of the certificate.</translation>
    </message>
    <message>
        <source>Check Person</source>
        <translation>Check Person</translation>
    </message>
    <message>
        <source>Please input check person of the certificate.</source>
        <translation>Please input check person of the certificate.</translation>
    </message>
    <message>
        <source>Check Date</source>
        <translation>Check Date</translation>
    </message>
    <message>
        <source>Please select check date of the certificate.</source>
        <translation>Please select check date of the certificate.</translation>
    </message>
    <message>
        <source>Check Org.</source>
        <translation>Check Org.</translation>
    </message>
    <message>
        <source>Please select check org. of the certificate.</source>
        <translation>Please select check org. of the certificate.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Please select check result of the certificate.</source>
        <translation>Please select check result of the certificate.</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input check remark of the certificate.</source>
        <translation>Please input check remark of the certificate.</translation>
    </message>
    <message>
        <source>Please set the cerficicate&apos;s check org</source>
        <translation>Please set the cerficicate&apos;s check org</translation>
    </message>
    <message>
        <source>Modify Check</source>
        <translation>Modify Check</translation>
    </message>
</context>
<context>
    <name>YVCrtCheckHistorySchedule</name>
    <message>
        <source>Crt Chinese Name</source>
        <translation>Certificate Name</translation>
    </message>
    <message>
        <source>Check Date</source>
        <translation>Check Date</translation>
    </message>
    <message>
        <source>Crt Check Org.</source>
        <translation>Crt Check Org.</translation>
    </message>
    <message>
        <source>Crt Check Addr</source>
        <translation>Crt Check Addr</translation>
    </message>
    <message>
        <source>Crt Check Type</source>
        <translation>Crt Check Type</translation>
    </message>
    <message>
        <source>Crt Result</source>
        <translation>Crt Result</translation>
    </message>
</context>
<context>
    <name>YVCrtCheckList</name>
    <message>
        <source>Crt Chinese Name</source>
        <translation>Certificate Name</translation>
    </message>
    <message>
        <source>Crt Check Type</source>
        <translation>Crt Check Type</translation>
    </message>
    <message>
        <source>Crt Check Status Name</source>
        <translation>Crt Check Status Name</translation>
    </message>
    <message>
        <source>The Last Check Date </source>
        <translation>The Last Check Date </translation>
    </message>
    <message>
        <source>The Next Check Date</source>
        <translation>The Next Check Date</translation>
    </message>
    <message>
        <source>Crt Check Org.</source>
        <translation>Crt Check Org.</translation>
    </message>
    <message>
        <source>Crt Check Addr</source>
        <translation>Crt Check Addr</translation>
    </message>
    <message>
        <source>Crt Check Person</source>
        <translation>Crt Check Person</translation>
    </message>
    <message>
        <source>Please select a check schedule to edit.</source>
        <translation>Please select a check schedule to edit.</translation>
    </message>
    <message>
        <source>Please select a check schedule to delete.</source>
        <translation>Please select a check schedule to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete crt inspection? You&apos;ll delete history and arrangement of crt. inspection if you are sure.</source>
        <translation>Are you sure to delete crt inspection? You&apos;ll delete history and arrangement of crt. inspection if you are sure.</translation>
    </message>
    <message>
        <source>A check has been deleted successfully.</source>
        <translation>A check has been deleted successfully.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>This Crt is Check Over and can not edit</source>
        <translation>This Crt is Check Over and can not edit</translation>
    </message>
    <message>
        <source>This Crt is Check Over and can not check again</source>
        <translation>This Crt is Check Over and can not check again</translation>
    </message>
    <message>
        <source>Please select a check schedule to check.</source>
        <translation>Please select a check schedule to check.</translation>
    </message>
</context>
<context>
    <name>YVCrtCheckSchedule</name>
    <message>
        <source>Crt Chinese Name</source>
        <translation>Certificate Name</translation>
    </message>
    <message>
        <source>The Next Check Date</source>
        <translation>The Next Check Date</translation>
    </message>
    <message>
        <source>The Cycle Of The Check</source>
        <translation>The Cycle Of The Check</translation>
    </message>
    <message>
        <source>Cycle Unit</source>
        <translation>Cycle Unit</translation>
    </message>
    <message>
        <source>Crt Check Org.</source>
        <translation>Crt Check Org.</translation>
    </message>
    <message>
        <source>Crt Check Addr</source>
        <translation>Crt Check Addr</translation>
    </message>
    <message>
        <source>Crt Check Type</source>
        <translation>Crt Check Type</translation>
    </message>
    <message>
        <source>Crt Check Person</source>
        <translation>Crt Check Person</translation>
    </message>
    <message>
        <source>Please select a check schedule to edit.</source>
        <translation>Please select a check schedule to edit.</translation>
    </message>
    <message>
        <source>Please select a check schedule to cancle.</source>
        <translation>Please select a check schedule to cancle.</translation>
    </message>
    <message>
        <source>Are you sure to cancle?</source>
        <translation>Are you sure to cancle?</translation>
    </message>
    <message>
        <source>Delete a check schedule successfully.</source>
        <translation>Delete a check schedule successfully.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>This Crt is Invalid and can not add</source>
        <translation>This Crt is Invalid and can not add</translation>
    </message>
</context>
<context>
    <name>YVCrtCheckWin</name>
    <message>
        <source>Certificate Type</source>
        <translation>Certificate Type</translation>
    </message>
    <message>
        <source>Check List</source>
        <translation>Check List</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>Basic Info</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Check History</translation>
    </message>
</context>
<context>
    <name>YVCrtInfo</name>
    <message>
        <source>Failed to get the certificate&apos;s detail info.</source>
        <translation>Failed to get the certificate&apos;s detail info.</translation>
    </message>
    <message>
        <source>Crt. No.</source>
        <translation>Crt. No.</translation>
    </message>
    <message>
        <source>Crt. Code</source>
        <translation>Crt. Code</translation>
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
        <source>Charger</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>Crt. Type</source>
        <translation>Crt. Type</translation>
    </message>
    <message>
        <source>Crt. Status</source>
        <translation>Crt. Status</translation>
    </message>
    <message>
        <source>Warrant Org.</source>
        <translation>Warrant Org.</translation>
    </message>
    <message>
        <source>Issue Org.</source>
        <translation>Issue Org.</translation>
    </message>
    <message>
        <source>Issue Date</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Keep Place</source>
        <translation>Keep Place</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>effictive forever</source>
        <translation>effictive forever</translation>
    </message>
</context>
<context>
    <name>YVCrtInfoAdd</name>
    <message>
        <source>CRT-</source>
        <translation>CRT-</translation>
    </message>
    <message>
        <source>Save On Ship</source>
        <translation>Save On Ship</translation>
    </message>
    <message>
        <source>Add Certificate</source>
        <translation>Add Certificate</translation>
    </message>
    <message>
        <source>Edit Certificate</source>
        <translation>Edit Certificate</translation>
    </message>
    <message>
        <source>Exchange Certificate</source>
        <translation>Exchange Certificate</translation>
    </message>
    <message>
        <source>A certificate has been added successfully.</source>
        <translation>A certificate has been added successfully.</translation>
    </message>
    <message>
        <source>A certificate has been edited successfully.</source>
        <translation>A certificate has been edited successfully.</translation>
    </message>
    <message>
        <source>A certificate has been exchanged successfully.</source>
        <translation>A certificate has been exchanged successfully.</translation>
    </message>
    <message>
        <source>Std No</source>
        <translation>Std No</translation>
    </message>
    <message>
        <source>Type Name</source>
        <translation>Type Name</translation>
    </message>
    <message>
        <source>Crt. Type</source>
        <translation>Crt. Type</translation>
    </message>
    <message>
        <source>Please select type of the certificate.</source>
        <translation>Please select type of the certificate.</translation>
    </message>
    <message>
        <source>Crt. Status</source>
        <translation>Crt. Status</translation>
    </message>
    <message>
        <source>Please select status of the certificate.</source>
        <translation>Please select status of the certificate.</translation>
    </message>
    <message>
        <source>Chinese Name</source>
        <translation>Chinese Name</translation>
    </message>
    <message>
        <source>Please input chinese name of the certificate.</source>
        <translation>Please input chinese name of the certificate.</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>English Name</translation>
    </message>
    <message>
        <source>Please input english name of the certificate.</source>
        <translation>Please input english name of the certificate.</translation>
    </message>
    <message>
        <source>Crt. Code</source>
        <translation>Crt. Code</translation>
    </message>
    <message>
        <source>Please input number of the certificate.</source>
        <translation>Please input number of the certificate.</translation>
    </message>
    <message>
        <source>Crt. Charger</source>
        <translation>Crt. Charger</translation>
    </message>
    <message>
        <source>Please input charger of certificate.</source>
        <translation>Please input charger of certificate.</translation>
    </message>
    <message>
        <source>Warrant Org.</source>
        <translation>Warrant Org.</translation>
    </message>
    <message>
        <source>Please select warrant Org.. of the certificate.</source>
        <translation>Please select warrant Org.. of the certificate.</translation>
    </message>
    <message>
        <source>Issue Org.</source>
        <translation>Issue Org.</translation>
    </message>
    <message>
        <source>Please select issue Org. of the certificate.</source>
        <translation>Please select issue Org. of the certificate.</translation>
    </message>
    <message>
        <source>Keep Place</source>
        <translation>Keep Place</translation>
    </message>
    <message>
        <source>Please input place of the certificate.</source>
        <translation>Please input place of the certificate.</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>Please select owner of the crt.</source>
        <translation>Please select owner of the crt.</translation>
    </message>
    <message>
        <source>Issue Date</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Please select issue date of the certificate.</source>
        <translation>Please select issue date of the certificate.</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Please select due date of the certificate.</source>
        <translation>Please select due date of the certificate.</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input remark of the certificate.</source>
        <translation>Please input remark of the certificate.</translation>
    </message>
    <message>
        <source>Crt type cannot be null.</source>
        <translation>Crt type cannot be null.</translation>
    </message>
    <message>
        <source>Please set the cerficicate&apos;s status</source>
        <translation>Please set the cerficicate&apos;s status</translation>
    </message>
    <message>
        <source>Please input Chinese name or English name of the certificate at least one</source>
        <translation>Please input Chinese name or English name of the certificate at least one</translation>
    </message>
    <message>
        <source>Please select a warrant</source>
        <translation>Please select a warrant</translation>
    </message>
    <message>
        <source>Please select a issue</source>
        <translation>Please select a issue</translation>
    </message>
    <message>
        <source>Please select a owner of crt.</source>
        <translation>Please select a owner of crt.</translation>
    </message>
    <message>
        <source>Issue date can&apos;t be later than today.</source>
        <translation>Issue date can&apos;t be later than today.</translation>
    </message>
    <message>
        <source>Please make sure the expiration date later than the date of issue</source>
        <translation>Please make sure the expiration date later than the date of issue</translation>
    </message>
    <message>
        <source>Effivtive Length:</source>
        <translation>Effivtive Length:</translation>
    </message>
    <message>
        <source>effictive forever</source>
        <translation>effictive forever</translation>
    </message>
    <message>
        <source>not effictive forerver</source>
        <translation>not effictive forerver</translation>
    </message>
    <message>
        <source>Certificate types are made in Certificate Management: Certificate Type.</source>
        <translation>Certificate types are made in Certificate Management: Certificate Type.</translation>
    </message>
</context>
<context>
    <name>YVCrtInfoList</name>
    <message>
        <source>Crt.Code</source>
        <translation>Crt.Code</translation>
    </message>
    <message>
        <source>Crt.Name</source>
        <translation>Crt.Name</translation>
    </message>
    <message>
        <source>Crt.Charge</source>
        <translation>Crt.Charge</translation>
    </message>
    <message>
        <source>Provide Organization</source>
        <translation>Provide Organization</translation>
    </message>
    <message>
        <source>crt Owner Name</source>
        <translation>Certificate Owner</translation>
    </message>
    <message>
        <source>LastInspDate</source>
        <translation>Last Inspection Date</translation>
    </message>
    <message>
        <source>Crt.Status</source>
        <translation>Crt.Status</translation>
    </message>
    <message>
        <source>Please select a certificate to edit.</source>
        <translation>Please select a certificate to edit.</translation>
    </message>
    <message>
        <source>Please select a certificate to delete.</source>
        <translation>Please select a certificate to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a certificate? </source>
        <translation>Are you sure to delete a certificate? </translation>
    </message>
    <message>
        <source>A certificate has been deleted successfully.</source>
        <translation>A certificate has been deleted successfully.</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Invalid</translation>
    </message>
    <message>
        <source>Please choose a certificate type first.</source>
        <translation>Please choose a certificate type first.</translation>
    </message>
    <message>
        <source>Please select a certificate to invalid.</source>
        <translation>Please select a certificate to invalid.</translation>
    </message>
    <message>
        <source>This certificate has already been  invalid.you can not invalid again.</source>
        <translation>This certificate has already been  invalid.you can not invalid again.</translation>
    </message>
    <message>
        <source>Only a valid certificate can be made invalid.</source>
        <translation>Only a valid certificate can be made invalid.</translation>
    </message>
    <message>
        <source>Are you sure to invalid a certificate? </source>
        <translation>Are you sure to invalid a certificate? </translation>
    </message>
    <message>
        <source>A certificate has been Invalid successfully.</source>
        <translation>A certificate has been Invalid successfully.</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Valid</translation>
    </message>
</context>
<context>
    <name>YVCrtInfoOutOfDateList</name>
    <message>
        <source>Crt.Code</source>
        <translation>Crt.Code</translation>
    </message>
    <message>
        <source>Crt.Name</source>
        <translation>Crt.Name</translation>
    </message>
    <message>
        <source>Crt.Owner</source>
        <translation>Crt.Owner</translation>
    </message>
    <message>
        <source>Crt.Charge</source>
        <translation>Crt.Charge</translation>
    </message>
    <message>
        <source>Provide Organization</source>
        <translation>Provide Organization</translation>
    </message>
    <message>
        <source>LastInspDate</source>
        <translation>Last Inspection Date</translation>
    </message>
    <message>
        <source>Crt.Status</source>
        <translation>Crt.Status</translation>
    </message>
</context>
<context>
    <name>YVCrtManageWin</name>
    <message>
        <source>Certificate Type</source>
        <translation>Certificate Type</translation>
    </message>
    <message>
        <source>Normal Certificate List</source>
        <translation>Normal Certificate List</translation>
    </message>
    <message>
        <source>Out Of Date Certificate List</source>
        <translation>Out Of Date Certificate List</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>Basic Info</translation>
    </message>
    <message>
        <source>Check Schedule</source>
        <translation>Check Schedule</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Check History</translation>
    </message>
</context>
<context>
    <name>YVCrtTypeAdd</name>
    <message>
        <source>Add Certificate Type</source>
        <translation>Add Certificate Type</translation>
    </message>
    <message>
        <source>Edit Certificate Type</source>
        <translation>Edit Certificate Type</translation>
    </message>
    <message>
        <source>A type has been added successfully.</source>
        <translation>A type has been added successfully.</translation>
    </message>
    <message>
        <source>A type has been edited successfully.</source>
        <translation>A type has been edited successfully.</translation>
    </message>
    <message>
        <source>Chinese Name</source>
        <translation>Chinese Name</translation>
    </message>
    <message>
        <source>Please input chinese name of the certificate type.</source>
        <translation>Please input chinese name of the certificate type.</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>English Name</translation>
    </message>
    <message>
        <source>Please input english name of the certificate type.</source>
        <translation>Please input english name of the certificate type.</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Please input remark of the certificate type.</source>
        <translation>Please input remark of the certificate type.</translation>
    </message>
    <message>
        <source>Please input certificate type name</source>
        <translation>Please input certificate type name</translation>
    </message>
    <message>
        <source>A certificate type name can&apos;t be null,length limited in 6 charaters</source>
        <translation>A certificate type name can&apos;t be null,length limited in 6 charaters</translation>
    </message>
    <message>
        <source>Could not get parent type info.</source>
        <translation>Could not get parent type info.</translation>
    </message>
</context>
<context>
    <name>YVCrtTypeList</name>
    <message>
        <source>Edit Certificate child Type</source>
        <translation>Edit Certificate child Type</translation>
    </message>
    <message>
        <source>Parent Type</source>
        <translation>Parent Type</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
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
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>You didn&apos;t change the certificate types filed here, there is nothing to save.</source>
        <translation>You didn&apos;t change the certificate types filed here, there is nothing to save.</translation>
    </message>
    <message>
        <source>A type has been added successfully.</source>
        <translation>A type has been added successfully.</translation>
    </message>
    <message>
        <source>A type has been deleted successfully.</source>
        <translation>A type has been deleted successfully.</translation>
    </message>
    <message>
        <source>certificate Standard System No</source>
        <translation>certificate Standard System No</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Standard Name</translation>
    </message>
    <message>
        <source>Standard NameEn</source>
        <translation>Standard NameEn</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>Please select a certificate type to edit.</source>
        <translation>Please select a certificate type to edit.</translation>
    </message>
</context>
<context>
    <name>YVCrtTypeTree</name>
    <message>
        <source>Could not get parent type info.</source>
        <translation>Could not get parent type info.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Please select a parent type.</source>
        <translation>Please select a parent type.</translation>
    </message>
    <message>
        <source>Please select a certificate type.</source>
        <translation>Please select a certificate type.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Are you sure to delete a certificate type?</source>
        <translation>Are you sure to delete a certificate type?</translation>
    </message>
    <message>
        <source>A type has been delete successfully.</source>
        <translation>A type has been delete successfully.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>YVCrtTypeWin</name>
    <message>
        <source>Certificate Type</source>
        <translation>Certificate Type</translation>
    </message>
    <message>
        <source>Certificate  Type List</source>
        <translation>Certificate  Type List</translation>
    </message>
</context>
</TS>
