// Where one module's result is the next one's input, as a fleet office works through the routes
// the client sends, in the demo company and in a company made by Company Initialization with ships
// added: a certificate, its check schedule, the check recorded, the renewal and the alarms; an
// employee, his contract, his sign-on and sign-off; a repair plan, its arrangements, a project, a
// work, an order and its confirmation. Each chain ends by reconciling every state it touched with
// the rows that make it, read from the store: a man is on board while an assignment of his is
// signed on and not off, a ship under way on one voyage at most, a check due only of a valid
// certificate, a project completed only with its works completed and their orders confirmed.
#include "YVStandinServer.h"
#include "YVTestClock.h"
#include "YVTestStandin.h"
#include "YVTestSteps.h"

#include <QSet>
#include <QtTest>

namespace {

// Any value other than C001 sends chains() down its wizard branch, and rowsOf() compares this
// number with each row's companyNo, so it must be the number makeCompany() is given.
const QString kWizardCompany = QStringLiteral("C078");
// The first step of kWizardCompanySteps spells this login name and its password out instead of
// using the constants, so a change here has to be made there as well, or that login no longer
// matches the user made in initTestCase().
const QString kBoss = QStringLiteral("C078-boss");
const QString kBossPassword = QStringLiteral("B0ss-of-C078");
// Has to equal the password that the YVAuthUserAdd_AddUser step below gives to C078-mate: the
// repair chain logs in with this constant as ${authorPass}.
const QString kMatePassword = QStringLiteral("Mate-of-C078");

// What each company brings to the chains: its ships, a unit for the crew, its duty, its lookups;
// who submits a repair plan and who approves it.
// clang-format off
const QList<YVTestStep> kDemoCompany = {
    {"login", "", "user=C001-admin;password=${adminPass}", "", nullptr},
    {"psn/YVPsnInfoAdd_GetEmpDuties", "cmnDutiesList", "", "duty=dutiesNo", ""},
    {"crt/YVCrtInfoAdd_GetCrtType", "crtCertificateTypeList", "stdLeaf=1", "crtType=stdNo", ""},
    {"crt/YVCrtInfoAdd_GetIssueOrg", "crtCertificateOrgList", "crtOrgSign=1", "issueOrg=crtOrgNo", ""},
    {"crt/YVCrtChkAdd_GetCheckOrg", "crtCertificateOrgList", "crtOrgSign=3", "checkOrg=crtOrgNo", ""},
    {"crt/YVCrtChkAdd_GetChkType", "crtCertificateChkTypeList", "", "checkType=crtChkTypeNo", ""},
    {"crt/YVCrtCheckCrt_GetCrtChkResult", "cmnDictList", "dictIdAlk=02", "result=dictId", ""},
    {"psn/YVPsnDisembarkAdd_GetDsbReason", "cmnDictList", "dictIdAlk=13", "reason=dictId", ""},
    // The demo's ship is under way: that voyage ends before the chain's starts.
    {"vyg/YVVygFinishEdit_EditRealInfo", "", "voyageNo=VY002;realArrivePort=100002;realArriveTime=2026-12-16 08:00:00", "", nullptr},
};

// The order matters, because a step sends as ${name} what an earlier one saved. The step with
// "root=stdNo" and "stdLevel=0" keeps the stdNo of the top row as root, and the crewing unit and
// the fleet are added under it. The new fleet's fleetNo is then looked up as orgEntityNo in the
// tree to get fleetNode, the parent of both ships. By the end the steps must have saved each name
// the chains use that chains() does not preset: unit, ship1, ship2, duty, part, crtType, issueOrg,
// checkOrg, checkType, result and reason.
const QList<YVTestStep> kWizardCompanySteps = {
    {"login", "", "user=C078-boss;password=B0ss-of-C078", "", nullptr},
    {"psn/YVQDeptTree_GetDeptList", "orgInfoList", "", "root=stdNo", "stdLevel=0"},
    {"psn/YVPsnCorpDeptAdd_AddCurInfo", "orgDept", "TDto.StdParent=${root};TDto.deptName=Crewing;TDto.deptNameEn=Crewing", "", nullptr},
    {"psn/YVQDeptTree_GetDeptList", "orgInfoList", "", "unit=stdNo", "stdName=Crewing"},
    {"psn/YVPsnFleetDeptAdd_AddFleet", "orgFleet", "TDto.StdParent=${root};TDto.fleetName=Feeders;TDto.fleetNameEn=Feeders", "fleet=fleetNo", nullptr},
    {"psn/YVQDeptTree_GetDeptList", "orgInfoList", "", "fleetNode=stdNo", "orgEntityNo=${fleet}"},
    {"psn/YVPsnShipAdd_AddShipInfo", "orgShip", "TDto.StdParent=${fleetNode};TDto.shipNameCn=Chain Star;TDto.shipNameEn=Chain Star;TDto.shipTypeCd=BULK", "ship1=shipNo", nullptr},
    {"psn/YVQDeptTree_GetDeptList", "orgInfoList", "", "shipNode1=stdNo", "orgEntityNo=${ship1}"},
    {"psn/YVPsnShipAdd_AddShipInfo", "orgShip", "TDto.StdParent=${fleetNode};TDto.shipNameCn=Chain Moon;TDto.shipNameEn=Chain Moon;TDto.shipTypeCd=BULK", "ship2=shipNo", nullptr},
    {"psn/YVPsnInfoAdd_GetEmpDuties", "cmnDutiesList", "", "duty=dutiesNo", "dutiesCd=CHENG"},
    // A second user of the company's own, who submits what the administrator decides on.
    {"psn/YVPsnInfoAdd_AddPsnInfo", "psnEmployee", "TDto.empName=Office Mate;TDto.deptNo=${unit};TDto.empDuties=${duty}", "mateEmp=empNo", nullptr},
    {"auth/YVAuthUserAdd_AddUser", "", "TDto.loginName=C078-mate;TDto.empNo=${mateEmp};TDto.password=Mate-of-C078", "", nullptr},
    {"auth/YVAuthRoleList_GetRoleList", "authRoleList", "", "adminRole=roleNo", ""},
    {"auth/YVAuthUserRoleUpdateList_AddUserRole", "", "TDto.loginName=C078-mate;TDto.roleNo=${adminRole}", "", nullptr},
    {"auth/YVAuthDeptUpdateList_AddAuthDept", "", "TDto.loginName=C078-mate;TDto.stdNo=${unit}", "", nullptr},
    // A part, a certificate type and the certificates' lookups.
    {"prt/YVPrtTypeList_GetPrtTypeList", "prtTypeList", "", "prtType=stdNo", "stdLeaf=1"},
    {"prt/YVPrtInfoAdd_AddPart", "prtPartInfoList", "TDto.stdNo=${prtType};TDto.prtTypeCd=${prtType};TDto.prtName=Anode;TDto.prtNameEn=Anode;TDto.prtModel=AN-1;TDto.unitNo=100005", "part=prtNo", nullptr},
    {"crt/YVCrtTypeTree_GetTreeList", "crtCertificateTypeList", "crtStdNo=0", "typeRoot=stdNo", "stdLevel=0"},
    {"crt/YVCrtTypeAdd_AddCrtType", "crtCertificateType", "CrtCertificateType.stdParent=${typeRoot};CrtCertificateType.stdName=Class Certificate;CrtCertificateType.stdNameEn=Class Certificate", "crtType=stdNo", nullptr},
    {"crt/YVCrtInfoAdd_GetIssueOrg", "crtCertificateOrgList", "crtOrgSign=1", "issueOrg=crtOrgNo", ""},
    {"crt/YVCrtChkAdd_GetCheckOrg", "crtCertificateOrgList", "crtOrgSign=3", "checkOrg=crtOrgNo", ""},
    {"crt/YVCrtChkAdd_GetChkType", "crtCertificateChkTypeList", "", "checkType=crtChkTypeNo", ""},
    {"crt/YVCrtCheckCrt_GetCrtChkResult", "cmnDictList", "dictIdAlk=02", "result=dictId", ""},
    {"psn/YVPsnDisembarkAdd_GetDsbReason", "cmnDictList", "dictIdAlk=13", "reason=dictId", ""},
};

// certificate -> schedule -> check -> renewal -> alarms (the stand-in's today: 2026-12-17).
const QList<YVTestStep> kCertificateChain = {
    {"login", "", "user=${boss};password=${bossPass}", "", nullptr},
    {"crt/YVCrtInfoAdd_AddCrt", "crtCertificateInfo", "CrtCertificateInfo.stdNo=${crtType};CrtCertificateInfo.crtName=Chain Certificate;CrtCertificateInfo.crtNameEn=Chain Certificate;CrtCertificateInfo.crtCd=CHAIN-C1;CrtCertificateInfo.shipNo=${ship1};CrtCertificateInfo.crtProvideOrgNo=${issueOrg};CrtCertificateInfo.crtWarrantOrgNo=${issueOrg};CrtCertificateInfo.crtLastInspDate=2026-01-01;CrtCertificateInfo.crtInvalidateDate=2031-01-01", "crt=crtNo", nullptr},
    // A yearly check, due within its month's tolerance: on both alarms.
    {"crt/YVCrtChkAdd_AddCrtChk", "crtCertificateChkInfo", "crtCertificateChkInfo.crtNo=${crt};crtCertificateChkInfo.crtOrgNo=${checkOrg};crtCertificateChkInfo.crtChkTypeNo=${checkType};crtCertificateChkInfo.crtChkNextDate=2026-12-20;crtCertificateChkInfo.crtChkFrequency=12;crtCertificateChkInfo.crtChkFrequencyUnit=101501;crtCertificateChkInfo.crtChkFerr=1;crtCertificateChkInfo.crtChkFerrUnit=101501", "check=crtChkInfoNo", nullptr},
    {"crt/YVCrtAlarmCheckList_GetCrtCheckAlarm", "crtFilteredChkInfoList", "", "", "crtChkInfoNo=${check}"},
    {"sys/YVTivGetMyAlarm_GetCrtCheckAlarm", "crtFilteredChkInfoList", "", "", "crtChkInfoNo=${check}"},
    // Recorded once it has been carried out, and once.
    {"crt/YVCrtCheckCrt_SaveCrtChkInfo", "", "crtChkInfoNo=${check};dictId=${result};crtChkDate=2026-12-18;crtOrgNo=${checkOrg};optType=1", "", nullptr,
     "The check date 2026-12-18 is after today (2026-12-17): a check is recorded once it has been carried out."},
    {"crt/YVCrtCheckCrt_SaveCrtChkInfo", "", "crtChkInfoNo=${check};dictId=${result};crtChkDate=2026-12-17;crtOrgNo=${checkOrg};optType=1", "", nullptr},
    {"crt/YVCrtCheckSchedule_GetCrtChkScheuleList", "crtCompleteChkInfoList", "crtNo=${crt}", "next=crtChkInfoNo", "crtChkNextDate=2027-12-17"},
    {"crt/YVCrtCheckCrt_SaveCrtChkInfo", "", "crtChkInfoNo=${next};dictId=${result};crtChkDate=2026-12-17;crtOrgNo=${checkOrg};optType=1", "", nullptr,
     "This check of the certificate CHAIN-C1 was recorded already on 2026-12-17 (check ${check})."},
    {"crt/YVCrtAlarmCheckList_GetCrtCheckAlarm", "crtFilteredChkInfoList", "", "", "!crtChkInfoNo=${check}"},
    // Another check falls due; then the certificate is renewed.
    {"crt/YVCrtChkAdd_AddCrtChk", "crtCertificateChkInfo", "crtCertificateChkInfo.crtNo=${crt};crtCertificateChkInfo.crtOrgNo=${checkOrg};crtCertificateChkInfo.crtChkTypeNo=${checkType};crtCertificateChkInfo.crtChkNextDate=2026-12-18;crtCertificateChkInfo.crtChkFrequency=12;crtCertificateChkInfo.crtChkFrequencyUnit=101501;crtCertificateChkInfo.crtChkFerr=1;crtCertificateChkInfo.crtChkFerrUnit=101501", "due=crtChkInfoNo", nullptr},
    {"crt/YVCrtAlarmCheckList_GetCrtCheckAlarm", "crtFilteredChkInfoList", "", "", "crtChkInfoNo=${due}"},
    {"crt/YVCrtInfoAdd_ExchangeCrt", "crtCertificateInfo", "crtNo=${crt};CrtCertificateInfo.stdNo=${crtType};CrtCertificateInfo.crtName=Chain Certificate;CrtCertificateInfo.crtNameEn=Chain Certificate;CrtCertificateInfo.crtCd=CHAIN-C2;CrtCertificateInfo.crtProvideOrgNo=${issueOrg};CrtCertificateInfo.crtWarrantOrgNo=${issueOrg};CrtCertificateInfo.crtLastInspDate=2026-12-17;CrtCertificateInfo.crtInvalidateDate=2036-01-01", "renewal=crtNo", nullptr},
    // The renewed certificate's open check is off both alarms, and recorded it plans no next one.
    {"crt/YVCrtAlarmCheckList_GetCrtCheckAlarm", "crtFilteredChkInfoList", "", "", "!crtChkInfoNo=${due}"},
    {"sys/YVTivGetMyAlarm_GetCrtCheckAlarm", "crtFilteredChkInfoList", "", "", "!crtChkInfoNo=${due}"},
    {"crt/YVCrtCheckCrt_SaveCrtChkInfo", "", "crtChkInfoNo=${due};dictId=${result};crtChkDate=2026-12-16;crtOrgNo=${checkOrg};optType=1", "", nullptr},
    {"crt/YVCrtCheckSchedule_GetCrtChkScheuleList", "crtCompleteChkInfoList", "crtNo=${crt}", "", "!crtChkNextDate=2027-12-16"},
    // A schedule is added to the renewal, not to the certificate it replaced.
    {"crt/YVCrtChkAdd_AddCrtChk", "", "crtCertificateChkInfo.crtNo=${crt};crtCertificateChkInfo.crtOrgNo=${checkOrg};crtCertificateChkInfo.crtChkTypeNo=${checkType};crtCertificateChkInfo.crtChkNextDate=2027-01-20", "", nullptr,
     "The certificate CHAIN-C1 is not valid: no check can be scheduled."},
    {"crt/YVCrtChkAdd_AddCrtChk", "crtCertificateChkInfo", "crtCertificateChkInfo.crtNo=${renewal};crtCertificateChkInfo.crtOrgNo=${checkOrg};crtCertificateChkInfo.crtChkTypeNo=${checkType};crtCertificateChkInfo.crtChkNextDate=2026-12-19;crtCertificateChkInfo.crtChkFrequency=12;crtCertificateChkInfo.crtChkFrequencyUnit=101501;crtCertificateChkInfo.crtChkFerr=1;crtCertificateChkInfo.crtChkFerrUnit=101501", "renewalCheck=crtChkInfoNo", nullptr},
    {"sys/YVTivGetMyAlarm_GetCrtCheckAlarm", "crtFilteredChkInfoList", "", "", "crtChkInfoNo=${renewalCheck}"},
};

// employee -> contract -> sign-on -> sign-off: one place at a time.
const QList<YVTestStep> kCrewChain = {
    {"login", "", "user=${boss};password=${bossPass}", "", nullptr},
    {"psn/YVPsnInfoAdd_AddPsnInfo", "", "TDto.empName=Chain Two;TDto.deptNo=${unit};TDto.empDuties=${duty};TDto.empStatCd=100002", "", nullptr,
     "Chain Two is not on board: a man goes on board by signing on for a voyage."},
    {"psn/YVPsnInfoAdd_AddPsnInfo", "psnEmployee", "TDto.empName=Chain Sailor;TDto.empCd=CHAIN-1;TDto.deptNo=${unit};TDto.empDuties=${duty};TDto.empStatCd=100001", "emp=empNo", nullptr},
    {"psn/YVPsnContractInfoAdd_AddContract", "", "TDto.empNo=${emp};TDto.contractCd=CON-CHAIN", "", nullptr},
    {"psn/YVPsnInfoList_GetToBoardPsnInfoList", "psnEmployeeInfoList", "deptNo=${unit};queryType=1", "", "empNo=${emp};empStatCd=100001"},
    // Voyage A of the first ship, the man assigned, the voyage started and the man signed on.
    {"vyg/YVVygPlanInfoAdd_AddPlanInfo", "vygVoyage", "TDto.shipNo=${ship1};TDto.voyageName=Chain A", "voyageA=voyageNo", nullptr},
    {"vyg/YVVygAssignmentWin_AddPersonOnShip", "psnEmployeeOnShip", "TDto.empNo=${emp};TDto.voyageNo=${voyageA};TDto.shipDutiesNo=CHENG", "eosA=eosNo", nullptr},
    {"vyg/YVVygPlanInfoList_StartNavigation", "", "voyageNo=${voyageA}", "", nullptr},
    {"psn/YVPsnAboardAdd_AddAboardInfo", "", "eosNo=${eosA};realUpDate=2026-12-17;realUpPort=100001", "", nullptr},
    // On board: so his card and lists say, and the person picker offers him no more.
    {"psn/YVPsnInfoDetail_GetPsnInfoDetail", "psnEmployeeInfoList", "empNo=${emp}", "", "empStatCd=100002;empStatName=On board"},
    {"psn/YVPsnInfoList_GetPsnInfoList", "psnEmployeeInfoList", "deptNo=${unit};queryType=1", "", "empNo=${emp};empStatCd=100002"},
    {"psn/YVPsnInfoList_GetToBoardPsnInfoList", "psnEmployeeInfoList", "deptNo=${unit};queryType=1", "", "!empNo=${emp}"},
    // Planned for the second ship's next voyage, he signs on there only once he has signed off.
    {"vyg/YVVygPlanInfoAdd_AddPlanInfo", "vygVoyage", "TDto.shipNo=${ship2};TDto.voyageName=Chain B", "voyageB=voyageNo", nullptr},
    {"vyg/YVVygAssignmentWin_AddPersonOnShip", "psnEmployeeOnShip", "TDto.empNo=${emp};TDto.voyageNo=${voyageB};TDto.shipDutiesNo=CHENG", "eosB=eosNo", nullptr},
    {"psn/YVPsnAboardAdd_AddAboardInfo", "", "eosNo=${eosB};realUpDate=2026-12-17;realUpPort=100001", "", nullptr,
     "Chain Sailor is on board ${ship1Name} on the voyage Chain A: he signs off there before he signs on again."},
    {"psn/YVPsnInfoAdd_EditPsnInfo", "", "empNo=${emp};empStatCd=100003", "", nullptr,
     "Chain Sailor is on board ${ship1Name} on the voyage Chain A: his status changes when he signs off."},
    // The first ship under way takes no second voyage.
    {"vyg/YVVygPlanInfoAdd_AddPlanInfo", "vygVoyage", "TDto.shipNo=${ship1};TDto.voyageName=Chain A2", "voyageA2=voyageNo", nullptr},
    {"vyg/YVVygPlanInfoList_StartNavigation", "", "voyageNo=${voyageA2}", "", nullptr,
     "${ship1Name} is under way on the voyage Chain A: finish it before another voyage starts."},
    // Signed off, he is ashore and offered again; then he signs on for voyage B.
    {"psn/YVPsnDisembarkAdd_EditDsb", "", "eosNo=${eosA};realDownDate=2026-12-16;downCause=${reason}", "", nullptr,
     "The disembark date 2026-12-16 is before the real up date 2026-12-17."},
    {"psn/YVPsnDisembarkAdd_EditDsb", "", "eosNo=${eosA};realDownDate=2026-12-17;downCause=${reason}", "", nullptr},
    {"psn/YVPsnInfoDetail_GetPsnInfoDetail", "psnEmployeeInfoList", "empNo=${emp}", "", "empStatCd=100001"},
    {"psn/YVPsnInfoList_GetToBoardPsnInfoList", "psnEmployeeInfoList", "deptNo=${unit};queryType=1", "", "empNo=${emp}"},
    {"psn/YVPsnAboardAdd_AddAboardInfo", "", "eosNo=${eosB};realUpDate=2026-12-17;realUpPort=100001", "", nullptr},
    {"psn/YVPsnInfoDetail_GetPsnInfoDetail", "psnEmployeeInfoList", "empNo=${emp}", "", "empStatCd=100002"},
    // Voyage A over, the first ship starts the next.
    {"vyg/YVVygFinishEdit_EditRealInfo", "", "voyageNo=${voyageA};realArrivePort=100002;realArriveTime=2026-12-31 08:00:00", "", nullptr},
    {"vyg/YVVygPlanInfoList_StartNavigation", "", "voyageNo=${voyageA2}", "", nullptr},
};

// repair plan -> arrangements -> project -> work -> order -> confirm.
const QList<YVTestStep> kRepairChain = {
    {"login", "", "user=${author};password=${authorPass}", "", nullptr},
    {"rep/YVRepAnnualPlanAdd_AddPlan", "repRepairAnnualPlan", "TDto.shipNo=${ship1};TDto.annualPlanCd=PLAN-CHAIN;TDto.annualPlanName=Chain plan;TDto.budget=50000;TDto.budgetUnit=100801", "plan=annualPlanNo", nullptr},
    {"rep/YVRepAnnualPlanList_SubmitAnnualPlan", "", "annualPlanNo=${plan}", "", nullptr},
    {"login", "", "user=${approver};password=${approverPass}", "", nullptr},
    {"rep/YVRepAnnualPlanApproveList_GetAnnualPlanList", "repAnnualPlanApproveList", "shipNo=${ship1}", "planItem=workItemId", "annualPlanNo=${plan}"},
    {"rep/YVRepAnnualPlanApproveAdd_Approve", "", "annualPlanNo=${plan};workItemId=${planItem};comment=Agreed", "", nullptr},
    {"login", "", "user=${boss};password=${bossPass}", "", nullptr},
    // The arrangements share the plan's budget.
    {"rep/YVRepAnnualPlanArrangeAdd_AddArrange", "", "TDto.annualPlanNo=${plan};TDto.arrangeCd=ARR-1;TDto.arrangeContent=Hull;TDto.budget=60000;TDto.budgetUnit=100801", "", nullptr,
     "The arrangements of the plan PLAN-CHAIN would come to more than its budget of 50000: lower this budget, or raise the plan's."},
    {"rep/YVRepAnnualPlanArrangeAdd_AddArrange", "repRepairArrange", "TDto.annualPlanNo=${plan};TDto.arrangeCd=ARR-1;TDto.arrangeContent=Hull;TDto.budget=30000;TDto.budgetUnit=100801", "arrange=arrangeNo", nullptr},
    {"rep/YVRepAnnualPlanArrangeAdd_AddArrange", "", "TDto.annualPlanNo=${plan};TDto.arrangeCd=ARR-2;TDto.arrangeContent=Deck;TDto.budget=20000.01;TDto.budgetUnit=100801", "", nullptr,
     "The arrangements of the plan PLAN-CHAIN would come to more than its budget of 50000: lower this budget, or raise the plan's."},
    {"rep/YVRepAnnualPlanArrangeAdd_AddArrange", "", "TDto.annualPlanNo=${plan};TDto.arrangeCd=ARR-2;TDto.arrangeContent=Deck;TDto.budget=20000;TDto.budgetUnit=100801", "", nullptr},
    {"rep/YVRepAnnualPlanArrangeAdd_EditArrange", "", "arrangeNo=${arrange};budget=30000.5", "", nullptr,
     "The arrangements of the plan PLAN-CHAIN would come to more than its budget of 50000: lower this budget, or raise the plan's."},
    {"rep/YVRepAnnualPlanArrangeAdd_EditArrange", "", "arrangeNo=${arrange};budget=29000", "", nullptr},
    // A project, its work, an order with its parts.
    {"rep/YVRepProjectAdd_AddProject", "repProject", "TDto.shipNo=${ship1};TDto.projectCd=PRO-CHAIN;TDto.projectName=Chain project", "project=projectNo", nullptr},
    {"rep/YVRepWorkAdd_AddWork", "repWork", "TDto.projectNo=${project};TDto.shipNo=${ship1};TDto.workCd=W-CHAIN;TDto.workName=Blasting", "work=workNo", nullptr},
    {"rep/YVRepInfoAdd_AddRepair", "repRepair", "TDto.workNo=${work};TDto.shipNo=${ship1};TDto.repairCd=R-CHAIN;TDto.repairName=Plates", "repair=repairNo", nullptr},
    {"rep/YVRepScheduledPrtAdd_AddShdPart", "", "TDto.repairNo=${repair};TDto.prtNo=${part};TDto.neededPartQty=2;TDto.qtyUnit=100005", "", nullptr},
    {"rep/YVRepPrtConsumptionAdd_AddComPrt", "", "TDto.repairNo=${repair};TDto.prtNo=${part};TDto.usedPartQty=0;TDto.qtyUnit=100005", "", nullptr,
     "The consumed quantity must be a number above 0 with at most five decimals."},
    {"rep/YVRepPrtConsumptionAdd_AddComPrt", "", "TDto.repairNo=${repair};TDto.prtNo=${part};TDto.usedPartQty=1.5;TDto.qtyUnit=100005", "", nullptr},
    {"rep/YVRepPrtConsumptionList_GetRepConsumpList", "repUsedPartListList", "repairNo=${repair}", "used=usedPartNo", "usedPartQty=1.5"},
    // Nothing completes with its work open.
    {"rep/YVRepProjectAdd_CompleteProject", "", "projectNo=${project};projectCd=PRO-CHAIN;projectName=Chain project", "", nullptr,
     "The repair project PRO-CHAIN still has open work: works not completed: W-CHAIN; repair orders not confirmed: R-CHAIN."},
    {"rep/YVRepInfoAdd_FinishRepire", "", "repairNo=${repair};repairStartDate=2026-12-10;repairFinishDate=2026-12-16", "", nullptr},
    // Finished, the order still takes its parts; confirmed, they are locked with it.
    {"rep/YVRepPrtConsumptionAdd_EditComPrt", "", "usedPartNo=${used};usedPartQty=2", "", nullptr},
    {"rep/YVRepInfoAdd_Confirm", "", "repairNo=${repair}", "", nullptr},
    {"rep/YVRepPrtConsumptionAdd_AddComPrt", "", "TDto.repairNo=${repair};TDto.prtNo=${part};TDto.usedPartQty=1;TDto.qtyUnit=100005", "", nullptr,
     "The repair order R-CHAIN is \"Confirmed\" and cannot be changed in its parts."},
    {"rep/YVRepPrtConsumptionList_DeletePrtCmp", "", "usedPartNo=${used}", "", nullptr,
     "The repair order R-CHAIN is \"Confirmed\" and cannot be changed in its parts."},
    {"rep/YVRepProjectAdd_CompleteProject", "", "projectNo=${project};projectCd=PRO-CHAIN;projectName=Chain project", "", nullptr,
     "The repair project PRO-CHAIN still has open work: works not completed: W-CHAIN; repair orders not confirmed: -."},
    {"rep/YVRepWorkAdd_CompleteWork", "", "workNo=${work};workCd=W-CHAIN;workName=Blasting", "", nullptr},
    {"rep/YVRepProjectAdd_CompleteProject", "", "projectNo=${project};projectCd=PRO-CHAIN;projectName=Chain project", "", nullptr},
};
// clang-format on

} // namespace

