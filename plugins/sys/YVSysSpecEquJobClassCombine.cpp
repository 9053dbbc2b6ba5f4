#include "YVSysSpecEquJobClassCombine.h"

#include "CmnUnit.h"
#include "EquJobClass.h"
#include "EquJobClassInfo.h"

#include "YVQComboBox.h"
#include "YVQFieldBinding.h"
#include "YVQPaneRequest.h"
#include "YVQReply.h"

#include <YVQDtoModel.h>

namespace {
const YVQRequestSpec kJobClassUnits(QStringLiteral("YVSysSpecEquJobClassAdd_GetUnit"),
                                    QStringLiteral("cmnUnitList"));
const QStringList kTimeBoxes = {QStringLiteral("jobClassTimeErrUnit"),
                                QStringLiteral("jobClassTimeCycleUnit")};
const QStringList kDateBoxes = {QStringLiteral("jobClassDateErrUnit"),
                                QStringLiteral("jobClassDateCycleUnit")};
const QString kJobClassDecimal = QStringLiteral("^([0-9]{1,10})(\\.[0-9]{1,5})?$");
} // namespace

const char *const YVSysSpecEquJobClassAdd::TimeUnitType = "100007";
const char *const YVSysSpecEquJobClassAdd::DateUnitType = "100006";

YVSysSpecEquJobClassCombine::YVSysSpecEquJobClassCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("EquJobClass"), owner, parent)
{
    assemble(new YVSysSpecEquJobClassList(QStringLiteral("EquJobClass"), owner, this),
             new YVSysSpecEquJobClassDetail(owner, this));
}

