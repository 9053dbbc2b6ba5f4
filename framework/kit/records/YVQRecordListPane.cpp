#include "YVQRecordListPane.h"

#include "YVQAmountDelegate.h"

#include "YVQRecordFamily.h"

#include <QHeaderView>
#include <algorithm>
#include <optional>

#include "YVQAppMainWin.h"
#include "YVQAppWinBase.h"
#include "YVQPaneRequest.h"
#include "YVQRecordDialog.h"
#include "YVQReply.h"
#include "YVQSelectionSource.h"
#include "YVQWaitingMark.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"
#include "YVQMessageBox.h"
#include "YVQNoticeLine.h"
#include "YVQTableView.h"

#include <YVQDtoModel.h>
#include <YVQDtoObject.h>
#include <YVQDtoRtn.h>

#include <QCoreApplication>
#include <QEvent>
#include <QItemSelectionModel>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>

#include <functional>
#include <memory>
#include <utility>

const char *const YVQRecordListPane::Separator = "|";

namespace {

// Whether a lock says what is missing from the list ("Please select a ship.").
bool answersForMissing(const YVQRecordFamily &family,
                       const std::function<QString(const QString &)> &listValue)
{
    for (const YVQLock &lock : std::as_const(family.locks)) {
        if (yvqMissingChoice(lock.refusals, listValue))
            return true;
    }
    return false;
}

// Tells when an action is put on the toolbar it watches.
class ActionsAdded : public QObject
{
public:
    ActionsAdded(QObject *parent, std::function<void()> added)
        : QObject(parent)
        , m_added(std::move(added))
    {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ActionAdded)
            m_added();
        return false;
    }

private:
    std::function<void()> m_added;
};

} // namespace

class YVQRecordListPane::Private
{
public:
    YVQRecordFamily family;
    QPointer<YVQAppWinBase> owner;
    YVQPaneRequest *requests = nullptr;
    QString name;
    QString currentRequestId;
    // The list Get the rows come from (empty: the family's own).
    QString listGetId;
    QMap<QString, QString> listParams;
    QMap<QString, QString> context;
    // Parameters followed from another pane that came empty: no load until they have a value.
    QSet<QString> missing;
    bool loadedOnce = false;
    YVQSelectionSource *selection = nullptr;
    // The key a dialog has just saved: the next load makes its row current instead of row 0.
    QString savedKey;
    QString deletedKey; // the record a delete on its way was asked for
    bool waitingForSaved = false;
    // Whether the list on its way renews the rows on show (a refresh of the same question), and the
    // row current when it was asked: a row chosen since was chosen after the question.
    bool renewsShown = false;
    QString currentWhenAsked;
    QPointer<YVQRecordDialog> lastDialog;
    QByteArray textContext;
    // While an edit of a key given by name makes its dialog: the row its context is read from.
    std::optional<QVariantMap> contextRow;
    // The model of the last answer while its rows are being made (a long list), the question it
    // answers and its page record, shown with its rows.
    QPointer<YVQDtoModel> filling;
    YVQPaneRequest::Question fillingQuestion;
    QString fillingId;
    QMap<QString, QString> fillingPage;
    // The question whose rows are on show (number 0: none), and the request it was asked under.
    YVQPaneRequest::Question shown;
    QString shownId;
    // The key refreshRow() asked for, and the question of the list on show it was read for.
    QString rowKey;
    quint64 rowOf = 0;
    // Records to read again alone, in turn, and those changed while the list itself was on its
    // way (read once it has landed: its answer may have been read before the change).
    QStringList rowsToRead;
    QStringList changedMeanwhile;
    YVQWaitingMark *waiting = nullptr;
    // Says why a list shared by all companies offers its user nothing to change.
    YVQNoticeLine *sharedNotice = nullptr;
};

YVQRecordListPane::YVQRecordListPane(const QString &name, YVQAppWinBase *owner, QWidget *parent,
                                     const YVQRecordFamily &family)
    : YVQRecordListPane(staticMetaObject, name, owner, parent, family)
{}

