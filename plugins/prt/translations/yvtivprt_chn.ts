<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>YVPrtApp</name>
    <message>
        <source>Ship Part Information</source>
        <translation>船舶备件信息</translation>
    </message>
    <message>
        <source>Part Ship Setting</source>
        <translation>备件船舶设置</translation>
    </message>
    <message>
        <source>Part Send Detail Sheet</source>
        <translation>备件发送明细单</translation>
    </message>
    <message>
        <source>Part Stock Alarm</source>
        <translation>备件库存提醒</translation>
    </message>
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
        <source>Part Apply</source>
        <translation>备件申请</translation>
    </message>
    <message>
        <source>Part Approve</source>
        <translation>备件审批</translation>
    </message>
</context>
<context>
    <name>YVPrtApplyWin</name>
    <message>
        <source>Standard Tree</source>
        <translation>组织机构树</translation>
    </message>
    <message>
        <source>Include Child Department Apply Sheet</source>
        <translation>包含下级部门申请单</translation>
    </message>
    <message>
        <source>Part Apply List</source>
        <translation>备件申请列表</translation>
    </message>
    <message>
        <source>Part Sheet Detail</source>
        <translation>备件申请单详情</translation>
    </message>
    <message>
        <source>Part Apply Detail List</source>
        <translation>备件申请明细列表</translation>
    </message>
    <message>
        <source>Part Approve History</source>
        <translation>备件审批历史</translation>
    </message>
</context>
<context>
    <name>YVPrtApproveWin</name>
    <message>
        <source>Standard Tree</source>
        <translation>组织机构树</translation>
    </message>
    <message>
        <source>Part Apply List</source>
        <translation>备件申请列表</translation>
    </message>
    <message>
        <source>Part Sheet Detail</source>
        <translation>备件申请单详情</translation>
    </message>
    <message>
        <source>Part Apply Detail List</source>
        <translation>备件申请明细列表</translation>
    </message>
    <message>
        <source>Part Approve History</source>
        <translation>备件审批历史</translation>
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
    <message>
        <source>Please input number of specification.</source>
        <translation>请输入规格编号。</translation>
    </message>
</context>
<context>
    <name>YVPrtInfoDetail</name>
    <message>
        <source>Failed to get the part blueprint information.</source>
        <translation>获取备件图纸信息失败。</translation>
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
    <message>
        <source>Cwbt Tree</source>
        <translation>设备编码树</translation>
    </message>
</context>
<context>
    <name>YVPrtSdsDetail</name>
    <message>
        <source>Failed to get the send sheet detail info.</source>
        <translation>获取发送单详细信息失败。</translation>
    </message>
    <message>
        <source>Physical Number</source>
        <translation>单据编号</translation>
    </message>
    <message>
        <source>Send Date</source>
        <translation>发送日期</translation>
    </message>
    <message>
        <source>Receive Date</source>
        <translation>接收日期</translation>
    </message>
    <message>
        <source>Receive Address</source>
        <translation>接收地址</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>接收人</translation>
    </message>
    <message>
        <source>Receive Department</source>
        <translation>接收部门</translation>
    </message>
    <message>
        <source>Post Code</source>
        <translation>邮政编码</translation>
    </message>
    <message>
        <source>Vender</source>
        <translation>供应商</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Contact Fax</source>
        <translation>联系传真</translation>
    </message>
    <message>
        <source>Contact Phone</source>
        <translation>联系电话</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作人</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVPrtSdsDetailList</name>
    <message>
        <source>Part Name</source>
        <translation>备件名称</translation>
    </message>
    <message>
        <source>Part Model</source>
        <translation>备件型号</translation>
    </message>
    <message>
        <source>Part Quantity</source>
        <translation>备件数量</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Please select a send sheet detail to edit.</source>
        <translation>请选择要编辑的发送单明细。</translation>
    </message>
    <message>
        <source>Please select a send sheet detail to delete.</source>
        <translation>请选择要删除的发送单明细。</translation>
    </message>
    <message>
        <source>Are you sure to delete a send sheet detail?</source>
        <translation>确定要删除发送单明细吗？</translation>
    </message>
    <message>
        <source>A send sheet detail has been deleted successfully.</source>
        <translation>发送单明细已成功删除。</translation>
    </message>
