/*
 * Configures the shared part list with the scheduled variant and this class's own meta object,
 * passing forJob through.
 */
#include "YVWosScheduledPrtList.h"

YVWosScheduledPrtList::YVWosScheduledPrtList(YVQAppWinBase *owner, QWidget *parent, bool editable,
                                             const QString &rightsWindow, bool forJob)
    : YVWosPartList(staticMetaObject, owner, parent, YVWosPartVariant::scheduled(), editable, rightsWindow,
                    forJob)
{}
