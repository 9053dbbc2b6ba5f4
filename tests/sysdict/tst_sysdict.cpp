// Every dictionary family of the settings window, as a user meets it: the node clicked in the
// settings tree, the list, the detail, add, edit and delete, each change checked in the stand-in's
// store. A new family joins with one row of familyCases().
#include "YVQRecordDetailPane.h"
#include "YVQRecordFamily.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"
#include "YVTestWindowSuite.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQAppWinBase.h"
#include "YVQRecordListPane.h"

#include "YVQAction.h"
#include "YVQDataListView.h"
#include "YVQDialogSeam.h"
#include "YVQLineEdit.h"
#include "YVQWorkbench.h"

#include "YVStandinServer.h"

#include "YVTestPath.h"
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QTableView>
#include <QTranslator>
#include <QtTest>

using namespace YVTestPanes;

namespace {

// One row describes one family completely, and the tests contain hardly any knowledge of a single
// family. The rows fill the fields by position, and trailing fields may be left out, as they have
// defaults. A row that needs a late field must fill those before it, which explains the runs of
// QString(), false and {} in the table.
struct Family
{
    // The node clicked in the settings tree. It also serves as the family's key: the checks and
    // the reset cases name their family by this number, so no two rows may share one.
    int node;
    const char *combine;
    // Used to find the list pane, and also as the name of the family's data row in the test
    // output.
    const char *list;
    // Null for a family that shows its list alone. The tests then leave out the comparisons with
    // the detail.
    const char *detail;
    const char *dialog;
    QString table;
    // The column of the record's key in the store. Where the server numbers the records, it is no
    // input of the dialog.
    QString keyProperty;
    // The list shows this property in its second column, which is the cell the tests compare with
    // the store.
    QString nameProperty;
    // Empty for a family whose code has no length check; the tests of that check then skip it.
    // "Too short" includes codes of six characters with a blank at one end, such as "10000 ". The
    // same text serves as the stored code of another length in storedCodeOfAnotherLengthSaves().
    QString codeTooShort; // refused by the code check
    QString codeTooShortText;
    // Empty where the server gives the number, or where the code is among the further inputs, as
    // with the name of a unit. Where it is set, its length is taken as the length a typed code
    // must have.
    QString newCode;    // added by the test
    // The value in the column named by codeOf(), which need not be the key: units are named by
    // "Metre" here, not by their number.
    QString editCode;   // a demo row the test edits
    QString deleteCode; // a demo row the test deletes
    // The three success messages are compared letter for letter with what the window shows, odd
    // wording included. A change to a text in the plug-in has to be made here as well.
    QString added;
    QString edited;
    QString deleted;
    // For families that depart from a typed key shown in the first column:
    // The first column, typed as the code where the dialog has it (empty: keyProperty).
    QString codeProperty{};
    bool serverKey = false; // the server numbers new records; the added one is found by its name
    // The test compares the stored record with these very values after the add, so they must be
    // written as the store returns them, numbers as strings included.
    QVariantMap addInput{}; // further inputs of the add (a picker takes the picked number)
    // Without it, the rows of other companies or ships would count as missing from the list.
    // Vendors, for example, are compared only where companyNo is C001.
    QVariantMap scope{};    // column values of the stored rows the list shows (empty: all)
    QString editProperty{}; // the input an edit changes (empty: nameProperty)
    QString memoProperty{}; // the memo input (empty: "memo")
    // Set when every demo row is in use: deleting deleteCode is refused with this message, and the
    // row the test added is deleted instead.
    QString inUse{};
};

// The table is built anew on each call and the tests pass positions in it, not rows. The order is
// therefore not free: twoDialogsOpenWhileListStaysUsable() takes the second row and uses request
// names that belong to that family's list.
QList<Family> familyCases()
{
    // To read a row, take the ship duties: the key shipDutiesNo is given by the server, the code
    // typed and listed is shipDutiesCd, BOSUN has five characters and is refused, BOSUN1 is added,
    // MASTER is edited in its memo, and COOK is deleted.
    return {
        {53, "YVSysCurrencyCombine", "YVSysCmnCurrencyList", "YVSysCmnCurrencyDetail", "YVSysCmnCurrencyAdd",
         QStringLiteral("cmn_currency"), QStringLiteral("cryCd"), QStringLiteral("cryName"),
         QStringLiteral("HKD01"), QStringLiteral("Please update a currency code set 6 characters."),
         QStringLiteral("CHF001"), QStringLiteral("EUR001"), QStringLiteral("JPY001"),
         QStringLiteral("A currency has been added successfully."),
         QStringLiteral("A currency has been edited successfully."),
         QStringLiteral("A currency has been deleted successfully.")},
        {4, "YVSysDictBpTypeCombine", "YVSysDictCmnBpTypeList", "YVSysDictCmnBpTypeDetail",
         "YVSysDictCmnBpTypeAdd", QStringLiteral("cmn_blueprint_type"), QStringLiteral("bluetypeCd"),
         QStringLiteral("bluetypeName"), QStringLiteral("BPT05"),
         QStringLiteral("Please update a BlueprintType code set 6 characters."), QStringLiteral("BPT009"),
         QStringLiteral("BPT002"), QStringLiteral("BPT003"),
         QStringLiteral("A blueprint type has been added successfully."),
         QStringLiteral("A blueprint type has been edited successfully."),
         QStringLiteral("A blueprint type has been deleted successfully.")},
        {55,
         "YVSysCountryCombine",
         "YVSysCountryList",
         "YVSysCmnCountryDetail",
         "YVSysCmnCountryAdd",
         QStringLiteral("cmn_country"),
         QStringLiteral("countryCode"),
         QStringLiteral("countryName"),
         QStringLiteral("FRA01"),
         QStringLiteral("Please update a country code set 6 characters."),
         QStringLiteral("FRA001"),
         QStringLiteral("JPN001"),
         QStringLiteral("DEU001"),
         QStringLiteral("A country has been added successly."),
         QStringLiteral("A country has been edited successfully."),
         QStringLiteral("A country has been deleted successfully."),
         QString(),
         false,
         {},
         {},
         QString(),
         QString(),
         QStringLiteral("The record is still used by cities, languages: it cannot be deleted.")},
        {52,
         "YVSysCityCombine",
         "YVSysCityList",
         "YVSysCmnCityDetail",
         "YVSysCmnCityAdd",
         QStringLiteral("cmn_city"),
         QStringLiteral("cityNo"),
         QStringLiteral("cityName"),
         QString(),
         QString(),
         QString(),
         QStringLiteral("100002"),
         QStringLiteral("100006"),
         QStringLiteral("A city has been added successfully."),
         QStringLiteral("A city has been edited successfully."),
         QStringLiteral("A city has been deleted successfully."),
         QString(),
         true,
         {{QStringLiteral("countryCode"), QStringLiteral("JPN001")}}},
        {51,
         "YVSysPortCombine",
         "YVSysCmnPortList",
         "YVSysCmnPortDetail",
         "YVSysCmnPortAdd",
         QStringLiteral("cmn_port"),
         QStringLiteral("portNo"),
         QStringLiteral("portName"),
         QString(),
         QString(),
         QString(),
         QStringLiteral("100002"),
         QStringLiteral("100005"),
         QStringLiteral("A port has been added successfully."),
         QStringLiteral("A port has been edited successfully."),
         QStringLiteral("A port has been deleted successfully."),
         QString(),
         true,
         {{QStringLiteral("cityNo"), QStringLiteral("100004")}},
         {},
         QString(),
         QString(),
         QStringLiteral(
             "The record is still used by crew assignments, shipping lines, voyages: it cannot be deleted.")},
        {56,
         "YVSysLanguageCombine",
         "YVSysCmnLanguageList",
         "YVSysCmnLanguageDetail",
         "YVSysCmnLanguageAdd",
         QStringLiteral("cmn_language"),
         QStringLiteral("lngCode"),
         QStringLiteral("lngName"),
         QStringLiteral("FR001"),
         QStringLiteral("Please update a language code set 6 characters."),
         QStringLiteral("FR0001"),
         QStringLiteral("EN0001"),
         QStringLiteral("JA0001"),
         QStringLiteral("A language has been added successfully."),
         QStringLiteral("A language has been edited successfully."),
         QStringLiteral("A language has been deleted successfully."),
         QString(),
         false,
         {{QStringLiteral("countryCode"), QStringLiteral("SGP001")}}},
        // The company's vendors, shown by their typed code; the server numbers them.
        {50,
         "YVSysVendorCombine",
         "YVSysVendorList",
         "YVSysCmnVendorDetail",
         "YVSysCmnVendorAdd",
         QStringLiteral("cmn_vendor"),
         QStringLiteral("vendorNo"),
         QStringLiteral("vendorName"),
         QString(),
         QString(),
         QStringLiteral("V00009"),
         QStringLiteral("V00002"),
         QStringLiteral("V00003"),
         QStringLiteral("A vendor has been added successfully."),
         QStringLiteral("A vendor has been edited successfully."),
         QStringLiteral("A vendor has been deleted successfully."),
         QStringLiteral("vendorCd"),
         true,
         {{QStringLiteral("cityNo"), QStringLiteral("100001")},
          {QStringLiteral("vendorTpCd"), QStringLiteral("VT0002")}},
         {{QStringLiteral("companyNo"), QStringLiteral("C001")}},
         QString(),
         QString(),
         QStringLiteral("The record is still used by equipment, material send sheets, ships, spare parts, "
                        "spare-part send sheets, annual repair plans, repair works: it cannot be deleted.")},
        {12, "YVSysDictEquJobTypeCombine", "YVSysDictEquJobTypeList", "YVSysDictEquJobTypeDetail",
         "YVSysDictEquJobTypeAdd", QStringLiteral("equ_job_type"), QStringLiteral("jobTypeCd"),
         QStringLiteral("jobTypeName"), QStringLiteral("10001"),
         QStringLiteral("Please update an EquJobType code set 6 characters."), QStringLiteral("100009"),
         QStringLiteral("100002"), QStringLiteral("100004"),
         QStringLiteral("A equ job type has been added successfully."),
         QStringLiteral("A equ job type has been edited successfully."),
         QStringLiteral("A equjob type has been deleted successfully.")},
        {14, "YVSysDictEquClassCombine", "YVSysDictEquClassList", "YVSysDictEquClassDetail",
         "YVSysDictEquClassAdd", QStringLiteral("equ_comp_class"), QStringLiteral("compClassCd"),
         QStringLiteral("compClassName"), QStringLiteral("10001"),
         QStringLiteral("Please update a equipment class code set 6 characters."), QStringLiteral("100009"),
         QStringLiteral("100002"), QStringLiteral("100004"),
         QStringLiteral("An equipment class has been added successfully."),
         QStringLiteral("An equipment class has been edited successfully."),
         QStringLiteral("An Equipment class has been deleted successfully.")},
        {15, "YVSysDictEquStatusCombine", "YVSysDictEquStatusList", "YVSysDictEquStatusDetail",
         "YVSysDictEquStatusAdd", QStringLiteral("equ_comp_status"), QStringLiteral("cosCd"),
         QStringLiteral("cosName"), QStringLiteral("10001"),
         QStringLiteral("Please update a EquStatus code set 6 characters."), QStringLiteral("100009"),
         QStringLiteral("100002"), QStringLiteral("100003"),
         QStringLiteral("A equ status has been added successfully."),
         QStringLiteral("A equ status has been edited successfully."),
         QStringLiteral("A equ status has been deleted successfully.")},
        {19,
         "YVSysDictOrgTypeCombine",
         "YVSysDictOrgTypeList",
         nullptr,
         "YVSysDictOrgTypeAdd",
         QStringLiteral("org_type"),
         QStringLiteral("orgTypeCd"),
         QStringLiteral("orgTypeName"),
         QStringLiteral("OT001"),
         QStringLiteral("Please update an OrgType code set 6 characters."),
         QStringLiteral("100009"),
         QStringLiteral("100003"),
         QStringLiteral("100005"),
         QStringLiteral("Success to add the OrgType info."),
         QStringLiteral("A dict org type  has been edited successfully."),
         QStringLiteral("A org type status info been deleted successfully."),
         QString(),
         false,
         {},
         {},
         QString(),
         QString(),
         // Every organisation type is one the system makes nodes of.
         QStringLiteral("The record \"Ship department\" of organisation types is needed, so it cannot be "
                        "deleted or renumbered: A department on board a ship is of this type.")},
        {5,
         "YVSysDictSupplierTypeCombine",
         "YVSysDictCmnSupplierTypeList",
         "YVSysDictCmnSupplierTypeDetail",
         "YVSysDictCmnSupplierTypeAdd",
         QStringLiteral("cmn_vendor_type"),
         QStringLiteral("vendorTpCd"),
         QStringLiteral("vendorTpName"),
         QStringLiteral("VT005"),
         QStringLiteral("Please update a vendor type code set 6 characters."),
         QStringLiteral("VT0009"),
         QStringLiteral("VT0002"),
         QStringLiteral("VT0003"),
         QStringLiteral("A vendor type has been added successfully."),
         QStringLiteral("A vendor type has been edited successfully."),
         QStringLiteral("A vendor type has been deleted successfully."),
         QString(),
         false,
         {},
         {},
         QString(),
         QString(),
         QStringLiteral("The record is still used by vendors: it cannot be deleted.")},
        // An edit of a duty changes its memo only.
        {29,
         "YVSysDutyCombine",
         "YVSysDutyList",
         "YVSysCmnShipDutyDetail",
         "YVSysCmnShipDutyAdd",
         QStringLiteral("cmn_ship_duties"),
         QStringLiteral("shipDutiesNo"),
         QStringLiteral("shipDutiesName"),
         QStringLiteral("BOSUN"),
         QStringLiteral("A ship duty code must have 6 characters."),
         QStringLiteral("BOSUN1"),
         QStringLiteral("MASTER"),
         QStringLiteral("COOK"),
         QStringLiteral("A ship duty has been added successfully."),
         QStringLiteral("A ship duty has been edited successfully."),
         QStringLiteral("A ship duty has been deleted successfully."),
         QStringLiteral("shipDutiesCd"),
         true,
         {{QStringLiteral("supervisorDeptCd"), QStringLiteral("100001")},
          {QStringLiteral("shipDutiesNameEn"), QStringLiteral("Boatswain")}},
         {},
         QStringLiteral("memo")},
        {3,
         "YVSysDictUnitTypeCombine",
         "YVSysUnitTypeList",
         "YVSysDictCmnUnitTypeDetail",
         "YVSysDictUnitTypeAdd",
         QStringLiteral("cmn_unit_type"),
         QStringLiteral("unitTypeCd"),
         QStringLiteral("unitTypeName"),
         QStringLiteral("10001"),
         QStringLiteral("Please update a unit type code set 6 characters."),
         QStringLiteral("100020"),
         QStringLiteral("100001"),
         QStringLiteral("100004"),
         QStringLiteral("A unitType has been added successfully."),
         QStringLiteral("A unitType has been edited successfully."),
         QStringLiteral("A unit type has been deleted successfully."),
         QString(),
         false,
         {},
         {},
         QString(),
         QStringLiteral("unitTypeMemo"),
         QStringLiteral("The record is still used by units: it cannot be deleted.")},
        // Units are listed by name over symbol; the server numbers them.
        {54,
         "YVSysCmnUnitCombine",
         "YVSysCmnUnitList",
         "YVSysCmnUnitDetail",
         "YVSysCmnUnitAdd",
         QStringLiteral("cmn_unit"),
         QStringLiteral("unitNo"),
         QStringLiteral("unitSymbol"),
         QString(),
         QString(),
         QString(),
         QStringLiteral("Metre"),
         QStringLiteral("Litre"),
         QStringLiteral("A unit has been added successfully."),
         QStringLiteral("A unit has been edited successfully."),
         QStringLiteral("A unit has been deleted successfully."),
         QStringLiteral("unitName"),
         true,
         {{QStringLiteral("unitName"), QStringLiteral("Furlong")},
          {QStringLiteral("unitTypeCd"), QStringLiteral("100001")},
          {QStringLiteral("unitStd"), QStringLiteral("0")},
          {QStringLiteral("unitExchange"), QStringLiteral("201.17")}}},
        {1,
         "YVSysDictCombine",
         "YVSysDictList",
         "YVSysDictDetail",
         "YVSysDictAdd",
         QStringLiteral("cmn_dict"),
         QStringLiteral("dictId"),
         QStringLiteral("dictName"),
         QStringLiteral("16001"),
         QStringLiteral("Please update a dict number set 6 characters."),
         QStringLiteral("190001"),
         QStringLiteral("010001"),
         QStringLiteral("020002"),
         QStringLiteral("A dict has been added successfully."),
         QStringLiteral("A dict has been edited successfully."),
         QStringLiteral("A dict has been deleted successfully."),
         QString(),
         false,
         {},
         {},
         QString(),
         QStringLiteral("dictDscr")},
        // The counter groups of the workbench's ship when the node opened.
        {30,
         "YVSysCounterCombine",
         "YVSysCounterList",
         "YVSysCounterDetail",
         "YVSysCounterAdd",
         QStringLiteral("equ_counter_group"),
         QStringLiteral("ctgNo"),
         QStringLiteral("ctgName"),
         QString(),
         QString(),
         QString(),
         QStringLiteral("100001"),
         QStringLiteral("100002"),
         QStringLiteral("A counter has been added successfully."),
         QStringLiteral("A counter has been edited successfully."),
         QStringLiteral("A counter has been deleted successfully."),
         QString(),
         true,
         {},
         {{QStringLiteral("shipNo"), QStringLiteral("S001")}}},
        {13, "YVSysDictCounterStatusCombine", "YVSysDictCounterStatusList", nullptr,
         "YVSysDictCounterStatusAdd", QStringLiteral("equ_counter_status"), QStringLiteral("ctsCd"),
         QStringLiteral("ctsName"), QStringLiteral("10004"),
         QStringLiteral("Please update a counter status code set 6 characters."), QStringLiteral("100004"),
         QStringLiteral("100001"), QStringLiteral("100003"),
         QStringLiteral("Success to add the counter status info."),
         QStringLiteral("A counter status has been edited successfully."),
         QStringLiteral("A equ counter status info been deleted successfully.")},
        // The detail shows the name, not the code.
        {11, "YVSysDictCETCombine", "YVSysCETCList", "YVSysDictCETDetail", "YVSysDictCETAdd",
         QStringLiteral("equ_counter_entity_type"), QStringLiteral("cetCd"), QStringLiteral("cetName"),
         QStringLiteral("10004"), QStringLiteral("Please update a cet. code set 6 characters."),
         QStringLiteral("100004"), QStringLiteral("100002"), QStringLiteral("100003"),
         QStringLiteral("A cet. has been added successfully."),
         QStringLiteral("A cet. has been edited successfully."),
         QStringLiteral("A cet. has been deleted successfully.")},
        // Crew certificate types: typed code, numbered by the server, alarm period with its unit.
        {39,
         "YVSysPsnCertType",
         "YVSysPsnCertTypeList",
         "YVSysPsnCertTypeDetail",
         "YVSysPsnCertTypeAdd",
         QStringLiteral("psn_cert_type"),
         QStringLiteral("certTypeNo"),
         QStringLiteral("certTypeName"),
         QStringLiteral("CT001"),
         QStringLiteral("psn Cert Type Cd must be 6."),
         QStringLiteral("CT0009"),
         QStringLiteral("CT0002"),
         QStringLiteral("CT0003"),
         QStringLiteral("A psnCertType has been added successfully."),
         QStringLiteral("A psnCertType has been edited successfully."),
         QStringLiteral("A crew certificate type has been deleted successfully."),
         QStringLiteral("certTypeCd"),
         true,
         {{QStringLiteral("awardOrg"), QStringLiteral("Port Health Office")},
          {QStringLiteral("certTypeAlarm"), QStringLiteral("6")},
          {QStringLiteral("unitNo"), QStringLiteral("100004")}},
         {},
         QString(),
         QString(),
         QStringLiteral("The record is still used by crew certificates: it cannot be deleted.")},
        // Certificate organisations: numbered by the server, the number shown first.
        {37,
         "YVSysSpecCrtOrgCombine",
         "YVSysSpecCrtOrgList",
         "YVSysSpecCrtOrgDetail",
         "YVSysSpecCrtOrgAdd",
         QStringLiteral("crt_certificate_org"),
         QStringLiteral("crtOrgNo"),
         QStringLiteral("crtOrgName"),
         QString(),
         QString(),
         QString(),
         QStringLiteral("100002"),
         QStringLiteral("100003"),
         QStringLiteral("A certificate org. has been added successfully."),
         QStringLiteral("A certificate org. has been edited successfully."),
         QStringLiteral("A crt. org. has been deleted successfully."),
         QString(),
         true,
         {{QStringLiteral("crtOrgSign"), QStringLiteral("2")}},
         {},
         QString(),
         QStringLiteral("crtOrgMemo"),
         QStringLiteral("The record is still used by certificates: it cannot be deleted.")},
        {18,
         "YVSysDictCrtStatusCombine",
         "YVSysDictCrtStatusList",
         "YVSysDictCrtStatusDetail",
         "YVSysDictCrtStatusAdd",
         QStringLiteral("crt_certificate_status"),
         QStringLiteral("crtStatusNo"),
         QStringLiteral("crtStatusName"),
         QString(),
         QString(),
         QString(),
         QStringLiteral("100003"),
         QStringLiteral("100004"),
         QStringLiteral("A crt status has been added successfully."),
         QStringLiteral("A crt status has been edited successfully."),
         QStringLiteral("A crt status has been deleted successfully."),
         QString(),
         true,
         {},
         {},
         QString(),
         QStringLiteral("crtStatusMemo")},
        // Certificate owners: a name only, listed alone.
        {38, "YVSysSpecCrtOwnerCombine", "YVSysSpecCrtOwnerList", nullptr, "YVSysSpecCrtOwnerAdd",
         QStringLiteral("crt_certificate_owner"), QStringLiteral("crtOwnerNo"),
         QStringLiteral("crtOwnerName"), QString(), QString(), QString(), QStringLiteral("100002"),
         QStringLiteral("100003"), QStringLiteral("A crtowner has been added successfully."),
         QStringLiteral("A crtowner has been edited successfully."),
         QStringLiteral("A crtowner has been deleted successfully."), QString(), true},
        {20, "YVSysDictRpTypeCombine", "YVSysRpTypeList", "YVSysDictRpTypeDetail", "YVSysDictRpTypeAdd",
         QStringLiteral("psn_rp_type"), QStringLiteral("rpTypeCd"), QStringLiteral("rpTypeName"),
         QStringLiteral("RP001"), QStringLiteral("Please update a Rp type code set 6 characters."),
         QStringLiteral("RP0009"), QStringLiteral("100002"), QStringLiteral("100004"),
         QStringLiteral("A RpType has been added successfully."),
         QStringLiteral("A RpType has been edited successfully."),
         QStringLiteral("A Rp type has been deleted successfully.")},
        {6, "YVSysDictPrtTypeCombine", "YVSysDictPrtTypeList", "YVSysDictPrtTypeDetail",
         "YVSysDictPrtTypeAdd", QStringLiteral("prt_part_type"), QStringLiteral("prtTypeCd"),
         QStringLiteral("prtTypeName"), QStringLiteral("10000 "),
         QStringLiteral("Please update a PrtType code set 6 characters."), QStringLiteral("100009"),
         QStringLiteral("100002"), QStringLiteral("100003"),
         QStringLiteral("A prt type has been added successfully."),
         QStringLiteral("A prt type has been edited successfully."),
         QStringLiteral("A prt type has been deleted successfully.")},
        {9, "YVSysDictPrtStatusCombine", "YVSysDictPrtStatusList", "YVSysDictPrtStatusDetail",
         "YVSysDictPrtStatusAdd", QStringLiteral("prt_part_status"), QStringLiteral("prtStatCd"),
         QStringLiteral("prtStatName"), QStringLiteral(" 10000"),
         QStringLiteral("Please update a PrtStatus code set 6 characters."), QStringLiteral("100009"),
         QStringLiteral("100002"), QStringLiteral("100003"),
         QStringLiteral("A prt status has been added successfully."),
         QStringLiteral("A prt status has been edited successfully."),
         QStringLiteral("A prt status has been deleted successfully.")},
        {8,
         "YVSysDictPrtSdsStatusCombine",
         "YVSysDictPrtSdsStatusList",
         "YVSysDictPrtSdsStatusDetail",
         "YVSysDictPrtSdsStatusAdd",
         QStringLiteral("prt_sds_status"),
         QStringLiteral("sdsStatusCd"),
         QStringLiteral("sdsStatusName"),
         QStringLiteral("10001"),
         QStringLiteral("Please update a sds status code set 6 characters."),
         QStringLiteral("100009"),
         QStringLiteral("100001"),
         QStringLiteral("100002"),
         QStringLiteral("A prt. sds status has been added successfully."),
         QStringLiteral("A prt. sds status has been edited successfully."),
         QStringLiteral("A part send status has been deleted successfully."),
         QString(),
         false,
         {},
         {},
         QString(),
         QString(),
         // Both demo statuses are the send sheets' workflow's.
         QStringLiteral("The record \"Sent\" of delivery statuses is needed, so it cannot be deleted or "
                        "renumbered: The send sheet is moved to this status.")},
        // The detail shows no code.
        {7,
         "YVSysDictPrtApsStatusCombine",
         "YVSysPrtApsStatusList",
         "YVSysDictPrtApsStatusDetail",
         "YVSysDictPrtApsStatusAdd",
         QStringLiteral("prt_aps_status"),
         QStringLiteral("apsStatCd"),
         QStringLiteral("apsStatName"),
         QStringLiteral("APS01"),
         QStringLiteral("The part application status code must have six characters."),
         QStringLiteral("100009"),
         QStringLiteral("100002"),
         QStringLiteral("100003"),
         QStringLiteral("A part application status has been added successfully."),
         QStringLiteral("A part application status has been edited successfully."),
         QStringLiteral("A part application status has been deleted successfully."),
         QString(),
         false,
         {},
         {},
         QString(),
         QString(),
         // Every demo status is the applications' workflow's.
         // What needs it is said once.
         QStringLiteral("The record \"Approved\" of application statuses is needed, so it cannot be deleted "
                        "or renumbered: The application is moved to this status.")},
        // The company's warehouse entities, listed by real number; the server numbers them.
        {31,
         "YVSysSpecEntityCombine",
         "YVSysSpecWhsEntityList",
         "YVSysSpecWhsEntityDetail",
         "YVSysSpecWhsEntityAdd",
         QStringLiteral("cmn_entity"),
         QStringLiteral("entityNo"),
         QStringLiteral("entityName"),
         QString(),
         QString(),
         QString(),
         QStringLiteral("100002"),
         QStringLiteral("TL-03"),
         QStringLiteral("A WhsEntity has been added successfully."),
         QStringLiteral("A WhsEntity has been edited successfully."),
         QStringLiteral("A company entity info been deleted successfully."),
         QStringLiteral("entityRealNo"),
         true,
         {{QStringLiteral("entityRealNo"), QStringLiteral("MI0005")},
          {QStringLiteral("entityType"), QStringLiteral("030003")}},
         {{QStringLiteral("orgCpnInfoNo"), QStringLiteral("C001")}}},
    };
}

// Each check of a dialog's save, with the input that fails it (by the family's node).
struct CheckCase
{
    const char *name;
    // Looked up among the families to find the list and dialog to open.
    int node;
    // Only these inputs are filled in; the others stay as the new dialog has them. A missing entry
    // is thus the way to test an empty field.
    QVariantMap input;
    QString text;
};

// Where a dialog has several checks, a case must satisfy those that come earlier to reach its own.
// The duties show the order: no input at all fails on the empty code, a code of blanks on its
// length, a good code and name on the missing department, and with the department added it fails
// on the English name.
QList<CheckCase> checkCases()
{
    // Some cases fix which check comes first. A country with the short code AB and no name is told
    // about the name, while an organisation type with the code "OT 01" and a name of two blanks is
    // told about the code, as blanks pass for a name there.
    return {
        {"country: empty name before a short code", 55,
         {{"countryCode", "AB"}, {"countryName", ""}}, QStringLiteral("Please input a country name.")},
        {"country: name of blanks", 55, {{"countryCode", "ITA001"}, {"countryName", "   "}},
         QStringLiteral("Please input a country name.")},
        {"country: code with a leading blank", 55, {{"countryCode", " ITA01"}, {"countryName", "Italy"}},
         QStringLiteral("Please update a country code set 6 characters.")},
        {"city: no name", 52, {{"countryCode", "CHN001"}}, QStringLiteral("Please input city name.")},
        {"port: no city", 51, {{"portName", "Outer harbour"}}, QStringLiteral("Port city can not be null")},
        {"port: no name", 51, {{"cityNo", "100001"}}, QStringLiteral("Port name can not be null.")},
        {"language: short code", 56, {{"lngCode", "IT01"}, {"lngName", "Italiano"}},
         QStringLiteral("Please update a language code set 6 characters.")},
        {"language: no name", 56, {{"lngCode", "IT0001"}}, QStringLiteral("Please input a language name.")},
        {"vendor: no name", 50, {{"vendorCd", "V00010"}, {"cityNo", "100001"}},
         QStringLiteral("Please input vendor name")},
        {"org type: name of blanks passes, a short code does not",
         19,
         {{"orgTypeCd", "OT 01"}, {"orgTypeName", "  "}},
         QStringLiteral("Please update an OrgType code set 6 characters.")},
        {"org type: empty name",
         19,
         {{"orgTypeCd", "OT0001"}},
         QStringLiteral("Please putin an OrgType name,can not be null")},
        {"vendor type: name of blanks",
         5,
         {{"vendorTpCd", "VT0010"}, {"vendorTpName", "   "}},
         QStringLiteral("Please input a vendor type name.")},
        {"duty: empty code before the rest", 29, {}, QStringLiteral("duty code can not be null")},
        {"duty: code of blanks",
         29,
         {{"shipDutiesCd", "      "}},
         QStringLiteral("A ship duty code must have 6 characters.")},
        {"duty: no department",
         29,
         {{"shipDutiesCd", "BOSUN2"}, {"shipDutiesName", "Bosun"}},
         QStringLiteral("charger can not be null")},
        {"duty: no English name",
         29,
         {{"shipDutiesCd", "BOSUN2"}, {"supervisorDeptCd", "100001"}, {"shipDutiesName", "Bosun"}},
         QStringLiteral("duty english name can not be null")},
        {"unit type: name of blanks",
         3,
         {{"unitTypeCd", "100030"}, {"unitTypeName", "  "}},
         QStringLiteral("Please input a unit type name.")},
        {"unit: no type",
         54,
         {{"unitName", "Furlong"}},
         QStringLiteral("Please select unit type,can not be null")},
        {"unit: no symbol",
         54,
         {{"unitTypeCd", "100001"}, {"unitName", "Furlong"}},
         QStringLiteral("symbol can not be null")},
        {"unit: no exchange",
         54,
         {{"unitTypeCd", "100001"}, {"unitName", "Furlong"}, {"unitSymbol", "fur"}, {"unitStd", "0"}},
         QStringLiteral("Exchange can not be null")},
        {"dict: name of blanks",
         1,
         {{"dictId", "160002"}, {"dictName", "  "}},
         QStringLiteral("Please input a dict name.")},
        {"counter: no name", 30, {{"ctgNameEn", "Pump"}}, QStringLiteral("Please input the counter name.")},
        {"counter status: empty code",
         13,
         {{"ctsName", "Idle"}},
         QStringLiteral("Please input the CounterStatus")},
        {"counter status: code of blanks",
         13,
         {{"ctsCd", "      "}, {"ctsName", "Idle"}},
         QStringLiteral("Please update a counter status code set 6 characters.")},
        {"cet: empty name", 11, {{"cetCd", "100009"}}, QStringLiteral("Please input cet. name.")},
        {"crew certificate type: empty code first", 39, {}, QStringLiteral("Please input psn Cert Type Cd.")},
        {"crew certificate type: code of blanks",
         39,
         {{"certTypeCd", "      "}},
         QStringLiteral("psn Cert Type Cd must be 6.")},
        {"crew certificate type: no awarding organisation",
         39,
         {{"certTypeCd", "CT0010"}, {"certTypeName", "Tanker"}},
         QStringLiteral("Please select a Award")},
        {"crew certificate type: no unit",
         39,
         {{"certTypeCd", "CT0010"}, {"certTypeName", "Tanker"}, {"awardOrg", "MSA"}, {"certTypeAlarm", "3"},
          {"unitNo", ""}},
         QStringLiteral("Please input select Cert Type Alarm unit.")},
        {"certificate organisation: no sign",
         37,
         {{"crtOrgName", "Registry"}},
         QStringLiteral("Crt Org sign can not be null.")},
        {"certificate status: name of blanks",
         18,
         {{"crtStatusName", "   "}},
         QStringLiteral("Please input a crt status name.")},
        {"certificate owner: empty name", 38, {}, QStringLiteral("Please input owner name.")},
        {"reward and punishment type: name of blanks",
         20,
         {{"rpTypeCd", "RP0010"}, {"rpTypeName", "  "}},
         QStringLiteral("Please input a Rp type name.")},
        {"part type: name of blanks",
         6,
         {{"prtTypeCd", "100010"}, {"prtTypeName", "  "}},
         QStringLiteral("Please input a prt Type name.")},
        {"part status: name of blanks",
         9,
         {{"prtStatCd", "100010"}, {"prtStatName", "  "}},
         QStringLiteral("Please input a prt status name.")},
        {"send status: code with a blank at its end",
         8,
         {{"sdsStatusCd", "10001 "}, {"sdsStatusName", "Held"}},
         QStringLiteral("Please update a sds status code set 6 characters.")},
        {"send status: name of blanks",
         8,
         {{"sdsStatusCd", "100010"}, {"sdsStatusName", "  "}},
         QStringLiteral("Please input a sds status name.")},
        {"application status: empty code before its length",
         7,
         {{"apsStatName", "Held"}},
         QStringLiteral("Please input part application status code.can not be null")},
        {"application status: empty name",
         7,
         {{"apsStatCd", "100010"}},
         QStringLiteral("Please input part application status name.")},
    };
}

// The column by which list and store are searched. Vendors give vendorCd although their key is
// vendorNo; currencies have no code property and give the key cryCd.
QString codeOf(const Family &f)
{
    return f.codeProperty.isEmpty() ? f.keyProperty : f.codeProperty;
}

// What an edit changes: the name for most rows of the table, but the memo for ship duties, whose
// edit dialog changes nothing else.
QString editOf(const Family &f)
{
    return f.editProperty.isEmpty() ? f.nameProperty : f.editProperty;
}

// A family whose dialog lacks an input of this name is recognised by the add test, which then
// leaves the memo out.
QString memoOf(const Family &f)
{
    return f.memoProperty.isEmpty() ? QStringLiteral("memo") : f.memoProperty;
}

// An add dialog with lookups of its own (a duty's departments) waits for them before it takes input.
bool settled(QWidget *dialog)
{
    // Any state but 1 counts as ready, so a dialog without lookups passes at once. One with
    // lookups may come out in a state other than 0, which is why validationChecks() remembers the
    // state it finds. False means that the lookups did not end in time.
    return QTest::qWaitFor([&] { return state(dialog) != 1; }, YVTestWaitMs);
}

} // namespace

