/*
 * Holds one detail pane for each kind of unit in a scrolling area and shows at most one of them.
 * showUnit() picks the pane by kind, empties and hides the others, and loads the chosen one by the
 * unit's record number. The panes are built once and reused, so which one is hidden is the only
 * record of the current choice.
 */
#include "YVPsnDeptDetail.h"

#include "YVQOwnSize.h"

#include "YVPsnCorpDeptDetail.h"
#include "YVPsnFleetDeptDetail.h"
#include "YVPsnShipDeptDetail.h"
#include "YVPsnShipDetail.h"

#include <QScrollArea>
#include <QVBoxLayout>

YVPsnDeptDetail::YVPsnDeptDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQWidget(parent)
{
    setObjectName(QStringLiteral("psnDeptDetail"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // A ship's sixty values may need more room than the pane has.
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto *content = new QWidget(scroll);
    scroll->setWidget(content);
    new YVQOwnSize(content); // it scrolls sideways too rather than squashing the values
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // YVPSNDEPT_NO_DETAIL has no entry on purpose: looking it up gives null, which showUnit()
    // takes as no pane.
    m_panes = {{YVPSNDEPT_CORPDEPT_DETAIL, new YVPsnCorpDeptDetail(owner, content)},
               {YVPSNDEPT_FLEET_DETAIL, new YVPsnFleetDeptDetail(owner, content)},
               {YVPSNDEPT_SHIP_DETAIL, new YVPsnShipDetail(owner, content)},
               {YVPSNDEPT_SHIPDEPT_DETAIL, new YVPsnShipDeptDetail(owner, content)}};
    for (YVQRecordDetailPane *pane : std::as_const(m_panes)) {
        layout->addWidget(pane);
        pane->hide();
    }
    // The stretch takes the spare height, so the visible pane stays at the top.
    layout->addStretch(1);
}

YVQRecordDetailPane *YVPsnDeptDetail::shown() const
{
    // isHidden() tells whether a pane itself was hidden, so the answer is right even while the
    // surrounding window is not on screen; isVisible() would then be false for all.
    for (YVQRecordDetailPane *pane : m_panes) {
        if (!pane->isHidden())
            return pane;
    }
    return nullptr;
}

void YVPsnDeptDetail::showUnit(QString orgEntityNo, YVPSNDEPT_DETAIL_KEY key)
{
    YVQRecordDetailPane *chosen = orgEntityNo.isEmpty() ? nullptr : m_panes.value(key);
    for (YVQRecordDetailPane *pane : std::as_const(m_panes)) {
        if (pane != chosen) {
            pane->hide();
            // An empty key goes to each pane that is not chosen, so it does not keep the previous
            // unit.
            pane->changeByKey(QString());
        }
    }
    if (chosen) {
        chosen->changeByKey(orgEntityNo);
        chosen->show();
    }
}
