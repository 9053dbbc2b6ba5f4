#ifndef YVMTRCORPTREE_H
#define YVMTRCORPTREE_H

#include "YVQRecordTreePane.h"

// The company's material standard tree, with or without its Refresh. Built, it loads at once and
// announces its first node; a click announces the clicked node. A node is announced with its
// number, the ship the tree was given (getShipID; empty in the catalogue) and its root; an empty
// tree announces empty node values. Its selection source announces {stdNo, shipNo, stdRootNo}.
class YVMtrCorpTree : public YVQRecordTreePane
{
    Q_OBJECT
public:
    YVMtrCorpTree(YVQAppWinBase *owner, QWidget *parent, bool showToolbar);

signals:
    void selectedItemChangedSignal(QString stdNo, QString shipID, QString stdRootNo);

public slots:
    // The ship whose windows show the tree: the current node is announced again with it.
    void getShipID(QString shipID, QString shipName);

protected:
    QVariantMap selectionOf(const QVariant &node) const override;

private slots:
    void announce(const QVariant &node);

private:
    QString m_shipNo;
};

#endif
