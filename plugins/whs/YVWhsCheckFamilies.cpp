/*
 * Describes the stock check's lists, dialogs and workflow as data: each function fills a new
 * struct and returns it by value, so changing one result leaves later calls untouched. The lambdas
 * stored in the structs make the records, dialogs and pickers when they are called. A check's
 * wscNo ties the parts together: it is the key of the check list, the workflow and the check
 * dialog, and the upstream value of both lists of lines, whose own key is scdNo. Property and
 * request names are plain strings, so a misspelt one still compiles.
 */
#include "YVWhsCheckFamilies.h"
#include "YVQQuantity.h"

#include "YVQRecordFamily.h"
#include "YVWhsCheckEntityAdd.h"
#include "YVWhsCheckRecordAdd.h"
#include "YVWhsEditCheckRecord.h"
#include "YVWhsEntityLine.h"
#include "YVWhsHisRecordList.h"
#include "YVWhsIntvenDiffList.h"
#include "YVWhsSheetFamilies.h"

#include "YVQRecordDialog.h"

#include "WhsChkDiff.h"
#include "WhsStockCheck.h"
#include "WhsStockCheckDiff.h"
#include "WhsStockCheckInfo.h"
#include "WhsStockEntityInfo.h"
#include "WhsWarehouse.h"

#include <YVQDtoObject.h>

#include <QColor>

namespace YVWhsCheckFamilies {

// The header's extern declarations give these const pointers external linkage; without that
// include they would be local to this file and other users would not link. They are codes held as
// text, so they are compared as strings and not as numbers.
const char *const New = "100001";
const char *const Submitted = "100002";
const char *const Regulated = "100003";

// The list of checks, which opens YVWhsCheckRecordAdd for adding and editing. What moves a check
// from one status to the next is kept apart in workflow(), which relies on the same key, wscNo,
// and the same text context.
YVQRecordFamily checks()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("whs");
    // This has to equal the context given in the QT_TRANSLATE_NOOP calls below. The macro marks a
    // text for the translation tools and leaves it as it is, so the translation is looked up later
    // under this context.
    f.textContext = "YVWhsHisRecordList";
    f.rightsWindow = QStringLiteral("WHS_CHECK");
    f.rightsPane = QStringLiteral("STOCKHISTORYLIST");
    // Makes a new, empty record at each call and keeps no pointer to it, so whoever calls it has
    // to see to its lifetime.
    f.record = [] {
        return new WhsStockCheckInfo;
    };
    f.keyProperty = QStringLiteral("wscNo");
    f.columns = {
        YVQColumnSpec("formNo", QT_TRANSLATE_NOOP("YVWhsHisRecordList", "Form Number")).wide(120),
        YVQColumnSpec("whsName", QT_TRANSLATE_NOOP("YVWhsHisRecordList", "Warehouse Name")).wide(100),
        YVQColumnSpec("wscUser", QT_TRANSLATE_NOOP("YVWhsHisRecordList", "Check Person")).wide(80),
        YVQColumnSpec("statusName", QT_TRANSLATE_NOOP("YVWhsHisRecordList", "Check Status")).wide(100),
        YVQColumnSpec("wscTime", QT_TRANSLATE_NOOP("YVWhsHisRecordList", "Wsc Time")).wide(100)};
    // The status code has no column, since the list shows statusName in its place. It is still
    // needed for each row, because workflow() names wscStatus as the property that holds the
    // status.
    f.bound = {QStringLiteral("wscStatus")};
    // Submit and regulate are not named here, as they are described in workflow(). There is no
    // delete command either, unlike in the toolbar of checkLines().
    f.toolbar = {QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_ADD"),
                 QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    // Every check in one table: the list has no pages.
    f.listGet = {QStringLiteral("YVWhsHisRecordList_GetCheckRecordList"),
                 QStringLiteral("whsStockCheckInfoList")};
    f.selectToEdit = QT_TRANSLATE_NOOP("YVWhsHisRecordList", "Please select a check record to edit.");
    // The window is passed twice, as the dialog's owner and as its Qt parent, so a dialog still
    // open is destroyed together with the window. The key is the wscNo of the check.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVWhsCheckRecordAdd(owner, owner, mode, key);
    };
    // Only a new check changes; a submitted or regulated one (or one of a status nobody knows)
    // stays as it is.
    f.locks = {YVQLock::on(QStringLiteral("YVQSYSACTION_EDIT"))
                   .onlyWhile({QLatin1String(New)},
                              QT_TRANSLATE_NOOP("YVWhsHisRecordList", "This record has been submitted or has been regulated."))
                   .guarding({QStringLiteral("YVWhsCheckRecordAdd_EditChkRecord")})};
    return f;
}

