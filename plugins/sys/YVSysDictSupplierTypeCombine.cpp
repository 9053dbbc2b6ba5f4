/*
 * Supplies everything specific to vendor types for the settings window, with the shared base
 * classes doing the work. The combine puts a list and a detail together, and a dialog made by the
 * family's factory adds or edits a record. vendorTypeFamily() is the single source for all three:
 * it names the CmnVendorType properties to show and enter, the operations to call, the texts to
 * display and the checks to apply. The classes say Supplier where the properties, texts and
 * operations say Vendor, so a search for one word finds only part of the code.
 */
#include "YVSysDictSupplierTypeCombine.h"

#include "CmnVendorType.h"
#include "YVQRecordFamily.h"

// The base must be constructed before assemble() can be called, and the panes need a finished base
// as their parent, so the work sits in the body. The literal Vendor Type is given to both the
// combine and the list and should stay the same in both.
YVSysDictSupplierTypeCombine::YVSysDictSupplierTypeCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("Vendor Type"), owner, parent)
{
    assemble(new YVSysDictCmnSupplierTypeList(QStringLiteral("Vendor Type"), owner, this),
             new YVSysDictCmnSupplierTypeDetail(owner, this));
}

// Fills a local family from top to bottom and returns it by value. The three constructors in the
// header call it separately, so it runs once for each pane or dialog created, and nothing set on
// one result carries over to another.
YVQRecordFamily YVSysDictSupplierTypeCombine::vendorTypeFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("VENDORTYPE_LIST");
    f.record = [] {
        return new CmnVendorType;
    };
    // The same property name heads the columns, the detail fields, the inputs and the checks. The
    // compiler cannot compare these strings, so a misspelt one still builds.
    f.keyProperty = QStringLiteral("vendorTpCd");
    // The factory passes mode and key straight on, and the window serves as both owner and parent.
    // The QString key converts implicitly to the QVariant that the constructor expects.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysDictCmnSupplierTypeAdd(owner, owner, mode, key);
    };
    f.columns = {
        {QStringLiteral("vendorTpCd"), QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeList", "Vendor Type Code")},
        {QStringLiteral("vendorTpName"),
         QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeList", "Vendor Type Name")},
        {QStringLiteral("vendorTpNameEn"),
         QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeList", "English Name")}};
    // The list, the detail and the dialog's read all use this plural key, whereas the add uses
    // cmnVendorType. Changing this constant therefore does not affect the add.
    const QString listKey = QStringLiteral("cmnVendorTypeList");
    f.listGet = {QStringLiteral("YVSysDictCmnSupplierTypeList_GetVendorTypeInfoList"), listKey};
    f.listDelete = {QStringLiteral("YVSysDictCmnSupplierTypeList_DeleteVendorTypeInfo"), QString()};
    f.detailGet = {QStringLiteral("YVSysDictCmnSupplierTypeDetail_GetVendorTypeDetail"), listKey};
    f.dialogGet = {QStringLiteral("YVSysDictCmnSupplierTypeAdd_GetVendorTypeInfo"), listKey};
    f.dialogAdd = {QStringLiteral("YVSysDictCmnSupplierTypeAdd_AddVendorType"),
                   QStringLiteral("cmnVendorType")};
    f.dialogEdit = {QStringLiteral("YVSysDictCmnSupplierTypeAdd_EditVendorType"), QString()};

    // These literals stay in English here, because QT_TRANSLATE_NOOP does not translate; that has
    // to happen at display time, with the same context and the same text.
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
    // The two coordinates place code and name side by side at (0, 0) and (0, 2). The memo starts
    // at (2, 0) and spans three columns.
    f.detailFields = {YVQFieldSpec::line("vendorTpCd", QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeDetail",
                                                                         "Vendor Type Code"))
                          .at(0, 0),
                      YVQFieldSpec::line("vendorTpName", QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeDetail",
                                                                           "Vendor Type Name"))
                          .at(0, 2),
                      YVQFieldSpec::line("vendorTpNameEn", QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeDetail",
                                                                             "Vendor Type English Name"))
                          .at(1, 0),
                      YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeDetail", "Memo"))
                          .at(2, 0)
                          .span(3)};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd", "Add VendorType");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd", "Edit VendorType");
    f.added = QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd", "A vendor type has been added successfully.");
    f.edited =
        QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd", "A vendor type has been edited successfully.");
    // The dialog stacks its inputs one per row, from 0 to 3, unlike the detail. For the code,
    // VT0001 matches the pattern and VT001, with five characters, does not. An empty name does
    // match its own pattern, since the range starts at 0, so the notEmpty check is what names that
    // case.
    f.inputs = {
        YVQFieldSpec::line("vendorTpCd", QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd", "Vendor Type Code"))
            .at(0, 0)
            .required()
            .bytes(6)
            .matching("^.{6}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd", "Please input the vendor type code."))
            .keyInput(),
        YVQFieldSpec::line("vendorTpName",
                           QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd", "Vendor Type Name"))
            .at(1, 0)
            .required()
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd", "Please input the vendor type Name.")),
        YVQFieldSpec::line("vendorTpNameEn",
                           QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd", "Vendor Type English Name"))
            .at(2, 0)
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd",
                                   "Please input the English name of vendor type.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd", "Memo"))
            .at(3, 0)
            .tip(QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd", "Please input the memo."))};
    // Both checks refer to their input by property name, and each carries a short message and a
    // detailed one. The English name and the memo have no check here, so they may stay empty.
    f.checks = {
        YVQCheckSpec::exactLength("vendorTpCd", 6,
                                  QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd",
                                                    "Please update a vendor type code set 6 characters."))
            .detailed(QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd",
                                        "A vendor type code can't be null,length is 6 characters.")),
        YVQCheckSpec::notEmpty("vendorTpName", QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd",
                                                                 "Please input a vendor type name."))
            .detailed(
                QT_TRANSLATE_NOOP("YVSysDictCmnSupplierTypeAdd",
                                  "A vendor type name can't be null,length limited in 100 characters."))};
    f.resetFocus = QStringLiteral("vendorTpCd");
    // EditSendsKey is set for this dictionary in addition to the shared flag. Keep the plain
    // assignment ahead of the |=, or it would overwrite what the |= added.
    f.options = YVQRecordFamily::EditSendsKey;
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

namespace {

// The template arguments follow the order list, detail, dialog. The function is passed by address,
// so the join can ask for a description whenever it needs one.
const YVSysFamilyJoin<YVSysDictCmnSupplierTypeList, YVSysDictCmnSupplierTypeDetail,
                      YVSysDictCmnSupplierTypeAdd>
    joinVendorTypes(&YVSysDictSupplierTypeCombine::vendorTypeFamily);

} // namespace
