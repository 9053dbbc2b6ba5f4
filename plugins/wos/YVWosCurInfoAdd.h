#ifndef YVWOSCURINFOADD_H
#define YVWOSCURINFOADD_H

#include "YVQRecordDialog.h"

#include <QPointer>

class YVQLineEdit;
class YVWosTempJobList;

// "Temp Wos. Add": a temporary work order for a ship from one of its temporary jobs (chosen in
// the temporary job picker) and a plan date.
class YVWosCurInfoAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVWosCurInfoAdd(YVQAppWinBase *owner, QWidget *parent, const QString &shipNo);
    static YVQRecordFamily family();

    // The picker opened last (null once closed).
    YVWosTempJobList *tempJobList() const;

signals:
    void wosCurUpdateSignal();

public slots:
    void resetInput() override;
    void openTempJobList();
    void getJobName(QString jobNo, QString jobName);

protected:
    QWidget *createInput(const YVQFieldSpec &field) override;
    void loadInfo() override;
    QMap<QString, QString> saveParams() const override;

private:
    QString m_shipNo;
    QString m_jobNo;
    QPointer<YVWosTempJobList> m_picker;
};

#endif
