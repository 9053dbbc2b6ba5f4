#ifndef YVWHSINTVENDIFFLIST_H
#define YVWHSINTVENDIFFLIST_H

#include "YVQRecordListPane.h"
#include "whs_names.h"

// The difference lines of one stock check inside its dialog: a line added by hand
// (YVWhsCheckEntityAdd), a line's count edited (YVWhsEditCheckRecord), a line deleted. It follows
// the saved check's number ("wscNo"): until the check has one there is nothing to read or add.
class YVWhsIntvenDiffList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVWhsIntvenDiffList)
public:
    YVWhsIntvenDiffList(YVQAppWinBase *owner, QWidget *parent);

signals:
    // After every list answer taken (a refused one is none).
    void dateCompleteSignal();

protected:
    void getListReply(YVQReply *reply) override;
};

#endif
