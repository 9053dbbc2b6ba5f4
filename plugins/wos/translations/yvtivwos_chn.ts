<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>YVWosApp</name>
    <message>
        <source>Wos. Management</source>
        <translation>工单管理</translation>
    </message>
    <message>
        <source>Wos. History</source>
        <translation>工单历史</translation>
    </message>
    <message>
        <source>Wos. Job Management</source>
        <translation>工单工作管理</translation>
    </message>
    <message>
        <source>Wos. Trace</source>
        <translation>工单跟踪</translation>
    </message>
    <message>
        <source>Wos. Init History</source>
        <translation>工单初始化历史</translation>
    </message>
    <message>
        <source>Wos. Init</source>
        <translation>工单初始化</translation>
    </message>
</context>
<context>
    <name>YVWosArrange</name>
    <message>
        <source>Wos Arrange Edit</source>
        <translation>工单安排</translation>
    </message>
    <message>
        <source>Wos Arrange Again Edit</source>
        <translation>工单重新安排</translation>
    </message>
    <message>
        <source>A work order has been arranged successfully.</source>
        <translation>工单已安排。</translation>
    </message>
    <message>
        <source>Job Name</source>
        <translation>工作名称</translation>
    </message>
    <message>
        <source>Please input the job name.</source>
        <translation>请输入工作名称。</translation>
    </message>
    <message>
        <source>Arrange Date</source>
        <translation>安排日期</translation>
    </message>
    <message>
        <source>Please select arrange date of the work order.</source>
        <translation>请选择工单的安排日期。</translation>
    </message>
    <message>
        <source>Dept</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>Please select department of the work order.</source>
        <translation>请选择工单的部门。</translation>
    </message>
    <message>
        <source>Ship Duty</source>
        <translation>船舶职务</translation>
    </message>
    <message>
        <source>Please select the ship duty.</source>
        <translation>请选择船舶职务。</translation>
    </message>
    <message>
        <source>Job Content</source>
        <translation>工作内容</translation>
    </message>
    <message>
        <source>Please input job content.</source>
        <translation>请输入工作内容。</translation>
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
        <source>Arrange date can not be earlier than today.</source>
        <translation>安排日期不能早于今天。</translation>
    </message>
    <message>
        <source>Please select a Dept</source>
        <translation>请选择部门</translation>
    </message>
    <message>
        <source>Dept can&apos;t be null</source>
        <translation>部门不能为空</translation>
    </message>
    <message>
        <source>Please select a ship duty</source>
        <translation>请选择船舶职务</translation>
    </message>
    <message>
        <source>A ship duty can&apos;t be null</source>
        <translation>船舶职务不能为空</translation>
    </message>
    <message>
        <source>Are you sure to change the wos&apos;s status to arrange?</source>
        <translation>确定将工单状态改为已安排吗？</translation>
    </message>
</context>
<context>
    <name>YVWosCalendarBridge</name>
    <message>
        <source>Sun</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>六</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
</context>
<context>
    <name>YVWosCancelEdit</name>
    <message>
        <source>Cancel Edit</source>
        <translation>取消工单</translation>
    </message>
    <message>
        <source>A cancel has been edited successfully.</source>
        <translation>工单已取消。</translation>
    </message>
    <message>
        <source>Leave Edit</source>
        <translation>遗留登记</translation>
    </message>
    <message>
        <source>A leaveout has been edited successfully.</source>
        <translation>工单已遗留。</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input reamrk of the defect.</source>
        <translation>请输入备注。</translation>
    </message>
    <message>
        <source>Are you sure to change the wos&apos;s status to cancel?</source>
        <translation>确定将工单状态改为取消吗？</translation>
    </message>
    <message>
        <source>Are you sure to change the wos&apos;s status to leave?</source>
        <translation>确定将工单状态改为遗留吗？</translation>
    </message>
</context>
<context>
    <name>YVWosCmnPrtWin</name>
    <message>
        <source>Please select a common use part</source>
        <translation>请选择常用备件</translation>
    </message>
    <message>
        <source>Wos. Common use Part</source>
        <translation>常用备件</translation>
    </message>
