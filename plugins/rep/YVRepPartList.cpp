/*
 * Shows the scheduled or consumed parts of a repair order and opens the dialog that adds or
 * changes them. family() describes the list, its locks and how the dialog is made; the pane is
 * then fed by follow() or by the two slots, which set the order and the equipment singly. These
 * values, with those of the chosen row, come back as the dialog's context, from which an add and
 * an edit take different ones.
 */
#include "YVRepPartList.h"
#include "YVQFamilyRegistry.h"
#include "YVQLock.h"
#include "YVQRecordFamily.h"

#include "YVRepPrtConsumptionAdd.h"
#include "YVRepScheduledPrtAdd.h"

#include "YVQListToolBar.h"

YVQRecordFamily YVRepPartList::family(const YVRepPartVariant &variant)
{
    YVQRecordFamily f = variant.part.listFamily(QStringLiteral("REP_PROJECT"), QStringLiteral("repairNo"));
    // A part is added to the order on show, with the parts fitted to its equipment; a consumed part
    // is changed under the order its row names, a scheduled one under the order on show.
    f.dialogContext = {{QStringLiteral("repairNo"), YVQValueSpec::listValue(QStringLiteral("repairNo"))},
                       {QStringLiteral("repairEqu"), YVQValueSpec::listValue(QStringLiteral("repairEqu"))},
                       {QStringLiteral("rowRepairNo"), YVQValueSpec::row(QStringLiteral("repairNo"))},
                       {QStringLiteral("prtNo"), YVQValueSpec::row(QStringLiteral("prtNo"))},
                       {QStringLiteral("prtName"), YVQValueSpec::row(QStringLiteral("prtName"))}};
    // A confirmed order's parts are locked with it, as the order itself is (a finished one's are not).
    f.contextParams = {QStringLiteral("repairStatCd")};
    const char *locked = QT_TRANSLATE_NOOP(
        "YVRepPartList", "The repair order has been confirmed: its parts can no longer be changed.");
    // The order matters: the two lines below the loop reach the locks by position, 0 for add and 1
    // for edit. Another order, or a lock already in the list, would tie a request to the wrong
    // action.
    for (const char *action : {"YVQSYSACTION_ADD", "YVQSYSACTION_EDIT", "YVQSYSACTION_DEL"})
        f.locks.append(YVQLock::on(QLatin1String(action))
                           .statusOfList(QStringLiteral("repairStatCd"))
                           .refusedIn({QStringLiteral("100040")}, QLatin1String(locked)));
    f.locks[0].guarding(variant.part.dialogAdd);
    f.locks[1].guarding(variant.part.dialogEdit);
    const YVRepPartVariant::Kind kind = variant.kind;
    f.dialog = [kind](YVQAppWinBase *owner, int mode, const QString &key,
                      const QMap<QString, QString> &c) -> YVQRecordDialog * {
        const bool add = mode == YVQRecordDialog::AddMode;
        QVariantMap row;
        if (!add) {
            for (const QString &name : {QStringLiteral("prtNo"), QStringLiteral("prtName")})
                row.insert(name, c.value(name));
        }
        // With "R1" on show and a row of "R2", editing a consumed part gives "R2", editing a
        // scheduled one "R1"; adding gives "R1" in both variants.
        const QString repairNo =
            c.value(kind == YVRepPartVariant::Consumed && !add ? QStringLiteral("rowRepairNo")
                                                               : QStringLiteral("repairNo"));
        const QString dialogKey = add ? repairNo : key;
        // The fitted-parts picker is for adding, so an edit passes no equipment.
        const QString equipment = add ? c.value(QStringLiteral("repairEqu")) : QString();
        if (kind == YVRepPartVariant::Scheduled)
            return new YVRepScheduledPrtAdd(owner, owner, mode, dialogKey, row, repairNo, equipment);
        return new YVRepPrtConsumptionAdd(owner, owner, mode, dialogKey, row, repairNo, equipment);
    };
    return f;
}

YVRepPartList::YVRepPartList(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                             const YVRepPartVariant &variant)
    : YVQRecordListPane(texts, variant.part.rightsPane, owner, parent, family(variant))
    , m_variant(variant)
{
    setObjectName(variant.listName);
    // No order is chosen yet at this point, so there is nothing to add a part to.
    getToolbar()->setEnabled(false);
}

void YVRepPartList::follow(const QVariantMap &params)
{
    setContextValue(QStringLiteral("repairEqu"), params.value(QStringLiteral("repairEqu")).toString());
    YVQRecordListPane::follow(
        {{QStringLiteral("repairNo"), params.value(QStringLiteral("repairNo")).toString()},
         {QStringLiteral("repairStatCd"), params.value(QStringLiteral("repairStatCd")).toString()}});
}

// The status is cleared so that "100040" from the order shown before cannot keep locking this
// one's parts. The equipment is left alone; changeByEquKey() sets it.
void YVRepPartList::changeByKey(QString repairNo)
{
    // A key alone tells no status: the server holds the order's lock.
    YVQRecordListPane::follow(
        {{QStringLiteral("repairNo"), repairNo}, {QStringLiteral("repairStatCd"), QString()}});
}

void YVRepPartList::changeByEquKey(QString repairEqu)
{
    setContextValue(QStringLiteral("repairEqu"), repairEqu);
    refresh();
}

namespace {

const YVQFamilyJoin<YVRepPartList> joinScheduledParts([] {
    return YVRepPartList::family(YVRepPartVariant::scheduled());
});
const YVQFamilyJoin<YVRepPartList>
    joinConsumedParts([] { return YVRepPartList::family(YVRepPartVariant::consumed()); },
                      QStringLiteral("consumed"));

} // namespace
