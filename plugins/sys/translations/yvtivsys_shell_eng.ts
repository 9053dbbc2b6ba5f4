<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>YVSysApp</name>
    <message>
        <source>Sys. Management</source>
        <translation>Sys. Management</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>System Settings</translation>
    </message>
    <message>
        <source>Navigation Monitor</source>
        <translation>Navigation Monitor</translation>
    </message>
    <message>
        <source>Init Company</source>
        <translation>Init Company</translation>
    </message>
</context>
<context>
    <name>YVSysCmnCurrencyAdd</name>
    <message>
        <source>Add Cmn Currency</source>
        <translation>Add Cmn Currency</translation>
    </message>
    <message>
        <source>Edit Cmn Currency</source>
        <translation>Edit Cmn Currency</translation>
    </message>
    <message>
        <source>A currency has been added successfully.</source>
        <translation>A currency has been added successfully.</translation>
    </message>
    <message>
        <source>A currency has been edited successfully.</source>
        <translation>A currency has been edited successfully.</translation>
    </message>
    <message>
        <source>Currency Code</source>
        <translation>Currency Code</translation>
    </message>
    <message>
        <source>Please input Code of the Currency.</source>
        <translation>Please input Code of the Currency.</translation>
    </message>
    <message>
        <source>Currency Name</source>
        <translation>Currency Name</translation>
    </message>
    <message>
        <source>Please input name of the Currency.</source>
        <translation>Please input name of the Currency.</translation>
    </message>
    <message>
        <source>Currency NameEn</source>
        <translation>Currency NameEn</translation>
    </message>
    <message>
        <source>Please input english name of the Currency.</source>
        <translation>Please input english name of the Currency.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please input memo of the Currency.</source>
        <translation>Please input memo of the Currency.</translation>
    </message>
    <message>
        <source>Please update a currency code set 6 characters.</source>
        <translation>Please update a currency code set 6 characters.</translation>
    </message>
    <message>
        <source>A currency code can&apos;t be null,length is 6 characters.</source>
        <translation>A currency code can&apos;t be null,length is 6 characters.</translation>
    </message>
    <message>
        <source>Please input name of the currency.</source>
        <translation>Please input name of the currency.</translation>
    </message>
    <message>
        <source> A currency name can&apos;t be null, length limited in 100 characters.</source>
        <translation> A currency name can&apos;t be null, length limited in 100 characters.</translation>
    </message>
</context>
<context>
    <name>YVSysCmnCurrencyDetail</name>
    <message>
        <source>Failed to get the currency&apos;s detail info.</source>
        <translation>Failed to get the currency&apos;s detail info.</translation>
    </message>
    <message>
        <source>Currency Code</source>
        <translation>Currency Code</translation>
    </message>
    <message>
        <source>Currency Name</source>
        <translation>Currency Name</translation>
    </message>
    <message>
        <source>Currency NameEn</source>
        <translation>Currency NameEn</translation>
    </message>
    <message>
        <source>Currency Memo</source>
        <translation>Currency Memo</translation>
    </message>
</context>
<context>
    <name>YVSysCmnCurrencyList</name>
    <message>
        <source>Please select a currency to edit.</source>
        <translation>Please select a currency to edit.</translation>
    </message>
    <message>
        <source>Please select a currency to delete.</source>
        <translation>Please select a currency to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a currency?</source>
        <translation>Are you sure to delete a currency?</translation>
    </message>
    <message>
        <source>A currency has been deleted successfully.</source>
        <translation>A currency has been deleted successfully.</translation>
    </message>
    <message>
        <source>Cry Code</source>
        <translation>Cry Code</translation>
    </message>
    <message>
        <source>Cry Name</source>
        <translation>Cry Name</translation>
    </message>
    <message>
        <source>Cry English Name</source>
        <translation>Cry English Name</translation>
    </message>
</context>
<context>
    <name>YVSysDictCmnBpTypeAdd</name>
    <message>
        <source>Add Blueprint Type</source>
        <translation>Add Blueprint Type</translation>
    </message>
    <message>
        <source>Edit Blueprint Type</source>
        <translation>Edit Blueprint Type</translation>
    </message>
    <message>
        <source>A blueprint type has been added successfully.</source>
        <translation>A blueprint type has been added successfully.</translation>
    </message>
    <message>
        <source>A blueprint type has been edited successfully.</source>
        <translation>A blueprint type has been edited successfully.</translation>
    </message>
    <message>
        <source>BlueprintType CD</source>
        <translation>BlueprintType CD</translation>
    </message>
    <message>
        <source>Please input the blueprint type CD(six bit).</source>
        <translation>Please input the blueprint type CD(six bit).</translation>
    </message>
    <message>
        <source>BlueprintType Name</source>
        <translation>BlueprintType Name</translation>
    </message>
    <message>
        <source>Please input the blueprint type Name.</source>
        <translation>Please input the blueprint type Name.</translation>
    </message>
    <message>
        <source>BlueprintType Name_En</source>
        <translation>BlueprintType Name_En</translation>
    </message>
    <message>
        <source>Please input the blueprint type Name_En.</source>
        <translation>Please input the blueprint type Name_En.</translation>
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
        <source>Please update a BlueprintType code set 6 characters.</source>
        <translation>Please update a BlueprintType code set 6 characters.</translation>
    </message>
    <message>
        <source>A BlueprintType code can&apos;t be null,length is 6 characters.</source>
        <translation>A BlueprintType code can&apos;t be null,length is 6 characters.</translation>
    </message>
    <message>
        <source>Please input a blueprint type name.</source>
        <translation>Please input a blueprint type name.</translation>
    </message>
