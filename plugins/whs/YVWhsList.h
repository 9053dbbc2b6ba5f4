#ifndef YVWHSLIST_H
#define YVWHSLIST_H

#include "YVQRecordListPane.h"
#include "whs_names.h"

// Every warehouse of the company on one page, with Refresh only: the left pane of the stock,
// stock in/out and alarm rule windows, and lent to other plug-ins. It announces the current
// warehouse ({whsNo, whsName} through its selection source, and selectItemSignals) after each
// load and whenever the current row changes; a row without a number is never announced, an empty
// list announces two empty texts.
class YVWhsList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVWhsList)
public:
    YVWhsList(YVQAppWinBase *owner, QWidget *parent);
    using YVQRecordListPane::itemClicked;

signals:
    void selectItemSignals(QString whsNo, QString whsName);

private slots:
    void announceWarehouse(const QVariantMap &values);
};

#endif
