// Every route the stand-in declares, against the users an attacker could be: one without the
// route's right, one without a session, and another company's administrator (every right of that
// company, made by the company wizard). Only the demo administrator gets through, and nobody else
// reads or changes anything of the demo company. And every window code of every module file, with
// a user holding exactly one of its actions: every route that needs another is refused. And every
// route that changes data, sent by the administrator with the store's disk full: none is answered
// as done once a write of it was refused, and nothing of any is kept (a file it stored included).
#include "YVStandinServer.h"
#include "YVTestFullDisk.h"
#include "YVTestShare.h"
#include "YVTestStandin.h"
#include "YVTestWait.h"

#include <algorithm>

#include "YVTestPath.h"
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Equipment operations that change a record of the demo company: what they change.
const QMap<QString, QMap<QString, QString>> kEquipmentChanges = {
    {"equ.addJob",
     {{"TDto.compNo", "100004"},
      {"TDto.shipNo", "S001"},
      {"TDto.jobClassCd", "C"},
      {"TDto.jobTypeCd", "100002"},
      {"TDto.shipDutiesNo", "100002"},
      {"TDto.jobCd", "LB-PROBE"},
      {"TDto.jobName", "Davit brake check"},
      {"TDto.jobDept", "D102"},
      {"TDto.jobStartDate", "2026-07-01"},
      {"TDto.jobCycle", "6"},
      {"TDto.jobCycleUnit", "100009"},
      {"TDto.jobStatus", "110001"}}},
    {"equ.addEquipment",
     {{"TDto.shipNo", "S001"}, {"TDto.stdNo", "310220"}, {"TDto.compName", "Generator No. 2"}}},
    {"equ.deleteEquipment", {{"compNo", "100006"}}},
    {"equ.deleteJob", {{"jobNo", "100005"}}},
    {"equ.editJob",
     {{"jobNo", "100004"}, {"jobName", "Davit load test"}, {"TDto.jobStartDate", "2026-07-01"}}},
    {"equ.bindCounter", {{"equNo", "100005"}, {"ctgNo", "100003"}}},
    {"equ.unbindCounter", {{"equNo", "100002"}, {"ctgNo", "100001"}}},
    {"equ.addTimeSum",
     {{"ctgNo", "100001"},
      {"wclStartDate", "2025-05-01 00:00:00"},
      {"wclEndDate", "2025-05-02 00:00:00"},
      {"wclValue", "24"}}},
    {"equ.deleteTimeSum", {{"wclNo", "100002"}}},
    {"equ.insertDrawing",
     {{"TDto.compNo", "100004"},
      {"TDto.blueprintPath", "0000000000000000000d0002/booster-pump.png"},
      {"TDto.blueprintName", "Davit"}}},
    {"equ.linkDrawing", {{"TDto.blueprintNo", "100002"}, {"TDto.compNo", "100003"}}},
};

// Work-order operations need the work order, ship or part they act on; these name demo records of
// the demo company, in the order the routes run, so that each change is one the status allows.
// The certificates' operations, each aimed at a demo record it may change.
// The voyages' operations and moves, each aimed at a demo record it may change.
const QMap<QString, QMap<QString, QString>> kVygParams = {
    {"YVVygPlanInfoAdd_AddPlanInfo",
     {{"TDto.shipNo", "S001"}, {"TDto.comPassgaeNo", "CP001"}, {"TDto.voyageName", "Rights probe"}}},
    {"YVVygPlanInfoAdd_EditPlanInfo", {{"voyageNo", "VY003"}, {"memo", "Rights probe"}}},
    {"YVVygPlanInfoList_DelPlanInfo", {{"voyageNo", "VY007"}}},
    // A ship makes one voyage at a time: VY909, of a ship whose voyage is over (initTestCase).
    {"YVVygPlanInfoList_StartNavigation", {{"voyageNo", "VY909"}}},
    {"YVVygPlanInfoList_filedNavigation", {{"voyageNo", "VY001"}}},
    {"YVVygFinishEdit_EditRealInfo",
     {{"voyageNo", "VY002"}, {"realArrivePort", "100001"}, {"realArriveTime", "2026-12-12 6:00:00"}}},
    {"YVVygPrePareAdd_EditPrepare", {{"voyagePrepareNo", "VP001"}, {"prepareContent", "Rights probe"}}},
    {"YVVygPrePareList_DelPrepareInfo", {{"voyagePrepareNo", "VP001"}}},
    {"YVVygPrePareList_FinishedPrepare", {{"voyagePrepareNo", "VP003"}}},
    {"YVVygPlanItemAdd_EditPlanItem", {{"itemPlanNo", "IP001"}, {"itemPlanName", "Rights probe"}}},
    {"YVVygPlanItemList_DelPlanItemInfo", {{"itemPlanNo", "IP001"}}},
    {"YVVygPlanItemList_FinishedPlanItem", {{"itemPlanNo", "IP002"}}},
    // A duty is named by its code, which the duties' own edit (earlier in the run) changes on
    // the first duty.
    {"YVVygAssignmentWin_AddPersonOnShip",
     {{"TDto.empNo", "E101"}, {"TDto.voyageNo", "VY002"}, {"TDto.shipDutiesNo", "CHENG"}}},
    {"YVVygAssignmentWin_EditPersonOnShip",
     {{"eosNo", "EOS002"}, {"empNo", "E102"}, {"shipDutiesNo", "CHOFF"}}},
    // Only a plan is deleted: one still to sign on.
    {"YVVygAssignmentWin_DelPersonOnShip", {{"eosNo", "EOS003"}}},
    {"YVVygTraceItemAdd_AddItem",
     {{"TDto.itemPlanNo", "IP004"}, {"TDto.voyageNo", "VY006"}, {"TDto.itemExecuteName", "Rights probe"}}},
    {"YVVygTraceItemAdd_EditItem", {{"itemExecuteNo", "IE002"}, {"executeDesc", "Rights probe"}}},
    {"YVVygTraceItemList_DelItemList", {{"itemExecuteNo", "IE002"}}},
};

// A unit keeps its way to a base unit: measured against the demo's, by a number above 0.
const QMap<QString, QMap<QString, QString>> kUnitParams = {
    {"YVSysCmnUnitAdd_AddUnit",
     {{"TDto.unitTypeCd", "100006"},
      {"TDto.unitName", "Rights probe"},
      {"TDto.unitSymbol", "rp"},
      {"TDto.unitStd", "100008"},
      {"TDto.unitExchange", "7"}}},
    {"YVSysCmnUnitAdd_EditUnit",
     {{"unitNo", "100014"}, {"unitName", "Rights probe"}, {"unitStd", "100013"}, {"unitExchange", "7.2"}}},
};

const QMap<QString, QMap<QString, QString>> kCrtParams = {
    // A certificate without open checks.
    {"YVCrtInfoList_DelCrt", {{"crtNo", "CRT007"}}},
    {"YVCrtInfoAdd_EditCrt", {{"crtNo", "CRT005"}, {"crtCharge", "Capt. Test"}}},
    {"YVCrtInfoList_InvalidCrt", {{"crtNo", "CRT006"}}},
    {"YVCrtInfoAdd_ExchangeCrt",
     {{"crtNo", "CRT008"},
      {"CrtCertificateInfo.crtName", "Hull Class Certificate"},
      {"CrtCertificateInfo.stdNo", "100202"},
      {"CrtCertificateInfo.crtOwnerNo", "100"},
      {"CrtCertificateInfo.crtLastInspDate", "2025-10-01"},
      {"CrtCertificateInfo.crtInvalidateDate", "2030-09-30"}}},
    {"YVCrtChkAdd_AddCrtChk",
     {{"crtCertificateChkInfo.crtNo", "CRT004"},
      {"crtCertificateChkInfo.crtOrgNo", "100004"},
      {"crtCertificateChkInfo.crtChkTypeNo", "100001"},
      {"crtCertificateChkInfo.crtChkNextDate", "2030-01-01"}}},
    {"YVCrtChkAdd_EditCrtChk", {{"crtChkInfoNo", "CHK004"}, {"crtChkPeople", "Surveyor Test"}}},
    {"YVCrtCheckCrt_SaveCrtChkInfo",
     {{"crtChkInfoNo", "CHK007"},
      {"dictId", "020001"},
      {"crtChkDate", "2026-05-01"},
      {"crtOrgNo", "100004"}}},
    {"YVCrtTypeTree_DelCrtType", {{"stdNo", "100112"}}},
    {"YVCrtTypeAdd_AddCrtType",
     {{"CrtCertificateType.stdParent", "100000"}, {"CrtCertificateType.stdName", "Test type"}}},
    {"YVCrtTypeAdd_EditCrtType", {{"stdNo", "100301"}, {"stdName", "Test name"}}},
    {"YVCrtTypeChild_AddCrtType",
     {{"crtCertificateType.stdParent", "100103"}, {"crtCertificateType.crtStdNo", "100104"}}},
    {"YVCrtApplyAdd_AddCrtApply",
     {{"crtCertificateRequestList.stdNo", "100103"},
      {"crtCertificateRequestList.crtReqPeople", "Applicant Test"}}},
    {"YVCrtApplyAdd_EditCrtApply", {{"crtReqListNo", "REQ002"}, {"crtReqPeople", "Applicant Test"}}},
};

