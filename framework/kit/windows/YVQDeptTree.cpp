/*
 * Shows the organisation as a tree and emits the number and name of the department the user takes.
 * The constructor sends the first request through refresh(); reply() turns a good answer into a
 * new model, and updateModel() puts it in place of the old one. Clicks set the OK button and the
 * notice from the current node, while closeWin() checks that node again before it emits and
 * closes. A node's data travels as a map read by property name.
 */
#include "YVQDeptTree.h"

#include "OrgInfo.h"
#include "YVQDeptSelect.h"
#include "YVQReply.h"

#include "YVQAction.h"
#include "YVQMessageBox.h"
#include "YVQNoticeLine.h"
#include "YVQToolBar.h"
#include "YVQTreeView.h"

#include <YVQDtoModel.h>
#include <YVQDtoRtn.h>

#include <QHeaderView>
#include <QVBoxLayout>

namespace {
// Identifies this window's request, and reply() compares against it. It differs from the key
// YVQDeptSelect uses for its name lookup, so each takes only its own answer.
const char *const kTreeKey = "YVQDeptTree_GetDeptList";
}

YVQDeptTree::YVQDeptTree(YVQAppWinBase *owner, YVQDeptSelect *parent)
    : YVQAppSubWin(parent, Qt::Dialog)
    , m_owner(owner)
{
    setWindowModality(Qt::WindowModal);
    m_layout = new QVBoxLayout;
    m_layout->setContentsMargins(6, 6, 6, 6);
    m_toolBar = new YVQToolBar(this);
    m_toolBar->addActionByName(QStringLiteral("OK"), tr("OK"), QStringLiteral("ok.png"));
    m_toolBar->addActionByName(QStringLiteral("YVQSYSACTION_REFRESH"),
                               YVQAction::createSysAction(QStringLiteral("YVQSYSACTION_REFRESH"), m_toolBar));
    m_treeView = new YVQTreeView(this);
    m_treeView->header()->hide();
    m_treeView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Says why OK is greyed on a node that is no department.
    m_notice = new YVQNoticeLine(this);
    m_notice->setObjectName(QStringLiteral("yvDeptNotice"));
    m_layout->addWidget(m_toolBar);
    m_layout->addWidget(m_notice);
    m_layout->addWidget(m_treeView);
    setAppLayout(m_layout);
    resize(450, 600);
    setWindowTitle(tr("Dept Tree"));

    connect(m_toolBar->findActionByName(QStringLiteral("YVQSYSACTION_REFRESH")), &QAction::triggered, this,
            &YVQDeptTree::refresh);
    connect(m_toolBar->findActionByName(QStringLiteral("OK")), &QAction::triggered, this,
            &YVQDeptTree::closeWin);
    connect(m_treeView, &QAbstractItemView::activated, this, &YVQDeptTree::nodeClicked);
    connect(m_treeView, &QAbstractItemView::clicked, this, &YVQDeptTree::nodeClicked);
    // A double click does not pass through the OK button, so its greying cannot stop it;
    // closeWin() therefore makes its own checks.
    connect(m_treeView, &QAbstractItemView::doubleClicked, this, &YVQDeptTree::closeWin);
    connect(this, &YVQAppWinBase::requestEnd, this, &YVQDeptTree::reply);
    // Comes last, when the view exists and reply() is connected to receive the answer.
    refresh();
}

YVQDeptTree::~YVQDeptTree() = default;

void YVQDeptTree::refresh()
{
    // The owner is only a condition here; the request is sent by this window itself and answered
    // through its own requestEnd.
    if (!m_owner) {
        qWarning("YVQDeptTree: Parent window is NULL, could not exec data request.");
        return;
    }
    request(QLatin1String(kTreeKey), QStringLiteral("psn"), QStringLiteral("YVQDeptTree_GetDeptList"),
            QStringLiteral("orgInfoList"), QMap<QString, QString>());
    qDebug("YVQDeptTree: YVQDeptTree_GetDeptList request has been sent.");
}