// A check moves one way: 100001 (New) by Submit to 100002 (Submitted), then by Regulate to 100003
// (Regulated). No transition leads back, and none starts from Regulated.
YVQWorkflow workflow()
{
    YVQWorkflow w;
    w.module = QStringLiteral("whs");
    w.textContext = "YVWhsHisRecordList";
    w.keyProperty = QStringLiteral("wscNo");
    w.statusProperty = QStringLiteral("wscStatus");
    // Emptied on purpose, so that no property is named here whatever value the struct starts with.
    w.workItemProperty.clear();
    // The codes are the same constants that the transitions below test and lead to, so a new
    // status needs an entry here as well as a rule in each transition.
    w.statuses = {{QLatin1String(New), QT_TRANSLATE_NOOP("YVWhsHisRecordList", "New"), QColor(255, 255, 255)},
                  {QLatin1String(Submitted), QT_TRANSLATE_NOOP("YVWhsHisRecordList", "Submitted"),
                   QColor(255, 255, 204)},
                  {QLatin1String(Regulated), QT_TRANSLATE_NOOP("YVWhsHisRecordList", "Regulated"),
                   QColor(204, 255, 204), false}};
    YVQTransition submit;
    submit.name = QStringLiteral("Submit");
    // QT_TRANSLATE_NOOP expands to its second argument, the bare literal, which is why it can
    // stand inside QStringLiteral. The stored text is therefore still the source text and not a
    // translation.
    submit.text = QStringLiteral(QT_TRANSLATE_NOOP("YVWhsHisRecordList", "Submit"));
    submit.icon = QStringLiteral("submit.png");
    // The name is made of the window and pane codes set in checks(), WHS_CHECK and
    // STOCKHISTORYLIST, followed by the command. Regulate's right has the same form, so a change
    // of either code there has to be repeated in both.
    submit.right = QStringLiteral("WHS_CHECK_STOCKHISTORYLIST_SUBMIT");
    submit.to = QLatin1String(Submitted);
    // A check of a status nobody knows takes neither command.
    submit.refusedIn({QLatin1String(Submitted)},
                     QT_TRANSLATE_NOOP("YVWhsHisRecordList",
                                       "This check history record has been submit so that can been submitted again."))
        .refusedIn({QLatin1String(Regulated)},
                   QT_TRANSLATE_NOOP("YVWhsHisRecordList",
                                     "This check history record has been regulated so that can been submitted."))
        .onlyWhile({QLatin1String(New)}, QString());
    submit.selectFirst =
        QStringLiteral(QT_TRANSLATE_NOOP("YVWhsHisRecordList", "Please select a record to submit."));
    // Only the check's number: the server knows its status and decides the next one.
    submit.request = {QStringLiteral("YVWhsCheckRecordAdd_submit"), QStringLiteral("whsStockCheckList")};
    // Same property as the workflow's key: the chosen check's wscNo is sent under this name.
    submit.keyParam = QStringLiteral("wscNo");
    submit.question = QStringLiteral(
        QT_TRANSLATE_NOOP("YVWhsHisRecordList", "Are you sure to submit check history record?"));
    submit.done = QStringLiteral(
        QT_TRANSLATE_NOOP("YVWhsHisRecordList", "A check record has been submited successfully."));
    // The second step, open to submitted checks alone. Its rules mirror those of submit with the
    // statuses shifted by one.
    YVQTransition regulate;
    regulate.name = QStringLiteral("Regulate");
    regulate.text = QStringLiteral(QT_TRANSLATE_NOOP("YVWhsHisRecordList", "Regulate"));
    regulate.icon = QStringLiteral("whsRegulate.png");
    regulate.right = QStringLiteral("WHS_CHECK_STOCKHISTORYLIST_REGULATE");
    regulate.to = QLatin1String(Regulated);
    // The two refusals give the known statuses their own messages, and onlyWhile with its empty
    // text covers what is left. A check at 100001 is told it has not been submitted, one at 100003
    // that it is already regulated, one at 100002 goes through, and an unknown code is turned away
    // without a text of its own.
    regulate.refusedIn({QLatin1String(New)}, QT_TRANSLATE_NOOP("YVWhsHisRecordList", "This record has not been submitted."))
        .refusedIn({QLatin1String(Regulated)},
                   QT_TRANSLATE_NOOP("YVWhsHisRecordList", "This record has been regulated so that can't be regulated again."))
        .onlyWhile({QLatin1String(Submitted)}, QString());
    regulate.selectFirst =
        QStringLiteral(QT_TRANSLATE_NOOP("YVWhsHisRecordList", "Please select a record to regulate."));
    // The request changes the warehouse's stock and no transition undoes it, hence the question
    // below that names this effect.
    regulate.request = {QStringLiteral("YVWhsHisRecordList_Regulate")};
    regulate.keyParam = QStringLiteral("wscNo");
    regulate.question = QStringLiteral(
        QT_TRANSLATE_NOOP("YVWhsHisRecordList", "Are you sure to regulate? The stock will be regulate"));
    regulate.done = QStringLiteral(
        QT_TRANSLATE_NOOP("YVWhsHisRecordList", "A check record has been regulated successfully."));
    // Listed in the order in which a check passes through them.
    w.transitions = {submit, regulate};
    return w;
}

