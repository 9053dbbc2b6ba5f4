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
    <message>
        <source>Warehouses are made in Warehouse Management: Warehouse Info.</source>
        <translation>仓库在“仓库管理 &gt; 仓库信息”中添加。</translation>
    </message>
    <message>
        <source>Warehouse entities are made in System Settings: Warehouse Entities.</source>
        <translation>仓库实体在“系统设置 &gt; 仓库实体”中添加。</translation>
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
    <name>YVWhsCheckEntityAdd</name>
    <message>
        <source>Please select a material type</source>
        <translation>请选择物品类型</translation>
    </message>
    <message>
        <source>Add Check Entity</source>
        <translation>添加盘点物品</translation>
    </message>
    <message>
        <source>A material has been added successfully.</source>
        <translation>物品添加成功。</translation>
    </message>
    <message>
        <source>Entity Type</source>
        <translation>物品类型</translation>
    </message>
    <message>
        <source>Please select type of material.</source>
        <translation>请选择物品类型。</translation>
    </message>
    <message>
        <source>Entity Name</source>
        <translation>物品名称</translation>
    </message>
    <message>
        <source>Please select name of material.</source>
        <translation>请选择物品名称。</translation>
    </message>
    <message>
        <source>Entity Count</source>
        <translation>物品数量</translation>
    </message>
    <message>
        <source>Please input count of entity.</source>
        <translation>请输入物品数量。</translation>
    </message>
    <message>
        <source>Entity Unit</source>
        <translation>物品单位</translation>
    </message>
    <message>
        <source>Please select unit of entity.</source>
        <translation>请选择物品单位。</translation>
    </message>
    <message>
        <source>Please select a material name</source>
        <translation>请选择物品名称</translation>
    </message>
    <message>
        <source>Please input the quantity of material</source>
        <translation>请输入物品数量</translation>
    </message>
    <message>
        <source>The quantity of material can not be null</source>
        <translation>物品数量不能为零</translation>
    </message>
    <message>
        <source>Please select a material unit</source>
        <translation>请选择物品单位</translation>
    </message>
</context>
<context>
    <name>YVWhsCheckManageWin</name>
    <message>
        <source>Stock History List</source>
        <translation>盘点记录列表</translation>
    </message>
    <message>
        <source>Stock Detail List</source>
        <translation>盘点差异列表</translation>
    </message>
</context>
<context>
    <name>YVWhsCheckRecordAdd</name>
    <message>
        <source>Add Check Record</source>
        <translation>添加盘点记录</translation>
    </message>
    <message>
        <source>Edit Check Record</source>
        <translation>编辑盘点记录</translation>
    </message>
    <message>
        <source>A check record has been added successfully.</source>
        <translation>盘点记录添加成功。</translation>
    </message>
    <message>
        <source>A check record has been edited successfully.</source>
        <translation>盘点记录编辑成功。</translation>
    </message>
    <message>
        <source>FormNo</source>
        <translation>单号</translation>
    </message>
    <message>
        <source>Please input formNo of material check.</source>
        <translation>请输入盘点单号。</translation>
    </message>
    <message>
        <source>Checker</source>
        <translation>盘点人</translation>
    </message>
    <message>
        <source>Please input checker of material check.</source>
        <translation>请输入盘点人。</translation>
    </message>
    <message>
        <source>Check Time</source>
        <translation>盘点日期</translation>
    </message>
    <message>
        <source>Please select date of material check.</source>
        <translation>请选择盘点日期。</translation>
    </message>
    <message>
        <source>Warehouse name</source>
        <translation>仓库名称</translation>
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
        <source>Please select name of warehouse.</source>
        <translation>请选择仓库。</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input remark of material check.</source>
        <translation>请输入盘点备注。</translation>
    </message>
    <message>
        <source>Please putin  Checker name.</source>
        <translation>请输入盘点人姓名。</translation>
    </message>
    <message>
        <source>Please select a warehouse</source>
        <translation>请选择仓库</translation>
    </message>
    <message>
        <source>Please save check record at first,then you can edit the entity info.</source>
        <translation>请先保存盘点记录，然后才能编辑物品信息。</translation>
    </message>
    <message>
        <source>Warehouses are made in Warehouse Management: Warehouse Info.</source>
        <translation>仓库在“仓库管理 &gt; 仓库信息”中添加。</translation>
    </message>
