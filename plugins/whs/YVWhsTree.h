#ifndef YVWHSTREE_H
#define YVWHSTREE_H

#include "YVQRecordTreePane.h"
#include "whs_names.h"

class QCheckBox;

// The company's departments, read whole with one request, with the box "Include Child Department
// Warehouse". After every load the first node is made current and, when it is a department,
// announced; a click announces the clicked node; ticking the box reads the tree again, so the
// first node is announced with the new flag. Only departments (a node whose code equals its
// number: the server gives the company, fleets and ships another code) are announced with their
// values; a click on any other node announces empty texts, so the warehouse list clears, while a
// load whose first node is none leaves the warehouse list as it is.
class YVWhsTree : public YVQRecordTreePane
{
    Q_OBJECT
    YV_NAMES(YVWhsTree)
public:
    YVWhsTree(YVQAppWinBase *owner, QWidget *parent);

    void setCheckBoxText(const QString &text);
    // "1" while the box is ticked, else "0".
    QString includeFlag() const;

public slots:
    // The current node's bound values (empty without a current node).
    QMap<QString, QVariant> getSelectedDeptID();

signals:
    void selectedItemChangedSignal(QString stdNo);
    void selectedItemChangedSignalAddName(QString stdNo, QString stdName, QString stdRootNo);
    void showChildDeptSignal(QString stdNo, QString includeFlag, QString stdName, QString stdRootNo);

protected:
    void announceLoaded(const QVariant &first) override;
    // Only a unit (its stdNo equals its stdCode) is chosen after a load.
    bool choosable(const QVariant &node) const override;
    QVariantMap selectionOf(const QVariant &node) const override;

private slots:
    void announce(const QVariant &node);

private:
    QCheckBox *m_checkBox = nullptr;
};

#endif
