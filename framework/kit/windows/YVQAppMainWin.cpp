/*
 * Lays out a module window as nested splitters around three tab panes and hides or shows its
 * actions by the user's rights. The panes start hidden and appear as addAppWidget() fills them,
 * each widget passing through applyRights() on its way in. setMainWinName() hides the named
 * actions, remembers them in m_gated and asks the rights object, whose answer comes back to
 * rightsAnswered(). That slot shows the granted actions again, sweeps the whole window once more
 * and then emits rightsApplied().
 */
#include "YVQAppMainWin.h"

#include "YVQShipSelect.h"
#include "YVQWindowRights.h"
#include "YVQSession.h"

#include "YVQAction.h"
#include "YVQTabWidget.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

YVQAppMainWin::YVQAppMainWin(QWidget *parent, Qt::WindowFlags flags)
    : YVQAppMainWinBase(parent, flags)
{
    initUI();
}

YVQAppMainWin::YVQAppMainWin(bool withShipPicker, QWidget *parent, Qt::WindowFlags flags)
    : YVQAppMainWinBase(parent, flags)
    , m_withShipPicker(withShipPicker)
{
    initUI();
    if (m_shipSelect)
        connect(m_shipSelect, &YVQShipSelect::shipChanged, this, &YVQAppMainWin::shipChangedSlot);
}

YVQAppMainWin::~YVQAppMainWin() = default;

void YVQAppMainWin::initUI()
{
    // The rights object must exist before a pane is added or rights are applied, since
    // rightsState() reads it without a null check.
    m_rights = new YVQWindowRights(this);
    connect(m_rights, &YVQWindowRights::answered, this, &YVQAppMainWin::rightsAnswered);
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);

    m_hSplitter = new QSplitter(this);
    m_hSplitter->setHandleWidth(4);
    m_hSplitter->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_mainLayout->addWidget(m_hSplitter);

    if (m_withShipPicker) {
        m_leftColumn = new YVQWidget(this);
        m_leftLayout = new QVBoxLayout(m_leftColumn);
        m_leftLayout->setSpacing(0);
        m_leftLayout->setContentsMargins(0, 0, 0, 0);
        m_shipSelect = new YVQShipSelect(this, this, QVariant());
        m_shipSelect->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        m_leftLayout->addWidget(m_shipSelect);
        m_hSplitter->addWidget(m_leftColumn);
    }

    m_panes[0] = new YVQTabWidget(this);
    m_panes[0]->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_panes[0]->setTabPosition(QTabWidget::South);
    if (m_withShipPicker) {
        // The left pane takes the column's height; without one the ship picker stays at the top.
        m_leftLayout->addWidget(m_panes[0], 1);
        m_leftLayout->addStretch(0);
    } else
        m_hSplitter->addWidget(m_panes[0]);

    m_vSplitter = new QSplitter(Qt::Vertical, this);
    m_vSplitter->setHandleWidth(4);
    m_vSplitter->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_hSplitter->addWidget(m_vSplitter);
    // Both columns are in the horizontal splitter by now, as the stretch factors are set by index.
    shareColumns();

    m_panes[1] = new YVQTabWidget(this);
    m_panes[1]->setTabPosition(QTabWidget::North);
    m_vSplitter->addWidget(m_panes[1]);
    m_panes[2] = new YVQTabWidget(this);
    m_panes[2]->setTabPosition(QTabWidget::South);
    m_vSplitter->addWidget(m_panes[2]);
    m_vSplitter->setStretchFactor(0, 1);
    m_vSplitter->setStretchFactor(1, 1);

    // An empty pane takes no room; addAppWidget() shows it with its first tab.
    for (YVQTabWidget *pane : m_panes)
        pane->hide();
}