</context>
<context>
    <name>YVWhsDetailRecList</name>
    <message>
        <source>Material</source>
        <translation>物品</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>物品类型</translation>
    </message>
    <message>
        <source>Stock Quantity</source>
        <translation>库存数量</translation>
    </message>
    <message>
        <source>Stock different Quantity</source>
        <translation>盘点差异数量</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>YVWhsDetailRecList</source>
        <translation>盘点差异列表</translation>
    </message>
</context>
<context>
    <name>YVWhsEditCheckRecord</name>
    <message>
        <source>Edit Check Record</source>
        <translation>编辑盘点记录</translation>
    </message>
    <message>
        <source>A check record has been edited successfully.</source>
        <translation>盘点记录编辑成功。</translation>
    </message>
    <message>
        <source>Entity Name</source>
        <translation>物品名称</translation>
    </message>
    <message>
        <source>Stock Quantity</source>
        <translation>库存数量</translation>
    </message>
    <message>
        <source>Now Quantity</source>
        <translation>实盘数量</translation>
    </message>
    <message>
        <source>The Different</source>
        <translation>差异数量</translation>
    </message>
    <message>
        <source>The count can not be null</source>
        <translation>实盘数量不能为空</translation>
    </message>
    <message>
        <source>The diff can not be null</source>
        <translation>差异数量不能为空</translation>
    </message>
</context>
<context>
    <name>YVWhsHisRecordList</name>
    <message>
        <source>Form Number</source>
        <translation>单号</translation>
    </message>
    <message>
        <source>Warehouse Name</source>
        <translation>仓库名称</translation>
    </message>
    <message>
        <source>Check Person</source>
        <translation>盘点人</translation>
    </message>
    <message>
        <source>Check Status</source>
        <translation>盘点状态</translation>
    </message>
    <message>
        <source>Wsc Time</source>
        <translation>盘点日期</translation>
    </message>
    <message>
        <source>Please select a check record to edit.</source>
        <translation>请选择要编辑的盘点记录。</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>已提交</translation>
    </message>
    <message>
        <source>Regulated</source>
        <translation>已调整</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Please select a record to submit.</source>
        <translation>请选择要提交的盘点记录。</translation>
    </message>
    <message>
        <source>Are you sure to submit check history record?</source>
        <translation>确定要提交盘点记录吗？</translation>
    </message>
    <message>
        <source>A check record has been submited successfully.</source>
        <translation>盘点记录提交成功。</translation>
    </message>
    <message>
        <source>Regulate</source>
        <translation>调整库存</translation>
    </message>
    <message>
        <source>Please select a record to regulate.</source>
        <translation>请选择要调整的盘点记录。</translation>
    </message>
    <message>
        <source>Are you sure to regulate? The stock will be regulate</source>
        <translation>确定要调整吗？库存将按盘点差异调整</translation>
    </message>
    <message>
        <source>A check record has been regulated successfully.</source>
        <translation>盘点记录调整成功。</translation>
    </message>
    <message>
        <source>This check history record has been submit so that can been submitted again.</source>
        <translation>该盘点记录已提交，不能再次提交。</translation>
    </message>
    <message>
        <source>This check history record has been regulated so that can been submitted.</source>
        <translation>该盘点记录已调整，不能提交。</translation>
    </message>
    <message>
        <source>This record has not been submitted.</source>
        <translation>该盘点记录尚未提交。</translation>
    </message>
    <message>
        <source>This record has been regulated so that can&apos;t be regulated again.</source>
        <translation>该盘点记录已调整，不能再次调整。</translation>
    </message>
    <message>
        <source>This record has been submitted or has been regulated.</source>
        <translation>该盘点记录已提交或已调整。</translation>
    </message>
    <message>
        <source>YVWhsHisRecordList</source>
        <translation>盘点记录列表</translation>
    </message>
</context>
<context>
    <name>YVWhsIODetail</name>
    <message>
        <source>Material</source>
        <translation>物料或备件</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