YVQRecordListPane::YVQRecordListPane(const QMetaObject &texts, const QString &name, YVQAppWinBase *owner,
                                     QWidget *parent, const YVQRecordFamily &family)
    : YVQDataListView(parent, family.has(YVQRecordFamily::Paged))
    , d(new Private)
{
    d->textContext = family.textContextIn(texts.className());
    d->family = family;
    d->owner = owner;
    d->name = name;
    d->requests = new YVQPaneRequest(this, owner);
    d->selection = new YVQSelectionSource(this);
    d->waiting = new YVQWaitingMark(getTableView());
    initActions();
    updateLockedActions();
    // The locks hold for the actions a pane's class puts on the toolbar after these, too.
    getToolbar()->installEventFilter(new ActionsAdded(this, [this] { updateLockedActions(); }));
    if (owner)
        connect(owner, &YVQAppWinBase::requestEnd, this, &YVQRecordListPane::reply);
    const QList<QPair<const char *, void (YVQRecordListPane::*)()>> wiring = {
        {"YVQSYSACTION_ADD", &YVQRecordListPane::openAddWin},
        {"YVQSYSACTION_EDIT", &YVQRecordListPane::openEditWin},
        {"YVQSYSACTION_DEL", &YVQRecordListPane::deleteBaseList},
        {"YVQSYSACTION_REFRESH", &YVQRecordListPane::refreshList},
        {"YVQSYSACTION_PRINT", &YVQRecordListPane::openPrintWin},
        {"COPY", &YVQRecordListPane::openCopyWin}};
    for (const auto &slot : wiring) {
        if (YVQAction *action = getToolbar()->findActionByName(QLatin1String(slot.first)))
            connect(action, &QAction::triggered, this, slot.second);
    }
    if (family.has(YVQRecordFamily::SharedByAllCompanies)) {
        d->sharedNotice = new YVQNoticeLine(this);
        d->sharedNotice->setObjectName(QStringLiteral("yvSharedNotice"));
        insertAboveToolBarRow(d->sharedNotice);
        // The rights show and hide the toolbar's actions, whenever their answer comes.
        for (QAction *action : getToolbar()->actions())
            connect(action, &QAction::visibleChanged, this, &YVQRecordListPane::saySharedWhenUnchangeable);
        if (auto *window = qobject_cast<YVQAppMainWin *>(owner))
            connect(window, &YVQAppMainWin::rightsApplied, this, &YVQRecordListPane::saySharedWhenUnchangeable);
    }
    // Loaded once the family's class is whole, so its hooks take part in the first load.
    if (!family.has(YVQRecordFamily::NoFirstLoad))
        QMetaObject::invokeMethod(this, &YVQRecordListPane::refreshList, Qt::QueuedConnection);
}

YVQRecordListPane::~YVQRecordListPane()
{
    delete d;
}

const YVQRecordFamily &YVQRecordListPane::family() const
{
    return d->family;
}

YVQAppWinBase *YVQRecordListPane::owningWindow() const
{
    return d->owner;
}

QString YVQRecordListPane::name() const
{
    return d->name;
}

QString YVQRecordListPane::currentRequestId() const
{
    return d->currentRequestId;
}

YVQPaneRequest *YVQRecordListPane::requests() const
{
    return d->requests;
}

YVQRecordDialog *YVQRecordListPane::lastDialog() const
{
    return d->lastDialog;
}

QString YVQRecordListPane::text(const QString &source) const
{
    if (source.isEmpty())
        return QString();
    return QCoreApplication::translate(d->textContext.constData(), source.toUtf8().constData());
}

QString YVQRecordListPane::rightName(const QString &actionName) const
{
    return d->family.rightName(actionName);
}

void YVQRecordListPane::setListParam(const QString &name, const QString &value)
{
    if (value.isEmpty())
        d->listParams.remove(name);
    else
        d->listParams.insert(name, value);
}

QString YVQRecordListPane::listParam(const QString &name) const
{
    return d->listParams.value(name);
}

void YVQRecordListPane::setContextValue(const QString &name, const QString &value)
{
    if (value.isEmpty())
        d->context.remove(name);
    else
        d->context.insert(name, value);
}

QString YVQRecordListPane::listValue(const QString &name) const
{
    return d->listParams.value(name, d->context.value(name));
}

void YVQRecordListPane::putBeforeToolBar(QWidget *widget)
{
    insertToolBarRowWidget(widget);
}

void YVQRecordListPane::putAboveToolBar(QWidget *widget)
{
    insertAboveToolBarRow(widget);
}

void YVQRecordListPane::follow(const QVariantMap &params)
{
    if (d->family.has(YVQRecordFamily::KeepsLastFollowed) && leavesMissing(params)) {
        clearRows();
        getToolbar()->setEnabled(false);
        return;
    }
    // No parameter at all: the selection followed is gone as a whole.
    d->missing.remove(QString());
    if (params.isEmpty())
        d->missing.insert(QString());
    for (auto it = params.begin(); it != params.end(); ++it) {
        const QString value = it.value().toString();
        if (d->family.contextParams.contains(it.key())) {
            setContextValue(it.key(), value);
            continue;
        }
        setListParam(it.key(), value);
        if (value.isEmpty())
            d->missing.insert(it.key());
        else
            d->missing.remove(it.key());
    }
    updateLockedActions();
    refreshList();
}

bool YVQRecordListPane::leavesMissing(const QVariantMap &params) const
{
    if (params.isEmpty())
        return true;
    for (auto it = params.begin(); it != params.end(); ++it) {
        if (!d->family.contextParams.contains(it.key()) && it.value().toString().isEmpty())
            return true;
    }
    return false;
}

QMap<QString, QString> YVQRecordListPane::listParams() const
{
    return d->listParams;
}

