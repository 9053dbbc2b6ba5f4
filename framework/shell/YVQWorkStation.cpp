#include "YVQWorkStation.h"

#include "YVQBorrow.h"
#include "YVQMainMenu.h"
#include "YVQReply.h"
#include "YVQWorkStationLists.h"

#include "YVQDtoModel.h"
#include "YVQDtoObject.h"
#include "YVQNoticeLine.h"
#include "YVQTabWidget.h"
#include "YVQTableView.h"

#include <QHBoxLayout>
#include <QHash>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QTimer>
#include <QToolBox>
#include <QVBoxLayout>
#include <memory>
#include <utility>

// Every list, by the name of its slot and model updater.
#define YV_WORK_STATION_LISTS(X)                                                                             \
    X(Wos)                                                                                                   \
    X(CrtOutOfDateAlarm)                                                                                     \
    X(CrtAlarm)                                                                                              \
    X(WhsAlarm)                                                                                              \
    X(ShipPrtAlarm)                                                                                          \
    X(ShipMtrAlarm)                                                                                          \
    X(PrtApply)                                                                                              \
    X(MtrApply)                                                                                              \
    X(RepPlanApply)                                                                                          \
    X(PsnApply)                                                                                              \
    X(ShipBudgetApply)                                                                                       \
    X(BillApply)                                                                                             \
    X(PrtApprove)                                                                                            \
    X(MtrApprove)                                                                                            \
    X(RepPlanApprove)                                                                                        \
    X(PsnApprove)                                                                                            \
    X(ShipBudgetApprove)                                                                                     \
    X(BillApprove)

namespace {

using Lists = YVQWorkStationLists;
// The name a list's read of one record goes under: its request's, with this after it.
const QString kRowRead = QStringLiteral("/row");
constexpr int kGroups = Lists::GroupCount;

// Empties the tool box, each page taken out of the scroll area the tool box made for it first.
// That area sizes its page from an event filter on the page's resizes, and the tool box deletes it
// only later, when the event loop comes round: a page put into a new item before then would be
// sized by its old area and its new one at once, each resizing it back to its own size inside the
// other's resize (without end, once a layout runs while the page is shown and the two sizes
// differ, as when the menu bar or the group in front changes the dock's size).
void takeItems(QToolBox *box)
{
    while (box->count() > 0) {
        QWidget *page = box->widget(0);
        QWidget *viewport = page->parentWidget();
        if (auto *area = qobject_cast<QScrollArea *>(viewport ? viewport->parentWidget() : nullptr))
            area->takeWidget();
        box->removeItem(0);
    }
}

void noMargins(QLayout *layout)
{
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

} // namespace

class YVQWorkStation::Private
{
public:
    using Open = void (YVQWorkStation::*)();
    using Update = void (YVQWorkStation::*)(YVQDtoModel *);

    // One list: its declaration, its own slot and updater, its view and what it shows now.
    struct List
    {
        const Lists::List *decl = nullptr;
        Open open = nullptr;
        Update update = nullptr;
        YVQWidget *page = nullptr;
        YVQNoticeLine *notice = nullptr;
        YVQTableView *view = nullptr;
        YVQDtoModel *model = nullptr;
        bool shown = false;
        // The last refresh of the list failed; the list shows what it had before.
        bool stale = false;
        QString failure;
        // Asks for the list again when the server that refused it said when (Retry-After).
        QTimer *again = nullptr;
        int againSeconds = 0; // the pause it waits, as the server gave it
        // The model of the last answer while its rows are being made (a long list).
        QPointer<YVQDtoModel> filling;
        // The key of the record read again alone (refreshOf()), the records still to be read so,
        // in turn, and those changed while the list itself was on its way: read once it has
        // landed, its answer having perhaps been read before the change.
        QString rowKey;
        QStringList rowsToRead;
        QStringList changedMeanwhile;
    };

