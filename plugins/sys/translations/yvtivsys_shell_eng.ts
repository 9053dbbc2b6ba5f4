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
    <name>YVSysCityCombine</name>
    <message>
        <source>City Number</source>
        <translation>City Number</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>City Name</translation>
    </message>
</context>
<context>
    <name>YVSysCityList</name>
    <message>
        <source>City Number</source>
        <translation>City Number</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>City Name</translation>
    </message>
    <message>
        <source>City English Name</source>
        <translation>City English Name</translation>
    </message>
    <message>
        <source>Please select a city to edit.</source>
        <translation>Please select a city to edit.</translation>
    </message>
    <message>
        <source>Please select a city to delete.</source>
        <translation>Please select a city to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a city?</source>
        <translation>Are you sure to delete a city?</translation>
    </message>
    <message>
        <source>A city has been deleted successfully.</source>
        <translation>A city has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVSysCmnCityAdd</name>
    <message>
        <source>Add City</source>
        <translation>Add City</translation>
    </message>
    <message>
        <source>Edit City</source>
        <translation>Edit City</translation>
    </message>
    <message>
        <source>A city has been added successfully.</source>
        <translation>A city has been added successfully.</translation>
    </message>
    <message>
        <source>A city has been edited successfully.</source>
        <translation>A city has been edited successfully.</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>City Name</translation>
    </message>
    <message>
        <source>Please input the city name.</source>
        <translation>Please input the city name.</translation>
    </message>
    <message>
        <source>City Name_En</source>
        <translation>City Name_En</translation>
    </message>
    <message>
        <source>Please input the city Name_En.</source>
        <translation>Please input the city Name_En.</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Please select country of the city.</source>
        <translation>Please select country of the city.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please input the remark of the city.</source>
        <translation>Please input the remark of the city.</translation>
    </message>
    <message>
        <source>Please input city name.</source>
        <translation>Please input city name.</translation>
    </message>
</context>
<context>
    <name>YVSysCmnCityDetail</name>
    <message>
        <source>Failed to get the city detail.</source>
        <translation>Failed to get the city detail.</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>City Name</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>English Name</translation>
    </message>
    <message>
        <source>Country Name</source>
        <translation>Country Name</translation>
    </message>
    <message>
        <source>Country English Name</source>
        <translation>Country English Name</translation>
    </message>
    <message>
        <source>City No.</source>
        <translation>City No.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
</context>
<context>
    <name>YVSysCmnCountryAdd</name>
    <message>
        <source>Add Country</source>
        <translation>Add Country</translation>
    </message>
    <message>
        <source>Edit Country</source>
        <translation>Edit Country</translation>
    </message>
    <message>
        <source>A country has been added successly.</source>
        <translation>A country has been added successly.</translation>
    </message>
    <message>
        <source>A country has been edited successfully.</source>
        <translation>A country has been edited successfully.</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>Country Code</translation>
    </message>
    <message>
        <source>Please input the country code</source>
        <translation>Please input the country code</translation>
    </message>
    <message>
        <source>Country Name</source>
        <translation>Country Name</translation>
    </message>
    <message>
        <source>Please input the country name.</source>
        <translation>Please input the country name.</translation>
    </message>
    <message>
        <source>Country Name_En</source>
        <translation>Country Name_En</translation>
    </message>
    <message>
        <source>Please input the English name of country</source>
        <translation>Please input the English name of country</translation>
    </message>
    <message>
        <source>Country Full Name</source>
        <translation>Country Full Name</translation>
    </message>
    <message>
        <source>Please input the country full name</source>
        <translation>Please input the country full name</translation>
    </message>
    <message>
        <source>Country Full English Name</source>
        <translation>Country Full English Name</translation>
    </message>
    <message>
        <source>Please input the country full english name.</source>
        <translation>Please input the country full english name.</translation>
    </message>
    <message>
        <source>Country Short Name</source>
        <translation>Country Short Name</translation>
    </message>
    <message>
        <source>Please input the country short name</source>
        <translation>Please input the country short name</translation>
    </message>
    <message>
        <source>Country Short English Name</source>
        <translation>Country Short English Name</translation>
    </message>
    <message>
        <source>Please input the country short english name.</source>
        <translation>Please input the country short english name.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please input the remark of the country.</source>
        <translation>Please input the remark of the country.</translation>
    </message>
    <message>
        <source>Please input a country name.</source>
        <translation>Please input a country name.</translation>
    </message>
    <message>
        <source>A country name can&apos;t be null,length limited in 100 characters.</source>
        <translation>A country name can&apos;t be null,length limited in 100 characters.</translation>
    </message>
    <message>
        <source>Please update a country code set 6 characters.</source>
        <translation>Please update a country code set 6 characters.</translation>
    </message>
    <message>
        <source>A country code can&apos;t be null,length is 6 characters.</source>
        <translation>A country code can&apos;t be null,length is 6 characters.</translation>
    </message>
