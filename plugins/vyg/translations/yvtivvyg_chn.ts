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
    <name>YVVygAssignmentWin</name>
    <message>
        <source>Port Code</source>
        <translation>港口代码</translation>
    </message>
    <message>
        <source>Port Name</source>
        <translation>港口名称</translation>
    </message>
    <message>
        <source>Assign Person</source>
        <translation>派遣人员</translation>
    </message>
    <message>
        <source>Edit Assign Person</source>
        <translation>修改派员</translation>
    </message>
    <message>
        <source>A person has been assigned successfully.</source>
        <translation>人员已成功派遣。</translation>
    </message>
    <message>
        <source>Person Name</source>
        <translation>人员姓名</translation>
    </message>
    <message>
        <source>Please select a person.</source>
        <translation>请选择人员。</translation>
    </message>
    <message>
        <source>Duty Name</source>
        <translation>职务名称</translation>
    </message>
    <message>
        <source>Please select a ship duty.</source>
        <translation>请选择船舶职务。</translation>
    </message>
    <message>
        <source>Plan Board Date</source>
        <translation>计划上船日期</translation>
    </message>
    <message>
        <source>Plan Board Date.</source>
        <translation>计划上船日期。</translation>
    </message>
    <message>
        <source>Plan Disembark Date</source>
        <translation>计划下船日期</translation>
    </message>
    <message>
        <source>Plan Disembark Date.</source>
        <translation>计划下船日期。</translation>
    </message>
    <message>
        <source>Plan Start Port</source>
        <translation>计划起始港</translation>
    </message>
    <message>
        <source>Please select port of go on aboard.</source>
        <translation>请选择上船港口。</translation>
    </message>
    <message>
        <source>Plan End Port</source>
        <translation>计划终点港</translation>
    </message>
    <message>
        <source>Please select port of go off aboard.</source>
        <translation>请选择下船港口。</translation>
    </message>
    <message>
        <source>Please select a duty.</source>
        <translation>请选择职务。</translation>
    </message>
    <message>
        <source>Plan abroad date should be earlier than plan disembark date.</source>
        <translation>计划上船日期应早于计划下船日期。</translation>
    </message>
    <message>
        <source>ShipDuties Code</source>
        <translation>职务代码</translation>
    </message>
    <message>
        <source>ShipDuties Name</source>
        <translation>职务名称</translation>
    </message>
</context>
<context>
    <name>YVVygFinishEdit</name>
    <message>
        <source>The real arrival must not be before the real departure.</source>
        <translation>实际到达时间不能早于实际离港时间。</translation>
    </message>
    <message>
        <source>Voyage Finish Edit</source>
        <translation>航次结束</translation>
    </message>
    <message>
        <source>A piece of vyg real information has been finished successfully.</source>
        <translation>航次实际信息已成功记录，航次已完成。</translation>
    </message>
    <message>
        <source>Port Code</source>
        <translation>港口代码</translation>
    </message>
    <message>
        <source>Port Name</source>
        <translation>港口名称</translation>
    </message>
    <message>
        <source>Real Arrive Port</source>
        <translation>实际到达港</translation>
    </message>
    <message>
        <source>Please select real arriving port of voyage</source>
        <translation>请选择航次的实际到达港</translation>
    </message>
    <message>
        <source>Real Arrive Time</source>
        <translation>实际到达时间</translation>
    </message>
    <message>
        <source>Please Select real arriving time of voyage</source>
        <translation>请选择航次的实际到达时间</translation>
    </message>
    <message>
        <source>Please input Sailing Time of the ship.</source>
        <translation>航行时间。</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>航程</translation>
    </message>
    <message>
        <source>Please input Range Time of the ship.</source>
        <translation>请输入航程。</translation>
    </message>
    <message>
        <source>Please select real arriving port.</source>
        <translation>请选择实际到达港。</translation>
    </message>
    <message>
        <source>Sail Time</source>
        <translation>航行时间</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小时</translation>
    </message>
</context>
<context>
    <name>YVVygItemAlarmList</name>
    <message>
        <source>itemPlanName</source>
        <translation>计划事项名称</translation>
    </message>
    <message>
        <source>Plan Context</source>
        <translation>计划内容</translation>
    </message>
    <message>
        <source>planTime</source>
        <translation>计划时间</translation>
    </message>
    <message>
        <source>itemStatusName</source>
        <translation>事项状态</translation>
    </message>
