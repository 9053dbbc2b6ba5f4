/*
 * Describes the approver dialog as data and leaves its running to YVQRecordDialog. dialogFamily()
 * fills in the requests, fields, checks and texts; the constructor passes a fresh copy to the base
 * class, and the object at the end joins the same function to the family registry.
 */
#include "YVAuthApproverAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "AuthApprover.h"

YVQRecordFamily YVAuthApproverAdd::dialogFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("auth");
    f.record = [] {
        return new AuthApprover;
    };
    // YVAuthApproverList keys its rows by the same property, so the key it hands over on Edit fits
    // this dialog.
    f.keyProperty = QStringLiteral("approverKey");
    f.dialogGet = {QStringLiteral("YVAuthApproverAdd_GetApproverInfo"), QStringLiteral("authApproverList")};
    // There is a request to read and one to save, but none to add: an approver is named on a row
    // that the list already shows.
    f.dialogEdit = {QStringLiteral("YVAuthApproverAdd_SaveApprover")};
    f.editTitle = QT_TRANSLATE_NOOP("YVAuthApproverAdd", "Name Approver");
    f.edited = QT_TRANSLATE_NOOP("YVAuthApproverAdd", "The approver has been named.");
    // Only userNo can be entered; the kind and the unit are there to tell the user which row is
    // being changed.
    f.inputs = {
        YVQFieldSpec::line("kindName", QT_TRANSLATE_NOOP("YVAuthApproverAdd", "Decides On")).at(0, 0).readOnly().shownOnly(),
        YVQFieldSpec::line("unitName", QT_TRANSLATE_NOOP("YVAuthApproverAdd", "Unit")).at(1, 0).readOnly().shownOnly(),
        // Only the users who may decide on such records: another would hold what nobody decides.
        YVQFieldSpec::combo("userNo", QT_TRANSLATE_NOOP("YVAuthApproverAdd", "Approver"))
            .at(2, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVAuthApproverAdd", "Please choose the user who decides on what is "
                                                        "submitted from this unit."))
            .choices(YVQLookupSpec({QStringLiteral("YVAuthApproverAdd_GetUsers"), QStringLiteral("authApproverList")})
                         .of<AuthApprover>(QStringLiteral("userNo"), QStringLiteral("empName"))
                         .with(QStringLiteral("approverKey"), YVQValueSpec::key())
                         .keepingStored())};
    f.checks = {YVQCheckSpec::notEmpty("userNo", QT_TRANSLATE_NOOP("YVAuthApproverAdd", "Please choose the approver."))};
    f.resetFocus = QStringLiteral("userNo");
    // No input holds approverKey, so the save has to be told to carry the key.
    f.options = YVQRecordFamily::EditSendsKey;
    f.dialogSize = QSize(400, 150);
    return f;
}

// dialogFamily() has to be static: it is called for the base class's argument, before this object
// is constructed.
YVAuthApproverAdd::YVAuthApproverAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, dialogFamily())
{
    setObjectName(QStringLiteral("YVAuthApproverAdd"));
}

namespace {

// Nothing refers to this object by name; its constructor does the work while the library is being
// loaded.
const YVQFamilyJoin<YVAuthApproverAdd> joinApproverDialog(&YVAuthApproverAdd::dialogFamily);

} // namespace
