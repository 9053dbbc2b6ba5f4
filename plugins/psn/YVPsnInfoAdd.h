#ifndef YVPSNINFOADD_H
#define YVPSNINFOADD_H

#include "YVQRecordDialog.h"
#include "psn_names.h"

// Adds or edits an employee: thirty-three inputs in two boxes, the second folded behind ">>",
// and a photo chosen on disk (the family's file input, uploaded before the record is saved; an edit
// shows the stored photo until another is chosen). A new employee's department is the unit chosen
// in the tree.
class YVPsnInfoAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVPsnInfoAdd)
public:
    static const char *const UploadRequest;

    // deptNo, deptName: the unit chosen in the organisation tree.
    YVPsnInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key, const QString &deptNo,
                 const QString &deptName);

signals:
    void psnAddUpdateSignal(QString key, int mode);

protected:
    void exchangeData(bool toRecord) override;
};

#endif