</context>
<context>
    <name>YVPrtSdsWin</name>
    <message>
        <source>Part Standard Tree</source>
        <translation>组织结构树</translation>
    </message>
    <message>
        <source>Include Child Department Send Sheet</source>
        <translation>包含下级部门发送单</translation>
    </message>
    <message>
        <source>Part Sds List</source>
        <translation>备件发送单列表</translation>
    </message>
    <message>
        <source>Send Sheet Detail Info</source>
        <translation>发送单详细信息</translation>
    </message>
    <message>
        <source>Send Sheet Detail List</source>
        <translation>发送单明细列表</translation>
    </message>
</context>
<context>
    <name>YVPrtShipPartList</name>
    <message>
        <source>Part Name</source>
        <translation>备件名称</translation>
    </message>
    <message>
        <source>Warehouse</source>
        <translation>仓库</translation>
    </message>
    <message>
        <source>Stock Quantity</source>
        <translation>库存数量</translation>
    </message>
    <message>
        <source>Part Unit</source>
        <translation>备件单位</translation>
    </message>
</context>
<context>
    <name>YVPrtShipPartWin</name>
    <message>
        <source>Type Tree</source>
        <translation>类型树</translation>
    </message>
    <message>
        <source>Ship Part List</source>
        <translation>船舶备件列表</translation>
    </message>
    <message>
        <source>Part Info Detail</source>
        <translation>备件详细信息</translation>
    </message>
</context>
<context>
    <name>YVPrtShipSettingDetail</name>
    <message>
        <source>Failed to get the material info detail info.</source>
        <translation>获取物料详细信息失败。</translation>
    </message>
    <message>
        <source>Material Info Number</source>
        <translation>物料编号</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>物料名称</translation>
    </message>
    <message>
        <source>Material English Name</source>
        <translation>物料英文名称</translation>
    </message>
    <message>
        <source>Material Model</source>
        <translation>物料型号</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVPrtShipSettingList</name>
    <message>
        <source>You can&apos;t add ship part mannual before you choose a ship.</source>
        <translation>请先选择船舶，再新增船舶备件设置。</translation>
    </message>
    <message>
        <source>prt No</source>
        <translation>备件编号</translation>
    </message>
    <message>
        <source>prt Name</source>
        <translation>备件名称</translation>
    </message>
    <message>
        <source>prt Wanted Num</source>
        <translation>保有数量</translation>
    </message>
    <message>
        <source>prt Min Num</source>
        <translation>最低数量</translation>
    </message>
    <message>
        <source>unit Name</source>
        <translation>单位</translation>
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
        <translation>确定要删除该备件设置吗？</translation>
    </message>
    <message>
        <source>A part has been deleted successfully.</source>
        <translation>备件设置已成功删除。</translation>
    </message>
</context>
<context>
    <name>YVPrtShipSettingWin</name>
    <message>
        <source>Prt. Tree</source>
        <translation>备件类型树</translation>
    </message>
    <message>
        <source>Prt. Ship Setting List</source>
        <translation>船舶备件设置列表</translation>
    </message>
    <message>
        <source>Prt. Ship Setting Detail</source>
        <translation>备件详细信息</translation>
    </message>
</context>
<context>
    <name>YVPrtStdTree</name>
    <message>
        <source>Choose a department: a company, fleet or ship is none.</source>
        <translation>请选择一个部门：公司、船队或船舶都不是部门。</translation>
    </message>
    <message>
        <source>There is no department yet: departments are made in Crew Management: Organization.</source>
        <translation>尚无部门：部门在“船员管理 &gt; 组织机构”中添加。</translation>
    </message>
</context>
<context>
    <name>YVPrtStockAlarmList</name>
    <message>
        <source>Part Name</source>
        <translation>备件名称</translation>
    </message>
    <message>
        <source>Part Model</source>
        <translation>备件型号</translation>
    </message>
    <message>
        <source>Part Wanted Num</source>
        <translation>保有数量</translation>
    </message>
    <message>
        <source>Part Min. No.</source>
        <translation>最低数量</translation>
    </message>
    <message>
        <source>Part Stock Quantity</source>
        <translation>库存数量</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Part Stock Alarm List</source>
        <translation>备件库存提醒列表</translation>
    </message>