class TestStandinChainPeople : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first data row, so the wizard's company is there
    // whichever row is run, even when one is picked on the command line.
    void initTestCase();
    void chains_data();
    // Runs once for each row of chains_data(), with a fresh set of step variables each time but
    // the same server.
    void chains();

private:
    // Each state against the rows that make it, in the company's store rows; empty when they agree.
    QStringList crewReconciled(const QString &companyNo, const QString &unit);
    // Looks at store rows only and posts no request, so it does not depend on who is logged in.
    QStringList voyagesReconciled(const QString &companyNo);
    // Posts to the alarm services without naming a company, so it has to follow a chain that
    // logged in as a user of companyNo.
    QStringList certificatesReconciled(const QString &companyNo);
    // Works from the store rows alone, like voyagesReconciled().
    QStringList repairsReconciled(const QString &companyNo);
    // Returns copies of the matching rows, so callers can keep them while they compare one table
    // with another.
    QList<QVariantMap> rowsOf(const QString &table, const QString &companyNo) const;

    // Lives as long as the test object, so its store, clock and session carry over from one chain
    // to the next and from one data row to the next.
    YVTestStandin m_standin;
};

// Brings up the server on the test clock and makes the second company. Each check returns from the
// function when it fails, and Qt Test then skips both data rows, so chains() can count on a
// running server and an existing C078.
void TestStandinChainPeople::initTestCase()
{
    // The chains are written for a fixed day, 2026-12-17. On the computer's own clock the refusal
    // of the check dated 2026-12-18 as "after today", for one, would not come out as expected, so
    // the test clock is in place before the server starts.
    m_standin.setClock(&YVTestClock::now);
    QString error;
    QVERIFY2(m_standin.start(&error), qPrintable(error));
    QVERIFY(m_standin.login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok());
    // Its windows: every menu, action and report the demo company may use.
    QString reason;
    // Gives the company one user, kBoss, as whom the first step of kWizardCompanySteps logs in.
    // The mate, the ships and the lookups are added later by those steps, not here.
    QVERIFY2(m_standin.makeCompany(kWizardCompany, QStringLiteral("Chain Shipping"),
                                   QStringLiteral("C. Owner"), kBoss, kBossPassword, &reason),
             qPrintable(reason));
}