</context>
<context>
    <name>YVWosCommandSelect</name>
    <message>
        <source>Week</source>
        <translation>周</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Please select date of the wos.</source>
        <translation>请选择工单日期。</translation>
    </message>
    <message>
        <source>Ago</source>
        <translation>之前</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>安排</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>缺陷</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完工</translation>
    </message>
    <message>
        <source>Legacy</source>
        <translation>遗留</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add CurWos</source>
        <translation>新增临时工单</translation>
    </message>
    <message>
        <source>Edit CurWos</source>
        <translation>编辑工单</translation>
    </message>
    <message>
        <source>Arrange Again</source>
        <translation>重新安排</translation>
    </message>
    <message>
        <source>Defect Add</source>
        <translation>追加缺陷</translation>
    </message>
    <message>
        <source>Filed</source>
        <translation>归档</translation>
    </message>
    <message>
        <source>Add RepWorkOrder</source>
        <translation>新增修理工程</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Improve</source>
        <translation>整改</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please select a wos. to change status.</source>
        <translation>请选择要改变状态的工单。</translation>
    </message>
    <message>
        <source>Please select a ship at first.</source>
        <translation>请先选择船舶。</translation>
    </message>
    <message>
        <source>Please select edited wos</source>
        <translation>请选择要编辑的工单</translation>
    </message>
    <message>
        <source>Please select a wos. to file.</source>
        <translation>请选择要归档的工单。</translation>
    </message>
    <message>
        <source>This work order can&apos;t be filed since it has been filed.</source>
        <translation>该工单已归档，不能再次归档。</translation>
    </message>
    <message>
        <source>Are you sure to file the work order?</source>
        <translation>确定归档该工单吗？</translation>
    </message>
    <message>
        <source>A work order has been filed successfully.</source>
        <translation>工单已归档。</translation>
    </message>
    <message>
        <source>Please select a ship</source>
        <translation>请选择船舶</translation>
    </message>
    <message>
        <source>In order to print wos information of ship,please select a ship.</source>
        <translation>打印船舶工单前请先选择船舶。</translation>
    </message>
    <message>
        <source>YVWosInfo</source>
        <translation>工单信息</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>下达</translation>
    </message>
    <message>
        <source>Arg.</source>
        <translation>已安排</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延期</translation>
    </message>
    <message>
        <source>Legacy Defect</source>
        <translation>遗留缺陷</translation>
    </message>
    <message>
        <source>On Time</source>
        <translation>按时</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>提前</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>遗留</translation>
    </message>
    <message>
        <source>Defect Finish</source>
        <translation>缺陷完成</translation>
    </message>
</context>
<context>
    <name>YVWosCompleteEdit</name>
    <message>
        <source>Improve Edit</source>
        <translation>整改登记</translation>
    </message>
    <message>
        <source>Complete Edit</source>
        <translation>完工登记</translation>
    </message>
    <message>
        <source>An improve has been edited successfully.</source>
        <translation>缺陷已整改。</translation>
    </message>
    <message>
        <source>A complete has been edited successfully.</source>
        <translation>工单已完工。</translation>
    </message>
    <message>
        <source>Begin Date</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>Please select begin date.</source>
        <translation>请选择开始日期。</translation>
    </message>
    <message>
        <source>Finish Date</source>
        <translation>完工日期</translation>
    </message>
    <message>
        <source>Please select finish date.</source>
        <translation>请选择完工日期。</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input remark of the complete.</source>
        <translation>请输入完工备注。</translation>
    </message>
    <message>
        <source>Finish date should be earlier than today.</source>
        <translation>完工日期不能晚于今天。</translation>
    </message>
    <message>
        <source>Finish date should be later than start date.</source>
        <translation>完工日期不能早于开始日期。</translation>
    </message>
    <message>
        <source>Are you sure to change the wos&apos;s status to complete?</source>
        <translation>确定将工单状态改为完工吗？</translation>
    </message>
</context>
<context>
    <name>YVWosCurInfoAdd</name>
    <message>
        <source>Temp Wos. Add</source>
        <translation>新增临时工单</translation>
    </message>
    <message>
        <source>Temporary wos has been add successfully</source>
        <translation>临时工单已添加</translation>
    </message>
    <message>
        <source>Job Name</source>
        <translation>工作名称</translation>
    </message>
    <message>
        <source>Please select job name.</source>
        <translation>请选择工作名称。</translation>
    </message>
    <message>
        <source>Plan Date</source>
        <translation>计划日期</translation>
    </message>
    <message>
        <source>Please select Plan date.</source>
        <translation>请选择计划日期。</translation>
    </message>
    <message>
        <source>Please select a work.</source>
        <translation>请选择工作。</translation>
    </message>
