/*
 * Describes the equipment form as data and adjusts what is sent when it is saved.
 * equipmentFamily() supplies the requests, inputs, checks and extra add parameters, while the
 * constructor supplies the context values that those specifications refer to by name. New and
 * copied equipment take their code and node from that context; for an edit, saveParams() overrides
 * both on top of the base parameters. The context keys are plain strings shared by all three
 * places, so a renamed key has to change in each.
 */
#include "YVEquInfoAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVQCommonPickers.h"

#include "CmnShipSupervisorDept.h"
#include "EquCompClass.h"
#include "EquCompStatus.h"
#include "EquComponentAdd.h"

namespace {
// Each request is paired with the key of the list in its reply. They feed the three combo boxes in
// equipmentFamily(): level, status and supervising department.
const YVQRequestSpec kEquLevels(QStringLiteral("YVEquInfoAdd_GetLevel"), QStringLiteral("equCompClassList"));
const YVQRequestSpec kEquStatuses(QStringLiteral("YVEquInfoAdd_GetStatus"),
                                  QStringLiteral("equCompStatusList"));
const YVQRequestSpec kEquDepts(QStringLiteral("YVEquInfoAdd_GetSupervisorDept"),
                               QStringLiteral("cmnShipSupervisorDeptList"));
// The level and status defaults have the same text but go to lookups of different record types, so
// they are kept as two constants and one can change without the other.
const QString kEquDefaultLevel = QStringLiteral("100001");
const QString kEquDefaultStatus = QStringLiteral("100001");
} // namespace

