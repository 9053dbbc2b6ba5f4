/*
 * Lists a voyage's crew and starts the sign-off of the chosen row. family() describes the rows,
 * the toolbar and the request, which takes the voyage number from the pane upstream. The
 * constructor dresses the pane's own toolbar action and connects it to openAddWin, which checks
 * the current row and passes its values to the sign-off dialog.
 */
#include "YVPsnDisembarkList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPsnDisembarkAdd.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"

#include "PsnEmployeeOnShipInfo.h"

namespace {
const QString kDisembark = QStringLiteral("DISEMBARK");
} // namespace

YVQRecordFamily YVPsnDisembarkList::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("psn");
    f.rightsWindow = QStringLiteral("PSN_SHIPONOFF");
    f.rightsPane = QStringLiteral("OFFLIST");
    f.record = [] {
        return new PsnEmployeeOnShipInfo;
    };
    f.keyProperty = QStringLiteral("eosNo");
    // Values openAddWin reads from the row. The port's number and the real sign-off date have no
    // column, so they reach the row through this list; without realDownDate the test for an
    // earlier sign-off would find an empty text and let the row through.
    f.bound = {QStringLiteral("planDownPort"), QStringLiteral("planDownPortName"),
               QStringLiteral("realUpDate"), QStringLiteral("realDownDate"), QStringLiteral("empName")};
    f.columns = {
        YVQColumnSpec("empName", QT_TRANSLATE_NOOP("YVPsnDisembarkList", "Employee Name")).wide(120),
        YVQColumnSpec("shipDutiesName", QT_TRANSLATE_NOOP("YVPsnDisembarkList", "Ship Duties")).wide(90),
        YVQColumnSpec("realUpDate", QT_TRANSLATE_NOOP("YVPsnDisembarkList", "Real Up Date")).wide(150),
        YVQColumnSpec("realUpPortName", QT_TRANSLATE_NOOP("YVPsnDisembarkList", "Real Up Port")).wide(100),
        YVQColumnSpec("planDownDate", QT_TRANSLATE_NOOP("YVPsnDisembarkList", "Plan Down Date")).wide(90),
        YVQColumnSpec("planDownPortName", QT_TRANSLATE_NOOP("YVPsnDisembarkList", "Plan Down Port"))
            .wide(120)};
    f.toolbar = {kDisembark, QStringLiteral("|"), QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.upstreamParams = {QStringLiteral("voyageNo")};
    f.listGet = {QStringLiteral("YVPsnDisembarkList_GetDisembarkList"),
                 QStringLiteral("psnEmployeeOnShipInfoList")};
    // Without a voyage number there is nothing to ask for, so the first load waits.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

YVPsnDisembarkList::YVPsnDisembarkList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("disembark"), owner, parent, family())
{
    setObjectName(QStringLiteral("psnDisembarkList"));
    // This action is the pane's own, so its caption, icon and slot are set here; if the toolbar
    // does not hold it, the list works without it.
    if (YVQAction *disembark = getToolbar()->findActionByName(kDisembark)) {
        disembark->setText(tr("Disembark"));
        disembark->setIcon(YVQAction::installedIcon(QStringLiteral("download.jpg")));
        connect(disembark, &QAction::triggered, this, &YVPsnDisembarkList::openAddWin);
    }
    // Starts disabled, as no rows are loaded yet to act on.
    getToolbar()->setEnabled(false);
}

void YVPsnDisembarkList::openAddWin()
{
    // With no current row the lookup yields an empty eosNo, which the next test turns into a
    // warning.
    const QMap<QString, QVariant> row = getCurrentRowData();
    const QString eosNo = row.value(QStringLiteral("eosNo")).toString();
    if (eosNo.isEmpty()) {
        const QString text = tr("Please select the employee which will off aboard.");
        warn(text, text);
        return;
    }
    // A hint only: the server refuses a second sign-off whatever a client sends.
    const QString down = row.value(QStringLiteral("realDownDate")).toString();
    if (!down.isEmpty()) {
        const QString text = tr("%1 has been signed off on %2 already.")
                                 .arg(row.value(QStringLiteral("empName")).toString(), down);
        warn(text, text);
        return;
    }
    // The window serves as both owner and parent of the dialog; without one, nothing opens.
    if (owningWindow())
        showDialog(new YVPsnDisembarkAdd(owningWindow(), owningWindow(), eosNo,
                                         row.value(QStringLiteral("planDownPort")).toString(),
                                         row.value(QStringLiteral("planDownPortName")).toString(),
                                         row.value(QStringLiteral("realUpDate")).toString()));
}

namespace {

// Stands last so that kDisembark, which family() uses, is initialised before it.
const YVQFamilyJoin<YVPsnDisembarkList> joinDisembarkList(&YVPsnDisembarkList::family);

} // namespace
