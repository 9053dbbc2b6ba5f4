<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>YVPsnAboardAdd</name>
    <message>
        <source>Add Crew Aboard</source>
        <translation>Add Crew Aboard</translation>
    </message>
    <message>
        <source>The crew member has been signed on successfully.</source>
        <translation>The crew member has been signed on successfully.</translation>
    </message>
    <message>
        <source>Aboard Date</source>
        <translation>Aboard Date</translation>
    </message>
    <message>
        <source>Please select date of crew aboard.</source>
        <translation>Please select date of crew aboard.</translation>
    </message>
    <message>
        <source>Aboard Port</source>
        <translation>Aboard Port</translation>
    </message>
    <message>
        <source>Please select port of crew aboard.</source>
        <translation>Please select port of crew aboard.</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input remark of crew aboard.</source>
        <translation>Please input remark of crew aboard.</translation>
    </message>
    <message>
        <source>Please select a port of crew aboard.</source>
        <translation>Please select a port of crew aboard.</translation>
    </message>
</context>
<context>
    <name>YVPsnAboardList</name>
    <message>
        <source>Employee Name</source>
        <translation>Employee Name</translation>
    </message>
    <message>
        <source>Ship Duties</source>
        <translation>Ship Duties</translation>
    </message>
    <message>
        <source>Plan Up Date</source>
        <translation>Plan Up Date</translation>
    </message>
    <message>
        <source>Plan Up Port</source>
        <translation>Plan Up Port</translation>
    </message>
    <message>
        <source>Plan Down Date</source>
        <translation>Plan Down Date</translation>
    </message>
    <message>
        <source>Plan Down Port</source>
        <translation>Plan Down Port</translation>
    </message>
    <message>
        <source>Aboard</source>
        <translation>Aboard</translation>
    </message>
    <message>
        <source>Please select the employee which will go on aboard.</source>
        <translation>Please select the employee which will go on aboard.</translation>
    </message>
</context>
<context>
    <name>YVPsnApp</name>
    <message>
        <source>Person Management</source>
        <translation>Person Management</translation>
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
    <name>YVPsnApplyAdd</name>
    <message>
        <source>Add Crew Apply</source>
        <translation>Add Crew Apply</translation>
    </message>
    <message>
        <source>Edit Crew Apply</source>
        <translation>Edit Crew Apply</translation>
    </message>
    <message>
        <source>A piece of crew apply has been added successfully.</source>
        <translation>A piece of crew apply has been added successfully.</translation>
    </message>
    <message>
        <source>A piece of crew apply has been edit successfully.</source>
        <translation>A piece of crew apply has been edit successfully.</translation>
    </message>
    <message>
        <source>Applicant</source>
        <translation>Applicant</translation>
    </message>
    <message>
        <source>Please select apply person.</source>
        <translation>Please select apply person.</translation>
    </message>
    <message>
        <source>Apply Type</source>
        <translation>Apply Type</translation>
    </message>
    <message>
        <source>Apply Date</source>
        <translation>Apply Date</translation>
    </message>
    <message>
        <source>Please select date of the crew application.</source>
        <translation>Please select date of the crew application.</translation>
    </message>
    <message>
        <source>Apply Context</source>
        <translation>Apply Context</translation>
    </message>
    <message>
        <source>Please input apply context.</source>
        <translation>Please input apply context.</translation>
    </message>
    <message>
        <source>Apply Reason</source>
        <translation>Apply Reason</translation>
    </message>
    <message>
        <source>Please input apply reason.</source>
        <translation>Please input apply reason.</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input apply remark.</source>
        <translation>Please input apply remark.</translation>
    </message>
    <message>
        <source>Please select an applicant.</source>
        <translation>Please select an applicant.</translation>
    </message>
    <message>
        <source>Please select apply type</source>
        <translation>Please select apply type</translation>
    </message>
</context>
<context>
    <name>YVPsnApplyDetail</name>
    <message>
        <source>Failed to get the crew sheet detail.</source>
        <translation>Failed to get the crew sheet detail.</translation>
    </message>
    <message>
        <source>Applicant</source>
        <translation>Applicant</translation>
    </message>
    <message>
        <source>Apply Type</source>
        <translation>Apply Type</translation>
    </message>
    <message>
        <source>Apply Date</source>
        <translation>Apply Date</translation>
    </message>
    <message>
        <source>Apply Context</source>
        <translation>Apply Context</translation>
    </message>
    <message>
        <source>Apply Reason</source>
        <translation>Apply Reason</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
</context>
<context>
    <name>YVPsnApplyList</name>
    <message>
        <source>Applicant</source>
        <translation>Applicant</translation>
    </message>
    <message>
        <source>Apply Type</source>
        <translation>Apply Type</translation>
    </message>
    <message>
        <source>Apply Date</source>
        <translation>Apply Date</translation>
    </message>
    <message>
        <source>Apply Context</source>
        <translation>Apply Context</translation>
    </message>
    <message>
        <source>Apply Status</source>
        <translation>Apply Status</translation>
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
        <source>submit</source>
        <translation>submit</translation>
    </message>
    <message>
        <source>Please select a piece of crew apply to submit.</source>
        <translation>Please select a piece of crew apply to submit.</translation>
    </message>
    <message>
        <source>Are you sure to submit a piece of crew application? </source>
        <translation>Are you sure to submit a piece of crew application? </translation>
    </message>
    <message>
        <source>A piece of crew apply has been submitted successfully.</source>
        <translation>A piece of crew apply has been submitted successfully.</translation>
    </message>
    <message>
        <source>Please select a piece of crew apply to edit.</source>
        <translation>Please select a piece of crew apply to edit.</translation>
    </message>
    <message>
        <source>Please select a piece of crew apply to delete.</source>
        <translation>Please select a piece of crew apply to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a piece of crew application? You&apos;ll delete crew detail application information if you are sure.</source>
        <translation>Are you sure to delete a piece of crew application? You&apos;ll delete crew detail application information if you are sure.</translation>
    </message>
    <message>
        <source>A piece of crew apply has been deleted successfully.</source>
        <translation>A piece of crew apply has been deleted successfully.</translation>
    </message>
    <message>
        <source>This application has been submitted and can not be edited.</source>
        <translation>This application has been submitted and can not be edited.</translation>
    </message>
    <message>
        <source>This application has passed approval and can not be edited.</source>
        <translation>This application has passed approval and can not be edited.</translation>
    </message>
    <message>
        <source>This application has been submitted and can not be deleted.</source>
        <translation>This application has been submitted and can not be deleted.</translation>
    </message>
    <message>
        <source>This application has passed approval and can not be deleted.</source>
        <translation>This application has passed approval and can not be deleted.</translation>
    </message>
    <message>
        <source>This application has been submitted.</source>
        <translation>This application has been submitted.</translation>
    </message>
    <message>
        <source>This application has been pass approve.Can not be submitted again.</source>
        <translation>This application has been pass approve.Can not be submitted again.</translation>
    </message>
