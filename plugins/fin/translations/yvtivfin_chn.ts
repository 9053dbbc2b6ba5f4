<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>YVFinApp</name>
    <message>
        <source>Fin Management</source>
        <translation>财务管理</translation>
    </message>
    <message>
        <source>Bill Management</source>
        <translation>账单管理</translation>
    </message>
    <message>
        <source>Bill Basic</source>
        <translation>账单</translation>
    </message>
    <message>
        <source>Bill Approval</source>
        <translation>账单审批</translation>
    </message>
    <message>
        <source>Bill Approve</source>
        <translation>账单审批</translation>
    </message>
    <message>
        <source>Fin. Bill Payment</source>
        <translation>账单付款</translation>
    </message>
    <message>
        <source>Bill Pay</source>
        <translation>账单付款</translation>
    </message>
    <message>
        <source>Fin. ShipBudget Bill Check</source>
        <translation>账单核对</translation>
    </message>
    <message>
        <source>Bill Check</source>
        <translation>账单核对</translation>
    </message>
    <message>
        <source>Fin. ShipBudget</source>
        <translation>船舶预算</translation>
    </message>
    <message>
        <source>Ship Budget</source>
        <translation>船舶预算</translation>
    </message>
    <message>
        <source>Budget Approvel</source>
        <translation>预算审批</translation>
    </message>
    <message>
        <source>Budget Approve</source>
        <translation>预算审批</translation>
    </message>
    <message>
        <source>Ship Budget Config</source>
        <translation>船舶预算科目配置</translation>
    </message>
    <message>
        <source>Fin. Expense</source>
        <translation>实际费用</translation>
    </message>
    <message>
        <source>Expense Actually</source>
        <translation>实际费用</translation>
    </message>
    <message>
        <source>Fin. Fin Settle</source>
        <translation>财务结算</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>结算</translation>
    </message>
    <message>
        <source>Ship Budget Item Config</source>
        <translation>船舶预算科目配置</translation>
    </message>
