<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>YVFinApp</name>
    <message>
        <source>Fin Management</source>
        <translation>Fin Management</translation>
    </message>
    <message>
        <source>Bill Management</source>
        <translation>Bill Management</translation>
    </message>
    <message>
        <source>Bill Basic</source>
        <translation>Bill Basic</translation>
    </message>
    <message>
        <source>Bill Approval</source>
        <translation>Bill Approval</translation>
    </message>
    <message>
        <source>Bill Approve</source>
        <translation>Bill Approve</translation>
    </message>
    <message>
        <source>Fin. Bill Payment</source>
        <translation>Fin. Bill Payment</translation>
    </message>
    <message>
        <source>Bill Pay</source>
        <translation>Bill Pay</translation>
    </message>
    <message>
        <source>Fin. ShipBudget Bill Check</source>
        <translation>Fin. ShipBudget Bill Check</translation>
    </message>
    <message>
        <source>Bill Check</source>
        <translation>Bill Check</translation>
    </message>
    <message>
        <source>Fin. ShipBudget</source>
        <translation>Fin. ShipBudget</translation>
    </message>
    <message>
        <source>Ship Budget</source>
        <translation>Ship Budget</translation>
    </message>
    <message>
        <source>Budget Approvel</source>
        <translation>Budget Approvel</translation>
    </message>
    <message>
        <source>Budget Approve</source>
        <translation>Budget Approve</translation>
    </message>
    <message>
        <source>Ship Budget Config</source>
        <translation>Ship Budget Config</translation>
    </message>
    <message>
        <source>Fin. Expense</source>
        <translation>Fin. Expense</translation>
    </message>
    <message>
        <source>Expense Actually</source>
        <translation>Expense Actually</translation>
    </message>
    <message>
        <source>Fin. Fin Settle</source>
        <translation>Fin. Fin Settle</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Ship Budget Item Config</source>
        <translation>Ship Budget Item Config</translation>
    </message>
