/*
 * Loads records into a table, announces the key of the current row and drives adding, editing and
 * deleting from the toolbar. A request leaves through the owning window, whose requestEnd signal
 * brings the answer back to be sorted by request id; a good list answer becomes a new table model,
 * and a row change then emits the key. A dialog's saved key is kept until the next list is in, so
 * that its row can be made current. The request ids and the rights pane must be set before
 * setUpList, which builds the toolbar and sends the first list request.
 */
#include "YVSysListBase.h"

#include "YVSysDialogBase.h"
#include "YVSysMainWin.h"

#include "YVQAppWinBase.h"
#include "YVQReply.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"
#include "YVQMessageBox.h"
#include "YVQTableView.h"

#include <YVQDtoModel.h>
#include <YVQDtoObject.h>
#include <YVQDtoRtn.h>

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include <memory>

const char *const YVSysListBase::Separator = "|";

class YVSysListBase::Private
{
public:
    YVQAppWinBase *owner = nullptr;
    QString name;
    QString currentRequestId;
    QString getId;
    QString deleteId;
    QString listKey;
    QString keyProperty;
    QString rightsPane;
    Texts texts;
    // The key a dialog has just saved: the next load makes its row current instead of row 0.
    QString savedKey;
    // Guarded pointer: it turns null by itself when the dialog is destroyed, so lastDialog() does
    // not return a dangling one.
    QPointer<YVSysDialogBase> lastDialog;
};

YVSysListBase::YVSysListBase(const QString &name, YVQAppWinBase *owner, YVQWidget *parent)
    : YVQDataListView(parent)
    , d(new Private)
{
    d->owner = owner;
    d->name = name;
}

YVSysListBase::~YVSysListBase()
{
    delete d;
}

YVQAppWinBase *YVSysListBase::owningWindow() const
{
    return d->owner;
}

QString YVSysListBase::name() const
{
    return d->name;
}

QString YVSysListBase::currentRequestId() const
{
    return d->currentRequestId;
}

QString YVSysListBase::getRequestId() const
{
    return d->getId;
}

QString YVSysListBase::deleteRequestId() const
{
    return d->deleteId;
}

QString YVSysListBase::keyProperty() const
{
    return d->keyProperty;
}

YVSysDialogBase *YVSysListBase::lastDialog() const
{
    return d->lastDialog;
}

void YVSysListBase::setRequests(const QString &getId, const QString &deleteId, const QString &listKey)
{
    d->getId = getId;
    d->deleteId = deleteId;
    d->listKey = listKey;
}

void YVSysListBase::setTexts(const Texts &texts)
{
    d->texts = texts;
}

void YVSysListBase::setRightsPane(const QString &pane)
{
    d->rightsPane = pane;
}

// Builds the right an action needs from the window code, the pane and the action without its
// prefix: with the pane "PORT_LIST", "YVQSYSACTION_ADD" gives "SYS_SETTINGS_PORT_LIST_ADD".
// Without a pane the result is empty, and initActions then adds the action with no right.
QString YVSysListBase::rightName(const QString &actionName) const
{
    const QString code = YVSysMainWin::windowCode();
    if (d->rightsPane.isEmpty())
        return QString();
    const QString prefix = QStringLiteral("YVQSYSACTION_");
    const QString action = actionName.startsWith(prefix) ? actionName.mid(prefix.size()) : actionName;
    return code + QLatin1Char('_') + d->rightsPane + QLatin1Char('_') + action;
}

void YVSysListBase::setUpList()
{
    {
        const std::unique_ptr<YVQDtoObject> prototype(createPrototype());
        d->keyProperty = prototype ? prototype->getKeyProperty() : QString();
    }
    // Comes before the connections below, which refer by name to the actions that initActions puts
    // in the toolbar.
    initActions();
    if (d->owner)
        connect(d->owner, &YVQAppWinBase::requestEnd, this, &YVSysListBase::reply);
    toolBar->connectActionByName(QStringLiteral("YVQSYSACTION_ADD"), SIGNAL(triggered()), this,
                                 SLOT(openAddWin()));
    toolBar->connectActionByName(QStringLiteral("YVQSYSACTION_EDIT"), SIGNAL(triggered()), this,
                                 SLOT(openEditWin()));
    toolBar->connectActionByName(QStringLiteral("YVQSYSACTION_DEL"), SIGNAL(triggered()), this,
                                 SLOT(deleteBaseList()));
    toolBar->connectActionByName(QStringLiteral("YVQSYSACTION_REFRESH"), SIGNAL(triggered()), this,
                                 SLOT(refreshList()));
}

