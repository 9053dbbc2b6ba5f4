<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>YVMtrApp</name>
    <message>
        <source>Mtr. Management</source>
        <translation>物料管理</translation>
    </message>
    <message>
        <source>Mtr. Corporation Manaul</source>
        <translation>公司物料手册</translation>
    </message>
    <message>
        <source>Mtr. Corporation Manual</source>
        <translation>公司物料手册</translation>
    </message>
    <message>
        <source>Ship &amp; Mtr. Configure Management</source>
        <translation>船舶物料配置管理</translation>
    </message>
    <message>
        <source>Mtr. Ship Configure</source>
        <translation>船舶物料配置</translation>
    </message>
    <message>
        <source>Mtr. Apply</source>
        <translation>物料申请</translation>
    </message>
    <message>
        <source>Mtr. Send sheet</source>
        <translation>物料发送单</translation>
    </message>
    <message>
        <source>Mtr. Send Sheet</source>
        <translation>物料发送单</translation>
    </message>
    <message>
        <source>Mtr. Approve</source>
        <translation>物料审批</translation>
    </message>
    <message>
        <source>Mtr. Finance</source>
        <translation>物料财务</translation>
    </message>
    <message>
        <source>Mtr. Ship Setting</source>
        <translation>船舶物料设置</translation>
    </message>
    <message>
        <source>Mtr. Stock Alarm</source>
        <translation>物料库存提醒</translation>
    </message>
</context>
<context>
    <name>YVMtrApplyWin</name>
    <message>
        <source>Org Tree</source>
        <translation>组织机构树</translation>
    </message>
    <message>
        <source>Include Child Department Apply Sheet</source>
        <translation>包含下级部门申请单</translation>
    </message>
    <message>
        <source>The organisation tree comes with the spare-parts plug-in, which is not installed: no department can be chosen.</source>
        <translation>组织机构树由备件插件提供，该插件未安装：无法选择部门。</translation>
    </message>
    <message>
        <source>Mtr. Apply List</source>
        <translation>物料申请单列表</translation>
    </message>
    <message>
        <source>Mtr. Apply Detail</source>
        <translation>物料申请单详细信息</translation>
    </message>
    <message>
        <source>Mtr. Apply Detail List</source>
        <translation>物料申请明细列表</translation>
    </message>
    <message>
        <source>Mtr. Apply History List</source>
        <translation>物料申请审批历史</translation>
    </message>
</context>
<context>
    <name>YVMtrApproveWin</name>
    <message>
        <source>Org Tree</source>
        <translation>组织机构树</translation>
    </message>
    <message>
        <source>The organisation tree comes with the spare-parts plug-in, which is not installed: no department can be chosen.</source>
        <translation>组织机构树由备件插件提供，该插件未安装：无法选择部门。</translation>
    </message>
    <message>
        <source>Mtr. Apply List</source>
        <translation>物料申请单列表</translation>
    </message>
    <message>
        <source>Mtr. Apply Detail</source>
        <translation>物料申请单详细信息</translation>
    </message>
    <message>
        <source>Mtr. Apply Detail List</source>
        <translation>物料申请明细列表</translation>
    </message>
    <message>
        <source>Mtr. Apply History List</source>
        <translation>物料申请审批历史</translation>
    </message>
