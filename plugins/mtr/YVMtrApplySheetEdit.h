#ifndef YVMTRAPPLYSHEETEDIT_H
#define YVMTRAPPLYSHEETEDIT_H

#include "YVQApplySheetEditor.h"
#include "mtr_names.h"

// The editor of a material application sheet the server has just made (YVQApplySheetEditor):
// after a copy in "Mtr. Apply", or with its lines after "EditApplySheet" in the ship material
// stock. Reset brings the loaded sheet back, wanted today.
class YVMtrApplySheetEdit : public YVQApplySheetEditor
{
    Q_OBJECT
    YV_NAMES(YVMtrApplySheetEdit)
public:
    static YVMtrApplySheetEdit *open(YVQAppWinBase *owner, const QString &apsNo, Use use = AfterCopy)
    {
        return YVQApplySheetEditor::open<YVMtrApplySheetEdit>(owner, apsNo, use);
    }
    YVMtrApplySheetEdit(YVQAppWinBase *owner, QWidget *parent, const QString &apsNo, Use use);
};

#endif
