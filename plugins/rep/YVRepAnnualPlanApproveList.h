#ifndef YVREPANNUALPLANAPPROVELIST_H
#define YVREPANNUALPLANAPPROVELIST_H

#include "YVQWorkflowList.h"

class YVQShipSelect;

// The approver's inbox in "Annual Plan Approve": the chosen ship's submitted plans whose approval
// waits for the logged-in user, each with its work item; Pass and Fail with a comment, Edit opens
// the plan's dialog.
class YVRepAnnualPlanApproveList : public YVQWorkflowList
{
    Q_OBJECT
public:
    YVRepAnnualPlanApproveList(YVQAppWinBase *owner, QWidget *parent);

    YVQShipSelect *shipSelect() const;

public slots:
    void changeByShip(QString shipNo);

protected:
    YVQRecordDialog *createDialog(int mode, const QString &key) override;

private:
    YVQShipSelect *m_shipSelect = nullptr;
    QString m_shipNo;
};

#endif