YVQRecordFamily YVSysSpecEquJobClassCombine::jobClassFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("JOBCLASS_LIST");
    f.record = [] {
        return new EquJobClass;
    };
    f.keyProperty = QStringLiteral("jobClassCd");
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysSpecEquJobClassAdd(owner, owner, mode, key);
    };
    f.columns = {
        {QStringLiteral("jobClassCd"), QT_TRANSLATE_NOOP("YVSysSpecEquJobClassList", "JobClass Code")},
        {QStringLiteral("jobClassName"), QT_TRANSLATE_NOOP("YVSysSpecEquJobClassList", "JobClass Name")},
        {QStringLiteral("jobClassNameEn"),
         QT_TRANSLATE_NOOP("YVSysSpecEquJobClassList", "JobClass English Name")}};
    f.listGet = {QStringLiteral("YVSysSpecEquJobClassList_GetEquJobClassList"),
                 QStringLiteral("equJobClassList")};
    f.listDelete = {QStringLiteral("YVSysSpecEquJobClassList_DeleteEquJobClassInfo"), QString()};
    f.detailGet = {QStringLiteral("YVSysSpecEquJobClassDetail_GetEquJobClassDetail"),
                   QStringLiteral("equJobClassInfoList")};
    f.dialogGet = {QStringLiteral("YVSysSpecEquJobClassAdd_GetJobClassInfo"),
                   QStringLiteral("equJobClassList")};
    f.dialogAdd = {QStringLiteral("YVSysSpecEquJobClassAdd_AddEquJobClass"), QStringLiteral("equJobClass")};
    f.dialogEdit = {QStringLiteral("YVSysSpecEquJobClassAdd_EditEquJobClass"), QString()};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysSpecEquJobClassList", "Please select a equ job Class to edit.");
    f.selectToDelete =
        QT_TRANSLATE_NOOP("YVSysSpecEquJobClassList", "Please select a equ job Class to delete.");
    f.deleteQuestion =
        QT_TRANSLATE_NOOP("YVSysSpecEquJobClassList", "Are you sure to delete a equ job Class?");
    f.deleted =
        QT_TRANSLATE_NOOP("YVSysSpecEquJobClassList", "A equ job Class has been deleted successfully.");

    f.detailFailure =
        QT_TRANSLATE_NOOP("YVSysSpecEquJobClassDetail", "Failed to get the EquJobClass  detail .");
    f.detailFailureFocus = QStringLiteral("jobClassName");
    f.detailMargin = 6;
    f.detailFields = {
        YVQFieldSpec::line("jobClassCd", QT_TRANSLATE_NOOP("YVSysSpecEquJobClassDetail", "EquJob Class CD"))
            .at(0, 0),
        YVQFieldSpec::line("jobClassName",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassDetail", "EquJob Class Name"))
            .at(0, 2),
        YVQFieldSpec::line("jobClassTimeFerr",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassDetail", "JobClass TimeFerr"))
            .at(1, 0),
        YVQFieldSpec::line("jobClassDateFerr",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassDetail", "JobClass DateFerr"))
            .at(1, 2),
        YVQFieldSpec::line("jobClassTimeBerr",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassDetail", "JobClass TimeBerr"))
            .at(2, 0),
        YVQFieldSpec::line("jobClassDateBerr",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassDetail", "JobClass DateBerr"))
            .at(2, 2),
        YVQFieldSpec::line("jobClassTimeErrUnitName",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassDetail", "JobClass Time Err Unit Name"))
            .at(3, 0),
        YVQFieldSpec::line("jobClassDateErrUnitName",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassDetail", "JobClass Date Err Unit Name"))
            .at(3, 2),
        YVQFieldSpec::line("jobClassTimeCycle",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassDetail", "JobClass TimeCycle"))
            .at(4, 0),
        YVQFieldSpec::line("jobClassTimeCycleUnitName",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassDetail", "JobClass TimeCycleUnit"))
            .at(4, 2),
        YVQFieldSpec::line("jobClassDateCycle",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassDetail", "JobClass DateCycle"))
            .at(5, 0),
        YVQFieldSpec::line("jobClassDateCycleUnitName",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassDetail", "JobClass DateCycleUnit"))
            .at(5, 2),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysSpecEquJobClassDetail", "Memo")).at(6, 0).span(3)};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Add EquJob Class");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Edit EquJob Class");
    f.added = QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "A equjob class has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "A equjob class has been edited successfully.");
    f.inputs = {
        YVQFieldSpec::line("jobClassCd", QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "EquJob Class CD"))
            .at(0, 0)
            .required()
            .bytes(1)
            .matching("^.{1}$")
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input the EquJobClass CD(1 bit)."))
            .keyInput(),
        YVQFieldSpec::line("jobClassName", QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "EquJob Class Name"))
            .at(0, 2)
            .required()
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input the EquJob Class Name.")),
        YVQFieldSpec::line("jobClassNameEn",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "EquJob Class Name_En"))
            .at(1, 0)
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input the EquJob Class Name_En.")),
        YVQFieldSpec::line("jobClassTimeFerr",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "JobClass TimeFerr"))
            .at(1, 2)
            .required()
            .matching(kJobClassDecimal)
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input the JobClass TimeFerr.")),
        YVQFieldSpec::line("jobClassTimeBerr",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "JobClass TimeBerr"))
            .at(2, 0)
            .required()
            .matching(kJobClassDecimal)
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input the JobClass TimeBerr.")),
        YVQFieldSpec::combo("jobClassTimeErrUnit",
                            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "JobClass TimeErrUnit "))
            .at(2, 2)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input the JobClass TimeErrUnit.")),
        YVQFieldSpec::line("jobClassDateFerr",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "JobClass DateFerr"))
            .at(3, 0)
            .required()
            .matching(kJobClassDecimal)
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input the JobClass DateFerr.")),
        YVQFieldSpec::line("jobClassDateBerr",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "JobClass DateBerr"))
            .at(3, 2)
            .required()
            .matching(kJobClassDecimal)
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input the JobClass DateBerr.")),
        YVQFieldSpec::combo("jobClassDateErrUnit",
                            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "JobClass DateErrUnit"))
            .at(4, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input the JobClass DateErrUnit.")),
        YVQFieldSpec::line("jobClassTimeCycle",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "JobClass TimeCycle"))
            .at(4, 2)
            .required()
            .matching(kJobClassDecimal)
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input the JobClass TimeCycle.")),
        YVQFieldSpec::combo("jobClassTimeCycleUnit",
                            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "JobClass TimeCycleUnit"))
            .at(5, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input the JobClass TimeCycleUnit.")),
        YVQFieldSpec::line("jobClassDateCycle",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "JobClass DateCycle"))
            .at(5, 2)
            .required()
            .matching(kJobClassDecimal)
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input the JobClass DateCycle.")),
        YVQFieldSpec::combo("jobClassDateCycleUnit",
                            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "JobClass DateCycleUnit"))
            .at(6, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input the JobClass DateCycleUnit.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Memo"))
            .at(7, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input the memo."))};
    f.checks = {
        YVQCheckSpec::exactLength(
            "jobClassCd", 1,
            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please update a EquJobClass CD set 1 characters."))
            .detailed(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd",
                                        "A EquJobClass CD can't be null,length is 1 characters.")),
        YVQCheckSpec::notEmpty("jobClassName", QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd",
                                                                 "Please input a equ job class name.")),
        YVQCheckSpec::notEmpty(
            "jobClassTimeFerr",
            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input a equ job class time ferr.")),
        YVQCheckSpec::notEmpty(
            "jobClassTimeBerr",
            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input a equ job class time berr.")),
        YVQCheckSpec::notEmpty(
            "jobClassTimeErrUnit",
            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please select a equ job class time err unit.")),
        YVQCheckSpec::notEmpty(
            "jobClassDateFerr",
            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input a equ job class date ferr.")),
        YVQCheckSpec::notEmpty(
            "jobClassDateBerr",
            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input a equ job class date berr.")),
        YVQCheckSpec::notEmpty(
            "jobClassDateErrUnit",
            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please select a equ job class date err unit.")),
        YVQCheckSpec::notEmpty(
            "jobClassTimeCycle",
            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input a equ job class time cycle.")),
        YVQCheckSpec::notEmpty(
            "jobClassTimeCycleUnit",
            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please select a equ job class time cycle unit.")),
        YVQCheckSpec::notEmpty(
            "jobClassDateCycle",
            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input a equ job class date cycle.")),
        YVQCheckSpec::notEmpty(
            "jobClassDateCycleUnit",
            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please select a equ job class date cycle unit."))};
    f.resetFocus = QStringLiteral("jobClassCd");
    f.dialogSize = QSize(600, 400);
    f.options = YVQRecordFamily::EditSendsKey;
    return f;
}

namespace {
YVQRecordFamily jobClassDetailFamily()
{
    YVQRecordFamily f = YVSysSpecEquJobClassCombine::jobClassFamily();
    f.record = [] {
        return new EquJobClassInfo;
    };
    return f;
}
} // namespace

YVSysSpecEquJobClassDetail::YVSysSpecEquJobClassDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVSysDetailBase(owner, parent, jobClassDetailFamily())
{}

YVSysSpecEquJobClassAdd::YVSysSpecEquJobClassAdd(YVQAppWinBase *owner, QWidget *parent, int mode,
                                                 const QVariant &key)
    : YVSysDialogBase(owner, parent, mode, key.toString(), YVSysSpecEquJobClassCombine::jobClassFamily(),
                      Deferred)
{
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysSpecEquJobClassAdd::equJobClassUpdatedSignal);
    setUp();
}

void YVSysSpecEquJobClassAdd::loadInfo()
{
    // All units in one answer; each box keeps its own type (and, when editing, the stored unit).
    sendLookup(kJobClassUnits, {}, UnitsLoaded);
}

void YVSysSpecEquJobClassAdd::otherReply(const QString &requestId, YVQReply *reply)
{
    if (requestId != kJobClassUnits.id)
        return;
    if (reply->rtnStatus() != YVQReplySuccess) {
        loadFailed(reply);
        return;
    }
    m_units = reply->bodyData().toList();
    fillUnits(QLatin1String(TimeUnitType), kTimeBoxes, {});
    fillUnits(QLatin1String(DateUnitType), kDateBoxes, {});
    setLoadFlag(UnitsLoaded);
}

void YVSysSpecEquJobClassAdd::fillUnits(const QString &unitType, const QStringList &boxes,
                                        const QStringList &extra)
{
    // The type must be the box's own: a type that merely contains the code is another type.
    QVariantList units;
    for (const QVariant &unit : std::as_const(m_units)) {
        const QVariantMap map = unit.toMap();
        const QString unitNo = map.value(QStringLiteral("unitNo")).toString();
        if (map.value(QStringLiteral("unitTypeCd")).toString() == unitType || extra.contains(unitNo))
            units.append(unit);
    }
    // A stored unit the unit list does not know at all still shows (by its number) and is kept.
    for (const QString &unitNo : extra) {
        bool known = false;
        for (const QVariant &unit : std::as_const(units))
            known = known || unit.toMap().value(QStringLiteral("unitNo")).toString() == unitNo;
        if (!known)
            units.append(
                QVariantMap{{QStringLiteral("unitNo"), unitNo}, {QStringLiteral("unitName"), unitNo}});
    }
    CmnUnit prototype;
    prototype.setKeyProperty(QStringLiteral("unitNo"));
    auto *model = new YVQDtoModel(this, &prototype);
    QVariant data(units);
    if (!model->fillDataToList(&data)) {
        requests()->warning(QStringLiteral("Could not do fillDataToList for unit."));
        delete model;
        return;
    }
    for (const QString &box : boxes) {
        auto *combo = qobject_cast<YVQComboBox *>(input(box));
        const QString chosen = YVQFieldBinding::value(combo);
        combo->setDtoModel(model, 2); // the unit name
        YVQFieldBinding::setValue(combo, chosen);
        if (chosen.isEmpty())
            combo->setCurrentIndex(-1);
    }
}

void YVSysSpecEquJobClassAdd::exchangeData(bool toRecord)
{
    if (!toRecord && record()) {
        const auto outside = [this](const QStringList &boxes, const QString &unitType) {
            QStringList extra;
            for (const QString &box : boxes) {
                const QString stored = record()->getPropertyValue(box).toString();
                if (stored.isEmpty())
                    continue;
                bool inType = false;
                for (const QVariant &unit : std::as_const(m_units)) {
                    const QVariantMap map = unit.toMap();
                    inType = inType || (map.value(QStringLiteral("unitNo")).toString() == stored &&
                                        map.value(QStringLiteral("unitTypeCd")).toString() == unitType);
                }
                if (!inType && !extra.contains(stored))
                    extra.append(stored);
            }
            return extra;
        };
        const QStringList timeExtra = outside(kTimeBoxes, QLatin1String(TimeUnitType));
        if (!timeExtra.isEmpty())
            fillUnits(QLatin1String(TimeUnitType), kTimeBoxes, timeExtra);
        const QStringList dateExtra = outside(kDateBoxes, QLatin1String(DateUnitType));
        if (!dateExtra.isEmpty())
            fillUnits(QLatin1String(DateUnitType), kDateBoxes, dateExtra);
    }
    YVSysDialogBase::exchangeData(toRecord);
}

namespace {

const YVSysFamilyJoin<YVSysSpecEquJobClassList, YVSysSpecEquJobClassAdd>
    joinJobClasses(&YVSysSpecEquJobClassCombine::jobClassFamily);
const YVSysFamilyJoin<YVSysSpecEquJobClassDetail> joinJobClassDetails(&jobClassDetailFamily);

} // namespace