</context>
<context>
    <name>YVSysCmnCountryDetail</name>
    <message>
        <source>Failed to get the country detail.</source>
        <translation>Failed to get the country detail.</translation>
    </message>
    <message>
        <source>Country Name</source>
        <translation>Country Name</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>English Name</translation>
    </message>
    <message>
        <source>Country Full Name</source>
        <translation>Country Full Name</translation>
    </message>
    <message>
        <source>Country Full English Name</source>
        <translation>Country Full English Name</translation>
    </message>
    <message>
        <source>Country Short Name</source>
        <translation>Country Short Name</translation>
    </message>
    <message>
        <source>Country Short English Name</source>
        <translation>Country Short English Name</translation>
    </message>
    <message>
        <source>Country Cd</source>
        <translation>Country Cd</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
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
    <name>YVSysCmnLanguageAdd</name>
    <message>
        <source>Add Language</source>
        <translation>Add Language</translation>
    </message>
    <message>
        <source>Edit Language</source>
        <translation>Edit Language</translation>
    </message>
    <message>
        <source>A language has been added successfully.</source>
        <translation>A language has been added successfully.</translation>
    </message>
    <message>
        <source>A language has been edited successfully.</source>
        <translation>A language has been edited successfully.</translation>
    </message>
    <message>
        <source>Language Code</source>
        <translation>Language Code</translation>
    </message>
    <message>
        <source>Please input the language code.</source>
        <translation>Please input the language code.</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Please select the country of the language.</source>
        <translation>Please select the country of the language.</translation>
    </message>
    <message>
        <source>Language Name</source>
        <translation>Language Name</translation>
    </message>
    <message>
        <source>Please input the language Name.</source>
        <translation>Please input the language Name.</translation>
    </message>
    <message>
        <source>Language English Name</source>
        <translation>Language English Name</translation>
    </message>
    <message>
        <source>Please input the English name of language.</source>
        <translation>Please input the English name of language.</translation>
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
        <source>Please update a language code set 6 characters.</source>
        <translation>Please update a language code set 6 characters.</translation>
    </message>
    <message>
        <source>A language code can&apos;t be null,length is 6 characters.</source>
        <translation>A language code can&apos;t be null,length is 6 characters.</translation>
    </message>
    <message>
        <source>Please input a language name.</source>
        <translation>Please input a language name.</translation>
    </message>
    <message>
        <source>A language name can&apos;t be null,length limited in 100 characters.</source>
        <translation>A language name can&apos;t be null,length limited in 100 characters.</translation>
    </message>
</context>
<context>
    <name>YVSysCmnLanguageDetail</name>
    <message>
        <source>Failed to get the language detail .</source>
        <translation>Failed to get the language detail .</translation>
    </message>
    <message>
        <source>Language Name</source>
        <translation>Language Name</translation>
    </message>
    <message>
        <source>Language English Name</source>
        <translation>Language English Name</translation>
    </message>
    <message>
        <source>Country Name</source>
        <translation>Country Name</translation>
    </message>
    <message>
        <source>Country English Name</source>
        <translation>Country English Name</translation>
    </message>
    <message>
        <source>Language Code</source>
        <translation>Language Code</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
</context>
<context>
    <name>YVSysCmnLanguageList</name>
    <message>
        <source>Language Code</source>
        <translation>Language Code</translation>
    </message>
    <message>
        <source>Language Name</source>
        <translation>Language Name</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>English Name</translation>
    </message>
    <message>
        <source>Please select a language to edit.</source>
        <translation>Please select a language to edit.</translation>
    </message>
    <message>
        <source>Please select language to delete.</source>
        <translation>Please select language to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a language?</source>
        <translation>Are you sure to delete a language?</translation>
    </message>
    <message>
        <source>A language has been deleted successfully.</source>
        <translation>A language has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVSysCmnPortAdd</name>
    <message>
        <source>Add Port</source>
        <translation>Add Port</translation>
    </message>
    <message>
        <source>Edit Port</source>
        <translation>Edit Port</translation>
    </message>
    <message>
        <source>A port has been added successfully.</source>
        <translation>A port has been added successfully.</translation>
    </message>
    <message>
        <source>A port has been edited successfully.</source>
        <translation>A port has been edited successfully.</translation>
    </message>
    <message>
        <source>City</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Please select city of the certificate.</source>
        <translation>Please select city of the certificate.</translation>
    </message>
    <message>
        <source>Port Name</source>
        <translation>Port Name</translation>
    </message>
    <message>
        <source>Please input the port Name.</source>
        <translation>Please input the port Name.</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>English Name</translation>
    </message>
    <message>
        <source>Please input the English name of port.</source>
        <translation>Please input the English name of port.</translation>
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
        <source>Port city can not be null</source>
        <translation>Port city can not be null</translation>
    </message>
    <message>
        <source>Port name can not be null.</source>
        <translation>Port name can not be null.</translation>
    </message>
</context>
<context>
    <name>YVSysCmnPortDetail</name>
    <message>
        <source>Failed to get the port detail .</source>
        <translation>Failed to get the port detail .</translation>
    </message>
    <message>
        <source>Port Name</source>
        <translation>Port Name</translation>
    </message>
    <message>
        <source>Port English Name</source>
        <translation>Port English Name</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>City Name</translation>
    </message>
    <message>
        <source>City English Name</source>
        <translation>City English Name</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>Port Number</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