void YVQDeptTree::reply(const QString &key, YVQReply *reply)
{
    if (!reply) {
        qWarning("YVQDeptTree: NULL reply has been accepted.");
        return;
    }
    // Answers to other requests of this window are passed over.
    if (key != QLatin1String(kTreeKey))
        return;
    qDebug("YVQDeptTree: YVQDeptTree_GetDeptList request got reply.");
    // A failed answer keeps the tree shown so far, and the user is told why.
    if (reply->rtnStatus() != YVQReplySuccess) {
        qWarning("YVQDeptTree_GetTreeList: YVQDeptTree_GetDeptList rtnStatus is not successful.");
        // Stands in when the reply carries no result of its own, so the box is shown either way.
        YVQDtoRtn empty;
        YVQMessageBox::show(this, reply->rtn() ? reply->rtn() : &empty, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
        return;
    }
    OrgInfo prototype;
    // The node functions below read these same names from a node's map, so a name changed here
    // must be changed there too.
    prototype.setBindProperties(
        {QStringLiteral("stdNo"), QStringLiteral("stdName"), QStringLiteral("stdCode")});
    auto *model = new YVQDtoModel(nullptr, &prototype);
    QVariant body = reply->bodyData();
    // The model has no parent until it is filled, so a failed fill must delete it by hand. The
    // tree shown before then stays; after a good fill the window owns the model.
    if (!model->fillDataToTree(&body)) {
        delete model;
        qWarning("YVQDeptTree: Could not do fillDataToTree of new data model.");
        return;
    }
    model->setParent(this);
    updateModel(model);
}

void YVQDeptTree::updateModel(YVQDtoModel *model)
{
    if (!model) {
        qWarning("YVQDeptTree: New data model is NULL, could not update.");
        return;
    }
    YVQDtoModel *previous = m_model;
    m_treeView->setModel(model);
    m_model = model;
    // Deleted only after the view and m_model have moved to the new model, so neither is left
    // pointing at a destroyed one. On the first answer previous is null and the delete does
    // nothing.
    delete previous;
    qDebug(previous ? "YVPrtStdTree: Model has been updated, old model is not NULL."
                    : "YVPrtStdTree: Model has been updated, old model is NULL.");
    if (model->rowCount() > 0) {
        const QModelIndex top = model->index(0, 0);
        m_treeView->expand(top);
        m_treeView->setCurrentIndex(top);
        // Setting the current index from code emits neither clicked nor activated, so the notice
        // is brought up to date directly.
        sayOfNode(currentNode());
    }
    qDebug("YVQDeptTree::selectedItemChangedSignal has been sent");
}

void YVQDeptTree::openPrintWin() {}

QMap<QString, QVariant> YVQDeptTree::currentNode() const
{
    const QModelIndex index = m_treeView->currentIndex();
    // With no current index or no model the map is empty, which callers must tell from a real
    // node.
    if (!index.isValid() || !m_model)
        return QMap<QString, QVariant>();
    return index.data(YVQDtoModel::KeyRole).toMap();
}

void YVQDeptTree::nodeClicked(const QModelIndex &)
{
    // Reads the view's current node rather than the index passed in, so the button, the notice and
    // closeWin() judge the same node.
    const QMap<QString, QVariant> node = currentNode();
    m_toolBar->findActionByName(QStringLiteral("OK"))->setEnabled(isDepartment(node));
    sayOfNode(node);
}

bool YVQDeptTree::isDepartment(const QMap<QString, QVariant> &node)
{
    // A node with stdNo "12" and stdCode "12" is a department; "12" and "7" is none. An empty map
    // gives two empty strings, which are equal, so it passes as well.
    return node.value(QStringLiteral("stdNo")).toString() == node.value(QStringLiteral("stdCode")).toString();
}

void YVQDeptTree::sayOfNode(const QMap<QString, QVariant> &node)
{
    // An empty text is said for a department, which takes back the notice of a node chosen before.
    m_notice->say(isDepartment(node) ? QString()
                                     : tr("Only a department can be taken: a company, fleet or ship is none. "
                                          "Departments are made in Crew Management: Organization."));
}

void YVQDeptTree::closeWin()
{
    const QMap<QString, QVariant> node = currentNode();
    const QString stdNo = node.value(QStringLiteral("stdNo")).toString();
    if (stdNo != node.value(QStringLiteral("stdCode")).toString()) {
        YVQMessageBox::warning(this, tr("Warning"), tr("No right for this dept"), QMessageBox::Ok);
        return;
    }
    // An empty node gets past the comparison above, its number and code both being empty, and is
    // stopped here, so nothing is emitted without a selection.
    if (node.isEmpty()) {
        YVQMessageBox::warning(this, tr("Warning"), tr("Please select a Dept"), QMessageBox::Ok);
        return;
    }
    // YVQDeptSelect connects this to changeByKey(), which does nothing when the number is the one
    // it already holds. Emitted before close(), so the field has its value by the time the window
    // goes.
    emit selectedItemChangedSignal(stdNo, node.value(QStringLiteral("stdName")).toString());
    close();
}
