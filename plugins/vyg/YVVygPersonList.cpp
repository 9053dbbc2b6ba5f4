/*
 * Describes and builds the crew list of a voyage in two variants told apart by one flag. family()
 * fills a record description with columns, toolbar, requests, a lock and the edit dialog, and the
 * constructor passes it to the base pane, which does the loading and runs the commands from it.
 * The voyage number arrives from upstream and selects the crew; the key of a chosen row goes on to
 * the assignment dialog. Two static joins at the end offer the variants under separate labels.
 */
#include "YVVygPersonList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVVygAssignmentWin.h"
#include "YVVygPlanInfoList.h"

#include "YVQListToolBar.h"

#include "PsnEmployeeOnShipInfo.h"

YVQRecordFamily YVVygPersonList::family(bool onBoard)
{
    YVQRecordFamily f;
    f.module = QStringLiteral("vyg");
    // QT_TRANSLATE_NOOP only marks a text under a context and leaves it untranslated, so this name
    // has to agree with the context in the marks below.
    f.textContext = "YVVygPersonList";
    f.rightsWindow = QStringLiteral("VYG_PLAN");
    f.rightsPane = QStringLiteral("ASSIGNLIST");
    f.record = [] {
        return new PsnEmployeeOnShipInfo;
    };
    // Rows are identified by eosNo, not by empNo; the dialog function below gets this key as text.
    f.keyProperty = QStringLiteral("eosNo");
    f.bound = {
        QStringLiteral("empNo"),          QStringLiteral("empName"),          QStringLiteral("shipDutiesNo"),
        QStringLiteral("planUpPortName"), QStringLiteral("planDownPortName"), QStringLiteral("planUpPort"),
        QStringLiteral("planDownPort")};
    f.columns = {
        YVQColumnSpec("empCd", QT_TRANSLATE_NOOP("YVVygPersonList", "Employee Code")).wide(80),
        YVQColumnSpec("empName", QT_TRANSLATE_NOOP("YVVygPersonList", "Employee Name")).wide(80),
        YVQColumnSpec("shipDutiesName", QT_TRANSLATE_NOOP("YVVygPersonList", "Duties")).wide(80),
        YVQColumnSpec("planUpDate", QT_TRANSLATE_NOOP("YVVygPersonList", "Plan Up Date")).wide(100),
        YVQColumnSpec("planDownDate", QT_TRANSLATE_NOOP("YVVygPersonList", "Plan Dowm Date")).wide(100),
        YVQColumnSpec("planUpPortName", QT_TRANSLATE_NOOP("YVVygPersonList", "Plan Up Port")).wide(100),
        YVQColumnSpec("planDownPortName", QT_TRANSLATE_NOOP("YVVygPersonList", "Plan Down Port")).wide(100)};
    // The on-board variant has nine columns instead of seven. It sets no delete request and no
    // lock, because its toolbar offers neither edit nor delete.
    if (onBoard) {
        f.columns.append(
            YVQColumnSpec("realUpDate", QT_TRANSLATE_NOOP("YVVygPersonList", "Real Up Date")).wide(100));
        // The last column keeps the table's own width.
        f.columns.append(
            YVQColumnSpec("realUpPortName", QT_TRANSLATE_NOOP("YVVygPersonList", "Real Up Port")).wide(0));
        f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                     QStringLiteral("YVQSYSACTION_PRINT")};
        f.listGet = {QStringLiteral("YVVygPersonList_GetVygOnBoardPsnInfoList"),
                     QStringLiteral("psnEmployeeOnShipInfoList")};
    } else {
        f.toolbar = {QStringLiteral("YVQSYSACTION_EDIT"), QStringLiteral("YVQSYSACTION_DEL"),
                     QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                     QStringLiteral("YVQSYSACTION_PRINT")};
        f.listGet = {QStringLiteral("YVVygPersonList_GetVygToBoardPsnInfoList"),
                     QStringLiteral("psnEmployeeOnShipInfoList")};
        f.listDelete = {QStringLiteral("YVVygAssignmentWin_DelPersonOnShip")};
        // The voyage's status comes with the voyage: once it is over, its crew is its record. A
        // person who has signed on meanwhile is the server's to refuse (he is no longer listed).
        f.contextParams = {QStringLiteral("voyageStatusCd")};
        // The lock concerns the delete command alone. It looks the status up under the name given
        // in contextParams above, so the two have to change together. A voyage in status Finished
        // or Filed refuses with this text; other statuses are not held back by it.
        f.locks.append(YVQLock::on(QStringLiteral("YVQSYSACTION_DEL"))
                           .statusOfList(QStringLiteral("voyageStatusCd"))
                           .refusedIn({QLatin1String(YVVygPlanInfoList::Finished),
                                       QLatin1String(YVVygPlanInfoList::Filed)},
                                      QT_TRANSLATE_NOOP("YVVygPersonList", "The voyage is over: its crew "
                                                                           "assignments are its record and cannot be "
                                                                           "deleted.")));
    }
    f.upstreamParams = {QStringLiteral("voyageNo")};
    f.selectToEdit = QT_TRANSLATE_NOOP("YVVygPersonList", "Please select an assign person to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVVygPersonList", "Please select a empName to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVVygPersonList", "Are you sure to delete a empName? ");
    f.deleted = QT_TRANSLATE_NOOP("YVVygPersonList", "A esoNo has been deleted successfully.");
    // A voyage no longer chosen empties the crew but leaves the commands as they were: edit and
    // delete then ask for a person.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    // Only an assignment is edited here; a new one is made from the voyage list.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) -> YVQRecordDialog * {
        // Any mode but edit gets a null pointer, so a caller must be ready for no dialog.
        if (mode != YVQRecordDialog::EditMode)
            return nullptr;
        return new YVVygAssignmentWin(owner, owner, key, QVariantMap());
    };
    return f;
}

// The flag is not stored. It shapes the family here and the object name below, so a pane cannot
// switch variant after construction.
YVVygPersonList::YVVygPersonList(YVQAppWinBase *owner, QWidget *parent, bool onBoard)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("crew"), owner, parent, family(onBoard))
{
    setObjectName(onBoard ? QStringLiteral("vygOnBoardList") : QStringLiteral("vygAssignList"));
    // No voyage is chosen yet, so the commands start disabled. This class does not enable them
    // itself.
    getToolbar()->setEnabled(false);
}

namespace {

// family() needs an argument, so each variant is wrapped in a function without one; the labels
// keep the two apart.
const YVQFamilyJoin<YVVygPersonList> joinToBoard([] { return YVVygPersonList::family(false); },
                                                 QStringLiteral("assigned"));
const YVQFamilyJoin<YVVygPersonList> joinOnBoard([] { return YVVygPersonList::family(true); },
                                                 QStringLiteral("onBoard"));

} // namespace
