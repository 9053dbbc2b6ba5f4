/*
 * Describes the dialog that adds or edits one preparation item of a shipping line. The line's
 * number is not an input: the constructor puts it into the dialog's context, and the add and edit
 * parameters take it from there when saving. The item itself is keyed by cppNo. Saves are relayed
 * as prepareAddUpdateSignal.
 */
#include "YVVygLinePrePareAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "VygComPassagePrepare.h"

YVQRecordFamily YVVygLinePrePareAdd::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("vyg");
    f.record = [] {
        return new VygComPassagePrepare;
    };
    f.keyProperty = QStringLiteral("cppNo");
    f.dialogGet = {QStringLiteral("YVVygLinePrePareAdd_GetPrepareInfo"), QStringLiteral("vygComPassagePrepareList")};
    f.dialogAdd = {QStringLiteral("YVVygLinePrePareAdd_AddPrepare"), QStringLiteral("vygComPassagePrepare")};
    f.dialogEdit = {QStringLiteral("YVVygLinePrePareAdd_EditPrepare")};
    // The context name must equal the one the constructor fills in. If line "L7" is passed, both
    // adding and editing carry comPassgaeNo = "L7", though the user sees no field for it.
    f.addParams = {{QStringLiteral("comPassgaeNo"), YVQValueSpec::context(QStringLiteral("comPassgaeNo"))}};
    f.editParams = {{QStringLiteral("comPassgaeNo"), YVQValueSpec::context(QStringLiteral("comPassgaeNo"))}};
    f.addTitle = QT_TRANSLATE_NOOP("YVVygLinePrePareAdd", "Add Prepare Info");
    f.editTitle = QT_TRANSLATE_NOOP("YVVygLinePrePareAdd", "Edit Prepare Info");
    f.added = QT_TRANSLATE_NOOP("YVVygLinePrePareAdd",
                                "A piece of shipping line prepare information has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVVygLinePrePareAdd",
                                 "A piece of shipping prepare information has been edited successfully.");
    // The limits count bytes, not characters, so a text with multi-byte characters reaches 1024
    // sooner than a plain ASCII one. No input is marked required and the family sets no checks, so
    // an item may be left blank.
    f.inputs = {YVQFieldSpec::line("prepareContent", QT_TRANSLATE_NOOP("YVVygLinePrePareAdd", "Content"))
                    .at(0, 0)
                    .span(3)
                    .bytes(1024)
                    .tip(QT_TRANSLATE_NOOP("YVVygLinePrePareAdd", "Please input Content")),
                YVQFieldSpec::memo("prepareDesc", QT_TRANSLATE_NOOP("YVVygLinePrePareAdd", "Desc"))
                    .at(1, 0)
                    .span(3)
                    .bytes(1024)
                    .tip(QT_TRANSLATE_NOOP("YVVygLinePrePareAdd", "Please input Desc")),
                YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVVygLinePrePareAdd", "Memo"))
                    .at(2, 0)
                    .span(3)
                    .bytes(1024)
                    .tip(QT_TRANSLATE_NOOP("YVVygLinePrePareAdd", "Please Input Memo."))};
    f.resetFocus = QStringLiteral("prepareContent");
    f.dialogSize = QSize(450, 240);
    return f;
}

// Takes the line as an argument of its own because key names the preparation item, not the line it
// belongs to. The list opens this dialog only with a line that is not empty.
YVVygLinePrePareAdd::YVVygLinePrePareAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                         const QString &line)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, family(),
                      {{QStringLiteral("comPassgaeNo"), line}})
{
    setObjectName(QStringLiteral("YVVygLinePrePareAdd"));
    relaySaves(&YVVygLinePrePareAdd::prepareAddUpdateSignal);
}

namespace {

const YVQFamilyJoin<YVVygLinePrePareAdd> joinLinePrepareAdd(&YVVygLinePrePareAdd::family);

} // namespace