</context>
<context>
    <name>YVVygItemManagementWin</name>
    <message>
        <source>Voyage Number List</source>
        <translation>航次列表</translation>
    </message>
    <message>
        <source>Plan Item List</source>
        <translation>计划事项列表</translation>
    </message>
    <message>
        <source>Alarm Item List</source>
        <translation>提醒事项列表</translation>
    </message>
    <message>
        <source>Implement Item List</source>
        <translation>事项执行列表</translation>
    </message>
</context>
<context>
    <name>YVVygItemVygNumList</name>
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
        <source>plan Leave Time</source>
        <translation>计划离港时间</translation>
    </message>
    <message>
        <source>plan Arrive Time</source>
        <translation>计划到达时间</translation>
    </message>
    <message>
        <source>voyage Status Name</source>
        <translation>航次状态</translation>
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
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Please select a ship</source>
        <translation>请选择船舶</translation>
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
    <name>YVVygPersonList</name>
    <message>
        <source>Employee Code</source>
        <translation>员工编号</translation>
    </message>
    <message>
        <source>Employee Name</source>
        <translation>员工姓名</translation>
    </message>
    <message>
        <source>Duties</source>
        <translation>职务</translation>
    </message>
    <message>
        <source>Plan Up Date</source>
        <translation>计划上船日期</translation>
    </message>
    <message>
        <source>Plan Dowm Date</source>
        <translation>计划下船日期</translation>
    </message>
    <message>
        <source>Plan Up Port</source>
        <translation>计划上船港</translation>
    </message>
    <message>
        <source>Plan Down Port</source>
        <translation>计划下船港</translation>
    </message>
    <message>
        <source>Real Up Date</source>
        <translation>实际上船日期</translation>
    </message>
    <message>
        <source>Real Up Port</source>
        <translation>实际上船港</translation>
    </message>
    <message>
        <source>Please select an assign person to edit.</source>
        <translation>请选择要修改的派员。</translation>
    </message>
    <message>
        <source>Please select a empName to delete.</source>
        <translation>请选择要删除的派员。</translation>
    </message>
    <message>
        <source>Are you sure to delete a empName? </source>
        <translation>确定要删除该派员吗？</translation>
    </message>
    <message>
        <source>A esoNo has been deleted successfully.</source>
        <translation>派员记录已成功删除。</translation>
    </message>
    <message>
        <source>The voyage is over: its crew assignments are its record and cannot be deleted.</source>
        <translation>该航次已结束：其派员是航次的记录，不能删除。</translation>
    </message>
</context>
<context>
    <name>YVVygPlanAnchorAdd</name>
    <message>
        <source>Add Anchorage Budget</source>
        <translation>添加计划锚泊</translation>
    </message>
    <message>
        <source>Add practicalAnchorage Budget</source>
        <translation>添加实际锚泊</translation>
    </message>
    <message>
        <source>Edit Anchorage Budget</source>
        <translation>修改锚泊信息</translation>
    </message>
    <message>
        <source>A piece of vyg budget information has been added successfully.</source>
        <translation>航次计划信息已成功添加。</translation>
    </message>
    <message>
        <source>A piece of vyg budget information has been edited successfully.</source>
        <translation>航次计划信息已成功修改。</translation>
    </message>
    <message>
        <source>Port No</source>
        <translation>港口编号</translation>
    </message>
    <message>
        <source>Port Name</source>
        <translation>港口名称</translation>
    </message>
    <message>
        <source>Please select port.</source>
        <translation>请选择港口。</translation>
    </message>
    <message>
        <source>Arrive Time</source>
        <translation>到港时间</translation>
    </message>
    <message>
        <source>Please select arrive time</source>
        <translation>请选择到港时间</translation>
    </message>
    <message>
        <source>Leave Time</source>
        <translation>离港时间</translation>
    </message>
    <message>
        <source>Please select leave time</source>
        <translation>请选择离港时间</translation>
    </message>
    <message>
        <source>Please select Stay time</source>
        <translation>锚泊时间</translation>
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
        <source>Please select a plan anchor port.</source>
        <translation>请选择锚泊港口。</translation>
    </message>
    <message>
        <source>Arriving date should be earlier than leaving date.</source>
        <translation>到港日期应早于离港日期。</translation>
    </message>
    <message>
        <source>The arriving date can not be earlier than the voyage&apos;s real start.</source>
        <translation>到港日期不能早于航次的实际开航日期。</translation>
    </message>
    <message>
        <source>Arriving time should be earlier than leaving time.</source>
        <translation>到港时间应早于离港时间。</translation>
    </message>
    <message>
        <source>Anchor Time</source>
        <translation>锚泊时间</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小时</translation>
    </message>
