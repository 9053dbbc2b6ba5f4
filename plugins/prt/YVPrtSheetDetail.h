#ifndef YVPRTSHEETDETAIL_H
#define YVPRTSHEETDETAIL_H

#include "YVQRecordDetailPane.h"

// The header of the application sheet chosen in "Part Apply" or "Part Approve", read-only.
class YVPrtSheetDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVPrtSheetDetail(YVQAppWinBase *owner, QWidget *parent);

public slots:
    // Reads the sheet on show again.
    void refresh() override;
};

#endif
