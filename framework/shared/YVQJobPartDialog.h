#ifndef YVQJOBPARTDIALOG_H
#define YVQJOBPARTDIALOG_H

#include "yvqshared_global.h"

#include "YVQRecordDialog.h"

struct YVQJobPart;

// The add/edit dialog of a job's part (YVQJobPart): its toolbar reads Save, Reset, Part, Close,
// where Part picks from the spare-part catalogue (lent by the spare-parts plug-in) for a new part
// only. An edit shows the part's listed name. A new part is filed under the job: addKey is the
// parameter that carries the dialog's key.
class YVQSHARED_EXPORT YVQJobPartDialog : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVQJobPartDialog(YVQAppWinBase *owner, QWidget *parent, const YVQJobPart &part,
                     const YVQRecordFamily &family, int mode, const QString &key,
                     const QMap<QString, QString> &context, const QString &addKey);

protected:
    // Picks the part from the catalogue (the toolbar's Part).
    void openCatalogue();
    void exchangeData(bool toRecord) override;
    QMap<QString, QString> saveParams() const override;

private:
    const YVQJobPart &m_part;
    QString m_addKey;
};

#endif
