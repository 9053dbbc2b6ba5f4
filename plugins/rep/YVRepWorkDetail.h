#ifndef YVREPWORKDETAIL_H
#define YVREPWORKDETAIL_H

#include "YVRepDetailWindow.h"

// "Repair Work Detail Info": every field of one repair work, in a window of its own.
class YVRepWorkDetail : public YVRepDetailWindow
{
    Q_OBJECT
public:
    YVRepWorkDetail(QWidget *parent, const QString &workNo);
};

#endif
