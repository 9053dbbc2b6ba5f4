<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>YVWhsAlertAdd</name>
    <message>
        <source>Add Warehouse Alarm Rule</source>
        <translation>添加仓库提醒规则</translation>
    </message>
    <message>
        <source>Edit Warehouse Alarm Rule</source>
        <translation>修改仓库提醒规则</translation>
    </message>
    <message>
        <source>An alert has been added successfully.</source>
        <translation>提醒规则添加成功。</translation>
    </message>
    <message>
        <source>An alert has been edited successfully.</source>
        <translation>提醒规则修改成功。</translation>
    </message>
    <message>
        <source>whs No</source>
        <translation>仓库编号</translation>
    </message>
    <message>
        <source>whs Name</source>
        <translation>仓库名称</translation>
    </message>
    <message>
        <source>entity No</source>
        <translation>物品编号</translation>
    </message>
    <message>
        <source>entity Name</source>
        <translation>物品名称</translation>
    </message>
    <message>
        <source>Warehouse Name</source>
        <translation>仓库名称</translation>
    </message>
    <message>
        <source>Please select a warehouse.</source>
        <translation>请选择仓库。</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>物品名称</translation>
    </message>
    <message>
        <source>Please select material of the warehouse.</source>
        <translation>请选择仓库物品。</translation>
    </message>
    <message>
        <source>Alarm High</source>
        <translation>提醒上限</translation>
    </message>
    <message>
        <source>Please input alarm high of the warehouse.</source>
        <translation>请输入仓库提醒上限。</translation>
    </message>
    <message>
        <source>Alarm Low</source>
        <translation>提醒下限</translation>
    </message>
    <message>
        <source>Please input alarm low of the warehouse.</source>
        <translation>请输入仓库提醒下限。</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input remark of the warehouse alarm rule.</source>
        <translation>请输入仓库提醒规则备注。</translation>
    </message>
    <message>
        <source>Please select a warehouse name</source>
        <translation>请选择仓库名称</translation>
    </message>
    <message>
        <source>Please select a material name</source>
        <translation>请选择物品名称</translation>
    </message>
    <message>
        <source>Please select a Alter High</source>
        <translation>请输入提醒上限</translation>
    </message>
    <message>
        <source>Please select a Alter Low</source>
        <translation>请输入提醒下限</translation>
    </message>
    <message>
        <source>Alarm low can&apos;t higher than alarm high.</source>
        <translation>提醒下限不能高于提醒上限。</translation>
    </message>
</context>
<context>
    <name>YVWhsAlertList</name>
    <message>
        <source>YVWhsAlertList</source>
        <translation>仓库提醒规则</translation>
    </message>
    <message>
        <source>Warehouse</source>
        <translation>仓库</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>物品</translation>
    </message>
    <message>
        <source>Alarm Low</source>
        <translation>提醒下限</translation>
    </message>
    <message>
        <source>Alarm High</source>
        <translation>提醒上限</translation>
    </message>
    <message>
        <source>Please select a warehouse alarm rule to edit.</source>
        <translation>请选择要修改的仓库提醒规则。</translation>
    </message>
    <message>
        <source>Please select a warehouse alarm rule to delete.</source>
        <translation>请选择要删除的仓库提醒规则。</translation>
    </message>
    <message>
        <source>Are you sure to delete a warehouse alarm?</source>
        <translation>确定要删除该仓库提醒吗？</translation>
    </message>
    <message>
        <source>An alert has been deleted successfully.</source>
        <translation>提醒规则删除成功。</translation>
    </message>
</context>
<context>
    <name>YVWhsApp</name>
    <message>
        <source>Warehouse Management</source>
        <translation>仓库管理</translation>
    </message>
    <message>
        <source>Whs.IO</source>
        <translation>出入库</translation>
    </message>
    <message>
        <source>Whs.</source>
        <translation>库存</translation>
    </message>
    <message>
        <source>Warehouse Info</source>
        <translation>仓库信息</translation>
    </message>
    <message>
        <source>Stock Out</source>
        <translation>出库</translation>
    </message>
    <message>
        <source>Stock In</source>
        <translation>入库</translation>
    </message>
    <message>
        <source>Warehouse Type</source>
        <translation>仓库类型</translation>
    </message>
    <message>
        <source>Warehouse Alarm</source>
        <translation>仓库提醒</translation>
    </message>
    <message>
        <source>Stock Info</source>
        <translation>现有库存</translation>
    </message>
    <message>
        <source>Stock Alarm</source>
        <translation>库存提醒</translation>
    </message>
    <message>
        <source>Stock Check</source>
        <translation>库存盘点</translation>
    </message>
</context>
<context>
    <name>YVWhsInfoAdd</name>
    <message>
        <source>Add Warehouse</source>
        <translation>添加仓库</translation>
    </message>
    <message>
        <source>Edit Warehouse</source>
        <translation>修改仓库</translation>
    </message>
    <message>
        <source>A warehouse has been added successfully.</source>
        <translation>仓库添加成功。</translation>
    </message>
    <message>
        <source>A warehouse has been edited successfully.</source>
        <translation>仓库修改成功。</translation>
    </message>
    <message>
        <source>Warehouse type name</source>
        <translation>仓库类型</translation>
    </message>
    <message>
        <source>Please select name of the warehouse type.</source>
        <translation>请选择仓库类型名称。</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>Please select department of the warehouse.</source>
        <translation>请选择仓库所属部门。</translation>
    </message>
    <message>
        <source>Chinese Name</source>
        <translation>中文名称</translation>
    </message>
    <message>
        <source>Please input chinese name of the warehouse.</source>
        <translation>请输入仓库中文名称。</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Please input english name of the warehosue.</source>
        <translation>请输入仓库英文名称。</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Please input address of the warehouse.</source>
        <translation>请输入仓库地址。</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Please input telephone of the warehouse.</source>
        <translation>请输入仓库电话。</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input remark  of the warehouse.</source>
        <translation>请输入仓库备注。</translation>
    </message>
    <message>
        <source>Please select a warehouse type name</source>
        <translation>请选择仓库类型名称</translation>
    </message>
    <message>
        <source>Please select a warehouse department</source>
        <translation>请选择仓库所属部门</translation>
    </message>
    <message>
        <source>Please input a warehouse name</source>
        <translation>请输入仓库名称</translation>
    </message>
    <message>
        <source>A warehouse name can&apos;t be null,length limited in 100 characters.</source>
        <translation>仓库名称不能为空，长度不超过100个字符。</translation>
    </message>
