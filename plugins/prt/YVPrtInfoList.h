#ifndef YVPRTINFOLIST_H
#define YVPRTINFOLIST_H

#include "YVQRecordListPane.h"
#include "prt_names.h"

// The part catalogue: the parts of the chosen part type (and of the types below it), page by
// page, with add, copy, edit, delete, refresh and print. Add and copy need a type below the root.
// Also the list of the part picker, where its toolbar is hidden.
class YVPrtInfoList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVPrtInfoList)
public:
    YVPrtInfoList(YVQAppWinBase *owner, QWidget *parent);

public slots:
    void openAddWin() override;
    void openCopyWin() override;

protected:
    YVQRecordDialog *createDialog(int mode, const QString &key) override;

private slots:
    void announcePart(const QVariantMap &values);

private:
    QString m_stdNo;
    QString m_rootNo;
};

#endif
