// The settings window's dictionaries on the stand-in: every family lists, loads, adds (numbered
// by the server where the user types no code), edits and deletes through the client's own data
// engine; taken codes are refused; vendors and the company form keep to the session's company;
// the borrowed unit lookups bind every value they are given.
#include "YVStandinServer.h"
#include "YVTestStandinSuite.h"
#include "YVTestWait.h"

#include "YVTestPath.h"
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Both passwords are fetched at namespace scope, so they are set before main creates the
// application object.
const QString kAdminPassword = YVTestStandin::adminPassword();
const QString kOfficerPassword = YVTestStandin::officerPassword();
using Params = YVTestStandinSuite::Params;
using Answer = YVTestStandinSuite::Answer;

// One dictionary family as the client's panes speak to it. Field lists are "name=value;...".
struct Family
{
    // Becomes the tag of the data row, which also selects a single family when given on the
    // command line after the function's name.
    const char *name;
    const char *table;
    // The bare key column. Load, detail, edit and delete send it as it stands; only the add puts
    // the prefix in front of it.
    const char *key;
    const char *listService;
    // The list name handed to post together with the service. Each read service has its own,
    // because they can differ within one family: cities list under cmnCityList, but their detail
    // comes under cmnCityInfoList.
    const char *listKey;
    const char *getService; // the dialog's load in edit mode
    const char *getKey;
    const char *detailService; // null: the family has no detail pane
    const char *detailKey;
    const char *addService;
    const char *addKey;
    // Goes in front of every field name of the add, dot included: "TDto." and cityName are sent as
    // TDto.cityName. The spelling is the family's own, as in "CrtCertificateOrg." beside
    // "crtCertificateChkStatus.", so copy it exactly.
    const char *prefix;
    const char *editService;
    const char *deleteService; // null: the family has no delete
    // Decides what the round trip sends and expects. When true, the fields must contain the key,
    // because the answered key is compared with it: countries send NOR001 and must get NOR001
    // back. When false, the test sends a key that is already taken and expects another one.
    bool clientKey;            // the user types the key; otherwise the server numbers records
    // Every pair is compared with the stored record after the add, so only values that are stored
    // exactly as typed belong here.
    const char *fields;        // the add's fields, without prefix
    const char *editField;
    // Must differ from what the add stored in editField, or the check after the edit would pass
    // without any change having been made.
    const char *editValue;
    // The round trip only asks whether this is null. It then repeats the whole add, so the name
    // tells the reader which field is expected to clash.
    const char *duplicate; // a field whose value, added again, is refused; null: none
    const char *joined;    // "column=value" the detail answers with a joined name; null: none
    // The filter for both listings, before and after the add. The added record has to match it or
    // the second listing will not show it: counter groups add a record of ship S002 and list by
    // shipNo=S002.
    const char *listParams;
};

