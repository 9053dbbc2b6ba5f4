#ifndef YVCRTTYPEADD_H
#define YVCRTTYPEADD_H

#include "YVQRecordDialog.h"

// The certificate type dialog: adds a type under a parent type (Add; the number given is the
// parent's) or edits one (Edit; the number given is the type's): its Chinese and English names and
// its detail text. An add reads its parent first; a parent the server does not know (or none at
// all) closes the dialog after saying so.
class YVCrtTypeAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVCrtTypeAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &typeNo);
    static YVQRecordFamily family();
signals:
    void crtTypeUpdatedSignal();
};

#endif
