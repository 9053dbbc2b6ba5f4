/*
 * Describes vendors once, as a record family holding the columns, fields, requests, texts and
 * checks, and lets the list, the detail and the dialog work from that description. The node's
 * constructor puts the list and the detail together, both built on vendorFamily, while the dialog
 * uses vendorDialogFamily, the same description with another record type. The session's company
 * number ties the parts together: the list sends it as a parameter, and the dialog carries it in
 * its context for new vendors. Two constants at the end join the classes to their families when
 * the program starts.
 */
#include "YVSysVendorCombine.h"

#include "YVQRecordFamily.h"
#include "YVSysCityCombine.h"

#include "CmnVendor.h"
#include "CmnVendorInfo.h"
#include "CmnVendorType.h"
#include "YVQSession.h"

// The list and the detail are both created as children of this node, and both build their own copy
// of vendorFamily, so they agree on the key and the requests.
YVSysVendorCombine::YVSysVendorCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("vendor"), owner, parent)
{
    assemble(new YVSysVendorList(QStringLiteral("vendor"), owner, this),
             new YVSysCmnVendorDetail(owner, this));
}

// Reads the session afresh on each call. The list keeps the value it got when it was built,
// whereas each new dialog asks again and stores the answer in its context under "companyNo", the
// key that addParams looks up; the two spellings must stay the same.
QString YVSysVendorCombine::companyNo()
{
    return YVQSession::sessionValue(QStringLiteral("COMPANY_NO"));
}

YVSysVendorList::YVSysVendorList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
    : YVSysListBase(staticMetaObject, name, owner, parent, YVSysVendorCombine::vendorFamily())
{
    // Read once: the list shows one company's vendors for its whole life. The server keeps to the
    // session's company whatever is sent.
    setListParam(QStringLiteral("companyNo"), YVSysVendorCombine::companyNo());
}

// Starts from a full copy of vendorFamily and replaces only the record factory, so a change to the
// requests, inputs or texts there reaches the dialog without any edit here.
YVQRecordFamily YVSysVendorCombine::vendorDialogFamily()
{
    YVQRecordFamily f = vendorFamily();
    // The dialog works on CmnVendor where the list and the detail use CmnVendorInfo. Properties
    // named in the inputs therefore have to exist in CmnVendor, and those named in the columns and
    // detail fields in CmnVendorInfo.
    f.record = [] {
        return new CmnVendor;
    };
    return f;
}

