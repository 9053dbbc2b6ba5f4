#include "YVQAppSubWin.h"

#include "YVQComboBox.h"
#include "YVQDataListView.h"
#include "YVQDateEdit.h"
#include "YVQDateTimeEdit.h"
#include "YVQDeptSelect.h"
#include "YVQLabel.h"
#include "YVQLineEdit.h"
#include "YVQSelect.h"
#include "YVQStatusBar.h"
#include "YVQTextEdit.h"
#include "YVQWidgetValue.h"

#include <QAbstractButton>
#include <QComboBox>

#include <QLayout>
#include <QStatusTipEvent>
#include <QVBoxLayout>

const char *const YVQAppSubWin::ShowsOnly = "yvShowsOnly";

YVQAppSubWin::YVQAppSubWin(QWidget *parent, Qt::WindowFlags flags)
    : YVQAppSubWinBase(parent, flags)
{
    initUI();
    centerOnDesktop(this);
}

YVQAppSubWin::~YVQAppSubWin()
{
    delete m_content;
}

void YVQAppSubWin::initUI()
{
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_statusBar = new YVQStatusBar(this);
    m_statusBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_mainLayout->addWidget(m_statusBar);
    m_statusLabel = new YVQLabel(this);
    m_statusBar->addWidget(m_statusLabel, 1);
    m_statusBar->setSizeGripEnabled(false);
}

void YVQAppSubWin::setContent(QObject *content)
{
    QObject *old = m_content;
    m_content = nullptr;
    delete old;
    if (QLayout *layout = qobject_cast<QLayout *>(content))
        m_mainLayout->insertLayout(0, layout);
    else if (QWidget *widget = qobject_cast<QWidget *>(content))
        m_mainLayout->insertWidget(0, widget);
    m_content = content;
    // A content deleted by someone else must not be deleted again.
    if (content)
        connect(content, &QObject::destroyed, this, [this, content] {
            if (m_content == content)
                m_content = nullptr;
        });
}

void YVQAppSubWin::setAppLayout(QLayout *layout)
{
    setContent(layout);
}

void YVQAppSubWin::setAppWidget(QWidget *widget)
{
    setContent(widget);
}

QWidget *YVQAppSubWin::appWidget() const
{
    return qobject_cast<QWidget *>(m_content);
}

QLayout *YVQAppSubWin::appLayout() const
{
    return qobject_cast<QLayout *>(m_content);
}

void YVQAppSubWin::setStatusText(const QString &text)
{
    m_statusLabel->setText(text);
}

void YVQAppSubWin::hideStatusBar()
{
    m_statusBar->hide();
}

bool YVQAppSubWin::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        m_statusBar->showMessage(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return YVQAppSubWinBase::event(event);
}

namespace {

// The inputs of a list pane the window embeds (a sheet's lines, say) are the pane's own: its search
// field and paging change with every load and are nothing of the form's to save. The name a pick
// field shows is looked up as it likes; the pick's value is its number.
bool isPartOfAnother(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *p = widget->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const YVQDataListView *>(p) || qobject_cast<const YVQSelect *>(p) ||
            qobject_cast<const YVQDeptSelect *>(p))
            return true;
    }
    return false;
}

bool isInput(const QWidget *w)
{
    if (w->property(YVQAppSubWin::ShowsOnly).toBool())
        return false;
    return qobject_cast<const YVQLineEdit *>(w) || qobject_cast<const YVQComboBox *>(w) ||
           qobject_cast<const YVQTextEdit *>(w) || qobject_cast<const YVQDateEdit *>(w) ||
           qobject_cast<const YVQDateTimeEdit *>(w) || qobject_cast<const QAbstractButton *>(w) ||
           qobject_cast<const YVQSelect *>(w) || qobject_cast<const YVQDeptSelect *>(w);
}

QString stateOf(const QWidget *w)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->isCheckable() && button->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // A choice without a code of its own is told by its place in the list.
    if (const auto *combo = qobject_cast<const QComboBox *>(w))
        return YVQWidgetValue::value(w) + QLatin1Char('#') + QString::number(combo->currentIndex());
    return YVQWidgetValue::value(w);
}

} // namespace

QList<QWidget *> YVQAppSubWin::inputs() const
{
    QList<QWidget *> found;
    for (QWidget *w : findChildren<QWidget *>()) {
        if (isInput(w) && !isPartOfAnother(w, this))
            found.append(w);
    }
    return found;
}

void YVQAppSubWin::setInitValue()
{
    m_initial.clear();
    for (QWidget *w : inputs())
        m_initial.insert(w, stateOf(w));
}

bool YVQAppSubWin::contentIsModify()
{
    for (QWidget *w : inputs()) {
        const auto initial = m_initial.constFind(w);
        // An input made after the values were taken counts once the user has typed into it.
        if (initial == m_initial.cend()) {
            const auto *edit = qobject_cast<const QLineEdit *>(w);
            if (edit && edit->isModified())
                return true;
        } else if (*initial != stateOf(w)) {
            return true;
        }
    }
    return false;
}
