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
    <name>YVSysCETCList</name>
    <message>
        <source>Cet. Code</source>
        <translation>计数器实体类型代码</translation>
    </message>
    <message>
        <source>Cet. Name</source>
        <translation>计数器实体类型名称</translation>
    </message>
    <message>
        <source>Cet. English Name</source>
        <translation>计数器实体类型英文名称</translation>
    </message>
    <message>
        <source>Please select a cet. to edit.</source>
        <translation>请选择要修改的计数器实体类型。</translation>
    </message>
    <message>
        <source>Please select a cet. to delete.</source>
        <translation>请选择要删除的计数器实体类型。</translation>
    </message>
    <message>
        <source>Are you sure to delete a cet.?</source>
        <translation>确定要删除该计数器实体类型吗？</translation>
    </message>
    <message>
        <source>A cet. has been deleted successfully.</source>
        <translation>计数器实体类型已成功删除。</translation>
    </message>
    <message>
        <source>Please select cet. to delete.</source>
        <translation>请选择要删除的计数实体类型。</translation>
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
    <message>
        <source>Please select city to delete.</source>
        <translation>请选择要删除的城市。</translation>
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
    <name>YVSysCmnShipDutyAdd</name>
    <message>
        <source>Add Ship Duty</source>
        <translation>添加船舶职务</translation>
    </message>
    <message>
        <source>Edit Ship Duty</source>
        <translation>修改船舶职务</translation>
    </message>
    <message>
        <source>A ship duty has been added successfully.</source>
        <translation>船舶职务已成功添加。</translation>
    </message>
    <message>
        <source>A ship duty has been edited successfully.</source>
        <translation>船舶职务已成功修改。</translation>
    </message>
    <message>
        <source>Ship Duties Code</source>
        <translation>职务代码</translation>
    </message>
    <message>
        <source>Please input the ship duties code</source>
        <translation>请输入职务代码</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>Please select the ship department</source>
        <translation>请选择船舶部门</translation>
    </message>
    <message>
        <source>Ship Duties Name</source>
        <translation>职务名称</translation>
    </message>
    <message>
        <source>Please input the ship Duties Name.</source>
        <translation>请输入职务名称。</translation>
    </message>
    <message>
        <source>Ship Duties Name_En</source>
        <translation>职务英文名称</translation>
    </message>
    <message>
        <source>Please input the ship Duties Name_En.</source>
        <translation>请输入职务英文名称。</translation>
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
        <source>duty code can not be null</source>
        <translation>职务代码不能为空</translation>
    </message>
    <message>
        <source>A ship duty code must have 6 characters.</source>
        <translation>职务代码必须为6个字符。</translation>
    </message>
    <message>
        <source>charger can not be null</source>
        <translation>主管部门不能为空</translation>
    </message>
    <message>
        <source>duty name can not be null</source>
        <translation>职务名称不能为空</translation>
    </message>
    <message>
        <source>duty english name can not be null</source>
        <translation>职务英文名称不能为空</translation>
    </message>
</context>
<context>
    <name>YVSysCmnShipDutyDetail</name>
    <message>
        <source>Failed to get the ship duty detail .</source>
        <translation>获取船舶职务详细信息失败。</translation>
    </message>
    <message>
        <source>Ship Duties No</source>
        <translation>职务编号</translation>
    </message>
    <message>
        <source>Ship Duties Cd</source>
        <translation>职务代码</translation>
    </message>
    <message>
        <source>Ship Duties Name</source>
        <translation>职务名称</translation>
    </message>
    <message>
        <source>Ship Duties Name_En</source>
        <translation>职务英文名称</translation>
    </message>
    <message>
        <source>Ship Dept Name</source>
        <translation>船舶部门名称</translation>
    </message>
    <message>
        <source>Ship Dept Name_En</source>
        <translation>船舶部门英文名称</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVSysCmnUnitAdd</name>
    <message>
        <source>Add Unit</source>
        <translation>添加单位</translation>
    </message>
    <message>
        <source>Edit Unit</source>
        <translation>修改单位</translation>
    </message>
    <message>
        <source>A unit has been added successfully.</source>
        <translation>单位已成功添加。</translation>
    </message>
    <message>
        <source>A unit has been edited successfully.</source>
        <translation>单位已成功修改。</translation>
    </message>
    <message>
        <source>Unit Type</source>
        <translation>单位类型</translation>
    </message>
    <message>
        <source>Please select the unit type.</source>
        <translation>请选择单位类型。</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>单位名称</translation>
    </message>
    <message>
        <source>Please input the unit name.</source>
        <translation>请输入单位名称。</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>符号</translation>
    </message>
    <message>
        <source>Please input the symbol of unit.</source>
        <translation>请输入单位符号。</translation>
    </message>
    <message>
        <source>Std No</source>
        <translation>基准单位</translation>
    </message>
    <message>
        <source>Please input std No. of the unit.</source>
        <translation>请输入单位的基准单位。</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>换算率</translation>
    </message>
    <message>
        <source>Please input exchange of the unit.</source>
        <translation>请输入单位换算率。</translation>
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
        <source>Please select unit type,can not be null</source>
        <translation>请选择单位类型，不能为空</translation>
    </message>
    <message>
        <source>unit name can not be null</source>
        <translation>单位名称不能为空</translation>
    </message>
    <message>
        <source>symbol can not be null</source>
        <translation>符号不能为空</translation>
    </message>
    <message>
        <source>std unit can not be null</source>
        <translation>基准单位不能为空</translation>
    </message>
    <message>
        <source>Exchange can not be null</source>
        <translation>换算率不能为空</translation>
    </message>
    <message>
        <source>UnitType Code</source>
        <translation>单位类型代码</translation>
    </message>
    <message>
        <source>UnitType Name</source>
        <translation>单位类型名称</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准单位</translation>
    </message>
    <message>
        <source>Its own standard (the first unit of its kind)</source>
        <translation>以自身为标准单位（同类的第一个单位）</translation>
    </message>
</context>
<context>
    <name>YVSysCmnUnitDetail</name>
    <message>
        <source>Failed to get the unit detail .</source>
        <translation>获取单位详细信息失败。</translation>
    </message>
    <message>
        <source>Unit Number</source>
        <translation>单位编号</translation>
    </message>
    <message>
        <source>StdNo</source>
        <translation>基准单位</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>单位名称</translation>
    </message>
    <message>
        <source>Unit Symbol</source>
        <translation>单位符号</translation>
    </message>
    <message>
        <source>Unit Type Name</source>
        <translation>单位类型名称</translation>
    </message>
    <message>
        <source>Unit Type English Name</source>
        <translation>单位类型英文名称</translation>
    </message>
    <message>
        <source>Unit Exchange</source>
        <translation>换算率</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVSysCmnUnitList</name>
    <message>
        <source>Unit Name</source>
        <translation>单位名称</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>符号</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>换算率</translation>
    </message>
    <message>
        <source>Please select a unit to edit.</source>
        <translation>请选择要修改的单位。</translation>
    </message>
    <message>
        <source>Please select unit to delete.</source>
        <translation>请选择要删除的单位。</translation>
    </message>
    <message>
        <source>Are you sure to delete a unit?</source>
        <translation>确定要删除该单位吗？</translation>
    </message>
    <message>
        <source>A unit has been deleted successfully.</source>
        <translation>单位已成功删除。</translation>
    </message>
    <message>
        <source>Unit Type</source>
        <translation>单位类型</translation>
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
        <translation>供应商开户银行名称</translation>
    </message>
    <message>
        <source>Please input the vendor bank name.</source>
        <translation>请输入供应商开户银行名称。</translation>
    </message>
    <message>
        <source>Vendor Bank</source>
        <translation>供应商开户行</translation>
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
        <translation>供应商开户银行名称</translation>
    </message>
    <message>
        <source>Vendor Bank</source>
        <translation>供应商开户行</translation>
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
    <name>YVSysCompany</name>
    <message>
        <source>A company has been edited successfully.</source>
        <translation>公司信息已成功修改。</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>公司名称</translation>
    </message>
    <message>
        <source>Please input the company name.</source>
        <translation>请输入公司名称。</translation>
    </message>
    <message>
        <source>Company Name_En</source>
        <translation>公司英文名称</translation>
    </message>
    <message>
        <source>Please input the company name_En.</source>
        <translation>请输入公司英文名称。</translation>
    </message>
    <message>
        <source>Company Short Name</source>
        <translation>公司简称</translation>
    </message>
    <message>
        <source>Please input the company short name.</source>
        <translation>请输入公司简称。</translation>
    </message>
    <message>
        <source>Legal Person</source>
        <translation>法人代表</translation>
    </message>
    <message>
        <source>Please input the legal person.</source>
        <translation>请输入法人代表。</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Please input company location.</source>
        <translation>请输入公司地址。</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Please input the telephone number of company.</source>
        <translation>请输入公司电话。</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input the memo.</source>
        <translation>请输入备注。</translation>
    </message>
