#include "YVQRecordTreePane.h"

#include "YVQAppWinBase.h"
#include "YVQPaneRequest.h"
#include "YVQRecordFamily.h"
#include "YVQReply.h"
#include "YVQSelectionSource.h"
#include "YVQWaitingMark.h"

#include "YVQAction.h"
#include "YVQNoticeLine.h"
#include "YVQToolBar.h"
#include "YVQTreeView.h"

#include <YVQDtoModel.h>
#include <YVQDtoObject.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <utility>

class YVQRecordTreePane::Private
{
public:
    QPointer<YVQAppWinBase> owner;
    YVQPaneRequest *requests = nullptr;
    YVQRequestSpec request;
    QString module;
    std::function<YVQDtoObject *()> prototype;
    QMap<QString, QString> params;
    QHBoxLayout *toolBarRow = nullptr;
    YVQToolBar *toolBar = nullptr;
    YVQTreeView *view = nullptr;
    YVQNoticeLine *notice = nullptr;
    YVQDtoModel *model = nullptr;
    YVQSelectionSource *selection = nullptr;
    QString keyProperty;
    // The parameters the tree on show was read with.
    QMap<QString, QString> shownParams;
    // A followed parameter came empty: nothing is asked until it has a value.
    bool missing = false;
    YVQWaitingMark *waiting = nullptr;
    bool opensOnChoosable = false;
    // What the notice line says of a node that may not be chosen, and of a tree without one.
    QString notChoosableText;
    QString noneChoosableText;
    bool anyChoosable = true;
    bool choiceSaid = false;
    // The node the user chose while the tree's answer was on its way, and what was announced for
    // it: the answer, asked before the choice, does not take it back.
    QVariant chosenWhileAsked;
    QVariantMap announcedWhileAsked;

    // The node of the model whose key is the node's key (its key property's value, or the whole
    // key where nodes carry no key property); invalid when there is none.
    QModelIndex nodeLike(const QVariant &node) const;
};

QModelIndex YVQRecordTreePane::Private::nodeLike(const QVariant &node) const
{
    const auto keyOf = [this](const QVariant &data) {
        return data.typeId() == QMetaType::QVariantMap && !keyProperty.isEmpty()
                   ? data.toMap().value(keyProperty)
                   : data;
    };
    const QVariant key = keyOf(node);
    if (!model || !key.isValid())
        return QModelIndex();
    const std::function<QModelIndex(const QModelIndex &)> find = [&](const QModelIndex &parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            if (keyOf(index.data(YVQDtoModel::KeyRole)) == key)
                return index;
            if (const QModelIndex below = find(index); below.isValid())
                return below;
        }
        return QModelIndex();
    };
    return find(QModelIndex());
}

YVQRecordTreePane::YVQRecordTreePane(YVQAppWinBase *owner, QWidget *parent, const YVQRequestSpec &request,
                                     const QString &module, std::function<YVQDtoObject *()> prototype,
                                     const QString &rightName)
    : YVQWidget(parent)
    , d(new Private)
{
    d->owner = owner;
    d->requests = new YVQPaneRequest(this, owner);
    d->request = request;
    d->module = module;
    d->prototype = std::move(prototype);
    d->selection = new YVQSelectionSource(this);
    if (d->prototype) {
        const std::unique_ptr<YVQDtoObject> node(d->prototype());
        if (node)
            d->keyProperty = node->getKeyProperty();
    }

    QVBoxLayout *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    d->toolBarRow = new QHBoxLayout;
    d->toolBarRow->setContentsMargins(0, 0, 0, 0);
    d->toolBar = new YVQToolBar(this);
    const QString refresh = QStringLiteral("YVQSYSACTION_REFRESH");
    YVQAction *action = YVQAction::createSysAction(refresh, d->toolBar);
    if (rightName.isEmpty())
        d->toolBar->addActionByName(refresh, action);
    else
        d->toolBar->addActionByName(refresh, action, rightName);
    d->toolBarRow->addWidget(d->toolBar);
    layout->addLayout(d->toolBarRow);
    d->view = new YVQTreeView(this);
    d->view->header()->hide();
    d->view->setSelectionMode(QAbstractItemView::SingleSelection);
    d->view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    d->notice = new YVQNoticeLine(this);
    layout->addWidget(d->notice);
    layout->addWidget(d->view);
    d->waiting = new YVQWaitingMark(d->view);

    if (owner)
        connect(owner, &YVQAppWinBase::requestEnd, this, &YVQRecordTreePane::reply);
    connect(d->view, &QAbstractItemView::clicked, this, &YVQRecordTreePane::nodeItemClicked);
    connect(action, &QAction::triggered, this, &YVQRecordTreePane::refreshTree);
    QMetaObject::invokeMethod(this, &YVQRecordTreePane::refreshTree, Qt::QueuedConnection);
}