</context>
<context>
    <name>YVPsnApplyWin</name>
    <message>
        <source>Org Tree</source>
        <translation>Org Tree</translation>
    </message>
    <message>
        <source>Include Child Department Apply Sheet</source>
        <translation>Include Child Department Apply Sheet</translation>
    </message>
    <message>
        <source>Psn Apply List</source>
        <translation>Psn Apply List</translation>
    </message>
    <message>
        <source>Apply Detail</source>
        <translation>Apply Detail</translation>
    </message>
    <message>
        <source>Approve History</source>
        <translation>Approve History</translation>
    </message>
</context>
<context>
    <name>YVPsnApproveList</name>
    <message>
        <source>Please select a piece of crew apply to approve.</source>
        <translation>Please select a piece of crew apply to approve.</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rejected</translation>
    </message>
</context>
<context>
    <name>YVPsnApproveWin</name>
    <message>
        <source>Org Tree</source>
        <translation>Org Tree</translation>
    </message>
    <message>
        <source>Psn Approve List</source>
        <translation>Psn Approve List</translation>
    </message>
    <message>
        <source>Apply Detail</source>
        <translation>Apply Detail</translation>
    </message>
    <message>
        <source>Approve History</source>
        <translation>Approve History</translation>
    </message>
</context>
<context>
    <name>YVPsnContractAlarmList</name>
    <message>
        <source>Employee</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Sign Date</source>
        <translation>Sign Date</translation>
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
    <name>YVPsnContractAlarmWin</name>
    <message>
        <source>Dept Tree</source>
        <translation>Dept Tree</translation>
    </message>
    <message>
        <source>Include Child Department contract Alarm</source>
        <translation>Include Child Department contract Alarm</translation>
    </message>
    <message>
        <source>Contract Alarm List</source>
        <translation>Contract Alarm List</translation>
    </message>
    <message>
        <source>Contract Detail</source>
        <translation>Contract Detail</translation>
    </message>
</context>
<context>
    <name>YVPsnContractDetail</name>
    <message>
        <source>Failed to get the contract info detail info.</source>
        <translation>Failed to get the contract info detail info.</translation>
    </message>
    <message>
        <source>Crew Name</source>
        <translation>Crew Name</translation>
    </message>
    <message>
        <source>Contract Code</source>
        <translation>Contract Code</translation>
    </message>
    <message>
        <source>Sign Date</source>
        <translation>Sign Date</translation>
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
        <source>Electronic Document</source>
        <translation>Electronic Document</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Contract Detail Info</source>
        <translation>Contract Detail Info</translation>
    </message>
</context>
<context>
    <name>YVPsnContractInfoAdd</name>
    <message>
        <source>Add Contract.</source>
        <translation>Add Contract.</translation>
    </message>
    <message>
        <source>Edit Contract.</source>
        <translation>Edit Contract.</translation>
    </message>
    <message>
        <source>A piece of Contract information has been added successfully.</source>
        <translation>A piece of Contract information has been added successfully.</translation>
    </message>
    <message>
        <source>A piece of Contract information has been edited successfully.</source>
        <translation>A piece of Contract information has been edited successfully.</translation>
    </message>
    <message>
        <source>ContractCode</source>
        <translation>Contract Code</translation>
    </message>
    <message>
        <source>Please input Contract Code.</source>
        <translation>Please input Contract Code.</translation>
    </message>
    <message>
        <source>SignDate</source>
        <translation>Sign Date</translation>
    </message>
    <message>
        <source>Please Select Contract Sign Date.</source>
        <translation>Please Select Contract Sign Date.</translation>
    </message>
    <message>
        <source>StartDate</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>Please Select Contract Start Date.</source>
        <translation>Please Select Contract Start Date.</translation>
    </message>
    <message>
        <source>EndDate</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Please Select Contract End Date.</source>
        <translation>Please Select Contract End Date.</translation>
    </message>
    <message>
        <source>Contranct</source>
        <translation>Contract Text</translation>
    </message>
    <message>
        <source>Please Input Contranct.</source>
        <translation>Please Input Contranct.</translation>
    </message>
    <message>
        <source>Sign date can not early than start date</source>
        <translation>Sign date can not early than start date</translation>
    </message>
    <message>
        <source>End date can not early than start date.</source>
        <translation>End date can not early than start date.</translation>
    </message>
    <message>
        <source>Please selected Annx.</source>
        <translation>Please selected Annx.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Annx</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>All files(*.*)</source>
        <translation>All files(*.*)</translation>
    </message>
    <message>
        <source>The attachment could not be sent.</source>
        <translation>The attachment could not be sent.</translation>
    </message>
    <message>
        <source>The server did not say under which code it stored the attachment.</source>
        <translation>The server did not say under which code it stored the attachment.</translation>
    </message>
</context>
<context>
    <name>YVPsnContractInfoList</name>
    <message>
        <source>contractCd</source>
        <translation>Contract Code</translation>
    </message>
    <message>
        <source>contractDate</source>
        <translation>Sign Date</translation>
    </message>
    <message>
        <source>contractStDate</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>contractEdDate</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>attachName</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Please select a piece of contract to edit.</source>
        <translation>Please select a piece of contract to edit.</translation>
    </message>
    <message>
        <source>Please select a piece of contract to edit</source>
        <translation>Please select a piece of contract to edit</translation>
    </message>
    <message>
        <source>Please select a piece of contract to delete.</source>
        <translation>Please select a piece of contract to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete this pice of contract info ?</source>
        <translation>Are you sure to delete this pice of contract info ?</translation>
    </message>
    <message>
        <source>A pice of contract has been deleted successfully.</source>
        <translation>A pice of contract has been deleted successfully.</translation>
    </message>
    <message>
        <source>AttachDownLoad</source>
        <translation>Download Attachment</translation>
    </message>
    <message>
        <source>The attach of contract is not exist.</source>
        <translation>The attach of contract is not exist.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>Download failed.</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Choose Folder</translation>
    </message>
    <message>
        <source>The dir you choose  has already exit the file with the name.</source>
        <translation>The dir you choose  has already exit the file with the name.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>A attachment has been downloaded successfully.</source>
        <translation>A attachment has been downloaded successfully.</translation>
    </message>
    <message>
        <source>Please select a piece of contract to download its attachment.</source>
        <translation>Please select a piece of contract to download its attachment.</translation>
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
    <message>
        <source>Failed to get the CorpDept detail .</source>
        <translation>Failed to get the CorpDept detail .</translation>
    </message>
</context>
<context>
    <name>YVPsnCrtAlarmList</name>
    <message>
        <source>Keep Place</source>
        <translation>Keep Place</translation>
    </message>
    <message>
        <source>Certificate Type</source>
        <translation>Certificate Type</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Issue Place</source>
        <translation>Issue Place</translation>
    </message>
    <message>
        <source>Issue Date</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Validity Start Date</source>
        <translation>Validity Start Date</translation>
    </message>
    <message>
        <source>Validity End Date</source>
        <translation>Validity End Date</translation>
    </message>
