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
</TS>