</context>
<context>
    <name>YVWhsIOEntityAdd</name>
    <message>
        <source>Please select a material type</source>
        <translation>请选择物料类型</translation>
    </message>
    <message>
        <source>Add Entity</source>
        <translation>添加物品</translation>
    </message>
    <message>
        <source>A material has been added successfully.</source>
        <translation>物料或备件已成功添加。</translation>
    </message>
    <message>
        <source>Entity Type</source>
        <translation>物品类型</translation>
    </message>
    <message>
        <source>Please select type of material.</source>
        <translation>请选择物品类型。</translation>
    </message>
    <message>
        <source>Entity Name</source>
        <translation>物品名称</translation>
    </message>
    <message>
        <source>Please select name of material.</source>
        <translation>请选择物品名称。</translation>
    </message>
    <message>
        <source>Entity Count</source>
        <translation>物品数量</translation>
    </message>
    <message>
        <source>Please input count of material.</source>
        <translation>请输入物品数量。</translation>
    </message>
    <message>
        <source>Entity Unit</source>
        <translation>物品单位</translation>
    </message>
    <message>
        <source>Please select unit of material.</source>
        <translation>请选择物品单位。</translation>
    </message>
    <message>
        <source>Please select a material name</source>
        <translation>请选择物品名称</translation>
    </message>
    <message>
        <source>Please input quantity of  material</source>
        <translation>请输入物品数量</translation>
    </message>
    <message>
        <source>The quantity of  material can not &lt;=0</source>
        <translation>物品数量不能小于或等于0</translation>
    </message>
    <message>
        <source>Please select a material unit</source>
        <translation>请选择物品单位</translation>
    </message>
</context>
<context>
    <name>YVWhsIOEntityEdit</name>
    <message>
        <source>Edit Entity</source>
        <translation>编辑物品</translation>
    </message>
    <message>
        <source>A material has been edited successfully.</source>
        <translation>物品已成功修改。</translation>
    </message>
    <message>
        <source>Entity Name</source>
        <translation>物品名称</translation>
    </message>
    <message>
        <source>Please select name of material.</source>
        <translation>请选择物品名称。</translation>
    </message>
    <message>
        <source>Entity Count</source>
        <translation>物品数量</translation>
    </message>
    <message>
        <source>Please input count of material.</source>
        <translation>请输入物品数量。</translation>
    </message>
    <message>
        <source>Entity Unit</source>
        <translation>物品单位</translation>
    </message>
    <message>
        <source>Please select unit of material.</source>
        <translation>请选择物品单位。</translation>
    </message>
    <message>
        <source>Please putin a material count</source>
        <translation>请输入物品数量</translation>
    </message>
    <message>
        <source>The material count can not be zero</source>
        <translation>物品数量不能为零</translation>
    </message>
    <message>
        <source>Please select a material unit</source>
        <translation>请选择物品单位</translation>
    </message>
</context>
<context>
    <name>YVWhsIORecordList</name>
    <message>
        <source>Entity</source>
        <translation>物品</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Please select a IO record to edit.</source>
        <translation>请选择要编辑的出入库明细。</translation>
    </message>
    <message>
        <source>Please select a IO record to delete.</source>
        <translation>请选择要删除的出入库明细。</translation>
    </message>
    <message>
        <source>Are you sure to delete a entity?</source>
        <translation>确定要删除该物品吗？</translation>
    </message>
    <message>
        <source>A record has been deleted successfully.</source>
        <translation>记录已成功删除。</translation>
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
    <message>
        <source>Warehouse types are made in Warehouse Management: Warehouse Type.</source>
        <translation>仓库类型在“仓库管理 &gt; 仓库类型”中添加。</translation>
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
    <message>
        <source>Are you sure to delete a warehouse?(Its alarm rules are deleted with it; a warehouse holding stock or stock checks is not deleted)</source>
        <translation>确定要删除该仓库吗？（其报警规则将一并删除；仓库中有库存或盘点单时不能删除）</translation>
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
    <message>
        <source>Choose a department: a warehouse belongs to a department, not to a company, fleet or ship.</source>
        <translation>请选择一个部门：仓库属于部门，而不属于公司、船队或船舶。</translation>
    </message>
    <message>
        <source>A warehouse belongs to a department, and there is none yet: departments are made in Crew Management: Organization.</source>
        <translation>仓库属于部门，但尚无部门：部门在“船员管理 &gt; 组织机构”中添加。</translation>
    </message>
