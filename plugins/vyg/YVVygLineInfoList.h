#ifndef YVVYGLINEINFOLIST_H
#define YVVYGLINEINFOLIST_H

#include "YVQRecordListPane.h"
#include "vyg_names.h"

// The company's shipping lines, page by page: add, edit and delete in the line dialog; the chosen
// line drives its detail and its standard preparation items. Made to pick (manage false), it has
// "Ok" instead of add, edit and delete, and hands the line chosen by "Ok" or a double click over.
class YVVygLineInfoList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVVygLineInfoList)
public:
    Q_INVOKABLE YVVygLineInfoList(YVQAppWinBase *owner, QWidget *parent, bool manage = true);
    static YVQRecordFamily family(bool manage = true);

signals:
    // The picked line: its number and name, its start and arrival ports' numbers and names.
    void selectedLineInfoSignal(QString comPassgaeNo, QString comPassgaeName, QString startPort,
                                QString startPortName, QString arrivePort, QString arrivePortName);

public slots:
    void getSelectLineInfo();
};

#endif
