<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
        <translation>crt Owner Name</translation>
    </message>
    <message>
        <source>LastInspDate</source>
        <translation>LastInspDate</translation>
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
        <source>Confirm</source>
        <translation>Confirm</translation>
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
        <source>Information</source>
        <translation>Information</translation>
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
        <translation>LastInspDate</translation>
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
</context>
</TS>