</context>
<context>
    <name>YVMtrCorpInfoAdd</name>
    <message>
        <source>Add Corporation Material</source>
        <translation>新增公司物料</translation>
    </message>
    <message>
        <source>Edit Corporation Material</source>
        <translation>编辑公司物料</translation>
    </message>
    <message>
        <source>A piece of corp. mtr. information has been added successfully.</source>
        <translation>公司物料信息已成功新增。</translation>
    </message>
    <message>
        <source>A piece of corp. mtr. information has been edited successfully.</source>
        <translation>公司物料信息已成功修改。</translation>
    </message>
    <message>
        <source>Material Chinese Name</source>
        <translation>物料中文名称</translation>
    </message>
    <message>
        <source>Please input Chinese name of the material.</source>
        <translation>请输入物料的中文名称。</translation>
    </message>
    <message>
        <source>Material English Name</source>
        <translation>物料英文名称</translation>
    </message>
    <message>
        <source>Please input English name of the material.</source>
        <translation>请输入物料的英文名称。</translation>
    </message>
    <message>
        <source>Another Name</source>
        <translation>别名</translation>
    </message>
    <message>
        <source>Please input another Chinese name of the material.</source>
        <translation>请输入物料的中文别名。</translation>
    </message>
    <message>
        <source>Another English Name</source>
        <translation>英文别名</translation>
    </message>
    <message>
        <source>Please input another English name of the material.</source>
        <translation>请输入物料的英文别名。</translation>
    </message>
    <message>
        <source>IMPA Code</source>
        <translation>IMPA代码</translation>
    </message>
    <message>
        <source>Please input IMPA code of the material.</source>
        <translation>请输入物料的IMPA代码。</translation>
    </message>
    <message>
        <source>Material Unit</source>
        <translation>物料单位</translation>
    </message>
    <message>
        <source>Please select the unit of the material.</source>
        <translation>请选择物料的单位。</translation>
    </message>
    <message>
        <source>Material Model</source>
        <translation>物料型号</translation>
    </message>
    <message>
        <source>Please input material model.</source>
        <translation>请输入物料型号。</translation>
    </message>
    <message>
        <source>Material English Model</source>
        <translation>物料英文型号</translation>
    </message>
    <message>
        <source>Please input material english model.</source>
        <translation>请输入物料英文型号。</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input remark.</source>
        <translation>请输入备注。</translation>
    </message>
    <message>
        <source>Please input a name of mtr.</source>
        <translation>请输入物料名称。</translation>
    </message>
    <message>
        <source>A name of mtr. can not be null, length limited to 100 characters.</source>
        <translation>物料名称不能为空，长度限100个字符。</translation>
    </message>
    <message>
        <source>Please input a english name of mtr.</source>
        <translation>请输入物料英文名称。</translation>
    </message>
    <message>
        <source>Please update the IMPA code set six chars.</source>
        <translation>请将IMPA代码改为六个字符。</translation>
    </message>
    <message>
        <source>Please select the material unit.</source>
        <translation>请选择物料单位。</translation>
    </message>
    <message>
        <source>SelectFromManual</source>
        <translation>从手册选择</translation>
    </message>
</context>
<context>
    <name>YVMtrCorpInfoDetail</name>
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
        <source>Material Unit</source>
        <translation>物料单位</translation>
    </message>
    <message>
        <source>Material Model</source>
        <translation>物料型号</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Failed to get the material blueprint information.</source>
        <translation>获取物料图纸信息失败。</translation>
    </message>
    <message>
        <source>No drawing</source>
        <translation>无图纸</translation>
    </message>
</context>
<context>
    <name>YVMtrCorpInfoList</name>
    <message>
        <source>IMPA Cd</source>
        <translation>IMPA代码</translation>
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
        <source>Material Other Name</source>
        <translation>物料别名</translation>
    </message>
    <message>
        <source>Material Model</source>
        <translation>物料型号</translation>
    </message>
    <message>
        <source>Material Unit Name</source>
        <translation>物料单位名称</translation>
    </message>
    <message>
        <source>Please select a piece of crop. Information to edit.</source>
        <translation>请选择一条公司物料信息进行编辑。</translation>
    </message>
    <message>
        <source>Please select a piece of crop. Information to edit,or you won&apos;t edit</source>
        <translation>请选择一条公司物料信息进行编辑，否则无法编辑</translation>
    </message>
    <message>
        <source>Please select a piece of crop. mtr. Information to delete.</source>
        <translation>请选择一条公司物料信息进行删除。</translation>
    </message>
    <message>
        <source>Are you sure to delete piece of corp. mtr. info?</source>
        <translation>确定要删除这条公司物料信息吗？</translation>
    </message>
    <message>
        <source>A piece of corp. information has been deleted successfully.</source>
        <translation>公司物料信息已成功删除。</translation>
    </message>
    <message>
        <source>You can&apos;t add corporation material mannual before you choose a specific material.</source>
        <translation>请先选择具体的物料分类，再新增公司物料。</translation>
    </message>
    <message>
        <source>YVMtrCorpInfoList</source>
        <translation>公司物料列表</translation>
    </message>
    <message>
        <source>Please select a piece of crop. mtr. Information to delete,or you won&apos;t delete</source>
        <translation>请选择一条公司物料信息进行删除，否则无法删除</translation>
    </message>
</context>
<context>
    <name>YVMtrCorpList</name>
    <message>
        <source>Company Number</source>
        <translation>公司编号</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>公司名称</translation>
    </message>
    <message>
        <source>Company Choose</source>
        <translation>选择公司</translation>
    </message>
    <message>
        <source>Please select a company.</source>
        <translation>请选择一个公司。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
