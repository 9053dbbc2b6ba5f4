#ifndef YVVYGLINEPREPAREADD_H
#define YVVYGLINEPREPAREADD_H

#include "YVQRecordDialog.h"

// The dialog of one standard preparation item of a shipping line (the line in the context as
// "comPassgaeNo"): content, description and remark, any of them may stay empty.
class YVVygLinePrePareAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVVygLinePrePareAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key, const QString &line);
    static YVQRecordFamily family();
signals:
    void prepareAddUpdateSignal(QString key, int mode);
};

#endif
