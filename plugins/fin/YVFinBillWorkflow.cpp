/*
 * Declares the bill process and its screens as data for the kit: which commands a window offers,
 * when each is refused and what request it names, and the record families behind the lists,
 * detail, history and dialogs. workflow() builds the commands in full and then keeps those the
 * window asks for; two helpers hold what approve and reject, and the two checks, have in common.
 * Bills are identified by "accountNo" in the workflow and in the list, detail and dialog families.
 * Texts stay in source form, with a translation context set beside them.
 */
#include "YVFinBillWorkflow.h"

#include "YVFinBillApprovalEdit.h"
#include "YVFinBillCheckEdit.h"
#include "YVFinBillInfoAdd.h"
#include "YVFinBillPaymentInfoAdd.h"
#include "YVFinBudgetItemTree.h"
#include "YVQRecordFamily.h"

#include "YVQDecision.h"
#include "YVQRecordListPane.h"
#include "YVQTransitionDialog.h"
#include "YVQWorkflowHistory.h"

#include "BpmBizApplyHistDetail.h"
#include "CmnUnit.h"
#include "FinAccountApprove.h"
#include "FinAccountInfoDetail.h"

// A const pointer at namespace scope has internal linkage by default; the extern declaration in
// the header is what lets other files use this one.
const char *const YVFinBillWorkflow::Module = "fin";

