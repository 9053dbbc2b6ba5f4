<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>YVSysApp</name>
    <message>
        <source>Sys. Management</source>
        <translation>系统管理</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <source>Navigation Monitor</source>
        <translation>航行监控</translation>
    </message>
    <message>
        <source>Init Company</source>
        <translation>初始化公司</translation>
    </message>
</context>
<context>
    <name>YVSysCityCombine</name>
    <message>
        <source>City Number</source>
        <translation>城市编号</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>城市名称</translation>
    </message>
</context>
<context>
    <name>YVSysCityList</name>
    <message>
        <source>City Number</source>
        <translation>城市编号</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>城市名称</translation>
    </message>
    <message>
        <source>City English Name</source>
        <translation>城市英文名称</translation>
    </message>
    <message>
        <source>Please select a city to edit.</source>
        <translation>请选择要修改的城市。</translation>
    </message>
    <message>
        <source>Please select a city to delete.</source>
        <translation>请选择要删除的城市。</translation>
    </message>
    <message>
        <source>Are you sure to delete a city?</source>
        <translation>确定要删除该城市吗？</translation>
    </message>
    <message>
        <source>A city has been deleted successfully.</source>
        <translation>城市已成功删除。</translation>
    </message>
</context>
<context>
    <name>YVSysCmnCityAdd</name>
    <message>
        <source>Add City</source>
        <translation>添加城市</translation>
    </message>
    <message>
        <source>Edit City</source>
        <translation>修改城市</translation>
    </message>
    <message>
        <source>A city has been added successfully.</source>
        <translation>城市已添加成功。</translation>
    </message>
    <message>
        <source>A city has been edited successfully.</source>
        <translation>城市已成功修改。</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>城市名称</translation>
    </message>
    <message>
        <source>Please input the city name.</source>
        <translation>请输入城市名称。</translation>
    </message>
    <message>
        <source>City Name_En</source>
        <translation>城市英文名称</translation>
    </message>
    <message>
        <source>Please input the city Name_En.</source>
        <translation>请输入城市英文名称。</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国家</translation>
    </message>
    <message>
        <source>Please select country of the city.</source>
        <translation>请选择城市所属国家。</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input the remark of the city.</source>
        <translation>请输入城市的备注。</translation>
    </message>
    <message>
        <source>Please input city name.</source>
        <translation>请输入城市名称。</translation>
    </message>
</context>
<context>
    <name>YVSysCmnCityDetail</name>
    <message>
        <source>Failed to get the city detail.</source>
        <translation>获取城市详细信息失败。</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>城市名称</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Country Name</source>
        <translation>国家名称</translation>
    </message>
    <message>
        <source>Country English Name</source>
        <translation>国家英文名称</translation>
    </message>
    <message>
        <source>City No.</source>
        <translation>城市编号</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVSysCmnCountryAdd</name>
    <message>
        <source>Add Country</source>
        <translation>添加国家</translation>
    </message>
    <message>
        <source>Edit Country</source>
        <translation>修改国家</translation>
    </message>
    <message>
        <source>A country has been added successly.</source>
        <translation>国家已成功添加。</translation>
    </message>
    <message>
        <source>A country has been edited successfully.</source>
        <translation>国家修改成功。</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>国家代码</translation>
    </message>
    <message>
        <source>Please input the country code</source>
        <translation>请输入国家代码</translation>
    </message>
    <message>
        <source>Country Name</source>
        <translation>国家名称</translation>
    </message>
    <message>
        <source>Please input the country name.</source>
        <translation>请输入国家名称。</translation>
    </message>
    <message>
        <source>Country Name_En</source>
        <translation>国家英文名称</translation>
    </message>
    <message>
        <source>Please input the English name of country</source>
        <translation>请输入国家的英文名称</translation>
    </message>
    <message>
        <source>Country Full Name</source>
        <translation>国家全称</translation>
    </message>
    <message>
        <source>Please input the country full name</source>
        <translation>请输入国家全称</translation>
    </message>
    <message>
        <source>Country Full English Name</source>
        <translation>国家英文全称</translation>
    </message>
    <message>
        <source>Please input the country full english name.</source>
        <translation>请输入国家英文全称。</translation>
    </message>
    <message>
        <source>Country Short Name</source>
        <translation>国家简称</translation>
    </message>
    <message>
        <source>Please input the country short name</source>
        <translation>请输入国家简称</translation>
    </message>
    <message>
        <source>Country Short English Name</source>
        <translation>国家英文简称</translation>
    </message>
    <message>
        <source>Please input the country short english name.</source>
        <translation>请输入国家英文简称。</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input the remark of the country.</source>
        <translation>请输入国家的备注。</translation>
    </message>
    <message>
        <source>Please input a country name.</source>
        <translation>请输入国家名称。</translation>
    </message>
    <message>
        <source>A country name can&apos;t be null,length limited in 100 characters.</source>
        <translation>国家名称不能为空，长度限制在100个字符以内。</translation>
    </message>
    <message>
        <source>Please update a country code set 6 characters.</source>
        <translation>请将国家代码设置为6个字符。</translation>
    </message>
    <message>
        <source>A country code can&apos;t be null,length is 6 characters.</source>
        <translation>国家代码不能为空，长度为6个字符。</translation>
    </message>
</context>
<context>
    <name>YVSysCmnCountryDetail</name>
    <message>
        <source>Failed to get the country detail.</source>
        <translation>获取国家详细信息失败。</translation>
    </message>
    <message>
        <source>Country Name</source>
        <translation>国家名称</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Country Full Name</source>
        <translation>国家全称</translation>
    </message>
    <message>
        <source>Country Full English Name</source>
        <translation>国家英文全称</translation>
    </message>
    <message>
        <source>Country Short Name</source>
        <translation>国家简称</translation>
    </message>
    <message>
        <source>Country Short English Name</source>
        <translation>国家英文简称</translation>
    </message>
    <message>
        <source>Country Cd</source>
        <translation>国家代码</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVSysCmnCurrencyAdd</name>
    <message>
        <source>Add Cmn Currency</source>
        <translation>新增币种</translation>
    </message>
    <message>
        <source>Edit Cmn Currency</source>
        <translation>修改币种</translation>
    </message>
    <message>
        <source>A currency has been added successfully.</source>
        <translation>币种已成功添加。</translation>
    </message>
    <message>
        <source>A currency has been edited successfully.</source>
        <translation>币种已成功修改。</translation>
    </message>
    <message>
        <source>Currency Code</source>
        <translation>币种代码</translation>
    </message>
    <message>
        <source>Please input Code of the Currency.</source>
        <translation>请输入币种代码。</translation>
    </message>
    <message>
        <source>Currency Name</source>
        <translation>币种名称</translation>
    </message>
    <message>
        <source>Please input name of the Currency.</source>
        <translation>请输入币种名称。</translation>
    </message>
    <message>
        <source>Currency NameEn</source>
        <translation>币种英文名称</translation>
    </message>
    <message>
        <source>Please input english name of the Currency.</source>
        <translation>请输入币种英文名称。</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input memo of the Currency.</source>
        <translation>请输入币种备注。</translation>
    </message>
    <message>
        <source>Please update a currency code set 6 characters.</source>
        <translation>请将币种代码设为 6 个字符。</translation>
    </message>
    <message>
        <source>A currency code can&apos;t be null,length is 6 characters.</source>
        <translation>币种代码不能为空，长度为 6 个字符。</translation>
    </message>
    <message>
        <source>Please input name of the currency.</source>
        <translation>请输入币种名称。</translation>
    </message>
    <message>
        <source> A currency name can&apos;t be null, length limited in 100 characters.</source>
        <translation>币种名称不能为空，长度不能超过 100 个字符。</translation>
    </message>
