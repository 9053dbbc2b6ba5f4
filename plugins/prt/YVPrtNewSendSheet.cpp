#include "YVPrtNewSendSheet.h"

#include "YVPrtSdsFamily.h"

YVPrtNewSendSheet::YVPrtNewSendSheet(YVQAppWinBase *owner, QWidget *parent, const QMap<QString, QString> &context)
    : YVQRecordWizard(owner, parent, YVPrtSdsFamily::wizard(), context)
{
    setObjectName(QStringLiteral("prtNewSendSheet"));
}
