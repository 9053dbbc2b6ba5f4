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
    <name>YVSysCETCList</name>
    <message>
        <source>Cet. Code</source>
        <translation>Cet. Code</translation>
    </message>
    <message>
        <source>Cet. Name</source>
        <translation>Cet. Name</translation>
    </message>
    <message>
        <source>Cet. English Name</source>
        <translation>Cet. English Name</translation>
    </message>
    <message>
        <source>Please select a cet. to edit.</source>
        <translation>Please select a cet. to edit.</translation>
    </message>
    <message>
        <source>Please select a cet. to delete.</source>
        <translation>Please select a cet. to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a cet.?</source>
        <translation>Are you sure to delete a cet.?</translation>
    </message>
    <message>
        <source>A cet. has been deleted successfully.</source>
        <translation>A cet. has been deleted successfully.</translation>
    </message>
    <message>
        <source>Please select cet. to delete.</source>
        <translation>Please select cet. to delete.</translation>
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
    <message>
        <source>Please select city to delete.</source>
        <translation>Please select city to delete.</translation>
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
    <name>YVSysCmnShipDutyAdd</name>
    <message>
        <source>Add Ship Duty</source>
        <translation>Add Ship Duty</translation>
    </message>
    <message>
        <source>Edit Ship Duty</source>
        <translation>Edit Ship Duty</translation>
    </message>
    <message>
        <source>A ship duty has been added successfully.</source>
        <translation>A ship duty has been added successfully.</translation>
    </message>
    <message>
        <source>A ship duty has been edited successfully.</source>
        <translation>A ship duty has been edited successfully.</translation>
    </message>
    <message>
        <source>Ship Duties Code</source>
        <translation>Ship Duties Code</translation>
    </message>
    <message>
        <source>Please input the ship duties code</source>
        <translation>Please input the ship duties code</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>Please select the ship department</source>
        <translation>Please select the ship department</translation>
    </message>
    <message>
        <source>Ship Duties Name</source>
        <translation>Ship Duties Name</translation>
    </message>
    <message>
        <source>Please input the ship Duties Name.</source>
        <translation>Please input the ship Duties Name.</translation>
    </message>
    <message>
        <source>Ship Duties Name_En</source>
        <translation>Ship Duties Name_En</translation>
    </message>
    <message>
        <source>Please input the ship Duties Name_En.</source>
        <translation>Please input the ship Duties Name_En.</translation>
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
        <source>duty code can not be null</source>
        <translation>duty code can not be null</translation>
    </message>
    <message>
        <source>A ship duty code must have 6 characters.</source>
        <translation>A ship duty code must have 6 characters.</translation>
    </message>
    <message>
        <source>charger can not be null</source>
        <translation>charger can not be null</translation>
    </message>
    <message>
        <source>duty name can not be null</source>
        <translation>duty name can not be null</translation>
    </message>
    <message>
        <source>duty english name can not be null</source>
        <translation>duty english name can not be null</translation>
    </message>
</context>
<context>
    <name>YVSysCmnShipDutyDetail</name>
    <message>
        <source>Failed to get the ship duty detail .</source>
        <translation>Failed to get the ship duty detail .</translation>
    </message>
    <message>
        <source>Ship Duties No</source>
        <translation>Ship Duties No</translation>
    </message>
    <message>
        <source>Ship Duties Cd</source>
        <translation>Ship Duties Cd</translation>
    </message>
    <message>
        <source>Ship Duties Name</source>
        <translation>Ship Duties Name</translation>
    </message>
    <message>
        <source>Ship Duties Name_En</source>
        <translation>Ship Duties Name_En</translation>
    </message>
    <message>
        <source>Ship Dept Name</source>
        <translation>Ship Dept Name</translation>
    </message>
    <message>
        <source>Ship Dept Name_En</source>
        <translation>Ship Dept Name_En</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
</context>
<context>
    <name>YVSysCmnUnitAdd</name>
    <message>
        <source>Add Unit</source>
        <translation>Add Unit</translation>
    </message>
    <message>
        <source>Edit Unit</source>
        <translation>Edit Unit</translation>
    </message>
    <message>
        <source>A unit has been added successfully.</source>
        <translation>A unit has been added successfully.</translation>
    </message>
    <message>
        <source>A unit has been edited successfully.</source>
        <translation>A unit has been edited successfully.</translation>
    </message>
    <message>
        <source>Unit Type</source>
        <translation>Unit Type</translation>
    </message>
    <message>
        <source>Please select the unit type.</source>
        <translation>Please select the unit type.</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Unit Name</translation>
    </message>
    <message>
        <source>Please input the unit name.</source>
        <translation>Please input the unit name.</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Please input the symbol of unit.</source>
        <translation>Please input the symbol of unit.</translation>
    </message>
    <message>
        <source>Std No</source>
        <translation>Std No</translation>
    </message>
    <message>
        <source>Please input std No. of the unit.</source>
        <translation>Please input std No. of the unit.</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Exchange</translation>
    </message>
    <message>
        <source>Please input exchange of the unit.</source>
        <translation>Please input exchange of the unit.</translation>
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
        <source>Please select unit type,can not be null</source>
        <translation>Please select unit type,can not be null</translation>
    </message>
    <message>
        <source>unit name can not be null</source>
        <translation>unit name can not be null</translation>
    </message>
    <message>
        <source>symbol can not be null</source>
        <translation>symbol can not be null</translation>
    </message>
    <message>
        <source>std unit can not be null</source>
        <translation>std unit can not be null</translation>
    </message>
    <message>
        <source>Exchange can not be null</source>
        <translation>Exchange can not be null</translation>
    </message>
    <message>
        <source>UnitType Code</source>
        <translation>UnitType Code</translation>
    </message>
    <message>
        <source>UnitType Name</source>
        <translation>UnitType Name</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Its own standard (the first unit of its kind)</source>
        <translation>Its own standard (the first unit of its kind)</translation>
    </message>
</context>
<context>
    <name>YVSysCmnUnitDetail</name>
    <message>
        <source>Failed to get the unit detail .</source>
        <translation>Failed to get the unit detail .</translation>
    </message>
    <message>
        <source>Unit Number</source>
        <translation>Unit Number</translation>
    </message>
    <message>
        <source>StdNo</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Unit Name</translation>
    </message>
    <message>
        <source>Unit Symbol</source>
        <translation>Unit Symbol</translation>
    </message>
    <message>
        <source>Unit Type Name</source>
        <translation>Unit Type Name</translation>
    </message>
    <message>
        <source>Unit Type English Name</source>
        <translation>Unit Type English Name</translation>
    </message>
    <message>
        <source>Unit Exchange</source>
        <translation>Unit Exchange</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
</context>
<context>
    <name>YVSysCmnUnitList</name>
    <message>
        <source>Unit Name</source>
        <translation>Unit Name</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Exchange</translation>
    </message>
    <message>
        <source>Please select a unit to edit.</source>
        <translation>Please select a unit to edit.</translation>
    </message>
    <message>
        <source>Please select unit to delete.</source>
        <translation>Please select unit to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a unit?</source>
        <translation>Are you sure to delete a unit?</translation>
    </message>
    <message>
        <source>A unit has been deleted successfully.</source>
        <translation>A unit has been deleted successfully.</translation>
    </message>
    <message>
        <source>Unit Type</source>
        <translation>Unit Type</translation>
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
    <name>YVSysCompany</name>
    <message>
        <source>A company has been edited successfully.</source>
        <translation>A company has been edited successfully.</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Please input the company name.</source>
        <translation>Please input the company name.</translation>
    </message>
    <message>
        <source>Company Name_En</source>
        <translation>Company Name_En</translation>
    </message>
    <message>
        <source>Please input the company name_En.</source>
        <translation>Please input the company name_En.</translation>
    </message>
    <message>
        <source>Company Short Name</source>
        <translation>Company Short Name</translation>
    </message>
    <message>
        <source>Please input the company short name.</source>
        <translation>Please input the company short name.</translation>
    </message>
    <message>
        <source>Legal Person</source>
        <translation>Legal Person</translation>
    </message>
    <message>
        <source>Please input the legal person.</source>
        <translation>Please input the legal person.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Please input company location.</source>
        <translation>Please input company location.</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Please input the telephone number of company.</source>
        <translation>Please input the telephone number of company.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please input the memo.</source>
        <translation>Please input the memo.</translation>
    </message>
