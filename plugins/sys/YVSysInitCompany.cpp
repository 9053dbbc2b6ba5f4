/*
 * Runs a four-page wizard that collects a company's data and an administrator's login and sends
 * both to the server in one request. The pages are built at the start and their inputs hold the
 * entries until requestParams() gathers them. Next goes through currentPageChanged(), which checks
 * the shown page and then either turns it with showPage() or calls sendRequest(). The answer
 * arrives at reply(), which moves to the Finish page or shows the server's reason. m_winState ties
 * these steps together and blocks the paging while a request is under way.
 */
#include "YVSysInitCompany.h"

#include "YVQFieldBinding.h"

#include "YVQLabel.h"
#include "YVQLineEdit.h"
#include "YVQMessageBox.h"
#include "YVQPushButton.h"
#include "YVQReply.h"
#include "YVQTabWidget.h"
#include "YVQTextEdit.h"
#include "YVQWidget.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Used both as the id of the request and as the name handed to request(); reply() compares with it
// to recognise its own answer.
const QString kInitCompany = QStringLiteral("YVSysInitCompany_InitCompany");

// The page becomes the frame's Qt parent and owner, but each caller must still add the frame to
// the page's layout to give it a place.
QFrame *panelFrame(QWidget *page)
{
    QFrame *frame = new QFrame(page);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Plain);
    return frame;
}

// Returning the exact type lets one helper fill both the YVQLineEdit and the YVQTextEdit members
// without a cast.
template<class Edit> Edit *fieldEdit(const QString &tip, QWidget *parent)
{
    Edit *edit = new Edit(parent);
    edit->setStatusTip(tip);
    edit->setToolTip(tip);
    return edit;
}

} // namespace

YVSysInitCompany::YVSysInitCompany(QWidget *parent)
    : YVQAppWinBase(parent, Qt::WindowFlags())
{
    // Must come before the connects, since the button pointers are null until the buttons have
    // been created here.
    initUI();
    connect(m_backButton, &QPushButton::clicked, this, &YVSysInitCompany::goBack);
    connect(m_nextButton, &QPushButton::clicked, this, &YVSysInitCompany::currentPageChanged);
    // Cancel and Finish both just close the window; whether a company was created can be read from
    // winState(), which is Done after a success.
    connect(m_cancelButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_finishButton, &QPushButton::clicked, this, &QWidget::close);
    connect(this, &YVQAppWinBase::requestEnd, this, &YVSysInitCompany::reply);
}

// The widgets have Qt parents that delete them, so the raw pointers need no cleanup here.
YVSysInitCompany::~YVSysInitCompany() = default;

int YVSysInitCompany::currentPage() const
{
    return m_pages->currentIndex();
}

int YVSysInitCompany::winState() const
{
    return m_winState;
}

void YVSysInitCompany::initUI()
{
    setWindowTitle(tr("Company Information Init Guider"));
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);

    m_pages = new YVQTabWidget(this);
    // Pages are addressed by tab index, so the tabs must be added in the order of the Page enum:
    // Company comes second to get index 1. The Company page must also be built before the Admin
    // page, which connects to m_companyNo and reads it at once.
    m_pages->addTab(createWelcomePage(), tr("Welcome"));
    m_pages->addTab(createCompanyPage(), tr("Company"));
    m_pages->addTab(createAdminPage(), tr("Admin"));
    m_pages->addTab(createFinishPage(), tr("Finish"));
    // Without the tab bar a page cannot be picked by a click, which would pass over the checks in
    // currentPageChanged().
    m_pages->hideTabBar();
    // showPage() cannot be used yet because it also switches the buttons, which are created
    // further down. The two hide() calls below give them the state that belongs to the Welcome
    // page.
    m_pages->setCurrentIndex(WelcomePage);
    m_mainLayout->addWidget(m_pages);

    m_buttonLayout = new QHBoxLayout;
    m_buttonLayout->addStretch();
    // Back leads from the Company and Admin pages to the page before, so that a number the server
    // refuses (a company that exists) can be changed where it was typed.
    m_backButton = new YVQPushButton(this);
    m_backButton->setText(tr("<- Back"));
    m_backButton->setObjectName(QStringLiteral("back"));
    m_backButton->hide();
    m_nextButton = new YVQPushButton(this);
    m_nextButton->setText(tr("Next ->"));
    m_nextButton->setObjectName(QStringLiteral("next"));
    m_cancelButton = new YVQPushButton(this);
    m_cancelButton->setText(tr("Cancel"));
    m_cancelButton->setObjectName(QStringLiteral("cancel"));
    m_finishButton = new YVQPushButton(this);
    m_finishButton->setText(tr("Finish"));
    m_finishButton->setObjectName(QStringLiteral("finish"));
    m_finishButton->hide();
    m_buttonLayout->addWidget(m_backButton);
    m_buttonLayout->addWidget(m_nextButton);
    m_buttonLayout->addWidget(m_cancelButton);
    m_buttonLayout->addWidget(m_finishButton);
    // The button layout was created without a parent; this call makes m_mainLayout its owner.
    m_mainLayout->addLayout(m_buttonLayout);

    resize(500, 300);
}

