#ifndef YVPSNDEPTTREE_H
#define YVPSNDEPTTREE_H

#include "YVQRecordTreePane.h"
#include "psn_names.h"

class QCheckBox;

// The company's organisation tree (company, company departments, fleets, ships, ship departments),
// read whole with one request, with an optional include-children check box. After every load the
// root is made current and, when it is an organisation unit (a node whose code equals its number),
// announced; an empty or unreadable answer keeps the tree as it is and announces nothing. A click
// announces the clicked node: a unit with its number, the include flag, name and organisation
// type code; any other node with empty texts, so the list beside it clears. Its selection source
// announces the same as {stdNo, includeFlag, stdName, orgTypeCd}. Seven crew windows show it.
class YVPsnDeptTree : public YVQRecordTreePane
{
    Q_OBJECT
    YV_NAMES(YVPsnDeptTree)
public:
    YVPsnDeptTree(YVQAppWinBase *owner, QWidget *parent, bool hideToolBar = false);

    // The check box's caption; an empty text hides the box (the flag is then always "0").
    void setCheckBoxText(const QString &text);
    // "1" while the include-children box is ticked, else "0".
    QString includeFlag() const;

signals:
    void selectedItemChangedSignal(QString stdNo, QString stdName);
    void selectedorgTypeChangedSignal(QString orgTypeCd);
    void showChildDeptSignal(QString stdNo, QString includeFlag, QString stdName, QString orgTypeCd);

protected:
    bool announcesLoaded(const QVariant &root) const override;
    // Only a unit (its stdNo equals its stdCode) below the company is chosen after a load, where
    // the window asks for it.
    bool choosable(const QVariant &node) const override;
    QVariantMap selectionOf(const QVariant &node) const override;

private slots:
    void announce(const QVariant &node);

private:
    QCheckBox *m_checkBox = nullptr;
};

#endif