</context>
<context>
    <name>YVSysCompanyCombine</name>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>The company information has been changed and not saved. Leave it anyway?</source>
        <translation>The company information has been changed and not saved. Leave it anyway?</translation>
    </message>
</context>
<context>
    <name>YVSysCounterAdd</name>
    <message>
        <source>Add Counter</source>
        <translation>Add Counter</translation>
    </message>
    <message>
        <source>Edit Counter</source>
        <translation>Edit Counter</translation>
    </message>
    <message>
        <source>A counter has been added successfully.</source>
        <translation>A counter has been added successfully.</translation>
    </message>
    <message>
        <source>A counter has been edited successfully.</source>
        <translation>A counter has been edited successfully.</translation>
    </message>
    <message>
        <source>Counter Name</source>
        <translation>Counter Name</translation>
    </message>
    <message>
        <source>Please input the counter Name.</source>
        <translation>Please input the counter Name.</translation>
    </message>
    <message>
        <source>Counter Name_En</source>
        <translation>Counter Name_En</translation>
    </message>
    <message>
        <source>Please input the counter Name_En.</source>
        <translation>Please input the counter Name_En.</translation>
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
        <source>Please input the counter name.</source>
        <translation>Please input the counter name.</translation>
    </message>
</context>
<context>
    <name>YVSysCounterDetail</name>
    <message>
        <source>Failed to get the counter detail.</source>
        <translation>Failed to get the counter detail.</translation>
    </message>
    <message>
        <source>Ship Name</source>
        <translation>Ship Name</translation>
    </message>
    <message>
        <source>Ship Name_En</source>
        <translation>Ship Name_En</translation>
    </message>
    <message>
        <source>Counter Name</source>
        <translation>Counter Name</translation>
    </message>
    <message>
        <source>Counter Name_En</source>
        <translation>Counter Name_En</translation>
    </message>
    <message>
        <source>Counter No</source>
        <translation>Counter No</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
</context>
<context>
    <name>YVSysCounterList</name>
    <message>
        <source>Counter Number</source>
        <translation>Counter Number</translation>
    </message>
    <message>
        <source>Counter Name</source>
        <translation>Counter Name</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>English Name</translation>
    </message>
    <message>
        <source>Please select a counter to edit.</source>
        <translation>Please select a counter to edit.</translation>
    </message>
    <message>
        <source>Please select counter to delete.</source>
        <translation>Please select counter to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a counter?</source>
        <translation>Are you sure to delete a counter?</translation>
    </message>
    <message>
        <source>A counter has been deleted successfully.</source>
        <translation>A counter has been deleted successfully.</translation>
    </message>
    <message>
        <source>Please select a ship.</source>
        <translation>Please select a ship.</translation>
    </message>
    <message>
        <source>You can see counter information after you select a ship.</source>
        <translation>You can see counter information after you select a ship.</translation>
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
    <name>YVSysDictAdd</name>
    <message>
        <source>Add Dict</source>
        <translation>Add Dict</translation>
    </message>
    <message>
        <source>Edit Dict</source>
        <translation>Edit Dict</translation>
    </message>
    <message>
        <source>A dict has been added successfully.</source>
        <translation>A dict has been added successfully.</translation>
    </message>
    <message>
        <source>A dict has been edited successfully.</source>
        <translation>A dict has been edited successfully.</translation>
    </message>
    <message>
        <source>Dict ID</source>
        <translation>Dict ID</translation>
    </message>
    <message>
        <source>Please input the dict ID.</source>
        <translation>Please input the dict ID.</translation>
    </message>
    <message>
        <source>Dict Name</source>
        <translation>Dict Name</translation>
    </message>
    <message>
        <source>Please input the dict name.</source>
        <translation>Please input the dict name.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please input the remark of the dict.</source>
        <translation>Please input the remark of the dict.</translation>
    </message>
    <message>
        <source>Please update a dict number set 6 characters.</source>
        <translation>Please update a dict number set 6 characters.</translation>
    </message>
    <message>
        <source>A dict number can&apos;t be null,length is 6 characters.</source>
        <translation>A dict number can&apos;t be null,length is 6 characters.</translation>
    </message>
    <message>
        <source>Please input a dict name.</source>
        <translation>Please input a dict name.</translation>
    </message>
    <message>
        <source>A dict name can&apos;t be null,length limited in 100 characters.</source>
        <translation>A dict name can&apos;t be null,length limited in 100 characters.</translation>
    </message>
    <message>
        <source>The first digits of the ID choose the entry&apos;s group: a window offers only the entries of its group (reasons of signing off begin with 13, check results with 02).</source>
        <translation>The first digits of the ID choose the entry&apos;s group: a window offers only the entries of its group (reasons of signing off begin with 13, check results with 02).</translation>
    </message>
</context>
<context>
    <name>YVSysDictCETAdd</name>
    <message>
        <source>Add Cet.</source>
        <translation>Add Cet.</translation>
    </message>
    <message>
        <source>Edit Cet.</source>
        <translation>Edit Cet.</translation>
    </message>
    <message>
        <source>A cet. has been added successfully.</source>
        <translation>A cet. has been added successfully.</translation>
    </message>
    <message>
        <source>A cet. has been edited successfully.</source>
        <translation>A cet. has been edited successfully.</translation>
    </message>
    <message>
        <source>Cet. Code</source>
        <translation>Cet. Code</translation>
    </message>
    <message>
        <source>Please input the cet. code.</source>
        <translation>Please input the cet. code.</translation>
    </message>
    <message>
        <source>Cet. Name</source>
        <translation>Cet. Name</translation>
    </message>
    <message>
        <source>Please input the cet. name.</source>
        <translation>Please input the cet. name.</translation>
    </message>
    <message>
        <source>Cet. Name_En</source>
        <translation>Cet. Name_En</translation>
    </message>
    <message>
        <source>Please input the cet. Name_En.</source>
        <translation>Please input the cet. Name_En.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please input the remark of the cet..</source>
        <translation>Please input the remark of the cet..</translation>
    </message>
    <message>
        <source>Please input cet. code.</source>
        <translation>Please input cet. code.</translation>
    </message>
    <message>
        <source>Please input cet. name.</source>
        <translation>Please input cet. name.</translation>
    </message>
    <message>
        <source>Please update a cet. code set 6 characters.</source>
        <translation>Please update a cet. code set 6 characters.</translation>
    </message>
    <message>
        <source>A cet. code is 6 characters long.</source>
        <translation>A cet. code is 6 characters long.</translation>
    </message>
</context>
<context>
    <name>YVSysDictCETDetail</name>
    <message>
        <source>Failed to get the cet. detail.</source>
        <translation>Failed to get the cet. detail.</translation>
    </message>
    <message>
        <source>crt Name</source>
        <translation>crt Name</translation>
    </message>
    <message>
        <source>crt Name En</source>
        <translation>crt Name En</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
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
    <name>YVSysDictCmnSupplierTypeAdd</name>
    <message>
        <source>Add VendorType</source>
        <translation>Add VendorType</translation>
    </message>
    <message>
        <source>Edit VendorType</source>
        <translation>Edit VendorType</translation>
    </message>
    <message>
        <source>A vendor type has been added successfully.</source>
        <translation>A vendor type has been added successfully.</translation>
    </message>
    <message>
        <source>A vendor type has been edited successfully.</source>
        <translation>A vendor type has been edited successfully.</translation>
    </message>
    <message>
        <source>Vendor Type Code</source>
        <translation>Vendor Type Code</translation>
    </message>
    <message>
        <source>Please input the vendor type code.</source>
        <translation>Please input the vendor type code.</translation>
    </message>
    <message>
        <source>Vendor Type Name</source>
        <translation>Vendor Type Name</translation>
    </message>
    <message>
        <source>Please input the vendor type Name.</source>
        <translation>Please input the vendor type Name.</translation>
    </message>
    <message>
        <source>Vendor Type English Name</source>
        <translation>Vendor Type English Name</translation>
    </message>
    <message>
        <source>Please input the English name of vendor type.</source>
        <translation>Please input the English name of vendor type.</translation>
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
        <source>Please update a vendor type code set 6 characters.</source>
        <translation>Please update a vendor type code set 6 characters.</translation>
    </message>
    <message>
        <source>A vendor type code can&apos;t be null,length is 6 characters.</source>
        <translation>A vendor type code can&apos;t be null,length is 6 characters.</translation>
    </message>
    <message>
        <source>Please input a vendor type name.</source>
        <translation>Please input a vendor type name.</translation>
    </message>
    <message>
        <source>A vendor type name can&apos;t be null,length limited in 100 characters.</source>
        <translation>A vendor type name can&apos;t be null,length limited in 100 characters.</translation>
    </message>
