#ifndef YVWOSHISTORYWIN_H
#define YVWOSHISTORYWIN_H

#include "YVQAppMainWin.h"

#include <memory>

class YVWosBorrow;
class YVWosHistoryGroup;
class YVWosInfoDetail;
class YVWosPartList;

// "Wos. History" (window code "WOS_WOSHISTORY"): from the ship's code tree and equipment (lent by
// the equipment plug-in) to the work orders recorded against one piece of equipment, with the
// chosen work order's detail and parts (read-only) and the equipment's detail.
class YVWosHistoryWin : public YVQAppMainWin
{
    Q_OBJECT
public:
    explicit YVWosHistoryWin(QWidget *parent = nullptr);
    ~YVWosHistoryWin() override;

private:
    std::unique_ptr<YVWosBorrow> m_tree;
    std::unique_ptr<YVWosBorrow> m_equDetail;
    YVWosInfoDetail *m_detail = nullptr;
    YVWosPartList *m_consumed = nullptr;
    YVWosHistoryGroup *m_group = nullptr;
    YVWosPartList *m_scheduled = nullptr;
};

#endif