</context>
<context>
    <name>YVMtrCorpManaulWin</name>
    <message>
        <source>Mtr. Tree</source>
        <translation>物料树</translation>
    </message>
    <message>
        <source>Mtr. Info List</source>
        <translation>物料信息列表</translation>
    </message>
    <message>
        <source>Mtr. Info Detail</source>
        <translation>物料详细信息</translation>
    </message>
    <message>
        <source>Mtr. Dynamic Info List</source>
        <translation>物料动态信息列表</translation>
    </message>
</context>
<context>
    <name>YVMtrCorpManualSubWin</name>
    <message>
        <source>Select Corp Material</source>
        <translation>选择公司物料</translation>
    </message>
    <message>
        <source>Please select a material.</source>
        <translation>请选择一种物料。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>YVMtrCorpSelect</name>
    <message>
        <source>Failed to get the company&apos;s information.</source>
        <translation>获取公司信息失败。</translation>
    </message>
    <message>
        <source>Choose Company</source>
        <translation>选择公司</translation>
    </message>
</context>
<context>
    <name>YVMtrManualInfoDetail</name>
    <message>
        <source>Failed to get the material info detail info.</source>
        <translation>获取物料详细信息失败。</translation>
    </message>
    <message>
        <source>Material Info Number</source>
        <translation>物料编号</translation>
    </message>
    <message>
        <source>Std Number</source>
        <translation>分类编号</translation>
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
    <name>YVMtrManualInfoList</name>
    <message>
        <source>msi Cd</source>
        <translation>IMPA代码</translation>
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
</context>
<context>
    <name>YVMtrManualWin</name>
    <message>
        <source>Select Material</source>
        <translation>选择物料</translation>
    </message>
    <message>
        <source>Please select a material.</source>
        <translation>请选择一种物料。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>YVMtrSendSheetDetail</name>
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
        <source>Creator</source>
        <translation>创建者</translation>
    </message>
    <message>
        <source>Create Time</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>接收人</translation>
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
        <source>Receive Department</source>
        <translation>接收部门</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作人</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>邮政编码</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>供应商</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Contact telephone</source>
        <translation>联系电话</translation>
    </message>
    <message>
        <source>Contact Fax</source>
        <translation>联系传真</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVMtrSendSheetDetailList</name>
    <message>
        <source>Mtr. Name</source>
        <translation>物料名称</translation>
    </message>
    <message>
        <source>Mtr. Quantity</source>
        <translation>物料数量</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>单位名称</translation>
    </message>
    <message>
        <source>Please select a material sds. to edit.</source>
        <translation>请选择要编辑的物料发送单明细。</translation>
    </message>
    <message>
        <source>Please select a send sheet detail to delete.</source>
        <translation>请选择要删除的发送单明细。</translation>
    </message>
    <message>
        <source>Are you sure to delete an send sheet detail?</source>
        <translation>确定要删除该发送单明细吗？</translation>
    </message>
    <message>
        <source>A piece of mtr. sds. detail has been deleted successfully.</source>
        <translation>物料发送单明细删除成功。</translation>
    </message>
</context>
<context>
    <name>YVMtrSendSheetWin</name>
    <message>
        <source>Org Tree</source>
        <translation>组织机构树</translation>
    </message>
    <message>
        <source>Include Child Department Send Sheet</source>
        <translation>包含下级部门发送单</translation>
    </message>
    <message>
        <source>The organisation tree comes with the spare-parts plug-in, which is not installed: no department can be chosen.</source>
        <translation>组织机构树由备件插件提供，该插件未安装：无法选择部门。</translation>
    </message>
    <message>
        <source>Mtr. Send Sheet List</source>
        <translation>物料发送单列表</translation>
    </message>
    <message>
        <source>Mtr. Send Sheet Detail</source>
        <translation>物料发送单详细信息</translation>
    </message>
    <message>
        <source>Mtr. Send Sheet Detail List</source>
        <translation>物料发送单明细列表</translation>
    </message>
</context>
<context>
    <name>YVMtrShipConfigList</name>
    <message>
        <source>Entity Name</source>
        <translation>物料名称</translation>
    </message>
    <message>
        <source>Warehouse Name</source>
        <translation>仓库名称</translation>
    </message>
    <message>
        <source>Stock Quantity</source>
        <translation>库存数量</translation>
    </message>
    <message>
        <source>Entity Unit</source>
        <translation>单位</translation>
    </message>
