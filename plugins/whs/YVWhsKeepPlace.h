#ifndef YVWHSKEEPPLACE_H
#define YVWHSKEEPPLACE_H

#include "YVQRecordDialog.h"

// Edits where one stock row is kept in its warehouse; the entity's name is shown beside it.
class YVWhsKeepPlace : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVWhsKeepPlace(YVQAppWinBase *owner, QWidget *parent, const QString &stockNo, const QString &entityName,
                   const QString &keepLocation);
signals:
    void whsKeepPlaceUpdatedSignal(QString key, int mode);
};

#endif
