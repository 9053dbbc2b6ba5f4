<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>YVCrtAlarmCheckList</name>
    <message>
        <source>Crt Chinese Name</source>
        <translation>证书中文名称</translation>
    </message>
    <message>
        <source>The Last Check Date </source>
        <translation>上次检验日期</translation>
    </message>
    <message>
        <source>The Next Check Date</source>
        <translation>下次检验日期</translation>
    </message>
    <message>
        <source>Crt Check Org.</source>
        <translation>检验机构</translation>
    </message>
    <message>
        <source>Crt Check Addr</source>
        <translation>检验地点</translation>
    </message>
    <message>
        <source>Crt Check Type</source>
        <translation>检验类型</translation>
    </message>
    <message>
        <source>Crt Check Person</source>
        <translation>检验人</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检验</translation>
    </message>
    <message>
        <source>This Crt is Check Over and can not check again</source>
        <translation>该检验已完成，不能再次检验</translation>
    </message>
    <message>
        <source>Please select a check schedule to edit.</source>
        <translation>请选择要修改的检验计划。</translation>
    </message>
</context>
<context>
    <name>YVCrtAlarmCheckWin</name>
    <message>
        <source>AlarmCheck List</source>
        <translation>检验提醒列表</translation>
    </message>
    <message>
        <source>AlarmCheck Info</source>
        <translation>证书信息</translation>
    </message>
</context>
<context>
    <name>YVCrtAlarmOverdueList</name>
    <message>
        <source>Crt.Code</source>
        <translation>证书编码</translation>
    </message>
    <message>
        <source>Crt.Name</source>
        <translation>证书名称</translation>
    </message>
    <message>
        <source>Crt.Charge</source>
        <translation>负责人</translation>
    </message>
    <message>
        <source>Provide Organization</source>
        <translation>签发机构</translation>
    </message>
    <message>
        <source>Crt Invalidate Date</source>
        <translation>到期日期</translation>
    </message>
    <message>
        <source>Crt.Status</source>
        <translation>证书状态</translation>
    </message>
    <message>
        <source>Please select a certificate to edit.</source>
        <translation>请选择要修改的证书。</translation>
    </message>
    <message>
        <source>Change Crt</source>
        <translation>换证</translation>
    </message>
    <message>
        <source>This certificate is invalid,can not exchanged.</source>
        <translation>该证书已作废，不能换证。</translation>
    </message>
</context>
<context>
    <name>YVCrtAlarmOverdueWin</name>
    <message>
        <source>Overdue List</source>
        <translation>过期列表</translation>
    </message>
    <message>
        <source>Info Detail</source>
        <translation>详细信息</translation>
    </message>
</context>
<context>
    <name>YVCrtApp</name>
    <message>
        <source>Certificate</source>
        <translation>证书</translation>
    </message>
    <message>
        <source>Certificate Info</source>
        <translation>证书信息</translation>
    </message>
    <message>
        <source>Certificate Alarm Overdue</source>
        <translation>证书过期提醒</translation>
    </message>
    <message>
        <source>Certificate Apply</source>
        <translation>证书申请</translation>
    </message>
    <message>
        <source>Certificate Check</source>
        <translation>证书检验</translation>
    </message>
    <message>
        <source>Certificate Type</source>
        <translation>证书类型</translation>
    </message>
    <message>
        <source>Certificate Alarm Check</source>
        <translation>证书检验提醒</translation>
    </message>