// The order here is the order in the toolbar. setUpList connects just these four actions, so a
// further name put here would get a button but no slot.
QStringList YVSysListBase::toolbarLayout() const
{
    return {QStringLiteral("YVQSYSACTION_ADD"), QStringLiteral("YVQSYSACTION_EDIT"),
            QLatin1String(Separator),           QStringLiteral("YVQSYSACTION_DEL"),
            QLatin1String(Separator),           QStringLiteral("YVQSYSACTION_REFRESH")};
}

QList<int> YVSysListBase::columnWidths() const
{
    return {150, 150, 150};
}

QMap<QString, QString> YVSysListBase::listParams() const
{
    return {};
}

void YVSysListBase::initActions()
{
    clearAllActions();
    for (const QString &entry : toolbarLayout()) {
        if (entry == QLatin1String(Separator)) {
            toolBar->addSeparator();
            continue;
        }
        YVQAction *action = YVQAction::createSysAction(entry, this);
        const QString right = rightName(entry);
        if (right.isEmpty())
            toolBar->addActionByName(entry, action);
        else
            toolBar->addActionByName(entry, action, right);
    }
    refresh(d->getId, listParams());
}

void YVSysListBase::refresh(QString requestId, QMap<QString, QString> params)
{
    d->currentRequestId = requestId;
    sendRequest(d->currentRequestId, params);
}

void YVSysListBase::refresh(QString requestId)
{
    // Sends no parameters, not even those of listParams; refreshList is the call that keeps them.
    refresh(requestId, QMap<QString, QString>());
}

void YVSysListBase::refresh()
{
    refreshList();
}

void YVSysListBase::refreshList()
{
    refresh(d->getId, listParams());
}

// Lets through only the two ids set by setRequests: the list request goes out with the list key,
// the delete request with an empty one, and another id is dropped without a message. A delete
// comes here directly, so currentRequestId keeps naming the last refresh.
void YVSysListBase::sendRequest(QString requestId, QMap<QString, QString> params)
{
    if (!d->owner || requestId.isEmpty())
        return;
    QString listKey;
    if (requestId == d->getId)
        listKey = d->listKey;
    else if (requestId != d->deleteId)
        return;
    const bool sent = d->owner->request(requestId, QStringLiteral("sys"), requestId, listKey, params);
    if (sent)
        qDebug("%s: %s request has been sent.", metaObject()->className(), qUtf8Printable(requestId));
    else
        qWarning("%s: %s request could not be sent.", metaObject()->className(), qUtf8Printable(requestId));
}

// An answer whose id is neither the list request nor the delete request was not asked for by this
// list and is ignored.
void YVSysListBase::reply(QString requestId, YVQReply *reply)
{
    if (!reply)
        return;
    if (requestId == d->getId)
        getListReply(reply);
    else if (requestId == d->deleteId)
        deleteReply(reply);
}

void YVSysListBase::getListReply(YVQReply *reply)
{
    const char *cls = metaObject()->className();
    qDebug("%s: %s request got reply.", cls, qUtf8Printable(d->getId));
    // A "failed" answer is a failure like any other status but success: its empty data is no list.
    if (reply->rtnStatus() != YVQReplySuccess) {
        qWarning("%s: %s rtnStatus is not successful.", cls, qUtf8Printable(d->getId));
        // savedKey is kept on this path, so the next list that does arrive can still go to the
        // saved row.
        return;
    }
    const std::unique_ptr<YVQDtoObject> prototype(createPrototype());
    YVQDtoModel *model = prototype ? new YVQDtoModel(this, prototype.get()) : nullptr;
    if (!model) {
        qWarning("%s: Could not create data model.", cls);
    } else {
        QVariant body = reply->bodyData();
        if (model->fillDataToList(&body)) {
            updateModel(model);
        } else {
            // The model never reached the table, so it is freed here; otherwise it would live on
            // as a child of this pane.
            delete model;
            qWarning("%s: Could not do fillDataToList of new data model.", cls);
        }
    }
    if (d->savedKey.isEmpty())
        return;
    // updateModel chose no row because a key was saved, so the current row is settled here, after
    // the new model is in.
    setTableRow();
    // A saved record that the new list does not hold (deleted meanwhile) leaves the first row
    // current, as after any other load.
    if (currentKey() != d->savedKey && tableModel && tableModel->rowCount() > 0)
        tableView->setCurrentIndex(tableView->model()->index(0, 0));
    d->savedKey.clear();
}

