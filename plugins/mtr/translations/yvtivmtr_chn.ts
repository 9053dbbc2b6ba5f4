<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>YVMtrApp</name>
    <message>
        <source>Ship Material</source>
        <translation>船舶物料</translation>
    </message>
    <message>
        <source>Material Ship Setting</source>
        <translation>物料船舶设置</translation>
    </message>
    <message>
        <source>Material Apply</source>
        <translation>物料申请</translation>
    </message>
    <message>
        <source>Material Approve</source>
        <translation>物料审批</translation>
    </message>
    <message>
        <source>Material Send Sheet</source>
        <translation>物料发送单</translation>
    </message>
    <message>
        <source>Material Stock Alarm</source>
        <translation>物料库存提醒</translation>
    </message>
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
        <source>Mtr. Finance</source>
        <translation>物料财务</translation>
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
    <name>YVMtrStatusTraceList</name>
    <message>
        <source>Entity Number</source>
        <translation>实体编号</translation>
    </message>
    <message>
        <source>Org. Name</source>
        <translation>机构名称</translation>
    </message>
    <message>
        <source>Mtr Name</source>
        <translation>物料名称</translation>
    </message>
    <message>
        <source>Mtr Type</source>
        <translation>物料类型</translation>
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
        <translation>单位名称</translation>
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
        <source>Material Status Trace List</source>
        <translation>物料状态跟踪列表</translation>
    </message>
</context>
</TS>