</context>
<context>
    <name>YVCrtApplyAdd</name>
    <message>
        <source>Add Certificate Apply</source>
        <translation>添加证书申请</translation>
    </message>
    <message>
        <source>Edit Certificate Apply</source>
        <translation>修改证书申请</translation>
    </message>
    <message>
        <source>An apply has been added successfully.</source>
        <translation>申请已成功添加。</translation>
    </message>
    <message>
        <source>An apply has been edited successfully.</source>
        <translation>申请已成功修改。</translation>
    </message>
    <message>
        <source>Std No</source>
        <translation>类型号</translation>
    </message>
    <message>
        <source>Type Name</source>
        <translation>类型名称</translation>
    </message>
    <message>
        <source>Crt. Type</source>
        <translation>证书类型</translation>
    </message>
    <message>
        <source>Please select type of the certificate.</source>
        <translation>请选择证书类型。</translation>
    </message>
    <message>
        <source>Applicant</source>
        <translation>申请人</translation>
    </message>
    <message>
        <source>Please input applicant of the certificate.</source>
        <translation>请输入证书申请人。</translation>
    </message>
    <message>
        <source>Apply Date</source>
        <translation>申请日期</translation>
    </message>
    <message>
        <source>Please select application date of the certificate.</source>
        <translation>请选择申请日期。</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input remark of the certificate.</source>
        <translation>请输入证书备注。</translation>
    </message>
    <message>
        <source>Please select a crt. type</source>
        <translation>请选择证书类型</translation>
    </message>
    <message>
        <source>Crt. type can not be null.</source>
        <translation>证书类型不能为空。</translation>
    </message>
    <message>
        <source>Apply date can&apos;t be later than today.</source>
        <translation>申请日期不能晚于今天。</translation>
    </message>
    <message>
        <source>Certificate types are made in Certificate Management: Certificate Type.</source>
        <translation>证书类型在“证书管理 &gt; 证书类型”中添加。</translation>
    </message>
</context>
<context>
    <name>YVCrtApplyDetail</name>
    <message>
        <source>Failed to get the apply  detail info.</source>
        <translation>无法获取申请详细信息。</translation>
    </message>
    <message>
        <source>Crt. Type</source>
        <translation>证书类型</translation>
    </message>
    <message>
        <source>Applicant</source>
        <translation>申请人</translation>
    </message>
    <message>
        <source>Apply Date</source>
        <translation>申请日期</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作人</translation>
    </message>
    <message>
        <source>Operate Date</source>
        <translation>操作日期</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVCrtApplyList</name>
    <message>
        <source>Crt Type</source>
        <translation>证书类型</translation>
    </message>
    <message>
        <source>Apply Date</source>
        <translation>申请日期</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Please select a apply record to edit.</source>
        <translation>请选择要修改的申请记录。</translation>
    </message>
    <message>
        <source>Please select a apply record to delete.</source>
        <translation>请选择要删除的申请记录。</translation>
    </message>
    <message>
        <source>Are you sure to delete apply record?</source>
        <translation>确定要删除申请记录吗？</translation>
    </message>
    <message>
        <source>An apply has been deleted successfully.</source>
        <translation>申请已成功删除。</translation>
    </message>
    <message>
        <source>You can&apos;t add certificate apply before you choose a specific crt. type.</source>
        <translation>请先选择具体的证书类型，再添加证书申请。</translation>
    </message>
</context>
<context>
    <name>YVCrtApplyWin</name>
    <message>
        <source>Certificate Type</source>
        <translation>证书类型</translation>
    </message>
    <message>
        <source>Apply List</source>
        <translation>申请列表</translation>
    </message>
    <message>
        <source>Apply Info</source>
        <translation>申请信息</translation>
    </message>
