/*
 * Wraps the employee card in a window of its own and forwards the key to it.
 */
#include "YVPsnInfoCard.h"

#include "YVPsnInfoDetail.h"

#include <QVBoxLayout>

YVPsnInfoCard::YVPsnInfoCard(QWidget *parent)
    : YVQAppSubWin(parent)
{
    setObjectName(QStringLiteral("psnInfoCard"));
    // The window is both owner and parent of the card, so it needs no other owner.
    m_detail = new YVPsnInfoDetail(this, this);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_detail);
    setAppLayout(layout);
    setWindowTitle(tr("Employee Detail Info"));
}

YVPsnInfoDetail *YVPsnInfoCard::detail() const
{
    return m_detail;
}

void YVPsnInfoCard::changeByKey(QString empNo)
{
    m_detail->changeByKey(empNo);
}