bool YVQRecordListPane::readyToLoad() const
{
    for (const QString &param : std::as_const(d->family.upstreamParams)) {
        if (d->listParams.value(param).isEmpty())
            return false;
    }
    return true;
}

YVQDtoObject *YVQRecordListPane::createPrototype() const
{
    return prototypeOf(d->family, [this](const QString &source) { return text(source); });
}

YVQDtoObject *YVQRecordListPane::prototypeOf(const YVQRecordFamily &family,
                                             const std::function<QString(const QString &)> &title)
{
    if (!family.record)
        return nullptr;
    YVQDtoObject *prototype = family.record();
    if (!prototype)
        return nullptr;
    if (!family.keyProperty.isEmpty())
        prototype->setKeyProperty(family.keyProperty);
    if (!family.columns.isEmpty()) {
        QStringList shown;
        QMap<QString, QString> titles = prototype->getPropertyAlias();
        for (const YVQColumnSpec &column : family.columns) {
            shown.append(column.property);
            if (!column.title.isEmpty())
                titles.insert(column.property, title(column.title));
        }
        prototype->setShowProperties(shown);
        prototype->setPropertyAlias(titles);
    } else {
        // The record's own column titles, translated like the family's.
        QMap<QString, QString> titles = prototype->getPropertyAlias();
        for (auto it = titles.begin(); it != titles.end(); ++it)
            it.value() = title(it.value());
        prototype->setPropertyAlias(titles);
    }
    QStringList bound{prototype->getKeyProperty()};
    // What the locks read of a row is bound too, and the announced property.
    QStringList read = family.bound + QStringList{family.announced};
    for (const YVQLock &lock : family.locks) {
        const QString status = lock.status.isEmpty() ? family.statusProperty : lock.status;
        for (const YVQRefusal &r : lock.refusals) {
            if (r.property.isEmpty() ? !lock.statusFromList && !status.isEmpty() : !r.fromList)
                read.append(r.property.isEmpty() ? status : r.property);
        }
    }
    for (const QString &property : std::as_const(read)) {
        if (!property.isEmpty() && !bound.contains(property))
            bound.append(property);
    }
    prototype->setBindProperties(bound);
    return prototype;
}

YVQRecordDialog *YVQRecordListPane::createDialog(int mode, const QString &key)
{
    return d->family.dialog && d->owner ? d->family.dialog(d->owner, mode, key, dialogContext(mode))
                                        : nullptr;
}

QMap<QString, QString> YVQRecordListPane::dialogContext(int mode)
{
    const QVariantMap row = mode == YVQRecordDialog::AddMode ? QVariantMap()
                            : d->contextRow                  ? *d->contextRow
                                                             : getCurrentRowData();
    QMap<QString, QString> context;
    for (auto it = d->family.dialogContext.cbegin(); it != d->family.dialogContext.cend(); ++it) {
        const YVQValueSpec &v = it.value();
        QString value;
        switch (v.source) {
        case YVQValueSpec::ListValue:
            value = listValue(v.text);
            break;
        case YVQValueSpec::Row:
            value = row.value(v.text).toString();
            break;
        case YVQValueSpec::FirstRow:
            if (QAbstractItemModel *model = getTableView()->model(); model && model->rowCount() > 0)
                value = model->index(0, 0).data(YVQDtoModel::KeyRole).toMap().value(v.text).toString();
            break;
        case YVQValueSpec::Key:
            value = mode == YVQRecordDialog::AddMode ? QString() : keyOf(row);
            break;
        default:
            value = YVQRecordDialog::resolveOutside(v, d->owner);
            break;
        }
        if (!value.isEmpty())
            context.insert(it.key(), value);
    }
    return context;
}

const YVQRefusal *YVQRecordListPane::refusalOf(const YVQLock &lock, const QVariantMap &row)
{
    const QString status = lock.status.isEmpty() ? d->family.statusProperty : lock.status;
    return yvqRefusalFor(
        lock.refusals, row, [this](const QString &name) { return listValue(name); }, status,
        lock.statusFromList);
}

void YVQRecordListPane::updateLockedActions()
{
    for (const YVQLock &lock : std::as_const(d->family.locks)) {
        if (!lock.greys)
            continue;
        if (YVQAction *action = getToolbar()->findActionByName(lock.action))
            action->setEnabled(!refusalOf(lock, getCurrentRowData()));
    }
}

bool YVQRecordListPane::permits(const QString &actionName)
{
    return permitsRow(actionName, getCurrentRowData());
}