YVQRecordTreePane::~YVQRecordTreePane()
{
    d->view->setModel(nullptr);
    delete d->model;
    delete d;
}

YVQAppWinBase *YVQRecordTreePane::owningWindow() const
{
    return d->owner;
}

YVQTreeView *YVQRecordTreePane::treeView() const
{
    return d->view;
}

YVQToolBar *YVQRecordTreePane::toolBar() const
{
    return d->toolBar;
}

QHBoxLayout *YVQRecordTreePane::toolBarRow() const
{
    return d->toolBarRow;
}

void YVQRecordTreePane::putBelowToolBar(QWidget *widget)
{
    auto *column = static_cast<QVBoxLayout *>(layout());
    column->insertWidget(column->indexOf(d->toolBarRow) + 1, widget);
}

YVQPaneRequest *YVQRecordTreePane::requests() const
{
    return d->requests;
}

void YVQRecordTreePane::setRequestParam(const QString &name, const QString &value)
{
    if (value.isEmpty())
        d->params.remove(name);
    else
        d->params.insert(name, value);
}

void YVQRecordTreePane::setRequest(const YVQRequestSpec &request, const QString &module)
{
    if (request.id != d->request.id)
        d->requests->forgetAll();
    d->request = request;
    d->module = module;
}

YVQRequestSpec YVQRecordTreePane::request() const
{
    return d->request;
}

QVariant YVQRecordTreePane::currentNodeData() const
{
    const QModelIndex index = d->view->currentIndex();
    return index.isValid() ? index.data(YVQDtoModel::KeyRole) : QVariant();
}

void YVQRecordTreePane::refreshTree()
{
    if (d->missing)
        return;
    // Asked again: what the last answer said goes, so that a refusal is said anew.
    d->notice->clear();
    // A node chosen before this question is the answer's to keep or not.
    d->chosenWhileAsked = QVariant();
    d->choiceSaid = false;
    d->requests->send(d->request, d->module, d->params);
    // The nodes of another question (another ship, say) are not this one's answer.
    if (d->model && d->shownParams != d->params)
        d->waiting->start();
}

void YVQRecordTreePane::reply(QString requestId, YVQReply *reply)
{
    if (requestId != d->request.id || !d->requests->accept(requestId, reply))
        return;
    d->waiting->stop();
    // The parameters of the question this answers, whatever the tree has been given since.
    const QMap<QString, QString> asked = d->requests->question(requestId).params;
    // A node chosen after the question was asked, in the tree this answer renews.
    const QVariant chosen = std::exchange(d->chosenWhileAsked, QVariant());
    const QVariantMap announced = std::exchange(d->announcedWhileAsked, QVariantMap());
    const bool renews = d->model && d->shownParams == asked;
    // Not read: the tree says why, each time, and shows no nodes of an earlier answer.
    if (!d->requests->succeeded(requestId, reply)) {
        clearTree();
        d->notice->say(YVQNoticeLine::notReadText(reply->rtn()));
        return;
    }
    const std::unique_ptr<YVQDtoObject> prototype(d->prototype ? d->prototype() : nullptr);
    if (!prototype)
        return;
    YVQDtoModel *model = new YVQDtoModel(nullptr, prototype.get());
    QVariant body = reply->bodyData();
    if (!model->fillDataToTree(&body)) {
        delete model;
        d->requests->warning(QStringLiteral("Could not do fillDataToTree of new data model."));
        // An empty or unreadable answer to the request the tree on show answered leaves it, and
        // its chosen node, as they are; the tree of an earlier request (another ship's, say) must
        // not stay.
        if (d->model && d->shownParams == asked)
            return;
        clearTree();
        return;
    }
    YVQDtoModel *old = d->model;
    d->model = model;
    d->shownParams = asked;
    d->view->setModel(model);
    delete old;
    d->view->fitWidthToNames(120, 420);
    if (model->rowCount() == 0) {
        announceNode(QVariant());
        d->anyChoosable = false;
        sayOfChosen(QVariant());
        return;
    }
    // The user's choice, made while this answer was on its way, stays where the tree still holds
    // it; the panes that follow hear of it again only when what it announces has changed.
    if (const QModelIndex kept = renews ? d->nodeLike(chosen) : QModelIndex(); kept.isValid()) {
        for (QModelIndex up = kept.parent(); up.isValid(); up = up.parent())
            d->view->expand(up);
        d->view->setCurrentIndex(kept);
        const QVariant node = kept.data(YVQDtoModel::KeyRole);
        if (selectionOf(node) != announced)
            announceNode(node);
        return;
    }
    // The first node that can be chosen, in the order the tree shows them (a company root that is
    // no unit leads to its first unit), where the window asks for it; else, or with none, the
    // first top node.
    const std::function<QModelIndex(const QModelIndex &)> firstChoosable = [&](const QModelIndex &parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex node = model->index(row, 0, parent);
            if (choosable(node.data(YVQDtoModel::KeyRole)))
                return node;
            if (const QModelIndex below = firstChoosable(node); below.isValid())
                return below;
        }
        return QModelIndex();
    };
    const bool sayOfChoice = !d->notChoosableText.isEmpty() || !d->noneChoosableText.isEmpty();
    const QModelIndex found =
        d->opensOnChoosable || sayOfChoice ? firstChoosable(QModelIndex()) : QModelIndex();
    d->anyChoosable = found.isValid();
    const QModelIndex first = found.isValid() && d->opensOnChoosable ? found : model->index(0, 0);
    for (QModelIndex up = first; up.isValid(); up = up.parent())
        d->view->expand(up);
    d->view->setCurrentIndex(first);
    announceLoaded(first.data(YVQDtoModel::KeyRole));
    sayOfChosen(first.data(YVQDtoModel::KeyRole));
}

