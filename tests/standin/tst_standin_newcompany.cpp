// A company made by the company wizard, and a ship added to it, work as the demo's do: the new
// company is given its windows, and its administrator (and a second user of its own, for what nobody
// decides on himself) does in it what the demo company can do, as the dialogs send it: every add of
// the module files on a company's records, a generation of work orders, a check recorded, applications
// and a plan approved, a settlement, a sign-on and a sign-off. Nothing may be refused for a root,
// parent, group or row the new company or ship lacks.
#include "YVStandinServer.h"
#include "YVTestStandin.h"
#include "YVTestSteps.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// The steps below are plain literals that spell the logins out as C077-boss and C077-mate with
// their passwords, so a change to this number, or to the names and passwords under it, has to be
// made in the steps as well. The choice check compares rows with this number to tell the new
// company's from the demo's.
const QString kCompany = QStringLiteral("C077");
// The login handed to makeCompany. The steps switch back to it with
// "user=C077-boss;password=B0ss-of-C077" whenever something the second user submitted is to be
// decided on.
const QString kAdmin = QStringLiteral("C077-boss");
const QString kAdminPassword = QStringLiteral("B0ss-of-C077");
const QString kMate = QStringLiteral("C077-mate");
const QString kMatePassword = QStringLiteral("Mate-of-C077");

