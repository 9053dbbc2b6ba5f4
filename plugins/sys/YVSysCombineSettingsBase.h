#ifndef YVSYSCOMBINESETTINGSBASE_H
#define YVSYSCOMBINESETTINGSBASE_H

#include "YVQRecordSplitPane.h"

// Base of the panes the settings window shows for a node: one list over one detail pane. A
// family's combine builds its list and detail with itself as parent and hands them to assemble();
// built bare it is an empty pane.
class YVSysCombineSettingsBase : public YVQRecordSplitPane
{
    Q_OBJECT
public:
    YVSysCombineSettingsBase(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVQRecordSplitPane(name, owner, parent)
    {}

    // Asked before the window replaces the pane with another node's; false keeps it (a pane with
    // unsaved input asks the user).
    virtual bool mayLeave() { return true; }
};

#endif
