#ifndef YVMTRAPPLYDETAIL_H
#define YVMTRAPPLYDETAIL_H

#include "YVQRecordDetailPane.h"

// The header of the material application sheet chosen in "Mtr. Apply" or "Mtr. Approve",
// read-only.
class YVMtrApplyDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVMtrApplyDetail(YVQAppWinBase *owner, QWidget *parent);

public slots:
    // The shown sheet read again.
    void refresh() override;
};

#endif
