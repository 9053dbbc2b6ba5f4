#ifndef YVQSELECTWIDGET_H
#define YVQSELECTWIDGET_H

#include "YVQWidget.h"

// Kept inside the library; no window builds it.
class YVQSelectWidget : public YVQWidget
{
    Q_OBJECT
public:
    explicit YVQSelectWidget(QWidget *parent = nullptr);
};

#endif