</context>
<context>
    <name>YVWosDefectEdit</name>
    <message>
        <source>Defect Edit</source>
        <translation>缺陷登记</translation>
    </message>
    <message>
        <source>Defect Append Edit</source>
        <translation>追加缺陷登记</translation>
    </message>
    <message>
        <source>A defect has been edited successfully.</source>
        <translation>缺陷已登记。</translation>
    </message>
    <message>
        <source>Defect</source>
        <translation>缺陷</translation>
    </message>
    <message>
        <source>Please input content of the defect.</source>
        <translation>请输入缺陷内容。</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input remark of the defect.</source>
        <translation>请输入缺陷备注。</translation>
    </message>
    <message>
        <source>Please input defect content.</source>
        <translation>请输入缺陷内容。</translation>
    </message>
    <message>
        <source>A defect content can&apos;t be null.</source>
        <translation>缺陷内容不能为空。</translation>
    </message>
    <message>
        <source>Are you sure to change the wos&apos;s status to defect?</source>
        <translation>确定将工单状态改为缺陷吗？</translation>
    </message>
</context>
<context>
    <name>YVWosHistoryInfoList</name>
    <message>
        <source>Wos Code</source>
        <translation>工单编号</translation>
    </message>
    <message>
        <source>Wos Status</source>
        <translation>工单状态</translation>
    </message>
    <message>
        <source>Ship Name</source>
        <translation>船名</translation>
    </message>
    <message>
        <source>Ship Duties Name</source>
        <translation>职务名称</translation>
    </message>
    <message>
        <source>Wos Source</source>
        <translation>工单来源</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Job Name</source>
        <translation>工作名称</translation>
    </message>
</context>
<context>
    <name>YVWosHistoryList</name>
    <message>
        <source>Wos. Code</source>
        <translation>工单编号</translation>
    </message>
    <message>
        <source>Wos. Name</source>
        <translation>工单名称</translation>
    </message>
    <message>
        <source>comp. Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Pms. Code</source>
        <translation>保养项目代码</translation>
    </message>
    <message>
        <source>Ship Duties Name</source>
        <translation>职务名称</translation>
    </message>
    <message>
        <source>Wos. Department</source>
        <translation>执行部门</translation>
    </message>
    <message>
        <source>Wos. Plan Date</source>
        <translation>计划日期</translation>
    </message>
    <message>
        <source>Wos. Arrange Date</source>
        <translation>安排日期</translation>
    </message>
    <message>
        <source>Wos. Complete Date</source>
        <translation>完工日期</translation>
    </message>
    <message>
        <source>Wos. Status</source>
        <translation>工单状态</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Please select a wos. to get wos. detail.</source>
        <translation>请选择要查看详情的工单。</translation>
    </message>
    <message>
        <source>Wos. Detail</source>
        <translation>工单详情</translation>
    </message>
</context>
<context>
    <name>YVWosHistoryWin</name>
    <message>
        <source>Include Child Equ.</source>
        <translation>包含子节点设备</translation>
    </message>
    <message>
        <source>Cwbt Tree</source>
        <translation>设备编码树</translation>
    </message>
    <message>
        <source>Wos. History List</source>
        <translation>工单历史列表</translation>
    </message>
    <message>
        <source>Wos. Info Detail</source>
        <translation>工单详情</translation>
    </message>
    <message>
        <source>Wos. Part Scheduled</source>
        <translation>预定备件</translation>
    </message>
    <message>
        <source>Part Consumption</source>
        <translation>备件消耗</translation>
    </message>
    <message>
        <source>Equ. Info Detail</source>
        <translation>设备详情</translation>
    </message>
</context>
<context>
    <name>YVWosInfoAdd</name>
    <message>
        <source>Edit Wos</source>
        <translation>编辑工单</translation>
    </message>
    <message>
        <source>Wos has been edited  successfully.</source>
        <translation>工单已修改。</translation>
    </message>
    <message>
        <source>Job Name</source>
        <translation>工作名称</translation>
    </message>
    <message>
        <source>Please input the job name.</source>
        <translation>请输入工作名称。</translation>
    </message>
    <message>
        <source>Plan Date</source>
        <translation>计划日期</translation>
    </message>
    <message>
        <source>Please select plan date of the work order.</source>
        <translation>请选择工单的计划日期。</translation>
    </message>
    <message>
        <source>Dept</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>Please select department of the work order.</source>
        <translation>请选择工单的部门。</translation>
    </message>
    <message>
        <source>Ship Duty</source>
        <translation>船舶职务</translation>
    </message>
    <message>
        <source>Please select the ship duty.</source>
        <translation>请选择船舶职务。</translation>
    </message>
    <message>
        <source>Job Content</source>
        <translation>工作内容</translation>
    </message>
    <message>
        <source>Please input job content.</source>
        <translation>请输入工作内容。</translation>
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
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please select a ship duty</source>
        <translation>请选择船舶职务</translation>
    </message>
    <message>
        <source>A ship duty can&apos;t be null</source>
        <translation>船舶职务不能为空</translation>
    </message>
