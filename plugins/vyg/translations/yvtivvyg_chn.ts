<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>YVVygAllInfoList</name>
    <message>
        <source>Voyage Name</source>
        <translation>航次名称</translation>
    </message>
    <message>
        <source>Start Port Name</source>
        <translation>起始港</translation>
    </message>
    <message>
        <source>Arrive Port Name</source>
        <translation>到达港</translation>
    </message>
    <message>
        <source>voyageStatusName</source>
        <translation>航次状态</translation>
    </message>
    <message>
        <source>Voyage Information List</source>
        <translation>航次信息列表</translation>
    </message>
    <message>
        <source>Please select a voyage</source>
        <translation>请选择航次</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>YVVygApp</name>
    <message>
        <source>Vyg. Management</source>
        <translation>航次管理</translation>
    </message>
    <message>
        <source>Vyg. LineManagement</source>
        <translation>航线管理</translation>
    </message>
    <message>
        <source>Vyg. PlanManagement</source>
        <translation>航次计划管理</translation>
    </message>
    <message>
        <source>Vyg. TraceManagement</source>
        <translation>航次跟踪管理</translation>
    </message>
    <message>
        <source>Vyg. ItemManagement</source>
        <translation>航次事项管理</translation>
    </message>
</context>
<context>
    <name>YVVygLineInfoAdd</name>
    <message>
        <source>Port Code</source>
        <translation>港口代码</translation>
    </message>
    <message>
        <source>Port Name</source>
        <translation>港口名称</translation>
    </message>
    <message>
        <source>Add voyage shipLine information</source>
        <translation>添加航线信息</translation>
    </message>
    <message>
        <source>Edit voyage shipLine information</source>
        <translation>修改航线信息</translation>
    </message>
    <message>
        <source>A Crop. shipLine has been added successfully.</source>
        <translation>公司航线已成功添加。</translation>
    </message>
    <message>
        <source>A Crop. shipLine has been edited successfully.</source>
        <translation>公司航线已成功修改。</translation>
    </message>
    <message>
        <source>Chinese Name</source>
        <translation>中文名称</translation>
    </message>
    <message>
        <source>Please input Chinese name of the Crop. shipLine.</source>
        <translation>请输入公司航线的中文名称。</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Please input English name of the shipLine.</source>
        <translation>请输入航线的英文名称。</translation>
    </message>
    <message>
        <source>ShipLine Code</source>
        <translation>航线编号</translation>
    </message>
    <message>
        <source>Please input shipLine code of the Crop. shipLine.</source>
        <translation>请输入公司航线编号。</translation>
    </message>
    <message>
        <source>shipLine Type</source>
        <translation>航线类型</translation>
    </message>
    <message>
        <source>Please select type of the shipLine.</source>
        <translation>请选择航线类型。</translation>
    </message>
    <message>
        <source>Start Port</source>
        <translation>起始港</translation>
    </message>
    <message>
        <source>Please select start port of shipLine</source>
        <translation>请选择航线的起始港</translation>
    </message>
    <message>
        <source>End Port</source>
        <translation>终点港</translation>
    </message>
    <message>
        <source>Please select end port of shipLine</source>
        <translation>请选择航线的终点港</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input remark of the shipLine.</source>
        <translation>请输入航线的备注。</translation>
    </message>
    <message>
        <source>Please input Chinese name or English name of the shipLine at least one</source>
        <translation>请至少输入航线的中文名称或英文名称之一</translation>
    </message>
    <message>
        <source>Please set the crop. shipLine&apos;s type</source>
        <translation>请设置公司航线的类型</translation>
    </message>
    <message>
        <source>Please set the start port of shipLine</source>
        <translation>请设置航线的起始港</translation>
    </message>
    <message>
        <source>Please set the end port of shipLine</source>
        <translation>请设置航线的终点港</translation>
    </message>
