#include "YVPsnAlarmList.h"

#include "YVQRecordFamily.h"

YVQRecordFamily YVPsnAlarmList::alarmFamily(const QString &windowCode, const QByteArray &textContext)
{
    YVQRecordFamily f;
    f.module = QStringLiteral("psn");
    f.textContext = textContext;
    f.rightsWindow = windowCode;
    f.rightsPane = QStringLiteral("LIST");
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_PRINT")};
    f.upstreamParams = {QStringLiteral("stdNo")};
    // Refresh and print stay at hand before a unit is chosen; Refresh then only empties the list.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarNeverGreyed;
    return f;
}

YVPsnAlarmList::YVPsnAlarmList(const QMetaObject &texts, const QString &name, YVQAppWinBase *owner,
                               QWidget *parent, const YVQRecordFamily &family)
    : YVQRecordListPane(texts, name, owner, parent, family)
{
}

void YVPsnAlarmList::follow(const QVariantMap &params)
{
    // The tree names no unit for a node that is none: the last unit's alarms stay.
    if (params.value(QStringLiteral("stdNo")).toString().isEmpty())
        return;
    YVQRecordListPane::follow(params);
}

void YVPsnAlarmList::changeByKey(QString stdNo, QString includeFlag, QString, QString)
{
    follow({{QStringLiteral("stdNo"), stdNo}, {QStringLiteral("queryType"), includeFlag}});
}