</context>
<context>
    <name>YVFinBill</name>
    <message>
        <source>Are you sure to delete a bill information?</source>
        <translation>Are you sure to delete a bill information?</translation>
    </message>
    <message>
        <source>A bill payment has been deleted successfully.</source>
        <translation>A bill payment has been deleted successfully.</translation>
    </message>
    <message>
        <source>Please select a pice of Bill Check</source>
        <translation>Please select a pice of Bill Check</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>Submitted</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Check Error</source>
        <translation>Check Error</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>Filed</source>
        <translation>Filed</translation>
    </message>
    <message>
        <source>Apply Payment</source>
        <translation>Apply Payment</translation>
    </message>
    <message>
        <source>Are you sure to apply this bill?</source>
        <translation>Are you sure to apply this bill?</translation>
    </message>
    <message>
        <source>A bill information has been applied payment successfully.</source>
        <translation>A bill information has been applied payment successfully.</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <source>Sure Payment</source>
        <translation>Sure Payment</translation>
    </message>
    <message>
        <source>Check correct</source>
        <translation>Check correct</translation>
    </message>
    <message>
        <source>Check error</source>
        <translation>Check error</translation>
    </message>
    <message>
        <source>File on check</source>
        <translation>File on check</translation>
    </message>
    <message>
        <source>Please select a pice of Bill to file on.</source>
        <translation>Please select a pice of Bill to file on.</translation>
    </message>
    <message>
        <source>Are you sure to file on this pice of checked bill ?</source>
        <translation>Are you sure to file on this pice of checked bill ?</translation>
    </message>
    <message>
        <source>A pice of Bill Check has been file on  successfully.</source>
        <translation>A pice of Bill Check has been file on  successfully.</translation>
    </message>
    <message>
        <source>Account Cd</source>
        <translation>Account Code</translation>
    </message>
    <message>
        <source>Std Name</source>
        <translation>Budget Item</translation>
    </message>
    <message>
        <source>Org Name</source>
        <translation>Ship</translation>
    </message>
    <message>
        <source>Account Cost</source>
        <translation>Account Cost</translation>
    </message>
    <message>
        <source>Cry Name</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Account Status Name</source>
        <translation>Account Status</translation>
    </message>
    <message>
        <source>Collate StatusName</source>
        <translation>Check Status</translation>
    </message>
    <message>
        <source>Failed to get the account information detail.</source>
        <translation>Failed to get the account information detail.</translation>
    </message>
    <message>
        <source>Account Code</source>
        <translation>Account Code</translation>
    </message>
    <message>
        <source>Business Date</source>
        <translation>Business Date</translation>
    </message>
    <message>
        <source>Payment Project</source>
        <translation>Payment Project</translation>
    </message>
    <message>
        <source>Payment Department</source>
        <translation>Payment Department</translation>
    </message>
    <message>
        <source>Payment Date</source>
        <translation>Payment Date</translation>
    </message>
    <message>
        <source>Indent Code</source>
        <translation>Indent Code</translation>
    </message>
    <message>
        <source>Invoice No</source>
        <translation>Invoice No</translation>
    </message>
    <message>
        <source>Invoice Date</source>
        <translation>Invoice Date</translation>
    </message>
    <message>
        <source>Account Date</source>
        <translation>Account Date</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Payment Person</source>
        <translation>Payment Person</translation>
    </message>
    <message>
        <source>Accept Department</source>
        <translation>Accept Department</translation>
    </message>
    <message>
        <source>Option Person</source>
        <translation>Option Person</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Add Bill Information</source>
        <translation>Add Bill Information</translation>
    </message>
    <message>
        <source>Edit Bill Information</source>
        <translation>Edit Bill Information</translation>
    </message>
    <message>
        <source>A bill information has been added successfully.</source>
        <translation>A bill information has been added successfully.</translation>
    </message>
    <message>
        <source>A bill information has been edit successfully.</source>
        <translation>A bill information has been edit successfully.</translation>
    </message>
    <message>
        <source>Please input code of the account.</source>
        <translation>Please input code of the account.</translation>
    </message>
    <message>
        <source>Please select business date of account.</source>
        <translation>Please select business date of account.</translation>
    </message>
    <message>
        <source>Please select payment projectName of account.</source>
        <translation>Please select payment projectName of account.</translation>
    </message>
    <message>
        <source>Please select date of the account.</source>
        <translation>Please select date of the account.</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Invoice Number</translation>
    </message>
    <message>
        <source>Please input invoice number of the account.</source>
        <translation>Please input invoice number of the account.</translation>
    </message>
    <message>
        <source>Please select invoice date of the account.</source>
        <translation>Please select invoice date of the account.</translation>
    </message>
    <message>
        <source>money</source>
        <translation>money</translation>
    </message>
    <message>
        <source>Please input indent code of the account(sixteen bits).</source>
        <translation>Please input indent code of the account(sixteen bits).</translation>
    </message>
    <message>
        <source>Please input payment person of the account.</source>
        <translation>Please input payment person of the account.</translation>
    </message>
    <message>
        <source>Please input accept department of the account.</source>
        <translation>Please input accept department of the account.</translation>
    </message>
    <message>
        <source>Please input remark of account.</source>
        <translation>Please input remark of account.</translation>
    </message>
    <message>
        <source>Please select payment date of the account.</source>
        <translation>Please select payment date of the account.</translation>
    </message>
    <message>
        <source>This bill has apply to pay the monye.you can not apply.</source>
        <translation>This bill has apply to pay the monye.you can not apply.</translation>
    </message>
    <message>
        <source>This bill has pass approve.you can not apply.</source>
        <translation>This bill has pass approve.you can not apply.</translation>
    </message>
    <message>
        <source>This bill has already pay the monye.you can not apply.</source>
        <translation>This bill has already pay the monye.you can not apply.</translation>
    </message>
    <message>
        <source>This bill has already file on.you can not apply.</source>
        <translation>This bill has already file on.you can not apply.</translation>
    </message>
    <message>
        <source>The Bill&apos;s status is new</source>
        <translation>The Bill&apos;s status is new</translation>
    </message>
    <message>
        <source>The Bill&apos;s status is new,you cannot payment</source>
        <translation>The Bill&apos;s status is new,you cannot payment</translation>
    </message>
    <message>
        <source>The Bill&apos;s status is submitted</source>
        <translation>The Bill&apos;s status is submitted</translation>
    </message>
    <message>
        <source>The Bill&apos;s status is submitted,you cannot payment</source>
        <translation>The Bill&apos;s status is submitted,you cannot payment</translation>
    </message>
    <message>
        <source>The Bill&apos;s status is check error</source>
        <translation>The Bill&apos;s status is check error</translation>
    </message>
    <message>
        <source>The Bill&apos;s status is check error,you cannot payment</source>
        <translation>The Bill&apos;s status is check error,you cannot payment</translation>
    </message>
    <message>
        <source>The Bill&apos;s status is payment</source>
        <translation>The Bill&apos;s status is payment</translation>
    </message>
    <message>
        <source>The Bill&apos;s status is payment,you cannot payment</source>
        <translation>The Bill&apos;s status is payment,you cannot payment</translation>
    </message>
    <message>
        <source>The Bill&apos;s status is file on</source>
        <translation>The Bill&apos;s status is file on</translation>
    </message>
    <message>
        <source>The Bill&apos;s status is file on,you cannot payment</source>
        <translation>The Bill&apos;s status is file on,you cannot payment</translation>
    </message>
    <message>
        <source>Please select a bill information to edit.</source>
        <translation>Please select a bill information to edit.</translation>
    </message>
    <message>
        <source>Please select a bill information to edit,or you won&apos;t edit</source>
        <translation>Please select a bill information to edit,or you won&apos;t edit</translation>
    </message>
    <message>
        <source>Please select a bill information to delete.</source>
        <translation>Please select a bill information to delete.</translation>
    </message>
    <message>
        <source>Please select a bill information to apply.</source>
        <translation>Please select a bill information to apply.</translation>
    </message>
    <message>
        <source>Please select a fin bill to payment</source>
        <translation>Please select a fin bill to payment</translation>
    </message>
    <message>
        <source>The Bill has already pass check</source>
        <translation>The Bill has already pass check</translation>
    </message>
    <message>
        <source>The Bill has already file on</source>
        <translation>The Bill has already file on</translation>
    </message>
    <message>
        <source>The Bill has already been file on</source>
        <translation>The Bill has already been file on</translation>
    </message>
    <message>
        <source>This piece of bill has not been checked can not file on.</source>
        <translation>This piece of bill has not been checked can not file on.</translation>
    </message>
    <message>
        <source>This piece of bill has not been checked can not file on</source>
        <translation>This piece of bill has not been checked can not file on</translation>
    </message>
    <message>
        <source>Please select a pice of Bill to file on,or you won&apos;t file on</source>
        <translation>Please select a pice of Bill to file on,or you won&apos;t file on</translation>
    </message>
    <message>
        <source>A piece of fin bill payment information has been edited successfully.</source>
        <translation>A piece of fin bill payment information has been edited successfully.</translation>
    </message>
    <message>
        <source>Bill Payment Info</source>
        <translation>Bill Payment Info</translation>
    </message>
    <message>
        <source>Account Project</source>
        <translation>Account Project</translation>
    </message>
    <message>
        <source>Account Status</source>
        <translation>Account Status</translation>
    </message>
    <message>
        <source>Account cost</source>
        <translation>Account cost</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>Apply Time</source>
        <translation>Apply Time</translation>
    </message>
    <message>
        <source>Apply Comment</source>
        <translation>Apply Comment</translation>
    </message>
    <message>
        <source>Exec. Persons</source>
        <translation>Exec. Persons</translation>
    </message>
    <message>
        <source>Payment projectName can&apos;t be null.</source>
        <translation>Payment projectName can&apos;t be null.</translation>
    </message>
    <message>
        <source>Payee</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Please input payee,1024</source>
        <translation>Please input payee,1024</translation>
    </message>
    <message>
        <source>Please choose Payment Date</source>
        <translation>Please choose Payment Date</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please input memo 1024</source>
        <translation>Please input memo 1024</translation>
    </message>
    <message>
        <source>Please select a bill information to delete,or you won&apos;t delete</source>
        <translation>Please select a bill information to delete,or you won&apos;t delete</translation>
    </message>
    <message>
        <source>Please select a bill of unapproved.</source>
        <translation>Please select a bill of unapproved.</translation>
    </message>
    <message>
        <source>Please select a bill of unapproved,or you can&apos;t approve.</source>
        <translation>Please select a bill of unapproved,or you can&apos;t approve.</translation>
    </message>
    <message>
        <source>Please select a bill information to apply,or you won&apos;t apply</source>
        <translation>Please select a bill information to apply,or you won&apos;t apply</translation>
    </message>