</context>
<context>
    <name>YVMtrShipConfigWin</name>
    <message>
        <source>Mtr. Manaul Tree</source>
        <translation>物料类型树</translation>
    </message>
    <message>
        <source>Stock List</source>
        <translation>库存列表</translation>
    </message>
    <message>
        <source>Information Detail</source>
        <translation>详细信息</translation>
    </message>
</context>
<context>
    <name>YVMtrShipSettingList</name>
    <message>
        <source>You can&apos;t add ship material mannual before you choose a ship.</source>
        <translation>请先选择船舶，再新增船舶物料设置。</translation>
    </message>
    <message>
        <source>IMPA Num</source>
        <translation>IMPA编号</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>物料名称</translation>
    </message>
    <message>
        <source>Wanted Num</source>
        <translation>保有数量</translation>
    </message>
    <message>
        <source>Min Num</source>
        <translation>最低数量</translation>
    </message>
    <message>
        <source>unit Name</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Please select a piece of crop. Information to edit.</source>
        <translation>请选择要编辑的物料设置。</translation>
    </message>
    <message>
        <source>Please select a piece of crop. Information to edit,or you won&apos;t edit</source>
        <translation>请选择要编辑的物料设置，否则无法编辑</translation>
    </message>
    <message>
        <source>Please select a piece of crop. mtr. Information to delete.</source>
        <translation>请选择要删除的物料设置。</translation>
    </message>
    <message>
        <source>Are you sure to delete piece of corp. mtr. info?</source>
        <translation>确定要删除该物料设置吗？</translation>
    </message>
    <message>
        <source>A piece of corp. information has been deleted successfully.</source>
        <translation>物料设置已成功删除。</translation>
    </message>
</context>
<context>
    <name>YVMtrShipSettingWin</name>
    <message>
        <source>Mtr. Tree</source>
        <translation>物料类型树</translation>
    </message>
    <message>
        <source>Mtr. Ship Setting List</source>
        <translation>船舶物料设置列表</translation>
    </message>
    <message>
        <source>Mtr. Ship Setting Detail</source>
        <translation>物料详细信息</translation>
    </message>
</context>
<context>
    <name>YVMtrStockAlarmList</name>
    <message>
        <source>Mtr. Name</source>
        <translation>物料名称</translation>
    </message>
    <message>
        <source>Mtr. Model</source>
        <translation>物料型号</translation>
    </message>
    <message>
        <source>Wanted No.</source>
        <translation>保有数量</translation>
    </message>
    <message>
        <source>Min. No.</source>
        <translation>最低数量</translation>
    </message>
    <message>
        <source>Stock Quantity</source>
        <translation>库存数量</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Mtr. Stock Alarm List</source>
        <translation>物料库存提醒列表</translation>
    </message>
</context>
<context>
    <name>YVMtrStockAlarmWin</name>
    <message>
        <source>Mtr. Stock Alarm List</source>
        <translation>物料库存提醒列表</translation>
    </message>
    <message>
        <source>Mtr. Info Detail</source>
        <translation>物料详细信息</translation>
    </message>