</context>
<context>
    <name>YVSysCompanyCombine</name>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>The company information has been changed and not saved. Leave it anyway?</source>
        <translation>公司信息已修改但尚未保存。仍要离开吗？</translation>
    </message>
</context>
<context>
    <name>YVSysCounterAdd</name>
    <message>
        <source>Add Counter</source>
        <translation>添加计数器</translation>
    </message>
    <message>
        <source>Edit Counter</source>
        <translation>修改计数器</translation>
    </message>
    <message>
        <source>A counter has been added successfully.</source>
        <translation>计数器已成功添加。</translation>
    </message>
    <message>
        <source>A counter has been edited successfully.</source>
        <translation>计数器已成功修改。</translation>
    </message>
    <message>
        <source>Counter Name</source>
        <translation>计数器名称</translation>
    </message>
    <message>
        <source>Please input the counter Name.</source>
        <translation>请输入计数器名称。</translation>
    </message>
    <message>
        <source>Counter Name_En</source>
        <translation>计数器英文名称</translation>
    </message>
    <message>
        <source>Please input the counter Name_En.</source>
        <translation>请输入计数器英文名称。</translation>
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
        <source>Please input the counter name.</source>
        <translation>请输入计数器名称。</translation>
    </message>
</context>
<context>
    <name>YVSysCounterDetail</name>
    <message>
        <source>Failed to get the counter detail.</source>
        <translation>获取计数器详细信息失败。</translation>
    </message>
    <message>
        <source>Ship Name</source>
        <translation>船舶名称</translation>
    </message>
    <message>
        <source>Ship Name_En</source>
        <translation>船舶英文名称</translation>
    </message>
    <message>
        <source>Counter Name</source>
        <translation>计数器名称</translation>
    </message>
    <message>
        <source>Counter Name_En</source>
        <translation>计数器英文名称</translation>
    </message>
    <message>
        <source>Counter No</source>
        <translation>计数器编号</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVSysCounterList</name>
    <message>
        <source>Counter Number</source>
        <translation>计数器编号</translation>
    </message>
    <message>
        <source>Counter Name</source>
        <translation>计数器名称</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Please select a counter to edit.</source>
        <translation>请选择要修改的计数器。</translation>
    </message>
    <message>
        <source>Please select counter to delete.</source>
        <translation>请选择要删除的计数器。</translation>
    </message>
    <message>
        <source>Are you sure to delete a counter?</source>
        <translation>确定要删除该计数器吗？</translation>
    </message>
    <message>
        <source>A counter has been deleted successfully.</source>
        <translation>计数器已成功删除。</translation>
    </message>
    <message>
        <source>Please select a ship.</source>
        <translation>请选择船舶。</translation>
    </message>
    <message>
        <source>You can see counter information after you select a ship.</source>
        <translation>选择船舶后即可查看计数器信息。</translation>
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
    <name>YVSysDictAdd</name>
    <message>
        <source>Add Dict</source>
        <translation>添加字典</translation>
    </message>
    <message>
        <source>Edit Dict</source>
        <translation>修改字典</translation>
    </message>
    <message>
        <source>A dict has been added successfully.</source>
        <translation>字典已成功添加。</translation>
    </message>
    <message>
        <source>A dict has been edited successfully.</source>
        <translation>字典已成功修改。</translation>
    </message>
    <message>
        <source>Dict ID</source>
        <translation>字典编号</translation>
    </message>
    <message>
        <source>Please input the dict ID.</source>
        <translation>请输入字典编号。</translation>
    </message>
    <message>
        <source>Dict Name</source>
        <translation>字典名称</translation>
    </message>
    <message>
        <source>Please input the dict name.</source>
        <translation>请输入字典名称。</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input the remark of the dict.</source>
        <translation>请输入字典备注。</translation>
    </message>
    <message>
        <source>Please update a dict number set 6 characters.</source>
        <translation>请将字典编号设置为6个字符。</translation>
    </message>
    <message>
        <source>A dict number can&apos;t be null,length is 6 characters.</source>
        <translation>字典编号不能为空，长度为6个字符。</translation>
    </message>
    <message>
        <source>Please input a dict name.</source>
        <translation>请输入字典名称。</translation>
    </message>
    <message>
        <source>A dict name can&apos;t be null,length limited in 100 characters.</source>
        <translation>字典名称不能为空，长度不能超过100个字符。</translation>
    </message>
    <message>
        <source>The first digits of the ID choose the entry&apos;s group: a window offers only the entries of its group (reasons of signing off begin with 13, check results with 02).</source>
        <translation>编号的前几位数字决定条目所属的分组：各窗口只提供本组的条目（离船原因以 13 开头，检验结果以 02 开头）。</translation>
    </message>
</context>
<context>
    <name>YVSysDictCETAdd</name>
    <message>
        <source>Add Cet.</source>
        <translation>添加计数器实体类型</translation>
    </message>
    <message>
        <source>Edit Cet.</source>
        <translation>修改计数器实体类型</translation>
    </message>
    <message>
        <source>A cet. has been added successfully.</source>
        <translation>计数器实体类型已成功添加。</translation>
    </message>
    <message>
        <source>A cet. has been edited successfully.</source>
        <translation>计数器实体类型已成功修改。</translation>
    </message>
    <message>
        <source>Cet. Code</source>
        <translation>计数器实体类型代码</translation>
    </message>
    <message>
        <source>Please input the cet. code.</source>
        <translation>请输入计数器实体类型代码。</translation>
    </message>
    <message>
        <source>Cet. Name</source>
        <translation>计数器实体类型名称</translation>
    </message>
    <message>
        <source>Please input the cet. name.</source>
        <translation>请输入计数器实体类型名称。</translation>
    </message>
    <message>
        <source>Cet. Name_En</source>
        <translation>计数器实体类型英文名称</translation>
    </message>
    <message>
        <source>Please input the cet. Name_En.</source>
        <translation>请输入计数器实体类型英文名称。</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input the remark of the cet..</source>
        <translation>请输入计数器实体类型备注。</translation>
    </message>
    <message>
        <source>Please input cet. code.</source>
        <translation>请输入计数器实体类型代码。</translation>
    </message>
    <message>
        <source>Please input cet. name.</source>
        <translation>请输入计数器实体类型名称。</translation>
    </message>
    <message>
        <source>Please update a cet. code set 6 characters.</source>
        <translation>请将计数器实体类型代码设置为6个字符。</translation>
    </message>
    <message>
        <source>A cet. code is 6 characters long.</source>
        <translation>计数器实体类型代码为6个字符。</translation>
    </message>
</context>
<context>
    <name>YVSysDictCETDetail</name>
    <message>
        <source>Failed to get the cet. detail.</source>
        <translation>获取计数器实体类型详细信息失败。</translation>
    </message>
    <message>
        <source>crt Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>crt Name En</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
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
    <name>YVSysDictCmnSupplierTypeAdd</name>
    <message>
        <source>Add VendorType</source>
        <translation>添加供应商类型</translation>
    </message>
    <message>
        <source>Edit VendorType</source>
        <translation>修改供应商类型</translation>
    </message>
    <message>
        <source>A vendor type has been added successfully.</source>
        <translation>供应商类型已成功添加。</translation>
    </message>
    <message>
        <source>A vendor type has been edited successfully.</source>
        <translation>供应商类型已成功修改。</translation>
    </message>
    <message>
        <source>Vendor Type Code</source>
        <translation>供应商类型代码</translation>
    </message>
    <message>
        <source>Please input the vendor type code.</source>
        <translation>请输入供应商类型代码。</translation>
    </message>
    <message>
        <source>Vendor Type Name</source>
        <translation>供应商类型名称</translation>
    </message>
    <message>
        <source>Please input the vendor type Name.</source>
        <translation>请输入供应商类型名称。</translation>
    </message>
    <message>
        <source>Vendor Type English Name</source>
        <translation>供应商类型英文名称</translation>
    </message>
    <message>
        <source>Please input the English name of vendor type.</source>
        <translation>请输入供应商类型英文名称。</translation>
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
        <source>Please update a vendor type code set 6 characters.</source>
        <translation>请将供应商类型代码设置为6个字符。</translation>
    </message>
    <message>
        <source>A vendor type code can&apos;t be null,length is 6 characters.</source>
        <translation>供应商类型代码不能为空，长度为6个字符。</translation>
    </message>
    <message>
        <source>Please input a vendor type name.</source>
        <translation>请输入供应商类型名称。</translation>
    </message>
    <message>
        <source>A vendor type name can&apos;t be null,length limited in 100 characters.</source>
        <translation>供应商类型名称不能为空，长度不能超过100个字符。</translation>
    </message>
