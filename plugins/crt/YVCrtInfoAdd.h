#ifndef YVCRTINFOADD_H
#define YVCRTINFOADD_H

#include "YVQRecordDialog.h"
#include "crt_names.h"

#include <QDate>

class QLabel;
class YVQRadioButton;

// The certificate dialog: adds a certificate under a type (Add, the key is the type's number),
// edits one (Edit) or exchanges one for its renewal (Exchange, the key is the old certificate's
// number). A new or renewed certificate is valid; its status is never chosen here.
//
// A certificate is in force for good ("effictive forever") when it has no due date; the due date
// is then hidden and saved empty. A new certificate's due date follows its issue date five years
// on; a renewal proposes the day after the old due date as its issue date and the old due date
// five years on as its due date. The server stores the renewal and makes the old certificate
// invalid in one step.
class YVCrtInfoAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVCrtInfoAdd)
public:
    enum CrtMode { Add = AddMode, Edit = EditMode, Exchange = CopyMode };

    YVCrtInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key);
    static YVQRecordFamily family(int mode = Add);

    // Whether "effictive forever" is chosen.
    bool isForever() const;

public slots:
    void setForever(bool forGood);

protected:
    QMap<QString, QString> saveParams() const override;
    void exchangeData(bool toRecord) override;

private slots:
    void issueDateChanged(const QDate &date);

private:
    YVQRadioButton *m_forever = nullptr;
    YVQRadioButton *m_notForever = nullptr;
    // The due date of the certificate a renewal replaces, as first loaded.
    QDate m_oldDue;
};

#endif