</context>
<context>
    <name>YVPsnCrtAlarmWin</name>
    <message>
        <source>Dept Tree</source>
        <translation>Dept Tree</translation>
    </message>
    <message>
        <source>Include Child Department Cert. Alarm</source>
        <translation>Include Child Department Cert. Alarm</translation>
    </message>
    <message>
        <source>Certificate Alarm List</source>
        <translation>Certificate Alarm List</translation>
    </message>
    <message>
        <source>Certificate Detail</source>
        <translation>Certificate Detail</translation>
    </message>
</context>
<context>
    <name>YVPsnCrtDetail</name>
    <message>
        <source>Failed to get the crew certificate info detail info.</source>
        <translation>Failed to get the crew certificate info detail info.</translation>
    </message>
    <message>
        <source>Certificate Type</source>
        <translation>Certificate Type</translation>
    </message>
    <message>
        <source>Certificate Code</source>
        <translation>Certificate Code</translation>
    </message>
    <message>
        <source>Crew Name</source>
        <translation>Crew Name</translation>
    </message>
    <message>
        <source>Issue Date</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Issue Place</source>
        <translation>Issue Place</translation>
    </message>
    <message>
        <source>Validity Start Date</source>
        <translation>Validity Start Date</translation>
    </message>
    <message>
        <source>Validity End Date</source>
        <translation>Validity End Date</translation>
    </message>
    <message>
        <source>File Code</source>
        <translation>File Code</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Image Path</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Crew Certificate Detail Info</source>
        <translation>Crew Certificate Detail Info</translation>
    </message>
</context>
<context>
    <name>YVPsnCrtInfoAdd</name>
    <message>
        <source>Add Crt Info.</source>
        <translation>Add Crt Info.</translation>
    </message>
    <message>
        <source>Edit Crt Info.</source>
        <translation>Edit Crt Info.</translation>
    </message>
    <message>
        <source>A piece of crt information has been added successfully.</source>
        <translation>A piece of crt information has been added successfully.</translation>
    </message>
    <message>
        <source>A piece of crt information has been edited successfully.</source>
        <translation>A piece of crt information has been edited successfully.</translation>
    </message>
    <message>
        <source>certTypeNo</source>
        <translation>Type No.</translation>
    </message>
    <message>
        <source>certTypeName</source>
        <translation>Type Name</translation>
    </message>
    <message>
        <source>CrtType</source>
        <translation>Certificate Type</translation>
    </message>
    <message>
        <source>Please select crt type.</source>
        <translation>Please select crt type.</translation>
    </message>
    <message>
        <source>CrtNumber</source>
        <translation>Certificate No.</translation>
    </message>
    <message>
        <source>Please input Crt Number.</source>
        <translation>Please input Crt Number.</translation>
    </message>
    <message>
        <source>CrtSignDate</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Please Select Crt Sign Date.</source>
        <translation>Please Select Crt Sign Date.</translation>
    </message>
    <message>
        <source>SignPlace</source>
        <translation>Issue Place</translation>
    </message>
    <message>
        <source>Please select crt Sign Place.</source>
        <translation>Please select crt Sign Place.</translation>
    </message>
    <message>
        <source>CrtEffectDate</source>
        <translation>Effective Date</translation>
    </message>
    <message>
        <source>Please Select Crt Effect Date.</source>
        <translation>Please Select Crt Effect Date.</translation>
    </message>
    <message>
        <source>UneffectDate</source>
        <translation>Expiry Date</translation>
    </message>
    <message>
        <source>Please Select crt Uneffect Date.</source>
        <translation>Please Select crt Uneffect Date.</translation>
    </message>
    <message>
        <source>KeepPlace</source>
        <translation>Keep Place</translation>
    </message>
    <message>
        <source>Please select crt Keep Place.</source>
        <translation>Please select crt Keep Place.</translation>
    </message>
    <message>
        <source>CrtFileCode</source>
        <translation>File Code</translation>
    </message>
    <message>
        <source>Please input Crt File Code.</source>
        <translation>Please input Crt File Code.</translation>
    </message>
    <message>
        <source>Crt Effect Date can not early than Crt Sign Date.</source>
        <translation>Crt Effect Date can not early than Crt Sign Date.</translation>
    </message>
    <message>
        <source>Crt Uneffect Date can not early than Crt Effect Date.</source>
        <translation>Crt Uneffect Date can not early than Crt Effect Date.</translation>
    </message>
    <message>
        <source>Please select a CrtType.</source>
        <translation>Please select a CrtType.</translation>
    </message>
    <message>
        <source>CrtType can not be null.</source>
        <translation>CrtType can not be null.</translation>
    </message>
    <message>
        <source>Please select Crt Blueprint.</source>
        <translation>Please select Crt Blueprint.</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>CrtBlueprint</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>All image files(*.bmp *.jpg *.png);;bmp(*.bmp);;jpg(*.jpg);;png(*.png)</source>
        <translation>All image files(*.bmp *.jpg *.png);;bmp(*.bmp);;jpg(*.jpg);;png(*.png)</translation>
    </message>
    <message>
        <source>The scan could not be sent.</source>
        <translation>The scan could not be sent.</translation>
    </message>
    <message>
        <source>The server did not say where it stored the scan.</source>
        <translation>The server did not say where it stored the scan.</translation>
    </message>
</context>
<context>
    <name>YVPsnCrtInfoList</name>
    <message>
        <source>certTypeName</source>
        <translation>Certificate Type</translation>
    </message>
    <message>
        <source>certIssuePlace</source>
        <translation>Issue Place</translation>
    </message>
    <message>
        <source>certIssueDate</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>validityStDate</source>
        <translation>Validity Start</translation>
    </message>
    <message>
        <source>validityEdDate</source>
        <translation>Validity End</translation>
    </message>
    <message>
        <source>certKeepName</source>
        <translation>Keep Place</translation>
    </message>
    <message>
        <source>certInnerCd</source>
        <translation>File Code</translation>
    </message>
    <message>
        <source>Please select a piece of crt info to edit.</source>
        <translation>Please select a piece of crt info to edit.</translation>
    </message>
    <message>
        <source>Please select a piece of crt info to edit</source>
        <translation>Please select a piece of crt info to edit</translation>
    </message>
    <message>
        <source>Please select a piece of crt info to delete.</source>
        <translation>Please select a piece of crt info to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete this pice of crt info?</source>
        <translation>Are you sure to delete this pice of crt info?</translation>
    </message>
    <message>
        <source>A pice of crt info has been deleted successfully.</source>
        <translation>A pice of crt info has been deleted successfully.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Please select a blueprint to preview</source>
        <translation>Please select a blueprint to preview</translation>
    </message>
    <message>
        <source>The person certificate is non-existent, please upload attach first.</source>
        <translation>The person certificate is non-existent, please upload attach first.</translation>
    </message>