</context>
<context>
    <name>YVWhsIntvenDiffList</name>
    <message>
        <source>Check Difference Number</source>
        <translation>差异编号</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>物品</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>物品类型</translation>
    </message>
    <message>
        <source>Stock Quantity</source>
        <translation>库存数量</translation>
    </message>
    <message>
        <source>Check Quantity</source>
        <translation>实盘数量</translation>
    </message>
    <message>
        <source>Stock different Quantity</source>
        <translation>盘点差异数量</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Please select a check difference to edit.</source>
        <translation>请选择要编辑的盘点差异。</translation>
    </message>
    <message>
        <source>Please select a record to delete.</source>
        <translation>请选择要删除的记录。</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>A check difference has been deleted successfully.</source>
        <translation>盘点差异删除成功。</translation>
    </message>
</context>
<context>
    <name>YVWhsInvenManageWin</name>
    <message>
        <source>Warehouse List</source>
        <translation>仓库列表</translation>
    </message>
    <message>
        <source>Items List</source>
        <translation>库存列表</translation>
    </message>
    <message>
        <source>Alarm List</source>
        <translation>提醒列表</translation>
    </message>
</context>
<context>
    <name>YVWhsItemsList</name>
    <message>
        <source>Stock In</source>
        <translation>入库</translation>
    </message>
    <message>
        <source>Stock Out</source>
        <translation>出库</translation>
    </message>
    <message>
        <source>Keep Place</source>
        <translation>存放位置</translation>
    </message>
    <message>
        <source>YVWhsItemsList</source>
        <translation>库存列表</translation>
    </message>
    <message>
        <source>Material Number</source>
        <translation>物品编号</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>物品名称</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>物品类型</translation>
    </message>
    <message>
        <source>Stock Quantity</source>
        <translation>库存数量</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Keep Location</source>
        <translation>存放位置</translation>
    </message>
    <message>
        <source>Please select a warehouse to edit keep place.</source>
        <translation>请选择要编辑存放位置的库存。</translation>
    </message>
</context>
<context>
    <name>YVWhsKeepPlace</name>
    <message>
        <source>Edit Whs Keep Place</source>
        <translation>编辑存放位置</translation>
    </message>
    <message>
        <source>A piece of whs keep place information has been edited successfully.</source>
        <translation>存放位置已成功修改。</translation>
    </message>
    <message>
        <source>Whs Name</source>
        <translation>物品名称</translation>
    </message>
    <message>
        <source>whs name.</source>
        <translation>物品名称。</translation>
    </message>
    <message>
        <source>WhsKeepPlace</source>
        <translation>存放位置</translation>
    </message>
    <message>
        <source>Please Input Whs Keep Place.</source>
        <translation>请输入存放位置。</translation>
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
    <name>YVWhsOutEntitySelectWin</name>
    <message>
        <source>Out Entity Select</source>
        <translation>选择出库物品</translation>
    </message>
    <message>
        <source>Please select a Item</source>
        <translation>请选择一项</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>entityNo</source>
        <translation>物品编号</translation>
    </message>
    <message>
        <source>entityName</source>
        <translation>物品名称</translation>
    </message>
    <message>
        <source>stockQuantity</source>
        <translation>库存数量</translation>
    </message>
    <message>
        <source>unitName</source>
        <translation>单位</translation>
    </message>
</context>
<context>
    <name>YVWhsStackIoWin</name>
    <message>
        <source>Warehouse List</source>
        <translation>仓库列表</translation>
    </message>
    <message>
        <source>StockSheetIn</source>
        <translation>入库单</translation>
    </message>
    <message>
        <source>StockSheetOut</source>
        <translation>出库单</translation>
    </message>
    <message>
        <source>IO Detail</source>
        <translation>出入库明细</translation>
    </message>