</context>
<context>
    <name>YVVygLineInfoDetail</name>
    <message>
        <source>Failed to get the Crop. shipLine&apos;s detail info.</source>
        <translation>获取公司航线详细信息失败。</translation>
    </message>
    <message>
        <source>Chinese Name</source>
        <translation>中文名称</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>ShipLine Code</source>
        <translation>航线编号</translation>
    </message>
    <message>
        <source>ShipLine Type</source>
        <translation>航线类型</translation>
    </message>
    <message>
        <source>Start Port</source>
        <translation>起始港</translation>
    </message>
    <message>
        <source>End Port</source>
        <translation>终点港</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVVygLineInfoList</name>
    <message>
        <source>shipLine Name</source>
        <translation>航线名称</translation>
    </message>
    <message>
        <source>Start Port</source>
        <translation>起始港</translation>
    </message>
    <message>
        <source>Arrive Port</source>
        <translation>到达港</translation>
    </message>
    <message>
        <source>shipLine Type</source>
        <translation>航线类型</translation>
    </message>
    <message>
        <source>Please select a Crop. ship-line to edit.</source>
        <translation>请选择要修改的公司航线。</translation>
    </message>
    <message>
        <source>Please select a Crop. ship-line to delete.</source>
        <translation>请选择要删除的公司航线。</translation>
    </message>
    <message>
        <source>Are you sure to delete a Crop. ship-line? </source>
        <translation>确定要删除该公司航线吗？</translation>
    </message>
    <message>
        <source>A Crop. ship-line has been deleted successfully.</source>
        <translation>公司航线已成功删除。</translation>
    </message>
</context>
<context>
    <name>YVVygLineManagementWin</name>
    <message>
        <source>Crop. ShipLine List</source>
        <translation>公司航线列表</translation>
    </message>
    <message>
        <source>Crop. ShipLine Detail</source>
        <translation>公司航线详细信息</translation>
    </message>
    <message>
        <source>Crop. ShipLine Prepare</source>
        <translation>航线准备事项</translation>
    </message>
</context>
<context>
    <name>YVVygLinePrePareAdd</name>
    <message>
        <source>Add Prepare Info</source>
        <translation>添加准备事项</translation>
    </message>
    <message>
        <source>Edit Prepare Info</source>
        <translation>修改准备事项</translation>
    </message>
    <message>
        <source>A piece of shipping line prepare information has been added successfully.</source>
        <translation>航线准备事项已成功添加。</translation>
    </message>
    <message>
        <source>A piece of shipping prepare information has been edited successfully.</source>
        <translation>航线准备事项已成功修改。</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Please input Content</source>
        <translation>请输入内容</translation>
    </message>
    <message>
        <source>Desc</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Please input Desc</source>
        <translation>请输入描述</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please Input Memo.</source>
        <translation>请输入备注。</translation>
    </message>
</context>
<context>
    <name>YVVygLinePrePareList</name>
    <message>
        <source>Prepare Context</source>
        <translation>准备内容</translation>
    </message>
    <message>
        <source>Prepare Desc</source>
        <translation>准备描述</translation>
    </message>
    <message>
        <source>Please select a piece of prepare info to edit.</source>
        <translation>请选择要修改的准备事项。</translation>
    </message>
    <message>
        <source>Please select a piece of prepare info to edit</source>
        <translation>请选择要修改的准备事项</translation>
    </message>
    <message>
        <source>Please select a piece of prepare info to delete.</source>
        <translation>请选择要删除的准备事项。</translation>
    </message>
    <message>
        <source>Are you sure to delete this piece of prepare info ?</source>
        <translation>确定要删除该准备事项吗？</translation>
    </message>
    <message>
        <source>A piece of prepare has been deleted successfully.</source>
        <translation>准备事项已成功删除。</translation>
    </message>