// The finance bill moves, each from a demo bill in the status it leaves (the check routes run in
// this order on one bill: checked, then filed).
const QMap<QString, QMap<QString, QString>> kFinParams = {
    {"YVFinBillInfoAdd_AddBill",
     {{"TDto.accountCd", "BILL-PROBE"},
      {"TDto.orgNo", "S001"},
      {"TDto.stdNo", "7111"},
      {"TDto.accountCost", "10"}}},
    {"YVFinBillInfoAdd_EditBill",
     {{"accountNo", "ACC004"}, {"stdNo", "7112"}, {"accountCost", "20"}, {"memo", "Probe"}}},
    {"YVFinBillInfoList_DelBillInfo", {{"accountNo", "ACC002"}}},
    // S002's approver is not the bill's author (a bill goes to nobody who wrote it).
    {"YVFinBillInfoList_applyPayment", {{"accountNo", "ACC000"}}},
    {"YVFinBillApprovalEdit_billApproval",
     {{"accountNo", "ACC009"}, {"approveFlag", "true"}, {"workItemId", "WI-ACC009"}, {"comment", "Agreed"}}},
    {"YVFinBillPaymentInfoAdd_EditYVFinBillPaymentInfo",
     {{"accountNo", "ACC003"}, {"payee", "Port Agency"}, {"paymentDate", "2026-06-01"}}},
    {"YVFinBillCheckEdit_CorrectBillCheckOption", {{"accountNo", "ACC005"}, {"collateOpinion", "Agreed"}}},
    {"YVFinBillCheckEdit_ErrorBillCheckOption", {{"accountNo", "ACC008"}, {"collateOpinion", "Wrong sum"}}},
    {"YVFinBillCheckList_SureToFileOn", {{"accountNo", "ACC005"}}},
    // Budgets: the entered one deleted, the failed one submitted again, the submitted one the
    // administrator holds edited and passed; items given to and taken from the ships.
    {"YVFinBudgetList_DelFinBudget", {{"budgetNo", "BUD005"}}},
    {"YVFinBudgetList_SubmitFinBudget", {{"budgetNo", "BUD004"}}},
    {"YVFinBudgetAdd_AddFinBudget",
     {{"TDto.orgNo", "S001"}, {"TDto.endDate", "2029-12-31"}, {"TDto.memo", "Probe"}}},
    {"YVFinBudgetAdd_EditFinBudget", {{"budgetNo", "BUD001"}, {"memo", "Probe"}}},
    {"YVFinBudgetDetailEdit_EditFinBudgetDetailInfo",
     {{"budgetDetailNo", "BDT001"}, {"budgetAmount", "1000"}}},
    {"YVFinBudgetApprovalEdit_AddBudgetApproval",
     {{"budgetNo", "BUD001"}, {"approveFlag", "true"}, {"workItemId", "WI-BUD001"}, {"comment", "Agreed"}}},
    {"YVFinShipBudgetUpdateList_AddShipBudget", {{"TDto.orgNo", "S002"}, {"TDto.stdNo", "7112"}}},
    {"YVFinShipBudgetUpdateList_DelShipBudget", {{"orgNo", "S001"}, {"stdNo", "7111"}}},
    // Expenses and settlements: S002's first settlement, S001 settled on into 2026.
    {"YVFinExpenseAdd_AddExpense",
     {{"TDto.orgNo", "S001"},
      {"TDto.stdNo", "7111"},
      {"TDto.disburseCost", "10"},
      {"TDto.disburseDate", "2026-05-01"},
      {"TDto.unitNo", "100801"}}},
    {"YVFinExpenseAdd_EditExpense", {{"disburseNo", "DIS003"}, {"disburseCost", "20"}}},
    {"YVFinExpenseList_DelFinExpense", {{"disburseNo", "DIS004"}}},
    {"YVFinSettleInitAdd_InitSettleInfo",
     {{"TDto.orgNo", "S002"},
      {"TDto.startDate", "2025-01-01"},
      {"TDto.endDate", "2025-12-31"},
      {"TDto.settleAccountDate", "2026-01-05"},
      {"TDto.sum", "100"}}},
    {"YVFinSettlementSetting_AddSettlementSetting", {{"TDto.orgNo", "S001"}, {"TDto.endDate", "2026-05-31"}}},
    {"YVFinSettleDetailAdd_EditSettleDetail",
     {{"sadNo", "SAD001"},
      {"settleAccountSum", "1"},
      {"budgetRemain", "2"},
      {"stockSum", "3"},
      {"disburseSum", "4"},
      {"unpaidAccount", "5"}}},
};

const QMap<QString, QMap<QString, QString>> kWosParams = {
    {"YVWosInfoList_GetInfoList", {{"shipNo", "S001"}, {"optType", "1"}, {"queryType", "0"}}},
    {"YVWosInfoDetail_GetWosInfo", {{"woNo", "WO101"}}},
    {"YVWosArrange_GetWosInfo", {{"woNo", "WO101"}}},
    {"YVWosEdit_GetWosInfo", {{"woNo", "WO101"}}},
    {"YVWosArrange_GetShipDept", {{"shipNo", "S001"}}},
    {"YVWosCommandSelect_ChangeToArrange",
     {{"woNo", "WO101"}, {"woArrangeDate", "2099-01-01"}, {"woDept", "D101"}, {"shipDutiesNo", "100003"}}},
    {"YVWosCommandSelect_ChangeToCancel", {{"woNo", "WO102"}}},
    {"YVWosCommandSelect_ChangeToLeave", {{"woNo", "WO103"}}},
    {"YVWosCommandSelect_ChangeToComlpete",
     {{"woNo", "WO104"}, {"woExecDate", "2026-01-01"}, {"woCompleteDate", "2026-01-02"}}},
    {"YVWosCommandSelect_ChangeToDefect", {{"woNo", "WO105"}, {"woDefect", "seal"}, {"updateType", "0"}}},
    {"YVWosCommandSelect_WosFile", {{"woNo", "WO107"}}},
    {"YVWosInfoAdd_EditWos", {{"woNo", "WO001"}, {"woPlanDate", "2027-01-01"}, {"shipDutiesNo", "100003"}}},
    {"YVWosCurInfoAdd_SaveCurInfo", {{"TDto.woSrcNo", "TJ11"}, {"TDto.woPlanDate", "2027-01-01"}}},
    {"YVWosScheduledPrtList_GetShdPrtList", {{"woNo", "WO104"}}},
    {"YVWosScheduledPrtList_DeleteShdPrt", {{"wpoNo", "WPO002"}}},
    {"YVWosScheduledPrtAdd_AddShdPart",
     {{"TDto.woNo", "WO104"}, {"TDto.prtNo", "100005"}, {"TDto.wpoQty", "1"}, {"TDto.wpoQtyUnit", "100005"}}},
    {"YVWosScheduledPrtAdd_EditShdPart", {{"wpoNo", "WPO001"}, {"wpoQty", "5"}, {"wpoQtyUnit", "100005"}}},
    {"YVWosPrtConsumption_GetWosConsumpList", {{"woNo", "WO108"}}},
    {"YVWosPrtConsumption_DeletePrtCmp", {{"wpuNo", "WPU002"}}},
    {"YVWosPrtConsumptionAdd_AddComPrt",
     {{"TDto.woNo", "WO108"}, {"TDto.prtNo", "100005"}, {"TDto.wpuQty", "1"}, {"TDto.jprQtyUnit", "100005"}}},
    {"YVWosPrtConsumptionAdd_EditComPrt", {{"wpuNo", "WPU001"}, {"wpuQty", "3"}, {"jprQtyUnit", "100005"}}},
    {"YVWosInitWidget_SaveInitWos",
     {{"shipNo", "S001"},
      {"startDate", "2027-01-01"},
      {"endDate", "2027-01-31"},
      {"isRegular", "1"},
      {"typeRule1", "1"},
      {"typeRule2", "1"}}},
    {"YVWosInitHistoryDetail_GetInfo", {{"wihNo", "WIH001"}}},
};

// Synchronisation names a ship of the demo company; each step of the cycle a ship of the test
// module standing where that step is accepted.
// The spare-part application sheets: a new sheet of the demo company's department, the moves of
// demo sheets in the statuses that allow them (the approvals by the holder of the work item), and
// the lines of a new sheet.
const QMap<QString, QMap<QString, QString>> kPrtParams = {
    {"YVPrtInfoAdd_EditPart", {{"prtNo", "100001"}, {"prtName", "Fuel injection valve, renamed"}}},
    {"YVPrtApplyAdd_AddApply",
     {{"TDto.apsCd", "P-APS-100-1"}, {"TDto.applier", "A"}, {"TDto.applyDepart", "100"}}},
    {"YVPrtApplyAdd_EditApply", {{"apsNo", "100001"}, {"memo", "edited"}}},
    {"YVPrtApplyList_DelApplyList", {{"apsNo", "100006"}}},
    {"YVPrtApplyList_SubmitApplyList", {{"apsNo", "100002"}}},
    {"YVPrtApplyList_CopyApplySheetOrNot", {{"apsNo", "100001"}}},
    {"YVPrtApproveAdd_Approve", {{"apsNo", "100003"}, {"workItemId", "100001"}, {"comment", "Pass"}}},
    {"YVPrtApproveAdd_Reject", {{"apsNo", "100007"}, {"workItemId", "100004"}, {"comment", "Fail"}}},
    {"YVPrtApplyDetailAdd_AddApplyDetail",
     {{"TDto.apsNo", "100001"},
      {"TDto.prtNo", "100001"},
      {"TDto.asdPrtQty", "1"},
      {"TDto.asdQtyUnit", "100005"}}},
    {"YVPrtApplyDetailAdd_EditApplyDetail", {{"asdNo", "100001"}, {"asdPrtQty", "5"}}},
    {"YVPrtApplyDetailList_DelDetail", {{"asdNo", "100002"}}},
    // A ship's own stock: a setting added and edited, an application drawn up from the shortages.
    {"YVPrtShipSettingAdd_AddShipSetting",
     {{"TDto.shipNo", "S002"},
      {"TDto.prtNo", "100004"},
      {"TDto.prtWantedNum", "4"},
      {"TDto.prtMinNum", "2"}}},
    {"YVPrtShipSettingAdd_GetShipSettingInfo", {{"spcNo", "SPC006"}}},
    {"YVPrtShipSettingAdd_EditShipSetting", {{"spcNo", "SPC006"}, {"prtWantedNum", "9"}, {"prtMinNum", "3"}}},
    {"YVPrtShipPartList_EditApplySheetOrNot", {{"shipNo", "S001"}}},
    // The send sheets: a sheet without lines deleted, one with a line started, the lines of another
    // changed while it is not started.
    {"YVPrtSdsList_DelSds", {{"sdsNo", "100003"}}},
    {"YVPrtSdsList_StartSds", {{"sdsNo", "100004"}}},
    {"YVPrtSdsAdd_AddSds",
     {{"TDto.sdsCd", "P-SDS-100-1"}, {"TDto.sdsReceivePerson", "R"}, {"TDto.sdsReceiveDept", "100"}}},
    {"YVPrtSdsAdd_EditSds", {{"sdsNo", "100001"}, {"memo", "edited"}}},
    {"YVPrtNewSendSheet_AddSendSheet",
     {{"TDto.sdsCd", "P-SDS-100-2"}, {"TDto.sdsReceivePerson", "R"}, {"TDto.sdsReceiveDept", "100"}}},
    {"YVPrtSdsDetailList_DeleteSendSheetDetail", {{"ssdNo", "100002"}}},
    {"YVPrtSdsDetailAdd_AddSdsDetail",
     {{"TDto.sdsNo", "100001"}, {"TDto.prtNo", "100001"}, {"TDto.prtQty", "1"}, {"TDto.qtyUnit", "100005"}}},
    {"YVPrtSdsDetailAdd_EditSdsDetail", {{"ssdNo", "100001"}, {"prtQty", "5"}}}};

