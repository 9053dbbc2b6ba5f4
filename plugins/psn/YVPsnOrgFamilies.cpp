/*
 * Describes, as data, how the organisation units (company departments, fleets, ships and ship
 * departments) are listed, added, edited, deleted and shown in detail. Each family function takes
 * a fresh record family from a shared base, fills in request names, fields, checks and texts, and
 * returns it by value; no request is sent here. Both ship forms are generated from one table of
 * fields, so a change there reaches the dialog and the detail together. The add dialogs read the
 * parent unit and the code prefix from named context values, which unitContext() puts together
 * beforehand.
 */
#include "YVPsnOrgFamilies.h"

#include "YVPsnCorpDeptAdd.h"
#include "YVPsnFleetDeptAdd.h"
#include "YVPsnShipAdd.h"
#include "YVPsnShipDeptAdd.h"
#include "YVQRecordFamily.h"

#include "YVQCommonPickers.h"
#include "YVQSession.h"

#include "CmnPort.h"
#include "OrgDept.h"
#include "OrgDeptDetailInfo.h"
#include "OrgEntityList.h"
#include "OrgFleet.h"
#include "OrgFleetDetailInfo.h"
#include "OrgShip.h"
#include "OrgShipDeptDetailInfo.h"
#include "OrgShipDetailInfo.h"
#include "OrgShipType.h"

