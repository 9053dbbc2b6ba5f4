/*
 * Fills the two tables that let the same list, dialog and line code handle both directions of
 * stock movement. in() and out() each build their table in a lambda on the first call, keep it as
 * a static const and from then on hand out a reference to that one object. Both set the same
 * fields in the same order, so they can be compared line by line. No compiler check ties them
 * together: a field added to the struct but set in one function only keeps its default (null,
 * empty or 0) in the other.
 */
#include "YVWhsSheetVariant.h"

#include "YVQRecordFamily.h"

#include <QCoreApplication>

// The lambda's inner v is a plain, changeable table that hides the static of the same name; its
// result initialises the static, which is const from then on. Since C++11 this runs once even if
// two threads make the first call together. The object lasts until the program ends, so callers
// may keep the reference.
const YVWhsSheetVariant &YVWhsSheetVariant::in()
{
    static const YVWhsSheetVariant v = [] {
        YVWhsSheetVariant v;
        v.kind = YVWhsSheetVariant::In;
        v.rightsWindow = QStringLiteral("WHS_WHSIN");
        v.rightsPane = QStringLiteral("STOCKINLIST");
        v.newAction = QStringLiteral("STOCKIN");
        v.newIcon = QStringLiteral("whsIn.png");
        // YVWhsStackIoWin::description() spells this name out itself when it links the sheets to
        // their lines, so a rename has to be made in both places.
        v.keyProperty = QStringLiteral("ssiNo");
        v.status = QStringLiteral("ssiStatusNo");
        v.person = QStringLiteral("ssiSender");
        v.time = QStringLiteral("ssiTime");
        v.typeNo = QStringLiteral("ssiTypeNo");
        v.typeParam = QStringLiteral("ssiType");
        v.statusParam = QStringLiteral("ssiStatus");
        v.optType = QStringLiteral("in");
        v.inoutType = QStringLiteral("1");
        // The same stem as the second string of dialogAdd, with the dot as part of the value; keep
        // the two in step.
        v.addPrefix = QStringLiteral("whsStockSheetIn.");
        // In these specs the first string differs each time while the second may repeat: listGet
        // and dialogGet share whsSsiInfoList, and submit, dialogAdd and dialogEdit share
        // whsStockSheetIn.
        v.listGet = {QStringLiteral("YVWhsStockInList_GetWhsStockInList"), QStringLiteral("whsSsiInfoList")};
        v.submit = {QStringLiteral("YVWhsStockSheetIn_submit"), QStringLiteral("whsStockSheetIn")};
        v.remove = {QStringLiteral("YVWhsStockSheetIn_DeleteSheet")};
        v.warehouseName = {QStringLiteral("YVWhsStockSheetIn_GetWhsName"), QStringLiteral("whsWarehouseInfoList")};
        v.dialogGet = {QStringLiteral("YVWhsStockSheetIn_GetSsiInfo"), QStringLiteral("whsSsiInfoList")};
        v.dialogAdd = {QStringLiteral("YVWhsStockSheetIn_AddIn"), QStringLiteral("whsStockSheetIn")};
        v.dialogEdit = {QStringLiteral("YVWhsStockSheetIn_EditIn"), QStringLiteral("whsStockSheetIn")};
        // QT_TRANSLATE_NOOP only marks a text for extraction and yields the plain literal, so
        // these fields hold source text that still has to be translated where it is shown. That
        // lookup must name the same context as here; under another one the entry isn't found and
        // the source text appears. Literals live as long as the program, so bare pointers are
        // enough.
        v.newText = QT_TRANSLATE_NOOP("YVWhsStockSheetList", "Stock In");
        v.submitText = QT_TRANSLATE_NOOP("YVWhsStockSheetList", "submit");
        // A key in the shape of an identifier: without a catalogue entry, translation returns it
        // unchanged.
        v.printTitle = QT_TRANSLATE_NOOP("YVWhsStockSheetList", "YVWhsStockInList");
        v.selectToSubmit = QT_TRANSLATE_NOOP("YVWhsStockSheetList", "Please select a stock sheet in to submit.");
        v.submittedAlready = QT_TRANSLATE_NOOP("YVWhsStockSheetList", "This stock sheet in has been submitted,so you can't submit again.");
        v.submitQuestion = QT_TRANSLATE_NOOP("YVWhsStockSheetList", "Are you sure to submit a stock sheet in?");
        v.submitted = QT_TRANSLATE_NOOP("YVWhsStockSheetList", "A warehouse stock sheet in has been submitted successfully.");
        v.selectToEdit = QT_TRANSLATE_NOOP("YVWhsStockSheetList", "Please select a stock sheet in to edit.");
        v.notEditable = QT_TRANSLATE_NOOP("YVWhsStockSheetList", "This stock sheet in has been submitted,not allow to edit.");
        v.selectToDelete = QT_TRANSLATE_NOOP("YVWhsStockSheetList", "Please select a stock sheet in to delete.");
        v.notDeletable = QT_TRANSLATE_NOOP("YVWhsStockSheetList", "This stock sheet in has been submitted,not allow to delete.");
        v.deleteQuestion = QT_TRANSLATE_NOOP("YVWhsStockSheetList", "Are you sure to delete a stock sheet in?");
        v.deleted = QT_TRANSLATE_NOOP("YVWhsStockSheetList", "A warehouse stock sheet in has been deleted successfully.");
        // From here on the context is YVWhsStockSheet, so a text moved across this border needs
        // its context changed as well as its place.
        v.title = QT_TRANSLATE_NOOP("YVWhsStockSheet", "Stock Sheet In");
        v.hint = QT_TRANSLATE_NOOP("YVWhsStockSheet", "Please save stock sheet in at first,then you can edit the entity info.");
        v.personCaption = QT_TRANSLATE_NOOP("YVWhsStockSheet", "Sender");
        v.personTip = QT_TRANSLATE_NOOP("YVWhsStockSheet", "Please input sender of the stock in.");
        v.handlerTip = QT_TRANSLATE_NOOP("YVWhsStockSheet", "Please input handler of the stock in.");
        v.warehouseTip = QT_TRANSLATE_NOOP("YVWhsStockSheet", "Please select name of the warehouse.");
        v.dateCaption = QT_TRANSLATE_NOOP("YVWhsStockSheet", "Stock In Date");
        v.dateTip = QT_TRANSLATE_NOOP("YVWhsStockSheet", "Please select date of the stock in.");
        v.wayCaption = QT_TRANSLATE_NOOP("YVWhsStockSheet", "Stock In Way");
        v.wayTip = QT_TRANSLATE_NOOP("YVWhsStockSheet", "Please select way of the stock in.");
        v.memoTip = QT_TRANSLATE_NOOP("YVWhsStockSheet", "Please input remark of the stock sheet in.");
        v.missingWay = QT_TRANSLATE_NOOP("YVWhsStockSheet", "Please select a stock in way");
        v.added = QT_TRANSLATE_NOOP("YVWhsStockSheet", "A warehouse stock sheet in has been added successfully.");
        v.edited = QT_TRANSLATE_NOOP("YVWhsStockSheet", "A stock sheet in has been edited successfully.");
        v.memoBytes = 0;
        return v;
    }();
    return v;
}

