/*
 * Declares an exported QPushButton subclass that adds no behaviour of its own.
 */
#ifndef YVQPUSHBUTTON_H
#define YVQPUSHBUTTON_H

#include "yvqtgui_global.h"

#include <QPushButton>

class YVQTGUI_EXPORT YVQPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit YVQPushButton(QWidget *parent = nullptr);
};

#endif
