<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>YVPsnAboardAdd</name>
    <message>
        <source>Add Crew Aboard</source>
        <translation>船员上船</translation>
    </message>
    <message>
        <source>The crew member has been signed on successfully.</source>
        <translation>船员上船已成功保存。</translation>
    </message>
    <message>
        <source>Aboard Date</source>
        <translation>上船日期</translation>
    </message>
    <message>
        <source>Please select date of crew aboard.</source>
        <translation>请选择船员上船日期。</translation>
    </message>
    <message>
        <source>Aboard Port</source>
        <translation>上船港口</translation>
    </message>
    <message>
        <source>Please select port of crew aboard.</source>
        <translation>请选择船员上船港口。</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input remark of crew aboard.</source>
        <translation>请输入船员上船备注。</translation>
    </message>
    <message>
        <source>Please select a port of crew aboard.</source>
        <translation>请选择船员上船港口。</translation>
    </message>
</context>
<context>
    <name>YVPsnAboardList</name>
    <message>
        <source>Employee Name</source>
        <translation>员工姓名</translation>
    </message>
    <message>
        <source>Ship Duties</source>
        <translation>船上职务</translation>
    </message>
    <message>
        <source>Plan Up Date</source>
        <translation>计划上船日期</translation>
    </message>
    <message>
        <source>Plan Up Port</source>
        <translation>计划上船港口</translation>
    </message>
    <message>
        <source>Plan Down Date</source>
        <translation>计划下船日期</translation>
    </message>
    <message>
        <source>Plan Down Port</source>
        <translation>计划下船港口</translation>
    </message>
    <message>
        <source>Aboard</source>
        <translation>上船</translation>
    </message>
    <message>
        <source>Please select the employee which will go on aboard.</source>
        <translation>请选择要上船的员工。</translation>
    </message>
</context>
<context>
    <name>YVPsnApp</name>
    <message>
        <source>Person Management</source>
        <translation>人员管理</translation>
    </message>
    <message>
        <source>Psn. Information</source>
        <translation>人员信息</translation>
    </message>
    <message>
        <source>Psn. Management Information</source>
        <translation>人员管理信息</translation>
    </message>
    <message>
        <source>Psn. Apply</source>
        <translation>人员申请</translation>
    </message>
    <message>
        <source>Psn. Approve</source>
        <translation>人员审批</translation>
    </message>
    <message>
        <source>Psn. Sign On Off</source>
        <translation>上下船</translation>
    </message>
    <message>
        <source>Psn. Contract Alarm</source>
        <translation>合同提醒</translation>
    </message>
    <message>
        <source>Psn. Certificate Alarm</source>
        <translation>证书提醒</translation>
    </message>
    <message>
        <source>Psn. Certificate ALarm</source>
        <translation>证书提醒</translation>
    </message>
    <message>
        <source>Psn. Department</source>
        <translation>组织机构</translation>
    </message>
</context>
<context>
    <name>YVPsnApplyAdd</name>
    <message>
        <source>Add Crew Apply</source>
        <translation>添加船员申请</translation>
    </message>
    <message>
        <source>Edit Crew Apply</source>
        <translation>编辑船员申请</translation>
    </message>
    <message>
        <source>A piece of crew apply has been added successfully.</source>
        <translation>船员申请添加成功。</translation>
    </message>
    <message>
        <source>A piece of crew apply has been edit successfully.</source>
        <translation>船员申请编辑成功。</translation>
    </message>
    <message>
        <source>Applicant</source>
        <translation>申请人</translation>
    </message>
    <message>
        <source>Please select apply person.</source>
        <translation>请选择申请人。</translation>
    </message>
    <message>
        <source>Apply Type</source>
        <translation>申请类型</translation>
    </message>
    <message>
        <source>Apply Date</source>
        <translation>申请日期</translation>
    </message>
    <message>
        <source>Please select date of the crew application.</source>
        <translation>请选择船员申请的日期。</translation>
    </message>
    <message>
        <source>Apply Context</source>
        <translation>申请内容</translation>
    </message>
    <message>
        <source>Please input apply context.</source>
        <translation>请输入申请内容。</translation>
    </message>
    <message>
        <source>Apply Reason</source>
        <translation>申请原因</translation>
    </message>
    <message>
        <source>Please input apply reason.</source>
        <translation>请输入申请原因。</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input apply remark.</source>
        <translation>请输入申请备注。</translation>
    </message>
    <message>
        <source>Please select an applicant.</source>
        <translation>请选择申请人。</translation>
    </message>
    <message>
        <source>Please select apply type</source>
        <translation>请选择申请类型</translation>
    </message>
</context>
<context>
    <name>YVPsnApplyDetail</name>
    <message>
        <source>Failed to get the crew sheet detail.</source>
        <translation>获取船员申请详细信息失败。</translation>
    </message>
    <message>
        <source>Applicant</source>
        <translation>申请人</translation>
    </message>
    <message>
        <source>Apply Type</source>
        <translation>申请类型</translation>
    </message>
    <message>
        <source>Apply Date</source>
        <translation>申请日期</translation>
    </message>
    <message>
        <source>Apply Context</source>
        <translation>申请内容</translation>
    </message>
    <message>
        <source>Apply Reason</source>
        <translation>申请原因</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVPsnApplyList</name>
    <message>
        <source>Applicant</source>
        <translation>申请人</translation>
    </message>
    <message>
        <source>Apply Type</source>
        <translation>申请类型</translation>
    </message>
    <message>
        <source>Apply Date</source>
        <translation>申请日期</translation>
    </message>
    <message>
        <source>Apply Context</source>
        <translation>申请内容</translation>
    </message>
    <message>
        <source>Apply Status</source>
        <translation>申请状态</translation>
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
        <translation>审批通过</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>审批驳回</translation>
    </message>
    <message>
        <source>submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Please select a piece of crew apply to submit.</source>
        <translation>请选择要提交的船员申请。</translation>
    </message>
    <message>
        <source>Are you sure to submit a piece of crew application? </source>
        <translation>确定要提交这条船员申请吗？</translation>
    </message>
    <message>
        <source>A piece of crew apply has been submitted successfully.</source>
        <translation>船员申请提交成功。</translation>
    </message>
    <message>
        <source>Please select a piece of crew apply to edit.</source>
        <translation>请选择要编辑的船员申请。</translation>
    </message>
    <message>
        <source>Please select a piece of crew apply to delete.</source>
        <translation>请选择要删除的船员申请。</translation>
    </message>
    <message>
        <source>Are you sure to delete a piece of crew application? You&apos;ll delete crew detail application information if you are sure.</source>
        <translation>确定要删除这条船员申请吗？确定后将删除该船员申请的详细信息。</translation>
    </message>
    <message>
        <source>A piece of crew apply has been deleted successfully.</source>
        <translation>船员申请删除成功。</translation>
    </message>
    <message>
        <source>This application has been submitted and can not be edited.</source>
        <translation>该申请已提交，不能编辑。</translation>
    </message>
    <message>
        <source>This application has passed approval and can not be edited.</source>
        <translation>该申请已审批通过，不能编辑。</translation>
    </message>
    <message>
        <source>This application has been submitted and can not be deleted.</source>
        <translation>该申请已提交，不能删除。</translation>
    </message>
    <message>
        <source>This application has passed approval and can not be deleted.</source>
        <translation>该申请已审批通过，不能删除。</translation>
    </message>
    <message>
        <source>This application has been submitted.</source>
        <translation>该申请已提交。</translation>
    </message>
    <message>
        <source>This application has been pass approve.Can not be submitted again.</source>
        <translation>此申请已审批通过，不能再次提交。</translation>
    </message>
</context>
<context>
    <name>YVPsnApplyWin</name>
    <message>
        <source>Org Tree</source>
        <translation>组织机构树</translation>
    </message>
    <message>
        <source>Include Child Department Apply Sheet</source>
        <translation>包含子部门申请单</translation>
    </message>
    <message>
        <source>Psn Apply List</source>
        <translation>人员申请列表</translation>
    </message>
    <message>
        <source>Apply Detail</source>
        <translation>申请详情</translation>
    </message>
    <message>
        <source>Approve History</source>
        <translation>审批历史</translation>
    </message>
</context>
<context>
    <name>YVPsnApproveList</name>
    <message>
        <source>Please select a piece of crew apply to approve.</source>
        <translation>请选择要审批的船员申请。</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>审批通过</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>审批驳回</translation>
    </message>
</context>
<context>
    <name>YVPsnApproveWin</name>
    <message>
        <source>Org Tree</source>
        <translation>组织机构树</translation>
    </message>
    <message>
        <source>Psn Approve List</source>
        <translation>人员审批列表</translation>
    </message>
    <message>
        <source>Apply Detail</source>
        <translation>申请详情</translation>
    </message>
    <message>
        <source>Approve History</source>
        <translation>审批历史</translation>
    </message>
</context>
<context>
    <name>YVPsnContractAlarmList</name>
    <message>
        <source>Employee</source>
        <translation>员工</translation>
    </message>
    <message>
        <source>Sign Date</source>
        <translation>签订日期</translation>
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
    <name>YVPsnContractAlarmWin</name>
    <message>
        <source>Dept Tree</source>
        <translation>部门树</translation>
    </message>
    <message>
        <source>Include Child Department contract Alarm</source>
        <translation>包含子部门合同提醒</translation>
    </message>
    <message>
        <source>Contract Alarm List</source>
        <translation>合同提醒列表</translation>
    </message>
    <message>
        <source>Contract Detail</source>
        <translation>合同详情</translation>
    </message>
</context>
<context>
    <name>YVPsnContractDetail</name>
    <message>
        <source>Failed to get the contract info detail info.</source>
        <translation>获取合同详细信息失败。</translation>
    </message>
    <message>
        <source>Crew Name</source>
        <translation>船员姓名</translation>
    </message>
    <message>
        <source>Contract Code</source>
        <translation>合同编号</translation>
    </message>
    <message>
        <source>Sign Date</source>
        <translation>签订日期</translation>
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
        <source>Electronic Document</source>
        <translation>电子文档</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Contract Detail Info</source>
        <translation>合同详细信息</translation>
    </message>
