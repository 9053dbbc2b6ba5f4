#ifndef YVVYGLINEINFOADD_H
#define YVVYGLINEINFOADD_H

#include "YVQRecordDialog.h"

// The shipping-line dialog: adds a line of the company (a "PASSAGE-" code proposed) or edits one:
// its names (one of them at least), code, type, start and arrival ports and remark.
class YVVygLineInfoAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVVygLineInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key);
    static YVQRecordFamily family();
signals:
    void shipLineUpdateSignal(QString key, int mode);
};

#endif