void YVSysListBase::deleteReply(YVQReply *reply)
{
    qDebug("%s: %s request got reply.", metaObject()->className(), qUtf8Printable(d->deleteId));
    if (reply->rtnStatus() != YVQReplySuccess) {
        YVQDtoRtn empty;
        YVQMessageBox::show(this, reply->rtn() ? reply->rtn() : &empty, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
        return;
    }
    YVQMessageBox::show(this, tr("Information"), d->texts.deleted, d->texts.deleted, QMessageBox::Information,
                        QMessageBox::Ok, QMessageBox::Ok);
    refreshList();
}

void YVSysListBase::updateModel(YVQDtoModel *model)
{
    const char *cls = metaObject()->className();
    if (!model) {
        qWarning("%s:pNewDataModel is null", cls);
        return;
    }
    const bool hadModel = tableModel != nullptr;
    installModel(model);
    tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QList<int> widths = columnWidths();
    for (int column = 0; column < widths.size(); ++column)
        tableView->setColumnWidth(column, widths.at(column));
    qDebug("%s: Model has been updated, old model is %s.", cls, hadModel ? "not NULL" : "NULL");
    // A Qt view gets a new selection model with each model set on it, so the connection is made
    // after installModel on every load; the unique flag prevents a second one if the selection
    // model is still the same.
    connect(tableView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &YVSysListBase::itemClicked, Qt::UniqueConnection);
    // An empty list has no row to change to, so listeners are told with an empty key. Otherwise
    // row 0 becomes current, which emits its key through itemClicked, unless a saved key is
    // waiting: then getListReply picks the row, and listeners are not sent to row 0 first.
    if (model->rowCount() == 0)
        emit selectedItemChangedSignal(QString());
    else if (d->savedKey.isEmpty())
        tableView->setCurrentIndex(tableView->model()->index(0, 0));
}

QMap<QString, QVariant> YVSysListBase::getCurrentRowData()
{
    const QModelIndex index = getTableView()->currentIndex();
    if (!index.isValid() || !tableView->model())
        return {};
    // The key values of the row come as a map from property name to value under KeyRole, for
    // example portNo to a port's number. The view's own model is asked, because the index belongs
    // to it.
    return tableView->model()->itemData(index).value(YVQDtoModel::KeyRole).toMap();
}

QString YVSysListBase::currentKey()
{
    return getCurrentRowData().value(d->keyProperty).toString();
}

void YVSysListBase::itemClicked(QModelIndex, QModelIndex)
{
    const QString key = currentKey();
    if (!key.isEmpty())
        emit selectedItemChangedSignal(key);
}

void YVSysListBase::warn(const QString &text, const QString &detail)
{
    YVQMessageBox::show(this, tr("Warning"), text, detail, QMessageBox::Warning, QMessageBox::Ok,
                        QMessageBox::Ok);
}

void YVSysListBase::showDialog(YVSysDialogBase *dialog)
{
    if (!dialog)
        return;
    d->lastDialog = dialog;
    if (d->owner)
        d->owner->addChildWin(dialog);
    connect(dialog, &YVSysDialogBase::updatedSignal, this, &YVSysListBase::recordSaved);
    dialog->show();
}

void YVSysListBase::recordSaved(QString key, int mode)
{
    // Set before getModifyKey, so that a load started there already finds the key. An empty key
    // leaves the next load to choose row 0.
    d->savedKey = key;
    getModifyKey(key, mode);
}

void YVSysListBase::openAddWin()
{
    showDialog(createDialog(YVSysDialogBase::AddMode, QString()));
}

void YVSysListBase::openEditWin()
{
    const QString key = currentKey();
    if (key.isEmpty()) {
        const QString detail =
            d->texts.selectToEditDetail.isEmpty() ? d->texts.selectToEdit : d->texts.selectToEditDetail;
        warn(d->texts.selectToEdit, detail);
        return;
    }
    showDialog(createDialog(YVSysDialogBase::EditMode, key));
}

void YVSysListBase::deleteBaseList()
{
    // Read once, before the question: the record deleted is the one that was current when the
    // question was asked, even if the list reloads while it is open.
    const QString key = currentKey();
    if (key.isEmpty()) {
        warn(d->texts.selectToDelete, d->texts.selectToDelete);
        return;
    }
    const int answer = YVQMessageBox::question(this, tr("Confirm"), d->texts.deleteQuestion,
                                               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;
    QMap<QString, QString> params;
    params.insert(d->keyProperty, key);
    sendRequest(d->deleteId, params);
}

void YVSysListBase::openPrintWin() {}