</context>
<context>
    <name>YVPsnCrtInfoPreview</name>
    <message>
        <source>Blueprint Preview</source>
        <translation>Blueprint Preview</translation>
    </message>
    <message>
        <source>Failed to get the cert blueprint information.</source>
        <translation>Failed to get the cert blueprint information.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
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
    <name>YVPsnDisembarkAdd</name>
    <message>
        <source>Add Crew Disembark</source>
        <translation>Add Crew Disembark</translation>
    </message>
    <message>
        <source>A piece of signOff has been added successfully.</source>
        <translation>A piece of signOff has been added successfully.</translation>
    </message>
    <message>
        <source>Disembark Date</source>
        <translation>Disembark Date</translation>
    </message>
    <message>
        <source>Please select date of crew disembark.</source>
        <translation>Please select date of crew disembark.</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Please select reason of disembark</source>
        <translation>Please select reason of disembark</translation>
    </message>
    <message>
        <source>Disembark Port</source>
        <translation>Disembark Port</translation>
    </message>
    <message>
        <source>Please select port of crew disembark.</source>
        <translation>Please select port of crew disembark.</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>Evaluate</translation>
    </message>
    <message>
        <source>Please input evaluation of disembark.</source>
        <translation>Please input evaluation of disembark.</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input remark of crew disembark.</source>
        <translation>Please input remark of crew disembark.</translation>
    </message>
    <message>
        <source>Please select employ down reason.</source>
        <translation>Please select employ down reason.</translation>
    </message>
    <message>
        <source>realUpDate date can&apos;t be later than realDownDate.</source>
        <translation>The real up date can&apos;t be later than the disembark date.</translation>
    </message>
</context>
<context>
    <name>YVPsnDisembarkList</name>
    <message>
        <source>Employee Name</source>
        <translation>Employee Name</translation>
    </message>
    <message>
        <source>Ship Duties</source>
        <translation>Ship Duties</translation>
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
        <source>Plan Down Date</source>
        <translation>Plan Down Date</translation>
    </message>
    <message>
        <source>Plan Down Port</source>
        <translation>Plan Down Port</translation>
    </message>
    <message>
        <source>Disembark</source>
        <translation>Disembark</translation>
    </message>
    <message>
        <source>Please select the employee which will off aboard.</source>
        <translation>Please select the employee which will off aboard.</translation>
    </message>
    <message>
        <source>%1 has been signed off on %2 already.</source>
        <translation>%1 has been signed off on %2 already.</translation>
    </message>
</context>
<context>
    <name>YVPsnFamilyAdd</name>
    <message>
        <source>Add Family Member.</source>
        <translation>Add Family Member.</translation>
    </message>
    <message>
        <source>Edit Family Member.</source>
        <translation>Edit Family Member.</translation>
    </message>
    <message>
        <source>A piece of family member info has been added successfully.</source>
        <translation>A piece of family member info has been added successfully.</translation>
    </message>
    <message>
        <source>A piece of family member info has been edited successfully.</source>
        <translation>A piece of family member info has been edited successfully.</translation>
    </message>
    <message>
        <source>MemberName</source>
        <translation>Member Name</translation>
    </message>
    <message>
        <source>Please input Family Member Name 100.</source>
        <translation>Please input Family Member Name 100.</translation>
    </message>
    <message>
        <source>Relation</source>
        <translation>Relation</translation>
    </message>
    <message>
        <source>Please select Family Member Relation.</source>
        <translation>Please select Family Member Relation.</translation>
    </message>
    <message>
        <source>MemberSex</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Please Select Family Member Sex.</source>
        <translation>Please Select Family Member Sex.</translation>
    </message>
    <message>
        <source>PolicitalStatus</source>
        <translation>Political Status</translation>
    </message>
    <message>
        <source>Please Select Family Member Policital Status.</source>
        <translation>Please Select Family Member Policital Status.</translation>
    </message>
    <message>
        <source>FamilyBorn</source>
        <translation>Birthday</translation>
    </message>
    <message>
        <source>Please Select Family Member Born Date.</source>
        <translation>Please Select Family Member Born Date.</translation>
    </message>
    <message>
        <source>FamilyID</source>
        <translation>ID Card</translation>
    </message>
    <message>
        <source>Please input Family Member ID. 100</source>
        <translation>Please input Family Member ID. 100</translation>
    </message>
    <message>
        <source>WorkPlace</source>
        <translation>Work Place</translation>
    </message>
    <message>
        <source>Please input Family Member Work Place.100</source>
        <translation>Please input Family Member Work Place.100</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>Please input Family Member Post.100</source>
        <translation>Please input Family Member Post.100</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Please input Family Member Phone.100</source>
        <translation>Please input Family Member Phone.100</translation>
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
        <source>Please Input MemberName .</source>
        <translation>Please Input MemberName .</translation>
    </message>
    <message>
        <source>MemberName can not be null.</source>
        <translation>MemberName can not be null.</translation>
    </message>
    <message>
        <source>Please input the Right Date.</source>
        <translation>Please input the Right Date.</translation>
    </message>
    <message>
        <source>The FamilyBorn can&apos;t be more than today&apos;s Date.</source>
        <translation>The FamilyBorn can&apos;t be more than today&apos;s Date.</translation>
    </message>
