#ifndef YVCRTINFO_H
#define YVCRTINFO_H

#include "YVQRecordDetailPane.h"

// The read-only card of one certificate, as four windows show it beside a certificate list: the
// names of its owner, type, status and organisations, its dates without time, and "effictive
// forever" for a certificate without a due date. A failed answer shows the server's word first, then
// the card's own.
class YVCrtInfo : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVCrtInfo(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();

public slots:
    void reply(QString requestId, YVQReply *reply) override;

protected:
    void fillFields(const YVQDtoObject &record) override;
};

#endif