</context>
<context>
    <name>YVFinBillApproaveWin</name>
    <message>
        <source>Bill Detail</source>
        <translation>Bill Detail</translation>
    </message>
    <message>
        <source>Bill Approval History</source>
        <translation>Bill Approval History</translation>
    </message>
    <message>
        <source>Unapproved Bill</source>
        <translation>Unapproved Bill</translation>
    </message>
</context>
<context>
    <name>YVFinBillCheckWin</name>
    <message>
        <source>Fin Bill Check list</source>
        <translation>Bill Check List</translation>
    </message>
    <message>
        <source>Fin Bill Info Detail</source>
        <translation>Bill Detail</translation>
    </message>
</context>
<context>
    <name>YVFinBillInfoAdd</name>
    <message>
        <source>Not Payment</source>
        <translation>Not Payment</translation>
    </message>
    <message>
        <source>Already Payment</source>
        <translation>Already Payment</translation>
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
        <translation>Yuan</translation>
    </message>
    <message>
        <source>Wan Yuan</source>
        <translation>Wan Yuan</translation>
    </message>
</context>
<context>
    <name>YVFinBillInfoList</name>
    <message>
        <source>Business Date</source>
        <translation>Business Date</translation>
    </message>
    <message>
        <source>Payment Date</source>
        <translation>Payment Date</translation>
    </message>
    <message>
        <source>The start date can not be after the end date.</source>
        <translation>The start date can not be after the end date.</translation>
    </message>
    <message>
        <source>Please choose a start date before the end date.</source>
        <translation>Please choose a start date before the end date.</translation>
    </message>
    <message>
        <source>This bill has apply to pay the monye.you can not edit.</source>
        <translation>This bill has apply to pay the monye.you can not edit.</translation>
    </message>
    <message>
        <source>This bill has apply to pay the monye.you can not delete.</source>
        <translation>This bill has apply to pay the monye.you can not delete.</translation>
    </message>
    <message>
        <source>This bill has pass approve.you can not edit.</source>
        <translation>This bill has pass approve.you can not edit.</translation>
    </message>
    <message>
        <source>This bill has pass approve.you can not delete.</source>
        <translation>This bill has pass approve.you can not delete.</translation>
    </message>
    <message>
        <source>This bill has already pay the monye.you can not edit.</source>
        <translation>This bill has already pay the monye.you can not edit.</translation>
    </message>
    <message>
        <source>This bill has already pay the monye.you can not delete.</source>
        <translation>This bill has already pay the monye.you can not delete.</translation>
    </message>
    <message>
        <source>This bill has already file on.you can not edit.</source>
        <translation>This bill has already file on.you can not edit.</translation>
    </message>
    <message>
        <source>This bill has already file on.you can not delete.</source>
        <translation>This bill has already file on.you can not delete.</translation>
    </message>
    <message>
        <source>Receipt Date</source>
        <translation>Receipt Date</translation>
    </message>
    <message>
        <source>Bill Date</source>
        <translation>Bill Date</translation>
    </message>
    <message>
        <source>Please select a ship.</source>
        <translation>Please select a ship.</translation>
    </message>
