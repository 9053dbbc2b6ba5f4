#ifndef YVPRTTYPETREE_H
#define YVPRTTYPETREE_H

#include "YVQRecordTreePane.h"

// The part type tree: built, it loads at once and announces the root type; a click announces the
// clicked type with its number, an empty include flag, its code and the root of its branch.
class YVPrtTypeTree : public YVQRecordTreePane
{
    Q_OBJECT
public:
    YVPrtTypeTree(YVQAppWinBase *owner, QWidget *parent);

    QWidget *getToolBar() const;

signals:
    void selectedItemChangedSignalThree(QString stdNo, QString flag, QString stdCode, QString stdRootNo);

private slots:
    void announce(const QVariant &node);
};

#endif
