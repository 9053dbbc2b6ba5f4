#ifndef YVSYSTREE_H
#define YVSYSTREE_H

#include "YVQWidget.h"

#include <QMap>
#include <QModelIndex>

class QHBoxLayout;
class QVBoxLayout;
class YVQAppWinBase;
class YVQDtoModel;
class YVQReply;
class YVQToolBar;
class YVQTreeView;

// The tree of settings nodes that the server delivers. Its request goes through the parent
// window; after every load the first top-level node becomes current and its id is announced, as
// is the id of every node clicked.
class YVSysTree : public YVQWidget
{
    Q_OBJECT
public:
    YVSysTree(YVQAppWinBase *parentWin, QWidget *parent);
    ~YVSysTree() override;

    YVQTreeView *treeView() const;
    YVQToolBar *toolBar() const;

signals:
    // The node id (its stdNo), or an empty text when the tree has no nodes.
    void selectedItemChangedSignal(const QString &nodeId);

public slots:
    void refreshTree() override;
    void reply(const QString &requestId, YVQReply *reply);
    void nodeItemClicked(const QModelIndex &index);
    // Makes the node current again without announcing it (the pane on show stays its own).
    void showNode(const QString &nodeId);

private:
    void sendRequest(const QString &requestId, const QMap<QString, QString> &params);
    void updateTreeModel(YVQDtoModel *model);

    YVQAppWinBase *m_parentWin = nullptr;
    QHBoxLayout *m_toolLayout = nullptr;
    QVBoxLayout *m_treeLayout = nullptr;
    YVQDtoModel *m_model = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
    YVQTreeView *m_treeView = nullptr;
    YVQToolBar *m_toolBar = nullptr;
};

#endif
