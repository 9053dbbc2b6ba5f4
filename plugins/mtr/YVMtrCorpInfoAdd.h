#ifndef YVMTRCORPINFOADD_H
#define YVMTRCORPINFOADD_H

#include "YVQRecordDialog.h"
#include "YVQFieldSpec.h"
#include "mtr_names.h"

#include <QStringList>

// The company material dialog: adds a material under a tree node or edits one. It waits for the
// quantity units before it loads a material or lets the user save; a new material's unit is the
// first the server answers. "SELECTFROMMANUAL" opens the
// standard material manual (YVMtrManualWin), whose pick fills names, models, IMPA code, unit and
// remark.
class YVMtrCorpInfoAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVMtrCorpInfoAdd)
public:
    // stdNo: the tree node new materials go under (not read for an edit).
    YVMtrCorpInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                     const QString &stdNo);

protected:
    // The quantity units come first in both modes: an edit's record can only select its unit once
    // they are in.
    void loadInfo() override;
    void otherReply(const QString &requestId, YVQReply *reply) override;

private:
    // The manual picker's hand-back: each entry value into the input of the material it fills.
    static YVQFieldPicker manualPicker();
    void chooseFirstUnit();
};

#endif