QWidget *YVSysInitCompany::createWelcomePage()
{
    YVQWidget *page = new YVQWidget(this);
    QVBoxLayout *pageLayout = new QVBoxLayout(page);
    QFrame *frame = panelFrame(page);
    QVBoxLayout *frameLayout = new QVBoxLayout(frame);
    YVQLabel *text = new YVQLabel(tr("Welcome to company init install guider\n") +
                                      tr("This guider init company information \n") +
                                      tr("and distribute ccount number and passWord.\n"),
                                  frame);
    text->setAlignment(Qt::AlignCenter);
    frameLayout->addWidget(text);
    pageLayout->addWidget(frame);
    return page;
}

QWidget *YVSysInitCompany::createCompanyPage()
{
    YVQWidget *page = new YVQWidget(this);
    QVBoxLayout *pageLayout = new QVBoxLayout(page);
    QFrame *frame = panelFrame(page);
    QGridLayout *grid = new QGridLayout(frame);

    m_companyNo = fieldEdit<YVQLineEdit>(tr("Please input the company No."), frame);
    m_companyNo->setObjectName(QStringLiteral("companyNo"));
    m_companyName = fieldEdit<YVQLineEdit>(tr("Please input the company Name."), frame);
    m_companyName->setObjectName(QStringLiteral("companyName"));
    // The object names of these inputs follow the request's keys, not the members:
    // m_companyIntroduce is companyNameShort here and goes out as TDto.companyNameShort.
    m_companyIntroduce = fieldEdit<YVQLineEdit>(tr("Please input the company Introduce."), frame);
    m_companyIntroduce->setObjectName(QStringLiteral("companyNameShort"));
    m_companyCorporate = fieldEdit<YVQLineEdit>(tr("Please input the company Corporate."), frame);
    m_companyCorporate->setObjectName(QStringLiteral("companyLegalPerson"));
    m_companyPhone = fieldEdit<YVQLineEdit>(tr("Please input the company PhoneNumber."), frame);
    m_companyPhone->setObjectName(QStringLiteral("companyTel"));
    m_companyAddress = fieldEdit<YVQTextEdit>(tr("Please input the company Address."), frame);
    m_companyAddress->setObjectName(QStringLiteral("companyLocation"));
    m_companyMemo = fieldEdit<YVQTextEdit>(tr("Please input the company Memo."), frame);
    m_companyMemo->setObjectName(QStringLiteral("memo"));

    // The flag only concerns the caption. The inputs captioned with true here are the ones
    // currentPageChanged() insists on, so a change to either needs the same change in the other.
    grid->addWidget(YVQFieldBinding::caption(tr("CompanyNo"), true, frame), 0, 0);
    grid->addWidget(m_companyNo, 0, 1);
    grid->addWidget(YVQFieldBinding::caption(tr("CompanyName"), true, frame), 0, 2);
    grid->addWidget(m_companyName, 0, 3);
    grid->addWidget(YVQFieldBinding::caption(tr("CompanyIntroduce"), false, frame), 1, 0);
    grid->addWidget(m_companyIntroduce, 1, 1);
    grid->addWidget(YVQFieldBinding::caption(tr("CompanyCorporate"), true, frame), 1, 2);
    grid->addWidget(m_companyCorporate, 1, 3);
    grid->addWidget(YVQFieldBinding::caption(tr("CompanyPhone"), false, frame), 2, 0);
    grid->addWidget(m_companyPhone, 2, 1, 1, 3);
    grid->addWidget(YVQFieldBinding::caption(tr("CompanyAddress"), false, frame), 3, 0);
    grid->addWidget(m_companyAddress, 3, 1, 1, 3);
    grid->addWidget(YVQFieldBinding::caption(tr("CompanyMemo"), false, frame), 4, 0);
    grid->addWidget(m_companyMemo, 4, 1, 1, 3);

    // Each call puts the second widget right after the first, so the pairs form a chain. A new
    // input has to be linked in between its neighbours.
    setTabOrder(m_companyNo, m_companyName);
    setTabOrder(m_companyName, m_companyIntroduce);
    setTabOrder(m_companyIntroduce, m_companyCorporate);
    setTabOrder(m_companyCorporate, m_companyPhone);
    setTabOrder(m_companyPhone, m_companyAddress);
    setTabOrder(m_companyAddress, m_companyMemo);

    pageLayout->addWidget(frame);
    return page;
}

