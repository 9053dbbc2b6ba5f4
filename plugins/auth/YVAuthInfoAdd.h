#ifndef YVAUTHINFOADD_H
#define YVAUTHINFOADD_H

#include "YVQRecordDialog.h"

// Adds an authority (the server numbers it) or edits one: name, English name, remark.
class YVAuthInfoAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVAuthInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key);
    static YVQRecordFamily dialogFamily();

signals:
    // Saved: the authority's number and the mode (0 add, 1 edit).
    void authAddUpdateSignal(QString authNo, int mode);

public slots:
    // Reads the record being edited (nothing to read for an add).
    void initRequest();
};

#endif
