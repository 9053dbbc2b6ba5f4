/*
 * Describes the add and edit dialog of a company shipping line as data: requests, inputs with
 * their grid places, checks and messages all go into one family that YVQRecordDialog is built
 * from. The constructor hands a fresh family() to the base and then relays saves as
 * shipLineUpdateSignal. The same function is registered at static initialisation, so the dialog
 * and the registry share one description. Inputs, checks and the reset focus find each other by
 * property name, so a rename has to be made in all of them.
 */
#include "YVVygLineInfoAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVQFieldBinding.h"

#include "CmnPort.h"
#include "VygCompanyPassageInfo.h"
#include "VygPassageType.h"

namespace {
// Lists ports by number and name. It leaves the request's module unset; family() adds it once,
// before the picker is used for either port.
YVQFieldPicker linePortPicker()
{
    return YVQFieldPicker::byRequest({QStringLiteral("YVPsnShipAdd_GetPort"), QStringLiteral("cmnPortList")})
        .of<CmnPort>(QStringLiteral("portNo"), QStringLiteral("portName"))
        .column(QStringLiteral("portNo"), QT_TRANSLATE_NOOP("YVVygLineInfoAdd", "Port Code"), 175)
        .column(QStringLiteral("portName"), QT_TRANSLATE_NOOP("YVVygLineInfoAdd", "Port Name"), 175);
}
} // namespace