</context>
<context>
    <name>YVSysDictCmnBpTypeDetail</name>
    <message>
        <source>Failed to get the blueprint type detail .</source>
        <translation>Failed to get the blueprint type detail .</translation>
    </message>
    <message>
        <source>Blueprint Type Cd</source>
        <translation>Blueprint Type Cd</translation>
    </message>
    <message>
        <source>Blueprint Type Name</source>
        <translation>Blueprint Type Name</translation>
    </message>
    <message>
        <source>Blueprint Type Name_En</source>
        <translation>Blueprint Type Name_En</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
</context>
<context>
    <name>YVSysDictCmnBpTypeList</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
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
        <source>Please select a blueprint type to edit.</source>
        <translation>Please select a blueprint type to edit.</translation>
    </message>
    <message>
        <source>Please select a blueprint type to delete.</source>
        <translation>Please select a blueprint type to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a blueprint type?</source>
        <translation>Are you sure to delete a blueprint type?</translation>
    </message>
    <message>
        <source>A blueprint type has been deleted successfully.</source>
        <translation>A blueprint type has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVSysInitCompany</name>
    <message>
        <source>Company Information Init Guider</source>
        <translation>Company Information Init Guider</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Next -&gt;</source>
        <translation>Next -&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Welcome to company init install guider
</source>
        <translation>Welcome to company init install guider
</translation>
    </message>
    <message>
        <source>This guider init company information 
</source>
        <translation>This guider init company information 
</translation>
    </message>
    <message>
        <source>and distribute ccount number and passWord.
</source>
        <translation>and distribute ccount number and passWord.
</translation>
    </message>
    <message>
        <source>Please input the company No.</source>
        <translation>Please input the company No.</translation>
    </message>
    <message>
        <source>Please input the company Name.</source>
        <translation>Please input the company Name.</translation>
    </message>
    <message>
        <source>Please input the company Introduce.</source>
        <translation>Please input the company Introduce.</translation>
    </message>
    <message>
        <source>Please input the company Corporate.</source>
        <translation>Please input the company Corporate.</translation>
    </message>
    <message>
        <source>Please input the company PhoneNumber.</source>
        <translation>Please input the company PhoneNumber.</translation>
    </message>
    <message>
        <source>Please input the company Address.</source>
        <translation>Please input the company Address.</translation>
    </message>
    <message>
        <source>Please input the company Memo.</source>
        <translation>Please input the company Memo.</translation>
    </message>
    <message>
        <source>CompanyNo</source>
        <translation>CompanyNo</translation>
    </message>
    <message>
        <source>CompanyName</source>
        <translation>CompanyName</translation>
    </message>
    <message>
        <source>CompanyIntroduce</source>
        <translation>CompanyIntroduce</translation>
    </message>
    <message>
        <source>CompanyCorporate</source>
        <translation>CompanyCorporate</translation>
    </message>
    <message>
        <source>CompanyPhone</source>
        <translation>CompanyPhone</translation>
    </message>
    <message>
        <source>CompanyAddress</source>
        <translation>CompanyAddress</translation>
    </message>
    <message>
        <source>CompanyMemo</source>
        <translation>CompanyMemo</translation>
    </message>
    <message>
        <source>Please input the company Login name.</source>
        <translation>Please input the company Login name.</translation>
    </message>
    <message>
        <source>Please input the company Login passWord.</source>
        <translation>Please input the company Login passWord.</translation>
    </message>
    <message>
        <source>Please input the password again.</source>
        <translation>Please input the password again.</translation>
    </message>
    <message>
        <source>CompanyLoginName</source>
        <translation>CompanyLoginName</translation>
    </message>
    <message>
        <source>CompanyLoginPassWord</source>
        <translation>CompanyLoginPassWord</translation>
    </message>
    <message>
        <source>Confirm PassWord</source>
        <translation>Confirm PassWord</translation>
    </message>
    <message>
        <source>congratulated !
</source>
        <translation>congratulated !
</translation>
    </message>
    <message>
        <source>New company information 
</source>
        <translation>New company information 
