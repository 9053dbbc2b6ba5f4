#ifndef YVWOSJOBMANAGEMENTWIN_H
#define YVWOSJOBMANAGEMENTWIN_H

#include "YVQAppMainWin.h"

#include <memory>

class YVWosBorrow;
class YVWosEquJobCompose;
class YVWosPartList;

// "Wos. Job Management" (window code "EQU_WORKINFO"): the ship's code tree, equipment and its
// maintenance jobs (lent by the equipment plug-in), the parts scheduled for the chosen job and
// the equipment's detail.
class YVWosJobManagementWin : public YVQAppMainWin
{
    Q_OBJECT
public:
    explicit YVWosJobManagementWin(QWidget *parent = nullptr);
    ~YVWosJobManagementWin() override;

private:
    std::unique_ptr<YVWosBorrow> m_tree;
    std::unique_ptr<YVWosBorrow> m_equDetail;
    YVWosEquJobCompose *m_compose = nullptr;
    YVWosPartList *m_scheduled = nullptr;
};

#endif
