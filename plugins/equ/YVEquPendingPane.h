#ifndef YVEQUPENDINGPANE_H
#define YVEQUPENDINGPANE_H

#include "YVQWidget.h"

#include <QLabel>
#include <QVBoxLayout>

// A tab of the equipment window whose pane is not built yet: it says so.
class YVEquPendingPane : public YVQWidget
{
    Q_OBJECT
public:
    explicit YVEquPendingPane(QWidget *parent)
        : YVQWidget(parent)
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(tr("This tab is not built yet."), this), 0, Qt::AlignCenter);
    }
};

#endif
