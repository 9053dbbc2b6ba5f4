#ifndef YVQJOBPARTDIALOG_H
#define YVQJOBPARTDIALOG_H

#include "yvqshared_global.h"

#include "YVQRecordDialog.h"

struct YVQJobPart;

// The add/edit dialog of a job's part (YVQJobPart): its toolbar reads Save, Reset, Part, Close,
// where Part picks from the spare-part catalogue (lent by the spare-parts plug-in) for a new part
// only; "..." beside the part's name picks from the parts fitted to the job's equipment (the
// family's picker of "prtName"). An edit shows the part's listed name. A new part is filed under
// the job: addKey is the parameter that carries the dialog's key.
class YVQSHARED_EXPORT YVQJobPartDialog : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVQJobPartDialog(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent, const YVQJobPart &part,
                     const YVQRecordFamily &family, int mode, const QString &key,
                     const QMap<QString, QString> &context, const QString &addKey);

public slots:
    // Part: picks the part from the catalogue.
    void openSelectWin();
    // "...": picks one of the parts fitted to the equipment.
    void openPartWin();
    // A fitted part as its picker hands it back: number, name and unit.
    void getShdPrtInfo(QString partNo, QString partName, QString unit);

protected:
    void exchangeData(bool toRecord) override;
    QMap<QString, QString> saveParams() const override;

private:
    const YVQJobPart &m_part;
    QString m_addKey;
};

#endif