</context>
<context>
    <name>YVWhsStockAlarmList</name>
    <message>
        <source>YVWhsStockAlarmList</source>
        <translation>库存提醒列表</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>物品名称</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>物品类型</translation>
    </message>
    <message>
        <source>Stock Quantity</source>
        <translation>库存数量</translation>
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
        <source>Unit</source>
        <translation>单位</translation>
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
    <name>YVWhsStockSheet</name>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Handler</source>
        <translation>经办人</translation>
    </message>
    <message>
        <source>Warehouse Name</source>
        <translation>仓库名称</translation>
    </message>
    <message>
        <source>Please select a warehouse name</source>
        <translation>请选择仓库名称</translation>
    </message>
    <message>
        <source>Stock Sheet In</source>
        <translation>入库单</translation>
    </message>
    <message>
        <source>Please save stock sheet in at first,then you can edit the entity info.</source>
        <translation>请先保存入库单，然后再编辑物品信息。</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>送货人</translation>
    </message>
    <message>
        <source>Please input sender of the stock in.</source>
        <translation>请输入入库送货人。</translation>
    </message>
    <message>
        <source>Please input handler of the stock in.</source>
        <translation>请输入入库经办人。</translation>
    </message>
    <message>
        <source>Please select name of the warehouse.</source>
        <translation>请选择仓库名称。</translation>
    </message>
    <message>
        <source>Stock In Date</source>
        <translation>入库日期</translation>
    </message>
    <message>
        <source>Please select date of the stock in.</source>
        <translation>请选择入库日期。</translation>
    </message>
    <message>
        <source>Stock In Way</source>
        <translation>入库方式</translation>
    </message>
    <message>
        <source>Please select way of the stock in.</source>
        <translation>请选择入库方式。</translation>
    </message>
    <message>
        <source>Please input remark of the stock sheet in.</source>
        <translation>请输入入库单备注。</translation>
    </message>
    <message>
        <source>Please select a stock in way</source>
        <translation>请选择入库方式</translation>
    </message>
    <message>
        <source>A warehouse stock sheet in has been added successfully.</source>
        <translation>入库单已成功添加。</translation>
    </message>
    <message>
        <source>A stock sheet in has been edited successfully.</source>
        <translation>入库单已成功修改。</translation>
    </message>
    <message>
        <source>Stock Sheet Out</source>
        <translation>出库单</translation>
    </message>
    <message>
        <source>Please save stock sheet out at first,then you can edit the entity info.</source>
        <translation>请先保存出库单，然后再编辑物品信息。</translation>
    </message>
    <message>
        <source>Taker</source>
        <translation>领取人</translation>
    </message>
    <message>
        <source>Please input taker of the stock out.</source>
        <translation>请输入出库领取人。</translation>
    </message>
    <message>
        <source>Please input handler of the stock out.</source>
        <translation>请输入出库经办人。</translation>
    </message>
    <message>
        <source>Select name of the warehouse.</source>
        <translation>选择仓库名称。</translation>
    </message>
    <message>
        <source>Stock Out Date</source>
        <translation>出库日期</translation>
    </message>
    <message>
        <source>Select date of the stock out.</source>
        <translation>选择出库日期。</translation>
    </message>
    <message>
        <source>Stock Out Way</source>
        <translation>出库方式</translation>
    </message>
    <message>
        <source>Please select way of the stock out.</source>
        <translation>请选择出库方式。</translation>
    </message>
    <message>
        <source>Please input remark of the stock out.</source>
        <translation>请输入出库备注。</translation>
    </message>
    <message>
        <source>Please select a stock out way</source>
        <translation>请选择出库方式</translation>
    </message>
    <message>
        <source>A warehouse stock sheet out has been added successfully.</source>
        <translation>出库单已成功添加。</translation>
    </message>
    <message>
        <source>A stock sheet out has been edited successfully.</source>
        <translation>出库单已成功修改。</translation>
    </message>