// One family per block reads better than one field per line.
// clang-format off
const Family kFamilies[] = {
    {"55 countries", "cmn_country", "countryCode", "YVSysCountryList_GetCountryInfoList", "cmnCountryList",
     "YVSysCmnCountryAdd_GetCountryInfo", "cmnCountryList", "YVSysCmnCountryDetail_GetCountryDetail",
     "cmnCountryList", "YVSysCmnCountryAdd_AddCountry", "cmnCountry", "TDto.", "YVSysCmnCountryAdd_EditCountry",
     "YVSysCountryList_DeleteCountryInfo", true, "countryCode=NOR001;countryName=Norway;countryNameEn=Norway",
     "countryFullName", "Kingdom of Norway", "countryCode", nullptr, nullptr},
    {"52 cities", "cmn_city", "cityNo", "YVSysCityList_GetCityInfoList", "cmnCityList",
     "YVSysCmnCityAdd_GetCityInfo", "cmnCityList", "YVSysCmnCityDetail_GetCityDetail", "cmnCityInfoList",
     "YVSysCmnCityAdd_AddCity", "cmnCity", "TDto.", "YVSysCmnCityAdd_EditCity", "YVSysCityList_DeleteCityInfo",
     false, "countryCode=SGP001;cityName=Jurong;cityNameEn=Jurong", "cityName", "Jurong East", nullptr,
     "countryName=Singapore", nullptr},
    {"51 ports", "cmn_port", "portNo", "YVSysCmnPortList_GetPortInfoList", "cmnPortList",
     "YVSysCmnPortAdd_GetPortInfo", "cmnPortList", "YVSysCmnPortDetail_GetPortDetail", "cmnPortPcitynameList",
     "YVSysCmnPortAdd_AddPort", "cmnPort", "TDto.", "YVSysCmnPortAdd_EditPort", "YVSysCmnPortList_DeletePortInfo",
     false, "cityNo=100005;portName=Steinwerder;portNameEn=Steinwerder", "portName", "Steinwerder Quay", nullptr,
     "cityName=Hamburg", nullptr},
    {"56 languages", "cmn_language", "lngCode", "YVSysCmnLanguageList_GetLanguageInfoList", "cmnLanguageList",
     "YVSysCmnLanguageAdd_GetLanguageInfo", "cmnLanguageList", "YVSysCmnLanguageDetail_GetLanguageDetail",
     "cmnLanguagePcountryList", "YVSysCmnLanguageAdd_AddLanguage", "cmnLanguage", "TDto.",
     "YVSysCmnLanguageAdd_EditLanguage", "YVSysCmnLanguageList_DeleteLanguageInfo", true,
     "lngCode=MS0001;countryCode=SGP001;lngName=Melayu;lngNameEn=Malay", "lngName", "Bahasa Melayu", "lngCode",
     "countryNameEn=Singapore", nullptr},
    {"50 vendors", "cmn_vendor", "vendorNo", "YVSysVendorList_GetVendorInfoList", "cmnVendorList",
     "YVSysCmnVendorAdd_GetVendorInfo", "cmnVendorList", "YVSysVendorDetail_GetVendorDetail", "cmnVendorList",
     "YVSysCmnVendorAdd_AddVendor", "cmnVendor", "TDto.", "YVSysCmnVendorAdd_EditVendor",
     "YVSysVendorList_DeleteVendorInfo", false,
     "companyNo=C001;cityNo=100002;vendorTpCd=VT0004;vendorCd=V00009;vendorName=Qingdao Agency", "vendorName",
     "Qingdao Port Agency", "vendorCd", "cityName=Qingdao", "companyNo=C001"},
    {"19 organisation types", "org_type", "orgTypeCd", "YVSysDictOrgTypeList_GetList", "orgTypeList",
     "YVSysDictOrgTypeAdd_GetInfo", "orgTypeList", nullptr, nullptr, "YVSysDictOrgTypeAdd_AddInfo", "orgType",
     "TDto.", "YVSysDictOrgTypeAdd_EditInfo", "YVSysDictOrgTypeList_DeleteInfo", true,
     "orgTypeCd=100009;orgTypeName=Agency;orgTypeNameEn=Agency", "orgTypeName", "Branch office", "orgTypeCd",
     nullptr, nullptr},
    {"5 vendor types", "cmn_vendor_type", "vendorTpCd", "YVSysDictCmnSupplierTypeList_GetVendorTypeInfoList",
     "cmnVendorTypeList", "YVSysDictCmnSupplierTypeAdd_GetVendorTypeInfo", "cmnVendorTypeList",
     "YVSysDictCmnSupplierTypeDetail_GetVendorTypeDetail", "cmnVendorTypeList",
     "YVSysDictCmnSupplierTypeAdd_AddVendorType", "cmnVendorType", "TDto.",
     "YVSysDictCmnSupplierTypeAdd_EditVendorType", "YVSysDictCmnSupplierTypeList_DeleteVendorTypeInfo", true,
     "vendorTpCd=VT0009;vendorTpName=Bunker supplier", "vendorTpName", "Bunker trader", "vendorTpCd", nullptr,
     nullptr},
    {"29 ship duties", "cmn_ship_duties", "shipDutiesNo", "YVSysDutyList_GetDutyList", "cmnShipDutiesList",
     "YVSysCmnShipDutyAdd_GetShipDutyInfo", "cmnShipDutiesList", "YVSysCmnShipDutyDetail_GetShipDutyDetail",
     "cmnShipDutiesSupervisorList", "YVSysCmnShipDutyAdd_AddShipDuty", "cmnShipDuties", "TDto.",
     "YVSysCmnShipDutyAdd_EditShipDuty", "YVSysDutyList_DeleteShipDutyInfo", false,
     "shipDutiesCd=ETO;supervisorDeptCd=100002;shipDutiesName=Electrician", "shipDutiesName",
     "Electro-technical Officer", "shipDutiesCd", "supervisorDeptName=Engine", nullptr},
    {"3 unit types", "cmn_unit_type", "unitTypeCd", "YVSysUnitTypeList_GetUnitTypeInfoList", "cmnUnitTypeList",
     "YVSysDictUnitTypeAdd_GetUnitTypeInfo", "cmnUnitTypeList", "YVSysDictCmnUnitTypeDetail_GetCountryDetail",
     "cmnUnitTypeList", "YVSysDictUnitTypeAdd_AddUnitType", "cmnUnitType", "TDto.",
     "YVSysDictUnitTypeAdd_EditUnitType", "YVSysUnitTypeList_DeleteUnitTypeInfo", true,
     "unitTypeCd=100020;unitTypeName=Pressure", "unitTypeMemo", "Pressure units", "unitTypeCd", nullptr, nullptr},
    {"54 units", "cmn_unit", "unitNo", "YVSysCmnUnitList_GetUnitInfoList", "cmnUnitList",
     "YVSysCmnUnitAdd_GetUnitInfo", "cmnUnitList", "YVSysCmnUnitDetail_GetUnitDetail", "cmnUnitDetailInfoList",
     "YVSysCmnUnitAdd_AddUnit", "cmnUnit", "TDto.", "YVSysCmnUnitAdd_EditUnit", "YVSysCmnUnitList_DeleteUnitInfo",
     false, "unitTypeCd=100005;unitName=Pair;unitSymbol=pr;unitStd=100005;unitExchange=2", "unitName", "Pair of",
     nullptr, "unitTypeName=Quantity", nullptr},
    {"1 general dictionaries", "cmn_dict", "dictId", "YVSysDictList_GetDictInfoList", "cmnDictList",
     "YVSysDictAdd_GetDictInfo", "cmnDictList", "YVSysDictDetail_GetDictDetail", "cmnDictList",
     "YVSysDictAdd_AddDict", "cmnDict", "TDto.", "YVSysDictAdd_EditDict", "YVSysDictList_DeleteDictInfo", true,
     "dictId=110004;dictName=Postponed;dictDscr=Job status", "dictName", "Deferred", "dictId", nullptr, nullptr},
    {"30 counter groups", "equ_counter_group", "ctgNo", "YVSysCounterList_GetCounterInfoList",
     "equCounterGroupList", "YVSysCounterAdd_GetCounterInfo", "equCounterGroupList",
     "YVSysCounterDetail_GetCounterDetail", "equCounterGroupInfoList", "YVSysCounterAdd_AddCounter",
     "equCounterGroup", "TDto.", "YVSysCounterAdd_EditCounter", "YVSysCounterList_DeleteCounterInfo", false,
     "shipNo=S002;ctgName=Steering gear", "ctgName", "Steering gear pumps", nullptr,
     "shipNameCn=Southern Cross", "shipNo=S002"},
    {"13 counter statuses", "equ_counter_status", "ctsCd", "YVSysDictCounterStatusList_GetList",
     "equCounterStatusList", "YVSysDictCounterStatusAdd_GetInfo", "equCounterStatusList", nullptr, nullptr,
     "YVSysDictCounterStatusAdd_AddInfo", "equCounterStatus", "TDto.", "YVSysDictCounterStatusAdd_EditInfo",
     "YVSysDictCounterStatusList_DeleteInfo", true, "ctsCd=100004;ctsName=Replaced", "ctsName",
     "Meter replaced", "ctsCd", nullptr, nullptr},
    {"11 counter entity types", "equ_counter_entity_type", "cetCd", "YVSysCETCList_GetCETCList",
     "equCounterEntityTypeList", "YVSysDictCETAdd_GetCetInfo", "equCounterEntityTypeList",
     "YVSysDictCETDetail_GetCETDatail", "equCounterEntityTypeList", "YVSysDictCETAdd_AddCet",
     "equCounterEntityType", "TDto.", "YVSysDictCETAdd_EditCet", "YVSysCETCList_DelCETCList", true,
     "cetCd=100004;cetName=Tank", "cetName", "Tank sounding", "cetCd", nullptr, nullptr},
    {"39 crew certificate types", "psn_cert_type", "certTypeNo", "YVSysPsnCertTypeList_GetPsnCertTypeInfoList",
     "psnCertTypeInfoList", "YVSysPsnCertTypeAdd_GetPsnCertTypeInfo", "psnCertTypeList",
     "YVSysPsnCertTypeDetail_GetPsnCertTypeDetail", "psnCertTypeInfoList", "YVSysPsnCertTypeAdd_AddPsnCertType",
     "psnCertType", "TDto.", "YVSysPsnCertTypeAdd_EditPsnCertType", "YVSysPsnCertTypeList_DeletePsnCertType",
     false, "certTypeCd=CT0009;certTypeName=Tanker Endorsement;awardOrg=MSA;certTypeAlarm=2;unitNo=100004",
     "certTypeName", "Tanker Familiarisation", "certTypeCd", "unitName=Year", nullptr},
    {"37 issuing organisations", "crt_certificate_org", "crtOrgNo", "YVSysSpecCrtOrgList_GetInfoList",
     "crtCertificateOrgList", "YVSysSpecCrtOrgAdd_GetInfo", "crtCertificateOrgList",
     "YVSysSpecCrtOrgDetail_GetDetail", "crtCertificateOrgList", "YVSysSpecCrtOrgAdd_AddCrtOrg",
     "crtCertificateOrg", "CrtCertificateOrg.", "YVSysSpecCrtOrgAdd_EditCrtOrg", "YVSysSpecCrtOrgList_DeleteInfo",
     false, "crtOrgName=Coast Radio Authority;crtOrgSign=2;crtOrgMemo=Radio licences", "crtOrgTel",
     "+1 555 0100", nullptr, nullptr, nullptr},
    {"18 certificate statuses", "crt_certificate_status", "crtStatusNo", "YVSysDictCrtStatusList_GetCrtStatusList",
     "crtCertificateStatusList", "YVSysDictCrtStatusAdd_GetCrtStatusInfo", "crtCertificateStatusList",
     "YVSysDictCrtStatusDetail_GetCrtStatusDetail", "crtCertificateStatusList",
     "YVSysDictCrtStatusAdd_AddCrtStatus", "crtCertificateStatus", "CrtCertificateStatus.",
     "YVSysDictCrtStatusAdd_EditCrtStatus", "YVSysDictCrtStatusList_DeleteCrtStatusInfo", false,
     "crtStatusName=Pending renewal;crtStatusMemo=Applied for", "crtStatusMemo", "Renewal applied for",
     "crtStatusName", nullptr, nullptr},
    {"38 certificate owners", "crt_certificate_owner", "crtOwnerNo", "YVSysSpecCrtOwnerList_GetCrtOwnerInfoList",
     "crtCertificateOwnerList", "YVSysSpecCrtOwnerAdd_GetCrtOwnerInfo", "specCrtOwnerList", nullptr, nullptr,
     "YVSysSpecCrtOwnerAdd_AddCrtOwner", "specCrtOwner", "TDto.", "YVSysSpecCrtOwnerAdd_EditCrtOwner",
     "YVSysSpecCrtOwnerList_DeleteCrtOwnerInfo", false, "crtOwnerName=Charterer", "crtOwnerName",
     "Time charterer", "crtOwnerName", nullptr, nullptr},
    {"16 check types", "crt_certificate_chk_type", "crtChkTypeNo", "YVSysDictCrtCheckTypeList_GetList",
     "crtCertificateChkTypeList", "YVSysDictCrtCheckTypeAdd_GetInfo", "crtCertificateChkTypeList", nullptr,
     nullptr, "YVSysDictCrtCheckTypeAdd_AddInfo", "crtCertificateChkType", "CrtCertificateChkType.",
     "YVSysDictCrtCheckTypeAdd_EditInfo", "YVSysDictCrtCheckTypeList_DeleteInfo", false,
     "crtChkTypeName=Occasional survey", "crtChkTypeName", "Occasional survey after damage", "crtChkTypeName",
     nullptr, nullptr},
    {"17 check statuses", "crt_certificate_chk_status", "crtChkStatusNo", "YVSysDictCrtCheckStatusList_GetList",
     "crtCertificateChkStatusList", "YVSysDictCrtCheckStatusAdd_GetInfo", "crtCertificateChkStatusList", nullptr,
     nullptr, "YVSysDictCrtCheckStatusAdd_AddInfo", "crtCertificateChkStatus", "crtCertificateChkStatus.",
     "YVSysDictCrtCheckStatusAdd_EditInfo", "YVSysDictCrtCheckStatusList_DeleteInfo", false,
     "crtChkStatusName=Postponed;crtChkStatusMemo=Agreed with the class", "crtChkStatusMemo",
     "Postponed by the flag", "crtChkStatusName", nullptr, nullptr},
    {"20 reward and punishment types", "psn_rp_type", "rpTypeCd", "YVSysRpTypeList_GetRpTypeInfoList",
     "psnRpTypeList", "YVSysDictRpTypeAdd_GetRpTypeInfo", "psnRpTypeList", "YVSysDictRpTypeDetail_GetRpTypeDetail",
     "psnRpTypeList", "YVSysDictRpTypeAdd_AddRpType", "psnRpTypeList", "TDto.", "YVSysDictRpTypeAdd_EditRpType",
     "YVSysRpTypeList_DeleteRpTypeInfo", true, "rpTypeCd=100005;rpTypeName=Promotion", "rpTypeName",
     "Early promotion", "rpTypeCd", nullptr, nullptr},
    {"12 job types", "equ_job_type", "jobTypeCd", "YVSysDictEquJobTypeList_GetEquJobTypeList", "equJobTypeList",
     "YVSysDictEquJobTypeAdd_GetEquJobInfo", "equJobTypeList", "YVSysDictEquJobTypeDetail_GetEquJobTypeDetail",
     "equJobTypeList", "YVSysDictEquJobTypeAdd_AddEquJobType", "equJobType", "TDto.",
     "YVSysDictEquJobTypeAdd_EditEquJobType", "YVSysDictEquJobTypeList_DeleteEquJobTypeInfo", true,
     "jobTypeCd=100005;jobTypeName=Calibration", "jobTypeName", "Sensor calibration", "jobTypeCd", nullptr,
     nullptr},
    {"15 equipment statuses", "equ_comp_status", "cosCd", "YVSysDictEquStatusList_GetEquStatusList",
     "equCompStatusList", "YVSysDictEquStatusAdd_GetEquStatusInfo", "equCompStatusList",
     "YVSysDictEquStatusDetail_GetEquStatusDetail", "equCompStatusList", "YVSysDictEquStatusAdd_AddEquStatus",
     "equCompStatus", "TDto.", "YVSysDictEquStatusAdd_EditEquStatus", "YVSysDictEquStatusList_DeleteEquStatuseInfo",
     true, "cosCd=100004;cosName=Laid up", "cosName", "Laid up ashore", "cosCd", nullptr, nullptr},
    {"14 equipment classes", "equ_comp_class", "compClassCd", "YVSysEquClassList_GetInfoList", "equCompClassList",
     "YVSysDictEquClassAdd_GetInfo", "equCompClassList", "YVSysDictEquClassDetail_GetDetail", "equCompClassList",
     "YVSysDictEquClassAdd_AddEquClass", "equCompClass", "TDto.", "YVSysDictEquClassAdd_EditEquClass",
     "YVSysEquClassList_DeleteInfo", true, "compClassCd=100005;compClassName=Safety equipment", "compClassName",
     "Life-saving appliances", "compClassCd", nullptr, nullptr},
    {"32 job classes", "equ_job_class", "jobClassCd", "YVSysSpecEquJobClassList_GetEquJobClassList",
     "equJobClassList", "YVSysSpecEquJobClassAdd_GetJobClassInfo", "equJobClassList",
     "YVSysSpecEquJobClassDetail_GetEquJobClassDetail", "equJobClassInfoList",
     "YVSysSpecEquJobClassAdd_AddEquJobClass", "equJobClass", "TDto.", "YVSysSpecEquJobClassAdd_EditEquJobClass",
     "YVSysSpecEquJobClassList_DeleteEquJobClassInfo", true,
     "jobClassCd=W;jobClassName=Weekly;jobClassTimeCycle=168;jobClassTimeCycleUnit=100011;"
     "jobClassDateCycle=7;jobClassDateCycleUnit=100008;jobClassTimeErrUnit=100011;jobClassDateErrUnit=100008",
     "jobClassName", "Weekly round", "jobClassCd", "jobClassDateCycleUnitName=Day", nullptr},
    {"34 planned-maintenance items", "equ_pms", "pmsCd", "YVSysEquPmsList_GetPmsInfoList", "equPmsInfoList",
     "YVSysSpecEquPmsAdd_GetPmsInfo", "equPmsList", "YVSysSpecEquPmsDetail_GetPmsDetail", "equPmsInfoList",
     "YVSysSpecEquPmsAdd_AddPms", "equPms", "TDto.", "YVSysSpecEquPmsAdd_EditPms", nullptr, true,
     "pmsCd=PMS009;pmsNmCn=Purifier cleaning;pmsWork=Open and clean the bowl;pmsWorkCycle=500;"
     "pmsWorkCycleUnit=100011;isenabled=1",
     "pmsNmCn", "Fuel purifier cleaning", "pmsCd", "pmsWorkCycleUnitName=Hour", "queryType=0"},
    {"35 CWBT codes", "equ_cwbt", "cwbtCd", "YVSysEquCwbtList_GetCwbtInfoList", "equCwbtList",
     "YVSysSpecEquCwbtAdd_GetCwbtInfo", "equCwbtList", "YVSysSpecEquCWBTDetail_GetCwbtDetail", "equCwbtList",
     "YVSysSpecEquCwbtAdd_AddCwbt", "equCwbt", "TDto.", "YVSysSpecEquCwbtAdd_EditCwbt",
     "YVSysEquCwbtList_DelCwbtInfo", false, "cwbtNmCn=Accommodation;cwbtNmEn=Accommodation;cwbtSort=5;isenabled=1",
     "cwbtNmEn", "Accommodation and galley", nullptr, nullptr, nullptr},
    {"6 part types", "prt_part_type", "prtTypeCd", "YVSysDictPrtTypeList_GetPrtTypeList", "prtTypeList",
     "YVSysDictPrtTypeAdd_GetPrtInfo", "prtTypeList", "YVSysDictPrtTypeDetail_GetPrtTypeDetail", "prtTypeList",
     "YVSysDictPrtTypeAdd_AddPrtType", "prtType", "TDto.", "YVSysDictPrtTypeAdd_EditPrtType",
     "YVSysDictPrtTypeList_DeleteBpTypeInfo", true, "prtTypeCd=100004;prtTypeName=Hydraulic", "prtTypeName",
     "Hydraulic parts", "prtTypeCd", nullptr, nullptr},
    {"9 part statuses", "prt_part_status", "prtStatCd", "YVSysDictPrtStatusList_GetPrtStatusList",
     "prtPartStatusList", "YVSysDictPrtStatusAdd_GetPrtStatusInfo", "prtPartStatusList",
     "YVSysDictPrtStatusDetail_GetPrtStatusDetail", "prtPartStatusList", "YVSysDictPrtStatusAdd_AddPrtStatus",
     "prtPartStatus", "TDto.", "YVSysDictPrtStatusAdd_EditPrtStatus", "YVSysDictPrtStatusList_DeletePrtStatusInfo",
     true, "prtStatCd=100004;prtStatName=Quarantined", "prtStatName", "Quarantined on board", "prtStatCd", nullptr,
     nullptr},
    {"8 send-sheet statuses", "prt_sds_status", "sdsStatusCd", "YVSysPrtSdsStatusList_GetInfoList",
     "prtSdsStatusList", "YVSysDictPrtSdsStatusAdd_GetInfo", "prtSdsStatusList",
     "YVSysDictPrtSdsStatusDetail_GetDetail", "prtSdsStatusList", "YVSysDictPrtSdsStatusAdd_AddDict",
     "prtSdsStatus", "TDto.", "YVSysDictPrtSdsStatusAdd_EditDict", "YVSysPrtSdsStatusList_DeleteInfo", true,
     "sdsStatusCd=100003;sdsStatusName=Received", "sdsStatusName", "Received on board", "sdsStatusCd", nullptr,
     nullptr},
    {"7 application statuses", "prt_aps_status", "apsStatCd", "YVSysPrtApsStatusList_GetList", "prtApsStatusList",
     "YVSysDictPrtApsStatusAdd_GetApsStatusInfo", "prtApsStatusList", "YVSysDictPrtApsStatusDetail_GetDetail",
     "prtApsStatusList", "YVSysDictPrtApsStatusAdd_AddApsStatus", "prtApsStatus", "TDto.",
     "YVSysDictPrtApsStatusAdd_EditApsStatus", "YVSysPrtApsStatusList_DelList", true,
     "apsStatCd=100004;apsStatName=Rejected", "apsStatName", "Rejected by the office", "apsStatCd", nullptr,
     nullptr},
    {"31 warehouse entities", "cmn_entity", "entityNo", "YVSysSpecWhsEntityList_GetWhsList", "cmnEntityList",
     "YVSysSpecWhsEntityAdd_GetWhsEntityInfo", "cmnEntityList", "YVSysSpecWhsEntityDetail_GetDetail",
     "cmnEntityList", "YVSysSpecWhsEntityAdd_AddWhsEntity", "cmnEntity", "TDto.",
     "YVSysSpecWhsEntityAdd_EditWhsEntity", "YVSysSpecWhsEntityList_DeleteWhsEntityInfo", false,
     "orgCpnInfoNo=C001;entityRealNo=MI0005;entityName=Emery cloth;entityType=030003", "entityName",
     "Emery cloth, fine grit", nullptr, nullptr, nullptr},
};
// clang-format on

