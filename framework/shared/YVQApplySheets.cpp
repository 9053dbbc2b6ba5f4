/*
 * Builds, from one YVQApplySheetSpec of a module's requests, records and texts, the descriptions
 * that the sheet lists, dialogs and commands are set up with. Apart from madeSheet, which reads a
 * server reply, the builders fill a YVQWorkflow or a YVQRecordFamily and return it by value,
 * keeping no state. The two sheet lists start from one shared base and the two header forms from
 * another, so a change there reaches both. Status codes tie the parts together: the status a
 * transition leads to is what the locks of the sheets and of their lines test.
 */
#include "YVQApplySheets.h"
#include "YVQQuantity.h"

#include "YVQDecision.h"
#include "YVQRecordDialog.h"
#include "YVQRecordFamily.h"
#include "YVQReply.h"

#include "YVQMessageBox.h"

#include <YVQDtoRtn.h>

#include <QLineEdit>

// Compared as text with a sheet's apsStatCd. SUBMIT leads to Submitted, a decision to Approved or
// back to New; the locks below and YVQApplySheetDialog test these same constants.
const char *const YVQApplySheets::New = "100001";
const char *const YVQApplySheets::Submitted = "100002";
const char *const YVQApplySheets::Approved = "100003";

namespace {

// Must stay equal to the context literal in the QT_TRANSLATE_NOOP marks: lupdate reads that
// literal from the source and cannot follow a constant, while the descriptions carry this one. A
// mismatch would leave texts untranslated.
const char *const kContext = "YVQApplySheets";

// Null stands for a text the module does not have and becomes an empty QString. Other texts are
// passed on as they are, not translated here.
QString given(const char *t)
{
    return t ? QString::fromUtf8(t) : QString();
}

// A lock's refusal in a status, with the module's text.
template<class Refusing> void refuse(Refusing &r, const char *status, const YVQSheetText &t)
{
    // A null text means no refusal at all, so a module lets a command through in this status by
    // leaving the text out; an empty but non-null text still refuses.
    if (t.text)
        r.refusedIn({QLatin1String(status)}, given(t.text), given(t.detail));
}

// Takes and returns the lock by value, so the call can sit inside a list initialiser, as it does
// for COPY in applyList.
YVQLock withoutRow(YVQLock lock, const YVQSheetText &t)
{
    if (t.text)
        lock.withoutRow(given(t.text), given(t.detail));
    return lock;
}

// Every description of this file: the module, the texts' context, the record and its key.
YVQRecordFamily family(const YVQApplySheetSpec &spec, const std::function<YVQDtoObject *()> &record,
                       const char *key)
{
    // record may be empty here, as sheetListBase passes null; applyList and approveList then set
    // f.record themselves, because their rows are of different records.
    YVQRecordFamily f;
    f.module = spec.module;
    f.textContext = kContext;
    f.record = record;
    f.keyProperty = QLatin1String(key);
    return f;
}

// What both lists of sheets share: the key, the status bound for the commands and the lines.
YVQRecordFamily sheetListBase(const YVQApplySheetSpec &spec, const QString &window)
{
    YVQRecordFamily f = family(spec, nullptr, "apsNo");
    f.rightsWindow = window;
    f.rightsPane = QStringLiteral("LIST");
    // The grid shows apsStatName, not the code. Binding apsStatCd keeps the code in the row, where
    // the workflow, the locks and the context of the edit dialog look for it.
    f.bound = {QStringLiteral("apsStatCd")};
    f.upstreamParams = {QStringLiteral("stdNo")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    const auto column = [](const QString &property, const char *caption, int width) {
        return YVQColumnSpec(property, QLatin1String(caption)).wide(width);
    };
    // applyList replaces the property of the column at index 2 by position, so the department has
    // to stay third if columns are added or moved.
    f.columns = {column(QStringLiteral("apsCd"), QT_TRANSLATE_NOOP("YVQApplySheets", "Aps. Code"), 250),
                 column(QStringLiteral("applier"), QT_TRANSLATE_NOOP("YVQApplySheets", "Applicant"), 100),
                 column(QStringLiteral("applyDepartName"),
                        QT_TRANSLATE_NOOP("YVQApplySheets", "Apply Department Name"), 120),
                 column(QStringLiteral("applyDate"), QT_TRANSLATE_NOOP("YVQApplySheets", "Apply Date"), 100),
                 column(QStringLiteral("wantedDate"), QT_TRANSLATE_NOOP("YVQApplySheets", "Wanted Date"), 100),
                 column(QStringLiteral("wantedAddr"), QT_TRANSLATE_NOOP("YVQApplySheets", "Wanted Address"), 160),
                 column(QStringLiteral("apsStatName"), QT_TRANSLATE_NOOP("YVQApplySheets", "Aps. Status"), 100)};
    return f;
}

} // namespace

// Builds all three transitions whatever is asked, then keeps those named in commands. Their order
// follows the list all, not commands, and an unknown name adds nothing.
YVQWorkflow YVQApplySheets::workflow(const YVQApplySheetSpec &spec, const QStringList &commands)
{
    const auto &t = spec.texts;
    YVQWorkflow w;
    w.module = spec.module;
    w.textContext = kContext;
    w.keyProperty = QStringLiteral("apsNo");
    w.statusProperty = QStringLiteral("apsStatCd");
    w.statuses = {
        {QLatin1String(New), QT_TRANSLATE_NOOP("YVQApplySheets", "New"), QColor(255, 255, 255)},
        {QLatin1String(Submitted), QT_TRANSLATE_NOOP("YVQApplySheets", "Submitted"), QColor(255, 255, 171)},
        {QLatin1String(Approved), QT_TRANSLATE_NOOP("YVQApplySheets", "Approved"), QColor(204, 255, 204),
         false}};

    YVQTransition submit;
    submit.name = QStringLiteral("SUBMIT");
    submit.text = QT_TRANSLATE_NOOP("YVQApplySheets", "submit");
    submit.icon = QStringLiteral("submit.png");
    submit.right = spec.applyWindow + QStringLiteral("_LIST_SUBMIT");
    // With both texts given, SUBMIT is refused for 100002 and 100003, which leaves New as the one
    // status of the table to submit from.
    refuse(submit, Submitted, t.submittedAgain);
    refuse(submit, Approved, t.approvedSubmit);
    submit.to = QLatin1String(Submitted);
    submit.selectFirst = given(t.selectToSubmit.text);
    submit.selectFirstDetail = given(t.selectToSubmit.detail);
    submit.request = spec.submit;
    submit.question = given(t.submitQuestion.text);
    submit.done = given(t.submitted.text);

    // The decisions differ in their flag, the status they lead to, the first comment and what
    // they say; the comment dialog is the module's.
    YVQDecision decide =
        YVQDecision()
            .withoutRowSaying(given(t.selectToApprove.text))
            .asking(given(spec.decisionQuestion))
            .commentCaption(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approve Comments"))
            .commentTip(given(spec.commentTip))
            .commentMissing(given(spec.commentMissing));
    if (spec.commentChecked)
        // A comment of blanks alone says nothing; one with blanks around goes as typed.
        decide.commentBytes(1024).commentTrimmed();
    const auto decision = [&](const YVQApplySheetSpec::Decision &d, const char *right, const char *flag,
                              const char *to, const char *title) {
        // Copying decide keeps the name, icon, flag and comment set here out of the shared base,
        // so the rejection built second starts from the same settings as the approval.
        YVQTransition transition = YVQDecision(decide)
                                       .named(d.name, given(d.text))
                                       .icon(QLatin1String(right) == QLatin1String("APPROVE")
                                                 ? QStringLiteral("approved.png")
                                                 : QStringLiteral("reject.png"))
                                       .right(spec.approveWindow + QStringLiteral("_LIST_") + QLatin1String(right))
                                       .request(d.request)
                                       .flag(QStringLiteral("approveFlag"), QLatin1String(flag))
                                       .leadsTo(QLatin1String(to))
                                       .commentStartingWith(given(d.comment))
                                       .titled(QLatin1String(title))
                                       .saying(given(d.done), given(d.doneDetail))
                                       .transition();
        // Runs last, on the built transition, so what the module sets here is what the caller
        // gets.
        if (spec.decisionDialog)
            spec.decisionDialog(transition);
        return transition;
    };
    const QList<YVQTransition> all = {
        submit,
        decision(spec.approve, "APPROVE", "true", Approved, QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approve")),
        // A rejected sheet is new again: its applicant mends it and submits it once more.
        decision(spec.reject, "REJECT", "false", New, QT_TRANSLATE_NOOP("YVQTransitionDialog", "Reject"))};
    for (const YVQTransition &transition : all) {
        if (commands.contains(transition.name))
            w.transitions.append(transition);
    }
    return w;
}

// YVQApplySheetList looks up SUBMIT in the result and gives it its own run, so the name must stay
// the same here, in workflow() and in the list.
YVQWorkflow YVQApplySheets::submitting(const YVQApplySheetSpec &spec)
{
    return workflow(spec, {QStringLiteral("SUBMIT")});
}

YVQWorkflow YVQApplySheets::deciding(const YVQApplySheetSpec &spec)
{
    return workflow(spec, {spec.approve.name, spec.reject.name});
}

YVQRecordFamily YVQApplySheets::applyList(const YVQApplySheetSpec &spec)
{
    const auto &t = spec.texts;
    YVQRecordFamily f = sheetListBase(spec, spec.applyWindow);
    f.record = spec.listRecord;
    f.columns[2].property = spec.listDepartment;
    // Replaces the base's list rather than adding to it, so stdNo is named again. Both names must
    // match the parameters that YVQApplySheetList::changeByKey passes to follow().
    f.upstreamParams = {QStringLiteral("stdNo"), spec.includeParam};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),
                 QStringLiteral("COPY"),
                 QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = spec.listGet;
    f.listDelete = spec.listDelete;
    f.deleteKeyParam = QStringLiteral("apsNo");
    f.selectToEdit = given(t.selectToEdit.text);
    f.selectToDelete = given(t.selectToDelete.text);
    f.deleteQuestion = given(t.deleteQuestion.text);
    f.deleted = given(t.deleted.text);
    // Submitted and approved sheets are neither edited nor deleted, only copied.
    YVQLock edit = withoutRow(YVQLock::on(QStringLiteral("YVQSYSACTION_EDIT")), t.selectToEdit);
    refuse(edit, Submitted, t.submittedEdit);
    refuse(edit, Approved, t.approvedEdit);
    edit.guarding(spec.sheetEdit);
    YVQLock remove = withoutRow(YVQLock::on(QStringLiteral("YVQSYSACTION_DEL")), t.selectToDelete);
    refuse(remove, Submitted, t.submittedDelete);
    refuse(remove, Approved, t.approvedDelete);
    // Optional and stricter: with this text deletion needs the status 100001, which also stops a
    // code outside the table, such as an empty one, that the two refusals above do not name.
    if (t.notNewDelete.text)
        remove.onlyWhile({QLatin1String(New)}, given(t.notNewDelete.text), given(t.notNewDelete.detail));
    f.locks = {edit, remove, withoutRow(YVQLock::on(QStringLiteral("COPY")), t.selectToCopy)};
    // Set on the copies held in f.locks; changing edit or remove after the list is built would no
    // longer reach them.
    for (YVQLock &lock : f.locks)
        lock.textContext = kContext;
    return f;
}

YVQRecordFamily YVQApplySheets::approveList(const YVQApplySheetSpec &spec)
{
    YVQRecordFamily f = sheetListBase(spec, spec.approveWindow);
    f.record = spec.approveRecord;
    f.toolbar = {QStringLiteral("YVQSYSACTION_EDIT"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("|"), QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = spec.approveGet;
    f.selectToEdit = given(spec.texts.selectToMend.text);
    // The approver mends what was asked for; the sheet's own status (submitted) keeps who asked,
    // when and for which department as they are.
    f.dialogContext = {{QStringLiteral("stdNo"), YVQValueSpec::listValue(QStringLiteral("stdNo"))},
                       {QStringLiteral("apsStatCd"), YVQValueSpec::row(QStringLiteral("apsStatCd"))}};
    // Copied out of the spec because the lambda lives on in the returned family and must not hold
    // a reference to spec.
    const auto make = spec.sheetDialog;
    f.dialog = [make](YVQAppWinBase *owner, int mode, const QString &key,
                      const QMap<QString, QString> &context) -> YVQRecordDialog * {
        return mode == YVQRecordDialog::EditMode && make ? make(owner, mode, key, context) : nullptr;
    };
    return f;
}

namespace {

// Both forms of a sheet's header; they differ in their requests, titles and checks.
YVQRecordFamily headerForm(const YVQApplySheetSpec &spec)
{
    // Read by index alongside f.inputs, so the module's array needs an entry, null allowed, for
    // each of the eight inputs in the same order.
    const char *const *tips = spec.texts.tips;
    YVQRecordFamily f = family(spec, spec.sheetRecord, "apsNo");
    f.options = YVQRecordFamily::EditSendsKey;
    f.dialogGet = spec.sheetGet;
    // Counts characters, while bytes(100) bounds the encoded size; with several bytes to a
    // character a text can match this pattern and still be too long.
    const QString line100 = QStringLiteral("^.{0,100}$");
    f.inputs = {
        YVQFieldSpec::line("apsCd", QT_TRANSLATE_NOOP("YVQApplySheets", "Aps. Code"))
            .bytes(100)
            .matching(line100)
            // The module's prefix and the department as the list gives them, then the time.
            .defaultsTo(YVQValueSpec::documentNumber(QString(), {QStringLiteral("apsPrefix"), QStringLiteral("deptPart")})),
        YVQFieldSpec::line("applier", QT_TRANSLATE_NOOP("YVQApplySheets", "Applicant"))
            .required()
            .bytes(100)
            .matching(line100)
            .defaultsTo(YVQValueSpec::context(QStringLiteral("employeeName"))),
        YVQFieldSpec::department("applyDepart", QT_TRANSLATE_NOOP("YVQApplySheets", "Apply Department"))
            .required()
            .defaultsTo(YVQValueSpec::context(QStringLiteral("stdNo"))),
        YVQFieldSpec::date("applyDate", QT_TRANSLATE_NOOP("YVQApplySheets", "Apply Date"))
            .required()
            .defaultsTo(YVQValueSpec::today()),
        YVQFieldSpec::date("wantedDate", QT_TRANSLATE_NOOP("YVQApplySheets", "Wanted Date"))
            .defaultsTo(YVQValueSpec::today()),
        YVQFieldSpec::line("wantedAddr", QT_TRANSLATE_NOOP("YVQApplySheets", "Wanted Place"))
            .bytes(1024)
            .matching(QStringLiteral("^.{0,1024}$")),
        YVQFieldSpec::memo("apsReason", QT_TRANSLATE_NOOP("YVQApplySheets", "Apply Reason")).bytes(1024),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVQApplySheets", "Remark")).bytes(1024)};
    // Two to a row, the memos across the form.
    for (int i = 0; i < f.inputs.size(); ++i) {
        // The grid is seven columns wide: the first six inputs sit in pairs at columns 0 and 4,
        // three wide, and each memo takes a whole row. Index 3 gives row 1, column 4; index 5
        // gives row 2, column 4; index 6 gives row 3 and index 7 row 4, both at column 0. An input
        // added before the memos has to move the 6 with it.
        const bool memo = i >= 6;
        f.inputs[i].at(memo ? i - 3 : i / 2, memo || i % 2 == 0 ? 0 : 4).span(memo ? 7 : 3).tip(given(tips[i]));
    }
    // Wide enough for a whole proposed code and a department name.
    f.dialogSize = QSize(700, 360);
    return f;
}

// Equal dates pass; the wanted date may not come before the application's.
YVQCheckSpec datesCheck()
{
    return YVQCheckSpec::notAfter(
        "applyDate", "wantedDate",
        QT_TRANSLATE_NOOP("YVQApplySheets", "Please ensure wanted date not earlier than apply date."));
}

YVQCheckSpec check(const QString &property, const YVQSheetText &t)
{
    YVQCheckSpec c = YVQCheckSpec::notEmpty(property, given(t.text));
    if (t.detail)
        c.detailed(given(t.detail));
    return c;
}

} // namespace

YVQRecordFamily YVQApplySheets::sheetForm(const YVQApplySheetSpec &spec)
{
    const auto &t = spec.texts;
    YVQRecordFamily f = headerForm(spec);
    f.checks = {check("applyDepart", t.departmentMissing), check("applier", t.applicantMissing), datesCheck()};
    f.dialogAdd = spec.sheetAdd;
    f.dialogEdit = spec.sheetEdit;
    f.addTitle = given(t.addTitle);
    f.editTitle = given(t.editTitle);
    f.added = given(t.added);
    f.edited = given(t.edited);
    return f;
}

// For a sheet the server already holds: no add request or title is set, and saving goes through
// editorEdit instead of sheetEdit. The check texts are fixed here, not taken from the module.
YVQRecordFamily YVQApplySheets::editorForm(const YVQApplySheetSpec &spec)
{
    YVQRecordFamily f = headerForm(spec);
    f.checks = {
        check("applyDepart", {QT_TRANSLATE_NOOP("YVQApplySheets", "Please select a department."),
                              QT_TRANSLATE_NOOP("YVQApplySheets", "Department can not be null")}),
        datesCheck(),
        check("applier", {QT_TRANSLATE_NOOP("YVQApplySheets", "Please input applicant."),
                          QT_TRANSLATE_NOOP("YVQApplySheets",
                                            "An applicant can't be null,length limited in 100 characters.")})};
    f.dialogEdit = spec.editorEdit;
    f.editTitle = given(spec.texts.editorTitle);
    f.edited = given(spec.texts.editorDone);
    f.editedDetail = given(spec.texts.editorDoneDetail);
    return f;
}

// Positions are worked out from a field's place in the list, so an optional field shifts those
// after it without further changes.
YVQRecordFamily YVQApplySheets::sheetDetail(const YVQApplySheetSpec &spec)
{
    YVQRecordFamily f = family(spec, spec.detailRecord, "apsNo");
    f.detailGet = spec.detailGet;
    f.detailFailure = given(spec.detailFailure);
    QList<QPair<QString, const char *>> lines = {
        {QStringLiteral("apsCd"), QT_TRANSLATE_NOOP("YVQApplySheets", "Aps. code")},
        {QStringLiteral("applier"), QT_TRANSLATE_NOOP("YVQApplySheets", "Applicant")},
        {spec.detailDepartment, QT_TRANSLATE_NOOP("YVQApplySheets", "Apply Department")},
        {QStringLiteral("applyDate"), QT_TRANSLATE_NOOP("YVQApplySheets", "Apply Date")},
        {QStringLiteral("wantedDate"), QT_TRANSLATE_NOOP("YVQApplySheets", "Wanted Date")},
        {QStringLiteral("wantedAddr"), QT_TRANSLATE_NOOP("YVQApplySheets", "Wanted Place")},
        {spec.detailFounder, QT_TRANSLATE_NOOP("YVQApplySheets", "Founder")},
        {QStringLiteral("oprTime"), QT_TRANSLATE_NOOP("YVQApplySheets", "Create Time")}};
    // Index 3 is the place right after the department; the dates and what follows move on by one,
    // making nine fields of eight.
    if (spec.detailShowsStatus)
        lines.insert(3, {QStringLiteral("apsStatName"), QT_TRANSLATE_NOOP("YVQApplySheets", "Apply Status")});
    // The column is 0 or 2. Index 5, for example, lands on row 2, column 2.
    for (int i = 0; i < lines.size(); ++i)
        f.detailFields.append(YVQFieldSpec::line(lines[i].first, QLatin1String(lines[i].second)).at(i / 2, i % 2 * 2));
    // Rounds up so the memos start below a half-filled last row: eight fields fill rows 0 to 3 and
    // give 4, nine reach into row 4 and give 5.
    const int memoRow = int(lines.size() + 1) / 2;
    f.detailFields.append(
        YVQFieldSpec::memo("apsReason", QT_TRANSLATE_NOOP("YVQApplySheets", "Apply Reason")).at(memoRow, 0));
    f.detailFields.append(YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVQApplySheets", "Remark")).at(memoRow, 2));
    f.detailMargin = 6;
    return f;
}

// Serves both windows: window names the rights and, compared with approveWindow, decides in which
// statuses the lines can be changed.
YVQRecordFamily YVQApplySheets::lineList(const YVQApplySheetSpec &spec, const QString &window,
                                         const QString &nameProperty)
{
    const auto &t = spec.texts;
    YVQRecordFamily f = family(spec, spec.lineRecord, "asdNo");
    f.rightsWindow = window;
    f.rightsPane = QStringLiteral("DETAILLIST");
    f.columns = {YVQColumnSpec(nameProperty, QLatin1String(t.lineColumns[0])).wide(120),
                 YVQColumnSpec("asdPrtQty", QLatin1String(t.lineColumns[1])).wide(80),
                 YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVQApplySheets", "Unit")).wide(80),
                 YVQColumnSpec("asdRequest", QLatin1String(t.lineColumns[2])).wide(100)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),     QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.upstreamParams = {QStringLiteral("apsNo")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    f.listGet = spec.linesGet;
    f.listDelete = spec.linesDelete;
    f.deleteKeyParam = QStringLiteral("asdNo");
    // The sheet's status comes with the sheet and is not sent: the lines' actions are greyed while
    // it does not let this window change them (the applicant's before submission, the approver's
    // while submitted).
    f.contextParams = {QStringLiteral("apsStatCd")};
    const bool approving = window == spec.approveWindow;
    for (const char *action : {"YVQSYSACTION_ADD", "YVQSYSACTION_EDIT", "YVQSYSACTION_DEL"}) {
        // The status is a parameter of the list, handed over by YVQApplyLineList::changeByKey, not
        // a value of the line's row, so adding can be judged for a sheet that has no lines yet.
        YVQLock lock = YVQLock::on(QLatin1String(action)).statusOfList(QStringLiteral("apsStatCd")).greying();
        // The approver's window needs 100002, while the applicant's is refused in 100002 and
        // 100003 and so works at 100001: a sheet's lines are never open to both at once.
        if (approving)
            lock.onlyWhile({QLatin1String(Submitted)}, QString());
        else
            lock.refusedIn({QLatin1String(Submitted), QLatin1String(Approved)}, QString());
        f.locks.append(lock);
    }
    // Relies on the order of the loop above: index 0 is the lock for adding, index 1 the one for
    // editing.
    f.locks[0].guarding(spec.lineAdd);
    f.locks[1].guarding(spec.lineEdit);
    // A new line goes to the sheet on show.
    f.dialogContext = {{QStringLiteral("apsNo"), YVQValueSpec::listValue(QStringLiteral("apsNo"))}};
    const auto make = spec.lineDialog;
    // The line's dialog takes the sheet number itself, not the whole context, so it is picked out
    // of what dialogContext provides.
    f.dialog = [make](YVQAppWinBase *owner, int mode, const QString &key, const QMap<QString, QString> &context) {
        return make(owner, mode, key, context.value(QStringLiteral("apsNo")));
    };
    f.selectToEdit = given(t.selectLineToEdit.text);
    f.selectToDelete = given(t.selectLineToDelete.text);
    f.deleteQuestion = given(t.lineDeleteQuestion.text);
    f.deleted = given(t.lineDeleted.text);
    return f;
}

// item is the module's input for what the line asks for; a copy of it is placed in the first row,
// and its property is also what the first check tests.
YVQRecordFamily YVQApplySheets::lineForm(const YVQApplySheetSpec &spec, const YVQFieldSpec &item,
                                         const YVQLookupSpec &units)
{
    const auto &t = spec.texts;
    YVQRecordFamily f = family(spec, spec.lineRecord, "asdNo");
    f.options = YVQRecordFamily::EditSendsKey;
    f.dialogGet = spec.lineGet;
    f.dialogAdd = spec.lineAdd;
    f.dialogEdit = spec.lineEdit;
    f.addTitle = QT_TRANSLATE_NOOP("YVQApplySheets", "Add Application Detail");
    f.editTitle = QT_TRANSLATE_NOOP("YVQApplySheets", "Edit Application Detail");
    f.added = given(t.lineAdded);
    f.edited = given(t.lineEdited);
    f.inputs = {
        YVQFieldSpec(item).at(0, 0).span(7).required(),
        YVQFieldSpec::line("asdPrtQty", QT_TRANSLATE_NOOP("YVQApplySheets", "Quantity"))
            .at(1, 0)
            .span(3)
            .required()
            .matching(YVQQuantity::pattern())
            .tip(given(t.lineTips[0])),
        // The unit follows the item.
        YVQFieldSpec::combo("asdQtyUnit", QT_TRANSLATE_NOOP("YVQApplySheets", "Quantity Unit"))
            .at(1, 4)
            .span(3)
            .required()
            .readOnly()
            .tip(given(t.lineTips[1]))
            .choices(units),
        YVQFieldSpec::memo("asdRequest", QT_TRANSLATE_NOOP("YVQApplySheets", "Special Request"))
            .at(2, 0)
            .span(7)
            .bytes(1024)
            .tip(given(t.lineTips[2])),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVQApplySheets", "Remark"))
            .at(3, 0)
            .span(7)
            .bytes(1024)
            .tip(given(t.lineTips[3]))};
    // lineChecks is read by position: 0 for a missing item, 1 for a missing quantity, 2 for one
    // not above zero, 3 for a missing unit. The module's array must keep this order.
    f.checks = {check(item.property, t.lineChecks[0]), check("asdPrtQty", t.lineChecks[1]),
                // A decimal quantity above 0.
                YVQCheckSpec::custom("asdPrtQty", given(t.lineChecks[2].text),
                                     [](QWidget *dialog) {
                                         auto *form = qobject_cast<YVQRecordDialog *>(dialog);
                                         auto *edit = form ? qobject_cast<QLineEdit *>(
                                                                 form->input(QStringLiteral("asdPrtQty")))
                                                           : nullptr;
                                         return edit && edit->text().trimmed().toDouble() > 0;
                                     }),
                check("asdQtyUnit", t.lineChecks[3])};
    // The approved unit is the one applied for; the costs, which the form does not show, stay as
    // stored (a new line has none).
    f.addParams = {{QStringLiteral("apsNo"), YVQValueSpec::context(QStringLiteral("apsNo"))},
                   {QStringLiteral("asdCost"), YVQValueSpec::fixed(QString())},
                   {QStringLiteral("asdCostUnit"), YVQValueSpec::fixed(QString())},
                   {QStringLiteral("approveQtyUnit"), YVQValueSpec::record(QStringLiteral("asdQtyUnit"))},
                   {QStringLiteral("approveCostUnit"), YVQValueSpec::fixed(QString())}};
    // apsNo is left out, unlike when adding. The costs come from the loaded record; fixed empty
    // texts, as for a new line, would send blanks in place of the stored values.
    f.editParams = {{QStringLiteral("asdCost"), YVQValueSpec::record(QStringLiteral("asdCost"))},
                    {QStringLiteral("asdCostUnit"), YVQValueSpec::record(QStringLiteral("asdCostUnit"))},
                    {QStringLiteral("approveQtyUnit"), YVQValueSpec::record(QStringLiteral("asdQtyUnit"))},
                    {QStringLiteral("approveCostUnit"), YVQValueSpec::record(QStringLiteral("approveCostUnit"))}};
    f.dialogSize = QSize(420, 300);
    return f;
}

// True means the body was read, not that it held a number: the caller still tests apsNo for empty,
// as YVQApplySheetList::otherReply does. On false apsNo is left as it was.
bool YVQApplySheets::madeSheet(QWidget *pane, YVQReply *reply, const std::function<YVQDtoObject *()> &record,
                               QString *apsNo)
{
    if (reply->rtnStatus() != YVQReplySuccess) {
        // Stands in when the reply brought no return object, so there is still something to build
        // the warning from.
        YVQDtoRtn empty;
        YVQMessageBox::show(pane, reply->rtn() ? reply->rtn() : &empty, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
        return false;
    }
    // The record made here belongs to this function; the unique_ptr frees it on both returns
    // below.
    std::unique_ptr<YVQDtoObject> sheet(record());
    if (!sheet->parse(reply->bodyData()))
        return false;
    *apsNo = sheet->getPropertyValue(QStringLiteral("apsNo")).toString();
    return true;
}