</context>
<context>
    <name>YVCrtCheckAdd</name>
    <message>
        <source>Add Certificate Check</source>
        <translation>添加证书检验</translation>
    </message>
    <message>
        <source>Edit Certificate Check</source>
        <translation>修改证书检验</translation>
    </message>
    <message>
        <source>A check has been added successfully.</source>
        <translation>检验计划已成功添加。</translation>
    </message>
    <message>
        <source>A check has been edited successfully.</source>
        <translation>检验计划已成功修改。</translation>
    </message>
    <message>
        <source>Crt. Chinese name</source>
        <translation>证书中文名称</translation>
    </message>
    <message>
        <source>Crt. English name</source>
        <translation>证书英文名称</translation>
    </message>
    <message>
        <source>Check Place</source>
        <translation>检验地点</translation>
    </message>
    <message>
        <source>Please input check place of the certificate.</source>
        <translation>请输入检验地点。</translation>
    </message>
    <message>
        <source>Next Check Time</source>
        <translation>下次检验日期</translation>
    </message>
    <message>
        <source>Please select next check time of the certificate.</source>
        <translation>请选择下次检验日期。</translation>
    </message>
    <message>
        <source>Check Person</source>
        <translation>检验人</translation>
    </message>
    <message>
        <source>Please input check person of the certificate.</source>
        <translation>请输入检验人。</translation>
    </message>
    <message>
        <source>Check Org.</source>
        <translation>检验机构</translation>
    </message>
    <message>
        <source>Please select check org. of the certificate.</source>
        <translation>请选择检验机构。</translation>
    </message>
    <message>
        <source>Check Method</source>
        <translation>检验方式</translation>
    </message>
    <message>
        <source>Please select check type of the certificate.</source>
        <translation>请选择检验方式。</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>提前</translation>
    </message>
    <message>
        <source>Please input forward of the certificate.</source>
        <translation>请输入提前时间。</translation>
    </message>
    <message>
        <source>Forward Unit</source>
        <translation>提前单位</translation>
    </message>
    <message>
        <source>Please select forward unit of the certificate.</source>
        <translation>请选择提前单位。</translation>
    </message>
    <message>
        <source>BackWard</source>
        <translation>后延</translation>
    </message>
    <message>
        <source>Please input backward of the certificate.</source>
        <translation>请输入后延时间。</translation>
    </message>
    <message>
        <source>Backward Unit</source>
        <translation>后延单位</translation>
    </message>
    <message>
        <source>Please select backward unit of the certificate.</source>
        <translation>请选择后延单位。</translation>
    </message>
    <message>
        <source>Check Period</source>
        <translation>检验周期</translation>
    </message>
    <message>
        <source>Please input cycle of the certificate.</source>
        <translation>请输入检验周期。</translation>
    </message>
    <message>
        <source>Period Unit</source>
        <translation>周期单位</translation>
    </message>
    <message>
        <source>Please select cycle unit of the certificate.</source>
        <translation>请选择周期单位。</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input remark of the certificate.</source>
        <translation>请输入证书备注。</translation>
    </message>
    <message>
        <source>Please set the cerficicate&apos;s check org</source>
        <translation>请设置证书检验机构</translation>
    </message>
    <message>
        <source>Please set the cerficicate&apos;s check type</source>
        <translation>请设置证书检验方式</translation>
    </message>
    <message>
        <source>Please set the cerficicate&apos;s check forward</source>
        <translation>请设置证书检验的提前时间</translation>
    </message>
    <message>
        <source>Please set the cerficicate&apos;s check backward</source>
        <translation>请设置证书检验的后延时间</translation>
    </message>
    <message>
        <source>Please set the cerficicate&apos;s check frequency</source>
        <translation>请设置证书检验周期</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>The check frequency of you putin is 0,it is not frequency.</source>
        <translation>输入的检验周期为0，不构成周期。</translation>
    </message>
    <message>
        <source>Add Check</source>
        <translation>添加检验</translation>
    </message>
    <message>
        <source>Modify Check</source>
        <translation>修改检验</translation>
    </message>
</context>
<context>
    <name>YVCrtCheckCrt</name>
    <message>
        <source>Check Certification</source>
        <translation>证书检验</translation>
    </message>
    <message>
        <source>A Crt has been checked successfully.</source>
        <translation>证书已成功检验。</translation>
    </message>
    <message>
        <source>New next check</source>
        <translation>新建下次检验</translation>
    </message>
    <message>
        <source>Crt. Chinese Name</source>
        <translation>证书中文名称</translation>
    </message>
    <message>
        <source>Crt. English Name</source>
        <translation>证书英文名称</translation>
    </message>
    <message>
        <source>Check Place</source>
        <translation>检验地点</translation>
    </message>
    <message>
        <source>Please input check place of the certificate.</source>
        <translation>请输入检验地点。</translation>
    </message>
    <message>
        <source>Check Person</source>
        <translation>检验人</translation>
    </message>
    <message>
        <source>Please input check person of the certificate.</source>
        <translation>请输入检验人。</translation>
    </message>
    <message>
        <source>Check Date</source>
        <translation>检验日期</translation>
    </message>
    <message>
        <source>Please select check date of the certificate.</source>
        <translation>请选择检验日期。</translation>
    </message>
    <message>
        <source>Check Org.</source>
        <translation>检验机构</translation>
    </message>
    <message>
        <source>Please select check org. of the certificate.</source>
        <translation>请选择检验机构。</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>检验结果</translation>
    </message>
    <message>
        <source>Please select check result of the certificate.</source>
        <translation>请选择检验结果。</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input check remark of the certificate.</source>
        <translation>请输入检验备注。</translation>
    </message>
    <message>
        <source>Please set the cerficicate&apos;s check org</source>
        <translation>请设置证书检验机构</translation>
    </message>
    <message>
        <source>Modify Check</source>
        <translation>修改检验</translation>
    </message>