</context>
<context>
    <name>YVVygLineSelectList</name>
    <message>
        <source>shipLine Name</source>
        <translation>航线名称</translation>
    </message>
    <message>
        <source>Start Port</source>
        <translation>起始港</translation>
    </message>
    <message>
        <source>Arrive Port</source>
        <translation>到达港</translation>
    </message>
    <message>
        <source>shipLine Type</source>
        <translation>航线类型</translation>
    </message>
    <message>
        <source>Voyage Information List</source>
        <translation>航次信息列表</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>YVVygNumInfoDetail</name>
    <message>
        <source>Failed to get the vyg num info detail.</source>
        <translation>获取航次详细信息失败。</translation>
    </message>
    <message>
        <source>Plan Code</source>
        <translation>计划编号</translation>
    </message>
    <message>
        <source>Please input Plan Code of the ship.</source>
        <translation>请输入航次计划编号。</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>计划名称</translation>
    </message>
    <message>
        <source>Please input Plan Name of the ship.</source>
        <translation>请输入计划名称。</translation>
    </message>
    <message>
        <source>Plan Chinese Name </source>
        <translation>计划中文名称</translation>
    </message>
    <message>
        <source>Plan Chinese Name.</source>
        <translation>计划中文名称。</translation>
    </message>
    <message>
        <source>Plan English Name </source>
        <translation>计划英文名称</translation>
    </message>
    <message>
        <source>Plan English Name.</source>
        <translation>计划英文名称。</translation>
    </message>
    <message>
        <source>Plan Start Port</source>
        <translation>计划起始港</translation>
    </message>
    <message>
        <source>Start Port of the ship.</source>
        <translation>船舶的起始港。</translation>
    </message>
    <message>
        <source>Plan End Port</source>
        <translation>计划终点港</translation>
    </message>
    <message>
        <source>End Port of the ship.</source>
        <translation>船舶的终点港。</translation>
    </message>
    <message>
        <source>Plan Start Time</source>
        <translation>计划开航时间</translation>
    </message>
    <message>
        <source>The Plan Start Time.</source>
        <translation>计划开航时间。</translation>
    </message>
    <message>
        <source>Plan Arrive Time</source>
        <translation>计划到达时间</translation>
    </message>
    <message>
        <source>The Plan End Time.</source>
        <translation>计划到达时间。</translation>
    </message>
    <message>
        <source>Real Start Time</source>
        <translation>实际开航时间</translation>
    </message>
    <message>
        <source>The Real Start Time.</source>
        <translation>实际开航时间。</translation>
    </message>
    <message>
        <source>Real Arrive Time</source>
        <translation>实际到达时间</translation>
    </message>
    <message>
        <source>The Real End Time.</source>
        <translation>实际到达时间。</translation>
    </message>
    <message>
        <source>Sailing Time</source>
        <translation>航行时间</translation>
    </message>
    <message>
        <source>Sailing Time.</source>
        <translation>航行时间。</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>航程</translation>
    </message>
    <message>
        <source>RealArrivePort</source>
        <translation>实际到达港</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVVygPlanInfoAdd</name>
    <message>
        <source>Add Plan Info.</source>
        <translation>添加航次计划</translation>
    </message>
    <message>
        <source>Edit Plan Info.</source>
        <translation>修改航次计划</translation>
    </message>
    <message>
        <source>A piece of vyg information has been added successfully.</source>
        <translation>航次信息已成功添加。</translation>
    </message>
    <message>
        <source>A piece of vyg information has been edited successfully.</source>
        <translation>航次信息已成功修改。</translation>
    </message>
    <message>
        <source>Plan Code</source>
        <translation>计划编号</translation>
    </message>
    <message>
        <source>Please input Plan Code of the ship 100.</source>
        <translation>请输入航次计划编号（100字节以内）。</translation>
    </message>
    <message>
        <source>Line Name</source>
        <translation>航线名称</translation>
    </message>
    <message>
        <source>Please select line of the company.</source>
        <translation>请选择公司的航线。</translation>
    </message>
    <message>
        <source>Plan Start Port</source>
        <translation>计划起始港</translation>
    </message>
    <message>
        <source>Please input Start Port of the ship.</source>
        <translation>请输入船舶的起始港。</translation>
    </message>
    <message>
        <source>Plan End Port</source>
        <translation>计划终点港</translation>
    </message>
    <message>
        <source>Please input End Port of the ship.</source>
        <translation>请输入船舶的终点港。</translation>
    </message>
    <message>
        <source>Plan Chinese Name </source>
        <translation>计划中文名称</translation>
    </message>
    <message>
        <source>Please input Chinese Name of the voyage.</source>
        <translation>请输入航次的中文名称。</translation>
    </message>
    <message>
        <source>Plan English Name </source>
        <translation>计划英文名称</translation>
    </message>
    <message>
        <source>Please input English Name of the voyage.</source>
        <translation>请输入航次的英文名称。</translation>
    </message>
    <message>
        <source>Plan Start Time</source>
        <translation>计划开航时间</translation>
    </message>
    <message>
        <source>Please Select The Plan Start Time.</source>
        <translation>请选择计划开航时间。</translation>
    </message>
    <message>
        <source>Plan Arrive Time</source>
        <translation>计划到达时间</translation>
    </message>
    <message>
        <source>Please Select The Plan Arrive Time.</source>
        <translation>请选择计划到达时间。</translation>
    </message>
    <message>
        <source>Sail Time (Hour)</source>
        <translation>航行时间（小时）</translation>
    </message>
    <message>
        <source>SailTime base on start time and end time.</source>
        <translation>航行时间由开航时间和到达时间算出。</translation>
    </message>
    <message>
        <source>Range (nautical mile)</source>
        <translation>航程（海里）</translation>
    </message>
    <message>
        <source>Please input Range.</source>
        <translation>请输入航程。</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please Input Memo.</source>
        <translation>请输入备注。</translation>
    </message>
    <message>
        <source>Plan line name can not be null.</source>
        <translation>计划航线名称不能为空。</translation>
    </message>
    <message>
        <source>Start port can not be null.</source>
        <translation>起始港不能为空。</translation>
    </message>
    <message>
        <source>End port can not be null.</source>
        <translation>终点港不能为空。</translation>
    </message>
    <message>
        <source>Start Time can not beyoned Arrive Time.</source>
        <translation>开航时间必须早于到达时间。</translation>
    </message>
    <message>
        <source>selectFromVoyage</source>
        <translation>从已有航次选择</translation>
    </message>