</translation>
    </message>
    <message>
        <source>has been build successfully.</source>
        <translation>has been build successfully.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Please input company No.</source>
        <translation>Please input company No.</translation>
    </message>
    <message>
        <source>Please input company name</source>
        <translation>Please input company name</translation>
    </message>
    <message>
        <source>Please input company corporate</source>
        <translation>Please input company corporate</translation>
    </message>
    <message>
        <source>Please input login name</source>
        <translation>Please input login name</translation>
    </message>
    <message>
        <source>Please input password</source>
        <translation>Please input password</translation>
    </message>
    <message>
        <source>The two passwords are not the same, please input them again</source>
        <translation>The two passwords are not the same, please input them again</translation>
    </message>
    <message>
        <source>The request could not be sent to the server.</source>
        <translation>The request could not be sent to the server.</translation>
    </message>
</context>
<context>
    <name>YVSysMainWin</name>
    <message>
        <source>Sys. Tree</source>
        <translation>Sys. Tree</translation>
    </message>
    <message>
        <source>Data Management</source>
        <translation>Data Management</translation>
    </message>
    <message>
        <source>Specdta</source>
        <translation>Specdta</translation>
    </message>
    <message>
        <source>currency</source>
        <translation>currency</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>BlueprintType</source>
        <translation>BlueprintType</translation>
    </message>
</context>
<context>
    <name>YVSysNavigationMonitorWin</name>
    <message>
        <source>Navigation Monitor</source>
        <translation>Navigation Monitor</translation>
    </message>
    <message>
        <source>No navigation monitor page is configured for this installation.</source>
        <translation>No navigation monitor page is configured for this installation.</translation>
    </message>
</context>
<context>
    <name>YVSysTree</name>
    <message>
        <source>System Settings</source>
        <translation>System Settings</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dictionary</translation>
    </message>
    <message>
        <source>Unit Types</source>
        <translation>Unit Types</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Attachments</translation>
    </message>
    <message>
        <source>Special Data</source>
        <translation>Special Data</translation>
    </message>
    <message>
        <source>Organisation</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Organisation Types</source>
        <translation>Organisation Types</translation>
    </message>
    <message>
        <source>Ship Duties</source>
        <translation>Ship Duties</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Counters</translation>
    </message>
    <message>
        <source>Geography and Trade</source>
        <translation>Geography and Trade</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Countries</translation>
    </message>
    <message>
        <source>Cities</source>
        <translation>Cities</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Ports</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Currencies</translation>
    </message>
    <message>
        <source>Vendors</source>
        <translation>Vendors</translation>
    </message>
    <message>
        <source>Vendor Types</source>
        <translation>Vendor Types</translation>
    </message>
    <message>
        <source>Equipment and Parts</source>
        <translation>Equipment and Parts</translation>
    </message>
    <message>
        <source>Blueprint Types</source>
        <translation>Blueprint Types</translation>
    </message>
    <message>
        <source>Part Types</source>
        <translation>Part Types</translation>
    </message>
    <message>
        <source>Part Application Statuses</source>
        <translation>Part Application Statuses</translation>
    </message>
    <message>
        <source>Send Sheet Statuses</source>
        <translation>Send Sheet Statuses</translation>
    </message>
    <message>
        <source>Part Statuses</source>
        <translation>Part Statuses</translation>
    </message>
    <message>
        <source>Counter Entity Types</source>
        <translation>Counter Entity Types</translation>
    </message>
    <message>
        <source>Job Types</source>
        <translation>Job Types</translation>
    </message>
    <message>
        <source>Counter Statuses</source>
        <translation>Counter Statuses</translation>
    </message>
    <message>
        <source>Equipment Classes</source>
        <translation>Equipment Classes</translation>
    </message>
    <message>
        <source>Equipment Statuses</source>
        <translation>Equipment Statuses</translation>
    </message>
    <message>
        <source>Warehouse Entities</source>
        <translation>Warehouse Entities</translation>
    </message>
    <message>
        <source>Job Classes</source>
        <translation>Job Classes</translation>
    </message>
    <message>
        <source>Planned Maintenance Items</source>
        <translation>Planned Maintenance Items</translation>
    </message>
    <message>
        <source>Component Codes</source>
        <translation>Component Codes</translation>
    </message>
    <message>
        <source>Certificates and Crew</source>
        <translation>Certificates and Crew</translation>
    </message>
    <message>
        <source>Certificate Check Types</source>
        <translation>Certificate Check Types</translation>
    </message>
    <message>
        <source>Certificate Check Statuses</source>
        <translation>Certificate Check Statuses</translation>
    </message>
    <message>
        <source>Certificate Statuses</source>
        <translation>Certificate Statuses</translation>
    </message>
    <message>
        <source>RP Types</source>
        <translation>RP Types</translation>
    </message>
    <message>
        <source>Certificate Issuing Bodies</source>
        <translation>Certificate Issuing Bodies</translation>
    </message>
    <message>
        <source>Certificate Owners</source>
        <translation>Certificate Owners</translation>
    </message>
    <message>
        <source>Crew Certificate Types</source>
        <translation>Crew Certificate Types</translation>
    </message>
    <message>
        <source>Not Installed</source>
        <translation>Not Installed</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: its settings pane is not installed.</source>
        <translation>&quot;%1&quot; cannot be opened: its settings pane is not installed.</translation>
    </message>
</context>
</TS>
