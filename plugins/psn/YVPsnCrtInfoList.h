#ifndef YVPSNCRTINFOLIST_H
#define YVPSNCRTINFOLIST_H

#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"

#include <QPointer>

class QLineEdit;
class YVPsnCrtInfoPreview;

// The certificates of the employee chosen in "Psn. Information": preview of the scan, add, edit,
// delete and print.
class YVPsnCrtInfoList : public YVQRecordListPane
{
    Q_OBJECT
public:
    static YVQRecordFamily listFamily();

    YVPsnCrtInfoList(YVQAppWinBase *owner, QWidget *parent);

    // The preview opened last (null once it has gone).
    YVPsnCrtInfoPreview *previewWindow() const;

public slots:
    void openPsnCreAddWin();
    void openPsnCreEditWin();
    void deleteCrtInfo();
    void previewCrtInfo();
    // The records of that employee.
    void changeByKey(QString empNo);


private:
    QPointer<YVPsnCrtInfoPreview> m_preview;

signals:
    // The current certificate's employee and number; two empty texts when there is none.
    void selectedItemChangedSignal(QString empNo, QString psnCertNo);
};

// Adds a certificate to the employee, with its scan, or edits one. A save checks the form first,
// then uploads a newly chosen scan to the shared file service and only then saves the certificate
// with the stored path; a save from the question on closing takes the same road. An edit keeps
// the stored scan.
class YVPsnCrtInfoAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    static const char *const UploadRequest;
    static YVQRecordFamily dialogFamily();

    YVPsnCrtInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key, const QString &empNo);

    // The server path of the scan uploaded last; empty until an upload succeeded.
    QString attachPath() const;

signals:
    void crtInfoUpdatedSignal(QString key, int mode);

public slots:
    void saveCrtInfoUpLoad();
    void saveInfo() override;
    void resetInput() override;
    void openScanWin();

protected:
    QMap<QString, QString> saveParams() const override;

private slots:
    void uploadReply(const QString &requestId, YVQReply *reply);

private:
    QLineEdit *m_scanFile = nullptr;
    QString m_attachPath;
    QString m_uploadedFile;
    bool m_uploading = false;
};

#endif