QWidget *YVSysInitCompany::createAdminPage()
{
    YVQWidget *page = new YVQWidget(this);
    QVBoxLayout *pageLayout = new QVBoxLayout(page);
    QFrame *frame = panelFrame(page);
    QGridLayout *grid = new QGridLayout(frame);

    m_loginName = fieldEdit<YVQLineEdit>(tr("Please input the company Login name."), frame);
    m_loginName->setObjectName(QStringLiteral("loginName"));
    m_password = fieldEdit<YVQLineEdit>(tr("Please input the company Login passWord."), frame);
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setEchoMode(QLineEdit::Password);
    m_passwordConfirm = fieldEdit<YVQLineEdit>(tr("Please input the password again."), frame);
    m_passwordConfirm->setObjectName(QStringLiteral("passwordConfirm"));
    m_passwordConfirm->setEchoMode(QLineEdit::Password);

    // The administrator logs in as company number, "-" and user name: the hint shows that whole
    // name as it is typed, so nobody types the number twice or wonders which form is wanted.
    m_loginHint = new YVQLabel(frame);
    m_loginHint->setObjectName(QStringLiteral("loginHint"));
    m_loginHint->setWordWrap(true);
    // The whole login name depends on both inputs: going Back and changing the company number must
    // renew the hint as well.
    connect(m_loginName, &QLineEdit::textChanged, this, &YVSysInitCompany::showLoginName);
    connect(m_companyNo, &QLineEdit::textChanged, this, &YVSysInitCompany::showLoginName);
    // Nothing has been typed yet, so no signal has filled the hint. The call reads m_companyNo,
    // m_loginName and m_loginHint, which must all exist by now.
    showLoginName();

    grid->addWidget(YVQFieldBinding::caption(tr("CompanyLoginName"), true, frame), 0, 0);
    grid->addWidget(m_loginName, 0, 1, 1, 3);
    grid->addWidget(m_loginHint, 1, 1, 1, 3);
    grid->addWidget(YVQFieldBinding::caption(tr("CompanyLoginPassWord"), true, frame), 2, 0);
    grid->addWidget(m_password, 2, 1, 1, 3);
    grid->addWidget(YVQFieldBinding::caption(tr("Confirm PassWord"), true, frame), 3, 0);
    grid->addWidget(m_passwordConfirm, 3, 1, 1, 3);

    pageLayout->addWidget(frame);
    pageLayout->addStretch();
    return page;
}

// This page is shown from reply() alone, after the server has reported success.
QWidget *YVSysInitCompany::createFinishPage()
{
    YVQWidget *page = new YVQWidget(this);
    QVBoxLayout *pageLayout = new QVBoxLayout(page);
    QFrame *frame = panelFrame(page);
    QVBoxLayout *frameLayout = new QVBoxLayout(frame);
    YVQLabel *text = new YVQLabel(tr("congratulated !\n") + tr("New company information \n") +
                                      tr("and distribute ccount number and passWord.\n") +
                                      tr("has been build successfully."),
                                  frame);
    text->setAlignment(Qt::AlignCenter);
    frameLayout->addWidget(text);
    pageLayout->addWidget(frame);
    return page;
}

