#ifndef YVPSNPHOTOLABEL_H
#define YVPSNPHOTOLABEL_H

#include "YVQLabel.h"

#include <QPointer>

class YVQAppWinBase;
class YVQReply;

// An employee's photo as the card and the employee dialog show it: a stored photo is fetched once
// per server path into the download folder ("YVPsnInfoDetail_FileDownload", through the window
// given) and taken from there afterwards; without a photo, or while it cannot be had, the
// placeholder picture of the download folder stands in its place.
class YVPsnPhotoLabel : public YVQLabel
{
    Q_OBJECT
public:
    static const char *const DownloadRequest;

    YVPsnPhotoLabel(YVQAppWinBase *window, QWidget *parent, const QSize &size);

    // The placeholder picture: "noPicture.png" of the download folder.
    static QString placeholderFile();
    // The local file the photo is shown from; empty while the placeholder is shown.
    QString photoFile() const;
    // A failed fetch of the shown photo says so in a box (the card's way); silent by default.
    void setWarnsOnFailure(bool warns);

public slots:
    // The stored photo of the server path; an empty path shows the placeholder.
    void showStored(const QString &serverPath);
    // A picture on disk (one the user chose); an empty path shows the placeholder.
    void showFile(const QString &localFile);

signals:
    void photoShown(QString localFile);

private slots:
    void reply(const QString &requestId, YVQReply *reply);

private:
    void fetchStored();

    QPointer<YVQAppWinBase> m_window;
    QString m_photoFile;
    QString m_storedPath;
    QString m_fetching;
    bool m_warns = false;
};

#endif
