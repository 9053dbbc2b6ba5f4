#ifndef YVPSNDEPTWIN_H
#define YVPSNDEPTWIN_H

#include "YVPsnDeptList.h"
#include "YVQPaneWindow.h"

// "Psn. Department" (window code "SYS_DEPT"): the organisation tree on the left, the units under
// its chosen node at the upper right, the chosen unit's detail at the lower right. Saves and deletes
// in the list reload the tree, which then announces its root again.
class YVPsnDeptWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVPsnDeptWin(QWidget *parent = nullptr);

    static YVQWindowSpec description();

public slots:
    // A unit's record number and the pane that shows it (YVPSNDEPT_NO_DETAIL hides them all; an
    // unknown kind changes nothing).
    void changeByKey(QString orgEntityNo, YVPSNDEPT_DETAIL_KEY key);
};

#endif
