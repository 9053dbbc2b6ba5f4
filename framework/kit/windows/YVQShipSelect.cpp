/*
 * Shows the current ship and lets the user pick another from a list window. The constructor copies
 * number and name from the session; a pick comes back from the list's signal into changeByKey(),
 * which updates the copies, the session and the text before telling listeners through shipChanged.
 */
#include "YVQShipSelect.h"

#include "YVQAppWinBase.h"
#include "YVQShipList.h"
#include "YVQShipListWin.h"
#include "YVQSession.h"

#include "YVQLabel.h"
#include "YVQLineEdit.h"
#include "YVQToolButton.h"

#include <QHBoxLayout>

YVQShipSelect::YVQShipSelect(YVQAppWinBase *owner, YVQWidget *, const QVariant &)
    : YVQWidget(nullptr)
    , m_owner(owner)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(2);
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_label = new YVQLabel(tr("Ship"), this);
    m_edit = new YVQLineEdit(this);
    m_edit->setReadOnly(true);
    m_button = new YVQToolButton(this);
    m_button->setText(QStringLiteral("..."));
    m_layout->addWidget(m_label);
    m_layout->addWidget(m_edit);
    m_layout->addWidget(m_button);
    resize(300, height());

    // With no session the number and name stay empty and the button stays visible.
    if (const YVQSession *wb = YVQSession::instance()) {
        m_shipNo = wb->getShipNo();
        m_shipName = wb->getShipName();
        if (wb->getIsShip())
            m_button->hide();
    }
    showName(m_shipName);
    connect(m_button, &QToolButton::clicked, this, &YVQShipSelect::openShipWin);
}

YVQShipSelect::~YVQShipSelect() = default;

QString YVQShipSelect::getShipNo() const
{
    return m_shipNo;
}

QString YVQShipSelect::getShipName() const
{
    return m_shipName;
}

QHBoxLayout *YVQShipSelect::getHBoxLayout() const
{
    return m_layout;
}

void YVQShipSelect::openShipWin()
{
    m_shipListWin = new YVQShipListWin(m_owner, this);
    if (m_owner)
        m_owner->addChildWin(m_shipListWin);
    // Connected before the window is shown, so no pick can be missed.
    connect(m_shipListWin->list(), &YVQShipList::selectedItemChangedSignal, this,
            &YVQShipSelect::changeByKey);
    m_shipListWin->show();
}

void YVQShipSelect::showName(const QString &name)
{
    const QFontMetrics metrics = m_edit->fontMetrics();
    // A usual ship name has some fifteen characters; the frame and text margins take some four.
    const int usual = 15 * metrics.averageCharWidth();
    const int margins = 4 * metrics.averageCharWidth();
    // With an average character of 7 pixels the usual width is 105 and the margins 28: a name 150
    // wide gives a minimum of 178, a short one 133.
    m_edit->setMinimumWidth(qMax(usual, metrics.horizontalAdvance(name)) + margins);
    m_edit->setText(name);
    m_edit->setCursorPosition(0);
}

void YVQShipSelect::changeByKey(const QString &shipNo, const QString &shipName)
{
    // Picking the same ship again changes nothing and emits nothing, even if the name differs.
    if (shipNo == m_shipNo)
        return;
    m_shipNo = shipNo;
    m_shipName = shipName;
    // The session is updated before shipChanged goes out, so a listener that reads the ship from
    // the session gets the new one.
    if (YVQSession *wb = YVQSession::instance()) {
        wb->setShipNo(shipNo, false);
        wb->setShipName(shipName);
    }
    showName(shipName);
    emit shipChanged(m_shipNo, m_shipName);
}
