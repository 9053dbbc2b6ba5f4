#ifndef YVPSNCONTRACTINFOLIST_H
#define YVPSNCONTRACTINFOLIST_H

#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "psn_names.h"

// The employment contracts of the employee chosen in "Psn. Information": download of the
// attachment into a folder the user chooses, add, edit, delete and print.
class YVPsnContractInfoList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVPsnContractInfoList)
public:
    static const char *const DownloadRequest;
    static YVQRecordFamily listFamily();

    YVPsnContractInfoList(YVQAppWinBase *owner, QWidget *parent);

signals:
    void selectedContractChangedSignal(QString empNo, QString contractNo);

public slots:
    void downLoadContractInfo();

private slots:
    void downloadReply(const QString &requestId, YVQReply *reply);

private:
    // The stored path of the attachment being fetched (empty while none is).
    QString m_fetching;
};

// Adds a contract to the employee, with an attachment (the family's file input, a new contract's
// only: uploaded before the contract is saved, which names the code the server gave the file), or
// edits one, which keeps the stored attachment.
class YVPsnContractInfoAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVPsnContractInfoAdd)
public:
    static const char *const UploadRequest;
    static YVQRecordFamily dialogFamily();

    YVPsnContractInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                         const QString &empNo);

signals:
    void contractListUpdateSignal(QString key, int mode);
};

#endif
