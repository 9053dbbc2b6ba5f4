/*
 * Describes the dialog that adds or edits an authority: its requests, messages, three input fields
 * and the check on the name. The constructor passes this description, the mode and the key to the
 * kit's record dialog and relays its update signal with number and mode. The constructor here
 * reads no record; initRequest() does that for an edit. The same description is handed to the
 * kit's registry by the constant at the end.
 */
#include "YVAuthInfoAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "AuthAuthority.h"

#include <QCoreApplication>

YVQRecordFamily YVAuthInfoAdd::dialogFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("auth");
    f.record = [] {
        return new AuthAuthority;
    };
    f.keyProperty = QStringLiteral("authNo");
    f.dialogGet = {QStringLiteral("YVAuthInfoAdd_GetAuthInfo"), QStringLiteral("authAuthorityList")};
    // An add names an entry of the reply as well, since the server numbers the new authority; an
    // edit already has its number and names just the request.
    f.dialogAdd = {QStringLiteral("YVAuthInfoAdd_AddAuth"), QStringLiteral("authAuthority")};
    f.dialogEdit = {QStringLiteral("YVAuthInfoAdd_EditAuth")};
    f.addTitle = QT_TRANSLATE_NOOP("YVAuthInfoAdd", "Add Auth");
    f.editTitle = QT_TRANSLATE_NOOP("YVAuthInfoAdd", "Edit Auth");
    f.added = QT_TRANSLATE_NOOP("YVAuthInfoAdd", "A piece of auth information has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVAuthInfoAdd", "A piece of auth information has been edited successfully.");
    // The name has two limits of 100, one in bytes and one in characters through the pattern: 40
    // characters of three bytes each fit the pattern but come to 120 bytes. The pattern also
    // matches empty text, so emptiness is left to required() and the check below.
    f.inputs = {YVQFieldSpec::line("authName", QT_TRANSLATE_NOOP("YVAuthInfoAdd", "Name"))
                    .at(0, 0)
                    .required()
                    .bytes(100)
                    .matching("^.{0,100}$")
                    .tip(QT_TRANSLATE_NOOP("YVAuthInfoAdd", "Please input auth name.")),
                YVQFieldSpec::line("authNameEn", QT_TRANSLATE_NOOP("YVAuthInfoAdd", "English Name"))
                    .at(1, 0)
                    .bytes(100)
                    .matching("^.{0,100}$")
                    .tip(QT_TRANSLATE_NOOP("YVAuthInfoAdd", "Please input auth english name.")),
                YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVAuthInfoAdd", "Remark"))
                    .at(2, 0)
                    .tip(QT_TRANSLATE_NOOP("YVAuthInfoAdd", "Please input auth remark."))};
    // The English name and the remark have no such check, so they may stay empty as far as this
    // description goes.
    const YVQCheckSpec name =
        YVQCheckSpec::notEmpty("authName",
                               QT_TRANSLATE_NOOP("YVAuthInfoAdd", "Please input auth. chinese name"))
            .detailed(QT_TRANSLATE_NOOP("YVAuthInfoAdd",
                                        "Auth. chinese name can't be null,length limited in 100 characters."))
            .asTyped();
    f.checks = {name};
    // Has to name one of the inputs above.
    f.resetFocus = QStringLiteral("authName");
    f.dialogSize = QSize(400, 200);
    return f;
}

YVAuthInfoAdd::YVAuthInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, dialogFamily())
{
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVAuthInfoAdd::authAddUpdateSignal);
}

// Any mode other than AddMode reads the record, so the key given to the constructor must then name
// an existing authority. In AddMode there is no number yet, and the call does nothing.
void YVAuthInfoAdd::initRequest()
{
    if (mode() != AddMode)
        loadRecord();
}

namespace {

const YVQFamilyJoin<YVAuthInfoAdd> joinAuthorityDialog(&YVAuthInfoAdd::dialogFamily);

} // namespace