bool YVQRecordListPane::permitsRow(const QString &actionName, const QVariantMap &row)
{
    const YVQLock *lock = d->family.lock(actionName);
    // A lock's own texts in its own context, when it names one.
    const auto say = [this, lock](const QString &source) {
        if (!lock || lock->textContext.isEmpty() || source.isEmpty())
            return text(source);
        return QCoreApplication::translate(lock->textContext.constData(), source.toUtf8().constData());
    };
    static const QStringList rowActions = {QStringLiteral("YVQSYSACTION_EDIT"),
                                           QStringLiteral("YVQSYSACTION_DEL"), QStringLiteral("COPY")};
    // What must be chosen first is asked before the row: without it there is none to choose.
    if (lock) {
        if (const YVQRefusal *missing =
                yvqMissingChoice(lock->refusals, [this](const QString &name) { return listValue(name); })) {
            warn(say(missing->message), say(missing->detail.isEmpty() ? missing->message : missing->detail));
            return false;
        }
    }
    if ((rowActions.contains(actionName) || (lock && !lock->selectFirst.isEmpty())) && keyOf(row).isEmpty()) {
        if (lock && !lock->selectFirst.isEmpty()) {
            const QString detail =
                lock->selectFirstDetail.isEmpty() ? lock->selectFirst : lock->selectFirstDetail;
            warn(say(lock->selectFirst), say(detail));
            return false;
        }
        const bool deleting = actionName == QLatin1String("YVQSYSACTION_DEL");
        QString warning = deleting ? d->family.selectToDelete : d->family.selectToEdit;
        const QString ownDetail = deleting                              ? d->family.selectToDeleteDetail
                                  : actionName == QLatin1String("COPY") ? QString()
                                                                        : d->family.selectToEditDetail;
        QString detail = ownDetail.isEmpty() ? warning : ownDetail;
        // Copy's own texts, where the family has them.
        if (actionName == QLatin1String("COPY") && !d->family.selectToCopy.isEmpty()) {
            warning = d->family.selectToCopy;
            detail = d->family.selectToCopyDetail.isEmpty() ? warning : d->family.selectToCopyDetail;
        }
        warn(text(warning), text(detail));
        return false;
    }
    if (!lock)
        return true;
    const YVQRefusal *refusal = refusalOf(*lock, row);
    if (!refusal)
        return true;
    QString message = say(refusal->message);
    if (message.isEmpty()) {
        const QString status = lock->status.isEmpty() ? d->family.statusProperty : lock->status;
        const QString code = lock->statusFromList ? listValue(status) : row.value(status).toString();
        message = tr("This cannot be done while the status is \"%1\".").arg(code);
    }
    warn(message, refusal->detail.isEmpty() ? message : say(refusal->detail));
    return false;
}

void YVQRecordListPane::saySharedWhenUnchangeable()
{
    auto *window = qobject_cast<YVQAppMainWin *>(d->owner.data());
    if (!d->sharedNotice || !window)
        return;
    // Until the rights have answered, every action is hidden: that says nothing yet.
    bool changes = window->rightsState() != YVQAppMainWin::RightsGranted;
    for (const QString &entry : d->family.toolbarLayout()) {
        if (entry == QLatin1String(Separator) || entry == QLatin1String("YVQSYSACTION_REFRESH") ||
            entry == QLatin1String("YVQSYSACTION_PRINT"))
            continue;
        const YVQAction *action = getToolbar()->findActionByName(entry);
        changes = changes || (action && action->isVisible());
    }
    d->sharedNotice->say(changes ? QString()
                                 : tr("This list is shared by all companies: only a user holding the "
                                      "system's own rights may change it."));
}

void YVQRecordListPane::initActions()
{
    clearAllActions();
    const QStringList layout = d->family.toolbarLayout();
    for (const QString &entry : layout) {
        if (entry == QLatin1String(Separator)) {
            getToolbar()->addSeparator();
            continue;
        }
        // The pane's own actions (not one of the system's) show their name, translated.
        YVQAction *action = entry.startsWith(QLatin1String("YVQSYSACTION_"))
                                ? YVQAction::createSysAction(entry, this)
                                : YVQAction::createOwnAction(entry, text(entry), this);
        // The icon the family names for an action of its own.
        const QString icon = d->family.actionIcons.value(entry);
        if (!icon.isEmpty())
            action->setIcon(YVQAction::installedIcon(icon));
        const QString right = rightName(entry);
        if (right.isEmpty())
            getToolbar()->addActionByName(entry, action);
        else
            getToolbar()->addActionByName(entry, action, right);
    }
}

void YVQRecordListPane::refresh(QString requestId, QMap<QString, QString> params)
{
    d->currentRequestId = requestId;
    sendRequest(requestId, params);
}

void YVQRecordListPane::refresh(QString requestId)
{
    refresh(requestId, QMap<QString, QString>());
}

void YVQRecordListPane::refresh()
{
    refreshList();
}