</context>
<context>
    <name>YVSysDictCmnSupplierTypeDetail</name>
    <message>
        <source>Failed to get the vendor type detail .</source>
        <translation>获取供应商类型详细信息失败。</translation>
    </message>
    <message>
        <source>Vendor Type Code</source>
        <translation>供应商类型代码</translation>
    </message>
    <message>
        <source>Vendor Type Name</source>
        <translation>供应商类型名称</translation>
    </message>
    <message>
        <source>Vendor Type English Name</source>
        <translation>供应商类型英文名称</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVSysDictCmnSupplierTypeList</name>
    <message>
        <source>Vendor Type Code</source>
        <translation>供应商类型代码</translation>
    </message>
    <message>
        <source>Vendor Type Name</source>
        <translation>供应商类型名称</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Please select a vendor type to edit.</source>
        <translation>请选择要修改的供应商类型。</translation>
    </message>
    <message>
        <source>Please select vendor type to delete.</source>
        <translation>请选择要删除的供应商类型。</translation>
    </message>
    <message>
        <source>Are you sure to delete a vendor type?</source>
        <translation>确定要删除该供应商类型吗？</translation>
    </message>
    <message>
        <source>A vendor type has been deleted successfully.</source>
        <translation>供应商类型已成功删除。</translation>
    </message>
</context>
<context>
    <name>YVSysDictCmnUnitTypeDetail</name>
    <message>
        <source>Failed to get the unit type detail.</source>
        <translation>获取单位类型详细信息失败。</translation>
    </message>
    <message>
        <source>Unit Type Code</source>
        <translation>单位类型代码</translation>
    </message>
    <message>
        <source>Unit Type Name</source>
        <translation>单位类型名称</translation>
    </message>
    <message>
        <source>UnitType Name_En</source>
        <translation>单位类型英文名称</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVSysDictCounterStatusAdd</name>
    <message>
        <source>Add equ counter status Info</source>
        <translation>添加计数器状态</translation>
    </message>
    <message>
        <source>Edit equ counter status Info</source>
        <translation>修改计数器状态</translation>
    </message>
    <message>
        <source>Success to add the counter status info.</source>
        <translation>计数器状态已成功添加。</translation>
    </message>
    <message>
        <source>A counter status has been edited successfully.</source>
        <translation>计数器状态已成功修改。</translation>
    </message>
    <message>
        <source>CounterStatus</source>
        <translation>状态代码</translation>
    </message>
    <message>
        <source>Please input the CounterStatus.</source>
        <translation>请输入计数器状态代码。</translation>
    </message>
    <message>
        <source>CounterStatusName</source>
        <translation>状态名称</translation>
    </message>
    <message>
        <source>Please input the CounterStatusName</source>
        <translation>请输入计数器状态名称</translation>
    </message>
    <message>
        <source>CounterStatusNameEn</source>
        <translation>状态英文名称</translation>
    </message>
    <message>
        <source>Please input the CounterStatusNameEn</source>
        <translation>请输入计数器状态英文名称</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input the Memo</source>
        <translation>请输入备注</translation>
    </message>
    <message>
        <source>Please input the CounterStatus</source>
        <translation>请输入计数器状态代码</translation>
    </message>
    <message>
        <source>Please input the CounterStatusName.</source>
        <translation>请输入计数器状态名称。</translation>
    </message>
    <message>
        <source>Please update a counter status code set 6 characters.</source>
        <translation>请将计数器状态代码设置为6个字符。</translation>
    </message>
    <message>
        <source>A counter status code is 6 characters long.</source>
        <translation>计数器状态代码为6个字符。</translation>
    </message>
</context>
<context>
    <name>YVSysDictCounterStatusList</name>
    <message>
        <source>ctsCd</source>
        <translation>状态代码</translation>
    </message>
    <message>
        <source>ctsName</source>
        <translation>状态名称</translation>
    </message>
    <message>
        <source>ctsNameEn</source>
        <translation>状态英文名称</translation>
    </message>
    <message>
        <source>memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please select a counter status information  to edit.</source>
        <translation>请选择要修改的计数器状态。</translation>
    </message>
    <message>
        <source>Please select a counter status information  to delete.</source>
        <translation>请选择要删除的计数器状态。</translation>
    </message>
    <message>
        <source>Are you sure to delete a equ counter status ?</source>
        <translation>确定要删除该计数器状态吗？</translation>
    </message>
    <message>
        <source>A equ counter status info been deleted successfully.</source>
        <translation>计数器状态已成功删除。</translation>
    </message>
</context>
<context>
    <name>YVSysDictCrtCheckStatusAdd</name>
    <message>
        <source>Add Cre check status Info</source>
        <translation>添加证书检验状态</translation>
    </message>
    <message>
        <source>Edit Cre check status Info</source>
        <translation>修改证书检验状态</translation>
    </message>
    <message>
        <source>Success to get the CrtCheckStatus info.</source>
        <translation>证书检验状态已成功添加。</translation>
    </message>
    <message>
        <source>A CrtCheckStatus has been edited successfully.</source>
        <translation>证书检验状态已成功修改。</translation>
    </message>
    <message>
        <source>CheckStatusName</source>
        <translation>检验状态名称</translation>
    </message>
    <message>
        <source>Please input the CheckStatusName.</source>
        <translation>请输入检验状态名称。</translation>
    </message>
    <message>
        <source>CheckStatusMemo</source>
        <translation>检验状态备注</translation>
    </message>
    <message>
        <source>Please input the CheckStatusMemo</source>
        <translation>请输入检验状态备注</translation>
    </message>
</context>
<context>
    <name>YVSysDictCrtCheckStatusList</name>
    <message>
        <source>crtChkStatusName</source>
        <translation>检验状态名称</translation>
    </message>
    <message>
        <source>crtChkStatusMemo</source>
        <translation>检验状态备注</translation>
    </message>
    <message>
        <source>Please select a crt check status to edit.</source>
        <translation>请选择要修改的证书检验状态。</translation>
    </message>
    <message>
        <source>Please select a crt check status to delete.</source>
        <translation>请选择要删除的证书检验状态。</translation>
    </message>
    <message>
        <source>Are you sure to delete a crt check status ?</source>
        <translation>确定要删除该证书检验状态吗？</translation>
    </message>
    <message>
        <source>A crt check status info been deleted successfully.</source>
        <translation>证书检验状态已成功删除。</translation>
    </message>
</context>
<context>
    <name>YVSysDictCrtCheckTypeAdd</name>
    <message>
        <source>Add Cre check type Info</source>
        <translation>添加证书检验类型</translation>
    </message>
    <message>
        <source>Edit Cre check type Info</source>
        <translation>修改证书检验类型</translation>
    </message>
    <message>
        <source>Success to get the CrtCheckType info.</source>
        <translation>证书检验类型已成功添加。</translation>
    </message>
    <message>
        <source>A CrtCheckType has been edited successfully.</source>
        <translation>证书检验类型已成功修改。</translation>
    </message>
    <message>
        <source>CheckType</source>
        <translation>检验类型</translation>
    </message>
    <message>
        <source>Please input the CheckType.</source>
        <translation>请输入检验类型。</translation>
    </message>
    <message>
        <source>Crt check type name can not be null</source>
        <translation>证书检验类型名称不能为空</translation>
    </message>
</context>
<context>
    <name>YVSysDictCrtCheckTypeList</name>
    <message>
        <source>crtChkTypeName</source>
        <translation>检验类型名称</translation>
    </message>
    <message>
        <source>Please select a crt check type information  to edit.</source>
        <translation>请选择要修改的证书检验类型。</translation>
    </message>
    <message>
        <source>Please select a crt check type to delete.</source>
        <translation>请选择要删除的证书检验类型。</translation>
    </message>
    <message>
        <source>Are you sure to delete a crt check type ?</source>
        <translation>确定要删除该证书检验类型吗？</translation>
    </message>
    <message>
        <source>A crt check type info been deleted successfully.</source>
        <translation>证书检验类型已成功删除。</translation>
    </message>