</context>
<context>
    <name>YVFinBillManagementWin</name>
    <message>
        <source>Bill Infomation List</source>
        <translation>Bill Infomation List</translation>
    </message>
    <message>
        <source>Bill Detail</source>
        <translation>Bill Detail</translation>
    </message>
    <message>
        <source>Bill Approval History</source>
        <translation>Bill Approval History</translation>
    </message>
</context>
<context>
    <name>YVFinBillPaymentWin</name>
    <message>
        <source>Fin Bill Payment Info List</source>
        <translation>Bill Payment List</translation>
    </message>
    <message>
        <source>Fin Bill Info Detail</source>
        <translation>Bill Detail</translation>
    </message>
    <message>
        <source>Fin Bill Approval His List</source>
        <translation>Bill Approval History</translation>
    </message>
</context>
<context>
    <name>YVFinBudget</name>
    <message>
        <source>Std Name</source>
        <translation>Budget Item</translation>
    </message>
    <message>
        <source>Please select a budget no.</source>
        <translation>Please select a budget no.</translation>
    </message>
    <message>
        <source>Entered</source>
        <translation>Entered</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>Submitted</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Passed</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Please select a piece of budget to submit.</source>
        <translation>Please select a piece of budget to submit.</translation>
    </message>
    <message>
        <source>Are you sure to submit budget information?</source>
        <translation>Are you sure to submit budget information?</translation>
    </message>
    <message>
        <source>A pice of budget has been submitted successfully.</source>
        <translation>A pice of budget has been submitted successfully.</translation>
    </message>
    <message>
        <source>ApprovaPass</source>
        <translation>Approve</translation>
    </message>
    <message>
        <source>ApprovaRefuse</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>Org Name</source>
        <translation>Org Name</translation>
    </message>
    <message>
        <source> Budget Sum</source>
        <translation> Budget Sum</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Budget Status Name</source>
        <translation>Budget Status Name</translation>
    </message>
    <message>
        <source>Please select a piece of bugget to edit.</source>
        <translation>Please select a piece of bugget to edit.</translation>
    </message>
    <message>
        <source>Please select a pice of budget to delete.</source>
        <translation>Please select a pice of budget to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete this pice of budget ?</source>
        <translation>Are you sure to delete this pice of budget ?</translation>
    </message>
    <message>
        <source>A pice of budget has been deleted successfully.</source>
        <translation>A pice of budget has been deleted successfully.</translation>
    </message>
    <message>
        <source>sum budget</source>
        <translation>sum budget</translation>
    </message>
    <message>
        <source>Please select a budget approva to edit.</source>
        <translation>Please select a budget approva to edit.</translation>
    </message>
    <message>
        <source>Please select a budget approva to edit,or you won&apos;t edit</source>
        <translation>Please select a budget approva to edit,or you won&apos;t edit</translation>
    </message>
    <message>
        <source>Failed to get the budget detail.</source>
        <translation>Failed to get the budget detail.</translation>
    </message>
    <message>
        <source>Budget Date</source>
        <translation>Budget Date</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Budget Amount</source>
        <translation>Budget Amount</translation>
    </message>
    <message>
        <source>Cry Name</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Please select a pice of ship fin budget</source>
        <translation>Please select a pice of ship fin budget</translation>
    </message>
    <message>
        <source>Fin Budget Detail Edit</source>
        <translation>Fin Budget Detail Edit</translation>
    </message>
    <message>
        <source>A piece of fin budget detail information has been edited successfully.</source>
        <translation>A piece of fin budget detail information has been edited successfully.</translation>
    </message>
    <message>
        <source>Please input Std Name.</source>
        <translation>Please input Std Name.</translation>
    </message>
    <message>
        <source>money</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Please input the budget amount.</source>
        <translation>Please input the budget amount.</translation>
    </message>
    <message>
        <source>Add Finance Budget</source>
        <translation>Add Finance Budget</translation>
    </message>
    <message>
        <source>Edit Finance Budget</source>
        <translation>Edit Finance Budget</translation>
    </message>
    <message>
        <source>A piece of fin budget information has been added successfully.</source>
        <translation>A piece of fin budget information has been added successfully.</translation>
    </message>
    <message>
        <source>A piece of fin budget information has been edited successfully.</source>
        <translation>A piece of fin budget information has been edited successfully.</translation>
    </message>
    <message>
        <source>Please Select The End Date.</source>
        <translation>Please Select The End Date.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Please Input Memo.</source>
        <translation>Please Input Memo.</translation>
    </message>
    <message>
        <source>Budget date can be early than today.</source>
        <translation>Budget date can be early than today.</translation>
    </message>
    <message>
        <source>This piece of budget has already been submitted.</source>
        <translation>This piece of budget has already been submitted.</translation>
    </message>
    <message>
        <source>This piece of budget has already pass check .</source>
        <translation>This piece of budget has already pass check .</translation>
    </message>
    <message>
        <source>This piece of budget has already pass check,or you won&apos;t submit.</source>
        <translation>This piece of budget has already pass check,or you won&apos;t submit.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>English Name</translation>
    </message>
    <message>
        <source>Please select a ship.</source>
        <translation>Please select a ship.</translation>
    </message>
    <message>
        <source>Budget Sum</source>
        <translation>Budget Sum</translation>
    </message>
    <message>
        <source>Total Budget Sum</source>
        <translation>Total Budget Sum</translation>
    </message>
