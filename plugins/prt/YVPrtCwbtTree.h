#ifndef YVPRTCWBTTREE_H
#define YVPRTCWBTTREE_H

#include "YVQRecordTreePane.h"

class QCheckBox;

// The tree of standard component codes with an "Include Child Part" check box. No window of the
// module places it yet; it is kept for the part windows that list parts by component code.
// A click announces the node's number, the include flag ("1" or "0"), its code and its root.
class YVPrtCwbtTree : public YVQRecordTreePane
{
    Q_OBJECT
public:
    YVPrtCwbtTree(YVQAppWinBase *owner, QWidget *parent);

signals:
    void selectedItemChangedSignalThree(QString stdNo, QString includeFlag, QString stdCode,
                                        QString stdRootNo);

public slots:
    // The include box was ticked or cleared: the current node is announced again.
    void changeChildStatus();
private slots:
    void announce(const QVariant &node);

private:
    QCheckBox *m_checkBox = nullptr;
};

#endif