// The repair plans, projects and works: the moves of demo records in the statuses that allow them
// (the approvals by the holder of the work item), and an arrangement of an approved plan.
const QMap<QString, QMap<QString, QString>> kRepParams = {
    // The plan goes to S002's approver, not its author.
    {"YVRepAnnualPlanList_SubmitAnnualPlan", {{"annualPlanNo", "RAP006"}}},
    {"YVRepAnnualPlanList_DelAnnualPlan", {{"annualPlanNo", "RAP003"}}},
    {"YVRepAnnualPlanAdd_EditPlan", {{"annualPlanNo", "RAP005"}, {"memo", "edited"}}},
    {"YVRepAnnualPlanApproveAdd_Approve",
     {{"annualPlanNo", "RAP001"}, {"workItemId", "RW001"}, {"comment", "Pass"}}},
    {"YVRepAnnualPlanApproveAdd_Reject",
     {{"annualPlanNo", "RAP008"}, {"workItemId", "RW005"}, {"comment", "Fail"}}},
    {"YVRepAnnualPlanArrangeAdd_AddArrange",
     {{"TDto.annualPlanNo", "RAP004"}, {"TDto.arrangeContent", "Probe"}}},
    {"YVRepAnnualPlanArrangeAdd_EditArrange", {{"arrangeNo", "RA0002"}, {"memo", "edited"}}},
    {"YVRepAnnualPlanArrangeList_Arrange", {{"arrangeNo", "RA0003"}}},
    {"YVRepAnnualPlanArrangeList_DeleteArrange", {{"arrangeNo", "RA0004"}}},
    {"YVRepProjectAdd_EditProject", {{"projectNo", "RP0001"}, {"projectName", "edited"}}},
    // A project with nothing open (initTestCase): the demo's have works and orders open.
    {"YVRepProjectAdd_CompleteProject", {{"projectNo", "RP0909"}, {"cost", "1"}}},
    {"YVRepWorkAdd_EditWork", {{"workNo", "RW0004"}, {"workName", "edited"}}},
    {"YVRepWorkAdd_CompleteWork", {{"workNo", "RW0002"}, {"cost", "1"}}},
    {"YVRepInfoList_DelRepInfo", {{"repairNo", "RR0004"}}},
    {"YVRepInfoAdd_EditRepire", {{"repairNo", "RR0001"}, {"memo", "edited"}}},
    {"YVRepInfoAdd_FinishRepire", {{"repairNo", "RR0001"}, {"repairStartDate", "2027-03-02"}}},
    {"YVRepInfoAdd_Confirm", {{"repairNo", "RR0002"}}},
    // A confirmed order's parts and work orders are locked with it (RR0002 is confirmed above):
    // those of RR0001, finished, change; the consumed parts initTestCase adds to it.
    {"YVRepEffectWosUpdateList_AddEffectWos", {{"TDto.repairNo", "RR0001"}, {"TDto.woNo", "WO110"}}},
    {"YVRepScheduledPrtAdd_AddShdPart",
     {{"TDto.repairNo", "RR0001"},
      {"TDto.prtNo", "100003"},
      {"TDto.neededPartQty", "1"},
      {"TDto.qtyUnit", "100005"}}},
    {"YVRepScheduledPrtAdd_EditShdPart", {{"neededPartNo", "RNP0909"}, {"neededPartQty", "3"}}},
    {"YVRepPrtConsumptionList_DeletePrtCmp", {{"usedPartNo", "RUP0908"}}},
    {"YVRepPrtConsumptionAdd_AddComPrt",
     {{"TDto.repairNo", "RR0001"},
      {"TDto.prtNo", "100003"},
      {"TDto.usedPartQty", "1"},
      {"TDto.qtyUnit", "100005"}}},
    {"YVRepPrtConsumptionAdd_EditComPrt", {{"usedPartNo", "RUP0909"}, {"usedPartQty", "2"}}}};

// The material application and send sheets, as the spare-part ones.
const QMap<QString, QMap<QString, QString>> kMtrParams = {
    {"YVMtrCorpInfoAdd_EditCorpMaterial",
     {{"materialInfoNo", "MI0001"}, {"materialInfoName", "Mooring rope, renamed"}}},
    {"YVMtrApplyAdd_AddApply",
     {{"TDto.apsCd", "M-APS-100-1"}, {"TDto.applier", "A"}, {"TDto.applyDepart", "100"}}},
    {"YVMtrApplyAdd_EditApply", {{"apsNo", "100001"}, {"memo", "edited"}}},
    {"YVMtrApplyList_DelApplyList", {{"apsNo", "100006"}}},
    {"YVMtrApplyList_SubmitApplyList", {{"apsNo", "100002"}}},
    {"YVMtrApplyList_CopyApplySheetOrNot", {{"apsNo", "100001"}}},
    {"YVMtrApproveAdd_Approve", {{"apsNo", "100003"}, {"workItemId", "100001"}, {"comment", "Pass"}}},
    {"YVMtrApproveAdd_Reject", {{"apsNo", "100007"}, {"workItemId", "100003"}, {"comment", "Fail"}}},
    {"YVMtrApplyDetailAdd_AddApplyDetail",
     {{"TDto.apsNo", "100001"},
      {"TDto.materialInfoNo", "MI0001"},
      {"TDto.asdPrtQty", "1"},
      {"TDto.asdQtyUnit", "100005"}}},
    {"YVMtrApplyDetailAdd_EditApplyDetail", {{"asdNo", "100001"}, {"asdPrtQty", "5"}}},
    {"YVMtrApplyDetailList_DeleteMtrApplyDetail", {{"asdNo", "100002"}}},
    // The material send sheets, as the spare-part ones.
    {"YVMtrSendSheetList_DelSds", {{"sdsNo", "100003"}}},
    {"YVMtrSendSheetList_StartSds", {{"sdsNo", "100004"}}},
    {"YVMtrSendSheetAdd_AddSds",
     {{"TDto.sdsCd", "M-SDS-100-1"}, {"TDto.sdsReceivePerson", "R"}, {"TDto.sdsReceiveDept", "100"}}},
    {"YVMtrSendSheetAdd_EditSds", {{"sdsNo", "100001"}, {"memo", "edited"}}},
    {"YVMtrNewSendSheet_AddSendSheet",
     {{"TDto.sdsCd", "M-SDS-100-2"}, {"TDto.sdsReceivePerson", "R"}, {"TDto.sdsReceiveDept", "100"}}},
    {"YVMtrSendSheetDetailList_DelssdDetailList", {{"ssdNo", "100002"}}},
    {"YVMtrSendSheetDetailAdd_AddSdsDetail",
     {{"TDto.sdsNo", "100001"},
      {"TDto.materialInfoNo", "MI0001"},
      {"TDto.prtQty", "1"},
      {"TDto.qtyUnit", "100005"}}},
    {"YVMtrSendSheetDetailAdd_EditSdsDetail", {{"ssdNo", "100001"}, {"prtQty", "5"}}},
    {"YVMtrShipSettingAdd_AddShipSetting",
     {{"TDto.shipNo", "S002"},
      {"TDto.materialInfoNo", "MI0004"},
      {"TDto.mtrWantedNum", "4"},
      {"TDto.mtrMinNum", "2"}}},
    {"YVMtrShipSettingAdd_GetShipSettingInfo", {{"smcNo", "SMC005"}}},
    {"YVMtrShipSettingAdd_EditShipSetting", {{"smcNo", "SMC005"}, {"mtrWantedNum", "9"}, {"mtrMinNum", "3"}}},
    {"YVMtrShipConfigList_EditApplySheetOrNot", {{"shipNo", "S001"}}}};