// The lines of the check chosen in the window, for reading: the family names no dialog and no
// delete request, and its toolbar offers refresh and print. The same lines can be changed through
// checkLines(), inside the check dialog.
YVQRecordFamily differences()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("whs");
    f.textContext = "YVWhsDetailRecList";
    f.rightsWindow = QStringLiteral("WHS_CHECK");
    f.rightsPane = QStringLiteral("STOCKDETAILLIST");
    f.record = [] {
        return new WhsChkDiff;
    };
    f.keyProperty = QStringLiteral("scdNo");
    // The difference is the count less the book stock, so a shortage is negative: with 10 in the
    // books and 8 counted, scdQuantity is -2.
    f.columns = {
        YVQColumnSpec("entityName", QT_TRANSLATE_NOOP("YVWhsDetailRecList", "Material")).wide(80),
        YVQColumnSpec("entityTypeName", QT_TRANSLATE_NOOP("YVWhsDetailRecList", "Material Type")).wide(120),
        YVQColumnSpec("stockQuantity", QT_TRANSLATE_NOOP("YVWhsDetailRecList", "Stock Quantity")).wide(120),
        YVQColumnSpec("scdQuantity", QT_TRANSLATE_NOOP("YVWhsDetailRecList", "Stock different Quantity"))
            .wide(80),
        YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVWhsDetailRecList", "Unit")).wide(80)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVWhsDetailRecList_GetWhsList"), QStringLiteral("whsChkDiffList")};
    // The link in YVWhsCheckManageWin delivers the chosen check's number under this name. If the
    // two names drift apart, the list no longer learns which check to load.
    f.upstreamParams = {QStringLiteral("wscNo")};
    // Once a check was shown, an emptied list of checks only clears the differences.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}

