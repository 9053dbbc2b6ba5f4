/*
 * Turns one YVQSendSheetSpec into the descriptions of the screens that handle send sheets: the
 * workflow, the list and the entry form. Nothing here opens a window or sends a request; each
 * function fills a value from the spec and returns it. What varies between kinds of sheets, such
 * as services, record and some wordings, comes from the spec, while property names, layout and
 * most texts are fixed here. The key property sdsNo and the two status codes tie the parts
 * together: the workflow moves a sheet to Started, and the list's locks then refuse to change it.
 */
#include "YVQSendSheets.h"

#include "YVQDeptSelect.h"
#include "YVQPickers.h"
#include "YVQRecordDialog.h"


// The codes are compared as text with the record's sdsStatusCd. The workflow and the list locks
// both use these constants, so the status that starting leads to is also the one that closes a
// sheet to editing and deleting.
const char *const YVQSendSheets::NotSent = "100001";
const char *const YVQSendSheets::Started = "100002";

// Describes the two statuses and the three actions around them. Only one action is a real move,
// from Not sent to Started; no transition here leads back.
YVQWorkflow YVQSendSheets::workflow(const YVQSendSheetSpec &spec)
{
    YVQWorkflow w;
    w.module = spec.module;
    // QT_TRANSLATE_NOOP only marks a text and leaves it untranslated, so the context has to travel
    // along for the later lookup and must equal the one in the marks.
    w.textContext = "YVQSendSheets";
    w.keyProperty = QStringLiteral("sdsNo");
    w.statusProperty = QStringLiteral("sdsStatusCd");
    w.statuses = {
        {QLatin1String(NotSent), QT_TRANSLATE_NOOP("YVQSendSheets", "Not sent"), QColor(255, 255, 255)},
        {QLatin1String(Started), QT_TRANSLATE_NOOP("YVQSendSheets", "Started"), QColor(204, 255, 204),
         false}};
    // Not a move of a sheet: a new one, made from applications.
    YVQTransition fromApplications;
    fromApplications.name = QStringLiteral("NEWSDSBYAPS");
    fromApplications.text = QT_TRANSLATE_NOOP("YVQSendSheets", "New Sds By Aps");
    fromApplications.icon = QStringLiteral("add.png");
    // Rights are composed from the spec's window name: a window "W" asks for W_LIST_ADD here and
    // for W_LIST_START to start a sheet.
    fromApplications.right = spec.window + QStringLiteral("_LIST_ADD");
    fromApplications.needsRow = false;

    YVQTransition start;
    start.name = QStringLiteral("STARTSDS");
    start.text = QT_TRANSLATE_NOOP("YVQSendSheets", "Start Aps");
    start.icon = QStringLiteral("submit.png");
    // Starting sends what the sheet holds: a right of its own, not Add's.
    start.right = spec.window + QStringLiteral("_LIST_START");
    // A sheet at 100002 is refused with this text, so the same sheet is not started twice; one at
    // 100001 may go on to the status set in the next line.
    start.refusedIn({QLatin1String(Started)}, QT_TRANSLATE_NOOP("YVQSendSheets", "The piece of sds has already start."));
    start.to = QLatin1String(Started);
    start.selectFirst = QT_TRANSLATE_NOOP("YVQSendSheets", "Please select a sds");
    start.request = {spec.startService};
    start.question = spec.startQuestion;
    start.done = spec.started;

    YVQTransition refresh;
    refresh.name = QStringLiteral("YVQSYSACTION_REFRESH");
    refresh.sysAction = QStringLiteral("YVQSYSACTION_REFRESH");
    refresh.right = spec.window + QStringLiteral("_LIST_REFRSH");
    // Refreshing concerns the whole list, so it must work without a current row, also when the
    // list is empty.
    refresh.needsRow = false;
    refresh.separatorBefore = true;
    w.transitions = {fromApplications, start, refresh};
    return w;
}

// Both locks refuse a started sheet, each with its own text. They name the system actions by the
// same strings as the toolbar in sheetList; a different spelling there would leave the action
// without its lock.
QList<YVQLock> YVQSendSheets::listLocks(const YVQSendSheetSpec &spec)
{
    YVQLock edit = YVQLock::on(QStringLiteral("YVQSYSACTION_EDIT"))
                       .refusedIn({QLatin1String(Started)},
                                  QT_TRANSLATE_NOOP("YVQSendSheets", "The piece of sds has already start.you can not edit."))
                       .guarding(spec.edit);
    YVQLock remove =
        YVQLock::on(QStringLiteral("YVQSYSACTION_DEL"))
            .refusedIn({QLatin1String(Started)},
                       QT_TRANSLATE_NOOP("YVQSendSheets", "The piece of sds has already start.you can not delete."));
    // Both refusal texts are marked in this one context, so the two locks get it together.
    edit.textContext = remove.textContext = "YVQSendSheets";
    return {edit, remove};
}

