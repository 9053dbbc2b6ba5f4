/*
 * Runs the editable certificate type tree. The constructor configures the base pane's tree request
 * and puts Add, Edit and Delete in front of Refresh; a selected node passes through selectionOf(),
 * which adds the leaf flag, and leaves as selectedItemChangedSignal. Add and Edit share
 * showDialog(), whose dialog refreshes the tree when it reports an update. Delete is sent as a
 * request of its own, and its answer comes back through reply(), which leaves other answers to the
 * base pane.
 */
#include "YVCrtTypeTree.h"

#include "YVCrtTypeAdd.h"
#include "YVQRecordFamily.h"

#include "YVQPaneRequest.h"
#include "YVQReply.h"

#include "YVQAction.h"
#include "YVQMessageBox.h"
#include "YVQToolBar.h"
#include "YVQTreeView.h"

#include "CrtCertificateType.h"

#include <YVQDtoModel.h>
#include <YVQDtoRtn.h>

namespace {
// The id is also what reply() compares to tell the delete answer from the base pane's answers.
const YVQRequestSpec kDelete{QStringLiteral("YVCrtTypeTree_DelCrtType"),
                             QStringLiteral("crtCertificateType")};
} // namespace

YVCrtTypeTree::YVCrtTypeTree(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordTreePane(
          owner, parent,
          {QStringLiteral("YVCrtTypeTree_GetTreeList"), QStringLiteral("crtCertificateTypeList")},
          QStringLiteral("crt"),
          [] {
              auto *node = new CrtCertificateType;
              node->setShowProperties({QStringLiteral("stdName")});
              // currentTypeNo(), rootTypeNo() and the selection handler look up these property
              // names in the node data.
              node->setBindProperties({QStringLiteral("stdNo"), QStringLiteral("stdName")});
              return node;
          },
          QStringLiteral("CRT_TYPEMANAGE_TYPETREE_REFRESH"))
{
    setObjectName(QStringLiteral("crtTypeTree"));
    // The tree of types, without the types filed under them.
    setRequestParam(QStringLiteral("crtStdNo"), QStringLiteral("0"));
    YVQAction *refresh = toolBar()->findActionByName(QStringLiteral("YVQSYSACTION_REFRESH"));
    // Each suffix builds two names: "ADD" gives the action YVQSYSACTION_ADD and the string
    // CRT_TYPEMANAGE_TYPETREE_ADD. A new entry needs a suffix that makes sense in both.
    const QList<QPair<const char *, void (YVCrtTypeTree::*)()>> actions = {
        {"ADD", &YVCrtTypeTree::openAddWin},
        {"EDIT", &YVCrtTypeTree::openEditWin},
        {"DEL", &YVCrtTypeTree::delCrtType}};
    for (const auto &entry : actions) {
        const QString name = QStringLiteral("YVQSYSACTION_") + QLatin1String(entry.first);
        YVQAction *action = YVQAction::createSysAction(name, toolBar());
        toolBar()->addActionByName(name, action,
                                   QStringLiteral("CRT_TYPEMANAGE_TYPETREE_") + QLatin1String(entry.first));
        // Inserting before Refresh each time turns the table's order into the toolbar's order:
        // ADD, EDIT, DEL, then the separator and Refresh.
        toolBar()->insertAction(refresh, action);
        connect(action, &QAction::triggered, this, entry.second);
    }
    toolBar()->insertSeparator(refresh);
    connect(this, &YVQRecordTreePane::nodeSelected, this, [this](const QVariant &node) {
        // An empty selection yields two empty strings and false, so listeners are told that
        // nothing is chosen.
        const QVariantMap values = selectionOf(node);
        emit selectedItemChangedSignal(values.value(QStringLiteral("stdNo")).toString(),
                                       values.value(QStringLiteral("stdName")).toString(),
                                       values.value(QStringLiteral("leaf")).toString() == QLatin1String("1"));
    });
}

void YVCrtTypeTree::announceLoaded(const QVariant &)
{
    // A tree read again has no type chosen, whatever node it shows as current.
    announceNode(QVariant());
}

// Extends the base selection with "leaf". The flag comes from the view's current index and not
// from the node argument, so it is right only while that node is the current one. An empty base
// selection is returned as it is, without a "leaf" entry.
QVariantMap YVCrtTypeTree::selectionOf(const QVariant &node) const
{
    QVariantMap selection = YVQRecordTreePane::selectionOf(node);
    if (selection.isEmpty())
        return selection;
    // A leaf is a type below the root without types of its own: types are filed under it.
    const QModelIndex current = treeView()->currentIndex();
    // The root has no valid parent and gives "0" even when it has no children; a node below it
    // gives "1" without children and "0" with them.
    const bool leaf =
        current.isValid() && current.parent().isValid() && !current.model()->hasChildren(current);
    selection.insert(QStringLiteral("leaf"), leaf ? QStringLiteral("1") : QStringLiteral("0"));
    return selection;
}

QString YVCrtTypeTree::currentTypeNo() const
{
    return currentNodeData().toMap().value(QStringLiteral("stdNo")).toString();
}

// Takes the first top-level row as the root. Without a model or rows the result is empty, which
// openAddWin() answers with a warning.
QString YVCrtTypeTree::rootTypeNo() const
{
    QAbstractItemModel *model = treeView()->model();
    if (!model || model->rowCount() == 0)
        return QString();
    return model->index(0, 0).data(YVQDtoModel::KeyRole).toMap().value(QStringLiteral("stdNo")).toString();
}

// The meaning of typeNo depends on the mode: openAddWin() passes the root's number as the parent,
// openEditWin() the number of the type being edited. Without an owning window nothing opens,
// because the dialog is parented to it and registered with it.
void YVCrtTypeTree::showDialog(int mode, const QString &typeNo)
{
    if (!owningWindow())
        return;
    auto *dialog = new YVCrtTypeAdd(owningWindow(), owningWindow(), mode, typeNo);
    owningWindow()->addChildWin(dialog);
    dialog->setWindowModality(Qt::NonModal);
    connect(dialog, &YVQRecordDialog::updatedSignal, this, &YVQRecordTreePane::refreshTree);
    dialog->show();
}

void YVCrtTypeTree::openAddWin()
{
    // New types go directly under the root.
    const QString root = rootTypeNo();
    if (root.isEmpty()) {
        const QString text = tr("Could not get parent type info.");
        YVQMessageBox::show(this, tr("Warning"), text, text, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
        return;
    }
    showDialog(YVQRecordDialog::AddMode, root);
}

void YVCrtTypeTree::openEditWin()
{
    const QString typeNo = currentTypeNo();
    if (typeNo.isEmpty()) {
        const QString text = tr("Please select a parent type.");
        YVQMessageBox::show(this, tr("Warning"), text, text, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
        return;
    }
    showDialog(YVQRecordDialog::EditMode, typeNo);
}

void YVCrtTypeTree::delCrtType()
{
    // Read before the question is asked, so the request names the type that was current when the
    // user chose to delete.
    const QString typeNo = currentTypeNo();
    if (typeNo.isEmpty()) {
        const QString text = tr("Please select a certificate type.");
        YVQMessageBox::show(this, tr("Warning"), text, text, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
        return;
    }
    if (YVQMessageBox::question(this, tr("Confirm"), tr("Are you sure to delete a certificate type?"),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    // Sending is all that happens here; success or failure is reported by reply().
    requests()->send(kDelete, QStringLiteral("crt"), {{QStringLiteral("stdNo"), typeNo}},
                     YVQPaneRequest::Once);
}

void YVCrtTypeTree::reply(QString requestId, YVQReply *reply)
{
    // Answers to other requests must reach the base pane, or its own requests would go unanswered.
    if (requestId != kDelete.id) {
        YVQRecordTreePane::reply(requestId, reply);
        return;
    }
    if (!requests()->accept(requestId, reply))
        return;
    if (reply->rtnStatus() != YVQReplySuccess) {
        // Stands in when the reply carries no rtn object, so the message box has an object to show
        // either way.
        YVQDtoRtn empty;
        YVQMessageBox::show(this, reply->rtn() ? reply->rtn() : &empty, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
        return;
    }
    const QString done = tr("A type has been delete successfully.");
    YVQMessageBox::show(this, tr("Information"), done, done, QMessageBox::Information, QMessageBox::Ok,
                        QMessageBox::Ok);
    // The deleted node is still on show until the tree is read again; announceLoaded() then leaves
    // no type chosen.
    refreshTree();
}