</context>
<context>
    <name>YVPrtStockAlarmWin</name>
    <message>
        <source>Prt. Stock Alarm List</source>
        <translation>备件库存提醒列表</translation>
    </message>
    <message>
        <source>Prt. Info Detail</source>
        <translation>备件详细信息</translation>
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
<context>
    <name>YVQApplySheets</name>
    <message>
        <source>P-APS-</source>
        <translation>P-APS-</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>审批</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>驳回</translation>
    </message>
    <message>
        <source>Please select a piece of part apply to submit.</source>
        <translation>请选择要提交的备件申请。</translation>
    </message>
    <message>
        <source>This application has been submitted, can&apos;t be submitted again.</source>
        <translation>该申请已提交，不能再次提交。</translation>
    </message>
    <message>
        <source>This application has been approved, can&apos;t be submitted.</source>
        <translation>此申请已审批，不能提交。</translation>
    </message>
    <message>
        <source>Are you sure to submit a piece of part application? </source>
        <translation>确定要提交该备件申请吗？</translation>
    </message>
    <message>
        <source>A piece of part apply has been submitted successfully.</source>
        <translation>备件申请已成功提交。</translation>
    </message>
    <message>
        <source>This application has no detail info,can not submit</source>
        <translation>该申请没有明细，不能提交</translation>
    </message>
    <message>
        <source>Please select a piece of part apply to edit.</source>
        <translation>请选择要编辑的备件申请。</translation>
    </message>
    <message>
        <source>This application has been submitted,can&apos;t be submitted again.</source>
        <translation>该申请已提交，不能编辑。</translation>
    </message>
    <message>
        <source>This application has been approved, can&apos;t be edited again.</source>
        <translation>该申请已审批，不能再编辑。</translation>
    </message>
    <message>
        <source>Please select a piece of part apply to delete.</source>
        <translation>请选择要删除的备件申请。</translation>
    </message>
    <message>
        <source>This application has been submitted or approved.</source>
        <translation>该申请已提交或已审批。</translation>
    </message>
    <message>
        <source>Are you sure to delete a piece of part application? You&apos;ll delete part detail application information if you are sure.</source>
        <translation>确定要删除该备件申请吗？其备件申请明细也将一并删除。</translation>
    </message>
    <message>
        <source>A piece of part apply has been deleted successfully.</source>
        <translation>备件申请已成功删除。</translation>
    </message>
    <message>
        <source>Please select a piece of part apply to copy.</source>
        <translation>请选择要复制的备件申请。</translation>
    </message>
    <message>
        <source>Part apply sheet has finished copying,now you will edit the Part apply sheet information.</source>
        <translation>备件申请单已复制完成，现在请编辑新申请单的信息。</translation>
    </message>
    <message>
        <source>Please select a piece of part apply to approve.</source>
        <translation>请选择要审批的备件申请。</translation>
    </message>
    <message>
        <source>Please select a department of part.</source>
        <translation>请选择备件申请部门。</translation>
    </message>
    <message>
        <source>Please input applicant</source>
        <translation>请输入申请人</translation>
    </message>
    <message>
        <source>Applicant can&apos;t be null,length limited in 100 characters.</source>
        <translation>申请人不能为空，长度不超过100个字符。</translation>
    </message>
    <message>
        <source>Add Part Apply</source>
        <translation>新增备件申请</translation>
    </message>
    <message>
        <source>Edit Part Apply</source>
        <translation>编辑备件申请</translation>
    </message>
    <message>
        <source>A piece of part apply has been added successfully.</source>
        <translation>备件申请已成功新增。</translation>
    </message>
    <message>
        <source>A piece of part apply has been edit successfully.</source>
        <translation>备件申请已成功修改。</translation>
    </message>
    <message>
        <source>Edit Prt. Apply Sheet</source>
        <translation>编辑备件申请单</translation>
    </message>
    <message>
        <source>A piece of part application has been edited successfully,you can edit detail infomation at part apply ui.</source>
        <translation>备件申请单已成功修改，申请明细请在备件申请界面中编辑。</translation>
    </message>
    <message>
        <source>Please input aps. code of the part application.</source>
        <translation>请输入备件申请单号。</translation>
    </message>
    <message>
        <source>Please input applicant of the part applicant.</source>
        <translation>请输入备件申请人。</translation>
    </message>
    <message>
        <source>Please select department of the part application.</source>
        <translation>请选择备件申请部门。</translation>
    </message>
    <message>
        <source>Please select date of the part application.</source>
        <translation>请选择备件申请日期。</translation>
    </message>
    <message>
        <source>Please select wanted date of the part application.</source>
        <translation>请选择备件需求日期。</translation>
    </message>
    <message>
        <source>Please input wanted place of the part application.</source>
        <translation>请输入备件需求地点。</translation>
    </message>
    <message>
        <source>Please input apply reason of the part.</source>
        <translation>请输入备件申请原因。</translation>
    </message>
    <message>
        <source>Please input apply remark of the part.</source>
        <translation>请输入备件申请备注。</translation>
    </message>
    <message>
        <source>Part Name</source>
        <translation>备件名称</translation>
    </message>
    <message>
        <source>Apply Part Quantity</source>
        <translation>申请数量</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>特殊要求</translation>
    </message>
    <message>
        <source>Please Select a apply detail.</source>
        <translation>请选择一条申请明细。</translation>
    </message>
    <message>
        <source>Please select an detail to delete.</source>
        <translation>请选择要删除的明细。</translation>
    </message>
    <message>
        <source>Are you sure to delete an detail?</source>
        <translation>确定要删除该明细吗？</translation>
    </message>
    <message>
        <source>An part detail has been deleted successfully.</source>
        <translation>申请明细已成功删除。</translation>
    </message>
    <message>
        <source>A part detail has been added successfully.</source>
        <translation>申请明细已成功新增。</translation>
    </message>
    <message>
        <source>A part detail has been edited successfully.</source>
        <translation>申请明细已成功修改。</translation>
    </message>
    <message>
        <source>Please input quantity of the part.</source>
        <translation>请输入备件数量。</translation>
    </message>
    <message>
        <source>Please select quantity unit of the part.</source>
        <translation>请选择备件数量单位。</translation>
    </message>
    <message>
        <source>Please input special request of the part.</source>
        <translation>请输入备件的特殊要求。</translation>
    </message>
    <message>
        <source>Please input remark of the part.</source>
        <translation>请输入备件备注。</translation>
    </message>
    <message>
        <source>Please select a part</source>
        <translation>请选择备件</translation>
    </message>
    <message>
        <source>Please input quantity</source>
        <translation>请输入数量</translation>
    </message>
    <message>
        <source>The quantity of  material can not &lt;=0</source>
        <translation>数量必须大于0</translation>
    </message>
    <message>
        <source>Please select a quantity of unit</source>
        <translation>请选择数量单位</translation>
    </message>
    <message>
        <source>Please select a part.</source>
        <translation>请选择备件。</translation>
    </message>
    <message>
        <source>Failed to get the part sheet detail.</source>
        <translation>获取备件申请单详情失败。</translation>
    </message>
    <message>
        <source>aps. No</source>
        <translation>申请单序号</translation>
    </message>