// The header and the lines of one check in a single dialog. The lines belong to a stored wscNo, so
// the header has to be saved before lines can be added; until then linesHint tells the user so.
YVQRecordFamily checkDialog()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("whs");
    f.textContext = "YVWhsCheckRecordAdd";
    f.record = [] {
        return new WhsStockCheck;
    };
    f.keyProperty = QStringLiteral("wscNo");
    f.dialogGet = {QStringLiteral("YVWhsCheckRecordAdd_GetChkRecordInfo"),
                   QStringLiteral("whsStockCheckList")};
    // The add names whsStockCheck, while the get and the edit name whsStockCheckList, so the three
    // descriptions are not interchangeable.
    f.dialogAdd = {QStringLiteral("YVWhsCheckRecordAdd_AddChkRecord"), QStringLiteral("whsStockCheck")};
    f.dialogEdit = {QStringLiteral("YVWhsCheckRecordAdd_EditChkRecord"), QStringLiteral("whsStockCheckList")};
    f.addPrefix = QStringLiteral("WhsStockCheck.");
    f.addTitle = QT_TRANSLATE_NOOP("YVWhsCheckRecordAdd", "Add Check Record");
    f.editTitle = QT_TRANSLATE_NOOP("YVWhsCheckRecordAdd", "Edit Check Record");
    f.added = QT_TRANSLATE_NOOP("YVWhsCheckRecordAdd", "A check record has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVWhsCheckRecordAdd", "A check record has been edited successfully.");
    // A field takes two grid columns, which is why the second one in a row starts at column 2. The
    // pattern limits characters while bytes(100) limits the encoded length, so a text can meet the
    // first and break the second: 40 characters of three bytes each make 120 bytes.
    f.inputs = {
        YVQFieldSpec::line(QStringLiteral("formNo"), QT_TRANSLATE_NOOP("YVWhsCheckRecordAdd", "FormNo"))
            .at(0, 0)
            .bytes(100)
            .matching(QStringLiteral("^.{0,100}$"))
            .tip(QT_TRANSLATE_NOOP("YVWhsCheckRecordAdd", "Please input formNo of material check."))
            .defaultsTo(YVQValueSpec::documentNumber(QStringLiteral("WSC-"))),
        YVQFieldSpec::line(QStringLiteral("wscUser"), QT_TRANSLATE_NOOP("YVWhsCheckRecordAdd", "Checker"))
            .at(0, 2)
            .required()
            .bytes(100)
            .matching(QStringLiteral("^.{0,100}$"))
            .tip(QT_TRANSLATE_NOOP("YVWhsCheckRecordAdd", "Please input checker of material check.")),
        YVQFieldSpec::date(QStringLiteral("wscTime"), QT_TRANSLATE_NOOP("YVWhsCheckRecordAdd", "Check Time"))
            .at(1, 0)
            .tip(QT_TRANSLATE_NOOP("YVWhsCheckRecordAdd", "Please select date of material check."))
            .defaultsTo(YVQValueSpec::today()),
        // The warehouse counted: chosen once, when the check is recorded.
        YVQFieldSpec::picker(
            QStringLiteral("whsNo"), QT_TRANSLATE_NOOP("YVWhsCheckRecordAdd", "Warehouse name"),
            YVQFieldPicker::byRequest(
                {QStringLiteral("YVWhsCheckRecordAdd_GetWhs"), QStringLiteral("whsWarehouseInfoList")})
                .of<WhsWarehouse>(QStringLiteral("whsNo"), QStringLiteral("whsName"))
                .column(QStringLiteral("whsNo"), QT_TRANSLATE_NOOP("YVWhsCheckRecordAdd", "whs No"), 190)
                .column(QStringLiteral("whsName"), QT_TRANSLATE_NOOP("YVWhsCheckRecordAdd", "whs Name"), 190)
                .madeIn(QT_TRANSLATE_NOOP("YVWhsCheckRecordAdd",
                                          "Warehouses are made in Warehouse Management: Warehouse Info.")))
            .at(1, 2)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVWhsCheckRecordAdd", "Please select name of warehouse.")),
        YVQFieldSpec::memo(QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVWhsCheckRecordAdd", "Remark"))
            .at(2, 0)
            .span(3)
            .bytes(1024)
            .atMostHigh(100)
            .tip(QT_TRANSLATE_NOOP("YVWhsCheckRecordAdd", "Please input remark of material check."))};
    // Both fields checked here have no default and are marked required() above. The form number
    // and the date start with a default instead, and the remark may stay empty.
    f.checks = {
        YVQCheckSpec::notEmpty(QStringLiteral("wscUser"),
                               QT_TRANSLATE_NOOP("YVWhsCheckRecordAdd", "Please putin  Checker name.")),
        YVQCheckSpec::notEmpty(QStringLiteral("whsNo"),
                               QT_TRANSLATE_NOOP("YVWhsCheckRecordAdd", "Please select a warehouse"))};
    // In a new check the form number and the date come filled in, so the checker is the first
    // field left to type. An edit starts at the form number.
    f.resetFocus = QStringLiteral("wscUser");
    f.resetFocusEdit = QStringLiteral("formNo");
    f.dialogSize = QSize(750, 500);
    // An edit names the check it saves.
    f.options = YVQRecordFamily::EditSendsKey;
    // The dialog is both arguments of the pane, so the pane goes when the dialog goes.
    // YVWhsCheckRecordAdd::exchangeData addresses the lines pane as a YVQFollower to give it the
    // check's number.
    f.lines = [](YVQRecordDialog *dialog) -> QWidget * {
        return new YVWhsIntvenDiffList(dialog, dialog);
    };
    // Has to match the name in checkLines()' upstreamParams and the one that
    // YVWhsCheckRecordAdd::exchangeData passes on.
    f.linesParam = QStringLiteral("wscNo");
    f.linesHint = QT_TRANSLATE_NOOP("YVWhsCheckRecordAdd",
                                    "Please save check record at first,then you can edit the entity info.");
    return f;
}

