#ifndef YVWOSTRACEWIN_H
#define YVWOSTRACEWIN_H

#include "YVQAppMainWin.h"

#include <memory>

class YVQWidget;
class YVWosBorrow;
class YVWosInfoDetail;
class YVWosInfoList;
class YVWosPartList;

// "Wos. Trace" (window code "WOS_WOSREPORT"): a ship's closed work orders (executed, cancelled or
// left out) with the follow-up commands (arrange again, defect append, filing, a repair project);
// below, the detail, both part lists and the lent equipment detail.
class YVWosTraceWin : public YVQAppMainWin
{
    Q_OBJECT
public:
    explicit YVWosTraceWin(QWidget *parent = nullptr);
    ~YVWosTraceWin() override;

    YVWosInfoList *infoList() const;
    YVWosInfoDetail *infoDetail() const;
    YVWosPartList *scheduledParts() const;
    YVWosPartList *consumedParts() const;
    YVQWidget *equipmentDetail() const;

private:
    YVWosInfoList *m_list = nullptr;
    YVWosInfoDetail *m_detail = nullptr;
    YVWosPartList *m_scheduled = nullptr;
    YVWosPartList *m_consumed = nullptr;
    std::unique_ptr<YVWosBorrow> m_equDetail;
};

#endif