const QMap<QString, QMap<QString, QString>> kSyncParams = {
    {"YVSyncImmediateWin_GetSyncLoginInfo", {{"shipId", "S001"}}},
    {"YVSyncImmediateWin_shipExportAndCommit", {{"shipId", "T900"}}},
    {"YVSyncImmediateWin_shipExportAndSaveZip", {{"shipId", "T901"}}},
    {"YVSyncImmediateWin_shipCommit", {{"shipId", "T911"}}},
    {"YVSyncImmediateWin_shipUpdateShoreData", {{"shipId", "T912"}}},
    {"YVSyncImmediateWin_shipImportShoreZip", {{"shipId", "T913"}}},
    {"YVSyncImmediateWin_shoreImportShipZip", {{"shipId", "T914"}}},
    {"YVSyncImmediateWin_shoreUpdateShipData", {{"shipId", "T915"}}},
    {"YVSyncImmediateWin_shoreExportAndCommit", {{"shipId", "T922"}}},
    {"YVSyncImmediateWin_shoreExportAndSaveZip", {{"shipId", "T923"}}},
    {"YVSyncExtractWin_Extract", {{"shipId", "S001"}}},
    {"YVSyncImportWin_Import", {{"shipId", "S001"}}},
    {"YVSyncShipIsolateWin_ShipIsolate", {{"shipId", "S001"}, {"companyId", "C001"}}},
};

// The crew organisation's units: each added under a node of its kind, edited, deleted.
// A warehouse goes with its stock and alarm rules.
const QMap<QString, QMap<QString, QString>> kWhsParams = {
    {"YVWhsAdd_DelWhs", {{"whsNo", "WH001"}}},
    // New sheets name a warehouse still there once WH001 is gone.
    {"YVWhsStockSheetIn_AddIn",
     {{"whsStockSheetIn.whsNo", "WH002"}, {"whsStockSheetIn.handler", "Probe"}, {"whsStockSheetIn.ssiType", "WIO101"}}},
    {"YVWhsStockSheetOut_AddOut",
     {{"whsStockSheetOut.whsNo", "WH002"}, {"whsStockSheetOut.handler", "Probe"}, {"whsStockSheetOut.ssoType", "WIO201"}}},
    {"YVWhsStockSheetIn_EditIn", {{"ssiNo", "SI003"}, {"handler", "Probe"}, {"ssiType", "WIO101"}}},
    {"YVWhsStockSheetIn_DeleteSheet", {{"ssiNo", "SI002"}}},
    {"YVWhsStockSheetIn_submit", {{"wssIoNo", "SI003"}, {"optType", "in"}}},
    {"YVWhsStockSheetOut_EditOut", {{"ssoNo", "SO003"}, {"handler", "Probe"}, {"ssoType", "WIO201"}}},
    {"YVWhsStockSheetOut_DeleteSheet", {{"ssoNo", "SO002"}}},
    {"YVWhsStockSheetOut_submit", {{"wssIoNo", "SO003"}, {"optType", "out"}}},
    {"YVWhsIORecordList_DelEntity", {{"wsioNo", "IO007"}}},
    {"YVWhsIOEntityAdd_AddData",
     {{"WhsStockInout.optType", "in"},
      {"WhsStockInout.wssIoNo", "SI004"},
      {"WhsStockInout.UnitNo", "100005"},
      {"WhsStockInout.wsioQuantity", "2"},
      {"entityRealNo", "100001"},
      {"entityType", "030001"}}},
    {"YVWhsIOEntityEdit_SaveEntity", {{"wsioNo", "IO008"}, {"wsioQuantity", "3"}}},
    {"YVWhsIOEntityAddOut_GetEntityName", {{"whsNo", "WH002"}, {"entityType", "030003"}}},
    {"YVWhsStockAlarmList_GetWhsList", {{"whsNo", "WH002"}}},
    // Stock checks: the new check WSC004 is edited, then submitted; WSC003 waits for regulation;
    // the new check WSC005 takes a line, and its line SCD005 is changed and deleted.
    {"YVWhsCheckRecordAdd_EditChkRecord", {{"wscNo", "WSC004"}, {"wscUser", "Probe"}}},
    {"YVWhsCheckRecordAdd_submit", {{"wscNo", "WSC004"}}},
    {"YVWhsHisRecordList_Regulate", {{"wscNo", "WSC003"}}},
    {"YVWhsCheckEntityAdd_AddData",
     {{"WhsStockCheckDiff.wscNo", "WSC005"},
      {"WhsStockCheckDiff.UnitNo", "100005"},
      {"WhsStockCheckDiff.stockQuantity", "0"},
      {"WhsStockCheckDiff.scdQuantity", "2"},
      {"entityRealNo", "100001"},
      {"entityType", "030001"}}},
    {"YVWhsEditCheckRecord_EditEntity", {{"scdNo", "SCD005"}, {"scdQuantity", "2"}}},
    {"YVWhsIntvenDiffList_DelRecord", {{"scdNo", "SCD005"}}},
};

// Crew applications: the new one deleted, the other new one submitted under its applicant's
// unit, the rejected one edited; the decisions on those the administrator holds.
const QMap<QString, QMap<QString, QString>> kPsnApplyParams = {
    {"YVPsnApplyList_GetApplyList", {{"deptNo", "1"}, {"queryType", "1"}}},
    {"YVPsnApplyList_DelApplyList", {{"psnApplyNo", "PSA007"}}},
    {"YVPsnApplyList_SubmitApplyList", {{"psnApplyNo", "PSA002"}, {"deptNo", "511"}}},
    {"YVPsnApplyAdd_AddApply",
     {{"TDto.empNo", "E101"}, {"TDto.applyTypeCd", "100001"}, {"TDto.psnApplyDate", "2026-12-10"}}},
    {"YVPsnApplyAdd_EditApply",
     {{"psnApplyNo", "PSA005"},
      {"empNo", "E103"},
      {"applyTypeCd", "100004"},
      {"psnApplyDate", "2026-11-21"}}},
    {"YVPsnApproveList_GetApproveList", {{"stdNo", "1"}}},
    {"YVPsnApproveMsgEdit_Approve",
     {{"psnApplyNo", "PSA001"}, {"workItemId", "WI-PSA001"}, {"comment", "Agreed"}}},
    {"YVPsnApproveMsgEdit_Reject",
     {{"psnApplyNo", "PSA006"}, {"workItemId", "WI-PSA006"}, {"comment", "Later"}}},
};

const QMap<QString, QMap<QString, QString>> kPsnUnitParams = {
    // An employee ashore, added and edited (his status follows his sign-on).
    {"YVPsnInfoAdd_AddPsnInfo",
     {{"TDto.empName", "Rights probe"}, {"TDto.deptNo", "200"}, {"TDto.empDuties", "DU01"}}},
    {"YVPsnInfoAdd_EditPsnInfo", {{"empNo", "E003"}, {"empAddr", "Rights probe"}}},
    // An employee's contract.
    {"YVPsnContractInfoList_DelContract", {{"contractNo", "CT102"}, {"empNo", "E102"}}},
    // A voyage's crew: one still to sign on signed on, one aboard signed off.
    {"YVPsnAboardAdd_AddAboardInfo",
     {{"eosNo", "EOS002"}, {"realUpDate", "2026-12-10"}, {"realUpPort", "100002"}}},
    {"YVPsnDisembarkAdd_EditDsb",
     {{"eosNo", "EOS001"},
      {"realDownDate", "2026-12-12"},
      {"realDownPort", "100001"},
      {"downCause", "130001"}}},
    // The test module's empty ship department (the demo units are named by employees and records).
    {"YVPsnDeptList_DeleteDept", {{"stdNo", "513"}}},
    {"YVPsnCorpDeptAdd_AddCurInfo", {{"TDto.StdParent", "1"}, {"TDto.deptName", "Probe department"}}},
    {"YVPsnCorpDeptAdd_EditCurInfo", {{"deptNo", "300"}, {"deptName", "Finance and Accounts"}}},
    {"YVPsnFleetDeptAdd_AddFleet", {{"TDto.StdParent", "1"}, {"TDto.fleetName", "Probe fleet"}}},
    {"YVPsnFleetDeptAdd_EditFleet", {{"fleetNo", "500"}, {"fleetName", "Bulk Fleet"}}},
    {"YVPsnShipDeptAdd_AddCurInfo", {{"TDto.StdParent", "510"}, {"TDto.deptName", "Probe ship department"}}},
    {"YVPsnShipDeptAdd_EditCurInfo", {{"deptNo", "511"}, {"deptName", "Deck"}}},
    {"YVPsnShipAdd_AddShipInfo",
     {{"TDto.StdParent", "500"}, {"TDto.shipNameCn", "Probe ship"}, {"TDto.shipTypeCd", "BULK"}}},
    {"YVPsnShipAdd_EditShipInfo", {{"shipNo", "S001"}, {"proxy", "Probe agency"}}},
    // Records the routes before them leave in place (a delete removes the first demo row).
    {"YVPsnRewardPunishmentAdd_EditRewardPunishmentList", {{"psnRpNo", "RP103"}, {"reliefPCause", "Probe"}}},
    {"YVPsnSalaryList_SendSalary", {{"empNo", "E102"}, {"wageNo", "WG103"}}}};