// Same scheme as in(), with a static of its own: the first call builds only the stock-out table,
// and neither function needs the other to have run.
const YVWhsSheetVariant &YVWhsSheetVariant::out()
{
    static const YVWhsSheetVariant v = [] {
        YVWhsSheetVariant v;
        // Can't be left out: kind defaults to In, so without this line isIn() would answer true
        // for the stock-out table.
        v.kind = YVWhsSheetVariant::Out;
        v.rightsWindow = QStringLiteral("WHS_WHSOUT");
        v.rightsPane = QStringLiteral("STOCKOUTLIST");
        v.newAction = QStringLiteral("STOCKOUT");
        v.newIcon = QStringLiteral("whsOut.png");
        v.keyProperty = QStringLiteral("ssoNo");
        v.status = QStringLiteral("ssoStatusNo");
        v.person = QStringLiteral("ssoTaker");
        v.time = QStringLiteral("ssoTime");
        v.typeNo = QStringLiteral("ssoTypeNo");
        v.typeParam = QStringLiteral("ssoType");
        v.statusParam = QStringLiteral("ssoStatus");
        v.optType = QStringLiteral("out");
        v.inoutType = QStringLiteral("2");
        v.addPrefix = QStringLiteral("whsStockSheetOut.");
        v.listGet = {QStringLiteral("YVWhsStockOutList_GetWhsStockOutList"), QStringLiteral("whsSsoInfoList")};
        v.submit = {QStringLiteral("YVWhsStockSheetOut_submit"), QStringLiteral("whsStockSheetOut")};
        v.remove = {QStringLiteral("YVWhsStockSheetOut_DeleteSheet")};
        v.warehouseName = {QStringLiteral("YVWhsStockSheetOut_GetWhsName"), QStringLiteral("whsWarehouseInfoList")};
        v.dialogGet = {QStringLiteral("YVWhsStockSheetOut_GetSsoInfo"), QStringLiteral("whsSsoInfoList")};
        v.dialogAdd = {QStringLiteral("YVWhsStockSheetOut_AddOut"), QStringLiteral("whsStockSheetOut")};
        // One string only, whereas in() gives its edit a second one; the rest of this spec is left
        // to the defaults of YVQRequestSpec. Copying the in() block and swapping names would lose
        // this difference.
        v.dialogEdit = {QStringLiteral("YVWhsStockSheetOut_EditOut")};
        v.newText = QT_TRANSLATE_NOOP("YVWhsStockSheetList", "Stock Out");
        // Capital S here, lower case in in(): source texts are matched exactly, so these are two
        // catalogue entries, each with its own translation.
        v.submitText = QT_TRANSLATE_NOOP("YVWhsStockSheetList", "Submit");
        v.printTitle = QT_TRANSLATE_NOOP("YVWhsStockSheetList", "YVWhsStockOutList");
        v.selectToSubmit = QT_TRANSLATE_NOOP("YVWhsStockSheetList", "Please select a stock sheet out to submit.");
        v.submittedAlready = QT_TRANSLATE_NOOP("YVWhsStockSheetList", "This stock sheet out has been submitted,so you can't submit again.");
        v.submitQuestion = QT_TRANSLATE_NOOP("YVWhsStockSheetList", "Are you sure to submit a stock sheet out?");
        v.submitted = QT_TRANSLATE_NOOP("YVWhsStockSheetList", "A warehouse stock sheet out has been submitted successfully.");
        v.selectToEdit = QT_TRANSLATE_NOOP("YVWhsStockSheetList", "Please select a stock sheet out to edit.");
        v.notEditable = QT_TRANSLATE_NOOP("YVWhsStockSheetList", "This stock sheet out has been submitted,not allow to edit.");
        v.selectToDelete = QT_TRANSLATE_NOOP("YVWhsStockSheetList", "Please select a stock sheet out to delete.");
        v.notDeletable = QT_TRANSLATE_NOOP("YVWhsStockSheetList", "This stock sheet out has been submitted,not allow to delete.");
        v.deleteQuestion = QT_TRANSLATE_NOOP("YVWhsStockSheetList", "Are you sure to delete a stock sheet out?");
        v.deleted = QT_TRANSLATE_NOOP("YVWhsStockSheetList", "A warehouse stock sheet out has been deleted successfully.");
        v.title = QT_TRANSLATE_NOOP("YVWhsStockSheet", "Stock Sheet Out");
        v.hint = QT_TRANSLATE_NOOP("YVWhsStockSheet", "Please save stock sheet out at first,then you can edit the entity info.");
        v.personCaption = QT_TRANSLATE_NOOP("YVWhsStockSheet", "Taker");
        v.personTip = QT_TRANSLATE_NOOP("YVWhsStockSheet", "Please input taker of the stock out.");
        v.handlerTip = QT_TRANSLATE_NOOP("YVWhsStockSheet", "Please input handler of the stock out.");
        // Not simply the stock-in wording with the direction swapped: this tip and dateTip start
        // without "Please", so they are separate catalogue entries too.
        v.warehouseTip = QT_TRANSLATE_NOOP("YVWhsStockSheet", "Select name of the warehouse.");
        v.dateCaption = QT_TRANSLATE_NOOP("YVWhsStockSheet", "Stock Out Date");
        v.dateTip = QT_TRANSLATE_NOOP("YVWhsStockSheet", "Select date of the stock out.");
        v.wayCaption = QT_TRANSLATE_NOOP("YVWhsStockSheet", "Stock Out Way");
        v.wayTip = QT_TRANSLATE_NOOP("YVWhsStockSheet", "Please select way of the stock out.");
        v.memoTip = QT_TRANSLATE_NOOP("YVWhsStockSheet", "Please input remark of the stock out.");
        v.missingWay = QT_TRANSLATE_NOOP("YVWhsStockSheet", "Please select a stock out way");
        v.added = QT_TRANSLATE_NOOP("YVWhsStockSheet", "A warehouse stock sheet out has been added successfully.");
        v.edited = QT_TRANSLATE_NOOP("YVWhsStockSheet", "A stock sheet out has been edited successfully.");
        // Only the stock-out memo has a limit. It is a number of bytes, so in UTF-8 341 characters
        // of three bytes each take 1023 and leave no room for another such character.
        v.memoBytes = 1024;
        return v;
    }();
    return v;
}
