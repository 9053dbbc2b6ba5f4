#ifndef YVQDATALIST_H
#define YVQDATALIST_H

#include "YVQWidget.h"

class QHBoxLayout;
class QVBoxLayout;
class YVQLineEdit;
class YVQPushButton;
class YVQTableView;

// A search line with its button above a table. Kept inside the library; no window builds it.
class YVQDataList : public YVQWidget
{
    Q_OBJECT
public:
    explicit YVQDataList(QWidget *parent = nullptr);

private:
    QVBoxLayout *m_layout;
    QHBoxLayout *m_searchRow;
    YVQLineEdit *m_searchEdit;
    YVQPushButton *m_searchButton;
    YVQTableView *m_tableView;
};

#endif