</context>
<context>
    <name>YVCrtCheckHistorySchedule</name>
    <message>
        <source>Crt Chinese Name</source>
        <translation>证书中文名称</translation>
    </message>
    <message>
        <source>Check Date</source>
        <translation>检验日期</translation>
    </message>
    <message>
        <source>Crt Check Org.</source>
        <translation>检验机构</translation>
    </message>
    <message>
        <source>Crt Check Addr</source>
        <translation>检验地点</translation>
    </message>
    <message>
        <source>Crt Check Type</source>
        <translation>检验类型</translation>
    </message>
    <message>
        <source>Crt Result</source>
        <translation>检验结果</translation>
    </message>
</context>
<context>
    <name>YVCrtCheckList</name>
    <message>
        <source>Crt Chinese Name</source>
        <translation>证书中文名称</translation>
    </message>
    <message>
        <source>Crt Check Type</source>
        <translation>检验类型</translation>
    </message>
    <message>
        <source>Crt Check Status Name</source>
        <translation>检验状态</translation>
    </message>
    <message>
        <source>The Last Check Date </source>
        <translation>上次检验日期</translation>
    </message>
    <message>
        <source>The Next Check Date</source>
        <translation>下次检验日期</translation>
    </message>
    <message>
        <source>Crt Check Org.</source>
        <translation>检验机构</translation>
    </message>
    <message>
        <source>Crt Check Addr</source>
        <translation>检验地点</translation>
    </message>
    <message>
        <source>Crt Check Person</source>
        <translation>检验人</translation>
    </message>
    <message>
        <source>Please select a check schedule to edit.</source>
        <translation>请选择要修改的检验计划。</translation>
    </message>
    <message>
        <source>Please select a check schedule to delete.</source>
        <translation>请选择要删除的检验计划。</translation>
    </message>
    <message>
        <source>Are you sure to delete crt inspection? You&apos;ll delete history and arrangement of crt. inspection if you are sure.</source>
        <translation>确定要删除证书检验吗？确定后将删除该证书检验的历史和安排。</translation>
    </message>
    <message>
        <source>A check has been deleted successfully.</source>
        <translation>检验已成功删除。</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检验</translation>
    </message>
    <message>
        <source>This Crt is Check Over and can not edit</source>
        <translation>该检验已完成，不能修改</translation>
    </message>
    <message>
        <source>This Crt is Check Over and can not check again</source>
        <translation>该检验已完成，不能再次检验</translation>
    </message>
    <message>
        <source>Please select a check schedule to check.</source>
        <translation>请选择要检验的检验计划。</translation>
    </message>
</context>
<context>
    <name>YVCrtCheckSchedule</name>
    <message>
        <source>Crt Chinese Name</source>
        <translation>证书中文名称</translation>
    </message>
    <message>
        <source>The Next Check Date</source>
        <translation>下次检验日期</translation>
    </message>
    <message>
        <source>The Cycle Of The Check</source>
        <translation>检验周期</translation>
    </message>
    <message>
        <source>Cycle Unit</source>
        <translation>周期单位</translation>
    </message>
    <message>
        <source>Crt Check Org.</source>
        <translation>检验机构</translation>
    </message>
    <message>
        <source>Crt Check Addr</source>
        <translation>检验地点</translation>
    </message>
    <message>
        <source>Crt Check Type</source>
        <translation>检验类型</translation>
    </message>
    <message>
        <source>Crt Check Person</source>
        <translation>检验人</translation>
    </message>
    <message>
        <source>Please select a check schedule to edit.</source>
        <translation>请选择要修改的检验计划。</translation>
    </message>
    <message>
        <source>Please select a check schedule to cancle.</source>
        <translation>请选择要取消的检验计划。</translation>
    </message>
    <message>
        <source>Are you sure to cancle?</source>
        <translation>确定要取消吗？</translation>
    </message>
    <message>
        <source>Delete a check schedule successfully.</source>
        <translation>检验计划已成功取消。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>This Crt is Invalid and can not add</source>
        <translation>该证书已作废，不能添加检验计划</translation>
    </message>