// The steps a user of the new company takes (YVTestStep).
// clang-format off
const QList<YVTestStep> kSteps = {
    // The organisation: a department, a fleet, a ship in it and a department on board.
    {"psn/YVQDeptTree_GetDeptList", "orgInfoList", "", "root=stdNo", "stdLevel=0"},
    {"psn/YVPsnCorpDeptAdd_AddCurInfo", "orgDept", "TDto.StdParent=${root};TDto.deptName=Technical;TDto.deptNameEn=Technical", "", nullptr},
    {"psn/YVQDeptTree_GetDeptList", "orgInfoList", "", "dept=stdNo", "stdName=Technical"},
    {"psn/YVPsnFleetDeptAdd_AddFleet", "orgFleet", "TDto.StdParent=${root};TDto.fleetName=Coasters;TDto.fleetNameEn=Coasters", "fleet=fleetNo", nullptr},
    {"psn/YVQDeptTree_GetDeptList", "orgInfoList", "", "fleetNode=stdNo", "orgEntityNo=${fleet}"},
    {"psn/YVPsnShipAdd_AddShipInfo", "orgShip", "TDto.StdParent=${fleetNode};TDto.shipNameCn=New Star;TDto.shipNameEn=New Star;TDto.shipTypeCd=BULK", "ship=shipNo", nullptr},
    {"psn/YVQDeptTree_GetDeptList", "orgInfoList", "", "shipNode=stdNo", "orgEntityNo=${ship}"},
    // Renamed, the ship's code tree is named after it still.
    {"psn/YVPsnShipAdd_EditShipInfo", "", "shipNo=${ship};shipNameCn=Renamed Star;shipNameEn=Renamed Star EN", "", nullptr},
    {"equ/YVEquCwbtTree_GetNoStandardTreeList", "equIndustryStdList", "shipNo=${ship}", "", "stdCode=${ship};stdName=Renamed Star;stdNameEn=Renamed Star EN"},
    {"psn/YVPsnShipDeptAdd_AddCurInfo", "orgDept", "TDto.StdParent=${shipNode};TDto.deptName=Engine;TDto.deptNameEn=Engine", "", nullptr},
    {"psn/YVQDeptTree_GetDeptList", "orgInfoList", "", "shipDeptNode=stdNo", "stdName=Engine"},
    // Users: a second one of the company's own, who submits what the administrator decides on.
    {"psn/YVPsnInfoAdd_GetEmpDuties", "cmnDutiesList", "", "duty=dutiesNo", "dutiesCd=CHENG"},
    {"psn/YVPsnInfoAdd_AddPsnInfo", "psnEmployee", "TDto.empName=First Mate;TDto.empNameEn=First Mate;TDto.deptNo=${shipDeptNode};TDto.empDuties=${duty};TDto.empSex=010001", "emp=empNo", nullptr},
    {"psn/YVPsnInfoAdd_AddPsnInfo", "psnEmployee", "TDto.empName=Second Mate;TDto.deptNo=${dept};TDto.empDuties=${duty}", "emp2=empNo", nullptr},
    {"auth/YVAuthUserAdd_AddUser", "", "TDto.loginName=C077-mate;TDto.empNo=${emp2};TDto.password=Mate-of-C077", "", nullptr},
    {"auth/YVAuthRoleList_GetRoleList", "authRoleList", "", "adminRole=roleNo", ""},
    {"auth/YVAuthUserRoleUpdateList_AddUserRole", "", "TDto.loginName=C077-mate;TDto.roleNo=${adminRole}", "", nullptr},
    {"auth/YVAuthDeptUpdateList_AddAuthDept", "", "TDto.loginName=C077-mate;TDto.stdNo=${dept}", "", nullptr},
    {"auth/YVAuthRoleAdd_AddRole", "", "TDto.roleNameEn=Clerks;TDto.roleName=Clerks", "", nullptr},
    {"auth/YVAuthRoleList_GetRoleList", "authRoleList", "", "clerks=roleNo", "roleNameEn=Clerks"},
    {"auth/YVAuthRoleMenuEdit_AddAuthResource", "", "TDto.roleNo=${clerks};TDto.stdNo=100001", "", nullptr},
    {"auth/YVAuthResourceEdit_AddAuthResource", "", "TDto.roleNo=${clerks};TDto.stdNo=200001", "", nullptr},
    {"auth/YVAuthReportConfigAdd_AddAuthReport", "", "TDto.roleNo=${clerks};TDto.stdNo=300001", "", nullptr},
    {"auth/YVAuthInfoAdd_AddAuth", "", "TDto.authName=Readers;TDto.authNameEn=Readers", "", nullptr},
    {"auth/YVAuthInfoList_GetAuthList", "authAuthorityList", "", "auth=authNo", "authNameEn=Readers"},
    {"auth/YVAuthRoleAuthUpdateList_AddRoleAuth", "", "TDto.roleNo=${clerks};TDto.authNo=${auth}", "", nullptr},
    {"auth/YVAuthResourceUpdateList_GetAllList", "authResourceList", "", "res=resNo", ""},
    {"auth/YVAuthResourceUpdateList_AddAuthRes", "", "TDto.authNo=${auth};TDto.resNo=${res}", "", nullptr},
    // The settings the company keeps for itself.
    {"sys/YVSysDictCmnSupplierTypeList_GetVendorTypeInfoList", "cmnVendorTypeList", "", "vendorType=vendorTpCd", ""},
    {"sys/YVSysCmnVendorAdd_AddVendor", "cmnVendor", "TDto.vendorCd=V-77;TDto.vendorName=Harbour Supply;TDto.vendorTpCd=${vendorType}", "vendor=vendorNo", nullptr},
    {"sys/YVSysCmnCurrencyAdd_AddCurrencyInfo", "cmnCurrency", "TDto.cryCd=NOK077;TDto.cryName=Krone", "", nullptr},
    {"sys/YVSysCounterAdd_AddCounter", "equCounterGroup", "TDto.shipNo=${ship};TDto.ctgName=Main engine hours", "ctg=ctgNo", nullptr},
    // Equipment under a node of the ship's code tree, its jobs, parts, counter, hours and drawing.
    {"equ/YVEquCwbtTree_GetNoStandardTreeList", "equIndustryStdList", "shipNo=${ship}", "node=stdNo;nodeCode=stdCode", "stdLeaf=1"},
    {"equ/YVEquInfoAdd_AddEqu", "equComponentAdd", "TDto.shipNo=${ship};TDto.stdNo=${node};TDto.compCwbtCd=${nodeCode};TDto.compCd=${nodeCode}X;TDto.supervisorDeptCd=100002;TDto.compClassCd=100001;TDto.cosCd=100001;TDto.compName=Main engine;TDto.compNameEn=Main engine;TDto.compDate=2020-01-01", "comp=compNo", nullptr},
    // Never under no node, nor under the standard tree's, in either language.
    {"equ/YVEquInfoAdd_AddEqu", "", "TDto.shipNo=${ship};TDto.compClassCd=100001;TDto.cosCd=100001;TDto.supervisorDeptCd=100002;TDto.compName=Nowhere", "", nullptr,
     "Choose a node of the ship's code tree first: an equipment is filed under one."},
    {"equ/YVEquCwbtTree_GetStandardTreeList", "equIndustryStdList", "", "standardNode=stdNo", "stdLeaf=1"},
    {"equ/YVEquInfoAdd_AddEqu", "", "TDto.shipNo=${ship};TDto.stdNo=${standardNode};TDto.compName=Nowhere;language=chn", "", nullptr,
     "请先选择本船编码树的一个节点：设备须归入节点之下。"},
    {"equ/YVEquInfoAdd_AddEqu", "equComponentAdd", "TDto.shipNo=${ship};TDto.stdNo=${node};TDto.compCwbtCd=${nodeCode};TDto.compCd=${nodeCode}Y;TDto.supervisorDeptCd=100002;TDto.compClassCd=100001;TDto.cosCd=100001;TDto.compName=Generator;TDto.compNameEn=Generator", "comp2=compNo", nullptr},
    {"equ/YVEquJobAdd_GetDepartment", "orgInfoList", "shipNo=${ship}", "shipDept=stdNo", ""},
    {"equ/YVEquJobAdd_AddJob", "equJob", "TDto.compNo=${comp};TDto.shipNo=${ship};TDto.jobClassCd=B;TDto.jobTypeCd=100002;TDto.shipDutiesNo=100003;TDto.jobCd=ME-1;TDto.jobName=Cylinder check;TDto.jobDept=${shipDept};TDto.jobStartDate=2027-01-01;TDto.jobCycle=1;TDto.jobCycleUnit=100009;TDto.jobStatus=110001", "job=jobNo", nullptr},
    {"equ/YVEquJobAdd_AddJob", "equJob", "TDto.compNo=${comp};TDto.shipNo=${ship};TDto.jobClassCd=B;TDto.jobTypeCd=100003;TDto.shipDutiesNo=100003;TDto.jobCd=ME-T;TDto.jobName=Emergency repair;TDto.jobDept=${shipDept};TDto.jobStatus=110001", "", nullptr},
    {"prt/YVPrtTypeList_GetPrtTypeList", "prtTypeList", "", "prtType=stdNo", "stdLeaf=1"},
    {"prt/YVPrtInfoAdd_AddPart", "prtPartInfoList", "TDto.stdNo=${prtType};TDto.prtTypeCd=${prtType};TDto.prtName=Injector;TDto.prtNameEn=Injector;TDto.prtModel=IN-7;TDto.unitNo=100005;TDto.prtMaker=${vendor}", "part=prtNo", nullptr},
    {"equ/YVEquPartAdd_AddPart", "equCompPart", "TDto.shipNo=${ship};TDto.compNo=${comp};TDto.ecpPartNo=${part};TDto.ecpUsedNum=2;TDto.ecpUnit=100005", "", nullptr},
    {"equ/YVEquCounterAdd_AddCounter", "", "equNo=${comp};ctgNo=${ctg}", "", nullptr},
    {"equ/YVEquCounterTimeSumAdd_AddData", "", "ctgNo=${ctg};wclStartDate=2027-01-01 00:00:00;wclEndDate=2027-01-02 00:00:00;wclValue=24", "", nullptr},
    {"upload", "", "", "drawing=attachPath", nullptr},
    {"equ/YVEquBlueprintAdd_InsertBlueprint", "equAddCompBp", "TDto.compNo=${comp};TDto.blueprintPath=${drawing};TDto.blueprintName=Engine plan", "", nullptr},
    {"equ/YVEquBlueprintList_GetBlueList", "equCompBpInfoList", "compNo=${comp}", "blueprint=blueprintNo", ""},
    {"equ/YVEquBlueprintAdd_SelectBlueprint", "equCompBlueprint", "TDto.blueprintNo=${blueprint};TDto.compNo=${comp2}", "", nullptr},
    // Work orders generated from the job, and the parts planned and used on one.
    {"wos/YVWosInitWidget_SaveInitWos", "", "shipNo=${ship};startDate=2027-03-01;endDate=2027-12-31;isRegular=1;typeRule1=1;typeRule2=1", "", nullptr},
    {"wos/YVWosInfoList_GetInfoList", "wosWorkOrderListList", "shipNo=${ship};optType=1;queryType=0", "wo=woNo", ""},
    {"wos/YVWosScheduledPrtAdd_AddShdPart", "", "TDto.woNo=${wo};TDto.prtNo=${part};TDto.wpoQty=1;TDto.wpoQtyUnit=100005", "", nullptr},
    {"wos/YVWosPrtConsumptionAdd_AddComPrt", "", "TDto.woNo=${wo};TDto.prtNo=${part};TDto.wpuQty=1;TDto.jprQtyUnit=100005", "", nullptr},
    {"wos/YVWosTempJobList_GetWosTempJobList", "wosTempJobListList", "shipNo=${ship}", "tempJob=jobNo", ""},
    {"wos/YVWosCurInfoAdd_SaveCurInfo", "", "TDto.woSrcNo=${tempJob};TDto.woPlanDate=2027-04-01", "", nullptr},
    // Certificates: types under the root, a certificate, a check planned and recorded, an application.
    {"crt/YVCrtTypeTree_GetTreeList", "crtCertificateTypeList", "crtStdNo=0", "typeRoot=stdNo", "stdLevel=0"},
    {"crt/YVCrtTypeAdd_AddCrtType", "crtCertificateType", "CrtCertificateType.stdParent=${typeRoot};CrtCertificateType.stdName=Safety Certificate;CrtCertificateType.stdNameEn=Safety Certificate", "type=stdNo", nullptr},
    {"crt/YVCrtTypeAdd_AddCrtType", "crtCertificateType", "CrtCertificateType.stdParent=${typeRoot};CrtCertificateType.stdName=Load Line;CrtCertificateType.stdNameEn=Load Line", "type2=stdNo", nullptr},
    {"crt/YVCrtTypeChild_AddCrtType", "crtCertificateType", "crtCertificateType.stdParent=${type};crtCertificateType.crtStdNo=${type2}", "", nullptr},
    {"crt/YVCrtInfoAdd_GetCrtType", "crtCertificateTypeList", "stdLeaf=1", "", "stdNo=${type}"},
    {"crt/YVCrtInfoAdd_GetIssueOrg", "crtCertificateOrgList", "crtOrgSign=1", "issueOrg=crtOrgNo", ""},
    {"crt/YVCrtInfoAdd_GetStatus", "crtCertificateStatusList", "", "", "crtStatusNo=100001"},
    {"crt/YVCrtInfoAdd_AddCrt", "crtCertificateInfo", "CrtCertificateInfo.stdNo=${type};CrtCertificateInfo.crtName=Safety Certificate;CrtCertificateInfo.crtNameEn=Safety Certificate;CrtCertificateInfo.crtCd=SC-77;CrtCertificateInfo.shipNo=${ship};CrtCertificateInfo.crtOwnerNo=${shipNode};CrtCertificateInfo.crtProvideOrgNo=${issueOrg};CrtCertificateInfo.crtWarrantOrgNo=${issueOrg};CrtCertificateInfo.crtStatusNo=100001;CrtCertificateInfo.crtLastInspDate=2026-01-01;CrtCertificateInfo.crtInvalidateDate=2031-01-01", "crt=crtNo", nullptr},
    {"crt/YVCrtChkAdd_GetCheckOrg", "crtCertificateOrgList", "crtOrgSign=3", "checkOrg=crtOrgNo", ""},
    {"crt/YVCrtChkAdd_GetChkType", "crtCertificateChkTypeList", "", "checkType=crtChkTypeNo", ""},
    {"crt/YVCrtChkAdd_AddCrtChk", "crtCertificateChkInfo", "crtCertificateChkInfo.crtNo=${crt};crtCertificateChkInfo.crtOrgNo=${checkOrg};crtCertificateChkInfo.crtChkTypeNo=${checkType};crtCertificateChkInfo.crtChkNextDate=2027-06-01;crtCertificateChkInfo.crtChkFrequency=12;crtCertificateChkInfo.crtChkFrequencyUnit=101501;crtCertificateChkInfo.crtChkFerr=1;crtCertificateChkInfo.crtChkFerrUnit=101501;crtCertificateChkInfo.crtChkBerr=1", "check=crtChkInfoNo", nullptr},
    {"crt/YVCrtCheckCrt_GetCrtChkResult", "cmnDictList", "dictIdAlk=02", "result=dictId", ""},
    {"crt/YVCrtCheckCrt_SaveCrtChkInfo", "", "crtChkInfoNo=${check};dictId=${result};crtChkDate=2027-03-05;crtOrgNo=${checkOrg};optType=1", "", nullptr},
    {"crt/YVCrtApplyAdd_AddCrtApply", "crtCertificateRequestList", "crtCertificateRequestList.stdNo=${type};crtCertificateRequestList.crtReqPeople=N. Owner;crtCertificateRequestList.crtReqDate=2027-03-10", "", nullptr},
    // Spare parts: an application the second user submits and the administrator approves, the
    // ship's setting, send sheets.
    {"login", "", "user=C077-mate;password=Mate-of-C077", "", nullptr},
    {"prt/YVPrtApplyAdd_AddApply", "prtApplySheet", "TDto.apsCd=P-77-1;TDto.applier=Second Mate;TDto.applyDepart=${dept}", "aps=apsNo", nullptr},
    {"prt/YVPrtApplyDetailAdd_AddApplyDetail", "prtApplySheetDetail", "TDto.apsNo=${aps};TDto.prtNo=${part};TDto.asdPrtQty=2;TDto.asdQtyUnit=100005", "", nullptr},
    {"prt/YVPrtApplyList_SubmitApplyList", "", "apsNo=${aps}", "", nullptr},
    {"login", "", "user=C077-boss;password=B0ss-of-C077", "", nullptr},
    {"prt/YVPrtApproveList_GetApproveList", "prtApsApproveList", "stdNo=${root};queryType=1", "apsItem=workItemId", "apsNo=${aps}"},
    {"prt/YVPrtApproveAdd_Approve", "", "apsNo=${aps};workItemId=${apsItem};comment=Agreed", "", nullptr},
    // The administrator's own application finds nobody but him to decide on it: the refusal says
    // where approvers are named. There he names the second user for the department, who decides
    // on it; the second user's own go to the administrator still.
    {"prt/YVPrtApplyAdd_AddApply", "prtApplySheet", "TDto.apsCd=P-77-2;TDto.applier=Boss;TDto.applyDepart=${dept}", "ownAps=apsNo", nullptr},
    {"prt/YVPrtApplyDetailAdd_AddApplyDetail", "prtApplySheetDetail", "TDto.apsNo=${ownAps};TDto.prtNo=${part};TDto.asdPrtQty=1;TDto.asdQtyUnit=100005", "", nullptr},
    {"prt/YVPrtApplyList_SubmitApplyList", "", "apsNo=${ownAps}", "", nullptr,
     "This record is your own: nobody else is named to decide on it. Name another approver in Approvers."},
    {"prt/YVPrtApplyList_SubmitApplyList", "", "apsNo=${ownAps};language=chn", "", nullptr,
     "这是您自己的记录：没有指定其他人审批。请在“审批人”中指定另一位审批人。"},
    {"auth/YVAuthApproverList_GetApproverList", "authApproverList", "stdNo=${dept}", "partPlace=approverKey", "approverKind=prt_approver;userNo=;deciderName=boss"},
    {"auth/YVAuthApproverAdd_GetUsers", "authApproverList", "approverKey=${partPlace}", "mateNo=userNo", "empName=Second Mate"},
    {"auth/YVAuthApproverAdd_SaveApprover", "", "approverKey=${partPlace};userNo=${mateNo}", "", nullptr},
    {"auth/YVAuthApproverAdd_GetApproverInfo", "authApproverList", "approverKey=${partPlace}", "", "userNo=${mateNo};deciderNo=${mateNo};unitName=Technical"},
    {"prt/YVPrtApplyList_SubmitApplyList", "", "apsNo=${ownAps}", "", nullptr},
    {"login", "", "user=C077-mate;password=Mate-of-C077", "", nullptr},
    {"prt/YVPrtApproveList_GetApproveList", "prtApsApproveList", "stdNo=${root};queryType=1", "ownApsItem=workItemId", "apsNo=${ownAps}"},
    {"prt/YVPrtApproveAdd_Approve", "", "apsNo=${ownAps};workItemId=${ownApsItem};comment=Agreed", "", nullptr},
    {"prt/YVPrtApplyAdd_AddApply", "prtApplySheet", "TDto.apsCd=P-77-3;TDto.applier=Second Mate;TDto.applyDepart=${dept}", "mateAps=apsNo", nullptr},
    {"prt/YVPrtApplyDetailAdd_AddApplyDetail", "prtApplySheetDetail", "TDto.apsNo=${mateAps};TDto.prtNo=${part};TDto.asdPrtQty=1;TDto.asdQtyUnit=100005", "", nullptr},
    {"prt/YVPrtApplyList_SubmitApplyList", "", "apsNo=${mateAps}", "", nullptr},
    {"login", "", "user=C077-boss;password=B0ss-of-C077", "", nullptr},
    {"prt/YVPrtApproveList_GetApproveList", "prtApsApproveList", "stdNo=${root};queryType=1", "mateApsItem=workItemId", "apsNo=${mateAps}"},
    {"prt/YVPrtApproveAdd_Approve", "", "apsNo=${mateAps};workItemId=${mateApsItem};comment=Agreed", "", nullptr},
    {"prt/YVPrtShipSettingAdd_AddShipSetting", "", "TDto.shipNo=${ship};TDto.prtNo=${part};TDto.prtWantedNum=4;TDto.prtMinNum=2", "", nullptr},
    {"prt/YVPrtSdsAdd_AddSds", "prtSendSheetList", "TDto.sdsCd=P-SDS-77-1;TDto.sdsReceivePerson=Chief;TDto.sdsReceiveDept=${shipDeptNode}", "sds=sdsNo", nullptr},
    {"prt/YVPrtSdsDetailAdd_AddSdsDetail", "", "TDto.sdsNo=${sds};TDto.prtNo=${part};TDto.prtQty=1;TDto.qtyUnit=100005", "", nullptr},
    {"prt/YVPrtNewSendSheet_AddSendSheet", "", "TDto.sdsCd=P-SDS-77-2;TDto.sdsReceivePerson=Chief;TDto.sdsReceiveDept=${shipDeptNode}", "", nullptr},
    // Materials, filed under a node of the company's material tree.
    {"mtr/YVMtrCorpTree_GetMtrCorpTreeList", "mtrCorpMaterialStdList", "", "materialNode=stdNo", "stdLeaf=1"},
    {"mtr/YVMtrCorpInfoAdd_AddCorpMaterial", "", "TDto.materialInfoName=Nowhere;TDto.unitNo=100005", "", nullptr,
     "Choose a node of the material tree first: a material is filed under one."},
    {"mtr/YVMtrCorpInfoAdd_AddCorpMaterial", "", "TDto.materialInfoName=Nowhere;TDto.unitNo=100005;language=chn", "", nullptr,
     "请先选择物料目录树的一个节点：物料须归入节点之下。"},
    {"mtr/YVMtrCorpInfoAdd_AddCorpMaterial", "mtrMaterialInfo", "TDto.stdNo=${materialNode};TDto.materialInfoName=Mooring rope;TDto.materialInfoNameEn=Mooring rope;TDto.unitNo=100005", "material=materialInfoNo", nullptr},
    {"login", "", "user=C077-mate;password=Mate-of-C077", "", nullptr},
    {"mtr/YVMtrApplyAdd_AddApply", "mtrApplySheet", "TDto.apsCd=M-77-1;TDto.applier=Second Mate;TDto.applyDepart=${dept}", "maps=apsNo", nullptr},
    {"mtr/YVMtrApplyDetailAdd_AddApplyDetail", "", "TDto.apsNo=${maps};TDto.materialInfoNo=${material};TDto.asdPrtQty=3;TDto.asdQtyUnit=100005", "", nullptr},
    {"mtr/YVMtrApplyList_SubmitApplyList", "", "apsNo=${maps}", "", nullptr},
    {"login", "", "user=C077-boss;password=B0ss-of-C077", "", nullptr},
    {"mtr/YVMtrApproveList_GetApplyList", "mtrApsApproveList", "stdNo=${root};queryType=1;optType=1", "mapsItem=workItemId", "apsNo=${maps}"},
    {"mtr/YVMtrApproveAdd_Approve", "", "apsNo=${maps};workItemId=${mapsItem};comment=Agreed", "", nullptr},
    {"mtr/YVMtrShipSettingAdd_AddShipSetting", "", "TDto.shipNo=${ship};TDto.materialInfoNo=${material};TDto.mtrWantedNum=4;TDto.mtrMinNum=2", "", nullptr},
    {"mtr/YVMtrSendSheetAdd_AddSds", "mtrSendSheet", "TDto.sdsCd=M-SDS-77-1;TDto.sdsReceivePerson=Chief;TDto.sdsReceiveDept=${shipDeptNode}", "msds=sdsNo", nullptr},
    {"mtr/YVMtrSendSheetDetailAdd_AddSdsDetail", "", "TDto.sdsNo=${msds};TDto.materialInfoNo=${material};TDto.prtQty=1;TDto.qtyUnit=100005", "", nullptr},
    {"mtr/YVMtrNewSendSheet_AddSendSheet", "", "TDto.sdsCd=M-SDS-77-2;TDto.sdsReceivePerson=Chief;TDto.sdsReceiveDept=${shipDeptNode}", "", nullptr},
    // A warehouse on board: a type, the warehouse, an alarm rule, stock in and out, a stock check.
    {"whs/YVWhsTypeAdd_AddWhs", "whsWarehouseType", "WhsWarehouseType.whsTypeName=Engine store", "", nullptr},
    {"whs/YVWhsTypeList_GetWhsTypeList", "whsWarehouseTypeList", "", "whsType=whsTypeNo", ""},
    {"whs/YVWhsInfoAdd_AddWhs", "whsWarehouse", "WhsWarehouse.whsName=Engine store;WhsWarehouse.orgNo=${shipDeptNode};WhsWarehouse.whsTypeNo=${whsType}", "whs=whsNo", nullptr},
    {"whs/YVWhsStockSheetIn_AddIn", "whsStockSheetIn", "whsStockSheetIn.whsNo=${whs};whsStockSheetIn.handler=Chief;whsStockSheetIn.ssiType=WIO101", "ssi=ssiNo", nullptr},
    {"whs/YVWhsIOEntityAdd_AddData", "", "WhsStockInout.optType=in;WhsStockInout.wssIoNo=${ssi};WhsStockInout.UnitNo=100005;WhsStockInout.wsioQuantity=5;entityRealNo=${part};entityType=030001", "", nullptr},
    {"whs/YVWhsIORecordList_GetWhsIORecordList", "whsStockIoEntityList", "wssIoNo=${ssi}", "wsio=wsioNo", ""},
    {"whs/YVWhsIOEntityEdit_SaveEntity", "", "wsioNo=${wsio};wsioQuantity=6", "", nullptr},
    {"whs/YVWhsStockSheetIn_submit", "", "wssIoNo=${ssi};optType=in", "", nullptr},
    {"sys/YVSysSpecWhsEntityList_GetWhsList", "cmnEntityList", "", "entity=entityNo", "entityRealNo=${part}"},
    {"sys/YVSysSpecWhsEntityAdd_AddWhsEntity", "cmnEntity", "TDto.entityRealNo=${material};TDto.entityName=Mooring rope;TDto.entityType=030003", "", nullptr},
    {"whs/YVWhsAlertAdd_AddAlert", "whsAlarm", "WhsAlarm.whsNo=${whs};WhsAlarm.entityNo=${entity};WhsAlarm.alarmHi=10;WhsAlarm.alarmLo=1", "", nullptr},
    {"whs/YVWhsStockSheetOut_AddOut", "", "whsStockSheetOut.whsNo=${whs};whsStockSheetOut.handler=Chief;whsStockSheetOut.ssoType=WIO201", "", nullptr},
    {"whs/YVWhsCheckRecordAdd_AddChkRecord", "whsStockCheck", "WhsStockCheck.whsNo=${whs};WhsStockCheck.wscUser=Chief", "wsc=wscNo", nullptr},
    {"whs/YVWhsCheckEntityAdd_AddData", "", "WhsStockCheckDiff.wscNo=${wsc};WhsStockCheckDiff.UnitNo=100005;WhsStockCheckDiff.stockQuantity=6;WhsStockCheckDiff.scdQuantity=5;entityRealNo=${part};entityType=030001", "", nullptr},
    // Finance: the ship's budget items, a bill, a budget approved, an expense, settlements.
    {"fin/YVFinShipBudgetUpdateList_GetAllList", "finBudgetItemList", "", "item=stdNo", "stdLeaf=1"},
    {"fin/YVFinShipBudgetUpdateList_AddShipBudget", "", "TDto.orgNo=${ship};TDto.stdNo=${item}", "", nullptr},
    {"fin/YVFinBillInfoAdd_AddBill", "finAccountInfo", "TDto.accountCd=BILL-77;TDto.orgNo=${ship};TDto.stdNo=${item};TDto.accountCost=100", "", nullptr},
    {"login", "", "user=C077-mate;password=Mate-of-C077", "", nullptr},
    {"fin/YVFinBudgetAdd_AddFinBudget", "finBudgetInfo", "TDto.orgNo=${ship};TDto.endDate=2027-12-31", "budget=budgetNo", nullptr},
    {"fin/YVFinBudgetList_SubmitFinBudget", "", "budgetNo=${budget}", "", nullptr},
    {"login", "", "user=C077-boss;password=B0ss-of-C077", "", nullptr},
    {"fin/YVFinBudgetApprovalList_GetAllBudgetApprovalList", "finBudgetApproveList", "", "budgetItem=workItemId", "budgetNo=${budget}"},
    {"fin/YVFinBudgetApprovalEdit_AddBudgetApproval", "", "budgetNo=${budget};approveFlag=true;workItemId=${budgetItem};comment=Agreed", "", nullptr},
    {"fin/YVFinExpenseAdd_AddExpense", "", "TDto.orgNo=${ship};TDto.stdNo=${item};TDto.disburseCost=50;TDto.disburseDate=2027-03-01;TDto.unitNo=100801", "", nullptr},
    {"fin/YVFinSettleInitAdd_InitSettleInfo", "", "TDto.orgNo=${ship};TDto.startDate=2026-01-01;TDto.endDate=2026-12-31;TDto.settleAccountDate=2027-01-05;TDto.sum=0", "", nullptr},
    {"fin/YVFinSettlementSetting_AddSettlementSetting", "", "TDto.orgNo=${ship};TDto.endDate=2027-03-09;prtPriceType=1;mtrPriceType=1", "", nullptr},
    // Repair: a plan submitted and approved, arranged; a project, a work, an order, its parts and
    // the work order it affects.
    {"login", "", "user=C077-mate;password=Mate-of-C077", "", nullptr},
    {"rep/YVRepAnnualPlanAdd_AddPlan", "repRepairAnnualPlan", "TDto.shipNo=${ship};TDto.annualPlanName=Dry dock 2027", "plan=annualPlanNo", nullptr},
    {"rep/YVRepAnnualPlanList_SubmitAnnualPlan", "", "annualPlanNo=${plan}", "", nullptr},
    {"login", "", "user=C077-boss;password=B0ss-of-C077", "", nullptr},
    {"rep/YVRepAnnualPlanApproveList_GetAnnualPlanList", "repAnnualPlanApproveList", "shipNo=${ship}", "planItem=workItemId", "annualPlanNo=${plan}"},
    {"rep/YVRepAnnualPlanApproveAdd_Approve", "", "annualPlanNo=${plan};workItemId=${planItem};comment=Agreed", "", nullptr},
    {"rep/YVRepAnnualPlanArrangeAdd_AddArrange", "", "TDto.annualPlanNo=${plan};TDto.arrangeCd=ARR-77;TDto.arrangeContent=Hull", "", nullptr},
    {"rep/YVRepProjectAdd_AddProject", "repProject", "TDto.shipNo=${ship};TDto.projectCd=PRO-77;TDto.projectName=Hull", "project=projectNo", nullptr},
    {"rep/YVRepWorkAdd_AddWork", "repWork", "TDto.projectNo=${project};TDto.shipNo=${ship};TDto.workName=Blasting", "work=workNo", nullptr},
    {"rep/YVRepInfoAdd_AddRepair", "repRepair", "TDto.workNo=${work};TDto.shipNo=${ship};TDto.repairName=Plates", "repair=repairNo", nullptr},
    {"rep/YVRepScheduledPrtAdd_AddShdPart", "", "TDto.repairNo=${repair};TDto.prtNo=${part};TDto.qty=1;TDto.qtyUnit=100005", "", nullptr},
    {"rep/YVRepPrtConsumptionAdd_AddComPrt", "", "TDto.repairNo=${repair};TDto.prtNo=${part};TDto.usedPartQty=1;TDto.qtyUnit=100005", "", nullptr},
    {"rep/YVRepEffectWosUpdateList_AddEffectWos", "", "TDto.repairNo=${repair};TDto.woNo=${wo}", "", nullptr},
    // Crew: an employee's records, an application approved.
    {"psn/YVPsnFamilyAdd_AddFamily", "", "TDto.empNo=${emp};TDto.memberName=A. Mate", "", nullptr},
    {"psn/YVPsnRewardPunishmentAdd_AddRewardPunishmentList", "", "TDto.empNo=${emp};TDto.rpCause=Rescue", "", nullptr},
    {"psn/YVPsnSingalementAdd_AddFamily", "", "TDto.empNo=${emp};TDto.looksHeight=180", "", nullptr},
    {"psn/YVPsnTrainingExpAdd_AddTrainList", "", "TDto.empNo=${emp};TDto.trainName=Fire fighting", "", nullptr},
    {"psn/YVPsnSalaryAdd_AddSalary", "", "TDto.empNo=${emp};TDto.wageSum=1000", "", nullptr},
    {"sys/YVSysPsnCertTypeList_GetPsnCertTypeInfoList", "psnCertTypeInfoList", "", "certType=certTypeNo", ""},
    {"psn/YVPsnCrtInfoAdd_AddCrtInfo", "", "TDto.empNo=${emp};TDto.certTypeNo=${certType};TDto.certCd=COC-77", "", nullptr},
    {"psn/YVPsnContractInfoAdd_AddContract", "", "TDto.empNo=${emp};TDto.contractCd=CON-77", "", nullptr},
    {"login", "", "user=C077-mate;password=Mate-of-C077", "", nullptr},
    {"psn/YVPsnApplyAdd_AddApply", "psnApply", "TDto.empNo=${emp};TDto.applyTypeCd=100001;TDto.psnApplyDate=2027-03-01", "psnApply=psnApplyNo", nullptr},
    {"psn/YVPsnApplyList_SubmitApplyList", "", "psnApplyNo=${psnApply};deptNo=${shipDeptNode}", "", nullptr},
    {"login", "", "user=C077-boss;password=B0ss-of-C077", "", nullptr},
    {"psn/YVPsnApproveList_GetApproveList", "psnApplyApproveList", "stdNo=${root}", "psnApplyItem=workItemId", "psnApplyNo=${psnApply}"},
    {"psn/YVPsnApproveMsgEdit_Approve", "", "psnApplyNo=${psnApply};workItemId=${psnApplyItem};comment=Agreed", "", nullptr},
    // A voyage on a line of the company's: prepared, its anchorage and items, its crew signed on
    // and off.
    {"vyg/YVVygLineInfoAdd_GetShipLinesType", "vygPassageTypeList", "", "lineType=passageTypeCd", ""},
    {"vyg/YVVygLineInfoAdd_AddShipLine", "vygCompanyPassage", "TDto.comPassgaeName=Coast line;TDto.passageTypeCd=${lineType};TDto.startPort=100001;TDto.arrivePort=100002", "line=comPassgaeNo", nullptr},
    {"vyg/YVVygLinePrePareAdd_AddPrepare", "", "TDto.comPassgaeNo=${line};TDto.prepareContent=Charts", "", nullptr},
    {"vyg/YVVygPlanInfoAdd_AddPlanInfo", "vygVoyage", "TDto.shipNo=${ship};TDto.comPassgaeNo=${line};TDto.voyageName=First voyage", "voyage=voyageNo", nullptr},
    {"vyg/YVVygPrePareAdd_AddPrepare", "", "TDto.voyageNo=${voyage};TDto.prepareContent=Bunkers", "", nullptr},
    {"vyg/YVVygPlanAnchorAdd_AddAnchorage", "", "TDto.voyageNo=${voyage};TDto.portNo=100001;TDto.recordType=1", "", nullptr},
    {"vyg/YVVygPlanItemAdd_AddPlanItem", "vygItemPlan", "TDto.voyageNo=${voyage};TDto.itemPlanName=Pilot", "itemPlan=itemPlanNo", nullptr},
    {"vyg/YVVygAssignmentWin_AddPersonOnShip", "psnEmployeeOnShip", "TDto.empNo=${emp};TDto.voyageNo=${voyage};TDto.shipDutiesNo=CHENG", "eos=eosNo", nullptr},
    {"vyg/YVVygPlanInfoList_StartNavigation", "", "voyageNo=${voyage}", "", nullptr},
    {"psn/YVPsnAboardAdd_AddAboardInfo", "", "eosNo=${eos};realUpDate=2027-03-05;realUpPort=100001", "", nullptr},
    {"psn/YVPsnDisembarkAdd_GetDsbReason", "cmnDictList", "dictIdAlk=13", "reason=dictId", ""},
    {"psn/YVPsnDisembarkAdd_EditDsb", "", "eosNo=${eos};realDownDate=2027-03-08;realDownPort=100002;downCause=${reason}", "", nullptr},
    {"vyg/YVVygTraceItemAdd_AddItem", "", "TDto.itemPlanNo=${itemPlan};TDto.voyageNo=${voyage};TDto.itemExecuteName=Pilot aboard", "", nullptr},
    // One assigned who never signs on: once the voyage is over, nobody waits to sign on for it.
    {"vyg/YVVygAssignmentWin_AddPersonOnShip", "psnEmployeeOnShip", "TDto.empNo=${emp2};TDto.voyageNo=${voyage};TDto.shipDutiesNo=CHENG", "eos2=eosNo", nullptr},
    {"psn/YVPsnAboardList_GetAboardList", "psnEmployeeOnShipInfoList", "voyageNo=${voyage}", "", "eosNo=${eos2}"},
    {"clock", "", "at=2027-03-12T09:00:00Z", "", nullptr},
    {"login", "", "user=C077-boss;password=B0ss-of-C077", "", nullptr},
    {"vyg/YVVygFinishEdit_EditRealInfo", "", "voyageNo=${voyage};realArrivePort=100002;realArriveTime=2027-03-12 08:00:00", "", nullptr},
    {"psn/YVPsnAboardList_GetAboardList", "psnEmployeeOnShipInfoList", "voyageNo=${voyage}", "", "!eosNo=${eos2}"},
};
// clang-format on

} // namespace

