/*
 * Shows a ship's repair projects and ties the commands of the shared project workflow to the
 * dialogs and windows opened from this list. The constructor fills in the workflow's runs before
 * the base class receives it, and each run later gets the row it acts on. A selected row is passed
 * on by signal. Deletion branches on the project's status, because a completed project needs its
 * own question before the request is sent.
 */
#include "YVRepProjectList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"
#include "YVQWorkflowCommands.h"

#include "YVRepProjectAdd.h"
#include "YVRepProjectDetail.h"
#include "YVRepProjectFamily.h"

#include "YVQAppWinBase.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"
#include "YVQMessageBox.h"

YVRepProjectList::YVRepProjectList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(staticMetaObject, QStringLiteral("projects"), owner, parent,
                      YVRepProjectFamily::projectList(), [this] {
                          // The runs are only stored here, while the base class is still being
                          // constructed. They capture this, so they must not be called before
                          // construction has finished. The workflow must hold both names, because
                          // the result of transition() is used directly.
                          YVQWorkflow w = YVRepProjectFamily::projectWorkflow();
                          w.transition(QStringLiteral("COMPLETE"))->run = [this](const QVariantMap &row) {
                              complete(row);
                          };
                          w.transition(QStringLiteral("DETAIL"))->run = [this](const QVariantMap &row) {
                              showDetail(row);
                          };
                          return w;
                      }())
{
    setObjectName(QStringLiteral("repProjectList"));
    if (YVQAction *copy = getToolbar()->findActionByName(QStringLiteral("COPY")))
        copy->setText(tr("copy"));
    // An empty row needs no case of its own: value() gives an invalid QVariant for a missing key,
    // and toString() makes an empty text of it.
    connect(this, &YVQRecordListPane::rowSelected, this, [this](const QVariantMap &row) {
        emit selectedItemChangedSignal(row.value(QStringLiteral("projectNo")).toString(),
                                       row.value(QStringLiteral("projectStatCd")).toString(),
                                       row.value(QStringLiteral("shipNo")).toString());
    });
}

void YVRepProjectList::deleteBaseList()
{
    const QString key = currentKey();
    const QString status = getCurrentRowData().value(QStringLiteral("projectStatCd")).toString();
    // A project in no status the list knows is not deleted, and nothing is said.
    if (!key.isEmpty() && status != QLatin1String(YVRepProjectFamily::Open) &&
        status != QLatin1String(YVRepProjectFamily::Completed))
        return;
    // Without a current project, or with an open one ("100010"), the base class handles the
    // deletion; "100020" goes on to the question below.
    if (key.isEmpty() || status != QLatin1String(YVRepProjectFamily::Completed)) {
        YVQRecordListPane::deleteBaseList();
        return;
    }
    // A project in no status the list knows is left alone.
    if (status != QLatin1String(YVRepProjectFamily::Completed))
        return;
    // A completed project goes only after a stronger question.
    if (YVQMessageBox::question(
            this, tr("Confirm"),
            tr("Are you sure to delete a repair project? This repair project has been completed."),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    // The key was read before the question, so the project deleted is the one that was current
    // when the command started.
    sendRequest(family().listDelete.id, {{QStringLiteral("projectNo"), key}});
}

void YVRepProjectList::complete(const QVariantMap &row)
{
    const QString key = row.value(QStringLiteral("projectNo")).toString();
    if (!owningWindow() || key.isEmpty())
        return;
    showDialog(new YVRepProjectAdd(owningWindow(), owningWindow(), YVQRecordDialog::EditMode, key, true,
                                   dialogContext(YVQRecordDialog::EditMode)));
}

void YVRepProjectList::showDetail(const QVariantMap &row)
{
    const QString key = row.value(QStringLiteral("projectNo")).toString();
    if (!owningWindow() || key.isEmpty())
        return;
    // The ship's name is taken from the list's parameters, not from the row.
    auto *detail = new YVRepProjectDetail(owningWindow(), key, listParam(QStringLiteral("shipName")));
    owningWindow()->addChildWin(detail);
    detail->show();
}

namespace {

// Built at namespace scope, so it needs no list to exist. It gets the family's plain workflow
// function, without the runs that the constructor adds for one list.
const YVQWorkflowJoin<YVRepProjectList> joinProjects(&YVRepProjectFamily::projectList,
                                                     &YVRepProjectFamily::projectWorkflow);

} // namespace
