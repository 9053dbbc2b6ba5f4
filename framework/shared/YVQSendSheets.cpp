/*
 * Turns one YVQSendSheetSpec into the descriptions that the generic lists, dialogs and wizard work
 * from: commands, locks, columns, inputs, checks and requests. The functions keep no state and
 * send nothing themselves; they fill in value objects and return them. family() gives the list and
 * the forms their shared beginning, wizardForm() builds on headerForm(), and wizard() takes the
 * result as its last page. The Started code ties the parts together: workflow() refuses to start
 * such a sheet again, and listLocks() refuses to edit or delete it.
 */
#include "YVQSendSheets.h"
#include "YVQQuantity.h"

#include "YVQCommonPickers.h"
#include "YVQDeptSelect.h"
#include "YVQRecordDialog.h"
#include "YVQRecordFamily.h"

#include <QLineEdit>


// These codes are compared as text with the sdsStatusCd of a row, here and in the list of lines,
// so they have to stay exactly as the server sends them.
const char *const YVQSendSheets::NotSent = "100001";
const char *const YVQSendSheets::Started = "100002";

YVQWorkflow YVQSendSheets::workflow(const YVQSendSheetSpec &spec)
{
    YVQWorkflow w;
    w.module = spec.module;
    // QT_TRANSLATE_NOOP only marks a text for extraction and yields it untranslated. The lookup
    // comes later with this context, so it has to be the one named in the macros, or the texts
    // stay in their source language.
    w.textContext = "YVQSendSheets";
    w.keyProperty = QStringLiteral("sdsNo");
    w.statusProperty = QStringLiteral("sdsStatusCd");
    w.statuses = {
        {QLatin1String(NotSent), QT_TRANSLATE_NOOP("YVQSendSheets", "Not sent"), QColor(255, 255, 255)},
        {QLatin1String(Started), QT_TRANSLATE_NOOP("YVQSendSheets", "Started"), QColor(204, 255, 204),
         false}};
    // Not a move of a sheet: a new one, made from applications.
    YVQTransition fromApplications;
    // YVQSendSheetList::running() finds the three transitions by their names to give them their
    // runs, so a name changed here has to change there too. This one needs no row, so that a first
    // sheet can be made while the list is still empty.
    fromApplications.name = QStringLiteral("NEWSDSBYAPS");
    fromApplications.text = QT_TRANSLATE_NOOP("YVQSendSheets", "New Sds By Aps");
    fromApplications.icon = QStringLiteral("add.png");
    fromApplications.right = spec.window + QStringLiteral("_LIST_ADD");
    fromApplications.needsRow = false;

    YVQTransition start;
    start.name = QStringLiteral("STARTSDS");
    start.text = QT_TRANSLATE_NOOP("YVQSendSheets", "Start Aps");
    start.icon = QStringLiteral("add.png");
    // Starting sends what the sheet holds: a right of its own, not Add's.
    start.right = spec.window + QStringLiteral("_LIST_START");
    // The refusal names the status that blocks a start, not the one that allows it: a status added
    // later could be started unless it is listed here as well.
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
    refresh.needsRow = false;
    refresh.separatorBefore = true;
    // Refresh stays last because its separatorBefore parts it from the two commands that work on
    // sheets.
    w.transitions = {fromApplications, start, refresh};
    return w;
}

QList<YVQLock> YVQSendSheets::listLocks(const YVQSendSheetSpec &spec)
{
    // The lock covers more than the toolbar's Edit: guarding() ties it to the request the header
    // dialog sends, so a change of spec.edit carries over to both.
    YVQLock edit = YVQLock::on(QStringLiteral("YVQSYSACTION_EDIT"))
                       .refusedIn({QLatin1String(Started)},
                                  QT_TRANSLATE_NOOP("YVQSendSheets", "The piece of sds has already start.you can not edit."))
                       .guarding(spec.edit);
    YVQLock remove =
        YVQLock::on(QStringLiteral("YVQSYSACTION_DEL"))
            .refusedIn({QLatin1String(Started)},
                       QT_TRANSLATE_NOOP("YVQSendSheets", "The piece of sds has already start.you can not delete."));
    // Both refusals are still untranslated source texts, so each lock has to carry the context
    // they were marked with.
    edit.textContext = remove.textContext = "YVQSendSheets";
    return {edit, remove};
}

