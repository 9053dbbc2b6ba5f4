#include "YVQPaneWindow.h"

#include "YVQOwnSize.h"

#include "YVQBorrow.h"
#include "YVQPaneGroup.h"
#include "YVQRecordDetailPane.h"
#include "YVQSelectionSource.h"

#include "YVQDataListView.h"
#include "YVQTabWidget.h"
#include "YVQWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Keeps the two sides of a splitter in the shares the window declares, whatever size the window
// takes (a splitter's stretch factors share out only what is left beside its panes' own size
// hints, which leaves a left list squashed), until the user moves the handle himself. Where the
// splitter has room for both panes' own sizes, neither gets less than its own: a small share
// does not squash a list to a row or two beside a form with room to spare. A side shown whole
// (a list of its columns' width) gets its own size before the other side's, which keeps at least
// its smallest; as the list's columns change, the shares follow.
class SplitterShares : public QObject
{
public:
    SplitterShares(QSplitter *splitter, int first, int second, int wholeSide)
        : QObject(splitter)
        , m_splitter(splitter)
        , m_first(first)
        , m_second(second)
        , m_whole(wholeSide)
    {
        splitter->installEventFilter(this);
        connect(splitter, &QSplitter::splitterMoved, this, [this] { m_moved = true; });
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            share(static_cast<QResizeEvent *>(event)->size());
        // A side shown whole asks again once its columns are known (a load, a translation).
        else if (event->type() == QEvent::LayoutRequest && m_whole >= 0 && m_splitter->isVisible())
            QMetaObject::invokeMethod(
                this, [this] { share(m_splitter->size()); }, Qt::QueuedConnection);
        return false;
    }

private:
    void share(const QSize &size)
    {
        QSplitter *splitter = m_splitter;
        if (m_moved || splitter->count() != 2 || splitter->widget(0)->isHidden() ||
            splitter->widget(1)->isHidden())
            return;
        const bool across = splitter->orientation() == Qt::Horizontal;
        const int total = (across ? size.width() : size.height()) - splitter->handleWidth();
        if (total <= 0)
            return;
        auto own = [across](const QWidget *pane) {
            const QSize hint = pane->sizeHint();
            return across ? hint.width() : hint.height();
        };
        auto smallest = [across](const QWidget *pane) {
            const QSize hint = pane->minimumSizeHint().expandedTo(pane->minimumSize());
            return across ? hint.width() : hint.height();
        };
        int first = total * m_first / (m_first + m_second);
        const int least = own(splitter->widget(0));
        const int most = total - own(splitter->widget(1));
        if (least <= most)
            first = qBound(least, first, most);
        else if (m_whole == 0)
            first = qMax(first, qMin(least, total - smallest(splitter->widget(1))));
        else if (m_whole == 1)
            first = qMin(first, qMax(most, smallest(splitter->widget(0))));
        if (splitter->sizes() != QList<int>{first, total - first})
            splitter->setSizes({first, total - first});
    }

    QSplitter *m_splitter;
    int m_first;
    int m_second;
    int m_whole; // the side shown whole: 0 the first, 1 the second, -1 neither
    bool m_moved = false;
};

// A form standing in a group of panes: where the group gives it less than its own size, it
// scrolls. Its own width is the form's whole width with room for the vertical scroll bar, which a
// form taller than its tab shows, so that a form given its own width is never cut at its right
// edge; its own height stays the scroll area's, which leaves the panes above their share.
class FormArea : public QScrollArea
{
public:
    FormArea(QWidget *form, QWidget *parent)
        : QScrollArea(parent)
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setWidget(form);
        new YVQOwnSize(form);
    }

    QSize sizeHint() const override
    {
        QSize own = QScrollArea::sizeHint();
        // Asked already while the form is being put in.
        if (widget())
            own.setWidth(widget()->sizeHint().width() + 2 * frameWidth() +
                         verticalScrollBar()->sizeHint().width());
        return own;
    }
};

