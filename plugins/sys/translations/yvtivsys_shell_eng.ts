<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>YVSysApp</name>
    <message>
        <source>Sys. Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Init Company</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YVSysCmnCurrencyAdd</name>
    <message>
        <source>Add Cmn Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Cmn Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A currency has been added successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A currency has been edited successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input Code of the Currency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input name of the Currency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency NameEn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input english name of the Currency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input memo of the Currency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please update a currency code set 6 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A currency code can&apos;t be null,length is 6 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input name of the currency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> A currency name can&apos;t be null, length limited in 100 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YVSysCmnCurrencyDetail</name>
    <message>
        <source>Failed to get the currency&apos;s detail info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency NameEn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YVSysCmnCurrencyList</name>
    <message>
        <source>Please select a currency to edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a currency to delete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete a currency?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A currency has been deleted successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cry Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cry Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cry English Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YVSysDetailBase</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YVSysDialogBase</name>
    <message>
        <source>The request could not be sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has been saved. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It may have been deleted meanwhile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YVSysInitCompany</name>
    <message>
        <source>Company Information Init Guider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next -&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to company init install guider
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This guider init company information 
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and distribute ccount number and passWord.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the company No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the company Name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the company Introduce.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the company Corporate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the company PhoneNumber.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the company Address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the company Memo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CompanyNo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CompanyName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CompanyIntroduce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CompanyCorporate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CompanyPhone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CompanyAddress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CompanyMemo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the company Login name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the company Login passWord.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the password again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CompanyLoginName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CompanyLoginPassWord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm PassWord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>congratulated !
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New company information 
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has been build successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input company No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input company name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input company corporate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input login name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two passwords are not the same, please input them again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request could not be sent to the server.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YVSysListBase</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YVSysMainWin</name>
    <message>
        <source>Sys. Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specdta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YVSysNavigationMonitorWin</name>
    <message>
        <source>Navigation Monitor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
