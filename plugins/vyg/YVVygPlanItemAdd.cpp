/*
 * Describes the add and edit dialog for an item planned for a voyage and leaves the running of it
 * to YVQRecordDialog. family() names the requests, fields and checks; the constructor adds the
 * voyage as context, from which a new item takes its voyageNo. Saves are passed on through the
 * dialog's own signal.
 */
#include "YVVygPlanItemAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"


#include "VygItemPlan.h"

YVQRecordFamily YVVygPlanItemAdd::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("vyg");
    f.record = [] {
        return new VygItemPlan;
    };
    f.keyProperty = QStringLiteral("itemPlanNo");
    f.dialogGet = {QStringLiteral("YVVygPlanItemAdd_GetPlanItemInfo"), QStringLiteral("vygItemPlanList")};
    f.dialogAdd = {QStringLiteral("YVVygPlanItemAdd_AddPlanItem"), QStringLiteral("vygItemPlan")};
    f.dialogEdit = {QStringLiteral("YVVygPlanItemAdd_EditPlanItem")};
    // Sent when adding, since a new item has no itemPlanNo to tie it to its voyage. The name must
    // match the context entry made in the constructor.
    f.addParams = {{QStringLiteral("voyageNo"), YVQValueSpec::context(QStringLiteral("voyageNo"))}};
    f.addTitle = QT_TRANSLATE_NOOP("YVVygPlanItemAdd", "Add Plan Item.");
    f.editTitle = QT_TRANSLATE_NOOP("YVVygPlanItemAdd", "Edit Plan Item.");
    f.added = QT_TRANSLATE_NOOP("YVVygPlanItemAdd", "A piece of vyg budget information has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVVygPlanItemAdd", "A piece of vyg budget information has been edited successfully.");
    // The name starts at column 0 and the time at column 2 of the first row; the two memos span 3
    // to run beneath both. Length limits count bytes, so text in multi-byte characters reaches
    // them before 100 or 1024 characters.
    f.inputs = {YVQFieldSpec::line("itemPlanName", QT_TRANSLATE_NOOP("YVVygPlanItemAdd", "Plan Item Name"))
                    .at(0, 0)
                    .required()
                    .bytes(100)
                    .tip(QT_TRANSLATE_NOOP("YVVygPlanItemAdd", "Please input plan item name.")),
                YVQFieldSpec::dateTime("planTime", QT_TRANSLATE_NOOP("YVVygPlanItemAdd", "Plan Time"))
                    .shownAs(QStringLiteral("yyyy-M-d H:mm:ss"))
                    .at(0, 2)
                    .tip(QT_TRANSLATE_NOOP("YVVygPlanItemAdd", "Please Select The Date.")),
                YVQFieldSpec::memo("planDesc", QT_TRANSLATE_NOOP("YVVygPlanItemAdd", "Content"))
                    .at(1, 0)
                    .span(3)
                    .bytes(1024)
                    .tip(QT_TRANSLATE_NOOP("YVVygPlanItemAdd", "Please input plan item content.")),
                YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVVygPlanItemAdd", "Memo"))
                    .at(2, 0)
                    .span(3)
                    .tip(QT_TRANSLATE_NOOP("YVVygPlanItemAdd", "Please Input Memo."))};
    // Gives the required name its own message when it is left empty.
    f.checks = {YVQCheckSpec::notEmpty("itemPlanName",
                                       QT_TRANSLATE_NOOP("YVVygPlanItemAdd", "The plan item name can not be null."))};
    f.options = YVQRecordFamily::NoResetFocus;
    f.dialogSize = QSize(480, 220);
    return f;
}

YVVygPlanItemAdd::YVVygPlanItemAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                   const QString &voyageNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, family(),
                      {{QStringLiteral("voyageNo"), voyageNo}})
{
    setObjectName(QStringLiteral("YVVygPlanItemAdd"));
    // Lets listeners hear of a save with the record's key and the dialog mode, without knowing the
    // base class.
    relaySaves(&YVVygPlanItemAdd::planItemDetailListUpdatedSignal);
}

namespace {

// Registers the same family() the constructor uses, so both work from one description.
const YVQFamilyJoin<YVVygPlanItemAdd> joinPlanItemAdd(&YVVygPlanItemAdd::family);

} // namespace
