#ifndef YVQIDINPUT_H
#define YVQIDINPUT_H

#include "YVQWidget.h"

// Kept inside the library; no window builds it.
class YVQIDInput : public YVQWidget
{
    Q_OBJECT
public:
    explicit YVQIDInput(QWidget *parent = nullptr);
};

#endif
