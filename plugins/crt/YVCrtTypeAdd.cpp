/*
 * Sets up the dialog that adds or edits a certificate type, leaving loading, checking and saving
 * to the base dialog. The caller gives a single number, which the constructor sorts by mode: the
 * record's key for an edit, the stdParent context value for an add. family() uses that context
 * value twice, to read the parent beforehand and to send it with the new type. After an update the
 * base's signal is repeated under this class's own name.
 */
#include "YVCrtTypeAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "CrtCertificateType.h"

YVQRecordFamily YVCrtTypeAdd::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("crt");
    f.record = [] {
        return new CrtCertificateType;
    };
    f.keyProperty = QStringLiteral("stdNo");
    f.dialogGet = {QStringLiteral("YVCrtTypeAdd_GetTypeInfo"), QStringLiteral("crtCertificateTypeList")};
    f.dialogAdd = {QStringLiteral("YVCrtTypeAdd_AddCrtType"), QStringLiteral("crtCertificateType")};
    f.dialogEdit = {QStringLiteral("YVCrtTypeAdd_EditCrtType")};
    f.addPrefix = QStringLiteral("CrtCertificateType.");
    // The parent goes along with an add only; an edit names no parent, so this dialog does not
    // move a type within the tree.
    f.addParams = {{QStringLiteral("stdParent"), YVQValueSpec::context(QStringLiteral("stdParent"))}};
    f.addTitle = QT_TRANSLATE_NOOP("YVCrtTypeAdd", "Add Certificate Type");
    f.editTitle = QT_TRANSLATE_NOOP("YVCrtTypeAdd", "Edit Certificate Type");
    f.added = QT_TRANSLATE_NOOP("YVCrtTypeAdd", "A type has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVCrtTypeAdd", "A type has been edited successfully.");
    // Accepts 0 to 100 characters, so an empty name passes and has to be caught by required() and
    // the check below. The byte limit is a separate rule: 40 Chinese characters match this pattern
    // but take 120 bytes in UTF-8.
    const QString line100 = QStringLiteral("^.{0,100}$");
    // Only the Chinese name is required. The detail has a byte limit but no pattern, since the dot
    // in line100 need not match a line break and a memo may hold several lines.
    f.inputs = {
        YVQFieldSpec::line("stdName", QT_TRANSLATE_NOOP("YVCrtTypeAdd", "Chinese Name"))
            .at(0, 0)
            .required()
            .bytes(100)
            .matching(line100)
            .tip(QT_TRANSLATE_NOOP("YVCrtTypeAdd", "Please input chinese name of the certificate type.")),
        YVQFieldSpec::line("stdNameEn", QT_TRANSLATE_NOOP("YVCrtTypeAdd", "English Name"))
            .at(1, 0)
            .bytes(100)
            .matching(line100)
            .tip(QT_TRANSLATE_NOOP("YVCrtTypeAdd", "Please input english name of the certificate type.")),
        YVQFieldSpec::memo("stdDesc", QT_TRANSLATE_NOOP("YVCrtTypeAdd", "Detail"))
            .at(2, 0)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVCrtTypeAdd", "Please input remark of the certificate type."))};
    f.checks = {YVQCheckSpec::notEmpty(
                    "stdName", QT_TRANSLATE_NOOP("YVCrtTypeAdd", "Please input certificate type name"))
                    .detailed(QT_TRANSLATE_NOOP("YVCrtTypeAdd",
                                                "A certificate type name can't be null,length limited in 6 charaters"))
                    .asTyped()};
    // The parent of a new type, read before the dialog is ready (under a name of its own: the answer
    // is the parent's, not the record the dialog edits); a parent the server does not know, or none,
    // closes the dialog.
    f.reads = {YVQFormRead(YVQRequestSpec(QStringLiteral("YVCrtTypeAdd_GetParentInfo"),
                                          QStringLiteral("crtCertificateTypeList"))
                               .mappedTo(QStringLiteral("YVCrtTypeAdd_GetTypeInfo")))
                   .with(QStringLiteral("stdNo"), YVQValueSpec::context(QStringLiteral("stdParent")))
                   .onlyWhenAdding()
                   .needing(QStringLiteral("stdName"),
                            QT_TRANSLATE_NOOP("YVCrtTypeAdd", "Could not get parent type info."))};
    f.resetFocus = QStringLiteral("stdName");
    f.dialogSize = QSize(400, 220);
    return f;
}

// With typeNo "7", an add passes an empty key and stdParent "7"; an edit passes key "7" and an
// empty stdParent. This keeps the parent's number from being taken for the record to edit. The
// empty stdParent does no harm in an edit, because the parent read and the extra parameter belong
// to adding.
YVCrtTypeAdd::YVCrtTypeAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &typeNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, mode == AddMode ? QString() : typeNo, family(),
                      {{QStringLiteral("stdParent"), mode == AddMode ? typeNo : QString()}})
{
    setObjectName(QStringLiteral("YVCrtTypeAdd"));
    // Signal connected to signal: callers can listen to this class's name without knowing the
    // base's.
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVCrtTypeAdd::crtTypeUpdatedSignal);
}

namespace {

// Offers family() to the registry through a pointer, without creating a dialog.
const YVQFamilyJoin<YVCrtTypeAdd> joinTypeAdd(&YVCrtTypeAdd::family);

} // namespace
