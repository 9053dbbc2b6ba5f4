/*
 * Lets the user generate a ship's work orders for a period. The form collects the ship, the
 * option, the dates, the kinds and a remark; on OK it checks them, asks for confirmation and sends
 * one request. The answer comes back through the owner window's requestEnd signal: a failure makes
 * the form usable again, a success is announced to the rest of the program and closes the window.
 * A single state number tells whether the form is ready, waiting or finished, and the toolbar
 * follows it.
 */
#include "YVWosInitWin.h"

#include "YVQClock.h"
#include "YVQEscapeCloses.h"
#include "YVQPaneRequest.h"
#include "YVQRecordFamily.h"
#include "YVQReply.h"
#include "YVQSession.h"
#include "YVQShipSelect.h"
#include "YVQWindowRights.h"

#include "YVQAction.h"
#include "YVQCheckBox.h"
#include "YVQDateEdit.h"
#include "YVQLabel.h"
#include "YVQMessageBox.h"
#include "YVQRadioButton.h"
#include "YVQTextEdit.h"
#include "YVQToolBar.h"

#include <YVQDtoRtn.h>

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
const YVQRequestSpec kGenerate(QStringLiteral("YVWosInitWidget_SaveInitWos"));

// Makes one date field showing today. Begin and end therefore start out equal, which openSaveWin
// accepts as a period of one day. The field belongs to the parent widget.
YVQDateEdit *dateEdit(QWidget *parent, const QString &name, const QString &tip)
{
    auto *edit = new YVQDateEdit(parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    edit->setCalendarPopup(true);
    edit->setDate(YVQClock::today());
    edit->setCurrentSection(QDateTimeEdit::YearSection);
    edit->setStatusTip(tip);
    return edit;
}
} // namespace

// Builds the controls from top to bottom, then connects them. The owner is the window whose
// requests and answers the form uses, and is kept apart from the widget parent.
YVWosInitWidget::YVWosInitWidget(YVQAppWinBase *owner, QWidget *parent)
    : YVQWidget(parent)
    , m_owner(owner)
    , m_requests(new YVQPaneRequest(this, owner))
{
    setObjectName(QStringLiteral("wosInitWidget"));
    setWindowTitle(tr("Init Wos."));
    QVBoxLayout *outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    m_toolBar = new YVQToolBar(this);
    m_toolBar->addActionByName(QStringLiteral("YVQSYSACTION_SAVE"), tr("OK"), QStringLiteral("ok.png"),
                               QStringLiteral("WOS_WOSINIT_FORM_SAVE"));
    // The form blocks every other window while it is open: whoever may not generate (OK stays
    // hidden) must still have a way out besides the title bar.
    YVQAction *close = YVQAction::createSysAction(QStringLiteral("YVQSYSACTION_CLOSE"), m_toolBar);
    m_toolBar->addActionByName(QStringLiteral("YVQSYSACTION_CLOSE"), close);
    // window() is the top-level window around the form, so the whole window closes and not merely
    // the widget inside it.
    connect(close, &QAction::triggered, this, [this] { window()->close(); });
    outer->addWidget(m_toolBar);
    QGridLayout *grid = new QGridLayout;
    grid->setContentsMargins(6, 6, 6, 6);
    outer->addLayout(grid);

    m_ship = new YVQShipSelect(owner, this, QVariant());
    // The ship is required: its mark follows the picker's caption.
    YVQLabel *shipRequired = new YVQLabel(true, QString(), m_ship);
    shipRequired->setObjectName(QStringLiteral("shipRequired"));
    shipRequired->setFixedWidth(77);
    m_ship->getHBoxLayout()->insertWidget(1, shipRequired);
    grid->addWidget(m_ship, 0, 0, 1, 5);

    grid->addWidget(new YVQLabel(tr("Init Option"), this), 1, 0);
    QGroupBox *options = new QGroupBox(this);
    QGridLayout *optionGrid = new QGridLayout(options);
    m_common = new YVQRadioButton(options);
    m_common->setObjectName(QStringLiteral("common"));
    m_common->setText(tr("Common"));
    m_allNew = new YVQRadioButton(options);
    m_allNew->setObjectName(QStringLiteral("allNew"));
    m_allNew->setText(tr("All New"));
    // A button group is exclusive by default, so checking one option clears the other. With Common
    // checked below, one of the two is set from the start.
    QButtonGroup *group = new QButtonGroup(this);
    group->addButton(m_common, 1);
    group->addButton(m_allNew, 2);
    m_common->setChecked(true);
    m_clearHistory = new YVQCheckBox(options);
    m_clearHistory->setObjectName(QStringLiteral("clearHistory"));
    m_clearHistory->setText(tr("Clear History"));
    // Clearing the history goes with All New only. The box starts disabled because Common is the
    // initial choice, and then follows the All New button.
    m_clearHistory->setEnabled(false);
    connect(m_allNew, &QRadioButton::toggled, m_clearHistory, &QWidget::setEnabled);
    optionGrid->addWidget(m_common, 0, 0, 1, 2);
    optionGrid->addWidget(m_allNew, 0, 2, 1, 2);
    optionGrid->addWidget(m_clearHistory, 1, 2, 1, 2);
    grid->addWidget(options, 1, 1, 1, 4);

    grid->addWidget(new YVQLabel(true, tr("Begin Date"), this), 2, 0);
    m_begin = dateEdit(this, QStringLiteral("beginDate"), tr("Please select the begin date."));
    grid->addWidget(m_begin, 2, 1);
    grid->addWidget(new YVQLabel(true, tr("End Date"), this), 2, 3);
    m_end = dateEdit(this, QStringLiteral("endDate"), tr("Please select the end date."));
    grid->addWidget(m_end, 2, 4);

    grid->addWidget(new YVQLabel(tr("Init Type"), this), 3, 0);
    QGroupBox *types = new QGroupBox(this);
    QHBoxLayout *typeRow = new QHBoxLayout(types);
    m_timed = new YVQCheckBox(types);
    m_timed->setObjectName(QStringLiteral("timed"));
    m_timed->setText(tr("Timed"));
    m_timed->setChecked(true);
    m_dated = new YVQCheckBox(types);
    m_dated->setObjectName(QStringLiteral("dated"));
    m_dated->setText(tr("Dated"));
    m_dated->setChecked(true);
    typeRow->addWidget(m_timed);
    typeRow->addWidget(m_dated);
    grid->addWidget(types, 3, 1, 1, 4);

    grid->addWidget(new YVQLabel(tr("Remark"), this), 4, 0);
    m_memo = new YVQTextEdit(this);
    m_memo->setObjectName(QStringLiteral("memo"));
    m_memo->setStatusTip(tr("Please input Remark."));
    grid->addWidget(m_memo, 4, 1, 1, 4);

    if (YVQAction *ok = m_toolBar->findActionByName(QStringLiteral("YVQSYSACTION_SAVE"))) {
        connect(ok, &QAction::triggered, this, &YVWosInitWidget::openSaveWin);
        // Offered only to a user who may generate: hidden until the server says he may.
        ok->setVisible(false);
        ok->setEnabled(false);
        auto *rights = new YVQWindowRights(owner);
        // The action is the context object, so the connection ends if the action is destroyed. The
        // captured rights object is the sender itself and so exists whenever this runs.
        connect(rights, &YVQWindowRights::answered, ok, [ok, rights] {
            const bool held = rights->isGranted(QStringLiteral("WOS_WOSINIT_FORM_SAVE"));
            ok->setVisible(held);
            ok->setEnabled(held);
        });
        // Asked only after the connection above is made, so that even an immediate answer is
        // received.
        rights->ask(QStringLiteral("WOS_WOSINIT"));
    }
    // The signal reports later changes; the direct call at the end of the constructor takes over
    // the ship the picker already holds.
    connect(m_ship, &YVQShipSelect::shipChanged, this, &YVWosInitWidget::getShipInfo);
    if (owner)
        connect(owner, &YVQAppWinBase::requestEnd, this, &YVWosInitWidget::reply);
    getShipInfo(m_ship->getShipNo(), m_ship->getShipName());
}

