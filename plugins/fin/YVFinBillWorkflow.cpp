#include "YVFinBillWorkflow.h"

#include "YVFinBillInfoAdd.h"
#include "YVFinBudgetItemPicker.h"

#include "YVQRecordListPane.h"
#include "YVQTransitionDialog.h"
#include "YVQWorkflowHistory.h"

#include "BpmBizApplyHistDetail.h"
#include "CmnUnit.h"
#include "FinAccountApprove.h"
#include "FinAccountInfoDetail.h"

const char *const YVFinBillWorkflow::Module = "fin";

namespace {
const char *const kContext = "YVFinBill";

QString tx(const char *source)
{
    return QString::fromUtf8(source);
}

// The comment dialogs take the command's text as their title, in their own class's context.
[[maybe_unused]] const char *const kDialogTitles[] = {
    QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approved"),
    QT_TRANSLATE_NOOP("YVQTransitionDialog", "Rejected"),
    QT_TRANSLATE_NOOP("YVQTransitionDialog", "Check correct"),
    QT_TRANSLATE_NOOP("YVQTransitionDialog", "Check error")};

// The check status of a paid bill: checking and filing follow it.
QString checkOf(const QVariantMap &row)
{
    return row.value(QStringLiteral("collateCd")).toString();
}

YVQTransition decision(const QString &window, const char *name, const char *text, const char *flag,
                       const char *initial, const QString &to)
{
    YVQTransition t;
    t.name = QLatin1String(name);
    t.icon = t.name == QLatin1String("APPROVE") ? QStringLiteral("approved.png") : QStringLiteral("reject.png");
    t.text = tx(text);
    t.right = window + QStringLiteral("_LIST_") + t.name;
    t.from = {QStringLiteral("020001")};
    t.to = to;
    t.selectFirst = tx(QT_TRANSLATE_NOOP("YVFinBill", "Please select a bill to approve."));
    t.request = YVQRequestSpec(QStringLiteral("YVFinBillApprovalEdit_billApproval"));
    t.params = {{QStringLiteral("approveFlag"), QLatin1String(flag)}};
    t.workItemParam = QStringLiteral("workItemId");
    t.done = tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "A bill approval has been added successfully."));
    t.input = YVQTransition::Comment;
    t.comment.caption = tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approve Idea"));
    t.comment.initial = tx(initial);
    t.comment.statusTip =
        tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Please input the message of approve."));
    t.comment.missing = tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Please input the message of approve."));
    t.comment.title = t.text;
    t.comment.byteLimit = 1024;
    t.comment.trimmed = true;
    return t;
}

YVQTransition check(const char *name, const char *text, const char *request, const char *initial,
                    const char *done, const QString &to, std::function<bool(const QVariantMap &)> when)
{
    YVQTransition t;
    t.name = QLatin1String(name);
    t.icon = t.name == QLatin1String("CHECKCORRECT") ? QStringLiteral("finCheckRight.png")
                                                     : QStringLiteral("finCheckError.png");
    t.text = tx(text);
    t.right = QStringLiteral("FIN_BILLCHECK_LIST_") + t.name;
    t.from = {QStringLiteral("050001")};
    t.when = std::move(when);
    t.to = to;
    t.selectFirst = tx(QT_TRANSLATE_NOOP("YVFinBill", "Please select a pice of Bill Check"));
    t.request = YVQRequestSpec(QLatin1String(request));
    t.done = tx(done);
    t.input = YVQTransition::Comment;
    t.comment.param = QStringLiteral("collateOpinion");
    t.comment.caption = tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Bill Check Idea"));
    t.comment.initial = tx(initial);
    t.comment.statusTip = tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Please Fill In The Check Idea"));
    t.comment.missing = tx(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Please input check idea"));
    t.comment.title = t.text;
    t.comment.byteLimit = 1024;
    t.comment.trimmed = true;
    return t;
}
} // namespace

