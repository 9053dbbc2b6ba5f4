#include "YVRepInfoList.h"
#include "YVQFamilyRegistry.h"

#include "YVRepInfoAdd.h"
#include "YVRepOrderFamily.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"
#include "YVQMessageBox.h"

YVRepInfoList::YVRepInfoList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(QStringLiteral("orders"), owner, parent, YVRepOrderFamily::list(), [this] {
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
}

bool YVRepInfoList::refusedWhenConfirmed(const QString &text)
{
    if (getCurrentRowData().value(QStringLiteral("repairStatCd")).toString() !=
        QLatin1String(YVRepOrderFamily::Confirmed))
        return false;
    warn(text, text);
    return true;
}

void YVRepInfoList::openAddWin()
{
    if (listParam(QStringLiteral("workNo")).isEmpty()) {
        const QString text =
            tr("Please select project work at first.If project work is null,Please add project work.");
        warn(text, text);
        return;
    }
    if (listParam(QStringLiteral("workStatCd")) == QLatin1String(YVRepOrderFamily::WorkCompleted) &&
        YVQMessageBox::question(this, tr("Confirm"),
                                tr("The work has already finished,are you sure add repair to this work."),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    YVQRecordListPane::openAddWin();
}

void YVRepInfoList::openEditWin()
{
    if (!refusedWhenConfirmed(tr("This rep had been confirmed,you can not edit.")))
        YVQRecordListPane::openEditWin();
}

void YVRepInfoList::deleteBaseList()
{
    if (!refusedWhenConfirmed(tr("This rep had been confirmed,you can not delete.")))
        YVQRecordListPane::deleteBaseList();
}

YVQRecordDialog *YVRepInfoList::createDialog(int mode, const QString &key)
{
    if (!owningWindow())
        return nullptr;
    const YVRepOrderFamily::Kind kind = mode == YVQRecordDialog::AddMode    ? YVRepOrderFamily::Add
                                        : mode == YVQRecordDialog::CopyMode ? YVRepOrderFamily::Copy
                                                                            : YVRepOrderFamily::Edit;
    return new YVRepInfoAdd(owningWindow(), owningWindow(), kind, key, listParam(QStringLiteral("workNo")),
                            listParam(QStringLiteral("shipNo")));
}

void YVRepInfoList::openKind(int kind, const QVariantMap &row)
{
    const QString key = row.value(QStringLiteral("repairNo")).toString();
    const QString status = row.value(QStringLiteral("repairStatCd")).toString();
    QString refusal;
    if (status == QLatin1String(YVRepOrderFamily::Confirmed))
        refusal = tr("This rep had been confirmed,you can not edit.");
    else if (kind == YVRepOrderFamily::Confirm && status != QLatin1String(YVRepOrderFamily::Finished))
        refusal = tr("This rep had not been finished,you should finish firstly.");
    if (!refusal.isEmpty()) {
        warn(refusal, refusal);
        return;
    }
    if (!owningWindow() || key.isEmpty())
        return;
    showDialog(new YVRepInfoAdd(owningWindow(), owningWindow(), static_cast<YVRepOrderFamily::Kind>(kind),
                                key, listParam(QStringLiteral("workNo")),
                                listParam(QStringLiteral("shipNo"))));
}

namespace {

const YVQFamilyJoin<YVRepInfoList> joinOrders(&YVRepOrderFamily::list);

} // namespace
