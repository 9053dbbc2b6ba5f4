#ifndef YVCRTCHECKCRT_H
#define YVCRTCHECKCRT_H

#include "YVQRecordDialog.h"
#include "crt_names.h"

// The check recording dialog: records that the scheduled check (the key, the schedule's number) was
// carried out: its date, place, person, organisation, result and remark. For the check type that
// repeats ("100002") it offers "New next check", which asks the server to schedule the next one.
// The server closes the schedule and keeps it as the certificate's check history.
class YVCrtCheckCrt : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVCrtCheckCrt)
public:
    // checkType: the schedule's check type number, which decides the offer of the next check;
    // checkTitle: titled "Modify Check" (as the due-check alarm opens it).
    YVCrtCheckCrt(YVQAppWinBase *owner, QWidget *parent, const QString &crtChkInfoNo,
                  const QString &checkType, bool checkTitle = false);
    static YVQRecordFamily family();

signals:
    void crtApplyUpdatedSignal(QString key, int mode);
    void refreshParentSignal();

protected:
    void exchangeData(bool toRecord) override;
    // The check, and whether the next one is asked for ("optType" "1" or "0").
    QMap<QString, QString> saveParams() const override;

private:
    bool offersNextCheck() const;
};

#endif
