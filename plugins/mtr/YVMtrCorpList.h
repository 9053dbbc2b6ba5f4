#ifndef YVMTRCORPLIST_H
#define YVMTRCORPLIST_H

#include "YVQPickerWin.h"

// "Company Choose": the companies the session may see, to pick one by its number for the company
// field (YVMtrCorpSelect). OK hands back the current company's number and closes; without one it
// warns and stays.
class YVMtrCorpList : public YVQPickerWin
{
    Q_OBJECT
public:
    YVMtrCorpList(YVQAppWinBase *callingWindow, QWidget *parent);
    static YVQPickerSpec pickerSpec();

signals:
    void selectedItemChangedSignal(QString companyNo);

public slots:
    void closeWin();
};

#endif