</context>
<context>
    <name>YVFinBudgetAdd</name>
    <message>
        <source>End date must be later than end date of previous budget information.</source>
        <translation>End date must be later than end date of previous budget information.</translation>
    </message>
</context>
<context>
    <name>YVFinBudgetApprovalList</name>
    <message>
        <source>Show All</source>
        <translation>Show All</translation>
    </message>
</context>
<context>
    <name>YVFinBudgetApprovalWin</name>
    <message>
        <source>Fin Expense List</source>
        <translation>Fin Expense List</translation>
    </message>
    <message>
        <source>Fin Budget Detail</source>
        <translation>Fin Budget Detail</translation>
    </message>
    <message>
        <source>Fin Budget Detail List</source>
        <translation>Fin Budget Detail List</translation>
    </message>
    <message>
        <source>Fin Budget Approve HisList</source>
        <translation>Fin Budget Approve HisList</translation>
    </message>
</context>
<context>
    <name>YVFinBudgetDetail</name>
    <message>
        <source>Yuan</source>
        <translation>Yuan</translation>
    </message>
    <message>
        <source> Wan Yuan</source>
        <translation> Wan Yuan</translation>
    </message>
</context>
<context>
    <name>YVFinBudgetItemTree</name>
    <message>
        <source>Please select concrete fin item</source>
        <translation>Please select concrete fin item</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fin Item Tree</source>
        <translation>Fin Item Tree</translation>
    </message>
    <message>
        <source>No right for this Item</source>
        <translation>No right for this Item</translation>
    </message>
</context>
<context>
    <name>YVFinBudgetList</name>
    <message>
        <source>This piece of budget has already been submitted.you can not edit</source>
        <translation>This piece of budget has already been submitted.you can not edit</translation>
    </message>
    <message>
        <source>This piece of budget has already been submitted.you can not edited</source>
        <translation>This piece of budget has already been submitted.you can not edited</translation>
    </message>
    <message>
        <source>This piece of budget has already pass check.you can not edit</source>
        <translation>This piece of budget has already pass check.you can not edit</translation>
    </message>
    <message>
        <source>This piece of budget has already pass check.you can not edited</source>
        <translation>This piece of budget has already pass check.you can not edited</translation>
    </message>
    <message>
        <source>This piece of bugdet information has already been submit you can not delete</source>
        <translation>This piece of bugdet information has already been submit you can not delete</translation>
    </message>
    <message>
        <source>This piece of bugdet information has already pass checked you can not delete</source>
        <translation>This piece of bugdet information has already pass checked you can not delete</translation>
    </message>
    <message>
        <source>This piece of bugdet information has already been pass checked you can not delete</source>
        <translation>This piece of bugdet information has already been pass checked you can not delete</translation>
    </message>
    <message>
        <source>This piece of bugdet information has already fail checked  you can not delete</source>
        <translation>This piece of bugdet information has already fail checked  you can not delete</translation>
    </message>
    <message>
        <source>This piece of bugdet information has already been fail checked you can not delete</source>
        <translation>This piece of bugdet information has already been fail checked you can not delete</translation>
    </message>
    <message>
        <source>Please select a ship.</source>
        <translation>Please select a ship.</translation>
    </message>