</context>
<context>
    <name>YVCrtCheckWin</name>
    <message>
        <source>Certificate Type</source>
        <translation>证书类型</translation>
    </message>
    <message>
        <source>Check List</source>
        <translation>检验列表</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>检验历史</translation>
    </message>
</context>
<context>
    <name>YVCrtInfo</name>
    <message>
        <source>Failed to get the certificate&apos;s detail info.</source>
        <translation>无法获取证书详细信息。</translation>
    </message>
    <message>
        <source>Crt. No.</source>
        <translation>证书号</translation>
    </message>
    <message>
        <source>Crt. Code</source>
        <translation>证书编码</translation>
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
        <source>Charger</source>
        <translation>负责人</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>所属部门</translation>
    </message>
    <message>
        <source>Crt. Type</source>
        <translation>证书类型</translation>
    </message>
    <message>
        <source>Crt. Status</source>
        <translation>证书状态</translation>
    </message>
    <message>
        <source>Warrant Org.</source>
        <translation>授权机构</translation>
    </message>
    <message>
        <source>Issue Org.</source>
        <translation>签发机构</translation>
    </message>
    <message>
        <source>Issue Date</source>
        <translation>签发日期</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>到期日期</translation>
    </message>
    <message>
        <source>Keep Place</source>
        <translation>存放地点</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>effictive forever</source>
        <translation>永久有效</translation>
    </message>
</context>
<context>
    <name>YVCrtInfoAdd</name>
    <message>
        <source>CRT-</source>
        <translation>CRT-</translation>
    </message>
    <message>
        <source>Save On Ship</source>
        <translation>船上保存</translation>
    </message>
    <message>
        <source>Add Certificate</source>
        <translation>添加证书</translation>
    </message>
    <message>
        <source>Edit Certificate</source>
        <translation>修改证书</translation>
    </message>
    <message>
        <source>Exchange Certificate</source>
        <translation>换证</translation>
    </message>
    <message>
        <source>A certificate has been added successfully.</source>
        <translation>证书已成功添加。</translation>
    </message>
    <message>
        <source>A certificate has been edited successfully.</source>
        <translation>证书已成功修改。</translation>
    </message>
    <message>
        <source>A certificate has been exchanged successfully.</source>
        <translation>证书已成功换证。</translation>
    </message>
    <message>
        <source>Std No</source>
        <translation>类型号</translation>
    </message>
    <message>
        <source>Type Name</source>
        <translation>类型名称</translation>
    </message>
    <message>
        <source>Crt. Type</source>
        <translation>证书类型</translation>
    </message>
    <message>
        <source>Please select type of the certificate.</source>
        <translation>请选择证书类型。</translation>
    </message>
    <message>
        <source>Crt. Status</source>
        <translation>证书状态</translation>
    </message>
    <message>
        <source>Please select status of the certificate.</source>
        <translation>请选择证书状态。</translation>
    </message>
    <message>
        <source>Chinese Name</source>
        <translation>中文名称</translation>
    </message>
    <message>
        <source>Please input chinese name of the certificate.</source>
        <translation>请输入证书的中文名称。</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Please input english name of the certificate.</source>
        <translation>请输入证书的英文名称。</translation>
    </message>
    <message>
        <source>Crt. Code</source>
        <translation>证书编码</translation>
    </message>
    <message>
        <source>Please input number of the certificate.</source>
        <translation>请输入证书编码。</translation>
    </message>
    <message>
        <source>Crt. Charger</source>
        <translation>负责人</translation>
    </message>
    <message>
        <source>Please input charger of certificate.</source>
        <translation>请输入证书负责人。</translation>
    </message>
    <message>
        <source>Warrant Org.</source>
        <translation>授权机构</translation>
    </message>
    <message>
        <source>Please select warrant Org.. of the certificate.</source>
        <translation>请选择证书授权机构。</translation>
    </message>
    <message>
        <source>Issue Org.</source>
        <translation>签发机构</translation>
    </message>
    <message>
        <source>Please select issue Org. of the certificate.</source>
        <translation>请选择证书签发机构。</translation>
    </message>
    <message>
        <source>Keep Place</source>
        <translation>存放地点</translation>
    </message>
    <message>
        <source>Please input place of the certificate.</source>
        <translation>请输入证书存放地点。</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>所属部门</translation>
    </message>
    <message>
        <source>Please select owner of the crt.</source>
        <translation>请选择证书所属部门。</translation>
    </message>
    <message>
        <source>Issue Date</source>
        <translation>签发日期</translation>
    </message>
    <message>
        <source>Please select issue date of the certificate.</source>
        <translation>请选择证书签发日期。</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>到期日期</translation>
    </message>
    <message>
        <source>Please select due date of the certificate.</source>
        <translation>请选择证书到期日期。</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input remark of the certificate.</source>
        <translation>请输入证书备注。</translation>
    </message>
    <message>
        <source>Crt type cannot be null.</source>
        <translation>证书类型不能为空。</translation>
    </message>
    <message>
        <source>Please set the cerficicate&apos;s status</source>
        <translation>请设置证书状态</translation>
    </message>
    <message>
        <source>Please input Chinese name or English name of the certificate at least one</source>
        <translation>请至少输入证书的中文名称或英文名称</translation>
    </message>
    <message>
        <source>Please select a warrant</source>
        <translation>请选择授权机构</translation>
    </message>
    <message>
        <source>Please select a issue</source>
        <translation>请选择签发机构</translation>
    </message>
    <message>
        <source>Please select a owner of crt.</source>
        <translation>请选择证书所属部门。</translation>
    </message>
    <message>
        <source>Issue date can&apos;t be later than today.</source>
        <translation>签发日期不能晚于今天。</translation>
    </message>
    <message>
        <source>Please make sure the expiration date later than the date of issue</source>
        <translation>请确认到期日期晚于签发日期</translation>
    </message>
    <message>
        <source>Effivtive Length:</source>
        <translation>有效期限：</translation>
    </message>
    <message>
        <source>effictive forever</source>
        <translation>永久有效</translation>
    </message>
    <message>
        <source>not effictive forerver</source>
        <translation>非永久有效</translation>
    </message>
    <message>
        <source>Certificate types are made in Certificate Management: Certificate Type.</source>
        <translation>证书类型在“证书管理 &gt; 证书类型”中添加。</translation>
    </message>