</context>
<context>
    <name>YVSysDictCrtStatusAdd</name>
    <message>
        <source>Add Crt Status</source>
        <translation>添加证书状态</translation>
    </message>
    <message>
        <source>Edit Crt Status</source>
        <translation>修改证书状态</translation>
    </message>
    <message>
        <source>A crt status has been added successfully.</source>
        <translation>证书状态已成功添加。</translation>
    </message>
    <message>
        <source>A crt status has been edited successfully.</source>
        <translation>证书状态已成功修改。</translation>
    </message>
    <message>
        <source>Crt Status Name</source>
        <translation>证书状态名称</translation>
    </message>
    <message>
        <source>Please input the crt status Name.</source>
        <translation>请输入证书状态名称。</translation>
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
        <source>Please input a crt status name.</source>
        <translation>请输入证书状态名称。</translation>
    </message>
</context>
<context>
    <name>YVSysDictCrtStatusDetail</name>
    <message>
        <source>Failed to get the crt status detail .</source>
        <translation>获取证书状态详细信息失败。</translation>
    </message>
    <message>
        <source>Crt Status No</source>
        <translation>证书状态编号</translation>
    </message>
    <message>
        <source>Crt Status Name</source>
        <translation>证书状态名称</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVSysDictCrtStatusList</name>
    <message>
        <source>No</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please select a crt status to edit.</source>
        <translation>请选择要修改的证书状态。</translation>
    </message>
    <message>
        <source>Please select a crt status to delete.</source>
        <translation>请选择要删除的证书状态。</translation>
    </message>
    <message>
        <source>Are you sure to delete a crt status?</source>
        <translation>确定要删除该证书状态吗？</translation>
    </message>
    <message>
        <source>A crt status has been deleted successfully.</source>
        <translation>证书状态已成功删除。</translation>
    </message>
</context>
<context>
    <name>YVSysDictDetail</name>
    <message>
        <source>Failed to get the dict detail.</source>
        <translation>获取字典详细信息失败。</translation>
    </message>
    <message>
        <source>Dict ID</source>
        <translation>字典编号</translation>
    </message>
    <message>
        <source>Dict Name</source>
        <translation>字典名称</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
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
    <name>YVSysDictList</name>
    <message>
        <source>Dict Number</source>
        <translation>字典编号</translation>
    </message>
    <message>
        <source>Dict Name</source>
        <translation>字典名称</translation>
    </message>
    <message>
        <source>Dict Description</source>
        <translation>字典说明</translation>
    </message>
    <message>
        <source>Please select a dict to edit.</source>
        <translation>请选择要修改的字典。</translation>
    </message>
    <message>
        <source>Please select a dict to delete.</source>
        <translation>请选择要删除的字典。</translation>
    </message>
    <message>
        <source>Are you sure to delete a dict?</source>
        <translation>确定要删除该字典吗？</translation>
    </message>
    <message>
        <source>A dict has been deleted successfully.</source>
        <translation>字典已成功删除。</translation>
    </message>
    <message>
        <source>Please select dict to delete.</source>
        <translation>请选择要删除的字典。</translation>
    </message>
</context>
<context>
    <name>YVSysDictOrgTypeAdd</name>
    <message>
        <source>Add org type Info</source>
        <translation>添加机构类型</translation>
    </message>
    <message>
        <source>Edit org type Info</source>
        <translation>修改机构类型</translation>
    </message>
    <message>
        <source>Success to add the OrgType info.</source>
        <translation>机构类型已成功添加。</translation>
    </message>
    <message>
        <source>A dict org type  has been edited successfully.</source>
        <translation>机构类型已成功修改。</translation>
    </message>
    <message>
        <source>OrgTypeCd</source>
        <translation>机构类型代码</translation>
    </message>
    <message>
        <source>Please input the OrgTypeCd.</source>
        <translation>请输入机构类型代码。</translation>
    </message>
    <message>
        <source>OrgTypeName</source>
        <translation>机构类型名称</translation>
    </message>
    <message>
        <source>Please input the OrgTypeName</source>
        <translation>请输入机构类型名称</translation>
    </message>
    <message>
        <source>OrgTypeNameEn</source>
        <translation>机构类型英文名称</translation>
    </message>
    <message>
        <source>Please input the OrgTypeNameEn</source>
        <translation>请输入机构类型英文名称</translation>
    </message>
    <message>
        <source>OrgMemo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input the OrgMemo</source>
        <translation>请输入备注</translation>
    </message>
    <message>
        <source>Please putin an OrgType name,can not be null</source>
        <translation>请输入机构类型名称，不能为空</translation>
    </message>
    <message>
        <source>Please update an OrgType code set 6 characters.</source>
        <translation>请将机构类型代码设置为6个字符。</translation>
    </message>
</context>
<context>
    <name>YVSysDictOrgTypeList</name>
    <message>
        <source>orgTypeCd</source>
        <translation>机构类型代码</translation>
    </message>
    <message>
        <source>orgTypeName</source>
        <translation>机构类型名称</translation>
    </message>
    <message>
        <source>orgTypeNameEn</source>
        <translation>机构类型英文名称</translation>
    </message>
    <message>
        <source>memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please select a org type  information  to edit.</source>
        <translation>请选择要修改的机构类型。</translation>
    </message>
    <message>
        <source>Please select a org type to delete.</source>
        <translation>请选择要删除的机构类型。</translation>
    </message>
    <message>
        <source>Are you sure to delete a org type ?</source>
        <translation>确定要删除该机构类型吗？</translation>
    </message>
    <message>
        <source>A org type status info been deleted successfully.</source>
        <translation>机构类型已成功删除。</translation>
    </message>
</context>
<context>
    <name>YVSysDictPrtApsStatusAdd</name>
    <message>
        <source>Add ApsStatus</source>
        <translation>添加备件申请状态</translation>
    </message>
    <message>
        <source>Edit ApsStatus</source>
        <translation>修改备件申请状态</translation>
    </message>
    <message>
        <source>A part application status has been added successfully.</source>
        <translation>备件申请状态已成功添加。</translation>
    </message>
    <message>
        <source>A part application status has been edited successfully.</source>
        <translation>备件申请状态已成功修改。</translation>
    </message>
    <message>
        <source>ApsStatus Code</source>
        <translation>申请状态代码</translation>
    </message>
    <message>
        <source>Please input the part application status code.</source>
        <translation>请输入备件申请状态代码。</translation>
    </message>
    <message>
        <source>ApsStatus Name</source>
        <translation>申请状态名称</translation>
    </message>
    <message>
        <source>Please input the part application status name.</source>
        <translation>请输入备件申请状态名称。</translation>
    </message>
    <message>
        <source>ApsStatus Name_En</source>
        <translation>申请状态英文名称</translation>
    </message>
    <message>
        <source>Please input the part application status Name_En.</source>
        <translation>请输入备件申请状态英文名称。</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input the remark of the part application status.</source>
        <translation>请输入备件申请状态备注。</translation>
    </message>
    <message>
        <source>Please input part application status code.can not be null</source>
        <translation>请输入备件申请状态代码，不能为空</translation>
    </message>
    <message>
        <source>The part application status code must have six characters.</source>
        <translation>备件申请状态代码必须为6个字符。</translation>
    </message>
    <message>
        <source>Please input part application status name.</source>
        <translation>请输入备件申请状态名称。</translation>
    </message>
</context>
<context>
    <name>YVSysDictPrtApsStatusDetail</name>
    <message>
        <source>Failed to get the part application status detail.</source>
        <translation>获取备件申请状态详细信息失败。</translation>
    </message>
    <message>
        <source>ApsStatus Name</source>
        <translation>申请状态名称</translation>
    </message>
    <message>
        <source>ApsStatus Name_En</source>
        <translation>申请状态英文名称</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Failed to get the application status detail.</source>
        <translation>获取申请状态详情失败。</translation>
    </message>
