/*
 * Configures the shared part list with the consumed variant and this class's own meta object.
 */
#include "YVWosPrtConsumption.h"

YVWosPrtConsumption::YVWosPrtConsumption(YVQAppWinBase *owner, QWidget *parent, bool editable,
                                         const QString &rightsWindow)
    : YVWosPartList(staticMetaObject, owner, parent, YVWosPartVariant::consumed(), editable, rightsWindow)
{}