namespace {

// The constants from here on, kShownNames among them, are set up with this file's other statics at
// program start. The family functions read them, so they must not be called from another file's
// static initialiser, where the order is not fixed.
const QString kModule = QStringLiteral("psn");
// Accepts empty text as well as up to 100 characters, so it limits length only. Whether a value
// must be given is settled separately, by required() and the notEmpty checks.
const QString kLine100 = QStringLiteral("^.{0,100}$");
// Up to ten digits, then optionally a point and one to five decimals.
const QString kNumber = QStringLiteral("^([0-9]{1,10})(\\.[0-9]{1,5})?$");

// The common start of the families below, reached directly or through shipBase(). They all carry
// the same module and the same rights window and pane, so a change here changes the rights lookup
// of the list, the dialogs and the details at once.
YVQRecordFamily base()
{
    YVQRecordFamily f;
    f.module = kModule;
    f.rightsWindow = QStringLiteral("SYS_DEPT");
    f.rightsPane = QStringLiteral("LIST");
    return f;
}

// The parent unit as a value looked up by key, not a fixed number. The four add dialogs send it as
// "StdParent"; the key must stay the one unitContext() inserts. With no parent given,
// unitContext() leaves the key out altogether.
YVQValueSpec parentNo()
{
    return YVQValueSpec::context(QStringLiteral("parentNo"));
}

// The form of a company or ship department: name, English name, telephone, remark (with its tip).
QList<YVQFieldSpec> deptInputs(const QString &pattern, const char *remarkTip)
{
    // The captions are bare literals because two dialogs with different translation contexts share
    // them; kDeptTexts lists them once for each context. A text changed here must be changed there
    // too, or its translation is no longer found. The remark spans three columns, to fill the row
    // that two caption and box pairs take above it.
    return {YVQFieldSpec::line("deptName", "Department name.")
                .at(0, 0)
                .required()
                .bytes(100)
                .matching(pattern)
                .tip("Please input Department name"),
            YVQFieldSpec::line("deptNameEn", "Department english name")
                .at(0, 2)
                .bytes(100)
                .matching(pattern)
                .tip("Please input english name"),
            YVQFieldSpec::line("deptTel", "Telephone")
                .at(1, 0)
                .bytes(100)
                .matching(pattern)
                .tip("Please input Telephone number"),
            YVQFieldSpec::memo("memo", "Remark").at(2, 0).span(3).bytes(1024).tip(QLatin1String(remarkTip))};
}

// Both department dialogs' texts, for the translation sets.
[[maybe_unused]] const char *const kDeptTexts[] = {
    QT_TRANSLATE_NOOP("YVPsnCorpDeptAdd", "Department name."),
    QT_TRANSLATE_NOOP("YVPsnCorpDeptAdd", "Department english name"),
    QT_TRANSLATE_NOOP("YVPsnCorpDeptAdd", "Telephone"),
    QT_TRANSLATE_NOOP("YVPsnCorpDeptAdd", "Remark"),
    QT_TRANSLATE_NOOP("YVPsnCorpDeptAdd", "Please input Department name"),
    QT_TRANSLATE_NOOP("YVPsnCorpDeptAdd", "Please input english name"),
    QT_TRANSLATE_NOOP("YVPsnCorpDeptAdd", "Please input Telephone number"),
    QT_TRANSLATE_NOOP("YVPsnCorpDeptAdd", "Please input Remark"),
    QT_TRANSLATE_NOOP("YVPsnShipDeptAdd", "Department name."),
    QT_TRANSLATE_NOOP("YVPsnShipDeptAdd", "Department english name"),
    QT_TRANSLATE_NOOP("YVPsnShipDeptAdd", "Telephone"),
    QT_TRANSLATE_NOOP("YVPsnShipDeptAdd", "Remark"),
    QT_TRANSLATE_NOOP("YVPsnShipDeptAdd", "Please input Department name"),
    QT_TRANSLATE_NOOP("YVPsnShipDeptAdd", "Please input english name"),
    QT_TRANSLATE_NOOP("YVPsnShipDeptAdd", "Please input Telephone number")};

// One value of a ship: its property, caption, kind (T text, N number, D date, C ship type,
// P picker, V a name only the detail shows), box, grid row and caption column, status tip.
struct ShipField
{
    // Also the key for special treatment: shipInput() compares it to choose a picker and to mark
    // the required name, shipDialog() to find the ship code, and shipDetail() looks it up in
    // kShownNames. Renaming a property means changing those places as well.
    const char *property;
    // Marked for translation in the context "YVPsnShip", the one shipBase() sets as textContext. A
    // caption marked in another context would not be found there.
    const char *caption;
    // Read by the dialog only. The detail shows every row as a plain line, whatever its kind.
    char kind;
    // Must be one of the names given to YVQFormGroup in both shipDialog() and shipDetail():
    // "basic", "persons", "contact", "character" or "tonnage".
    const char *group;
    // Counted from 0 within the group, not over the whole form.
    int row;
    // Either 0 or 2 in this table: a caption and its box form a pair, and two pairs share a row.
    int column;
    // Null for shipNo, which never becomes an input and so needs no tip.
    const char *tip;
};

// The single source of both ship forms, in the order in which the fields are appended. shipNo and
// shipTypeCd both claim row 0, column 0 of "basic" without clashing: the dialog skips shipNo, and
// the detail moves the ship type to row 7, column 2, the place left free beside proxy. A new
// "basic" field must therefore keep clear of that place.
const ShipField kShipFields[] = {
    {"shipNo", QT_TRANSLATE_NOOP("YVPsnShip", "Ship No"), 'V', "basic", 0, 0, nullptr},
    {"shipTypeCd", QT_TRANSLATE_NOOP("YVPsnShip", "Ship Type"), 'C', "basic", 0, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please select type of ship")},
    {"shipCd", QT_TRANSLATE_NOOP("YVPsnShip", "Ship Code"), 'T', "basic", 0, 2,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input code of ship 100")},
    {"shipNameCn", QT_TRANSLATE_NOOP("YVPsnShip", "Ship Chinese Name"), 'T', "basic", 1, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input name of ship 100")},
    {"shipNameEn", QT_TRANSLATE_NOOP("YVPsnShip", "Ship English Name"), 'T', "basic", 1, 2,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input english name of ship,100")},
    {"serviceDate", QT_TRANSLATE_NOOP("YVPsnShip", "Service Date"), 'D', "basic", 2, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please select service date of ship")},
    {"compServiceDate", QT_TRANSLATE_NOOP("YVPsnShip", "Company Service Date"), 'D', "basic", 2, 2,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please select company service date of ship")},
    {"identityNum", QT_TRANSLATE_NOOP("YVPsnShip", "Identity Number"), 'T', "basic", 3, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input identity number of ship,100")},
    {"checkinNum", QT_TRANSLATE_NOOP("YVPsnShip", "Check in Number"), 'T', "basic", 3, 2,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input check in number of ship,100")},
    {"buildDate", QT_TRANSLATE_NOOP("YVPsnShip", "Build Date"), 'D', "basic", 4, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please select build date of ship")},
    {"finishDate", QT_TRANSLATE_NOOP("YVPsnShip", "Finish Date"), 'D', "basic", 4, 2,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please select finish date of ship")},
    {"manufacture", QT_TRANSLATE_NOOP("YVPsnShip", "Manufacture"), 'P', "basic", 5, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please select manufacture of ship")},
    {"vendor", QT_TRANSLATE_NOOP("YVPsnShip", "Vendor"), 'P', "basic", 5, 2,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please select vendor of ship")},
    {"imoNum", QT_TRANSLATE_NOOP("YVPsnShip", "Imo. Number"), 'T', "basic", 6, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input IMO number of ship,100")},
    {"definiteAnchorage", QT_TRANSLATE_NOOP("YVPsnShip", "Definite Anchorage"), 'P', "basic", 6, 2,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please select port of ship")},
    {"proxy", QT_TRANSLATE_NOOP("YVPsnShip", "Proxy"), 'T', "basic", 7, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input proxy of ship,100")},
    {"supervisorEnginePsn", QT_TRANSLATE_NOOP("YVPsnShip", "Engineer Supervisor"), 'T', "persons", 0, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input engineer supervisor of ship,100")},
    {"supervisorSeaPsn", QT_TRANSLATE_NOOP("YVPsnShip", "Sea Supervisor"), 'T', "persons", 0, 2,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input sea supervisor of ship,100")},
    {"supervisorStockPsn", QT_TRANSLATE_NOOP("YVPsnShip", "Stock Supervisor"), 'T', "persons", 1, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input stock supervisor of ship,100")},
    {"supervisorPartPsn", QT_TRANSLATE_NOOP("YVPsnShip", "Part Supervisor"), 'T', "persons", 1, 2,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input part supervisor of ship,100")},
    {"supervisorPaintPsn", QT_TRANSLATE_NOOP("YVPsnShip", "Paint Supervisor"), 'T', "persons", 2, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input paint supervisor of ship,100")},
    {"supervisorElectricPsn", QT_TRANSLATE_NOOP("YVPsnShip", "Electric Supervisor"), 'T', "persons", 2, 2,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input electric supervisor of ship,100")},
    {"callNum", QT_TRANSLATE_NOOP("YVPsnShip", "Call Number"), 'T', "contact", 0, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input call number of ship,100")},
    {"telephone", QT_TRANSLATE_NOOP("YVPsnShip", "Telephone"), 'T', "contact", 0, 2,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input telephone of ship,100")},
    {"email", QT_TRANSLATE_NOOP("YVPsnShip", "EMAIL"), 'T', "contact", 1, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input email of ship,100")},
    {"mmsi", QT_TRANSLATE_NOOP("YVPsnShip", "MMSI"), 'T', "contact", 1, 2,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input MMSI of ship,100")},
    {"replycode", QT_TRANSLATE_NOOP("YVPsnShip", "Reply Code"), 'T', "contact", 2, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input reply code of ship,100")},
    {"nbdp", QT_TRANSLATE_NOOP("YVPsnShip", "NBDP"), 'T', "contact", 2, 2,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input NBDP of ship,100")},
    {"satcomtlx", QT_TRANSLATE_NOOP("YVPsnShip", "SATCOMTLX"), 'T', "contact", 3, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input SATCOMTLX of ship,100")},
    {"satcomtel", QT_TRANSLATE_NOOP("YVPsnShip", "SATCOMTEL"), 'T', "contact", 3, 2,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input SATCOMTEL of ship,100")},
    {"satcomfax", QT_TRANSLATE_NOOP("YVPsnShip", "SATCOMFAX"), 'T', "contact", 4, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input SATCOMFAX of ship,100")},
    {"satcomdata", QT_TRANSLATE_NOOP("YVPsnShip", "SATCOMDATA"), 'T', "contact", 4, 2,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input SATCOMDATA of ship,100")},
    {"eletype", QT_TRANSLATE_NOOP("YVPsnShip", "Electric.Type"), 'T', "character", 0, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input electric type of ship,100")},
    {"elecapacity", QT_TRANSLATE_NOOP("YVPsnShip", "Electric Capacity"), 'N', "character", 0, 2,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input electric capacity of ship")},
    {"mainpower", QT_TRANSLATE_NOOP("YVPsnShip", "Main Power"), 'N', "character", 1, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input main power of ship")},
    {"crane", QT_TRANSLATE_NOOP("YVPsnShip", "Crane"), 'N', "character", 1, 2,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input crane of ship")},
    {"tanks", QT_TRANSLATE_NOOP("YVPsnShip", "Tanks"), 'N', "character", 2, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input tanks of ship")},
    {"reftanks", QT_TRANSLATE_NOOP("YVPsnShip", "Reftanks"), 'N', "character", 2, 2,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input reftanks of ship")},
    {"dsgspeed", QT_TRANSLATE_NOOP("YVPsnShip", "Designer Speed"), 'N', "character", 3, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input dsgspeed of ship")},
    {"svrspeed", QT_TRANSLATE_NOOP("YVPsnShip", "Service Speed"), 'N', "character", 3, 2,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input svrspeed of ship")},
    {"relspeed", QT_TRANSLATE_NOOP("YVPsnShip", "Real Speed"), 'N', "character", 4, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input real speed of ship")},
    {"lengthoa", QT_TRANSLATE_NOOP("YVPsnShip", "Length Overall"), 'N', "character", 4, 2,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input total length of ship")},
    {"lengthbp", QT_TRANSLATE_NOOP("YVPsnShip", "Length Between Perpendiculars"), 'N', "character", 5, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input Lengthbp of ship")},
    {"breadthm", QT_TRANSLATE_NOOP("YVPsnShip", "Breadth Mould"), 'N', "character", 5, 2,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input Breadthm of ship")},
    {"depthm", QT_TRANSLATE_NOOP("YVPsnShip", "Depth Mould"), 'N', "character", 6, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input Depthm of ship")},
    {"maxheigh", QT_TRANSLATE_NOOP("YVPsnShip", "Max Height"), 'N', "character", 6, 2,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input max height of ship")},
    {"maxbth", QT_TRANSLATE_NOOP("YVPsnShip", "Max Breadth"), 'N', "character", 7, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input max breadth of ship")},
    {"pitch", QT_TRANSLATE_NOOP("YVPsnShip", "Pitch"), 'N', "character", 7, 2,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input pitch of ship")},
    {"sgrosston", QT_TRANSLATE_NOOP("YVPsnShip", "Sgrosston"), 'N', "tonnage", 0, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input sgrosston of ship")},
    {"snetton", QT_TRANSLATE_NOOP("YVPsnShip", "Snetton"), 'N', "tonnage", 0, 2,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input snetton of ship")},
    {"grosston", QT_TRANSLATE_NOOP("YVPsnShip", "Gross Ton"), 'N', "tonnage", 1, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input grosston of ship")},
    {"pgrosston", QT_TRANSLATE_NOOP("YVPsnShip", "PGrosston"), 'N', "tonnage", 1, 2,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input Pgrosston of ship")},
    {"pnetton", QT_TRANSLATE_NOOP("YVPsnShip", "Pnetton"), 'N', "tonnage", 2, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input Pnetton of ship")},
    {"netton", QT_TRANSLATE_NOOP("YVPsnShip", "netton"), 'N', "tonnage", 2, 2,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input netton of ship")},
    {"loadton", QT_TRANSLATE_NOOP("YVPsnShip", "Load Ton"), 'N', "tonnage", 3, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input load ton of ship")},
    {"unloadton", QT_TRANSLATE_NOOP("YVPsnShip", "UnLoad Ton"), 'N', "tonnage", 3, 2,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input unload ton of ship")},
    {"ulsgauge", QT_TRANSLATE_NOOP("YVPsnShip", "Light Load Draft"), 'N', "tonnage", 4, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input light load draft of ship")},
    {"lsgauge", QT_TRANSLATE_NOOP("YVPsnShip", "Laden Draught"), 'N', "tonnage", 4, 2,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input Laden Draught of ship")},
    {"ultonnage", QT_TRANSLATE_NOOP("YVPsnShip", "Light Displacement"), 'N', "tonnage", 5, 0,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input light displacement of ship")},
    {"ltonnage", QT_TRANSLATE_NOOP("YVPsnShip", "Load Displacement"), 'N', "tonnage", 5, 2,
     QT_TRANSLATE_NOOP("YVPsnShip", "Please input load displacement of ship")}};

// Where the detail shows the name of what the ship record names by its code or number.
const QMap<QString, QString> kShownNames = {
    {QStringLiteral("shipTypeCd"), QStringLiteral("shipTypeName")},
    {QStringLiteral("manufacture"), QStringLiteral("manufactureName")},
    {QStringLiteral("vendor"), QStringLiteral("vendorName")},
    {QStringLiteral("definiteAnchorage"), QStringLiteral("portName")}};

// The common start of the ship dialog and the ship detail. Both take their texts from the one
// context "YVPsnShip", where the other units have a context for each dialog and detail, because
// both are built from the captions in kShipFields.
YVQRecordFamily shipBase()
{
    YVQRecordFamily f = base();
    f.textContext = "YVPsnShip";
    f.keyProperty = QStringLiteral("shipNo");
    return f;
}

// Turns one row of kShipFields into an input of the ship dialog. The kind decides which sort of
// input is made; position, group and tip are then added in the same way for every kind. Rows of
// kind V are expected to be filtered out by the caller, since the switch has no case for them and
// would make them text lines.
YVQFieldSpec shipInput(const ShipField &field)
{
    const QString property = QString::fromLatin1(field.property);
    YVQFieldSpec spec;
    switch (field.kind) {
    // The choices come from a request and are read as OrgShipType, with shipTypeCd and
    // shipTypeName as the code and name pair. The type is required, and shipDialog() adds a
    // notEmpty check with its own message for it.
    case 'C':
        spec = YVQFieldSpec::combo(property, field.caption)
                   .required()
                   .choices(YVQLookupSpec({"YVPsnShipAdd_GetShipType", "orgShipTypeList"})
                                .of<OrgShipType>("shipTypeCd", "shipTypeName"))
                   .firstChoice(false)
                   .keptOnReset();
        break;
    case 'D':
        // No default: a date nobody gave stays empty.
        spec = YVQFieldSpec::date(property, field.caption);
        break;
    // kNumber takes "1234.5" or "0.12345", but not "-3", "12." or a number with eleven digits
    // before the point. It needs at least one digit, so unlike kLine100 it does not itself match
    // empty text.
    case 'N':
        spec = YVQFieldSpec::line(property, field.caption).matching(kNumber);
        break;
    // The kind alone does not say what is picked; the property does. Manufacture and vendor both
    // pick from vendors, each through its own request, and manufacture is narrowed by the Maker
    // argument.
    case 'P':
        // The last branch of this chain has no test of its own and makes the port picker, meant
        // for definiteAnchorage. Another P row added to the table needs its own branch before it,
        // or it would offer ports.
        if (property == QLatin1String("manufacture"))
            spec = YVQFieldSpec::picker(
                property, field.caption,
                YVQCommonPickers::vendor({"YVPsnShipAdd_GetManufacture", "cmnVendorList"},
                                         YVQCommonPickers::Maker));
        else if (property == QLatin1String("vendor"))
            spec =
                YVQFieldSpec::picker(property, field.caption,
                                     YVQCommonPickers::vendor({"YVPsnShipAdd_GetVendor", "cmnVendorList"}));
        else
            spec = YVQFieldSpec::picker(
                property, field.caption,
                YVQFieldPicker::byRequest({"YVPsnShipAdd_GetPort", "cmnPortList"})
                    .of<CmnPort>("portNo", "portName")
                    .column("portNo", QT_TRANSLATE_NOOP("YVPsnShip", "Port Code"), 175)
                    .column("portName", QT_TRANSLATE_NOOP("YVPsnShip", "Port Name"), 175));
        break;
    // Text is the fallback, so a kind letter that the switch does not know also ends up here as a
    // line of at most 100.
    default:
        spec = YVQFieldSpec::line(property, field.caption).bytes(100).matching(kLine100);
        // The only text field of the ship that must be filled. The call's result is dropped, so
        // this relies on required() changing spec in place. shipDialog() has the matching notEmpty
        // check.
        if (property == QLatin1String("shipNameCn"))
            spec.required();
        break;
    }
    // Done once after the switch, because every case assigns a whole new spec and would overwrite
    // a position or tip set before it.
    return spec.at(field.row, field.column)
        .in(QString::fromLatin1(field.group))
        .tip(QString::fromLatin1(field.tip));
}

} // namespace

namespace YVPsnOrgFamilies {

// Gathers the values that the dialogs' context lookups refer to by name: companyNo for a new ship,
// parentNo for "StdParent", and parentCode for the proposed fleet and ship codes. The keys must
// match those lookups letter for letter.
QMap<QString, QString> unitContext(const QString &parentNo)
{
    // The company comes from the session, not from the parent unit, and is present even when there
    // is no parent.
    QMap<QString, QString> context{
        {QStringLiteral("companyNo"), YVQSession::sessionValue(QStringLiteral("COMPANY_NO"))}};
    // Without a parent both keys stay absent; otherwise parentCode would be a lone "-".
    if (!parentNo.isEmpty()) {
        context.insert(QStringLiteral("parentNo"), parentNo);
        // A parent "12" gives the parentCode "12-". fleetDialog() and shipDialog() hand it to
        // documentNumber together with their own prefix, "FLEET-" or "SHIP-", which ends in a dash
        // in the same way.
        context.insert(QStringLiteral("parentCode"), parentNo + QLatin1Char('-'));
    }
    return context;
}

// The list of units of all kinds below the chosen tree node. It describes listing and deleting
// only; adding, editing and showing one unit are left to the dialog and detail families, one pair
// for each kind of unit.
YVQRecordFamily unitList()
{
    YVQRecordFamily f = base();
    // A factory, not a shared record: each call makes a new object. Nothing here keeps the
    // pointer, so it belongs to whoever calls the factory. The other families' record functions
    // work the same way.
    f.record = [] {
        return new OrgEntityList;
    };
    f.keyProperty = QStringLiteral("stdNo");
    // orgEntityNo and orgTypeCd have no column of their own; the list shows the type by
    // orgTypeName instead of its code.
    f.bound = {QStringLiteral("orgEntityNo"), QStringLiteral("orgTypeCd"), QStringLiteral("stdName")};
    f.columns = {YVQColumnSpec("stdNo", QT_TRANSLATE_NOOP("YVPsnDeptList", "Org No.")).wide(160),
                 YVQColumnSpec("orgTypeName", QT_TRANSLATE_NOOP("YVPsnDeptList", "Org Type")).wide(160),
                 YVQColumnSpec("stdName", QT_TRANSLATE_NOOP("YVPsnDeptList", "Org Name")).wide(160)};
    // The first four entries stand for the kinds of unit that can be added, and each has a dialog
    // family below. A further kind of unit would need an entry here as well as its dialog and
    // detail.
    f.toolbar = {QStringLiteral("CORPDEPT"),
                 QStringLiteral("FLEET"),
                 QStringLiteral("SHIP"),
                 QStringLiteral("SHIPDEPT"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    // The units under the tree's node ("queryType" "1": every level below it).
    f.upstreamParams = {QStringLiteral("stdNo")};
    // The doubled "ListList" is intended: the record type is itself called OrgEntityList, and the
    // name of a list of records is the type's name followed by "List", as in orgShipList for
    // OrgShip.
    f.listGet = {QStringLiteral("YVPsnDeptList_GetDeptList"), QStringLiteral("orgEntityListList")};
    f.listDelete = {QStringLiteral("YVPsnDeptList_DeleteDept")};
    // The same name as keyProperty: a unit is deleted by its stdNo, whatever its kind, so this one
    // request serves all four kinds.
    f.deleteKeyParam = QStringLiteral("stdNo");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVPsnDeptList", "Please select an department to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVPsnDeptList", "Are you sure to delete a department?");
    f.deleted =
        QT_TRANSLATE_NOOP("YVPsnDeptList", "An department information has been deleted successfully.");
    // The query depends on the stdNo of the tree node named in upstreamParams, so there is nothing
    // useful to load before a node is chosen.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

// Serves both adding and editing a company department: the inputs and the check are shared, while
// requests, titles and success messages come in pairs.
YVQRecordFamily corpDeptDialog()
{
    YVQRecordFamily f = base();
    f.record = [] {
        return new OrgDept;
    };
    f.keyProperty = QStringLiteral("deptNo");
    // The answer is a list named after OrgDeptDetailInfo, though the dialog's record is OrgDept.
    // The four inputs use property names that corpDeptDetail() also reads from the detail type, so
    // those names have to stay the same in both.
    f.dialogGet = {QStringLiteral("YVPsnCorpDeptAdd_GetCurInfo"), QStringLiteral("orgDeptDetailInfoList")};
    f.dialogAdd = {QStringLiteral("YVPsnCorpDeptAdd_AddCurInfo"), QStringLiteral("orgDept")};
    f.dialogEdit = {QStringLiteral("YVPsnCorpDeptAdd_EditCurInfo")};
    f.addTitle = QT_TRANSLATE_NOOP("YVPsnCorpDeptAdd", "Corp. Dept. Add");
    f.editTitle = QT_TRANSLATE_NOOP("YVPsnCorpDeptAdd", "Corp. Dept. Edit");
    f.added = QT_TRANSLATE_NOOP("YVPsnCorpDeptAdd", "Add a company department successfully");
    f.edited = QT_TRANSLATE_NOOP("YVPsnCorpDeptAdd", "Edit a company department successfully");
    f.inputs = deptInputs(kLine100, "Please input Remark");
    f.checks = {YVQCheckSpec::notEmpty("deptName",
                                       QT_TRANSLATE_NOOP("YVPsnCorpDeptAdd", "Please input a dept name."))};
    // Sent with an add only. No editParams are set, so an edit passes no parent.
    f.addParams = {{QStringLiteral("StdParent"), parentNo()}};
    f.resetFocus = QStringLiteral("deptName");
    f.dialogSize = QSize(500, 200);
    return f;
}

// The read-only card of a company department. It adds companyNo, which the dialog does not offer,
// to the four values that can be edited there.
YVQRecordFamily corpDeptDetail()
{
    YVQRecordFamily f = base();
    f.record = [] {
        return new OrgDeptDetailInfo;
    };
    f.keyProperty = QStringLiteral("deptNo");
    f.detailGet = {QStringLiteral("YVPsnCorpDeptDetail_GetCurInfo"), QStringLiteral("orgDeptDetailInfoList")};
    f.detailFailure = QT_TRANSLATE_NOOP("YVPsnCorpDeptDetail", "Failed to get the CorpDept detail .");
    // A refused answer shows the server's word and leaves the department on show.
    f.options = YVQRecordFamily::DetailRefusalKeeps | YVQRecordFamily::DetailFailureOneLine;
    // Two caption and box pairs to a row, at columns 0 and 2, with the remark across the full
    // width below. The positions differ from the dialog's, where deptName comes first because no
    // company is shown.
    f.detailFields = {
        YVQFieldSpec::line("companyNo", QT_TRANSLATE_NOOP("YVPsnCorpDeptDetail", "Company No.")).at(0, 0),
        YVQFieldSpec::line("deptName", QT_TRANSLATE_NOOP("YVPsnCorpDeptDetail", "Department name.")).at(0, 2),
        YVQFieldSpec::line("deptNameEn", QT_TRANSLATE_NOOP("YVPsnCorpDeptDetail", "Department english name"))
            .at(1, 0),
        YVQFieldSpec::line("deptTel", QT_TRANSLATE_NOOP("YVPsnCorpDeptDetail", "Telephone")).at(1, 2),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVPsnCorpDeptDetail", "Remark")).at(2, 0).span(3)};
    f.detailMargin = 6;
    return f;
}

// Adds and edits a fleet. Only the name must be given; the code is proposed from the parent's code
// and can be changed, and neither required() nor a check insists on it.
YVQRecordFamily fleetDialog()
{
    YVQRecordFamily f = base();
    f.record = [] {
        return new OrgFleet;
    };
    f.keyProperty = QStringLiteral("fleetNo");
    f.dialogGet = {QStringLiteral("YVPsnFleetDeptAdd_GetFleetInfo"),
                   QStringLiteral("orgFleetDetailInfoList")};
    f.dialogAdd = {QStringLiteral("YVPsnFleetDeptAdd_AddFleet"), QStringLiteral("orgFleet")};
    f.dialogEdit = {QStringLiteral("YVPsnFleetDeptAdd_EditFleet")};
    f.addTitle = QT_TRANSLATE_NOOP("YVPsnFleetDeptAdd", "Add Fleet");
    f.editTitle = QT_TRANSLATE_NOOP("YVPsnFleetDeptAdd", "Edit Fleet");
    f.added = QT_TRANSLATE_NOOP("YVPsnFleetDeptAdd", "A fleet has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVPsnFleetDeptAdd", "A fleet has been edited successfully.");
    // The default of fleetCd needs parentCode in the context, so unitContext() has to be given the
    // parent for the proposal to include it. The memo, unlike the department remark, has no byte
    // limit here.
    f.inputs = {
        YVQFieldSpec::line("fleetCd", QT_TRANSLATE_NOOP("YVPsnFleetDeptAdd", "Fleet Code"))
            .at(0, 0)
            .bytes(100)
            .matching(kLine100)
            .tip(QT_TRANSLATE_NOOP("YVPsnFleetDeptAdd", "Please input the fleet code."))
            .defaultsTo(
                YVQValueSpec::documentNumber(QStringLiteral("FLEET-"), {QStringLiteral("parentCode")})),
        YVQFieldSpec::line("fleetName", QT_TRANSLATE_NOOP("YVPsnFleetDeptAdd", "Fleet Name"))
            .at(0, 2)
            .required()
            .bytes(100)
            .matching(kLine100)
            .tip(QT_TRANSLATE_NOOP("YVPsnFleetDeptAdd", "Please input the fleet Name.")),
        YVQFieldSpec::line("fleetNameEn", QT_TRANSLATE_NOOP("YVPsnFleetDeptAdd", "Fleet English Name"))
            .at(1, 0)
            .bytes(100)
            .matching(kLine100)
            .tip(QT_TRANSLATE_NOOP("YVPsnFleetDeptAdd", "Please input the English name of fleet.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVPsnFleetDeptAdd", "Memo"))
            .at(3, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVPsnFleetDeptAdd", "Please input the memo."))};
    // The check covers the same field as required() above and supplies the message, a short text
    // plus a longer one that states the limit of 100 characters set by kLine100.
    f.checks = {
        YVQCheckSpec::notEmpty("fleetName",
                               QT_TRANSLATE_NOOP("YVPsnFleetDeptAdd", "Please input the fleet name."))
            .detailed(QT_TRANSLATE_NOOP(
                "YVPsnFleetDeptAdd", "The name of fleet can not be null, length limited to 100 characters."))
            .asTyped()};
    f.addParams = {{QStringLiteral("StdParent"), parentNo()}};
    f.resetFocus = QStringLiteral("fleetCd");
    f.dialogSize = QSize(620, 220);
    return f;
}

// The read-only card of a fleet. Its record is OrgFleetDetailInfo, not OrgFleet, and it also shows
// companyName, which the dialog has no input for.
YVQRecordFamily fleetDetail()
{
    YVQRecordFamily f = base();
    f.record = [] {
        return new OrgFleetDetailInfo;
    };
    f.keyProperty = QStringLiteral("fleetNo");
    f.detailGet = {QStringLiteral("YVPsnFleetDeptDetail_GetFleetDetail"),
                   QStringLiteral("orgFleetDetailInfoList")};
    f.detailFailure = QT_TRANSLATE_NOOP("YVPsnFleetDeptDetail", "Failed to get the fleet detail .");
    f.detailFields = {
        YVQFieldSpec::line("fleetCd", QT_TRANSLATE_NOOP("YVPsnFleetDeptDetail", "Fleet Code")).at(0, 0),
        YVQFieldSpec::line("companyName", QT_TRANSLATE_NOOP("YVPsnFleetDeptDetail", "Company")).at(0, 2),
        YVQFieldSpec::line("fleetName", QT_TRANSLATE_NOOP("YVPsnFleetDeptDetail", "Fleet Name")).at(1, 0),
        YVQFieldSpec::line("fleetNameEn", QT_TRANSLATE_NOOP("YVPsnFleetDeptDetail", "Fleet English Name"))
            .at(1, 2),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVPsnFleetDeptDetail", "Memo")).at(2, 0).span(3)};
    f.detailMargin = 6;
    return f;
}

// Close to corpDeptDialog() and built on the same OrgDept record, but with its own requests and
// texts. The two are told apart by request name alone, so a request copied from one to the other
// would save the wrong kind of department.
YVQRecordFamily shipDeptDialog()
{
    YVQRecordFamily f = base();
    f.record = [] {
        return new OrgDept;
    };
    f.keyProperty = QStringLiteral("deptNo");
    f.dialogGet = {QStringLiteral("YVPsnShipDeptAdd_GetCurInfo"),
                   QStringLiteral("orgShipDeptDetailInfoList")};
    f.dialogAdd = {QStringLiteral("YVPsnShipDeptAdd_AddCurInfo"), QStringLiteral("orgDept")};
    f.dialogEdit = {QStringLiteral("YVPsnShipDeptAdd_EditCurInfo")};
    f.addTitle = QT_TRANSLATE_NOOP("YVPsnShipDeptAdd", "Ship Dept. Add");
    f.editTitle = QT_TRANSLATE_NOOP("YVPsnShipDeptAdd", "Ship. Dept. Edit");
    f.added = QT_TRANSLATE_NOOP("YVPsnShipDeptAdd", "Add a ship department successfully");
    f.edited = QT_TRANSLATE_NOOP("YVPsnShipDeptAdd", "Edit a ship department successfully");
    // Does without the kLine100 pattern that corpDeptDialog() passes, which leaves bytes(100) as
    // the length limit on the three text lines. The remark's tip is simply its caption, so
    // kDeptTexts needs no separate tip entry for this dialog.
    f.inputs = deptInputs(QString(), "Remark");
    f.checks = {YVQCheckSpec::notEmpty("deptName",
                                       QT_TRANSLATE_NOOP("YVPsnShipDeptAdd", "Please input a dept name."))};
    f.addParams = {{QStringLiteral("StdParent"), parentNo()}};
    f.resetFocus = QStringLiteral("deptName");
    f.dialogSize = QSize(500, 200);
    return f;
}

// The read-only card of a ship department. It shows the company by name, where corpDeptDetail()
// shows its number, and does not set the DetailFailureOneLine option used there.
YVQRecordFamily shipDeptDetail()
{
    YVQRecordFamily f = base();
    f.record = [] {
        return new OrgShipDeptDetailInfo;
    };
    f.keyProperty = QStringLiteral("deptNo");
    f.detailGet = {QStringLiteral("YVPsnShipDeptDetail_GetCurInfo"),
                   QStringLiteral("orgShipDeptDetailInfoList")};
    f.detailFailure = QT_TRANSLATE_NOOP("YVPsnShipDeptDetail", "Failed to get the ship department detail .");
    // A refused answer shows the server's word and leaves the department on show.
    f.options = YVQRecordFamily::DetailRefusalKeeps;
    f.detailFields = {
        YVQFieldSpec::line("deptName", QT_TRANSLATE_NOOP("YVPsnShipDeptDetail", "Department name.")).at(0, 0),
        YVQFieldSpec::line("deptNameEn", QT_TRANSLATE_NOOP("YVPsnShipDeptDetail", "Department english name"))
            .at(0, 2),
        YVQFieldSpec::line("companyName", QT_TRANSLATE_NOOP("YVPsnShipDeptDetail", "Company")).at(1, 0),
        YVQFieldSpec::line("deptTel", QT_TRANSLATE_NOOP("YVPsnShipDeptDetail", "Telephone")).at(1, 2),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVPsnShipDeptDetail", "Remark")).at(2, 0).span(3)};
    f.detailMargin = 6;
    return f;
}

// Adds and edits a ship. The inputs are not written out but made from kShipFields in two passes:
// the first turns each row into an input, the second gives the ship code its proposed value.
YVQRecordFamily shipDialog()
{
    YVQRecordFamily f = shipBase();
    f.record = [] {
        return new OrgShip;
    };
    f.dialogGet = {QStringLiteral("YVPsnShipAdd_GetShipInfo"), QStringLiteral("orgShipList")};
    f.dialogAdd = {QStringLiteral("YVPsnShipAdd_AddShipInfo"), QStringLiteral("orgShip")};
    f.dialogEdit = {QStringLiteral("YVPsnShipAdd_EditShipInfo")};
    f.addTitle = QT_TRANSLATE_NOOP("YVPsnShip", "Add Ship");
    f.editTitle = QT_TRANSLATE_NOOP("YVPsnShip", "Edit Ship");
    f.added = QT_TRANSLATE_NOOP("YVPsnShip", "A ship has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVPsnShip", "A ship has been edited successfully.");
    // The names must cover every group used in kShipFields, as the inputs refer to them by name.
    // The two long groups of figures go to the second column and start folded, which keeps the
    // dialog short while the required fields in "basic" stay in sight.
    f.groups = {
        YVQFormGroup("basic", QT_TRANSLATE_NOOP("YVPsnShip", "Basic Information")),
        YVQFormGroup("persons", QT_TRANSLATE_NOOP("YVPsnShip", "Management Person")),
        YVQFormGroup("contact", QT_TRANSLATE_NOOP("YVPsnShip", "Contact Method")),
        YVQFormGroup("tonnage", QT_TRANSLATE_NOOP("YVPsnShip", "Ship Tonnage")).inColumn(1).foldedAway(),
        YVQFormGroup("character", QT_TRANSLATE_NOOP("YVPsnShip", "Ship Character")).inColumn(1).foldedAway()};
    for (const ShipField &field : kShipFields) {
        // Leaves out shipNo, the key of the record, so the user cannot type over it. It also frees
        // row 0, column 0 for the ship type.
        if (field.kind != 'V')
            f.inputs.append(shipInput(field));
    }
    // Goes through the inputs by reference; with a copy, the default set in the loop would be
    // lost.
    for (YVQFieldSpec &input : f.inputs) {
        // Set here and not in shipInput(), which knows only the table row. As with the fleet code,
        // the proposal draws on parentCode from unitContext().
        if (input.property == QLatin1String("shipCd"))
            input.defaultsTo(
                YVQValueSpec::documentNumber(QStringLiteral("SHIP-"), {QStringLiteral("parentCode")}));
    }
    // One check for each of the two inputs that shipInput() marks as required. Another required
    // field needs an entry here as well to get a message of its own.
    f.checks = {YVQCheckSpec::notEmpty("shipTypeCd",
                                       QT_TRANSLATE_NOOP("YVPsnShip", "Please select a ship Ship Type")),
                YVQCheckSpec::notEmpty("shipNameCn", QT_TRANSLATE_NOOP("YVPsnShip", "Please input ship name"))
                    .detailed(QT_TRANSLATE_NOOP("YVPsnShip",
                                                "Ship name can't be null,length limited in 100 chacters."))
                    .asTyped()};
    // A new ship belongs to the session's company; an edit keeps the company of the ship as
    // loaded, whoever edits it.
    f.addParams = {{QStringLiteral("StdParent"), parentNo()},
                   {QStringLiteral("shipCompany"), YVQValueSpec::context(QStringLiteral("companyNo"))}};
    // Read from the loaded record, not from the context: a ship of company 5 edited in a session
    // of company 7 is sent with 5. Taking the context value, as an add does, would move the ship
    // to company 7.
    f.editParams = {{QStringLiteral("shipCompany"), YVQValueSpec::record(QStringLiteral("shipCompany"))}};
    f.resetFocus = QStringLiteral("shipCd");
    // Wide enough for a proposed code and a long name in the boxes on show.
    f.dialogSize = QSize(900, 0);
    f.options = YVQRecordFamily::SavedBoxOneLine;
    return f;
}

// The read-only card of a ship. It goes through the same table as the dialog but keeps every row,
// shipNo included, and turns each into a plain line, dates, numbers and picked values alike.
YVQRecordFamily shipDetail()
{
    YVQRecordFamily f = shipBase();
    f.record = [] {
        return new OrgShipDetailInfo;
    };
    f.detailGet = {QStringLiteral("YVPsnShipDetail_GetShipDetail"), QStringLiteral("orgShipDetailInfoList")};
    f.detailFailure = QT_TRANSLATE_NOOP("YVPsnShip", "Failed to get the ship information detail .");
    // The same five group names as in the dialog, arranged differently: persons and contact stand
    // in the second column beside "basic", and the folded character and tonnage groups sit one in
    // each column.
    f.groups = {
        YVQFormGroup("basic", QT_TRANSLATE_NOOP("YVPsnShip", "Basic Information")),
        YVQFormGroup("persons", QT_TRANSLATE_NOOP("YVPsnShip", "Management Person")).inColumn(1),
        YVQFormGroup("contact", QT_TRANSLATE_NOOP("YVPsnShip", "Contact Method")).inColumn(1),
        YVQFormGroup("character", QT_TRANSLATE_NOOP("YVPsnShip", "Ship Character")).foldedAway(),
        YVQFormGroup("tonnage", QT_TRANSLATE_NOOP("YVPsnShip", "Ship Tonnage")).inColumn(1).foldedAway()};
    for (const ShipField &field : kShipFields) {
        const QString property = QString::fromLatin1(field.property);
        // The detail shows names where the record names by code; its ship type stands last.
        const bool type = property == QLatin1String("shipTypeCd");
        // Only the ship type moves, from row 0, column 0 to row 7, column 2, beside proxy. shipNo
        // then has the first place to itself; other fields stand where the table puts them.
        const int row = type ? 7 : field.row;
        const int column = type ? 2 : field.column;
        // The property serves as its own fallback: "vendor" becomes "vendorName" and
        // "definiteAnchorage" becomes "portName", while "imoNum" is not in the map and stays as it
        // is. The caption is still that of the original field. OrgShipDetailInfo must therefore
        // offer the name properties listed in kShownNames.
        f.detailFields.append(YVQFieldSpec::line(kShownNames.value(property, property), field.caption)
                                  .at(row, column)
                                  .in(QString::fromLatin1(field.group)));
    }
    f.detailMargin = 6;
    return f;
}

} // namespace YVPsnOrgFamilies
