/*
 * Builds a window that shows one content, a layout or a widget, above a status bar, and tracks
 * whether its inputs were changed. The window owns the content: setContent() deletes the former
 * one and the destructor the last. setInitValue() ties the inputs' change signals to their own
 * modify slots; contentIsModify() later asks the inputs, adds the modified ones to m_modifyCount
 * and reports whether it is above zero. Both search the window's children, so they see only inputs
 * that exist at the time of the call.
 */
#include "YVQAppSubWin.h"

#include "YVQCheckBox.h"
#include "YVQComboBox.h"
#include "YVQDataListView.h"
#include "YVQDateEdit.h"
#include "YVQDateTimeEdit.h"
#include "YVQLabel.h"
#include "YVQLineEdit.h"
#include "YVQRadioButton.h"
#include "YVQStatusBar.h"
#include "YVQTextEdit.h"
#include "YVQToolButton.h"

#include <QLayout>
#include <QStatusTipEvent>
#include <QVBoxLayout>

YVQAppSubWin::YVQAppSubWin(QWidget *parent, Qt::WindowFlags flags)
    : YVQAppSubWinBase(parent, flags)
{
    initUI();
    centerOnDesktop(this);
}

YVQAppSubWin::~YVQAppSubWin()
{
    // Runs while this object's members still exist, so the destroyed handler from setContent() can
    // still clear m_content.
    delete m_content;
}

void YVQAppSubWin::initUI()
{
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_statusBar = new YVQStatusBar(this);
    m_statusBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Added first, so that inserting content at index 0 puts it above the bar.
    m_mainLayout->addWidget(m_statusBar);
    m_statusLabel = new YVQLabel(this);
    m_statusBar->addWidget(m_statusLabel, 1);
    m_statusBar->setSizeGripEnabled(false);
}

void YVQAppSubWin::setContent(QObject *content)
{
    QObject *old = m_content;
    // Cleared before the delete, so that the member doesn't point to a dying object while the old
    // content's destructor runs.
    m_content = nullptr;
    delete old;
    // A content that is neither layout nor widget is owned but not shown; a null one just leaves
    // the window without content.
    if (QLayout *layout = qobject_cast<QLayout *>(content))
        m_mainLayout->insertLayout(0, layout);
    else if (QWidget *widget = qobject_cast<QWidget *>(content))
        m_mainLayout->insertWidget(0, widget);
    m_content = content;
    // A content deleted by someone else must not be deleted again.
    if (content)
        connect(content, &QObject::destroyed, this, [this, content] {
            // Only the address is compared, as the object is already being destroyed. The test
            // keeps the end of an earlier content from clearing a newer one.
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
        // The tip is shown in this window's own bar and the event ends here, without reaching the
        // base class.
        m_statusBar->showMessage(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return YVQAppSubWinBase::event(event);
}

void YVQAppSubWin::setInitValue()
{
    // Qt::UniqueConnection lets this method be called again, for instance after inputs were added,
    // without running a slot twice per change. Line edits are absent because contentIsModify()
    // asks them for isModified() instead.
    for (YVQComboBox *w : findChildren<YVQComboBox *>())
        connect(w, &QComboBox::currentIndexChanged, w, &YVQComboBox::currentIndexChangedSlot,
                Qt::UniqueConnection);
    for (YVQTextEdit *w : findChildren<YVQTextEdit *>())
        connect(w, &QTextEdit::textChanged, w, &YVQTextEdit::textChangedSlot, Qt::UniqueConnection);
    for (YVQDateEdit *w : findChildren<YVQDateEdit *>())
        connect(w, &QDateEdit::dateChanged, w, &YVQDateEdit::dateChangedSlot, Qt::UniqueConnection);
    for (YVQDateTimeEdit *w : findChildren<YVQDateTimeEdit *>())
        connect(w, &QDateTimeEdit::dateTimeChanged, w, &YVQDateTimeEdit::dateTimeChangedSlot,
                Qt::UniqueConnection);
    for (YVQRadioButton *w : findChildren<YVQRadioButton *>())
        connect(w, &QRadioButton::toggled, w, &YVQRadioButton::toggledSlot, Qt::UniqueConnection);
    for (YVQCheckBox *w : findChildren<YVQCheckBox *>())
        connect(w, &QCheckBox::stateChanged, w, &YVQCheckBox::stateChangedSlot, Qt::UniqueConnection);
    // The framework's pick fields take part through their own change signal and modify slot.
    for (QWidget *w : findChildren<QWidget *>()) {
        const QMetaObject *mo = w->metaObject();
        // Looked up by name, in the normalized form without blanks, so a widget of whatever class
        // takes part if it has this slot. A field with both signals below is connected through
        // itemChanged only.
        if (mo->indexOfSlot("selectModifySlot()") < 0)
            continue;
        if (mo->indexOfSignal("itemChanged(QString,QString)") >= 0)
            connect(w, SIGNAL(itemChanged(QString, QString)), w, SLOT(selectModifySlot()),
                    Qt::UniqueConnection);
        else if (mo->indexOfSignal("deptChanged(QString,QString)") >= 0)
            connect(w, SIGNAL(deptChanged(QString, QString)), w, SLOT(selectModifySlot()),
                    Qt::UniqueConnection);
    }
    for (YVQToolButton *w : findChildren<YVQToolButton *>())
        connect(w, &QToolButton::pressed, w, &YVQToolButton::pressedSlot, Qt::UniqueConnection);
}

namespace {

// The inputs of a list pane the window embeds (a sheet's lines, say) are the pane's own: its search
// field and paging change with every load and are nothing of the form's to save.
bool inEmbeddedPane(const QWidget *widget, const QWidget *window)
{
    // Starts at the parent, so a pane isn't inside itself, and stops at the window, so a pane
    // around the whole window doesn't count.
    for (const QWidget *p = widget->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const YVQDataListView *>(p))
            return true;
    }
    return false;
}

} // namespace

bool YVQAppSubWin::contentIsModify()
{
    const auto counts = [this](const QWidget *w, bool modified) {
        // The conditional covers the whole test: 1 is added for a modified input outside an
        // embedded pane, otherwise 0.
        m_modifyCount += modified && !inEmbeddedPane(w, this) ? 1 : 0;
    };
    for (const YVQLineEdit *w : findChildren<YVQLineEdit *>())
        counts(w, w->isModified());
    for (const YVQComboBox *w : findChildren<YVQComboBox *>())
        counts(w, w->isModify());
    for (const YVQTextEdit *w : findChildren<YVQTextEdit *>())
        counts(w, w->isModify());
    for (const YVQDateEdit *w : findChildren<YVQDateEdit *>())
        counts(w, w->isModify());
    for (const YVQDateTimeEdit *w : findChildren<YVQDateTimeEdit *>())
        counts(w, w->isModify());
    for (const YVQRadioButton *w : findChildren<YVQRadioButton *>())
        counts(w, w->isModify());
    for (const YVQCheckBox *w : findChildren<YVQCheckBox *>())
        counts(w, w->isModify());
    for (QWidget *w : findChildren<QWidget *>()) {
        bool modified = false;
        // A field whose isModify() can't be invoked by name is skipped, since the call then
        // returns false.
        if (w->metaObject()->indexOfSlot("selectModifySlot()") >= 0 &&
            QMetaObject::invokeMethod(w, "isModify", Q_RETURN_ARG(bool, modified)))
            counts(w, modified);
    }
    for (const YVQToolButton *w : findChildren<YVQToolButton *>())
        counts(w, w->isModify());
    return m_modifyCount > 0;
}
