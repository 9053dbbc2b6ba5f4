#ifndef YVSYNCDATASYNCHRONIZATIONWIN_H
#define YVSYNCDATASYNCHRONIZATIONWIN_H

#include "YVQAppWinBase.h"
#include "sync_names.h"

#include <QList>
#include <QString>

class QGroupBox;
class QHBoxLayout;
class QTabWidget;
class QVBoxLayout;
class YVQLabel;
class YVQLineEdit;
class YVQPushButton;
class YVQRadioButton;
class YVQReply;
class YVQShipSelect;
class YVQWindowRights;

// "Sync. Immediate": the three-page wizard with which one ship's data goes between the ship's
// installation and the office. The side is the installation's (on board: the ship's steps;
// ashore: the office's, for the ship the user picks). Page 0 names the ship; the server's latest
// log entry of that ship gives the stage of the four-step cycle (its number modulo 4), and page 1
// offers the choices of that stage, over the network or by package; page 2 shows the result.
//
// Each choice sends one request; one that makes a package goes on to download it and save it in
// the chosen folder under the ship name and the date. Next and Cancel are disabled while a request
// runs. A request that cannot be sent, or a package the server does not name, returns to the page
// with a message; a failed reply is shown and closes the window.
class YVSyncDataSynchronizationWin : public YVQAppWinBase
{
    Q_OBJECT
    YV_NAMES(YVSyncDataSynchronizationWin)
    Q_PROPERTY(int syncState READ syncState)
    Q_PROPERTY(int buttonMode READ buttonMode)
public:
    explicit YVSyncDataSynchronizationWin(QWidget *parent = nullptr);

    // 0 before the log; 1, 4, 5, 6 on board and 7, 8, 9, 10 ashore for the stages 0 to 3.
    int syncState() const;
    // 0 waiting, 1 idle, 2 closing.
    int buttonMode() const;

private:
    enum PathKind { NoPath, FolderPath, FilePath };
    struct Option
    {
        YVQRadioButton *button = nullptr;
        QString request;
        PathKind path = NoPath;
        YVQLineEdit *field = nullptr;
        YVQPushButton *browse = nullptr;
    };
    struct Group
    {
        QGroupBox *box = nullptr;
        QList<Option> options;
    };

    void buildPages();
    void buildGroup(int index);
    void changePage(int page, bool hideNext, bool hideCancel, bool hideFinish);
    void showButtons();
    void setResultText(const QString &message);
    void setButtonState(int mode);
    bool execRequest(const QString &name, const QMap<QString, QString> &params);
    void runOption();
    QString scanFile();
    QString scanFolder();
    void dealSyncLog(const QVariant &body);
    void downloadZip(const QVariant &body);
    void saveZip(const QString &localPath);
    // Back to idle on the page with the message.
    void idleWith(const QString &message);
    // The path of a choice of a stage's group: chosen in the folder or file chooser of its kind,
    // or its path button enabled while the choice is on.
    void scanPath(int group, int option);
    void enablePath(int group, int option, bool on);

    bool m_isShip = false;
    QString m_zipPath;
    QString m_saveFolder;
    QString m_packageFile;
    int m_syncState = 0;
    QString m_shipNo;
    int m_buttonMode = 1;
    // The page's wish for Next, before the rights have their say.
    bool m_nextWanted = true;
    int m_shownGroup = -1;

    QVBoxLayout *m_mainLayout = nullptr;
    QHBoxLayout *m_buttonRow = nullptr;
    QTabWidget *m_pages = nullptr;
    YVQPushButton *m_next = nullptr;
    YVQPushButton *m_cancel = nullptr;
    YVQPushButton *m_finish = nullptr;
    YVQLabel *m_welcome = nullptr;
    YVQShipSelect *m_ship = nullptr;
    QList<Group> m_groups;
    YVQLabel *m_result = nullptr;
    YVQWindowRights *m_rights = nullptr;
};

#endif
