/*
 * Runs the send sheet wizard of the YVPrtSdsFamily spec with the caller's context.
 */
#include "YVPrtNewSendSheet.h"

#include "YVPrtSdsFamily.h"
#include "YVQRecordFamily.h"

YVPrtNewSendSheet::YVPrtNewSendSheet(YVQAppWinBase *owner, QWidget *parent,
                                     const QMap<QString, QString> &context)
    : YVQRecordWizard(owner, parent, YVPrtSdsFamily::wizard(), context)
{
    setObjectName(QStringLiteral("prtNewSendSheet"));
    // Signal to signal: an added record is passed on to whoever refreshes the list.
    connect(this, &YVQRecordWizard::recordAdded, this, &YVPrtNewSendSheet::refreshPrtSdsListSignal);
}

void YVPrtNewSendSheet::resetInput() {}