</context>
<context>
    <name>YVFinBudgetWin</name>
    <message>
        <source>Fin Budget List</source>
        <translation>Fin Budget List</translation>
    </message>
    <message>
        <source>Fin Budget Detail</source>
        <translation>Fin Budget Detail</translation>
    </message>
    <message>
        <source>Fin Budget Detail List</source>
        <translation>Fin Budget Detail List</translation>
    </message>
    <message>
        <source>Fin Budget Approve His List</source>
        <translation>Fin Budget Approve His List</translation>
    </message>
</context>
<context>
    <name>YVFinExpense</name>
    <message>
        <source>Please input an amount of at most ten digits and two decimals.</source>
        <translation>Please input an amount of at most ten digits and two decimals.</translation>
    </message>
    <message>
        <source>Org Name</source>
        <translation>Org Name</translation>
    </message>
    <message>
        <source>Std Name</source>
        <translation>Std Name</translation>
    </message>
    <message>
        <source>Disburse Cost</source>
        <translation>Disburse Cost</translation>
    </message>
    <message>
        <source>Cry Name</source>
        <translation>Cry Name</translation>
    </message>
    <message>
        <source>Disburse Date</source>
        <translation>Disburse Date</translation>
    </message>
    <message>
        <source>Please select a expense to edit.</source>
        <translation>Please select a expense to edit.</translation>
    </message>
    <message>
        <source>Please select a expense to edit,or you won&apos;t edit</source>
        <translation>Please select a expense to edit,or you won&apos;t edit</translation>
    </message>
    <message>
        <source>Please select a Fin Expense number to delete.</source>
        <translation>Please select a Fin Expense number to delete.</translation>
    </message>
    <message>
        <source>Are you sure to delete a Fin Expense number?</source>
        <translation>Are you sure to delete a Fin Expense number?</translation>
    </message>
    <message>
        <source>A Fin Expense has been deleted successfully.</source>
        <translation>A Fin Expense has been deleted successfully.</translation>
    </message>
    <message>
        <source>Failed to get the fin expense detail.</source>
        <translation>Failed to get the fin expense detail.</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Disburse Expense</source>
        <translation>Disburse Expense</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Emp Name</source>
        <translation>Emp Name</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Add Fin Expense</source>
        <translation>Add Fin Expense</translation>
    </message>
    <message>
        <source>Edit Fin Expense</source>
        <translation>Edit Fin Expense</translation>
    </message>
    <message>
        <source>A fin expense has been added successfully.</source>
        <translation>A fin expense has been added successfully.</translation>
    </message>
    <message>
        <source>A fin expense has been edited successfully.</source>
        <translation>A fin expense has been edited successfully.</translation>
    </message>
    <message>
        <source>Budget Project</source>
        <translation>Budget Project</translation>
    </message>
    <message>
        <source>Please select budget project.</source>
        <translation>Please select budget project.</translation>
    </message>
    <message>
        <source>Please select disburse date .</source>
        <translation>Please select disburse date .</translation>
    </message>
    <message>
        <source>Disburse Money</source>
        <translation>Disburse Money</translation>
    </message>
    <message>
        <source>Please input remark.</source>
        <translation>Please input remark.</translation>
    </message>
    <message>
        <source>Please input budget project.</source>
        <translation>Please input budget project.</translation>
    </message>
    <message>
        <source>A budget project can not be null</source>
        <translation>A budget project can not be null</translation>
    </message>
    <message>
        <source>Please input disburse expense.</source>
        <translation>Please input disburse expense.</translation>
    </message>
    <message>
        <source>A disburse expense can not be null</source>
        <translation>A disburse expense can not be null</translation>
    </message>
    <message>
        <source>Please select currency.</source>
        <translation>Please select currency.</translation>
    </message>
    <message>
        <source>Please input the date of disburse.</source>
        <translation>Please input the date of disburse.</translation>
    </message>
    <message>
        <source>A date of disburse can not be null</source>
        <translation>A date of disburse can not be null</translation>
    </message>
    <message>
        <source>Please select a ship.</source>
        <translation>Please select a ship.</translation>
    </message>
</context>
<context>
    <name>YVFinExpenseDetail</name>
    <message>
        <source>Yuan</source>
        <translation>Yuan</translation>
    </message>
    <message>
        <source>Wan Yuan</source>
        <translation>Wan Yuan</translation>
    </message>