// One window and one store serve all tests, and a data-driven test goes through all families
// before the next test begins. Changes therefore last: after addEditDelete() the edited rows keep
// their new text, and a family without an inUse message has its added row in place of the deleted
// one. Later tests should build on editCode, which is still there, and not on deleteCode.
class TstSysDict : public QObject, public YVTestWindowSuite
{
    Q_OBJECT
public:
    TstSysDict()
        : YVTestWindowSuite(yvTestPath(YV_SYS_PLUGIN), QStringLiteral("Yorvan.TivApp.Sys"),
                            QStringLiteral("SYS_Settings"), QStringLiteral("System Settings"))
    {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // Qt Test calls the function with the ending _data first and then runs the test once for each
    // row it made. Tests that share families() thus cover a new family without further code.
    void listAndDetail_data() { families(); }
    void listAndDetail();
    void addEditDelete_data() { families(); }
    void addEditDelete();
    void codeCheckAndReadOnlyKey_data() { families(); }
    void codeCheckAndReadOnlyKey();
    void storedCodeOfAnotherLengthSaves_data() { families(); }
    void storedCodeOfAnotherLengthSaves();
    void validationChecks_data();
    void validationChecks();
    void resetAfterSave_data();
    void resetAfterSave();
    void memoOnlyAddClosesWithoutQuestion();
    void entityEditShowsTheRefusalAsItComes_data();
    void entityEditShowsTheRefusalAsItComes();
    void neededUnitStaysAsItIs_data();
    void neededUnitStaysAsItIs();
    void dictionaryGroupIsPlainAndKeepsItsLastEntry();
    void applicationStatusFailureHasItsDetail();
    void statusTipsInChinese_data() { families(); }
    void statusTipsInChinese();
    void twoDialogsOpenWhileListStaysUsable();
    void everyNodeOpensItsPane();
    void paneAddedAfterRightsAnswerShowsGrantedOnly();

private:
    void families();
    bool openNode(const Family &family);
    // Fetched again each time, because the click on another family's node brings another pane with
    // another list.
    YVQDataListView *list(const Family &f) const { return find<YVQDataListView>(m_win, f.list); }
    // Null for families without a detail pane.
    QWidget *detail(const Family &f) const { return f.detail ? find(m_win, f.detail) : nullptr; }
    // The stored rows the family's list shows, and the one of them with the code.
    QList<QVariantMap> shown(const Family &f) const;
    // Returns an empty map when no such row is shown, and the tests read that as "deleted".
    QVariantMap stored(const Family &f, const QString &code) const;
};

// The data is only the position in familyCases(), as Family itself is not registered as a type for
// test data. Since the rows are named after the list, one family can be run alone from the command
// line, for example with listAndDetail:YVSysCityList.
void TstSysDict::families()
{
    QTest::addColumn<int>("index");
    const QList<Family> cases = familyCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).list) << i;
}

