/*
 * Offers the company's shipping lines in a small picker window and hands the picked one back as
 * six texts. family() describes the list, description() wraps it in a window with title, size and
 * button, and the constructor turns the list's rowSelected into selectedLineInfoSignal. The order
 * of handBack decides which value lands in which signal argument.
 */
#include "YVVygLineSelectList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVQRecordListPane.h"

#include "VygCompanyPassageInfo.h"

YVQRecordFamily YVVygLineSelectList::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("vyg");
    // Names the translation context outright, because the list is a plain YVQRecordListPane rather
    // than a class of this name. It must equal the context in the QT_TRANSLATE_NOOP texts below.
    f.textContext = "YVVygLineSelectList";
    f.record = [] {
        return new VygCompanyPassageInfo;
    };
    f.keyProperty = QStringLiteral("comPassgaeNo");
    f.bound = {QStringLiteral("comPassgaeName"), QStringLiteral("startPort"), QStringLiteral("startPortName"),
               QStringLiteral("arrivePort"), QStringLiteral("arrivePortName")};
    f.columns = {
        YVQColumnSpec("comPassgaeName", QT_TRANSLATE_NOOP("YVVygLineSelectList", "shipLine Name")).wide(80),
        YVQColumnSpec("startPortName", QT_TRANSLATE_NOOP("YVVygLineSelectList", "Start Port")).wide(120),
        YVQColumnSpec("arrivePortName", QT_TRANSLATE_NOOP("YVVygLineSelectList", "Arrive Port")).wide(100),
        YVQColumnSpec("passageTypeName", QT_TRANSLATE_NOOP("YVVygLineSelectList", "shipLine Type")).wide(100)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH")};
    // The company's line list, read whole under the picker's own name.
    f.listGet = YVQRequestSpec(QStringLiteral("YVVygPassageList_GetLineList"), QStringLiteral("vygCompanyPassageInfoList"))
                    .mappedTo(QStringLiteral("YVVygLineInfoList_GetShipLineList"));
    return f;
}

YVQPickerSpec YVVygLineSelectList::description()
{
    YVQPickerSpec s;
    s.textContext = "YVVygLineSelectList";
    s.title = QT_TRANSLATE_NOOP("YVVygLineSelectList", "Voyage Information List");
    s.size = QSize(400, 300);
    s.margin = 0;
    s.list = YVQPickerSpec::familyList(family(), QStringLiteral("vygLineSelectList"));
    s.throughOwner = true;
    // The order is fixed by the signal: position 0 is the line's number, 2 the start port's number
    // and 5 the arrive port's name. Swapping two entries would still compile but hand over the
    // wrong values.
    s.handBack = {QStringLiteral("comPassgaeNo"), QStringLiteral("comPassgaeName"), QStringLiteral("startPort"),
                  QStringLiteral("startPortName"), QStringLiteral("arrivePort"), QStringLiteral("arrivePortName")};
    s.okText = QT_TRANSLATE_NOOP("YVVygLineSelectList", "ok");
    return s;
}

YVVygLineSelectList::YVVygLineSelectList(YVQAppWinBase *owner, QWidget *parent)
    : YVQPickerWin(owner, parent, description())
{
    setObjectName(QStringLiteral("YVVygLineSelectList"));
    // Collects the values in handBack order. A row without a name adds an empty text instead of
    // skipping it, so later values keep their places; an empty row gives six empty texts.
    connect(list(), &YVQRecordListPane::rowSelected, this, [this](const QVariantMap &row) {
        QStringList values;
        for (const QString &name : spec().handBack)
            values.append(row.value(name).toString());
        // QStringList::value() gives an empty text past the end, so a shorter handBack would not
        // read out of bounds.
        emit selectedLineInfoSignal(values.value(0), values.value(1), values.value(2), values.value(3),
                                    values.value(4), values.value(5));
    });
}

namespace {

// Joined for YVQRecordListPane, the class that shows this family; the name "vygLines" marks this
// family among those joined for the same class.
const YVQFamilyJoin<YVQRecordListPane> joinLineSelect(&YVVygLineSelectList::family, QStringLiteral("vygLines"));

} // namespace
