#ifndef YVMTRSENDSHEETLIST_H
#define YVMTRSENDSHEETLIST_H

#include "YVQSendSheetList.h"

// A department's send sheets in "Mtr. Send sheet" (see YVQSendSheetList).
class YVMtrSendSheetList : public YVQSendSheetList
{
    Q_OBJECT
public:
    YVMtrSendSheetList(YVQAppWinBase *owner, QWidget *parent);

public slots:
    void deleteSds();
    // Neither is on the toolbar: a sheet goes out by starting it, and is made in the dialog.
    void outputSds();
    void createSds();
    void openStartSenSheet();

protected:
    YVQRecordDialog *createDialog(int mode, const QString &key) override;
    YVQRecordWizard *createWizard(const QMap<QString, QString> &context) override;
};

#endif
