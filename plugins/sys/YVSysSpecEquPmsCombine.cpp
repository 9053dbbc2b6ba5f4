#include "YVSysSpecEquPmsCombine.h"

#include "CmnUnit.h"
#include "EquPms.h"
#include "EquPmsInfo.h"

#include "YVQComboBox.h"
#include "YVQFieldBinding.h"
#include "YVQPaneRequest.h"
#include "YVQReply.h"

#include <YVQDtoModel.h>

namespace {
const YVQRequestSpec kPmsUnits(QStringLiteral("YVEquJobAdd_GetUnit"), QStringLiteral("cmnUnitList"),
                               QStringLiteral("equ"));
const QStringList kPmsUnitBoxes = {QStringLiteral("pmsWorkCycleUnit"), QStringLiteral("pmsWorkCycleErrUnit")};

YVQRecordFamily pmsDialogFamily()
{
    YVQRecordFamily f = YVSysSpecEquPmsCombine::pmsFamily();
    f.record = [] {
        return new EquPms;
    };
    return f;
}
} // namespace

const char *const YVSysSpecEquPmsAdd::UnitTypes = "100006,100007";

YVSysSpecEquPmsCombine::YVSysSpecEquPmsCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("equPms"), owner, parent)
{
    assemble(new YVSysEquPmsList(QStringLiteral("equPms"), owner, this),
             new YVSysSpecEquPmsDetail(owner, this));
}