</context>
<context>
    <name>YVQApplySheets</name>
    <message>
        <source>M-APS-</source>
        <translation>M-APS-</translation>
    </message>
    <message>
        <source>Failed to get mtr. application detail.</source>
        <translation>获取物料申请单详细信息失败。</translation>
    </message>
    <message>
        <source>ApprovePass</source>
        <translation>审批通过</translation>
    </message>
    <message>
        <source>ApproveRefuse</source>
        <translation>审批拒绝</translation>
    </message>
    <message>
        <source>Please select a piece of mtr. application to edit.</source>
        <translation>请选择要编辑的物料申请单。</translation>
    </message>
    <message>
        <source>Please select a piece of mtr. application to edit,or you won&apos;t edit</source>
        <translation>请选择要修改的物料申请，否则无法修改</translation>
    </message>
    <message>
        <source>Please select a piece of mtr. application to delete.</source>
        <translation>请选择要删除的物料申请单。</translation>
    </message>
    <message>
        <source>Please select a piece of mtr. application to delete,or you won&apos;t delete</source>
        <translation>请选择要删除的物料申请，否则无法删除</translation>
    </message>
    <message>
        <source>Please select a piece of mtr. application to copy.</source>
        <translation>请选择要复制的物料申请单。</translation>
    </message>
    <message>
        <source>Please select a piece of mtr. application to copy,or you won&apos;t copy</source>
        <translation>请选择要复制的物料申请，否则无法复制</translation>
    </message>
    <message>
        <source>Please select a piece of mtr apply to submit.</source>
        <translation>请选择要提交的物料申请单。</translation>
    </message>
    <message>
        <source>Please select a piece of mtr. application .</source>
        <translation>请选择一条物料申请单。</translation>
    </message>
    <message>
        <source>This application has been submitted ,you can not edit again.</source>
        <translation>该申请单已提交，不能再编辑。</translation>
    </message>
    <message>
        <source>This application has been approved ,you can not edit again.</source>
        <translation>该申请单已审批，不能再编辑。</translation>
    </message>
    <message>
        <source>This application has been submitted ,you can not delete .</source>
        <translation>该申请单已提交，不能删除。</translation>
    </message>
    <message>
        <source>This application has been submitted ,you can not delete.</source>
        <translation>该申请单已提交，不能删除。</translation>
    </message>
    <message>
        <source>This application has been approved ,you can not delete.</source>
        <translation>该申请单已审批，不能删除。</translation>
    </message>
    <message>
        <source>This application has been submitted ,you can not submitted again.</source>
        <translation>该申请已提交，不能再次提交。</translation>
    </message>
    <message>
        <source>This application has been approved ,you can not submitted again.</source>
        <translation>此申请已审批，不能再次提交。</translation>
    </message>
    <message>
        <source>This piece of mtr apply has no detail list.can not submit</source>
        <translation>该物料申请单没有明细，不能提交</translation>
    </message>
    <message>
        <source>Are you sure to submit a piece of mtr application? </source>
        <translation>确定要提交该物料申请单吗？</translation>
    </message>
    <message>
        <source>A piece of mtr. application detail has been submited successfully.</source>
        <translation>物料申请单已成功提交。</translation>
    </message>
    <message>
        <source>Are you sure to delete a piece of mtr. application? You&apos;ll delete mtr. detail application information if you are sure.</source>
        <translation>确定要删除该物料申请单吗？确定后其物料申请明细也将一并删除。</translation>
    </message>
    <message>
        <source>A piece of mtr. application detail has been deleted successfully.</source>
        <translation>物料申请已成功删除。</translation>
    </message>
    <message>
        <source>Mtr. apply sheet has finished copying,now you will edit the material apply sheet information.</source>
        <translation>物料申请单复制完成，现在请编辑该物料申请单信息。</translation>
    </message>
    <message>
        <source>Copy Mtr Apply Send Sheet</source>
        <translation>复制物料申请单</translation>
    </message>
    <message>
        <source>Please select a department.</source>
        <translation>请选择部门。</translation>
    </message>
    <message>
        <source>Department can not be null</source>
        <translation>部门不能为空</translation>
    </message>
    <message>
        <source>Please input applicant.</source>
        <translation>请输入申请人。</translation>
    </message>
    <message>
        <source>An applicant can&apos;t be null,length limited in 100 characters.</source>
        <translation>申请人不能为空，长度不超过100个字符。</translation>
    </message>
    <message>
        <source>Add Mtr. Apply</source>
        <translation>新增物料申请</translation>
    </message>
    <message>
        <source>A piece of mtr. application has been added  successfully.</source>
        <translation>物料申请单已成功添加。</translation>
    </message>
    <message>
        <source>Edit Mtr. Apply</source>
        <translation>编辑物料申请</translation>
    </message>
    <message>
        <source>A piece of mtr. application has been edited successfully.</source>
        <translation>物料申请单已成功修改。</translation>
    </message>
    <message>
        <source>Edit Mtr. Apply Sheet</source>
        <translation>编辑物料申请单</translation>
    </message>
    <message>
        <source>A piece of mtr application has been edited successfully,you can edit detail infomation at mtr apply ui.</source>
        <translation>物料申请单已成功修改，可在物料申请界面编辑明细信息。</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>物料名称</translation>
    </message>
    <message>
        <source>Apply Quantity</source>
        <translation>申请数量</translation>
    </message>
    <message>
        <source>Special Request</source>
        <translation>特殊要求</translation>
    </message>
    <message>
        <source>Please select a material application detail to edit.</source>
        <translation>请选择要编辑的物料申请明细。</translation>
    </message>
    <message>
        <source>Please select a material application detail to delete.</source>
        <translation>请选择要删除的物料申请明细。</translation>
    </message>
    <message>
        <source>Are you sure to delete a material apply detail?</source>
        <translation>确定要删除该物料申请明细吗？</translation>
    </message>
    <message>
        <source>A piece of mtr. application detail has been added successfully.</source>
        <translation>物料申请明细已成功添加。</translation>
    </message>
    <message>
        <source>A piece of mtr. application detail has been edited successfully.</source>
        <translation>物料申请明细已成功修改。</translation>
    </message>
    <message>
        <source>Please input quantity of the material.</source>
        <translation>请输入物料数量。</translation>
    </message>
    <message>
        <source>Please select quantity unit of the material.</source>
        <translation>请选择物料数量单位。</translation>
    </message>
    <message>
        <source>Please input special request of the material.</source>
        <translation>请输入物料的特殊要求。</translation>
    </message>
    <message>
        <source>Please input remark of the material.</source>
        <translation>请输入物料备注。</translation>
    </message>
    <message>
        <source>Please select a material.</source>
        <translation>请选择物料。</translation>
    </message>
    <message>
        <source>Please input apply detail quantity.</source>
        <translation>请输入申请明细数量。</translation>
    </message>
    <message>
        <source>Apply detail quantity can&apos;t be null</source>
        <translation>申请明细数量不能为空</translation>
    </message>
    <message>
        <source>The quantity of mtr can not &lt;=0.</source>
        <translation>物料数量不能小于或等于0。</translation>
    </message>
    <message>
        <source>Please select quantity unit.</source>
        <translation>请选择数量单位。</translation>
    </message>
    <message>
        <source>Quantity unit can not be null</source>
        <translation>数量单位不能为空</translation>
    </message>
    <message>
        <source>Please input aps. code of the material application.</source>
        <translation>请输入物料申请单编号。</translation>
    </message>
    <message>
        <source>Please input applicant of the material applicant.</source>
        <translation>请输入物料申请人。</translation>
    </message>
    <message>
        <source>Please select department of the material application.</source>
        <translation>请选择物料申请部门。</translation>
    </message>
    <message>
        <source>Please select date of the material application.</source>
        <translation>请选择物料申请日期。</translation>
    </message>
    <message>
        <source>Please select wanted date of the material application.</source>
        <translation>请选择物料需求日期。</translation>
    </message>
    <message>
        <source>Please input wanted place of the material application.</source>
        <translation>请输入物料需求地点。</translation>
    </message>
    <message>
        <source>Please input apply reason of the material.</source>
        <translation>请输入物料申请原因。</translation>
    </message>
    <message>
        <source>Please input apply remark of the material.</source>
        <translation>请输入物料申请备注。</translation>
    </message>
    <message>
        <source>Aps. No</source>
        <translation>申请单号</translation>
    </message>