class TestStandinNewCompany : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Stays first among the tests: its steps begin without a login of their own and go on in the
    // session initTestCase leaves open.
    void newCompanyWorksAsTheDemos();
    void everyAddOfACompanysRecordsIsSwept();
    void everyChoiceHoldsRowsOrIsMadeInAWindow();
    // Only reads the store. Rows added by the slots before it are looked at too, so a step that
    // filed something under an unknown company would show here.
    void demoRowsNameOnlyCompaniesThatExist();
    void typeWhoseLastChildGoesIsALeafAgain();
    void certificateGoesWithItsCheckHistory();
    void companyAndShipMadeBeforeGetTheirRowsAtStart();

private:
    // Used in two ways: with a dot it is the dialogs' side, which signs in and posts requests as a
    // user would; with an arrow it reaches the store and the route declarations directly, past the
    // requests and whatever they check or keep up to date.
    YVTestStandin m_standin;
    QDateTime m_now{QDate(2027, 3, 10), QTime(9, 0), Qt::UTC};
};

void TestStandinNewCompany::initTestCase()
{
    m_standin.setClock([this] { return m_now; });
    QString error;
    QVERIFY2(m_standin.start(&error), qPrintable(error));
    // The company is made in the demo administrator's session, C001 being the demo's company;
    // nobody of C077 exists yet who could sign in.
    QVERIFY(m_standin.login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok());
    // Its windows: every menu, action and report the demo company may use.
    QString reason;
    // Only the administrator is made here. The second user, C077-mate, is added by the steps
    // through the user dialogs, which are themselves part of what is tested.
    QVERIFY2(m_standin.makeCompany(kCompany, QStringLiteral("New Shipping"), QStringLiteral("N. Owner"),
                                   kAdmin, kAdminPassword, &reason),
             qPrintable(reason));
    // Shows that the login just made works, and leaves the session the steps start in: the first
    // login step comes only in the spare parts section, so the organisation, equipment, work order
    // and certificate steps run in this one.
    QVERIFY(m_standin.login(kAdmin, kAdminPassword).ok());
}