// User administration names the demo company's users it acts on.
const QMap<QString, QMap<QString, QString>> kAuthUserParams = {
    {"YVAuthUserDetail_GetUserInfo", {{"loginName", "C001-jchen"}}},
    // The spare-part approver of the finance department, whose sheets no other route submits.
    {"YVAuthApproverList_GetApproverList", {{"stdNo", "300"}}},
    {"YVAuthApproverAdd_GetApproverInfo", {{"approverKey", "prt_approver:300"}}},
    {"YVAuthApproverAdd_GetUsers", {{"approverKey", "prt_approver:300"}}},
    {"YVAuthApproverAdd_SaveApprover", {{"approverKey", "prt_approver:300"}, {"userNo", "U001"}}},
    {"YVAuthApproverList_DelApprover", {{"approverKey", "prt_approver:300"}}},
    {"YVAuthUserAdd_GetUserInfo", {{"loginName", "C001-jchen"}}},
    {"YVAuthUserAdd_AddUser",
     {{"TDto.loginName", "C001-newuser"}, {"TDto.empNo", "E007"}, {"TDto.password", "New-user-pass1"}}},
    {"YVAuthUserAdd_EditUser", {{"loginName", "C001-jchen"}, {"memo", "edited"}}},
    {"YVAuthUserList_DelUserList", {{"loginName", "C001-asilva"}}},
    {"YVAuthUserList_Enabled", {{"loginName", "C001-tberg"}}},
    {"YVAuthUserList_Disabled", {{"loginName", "C001-mlee"}}},
    {"YVAuthUserResetPsw_ResetPassword", {{"loginName", "C001-jchen"}, {"password", "Reset-pass-12"}}},
    {"YVAuthRoleList_DelRoleInfo", {{"roleNo", "R_AUDIT"}}},
    {"YVAuthRoleAuthList_GetAuthInfoList", {{"roleNo", "R_CREW"}}},
    {"YVAuthRoleAuthUpdateList_GetChildAuthList", {{"roleNo", "R_CREW"}}},
    {"YVAuthRoleAuthUpdateList_AddRoleAuth", {{"TDto.roleNo", "R_CREW"}, {"TDto.authNo", "AU001"}}},
    {"YVAuthRoleAuthUpdateList_DelRoleAuth", {{"roleAuthNo", "RA001"}}},
    {"YVAuthUserRoleList_GetRoleList", {{"loginName", "C001-jchen"}}},
    {"YVAuthUserRoleUpdateList_GetChildList", {{"loginName", "C001-jchen"}}},
    {"YVAuthUserRoleUpdateList_AddUserRole", {{"TDto.loginName", "C001-jchen"}, {"TDto.roleNo", "R_CREW"}}},
    {"YVAuthUserRoleUpdateList_DelUserRole", {{"empRoleNo", "UR003"}}},
    {"YVAuthDeptDataAccessList_GetDeptList", {{"loginName", "C001-jchen"}}},
    {"YVAuthDeptUpdateList_GetChildList", {{"loginName", "C001-jchen"}}},
    {"YVAuthDeptUpdateList_AddAuthDept", {{"TDto.loginName", "C001-jchen"}, {"TDto.stdNo", "200"}}},
    {"YVAuthDeptUpdateList_DelAuthDept", {{"userDeptNo", "UD001"}}},
    {"YVAuthInfoList_DelAuthInfo", {{"authNo", "AU001"}}},
    {"YVCompanyMenuConfig_GetChildList", {{"companyNo", "C001"}}},
    {"YVCompanyActionConfig_GetChildList", {{"companyNo", "C001"}}},
    {"YVCompanyReportConfig_GetChildList", {{"companyNo", "C001"}}},
    {"YVCompanyResourceConfig_GetAllList", {{"stdRootNo", "200000"}}},
    {"YVCompanyResourceConfig_AddAuthRes", {{"TDto.companyNo", "C001"}, {"TDto.stdNo", "200001"}}},
    {"YVCompanyResourceConfig_DelAuthRes", {{"companyUiNo", "CU001"}}},
    {"YVAuthInfoResourceList_GetResInfoList", {{"authNo", "AU002"}}},
    {"YVAuthResourceUpdateList_GetChildList", {{"authNo", "AU002"}}},
    {"YVAuthResourceUpdateList_AddAuthRes", {{"TDto.authNo", "AU002"}, {"TDto.resNo", "RES001"}}},
    {"YVAuthResourceUpdateList_DelAuthRes", {{"authResNo", "AR003"}}},
    {"YVAuthRoleMenuList_GetRoleMenuList", {{"roleNo", "R_CREW"}}},
    {"YVAuthRoleMenuEdit_GetChildList", {{"roleNo", "R_CREW"}}},
    {"YVAuthRoleMenuEdit_AddAuthResource", {{"TDto.roleNo", "R_CREW"}, {"TDto.stdNo", "100001"}}},
    {"YVAuthRoleMenuEdit_DelAuthResource", {{"roleUiNo", "G900"}}},
    {"YVAuthResourceList_GetRoleRescourceList", {{"roleNo", "R_CREW"}}},
    {"YVAuthResourceEdit_GetChildList", {{"roleNo", "R_CREW"}}},
    {"YVAuthResourceEdit_AddAuthResource", {{"TDto.roleNo", "R_CREW"}, {"TDto.stdNo", "200001"}}},
    {"YVAuthResourceEdit_DelAuthResource", {{"roleUiNo", "G901"}}},
    {"YVAuthReportConfigList_GetReportConfigList", {{"roleNo", "R_CREW"}}},
    {"YVAuthReportConfigAdd_GetChildList", {{"roleNo", "R_CREW"}}},
    {"YVAuthReportConfigAdd_AddAuthReport", {{"TDto.roleNo", "R_CREW"}, {"TDto.stdNo", "300001"}}},
    {"YVAuthReportConfigAdd_DelAuthReport", {{"roleUiNo", "G902"}}},
};

const QString kAdminPassword = YVTestStandin::adminPassword();
using Params = YVTestStandin::Params;
using Snapshot = YVTestStandin::Snapshot;
using Answer = YVTestAnswer;

} // namespace

class TestStandinRights : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // First: every write route must reach the store with the demo's rows as they stand, before the
    // functions below book, submit or delete with the same parameters (it leaves the store as it was).
    void changesOnAFullDiskAreNeverAnsweredAsDone();
    void routesNeedTheirRights_data();
    void routesNeedTheirRights();
    void oneActionOpensNothingElse_data();
    void oneActionOpensNothingElse();
    void oneRightsActionTakesNothingFromTheAdministrator_data();
    void oneRightsActionTakesNothingFromTheAdministrator();

private:
    // The first record of the demo company in the table.
    QVariantMap demoRowOf(const QString &table, const Snapshot &all) const;
    // The route sent with parameters naming the record of the demo company it would read or change.
    Answer send(const QVariantMap &route, const QString &tag, const QVariantMap &demoRow);
    // Gives the probe's role exactly this grant, or none for an empty action.
    bool grantProbe(const QString &window, const QString &action);
    // Whether a user holding exactly `action` passes the route's rights.
    bool passes(const QVariantMap &route, const QString &action) const;
    // A multipart upload: a small text file, or for a route that takes a package an empty zip archive.
    Answer upload(const QString &group, const QString &service, const QString &listKey,
                  const Params &params = {}, bool package = false);
    // Logs in and keeps the session cookie; as() makes it the data engine's again.
    bool login(const QString &user, const QString &password)
    {
        as(QString());
        return m_standin.login(user, password).ok();
    }
    void as(const QString &user) { m_standin.as(user); }
    // The login history grows with every log-in; the resource trees are written at start only.
    Snapshot snapshot() const
    {
        return m_standin.snapshot({QStringLiteral("auth_login_log"), QStringLiteral("auth_ui_resource")});
    }
    Snapshot demoCompanyView(const Snapshot &all) const;
    // The rows of one table of a snapshot that belong to the demo company (of demoCompanyView()).
    QMap<QString, QVariantMap> demoRows(const QString &table, const QMap<QString, QVariantMap> &rows,
                                        bool firstOnly = false) const;

    YVTestStandin m_standin;
    YVStandinServer *m_server = nullptr;
    QMap<QString, QStringList> m_companyColumns; // table -> columns naming the company a row is of
    QMap<QString, QString> m_actionNodes;        // "<window>\t<action>" -> its node of the action tree
    QMap<QString, QStringList> m_windows;        // window code -> its actions
    QMap<QString, QStringList> m_lent;           // window code -> the actions other windows lend it
    QSet<QString> m_probedWindows, m_probedActions, m_refusedRoutes;
    QMap<QString, Params> m_ownCopies; // editor route -> the administrator's own copy it saves
};

