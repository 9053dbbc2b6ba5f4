#include "YVMtrNewSendSheet.h"

#include "YVMtrSdsFamily.h"

YVMtrNewSendSheet::YVMtrNewSendSheet(YVQAppWinBase *owner, QWidget *parent,
                                     const QMap<QString, QString> &context)
    : YVQRecordWizard(owner, parent, YVMtrSdsFamily::wizard(), context)
{
    setObjectName(QStringLiteral("mtrNewSendSheet"));
}