namespace {
// lupdate needs a literal context in each QT_TRANSLATE_NOOP, so "YVFinBill" is written out again
// there. The spellings must match, or a lookup under this context finds no translation.
const char *const kContext = "YVFinBill";

// Turns a literal into a QString without translating it: QT_TRANSLATE_NOOP only marks its text for
// lupdate and yields the source unchanged. Texts marked for "YVFinBill" and for
// "YVQTransitionDialog" pass through here alike, and the result no longer says which context it
// belongs to.
QString tx(const char *source)
{
    return QString::fromUtf8(source);
}

// The comment dialogs' titles, translated in their own class's context.
[[maybe_unused]] const char *const kDialogTitles[] = {
    QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approved"), QT_TRANSLATE_NOOP("YVQTransitionDialog", "Reject"),
    QT_TRANSLATE_NOOP("YVQTransitionDialog", "Check Correct"),
    QT_TRANSLATE_NOOP("YVQTransitionDialog", "Check Error")};

// The check status of a paid bill ("collateCd"): checking and filing follow it.
const QString kCheck = QStringLiteral("collateCd");

// Approve and reject differ in their name, text, flag, first comment and status.
YVQDecision approval(const QString &window, const char *name, const char *text)
{
    // The caller adds what differs and then calls transition(). The right is put together from the
    // window: FIN_BILLAPPORVE with APPROVE gives "FIN_BILLAPPORVE_LIST_APPROVE". Both decisions
    // name the same request, so the flag set by the caller is what tells them apart.
    return YVQDecision()
        .named(QLatin1String(name), tx(text))
        .right(window + QStringLiteral("_LIST_") + QLatin1String(name))
        .withoutRowSaying(tx(QT_TRANSLATE_NOOP("YVFinBill", "Please select a bill of unapproved.")),
                          tx(QT_TRANSLATE_NOOP("YVFinBill", "Please select a bill of unapproved,or you can't approve.")))
        .request(YVQRequestSpec(QStringLiteral("YVFinBillApprovalEdit_billApproval")))
        .saying(tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "A bill approval has been added successfully.")))
        .commentCaption(tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approval message")))
        .commentTip(tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Input the message of approve.")))
        .commentMissing(tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Please input the message of approve.")))
        .commentBytes(1024)
        .commentTrimmed()
        .shownIn<YVFinBillApprovalEdit>();
}

// The checks of a paid bill: their idea goes as "collateOpinion", no work item is held.
YVQDecision check(const char *name, const char *text, const char *request)
{
    // Unlike approval(), each check has its own request and no flag, and its right is fixed to
    // FIN_BILLCHECK whatever window workflow() was called for. The comment travels as
    // "collateOpinion", the field paymentFamily() uses for the payment's memo, so a stored text
    // can already be there at the first check.
    return YVQDecision()
        .named(QLatin1String(name), tx(text))
        .right(QStringLiteral("FIN_BILLCHECK_LIST_") + QLatin1String(name))
        .withoutRowSaying(tx(QT_TRANSLATE_NOOP("YVFinBill", "Please select a pice of Bill Check")))
        .request(YVQRequestSpec(QLatin1String(request)))
        .withoutWorkItem()
        .commentAs(QStringLiteral("collateOpinion"))
        .commentCaption(tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Bill Check Idea")))
        .commentTip(tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Please Fill In The Check Idea")))
        .commentMissing(tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Please input check idea")),
                        tx(QT_TRANSLATE_NOOP("YVQTransitionDialog",
                                             "The check idea. can not be null, length limited to 100 characters.")))
        // The comment stored with the bill (the payment's memo, an earlier check) is shown, and the
        // user is told that the new one takes its place.
        .commentStored({QStringLiteral("YVFinBillCheckEdit_GetFinBillCheckInfo"), QStringLiteral("finAccountInfoList")})
        .asking(tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "The check idea will mearge the last,are you sure?")))
        .commentBytes(1024)
        .commentTrimmed()
        .shownIn<YVFinBillCheckEdit>();
}
} // namespace

YVQWorkflow YVFinBillWorkflow::workflow(const QString &window, const QStringList &commands)
{
    YVQWorkflow w;
    w.module = QLatin1String(Module);
    w.textContext = kContext;
    w.keyProperty = QStringLiteral("accountNo");
    // refusedIn() goes by this status, while refusedWhere() below is given the check status. The
    // two use the same code values with other meanings: "020001" is Submitted here but a passed
    // check in collateCd, and "040001" is Check Error here but filed there.
    w.statusProperty = QStringLiteral("accountStatusCd");
    w.statuses = {{"010001", QT_TRANSLATE_NOOP("YVFinBill", "New"), QColor(255, 255, 255)},
                  {"020001", QT_TRANSLATE_NOOP("YVFinBill", "Submitted"), QColor(255, 255, 171)},
                  {"030001", QT_TRANSLATE_NOOP("YVFinBill", "Approved"), QColor(204, 255, 204)},
                  {"040001", QT_TRANSLATE_NOOP("YVFinBill", "Check Error"), QColor(255, 204, 204)},
                  {"050001", QT_TRANSLATE_NOOP("YVFinBill", "Paid"), QColor(204, 229, 255)},
                  {"060001", QT_TRANSLATE_NOOP("YVFinBill", "Filed"), QColor(224, 224, 224), false}};

    QList<YVQTransition> all;
    YVQTransition apply;
    apply.name = QStringLiteral("APPLYPAYMENT");
    apply.icon = QStringLiteral("finApplyPayment.png");
    apply.text = tx(QT_TRANSLATE_NOOP("YVFinBill", "Apply Payment"));
    apply.right = window + QStringLiteral("_LIST_APPLYPAYMENT");
    // The four refused codes leave "010001" and "040001": a new bill can be applied for, and so
    // can one sent back by a check error. A status added to the table above is not refused until
    // it is listed here as well.
    apply.refusedIn({QStringLiteral("020001")}, tx(QT_TRANSLATE_NOOP("YVFinBill", "This bill has apply to pay the monye.you can not apply.")))
        .refusedIn({QStringLiteral("030001")}, tx(QT_TRANSLATE_NOOP("YVFinBill", "This bill has pass approve.you can not apply.")))
        .refusedIn({QStringLiteral("050001")},
                   tx(QT_TRANSLATE_NOOP("YVFinBill", "This bill has already pay the monye.you can not apply.")))
        .refusedIn({QStringLiteral("060001")}, tx(QT_TRANSLATE_NOOP("YVFinBill", "This bill has already file on.you can not apply.")));
    apply.to = QStringLiteral("020001");
    apply.selectFirst = tx(QT_TRANSLATE_NOOP("YVFinBill", "Please select a bill information to apply."));
    apply.selectFirstDetail = tx(QT_TRANSLATE_NOOP("YVFinBill", "Please select a bill information to apply,or you won't apply"));
    apply.request = YVQRequestSpec(QStringLiteral("YVFinBillInfoList_applyPayment"));
    apply.question = tx(QT_TRANSLATE_NOOP("YVFinBill", "Are you sure to apply this bill?"));
    apply.done =
        tx(QT_TRANSLATE_NOOP("YVFinBill", "A bill information has been applied payment successfully."));
    all.append(apply);

    // The flag is the text "true" or "false", not a bool. Approving leads to "030001", the one
    // status in the table that SUREPAYMENT does not refuse.
    all.append(approval(window, "APPROVE", QT_TRANSLATE_NOOP("YVFinBill", "Approved"))
                   .icon(QStringLiteral("approved.png"))
                   .flag(QStringLiteral("approveFlag"), QStringLiteral("true"))
                   .commentStartingWith(tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approved")))
                   .titled(tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approved")))
                   .leadsTo(QStringLiteral("030001"))
                   .transition());
    // Rejecting leads back to "010001", which APPLYPAYMENT does not refuse, so the bill can be
    // applied for again. There is no separate status for a rejected bill; it shows as New.
    all.append(approval(window, "REJECT", QT_TRANSLATE_NOOP("YVFinBill", "Rejected"))
                   .icon(QStringLiteral("reject.png"))
                   .flag(QStringLiteral("approveFlag"), QStringLiteral("false"))
                   .commentStartingWith(tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Rejected")))
                   .titled(tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Reject")))
                   .leadsTo(QStringLiteral("010001"))
                   .transition());

    YVQTransition pay;
    pay.name = QStringLiteral("SUREPAYMENT");
    pay.icon = QStringLiteral("finPayment.png");
    pay.text = tx(QT_TRANSLATE_NOOP("YVFinBill", "Sure Payment"));
    pay.right = window + QStringLiteral("_LIST_SUREPAYMENT");
    // Only an approved bill is paid; each other status says why not.
    const QList<QPair<const char *, QPair<const char *, const char *>>> unpaid = {
        {"010001", {QT_TRANSLATE_NOOP("YVFinBill", "The Bill's status is new"),
                    QT_TRANSLATE_NOOP("YVFinBill", "The Bill's status is new,you cannot payment")}},
        {"020001", {QT_TRANSLATE_NOOP("YVFinBill", "The Bill's status is submitted"),
                    QT_TRANSLATE_NOOP("YVFinBill", "The Bill's status is submitted,you cannot payment")}},
        {"040001", {QT_TRANSLATE_NOOP("YVFinBill", "The Bill's status is check error"),
                    QT_TRANSLATE_NOOP("YVFinBill", "The Bill's status is check error,you cannot payment")}},
        {"050001", {QT_TRANSLATE_NOOP("YVFinBill", "The Bill's status is payment"),
                    QT_TRANSLATE_NOOP("YVFinBill", "The Bill's status is payment,you cannot payment")}},
        {"060001", {QT_TRANSLATE_NOOP("YVFinBill", "The Bill's status is file on"),
                    QT_TRANSLATE_NOOP("YVFinBill", "The Bill's status is file on,you cannot payment")}}};
    // Each entry becomes one refusal with a short and a longer text. A bill at "030001" has no
    // entry and passes; one at "020001" is answered with the two submitted texts.
    for (const auto &status : unpaid)
        pay.refusedIn({QLatin1String(status.first)}, tx(status.second.first), tx(status.second.second));
    pay.to = QStringLiteral("050001");
    pay.selectFirst = tx(QT_TRANSLATE_NOOP("YVFinBill", "Please select a fin bill to payment"));
    pay.request = YVQRequestSpec(QStringLiteral("YVFinBillPaymentInfoAdd_EditYVFinBillPaymentInfo"));
    pay.done = tx(QT_TRANSLATE_NOOP("YVFinBill",
                                    "A piece of fin bill payment information has been edited successfully."));
    pay.title = tx(QT_TRANSLATE_NOOP("YVFinBill", "Bill Payment Info"));
    pay.input = YVQTransition::Form;
    // The lambda copies pay as it stands here, before dialog itself is assigned, so the copy holds
    // no dialog, and a field set further down would not reach the form. Request, title, texts and
    // refusals must therefore be set above. The owner serves as the parent widget too. The bill
    // number comes from the row; a row without "accountNo" gives an empty string.
    pay.dialog = [pay](YVQAppWinBase *owner, const QVariantMap &row) -> YVQRecordDialog * {
        return new YVFinBillPaymentInfoAdd(owner, owner, pay, row.value(QStringLiteral("accountNo")).toString());
    };
    all.append(pay);

    // Passing is refused where the check status is already "020001" or "040001". No leadsTo() is
    // given, so no target for the bill's own status is declared. CHECKERROR in contrast names
    // "040001", from which the bill may be applied for again, and is refused only for a check
    // status of "040001".
    all.append(check("CHECKCORRECT", QT_TRANSLATE_NOOP("YVFinBill", "Check correct"),
                     "YVFinBillCheckEdit_CorrectBillCheckOption")
                   .icon(QStringLiteral("finCheckRight.png"))
                   .commentStartingWith(tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approve pass")))
                   .titled(tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Check Correct")))
                   .saying(tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Budget Bill Check Correct.")))
                   .refusedWhere(kCheck, {QStringLiteral("020001")},
                                 tx(QT_TRANSLATE_NOOP("YVFinBill", "The Bill has already pass check")))
                   .refusedWhere(kCheck, {QStringLiteral("040001")},
                                 tx(QT_TRANSLATE_NOOP("YVFinBill", "The Bill has already file on")))
                   .transition());
    // A bill whose check passed can still be marked as a check error.
    all.append(check("CHECKERROR", QT_TRANSLATE_NOOP("YVFinBill", "Check error"),
                     "YVFinBillCheckEdit_ErrorBillCheckOption")
                   .icon(QStringLiteral("finCheckError.png"))
                   .commentStartingWith(tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approve fail")))
                   .titled(tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Check Error")))
                   .saying(tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Budget Bill Check Error")))
                   .leadsTo(QStringLiteral("040001"))
                   .refusedWhere(kCheck, {QStringLiteral("040001")},
                                 tx(QT_TRANSLATE_NOOP("YVFinBill", "The Bill has already been file on")))
                   .transition());

    YVQTransition file;
    file.name = QStringLiteral("FILED");
    file.icon = QStringLiteral("filed.png");
    file.text = tx(QT_TRANSLATE_NOOP("YVFinBill", "File on check"));
    file.right = QStringLiteral("FIN_BILLCHECK_LIST_FILED");
    file.separatorBefore = true;
    // An unchecked bill (no check status yet included) is not filed.
    file.refusedWhere(kCheck, {QStringLiteral("010001"), QString()},
                      tx(QT_TRANSLATE_NOOP("YVFinBill", "This piece of bill has not been checked can not file on.")),
                      tx(QT_TRANSLATE_NOOP("YVFinBill", "This piece of bill has not been checked can not file on")));
    // A bill with check status "020001" gets past the refusal above and is led to "060001", which
    // both APPLYPAYMENT and SUREPAYMENT refuse.
    file.to = QStringLiteral("060001");
    file.selectFirst = tx(QT_TRANSLATE_NOOP("YVFinBill", "Please select a pice of Bill to file on."));
    file.selectFirstDetail =
        tx(QT_TRANSLATE_NOOP("YVFinBill", "Please select a pice of Bill to file on,or you won't file on"));
    file.request = YVQRequestSpec(QStringLiteral("YVFinBillCheckList_SureToFileOn"));
    file.question = tx(QT_TRANSLATE_NOOP("YVFinBill", "Are you sure to file on this pice of checked bill ?"));
    file.done = tx(QT_TRANSLATE_NOOP("YVFinBill", "A pice of Bill Check has been file on  successfully."));
    all.append(file);

    // The filter keeps the order of all, not that of commands: {"FILED", "CHECKCORRECT"} yields
    // CHECKCORRECT first and FILED second. A name repeated in commands adds nothing, and one that
    // matches no transition is dropped without a message, so a misspelt command is simply absent
    // from the window. as_const keeps the loop from detaching the list.
    for (const YVQTransition &t : std::as_const(all)) {
        if (commands.contains(t.name))
            w.transitions.append(t);
    }
    return w;
}

QList<YVQColumnSpec> YVFinBillWorkflow::decisionColumns(int codeWidth)
{
    // Only the code column takes its width from the caller. The status column shows a name,
    // whereas the workflow's rules go by the code in accountStatusCd, so a change of wording does
    // not touch them.
    return {YVQColumnSpec("accountCd", QT_TRANSLATE_NOOP("YVFinBill", "Account Code")).wide(codeWidth),
            YVQColumnSpec("stdName", QT_TRANSLATE_NOOP("YVFinBill", "Account Project")).wide(80),
            YVQColumnSpec("accountStatusName", QT_TRANSLATE_NOOP("YVFinBill", "Account Status")).wide(120),
            YVQColumnSpec("accountCost", QT_TRANSLATE_NOOP("YVFinBill", "Account Cost")).amount().wide(80),
            YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVFinBill", "Currency")).wide(80),
            YVQColumnSpec("paymentPsn", QT_TRANSLATE_NOOP("YVFinBill", "Payment Person")).wide(80),
            YVQColumnSpec("paymentDate", QT_TRANSLATE_NOOP("YVFinBill", "Payment Date")).wide(100)};
}

QList<YVQColumnSpec> YVFinBillWorkflow::paidColumns(int codeWidth, bool withCheck)
{
    QList<YVQColumnSpec> columns = {
        YVQColumnSpec("accountCd", QT_TRANSLATE_NOOP("YVFinBill", "Account Cd")).wide(codeWidth),
        YVQColumnSpec("stdName", QT_TRANSLATE_NOOP("YVFinBill", "Std Name")).wide(150),
        YVQColumnSpec("orgName", QT_TRANSLATE_NOOP("YVFinBill", "Org Name")).wide(100),
        YVQColumnSpec("accountCost", QT_TRANSLATE_NOOP("YVFinBill", "Account Cost")).amount().wide(100),
        YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVFinBill", "Cry Name")).wide(90),
        YVQColumnSpec("accountStatusName", QT_TRANSLATE_NOOP("YVFinBill", "Account Status Name"))};
    // The check status goes last, so the other columns hold the same positions with and without
    // it.
    if (withCheck)
        columns.append(YVQColumnSpec("collateStatusName", QT_TRANSLATE_NOOP("YVFinBill", "Collate StatusName")));
    return columns;
}

YVQRecordFamily YVFinBillWorkflow::listFamily(const QString &window, const YVQRequestSpec &get,
                                              const QList<YVQColumnSpec> &columns, bool inbox)
{
    YVQRecordFamily f;
    f.module = QLatin1String(Module);
    f.textContext = kContext;
    f.rightsWindow = window;
    f.rightsPane = QStringLiteral("LIST");
    // The two factories return different pointer types, so a conditional expression would find no
    // common type for the lambdas. Each call makes a new record. Both classes have to offer the
    // properties named below, since key, bound properties and columns are set without regard to
    // inbox.
    if (inbox) {
        f.record = [] {
            return new FinAccountApprove;
        };
    } else {
        f.record = [] {
            return new FinAccountInfoDetail;
        };
    }
    f.keyProperty = QStringLiteral("accountNo");
    // collateCd and stdNo are in neither column set of this namespace, yet the row needs collateCd
    // because the check and filing commands are refused by it.
    f.bound = {QStringLiteral("collateCd"), QStringLiteral("stdNo"), QStringLiteral("stdName"),
               QStringLiteral("orgName")};
    f.columns = columns;
    f.upstreamParams = {QStringLiteral("orgNo")};
    f.listGet = get;
    // Without a ship the bills go and the commands stay, each saying what it lacks.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::ToolbarNeverGreyed;
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH"), QLatin1String(YVQRecordListPane::Separator),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    return f;
}

YVQRecordFamily YVFinBillWorkflow::detailFamily()
{
    YVQRecordFamily f;
    f.module = QLatin1String(Module);
    f.textContext = kContext;
    f.record = [] {
        return new FinAccountInfoDetail;
    };
    f.keyProperty = QStringLiteral("accountNo");
    // The second string names the list in the answer that holds the bill. It follows the answer,
    // not the record class: paymentFamily() fills the same FinAccountInfoDetail from
    // "finAccountInfoList".
    f.detailGet = {QStringLiteral("YVFinBillInfoDetail_GetBillDetail"),
                   QStringLiteral("finAccountInfoDetailList")};
    f.detailFailure = tx(QT_TRANSLATE_NOOP("YVFinBill", "Failed to get the account information detail."));
    using F = YVQFieldSpec;
    // at() takes row and column. Two fields share a row, at columns 0 and 2, so a new field goes
    // into a free place of that grid; row 7 has only "empName", and the memo spans three columns
    // of row 8.
    f.detailFields = {
        F::line("accountCd", QT_TRANSLATE_NOOP("YVFinBill", "Account Code")).at(0, 0),
        F::line("businessDate", QT_TRANSLATE_NOOP("YVFinBill", "Business Date")).at(0, 2),
        F::line("stdName", QT_TRANSLATE_NOOP("YVFinBill", "Payment Project")).at(1, 0),
        F::line("orgName", QT_TRANSLATE_NOOP("YVFinBill", "Payment Department")).at(1, 2),
        F::line("paymentDate", QT_TRANSLATE_NOOP("YVFinBill", "Payment Date")).at(2, 0),
        F::line("indentCd", QT_TRANSLATE_NOOP("YVFinBill", "Indent Code")).at(2, 2),
        F::line("invoiceCd", QT_TRANSLATE_NOOP("YVFinBill", "Invoice No")).at(3, 0),
        F::line("invoiceDate", QT_TRANSLATE_NOOP("YVFinBill", "Invoice Date")).at(3, 2),
        F::line("accountDate", QT_TRANSLATE_NOOP("YVFinBill", "Account Date")).at(4, 0),
        F::line("unitName", QT_TRANSLATE_NOOP("YVFinBill", "Currency")).at(4, 2),
        // The amount as it is, to 15 digits: a whole amount without a decimal point.
        F::line("accountCost", QT_TRANSLATE_NOOP("YVFinBill", "Account cost")).at(5, 0),
        F::line("accountCostWan", QT_TRANSLATE_NOOP("YVFinBill", "Convert")).at(5, 2),
        F::line("paymentPsn", QT_TRANSLATE_NOOP("YVFinBill", "Payment Person")).at(6, 0),
        F::line("payee", QT_TRANSLATE_NOOP("YVFinBill", "Accept Department")).at(6, 2),
        F::line("empName", QT_TRANSLATE_NOOP("YVFinBill", "Option Person")).at(7, 0),
        F::memo("memo", QT_TRANSLATE_NOOP("YVFinBill", "Remark")).at(8, 0).span(3)};
    return f;
}

YVQRecordFamily YVFinBillWorkflow::historyFamily(const QString &window)
{
    // The kit supplies the base family, and the bill's context and columns are then set on the
    // returned object, so they must come after the call. The rights pane is "HISTORYLIST", apart
    // from the "LIST" of the bills.
    YVQRecordFamily f = YVQWorkflowHistory::family(
        QLatin1String(Module),
        {QStringLiteral("YVFinBillApprovalHisList_GetList"), QStringLiteral("bpmBizApplyHistDetailList")},
        [] { return new BpmBizApplyHistDetail; }, window, QStringLiteral("HISTORYLIST"));
    f.textContext = kContext;
    f.columns = {YVQColumnSpec("applyTime", QT_TRANSLATE_NOOP("YVFinBill", "Apply Time")).wide(160),
                 YVQColumnSpec("applyComment", QT_TRANSLATE_NOOP("YVFinBill", "Apply Comment")).wide(80),
                 YVQColumnSpec("empName", QT_TRANSLATE_NOOP("YVFinBill", "Exec. Persons")).wide(120)};
    return f;
}

YVQRecordFamily YVFinBillWorkflow::dialogFamily(const QString &window)
{
    YVQRecordFamily f;
    f.module = QLatin1String(Module);
    f.textContext = kContext;
    f.rightsWindow = window;
    f.rightsPane = QStringLiteral("LIST");
    f.record = [] {
        return new FinAccountInfoDetail;
    };
    f.keyProperty = QStringLiteral("accountNo");
    f.dialogGet = {QStringLiteral("YVFinBillInfoAdd_GetBillInfo"),
                   QStringLiteral("finAccountInfoDetailList")};
    f.dialogAdd = {QStringLiteral("YVFinBillInfoAdd_AddBill"), QStringLiteral("finAccountInfo")};
    f.dialogEdit = {QStringLiteral("YVFinBillInfoAdd_EditBill")};
    f.addTitle = tx(QT_TRANSLATE_NOOP("YVFinBill", "Add Bill Information"));
    f.editTitle = tx(QT_TRANSLATE_NOOP("YVFinBill", "Edit Bill Information"));
    f.added = tx(QT_TRANSLATE_NOOP("YVFinBill", "A bill information has been added successfully."));
    f.edited = tx(QT_TRANSLATE_NOOP("YVFinBill", "A bill information has been edit successfully."));
    using F = YVQFieldSpec;
    using V = YVQValueSpec;
    // The currencies are fetched from module "prt", so inModule() has to override the "fin" set on
    // the family. unitNo is the value kept and unitName the text shown. "100801" is the choice
    // proposed, and the read-only combo below leaves the user no way to pick another.
    const YVQLookupSpec currencies =
        YVQLookupSpec(YVQRequestSpec(QStringLiteral("YVPrtApplyAdd_GetUnit"), QStringLiteral("cmnUnitList"))
                          .inModule(QStringLiteral("prt")))
            .with(QStringLiteral("unitTypeCd"), V::fixed(QStringLiteral("100008")))
            .of<CmnUnit>(QStringLiteral("unitNo"), QStringLiteral("unitName"))
            .choosing(QStringLiteral("100801"));
    // Four dates propose today, and the account code proposes the context's "billCode". The amount
    // refers to "unitNo" and "accountCostWan" by name, so renaming either property has to be done
    // there too. The indent code pattern accepts up to sixteen digits and nothing else: an empty
    // text and "1234" match, seventeen digits or a letter do not.
    f.inputs = {
        F::line("accountCd", QT_TRANSLATE_NOOP("YVFinBill", "Account Code"))
            .at(0, 0)
            .bytes(100)
            .defaultsTo(V::context(QStringLiteral("billCode")))
            .tip(QT_TRANSLATE_NOOP("YVFinBill", "Please input code of the account.")),
        F::date("businessDate", QT_TRANSLATE_NOOP("YVFinBill", "Business Date"))
            .at(0, 2)
            .defaultsTo(V::today())
            .tip(QT_TRANSLATE_NOOP("YVFinBill", "Please select business date of account.")),
        F::picker("stdName", QT_TRANSLATE_NOOP("YVFinBill", "Payment Project"),
                  YVFinBudgetItemTree::field())
            .at(1, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVFinBill", "Please select payment projectName of account.")),
        F::date("accountDate", QT_TRANSLATE_NOOP("YVFinBill", "Account Date"))
            .at(1, 2)
            .defaultsTo(V::today())
            .tip(QT_TRANSLATE_NOOP("YVFinBill", "Please select date of the account.")),
        F::line("invoiceCd", QT_TRANSLATE_NOOP("YVFinBill", "Invoice Number"))
            .at(2, 0)
            .bytes(100)
            .tip(QT_TRANSLATE_NOOP("YVFinBill", "Please input invoice number of the account.")),
        F::date("invoiceDate", QT_TRANSLATE_NOOP("YVFinBill", "Invoice Date"))
            .at(2, 2)
            .defaultsTo(V::today())
            .tip(QT_TRANSLATE_NOOP("YVFinBill", "Please select invoice date of the account.")),
        F::money("accountCost", QT_TRANSLATE_NOOP("YVFinBill", "money"))
            .inCurrency(QStringLiteral("unitNo"))
            .countNamed(QStringLiteral("accountCostWan"))
            .at(3, 0)
            .required(),
        // The bill is kept in the currency proposed; it is not the user's to change.
        F::combo("unitNo", QT_TRANSLATE_NOOP("YVFinBill", "Currency")).at(3, 2).choices(currencies).readOnly(),
        F::line("indentCd", QT_TRANSLATE_NOOP("YVFinBill", "Indent Code"))
            .at(4, 0)
            .matching("^([0-9]{0,16})$")
            .tip(QT_TRANSLATE_NOOP("YVFinBill", "Please input indent code of the account(sixteen bits).")),
        F::line("paymentPsn", QT_TRANSLATE_NOOP("YVFinBill", "Payment Person"))
            .at(4, 2)
            .bytes(100)
            .tip(QT_TRANSLATE_NOOP("YVFinBill", "Please input payment person of the account.")),
        F::date("paymentDate", QT_TRANSLATE_NOOP("YVFinBill", "Payment Date"))
            .at(5, 0)
            .defaultsTo(V::today())
            .tip(QT_TRANSLATE_NOOP("YVFinBill", "Please select payment date of the account.")),
        F::line("payee", QT_TRANSLATE_NOOP("YVFinBill", "Accept Department"))
            .at(5, 2)
            .bytes(100)
            .tip(QT_TRANSLATE_NOOP("YVFinBill", "Please input accept department of the account.")),
        F::memo("memo", QT_TRANSLATE_NOOP("YVFinBill", "Remark"))
            .at(6, 0)
            .span(3)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVFinBill", "Please input remark of account."))};
    f.checks = {
        YVQCheckSpec::notEmpty("stdName", QT_TRANSLATE_NOOP("YVFinBill", "Payment projectName can't be null."))};
    // The ship goes along when a bill is added. No editParams are set, so this form does not ask
    // for a change of ship on an edit.
    f.addParams = {{QStringLiteral("orgNo"), V::ownerShip()}};
    f.options = YVQRecordFamily::EditSendsKey;
    f.dialogSize = QSize(760, 360);
    // window is captured by value because the lambda outlives this call, whereas the parameter is
    // only a reference to the caller's string.
    f.dialog = [window](YVQAppWinBase *owner, int mode, const QString &key) -> YVQRecordDialog * {
        return new YVFinBillInfoAdd(owner, mode, key, window);
    };
    return f;
}

YVQRecordFamily YVFinBillWorkflow::paymentFamily()
{
    // Only the form is described here. The saving request, the title and the success message are
    // set on the SUREPAYMENT transition, which the dialog receives together with this family, so
    // dialogEdit, editTitle and edited stay unset.
    YVQRecordFamily f;
    f.module = QLatin1String(Module);
    f.textContext = kContext;
    f.record = [] {
        return new FinAccountInfoDetail;
    };
    f.keyProperty = QStringLiteral("accountNo");
    // The bill is read under the key its answer really carries, so the form shows it and Save
    // waits until it is in.
    f.dialogGet = {QStringLiteral("YVFinBillPaymentInfoAdd_GetBillPaymentInfo"),
                   QStringLiteral("finAccountInfoList")};
    using F = YVQFieldSpec;
    // The memo has to keep the name "collateOpinion": the checks send their comment under it, so
    // the payment's memo and a later check idea occupy the same field, and the later one takes the
    // place of the earlier.
    f.inputs = {F::line("payee", QT_TRANSLATE_NOOP("YVFinBill", "Payee"))
                    .at(0, 0)
                    .bytes(1024)
                    .tip(QT_TRANSLATE_NOOP("YVFinBill", "Please input payee,1024")),
                F::date("paymentDate", QT_TRANSLATE_NOOP("YVFinBill", "Payment Date"))
                    .at(0, 2)
                    .defaultsTo(YVQValueSpec::today())
                    .tip(QT_TRANSLATE_NOOP("YVFinBill", "Please choose Payment Date")),
                // The memo of the payment is the bill's check comment, which the checker finds.
                F::memo("collateOpinion", QT_TRANSLATE_NOOP("YVFinBill", "Memo"))
                    .at(1, 0)
                    .span(3)
                    .bytes(1024)
                    .tip(QT_TRANSLATE_NOOP("YVFinBill", "Please input memo 1024"))};
    // Today is only a proposal for the payment date, so the form still checks that a date is
    // there.
    f.checks = {YVQCheckSpec::notEmpty(
        "paymentDate", QT_TRANSLATE_NOOP("YVFinBill", "Please select payment date of the account."))};
    // The payer is the one the bill names.
    f.editParams = {{QStringLiteral("paymentPsn"), YVQValueSpec::record(QStringLiteral("paymentPsn"))}};
    f.dialogSize = QSize(400, 150);
    return f;
}
