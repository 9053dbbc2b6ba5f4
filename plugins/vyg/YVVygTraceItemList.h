#ifndef YVVYGTRACEITEMLIST_H
#define YVVYGTRACEITEMLIST_H

#include "YVQRecordListPane.h"
#include "vyg_names.h"

// The execution records of the voyage item chosen above ("itemPlanNo", with its voyage and
// status): add, edit and delete in their form, except for a finished item ("100040"), whose
// records are read only.
class YVVygTraceItemList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVVygTraceItemList)
public:
    YVVygTraceItemList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();

    bool readOnly() const;
    void follow(const QVariantMap &params) override;

protected:
    void getListReply(YVQReply *reply) override;
};

#endif