</context>
<context>
    <name>YVPsnContractInfoAdd</name>
    <message>
        <source>Add Contract.</source>
        <translation>添加合同</translation>
    </message>
    <message>
        <source>Edit Contract.</source>
        <translation>编辑合同</translation>
    </message>
    <message>
        <source>A piece of Contract information has been added successfully.</source>
        <translation>合同信息添加成功。</translation>
    </message>
    <message>
        <source>A piece of Contract information has been edited successfully.</source>
        <translation>合同信息编辑成功。</translation>
    </message>
    <message>
        <source>ContractCode</source>
        <translation>合同编号</translation>
    </message>
    <message>
        <source>Please input Contract Code.</source>
        <translation>请输入合同编号。</translation>
    </message>
    <message>
        <source>SignDate</source>
        <translation>签订日期</translation>
    </message>
    <message>
        <source>Please Select Contract Sign Date.</source>
        <translation>请选择合同签订日期。</translation>
    </message>
    <message>
        <source>StartDate</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>Please Select Contract Start Date.</source>
        <translation>请选择合同开始日期。</translation>
    </message>
    <message>
        <source>EndDate</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <source>Please Select Contract End Date.</source>
        <translation>请选择合同结束日期。</translation>
    </message>
    <message>
        <source>Contranct</source>
        <translation>合同内容</translation>
    </message>
    <message>
        <source>Please Input Contranct.</source>
        <translation>请输入合同内容。</translation>
    </message>
    <message>
        <source>Sign date can not early than start date</source>
        <translation>签订日期不能晚于开始日期</translation>
    </message>
    <message>
        <source>End date can not early than start date.</source>
        <translation>结束日期必须晚于开始日期。</translation>
    </message>
    <message>
        <source>Please selected Annx.</source>
        <translation>请选择附件。</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Annx</source>
        <translation>附件</translation>
    </message>
    <message>
        <source>All files(*.*)</source>
        <translation>所有文件(*.*)</translation>
    </message>
    <message>
        <source>The attachment could not be sent.</source>
        <translation>附件无法发送。</translation>
    </message>
    <message>
        <source>The server did not say under which code it stored the attachment.</source>
        <translation>服务器未返回附件的存储编号。</translation>
    </message>
</context>
<context>
    <name>YVPsnContractInfoList</name>
    <message>
        <source>contractCd</source>
        <translation>合同编号</translation>
    </message>
    <message>
        <source>contractDate</source>
        <translation>签订日期</translation>
    </message>
    <message>
        <source>contractStDate</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>contractEdDate</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <source>attachName</source>
        <translation>附件名称</translation>
    </message>
    <message>
        <source>Please select a piece of contract to edit.</source>
        <translation>请选择要编辑的合同。</translation>
    </message>
    <message>
        <source>Please select a piece of contract to edit</source>
        <translation>请选择要编辑的合同</translation>
    </message>
    <message>
        <source>Please select a piece of contract to delete.</source>
        <translation>请选择要删除的合同。</translation>
    </message>
    <message>
        <source>Are you sure to delete this pice of contract info ?</source>
        <translation>确定要删除这条合同信息吗？</translation>
    </message>
    <message>
        <source>A pice of contract has been deleted successfully.</source>
        <translation>合同删除成功。</translation>
    </message>
    <message>
        <source>AttachDownLoad</source>
        <translation>附件下载</translation>
    </message>
    <message>
        <source>The attach of contract is not exist.</source>
        <translation>该合同没有附件。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>下载失败。</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>The dir you choose  has already exit the file with the name.</source>
        <translation>所选文件夹中已存在同名文件。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>A attachment has been downloaded successfully.</source>
        <translation>附件下载成功。</translation>
    </message>
    <message>
        <source>Please select a piece of contract to download its attachment.</source>
        <translation>请选择一条合同以下载其附件。</translation>
    </message>
</context>
<context>
    <name>YVPsnCorpDeptAdd</name>
    <message>
        <source>Department name.</source>
        <translation>部门名称</translation>
    </message>
    <message>
        <source>Department english name</source>
        <translation>部门英文名称</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input Department name</source>
        <translation>请输入部门名称</translation>
    </message>
    <message>
        <source>Please input english name</source>
        <translation>请输入英文名称</translation>
    </message>
    <message>
        <source>Please input Telephone number</source>
        <translation>请输入电话号码</translation>
    </message>
    <message>
        <source>Please input Remark</source>
        <translation>请输入备注</translation>
    </message>
    <message>
        <source>Corp. Dept. Add</source>
        <translation>添加公司部门</translation>
    </message>
    <message>
        <source>Corp. Dept. Edit</source>
        <translation>编辑公司部门</translation>
    </message>
    <message>
        <source>Add a company department successfully</source>
        <translation>公司部门添加成功</translation>
    </message>
    <message>
        <source>Edit a company department successfully</source>
        <translation>公司部门编辑成功</translation>
    </message>
    <message>
        <source>Please input a dept name.</source>
        <translation>请输入部门名称。</translation>
    </message>
</context>
<context>
    <name>YVPsnCorpDeptDetail</name>
    <message>
        <source>Company No.</source>
        <translation>公司编号</translation>
    </message>
    <message>
        <source>Department name.</source>
        <translation>部门名称</translation>
    </message>
    <message>
        <source>Department english name</source>
        <translation>部门英文名称</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Failed to get the CorpDept detail .</source>
        <translation>获取公司部门详细信息失败。</translation>
    </message>
</context>
<context>
    <name>YVPsnCrtAlarmList</name>
    <message>
        <source>Keep Place</source>
        <translation>保管地点</translation>
    </message>
    <message>
        <source>Certificate Type</source>
        <translation>证书类型</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>员工</translation>
    </message>
    <message>
        <source>Issue Place</source>
        <translation>签发地点</translation>
    </message>
    <message>
        <source>Issue Date</source>
        <translation>签发日期</translation>
    </message>
    <message>
        <source>Validity Start Date</source>
        <translation>生效日期</translation>
    </message>
    <message>
        <source>Validity End Date</source>
        <translation>失效日期</translation>
    </message>
</context>
<context>
    <name>YVPsnCrtAlarmWin</name>
    <message>
        <source>Dept Tree</source>
        <translation>部门树</translation>
    </message>
    <message>
        <source>Include Child Department Cert. Alarm</source>
        <translation>包含子部门证书提醒</translation>
    </message>
    <message>
        <source>Certificate Alarm List</source>
        <translation>证书提醒列表</translation>
    </message>
    <message>
        <source>Certificate Detail</source>
        <translation>证书详情</translation>
    </message>
</context>
<context>
    <name>YVPsnCrtDetail</name>
    <message>
        <source>Failed to get the crew certificate info detail info.</source>
        <translation>获取船员证书详细信息失败。</translation>
    </message>
    <message>
        <source>Certificate Type</source>
        <translation>证书类型</translation>
    </message>
    <message>
        <source>Certificate Code</source>
        <translation>证书编号</translation>
    </message>
    <message>
        <source>Crew Name</source>
        <translation>船员姓名</translation>
    </message>
    <message>
        <source>Issue Date</source>
        <translation>签发日期</translation>
    </message>
    <message>
        <source>Issue Place</source>
        <translation>签发地点</translation>
    </message>
    <message>
        <source>Validity Start Date</source>
        <translation>生效日期</translation>
    </message>
    <message>
        <source>Validity End Date</source>
        <translation>失效日期</translation>
    </message>
    <message>
        <source>File Code</source>
        <translation>档案编号</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>扫描件路径</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Crew Certificate Detail Info</source>
        <translation>船员证书详细信息</translation>
    </message>
</context>
<context>
    <name>YVPsnCrtInfoAdd</name>
    <message>
        <source>Add Crt Info.</source>
        <translation>添加证书</translation>
    </message>
    <message>
        <source>Edit Crt Info.</source>
        <translation>编辑证书</translation>
    </message>
    <message>
        <source>A piece of crt information has been added successfully.</source>
        <translation>证书信息添加成功。</translation>
    </message>
    <message>
        <source>A piece of crt information has been edited successfully.</source>
        <translation>证书信息编辑成功。</translation>
    </message>
    <message>
        <source>certTypeNo</source>
        <translation>证书类型编号</translation>
    </message>
    <message>
        <source>certTypeName</source>
        <translation>证书类型</translation>
    </message>
    <message>
        <source>CrtType</source>
        <translation>证书类型</translation>
    </message>
    <message>
        <source>Please select crt type.</source>
        <translation>请选择证书类型。</translation>
    </message>
    <message>
        <source>CrtNumber</source>
        <translation>证书编号</translation>
    </message>
    <message>
        <source>Please input Crt Number.</source>
        <translation>请输入证书编号。</translation>
    </message>
    <message>
        <source>CrtSignDate</source>
        <translation>签发日期</translation>
    </message>
    <message>
        <source>Please Select Crt Sign Date.</source>
        <translation>请选择证书签发日期。</translation>
    </message>
    <message>
        <source>SignPlace</source>
        <translation>签发地点</translation>
    </message>
    <message>
        <source>Please select crt Sign Place.</source>
        <translation>请输入证书签发地点。</translation>
    </message>
    <message>
        <source>CrtEffectDate</source>
        <translation>生效日期</translation>
    </message>
    <message>
        <source>Please Select Crt Effect Date.</source>
        <translation>请选择证书生效日期。</translation>
    </message>
    <message>
        <source>UneffectDate</source>
        <translation>失效日期</translation>
    </message>
    <message>
        <source>Please Select crt Uneffect Date.</source>
        <translation>请选择证书失效日期。</translation>
    </message>
    <message>
        <source>KeepPlace</source>
        <translation>保管地点</translation>
    </message>
    <message>
        <source>Please select crt Keep Place.</source>
        <translation>请选择证书保管地点。</translation>
    </message>
    <message>
        <source>CrtFileCode</source>
        <translation>档案编号</translation>
    </message>
    <message>
        <source>Please input Crt File Code.</source>
        <translation>请输入证书档案编号。</translation>
    </message>
    <message>
        <source>Crt Effect Date can not early than Crt Sign Date.</source>
        <translation>证书生效日期不能早于签发日期。</translation>
    </message>
    <message>
        <source>Crt Uneffect Date can not early than Crt Effect Date.</source>
        <translation>证书失效日期不能早于生效日期。</translation>
    </message>
    <message>
        <source>Please select a CrtType.</source>
        <translation>请选择证书类型。</translation>
    </message>
    <message>
        <source>CrtType can not be null.</source>
        <translation>证书类型不能为空。</translation>
    </message>
    <message>
        <source>Please select Crt Blueprint.</source>
        <translation>请选择证书扫描件。</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>CrtBlueprint</source>
        <translation>扫描件</translation>
    </message>
    <message>
        <source>All image files(*.bmp *.jpg *.png);;bmp(*.bmp);;jpg(*.jpg);;png(*.png)</source>
        <translation>所有图片文件(*.bmp *.jpg *.png);;bmp(*.bmp);;jpg(*.jpg);;png(*.png)</translation>
    </message>
    <message>
        <source>The scan could not be sent.</source>
        <translation>扫描件无法发送。</translation>
    </message>
    <message>
        <source>The server did not say where it stored the scan.</source>
        <translation>服务器未返回扫描件的存储路径。</translation>
    </message>