</context>
<context>
    <name>YVWosInfoDetail</name>
    <message>
        <source>Failed to get the wos. info. detail .</source>
        <translation>无法读取工单详情。</translation>
    </message>
    <message>
        <source>Wos. code</source>
        <translation>工单编号</translation>
    </message>
    <message>
        <source>Equ. Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Work Name</source>
        <translation>工作名称</translation>
    </message>
    <message>
        <source>Work Status</source>
        <translation>工单状态</translation>
    </message>
    <message>
        <source>Pms. Code</source>
        <translation>保养项目代码</translation>
    </message>
    <message>
        <source>Pms. Name</source>
        <translation>保养项目名称</translation>
    </message>
    <message>
        <source>Work Level</source>
        <translation>工作级别</translation>
    </message>
    <message>
        <source>Work Type</source>
        <translation>工作方式</translation>
    </message>
    <message>
        <source>Ship Duties</source>
        <translation>船舶职务</translation>
    </message>
    <message>
        <source>Wos. source</source>
        <translation>工单来源</translation>
    </message>
    <message>
        <source>Work Department</source>
        <translation>执行部门</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>执行人</translation>
    </message>
    <message>
        <source>Plan Date</source>
        <translation>计划日期</translation>
    </message>
    <message>
        <source>Arranged Date</source>
        <translation>安排日期</translation>
    </message>
    <message>
        <source>Operate Date</source>
        <translation>执行日期</translation>
    </message>
    <message>
        <source>Finish Date</source>
        <translation>完工日期</translation>
    </message>
    <message>
        <source>Work Context</source>
        <translation>工作内容</translation>
    </message>
    <message>
        <source>Work Defect</source>
        <translation>工作缺陷</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Print Wos Order</source>
        <translation>打印工单</translation>
    </message>
</context>
<context>
    <name>YVWosInfoList</name>
    <message>
        <source>Wos. Code</source>
        <translation>工单编号</translation>
    </message>
    <message>
        <source>Wos. Name</source>
        <translation>工单名称</translation>
    </message>
    <message>
        <source>comp. Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Pms. Code</source>
        <translation>保养项目代码</translation>
    </message>
    <message>
        <source>Ship Duties Name</source>
        <translation>职务名称</translation>
    </message>
    <message>
        <source>Wos. Department</source>
        <translation>执行部门</translation>
    </message>
    <message>
        <source>Wos. Plan Date</source>
        <translation>计划日期</translation>
    </message>
    <message>
        <source>Wos. Arrange Date</source>
        <translation>安排日期</translation>
    </message>
    <message>
        <source>Wos. Complete Date</source>
        <translation>完工日期</translation>
    </message>
    <message>
        <source>Wos. Status</source>
        <translation>工单状态</translation>
    </message>
</context>
<context>
    <name>YVWosInitHistoryDetail</name>
    <message>
        <source>Failed to get the wos init history detail .</source>
        <translation>无法读取工单初始化详情。</translation>
    </message>
    <message>
        <source>Operator No.</source>
        <translation>操作人编号</translation>
    </message>
    <message>
        <source>Operator Name</source>
        <translation>操作人</translation>
    </message>
    <message>
        <source>Operate Time</source>
        <translation>操作时间</translation>
    </message>
    <message>
        <source>Time Number</source>
        <translation>计时工单数</translation>
    </message>
    <message>
        <source>Date Number</source>
        <translation>定期工单数</translation>
    </message>
    <message>
        <source>IsRegular</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Is Reset All</source>
        <translation>全部重建</translation>
    </message>
    <message>
        <source>Is Clear History</source>
        <translation>清除历史</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <source>Is Time Generate</source>
        <translation>生成计时工单</translation>
    </message>
    <message>
        <source>Is Date Generate</source>
        <translation>生成定期工单</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>YVWosInitHistoryList</name>
    <message>
        <source>Operator</source>
        <translation>执行人</translation>
    </message>
    <message>
        <source>Operator Time</source>
        <translation>操作时间</translation>
    </message>
    <message>
        <source>Time Wo Number</source>
        <translation>计时工单数</translation>
    </message>
    <message>
        <source>Date Wo Number</source>
        <translation>定期工单数</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>结束日期</translation>
    </message>
