/*
 * Configures the shared part dialog with the scheduled variant and this class's own meta object,
 * passing mode, key, row and forJob through.
 */
#include "YVWosScheduledPrtAdd.h"

YVWosScheduledPrtAdd::YVWosScheduledPrtAdd(YVQAppWinBase *owner, QWidget *parent, int mode,
                                           const QString &key, const QVariantMap &row, const QString &compNo,
                                           bool forJob)
    : YVWosPartDialog(staticMetaObject, owner, parent, YVWosPartVariant::scheduled(), mode, key, row, compNo,
                      forJob)
{}