void YVQAppMainWin::addAppWidget(const QString &name, YVQAppMainWinPos pos, YVQWidget *widget)
{
    if (m_widgets.contains(name))
        return;
    m_widgets.insert(name, widget);
    // A pane given before the rights answer waits for it; one given after shows only what is granted.
    applyRights(widget);
    switch (pos) {
    case YVQAppMainWinLeft:
        m_panes[0]->addTab(widget, name);
        m_panes[0]->show();
        shareColumns();
        break;
    case YVQAppMainWinRightTop:
        m_panes[1]->addTab(widget, name);
        m_panes[1]->show();
        // A lone widget at the top right needs no tab to choose it, so the bar appears only from
        // the second one on.
        if (m_panes[1]->count() > 1)
            m_panes[1]->showTabBar();
        else
            m_panes[1]->hideTabBar();
        break;
    case YVQAppMainWinRightBottom: {
        // The tab page here is the scroll area and not the widget, so indexOf(widget) on this pane
        // finds nothing; removeAppWidget() has to look inside each area.
        QScrollArea *area = new QScrollArea(this);
        area->setWidgetResizable(true);
        area->setWidget(widget);
        m_panes[2]->addTab(area, name);
        m_panes[2]->show();
        break;
    }
    }
}

void YVQAppMainWin::shareColumns()
{
    // A ship picker with no pane under it keeps to its own width; the panes take the rest.
    const bool pickerAlone = m_withShipPicker && m_panes[0]->count() == 0;
    // Index 0 is the left column and index 1 the right splitter. The factors are 0 and 1 for a
    // lone picker, so extra width goes to the right, and 1 and 4 once the left pane has a tab.
    m_hSplitter->setStretchFactor(0, pickerAlone ? 0 : 1);
    m_hSplitter->setStretchFactor(1, pickerAlone ? 1 : 4);
}

void YVQAppMainWin::removeAppWidget(const QString &name)
{
    // Taking the entry out frees the name for a later addAppWidget(); an unknown name gives null
    // and ends here. The widget itself is not deleted, as removeTab() only takes the page out of
    // the pane.
    YVQWidget *widget = m_widgets.take(name);
    if (!widget)
        return;
    int index = m_panes[0]->indexOf(widget);
    if (index >= 0) {
        m_panes[0]->removeTab(index);
        return;
    }
    index = m_panes[1]->indexOf(widget);
    if (index >= 0) {
        m_panes[1]->removeTab(index);
        return;
    }
    // Pane 2 holds the widget's scroll area (its viewport is the widget's direct parent).
    for (int i = 0; i < m_panes[2]->count(); ++i) {
        QScrollArea *area = qobject_cast<QScrollArea *>(m_panes[2]->widget(i));
        if (area && area->widget() == widget) {
            m_panes[2]->removeTab(i);
            return;
        }
    }
}

YVQWidget *YVQAppMainWin::findAppWidget(const QString &name) const
{
    return m_widgets.value(name);
}

QSplitter *YVQAppMainWin::getHSplitter() const
{
    return m_hSplitter;
}

QSplitter *YVQAppMainWin::getVSplitter() const
{
    return m_vSplitter;
}

YVQTabWidget *YVQAppMainWin::getTabWidget(YVQAppMainWinPos pos) const
{
    // The positions 0 to 2 double as indexes into m_panes, so a value outside them must not reach
    // the array.
    if (pos < YVQAppMainWinLeft || pos > YVQAppMainWinRightBottom)
        return nullptr;
    return m_panes[pos];
}

YVQShipSelect *YVQAppMainWin::shipSelect() const
{
    return m_shipSelect;
}

QString YVQAppMainWin::getShipNo() const
{
    // The window's own picker goes before the session's ship; with neither picker nor session the
    // number is empty.
    if (m_shipSelect)
        return m_shipSelect->getShipNo();
    return YVQSession::instance() ? YVQSession::instance()->getShipNo() : QString();
}

QString YVQAppMainWin::getShipName() const
{
    if (m_shipSelect)
        return m_shipSelect->getShipName();
    return YVQSession::instance() ? YVQSession::instance()->getShipName() : QString();
}

void YVQAppMainWin::setStatusText(const QString &text)
{
    // The frame has no status bar of its own; status texts of module windows are not shown.
    if (m_statusLabel)
        m_statusLabel->setText(text);
}