int YVWosInitWidget::formState() const
{
    return m_state;
}

void YVWosInitWidget::getShipInfo(QString shipNo, QString)
{
    m_shipNo = shipNo;
}

// Moves the form between its states: 2 accepts input, 1 waits for the answer, 3 is finished. The
// toolbar is enabled in state 2 alone, which keeps a second OK from being pressed while a request
// is out. State 3 closes the form and then its owner window. Setting the present state again does
// nothing, so the closing is not repeated.
void YVWosInitWidget::setFormState(int state)
{
    if (state == m_state)
        return;
    m_state = state;
    m_toolBar->setEnabled(state == 2);
    if (state == 3) {
        close();
        if (m_owner)
            m_owner->close();
    }
}

void YVWosInitWidget::warn(const QString &text)
{
    YVQMessageBox::show(this, tr("Warning"), text, text, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
}

// Checks the input, asks the user and sends the request. Each failed check warns and returns with
// the state still 2, so the user can correct the entry and press OK again. Nothing leaves the form
// before the confirmation.
void YVWosInitWidget::openSaveWin()
{
    if (m_state != 2)
        return;
    const QString shipNo = m_ship->getShipNo();
    if (shipNo.isEmpty()) {
        warn(tr("Please select a ship."));
        return;
    }
    // At least one kind must be ticked; with both off, typeRule1 and typeRule2 would both be sent
    // as "0" and the run would have no kind of job to plan.
    if (!m_timed->isChecked() && !m_dated->isChecked()) {
        warn(tr("Please select a Date or Time"));
        m_timed->setFocus();
        return;
    }
    if (!m_common->isChecked() && !m_allNew->isChecked()) {
        warn(tr("Please select a Reguar or Allnew"));
        m_common->setFocus();
        return;
    }
    // A period that ends before it begins generates nothing sensible.
    if (m_end->date() < m_begin->date()) {
        warn(tr("The end date can not be earlier than the begin date."));
        m_end->setFocus();
        return;
    }
    const bool allNew = m_allNew->isChecked();
    // Disabling a check box does not untick it. A user who ticks Clear History under All New and
    // then returns to Common leaves the tick behind, so both conditions are tested and the history
    // is not cleared by mistake.
    const bool clear = allNew && m_clearHistory->isChecked();
    // The same texts go into the question and into the request, so the user confirms exactly the
    // period that is sent, for example 2024-03-05.
    const QString begin = m_begin->date().toString(QStringLiteral("yyyy-MM-dd"));
    const QString end = m_end->date().toString(QStringLiteral("yyyy-MM-dd"));
    // Generation changes many work orders at once (and may clear history): the user confirms
    // what is about to happen.
    QString question = tr("Generate the work orders of the ship %1 from %2 to %3?").arg(m_ship->getShipName().isEmpty() ? shipNo : m_ship->getShipName(), begin, end);
    // A Common run is confirmed with the first sentence alone. All New replaces existing orders,
    // so a second line says which ones, depending on whether the history is cleared too.
    if (allNew)
        question +=
            QLatin1Char('\n') +
            (clear ? tr("The untouched generated work orders of the checked kinds' jobs, whatever their "
                        "dates, and the ship's earlier runs will be cleared, but for the overdue ones "
                        "(Delay), which stay; those from the begin to the end date are made anew. A job "
                        "the run cannot plan keeps its work orders.")
                   : tr("The untouched generated work orders of the checked kinds from the begin to the "
                        "end date will be made anew; the others stay."));
    // No is the default button, so pressing Enter by habit starts nothing. Any answer other than
    // Yes leaves the form as it was.
    if (YVQMessageBox::question(this, tr("Confirm"), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) !=
        QMessageBox::Yes)
        return;
    // All choices travel as "0" or "1", and isRegular and isResetAll are opposites. All New with
    // Clear History and only Timed ticked gives isRegular 0, isResetAll 1, typeRule1 1, typeRule2
    // 0 and isClearHistory 1.
    const QMap<QString, QString> params{
        {QStringLiteral("isRegular"), allNew ? QStringLiteral("0") : QStringLiteral("1")},
        {QStringLiteral("isResetAll"), allNew ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("typeRule1"), m_timed->isChecked() ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("typeRule2"), m_dated->isChecked() ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("isClearHistory"), clear ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("startDate"), begin},
        {QStringLiteral("endDate"), end},
        {QStringLiteral("memo"), m_memo->toPlainText()},
        {QStringLiteral("shipNo"), shipNo}};
    // The form goes into the waiting state only if send() reports success. Otherwise no answer
    // would ever come to bring the toolbar back.
    if (m_requests->send(kGenerate, QStringLiteral("wos"), params, YVQPaneRequest::Once)) {
        setFormState(1);
        return;
    }
    // Nothing went out: the form stays usable.
    warn(tr("The request could not be sent."));
}

// Handles the end of a request. The owner's signal may concern other requests as well, so accept()
// decides whether the answer belongs to this form, and others are ignored.
void YVWosInitWidget::reply(QString requestId, YVQReply *reply)
{
    if (!reply || !m_requests->accept(requestId, reply))
        return;
    if (reply->rtnStatus() != YVQReplySuccess) {
        // A failed answer may carry no message object; the empty one stands in so that the box
        // always has something to show. The entries are kept, and state 2 lets the user try again.
        YVQDtoRtn empty;
        YVQMessageBox::show(this, reply->rtn() ? reply->rtn() : &empty, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
        setFormState(2);
        return;
    }
    // Tells the rest of the program that work orders have changed. This and generated() go out
    // before the form closes.
    if (YVQSession *session = YVQSession::instance())
        session->notifyRecordsChanged(QStringLiteral("Yorvan.TivApp.Wos"));
    QString done = tr("Init wos has been added successfully");
    // The run says what it made, removed and kept, and which jobs it planned once a day or not at
    // all, in the client's language (a server saying nothing says "ok").
    const QString said = reply->rtnMessage();
    if (!said.isEmpty() && said != QLatin1String("ok"))
        done += QLatin1Char('\n') + said;
    emit generated();
    YVQMessageBox::show(this, tr("Information"), done, done, QMessageBox::Information, QMessageBox::Ok,
                        QMessageBox::Ok);
    // Comes last because state 3 closes the form and its window.
    setFormState(3);
}

// The form gets this window as owner and as parent: its requests and answers run through the
// window, and finishing closes it.
YVWosInitWin::YVWosInitWin(QWidget *parent)
    : YVQAppWinBase(parent, Qt::WindowFlags())
{
    QHBoxLayout *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_form = new YVWosInitWidget(this, this);
    layout->addWidget(m_form);
    resize(450, 300);
    new YVQEscapeCloses(this);
}

// Gives callers the form, for instance to connect to its generated() signal. The window keeps it
// as its child.
YVWosInitWidget *YVWosInitWin::form() const
{
    return m_form;
}