</context>
<context>
    <name>YVFinBill</name>
    <message>
        <source>Are you sure to delete a bill information?</source>
        <translation>确定要删除该账单信息吗？</translation>
    </message>
    <message>
        <source>A bill payment has been deleted successfully.</source>
        <translation>账单已成功删除。</translation>
    </message>
    <message>
        <source>Please select a pice of Bill Check</source>
        <translation>请选择一条要核对的账单</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>已申请</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>已审批</translation>
    </message>
    <message>
        <source>Check Error</source>
        <translation>核对有误</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>已付款</translation>
    </message>
    <message>
        <source>Filed</source>
        <translation>已归档</translation>
    </message>
    <message>
        <source>Apply Payment</source>
        <translation>申请付款</translation>
    </message>
    <message>
        <source>Are you sure to apply this bill?</source>
        <translation>确定要为该账单申请付款吗？</translation>
    </message>
    <message>
        <source>A bill information has been applied payment successfully.</source>
        <translation>账单已成功申请付款。</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>驳回</translation>
    </message>
    <message>
        <source>Sure Payment</source>
        <translation>确认付款</translation>
    </message>
    <message>
        <source>Check correct</source>
        <translation>核对无误</translation>
    </message>
    <message>
        <source>Check error</source>
        <translation>核对有误</translation>
    </message>
    <message>
        <source>File on check</source>
        <translation>归档</translation>
    </message>
    <message>
        <source>Please select a pice of Bill to file on.</source>
        <translation>请选择要归档的账单。</translation>
    </message>
    <message>
        <source>Are you sure to file on this pice of checked bill ?</source>
        <translation>确定要将该已核对账单归档吗？</translation>
    </message>
    <message>
        <source>A pice of Bill Check has been file on  successfully.</source>
        <translation>账单已成功归档。</translation>
    </message>
    <message>
        <source>Account Cd</source>
        <translation>账单编号</translation>
    </message>
    <message>
        <source>Std Name</source>
        <translation>预算科目</translation>
    </message>
    <message>
        <source>Org Name</source>
        <translation>船舶</translation>
    </message>
    <message>
        <source>Account Cost</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Cry Name</source>
        <translation>币种</translation>
    </message>
    <message>
        <source>Account Status Name</source>
        <translation>账单状态</translation>
    </message>
    <message>
        <source>Collate StatusName</source>
        <translation>核对状态</translation>
    </message>
    <message>
        <source>Failed to get the account information detail.</source>
        <translation>获取账单详细信息失败。</translation>
    </message>
    <message>
        <source>Account Code</source>
        <translation>账单编号</translation>
    </message>
    <message>
        <source>Business Date</source>
        <translation>业务日期</translation>
    </message>
    <message>
        <source>Payment Project</source>
        <translation>付款科目</translation>
    </message>
    <message>
        <source>Payment Department</source>
        <translation>付款部门</translation>
    </message>
    <message>
        <source>Payment Date</source>
        <translation>付款日期</translation>
    </message>
    <message>
        <source>Indent Code</source>
        <translation>订单编号</translation>
    </message>
    <message>
        <source>Invoice No</source>
        <translation>发票号</translation>
    </message>
    <message>
        <source>Invoice Date</source>
        <translation>发票日期</translation>
    </message>
    <message>
        <source>Account Date</source>
        <translation>记账日期</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>币种</translation>
    </message>
    <message>
        <source>Payment Person</source>
        <translation>付款人</translation>
    </message>
    <message>
        <source>Accept Department</source>
        <translation>收款单位</translation>
    </message>
    <message>
        <source>Option Person</source>
        <translation>经办人</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Add Bill Information</source>
        <translation>新增账单信息</translation>
    </message>
    <message>
        <source>Edit Bill Information</source>
        <translation>修改账单信息</translation>
    </message>
    <message>
        <source>A bill information has been added successfully.</source>
        <translation>账单信息已成功新增。</translation>
    </message>
    <message>
        <source>A bill information has been edit successfully.</source>
        <translation>账单信息已成功修改。</translation>
    </message>
    <message>
        <source>Please input code of the account.</source>
        <translation>请输入账单编号。</translation>
    </message>
    <message>
        <source>Please select business date of account.</source>
        <translation>请选择账单的业务日期。</translation>
    </message>
    <message>
        <source>Please select payment projectName of account.</source>
        <translation>请选择账单的付款科目。</translation>
    </message>
    <message>
        <source>Please select date of the account.</source>
        <translation>请选择账单的记账日期。</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>发票号</translation>
    </message>
    <message>
        <source>Please input invoice number of the account.</source>
        <translation>请输入账单的发票号。</translation>
    </message>
    <message>
        <source>Please select invoice date of the account.</source>
        <translation>请选择账单的发票日期。</translation>
    </message>
    <message>
        <source>money</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Please input indent code of the account(sixteen bits).</source>
        <translation>请输入账单的订单编号（最多十六位数字）。</translation>
    </message>
    <message>
        <source>Please input payment person of the account.</source>
        <translation>请输入账单的付款人。</translation>
    </message>
    <message>
        <source>Please input accept department of the account.</source>
        <translation>请输入账单的收款单位。</translation>
    </message>
    <message>
        <source>Please input remark of account.</source>
        <translation>请输入账单备注。</translation>
    </message>
    <message>
        <source>Please select payment date of the account.</source>
        <translation>请选择账单的付款日期。</translation>
    </message>
    <message>
        <source>This bill has apply to pay the monye.you can not apply.</source>
        <translation>该单据已申请付款，不能再次申请。</translation>
    </message>
    <message>
        <source>This bill has pass approve.you can not apply.</source>
        <translation>此账单已审批通过，不能再申请。</translation>
    </message>
    <message>
        <source>This bill has already pay the monye.you can not apply.</source>
        <translation>此账单已付款，不能再申请。</translation>
    </message>
    <message>
        <source>This bill has already file on.you can not apply.</source>
        <translation>此账单已归档，不能再申请。</translation>
    </message>
    <message>
        <source>The Bill&apos;s status is new</source>
        <translation>账单状态为新建</translation>
    </message>
    <message>
        <source>The Bill&apos;s status is new,you cannot payment</source>
        <translation>账单状态为新建，不能付款</translation>
    </message>
    <message>
        <source>The Bill&apos;s status is submitted</source>
        <translation>账单状态为已提交</translation>
    </message>
    <message>
        <source>The Bill&apos;s status is submitted,you cannot payment</source>
        <translation>账单状态为已提交，不能付款</translation>
    </message>
    <message>
        <source>The Bill&apos;s status is check error</source>
        <translation>账单状态为核对有误</translation>
    </message>
    <message>
        <source>The Bill&apos;s status is check error,you cannot payment</source>
        <translation>账单状态为核对有误，不能付款</translation>
    </message>
    <message>
        <source>The Bill&apos;s status is payment</source>
        <translation>账单状态为已付款</translation>
    </message>
    <message>
        <source>The Bill&apos;s status is payment,you cannot payment</source>
        <translation>账单状态为已付款，不能付款</translation>
    </message>
    <message>
        <source>The Bill&apos;s status is file on</source>
        <translation>账单状态为已归档</translation>
    </message>
    <message>
        <source>The Bill&apos;s status is file on,you cannot payment</source>
        <translation>账单状态为已归档，不能付款</translation>
    </message>
    <message>
        <source>Please select a bill information to edit.</source>
        <translation>请选择要修改的账单信息。</translation>
    </message>
    <message>
        <source>Please select a bill information to edit,or you won&apos;t edit</source>
        <translation>请选择要修改的账单信息，否则无法修改</translation>
    </message>
    <message>
        <source>Please select a bill information to delete.</source>
        <translation>请选择要删除的账单信息。</translation>
    </message>
    <message>
        <source>Please select a bill information to apply.</source>
        <translation>请选择要申请付款的账单信息。</translation>
    </message>
    <message>
        <source>Please select a fin bill to payment</source>
        <translation>请选择要付款的账单</translation>
    </message>
    <message>
        <source>The Bill has already pass check</source>
        <translation>此账单已核对正确</translation>
    </message>
    <message>
        <source>The Bill has already file on</source>
        <translation>此账单已归档</translation>
    </message>
    <message>
        <source>The Bill has already been file on</source>
        <translation>此账单已归档</translation>
    </message>
    <message>
        <source>This piece of bill has not been checked can not file on.</source>
        <translation>此账单尚未核对，不能归档。</translation>
    </message>
    <message>
        <source>This piece of bill has not been checked can not file on</source>
        <translation>此账单尚未核对，不能归档</translation>
    </message>
    <message>
        <source>Please select a pice of Bill to file on,or you won&apos;t file on</source>
        <translation>请选择要归档的账单，否则无法归档</translation>
    </message>
    <message>
        <source>A piece of fin bill payment information has been edited successfully.</source>
        <translation>账单付款信息已成功修改。</translation>
    </message>
    <message>
        <source>Bill Payment Info</source>
        <translation>账单付款信息</translation>
    </message>
    <message>
        <source>Account Project</source>
        <translation>费用科目</translation>
    </message>
    <message>
        <source>Account Status</source>
        <translation>账单状态</translation>
    </message>
    <message>
        <source>Account cost</source>
        <translation>账单金额</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>折合</translation>
    </message>
    <message>
        <source>Apply Time</source>
        <translation>申请时间</translation>
    </message>
    <message>
        <source>Apply Comment</source>
        <translation>审批意见</translation>
    </message>
    <message>
        <source>Exec. Persons</source>
        <translation>执行人</translation>
    </message>
    <message>
        <source>Payment projectName can&apos;t be null.</source>
        <translation>付款科目名称不能为空。</translation>
    </message>
    <message>
        <source>Payee</source>
        <translation>收款方</translation>
    </message>
    <message>
        <source>Please input payee,1024</source>
        <translation>请输入收款方，最多1024字节</translation>
    </message>
    <message>
        <source>Please choose Payment Date</source>
        <translation>请选择付款日期</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input memo 1024</source>
        <translation>请输入备注，最多1024字节</translation>
    </message>
    <message>
        <source>Please select a bill information to delete,or you won&apos;t delete</source>
        <translation>请选择要删除的账单信息，否则无法删除</translation>
    </message>
    <message>
        <source>Please select a bill of unapproved.</source>
        <translation>请选择未审批的账单。</translation>
    </message>
    <message>
        <source>Please select a bill of unapproved,or you can&apos;t approve.</source>
        <translation>请选择未审批的账单，否则无法审批。</translation>
    </message>
    <message>
        <source>Please select a bill information to apply,or you won&apos;t apply</source>
        <translation>请选择要申请付款的账单信息，否则无法申请</translation>
    </message>
