#ifndef YVCRTCHECKADD_H
#define YVCRTCHECKADD_H

#include "YVQRecordDialog.h"
#include "crt_names.h"

// The check schedule dialog: adds a check schedule to a certificate (Add; the certificate comes in
// the context as "crtNo") or edits one (Edit; the key is the schedule's number). It shows the
// certificate's names, and asks for the next check date, the place, person, organisation and kind
// of the check, its period and the tolerance before and after it (one unit for both, chosen in
// either box). A period of 0 is asked about before it is saved. Opened from a certificate's own
// schedule (checkTitles), it is titled "Add Check" or "Modify Check".
class YVCrtCheckAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVCrtCheckAdd)
public:
    YVCrtCheckAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &crtNo,
                  const QString &crtChkInfoNo = QString(), bool checkTitles = false);
    static YVQRecordFamily family();

signals:
    // A save went through: the schedule's number, 0 after an add, 1 after an edit.
    void crtChkUpdatedSignal(QString crtChkInfoNo, int mode);
    // For callers that connect it by name; the dialog's own flows do not emit it.
    void refreshParentSignal();

protected:
    bool checkMore() override;
    void exchangeData(bool toRecord) override;

private:
    void mirrorUnits(const QString &from, const QString &to);
};

#endif
