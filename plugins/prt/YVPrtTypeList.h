#ifndef YVPRTTYPELIST_H
#define YVPRTTYPELIST_H

#include "YVQRecordListPane.h"

// The part types as a flat paged list without a toolbar. No window of the module places it yet;
// it announces the current type's number.
class YVPrtTypeList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVPrtTypeList(YVQAppWinBase *owner, QWidget *parent);
    using YVQRecordListPane::itemClicked;

signals:
    void selectItemSignals(QString stdNo);

public slots:
    // A double click picks the row like a click.
    void itemDoubleClick(QModelIndex current, QModelIndex previous);
    // A row made current by itself.
    void itemClicked(QModelIndex current);
};

#endif