</context>
<context>
    <name>YVSysDictPrtSdsStatusAdd</name>
    <message>
        <source>Add Part Send Status</source>
        <translation>添加发送单状态</translation>
    </message>
    <message>
        <source>Edit Part Send Status</source>
        <translation>修改发送单状态</translation>
    </message>
    <message>
        <source>A prt. sds status has been added successfully.</source>
        <translation>发送单状态已成功添加。</translation>
    </message>
    <message>
        <source>A prt. sds status has been edited successfully.</source>
        <translation>发送单状态已成功修改。</translation>
    </message>
    <message>
        <source>Send status code</source>
        <translation>发送状态代码</translation>
    </message>
    <message>
        <source>Please input the prt. send status code.</source>
        <translation>请输入发送单状态代码。</translation>
    </message>
    <message>
        <source>Send status Name</source>
        <translation>发送状态名称</translation>
    </message>
    <message>
        <source>Please input the Send status name.</source>
        <translation>请输入发送单状态名称。</translation>
    </message>
    <message>
        <source>english Name</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Please input the send status english name.</source>
        <translation>请输入发送单状态英文名称。</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input the remark of the send status.</source>
        <translation>请输入发送单状态备注。</translation>
    </message>
    <message>
        <source>Please update a sds status code set 6 characters.</source>
        <translation>请将发送单状态代码设置为6个字符。</translation>
    </message>
    <message>
        <source>A sds status code can&apos;t be null,length is 6 characters.</source>
        <translation>发送单状态代码不能为空，长度为6个字符。</translation>
    </message>
    <message>
        <source>Please input a sds status name.</source>
        <translation>请输入发送单状态名称。</translation>
    </message>
    <message>
        <source>A sds status name can&apos;t be null,length limited in 100 characters.</source>
        <translation>发送单状态名称不能为空，长度不能超过100个字符。</translation>
    </message>
</context>
<context>
    <name>YVSysDictPrtSdsStatusDetail</name>
    <message>
        <source>Failed to get the send status detail.</source>
        <translation>获取发送单状态详细信息失败。</translation>
    </message>
    <message>
        <source>Send status code</source>
        <translation>发送状态代码</translation>
    </message>
    <message>
        <source>Send status Name</source>
        <translation>发送状态名称</translation>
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
    <name>YVSysDictPrtSdsStatusList</name>
    <message>
        <source>Send Status Code</source>
        <translation>发送状态代码</translation>
    </message>
    <message>
        <source>Status Name</source>
        <translation>状态名称</translation>
    </message>
    <message>
        <source>Status English Name</source>
        <translation>状态英文名称</translation>
    </message>
    <message>
        <source>Please select a part send status to edit.</source>
        <translation>请选择要修改的发送单状态。</translation>
    </message>
    <message>
        <source>Please select a part send status to delete.</source>
        <translation>请选择要删除的发送单状态。</translation>
    </message>
    <message>
        <source>Are you sure to delete a part send status?</source>
        <translation>确定要删除该发送单状态吗？</translation>
    </message>
    <message>
        <source>A part send status has been deleted successfully.</source>
        <translation>发送单状态已成功删除。</translation>
    </message>
</context>
<context>
    <name>YVSysDictPrtStatusAdd</name>
    <message>
        <source>Add Prt Status</source>
        <translation>添加备件状态</translation>
    </message>
    <message>
        <source>Edit Prt Status</source>
        <translation>修改备件状态</translation>
    </message>
    <message>
        <source>A prt status has been added successfully.</source>
        <translation>备件状态已成功添加。</translation>
    </message>
    <message>
        <source>A prt status has been edited successfully.</source>
        <translation>备件状态已成功修改。</translation>
    </message>
    <message>
        <source>PrtStatus CD</source>
        <translation>备件状态代码</translation>
    </message>
    <message>
        <source>Please input the PrtStatus CD(six bit).</source>
        <translation>请输入备件状态代码（六位）。</translation>
    </message>
    <message>
        <source>PrtStatus Name</source>
        <translation>备件状态名称</translation>
    </message>
    <message>
        <source>Please input the prt status Name.</source>
        <translation>请输入备件状态名称。</translation>
    </message>
    <message>
        <source>PrtStatus Name_En</source>
        <translation>备件状态英文名称</translation>
    </message>
    <message>
        <source>Please input the prt status Name_En.</source>
        <translation>请输入备件状态英文名称。</translation>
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
        <source>Please update a PrtStatus code set 6 characters.</source>
        <translation>请将备件状态代码设置为6个字符。</translation>
    </message>
    <message>
        <source>A PrtStatus code can&apos;t be null,length is 6 characters.</source>
        <translation>备件状态代码不能为空，长度为6个字符。</translation>
    </message>
    <message>
        <source>Please input a prt status name.</source>
        <translation>请输入备件状态名称。</translation>
    </message>
    <message>
        <source>A part status name can&apos;t be null,length limited in 100 characters.</source>
        <translation>备件状态名称不能为空，长度不能超过100个字符。</translation>
    </message>
</context>
<context>
    <name>YVSysDictPrtStatusDetail</name>
    <message>
        <source>Failed to get the prt status detail .</source>
        <translation>获取备件状态详细信息失败。</translation>
    </message>
    <message>
        <source>Prt Status Cd</source>
        <translation>备件状态代码</translation>
    </message>
    <message>
        <source>Prt Status Name</source>
        <translation>备件状态名称</translation>
    </message>
    <message>
        <source>Prt Status Name_En</source>
        <translation>备件状态英文名称</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVSysDictPrtStatusList</name>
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
        <source>Please select a prt status to edit.</source>
        <translation>请选择要修改的备件状态。</translation>
    </message>
    <message>
        <source>Please select a prt status to delete.</source>
        <translation>请选择要删除的备件状态。</translation>
    </message>
    <message>
        <source>Are you sure to delete a prt status?</source>
        <translation>确定要删除该备件状态吗？</translation>
    </message>
    <message>
        <source>A prt status has been deleted successfully.</source>
        <translation>备件状态已成功删除。</translation>
    </message>
</context>
<context>
    <name>YVSysDictPrtTypeAdd</name>
    <message>
        <source>Add Prt Type</source>
        <translation>添加备件类型</translation>
    </message>
    <message>
        <source>Edit Prt Type</source>
        <translation>修改备件类型</translation>
    </message>
    <message>
        <source>A prt type has been added successfully.</source>
        <translation>备件类型已成功添加。</translation>
    </message>
    <message>
        <source>A prt type has been edited successfully.</source>
        <translation>备件类型已成功修改。</translation>
    </message>
    <message>
        <source>PrtType CD</source>
        <translation>备件类型代码</translation>
    </message>
    <message>
        <source>Please input the PrtType CD(six bit).</source>
        <translation>请输入备件类型代码（六位）。</translation>
    </message>
    <message>
        <source>Prt Type Name</source>
        <translation>备件类型名称</translation>
    </message>
    <message>
        <source>Please input the Prt Type Name.</source>
        <translation>请输入备件类型名称。</translation>
    </message>
    <message>
        <source>Prt Type Name_En</source>
        <translation>备件类型英文名称</translation>
    </message>
    <message>
        <source>Please input the  Prt Type Name_En.</source>
        <translation>请输入备件类型英文名称。</translation>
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
        <source>Please update a PrtType code set 6 characters.</source>
        <translation>请将备件类型代码设置为6个字符。</translation>
    </message>
    <message>
        <source>A PrtType code can&apos;t be null,length is 6 characters.</source>
        <translation>备件类型代码不能为空，长度为6个字符。</translation>
    </message>
    <message>
        <source>Please input a prt Type name.</source>
        <translation>请输入备件类型名称。</translation>
    </message>
    <message>
        <source>A part type name can&apos;t be null,length limited in 100 characters.</source>
        <translation>备件类型名称不能为空，长度不能超过100个字符。</translation>
    </message>
</context>
<context>
    <name>YVSysDictPrtTypeDetail</name>
    <message>
        <source>Failed to get the prt type detail .</source>
        <translation>获取备件类型详细信息失败。</translation>
    </message>
    <message>
        <source>Prt Type Cd</source>
        <translation>备件类型代码</translation>
    </message>
    <message>
        <source>Prt Type Name</source>
        <translation>备件类型名称</translation>
    </message>
    <message>
        <source>Prt Type Name_En</source>
        <translation>备件类型英文名称</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVSysDictPrtTypeList</name>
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
        <source>Please select a prt type to edit.</source>
        <translation>请选择要修改的备件类型。</translation>
    </message>
    <message>
        <source>Please select a prt type to delete.</source>
        <translation>请选择要删除的备件类型。</translation>
    </message>
    <message>
        <source>Are you sure to delete a prt type?</source>
        <translation>确定要删除该备件类型吗？</translation>
    </message>
    <message>
        <source>A prt type has been deleted successfully.</source>
        <translation>备件类型已成功删除。</translation>
    </message>
