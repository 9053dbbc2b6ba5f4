/*
 * Binds the shared part dialog to the consumed variant; mode, key, row, repair number and
 * equipment go on to the base unchanged.
 */
#include "YVRepPrtConsumptionAdd.h"

YVRepPrtConsumptionAdd::YVRepPrtConsumptionAdd(YVQAppWinBase *owner, QWidget *parent, int mode,
                                               const QString &key, const QVariantMap &row,
                                               const QString &repairNo, const QString &equipment)
    : YVRepPartDialog(staticMetaObject, owner, parent, YVRepPartVariant::consumed(), mode, key, row, repairNo,
                      equipment)
{}
