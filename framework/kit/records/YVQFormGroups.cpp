#include "YVQFormGroups.h"

#include "YVQAppSubWin.h"
#include "YVQAppWinBase.h"
#include "YVQOwnSize.h"

#include "YVQPushButton.h"
#include "YVQRecordFamily.h"
#include "YVQTabWidget.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

YVQFormGroups::YVQFormGroups(const QList<YVQFormGroup> &groups,
                             const std::function<QString(const QString &)> &translate, QWidget *form,
                             QBoxLayout *into, int at)
    : QObject(form)
    , m_form(form)
    , m_groups(groups)
{
    auto *columns = new QHBoxLayout;
    QMap<int, QVBoxLayout *> columnLayouts;
    bool anyFolded = false;
    for (const YVQFormGroup &group : groups) {
        if (group.page) {
            if (!m_pages) {
                m_pages = new YVQTabWidget(form);
                m_pages->setObjectName(QStringLiteral("formPages"));
                into->insertWidget(at, m_pages, 1);
                if (at >= 0)
                    ++at;
            }
            if (group.tabsBelow)
                m_pages->setTabPosition(QTabWidget::South);
            auto *page = new QWidget(m_pages);
            page->setObjectName(group.id);
            m_grids.insert(group.id, new QGridLayout(page));
            m_pages->addTab(page, translate(group.title));
            continue;
        }
        QVBoxLayout *column = columnLayouts.value(group.column);
        if (!column) {
            column = new QVBoxLayout;
            columnLayouts.insert(group.column, column);
        }
        auto *box = new QGroupBox(translate(group.title), form);
        box->setObjectName(group.id);
        // In a window of its own (a dialog) the columns share the width, but never below what a
        // box's inputs need: where the window is too small, its form scrolls instead.
        if (form->isWindow())
            new YVQOwnSize(box);
        auto *grid = new QGridLayout(box);
        m_boxes.insert(group.id, box);
        m_grids.insert(group.id, grid);
        column->addWidget(box);
        if (group.folded) {
            anyFolded = true;
            box->hide();
        }
    }
    // The columns on show share the width alike; one of folded boxes only takes none until unfolded.
    if (columnLayouts.isEmpty()) {
        delete columns;
        return;
    }
    for (auto it = columnLayouts.cbegin(); it != columnLayouts.cend(); ++it) {
        it.value()->addStretch(1);
        bool foldedOnly = true;
        for (const YVQFormGroup &group : groups) {
            if (group.column == it.key() && !group.folded)
                foldedOnly = false;
        }
        columns->addLayout(it.value(), foldedOnly ? 0 : 1);
        if (foldedOnly)
            m_foldedColumns.append(columns->count() - 1);
    }
    m_columns = columns;
    into->insertLayout(at, columns);
    if (!anyFolded)
        return;
    auto *row = new QHBoxLayout;
    m_toggle = new YVQPushButton(form);
    m_toggle->setObjectName(QStringLiteral("foldToggle"));
    m_toggle->setCheckable(true);
    m_toggle->setProperty(YVQAppSubWin::ShowsOnly, true); // no content: unfolded is not changed
    m_toggle->setText(QStringLiteral(">>"));
    m_toggle->setFixedSize(40, 25);
    row->addWidget(m_toggle);
    row->addItem(new QSpacerItem(5, 5, QSizePolicy::Expanding, QSizePolicy::Fixed));
    into->insertLayout(at < 0 ? -1 : at + 1, row);
    connect(m_toggle, &QPushButton::toggled, this, &YVQFormGroups::unfold);
}

QGridLayout *YVQFormGroups::grid(const QString &id) const
{
    return m_grids.value(id);
}

QGroupBox *YVQFormGroups::box(const QString &id) const
{
    return m_boxes.value(id);
}

QTabWidget *YVQFormGroups::pages() const
{
    return m_pages;
}

YVQPushButton *YVQFormGroups::toggle() const
{
    return m_toggle;
}

void YVQFormGroups::unfoldIn(QWidget *form, bool on)
{
    // Through the button, so that its state, its text and the boxes agree.
    if (auto *toggle = form->findChild<YVQPushButton *>(QStringLiteral("foldToggle")))
        toggle->setChecked(on);
}

void YVQFormGroups::unfold(bool on)
{
    // The size to fold back to is the one before the boxes first show (the form may grow the
    // moment they do).
    if (on && !m_foldedSize.isValid() && m_form->isWindow())
        m_foldedSize = m_form->size();
    for (const YVQFormGroup &group : std::as_const(m_groups)) {
        if (group.folded)
            m_boxes.value(group.id)->setVisible(on);
    }
    m_toggle->setText(on ? QStringLiteral("<<") : QStringLiteral(">>"));
    for (int index : std::as_const(m_foldedColumns))
        m_columns->setStretch(index, on ? 1 : 0);
    // A form of its own (a dialog) fits its content again: larger with the boxes, back to its
    // folded size without them. A dialog of a fixed size keeps being one.
    if (!m_form->isWindow())
        return;
    // The boxes may stand in a scrolled form inside the window: what holds them asks anew.
    if (!m_boxes.isEmpty()) {
        for (QWidget *w = m_boxes.first()->parentWidget(); w && w != m_form; w = w->parentWidget())
            w->updateGeometry();
    }
    QTimer::singleShot(0, this, [this, on] {
        // The boxes may stand in a scrolled form within the dialog: its size counts from there up.
        for (QWidget *holder = m_columns->parentWidget(); holder && holder != m_form; holder = holder->parentWidget()) {
            if (holder->layout())
                holder->layout()->activate();
            holder->updateGeometry();
        }
        if (m_form->layout())
            m_form->layout()->activate();
        // The columns share the width alike: unfolded, each keeps the width it had, so the form
        // grows by the columns it shows more (never squashing the ones shown before).
        const int columns = int(m_columns->count());
        const int folded = columns - int(m_foldedColumns.size());
        QSize unfolded = m_foldedSize;
        if (folded > 0)
            unfolded.setWidth(m_foldedSize.width() * columns / folded);
        const QSize size = on ? unfolded.expandedTo(m_form->sizeHint())
                              : (m_foldedSize.isValid() ? m_foldedSize : m_form->sizeHint());
        if (auto *window = qobject_cast<YVQAppWinBase *>(m_form))
            window->resizeScrolling(size.width(), size.height()); // fixed, and never beyond the screen
        else if (m_form->minimumSize() == m_form->maximumSize())
            m_form->setFixedSize(size);
        else
            m_form->resize(size);
        // Grown, it stays on its screen.
        if (const QScreen *screen = m_form->screen()) {
            const QRect room = screen->availableGeometry();
            QRect frame = m_form->frameGeometry();
            frame.moveRight(qMin(frame.right(), room.right()));
            frame.moveBottom(qMin(frame.bottom(), room.bottom()));
            frame.moveLeft(qMax(frame.left(), room.left()));
            frame.moveTop(qMax(frame.top(), room.top()));
            m_form->move(frame.topLeft());
        }
    });
}