</context>
<context>
    <name>YVWhsStockSheetList</name>
    <message>
        <source>In Sheet Number</source>
        <translation>入库单号</translation>
    </message>
    <message>
        <source>Warehouse Name</source>
        <translation>仓库名称</translation>
    </message>
    <message>
        <source>Stock In Type</source>
        <translation>入库方式</translation>
    </message>
    <message>
        <source>Handler</source>
        <translation>经办人</translation>
    </message>
    <message>
        <source>Stock In Time</source>
        <translation>入库时间</translation>
    </message>
    <message>
        <source>Stock In Status</source>
        <translation>入库单状态</translation>
    </message>
    <message>
        <source>Out Sheet Number</source>
        <translation>出库单号</translation>
    </message>
    <message>
        <source>Stock Out Type</source>
        <translation>出库方式</translation>
    </message>
    <message>
        <source>Stock Out Time</source>
        <translation>出库时间</translation>
    </message>
    <message>
        <source>Stock Out Status</source>
        <translation>出库单状态</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>未提交</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>已提交</translation>
    </message>
    <message>
        <source>Stock In</source>
        <translation>入库</translation>
    </message>
    <message>
        <source>submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>YVWhsStockInList</source>
        <translation>入库单列表</translation>
    </message>
    <message>
        <source>Please select a stock sheet in to submit.</source>
        <translation>请选择要提交的入库单。</translation>
    </message>
    <message>
        <source>This stock sheet in has been submitted,so you can&apos;t submit again.</source>
        <translation>该入库单已提交，不能再次提交。</translation>
    </message>
    <message>
        <source>Are you sure to submit a stock sheet in?</source>
        <translation>确定要提交该入库单吗？</translation>
    </message>
    <message>
        <source>A warehouse stock sheet in has been submitted successfully.</source>
        <translation>入库单已成功提交。</translation>
    </message>
    <message>
        <source>Please select a stock sheet in to edit.</source>
        <translation>请选择要编辑的入库单。</translation>
    </message>
    <message>
        <source>This stock sheet in has been submitted,not allow to edit.</source>
        <translation>该入库单已提交，不允许编辑。</translation>
    </message>
    <message>
        <source>Please select a stock sheet in to delete.</source>
        <translation>请选择要删除的入库单。</translation>
    </message>
    <message>
        <source>This stock sheet in has been submitted,not allow to delete.</source>
        <translation>该入库单已提交，不允许删除。</translation>
    </message>
    <message>
        <source>Are you sure to delete a stock sheet in?</source>
        <translation>确定要删除该入库单吗？</translation>
    </message>
    <message>
        <source>A warehouse stock sheet in has been deleted successfully.</source>
        <translation>入库单已成功删除。</translation>
    </message>
    <message>
        <source>Stock Out</source>
        <translation>出库</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>YVWhsStockOutList</source>
        <translation>出库单列表</translation>
    </message>
    <message>
        <source>Please select a stock sheet out to submit.</source>
        <translation>请选择要提交的出库单。</translation>
    </message>
    <message>
        <source>This stock sheet out has been submitted,so you can&apos;t submit again.</source>
        <translation>该出库单已提交，不能再次提交。</translation>
    </message>
    <message>
        <source>Are you sure to submit a stock sheet out?</source>
        <translation>确定要提交该出库单吗？</translation>
    </message>
    <message>
        <source>A warehouse stock sheet out has been submitted successfully.</source>
        <translation>出库单已成功提交。</translation>
    </message>
    <message>
        <source>Please select a stock sheet out to edit.</source>
        <translation>请选择要编辑的出库单。</translation>
    </message>
    <message>
        <source>This stock sheet out has been submitted,not allow to edit.</source>
        <translation>该出库单已提交，不允许编辑。</translation>
    </message>
    <message>
        <source>Please select a stock sheet out to delete.</source>
        <translation>请选择要删除的出库单。</translation>
    </message>
    <message>
        <source>This stock sheet out has been submitted,not allow to delete.</source>
        <translation>该出库单已提交，不允许删除。</translation>
    </message>
    <message>
        <source>Are you sure to delete a stock sheet out?</source>
        <translation>确定要删除该出库单吗？</translation>
    </message>
    <message>
        <source>A warehouse stock sheet out has been deleted successfully.</source>
        <translation>出库单已成功删除。</translation>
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
