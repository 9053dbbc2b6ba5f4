#ifndef YVEQUMAINWIN_H
#define YVEQUMAINWIN_H

#include "YVQAppMainWin.h"

class YVEquCwbtTree;
class YVEquInfoDetail;
class YVEquInfoList;
class YVEquJobList;

// The window "Equ.": the ship's code tree (left), the equipment under the chosen node (upper
// right) and, in five tabs below, the chosen equipment's detail, fitted parts, jobs, counter and
// drawings. One selection flows from the ship to the tree, from the tree to the list and from the
// list's current row to the tabs.
class YVEquMainWin : public YVQAppMainWin
{
    Q_OBJECT
public:
    explicit YVEquMainWin(QWidget *parent = nullptr);

    YVEquCwbtTree *tree() const { return m_tree; }
    YVEquInfoList *list() const { return m_list; }

private:
    YVEquInfoList *m_list = nullptr;
    YVEquCwbtTree *m_tree = nullptr;
    YVEquInfoDetail *m_detail = nullptr;
    YVEquJobList *m_jobs = nullptr;
};

#endif