</context>
<context>
    <name>YVVygPlanAnchorList</name>
    <message>
        <source>portName</source>
        <translation>港口名称</translation>
    </message>
    <message>
        <source>arrivePortTime</source>
        <translation>到港时间</translation>
    </message>
    <message>
        <source>leavePortTime</source>
        <translation>离港时间</translation>
    </message>
    <message>
        <source>anchorageTime</source>
        <translation>锚泊时间</translation>
    </message>
    <message>
        <source>unitName</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Please select a piece of anchorage info to edit.</source>
        <translation>请选择要修改的锚泊信息。</translation>
    </message>
    <message>
        <source>Please select a piece of anchorage info to delete.</source>
        <translation>请选择要删除的锚泊信息。</translation>
    </message>
    <message>
        <source>Are you sure to delete this pice of anchorage info ?</source>
        <translation>确定要删除该锚泊信息吗？</translation>
    </message>
    <message>
        <source>A piece of anchorage info has been deleted successfully.</source>
        <translation>锚泊信息已成功删除。</translation>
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
        <source>SailTime base on start time and end time.</source>
        <translation>航行时间由开航时间和到达时间算出。</translation>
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
    <message>
        <source>A piece of vyg budget information has been edited successfully.</source>
        <translation>航次计划信息已成功修改。</translation>
    </message>
    <message>
        <source>If you select from exist voyage,the system will acquiescently 
 add sail prepare information which you selected.</source>
        <translation>如果从已有航次选择，系统将默认
 添加所选航次的航行准备信息。</translation>
    </message>
    <message>
        <source>Sail Time</source>
        <translation>航行时间</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>航程</translation>
    </message>
    <message>
        <source>nautical mile </source>
        <translation>海里</translation>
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
    <message>
        <source>AssignPsn</source>
        <translation>派员</translation>
    </message>
    <message>
        <source>Please select a piece of plan to assign.</source>
        <translation>请选择要派员的航次计划。</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>结束航行</translation>
    </message>
    <message>
        <source>Please select a plan voyage information to finish navigation.</source>
        <translation>请选择要结束航行的航次。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Are you sure to finish navigation?</source>
        <translation>确定要结束航行吗？</translation>
    </message>
    <message>
        <source>This of plan has already started,can not start again.</source>
        <translation>该计划已开始，不能再次开始。</translation>
    </message>
    <message>
        <source>Please select a piece of plan to assign</source>
        <translation>请选择要派员的计划</translation>
    </message>
    <message>
        <source>The voyage status did&apos;t match operate processing.</source>
        <translation>航次状态与该操作不符。</translation>
    </message>
    <message>
        <source>The voyage has been finished,can&apos;t be finished again.</source>
        <translation>此航次已结束，不能再次结束。</translation>
    </message>
    <message>
        <source>Please select a plan voyage information to finish navigation</source>
        <translation>请选择要结束航行的航次计划</translation>
    </message>
    <message>
        <source>Please select a plan voyage information to filed navigation</source>
        <translation>请选择要归档的航次计划</translation>
    </message>
    <message>
        <source>NewPlanVyg</source>
        <translation>新建航次计划</translation>
    </message>
    <message>
        <source>The voyage is over: no crew can be assigned to it.</source>
        <translation>该航次已结束：不能再向其派员。</translation>
    </message>
</context>
<context>
    <name>YVVygPlanItemAdd</name>
    <message>
        <source>Add Plan Item.</source>
        <translation>添加计划事项</translation>
    </message>
    <message>
        <source>Edit Plan Item.</source>
        <translation>修改计划事项</translation>
    </message>
    <message>
        <source>A piece of vyg budget information has been added successfully.</source>
        <translation>航次计划信息已成功添加。</translation>
    </message>
    <message>
        <source>A piece of vyg budget information has been edited successfully.</source>
        <translation>航次计划信息已成功修改。</translation>
    </message>
    <message>
        <source>Plan Item Name</source>
        <translation>计划事项名称</translation>
    </message>
    <message>
        <source>Please input plan item name.</source>
        <translation>请输入计划事项名称。</translation>
    </message>
    <message>
        <source>Plan Time</source>
        <translation>计划时间</translation>
    </message>
    <message>
        <source>Please Select The Date.</source>
        <translation>请选择日期。</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Please input plan item content.</source>
        <translation>请输入计划事项内容。</translation>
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
        <source>The plan item name can not be null.</source>
        <translation>计划事项名称不能为空。</translation>
    </message>
