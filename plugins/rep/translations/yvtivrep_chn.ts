<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>YVQTransitionDialog</name>
    <message>
        <source>Approve Comments</source>
        <translation>审批意见</translation>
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
        <source>Approve Pass</source>
        <translation>审批通过</translation>
    </message>
    <message>
        <source>Are you sure to approve a piece of rep application?</source>
        <translation>确定要审批通过该修理计划吗？</translation>
    </message>
    <message>
        <source>A  rep  has been approved successfully.</source>
        <translation>修理计划已审批通过。</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>审批</translation>
    </message>
    <message>
        <source>Approve Fail</source>
        <translation>审批不通过</translation>
    </message>
    <message>
        <source>Are you sure to reject a piece of rep application?</source>
        <translation>确定要驳回该修理计划吗？</translation>
    </message>
    <message>
        <source>A rep has been rejected successfully.</source>
        <translation>修理计划已驳回。</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>驳回</translation>
    </message>
</context>
<context>
    <name>YVRepAPArrangeWin</name>
    <message>
        <source>Annual Plan List</source>
        <translation>年度计划列表</translation>
    </message>
    <message>
        <source>Annual Plan Arrange List</source>
        <translation>年度计划安排列表</translation>
    </message>
    <message>
        <source>Annual Plan Arrange Detail</source>
        <translation>年度计划安排详细</translation>
    </message>
</context>
<context>
    <name>YVRepAPManagementWin</name>
    <message>
        <source>Annual Plan List</source>
        <translation>年度计划列表</translation>
    </message>
    <message>
        <source>Annual Plan Detail</source>
        <translation>年度计划详细</translation>
    </message>
    <message>
        <source>Annual Plan Approve History List</source>
        <translation>年度计划审批历史</translation>
    </message>
</context>
<context>
    <name>YVRepAnnualPlanAdd</name>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Service:Retractable bollard,Provide Water,power and garbage
</source>
        <translation>服务：伸缩系缆桩，供水、供电和垃圾处理
</translation>
    </message>
    <message>
        <source>Add Annual Plan</source>
        <translation>新增年度计划</translation>
    </message>
    <message>
        <source>Copy Annual Plan</source>
        <translation>复制年度计划</translation>
    </message>
    <message>
        <source>Edit Annual Plan</source>
        <translation>编辑年度计划</translation>
    </message>
    <message>
        <source>an annual plan has been added successfully.</source>
        <translation>年度计划已成功添加。</translation>
    </message>
    <message>
        <source>an annual plan has been edit successfully.</source>
        <translation>年度计划已成功修改。</translation>
    </message>
    <message>
        <source>Annual Plan Name</source>
        <translation>年度计划名称</translation>
    </message>
    <message>
        <source>Please input the name of annual plan.</source>
        <translation>请输入年度计划名称。</translation>
    </message>
    <message>
        <source>Plan year</source>
        <translation>计划年度</translation>
    </message>
    <message>
        <source>Please input annual plan year</source>
        <translation>请输入计划年度</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>预算</translation>
    </message>
    <message>
        <source>Please input budget unit</source>
        <translation>请选择预算币种</translation>
    </message>
    <message>
        <source>Annual Plan Code</source>
        <translation>年度计划编号</translation>
    </message>
    <message>
        <source>Please input annual plan code.</source>
        <translation>请输入年度计划编号。</translation>
    </message>
    <message>
        <source>Repair Days</source>
        <translation>修理天数</translation>
    </message>
    <message>
        <source>Please input estimate repair days.</source>
        <translation>请输入预计修理天数。</translation>
    </message>
    <message>
        <source>Create Date</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>Please select create date of the plan.</source>
        <translation>请选择计划的创建日期。</translation>
    </message>
    <message>
        <source>Creater  person</source>
        <translation>创建人</translation>
    </message>
    <message>
        <source>Please input person of the plan.</source>
        <translation>请输入计划的创建人。</translation>
    </message>
    <message>
        <source>Begin Date</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>Please select Begin date of the plan.</source>
        <translation>请选择计划的开始日期。</translation>
    </message>
    <message>
        <source>Finish Date</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <source>Please select Finish date of the plan.</source>
        <translation>请选择计划的结束日期。</translation>
    </message>
    <message>
        <source>Repair Vendor</source>
        <translation>修理厂商</translation>
    </message>
    <message>
        <source>Please select repair vendor.</source>
        <translation>请选择修理厂商。</translation>
    </message>
    <message>
        <source>Repair Port</source>
        <translation>修理港口</translation>
    </message>
    <message>
        <source>Port Code</source>
        <translation>港口编号</translation>
    </message>
    <message>
        <source>Port Name</source>
        <translation>港口名称</translation>
    </message>
    <message>
        <source>Please select repair port.</source>
        <translation>请选择修理港口。</translation>
    </message>
    <message>
        <source>Load Request</source>
        <translation>装载要求</translation>
    </message>
    <message>
        <source>Please input load request.</source>
        <translation>请输入装载要求。</translation>
    </message>
    <message>
        <source>Dangerous Request</source>
        <translation>危险品要求</translation>
    </message>
    <message>
        <source>Please input dangerous request.</source>
        <translation>请输入危险品要求。</translation>
    </message>
    <message>
        <source>Draw Request</source>
        <translation>图纸要求</translation>
    </message>
    <message>
        <source>Please input draw request.</source>
        <translation>请输入图纸要求。</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input remarks.</source>
        <translation>请输入备注。</translation>
    </message>
    <message>
        <source>Plan Content</source>
        <translation>计划内容</translation>
    </message>
    <message>
        <source>Please input plan content.</source>
        <translation>请输入计划内容。</translation>
    </message>
    <message>
        <source>Please input annual plan name.</source>
        <translation>请输入年度计划名称。</translation>
    </message>
    <message>
        <source>Please input budget</source>
        <translation>请输入预算</translation>
    </message>
    <message>
        <source>Finish date can not be earlier than begin date</source>
        <translation>结束日期不能早于开始日期</translation>
    </message>
    <message>
        <source>Please input plan content</source>
        <translation>请输入计划内容</translation>
    </message>
    <message>
        <source>Plan Basic Info</source>
        <translation>计划基本信息</translation>
    </message>