namespace {

// Every description of this file: the module, the texts' context, the record and its key.
YVQRecordFamily family(const YVQSendSheetSpec &spec, const std::function<YVQDtoObject *()> &record,
                       const char *key)
{
    // Columns, inputs, checks and requests are left to the callers. The key differs between them:
    // "sdsNo" for a sheet, "ssdNo" for one of its lines. The wizard's two lists do not start here,
    // since they have records and keys of their own.
    YVQRecordFamily f;
    f.module = spec.module;
    f.textContext = "YVQSendSheets";
    f.record = record;
    f.keyProperty = QLatin1String(key);
    return f;
}

} // namespace

YVQRecordFamily YVQSendSheets::sheetList(const YVQSendSheetSpec &spec)
{
    YVQRecordFamily f = family(spec, spec.record, "sdsNo");
    f.rightsWindow = spec.window;
    f.rightsPane = QStringLiteral("LIST");
    // The status code is not a column, only its name is. Still the rows need it: the workflow
    // reads it as its statusProperty, and YVQSendSheetList::rowChanged() hands it on to the list
    // of lines.
    f.bound = {QStringLiteral("sdsStatusCd")};
    f.columns = {YVQColumnSpec("sdsCd", QT_TRANSLATE_NOOP("YVQSendSheets", "Sds. Code")).wide(250),
                 YVQColumnSpec("sdsSendDate", QT_TRANSLATE_NOOP("YVQSendSheets", "Send Date")).wide(100),
                 YVQColumnSpec("sdsStatusName", QT_TRANSLATE_NOOP("YVQSendSheets", "Sds. Status")).wide(120),
                 YVQColumnSpec(spec.listDepartment, QT_TRANSLATE_NOOP("YVQSendSheets", "Department Name")).wide(160),
                 YVQColumnSpec("sdsContact", QT_TRANSLATE_NOOP("YVQSendSheets", "Contact")).wide(100),
                 YVQColumnSpec("sdsReceiveDate", QT_TRANSLATE_NOOP("YVQSendSheets", "Receive Date")).wide(100)};
    // The names have to equal the keys that YVQSendSheetList::changeByKey() passes to follow().
    // Until a department has been chosen there is nothing to ask for, hence NoFirstLoad below.
    f.upstreamParams = {QStringLiteral("stdNo"), QStringLiteral("queryType")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"), QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = spec.listGet;
    f.listDelete = spec.listDelete;
    f.locks = listLocks(spec);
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
    // Not const, unlike the dates check, because the detailed variant still adds its explanation
    // to it further down.
    YVQCheckSpec number =
        YVQCheckSpec::notEmpty("sdsCd", QT_TRANSLATE_NOOP("YVQSendSheets", "Please input a physical number."));
    // The first date may not lie after the second: sent on the 5th and received on the 4th is
    // refused. Both variants share this check.
    const YVQCheckSpec dates = YVQCheckSpec::notAfter(
        "sdsSendDate", "sdsReceiveDate",
        QT_TRANSLATE_NOOP("YVQSendSheets", "Please ensure receive date not earlier than send date."));
    // The brief variant returns before number.detailed() is reached, so its number check keeps the
    // short message alone. It is also the one that takes its receiver text from the plug-in and
    // ends with the department.
    if (!detailed)
        return {number, YVQCheckSpec::notEmpty("sdsReceivePerson", spec.receiverMissing), dates,
                YVQCheckSpec::notEmpty("sdsReceiveDept",
                                       QT_TRANSLATE_NOOP("YVQSendSheets", "Please select receive department."))};
    number.detailed(
        QT_TRANSLATE_NOOP("YVQSendSheets", "physical number can not be null, length limited to 100 characters."));
    return {number,
            YVQCheckSpec::notEmpty("sdsReceivePerson", QT_TRANSLATE_NOOP("YVQSendSheets", "Please input a receive."))
                .detailed(QT_TRANSLATE_NOOP("YVQSendSheets",
                                            "Receiver can not be null, length limited to 100 characters.")),
            dates};
}

} // namespace