// The store's side of each comparison: the records of the family's table that have the required
// value in each column of the scope. An empty scope keeps all records. A record that lacks such a
// column is left out, since a missing value equals none of the required ones.
QList<QVariantMap> TstSysDict::shown(const Family &f) const
{
    QList<QVariantMap> result;
    for (const QVariantMap &record : m_env.server()->records(f.table)) {
        bool in = true;
        for (auto it = f.scope.begin(); it != f.scope.end(); ++it)
            in = in && record.value(it.key()) == it.value();
        if (in)
            result.append(record);
    }
    return result;
}

// Searches by the code shown and not by the key, and only within the scope. "Metre" thus finds the
// unit whatever its number, and a vendor of another company with the same code is not taken for
// the listed one.
QVariantMap TstSysDict::stored(const Family &f, const QString &code) const
{
    for (const QVariantMap &record : shown(f)) {
        if (record.value(codeOf(f)).toString() == code)
            return record;
    }
    return QVariantMap();
}

// No node is opened here, as each test opens its own. The ship has to be set before that: the
// counter family expects the records with shipNo S001 and no others.
void TstSysDict::initTestCase()
{
    QVERIFY(startWindow());
    // The workbench works on the first demo ship: counter groups are listed per ship.
    YVQWorkbench::instance()->setShipNo(QStringLiteral("S001"), false);
}