</context>
<context>
    <name>YVSysDictCmnSupplierTypeDetail</name>
    <message>
        <source>Failed to get the vendor type detail .</source>
        <translation>Failed to get the vendor type detail .</translation>
    </message>
    <message>
        <source>Vendor Type Code</source>
        <translation>Vendor Type Code</translation>
    </message>
    <message>
        <source>Vendor Type Name</source>
        <translation>Vendor Type Name</translation>
    </message>
    <message>
        <source>Vendor Type English Name</source>
        <translation>Vendor Type English Name</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
</context>
<context>
    <name>YVSysDictCmnSupplierTypeList</name>
    <message>
        <source>Vendor Type Code</source>
        <translation>Vendor Type Code</translation>
    </message>
    <message>
        <source>Vendor Type Name</source>
        <translation>Vendor Type Name</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>English Name</translation>
    </message>
    <message>
        <source>Please select a vendor type to edit.</source>
        <translation>Please select a vendor type to edit.</translation>
    </message>
    <message>
        <source>Please select vendor type to delete.</source>
        <translation>Please select vendor type to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a vendor type?</source>
        <translation>Are you sure to delete a vendor type?</translation>
    </message>
    <message>
        <source>A vendor type has been deleted successfully.</source>
        <translation>A vendor type has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVSysDictCmnUnitTypeDetail</name>
    <message>
        <source>Failed to get the unit type detail.</source>
        <translation>Failed to get the unit type detail.</translation>
    </message>
    <message>
        <source>Unit Type Code</source>
        <translation>Unit Type Code</translation>
    </message>
    <message>
        <source>Unit Type Name</source>
        <translation>Unit Type Name</translation>
    </message>
    <message>
        <source>UnitType Name_En</source>
        <translation>UnitType Name_En</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
</context>
<context>
    <name>YVSysDictCounterStatusAdd</name>
    <message>
        <source>Add equ counter status Info</source>
        <translation>Add equ counter status Info</translation>
    </message>
    <message>
        <source>Edit equ counter status Info</source>
        <translation>Edit equ counter status Info</translation>
    </message>
    <message>
        <source>Success to add the counter status info.</source>
        <translation>Success to add the counter status info.</translation>
    </message>
    <message>
        <source>A counter status has been edited successfully.</source>
        <translation>A counter status has been edited successfully.</translation>
    </message>
    <message>
        <source>CounterStatus</source>
        <translation>Counter Status</translation>
    </message>
    <message>
        <source>Please input the CounterStatus.</source>
        <translation>Please input the CounterStatus.</translation>
    </message>
    <message>
        <source>CounterStatusName</source>
        <translation>Counter Status Name</translation>
    </message>
    <message>
        <source>Please input the CounterStatusName</source>
        <translation>Please input the CounterStatusName</translation>
    </message>
    <message>
        <source>CounterStatusNameEn</source>
        <translation>Counter Status Name (English)</translation>
    </message>
    <message>
        <source>Please input the CounterStatusNameEn</source>
        <translation>Please input the CounterStatusNameEn</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please input the Memo</source>
        <translation>Please input the Memo</translation>
    </message>
    <message>
        <source>Please input the CounterStatus</source>
        <translation>Please input the CounterStatus</translation>
    </message>
    <message>
        <source>Please input the CounterStatusName.</source>
        <translation>Please input the CounterStatusName.</translation>
    </message>
    <message>
        <source>Please update a counter status code set 6 characters.</source>
        <translation>Please update a counter status code set 6 characters.</translation>
    </message>
    <message>
        <source>A counter status code is 6 characters long.</source>
        <translation>A counter status code is 6 characters long.</translation>
    </message>
</context>
<context>
    <name>YVSysDictCounterStatusList</name>
    <message>
        <source>ctsCd</source>
        <translation>Counter Status Code</translation>
    </message>
    <message>
        <source>ctsName</source>
        <translation>Counter Status Name</translation>
    </message>
    <message>
        <source>ctsNameEn</source>
        <translation>Counter Status Name (English)</translation>
    </message>
    <message>
        <source>memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please select a counter status information  to edit.</source>
        <translation>Please select a counter status information  to edit.</translation>
    </message>
    <message>
        <source>Please select a counter status information  to delete.</source>
        <translation>Please select a counter status information  to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a equ counter status ?</source>
        <translation>Are you sure to delete a equ counter status ?</translation>
    </message>
    <message>
        <source>A equ counter status info been deleted successfully.</source>
        <translation>A equ counter status info been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVSysDictCrtCheckStatusAdd</name>
    <message>
        <source>Add Cre check status Info</source>
        <translation>Add Cre check status Info</translation>
    </message>
    <message>
        <source>Edit Cre check status Info</source>
        <translation>Edit Cre check status Info</translation>
    </message>
    <message>
        <source>Success to get the CrtCheckStatus info.</source>
        <translation>Success to get the CrtCheckStatus info.</translation>
    </message>
    <message>
        <source>A CrtCheckStatus has been edited successfully.</source>
        <translation>A CrtCheckStatus has been edited successfully.</translation>
    </message>
    <message>
        <source>CheckStatusName</source>
        <translation>Check Status Name</translation>
    </message>
    <message>
        <source>Please input the CheckStatusName.</source>
        <translation>Please input the CheckStatusName.</translation>
    </message>
    <message>
        <source>CheckStatusMemo</source>
        <translation>Check Status Memo</translation>
    </message>
    <message>
        <source>Please input the CheckStatusMemo</source>
        <translation>Please input the CheckStatusMemo</translation>
    </message>
</context>
<context>
    <name>YVSysDictCrtCheckStatusList</name>
    <message>
        <source>crtChkStatusName</source>
        <translation>Check Status Name</translation>
    </message>
    <message>
        <source>crtChkStatusMemo</source>
        <translation>Check Status Memo</translation>
    </message>
    <message>
        <source>Please select a crt check status to edit.</source>
        <translation>Please select a crt check status to edit.</translation>
    </message>
    <message>
        <source>Please select a crt check status to delete.</source>
        <translation>Please select a crt check status to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a crt check status ?</source>
        <translation>Are you sure to delete a crt check status ?</translation>
    </message>
    <message>
        <source>A crt check status info been deleted successfully.</source>
        <translation>A crt check status info been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVSysDictCrtCheckTypeAdd</name>
    <message>
        <source>Add Cre check type Info</source>
        <translation>Add Cre check type Info</translation>
    </message>
    <message>
        <source>Edit Cre check type Info</source>
        <translation>Edit Cre check type Info</translation>
    </message>
    <message>
        <source>Success to get the CrtCheckType info.</source>
        <translation>Success to get the CrtCheckType info.</translation>
    </message>
    <message>
        <source>A CrtCheckType has been edited successfully.</source>
        <translation>A CrtCheckType has been edited successfully.</translation>
    </message>
    <message>
        <source>CheckType</source>
        <translation>Check Type</translation>
    </message>
    <message>
        <source>Please input the CheckType.</source>
        <translation>Please input the CheckType.</translation>
    </message>
    <message>
        <source>Crt check type name can not be null</source>
        <translation>Crt check type name can not be null</translation>
    </message>
