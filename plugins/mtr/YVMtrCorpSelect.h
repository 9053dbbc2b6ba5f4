#ifndef YVMTRCORPSELECT_H
#define YVMTRCORPSELECT_H

#include "YVQRecordDetailPane.h"
#include "mtr_names.h"

// A one-line company field: the chosen company's name and "Choose Company", which opens the
// company list (YVMtrCorpList). No window of the module places it yet.
class YVMtrCorpSelect : public YVQRecordDetailPane
{
    Q_OBJECT
    YV_NAMES(YVMtrCorpSelect)
public:
    YVMtrCorpSelect(YVQAppWinBase *owner, QWidget *parent);
};

#endif
