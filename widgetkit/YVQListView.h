/*
 * Declares an exported QListView subclass that adds no behaviour of its own.
 */
#ifndef YVQLISTVIEW_H
#define YVQLISTVIEW_H

#include "yvqtgui_global.h"

#include <QListView>

class YVQTGUI_EXPORT YVQListView : public QListView
{
    Q_OBJECT
public:
    explicit YVQListView(QWidget *parent = nullptr);
};

#endif
