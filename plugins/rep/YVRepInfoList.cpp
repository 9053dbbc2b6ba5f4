/*
 * Runs the order list: the family gives its columns and requests, and the workflow adds the finish
 * and confirm commands, whose run handlers open YVRepInfoAdd through openKind(). Choosing a row
 * tells listeners the order and its equipment.
 */
#include "YVRepInfoList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"
#include "YVQWorkflowCommands.h"

#include "YVRepInfoAdd.h"
#include "YVRepOrderFamily.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"
#include "YVQMessageBox.h"

// The lambda runs while the base is still being built, so it may only store this in the handlers,
// not use it. The names looked up must be ones workflow() defines.
YVRepInfoList::YVRepInfoList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(staticMetaObject, QStringLiteral("orders"), owner, parent, YVRepOrderFamily::list(),
                      [this] {
                          YVQWorkflow w = YVRepOrderFamily::workflow();
                          w.transition(QStringLiteral("ADDFINISH"))->run = [this](const QVariantMap &row) {
                              openKind(YVRepOrderFamily::Finish, row);
                          };
                          w.transition(QStringLiteral("CONFIRM"))->run = [this](const QVariantMap &row) {
                              openKind(YVRepOrderFamily::Confirm, row);
                          };
                          return w;
                      }())
{
    setObjectName(QStringLiteral("repInfoList"));
    if (YVQAction *copy = getToolbar()->findActionByName(QStringLiteral("COPY")))
        copy->setText(tr("copy"));
    // A row without repairNo sends empty strings in both signals, so listeners drop the former
    // order and equipment.
    connect(this, &YVQRecordListPane::rowSelected, this, [this](const QVariantMap &row) {
        const QString repairNo = row.value(QStringLiteral("repairNo")).toString();
        emit selectedRepInfo(
            repairNo, repairNo.isEmpty() ? QString() : row.value(QStringLiteral("repairName")).toString());
        emit selectedEquID(repairNo.isEmpty() ? QString()
                                              : row.value(QStringLiteral("repairEqu")).toString());
    });
}

// The right is tested before the question, so a user who may not add is not asked. Only an
// explicit Yes goes on for a completed work.
void YVRepInfoList::openAddWin()
{
    if (!permits(QStringLiteral("YVQSYSACTION_ADD")))
        return;
    if (listParam(QStringLiteral("workStatCd")) == QLatin1String(YVRepOrderFamily::WorkCompleted) &&
        YVQMessageBox::question(this, tr("Confirm"),
                                tr("The work has already finished,are you sure add repair to this work."),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    YVQRecordListPane::openAddWin();
}

// The work and ship come from the list's parameters rather than from the row. Without an owning
// window or a key nothing opens.
void YVRepInfoList::openKind(int kind, const QVariantMap &row)
{
    // The commands have refused a confirmed order, and a confirmation of one not finished.
    const QString key = row.value(QStringLiteral("repairNo")).toString();
    if (!owningWindow() || key.isEmpty())
        return;
    showDialog(new YVRepInfoAdd(owningWindow(), owningWindow(), static_cast<YVRepOrderFamily::Kind>(kind),
                                key, listParam(QStringLiteral("workNo")),
                                listParam(QStringLiteral("shipNo"))));
}

namespace {

const YVQWorkflowJoin<YVRepInfoList> joinOrders(&YVRepOrderFamily::list, &YVRepOrderFamily::workflow);

} // namespace