</context>
<context>
    <name>YVFinBillApproaveWin</name>
    <message>
        <source>Bill Detail</source>
        <translation>账单详情</translation>
    </message>
    <message>
        <source>Bill Approval History</source>
        <translation>审批历史</translation>
    </message>
    <message>
        <source>Unapproved Bill</source>
        <translation>待审批账单</translation>
    </message>
</context>
<context>
    <name>YVFinBillCheckWin</name>
    <message>
        <source>Fin Bill Check list</source>
        <translation>账单核对列表</translation>
    </message>
    <message>
        <source>Fin Bill Info Detail</source>
        <translation>账单详情</translation>
    </message>
</context>
<context>
    <name>YVFinBillInfoAdd</name>
    <message>
        <source>Not Payment</source>
        <translation>未付款</translation>
    </message>
    <message>
        <source>Already Payment</source>
        <translation>已付款</translation>
    </message>
    <message>
        <source>BILL-</source>
        <translation>BILL-</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
</context>
<context>
    <name>YVFinBillInfoDetail</name>
    <message>
        <source>Yuan</source>
        <translation>元</translation>
    </message>
    <message>
        <source>Wan Yuan</source>
        <translation>万元</translation>
    </message>
</context>
<context>
    <name>YVFinBillInfoList</name>
    <message>
        <source>Business Date</source>
        <translation>业务日期</translation>
    </message>
    <message>
        <source>Payment Date</source>
        <translation>付款日期</translation>
    </message>
    <message>
        <source>The start date can not be after the end date.</source>
        <translation>开始日期不能晚于结束日期。</translation>
    </message>
    <message>
        <source>Please choose a start date before the end date.</source>
        <translation>请选择早于结束日期的开始日期。</translation>
    </message>
    <message>
        <source>This bill has apply to pay the monye.you can not edit.</source>
        <translation>该账单已申请付款，不能编辑。</translation>
    </message>
    <message>
        <source>This bill has apply to pay the monye.you can not delete.</source>
        <translation>该账单已申请付款，不能删除。</translation>
    </message>
    <message>
        <source>This bill has pass approve.you can not edit.</source>
        <translation>该账单已审批通过，不能编辑。</translation>
    </message>
    <message>
        <source>This bill has pass approve.you can not delete.</source>
        <translation>该账单已审批通过，不能删除。</translation>
    </message>
    <message>
        <source>This bill has already pay the monye.you can not edit.</source>
        <translation>该账单已付款，不能编辑。</translation>
    </message>
    <message>
        <source>This bill has already pay the monye.you can not delete.</source>
        <translation>该账单已付款，不能删除。</translation>
    </message>
    <message>
        <source>This bill has already file on.you can not edit.</source>
        <translation>该账单已归档，不能编辑。</translation>
    </message>
    <message>
        <source>This bill has already file on.you can not delete.</source>
        <translation>该账单已归档，不能删除。</translation>
    </message>
    <message>
        <source>Receipt Date</source>
        <translation>收据日期</translation>
    </message>
    <message>
        <source>Bill Date</source>
        <translation>账单日期</translation>
    </message>
    <message>
        <source>Please select a ship.</source>
        <translation>请选择船舶。</translation>
    </message>
