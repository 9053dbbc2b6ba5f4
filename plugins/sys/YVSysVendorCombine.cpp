#include "YVSysVendorCombine.h"

#include "YVSysCityCombine.h"

#include "CmnVendor.h"
#include "CmnVendorInfo.h"
#include "CmnVendorType.h"
#include "YVQSelect.h"
#include "YVQWorkbench.h"

#include <QCoreApplication>

#include <memory>

YVSysVendorCombine::YVSysVendorCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("vendor"), owner, parent)
{
    assemble(new YVSysVendorList(QStringLiteral("vendor"), owner, this),
             new YVSysCmnVendorDetail(owner, this));
}

QString YVSysVendorCombine::companyNo()
{
    YVQWorkbench *workbench = YVQWorkbench::instance();
    return workbench ? workbench->getAppSession(QStringLiteral("COMPANY_NO")).toString() : QString();
}

YVSysVendorList::YVSysVendorList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
    : YVSysListBase(name, owner, parent, YVSysVendorCombine::vendorFamily())
{
    // Read once: the list shows one company's vendors for its whole life. The server keeps to the
    // session's company whatever is sent.
    setListParam(QStringLiteral("companyNo"), YVSysVendorCombine::companyNo());
}

YVSysCmnVendorAdd::YVSysCmnVendorAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key)
    : YVSysDialogBase(owner, parent, mode, key, YVSysVendorCombine::vendorDialogFamily(), Deferred)
{
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysCmnVendorAdd::vendorUpdatedSignal);
    setUp();
}

QWidget *YVSysCmnVendorAdd::createInput(const YVQFieldSpec &field)
{
    if (field.property == QLatin1String("cityNo"))
        return YVSysCityCombine::cityPicker(owningWindow(), 180);
    if (field.property != QLatin1String("vendorTpCd"))
        return nullptr;
    std::unique_ptr<CmnVendorType> prototype(new CmnVendorType);
    prototype->setKeyProperty(QStringLiteral("vendorTpCd"));
    const QStringList shown{QStringLiteral("vendorTpCd"), QStringLiteral("vendorTpName")};
    prototype->setShowProperties(shown);
    prototype->setBindProperties(shown);
    prototype->setPropertyAlias(
        {{QStringLiteral("vendorTpCd"), tr("Type Code")}, {QStringLiteral("vendorTpName"), tr("Type Name")}});
    YVQSelect *picker = new YVQSelect(
        owningWindow(), nullptr, QStringLiteral("YVSysDictCmnSupplierTypeList_GetVendorTypeInfoList"),
        QStringLiteral("cmnVendorTypeList"), QStringLiteral("sys"), prototype.get(),
        QStringLiteral("vendorTpCd"), QStringLiteral("vendorTpName"));
    QMap<QString, int> widths{{QStringLiteral("vendorTpCd"), 180}, {QStringLiteral("vendorTpName"), 180}};
    picker->setColWidths(widths);
    return picker;
}

QMap<QString, QString> YVSysCmnVendorAdd::saveParams() const
{
    QMap<QString, QString> params = YVSysDialogBase::saveParams();
    if (mode() == AddMode)
        params.insert(family().addPrefix + QStringLiteral("companyNo"), YVSysVendorCombine::companyNo());
    return params;
}

YVQRecordFamily YVSysVendorCombine::vendorDialogFamily()
{
    YVQRecordFamily f = vendorFamily();
    f.record = [] {
        return new CmnVendor;
    };
    return f;
}