void TstSysDict::cleanupTestCase()
{
    stopWindow();
}

// Also runs between data rows, so the counts of shown boxes in listAndDetail() and
// validationChecks() begin at zero for each family.
void TstSysDict::init()
{
    resetDialogs();
}

void TstSysDict::cleanup()
{
    closeDialogs();
}

// Brings the family's pane up and returns true once the list has as many rows as the store has for
// it. The tests start with this call and may then look up rows by code.
bool TstSysDict::openNode(const Family &f)
{
    // The click is left out when the pane is already there, and then the list is not read again by
    // this call. A test that writes to the store itself has to do so before the pane opens, or
    // trigger a refresh afterwards.
    if (!find(m_win, f.combine) && !clickTreeNode(find(m_win, "YVSysTree"), f.node))
        return false;
    if (!QTest::qWaitFor([&] { return find(m_win, f.combine) != nullptr; }, YVTestWaitMs))
        return false;
    // Only the number of rows is compared. That the rows are the right ones is checked in
    // listAndDetail().
    return waitForRows(list(f), shown(f).size());
}

void TstSysDict::listAndDetail()
{
    QFETCH(int, index);
    const Family f = familyCases().at(index);
    QVERIFY(openNode(f));
    // The rows are the store's, the first is current and shown in the detail.
    const QList<QVariantMap> records = shown(f);
    QVERIFY(!records.isEmpty());
    // openNode() has already made sure that the numbers of rows agree, so finding each record in
    // the list shows that no foreign row stands there in its place.
    for (const QVariantMap &record : records) {
        const int row = rowOf(list(f), record.value(codeOf(f)).toString());
        QVERIFY(row >= 0);
        QCOMPARE(cell(list(f), row, 1), record.value(f.nameProperty).toString());
    }
    QCOMPARE(list(f)->getTableView()->currentIndex().row(), 0);
    if (f.detail) {
        QVERIFY(detail(f));
        // Compared with the list's own first row, because the order of the rows is the list's and
        // the store's may differ.
        QTRY_COMPARE_WITH_TIMEOUT(value(detail(f), f.nameProperty), cell(list(f), 0, 1), YVTestWaitMs);
        // A second selection shows that the detail follows the row, and was not merely filled once
        // when the pane opened.
        QVERIFY(selectRow(list(f), f.editCode));
        QTRY_COMPARE_WITH_TIMEOUT(value(detail(f), f.nameProperty),
                                  stored(f, f.editCode).value(f.nameProperty).toString(), YVTestWaitMs);
        // A detail that shows the code shows the selected one's.
        if (value(detail(f), codeOf(f)) != QLatin1String("<none>"))
            QCOMPARE(value(detail(f), codeOf(f)), f.editCode);
    } else {
        // The family is declared to have no detail, so its pane must not contain one either. A
        // detail added to the plug-in later would be noticed here.
        QVERIFY(!find(find(m_win, f.combine), "YVSysDetailBase"));
    }
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

// The application status detail that cannot be read names the status in its text and says it
// more shortly in its detail.
void TstSysDict::applicationStatusFailureHasItsDetail()
{
    const QList<Family> all = familyCases();
    // Found by node 7 and not by position, so that rows may be added to the table before it.
    const auto f = std::find_if(all.cbegin(), all.cend(), [](const Family &c) { return c.node == 7; });
    QVERIFY(f != all.cend());
    QVERIFY(openNode(*f));
    // The cast gives access to changeByKey(), with which the test asks for a key that no row of
    // the list could offer.
    auto *pane = qobject_cast<YVQRecordDetailPane *>(detail(*f));
    QVERIFY(pane);
    // The first row's detail must have arrived. Its answer could otherwise come after the failing
    // one and be confused with it.
    QTRY_VERIFY_WITH_TIMEOUT(!value(pane, f->nameProperty).isEmpty(), YVTestWaitMs);
    YVQDialogSeam::reset();
    pane->changeByKey(QStringLiteral("NO-SUCH"));
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::shownCount(), 1, YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Failed to get the part application status detail."));
    // The detail text holds more than the message, so only the part behind the "DetailedMessage:"
    // mark is compared. It is shorter than the text of the box: "application status" instead of
    // "part application status".
    QCOMPARE(YVQDialogSeam::lastShown().detail.section(QStringLiteral("DetailedMessage:"), 1),
             QStringLiteral("Failed to get the application status detail."));
    // The name shown before has to go as well, or it would seem to belong to the status that could
    // not be read.
    QCOMPARE(value(pane, f->nameProperty), QString());
}

// Takes one family through its whole life in a fixed order. The add comes first because families
// whose demo rows are all in use delete the added row at the end, and because the last count,
// which equals the first, depends on one row having come and one having gone.
void TstSysDict::addEditDelete()
{
    QFETCH(int, index);
    const Family f = familyCases().at(index);
    QVERIFY(openNode(f));
    const int before = rows(list(f));

    // Add.
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(f), "YVQSYSACTION_ADD", f.dialog);
    QVERIFY(dialog);
    // Input made while the dialog is still loading its lookups would come too early, so the test
    // waits for that to end.
    QVERIFY(settled(dialog));
    // Families without a typed code, or with it among the further inputs, leave this out.
    if (!f.newCode.isEmpty())
        fill(dialog, codeOf(f), f.newCode);
    fill(dialog, f.nameProperty, QStringLiteral("Added by the test"));
    // Not every dialog has a memo; certificate owners, for example, consist of a name alone. The
    // dialog is asked, so the table needs no field for it.
    const bool hasMemo = dialog->findChild<QWidget *>(memoOf(f)) != nullptr;
    if (hasMemo)
        fill(dialog, memoOf(f), QStringLiteral("Memo of the test"));
    // These come last and so win over what was filled before, should a family name the same input
    // twice.
    fill(dialog, f.addInput);
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(f.added), YVTestWaitMs);
    QVariantMap added;
    // The number given by the server is not known beforehand, so the new record is recognised by
    // its name. No demo row is called that, and the text must stay peculiar to this test.
    for (const QVariantMap &record : shown(f)) {
        if (record.value(f.nameProperty) == QStringLiteral("Added by the test"))
            added = record;
    }
    QVERIFY(!added.isEmpty());
    if (!f.newCode.isEmpty())
        QCOMPARE(added.value(codeOf(f)).toString(), f.newCode);
    // New numbers begin with 101, while the demo numbers used here, such as 100002, begin with
    // 100. The second argument prints the number found when the check fails.
    if (f.serverKey) // numbered by the server, not among the demo rows' numbers
        QVERIFY2(added.value(f.keyProperty).toString().startsWith(QLatin1String("101")),
                 qPrintable(added.value(f.keyProperty).toString()));
    if (hasMemo)
        QCOMPARE(added.value(memoOf(f)).toString(), QStringLiteral("Memo of the test"));
    // Shows that inputs such as a picked city or unit reach the store as the number that was
    // picked and not as the text on show.
    for (auto it = f.addInput.begin(); it != f.addInput.end(); ++it)
        QCOMPARE(added.value(it.key()), it.value());
    QVERIFY(waitForRows(list(f), before + 1));
    // The new row, with the number the server gave it, is listed and (unless the family goes back
    // to its first row after an add) the current one.
    const QString addedCode = added.value(codeOf(f)).toString();
    QVERIFY(rowOf(list(f), addedCode) >= 0);
    // Whether the first or the new row is current after an add is a trait of the family, so the
    // pane's own description is asked instead of keeping a second copy in the table.
    const bool firstRow = qobject_cast<YVQRecordListPane *>(list(f))->family().has(
        YVQRecordFamily::AddReselectsFirstRow);
    // The row number is looked up again on each try: the list is being read anew, and a position
    // remembered from before could belong to another record by then.
    QTRY_COMPARE_WITH_TIMEOUT(list(f)->getTableView()->currentIndex().row(),
                              firstRow ? 0 : rowOf(list(f), addedCode), YVTestWaitMs);

    // Edit: the list is read again and the edited row is current, in the detail too.
    QVERIFY(selectRow(list(f), f.editCode));
    dialog = openDialog(m_win, list(f), "YVQSYSACTION_EDIT", f.dialog);
    QVERIFY(dialog);
    // At state 2 the dialog has loaded its record. Input made earlier could be overwritten by the
    // loaded values.
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // Cities and ports, for example, are numbered by the server and have no input for the number,
    // so there is nothing to compare in their dialogs.
    if (dialog->findChild<QWidget *>(codeOf(f)))
        QCOMPARE(value(dialog, codeOf(f)), f.editCode);
    QCOMPARE(value(dialog, f.nameProperty), stored(f, f.editCode).value(f.nameProperty).toString());
    fill(dialog, editOf(f), QStringLiteral("Edited by the test"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(f.edited), YVTestWaitMs);
    QCOMPARE(stored(f, f.editCode).value(editOf(f)).toString(), QStringLiteral("Edited by the test"));
    // The list shows the name but not the memo. After the edit of a duty, which changes the memo,
    // there is no new text to wait for in this column.
    if (editOf(f) == f.nameProperty)
        QTRY_COMPARE_WITH_TIMEOUT(cell(list(f), rowOf(list(f), f.editCode), 1),
                                  QStringLiteral("Edited by the test"), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(list(f)->getTableView()->currentIndex().row(), rowOf(list(f), f.editCode),
                              YVTestWaitMs);
    if (f.detail)
        QTRY_COMPARE_WITH_TIMEOUT(value(detail(f), editOf(f)), QStringLiteral("Edited by the test"),
                                  YVTestWaitMs);

    // Delete: No sends nothing, Yes deletes.
    QVERIFY(selectRow(list(f), f.deleteCode));
    // The answers are queued and used up in turn, so each trigger needs its own answer queued
    // before it.
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    action(list(f), "YVQSYSACTION_DEL")->trigger();
    QVERIFY(!stored(f, f.deleteCode).isEmpty());
    QString deleted = f.deleteCode;
    // For these families the delete is tried twice: once on a demo row, which must be refused and
    // remain stored, and once on the row added above, which nothing refers to yet.
    if (!f.inUse.isEmpty()) {
        // A row others still name stays, and the user is told what uses it.
        YVQDialogSeam::pushAnswer(QMessageBox::Yes);
        action(list(f), "YVQSYSACTION_DEL")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(dialogShown(f.inUse), YVTestWaitMs);
        QVERIFY(!stored(f, f.deleteCode).isEmpty());
        // From here on the checks concern the added row, so that the count and the success message
        // below hold for both kinds of family.
        deleted = addedCode;
        QVERIFY(selectRow(list(f), deleted));
    }
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(list(f), "YVQSYSACTION_DEL")->trigger();
    // The store is looked at first, then the message, then the list. Each is waited for by itself,
    // because the list is read again only after the delete has been answered.
    QTRY_VERIFY_WITH_TIMEOUT(stored(f, deleted).isEmpty(), YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(f.deleted), YVTestWaitMs);
    // One row was added and one deleted: with n rows at the start there were n + 1 after the add,
    // and there must be n again now.
    QVERIFY(waitForRows(list(f), before));
    QCOMPARE(rowOf(list(f), deleted), -1);
}

void TstSysDict::codeCheckAndReadOnlyKey()
{
    QFETCH(int, index);
    const Family f = familyCases().at(index);
    QVERIFY(openNode(f));
    // Counts the whole table without the scope, so a record wrongly stored under another company
    // would be noticed too.
    const int count = m_env.server()->records(f.table).size();
    QPointer<YVQAppWinBase> dialog;
    // Families without a length check start with the edit dialog below.
    if (!f.codeTooShort.isEmpty()) {
        dialog = openDialog(m_win, list(f), "YVQSYSACTION_ADD", f.dialog);
        QVERIFY(dialog);
        QVERIFY(settled(dialog));
        fill(dialog, codeOf(f), f.codeTooShort);
        // The name is given so that the code alone can be the reason for the refusal. Some dialogs
        // check the name first and would otherwise show their message for that.
        fill(dialog, f.nameProperty, QStringLiteral("Short code"));
        save(dialog);
        QCOMPARE(YVQDialogSeam::lastShown().text, f.codeTooShortText);
        QVERIFY(dialog->isVisible());
        QCOMPARE(m_env.server()->records(f.table).size(), count);
        // Deleted directly, because the dialog still holds the refused input and would ask whether
        // to save it on close().
        delete dialog.data();
    }

    QVERIFY(selectRow(list(f), f.editCode));
    dialog = openDialog(m_win, list(f), "YVQSYSACTION_EDIT", f.dialog);
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // A typed key cannot be changed; a key the server gives is no input at all.
    if (f.serverKey)
        QVERIFY(!dialog->findChild<QWidget *>(f.keyProperty));
    else
        QVERIFY(dialog->findChild<YVQLineEdit *>(f.keyProperty)->isReadOnly());
    delete dialog.data();
}

// A code's length is a rule for what a user types: a stored row whose code the check would refuse
// (the demo's COOK among the six-character duties), greyed in its Edit, saves as any other. Where
// the demo has no such row, the test stores one (a copy of the row it edits) and deletes it after.
void TstSysDict::storedCodeOfAnotherLengthSaves()
{
    QFETCH(int, index);
    const Family f = familyCases().at(index);
    // Where there is no length check there is nothing to except a stored code from, so the family
    // is reported as skipped and not as passed.
    if (f.codeTooShort.isEmpty())
        QSKIP("the family's code has no length of its own");
    // The new code passes the check, so its length stands for the required one: CHF001 gives 6.
    const int length = f.newCode.size();
    QString code;
    // Takes the first listed record whose code has another length. The later ones are passed over,
    // because one is enough.
    for (const QVariantMap &record : shown(f)) {
        if (record.value(codeOf(f)).toString().size() != length && code.isEmpty())
            code = record.value(codeOf(f)).toString();
    }
    // Remembered because only a row made by the test is deleted again at the end. A row that was
    // there before stays, with its edited text.
    const bool made = code.isEmpty();
    if (made) {
        // The copy of a valid row brings along the columns the server or the list may need, such
        // as the department of a duty. Only the code, the key and the name are then replaced.
        QVariantMap copy = stored(f, f.editCode);
        code = f.codeTooShort;
        copy.insert(codeOf(f), code);
        // Where the code is the key, both take the short code. Otherwise the key needs a value of
        // its own, or the copy would carry the key of the row it was copied from: a duty gets the
        // code BOSUN and the key TSTCODE.
        copy.insert(f.keyProperty, codeOf(f) == f.keyProperty ? code : QStringLiteral("TSTCODE"));
        copy.insert(f.nameProperty, QStringLiteral("Stored with a short code"));
        QVERIFY(m_env.server()->insertRecord(f.table, copy));
    }
    // Opened only now, after the row was stored, so that the list reads it together with the
    // others. openNode() does not refresh a pane that is already open.
    QVERIFY(openNode(f));
    QVERIFY(selectRow(list(f), code));
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(f), "YVQSYSACTION_EDIT", f.dialog);
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // Only the editable input is changed. The code stays as it is, which is what sends a code of
    // the wrong length along with the save.
    fill(dialog, editOf(f), QStringLiteral("Edited with its code as stored"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(f.edited), YVTestWaitMs);
    QCOMPARE(stored(f, code).value(editOf(f)).toString(), QStringLiteral("Edited with its code as stored"));
    // The save must neither cut nor pad the code: the record is found under it and still carries
    // it unchanged.
    QCOMPARE(stored(f, code).value(codeOf(f)).toString(), code);
    if (made) {
        QVERIFY(selectRow(list(f), code));
        YVQDialogSeam::pushAnswer(QMessageBox::Yes);
        action(list(f), "YVQSYSACTION_DEL")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(stored(f, code).isEmpty(), YVTestWaitMs);
    }
}

// As with the families, the position in the table is the data, and the case's name is what a
// failure is reported under.
void TstSysDict::validationChecks_data()
{
    QTest::addColumn<int>("index");
    const QList<CheckCase> cases = checkCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).name) << i;
}

