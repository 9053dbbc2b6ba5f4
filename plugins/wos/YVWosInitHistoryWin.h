#ifndef YVWOSINITHISTORYWIN_H
#define YVWOSINITHISTORYWIN_H

#include "YVQAppMainWin.h"

// "Wos. Init History" (window code "WOS_WOSINITHISTORY"): the generation runs, the chosen run's
// options and the work orders it produced.
class YVWosInitHistoryWin : public YVQAppMainWin
{
    Q_OBJECT
public:
    explicit YVWosInitHistoryWin(QWidget *parent = nullptr);
};

#endif
