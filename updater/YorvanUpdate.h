#ifndef YORVANUPDATE_H
#define YORVANUPDATE_H

#include "DownloadProgress.h"
#include "UpdateInstaller.h"
#include "UpdateSettings.h"

#include <QHash>
#include <QList>
#include <QVariantList>
#include <QWidget>

class ChangeFile;
class ChangeLog;
class QKeyEvent;
class QLabel;
class QProgressBar;
class QPushButton;
class YVQDataEngine;
class YVQDtoObject;
class YVQSignalObject;
class YVQTabWidget;

// The updater's window. Its first page asks whether to upgrade now; its second page follows the
// update: the version list, then for each newer version its file list, the downloads one after
// another, the checked installation and the settings rewrite. Every way out starts the main program.
class YorvanUpdate : public QWidget
{
    Q_OBJECT
public:
    enum Page { ConfirmPage = 0, UpgradePage = 1 };

    explicit YorvanUpdate(const UpdateSettings &settings, QWidget *parent = nullptr,
                          Qt::WindowFlags flags = Qt::WindowFlags());
    ~YorvanUpdate() override;

    int currentPage() const;
    QString statusText() const;
    int progressValue() const;
    int progressMaximum() const;

    // Loads the program's translation from data/translation/chn when it is there.
    static void loadTranslator();

signals:
    // The updater's work has ended: the main program was started (or failed to start) and the
    // window closes.
    void finished();

public slots:
    void currentPageChanged();
    void closeWindow();
    void cancelUpgrade();
    void reply(YVQSignalObject *signalObject);
    void downloadProgressEvent(qint64 bytesReceived, qint64 bytesTotal);
    void downloadFinishedEvent();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setupUi();
    QWidget *createConfirmPage();
    QWidget *createUpgradePage();
    void setRowIcon(QLabel *label, const QString &imageName);

    void changeLogsArrived(YVQSignalObject *signalObject);
    void changeFilesArrived(YVQSignalObject *signalObject);
    void requestChangeFiles(ChangeLog *log);
    void startNextDownload();
    bool startDownload(const QUrl &url);
    void installVersion();
    // Undoes the version in progress, shows why and ends the update.
    void failUpdate(const QString &message, const QString &detail = QString());
    void releaseListObject();
    static QString replyProblem(YVQSignalObject *signalObject);
    // Reads a list reply into records of the prototype's class (kept until the window goes) and
    // releases the list request; empty when the list was read, else what went wrong.
    QString takeList(YVQSignalObject *signalObject, YVQDtoObject &prototype, QList<YVQDtoObject *> *parsed,
                     QVariantList *raw);
    // Empty when the file list is the one the trusted key signed for the version, else why not.
    QString checkSignature(ChangeLog *log, const QList<ChangeFile *> &files) const;

    YVQDataEngine *m_engine = nullptr;
    UpdateSettings m_settings;
    UpdateInstaller m_installer;
    DownloadProgress m_progress;

    QList<ChangeLog *> m_pendingChangeLogs;
    QList<ChangeFile *> m_pendingChangeFiles;
    QList<YVQDtoObject *> m_records;
    // What the signed lists add beside the records: each version's signature and each file's SHA-256.
    QHash<ChangeLog *, QString> m_signatures;
    QHash<ChangeFile *, QString> m_sha256;
    qlonglong m_installedNumber = 0;
    YVQSignalObject *m_listSignalObject = nullptr;
    YVQSignalObject *m_downloadSignalObject = nullptr;
    bool m_downloading = false;
    bool m_closing = false;

    YVQTabWidget *m_pages = nullptr;
    QLabel *m_statusLabel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_loadIcon = nullptr;
    QLabel *m_installIcon = nullptr;
};

#endif
