#include "YVQWrapMenuBar.h"

#include <QAccessible>
#include <QActionEvent>
#include <QKeySequence>
#include <QMenu>
#include <QSet>
#include <QShortcutEvent>
#include <QStyle>
#include <QTimer>

namespace {
// The title as the menu's owner set it, before the bar gave it a mnemonic.
const char OwnTitle[] = "yvOwnTitle";
// The title with the mnemonic the bar gave it.
const char GivenTitle[] = "yvGivenTitle";

QChar mnemonicLetter(const QString &title)
{
    for (int i = 0; i + 1 < title.size(); ++i) {
        if (title.at(i) != QLatin1Char('&'))
            continue;
        if (title.at(i + 1) != QLatin1Char('&'))
            return title.at(i + 1).toUpper();
        ++i; // "&&" is a plain ampersand
    }
    return QChar();
}

bool isLatinLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// Where the title could take a mnemonic: word initials first, then its other letters; then letters
// it does not hold (position -1): those of its object name, then the alphabet.
QList<QPair<QChar, int>> candidates(const QString &title, const QString &objectName)
{
    QList<QPair<QChar, int>> out;
    for (int i = 0; i < title.size(); ++i) {
        if (isLatinLetter(title.at(i)) && (i == 0 || !title.at(i - 1).isLetterOrNumber()))
            out.append({title.at(i).toUpper(), i});
    }
    for (int i = 0; i < title.size(); ++i) {
        if (isLatinLetter(title.at(i)))
            out.append({title.at(i).toUpper(), i});
    }
    const QString name = objectName.startsWith(QLatin1String("M_")) ? objectName.mid(2) : objectName;
    for (QChar c : name) {
        if (isLatinLetter(c))
            out.append({c.toUpper(), -1});
    }
    for (char c = 'A'; c <= 'Z'; ++c)
        out.append({QLatin1Char(c), -1});
    return out;
}
} // namespace

YVQWrapMenuBar::YVQWrapMenuBar(QWidget *parent)
    : QMenuBar(parent)
{
    setNativeMenuBar(false);
    m_second = new QMenuBar(this);
    m_second->setObjectName(QStringLiteral("menuBarSecondRow"));
    m_second->setNativeMenuBar(false);
    m_second->hide();
    placeSecondRow();
}

YVQWrapMenuBar::~YVQWrapMenuBar()
{
    // Beside the bar, the row is not the bar's child: it goes with it.
    delete m_second.data();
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

bool YVQWrapMenuBar::event(QEvent *event)
{
    // A wrapped menu keeps its hidden place in the first row, whose mnemonic the bar still holds
    // beside the second row's: either row, its menu opens where it is shown.
    if (event->type() == QEvent::Shortcut && m_second->isVisible()) {
        const QKeySequence key = static_cast<QShortcutEvent *>(event)->key();
        for (QAction *proxy : m_second->actions()) {
            if (QKeySequence::mnemonic(proxy->text()) == key) {
                m_second->setActiveAction(proxy);
                return true;
            }
        }
    }
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show ||
        event->type() == QEvent::Hide)
        placeSecondRow();
    return QMenuBar::event(event);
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

void YVQWrapMenuBar::moveEvent(QMoveEvent *event)
{
    QMenuBar::moveEvent(event);
    placeSecondRow();
}

void YVQWrapMenuBar::placeSecondRow()
{
    if (!m_second)
        return;
    QWidget *beside = parentWidget() ? parentWidget() : this;
    if (m_second->parentWidget() != beside)
        m_second->setParent(beside);
    const int first = QMenuBar::heightForWidth(width());
    m_second->setGeometry(QRect(beside == this ? QPoint(0, first) : geometry().topLeft() + QPoint(0, first),
                                QSize(width(), m_second->sizeHint().height())));
    // A hidden bar hides its second row too, though the row is not its child.
    m_second->setVisible(m_wrapped && !isHidden());
    if (m_second->isVisible())
        m_second->raise();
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

void YVQWrapMenuBar::giveMnemonics()
{
    const QList<QAction *> all = actions();
    QList<QString> own;
    QSet<QChar> taken;
    for (QAction *action : all) {
        // A title set anew since the bar gave its mnemonic is the owner's title now.
        if (action->text() != action->property(GivenTitle).toString())
            action->setProperty(OwnTitle, action->text());
        own << action->property(OwnTitle).toString();
        const QChar letter = mnemonicLetter(own.last());
        if (!letter.isNull())
            taken.insert(letter);
    }
    for (int i = 0; i < all.size(); ++i) {
        QAction *action = all.at(i);
        QString title = own.at(i);
        if (action->isSeparator() || title.isEmpty() || !mnemonicLetter(title).isNull()) {
            action->setProperty(GivenTitle, QVariant());
            continue;
        }
        const QString name = action->menu() ? action->menu()->objectName() : action->objectName();
        for (const auto &[letter, at] : candidates(title, name)) {
            if (taken.contains(letter))
                continue;
            taken.insert(letter);
            if (at >= 0)
                title.insert(at, QLatin1Char('&'));
            else
                title += QStringLiteral("(&%1)").arg(letter);
            break;
        }
        action->setProperty(GivenTitle, title);
        if (action->text() != title)
            action->setText(title);
    }
}

void YVQWrapMenuBar::reseatAccessibleEntries()
{
    // The accessible interface of an action is made once and speaks for it in the menu it first
    // stood in. An action that outlived that menu (the main window's own, the action file's) would
    // go on answering for the deleted menu, and the menu it stands in now would show none of its
    // entries: such an interface goes, and the next query makes one for the menu it stands in.
    QList<QMenu *> menus;
    for (QAction *action : actions()) {
        if (action->menu())
            menus << action->menu();
    }
    for (int i = 0; i < menus.size(); ++i) {
        QMenu *menu = menus.at(i);
        for (QAction *action : menu->actions()) {
            if (action->menu() && !menus.contains(action->menu()))
                menus << action->menu();
            QAccessibleInterface *entry = QAccessible::queryAccessibleInterface(action);
            if (!entry)
                continue;
            QAccessibleInterface *parent = entry->isValid() ? entry->parent() : nullptr;
            if (!parent || parent->object() != menu)
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(entry));
        }
    }
}

void YVQWrapMenuBar::wrap()
{
    m_pending = false;
    m_wrapping = true;
    giveMnemonics();
    reseatAccessibleEntries();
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
        if (QMenu *menu = action->menu()) {
            // The menu's action is the row's entry now: a title the owner sets through the menu
            // ("Windows" anew in the user's language) reaches the entry, not the bar's action. It
            // goes to the bar's action, which takes its mnemonic again and wraps anew.
            proxy->setMenu(menu);
            connect(proxy, &QAction::changed, this, [this, proxy, own = QPointer<QAction>(action)] {
                if (!m_wrapping && own && proxy->text() != own->text())
                    own->setText(proxy->text());
            });
        } else {
            connect(proxy, &QAction::triggered, action, &QAction::trigger);
        }
        proxy->setEnabled(action->isEnabled());
        m_second->addAction(proxy);
        action->setProperty("yvWrapped", true);
        action->setVisible(false);
    }
    m_wrapping = false;
    m_wrapped = wrapped;
    placeSecondRow();
    updateGeometry();
}
