#include "YVSysDutyCombine.h"

#include "CmnShipDuties.h"
#include "CmnShipDutiesSupervisor.h"
#include "CmnShipSupervisorDept.h"
#include "YVQComboBox.h"
#include "YVQDtoModel.h"
#include "YVQFieldBinding.h"
#include "YVQPaneRequest.h"
#include "YVQReply.h"

#include <memory>

namespace {
const char *const kGetDept = "YVSysCmnShipDutyAdd_GetDept";
}

YVSysDutyCombine::YVSysDutyCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("cmnShipDuties"), owner, parent)
{
    assemble(new YVSysDutyList(QStringLiteral("cmnShipDuties"), owner, this),
             new YVSysCmnShipDutyDetail(owner, this));
}

YVSysCmnShipDutyDetail::YVSysCmnShipDutyDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVSysDetailBase(owner, parent, [] {
        YVQRecordFamily f = YVSysDutyCombine::dutyFamily();
        f.record = [] {
            return new CmnShipDutiesSupervisor;
        };
        return f;
    }())
{}

YVQRecordFamily YVSysDutyCombine::dutyFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("DUTY_LIST");
    f.record = [] {
        return new CmnShipDuties;
    };
    f.keyProperty = QStringLiteral("shipDutiesNo");
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysCmnShipDutyAdd(owner, owner, mode, key);
    };
    f.columns = {{QStringLiteral("shipDutiesCd"), QT_TRANSLATE_NOOP("YVSysDutyList", "Code")},
                 {QStringLiteral("shipDutiesName"), QT_TRANSLATE_NOOP("YVSysDutyList", "Name")},
                 {QStringLiteral("shipDutiesNameEn"), QT_TRANSLATE_NOOP("YVSysDutyList", "English Name")}};
    f.listGet = {QStringLiteral("YVSysDutyList_GetDutyList"), QStringLiteral("cmnShipDutiesList")};
    f.listDelete = {QStringLiteral("YVSysDutyList_DeleteShipDutyInfo"), QString()};
    f.detailGet = {QStringLiteral("YVSysCmnShipDutyDetail_GetShipDutyDetail"),
                   QStringLiteral("cmnShipDutiesSupervisorList")};
    f.dialogGet = {QStringLiteral("YVSysCmnShipDutyAdd_GetShipDutyInfo"),
                   QStringLiteral("cmnShipDutiesList")};
    f.dialogAdd = {QStringLiteral("YVSysCmnShipDutyAdd_AddShipDuty"), QStringLiteral("cmnShipDuties")};
    f.dialogEdit = {QStringLiteral("YVSysCmnShipDutyAdd_EditShipDuty"), QString()};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysDutyList", "Please select a ship duty to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysDutyList", "Please select a ship duty to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysDutyList", "Are you sure to delete a ship duty?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysDutyList", "A ship duty has been deleted successfully.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVSysCmnShipDutyDetail", "Failed to get the ship duty detail .");
    f.detailMargin = 6;
    f.detailFields = {
        {QStringLiteral("shipDutiesNo"), QT_TRANSLATE_NOOP("YVSysCmnShipDutyDetail", "Ship Duties No"), 0, 0},
        {QStringLiteral("shipDutiesCd"), QT_TRANSLATE_NOOP("YVSysCmnShipDutyDetail", "Ship Duties Cd"), 0, 2},
        {QStringLiteral("shipDutiesName"), QT_TRANSLATE_NOOP("YVSysCmnShipDutyDetail", "Ship Duties Name"), 1,
         0},
        {QStringLiteral("shipDutiesNameEn"),
         QT_TRANSLATE_NOOP("YVSysCmnShipDutyDetail", "Ship Duties Name_En"), 1, 2},
        {QStringLiteral("supervisorDeptName"), QT_TRANSLATE_NOOP("YVSysCmnShipDutyDetail", "Ship Dept Name"),
         2, 0},
        {QStringLiteral("supervisorDeptNameEn"),
         QT_TRANSLATE_NOOP("YVSysCmnShipDutyDetail", "Ship Dept Name_En"), 2, 2},
        {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysCmnShipDutyDetail", "Memo"), 3, 0, 3,
         YVQFieldSpec::Memo}};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "Add Ship Duty");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "Edit Ship Duty");
    f.added = QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "A ship duty has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "A ship duty has been edited successfully.");
    f.inputs = {
        {QStringLiteral("shipDutiesCd"), QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "Ship Duties Code"), 0, 0,
         1, YVQFieldSpec::Line, true, 6, QStringLiteral("^.{0,6}$"),
         QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "Please input the ship duties code")},
        {QStringLiteral("supervisorDeptCd"), QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "Department"), 0, 2, 1,
         YVQFieldSpec::Combo, true, 0, QString(),
         QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "Please select the ship department")},
        {QStringLiteral("shipDutiesName"), QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "Ship Duties Name"), 1, 0,
         1, YVQFieldSpec::Line, true, 100, QStringLiteral("^.{0,100}$"),
         QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "Please input the ship Duties Name.")},
        {QStringLiteral("shipDutiesNameEn"), QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "Ship Duties Name_En"),
         1, 2, 1, YVQFieldSpec::Line, true, 100, QStringLiteral("^.{0,100}$"),
         QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "Please input the ship Duties Name_En.")},
        {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "Memo"), 2, 0, 3,
         YVQFieldSpec::Memo, false, 0, QString(),
         QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "Please input the memo.")}};
    auto untrimmed = [](const char *property, const char *text) {
        YVQCheckSpec check(QString::fromLatin1(property), YVQCheckSpec::NotEmpty, 0, QString(), text);
        check.trimmed = false;
        return check;
    };
    f.checks = {
        untrimmed("shipDutiesCd", QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "duty code can not be null")),
        {QStringLiteral("shipDutiesCd"), YVQCheckSpec::ExactLength, 6, QString(),
         QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "A ship duty code must have 6 characters.")},
        {QStringLiteral("supervisorDeptCd"), YVQCheckSpec::NotEmpty, 0, QString(),
         QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "charger can not be null")},
        untrimmed("shipDutiesName", QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "duty name can not be null")),
        untrimmed("shipDutiesNameEn",
                  QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "duty english name can not be null"))};
    f.resetFocus = QStringLiteral("shipDutiesCd");
    f.dialogSize = QSize(450, 280);
    return f;
}