void TstSysDict::validationChecks()
{
    QFETCH(int, index);
    const CheckCase c = checkCases().at(index);
    // Starts from the first family only so that the variable has a value; the loop puts the one
    // with the case's node in its place.
    Family f = familyCases().first();
    for (const Family &candidate : familyCases()) {
        if (candidate.node == c.node)
            f = candidate;
    }
    QVERIFY(openNode(f));
    const int count = m_env.server()->records(f.table).size();
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(f), "YVQSYSACTION_ADD", f.dialog);
    QVERIFY(dialog);
    QVERIFY(settled(dialog));
    // Either 0 or the state after the dialog's lookups, depending on the family. The refused save
    // must give back the state it found, so no fixed number is expected below.
    const int ready = state(dialog);
    fill(dialog, c.input);
    save(dialog);
    // Exactly one box: the first check that fails ends the save, and the user is not led through a
    // row of messages.
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QCOMPARE(YVQDialogSeam::lastShown().text, c.text);
    QVERIFY(dialog->isVisible());
    QCOMPARE(state(dialog), ready);
    // The refusal has to come before anything is sent, so the table has as many records as before.
    QCOMPARE(m_env.server()->records(f.table).size(), count);
    delete dialog.data();
}

// Each row tells what Reset brings back and where the focus goes. This differs between families,
// and within a family between add and edit, so these cases hold down each behaviour separately.
void TstSysDict::resetAfterSave_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("save"); // a save that the checks refuse comes before the reset
    QTest::addColumn<QVariantMap>("input");
    // What the inputs must show after Reset. Only the inputs named here are compared, so an empty
    // map leaves the place of the focus as the only check.
    QTest::addColumn<QVariantMap>("afterReset");
    QTest::addColumn<QString>("focus");
    // Used for the two edits whose restored text is not fixed here, as addEditDelete() has changed
    // names in the store before.
    const QVariantMap none;
    // Families that copy the inputs before their checks: Reset shows the refused attempt.
    QTest::newRow("org type: edit refused") << 19 << true << true << QVariantMap{{"orgTypeName", ""}}
                                            << QVariantMap{{"orgTypeName", ""}} << "orgTypeCd";
    // The emptied name is refused, and Reset then shows it empty again. The dialog had taken the
    // inputs over before checking them, so the stored name is no longer what Reset goes back to.
    QTest::newRow("certificate organisation: edit refused")
        << 37 << true << true << QVariantMap{{"crtOrgName", ""}} << QVariantMap{{"crtOrgName", ""}}
        << "crtOrgName";
    QTest::newRow("unit: edit refused")
        << 54 << true << true << QVariantMap{{"unitName", ""}} << QVariantMap{{"unitName", ""}} << "unitName";
    QTest::newRow("counter entity type: edit refused")
        << 11 << true << true << QVariantMap{{"cetName", ""}} << QVariantMap{{"cetName", ""}} << "cetCd";
    // Where the focus goes differs between a new record and an edit.
    QTest::newRow("counter entity type: add") << 11 << false << true << QVariantMap{{"cetName", "Pump"}}
                                              << QVariantMap{{"cetName", ""}} << "cetName";
    // With a name but no code the save is refused. Reset then empties the name, as a new entry has
    // nothing stored to go back to, and the focus lands on the name; in the edit below it lands on
    // the ID.
    QTest::newRow("dictionary: add") << 1 << false << true << QVariantMap{{"dictName", "Sex"}}
                                     << QVariantMap{{"dictName", ""}} << "dictName";
    QTest::newRow("dictionary: edit")
        << 1 << true << true << QVariantMap{{"dictName", ""}} << none << "dictId";
    QTest::newRow("application status: add") << 7 << false << true << QVariantMap{{"apsStatName", "Open"}}
                                             << QVariantMap{{"apsStatName", ""}} << "apsStatCd";
    QTest::newRow("application status: edit")
        << 7 << true << true << QVariantMap{{"apsStatName", ""}} << none << "apsStatName";
    // A new warehouse entity's reset keeps its type and memo.
    QTest::newRow("warehouse entity: add")
        << 31 << false << false
        << QVariantMap{{"entityRealNo", "W9"},
                       {"entityName", "Bond store"},
                       {"entityType", "Store"},
                       {"memo", "Aft"}}
        << QVariantMap{{"entityRealNo", ""}, {"entityName", ""}, {"entityType", "Store"}, {"memo", "Aft"}}
        << "entityName";
}