</context>
<context>
    <name>YVRepAnnualPlanApproveWin</name>
    <message>
        <source>Annual Plan Approve List</source>
        <translation>年度计划审批列表</translation>
    </message>
    <message>
        <source>Annual Plan Arrange Detail</source>
        <translation>年度计划安排详细</translation>
    </message>
    <message>
        <source>Annual Plan Arrange Approve History List</source>
        <translation>年度计划审批历史</translation>
    </message>
</context>
<context>
    <name>YVRepAnnualPlanArrangeAdd</name>
    <message>
        <source>Add Repair Arrange</source>
        <translation>新增修理安排</translation>
    </message>
    <message>
        <source>Edit Repair Arrange</source>
        <translation>编辑修理安排</translation>
    </message>
    <message>
        <source>A repair arrange has been added successfully.</source>
        <translation>修理安排已成功添加。</translation>
    </message>
    <message>
        <source>A repair arrange has been edited successfully.</source>
        <translation>修理安排已成功修改。</translation>
    </message>
    <message>
        <source>Arrange Code</source>
        <translation>安排编号</translation>
    </message>
    <message>
        <source>Please input arrange code of the repair.</source>
        <translation>请输入修理安排编号。</translation>
    </message>
    <message>
        <source>Arrange Person</source>
        <translation>安排人</translation>
    </message>
    <message>
        <source>Please input arrange person of the repair.</source>
        <translation>请输入修理安排人。</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>预算</translation>
    </message>
    <message>
        <source>Please select unit of expense.</source>
        <translation>请选择费用币种。</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>Please select arrange start date of the repair.</source>
        <translation>请选择修理安排的开始日期。</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <source>Please select arrange completed date of the repair.</source>
        <translation>请选择修理安排的完成日期。</translation>
    </message>
    <message>
        <source>Arrange Context</source>
        <translation>安排内容</translation>
    </message>
    <message>
        <source>Please input arrange context of the repair.</source>
        <translation>请输入修理安排内容。</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input arrange remark of the repair.</source>
        <translation>请输入修理安排备注。</translation>
    </message>
    <message>
        <source>Please input expense budget.</source>
        <translation>请输入费用预算。</translation>
    </message>
    <message>
        <source>A expense budget of annual plan arrange can be null</source>
        <translation>年度计划安排的费用预算不能为空</translation>
    </message>
    <message>
        <source>ExecStartDate should be early execFinishDate.</source>
        <translation>执行开始日期不能晚于执行结束日期。</translation>
    </message>
    <message>
        <source>Please input content of arrange.</source>
        <translation>请输入安排内容。</translation>
    </message>
</context>
<context>
    <name>YVRepAnnualPlanArrangeDetail</name>
    <message>
        <source>Failed to get the repair arrange detail.</source>
        <translation>获取修理安排详细信息失败。</translation>
    </message>
    <message>
        <source>Arrange Code</source>
        <translation>安排编号</translation>
    </message>
    <message>
        <source>Arrange Status</source>
        <translation>安排状态</translation>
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
        <source>Budget</source>
        <translation>预算</translation>
    </message>
    <message>
        <source>Expense Unit</source>
        <translation>费用币种</translation>
    </message>
    <message>
        <source>Arrange Person</source>
        <translation>安排人</translation>
    </message>
    <message>
        <source>Arrange Date</source>
        <translation>安排日期</translation>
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
        <source>Arrange Context</source>
        <translation>安排内容</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVRepAnnualPlanArrangeList</name>
    <message>
        <source>The plan number is null.</source>
        <translation>未选择年度计划。</translation>
    </message>
    <message>
        <source>The current plan also does not approve the annual maintenance by or has been completed, maintenance arrangements can not be added</source>
        <translation>当前年度计划尚未审批通过或已完成，不能添加修理安排</translation>
    </message>
    <message>
        <source>This arrange has been arranged,not allowed to edit.</source>
        <translation>该修理安排已安排，不能编辑。</translation>
    </message>
    <message>
        <source>This arrange has been arranged,not allowed to delete.</source>
        <translation>该修理安排已安排，不能删除。</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Not Arranged</source>
        <translation>未安排</translation>
    </message>
    <message>
        <source>Arranged</source>
        <translation>已安排</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>安排</translation>
    </message>
    <message>
        <source>Please fill an arrange information before you arrange it.</source>
        <translation>请先选择一条修理安排。</translation>
    </message>
    <message>
        <source>Are you sure to arrange the plan annual?</source>
        <translation>确定要安排该年度计划吗？</translation>
    </message>
    <message>
        <source>An arrange has been arranged successfully.</source>
        <translation>修理安排已成功安排。</translation>
    </message>
    <message>
        <source>Arrange Date</source>
        <translation>安排日期</translation>
    </message>
    <message>
        <source>Arrange Person</source>
        <translation>安排人</translation>
    </message>
    <message>
        <source>Exec. Start Date</source>
        <translation>执行开始日期</translation>
    </message>
    <message>
        <source>Exec. Finish Date</source>
        <translation>执行结束日期</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>预算</translation>
    </message>
    <message>
        <source>Budget Unit</source>
        <translation>预算币种</translation>
    </message>
    <message>
        <source>Arrange Status</source>
        <translation>安排状态</translation>
    </message>
    <message>
        <source>Please select an arrange to edit.</source>
        <translation>请选择要编辑的修理安排。</translation>
    </message>
    <message>
        <source>Please select an arrange to delete.</source>
        <translation>请选择要删除的修理安排。</translation>
    </message>
    <message>
        <source>Are you sure to delete an arrange?</source>
        <translation>确定要删除该修理安排吗？</translation>
    </message>
    <message>
        <source>An arrange has been deleted successfully.</source>
        <translation>修理安排已成功删除。</translation>
    </message>
    <message>
        <source>This arrange has been arranged,not allowed to arrange again.</source>
        <translation>该安排已安排，不允许再次安排。</translation>
    </message>