QString str(const char *text)
{
    // The family table holds char pointers, while QCOMPARE wants both sides to be of one type;
    // this makes the QString for the comparison.
    return QString::fromUtf8(text);
}

} // namespace

// Lets the pointer travel through addColumn and QFETCH. The macro specialises a template of Qt's
// in the global namespace, so it has to stand outside the unnamed namespace and before the first
// use in a data function.
Q_DECLARE_METATYPE(const Family *)

class TestStandinSettings : public QObject, public YVTestStandinSuite
{
    Q_OBJECT

public:
    // The rows of these only read.
    TestStandinSettings()
        : YVTestStandinSuite(
              {"pickersLookUpOneRecord", "unitsOfTypesBindEachCode", "demoRecordsOtherModulesRead"})
    {}

private slots:
    // Qt Test runs the private slots in the order they are declared, but knows these three by
    // name: the first runs once before all tests, the other two around every data row and not
    // merely around every function.
    void initTestCase();
    void init();
    void cleanup();

    // A slot ending in _data fills the rows for the slot of the same name without the suffix and
    // is not a test itself, so the two have to be renamed together.
    void familyRoundTrip_data();
    void familyRoundTrip();
    void recordStillUsedIsNotDeleted_data();
    void recordStillUsedIsNotDeleted();
    void vendorsKeepToTheCompany();
    void companyFormEditsOnlyTheOwnCompany();
    void counterGroupsFollowTheShip();
    void unitOfANewKindIsItsOwnStandard_data();
    void unitOfANewKindIsItsOwnStandard();
    // The constructor names this function, unitsOfTypesBindEachCode and
    // demoRecordsOtherModulesRead as strings, which the compiler does not check: a rename here
    // must be repeated there, and a row that writes to the store does not belong in any of them.
    void pickersLookUpOneRecord_data();
    void pickersLookUpOneRecord();
    void unitsOfTypesBindEachCode_data();
    void unitsOfTypesBindEachCode();
    void demoRecordsOtherModulesRead_data();
    void demoRecordsOtherModulesRead();
    void officerMayReadWhatTheWindowOpensWith();
    void everySettingsRouteNamesADeclaredRight();
    void uniqueColumnMustBeDeclared();
};