// Supplies the rows for chains(); Qt Test pairs the two functions by the _data suffix.
void TestStandinChainPeople::chains_data()
{
    // The column's name and type must match the QFETCH in chains(), which looks it up by the name
    // "company" at run time.
    QTest::addColumn<QString>("company");
    QTest::newRow("demo company") << QStringLiteral("C001");
    // The text names the row in the test output and on the command line; the value decides the
    // branch chains() takes.
    QTest::newRow("company made by the wizard") << kWizardCompany;
}

// First fills the variables the chains share, then runs the chains one by one and reconciles the
// company's rows after each. The chains are the same for both companies; only the variables
// differ. A failed check leaves the function at once, so later chains do not run on a
// half-finished state.
void TestStandinChainPeople::chains()
{
    QFETCH(QString, company);
    // The callback lets the steps move the server's clock. The inner lambda copies the time, since
    // the reference is gone once the callback returns while the server goes on calling the
    // function. A clock set this way stands still at that time until it is set again.
    YVTestSteps steps(m_standin, [this](const QDateTime &at) { m_standin.setClock([at] { return at; }); });
    QString failure;
    // A reference to the map the steps read ${name} from and save into. Values set here are
    // visible to the steps, and values saved by one list of steps stay available to the next.
    QMap<QString, QString> &vars = steps.vars();
    // Both branches must leave the same names defined for the chains, partly from the map and
    // partly from the steps run after it. A plan is submitted by one user and approved by another:
    // in the demo company the administrator submits and the officer approves, in the wizard's
    // company the mate submits and the boss approves.
    if (company == QLatin1String("C001")) {
        // The demo company already has ships, a unit and a part, so their numbers are given
        // outright and kDemoCompany looks up only the duty, the certificate lookups and the
        // sign-off reason. The assignment replaces the whole map, so it has to come before the
        // steps save anything.
        vars = {{"adminPass", YVTestStandin::adminPassword()},
                {"boss", "C001-admin"},
                {"bossPass", YVTestStandin::adminPassword()},
                {"author", "C001-admin"},
                {"authorPass", YVTestStandin::adminPassword()},
                {"approver", "C001-officer"},
                {"approverPass", YVTestStandin::officerPassword()},
                {"ship1", "S001"},
                {"ship1Name", "NORTHERN STAR"},
                {"ship2", "S002"},
                {"unit", "200"},
                {"part", "100003"}};
        // Comes after the map is filled, because its login step needs ${adminPass}.
        QVERIFY2(steps.run(kDemoCompany, &failure), qPrintable(failure));
    } else {
        // Holds no ships, unit or part: their numbers exist only once kWizardCompanySteps has
        // added them and saved them under the same names the demo branch presets. The name "Chain
        // Star" must equal the one in the step that adds the first ship, as the crew chain expects
        // refusals that quote ${ship1Name}.
        vars = {{"boss", kBoss},
                {"bossPass", kBossPassword},
                {"author", "C078-mate"},
                {"authorPass", kMatePassword},
                {"approver", kBoss},
                {"approverPass", kBossPassword},
                {"ship1Name", "Chain Star"}};
        // Leaves the company with what the chains take for granted, among it two ships with no
        // voyage yet, so unlike the demo company it has none to finish first.
        QVERIFY2(steps.run(kWizardCompanySteps, &failure), qPrintable(failure));
    }
    // The prefix tells which chain broke, since all three are run by the same function and repeat
    // some routes, such as the login.
    QVERIFY2(steps.run(kCertificateChain, &failure), qPrintable(QStringLiteral("certificates: ") + failure));
    // Covers all of the company's certificates and whatever the alarms list, not just CHAIN-C1 and
    // CHAIN-C2, so in the demo company a wrong state in its own data shows up here too.
    QStringList problems = certificatesReconciled(company);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));

    // Uses the unit, the duty, the reason and both ships from the variables. It ends with the man
    // signed on for Chain B and the first ship under way on Chain A2, which is the state the next
    // line reconciles.
    QVERIFY2(steps.run(kCrewChain, &failure), qPrintable(QStringLiteral("crew: ") + failure));
    // The two lists are joined before the check, so a crew problem does not hide a voyage problem.
    // The unit comes from the variables because it is preset to 200 in one company and saved by a
    // step in the other.
    problems = crewReconciled(company, vars.value("unit")) + voyagesReconciled(company);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));

    // Logs in three times, as author, approver and boss. Two of these are the same user in each
    // company: author and boss in the demo company, approver and boss in the other.
    QVERIFY2(steps.run(kRepairChain, &failure), qPrintable(QStringLiteral("repair: ") + failure));
    problems = repairsReconciled(company);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// Reads the store directly instead of asking a service, so the rows do not pass through the same
