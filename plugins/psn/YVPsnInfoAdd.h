#ifndef YVPSNINFOADD_H
#define YVPSNINFOADD_H

#include "YVQRecordDialog.h"

class QLineEdit;
class YVPsnPhotoLabel;

// Adds or edits an employee: thirty-three inputs in two boxes, the second folded behind ">>",
// and a photo chosen on disk. A save checks the form first, then uploads a newly chosen photo to
// the shared file service and only then saves the record with the stored path; a save from the
// question on closing takes the same road. An edit shows the stored photo (fetched as the card
// fetches it) until another is chosen. A photo once uploaded is not sent again for a save that
// was refused. A new employee's department is the unit chosen in the tree.
class YVPsnInfoAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    static const char *const UploadRequest;

    // deptNo, deptName: the unit chosen in the organisation tree.
    YVPsnInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key, const QString &deptNo,
                 const QString &deptName);

    // The server path of the photo uploaded last; empty until an upload succeeded.
    QString attachPath() const;

signals:
    void psnAddUpdateSignal(QString key, int mode);

public slots:
    void saveInfo() override;
    void openScanWin();
    // Sends the photo picked, if any, then saves (what Save does).
    void upLoadImage();

protected:
    QMap<QString, QString> saveParams() const override;
    void exchangeData(bool toRecord) override;

private slots:
    void uploadReply(const QString &requestId, YVQReply *reply);

private:
    YVPsnPhotoLabel *m_photo = nullptr;
    QLineEdit *m_photoFile = nullptr;
    QString m_attachPath;
    QString m_uploadedFile;
    bool m_uploading = false;
};

#endif