</context>
<context>
    <name>YVPsnCrtInfoList</name>
    <message>
        <source>certTypeName</source>
        <translation>证书类型</translation>
    </message>
    <message>
        <source>certIssuePlace</source>
        <translation>签发地点</translation>
    </message>
    <message>
        <source>certIssueDate</source>
        <translation>签发日期</translation>
    </message>
    <message>
        <source>validityStDate</source>
        <translation>生效日期</translation>
    </message>
    <message>
        <source>validityEdDate</source>
        <translation>失效日期</translation>
    </message>
    <message>
        <source>certKeepName</source>
        <translation>保管地点</translation>
    </message>
    <message>
        <source>certInnerCd</source>
        <translation>档案编号</translation>
    </message>
    <message>
        <source>Please select a piece of crt info to edit.</source>
        <translation>请选择要编辑的证书。</translation>
    </message>
    <message>
        <source>Please select a piece of crt info to edit</source>
        <translation>请选择要编辑的证书</translation>
    </message>
    <message>
        <source>Please select a piece of crt info to delete.</source>
        <translation>请选择要删除的证书。</translation>
    </message>
    <message>
        <source>Are you sure to delete this pice of crt info?</source>
        <translation>确定要删除这条证书信息吗？</translation>
    </message>
    <message>
        <source>A pice of crt info has been deleted successfully.</source>
        <translation>证书删除成功。</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Please select a blueprint to preview</source>
        <translation>请选择要预览的证书</translation>
    </message>
    <message>
        <source>The person certificate is non-existent, please upload attach first.</source>
        <translation>该证书没有扫描件，请先上传。</translation>
    </message>
</context>
<context>
    <name>YVPsnCrtInfoPreview</name>
    <message>
        <source>Blueprint Preview</source>
        <translation>扫描件预览</translation>
    </message>
    <message>
        <source>Failed to get the cert blueprint information.</source>
        <translation>获取证书扫描件失败。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>YVPsnDeptList</name>
    <message>
        <source>Corp Dept</source>
        <translation>公司部门</translation>
    </message>
    <message>
        <source>Fleet</source>
        <translation>船队</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>船舶</translation>
    </message>
    <message>
        <source>Shipdept</source>
        <translation>船舶部门</translation>
    </message>
    <message>
        <source>Company information is not allowed to edit here</source>
        <translation>此处不允许编辑公司信息</translation>
    </message>
    <message>
        <source>Company information is not allowed to edit here,if you want to,please go to sys</source>
        <translation>此处不允许编辑公司信息，如需编辑，请到系统设置中进行</translation>
    </message>
    <message>
        <source>Company information is not allowed to delete</source>
        <translation>不允许删除公司信息</translation>
    </message>
    <message>
        <source>Org No.</source>
        <translation>机构编号</translation>
    </message>
    <message>
        <source>Org Type</source>
        <translation>机构类型</translation>
    </message>
    <message>
        <source>Org Name</source>
        <translation>机构名称</translation>
    </message>
    <message>
        <source>Please select an department to delete.</source>
        <translation>请选择要删除的部门。</translation>
    </message>
    <message>
        <source>Are you sure to delete a department?</source>
        <translation>确定要删除该部门吗？</translation>
    </message>
    <message>
        <source>An department information has been deleted successfully.</source>
        <translation>部门信息删除成功。</translation>
    </message>
</context>
<context>
    <name>YVPsnDeptWin</name>
    <message>
        <source>Dept Tree</source>
        <translation>组织机构树</translation>
    </message>
    <message>
        <source>Include Child Department</source>
        <translation>包含下级部门</translation>
    </message>
    <message>
        <source>Psn. Dept List</source>
        <translation>机构列表</translation>
    </message>
    <message>
        <source>Dept Detail</source>
        <translation>机构详细信息</translation>
    </message>
</context>
<context>
    <name>YVPsnDisembarkAdd</name>
    <message>
        <source>Add Crew Disembark</source>
        <translation>船员下船</translation>
    </message>
    <message>
        <source>A piece of signOff has been added successfully.</source>
        <translation>船员下船信息已成功添加。</translation>
    </message>
    <message>
        <source>Disembark Date</source>
        <translation>下船日期</translation>
    </message>
    <message>
        <source>Please select date of crew disembark.</source>
        <translation>请选择船员下船日期。</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>原因</translation>
    </message>
    <message>
        <source>Please select reason of disembark</source>
        <translation>请选择下船原因</translation>
    </message>
    <message>
        <source>Disembark Port</source>
        <translation>下船港口</translation>
    </message>
    <message>
        <source>Please select port of crew disembark.</source>
        <translation>请选择船员下船港口。</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>评价</translation>
    </message>
    <message>
        <source>Please input evaluation of disembark.</source>
        <translation>请输入下船评价。</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input remark of crew disembark.</source>
        <translation>请输入船员下船备注。</translation>
    </message>
    <message>
        <source>Please select employ down reason.</source>
        <translation>请选择下船原因。</translation>
    </message>
    <message>
        <source>realUpDate date can&apos;t be later than realDownDate.</source>
        <translation>实际上船日期不能晚于实际下船日期。</translation>
    </message>
</context>
<context>
    <name>YVPsnDisembarkList</name>
    <message>
        <source>Employee Name</source>
        <translation>员工姓名</translation>
    </message>
    <message>
        <source>Ship Duties</source>
        <translation>船上职务</translation>
    </message>
    <message>
        <source>Real Up Date</source>
        <translation>实际上船日期</translation>
    </message>
    <message>
        <source>Real Up Port</source>
        <translation>实际上船港口</translation>
    </message>
    <message>
        <source>Plan Down Date</source>
        <translation>计划下船日期</translation>
    </message>
    <message>
        <source>Plan Down Port</source>
        <translation>计划下船港口</translation>
    </message>
    <message>
        <source>Disembark</source>
        <translation>下船</translation>
    </message>
    <message>
        <source>Please select the employee which will off aboard.</source>
        <translation>请选择要下船的员工。</translation>
    </message>
    <message>
        <source>%1 has been signed off on %2 already.</source>
        <translation>%1 已于 %2 下船。</translation>
    </message>
</context>
<context>
    <name>YVPsnFamilyAdd</name>
    <message>
        <source>Add Family Member.</source>
        <translation>添加家庭成员</translation>
    </message>
    <message>
        <source>Edit Family Member.</source>
        <translation>编辑家庭成员</translation>
    </message>
    <message>
        <source>A piece of family member info has been added successfully.</source>
        <translation>家庭成员信息添加成功。</translation>
    </message>
    <message>
        <source>A piece of family member info has been edited successfully.</source>
        <translation>家庭成员信息编辑成功。</translation>
    </message>
    <message>
        <source>MemberName</source>
        <translation>成员姓名</translation>
    </message>
    <message>
        <source>Please input Family Member Name 100.</source>
        <translation>请输入家庭成员姓名（100字节以内）。</translation>
    </message>
    <message>
        <source>Relation</source>
        <translation>关系</translation>
    </message>
    <message>
        <source>Please select Family Member Relation.</source>
        <translation>请选择家庭成员关系。</translation>
    </message>
    <message>
        <source>MemberSex</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Please Select Family Member Sex.</source>
        <translation>请选择家庭成员性别。</translation>
    </message>
    <message>
        <source>PolicitalStatus</source>
        <translation>政治面貌</translation>
    </message>
    <message>
        <source>Please Select Family Member Policital Status.</source>
        <translation>请选择家庭成员政治面貌。</translation>
    </message>
    <message>
        <source>FamilyBorn</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Please Select Family Member Born Date.</source>
        <translation>请选择家庭成员出生日期。</translation>
    </message>
    <message>
        <source>FamilyID</source>
        <translation>身份证号</translation>
    </message>
    <message>
        <source>Please input Family Member ID. 100</source>
        <translation>请输入家庭成员身份证号（100字节以内）。</translation>
    </message>
    <message>
        <source>WorkPlace</source>
        <translation>工作单位</translation>
    </message>
    <message>
        <source>Please input Family Member Work Place.100</source>
        <translation>请输入家庭成员工作单位（100字节以内）。</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>职务</translation>
    </message>
    <message>
        <source>Please input Family Member Post.100</source>
        <translation>请输入家庭成员职务（100字节以内）。</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Please input Family Member Phone.100</source>
        <translation>请输入家庭成员电话（100字节以内）。</translation>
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
        <source>Please Input MemberName .</source>
        <translation>请输入成员姓名。</translation>
    </message>
    <message>
        <source>MemberName can not be null.</source>
        <translation>成员姓名不能为空。</translation>
    </message>
    <message>
        <source>Please input the Right Date.</source>
        <translation>请输入正确的日期。</translation>
    </message>
    <message>
        <source>The FamilyBorn can&apos;t be more than today&apos;s Date.</source>
        <translation>出生日期必须早于今天。</translation>
    </message>