</context>
<context>
    <name>YVPsnFamilyList</name>
    <message>
        <source>memberName</source>
        <translation>Member Name</translation>
    </message>
    <message>
        <source>kinshipName</source>
        <translation>Relation</translation>
    </message>
    <message>
        <source>sexName</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>policitalStatusName</source>
        <translation>Political Status</translation>
    </message>
    <message>
        <source>workOrg</source>
        <translation>Work Place</translation>
    </message>
    <message>
        <source>duties</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>memberId</source>
        <translation>ID Card</translation>
    </message>
    <message>
        <source>birthday</source>
        <translation>Birthday</translation>
    </message>
    <message>
        <source>memberTel</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Please select a piece of member info to edit.</source>
        <translation>Please select a piece of member info to edit.</translation>
    </message>
    <message>
        <source>Please select a piece of member info to delete.</source>
        <translation>Please select a piece of member info to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete this pice of member info ?</source>
        <translation>Are you sure to delete this pice of member info ?</translation>
    </message>
    <message>
        <source>A pice of member info delete successfully.</source>
        <translation>A pice of member info delete successfully.</translation>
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
    <name>YVPsnInfoAdd</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Add Psn. Information</source>
        <translation>Add Psn. Information</translation>
    </message>
    <message>
        <source>Edit Psn. Information</source>
        <translation>Edit Psn. Information</translation>
    </message>
    <message>
        <source>A person has been added successfully.</source>
        <translation>A person has been added successfully.</translation>
    </message>
    <message>
        <source>A person has been edited successfully.</source>
        <translation>A person has been edited successfully.</translation>
    </message>
    <message>
        <source>EmployName</source>
        <translation>Employee Name</translation>
    </message>
    <message>
        <source>Please input name of Employ.100</source>
        <translation>Please input name of Employ.100</translation>
    </message>
    <message>
        <source>EmployNameEn</source>
        <translation>Employee Name (English)</translation>
    </message>
    <message>
        <source>Please input english name of psn.100</source>
        <translation>Please input english name of psn.100</translation>
    </message>
    <message>
        <source>EmployCode</source>
        <translation>Employee Code</translation>
    </message>
    <message>
        <source>Please input code of Employ.100</source>
        <translation>Please input code of Employ.100</translation>
    </message>
    <message>
        <source>Employee Status</source>
        <translation>Employee Status</translation>
    </message>
    <message>
        <source>Please select status of psn.</source>
        <translation>Please select status of psn.</translation>
    </message>
    <message>
        <source>Duties</source>
        <translation>Duties</translation>
    </message>
    <message>
        <source>Duties Code</source>
        <translation>Duties Code</translation>
    </message>
    <message>
        <source>Duties Name</source>
        <translation>Duties Name</translation>
    </message>
    <message>
        <source>Please select duties of psn.</source>
        <translation>Please select duties of psn.</translation>
    </message>
    <message>
        <source>Psn. Department</source>
        <translation>Psn. Department</translation>
    </message>
    <message>
        <source>Please select department of psn.</source>
        <translation>Please select department of psn.</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Please select sex of psn.</source>
        <translation>Please select sex of psn.</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Birthday</translation>
    </message>
    <message>
        <source>Please select birthday of psn.</source>
        <translation>Please select birthday of psn.</translation>
    </message>
    <message>
        <source>EmployNumber</source>
        <translation>Employee Phone</translation>
    </message>
    <message>
        <source>Please input Number of psn.100</source>
        <translation>Please input Number of psn.100</translation>
    </message>
    <message>
        <source>EmployEmail</source>
        <translation>Employee Email</translation>
    </message>
    <message>
        <source>Please input Email of psn.100</source>
        <translation>Please input Email of psn.100</translation>
    </message>
    <message>
        <source>EmployNumberName</source>
        <translation>Digital Signature</translation>
    </message>
    <message>
        <source>Please input number name of psn.100</source>
        <translation>Please input number name of psn.100</translation>
    </message>
    <message>
        <source>HomeNumber</source>
        <translation>Home Phone</translation>
    </message>
    <message>
        <source>Please input Home Number of psn.100</source>
        <translation>Please input Home Number of psn.100</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Please input Address of psn.100</source>
        <translation>Please input Address of psn.100</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Please input remark of the psn.</source>
        <translation>Please input remark of the psn.</translation>
    </message>
    <message>
        <source>UseName</source>
        <translation>Former Name</translation>
    </message>
    <message>
        <source>Please input Use Name of psn.100</source>
        <translation>Please input Use Name of psn.100</translation>
    </message>
    <message>
        <source>BloodType</source>
        <translation>Blood Type</translation>
    </message>
    <message>
        <source>Please input Blood Type of psn.</source>
        <translation>Please input Blood Type of psn.</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Please input Post code of psn.100</source>
        <translation>Please input Post code of psn.100</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Please input ID of psn.100</source>
        <translation>Please input ID of psn.100</translation>
    </message>
    <message>
        <source>SignOrganization</source>
        <translation>ID Issued By</translation>
    </message>
    <message>
        <source>Please input Sign Organization of psn.100</source>
        <translation>Please input Sign Organization of psn.100</translation>
    </message>
    <message>
        <source>Merriage</source>
        <translation>Merriage</translation>
    </message>
    <message>
        <source>Please select Merriage of psn.</source>
        <translation>Please select Merriage of psn.</translation>
    </message>
    <message>
        <source>NativePlace</source>
        <translation>Native Place</translation>
    </message>
    <message>
        <source>Please input NativePlace of psn.100</source>
        <translation>Please input NativePlace of psn.100</translation>
    </message>
    <message>
        <source>ComeDate</source>
        <translation>Date Joined</translation>
    </message>
    <message>
        <source>Please select Come Date of psn.</source>
        <translation>Please select Come Date of psn.</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>Religion</translation>
    </message>
    <message>
        <source>Please select Religion of psn.</source>
        <translation>Please select Religion of psn.</translation>
    </message>
    <message>
        <source>PolicitalStatus</source>
        <translation>Political Status</translation>
    </message>
    <message>
        <source>Please select PolicitalStatus of psn.</source>
        <translation>Please select PolicitalStatus of psn.</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Education</translation>
    </message>
    <message>
        <source>Please select Education of psn.</source>
        <translation>Please select Education of psn.</translation>
    </message>
    <message>
        <source>Profession</source>
        <translation>Profession</translation>
    </message>
    <message>
        <source>Please select Profession of psn.</source>
        <translation>Please select Profession of psn.</translation>
    </message>
    <message>
        <source>GraducteSchool</source>
        <translation>Graduate School</translation>
    </message>
    <message>
        <source>Please input GraducteSchool of psn.100</source>
        <translation>Please input GraducteSchool of psn.100</translation>
    </message>
    <message>
        <source>SchoolStDate</source>
        <translation>School Start Date</translation>
    </message>
    <message>
        <source>Please select SchoolStDate of psn.</source>
        <translation>Please select SchoolStDate of psn.</translation>
    </message>
    <message>
        <source>SchoolEdDate</source>
        <translation>School End Date</translation>
    </message>
    <message>
        <source>Please select SchoolEdDate of psn.</source>
        <translation>Please select SchoolEdDate of psn.</translation>
    </message>
    <message>
        <source>Hobby</source>
        <translation>Hobby</translation>
    </message>
    <message>
        <source>Please input Hobby of psn.1024</source>
        <translation>Please input Hobby of psn.1024</translation>
    </message>
    <message>
        <source>Speciality</source>
        <translation>Speciality</translation>
    </message>
    <message>
        <source>Please input Speciality of psn.1024</source>
        <translation>Please input Speciality of psn.1024</translation>
    </message>
    <message>
        <source>The birthday can not early than today.</source>
        <translation>The birthday can not early than today.</translation>
    </message>
    <message>
        <source>The SchoolStDate can not later than SchoolEdDate.</source>
        <translation>The SchoolStDate can not later than SchoolEdDate.</translation>
    </message>
    <message>
        <source>employ name can not be null,please input  chinese name </source>
        <translation>employ name can not be null,please input  chinese name </translation>
    </message>
    <message>
        <source>Please select a department.</source>
        <translation>Please select a department.</translation>
    </message>
    <message>
        <source>Department can not be null.</source>
        <translation>Department can not be null.</translation>
    </message>
    <message>
        <source>Please select a duty of employee.</source>
        <translation>Please select a duty of employee.</translation>
    </message>
    <message>
        <source>Duty of employee can not be null.</source>
        <translation>Duty of employee can not be null.</translation>
    </message>
    <message>
        <source>Best is 120*120:</source>
        <translation>Best is 120*120:</translation>
    </message>
    <message>
        <source>SelectPicture</source>
        <translation>Select Picture</translation>
    </message>
    <message>
        <source>Please input Picture of psn.</source>
        <translation>Please input Picture of psn.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>All image files(*.bmp *.jpg *.png);;bmp(*.bmp);;jpg(*.jpg);;png(*.png)</source>
        <translation>All image files(*.bmp *.jpg *.png);;bmp(*.bmp);;jpg(*.jpg);;png(*.png)</translation>
    </message>
    <message>
        <source>The photo could not be sent.</source>
        <translation>The photo could not be sent.</translation>
    </message>
    <message>
        <source>The server did not say where it stored the photo.</source>
        <translation>The server did not say where it stored the photo.</translation>
    </message>
</context>
<context>
    <name>YVPsnInfoCard</name>
    <message>
        <source>Employee Detail Info</source>
        <translation>Employee Detail Info</translation>
    </message>
