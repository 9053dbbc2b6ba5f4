/*
 * Ties the shared approval history to applications by "psnApplyNo", with the request and rights
 * from YVPsnApplyFamily::history().
 */
#include "YVPsnApplyHisList.h"

#include "YVPsnApplyFamily.h"
#include "YVQRecordFamily.h"

YVPsnApplyHisList::YVPsnApplyHisList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowHistory(staticMetaObject, QStringLiteral("psnApplyNo"), owner, parent,
                         YVPsnApplyFamily::history())
{
    setObjectName(QStringLiteral("psnApplyHisList"));
}