void YVQRecordListPane::refreshList()
{
    if (!d->missing.isEmpty() || !readyToLoad()) {
        // An answer still out belongs to the question the list no longer asks.
        d->requests->forget(listGet().id);
        d->requests->forget(rowGet().id);
        d->rowsToRead.clear();
        d->changedMeanwhile.clear();
        clearRows();
        clearNotice();
        // A list whose commands say what must be chosen first ("Please select a ship.") keeps
        // its toolbar: the command answers instead of a grey button.
        const bool keeps = d->family.has(YVQRecordFamily::ToolbarNeverGreyed) ||
                           (d->loadedOnce && d->family.has(YVQRecordFamily::ToolbarStaysEnabled));
        if (answersForMissing(d->family, [this](const QString &name) { return listValue(name); }))
            getToolbar()->setEnabled(true);
        else if (!keeps)
            getToolbar()->setEnabled(false);
        return;
    }
    d->loadedOnce = true;
    getToolbar()->setEnabled(true);
    QMap<QString, QString> params = listParams();
    if (d->family.has(YVQRecordFamily::Paged)) {
        const QMap<QString, QString> paging = getPageParams();
        for (auto it = paging.begin(); it != paging.end(); ++it)
            params.insert(it.key(), it.value());
    }
    refresh(listGet().id, params);
}

const YVQRequestSpec &YVQRecordListPane::listGet() const
{
    const YVQRequestSpec *chosen = d->listGetId.isEmpty() ? nullptr : listGetOf(d->listGetId);
    return chosen ? *chosen : d->family.listGet;
}

void YVQRecordListPane::useListGet(const QString &requestId)
{
    Q_ASSERT(requestId.isEmpty() || listGetOf(requestId));
    d->listGetId = requestId;
}

void YVQRecordListPane::sendRequest(QString requestId, QMap<QString, QString> params)
{
    if (requestId.isEmpty())
        return;
    if (const YVQRequestSpec *get = listGetOf(requestId)) {
        // The rows come from one request at a time: an answer of another still out is stale.
        for (const YVQRequestSpec &other :
             d->family.otherListGets + QList<YVQRequestSpec>{d->family.listGet}) {
            if (other.id != requestId)
                d->requests->forget(other.id);
        }
        // Asked again: what the last answer said goes, so that a refusal is said anew, and the rows
        // of an answer still being made are not this question's.
        clearNotice();
        dropPendingFill();
        // The list asked now holds every record changed before: none is read alone any more.
        d->requests->forget(rowGet().id);
        d->rowKey.clear();
        d->rowsToRead.clear();
        d->changedMeanwhile.clear();
        d->requests->send(*get, d->family.moduleOf(*get), params);
        d->renewsShown = d->shown.number != 0 && d->shownId == requestId && d->shown.params == params;
        d->currentWhenAsked = currentKey();
        // Rows of another question (another node, period or page) are not this one's answer.
        if (d->shown.number != 0 && !d->renewsShown)
            d->waiting->start();
    } else if (requestId == d->family.listDelete.id)
        d->requests->send(d->family.listDelete, d->family.moduleOf(d->family.listDelete), params,
                          YVQPaneRequest::Once);
}

void YVQRecordListPane::reply(QString requestId, YVQReply *reply)
{
    if (!d->requests->accept(requestId, reply))
        return;
    if (requestId == rowGet().id)
        rowReply(reply);
    else if (listGetOf(requestId)) {
        getListReply(reply);
        // Its rows are made on a worker: the answer is in once they are shown.
        if (d->filling && d->owner)
            d->owner->holdAnswer(requestId, d->filling);
    } else if (requestId == d->family.listDelete.id)
        deleteReply(reply);
    else
        otherReply(requestId, reply);
}

void YVQRecordListPane::otherReply(const QString &, YVQReply *) {}

const YVQRequestSpec *YVQRecordListPane::listGetOf(const QString &requestId) const
{
    if (requestId == d->family.listGet.id)
        return &d->family.listGet;
    for (const YVQRequestSpec &other : d->family.otherListGets) {
        if (other.id == requestId)
            return &other;
    }
    return nullptr;
}

void YVQRecordListPane::getListReply(YVQReply *reply)
{
    // Any status but success is a failure: its data is no list. The list says so, each time, and
    // keeps no row, nor page record, of an earlier answer under the question it could not answer.
    if (!d->requests->succeeded(listGet().id, reply)) {
        notAnswered(YVQNoticeLine::notReadText(reply ? reply->rtn() : nullptr));
        return;
    }
    const std::unique_ptr<YVQDtoObject> prototype(createPrototype());
    YVQDtoModel *model = prototype ? new YVQDtoModel(this, prototype.get()) : nullptr;
    if (!model) {
        d->requests->warning(QStringLiteral("Could not create data model."));
        return;
    }
    // A long list is made on a worker while the window goes on answering; an answer still being
    // made when this one came is dropped. Its page record is shown with its rows, not before.
    dropPendingFill();
    d->fillingId = listGet().id;
    d->fillingQuestion = d->requests->question(d->fillingId);
    d->fillingPage = {{QStringLiteral("pageSize"), reply->pageSize()},
                      {QStringLiteral("pageCnt"), reply->pageCnt()},
                      {QStringLiteral("pageCurrent"), reply->pageCurrent()},
                      {QStringLiteral("totalCnt"), reply->totalCnt()}};
    model->setParent(this);
    d->filling = model;
    prepareFill(model);
    model->fillDataToListThen(reply->bodyData(), [this, model](bool filled) { showFilled(model, filled); });
}