</context>
<context>
    <name>YVFinExpenseList</name>
    <message>
        <source>Operation Date</source>
        <translation>Operation Date</translation>
    </message>
    <message>
        <source> -- </source>
        <translation> -- </translation>
    </message>
    <message>
        <source>DateStart can be early than DateEnd.</source>
        <translation>DateStart can be early than DateEnd.</translation>
    </message>
</context>
<context>
    <name>YVFinExpenseWin</name>
    <message>
        <source>Fin Expense List</source>
        <translation>Fin Expense List</translation>
    </message>
    <message>
        <source>Fin Expense Detail</source>
        <translation>Fin Expense Detail</translation>
    </message>
</context>
<context>
    <name>YVFinSettle</name>
    <message>
        <source>Please input an amount of at most ten digits and two decimals.</source>
        <translation>Please input an amount of at most ten digits and two decimals.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yuan</source>
        <translation>Yuan</translation>
    </message>
    <message>
        <source>Org Name</source>
        <translation>Org Name</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Settle Account Date</source>
        <translation>Settle Account Date</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Failed to get the fin settle detail.</source>
        <translation>Failed to get the fin settle detail.</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Emp Name</source>
        <translation>Emp Name</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Std Name</source>
        <translation>Std Name</translation>
    </message>
    <message>
        <source>Settle Account Sum</source>
        <translation>Settle Account Sum</translation>
    </message>
    <message>
        <source>Budget Remain</source>
        <translation>Budget Remain</translation>
    </message>
    <message>
        <source>Disburse Sum</source>
        <translation>Disburse Sum</translation>
    </message>
    <message>
        <source>Unpaid Account</source>
        <translation>Unpaid Account</translation>
    </message>
    <message>
        <source>Cry Name</source>
        <translation>Cry Name</translation>
    </message>
    <message>
        <source>Please select a fin settle to edit.</source>
        <translation>Please select a fin settle to edit.</translation>
    </message>
    <message>
        <source>Please select a fin settle to edit,or you won&apos;t edit</source>
        <translation>Please select a fin settle to edit,or you won&apos;t edit</translation>
    </message>
    <message>
        <source>Edit Fin Expense</source>
        <translation>Edit Fin Expense</translation>
    </message>
    <message>
        <source>A settlement line has been saved successfully.</source>
        <translation>A settlement line has been saved successfully.</translation>
    </message>
    <message>
        <source>Amount Name</source>
        <translation>Amount Name</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Please select Currency.</source>
        <translation>Please select Currency.</translation>
    </message>
    <message>
        <source>Please input Settle Account Sum</source>
        <translation>Please input Settle Account Sum</translation>
    </message>
    <message>
        <source>Please input Budget Remain</source>
        <translation>Please input Budget Remain</translation>
    </message>
    <message>
        <source>Stock Sum</source>
        <translation>Stock Sum</translation>
    </message>
    <message>
        <source>Please input Stock Sum</source>
        <translation>Please input Stock Sum</translation>
    </message>
    <message>
        <source>Please input Settle Disburse Sum</source>
        <translation>Please input Settle Disburse Sum</translation>
    </message>
    <message>
        <source>Please input Unpaid Account</source>
        <translation>Please input Unpaid Account</translation>
    </message>
    <message>
        <source>Init Fin Expense</source>
        <translation>Init Fin Expense</translation>
    </message>
    <message>
        <source>The first settlement of the ship has been saved successfully.</source>
        <translation>The first settlement of the ship has been saved successfully.</translation>
    </message>
    <message>
        <source>Please select the Start date.</source>
        <translation>Please select the Start date.</translation>
    </message>
    <message>
        <source>Please select the End date.</source>
        <translation>Please select the End date.</translation>
    </message>
    <message>
        <source>Sttle Account Date</source>
        <translation>Sttle Account Date</translation>
    </message>
    <message>
        <source>Please select the Sttle Account Date.</source>
        <translation>Please select the Sttle Account Date.</translation>
    </message>
    <message>
        <source>Please input the Count</source>
        <translation>Please input the Count</translation>
    </message>
    <message>
        <source>Please input memo.</source>
        <translation>Please input memo.</translation>
    </message>
    <message>
        <source>Please input sum.</source>
        <translation>Please input sum.</translation>
    </message>
    <message>
        <source>A sum can not be null</source>
        <translation>A sum can not be null</translation>
    </message>
    <message>
        <source>Start Date can not be null.</source>
        <translation>Start Date can not be null.</translation>
    </message>
    <message>
        <source>End Date can not be null.</source>
        <translation>End Date can not be null.</translation>
    </message>
    <message>
        <source>Sttle Account Date can not be null.</source>
        <translation>Sttle Account Date can not be null.</translation>
    </message>
    <message>
        <source>Start Date can not late End Date.</source>
        <translation>Start Date can not late End Date.</translation>
    </message>
    <message>
        <source>A piece of settlement setting information has been added successfully.</source>
        <translation>A piece of settlement setting information has been added successfully.</translation>
    </message>
    <message>
        <source>Under Date</source>
        <translation>Under Date</translation>
    </message>
    <message>
        <source>The end date must be earlier than today.</source>
        <translation>The end date must be earlier than today.</translation>
    </message>
    <message>
        <source>Please select a ship.</source>
        <translation>Please select a ship.</translation>
    </message>
