#ifndef YVREPPROJECTADD_H
#define YVREPPROJECTADD_H

#include "YVQRecordDialog.h"


// A ship's repair project added, copied, edited or completed (complete: the edit that also takes
// the real dates, the cost and a remark): name, plan dates, budget in the money field with its
// currency, person in charge, code (proposed "PRO-<ship>-<time>" for a new project and a copy
// alike), the ship and what the project holds. The status is the server's: a save sends none.
class YVRepProjectAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    // context: "shipNo", "shipName" (see YVRepProjectFamily::projectForm()).
    YVRepProjectAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key, bool complete,
                    const QMap<QString, QString> &context);

    bool completes() const { return m_complete; }

signals:
    void projectUpdatedSignal(QString key, int mode);

protected:
    void exchangeData(bool toRecord) override;

private:
    bool m_complete = false;
};

#endif