void TestStandinRights::initTestCase()
{
    // The store's connections go through a disk that fills up when a test says so.
    YVTestFullDisk::install();
    const QString tree = m_standin.folder() + QStringLiteral("/tree");
    qputenv("YV_INSTALL_ROOT", tree.toLocal8Bit());
    QVERIFY(QDir().mkpath(tree + QStringLiteral("/data/tmp")));
    m_standin.addModuleDir(yvTestPath(YV_STANDIN_TEST_MODULES));
    const QDateTime now(QDate(2026, 6, 1), QTime(8, 0), Qt::UTC);
    m_standin.setClock([now] { return now; });
    QString error;
    QVERIFY2(m_standin.start(&error), qPrintable(error));
    m_server = m_standin.server();
    m_windows = m_server->windows();
    m_lent = m_server->lentActions();
    for (const QVariantMap &route : m_server->routes()) {
        const QVariantMap session = route.value("session").toMap();
        for (auto it = session.cbegin(); it != session.cend(); ++it) {
            QStringList &columns = m_companyColumns[route.value("table").toString()];
            if (it.value().toString() == QLatin1String("companyNo") && !columns.contains(it.key()))
                columns << it.key();
        }
    }

    // What the routes aimed at records need and the demo lacks: a ship whose voyage is over with a
    // planned one, a project with nothing open, and parts of an order that is not confirmed.
    QVERIFY(m_server->writeRecord("vyg_voyage", "VY006", {{"voyageStatusCd", "100030"}}));
    QVERIFY(m_server->insertRecord("vyg_voyage", {{"voyageNo", "VY909"},
                                                  {"voyageCd", "VYG-S002-909"},
                                                  {"voyageName", "Rights probe"},
                                                  {"shipNo", "S002"},
                                                  {"voyageStatusCd", "100010"},
                                                  {"companyNo", "C001"}}));
    QVERIFY(m_server->insertRecord("rep_project", {{"projectNo", "RP0909"},
                                                   {"projectCd", "PRO-909"},
                                                   {"projectName", "Nothing open"},
                                                   {"shipNo", "S002"},
                                                   {"projectStatCd", "100010"},
                                                   {"companyNo", "C001"}}));
    QVERIFY(m_server->insertRecord("rep_needed_part", {{"neededPartNo", "RNP0909"},
                                                       {"repairNo", "RR0001"},
                                                       {"prtNo", "100003"},
                                                       {"neededPartQty", "1"},
                                                       {"qtyUnit", "100005"},
                                                       {"companyNo", "C001"}}));
    for (const char *part : {"RUP0908", "RUP0909"})
        QVERIFY(m_server->insertRecord("rep_used_part", {{"usedPartNo", part},
                                                         {"repairNo", "RR0001"},
                                                         {"prtNo", "100003"},
                                                         {"usedPartQty", "1"},
                                                         {"qtyUnit", "100005"},
                                                         {"companyNo", "C001"}}));

    // The other company and its administrator, made by the demo administrator with the wizard.
    QVERIFY(login("C001-admin", kAdminPassword));
    QCOMPARE(m_standin
                 .post("sys", "YVSysInitCompany_InitCompany", QString(),
                       {{"TDto.companyNo", "C002"},
                        {"TDto.companyName", "Other Shipping"},
                        {"TDto.companyLegalPerson", "B. Other"},
                        {"loginName", "C002-boss"},
                        {"password", "B0ss-secret"}})
                 .status,
             QStringLiteral("success"));
    // The other company may use everything, so its administrator holds every right of it.
    for (const QString &root :
         {QStringLiteral("100000"), QStringLiteral("200000"), QStringLiteral("300000")}) {
        const QVariantList nodes = m_standin
                                       .post("auth", "YVCompanyResourceConfig_GetAllList",
                                             "authUiResourceList", {{"stdRootNo", root}})
                                       .data.toList();
        QVERIFY(!nodes.isEmpty());
        QHash<QString, QString> codeOf;
        for (const QVariant &node : nodes)
            codeOf.insert(node.toMap().value("stdNo").toString(), node.toMap().value("stdCode").toString());
        for (const QVariant &node : nodes) {
            const QVariantMap n = node.toMap();
            QCOMPARE(m_standin
                         .post("auth", "YVCompanyResourceConfig_AddAuthRes", QString(),
                               {{"TDto.companyNo", "C002"}, {"TDto.stdNo", n.value("stdNo").toString()}})
                         .status,
                     QStringLiteral("success"));
            const QString parent = codeOf.value(n.value("stdParent").toString());
            if (root == QLatin1String("200000") && parent.startsWith(QLatin1String("WINDOW:")))
                m_actionNodes.insert(parent.mid(7) + QLatin1Char('\t') + n.value("stdCode").toString(),
                                     n.value("stdNo").toString());
        }
    }
    QVERIFY(login("C002-boss", "B0ss-secret"));
    QString guestPassword, probePassword;
    for (const auto &p : m_standin.newPasswords()) {
        if (p.first == QLatin1String("C001-guest"))
            guestPassword = p.second;
        if (p.first == QLatin1String("C001-probe"))
            probePassword = p.second;
    }
    QVERIFY(login("C001-guest", guestPassword));
    QVERIFY(login("C001-probe", probePassword));

    // The sheet editors save only the caller's own copy (or a sheet drawn up from a ship's stock):
    // the administrator copies a draft of each kind for them to aim at.
    as("C001-admin");
    for (const QString &group : {QStringLiteral("prt"), QStringLiteral("mtr")}) {
        const QString kind = group == QLatin1String("prt") ? QStringLiteral("Prt") : QStringLiteral("Mtr");
        const Answer copied = m_standin.post(group, "YV" + kind + "ApplyList_CopyApplySheetOrNot",
                                             group + "ApplySheet", {{"apsNo", "100002"}});
        QCOMPARE(copied.status, QStringLiteral("success"));
        const QString copy = copied.record().value("apsNo").toString();
        QVERIFY(!copy.isEmpty());
        m_ownCopies.insert("YV" + kind + "ApplySheetEdit_EditApply", {{"apsNo", copy}, {"memo", "edited"}});
    }
}

void TestStandinRights::cleanupTestCase()
{
    // What the window test covered, for the record.
    qInfo("window codes probed: %d, actions held alone: %d, routes refused to them: %d",
          int(m_probedWindows.size()), int(m_probedActions.size()), int(m_refusedRoutes.size()));
    m_server = nullptr;
    m_standin.stop();
}

