/*
 * Describes ports as data for the shared list, detail and dialog panes: requests, columns, texts,
 * input fields and checks in one record family. portFamily fills it, and portDetailFamily takes a
 * copy and changes just the record class. The constants at the end join both to the registry when
 * the library is loaded, each with the pane classes that use it.
 */
#include "YVSysPortCombine.h"

#include "YVQRecordFamily.h"
#include "YVSysCityCombine.h"

#include "CmnPort.h"
#include "CmnPortPcityname.h"

YVSysPortCombine::YVSysPortCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("port"), owner, parent)
{
    assemble(new YVSysCmnPortList(QStringLiteral("port"), owner, this), new YVSysCmnPortDetail(owner, this));
}

YVQRecordFamily YVSysPortCombine::portDetailFamily()
{
    YVQRecordFamily f = portFamily();
    // The detail answer is read from cmnPortPcitynameList, whose records are of this class rather
    // than CmnPort. The rest, the key property included, stays as in portFamily.
    f.record = [] {
        return new CmnPortPcityname;
    };
    return f;
}

YVQRecordFamily YVSysPortCombine::portFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("PORT_LIST");
    f.record = [] {
        return new CmnPort;
    };
    f.keyProperty = QStringLiteral("portNo");
    // The window is given twice, as the owner and as the parent widget of the dialog.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysCmnPortAdd(owner, owner, mode, key);
    };
    // QT_TRANSLATE_NOOP only marks a text for translation and leaves it in English; its first
    // argument is the context, so it must name the class under which the text is later looked up.
    f.columns = {{QStringLiteral("portNo"), QT_TRANSLATE_NOOP("YVSysCmnPortList", "Port Number")},
                 {QStringLiteral("portName"), QT_TRANSLATE_NOOP("YVSysCmnPortList", "Port Name")},
                 {QStringLiteral("portNameEn"), QT_TRANSLATE_NOOP("YVSysCmnPortList", "English Name")}};
    f.listGet = {QStringLiteral("YVSysCmnPortList_GetPortInfoList"), QStringLiteral("cmnPortList")};
    f.listDelete = {QStringLiteral("YVSysCmnPortList_DeletePortInfo"), QString()};
    f.detailGet = {QStringLiteral("YVSysCmnPortDetail_GetPortDetail"),
                   QStringLiteral("cmnPortPcitynameList")};
    f.dialogGet = {QStringLiteral("YVSysCmnPortAdd_GetPortInfo"), QStringLiteral("cmnPortList")};
    f.dialogAdd = {QStringLiteral("YVSysCmnPortAdd_AddPort"), QStringLiteral("cmnPort")};
    f.dialogEdit = {QStringLiteral("YVSysCmnPortAdd_EditPort"), QString()};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysCmnPortList", "Please select a port to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysCmnPortList", "Please select port to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysCmnPortList", "Are you sure to delete a port?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysCmnPortList", "A port has been deleted successfully.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVSysCmnPortDetail", "Failed to get the port detail .");
    f.detailMargin = 6;
    // The first number of a position is the row, the second the column: the names stand in pairs
    // at columns 0 and 2, and the memo starts in row 3 with a span of 3.
    f.detailFields = {
        YVQFieldSpec::line("portName", QT_TRANSLATE_NOOP("YVSysCmnPortDetail", "Port Name")).at(0, 0),
        YVQFieldSpec::line("portNameEn", QT_TRANSLATE_NOOP("YVSysCmnPortDetail", "Port English Name"))
            .at(0, 2),
        YVQFieldSpec::line("cityName", QT_TRANSLATE_NOOP("YVSysCmnPortDetail", "City Name")).at(1, 0),
        YVQFieldSpec::line("cityNameEn", QT_TRANSLATE_NOOP("YVSysCmnPortDetail", "City English Name"))
            .at(1, 2),
        YVQFieldSpec::line("portNo", QT_TRANSLATE_NOOP("YVSysCmnPortDetail", "Port Number")).at(2, 0),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysCmnPortDetail", "Memo")).at(3, 0).span(3)};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysCmnPortAdd", "Add Port");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysCmnPortAdd", "Edit Port");
    f.added = QT_TRANSLATE_NOOP("YVSysCmnPortAdd", "A port has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysCmnPortAdd", "A port has been edited successfully.");
    // Allows up to 100 characters, none included, so an empty port name is left to the check
    // further down. The byte limit on the same fields is tighter for text beyond ASCII: at three
    // bytes a character, 33 characters already take 99 of the 100 bytes.
    const QString any100 = QStringLiteral("^.{0,100}$");
    f.inputs = {YVQFieldSpec::picker("cityNo", QT_TRANSLATE_NOOP("YVSysCmnPortAdd", "City"),
                                     YVSysCityCombine::cityPicker(175))
                    .at(0, 0)
                    .required()
                    .tip(QT_TRANSLATE_NOOP("YVSysCmnPortAdd", "Please select city of the certificate.")),
                YVQFieldSpec::line("portName", QT_TRANSLATE_NOOP("YVSysCmnPortAdd", "Port Name"))
                    .at(1, 0)
                    .required()
                    .bytes(100)
                    .matching(any100)
                    .tip(QT_TRANSLATE_NOOP("YVSysCmnPortAdd", "Please input the port Name.")),
                YVQFieldSpec::line("portNameEn", QT_TRANSLATE_NOOP("YVSysCmnPortAdd", "English Name"))
                    .at(2, 0)
                    .bytes(100)
                    .matching(any100)
                    .tip(QT_TRANSLATE_NOOP("YVSysCmnPortAdd", "Please input the English name of port.")),
                YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysCmnPortAdd", "Memo"))
                    .at(3, 0)
                    .tip(QT_TRANSLATE_NOOP("YVSysCmnPortAdd", "Please input the memo."))};
    YVQCheckSpec city =
        YVQCheckSpec::notEmpty("cityNo", QT_TRANSLATE_NOOP("YVSysCmnPortAdd", "Port city can not be null"));
    const YVQCheckSpec name =
        YVQCheckSpec::notEmpty("portName", QT_TRANSLATE_NOOP("YVSysCmnPortAdd", "Port name can not be null."))
            .asTyped();
    // These are the two inputs marked as required above; the English name and the memo have no
    // such check and may stay empty.
    f.checks = {city, name};
    f.resetFocus = QStringLiteral("portName");
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

namespace {

const YVSysFamilyJoin<YVSysCmnPortList, YVSysCmnPortAdd> joinPorts(&YVSysPortCombine::portFamily);
// The detail pane is joined on its own because its family has another record class; under
// joinPorts it would be registered with CmnPort.
const YVSysFamilyJoin<YVSysCmnPortDetail> joinPortDetails(&YVSysPortCombine::portDetailFamily);

} // namespace