void TestStandinSettings::initTestCase()
{
    // When this fails, Qt Test runs none of the test functions, so no row reports a misleading
    // error of its own.
    QVERIFY(makeInstallRoot());
}

void TestStandinSettings::init()
{
    if (keepStandin())
        return;
    QVERIFY(startStandin());
    // The start has to come first, as the login needs a server to answer it. The session belongs
    // to the administrator of company C001, which is the company the vendor and company tests
    // measure against.
    QVERIFY(login("C001-admin", kAdminPassword).ok());
}

// Qt Test calls this after a failed row too, so a QVERIFY that leaves a test early does not skip
// it.
void TestStandinSettings::cleanup()
{
    dropStandin();
}

void TestStandinSettings::familyRoundTrip_data()
{
    QTest::addColumn<const Family *>("family");
    // The row keeps the address of the array's element, so the loop variable must stay a
    // reference: a copy would be gone by the time the test fetches the pointer. The array itself
    // has static storage and outlives every row.
    for (const Family &f : kFamilies)
        QTest::newRow(f.name) << &f;
}

// Takes one record through its whole life: listed demo data, add, repeated add, load, detail,
// listing, edit and delete. The key in the add's answer is the thread through all later steps.
// After each write the store is read as well, so a service that answers success without storing
// anything is caught. The first failed check ends the row.
void TestStandinSettings::familyRoundTrip()
{
    QFETCH(const Family *, family);
    const Family &f = *family;
    const QString key = str(f.key);
    // Most families have null here, so pairs() is handed a null pointer and must give no pairs for
    // it, which lists without a filter.
    const Params listParams = YVTestStandin::pairs(f.listParams);

    const Answer demo = post("sys", f.listService, f.listKey, listParams);
    QCOMPARE(demo.status, QStringLiteral("success"));
    QVERIFY2(!demo.list().isEmpty(), "the family has demo records");
    // Needed twice below: as the keys a newly numbered record must not repeat, and for a taken key
    // to send with the add. The check above keeps first() from being called on an empty list.
    const QStringList demoKeys = demo.column(key);
    // Counted in the table and not in the listing, which may be filtered: vendors are listed for
    // C001 only, while the store also holds one of C009.
    const int storedBefore = m_server->records(f.table).size();

    // The add: prefixed fields; a key the client sends counts only where the user types it.
    const Params fields = YVTestStandin::pairs(f.fields);
    Params add;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        add.insert(str(f.prefix) + it.key(), it.value());
    // A taken key is sent on purpose to show that the server ignores it. The vendors' listing
    // holds 100001, 100002 and 100003, so the add carries TDto.vendorNo=100001 and the answer must
    // bring a number that is none of the three.
    if (!f.clientKey)
        add.insert(str(f.prefix) + key, demoKeys.first());
    const Answer added = post("sys", f.addService, f.addKey, add);
    QCOMPARE(added.status, QStringLiteral("success"));
    // The answer names the key without the prefix that the request used.
    const QString newKey = added.record().value(key).toString();
    if (f.clientKey) {
        // A typed key must come back unchanged, since the user's code is the record's identity.
        QCOMPARE(newKey, fields.value(key));
    } else {
        QVERIFY2(!newKey.isEmpty() && !demoKeys.contains(newKey), qPrintable(newKey));
    }
    // Looked up under the answered key, so this also proves that the key is the one the record was
    // stored under. Values are compared as text: unitExchange=2 must read back as "2".
    const QVariantMap stored = m_server->record(f.table, newKey);
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        QCOMPARE(stored.value(it.key()).toString(), it.value());

    // Sends the very same request again. The refusal must carry a message for the user, and the
    // table must have grown by exactly one since the start: the first add counts, the refused one
    // leaves no row behind. Families without a unique field, such as cities, skip this.
    if (f.duplicate) {
        const Answer again = post("sys", f.addService, f.addKey, add);
        QCOMPARE(again.status, QStringLiteral("failed"));
        QVERIFY(!again.message.isEmpty());
        QCOMPARE(m_server->records(f.table).size(), storedBefore + 1);
    }

    // The dialog's load is asked with the bare key and nothing else, as it has to find the record
    // by that alone.
    const Answer loaded = post("sys", f.getService, f.getKey, {{key, newKey}});
    QCOMPARE(loaded.status, QStringLiteral("success"));
    QCOMPARE(loaded.record().value(key).toString(), newKey);
    if (f.detailService) {
        const Answer detail = post("sys", f.detailService, f.detailKey, {{key, newKey}});
        QCOMPARE(detail.status, QStringLiteral("success"));
        QCOMPARE(detail.record().value(key).toString(), newKey);
        // A joined name is something the add never sent: a port added with cityNo=100005 must be
        // answered with cityName=Hamburg, which the server can only take from the city's record.
        // Null gives no pairs, and the loop then does nothing.
        const Params joined = YVTestStandin::pairs(f.joined);
        for (auto it = joined.cbegin(); it != joined.cend(); ++it)
            QCOMPARE(detail.record().value(it.key()).toString(), it.value());
    }
    // Listed with the same filter as at the start, so the new record has to be visible in the view
    // that the user adds it from.
    QVERIFY(post("sys", f.listService, f.listKey, listParams).column(key).contains(newKey));

    // Sends the key and one field only; the fields left out are no part of the request. The field
    // need not be one the add filled: a country gets its countryFullName here for the first time.
    const Answer edited = post("sys", f.editService, QString(), {{key, newKey}, {f.editField, f.editValue}});
    QCOMPARE(edited.status, QStringLiteral("success"));
    QCOMPARE(m_server->record(f.table, newKey).value(f.editField).toString(), str(f.editValue));
    // An edit of a key that does not exist must fail and not report success or quietly create the
    // record.
    QCOMPARE(post("sys", f.editService, QString(), {{key, "NO-SUCH"}, {f.editField, "x"}}).status,
             QStringLiteral("failed"));

    // The order matters. The first delete must succeed and empty the store's record; the same
    // delete and the dialog's load must then fail, as the key is now unknown. The test adds
    // nothing that names the new record, so the refusal for records in use does not get in the
    // way. Planned-maintenance items have no delete and stop before this.
    if (f.deleteService) {
        QCOMPARE(post("sys", f.deleteService, QString(), {{key, newKey}}).status, QStringLiteral("success"));
        QVERIFY(m_server->record(f.table, newKey).isEmpty());
        QCOMPARE(post("sys", f.deleteService, QString(), {{key, newKey}}).status, QStringLiteral("failed"));
        QCOMPARE(post("sys", f.getService, f.getKey, {{key, newKey}}).status, QStringLiteral("failed"));
    }
}