</context>
<context>
    <name>YVSysCmnPortList</name>
    <message>
        <source>Port Number</source>
        <translation>Port Number</translation>
    </message>
    <message>
        <source>Port Name</source>
        <translation>Port Name</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>English Name</translation>
    </message>
    <message>
        <source>Please select a port to edit.</source>
        <translation>Please select a port to edit.</translation>
    </message>
    <message>
        <source>Please select port to delete.</source>
        <translation>Please select port to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a port?</source>
        <translation>Are you sure to delete a port?</translation>
    </message>
    <message>
        <source>A port has been deleted successfully.</source>
        <translation>A port has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVSysCmnVendorAdd</name>
    <message>
        <source>Type Code</source>
        <translation>Type Code</translation>
    </message>
    <message>
        <source>Type Name</source>
        <translation>Type Name</translation>
    </message>
    <message>
        <source>Add Vendor</source>
        <translation>Add Vendor</translation>
    </message>
    <message>
        <source>Edit Vendor</source>
        <translation>Edit Vendor</translation>
    </message>
    <message>
        <source>A vendor has been added successfully.</source>
        <translation>A vendor has been added successfully.</translation>
    </message>
    <message>
        <source>A vendor has been edited successfully.</source>
        <translation>A vendor has been edited successfully.</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>Vendor Name</translation>
    </message>
    <message>
        <source>Please input vendor name</source>
        <translation>Please input vendor name</translation>
    </message>
    <message>
        <source>Vendor Mark</source>
        <translation>Vendor Mark</translation>
    </message>
    <message>
        <source>Please input the vendor mark.</source>
        <translation>Please input the vendor mark.</translation>
    </message>
    <message>
        <source>Vendor Code</source>
        <translation>Vendor Code</translation>
    </message>
    <message>
        <source>Please input vendor code</source>
        <translation>Please input vendor code</translation>
    </message>
    <message>
        <source>Vendor Short Name</source>
        <translation>Vendor Short Name</translation>
    </message>
    <message>
        <source>Please input the vendor short Name</source>
        <translation>Please input the vendor short Name</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>English Name</translation>
    </message>
    <message>
        <source>Please input the vendor english name</source>
        <translation>Please input the vendor english name</translation>
    </message>
    <message>
        <source>City</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Please select city of the vendor.</source>
        <translation>Please select city of the vendor.</translation>
    </message>
    <message>
        <source>Vendor Type</source>
        <translation>Vendor Type</translation>
    </message>
    <message>
        <source>Please select type of the vendor.</source>
        <translation>Please select type of the vendor.</translation>
    </message>
    <message>
        <source>Vendor Bank Name</source>
        <translation>Vendor Bank Name</translation>
    </message>
    <message>
        <source>Please input the vendor bank name.</source>
        <translation>Please input the vendor bank name.</translation>
    </message>
    <message>
        <source>Vendor Bank</source>
        <translation>Vendor Bank</translation>
    </message>
    <message>
        <source>Please input the vendor bank.</source>
        <translation>Please input the vendor bank.</translation>
    </message>
    <message>
        <source>Vendor Bank Account Number</source>
        <translation>Vendor Bank Account Number</translation>
    </message>
    <message>
        <source>Please input the vendor bank account number.</source>
        <translation>Please input the vendor bank account number.</translation>
    </message>
    <message>
        <source>Vendor Link Man</source>
        <translation>Vendor Link Man</translation>
    </message>
    <message>
        <source>Please input the vendor link man.</source>
        <translation>Please input the vendor link man.</translation>
    </message>
    <message>
        <source>Vendor Legal Person</source>
        <translation>Vendor Legal Person</translation>
    </message>
    <message>
        <source>Please input the vendor legal person.</source>
        <translation>Please input the vendor legal person.</translation>
    </message>
    <message>
        <source>Vendor Telephone</source>
        <translation>Vendor Telephone</translation>
    </message>
    <message>
        <source>Please input the vendor tel.</source>
        <translation>Please input the vendor tel.</translation>
    </message>
    <message>
        <source>Vendor Email</source>
        <translation>Vendor Email</translation>
    </message>
    <message>
        <source>Please input the vendor email.</source>
        <translation>Please input the vendor email.</translation>
    </message>
    <message>
        <source>Tax Number</source>
        <translation>Tax Number</translation>
    </message>
    <message>
        <source>Please input the vendor tax number.</source>
        <translation>Please input the vendor tax number.</translation>
    </message>
    <message>
        <source>Vendor License Number</source>
        <translation>Vendor License Number</translation>
    </message>
    <message>
        <source>Please input the vendor license number.</source>
        <translation>Please input the vendor license number.</translation>
    </message>
    <message>
        <source>Vendor Post</source>
        <translation>Vendor Post</translation>
    </message>
    <message>
        <source>Please input the vendor post.</source>
        <translation>Please input the vendor post.</translation>
    </message>
    <message>
        <source>Vendor Fax</source>
        <translation>Vendor Fax</translation>
    </message>
    <message>
        <source>Please input the vendor fax.</source>
        <translation>Please input the vendor fax.</translation>
    </message>
    <message>
        <source>Vendor Address</source>
        <translation>Vendor Address</translation>
    </message>
    <message>
        <source>Please input the vendor address.</source>
        <translation>Please input the vendor address.</translation>
    </message>
    <message>
        <source>Vendor Remark</source>
        <translation>Vendor Remark</translation>
    </message>
    <message>
        <source>Please input the vendor remark.</source>
        <translation>Please input the vendor remark.</translation>
    </message>
    <message>
        <source>Vendor name can&apos;t be null,length limited in 100 characters.</source>
        <translation>Vendor name can&apos;t be null,length limited in 100 characters.</translation>
    </message>
</context>
<context>
    <name>YVSysCmnVendorDetail</name>
    <message>
        <source>Failed to get the vendor detail.</source>
        <translation>Failed to get the vendor detail.</translation>
    </message>
    <message>
        <source>Vendor Code</source>
        <translation>Vendor Code</translation>
    </message>
    <message>
        <source>Vendor Type Code</source>
        <translation>Vendor Type Code</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>Vendor Name</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>English Name</translation>
    </message>
    <message>
        <source>Vendor Short Name</source>
        <translation>Vendor Short Name</translation>
    </message>
    <message>
        <source>Vendor Mark</source>
        <translation>Vendor Mark</translation>
    </message>
    <message>
        <source>Vendor Bank Name</source>
        <translation>Vendor Bank Name</translation>
    </message>
    <message>
        <source>Vendor Bank</source>
        <translation>Vendor Bank</translation>
    </message>
    <message>
        <source>Vendor Bank Account Number</source>
        <translation>Vendor Bank Account Number</translation>
    </message>
    <message>
        <source>Vendor Link Man</source>
        <translation>Vendor Link Man</translation>
    </message>
    <message>
        <source>Vendor Legal Person</source>
        <translation>Vendor Legal Person</translation>
    </message>
    <message>
        <source>Vendor Telephone</source>
        <translation>Vendor Telephone</translation>
    </message>
    <message>
        <source>Vendor Email</source>
        <translation>Vendor Email</translation>
    </message>
    <message>
        <source>Vendor Tax Number</source>
        <translation>Vendor Tax Number</translation>
    </message>
    <message>
        <source>Vendor License Number</source>
        <translation>Vendor License Number</translation>
    </message>
    <message>
        <source>Vendor Post</source>
        <translation>Vendor Post</translation>
    </message>
    <message>
        <source>Vendor Fax</source>
        <translation>Vendor Fax</translation>
    </message>
    <message>
        <source>Vendor Address</source>
        <translation>Vendor Address</translation>
    </message>
    <message>
        <source>Vendor Remark</source>
        <translation>Vendor Remark</translation>
    </message>