</context>
<context>
    <name>YVVygPlanItemList</name>
    <message>
        <source>itemPlanName</source>
        <translation>计划事项名称</translation>
    </message>
    <message>
        <source>Plan Context</source>
        <translation>计划内容</translation>
    </message>
    <message>
        <source>planTime</source>
        <translation>计划时间</translation>
    </message>
    <message>
        <source>itemStatusName</source>
        <translation>事项状态</translation>
    </message>
    <message>
        <source>Please select a piece of plan item to edit.</source>
        <translation>请选择要修改的计划事项。</translation>
    </message>
    <message>
        <source>Please select a piece of plan item to edit</source>
        <translation>请选择要修改的计划事项</translation>
    </message>
    <message>
        <source>Please select a piece of plan item to delete.</source>
        <translation>请选择要删除的计划事项。</translation>
    </message>
    <message>
        <source>Are you sure to delete this piece of plan item info ?</source>
        <translation>确定要删除该计划事项吗？</translation>
    </message>
    <message>
        <source>A pice of plan item has been deleted successfully.</source>
        <translation>计划事项已成功删除。</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Please select a piece of plan item to finished.</source>
        <translation>请选择要完成的计划事项。</translation>
    </message>
    <message>
        <source>Are you sure to finish this piece of plan item info ?</source>
        <translation>确定要完成该计划事项吗？</translation>
    </message>
    <message>
        <source>A pice of plan item finished successfully.</source>
        <translation>计划事项已成功完成。</translation>
    </message>
    <message>
        <source>The piece of plan item has finished, can&apos;t be edited.</source>
        <translation>该计划事项已完成，不能修改。</translation>
    </message>
    <message>
        <source>The piece of plan item has finished, can&apos;t be edited</source>
        <translation>该计划事项已完成，不能修改</translation>
    </message>
    <message>
        <source>You can&apos;t delete it since it has finished.</source>
        <translation>该事项已完成，不能删除。</translation>
    </message>
    <message>
        <source>Please select a piece of plan item to delete</source>
        <translation>请选择要删除的计划事项</translation>
    </message>
    <message>
        <source>It has been finished.</source>
        <translation>已完成。</translation>
    </message>
    <message>
        <source>Please select a piece of plan item to finished</source>
        <translation>请选择要完成的计划项目</translation>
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
    <message>
        <source>Vyg. Prepare List</source>
        <translation>航次准备事项列表</translation>
    </message>
    <message>
        <source>Vyg. PlanAnchor List</source>
        <translation>计划锚泊列表</translation>
    </message>
    <message>
        <source>Vyg. PlanItem List</source>
        <translation>计划事项列表</translation>
    </message>
    <message>
        <source>Vyg. Assign Person List</source>
        <translation>航次派员列表</translation>
    </message>
</context>
<context>
    <name>YVVygPrePareAdd</name>
    <message>
        <source>Add Prepare Info</source>
        <translation>添加准备事项</translation>
    </message>
    <message>
        <source>Edit Prepare Info</source>
        <translation>修改准备事项</translation>
    </message>
    <message>
        <source>A piece of vyg prepare information has been added successfully.</source>
        <translation>航次准备事项已成功添加。</translation>
    </message>
    <message>
        <source>A piece of vyg prepare information has been edited successfully.</source>
        <translation>航次准备事项已成功修改。</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Please input Content 100</source>
        <translation>请输入内容（100字节以内）</translation>
    </message>
    <message>
        <source>Desc</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Please input Desc 1024</source>
        <translation>请输入描述（1024字节以内）</translation>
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
        <source>Prepare contrant can not be null,Please input at lest one of them.</source>
        <translation>准备内容不能为空，请输入。</translation>
    </message>
    <message>
        <source>Prepare desc and contrant can not be null,Please input at lest one of them.</source>
        <translation>准备内容不能为空，请输入。</translation>
    </message>
