#ifndef YVQWIDGET_H
#define YVQWIDGET_H

#include "yvqtgui_global.h"

#include <QWidget>

// Base of every pane and window of the system. Tree panes override refreshTree() to request their
// tree again and connect their reload triggers to it.
class YVQTGUI_EXPORT YVQWidget : public QWidget
{
    Q_OBJECT
public:
    explicit YVQWidget(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());

public slots:
    virtual void refreshTree();
};

#endif