</context>
<context>
    <name>YVSysDictCrtCheckTypeList</name>
    <message>
        <source>crtChkTypeName</source>
        <translation>Check Type Name</translation>
    </message>
    <message>
        <source>Please select a crt check type information  to edit.</source>
        <translation>Please select a crt check type information  to edit.</translation>
    </message>
    <message>
        <source>Please select a crt check type to delete.</source>
        <translation>Please select a crt check type to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a crt check type ?</source>
        <translation>Are you sure to delete a crt check type ?</translation>
    </message>
    <message>
        <source>A crt check type info been deleted successfully.</source>
        <translation>A crt check type info been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVSysDictCrtStatusAdd</name>
    <message>
        <source>Add Crt Status</source>
        <translation>Add Crt Status</translation>
    </message>
    <message>
        <source>Edit Crt Status</source>
        <translation>Edit Crt Status</translation>
    </message>
    <message>
        <source>A crt status has been added successfully.</source>
        <translation>A crt status has been added successfully.</translation>
    </message>
    <message>
        <source>A crt status has been edited successfully.</source>
        <translation>A crt status has been edited successfully.</translation>
    </message>
    <message>
        <source>Crt Status Name</source>
        <translation>Crt Status Name</translation>
    </message>
    <message>
        <source>Please input the crt status Name.</source>
        <translation>Please input the crt status Name.</translation>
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
        <source>Please input a crt status name.</source>
        <translation>Please input a crt status name.</translation>
    </message>
</context>
<context>
    <name>YVSysDictCrtStatusDetail</name>
    <message>
        <source>Failed to get the crt status detail .</source>
        <translation>Failed to get the crt status detail .</translation>
    </message>
    <message>
        <source>Crt Status No</source>
        <translation>Crt Status No</translation>
    </message>
    <message>
        <source>Crt Status Name</source>
        <translation>Crt Status Name</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
</context>
<context>
    <name>YVSysDictCrtStatusList</name>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please select a crt status to edit.</source>
        <translation>Please select a crt status to edit.</translation>
    </message>
    <message>
        <source>Please select a crt status to delete.</source>
        <translation>Please select a crt status to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a crt status?</source>
        <translation>Are you sure to delete a crt status?</translation>
    </message>
    <message>
        <source>A crt status has been deleted successfully.</source>
        <translation>A crt status has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVSysDictDetail</name>
    <message>
        <source>Failed to get the dict detail.</source>
        <translation>Failed to get the dict detail.</translation>
    </message>
    <message>
        <source>Dict ID</source>
        <translation>Dict ID</translation>
    </message>
    <message>
        <source>Dict Name</source>
        <translation>Dict Name</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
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
    <name>YVSysDictList</name>
    <message>
        <source>Dict Number</source>
        <translation>Dict Number</translation>
    </message>
    <message>
        <source>Dict Name</source>
        <translation>Dict Name</translation>
    </message>
    <message>
        <source>Dict Description</source>
        <translation>Dict Description</translation>
    </message>
    <message>
        <source>Please select a dict to edit.</source>
        <translation>Please select a dict to edit.</translation>
    </message>
    <message>
        <source>Please select a dict to delete.</source>
        <translation>Please select a dict to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a dict?</source>
        <translation>Are you sure to delete a dict?</translation>
    </message>
    <message>
        <source>A dict has been deleted successfully.</source>
        <translation>A dict has been deleted successfully.</translation>
    </message>
    <message>
        <source>Please select dict to delete.</source>
        <translation>Please select dict to delete.</translation>
    </message>
</context>
<context>
    <name>YVSysDictOrgTypeAdd</name>
    <message>
        <source>Add org type Info</source>
        <translation>Add org type Info</translation>
    </message>
    <message>
        <source>Edit org type Info</source>
        <translation>Edit org type Info</translation>
    </message>
    <message>
        <source>Success to add the OrgType info.</source>
        <translation>Success to add the OrgType info.</translation>
    </message>
    <message>
        <source>A dict org type  has been edited successfully.</source>
        <translation>A dict org type  has been edited successfully.</translation>
    </message>
    <message>
        <source>OrgTypeCd</source>
        <translation>Organisation Type Code</translation>
    </message>
    <message>
        <source>Please input the OrgTypeCd.</source>
        <translation>Please input the OrgTypeCd.</translation>
    </message>
    <message>
        <source>OrgTypeName</source>
        <translation>Organisation Type Name</translation>
    </message>
    <message>
        <source>Please input the OrgTypeName</source>
        <translation>Please input the OrgTypeName</translation>
    </message>
    <message>
        <source>OrgTypeNameEn</source>
        <translation>Organisation Type Name (English)</translation>
    </message>
    <message>
        <source>Please input the OrgTypeNameEn</source>
        <translation>Please input the OrgTypeNameEn</translation>
    </message>
    <message>
        <source>OrgMemo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please input the OrgMemo</source>
        <translation>Please input the OrgMemo</translation>
    </message>
    <message>
        <source>Please putin an OrgType name,can not be null</source>
        <translation>Please putin an OrgType name,can not be null</translation>
    </message>
    <message>
        <source>Please update an OrgType code set 6 characters.</source>
        <translation>Please update an OrgType code set 6 characters.</translation>
    </message>
</context>
<context>
    <name>YVSysDictOrgTypeList</name>
    <message>
        <source>orgTypeCd</source>
        <translation>Organisation Type Code</translation>
    </message>
    <message>
        <source>orgTypeName</source>
        <translation>Organisation Type Name</translation>
    </message>
    <message>
        <source>orgTypeNameEn</source>
        <translation>Organisation Type Name (English)</translation>
    </message>
    <message>
        <source>memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please select a org type  information  to edit.</source>
        <translation>Please select a org type  information  to edit.</translation>
    </message>
    <message>
        <source>Please select a org type to delete.</source>
        <translation>Please select a org type to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a org type ?</source>
        <translation>Are you sure to delete a org type ?</translation>
    </message>
    <message>
        <source>A org type status info been deleted successfully.</source>
        <translation>A org type status info been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVSysDictPrtApsStatusAdd</name>
    <message>
        <source>Add ApsStatus</source>
        <translation>Add ApsStatus</translation>
    </message>
    <message>
        <source>Edit ApsStatus</source>
        <translation>Edit ApsStatus</translation>
    </message>
    <message>
        <source>A part application status has been added successfully.</source>
        <translation>A part application status has been added successfully.</translation>
    </message>
    <message>
        <source>A part application status has been edited successfully.</source>
        <translation>A part application status has been edited successfully.</translation>
    </message>
    <message>
        <source>ApsStatus Code</source>
        <translation>ApsStatus Code</translation>
    </message>
    <message>
        <source>Please input the part application status code.</source>
        <translation>Please input the part application status code.</translation>
    </message>
    <message>
        <source>ApsStatus Name</source>
        <translation>ApsStatus Name</translation>
    </message>
    <message>
        <source>Please input the part application status name.</source>
        <translation>Please input the part application status name.</translation>
    </message>
    <message>
        <source>ApsStatus Name_En</source>
        <translation>ApsStatus Name_En</translation>
    </message>
    <message>
        <source>Please input the part application status Name_En.</source>
        <translation>Please input the part application status Name_En.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please input the remark of the part application status.</source>
        <translation>Please input the remark of the part application status.</translation>
    </message>
    <message>
        <source>Please input part application status code.can not be null</source>
        <translation>Please input part application status code.can not be null</translation>
    </message>
    <message>
        <source>The part application status code must have six characters.</source>
        <translation>The part application status code must have six characters.</translation>
    </message>
    <message>
        <source>Please input part application status name.</source>
        <translation>Please input part application status name.</translation>
    </message>
</context>
<context>
    <name>YVSysDictPrtApsStatusDetail</name>
    <message>
        <source>Failed to get the part application status detail.</source>
        <translation>Failed to get the part application status detail.</translation>
    </message>
    <message>
        <source>ApsStatus Name</source>
        <translation>ApsStatus Name</translation>
    </message>
    <message>
        <source>ApsStatus Name_En</source>
        <translation>ApsStatus Name_En</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Failed to get the application status detail.</source>
        <translation>Failed to get the application status detail.</translation>
    </message>
