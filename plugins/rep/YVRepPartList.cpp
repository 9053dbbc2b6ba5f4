#include "YVRepPartList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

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
    // A part is added to the order on show, with the parts fitted to its equipment; a consumed part
    // is changed under the order its row names, a scheduled one under the order on show.
    f.dialogContext = {{QStringLiteral("repairNo"), YVQValueSpec::listValue(QStringLiteral("repairNo"))},
                       {QStringLiteral("repairEqu"), YVQValueSpec::listValue(QStringLiteral("repairEqu"))},
                       {QStringLiteral("rowRepairNo"), YVQValueSpec::row(QStringLiteral("repairNo"))},
                       {QStringLiteral("prtNo"), YVQValueSpec::row(QStringLiteral("prtNo"))},
                       {QStringLiteral("prtName"), YVQValueSpec::row(QStringLiteral("prtName"))}};
    const YVRepPartVariant::Kind kind = variant.kind;
    f.dialog = [kind](YVQAppWinBase *owner, int mode, const QString &key,
                      const QMap<QString, QString> &c) -> YVQRecordDialog * {
        const bool add = mode == YVQRecordDialog::AddMode;
        QVariantMap row;
        if (!add) {
            for (const QString &name : {QStringLiteral("prtNo"), QStringLiteral("prtName")})
                row.insert(name, c.value(name));
        }
        const QString repairNo = c.value(kind == YVRepPartVariant::Consumed && !add ? QStringLiteral("rowRepairNo")
                                                                                    : QStringLiteral("repairNo"));
        const QString dialogKey = add ? repairNo : key;
        const QString equipment = add ? c.value(QStringLiteral("repairEqu")) : QString();
        if (kind == YVRepPartVariant::Scheduled)
            return new YVRepScheduledPrtAdd(owner, owner, mode, dialogKey, row, repairNo, equipment);
        return new YVRepPrtConsumptionAdd(owner, owner, mode, dialogKey, row, repairNo, equipment);
    };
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
    setContextValue(QStringLiteral("repairEqu"), params.value(QStringLiteral("repairEqu")).toString());
    YVQRecordListPane::follow({{QStringLiteral("repairNo"), params.value(QStringLiteral("repairNo"))}});
}

namespace {

const YVQFamilyJoin<YVRepPartList> joinScheduledParts([] {
    return YVRepPartList::family(YVRepPartVariant::scheduled());
});
const YVQFamilyJoin<YVRepPartList>
    joinConsumedParts([] { return YVRepPartList::family(YVRepPartVariant::consumed()); },
                      QStringLiteral("consumed"));

} // namespace