void TestStandinSettings::recordStillUsedIsNotDeleted_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("keyName");
    QTest::addColumn<QString>("key");
    // When true, the request asks for its answer in Chinese; otherwise no language is sent and the
    // English text is expected.
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("message"); // empty: deleted
    const QString city = "YVSysCityList_DeleteCityInfo";
    QTest::newRow("city of a port") << city << "cmn_city"
                                    << "cityNo"
                                    << "100002" << false
                                    << "The record is still used by ports: it cannot be deleted.";
    // The same refusal in the other language: both the sentence and the name of the referring
    // records have to be translated.
    QTest::newRow("city of a port, in Chinese") << city << "cmn_city"
                                                << "cityNo"
                                                << "100002" << true << "该记录仍被港口使用，无法删除。";
    // Two kinds of record name this country. The message lists each kind once, joined by commas,
    // and not each single record.
    QTest::newRow("country of cities and a language")
        << "YVSysCountryList_DeleteCountryInfo"
        << "cmn_country"
        << "countryCode"
        << "GBR001" << false << "The record is still used by cities, languages: it cannot be deleted.";
    // The message is compared whole, so it fixes the kinds as well as their order. Demo data that
    // makes a further kind of record name unit 100005 changes the text, and this row has to
    // follow. Units themselves are among the kinds, because a unit can be the standard of others.
    QTest::newRow("unit of parts")
        << "YVSysCmnUnitList_DeleteUnitInfo"
        << "cmn_unit"
        << "unitNo"
        << "100005" << false
        << "The record is still used by units, fitted spare parts, material application lines, materials, "
           "material send sheet lines, standard materials, spare-part application lines, spare parts, "
           "spare-part send sheet lines, scheduled repair parts, consumed repair parts, warehouse alarm "
           "rules, warehouse stock, stock check differences, stock sheet lines, planned parts, consumed "
           "parts: it cannot be deleted.";
    QTest::newRow("maker of equipment")
        << "YVSysVendorList_DeleteVendorInfo"
        << "cmn_vendor"
        << "vendorNo"
        << "100002" << false
        << "The record is still used by equipment, ships, spare parts, annual repair plans, repair works: it "
           "cannot be deleted.";
    // The counterpart to the refusals: the same service deletes a city that nothing names, which
    // shows that the rows above fail because of the use and not for some other reason.
    QTest::newRow("city nobody uses") << city << "cmn_city"
                                      << "cityNo"
                                      << "100006" << false << QString();
}

// A row another row still names stays, and the answer says what names it.
void TestStandinSettings::recordStillUsedIsNotDeleted()
{
    QFETCH(QString, service);
    QFETCH(QString, table);
    QFETCH(QString, keyName);
    QFETCH(QString, key);
    QFETCH(bool, chinese);
    QFETCH(QString, message);
    // The record has to be there first. A delete of an unknown key also answers failed, so a wrong
    // key in a row could otherwise pass for a refusal.
    QVERIFY(!m_server->record(table, key).isEmpty());
    Params params{{keyName, key}};
    if (chinese)
        params.insert("language", "chn");
    const Answer answer = post("sys", service, QString(), params);
    // The empty message stands for a delete that goes through, so a row needs no column of its own
    // for the status.
    QCOMPARE(answer.status, message.isEmpty() ? QStringLiteral("success") : QStringLiteral("failed"));
    if (!message.isEmpty())
        QCOMPARE(answer.message, message);
    // Covers both outcomes in one comparison: without a message the record must be gone, with a
    // message it must still be there.
    QCOMPARE(m_server->record(table, key).isEmpty(), message.isEmpty());
}

// Runs in the session of C001 and tries each vendor service on a vendor of C009, then the code
// rules on a vendor of its own. What the answers claim is checked against the store, where both
// companies' vendors can be seen.
void TestStandinSettings::vendorsKeepToTheCompany()
{
    // The demo store holds one vendor of another company, with a code one of ours uses too.
    QCOMPARE(m_server->record("cmn_vendor", "100004").value("companyNo").toString(), QStringLiteral("C009"));
    // Asking for another company is not an error: the answer is a success with no rows. It must
    // hold neither the vendor of C009 nor, in its place, those of the session's company.
    const Answer list =
        post("sys", "YVSysVendorList_GetVendorInfoList", "cmnVendorList", {{"companyNo", "C009"}});
    QCOMPARE(list.status, QStringLiteral("success"));
    QVERIFY(list.list().isEmpty());
    // The same request for the session's own company, to show that the empty list above comes from
    // the company and not from a service that finds nothing.
    const Answer own =
        post("sys", "YVSysVendorList_GetVendorInfoList", "cmnVendorList", {{"companyNo", "C001"}});
    QCOMPARE(own.column("vendorNo"), (QStringList{"100001", "100002", "100003"}));
    // The two columns match by position, so this also checks the join with the cities: vendor
    // 100002, second in the first list, must come with Hamburg.
    QCOMPARE(own.column("cityName"), (QStringList{"Shanghai", "Hamburg", "Singapore"}));

    // Knowing the number of a foreign vendor must not help: reading, editing and deleting it by
    // key all answer failed, although the record exists.
    QCOMPARE(
        post("sys", "YVSysVendorDetail_GetVendorDetail", "cmnVendorList", {{"vendorNo", "100004"}}).status,
        QStringLiteral("failed"));
    QCOMPARE(
        post("sys", "YVSysCmnVendorAdd_EditVendor", QString(), {{"vendorNo", "100004"}, {"vendorName", "x"}})
            .status,
        QStringLiteral("failed"));
    QCOMPARE(post("sys", "YVSysVendorList_DeleteVendorInfo", QString(), {{"vendorNo", "100004"}}).status,
             QStringLiteral("failed"));
    // The status alone could hide a write that took place before the refusal. The unchanged name
    // shows that neither the edit nor the delete touched the record.
    QCOMPARE(m_server->record("cmn_vendor", "100004").value("vendorName").toString(),
             QStringLiteral("Thames Chandlers"));

    // A new vendor belongs to the session's company whatever the request says.
    const Answer added =
        post("sys", "YVSysCmnVendorAdd_AddVendor", "cmnVendor",
             {{"TDto.companyNo", "C002"}, {"TDto.vendorCd", "V00005"}, {"TDto.vendorName", "New"}});
    QCOMPARE(added.status, QStringLiteral("success"));
    const QString vendorNo = added.record().value("vendorNo").toString();
    QCOMPARE(m_server->record("cmn_vendor", vendorNo).value("companyNo").toString(), QStringLiteral("C001"));

    // Codes are unique within the company: another company's code is free, our own is not,
    // and an edit may keep its own code but not take another vendor's.
    QCOMPARE(post("sys", "YVSysCmnVendorAdd_AddVendor", "cmnVendor",
                  {{"TDto.vendorCd", "V00002"}, {"TDto.vendorName", "Twin"}})
                 .status,
             QStringLiteral("failed"));
    // Sends the code the vendor already has. The check for a taken code must leave out the record
    // being edited, or no vendor could be saved without changing its code.
    QCOMPARE(post("sys", "YVSysCmnVendorAdd_EditVendor", QString(),
                  {{"vendorNo", vendorNo}, {"vendorCd", "V00005"}, {"vendorName", "Renamed"}})
                 .status,
             QStringLiteral("success"));
    // V00001 belongs to another vendor of C001, so this edit is refused as a whole.
    QCOMPARE(post("sys", "YVSysCmnVendorAdd_EditVendor", QString(),
                  {{"vendorNo", vendorNo}, {"vendorCd", "V00001"}})
                 .status,
             QStringLiteral("failed"));
    // After the refused edit the code is still the one from the add, V00005, and the company is
    // still the session's.
    QCOMPARE(m_server->record("cmn_vendor", vendorNo).value("vendorCd").toString(), QStringLiteral("V00005"));
    QCOMPARE(m_server->record("cmn_vendor", vendorNo).value("companyNo").toString(), QStringLiteral("C001"));
}

