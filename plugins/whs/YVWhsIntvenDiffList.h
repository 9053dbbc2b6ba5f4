#ifndef YVWHSINTVENDIFFLIST_H
#define YVWHSINTVENDIFFLIST_H

#include "YVQRecordListPane.h"

// The difference lines of one stock check inside its dialog: a line added by hand
// (YVWhsCheckEntityAdd), a line's count edited (YVWhsEditCheckRecord), a line deleted. It follows
// the saved check's number ("wscNo"): until the check has one there is nothing to read or add.
class YVWhsIntvenDiffList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVWhsIntvenDiffList(YVQAppWinBase *owner, QWidget *parent);
public slots:
    void changeByWhsNo(QString whsNo);
    void deleteRecord();
    // The lines are never printed from here: the toolbar offers no Print.
    void initUI();

signals:
    // After every list answer taken (a refused one is none).
    void dateCompleteSignal();

protected:
    void getListReply(YVQReply *reply) override;
};

#endif
