/*
 * Lists the parts of one owner, a work order or a maintenance job, and opens the matching add or
 * edit dialog. The variant supplies requests, columns and texts; family() adds what the dialog
 * needs from the list. changeByKey() sets the owner and starts the listing, and changeByCmnType()
 * stores the equipment code. Both feed the list's context values, which the dialog factory
 * receives as its map.
 */
#include "YVWosPartList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVWosPrtConsumptionAdd.h"
#include "YVWosScheduledPrtAdd.h"

#include "YVQListToolBar.h"

// Static because the constructor calls it while the base class is still being built, and the
// registrations below call it with no list at all.
YVQRecordFamily YVWosPartList::family(const YVWosPartVariant &variant, const QString &rightsWindow,
                                      bool forJob)
{
    // A job's parts are asked for under the job's own parameter.
    YVQRecordFamily f =
        variant.part.listFamily(rightsWindow, forJob ? QStringLiteral("jobNo") : QStringLiteral("woNo"));
    // A part is added to the work order (or job) on show, with the equipment's common-use parts;
    // an edit shows the part's listed name.
    const QString owner = f.upstreamParams.constFirst();
    // The names on the left are the keys under which the factory below finds the values in its map
    // c, so both sides have to change together.
    f.dialogContext = {{owner, YVQValueSpec::listValue(owner)},
                       {QStringLiteral("compNo"), YVQValueSpec::listValue(QStringLiteral("compNo"))},
                       {QStringLiteral("prtName"), YVQValueSpec::row(QStringLiteral("prtName"))}};
    // Copied so that the factory, which may run long after this call, does not hold a reference to
    // the variant.
    const YVWosPartVariant::Kind kind = variant.kind;
    f.dialog = [kind, owner, forJob](YVQAppWinBase *win, int mode, const QString &key,
                                     const QMap<QString, QString> &c) -> YVQRecordDialog * {
        const bool add = mode == YVQRecordDialog::AddMode;
        const QVariantMap row{{QStringLiteral("prtName"), c.value(QStringLiteral("prtName"))}};
        // The key changes meaning with the mode. Adding to order W1 passes W1, the owner of the
        // new part; editing row P7 passes P7, the number of the part row itself.
        const QString dialogKey = add ? c.value(owner) : key;
        const QString compNo = c.value(QStringLiteral("compNo"));
        if (kind == YVWosPartVariant::Scheduled)
            return new YVWosScheduledPrtAdd(win, win, mode, dialogKey, row, compNo, forJob);
        return new YVWosPrtConsumptionAdd(win, win, mode, dialogKey, row, compNo, forJob);
    };
    return f;
}

// Keeps the variant by reference, so it must outlive the list. The objects from scheduled() and
// consumed() do, as they are function statics; a temporary would leave the reference dangling.
YVWosPartList::YVWosPartList(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                             const YVWosPartVariant &variant, bool editable, const QString &rightsWindow,
                             bool forJob)
    : YVQRecordListPane(texts, variant.part.rightsPane, owner, parent, family(variant, rightsWindow, forJob))
    , m_variant(variant)
    , m_editable(editable)
{
    setObjectName(variant.kind == YVWosPartVariant::Scheduled ? QStringLiteral("wosScheduledPrtList")
                                                              : QStringLiteral("wosPrtConsumption"));
    // Disabled from the start because there is no owner yet to which a part could be added.
    getToolbar()->setEnabled(false);
    if (!editable)
        getToolbar()->hide();
}

const YVWosPartVariant &YVWosPartList::variant() const
{
    return m_variant;
}

// Empty until the first changeByKey().
QString YVWosPartList::ownerKey() const
{
    return m_key;
}

void YVWosPartList::changeByKey(QString key)
{
    m_key = key;
    // Sends the key under the parameter name the family was built with, so the same slot serves
    // work orders and jobs without testing forJob.
    follow({{YVQRecordListPane::family().upstreamParams.constFirst(), key}});
    // Repeated after follow() so that a read-only list ends each change of owner without its
    // toolbar, whatever happened to it in between.
    if (!m_editable)
        getToolbar()->hide();
}

// Same effect as changeByKey(); the calendar in the work-order management window is linked to this
// slot for the consumed parts.
void YVWosPartList::changeByType(QString key)
{
    changeByKey(key);
}

void YVWosPartList::changeByCmnType(QString compNo)
{
    // Only kept for the dialog's common-use parts: the list itself does not depend on it.
    setContextValue(QStringLiteral("compNo"), compNo);
}

namespace {

// Registers both variants when the plug-in's static objects are built. They share one class, so
// the second needs the extra name "consumed" to be told apart. forJob keeps its default, so the
// registered families are those of a work order.
const YVQFamilyJoin<YVWosPartList> joinScheduledParts([] {
    return YVWosPartList::family(YVWosPartVariant::scheduled(), QStringLiteral("WOS_WOSMANAGE"));
});
const YVQFamilyJoin<YVWosPartList> joinConsumedParts(
    [] { return YVWosPartList::family(YVWosPartVariant::consumed(), QStringLiteral("WOS_WOSMANAGE")); },
    QStringLiteral("consumed"));

} // namespace