</context>
<context>
    <name>YVFinSettleDetail</name>
    <message>
        <source>Yuan</source>
        <translation>Yuan</translation>
    </message>
    <message>
        <source>Wan Yuan</source>
        <translation>Wan Yuan</translation>
    </message>
</context>
<context>
    <name>YVFinSettleList</name>
    <message>
        <source>Settle Init</source>
        <translation>Settle Init</translation>
    </message>
    <message>
        <source>Settle</source>
        <translation>Settle</translation>
    </message>
    <message>
        <source>This ship has ready doing settle init,can not init Settle info again.</source>
        <translation>This ship has ready doing settle init,can not init Settle info again.</translation>
    </message>
</context>
<context>
    <name>YVFinSettleWin</name>
    <message>
        <source>Fin Settle List</source>
        <translation>Fin Settle List</translation>
    </message>
    <message>
        <source>Fin Settle Detail</source>
        <translation>Fin Settle Detail</translation>
    </message>
    <message>
        <source>Fin Settle Detail List</source>
        <translation>Fin Settle Detail List</translation>
    </message>
</context>
<context>
    <name>YVFinShipBudgetList</name>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>Please select a ship to config budget info.</source>
        <translation>Please select a ship to config budget info.</translation>
    </message>
</context>
<context>
    <name>YVFinShipBudgetUpdateList</name>
    <message>
        <source>Edit Ship Budget Item</source>
        <translation>Edit Ship Budget Item</translation>
    </message>
    <message>
        <source>Ship Name</source>
        <translation>Ship Name</translation>
    </message>
    <message>
        <source>No budget item was changed, there is nothing to save.</source>
        <translation>No budget item was changed, there is nothing to save.</translation>
    </message>
    <message>
        <source>Ship budget information has been edited successfully.</source>
        <translation>Ship budget information has been edited successfully.</translation>
    </message>
</context>
<context>
    <name>YVFinShipBudgetWin</name>
    <message>
        <source>Ship Budget List</source>
        <translation>Ship Budget List</translation>
    </message>
</context>
<context>
    <name>YVQTransitionDialog</name>
    <message>
        <source>Approved</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <source>A bill approval has been added successfully.</source>
        <translation>A bill approval has been added successfully.</translation>
    </message>
    <message>
        <source>Please input the message of approve.</source>
        <translation>Please input the message of approve.</translation>
    </message>
    <message>
        <source>Bill Check Idea</source>
        <translation>Bill Check Idea</translation>
    </message>
    <message>
        <source>Please Fill In The Check Idea</source>
        <translation>Please Fill In The Check Idea</translation>
    </message>
    <message>
        <source>Please input check idea</source>
        <translation>Please input check idea</translation>
    </message>
    <message>
        <source>Approve pass</source>
        <translation>Approve pass</translation>
    </message>
    <message>
        <source>Approve fail</source>
        <translation>Approve fail</translation>
    </message>
    <message>
        <source>Budget Bill Check Correct.</source>
        <translation>Budget Bill Check Correct.</translation>
    </message>
    <message>
        <source>Budget Bill Check Error</source>
        <translation>Budget Bill Check Error</translation>
    </message>
    <message>
        <source>A budget approval has been added successfully.</source>
        <translation>A budget approval has been added successfully.</translation>
    </message>
    <message>
        <source>Approval</source>
        <translation>Approval</translation>
    </message>
    <message>
        <source>Input the comment of approve.</source>
        <translation>Input the comment of approve.</translation>
    </message>
    <message>
        <source>Please input the comments of approve.</source>
        <translation>Please input the comments of approve.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approve</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>Check Correct</source>
        <translation>Check Correct</translation>
    </message>
    <message>
        <source>Check Error</source>
        <translation>Check Error</translation>
    </message>
    <message>
        <source>Approval message</source>
        <translation>Approval message</translation>
    </message>
    <message>
        <source>Input the message of approve.</source>
        <translation>Input the message of approve.</translation>
    </message>
    <message>
        <source>The check idea will mearge the last,are you sure?</source>
        <translation>The check idea will mearge the last,are you sure?</translation>
    </message>
    <message>
        <source>The check idea. can not be null, length limited to 100 characters.</source>
        <translation>The check idea. can not be null, length limited to 100 characters.</translation>
    </message>
</context>
</TS>