// The steps form one chain, run from top to bottom. The first reads the department tree and keeps
// stdNo of the row with stdLevel=0 as root; the next sends it as ${root}, the parent of the new
// department. Values cross sections too: the work order kept as wo is used again under repair, the
// part and the employees much further down, so a section cannot be moved above the one that keeps
// what it sends.
void TestStandinNewCompany::newCompanyWorksAsTheDemos()
{
    YVTestSteps steps(m_standin, [this](const QDateTime &at) { m_now = at; });
    QString failure;
    // The whole table is one check, so the failure text is what tells which part of the chain
    // broke. Later slots run even when this one fails.
    QVERIFY2(steps.run(kSteps, &failure), qPrintable(failure));
}

// Every route of the module files that adds a company's records is among the steps.
void TestStandinNewCompany::everyAddOfACompanysRecordsIsSwept()
{
    // Holds the requests as "group/service", the form they have in kSteps. Requests sent several
    // times, such as the application dialogs', count once.
    QSet<QString> swept;
    // The texts without a slash, "login", "upload" and "clock", go in as well and do no harm: the
    // names looked up below are built with a slash and cannot equal them.
    for (const YVTestStep &step : kSteps)
        swept.insert(QString::fromLatin1(step.request));
    // Names are collected rather than failed on one at a time, so that a single run tells
    // everything a new module file still needs steps for.
    QStringList missing;
    for (const QVariantMap &route : m_standin->routes()) {
        const QString service = route.value("service").toString();
        const QString table = route.value("table").toString();
        // The underscore ties the word to the start of the operation, not to the dialog's name:
        // YVPsnShipAdd_AddShipInfo matches, YVPsnShipAdd_EditShipInfo does not, though both hold
        // "Add". The other words catch adds under different names, such as
        // YVWosInitWidget_SaveInitWos, YVFinSettleInitAdd_InitSettleInfo and
        // YVEquBlueprintAdd_SelectBlueprint. Being static, the expression is built once for the
        // loop.
        static const QRegularExpression adds(QStringLiteral("_(Add|Insert|Save|Init|Select)"));
        // A route that lacks the flag "reads" or "systemRight" gives an invalid value, which
        // counts as false, so a route is left out only when its declaration says so. An operation
        // named with one of the words above that merely reads is dropped by its flag.
        if (route.value("reads").toBool() || !adds.match(service).hasMatch() ||
            route.value("systemRight").toBool())
            continue;
        // A table declared without a company column holds rows that belong to no single company,
        // so an add to it is not asked for. A route that names no table is kept in the check,
        // because nothing in its declaration says whose records it writes.
        if (!table.isEmpty() &&
            m_standin->tableDeclaration(table).value("companyColumn").toString().isEmpty())
            continue;
        // Put together exactly as the steps write it, for example "psn/YVPsnShipAdd_AddShipInfo";
        // any difference in form would report the route as missing.
        const QString request = route.value("group").toString() + u'/' + service;
        if (!swept.contains(request))
            missing << request;
    }
    // Sorted so that the warnings come in the same order whatever order the routes are listed in.
    missing.sort();
    // One warning for each route, because the message of the check below is a fixed text and does
    // not name them. std::as_const keeps the loop from detaching the list.
    for (const QString &request : std::as_const(missing))
        qWarning("not swept: %s", qPrintable(request));
    // Fails after the warnings are out; to mend it, add a step for each route they name, placed
    // after the steps that keep the values it sends.
    QVERIFY2(missing.isEmpty(), "each add of a company's records is a step of the sweep");
}

