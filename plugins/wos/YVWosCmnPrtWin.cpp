/*
 * Describes a picker over the parts of one component and reports the chosen part as a typed
 * signal. commonPartFamily() defines the list's record, columns and server request; pickerSpec()
 * wraps it in a dialog description and adds the component number as the request's parameter. The
 * constructor gives that description to the base picker and unpacks the map it returns.
 */
#include "YVWosCmnPrtWin.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"
#include "YVQRecordListPane.h"

#include "EquCompPartInfo.h"

namespace {

// The parts fitted to the component, to use in common.
YVQRecordFamily commonPartFamily()
{
    // The NOOP macros only mark texts for translation. The lookup happens later under textContext,
    // so that name must equal the context written in each macro, or the texts stay untranslated.
    YVQRecordFamily f;
    f.module = QStringLiteral("equ");
    f.textContext = "YVWosPickList";
    f.record = [] {
        return new EquCompPartInfo;
    };
    f.keyProperty = QStringLiteral("ecpNo");
    f.bound = {QStringLiteral("ecpPartNo"), QStringLiteral("prtName"), QStringLiteral("unitName"),
               QStringLiteral("ecpUnit")};
    f.columns = {YVQColumnSpec("ecpPartNo", QT_TRANSLATE_NOOP("YVWosPickList", "Part No")).wide(100),
                 YVQColumnSpec("prtName", QT_TRANSLATE_NOOP("YVWosPickList", "Part Name")).wide(100),
                 YVQColumnSpec("ecpUsedNum", QT_TRANSLATE_NOOP("YVWosPickList", "Usage Quantity")).wide(80),
                 YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVWosPickList", "Unit")).wide(60)};
    f.toolbar = {QStringLiteral(QT_TRANSLATE_NOOP("YVWosPickList", "Confirm")), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVEquPartList_GetPartList"), QStringLiteral("equCompPartListList")};
    f.options = YVQRecordFamily::NoFirstLoad;
    return f;
}

} // namespace

// Static and built from the component number alone, so the description can be had without opening
// a window.
YVQPickerSpec YVWosCmnPrtWin::pickerSpec(const QString &compNo)
{
    YVQPickerSpec s;
    s.textContext = "YVWosCmnPrtWin";
    s.title = QT_TRANSLATE_NOOP("YVWosCmnPrtWin", "Wos. Common use Part");
    s.size = QSize(360, 300);
    s.margin = 0;
    s.list = YVQPickerSpec::familyList(commonPartFamily(), QStringLiteral("YVWosPickList"));
    // Without a component nothing is asked and the list stays empty.
    s.params = {{QStringLiteral("compNo"), compNo}};
    // These keys are the ones the constructor reads from the picked map. A key dropped here would
    // reach the receivers of selectedCommonPartSignal as an empty string, with no error.
    s.handBack = {QStringLiteral("ecpPartNo"), QStringLiteral("prtName"), QStringLiteral("ecpUnit")};
    s.required = {QStringLiteral("prtName")};
    s.missing = QT_TRANSLATE_NOOP("YVWosCmnPrtWin", "Please select a common use part");
    // The same word as the first toolbar entry in commonPartFamily(); change both together.
    s.okName = QStringLiteral("Confirm");
    s.okText.clear();
    s.okInList = true;
    return s;
}

YVWosCmnPrtWin::YVWosCmnPrtWin(YVQAppWinBase *owner, QWidget *parent, const QVariant &compNo)
    : YVQPickerWin(owner, parent, pickerSpec(compNo.toString()))
{
    // The connection is made after the base is built, and value() gives an empty string for a key
    // that is not in the map.
    connect(this, &YVQPickerWin::picked, this, [this](const QVariantMap &part) {
        emit selectedCommonPartSignal(part.value(QStringLiteral("ecpPartNo")).toString(),
                                      part.value(QStringLiteral("prtName")).toString(),
                                      part.value(QStringLiteral("ecpUnit")).toString());
    });
}

namespace {

const YVQFamilyJoin<YVQRecordListPane> joinCommonParts(&commonPartFamily, QStringLiteral("common parts"));

} // namespace