// Reads and edits the session's company C001, then creates a second company and shows that the
// same two services refuse it.
void TestStandinSettings::companyFormEditsOnlyTheOwnCompany()
{
    const Answer own =
        post("sys", "YVSysCompany_GetCompanyInfo", "orgCompanyInfoList", {{"companyNo", "C001"}});
    QCOMPARE(own.status, QStringLiteral("success"));
    QCOMPARE(own.record().value("companyName").toString(), QStringLiteral("Yorvan Demo Shipping"));
    QCOMPARE(
        post("sys", "YVSysCompany_EditCompanyInfo", QString(),
             {{"companyNo", "C001"}, {"companyName", "Yorvan Shipping"}, {"companyLegalPerson", "R. Vance"}})
            .status,
        QStringLiteral("success"));
    // Read from the store, so the edit is known to have been saved and not only acknowledged.
    const QVariantMap stored = m_server->record("org_company", "C001");
    QCOMPARE(stored.value("companyName").toString(), QStringLiteral("Yorvan Shipping"));
    QCOMPARE(stored.value("companyLegalPerson").toString(), QStringLiteral("R. Vance"));

    // Another company's record stays out of reach.
    QCOMPARE(post("sys", "YVSysInitCompany_InitCompany", QString(),
                  {{"TDto.companyNo", "C002"},
                   {"TDto.companyName", "Second Shipping"},
                   {"TDto.companyLegalPerson", "A. Other"},
                   {"loginName", "C002-boss"},
                   {"password", "Sec0nd-pass"}})
                 .status,
             QStringLiteral("success"));
    // C002 exists by now, so a failure here comes from the session belonging to C001 and not from
    // a missing record. Creating it first is what gives these checks their meaning.
    QCOMPARE(post("sys", "YVSysCompany_GetCompanyInfo", "orgCompanyInfoList", {{"companyNo", "C002"}}).status,
             QStringLiteral("failed"));
    QCOMPARE(
        post("sys", "YVSysCompany_EditCompanyInfo", QString(), {{"companyNo", "C002"}, {"companyName", "x"}})
            .status,
        QStringLiteral("failed"));
    // The refused edit sent the name "x"; the name given at the creation must have survived it.
    QCOMPARE(m_server->record("org_company", "C002").value("companyName").toString(),
             QStringLiteral("Second Shipping"));
}

// Checks that a group stays with its ship: the listing is filtered by ship, an add stores the ship
// it names, and an edit leaves it alone.
void TestStandinSettings::counterGroupsFollowTheShip()
{
    const Answer s002 =
        post("sys", "YVSysCounterList_GetCounterInfoList", "equCounterGroupList", {{"shipNo", "S002"}});
    // One comparison checks both the filter and the count: exactly two rows, and both of S002.
    QCOMPARE(s002.column("shipNo"), (QStringList{"S002", "S002"}));
    const Answer added = post("sys", "YVSysCounterAdd_AddCounter", "equCounterGroup",
                              {{"TDto.shipNo", "S001"}, {"TDto.ctgName", "Fire pumps"}});
    const QString ctgNo = added.record().value("ctgNo").toString();
    QCOMPARE(m_server->record("equ_counter_group", ctgNo).value("shipNo").toString(), QStringLiteral("S001"));
    // The group just added to S001 must not turn up in the listing of S002.
    QVERIFY(!post("sys", "YVSysCounterList_GetCounterInfoList", "equCounterGroupList", {{"shipNo", "S002"}})
                 .column("ctgNo")
                 .contains(ctgNo));
    // An edit renames the group; it never moves it to another ship.
    QCOMPARE(post("sys", "YVSysCounterAdd_EditCounter", QString(),
                  {{"ctgNo", ctgNo}, {"ctgName", "Fire and GS pumps"}})
                 .status,
             QStringLiteral("success"));
    // The edit sent no ship at all, so this shows that a field missing from the request keeps its
    // stored value.
    QCOMPARE(m_server->record("equ_counter_group", ctgNo).value("shipNo").toString(), QStringLiteral("S001"));
}

// The first unit of a kind measures the others of it: given as its own standard, the add numbers it
// and makes that number its standard, which only an exchange of 1 keeps whole. The units then
// measured against it count in it.
void TestStandinSettings::unitOfANewKindIsItsOwnStandard_data()
{
    QTest::addColumn<Params>("unit");
    QTest::addColumn<QString>("refusal"); // empty: stored as its own standard
    // The base of all four rows; each of the others copies it and changes one thing, so a
    // different outcome can be put down to that change. No unitStd is sent: ownStandard takes its
    // place. The type 100777 is no demo record, the test function inserts it.
    const Params kilogram{{"TDto.unitTypeCd", "100777"}, {"TDto.unitName", "Kilogram"}, {"TDto.unitSymbol", "kg"},
                          {"TDto.unitExchange", "1"}, {"TDto.ownStandard", "1"}};
    QTest::newRow("its own standard") << kilogram << QString();
    Params typed = kilogram;
    // Names a standard as well as asking for its own. The expected result is the same as without
    // it: the unit's own number ends up in unitStd, and 100005 is dropped.
    typed.insert("TDto.unitStd", "100005");
    QTest::newRow("a typed standard gives way") << typed << QString();
    Params twice = kilogram;
    // A unit worth 2 of itself contradicts itself, so an own standard with any exchange other than
    // 1 has to be refused.
    twice.insert("TDto.unitExchange", "2");
    QTest::newRow("its own standard at 2") << twice
                                           << "The unit's standard leads back to the unit itself: measure it "
                                              "against a unit that does not.";
    Params nameless = kilogram;
    // Without the flag and without a unitStd there is nothing to measure the unit against, and the
    // add must say so and not pick a standard itself.
    nameless.remove("TDto.ownStandard");
    QTest::newRow("no standard at all") << nameless
                                        << "The unit's standard is no unit: give the number of the unit it is "
                                           "measured against.";
}

void TestStandinSettings::unitOfANewKindIsItsOwnStandard()
{
    QFETCH(Params, unit);
    QFETCH(QString, refusal);
    // Put straight into the store, so that the kind exists but has no unit yet. It has to be there
    // before the add, which names it.
    QVERIFY(m_server->insertRecord("cmn_unit_type", {{"unitTypeCd", "100777"}, {"unitTypeName", "Weight"}}));
    // Taken before the add: a refused add must leave this count as it is, an accepted one raises
    // it.
    const int units = m_server->records("cmn_unit").size();
    const Answer added = post("sys", "YVSysCmnUnitAdd_AddUnit", "cmnUnit", unit);
    if (!refusal.isEmpty()) {
        QCOMPARE(added.message, refusal);
        QCOMPARE(m_server->records("cmn_unit").size(), units);
        return;
    }
    QVERIFY2(added.ok(), qPrintable(added.message));
    const QString kg = added.record().value("unitNo").toString();
    QVERIFY(!kg.isEmpty());
    // The client cannot know the number before the add, so only the server can make the unit its
    // own standard. Both accepted rows end here, including the one that typed 100005.
    QCOMPARE(m_server->record("cmn_unit", kg).value("unitStd").toString(), kg);
    // A unit of the kind measured against it.
    const Answer gram = post("sys", "YVSysCmnUnitAdd_AddUnit", "cmnUnit",
                             {{"TDto.unitTypeCd", "100777"}, {"TDto.unitName", "Gram"}, {"TDto.unitSymbol", "g"},
                              {"TDto.unitStd", kg}, {"TDto.unitExchange", "0.001"}});
    // An exchange other than 1 is fine here, because the standard is another unit: one gram counts
    // as 0.001 of the kilogram added above.
    QVERIFY2(gram.ok(), qPrintable(gram.message));
    // Exactly two more than before: the kilogram and the gram.
    QCOMPARE(m_server->records("cmn_unit").size(), units + 2);
}