</context>
<context>
    <name>YVSysDictPrtSdsStatusAdd</name>
    <message>
        <source>Add Part Send Status</source>
        <translation>Add Part Send Status</translation>
    </message>
    <message>
        <source>Edit Part Send Status</source>
        <translation>Edit Part Send Status</translation>
    </message>
    <message>
        <source>A prt. sds status has been added successfully.</source>
        <translation>A prt. sds status has been added successfully.</translation>
    </message>
    <message>
        <source>A prt. sds status has been edited successfully.</source>
        <translation>A prt. sds status has been edited successfully.</translation>
    </message>
    <message>
        <source>Send status code</source>
        <translation>Send status code</translation>
    </message>
    <message>
        <source>Please input the prt. send status code.</source>
        <translation>Please input the prt. send status code.</translation>
    </message>
    <message>
        <source>Send status Name</source>
        <translation>Send status Name</translation>
    </message>
    <message>
        <source>Please input the Send status name.</source>
        <translation>Please input the Send status name.</translation>
    </message>
    <message>
        <source>english Name</source>
        <translation>english Name</translation>
    </message>
    <message>
        <source>Please input the send status english name.</source>
        <translation>Please input the send status english name.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please input the remark of the send status.</source>
        <translation>Please input the remark of the send status.</translation>
    </message>
    <message>
        <source>Please update a sds status code set 6 characters.</source>
        <translation>Please update a sds status code set 6 characters.</translation>
    </message>
    <message>
        <source>A sds status code can&apos;t be null,length is 6 characters.</source>
        <translation>A sds status code can&apos;t be null,length is 6 characters.</translation>
    </message>
    <message>
        <source>Please input a sds status name.</source>
        <translation>Please input a sds status name.</translation>
    </message>
    <message>
        <source>A sds status name can&apos;t be null,length limited in 100 characters.</source>
        <translation>A sds status name can&apos;t be null,length limited in 100 characters.</translation>
    </message>
</context>
<context>
    <name>YVSysDictPrtSdsStatusDetail</name>
    <message>
        <source>Failed to get the send status detail.</source>
        <translation>Failed to get the send status detail.</translation>
    </message>
    <message>
        <source>Send status code</source>
        <translation>Send status code</translation>
    </message>
    <message>
        <source>Send status Name</source>
        <translation>Send status Name</translation>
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
    <name>YVSysDictPrtSdsStatusList</name>
    <message>
        <source>Send Status Code</source>
        <translation>Send Status Code</translation>
    </message>
    <message>
        <source>Status Name</source>
        <translation>Status Name</translation>
    </message>
    <message>
        <source>Status English Name</source>
        <translation>Status English Name</translation>
    </message>
    <message>
        <source>Please select a part send status to edit.</source>
        <translation>Please select a part send status to edit.</translation>
    </message>
    <message>
        <source>Please select a part send status to delete.</source>
        <translation>Please select a part send status to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a part send status?</source>
        <translation>Are you sure to delete a part send status?</translation>
    </message>
    <message>
        <source>A part send status has been deleted successfully.</source>
        <translation>A part send status has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVSysDictPrtStatusAdd</name>
    <message>
        <source>Add Prt Status</source>
        <translation>Add Prt Status</translation>
    </message>
    <message>
        <source>Edit Prt Status</source>
        <translation>Edit Prt Status</translation>
    </message>
    <message>
        <source>A prt status has been added successfully.</source>
        <translation>A prt status has been added successfully.</translation>
    </message>
    <message>
        <source>A prt status has been edited successfully.</source>
        <translation>A prt status has been edited successfully.</translation>
    </message>
    <message>
        <source>PrtStatus CD</source>
        <translation>PrtStatus CD</translation>
    </message>
    <message>
        <source>Please input the PrtStatus CD(six bit).</source>
        <translation>Please input the PrtStatus CD(six bit).</translation>
    </message>
    <message>
        <source>PrtStatus Name</source>
        <translation>PrtStatus Name</translation>
    </message>
    <message>
        <source>Please input the prt status Name.</source>
        <translation>Please input the prt status Name.</translation>
    </message>
    <message>
        <source>PrtStatus Name_En</source>
        <translation>PrtStatus Name_En</translation>
    </message>
    <message>
        <source>Please input the prt status Name_En.</source>
        <translation>Please input the prt status Name_En.</translation>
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
        <source>Please update a PrtStatus code set 6 characters.</source>
        <translation>Please update a PrtStatus code set 6 characters.</translation>
    </message>
    <message>
        <source>A PrtStatus code can&apos;t be null,length is 6 characters.</source>
        <translation>A PrtStatus code can&apos;t be null,length is 6 characters.</translation>
    </message>
    <message>
        <source>Please input a prt status name.</source>
        <translation>Please input a prt status name.</translation>
    </message>
    <message>
        <source>A part status name can&apos;t be null,length limited in 100 characters.</source>
        <translation>A part status name can&apos;t be null,length limited in 100 characters.</translation>
    </message>
</context>
<context>
    <name>YVSysDictPrtStatusDetail</name>
    <message>
        <source>Failed to get the prt status detail .</source>
        <translation>Failed to get the prt status detail .</translation>
    </message>
    <message>
        <source>Prt Status Cd</source>
        <translation>Prt Status Cd</translation>
    </message>
    <message>
        <source>Prt Status Name</source>
        <translation>Prt Status Name</translation>
    </message>
    <message>
        <source>Prt Status Name_En</source>
        <translation>Prt Status Name_En</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
</context>
<context>
    <name>YVSysDictPrtStatusList</name>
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
        <source>Please select a prt status to edit.</source>
        <translation>Please select a prt status to edit.</translation>
    </message>
    <message>
        <source>Please select a prt status to delete.</source>
        <translation>Please select a prt status to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a prt status?</source>
        <translation>Are you sure to delete a prt status?</translation>
    </message>
    <message>
        <source>A prt status has been deleted successfully.</source>
        <translation>A prt status has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVSysDictPrtTypeAdd</name>
    <message>
        <source>Add Prt Type</source>
        <translation>Add Prt Type</translation>
    </message>
    <message>
        <source>Edit Prt Type</source>
        <translation>Edit Prt Type</translation>
    </message>
    <message>
        <source>A prt type has been added successfully.</source>
        <translation>A prt type has been added successfully.</translation>
    </message>
    <message>
        <source>A prt type has been edited successfully.</source>
        <translation>A prt type has been edited successfully.</translation>
    </message>
    <message>
        <source>PrtType CD</source>
        <translation>PrtType CD</translation>
    </message>
    <message>
        <source>Please input the PrtType CD(six bit).</source>
        <translation>Please input the PrtType CD(six bit).</translation>
    </message>
    <message>
        <source>Prt Type Name</source>
        <translation>Prt Type Name</translation>
    </message>
    <message>
        <source>Please input the Prt Type Name.</source>
        <translation>Please input the Prt Type Name.</translation>
    </message>
    <message>
        <source>Prt Type Name_En</source>
        <translation>Prt Type Name_En</translation>
    </message>
    <message>
        <source>Please input the  Prt Type Name_En.</source>
        <translation>Please input the  Prt Type Name_En.</translation>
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
        <source>Please update a PrtType code set 6 characters.</source>
        <translation>Please update a PrtType code set 6 characters.</translation>
    </message>
    <message>
        <source>A PrtType code can&apos;t be null,length is 6 characters.</source>
        <translation>A PrtType code can&apos;t be null,length is 6 characters.</translation>
    </message>
    <message>
        <source>Please input a prt Type name.</source>
        <translation>Please input a prt Type name.</translation>
    </message>
    <message>
        <source>A part type name can&apos;t be null,length limited in 100 characters.</source>
        <translation>A part type name can&apos;t be null,length limited in 100 characters.</translation>
    </message>
</context>
<context>
    <name>YVSysDictPrtTypeDetail</name>
    <message>
        <source>Failed to get the prt type detail .</source>
        <translation>Failed to get the prt type detail .</translation>
    </message>
    <message>
        <source>Prt Type Cd</source>
        <translation>Prt Type Cd</translation>
    </message>
    <message>
        <source>Prt Type Name</source>
        <translation>Prt Type Name</translation>
    </message>
    <message>
        <source>Prt Type Name_En</source>
        <translation>Prt Type Name_En</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
