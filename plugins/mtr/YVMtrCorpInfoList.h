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

signals:
    // The current row's material (three empty texts when the list has no row); a row without a
    // name is not announced here.
    void selectedItemChangedSignalTwo(QString mtrId, QString mtrName, QString mtrUnitNo);

public slots:
    // A tree node: its number, a ship (not read) and the root of its tree.
    void changeByTree(QString treeNo, QString shipID, QString stdRootNo);
    void openAddWin() override;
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