</context>
<context>
    <name>YVSysCmnCurrencyDetail</name>
    <message>
        <source>Failed to get the currency&apos;s detail info.</source>
        <translation>获取币种详细信息失败。</translation>
    </message>
    <message>
        <source>Currency Code</source>
        <translation>币种代码</translation>
    </message>
    <message>
        <source>Currency Name</source>
        <translation>币种名称</translation>
    </message>
    <message>
        <source>Currency NameEn</source>
        <translation>币种英文名称</translation>
    </message>
    <message>
        <source>Currency Memo</source>
        <translation>币种备注</translation>
    </message>
</context>
<context>
    <name>YVSysCmnCurrencyList</name>
    <message>
        <source>Please select a currency to edit.</source>
        <translation>请选择要修改的币种。</translation>
    </message>
    <message>
        <source>Please select a currency to delete.</source>
        <translation>请选择要删除的币种。</translation>
    </message>
    <message>
        <source>Are you sure to delete a currency?</source>
        <translation>确定要删除该币种吗？</translation>
    </message>
    <message>
        <source>A currency has been deleted successfully.</source>
        <translation>币种已成功删除。</translation>
    </message>
    <message>
        <source>Cry Code</source>
        <translation>币种代码</translation>
    </message>
    <message>
        <source>Cry Name</source>
        <translation>币种名称</translation>
    </message>
    <message>
        <source>Cry English Name</source>
        <translation>币种英文名称</translation>
    </message>
</context>
<context>
    <name>YVSysCmnLanguageAdd</name>
    <message>
        <source>Add Language</source>
        <translation>添加语言</translation>
    </message>
    <message>
        <source>Edit Language</source>
        <translation>修改语言</translation>
    </message>
    <message>
        <source>A language has been added successfully.</source>
        <translation>语言已成功添加。</translation>
    </message>
    <message>
        <source>A language has been edited successfully.</source>
        <translation>语言修改成功。</translation>
    </message>
    <message>
        <source>Language Code</source>
        <translation>语言代码</translation>
    </message>
    <message>
        <source>Please input the language code.</source>
        <translation>请输入语言代码。</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国家</translation>
    </message>
    <message>
        <source>Please select the country of the language.</source>
        <translation>请选择该语言所属的国家。</translation>
    </message>
    <message>
        <source>Language Name</source>
        <translation>语言名称</translation>
    </message>
    <message>
        <source>Please input the language Name.</source>
        <translation>请输入语言名称。</translation>
    </message>
    <message>
        <source>Language English Name</source>
        <translation>语言英文名称</translation>
    </message>
    <message>
        <source>Please input the English name of language.</source>
        <translation>请输入语言的英文名称。</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input the memo.</source>
        <translation>请输入备注。</translation>
    </message>
    <message>
        <source>Please update a language code set 6 characters.</source>
        <translation>请将语言代码设置为6个字符。</translation>
    </message>
    <message>
        <source>A language code can&apos;t be null,length is 6 characters.</source>
        <translation>语言代码不能为空，长度为6个字符。</translation>
    </message>
    <message>
        <source>Please input a language name.</source>
        <translation>请输入语言名称。</translation>
    </message>
    <message>
        <source>A language name can&apos;t be null,length limited in 100 characters.</source>
        <translation>语言名称不能为空，长度限制在100个字符以内。</translation>
    </message>
</context>
<context>
    <name>YVSysCmnLanguageDetail</name>
    <message>
        <source>Failed to get the language detail .</source>
        <translation>获取语言详细信息失败。</translation>
    </message>
    <message>
        <source>Language Name</source>
        <translation>语言名称</translation>
    </message>
    <message>
        <source>Language English Name</source>
        <translation>语言英文名称</translation>
    </message>
    <message>
        <source>Country Name</source>
        <translation>国家名称</translation>
    </message>
    <message>
        <source>Country English Name</source>
        <translation>国家英文名称</translation>
    </message>
    <message>
        <source>Language Code</source>
        <translation>语言代码</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVSysCmnLanguageList</name>
    <message>
        <source>Language Code</source>
        <translation>语言代码</translation>
    </message>
    <message>
        <source>Language Name</source>
        <translation>语言名称</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Please select a language to edit.</source>
        <translation>请选择要修改的语言。</translation>
    </message>
    <message>
        <source>Please select language to delete.</source>
        <translation>请选择要删除的语言。</translation>
    </message>
    <message>
        <source>Are you sure to delete a language?</source>
        <translation>确定要删除该语言吗？</translation>
    </message>
    <message>
        <source>A language has been deleted successfully.</source>
        <translation>语言已成功删除。</translation>
    </message>
</context>
<context>
    <name>YVSysCmnPortAdd</name>
    <message>
        <source>Add Port</source>
        <translation>添加港口</translation>
    </message>
    <message>
        <source>Edit Port</source>
        <translation>修改港口</translation>
    </message>
    <message>
        <source>A port has been added successfully.</source>
        <translation>港口添加成功。</translation>
    </message>
    <message>
        <source>A port has been edited successfully.</source>
        <translation>港口已成功修改。</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>Please select city of the certificate.</source>
        <translation>请选择证书所在城市。</translation>
    </message>
    <message>
        <source>Port Name</source>
        <translation>港口名称</translation>
    </message>
    <message>
        <source>Please input the port Name.</source>
        <translation>请输入港口名称。</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Please input the English name of port.</source>
        <translation>请输入港口的英文名称。</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input the memo.</source>
        <translation>请输入备注。</translation>
    </message>
    <message>
        <source>Port city can not be null</source>
        <translation>港口所在城市不能为空</translation>
    </message>
    <message>
        <source>Port name can not be null.</source>
        <translation>港口名称不能为空。</translation>
    </message>
</context>
<context>
    <name>YVSysCmnPortDetail</name>
    <message>
        <source>Failed to get the port detail .</source>
        <translation>获取港口详细信息失败。</translation>
    </message>
    <message>
        <source>Port Name</source>
        <translation>港口名称</translation>
    </message>
    <message>
        <source>Port English Name</source>
        <translation>港口英文名称</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>城市名称</translation>
    </message>
    <message>
        <source>City English Name</source>
        <translation>城市英文名称</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>港口编号</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVSysCmnPortList</name>
    <message>
        <source>Port Number</source>
        <translation>港口编号</translation>
    </message>
    <message>
        <source>Port Name</source>
        <translation>港口名称</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Please select a port to edit.</source>
        <translation>请选择要修改的港口。</translation>
    </message>
    <message>
        <source>Please select port to delete.</source>
        <translation>请选择要删除的港口。</translation>
    </message>
    <message>
        <source>Are you sure to delete a port?</source>
        <translation>确定要删除该港口吗？</translation>
    </message>
    <message>
        <source>A port has been deleted successfully.</source>
        <translation>港口已成功删除。</translation>
    </message>