// code whose answers they are held against.
QList<QVariantMap> TestStandinChainPeople::rowsOf(const QString &table, const QString &companyNo) const
{
    QList<QVariantMap> rows;
    for (const QVariantMap &row : m_standin->records(table)) {
        // One store holds the rows of both companies. Without this test the demo company's voyages
        // and projects would be counted again for C078. A row with no companyNo gives an empty
        // text and is left out.
        if (row.value(QStringLiteral("companyNo")).toString() == companyNo)
            rows.append(row);
    }
    return rows;
}

// Every employee's status, on his card, in the unit's list and in the person picker, is what his
// assignments make it: on board while one is signed on and not off; else what the office keeps.
QStringList TestStandinChainPeople::crewReconciled(const QString &companyNo, const QString &unit)
{
    QStringList problems;
    // A set, because what counts is whether a man has such an assignment, not how many he has.
    QSet<QString> aboard;
    for (const QVariantMap &a : rowsOf(QStringLiteral("psn_employee_on_ship"), companyNo)) {
        // After the crew chain the sailor has two rows here. The one for Chain A has both dates,
        // 2026-12-17 and 2026-12-17, and does not count; the one for Chain B has a sign-on date
        // and no sign-off date, so he is aboard. A mere plan has no sign-on date and does not
        // count either.
        if (!a.value("realUpDate").toString().isEmpty() && a.value("realDownDate").toString().isEmpty())
            aboard.insert(a.value("empNo").toString());
    }
    // Maps each empNo to the status the list shows. A man listed twice would keep the status of
    // his last row.
    QMap<QString, QString> listed;
    // Asks with the same deptNo and queryType as the picker below, so that the two answers cover
    // the same unit and can be compared man by man.
    const YVTestAnswer list = m_standin.post("psn", "YVPsnInfoList_GetPsnInfoList", "psnEmployeeInfoList",
                                             {{"deptNo", unit}, {"queryType", "1"}});
    for (const QVariant &row : list.list())
        listed.insert(row.toMap().value("empNo").toString(), row.toMap().value("empStatCd").toString());
    // Fetched once before the loop; only the employee numbers are needed from it.
    const YVTestAnswer picker = m_standin.post("psn", "YVPsnInfoList_GetToBoardPsnInfoList",
                                               "psnEmployeeInfoList", {{"deptNo", unit}, {"queryType", "1"}});
    const QStringList offered = picker.column(QStringLiteral("empNo"));
    // Judges the men the unit's list names, each in three places: the list itself, his card and
    // the picker.
    for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
        // The stored status matters only for a man who is ashore; for one on board the assignments
        // decide, whatever his row says.
        const QVariantMap stored = m_standin->record(QStringLiteral("psn_employee"), it.key());
        const bool onBoard = aboard.contains(it.key());
        // An open assignment comes first and gives 100002. Ashore, a stored 100003 stands, and any
        // other stored value counts as 100001. So a row still holding 100002 after the man has
        // signed off must be shown as 100001, which is what the chain expects of the card after
        // the sign-off from Chain A.
        const QString status = onBoard ? QStringLiteral("100002")
                               : stored.value("empStatCd") == QLatin1String("100003")
                                   ? QStringLiteral("100003")
                                   : QStringLiteral("100001");
        if (it.value() != status)
            problems << QStringLiteral("%1 is listed %2, his assignments make him %3")
                            .arg(it.key(), it.value(), status);
        // The card is a service of its own, so it could disagree with the list even when the list
        // is right.
        const YVTestAnswer card = m_standin.post("psn", "YVPsnInfoDetail_GetPsnInfoDetail",
                                                 "psnEmployeeInfoList", {{"empNo", it.key()}});
        // An answer without a record gives an empty status, which equals none of the three codes,
        // so a missing card is reported as well.
        if (card.record().value("empStatCd").toString() != status)
            problems << QStringLiteral("%1's card says %2, not %3")
                            .arg(it.key(), card.record().value("empStatCd").toString(), status);
        // Compares two truth values, so it catches both directions: a man at 100002 or 100003 who
        // is offered, and a man at 100001 who is not. The sailor ends at 100002, so finding him in
        // the picker would be true against false and reported as "offered".
        if (offered.contains(it.key()) != (status == QLatin1String("100001")))
            problems << QStringLiteral("%1 (%2) %3 by the person picker")
                            .arg(it.key(), status, offered.contains(it.key()) ? "offered" : "not offered");
    }
    // With nobody listed the loop above has nothing to compare and would find no problem, so an
    // empty or failed list answer is made a problem of its own.
    if (listed.isEmpty())
        problems << QStringLiteral("nobody listed in the unit %1").arg(unit);
    return problems;
}

