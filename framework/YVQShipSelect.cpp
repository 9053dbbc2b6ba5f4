/*
 * Holds a ship number and name of its own, copied from the workbench at construction and written
 * back by setShip, while choosing a ship is left to whoever answers pickRequested.
 */
#include "YVQShipSelect.h"

#include "YVQWorkbench.h"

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
    m_layout->addWidget(m_edit, 1);
    m_layout->addWidget(m_button);
    connect(m_button, &QToolButton::clicked, this, &YVQShipSelect::pickRequested);

    // Without a workbench the ship stays empty and the button keeps its default visibility.
    if (const YVQWorkbench *wb = YVQWorkbench::instance()) {
        m_shipNo = wb->getShipNo();
        m_shipName = wb->getShipName();
        m_button->setVisible(!wb->getIsShip());
    }
    m_edit->setText(m_shipName);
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

YVQToolButton *YVQShipSelect::pickButton() const
{
    return m_button;
}

void YVQShipSelect::setShip(const QString &shipNo, const QString &shipName)
{
    m_shipNo = shipNo;
    m_shipName = shipName;
    m_edit->setText(shipName);
    if (YVQWorkbench *wb = YVQWorkbench::instance()) {
        // The setter writes number and on-board flag together, so the present flag is handed back
        // unchanged.
        wb->setShipNo(shipNo, wb->getIsShip());
        wb->setShipName(shipName);
    }
    // Comes last, so that a listener asking this field or the workbench already finds the new
    // ship.
    emit shipChanged(shipNo, shipName);
}
