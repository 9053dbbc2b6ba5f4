#ifndef YVPRTSDSLIST_H
#define YVPRTSDSLIST_H

#include "YVQSendSheetList.h"
#include "prt_names.h"

// A department's send sheets in "Part Send Detail Sheet" (see YVQSendSheetList).
class YVPrtSdsList : public YVQSendSheetList
{
    Q_OBJECT
    YV_NAMES(YVPrtSdsList)
public:
    YVPrtSdsList(YVQAppWinBase *owner, QWidget *parent);

protected:
    YVQRecordDialog *createDialog(int mode, const QString &key) override;
    YVQRecordWizard *createWizard(const QMap<QString, QString> &context) override;
};

#endif
