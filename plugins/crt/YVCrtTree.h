#ifndef YVCRTTREE_H
#define YVCRTTREE_H

#include "YVQRecordTreePane.h"

// The certificate type tree, read only: built, it loads, expands its root and announces it; a
// click announces the clicked type. Its selection is the type's number and the number of its root
// ({stdNo, stdRootNo}); empty when the tree has no node.
class YVCrtTree : public YVQRecordTreePane
{
    Q_OBJECT
public:
    YVCrtTree(YVQAppWinBase *owner, QWidget *parent);

signals:
    // The chosen type and the root of its tree; two empty texts for no type.
    void selectedItemChangedSignal(QString stdNo, QString stdRootNo);
};

#endif
