/*
 * Lists the crew assignments of a voyage and starts the sign-on of the current one. family()
 * describes the rows, which are asked for by voyageNo, and puts the ABOARD action in the toolbar.
 * The constructor wires that action to openAddWin(), which reads the current row and opens
 * YVPsnAboardAdd with its number and planned port.
 */
#include "YVPsnAboardList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPsnAboardAdd.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"

#include "PsnEmployeeOnShipInfo.h"

namespace {
// Used both to place the action in the toolbar and to find it again in the constructor; with two
// spellings the button would appear but do nothing.
const QString kAboard = QStringLiteral("ABOARD");
} // namespace

YVQRecordFamily YVPsnAboardList::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("psn");
    f.rightsWindow = QStringLiteral("PSN_SHIPONOFF");
    f.rightsPane = QStringLiteral("ONLIST");
    f.record = [] {
        return new PsnEmployeeOnShipInfo;
    };
    f.keyProperty = QStringLiteral("eosNo");
    // The columns show only port names. The port numbers are bound because the sign-on dialog
    // needs planUpPort to fill its port field.
    f.bound = {QStringLiteral("planDownPort"), QStringLiteral("planDownPortName"),
               QStringLiteral("planUpPort"), QStringLiteral("planUpPortName")};
    f.columns = {
        YVQColumnSpec("empName", QT_TRANSLATE_NOOP("YVPsnAboardList", "Employee Name")).wide(120),
        YVQColumnSpec("shipDutiesName", QT_TRANSLATE_NOOP("YVPsnAboardList", "Ship Duties")).wide(90),
        YVQColumnSpec("planUpDate", QT_TRANSLATE_NOOP("YVPsnAboardList", "Plan Up Date")).wide(150),
        YVQColumnSpec("planUpPortName", QT_TRANSLATE_NOOP("YVPsnAboardList", "Plan Up Port")).wide(100),
        YVQColumnSpec("planDownDate", QT_TRANSLATE_NOOP("YVPsnAboardList", "Plan Down Date")).wide(90),
        YVQColumnSpec("planDownPortName", QT_TRANSLATE_NOOP("YVPsnAboardList", "Plan Down Port")).wide(120)};
    f.toolbar = {kAboard, QStringLiteral("|"), QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    // The voyage comes from outside the list; NoFirstLoad below keeps it from asking the server
    // before there is one.
    f.upstreamParams = {QStringLiteral("voyageNo")};
    f.listGet = {QStringLiteral("YVPsnAboardList_GetAboardList"),
                 QStringLiteral("psnEmployeeOnShipInfoList")};
    // ToolbarStaysEnabled is left out, unlike in the ship's part lists, which fits the toolbar
    // being disabled at the start.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

YVPsnAboardList::YVPsnAboardList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("aboard"), owner, parent, family())
{
    setObjectName(QStringLiteral("psnAboardList"));
    // The action may be absent from the toolbar; then only its wiring is skipped and the list
    // still works.
    if (YVQAction *aboard = getToolbar()->findActionByName(kAboard)) {
        aboard->setText(tr("Aboard"));
        aboard->setIcon(YVQAction::installedIcon(QStringLiteral("add.png")));
        // openAddWin() is the base list's own way to add, here given the meaning of signing on, so
        // both routes end in the same dialog.
        connect(aboard, &QAction::triggered, this, &YVPsnAboardList::openAddWin);
    }
    // Comes after the wiring and disables the whole toolbar: nothing has been loaded yet, so there
    // is no assignment to act on.
    getToolbar()->setEnabled(false);
}

void YVPsnAboardList::openAddWin()
{
    const QMap<QString, QVariant> row = getCurrentRowData();
    const QString eosNo = row.value(QStringLiteral("eosNo")).toString();
    // An empty number means there is no assignment to sign on. Stopping here keeps the dialog from
    // sending a sign-on without an eosNo.
    if (eosNo.isEmpty()) {
        const QString text = tr("Please select the employee which will go on aboard.");
        warn(text, text);
        return;
    }
    // The window serves as owner and parent of the dialog, so without one nothing opens. The
    // planned port may be empty; the dialog then asks for a port before it saves.
    if (owningWindow())
        showDialog(new YVPsnAboardAdd(owningWindow(), owningWindow(), eosNo,
                                      row.value(QStringLiteral("planUpPort")).toString(),
                                      row.value(QStringLiteral("planUpPortName")).toString()));
}

namespace {

// Registers the plain family(), the same description the constructor uses; the sign-on dialog
// registers its own in its own file.
const YVQFamilyJoin<YVPsnAboardList> joinAboardList(&YVPsnAboardList::family);

} // namespace
