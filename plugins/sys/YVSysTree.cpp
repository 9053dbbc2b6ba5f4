/*
 * Loads the settings nodes from the server into a tree view with a refresh button above it, and
 * reports which node is current by its id. A load runs from refreshTree through sendRequest to the
 * parent window, whose requestEnd signal leads back into reply; there a new model is filled and
 * its names are translated, and updateTreeModel swaps it in for the old one. Until that swap the
 * previous model stays in m_model and on show, so a failed load changes nothing. Clicks and loads
 * announce an id, while showNode only moves the current node.
 */
#include "YVSysTree.h"

#include "YVSysCombineFactory.h"
#include "YVSysMainWin.h"

#include "EquIndustryStd.h"
#include "YVQAction.h"
#include "YVQAppWinBase.h"
#include "YVQDtoModel.h"
#include "YVQMessageBox.h"
#include "YVQReply.h"
#include "YVQToolBar.h"
#include "YVQTreeView.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStandardItem>
#include <QVBoxLayout>
#include <memory>

namespace {
// Serves both as the id under which the request is sent and as the filter in reply, so both ends
// of a load must keep using this one constant.
const QString kGetTree = QStringLiteral("YVSysGetSysTree_GetSysTree");

// The node names the server stores for the settings tree, listed so that the translation sets
// carry them; a name not listed is shown as the server sends it.
const char *const kNodeNames[] = {QT_TRANSLATE_NOOP("YVSysTree", "System Settings"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "General"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Dictionary"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Unit Types"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Units"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Languages"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Attachments"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Special Data"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Organisation"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Company"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Organisation Types"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Ship Duties"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Counters"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Geography and Trade"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Countries"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Cities"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Ports"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Currencies"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Vendors"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Vendor Types"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Equipment and Parts"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Blueprint Types"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Part Types"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Part Application Statuses"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Send Sheet Statuses"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Part Statuses"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Counter Entity Types"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Job Types"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Counter Statuses"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Equipment Classes"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Equipment Statuses"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Warehouse Entities"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Job Classes"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Planned Maintenance Items"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Component Codes"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Certificates and Crew"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Certificate Check Types"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Certificate Check Statuses"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Certificate Statuses"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "RP Types"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Certificate Issuing Bodies"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Certificate Owners"),
                                  QT_TRANSLATE_NOOP("YVSysTree", "Crew Certificate Types")};

// Shows each node under its name in the interface language (iteratively: the tree's depth is the
// server's to choose).
void translateNames(QStandardItemModel *model)
{
    // The invisible root is only the starting point: its children are the top-level nodes, and it
    // has no name to translate. Nodes are taken from the end of the list, so the walk goes deep
    // first, but the order does not affect the result.
    QList<QStandardItem *> pending{model->invisibleRootItem()};
    while (!pending.isEmpty()) {
        QStandardItem *item = pending.takeLast();
        for (int r = 0; r < item->rowCount(); ++r) {
            if (QStandardItem *child = item->child(r, 0)) {
                // Kept in a variable because translate() reads through the pointer that
                // constData() gives into it.
                const QByteArray name = child->text().toUtf8();
                const QString shown = QCoreApplication::translate("YVSysTree", name.constData());
                // translate() hands back the source text when it has no translation; the
                // comparison then spares the model a pointless change.
                if (shown != child->text())
                    child->setText(shown);
                // Queued whether or not its own name changed, or the nodes below an untranslated
                // one would be missed.
                pending.append(child);
            }
        }
    }
}
} // namespace

// With a null parent window the widget is still built, but no reply is connected and the first
// refresh ends in a warning, leaving the tree empty.
YVSysTree::YVSysTree(YVQAppWinBase *parentWin, QWidget *parent)
    : YVQWidget(parent)
    , m_parentWin(parentWin)
{
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);

    m_toolLayout = new QHBoxLayout;
    m_toolLayout->setContentsMargins(0, 0, 0, 0);
    m_toolBar = new YVQToolBar(this);
    const QString refresh = QStringLiteral("YVQSYSACTION_REFRESH");
    // Registered under the same name by which findActionByName fetches it below for the refresh
    // connection.
    m_toolBar->addActionByName(refresh, YVQAction::createSysAction(refresh, m_toolBar),
                               YVSysMainWin::windowCode() + QStringLiteral("_TREE_REFRESH"));
    m_toolLayout->addWidget(m_toolBar);
    m_mainLayout->addLayout(m_toolLayout);

    m_treeLayout = new QVBoxLayout;
    m_treeView = new YVQTreeView(this);
    m_treeView->header()->hide();
    // Names are shown whole: the column fits them and the tree scrolls sideways when it must.
    m_treeView->header()->setStretchLastSection(false);
    m_treeView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_treeView->setMinimumWidth(200);
    // A double click would otherwise fold or unfold the node besides selecting it.
    m_treeView->setExpandsOnDoubleClick(false);
    // Standard items are editable by default, so a double click could open an editor on a node
    // name.
    m_treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_treeLayout->addWidget(m_treeView);
    m_mainLayout->addLayout(m_treeLayout);

    if (m_parentWin)
        connect(m_parentWin, &YVQAppWinBase::requestEnd, this, &YVSysTree::reply);
    connect(m_treeView, &QAbstractItemView::clicked, this, &YVSysTree::nodeItemClicked);
    connect(m_toolBar->findActionByName(refresh), &QAction::triggered, this, &YVSysTree::refreshTree);
    // Comes last: the view and the reply connection must exist before an answer can arrive.
    refreshTree();
}