</context>
<context>
    <name>YVPsnFamilyList</name>
    <message>
        <source>memberName</source>
        <translation>成员姓名</translation>
    </message>
    <message>
        <source>kinshipName</source>
        <translation>关系</translation>
    </message>
    <message>
        <source>sexName</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>policitalStatusName</source>
        <translation>政治面貌</translation>
    </message>
    <message>
        <source>workOrg</source>
        <translation>工作单位</translation>
    </message>
    <message>
        <source>duties</source>
        <translation>职务</translation>
    </message>
    <message>
        <source>memberId</source>
        <translation>身份证号</translation>
    </message>
    <message>
        <source>birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>memberTel</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Please select a piece of member info to edit.</source>
        <translation>请选择要编辑的家庭成员。</translation>
    </message>
    <message>
        <source>Please select a piece of member info to delete.</source>
        <translation>请选择要删除的家庭成员。</translation>
    </message>
    <message>
        <source>Are you sure to delete this pice of member info ?</source>
        <translation>确定要删除这条家庭成员信息吗？</translation>
    </message>
    <message>
        <source>A pice of member info delete successfully.</source>
        <translation>家庭成员信息删除成功。</translation>
    </message>
</context>
<context>
    <name>YVPsnFleetDeptAdd</name>
    <message>
        <source>Add Fleet</source>
        <translation>添加船队</translation>
    </message>
    <message>
        <source>Edit Fleet</source>
        <translation>编辑船队</translation>
    </message>
    <message>
        <source>A fleet has been added successfully.</source>
        <translation>船队添加成功。</translation>
    </message>
    <message>
        <source>A fleet has been edited successfully.</source>
        <translation>船队编辑成功。</translation>
    </message>
    <message>
        <source>Fleet Code</source>
        <translation>船队代码</translation>
    </message>
    <message>
        <source>Please input the fleet code.</source>
        <translation>请输入船队代码。</translation>
    </message>
    <message>
        <source>Fleet Name</source>
        <translation>船队名称</translation>
    </message>
    <message>
        <source>Please input the fleet Name.</source>
        <translation>请输入船队名称。</translation>
    </message>
    <message>
        <source>Fleet English Name</source>
        <translation>船队英文名称</translation>
    </message>
    <message>
        <source>Please input the English name of fleet.</source>
        <translation>请输入船队英文名称。</translation>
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
        <source>Please input the fleet name.</source>
        <translation>请输入船队名称。</translation>
    </message>
    <message>
        <source>The name of fleet can not be null, length limited to 100 characters.</source>
        <translation>船队名称不能为空，长度限制为100个字符。</translation>
    </message>
</context>
<context>
    <name>YVPsnFleetDeptDetail</name>
    <message>
        <source>Failed to get the fleet detail .</source>
        <translation>获取船队详细信息失败。</translation>
    </message>
    <message>
        <source>Fleet Code</source>
        <translation>船队代码</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Fleet Name</source>
        <translation>船队名称</translation>
    </message>
    <message>
        <source>Fleet English Name</source>
        <translation>船队英文名称</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVPsnInfoAdd</name>
    <message>
        <source>Code</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Add Psn. Information</source>
        <translation>新增员工信息</translation>
    </message>
    <message>
        <source>Edit Psn. Information</source>
        <translation>修改员工信息</translation>
    </message>
    <message>
        <source>A person has been added successfully.</source>
        <translation>员工已成功添加。</translation>
    </message>
    <message>
        <source>A person has been edited successfully.</source>
        <translation>员工已成功修改。</translation>
    </message>
    <message>
        <source>EmployName</source>
        <translation>员工姓名</translation>
    </message>
    <message>
        <source>Please input name of Employ.100</source>
        <translation>请输入员工姓名（100）</translation>
    </message>
    <message>
        <source>EmployNameEn</source>
        <translation>英文姓名</translation>
    </message>
    <message>
        <source>Please input english name of psn.100</source>
        <translation>请输入员工英文姓名（100）</translation>
    </message>
    <message>
        <source>EmployCode</source>
        <translation>员工编号</translation>
    </message>
    <message>
        <source>Please input code of Employ.100</source>
        <translation>请输入员工编号（100）</translation>
    </message>
    <message>
        <source>Employee Status</source>
        <translation>员工状态</translation>
    </message>
    <message>
        <source>Please select status of psn.</source>
        <translation>请选择员工状态。</translation>
    </message>
    <message>
        <source>Duties</source>
        <translation>职务</translation>
    </message>
    <message>
        <source>Duties Code</source>
        <translation>职务代码</translation>
    </message>
    <message>
        <source>Duties Name</source>
        <translation>职务名称</translation>
    </message>
    <message>
        <source>Please select duties of psn.</source>
        <translation>请选择员工职务。</translation>
    </message>
    <message>
        <source>Psn. Department</source>
        <translation>所属部门</translation>
    </message>
    <message>
        <source>Please select department of psn.</source>
        <translation>请选择员工所属部门。</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Please select sex of psn.</source>
        <translation>请选择员工性别。</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Please select birthday of psn.</source>
        <translation>请选择员工出生日期。</translation>
    </message>
    <message>
        <source>EmployNumber</source>
        <translation>联系电话</translation>
    </message>
    <message>
        <source>Please input Number of psn.100</source>
        <translation>请输入员工联系电话（100）</translation>
    </message>
    <message>
        <source>EmployEmail</source>
        <translation>电子邮箱</translation>
    </message>
    <message>
        <source>Please input Email of psn.100</source>
        <translation>请输入员工电子邮箱（100）</translation>
    </message>
    <message>
        <source>EmployNumberName</source>
        <translation>数字签名</translation>
    </message>
    <message>
        <source>Please input number name of psn.100</source>
        <translation>请输入员工数字签名（100）</translation>
    </message>
    <message>
        <source>HomeNumber</source>
        <translation>家庭电话</translation>
    </message>
    <message>
        <source>Please input Home Number of psn.100</source>
        <translation>请输入员工家庭电话（100）</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Please input Address of psn.100</source>
        <translation>请输入员工地址（100）</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input remark of the psn.</source>
        <translation>请输入员工备注。</translation>
    </message>
    <message>
        <source>UseName</source>
        <translation>曾用名</translation>
    </message>
    <message>
        <source>Please input Use Name of psn.100</source>
        <translation>请输入员工曾用名（100）</translation>
    </message>
    <message>
        <source>BloodType</source>
        <translation>血型</translation>
    </message>
    <message>
        <source>Please input Blood Type of psn.</source>
        <translation>请选择员工血型。</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>邮政编码</translation>
    </message>
    <message>
        <source>Please input Post code of psn.100</source>
        <translation>请输入邮政编码（100）</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>身份证号</translation>
    </message>
    <message>
        <source>Please input ID of psn.100</source>
        <translation>请输入身份证号（100）</translation>
    </message>
    <message>
        <source>SignOrganization</source>
        <translation>发证机关</translation>
    </message>
    <message>
        <source>Please input Sign Organization of psn.100</source>
        <translation>请输入发证机关（100）</translation>
    </message>
    <message>
        <source>Merriage</source>
        <translation>婚姻状况</translation>
    </message>
    <message>
        <source>Please select Merriage of psn.</source>
        <translation>请选择婚姻状况。</translation>
    </message>
    <message>
        <source>NativePlace</source>
        <translation>籍贯</translation>
    </message>
    <message>
        <source>Please input NativePlace of psn.100</source>
        <translation>请输入籍贯（100）</translation>
    </message>
    <message>
        <source>ComeDate</source>
        <translation>入职日期</translation>
    </message>
    <message>
        <source>Please select Come Date of psn.</source>
        <translation>请选择入职日期。</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>宗教信仰</translation>
    </message>
    <message>
        <source>Please select Religion of psn.</source>
        <translation>请选择宗教信仰。</translation>
    </message>
    <message>
        <source>PolicitalStatus</source>
        <translation>政治面貌</translation>
    </message>
    <message>
        <source>Please select PolicitalStatus of psn.</source>
        <translation>请选择政治面貌。</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>学历</translation>
    </message>
    <message>
        <source>Please select Education of psn.</source>
        <translation>请选择学历。</translation>
    </message>
    <message>
        <source>Profession</source>
        <translation>专业</translation>
    </message>
    <message>
        <source>Please select Profession of psn.</source>
        <translation>请选择专业。</translation>
    </message>
    <message>
        <source>GraducteSchool</source>
        <translation>毕业院校</translation>
    </message>
    <message>
        <source>Please input GraducteSchool of psn.100</source>
        <translation>请输入毕业院校（100）</translation>
    </message>
    <message>
        <source>SchoolStDate</source>
        <translation>入学日期</translation>
    </message>
    <message>
        <source>Please select SchoolStDate of psn.</source>
        <translation>请选择入学日期。</translation>
    </message>
    <message>
        <source>SchoolEdDate</source>
        <translation>毕业日期</translation>
    </message>
    <message>
        <source>Please select SchoolEdDate of psn.</source>
        <translation>请选择毕业日期。</translation>
    </message>
    <message>
        <source>Hobby</source>
        <translation>爱好</translation>
    </message>
    <message>
        <source>Please input Hobby of psn.1024</source>
        <translation>请输入爱好（1024）</translation>
    </message>
    <message>
        <source>Speciality</source>
        <translation>特长</translation>
    </message>
    <message>
        <source>Please input Speciality of psn.1024</source>
        <translation>请输入特长（1024）</translation>
    </message>
    <message>
        <source>The birthday can not early than today.</source>
        <translation>出生日期必须早于今天。</translation>
    </message>
    <message>
        <source>The SchoolStDate can not later than SchoolEdDate.</source>
        <translation>入学日期不能晚于毕业日期。</translation>
    </message>
    <message>
        <source>employ name can not be null,please input  chinese name </source>
        <translation>员工姓名不能为空，请输入中文姓名。</translation>
    </message>
    <message>
        <source>Please select a department.</source>
        <translation>请选择部门。</translation>
    </message>
    <message>
        <source>Department can not be null.</source>
        <translation>部门不能为空。</translation>
    </message>
    <message>
        <source>Please select a duty of employee.</source>
        <translation>请选择员工职务。</translation>
    </message>
    <message>
        <source>Duty of employee can not be null.</source>
        <translation>员工职务不能为空。</translation>
    </message>
    <message>
        <source>Best is 120*120:</source>
        <translation>最佳 120*120：</translation>
    </message>
    <message>
        <source>SelectPicture</source>
        <translation>选择照片</translation>
    </message>
    <message>
        <source>Please input Picture of psn.</source>
        <translation>请选择员工照片。</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>All image files(*.bmp *.jpg *.png);;bmp(*.bmp);;jpg(*.jpg);;png(*.png)</source>
        <translation>所有图片文件(*.bmp *.jpg *.png);;bmp(*.bmp);;jpg(*.jpg);;png(*.png)</translation>
    </message>
    <message>
        <source>The photo could not be sent.</source>
        <translation>照片无法发送。</translation>
    </message>
    <message>
        <source>The server did not say where it stored the photo.</source>
        <translation>服务器未告知照片的保存位置。</translation>
    </message>