// The side of a splitter that holds a form area (0 or 1), -1 when neither or both do.
int formSide(const QSplitter *splitter, const QList<QPointer<FormArea>> &forms)
{
    int side = -1;
    for (const QPointer<FormArea> &form : forms) {
        for (int i = 0; form && i < splitter->count(); ++i) {
            QWidget *pane = splitter->widget(i);
            if (pane != form && !pane->isAncestorOf(form))
                continue;
            if (side >= 0 && side != i)
                return -1;
            side = i;
        }
    }
    return side;
}

} // namespace

YVQWindowPane YVQWindowPane::own(const QString &id, const QString &title, YVQAppMainWinPos position,
                                 Maker make)
{
    YVQWindowPane pane;
    pane.id = id;
    pane.title = title;
    pane.position = position;
    pane.make = std::move(make);
    return pane;
}

YVQWindowPane YVQWindowPane::lent(const QString &id, const QString &title, YVQAppMainWinPos position,
                                  const QString &lender, const QString &newCommand,
                                  const QString &deleteCommand, const QVariantMap &lendArgs)
{
    YVQWindowPane pane;
    pane.id = id;
    pane.title = title;
    pane.position = position;
    pane.lender = lender;
    pane.newCommand = newCommand;
    pane.deleteCommand = deleteCommand;
    pane.lendArgs = lendArgs;
    return pane;
}

YVQWindowPane YVQWindowPane::group(const QString &id, const QString &title, YVQAppMainWinPos position,
                                   Qt::Orientation orientation)
{
    return own(id, title, position, [orientation](YVQAppMainWin *, QWidget *parent) {
        return new YVQPaneGroup(parent, orientation);
    });
}

YVQWindowPane YVQWindowPane::tabs(const QString &id, const QString &title, YVQAppMainWinPos position,
                                  bool tabBarBelow)
{
    return own(id, title, position, [tabBarBelow](YVQAppMainWin *, QWidget *parent) {
        YVQWidget *group = new YVQWidget(parent);
        QHBoxLayout *layout = new QHBoxLayout(group);
        layout->setContentsMargins(0, 0, 0, 0);
        YVQTabWidget *tabs = new YVQTabWidget(group);
        if (tabBarBelow)
            tabs->setTabPosition(QTabWidget::South);
        layout->addWidget(tabs);
        return group;
    });
}

YVQWindowPane YVQWindowPane::in(const QString &groupId) const
{
    YVQWindowPane pane = *this;
    pane.inside = groupId;
    return pane;
}

YVQWindowPane YVQWindowPane::at(YVQAppMainWinPos where) const
{
    YVQWindowPane pane = *this;
    pane.position = where;
    return pane;
}

YVQWindowPane YVQWindowPane::orSaying(const QString &text) const
{
    YVQWindowPane pane = *this;
    pane.absentText = text;
    return pane;
}

YVQWindowPane YVQWindowPane::shownWhole() const
{
    YVQWindowPane pane = *this;
    pane.wholeColumns = true;
    return pane;
}

YVQPaneWindow::YVQPaneWindow(bool withShipPicker, QWidget *parent)
    : YVQAppMainWin(withShipPicker, parent)
{}

YVQPaneWindow::~YVQPaneWindow()
{
    handBackLent();
}

void YVQPaneWindow::showFront(YVQAppMainWinPos position)
{
    // A list reads itself again (and announces its row), another pane announces its selection anew.
    for (QWidget *source : m_frontSources.value(position)) {
        if (!source || !YVQPaneLink::shown(source))
            continue;
        if (auto *list = qobject_cast<YVQDataListView *>(source))
            list->refresh();
        else if (YVQSelectionSource *selection = YVQSelectionSource::of(source))
            selection->announce(selection->current());
    }
}

QWidget *YVQPaneWindow::pane(const QString &id) const
{
    return m_panes.value(id);
}

