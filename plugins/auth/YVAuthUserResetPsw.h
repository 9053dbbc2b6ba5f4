#ifndef YVAUTHUSERRESETPSW_H
#define YVAUTHUSERRESETPSW_H

#include "YVQAppSubWin.h"

class YVQEditToolBar;
class YVQLineEdit;
class YVQPaneRequest;
class YVQReply;

// Gives the user with the key (full login name) a new password, typed twice. The password travels
// exactly as typed; an empty or blank one is refused before anything is sent.
class YVAuthUserResetPsw : public YVQAppSubWin
{
    Q_OBJECT
public:
    YVAuthUserResetPsw(YVQAppWinBase *owner, QWidget *parent, const QString &loginName);

    bool getSaveOrNot() override;

signals:
    void userUpdateSignal();

public slots:
    void saveInfo() override;
    void resetInput();
    void reply(QString requestId, YVQReply *reply);

private:
    void warn(const QString &text, const QString &detail);

    QString m_key;
    QString m_savedFlag = QStringLiteral("0");
    YVQAppWinBase *m_owner = nullptr;
    YVQPaneRequest *m_requests = nullptr;
    YVQEditToolBar *m_toolBar = nullptr;
    YVQLineEdit *m_password = nullptr;
    YVQLineEdit *m_again = nullptr;
};

#endif