</context>
<context>
    <name>YVSysCountryCombine</name>
    <message>
        <source>Country Code</source>
        <translation>Country Code</translation>
    </message>
    <message>
        <source>Country Name</source>
        <translation>Country Name</translation>
    </message>
</context>
<context>
    <name>YVSysCountryList</name>
    <message>
        <source>Country Code</source>
        <translation>Country Code</translation>
    </message>
    <message>
        <source>Country Name</source>
        <translation>Country Name</translation>
    </message>
    <message>
        <source>Country Name_En</source>
        <translation>Country Name_En</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Full Name</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Short Name</translation>
    </message>
    <message>
        <source>Please select a country to edit.</source>
        <translation>Please select a country to edit.</translation>
    </message>
    <message>
        <source>Please select country to delete.</source>
        <translation>Please select country to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a country?</source>
        <translation>Are you sure to delete a country?</translation>
    </message>
    <message>
        <source>A country has been deleted successfully.</source>
        <translation>A country has been deleted successfully.</translation>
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
    <name>YVSysDictEquClassAdd</name>
    <message>
        <source>Add Equipment Class</source>
        <translation>Add Equipment Class</translation>
    </message>
    <message>
        <source>Edit Equipment Class</source>
        <translation>Edit Equipment Class</translation>
    </message>
    <message>
        <source>An equipment class has been added successfully.</source>
        <translation>An equipment class has been added successfully.</translation>
    </message>
    <message>
        <source>An equipment class has been edited successfully.</source>
        <translation>An equipment class has been edited successfully.</translation>
    </message>
    <message>
        <source>equ. class code</source>
        <translation>equ. class code</translation>
    </message>
    <message>
        <source>Please input the equ. class code.</source>
        <translation>Please input the equ. class code.</translation>
    </message>
    <message>
        <source>equ. class name</source>
        <translation>equ. class name</translation>
    </message>
    <message>
        <source>Please input equ. class name.</source>
        <translation>Please input equ. class name.</translation>
    </message>
    <message>
        <source>english Name</source>
        <translation>english Name</translation>
    </message>
    <message>
        <source>Please input the equipment class english name.</source>
        <translation>Please input the equipment class english name.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please input the remark of the equipment class.</source>
        <translation>Please input the remark of the equipment class.</translation>
    </message>
    <message>
        <source>Please update a equipment class code set 6 characters.</source>
        <translation>Please update a equipment class code set 6 characters.</translation>
    </message>
    <message>
        <source>A equipment class code can&apos;t be null,length is 6 characters.</source>
        <translation>A equipment class code can&apos;t be null,length is 6 characters.</translation>
    </message>
    <message>
        <source>Please input an equipment class name.</source>
        <translation>Please input an equipment class name.</translation>
    </message>
    <message>
        <source>A equipment class name can&apos;t be null,length limited in 100 characters.</source>
        <translation>A equipment class name can&apos;t be null,length limited in 100 characters.</translation>
    </message>
</context>
<context>
    <name>YVSysDictEquClassDetail</name>
    <message>
        <source>Failed to get the equipment class detail.</source>
        <translation>Failed to get the equipment class detail.</translation>
    </message>
    <message>
        <source>equ. class code</source>
        <translation>equ. class code</translation>
    </message>
    <message>
        <source>equ. class name</source>
        <translation>equ. class name</translation>
    </message>
    <message>
        <source>english Name</source>
        <translation>english Name</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
</context>
<context>
    <name>YVSysDictEquClassList</name>
    <message>
        <source>Equ Class Code</source>
        <translation>Equ Class Code</translation>
    </message>
    <message>
        <source>Equ Class Name</source>
        <translation>Equ Class Name</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>English Name</translation>
    </message>
    <message>
        <source>Please select an equipment class to edit.</source>
        <translation>Please select an equipment class to edit.</translation>
    </message>
    <message>
        <source>Please select an equipment class to delete.</source>
        <translation>Please select an equipment class to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete an equipment class?</source>
        <translation>Are you sure to delete an equipment class?</translation>
    </message>
    <message>
        <source>An Equipment class has been deleted successfully.</source>
        <translation>An Equipment class has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVSysDictEquJobTypeAdd</name>
    <message>
        <source>Add Job Type</source>
        <translation>Add Job Type</translation>
    </message>
    <message>
        <source>Edit Job Type</source>
        <translation>Edit Job Type</translation>
    </message>
    <message>
        <source>A equ job type has been added successfully.</source>
        <translation>A equ job type has been added successfully.</translation>
    </message>
    <message>
        <source>A equ job type has been edited successfully.</source>
        <translation>A equ job type has been edited successfully.</translation>
    </message>
    <message>
        <source>EquJob type CD</source>
        <translation>EquJob type CD</translation>
    </message>
    <message>
        <source>Please input the EquJob type CD(six bit).</source>
        <translation>Please input the EquJob type CD(six bit).</translation>
    </message>
    <message>
        <source>EquJobType Name</source>
        <translation>EquJobType Name</translation>
    </message>
    <message>
        <source>Please input the equ job type Name.</source>
        <translation>Please input the equ job type Name.</translation>
    </message>
    <message>
        <source>EquJobType Name_En</source>
        <translation>EquJobType Name_En</translation>
    </message>
    <message>
        <source>Please input the equ job type Name_En.</source>
        <translation>Please input the equ job type Name_En.</translation>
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
        <source>Please update an EquJobType code set 6 characters.</source>
        <translation>Please update an EquJobType code set 6 characters.</translation>
    </message>
    <message>
        <source>An EquJobType code can&apos;t be null,length is 6 characters.</source>
        <translation>An EquJobType code can&apos;t be null,length is 6 characters.</translation>
    </message>
    <message>
        <source>Please input an equipment job type name.</source>
        <translation>Please input an equipment job type name.</translation>
    </message>
    <message>
        <source>An equipment job type can&apos;t be null,length limited in 100 characters.</source>
        <translation>An equipment job type can&apos;t be null,length limited in 100 characters.</translation>
    </message>
