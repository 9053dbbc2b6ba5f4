#ifndef YVPSNTRAININGEXPLIST_H
#define YVPSNTRAININGEXPLIST_H

#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "psn_names.h"

// The training of the employee chosen in "Psn. Information", with add, edit, delete and print.
class YVPsnTrainingExpList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVPsnTrainingExpList)
public:
    static YVQRecordFamily listFamily();

    YVPsnTrainingExpList(YVQAppWinBase *owner, QWidget *parent);
};

// Adds a training to the employee, or edits one; it ends no earlier than it starts.
class YVPsnTrainingExpAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    static YVQRecordFamily dialogFamily();

    YVPsnTrainingExpAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                        const QString &empNo);

signals:
    // A save went through: the entry's number, 0 after an add, 1 after an edit.
    void trainingListUpdateSignal(QString trainNo, int mode);
};

#endif