YVQWorkflow YVFinBillWorkflow::workflow(const QString &window, const QStringList &commands)
{
    YVQWorkflow w;
    w.module = QLatin1String(Module);
    w.textContext = kContext;
    w.keyProperty = QStringLiteral("accountNo");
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
    apply.from = {QStringLiteral("010001"), QStringLiteral("040001")};
    apply.to = QStringLiteral("020001");
    apply.selectFirst = tx(QT_TRANSLATE_NOOP("YVFinBill", "Please select a bill to apply payment."));
    apply.request = YVQRequestSpec(QStringLiteral("YVFinBillInfoList_applyPayment"));
    apply.question = tx(QT_TRANSLATE_NOOP("YVFinBill", "Are you sure to apply this bill?"));
    apply.done =
        tx(QT_TRANSLATE_NOOP("YVFinBill", "A bill information has been applied payment successfully."));
    all.append(apply);

    all.append(decision(window, "APPROVE", QT_TRANSLATE_NOOP("YVFinBill", "Approved"), "true",
                        QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approve pass"), QStringLiteral("030001")));
    all.append(decision(window, "REJECT", QT_TRANSLATE_NOOP("YVFinBill", "Rejected"), "false",
                        QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approve fail"), QStringLiteral("010001")));

    YVQTransition pay;
    pay.name = QStringLiteral("SUREPAYMENT");
    pay.icon = QStringLiteral("finPayment.png");
    pay.text = tx(QT_TRANSLATE_NOOP("YVFinBill", "Sure Payment"));
    pay.right = window + QStringLiteral("_LIST_SUREPAYMENT");
    pay.from = {QStringLiteral("030001")};
    pay.to = QStringLiteral("050001");
    pay.selectFirst = tx(QT_TRANSLATE_NOOP("YVFinBill", "Please select a bill to pay."));
    pay.request = YVQRequestSpec(QStringLiteral("YVFinBillPaymentInfoAdd_EditYVFinBillPaymentInfo"));
    pay.done = tx(QT_TRANSLATE_NOOP("YVFinBill", "A bill has been paid successfully."));
    pay.title = tx(QT_TRANSLATE_NOOP("YVFinBill", "Fin Bill Payment"));
    pay.input = YVQTransition::Form;
    pay.dialog = [pay](YVQAppWinBase *owner, const QVariantMap &row) -> YVQRecordDialog * {
        return new YVQTransitionDialog(owner, owner, pay, row.value(QStringLiteral("accountNo")).toString(),
                                       QString(), paymentFamily());
    };
    all.append(pay);

    all.append(check(
        "CHECKCORRECT", QT_TRANSLATE_NOOP("YVFinBill", "Check correct"),
        "YVFinBillCheckEdit_CorrectBillCheckOption", QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approve pass"),
        QT_TRANSLATE_NOOP("YVQTransitionDialog", "Budget Bill Check Correct."), QString(),
        [](const QVariantMap &row) {
            return checkOf(row) != QLatin1String("020001") && checkOf(row) != QLatin1String("040001");
        }));
    all.append(check(
        "CHECKERROR", QT_TRANSLATE_NOOP("YVFinBill", "Check error"),
        "YVFinBillCheckEdit_ErrorBillCheckOption", QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approve fail"),
        QT_TRANSLATE_NOOP("YVQTransitionDialog", "Budget Bill Check Error"), QStringLiteral("040001"),
        [](const QVariantMap &row) { return checkOf(row) != QLatin1String("040001"); }));

    YVQTransition file;
    file.name = QStringLiteral("FILED");
    file.icon = QStringLiteral("filed.png");
    file.text = tx(QT_TRANSLATE_NOOP("YVFinBill", "File on check"));
    file.right = QStringLiteral("FIN_BILLCHECK_LIST_FILED");
    file.separatorBefore = true;
    file.from = {QStringLiteral("050001")};
    // An unchecked bill (no check status yet included) is not filed.
    file.when = [](const QVariantMap &row) {
        return !checkOf(row).isEmpty() && checkOf(row) != QLatin1String("010001");
    };
    file.to = QStringLiteral("060001");
    file.selectFirst = tx(QT_TRANSLATE_NOOP("YVFinBill", "Please select a pice of Bill to file on."));
    file.request = YVQRequestSpec(QStringLiteral("YVFinBillCheckList_SureToFileOn"));
    file.question = tx(QT_TRANSLATE_NOOP("YVFinBill", "Are you sure to file on this pice of checked bill ?"));
    file.done = tx(QT_TRANSLATE_NOOP("YVFinBill", "A pice of Bill Check has been file on  successfully."));
    all.append(file);

    for (const YVQTransition &t : std::as_const(all)) {
        if (commands.contains(t.name))
            w.transitions.append(t);
    }
    return w;
}

YVQRecordFamily YVFinBillWorkflow::listFamily(const QString &window, const YVQRequestSpec &get, bool inbox)
{
    YVQRecordFamily f;
    f.module = QLatin1String(Module);
    f.textContext = kContext;
    f.rightsWindow = window;
    f.rightsPane = QStringLiteral("LIST");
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
    f.bound = {QStringLiteral("collateCd")};
    f.columns = {
        YVQColumnSpec("accountCd", QT_TRANSLATE_NOOP("YVFinBill", "Account Cd")).wide(120),
        YVQColumnSpec("stdName", QT_TRANSLATE_NOOP("YVFinBill", "Std Name")).wide(150),
        YVQColumnSpec("orgName", QT_TRANSLATE_NOOP("YVFinBill", "Org Name")).wide(110),
        YVQColumnSpec("accountCost", QT_TRANSLATE_NOOP("YVFinBill", "Account Cost")).wide(100),
        YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVFinBill", "Cry Name")).wide(80),
        YVQColumnSpec("accountStatusName", QT_TRANSLATE_NOOP("YVFinBill", "Account Status Name")).wide(120)};
    if (!inbox)
        f.columns.append(
            YVQColumnSpec("collateStatusName", QT_TRANSLATE_NOOP("YVFinBill", "Collate StatusName"))
                .wide(120));
    f.upstreamParams = {QStringLiteral("orgNo")};
    f.listGet = get;
    f.options = YVQRecordFamily::Paged;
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
    f.detailGet = {QStringLiteral("YVFinBillInfoDetail_GetBillDetail"),
                   QStringLiteral("finAccountInfoDetailList")};
    f.detailFailure = tx(QT_TRANSLATE_NOOP("YVFinBill", "Failed to get the account information detail."));
    using F = YVQFieldSpec;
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
        F::line("accountCost", QT_TRANSLATE_NOOP("YVFinBill", "Account cost (Yuan)")).at(5, 0),
        F::line("accountCostWan", QT_TRANSLATE_NOOP("YVFinBill", "Convert (Wan Yuan)")).at(5, 2),
        F::line("paymentPsn", QT_TRANSLATE_NOOP("YVFinBill", "Payment Person")).at(6, 0),
        F::line("payee", QT_TRANSLATE_NOOP("YVFinBill", "Accept Department")).at(6, 2),
        F::line("empName", QT_TRANSLATE_NOOP("YVFinBill", "Option Person")).at(7, 0),
        F::memo("memo", QT_TRANSLATE_NOOP("YVFinBill", "Remark")).at(8, 0).span(3)};
    return f;
}

YVQRecordFamily YVFinBillWorkflow::historyFamily(const QString &window)
{
    YVQRecordFamily f = YVQWorkflowHistory::family(
        QLatin1String(Module),
        {QStringLiteral("YVFinBillApprovalHisList_GetList"), QStringLiteral("bpmBizApplyHistDetailList")},
        [] { return new BpmBizApplyHistDetail; }, window, QStringLiteral("HISTORYLIST"));
    f.textContext = kContext;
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
    const YVQLookupSpec currencies =
        YVQLookupSpec(YVQRequestSpec(QStringLiteral("YVPrtApplyAdd_GetUnit"), QStringLiteral("cmnUnitList"))
                          .inModule(QStringLiteral("prt")))
            .with(QStringLiteral("unitTypeCd"), V::fixed(QStringLiteral("100008")))
            .of<CmnUnit>(QStringLiteral("unitNo"), QStringLiteral("unitName"))
            .choosing(QStringLiteral("100801"));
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
                  YVFinBudgetItemPicker::field())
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
        F::combo("unitNo", QT_TRANSLATE_NOOP("YVFinBill", "Currency")).at(3, 2).choices(currencies),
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
        YVQCheckSpec::notEmpty("stdName", QT_TRANSLATE_NOOP("YVFinBill", "Please select payment project.")),
        YVQCheckSpec::matches("accountCost", "^[0-9]{1,12}(\\.[0-9]{1,2})?$",
                              QT_TRANSLATE_NOOP("YVFinBill", "Please input the money of the account."))};
    f.addParams = {{QStringLiteral("orgNo"), V::ownerShip()}};
    f.options = YVQRecordFamily::EditSendsKey;
    f.dialogSize = QSize(760, 360);
    f.dialog = [window](YVQAppWinBase *owner, int mode, const QString &key) -> YVQRecordDialog * {
        return new YVFinBillInfoAdd(owner, mode, key, window);
    };
    return f;
}

YVQRecordFamily YVFinBillWorkflow::paymentFamily()
{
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
    f.inputs = {F::line("accountCd", QT_TRANSLATE_NOOP("YVFinBill", "Account Code")).at(0, 0).readOnly(),
                F::line("payee", QT_TRANSLATE_NOOP("YVFinBill", "Accept Department")).at(1, 0).bytes(100),
                F::line("paymentPsn", QT_TRANSLATE_NOOP("YVFinBill", "Payment Person")).at(2, 0).bytes(100),
                F::date("paymentDate", QT_TRANSLATE_NOOP("YVFinBill", "Payment Date"))
                    .at(3, 0)
                    .defaultsTo(YVQValueSpec::today()),
                F::memo("memo", QT_TRANSLATE_NOOP("YVFinBill", "Remark")).at(4, 0).bytes(1024)};
    f.checks = {YVQCheckSpec::notEmpty(
        "paymentDate", QT_TRANSLATE_NOOP("YVFinBill", "Please select payment date of the account."))};
    f.dialogSize = QSize(420, 260);
    return f;
}