bool YVQAppMainWin::event(QEvent *event)
{
    // Returning true ends the event here, so status tips do not travel on to a parent widget.
    if (event->type() == QEvent::StatusTip)
        return true;
    return YVQAppMainWinBase::event(event);
}

void YVQAppMainWin::shipChangedSlot(const QString &shipNo, const QString &shipName)
{
    emit shipChangedSignal(shipNo, shipName);
}

YVQAppMainWin::RightsState YVQAppMainWin::rightsState() const
{
    switch (m_rights->state()) {
    case YVQWindowRights::Pending:
        return RightsPending;
    case YVQWindowRights::Granted:
        return RightsGranted;
    case YVQWindowRights::Refused:
        return RightsRefused;
    case YVQWindowRights::Unasked:
        break;
    }
    return RightsUnasked;
}

bool YVQAppMainWin::isGranted(const YVQAction *action) const
{
    return m_rights->isGranted(action->objectName());
}

void YVQAppMainWin::hideNamedActions(bool gate)
{
    // An action already hidden is passed over and so never enters m_gated; otherwise a grant would
    // bring back one the window had hidden for its own reasons. With gate false nothing is
    // remembered, which makes the hiding final.
    for (YVQAction *action : findChildren<YVQAction *>()) {
        if (action->objectName().isEmpty() || !action->isVisible())
            continue;
        action->setVisible(false);
        if (gate)
            m_gated.append(action);
    }
}

bool YVQAppMainWin::ownedBySubWindow(const YVQAction *action) const
{
    // The walk ends before this window, which may be a top-level window itself and would otherwise
    // match every action. An action whose parents are a dialog and then this window gives true;
    // one under a plain toolbar of this window gives false.
    for (const QObject *owner = action->parent(); owner && owner != this; owner = owner->parent()) {
        const auto *widget = qobject_cast<const QWidget *>(owner);
        if (widget && widget->isWindow())
            return true;
    }
    return false;
}

// The search covers all descendants of the scope. While the answer is out, a hidden action joins
// m_gated and is looked at again by rightsAnswered(); in the later states it is hidden without a
// record.
void YVQAppMainWin::applyRights(QWidget *scope)
{
    if (!scope || rightsState() == RightsUnasked)
        return;
    for (YVQAction *action : scope->findChildren<YVQAction *>()) {
        if (!action->isVisible() || isGranted(action))
            continue;
        // A dialog's or picker's own buttons (Save, Close, OK) carry no rights name: they are not
        // the window's actions, and a dialog opened before the answer keeps them as one opened
        // after it does.
        if (action->objectName().isEmpty() && ownedBySubWindow(action))
            continue;
        action->setVisible(false);
        // Hidden until the answer; the granted ones come back then.
        if (rightsState() == RightsPending)
            m_gated.append(action);
    }
}

void YVQAppMainWin::setMainWinName(const QString &code)
{
    // Hiding comes before asking, so that even an answer delivered within ask() would find m_gated
    // filled.
    hideNamedActions(true);
    // Nothing went out and nothing will answer: the gated actions stay hidden for good.
    if (!m_rights->ask(code) && rightsState() == RightsRefused)
        m_gated.clear();
}

void YVQAppMainWin::rightsAnswered(bool granted)
{
    // The list is copied and emptied first, so a handler of rightsApplied() that calls
    // setMainWinName() again gathers its actions into a fresh list.
    const QList<QPointer<YVQAction>> gated = m_gated;
    m_gated.clear();
    if (!granted) {
        // Named actions that became visible while the question was out are hidden too, and those
        // gated earlier simply stay hidden.
        hideNamedActions(false);
        emit rightsApplied(false);
        return;
    }
    // An action may have been deleted while the answer was out; its QPointer is then null and is
    // skipped.
    for (const QPointer<YVQAction> &action : gated) {
        if (action && isGranted(action))
            action->setVisible(true);
    }
    // The sweep catches what the gate did not: unnamed actions, which hideNamedActions() passes
    // over, and actions created or shown since. The signal comes last, so its listeners see the
    // final visibility.
    applyRights(this);
    emit rightsApplied(true);
}