</context>
<context>
    <name>YVSysDictEquJobTypeDetail</name>
    <message>
        <source>Failed to get the equ job type detail .</source>
        <translation>Failed to get the equ job type detail .</translation>
    </message>
    <message>
        <source>EquJob Type Cd</source>
        <translation>EquJob Type Cd</translation>
    </message>
    <message>
        <source>EquJob Type Name</source>
        <translation>EquJob Type Name</translation>
    </message>
    <message>
        <source>EquJob Type Name_En</source>
        <translation>EquJob Type Name_En</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
</context>
<context>
    <name>YVSysDictEquJobTypeList</name>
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
        <source>Please select a equjob type to edit.</source>
        <translation>Please select a equjob type to edit.</translation>
    </message>
    <message>
        <source>Please select a equjob type to delete.</source>
        <translation>Please select a equjob type to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a equjob type?</source>
        <translation>Are you sure to delete a equjob type?</translation>
    </message>
    <message>
        <source>A equjob type has been deleted successfully.</source>
        <translation>A equjob type has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVSysDictEquStatusAdd</name>
    <message>
        <source>Add Equ Status</source>
        <translation>Add Equ Status</translation>
    </message>
    <message>
        <source>Edit Equ Status</source>
        <translation>Edit Equ Status</translation>
    </message>
    <message>
        <source>A equ status has been added successfully.</source>
        <translation>A equ status has been added successfully.</translation>
    </message>
    <message>
        <source>A equ status has been edited successfully.</source>
        <translation>A equ status has been edited successfully.</translation>
    </message>
    <message>
        <source>EquStatus CD</source>
        <translation>EquStatus CD</translation>
    </message>
    <message>
        <source>Please input the EquStatus CD(six bit).</source>
        <translation>Please input the EquStatus CD(six bit).</translation>
    </message>
    <message>
        <source>EquStatus Name</source>
        <translation>EquStatus Name</translation>
    </message>
    <message>
        <source>Please input the equ status Name.</source>
        <translation>Please input the equ status Name.</translation>
    </message>
    <message>
        <source>EquStatus Name_En</source>
        <translation>EquStatus Name_En</translation>
    </message>
    <message>
        <source>Please input the equ status Name_En.</source>
        <translation>Please input the equ status Name_En.</translation>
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
        <source>Please update a EquStatus code set 6 characters.</source>
        <translation>Please update a EquStatus code set 6 characters.</translation>
    </message>
    <message>
        <source>A EquStatus code can&apos;t be null,length is 6 characters.</source>
        <translation>A EquStatus code can&apos;t be null,length is 6 characters.</translation>
    </message>
    <message>
        <source>Please input a equ status name.</source>
        <translation>Please input a equ status name.</translation>
    </message>
</context>
<context>
    <name>YVSysDictEquStatusDetail</name>
    <message>
        <source>Failed to get the equ status detail .</source>
        <translation>Failed to get the equ status detail .</translation>
    </message>
    <message>
        <source>Equ Status Cd</source>
        <translation>Equ Status Cd</translation>
    </message>
    <message>
        <source>Equ Status Name</source>
        <translation>Equ Status Name</translation>
    </message>
    <message>
        <source>Equ Status Name_En</source>
        <translation>Equ Status Name_En</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