</context>
<context>
    <name>YVRepAnnualPlanDetail</name>
    <message>
        <source>Failed to get annual plan detail.</source>
        <translation>获取年度计划详细信息失败。</translation>
    </message>
    <message>
        <source>Annual Plan Name</source>
        <translation>年度计划名称</translation>
    </message>
    <message>
        <source>Annual Plan Code</source>
        <translation>年度计划编号</translation>
    </message>
    <message>
        <source>Plan year</source>
        <translation>计划年度</translation>
    </message>
    <message>
        <source>Plan Status</source>
        <translation>计划状态</translation>
    </message>
    <message>
        <source>Create Date</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>Create person</source>
        <translation>创建人</translation>
    </message>
    <message>
        <source>Bugdet</source>
        <translation>预算</translation>
    </message>
    <message>
        <source>Budget Unit</source>
        <translation>预算币种</translation>
    </message>
    <message>
        <source>Begin Date</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>Finish Date</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <source>Repair Vendor</source>
        <translation>修理厂商</translation>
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
        <source>Repire Port</source>
        <translation>修理港口</translation>
    </message>
    <message>
        <source>Repair Days</source>
        <translation>修理天数</translation>
    </message>
    <message>
        <source>Load Request</source>
        <translation>装载要求</translation>
    </message>
    <message>
        <source>Dangerous Request</source>
        <translation>危险品要求</translation>
    </message>
    <message>
        <source>Draw Request</source>
        <translation>图纸要求</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Plan Content</source>
        <translation>计划内容</translation>
    </message>
    <message>
        <source>Plan Detail</source>
        <translation>计划详细信息</translation>
    </message>
</context>
<context>
    <name>YVRepAnnualPlanList</name>
    <message>
        <source>copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Please select a ship.</source>
        <translation>请选择船舶。</translation>
    </message>
    <message>
        <source>This piece of annual plan has already been submitted.you can not edited</source>
        <translation>该年度计划已提交，不能修改</translation>
    </message>
    <message>
        <source>This piece of annual plan has already been pass approve.you can not edited</source>
        <translation>该年度计划已审批通过，不能修改</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>计划名称</translation>
    </message>
    <message>
        <source>Plan Year</source>
        <translation>计划年度</translation>
    </message>
    <message>
        <source>Ship Name</source>
        <translation>船名</translation>
    </message>
    <message>
        <source>Create Person</source>
        <translation>创建人</translation>
    </message>
    <message>
        <source>budget</source>
        <translation>预算</translation>
    </message>
    <message>
        <source>Budget Unit</source>
        <translation>预算币种</translation>
    </message>
    <message>
        <source>Plan Status</source>
        <translation>计划状态</translation>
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
        <source>Approved</source>
        <translation>已审批</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>已驳回</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Please select a piece of annual plan to submit.</source>
        <translation>请选择要提交的年度计划。</translation>
    </message>
    <message>
        <source>Are you sure to submit an annual plan?</source>
        <translation>确定要提交该年度计划吗？</translation>
    </message>
    <message>
        <source>A pice of Annual Plan has been submitted successfully.</source>
        <translation>年度计划已成功提交。</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>Please select a piece of annual plan to approve.</source>
        <translation>请选择要审批的年度计划。</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>不通过</translation>
    </message>
    <message>
        <source>Please select a piece of plan to edit.</source>
        <translation>请选择要编辑的计划。</translation>
    </message>
    <message>
        <source>Please select a piece of plan to edit,or you won&apos;t edit</source>
        <translation>请选择要编辑的计划，否则无法编辑</translation>
    </message>
    <message>
        <source>Please select a annual plan number to delete.</source>
        <translation>请选择要删除的年度计划。</translation>
    </message>
    <message>
        <source>Are you sure to delete a annual plan number?</source>
        <translation>确定要删除该年度计划吗？</translation>
    </message>
    <message>
        <source>A Annual Plan has been deleted successfully.</source>
        <translation>年度计划已成功删除。</translation>
    </message>
    <message>
        <source>This piece of annual plan has pass approve.</source>
        <translation>该年度计划已审批通过。</translation>
    </message>
    <message>
        <source>This piece of annual plan has been submitted.</source>
        <translation>此年度计划已提交。</translation>
    </message>
    <message>
        <source>Please select a piece of plan to copy.</source>
        <translation>请选择要复制的计划。</translation>
    </message>
    <message>
        <source>Please select a piece of plan to copy,or you won&apos;t copy</source>
        <translation>请选择要复制的计划，否则无法复制</translation>
    </message>
    <message>
        <source>Please select a annual plan number to detele,or you won&apos;t delete</source>
        <translation>请选择要删除的年度计划，否则无法删除</translation>
    </message>
</context>
<context>
    <name>YVRepApp</name>
    <message>
        <source>Repair Management</source>
        <translation>修理管理</translation>
    </message>
    <message>
        <source>Repair Project Management</source>
        <translation>修理项目管理</translation>
    </message>
    <message>
        <source>Annual Plan Arrange</source>
        <translation>年度计划安排</translation>
    </message>
    <message>
        <source>Annual Plan Management</source>
        <translation>年度计划管理</translation>
    </message>
    <message>
        <source>Annual Plan Approve</source>
        <translation>年度计划审批</translation>
    </message>
    <message>
        <source>Repair Finance Management</source>
        <translation>修理财务管理</translation>
    </message>