</context>
<context>
    <name>YVSysCmnVendorAdd</name>
    <message>
        <source>Type Code</source>
        <translation>类型代码</translation>
    </message>
    <message>
        <source>Type Name</source>
        <translation>类型名称</translation>
    </message>
    <message>
        <source>Add Vendor</source>
        <translation>添加供应商</translation>
    </message>
    <message>
        <source>Edit Vendor</source>
        <translation>修改供应商</translation>
    </message>
    <message>
        <source>A vendor has been added successfully.</source>
        <translation>供应商添加成功。</translation>
    </message>
    <message>
        <source>A vendor has been edited successfully.</source>
        <translation>供应商已成功修改。</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>供应商名称</translation>
    </message>
    <message>
        <source>Please input vendor name</source>
        <translation>请输入供应商名称</translation>
    </message>
    <message>
        <source>Vendor Mark</source>
        <translation>供应商标识</translation>
    </message>
    <message>
        <source>Please input the vendor mark.</source>
        <translation>请输入供应商标识。</translation>
    </message>
    <message>
        <source>Vendor Code</source>
        <translation>供应商代码</translation>
    </message>
    <message>
        <source>Please input vendor code</source>
        <translation>请输入供应商代码</translation>
    </message>
    <message>
        <source>Vendor Short Name</source>
        <translation>供应商简称</translation>
    </message>
    <message>
        <source>Please input the vendor short Name</source>
        <translation>请输入供应商简称</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Please input the vendor english name</source>
        <translation>请输入供应商英文名称</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>Please select city of the vendor.</source>
        <translation>请选择供应商所在城市。</translation>
    </message>
    <message>
        <source>Vendor Type</source>
        <translation>供应商类型</translation>
    </message>
    <message>
        <source>Please select type of the vendor.</source>
        <translation>请选择供应商类型。</translation>
    </message>
    <message>
        <source>Vendor Bank Name</source>
        <translation>供应商开户银行</translation>
    </message>
    <message>
        <source>Please input the vendor bank name.</source>
        <translation>请输入供应商开户银行名称。</translation>
    </message>
    <message>
        <source>Vendor Bank</source>
        <translation>供应商开户银行</translation>
    </message>
    <message>
        <source>Please input the vendor bank.</source>
        <translation>请输入供应商开户银行。</translation>
    </message>
    <message>
        <source>Vendor Bank Account Number</source>
        <translation>供应商银行账号</translation>
    </message>
    <message>
        <source>Please input the vendor bank account number.</source>
        <translation>请输入供应商银行账号。</translation>
    </message>
    <message>
        <source>Vendor Link Man</source>
        <translation>供应商联系人</translation>
    </message>
    <message>
        <source>Please input the vendor link man.</source>
        <translation>请输入供应商联系人。</translation>
    </message>
    <message>
        <source>Vendor Legal Person</source>
        <translation>供应商法人</translation>
    </message>
    <message>
        <source>Please input the vendor legal person.</source>
        <translation>请输入供应商法人。</translation>
    </message>
    <message>
        <source>Vendor Telephone</source>
        <translation>供应商电话</translation>
    </message>
    <message>
        <source>Please input the vendor tel.</source>
        <translation>请输入供应商电话。</translation>
    </message>
    <message>
        <source>Vendor Email</source>
        <translation>供应商电子邮件</translation>
    </message>
    <message>
        <source>Please input the vendor email.</source>
        <translation>请输入供应商电子邮件。</translation>
    </message>
    <message>
        <source>Tax Number</source>
        <translation>税号</translation>
    </message>
    <message>
        <source>Please input the vendor tax number.</source>
        <translation>请输入供应商税号。</translation>
    </message>
    <message>
        <source>Vendor License Number</source>
        <translation>供应商营业执照号</translation>
    </message>
    <message>
        <source>Please input the vendor license number.</source>
        <translation>请输入供应商营业执照号。</translation>
    </message>
    <message>
        <source>Vendor Post</source>
        <translation>供应商邮编</translation>
    </message>
    <message>
        <source>Please input the vendor post.</source>
        <translation>请输入供应商邮政编码。</translation>
    </message>
    <message>
        <source>Vendor Fax</source>
        <translation>供应商传真</translation>
    </message>
    <message>
        <source>Please input the vendor fax.</source>
        <translation>请输入供应商传真。</translation>
    </message>
    <message>
        <source>Vendor Address</source>
        <translation>供应商地址</translation>
    </message>
    <message>
        <source>Please input the vendor address.</source>
        <translation>请输入供应商地址。</translation>
    </message>
    <message>
        <source>Vendor Remark</source>
        <translation>供应商备注</translation>
    </message>
    <message>
        <source>Please input the vendor remark.</source>
        <translation>请输入供应商备注。</translation>
    </message>
    <message>
        <source>Vendor name can&apos;t be null,length limited in 100 characters.</source>
        <translation>供应商名称不能为空，长度限制在100个字符以内。</translation>
    </message>
</context>
<context>
    <name>YVSysCmnVendorDetail</name>
    <message>
        <source>Failed to get the vendor detail.</source>
        <translation>获取供应商详细信息失败。</translation>
    </message>
    <message>
        <source>Vendor Code</source>
        <translation>供应商代码</translation>
    </message>
    <message>
        <source>Vendor Type Code</source>
        <translation>供应商类型代码</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>供应商名称</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Vendor Short Name</source>
        <translation>供应商简称</translation>
    </message>
    <message>
        <source>Vendor Mark</source>
        <translation>供应商标识</translation>
    </message>
    <message>
        <source>Vendor Bank Name</source>
        <translation>供应商开户银行</translation>
    </message>
    <message>
        <source>Vendor Bank</source>
        <translation>供应商开户银行</translation>
    </message>
    <message>
        <source>Vendor Bank Account Number</source>
        <translation>供应商银行账号</translation>
    </message>
    <message>
        <source>Vendor Link Man</source>
        <translation>供应商联系人</translation>
    </message>
    <message>
        <source>Vendor Legal Person</source>
        <translation>供应商法人</translation>
    </message>
    <message>
        <source>Vendor Telephone</source>
        <translation>供应商电话</translation>
    </message>
    <message>
        <source>Vendor Email</source>
        <translation>供应商电子邮件</translation>
    </message>
    <message>
        <source>Vendor Tax Number</source>
        <translation>供应商税号</translation>
    </message>
    <message>
        <source>Vendor License Number</source>
        <translation>供应商营业执照号</translation>
    </message>
    <message>
        <source>Vendor Post</source>
        <translation>供应商邮编</translation>
    </message>
    <message>
        <source>Vendor Fax</source>
        <translation>供应商传真</translation>
    </message>
    <message>
        <source>Vendor Address</source>
        <translation>供应商地址</translation>
    </message>
    <message>
        <source>Vendor Remark</source>
        <translation>供应商备注</translation>
    </message>
</context>
<context>
    <name>YVSysCountryCombine</name>
    <message>
        <source>Country Code</source>
        <translation>国家代码</translation>
    </message>
    <message>
        <source>Country Name</source>
        <translation>国家名称</translation>
    </message>
</context>
<context>
    <name>YVSysCountryList</name>
    <message>
        <source>Country Code</source>
        <translation>国家代码</translation>
    </message>
    <message>
        <source>Country Name</source>
        <translation>国家名称</translation>
    </message>
    <message>
        <source>Country Name_En</source>
        <translation>国家英文名称</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>全称</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>简称</translation>
    </message>
    <message>
        <source>Please select a country to edit.</source>
        <translation>请选择要修改的国家。</translation>
    </message>
    <message>
        <source>Please select country to delete.</source>
        <translation>请选择要删除的国家。</translation>
    </message>
    <message>
        <source>Are you sure to delete a country?</source>
        <translation>确定要删除该国家吗？</translation>
    </message>
    <message>
        <source>A country has been deleted successfully.</source>
        <translation>国家已成功删除。</translation>
    </message>
