/*
 * Runs the shared record wizard with the material send sheet's specification and passes its
 * recordAdded on, so a sheet list can refresh after a sheet is added.
 */
#include "YVMtrNewSendSheet.h"

#include "YVMtrSdsFamily.h"
#include "YVQRecordFamily.h"

YVMtrNewSendSheet::YVMtrNewSendSheet(YVQAppWinBase *owner, QWidget *parent,
                                     const QMap<QString, QString> &context)
    : YVQRecordWizard(owner, parent, YVMtrSdsFamily::wizard(), context)
{
    setObjectName(QStringLiteral("mtrNewSendSheet"));
    connect(this, &YVQRecordWizard::recordAdded, this, &YVMtrNewSendSheet::refreshSdsListSignal);
}

void YVMtrNewSendSheet::resetInput() {}
