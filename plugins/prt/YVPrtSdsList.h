#ifndef YVPRTSDSLIST_H
#define YVPRTSDSLIST_H

#include "YVQSendSheetList.h"

// A department's send sheets in "Part Send Detail Sheet" (see YVQSendSheetList).
class YVPrtSdsList : public YVQSendSheetList
{
    Q_OBJECT
public:
    YVPrtSdsList(YVQAppWinBase *owner, QWidget *parent);

public slots:
    void openStartSenSheet();
    // A sheet is made from applications in the wizard (openNewSenSheet), so this does nothing.
    void createSds();
    void deleteSds();

protected:
    YVQRecordDialog *createDialog(int mode, const QString &key) override;
    YVQRecordWizard *createWizard(const QMap<QString, QString> &context) override;
};

#endif