// Turns the page and sets the buttons that belong to it in one step. Welcome has Next and Cancel,
// Company and Admin have Back as well, and Finish has only the Finish button.
void YVSysInitCompany::showPage(int page)
{
    m_pages->setCurrentIndex(page);
    const bool finished = page == FinishPage;
    m_backButton->setVisible(page == CompanyPage || page == AdminPage);
    m_nextButton->setVisible(!finished);
    m_cancelButton->setVisible(!finished);
    m_finishButton->setVisible(finished);
}

bool YVSysInitCompany::requireText(const QString &text, const QString &message)
{
    // Trimming serves the test alone: three spaces count as empty, while the caller's text stays
    // as it was.
    if (!text.trimmed().isEmpty())
        return true;
    YVQMessageBox::show(this, tr("Warning"), message, QString(), QMessageBox::Warning, QMessageBox::Ok,
                        QMessageBox::Ok);
    return false;
}

void YVSysInitCompany::currentPageChanged()
{
    // This is a public slot, so disabling the Next button alone would not keep a call from sending
    // a second request.
    if (m_winState == Sending)
        return;
    switch (m_pages->currentIndex()) {
    case WelcomePage:
        showPage(CompanyPage);
        break;
    case CompanyPage:
        // The && chain stops at the first empty input, so the user gets one warning at a time and
        // the page turns only when all three are filled.
        if (requireText(m_companyNo->text(), tr("Please input company No.")) &&
            requireText(m_companyName->text(), tr("Please input company name")) &&
            requireText(m_companyCorporate->text(), tr("Please input company corporate")))
            showPage(AdminPage);
        break;
    case AdminPage: {
        // The test uses userName(), not the raw input: with company number C01, typing "C01-"
        // leaves an empty user name and is refused.
        if (!requireText(userName(), tr("Please input login name")))
            break;
        // The password is taken exactly as typed: spaces are part of it.
        if (m_password->text().isEmpty()) {
            // Given an empty text, requireText() is sure to show its warning. It is not given the
            // password itself, because it trims and would refuse one made of spaces.
            requireText(QString(), tr("Please input password"));
            break;
        }
        // Compared without trimming and with case, so "abc" and "abc " do not match.
        if (m_password->text() != m_passwordConfirm->text()) {
            requireText(QString(), tr("The two passwords are not the same, please input them again"));
            break;
        }
        // The Admin page stays in view after this; reply() turns to the Finish page once the
        // server has agreed.
        sendRequest(kInitCompany, requestParams());
        break;
    }
    default:
        break;
    }
}

void YVSysInitCompany::goBack()
{
    if (m_winState == Sending)
        return;
    const int page = m_pages->currentIndex();
    // Keeps page - 1 from becoming -1 on the Welcome page and bars the way back from the Finish
    // page, where the company already exists.
    if (page != CompanyPage && page != AdminPage)
        return;
    showPage(page - 1);
    // Coming from Admin, 2 - 1 = 1 is the Company page, and the cursor goes to the number after
    // that page is in view. The step from Company to Welcome sets no focus.
    if (page == AdminPage)
        m_companyNo->setFocus();
}

