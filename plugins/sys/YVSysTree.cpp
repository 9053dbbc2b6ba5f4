#include "YVSysTree.h"

#include "YVSysMainWin.h"

#include "EquIndustryStd.h"
#include "YVQAction.h"
#include "YVQAppWinBase.h"
#include "YVQDtoModel.h"
#include "YVQReply.h"
#include "YVQToolBar.h"
#include "YVQTreeView.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QVBoxLayout>
#include <memory>

namespace {
const QString kGetTree = QStringLiteral("YVSysGetSysTree_GetSysTree");
}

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
    m_toolBar->addActionByName(refresh, YVQAction::createSysAction(refresh, m_toolBar),
                               YVSysMainWin::windowCode() + QStringLiteral("_TREE_REFRESH"));
    m_toolLayout->addWidget(m_toolBar);
    m_mainLayout->addLayout(m_toolLayout);

    m_treeLayout = new QVBoxLayout;
    m_treeView = new YVQTreeView(this);
    m_treeView->header()->hide();
    m_treeView->setExpandsOnDoubleClick(false);
    m_treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_treeLayout->addWidget(m_treeView);
    m_mainLayout->addLayout(m_treeLayout);

    if (m_parentWin)
        connect(m_parentWin, &YVQAppWinBase::requestEnd, this, &YVSysTree::reply);
    connect(m_treeView, &QAbstractItemView::clicked, this, &YVSysTree::nodeItemClicked);
    m_toolBar->connectActionByName(refresh, SIGNAL(triggered()), this, SLOT(refreshTree()));
    refreshTree();
}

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
    auto model = std::make_unique<YVQDtoModel>(nullptr, &prototype);
    QVariant body = reply->bodyData();
    if (!model->fillDataToTree(&body)) {
        qWarning("YVSysTree: Could not do fillDataToTree of new data model.");
        return;
    }
    updateTreeModel(model.release());
}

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

    if (model->rowCount() == 0) {
        emit selectedItemChangedSignal(QString());
        return;
    }
    const QModelIndex first = model->index(0, 0);
    m_treeView->expand(first);
    m_treeView->setCurrentIndex(first);
    emit selectedItemChangedSignal(first.data(YVQDtoModel::KeyRole).toString());
}

void YVSysTree::nodeItemClicked(const QModelIndex &index)
{
    if (!m_model) {
        qWarning("YVSysTree: Data model is NULL.");
        return;
    }
    emit selectedItemChangedSignal(index.data(YVQDtoModel::KeyRole).toString());
}