// Only the form is described here. The requests that load and save a header are left to the
// caller, as wizard() shows when it sets dialogAdd.
YVQRecordFamily YVQSendSheets::headerForm(const YVQSendSheetSpec &spec)
{
    YVQRecordFamily f = family(spec, spec.record, "sdsNo");
    f.options = YVQRecordFamily::EditSendsKey;
    // Up to 100 characters on one line; an empty text matches too, so a missing value is left to
    // required() and the checks. The byte limit beside it can be reached sooner: 40 characters of
    // three bytes each fit the pattern but make 120 bytes.
    const QString line100 = QStringLiteral("^.{0,100}$");
    // Gives the plain text inputs the same two limits, so that they cannot drift apart. It
    // captures by reference and must not outlive this function.
    const auto text = [&](const char *property, const char *caption) {
        return YVQFieldSpec::line(QLatin1String(property), QLatin1String(caption))
            .bytes(100)
            .matching(line100);
    };
    // Positions are row and column: the fields stand in pairs at columns 0 and 2, and the remark
    // has row 6 to itself with a span of 3. Two defaults rest on the caller's context. The number
    // needs "deptPart": with the prefix "S" and "12-" the proposal begins "S12-". The receiving
    // department needs "stdNo". YVQSendSheetList::formContext() supplies both, so a key renamed
    // there has to be renamed here.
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
                             YVQCommonPickers::vendor(spec.vendors))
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

YVQRecordFamily YVQSendSheets::wizardForm(const YVQSendSheetSpec &spec)
{
    YVQRecordFamily f = headerForm(spec);
    // Replaces the checks and does not add to them: headerForm() may have put in the brief ones,
    // and their department check would then stay in the wizard.
    f.checks = headerChecks(spec, true);
    return f;
}

YVQRecordFamily YVQSendSheets::lineForm(const YVQSendSheetSpec &spec)
{
    YVQRecordFamily f = family(spec, spec.lineRecord, "ssdNo");
    f.options = YVQRecordFamily::EditSendsKey;
    f.dialogGet = spec.lineGet;
    f.dialogAdd = spec.lineAdd;
    f.dialogEdit = spec.lineEdit;
    f.addTitle = QT_TRANSLATE_NOOP("YVQSendSheets", "Add Sds Detail");
    f.editTitle = QT_TRANSLATE_NOOP("YVQSendSheets", "Edit Sds Detail");
    f.added = spec.lineAdded;
    f.edited = spec.lineEdited;
    // The unit follows the item.
    YVQFieldSpec unit = YVQFieldSpec::combo("qtyUnit", QT_TRANSLATE_NOOP("YVQSendSheets", "Unit"))
                            .at(1, 2)
                            .readOnly()
                            .tip(QT_TRANSLATE_NOOP("YVQSendSheets", "Please select a unit"))
                            .choices(spec.units);
    // This has to come before the inputs are put together, since the list takes a copy of unit and
    // a later change would not reach the form.
    if (spec.unitRequired)
        unit.required();
    // The item is copied first because the spec is const and the calls that place it change the
    // field.
    f.inputs = {YVQFieldSpec(spec.item).at(0, 0).span(3).required(),
                YVQFieldSpec::line("prtQty", QT_TRANSLATE_NOOP("YVQSendSheets", "Count"))
                    .at(1, 0)
                    .required()
                    .matching(YVQQuantity::pattern())
                    .tip(spec.countTip),
                unit,
                YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVQSendSheets", "Remark"))
                    .at(2, 0)
                    .span(3)
                    .bytes(1024)
                    .tip(spec.remarkTip)};
    // The list grows in steps because the order of the checks matters and the unit's, which is
    // optional, belongs between the item and the count. The missing count comes before the zero
    // count so that an empty input gets its own message; the last check would refuse it as well.
    f.checks = {spec.itemMissing};
    if (!spec.unitMissing.isEmpty())
        f.checks.append(YVQCheckSpec::notEmpty("qtyUnit", spec.unitMissing));
    // A decimal count above 0 (2.5 boxes are sent as such).
    f.checks += {spec.countMissing, YVQCheckSpec::custom("prtQty", spec.countZero, [](QWidget *dialog) {
                     auto *form = qobject_cast<YVQRecordDialog *>(dialog);
                     // The name has to match the count's input above. Should the dialog or the
                     // input be of another type, edit is null and the check refuses.
                     auto *edit = form ? qobject_cast<QLineEdit *>(form->input("prtQty")) : nullptr;
                     bool ok = false;
                     const double count = edit ? edit->text().trimmed().toDouble(&ok) : 0;
                     return ok && count > 0;
                 })};
    // A new line does not know its sheet, so the dialog's context has to hold "sdsNo"; a plug-in
    // gets it from YVQSendSheetLines::sheet().
    f.addParams = {{QStringLiteral("sdsNo"), YVQValueSpec::context(QStringLiteral("sdsNo"))}};
    f.dialogSize = QSize(420, 240);
    return f;
}

