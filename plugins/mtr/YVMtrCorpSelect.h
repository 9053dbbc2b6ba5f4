#ifndef YVMTRCORPSELECT_H
#define YVMTRCORPSELECT_H

#include "YVQRecordDetailPane.h"

// A one-line company field: the chosen company's name and "Choose Company", which opens the
// company list (YVMtrCorpList). No window of the module places it yet.
class YVMtrCorpSelect : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVMtrCorpSelect(YVQAppWinBase *owner, QWidget *parent);

signals:
    // The company chosen, once its name has been read.
    void corpSelectIDSignal(QString companyNo);

public slots:
    void openCorpWin();
    void reply(QString requestId, YVQReply *reply) override;
};

#endif