</context>
<context>
    <name>YVPsnInfoCard</name>
    <message>
        <source>Employee Detail Info</source>
        <translation>员工详细信息</translation>
    </message>
</context>
<context>
    <name>YVPsnInfoDetail</name>
    <message>
        <source>Failed to get the employee info detail info.</source>
        <translation>获取员工详细信息失败。</translation>
    </message>
    <message>
        <source>EmployCode</source>
        <translation>员工编号</translation>
    </message>
    <message>
        <source>EmployName</source>
        <translation>员工姓名</translation>
    </message>
    <message>
        <source>EmployNameEn</source>
        <translation>英文姓名</translation>
    </message>
    <message>
        <source>Employee Status</source>
        <translation>员工状态</translation>
    </message>
    <message>
        <source>Duties</source>
        <translation>职务</translation>
    </message>
    <message>
        <source>Psn. Department</source>
        <translation>所属部门</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>EmployNumber</source>
        <translation>联系电话</translation>
    </message>
    <message>
        <source>EmployEmail</source>
        <translation>电子邮箱</translation>
    </message>
    <message>
        <source>EmployNumberName</source>
        <translation>数字签名</translation>
    </message>
    <message>
        <source>HomeNumber</source>
        <translation>家庭电话</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>UseName</source>
        <translation>曾用名</translation>
    </message>
    <message>
        <source>BloodType</source>
        <translation>血型</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>邮政编码</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>身份证号</translation>
    </message>
    <message>
        <source>SignOrganization</source>
        <translation>发证机关</translation>
    </message>
    <message>
        <source>Merriage</source>
        <translation>婚姻状况</translation>
    </message>
    <message>
        <source>NativePlace</source>
        <translation>籍贯</translation>
    </message>
    <message>
        <source>ComeDate</source>
        <translation>入职日期</translation>
    </message>
    <message>
        <source>Religion</source>
        <translation>宗教信仰</translation>
    </message>
    <message>
        <source>PolicitalStatus</source>
        <translation>政治面貌</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>学历</translation>
    </message>
    <message>
        <source>Profession</source>
        <translation>专业</translation>
    </message>
    <message>
        <source>GraducteSchool</source>
        <translation>毕业院校</translation>
    </message>
    <message>
        <source>SchoolStDate</source>
        <translation>入学日期</translation>
    </message>
    <message>
        <source>SchoolEdDate</source>
        <translation>毕业日期</translation>
    </message>
    <message>
        <source>Hobby</source>
        <translation>爱好</translation>
    </message>
    <message>
        <source>Speciality</source>
        <translation>特长</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVPsnInfoList</name>
    <message>
        <source>Employee Code</source>
        <translation>员工编号</translation>
    </message>
    <message>
        <source>Employee Name</source>
        <translation>员工姓名</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>Duties</source>
        <translation>职务</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Please select an employee.</source>
        <translation>请选择一名员工。</translation>
    </message>
    <message>
        <source>Employee can not be null.</source>
        <translation>员工不能为空。</translation>
    </message>
    <message>
        <source>Please select an employee to delete.</source>
        <translation>请选择要删除的员工。</translation>
    </message>
    <message>
        <source>Are you sure to delete a employee?</source>
        <translation>确定要删除该员工吗？</translation>
    </message>
    <message>
        <source>An employee information has been deleted successfully.</source>
        <translation>员工信息已成功删除。</translation>
    </message>
</context>
<context>
    <name>YVPsnInfoWin</name>
    <message>
        <source>Org Tree</source>
        <translation>组织机构树</translation>
    </message>
    <message>
        <source>Include Child Department Person</source>
        <translation>包含下级部门人员</translation>
    </message>
    <message>
        <source>Psn. Info List</source>
        <translation>员工列表</translation>
    </message>
    <message>
        <source>Psn. RewardPunishmentList</source>
        <translation>奖惩记录</translation>
    </message>
    <message>
        <source>Psn. SingalementList</source>
        <translation>体貌特征</translation>
    </message>
    <message>
        <source>Psn. ContractInfoList</source>
        <translation>合同</translation>
    </message>
    <message>
        <source>Psn. CrtInfoList</source>
        <translation>船员证书</translation>
    </message>
    <message>
        <source>Psn. Info Detail </source>
        <translation>员工详情 </translation>
    </message>
    <message>
        <source>Psn. TrainingExpList </source>
        <translation>培训经历 </translation>
    </message>
    <message>
        <source>Psn. FamilyList </source>
        <translation>家庭成员 </translation>
    </message>
    <message>
        <source>Psn. Salary List </source>
        <translation>工资 </translation>
    </message>
</context>
<context>
    <name>YVPsnPhotoLabel</name>
    <message>
        <source>No picture</source>
        <translation>无照片</translation>
    </message>
    <message>
        <source>Failed to get the employee&apos;s photo.</source>
        <translation>获取员工照片失败。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>YVPsnRewardPunishmentAdd</name>
    <message>
        <source>Add Reward Punishment Info.</source>
        <translation>添加奖惩信息</translation>
    </message>
    <message>
        <source>Edit Reward Punishment Info.</source>
        <translation>编辑奖惩信息</translation>
    </message>
    <message>
        <source>A piece of reward punishment info has been added successfully.</source>
        <translation>奖惩信息添加成功。</translation>
    </message>
    <message>
        <source>A piece of reward punishment info has been edited successfully.</source>
        <translation>奖惩信息编辑成功。</translation>
    </message>
    <message>
        <source>RewardPunishmentType</source>
        <translation>奖惩类型</translation>
    </message>
    <message>
        <source>Please select Reward Punishment Type.</source>
        <translation>请选择奖惩类型。</translation>
    </message>
    <message>
        <source>RewardPunishmentDate</source>
        <translation>奖惩日期</translation>
    </message>
    <message>
        <source>Please Select Reward Punishment Date.</source>
        <translation>请选择奖惩日期。</translation>
    </message>
    <message>
        <source>RewardPunishmentReason</source>
        <translation>奖惩原因</translation>
    </message>
    <message>
        <source>Please input Reward Punishment Reason.1024</source>
        <translation>请输入奖惩原因（1024字节以内）。</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Please input Reward Punishment Organization.100</source>
        <translation>请输入奖惩单位（100字节以内）。</translation>
    </message>
    <message>
        <source>Desc</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Please Input Reward Punishment Desc.1024</source>
        <translation>请输入奖惩描述（1024字节以内）。</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please Input Reward Punishment Memo.</source>
        <translation>请输入奖惩备注。</translation>
    </message>
    <message>
        <source>Please Select RewardPunishmentType .</source>
        <translation>请选择奖惩类型。</translation>
    </message>
    <message>
        <source>RewardPunishmentType can not be null.</source>
        <translation>奖惩类型不能为空。</translation>
    </message>
    <message>
        <source>Reward Punishment  date can late today.</source>
        <translation>奖惩日期不能晚于今天。</translation>
    </message>
</context>
<context>
    <name>YVPsnRewardPunishmentList</name>
    <message>
        <source>rpTypeName</source>
        <translation>奖惩类型</translation>
    </message>
    <message>
        <source>psnRpDate</source>
        <translation>奖惩日期</translation>
    </message>
    <message>
        <source>psnRpCause</source>
        <translation>奖惩原因</translation>
    </message>
    <message>
        <source>psnRpOrg</source>
        <translation>奖惩单位</translation>
    </message>
    <message>
        <source>reliefPDate</source>
        <translation>解除日期</translation>
    </message>
    <message>
        <source>reliefPCause</source>
        <translation>解除原因</translation>
    </message>
    <message>
        <source>Please select a piece of rewardPunishment  info to edit.</source>
        <translation>请选择要编辑的奖惩信息。</translation>
    </message>
    <message>
        <source>Please select a piece of rewardPunishment  info to delete.</source>
        <translation>请选择要删除的奖惩信息。</translation>
    </message>
    <message>
        <source>Are you sure to delete this pice of rewardPunishment info ?</source>
        <translation>确定要删除这条奖惩信息吗？</translation>
    </message>
    <message>
        <source>A pice of rewardPunishment info delete successfully.</source>
        <translation>奖惩信息删除成功。</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>解除</translation>
    </message>
    <message>
        <source>Please select a piece of rewardPunishment  info to relief.</source>
        <translation>请选择要解除的奖惩信息。</translation>
    </message>
    <message>
        <source>This  piece of rewardPunishment  info to has already relief.</source>
        <translation>该奖惩信息已经解除。</translation>
    </message>