// Everything except the password is trimmed. Company data go under keys beginning with TDto.,
// while the two login values have plain keys.
QMap<QString, QString> YVSysInitCompany::requestParams() const
{
    const QString companyNo = m_companyNo->text().trimmed();
    QMap<QString, QString> params;
    params.insert(QStringLiteral("TDto.companyNo"), companyNo);
    params.insert(QStringLiteral("TDto.companyName"), m_companyName->text().trimmed());
    params.insert(QStringLiteral("TDto.companyNameShort"), m_companyIntroduce->text().trimmed());
    params.insert(QStringLiteral("TDto.companyLegalPerson"), m_companyCorporate->text().trimmed());
    params.insert(QStringLiteral("TDto.companyTel"), m_companyPhone->text().trimmed());
    params.insert(QStringLiteral("TDto.companyLocation"), m_companyAddress->toPlainText().trimmed());
    params.insert(QStringLiteral("TDto.memo"), m_companyMemo->toPlainText().trimmed());
    // With company number C01, both "admin" and "C01-admin" typed on the Admin page give
    // C01-admin, because userName() has taken the prefix off.
    params.insert(QStringLiteral("loginName"), companyNo + QLatin1Char('-') + userName());
    params.insert(QStringLiteral("password"), m_password->text());
    return params;
}

QString YVSysInitCompany::userName() const
{
    const QString typed = m_loginName->text().trimmed();
    const QString prefix = m_companyNo->text().trimmed() + QLatin1Char('-');
    // An empty company number leaves "-" alone as prefix, and the size test then keeps a name such
    // as "-bob" whole. Case is ignored, so "c01-admin" also yields admin for C01. One prefix is
    // removed, not repeated ones.
    if (prefix.size() > 1 && typed.startsWith(prefix, Qt::CaseInsensitive))
        return typed.mid(prefix.size()).trimmed();
    return typed;
}

void YVSysInitCompany::showLoginName()
{
    const QString companyNo = m_companyNo->text().trimmed();
    const QString user = userName();
    // The hint keeps the room it has taken (its first text takes two lines, a short name one), so
    // the inputs below it stay where they are while the name is typed.
    if (m_loginHint->isVisible())
        m_loginHint->setMinimumHeight(qMax(m_loginHint->minimumHeight(), m_loginHint->height()));
    // The name is put together just as requestParams() does it, so the hint shows what will be
    // sent; the two expressions must stay alike.
    m_loginHint->setText(user.isEmpty() ? tr("Type the user name alone: the login name is the company number, "
                                             "\"-\" and the user name.")
                                        : tr("The administrator logs in as %1.").arg(companyNo + QLatin1Char('-') + user));
}

void YVSysInitCompany::sendRequest(const QString &requestId, const QMap<QString, QString> &params)
{
    if (requestId != kInitCompany)
        return;
    // On failure the state has not yet become Sending, so the buttons remain usable and Next can
    // simply be pressed again.
    if (!request(requestId, QStringLiteral("sys"), kInitCompany, QString(), params)) {
        qWarning("YVSysInitCompany: YVSysInitCompany_InitCompany request could not be sent.");
        YVQMessageBox::show(this, tr("Warning"), tr("The request could not be sent to the server."),
                            QString(), QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    qDebug("YVSysInitCompany: YVSysInitCompany_InitCompany request has been sent.");
    // Set only once request() has accepted the call; reply() ends this state.
    setWinState(Sending);
}

void YVSysInitCompany::reply(const QString &requestId, YVQReply *reply)
{
    // The signal carries the id of the request it answers, and another request's answer must not
    // change this wizard's state.
    if (!reply || requestId != kInitCompany)
        return;
    qDebug("YVSysInitCompany: YVSysInitCompany_InitCompany request got reply.");
    if (reply->rtnStatus() == YVQReplySuccess) {
        // Done enables the buttons again, and showPage() then hides all but Finish.
        setWinState(Done);
        // Once the server has accepted the password, both inputs are emptied; the other entries
        // stay.
        m_password->clear();
        m_passwordConfirm->clear();
        showPage(FinishPage);
        return;
    }
    // The server refused: its reason is shown and the wizard stays on the page with every entry.
    setWinState(Editing);
    // Shown after the state is back to Editing, so the buttons are already enabled behind the box.
    YVQMessageBox::show(this, reply->rtn(), QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
}

void YVSysInitCompany::setWinState(int state)
{
    if (state == m_winState)
        return;
    // Sending is the one state that locks Back, Next and Cancel. Finish needs no lock, being shown
    // only after a success.
    const bool editable = state != Sending;
    m_backButton->setEnabled(editable);
    m_nextButton->setEnabled(editable);
    m_cancelButton->setEnabled(editable);
    m_winState = state;
}