void YVQRecordListPane::notAnswered(const QString &why)
{
    clearRows();
    clearPage();
    d->shown = {};
    d->shownId.clear();
    d->waiting->stop();
    notRead(why);
}

YVQRequestSpec YVQRecordListPane::rowGet() const
{
    YVQRequestSpec get = listGet();
    if (get.service.isEmpty())
        get.service = get.id;
    get.id += QStringLiteral("/row");
    return get;
}

void YVQRecordListPane::refreshRow(QString key)
{
    if (key.isEmpty() || d->family.has(YVQRecordFamily::Paged)) {
        reloadSelecting(key, 1);
        return;
    }
    // The list on its way may have been read before the change: the record is read again once it
    // has landed.
    if (d->filling || d->requests->isWaiting(listGet().id)) {
        if (!d->changedMeanwhile.contains(key))
            d->changedMeanwhile.append(key);
        return;
    }
    YVQDtoModel *rows = getDataModel();
    if (!rows || isFiltered() || d->shown.number == 0) {
        reloadSelecting(key, 1);
        return;
    }
    if (!d->rowsToRead.contains(key))
        d->rowsToRead.append(key);
    readNextRow();
}

void YVQRecordListPane::readNextRow()
{
    const YVQRequestSpec get = rowGet();
    if (d->rowsToRead.isEmpty() || d->requests->isWaiting(get.id))
        return;
    const QString key = d->rowsToRead.takeFirst();
    // Read with the parameters of the list on show: the record belongs to that question.
    QMap<QString, QString> params = d->shown.params;
    params.insert(d->family.keyProperty, key);
    d->rowKey = key;
    d->rowOf = d->shown.number;
    if (!d->requests->send(get, d->family.moduleOf(listGet()), params))
        reloadSelecting(key, 1);
}

void YVQRecordListPane::rowReply(YVQReply *reply)
{
    const QString key = std::exchange(d->rowKey, QString());
    // Read for a list no longer on show: the list asked since holds the record as it is now.
    if (d->rowOf != d->shown.number || d->filling)
        return;
    YVQDtoModel *rows = getDataModel();
    // Not read, or the list changed meanwhile: the whole list is read again, and says what it meets.
    if (!d->requests->succeeded(rowGet().id, reply) || !rows || isFiltered()) {
        reloadSelecting(key, 1);
        return;
    }
    const int row = rows->updateRecord(key, reply->bodyData());
    if (row >= 0) {
        getTableView()->setCurrentIndex(getTableView()->model()->index(row, 0));
        // The same row current as before: its new values go to the panes that follow it.
        itemClicked(QModelIndex(), QModelIndex());
    } else if (rows->rowCount() == 0) {
        announceSelection();
    } else if (!getTableView()->currentIndex().isValid()) {
        getTableView()->setCurrentIndex(getTableView()->model()->index(0, 0));
    }
    emit rowsChanged();
    readNextRow();
}

bool YVQRecordListPane::isLoading() const
{
    return d->filling || d->requests->isWaiting(listGet().id);
}

void YVQRecordListPane::dropPendingFill()
{
    delete d->filling.data();
}

void YVQRecordListPane::showFilled(YVQDtoModel *model, bool filled)
{
    d->filling = nullptr;
    // The answer is in once this is over, whatever it shows.
    const auto shown = qScopeGuard([this, model] {
        if (d->owner)
            d->owner->releaseAnswer(model);
    });
    if (!filled) {
        // Called by the model itself: it goes once this is over.
        model->deleteLater();
        d->requests->warning(QStringLiteral("Could not do fillDataToList of new data model."));
        notAnswered(YVQNoticeLine::notReadText(nullptr));
        return;
    }
    clearNotice();
    // The page record, the rows and the current row change together.
    d->shown = d->fillingQuestion;
    d->shownId = d->fillingId;
    if (d->family.has(YVQRecordFamily::Paged))
        setPageFromPlugin(d->fillingPage);
    d->waiting->stop();
    // A row the user chose while this answer renewing the rows on show was on its way stays current
    // where the answer holds it: the answer was asked before the choice.
    const QString chosen = d->renewsShown && d->savedKey.isEmpty() ? currentKey() : QString();
    const bool keepsChoice = !chosen.isEmpty() && chosen != d->currentWhenAsked;
    d->waitingForSaved = !d->savedKey.isEmpty() || keepsChoice;
    updateModel(model);
    if (keepsChoice) {
        d->waitingForSaved = false;
        const int row = getTableModel() == model ? model->rowOfKey(chosen) : -1;
        if (getTableView()->model() && getTableView()->model()->rowCount() > 0)
            getTableView()->setCurrentIndex(getTableView()->model()->index(row >= 0 ? row : 0, 0));
    }
    if (d->waitingForSaved) {
        d->waitingForSaved = false;
        setTableRow();
        // A saved record the new list does not hold (deleted meanwhile) is forgotten: the first row
        // is current, as after any other load.
        if (currentKey() != d->savedKey) {
            clearModifyKey();
            if (getTableView()->model() && getTableView()->model()->rowCount() > 0)
                getTableView()->setCurrentIndex(getTableView()->model()->index(0, 0));
        }
        d->savedKey.clear();
    }
    // What changed while this list was on its way is read again now, one record at a time.
    d->rowsToRead = std::exchange(d->changedMeanwhile, {});
    readNextRow();
}

