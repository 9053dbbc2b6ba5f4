#include "YVSysDictSupplierTypeCombine.h"

#include "CmnVendorType.h"

YVSysDictSupplierTypeCombine::YVSysDictSupplierTypeCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("Vendor Type"), owner, parent)
{
    assemble(new YVSysDictCmnSupplierTypeList(QStringLiteral("Vendor Type"), owner, this),
             new YVSysDictCmnSupplierTypeDetail(owner, this));
}

YVQRecordFamily YVSysDictSupplierTypeCombine::vendorTypeFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("VENDORTYPE_LIST");
    f.record = [] {
        return new CmnVendorType;
    };
    f.keyProperty = QStringLiteral("vendorTpCd");
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysDictCmnSupplierTypeAdd(owner, owner, mode, key);
    };
    f.columns = {
        {QStringLiteral("vendorTpCd"), QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeList", "Vendor Type Code")},
        {QStringLiteral("vendorTpName"),
         QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeList", "Vendor Type Name")},
        {QStringLiteral("vendorTpNameEn"),
         QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeList", "English Name")}};
    const QString listKey = QStringLiteral("cmnVendorTypeList");
    f.listGet = {QStringLiteral("YVSysDictCmnSupplierTypeList_GetVendorTypeInfoList"), listKey};
    f.listDelete = {QStringLiteral("YVSysDictCmnSupplierTypeList_DeleteVendorTypeInfo"), QString()};
    f.detailGet = {QStringLiteral("YVSysDictCmnSupplierTypeDetail_GetVendorTypeDetail"), listKey};
    f.dialogGet = {QStringLiteral("YVSysDictCmnSupplierTypeAdd_GetVendorTypeInfo"), listKey};
    f.dialogAdd = {QStringLiteral("YVSysDictCmnSupplierTypeAdd_AddVendorType"),
                   QStringLiteral("cmnVendorType")};
    f.dialogEdit = {QStringLiteral("YVSysDictCmnSupplierTypeAdd_EditVendorType"), QString()};

    f.selectToEdit =
        QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeList", "Please select a vendor type to edit.");
    f.selectToDelete =
        QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeList", "Please select vendor type to delete.");
    f.deleteQuestion =
        QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeList", "Are you sure to delete a vendor type?");
    f.deleted =
        QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeList", "A vendor type has been deleted successfully.");

    f.detailFailure =
        QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeDetail", "Failed to get the vendor type detail .");
    f.detailMargin = 6;
    f.detailFields = {{QStringLiteral("vendorTpCd"),
                       QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeDetail", "Vendor Type Code"), 0, 0},
                      {QStringLiteral("vendorTpName"),
                       QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeDetail", "Vendor Type Name"), 0, 2},
                      {QStringLiteral("vendorTpNameEn"),
                       QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeDetail", "Vendor Type English Name"), 1, 0},
                      {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeDetail", "Memo"), 2,
                       0, 3, YVQFieldSpec::Memo}};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd", "Add VendorType");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd", "Edit VendorType");
    f.added = QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd", "A vendor type has been added successfully.");
    f.edited =
        QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd", "A vendor type has been edited successfully.");
    f.inputs = {
        {QStringLiteral("vendorTpCd"), QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd", "Vendor Type Code"),
         0, 0, 1, YVQFieldSpec::Line, true, 6, QStringLiteral("^.{6}$"),
         QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd", "Please input the vendor type code."), true},
        {QStringLiteral("vendorTpName"), QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd", "Vendor Type Name"),
         1, 0, 1, YVQFieldSpec::Line, true, 100, QStringLiteral("^.{0,100}$"),
         QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd", "Please input the vendor type Name.")},
        {QStringLiteral("vendorTpNameEn"),
         QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd", "Vendor Type English Name"), 2, 0, 1,
         YVQFieldSpec::Line, false, 100, QStringLiteral("^.{0,100}$"),
         QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd", "Please input the English name of vendor type.")},
        {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd", "Memo"), 3, 0, 1,
         YVQFieldSpec::Memo, false, 0, QString(),
         QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd", "Please input the memo.")}};
    f.checks = {{QStringLiteral("vendorTpCd"), YVQCheckSpec::ExactLength, 6, QString(),
                 QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd",
                                   "Please update a vendor type code set 6 characters."),
                 QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd",
                                   "A vendor type code can't be null,length is 6 characters.")},
                {QStringLiteral("vendorTpName"), YVQCheckSpec::NotEmpty, 0, QString(),
                 QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd", "Please input a vendor type name."),
                 QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd",
                                   "A vendor type name can't be null,length limited in 100 characters.")}};
    f.resetFocus = QStringLiteral("vendorTpCd");
    f.options = YVQRecordFamily::EditSendsKey;
    return f;
}