// The lines of one check as shown inside the check dialog, where they can be added, edited and
// deleted. Adding and editing use two different dialog classes, chosen in the dialog lambda below.
YVQRecordFamily checkLines()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("whs");
    f.textContext = "YVWhsIntvenDiffList";
    f.record = [] {
        return new WhsStockEntityInfo;
    };
    f.keyProperty = QStringLiteral("scdNo");
    // A delete names the line by its scdNo, the same property that is the key of the list.
    f.deleteKeyParam = QStringLiteral("scdNo");
    // Book stock, count and difference stand side by side here, while differences() leaves the
    // count out. For a line with a book stock of 10 and a count of 8 they read 10, 8 and -2.
    f.columns = {
        YVQColumnSpec("scdNo", QT_TRANSLATE_NOOP("YVWhsIntvenDiffList", "Check Difference Number")).wide(100),
        YVQColumnSpec("entityName", QT_TRANSLATE_NOOP("YVWhsIntvenDiffList", "Material")).wide(120),
        YVQColumnSpec("entityTypeName", QT_TRANSLATE_NOOP("YVWhsIntvenDiffList", "Material Type")).wide(120),
        YVQColumnSpec("stockQuantity", QT_TRANSLATE_NOOP("YVWhsIntvenDiffList", "Stock Quantity")).wide(80),
        YVQColumnSpec("wscQuantity", QT_TRANSLATE_NOOP("YVWhsIntvenDiffList", "Check Quantity")).wide(80),
        YVQColumnSpec("scdQuantity", QT_TRANSLATE_NOOP("YVWhsIntvenDiffList", "Stock different Quantity"))
            .wide(80),
        YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVWhsIntvenDiffList", "Unit")).wide(100)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),
                 QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_DEL"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH")};
    f.listGet = {QStringLiteral("YVWhsDiffList_GetWhsList"), QStringLiteral("whsStockEntityInfoList")};
    f.listDelete = {QStringLiteral("YVWhsIntvenDiffList_DelRecord")};
    // The lines of the saved check: none is read or added before the check has its number.
    f.upstreamParams = {QStringLiteral("wscNo")};
    // Loading waits until the list has been given a check. Unlike differences(), this list does
    // not ask for its toolbar to stay enabled.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    f.selectToEdit = QT_TRANSLATE_NOOP("YVWhsIntvenDiffList", "Please select a check difference to edit.");
    // A line is added to the check on show.
    f.dialogContext = {{QStringLiteral("wscNo"), YVQValueSpec::listValue(QStringLiteral("wscNo"))}};
    // The context holds the values named in dialogContext above, here the number of the check
    // whose lines are on show.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key,
                  const QMap<QString, QString> &context) -> YVQRecordDialog * {
        const QString wscNo = context.value(QStringLiteral("wscNo"));
        // Without a check there is nothing to attach a line to, so no dialog is made and the
        // caller has to accept a null. This applies to edits as well as adds, although the edit
        // dialog does not take the number.
        if (wscNo.isEmpty())
            return nullptr;
        // An add needs the check's number and ignores the key, since the new line has none yet.
        if (mode == YVQRecordDialog::AddMode)
            return new YVWhsCheckEntityAdd(owner, owner, wscNo);
        // Any mode other than AddMode ends here. The key is the line's scdNo, which is enough for
        // the edit dialog to load and save it.
        return new YVWhsEditCheckRecord(owner, owner, key);
    };
    f.selectToDelete = QT_TRANSLATE_NOOP("YVWhsIntvenDiffList", "Please select a record to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVWhsIntvenDiffList", "Are you sure to delete?");
    f.deleted = QT_TRANSLATE_NOOP("YVWhsIntvenDiffList", "A check difference has been deleted successfully.");
    return f;
}