void TstSysDict::resetAfterSave()
{
    QFETCH(int, node);
    QFETCH(bool, edit);
    // This local variable hides the function save() of YVTestPanes, which is why the call below is
    // written with its namespace.
    QFETCH(bool, save);
    QFETCH(QVariantMap, input);
    QFETCH(QVariantMap, afterReset);
    QFETCH(QString, focus);
    Family f = familyCases().first();
    for (const Family &candidate : familyCases()) {
        if (candidate.node == node)
            f = candidate;
    }
    // The search began with the first family, so a node that no row has would otherwise run the
    // case on currencies without a word.
    QCOMPARE(f.node, node);
    QVERIFY(openNode(f));
    QPointer<YVQAppWinBase> dialog =
        openDialog(m_win, list(f), edit ? "YVQSYSACTION_EDIT" : "YVQSYSACTION_ADD", f.dialog);
    QVERIFY(dialog);
    QVERIFY(settled(dialog));
    fill(dialog, input);
    if (save) {
        // The refusal is part of the preparation: one box must have appeared and the dialog must
        // still be open, or the Reset that follows would test something else.
        YVTestPanes::save(dialog);
        QCOMPARE(YVQDialogSeam::shownCount(), 1);
        QVERIFY(dialog && dialog->isVisible());
    }
    press(dialog, "YVQSYSACTION_RESET");
    for (auto it = afterReset.cbegin(); it != afterReset.cend(); ++it)
        QCOMPARE(value(dialog, it.key()), it.value().toString());
    // The dialog is asked and not the application. A window remembers which of its children has
    // the focus even while it is not the active one, so this does not depend on the desktop.
    QCOMPARE(dialog->focusWidget(), dialog->findChild<QWidget *>(focus));
    delete dialog.data();
}

