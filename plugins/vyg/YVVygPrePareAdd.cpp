/*
 * Describes the add and edit dialog for a preparation entry of a voyage; YVQRecordDialog does the
 * loading, checking and saving from that description. The constructor puts the voyage into the
 * context, and adding reads it from there. Listeners learn of a save through the dialog's own
 * signal.
 */
#include "YVVygPrePareAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "VygVoyagePrepare.h"

YVQRecordFamily YVVygPrePareAdd::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("vyg");
    f.record = [] {
        return new VygVoyagePrepare;
    };
    // Identifies the entry being edited; the constructor receives its value as key.
    f.keyProperty = QStringLiteral("voyagePrepareNo");
    f.dialogGet = {QStringLiteral("YVVygPrePareAdd_GetPrepareInfo"), QStringLiteral("vygVoyagePrepareList")};
    f.dialogAdd = {QStringLiteral("YVVygPrePareAdd_AddPrepare"), QStringLiteral("vygVoyagePrepare")};
    f.dialogEdit = {QStringLiteral("YVVygPrePareAdd_EditPrepare")};
    // A new entry has no number of its own yet, so the voyage is sent along to say where it
    // belongs. The name must match the context entry in the constructor.
    f.addParams = {{QStringLiteral("voyageNo"), YVQValueSpec::context(QStringLiteral("voyageNo"))}};
    f.addTitle = QT_TRANSLATE_NOOP("YVVygPrePareAdd", "Add Prepare Info");
    f.editTitle = QT_TRANSLATE_NOOP("YVVygPrePareAdd", "Edit Prepare Info");
    f.added = QT_TRANSLATE_NOOP("YVVygPrePareAdd", "A piece of vyg prepare information has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVVygPrePareAdd", "A piece of vyg prepare information has been edited successfully.");
    // The fields stand one to a row, and equal spans keep them the same width. The limits count
    // bytes, so multi-byte characters use them up sooner than the numbers in the tips suggest.
    f.inputs = {YVQFieldSpec::line("prepareContent", QT_TRANSLATE_NOOP("YVVygPrePareAdd", "Content"))
                    .at(0, 0)
                    .span(3)
                    .required()
                    .bytes(100)
                    .tip(QT_TRANSLATE_NOOP("YVVygPrePareAdd", "Please input Content 100")),
                YVQFieldSpec::memo("prepareDesc", QT_TRANSLATE_NOOP("YVVygPrePareAdd", "Desc"))
                    .at(1, 0)
                    .span(3)
                    .bytes(1024)
                    .tip(QT_TRANSLATE_NOOP("YVVygPrePareAdd", "Please input Desc 1024")),
                YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVVygPrePareAdd", "Memo"))
                    .at(2, 0)
                    .span(3)
                    .tip(QT_TRANSLATE_NOOP("YVVygPrePareAdd", "Please Input Memo."))};
    f.checks = {YVQCheckSpec::notEmpty("prepareContent",
                                       QT_TRANSLATE_NOOP("YVVygPrePareAdd", "Prepare contrant can not be null,Please "
                                                                            "input at lest one of them."))
                    .detailed(QT_TRANSLATE_NOOP("YVVygPrePareAdd", "Prepare desc and contrant can not be "
                                                                   "null,Please input at lest one of them."))};
    // Names the field that takes the focus on a reset; it has to be one of the input names above.
    // The plan item dialog switches this off with NoResetFocus.
    f.resetFocus = QStringLiteral("prepareContent");
    f.dialogSize = QSize(450, 240);
    return f;
}

YVVygPrePareAdd::YVVygPrePareAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                 const QString &voyageNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, family(),
                      {{QStringLiteral("voyageNo"), voyageNo}})
{
    setObjectName(QStringLiteral("YVVygPrePareAdd"));
    // Passes saves on as this class's signal, so a list can refresh without dealing with the base
    // class.
    relaySaves(&YVVygPrePareAdd::prepareDetailListUpdatedSignal);
}

namespace {

// Hands the registry the function itself, so the registered description and the one the dialog
// runs on cannot drift apart.
const YVQFamilyJoin<YVVygPrePareAdd> joinPrepareAdd(&YVVygPrePareAdd::family);

} // namespace
