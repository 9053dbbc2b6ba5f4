#ifndef YVEQUPARTLIST_H
#define YVEQUPARTLIST_H

#include "YVQRecordListPane.h"
#include "equ_names.h"

// The spare parts fitted to the chosen equipment, paged: add, edit, delete, refresh, print.
class YVEquPartList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVEquPartList)
public:
    YVEquPartList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily partFamily();

protected:
    bool readyToLoad() const override;

private:
    QString m_equipmentId;
};

#endif
