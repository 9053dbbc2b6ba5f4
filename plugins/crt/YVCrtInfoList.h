#ifndef YVCRTINFOLIST_H
#define YVCRTINFOLIST_H

#include "YVQRecordListPane.h"

// The certificates of the chosen type (and the types below it) that are not out of date, page by
// page: add (under the chosen type), edit, delete and invalidate. Its selection is the
// certificate's number, type name and status ({crtNo, stdName, crtStatusNo}).
class YVCrtInfoList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVCrtInfoList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();

public slots:
    void openAddWin() override;
    void invalidCrt();

protected:
    YVQRecordDialog *createDialog(int mode, const QString &key) override;
    void otherReply(const QString &requestId, YVQReply *reply) override;

private:
    QString m_invalidating;
};

#endif