</context>
<context>
    <name>YVSysDictRpTypeAdd</name>
    <message>
        <source>Add Rp Type</source>
        <translation>添加奖惩类型</translation>
    </message>
    <message>
        <source>Edit Rp Type</source>
        <translation>修改奖惩类型</translation>
    </message>
    <message>
        <source>A RpType has been added successfully.</source>
        <translation>奖惩类型已成功添加。</translation>
    </message>
    <message>
        <source>A RpType has been edited successfully.</source>
        <translation>奖惩类型已成功修改。</translation>
    </message>
    <message>
        <source>Rp Type Code</source>
        <translation>奖惩类型代码</translation>
    </message>
    <message>
        <source>Please input the Rp type code.</source>
        <translation>请输入奖惩类型代码。</translation>
    </message>
    <message>
        <source>Rp Type Name</source>
        <translation>奖惩类型名称</translation>
    </message>
    <message>
        <source>Please input the Rp type name.</source>
        <translation>请输入奖惩类型名称。</translation>
    </message>
    <message>
        <source>RpType Name_En</source>
        <translation>奖惩类型英文名称</translation>
    </message>
    <message>
        <source>Please input the Rp type Name_En.</source>
        <translation>请输入奖惩类型英文名称。</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input the remark of the RpType.</source>
        <translation>请输入奖惩类型备注。</translation>
    </message>
    <message>
        <source>Please update a Rp type code set 6 characters.</source>
        <translation>请将奖惩类型代码设置为6个字符。</translation>
    </message>
    <message>
        <source>A Rp Type code can&apos;t be null,length is 6 characters.</source>
        <translation>奖惩类型代码不能为空，长度为6个字符。</translation>
    </message>
    <message>
        <source>Please input a Rp type name.</source>
        <translation>请输入奖惩类型名称。</translation>
    </message>
    <message>
        <source>A Rp type name can&apos;t be null,length limited in 100 characters.</source>
        <translation>奖惩类型名称不能为空，长度不能超过100个字符。</translation>
    </message>
</context>
<context>
    <name>YVSysDictRpTypeDetail</name>
    <message>
        <source>Failed to get the Rp type detail.</source>
        <translation>获取奖惩类型详细信息失败。</translation>
    </message>
    <message>
        <source>Rp Type Code</source>
        <translation>奖惩类型代码</translation>
    </message>
    <message>
        <source>Rp Type Name</source>
        <translation>奖惩类型名称</translation>
    </message>
    <message>
        <source>Rp Type Name_En</source>
        <translation>奖惩类型英文名称</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVSysDictUnitTypeAdd</name>
    <message>
        <source>Add Unit Type</source>
        <translation>添加单位类型</translation>
    </message>
    <message>
        <source>Edit Unit Type</source>
        <translation>修改单位类型</translation>
    </message>
    <message>
        <source>A unitType has been added successfully.</source>
        <translation>单位类型已成功添加。</translation>
    </message>
    <message>
        <source>A unitType has been edited successfully.</source>
        <translation>单位类型已成功修改。</translation>
    </message>
    <message>
        <source>Unit Type Code</source>
        <translation>单位类型代码</translation>
    </message>
    <message>
        <source>Please input the unit type code.</source>
        <translation>请输入单位类型代码。</translation>
    </message>
    <message>
        <source>Unit Type Name</source>
        <translation>单位类型名称</translation>
    </message>
    <message>
        <source>Please input the unit type name.</source>
        <translation>请输入单位类型名称。</translation>
    </message>
    <message>
        <source>UnitType Name_En</source>
        <translation>单位类型英文名称</translation>
    </message>
    <message>
        <source>Please input the unit type Name_En.</source>
        <translation>请输入单位类型英文名称。</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input the remark of the unitType.</source>
        <translation>请输入单位类型备注。</translation>
    </message>
    <message>
        <source>Please update a unit type code set 6 characters.</source>
        <translation>请将单位类型代码设置为6个字符。</translation>
    </message>
    <message>
        <source>A unit type code can&apos;t be null,length is 6 characters.</source>
        <translation>单位类型代码不能为空，长度为6个字符。</translation>
    </message>
    <message>
        <source>Please input a unit type name.</source>
        <translation>请输入单位类型名称。</translation>
    </message>
    <message>
        <source>A unit type name can&apos;t be null,length limited in 100 characters.</source>
        <translation>单位类型名称不能为空，长度不能超过100个字符。</translation>
    </message>
</context>
<context>
    <name>YVSysDutyList</name>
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
        <source>Please select a ship duty to edit.</source>
        <translation>请选择要修改的船舶职务。</translation>
    </message>
    <message>
        <source>Please select a ship duty to delete.</source>
        <translation>请选择要删除的船舶职务。</translation>
    </message>
    <message>
        <source>Are you sure to delete a ship duty?</source>
        <translation>确定要删除该船舶职务吗？</translation>
    </message>
    <message>
        <source>A ship duty has been deleted successfully.</source>
        <translation>船舶职务已成功删除。</translation>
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
        <translation>周期后偏差</translation>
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
        <source>The administrator logs in as %1.</source>
        <translation>管理员的登录名为 %1。</translation>
    </message>
    <message>
        <source>Type the user name alone: the login name is the company number, &quot;-&quot; and the user name.</source>
        <translation>只需输入用户名：登录名由公司编号、&quot;-&quot;和用户名组成。</translation>
    </message>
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
        <translation>请输入公司简称。</translation>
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
        <translation>公司简称</translation>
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
    <message>
        <source>&lt;- Back</source>
        <translation>&lt;- 上一步</translation>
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
    <message>
        <source>Dict</source>
        <translation>数据字典</translation>
    </message>
    <message>
        <source>Unit Type Management</source>
        <translation>单位类型管理</translation>
    </message>
    <message>
        <source>Vendor Type</source>
        <translation>供应商类型</translation>
    </message>
    <message>
        <source>PrtType</source>
        <translation>备件类型</translation>
    </message>
    <message>
        <source>prtApsStatus</source>
        <translation>备件申请状态</translation>
    </message>
    <message>
        <source>sdsStatus</source>
        <translation>发送单状态</translation>
    </message>
    <message>
        <source>PrtStatus</source>
        <translation>备件状态</translation>
    </message>
    <message>
        <source>equCounterEntityType</source>
        <translation>计数器实体类型</translation>
    </message>
    <message>
        <source>equCounterStatus</source>
        <translation>计数器状态</translation>
    </message>
    <message>
        <source>crtCheckType</source>
        <translation>证书检验类型</translation>
    </message>
    <message>
        <source>crtCheckStatus</source>
        <translation>证书检验状态</translation>
    </message>
    <message>
        <source>CrtStatus</source>
        <translation>证书状态</translation>
    </message>
    <message>
        <source>orgType</source>
        <translation>机构类型</translation>
    </message>
    <message>
        <source>rpType</source>
        <translation>奖惩类型</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>公司信息</translation>
    </message>
    <message>
        <source>Duty Management</source>
        <translation>职务管理</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>计数器</translation>
    </message>
    <message>
        <source>whsEntity</source>
        <translation>仓库实体</translation>
    </message>
    <message>
        <source>CrtOrg</source>
        <translation>发证机构</translation>
    </message>
    <message>
        <source>crtOwner</source>
        <translation>证书持有者</translation>
    </message>
    <message>
        <source>psnCertType</source>
        <translation>船员证书类型</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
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
    <name>YVSysPrtApsStatusList</name>
    <message>
        <source>Prt. application status Cd.</source>
        <translation>申请状态代码</translation>
    </message>
    <message>
        <source>Prt. application status Name</source>
        <translation>申请状态名称</translation>
    </message>
    <message>
        <source>Prt. application status English Name</source>
        <translation>申请状态英文名称</translation>
    </message>
    <message>
        <source>Please select a part application status to edit.</source>
        <translation>请选择要修改的备件申请状态。</translation>
    </message>
    <message>
        <source>Please select a part application status to delete.</source>
        <translation>请选择要删除的备件申请状态。</translation>
    </message>
    <message>
        <source>Are you sure to delete a part application status?</source>
        <translation>确定要删除该备件申请状态吗？</translation>
    </message>
    <message>
        <source>A part application status has been deleted successfully.</source>
        <translation>备件申请状态已成功删除。</translation>
    </message>