</context>
<context>
    <name>YVQSendSheets</name>
    <message>
        <source>A piece of mtr. sds has been start successfully.</source>
        <translation>物料发送单已发送。</translation>
    </message>
    <message>
        <source>Please select a piece of send sheet to delete.</source>
        <translation>请选择要删除的发送单。</translation>
    </message>
    <message>
        <source>Please select a sds.</source>
        <translation>请选择发送单。</translation>
    </message>
    <message>
        <source>A piece of mtr. sds. detail has been deleted successfully.</source>
        <translation>物料发送单明细删除成功。</translation>
    </message>
    <message>
        <source>Are you sure to delete a piece of send sheet? You&apos;ll delete dispatch detail order if you are sure.</source>
        <translation>确定要删除该发送单吗？发送单的明细将一并删除。</translation>
    </message>
    <message>
        <source>A piece of mtr. sds. has been added successfully.</source>
        <translation>物料发送单添加成功。</translation>
    </message>
    <message>
        <source>A piece of mtr. sds. has been edited successfully.</source>
        <translation>物料发送单编辑成功。</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>物料名称</translation>
    </message>
    <message>
        <source>Please select a Material.</source>
        <translation>请选择物料。</translation>
    </message>
    <message>
        <source>Please input count of the material.</source>
        <translation>请输入物料数量。</translation>
    </message>
    <message>
        <source>Please input remark of the material</source>
        <translation>请输入物料备注</translation>
    </message>
    <message>
        <source>A piece of mtr. sds. detail has been added successfully.</source>
        <translation>物料发送单明细添加成功。</translation>
    </message>
    <message>
        <source>A piece of mtr. sds. detail has been edited successfully.</source>
        <translation>物料发送单明细编辑成功。</translation>
    </message>
    <message>
        <source>Please select a material</source>
        <translation>请选择物料</translation>
    </message>
    <message>
        <source>Material can not be null，Please select a material.</source>
        <translation>物料不能为空，请选择物料。</translation>
    </message>
    <message>
        <source>Please input sds. count</source>
        <translation>请输入发送数量</translation>
    </message>
    <message>
        <source>Sds. count can not be null, length limited in 100 charactrs.</source>
        <translation>发送数量不能为空，长度不超过100个字符。</translation>
    </message>
    <message>
        <source>mrt count can not be zero</source>
        <translation>物料数量必须大于零</translation>
    </message>
    <message>
        <source>Select Apply Sheet</source>
        <translation>选择申请单</translation>
    </message>
    <message>
        <source>Asd. No</source>
        <translation>明细号</translation>
    </message>
    <message>
        <source>Apply Quantity</source>
        <translation>申请数量</translation>
    </message>
    <message>
        <source>Approve Quantity</source>
        <translation>批准数量</translation>
    </message>
    <message>
        <source>Apply Cost</source>
        <translation>申请费用</translation>
    </message>
    <message>
        <source>Special Request</source>
        <translation>特殊要求</translation>
    </message>
    <message>
        <source>Select Detail Info</source>
        <translation>选择明细</translation>
    </message>
    <message>
        <source>Send Sheet Info</source>
        <translation>发送单信息</translation>
    </message>
    <message>
        <source>The send sheet has been added, but these materials could not be added to it:</source>
        <translation>发送单已添加，但以下物料未能加入：</translation>
    </message>
