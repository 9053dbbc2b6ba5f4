/*
 * Shows the chosen ship's name in a read-only field and lets the user change it through a separate
 * list window. The button opens YVEquShipList, whose OK sends the ship's number to changeByKey();
 * that requests the ship's data, and reply() fills in the name and announces the number. The
 * number travels first and the name arrives later, so m_shipNo holds it between request and reply.
 * An empty number takes a shorter path and just clears the field.
 */
#include "YVEquShipSelect.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVQPaneRequest.h"
#include "YVQRecordListPane.h"
#include "YVQReply.h"

#include "YVQAction.h"
#include "YVQLineEdit.h"
#include "YVQListToolBar.h"
#include "YVQMessageBox.h"
#include "YVQTableView.h"

#include "OrgShip.h"

#include <YVQDtoRtn.h>

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Kept as one constant because changeByKey() sends it and reply() compares ids with it.
const YVQRequestSpec kShipInfoRequest(QStringLiteral("YVEquShipSelect_GetShipInfo"),
                                      QStringLiteral("orgShipList"));

// The texts are filed under YVQRecordListPane because the ship list uses that class directly, with
// no subclass of its own.
YVQRecordFamily shipFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("equ");
    f.record = [] {
        return new OrgShip;
    };
    f.keyProperty = QStringLiteral("shipNo");
    f.columns = {
        YVQColumnSpec("shipNo", QT_TRANSLATE_NOOP("YVQRecordListPane", "Ship Number")).wide(120),
        YVQColumnSpec("shipNameCn", QT_TRANSLATE_NOOP("YVQRecordListPane", "Ship Chinese Name")).wide(200)};
    f.toolbar = {QStringLiteral("OK"), QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVEquShipList_GetShipList"), QStringLiteral("orgShipList")};
    return f;
}

} // namespace

YVEquShipList::YVEquShipList(YVQAppWinBase *owner, QWidget *parent)
    : YVQAppSubWin(parent, Qt::Dialog)
{
    Q_UNUSED(owner);
    setName(tr("Ship Choose"));
    // This window, not the owner passed in, acts as the pane's owner and parent. The name "ships"
    // is the one joinShips registers the family under.
    m_list = new YVQRecordListPane(QStringLiteral("ships"), this, this, shipFamily());
    m_list->setObjectName(QStringLiteral("shipList"));
    if (YVQAction *ok = m_list->getToolbar()->findActionByName(QStringLiteral("OK"))) {
        ok->setText(tr("OK"));
        connect(ok, &QAction::triggered, this, &YVEquShipList::closeWin);
    }
    // Only an empty key is passed on from here. Moving through the rows stays inside the window,
    // and a real number leaves it through OK alone.
    connect(m_list, &YVQRecordListPane::selectedItemChangedSignal, this, [this](const QString &key) {
        // An empty list names no ship, so a field showing one clears itself.
        if (key.isEmpty())
            emit selectedItemChangedSignal(QString());
    });
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_list);
    setAppLayout(layout);
    resize(400, 300);
}

void YVEquShipList::openPrintWin() {}

// Without a current row the window warns and stays open. Otherwise the number is sent before
// close(), because openShipWin() marks the window to be deleted once it closes.
void YVEquShipList::closeWin()
{
    const QString shipNo = m_list->currentKey();
    if (shipNo.isEmpty()) {
        const QString text = tr("Please select a ship");
        YVQMessageBox::show(this, tr("Warning"), text, text, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
        return;
    }
    emit selectedItemChangedSignal(shipNo);
    close();
}

YVEquShipSelect::YVEquShipSelect(YVQAppWinBase *owner, QWidget *parent)
    : YVQWidget(parent)
    , m_owner(owner)
{
    setObjectName(QStringLiteral("equShipSelect"));
    m_requests = new YVQPaneRequest(this, owner);
    m_edit = new YVQLineEdit(this);
    m_edit->setReadOnly(true);
    m_edit->setObjectName(QStringLiteral("shipName"));
    m_toolBar = new YVQToolBar(this);
    m_toolBar->addActionByName(QStringLiteral("YVQSYSACTION_SAVE"), tr("Choose Ship"),
                               QStringLiteral("save.png"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit);
    layout->addWidget(m_toolBar);
    // The button is registered above under the name YVQSYSACTION_SAVE although it reads "Choose
    // Ship", so the lookup uses that name.
    if (YVQAction *choose = m_toolBar->findActionByName(QStringLiteral("YVQSYSACTION_SAVE")))
        connect(choose, &QAction::triggered, this, &YVEquShipSelect::openShipWin);
    if (owner)
        connect(owner, &YVQAppWinBase::requestEnd, this, &YVEquShipSelect::reply);
}

QString YVEquShipSelect::shipName() const
{
    return m_edit->text();
}

void YVEquShipSelect::openShipWin()
{
    auto *list = new YVEquShipList(m_owner, this);
    // A new list window is made for every opening, and this attribute frees it when it closes.
    list->setAttribute(Qt::WA_DeleteOnClose);
    if (m_owner)
        m_owner->addChildWin(list);
    connect(list, &YVEquShipList::selectedItemChangedSignal, this, &YVEquShipSelect::changeByKey);
    list->show();
}

// Without an owner or a number no request is sent and the field is emptied. Otherwise the name on
// show stays until the reply comes.
void YVEquShipSelect::changeByKey(QString shipNo)
{
    if (!m_owner || shipNo.isEmpty()) {
        m_edit->clear();
        return;
    }
    m_shipNo = shipNo;
    m_requests->send(kShipInfoRequest, QStringLiteral("equ"), {{QStringLiteral("shipNo"), shipNo}});
}

void YVEquShipSelect::reply(QString requestId, YVQReply *reply)
{
    // The owner's requestEnd signal may also report other requests, so the id is compared first
    // and accept() is asked only about replies with the matching id.
    if (requestId != kShipInfoRequest.id || !m_requests->accept(requestId, reply))
        return;
    if (reply->rtnStatus() != YVQReplySuccess) {
        // Stands in when the reply carries no return object, so the message box still gets a valid
        // pointer.
        YVQDtoRtn empty;
        YVQMessageBox::show(this, reply->rtn() ? reply->rtn() : &empty, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
        // A failed request leaves no name on show and ends before shipSelectIDSignal(), so
        // listeners are not told of the ship.
        m_edit->clear();
        const QString text = tr("Failed to get the ship's information.");
        YVQMessageBox::show(this, tr("Warning"), text, text, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
        return;
    }
    OrgShip ship;
    if (ship.parse(reply->bodyData(), 0))
        m_edit->setText(ship.getShipNameCn());
    // The number announced is the one remembered from changeByKey(), not one read from the reply.
    emit shipSelectIDSignal(m_shipNo);
}

namespace {

// The pane class is a general one, so the join also needs the name "ships" to tell this family
// apart.
const YVQFamilyJoin<YVQRecordListPane> joinShips(&shipFamily, QStringLiteral("ships"));

} // namespace
