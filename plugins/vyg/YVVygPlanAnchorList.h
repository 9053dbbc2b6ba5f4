#ifndef YVVYGPLANANCHORLIST_H
#define YVVYGPLANANCHORLIST_H

#include "YVQRecordListPane.h"

// The anchorages of the voyage chosen in the voyage list: the planned ones (record type "0", the
// plan window) or the actual ones ("1", the trace window), with add, edit and delete in their
// dialog, which checks the arrival against the voyage's real start.
class YVVygPlanAnchorList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVVygPlanAnchorList(YVQAppWinBase *owner, QWidget *parent, bool planned);
    static YVQRecordFamily family();

    bool planned() const;

public slots:
    void openPlanAnchorAddWin();
    void openPlanAnchorEditWin();
    void deletePlanAnchor();
    // The real start of the chosen voyage (empty while it has not started).
    void changeByTime(const QString &realLeaveTime);
    // The records of that voyage (the second text is not used).
    void changeByKey(QString voyageNo, QString unused);

private:
    bool m_planned = true;
};

#endif