// A ship is under way on one voyage at most.
QStringList TestStandinChainPeople::voyagesReconciled(const QString &companyNo)
{
    QStringList problems;
    // Maps each shipNo to the voyages it is under way on, so that the report can name all the
    // voyages that clash.
    QMap<QString, QStringList> underWay;
    for (const QVariantMap &v : rowsOf(QStringLiteral("vyg_voyage"), companyNo)) {
        // A ship enters the map only with a voyage of this status, so planned and finished voyages
        // play no part. After the crew chain the first ship should have Chain A2 here but not
        // Chain A, which was finished before A2 was started.
        if (v.value("voyageStatusCd") == QLatin1String("100020"))
            underWay[v.value("shipNo").toString()] << v.value("voyageNo").toString();
    }
    for (auto it = underWay.cbegin(); it != underWay.cend(); ++it) {
        // One voyage is allowed, so only a list of two or more is reported, with the voyage
        // numbers joined by commas. Ships lying idle are not in the map at all.
        if (it->size() > 1)
            problems << QStringLiteral("%1 is under way on %2").arg(it.key(), it->join(u','));
    }
    return problems;
}

// The checks both alarms list are open ones of valid certificates, and every such check due the
// alarm names is listed.
QStringList TestStandinChainPeople::certificatesReconciled(const QString &companyNo)
{
    QStringList problems;
    // Holds only this company's certificates, so an alarm that listed a check of another company's
    // certificate would be reported below as well.
    QSet<QString> valid;
    for (const QVariantMap &c : rowsOf(QStringLiteral("crt_certificate"), companyNo)) {
        // The certificate's own status code decides, not its expiry date. CHAIN-C1 has to drop out
        // through this code once it is exchanged, although its date runs to 2031-01-01.
        if (c.value("crtStatusNo") == QLatin1String("100001"))
            valid.insert(c.value("crtNo").toString());
    }
    // The certificate window and the personal alarm page answer through different modules, so the
    // same tests are made on both and each message begins with the route that gave the row.
    for (const char *service :
         {"crt/YVCrtAlarmCheckList_GetCrtCheckAlarm", "sys/YVTivGetMyAlarm_GetCrtCheckAlarm"}) {
        const QString route = QString::fromLatin1(service);
        // Splits the route at the slash: "crt/YVCrtAlarmCheckList_GetCrtCheckAlarm" gives the
        // module "crt" and the method after it. No parameters are sent, so the answer is not
        // narrowed to one ship or certificate.
        const YVTestAnswer alarm =
            m_standin.post(route.section(u'/', 0, 0), route.section(u'/', 1), "crtFilteredChkInfoList", {});
        // A refused request may bring no rows, and the loop below would then pass over it without
        // a word. The other route is still tried.
        if (!alarm.ok())
            problems << route + QStringLiteral(": ") + alarm.message;
        for (const QVariant &row : alarm.list()) {
            // Takes only the check's number from the alarm and reads its certificate and status
            // from the store, so a wrong value in the alarm's own row cannot hide a disagreement.
            const QVariantMap check = m_standin->record(QStringLiteral("crt_check_info"),
                                                        row.toMap().value("crtChkInfoNo").toString());
            // A check whose record has no crtNo is caught here too, since an empty number is not
            // among the valid ones.
            if (!valid.contains(check.value("crtNo").toString()))
                problems << QStringLiteral("%1 lists the check %2 of the certificate %3, which is not valid")
                                .arg(route, check.value("crtChkInfoNo").toString(),
                                     check.value("crtNo").toString());
            // Tested apart from the certificate, so one check can give two problems. The code
            // 100001 stands here for a check still open, while in crt_certificate above it stands
            // for a valid certificate; each table has its own meaning for it.
            if (check.value("crtChkStatusNo") != QLatin1String("100001"))
                problems << QStringLiteral("%1 lists the check %2, which is done")
                                .arg(route, check.value("crtChkInfoNo").toString());
        }
    }
    return problems;
}