</context>
<context>
    <name>YVPsnInfoDetail</name>
    <message>
        <source>Failed to get the employee info detail info.</source>
        <translation>Failed to get the employee info detail info.</translation>
    </message>
    <message>
        <source>EmployCode</source>
        <translation>Employee Code</translation>
    </message>
    <message>
        <source>EmployName</source>
        <translation>Employee Name</translation>
    </message>
    <message>
        <source>EmployNameEn</source>
        <translation>Employee Name (English)</translation>
    </message>
    <message>
        <source>Employee Status</source>
        <translation>Employee Status</translation>
    </message>
    <message>
        <source>Duties</source>
        <translation>Duties</translation>
    </message>
    <message>
        <source>Psn. Department</source>
        <translation>Psn. Department</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Birthday</translation>
    </message>
    <message>
        <source>EmployNumber</source>
        <translation>Employee Phone</translation>
    </message>
    <message>
        <source>EmployEmail</source>
        <translation>Employee Email</translation>
    </message>
    <message>
        <source>EmployNumberName</source>
        <translation>Digital Signature</translation>
    </message>
    <message>
        <source>HomeNumber</source>
        <translation>Home Phone</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>UseName</source>
        <translation>Former Name</translation>
    </message>
    <message>
        <source>BloodType</source>
        <translation>Blood Type</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>SignOrganization</source>
        <translation>ID Issued By</translation>
    </message>
    <message>
        <source>Merriage</source>
        <translation>Merriage</translation>
    </message>
    <message>
        <source>NativePlace</source>
        <translation>Native Place</translation>
    </message>
    <message>
        <source>ComeDate</source>
        <translation>Date Joined</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>Religion</translation>
    </message>
    <message>
        <source>PolicitalStatus</source>
        <translation>Political Status</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Education</translation>
    </message>
    <message>
        <source>Profession</source>
        <translation>Profession</translation>
    </message>
    <message>
        <source>GraducteSchool</source>
        <translation>Graduate School</translation>
    </message>
    <message>
        <source>SchoolStDate</source>
        <translation>School Start Date</translation>
    </message>
    <message>
        <source>SchoolEdDate</source>
        <translation>School End Date</translation>
    </message>
    <message>
        <source>Hobby</source>
        <translation>Hobby</translation>
    </message>
    <message>
        <source>Speciality</source>
        <translation>Speciality</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
</context>
<context>
    <name>YVPsnInfoList</name>
    <message>
        <source>Employee Code</source>
        <translation>Employee Code</translation>
    </message>
    <message>
        <source>Employee Name</source>
        <translation>Employee Name</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>Duties</source>
        <translation>Duties</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Please select an employee.</source>
        <translation>Please select an employee.</translation>
    </message>
    <message>
        <source>Employee can not be null.</source>
        <translation>Employee can not be null.</translation>
    </message>
    <message>
        <source>Please select an employee to delete.</source>
        <translation>Please select an employee to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a employee?</source>
        <translation>Are you sure to delete a employee?</translation>
    </message>
    <message>
        <source>An employee information has been deleted successfully.</source>
        <translation>An employee information has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVPsnInfoWin</name>
    <message>
        <source>Org Tree</source>
        <translation>Org Tree</translation>
    </message>
    <message>
        <source>Include Child Department Person</source>
        <translation>Include Child Department Person</translation>
    </message>
    <message>
        <source>Psn. Info List</source>
        <translation>Psn. Info List</translation>
    </message>
    <message>
        <source>Psn. RewardPunishmentList</source>
        <translation>Rewards and Punishments</translation>
    </message>
    <message>
        <source>Psn. SingalementList</source>
        <translation>Looks</translation>
    </message>
    <message>
        <source>Psn. ContractInfoList</source>
        <translation>Contracts</translation>
    </message>
    <message>
        <source>Psn. CrtInfoList</source>
        <translation>Crew Certificates</translation>
    </message>
    <message>
        <source>Psn. Info Detail </source>
        <translation>Psn. Info Detail </translation>
    </message>
    <message>
        <source>Psn. TrainingExpList </source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Psn. FamilyList </source>
        <translation>Family Members</translation>
    </message>
    <message>
        <source>Psn. Salary List </source>
        <translation>Wages</translation>
    </message>
</context>
<context>
    <name>YVPsnPhotoLabel</name>
    <message>
        <source>No picture</source>
        <translation>No picture</translation>
    </message>
    <message>
        <source>Failed to get the employee&apos;s photo.</source>
        <translation>Failed to get the employee&apos;s photo.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>YVPsnRewardPunishmentAdd</name>
    <message>
        <source>Add Reward Punishment Info.</source>
        <translation>Add Reward Punishment Info.</translation>
    </message>
    <message>
        <source>Edit Reward Punishment Info.</source>
        <translation>Edit Reward Punishment Info.</translation>
    </message>
    <message>
        <source>A piece of reward punishment info has been added successfully.</source>
        <translation>A piece of reward punishment info has been added successfully.</translation>
    </message>
    <message>
        <source>A piece of reward punishment info has been edited successfully.</source>
        <translation>A piece of reward punishment info has been edited successfully.</translation>
    </message>
    <message>
        <source>RewardPunishmentType</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Please select Reward Punishment Type.</source>
        <translation>Please select Reward Punishment Type.</translation>
    </message>
    <message>
        <source>RewardPunishmentDate</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Please Select Reward Punishment Date.</source>
        <translation>Please Select Reward Punishment Date.</translation>
    </message>
    <message>
        <source>RewardPunishmentReason</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Please input Reward Punishment Reason.1024</source>
        <translation>Please input Reward Punishment Reason.1024</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organization</translation>
    </message>
    <message>
        <source>Please input Reward Punishment Organization.100</source>
        <translation>Please input Reward Punishment Organization.100</translation>
    </message>
    <message>
        <source>Desc</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Please Input Reward Punishment Desc.1024</source>
        <translation>Please Input Reward Punishment Desc.1024</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please Input Reward Punishment Memo.</source>
        <translation>Please Input Reward Punishment Memo.</translation>
    </message>
    <message>
        <source>Please Select RewardPunishmentType .</source>
        <translation>Please Select RewardPunishmentType .</translation>
    </message>
    <message>
        <source>RewardPunishmentType can not be null.</source>
        <translation>RewardPunishmentType can not be null.</translation>
    </message>
    <message>
        <source>Reward Punishment  date can late today.</source>
        <translation>Reward Punishment  date can late today.</translation>
    </message>
