/*
 * Binds the shared part dialog to the scheduled variant and hands mode, key, row, repair number
 * and equipment on to it unchanged.
 */
#include "YVRepScheduledPrtAdd.h"

YVRepScheduledPrtAdd::YVRepScheduledPrtAdd(YVQAppWinBase *owner, QWidget *parent, int mode,
                                           const QString &key, const QVariantMap &row,
                                           const QString &repairNo, const QString &equipment)
    : YVRepPartDialog(staticMetaObject, owner, parent, YVRepPartVariant::scheduled(), mode, key, row,
                      repairNo, equipment)
{}
