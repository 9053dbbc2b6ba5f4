#ifndef YVPSNCONTRACTINFOLIST_H
#define YVPSNCONTRACTINFOLIST_H

#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"

class QLineEdit;

// The employment contracts of the employee chosen in "Psn. Information": download of the
// attachment into a folder the user chooses, add, edit, delete and print.
class YVPsnContractInfoList : public YVQRecordListPane
{
    Q_OBJECT
public:
    static const char *const DownloadRequest;
    static YVQRecordFamily listFamily();

    YVPsnContractInfoList(YVQAppWinBase *owner, QWidget *parent);

signals:
    void selectedContractChangedSignal(QString empNo, QString contractNo);

public slots:
    void openContractAddWin();
    void openContractEditWin();
    void deleteContractItem();
    void downLoadContractInfo();
    // The records of that employee.
    void changeByKey(QString empNo);

protected:

private slots:
    void downloadReply(const QString &requestId, YVQReply *reply);

private:
    // The stored path of the attachment being fetched (empty while none is).
    QString m_fetching;
};

// Adds a contract to the employee, with an attachment, or edits one. A save checks the dates
// first, then uploads a newly chosen attachment and only then saves the contract with the code
// the server gave the file; a save from the question on closing takes the same road. An edit
// keeps the stored attachment.
class YVPsnContractInfoAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    static const char *const UploadRequest;
    static YVQRecordFamily dialogFamily();

    YVPsnContractInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                         const QString &empNo);

    // The code of the attachment uploaded last; empty until an upload succeeded.
    QString attachCode() const;

signals:
    void contractListUpdateSignal(QString key, int mode);

public slots:
    void upLoadContractInfo();
    void saveInfo() override;
    void resetInput() override;
    void openScanWin();

protected:
    QMap<QString, QString> saveParams() const override;

private slots:
    void uploadReply(const QString &requestId, YVQReply *reply);

private:
    QLineEdit *m_attachFile = nullptr;
    QString m_attachCode;
    QString m_uploadedFile;
    bool m_uploading = false;
};

#endif