</context>
<context>
    <name>YVFinBillManagementWin</name>
    <message>
        <source>Bill Infomation List</source>
        <translation>账单信息列表</translation>
    </message>
    <message>
        <source>Bill Detail</source>
        <translation>账单详情</translation>
    </message>
    <message>
        <source>Bill Approval History</source>
        <translation>审批历史</translation>
    </message>
</context>
<context>
    <name>YVFinBillPaymentWin</name>
    <message>
        <source>Fin Bill Payment Info List</source>
        <translation>待付款账单</translation>
    </message>
    <message>
        <source>Fin Bill Info Detail</source>
        <translation>账单详情</translation>
    </message>
    <message>
        <source>Fin Bill Approval His List</source>
        <translation>审批历史</translation>
    </message>
</context>
<context>
    <name>YVFinBudget</name>
    <message>
        <source>Std Name</source>
        <translation>科目名称</translation>
    </message>
    <message>
        <source>Please select a budget no.</source>
        <translation>请选择一个预算。</translation>
    </message>
    <message>
        <source>Entered</source>
        <translation>已录入</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>已提交</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>审核通过</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>审核未通过</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Please select a piece of budget to submit.</source>
        <translation>请选择要提交的预算。</translation>
    </message>
    <message>
        <source>Are you sure to submit budget information?</source>
        <translation>确定要提交该预算吗？</translation>
    </message>
    <message>
        <source>A pice of budget has been submitted successfully.</source>
        <translation>预算已成功提交。</translation>
    </message>
    <message>
        <source>ApprovaPass</source>
        <translation>审批通过</translation>
    </message>
    <message>
        <source>ApprovaRefuse</source>
        <translation>审批驳回</translation>
    </message>
    <message>
        <source>Org Name</source>
        <translation>船舶</translation>
    </message>
    <message>
        <source> Budget Sum</source>
        <translation>预算总额</translation>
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
        <source>Budget Status Name</source>
        <translation>预算状态</translation>
    </message>
    <message>
        <source>Please select a piece of bugget to edit.</source>
        <translation>请选择要修改的预算。</translation>
    </message>
    <message>
        <source>Please select a pice of budget to delete.</source>
        <translation>请选择要删除的预算。</translation>
    </message>
    <message>
        <source>Are you sure to delete this pice of budget ?</source>
        <translation>确定要删除该预算吗？</translation>
    </message>
    <message>
        <source>A pice of budget has been deleted successfully.</source>
        <translation>预算已成功删除。</translation>
    </message>
    <message>
        <source>sum budget</source>
        <translation>预算总额</translation>
    </message>
    <message>
        <source>Please select a budget approva to edit.</source>
        <translation>请选择要修改的待审批预算。</translation>
    </message>
    <message>
        <source>Please select a budget approva to edit,or you won&apos;t edit</source>
        <translation>请选择要修改的待审批预算，否则无法修改</translation>
    </message>
    <message>
        <source>Failed to get the budget detail.</source>
        <translation>获取预算详情失败。</translation>
    </message>
    <message>
        <source>Budget Date</source>
        <translation>编制日期</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Budget Amount</source>
        <translation>预算金额</translation>
    </message>
    <message>
        <source>Cry Name</source>
        <translation>币种</translation>
    </message>
    <message>
        <source>Please select a pice of ship fin budget</source>
        <translation>请选择一个预算科目金额</translation>
    </message>
    <message>
        <source>Fin Budget Detail Edit</source>
        <translation>修改预算科目金额</translation>
    </message>
    <message>
        <source>A piece of fin budget detail information has been edited successfully.</source>
        <translation>预算科目金额已成功修改。</translation>
    </message>
    <message>
        <source>Please input Std Name.</source>
        <translation>请输入科目名称。</translation>
    </message>
    <message>
        <source>money</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>币种</translation>
    </message>
    <message>
        <source>Please input the budget amount.</source>
        <translation>请输入预算金额（最多两位小数）。</translation>
    </message>
    <message>
        <source>Add Finance Budget</source>
        <translation>新增预算</translation>
    </message>
    <message>
        <source>Edit Finance Budget</source>
        <translation>修改预算</translation>
    </message>
    <message>
        <source>A piece of fin budget information has been added successfully.</source>
        <translation>预算已成功新增。</translation>
    </message>
    <message>
        <source>A piece of fin budget information has been edited successfully.</source>
        <translation>预算已成功修改。</translation>
    </message>
    <message>
        <source>Please Select The End Date.</source>
        <translation>请选择结束日期。</translation>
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
        <source>Budget date can be early than today.</source>
        <translation>预算结束日期不能早于今天。</translation>
    </message>
    <message>
        <source>This piece of budget has already been submitted.</source>
        <translation>该预算已提交。</translation>
    </message>
    <message>
        <source>This piece of budget has already pass check .</source>
        <translation>此预算已审批通过。</translation>
    </message>
    <message>
        <source>This piece of budget has already pass check,or you won&apos;t submit.</source>
        <translation>此预算已审批通过，不能提交。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Please select a ship.</source>
        <translation>请选择船舶。</translation>
    </message>
    <message>
        <source>Budget Sum</source>
        <translation>预算金额</translation>
    </message>
    <message>
        <source>Total Budget Sum</source>
        <translation>预算总额</translation>
    </message>