// The dialog for a line entered by hand. It has an add request and no get or edit request, because
// stored lines are changed through lineEdit(). The parameters sent are put together in
// YVWhsCheckEntityAdd::saveParams, so an input added here is not part of the request until it is
// added there too.
YVQRecordFamily lineAdd()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("whs");
    f.textContext = "YVWhsCheckEntityAdd";
    f.record = [] {
        return new WhsStockCheckDiff;
    };
    f.keyProperty = QStringLiteral("scdNo");
    f.dialogAdd = {QStringLiteral("YVWhsCheckEntityAdd_AddData"), QStringLiteral("whsStockCheckDiffList")};
    f.addTitle = QT_TRANSLATE_NOOP("YVWhsCheckEntityAdd", "Add Check Entity");
    f.added = QT_TRANSLATE_NOOP("YVWhsCheckEntityAdd", "A material has been added successfully.");
    // The order follows the dependencies: the type decides which picker the entity field opens,
    // and the picked entity decides the unit.
    f.inputs = {YVWhsEntityLine::typeField(
                    QStringLiteral("YVWhsCheckEntityAdd_GetEntityType"),
                    QT_TRANSLATE_NOOP("YVWhsCheckEntityAdd", "Entity Type"),
                    QT_TRANSLATE_NOOP("YVWhsCheckEntityAdd", "Please select type of material.")),
                // Picked from the spare-parts or the materials plug-in, by the type.
                YVWhsEntityLine::entityField(
                    QT_TRANSLATE_NOOP("YVWhsCheckEntityAdd", "Entity Name"),
                    QT_TRANSLATE_NOOP("YVWhsCheckEntityAdd", "Please select name of material."),
                    YVWhsEntityLine::entityPicker([](YVQRecordDialog *dialog) -> YVQPickerWinBase * {
                        // The picker callback gets the dialog as its base class, while
                        // makeEntityPicker belongs to the derived one. For any other dialog the
                        // cast gives null.
                        auto *add = qobject_cast<YVWhsCheckEntityAdd *>(dialog);
                        // Null has two sources: a dialog of another class, or makeEntityPicker
                        // itself when no type is chosen or the type has no picker.
                        return add ? add->makeEntityPicker() : nullptr;
                    })),
                YVWhsEntityLine::countField(
                    QStringLiteral("scdQuantity"), QT_TRANSLATE_NOOP("YVWhsCheckEntityAdd", "Entity Count"),
                    QT_TRANSLATE_NOOP("YVWhsCheckEntityAdd", "Please input count of entity.")),
                // The unit is the picked entity's: never chosen by hand.
                YVWhsEntityLine::unitField(
                    QStringLiteral("YVWhsCheckEntityAdd_GetUnit"),
                    QT_TRANSLATE_NOOP("YVWhsCheckEntityAdd", "Entity Unit"),
                    QT_TRANSLATE_NOOP("YVWhsCheckEntityAdd", "Please select unit of entity."))};
    // The checks follow the order of the inputs. The entity is tested through entityPicked and not
    // by its text, and what is sent for it is the entityNo of the record, not the name on show.
    f.checks = {
        YVQCheckSpec::notEmpty(QStringLiteral("entityType"),
                               QT_TRANSLATE_NOOP("YVWhsCheckEntityAdd", "Please select a material type")),
        YVQCheckSpec::custom(QStringLiteral("entityName"),
                             QT_TRANSLATE_NOOP("YVWhsCheckEntityAdd", "Please select a material name"),
                             YVWhsEntityLine::entityPicked),
        YVQCheckSpec::notEmpty(
            QStringLiteral("scdQuantity"),
            QT_TRANSLATE_NOOP("YVWhsCheckEntityAdd", "Please input the quantity of material")),
        // The text "0" alone: a count written with decimals passes.
        YVQCheckSpec::custom(
            QStringLiteral("scdQuantity"),
            QT_TRANSLATE_NOOP("YVWhsCheckEntityAdd", "The quantity of material can not be null"),
            [](QWidget *dialog) {
                // Spaces are dropped before the comparison, so a 0 typed with blanks around it is
                // refused as well. An empty count differs from 0 and would pass here; the check
                // before this one covers it. saveParams trims the same input.
                return YVWhsEntityLine::valueOf(dialog, QStringLiteral("scdQuantity")).trimmed() !=
                       QLatin1String("0");
            }),
        YVQCheckSpec::notEmpty(QStringLiteral("unitNo"),
                               QT_TRANSLATE_NOOP("YVWhsCheckEntityAdd", "Please select a material unit"))};
    f.resetFocus = QStringLiteral("entityType");
    f.dialogSize = QSize(350, 150);
    return f;
}

