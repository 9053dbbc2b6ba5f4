#ifndef YVREPPROJECTWIN_H
#define YVREPPROJECTWIN_H

#include "YVQPaneWindow.h"

// "Repair Project Management" (window code "REP_PROJECT"): the chosen ship's repair projects
// beside the work and repair pane, whose works follow the chosen project (an empty project
// empties every pane downstream).
class YVRepProjectWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVRepProjectWin(QWidget *parent = nullptr);

private:
    YVQWindowSpec description();
};

#endif
