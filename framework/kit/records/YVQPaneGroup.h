#ifndef YVQPANEGROUP_H
#define YVQPANEGROUP_H

#include "YVQWidget.h"
#include "yvqtcore_global.h"

class QSplitter;
class YVQAppWinBase;

// A group of panes standing side by side (one above the other when vertical) in one tab of a
// window described by a YVQWindowSpec: the panes that name the group as the one they stand in go
// into its splitter. A module's composite pane that relays the keys between its panes under names
// of its own derives from it and stands in the description in place of a plain group.
class YVQTCORE_EXPORT YVQPaneGroup : public YVQWidget
{
    Q_OBJECT
public:
    explicit YVQPaneGroup(QWidget *parent, Qt::Orientation orientation = Qt::Horizontal,
                          YVQAppWinBase *owner = nullptr);

    QSplitter *splitter() const;
    // The window whose panes stand in the group (null for a plain group).
    YVQAppWinBase *owningWindow() const;

private:
    QSplitter *m_splitter = nullptr;
    YVQAppWinBase *m_owner = nullptr;
};

#endif
