#ifndef YVPSNCRTINFOPREVIEW_H
#define YVPSNCRTINFOPREVIEW_H

#include "YVQAppSubWin.h"

class YVQGraphPreview;
class YVQReply;

// The scan of one crew certificate, downloaded from the shared file service, with zoom and
// Save As. A failed download shows the "no picture" image and says so.
class YVPsnCrtInfoPreview : public YVQAppSubWin
{
    Q_OBJECT
    Q_PROPERTY(bool showsScan READ showsScan)
public:
    static const char *const DownloadRequest;

    // imagePath: the certificate's stored scan path.
    YVPsnCrtInfoPreview(YVQAppWinBase *owner, const QString &imagePath);
    YVQGraphPreview *graph() const { return m_graph; }
    // Whether the scan (not the "no picture" image) is on show.
    bool showsScan() const { return m_showsScan; }

public slots:
    void reply(QString requestId, YVQReply *reply);

private:
    void showFailure();

    YVQGraphPreview *m_graph = nullptr;
    bool m_downloading = false;
    bool m_showsScan = false;
};

#endif
