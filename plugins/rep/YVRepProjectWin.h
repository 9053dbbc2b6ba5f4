#ifndef YVREPPROJECTWIN_H
#define YVREPPROJECTWIN_H

#include "YVQPaneWindow.h"

// "Repair Project Management" (window code "REP_PROJECT"): the chosen ship's repair projects
// beside the work and repair pane (the chosen project's works and the chosen work's repair
// orders), and below it the chosen order's detail, scheduled and consumed parts and the work
// orders it affects. An empty selection empties every pane downstream.
class YVRepProjectWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    explicit YVRepProjectWin(QWidget *parent = nullptr);

private:
    YVQWindowSpec description();
};

#endif