YVQRecordFamily YVVygLineInfoAdd::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("vyg");
    f.record = [] {
        return new VygCompanyPassageInfo;
    };
    // The spelling is a contract: the line list, the detail pane and the window's links use the
    // same "comPassgaeNo", so changing it here alone would part the dialog from them.
    f.keyProperty = QStringLiteral("comPassgaeNo");
    f.dialogGet = {QStringLiteral("YVVygLineInfoAdd_GetLineInfo"), QStringLiteral("vygCompanyPassageInfoList")};
    f.dialogAdd = {QStringLiteral("YVVygLineInfoAdd_AddShipLine"), QStringLiteral("vygCompanyPassage")};
    f.dialogEdit = {QStringLiteral("YVVygLineInfoAdd_EditShipLine")};
    f.addTitle = QT_TRANSLATE_NOOP("YVVygLineInfoAdd", "Add voyage shipLine information");
    f.editTitle = QT_TRANSLATE_NOOP("YVVygLineInfoAdd", "Edit voyage shipLine information");
    f.added = QT_TRANSLATE_NOOP("YVVygLineInfoAdd", "A Crop. shipLine has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVVygLineInfoAdd", "A Crop. shipLine has been edited successfully.");
    // The order matters: the module is set on the first picker before it is copied, so both ports
    // are asked from "psn" although the rest of the family belongs to "vyg". Copying first would
    // leave the second picker without it.
    YVQFieldPicker start = linePortPicker();
    start.request.inModule(QStringLiteral("psn"));
    YVQFieldPicker arrive = start;
    // Limits the length only: 100 characters match and 101 do not, while an empty text matches
    // too. Emptiness is therefore a matter for the checks and the required marks, not for this
    // pattern.
    const QString line100 = QStringLiteral("^.{0,100}$");
    f.inputs = {
        YVQFieldSpec::line("comPassgaeName", QT_TRANSLATE_NOOP("YVVygLineInfoAdd", "Chinese Name"))
            .at(0, 0)
            .span(3)
            .required()
            .matching(line100)
            .tip(QT_TRANSLATE_NOOP("YVVygLineInfoAdd", "Please input Chinese name of the Crop. shipLine.")),
        YVQFieldSpec::line("comPassgaeNameEn", QT_TRANSLATE_NOOP("YVVygLineInfoAdd", "English Name"))
            .at(1, 0)
            .span(3)
            .required()
            .matching(line100)
            .tip(QT_TRANSLATE_NOOP("YVVygLineInfoAdd", "Please input English name of the shipLine.")),
        YVQFieldSpec::line("comPassgaeCd", QT_TRANSLATE_NOOP("YVVygLineInfoAdd", "ShipLine Code"))
            .at(2, 0)
            .matching(line100)
            .tip(QT_TRANSLATE_NOOP("YVVygLineInfoAdd", "Please input shipLine code of the Crop. shipLine."))
            .defaultsTo(YVQValueSpec::documentNumber(QStringLiteral("PASSAGE-"))),
        YVQFieldSpec::combo("passageTypeCd", QT_TRANSLATE_NOOP("YVVygLineInfoAdd", "shipLine Type"))
            .at(2, 2)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVVygLineInfoAdd", "Please select type of the shipLine."))
            .choices(YVQLookupSpec({QStringLiteral("YVVygLineInfoAdd_GetShipLinesType"),
                                    QStringLiteral("vygPassageTypeList")})
                         .of<VygPassageType>(QStringLiteral("passageTypeCd"), QStringLiteral("passageTypeName"))),
        YVQFieldSpec::picker("startPort", QT_TRANSLATE_NOOP("YVVygLineInfoAdd", "Start Port"), start)
            .at(3, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVVygLineInfoAdd", "Please select start port of shipLine")),
        YVQFieldSpec::picker("arrivePort", QT_TRANSLATE_NOOP("YVVygLineInfoAdd", "End Port"), arrive)
            .at(3, 2)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVVygLineInfoAdd", "Please select end port of shipLine")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVVygLineInfoAdd", "Remark"))
            .at(4, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVVygLineInfoAdd", "Please input remark of the shipLine."))};
    // The name check comes first and looks at two inputs at once, which a notEmpty check on a
    // single property cannot do; hence the custom function.
    f.checks = {
        YVQCheckSpec::custom(
            "comPassgaeName",
            QT_TRANSLATE_NOOP("YVVygLineInfoAdd",
                              "Please input Chinese name or English name of the shipLine at least one"),
            [](QWidget *dialog) {
                // A widget that is not a YVQRecordDialog gives null here, and the check then fails
                // instead of reading through the null pointer.
                auto *form = qobject_cast<YVQRecordDialog *>(dialog);
                // Trimming makes a text of blanks count as empty. With "  " as the Chinese name
                // and "East" as the English one the check passes; with "  " in both it fails.
                return form && (!YVQFieldBinding::value(form->input(QStringLiteral("comPassgaeName"))).trimmed().isEmpty() ||
                                !YVQFieldBinding::value(form->input(QStringLiteral("comPassgaeNameEn"))).trimmed().isEmpty());
            }),
        YVQCheckSpec::notEmpty("passageTypeCd", QT_TRANSLATE_NOOP("YVVygLineInfoAdd", "Please set the crop. shipLine's type")),
        YVQCheckSpec::notEmpty("startPort", QT_TRANSLATE_NOOP("YVVygLineInfoAdd", "Please set the start port of shipLine"))
            .keepingFocus(),
        YVQCheckSpec::notEmpty("arrivePort", QT_TRANSLATE_NOOP("YVVygLineInfoAdd", "Please set the end port of shipLine"))
            .keepingFocus()};
    f.resetFocus = QStringLiteral("comPassgaeName");
    f.dialogSize = QSize(480, 250);
    return f;
}

// The class's own staticMetaObject is passed along because metaObject() called while the base
// constructor runs would still answer for the base class.
YVVygLineInfoAdd::YVVygLineInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, family())
{
    setObjectName(QStringLiteral("YVVygLineInfoAdd"));
    relaySaves(&YVVygLineInfoAdd::shipLineUpdateSignal);
}

namespace {

// Registers by its constructor when the module's statics are initialised. Nothing refers to the
// object by name, so removing it would still compile but the family would no longer be joined. It
// passes the function itself, not a family already built.
const YVQFamilyJoin<YVVygLineInfoAdd> joinLineAdd(&YVVygLineInfoAdd::family);

} // namespace