</context>
<context>
    <name>YVVygPrePareList</name>
    <message>
        <source>prepare Content</source>
        <translation>准备内容</translation>
    </message>
    <message>
        <source>prepare Desc</source>
        <translation>准备描述</translation>
    </message>
    <message>
        <source>prepare Status</source>
        <translation>准备状态</translation>
    </message>
    <message>
        <source>Please select a piece of prepare info to edit.</source>
        <translation>请选择要修改的准备事项。</translation>
    </message>
    <message>
        <source>Please select a piece of prepare info to delete.</source>
        <translation>请选择要删除的准备事项。</translation>
    </message>
    <message>
        <source>Are you sure to delete this pice of prepare info ?</source>
        <translation>确定要删除该准备事项吗？</translation>
    </message>
    <message>
        <source>A pice of prepare has been deleted successfully.</source>
        <translation>准备事项已成功删除。</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Please select a piece of prepare info to finished.</source>
        <translation>请选择要完成的准备事项。</translation>
    </message>
    <message>
        <source>Are you sure to finish this prepare info ?</source>
        <translation>确定要完成该准备事项吗？</translation>
    </message>
    <message>
        <source>A pice of prepare finished successfully.</source>
        <translation>准备事项已成功完成。</translation>
    </message>
    <message>
        <source>The piece of prepare info has been finished , can&apos;t be edited again.</source>
        <translation>该准备事项已完成，不能再修改。</translation>
    </message>
    <message>
        <source>The piece of prepare info has been finished,can not delete.</source>
        <translation>该准备事项已完成，不能删除。</translation>
    </message>
    <message>
        <source>The prepare info has been finished, can&apos;t be finished again.</source>
        <translation>该准备事项已完成，不能再次完成。</translation>
    </message>
</context>
<context>
    <name>YVVygTraceItemAdd</name>
    <message>
        <source>Add item implement information</source>
        <translation>添加事项执行记录</translation>
    </message>
    <message>
        <source>Edit item implement information</source>
        <translation>修改事项执行记录</translation>
    </message>
    <message>
        <source>An implement item has been added successfully.</source>
        <translation>事项执行记录已成功添加。</translation>
    </message>
    <message>
        <source>An implement item has been edited successfully.</source>
        <translation>事项执行记录已成功修改。</translation>
    </message>
    <message>
        <source>Chinese Name</source>
        <translation>中文名称</translation>
    </message>
    <message>
        <source>Please input Chinese name of implement item.</source>
        <translation>请输入执行事项的中文名称。</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Please input English name of the implement item.</source>
        <translation>请输入执行事项的英文名称。</translation>
    </message>
    <message>
        <source>Implement Time</source>
        <translation>执行时间</translation>
    </message>
    <message>
        <source>Please select Implement Time.</source>
        <translation>请选择执行时间。</translation>
    </message>
    <message>
        <source>Implement Context</source>
        <translation>执行内容</translation>
    </message>
    <message>
        <source>Please input implement context.</source>
        <translation>请输入执行内容。</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input remark of the implement item.</source>
        <translation>请输入执行事项的备注。</translation>
    </message>
    <message>
        <source>Please input Chinese name or English name of the implement item at least one</source>
        <translation>请至少输入执行事项的中文名称或英文名称之一</translation>
    </message>
    <message>
        <source>Please set the implement context</source>
        <translation>请设置执行内容</translation>
    </message>
</context>
<context>
    <name>YVVygTraceItemList</name>
    <message>
        <source>Execute item name</source>
        <translation>执行事项名称</translation>
    </message>
    <message>
        <source>Item english name</source>
        <translation>事项英文名称</translation>
    </message>
    <message>
        <source>Execute Date</source>
        <translation>执行日期</translation>
    </message>
    <message>
        <source>Execute Description</source>
        <translation>执行描述</translation>
    </message>
    <message>
        <source>Please select an item implement to edit.</source>
        <translation>请选择要修改的事项执行记录。</translation>
    </message>
    <message>
        <source>Please select an item implement to delete.</source>
        <translation>请选择要删除的事项执行记录。</translation>
    </message>
    <message>
        <source>Are you sure to delete an item implement? </source>
        <translation>确定要删除该事项执行记录吗？</translation>
    </message>
    <message>
        <source>A trace item implement has been deleted successfully.</source>
        <translation>事项执行记录已成功删除。</translation>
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
    <message>
        <source>Voyage Anchor list</source>
        <translation>航次锚泊列表</translation>
    </message>
    <message>
        <source>Voyage Item Plan List</source>
        <translation>航次计划事项列表</translation>
    </message>
    <message>
        <source>On Board Person List</source>
        <translation>在船人员列表</translation>
    </message>
</context>
</TS>