</context>
<context>
    <name>YVCrtInfoList</name>
    <message>
        <source>Crt.Code</source>
        <translation>证书编码</translation>
    </message>
    <message>
        <source>Crt.Name</source>
        <translation>证书名称</translation>
    </message>
    <message>
        <source>Crt.Charge</source>
        <translation>负责人</translation>
    </message>
    <message>
        <source>Provide Organization</source>
        <translation>签发机构</translation>
    </message>
    <message>
        <source>crt Owner Name</source>
        <translation>所属部门</translation>
    </message>
    <message>
        <source>LastInspDate</source>
        <translation>签发日期</translation>
    </message>
    <message>
        <source>Crt.Status</source>
        <translation>证书状态</translation>
    </message>
    <message>
        <source>Please select a certificate to edit.</source>
        <translation>请选择要修改的证书。</translation>
    </message>
    <message>
        <source>Please select a certificate to delete.</source>
        <translation>请选择要删除的证书。</translation>
    </message>
    <message>
        <source>Are you sure to delete a certificate? </source>
        <translation>确定要删除证书吗？</translation>
    </message>
    <message>
        <source>A certificate has been deleted successfully.</source>
        <translation>证书已成功删除。</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>作废</translation>
    </message>
    <message>
        <source>Please choose a certificate type first.</source>
        <translation>请先选择证书类型。</translation>
    </message>
    <message>
        <source>Please select a certificate to invalid.</source>
        <translation>请选择要作废的证书。</translation>
    </message>
    <message>
        <source>This certificate has already been  invalid.you can not invalid again.</source>
        <translation>该证书已作废，不能再次作废。</translation>
    </message>
    <message>
        <source>Only a valid certificate can be made invalid.</source>
        <translation>只有有效的证书才能作废。</translation>
    </message>
    <message>
        <source>Are you sure to invalid a certificate? </source>
        <translation>确定要作废证书吗？</translation>
    </message>
    <message>
        <source>A certificate has been Invalid successfully.</source>
        <translation>证书已成功作废。</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>有效</translation>
    </message>