</context>
<context>
    <name>YVSysDictCmnBpTypeAdd</name>
    <message>
        <source>Add Blueprint Type</source>
        <translation>添加图纸类型</translation>
    </message>
    <message>
        <source>Edit Blueprint Type</source>
        <translation>修改图纸类型</translation>
    </message>
    <message>
        <source>A blueprint type has been added successfully.</source>
        <translation>图纸类型已成功添加。</translation>
    </message>
    <message>
        <source>A blueprint type has been edited successfully.</source>
        <translation>图纸类型已成功修改。</translation>
    </message>
    <message>
        <source>BlueprintType CD</source>
        <translation>图纸类型代码</translation>
    </message>
    <message>
        <source>Please input the blueprint type CD(six bit).</source>
        <translation>请输入图纸类型代码（六位）。</translation>
    </message>
    <message>
        <source>BlueprintType Name</source>
        <translation>图纸类型名称</translation>
    </message>
    <message>
        <source>Please input the blueprint type Name.</source>
        <translation>请输入图纸类型名称。</translation>
    </message>
    <message>
        <source>BlueprintType Name_En</source>
        <translation>图纸类型英文名称</translation>
    </message>
    <message>
        <source>Please input the blueprint type Name_En.</source>
        <translation>请输入图纸类型英文名称。</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input the memo.</source>
        <translation>请输入备注。</translation>
    </message>
    <message>
        <source>Please update a BlueprintType code set 6 characters.</source>
        <translation>请将图纸类型代码改为6个字符。</translation>
    </message>
    <message>
        <source>A BlueprintType code can&apos;t be null,length is 6 characters.</source>
        <translation>图纸类型代码不能为空，长度为6个字符。</translation>
    </message>
    <message>
        <source>Please input a blueprint type name.</source>
        <translation>请输入图纸类型名称。</translation>
    </message>
</context>
<context>
    <name>YVSysDictCmnBpTypeDetail</name>
    <message>
        <source>Failed to get the blueprint type detail .</source>
        <translation>获取图纸类型详情失败。</translation>
    </message>
    <message>
        <source>Blueprint Type Cd</source>
        <translation>图纸类型代码</translation>
    </message>
    <message>
        <source>Blueprint Type Name</source>
        <translation>图纸类型名称</translation>
    </message>
    <message>
        <source>Blueprint Type Name_En</source>
        <translation>图纸类型英文名称</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVSysDictCmnBpTypeList</name>
    <message>
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Please select a blueprint type to edit.</source>
        <translation>请选择要修改的图纸类型。</translation>
    </message>
    <message>
        <source>Please select a blueprint type to delete.</source>
        <translation>请选择要删除的图纸类型。</translation>
    </message>
    <message>
        <source>Are you sure to delete a blueprint type?</source>
        <translation>确定要删除该图纸类型吗？</translation>
    </message>
    <message>
        <source>A blueprint type has been deleted successfully.</source>
        <translation>图纸类型已成功删除。</translation>
    </message>
</context>
<context>
    <name>YVSysDictEquClassAdd</name>
    <message>
        <source>Add Equipment Class</source>
        <translation>添加设备类别</translation>
    </message>
    <message>
        <source>Edit Equipment Class</source>
        <translation>修改设备类别</translation>
    </message>
    <message>
        <source>An equipment class has been added successfully.</source>
        <translation>设备类别添加成功。</translation>
    </message>
    <message>
        <source>An equipment class has been edited successfully.</source>
        <translation>设备类别已成功修改。</translation>
    </message>
    <message>
        <source>equ. class code</source>
        <translation>设备类别代码</translation>
    </message>
    <message>
        <source>Please input the equ. class code.</source>
        <translation>请输入设备类别代码。</translation>
    </message>
    <message>
        <source>equ. class name</source>
        <translation>设备类别名称</translation>
    </message>
    <message>
        <source>Please input equ. class name.</source>
        <translation>请输入设备类别名称。</translation>
    </message>
    <message>
        <source>english Name</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Please input the equipment class english name.</source>
        <translation>请输入设备类别英文名称。</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input the remark of the equipment class.</source>
        <translation>请输入设备类别的备注。</translation>
    </message>
    <message>
        <source>Please update a equipment class code set 6 characters.</source>
        <translation>请将设备类别代码设置为6个字符。</translation>
    </message>
    <message>
        <source>A equipment class code can&apos;t be null,length is 6 characters.</source>
        <translation>设备类别代码不能为空，长度为6个字符。</translation>
    </message>
    <message>
        <source>Please input an equipment class name.</source>
        <translation>请输入设备类别名称。</translation>
    </message>
    <message>
        <source>A equipment class name can&apos;t be null,length limited in 100 characters.</source>
        <translation>设备类别名称不能为空，长度限制在100个字符以内。</translation>
    </message>
</context>
<context>
    <name>YVSysDictEquClassDetail</name>
    <message>
        <source>Failed to get the equipment class detail.</source>
        <translation>获取设备类别详细信息失败。</translation>
    </message>
    <message>
        <source>equ. class code</source>
        <translation>设备类别代码</translation>
    </message>
    <message>
        <source>equ. class name</source>
        <translation>设备类别名称</translation>
    </message>
    <message>
        <source>english Name</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVSysDictEquClassList</name>
    <message>
        <source>Equ Class Code</source>
        <translation>设备类别代码</translation>
    </message>
    <message>
        <source>Equ Class Name</source>
        <translation>设备类别名称</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Please select an equipment class to edit.</source>
        <translation>请选择要修改的设备类别。</translation>
    </message>
    <message>
        <source>Please select an equipment class to delete.</source>
        <translation>请选择要删除的设备类别。</translation>
    </message>
    <message>
        <source>Are you sure to delete an equipment class?</source>
        <translation>确定要删除该设备类别吗？</translation>
    </message>
    <message>
        <source>An Equipment class has been deleted successfully.</source>
        <translation>设备类别已成功删除。</translation>
    </message>
</context>
<context>
    <name>YVSysDictEquJobTypeAdd</name>
    <message>
        <source>Add Job Type</source>
        <translation>添加工作类型</translation>
    </message>
    <message>
        <source>Edit Job Type</source>
        <translation>修改工作类型</translation>
    </message>
    <message>
        <source>A equ job type has been added successfully.</source>
        <translation>设备工作类型已添加成功。</translation>
    </message>
    <message>
        <source>A equ job type has been edited successfully.</source>
        <translation>设备工作类型已成功修改。</translation>
    </message>
    <message>
        <source>EquJob type CD</source>
        <translation>设备工作类型代码</translation>
    </message>
    <message>
        <source>Please input the EquJob type CD(six bit).</source>
        <translation>请输入设备工作类型代码（6位）。</translation>
    </message>
    <message>
        <source>EquJobType Name</source>
        <translation>设备工作类型名称</translation>
    </message>
    <message>
        <source>Please input the equ job type Name.</source>
        <translation>请输入设备工作类型名称。</translation>
    </message>
    <message>
        <source>EquJobType Name_En</source>
        <translation>设备工作类型英文名称</translation>
    </message>
    <message>
        <source>Please input the equ job type Name_En.</source>
        <translation>请输入设备工作类型英文名称。</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input the memo.</source>
        <translation>请输入备注。</translation>
    </message>
    <message>
        <source>Please update an EquJobType code set 6 characters.</source>
        <translation>请将设备工作类型代码设置为6个字符。</translation>
    </message>
    <message>
        <source>An EquJobType code can&apos;t be null,length is 6 characters.</source>
        <translation>设备工作类型代码不能为空，长度为6个字符。</translation>
    </message>
    <message>
        <source>Please input an equipment job type name.</source>
        <translation>请输入设备工作类型名称。</translation>
    </message>
    <message>
        <source>An equipment job type can&apos;t be null,length limited in 100 characters.</source>
        <translation>设备工作类型不能为空，长度限制在100个字符以内。</translation>
    </message>
