#include "YVWosPrtConsumption.h"

YVWosPrtConsumption::YVWosPrtConsumption(YVQAppWinBase *owner, QWidget *parent, bool editable,
                                         const QString &rightsWindow)
    : YVWosPartList(owner, parent, YVWosPartVariant::consumed(), editable, rightsWindow)
{}