// Builds a new description on every call and returns it by value, so a caller may alter its copy,
// as vendorDialogFamily does, without touching the others. The parts follow in the order list,
// detail, dialog.
YVQRecordFamily YVSysVendorCombine::vendorFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("VENDOR_LIST");
    f.record = [] {
        return new CmnVendorInfo;
    };
    // Records are identified by vendorNo, which appears neither as a column nor as an input. The
    // vendor code that users see and edit is ordinary data: it may be left empty, and changing it
    // does not change which vendor is meant.
    f.keyProperty = QStringLiteral("vendorNo");
    // Only stored here and run when a dialog is wanted. That matters because the dialog's
    // constructor calls vendorDialogFamily, which comes back into this function; creating a dialog
    // directly at this point would recurse without end. The owner window is passed twice, as the
    // application window and as the parent widget.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysCmnVendorAdd(owner, owner, mode, key);
    };
    // The city appears by name, which is why the list needs the record type with the joined city
    // data. The widths add up to 680.
    f.columns = {YVQColumnSpec("vendorCd", QT_TRANSLATE_NOOP("YVSysVendorList", "Vendor Code")).wide(100),
                 YVQColumnSpec("vendorName", QT_TRANSLATE_NOOP("YVSysVendorList", "Vendor Name")).wide(150),
                 YVQColumnSpec("cityName", QT_TRANSLATE_NOOP("YVSysVendorList", "City")).wide(100),
                 YVQColumnSpec("vendorLinkMan", QT_TRANSLATE_NOOP("YVSysVendorList", "LinkMan")).wide(90),
                 YVQColumnSpec("vendorTel", QT_TRANSLATE_NOOP("YVSysVendorList", "Telephone")).wide(90),
                 YVQColumnSpec("vendorAddr", QT_TRANSLATE_NOOP("YVSysVendorList", "Address")).wide(150)};
    f.listGet = {QStringLiteral("YVSysVendorList_GetVendorInfoList"), QStringLiteral("cmnVendorList")};
    f.listDelete = {QStringLiteral("YVSysVendorList_DeleteVendorInfo"), QString()};
    // The detail and the dialog fetch a vendor through separate requests although both name
    // cmnVendorList, because each fills its own record type.
    f.detailGet = {QStringLiteral("YVSysVendorDetail_GetVendorDetail"), QStringLiteral("cmnVendorList")};
    f.dialogGet = {QStringLiteral("YVSysCmnVendorAdd_GetVendorInfo"), QStringLiteral("cmnVendorList")};
    f.dialogAdd = {QStringLiteral("YVSysCmnVendorAdd_AddVendor"), QStringLiteral("cmnVendor")};
    f.dialogEdit = {QStringLiteral("YVSysCmnVendorAdd_EditVendor"), QString()};

    // QT_TRANSLATE_NOOP only marks a text for the translation tools and yields the bare text; the
    // context in its first argument is not carried along. Texts for the list, the detail and the
    // dialog are therefore marked with the name of the class that shows them, and a text moved
    // between these groups needs its context changed too.
    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysVendorList", "Please select a vendor to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysVendorList", "Please select vendor to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysVendorList", "Are you sure to delete a vendor?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysVendorList", "A vendor has been deleted successfully.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Failed to get the vendor detail.");
    f.detailMargin = 6;
    // Fields stand in pairs at columns 0 and 2, and the memo, with a span of 3, has the last row
    // to itself. The vendor type is shown by its code and the city is left out, unlike in the
    // dialog, where both are picked.
    f.detailFields = {
        YVQFieldSpec::line("vendorCd", QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Code")).at(0, 0),
        YVQFieldSpec::line("vendorTpCd", QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Type Code"))
            .at(0, 2),
        YVQFieldSpec::line("vendorName", QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Name")).at(1, 0),
        YVQFieldSpec::line("vendorNameEn", QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "English Name"))
            .at(1, 2),
        YVQFieldSpec::line("vendorSnm", QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Short Name"))
            .at(2, 0),
        YVQFieldSpec::line("vendorMark", QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Mark")).at(2, 2),
        YVQFieldSpec::line("vendorBankNm", QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Bank Name"))
            .at(3, 0),
        YVQFieldSpec::line("vendorBank", QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Bank")).at(3, 2),
        YVQFieldSpec::line("vendorBankSn",
                           QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Bank Account Number"))
            .at(4, 0),
        YVQFieldSpec::line("vendorLinkMan", QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Link Man"))
            .at(4, 2),
        YVQFieldSpec::line("vendorLegalPerson",
                           QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Legal Person"))
            .at(5, 0),
        YVQFieldSpec::line("vendorTel", QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Telephone"))
            .at(5, 2),
        YVQFieldSpec::line("vendorMail", QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Email")).at(6, 0),
        YVQFieldSpec::line("vendorTaxSn", QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Tax Number"))
            .at(6, 2),
        YVQFieldSpec::line("vendorLicenceSn",
                           QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor License Number"))
            .at(7, 0),
        YVQFieldSpec::line("vendorPost", QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Post")).at(7, 2),
        YVQFieldSpec::line("vendorFax", QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Fax")).at(8, 0),
        YVQFieldSpec::line("vendorAddr", QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Address"))
            .at(8, 2),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysCmnVendorDetail", "Vendor Remark"))
            .at(9, 0)
            .span(3)};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Add Vendor");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Edit Vendor");
    f.added = QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "A vendor has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "A vendor has been edited successfully.");
    // Counts characters, whereas bytes(100) below sets a separate limit in bytes. With three bytes
    // to a character, 40 characters satisfy the pattern but come to 120 bytes. The pattern also
    // accepts empty text, so it cannot enforce a required field; nameCheck does that.
    const QString any100 = QStringLiteral("^.{0,100}$");
    // Gives the text inputs their common limits and a tip. Calls chained after it may replace what
    // it set, as the vendor mark does. It captures any100 by reference and so must not outlive
    // this function.
    const auto line = [&](const char *property, const char *caption, const char *tip) {
        return YVQFieldSpec::line(QLatin1String(property), QLatin1String(caption))
            .bytes(100)
            .matching(any100)
            .tip(QLatin1String(tip));
    };
    // The short form of the name sits beside the code in row 0; the full name gets a row of its
    // own because of its span of 3.
    const YVQFieldSpec name = line("vendorName", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Name"),
                                   QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input vendor name"))
                                  .at(1, 0)
                                  .span(3)
                                  .required();
    // Replaces both limits from the helper: the mark is one to eight digits, so "12345678" matches
    // while "123456789" and "12A" do not.
    const YVQFieldSpec mark = line("vendorMark", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Mark"),
                                   QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor mark."))
                                  .at(4, 0)
                                  .bytes(0)
                                  .matching("^([0-9]{1,8})$");
    // Positions follow the same pairing as the detail, but the rows differ, so the two layouts
    // have to be maintained separately. Two inputs are pickers rather than text: the city, whose
    // picker is borrowed from the city node and which is stored as cityNo, and the vendor type,
    // whose choices come from a request of their own as CmnVendorType records and which is stored
    // as vendorTpCd.
    f.inputs = {line("vendorCd", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Code"),
                     QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input vendor code"))
                    .at(0, 0),
                line("vendorSnm", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Short Name"),
                     QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor short Name"))
                    .at(0, 2),
                name,
                line("vendorNameEn", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "English Name"),
                     QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor english name"))
                    .at(2, 0)
                    .span(3),
                YVQFieldSpec::picker("cityNo", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "City"),
                                     YVSysCityCombine::cityPicker(180))
                    .at(3, 0)
                    .tip(QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please select city of the vendor.")),
                YVQFieldSpec::picker(
                    "vendorTpCd", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Type"),
                    YVQFieldPicker::byRequest(
                        {"YVSysDictCmnSupplierTypeList_GetVendorTypeInfoList", "cmnVendorTypeList"})
                        .of<CmnVendorType>("vendorTpCd", "vendorTpName")
                        .column("vendorTpCd", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Type Code"), 180)
                        .column("vendorTpName", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Type Name"), 180))
                    .at(3, 2)
                    .tip(QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please select type of the vendor.")),
                mark,
                line("vendorBankNm", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Bank Name"),
                     QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor bank name."))
                    .at(4, 2),
                line("vendorBank", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Bank"),
                     QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor bank."))
                    .at(5, 0),
                line("vendorBankSn", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Bank Account Number"),
                     QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor bank account number."))
                    .at(5, 2),
                line("vendorLinkMan", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Link Man"),
                     QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor link man."))
                    .at(6, 0),
                line("vendorLegalPerson", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Legal Person"),
                     QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor legal person."))
                    .at(6, 2),
                line("vendorTel", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Telephone"),
                     QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor tel."))
                    .at(7, 0),
                line("vendorMail", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Email"),
                     QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor email."))
                    .at(7, 2),
                line("vendorTaxSn", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Tax Number"),
                     QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor tax number."))
                    .at(8, 0),
                line("vendorLicenceSn", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor License Number"),
                     QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor license number."))
                    .at(8, 2),
                line("vendorPost", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Post"),
                     QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor post."))
                    .at(9, 0),
                line("vendorFax", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Fax"),
                     QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor fax."))
                    .at(9, 2),
                line("vendorAddr", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Address"),
                     QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor address."))
                    .at(10, 0)
                    .span(3),
                YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Vendor Remark"))
                    .at(11, 0)
                    .span(3)
                    .tip(QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input the vendor remark."))};
    // Only an empty name is refused; the vendor name is the one required input.
    const YVQCheckSpec nameCheck =
        YVQCheckSpec::notEmpty("vendorName",
                               QT_TRANSLATE_NOOP("YVSysCmnVendorAdd", "Please input vendor name"))
            .detailed(QT_TRANSLATE_NOOP("YVSysCmnVendorAdd",
                                        "Vendor name can't be null,length limited in 100 characters."))
            .asTyped();
    // The name is the only entry; the length and digit rules of the other inputs belong to the
    // fields themselves.
    f.checks = {nameCheck};
    // A new vendor is the session's company's.
    f.addParams = {{QStringLiteral("companyNo"), YVQValueSpec::context(QStringLiteral("companyNo"))}};
    // Has to name one of the inputs above; this is the one in the top left corner.
    f.resetFocus = QStringLiteral("vendorCd");
    f.dialogSize = QSize(600, 480);
    f.options = YVQRecordFamily::DetailFailureOneLine;
    return f;
}

namespace {

// These constants are not used by name: what counts is their construction during static
// initialisation. They receive the address of the family function, not a finished family. The
// pairing has to match what the class constructors use, so the list and the detail go with
// vendorFamily and the dialog with vendorDialogFamily.
const YVSysFamilyJoin<YVSysVendorList, YVSysCmnVendorDetail> joinVendors(&YVSysVendorCombine::vendorFamily);
const YVSysFamilyJoin<YVSysCmnVendorAdd> joinVendorDialog(&YVSysVendorCombine::vendorDialogFamily);

} // namespace
