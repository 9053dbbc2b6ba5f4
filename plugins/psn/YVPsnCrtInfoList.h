#ifndef YVPSNCRTINFOLIST_H
#define YVPSNCRTINFOLIST_H

#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "psn_names.h"

#include <QPointer>

class YVPsnCrtInfoPreview;

// The certificates of the employee chosen in "Psn. Information": preview of the scan, add, edit,
// delete and print.
class YVPsnCrtInfoList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVPsnCrtInfoList)
public:
    static YVQRecordFamily listFamily();

    YVPsnCrtInfoList(YVQAppWinBase *owner, QWidget *parent);

    // The preview opened last (null once it has gone).
    YVPsnCrtInfoPreview *previewWindow() const;

public slots:
    void previewCrtInfo();

private:
    QPointer<YVPsnCrtInfoPreview> m_preview;

signals:
    // The current certificate's employee and number; two empty texts when there is none.
    void selectedItemChangedSignal(QString empNo, QString psnCertNo);
};

// Adds a certificate to the employee, with its scan (the family's file input, a new certificate's
// only: uploaded before the certificate is saved), or edits one, which keeps the stored scan.
class YVPsnCrtInfoAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVPsnCrtInfoAdd)
public:
    static const char *const UploadRequest;
    static YVQRecordFamily dialogFamily();

    YVPsnCrtInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                    const QString &empNo);

signals:
    void crtInfoUpdatedSignal(QString key, int mode);
};

#endif