</context>
<context>
    <name>YVSysDictEquStatusList</name>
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
        <source>Please select an equ status to edit.</source>
        <translation>Please select an equ status to edit.</translation>
    </message>
    <message>
        <source>Please select an equ status to delete.</source>
        <translation>Please select an equ status to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a equ status?</source>
        <translation>Are you sure to delete a equ status?</translation>
    </message>
    <message>
        <source>A equ status has been deleted successfully.</source>
        <translation>A equ status has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVSysEquCwbtList</name>
    <message>
        <source>Cwbt Code</source>
        <translation>Cwbt Code</translation>
    </message>
    <message>
        <source>Cwbt Name</source>
        <translation>Cwbt Name</translation>
    </message>
    <message>
        <source>Cwbt English Name</source>
        <translation>Cwbt English Name</translation>
    </message>
    <message>
        <source>Please select an equ. cwbt to edit.</source>
        <translation>Please select an equ. cwbt to edit.</translation>
    </message>
    <message>
        <source>Please select an equ. cwbt to delete.</source>
        <translation>Please select an equ. cwbt to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete an equ. cwbt?</source>
        <translation>Are you sure to delete an equ. cwbt?</translation>
    </message>
    <message>
        <source>A cwbt has been deleted successfully.</source>
        <translation>A cwbt has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVSysEquPmsList</name>
    <message>
        <source>Pms Number</source>
        <translation>Pms Number</translation>
    </message>
    <message>
        <source>Pms Name</source>
        <translation>Pms Name</translation>
    </message>
    <message>
        <source>Pms Work</source>
        <translation>Pms Work</translation>
    </message>
    <message>
        <source>Work Cycle</source>
        <translation>Work Cycle</translation>
    </message>
    <message>
        <source>Cycle Ferr.</source>
        <translation>Cycle Ferr.</translation>
    </message>
    <message>
        <source>Cycle Berr.</source>
        <translation>Cycle Berr.</translation>
    </message>
    <message>
        <source>Cycle Unit</source>
        <translation>Cycle Unit</translation>
    </message>
    <message>
        <source>Please select an equ. pms to edit.</source>
        <translation>Please select an equ. pms to edit.</translation>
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
    <message>
        <source>JobType</source>
        <translation>JobType</translation>
    </message>
    <message>
        <source>EquClass</source>
        <translation>EquClass</translation>
    </message>
    <message>
        <source>EquStatus</source>
        <translation>EquStatus</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Vendor</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>City</source>
        <translation>City</translation>
    </message>
    <message>
        <source>JobLevel</source>
        <translation>JobLevel</translation>
    </message>
    <message>
        <source>equPms</source>
        <translation>equPms</translation>
    </message>
    <message>
        <source>equCwbt</source>
        <translation>equCwbt</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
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
    <name>YVSysSpecEquCWBTAdd</name>
    <message>
        <source>Add Cwbt</source>
        <translation>Add Cwbt</translation>
    </message>
    <message>
        <source>Edit Cwbt</source>
        <translation>Edit Cwbt</translation>
    </message>
    <message>
        <source>A cwbt has been added successfully.</source>
        <translation>A cwbt has been added successfully.</translation>
    </message>
    <message>
        <source>A cwbt has been edited successfully.</source>
        <translation>A cwbt has been edited successfully.</translation>
    </message>
    <message>
        <source>Cwbt Name</source>
        <translation>Cwbt Name</translation>
    </message>
    <message>
        <source>Please input the cwbt name.</source>
        <translation>Please input the cwbt name.</translation>
    </message>
    <message>
        <source>Cwbt Name_En</source>
        <translation>Cwbt Name_En</translation>
    </message>
    <message>
        <source>Please input the cwbt Name_En.</source>
        <translation>Please input the cwbt Name_En.</translation>
    </message>
    <message>
        <source>Cwbt Sort</source>
        <translation>Cwbt Sort</translation>
    </message>
    <message>
        <source>Please input the cwbt sort.</source>
        <translation>Please input the cwbt sort.</translation>
    </message>
    <message>
        <source>IsValid</source>
        <translation>IsValid</translation>
    </message>
    <message>
        <source>Please select the cwbt is enabled.</source>
        <translation>Please select the cwbt is enabled.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please input the remark of the cwbt.</source>
        <translation>Please input the remark of the cwbt.</translation>
    </message>
    <message>
        <source>Please input cwbt name.</source>
        <translation>Please input cwbt name.</translation>
    </message>
</context>
<context>
    <name>YVSysSpecEquCWBTDetail</name>
    <message>
        <source>Failed to get the cwbt detail.</source>
        <translation>Failed to get the cwbt detail.</translation>
    </message>
    <message>
        <source>Cwbt Name</source>
        <translation>Cwbt Name</translation>
    </message>
    <message>
        <source>Cwbt Name_En</source>
        <translation>Cwbt Name_En</translation>
    </message>
    <message>
        <source>Cwbt Sort</source>
        <translation>Cwbt Sort</translation>
    </message>
    <message>
        <source>IsValid</source>
        <translation>IsValid</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