// Describes three pages in a row: ticking applications, ticking their lines, filling in the
// header. The context has to hold what headerForm() needs, and its "stdNo" also narrows the first
// list to the department.
YVQWizardSpec YVQSendSheets::wizard(const YVQSendSheetSpec &spec)
{
    YVQWizardSpec w;
    w.textContext = "YVQSendSheets";
    w.title = QT_TRANSLATE_NOOP("YVQSendSheets", "New Send Sheet");

    YVQWizardStep sheets;
    sheets.title = spec.applicationsTitle;
    sheets.list.module = spec.module;
    sheets.list.record = spec.applicationRecord;
    sheets.list.keyProperty = QStringLiteral("apsNo");
    // The application sheets in their own texts.
    sheets.list.textContext = "YVQApplySheets";
    // Each pair is a property and its caption. applicationNumber comes from the plug-in but is
    // looked up in "YVQApplySheets" like the rest.
    const QList<QPair<QString, QString>> columns = {
        {QStringLiteral("apsNo"), spec.applicationNumber},
        {QStringLiteral("apsCd"), QT_TRANSLATE_NOOP("YVQApplySheets", "Aps. Code")},
        {QStringLiteral("applier"), QT_TRANSLATE_NOOP("YVQApplySheets", "Applicant")},
        {spec.applicationDepartment, QT_TRANSLATE_NOOP("YVQApplySheets", "Apply Department Name")},
        {QStringLiteral("applyDate"), QT_TRANSLATE_NOOP("YVQApplySheets", "Apply Date")},
        {QStringLiteral("wantedDate"), QT_TRANSLATE_NOOP("YVQApplySheets", "Wanted Date")},
        {QStringLiteral("wantedAddr"), QT_TRANSLATE_NOOP("YVQApplySheets", "Wanted Address")},
        {QStringLiteral("apsStatName"), QT_TRANSLATE_NOOP("YVQApplySheets", "Aps. Status")}};
    // Widths go by position, and value() gives 100 where the spec has none: with {80, 120} the
    // first two columns get these and the other six get 100. A column put in between moves the
    // widths of those after it.
    for (int i = 0; i < columns.size(); ++i)
        sheets.list.columns.append(
            YVQColumnSpec(columns[i].first, columns[i].second).wide(spec.applicationWidths.value(i, 100)));
    sheets.list.listGet = spec.applications;
    // The name of the second parameter is the plug-in's, its value is fixed: "1" asks for approved
    // applications.
    sheets.params = {{QStringLiteral("stdNo"), YVQValueSpec::context(QStringLiteral("stdNo"))},
                     {spec.approvedOnly, YVQValueSpec::fixed(QStringLiteral("1"))}};
    sheets.noneTicked = QT_TRANSLATE_NOOP("YVQSendSheets", "Please select aps.");
    sheets.loadFailed = QT_TRANSLATE_NOOP("YVQSendSheets", "Apply sheet is empty.");

    YVQWizardStep lines;
    lines.title = spec.linesTitle;
    lines.list.module = spec.module;
    lines.list.record = spec.applicationLineRecord;
    lines.list.keyProperty = QStringLiteral("asdNo");
    // Holds what lineParams below reads from a ticked row, whether or not a column shows it; the
    // units, the item's number and the remark have no column of their own. A new source in
    // lineParams belongs here too.
    lines.list.bound = {QStringLiteral("asdNo"),
                        spec.itemNumber,
                        spec.itemName,
                        QStringLiteral("asdPrtQty"),
                        QStringLiteral("approvePrtQty"),
                        QStringLiteral("asdQtyUnit"),
                        QStringLiteral("approveQtyUnit"),
                        QStringLiteral("leftPrtQty"),
                        QStringLiteral("leftQtyUnit"),
                        QStringLiteral("memo")};
    // What is sent is what is left of what was approved, once the sheets started before have sent
    // theirs (the server lists only lines with something left): its quantity and unit are shown too.
    const QStringList &caption = spec.applicationLineCaptions;
    const QList<QPair<QString, QString>> lineColumns = {
        {QStringLiteral("asdNo"), caption.value(0)},
        {spec.itemName, caption.value(1)},
        {QStringLiteral("asdPrtQty"), caption.value(2)},
        {QStringLiteral("approvePrtQty"), caption.value(3)},
        {QStringLiteral("leftPrtQty"), QT_TRANSLATE_NOOP("YVQSendSheets", "Left to Send")},
        {QStringLiteral("unitName"), QT_TRANSLATE_NOOP("YVQSendSheets", "Unit")},
        {QStringLiteral("asdCost"), caption.value(4)},
        {QStringLiteral("approveCostUnitName"), QT_TRANSLATE_NOOP("YVQSendSheets", "Approve Cost Unit")},
        {QStringLiteral("asdRequest"), caption.value(5)}};
    for (int i = 0; i < lineColumns.size(); ++i)
        lines.list.columns.append(
            YVQColumnSpec(lineColumns[i].first, lineColumns[i].second).wide(spec.applicationLineWidths.value(i, 100)));
    lines.list.listGet = spec.applicationLines;
    // Carries the applications ticked on the first page to the request for their lines. That is
    // why this step has no department parameter.
    lines.tickedParam = QStringLiteral("apsNoAin");
    lines.noneTicked = QT_TRANSLATE_NOOP("YVQSendSheets", "Please select sds.");
    lines.loadFailed = QT_TRANSLATE_NOOP("YVQSendSheets", "Apply sheet detail is empty.");
    // The steps are copied in the order of the pages, so both have to be complete by now.
    w.steps = {sheets, lines};

    w.formTitle = spec.formTitle;
    w.form = wizardForm(spec);
    // Set after the form, since assigning w.form replaces the whole description and would wipe out
    // an earlier dialogAdd.
    w.form.dialogAdd = spec.wizardAdd;

    w.lineAdd = spec.lineAdd;
    // The ticked lines go out through the same request as the line dialog's Add. The sheet is new,
    // so its number cannot come from the rows and is passed under this name.
    w.lineRecordParam = QStringLiteral("TDto.sdsNo");
    // What is left of what was approved is sent (a line nobody changed on approval has its applied
    // values), naming the application line it is drawn from.
    w.lineParams = {
        {QStringLiteral("TDto.") + spec.itemNumber, {spec.itemNumber}},
        {QStringLiteral("TDto.prtQty"),
         {QStringLiteral("leftPrtQty"), QStringLiteral("approvePrtQty"), QStringLiteral("asdPrtQty")}},
        {QStringLiteral("TDto.qtyUnit"),
         {QStringLiteral("leftQtyUnit"), QStringLiteral("approveQtyUnit"), QStringLiteral("asdQtyUnit")}},
        {QStringLiteral("TDto.asdNo"), {QStringLiteral("asdNo")}},
        {QStringLiteral("TDto.memo"), {QStringLiteral("memo")}}};
    w.lineCaption = spec.itemName;
    w.done = spec.wizardDone;
    w.linesFailed = spec.linesRefused;
    return w;
}