void TestStandinSettings::pickersLookUpOneRecord_data()
{
    // The first argument of post. The lookups are spread over several groups, as dialogs of
    // different modules use the same dictionaries.
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("listKey");
    QTest::addColumn<Params>("params");
    QTest::addColumn<QString>("column");
    // The whole expected column in the order of the answer, not just some values it has to
    // contain.
    QTest::addColumn<QStringList>("values");

    QTest::newRow("country by code") << "crt"
                                     << "YVCrtInfoAdd_GetCountry"
                                     << "cmnCountryList" << Params{{"countryCode", "SGP001"}} << "countryName"
                                     << QStringList{"Singapore"};
    // No parameter means no filter. The list names all demo countries, so adding one to the demo
    // data means adding it here.
    QTest::newRow("every country") << "crt"
                                   << "YVCrtInfoAdd_GetCountry"
                                   << "cmnCountryList" << Params{} << "countryCode"
                                   << QStringList{"CHN001", "DEU001", "GBR001", "JPN001", "SGP001"};
    QTest::newRow("city by number") << "sys"
                                    << "YVSysCmnPortAdd_GetCity"
                                    << "cmnCityList" << Params{{"cityNo", "100003"}} << "cityName"
                                    << QStringList{"London"};
    QTest::newRow("unit type by code")
        << "sys"
        << "YVSysCmnUnitAdd_GetUnitType"
        << "cmnUnitTypeList" << Params{{"unitTypeCd", "100005"}} << "unitTypeName" << QStringList{"Quantity"};
    QTest::newRow("vendor type by code") << "sys"
                                         << "YVSysDictCmnSupplierTypeList_GetVendorTypeInfoList"
                                         << "cmnVendorTypeList" << Params{{"vendorTpCd", "VT0003"}}
                                         << "vendorTpName" << QStringList{"Shipyard"};
    // Type codes and unit numbers are separate series that happen to overlap: the filter 100003 is
    // a type, while the 100003 in the result is a unit of that type.
    QTest::newRow("certificate period units") << "crt"
                                              << "YVCrtChkAdd_GetFrequencyUnit"
                                              << "cmnUnitList" << Params{{"unitTypeCd", "100003"}} << "unitNo"
                                              << QStringList{"100003", "100004", "100305"};
    QTest::newRow("ship departments") << "sys"
                                      << "YVSysCmnShipDutyAdd_GetDept"
                                      << "cmnShipSupervisorDeptList" << Params{} << "supervisorDeptName"
                                      << QStringList{"Deck", "Engine", "Catering"};
    // The job-class dialog filters by the exact type: a code that merely starts one matches nothing.
    QTest::newRow("job-class units of one type") << "sys"
                                                 << "YVSysSpecEquJobClassAdd_GetUnit"
                                                 << "cmnUnitList" << Params{{"unitTypeCd", "100006"}}
                                                 << "unitNo" << QStringList{"100008", "100009", "100010"};
    // An unknown type is no error: the answer is a success with an empty list, where a prefix
    // match would have returned the units of 100006 and others.
    QTest::newRow("job-class units of a partial type")
        << "sys"
        << "YVSysSpecEquJobClassAdd_GetUnit"
        << "cmnUnitList" << Params{{"unitTypeCd", "10000"}} << "unitNo" << QStringList{};
    // Uses the ordinary list service of the issuing organisations, narrowed by crtOrgSign.
    QTest::newRow("warranting organisations")
        << "sys"
        << "YVSysSpecCrtOrgList_GetInfoList"
        << "crtCertificateOrgList" << Params{{"crtOrgSign", "1"}} << "crtOrgNo" << QStringList{"100001"};
}

void TestStandinSettings::pickersLookUpOneRecord()
{
    QFETCH(QString, group);
    QFETCH(QString, service);
    QFETCH(QString, listKey);
    QFETCH(Params, params);
    QFETCH(QString, column);
    QFETCH(QStringList, values);
    const Answer a = post(group, service, listKey, params);
    QCOMPARE(a.status, QStringLiteral("success"));
    // Compares the full list with its order, so a surplus row fails as surely as a missing one.
    QCOMPARE(a.column(column), values);
}

void TestStandinSettings::unitsOfTypesBindEachCode_data()
{
    QTest::addColumn<Params>("params");
    QTest::addColumn<QStringList>("units");
    // The units of two types together: 100008, 100009 and 100010 belong to type 100006, as the
    // job-class row of the pickers shows, which leaves 100011 and 100012 for type 100007.
    const QStringList dateAndTime{"100008", "100009", "100010", "100011", "100012"};
    QTest::newRow("quoted list") << Params{{"unitTypeCdAin", "'100006','100007'"}} << dateAndTime;
    // The same two codes without quotes and with a space after the comma. Both forms must be split
    // and trimmed to the same codes.
    QTest::newRow("plain codes") << Params{{"unitTypeCdAin", "100006, 100007"}} << dateAndTime;
    // Goes through the other parameter, unitTypeCd, which takes a single code.
    QTest::newRow("one exact type") << Params{{"unitTypeCd", "100003"}}
                                    << QStringList{"100003", "100004", "100305"};
    // Pasted into the query text, this would close the bracket and add a condition that is true
    // for every unit. Bound as a value it is merely a code that no type has, so not even the units
    // of 100006 come back.
    QTest::newRow("crafted code matches nothing")
        << Params{{"unitTypeCdAin", "'100006') OR ('1'='1"}} << QStringList{};
    // Splits at the comma into a real code and a piece of query text. The first must still find
    // its three units, and the second must add none.
    QTest::newRow("crafted code beside a real one")
        << Params{{"unitTypeCdAin", "'100003',x' OR unitTypeCd LIKE '%"}}
        << QStringList{"100003", "100004", "100305"};
    // A filter that is present but empty selects nothing. It must not be mistaken for a missing
    // filter, which the next row covers.
    QTest::newRow("empty list") << Params{{"unitTypeCdAin", ""}} << QStringList{};
    // The empty list here is not the expected answer: without parameters the test compares the
    // number of rows with the table and does not look at this column.
    QTest::newRow("no filter: every unit") << Params{} << QStringList{};
}

void TestStandinSettings::unitsOfTypesBindEachCode()
{
    QFETCH(Params, params);
    QFETCH(QStringList, units);
    const qsizetype unitsBefore = m_server->records("cmn_unit").size();
    const Answer a = post("equ", "YVEquJobAdd_GetUnit", "cmnUnitList", params);
    QCOMPARE(a.status, QStringLiteral("success"));
    // Comparing with the table's size spares the row a list of every unit number, which would
    // change with the demo data.
    if (params.isEmpty()) {
        QCOMPARE(a.list().size(), m_server->records("cmn_unit").size());
        return;
    }
    QCOMPARE(a.column("unitNo"), units);
    QCOMPARE(m_server->records("cmn_unit").size(), unitsBefore); // nothing was changed on the way
}

// These records are held by their fixed keys. Each row looks for them in the store, so that
// removing or renumbering one in the demo data fails here under its table's name.
void TestStandinSettings::demoRecordsOtherModulesRead_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("unit types") << "cmn_unit_type" << QStringList{"100003", "100005", "100006", "100007",
                                                                  "100008", "100015", "100016"};
    QTest::newRow("dictionary groups")
        << "cmn_dict" << QStringList{"010001", "020001", "030001", "030003", "110001",
                                     "120001", "130001", "140001", "150001"};
    QTest::newRow("equipment status") << "equ_comp_status" << QStringList{"100001"};
    QTest::newRow("equipment class") << "equ_comp_class" << QStringList{"100001"};
    QTest::newRow("valid certificate status") << "crt_certificate_status" << QStringList{"100001"};
    QTest::newRow("send-sheet statuses") << "prt_sds_status" << QStringList{"100001", "100002"};
    QTest::newRow("application statuses") << "prt_aps_status" << QStringList{"100001", "100002", "100003"};
}

