#ifndef YVPSNSIGNONOFFWIN_H
#define YVPSNSIGNONOFFWIN_H

#include "YVQPaneWindow.h"
#include "psn_names.h"

// "Psn. Sign On Off" (window code "PSN_SHIPONOFF"): the ship selector (its choice becomes the
// workbench's ship, which other windows then start with) over the ship's voyages; the chosen
// voyage's crew still to sign on ("Crew Aboard List", tab 0) and those signed on ("Crew Disembark
// List", tab 1); below, the assignment chosen in the tab in front. Bringing a tab forward reads it
// again.
class YVPsnSignOnOffWin : public YVQPaneWindow
{
    Q_OBJECT
    YV_NAMES(YVPsnSignOnOffWin)
public:
    explicit YVPsnSignOnOffWin(QWidget *parent = nullptr);
    static YVQWindowSpec description();
};

#endif
