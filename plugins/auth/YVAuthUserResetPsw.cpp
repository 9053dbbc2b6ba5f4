#include "YVAuthUserResetPsw.h"

#include "YVQFieldBinding.h"
#include "YVQPaneRequest.h"
#include "YVQRecordFamily.h"
#include "YVQReply.h"

#include "YVQAction.h"
#include "YVQEditToolBar.h"
#include "YVQLabel.h"
#include "YVQLineEdit.h"
#include "YVQMessageBox.h"

#include <YVQDtoRtn.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {
const YVQRequestSpec kReset(QStringLiteral("YVAuthUserResetPsw_ResetPassword"));
} // namespace

YVAuthUserResetPsw::YVAuthUserResetPsw(YVQAppWinBase *owner, QWidget *parent, const QString &loginName)
    : YVQAppSubWin(parent, Qt::Dialog)
    , m_key(loginName)
    , m_owner(owner)
{
    m_requests = new YVQPaneRequest(this, this);
    QVBoxLayout *layout = new QVBoxLayout;
    layout->setContentsMargins(6, 6, 6, 6);
    QHBoxLayout *bar = new QHBoxLayout;
    m_toolBar = new YVQEditToolBar(this);
    bar->addWidget(m_toolBar);
    layout->addLayout(bar);
    QGridLayout *grid = new QGridLayout;
    auto secret = [this](const QString &name, const QString &tip) {
        YVQLineEdit *edit = new YVQLineEdit(this, 100);
        edit->setObjectName(name);
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^.{0,100}$")), edit));
        edit->setStatusTip(tip);
        edit->setEchoMode(QLineEdit::Password);
        return edit;
    };
    m_password = secret(QStringLiteral("password"), tr("Please input new password."));
    m_again = secret(QStringLiteral("passwordAgain"), tr("Please input new password one more time."));
    grid->addWidget(YVQFieldBinding::caption(tr("New Password"), false, this), 0, 0);
    grid->addWidget(m_password, 0, 1);
    grid->addWidget(YVQFieldBinding::caption(tr("New Password Again"), false, this), 1, 0);
    grid->addWidget(m_again, 1, 1);
    layout->addLayout(grid);
    setTabOrder(m_password, m_again);
    setAppLayout(layout);
    resize(360, 120);
    setInitValue();
    setName(tr("Reset Password"));
    connect(m_toolBar->findActionByName(QStringLiteral("YVQSYSACTION_SAVE")), &QAction::triggered, this,
            &YVAuthUserResetPsw::saveInfo);
    connect(m_toolBar->findActionByName(QStringLiteral("YVQSYSACTION_RESET")), &QAction::triggered, this,
            &YVAuthUserResetPsw::resetInput);
    connect(this, &YVQAppWinBase::requestEnd, this, &YVAuthUserResetPsw::reply);
}

void YVAuthUserResetPsw::warn(const QString &text, const QString &detail)
{
    YVQMessageBox::show(this, tr("Warning"), text, detail, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
}

void YVAuthUserResetPsw::saveInfo()
{
    const QString password = m_password->text();
    // Compared and sent exactly as typed; only a password of nothing but blanks is no password.
    if (password.trimmed().isEmpty()) {
        warn(tr("Please input a password"), tr("A password can not be empty or consist of blanks only."));
        m_password->setFocus();
        return;
    }
    if (password != m_again->text()) {
        warn(tr("Please input same password"), tr("Please input same password"));
        m_again->setFocus();
        return;
    }
    if (!m_owner) {
        m_requests->warning(QStringLiteral("Parent window is NULL, could not exec data request."));
        return;
    }
    if (!m_requests->send(kReset, QStringLiteral("auth"),
                          {{QStringLiteral("loginName"), m_key}, {QStringLiteral("password"), password}},
                          YVQPaneRequest::Once))
        return;
    m_toolBar->setEnabled(false);
}

void YVAuthUserResetPsw::reply(QString requestId, YVQReply *reply)
{
    if (!m_requests->accept(requestId, reply))
        return;
    m_toolBar->setEnabled(true);
    if (reply->rtnStatus() != YVQReplySuccess) {
        // The server's reason (too short, for example) is what the user can act on.
        const QString reason = reply->rtn() ? reply->rtn()->message() : QString();
        warn(tr("Failed to edit password."), reason.isEmpty() ? tr("Failed to edit password.") : reason);
        return;
    }
    const QString done = tr("Password edited successfully.");
    YVQMessageBox::show(this, tr("Information"), done, done, QMessageBox::Information, QMessageBox::Ok,
                        QMessageBox::Ok);
    m_savedFlag = QStringLiteral("1");
    close();
    emit userUpdateSignal();
}

void YVAuthUserResetPsw::resetInput()
{
    m_password->clear();
    m_again->clear();
    m_password->setFocus();
}

bool YVAuthUserResetPsw::getSaveOrNot()
{
    if (!contentIsModify())
        return false;
    setWindowModified(false);
    if (m_savedFlag == QLatin1String("1")) {
        m_savedFlag = QStringLiteral("0");
        return false;
    }
    return true;
}