</context>
<context>
    <name>YVRepEffectWosList</name>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Please select a repair receipt to edit.</source>
        <translation>请选择要编辑的修理单。</translation>
    </message>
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
        <translation>PMS编码</translation>
    </message>
    <message>
        <source>Wos. Department</source>
        <translation>工单部门</translation>
    </message>
    <message>
        <source>Wos. Plan Date</source>
        <translation>工单计划日期</translation>
    </message>
    <message>
        <source>Wos. Arrange Date</source>
        <translation>工单安排日期</translation>
    </message>
    <message>
        <source>The repair order has been confirmed: its work orders can no longer be changed.</source>
        <translation>该修理单已确认，其影响工单不能再修改。</translation>
    </message>
</context>
<context>
    <name>YVRepEffectWosUpdateList</name>
    <message>
        <source>Edit Effect Wos</source>
        <translation>编辑影响工单</translation>
    </message>
    <message>
        <source>Repair Number</source>
        <translation>修理单号</translation>
    </message>
    <message>
        <source>You didn&apos;t config, it is no needed to save.</source>
        <translation>您没有做任何配置，无需保存。</translation>
    </message>
    <message>
        <source>A repair wos has been edited successfully.</source>
        <translation>修理影响工单已编辑成功。</translation>
    </message>
    <message>
        <source>Wos. Number</source>
        <translation>工单号</translation>
    </message>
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
        <translation>PMS编码</translation>
    </message>
    <message>
        <source>Ship Duties Name</source>
        <translation>职务名称</translation>
    </message>
    <message>
        <source>Wos. Department</source>
        <translation>工单部门</translation>
    </message>
    <message>
        <source>Wos. Plan Date</source>
        <translation>工单计划日期</translation>
    </message>
    <message>
        <source>Wos. Arrange Date</source>
        <translation>工单安排日期</translation>
    </message>
    <message>
        <source>Wos. Complete Date</source>
        <translation>工单完工日期</translation>
    </message>
    <message>
        <source>Wos. Status</source>
        <translation>工单状态</translation>
    </message>
    <message>
        <source>Current repair wos have no effective wos.</source>
        <translation>当前修理单没有可关联的工单。</translation>
    </message>
</context>
<context>
    <name>YVRepInfoAdd</name>
    <message>
        <source>Add Rep</source>
        <translation>添加修理单</translation>
    </message>
    <message>
        <source>an rep has been added successfully.</source>
        <translation>修理单已添加成功。</translation>
    </message>
    <message>
        <source>Finish Rep</source>
        <translation>完成修理单</translation>
    </message>
    <message>
        <source>an finish infor has been edit successfully.</source>
        <translation>完成信息已编辑成功。</translation>
    </message>
    <message>
        <source>Confirm Finish</source>
        <translation>确认完成</translation>
    </message>
    <message>
        <source>an confirm has been edit successfully.</source>
        <translation>确认信息已编辑成功。</translation>
    </message>
    <message>
        <source>Edit Rep</source>
        <translation>编辑修理单</translation>
    </message>
    <message>
        <source>an rep has been edit successfully.</source>
        <translation>修理单已编辑成功。</translation>
    </message>
    <message>
        <source>Rep Name</source>
        <translation>修理单名称</translation>
    </message>
    <message>
        <source>Please input the name of rep.</source>
        <translation>请输入修理单名称。</translation>
    </message>
    <message>
        <source>Rep Code</source>
        <translation>修理单编号</translation>
    </message>
    <message>
        <source>Please input Rep code.</source>
        <translation>请输入修理单编号。</translation>
    </message>
    <message>
        <source>Equ</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Please select equ of the rep.</source>
        <translation>请选择修理单的设备。</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>监修人</translation>
    </message>
    <message>
        <source>Please select charge person</source>
        <translation>请选择负责人</translation>
    </message>
    <message>
        <source>Plan Begin Date</source>
        <translation>计划开始日期</translation>
    </message>
    <message>
        <source>Please select begin date of the plan.</source>
        <translation>请选择计划开始日期。</translation>
    </message>
    <message>
        <source>Please select finish date of the plan.</source>
        <translation>请选择计划完成日期。</translation>
    </message>
    <message>
        <source>money</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Please select unit of expense.</source>
        <translation>请选择费用币种。</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>预算</translation>
    </message>
    <message>
        <source>Please input budget of the rep.</source>
        <translation>请输入修理单预算。</translation>
    </message>
    <message>
        <source>Charge Person</source>
        <translation>负责人</translation>
    </message>
    <message>
        <source>Damage</source>
        <translation>损坏情况</translation>
    </message>
    <message>
        <source>Please input damage.</source>
        <translation>请输入损坏情况。</translation>
    </message>
    <message>
        <source>Repair Request</source>
        <translation>修理要求</translation>
    </message>
    <message>
        <source>Please input repair request.</source>
        <translation>请输入修理要求。</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>修理内容</translation>
    </message>
    <message>
        <source>Please input repair content.</source>
        <translation>请输入修理内容。</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input remarks.</source>
        <translation>请输入备注。</translation>
    </message>
    <message>
        <source>Please input rep name.</source>
        <translation>请输入修理单名称。</translation>
    </message>
    <message>
        <source>Please input Equ</source>
        <translation>请选择设备</translation>
    </message>
    <message>
        <source>Plan begin date should be eariler than plan end date.</source>
        <translation>计划开始日期应早于计划完成日期。</translation>
    </message>
    <message>
        <source>Repair Begin Date</source>
        <translation>修理开始日期</translation>
    </message>
    <message>
        <source>Please select begin date of the repair.</source>
        <translation>请选择修理开始日期。</translation>
    </message>
    <message>
        <source>Repair Finish Date</source>
        <translation>修理完成日期</translation>
    </message>
    <message>
        <source>Please select finish date of the repair.</source>
        <translation>请选择修理完成日期。</translation>
    </message>
    <message>
        <source>Finish Remark</source>
        <translation>完成备注</translation>
    </message>
    <message>
        <source>Please input finish remark.</source>
        <translation>请输入完成备注。</translation>
    </message>
    <message>
        <source>Fact begin date should be eariler than Fact end date.</source>
        <translation>实际开始日期应早于实际完成日期。</translation>
    </message>
    <message>
        <source>Please input fin</source>
        <translation>请输入金额</translation>
    </message>
    <message>
        <source>an confirm infor has been edit successfully.</source>
        <translation>确认信息已编辑成功。</translation>
    </message>
    <message>
        <source>Plan Finish Person</source>
        <translation>计划完成人</translation>
    </message>
