#ifndef YVQDEPTTREE_H
#define YVQDEPTTREE_H

#include "YVQAppSubWin.h"

#include <QMap>
#include <QModelIndex>
#include <QVariant>

class QVBoxLayout;
class YVQDeptSelect;
class YVQDtoModel;
class YVQNoticeLine;
class YVQReply;
class YVQToolBar;
class YVQTreeView;

// The pick window of the department field: the organisation as a tree; a node can be taken
// only when it is a department (its stdNo equals its stdCode), and a notice above the tree says so
// while another is current.
class YVQDeptTree : public YVQAppSubWin
{
    Q_OBJECT
public:
    YVQDeptTree(YVQAppWinBase *owner, YVQDeptSelect *parent);
    ~YVQDeptTree() override;

public slots:
    void refresh();
    void reply(const QString &key, YVQReply *reply);
    void openPrintWin();
    void closeWin();
    void nodeClicked(const QModelIndex &index);

signals:
    void selectedItemChangedSignal(const QString &deptNo, const QString &deptName);

private:
    QMap<QString, QVariant> currentNode() const;
    static bool isDepartment(const QMap<QString, QVariant> &node);
    // The notice says why a node that is no department cannot be taken.
    void sayOfNode(const QMap<QString, QVariant> &node);
    void updateModel(YVQDtoModel *model);

    YVQAppWinBase *m_owner = nullptr;
    YVQDtoModel *m_model = nullptr;
    YVQTreeView *m_treeView = nullptr;
    YVQToolBar *m_toolBar = nullptr;
    YVQNoticeLine *m_notice = nullptr;
    QVBoxLayout *m_layout = nullptr;
};

#endif
