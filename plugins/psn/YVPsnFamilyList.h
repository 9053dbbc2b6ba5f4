#ifndef YVPSNFAMILYLIST_H
#define YVPSNFAMILYLIST_H

#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "psn_names.h"

// The family members of the employee chosen in "Psn. Information", with add, edit, delete and
// print.
class YVPsnFamilyList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVPsnFamilyList)
public:
    static YVQRecordFamily listFamily();

    YVPsnFamilyList(YVQAppWinBase *owner, QWidget *parent);
};

// Adds a family member to the employee, or edits one: kinship, sex and political status come
// from the server's lists; a birthday lies before today.
class YVPsnFamilyAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    static YVQRecordFamily dialogFamily();

    YVPsnFamilyAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key, const QString &empNo);
signals:
    void familyUpdateSignal(QString key, int mode);
};

#endif