</context>
<context>
    <name>YVRepInfoDetail</name>
    <message>
        <source>Failed to get the repair order detail.</source>
        <translation>获取修理单详细信息失败。</translation>
    </message>
    <message>
        <source>Rep Name</source>
        <translation>修理单名称</translation>
    </message>
    <message>
        <source>Rep Code</source>
        <translation>修理单编号</translation>
    </message>
    <message>
        <source>Rep Status</source>
        <translation>修理单状态</translation>
    </message>
    <message>
        <source>Equ</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Plan Begin Date</source>
        <translation>计划开始日期</translation>
    </message>
    <message>
        <source>Plan Finish Date</source>
        <translation>计划完成日期</translation>
    </message>
    <message>
        <source>Repair Begin Date</source>
        <translation>修理开始日期</translation>
    </message>
    <message>
        <source>Repair Finish Date</source>
        <translation>修理完成日期</translation>
    </message>
    <message>
        <source>money</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Money Unit</source>
        <translation>币种</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>预算</translation>
    </message>
    <message>
        <source>Charge Person</source>
        <translation>负责人</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>监修人</translation>
    </message>
    <message>
        <source>Opr Name</source>
        <translation>操作人</translation>
    </message>
    <message>
        <source>Opr Time</source>
        <translation>操作时间</translation>
    </message>
    <message>
        <source>Damage</source>
        <translation>损坏情况</translation>
    </message>
    <message>
        <source>Repair Request</source>
        <translation>修理要求</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>修理内容</translation>
    </message>
    <message>
        <source>Opr Finish Person</source>
        <translation>完成操作人</translation>
    </message>
    <message>
        <source>Create Time</source>
        <translation>完成时间</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>完成说明</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVRepInfoList</name>
    <message>
        <source>copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Please select project work at first.If project work is null,Please add project work.</source>
        <translation>请先选择修理工程。如果没有修理工程，请先添加修理工程。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>The work has already finished,are you sure add repair to this work.</source>
        <translation>该修理工程已完成，确定要向该工程添加修理单吗？</translation>
    </message>
    <message>
        <source>This rep had been confirmed,you can not edit.</source>
        <translation>该修理单已确认，不能编辑。</translation>
    </message>
    <message>
        <source>This rep had been confirmed,you can not delete.</source>
        <translation>该修理单已确认，不能删除。</translation>
    </message>
    <message>
        <source>This rep had not been finished,you should finish firstly.</source>
        <translation>该修理单尚未完成，请先完成。</translation>
    </message>
    <message>
        <source>Please select a piece of rep to edit.</source>
        <translation>请选择一条修理单进行编辑。</translation>
    </message>
    <message>
        <source>Not Finished</source>
        <translation>未完成</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>已确认</translation>
    </message>
    <message>
        <source>addfinish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Repair Code</source>
        <translation>修理单编号</translation>
    </message>
    <message>
        <source>Repair Name</source>
        <translation>修理单名称</translation>
    </message>
    <message>
        <source>Repair Status</source>
        <translation>修理状态</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>船舶</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Plan Start Date</source>
        <translation>计划开始日期</translation>
    </message>
    <message>
        <source>Plan Finish Date</source>
        <translation>计划完成日期</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>费用</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Please select a piece of rep to edit,or you won&apos;t edit</source>
        <translation>请选择一条修理单进行编辑，否则无法编辑</translation>
    </message>
    <message>
        <source>Please select a piece of rep Information to delete.</source>
        <translation>请选择一条修理单进行删除。</translation>
    </message>
    <message>
        <source>Are you sure to delete piece of rep info?If you choose &apos;yes&apos;,the spare parts info,consumption of spare parts and affected work orders will be deleted abandoned.</source>
        <translation>确定要删除该修理单吗？选择“是”后，其预定备件、备件消耗和影响工单将一并删除。</translation>
    </message>
    <message>
        <source>A repair order has been deleted successfully.</source>
        <translation>修理单已删除成功。</translation>
    </message>
    <message>
        <source>Please select a piece of rep Information to delete,or you won&apos;t delete</source>
        <translation>请选择一条修理单进行删除，否则无法删除</translation>
    </message>
</context>
<context>
    <name>YVRepPartDialog</name>
    <message>
        <source>A part has been added successfully.</source>
        <translation>备件已添加成功。</translation>
    </message>
    <message>
        <source>Part Name</source>
        <translation>备件名称</translation>
    </message>
    <message>
        <source>Please select a part.</source>
        <translation>请选择备件。</translation>
    </message>
    <message>
        <source>Please input a usage quantity(15,5).</source>
        <translation>请输入使用数量(15,5)。</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Please select a unit</source>
        <translation>请选择单位</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>备件</translation>
    </message>
    <message>
        <source>Add Ordain Part</source>
        <translation>添加预定备件</translation>
    </message>
    <message>
        <source>Edit Ordain Part</source>
        <translation>编辑预定备件</translation>
    </message>
    <message>
        <source>A part has been edited successfully.</source>
        <translation>备件已编辑成功。</translation>
    </message>
    <message>
        <source>Ordain Quantity</source>
        <translation>预定数量</translation>
    </message>
    <message>
        <source>Please select part.</source>
        <translation>请选择备件。</translation>
    </message>
    <message>
        <source>A part can not be null</source>
        <translation>备件不能为空</translation>
    </message>
    <message>
        <source>Please input amount.</source>
        <translation>请输入数量。</translation>
    </message>
    <message>
        <source>A amount can not be null</source>
        <translation>数量不能为空</translation>
    </message>
    <message>
        <source>Please select unit of amount.</source>
        <translation>请选择数量单位。</translation>
    </message>
    <message>
        <source>Add Part Consumption</source>
        <translation>添加备件消耗</translation>
    </message>
    <message>
        <source>Edit Part Consumption</source>
        <translation>编辑备件消耗</translation>
    </message>
    <message>
        <source>A consumption part has been edited successfully.</source>
        <translation>消耗备件已编辑成功。</translation>
    </message>
    <message>
        <source>Part Consumption Quantity</source>
        <translation>消耗数量</translation>
    </message>
    <message>
        <source>Please input  Quantity .</source>
        <translation>请输入数量。</translation>
    </message>
    <message>
        <source>Please select Quantity unit.</source>
        <translation>请选择数量单位。</translation>
    </message>