void TstSysDict::memoOnlyAddClosesWithoutQuestion()
{
    // A new unit type whose memo alone was typed in closes without asking; the memo is not watched.
    Family f = familyCases().first();
    for (const Family &candidate : familyCases()) {
        if (candidate.node == 3)
            f = candidate;
    }
    // The dialog is opened without a wait for lookups, since the only input filled here is the
    // memo.
    QVERIFY(openNode(f));
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(f), "YVQSYSACTION_ADD", f.dialog);
    QVERIFY(dialog);
    fill(dialog, QStringLiteral("unitTypeMemo"), QStringLiteral("Typed only here"));
    // close() returns whether the window accepted it. A question would have been recorded by the
    // seam, and the count below shows that there was none.
    QVERIFY(dialog->close());
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
    // The closed dialog may still exist or be gone already. The guarded pointer is null in the
    // second case, and deleting null does nothing.
    delete dialog.data();
}

void TstSysDict::entityEditShowsTheRefusalAsItComes_data()
{
    // These are the values typed over the loaded ones. They are looked for again after the
    // refusal, so each must be a text the field gives back unchanged.
    QTest::addColumn<QVariantMap>("inputs");
    QTest::addColumn<QString>("message");
    // Real number 100001 is a part that stock, sheets and checks hold through its entity.
    QTest::newRow("held part re-typed to a tool")
        << QVariantMap{{"entityType", "030002"}}
        << "The record is still used by warehouse alarm rules, warehouse movements, warehouse stock, stock "
           "check "
           "differences, stock sheet lines: what names it and what it stands for cannot be changed.";
    // Refused before it is sent, naming the field as the dialog does and each choice by what it is.
    QTest::newRow("a type of no kind")
        << QVariantMap{{"entityType", "999999"}}
        << "Material Type must be 030001 (a spare part), 030002 (a tool) or 030003 (a material).";
    QTest::newRow("a part's number typed wrong")
        << QVariantMap{{"entityRealNo", "Bolt"}}
        << "Give the number of one of your company's spare parts: \"Bolt\" is not among them.";
}

// The stand-in's refusal of an entity's edit is shown as it comes, the dialog stays open with the
// input, and the entity is as it was.
void TstSysDict::entityEditShowsTheRefusalAsItComes()
{
    QFETCH(QVariantMap, inputs);
    QFETCH(QString, message);
    const QList<Family> all = familyCases();
    // Found by the table's name, as the position of a family may change when rows are added.
    const auto f =
        std::find_if(all.cbegin(), all.cend(), [](const Family &c) { return c.table == "cmn_entity"; });
    QVERIFY(f != all.cend());
    QVERIFY(openNode(*f));
    // The whole record is kept, not only the changed field, so that a half-finished edit would
    // also show in the comparison at the end.
    const QVariantMap before = stored(*f, QStringLiteral("100001"));
    QVERIFY(selectRow(list(*f), QStringLiteral("100001")));
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(*f), "YVQSYSACTION_EDIT", f->dialog);
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    fill(dialog, inputs);
    // Empties the record of boxes, so that the first one to appear after the save is the refusal
    // itself.
    YVQDialogSeam::reset();
    save(dialog);
    // Waits because a refusal can come with the server's answer, after save() has returned. One
    // made by the dialog itself ends the wait at once.
    QTRY_VERIFY_WITH_TIMEOUT(!YVQDialogSeam::shown().isEmpty(), YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::lastShown().text, message);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it)
        QCOMPARE(value(dialog, it.key()), it.value().toString());
    QCOMPARE(stored(*f, QStringLiteral("100001")), before);
}

void TstSysDict::neededUnitStaysAsItIs_data()
{
    // One column decides two things: an empty map stands for the delete, anything else for an edit
    // with these values.
    QTest::addColumn<QVariantMap>("inputs"); // the edit's; none: the delete
    QTest::addColumn<QString>("message");
    QTest::newRow("Yuan deleted")
        << QVariantMap()
        << "The record \"Yuan\" of units is needed, so it cannot be deleted or renumbered: "
           "Budgets and settlements count their amounts in this unit.";
    QTest::newRow("Yuan made a unit of quantity")
        << QVariantMap{{"unitTypeCd", "100005"}}
        << "The record \"Yuan\" of units is needed as it is, so its unit type cannot be changed: Budgets and "
           "settlements count their amounts in this unit.";
}

// A unit the code relies on stays in the unit window: its delete and its change of type are
// refused with what needs it, the edit dialog stays open with the input, and the unit is as it was.
void TstSysDict::neededUnitStaysAsItIs()
{
    QFETCH(QVariantMap, inputs);
    QFETCH(QString, message);
    const QList<Family> all = familyCases();
    const auto f =
        std::find_if(all.cbegin(), all.cend(), [](const Family &c) { return c.table == "cmn_unit"; });
    QVERIFY(f != all.cend());
    QVERIFY(openNode(*f));
    // Units are listed by name, so "Yuan" is the code here. The number checked next makes sure
    // that this is the very record the messages are about and not another unit of that name.
    const QVariantMap before = stored(*f, QStringLiteral("Yuan"));
    QCOMPARE(before.value(QStringLiteral("unitNo")).toString(), QStringLiteral("100801"));
    QVERIFY(selectRow(list(*f), QStringLiteral("Yuan")));
    YVQDialogSeam::reset();
    // Both ways start from the same record and end with the same comparison: the unit is stored
    // unchanged and is still in the list.
    if (inputs.isEmpty()) {
        YVQDialogSeam::pushAnswer(QMessageBox::Yes);
        action(list(*f), "YVQSYSACTION_DEL")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(dialogShown(message), YVTestWaitMs);
    } else {
        QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(*f), "YVQSYSACTION_EDIT", f->dialog);
        QVERIFY(dialog);
        QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
        fill(dialog, inputs);
        save(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(!YVQDialogSeam::shown().isEmpty(), YVTestWaitMs);
        QCOMPARE(YVQDialogSeam::lastShown().text, message);
        // The dialog has to return to state 2, or the user could not correct the unit type after
        // the refusal.
        QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
        QVERIFY(dialog->isVisible());
    }
    QCOMPARE(stored(*f, QStringLiteral("Yuan")), before);
    QVERIFY(rowOf(list(*f), QStringLiteral("Yuan")) >= 0);
}