</context>
<context>
    <name>YVVygPlanInfoList</name>
    <message>
        <source>Voyage Name</source>
        <translation>航次名称</translation>
    </message>
    <message>
        <source>Voyage Name En</source>
        <translation>航次英文名称</translation>
    </message>
    <message>
        <source>Start Port Name</source>
        <translation>起始港</translation>
    </message>
    <message>
        <source>Arrive Port Name</source>
        <translation>到达港</translation>
    </message>
    <message>
        <source>plan Leave Time</source>
        <translation>计划离港时间</translation>
    </message>
    <message>
        <source>Real Leave Time</source>
        <translation>实际离港时间</translation>
    </message>
    <message>
        <source>plan Arrive Time</source>
        <translation>计划到达时间</translation>
    </message>
    <message>
        <source>voyageStatusName</source>
        <translation>航次状态</translation>
    </message>
    <message>
        <source>Please select a piece of plan info to edit.</source>
        <translation>请选择要修改的航次计划。</translation>
    </message>
    <message>
        <source>Please select a piece of plan info to edit</source>
        <translation>请选择要修改的航次计划</translation>
    </message>
    <message>
        <source>Please select a piece of plan info to delete.</source>
        <translation>请选择要删除的航次计划。</translation>
    </message>
    <message>
        <source>Are you sure to delete this piece of vyg plan info ?</source>
        <translation>确定要删除该航次计划吗？</translation>
    </message>
    <message>
        <source>A piece of plan voyage info has been deleted successfully.</source>
        <translation>航次计划已成功删除。</translation>
    </message>
    <message>
        <source>Navigation Started</source>
        <translation>已开航</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>StartNavigation</source>
        <translation>开航</translation>
    </message>
    <message>
        <source>Please select a piece of plan info to start.</source>
        <translation>请选择要开航的航次计划。</translation>
    </message>
    <message>
        <source>Are you sure to start navigation?</source>
        <translation>确定要开航吗？</translation>
    </message>
    <message>
        <source>A piece of plan voyage Start Navigation successfully.</source>
        <translation>航次计划已成功开航。</translation>
    </message>
    <message>
        <source>Filed</source>
        <translation>归档</translation>
    </message>
    <message>
        <source>Please select a plan voyage information to filed navigation.</source>
        <translation>请选择要归档的航次。</translation>
    </message>
    <message>
        <source>Are you sure to filed navigation?</source>
        <translation>确定要将该航次归档吗？</translation>
    </message>
    <message>
        <source>A piece of plan voyage has been filed Navigation successfully.</source>
        <translation>航次已成功归档。</translation>
    </message>
    <message>
        <source>Please select a ship.</source>
        <translation>请选择船舶。</translation>
    </message>
    <message>
        <source>This plan started,can not delete.</source>
        <translation>该航次已开航，不能删除。</translation>
    </message>
    <message>
        <source>The voyage has been finished,can not delete.</source>
        <translation>该航次已完成，不能删除。</translation>
    </message>
</context>
<context>
    <name>YVVygPlanManagementWin</name>
    <message>
        <source>Vyg. PlanInfo List</source>
        <translation>航次计划列表</translation>
    </message>
    <message>
        <source>Vyg. NumInfo Detail</source>
        <translation>航次详细信息</translation>
    </message>
</context>
<context>
    <name>YVVygTraceManagementWin</name>
    <message>
        <source>Voyage Number Information List</source>
        <translation>航次信息列表</translation>
    </message>
    <message>
        <source>Voyage Number Information Detail</source>
        <translation>航次详细信息</translation>
    </message>
</context>
</TS>
