#ifndef YVTIVCHANGEPWD_H
#define YVTIVCHANGEPWD_H

#include "YVQAppWinBase.h"

class QGridLayout;
class QKeyEvent;
class YVQAppMainWin;
class YVQLabel;
class YVQLineEdit;
class YVQPushButton;

// The form of the password change: old password, new password and its confirmation. The server
// decides whether the old password is right; after a change the lock screen compares with the new
// one.
class YVTIVChangePwd : public YVQAppWinBase
{
    Q_OBJECT
public:
    YVTIVChangePwd(YVQAppMainWin *owner, QWidget *parent);
    ~YVTIVChangePwd() override;

signals:
    void changePwdSuccess();

public slots:
    void changePassword();
    void resetInput();
    void reply(const QString &name, YVQReply *reply);
    void cancel();

protected slots:
    // A slot as well, so that a peer may hand the form a key by name.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showError(const QString &detail);

    YVQAppMainWin *m_owner = nullptr;
    QGridLayout *m_layout = nullptr;
    YVQLineEdit *m_oldEdit = nullptr;
    YVQLineEdit *m_newEdit = nullptr;
    YVQLineEdit *m_confirmEdit = nullptr;
    YVQPushButton *m_okButton = nullptr;
    YVQPushButton *m_resetButton = nullptr;
    YVQPushButton *m_cancelButton = nullptr;
};

#endif