YVSysCmnShipDutyAdd::YVSysCmnShipDutyAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
    : YVSysDialogBase(owner, parent, mode, key.toString(), YVSysDutyCombine::dutyFamily(), Deferred)
{
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysCmnShipDutyAdd::shipDutityUpdatedSignal);
    setUp();
    // An edit changes the memo only; the department may open again for a duty whose own is gone.
    if (mode != AddMode) {
        for (const char *property :
             {"shipDutiesCd", "supervisorDeptCd", "shipDutiesName", "shipDutiesNameEn"}) {
            if (QWidget *widget = input(QString::fromLatin1(property)))
                widget->setEnabled(false);
        }
    }
}

YVSysCmnShipDutyAdd::~YVSysCmnShipDutyAdd()
{
    // The combo box does not own the model it shows.
    delete m_model;
}

void YVSysCmnShipDutyAdd::loadInfo()
{
    // The duty itself is asked for once the choices are in (the kit's load order).
    sendLookup({QString::fromLatin1(kGetDept), QStringLiteral("cmnShipSupervisorDeptList")}, {}, DeptsLoaded);
}

void YVSysCmnShipDutyAdd::otherReply(const QString &requestId, YVQReply *reply)
{
    if (requestId != QLatin1String(kGetDept))
        return;
    if (reply->rtnStatus() != YVQReplySuccess) {
        loadFailed(reply);
        return;
    }
    m_departments = reply->bodyData().toList();
    fillDepartments();
    setLoadFlag(DeptsLoaded);
}

void YVSysCmnShipDutyAdd::fillDepartments()
{
    auto *combo = qobject_cast<YVQComboBox *>(input(QStringLiteral("supervisorDeptCd")));
    if (!combo)
        return;
    std::unique_ptr<CmnShipSupervisorDept> prototype(new CmnShipSupervisorDept);
    prototype->setKeyProperty(QStringLiteral("supervisorDeptCd"));
    auto *model = new YVQDtoModel(this, prototype.get());
    QVariant data(m_departments);
    if (!model->fillDataToList(&data)) {
        requests()->warning(QStringLiteral("Could not do fillDataToList for department."));
        delete model;
        return;
    }
    combo->setDtoModel(model, 1);
    combo->setCurrentIndex(-1);
    delete m_model;
    m_model = model;
}

void YVSysCmnShipDutyAdd::exchangeData(bool toRecord)
{
    if (!toRecord && record()) {
        const QString dept = record()->getPropertyValue(QStringLiteral("supervisorDeptCd")).toString();
        bool known = dept.isEmpty();
        for (const QVariant &entry : std::as_const(m_departments))
            known = known || entry.toMap().value(QStringLiteral("supervisorDeptCd")).toString() == dept;
        if (!known) {
            // Shown by its code, so the duty is saved with the department it has.
            m_departments.append(QVariantMap{{QStringLiteral("supervisorDeptCd"), dept},
                                             {QStringLiteral("supervisorDeptName"), dept}});
            fillDepartments();
            if (QWidget *combo = input(QStringLiteral("supervisorDeptCd")))
                combo->setEnabled(true);
        }
    }
    YVSysDialogBase::exchangeData(toRecord);
}