</context>
<context>
    <name>YVPsnRewardPunishmentRelief</name>
    <message>
        <source>Relief Reward Punishment Info.</source>
        <translation>解除处分</translation>
    </message>
    <message>
        <source>A piece of reward punishment info has been edited successfully.</source>
        <translation>奖惩信息编辑成功。</translation>
    </message>
    <message>
        <source>BackDate</source>
        <translation>解除日期</translation>
    </message>
    <message>
        <source>Please Select Reward Punishment Back Date.</source>
        <translation>请选择解除日期。</translation>
    </message>
    <message>
        <source>BackReason</source>
        <translation>解除原因</translation>
    </message>
    <message>
        <source>Please input Reward Punishment Back Reason.1024</source>
        <translation>请输入解除原因（1024字节以内）。</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please Input Reward Punishment Memo.</source>
        <translation>请输入奖惩备注。</translation>
    </message>
    <message>
        <source>Reward Punishment  date can not be null.</source>
        <translation>解除日期不能为空。</translation>
    </message>
    <message>
        <source>Relief Punishment  date can early than Reward Punishment Date.</source>
        <translation>解除日期不能早于奖惩日期。</translation>
    </message>
    <message>
        <source>Reward Punishment  reason can not be null.</source>
        <translation>解除原因不能为空。</translation>
    </message>
</context>
<context>
    <name>YVPsnSalaryAdd</name>
    <message>
        <source>Add Salary.</source>
        <translation>添加工资</translation>
    </message>
    <message>
        <source>Edit Salary.</source>
        <translation>编辑工资</translation>
    </message>
    <message>
        <source>A piece of salary information has been added successfully.</source>
        <translation>工资信息添加成功。</translation>
    </message>
    <message>
        <source>A piece of salary information has been edited successfully.</source>
        <translation>工资信息编辑成功。</translation>
    </message>
    <message>
        <source>SalaryType</source>
        <translation>工资类型</translation>
    </message>
    <message>
        <source>Please select employ Salary Type.</source>
        <translation>请选择工资类型。</translation>
    </message>
    <message>
        <source>SalarySendDate</source>
        <translation>发放日期</translation>
    </message>
    <message>
        <source>Please Select employ Salary Send Date.</source>
        <translation>请选择工资发放日期。</translation>
    </message>
    <message>
        <source>SalaryAmount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Please input employ Salary Amount.</source>
        <translation>请输入工资金额。</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>币种</translation>
    </message>
    <message>
        <source>Please select the currency of the salary.</source>
        <translation>请选择工资币种。</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please Input Salary send Memo.</source>
        <translation>请输入工资发放备注。</translation>
    </message>
</context>
<context>
    <name>YVPsnSalaryList</name>
    <message>
        <source>wageTypeCd</source>
        <translation>类型代码</translation>
    </message>
    <message>
        <source>wageTypeName</source>
        <translation>工资类型</translation>
    </message>
    <message>
        <source>wageAmount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>unitName</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>nextWageDate</source>
        <translation>下次发放日期</translation>
    </message>
    <message>
        <source>Please select a piece of salary info to edit.</source>
        <translation>请选择要编辑的工资信息。</translation>
    </message>
    <message>
        <source>Please select a piece of salary info to delete.</source>
        <translation>请选择要删除的工资信息。</translation>
    </message>
    <message>
        <source>Are you sure to delete this pice of salary info ?</source>
        <translation>确定要删除这条工资信息吗？</translation>
    </message>
    <message>
        <source>A pice of salary info delete successfully.</source>
        <translation>工资信息删除成功。</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发放</translation>
    </message>
    <message>
        <source>SalarySendList</source>
        <translation>发放记录</translation>
    </message>
    <message>
        <source>Please select a piece of salary info to send.</source>
        <translation>请选择要发放的工资。</translation>
    </message>
    <message>
        <source>Pay the wage &quot;%1&quot; of %2 %3 to %4 now?</source>
        <translation>现在向 %4 发放工资“%1”：%2 %3？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Please select a  employ info to check salary send history info.</source>
        <translation>请先选择员工再查看工资发放记录。</translation>
    </message>
    <message>
        <source>This kind of Salary been send successfully.</source>
        <translation>工资发放成功。</translation>
    </message>
</context>
<context>
    <name>YVPsnSalaryParollList</name>
    <message>
        <source>empName</source>
        <translation>员工姓名</translation>
    </message>
    <message>
        <source>wageTypeName</source>
        <translation>工资类型</translation>
    </message>
    <message>
        <source>wageTypeNameEn</source>
        <translation>工资类型（英文）</translation>
    </message>
    <message>
        <source>provideAmount</source>
        <translation>发放金额</translation>
    </message>
    <message>
        <source>unitName</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>provideDate</source>
        <translation>发放日期</translation>
    </message>
</context>
<context>
    <name>YVPsnSalaryParollSelect</name>
    <message>
        <source>Salary Send List.</source>
        <translation>工资发放记录</translation>
    </message>