</context>
<context>
    <name>YVWosInitHistoryWin</name>
    <message>
        <source>Init History Detail</source>
        <translation>初始化详情</translation>
    </message>
    <message>
        <source>Init History List</source>
        <translation>初始化历史</translation>
    </message>
    <message>
        <source>Wos List</source>
        <translation>工单列表</translation>
    </message>
</context>
<context>
    <name>YVWosInitWidget</name>
    <message>
        <source>Init Wos.</source>
        <translation>工单初始化</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Init Option</source>
        <translation>初始化方式</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>All New</source>
        <translation>全部重建</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除历史</translation>
    </message>
    <message>
        <source>Begin Date</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>Please select the begin date.</source>
        <translation>请选择开始日期。</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <source>Please select the end date.</source>
        <translation>请选择结束日期。</translation>
    </message>
    <message>
        <source>Init Type</source>
        <translation>初始化类型</translation>
    </message>
    <message>
        <source>Timed</source>
        <translation>计时</translation>
    </message>
    <message>
        <source>Dated</source>
        <translation>定期</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input Remark.</source>
        <translation>请输入备注。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please select a ship.</source>
        <translation>请选择船舶。</translation>
    </message>
    <message>
        <source>Please select a Date or Time</source>
        <translation>请选择计时或定期</translation>
    </message>
    <message>
        <source>Please select a Reguar or Allnew</source>
        <translation>请选择常规或全部重建</translation>
    </message>
    <message>
        <source>The end date can not be earlier than the begin date.</source>
        <translation>结束日期不能早于开始日期。</translation>
    </message>
    <message>
        <source>Generate the work orders of the ship %1 from %2 to %3?</source>
        <translation>生成船舶 %1 从 %2 到 %3 的工单吗？</translation>
    </message>
    <message>
        <source>The untouched generated work orders of the checked kinds from the begin to the end date will be made anew; the others stay.</source>
        <translation>所选类型中自开始日期至结束日期未处理的生成工单将重新生成；其余工单保留。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>The request could not be sent.</source>
        <translation>请求无法发送。</translation>
    </message>
    <message>
        <source>Init wos has been added successfully</source>
        <translation>工单初始化成功</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>The untouched generated work orders of the checked kinds&apos; jobs, whatever their dates, and the ship&apos;s earlier runs will be cleared, but for the overdue ones (Delay), which stay; those from the begin to the end date are made anew. A job the run cannot plan keeps its work orders.</source>
        <translation>所选类型的保养工作中未处理的生成工单（不论日期）及该船以前的初始化记录将被清除，但状态为“延期”的工单保留；自开始日期至结束日期的工单将重新生成。无法生成工单的保养工作保留其工单。</translation>
    </message>
</context>
<context>
    <name>YVWosJobManagementWin</name>
    <message>
        <source>Display Child Equ.</source>
        <translation>显示下级设备</translation>
    </message>
    <message>
        <source>Cwbt Tree</source>
        <translation>设备编码树</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Scheduled Part List</source>
        <translation>预定备件列表</translation>
    </message>
    <message>
        <source>Wos. Equ. Detail</source>
        <translation>设备详情</translation>
    </message>
</context>
<context>
    <name>YVWosOrderWindow</name>
    <message>
        <source>Wos. Calendar</source>
        <translation>工单日历</translation>
    </message>
    <message>
        <source>Wos. Info List</source>
        <translation>工单列表</translation>
    </message>
    <message>
        <source>Wos. Info Detail</source>
        <translation>工单详情</translation>
    </message>
    <message>
        <source>Wos. Part Scheduled </source>
        <translation>预定备件</translation>
    </message>
    <message>
        <source>Wos. Part Consumption</source>
        <translation>备件消耗</translation>
    </message>
    <message>
        <source>Wos. Equ. Detail</source>
        <translation>设备详情</translation>
    </message>
