#ifndef YVSYSINITCOMPANY_H
#define YVSYSINITCOMPANY_H

#include "YVQAppWinBase.h"

#include <QMap>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;
class YVQLabel;
class YVQLineEdit;
class YVQPushButton;
class YVQReply;
class YVQTabWidget;
class YVQTextEdit;

// The wizard that creates a company on the server together with the login of its first
// administrator: Welcome, Company, Admin and Finish pages, one request at the end. Back leads from
// the Company and Admin pages to the page before.
//
// The administrator's password is typed twice, masked, and goes unchanged (never trimmed) into
// the request only. A request that cannot be sent, or that the server refuses, leaves the wizard
// on its page with everything typed, ready to try again.
class YVSysInitCompany : public YVQAppWinBase
{
    Q_OBJECT
public:
    enum Page { WelcomePage = 0, CompanyPage = 1, AdminPage = 2, FinishPage = 3 };
    // 0 editing, 1 request under way (Next and Cancel disabled), 2 done.
    enum WinState { Editing = 0, Sending = 1, Done = 2 };

    explicit YVSysInitCompany(QWidget *parent = nullptr);
    ~YVSysInitCompany() override;

    int currentPage() const;
    int winState() const;

public slots:
    // The Next button: checks the current page and moves on, or sends the request from the Admin page.
    void currentPageChanged();
    void reply(const QString &requestId, YVQReply *reply);

private:
    void initUI();
    QWidget *createWelcomePage();
    QWidget *createCompanyPage();
    QWidget *createAdminPage();
    QWidget *createFinishPage();
    void setWinState(int state);
    void sendRequest(const QString &requestId, const QMap<QString, QString> &params);
    void showPage(int page);
    // The Back button: the page before the Company or Admin page, everything typed kept.
    void goBack();
    // A warning box with the text; false when the field is empty (spaces only count as empty).
    bool requireText(const QString &text, const QString &message);
    QMap<QString, QString> requestParams() const;
    // The user name of the administrator: what was typed, without the company number and "-" a
    // user may type in front of it (the login name gets them once, not twice).
    QString userName() const;
    void showLoginName();

    int m_winState = Editing;
    YVQTabWidget *m_pages = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
    QHBoxLayout *m_buttonLayout = nullptr;
    YVQPushButton *m_backButton = nullptr;
    YVQPushButton *m_nextButton = nullptr;
    YVQPushButton *m_cancelButton = nullptr;
    YVQPushButton *m_finishButton = nullptr;

    YVQLineEdit *m_companyNo = nullptr;
    YVQLineEdit *m_companyName = nullptr;
    YVQLineEdit *m_companyIntroduce = nullptr;
    YVQLineEdit *m_companyCorporate = nullptr;
    YVQLineEdit *m_companyPhone = nullptr;
    YVQTextEdit *m_companyAddress = nullptr;
    YVQTextEdit *m_companyMemo = nullptr;

    YVQLineEdit *m_loginName = nullptr;
    YVQLabel *m_loginHint = nullptr;
    YVQLineEdit *m_password = nullptr;
    YVQLineEdit *m_passwordConfirm = nullptr;
};

#endif
