#ifndef YVPRTINFOADD_H
#define YVPRTINFOADD_H

#include "YVQRecordDialog.h"

// The part dialog: adds a part under a type node, edits a part, or copies one into a new part
// under a type node (CopyMode: the key is the part copied from). It waits for the quantity units
// before it loads a part or lets the user save; the maker is picked from the company's vendors.
class YVPrtInfoAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    // typeNode: the type node new parts and copies go under (not read for an edit).
    YVPrtInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                 const QString &typeNode);

signals:
    void prtUpdateSignal(QString prtNo, int typeFlag);
};

#endif
