#ifndef YVWOSINFODETAIL_H
#define YVWOSINFODETAIL_H

#include "YVQAppSubWin.h"
#include "wos_names.h"

struct YVQRecordFamily;
class YVQRecordDetailPane;
class YVQToolBar;

// Every field of one work order, read-only, with "Print Wos Order" above them (not in mode "0"),
// which opens the report viewer. A pane of the work-order windows, asking through its owner; or,
// made by window(), the "Wos. Detail" window of one work order, asking through itself so that two
// such windows never take each other's answer.
class YVWosInfoDetail : public YVQAppSubWin
{
    Q_OBJECT
    YV_NAMES(YVWosInfoDetail)
public:
    YVWosInfoDetail(YVQAppWinBase *owner, QWidget *parent, const QString &woNo = QString(),
                    const QString &mode = QStringLiteral("1"));
    // A window of its own over the owner, without the print action.
    static YVWosInfoDetail *window(QWidget *owner, const QString &woNo);
    static YVQRecordFamily family();

    YVQToolBar *toolBar() const;
    // The fields, as the kit's detail pane shows them.
    YVQRecordDetailPane *detail() const;

signals:
    // The work order on show is not there any more.
    void recordGone(QString woNo);

private:
    YVWosInfoDetail(QWidget *parent, const QString &woNo);
    void build(YVQAppWinBase *sender, const QString &woNo, const QString &mode);

    YVQRecordDetailPane *m_detail = nullptr;
    YVQToolBar *m_toolBar = nullptr;
};

#endif
