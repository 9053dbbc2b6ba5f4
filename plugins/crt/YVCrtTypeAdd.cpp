#include "YVCrtTypeAdd.h"
#include "YVQFamilyRegistry.h"

#include "YVQReply.h"

#include "CrtCertificateType.h"

namespace {
// The parent of a new type, read before the dialog is ready.
// (under a name of its own: the answer is the parent's, not the record the dialog edits).
const YVQRequestSpec kParent = YVQRequestSpec(QStringLiteral("YVCrtTypeAdd_GetParentInfo"),
                                              QStringLiteral("crtCertificateTypeList"))
                                   .mappedTo(QStringLiteral("YVCrtTypeAdd_GetTypeInfo"));
constexpr int kParentLoaded = 1 << 1;
} // namespace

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
    f.addParams = {{QStringLiteral("stdParent"), YVQValueSpec::context(QStringLiteral("stdParent"))}};
    f.addTitle = QT_TRANSLATE_NOOP("YVCrtTypeAdd", "Add Certificate Type");
    f.editTitle = QT_TRANSLATE_NOOP("YVCrtTypeAdd", "Edit Certificate Type");
    f.added = QT_TRANSLATE_NOOP("YVCrtTypeAdd", "A type has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVCrtTypeAdd", "A type has been edited successfully.");
    const QString line100 = QStringLiteral("^.{0,100}$");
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
    f.resetFocus = QStringLiteral("stdName");
    f.dialogSize = QSize(400, 220);
    return f;
}

YVCrtTypeAdd::YVCrtTypeAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &typeNo)
    : YVQRecordDialog(owner, parent, mode, mode == AddMode ? QString() : typeNo, family(), Deferred,
                      {{QStringLiteral("stdParent"), mode == AddMode ? typeNo : QString()}})
{
    setObjectName(QStringLiteral("YVCrtTypeAdd"));
    setUp();
}

void YVCrtTypeAdd::loadInfo()
{
    if (mode() == AddMode) {
        const QString parent = contextValue(QStringLiteral("stdParent"));
        if (parent.isEmpty())
            return noParent();
        if (!sendLookup(kParent, {{QStringLiteral("stdNo"), parent}}, kParentLoaded))
            return; // the dialog is closing: it said why
    }
    YVQRecordDialog::loadInfo();
}

void YVCrtTypeAdd::otherReply(const QString &requestId, YVQReply *reply)
{
    if (requestId != kParent.id)
        return;
    const QVariantList records = reply->rtnStatus() == YVQReplySuccess ? reply->bodyData().toList() : QVariantList();
    const QVariantMap parent = records.isEmpty() ? QVariantMap() : records.first().toMap();
    if (parent.value(QStringLiteral("stdName")).toString().trimmed().isEmpty())
        return noParent();
    setLoadFlag(kParentLoaded);
}

void YVCrtTypeAdd::noParent()
{
    const QString text = tr("Could not get parent type info.");
    warn(text, text);
    setWinState(StateDone);
}

namespace {

const YVQFamilyJoin<YVCrtTypeAdd> joinTypeAdd(&YVCrtTypeAdd::family);

} // namespace