// Describes the list of sheets. It reads the key and the status from the same properties as the
// workflow, so both judge a row alike.
YVQRecordFamily YVQSendSheets::sheetList(const YVQSendSheetSpec &spec)
{
    YVQRecordFamily f;
    f.module = spec.module;
    f.textContext = "YVQSendSheets";
    f.rightsWindow = spec.window;
    f.rightsPane = QStringLiteral("LIST");
    f.record = spec.record;
    f.keyProperty = QStringLiteral("sdsNo");
    // The columns show sdsStatusName, but the locks compare codes, so the code is bound to the row
    // besides the visible columns.
    f.bound = {QStringLiteral("sdsStatusCd")};
    // Only the department column takes its property from the spec; the other five are the same for
    // each kind of sheet. The widths add up to 830.
    f.columns = {YVQColumnSpec("sdsCd", QT_TRANSLATE_NOOP("YVQSendSheets", "Sds. Code")).wide(250),
                 YVQColumnSpec("sdsSendDate", QT_TRANSLATE_NOOP("YVQSendSheets", "Send Date")).wide(100),
                 YVQColumnSpec("sdsStatusName", QT_TRANSLATE_NOOP("YVQSendSheets", "Sds. Status")).wide(120),
                 YVQColumnSpec(spec.listDepartment, QT_TRANSLATE_NOOP("YVQSendSheets", "Department Name")).wide(160),
                 YVQColumnSpec("sdsContact", QT_TRANSLATE_NOOP("YVQSendSheets", "Contact")).wide(100),
                 YVQColumnSpec("sdsReceiveDate", QT_TRANSLATE_NOOP("YVQSendSheets", "Receive Date")).wide(100)};
    // These two values come from outside the list. The form made by headerForm also reads stdNo
    // from its context, as the proposed receiving department.
    f.upstreamParams = {QStringLiteral("stdNo"), QStringLiteral("queryType")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"), QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = spec.listGet;
    f.listDelete = spec.listDelete;
    f.locks = listLocks(spec);
    // The parameter has the name of the key property, so a delete request identifies the sheet by
    // its sdsNo.
    f.deleteKeyParam = QStringLiteral("sdsNo");
    f.selectToEdit = spec.selectToEdit;
    f.selectToDelete = spec.selectToDelete;
    f.deleteQuestion = spec.deleteQuestion;
    f.deleted = spec.deleted;
    return f;
}

namespace {

// Brief checks refuse a sheet without a receiving department; detailed ones say why in their
// details and leave the department to the server.
QList<YVQCheckSpec> headerChecks(const YVQSendSheetSpec &spec, bool detailed)
{
    // Not const, because the detailed branch below adds a longer text to this same check.
    YVQCheckSpec number =
        YVQCheckSpec::notEmpty("sdsCd", QT_TRANSLATE_NOOP("YVQSendSheets", "Please input a physical number."));
    // The first date may not lie after the second: sent on the 5th and received on the 4th is
    // refused, both on the 5th passes.
    const YVQCheckSpec dates = YVQCheckSpec::notAfter(
        "sdsSendDate", "sdsReceiveDate",
        QT_TRANSLATE_NOOP("YVQSendSheets", "Please ensure receive date not earlier than send date."));
    if (!detailed)
        return {number, YVQCheckSpec::notEmpty("sdsReceivePerson", spec.receiverMissing), dates,
                YVQCheckSpec::notEmpty("sdsReceiveDept",
                                       QT_TRANSLATE_NOOP("YVQSendSheets", "Please select receive department."))};
    // This changes the check in place, so it has to stay behind the brief return; otherwise brief
    // messages would carry the long text as well.
    number.detailed(
        QT_TRANSLATE_NOOP("YVQSendSheets", "physical number can not be null, length limited to 100 characters."));
    return {number,
            YVQCheckSpec::notEmpty("sdsReceivePerson", QT_TRANSLATE_NOOP("YVQSendSheets", "Please input a receive."))
                .detailed(QT_TRANSLATE_NOOP("YVQSendSheets",
                                            "Receiver can not be null, length limited to 100 characters.")),
            dates};
}

} // namespace

// Describes the form for adding and editing one sheet. Limits on single inputs stand with the
// fields, while rules that refuse the whole sheet come from headerChecks.
YVQRecordFamily YVQSendSheets::headerForm(const YVQSendSheetSpec &spec)
{
    YVQRecordFamily f;
    f.module = spec.module;
    f.textContext = "YVQSendSheets";
    f.record = spec.record;
    f.keyProperty = QStringLiteral("sdsNo");
    f.options = YVQRecordFamily::EditSendsKey;
    // The pattern also accepts an empty text, so missing values are left to required() and the
    // checks. It counts characters where bytes(100) counts bytes: 40 Chinese characters match it,
    // yet take 120 bytes in UTF-8.
    const QString line100 = QStringLiteral("^.{0,100}$");
    const auto text = [&](const char *property, const char *caption) {
        return YVQFieldSpec::line(QLatin1String(property), QLatin1String(caption))
            .bytes(100)
            .matching(line100);
    };
    // Rows 0 to 5 hold two fields each, at columns 0 and 2, and the remark has row 6 to itself; a
    // new field needs a free cell. Both dates default to today, so an untouched form already
    // satisfies the date check.
    f.inputs = {
        text("sdsCd", QT_TRANSLATE_NOOP("YVQSendSheets", "Physical Number"))
            .at(0, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVQSendSheets", "Please input physical number of the sds."))
            .defaultsTo(YVQValueSpec::documentNumber(spec.numberPrefix, {QStringLiteral("deptPart")})),
        YVQFieldSpec::date("sdsSendDate", QT_TRANSLATE_NOOP("YVQSendSheets", "Send Date"))
            .at(0, 2)
            .tip(QT_TRANSLATE_NOOP("YVQSendSheets", "Please select a send date."))
            .defaultsTo(YVQValueSpec::today()),
        text("sdsReceiveAddr", QT_TRANSLATE_NOOP("YVQSendSheets", "Receive Address"))
            .at(1, 0)
            .tip(QT_TRANSLATE_NOOP("YVQSendSheets", "Please input receive address.")),
        YVQFieldSpec::date("sdsReceiveDate", QT_TRANSLATE_NOOP("YVQSendSheets", "Receive Date"))
            .at(1, 2)
            .tip(QT_TRANSLATE_NOOP("YVQSendSheets", "Please select a receive date."))
            .defaultsTo(YVQValueSpec::today()),
        YVQFieldSpec::picker("sdsVendor", QT_TRANSLATE_NOOP("YVQSendSheets", "Vender"),
                             YVQPickers::vendor(spec.vendors))
            .at(2, 0),
        text("sdsOperator", QT_TRANSLATE_NOOP("YVQSendSheets", "Operator"))
            .at(2, 2)
            .tip(QT_TRANSLATE_NOOP("YVQSendSheets", "Please input a Operator.")),
        text("sdsReceivePerson", QT_TRANSLATE_NOOP("YVQSendSheets", "Receiver"))
            .at(3, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVQSendSheets", "Please input a receiver.")),
        YVQFieldSpec::department("sdsReceiveDept", QT_TRANSLATE_NOOP("YVQSendSheets", "Receiver Department"))
            .at(3, 2)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVQSendSheets", "Please select a receiver Department."))
            .defaultsTo(YVQValueSpec::context(QStringLiteral("stdNo"))),
        text("sdsContact", QT_TRANSLATE_NOOP("YVQSendSheets", "Contact Person"))
            .at(4, 0)
            .tip(QT_TRANSLATE_NOOP("YVQSendSheets", "Please input contact person.")),
        text("sdsTelephone", QT_TRANSLATE_NOOP("YVQSendSheets", "Contact Phone"))
            .at(4, 2)
            .tip(QT_TRANSLATE_NOOP("YVQSendSheets", "Please input contact person phone.")),
        text("sdsFax", QT_TRANSLATE_NOOP("YVQSendSheets", "Contact Fax"))
            .at(5, 0)
            .tip(QT_TRANSLATE_NOOP("YVQSendSheets", "Please input contact person fax.")),
        text("sdsZipcode", QT_TRANSLATE_NOOP("YVQSendSheets", "Post Code"))
            .at(5, 2)
            .tip(QT_TRANSLATE_NOOP("YVQSendSheets", "Please input contact post code.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVQSendSheets", "Remark"))
            .at(6, 0)
            .span(3)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVQSendSheets", "Please input remark."))};
    f.checks = headerChecks(spec, spec.detailedChecks);
    f.addTitle = QT_TRANSLATE_NOOP("YVQSendSheets", "Add Sds");
    f.editTitle = QT_TRANSLATE_NOOP("YVQSendSheets", "Edit Sds");
    // Wide enough for a whole proposed number and a department name.
    f.dialogSize = QSize(640, 340);
    return f;
}

// The same form as headerForm, but with the detailed checks whatever spec.detailedChecks says.
YVQRecordFamily YVQSendSheets::wizardForm(const YVQSendSheetSpec &spec)
{
    YVQRecordFamily f = headerForm(spec);
    // Replaces the list instead of adding to it, or the number, receiver and date checks would run
    // twice. With it the check on the receiving department goes too, if headerForm had set one.
    f.checks = headerChecks(spec, true);
    return f;
}
