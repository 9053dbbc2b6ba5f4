/*
 * Sets the generic link editor up for one repair order, with a description made for its ship.
 */
#include "YVRepEffectWosUpdateList.h"

#include "YVQRecordFamily.h"
#include "YVRepOrderFamily.h"

YVRepEffectWosUpdateList::YVRepEffectWosUpdateList(YVQAppWinBase *owner, QWidget *parent,
                                                   const QString &repairNo, const QString &repairName,
                                                   const QString &shipNo)
    : YVQLinkEditor(owner, parent, repairNo, repairName, YVRepOrderFamily::linkEditor(shipNo))
{
    setObjectName(QStringLiteral("repEffectWosUpdateList"));
    // Signal to signal: the editor's update is passed on under this class's own name.
    connect(this, &YVQLinkEditor::updatedSignal, this, &YVRepEffectWosUpdateList::repairWosUpdatedSignal);
}