</context>
<context>
    <name>YVFinBudgetAdd</name>
    <message>
        <source>End date must be later than end date of previous budget information.</source>
        <translation>结束日期须晚于该船上一份预算的结束日期。</translation>
    </message>
</context>
<context>
    <name>YVFinBudgetApprovalList</name>
    <message>
        <source>Show All</source>
        <translation>显示全部</translation>
    </message>
</context>
<context>
    <name>YVFinBudgetApprovalWin</name>
    <message>
        <source>Fin Expense List</source>
        <translation>待审批预算列表</translation>
    </message>
    <message>
        <source>Fin Budget Detail</source>
        <translation>预算详情</translation>
    </message>
    <message>
        <source>Fin Budget Detail List</source>
        <translation>预算科目金额</translation>
    </message>
    <message>
        <source>Fin Budget Approve HisList</source>
        <translation>审批历史</translation>
    </message>
</context>
<context>
    <name>YVFinBudgetDetail</name>
    <message>
        <source>Yuan</source>
        <translation>元</translation>
    </message>
    <message>
        <source> Wan Yuan</source>
        <translation> 万元</translation>
    </message>
</context>
<context>
    <name>YVFinBudgetItemTree</name>
    <message>
        <source>Please select concrete fin item</source>
        <translation>请选择具体的预算科目（不能选科目组）</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Fin Item Tree</source>
        <translation>预算科目树</translation>
    </message>
    <message>
        <source>No right for this Item</source>
        <translation>请选择一个预算科目</translation>
    </message>
</context>
<context>
    <name>YVFinBudgetList</name>
    <message>
        <source>This piece of budget has already been submitted.you can not edit</source>
        <translation>该预算已提交，不能修改</translation>
    </message>
    <message>
        <source>This piece of budget has already been submitted.you can not edited</source>
        <translation>该预算已提交，不能修改</translation>
    </message>
    <message>
        <source>This piece of budget has already pass check.you can not edit</source>
        <translation>该预算已审核通过，不能修改</translation>
    </message>
    <message>
        <source>This piece of budget has already pass check.you can not edited</source>
        <translation>该预算已审核通过，不能修改</translation>
    </message>
    <message>
        <source>This piece of bugdet information has already been submit you can not delete</source>
        <translation>该预算已提交，不能删除</translation>
    </message>
    <message>
        <source>This piece of bugdet information has already pass checked you can not delete</source>
        <translation>该预算已审核通过，不能删除</translation>
    </message>
    <message>
        <source>This piece of bugdet information has already been pass checked you can not delete</source>
        <translation>该预算已审核通过，不能删除</translation>
    </message>
    <message>
        <source>This piece of bugdet information has already fail checked  you can not delete</source>
        <translation>该预算审核未通过，不能删除</translation>
    </message>
    <message>
        <source>This piece of bugdet information has already been fail checked you can not delete</source>
        <translation>该预算审核未通过，不能删除</translation>
    </message>
    <message>
        <source>Please select a ship.</source>
        <translation>请选择船舶。</translation>
    </message>
