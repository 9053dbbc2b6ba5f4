/*
 * An exported QFrame subclass that adds no behaviour of its own.
 */
#ifndef YVQFRAME_H
#define YVQFRAME_H

#include "yvqtgui_global.h"

#include <QFrame>

class YVQTGUI_EXPORT YVQFrame : public QFrame
{
    Q_OBJECT
public:
    explicit YVQFrame(QWidget *parent = nullptr);
};

#endif
