#ifndef YVPSNSINGALEMENTLIST_H
#define YVPSNSINGALEMENTLIST_H

#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "psn_names.h"

// The looks of the employee chosen in "Psn. Information" (height, weight ...: one value per looks
// type, in the type's unit), with add, edit, delete and print.
class YVPsnSingalementList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVPsnSingalementList)
public:
    static YVQRecordFamily listFamily();

    YVPsnSingalementList(YVQAppWinBase *owner, QWidget *parent);
};

// Adds a looks value to the employee, or edits one; the chosen type shows its unit beside the
// value.
class YVPsnSingalementAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVPsnSingalementAdd)
public:
    static YVQRecordFamily dialogFamily();

    YVPsnSingalementAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                        const QString &empNo);

signals:
    // A save went through: the entry's number, 0 after an add, 1 after an edit.
    void SingalementUpdateSignal(QString psnLooksNo, int mode);

protected:
    void exchangeData(bool toRecord) override;

private slots:
    // Shows the unit of the chosen type.
    void showUnit();
};

#endif