// Every table a dialog chooses from (what its lookups and pick lists, the lists "...Add_Get..." and
// "...Edit_Get...", read) holds rows of a new company with a ship, as the demo company's does: the
// wizard and the ship give them. Or its rows are the company's users' own, made in a window its module
// file names ("madeIn"), which a dialog offering none of them names.
void TestStandinNewCompany::everyChoiceHoldsRowsOrIsMadeInAWindow()
{
    // Signed in anew because the session may be another's: had the steps stopped halfway,
    // C077-mate could still be the one signed in.
    QVERIFY(m_standin.login(kAdmin, kAdminPassword).ok());
    QString root;
    for (const QVariant &node : m_standin.post("psn", "YVQDeptTree_GetDeptList", "orgInfoList", {}).list()) {
        if (node.toMap().value("stdLevel").toString() == QLatin1String("0"))
            root = node.toMap().value("stdNo").toString();
    }
    // Stops here with a plain cause, instead of sending the ship with an empty parent and failing
    // over its refusal.
    QVERIFY(!root.isEmpty());
    // A ship of the slot's own, filed straight under the root, while the steps file theirs in a
    // fleet. With it the rows that a ship brings along are there even when this slot is run
    // without the steps.
    const YVTestAnswer ship = m_standin.post(
        "psn", "YVPsnShipAdd_AddShipInfo", "orgShip",
        {{"TDto.StdParent", root}, {"TDto.shipNameCn", "Choice Star"}, {"TDto.shipNameEn", "Choice Star"}});
    QVERIFY2(ship.ok(), qPrintable(ship.message));

    // Picks the reads of the add and edit dialogs by name: YVCrtInfoAdd_GetIssueOrg and
    // YVEquJobAdd_GetDepartment match, YVCrtTypeTree_GetTreeList does not, because "Tree" and not
    // "Add" or "Edit" stands before "_Get".
    static const QRegularExpression choice(QStringLiteral("^YV\\w+(Add|Edit)_Get"));
    // A set, as several dialogs may choose from the same table and it needs checking once.
    QSet<QString> tables;
    for (const QVariantMap &route : m_standin->routes()) {
        // A list: a dialog's load of its own record is a "get" (or an operation reading one).
        if (route.value("kind") == QLatin1String("list") &&
            choice.match(route.value("service").toString()).hasMatch())
            tables.insert(route.value("table").toString());
    }
    // A list route that declares no table puts an empty name in the set. A null QString equals an
    // empty one, so this takes it out, and no nameless table is reported as empty.
    tables.remove(QString());
    // These two guard the collecting above. If the pattern or the route kind no longer matched
    // anything, the set would be empty and the loop below would pass without having looked at a
    // table.
    QVERIFY(tables.contains(QStringLiteral("whs_warehouse_type")));
    QVERIFY(tables.contains(QStringLiteral("equ_counter_group")));
    // Gathers the names of all tables that fail, so the message can list them together.
    QStringList empty;
    for (const QString &table : std::as_const(tables)) {
        // The declaration gives the two things the verdict hangs on: which column names the owner
        // of a row, and whether a window of the company's own makes the rows.
        const QVariantMap declared = m_standin->tableDeclaration(table);
        // Left empty for a table whose rows are shared between companies.
        const QString company = declared.value("companyColumn").toString();
        // Read from the store, so the rows of all companies come back and not just those the
        // signed-in user may see; the owner is checked below.
        const QList<QVariantMap> rows = m_standin->records(table);
        // In a shared table one row is enough, whoever made it. In the others at least one row
        // must carry C077: a table filled for the demo's C001 alone does not count. For a table
        // with no rows any_of gives false.
        const bool held = std::any_of(rows.cbegin(), rows.cend(), [&](const QVariantMap &row) {
            return company.isEmpty() || row.value(company).toString() == kCompany;
        });
        // A table without rows for the company is accepted if its declaration names the window
        // they are made in; with "madeIn" absent or empty the table is reported.
        if (!held && declared.value("madeIn").toString().isEmpty())
            empty << table;
    }
    // The names come out of a set, whose order can differ from run to run; sorted, the message
    // stays the same.
    empty.sort();
    QVERIFY2(empty.isEmpty(), qPrintable(QStringLiteral("a new company chooses among none of: ") +
                                         empty.join(QStringLiteral(", "))));
}