void YVQRecordListPane::deleteReply(YVQReply *reply)
{
    if (reply->rtnStatus() != YVQReplySuccess) {
        YVQDtoRtn empty;
        YVQMessageBox::show(this, reply->rtn() ? reply->rtn() : &empty, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
        return;
    }
    // The panes following the deleted record let it go now: a read of it still on its way would
    // only come back "not found" and be said as a failure.
    if (!d->deletedKey.isEmpty() && currentKey() == d->deletedKey) {
        getTableView()->setCurrentIndex(QModelIndex());
        announceSelection();
    }
    d->deletedKey.clear();
    const QString deleted = text(d->family.deleted);
    YVQMessageBox::show(this, tr("Information"), deleted, deleted, QMessageBox::Information, QMessageBox::Ok,
                        QMessageBox::Ok);
    refreshList();
}

void YVQRecordListPane::updateModel(YVQDtoModel *model)
{
    const char *cls = metaObject()->className();
    if (!model) {
        qWarning("%s:pNewDataModel is null", cls);
        return;
    }
    const bool hadModel = getTableModel() != nullptr;
    installModel(model);
    getTableView()->setSelectionBehavior(QAbstractItemView::SelectRows);
    getTableView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int columns = d->family.columns.isEmpty() ? 3 : int(d->family.columns.size());
    // Texts wider than this wrap in their column rather than widen it further.
    constexpr int kWidestFitted = 240;
    for (int column = 0; column < columns; ++column) {
        // The given width is a floor: a column is never narrower than its own title, nor than its
        // texts up to a bound (a name is not cut to a few letters while the list has room).
        const int width = d->family.columns.isEmpty() ? 150 : d->family.columns.at(column).width;
        if (width > 0)
            getTableView()->setColumnWidth(
                column,
                std::max({width, getTableView()->horizontalHeader()->sectionSizeHint(column),
                          qMin(static_cast<QAbstractItemView *>(getTableView())->sizeHintForColumn(column),
                               kWidestFitted)}));
    }
    for (int column = 0; column < int(d->family.columns.size()); ++column) {
        if (d->family.columns.at(column).money && !getTableView()->itemDelegateForColumn(column))
            getTableView()->setItemDelegateForColumn(column, new YVQAmountDelegate(getTableView()));
    }
    qDebug("%s: Model has been updated, old model is %s.", cls, hadModel ? "not NULL" : "NULL");
    connect(getTableView()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &YVQRecordListPane::itemClicked, Qt::UniqueConnection);
    if (model->rowCount() == 0)
        announceSelection();
    else if (!d->waitingForSaved)
        getTableView()->setCurrentIndex(getTableView()->model()->index(0, 0));
    emit rowsChanged();
}

void YVQRecordListPane::clearRows()
{
    dropPendingFill();
    d->waiting->stop();
    d->shown = {};
    d->shownId.clear();
    if (getTableModel() && getTableModel()->rowCount() > 0) {
        emptyRows();
        emit rowsChanged();
    }
    if (!d->family.has(YVQRecordFamily::FollowersKeepWhenEmptied)) {
        announceSelection();
        return;
    }
    // The panes that follow keep their record, but the list's own commands have no row any more.
    updateLockedActions();
    emit rowSelected(QVariantMap());
}

void YVQRecordListPane::showSearched()
{
    YVQDataListView::showSearched();
    if (!getTableView()->currentIndex().isValid())
        announceSelection();
    emit rowsChanged();
}

void YVQRecordListPane::announceSelection()
{
    updateLockedActions();
    emit selectedItemChangedSignal(QString());
    emit rowSelected(QVariantMap());
    d->selection->announce(QVariantMap());
}

QMap<QString, QVariant> YVQRecordListPane::getCurrentRowData()
{
    return rowData(getTableView()->currentIndex());
}

QVariantMap YVQRecordListPane::rowData(const QModelIndex &index) const
{
    if (!index.isValid() || !index.model())
        return {};
    const QVariant data = index.model()->itemData(index).value(YVQDtoModel::KeyRole);
    if (data.typeId() == QMetaType::QVariantMap)
        return data.toMap();
    // A row with only its key bound carries the key itself.
    return data.isValid() ? QMap<QString, QVariant>{{d->family.keyProperty, data}}
                          : QMap<QString, QVariant>();
}

QVariantMap YVQRecordListPane::rowOfKey(const QString &key) const
{
    if (key.isEmpty())
        return {};
    if (const QAbstractItemModel *model = getTableView()->model()) {
        for (int i = 0; i < model->rowCount(); ++i) {
            const QVariantMap row = rowData(model->index(i, 0));
            if (keyOf(row) == key)
                return row;
        }
    }
    return {{d->family.keyProperty, key}};
}

QString YVQRecordListPane::keyOf(const QVariantMap &row) const
{
    return d->family.keyProperty.isEmpty() && !row.isEmpty() ? row.first().toString()
                                                             : row.value(d->family.keyProperty).toString();
}

QString YVQRecordListPane::currentKey()
{
    return keyOf(getCurrentRowData());
}

void YVQRecordListPane::itemClicked(QModelIndex, QModelIndex)
{
    const QString key = currentKey();
    if (key.isEmpty())
        return;
    const QVariantMap row = getCurrentRowData();
    updateLockedActions();
    emit selectedItemChangedSignal(d->family.announced.isEmpty() ? key
                                                                 : row.value(d->family.announced).toString());
    emit rowSelected(row);
    d->selection->announce(row);
}

void YVQRecordListPane::warn(const QString &text, const QString &detail)
{
    YVQMessageBox::show(this, tr("Warning"), text, detail, QMessageBox::Warning, QMessageBox::Ok,
                        QMessageBox::Ok);
}

void YVQRecordListPane::showDialog(YVQRecordDialog *dialog)
{
    if (!dialog)
        return;
    d->lastDialog = dialog;
    if (d->owner)
        d->owner->addChildWin(dialog);
    // Registering makes a sub-window modal over its window; a record dialog is not: each press
    // opens another and the list stays usable.
    dialog->setWindowModality(Qt::NonModal);
    connect(dialog, &YVQRecordDialog::updatedSignal, this, &YVQRecordListPane::reloadSelecting);
    dialog->show();
}

void YVQRecordListPane::reloadSelecting(QString key, int mode)
{
    d->savedKey = key;
    getModifyKey(key, mode);
}

void YVQRecordListPane::openAddWin()
{
    if (permits(QStringLiteral("YVQSYSACTION_ADD")))
        showDialog(createDialog(YVQRecordDialog::AddMode, QString()));
}

void YVQRecordListPane::openEditWin()
{
    if (permits(QStringLiteral("YVQSYSACTION_EDIT")))
        showDialog(createDialog(YVQRecordDialog::EditMode, currentKey()));
}

void YVQRecordListPane::openEditWinOf(const QString &key)
{
    const QVariantMap row = rowOfKey(key);
    if (!permitsRow(QStringLiteral("YVQSYSACTION_EDIT"), row))
        return;
    // The maker reads its context while it makes the dialog, with no event loop in between.
    d->contextRow = row;
    YVQRecordDialog *dialog = createDialog(YVQRecordDialog::EditMode, key);
    d->contextRow.reset();
    showDialog(dialog);
}

void YVQRecordListPane::openCopyWin()
{
    if (permits(QStringLiteral("COPY")))
        showDialog(createDialog(YVQRecordDialog::CopyMode, currentKey()));
}

void YVQRecordListPane::deleteBaseList()
{
    if (!permits(QStringLiteral("YVQSYSACTION_DEL")))
        return;
    const int answer = YVQMessageBox::question(this, tr("Confirm"), text(d->family.deleteQuestion),
                                               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;
    QMap<QString, QString> params;
    d->deletedKey = currentKey();
    params.insert(d->family.deleteKeyParam.isEmpty() ? d->family.keyProperty : d->family.deleteKeyParam,
                  d->deletedKey);
    for (const QString &name : std::as_const(d->family.deleteParams))
        params.insert(name, listParam(name));
    sendRequest(d->family.listDelete.id, params);
}

void YVQRecordListPane::openPrintWin()
{
    if (getToolbar()->findActionByName(QStringLiteral("YVQSYSACTION_PRINT")))
        openPrintDlg(printTitle());
}

void YVQRecordListPane::openSelfPrintDlg()
{
    openPrintWin();
}

QString YVQRecordListPane::printTitle() const
{
    // The list's name as its family declares it, or as the user knows it: the title of its tab in
    // the window, else the window's title; never the class's name.
    if (!d->family.printTitle.isEmpty())
        return text(d->family.printTitle);
    for (const QWidget *page = this; page && !page->isWindow(); page = page->parentWidget()) {
        const auto *stack = qobject_cast<const QStackedWidget *>(page->parentWidget());
        const auto *tabs = stack ? qobject_cast<const QTabWidget *>(stack->parentWidget()) : nullptr;
        const int index = tabs ? tabs->indexOf(const_cast<QWidget *>(page)) : -1;
        if (index >= 0)
            return tabs->tabText(index).remove(QLatin1Char('&'));
    }
    return window()->windowTitle().remove(QStringLiteral("[*]")).trimmed();
}
