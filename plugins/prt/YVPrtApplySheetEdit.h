#ifndef YVPRTAPPLYSHEETEDIT_H
#define YVPRTAPPLYSHEETEDIT_H

#include "YVQApplySheetEditor.h"
#include "prt_names.h"

// The editor of a spare-part application sheet the server has just made (YVQApplySheetEditor):
// after a copy in "Part Apply", or with its lines after "PrtApplySheet" in the ship part stock.
class YVPrtApplySheetEdit : public YVQApplySheetEditor
{
    Q_OBJECT
    YV_NAMES(YVPrtApplySheetEdit)
public:
    static YVPrtApplySheetEdit *open(YVQAppWinBase *owner, const QString &apsNo, Use use = AfterCopy)
    {
        return YVQApplySheetEditor::open<YVPrtApplySheetEdit>(owner, apsNo, use);
    }
    YVPrtApplySheetEdit(YVQAppWinBase *owner, QWidget *parent, const QString &apsNo, Use use);

signals:
    // A save or Close: the sheet and 1.
    void prtApplyUpdateSignal(QString apsNo, int typeFlag);
};

#endif