// Every row of the store (the demo's, and what the wizard made) names in its table's company column a
// company the store holds: a company the wizard makes is given no rows of another.
void TestStandinNewCompany::demoRowsNameOnlyCompaniesThatExist()
{
    // The numbers of the companies in the store, the demo's and those the wizard made, gathered
    // first because the rows of all tables are held against them.
    QSet<QString> companies;
    for (const QVariantMap &company : m_standin->records(QStringLiteral("org_company")))
        companies.insert(company.value("companyNo").toString());
    // If the company table or its number column were read wrongly, the set would be empty and
    // every owned row a stray. This check names the real cause first.
    QVERIFY(companies.contains(QStringLiteral("C001")));
    QStringList strays;
    // Goes through all tables of the store, not only those the dialogs choose from, since a row of
    // an unknown company can hide in any of them.
    for (const QString &table : m_standin->tables()) {
        // The name of the owner column is taken from the declaration and not assumed to be
        // companyNo, so a table that names it differently is checked as well.
        const QString column = m_standin->tableDeclaration(table).value("companyColumn").toString();
        // Rows of a table without such a column have no owner that could be wrong.
        if (column.isEmpty())
            continue;
        for (const QVariantMap &row : m_standin->records(table)) {
            const QString company = row.value(column).toString();
            // An empty owner is let through: such a row names no company, so it cannot name one
            // that does not exist.
            if (!company.isEmpty() && !companies.contains(company))
                strays << QStringLiteral("%1 of %2").arg(table, company);
        }
    }
    // A table with forty rows of one unknown company would put the same text in forty times; one
    // entry for each table and company is enough to find them.
    strays.removeDuplicates();
    // The message reads like "cmn_duties of C999", table first and then the unknown number, with
    // further ones after a comma.
    QVERIFY2(strays.isEmpty(), qPrintable(strays.join(QStringLiteral(", "))));
}

