#ifndef YVMTRMANUALPANES_H
#define YVMTRMANUALPANES_H

#include "YVQRecordDetailPane.h"
#include "YVQRecordListPane.h"
#include "YVQRecordTreePane.h"
#include "mtr_names.h"

// The panes of the standard material manual, which is only read: its type tree, the paged
// entries of the chosen type and the chosen entry's detail. The manual picker (YVMtrManualWin)
// holds them.

// The manual's type tree; announces {stdNo} of the chosen type.
class YVMtrManualTypeTree : public YVQRecordTreePane
{
    Q_OBJECT
public:
    YVMtrManualTypeTree(YVQAppWinBase *owner, QWidget *parent);

signals:
    // The chosen type's number (empty when the tree is empty).
    void selectedItemChangedSignal(QString stdNo);
};

// The entries of the chosen type, page by page, without a toolbar.
class YVMtrManualInfoList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVMtrManualInfoList)
public:
    YVMtrManualInfoList(YVQAppWinBase *owner, QWidget *parent);

signals:
    // The current entry in the manual picker's order (YVMtrManualWin::materialOrder()).
    void sendMaterialSingal(QStringList material);
};

// The chosen entry, read-only.
class YVMtrManualInfoDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVMtrManualInfoDetail(YVQAppWinBase *owner, QWidget *parent);
};

#endif