void YVQRecordTreePane::setChoiceNotices(const QString &notChoosable, const QString &noneChoosable)
{
    d->notChoosableText = notChoosable;
    d->noneChoosableText = noneChoosable;
}

void YVQRecordTreePane::sayOfChosen(const QVariant &node)
{
    QString text;
    if (!d->anyChoosable)
        text = d->noneChoosableText;
    else if (node.isValid() && !choosable(node))
        text = d->notChoosableText;
    if (!text.isEmpty()) {
        d->notice->say(text);
        d->choiceSaid = true;
    } else if (d->choiceSaid) {
        d->notice->clear();
        d->choiceSaid = false;
    }
}

void YVQRecordTreePane::setOpensOnFirstChoosable(bool on)
{
    d->opensOnChoosable = on;
}

bool YVQRecordTreePane::choosable(const QVariant &) const
{
    return true;
}

void YVQRecordTreePane::announceLoaded(const QVariant &first)
{
    if (announcesLoaded(first))
        announceNode(first);
}

bool YVQRecordTreePane::announcesLoaded(const QVariant &) const
{
    return true;
}

void YVQRecordTreePane::nodeItemClicked(QModelIndex index)
{
    if (!index.isValid())
        return;
    const QVariant node = index.data(YVQDtoModel::KeyRole);
    if (d->requests->isWaiting(d->request.id)) {
        d->chosenWhileAsked = node;
        d->announcedWhileAsked = selectionOf(node);
    }
    announceNode(node);
    sayOfChosen(node);
}

void YVQRecordTreePane::announceNode(const QVariant &node)
{
    emit nodeSelected(node);
    d->selection->announce(selectionOf(node));
}

QVariantMap YVQRecordTreePane::selectionOf(const QVariant &node) const
{
    if (!node.isValid())
        return QVariantMap();
    if (node.typeId() == QMetaType::QVariantMap)
        return node.toMap();
    return QVariantMap{{d->keyProperty, node}};
}

void YVQRecordTreePane::follow(const QVariantMap &params)
{
    bool missing = params.isEmpty();
    for (auto it = params.begin(); it != params.end(); ++it) {
        setRequestParam(it.key(), it.value().toString());
        missing = missing || it.value().toString().isEmpty();
    }
    d->missing = missing;
    d->notice->clear();
    if (!missing) {
        refreshTree();
        return;
    }
    // Nothing to show for: no nodes, and no node chosen.
    d->requests->forgetAll();
    clearTree();
}

YVQNoticeLine *YVQRecordTreePane::noticeLine() const
{
    return d->notice;
}

void YVQRecordTreePane::clearTree()
{
    d->waiting->stop();
    d->view->setModel(nullptr);
    delete d->model;
    d->model = nullptr;
    announceNode(QVariant());
}