// The type window adds types under the root only; a tree of more levels (as the demo's) is its
// data. A type whose last child is deleted is a leaf again, offered for a certificate; the root
// stays the root, offered for none.
void TestStandinNewCompany::typeWhoseLastChildGoesIsALeafAgain()
{
    QVERIFY(m_standin.login(kAdmin, kAdminPassword).ok());
    // The root is found by its level and kept to the end, where its own leaf flag is checked too.
    QString root;
    for (const QVariant &type :
         m_standin.post("crt", "YVCrtTypeTree_GetTreeList", "crtCertificateTypeList", {{"crtStdNo", "0"}})
             .list()) {
        if (type.toMap().value("stdLevel") == QLatin1String("0"))
            root = type.toMap().value("stdNo").toString();
    }
    // Both types below are added with this number as their parent, so going on without it would
    // test nothing.
    QVERIFY(!root.isEmpty());
    const auto add = [this](const QString &parent, const QString &name) {
        return m_standin
            .post("crt", "YVCrtTypeAdd_AddCrtType", "crtCertificateType",
                  {{"CrtCertificateType.stdParent", parent}, {"CrtCertificateType.stdName", name}})
            .record()
            .value("stdNo")
            .toString();
    };
    // The two start side by side under the root, because the window can file them nowhere else;
    // the lines below then move one under the other in the store.
    const QString group = add(root, QStringLiteral("Radio"));
    const QString leaf = add(root, QStringLiteral("GMDSS"));
    QVERIFY(!group.isEmpty() && !leaf.isEmpty());
    // GMDSS filed below Radio, as a tree of more levels holds it.
    QVERIFY(m_standin->writeRecord("crt_certificate_type", leaf, {{"stdParent", group}, {"stdLevel", "2"}}));
    // The row of GMDSS was written straight to the store, past the request that would look after
    // its parent, so Radio's leaf flag has to be cleared by hand. The levels fit the move: the
    // root is at 0, Radio at 1 and GMDSS at 2.
    QVERIFY(m_standin->writeRecord("crt_certificate_type", group, {{"stdLeaf", "0"}}));
    // The types a certificate may be given, asked for as the certificate dialog does with
    // stdLeaf=1. It is a function because the list is read again after each change.
    const auto leaves = [this] {
        return m_standin.post("crt", "YVCrtInfoAdd_GetCrtType", "crtCertificateTypeList", {{"stdLeaf", "1"}})
            .column("stdNo");
    };
    // The starting point: with a child below it Radio is not offered. Without this check the later
    // one could pass on a Radio that had been offered all along.
    QVERIFY(!leaves().contains(group));
    // Deleted by the tree window's request and not in the store, since it is the request's care
    // for the parent's flag that is being tested.
    QVERIFY(m_standin.post("crt", "YVCrtTypeTree_DelCrtType", QString(), {{"stdNo", leaf}}).ok());
    // Looks at the stored flag first, then at the list made from it, so a failure tells whether
    // the flag or the list is wrong.
    QCOMPARE(m_standin->record("crt_certificate_type", group).value("stdLeaf").toString(),
             QStringLiteral("1"));
    QVERIFY(leaves().contains(group));
    // Now a type directly under the root goes. Run alone, this slot thereby empties the root;
    // after the steps, their Safety Certificate and Load Line still stand under it. The checks
    // below must hold in both cases.
    QVERIFY(m_standin.post("crt", "YVCrtTypeTree_DelCrtType", QString(), {{"stdNo", group}}).ok());
    // The root stays no leaf, the last type under it gone or not.
    QCOMPARE(m_standin->record("crt_certificate_type", root).value("stdLeaf").toString(),
             QStringLiteral("0"));
    // The flag alone would not show a list that offers the root for another reason, so the list is
    // asked too.
    QVERIFY(!leaves().contains(root));
}

