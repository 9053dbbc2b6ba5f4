/*
 * Configures the shared part dialog with the consumed variant and this class's own meta object,
 * passing mode, key, row and forJob through.
 */
#include "YVWosPrtConsumptionAdd.h"

YVWosPrtConsumptionAdd::YVWosPrtConsumptionAdd(YVQAppWinBase *owner, QWidget *parent, int mode,
                                               const QString &key, const QVariantMap &row,
                                               const QString &compNo, bool forJob)
    : YVWosPartDialog(staticMetaObject, owner, parent, YVWosPartVariant::consumed(), mode, key, row, compNo,
                      forJob)
{}