</context>
<context>
    <name>YVPsnRewardPunishmentList</name>
    <message>
        <source>rpTypeName</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>psnRpDate</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>psnRpCause</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>psnRpOrg</source>
        <translation>Organization</translation>
    </message>
    <message>
        <source>reliefPDate</source>
        <translation>Relief Date</translation>
    </message>
    <message>
        <source>reliefPCause</source>
        <translation>Relief Reason</translation>
    </message>
    <message>
        <source>Please select a piece of rewardPunishment  info to edit.</source>
        <translation>Please select a piece of rewardPunishment  info to edit.</translation>
    </message>
    <message>
        <source>Please select a piece of rewardPunishment  info to delete.</source>
        <translation>Please select a piece of rewardPunishment  info to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete this pice of rewardPunishment info ?</source>
        <translation>Are you sure to delete this pice of rewardPunishment info ?</translation>
    </message>
    <message>
        <source>A pice of rewardPunishment info delete successfully.</source>
        <translation>A pice of rewardPunishment info delete successfully.</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Please select a piece of rewardPunishment  info to relief.</source>
        <translation>Please select a piece of rewardPunishment  info to relief.</translation>
    </message>
    <message>
        <source>This  piece of rewardPunishment  info to has already relief.</source>
        <translation>This  piece of rewardPunishment  info to has already relief.</translation>
    </message>
</context>
<context>
    <name>YVPsnRewardPunishmentRelief</name>
    <message>
        <source>Relief Reward Punishment Info.</source>
        <translation>Relief Reward Punishment Info.</translation>
    </message>
    <message>
        <source>A piece of reward punishment info has been edited successfully.</source>
        <translation>A piece of reward punishment info has been edited successfully.</translation>
    </message>
    <message>
        <source>BackDate</source>
        <translation>Relief Date</translation>
    </message>
    <message>
        <source>Please Select Reward Punishment Back Date.</source>
        <translation>Please Select Reward Punishment Back Date.</translation>
    </message>
    <message>
        <source>BackReason</source>
        <translation>Relief Reason</translation>
    </message>
    <message>
        <source>Please input Reward Punishment Back Reason.1024</source>
        <translation>Please input Reward Punishment Back Reason.1024</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please Input Reward Punishment Memo.</source>
        <translation>Please Input Reward Punishment Memo.</translation>
    </message>
    <message>
        <source>Reward Punishment  date can not be null.</source>
        <translation>Reward Punishment  date can not be null.</translation>
    </message>
    <message>
        <source>Relief Punishment  date can early than Reward Punishment Date.</source>
        <translation>Relief Punishment  date can early than Reward Punishment Date.</translation>
    </message>
    <message>
        <source>Reward Punishment  reason can not be null.</source>
        <translation>Reward Punishment  reason can not be null.</translation>
    </message>
</context>
<context>
    <name>YVPsnSalaryAdd</name>
    <message>
        <source>Add Salary.</source>
        <translation>Add Salary.</translation>
    </message>
    <message>
        <source>Edit Salary.</source>
        <translation>Edit Salary.</translation>
    </message>
    <message>
        <source>A piece of salary information has been added successfully.</source>
        <translation>A piece of salary information has been added successfully.</translation>
    </message>
    <message>
        <source>A piece of salary information has been edited successfully.</source>
        <translation>A piece of salary information has been edited successfully.</translation>
    </message>
    <message>
        <source>SalaryType</source>
        <translation>Wage Type</translation>
    </message>
    <message>
        <source>Please select employ Salary Type.</source>
        <translation>Please select employ Salary Type.</translation>
    </message>
    <message>
        <source>SalarySendDate</source>
        <translation>Pay Date</translation>
    </message>
    <message>
        <source>Please Select employ Salary Send Date.</source>
        <translation>Please Select employ Salary Send Date.</translation>
    </message>
    <message>
        <source>SalaryAmount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Please input employ Salary Amount.</source>
        <translation>Please input employ Salary Amount.</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Please select the currency of the salary.</source>
        <translation>Please select the currency of the salary.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please Input Salary send Memo.</source>
        <translation>Please Input Salary send Memo.</translation>
    </message>
</context>
<context>
    <name>YVPsnSalaryList</name>
    <message>
        <source>wageTypeCd</source>
        <translation>Type Code</translation>
    </message>
    <message>
        <source>wageTypeName</source>
        <translation>Wage Type</translation>
    </message>
    <message>
        <source>wageAmount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>unitName</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>nextWageDate</source>
        <translation>Next Pay Date</translation>
    </message>
    <message>
        <source>Please select a piece of salary info to edit.</source>
        <translation>Please select a piece of salary info to edit.</translation>
    </message>
    <message>
        <source>Please select a piece of salary info to delete.</source>
        <translation>Please select a piece of salary info to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete this pice of salary info ?</source>
        <translation>Are you sure to delete this pice of salary info ?</translation>
    </message>
    <message>
        <source>A pice of salary info delete successfully.</source>
        <translation>A pice of salary info delete successfully.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pay Out</translation>
    </message>
    <message>
        <source>SalarySendList</source>
        <translation>Payment History</translation>
    </message>
    <message>
        <source>Please select a piece of salary info to send.</source>
        <translation>Please select a piece of salary info to send.</translation>
    </message>
    <message>
        <source>Pay the wage &quot;%1&quot; of %2 %3 to %4 now?</source>
        <translation>Pay the wage &quot;%1&quot; of %2 %3 to %4 now?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Please select a  employ info to check salary send history info.</source>
        <translation>Please select a  employ info to check salary send history info.</translation>
    </message>
    <message>
        <source>This kind of Salary been send successfully.</source>
        <translation>This kind of Salary been send successfully.</translation>
    </message>
</context>
<context>
    <name>YVPsnSalaryParollList</name>
    <message>
        <source>empName</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>wageTypeName</source>
        <translation>Wage Type</translation>
    </message>
    <message>
        <source>wageTypeNameEn</source>
        <translation>Wage Type (English)</translation>
    </message>
    <message>
        <source>provideAmount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>unitName</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>provideDate</source>
        <translation>Pay Date</translation>
    </message>
</context>
<context>
    <name>YVPsnSalaryParollSelect</name>
    <message>
        <source>Salary Send List.</source>
        <translation>Payment History</translation>
    </message>
</context>
<context>
    <name>YVPsnSelectWin</name>
    <message>
        <source>Select Person</source>
        <translation>Select Person</translation>
    </message>
    <message>
        <source>Include Child Department Person</source>
        <translation>Include Child Department Person</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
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
        <translation>Gross Tonnage</translation>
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
        <translation>Net Tonnage</translation>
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
<context>
    <name>YVPsnShipOnOffPorts</name>
    <message>
        <source>Port Code</source>
        <translation>Port Code</translation>
    </message>
    <message>
        <source>Port Name</source>
        <translation>Port Name</translation>
    </message>
</context>
<context>
    <name>YVPsnSignOnOffDetail</name>
    <message>
        <source>Failed to get the shipOnOff info detail info.</source>
        <translation>Failed to get the shipOnOff info detail info.</translation>
    </message>
    <message>
        <source>Crew Name</source>
        <translation>Crew Name</translation>
    </message>
    <message>
        <source>Voyage</source>
        <translation>Voyage</translation>
    </message>
    <message>
        <source>Ship Duties</source>
        <translation>Ship Duties</translation>
    </message>
    <message>
        <source>Plan Up Date</source>
        <translation>Plan Up Date</translation>
    </message>
    <message>
        <source>Plan Up Port</source>
        <translation>Plan Up Port</translation>
    </message>
    <message>
        <source>Plan Down Date</source>
        <translation>Plan Down Date</translation>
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
        <source>Real Down Date</source>
        <translation>Real Down Date</translation>
    </message>
    <message>
        <source>Real Down Port</source>
        <translation>Real Down Port</translation>
    </message>
    <message>
        <source>Ship Off Reason</source>
        <translation>Ship Off Reason</translation>
    </message>
    <message>
        <source>Work Evaluate</source>
        <translation>Work Evaluate</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Crew SignOnOff Detail Info</source>
        <translation>Crew SignOnOff Detail Info</translation>
    </message>
