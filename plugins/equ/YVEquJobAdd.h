#ifndef YVEQUJOBADD_H
#define YVEQUJOBADD_H

#include "YVQRecordDialog.h"

#include <QMap>
#include <QPointer>
#include <QVariant>

class QCheckBox;
class QLineEdit;

// The maintenance job dialog: a job of one equipment added (AddMode), copied into a new one
// (CopyMode) or edited (EditMode). The work way decides the units offered and which of the job
// class's figures give the cycle and the tolerances; a planned-maintenance template ("Select")
// fills a new job.
class YVEquJobAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    static const char *const Timed;
    static const char *const Dated;
    static const char *const Temporary;

    YVEquJobAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &jobID, const QString &equID,
                const QString &equName);
    static YVQRecordFamily jobFamily();

    QString shipNo() const { return m_shipNo; }

signals:
    void jobUpdatedSignal(QString jobID, int typeFlag);

public slots:
    void getJobByKey(QString pmsCd);
    void resetInput() override;
    void selectFromtemplate();
    // A user's change of work way or job class: units offered, and the class's figures.
    void requestWorkInfo(int index);
    void startTime(int checkState);

protected:
    void otherReply(const QString &requestId, YVQReply *reply) override;
    void exchangeData(bool toRecord) override;
    QMap<QString, QString> saveParams() const override;

private:
    // Offers the units of the work way's type; both unit combos then choose nothing.
    void offerUnits(const QString &workWay);
    // Asks for the class's figures of the work way; keepCycle: only the tolerances are shown
    // (the job's own cycle stays).
    void askClassFigures(bool keepCycle);
    void classFiguresReply(const QString &requestId, YVQReply *reply);
    QString unitName(const QString &unitNo) const;

    QString m_equID;
    QString m_equName;
    QString m_shipNo;
    QString m_shipName;
    bool m_filling = false;
    bool m_loadKeepsCycle = true;
    // Whether the answer out under a class-figures request keeps the job's cycle.
    QMap<QString, bool> m_keepCycleFor;
    QCheckBox *m_start = nullptr;
    QLineEdit *m_backward = nullptr;
    QLineEdit *m_forward = nullptr;
    QLineEdit *m_toleranceUnit = nullptr;
    QList<QWidget *> m_cycleRow;
};

#endif