</context>
<context>
    <name>YVQShipStock</name>
    <message>
        <source>EditApplySheet</source>
        <translation>编辑申请单</translation>
    </message>
    <message>
        <source>Please select a ship.</source>
        <translation>请选择船舶。</translation>
    </message>
    <message>
        <source>Please get the apply sheet no.</source>
        <translation>未取得申请单编号。</translation>
    </message>
    <message>
        <source>Mtr. apply sheet has finished creating,now you will edit the material apply sheet information.</source>
        <translation>物料申请单已生成，现在请编辑物料申请单信息。</translation>
    </message>
    <message>
        <source>Mtr Name</source>
        <translation>物料名称</translation>
    </message>
    <message>
        <source>Please select Mtr.</source>
        <translation>请选择物料。</translation>
    </message>
    <message>
        <source>Please select a name of mtr.</source>
        <translation>请选择物料名称。</translation>
    </message>
    <message>
        <source>A piece of corp. mtr. information has been added successfully.</source>
        <translation>公司物料信息已成功新增。</translation>
    </message>
    <message>
        <source>A piece of corp. mtr. information has been edited successfully.</source>
        <translation>公司物料信息已成功修改。</translation>
    </message>
    <message>
        <source>Mtr Type</source>
        <translation>物料类型</translation>
    </message>
    <message>
        <source>Material Status Trace List</source>
        <translation>物料状态跟踪列表</translation>
    </message>
</context>
<context>
    <name>YVQTransitionDialog</name>
    <message>
        <source>Approve Pass</source>
        <translation>审批通过</translation>
    </message>
    <message>
        <source>A  mrt  has been approved successfully.</source>
        <translation>物料申请单已审批通过。</translation>
    </message>
    <message>
        <source>Approve Fail</source>
        <translation>审批不通过</translation>
    </message>
    <message>
        <source>A mrt has been rejected successfully.</source>
        <translation>物料申请单已被拒绝。</translation>
    </message>
    <message>
        <source>Are you sure to approve a piece of mtr application?</source>
        <translation>确定要审批该物料申请单吗？</translation>
    </message>
    <message>
        <source>Please input the comment of approve.</source>
        <translation>请输入审批意见。</translation>
    </message>
    <message>
        <source>Please input a approve remark.</source>
        <translation>请输入审批意见。</translation>
    </message>
    <message>
        <source>A  mrt has been approved successfully.</source>
        <translation>物料申请单已审批通过。</translation>
    </message>
</context>
</TS>
