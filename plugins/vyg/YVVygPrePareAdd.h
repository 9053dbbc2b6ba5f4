#ifndef YVVYGPREPAREADD_H
#define YVVYGPREPAREADD_H

#include "YVQRecordDialog.h"

// The dialog of one preparation item of a voyage (the voyage in the context as "voyageNo"): its
// content (required), description and memo.
class YVVygPrePareAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVVygPrePareAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key, const QString &voyageNo);
    static YVQRecordFamily family();
signals:
    void prepareDetailListUpdatedSignal(QString key, int mode);
};

#endif
