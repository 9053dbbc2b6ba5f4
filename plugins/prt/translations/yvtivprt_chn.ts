<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>YVPrtApp</name>
    <message>
        <source>Part Management</source>
        <translation>备件管理</translation>
    </message>
    <message>
        <source>Part Information</source>
        <translation>备件信息</translation>
    </message>
    <message>
        <source>Part Warehouse</source>
        <translation>备件仓库</translation>
    </message>
    <message>
        <source>Part Finance</source>
        <translation>备件财务</translation>
    </message>
    <message>
        <source>Ship Part Information</source>
        <translation>船舶备件信息</translation>
    </message>
    <message>
        <source>Part Ship Setting</source>
        <translation>备件船舶设置</translation>
    </message>
    <message>
        <source>Part Apply</source>
        <translation>备件申请</translation>
    </message>
    <message>
        <source>Part Approve</source>
        <translation>备件审批</translation>
    </message>
    <message>
        <source>Part Send Detail Sheet</source>
        <translation>备件发送明细单</translation>
    </message>
    <message>
        <source>Part Stock Alarm</source>
        <translation>备件库存提醒</translation>
    </message>
</context>
<context>
    <name>YVPrtCmnWin</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Select Prt</source>
        <translation>选择备件</translation>
    </message>
    <message>
        <source>Please select a part.</source>
        <translation>请选择一个备件。</translation>
    </message>
</context>
<context>
    <name>YVPrtCwbtTree</name>
    <message>
        <source>Include Child Part</source>
        <translation>包含子类备件</translation>
    </message>
</context>
<context>
    <name>YVPrtInfoAdd</name>
    <message>
        <source>Add Part</source>
        <translation>添加备件</translation>
    </message>
    <message>
        <source>Edit Part</source>
        <translation>编辑备件</translation>
    </message>
    <message>
        <source>A part has been added successfully.</source>
        <translation>备件已成功添加。</translation>
    </message>
    <message>
        <source>A part has been edit successfully.</source>
        <translation>备件已成功修改。</translation>
    </message>
    <message>
        <source>Part Name</source>
        <translation>备件名称</translation>
    </message>
    <message>
        <source>Please input the part name.</source>
        <translation>请输入备件名称。</translation>
    </message>
    <message>
        <source>Part English Name</source>
        <translation>备件英文名称</translation>
    </message>
    <message>
        <source>Please input the part English name.</source>
        <translation>请输入备件英文名称。</translation>
    </message>
    <message>
        <source>Part Model</source>
        <translation>备件型号</translation>
    </message>
    <message>
        <source>Please input the part model.</source>
        <translation>请输入备件型号。</translation>
    </message>
    <message>
        <source>Part Model En</source>
        <translation>英文型号</translation>
    </message>
    <message>
        <source>Please input the part model english.</source>
        <translation>请输入备件英文型号。</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>规格</translation>
    </message>
    <message>
        <source>Please input the part&apos;s size and rating.</source>
        <translation>请输入规格。</translation>
    </message>
    <message>
        <source>Prt number</source>
        <translation>备件编码</translation>
    </message>
    <message>
        <source>Please input prt number.</source>
        <translation>请输入备件编码。</translation>
    </message>
    <message>
        <source>Prt Other Name</source>
        <translation>别名</translation>
    </message>
    <message>
        <source>Please input Prt Other Name.</source>
        <translation>请输入备件别名。</translation>
    </message>
    <message>
        <source>Prt Other Name En</source>
        <translation>英文别名</translation>
    </message>
    <message>
        <source>Please input Prt Other Name En.</source>
        <translation>请输入备件英文别名。</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>厂商</translation>
    </message>
    <message>
        <source>Please select a maker.</source>
        <translation>请选择厂商。</translation>
    </message>
    <message>
        <source>Material Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Please select unit of the prt.</source>
        <translation>请选择备件单位。</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input the remark.</source>
        <translation>请输入备注。</translation>
    </message>
    <message>
        <source>Name in Chinese or English, Please fill at least one name .</source>
        <translation>中文或英文名称，请至少填写一个名称。</translation>
    </message>
    <message>
        <source>Please select a part unit.</source>
        <translation>请选择备件单位。</translation>
    </message>