    // The slot and updater of the list of the name. Declared lists and lists with members that
    // differ are a fault of the program, found the first time a work station is made.
    static QPair<Open, Update> membersOf(const QString &name)
    {
#define YV_MEMBERS(name)                                                                                     \
    {QStringLiteral(#name), {&YVQWorkStation::findMy##name, &YVQWorkStation::updateMy##name##Model}},
        static const QHash<QString, QPair<Open, Update>> members = {YV_WORK_STATION_LISTS(YV_MEMBERS)};
#undef YV_MEMBERS
        if (!members.contains(name) || members.size() != Lists::all().size())
            qFatal("YVQWorkStation: the declared lists and the lists with slots differ (%s).",
                   qPrintable(name));
        return members.value(name);
    }

    int listNamed(const QString &name) const
    {
        for (int i = 0; i < lists.size(); ++i) {
            if (lists.at(i).decl->name == name)
                return i;
        }
        return -1;
    }

    YVQTabWidget *outerTabs = nullptr;
    YVQTabWidget *groupTabs = nullptr;
    YVQWidget *workPage = nullptr;
    YVQWidget *navigationPage = nullptr;
    QHBoxLayout *navigationLayout = nullptr;
    YVQWidget *groupPages[kGroups] = {};
    QToolBox *toolBoxes[kGroups] = {};
    QList<List> lists; // in list order
    QPointer<QWidget> navigation;
};

YVQWorkStation::YVQWorkStation(QWidget *parent)
    : YVQAppWinBase(parent)
    , d(new Private)
{
    setObjectName(QStringLiteral("YVQWorkStation"));
    setWindowTitle(tr("Work Station"));
    QVBoxLayout *layout = new QVBoxLayout(this);
    noMargins(layout);
    d->outerTabs = new YVQTabWidget(this);
    d->outerTabs->setObjectName(QStringLiteral("workStationTabs"));
    layout->addWidget(d->outerTabs);

    d->workPage = new YVQWidget(d->outerTabs);
    d->navigationPage = new YVQWidget(d->outerTabs);
    d->navigationLayout = new QHBoxLayout(d->navigationPage);
    noMargins(d->navigationLayout);
    d->outerTabs->addTab(d->workPage, tr("AgencyIssues"));
    d->outerTabs->addTab(d->navigationPage, tr("Navigation"));

    QVBoxLayout *workLayout = new QVBoxLayout(d->workPage);
    noMargins(workLayout);
    d->groupTabs = new YVQTabWidget(d->workPage);
    d->groupTabs->setObjectName(QStringLiteral("workStationGroups"));
    d->groupTabs->setTabPosition(QTabWidget::South);
    d->groupTabs->setUsesScrollButtons(false);
    workLayout->addWidget(d->groupTabs);

    for (int g = 0; g < kGroups; ++g) {
        d->groupPages[g] = new YVQWidget(this);
        d->groupPages[g]->hide();
        QVBoxLayout *pageLayout = new QVBoxLayout(d->groupPages[g]);
        noMargins(pageLayout);
        d->toolBoxes[g] = new QToolBox(d->groupPages[g]);
        d->toolBoxes[g]->setObjectName(QString::fromLatin1(Lists::groupTitle(Lists::Group(g))));
        d->toolBoxes[g]->layout()->setContentsMargins(0, 0, 0, 0);
        d->toolBoxes[g]->layout()->setSpacing(2);
        d->toolBoxes[g]->setContentsMargins(0, 0, 0, 0);
        pageLayout->addWidget(d->toolBoxes[g]);
    }
    for (const Lists::List &decl : Lists::all()) {
        Private::List list;
        list.decl = &decl;
        std::tie(list.open, list.update) = Private::membersOf(decl.name);
        list.page = new YVQWidget(this);
        // The page's table scrolls itself: the page takes no size from it, only the room the tool
        // box gives it, so the tool box's scroll area around the page never needs scroll bars.
        list.page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        list.page->hide();
        QVBoxLayout *pageLayout = new QVBoxLayout(list.page);
        noMargins(pageLayout);
        list.notice = new YVQNoticeLine(list.page);
        pageLayout->addWidget(list.notice);
        list.view = new YVQTableView(list.page);
        list.view->setObjectName(decl.request);
        pageLayout->addWidget(list.view);
        connect(list.view, &QAbstractItemView::doubleClicked, this, list.open);
        list.again = new QTimer(this);
        list.again->setSingleShot(true);
        connect(list.again, &QTimer::timeout, this, [this, request = decl.request] {
            const int i = listOfRequest(request);
            if (i >= 0 && d->lists.at(i).shown && d->lists.at(i).stale && !isPending(request))
                sendListRequest(request, d->lists.at(i).decl->params);
        });
        d->lists.append(list);
    }
    d->outerTabs->setCurrentIndex(1);
    connect(this, &YVQAppWinBase::requestEnd, this, &YVQWorkStation::reply);
}

YVQWorkStation::~YVQWorkStation()
{
    for (Private::List &list : d->lists) {
        list.view->setModel(nullptr);
        delete list.model;
    }
    delete d;
}

void YVQWorkStation::setNavigationWidget(QWidget *widget)
{
    if (!widget)
        return;
    d->navigation = widget;
    if (widget->parentWidget() != d->navigationPage) {
        widget->setParent(d->navigationPage);
        d->navigationLayout->addWidget(widget);
    }
    widget->show();
}

QWidget *YVQWorkStation::navigationWidget() const
{
    return d->navigation;
}

void YVQWorkStation::showGroups(const QString &menuText)
{
    // The pages are taken out and put back while their tool boxes are hidden, so that no layout
    // runs until every page sits in its new scroll area.
    for (QToolBox *box : d->toolBoxes)
        box->hide();
    while (d->groupTabs->count() > 0)
        d->groupTabs->removeTab(0);
    for (QToolBox *box : d->toolBoxes)
        takeItems(box);
    const QSet<QString> granted = YVQMainMenu::actionNames(menuText);
    for (Private::List &list : d->lists) {
        list.page->setParent(this);
        list.page->hide();
        list.shown = granted.contains(list.decl->menuAction);
    }

    setWindowTitle(tr("Work Station"));
    d->outerTabs->setTabText(0, tr("AgencyIssues"));
    d->outerTabs->setTabText(1, tr("Navigation"));

    for (int g = 0; g < kGroups; ++g) {
        QToolBox *box = d->toolBoxes[g];
        for (Private::List &list : d->lists) {
            if (!list.shown || list.decl->group != g)
                continue;
            if (box->count() == 0)
                d->groupTabs->addTab(d->groupPages[g], tr(Lists::groupTitle(Lists::Group(g))));
            box->addItem(list.page, QString());
            // Counts start again from zero until the list's next answer.
            list.stale = false;
            list.failure.clear();
            list.again->stop();
            list.notice->clear();
            box->setItemText(box->indexOf(list.page), tr(list.decl->title) + QStringLiteral(" (0)"));
        }
    }
    for (QToolBox *box : d->toolBoxes)
        box->show();
    refresh();
}

QStringList YVQWorkStation::shownRequests() const
{
    QStringList out;
    for (const Private::List &list : d->lists) {
        if (list.shown)
            out << list.decl->request;
    }
    return out;
}

void YVQWorkStation::refresh()
{
    refreshOf(QString());
}

void YVQWorkStation::refreshOf(const QString &appKey, const QString &key)
{
    for (int i = 0; i < d->lists.size(); ++i) {
        Private::List &list = d->lists[i];
        if (!list.shown || (!appKey.isEmpty() && appKey != list.decl->appKey))
            continue;
        // One record read again where the list can, shows rows and is read whole by nothing else.
        if (!key.isEmpty() && !list.decl->keyProperty.isEmpty()) {
            if (list.filling || isPending(list.decl->request)) {
                // The list on its way may have been read before the change.
                if (!list.changedMeanwhile.contains(key))
                    list.changedMeanwhile.append(key);
                continue;
            }
            if (list.model) {
                if (!list.rowsToRead.contains(key))
                    list.rowsToRead.append(key);
                readNextRow(i);
                continue;
            }
        }
        sendListRequest(list.decl->request, list.decl->params);
    }
}

void YVQWorkStation::clearLists()
{
    // Answers asked for the last user would fill the lists again: they go nowhere now, and the
    // next user's refresh sends its own.
    releasePending();
    for (int i = 0; i < d->lists.size(); ++i) {
        Private::List &list = d->lists[i];
        list.view->setModel(nullptr);
        delete list.filling.data();
        // A handler of the view may still be on the stack (a box opened from a double-click).
        if (list.model)
            list.model->deleteLater();
        list.model = nullptr;
        list.rowKey.clear();
        list.rowsToRead.clear();
        list.changedMeanwhile.clear();
        list.stale = false;
        list.failure.clear();
        list.again->stop();
        list.notice->clear();
        updateItemText(i);
    }
}

void YVQWorkStation::readNextRow(int list)
{
    Private::List &state = d->lists[list];
    const QString row = state.decl->request + kRowRead;
    if (state.rowsToRead.isEmpty() || isPending(row))
        return;
    const QString key = state.rowsToRead.takeFirst();
    QMap<QString, QString> params = state.decl->params;
    params.insert(state.decl->keyProperty, key);
    state.rowKey = key;
    if (!request(row, QStringLiteral("sys"), state.decl->request, state.decl->listKey, params)) {
        qWarning("YVQWorkStation: %s request could not be sent.", qUtf8Printable(row));
        state.rowsToRead.clear();
        sendListRequest(state.decl->request, state.decl->params);
    }
}

void YVQWorkStation::rowReply(int list, YVQReply *reply)
{
    Private::List &state = d->lists[list];
    const QString key = std::exchange(state.rowKey, QString());
    // Not read, or the list changed meanwhile: it is read whole, and says what it meets.
    if (reply->rtnStatus() != YVQReplySuccess || !state.model || state.filling) {
        sendListRequest(state.decl->request, state.decl->params);
        return;
    }
    const int before = state.model->rowCount();
    state.model->updateRecord(key, reply->bodyData());
    if (state.model->rowCount() > before)
        emit trayMessageSignal(tr(state.decl->trayTitle), tr(state.decl->trayMessage));
    updateItemText(list);
    readNextRow(list);
}

int YVQWorkStation::listOfRequest(const QString &name) const
{
    for (int i = 0; i < d->lists.size(); ++i) {
        if (name == d->lists.at(i).decl->request)
            return i;
    }
    return -1;
}

void YVQWorkStation::sendListRequest(const QString &name, const QMap<QString, QString> &params)
{
    const int list = listOfRequest(name);
    if (list < 0)
        return;
    Private::List &state = d->lists[list];
    // The list asked now holds every record changed before: none is read alone any more, and rows
    // still being made for an earlier answer are not this question's.
    withdraw(name + kRowRead);
    state.rowKey.clear();
    state.rowsToRead.clear();
    state.changedMeanwhile.clear();
    delete state.filling.data();
    // Asked again while its answer is out, the list's earlier question is withdrawn: its answer is
    // neither read nor shown.
    withdraw(name);
    if (request(name, QStringLiteral("sys"), name, state.decl->listKey, params))
        qDebug("YVQWorkStation: %s request has been sent.", qUtf8Printable(name));
    else
        qWarning("YVQWorkStation: %s request could not be sent.", qUtf8Printable(name));
}

void YVQWorkStation::reply(const QString &name, YVQReply *reply)
{
    // Only the question asked last under a name is answered: one asked again was withdrawn.
    if (reply && name.endsWith(kRowRead)) {
        const int list = listOfRequest(name.chopped(kRowRead.size()));
        if (list >= 0) {
            qDebug("YVQWorkStation: %s request got reply.", qUtf8Printable(name));
            rowReply(list, reply);
        }
        return;
    }
    const int list = listOfRequest(name);
    if (!reply || list < 0)
        return;
    qDebug("YVQWorkStation: %s request got reply.", qUtf8Printable(name));
    Private::List &state = d->lists[list];
    if (reply->rtnStatus() != YVQReplySuccess) {
        qWarning("YVQWorkStation: %s rtnStatus is not successful.", qUtf8Printable(name));
        state.stale = true;
        state.failure = reply->rtnMessage();
        // A server busy for the moment said when to come back: the list is asked for again then,
        // unasked (at most an hour on, whatever it said).
        if (reply->retryAfter() >= 0) {
            state.againSeconds = qBound(1, reply->retryAfter(), 3600);
            state.again->start(state.againSeconds * 1000);
        }
        updateItemText(list);
        // The rows kept still show the records changed meanwhile as they are now.
        state.rowsToRead = std::exchange(state.changedMeanwhile, {});
        if (state.model)
            readNextRow(list);
        return;
    }

    const Lists::List &decl = *state.decl;
    std::unique_ptr<YVQDtoObject> prototype(decl.newRecord());
    QStringList show;
    QMap<QString, QString> aliases;
    for (const Lists::Column &column : decl.columns) {
        show << column.property;
        aliases.insert(column.property, tr(column.header));
    }
    prototype->setShowProperties(show);
    prototype->setPropertyAlias(aliases);
    prototype->setBindProperties(decl.bind);
    // The rows are found again by this key when one record is read again alone (refreshOf()): a
    // record that left the list goes from it.
    if (!decl.keyProperty.isEmpty())
        prototype->setKeyProperty(decl.keyProperty);

    // A long list is made on a worker while the window goes on answering; an answer still being
    // made when this one came is dropped with its model.
    YVQDtoModel *model = new YVQDtoModel(this, prototype.get());
    model->setParent(this);
    delete state.filling.data();
    state.filling = model;
    model->fillDataToListThen(reply->bodyData(), [this, list, model](bool filled) {
        Private::List &made = d->lists[list];
        made.filling = nullptr;
        if (!filled) {
            // Called by the model itself: it goes once this is over.
            model->deleteLater();
            qWarning("YVQWorkStation: Could not do fillDataToList of new data model.");
            made.stale = true;
            made.failure.clear();
            updateItemText(list);
        } else {
            made.stale = false;
            made.failure.clear();
            made.again->stop();
            (this->*made.update)(model);
        }
        // What changed while this list was on its way is read again now, one record at a time.
        made.rowsToRead = std::exchange(made.changedMeanwhile, {});
        if (made.model)
            readNextRow(list);
    });
}

void YVQWorkStation::updateModel(int list, YVQDtoModel *model)
{
    if (!model) {
        qWarning("YVQWorkStation:pNewDataModel is null");
        return;
    }
    Private::List &state = d->lists[list];
    YVQDtoModel *old = state.model;
    if (old && model->rowCount() > old->rowCount())
        emit trayMessageSignal(tr(state.decl->trayTitle), tr(state.decl->trayMessage));
    model->setParent(this);
    YVQTableView *view = state.view;
    view->setModel(model);
    state.model = model;
    if (old)
        old->deleteInSlices();
    qDebug(old ? "YVQWorkStation: Model has been updated, old model is not NULL."
               : "YVQWorkStation: Model has been updated, old model is NULL.");

    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Columns fit their titles and texts, within bounds: at least the width declared for the
    // column, at most a width that leaves the other columns in sight.
    const QList<Lists::Column> &columns = state.decl->columns;
    for (int c = 0; c < model->columnCount(); ++c) {
        view->resizeColumnToContents(c);
        const int least = c < columns.size() && columns.at(c).width > 0 ? columns.at(c).width : 60;
        view->setColumnWidth(c, qBound(least, view->columnWidth(c), 240));
    }
    updateItemText(list);
}

void YVQWorkStation::updateItemText(int list)
{
    const Private::List &state = d->lists.at(list);
    QToolBox *box = d->toolBoxes[state.decl->group];
    const int index = box->indexOf(state.page);
    if (index < 0)
        return;
    const int rows = state.model ? state.model->rowCount() : 0;
    QString text = tr(state.decl->title) + QStringLiteral(" (") + QString::number(rows) + QLatin1Char(')');
    if (state.stale) {
        text += QLatin1Char(' ') + tr("- not refreshed");
        // Why, in plain sight above the rows it kept, and when it is asked for again.
        QString why = state.failure.isEmpty()
                          ? tr("The list could not be refreshed; it shows the last answer.")
                          : tr("The list could not be refreshed: %1").arg(state.failure);
        if (state.again->isActive())
            why +=
                QLatin1Char(' ') + tr("It is asked for again in %n second(s).", nullptr, state.againSeconds);
        state.notice->say(why);
        box->setItemToolTip(index, why);
    } else {
        state.notice->clear();
        box->setItemToolTip(index, QString());
    }
    box->setItemText(index, text);
}

void YVQWorkStation::openList(int list)
{
    const Lists::List &decl = *d->lists.at(list).decl;
    YVQBorrow::openOrTell(window(), tr(decl.title), decl.appKey, decl.functionKey);
}

// Each list's slot and model updater forward to the common code with the list they are named after.
#define YV_FORWARDS(name)                                                                                    \
    void YVQWorkStation::findMy##name()                                                                      \
    {                                                                                                        \
        openList(d->listNamed(QStringLiteral(#name)));                                                       \
    }                                                                                                        \
    void YVQWorkStation::updateMy##name##Model(YVQDtoModel *model)                                           \
    {                                                                                                        \
        updateModel(d->listNamed(QStringLiteral(#name)), model);                                             \
    }
YV_WORK_STATION_LISTS(YV_FORWARDS)