</context>
<context>
    <name>YVCrtInfoOutOfDateList</name>
    <message>
        <source>Crt.Code</source>
        <translation>证书编码</translation>
    </message>
    <message>
        <source>Crt.Name</source>
        <translation>证书名称</translation>
    </message>
    <message>
        <source>Crt.Owner</source>
        <translation>所属部门</translation>
    </message>
    <message>
        <source>Crt.Charge</source>
        <translation>负责人</translation>
    </message>
    <message>
        <source>Provide Organization</source>
        <translation>签发机构</translation>
    </message>
    <message>
        <source>LastInspDate</source>
        <translation>签发日期</translation>
    </message>
    <message>
        <source>Crt.Status</source>
        <translation>证书状态</translation>
    </message>
</context>
<context>
    <name>YVCrtManageWin</name>
    <message>
        <source>Certificate Type</source>
        <translation>证书类型</translation>
    </message>
    <message>
        <source>Normal Certificate List</source>
        <translation>有效证书列表</translation>
    </message>
    <message>
        <source>Out Of Date Certificate List</source>
        <translation>过期证书列表</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Check Schedule</source>
        <translation>检验计划</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>检验历史</translation>
    </message>
</context>
<context>
    <name>YVCrtTypeAdd</name>
    <message>
        <source>Add Certificate Type</source>
        <translation>添加证书类型</translation>
    </message>
    <message>
        <source>Edit Certificate Type</source>
        <translation>修改证书类型</translation>
    </message>
    <message>
        <source>A type has been added successfully.</source>
        <translation>类型已成功添加。</translation>
    </message>
    <message>
        <source>A type has been edited successfully.</source>
        <translation>类型已成功修改。</translation>
    </message>
    <message>
        <source>Chinese Name</source>
        <translation>中文名称</translation>
    </message>
    <message>
        <source>Please input chinese name of the certificate type.</source>
        <translation>请输入证书类型的中文名称。</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Please input english name of the certificate type.</source>
        <translation>请输入证书类型的英文名称。</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>详细说明</translation>
    </message>
    <message>
        <source>Please input remark of the certificate type.</source>
        <translation>请输入证书类型的说明。</translation>
    </message>
    <message>
        <source>Please input certificate type name</source>
        <translation>请输入证书类型名称</translation>
    </message>
    <message>
        <source>A certificate type name can&apos;t be null,length limited in 6 charaters</source>
        <translation>证书类型名称不能为空，长度限制为6个字符</translation>
    </message>
    <message>
        <source>Could not get parent type info.</source>
        <translation>无法获取上级类型信息。</translation>
    </message>
</context>
<context>
    <name>YVCrtTypeList</name>
    <message>
        <source>Edit Certificate child Type</source>
        <translation>配置证书子类型</translation>
    </message>
    <message>
        <source>Parent Type</source>
        <translation>上级类型</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>编号</translation>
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
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>You didn&apos;t change the certificate types filed here, there is nothing to save.</source>
        <translation>所配置的证书类型没有变化，无需保存。</translation>
    </message>
    <message>
        <source>A type has been added successfully.</source>
        <translation>类型已成功添加。</translation>
    </message>
    <message>
        <source>A type has been deleted successfully.</source>
        <translation>类型已成功删除。</translation>
    </message>
    <message>
        <source>certificate Standard System No</source>
        <translation>证书类型号</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>类型名称</translation>
    </message>
    <message>
        <source>Standard NameEn</source>
        <translation>类型英文名称</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Please select a certificate type to edit.</source>
        <translation>请选择要配置的证书类型。</translation>
    </message>
</context>
<context>
    <name>YVCrtTypeTree</name>
    <message>
        <source>Could not get parent type info.</source>
        <translation>无法获取上级类型信息。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please select a parent type.</source>
        <translation>请选择类型。</translation>
    </message>
    <message>
        <source>Please select a certificate type.</source>
        <translation>请选择证书类型。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Are you sure to delete a certificate type?</source>
        <translation>确定要删除证书类型吗？</translation>
    </message>
    <message>
        <source>A type has been delete successfully.</source>
        <translation>类型已成功删除。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>YVCrtTypeWin</name>
    <message>
        <source>Certificate Type</source>
        <translation>证书类型</translation>
    </message>
    <message>
        <source>Certificate  Type List</source>
        <translation>证书类型列表</translation>
    </message>
</context>
</TS>