</context>
<context>
    <name>YVSysPsnCertTypeAdd</name>
    <message>
        <source>Add PsnCertTypeInfo</source>
        <translation>添加船员证书类型</translation>
    </message>
    <message>
        <source>Edit PsnCertTypeInfo</source>
        <translation>修改船员证书类型</translation>
    </message>
    <message>
        <source>A psnCertType has been added successfully.</source>
        <translation>船员证书类型已成功添加。</translation>
    </message>
    <message>
        <source>A psnCertType has been edited successfully.</source>
        <translation>船员证书类型已成功修改。</translation>
    </message>
    <message>
        <source>Psn Cert Type Code</source>
        <translation>证书类型代码</translation>
    </message>
    <message>
        <source>Please input the psnCertType Code.</source>
        <translation>请输入证书类型代码。</translation>
    </message>
    <message>
        <source>Psn Cert Type Name</source>
        <translation>证书类型名称</translation>
    </message>
    <message>
        <source>Please input the psnCertType name.</source>
        <translation>请输入证书类型名称。</translation>
    </message>
    <message>
        <source>CertType Name_En</source>
        <translation>证书类型英文名称</translation>
    </message>
    <message>
        <source>Please input the psnCertType Name_En.</source>
        <translation>请输入证书类型英文名称。</translation>
    </message>
    <message>
        <source>Award Org</source>
        <translation>颁发机构</translation>
    </message>
    <message>
        <source>Please input the psnCertType Award Org.</source>
        <translation>请输入颁发机构。</translation>
    </message>
    <message>
        <source>Cert Type Alarm </source>
        <translation>预警期</translation>
    </message>
    <message>
        <source>Please input the alarm period, at most eight digits.</source>
        <translation>请输入预警期，最多八位数字。</translation>
    </message>
    <message>
        <source>Unit No</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Please select the psn Cert Type Alarm unit.</source>
        <translation>请选择预警期单位。</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input the remark of the psnCertType.</source>
        <translation>请输入证书类型备注。</translation>
    </message>
    <message>
        <source>Please input psn Cert Type Cd.</source>
        <translation>请输入证书类型代码。</translation>
    </message>
    <message>
        <source>Please input psn Cert Type name.</source>
        <translation>请输入证书类型名称。</translation>
    </message>
    <message>
        <source>Please select a Award</source>
        <translation>请选择颁发机构</translation>
    </message>
    <message>
        <source>Please select a Awarde</source>
        <translation>请选择颁发机构</translation>
    </message>
    <message>
        <source>psn Cert Type Cd must be 6.</source>
        <translation>证书类型代码必须为6位。</translation>
    </message>
    <message>
        <source>Please input CertType Alarm.</source>
        <translation>请输入预警期。</translation>
    </message>
    <message>
        <source>Please input select Cert Type Alarm unit.</source>
        <translation>请选择预警期单位。</translation>
    </message>
</context>
<context>
    <name>YVSysPsnCertTypeDetail</name>
    <message>
        <source>Failed to get the PsnCertTypeInfo detail.</source>
        <translation>获取船员证书类型详细信息失败。</translation>
    </message>
    <message>
        <source>cert Type Cd</source>
        <translation>证书类型代码</translation>
    </message>
    <message>
        <source>cert Type Name</source>
        <translation>证书类型名称</translation>
    </message>
    <message>
        <source>cert TypeEnglish Name</source>
        <translation>证书类型英文名称</translation>
    </message>
    <message>
        <source>award Org</source>
        <translation>颁发机构</translation>
    </message>
    <message>
        <source>Cert Type Alarm</source>
        <translation>预警期</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>单位名称</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVSysPsnCertTypeList</name>
    <message>
        <source>cert Type Cd </source>
        <translation>证书类型代码</translation>
    </message>
    <message>
        <source>cert Type Name</source>
        <translation>证书类型名称</translation>
    </message>
    <message>
        <source>cert Type English Name</source>
        <translation>证书类型英文名称</translation>
    </message>
    <message>
        <source>award Org</source>
        <translation>颁发机构</translation>
    </message>
    <message>
        <source>cert Type Alarm</source>
        <translation>预警期</translation>
    </message>
    <message>
        <source>unit Name</source>
        <translation>单位名称</translation>
    </message>
    <message>
        <source>Please select a PsnCertTypeInfo to edit.</source>
        <translation>请选择要修改的船员证书类型。</translation>
    </message>
    <message>
        <source>Please select a crew certificate type to delete.</source>
        <translation>请选择要删除的船员证书类型。</translation>
    </message>
    <message>
        <source>Are you sure to delete a crew certificate type?</source>
        <translation>确定要删除该船员证书类型吗？</translation>
    </message>
    <message>
        <source>A crew certificate type has been deleted successfully.</source>
        <translation>船员证书类型已成功删除。</translation>
    </message>
</context>
<context>
    <name>YVSysRpTypeList</name>
    <message>
        <source>Rp Type Code</source>
        <translation>奖惩类型代码</translation>
    </message>
    <message>
        <source>Rp Type Name</source>
        <translation>奖惩类型名称</translation>
    </message>
    <message>
        <source>Rp Type English Name</source>
        <translation>奖惩类型英文名称</translation>
    </message>
    <message>
        <source>Please select a Rp type to edit.</source>
        <translation>请选择要修改的奖惩类型。</translation>
    </message>
    <message>
        <source>Please select a Rp type to delete.</source>
        <translation>请选择要删除的奖惩类型。</translation>
    </message>
    <message>
        <source>Are you sure to delete a Rp type?</source>
        <translation>确定要删除该奖惩类型吗？</translation>
    </message>
    <message>
        <source>A Rp type has been deleted successfully.</source>
        <translation>奖惩类型已成功删除。</translation>
    </message>
</context>
<context>
    <name>YVSysSpecCrtOrgAdd</name>
    <message>
        <source>Add Crt. Org.</source>
        <translation>添加发证机构</translation>
    </message>
    <message>
        <source>Edit Crt. Org.</source>
        <translation>修改发证机构</translation>
    </message>
    <message>
        <source>A certificate org. has been added successfully.</source>
        <translation>发证机构已成功添加。</translation>
    </message>
    <message>
        <source>A certificate org. has been edited successfully.</source>
        <translation>发证机构已成功修改。</translation>
    </message>
    <message>
        <source>org. name</source>
        <translation>机构名称</translation>
    </message>
    <message>
        <source>Please input crt. org. name.</source>
        <translation>请输入发证机构名称。</translation>
    </message>
    <message>
        <source>org. address</source>
        <translation>机构地址</translation>
    </message>
    <message>
        <source>Please input the org. address.</source>
        <translation>请输入机构地址。</translation>
    </message>
    <message>
        <source>org. tel</source>
        <translation>机构电话</translation>
    </message>
    <message>
        <source>Please input the crt. org. tel.</source>
        <translation>请输入发证机构电话。</translation>
    </message>
    <message>
        <source>org. sign</source>
        <translation>机构标志</translation>
    </message>
    <message>
        <source>Please input the crt. org. sign.</source>
        <translation>请输入发证机构标志。</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input the remark of the crt. org.</source>
        <translation>请输入发证机构备注。</translation>
    </message>
    <message>
        <source>Crt Org name can not be null.</source>
        <translation>发证机构名称不能为空。</translation>
    </message>
    <message>
        <source>Crt Org sign can not be null.</source>
        <translation>发证机构标志不能为空。</translation>
    </message>
</context>
<context>
    <name>YVSysSpecCrtOrgDetail</name>
    <message>
        <source>Failed to get the certificate org. detail.</source>
        <translation>获取发证机构详细信息失败。</translation>
    </message>
    <message>
        <source>org. number</source>
        <translation>机构编号</translation>
    </message>
    <message>
        <source>org. name</source>
        <translation>机构名称</translation>
    </message>
    <message>
        <source>org. address</source>
        <translation>机构地址</translation>
    </message>
    <message>
        <source>org. tel</source>
        <translation>机构电话</translation>
    </message>
    <message>
        <source>org. sign</source>
        <translation>机构标志</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVSysSpecCrtOrgList</name>
    <message>
        <source>Crt. org. number</source>
        <translation>发证机构编号</translation>
    </message>
    <message>
        <source>org. name</source>
        <translation>机构名称</translation>
    </message>
    <message>
        <source>org. tel</source>
        <translation>机构电话</translation>
    </message>
    <message>
        <source>org. address</source>
        <translation>机构地址</translation>
    </message>
    <message>
        <source>org. sign</source>
        <translation>机构标志</translation>
    </message>
    <message>
        <source>Please select a crt. org. to edit.</source>
        <translation>请选择要修改的发证机构。</translation>
    </message>
    <message>
        <source>Please select a crt. org. to delete.</source>
        <translation>请选择要删除的发证机构。</translation>
    </message>
    <message>
        <source>Are you sure to delete a crt. org.?</source>
        <translation>确定要删除该发证机构吗？</translation>
    </message>
    <message>
        <source>A crt. org. has been deleted successfully.</source>
        <translation>发证机构已成功删除。</translation>
    </message>