// A certificate whose checks are all carried out goes with their history; one with an open check
// stays, and the refusal says where the check is, in the user's language.
void TestStandinNewCompany::certificateGoesWithItsCheckHistory()
{
    QVERIFY(m_standin.login(kAdmin, kAdminPassword).ok());
    // Posts a certificate request and gives one column of the first row. value(0) of an empty list
    // is an empty string rather than an error, so a list without rows shows up in the check after
    // the lookups.
    const auto first = [this](const char *service, const char *listKey, const YVTestStandin::Params &params,
                              const char *column) {
        return m_standin.post("crt", service, listKey, params).column(column).value(0);
    };
    // The first row of the tree list serves as the parent here, while the slot above searches the
    // list by level.
    const QString root =
        first("YVCrtTypeTree_GetTreeList", "crtCertificateTypeList", {{"crtStdNo", "0"}}, "stdNo");
    // A type of the slot's own, so it does not lean on the types the steps or other slots leave
    // behind.
    const QString type =
        m_standin
            .post("crt", "YVCrtTypeAdd_AddCrtType", "crtCertificateType",
                  {{"CrtCertificateType.stdParent", root}, {"CrtCertificateType.stdName", "IOPP"}})
            .record()
            .value("stdNo")
            .toString();
    // Organisations are listed by their sign: the steps ask for 3 when a check needs one and for 1
    // when a certificate is issued, and this does the same for the check.
    const QString org =
        first("YVCrtChkAdd_GetCheckOrg", "crtCertificateOrgList", {{"crtOrgSign", "3"}}, "crtOrgNo");
    // The outcome a check is recorded with, taken from the same dictionary group the check window
    // reads.
    const QString result =
        first("YVCrtCheckCrt_GetCrtChkResult", "cmnDictList", {{"dictIdAlk", "02"}}, "dictId");
    // With one of these empty, the adds below could fail or the delete be refused for a reason
    // that has nothing to do with open checks.
    QVERIFY(!type.isEmpty() && !org.isEmpty() && !result.isEmpty());
    const auto certificateWithACheck = [&](const QString &code) {
        const QString crtNo = m_standin
                                  .post("crt", "YVCrtInfoAdd_AddCrt", "crtCertificateInfo",
                                        {{"CrtCertificateInfo.stdNo", type},
                                         {"CrtCertificateInfo.crtName", code},
                                         {"CrtCertificateInfo.crtCd", code}})
                                  .record()
                                  .value("crtNo")
                                  .toString();
        // The check is tied to the certificate only by crtNo, the number the add just before gave,
        // so the two requests cannot change places.
        const QString check = m_standin
                                  .post("crt", "YVCrtChkAdd_AddCrtChk", "crtCertificateChkInfo",
                                        {{"crtCertificateChkInfo.crtNo", crtNo},
                                         {"crtCertificateChkInfo.crtOrgNo", org},
                                         {"crtCertificateChkInfo.crtChkNextDate", "2027-05-01"}})
                                  .record()
                                  .value("crtChkInfoNo")
                                  .toString();
        return std::make_pair(crtNo, check);
    };
    const auto [done, history] = certificateWithACheck(QStringLiteral("IOPP-1"));
    // Looks at both numbers, because an empty one would make the reads after the delete come back
    // empty as well and the test pass for nothing.
    QVERIFY(!done.isEmpty() && !history.isEmpty());
    QVERIFY(m_standin
                .post("crt", "YVCrtCheckCrt_SaveCrtChkInfo", QString(),
                      {{"crtChkInfoNo", history},
                       {"dictId", result},
                       {"crtChkDate", "2027-03-01"},
                       {"crtOrgNo", org}})
                .ok());
    // Must be accepted now: a recorded check is no reason to keep the certificate.
    QVERIFY(m_standin.post("crt", "YVCrtInfoList_DelCrt", QString(), {{"crtNo", done}}).ok());
    // Read from the store, where a row that is gone gives an empty record; a list could leave the
    // certificate out and still keep its row.
    QVERIFY(m_standin->record("crt_certificate", done).isEmpty());
    // The check has to go too, or a row would stay behind that points to a certificate nobody can
    // open.
    QVERIFY(m_standin->record("crt_check_info", history).isEmpty());

    // Made the same way but its check is not recorded, so it is still open when the delete is
    // tried.
    const auto [open, planned] = certificateWithACheck(QStringLiteral("IOPP-2"));
    const YVTestAnswer refused = m_standin.post("crt", "YVCrtInfoList_DelCrt", QString(), {{"crtNo", open}});
    // Compared word for word, since the user relies on the text to find the tab where the check
    // can be cancelled. A change of the wording or of the tab's name has to be followed here.
    QCOMPARE(refused.message,
             QStringLiteral(
                 "The certificate still has open checks: cancel them on its Check Schedule tab first."));
    // The same request with language=chn: the language goes with each request, so the first
    // refusal came in English without it. The certificate is still there to be refused a second
    // time.
    QCOMPARE(m_standin.post("crt", "YVCrtInfoList_DelCrt", QString(), {{"crtNo", open}, {"language", "chn"}})
                 .message,
             QStringLiteral("该证书仍有未完成的检验：请先在其检验计划页中取消。"));
    // After two refused deletes both rows must stand. Looking at the check as well shows that the
    // refusal came before anything was removed, not after the checks had already gone.
    QVERIFY(!m_standin->record("crt_certificate", open).isEmpty());
    QVERIFY(!m_standin->record("crt_check_info", planned).isEmpty());
}

// A company and a ship stored before they were given their rows (by an older stand-in, say) get
// them at the next start, and a start after that adds nothing.
void TestStandinNewCompany::companyAndShipMadeBeforeGetTheirRowsAtStart()
{
    // Written straight into the store, past the wizard and the ship dialog, because those would
    // give the rows at once and leave nothing for the start to do.
    QVERIFY(m_standin->insertRecord("org_company", {{"companyNo", "C079"}, {"companyName", "Old Lines"}}));
    QVERIFY(m_standin->insertRecord(
        "org_ship",
        {{"shipNo", "S079"}, {"shipNameCn", "Old Star"}, {"shipNameEn", "Old Star"}, {"companyNo", "C079"}}));
    // The rows of a table whose column holds the given value, read from the store afresh at each
    // call; the results before and after a start must not be mixed up.
    const auto rowsOf = [this](const QString &table, const QString &column, const QString &value) {
        QList<QVariantMap> rows;
        for (const QVariantMap &row : m_standin->records(table)) {
            if (row.value(column) == value)
                rows << row;
        }
        return rows;
    };
    // Shows that the ship has no code tree yet, so the one found after the start can only come
    // from the start.
    QVERIFY(rowsOf("equ_industry_std", "shipNo", "S079").isEmpty());
    // Both rounds expect exactly the same. The first shows that the missing rows are given, the
    // second that a start which finds them adds none: a tree given twice would show two roots and
    // twice the nodes.
    for (int start = 0; start < 2; ++start) {
        m_standin.stop();
        QString error;
        QVERIFY2(m_standin.start(&error), qPrintable(error));
        // Fetched after the start and in each round anew; the list is a copy that would not show
        // rows added later.
        const QList<QVariantMap> tree = rowsOf("equ_industry_std", "shipNo", "S079");
        // The nodes without a parent, written as code and name so that one comparison covers
        // number, name and count.
        QStringList roots;
        for (const QVariantMap &node : tree) {
            // Tells the ship's own nodes from those of the standard tree, which are kept in the
            // same table with the type STD.
            QCOMPARE(node.value("stdType").toString(), QStringLiteral("SHIP"));
            // The company is the one in the ship's row, not that of whoever is signed in: the
            // start works for no user.
            QCOMPARE(node.value("companyNo").toString(), QStringLiteral("C079"));
            if (node.value("stdParent").toString().isEmpty())
                roots << node.value("stdCode").toString() + u' ' + node.value("stdName").toString();
        }
        // Exactly one root, with the ship's number as its code and the ship's name as its name. A
        // node whose parent was not set would appear here as a second entry.
        QCOMPARE(roots, QStringList{"S079 Old Star"});
        // Counted rather than written down as a number, so the test holds when the standard tree
        // gains or loses nodes.
        int standard = 0;
        // The comparison gives true or false, which adds 1 for a node of the standard tree and 0
        // for a ship's.
        for (const QVariantMap &node : m_standin->records("equ_industry_std"))
            standard += node.value("stdType") == QLatin1String("STD");
        // The ship's tree has as many nodes as the standard one, its root included: with a
        // standard tree of 50 nodes the ship must have 50, and a second helping would make 100.
        QCOMPARE(tree.size(), standard);
        // The ship's departments on board come with the start as well as its code tree.
        QVERIFY(!rowsOf("org_ship_dept", "shipNo", "S079").isEmpty());
        // One row and no more: the company gets a root to file its certificate types under, while
        // the types themselves are its own to add. A 2 in the second round would mean that the
        // start had given the root again.
        QCOMPARE(rowsOf("crt_certificate_type", "companyNo", "C079").size(), 1);
        // Without duties of its own the company could not add an employee, whose dialog chooses
        // one.
        QVERIFY(!rowsOf("cmn_duties", "companyNo", "C079").isEmpty());
    }
}

// Runs the slots under a QCoreApplication: there is an event loop but no window system, so the
// test also works on a machine without a display. The moc file is included after it because the
// Q_OBJECT class is declared in this source and not in a header.
QTEST_GUILESS_MAIN(TestStandinNewCompany)
#include "tst_standin_newcompany.moc"