</context>
<context>
    <name>YVSysDictPrtTypeList</name>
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
        <source>Please select a prt type to edit.</source>
        <translation>Please select a prt type to edit.</translation>
    </message>
    <message>
        <source>Please select a prt type to delete.</source>
        <translation>Please select a prt type to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a prt type?</source>
        <translation>Are you sure to delete a prt type?</translation>
    </message>
    <message>
        <source>A prt type has been deleted successfully.</source>
        <translation>A prt type has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVSysDictRpTypeAdd</name>
    <message>
        <source>Add Rp Type</source>
        <translation>Add Rp Type</translation>
    </message>
    <message>
        <source>Edit Rp Type</source>
        <translation>Edit Rp Type</translation>
    </message>
    <message>
        <source>A RpType has been added successfully.</source>
        <translation>A RpType has been added successfully.</translation>
    </message>
    <message>
        <source>A RpType has been edited successfully.</source>
        <translation>A RpType has been edited successfully.</translation>
    </message>
    <message>
        <source>Rp Type Code</source>
        <translation>Rp Type Code</translation>
    </message>
    <message>
        <source>Please input the Rp type code.</source>
        <translation>Please input the Rp type code.</translation>
    </message>
    <message>
        <source>Rp Type Name</source>
        <translation>Rp Type Name</translation>
    </message>
    <message>
        <source>Please input the Rp type name.</source>
        <translation>Please input the Rp type name.</translation>
    </message>
    <message>
        <source>RpType Name_En</source>
        <translation>RpType Name_En</translation>
    </message>
    <message>
        <source>Please input the Rp type Name_En.</source>
        <translation>Please input the Rp type Name_En.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please input the remark of the RpType.</source>
        <translation>Please input the remark of the RpType.</translation>
    </message>
    <message>
        <source>Please update a Rp type code set 6 characters.</source>
        <translation>Please update a Rp type code set 6 characters.</translation>
    </message>
    <message>
        <source>A Rp Type code can&apos;t be null,length is 6 characters.</source>
        <translation>A Rp Type code can&apos;t be null,length is 6 characters.</translation>
    </message>
    <message>
        <source>Please input a Rp type name.</source>
        <translation>Please input a Rp type name.</translation>
    </message>
    <message>
        <source>A Rp type name can&apos;t be null,length limited in 100 characters.</source>
        <translation>A Rp type name can&apos;t be null,length limited in 100 characters.</translation>
    </message>
</context>
<context>
    <name>YVSysDictRpTypeDetail</name>
    <message>
        <source>Failed to get the Rp type detail.</source>
        <translation>Failed to get the Rp type detail.</translation>
    </message>
    <message>
        <source>Rp Type Code</source>
        <translation>Rp Type Code</translation>
    </message>
    <message>
        <source>Rp Type Name</source>
        <translation>Rp Type Name</translation>
    </message>
    <message>
        <source>Rp Type Name_En</source>
        <translation>Rp Type Name_En</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
</context>
<context>
    <name>YVSysDictUnitTypeAdd</name>
    <message>
        <source>Add Unit Type</source>
        <translation>Add Unit Type</translation>
    </message>
    <message>
        <source>Edit Unit Type</source>
        <translation>Edit Unit Type</translation>
    </message>
    <message>
        <source>A unitType has been added successfully.</source>
        <translation>A unitType has been added successfully.</translation>
    </message>
    <message>
        <source>A unitType has been edited successfully.</source>
        <translation>A unitType has been edited successfully.</translation>
    </message>
    <message>
        <source>Unit Type Code</source>
        <translation>Unit Type Code</translation>
    </message>
    <message>
        <source>Please input the unit type code.</source>
        <translation>Please input the unit type code.</translation>
    </message>
    <message>
        <source>Unit Type Name</source>
        <translation>Unit Type Name</translation>
    </message>
    <message>
        <source>Please input the unit type name.</source>
        <translation>Please input the unit type name.</translation>
    </message>
    <message>
        <source>UnitType Name_En</source>
        <translation>UnitType Name_En</translation>
    </message>
    <message>
        <source>Please input the unit type Name_En.</source>
        <translation>Please input the unit type Name_En.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please input the remark of the unitType.</source>
        <translation>Please input the remark of the unitType.</translation>
    </message>
    <message>
        <source>Please update a unit type code set 6 characters.</source>
        <translation>Please update a unit type code set 6 characters.</translation>
    </message>
    <message>
        <source>A unit type code can&apos;t be null,length is 6 characters.</source>
        <translation>A unit type code can&apos;t be null,length is 6 characters.</translation>
    </message>
    <message>
        <source>Please input a unit type name.</source>
        <translation>Please input a unit type name.</translation>
    </message>
    <message>
        <source>A unit type name can&apos;t be null,length limited in 100 characters.</source>
        <translation>A unit type name can&apos;t be null,length limited in 100 characters.</translation>
    </message>