</context>
<context>
    <name>YVSysDictEquJobTypeDetail</name>
    <message>
        <source>Failed to get the equ job type detail .</source>
        <translation>获取设备工作类型详细信息失败。</translation>
    </message>
    <message>
        <source>EquJob Type Cd</source>
        <translation>设备工作类型代码</translation>
    </message>
    <message>
        <source>EquJob Type Name</source>
        <translation>设备工作类型名称</translation>
    </message>
    <message>
        <source>EquJob Type Name_En</source>
        <translation>设备工作类型英文名称</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVSysDictEquJobTypeList</name>
    <message>
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Please select a equjob type to edit.</source>
        <translation>请选择要修改的设备工作类型。</translation>
    </message>
    <message>
        <source>Please select a equjob type to delete.</source>
        <translation>请选择要删除的设备工作类型。</translation>
    </message>
    <message>
        <source>Are you sure to delete a equjob type?</source>
        <translation>确定要删除该设备工作类型吗？</translation>
    </message>
    <message>
        <source>A equjob type has been deleted successfully.</source>
        <translation>设备工作类型已成功删除。</translation>
    </message>
</context>
<context>
    <name>YVSysDictEquStatusAdd</name>
    <message>
        <source>Add Equ Status</source>
        <translation>添加设备状态</translation>
    </message>
    <message>
        <source>Edit Equ Status</source>
        <translation>修改设备状态</translation>
    </message>
    <message>
        <source>A equ status has been added successfully.</source>
        <translation>设备状态已添加成功。</translation>
    </message>
    <message>
        <source>A equ status has been edited successfully.</source>
        <translation>设备状态已成功修改。</translation>
    </message>
    <message>
        <source>EquStatus CD</source>
        <translation>设备状态代码</translation>
    </message>
    <message>
        <source>Please input the EquStatus CD(six bit).</source>
        <translation>请输入设备状态代码（6位）。</translation>
    </message>
    <message>
        <source>EquStatus Name</source>
        <translation>设备状态名称</translation>
    </message>
    <message>
        <source>Please input the equ status Name.</source>
        <translation>请输入设备状态名称。</translation>
    </message>
    <message>
        <source>EquStatus Name_En</source>
        <translation>设备状态英文名称</translation>
    </message>
    <message>
        <source>Please input the equ status Name_En.</source>
        <translation>请输入设备状态英文名称。</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input the memo.</source>
        <translation>请输入备注。</translation>
    </message>
    <message>
        <source>Please update a EquStatus code set 6 characters.</source>
        <translation>请将设备状态代码设置为6个字符。</translation>
    </message>
    <message>
        <source>A EquStatus code can&apos;t be null,length is 6 characters.</source>
        <translation>设备状态代码不能为空，长度为6个字符。</translation>
    </message>
    <message>
        <source>Please input a equ status name.</source>
        <translation>请输入设备状态名称。</translation>
    </message>
</context>
<context>
    <name>YVSysDictEquStatusDetail</name>
    <message>
        <source>Failed to get the equ status detail .</source>
        <translation>获取设备状态详细信息失败。</translation>
    </message>
    <message>
        <source>Equ Status Cd</source>
        <translation>设备状态代码</translation>
    </message>
    <message>
        <source>Equ Status Name</source>
        <translation>设备状态名称</translation>
    </message>
    <message>
        <source>Equ Status Name_En</source>
        <translation>设备状态英文名称</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVSysDictEquStatusList</name>
    <message>
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Please select an equ status to edit.</source>
        <translation>请选择要修改的设备状态。</translation>
    </message>
    <message>
        <source>Please select an equ status to delete.</source>
        <translation>请选择要删除的设备状态。</translation>
    </message>
    <message>
        <source>Are you sure to delete a equ status?</source>
        <translation>确定要删除设备状态吗？</translation>
    </message>
    <message>
        <source>A equ status has been deleted successfully.</source>
        <translation>设备状态删除成功。</translation>
    </message>
</context>
<context>
    <name>YVSysEquCwbtList</name>
    <message>
        <source>Cwbt Code</source>
        <translation>CWBT编码</translation>
    </message>
    <message>
        <source>Cwbt Name</source>
        <translation>CWBT名称</translation>
    </message>
    <message>
        <source>Cwbt English Name</source>
        <translation>CWBT英文名称</translation>
    </message>
    <message>
        <source>Please select an equ. cwbt to edit.</source>
        <translation>请选择要修改的设备CWBT编码。</translation>
    </message>
    <message>
        <source>Please select an equ. cwbt to delete.</source>
        <translation>请选择要删除的设备CWBT。</translation>
    </message>
    <message>
        <source>Are you sure to delete an equ. cwbt?</source>
        <translation>确定要删除该设备CWBT编码吗？</translation>
    </message>
    <message>
        <source>A cwbt has been deleted successfully.</source>
        <translation>CWBT编码已成功删除。</translation>
    </message>
</context>
<context>
    <name>YVSysEquPmsList</name>
    <message>
        <source>Pms Number</source>
        <translation>计划保养项目编号</translation>
    </message>
    <message>
        <source>Pms Name</source>
        <translation>计划保养项目名称</translation>
    </message>
    <message>
        <source>Pms Work</source>
        <translation>计划保养工作</translation>
    </message>
    <message>
        <source>Work Cycle</source>
        <translation>工作周期</translation>
    </message>
    <message>
        <source>Cycle Ferr.</source>
        <translation>周期前偏差</translation>
    </message>
    <message>
        <source>Cycle Berr.</source>
        <translation>周期允差</translation>
    </message>
    <message>
        <source>Cycle Unit</source>
        <translation>周期单位</translation>
    </message>
    <message>
        <source>Please select an equ. pms to edit.</source>
        <translation>请选择要修改的设备计划保养项目。</translation>
    </message>
</context>
<context>
    <name>YVSysInitCompany</name>
    <message>
        <source>Company Information Init Guider</source>
        <translation>公司信息初始化向导</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Next -&gt;</source>
        <translation>下一步 -&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Welcome to company init install guider
</source>
        <translation>欢迎使用公司初始化向导
</translation>
    </message>
    <message>
        <source>This guider init company information 
</source>
        <translation>本向导初始化公司信息
</translation>
    </message>
    <message>
        <source>and distribute ccount number and passWord.
</source>
        <translation>并分配帐号和密码。
</translation>
    </message>
    <message>
        <source>Please input the company No.</source>
        <translation>请输入公司编号。</translation>
    </message>
    <message>
        <source>Please input the company Name.</source>
        <translation>请输入公司名称。</translation>
    </message>
    <message>
        <source>Please input the company Introduce.</source>
        <translation>请输入公司简介。</translation>
    </message>
    <message>
        <source>Please input the company Corporate.</source>
        <translation>请输入公司法人。</translation>
    </message>
    <message>
        <source>Please input the company PhoneNumber.</source>
        <translation>请输入公司电话。</translation>
    </message>
    <message>
        <source>Please input the company Address.</source>
        <translation>请输入公司地址。</translation>
    </message>
    <message>
        <source>Please input the company Memo.</source>
        <translation>请输入备注。</translation>
    </message>
    <message>
        <source>CompanyNo</source>
        <translation>公司编号</translation>
    </message>
    <message>
        <source>CompanyName</source>
        <translation>公司名称</translation>
    </message>
    <message>
        <source>CompanyIntroduce</source>
        <translation>公司简介</translation>
    </message>
    <message>
        <source>CompanyCorporate</source>
        <translation>公司法人</translation>
    </message>
    <message>
        <source>CompanyPhone</source>
        <translation>公司电话</translation>
    </message>
    <message>
        <source>CompanyAddress</source>
        <translation>公司地址</translation>
    </message>
    <message>
        <source>CompanyMemo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input the company Login name.</source>
        <translation>请输入登录名。</translation>
    </message>
    <message>
        <source>Please input the company Login passWord.</source>
        <translation>请输入登录密码。</translation>
    </message>
    <message>
        <source>Please input the password again.</source>
        <translation>请再次输入密码。</translation>
    </message>
    <message>
        <source>CompanyLoginName</source>
        <translation>登录名</translation>
    </message>
    <message>
        <source>CompanyLoginPassWord</source>
        <translation>登录密码</translation>
    </message>
    <message>
        <source>Confirm PassWord</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>congratulated !