</context>
<context>
    <name>YVSysSpecEquJobClassAdd</name>
    <message>
        <source>Add EquJob Class</source>
        <translation>Add EquJob Class</translation>
    </message>
    <message>
        <source>Edit EquJob Class</source>
        <translation>Edit EquJob Class</translation>
    </message>
    <message>
        <source>A equjob class has been added successfully.</source>
        <translation>A equjob class has been added successfully.</translation>
    </message>
    <message>
        <source>A equjob class has been edited successfully.</source>
        <translation>A equjob class has been edited successfully.</translation>
    </message>
    <message>
        <source>EquJob Class CD</source>
        <translation>EquJob Class CD</translation>
    </message>
    <message>
        <source>Please input the EquJobClass CD(1 bit).</source>
        <translation>Please input the EquJobClass CD(1 bit).</translation>
    </message>
    <message>
        <source>EquJob Class Name</source>
        <translation>EquJob Class Name</translation>
    </message>
    <message>
        <source>Please input the EquJob Class Name.</source>
        <translation>Please input the EquJob Class Name.</translation>
    </message>
    <message>
        <source>EquJob Class Name_En</source>
        <translation>EquJob Class Name_En</translation>
    </message>
    <message>
        <source>Please input the EquJob Class Name_En.</source>
        <translation>Please input the EquJob Class Name_En.</translation>
    </message>
    <message>
        <source>JobClass TimeFerr</source>
        <translation>JobClass TimeFerr</translation>
    </message>
    <message>
        <source>Please input the JobClass TimeFerr.</source>
        <translation>Please input the JobClass TimeFerr.</translation>
    </message>
    <message>
        <source>JobClass TimeBerr</source>
        <translation>JobClass TimeBerr</translation>
    </message>
    <message>
        <source>Please input the JobClass TimeBerr.</source>
        <translation>Please input the JobClass TimeBerr.</translation>
    </message>
    <message>
        <source>JobClass TimeErrUnit </source>
        <translation>JobClass TimeErrUnit </translation>
    </message>
    <message>
        <source>Please input the JobClass TimeErrUnit.</source>
        <translation>Please input the JobClass TimeErrUnit.</translation>
    </message>
    <message>
        <source>JobClass DateFerr</source>
        <translation>JobClass DateFerr</translation>
    </message>
    <message>
        <source>Please input the JobClass DateFerr.</source>
        <translation>Please input the JobClass DateFerr.</translation>
    </message>
    <message>
        <source>JobClass DateBerr</source>
        <translation>JobClass DateBerr</translation>
    </message>
    <message>
        <source>Please input the JobClass DateBerr.</source>
        <translation>Please input the JobClass DateBerr.</translation>
    </message>
    <message>
        <source>JobClass DateErrUnit</source>
        <translation>JobClass DateErrUnit</translation>
    </message>
    <message>
        <source>Please input the JobClass DateErrUnit.</source>
        <translation>Please input the JobClass DateErrUnit.</translation>
    </message>
    <message>
        <source>JobClass TimeCycle</source>
        <translation>JobClass TimeCycle</translation>
    </message>
    <message>
        <source>Please input the JobClass TimeCycle.</source>
        <translation>Please input the JobClass TimeCycle.</translation>
    </message>
    <message>
        <source>JobClass TimeCycleUnit</source>
        <translation>JobClass TimeCycleUnit</translation>
    </message>
    <message>
        <source>Please input the JobClass TimeCycleUnit.</source>
        <translation>Please input the JobClass TimeCycleUnit.</translation>
    </message>
    <message>
        <source>JobClass DateCycle</source>
        <translation>JobClass DateCycle</translation>
    </message>
    <message>
        <source>Please input the JobClass DateCycle.</source>
        <translation>Please input the JobClass DateCycle.</translation>
    </message>
    <message>
        <source>JobClass DateCycleUnit</source>
        <translation>JobClass DateCycleUnit</translation>
    </message>
    <message>
        <source>Please input the JobClass DateCycleUnit.</source>
        <translation>Please input the JobClass DateCycleUnit.</translation>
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
        <source>Please update a EquJobClass CD set 1 characters.</source>
        <translation>Please update a EquJobClass CD set 1 characters.</translation>
    </message>
    <message>
        <source>A EquJobClass CD can&apos;t be null,length is 1 characters.</source>
        <translation>A EquJobClass CD can&apos;t be null,length is 1 characters.</translation>
    </message>
    <message>
        <source>Please input a equ job class name.</source>
        <translation>Please input a equ job class name.</translation>
    </message>
    <message>
        <source>Please input a equ job class time ferr.</source>
        <translation>Please input a equ job class time ferr.</translation>
    </message>
    <message>
        <source>Please input a equ job class time berr.</source>
        <translation>Please input a equ job class time berr.</translation>
    </message>
    <message>
        <source>Please select a equ job class time err unit.</source>
        <translation>Please select a equ job class time err unit.</translation>
    </message>
    <message>
        <source>Please input a equ job class date ferr.</source>
        <translation>Please input a equ job class date ferr.</translation>
    </message>
    <message>
        <source>Please input a equ job class date berr.</source>
        <translation>Please input a equ job class date berr.</translation>
    </message>
    <message>
        <source>Please select a equ job class date err unit.</source>
        <translation>Please select a equ job class date err unit.</translation>
    </message>
    <message>
        <source>Please input a equ job class time cycle.</source>
        <translation>Please input a equ job class time cycle.</translation>
    </message>
    <message>
        <source>Please select a equ job class time cycle unit.</source>
        <translation>Please select a equ job class time cycle unit.</translation>
    </message>
    <message>
        <source>Please input a equ job class date cycle.</source>
        <translation>Please input a equ job class date cycle.</translation>
    </message>
    <message>
        <source>Please select a equ job class date cycle unit.</source>
        <translation>Please select a equ job class date cycle unit.</translation>
    </message>
</context>
<context>
    <name>YVSysSpecEquJobClassDetail</name>
    <message>
        <source>Failed to get the EquJobClass  detail .</source>
        <translation>Failed to get the EquJobClass  detail .</translation>
    </message>
    <message>
        <source>EquJob Class CD</source>
        <translation>EquJob Class CD</translation>
    </message>
    <message>
        <source>EquJob Class Name</source>
        <translation>EquJob Class Name</translation>
    </message>
    <message>
        <source>JobClass TimeFerr</source>
        <translation>JobClass TimeFerr</translation>
    </message>
    <message>
        <source>JobClass DateFerr</source>
        <translation>JobClass DateFerr</translation>
    </message>
    <message>
        <source>JobClass TimeBerr</source>
        <translation>JobClass TimeBerr</translation>
    </message>
    <message>
        <source>JobClass DateBerr</source>
        <translation>JobClass DateBerr</translation>
    </message>
    <message>
        <source>JobClass Time Err Unit Name</source>
        <translation>JobClass Time Err Unit Name</translation>
    </message>
    <message>
        <source>JobClass Date Err Unit Name</source>
        <translation>JobClass Date Err Unit Name</translation>
    </message>
    <message>
        <source>JobClass TimeCycle</source>
        <translation>JobClass TimeCycle</translation>
    </message>
    <message>
        <source>JobClass TimeCycleUnit</source>
        <translation>JobClass TimeCycleUnit</translation>
    </message>
    <message>
        <source>JobClass DateCycle</source>
        <translation>JobClass DateCycle</translation>
    </message>
    <message>
        <source>JobClass DateCycleUnit</source>
        <translation>JobClass DateCycleUnit</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
