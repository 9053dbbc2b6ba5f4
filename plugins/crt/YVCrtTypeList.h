#ifndef YVCRTTYPELIST_H
#define YVCRTTYPELIST_H

#include "YVQRecordListPane.h"
#include "crt_names.h"

// The certificate types filed under the type chosen in the tree, page by page. Config, for a leaf
// only, edits which types are filed there in the link editor.
class YVCrtTypeList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVCrtTypeList)
public:
    YVCrtTypeList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();

public slots:
    // The tree's selection: the type's number, its name and whether it is a leaf ("1").
    // leaf: "1" for a leaf of the tree.
    void changeByType(QString stdNo, QString stdName, QString leaf);
    void openConfigWin();

private:
    QString m_typeName;
    bool m_leaf = false;
};

#endif