</context>
<context>
    <name>YVQSendSheets</name>
    <message>
        <source>Please input a Receiver.</source>
        <translation>请输入接收人。</translation>
    </message>
    <message>
        <source>Are you sure to send the sds?</source>
        <translation>确定要发送该发送单吗？</translation>
    </message>
    <message>
        <source>An Sds has been start successfully.</source>
        <translation>发送单已成功发送。</translation>
    </message>
    <message>
        <source>A sds has been added successfully.</source>
        <translation>发送单已成功添加。</translation>
    </message>
    <message>
        <source>A sds has been edited successfully.</source>
        <translation>发送单已成功编辑。</translation>
    </message>
    <message>
        <source>Please select a sds</source>
        <translation>请选择发送单</translation>
    </message>
    <message>
        <source>Please select an sds to delete.</source>
        <translation>请选择要删除的发送单。</translation>
    </message>
    <message>
        <source>Are you sure to delete a sds? You&apos;ll delete dispatch detail order if you are sure.</source>
        <translation>确定要删除发送单吗？确定后将同时删除其发送明细。</translation>
    </message>
    <message>
        <source>An Sds has been deleted successfully.</source>
        <translation>发送单已成功删除。</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>备件</translation>
    </message>
    <message>
        <source>Please select a part.</source>
        <translation>请选择备件。</translation>
    </message>
    <message>
        <source>Please input count of the part.</source>
        <translation>请输入备件数量。</translation>
    </message>
    <message>
        <source>Please input remark of the part</source>
        <translation>请输入备件备注</translation>
    </message>
    <message>
        <source>Sds detail has been added successfully.</source>
        <translation>发送单明细已成功添加。</translation>
    </message>
    <message>
        <source>Sds detail has been edited successfully.</source>
        <translation>发送单明细已成功编辑。</translation>
    </message>
    <message>
        <source>Please select a uint.</source>
        <translation>请选择单位。</translation>
    </message>
    <message>
        <source>Please input a count.</source>
        <translation>请输入数量。</translation>
    </message>
    <message>
        <source>count can not be zero.or less zero.</source>
        <translation>数量不能为零或小于零。</translation>
    </message>
    <message>
        <source>Select Part Apply Sheet(1/3)</source>
        <translation>选择备件申请单(1/3)</translation>
    </message>
    <message>
        <source>asd. No</source>
        <translation>明细序号</translation>
    </message>
    <message>
        <source>Part Name</source>
        <translation>备件名称</translation>
    </message>
    <message>
        <source>Apply Part Quantity</source>
        <translation>申请数量</translation>
    </message>
    <message>
        <source>Approve Part Quantity</source>
        <translation>审批数量</translation>
    </message>
    <message>
        <source>Estimate Cost</source>
        <translation>预估费用</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>特殊要求</translation>
    </message>
    <message>
        <source>Select Detail Info(2/3)</source>
        <translation>选择明细信息(2/3)</translation>
    </message>
    <message>
        <source>Send Sheet Info(3/3)</source>
        <translation>发送单信息(3/3)</translation>
    </message>
    <message>
        <source>A piece of prt. Send Sheet. has been added successfully.</source>
        <translation>备件发送单已成功添加。</translation>
    </message>
    <message>
        <source>The send sheet has been added, but these parts could not be added to it:</source>
        <translation>发送单已添加，但以下备件未能加入：</translation>
    </message>