</context>
<context>
    <name>YVSysSpecEquJobClassList</name>
    <message>
        <source>JobClass Code</source>
        <translation>JobClass Code</translation>
    </message>
    <message>
        <source>JobClass Name</source>
        <translation>JobClass Name</translation>
    </message>
    <message>
        <source>JobClass English Name</source>
        <translation>JobClass English Name</translation>
    </message>
    <message>
        <source>Please select a equ job Class to edit.</source>
        <translation>Please select a equ job Class to edit.</translation>
    </message>
    <message>
        <source>Please select a equ job Class to delete.</source>
        <translation>Please select a equ job Class to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a equ job Class?</source>
        <translation>Are you sure to delete a equ job Class?</translation>
    </message>
    <message>
        <source>A equ job Class has been deleted successfully.</source>
        <translation>A equ job Class has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVSysSpecEquPmsAdd</name>
    <message>
        <source>Add Pms</source>
        <translation>Add Pms</translation>
    </message>
    <message>
        <source>Edit Pms</source>
        <translation>Edit Pms</translation>
    </message>
    <message>
        <source>A pms has been added successfully.</source>
        <translation>A pms has been added successfully.</translation>
    </message>
    <message>
        <source>A pms has been edited successfully.</source>
        <translation>A pms has been edited successfully.</translation>
    </message>
    <message>
        <source>Pms Code</source>
        <translation>Pms Code</translation>
    </message>
    <message>
        <source>Please input the pms code.</source>
        <translation>Please input the pms code.</translation>
    </message>
    <message>
        <source>Pms Name</source>
        <translation>Pms Name</translation>
    </message>
    <message>
        <source>Please input the pms name.</source>
        <translation>Please input the pms name.</translation>
    </message>
    <message>
        <source>Pms Name_En</source>
        <translation>Pms Name_En</translation>
    </message>
    <message>
        <source>Please input the pms Name_En.</source>
        <translation>Please input the pms Name_En.</translation>
    </message>
    <message>
        <source>Work Cycle</source>
        <translation>Work Cycle</translation>
    </message>
    <message>
        <source>Please input work cycle of the pms.</source>
        <translation>Please input work cycle of the pms.</translation>
    </message>
    <message>
        <source>Cycle Unit</source>
        <translation>Cycle Unit</translation>
    </message>
    <message>
        <source>Cycle Ferr</source>
        <translation>Cycle Ferr</translation>
    </message>
    <message>
        <source>Please input the pms work cycle ferr.</source>
        <translation>Please input the pms work cycle ferr.</translation>
    </message>
    <message>
        <source>Cycle Berr</source>
        <translation>Cycle Berr</translation>
    </message>
    <message>
        <source>Please input the pms work cycle berr.</source>
        <translation>Please input the pms work cycle berr.</translation>
    </message>
    <message>
        <source>Cycle Err. Unit</source>
        <translation>Cycle Err. Unit</translation>
    </message>
    <message>
        <source>Please select the pms work cycle Err. unit.</source>
        <translation>Please select the pms work cycle Err. unit.</translation>
    </message>
    <message>
        <source>Pms Sort</source>
        <translation>Pms Sort</translation>
    </message>
    <message>
        <source>Please input the pms sort.</source>
        <translation>Please input the pms sort.</translation>
    </message>
    <message>
        <source>isValid</source>
        <translation>isValid</translation>
    </message>
    <message>
        <source>Please sign the pms isValid.</source>
        <translation>Please sign the pms isValid.</translation>
    </message>
    <message>
        <source>Pms Work Content</source>
        <translation>Pms Work Content</translation>
    </message>
    <message>
        <source>Please input the pms work content.</source>
        <translation>Please input the pms work content.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please input the remark of the pms.</source>
        <translation>Please input the remark of the pms.</translation>
    </message>
    <message>
        <source>Please input pms name,length limited in 100 charters.</source>
        <translation>Please input pms name,length limited in 100 charters.</translation>
    </message>
    <message>
        <source>Please input pms work.</source>
        <translation>Please input pms work.</translation>
    </message>
    <message>
        <source>Please input pms work, pms work can&apos;t be null.</source>
        <translation>Please input pms work, pms work can&apos;t be null.</translation>
    </message>
</context>
<context>
    <name>YVSysSpecEquPmsDetail</name>
    <message>
        <source>Failed to get the pms detail.</source>
        <translation>Failed to get the pms detail.</translation>
    </message>
    <message>
        <source>Pms Name</source>
        <translation>Pms Name</translation>
    </message>
    <message>
        <source>Pms Name_En</source>
        <translation>Pms Name_En</translation>
    </message>
    <message>
        <source>Work Cycle</source>
        <translation>Work Cycle</translation>
    </message>
    <message>
        <source>Cycle Ferr</source>
        <translation>Cycle Ferr</translation>
    </message>
    <message>
        <source>Cycle Berr</source>
        <translation>Cycle Berr</translation>
    </message>
    <message>
        <source>Cycle Err. Unit</source>
        <translation>Cycle Err. Unit</translation>
    </message>
    <message>
        <source>Pms Sort</source>
        <translation>Pms Sort</translation>
    </message>
    <message>
        <source>IsValid</source>
        <translation>IsValid</translation>
    </message>
    <message>
        <source>Pms Work Content</source>
        <translation>Pms Work Content</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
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
<context>
    <name>YVSysVendorList</name>
    <message>
        <source>Vendor Code</source>
        <translation>Vendor Code</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>Vendor Name</translation>
    </message>
    <message>
        <source>City</source>
        <translation>City</translation>
    </message>
    <message>
        <source>LinkMan</source>
        <translation>LinkMan</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Please select a vendor to edit.</source>
        <translation>Please select a vendor to edit.</translation>
    </message>
    <message>
        <source>Please select vendor to delete.</source>
        <translation>Please select vendor to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a vendor?</source>
        <translation>Are you sure to delete a vendor?</translation>
    </message>
    <message>
        <source>A vendor has been deleted successfully.</source>
        <translation>A vendor has been deleted successfully.</translation>
    </message>
</context>
</TS>
