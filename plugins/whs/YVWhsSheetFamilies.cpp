/*
 * Builds the descriptions from which the stock sheet lists, their dialogs and their line dialogs
 * are made. Most functions take a variant that supplies the texts, requests and property names for
 * stock-in or stock-out, so one layout serves both. The sheetDialog family starts as a copy of
 * sheets and attaches a line list, whose own family, sheetLines, opens the add and edit dialogs.
 * The sheet number links these levels: it is passed down as wssIoNo, and without it no line dialog
 * is made.
 */
#include "YVWhsSheetFamilies.h"

#include "YVQRecordFamily.h"
#include "YVWhsEntityLine.h"
#include "YVWhsIOEntityAdd.h"
#include "YVWhsIOEntityEdit.h"
#include "YVWhsIORecordList.h"
#include "YVWhsSheetVariant.h"
#include "YvWhsStockSheetIn.h"
#include "YvWhsStockSheetOut.h"

#include "YVQRecordDialog.h"

#include "WhsSsiInfo.h"
#include "WhsSsoInfo.h"
#include "WhsStockEntity.h"
#include "WhsStockInout.h"
#include "WhsStockInoutWay.h"
#include "WhsStockIoEntity.h"

#include <YVQDtoObject.h>

#include <QColor>

namespace YVWhsSheetFamilies {

// The status in which sheets() permits editing and deleting.
const char *const Open = "050001";
// The status that a submit leads to and the one from which it is refused.
const char *const Submitted = "050002";

// Writes a number with at most five decimals and no trailing zeros. For example, 2.5 becomes
// "2.50000" and then "2.5", and 10 becomes "10.00000", then "10." and then "10". The limit for
// zero is half of the last printed digit, so -0.000004 gives "0".
QString quantityText(double value)
{
    // A sum that cancels out is no "-0".
    if (qAbs(value) < 0.000005)
        value = 0;
    QString text = QString::number(value, 'f', 5);
    // With five decimals there is a point in the text, and the loop stops there. The zeros of a
    // whole number such as 100 are therefore kept.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// Describes the sheet list of one direction. The property used as the row key also names the key
// parameter of the delete request.
YVQRecordFamily sheets(const YVWhsSheetVariant &v)
{
    YVQRecordFamily f;
    f.module = QStringLiteral("whs");
    f.textContext = "YVWhsStockSheetList";
    f.rightsWindow = v.rightsWindow;
    f.rightsPane = v.rightsPane;
    f.keyProperty = v.keyProperty;
    f.deleteKeyParam = v.keyProperty;
    // The record class and the columns change together, because each column names a property of
    // that record.
    if (v.isIn()) {
        f.record = [] {
            return new WhsSsiInfo;
        };
        // The time column is worded like the stock-out list's: a record's property name ("ssiTime")
        // means nothing to a user and has no translation.
        f.columns = {YVQColumnSpec("ssiNo", QT_TRANSLATE_NOOP("YVWhsStockSheetList", "In Sheet Number")).wide(100),
                     YVQColumnSpec("whsName", QT_TRANSLATE_NOOP("YVWhsStockSheetList", "Warehouse Name")).wide(150),
                     YVQColumnSpec("ssiTypeName", QT_TRANSLATE_NOOP("YVWhsStockSheetList", "Stock In Type")).wide(100),
                     YVQColumnSpec("handler", QT_TRANSLATE_NOOP("YVWhsStockSheetList", "Handler")).wide(100),
                     YVQColumnSpec("ssiTime", QT_TRANSLATE_NOOP("YVWhsStockSheetList", "Stock In Time")).wide(90),
                     YVQColumnSpec("ssiStatus", QT_TRANSLATE_NOOP("YVWhsStockSheetList", "Stock In Status"))};
    } else {
        f.record = [] {
            return new WhsSsoInfo;
        };
        f.columns = {YVQColumnSpec("ssoNo", QT_TRANSLATE_NOOP("YVWhsStockSheetList", "Out Sheet Number")).wide(100),
                     YVQColumnSpec("whsName", QT_TRANSLATE_NOOP("YVWhsStockSheetList", "Warehouse Name")).wide(150),
                     YVQColumnSpec("ssoTypeName", QT_TRANSLATE_NOOP("YVWhsStockSheetList", "Stock Out Type")).wide(100),
                     YVQColumnSpec("handler", QT_TRANSLATE_NOOP("YVWhsStockSheetList", "Handler")).wide(100),
                     YVQColumnSpec("ssoTime", QT_TRANSLATE_NOOP("YVWhsStockSheetList", "Stock Out Time")).wide(90),
                     YVQColumnSpec("ssoStatus", QT_TRANSLATE_NOOP("YVWhsStockSheetList", "Stock Out Status"))};
    }
    // The workflow reads the status under this same property name.
    f.bound = {v.status};
    // The first command comes from the variant, and the rest are the same for both directions.
    f.toolbar = {v.newAction,
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = v.listGet;
    f.listDelete = v.remove;
    // The sheets of the warehouse chosen on the left.
    f.upstreamParams = {QStringLiteral("whsNo")};
    // Once a warehouse was shown, none chosen only clears the sheets: the commands say what is missing.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    f.selectToEdit = v.selectToEdit;
    f.selectToDelete = v.selectToDelete;
    f.deleteQuestion = v.deleteQuestion;
    f.deleted = v.deleted;
    // An open sheet is edited and deleted; a submitted one stays as it was booked.
    f.locks = {YVQLock::on(QStringLiteral("YVQSYSACTION_EDIT"))
                   .onlyWhile({QLatin1String(Open)}, QLatin1String(v.notEditable))
                   .guarding(v.dialogEdit),
               YVQLock::on(QStringLiteral("YVQSYSACTION_DEL")).onlyWhile({QLatin1String(Open)}, QLatin1String(v.notDeletable))};
    // This entry is what puts whsNo into the map that the dialog lambda below receives.
    f.dialogContext = {{QStringLiteral("whsNo"), YVQValueSpec::listValue(QStringLiteral("whsNo"))}};
    // The lambda captures this bool by value, so opening a dialog later needs nothing from v.
    const bool in = v.isIn();
    f.dialog = [in](YVQAppWinBase *owner, int mode, const QString &key,
                    const QMap<QString, QString> &c) -> YVQRecordDialog * {
        const QString whsNo = c.value(QStringLiteral("whsNo"));
        // No sheet is opened without a warehouse, whether for adding or editing. The caller gets
        // null and must expect it.
        if (whsNo.isEmpty())
            return nullptr;
        if (in)
            return new YvWhsStockSheetIn(owner, owner, mode, key, whsNo);
        return new YvWhsStockSheetOut(owner, owner, mode, key, whsNo);
    };
    return f;
}

// Describes the two statuses of a sheet and the one step between them, from open to submitted. It
// uses the same key property and text context as sheets(), since it acts on rows of that list.
YVQWorkflow workflow(const YVWhsSheetVariant &v)
{
    YVQWorkflow w;
    w.module = QStringLiteral("whs");
    w.textContext = "YVWhsStockSheetList";
    w.keyProperty = v.keyProperty;
    w.statusProperty = v.status;
    // An open sheet is shown in white and a submitted one in light green.
    w.statuses = {{QLatin1String(Open), QT_TRANSLATE_NOOP("YVWhsStockSheetList", "Open"), QColor(255, 255, 255)},
                  {QLatin1String(Submitted), QT_TRANSLATE_NOOP("YVWhsStockSheetList", "Submitted"),
                   QColor(204, 255, 204), false}};
    YVQTransition submit;
    submit.name = QStringLiteral("Submit");
    submit.text = v.submitText;
    submit.icon = QStringLiteral("submit.png");
    // The right is put together from the window and the pane, so a window X with a pane Y gives
    // X_Y_SUBMIT. A changed rights name in the variant therefore changes this right as well.
    submit.right = v.rightsWindow + QLatin1Char('_') + v.rightsPane + QStringLiteral("_SUBMIT");
    // Only a submitted sheet is refused: the server decides what any other status allows.
    submit.refusedIn({QLatin1String(Submitted)}, QLatin1String(v.submittedAlready));
    submit.to = QLatin1String(Submitted);
    submit.selectFirst = v.selectToSubmit;
    submit.request = v.submit;
    // Both directions send the sheet number as wssIoNo, whatever the key property of their record
    // is called. The optType parameter below tells the server which direction is meant.
    submit.keyParam = QStringLiteral("wssIoNo");
    submit.params = {{QStringLiteral("optType"), v.optType}};
    submit.question = v.submitQuestion;
    submit.done = v.submitted;
    w.transitions = {submit};
    return w;
}

// Describes the dialog of one sheet. It starts from the list's family so that module, record
// class, key and locks agree with the list, and then replaces or adds what belongs to the dialog.
YVQRecordFamily sheetDialog(const YVWhsSheetVariant &v)
{
    YVQRecordFamily f = sheets(v);
    // The copied function opens a sheet from the list. This family describes that sheet dialog
    // itself, so the function is dropped.
    f.dialog = nullptr;
    // The captions below are marked under this context, and they would not be found under the
    // list's context that was copied.
    f.textContext = "YVWhsStockSheet";
    f.dialogGet = v.dialogGet;
    f.dialogAdd = v.dialogAdd;
    f.dialogEdit = v.dialogEdit;
    f.addPrefix = v.addPrefix;
    // Adding and editing share one title.
    f.addTitle = v.title;
    f.editTitle = v.title;
    f.added = v.added;
    f.edited = v.edited;
    // The sheet's warehouse is the one it was opened for, shown by its name.
    f.reads = {YVQFormRead(v.warehouseName)
                   .with(QStringLiteral("whsNo"), YVQValueSpec::context(QStringLiteral("whsNo")))
                   .filling(QStringLiteral("whsName"), QStringLiteral("whsName"))};
    // The fixed inoutType parameter is what separates the ways of stock-in from those of
    // stock-out. The code is the value of a choice and the name is its text.
    const YVQLookupSpec ways =
        // Both kinds ask for their ways under the stock-in request's name.
        YVQLookupSpec({QStringLiteral("YVWhsStockSheetIn_GetStockInType"), QStringLiteral("whsStockInoutWayList")})
            .of<WhsStockInoutWay>(QStringLiteral("inoutWayCd"), QStringLiteral("inoutWayName"))
            .with(QStringLiteral("inoutType"), YVQValueSpec::fixed(v.inoutType));
    YVQFieldSpec memo = YVQFieldSpec::memo(QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVWhsStockSheet", "Remark"))
                            .at(3, 0)
                            .span(3)
                            .atMostHigh(60)
                            .tip(v.memoTip);
    // A limit of zero or less leaves the remark without one. This has to be settled before memo is
    // copied into the inputs below.
    if (v.memoBytes > 0)
        memo.bytes(v.memoBytes);
    // The warehouse name is filled by the read above and cannot be typed, so it is kept on reset,
    // since the user could not enter it again. The date starts as today. No way is chosen in
    // advance, which leaves that decision to the user.
    f.inputs = {YVQFieldSpec::line(QStringLiteral("handler"), QT_TRANSLATE_NOOP("YVWhsStockSheet", "Handler"))
                    .at(0, 0)
                    .bytes(100)
                    .matching(QStringLiteral("^.{0,100}$"))
                    .tip(v.handlerTip),
                YVQFieldSpec::line(v.person, v.personCaption)
                    .at(0, 2)
                    .bytes(100)
                    .matching(QStringLiteral("^.{0,100}$"))
                    .tip(v.personTip),
                YVQFieldSpec::line(QStringLiteral("whsName"), QT_TRANSLATE_NOOP("YVWhsStockSheet", "Warehouse Name"))
                    .at(1, 0)
                    .required()
                    .readOnly()
                    .shownOnly()
                    .tip(v.warehouseTip)
                    .keptOnReset(),
                YVQFieldSpec::date(v.time, v.dateCaption).at(1, 2).tip(v.dateTip).defaultsTo(YVQValueSpec::today()),
                YVQFieldSpec::combo(v.typeNo, v.wayCaption)
                    .at(2, 0)
                    .required()
                    .tip(v.wayTip)
                    .choices(ways)
                    .firstChoice(false),
                memo};
    // The warehouse name is checked although it is read-only: if the read brought no name, the
    // sheet is not saved. The second check catches a way left unchosen.
    f.checks = {YVQCheckSpec::notEmpty(QStringLiteral("whsName"),
                                       QT_TRANSLATE_NOOP("YVWhsStockSheet", "Please select a warehouse name")),
                YVQCheckSpec::notEmpty(v.typeNo, v.missingWay)};
    f.resetFocus = QStringLiteral("handler");
    f.dialogSize = QSize(600, 500);
    // The lambda keeps this pointer and uses it when the line list is made. The variant must
    // therefore outlive the family and the dialogs built from it.
    const YVWhsSheetVariant *variant = &v;
    f.lines = [variant](YVQRecordDialog *dialog) -> QWidget * {
        // The dialog is both owner and parent of the line list, and the warehouse is the one in
        // its context.
        return new YVWhsIORecordList(dialog, dialog, *variant,
                                     dialog->contextValue(QStringLiteral("whsNo")));
    };
    // The same name stands in the upstream parameters of sheetLines, so the number of a saved
    // sheet reaches the line list through it.
    f.linesParam = QStringLiteral("wssIoNo");
    f.linesHint = v.hint;
    return f;
}

// Describes the lines inside a sheet dialog. The variant matters here only for the line dialogs;
// columns, requests and texts are the same in both directions.
YVQRecordFamily sheetLines(const YVWhsSheetVariant &v)
{
    YVQRecordFamily f;
    f.module = QStringLiteral("whs");
    f.textContext = "YVWhsIORecordList";
    f.record = [] {
        return new WhsStockIoEntity;
    };
    f.keyProperty = QStringLiteral("wsioNo");
    // A delete request names the line by its own number, not by the number of its sheet.
    f.deleteKeyParam = QStringLiteral("wsioNo");
    f.columns = {YVQColumnSpec("entityName", QT_TRANSLATE_NOOP("YVWhsIORecordList", "Entity")).wide(160),
                 YVQColumnSpec("wsioQuantity", QT_TRANSLATE_NOOP("YVWhsIORecordList", "Count")).wide(100),
                 YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVWhsIORecordList", "Unit")).wide(100)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"), QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL")};
    f.listGet = {QStringLiteral("YVWhsIORecordList_GetWhsIORecordList"), QStringLiteral("whsStockIoEntityList")};
    f.listDelete = {QStringLiteral("YVWhsIORecordList_DelEntity")};
    // The lines of the saved sheet: none is read or added before the sheet has its number.
    f.upstreamParams = {QStringLiteral("wssIoNo")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    f.selectToEdit = QT_TRANSLATE_NOOP("YVWhsIORecordList", "Please select a IO record to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVWhsIORecordList", "Please select a IO record to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVWhsIORecordList", "Are you sure to delete a entity?");
    f.deleted = QT_TRANSLATE_NOOP("YVWhsIORecordList", "A record has been deleted successfully.");
    // A line is added to the saved sheet of its warehouse, and edited in its count alone.
    f.dialogContext = {{QStringLiteral("wssIoNo"), YVQValueSpec::listValue(QStringLiteral("wssIoNo"))},
                       {QStringLiteral("whsNo"), YVQValueSpec::listValue(QStringLiteral("whsNo"))}};
    // Captured as a pointer and handed on to the line dialogs, which keep a reference to it, so
    // the variant has to outlive them too.
    const YVWhsSheetVariant *variant = &v;
    f.dialog = [variant](YVQAppWinBase *owner, int mode, const QString &key,
                         const QMap<QString, QString> &c) -> YVQRecordDialog * {
        const QString sheetNo = c.value(QStringLiteral("wssIoNo"));
        // Without a sheet number there is nothing a line could belong to, so no dialog is made in
        // either mode.
        if (sheetNo.isEmpty())
            return nullptr;
        // Only adding needs the warehouse, because the stock-out picker is limited to what it
        // holds. Every other mode opens the edit dialog, which finds its line by key alone.
        if (mode == YVQRecordDialog::AddMode)
            return new YVWhsIOEntityAdd(owner, owner, *variant, sheetNo, c.value(QStringLiteral("whsNo")));
        return new YVWhsIOEntityEdit(owner, owner, *variant, key);
    };
    return f;
}

// Describes a view of a sheet's lines for reading. It has the record class of sheetLines but its
// own request and texts, no dialog or delete request, and Refresh as its one command.
YVQRecordFamily ioDetail()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("whs");
    f.textContext = "YVWhsIODetail";
    f.record = [] {
        return new WhsStockIoEntity;
    };
    f.keyProperty = QStringLiteral("wsioNo");
    f.columns = {YVQColumnSpec("entityName", QT_TRANSLATE_NOOP("YVWhsIODetail", "Material")).wide(150),
                 YVQColumnSpec("wsioQuantity", QT_TRANSLATE_NOOP("YVWhsIODetail", "Count")).wide(100),
                 YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVWhsIODetail", "Unit")).wide(100)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH")};
    f.listGet = {QStringLiteral("YVWhsIODetail_GetIODetail"), QStringLiteral("whsStockIoEntityList")};
    f.upstreamParams = {QStringLiteral("wssIoNo")};
    // The list waits for a sheet number before its first load and, unlike sheetLines, is not
    // paged.
    f.options = YVQRecordFamily::NoFirstLoad;
    return f;
}

// Describes the dialog for a new line. The family is the same for both directions; what differs is
// decided in YVWhsIOEntityAdd, by makeEntityPicker and saveParams.
YVQRecordFamily lineAdd(const YVWhsSheetVariant &v)
{
    YVQRecordFamily f;
    f.module = QStringLiteral("whs");
    f.textContext = "YVWhsIOEntityAdd";
    f.record = [] {
        return new WhsStockInout;
    };
    f.keyProperty = QStringLiteral("wsioNo");
    // The result of the request is a WhsStockInout, while the line lists read WhsStockIoEntity
    // records.
    f.dialogAdd = {QStringLiteral("YVWhsIOEntityAdd_AddData"), QStringLiteral("whsStockInout")};
    f.addTitle = QT_TRANSLATE_NOOP("YVWhsIOEntityAdd", "Add Entity");
    f.added = QT_TRANSLATE_NOOP("YVWhsIOEntityAdd", "A material has been added successfully.");
    f.inputs = {
        YVWhsEntityLine::typeField(QStringLiteral("YVWhsIOEntityAdd_GetEntityType"),
                                   QT_TRANSLATE_NOOP("YVWhsIOEntityAdd", "Entity Type"),
                                   QT_TRANSLATE_NOOP("YVWhsIOEntityAdd", "Please select type of material.")),
        // The entity is picked, never typed: the picker depends on the direction and the type.
        YVWhsEntityLine::entityField(
            QT_TRANSLATE_NOOP("YVWhsIOEntityAdd", "Entity Name"),
            QT_TRANSLATE_NOOP("YVWhsIOEntityAdd", "Please select name of material."),
            YVWhsEntityLine::entityPicker([](YVQRecordDialog *dialog) -> YVQPickerWinBase * {
                // The lambda receives a general record dialog, so the cast is needed to reach
                // makeEntityPicker. A dialog of another class gets no picker.
                auto *add = qobject_cast<YVWhsIOEntityAdd *>(dialog);
                return add ? add->makeEntityPicker() : nullptr;
            })
                // What the warehouse holds is named by its stock entity.
                .handing(QStringLiteral("entityNo"), QStringLiteral("entityNo"))),
        YVWhsEntityLine::countField(QStringLiteral("wsioQuantity"),
                                    QT_TRANSLATE_NOOP("YVWhsIOEntityAdd", "Entity Count"),
                                    QT_TRANSLATE_NOOP("YVWhsIOEntityAdd", "Please input count of material.")),
        // The unit is the picked entity's: never chosen by hand.
        YVWhsEntityLine::unitField(QStringLiteral("YVWhsIOEntityAdd_GetUnit"),
                                   QT_TRANSLATE_NOOP("YVWhsIOEntityAdd", "Entity Unit"),
                                   QT_TRANSLATE_NOOP("YVWhsIOEntityAdd", "Please select unit of material."))};
    // An empty count would also fail the test for more than zero, because it converts to 0. The
    // separate notEmpty check lets the user read that the count is missing, not that it is too
    // small.
    f.checks = {
        YVQCheckSpec::notEmpty(QStringLiteral("entityType"),
                               QT_TRANSLATE_NOOP("YVWhsIOEntityAdd", "Please select a material type")),
        YVQCheckSpec::custom(QStringLiteral("entityName"),
                             QT_TRANSLATE_NOOP("YVWhsIOEntityAdd", "Please select a material name"),
                             YVWhsEntityLine::entityPicked),
        YVQCheckSpec::notEmpty(QStringLiteral("wsioQuantity"),
                               QT_TRANSLATE_NOOP("YVWhsIOEntityAdd", "Please input quantity of  material")),
        YVQCheckSpec::custom(
            QStringLiteral("wsioQuantity"),
            QT_TRANSLATE_NOOP("YVWhsIOEntityAdd", "The quantity of  material can not <=0"),
            [](QWidget *dialog) {
                // Text that is not a number converts to 0 and is refused, as is "-1", while "0.5"
                // passes.
                return YVWhsEntityLine::valueOf(dialog, QStringLiteral("wsioQuantity")).toDouble() > 0;
            }),
        YVQCheckSpec::notEmpty(QStringLiteral("unitNo"),
                               QT_TRANSLATE_NOOP("YVWhsIOEntityAdd", "Please select a material unit"))};
    f.resetFocus = QStringLiteral("entityType");
    f.dialogSize = QSize(350, 150);
    Q_UNUSED(v)
    return f;
}

// Describes the dialog for changing a line. The variant is unused here, since YVWhsIOEntityEdit
// adds the direction to the request in saveParams.
YVQRecordFamily lineEdit(const YVWhsSheetVariant &v)
{
    YVQRecordFamily f;
    f.module = QStringLiteral("whs");
    f.textContext = "YVWhsIOEntityEdit";
    f.record = [] {
        return new WhsStockIoEntity;
    };
    f.keyProperty = QStringLiteral("wsioNo");
    // The line is read under one result name and saved under another, so the two are not
    // interchangeable.
    f.dialogGet = {QStringLiteral("YVWhsIOEntityEdit_GetEntityInfo"), QStringLiteral("whsStockIoEntityList")};
    f.dialogEdit = {QStringLiteral("YVWhsIOEntityEdit_SaveEntity"), QStringLiteral("whsStockInout")};
    f.editTitle = QT_TRANSLATE_NOOP("YVWhsIOEntityEdit", "Edit Entity");
    f.edited = QT_TRANSLATE_NOOP("YVWhsIOEntityEdit", "A material has been edited successfully.");
    // The entity name is only displayed, and for that reason saveParams takes the entity number
    // from the record.
    f.inputs = {YVQFieldSpec::line(QStringLiteral("entityName"),
                                   QT_TRANSLATE_NOOP("YVWhsIOEntityEdit", "Entity Name"))
                    .at(1, 0)
                    .span(3)
                    .readOnly()
                    .shownOnly()
                    .tip(QT_TRANSLATE_NOOP("YVWhsIOEntityEdit", "Please select name of material.")),
                YVWhsEntityLine::countField(
                    QStringLiteral("wsioQuantity"), QT_TRANSLATE_NOOP("YVWhsIOEntityEdit", "Entity Count"),
                    QT_TRANSLATE_NOOP("YVWhsIOEntityEdit", "Please input count of material.")),
                YVWhsEntityLine::unitField(
                    QStringLiteral("YVWhsIOEntityEdit_GetUnit"),
                    QT_TRANSLATE_NOOP("YVWhsIOEntityEdit", "Entity Unit"),
                    QT_TRANSLATE_NOOP("YVWhsIOEntityEdit", "Please select unit of material."))};
    f.checks = {
        YVQCheckSpec::notEmpty(QStringLiteral("wsioQuantity"),
                               QT_TRANSLATE_NOOP("YVWhsIOEntityEdit", "Please putin a material count")),
        // Zero however it is written (0, 0.0, 00).
        YVQCheckSpec::custom(
            QStringLiteral("wsioQuantity"),
            QT_TRANSLATE_NOOP("YVWhsIOEntityEdit", "The material count can not be zero"),
            [](QWidget *dialog) {
                // A negative count is refused here too, under the same message.
                return YVWhsEntityLine::valueOf(dialog, QStringLiteral("wsioQuantity")).toDouble() > 0;
            }),
        YVQCheckSpec::notEmpty(QStringLiteral("unitNo"),
                               QT_TRANSLATE_NOOP("YVWhsIOEntityEdit", "Please select a material unit"))};
    f.resetFocus = QStringLiteral("entityName");
    f.dialogSize = QSize(400, 125);
    Q_UNUSED(v)
    return f;
}

// Describes the rows offered by the stock-out picker. It takes no variant, because picking from
// held stock belongs to stock-out lines alone.
YVQRecordFamily heldEntities()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("whs");
    f.textContext = "YVWhsOutEntitySelectWin";
    f.record = [] {
        return new WhsStockEntity;
    };
    // A row is identified by its stock number, while a pick hands back the entity number.
    f.keyProperty = QStringLiteral("stockNo");
    // The picker hands back these three values. unitNo has no column of its own, so it must be
    // named here to be available.
    f.bound = {QStringLiteral("entityNo"), QStringLiteral("entityName"), QStringLiteral("unitNo")};
    f.columns = {YVQColumnSpec("entityNo", QT_TRANSLATE_NOOP("YVWhsOutEntitySelectWin", "entityNo")).wide(110),
                 YVQColumnSpec("entityName", QT_TRANSLATE_NOOP("YVWhsOutEntitySelectWin", "entityName")).wide(130),
                 YVQColumnSpec("stockQuantity", QT_TRANSLATE_NOOP("YVWhsOutEntitySelectWin", "stockQuantity")).wide(60),
                 YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVWhsOutEntitySelectWin", "unitName")).wide(60)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH")};
    f.listGet = {QStringLiteral("YVWhsIOEntityAddOut_GetEntityName"), QStringLiteral("whsStockEntityList")};
    // The picker sets both parameters. With NoFirstLoad the list does not query before it has
    // them.
    f.upstreamParams = {QStringLiteral("entityType"), QStringLiteral("whsNo")};
    f.options = YVQRecordFamily::NoFirstLoad;
    return f;
}

} // namespace YVWhsSheetFamilies
