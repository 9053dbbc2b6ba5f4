#ifndef YVQRECORDTREEPANE_H
#define YVQRECORDTREEPANE_H

#include "YVQFollower.h"
#include "YVQRequestSpec.h"
#include "YVQWidget.h"
#include "yvqtcore_global.h"

#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QVariant>

#include <functional>

struct YVQRecordFamily;
class QHBoxLayout;
class YVQAppWinBase;
class YVQDtoModel;
class YVQDtoObject;
class YVQNoticeLine;
class YVQPaneRequest;
class YVQReply;
class YVQToolBar;
class YVQTreeView;

// A tree of records under a toolbar with Refresh: one request fills it (fillDataToTree with a
// prototype whose bound properties each node carries), sent through the owner window. Once filled,
// the first top node, or in a window that asks for it (setOpensOnFirstChoosable()) the first node
// that may be chosen (choosable()), is expanded and made current and its data announced
// (announceLoaded(), by default where announcesLoaded() agrees); a click announces the clicked
// node's data. A node clicked while the answer to the tree on show read again is out was chosen
// after that question: the answer keeps it current where the new tree holds it (by key), and
// announces it again only when what it announces has changed. A failed answer leaves no tree and
// says why in the pane's notice line, each time (the next request clears the line); an empty or
// unreadable answer to the request the tree on show answered keeps it, while one to other
// parameters leaves no tree. An answer is shown only while it answers the question last asked
// (YVQPaneRequest); while the answer to other parameters than those of the tree on show is out, the
// tree is marked as waiting (YVQWaitingMark).
//
// Linked: what it announces goes out through its YVQSelectionSource too (selectionOf() says what a
// node announces), and as a YVQFollower it takes linked values as request parameters: it reloads,
// or, while one of them is empty, shows no nodes.
class YVQTCORE_EXPORT YVQRecordTreePane : public YVQWidget, public YVQFollower
{
    Q_OBJECT
    Q_INTERFACES(YVQFollower)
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
    // Puts a widget on a row of its own under the toolbar (an include-children check box, for
    // example), so that a narrow pane keeps the toolbar's texts and the widget's whole.
    void putBelowToolBar(QWidget *widget);
    YVQPaneRequest *requests() const;
    // The line above the tree that says why it shows nothing.
    YVQNoticeLine *noticeLine() const;
    // A parameter every tree request carries from now on (an empty value removes it).
    void setRequestParam(const QString &name, const QString &value);
    // Fills the tree from another request from now on (a tree that shows one of two kinds); an
    // answer still out under the former request's name is no longer the tree's.
    void setRequest(const YVQRequestSpec &request, const QString &module);
    YVQRequestSpec request() const;
    // The current node's data (its bound values, or its key), invalid without one.
    QVariant currentNodeData() const;
    // Each load makes the first choosable node current instead of the first top node (a window
    // whose list shows nothing for a company root that is no unit).
    void setOpensOnFirstChoosable(bool on);
    // What the notice line says while the current node may not be chosen (a company where only
    // departments hold what the window shows: say which to choose), and while the tree holds no
    // node that may be (say where such nodes are made); empty: nothing.
    void setChoiceNotices(const QString &notChoosable, const QString &noneChoosable);
    void follow(const QVariantMap &params) override;

signals:
    // A node became current: its role-33 data (a map of the bound values, or the key).
    void nodeSelected(const QVariant &data);

public slots:
    void refreshTree() override;
    virtual void reply(QString requestId, YVQReply *reply);
    // Announces the node as a click on it in the view does (what callers reach by name too).
    void nodeItemClicked(QModelIndex index);

protected:
    // Whether a node may be chosen (by default every one): in a tree opening on the first one, the
    // first such node in the order shown is made current after a load.
    virtual bool choosable(const QVariant &node) const;
    // Whether the node made current after a load is announced (by default it is).
    virtual bool announcesLoaded(const QVariant &root) const;
    // What the selection source announces for a node's data (invalid: no node); by default the
    // node's bound values, or its key under the key property.
    virtual QVariantMap selectionOf(const QVariant &node) const;
    // Announces the node once more (a subclass whose announcement depends on more than the node).
    void announceNode(const QVariant &node);
    // What a load announces, its first top node being current: by default that node (a tree whose
    // load must leave its followers as they are, or tell them that nothing is chosen, says so).
    virtual void announceLoaded(const QVariant &first);
    // No nodes and no node chosen.
    void clearTree();

private:
    // What the notice line says of the node now current (setChoiceNotices()).
    void sayOfChosen(const QVariant &node);

    class Private;
    Private *d;
};

#endif
