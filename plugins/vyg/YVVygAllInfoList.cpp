/*
 * Describes a ship's voyages as one record family and offers them in a picker. The family fixes
 * the record type, key, columns and list request; the picker's description embeds that family,
 * supplies the ship number and asks for a voyage number before it accepts a choice. The
 * constructor passes the finished description to the base. The same family is also joined under a
 * name of its own, with the plain list pane as its window type.
 */
#include "YVVygAllInfoList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVQRecordListPane.h"

#include "VygVoyageInfo.h"

YVQRecordFamily YVVygAllInfoList::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("vyg");
    f.textContext = "YVVygAllInfoList";
    f.record = [] {
        return new VygVoyageInfo;
    };
    f.keyProperty = QStringLiteral("voyageNo");
    // The port codes and the status code are bound although they have no column; the columns show
    // the matching names.
    f.bound = {QStringLiteral("comPassgaeNo"),   QStringLiteral("comPassgaeName"),
               QStringLiteral("planStartPort"),  QStringLiteral("planStartPortName"),
               QStringLiteral("planArrivePort"), QStringLiteral("planArrivePortName"),
               QStringLiteral("voyageName"),     QStringLiteral("voyageNameEn"),
               QStringLiteral("memo"),           QStringLiteral("voyageStatusCd")};
    f.columns = {
        YVQColumnSpec("voyageName", QT_TRANSLATE_NOOP("YVVygAllInfoList", "Voyage Name")).wide(80),
        YVQColumnSpec("planStartPortName", QT_TRANSLATE_NOOP("YVVygAllInfoList", "Start Port Name"))
            .wide(120),
        YVQColumnSpec("planArrivePortName", QT_TRANSLATE_NOOP("YVVygAllInfoList", "Arrive Port Name"))
            .wide(100),
        YVQColumnSpec("voyageStatusName", QT_TRANSLATE_NOOP("YVVygAllInfoList", "voyageStatusName"))
            .wide(100)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH")};
    f.upstreamParams = {QStringLiteral("shipNo")};
    f.listGet = {QStringLiteral("YVVygAllInfoList_GetVygInfoList"), QStringLiteral("vygVoyageInfoList")};
    return f;
}

YVQPickerSpec YVVygAllInfoList::description(const QString &shipNo)
{
    YVQPickerSpec s;
    s.textContext = "YVVygAllInfoList";
    s.title = QT_TRANSLATE_NOOP("YVVygAllInfoList", "Voyage Information List");
    s.size = QSize(540, 320);
    s.margin = 0;
    s.list = YVQPickerSpec::familyList(family(), QStringLiteral("vygTemplateList"));
    // The name must equal the family's upstream parameter, or the list request would lack its
    // ship.
    s.params = {{QStringLiteral("shipNo"), shipNo}};
    // This is the family's key property, so a choice without a voyage number meets the message
    // below.
    s.required = {QStringLiteral("voyageNo")};
    s.missing = QT_TRANSLATE_NOOP("YVVygAllInfoList", "Please select a voyage");
    s.okText = QT_TRANSLATE_NOOP("YVVygAllInfoList", "ok");
    return s;
}

YVVygAllInfoList::YVVygAllInfoList(YVQAppWinBase *owner, QWidget *parent, const QString &shipNo)
    : YVQPickerWin(owner, parent, description(shipNo))
{
    setObjectName(QStringLiteral("YVVygAllInfoList"));
}

namespace {

const YVQFamilyJoin<YVQRecordListPane> joinTemplates(&YVVygAllInfoList::family,
                                                     QStringLiteral("vygTemplates"));

} // namespace
