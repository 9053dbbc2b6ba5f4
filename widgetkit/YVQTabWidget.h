#ifndef YVQTABWIDGET_H
#define YVQTABWIDGET_H

#include "yvqtgui_global.h"

#include <QTabWidget>

class YVQTGUI_EXPORT YVQTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit YVQTabWidget(QWidget *parent = nullptr);

    // Hide or show the tab bar only; the pages and the current page stay as they are.
    void hideTabBar();
    void showTabBar();
};

#endif