// The dictionary dialog says what chooses an entry's group. The last entry of a group the code
// reads (the reasons of signing off, the others renumbered out of it) is refused from delete with
// the group and what needs it, and stays listed and stored.
void TstSysDict::dictionaryGroupIsPlainAndKeepsItsLastEntry()
{
    const QList<Family> all = familyCases();
    const auto f =
        std::find_if(all.cbegin(), all.cend(), [](const Family &c) { return c.table == "cmn_dict"; });
    QVERIFY(f != all.cend());
    QVERIFY(openNode(*f));
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(*f), "YVQSYSACTION_ADD", f->dialog);
    QVERIFY(dialog);
    // The hint is found by its object name. It must be visible as well as present, because a
    // hidden label would tell the user nothing.
    const auto *hint = dialog->findChild<QLabel *>(QStringLiteral("yvFormHint"));
    QVERIFY(hint && hint->isVisible());
    QCOMPARE(hint->text(),
             QStringLiteral("The first digits of the ID choose the entry's group: a window offers "
                            "only the entries of its group (reasons of signing off begin with 13, "
                            "check results with 02)."));
    delete dialog.data();

    const QString table = QStringLiteral("cmn_dict");
    // Together with 130003 these are the entries that begin with 13. Moving these two away leaves
    // 130003 as the last of its group.
    const QStringList others{QStringLiteral("130001"), QStringLiteral("130002")};
    // The first two digits are replaced by 99: 130001 becomes 990001 and 130002 becomes 990002.
    // The change goes straight to the store, past the window and its checks.
    for (const QString &code : others)
        QVERIFY(m_env.server()->writeRecord(
            table, code, {{QStringLiteral("dictId"), QString(QStringLiteral("99") + code.mid(2))}}));
    // Gives the two entries their old IDs back whichever way the function ends. A failing QVERIFY
    // returns at once, and code at the end of the function would then not be reached.
    const auto restore = qScopeGuard([&] {
        for (const QString &code : others)
            m_env.server()->writeRecord(table, QString(QStringLiteral("99") + code.mid(2)),
                                        {{QStringLiteral("dictId"), code}});
    });
    // The store was changed without the list's knowledge, so it must be read again. The appearance
    // of 990001 shows that this has happened.
    action(list(*f), "YVQSYSACTION_REFRESH")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(list(*f), QStringLiteral("990001")) >= 0, YVTestWaitMs);
    // Kept after the renumbering and before the delete, so that the comparison at the end covers
    // just what the refused delete may have done.
    const QVariantMap before = m_env.server()->record(table, QStringLiteral("130003"));
    QVERIFY(selectRow(list(*f), QStringLiteral("130003")));
    YVQDialogSeam::reset();
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(list(*f), "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(
        dialogShown(
            QStringLiteral("The record \"Illness\" of dictionary entries is the last of the reasons of "
                           "signing off, so it cannot be deleted or taken out of them: Signing off asks for "
                           "its reason among them, and is refused without one.")),
        YVTestWaitMs);
    // Refused means untouched: the record is the same in all its columns, and the list still
    // offers it.
    QCOMPARE(m_env.server()->record(table, QStringLiteral("130003")), before);
    QVERIFY(rowOf(list(*f), QStringLiteral("130003")) >= 0);
}

void TstSysDict::statusTipsInChinese()
{
    // Under the Chinese set, every status tip of the family's dialog is Chinese (none is left in
    // the English of its source).
    QFETCH(int, index);
    // The family comes by its position as in the other tests, so each dialog of the table is
    // looked through.
    const Family f = familyCases().at(index);
    QTranslator chinese;
    QVERIFY(chinese.load(yvTestPath(YV_SYS_CHINESE)));
    // Installed before the pane and the dialog are opened, because texts are translated when they
    // are set. Widgets built earlier would keep their English.
    QCoreApplication::installTranslator(&chinese);
    // Declared after the translator and therefore run before it is destroyed. It also runs when a
    // check fails, so the following tests, which compare English messages, are not left with
    // Chinese ones.
    const auto restore = qScopeGuard([&chinese] { QCoreApplication::removeTranslator(&chinese); });
    QVERIFY(openNode(f));
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(f), "YVQSYSACTION_ADD", f.dialog);
    QVERIFY(dialog);
    // Counts the tips found. Without the check at the end, a dialog that had lost all its status
    // tips would pass unnoticed.
    int tips = 0;
    for (const QWidget *widget : dialog->findChildren<QWidget *>()) {
        const QString tip = widget->statusTip();
        if (tip.isEmpty())
            continue;
        ++tips;
        // One character from U+2E80 upwards, where the East Asian scripts begin, is enough. A tip
        // may therefore contain Latin letters or digits among the Chinese, while one purely in
        // English fails.
        bool chineseText = false;
        for (const QChar c : tip)
            chineseText = chineseText || c.unicode() >= 0x2E80;
        // The message names the widget and its tip, as the loop alone would not tell which text is
        // still to be translated.
        QVERIFY2(chineseText, qPrintable(widget->objectName() + QStringLiteral(": ") + tip));
    }
    QVERIFY(tips > 0);
    delete dialog.data();
}

void TstSysDict::twoDialogsOpenWhileListStaysUsable()
{
    // The second row of the table, the blueprint types. The request names below belong to their
    // list, so another row here would need other names.
    const Family f = familyCases().at(1);
    QVERIFY(openNode(f));
    QPointer<YVQAppWinBase> first = openDialog(m_win, list(f), "YVQSYSACTION_ADD", f.dialog);
    QPointer<YVQAppWinBase> second = openDialog(m_win, list(f), "YVQSYSACTION_ADD", f.dialog);
    QVERIFY(first && second && first != second);
    // A modal dialog would block the list and the other dialog, which is just what must stay
    // usable.
    QVERIFY(!first->isModal() && !second->isModal());
    // The list still answers: it reads its rows again while both dialogs are open.
    action(list(f), "YVQSYSACTION_REFRESH")->trigger();
    // Checked right after the trigger, before an answer can be handled: it shows that the request
    // was really sent and not refused because of the open dialogs.
    QVERIFY(m_win->isPending(QStringLiteral("YVSysDictCmnBpTypeList_GetBpTypeList")));
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(QStringLiteral("YVSysDictCmnBpTypeList_GetBpTypeList")),
                             YVTestWaitMs);
    // A code of its own, since BPT009 is already stored once addEditDelete() has run. For this
    // family the key is the typed code, so it can be filled directly.
    fill(second, f.keyProperty, QStringLiteral("BPT010"));
    fill(second, f.nameProperty, QStringLiteral("Second dialog"));
    save(second);
    QTRY_VERIFY_WITH_TIMEOUT(!second, YVTestWaitMs);
    // Only the dialog that was saved may close. The first stays open here and is left to
    // cleanup().
    QVERIFY(first && first->isVisible());
    QCOMPARE(m_env.server()->record(f.table, QStringLiteral("BPT010")).value(f.nameProperty).toString(),
             QStringLiteral("Second dialog"));
}

void TstSysDict::everyNodeOpensItsPane()
{
    // Each leaf of the server's settings tree opens a pane of its own, without a message; the
    // special-data and attachment nodes stay bare, the others hold a list or a form.
    const QList<QVariantMap> nodes = m_env.server()->records(QStringLiteral("sys_tree"));
    // A node is a leaf when no other node names it as its parent. All parents are gathered first,
    // because a child may come before or after its parent in the table.
    QStringList parents;
    for (const QVariantMap &node : nodes)
        parents.append(node.value("stdParent").toString());
    int leaves = 0;
    // Guarded, because the old pane may be deleted when the next one opens. The pointer is then
    // null, and a new pane created at the same address is not mistaken for the old one.
    QPointer<QWidget> previous;
    for (const QVariantMap &node : nodes) {
        const QString id = node.value("stdNo").toString();
        if (parents.contains(id))
            continue;
        ++leaves;
        QVERIFY2(clickTreeNode(find(m_win, "YVSysTree"), id.toLongLong()), qPrintable(id));
        // Finding a pane is not enough, as the one of the last node may still be there. The wait
        // ends when a pane different from that one is found; the node's number is printed if it
        // never comes.
        QTRY_VERIFY2_WITH_TIMEOUT(find(m_win, "YVSysCombineSettingsBase") &&
                                      find(m_win, "YVSysCombineSettingsBase") != previous,
                                  qPrintable(id), YVTestWaitMs);
        previous = find(m_win, "YVSysCombineSettingsBase");
        const bool bare = id == QLatin1String("27") || id == QLatin1String("57");
        const bool filled = find(previous, "YVQDataListView") || find(previous, "YVSysCompany");
        // Checks both directions at once: nodes 27 and 57 must have neither list nor company form,
        // and each other leaf must have one of the two.
        QVERIFY2(filled != bare, qPrintable(id));
    }
    // The number of leaves in the demo tree. It guards against a loop that opened fewer nodes than
    // expected, and it has to be adapted when the tree gains or loses one.
    QCOMPARE(leaves, 37);
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

void TstSysDict::paneAddedAfterRightsAnswerShowsGrantedOnly()
{
    // The rights must have been answered before the pane is added. The test is about a latecomer,
    // and an answer still to come would reach the pane in the ordinary way.
    QTRY_COMPARE_WITH_TIMEOUT(int(m_win->rightsState()), int(YVQAppMainWin::RightsGranted), YVTestWaitMs);
    // The pane is built by hand with three actions, one for each case: a right that is granted, a
    // name that is no right, and no name at all.
    YVQWidget *pane = new YVQWidget(m_win);
    YVQAction *granted = new YVQAction(pane);
    granted->setObjectName(QStringLiteral("SYS_SETTINGS_BPTYPE_LIST_ADD"));
    YVQAction *refused = new YVQAction(pane);
    refused->setObjectName(QStringLiteral("SYS_SETTINGS_NO_SUCH_RIGHT"));
    // Without an object name there is no right to look up, and the action is expected to stay
    // hidden like one that was refused.
    YVQAction *unnamed = new YVQAction(pane);
    // The window applies the rights it already knows while adding the pane, so the three actions
    // can be checked straight afterwards without a wait.
    m_win->addAppWidget(QStringLiteral("late pane"), YVQAppMainWinRightTop, pane);
    QVERIFY(granted->isVisible());
    QVERIFY(!refused->isVisible());
    QVERIFY(!unnamed->isVisible());
    // Taken out of the window before it is deleted, so that the window does not go on listing a
    // pane that no longer exists.
    m_win->removeAppWidget(QStringLiteral("late pane"));
    delete pane;
}

// Supplies main() with an application object and runs the slots. The include of the generated moc
// file below belongs to it, because a class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_MAIN(TstSysDict)
#include "tst_sysdict.moc"