</context>
<context>
    <name>YVWosPartDialog</name>
    <message>
        <source>A part has been added successfully.</source>
        <translation>备件已添加。</translation>
    </message>
    <message>
        <source>Part Name</source>
        <translation>备件名称</translation>
    </message>
    <message>
        <source>Input a usage quantity(15,5).</source>
        <translation>请输入数量（15位，5位小数）。</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Please select a part</source>
        <translation>请选择备件</translation>
    </message>
    <message>
        <source>Part can not be null, please select a part.</source>
        <translation>备件不能为空，请选择备件。</translation>
    </message>
    <message>
        <source>Please input a part quantity</source>
        <translation>请输入备件数量</translation>
    </message>
    <message>
        <source>Part quantity can not be null.</source>
        <translation>备件数量不能为空。</translation>
    </message>
    <message>
        <source>Please select a part quantity unit</source>
        <translation>请选择数量单位</translation>
    </message>
    <message>
        <source>Part quantity unit can not be null.</source>
        <translation>数量单位不能为空。</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>备件</translation>
    </message>
    <message>
        <source>Add Ordain Part</source>
        <translation>新增预定备件</translation>
    </message>
    <message>
        <source>Edit Ordain Part</source>
        <translation>修改预定备件</translation>
    </message>
    <message>
        <source>A part has been edited successfully.</source>
        <translation>备件已修改。</translation>
    </message>
    <message>
        <source>Ordain Quantity</source>
        <translation>预定数量</translation>
    </message>
    <message>
        <source>Please select a unit</source>
        <translation>请选择单位</translation>
    </message>
    <message>
        <source>Add Part Consumption</source>
        <translation>新增备件消耗</translation>
    </message>
    <message>
        <source>Edit Part Consumption</source>
        <translation>修改备件消耗</translation>
    </message>
    <message>
        <source>A consumption part has been edited successfully.</source>
        <translation>消耗备件已修改。</translation>
    </message>
    <message>
        <source>Part Consumption Quantity</source>
        <translation>消耗数量</translation>
    </message>
    <message>
        <source>Part name</source>
        <translation>备件名称</translation>
    </message>
    <message>
        <source>Select a unit</source>
        <translation>选择单位</translation>
    </message>
</context>
<context>
    <name>YVWosPartList</name>
    <message>
        <source>Part Number</source>
        <translation>备件编号</translation>
    </message>
    <message>
        <source>Part Name</source>
        <translation>备件名称</translation>
    </message>
    <message>
        <source>Predestine Quantity</source>
        <translation>预定数量</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Part No </source>
        <translation>备件编号</translation>
    </message>
    <message>
        <source>Wpu.Qty</source>
        <translation>消耗数量</translation>
    </message>
    <message>
        <source>Wpu.Quantity Unit</source>
        <translation>数量单位</translation>
    </message>
    <message>
        <source>Please select a part to edit.</source>
        <translation>请选择要修改的备件。</translation>
    </message>
    <message>
        <source>Please select a part to delete.</source>
        <translation>请选择要删除的备件。</translation>
    </message>
    <message>
        <source>Are you sure to delete a part</source>
        <translation>确定删除该备件吗</translation>
    </message>
    <message>
        <source>A part has been deleted successfully.</source>
        <translation>备件已删除。</translation>
    </message>
    <message>
        <source>YVWosScheduledPrtList</source>
        <translation>预定备件</translation>
    </message>
    <message>
        <source>YVWosPrtConsumption</source>
        <translation>备件消耗</translation>
    </message>
</context>
<context>
    <name>YVWosPickList</name>
    <message>
        <source>Part No</source>
        <translation>备件编号</translation>
    </message>
    <message>
        <source>Part Name</source>
        <translation>备件名称</translation>
    </message>
    <message>
        <source>Usage Quantity</source>
        <translation>用量</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Job Name</source>
        <translation>工作名称</translation>
    </message>
    <message>
        <source>Job No.</source>
        <translation>工作编号</translation>
    </message>
    <message>
        <source>Job ClassName</source>
        <translation>工作级别</translation>
    </message>
    <message>
        <source>Job TypeName</source>
        <translation>工作方式</translation>
    </message>
    <message>
        <source>Comp Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Ship DutiesName</source>
        <translation>职务名称</translation>
    </message>
    <message>
        <source>Department Name</source>
        <translation>部门名称</translation>
    </message>
    <message>
        <source>Timer TypeName</source>
        <translation>计时方式</translation>
    </message>
</context>
<context>
    <name>YVWosTempJobList</name>
    <message>
        <source>Please select a job</source>
        <translation>请选择工作</translation>
    </message>
    <message>
        <source>Temp Job List</source>
        <translation>临时工作列表</translation>
    </message>
</context>
</TS>