</source>
        <translation>恭喜！
</translation>
    </message>
    <message>
        <source>New company information 
</source>
        <translation>新公司信息
</translation>
    </message>
    <message>
        <source>has been build successfully.</source>
        <translation>已成功建立。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please input company No.</source>
        <translation>请输入公司编号</translation>
    </message>
    <message>
        <source>Please input company name</source>
        <translation>请输入公司名称</translation>
    </message>
    <message>
        <source>Please input company corporate</source>
        <translation>请输入公司法人</translation>
    </message>
    <message>
        <source>Please input login name</source>
        <translation>请输入登录名</translation>
    </message>
    <message>
        <source>Please input password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>The two passwords are not the same, please input them again</source>
        <translation>两次输入的密码不一致，请重新输入</translation>
    </message>
    <message>
        <source>The request could not be sent to the server.</source>
        <translation>请求无法发送到服务器。</translation>
    </message>
</context>
<context>
    <name>YVSysMainWin</name>
    <message>
        <source>Sys. Tree</source>
        <translation>系统树</translation>
    </message>
    <message>
        <source>Data Management</source>
        <translation>数据管理</translation>
    </message>
    <message>
        <source>Specdta</source>
        <translation>专业数据</translation>
    </message>
    <message>
        <source>currency</source>
        <translation>币种</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>附件</translation>
    </message>
    <message>
        <source>BlueprintType</source>
        <translation>图纸类型</translation>
    </message>
    <message>
        <source>JobType</source>
        <translation>工作类型</translation>
    </message>
    <message>
        <source>EquClass</source>
        <translation>设备类别</translation>
    </message>
    <message>
        <source>EquStatus</source>
        <translation>设备状态</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>供应商</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>港口</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>JobLevel</source>
        <translation>工作级别</translation>
    </message>
    <message>
        <source>equPms</source>
        <translation>设备计划保养项目</translation>
    </message>
    <message>
        <source>equCwbt</source>
        <translation>设备CWBT编码</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国家</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>YVSysNavigationMonitorWin</name>
    <message>
        <source>Navigation Monitor</source>
        <translation>航行监控</translation>
    </message>
    <message>
        <source>No navigation monitor page is configured for this installation.</source>
        <translation>本安装未配置航行监控页面。</translation>
    </message>
</context>
<context>
    <name>YVSysSpecEquCWBTAdd</name>
    <message>
        <source>Add Cwbt</source>
        <translation>添加CWBT</translation>
    </message>
    <message>
        <source>Edit Cwbt</source>
        <translation>修改CWBT编码</translation>
    </message>
    <message>
        <source>A cwbt has been added successfully.</source>
        <translation>CWBT编码已成功添加。</translation>
    </message>
    <message>
        <source>A cwbt has been edited successfully.</source>
        <translation>CWBT编码修改成功。</translation>
    </message>
    <message>
        <source>Cwbt Name</source>
        <translation>CWBT名称</translation>
    </message>
    <message>
        <source>Please input the cwbt name.</source>
        <translation>请输入CWBT名称。</translation>
    </message>
    <message>
        <source>Cwbt Name_En</source>
        <translation>CWBT英文名称</translation>
    </message>
    <message>
        <source>Please input the cwbt Name_En.</source>
        <translation>请输入CWBT英文名称。</translation>
    </message>
    <message>
        <source>Cwbt Sort</source>
        <translation>CWBT编码排序</translation>
    </message>
    <message>
        <source>Please input the cwbt sort.</source>
        <translation>请输入CWBT排序号。</translation>
    </message>
    <message>
        <source>IsValid</source>
        <translation>是否有效</translation>
    </message>
    <message>
        <source>Please select the cwbt is enabled.</source>
        <translation>请选择该CWBT编码是否启用。</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input the remark of the cwbt.</source>
        <translation>请输入CWBT编码的备注。</translation>
    </message>
    <message>
        <source>Please input cwbt name.</source>
        <translation>请输入CWBT名称。</translation>
    </message>