</context>
<context>
    <name>YVPsnSelectWin</name>
    <message>
        <source>Select Person</source>
        <translation>选择人员</translation>
    </message>
    <message>
        <source>Include Child Department Person</source>
        <translation>包含下级部门人员</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>YVPsnShip</name>
    <message>
        <source>Port Code</source>
        <translation>港口代码</translation>
    </message>
    <message>
        <source>Port Name</source>
        <translation>港口名称</translation>
    </message>
    <message>
        <source>Ship No</source>
        <translation>船舶编号</translation>
    </message>
    <message>
        <source>Ship Type</source>
        <translation>船舶类型</translation>
    </message>
    <message>
        <source>Please select type of ship</source>
        <translation>请选择船舶类型</translation>
    </message>
    <message>
        <source>Ship Code</source>
        <translation>船舶代码</translation>
    </message>
    <message>
        <source>Please input code of ship 100</source>
        <translation>请输入船舶代码（100字符以内）</translation>
    </message>
    <message>
        <source>Ship Chinese Name</source>
        <translation>船舶中文名称</translation>
    </message>
    <message>
        <source>Please input name of ship 100</source>
        <translation>请输入船舶名称（100字符以内）</translation>
    </message>
    <message>
        <source>Ship English Name</source>
        <translation>船舶英文名称</translation>
    </message>
    <message>
        <source>Please input english name of ship,100</source>
        <translation>请输入船舶英文名称（100字符以内）</translation>
    </message>
    <message>
        <source>Service Date</source>
        <translation>投入营运日期</translation>
    </message>
    <message>
        <source>Please select service date of ship</source>
        <translation>请选择船舶投入营运日期</translation>
    </message>
    <message>
        <source>Company Service Date</source>
        <translation>公司接管日期</translation>
    </message>
    <message>
        <source>Please select company service date of ship</source>
        <translation>请选择公司接管日期</translation>
    </message>
    <message>
        <source>Identity Number</source>
        <translation>船舶识别号</translation>
    </message>
    <message>
        <source>Please input identity number of ship,100</source>
        <translation>请输入船舶识别号（100字符以内）</translation>
    </message>
    <message>
        <source>Check in Number</source>
        <translation>船舶登记号</translation>
    </message>
    <message>
        <source>Please input check in number of ship,100</source>
        <translation>请输入船舶登记号（100字符以内）</translation>
    </message>
    <message>
        <source>Build Date</source>
        <translation>建造日期</translation>
    </message>
    <message>
        <source>Please select build date of ship</source>
        <translation>请选择建造日期</translation>
    </message>
    <message>
        <source>Finish Date</source>
        <translation>完工日期</translation>
    </message>
    <message>
        <source>Please select finish date of ship</source>
        <translation>请选择完工日期</translation>
    </message>
    <message>
        <source>Manufacture</source>
        <translation>建造厂</translation>
    </message>
    <message>
        <source>Please select manufacture of ship</source>
        <translation>请选择建造厂</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>供应商</translation>
    </message>
    <message>
        <source>Please select vendor of ship</source>
        <translation>请选择供应商</translation>
    </message>
    <message>
        <source>Imo. Number</source>
        <translation>IMO编号</translation>
    </message>
    <message>
        <source>Please input IMO number of ship,100</source>
        <translation>请输入IMO编号（100字符以内）</translation>
    </message>
    <message>
        <source>Definite Anchorage</source>
        <translation>船籍港</translation>
    </message>
    <message>
        <source>Please select port of ship</source>
        <translation>请选择船籍港</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>Please input proxy of ship,100</source>
        <translation>请输入代理（100字符以内）</translation>
    </message>
    <message>
        <source>Engineer Supervisor</source>
        <translation>机务主管</translation>
    </message>
    <message>
        <source>Please input engineer supervisor of ship,100</source>
        <translation>请输入机务主管（100字符以内）</translation>
    </message>
    <message>
        <source>Sea Supervisor</source>
        <translation>海务主管</translation>
    </message>
    <message>
        <source>Please input sea supervisor of ship,100</source>
        <translation>请输入海务主管（100字符以内）</translation>
    </message>
    <message>
        <source>Stock Supervisor</source>
        <translation>物料主管</translation>
    </message>
    <message>
        <source>Please input stock supervisor of ship,100</source>
        <translation>请输入物料主管（100字符以内）</translation>
    </message>
    <message>
        <source>Part Supervisor</source>
        <translation>备件主管</translation>
    </message>
    <message>
        <source>Please input part supervisor of ship,100</source>
        <translation>请输入备件主管（100字符以内）</translation>
    </message>
    <message>
        <source>Paint Supervisor</source>
        <translation>油漆主管</translation>
    </message>
    <message>
        <source>Please input paint supervisor of ship,100</source>
        <translation>请输入油漆主管（100字符以内）</translation>
    </message>
    <message>
        <source>Electric Supervisor</source>
        <translation>电气主管</translation>
    </message>
    <message>
        <source>Please input electric supervisor of ship,100</source>
        <translation>请输入电气主管（100字符以内）</translation>
    </message>
    <message>
        <source>Call Number</source>
        <translation>呼号</translation>
    </message>
    <message>
        <source>Please input call number of ship,100</source>
        <translation>请输入呼号（100字符以内）</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Please input telephone of ship,100</source>
        <translation>请输入电话（100字符以内）</translation>
    </message>
    <message>
        <source>EMAIL</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Please input email of ship,100</source>
        <translation>请输入电子邮件（100字符以内）</translation>
    </message>
    <message>
        <source>MMSI</source>
        <translation>MMSI</translation>
    </message>
    <message>
        <source>Please input MMSI of ship,100</source>
        <translation>请输入MMSI（100字符以内）</translation>
    </message>
    <message>
        <source>Reply Code</source>
        <translation>应答码</translation>
    </message>
    <message>
        <source>Please input reply code of ship,100</source>
        <translation>请输入应答码（100字符以内）</translation>
    </message>
    <message>
        <source>NBDP</source>
        <translation>NBDP</translation>
    </message>
    <message>
        <source>Please input NBDP of ship,100</source>
        <translation>请输入NBDP（100字符以内）</translation>
    </message>
    <message>
        <source>SATCOMTLX</source>
        <translation>卫星电传</translation>
    </message>
    <message>
        <source>Please input SATCOMTLX of ship,100</source>
        <translation>请输入卫星电传（100字符以内）</translation>
    </message>
    <message>
        <source>SATCOMTEL</source>
        <translation>卫星电话</translation>
    </message>
    <message>
        <source>Please input SATCOMTEL of ship,100</source>
        <translation>请输入卫星电话（100字符以内）</translation>
    </message>
    <message>
        <source>SATCOMFAX</source>
        <translation>卫星传真</translation>
    </message>
    <message>
        <source>Please input SATCOMFAX of ship,100</source>
        <translation>请输入卫星传真（100字符以内）</translation>
    </message>
    <message>
        <source>SATCOMDATA</source>
        <translation>卫星数据</translation>
    </message>
    <message>
        <source>Please input SATCOMDATA of ship,100</source>
        <translation>请输入卫星数据（100字符以内）</translation>
    </message>
    <message>
        <source>Electric.Type</source>
        <translation>电制</translation>
    </message>
    <message>
        <source>Please input electric type of ship,100</source>
        <translation>请输入电制（100字符以内）</translation>
    </message>
    <message>
        <source>Electric Capacity</source>
        <translation>发电容量</translation>
    </message>
    <message>
        <source>Please input electric capacity of ship</source>
        <translation>请输入发电容量</translation>
    </message>
    <message>
        <source>Main Power</source>
        <translation>主机功率</translation>
    </message>
    <message>
        <source>Please input main power of ship</source>
        <translation>请输入主机功率</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>吊机</translation>
    </message>
    <message>
        <source>Please input crane of ship</source>
        <translation>请输入吊机数</translation>
    </message>
    <message>
        <source>Tanks</source>
        <translation>舱数</translation>
    </message>
    <message>
        <source>Please input tanks of ship</source>
        <translation>请输入舱数</translation>
    </message>
    <message>
        <source>Reftanks</source>
        <translation>冷藏舱数</translation>
    </message>
    <message>
        <source>Please input reftanks of ship</source>
        <translation>请输入冷藏舱数</translation>
    </message>
    <message>
        <source>Designer Speed</source>
        <translation>设计航速</translation>
    </message>
    <message>
        <source>Please input dsgspeed of ship</source>
        <translation>请输入设计航速</translation>
    </message>
    <message>
        <source>Service Speed</source>
        <translation>服务航速</translation>
    </message>
    <message>
        <source>Please input svrspeed of ship</source>
        <translation>请输入服务航速</translation>
    </message>
    <message>
        <source>Real Speed</source>
        <translation>实际航速</translation>
    </message>
    <message>
        <source>Please input real speed of ship</source>
        <translation>请输入实际航速</translation>
    </message>
    <message>
        <source>Length Overall</source>
        <translation>总长</translation>
    </message>
    <message>
        <source>Please input total length of ship</source>
        <translation>请输入总长</translation>
    </message>
    <message>
        <source>Length Between Perpendiculars</source>
        <translation>垂线间长</translation>
    </message>
    <message>
        <source>Please input Lengthbp of ship</source>
        <translation>请输入垂线间长</translation>
    </message>
    <message>
        <source>Breadth Mould</source>
        <translation>型宽</translation>
    </message>
    <message>
        <source>Please input Breadthm of ship</source>
        <translation>请输入型宽</translation>
    </message>
    <message>
        <source>Depth Mould</source>
        <translation>型深</translation>
    </message>
    <message>
        <source>Please input Depthm of ship</source>
        <translation>请输入型深</translation>
    </message>
    <message>
        <source>Max Height</source>
        <translation>最大高度</translation>
    </message>
    <message>
        <source>Please input max height of ship</source>
        <translation>请输入最大高度</translation>
    </message>
    <message>
        <source>Max Breadth</source>
        <translation>最大宽度</translation>
    </message>
    <message>
        <source>Please input max breadth of ship</source>
        <translation>请输入最大宽度</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>螺距</translation>
    </message>
    <message>
        <source>Please input pitch of ship</source>
        <translation>请输入螺距</translation>
    </message>
    <message>
        <source>Sgrosston</source>
        <translation>苏伊士总吨</translation>
    </message>
    <message>
        <source>Please input sgrosston of ship</source>
        <translation>请输入苏伊士总吨</translation>
    </message>
    <message>
        <source>Snetton</source>
        <translation>苏伊士净吨</translation>
    </message>
    <message>
        <source>Please input snetton of ship</source>
        <translation>请输入苏伊士净吨</translation>
    </message>
    <message>
        <source>Gross Ton</source>
        <translation>总吨</translation>
    </message>
    <message>
        <source>Please input grosston of ship</source>
        <translation>请输入总吨</translation>
    </message>
    <message>
        <source>PGrosston</source>
        <translation>巴拿马总吨</translation>
    </message>
    <message>
        <source>Please input Pgrosston of ship</source>
        <translation>请输入巴拿马总吨</translation>
    </message>
    <message>
        <source>Pnetton</source>
        <translation>巴拿马净吨</translation>
    </message>
    <message>
        <source>Please input Pnetton of ship</source>
        <translation>请输入巴拿马净吨</translation>
    </message>
    <message>
        <source>netton</source>
        <translation>净吨</translation>
    </message>
    <message>
        <source>Please input netton of ship</source>
        <translation>请输入净吨</translation>
    </message>
    <message>
        <source>Load Ton</source>
        <translation>载重吨</translation>
    </message>
    <message>
        <source>Please input load ton of ship</source>
        <translation>请输入载重吨</translation>
    </message>
    <message>
        <source>UnLoad Ton</source>
        <translation>空载吨</translation>
    </message>
    <message>
        <source>Please input unload ton of ship</source>
        <translation>请输入空载吨</translation>
    </message>
    <message>
        <source>Light Load Draft</source>
        <translation>空载吃水</translation>
    </message>
    <message>
        <source>Please input light load draft of ship</source>
        <translation>请输入空载吃水</translation>
    </message>
    <message>
        <source>Laden Draught</source>
        <translation>满载吃水</translation>
    </message>
    <message>
        <source>Please input Laden Draught of ship</source>
        <translation>请输入满载吃水</translation>
    </message>
    <message>
        <source>Light Displacement</source>
        <translation>空载排水量</translation>
    </message>
    <message>
        <source>Please input light displacement of ship</source>
        <translation>请输入空载排水量</translation>
    </message>
    <message>
        <source>Load Displacement</source>
        <translation>满载排水量</translation>
    </message>
    <message>
        <source>Please input load displacement of ship</source>
        <translation>请输入满载排水量</translation>
    </message>
    <message>
        <source>Add Ship</source>
        <translation>添加船舶</translation>
    </message>
    <message>
        <source>Edit Ship</source>
        <translation>编辑船舶</translation>
    </message>
    <message>
        <source>A ship has been added successfully.</source>
        <translation>船舶添加成功。</translation>
    </message>
    <message>
        <source>A ship has been edited successfully.</source>
        <translation>船舶编辑成功。</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Management Person</source>
        <translation>管理人员</translation>
    </message>
    <message>
        <source>Contact Method</source>
        <translation>联系方式</translation>
    </message>
    <message>
        <source>Ship Tonnage</source>
        <translation>船舶吨位</translation>
    </message>
    <message>
        <source>Ship Character</source>
        <translation>船舶性能</translation>
    </message>
    <message>
        <source>Please select a ship Ship Type</source>
        <translation>请选择船舶类型</translation>
    </message>
    <message>
        <source>Please input ship name</source>
        <translation>请输入船舶名称</translation>
    </message>
    <message>
        <source>Ship name can&apos;t be null,length limited in 100 chacters.</source>
        <translation>船舶名称不能为空，长度限制为100个字符。</translation>
    </message>
    <message>
        <source>Failed to get the ship information detail .</source>
        <translation>获取船舶详细信息失败。</translation>
    </message>
