#ifndef YVQTABLEWIDGET_H
#define YVQTABLEWIDGET_H

#include <QTableWidget>

// Kept inside the library; no window builds it.
class YVQTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit YVQTableWidget(QWidget *parent = nullptr);
};

#endif