// Builds a fresh description on every call and reads no dialog state. Anything that depends on the
// open dialog is therefore written as a YVQValueSpec, such as context("code") or today(), instead
// of a fixed value.
YVQRecordFamily YVEquInfoAdd::equipmentFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("equ");
    // Every call makes a new record and keeps no pointer to it, so ownership passes to the caller.
    f.record = [] {
        return new EquComponentAdd;
    };
    f.keyProperty = QStringLiteral("compNo");
    // Loading, adding and editing use different request names and different data keys, though the
    // family names a single record type for them.
    f.dialogGet = {QStringLiteral("YVEquInfoAdd_GetEquInfo"), QStringLiteral("equDetailInfoFindList")};
    f.dialogAdd = {QStringLiteral("YVEquInfoAdd_AddEqu"), QStringLiteral("equComponentAdd")};
    f.dialogEdit = {QStringLiteral("YVEquInfoAdd_EditEqu"), QStringLiteral("equComponent")};
    // QT_TRANSLATE_NOOP only marks a text for the translation tools and yields it unchanged. The
    // translation has to be looked up later under the same context, "YVEquInfoAdd".
    f.addTitle = QT_TRANSLATE_NOOP("YVEquInfoAdd", "Add Equ.");
    f.copyTitle = QT_TRANSLATE_NOOP("YVEquInfoAdd", "Copy Equ.");
    f.editTitle = QT_TRANSLATE_NOOP("YVEquInfoAdd", "Edit Equ.");
    f.added = QT_TRANSLATE_NOOP("YVEquInfoAdd", "an equipment has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVEquInfoAdd", "an equipment has been edit successfully.");
    // Both patterns accept an empty text because the lower bound is 0; a missing name is caught by
    // the notEmpty checks further down, not by the pattern.
    const QString text100 = QStringLiteral("^.{0,100}$");
    const QString text1024 = QStringLiteral("^.{0,1024}$");
    // at() takes row and column: paired inputs start in columns 0 and 2 of a row, and an input
    // with span(3) starts in column 0 and has the row to itself. The first argument of each input
    // is the record property it edits, and the checks and resetFocus refer to inputs by that same
    // name.
    f.inputs = {
        // A new equipment (a copy too) gets the code made for the node the list shows.
        YVQFieldSpec::line("compCd", QT_TRANSLATE_NOOP("YVEquInfoAdd", "CWBT Code"))
            .at(0, 0)
            .readOnly()
            .defaultsTo(YVQValueSpec::context("code"), true),
        YVQFieldSpec::combo("supervisorDeptCd", QT_TRANSLATE_NOOP("YVEquInfoAdd", "Supervisor Department"))
            .at(0, 2)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please select Supervisor department."))
            .choices(
                YVQLookupSpec(kEquDepts).of<CmnShipSupervisorDept>("supervisorDeptCd", "supervisorDeptName")),
        YVQFieldSpec::combo("compClassCd", QT_TRANSLATE_NOOP("YVEquInfoAdd", "Equ. Level"))
            .at(1, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please select level of the equipment."))
            .choices(YVQLookupSpec(kEquLevels)
                         .of<EquCompClass>("compClassCd", "compClassName")
                         .choosing(kEquDefaultLevel)),
        YVQFieldSpec::combo("cosCd", QT_TRANSLATE_NOOP("YVEquInfoAdd", "Equ. Status"))
            .at(1, 2)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please select status of the equipment."))
            .choices(YVQLookupSpec(kEquStatuses)
                         .of<EquCompStatus>("cosCd", "cosName")
                         .choosing(kEquDefaultStatus)),
        YVQFieldSpec::line("compName", QT_TRANSLATE_NOOP("YVEquInfoAdd", "Equ. Chinese Name"))
            .at(2, 0)
            .span(3)
            .required()
            .bytes(100)
            .matching(text100)
            .tip(QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please input Chinese name of the equipment.")),
        YVQFieldSpec::line("compNameEn", QT_TRANSLATE_NOOP("YVEquInfoAdd", "Equ. English Name"))
            .at(3, 0)
            .span(3)
            .required()
            .bytes(100)
            .matching(text100)
            .tip(QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please input English name of the equipment.")),
        YVQFieldSpec::line("compModel", QT_TRANSLATE_NOOP("YVEquInfoAdd", "Equ. Model"))
            .at(4, 0)
            .tip(QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please input model of the equipment.")),
        YVQFieldSpec::date("compDate", QT_TRANSLATE_NOOP("YVEquInfoAdd", "Manufacturing Date"))
            .at(4, 2)
            .defaultsTo(YVQValueSpec::today())
            .tip(QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please select manufacturing date of the equipment.")),
        YVQFieldSpec::picker("compMaker", QT_TRANSLATE_NOOP("YVEquInfoAdd", "Manufacturer"),
                             YVQCommonPickers::vendor({"YVEquInfoAdd_GetManufacturer", "cmnVendorList"},
                                                      YVQCommonPickers::Maker))
            .at(5, 0)
            .tip(QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please select manufacturer of the equipment.")),
        YVQFieldSpec::picker("compVendor", QT_TRANSLATE_NOOP("YVEquInfoAdd", "Provider"),
                             YVQCommonPickers::vendor({"YVEquInfoAdd_GetProvider", "cmnVendorList"}))
            .at(5, 2)
            .tip(QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please select provider of the equipment.")),
        YVQFieldSpec::line("compOutNo", QT_TRANSLATE_NOOP("YVEquInfoAdd", "Equ. Out Number"))
            .at(6, 0)
            .bytes(1024)
            .matching(text1024)
            .tip(QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please input out number of the equipment.")),
        YVQFieldSpec::line("compCheckNo", QT_TRANSLATE_NOOP("YVEquInfoAdd", "Equ. Check Number"))
            .at(6, 2)
            .bytes(1024)
            .matching(text1024)
            .tip(QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please input check number of the ship.")),
        YVQFieldSpec::line("compNameplate", QT_TRANSLATE_NOOP("YVEquInfoAdd", "Equ. Posy"))
            .at(7, 0)
            .bytes(100)
            .matching(text100)
            .tip(QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please input posy of the equipment.")),
        YVQFieldSpec::line("compSn", QT_TRANSLATE_NOOP("YVEquInfoAdd", "Equ. Sequence"))
            .at(7, 2)
            .bytes(100)
            .matching(text100)
            .tip(QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please input sequence of the equipment.")),
        YVQFieldSpec::memo("compRiskClass", QT_TRANSLATE_NOOP("YVEquInfoAdd", "Equ. Risk Level"))
            .at(8, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please input risk level of the equipment.")),
        YVQFieldSpec::memo("compPosition", QT_TRANSLATE_NOOP("YVEquInfoAdd", "Equ. Use Place"))
            .at(9, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please input use place of the equipment.")),
        YVQFieldSpec::memo("compParams", QT_TRANSLATE_NOOP("YVEquInfoAdd", "Param Description"))
            .at(10, 0)
            .span(3)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please input param description of the equipment.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVEquInfoAdd", "Equ. Remark"))
            .at(12, 0)
            .span(3)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please input remark of the equipment.")),
    };
    // The five inputs marked required() are the same five that have a notEmpty check here, each
    // with its own message. Keep the two lists in step when an input becomes mandatory or
    // optional.
    f.checks = {
        YVQCheckSpec::notEmpty("compName",
                               QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please input the equipment name."))
            .detailed(QT_TRANSLATE_NOOP("YVEquInfoAdd",
                                        "An equipment name can't be null,length limited in 100 characters.")),
        YVQCheckSpec::notEmpty("compNameEn",
                               QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please input the equipment english name."))
            .detailed(QT_TRANSLATE_NOOP(
                "YVEquInfoAdd", "An equipment english name can't be null,length limited in 100 characters.")),
        YVQCheckSpec::notEmpty("compClassCd",
                               QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please select an equipment level")),
        YVQCheckSpec::notEmpty("cosCd",
                               QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please select an equipment status")),
        YVQCheckSpec::notEmpty("supervisorDeptCd",
                               QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please select a supervisor department")),
    };
    // A new equipment (or a copy) goes under the node and ship the list shows.
    f.addParams = {{QStringLiteral("shipNo"), YVQValueSpec::context(QStringLiteral("shipNo"))},
                   {QStringLiteral("stdNo"), YVQValueSpec::context(QStringLiteral("nodeNo"))},
                   {QStringLiteral("compCwbtCd"), YVQValueSpec::context(QStringLiteral("nodeCode"))}};
    f.resetFocus = QStringLiteral("supervisorDeptCd");
    f.dialogSize = QSize(600, 500);
    return f;
}

QString YVEquInfoAdd::generatedCode(const QString &nodeCode)
{
    // left(11) returns the whole text when it is shorter, so the size is at most 11 and the fill
    // is at least three characters, never a negative count. "12345678901234" gives
    // "12345678901XXX", "123" gives "123" and eleven "X", and an empty node code gives fourteen
    // "X".
    QString code = nodeCode.left(11);
    return code + QString(14 - code.size(), QLatin1Char('X'));
}

// The map keys are the names that equipmentFamily() and saveParams() look up. The generated code
// is worked out in every mode, but an edit does not send it: saveParams() puts nodeNo or the
// form's own compCd in that place.
YVEquInfoAdd::YVEquInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                           const QString &nodeNo, const QString &shipNo, const QString &nodeCode)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, equipmentFamily(),
                      {{QStringLiteral("nodeNo"), nodeNo},
                       {QStringLiteral("shipNo"), shipNo},
                       {QStringLiteral("nodeCode"), nodeCode},
                       {QStringLiteral("code"), generatedCode(nodeCode)}})
{
    // The dialog's update signal under the name its list answers.
    relaySaves(&YVEquInfoAdd::equUpdatedSignal);
}

QMap<QString, QString> YVEquInfoAdd::saveParams() const
{
    // The base parameters come first because the inserts below replace entries in them:
    // QMap::insert() overwrites the value of a key that is already there. Adding and copying need
    // no override, so they return the base result as it is.
    QMap<QString, QString> params = YVQRecordDialog::saveParams();
    if (mode() == AddMode || mode() == CopyMode)
        return params;
    // An edit keeps the equipment under its own node: the node the list shows may be a parent
    // node listing its children's equipment, whose code must not replace the equipment's own.
    const QString nodeNo = contextValue(QStringLiteral("nodeNo"));
    // Read from the loaded record, not from the context. Only a record with an empty node code
    // falls back to the node the list shows.
    const QString ownNode = record()->getPropertyValue(QStringLiteral("compCwbtCd")).toString();
    params.insert(QStringLiteral("compCwbtCd"),
                  ownNode.isEmpty() ? contextValue(QStringLiteral("nodeCode")) : ownNode);
    // In an edit nodeNo carries the row's equipment code, so it is sent as compCd. If it is empty,
    // the value already in the parameters is put back unchanged.
    params.insert(QStringLiteral("compCd"),
                  nodeNo.isEmpty() ? params.value(QStringLiteral("compCd")) : nodeNo);
    return params;
}

namespace {

// Takes the address of equipmentFamily(), not its result. Objects at namespace scope in one source
// file are initialised in order of definition, so the request and default constants above are
// ready before this object is constructed; keep it below them.
const YVQFamilyJoin<YVEquInfoAdd> joinEquipmentDialog(&YVEquInfoAdd::equipmentFamily);

} // namespace
