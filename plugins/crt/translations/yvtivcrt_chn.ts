<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
    </context>
    <context>
        <name>YVCrtInfo</name>
        <message>
            <source>Failed to get the certificate's detail info.</source>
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
            <source>Please set the cerficicate's status</source>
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
            <source>Issue date can't be later than today.</source>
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
            <source>Confirm</source>
            <translation>确认</translation>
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
            <source>Information</source>
            <translation>信息</translation>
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
    </context>
</TS>