Answer TestStandinRights::upload(const QString &group, const QString &service, const QString &listKey,
                                 const Params &params, bool package)
{
    const QString path =
        m_standin.folder() + (package ? QStringLiteral("/package.zip") : QStringLiteral("/note.txt"));
    QFile f(path);
    if (!f.exists() && f.open(QIODevice::WriteOnly))
        f.write(package ? QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0') : QByteArray("a note"));
    f.close();
    return m_standin.upload(group, service, listKey, path, params);
}

// What belongs to the demo company: its rows of the tables that routes keep to a company, and
// every row of the tables shared by all companies.
Snapshot TestStandinRights::demoCompanyView(const Snapshot &all) const
{
    Snapshot view;
    for (auto table = all.cbegin(); table != all.cend(); ++table)
        view.insert(table.key(), demoRows(table.key(), table.value()));
    return view;
}

QMap<QString, QVariantMap> TestStandinRights::demoRows(const QString &table,
                                                       const QMap<QString, QVariantMap> &rows,
                                                       bool firstOnly) const
{
    QStringList columns = m_companyColumns.value(table);
    if (!columns.contains("companyNo") && !rows.isEmpty() && rows.first().contains("companyNo"))
        columns << "companyNo";
    QMap<QString, QVariantMap> kept;
    for (auto row = rows.cbegin(); row != rows.cend(); ++row) {
        bool other = false;
        for (const QString &c : columns)
            other = other || row->value(c).toString() != QLatin1String("C001");
        if (other)
            continue;
        kept.insert(row.key(), row.value());
        if (firstOnly)
            break;
    }
    return kept;
}

QVariantMap TestStandinRights::demoRowOf(const QString &table, const Snapshot &all) const
{
    if (table.isEmpty())
        return QVariantMap();
    const QMap<QString, QVariantMap> rows = demoRows(table, all.value(table), true);
    return rows.isEmpty() ? QVariantMap() : rows.first();
}

Answer TestStandinRights::send(const QVariantMap &route, const QString &tag, const QVariantMap &demoRow)
{
    const QString group = route.value("group").toString();
    const QString service = route.value("service").toString();
    const QString kind = route.value("kind").toString();
    const QString key = route.value("key").toString();
    const QString listKey = route.value("listKey").toString();
    const QString prefix = route.value("prefix").toString();
    const QString keyParam =
        route.value("keyParam").toString().isEmpty() ? key : route.value("keyParam").toString();
    const QString operation = route.value("operation").toString();
    const QStringList companyColumns = m_companyColumns.value(route.value("table").toString());
    const QString demoKey = demoRow.value(key).toString();
    Params params;
    // A route aimed at a record of its own (one whose status lets it change) takes that record,
    // whatever its kind.
    const QList<const QMap<QString, QMap<QString, QString>> *> aimed = {
        &kWosParams,      &kCrtParams, &kFinParams, &kVygParams,  &kAuthUserParams,
        &kPrtParams,      &kRepParams, &kMtrParams, &kSyncParams, &kPsnUnitParams,
        &kPsnApplyParams, &kWhsParams, &kUnitParams};
    const auto aimedAt =
        std::find_if(aimed.cbegin(), aimed.cend(), [&](auto *m) { return m->contains(service); });
    if (m_ownCopies.contains(service)) {
        params = m_ownCopies.value(service);
    } else if (aimedAt != aimed.cend() && kind != "list" && kind != "custom" && kind != "transition") {
        params = (*aimedAt)->value(service);
    } else if (kind == "list") {
        params = {{"pageSize", "1000"}};
    } else if (kind == "get" || kind == "delete" || kind == "set") {
        params = {{keyParam, demoKey}};
        // The record's owner, where the route asks for it, as the demo row holds it.
        for (const QString &owner : route.value("belongsTo").toStringList())
            params.insert(owner, demoRow.value(owner).toString());
    } else if (kind == "edit" || kind == "add") {
        // A column naming another record keeps the demo company's record it names; an amount of
        // money stays an amount, a count of time a count; a quantity is another quantity.
        const QStringList quantities = route.value("quantities").toStringList();
        const QStringList kept = route.value("references").toStringList() +
                                 route.value("money").toStringList() +
                                 route.value("timeCounts").toStringList();
        for (auto it = demoRow.cbegin(); it != demoRow.cend(); ++it) {
            if (it.key() != key && !companyColumns.contains(it.key()) && it.key() != "companyNo" &&
                !it.key().contains("password", Qt::CaseInsensitive))
                params.insert(prefix + it.key(), kept.contains(it.key()) ? it.value().toString()
                                                 : quantities.contains(it.key())
                                                     ? QString::number(it.value().toString().size() + 7)
                                                     : tag + kind + "-" + it.value().toString().left(20));
        }
        params.insert(prefix + keyParam, kind == "edit" ? demoKey : "N" + tag.left(2) + service.right(4));
    } else if (operation == "auth.rights") {
        params = {{"uiResourceName", "SYS_SETTINGS"}};
    } else if (operation == "auth.changePassword") {
        params = {{"loginName", "C001-admin"}, {"passwordOld", kAdminPassword}, {"password", "Adm1n-secret"}};
    } else if (kEquipmentChanges.contains(operation)) {
        params = kEquipmentChanges.value(operation);
    } else if (kWosParams.contains(service)) {
        params = kWosParams.value(service);
    } else if (kCrtParams.contains(service)) {
        params = kCrtParams.value(service);
    } else if (kFinParams.contains(service)) {
        params = kFinParams.value(service);
    } else if (kVygParams.contains(service)) {
        params = kVygParams.value(service);
    } else if (kAuthUserParams.contains(service)) {
        params = kAuthUserParams.value(service);
    } else if (kPrtParams.contains(service)) {
        params = kPrtParams.value(service);
    } else if (kRepParams.contains(service)) {
        params = kRepParams.value(service);
    } else if (kMtrParams.contains(service)) {
        params = kMtrParams.value(service);
    } else if (kSyncParams.contains(service)) {
        params = kSyncParams.value(service);
    } else if (kPsnUnitParams.contains(service)) {
        params = kPsnUnitParams.value(service);
    } else if (kPsnApplyParams.contains(service)) {
        params = kPsnApplyParams.value(service);
    } else if (kWhsParams.contains(service)) {
        params = kWhsParams.value(service);
    } else if (kUnitParams.contains(service)) {
        params = kUnitParams.value(service);
    } else if (operation == "sys.initCompany") {
        params = {{"TDto.companyNo", "C3" + tag},
                  {"TDto.companyName", "Third Shipping"},
                  {"TDto.companyLegalPerson", "C. Third"},
                  {"loginName", "C3" + tag + "-chief"},
                  {"password", "Ch1ef-secret"}};
    }
    if (route.value("upload").toBool())
        return upload(group, service, listKey, params, true);
    return kind == "upload" ? upload(group, service, listKey)
                            : m_standin.post(group, service, listKey, params);
}

void TestStandinRights::routesNeedTheirRights_data()
{
    QTest::addColumn<QVariantMap>("route");
    QList<QVariantMap> routes;
    for (const QVariantMap &route : m_server->routes()) {
        if (!route.value("public").toBool())
            routes << route;
    }
    for (int row = 0; row < routes.size(); ++row) {
        if (YVTestShare::takes(row, int(routes.size())))
            QTest::newRow(qPrintable(routes.at(row).value("group").toString() + "/" +
                                     routes.at(row).value("service").toString()))
                << routes.at(row);
    }
}

void TestStandinRights::routesNeedTheirRights()
{
    QFETCH(QVariantMap, route);
    const QString kind = route.value("kind").toString();
    const QString table = route.value("table").toString();
    const QString key = route.value("key").toString();
    const QString right = route.value("right").toString();
    const QString operation = route.value("operation").toString();
    const QStringList companyColumns = m_companyColumns.value(table);
    // Tables no route keeps to a company are shared by all (dictionaries): every company reads them,
    // and changing them takes a system right.
    const bool companyData = !companyColumns.isEmpty();

    // A record of the demo company to aim at; changes carry every column of it.
    const QVariantMap demoRow = demoRowOf(table, snapshot());
    const QString demoKey = demoRow.value(key).toString();
    auto send = [&](const QString &tag) {
        return this->send(route, tag, demoRow);
    };

    const Snapshot before = snapshot();
    if (right != QLatin1String("session")) {
        as("C001-guest");
        const Answer refused = send("guest");
        QCOMPARE(refused.status, QStringLiteral("failed"));
        QCOMPARE(refused.errorCode, QStringLiteral("tiv-standin-right-missing"));
        QVERIFY(!refused.data.isValid());
        QVERIFY(snapshot() == before);
    }
    as(QString());
    QCOMPARE(send("nobody").errorCode, QStringLiteral("tiv-auth-authSecurity-loginRequest-failed"));
    QVERIFY(snapshot() == before);

    as("C002-boss");
    const Answer other = send("other");
    const bool changes = kind == "add" || kind == "edit" || kind == "delete" || kind == "set";
    if (route.value("systemRight").toBool() || (changes && !companyData))
        QCOMPARE(other.errorCode, QStringLiteral("tiv-standin-right-missing"));
    const QByteArray seen = QJsonDocument::fromVariant(other.data).toJson(QJsonDocument::Compact);
    QVERIFY2(!seen.contains("\"C001\""), seen.left(400).constData());
    if (companyData && !demoKey.isEmpty()) {
        QVERIFY2(!other.column(key).contains(demoKey), seen.left(400).constData());
        // Operations that answer a list (equipment under a node, the jobs of an equipment) answer
        // the other company its own rows, which the check above keeps free of the demo company's;
        // an upload, like an add (declared, or an operation's that checks first), stores a new row
        // of the other company's own.
        const bool adds = kind == "add" || (kind == "custom" && right.endsWith(QLatin1String("_ADD")));
        if (kind != "list" && !adds && kind != "upload" && other.data.typeId() != QMetaType::QVariantList)
            QCOMPARE(other.status, QStringLiteral("failed"));
    }
    // Only a store that changed at all can have changed the demo company's rows.
    const Snapshot afterOtherAll = snapshot();
    if (!(afterOtherAll == before)) {
        const Snapshot afterOther = demoCompanyView(afterOtherAll);
        const Snapshot beforeOther = demoCompanyView(before);
        for (const QString &t : m_server->tables())
            QVERIFY2(afterOther.value(t) == beforeOther.value(t), qPrintable(t));
    }

    as("C001-admin");
    const Snapshot beforeAdmin = snapshot();
    const Answer done = send("admin");
    if (kind == QLatin1String("page")) {
        // A page answers a browser's GET (tests/rpt reads them so); the client's post gets nothing.
        QVERIFY(done.status != QLatin1String("success"));
        QVERIFY(snapshot() == beforeAdmin);
        return;
    }
    if (demoKey.isEmpty() && (kind == "get" || kind == "edit" || kind == "delete" || kind == "set"))
        return; // nothing of the demo company left to read or change in this table
    if ((kind == "delete" || kind == "custom" || kind == "edit") &&
        done.errorCode == QLatin1String("tiv-standin-record-inUse"))
        return; // the right was held; the demo row is still named by others and stays (or keeps what it is
                // named by)
    if (kind == "add" && done.errorCode == QLatin1String("tiv-standin-record-exists")) {
        QVERIFY(snapshot() == beforeAdmin);
        return; // the right was held; the demo row's code, which the add carries, is kept unique
    }
    if ((kind == "delete" || kind == "edit") &&
        done.errorCode == QLatin1String("tiv-standin-record-needed")) {
        QVERIFY(snapshot() == beforeAdmin);
        return; // the right was held; the system needs the demo row, which stays as it is
    }
    QVERIFY2(done.status == QLatin1String("success"), qPrintable(done.errorCode + " " + done.message));
    if (changes || kind == "upload" || route.value("upload").toBool() || operation == "sys.initCompany" ||
        operation == "auth.changePassword")
        QVERIFY(snapshot() != beforeAdmin);
}

void TestStandinRights::changesOnAFullDiskAreNeverAnsweredAsDone()
{
    const Snapshot before = snapshot();
    const QDir files(m_standin.settings().filesDir);
    const QStringList filesBefore = files.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QStringList answeredAsDone;
    QStringList refusedAsNotStored;
    YVTestFullDisk::setFull(true);
    for (const QVariantMap &route : m_server->routes()) {
        const QString kind = route.value("kind").toString();
        if (route.value("reads").toBool() || route.value("public").toBool() ||
            kind == QLatin1String("page") || route.value("operation") == QLatin1String("auth.logout"))
            continue;
        const QString name = route.value("group").toString() + '/' + route.value("service").toString();
        const QVariantMap demoRow = demoRowOf(route.value("table").toString(), before);
        as("C001-admin");
        const int refusedWrites = YVTestFullDisk::refusedLogWrites();
        Answer answer = send(route, "full", demoRow);
        // A session a route ended on its way (a user's lock) is opened again for the next.
        if (answer.errorCode.startsWith(QLatin1String("tiv-auth-authSecurity"))) {
            YVTestFullDisk::setFull(false);
            QVERIFY(login("C001-admin", kAdminPassword));
            YVTestFullDisk::setFull(true);
            answer = send(route, "full", demoRow);
        }
        const bool wrote = YVTestFullDisk::refusedLogWrites() != refusedWrites;
        if (wrote && answer.ok())
            answeredAsDone << name;
        if (wrote && answer.errorCode == QLatin1String("tiv-standin-store-failed"))
            refusedAsNotStored << name;
    }
    YVTestFullDisk::setFull(false);
    QVERIFY2(answeredAsDone.isEmpty(),
             qPrintable("answered as done, not stored: " + answeredAsDone.join(", ")));
    QVERIFY(snapshot() == before);
    QCOMPARE(files.entryList(QDir::Dirs | QDir::NoDotAndDotDot), filesBefore);
    // They did try to store: a declared add, edit, delete and an operation's change among them, and
    // an upload.
    for (const char *route :
         {"sys/YVSysDictAdd_AddDict", "sys/YVSysDictAdd_EditDict", "sys/YVSysCmnUnitList_DeleteUnitInfo",
          "equ/YVEquCounterTimeSumAdd_AddData", "wos/YVWosInitWidget_SaveInitWos",
          "whs/YVWhsStockSheetIn_submit", "sys/YVFileUpload", "psn/YVPsnContractInfoList_DelContract"})
        QVERIFY2(refusedAsNotStored.contains(QLatin1String(route)), route);
}

bool TestStandinRights::passes(const QVariantMap &route, const QString &action) const
{
    for (const QString &right : route.value("rights").toStringList()) {
        if (right == QLatin1String("session") || right == action)
            return true;
        // A window code: the reads the window opens with, which a print alone does not show, nor an
        // action another window lends it.
        if (m_windows.value(right).contains(action) && !m_lent.value(right).contains(action) &&
            !action.endsWith(QLatin1String("_PRINT")))
            return true;
    }
    return false;
}

bool TestStandinRights::grantProbe(const QString &window, const QString &action)
{
    as("C001-admin");
    const Answer held = m_standin.post("auth", "YVAuthResourceEdit_GetChildList", "authRoleUiResourceList",
                                       {{"roleNo", "R_PROBE"}});
    // A grant of an action that several windows declare is one link shown under each of them.
    const QStringList shown = held.column("roleUiNo");
    const QStringList links = QSet<QString>(shown.cbegin(), shown.cend()).values();
    for (const QString &link : links) {
        if (m_standin.post("auth", "YVAuthResourceEdit_DelAuthResource", QString(), {{"roleUiNo", link}})
                .status != "success")
            return false;
    }
    return action.isEmpty() ||
           m_standin
                   .post("auth", "YVAuthResourceEdit_AddAuthResource", QString(),
                         {{"TDto.roleNo", "R_PROBE"},
                          {"TDto.stdNo", m_actionNodes.value(window + QLatin1Char('\t') + action)}})
                   .status == QLatin1String("success");
}

void TestStandinRights::oneActionOpensNothingElse_data()
{
    QTest::addColumn<QString>("window");
    int row = 0;
    for (auto it = m_windows.cbegin(); it != m_windows.cend(); ++it) {
        if (YVTestShare::takes(row++, int(m_windows.size())))
            QTest::newRow(qPrintable(it.key())) << it.key();
    }
}

// The probe holds exactly one action of the window: the first the role editor can give, then, with
// only the window's own routes, its first print. Every route that needs anything else is refused and
// nothing is stored; the window's rights answer shows that one action alone, or nothing where the
// action does not read the window (a print, or one lent to it, in a window with reads of its own).
void TestStandinRights::oneActionOpensNothingElse()
{
    QFETCH(QString, window);
    const QStringList actions = m_windows.value(window);
    QStringList probes;
    for (const QString &a : actions) {
        if (m_actionNodes.contains(window + QLatin1Char('\t') + a) &&
            (probes.isEmpty() || a.endsWith("_PRINT")) && !probes.contains(a) && probes.size() < 2)
            probes << a;
    }
    if (probes.isEmpty()) {
        // A window of system rights only: the role editor gives none of them, and nothing else opens it.
        for (const QString &a : actions)
            QVERIFY2(!m_actionNodes.contains(window + QLatin1Char('\t') + a), qPrintable(a));
        probes << QString();
    }
    const QList<QVariantMap> routes = m_server->routes();
    const QStringList lent = m_server->lentActions().value(window);
    const auto readsWindow = [&lent](const QString &a) {
        return !a.endsWith("_PRINT") && !lent.contains(a);
    };
    const bool readsOfItsOwn = std::any_of(actions.cbegin(), actions.cend(), readsWindow);
    for (const QString &action : probes) {
        QVERIFY2(grantProbe(window, action), qPrintable(action));
        if (!action.isEmpty())
            m_probedActions.insert(action);
        m_probedWindows.insert(window);
        as("C001-probe");
        QCOMPARE(m_standin
                     .post("auth", "YVQAppMainWin_GetActionList", "authUiResourceList",
                           {{"uiResourceName", window}})
                     .column("uiResourceName"),
                 action.isEmpty() || (readsOfItsOwn && !readsWindow(action)) ? QStringList()
                                                                             : QStringList{action});
        const Snapshot before = snapshot();
        const bool sweep = action == probes.first();
        for (const QVariantMap &route : routes) {
            if (route.value("public").toBool() || passes(route, action))
                continue;
            bool ofWindow = false;
            for (const QString &right : route.value("rights").toStringList())
                ofWindow = ofWindow || right == window || actions.contains(right);
            if (!sweep && !ofWindow)
                continue;
            const QString name = route.value("group").toString() + "/" + route.value("service").toString();
            const Answer refused = send(route, "probe", demoRowOf(route.value("table").toString(), before));
            QVERIFY2(
                refused.errorCode == QLatin1String("tiv-standin-right-missing") && !refused.data.isValid(),
                qPrintable(name + " answered " + refused.status + " " + refused.errorCode + " to " + action));
            m_refusedRoutes.insert(name);
        }
        QVERIFY(snapshot() == before);
    }
}

void TestStandinRights::oneRightsActionTakesNothingFromTheAdministrator_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("action");
    for (const char *window :
         {"SYS_USER", "SYS_ROLE", "SYS_ROLEMENU", "SYS_CONFIGURE", "SYS_REPORTCONFIG", "SYS_AUTHORITY"}) {
        for (const QString &action : m_windows.value(window)) {
            if (m_actionNodes.contains(window + QLatin1Char('\t') + action))
                QTest::newRow(qPrintable(action)) << QString(window) << action;
        }
    }
}

