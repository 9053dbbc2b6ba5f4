#ifndef YVQRECORDTREEPANE_H
#define YVQRECORDTREEPANE_H

#include "YVQRecordFamily.h"
#include "YVQWidget.h"
#include "yvqtcore_global.h"

#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QVariant>

#include <functional>

class QHBoxLayout;
class YVQAppWinBase;
class YVQDtoModel;
class YVQDtoObject;
class YVQPaneRequest;
class YVQReply;
class YVQToolBar;
class YVQTreeView;

// A tree of records under a toolbar with Refresh: one request fills it (fillDataToTree with a
// prototype whose bound properties each node carries), sent through the owner window. Once filled,
// the first top node is expanded and made current and its data announced; a click announces the
// clicked node's data. A failed answer keeps the tree as it was and only logs.
class YVQTCORE_EXPORT YVQRecordTreePane : public YVQWidget
{
    Q_OBJECT
public:
    // prototype: a fresh record with the bound properties and key the nodes carry; rightName: the
    // right of the Refresh action (empty: none). Loads itself once the event loop runs.
    YVQRecordTreePane(YVQAppWinBase *owner, QWidget *parent, const YVQRequestSpec &request,
                      const QString &module, std::function<YVQDtoObject *()> prototype,
                      const QString &rightName = QString());
    ~YVQRecordTreePane() override;

    YVQAppWinBase *owningWindow() const;
    YVQTreeView *treeView() const;
    YVQToolBar *toolBar() const;
    QHBoxLayout *toolBarRow() const;
    YVQPaneRequest *requests() const;
    // A parameter every tree request carries from now on (an empty value removes it).
    void setRequestParam(const QString &name, const QString &value);
    // Fills the tree from another request from now on (a tree that shows one of two kinds); an
    // answer still out under the former request's name is no longer the tree's.
    void setRequest(const YVQRequestSpec &request, const QString &module);
    YVQRequestSpec request() const;
    // The current node's data (its bound values, or its key), invalid without one.
    QVariant currentNodeData() const;

signals:
    // A node became current: its role-33 data (a map of the bound values, or the key).
    void nodeSelected(const QVariant &data);

public slots:
    void refreshTree() override;
    virtual void reply(QString requestId, YVQReply *reply);

private slots:
    void nodeClicked(const QModelIndex &index);

private:
    class Private;
    Private *d;
};

#endif