</context>
<context>
    <name>YVRepPartList</name>
    <message>
        <source>Repair Name</source>
        <translation>修理单名称</translation>
    </message>
    <message>
        <source>Part Name</source>
        <translation>备件名称</translation>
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
        <source>A part has been deleted successfully.</source>
        <translation>备件已删除成功。</translation>
    </message>
    <message>
        <source>Scheduled Part Quantity</source>
        <translation>预定数量</translation>
    </message>
    <message>
        <source>Scheduled Unit</source>
        <translation>预定单位</translation>
    </message>
    <message>
        <source>Are you sure to delete a part?</source>
        <translation>确定要删除该备件吗？</translation>
    </message>
    <message>
        <source>Used Part Quantity</source>
        <translation>消耗数量</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Are you sure to delete a part</source>
        <translation>确定要删除该备件吗</translation>
    </message>
    <message>
        <source>The repair order has been confirmed: its parts can no longer be changed.</source>
        <translation>该修理单已确认，其备件不能再修改。</translation>
    </message>
</context>
<context>
    <name>YVRepProjectAdd</name>
    <message>
        <source>Add Repair Project</source>
        <translation>新增修理项目</translation>
    </message>
    <message>
        <source>Copy Repair Project</source>
        <translation>复制修理项目</translation>
    </message>
    <message>
        <source>Complete Repir Project</source>
        <translation>完成修理项目</translation>
    </message>
    <message>
        <source>Edit Repair Project</source>
        <translation>编辑修理项目</translation>
    </message>
    <message>
        <source>A repair project has been added successfully.</source>
        <translation>修理项目已成功添加。</translation>
    </message>
    <message>
        <source>A repair project has been completed successfully.</source>
        <translation>修理项目已成功完成。</translation>
    </message>
    <message>
        <source>A repair project has been edited successfully.</source>
        <translation>修理项目已成功修改。</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>项目名称</translation>
    </message>
    <message>
        <source>Please input project name of the repair.</source>
        <translation>请输入修理项目名称。</translation>
    </message>
    <message>
        <source>Plan Start Date</source>
        <translation>计划开始日期</translation>
    </message>
    <message>
        <source>Please select project plan start date of the repair.</source>
        <translation>请选择修理项目的计划开始日期。</translation>
    </message>
    <message>
        <source>Plan End Date</source>
        <translation>计划结束日期</translation>
    </message>
    <message>
        <source>Please select project plan end date of the repair.</source>
        <translation>请选择修理项目的计划结束日期。</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>预算</translation>
    </message>
    <message>
        <source>Please select unit of expense.</source>
        <translation>请选择费用币种。</translation>
    </message>
    <message>
        <source>Project Charger</source>
        <translation>项目负责人</translation>
    </message>
    <message>
        <source>Please select project charger of the repair.</source>
        <translation>请输入修理项目负责人。</translation>
    </message>
    <message>
        <source>Project Code</source>
        <translation>项目编号</translation>
    </message>
    <message>
        <source>Please input project code of the repair.</source>
        <translation>请输入修理项目编号。</translation>
    </message>
    <message>
        <source>Ship Name</source>
        <translation>船名</translation>
    </message>
    <message>
        <source>Display ship of repair project</source>
        <translation>修理项目所属船舶</translation>
    </message>
    <message>
        <source>Project Context</source>
        <translation>项目内容</translation>
    </message>
    <message>
        <source>Please input project context of the repair.</source>
        <translation>请输入修理项目内容。</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>Please select project start date of the repair.</source>
        <translation>请选择修理项目的实际开始日期。</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <source>Please select project completed date of the repair.</source>
        <translation>请选择修理项目的完成日期。</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>费用</translation>
    </message>
    <message>
        <source>Please input project cost of the repair.</source>
        <translation>请输入修理项目费用。</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input project remark of the repair.</source>
        <translation>请输入修理项目备注。</translation>
    </message>
    <message>
        <source>Please input project name.</source>
        <translation>请输入项目名称。</translation>
    </message>
    <message>
        <source>A project name can&apos;t be null,length limited in 100 characters.</source>
        <translation>项目名称不能为空，长度不超过100个字符。</translation>
    </message>
    <message>
        <source>Plan start date should be earlier than plan end date.</source>
        <translation>计划开始日期不能晚于计划结束日期。</translation>
    </message>
    <message>
        <source>Please input fin.</source>
        <translation>请输入预算。</translation>
    </message>
    <message>
        <source>&lt;p&gt;one:Base on rep annualPlan :usually,one AnnualPlan,need one rep project&lt;/p&gt;</source>
        <translation>&lt;p&gt;一：基于年度修理计划：通常一个年度计划对应一个修理项目&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;two:after rep project,you can add work&lt;/p&gt;</source>
        <translation>&lt;p&gt;二：建立修理项目后，可以添加修理工程&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>YVRepProjectDetail</name>
    <message>
        <source>Repair Project Detail</source>
        <translation>修理项目详细</translation>
    </message>
    <message>
        <source>Failed to get the repair project detail.</source>
        <translation>获取修理项目详细信息失败。</translation>
    </message>
    <message>
        <source>Project Code</source>
        <translation>项目编号</translation>
    </message>
    <message>
        <source>Ship Name</source>
        <translation>船名</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>项目名称</translation>
    </message>
    <message>
        <source>Project Status</source>
        <translation>项目状态</translation>
    </message>
    <message>
        <source>Project Charger</source>
        <translation>项目负责人</translation>
    </message>
    <message>
        <source>Plan Start Date</source>
        <translation>计划开始日期</translation>
    </message>
    <message>
        <source>Plan End Date</source>
        <translation>计划结束日期</translation>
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
        <source>Budget</source>
        <translation>预算</translation>
    </message>
    <message>
        <source>Expense Unit</source>
        <translation>费用币种</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>费用</translation>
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
        <source>Project Context</source>
        <translation>项目内容</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVRepProjectList</name>
    <message>
        <source>Please select a repair project to complete.</source>
        <translation>请选择要完成的修理项目。</translation>
    </message>
    <message>
        <source>Please select a project plan to search detail.</source>
        <translation>请选择要查看详细的修理项目。</translation>
    </message>
    <message>
        <source>Not Completed</source>
        <translation>未完成</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>COMPLETE</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>详细</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>项目名称</translation>
    </message>
    <message>
        <source>Project Status</source>
        <translation>项目状态</translation>
    </message>
    <message>
        <source>Charger</source>
        <translation>负责人</translation>
    </message>
    <message>
        <source>Plan Start Date</source>
        <translation>计划开始日期</translation>
    </message>
    <message>
        <source>Plan Finish Date</source>
        <translation>计划结束日期</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>费用</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>币种</translation>
    </message>
    <message>
        <source>Please select a repair project to edit.</source>
        <translation>请选择要编辑的修理项目。</translation>
    </message>
    <message>
        <source>Please select a repair project to delete.</source>
        <translation>请选择要删除的修理项目。</translation>
    </message>
    <message>
        <source>Are you sure to delete a repair project?</source>
        <translation>确定要删除该修理项目吗？</translation>
    </message>
    <message>
        <source>A repair project has been deleted successfully.</source>
        <translation>修理项目已成功删除。</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Please select a ship.</source>
        <translation>请选择船舶。</translation>
    </message>
    <message>
        <source>It couldn&apos;t be edited since it has been completed.</source>
        <translation>已完成，不能编辑。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Are you sure to delete a repair project? This repair project has been completed.</source>
        <translation>该修理项目已完成，确定要删除吗？</translation>
    </message>
    <message>
        <source>Please select a project plan to search detail,or you won&apos;t search project detail.</source>
        <translation>请选择一条项目计划以查询明细，否则无法查询项目明细。</translation>
    </message>
    <message>
        <source>Please select a repair project to copy.</source>
        <translation>请选择要复制的修理项目。</translation>
    </message>
