#ifndef YVRPTTREE_H
#define YVRPTTREE_H

#include "YVQRecordTreePane.h"

class QModelIndex;

// The tree of the reports the server grants the user, in the report window; a node is a report by
// its number alone.
class YVRptTree : public YVQRecordTreePane
{
    Q_OBJECT
public:
    YVRptTree(YVQAppWinBase *owner, QWidget *parent);

signals:
    // The report chosen: its number.
    void selectedItemChangedSignal(QString rptNo);

public slots:
    // Chooses the node's report, as a click does.
    void nodeItemClicked(const QModelIndex &index);
};

#endif
