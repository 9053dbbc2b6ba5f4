#ifndef YVPSNINFOLIST_H
#define YVPSNINFOLIST_H

#include "YVQRecordListPane.h"
#include "psn_names.h"

// The employees of the unit chosen in the organisation tree (with "queryType" "1" those of the
// units below it too), page by page, with add, edit, delete and print. The unit's number and name
// are a new employee's department. In select mode (the person picker) it has no toolbar and lists
// those available to go on board, or all employees once showAllPeopleSlot(true) has said so.
class YVPsnInfoList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVPsnInfoList)
public:
    YVPsnInfoList(YVQAppWinBase *owner, QWidget *parent, bool selectMode = false);

private:
    const bool m_selectMode;
};

#endif