</context>
<context>
    <name>YVPrtInfoDetail</name>
    <message>
        <source>Failed to get the part blueprint information.</source>
        <translation>获取备件图纸信息失败。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Failed to get the part detail info.</source>
        <translation>获取备件详细信息失败。</translation>
    </message>
    <message>
        <source>Part Name</source>
        <translation>备件名称</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Part Model</source>
        <translation>备件型号</translation>
    </message>
    <message>
        <source>Specification Number</source>
        <translation>规格</translation>
    </message>
    <message>
        <source>Part Type</source>
        <translation>备件类型</translation>
    </message>
    <message>
        <source>Part Cd</source>
        <translation>备件编码</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>厂商</translation>
    </message>
    <message>
        <source>Prt Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>OtherName</source>
        <translation>别名</translation>
    </message>
    <message>
        <source>OtherNameEn</source>
        <translation>英文别名</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVPrtInfoList</name>
    <message>
        <source>You can&apos;t add part. information before you choose a specific type.</source>
        <translation>请先选择具体的备件类型，再添加备件信息。</translation>
    </message>
    <message>
        <source>You can&apos;t copy and add part. information before you choose a specific CWBT.</source>
        <translation>请先选择具体的备件类型，再复制添加备件信息。</translation>
    </message>
    <message>
        <source>Please select a part to copy.</source>
        <translation>请选择要复制的备件。</translation>
    </message>
    <message>
        <source>Part Name</source>
        <translation>备件名称</translation>
    </message>
    <message>
        <source>Part Name En</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Part Model</source>
        <translation>备件型号</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Part Maker Name</source>
        <translation>厂商名称</translation>
    </message>
    <message>
        <source>Please select a part to edit.</source>
        <translation>请选择要编辑的备件。</translation>
    </message>
    <message>
        <source>Please select a part to delete.</source>
        <translation>请选择要删除的备件。</translation>
    </message>
    <message>
        <source>Are you sure to delete a part?</source>
        <translation>确定要删除该备件吗？</translation>
    </message>
    <message>
        <source>A part has been deleted successfully.</source>
        <translation>备件已成功删除。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>YVPrtInfoWin</name>
    <message>
        <source>Part Type Tree</source>
        <translation>备件类型树</translation>
    </message>
    <message>
        <source>Part Info List</source>
        <translation>备件信息列表</translation>
    </message>
    <message>
        <source>Part Info Detail</source>
        <translation>备件详细信息</translation>
    </message>
    <message>
        <source>Part Status Trace List</source>
        <translation>备件状态跟踪</translation>
    </message>
</context>
<context>
    <name>YVPrtStatusTraceList</name>
    <message>
        <source>Entity Number</source>
        <translation>实体编号</translation>
    </message>
    <message>
        <source>Org. Name</source>
        <translation>组织名称</translation>
    </message>
    <message>
        <source>Part Name</source>
        <translation>备件名称</translation>
    </message>
    <message>
        <source>Part Type</source>
        <translation>备件类型</translation>
    </message>
    <message>
        <source>InOut Way</source>
        <translation>出入库方式</translation>
    </message>
    <message>
        <source>InOut Quantity</source>
        <translation>出入库数量</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>InOut Time</source>
        <translation>出入库时间</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作人</translation>
    </message>
    <message>
        <source>Part Status Trace List</source>
        <translation>备件状态跟踪</translation>
    </message>
</context>
<context>
    <name>YVPrtTypeList</name>
    <message>
        <source>Type Code</source>
        <translation>类型代码</translation>
    </message>
    <message>
        <source>Type Name</source>
        <translation>类型名称</translation>
    </message>
</context>
</TS>