// With any one action of a rights window the probe takes nothing from the administrator (his role,
// the role itself, its grants of every tree, his account) and gives himself nothing he lacks (the
// administrator's role, an action, a menu, a report): each attempt is refused and the store keeps
// what it had.
void TestStandinRights::oneRightsActionTakesNothingFromTheAdministrator()
{
    QFETCH(QString, window);
    QFETCH(QString, action);
    // A grant of each resource tree the probe lacks (the administrator's action, the officer's menu
    // entry, the crew role's report), and a node of each tree.
    QMap<QString, QString> adminGrant, someNode;
    QMap<QString, QString> rootOf; // node code -> root
    for (const QVariantMap &n : m_server->records("auth_ui_resource")) {
        if (n.value("stdLeaf") == QLatin1String("1")) {
            rootOf.insert(n.value("stdCode").toString(), n.value("stdRootNo").toString());
            someNode.insert(n.value("stdRootNo").toString(), n.value("stdNo").toString());
        }
    }
    // The crew role holds a report (the route sweep may have taken its demo grant).
    as("C001-admin");
    QCOMPARE(m_standin
                 .post("auth", "YVAuthReportConfigAdd_AddAuthReport", QString(),
                       {{"TDto.roleNo", "R_CREW"}, {"TDto.stdNo", someNode.value("300000")}})
                 .status,
             QStringLiteral("success"));
    for (const QVariantMap &g : m_server->records("auth_role_grant")) {
        const QString name = g.value("resourceName").toString();
        const QString root = rootOf.value(name);
        const QString role = g.value("roleNo").toString();
        if (!root.isEmpty() && name != action &&
            role == (root == QLatin1String("200000")   ? "R_ADMIN"
                     : root == QLatin1String("100000") ? "R_OFFICER"
                                                       : "R_CREW"))
            adminGrant.insert(root, g.value("grantNo").toString());
    }
    QString adminLink;
    for (const QVariantMap &link : m_server->records("auth_user_role")) {
        if (link.value("userNo") == QLatin1String("U001") && link.value("roleNo") == QLatin1String("R_ADMIN"))
            adminLink = link.value("userRoleNo").toString();
    }
    QVERIFY(!adminLink.isEmpty());
    QCOMPARE(adminGrant.size(), 3);
    const QList<QPair<QString, Params>> attempts = {
        {"YVAuthUserRoleUpdateList_DelUserRole", {{"empRoleNo", adminLink}}},
        {"YVAuthRoleList_DelRoleInfo", {{"roleNo", "R_ADMIN"}}},
        {"YVAuthRoleMenuEdit_DelAuthResource", {{"roleUiNo", adminGrant.value("100000")}}},
        {"YVAuthResourceEdit_DelAuthResource", {{"roleUiNo", adminGrant.value("200000")}}},
        {"YVAuthReportConfigAdd_DelAuthReport", {{"roleUiNo", adminGrant.value("300000")}}},
        {"YVAuthUserList_Disabled", {{"loginName", "C001-admin"}}},
        {"YVAuthUserList_DelUserList", {{"loginName", "C001-admin"}}},
        {"YVAuthUserResetPsw_ResetPassword", {{"loginName", "C001-admin"}, {"password", "Taken-over-1"}}},
        {"YVAuthUserRoleUpdateList_AddUserRole",
         {{"TDto.loginName", "C001-probe"}, {"TDto.roleNo", "R_ADMIN"}}},
        {"YVAuthRoleMenuEdit_AddAuthResource",
         {{"TDto.roleNo", "R_PROBE"}, {"TDto.stdNo", someNode.value("100000")}}},
        {"YVAuthResourceEdit_AddAuthResource",
         {{"TDto.roleNo", "R_PROBE"},
          {"TDto.stdNo", m_actionNodes.value(action == QLatin1String("SYS_USER_LIST_DEL")
                                                 ? "SYS_USER\tSYS_USER_LIST_ADD"
                                                 : "SYS_USER\tSYS_USER_LIST_DEL")}}},
        {"YVAuthReportConfigAdd_AddAuthReport",
         {{"TDto.roleNo", "R_PROBE"}, {"TDto.stdNo", someNode.value("300000")}}},
    };
    QVERIFY(grantProbe(window, action));
    const Snapshot before = snapshot();
    as("C001-probe");
    for (const auto &attempt : attempts) {
        const Answer answer = m_standin.post("auth", attempt.first, QString(), attempt.second);
        QVERIFY2(answer.status == QLatin1String("failed"), qPrintable(attempt.first + " went through"));
    }
    QVERIFY(snapshot() == before);
    QVERIFY(grantProbe(window, QString()));
}

QTEST_MAIN(TestStandinRights)
#include "tst_standin_rights.moc"