</context>
<context>
    <name>YVSysSpecCrtOwnerAdd</name>
    <message>
        <source>Add Owner</source>
        <translation>添加证书持有者</translation>
    </message>
    <message>
        <source>Edit Owner</source>
        <translation>修改证书持有者</translation>
    </message>
    <message>
        <source>A crtowner has been added successfully.</source>
        <translation>证书持有者已成功添加。</translation>
    </message>
    <message>
        <source>A crtowner has been edited successfully.</source>
        <translation>证书持有者已成功修改。</translation>
    </message>
    <message>
        <source>Owner Name</source>
        <translation>持有者名称</translation>
    </message>
    <message>
        <source>Please input the crtowner name.</source>
        <translation>请输入证书持有者名称。</translation>
    </message>
    <message>
        <source>Please input owner name.</source>
        <translation>请输入持有者名称。</translation>
    </message>
</context>
<context>
    <name>YVSysSpecCrtOwnerList</name>
    <message>
        <source>Owner Number</source>
        <translation>持有者编号</translation>
    </message>
    <message>
        <source>Owner Name</source>
        <translation>持有者名称</translation>
    </message>
    <message>
        <source>Please select a crtowner to edit.</source>
        <translation>请选择要修改的证书持有者。</translation>
    </message>
    <message>
        <source>Please select a crtowner to delete.</source>
        <translation>请选择要删除的证书持有者。</translation>
    </message>
    <message>
        <source>Are you sure to delete a crtowner?</source>
        <translation>确定要删除该证书持有者吗？</translation>
    </message>
    <message>
        <source>A crtowner has been deleted successfully.</source>
        <translation>证书持有者已成功删除。</translation>
    </message>
    <message>
        <source>Please select crtowner to delete.</source>
        <translation>请选择要删除的证书持有人。</translation>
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
    <message>
        <source>Valid</source>
        <translation>有效</translation>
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
    <message>
        <source>Valid</source>
        <translation>有效</translation>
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
        <translation>工作类别时间前误差</translation>
    </message>
    <message>
        <source>Please input the JobClass TimeFerr.</source>
        <translation>请输入工作类别时间前偏差。</translation>
    </message>
    <message>
        <source>JobClass TimeBerr</source>
        <translation>工作类别时间后误差</translation>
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
        <translation>工作类别日期前误差</translation>
    </message>
    <message>
        <source>Please input the JobClass DateFerr.</source>
        <translation>请输入工作类别日期前偏差。</translation>
    </message>
    <message>
        <source>JobClass DateBerr</source>
        <translation>工作类别日期后误差</translation>
    </message>
    <message>
        <source>Please input the JobClass DateBerr.</source>
        <translation>请输入工作类别日期后偏差。</translation>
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
        <translation>工作类别时间前误差</translation>
    </message>
    <message>
        <source>JobClass DateFerr</source>
        <translation>工作类别日期前误差</translation>
    </message>
    <message>
        <source>JobClass TimeBerr</source>
        <translation>工作类别时间后误差</translation>
    </message>
    <message>
        <source>JobClass DateBerr</source>
        <translation>工作类别日期后误差</translation>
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
        <translation>周期前偏差</translation>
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
    <message>
        <source>Valid</source>
        <translation>有效</translation>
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
        <translation>周期前偏差</translation>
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
    <message>
        <source>Valid</source>
        <translation>有效</translation>
    </message>
</context>
<context>
    <name>YVSysSpecWhsEntityAdd</name>
    <message>
        <source>Add Whs Entity Info</source>
        <translation>添加仓库实体</translation>
    </message>
    <message>
        <source>Edit Whs Entity Info</source>
        <translation>修改仓库实体</translation>
    </message>
    <message>
        <source>A WhsEntity has been added successfully.</source>
        <translation>仓库实体已成功添加。</translation>
    </message>
    <message>
        <source>A WhsEntity has been edited successfully.</source>
        <translation>仓库实体已成功修改。</translation>
    </message>
    <message>
        <source>OrgCpnInfo</source>
        <translation>所属公司</translation>
    </message>
    <message>
        <source>Please input the OrgCpnInfo.</source>
        <translation>请输入所属公司。</translation>
    </message>
    <message>
        <source>EntityRealNo</source>
        <translation>实体编码</translation>
    </message>
    <message>
        <source>Please input the EntityRealNo</source>
        <translation>请输入实体编码</translation>
    </message>
    <message>
        <source>EntityName</source>
        <translation>实体名称</translation>
    </message>
    <message>
        <source>Please input the EntityName</source>
        <translation>请输入实体名称</translation>
    </message>
    <message>
        <source>EntityType</source>
        <translation>实体类型</translation>
    </message>
    <message>
        <source>Please input the EntityType</source>
        <translation>请输入实体类型</translation>
    </message>
    <message>
        <source>EntityMemo</source>
        <translation>实体备注</translation>
    </message>
    <message>
        <source>Please input the EntityMemo</source>
        <translation>请输入实体备注</translation>
    </message>
    <message>
        <source>Material Type must be 030001 (a spare part), 030002 (a tool) or 030003 (a material).</source>
        <translation>实体类型必须是 030001（备件）、030002（工具）或 030003（物料）。</translation>
    </message>
</context>
<context>
    <name>YVSysSpecWhsEntityDetail</name>
    <message>
        <source>Failed to get the warehouse entity detail.</source>
        <translation>获取仓库实体详细信息失败。</translation>
    </message>
    <message>
        <source>EntityNo</source>
        <translation>实体编号</translation>
    </message>
    <message>
        <source>OrgCpnInfo</source>
        <translation>所属公司</translation>
    </message>
    <message>
        <source>EntityRealNo</source>
        <translation>实体编码</translation>
    </message>
    <message>
        <source>EntityName</source>
        <translation>实体名称</translation>
    </message>
    <message>
        <source>EntityType</source>
        <translation>实体类型</translation>
    </message>
    <message>
        <source>EntityMemo</source>
        <translation>实体备注</translation>
    </message>
</context>
<context>
    <name>YVSysSpecWhsEntityList</name>
    <message>
        <source>entityRealNo</source>
        <translation>实体编码</translation>
    </message>
    <message>
        <source>entityName</source>
        <translation>实体名称</translation>
    </message>
    <message>
        <source>entityType</source>
        <translation>实体类型</translation>
    </message>
    <message>
        <source>Please select a company whs entity information  to edit.</source>
        <translation>请选择要修改的仓库实体。</translation>
    </message>
    <message>
        <source>Please select a warehouse entity to delete.</source>
        <translation>请选择要删除的仓库实体。</translation>
    </message>
    <message>
        <source>Are you sure to delete a warehouse entity?</source>
        <translation>确定要删除该仓库实体吗？</translation>
    </message>
    <message>
        <source>A company entity info been deleted successfully.</source>
        <translation>仓库实体已成功删除。</translation>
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
        <translation>奖惩类型</translation>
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
    <name>YVSysUnitTypeList</name>
    <message>
        <source>Unit Type Code</source>
        <translation>单位类型代码</translation>
    </message>
    <message>
        <source>Unit Type Name</source>
        <translation>单位类型名称</translation>
    </message>
    <message>
        <source>Unit Type English Name</source>
        <translation>单位类型英文名称</translation>
    </message>
    <message>
        <source>Please select a unit type to edit.</source>
        <translation>请选择要修改的单位类型。</translation>
    </message>
    <message>
        <source>Please select a unit type to delete.</source>
        <translation>请选择要删除的单位类型。</translation>
    </message>
    <message>
        <source>Are you sure to delete a unit type?</source>
        <translation>确定要删除该单位类型吗？</translation>
    </message>
    <message>
        <source>A unit type has been deleted successfully.</source>
        <translation>单位类型已成功删除。</translation>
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
