#ifndef YVSYNCPACKAGEWIN_H
#define YVSYNCPACKAGEWIN_H

#include "YVQAppWinBase.h"

#include <QString>

class QGridLayout;
class QGroupBox;
class QVBoxLayout;
class YVQLabel;
class YVQPushButton;
class YVQReply;
class YVQShipSelect;
class YVQWindowRights;

// A window in which the server makes a package of one ship's data that the user saves: the user
// picks the ship (fixed on board) and presses one button; the window asks the server for the
// package, downloads the file the server names and offers a save dialog.
//
// Close, or Escape, closes the window.
//
// Work states: 1 busy (the buttons and the ship are disabled and the window refuses to close),
// 2 idle, 3 finished (the package is saved and the window closes). Whatever goes wrong - a refused
// request, a reply without a package, a failed download or save - returns to idle with a message.
class YVSyncPackageWin : public YVQAppWinBase
{
    Q_OBJECT
    Q_PROPERTY(int workState READ workState)
public:
    int workState() const;

public slots:
    void ectractSync();
    void reply(const QString &name, YVQReply *reply);

protected:
    // What a kind of package window says and sends; every text is translated by the subclass.
    struct Kind
    {
        QString code;        // window code of the rights
        QString action;      // authority name of the button
        QString request;     // the request that makes the package
        QString downRequest; // the name the package's download goes under
        QString hint;
        QString button;
        QString busy; // the status while the server works
        QString done; // the success message
        // Asked (with the ship name for %1) before the request goes; empty: nothing is asked.
        QString question;
        bool sendsCompany = false; // the request names the session's company
        QSize least;               // the window's least size
    };
    YVSyncPackageWin(const Kind &kind, QWidget *parent);

    void closeEvent(QCloseEvent *event) override;

private:
    bool execRequest(const QString &name, const QMap<QString, QString> &params);
    void setRelativePath(const QVariant &body);
    void downPath(const QString &localPath);
    void setWorkState(int state);
    // Back to idle with the message, the downloaded file (if any) removed.
    void fail(const QString &message, const QString &downloaded = QString());

    Kind m_kind;
    int m_workState = 2;
    QString m_shipNo;
    QString m_companyNo;
    QGroupBox *m_groupBox = nullptr;
    QGridLayout *m_layout = nullptr;
    QVBoxLayout *m_groupLayout = nullptr;
    YVQLabel *m_hint = nullptr;
    YVQLabel *m_status = nullptr;
    YVQPushButton *m_button = nullptr;
    YVQPushButton *m_close = nullptr;
    YVQShipSelect *m_ship = nullptr;
    YVQWindowRights *m_rights = nullptr;
};

#endif
