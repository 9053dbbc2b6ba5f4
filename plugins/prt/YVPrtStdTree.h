#ifndef YVPRTSTDTREE_H
#define YVPRTSTDTREE_H

#include "YVQRecordTreePane.h"

class QCheckBox;

// The company's organisation tree (departments and the nodes above them), with an optional
// include-children check box. Built, it loads at once and announces its first department (the
// lists beside it show nothing for the root), whenever it loads again too, after a new log-in
// say; a click announces the clicked node. Only departments (a node whose code equals its number) are
// announced with their number, name and root; any other node is announced with empty values, so the lists
// beside it clear. Its selection source announces the same as {stdNo, includeFlag, stdName, stdRootNo}. Other
// plug-ins borrow it through "YVPRT_NewOrgTree".
class YVPrtStdTree : public YVQRecordTreePane
{
    Q_OBJECT
public:
    YVPrtStdTree(YVQAppWinBase *owner, QWidget *parent);

    // The check box's caption; an empty text hides the box (the flag is then always "0").
    void setCheckBoxText(const QString &text);
    // "1" while the include-children box is ticked, else "0".
    QString includeFlag() const;

signals:
    void selectedItemChangedSignal(QString stdNo, QString includeFlag);
    void selectedItemChangedSignalAddName(QString stdNo, QString includeFlag, QString stdName,
                                          QString stdRootNo);

protected:
    // Only a unit (its stdNo equals its stdCode) is chosen after a load.
    bool choosable(const QVariant &node) const override;
    QVariantMap selectionOf(const QVariant &node) const override;

private slots:
    void announce(const QVariant &node);

private:
    QCheckBox *m_checkBox = nullptr;
};

#endif