</context>
<context>
    <name>YVSysDutyList</name>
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
        <source>Please select a ship duty to edit.</source>
        <translation>Please select a ship duty to edit.</translation>
    </message>
    <message>
        <source>Please select a ship duty to delete.</source>
        <translation>Please select a ship duty to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a ship duty?</source>
        <translation>Are you sure to delete a ship duty?</translation>
    </message>
    <message>
        <source>A ship duty has been deleted successfully.</source>
        <translation>A ship duty has been deleted successfully.</translation>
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
        <source>The administrator logs in as %1.</source>
        <translation>The administrator logs in as %1.</translation>
    </message>
    <message>
        <source>Type the user name alone: the login name is the company number, &quot;-&quot; and the user name.</source>
        <translation>Type the user name alone: the login name is the company number, &quot;-&quot; and the user name.</translation>
    </message>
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
        <translation>Company No.</translation>
    </message>
    <message>
        <source>CompanyName</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>CompanyIntroduce</source>
        <translation>Company Short Name</translation>
    </message>
    <message>
        <source>CompanyCorporate</source>
        <translation>Legal Representative</translation>
    </message>
    <message>
        <source>CompanyPhone</source>
        <translation>Company Phone</translation>
    </message>
    <message>
        <source>CompanyAddress</source>
        <translation>Company Address</translation>
    </message>
    <message>
        <source>CompanyMemo</source>
        <translation>Remark</translation>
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
        <translation>Login Name</translation>
    </message>
    <message>
        <source>CompanyLoginPassWord</source>
        <translation>Login Password</translation>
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
    <message>
        <source>&lt;- Back</source>
        <translation>&lt;- Back</translation>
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
        <translation>Special Data</translation>
    </message>
    <message>
        <source>currency</source>
        <translation>Currencies</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>BlueprintType</source>
        <translation>Blueprint Types</translation>
    </message>
    <message>
        <source>JobType</source>
        <translation>Job Types</translation>
    </message>
    <message>
        <source>EquClass</source>
        <translation>Equipment Classes</translation>
    </message>
    <message>
        <source>EquStatus</source>
        <translation>Equipment Statuses</translation>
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
        <translation>Job Classes</translation>
    </message>
    <message>
        <source>equPms</source>
        <translation>Planned Maintenance Items</translation>
    </message>
    <message>
        <source>equCwbt</source>
        <translation>Component Codes</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Dict</source>
        <translation>Dictionary</translation>
    </message>
    <message>
        <source>Unit Type Management</source>
        <translation>Unit Type Management</translation>
    </message>
    <message>
        <source>Vendor Type</source>
        <translation>Vendor Type</translation>
    </message>
    <message>
        <source>PrtType</source>
        <translation>Part Types</translation>
    </message>
    <message>
        <source>prtApsStatus</source>
        <translation>Part Application Statuses</translation>
    </message>
    <message>
        <source>sdsStatus</source>
        <translation>Send Sheet Statuses</translation>
    </message>
    <message>
        <source>PrtStatus</source>
        <translation>Part Statuses</translation>
    </message>
    <message>
        <source>equCounterEntityType</source>
        <translation>Counter Entity Types</translation>
    </message>
    <message>
        <source>equCounterStatus</source>
        <translation>Counter Statuses</translation>
    </message>
    <message>
        <source>crtCheckType</source>
        <translation>Certificate Check Types</translation>
    </message>
    <message>
        <source>crtCheckStatus</source>
        <translation>Certificate Check Statuses</translation>
    </message>
    <message>
        <source>CrtStatus</source>
        <translation>Certificate Statuses</translation>
    </message>
    <message>
        <source>orgType</source>
        <translation>Organisation Types</translation>
    </message>
    <message>
        <source>rpType</source>
        <translation>Reward and Punishment Types</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Duty Management</source>
        <translation>Duty Management</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>whsEntity</source>
        <translation>Warehouse Entities</translation>
    </message>
    <message>
        <source>CrtOrg</source>
        <translation>Certificate Issuing Bodies</translation>
    </message>
    <message>
        <source>crtOwner</source>
        <translation>Certificate Owners</translation>
    </message>
    <message>
        <source>psnCertType</source>
        <translation>Crew Certificate Types</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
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
    <name>YVSysPrtApsStatusList</name>
    <message>
        <source>Prt. application status Cd.</source>
        <translation>Prt. application status Cd.</translation>
    </message>
    <message>
        <source>Prt. application status Name</source>
        <translation>Prt. application status Name</translation>
    </message>
    <message>
        <source>Prt. application status English Name</source>
        <translation>Prt. application status English Name</translation>
    </message>
    <message>
        <source>Please select a part application status to edit.</source>
        <translation>Please select a part application status to edit.</translation>
    </message>
    <message>
        <source>Please select a part application status to delete.</source>
        <translation>Please select a part application status to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a part application status?</source>
        <translation>Are you sure to delete a part application status?</translation>
    </message>
    <message>
        <source>A part application status has been deleted successfully.</source>
        <translation>A part application status has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVSysPsnCertTypeAdd</name>
    <message>
        <source>Add PsnCertTypeInfo</source>
        <translation>Add PsnCertTypeInfo</translation>
    </message>
    <message>
        <source>Edit PsnCertTypeInfo</source>
        <translation>Edit PsnCertTypeInfo</translation>
    </message>
    <message>
        <source>A psnCertType has been added successfully.</source>
        <translation>A psnCertType has been added successfully.</translation>
    </message>
    <message>
        <source>A psnCertType has been edited successfully.</source>
        <translation>A psnCertType has been edited successfully.</translation>
    </message>
    <message>
        <source>Psn Cert Type Code</source>
        <translation>Psn Cert Type Code</translation>
    </message>
    <message>
        <source>Please input the psnCertType Code.</source>
        <translation>Please input the psnCertType Code.</translation>
    </message>
    <message>
        <source>Psn Cert Type Name</source>
        <translation>Psn Cert Type Name</translation>
    </message>
    <message>
        <source>Please input the psnCertType name.</source>
        <translation>Please input the psnCertType name.</translation>
    </message>
    <message>
        <source>CertType Name_En</source>
        <translation>CertType Name_En</translation>
    </message>
    <message>
        <source>Please input the psnCertType Name_En.</source>
        <translation>Please input the psnCertType Name_En.</translation>
    </message>
    <message>
        <source>Award Org</source>
        <translation>Award Org</translation>
    </message>
    <message>
        <source>Please input the psnCertType Award Org.</source>
        <translation>Please input the psnCertType Award Org.</translation>
    </message>
    <message>
        <source>Cert Type Alarm </source>
        <translation>Cert Type Alarm </translation>
    </message>
    <message>
        <source>Please input the alarm period, at most eight digits.</source>
        <translation>Please input the alarm period, at most eight digits.</translation>
    </message>
    <message>
        <source>Unit No</source>
        <translation>Unit No</translation>
    </message>
    <message>
        <source>Please select the psn Cert Type Alarm unit.</source>
        <translation>Please select the psn Cert Type Alarm unit.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please input the remark of the psnCertType.</source>
        <translation>Please input the remark of the psnCertType.</translation>
    </message>
    <message>
        <source>Please input psn Cert Type Cd.</source>
        <translation>Please input psn Cert Type Cd.</translation>
    </message>
    <message>
        <source>Please input psn Cert Type name.</source>
        <translation>Please input psn Cert Type name.</translation>
    </message>
    <message>
        <source>Please select a Award</source>
        <translation>Please select a Award</translation>
    </message>
    <message>
        <source>Please select a Awarde</source>
        <translation>Please select a Awarde</translation>
    </message>
    <message>
        <source>psn Cert Type Cd must be 6.</source>
        <translation>psn Cert Type Cd must be 6.</translation>
    </message>
    <message>
        <source>Please input CertType Alarm.</source>
        <translation>Please input CertType Alarm.</translation>
    </message>
    <message>
        <source>Please input select Cert Type Alarm unit.</source>
        <translation>Please input select Cert Type Alarm unit.</translation>
    </message>
</context>
<context>
    <name>YVSysPsnCertTypeDetail</name>
    <message>
        <source>Failed to get the PsnCertTypeInfo detail.</source>
        <translation>Failed to get the PsnCertTypeInfo detail.</translation>
    </message>
    <message>
        <source>cert Type Cd</source>
        <translation>Certificate Type Code</translation>
    </message>
    <message>
        <source>cert Type Name</source>
        <translation>Certificate Type Name</translation>
    </message>
    <message>
        <source>cert TypeEnglish Name</source>
        <translation>cert TypeEnglish Name</translation>
    </message>
    <message>
        <source>award Org</source>
        <translation>Awarding Body</translation>
    </message>
    <message>
        <source>Cert Type Alarm</source>
        <translation>Cert Type Alarm</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Unit Name</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
</context>
<context>
    <name>YVSysPsnCertTypeList</name>
    <message>
        <source>cert Type Cd </source>
        <translation>Certificate Type Code</translation>
    </message>
    <message>
        <source>cert Type Name</source>
        <translation>Certificate Type Name</translation>
    </message>
    <message>
        <source>cert Type English Name</source>
        <translation>cert Type English Name</translation>
    </message>
    <message>
        <source>award Org</source>
        <translation>Awarding Body</translation>
    </message>
    <message>
        <source>cert Type Alarm</source>
        <translation>Alarm Days</translation>
    </message>
    <message>
        <source>unit Name</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Please select a PsnCertTypeInfo to edit.</source>
        <translation>Please select a PsnCertTypeInfo to edit.</translation>
    </message>
    <message>
        <source>Please select a crew certificate type to delete.</source>
        <translation>Please select a crew certificate type to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a crew certificate type?</source>
        <translation>Are you sure to delete a crew certificate type?</translation>
    </message>
    <message>
        <source>A crew certificate type has been deleted successfully.</source>
        <translation>A crew certificate type has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVSysRpTypeList</name>
    <message>
        <source>Rp Type Code</source>
        <translation>Rp Type Code</translation>
    </message>
    <message>
        <source>Rp Type Name</source>
        <translation>Rp Type Name</translation>
    </message>
    <message>
        <source>Rp Type English Name</source>
        <translation>Rp Type English Name</translation>
    </message>
    <message>
        <source>Please select a Rp type to edit.</source>
        <translation>Please select a Rp type to edit.</translation>
    </message>
    <message>
        <source>Please select a Rp type to delete.</source>
        <translation>Please select a Rp type to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a Rp type?</source>
        <translation>Are you sure to delete a Rp type?</translation>
    </message>
    <message>
        <source>A Rp type has been deleted successfully.</source>
        <translation>A Rp type has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVSysSpecCrtOrgAdd</name>
    <message>
        <source>Add Crt. Org.</source>
        <translation>Add Crt. Org.</translation>
    </message>
    <message>
        <source>Edit Crt. Org.</source>
        <translation>Edit Crt. Org.</translation>
    </message>
    <message>
        <source>A certificate org. has been added successfully.</source>
        <translation>A certificate org. has been added successfully.</translation>
    </message>
    <message>
        <source>A certificate org. has been edited successfully.</source>
        <translation>A certificate org. has been edited successfully.</translation>
    </message>
    <message>
        <source>org. name</source>
        <translation>org. name</translation>
    </message>
    <message>
        <source>Please input crt. org. name.</source>
        <translation>Please input crt. org. name.</translation>
    </message>
    <message>
        <source>org. address</source>
        <translation>org. address</translation>
    </message>
    <message>
        <source>Please input the org. address.</source>
        <translation>Please input the org. address.</translation>
    </message>
    <message>
        <source>org. tel</source>
        <translation>org. tel</translation>
    </message>
    <message>
        <source>Please input the crt. org. tel.</source>
        <translation>Please input the crt. org. tel.</translation>
    </message>
    <message>
        <source>org. sign</source>
        <translation>org. sign</translation>
    </message>
    <message>
        <source>Please input the crt. org. sign.</source>
        <translation>Please input the crt. org. sign.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please input the remark of the crt. org.</source>
        <translation>Please input the remark of the crt. org.</translation>
    </message>
    <message>
        <source>Crt Org name can not be null.</source>
        <translation>Crt Org name can not be null.</translation>
    </message>
    <message>
        <source>Crt Org sign can not be null.</source>
        <translation>Crt Org sign can not be null.</translation>
    </message>