</context>
<context>
    <name>YVRepProjectWin</name>
    <message>
        <source>Repair Project List</source>
        <translation>修理项目列表</translation>
    </message>
    <message>
        <source>Work &amp; Repair list</source>
        <translation>修理工程与修理单</translation>
    </message>
    <message>
        <source>Work List</source>
        <translation>修理工程列表</translation>
    </message>
    <message>
        <source>Repair List</source>
        <translation>修理单列表</translation>
    </message>
    <message>
        <source>Repair Sheet Detail</source>
        <translation>修理单详细信息</translation>
    </message>
    <message>
        <source>Scheduled Part List</source>
        <translation>预定备件列表</translation>
    </message>
    <message>
        <source>Part Consumption List</source>
        <translation>备件消耗列表</translation>
    </message>
    <message>
        <source>Effect Wos List</source>
        <translation>影响工单列表</translation>
    </message>
</context>
<context>
    <name>YVRepWorkAdd</name>
    <message>
        <source>Add Repair Work</source>
        <translation>新增修理工程</translation>
    </message>
    <message>
        <source>Complete Repair Work</source>
        <translation>完成修理工程</translation>
    </message>
    <message>
        <source>Edit Repair Work</source>
        <translation>编辑修理工程</translation>
    </message>
    <message>
        <source>A repair work has been added successfully.</source>
        <translation>修理工程已成功添加。</translation>
    </message>
    <message>
        <source>A repair work has been completed successfully.</source>
        <translation>修理工程已成功完成。</translation>
    </message>
    <message>
        <source>A repair work has been edited successfully.</source>
        <translation>修理工程已成功修改。</translation>
    </message>
    <message>
        <source>Repair Work Name</source>
        <translation>修理工程名称</translation>
    </message>
    <message>
        <source>Please input a repair work name.</source>
        <translation>请输入修理工程名称。</translation>
    </message>
    <message>
        <source>Repair Shop</source>
        <translation>修理厂</translation>
    </message>
    <message>
        <source>Please select a repair shop.</source>
        <translation>请选择修理厂。</translation>
    </message>
    <message>
        <source>Repair Work Type</source>
        <translation>修理工程类型</translation>
    </message>
    <message>
        <source>Please select a repair work type.</source>
        <translation>请选择修理工程类型。</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>预算</translation>
    </message>
    <message>
        <source>Please select unit of expense.</source>
        <translation>请选择费用币种。</translation>
    </message>
    <message>
        <source>Repair Work Code</source>
        <translation>修理工程编号</translation>
    </message>
    <message>
        <source>Please input a repair work code.</source>
        <translation>请输入修理工程编号。</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>负责人</translation>
    </message>
    <message>
        <source>Please input the name of charge.</source>
        <translation>请输入负责人姓名。</translation>
    </message>
    <message>
        <source>Plan Start Date</source>
        <translation>计划开始日期</translation>
    </message>
    <message>
        <source>Please select a plan start date.</source>
        <translation>请选择计划开始日期。</translation>
    </message>
    <message>
        <source>Plan End Date</source>
        <translation>计划结束日期</translation>
    </message>
    <message>
        <source>Please select a plan end date.</source>
        <translation>请选择计划结束日期。</translation>
    </message>
    <message>
        <source>Work Context</source>
        <translation>工程内容</translation>
    </message>
    <message>
        <source>Please input work context of repair.</source>
        <translation>请输入修理工程内容。</translation>
    </message>
    <message>
        <source>Real Start Date</source>
        <translation>实际开始日期</translation>
    </message>
    <message>
        <source>Please select a real start date.</source>
        <translation>请选择实际开始日期。</translation>
    </message>
    <message>
        <source>Real End Date</source>
        <translation>实际结束日期</translation>
    </message>
    <message>
        <source>Please select a real end date.</source>
        <translation>请选择实际结束日期。</translation>
    </message>
    <message>
        <source>Real Cost</source>
        <translation>实际费用</translation>
    </message>
    <message>
        <source>Please input real cost.</source>
        <translation>请输入实际费用。</translation>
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
        <source>Please set the repair work type</source>
        <translation>请选择修理工程类型</translation>
    </message>
    <message>
        <source>Please input the name of repair work</source>
        <translation>请输入修理工程名称</translation>
    </message>
    <message>
        <source>Please input the fin of repair work</source>
        <translation>请输入修理工程预算</translation>
    </message>
    <message>
        <source>Please select repair vendor.</source>
        <translation>请选择修理厂商。</translation>
    </message>
    <message>
        <source>Plan start date should be earlier than plan end date.</source>
        <translation>计划开始日期不能晚于计划结束日期。</translation>
    </message>
    <message>
        <source>Execute start date should be earlier than finish end date.</source>
        <translation>实际开始日期不能晚于实际结束日期。</translation>
    </message>
