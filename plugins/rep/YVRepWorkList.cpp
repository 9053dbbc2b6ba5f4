/*
 * Lists a project's repair works and decides how the commands treat the current one. The workflow
 * describes the commands, and the constructor hooks COMPLETE and DETAIL to methods of this class.
 * A selected row goes out as a signal with its number and status. Adding to a completed project
 * and deleting a completed work ask the user first; the ordinary cases are left to the base list.
 */
#include "YVRepWorkList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"
#include "YVQWorkflowCommands.h"

#include "YVRepProjectFamily.h"
#include "YVRepWorkAdd.h"
#include "YVRepWorkDetail.h"

#include "YVQAppWinBase.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"
#include "YVQMessageBox.h"

YVRepWorkList::YVRepWorkList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(staticMetaObject, QStringLiteral("works"), owner, parent,
                      YVRepProjectFamily::workList(), [this] {
                          // This lambda runs at once, while the base class is still being
                          // constructed. It may store this in the handlers for later, but must not
                          // touch members of this class yet.
                          YVQWorkflow w = YVRepProjectFamily::workWorkflow();
                          w.transition(QStringLiteral("COMPLETE"))->run = [this](const QVariantMap &row) {
                              complete(row);
                          };
                          w.transition(QStringLiteral("DETAIL"))->run = [this](const QVariantMap &row) {
                              showDetail(row);
                          };
                          return w;
                      }())
{
    setObjectName(QStringLiteral("repWorkList"));
    // The toolbar may have no COPY action, so the result is checked before its text is set.
    if (YVQAction *copy = getToolbar()->findActionByName(QStringLiteral("COPY")))
        copy->setText(tr("Copy"));
    connect(this, &YVQRecordListPane::rowSelected, this, [this](const QVariantMap &row) {
        emit selectedItemChangedSignal(row.value(QStringLiteral("workNo")).toString(),
                                       row.value(QStringLiteral("workStatCd")).toString());
    });
}

void YVRepWorkList::openAddWin()
{
    // The right is checked first, so a user who may not add is never asked the question below.
    if (!permits(QStringLiteral("YVQSYSACTION_ADD")))
        return;
    // The question appears only for a completed project, as && stops at any other status. Any
    // answer but Yes ends the add.
    if (listParam(QStringLiteral("projectStatCd")) == QLatin1String(YVRepProjectFamily::Completed) &&
        YVQMessageBox::question(this, tr("Confirm"),
                                tr("The project has already finished,are you sure add work to this project."),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    YVQRecordListPane::openAddWin();
}

void YVRepWorkList::deleteBaseList()
{
    // Key and status are read before a question opens, so the request names the work the user was
    // asked about even if the selection moves meanwhile.
    const QString key = currentKey();
    const QString status = getCurrentRowData().value(QStringLiteral("workStatCd")).toString();
    // An empty selection goes to the base as well as an open work, so the checks below always have
    // a key.
    if (key.isEmpty() || status == QLatin1String(YVRepProjectFamily::Open)) {
        YVQRecordListPane::deleteBaseList();
        return;
    }
    // A work in no status the list knows is left alone.
    if (status != QLatin1String(YVRepProjectFamily::Completed))
        return;
    // A completed work goes only after a stronger question.
    if (YVQMessageBox::question(
            this, tr("Confirm"),
            tr("Are you sure to delete a repair work? This repair project has been completed."),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    // Sent directly instead of through the base method, with the number as its only parameter.
    sendRequest(family().listDelete.id, {{QStringLiteral("workNo"), key}});
}

void YVRepWorkList::complete(const QVariantMap &row)
{
    const QString key = row.value(QStringLiteral("workNo")).toString();
    // The owning window serves as both owner and parent of the dialog, and the key names the
    // record to edit; without either nothing opens.
    if (!owningWindow() || key.isEmpty())
        return;
    // Completing is an edit of the same record: the mode and context are those of an edit, and the
    // true flag selects the completion form.
    showDialog(new YVRepWorkAdd(owningWindow(), owningWindow(), YVQRecordDialog::EditMode, key, true,
                                dialogContext(YVQRecordDialog::EditMode)));
}

void YVRepWorkList::showDetail(const QVariantMap &row)
{
    const QString key = row.value(QStringLiteral("workNo")).toString();
    if (!owningWindow() || key.isEmpty())
        return;
    // Made on the heap because show() returns at once and the window has to outlive this call.
    auto *detail = new YVRepWorkDetail(owningWindow(), key);
    owningWindow()->addChildWin(detail);
    detail->show();
}

namespace {

// Names the same two functions the constructor calls, so a change to the list or its workflow
// reaches both.
const YVQWorkflowJoin<YVRepWorkList> joinWorks(&YVRepProjectFamily::workList,
                                               &YVRepProjectFamily::workWorkflow);

} // namespace