</context>
<context>
    <name>YVFinBudgetWin</name>
    <message>
        <source>Fin Budget List</source>
        <translation>预算列表</translation>
    </message>
    <message>
        <source>Fin Budget Detail</source>
        <translation>预算详情</translation>
    </message>
    <message>
        <source>Fin Budget Detail List</source>
        <translation>预算科目金额</translation>
    </message>
    <message>
        <source>Fin Budget Approve His List</source>
        <translation>审批历史</translation>
    </message>
</context>
<context>
    <name>YVFinExpense</name>
    <message>
        <source>Please input an amount of at most ten digits and two decimals.</source>
        <translation>请输入整数部分最多十位、小数最多两位的金额。</translation>
    </message>
    <message>
        <source>Org Name</source>
        <translation>船舶</translation>
    </message>
    <message>
        <source>Std Name</source>
        <translation>预算科目</translation>
    </message>
    <message>
        <source>Disburse Cost</source>
        <translation>费用金额</translation>
    </message>
    <message>
        <source>Cry Name</source>
        <translation>币种</translation>
    </message>
    <message>
        <source>Disburse Date</source>
        <translation>支出日期</translation>
    </message>
    <message>
        <source>Please select a expense to edit.</source>
        <translation>请选择要编辑的费用。</translation>
    </message>
    <message>
        <source>Please select a expense to edit,or you won&apos;t edit</source>
        <translation>请选择要编辑的费用，否则无法编辑</translation>
    </message>
    <message>
        <source>Please select a Fin Expense number to delete.</source>
        <translation>请选择要删除的费用。</translation>
    </message>
    <message>
        <source>Are you sure to delete a Fin Expense number?</source>
        <translation>确定要删除该费用吗？</translation>
    </message>
    <message>
        <source>A Fin Expense has been deleted successfully.</source>
        <translation>费用已成功删除。</translation>
    </message>
    <message>
        <source>Failed to get the fin expense detail.</source>
        <translation>获取费用详情失败。</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>币种</translation>
    </message>
    <message>
        <source>Disburse Expense</source>
        <translation>费用金额</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>折合</translation>
    </message>
    <message>
        <source>Emp Name</source>
        <translation>经办人</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Add Fin Expense</source>
        <translation>新增实际费用</translation>
    </message>
    <message>
        <source>Edit Fin Expense</source>
        <translation>编辑实际费用</translation>
    </message>
    <message>
        <source>A fin expense has been added successfully.</source>
        <translation>费用已成功新增。</translation>
    </message>
    <message>
        <source>A fin expense has been edited successfully.</source>
        <translation>费用已成功修改。</translation>
    </message>
    <message>
        <source>Budget Project</source>
        <translation>预算科目</translation>
    </message>
    <message>
        <source>Please select budget project.</source>
        <translation>请选择预算科目。</translation>
    </message>
    <message>
        <source>Please select disburse date .</source>
        <translation>请选择支出日期。</translation>
    </message>
    <message>
        <source>Disburse Money</source>
        <translation>支出金额</translation>
    </message>
    <message>
        <source>Please input remark.</source>
        <translation>请输入备注。</translation>
    </message>
    <message>
        <source>Please input budget project.</source>
        <translation>请输入预算科目。</translation>
    </message>
    <message>
        <source>A budget project can not be null</source>
        <translation>预算科目不能为空</translation>
    </message>
    <message>
        <source>Please input disburse expense.</source>
        <translation>请输入支出金额。</translation>
    </message>
    <message>
        <source>A disburse expense can not be null</source>
        <translation>支出金额不能为空</translation>
    </message>
    <message>
        <source>Please select currency.</source>
        <translation>请选择币种。</translation>
    </message>
    <message>
        <source>Please input the date of disburse.</source>
        <translation>请输入支出日期。</translation>
    </message>
    <message>
        <source>A date of disburse can not be null</source>
        <translation>支出日期不能为空</translation>
    </message>
    <message>
        <source>Please select a ship.</source>
        <translation>请选择船舶。</translation>
    </message>
