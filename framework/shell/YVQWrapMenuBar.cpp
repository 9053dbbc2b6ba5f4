#include "YVQWrapMenuBar.h"

#include <QActionEvent>
#include <QMenu>
#include <QStyle>
#include <QTimer>

YVQWrapMenuBar::YVQWrapMenuBar(QWidget *parent)
    : QMenuBar(parent)
{
    setNativeMenuBar(false);
    m_second = new QMenuBar(this);
    m_second->setObjectName(QStringLiteral("menuBarSecondRow"));
    m_second->setNativeMenuBar(false);
    m_second->hide();
}

QMenuBar *YVQWrapMenuBar::secondRow() const
{
    return m_second;
}

int YVQWrapMenuBar::heightForWidth(int width) const
{
    const int first = QMenuBar::heightForWidth(width);
    const int room = width - 2 * style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, this);
    for (int right : m_rights) {
        if (right >= room)
            return first + m_second->sizeHint().height();
    }
    return first;
}

void YVQWrapMenuBar::actionEvent(QActionEvent *event)
{
    QMenuBar::actionEvent(event);
    if (!m_wrapping)
        wrapLater();
}

void YVQWrapMenuBar::resizeEvent(QResizeEvent *event)
{
    QMenuBar::resizeEvent(event);
    wrap();
}

void YVQWrapMenuBar::wrapLater()
{
    // Menus come and go in runs (a new menu text, a change of user): one wrap after the run.
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_pending)
            wrap();
    });
}

void YVQWrapMenuBar::wrap()
{
    m_pending = false;
    m_wrapping = true;
    // Measured as one row: every menu the second row showed stands in the first again.
    const QList<QAction *> proxies = m_second->actions();
    m_second->clear();
    qDeleteAll(proxies);
    const QList<QAction *> all = actions();
    for (QAction *action : all) {
        if (action->property("yvWrapped").toBool()) {
            action->setProperty("yvWrapped", QVariant());
            action->setVisible(true);
        }
    }
    m_rights.clear();
    const int room = width() - 2 * style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, this);
    bool wrapped = false;
    for (QAction *action : all) {
        if (!action->isVisible())
            continue;
        const int right = actionGeometry(action).right();
        m_rights << right;
        // From the first menu that does not fit on, the menus go to the second row, in order.
        if (!wrapped && right < room)
            continue;
        wrapped = true;
        auto *proxy = new QAction(action->text(), m_second);
        if (QMenu *menu = action->menu())
            proxy->setMenu(menu);
        else
            connect(proxy, &QAction::triggered, action, &QAction::trigger);
        proxy->setEnabled(action->isEnabled());
        m_second->addAction(proxy);
        action->setProperty("yvWrapped", true);
        action->setVisible(false);
    }
    m_wrapping = false;
    const int first = QMenuBar::heightForWidth(width());
    m_second->setGeometry(0, first, width(), m_second->sizeHint().height());
    m_second->setVisible(wrapped);
    updateGeometry();
}
