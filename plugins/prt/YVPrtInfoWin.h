#ifndef YVPRTINFOWIN_H
#define YVPRTINFOWIN_H

#include "YVQAppMainWin.h"

class YVPrtInfoDetail;
class YVPrtInfoList;
class YVPrtStatusTraceList;
class YVPrtTypeTree;

// "Part Information" (window code "PRT_CORPLIST"): the part type tree on the left, the catalogue
// of the chosen type upper right, and the selected part's detail and warehouse movements as two
// tabs lower right.
class YVPrtInfoWin : public YVQAppMainWin
{
    Q_OBJECT
public:
    explicit YVPrtInfoWin(QWidget *parent = nullptr);

private:
    YVPrtInfoList *m_list = nullptr;
    YVPrtInfoDetail *m_detail = nullptr;
    YVPrtTypeTree *m_tree = nullptr;
    YVPrtStatusTraceList *m_trace = nullptr;
};

#endif