</context>
<context>
    <name>YVRepWorkDetail</name>
    <message>
        <source>Failed to get the repair work info detail info.</source>
        <translation>获取修理工程详细信息失败。</translation>
    </message>
    <message>
        <source>Repair Work Name</source>
        <translation>修理工程名称</translation>
    </message>
    <message>
        <source>Repair Work Code</source>
        <translation>修理工程编号</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>负责人</translation>
    </message>
    <message>
        <source>Repair Work Status</source>
        <translation>修理工程状态</translation>
    </message>
    <message>
        <source>Repair Work Type</source>
        <translation>修理工程类型</translation>
    </message>
    <message>
        <source>Plan Start Date</source>
        <translation>计划开始日期</translation>
    </message>
    <message>
        <source>Plan End Date</source>
        <translation>计划结束日期</translation>
    </message>
    <message>
        <source>Real Start Date</source>
        <translation>实际开始日期</translation>
    </message>
    <message>
        <source>Real End Date</source>
        <translation>实际结束日期</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>预算</translation>
    </message>
    <message>
        <source>Real Cost</source>
        <translation>实际费用</translation>
    </message>
    <message>
        <source>Cost Unit</source>
        <translation>费用币种</translation>
    </message>
    <message>
        <source>Repair Shop</source>
        <translation>修理厂</translation>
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
        <source>Work Context</source>
        <translation>工程内容</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Repair Work Detail Info</source>
        <translation>修理工程详细信息</translation>
    </message>
</context>
<context>
    <name>YVRepWorkList</name>
    <message>
        <source>Please select a repair work to complete.</source>
        <translation>请选择要完成的修理工程。</translation>
    </message>
    <message>
        <source>Please select a repair work to view.</source>
        <translation>请选择要查看的修理工程。</translation>
    </message>
    <message>
        <source>Not Completed</source>
        <translation>未完成</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>COMPLETE</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>详细</translation>
    </message>
    <message>
        <source>Work Name</source>
        <translation>工程名称</translation>
    </message>
    <message>
        <source>Work Status</source>
        <translation>工程状态</translation>
    </message>
    <message>
        <source>Charger</source>
        <translation>负责人</translation>
    </message>
    <message>
        <source>Work Type</source>
        <translation>工程类型</translation>
    </message>
    <message>
        <source>Plan Start Date</source>
        <translation>计划开始日期</translation>
    </message>
    <message>
        <source>Plan Finish Date</source>
        <translation>计划结束日期</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>费用</translation>
    </message>
    <message>
        <source>Cost Unit</source>
        <translation>费用币种</translation>
    </message>
    <message>
        <source>Rep. Vendor</source>
        <translation>修理厂商</translation>
    </message>
    <message>
        <source>Please select a repair work to edit.</source>
        <translation>请选择要编辑的修理工程。</translation>
    </message>
    <message>
        <source>Please select a repair work to delete.</source>
        <translation>请选择要删除的修理工程。</translation>
    </message>
    <message>
        <source>Are you sure to delete a repair work?</source>
        <translation>确定要删除该修理工程吗？</translation>
    </message>
    <message>
        <source>An engineering has been deleted successfully.</source>
        <translation>修理工程已成功删除。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>The project Number is null.</source>
        <translation>未选择修理项目。</translation>
    </message>
    <message>
        <source>Please select a ship.</source>
        <translation>请选择船舶。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>The project has already finished,are you sure add work to this project.</source>
        <translation>该修理项目已完成，确定要为其添加修理工程吗？</translation>
    </message>
    <message>
        <source>It couldn&apos;t be edited since it has been completed.</source>
        <translation>已完成，不能编辑。</translation>
    </message>
    <message>
        <source>Are you sure to delete a repair work? This repair project has been completed.</source>
        <translation>该修理工程已完成，确定要删除吗？</translation>
    </message>
    <message>
        <source>It couldn&apos;t be finished since it has been completed.</source>
        <translation>该项已完工，不能再完成。</translation>
    </message>
    <message>
        <source>Please select a repair work to copy.</source>
        <translation>请选择要复制的修理工程。</translation>
    </message>
</context>
</TS>
