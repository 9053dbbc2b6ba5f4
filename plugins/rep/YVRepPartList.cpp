#include "YVRepPartList.h"
#include "YVQFamilyRegistry.h"

#include "YVRepPrtConsumptionAdd.h"
#include "YVRepScheduledPrtAdd.h"

#include "YVQListToolBar.h"

YVQRecordFamily YVRepPartList::family(const YVRepPartVariant &variant)
{
    YVQRecordFamily f;
    f.module = QStringLiteral("rep");
    // The texts are this class's, whichever of the two lists shows them.
    f.textContext = "YVRepPartList";
    f.rightsWindow = QStringLiteral("REP_PROJECT");
    f.rightsPane = variant.rightsPane;
    f.record = variant.listRecord;
    f.keyProperty = variant.keyProperty;
    f.bound = variant.bound;
    f.columns = {YVQColumnSpec("repairName", QT_TRANSLATE_NOOP("YVRepPartList", "Repair Name")).wide(100),
                 YVQColumnSpec("prtName", QT_TRANSLATE_NOOP("YVRepPartList", "Part Name")).wide(150),
                 YVQColumnSpec(variant.quantity, QLatin1String(variant.quantityColumn)).wide(60),
                 YVQColumnSpec("unitName", QLatin1String(variant.unitColumn)).wide(80)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),     QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.upstreamParams = {QStringLiteral("repairNo")};
    f.listGet = variant.listGet;
    f.listDelete = variant.listDelete;
    f.selectToEdit = QT_TRANSLATE_NOOP("YVRepPartList", "Please select a part to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVRepPartList", "Please select a part to delete.");
    f.deleteQuestion = QLatin1String(variant.deleteQuestion);
    f.deleted = QT_TRANSLATE_NOOP("YVRepPartList", "A part has been deleted successfully.");
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

YVRepPartList::YVRepPartList(YVQAppWinBase *owner, QWidget *parent, const YVRepPartVariant &variant)
    : YVQRecordListPane(variant.rightsPane, owner, parent, family(variant))
    , m_variant(variant)
{
    setObjectName(variant.listName);
    getToolbar()->setEnabled(false);
}

void YVRepPartList::follow(const QVariantMap &params)
{
    m_equipment = params.value(QStringLiteral("repairEqu")).toString();
    YVQRecordListPane::follow({{QStringLiteral("repairNo"), params.value(QStringLiteral("repairNo"))}});
}

YVQRecordDialog *YVRepPartList::createDialog(int mode, const QString &key)
{
    if (!owningWindow())
        return nullptr;
    const bool add = mode == YVQRecordDialog::AddMode;
    const QVariantMap row = add ? QVariantMap() : getCurrentRowData();
    // A consumed part is changed under the order its row names, a scheduled one under the order on show.
    const QString repairNo = m_variant.kind == YVRepPartVariant::Consumed && !add
                                 ? row.value(QStringLiteral("repairNo")).toString()
                                 : listParam(QStringLiteral("repairNo"));
    const QString dialogKey = add ? repairNo : key;
    if (m_variant.kind == YVRepPartVariant::Scheduled)
        return new YVRepScheduledPrtAdd(owningWindow(), owningWindow(), mode, dialogKey, row, repairNo,
                                        add ? m_equipment : QString());
    return new YVRepPrtConsumptionAdd(owningWindow(), owningWindow(), mode, dialogKey, row, repairNo,
                                      add ? m_equipment : QString());
}

namespace {

const YVQFamilyJoin<YVRepPartList> joinScheduledParts([] {
    return YVRepPartList::family(YVRepPartVariant::scheduled());
});
const YVQFamilyJoin<YVRepPartList>
    joinConsumedParts([] { return YVRepPartList::family(YVRepPartVariant::consumed()); },
                      QStringLiteral("consumed"));

} // namespace