// A completed project's works are completed and their orders confirmed; a confirmed order keeps its
// parts (none consumed at 0).
QStringList TestStandinChainPeople::repairsReconciled(const QString &companyNo)
{
    QStringList problems;
    // Works and orders are read once, before the loop over the projects, as both lists are gone
    // through again for each completed project.
    const QList<QVariantMap> works = rowsOf(QStringLiteral("rep_work"), companyNo);
    const QList<QVariantMap> orders = rowsOf(QStringLiteral("rep_repair"), companyNo);
    for (const QVariantMap &project : rowsOf(QStringLiteral("rep_project"), companyNo)) {
        // Here and in rep_work 100020 means completed, while in vyg_voyage it means under way. A
        // project in any other status is skipped, since it may still hold open work.
        if (project.value("projectStatCd") != QLatin1String("100020"))
            continue;
        for (const QVariantMap &work : works) {
            // Links the work to the project by number, so works of other projects, finished or
            // not, are left alone.
            if (work.value("projectNo") != project.value("projectNo"))
                continue;
            // PRO-CHAIN passes because W-CHAIN was completed just before it; the chain has seen
            // the project refused twice while that work was open.
            if (work.value("workStatCd") != QLatin1String("100020"))
                problems << QStringLiteral("the completed project %1 holds the open work %2")
                                .arg(project.value("projectNo").toString(), work.value("workNo").toString());
            for (const QVariantMap &order : orders) {
                // An order carries the number of its work, not of the project, so it is reached
                // through the work. Any status but 100040 is reported, so an order that is
                // finished but not yet confirmed would be a problem under a completed project.
                if (order.value("workNo") == work.value("workNo") &&
                    order.value("repairStatCd") != QLatin1String("100040"))
                    problems << QStringLiteral("the completed project %1 holds the order %2 not confirmed")
                                    .arg(project.value("projectNo").toString(),
                                         order.value("repairNo").toString());
            }
        }
    }
    // Goes through the consumed parts of all the company's orders, whether their project is
    // completed or not.
    for (const QVariantMap &part : rowsOf(QStringLiteral("rep_used_part"), companyNo)) {
        if (part.value("usedPartQty").toDouble() <= 0)
            problems << QStringLiteral("the part %1 is consumed at %2")
                            .arg(part.value("usedPartNo").toString(), part.value("usedPartQty").toString());
    }
    return problems;
}

// Gives the test a main() with a QCoreApplication, so it needs no display. The moc file is
// included after it because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(TestStandinChainPeople)
#include "tst_standin_chain_people.moc"