</context>
<context>
    <name>YVSysSpecCrtOrgDetail</name>
    <message>
        <source>Failed to get the certificate org. detail.</source>
        <translation>Failed to get the certificate org. detail.</translation>
    </message>
    <message>
        <source>org. number</source>
        <translation>org. number</translation>
    </message>
    <message>
        <source>org. name</source>
        <translation>org. name</translation>
    </message>
    <message>
        <source>org. address</source>
        <translation>org. address</translation>
    </message>
    <message>
        <source>org. tel</source>
        <translation>org. tel</translation>
    </message>
    <message>
        <source>org. sign</source>
        <translation>org. sign</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
</context>
<context>
    <name>YVSysSpecCrtOrgList</name>
    <message>
        <source>Crt. org. number</source>
        <translation>Crt. org. number</translation>
    </message>
    <message>
        <source>org. name</source>
        <translation>org. name</translation>
    </message>
    <message>
        <source>org. tel</source>
        <translation>org. tel</translation>
    </message>
    <message>
        <source>org. address</source>
        <translation>org. address</translation>
    </message>
    <message>
        <source>org. sign</source>
        <translation>org. sign</translation>
    </message>
    <message>
        <source>Please select a crt. org. to edit.</source>
        <translation>Please select a crt. org. to edit.</translation>
    </message>
    <message>
        <source>Please select a crt. org. to delete.</source>
        <translation>Please select a crt. org. to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a crt. org.?</source>
        <translation>Are you sure to delete a crt. org.?</translation>
    </message>
    <message>
        <source>A crt. org. has been deleted successfully.</source>
        <translation>A crt. org. has been deleted successfully.</translation>
    </message>
</context>
<context>
    <name>YVSysSpecCrtOwnerAdd</name>
    <message>
        <source>Add Owner</source>
        <translation>Add Owner</translation>
    </message>
    <message>
        <source>Edit Owner</source>
        <translation>Edit Owner</translation>
    </message>
    <message>
        <source>A crtowner has been added successfully.</source>
        <translation>A crtowner has been added successfully.</translation>
    </message>
    <message>
        <source>A crtowner has been edited successfully.</source>
        <translation>A crtowner has been edited successfully.</translation>
    </message>
    <message>
        <source>Owner Name</source>
        <translation>Owner Name</translation>
    </message>
    <message>
        <source>Please input the crtowner name.</source>
        <translation>Please input the crtowner name.</translation>
    </message>
    <message>
        <source>Please input owner name.</source>
        <translation>Please input owner name.</translation>
    </message>
</context>
<context>
    <name>YVSysSpecCrtOwnerList</name>
    <message>
        <source>Owner Number</source>
        <translation>Owner Number</translation>
    </message>
    <message>
        <source>Owner Name</source>
        <translation>Owner Name</translation>
    </message>
    <message>
        <source>Please select a crtowner to edit.</source>
        <translation>Please select a crtowner to edit.</translation>
    </message>
    <message>
        <source>Please select a crtowner to delete.</source>
        <translation>Please select a crtowner to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a crtowner?</source>
        <translation>Are you sure to delete a crtowner?</translation>
    </message>
    <message>
        <source>A crtowner has been deleted successfully.</source>
        <translation>A crtowner has been deleted successfully.</translation>
    </message>
    <message>
        <source>Please select crtowner to delete.</source>
        <translation>Please select crtowner to delete.</translation>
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
        <translation>Valid</translation>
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
    <message>
        <source>Valid</source>
        <translation>Valid</translation>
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
        <translation>Valid</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Valid</translation>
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
        <translation>Valid</translation>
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
    <message>
        <source>Valid</source>
        <translation>Valid</translation>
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
        <translation>Valid</translation>
    </message>
    <message>
        <source>Pms Work Content</source>
        <translation>Pms Work Content</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Valid</translation>
    </message>
</context>
<context>
    <name>YVSysSpecWhsEntityAdd</name>
    <message>
        <source>Add Whs Entity Info</source>
        <translation>Add Whs Entity Info</translation>
    </message>
    <message>
        <source>Edit Whs Entity Info</source>
        <translation>Edit Whs Entity Info</translation>
    </message>
    <message>
        <source>A WhsEntity has been added successfully.</source>
        <translation>A WhsEntity has been added successfully.</translation>
    </message>
    <message>
        <source>A WhsEntity has been edited successfully.</source>
        <translation>A WhsEntity has been edited successfully.</translation>
    </message>
    <message>
        <source>OrgCpnInfo</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Please input the OrgCpnInfo.</source>
        <translation>Please input the OrgCpnInfo.</translation>
    </message>
    <message>
        <source>EntityRealNo</source>
        <translation>Material Code</translation>
    </message>
    <message>
        <source>Please input the EntityRealNo</source>
        <translation>Please input the EntityRealNo</translation>
    </message>
    <message>
        <source>EntityName</source>
        <translation>Material Name</translation>
    </message>
    <message>
        <source>Please input the EntityName</source>
        <translation>Please input the EntityName</translation>
    </message>
    <message>
        <source>EntityType</source>
        <translation>Material Type</translation>
    </message>
    <message>
        <source>Please input the EntityType</source>
        <translation>Please input the EntityType</translation>
    </message>
    <message>
        <source>EntityMemo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please input the EntityMemo</source>
        <translation>Please input the EntityMemo</translation>
    </message>
    <message>
        <source>Material Type must be 030001 (a spare part), 030002 (a tool) or 030003 (a material).</source>
        <translation>Material Type must be 030001 (a spare part), 030002 (a tool) or 030003 (a material).</translation>
    </message>
</context>
<context>
    <name>YVSysSpecWhsEntityDetail</name>
    <message>
        <source>Failed to get the warehouse entity detail.</source>
        <translation>Failed to get the warehouse entity detail.</translation>
    </message>
    <message>
        <source>EntityNo</source>
        <translation>Material No.</translation>
    </message>
    <message>
        <source>OrgCpnInfo</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>EntityRealNo</source>
        <translation>Material Code</translation>
    </message>
    <message>
        <source>EntityName</source>
        <translation>Material Name</translation>
    </message>
    <message>
        <source>EntityType</source>
        <translation>Material Type</translation>
    </message>
    <message>
        <source>EntityMemo</source>
        <translation>Memo</translation>
    </message>
</context>
<context>
    <name>YVSysSpecWhsEntityList</name>
    <message>
        <source>entityRealNo</source>
        <translation>Material Code</translation>
    </message>
    <message>
        <source>entityName</source>
        <translation>Material Name</translation>
    </message>
    <message>
        <source>entityType</source>
        <translation>Material Type</translation>
    </message>
    <message>
        <source>Please select a company whs entity information  to edit.</source>
        <translation>Please select a company whs entity information  to edit.</translation>
    </message>
    <message>
        <source>Please select a warehouse entity to delete.</source>
        <translation>Please select a warehouse entity to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a warehouse entity?</source>
        <translation>Are you sure to delete a warehouse entity?</translation>
    </message>
    <message>
        <source>A company entity info been deleted successfully.</source>
        <translation>A company entity info been deleted successfully.</translation>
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
    <name>YVSysUnitTypeList</name>
    <message>
        <source>Unit Type Code</source>
        <translation>Unit Type Code</translation>
    </message>
    <message>
        <source>Unit Type Name</source>
        <translation>Unit Type Name</translation>
    </message>
    <message>
        <source>Unit Type English Name</source>
        <translation>Unit Type English Name</translation>
    </message>
    <message>
        <source>Please select a unit type to edit.</source>
        <translation>Please select a unit type to edit.</translation>
    </message>
    <message>
        <source>Please select a unit type to delete.</source>
        <translation>Please select a unit type to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a unit type?</source>
        <translation>Are you sure to delete a unit type?</translation>
    </message>
    <message>
        <source>A unit type has been deleted successfully.</source>
        <translation>A unit type has been deleted successfully.</translation>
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
        <translation>Contact Person</translation>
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
