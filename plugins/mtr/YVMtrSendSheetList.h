#ifndef YVMTRSENDSHEETLIST_H
#define YVMTRSENDSHEETLIST_H

#include "YVQSendSheetList.h"
#include "mtr_names.h"

// A department's send sheets in "Mtr. Send sheet" (see YVQSendSheetList).
class YVMtrSendSheetList : public YVQSendSheetList
{
    Q_OBJECT
    YV_NAMES(YVMtrSendSheetList)
public:
    YVMtrSendSheetList(YVQAppWinBase *owner, QWidget *parent);

protected:
    YVQRecordDialog *createDialog(int mode, const QString &key) override;
    YVQRecordWizard *createWizard(const QMap<QString, QString> &context) override;
};

#endif
