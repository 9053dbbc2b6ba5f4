#ifndef YVPSNCRTINFOPREVIEW_H
#define YVPSNCRTINFOPREVIEW_H

#include "YVQFilePreview.h"

// The scan of one crew certificate, downloaded from the shared file service, with zoom and
// Save As. A failed download shows the "no picture" image and says so.
class YVPsnCrtInfoPreview : public YVQFilePreview
{
    Q_OBJECT
    Q_PROPERTY(bool showsScan READ showsScan)
public:
    static const char *const DownloadRequest;

    // imagePath: the certificate's stored scan path.
    YVPsnCrtInfoPreview(YVQAppWinBase *owner, const QString &imagePath);
    // Whether the scan (not the "no picture" image) is on show.
    bool showsScan() const { return showsFile(); }

private:
    void showFailure();
};

#endif