</context>
<context>
    <name>YVWhsInfoList</name>
    <message>
        <source>Warehouse Number</source>
        <translation>仓库编号</translation>
    </message>
    <message>
        <source>Warehouse Name</source>
        <translation>仓库名称</translation>
    </message>
    <message>
        <source>Warehouse Type</source>
        <translation>仓库类型</translation>
    </message>
    <message>
        <source>Department Name</source>
        <translation>部门名称</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Please select a warehouse to edit.</source>
        <translation>请选择要修改的仓库。</translation>
    </message>
    <message>
        <source>Please select a warehouse to delete.</source>
        <translation>请选择要删除的仓库。</translation>
    </message>
    <message>
        <source>Are you sure to delete a warehouse?(If the warehouses have stock,they will be deleted together)</source>
        <translation>确定要删除该仓库吗？（仓库中如有库存，将一并删除）</translation>
    </message>
    <message>
        <source>A warehouse has been deleted successfully.</source>
        <translation>仓库删除成功。</translation>
    </message>
    <message>
        <source>You can&apos;t add warehouse information before you choose a department.</source>
        <translation>请先选择一个部门，再添加仓库信息。</translation>
    </message>
    <message>
        <source>YVWhsInfoList</source>
        <translation>仓库信息</translation>
    </message>
</context>
<context>
    <name>YVWhsInfoWin</name>
    <message>
        <source>Department Tree</source>
        <translation>部门树</translation>
    </message>
    <message>
        <source>Include Child Department Warehouse</source>
        <translation>包含下级部门仓库</translation>
    </message>
    <message>
        <source>Info List</source>
        <translation>仓库列表</translation>
    </message>
</context>
<context>
    <name>YVWhsList</name>
    <message>
        <source>Warehouse Number</source>
        <translation>仓库编号</translation>
    </message>
    <message>
        <source>Warehouse name</source>
        <translation>仓库名称</translation>
    </message>
    <message>
        <source>Standard name</source>
        <translation>所属部门</translation>
    </message>
    <message>
        <source>Warehouse Type Name</source>
        <translation>仓库类型名称</translation>
    </message>
</context>
<context>
    <name>YVWhsStockAlarmWin</name>
    <message>
        <source>Warehouse List</source>
        <translation>仓库列表</translation>
    </message>
    <message>
        <source>Stock Alarm List</source>
        <translation>库存提醒列表</translation>
    </message>
</context>
<context>
    <name>YVWhsTypeAdd</name>
    <message>
        <source>Add Warehouse Type</source>
        <translation>添加仓库类型</translation>
    </message>
    <message>
        <source>Edit Warehouse Type</source>
        <translation>修改仓库类型</translation>
    </message>
    <message>
        <source>A warehouse type has been added successfully.</source>
        <translation>仓库类型添加成功。</translation>
    </message>
    <message>
        <source>A warehouse type has been edited successfully.</source>
        <translation>仓库类型修改成功。</translation>
    </message>
    <message>
        <source>Type Name</source>
        <translation>类型名称</translation>
    </message>
    <message>
        <source>Please input name of the warehouse type.</source>
        <translation>请输入仓库类型名称。</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Please input remark of the warehouse type.</source>
        <translation>请输入仓库类型备注。</translation>
    </message>
    <message>
        <source>Please input a warehouse type name</source>
        <translation>请输入仓库类型名称</translation>
    </message>
    <message>
        <source>Warehosue type name can&apos;t be null,length limited in 100 characters.</source>
        <translation>仓库类型名称不能为空，长度不超过100个字符。</translation>
    </message>
</context>
<context>
    <name>YVWhsTypeList</name>
    <message>
        <source>Warehouse Type No</source>
        <translation>仓库类型编号</translation>
    </message>
    <message>
        <source>Warehouse Type Name</source>
        <translation>仓库类型名称</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please select a warehouseType to edit.</source>
        <translation>请选择要修改的仓库类型。</translation>
    </message>
    <message>
        <source>Please select a warehouse type to delete.</source>
        <translation>请选择要删除的仓库类型。</translation>
    </message>
    <message>
        <source>Are you sure to delete a warehouse type?</source>
        <translation>确定要删除该仓库类型吗？</translation>
    </message>
    <message>
        <source>A warehouse type has been deleted successfully.</source>
        <translation>仓库类型删除成功。</translation>
    </message>
    <message>
        <source>YVWhsTypeList</source>
        <translation>仓库类型</translation>
    </message>
</context>
<context>
    <name>YVWhsTypeWin</name>
    <message>
        <source>Warehouse Type List</source>
        <translation>仓库类型列表</translation>
    </message>
</context>
</TS>
