/*
 * Passes the parent on to QListView and sets up nothing else.
 */
#include "YVQListView.h"

YVQListView::YVQListView(QWidget *parent)
    : QListView(parent)
{}
