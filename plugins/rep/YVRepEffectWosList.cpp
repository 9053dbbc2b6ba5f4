/*
 * Lists the work orders linked to a repair order and opens the editor for these links. follow()
 * splits the chosen order in two: number and status go to the list, name and ship stay here until
 * openUpdateWin() needs them. When the editor reports an update the list is refreshed, and a list
 * answer that counts as success or failure is announced by signalToSetInitValue().
 */
#include "YVRepEffectWosList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"
#include "YVQReply.h"

#include "YVRepEffectWosUpdateList.h"
#include "YVRepOrderFamily.h"

#include "YVQAppMainWin.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"

YVRepEffectWosList::YVRepEffectWosList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("effectWos"), owner, parent,
                        YVRepOrderFamily::linkedWorkOrders())
{
    setObjectName(QStringLiteral("repEffectWosList"));
    getToolbar()->setEnabled(false);
    if (YVQAction *config = getToolbar()->findActionByName(QStringLiteral("CONFIG"))) {
        config->setText(tr("Config"));
        connect(config, &QAction::triggered, this, &YVRepEffectWosList::openUpdateWin);
    }
}

void YVRepEffectWosList::hideToolBar()
{
    getToolbar()->hide();
}

void YVRepEffectWosList::follow(const QVariantMap &params)
{
    m_repairName = params.value(QStringLiteral("repairName")).toString();
    m_shipNo = params.value(QStringLiteral("shipNo")).toString();
    YVQRecordListPane::follow(
        {{QStringLiteral("repairNo"), params.value(QStringLiteral("repairNo"))},
         {QStringLiteral("repairStatCd"), params.value(QStringLiteral("repairStatCd"))}});
}

void YVRepEffectWosList::openUpdateWin()
{
    if (!permits(QStringLiteral("CONFIG")))
        return;
    const QString repairNo = listParam(QStringLiteral("repairNo"));
    if (repairNo.isEmpty() || !owningWindow()) {
        const QString text = tr("Please select a repair receipt to edit.");
        warn(text, text);
        return;
    }
    // The order's ship; the window's where the order names none.
    QString shipNo = m_shipNo;
    // A window of another kind gives null here, and the ship number then stays empty.
    if (auto *main = qobject_cast<YVQAppMainWin *>(owningWindow()); main && shipNo.isEmpty())
        shipNo = main->getShipNo();
    auto *editor =
        new YVRepEffectWosUpdateList(owningWindow(), owningWindow(), repairNo, m_repairName, shipNo);
    owningWindow()->addChildWin(editor);
    // The list may follow another order while the editor is open; the editor was made with the
    // number of the earlier one.
    editor->setWindowModality(Qt::NonModal);
    connect(editor, &YVQLinkEditor::updatedSignal, this, &YVQRecordListPane::refreshList);
    editor->show();
}

void YVRepEffectWosList::getListReply(YVQReply *reply)
{
    // A failed answer is an answer too: the confirming dialog that waits for it must not wait forever.
    const bool answered = reply->rtnStatus() != YVQReplyOther;
    // The status is read before this call and the signal sent after it, so listeners run once the
    // list has dealt with the answer.
    YVQRecordListPane::getListReply(reply);
    if (answered)
        emit signalToSetInitValue();
}

namespace {

const YVQFamilyJoin<YVRepEffectWosList> joinLinkedWorkOrders(&YVRepOrderFamily::linkedWorkOrders);

} // namespace