YVQRecordFamily YVSysVendorCombine::vendorFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("VENDOR_LIST");
    f.record = [] {
        return new CmnVendorInfo;
    };
    f.keyProperty = QStringLiteral("vendorNo");
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysCmnVendorAdd(owner, owner, mode, key);
    };
    f.columns = {{QStringLiteral("vendorCd"), QT_TRANSLATE_NOOP("YVSysVendorList", "Vendor Code"), 100},
                 {QStringLiteral("vendorName"), QT_TRANSLATE_NOOP("YVSysVendorList", "Vendor Name"), 150},
                 {QStringLiteral("cityName"), QT_TRANSLATE_NOOP("YVSysVendorList", "City"), 100},
                 {QStringLiteral("vendorLinkMan"), QT_TRANSLATE_NOOP("YVSysVendorList", "LinkMan"), 90},
                 {QStringLiteral("vendorTel"), QT_TRANSLATE_NOOP("YVSysVendorList", "Telephone"), 90},
                 {QStringLiteral("vendorAddr"), QT_TRANSLATE_NOOP("YVSysVendorList", "Address"), 150}};
    f.listGet = {QStringLiteral("YVSysVendorList_GetVendorInfoList"), QStringLiteral("cmnVendorList")};
    f.listDelete = {QStringLiteral("YVSysVendorList_DeleteVendorInfo"), QString()};
    f.detailGet = {QStringLiteral("YVSysVendorDetail_GetVendorDetail"), QStringLiteral("cmnVendorList")};
    f.dialogGet = {QStringLiteral("YVSysCmnVendorAdd_GetVendorInfo"), QStringLiteral("cmnVendorList")};
    f.dialogAdd = {QStringLiteral("YVSysCmnVendorAdd_AddVendor"), QStringLiteral("cmnVendor")};
    f.dialogEdit = {QStringLiteral("YVSysCmnVendorAdd_EditVendor"), QString()};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysVendorList", "Please select a vendor to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysVendorList", "Please select vendor to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysVendorList", "Are you sure to delete a vendor?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysVendorList", "A vendor has been deleted successfully.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Failed to get the vendor detail.");
    f.detailMargin = 6;
    f.detailFields = {
        {QStringLiteral("vendorCd"), QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Code"), 0, 0},
        {QStringLiteral("vendorTpCd"), QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Type Code"), 0, 2},
        {QStringLiteral("vendorName"), QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Name"), 1, 0},
        {QStringLiteral("vendorNameEn"), QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "English Name"), 1, 2},
        {QStringLiteral("vendorSnm"), QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Short Name"), 2, 0},
        {QStringLiteral("vendorMark"), QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Mark"), 2, 2},
        {QStringLiteral("vendorBankNm"), QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Bank Name"), 3, 0},
        {QStringLiteral("vendorBank"), QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Bank"), 3, 2},
        {QStringLiteral("vendorBankSn"),
         QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Bank Account Number"), 4, 0},
        {QStringLiteral("vendorLinkMan"), QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Link Man"), 4, 2},
        {QStringLiteral("vendorLegalPerson"),
         QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Legal Person"), 5, 0},
        {QStringLiteral("vendorTel"), QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Telephone"), 5, 2},
        {QStringLiteral("vendorMail"), QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Email"), 6, 0},
        {QStringLiteral("vendorTaxSn"), QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Tax Number"), 6, 2},
        {QStringLiteral("vendorLicenceSn"),
         QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor License Number"), 7, 0},
        {QStringLiteral("vendorPost"), QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Post"), 7, 2},
        {QStringLiteral("vendorFax"), QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Fax"), 8, 0},
        {QStringLiteral("vendorAddr"), QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Address"), 8, 2},
        {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Remark"), 9, 0, 3,
         YVQFieldSpec::Memo}};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Add Vendor");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Edit Vendor");
    f.added = QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "A vendor has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "A vendor has been edited successfully.");
    const QString any100 = QStringLiteral("^.{0,100}$");
    const auto line = [&](const char *property, const char *caption, int row, int column, int span,
                          const char *tip) {
        return YVQFieldSpec(QLatin1String(property), QLatin1String(caption), row, column, span,
                            YVQFieldSpec::Line, false, 100, any100, QLatin1String(tip));
    };
    YVQFieldSpec name = line("vendorName", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Name"), 1, 0, 3,
                             QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input vendor name"));
    name.required = true;
    YVQFieldSpec mark = line("vendorMark", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Mark"), 4, 0, 1,
                             QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor mark."));
    mark.byteLimit = 0;
    mark.pattern = QStringLiteral("^([0-9]{1,8})$");
    f.inputs = {line("vendorCd", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Code"), 0, 0, 1,
                     QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input vendor code")),
                line("vendorSnm", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Short Name"), 0, 2, 1,
                     QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor short Name")),
                name,
                line("vendorNameEn", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "English Name"), 2, 0, 3,
                     QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor english name")),
                {QStringLiteral("cityNo"), QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "City"), 3, 0, 1,
                 YVQFieldSpec::Custom, false, 0, QString(),
                 QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please select city of the vendor.")},
                {QStringLiteral("vendorTpCd"), QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Type"), 3, 2, 1,
                 YVQFieldSpec::Custom, false, 0, QString(),
                 QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please select type of the vendor.")},
                mark,
                line("vendorBankNm", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Bank Name"), 4, 2, 1,
                     QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor bank name.")),
                line("vendorBank", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Bank"), 5, 0, 1,
                     QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor bank.")),
                line("vendorBankSn", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Bank Account Number"), 5,
                     2, 1,
                     QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor bank account number.")),
                line("vendorLinkMan", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Link Man"), 6, 0, 1,
                     QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor link man.")),
                line("vendorLegalPerson", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Legal Person"), 6, 2,
                     1, QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor legal person.")),
                line("vendorTel", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Telephone"), 7, 0, 1,
                     QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor tel.")),
                line("vendorMail", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Email"), 7, 2, 1,
                     QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor email.")),
                line("vendorTaxSn", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Tax Number"), 8, 0, 1,
                     QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor tax number.")),
                line("vendorLicenceSn", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor License Number"), 8, 2,
                     1, QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor license number.")),
                line("vendorPost", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Post"), 9, 0, 1,
                     QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor post.")),
                line("vendorFax", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Fax"), 9, 2, 1,
                     QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor fax.")),
                line("vendorAddr", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Address"), 10, 0, 3,
                     QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor address.")),
                {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Remark"), 11, 0, 3,
                 YVQFieldSpec::Memo, false, 0, QString(),
                 QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor remark.")}};
    // Only an empty name is refused; the vendor name is the one required input.
    YVQCheckSpec nameCheck(QStringLiteral("vendorName"), YVQCheckSpec::NotEmpty, 0, QString(),
                           QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input vendor name"),
                           QT_TRANSLATE_NOOP("YVSysCmnVendorAdd",
                                             "Vendor name can't be null,length limited in 100 characters."));
    nameCheck.trimmed = false;
    f.checks = {nameCheck};
    f.resetFocus = QStringLiteral("vendorCd");
    f.dialogSize = QSize(600, 480);
    f.options = YVQRecordFamily::DetailFailureOneLine;
    return f;
}