</context>
<context>
    <name>YVPsnShipDeptAdd</name>
    <message>
        <source>Department name.</source>
        <translation>部门名称</translation>
    </message>
    <message>
        <source>Department english name</source>
        <translation>部门英文名称</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input Department name</source>
        <translation>请输入部门名称</translation>
    </message>
    <message>
        <source>Please input english name</source>
        <translation>请输入英文名称</translation>
    </message>
    <message>
        <source>Please input Telephone number</source>
        <translation>请输入电话号码</translation>
    </message>
    <message>
        <source>Ship Dept. Add</source>
        <translation>添加船舶部门</translation>
    </message>
    <message>
        <source>Ship. Dept. Edit</source>
        <translation>编辑船舶部门</translation>
    </message>
    <message>
        <source>Add a ship department successfully</source>
        <translation>船舶部门添加成功</translation>
    </message>
    <message>
        <source>Edit a ship department successfully</source>
        <translation>船舶部门编辑成功</translation>
    </message>
    <message>
        <source>Please input a dept name.</source>
        <translation>请输入部门名称。</translation>
    </message>
</context>
<context>
    <name>YVPsnShipDeptDetail</name>
    <message>
        <source>Failed to get the ship department detail .</source>
        <translation>获取船舶部门详细信息失败。</translation>
    </message>
    <message>
        <source>Department name.</source>
        <translation>部门名称</translation>
    </message>
    <message>
        <source>Department english name</source>
        <translation>部门英文名称</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVPsnShipOnOffPorts</name>
    <message>
        <source>Port Code</source>
        <translation>港口代码</translation>
    </message>
    <message>
        <source>Port Name</source>
        <translation>港口名称</translation>
    </message>
</context>
<context>
    <name>YVPsnSignOnOffDetail</name>
    <message>
        <source>Failed to get the shipOnOff info detail info.</source>
        <translation>获取船员上下船详细信息失败。</translation>
    </message>
    <message>
        <source>Crew Name</source>
        <translation>船员姓名</translation>
    </message>
    <message>
        <source>Voyage</source>
        <translation>航次</translation>
    </message>
    <message>
        <source>Ship Duties</source>
        <translation>船上职务</translation>
    </message>
    <message>
        <source>Plan Up Date</source>
        <translation>计划上船日期</translation>
    </message>
    <message>
        <source>Plan Up Port</source>
        <translation>计划上船港口</translation>
    </message>
    <message>
        <source>Plan Down Date</source>
        <translation>计划下船日期</translation>
    </message>
    <message>
        <source>Plan Down Port</source>
        <translation>计划下船港口</translation>
    </message>
    <message>
        <source>Real Up Date</source>
        <translation>实际上船日期</translation>
    </message>
    <message>
        <source>Real Up Port</source>
        <translation>实际上船港口</translation>
    </message>
    <message>
        <source>Real Down Date</source>
        <translation>实际下船日期</translation>
    </message>
    <message>
        <source>Real Down Port</source>
        <translation>实际下船港口</translation>
    </message>
    <message>
        <source>Ship Off Reason</source>
        <translation>下船原因</translation>
    </message>
    <message>
        <source>Work Evaluate</source>
        <translation>工作评价</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Crew SignOnOff Detail Info</source>
        <translation>船员上下船详细信息</translation>
    </message>
</context>
<context>
    <name>YVPsnSignOnOffWin</name>
    <message>
        <source>Voyage List</source>
        <translation>航次列表</translation>
    </message>
    <message>
        <source>Crew Aboard List</source>
        <translation>船员上船列表</translation>
    </message>
    <message>
        <source>Crew Disembark List</source>
        <translation>船员下船列表</translation>
    </message>
    <message>
        <source>Crew OnOff Detail</source>
        <translation>船员上下船详细信息</translation>
    </message>
</context>
<context>
    <name>YVPsnSingalementAdd</name>
    <message>
        <source>Add Singalement.</source>
        <translation>添加体貌特征</translation>
    </message>
    <message>
        <source>Edit Singalement.</source>
        <translation>编辑体貌特征</translation>
    </message>
    <message>
        <source>A piece of Singalement info has been added successfully.</source>
        <translation>体貌特征添加成功。</translation>
    </message>
    <message>
        <source>A piece of Singalement info has been edited successfully.</source>
        <translation>体貌特征编辑成功。</translation>
    </message>
    <message>
        <source>SingalementType</source>
        <translation>特征类型</translation>
    </message>
    <message>
        <source>Please select Singalement Type.</source>
        <translation>请选择特征类型。</translation>
    </message>
    <message>
        <source>Singalement</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Please input Singalement.   </source>
        <translation>请输入特征数值。</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Please select a SingalementType.</source>
        <translation>请选择特征类型。</translation>
    </message>
    <message>
        <source>Please select a SingalementType.SingalementType can not be null.</source>
        <translation>请选择特征类型。特征类型不能为空。</translation>
    </message>
    <message>
        <source>Please input Singalement.</source>
        <translation>请输入特征数值。</translation>
    </message>
    <message>
        <source>Please input Singalement.Singalement can not be null.</source>
        <translation>请输入特征数值。特征数值不能为空。</translation>
    </message>
</context>
<context>
    <name>YVPsnSingalementList</name>
    <message>
        <source>empName</source>
        <translation>员工姓名</translation>
    </message>
    <message>
        <source>looksTypeName</source>
        <translation>特征类型</translation>
    </message>
    <message>
        <source>looksValue</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>unitName</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Please select a piece of singalement info to edit.</source>
        <translation>请选择要编辑的体貌特征。</translation>
    </message>
    <message>
        <source>Please select a piece of singalement info to delete.</source>
        <translation>请选择要删除的体貌特征。</translation>
    </message>
    <message>
        <source>Are you sure to delete this pice of singalement info ?</source>
        <translation>确定要删除这条体貌特征吗？</translation>
    </message>
    <message>
        <source>A pice of singalement info delete successfully.</source>
        <translation>体貌特征删除成功。</translation>
    </message>
</context>
<context>
    <name>YVPsnTrainingExpAdd</name>
    <message>
        <source>Add Train Experience.</source>
        <translation>添加培训经历</translation>
    </message>
    <message>
        <source>Edit Train Experience.</source>
        <translation>编辑培训经历</translation>
    </message>
    <message>
        <source>A piece of employ training information has been added successfully.</source>
        <translation>培训经历添加成功。</translation>
    </message>
    <message>
        <source>A piece of employ training information has been edited successfully.</source>
        <translation>培训经历编辑成功。</translation>
    </message>
    <message>
        <source>TrainName</source>
        <translation>培训名称</translation>
    </message>
    <message>
        <source>Please input Employee Train Name.100</source>
        <translation>请输入培训名称（100字节以内）。</translation>
    </message>
    <message>
        <source>TrainPlace</source>
        <translation>培训地点</translation>
    </message>
    <message>
        <source>Please input Employee Train Place.100</source>
        <translation>请输入培训地点（100字节以内）。</translation>
    </message>
    <message>
        <source>StartDate</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>Please Select Employee Train Start Date.</source>
        <translation>请选择培训开始日期。</translation>
    </message>
    <message>
        <source>EndDate</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <source>Please Select Employee Train End Date.</source>
        <translation>请选择培训结束日期。</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Please input Employee Train Organization.100</source>
        <translation>请输入培训机构（100字节以内）。</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>评价</translation>
    </message>
    <message>
        <source>Please input Employee Train Evaluation.1024</source>
        <translation>请输入培训评价（1024字节以内）。</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please Input Employee Train Memo.</source>
        <translation>请输入培训备注。</translation>
    </message>
    <message>
        <source>Please Input TrainName .</source>
        <translation>请输入培训名称。</translation>
    </message>
    <message>
        <source>TrainName can not be null.</source>
        <translation>培训名称不能为空。</translation>
    </message>
    <message>
        <source>End date can not early than start date.</source>
        <translation>结束日期不能早于开始日期。</translation>
    </message>
</context>
<context>
    <name>YVPsnTrainingExpList</name>
    <message>
        <source>trainName</source>
        <translation>培训名称</translation>
    </message>
    <message>
        <source>trainAddr</source>
        <translation>培训地点</translation>
    </message>
    <message>
        <source>trainStartTime</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>trainEndTime</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <source>conductOrg</source>
        <translation>培训机构</translation>
    </message>
    <message>
        <source>trainEvaluation</source>
        <translation>评价</translation>
    </message>
    <message>
        <source>Please select a piece of training info to edit.</source>
        <translation>请选择要编辑的培训经历。</translation>
    </message>
    <message>
        <source>Please select a piece of training info to delete.</source>
        <translation>请选择要删除的培训经历。</translation>
    </message>
    <message>
        <source>Are you sure to delete this pice of training info?</source>
        <translation>确定要删除这条培训经历吗？</translation>
    </message>
    <message>
        <source>A pice of training experience info delete successfully.</source>
        <translation>培训经历删除成功。</translation>
    </message>
</context>
<context>
    <name>YVPsnVoyageList</name>
    <message>
        <source>Voyage Name</source>
        <translation>航次名称</translation>
    </message>
    <message>
        <source>voyage Status Name</source>
        <translation>航次状态</translation>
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
        <translation>计划到港时间</translation>
    </message>
</context>
<context>
    <name>YVQTransitionDialog</name>
    <message>
        <source>Approve Comments</source>
        <translation>审批意见</translation>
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
        <source>Approve</source>
        <translation>审批通过</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>审批驳回</translation>
    </message>
    <message>
        <source>Are you sure to approve a piece of psn application?</source>
        <translation>确定要审批通过这条人员申请吗？</translation>
    </message>
    <message>
        <source>Are you sure to reject a piece of psn application?</source>
        <translation>确定要驳回这条人员申请吗？</translation>
    </message>
    <message>
        <source>A  psn  has been approved successfully.</source>
        <translation>人员申请审批通过。</translation>
    </message>
    <message>
        <source>A psn apply has been rejected.</source>
        <translation>人员申请已驳回。</translation>
    </message>
</context>
</TS>
