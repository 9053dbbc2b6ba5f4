#ifndef YVREPINFOADD_H
#define YVREPINFOADD_H

#include "YVQRecordDialog.h"
#include "YVRepOrderFamily.h"
#include "rep_names.h"

class YVRepEffectWosList;

// A repair order of a work added, copied, edited, finished or confirmed (YVRepOrderFamily::Kind):
// name, code (proposed "REP-<work>-<time>"), the equipment from the equipment plug-in's picker,
// supervisor, plan dates, cost in the money field with its currency, budget, person in charge and
// what the repair holds; finishing and confirming add the real dates and a finish remark, and a
// confirmation shows the work orders the order affects. The status is the server's: no save sends
// one.
class YVRepInfoAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVRepInfoAdd)
public:
    YVRepInfoAdd(YVQAppWinBase *owner, QWidget *parent, YVRepOrderFamily::Kind kind, const QString &repairNo,
                 const QString &workNo, const QString &shipNo);

    YVRepOrderFamily::Kind kind() const { return m_kind; }
    // The affected work orders shown while confirming (null in the other kinds).
    YVRepEffectWosList *linkedWorkOrders() const { return m_links; }

signals:
    void repUpdatedSignal(QString repairNo, int flag);

private:
    YVRepOrderFamily::Kind m_kind;
    YVRepEffectWosList *m_links = nullptr;
};

#endif