</context>
<context>
    <name>YVQShipStock</name>
    <message>
        <source>PrtApplySheet</source>
        <translation>备件申请单</translation>
    </message>
    <message>
        <source>Please select an ship.</source>
        <translation>请选择一条船舶。</translation>
    </message>
    <message>
        <source>Please get the applySheetNo.</source>
        <translation>未取得申请单编号。</translation>
    </message>
    <message>
        <source>Part apply sheet has finished creating,now you will edit the Part apply sheet information.</source>
        <translation>备件申请单已生成，现在请编辑备件申请单信息。</translation>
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
        <source>Part Status Trace List</source>
        <translation>备件状态跟踪</translation>
    </message>
    <message>
        <source>Prt Name</source>
        <translation>备件名称</translation>
    </message>
    <message>
        <source>Please select Prt.</source>
        <translation>请选择备件。</translation>
    </message>
    <message>
        <source>Please select a name of prt.</source>
        <translation>请选择备件名称。</translation>
    </message>
    <message>
        <source>A piece of corp. prt. information has been added successfully.</source>
        <translation>船舶备件设置已成功新增。</translation>
    </message>
    <message>
        <source>A piece of corp. prt. information has been edited successfully.</source>
        <translation>船舶备件设置已成功修改。</translation>
    </message>
</context>
<context>
    <name>YVQTransitionDialog</name>
    <message>
        <source>Are you sure to approve a piece of part application?</source>
        <translation>确定要审批该备件申请吗？</translation>
    </message>
    <message>
        <source>Input the comment of approve.</source>
        <translation>请输入审批意见。</translation>
    </message>
    <message>
        <source>Please input the comments of approve.</source>
        <translation>请输入审批意见。</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>A  part  has been approved successfully.</source>
        <translation>备件申请已审批通过。</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>不通过</translation>
    </message>
    <message>
        <source>A part apply has been rejected.</source>
        <translation>备件申请已驳回。</translation>
    </message>
    <message>
        <source>A  part has been approved successfully.</source>
        <translation>备件申请已审批通过。</translation>
    </message>
</context>
</TS>