</context>
<context>
    <name>YVSysSpecEquCWBTDetail</name>
    <message>
        <source>Failed to get the cwbt detail.</source>
        <translation>获取CWBT编码详细信息失败。</translation>
    </message>
    <message>
        <source>Cwbt Name</source>
        <translation>CWBT名称</translation>
    </message>
    <message>
        <source>Cwbt Name_En</source>
        <translation>CWBT英文名称</translation>
    </message>
    <message>
        <source>Cwbt Sort</source>
        <translation>CWBT编码排序</translation>
    </message>
    <message>
        <source>IsValid</source>
        <translation>是否有效</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVSysSpecEquJobClassAdd</name>
    <message>
        <source>Add EquJob Class</source>
        <translation>添加设备工作类别</translation>
    </message>
    <message>
        <source>Edit EquJob Class</source>
        <translation>修改设备工作类别</translation>
    </message>
    <message>
        <source>A equjob class has been added successfully.</source>
        <translation>设备工作类别已成功添加。</translation>
    </message>
    <message>
        <source>A equjob class has been edited successfully.</source>
        <translation>设备工作类别已修改成功。</translation>
    </message>
    <message>
        <source>EquJob Class CD</source>
        <translation>设备工作类别代码</translation>
    </message>
    <message>
        <source>Please input the EquJobClass CD(1 bit).</source>
        <translation>请输入设备工作类别代码（1位）。</translation>
    </message>
    <message>
        <source>EquJob Class Name</source>
        <translation>设备工作类别名称</translation>
    </message>
    <message>
        <source>Please input the EquJob Class Name.</source>
        <translation>请输入设备工作类别名称。</translation>
    </message>
    <message>
        <source>EquJob Class Name_En</source>
        <translation>设备工作类别英文名称</translation>
    </message>
    <message>
        <source>Please input the EquJob Class Name_En.</source>
        <translation>请输入设备工作类别英文名称。</translation>
    </message>
    <message>
        <source>JobClass TimeFerr</source>
        <translation>工作类别时间允差</translation>
    </message>
    <message>
        <source>Please input the JobClass TimeFerr.</source>
        <translation>请输入工作类别的运行时间容差。</translation>
    </message>
    <message>
        <source>JobClass TimeBerr</source>
        <translation>工作类别时间前误差</translation>
    </message>
    <message>
        <source>Please input the JobClass TimeBerr.</source>
        <translation>请输入工作类别时间后偏差。</translation>
    </message>
    <message>
        <source>JobClass TimeErrUnit </source>
        <translation>工作类别时间允差单位 </translation>
    </message>
    <message>
        <source>Please input the JobClass TimeErrUnit.</source>
        <translation>请输入工作类别的时间容差单位。</translation>
    </message>
    <message>
        <source>JobClass DateFerr</source>
        <translation>工作类别日期后误差</translation>
    </message>
    <message>
        <source>Please input the JobClass DateFerr.</source>
        <translation>请输入工作类别日期前偏差。</translation>
    </message>
    <message>
        <source>JobClass DateBerr</source>
        <translation>工作类别日期允差</translation>
    </message>
    <message>
        <source>Please input the JobClass DateBerr.</source>
        <translation>请输入工作类别的日期容差。</translation>
    </message>
    <message>
        <source>JobClass DateErrUnit</source>
        <translation>工作类别日期误差单位</translation>
    </message>
    <message>
        <source>Please input the JobClass DateErrUnit.</source>
        <translation>请输入工作类别日期偏差单位。</translation>
    </message>
    <message>
        <source>JobClass TimeCycle</source>
        <translation>工作类别时间周期</translation>
    </message>
    <message>
        <source>Please input the JobClass TimeCycle.</source>
        <translation>请输入工作类别的运行时间周期。</translation>
    </message>
    <message>
        <source>JobClass TimeCycleUnit</source>
        <translation>工作类别时间周期单位</translation>
    </message>
    <message>
        <source>Please input the JobClass TimeCycleUnit.</source>
        <translation>请输入工作类别时间周期单位。</translation>
    </message>
    <message>
        <source>JobClass DateCycle</source>
        <translation>工作类别日期周期</translation>
    </message>
    <message>
        <source>Please input the JobClass DateCycle.</source>
        <translation>请输入工作类别的日期周期。</translation>
    </message>
    <message>
        <source>JobClass DateCycleUnit</source>
        <translation>工作类别日期周期单位</translation>
    </message>
    <message>
        <source>Please input the JobClass DateCycleUnit.</source>
        <translation>请输入工作类别日期周期单位。</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input the memo.</source>
        <translation>请输入备注。</translation>
    </message>
    <message>
        <source>Please update a EquJobClass CD set 1 characters.</source>
        <translation>请将设备工作类别代码设置为1个字符。</translation>
    </message>
    <message>
        <source>A EquJobClass CD can&apos;t be null,length is 1 characters.</source>
        <translation>设备工作类别代码不能为空，长度为1个字符。</translation>
    </message>
    <message>
        <source>Please input a equ job class name.</source>
        <translation>请输入设备工作类别名称。</translation>
    </message>
    <message>
        <source>Please input a equ job class time ferr.</source>
        <translation>请输入设备工作类别时间前偏差。</translation>
    </message>
    <message>
        <source>Please input a equ job class time berr.</source>
        <translation>请输入设备工作类别时间允差。</translation>
    </message>
    <message>
        <source>Please select a equ job class time err unit.</source>
        <translation>请选择设备工作类别的时间容差单位。</translation>
    </message>
    <message>
        <source>Please input a equ job class date ferr.</source>
        <translation>请输入设备工作类别日期后误差。</translation>
    </message>
    <message>
        <source>Please input a equ job class date berr.</source>
        <translation>请输入设备工作类别日期后偏差。</translation>
    </message>
    <message>
        <source>Please select a equ job class date err unit.</source>
        <translation>请选择设备工作类别日期允差单位。</translation>
    </message>
    <message>
        <source>Please input a equ job class time cycle.</source>
        <translation>请输入设备工作类别的时间周期。</translation>
    </message>
    <message>
        <source>Please select a equ job class time cycle unit.</source>
        <translation>请选择设备工作类别时间周期单位。</translation>
    </message>
    <message>
        <source>Please input a equ job class date cycle.</source>
        <translation>请输入设备工作类别日期周期。</translation>
    </message>
    <message>
        <source>Please select a equ job class date cycle unit.</source>
        <translation>请选择设备工作类别日期周期单位。</translation>
    </message>
</context>
<context>
    <name>YVSysSpecEquJobClassDetail</name>
    <message>
        <source>Failed to get the EquJobClass  detail .</source>
        <translation>获取设备工作类别详细信息失败。</translation>
    </message>
    <message>
        <source>EquJob Class CD</source>
        <translation>设备工作类别代码</translation>
    </message>
    <message>
        <source>EquJob Class Name</source>
        <translation>设备工作类别名称</translation>
    </message>
    <message>
        <source>JobClass TimeFerr</source>
        <translation>工作类别时间允差</translation>
    </message>
    <message>
        <source>JobClass DateFerr</source>
        <translation>工作类别日期后误差</translation>
    </message>
    <message>
        <source>JobClass TimeBerr</source>
        <translation>工作类别时间前误差</translation>
    </message>
    <message>
        <source>JobClass DateBerr</source>
        <translation>工作类别日期允差</translation>
    </message>
    <message>
        <source>JobClass Time Err Unit Name</source>
        <translation>工作类别时间误差单位名称</translation>
    </message>
    <message>
        <source>JobClass Date Err Unit Name</source>
        <translation>工作类别日期偏差单位名称</translation>
    </message>
    <message>
        <source>JobClass TimeCycle</source>
        <translation>工作类别时间周期</translation>
    </message>
    <message>
        <source>JobClass TimeCycleUnit</source>
        <translation>工作类别时间周期单位</translation>
    </message>
    <message>
        <source>JobClass DateCycle</source>
        <translation>工作类别日期周期</translation>
    </message>
    <message>
        <source>JobClass DateCycleUnit</source>
        <translation>工作类别日期周期单位</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVSysSpecEquJobClassList</name>
    <message>
        <source>JobClass Code</source>
        <translation>工作类别代码</translation>
    </message>
    <message>
        <source>JobClass Name</source>
        <translation>工作类别名称</translation>
    </message>
    <message>
        <source>JobClass English Name</source>
        <translation>工作类别英文名称</translation>
    </message>
    <message>
        <source>Please select a equ job Class to edit.</source>
        <translation>请选择要修改的设备工作类别。</translation>
    </message>
    <message>
        <source>Please select a equ job Class to delete.</source>
        <translation>请选择要删除的设备工作类别。</translation>
    </message>
    <message>
        <source>Are you sure to delete a equ job Class?</source>
        <translation>确定要删除该设备工作类别吗？</translation>
    </message>
    <message>
        <source>A equ job Class has been deleted successfully.</source>
        <translation>设备工作类别已成功删除。</translation>
    </message>
