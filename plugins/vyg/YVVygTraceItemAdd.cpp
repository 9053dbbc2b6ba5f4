/*
 * Describes the form for one execution record and adjusts what it sends. The family names the
 * requests, inputs and checks, and the constructor gives it to the base dialog together with
 * voyage and item as context. On an add the two numbers are taken from that context, on an edit
 * from the loaded record. The base class collects the parameters of a save, and saveParams then
 * drops an empty item number from an edit. Saves are relayed as this class's own signal.
 */
#include "YVVygTraceItemAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"


#include "YVQFieldBinding.h"

#include "VygItemExecute.h"

YVQRecordFamily YVVygTraceItemAdd::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("vyg");
    // Each call makes a new record that nothing here keeps, so it belongs to the caller.
    f.record = [] {
        return new VygItemExecute;
    };
    f.keyProperty = QStringLiteral("itemExecuteNo");
    f.dialogGet = {QStringLiteral("YVVygTraceItemAdd_GetItemInfo"), QStringLiteral("vygItemExecuteList")};
    f.dialogAdd = {QStringLiteral("YVVygTraceItemAdd_AddItem"), QStringLiteral("vygItemExecute")};
    f.dialogEdit = {QStringLiteral("YVVygTraceItemAdd_EditItem")};
    // A new record has no stored voyage or item to read, so both come from the context map the
    // constructor fills. The keys there must be spelled as they are here.
    f.addParams = {{QStringLiteral("voyageNo"), YVQValueSpec::context(QStringLiteral("voyageNo"))},
                   {QStringLiteral("itemPlanNo"), YVQValueSpec::context(QStringLiteral("itemPlanNo"))}};
    // An edit names the voyage and item the record was loaded under.
    f.editParams = {{QStringLiteral("voyageNo"), YVQValueSpec::record(QStringLiteral("voyageNo"))},
                    {QStringLiteral("itemPlanNo"), YVQValueSpec::record(QStringLiteral("itemPlanNo"))}};
    f.addTitle = QT_TRANSLATE_NOOP("YVVygTraceItemAdd", "Add item implement information");
    f.editTitle = QT_TRANSLATE_NOOP("YVVygTraceItemAdd", "Edit item implement information");
    f.added = QT_TRANSLATE_NOOP("YVVygTraceItemAdd", "An implement item has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVVygTraceItemAdd", "An implement item has been edited successfully.");
    // The pattern counts characters and also accepts an empty text, so it does not enforce that a
    // name is given. The separate limit of 100 bytes is reached sooner by non-ASCII names: at
    // three bytes a character, 33 characters already take 99 bytes.
    const QString names = QStringLiteral("^.{0,100}$");
    f.inputs = {YVQFieldSpec::line("itemExecuteName", QT_TRANSLATE_NOOP("YVVygTraceItemAdd", "Chinese Name"))
                    .at(0, 0)
                    .span(3)
                    .required()
                    .bytes(100)
                    .matching(names)
                    .tip(QT_TRANSLATE_NOOP("YVVygTraceItemAdd", "Please input Chinese name of implement item.")),
                YVQFieldSpec::line("itemExecuteNameEn", QT_TRANSLATE_NOOP("YVVygTraceItemAdd", "English Name"))
                    .at(1, 0)
                    .span(3)
                    .required()
                    .bytes(100)
                    .matching(names)
                    .tip(QT_TRANSLATE_NOOP("YVVygTraceItemAdd", "Please input English name of the implement item.")),
                YVQFieldSpec::dateTime("executeDate", QT_TRANSLATE_NOOP("YVVygTraceItemAdd", "Implement Time"))
                    .shownAs(QStringLiteral("yyyy-M-d H:mm:ss"))
                    .at(2, 0)
                    .required()
                    .tip(QT_TRANSLATE_NOOP("YVVygTraceItemAdd", "Please select Implement Time.")),
                YVQFieldSpec::memo("executeDesc", QT_TRANSLATE_NOOP("YVVygTraceItemAdd", "Implement Context"))
                    .at(3, 0)
                    .span(3)
                    .required()
                    .bytes(1024)
                    .tip(QT_TRANSLATE_NOOP("YVVygTraceItemAdd", "Please input implement context.")),
                YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVVygTraceItemAdd", "Remark"))
                    .at(4, 0)
                    .span(3)
                    .tip(QT_TRANSLATE_NOOP("YVVygTraceItemAdd", "Please input remark of the implement item."))};
    f.checks = {
        YVQCheckSpec::custom("itemExecuteName",
                             QT_TRANSLATE_NOOP("YVVygTraceItemAdd",
                                               "Please input Chinese name or English name of the implement item at least one"),
                             [](QWidget *dialog) {
                                 // The check receives a plain widget, so the cast is needed to
                                 // reach the inputs by name. If the widget is not a record dialog,
                                 // the check fails instead of following a null pointer.
                                 auto *form = qobject_cast<YVQRecordDialog *>(dialog);
                                 // Names are trimmed first, so blanks do not count as a name. For
                                 // this check "  " with "Loading" passes, and "  " with an empty
                                 // second name fails.
                                 return form && (!YVQFieldBinding::value(form->input(QStringLiteral("itemExecuteName"))).trimmed().isEmpty() ||
                                                 !YVQFieldBinding::value(form->input(QStringLiteral("itemExecuteNameEn"))).trimmed().isEmpty());
                             }),
        YVQCheckSpec::notEmpty("executeDesc", QT_TRANSLATE_NOOP("YVVygTraceItemAdd", "Please set the implement context"))};
    f.resetFocus = QStringLiteral("itemExecuteName");
    f.dialogSize = QSize(480, 250);
    return f;
}

YVVygTraceItemAdd::YVVygTraceItemAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                     const QString &voyageNo, const QString &itemPlanNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, family(),
                      {{QStringLiteral("voyageNo"), voyageNo}, {QStringLiteral("itemPlanNo"), itemPlanNo}})
{
    setObjectName(QStringLiteral("YVVygTraceItemAdd"));
    // The relayed signal carries the record key and the dialog mode, so a receiver can tell an
    // added record from an edited one.
    relaySaves(&YVVygTraceItemAdd::traceItemUpdateSignal);
}

QMap<QString, QString> YVVygTraceItemAdd::saveParams() const
{
    // Start from the base map, which reflects addParams or editParams, and only take away from it.
    // An edit with an empty itemPlanNo sends no such parameter, while one with "7" keeps it. In
    // add mode an empty number stays in the map, so the server still sees it.
    QMap<QString, QString> params = YVQRecordDialog::saveParams();
    // A record loaded without its item does not name one.
    if (mode() == EditMode && params.value(QStringLiteral("itemPlanNo")).isEmpty())
        params.remove(QStringLiteral("itemPlanNo"));
    return params;
}

namespace {

// Built at load time, before a dialog exists, which is why it takes the address of a static
// function.
const YVQFamilyJoin<YVVygTraceItemAdd> joinExecutionAdd(&YVVygTraceItemAdd::family);

} // namespace
