#ifndef YVMTRCORPINFOLIST_H
#define YVMTRCORPINFOLIST_H

#include "YVQRecordListPane.h"
#include "mtr_names.h"

// The company material catalogue: the materials filed under the chosen tree node, page by page,
// with add, edit, delete, refresh and print (the toolbar hidden where it is only picked from). Add
// needs a node below the root.
class YVMtrCorpInfoList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVMtrCorpInfoList)
public:
    YVMtrCorpInfoList(YVQAppWinBase *owner, QWidget *parent, bool showToolbar);

public slots:
    void openPrintWin() override;

protected:
    YVQRecordDialog *createDialog(int mode, const QString &key) override;

private slots:
    void announceMaterial(const QVariantMap &values);

private:
    QString m_stdNo;
    QString m_rootNo;
};

#endif
