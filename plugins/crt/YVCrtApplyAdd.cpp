/*
 * Describes the dialog that adds or edits a certificate application. The family holds the
 * requests, inputs and checks, and YVQRecordDialog runs them according to the mode and key given
 * to the constructor. A certificate type handed in by the caller travels as context and becomes
 * the default of the type field. Updates and saves are passed on through this class's own signals.
 */
#include "YVCrtApplyAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVQClock.h"
#include "YVQFieldBinding.h"

#include "CrtCertificateRequestList.h"
#include "CrtCertificateType.h"

YVQRecordFamily YVCrtApplyAdd::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("crt");
    f.record = [] {
        return new CrtCertificateRequestList;
    };
    f.keyProperty = QStringLiteral("crtReqListNo");
    f.dialogGet = {QStringLiteral("YVCrtApplyAdd_GetCrtApplyInfo"),
                   QStringLiteral("crtCertificateRequestListList")};
    f.dialogAdd = {QStringLiteral("YVCrtApplyAdd_AddCrtApply"), QStringLiteral("crtCertificateRequestList")};
    f.dialogEdit = {QStringLiteral("YVCrtApplyAdd_EditCrtApply")};
    // Has to match the record name in dialogAdd, with the dot added: stdNo then becomes
    // crtCertificateRequestList.stdNo.
    f.addPrefix = QStringLiteral("crtCertificateRequestList.");
    f.addTitle = QT_TRANSLATE_NOOP("YVCrtApplyAdd", "Add Certificate Apply");
    f.editTitle = QT_TRANSLATE_NOOP("YVCrtApplyAdd", "Edit Certificate Apply");
    f.added = QT_TRANSLATE_NOOP("YVCrtApplyAdd", "An apply has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVCrtApplyAdd", "An apply has been edited successfully.");
    // Made before the inputs because the first of them takes it. It names a request for the types
    // rather than holding a list, and pairs each type's stdNo with its stdName.
    const YVQFieldPicker types =
        YVQFieldPicker::byRequest(
            {QStringLiteral("YVCrtApplyAdd_GetCrtType"), QStringLiteral("crtCertificateTypeList")})
            .of<CrtCertificateType>(QStringLiteral("stdNo"), QStringLiteral("stdName"))
            .with(QStringLiteral("crtStdNoAst"), YVQValueSpec::fixed(QStringLiteral("1")))
            .column(QStringLiteral("stdNo"), QT_TRANSLATE_NOOP("YVCrtApplyAdd", "Std No"), 175)
            .column(QStringLiteral("stdName"), QT_TRANSLATE_NOOP("YVCrtApplyAdd", "Type Name"), 175)
            .madeIn(QT_TRANSLATE_NOOP("YVCrtApplyAdd",
                                      "Certificate types are made in Certificate Management: Certificate Type."));
    // Type and applicant share row 0, at columns 0 and 2; the date and the remark each have a row
    // to themselves and span 3. The type's default reads the context entry "stdNo", so that name
    // must match the one in the constructor.
    f.inputs = {
        YVQFieldSpec::picker("stdNo", QT_TRANSLATE_NOOP("YVCrtApplyAdd", "Crt. Type"), types)
            .at(0, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVCrtApplyAdd", "Please select type of the certificate."))
            .defaultsTo(YVQValueSpec::context(QStringLiteral("stdNo"))),
        YVQFieldSpec::line("crtReqPeople", QT_TRANSLATE_NOOP("YVCrtApplyAdd", "Applicant"))
            .at(0, 2)
            .bytes(100)
            .matching(QStringLiteral("^.{0,100}$"))
            .tip(QT_TRANSLATE_NOOP("YVCrtApplyAdd", "Please input applicant of the certificate.")),
        YVQFieldSpec::date("crtReqDate", QT_TRANSLATE_NOOP("YVCrtApplyAdd", "Apply Date"))
            .at(1, 0)
            .span(3)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVCrtApplyAdd", "Please select application date of the certificate."))
            .defaultsTo(YVQValueSpec::today()),
        YVQFieldSpec::memo("crtReqMemo", QT_TRANSLATE_NOOP("YVCrtApplyAdd", "Remark"))
            .at(2, 0)
            .span(3)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVCrtApplyAdd", "Please input remark of the certificate."))};
    // The same checks for an edit as for an add.
    f.checks = {
        YVQCheckSpec::notEmpty("stdNo", QT_TRANSLATE_NOOP("YVCrtApplyAdd", "Please select a crt. type"))
            .detailed(QT_TRANSLATE_NOOP("YVCrtApplyAdd", "Crt. type can not be null.")),
        YVQCheckSpec::custom(
            "crtReqDate", QT_TRANSLATE_NOOP("YVCrtApplyAdd", "Apply date can't be later than today."),
            [](QWidget *dialog) {
                // The check receives a plain QWidget, so the cast is needed to reach the inputs;
                // if it fails, the date counts as empty.
                auto *apply = qobject_cast<YVQRecordDialog *>(dialog);
                const QString date =
                    apply ? YVQFieldBinding::value(apply->input(QStringLiteral("crtReqDate"))) : QString();
                // Text comparison works because ISO dates run from year to day with padded zeros:
                // day 09 sorts before day 10, where an unpadded 9 would sort after it. Today
                // itself is accepted. An empty string sorts before every date and passes, so this
                // check tells only whether a date is too late.
                return date <= YVQClock::today().toString(Qt::ISODate);
            })};
    f.resetFocus = QStringLiteral("stdNo");
    f.dialogSize = QSize(450, 200);
    return f;
}

// The stdNo argument is wrapped in the context map under the name the type field's default asks
// for; a caller that passes "12" offers type 12 as the default.
YVCrtApplyAdd::YVCrtApplyAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                             const QString &stdNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, family(),
                      {{QStringLiteral("stdNo"), stdNo}})
{
    setObjectName(QStringLiteral("YVCrtApplyAdd"));
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVCrtApplyAdd::refreshParentSignal);
    // Takes the signal's address, so the base can pass saves on without knowing this class's
    // signal by name.
    relaySaves(&YVCrtApplyAdd::crtApplyUpdatedSignal);
}

namespace {

// Joins the family at library load, independent of whether a dialog is ever opened.
const YVQFamilyJoin<YVCrtApplyAdd> joinApplyAdd(&YVCrtApplyAdd::family);

} // namespace
