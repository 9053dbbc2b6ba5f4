#include "YVSysPortCombine.h"

#include "YVSysCityCombine.h"

#include "CmnPort.h"
#include "CmnPortPcityname.h"
#include "YVQSelect.h"

YVSysPortCombine::YVSysPortCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("port"), owner, parent)
{
    assemble(new YVSysCmnPortList(QStringLiteral("port"), owner, this), new YVSysCmnPortDetail(owner, this));
}

YVSysCmnPortAdd::YVSysCmnPortAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key)
    : YVSysDialogBase(owner, parent, mode, key, YVSysPortCombine::portFamily(), Deferred)
{
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysCmnPortAdd::portUpdatedSignal);
    setUp();
}

QWidget *YVSysCmnPortAdd::createInput(const YVQFieldSpec &field)
{
    if (field.property == QLatin1String("cityNo"))
        return YVSysCityCombine::cityPicker(owningWindow(), 175);
    return nullptr;
}

YVQRecordFamily YVSysPortCombine::portDetailFamily()
{
    YVQRecordFamily f = portFamily();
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
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysCmnPortAdd(owner, owner, mode, key);
    };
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
    f.detailFields = {
        {QStringLiteral("portName"), QT_TRANSLATE_NOOP("YVSysCmnPortDetail", "Port Name"), 0, 0},
        {QStringLiteral("portNameEn"), QT_TRANSLATE_NOOP("YVSysCmnPortDetail", "Port English Name"), 0, 2},
        {QStringLiteral("cityName"), QT_TRANSLATE_NOOP("YVSysCmnPortDetail", "City Name"), 1, 0},
        {QStringLiteral("cityNameEn"), QT_TRANSLATE_NOOP("YVSysCmnPortDetail", "City English Name"), 1, 2},
        {QStringLiteral("portNo"), QT_TRANSLATE_NOOP("YVSysCmnPortDetail", "Port Number"), 2, 0},
        {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysCmnPortDetail", "Memo"), 3, 0, 3,
         YVQFieldSpec::Memo}};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysCmnPortAdd", "Add Port");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysCmnPortAdd", "Edit Port");
    f.added = QT_TRANSLATE_NOOP("YVSysCmnPortAdd", "A port has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysCmnPortAdd", "A port has been edited successfully.");
    const QString any100 = QStringLiteral("^.{0,100}$");
    f.inputs = {{QStringLiteral("cityNo"), QT_TRANSLATE_NOOP("YVSysCmnPortAdd", "City"), 0, 0, 1,
                 YVQFieldSpec::Custom, true, 0, QString(),
                 QT_TRANSLATE_NOOP("YVSysCmnPortAdd", "Please select city of the certificate.")},
                {QStringLiteral("portName"), QT_TRANSLATE_NOOP("YVSysCmnPortAdd", "Port Name"), 1, 0, 1,
                 YVQFieldSpec::Line, true, 100, any100,
                 QT_TRANSLATE_NOOP("YVSysCmnPortAdd", "Please input the port Name.")},
                {QStringLiteral("portNameEn"), QT_TRANSLATE_NOOP("YVSysCmnPortAdd", "English Name"), 2, 0, 1,
                 YVQFieldSpec::Line, false, 100, any100,
                 QT_TRANSLATE_NOOP("YVSysCmnPortAdd", "Please input the English name of port.")},
                {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysCmnPortAdd", "Memo"), 3, 0, 1,
                 YVQFieldSpec::Memo, false, 0, QString(),
                 QT_TRANSLATE_NOOP("YVSysCmnPortAdd", "Please input the memo.")}};
    YVQCheckSpec city(QStringLiteral("cityNo"), YVQCheckSpec::NotEmpty, 0, QString(),
                      QT_TRANSLATE_NOOP("YVSysCmnPortAdd", "Port city can not be null"));
    YVQCheckSpec name(QStringLiteral("portName"), YVQCheckSpec::NotEmpty, 0, QString(),
                      QT_TRANSLATE_NOOP("YVSysCmnPortAdd", "Port name can not be null."));
    name.trimmed = false;
    f.checks = {city, name};
    f.resetFocus = QStringLiteral("portName");
    return f;
}