</context>
<context>
    <name>YVFinExpenseDetail</name>
    <message>
        <source>Yuan</source>
        <translation>元</translation>
    </message>
    <message>
        <source>Wan Yuan</source>
        <translation>万元</translation>
    </message>
</context>
<context>
    <name>YVFinExpenseList</name>
    <message>
        <source>Operation Date</source>
        <translation>支出日期</translation>
    </message>
    <message>
        <source> -- </source>
        <translation> -- </translation>
    </message>
    <message>
        <source>DateStart can be early than DateEnd.</source>
        <translation>开始日期不能晚于结束日期。</translation>
    </message>
</context>
<context>
    <name>YVFinExpenseWin</name>
    <message>
        <source>Fin Expense List</source>
        <translation>费用列表</translation>
    </message>
    <message>
        <source>Fin Expense Detail</source>
        <translation>费用详情</translation>
    </message>
</context>
<context>
    <name>YVFinSettle</name>
    <message>
        <source>Please input an amount of at most ten digits and two decimals.</source>
        <translation>请输入整数部分最多十位、小数最多两位的金额。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Yuan</source>
        <translation>元</translation>
    </message>
    <message>
        <source>Org Name</source>
        <translation>船舶</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Settle Account Date</source>
        <translation>结算日期</translation>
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
        <source>Failed to get the fin settle detail.</source>
        <translation>获取结算详情失败。</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>折合</translation>
    </message>
    <message>
        <source>Emp Name</source>
        <translation>经办人</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Std Name</source>
        <translation>预算科目</translation>
    </message>
    <message>
        <source>Settle Account Sum</source>
        <translation>结算金额</translation>
    </message>
    <message>
        <source>Budget Remain</source>
        <translation>预算余额</translation>
    </message>
    <message>
        <source>Disburse Sum</source>
        <translation>支出金额</translation>
    </message>
    <message>
        <source>Unpaid Account</source>
        <translation>未付金额</translation>
    </message>
    <message>
        <source>Cry Name</source>
        <translation>币种</translation>
    </message>
    <message>
        <source>Please select a fin settle to edit.</source>
        <translation>请选择要编辑的结算明细。</translation>
    </message>
    <message>
        <source>Please select a fin settle to edit,or you won&apos;t edit</source>
        <translation>请选择要编辑的结算明细，否则无法编辑</translation>
    </message>
    <message>
        <source>Edit Fin Expense</source>
        <translation>编辑实际费用</translation>
    </message>
    <message>
        <source>A settlement line has been saved successfully.</source>
        <translation>结算明细已成功保存。</translation>
    </message>
    <message>
        <source>Amount Name</source>
        <translation>科目名称</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>币种</translation>
    </message>
    <message>
        <source>Please select Currency.</source>
        <translation>请选择币种。</translation>
    </message>
    <message>
        <source>Please input Settle Account Sum</source>
        <translation>请输入结算金额</translation>
    </message>
    <message>
        <source>Please input Budget Remain</source>
        <translation>请输入预算余额</translation>
    </message>
    <message>
        <source>Stock Sum</source>
        <translation>库存金额</translation>
    </message>
    <message>
        <source>Please input Stock Sum</source>
        <translation>请输入库存金额</translation>
    </message>
    <message>
        <source>Please input Settle Disburse Sum</source>
        <translation>请输入支出金额</translation>
    </message>
    <message>
        <source>Please input Unpaid Account</source>
        <translation>请输入未付金额</translation>
    </message>
    <message>
        <source>Init Fin Expense</source>
        <translation>结算初始化</translation>
    </message>
    <message>
        <source>The first settlement of the ship has been saved successfully.</source>
        <translation>船舶的首次结算已成功保存。</translation>
    </message>
    <message>
        <source>Please select the Start date.</source>
        <translation>请选择开始日期。</translation>
    </message>
    <message>
        <source>Please select the End date.</source>
        <translation>请选择结束日期。</translation>
    </message>
    <message>
        <source>Sttle Account Date</source>
        <translation>结算日期</translation>
    </message>
    <message>
        <source>Please select the Sttle Account Date.</source>
        <translation>请选择结算日期。</translation>
    </message>
    <message>
        <source>Please input the Count</source>
        <translation>请输入金额</translation>
    </message>
    <message>
        <source>Please input memo.</source>
        <translation>请输入备注。</translation>
    </message>
    <message>
        <source>Please input sum.</source>
        <translation>请输入金额。</translation>
    </message>
    <message>
        <source>A sum can not be null</source>
        <translation>金额不能为空</translation>
    </message>
    <message>
        <source>Start Date can not be null.</source>
        <translation>开始日期不能为空。</translation>
    </message>
    <message>
        <source>End Date can not be null.</source>
        <translation>结束日期不能为空。</translation>
    </message>
    <message>
        <source>Sttle Account Date can not be null.</source>
        <translation>结算日期不能为空。</translation>
    </message>
    <message>
        <source>Start Date can not late End Date.</source>
        <translation>开始日期不能晚于结束日期。</translation>
    </message>
    <message>
        <source>A piece of settlement setting information has been added successfully.</source>
        <translation>结算已成功完成。</translation>
    </message>
    <message>
        <source>Under Date</source>
        <translation>截止日期</translation>
    </message>
    <message>
        <source>The end date must be earlier than today.</source>
        <translation>截止日期不能晚于今天。</translation>
    </message>
    <message>
        <source>Please select a ship.</source>
        <translation>请选择船舶。</translation>
    </message>