void TestStandinSettings::demoRecordsOtherModulesRead()
{
    QFETCH(QString, table);
    QFETCH(QStringList, keys);
    // Stops at the first missing key; the message gives the table and the key, since the row's tag
    // names only the group.
    for (const QString &key : keys)
        QVERIFY2(!m_server->record(table, key).isEmpty(), qPrintable(table + " " + key));
}

// Compares what two roles are granted in the settings window: first the administrator logged in by
// init, then the officer.
void TestStandinSettings::officerMayReadWhatTheWindowOpensWith()
{
    // Asks the server afresh at each call, so the same lambda answers for whoever is logged in at
    // that moment.
    auto granted = [this] {
        return post("auth", "YVQAppMainWin_GetActionList", "authUiResourceList",
                    {{"uiResourceName", "SYS_SETTINGS"}})
            .column("uiResourceName");
    };
    // Shows that the administrator does get such actions, so their absence from the officer's list
    // further down means something.
    QVERIFY(granted().contains("SYS_SETTINGS_VENDOR_LIST_ADD"));
    QVERIFY(granted().contains("SYS_SETTINGS_PMS_LIST_EDIT"));

    // From here on the requests run in the officer's session, which replaces the one from init for
    // the rest of this test.
    QVERIFY(login("C001-officer", kOfficerPassword).ok());
    const QStringList officer = granted();
    QVERIFY(officer.contains("SYS_SETTINGS_DICT_LIST_REFRESH"));
    QVERIFY(officer.contains("SYS_SETTINGS_ENTITY_LIST_REFRESH"));
    QVERIFY(!officer.contains("SYS_SETTINGS_DICT_LIST_ADD"));
    QVERIFY(!officer.contains("SYS_SETTINGS_COMPANY_FORM_SAVE"));
    // A granted refresh is worth nothing if the service refuses the officer, so the list itself is
    // requested as well.
    const Answer a = post("sys", "YVSysDictList_GetDictInfoList", "cmnDictList");
    QCOMPARE(a.status, QStringLiteral("success"));
    QVERIFY(!a.list().isEmpty());
}

// Every route of the settings files names its right: the window code, "session", or an action
// the file declares under the window; the administrator is granted every declared action and
// the officer only the refreshes.
void TestStandinSettings::everySettingsRouteNamesADeclaredRight()
{
    const QStringList files =
        QDir(yvTestPath(YV_STANDIN_MODULES))
            .entryList({"sys-geography.json", "sys-organisation.json", "sys-certificates.json",
                        "sys-equipment.json", "sys-parts.json"});
    // entryList passes over names it does not find, so a renamed or missing file would otherwise
    // drop out of the check unnoticed.
    QCOMPARE(files.size(), 5);
    int routes = 0;
    for (const QString &name : files) {
        QFile f(QDir(yvTestPath(YV_STANDIN_MODULES)).filePath(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Text that is not valid JSON gives an empty object here and no error; the check that some
        // actions were declared then catches it.
        const QJsonObject module = QJsonDocument::fromJson(f.readAll()).object();
        // Panes in the short form name their actions <window>_<pane>_<action>; their routes need
        // the action they name, or else the window.
        QStringList actions, admin, officer;
        QList<QPair<QJsonObject, QString>> declared; // route, the right it needs
        // A file may use this short form, the long form read further down, or both. A missing
        // "panes" reads as an empty array, and the loop is passed over.
        for (const QJsonValue &p : module.value("panes").toArray()) {
            const QJsonObject pane = p.toObject();
            // Window SYS_SETTINGS, pane VENDOR_LIST and action ADD, for example, give
            // SYS_SETTINGS_VENDOR_LIST_ADD.
            const QString prefix =
                pane.value("window").toString() + '_' + pane.value("pane").toString() + '_';
            for (const QJsonValue &a : pane.value("actions").toArray())
                actions << prefix + a.toString();
            for (const QJsonValue &a : pane.value("grants").toObject().value("R_OFFICER").toArray())
                officer << prefix + a.toString();
            for (const QJsonValue &v : pane.value("routes").toArray()) {
                const QJsonObject route = v.toObject();
                const QString action = route.value("action").toString();
                // A right that is written out wins. Without one, a route that names no action
                // needs the window's code, and a route with an action needs that action under the
                // pane's prefix.
                declared.append({route, route.contains("right") ? route.value("right").toString()
                                        : action.isEmpty()      ? pane.value("window").toString()
                                                                : prefix + action});
            }
        }
        // Must stay between the two forms. Short-form actions count as the administrator's without
        // being listed, so they are copied; those of the long form have to be granted explicitly.
        // Copied any later, the list would hold the long form's actions already, and the grants
        // added below would double them.
        admin = actions;
        for (const QJsonValue &v : module.value("windows").toObject().value("SYS_SETTINGS").toArray())
            actions << v.toString();
        QVERIFY(!actions.isEmpty());
        // Long-form routes have to name their right themselves. A missing one reads as an empty
        // string, which matches nothing below and fails with the route's name.
        for (const QJsonValue &v : module.value("routes").toArray())
            declared.append({v.toObject(), v.toObject().value("right").toString()});
        for (const auto &[route, right] : declared) {
            const QString where = name + " " + route.value("service").toString();
            QVERIFY2(right == "SYS_SETTINGS" || right == "session" || actions.contains(right),
                     qPrintable(where));
            const QString kind = route.value("kind").toString();
            // A route that changes data may not rest on the window's code or the session alone:
            // whoever can open the window would then be able to write. It has to name a declared
            // action.
            if (kind == "add" || kind == "edit" || kind == "delete")
                QVERIFY2(actions.contains(right), qPrintable(where));
            ++routes;
        }
        for (const QJsonValue &v : module.value("grants").toObject().value("R_ADMIN").toArray())
            admin << v.toString();
        for (const QJsonValue &v : module.value("grants").toObject().value("R_OFFICER").toArray())
            officer << v.toString();
        // Compares the order too, so the grants of the administrator have to follow the order in
        // which the window's actions are declared. An action without a grant fails, and so does a
        // grant without an action.
        QCOMPARE(admin, actions);
        // The second condition catches a misspelt grant, which would end in _REFRESH but open
        // nothing.
        for (const QString &granted : officer)
            QVERIFY2(granted.endsWith("_REFRESH") && actions.contains(granted), qPrintable(granted));
    }
    // Guards against a check that passes because it saw nothing: if the keys holding the routes
    // changed their names, the loops above would simply find none.
    QVERIFY(routes > 150);
}

// Starts a second server of its own on a module whose unique column is misspelt, and expects the
// start to be refused, long before an add could run into the mistake.
void TestStandinSettings::uniqueColumnMustBeDeclared()
{
    // Declared first and therefore destroyed last: the folder is removed only after the server
    // that was given its store and its modules in it.
    QTemporaryDir dir;
    QFile f(dir.filePath("bad.json"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The table has the columns k and code, while the route calls "cod" unique. The two raw
    // strings are joined by the compiler into one JSON text.
    f.write(
        R"({"module": "bad", "tables": {"bad_t": {"key": "k", "columns": ["k", "code"]}},)"
        R"( "routes": [{"group": "b", "service": "S", "kind": "add", "table": "bad_t", "unique": ["cod"]}]})");
    // Flushes the text to the disk; the server opens the file by its path and might otherwise find
    // it empty or cut short.
    f.close();
    YVStandinSettings settings;
    settings.port = 0;
    // A store and a modules folder of its own keep this server apart from the one init started and
    // make bad.json the only module it can load.
    settings.storePath = dir.filePath("store.sqlite");
    settings.modulesDir = dir.path();
    YVStandinServer server(settings);
    QString error;
    QVERIFY(!server.start(&error));
    // A start can fail for other reasons as well, so the message has to name the misspelt column.
    QVERIFY2(error.contains("unknown column cod"), qPrintable(error));
}

// Supplies main with the application object and the run of the slots. The class with Q_OBJECT is
// defined in a .cpp, so moc's output has to be included after it.
QTEST_MAIN(TestStandinSettings)
#include "tst_standin_settings.moc"