bool YVQPaneWindow::showTab(YVQAppMainWinPos position, int index)
{
    YVQTabWidget *tabs = getTabWidget(position);
    if (!tabs || index < 0 || index >= tabs->count())
        return false;
    // A change of tab shows the front by itself (build() connects it).
    if (tabs->currentIndex() == index)
        showFront(position);
    else
        tabs->setCurrentIndex(index);
    return true;
}

void YVQPaneWindow::handBackLent()
{
    // The last borrowed first: a pane standing in a group goes back before the group's neighbours.
    while (!m_borrowed.empty()) {
        m_borrowed.back()->handBack();
        m_borrowed.pop_back();
    }
}

QWidget *YVQPaneWindow::makePane(const YVQWindowPane &spec, QWidget *parent)
{
    if (spec.make)
        return spec.make(this, parent);
    if (spec.lender.isEmpty())
        return nullptr;
    m_borrowed.push_back(std::make_unique<YVQBorrow>(spec.lender, spec.newCommand, spec.deleteCommand));
    return m_borrowed.back()->borrow(this, parent, spec.lendArgs);
}

QWidget *YVQPaneWindow::absentPane(const YVQWindowPane &spec, QWidget *parent, const char *context)
{
    if (spec.absentText.isEmpty())
        return nullptr;
    YVQWidget *stand = new YVQWidget(parent);
    stand->setObjectName(QStringLiteral("absent_") + spec.id);
    QVBoxLayout *layout = new QVBoxLayout(stand);
    QLabel *text =
        new QLabel(QCoreApplication::translate(context, spec.absentText.toUtf8().constData()), stand);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);
    return stand;
}

