/*
 * Declares an exported QStatusBar subclass that adds no behaviour of its own.
 */
#ifndef YVQSTATUSBAR_H
#define YVQSTATUSBAR_H

#include "yvqtgui_global.h"

#include <QStatusBar>

class YVQTGUI_EXPORT YVQStatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit YVQStatusBar(QWidget *parent = nullptr);
};

#endif