</context>
<context>
    <name>YVSysSpecEquPmsAdd</name>
    <message>
        <source>Add Pms</source>
        <translation>添加计划保养项目</translation>
    </message>
    <message>
        <source>Edit Pms</source>
        <translation>修改计划保养项目</translation>
    </message>
    <message>
        <source>A pms has been added successfully.</source>
        <translation>计划保养项目已添加成功。</translation>
    </message>
    <message>
        <source>A pms has been edited successfully.</source>
        <translation>计划保养项目已成功修改。</translation>
    </message>
    <message>
        <source>Pms Code</source>
        <translation>计划保养项目代码</translation>
    </message>
    <message>
        <source>Please input the pms code.</source>
        <translation>请输入计划保养项目代码。</translation>
    </message>
    <message>
        <source>Pms Name</source>
        <translation>计划保养项目名称</translation>
    </message>
    <message>
        <source>Please input the pms name.</source>
        <translation>请输入计划保养项目名称。</translation>
    </message>
    <message>
        <source>Pms Name_En</source>
        <translation>计划保养项目英文名称</translation>
    </message>
    <message>
        <source>Please input the pms Name_En.</source>
        <translation>请输入计划保养项目英文名称。</translation>
    </message>
    <message>
        <source>Work Cycle</source>
        <translation>工作周期</translation>
    </message>
    <message>
        <source>Please input work cycle of the pms.</source>
        <translation>请输入计划保养项目的工作周期。</translation>
    </message>
    <message>
        <source>Cycle Unit</source>
        <translation>周期单位</translation>
    </message>
    <message>
        <source>Cycle Ferr</source>
        <translation>周期容差</translation>
    </message>
    <message>
        <source>Please input the pms work cycle ferr.</source>
        <translation>请输入计划保养项目工作周期后误差。</translation>
    </message>
    <message>
        <source>Cycle Berr</source>
        <translation>周期后偏差</translation>
    </message>
    <message>
        <source>Please input the pms work cycle berr.</source>
        <translation>请输入计划保养项目工作周期允差。</translation>
    </message>
    <message>
        <source>Cycle Err. Unit</source>
        <translation>周期容差单位</translation>
    </message>
    <message>
        <source>Please select the pms work cycle Err. unit.</source>
        <translation>请选择计划保养项目工作周期误差单位。</translation>
    </message>
    <message>
        <source>Pms Sort</source>
        <translation>计划保养项目排序</translation>
    </message>
    <message>
        <source>Please input the pms sort.</source>
        <translation>请输入计划保养项目排序号。</translation>
    </message>
    <message>
        <source>isValid</source>
        <translation>是否有效</translation>
    </message>
    <message>
        <source>Please sign the pms isValid.</source>
        <translation>请标明计划保养项目是否有效。</translation>
    </message>
    <message>
        <source>Pms Work Content</source>
        <translation>计划保养项目工作内容</translation>
    </message>
    <message>
        <source>Please input the pms work content.</source>
        <translation>请输入计划保养项目工作内容。</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input the remark of the pms.</source>
        <translation>请输入计划保养项目的备注。</translation>
    </message>
    <message>
        <source>Please input pms name,length limited in 100 charters.</source>
        <translation>请输入计划保养项目名称，长度限制在100个字符以内。</translation>
    </message>
    <message>
        <source>Please input pms work.</source>
        <translation>请输入计划保养项目工作内容。</translation>
    </message>
    <message>
        <source>Please input pms work, pms work can&apos;t be null.</source>
        <translation>请输入计划保养项目工作，计划保养项目工作不能为空。</translation>
    </message>
</context>
<context>
    <name>YVSysSpecEquPmsDetail</name>
    <message>
        <source>Failed to get the pms detail.</source>
        <translation>获取计划保养项目详细信息失败。</translation>
    </message>
    <message>
        <source>Pms Name</source>
        <translation>计划保养项目名称</translation>
    </message>
    <message>
        <source>Pms Name_En</source>
        <translation>计划保养项目英文名称</translation>
    </message>
    <message>
        <source>Work Cycle</source>
        <translation>工作周期</translation>
    </message>
    <message>
        <source>Cycle Ferr</source>
        <translation>周期容差</translation>
    </message>
    <message>
        <source>Cycle Berr</source>
        <translation>周期后偏差</translation>
    </message>
    <message>
        <source>Cycle Err. Unit</source>
        <translation>周期容差单位</translation>
    </message>
    <message>
        <source>Pms Sort</source>
        <translation>计划保养项目排序</translation>
    </message>
    <message>
        <source>IsValid</source>
        <translation>是否有效</translation>
    </message>
    <message>
        <source>Pms Work Content</source>
        <translation>计划保养项目工作内容</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVSysTree</name>
    <message>
        <source>System Settings</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>数据字典</translation>
    </message>
    <message>
        <source>Unit Types</source>
        <translation>单位类型</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>附件</translation>
    </message>
    <message>
        <source>Special Data</source>
        <translation>特殊数据</translation>
    </message>
    <message>
        <source>Organisation</source>
        <translation>组织机构</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Organisation Types</source>
        <translation>机构类型</translation>
    </message>
    <message>
        <source>Ship Duties</source>
        <translation>船舶职务</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>计数器</translation>
    </message>
    <message>
        <source>Geography and Trade</source>
        <translation>地理与贸易</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>国家</translation>
    </message>
    <message>
        <source>Cities</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>港口</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>币种</translation>
    </message>
    <message>
        <source>Vendors</source>
        <translation>供应商</translation>
    </message>
    <message>
        <source>Vendor Types</source>
        <translation>供应商类型</translation>
    </message>
    <message>
        <source>Equipment and Parts</source>
        <translation>设备与备件</translation>
    </message>
    <message>
        <source>Blueprint Types</source>
        <translation>图纸类型</translation>
    </message>
    <message>
        <source>Part Types</source>
        <translation>备件类型</translation>
    </message>
    <message>
        <source>Part Application Statuses</source>
        <translation>备件申请状态</translation>
    </message>
    <message>
        <source>Send Sheet Statuses</source>
        <translation>发送单状态</translation>
    </message>
    <message>
        <source>Part Statuses</source>
        <translation>备件状态</translation>
    </message>
    <message>
        <source>Counter Entity Types</source>
        <translation>计数器实体类型</translation>
    </message>
    <message>
        <source>Job Types</source>
        <translation>工作类型</translation>
    </message>
    <message>
        <source>Counter Statuses</source>
        <translation>计数器状态</translation>
    </message>
    <message>
        <source>Equipment Classes</source>
        <translation>设备分类</translation>
    </message>
    <message>
        <source>Equipment Statuses</source>
        <translation>设备状态</translation>
    </message>
    <message>
        <source>Warehouse Entities</source>
        <translation>仓库实体</translation>
    </message>
    <message>
        <source>Job Classes</source>
        <translation>工作分类</translation>
    </message>
    <message>
        <source>Planned Maintenance Items</source>
        <translation>计划保养项目</translation>
    </message>
    <message>
        <source>Component Codes</source>
        <translation>部件代码</translation>
    </message>
    <message>
        <source>Certificates and Crew</source>
        <translation>证书与船员</translation>
    </message>
    <message>
        <source>Certificate Check Types</source>
        <translation>证书检验类型</translation>
    </message>
    <message>
        <source>Certificate Check Statuses</source>
        <translation>证书检验状态</translation>
    </message>
    <message>
        <source>Certificate Statuses</source>
        <translation>证书状态</translation>
    </message>
    <message>
        <source>RP Types</source>
        <translation>RP 类型</translation>
    </message>
    <message>
        <source>Certificate Issuing Bodies</source>
        <translation>发证机构</translation>
    </message>
    <message>
        <source>Certificate Owners</source>
        <translation>证书持有者</translation>
    </message>
    <message>
        <source>Crew Certificate Types</source>
        <translation>船员证书类型</translation>
    </message>
    <message>
        <source>Not Installed</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: its settings pane is not installed.</source>
        <translation>无法打开“%1”：其设置面板未安装。</translation>
    </message>
</context>
<context>
    <name>YVSysVendorList</name>
    <message>
        <source>Vendor Code</source>
        <translation>供应商代码</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>供应商名称</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>LinkMan</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Please select a vendor to edit.</source>
        <translation>请选择要修改的供应商。</translation>
    </message>
    <message>
        <source>Please select vendor to delete.</source>
        <translation>请选择要删除的供应商。</translation>
    </message>
    <message>
        <source>Are you sure to delete a vendor?</source>
        <translation>确定要删除该供应商吗？</translation>
    </message>
    <message>
        <source>A vendor has been deleted successfully.</source>
        <translation>供应商已成功删除。</translation>
    </message>
</context>
</TS>