void YVQPaneWindow::build(const YVQWindowSpec &spec)
{
    const QByteArray textContext =
        spec.textContext.isEmpty() ? QByteArray(metaObject()->className()) : spec.textContext;
    const char *context = textContext.constData();
    int wholeSide = -1;
    QList<QPointer<FormArea>> forms;
    QList<QSplitter *> groups;
    for (const YVQWindowPane &paneSpec : spec.panes) {
        // A pane inside a group stands in its splitter, or in its tab widget as a tab.
        QSplitter *group = nullptr;
        QTabWidget *tabs = nullptr;
        if (!paneSpec.inside.isEmpty()) {
            QWidget *holder = m_panes.value(paneSpec.inside);
            if (holder) {
                group = holder->findChild<QSplitter *>(QString(), Qt::FindDirectChildrenOnly);
                tabs = holder->findChild<QTabWidget *>(QString(), Qt::FindDirectChildrenOnly);
            }
            if (!group && !tabs)
                continue;
        }
        QWidget *container = group  ? static_cast<QWidget *>(group)
                             : tabs ? static_cast<QWidget *>(tabs)
                                    : this;
        QWidget *widget = makePane(paneSpec, container);
        // What stands in for a missing pane is no pane: no link reaches it.
        const bool present = widget != nullptr;
        if (!present)
            widget = absentPane(paneSpec, container, context);
        if (!widget)
            continue;
        if (present) {
            m_panes.insert(paneSpec.id, widget);
            if (paneSpec.prepare)
                paneSpec.prepare(widget);
            // A list shown whole asks for its columns' width.
            auto *list = qobject_cast<YVQDataListView *>(widget);
            if (paneSpec.wholeColumns && list && list->getTableView()) {
                list->getTableView()->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
                if (!group && !tabs)
                    wholeSide = paneSpec.position == YVQAppMainWinLeft ? 0 : 1;
            }
        }
        if ((group || tabs) && qobject_cast<YVQRecordDetailPane *>(widget)) {
            forms.append(new FormArea(widget, group ? static_cast<QWidget *>(group) : tabs));
            widget = forms.last();
        }
        if (group) {
            if (!groups.contains(group))
                groups.append(group);
            group->addWidget(widget);
            continue;
        }
        if (tabs) {
            tabs->addTab(widget, QCoreApplication::translate(context, paneSpec.title.toUtf8().constData()));
            continue;
        }
        // Below, the frame scrolls what it holds.
        if (paneSpec.position == YVQAppMainWinRightBottom && qobject_cast<YVQRecordDetailPane *>(widget))
            new YVQOwnSize(widget);
        YVQWidget *tab = qobject_cast<YVQWidget *>(widget);
        if (!tab) {
            qWarning("%s: the pane %s cannot stand in a tab.", metaObject()->className(),
                     qPrintable(paneSpec.id));
            continue;
        }
        addAppWidget(QCoreApplication::translate(context, paneSpec.title.toUtf8().constData()),
                     paneSpec.position, tab);
    }
    // The declared shares, else the frame's own: either way kept whatever size the window takes,
    // and never squashing a pane below its own size where there is room for both.
    const auto keepShares = [](QSplitter *splitter, int first, int second, int whole) {
        if (!splitter || splitter->count() != 2)
            return;
        if (first <= 0 || second <= 0) {
            const bool across = splitter->orientation() == Qt::Horizontal;
            const auto stretch = [across](const QWidget *pane) {
                return across ? pane->sizePolicy().horizontalStretch() : pane->sizePolicy().verticalStretch();
            };
            first = stretch(splitter->widget(0));
            second = stretch(splitter->widget(1));
            if (first <= 0 || second <= 0)
                return;
        }
        splitter->setStretchFactor(0, first);
        splitter->setStretchFactor(1, second);
        new SplitterShares(splitter, first, second, whole);
    };
    // A form beside a list in a group gets its own width (the list keeps at least its smallest):
    // an even share would hide its right column behind a scroll bar in a window of the screen's
    // width. The column holding such a group gets its own width first too, where no list is shown
    // whole.
    QSplitter *columns = getHSplitter();
    for (QSplitter *group : std::as_const(groups)) {
        const int side =
            group->orientation() == Qt::Horizontal && group->count() == 2 ? formSide(group, forms) : -1;
        if (side < 0)
            continue;
        new SplitterShares(group, 1, 1, side);
        for (int column = 0; wholeSide < 0 && columns && column < columns->count(); ++column) {
            if (columns->widget(column)->isAncestorOf(group))
                wholeSide = column;
        }
    }
    keepShares(columns, spec.leftStretch, spec.rightStretch, wholeSide);
    keepShares(getVSplitter(), spec.topStretch, spec.bottomStretch, -1);

    // The window's ship, as a pane named "ship" announces it.
    YVQSelectionSource *ship = new YVQSelectionSource(this);
    connect(this, &YVQAppMainWin::shipChangedSignal, ship,
            [ship](const QString &shipNo, const QString &shipName) {
                ship->announce({{QStringLiteral("shipNo"), shipNo}, {QStringLiteral("shipName"), shipName}});
            });
    m_panes.insert(QStringLiteral("ship"), this);
    QList<QPointer<QWidget>> shownSources;
    for (const YVQPaneLink &link : spec.links) {
        if (link.connect(m_panes.value(link.source), m_panes.value(link.target)) && link.shownOnly &&
            !shownSources.contains(m_panes.value(link.source)))
            shownSources.append(m_panes.value(link.source));
    }
    // A source that comes to the front shows its followers what it has chosen.
    for (YVQAppMainWinPos position : {YVQAppMainWinLeft, YVQAppMainWinRightTop, YVQAppMainWinRightBottom}) {
        YVQTabWidget *tabs = getTabWidget(position);
        for (QWidget *source : std::as_const(shownSources)) {
            if (tabs && source && tabs->isAncestorOf(source))
                m_frontSources[position].append(source);
        }
        if (m_frontSources.contains(position))
            connect(tabs, &QTabWidget::currentChanged, this, [this, position] { showFront(position); });
    }
    if (spec.announceShip)
        ship->announce(
            {{QStringLiteral("shipNo"), getShipNo()}, {QStringLiteral("shipName"), getShipName()}});
    if (!spec.rightsCode.isEmpty())
        setMainWinName(spec.rightsCode);
}
