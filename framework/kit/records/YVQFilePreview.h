#ifndef YVQFILEPREVIEW_H
#define YVQFILEPREVIEW_H

#include "YVQAppSubWin.h"
#include "yvqtcore_global.h"

class QGridLayout;
class YVQGraphPreview;
class YVQReply;

// A picture the server keeps (a drawing, a certificate's scan), in a window of its own with zoom
// in and out, the original size, Save As and Close; what the picture belongs to may stand below
// it (details()). fetch() downloads the stored file through the shared file service and shows it;
// an answer that brings no picture (any status but success, no file, a file that is no picture)
// is announced with failed(), and what the window then does is its owner's.
class YVQTCORE_EXPORT YVQFilePreview : public YVQAppSubWin
{
    Q_OBJECT
public:
    // The file service's download that fetch() names.
    static const char *const DownloadService;

    explicit YVQFilePreview(QWidget *parent);

    YVQGraphPreview *graph() const;
    // The grid below the picture, empty until the window puts something there.
    QGridLayout *details() const;
    // Downloads the file under the address suffix (encoded by the caller) as the request id;
    // false when it could not be sent.
    bool fetch(const QString &requestId, const QString &suffix);
    // Whether the downloaded picture is on show.
    bool showsFile() const;

signals:
    // The download brought no picture; the reply is the answer's (still open while it runs).
    void failed(YVQReply *reply);

public slots:
    // The answers to the window's requests: the download fetch() sent. A window that sends
    // requests of its own answers them and hands the others on to this.
    virtual void reply(QString requestId, YVQReply *reply);

private:
    YVQGraphPreview *m_graph = nullptr;
    QGridLayout *m_details = nullptr;
    QString m_fetching;
    bool m_showsFile = false;
};

#endif