</context>
<context>
    <name>YVFinSettleDetail</name>
    <message>
        <source>Yuan</source>
        <translation>元</translation>
    </message>
    <message>
        <source>Wan Yuan</source>
        <translation>万元</translation>
    </message>
</context>
<context>
    <name>YVFinSettleList</name>
    <message>
        <source>Settle Init</source>
        <translation>结算初始化</translation>
    </message>
    <message>
        <source>Settle</source>
        <translation>结算</translation>
    </message>
    <message>
        <source>This ship has ready doing settle init,can not init Settle info again.</source>
        <translation>该船舶已完成结算初始化，不能再次初始化。</translation>
    </message>
</context>
<context>
    <name>YVFinSettleWin</name>
    <message>
        <source>Fin Settle List</source>
        <translation>结算列表</translation>
    </message>
    <message>
        <source>Fin Settle Detail</source>
        <translation>结算详情</translation>
    </message>
    <message>
        <source>Fin Settle Detail List</source>
        <translation>结算明细</translation>
    </message>
</context>
<context>
    <name>YVFinShipBudgetList</name>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Please select a ship to config budget info.</source>
        <translation>请选择要配置预算科目的船舶。</translation>
    </message>
</context>
<context>
    <name>YVFinShipBudgetUpdateList</name>
    <message>
        <source>Edit Ship Budget Item</source>
        <translation>配置船舶预算科目</translation>
    </message>
    <message>
        <source>Ship Name</source>
        <translation>船名</translation>
    </message>
    <message>
        <source>No budget item was changed, there is nothing to save.</source>
        <translation>预算科目未作改动，无需保存。</translation>
    </message>
    <message>
        <source>Ship budget information has been edited successfully.</source>
        <translation>船舶预算科目已成功保存。</translation>
    </message>
</context>
<context>
    <name>YVFinShipBudgetWin</name>
    <message>
        <source>Ship Budget List</source>
        <translation>船舶预算科目</translation>
    </message>
</context>
<context>
    <name>YVQTransitionDialog</name>
    <message>
        <source>Approved</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>驳回</translation>
    </message>
    <message>
        <source>A bill approval has been added successfully.</source>
        <translation>账单审批已成功提交。</translation>
    </message>
    <message>
        <source>Please input the message of approve.</source>
        <translation>请输入审批意见。</translation>
    </message>
    <message>
        <source>Bill Check Idea</source>
        <translation>核对意见</translation>
    </message>
    <message>
        <source>Please Fill In The Check Idea</source>
        <translation>请填写核对意见</translation>
    </message>
    <message>
        <source>Please input check idea</source>
        <translation>请输入核对意见</translation>
    </message>
    <message>
        <source>Approve pass</source>
        <translation>审批通过</translation>
    </message>
    <message>
        <source>Approve fail</source>
        <translation>审批不通过</translation>
    </message>
    <message>
        <source>Budget Bill Check Correct.</source>
        <translation>账单核对无误。</translation>
    </message>
    <message>
        <source>Budget Bill Check Error</source>
        <translation>账单核对有误</translation>
    </message>
    <message>
        <source>A budget approval has been added successfully.</source>
        <translation>预算审批已成功提交。</translation>
    </message>
    <message>
        <source>Approval</source>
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
        <source>Check Correct</source>
        <translation>核对正确</translation>
    </message>
    <message>
        <source>Check Error</source>
        <translation>核对有误</translation>
    </message>
    <message>
        <source>Approval message</source>
        <translation>审批意见</translation>
    </message>
    <message>
        <source>Input the message of approve.</source>
        <translation>输入审批意见。</translation>
    </message>
    <message>
        <source>The check idea will mearge the last,are you sure?</source>
        <translation>核对意见将替换上次的意见，确定吗？</translation>
    </message>
    <message>
        <source>The check idea. can not be null, length limited to 100 characters.</source>
        <translation>核对意见不能为空，长度限制为100个字符。</translation>
    </message>
</context>
</TS>