YVQRecordFamily YVSysSpecEquPmsCombine::pmsFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("PMS_LIST");
    f.record = [] {
        return new EquPmsInfo;
    };
    f.keyProperty = QStringLiteral("pmsCd");
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysSpecEquPmsAdd(owner, owner, mode, key);
    };
    f.columns = {
        {QStringLiteral("pmsCd"), QT_TRANSLATE_NOOP("YVSysEquPmsList", "Pms Number"), 120},
        {QStringLiteral("pmsNmCn"), QT_TRANSLATE_NOOP("YVSysEquPmsList", "Pms Name")},
        {QStringLiteral("pmsWork"), QT_TRANSLATE_NOOP("YVSysEquPmsList", "Pms Work")},
        {QStringLiteral("pmsWorkCycle"), QT_TRANSLATE_NOOP("YVSysEquPmsList", "Work Cycle")},
        {QStringLiteral("pmsWorkCycleFerr"), QT_TRANSLATE_NOOP("YVSysEquPmsList", "Cycle Ferr.")},
        {QStringLiteral("pmsWorkCycleBerr"), QT_TRANSLATE_NOOP("YVSysEquPmsList", "Cycle Berr.")},
        {QStringLiteral("pmsWorkCycleUnitName"), QT_TRANSLATE_NOOP("YVSysEquPmsList", "Cycle Unit"), 100}};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"), QStringLiteral("YVQSYSACTION_EDIT"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH")};
    f.listGet = {QStringLiteral("YVSysEquPmsList_GetPmsInfoList"), QStringLiteral("equPmsInfoList")};
    f.detailGet = {QStringLiteral("YVSysSpecEquPmsDetail_GetPmsDetail"), QStringLiteral("equPmsInfoList")};
    f.dialogGet = {QStringLiteral("YVSysSpecEquPmsAdd_GetPmsInfo"), QStringLiteral("equPmsList")};
    f.dialogAdd = {QStringLiteral("YVSysSpecEquPmsAdd_AddPms"), QStringLiteral("equPms")};
    f.dialogEdit = {QStringLiteral("YVSysSpecEquPmsAdd_EditPms"), QString()};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysEquPmsList", "Please select an equ. pms to edit.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVSysSpecEquPmsDetail", "Failed to get the pms detail.");
    f.detailMargin = 6;
    f.detailFields = {
        {QStringLiteral("pmsNmCn"), QT_TRANSLATE_NOOP("YVSysSpecEquPmsDetail", "Pms Name"), 0, 0},
        {QStringLiteral("pmsNmEn"), QT_TRANSLATE_NOOP("YVSysSpecEquPmsDetail", "Pms Name_En"), 0, 2},
        {QStringLiteral("pmsWorkCycle"), QT_TRANSLATE_NOOP("YVSysSpecEquPmsDetail", "Work Cycle"), 1, 0},
        {QStringLiteral("pmsWorkCycleFerr"), QT_TRANSLATE_NOOP("YVSysSpecEquPmsDetail", "Cycle Ferr"), 1, 2},
        {QStringLiteral("pmsWorkCycleBerr"), QT_TRANSLATE_NOOP("YVSysSpecEquPmsDetail", "Cycle Berr"), 2, 0},
        {QStringLiteral("pmsWorkCycleErrUnit"), QT_TRANSLATE_NOOP("YVSysSpecEquPmsDetail", "Cycle Err. Unit"),
         2, 2},
        {QStringLiteral("pmsSort"), QT_TRANSLATE_NOOP("YVSysSpecEquPmsDetail", "Pms Sort"), 3, 0},
        {QStringLiteral("isenabled"), QT_TRANSLATE_NOOP("YVSysSpecEquPmsDetail", "IsValid"), 3, 2, 1,
         YVQFieldSpec::Check},
        {QStringLiteral("pmsWork"), QT_TRANSLATE_NOOP("YVSysSpecEquPmsDetail", "Pms Work Content"), 4, 0, 3,
         YVQFieldSpec::Memo},
        {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysSpecEquPmsDetail", "Memo"), 5, 0, 3,
         YVQFieldSpec::Memo}};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Add Pms");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Edit Pms");
    f.added = QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "A pms has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "A pms has been edited successfully.");
    using F = YVQFieldSpec;
    const QString digits = QStringLiteral("^\\d{1,8}$");
    const QString upTo100 = QStringLiteral("^.{0,100}$");
    f.inputs = {
        {QStringLiteral("pmsCd"), QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Pms Code"), 0, 0, 3, F::Line,
         false, 100, QString(), QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Please input the pms code."), true},
        {QStringLiteral("pmsNmCn"), QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Pms Name"), 1, 0, 3, F::Line,
         false, 100, upTo100, QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Please input the pms name.")},
        {QStringLiteral("pmsNmEn"), QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Pms Name_En"), 2, 0, 3, F::Line,
         false, 0, upTo100, QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Please input the pms Name_En.")},
        {QStringLiteral("pmsWorkCycle"), QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Work Cycle"), 3, 0, 1,
         F::Line, false, 0, digits,
         QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Please input work cycle of the pms.")},
        {QStringLiteral("pmsWorkCycleUnit"), QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Cycle Unit"), 4, 0, 1,
         F::Combo},
        {QStringLiteral("pmsWorkCycleFerr"), QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Cycle Ferr"), 3, 2, 1,
         F::Line, false, 0, digits,
         QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Please input the pms work cycle ferr.")},
        {QStringLiteral("pmsWorkCycleBerr"), QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Cycle Berr"), 5, 0, 1,
         F::Line, false, 0, digits,
         QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Please input the pms work cycle berr.")},
        {QStringLiteral("pmsWorkCycleErrUnit"), QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Cycle Err. Unit"), 4,
         2, 1, F::Combo, false, 0, QString(),
         QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Please select the pms work cycle Err. unit.")},
        {QStringLiteral("pmsSort"), QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Pms Sort"), 5, 2, 1, F::Line,
         false, 0, upTo100, QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Please input the pms sort.")},
        {QStringLiteral("isenabled"), QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "isValid"), 6, 0, 1, F::Check,
         false, 0, QString(), QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Please sign the pms isValid.")},
        {QStringLiteral("pmsWork"), QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Pms Work Content"), 7, 0, 3,
         F::Memo, false, 0, QString(),
         QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Please input the pms work content.")},
        {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Memo"), 8, 0, 3, F::Memo, false, 0,
         QString(), QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Please input the remark of the pms.")}};
    YVQCheckSpec name(
        QStringLiteral("pmsNmCn"), YVQCheckSpec::NotEmpty, 0, QString(),
        QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Please input pms name,length limited in 100 charters."));
    YVQCheckSpec work(
        QStringLiteral("pmsWork"), YVQCheckSpec::NotEmpty, 0, QString(),
        QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Please input pms work."),
        QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Please input pms work, pms work can't be null."));
    for (YVQCheckSpec *check : {&name, &work}) {
        check->trimmed = false;
        check->moveFocus = false;
    }
    f.checks = {name, work};
    f.resetFocus = QStringLiteral("pmsCd");
    f.dialogSize = QSize(600, 400);
    return f;
}

YVSysEquPmsList::YVSysEquPmsList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
    : YVSysListBase(name, owner, parent, YVSysSpecEquPmsCombine::pmsFamily())
{
    setListParam(QStringLiteral("queryType"), QStringLiteral("0"));
}

YVSysSpecEquPmsAdd::YVSysSpecEquPmsAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
    : YVSysDialogBase(owner, parent, mode, key.toString(), pmsDialogFamily(), Deferred)
{
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysSpecEquPmsAdd::pmsUpdatedSignal);
    setUp();
}

void YVSysSpecEquPmsAdd::loadInfo()
{
    sendLookup(kPmsUnits, {{QStringLiteral("unitTypeCdAin"), QLatin1String(UnitTypes)}}, UnitsLoaded);
}

void YVSysSpecEquPmsAdd::otherReply(const QString &requestId, YVQReply *reply)
{
    if (requestId != kPmsUnits.id)
        return;
    if (reply->rtnStatus() != YVQReplySuccess) {
        loadFailed(reply);
        return;
    }
    CmnUnit prototype;
    prototype.setKeyProperty(QStringLiteral("unitNo"));
    auto *model = new YVQDtoModel(this, &prototype);
    QVariant body = reply->bodyData();
    if (model->fillDataToList(&body)) {
        for (const QString &box : kPmsUnitBoxes) {
            auto *combo = qobject_cast<YVQComboBox *>(input(box));
            combo->setDtoModel(model, 2); // the unit name
            combo->setCurrentIndex(-1);
        }
    } else {
        requests()->warning(QStringLiteral("Could not do fillDataToList for pms cycle unit."));
        delete model;
    }
    setLoadFlag(UnitsLoaded);
}

void YVSysSpecEquPmsAdd::resetInput()
{
    YVSysDialogBase::resetInput();
    // A new item after a reset starts as valid.
    if (mode() == AddMode)
        YVQFieldBinding::setValue(input(QStringLiteral("isenabled")), QStringLiteral("1"));
}