</context>
<context>
    <name>YVPsnSignOnOffWin</name>
    <message>
        <source>Voyage List</source>
        <translation>Voyage List</translation>
    </message>
    <message>
        <source>Crew Aboard List</source>
        <translation>Crew Aboard List</translation>
    </message>
    <message>
        <source>Crew Disembark List</source>
        <translation>Crew Disembark List</translation>
    </message>
    <message>
        <source>Crew OnOff Detail</source>
        <translation>Crew OnOff Detail</translation>
    </message>
</context>
<context>
    <name>YVPsnSingalementAdd</name>
    <message>
        <source>Add Singalement.</source>
        <translation>Add Looks</translation>
    </message>
    <message>
        <source>Edit Singalement.</source>
        <translation>Edit Looks</translation>
    </message>
    <message>
        <source>A piece of Singalement info has been added successfully.</source>
        <translation>A piece of Singalement info has been added successfully.</translation>
    </message>
    <message>
        <source>A piece of Singalement info has been edited successfully.</source>
        <translation>A piece of Singalement info has been edited successfully.</translation>
    </message>
    <message>
        <source>SingalementType</source>
        <translation>Looks Type</translation>
    </message>
    <message>
        <source>Please select Singalement Type.</source>
        <translation>Please select Singalement Type.</translation>
    </message>
    <message>
        <source>Singalement</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Please input Singalement.   </source>
        <translation>Please input Singalement.   </translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Please select a SingalementType.</source>
        <translation>Please select a SingalementType.</translation>
    </message>
    <message>
        <source>Please select a SingalementType.SingalementType can not be null.</source>
        <translation>Please select a SingalementType.SingalementType can not be null.</translation>
    </message>
    <message>
        <source>Please input Singalement.</source>
        <translation>Please input Singalement.</translation>
    </message>
    <message>
        <source>Please input Singalement.Singalement can not be null.</source>
        <translation>Please input Singalement.Singalement can not be null.</translation>
    </message>
</context>
<context>
    <name>YVPsnSingalementList</name>
    <message>
        <source>empName</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>looksTypeName</source>
        <translation>Looks Type</translation>
    </message>
    <message>
        <source>looksValue</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>unitName</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Please select a piece of singalement info to edit.</source>
        <translation>Please select a piece of singalement info to edit.</translation>
    </message>
    <message>
        <source>Please select a piece of singalement info to delete.</source>
        <translation>Please select a piece of singalement info to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete this pice of singalement info ?</source>
        <translation>Are you sure to delete this pice of singalement info ?</translation>
    </message>
    <message>
        <source>A pice of singalement info delete successfully.</source>
        <translation>A pice of singalement info delete successfully.</translation>
    </message>
</context>
<context>
    <name>YVPsnTrainingExpAdd</name>
    <message>
        <source>Add Train Experience.</source>
        <translation>Add Train Experience.</translation>
    </message>
    <message>
        <source>Edit Train Experience.</source>
        <translation>Edit Train Experience.</translation>
    </message>
    <message>
        <source>A piece of employ training information has been added successfully.</source>
        <translation>A piece of employ training information has been added successfully.</translation>
    </message>
    <message>
        <source>A piece of employ training information has been edited successfully.</source>
        <translation>A piece of employ training information has been edited successfully.</translation>
    </message>
    <message>
        <source>TrainName</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Please input Employee Train Name.100</source>
        <translation>Please input Employee Train Name.100</translation>
    </message>
    <message>
        <source>TrainPlace</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Please input Employee Train Place.100</source>
        <translation>Please input Employee Train Place.100</translation>
    </message>
    <message>
        <source>StartDate</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>Please Select Employee Train Start Date.</source>
        <translation>Please Select Employee Train Start Date.</translation>
    </message>
    <message>
        <source>EndDate</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Please Select Employee Train End Date.</source>
        <translation>Please Select Employee Train End Date.</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organization</translation>
    </message>
    <message>
        <source>Please input Employee Train Organization.100</source>
        <translation>Please input Employee Train Organization.100</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Evaluation</translation>
    </message>
    <message>
        <source>Please input Employee Train Evaluation.1024</source>
        <translation>Please input Employee Train Evaluation.1024</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please Input Employee Train Memo.</source>
        <translation>Please Input Employee Train Memo.</translation>
    </message>
    <message>
        <source>Please Input TrainName .</source>
        <translation>Please Input TrainName .</translation>
    </message>
    <message>
        <source>TrainName can not be null.</source>
        <translation>TrainName can not be null.</translation>
    </message>
    <message>
        <source>End date can not early than start date.</source>
        <translation>End date can not early than start date.</translation>
    </message>
</context>
<context>
    <name>YVPsnTrainingExpList</name>
    <message>
        <source>trainName</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>trainAddr</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>trainStartTime</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>trainEndTime</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>conductOrg</source>
        <translation>Organization</translation>
    </message>
    <message>
        <source>trainEvaluation</source>
        <translation>Evaluation</translation>
    </message>
    <message>
        <source>Please select a piece of training info to edit.</source>
        <translation>Please select a piece of training info to edit.</translation>
    </message>
    <message>
        <source>Please select a piece of training info to delete.</source>
        <translation>Please select a piece of training info to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete this pice of training info?</source>
        <translation>Are you sure to delete this pice of training info?</translation>
    </message>
    <message>
        <source>A pice of training experience info delete successfully.</source>
        <translation>A pice of training experience info delete successfully.</translation>
    </message>
</context>
<context>
    <name>YVPsnVoyageList</name>
    <message>
        <source>Voyage Name</source>
        <translation>Voyage Name</translation>
    </message>
    <message>
        <source>voyage Status Name</source>
        <translation>Voyage Status</translation>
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
</context>
<context>
    <name>YVQTransitionDialog</name>
    <message>
        <source>Approve Comments</source>
        <translation>Approve Comments</translation>
    </message>
    <message>
        <source>Input the comment of approve.</source>
        <translation>Input the comment of approve.</translation>
    </message>
    <message>
        <source>Please input the comments of approve.</source>
        <translation>Please input the comments of approve.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approve</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>Are you sure to approve a piece of psn application?</source>
        <translation>Are you sure to approve a piece of psn application?</translation>
    </message>
    <message>
        <source>Are you sure to reject a piece of psn application?</source>
        <translation>Are you sure to reject a piece of psn application?</translation>
    </message>
    <message>
        <source>A  psn  has been approved successfully.</source>
        <translation>A  psn  has been approved successfully.</translation>
    </message>
    <message>
        <source>A psn apply has been rejected.</source>
        <translation>A psn apply has been rejected.</translation>
    </message>
</context>
</TS>
