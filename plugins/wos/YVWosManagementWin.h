#ifndef YVWOSMANAGEMENTWIN_H
#define YVWOSMANAGEMENTWIN_H

#include "YVQAppMainWin.h"

#include <memory>

class YVQWidget;
class YVWosBorrow;
class YVWosCalenderWidget;
class YVWosInfoDetail;
class YVWosInfoList;
class YVWosPartList;

// "Wos. Management" (window code "WOS_WOSMANAGE"): the open work orders of a ship under their
// command strip, and the same on a month calendar; below, the chosen work order's detail, its scheduled and consumed parts and the
// equipment detail lent by the equipment plug-in (when it is loaded).
class YVWosManagementWin : public YVQAppMainWin
{
    Q_OBJECT
public:
    explicit YVWosManagementWin(QWidget *parent = nullptr);
    ~YVWosManagementWin() override;

    YVWosInfoList *infoList() const;
    YVWosInfoDetail *infoDetail() const;
    YVWosPartList *scheduledParts() const;
    YVWosPartList *consumedParts() const;
    // The equipment detail lent by the equipment plug-in; null without one.
    YVQWidget *equipmentDetail() const;

public slots:
    void windowRefreshSlot();
    void tabIndexChangedSlot(int index);

private:
    YVWosInfoList *m_list = nullptr;
    YVWosInfoDetail *m_detail = nullptr;
    YVWosCalenderWidget *m_calendar = nullptr;
    YVWosPartList *m_scheduled = nullptr;
    YVWosPartList *m_consumed = nullptr;
    std::unique_ptr<YVWosBorrow> m_equDetail;
};

#endif