// The view is a child widget and still exists here, so it can let go of the model before the model
// is destroyed. If no load has succeeded, m_model is null and the delete does nothing.
YVSysTree::~YVSysTree()
{
    // The model has no parent: the tree owns the one it installed.
    m_treeView->setModel(nullptr);
    delete m_model;
}

YVQTreeView *YVSysTree::treeView() const
{
    return m_treeView;
}

YVQToolBar *YVSysTree::toolBar() const
{
    return m_toolBar;
}

void YVSysTree::refreshTree()
{
    sendRequest(kGetTree, {});
}

// Failures are only logged, so callers cannot tell whether a load is under way. An id other than
// kGetTree is dropped silently.
void YVSysTree::sendRequest(const QString &requestId, const QMap<QString, QString> &params)
{
    if (!m_parentWin) {
        qWarning("YVSysTree: Parent window is NULL, could not exec data request.");
        return;
    }
    if (requestId != kGetTree)
        return;
    if (m_parentWin->request(requestId, QStringLiteral("sys"), kGetTree, QStringLiteral("treeInfoList"),
                             params))
        qDebug("YVSysTree: YVSysGetSysTree_GetSysTree request has been sent.");
    else
        qWarning("YVSysTree: YVSysGetSysTree_GetSysTree request could not be sent.");
}

// The null test comes before the id test, so a null reply is logged here whichever request it
// belongs to; replies to other requests of the window are then passed over.
void YVSysTree::reply(const QString &requestId, YVQReply *reply)
{
    if (!reply) {
        qDebug("YVSysTree: NULL reply has been accepted.");
        return;
    }
    if (requestId != kGetTree)
        return;
    qDebug("YVSysTree: YVSysGetSysTree_GetSysTree request got reply.");
    if (reply->rtnStatus() != YVQReplySuccess) {
        qWarning("YVSysTree: YVSysGetSysTree_GetSysTree rtnStatus is not successful.");
        return;
    }
    EquIndustryStd prototype;
    // Held by a unique_ptr so that a failed fill destroys the half-built model on return;
    // release() gives it up only once it is complete.
    auto model = std::make_unique<YVQDtoModel>(nullptr, &prototype);
    QVariant body = reply->bodyData();
    if (!model->fillDataToTree(&body)) {
        qWarning("YVSysTree: Could not do fillDataToTree of new data model.");
        return;
    }
    // Done before the model reaches the view, so that the pane width is fitted to the translated
    // names.
    translateNames(model.get());
    updateTreeModel(model.release());
}

// Takes ownership of the model. The order matters: the view moves to the new model first, and only
// then are the old selection model and the old model destroyed, so the view is not left pointing
// at deleted objects.
void YVSysTree::updateTreeModel(YVQDtoModel *model)
{
    YVQDtoModel *old = m_model;
    // The view leaves the old selection model to its owner.
    QItemSelectionModel *oldSelection = m_treeView->selectionModel();
    m_treeView->setModel(model);
    delete oldSelection;
    m_model = model;
    if (old) {
        old->clear();
        delete old;
    }
    m_treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    qDebug(old ? "YVSysTree: Model has been updated, old model is not NULL."
               : "YVSysTree: Model has been updated, old model is NULL.");

    // The left pane widens to the longest node name (within reason) so names are not cut.
    m_treeView->fitWidthToNames(200, 420);

    // An empty tree still announces an empty id, so listeners do not stay on a node of the
    // previous model.
    if (model->rowCount() == 0) {
        emit selectedItemChangedSignal(QString());
        return;
    }
    // Only this first node is unfolded. setCurrentIndex() does not raise the clicked signal, so
    // the id has to be emitted by hand.
    const QModelIndex first = model->index(0, 0);
    m_treeView->expand(first);
    m_treeView->setCurrentIndex(first);
    emit selectedItemChangedSignal(first.data(YVQDtoModel::KeyRole).toString());
}

// Searches level by level: with top nodes A and B, and A1 under A, the order is A, B, A1. If an id
// occurs twice, the shallower node wins. An unknown id leaves the current node as it was.
void YVSysTree::showNode(const QString &nodeId)
{
    if (!m_model || nodeId.isEmpty())
        return;
    // An invalid index stands for the root, so the first round goes over the top-level nodes.
    QList<QModelIndex> pending = {QModelIndex()};
    while (!pending.isEmpty()) {
        const QModelIndex parent = pending.takeFirst();
        for (int row = 0; row < m_model->rowCount(parent); ++row) {
            const QModelIndex index = m_model->index(row, 0, parent);
            if (index.data(YVQDtoModel::KeyRole).toString() == nodeId) {
                m_treeView->setCurrentIndex(index);
                return;
            }
            pending.append(index);
        }
    }
}

// Nodes with children pass without a message even when they have no pane of their own. For a leaf,
// an id that is not a number is looked up as 0, because toInt() yields 0 for it.
void YVSysTree::nodeItemClicked(const QModelIndex &index)
{
    if (!m_model) {
        qWarning("YVSysTree: Data model is NULL.");
        return;
    }
    const QString id = index.data(YVQDtoModel::KeyRole).toString();
    // A leaf whose settings pane this installation does not have says so rather than do nothing.
    if (index.isValid() && !m_model->hasChildren(index) && !YVSysCombineFactory::contains(id.toInt())) {
        YVQMessageBox::information(window(), tr("Not Installed"),
                                   tr("\"%1\" cannot be opened: its settings pane is not installed.")
                                       .arg(index.data(Qt::DisplayRole).toString()),
                                   QMessageBox::Ok);
    }
    // Emitted after the message too, so listeners also hear of a leaf that has no pane.
    emit selectedItemChangedSignal(id);
}
