#ifndef YVWOSINFODETAIL_H
#define YVWOSINFODETAIL_H

#include "YVQRecordDetailPane.h"

class YVQToolBar;

// Every field of one work order, read-only, with "Print Wos Order" above them (not in mode "0"),
// which opens the report viewer.
class YVWosInfoDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVWosInfoDetail(YVQAppWinBase *owner, QWidget *parent, const QString &woNo = QString(),
                    const QString &mode = QStringLiteral("1"));
    static YVQRecordFamily family();

    YVQToolBar *toolBar() const;

public slots:
    void openPrintWin();

private:
    YVQToolBar *m_toolBar = nullptr;
};

#endif
