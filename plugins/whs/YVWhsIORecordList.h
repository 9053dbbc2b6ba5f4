#ifndef YVWHSIORECORDLIST_H
#define YVWHSIORECORDLIST_H

#include "YVQRecordListPane.h"
#include "whs_names.h"

struct YVWhsSheetVariant;

// The lines of one stock sheet inside its dialog, with add (YVWhsIOEntityAdd), edit
// (YVWhsIOEntityEdit) and delete. It follows the saved sheet's number ("wssIoNo"): until the
// sheet has one there is nothing to read, and no line is added.
class YVWhsIORecordList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVWhsIORecordList)
public:
    YVWhsIORecordList(YVQAppWinBase *owner, QWidget *parent, const YVWhsSheetVariant &variant,
                      const QString &whsNo);
};

#endif
