#ifndef YVVYGPLANANCHORLIST_H
#define YVVYGPLANANCHORLIST_H

#include "YVQRecordListPane.h"
#include "vyg_names.h"

// The anchorages of the voyage chosen in the voyage list: the planned ones (record type "0", the
// plan window) or the actual ones ("1", the trace window), with add, edit and delete in their
// dialog, which checks the arrival against the voyage's real start.
class YVVygPlanAnchorList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVVygPlanAnchorList)
public:
    YVVygPlanAnchorList(YVQAppWinBase *owner, QWidget *parent, bool planned);
    static YVQRecordFamily family();

    bool planned() const;

private:
    bool m_planned = true;
};

#endif