// Edits the count of a stored line. The count and the difference are two views of one value, and
// YVWhsEditCheckRecord recalculates one when the user types in the other.
YVQRecordFamily lineEdit()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("whs");
    f.textContext = "YVWhsEditCheckRecord";
    f.record = [] {
        return new WhsChkDiff;
    };
    f.keyProperty = QStringLiteral("scdNo");
    f.dialogGet = {QStringLiteral("YVWhsEditCheckRecord_GetWhsList"), QStringLiteral("whsChkDiffList")};
    f.dialogEdit = {QStringLiteral("YVWhsEditCheckRecord_EditEntity"),
                    QStringLiteral("whsStockCheckDiffList")};
    f.editTitle = QT_TRANSLATE_NOOP("YVWhsEditCheckRecord", "Edit Check Record");
    f.edited = QT_TRANSLATE_NOOP("YVWhsEditCheckRecord", "A check record has been edited successfully.");
    // Shared by both quantity inputs, so that a value valid in one has the same notation as its
    // counterpart in the other.
    const QString pattern = YVQQuantity::pattern();
    // The rows matter outside this function: YVWhsEditCheckRecord puts a unit label beside rows 1
    // to 3, the three quantities, and none beside the name in row 0. Of the four inputs
    // scdQuantity alone is not marked shownOnly(), and it is the one that saveParams reads.
    f.inputs = {YVQFieldSpec::line(QStringLiteral("entityName"),
                                   QT_TRANSLATE_NOOP("YVWhsEditCheckRecord", "Entity Name"))
                    .at(0, 0)
                    .required()
                    .readOnly()
                    .shownOnly(),
                YVQFieldSpec::line(QStringLiteral("stockQuantity"),
                                   QT_TRANSLATE_NOOP("YVWhsEditCheckRecord", "Stock Quantity"))
                    .at(1, 0)
                    .required()
                    .readOnly()
                    .shownOnly(),
                // Counted now: book stock plus the difference, never stored.
                YVQFieldSpec::line(QStringLiteral("nowQuantity"),
                                   QT_TRANSLATE_NOOP("YVWhsEditCheckRecord", "Now Quantity"))
                    .at(2, 0)
                    .required()
                    .matching(pattern)
                    .shownOnly(),
                YVQFieldSpec::line(QStringLiteral("scdQuantity"),
                                   QT_TRANSLATE_NOOP("YVWhsEditCheckRecord", "The Different"))
                    .at(3, 0)
                    .required()
                    .matching(pattern)};
    // The count is checked too, although it is not sent: an empty count means that the two inputs
    // no longer show a matching pair.
    f.checks = {
        YVQCheckSpec::notEmpty(QStringLiteral("nowQuantity"),
                               QT_TRANSLATE_NOOP("YVWhsEditCheckRecord", "The count can not be null")),
        YVQCheckSpec::notEmpty(QStringLiteral("scdQuantity"),
                               QT_TRANSLATE_NOOP("YVWhsEditCheckRecord", "The diff can not be null"))};
    // Typing the new count is the usual way in, and the difference then follows from it.
    f.resetFocus = QStringLiteral("nowQuantity");
    f.dialogSize = QSize(350, 180);
    return f;
}

} // namespace YVWhsCheckFamilies
