#ifndef YVREPEFFECTWOSUPDATELIST_H
#define YVREPEFFECTWOSUPDATELIST_H

#include "YVQLinkEditor.h"

// "Edit Effect Wos": the ship's work orders on offer with those the repair order affects ticked;
// a save links and unlinks them, one request each.
class YVRepEffectWosUpdateList : public YVQLinkEditor
{
    Q_OBJECT
public:
    YVRepEffectWosUpdateList(YVQAppWinBase *owner, QWidget *parent, const QString &repairNo,
                             const QString &repairName, const QString &shipNo);

signals:
    // The save has been answered completely.
    void repairWosUpdatedSignal();
};

#endif
