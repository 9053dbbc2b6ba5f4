/*
 * Serves one list of shipping lines in two forms, chosen by the manage flag: one that adds, edits
 * and deletes, and one that only picks. family() builds the shared part first and then branches on
 * the flag; the constructor branches on the same flag to wire up picking. In the picking form "OK"
 * and a double click both end in getSelectLineInfo, which reads the current row and emits its
 * values. Both forms are registered, the picking one under "pick".
 */
#include "YVVygLineInfoList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVVygLineInfoAdd.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"

#include <QTableView>

#include "VygCompanyPassageInfo.h"

namespace {
// Ties together the toolbar entry, its icon and the constructor's lookup; the caption is set apart
// from it. It has to stay above the joins at the end, since statics of one file are initialised
// from top to bottom and family(false) reads it.
const QString kPick = QStringLiteral("OK");
} // namespace

YVQRecordFamily YVVygLineInfoList::family(bool manage)
{
    YVQRecordFamily f;
    f.module = QStringLiteral("vyg");
    f.rightsWindow = QStringLiteral("VYG_PASSAGEINFO");
    f.rightsPane = QStringLiteral("LIST");
    f.record = [] {
        return new VygCompanyPassageInfo;
    };
    f.keyProperty = QStringLiteral("comPassgaeNo");
    // The port numbers have no column, yet getSelectLineInfo reads them from the row, so they are
    // named here beside the names.
    f.bound = {QStringLiteral("comPassgaeName"), QStringLiteral("startPort"), QStringLiteral("startPortName"),
               QStringLiteral("arrivePort"), QStringLiteral("arrivePortName")};
    f.columns = {
        YVQColumnSpec("comPassgaeName", QT_TRANSLATE_NOOP("YVVygLineInfoList", "shipLine Name")).wide(140),
        YVQColumnSpec("startPortName", QT_TRANSLATE_NOOP("YVVygLineInfoList", "Start Port")).wide(120),
        YVQColumnSpec("arrivePortName", QT_TRANSLATE_NOOP("YVVygLineInfoList", "Arrive Port")).wide(120),
        YVQColumnSpec("passageTypeName", QT_TRANSLATE_NOOP("YVVygLineInfoList", "shipLine Type")).wide(120)};
    f.listGet = {QStringLiteral("YVVygLineInfoList_GetShipLineList"),
                 QStringLiteral("vygCompanyPassageInfoList")};
    f.options = YVQRecordFamily::Paged;
    // The picking form leaves here, so whatever is set further down, such as the delete request
    // and the dialog, belongs to the managing form alone. Settings meant for both must come before
    // this test.
    if (!manage) {
        f.toolbar = {kPick, QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                     QStringLiteral("YVQSYSACTION_PRINT")};
        f.actionIcons = {{kPick, QStringLiteral("submit.png")}};
        return f;
    }
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),     QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listDelete = {QStringLiteral("YVVygLineInfoList_DelShipLineList")};
    // The owner window serves as the dialog's parent as well, not the list pane.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) -> YVQRecordDialog * {
        return new YVVygLineInfoAdd(owner, owner, mode, key);
    };
    f.selectToEdit = QT_TRANSLATE_NOOP("YVVygLineInfoList", "Please select a Crop. ship-line to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVVygLineInfoList", "Please select a Crop. ship-line to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVVygLineInfoList", "Are you sure to delete a Crop. ship-line? ");
    f.deleted = QT_TRANSLATE_NOOP("YVVygLineInfoList", "A Crop. ship-line has been deleted successfully.");
    return f;
}

YVVygLineInfoList::YVVygLineInfoList(YVQAppWinBase *owner, QWidget *parent, bool manage)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("lines"), owner, parent, family(manage))
{
    setObjectName(QStringLiteral("vygLineList"));
    if (manage)
        return;
    // The lookup may find nothing, and then only the double click is left to pick a line.
    if (YVQAction *pick = getToolbar()->findActionByName(kPick)) {
        pick->setText(tr("Ok"));
        connect(pick, &QAction::triggered, this, &YVVygLineInfoList::getSelectLineInfo);
    }
    connect(getTableView(), &QAbstractItemView::doubleClicked, this, &YVVygLineInfoList::getSelectLineInfo);
}

// Emits only when there is a current row; otherwise it warns and the receiver hears nothing.
void YVVygLineInfoList::getSelectLineInfo()
{
    const QMap<QString, QVariant> row = getCurrentRowData();
    if (row.isEmpty()) {
        warn(tr("Please select a ship"), QString());
        return;
    }
    // A property absent from the row becomes an empty text: the map's default is an invalid
    // QVariant, whose toString() is empty.
    const auto value = [&row](const char *property) {
        return row.value(QLatin1String(property)).toString();
    };
    emit selectedLineInfoSignal(value("comPassgaeNo"), value("comPassgaeName"), value("startPort"),
                                value("startPortName"), value("arrivePort"), value("arrivePortName"));
}

namespace {

// A lambda is needed since a default argument is not part of a function's type: &family would
// still demand the bool.
const YVQFamilyJoin<YVVygLineInfoList> joinLineList([] { return YVVygLineInfoList::family(); });
const YVQFamilyJoin<YVVygLineInfoList> joinLinePick([] { return YVVygLineInfoList::family(false); },
                                                    QStringLiteral("pick"));

} // namespace
