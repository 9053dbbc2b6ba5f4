/*
 * Shows, fills and saves one equipment job. jobFamily describes the inputs, lookups and checks for
 * the base dialog; the constructor adds the widgets that are not bound to the job record. Loading
 * runs through exchangeData(false), which offers the units of the work way and then asks for the
 * job class's figures; a user's change of class or work way goes through requestWorkInfo to the
 * same request. m_filling keeps the combo signals quiet while code fills the inputs, and a
 * keepCycle flag stored per request decides whether the answer may replace the cycle. Saving reads
 * the record, so the inputs must be exchanged into it first.
 */
#include "YVEquJobAdd.h"
#include "YVQClock.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVEquJobSelectWin.h"

#include "YVQAppMainWin.h"
#include "YVQCommonPickers.h"
#include "YVQFieldBinding.h"
#include "YVQPaneRequest.h"
#include "YVQReply.h"
#include "YVQSession.h"

#include "YVQAction.h"
#include "YVQCheckBox.h"
#include "YVQComboBox.h"
#include "YVQEditToolBar.h"
#include "YVQLabel.h"

#include "CmnDict.h"
#include "CmnUnit.h"
#include "EquJob.h"
#include "EquJobClass.h"
#include "EquJobType.h"
#include "EquPmsInfo.h"
#include "OrgInfo.h"

#include <YVQDtoModel.h>

#include <QDate>
#include <QGridLayout>
#include <QLineEdit>

#include <memory>

// These are the values of jobTypeCd that the dialog acts on. For any other value requestWorkInfo
// and askClassFigures return without doing anything.
const char *const YVEquJobAdd::Timed = "100001";
const char *const YVEquJobAdd::Dated = "100002";
const char *const YVEquJobAdd::Temporary = "100003";

namespace {
const YVQRequestSpec kJobClasses(QStringLiteral("YVEquJobAdd_GetWorkLevel"),
                                 QStringLiteral("equJobClassList"));
const YVQRequestSpec kJobDepts(QStringLiteral("YVEquJobAdd_GetDepartment"), QStringLiteral("orgInfoList"));
const YVQRequestSpec kJobWays(QStringLiteral("YVEquJobAdd_GetWorkWay"), QStringLiteral("equJobTypeList"));
// The answer to this request is read again by offerUnits and unitName through kJobUnits.id, so it
// serves more than the combo it is declared for.
const YVQRequestSpec kJobUnits(QStringLiteral("YVEquJobAdd_GetUnit"), QStringLiteral("cmnUnitList"));
const YVQRequestSpec kJobStatuses(QStringLiteral("YVEquJobAdd_GetJobStatus"), QStringLiteral("cmnDictList"));
const YVQRequestSpec kJobTemplate(QStringLiteral("YVEquJobAdd_GetJobByKey"),
                                  QStringLiteral("equPmsInfoList"));
// Bare ids instead of request specs: askClassFigures picks one by work way, and the same id is the
// key in m_keepCycleFor and tells classFiguresReply which figures to read.
const QString kJobTimedInfo = QStringLiteral("YVEquJobAdd_GetWorkInfoTimed");
const QString kJobDatedInfo = QStringLiteral("YVEquJobAdd_GetWorkInfoDate");
const QString kJobTempInfo = QStringLiteral("YVEquJobAdd_GetWorkInfoTemp");
const QString kJobDefaultStatus = QStringLiteral("110001");
// This is the filter for the units before a work way is known; offerUnits uses the same code for
// every way but Timed.
const QString kDatedUnitType = QStringLiteral("100006");

// A number for the wire as the user would write it: never an exponent, at most five decimals.
QString plainNumber(double value)
{
    QString text = QString::number(value, 'f', 5);
    // Trailing zeros go only while a decimal point is left, so whole numbers keep their own zeros:
    // 500 becomes "500.00000", then "500." and "500", where the loop stops. 12.5 ends as "12.5",
    // and 0.000001 is rounded to "0.00000" and ends as "0".
    while (text.contains(QLatin1Char('.')) &&
           (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    return text;
}
} // namespace

// The grid has four columns, captions in 0 and 2 with their inputs to the right. The right half of
// rows 0, 3 and 9 and all of row 10 are left open here because the constructor puts its own
// widgets there; a new field must not take those cells.
YVQRecordFamily YVEquJobAdd::jobFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("equ");
    f.record = [] {
        return new EquJob;
    };
    f.keyProperty = QStringLiteral("jobNo");
    f.dialogGet = {QStringLiteral("YVEquJobAdd_GetJobInfo"), QStringLiteral("equJobList")};
    f.dialogAdd = {QStringLiteral("YVEquJobAdd_AddJob"), QStringLiteral("equJob")};
    f.dialogEdit = {QStringLiteral("YVEquJobAdd_EditJob"), QStringLiteral("equJob")};
    f.addTitle = QT_TRANSLATE_NOOP("YVEquJobAdd", "Add Job");
    f.copyTitle = QT_TRANSLATE_NOOP("YVEquJobAdd", "Copy Job");
    f.editTitle = QT_TRANSLATE_NOOP("YVEquJobAdd", "Edit Job");
    f.added = QT_TRANSLATE_NOOP("YVEquJobAdd", "A job has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVEquJobAdd", "A job has been edited successfully.");
    // Up to 100 characters on one line. The pattern also accepts an empty text, so an obligatory
    // field such as jobName needs its notEmpty check below.
    const QString text100 = QStringLiteral("^.{0,100}$");
    f.inputs = {
        YVQFieldSpec::line("jobPmsCd", QT_TRANSLATE_NOOP("YVEquJobAdd", "PMS Code")).at(0, 0).readOnly(),
        YVQFieldSpec::line("jobName", QT_TRANSLATE_NOOP("YVEquJobAdd", "Work Name"))
            .at(1, 0)
            .span(3)
            .required()
            .bytes(100)
            .matching(text100)
            .tip(QT_TRANSLATE_NOOP("YVEquJobAdd", "Please input a work name.")),
        YVQFieldSpec::line("jobNameEn", QT_TRANSLATE_NOOP("YVEquJobAdd", "Work English Name"))
            .at(2, 0)
            .span(3)
            .bytes(100)
            .matching(text100)
            .tip(QT_TRANSLATE_NOOP("YVEquJobAdd", "Please input a work english name.")),
        YVQFieldSpec::line("jobCd", QT_TRANSLATE_NOOP("YVEquJobAdd", "Job Code"))
            .at(3, 0)
            .bytes(100)
            .matching(text100)
            .tip(QT_TRANSLATE_NOOP("YVEquJobAdd", "Please input job code.")),
        YVQFieldSpec::combo("jobTypeCd", QT_TRANSLATE_NOOP("YVEquJobAdd", "Work Type"))
            .at(4, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVEquJobAdd", "Please Select a work type."))
            .choices(YVQLookupSpec(kJobWays).of<EquJobType>("jobTypeCd", "jobTypeName")),
        YVQFieldSpec::combo("jobStatus", QT_TRANSLATE_NOOP("YVEquJobAdd", "Work Status"))
            .at(4, 2)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVEquJobAdd", "Please select a work status."))
            .choices(YVQLookupSpec(kJobStatuses)
                         .of<CmnDict>("dictId", "dictName")
                         .with("dictIdAlk", YVQValueSpec::fixed("11"))
                         .choosing(kJobDefaultStatus)),
        YVQFieldSpec::combo("jobDept", QT_TRANSLATE_NOOP("YVEquJobAdd", "Department"))
            .at(5, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVEquJobAdd", "Select a department."))
            .choices(YVQLookupSpec(kJobDepts)
                         .of<OrgInfo>("stdNo", "stdName")
                         .with("shipNo", YVQValueSpec::ownerShip())),
        YVQFieldSpec::picker("shipDutiesNo", QT_TRANSLATE_NOOP("YVEquJobAdd", "Charge"),
                             YVQCommonPickers::shipDuty({"YVEquJobAdd_GetCharge", "cmnShipDutiesList"}))
            .at(5, 2)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVEquJobAdd", "Select a charge.")),
        // The "Start" check box before it is its caption.
        YVQFieldSpec::date("jobStartDate")
            .at(6, 2)
            .defaultsTo(YVQValueSpec::today())
            .tip(QT_TRANSLATE_NOOP("YVEquJobAdd", "Select a start date.")),
        YVQFieldSpec::memo("jobDesc", QT_TRANSLATE_NOOP("YVEquJobAdd", "Work Context"))
            .at(7, 0)
            .span(3)
            .required()
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVEquJobAdd", "The work context.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVEquJobAdd", "Remark"))
            .at(8, 0)
            .span(3)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVEquJobAdd", "Please input the remark.")),
        YVQFieldSpec::combo("jobClassCd", QT_TRANSLATE_NOOP("YVEquJobAdd", "Work Level"))
            .at(9, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVEquJobAdd", "Select a work level."))
            .choices(YVQLookupSpec(kJobClasses).of<EquJobClass>("jobClassCd", "jobClassName")),
        YVQFieldSpec::line("jobCycle", QT_TRANSLATE_NOOP("YVEquJobAdd", "Work Cycle"))
            .at(11, 0)
            .readOnly()
            .matching("^([0-9]{1,10})(\\.[0-9]{1,5})?$")
            .tip(QT_TRANSLATE_NOOP("YVEquJobAdd", "Select a work cycle.")),
        // All units come in one answer; the box offers those of the work way's type (a new job's
        // is dated).
        YVQFieldSpec::combo("jobCycleUnit", QT_TRANSLATE_NOOP("YVEquJobAdd", "Cycle Unit"))
            .at(11, 2)
            .tip(QT_TRANSLATE_NOOP("YVEquJobAdd", "Select a cycle unit."))
            .choices(YVQLookupSpec(kJobUnits)
                         .of<CmnUnit>("unitNo", "unitName")
                         .onlyWhere("unitTypeCd", kDatedUnitType)),
    };
    f.checks = {
        YVQCheckSpec::notEmpty("jobName", QT_TRANSLATE_NOOP("YVEquJobAdd", "Please input the work name")),
        YVQCheckSpec::notEmpty("jobTypeCd", QT_TRANSLATE_NOOP("YVEquJobAdd", "Please set the work way")),
        YVQCheckSpec::notEmpty("jobStatus", QT_TRANSLATE_NOOP("YVEquJobAdd", "Please set the job status")),
        YVQCheckSpec::notEmpty("jobDept", QT_TRANSLATE_NOOP("YVEquJobAdd", "Please set the department")),
        YVQCheckSpec::notEmpty("shipDutiesNo", QT_TRANSLATE_NOOP("YVEquJobAdd", "Please set the charge")),
        YVQCheckSpec::notEmpty("jobDesc", QT_TRANSLATE_NOOP("YVEquJobAdd", "Please input the work context")),
        YVQCheckSpec::notEmpty("jobClassCd", QT_TRANSLATE_NOOP("YVEquJobAdd", "Please set the work Level")),
        // The server refuses the same: generation reads the cycle's length from its unit.
        YVQCheckSpec::lengthOfTime("jobCycleUnit", "jobCycle").asCycle(),
    };
    f.resetFocus = QStringLiteral("jobName");
    f.dialogSize = QSize(600, 500);
    return f;
}

YVEquJobAdd::YVEquJobAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &jobID,
                         const QString &equID, const QString &equName)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, jobID, jobFamily())
    , m_equID(equID)
    , m_equName(equName)
{
    // The ship is the owner's when the owner is a window with a ship (any borrower's window may
    // be the owner), else the workbench's.
    if (auto *mainWin = qobject_cast<YVQAppMainWin *>(owner)) {
        m_shipNo = mainWin->getShipNo();
        m_shipName = mainWin->getShipName();
    }
    // Also reached when the owner is a main window whose ship number is empty. Number and name are
    // then replaced together, so they come from the same source.
    if (m_shipNo.isEmpty() && YVQSession::instance()) {
        m_shipNo = YVQSession::instance()->getShipNo();
        m_shipName = YVQSession::instance()->getShipName();
    }

    // Widgets that show, but are not part of the job: ship, equipment, the class's tolerances.
    auto readOnly = [this](const QString &name, const QString &text) {
        auto *edit = new QLineEdit(text, this);
        edit->setObjectName(name);
        edit->setReadOnly(true);
        return edit;
    };
    QGridLayout *g = grid();
    g->addWidget(YVQFieldBinding::caption(tr("Ship Name"), false, this), 0, 2);
    g->addWidget(readOnly(QStringLiteral("shipName"), m_shipName), 0, 3);
    g->addWidget(YVQFieldBinding::caption(tr("Equipment"), false, this), 3, 2);
    g->addWidget(readOnly(QStringLiteral("equName"), m_equName), 3, 3);
    m_start = new YVQCheckBox(this);
    m_start->setText(tr("Start"));
    m_start->setObjectName(QStringLiteral("start"));
    g->addWidget(m_start, 6, 1);
    m_backward = readOnly(QStringLiteral("backward"), QString());
    m_forward = readOnly(QStringLiteral("forward"), QString());
    m_toleranceUnit = readOnly(QStringLiteral("toleranceUnit"), QString());
    for (QLineEdit *edit : {m_backward, m_forward, m_toleranceUnit})
        edit->setEnabled(false);
    g->addWidget(YVQFieldBinding::caption(tr("Backward"), false, this), 9, 2);
    g->addWidget(m_backward, 9, 3);
    g->addWidget(YVQFieldBinding::caption(tr("Forward"), false, this), 10, 0);
    g->addWidget(m_forward, 10, 1);
    g->addWidget(YVQFieldBinding::caption(tr("Tolerance Unit"), false, this), 10, 2);
    g->addWidget(m_toleranceUnit, 10, 3);

    // Save, Reset, Select, Close; Select only for a new job.
    YVQEditToolBar *bar = editToolBar();
    // Close is taken out and added again after Select, which keeps it the last button on the bar.
    bar->removeActionByName(QStringLiteral("YVQSYSACTION_CLOSE"));
    bar->addActionByName(QStringLiteral("YVQSYSACTION_COPY_NAME"), tr("Select"),
                         QStringLiteral("selectPMS.png"));
    YVQAction *close = YVQAction::createSysAction(QStringLiteral("YVQSYSACTION_CLOSE"), bar);
    bar->addActionByName(QStringLiteral("YVQSYSACTION_CLOSE"), close);
    connect(close, &QAction::triggered, this, &QWidget::close);
    YVQAction *select = bar->findActionByName(QStringLiteral("YVQSYSACTION_COPY_NAME"));
    select->setEnabled(mode == AddMode);
    connect(select, &QAction::triggered, this, &YVEquJobAdd::selectFromtemplate);
    connect(m_start, &QCheckBox::stateChanged, this, &YVEquJobAdd::startTime);
    // A user's change of work way or job class (the choices' filling changes nothing).
    connect(qobject_cast<YVQComboBox *>(input(QStringLiteral("jobClassCd"))), &QComboBox::currentIndexChanged,
            this, &YVEquJobAdd::requestWorkInfo);
    connect(qobject_cast<YVQComboBox *>(input(QStringLiteral("jobTypeCd"))), &QComboBox::currentIndexChanged,
            this, &YVEquJobAdd::requestWorkInfo);

    // The user does not type the cycle or choose its unit: both come from the stored job, the
    // template or the job class's figures.
    input(QStringLiteral("jobCycle"))->setEnabled(false);
    input(QStringLiteral("jobCycleUnit"))->setEnabled(false);
    // Row 11 holds the cycle and its unit with their captions. Its widgets are collected so that
    // the whole row can be hidden for a temporary job; a cell without an item gives null and is
    // skipped. If the two fields move to another row, this number must follow.
    for (int column = 0; column < 4; ++column) {
        if (QLayoutItem *item = g->itemAtPosition(11, column))
            m_cycleRow.append(item->widget());
    }
    // The start date stays hidden until the Start box is ticked or a job with a start date is
    // loaded.
    input(QStringLiteral("jobStartDate"))->hide();
    relaySaves(&YVEquJobAdd::jobUpdatedSignal);
}

// The three class-figures requests share one handler, which needs the id to know which figures
// were asked for. The template's answer is handled here.
void YVEquJobAdd::otherReply(const QString &requestId, YVQReply *reply)
{
    if (requestId == kJobTimedInfo || requestId == kJobDatedInfo || requestId == kJobTempInfo) {
        classFiguresReply(requestId, reply);
        return;
    }
    if (requestId == kJobTemplate.id) {
        if (reply->rtnStatus() != YVQReplySuccess) {
            loadFailed(reply);
            return;
        }
        EquPmsInfo pms;
        if (pms.parse(reply->bodyData(), 0)) {
            // What was typed before stays: the template only fills what it names.
            exchangeData(true);
            YVQDtoObject *job = record();
            job->setProperty("jobName", pms.getPmsNmCn());
            job->setProperty("jobNameEn", pms.getPmsNmEn());
            job->setProperty("jobTypeCd", QLatin1String(Dated));
            job->setProperty("jobStatus", kJobDefaultStatus);
            job->setProperty("jobPmsCd", pms.getPmsCd());
            job->setProperty("jobDesc", pms.getPmsWork());
            job->setProperty("memo", pms.getMemo());
            // A template cycle of 0 or an empty unit means that none is given, so the form's own
            // value stays. The properties set above are written without such a test, even when the
            // template's text is empty.
            if (pms.getPmsWorkCycle() != 0.0f)
                job->setProperty("jobCycle", plainNumber(double(pms.getPmsWorkCycle())));
            if (!pms.getPmsWorkCycleUnit().isEmpty())
                job->setProperty("jobCycleUnit", pms.getPmsWorkCycleUnit());
            // The job is dated now: a chosen class's dated cycle replaces the template's.
            m_loadKeepsCycle = false;
            // Loading the record asks for the class's figures with the flag just cleared, so their
            // answer may replace the cycle. The flag must be set back right after, or every later
            // load would lose the stored cycle.
            exchangeData(false);
            m_loadKeepsCycle = true;
        }
        // Ends the busy state that getJobByKey began, also when the answer held no template and
        // the form was left as it was.
        setWinState(StateReady);
    }
}

// Builds a new model from the unit answer already fetched, without another request. The unit
// selection is lost, so a caller that wants one must set it afterwards, as exchangeData and
// classFiguresReply do.
void YVEquJobAdd::offerUnits(const QString &workWay)
{
    // Only the timed way has its own unit type; dated, temporary and an empty or unknown way all
    // get the other one.
    const QString type =
        workWay == QLatin1String(Timed) ? QStringLiteral("100007") : QStringLiteral("100006");
    auto *combo = qobject_cast<YVQComboBox *>(input(QStringLiteral("jobCycleUnit")));
    if (!combo)
        return;
    CmnUnit prototype;
    prototype.setKeyProperty(QStringLiteral("unitNo"));
    prototype.setShowProperties({QStringLiteral("unitName")});
    prototype.setBindProperties({});
    auto *model = new YVQDtoModel(this, &prototype);
    QVariant units = lookupAnswer(kJobUnits.id);
    if (!model->fillDataToList(&units, QStringLiteral("unitTypeCd"), type, true)) {
        // No unit of the type: an empty choice rather than the units of another type.
        delete model;
        model = new YVQDtoModel(this, &prototype);
    }
    // exchangeData calls this with m_filling already set. Putting the former value back, rather
    // than false, keeps the signals quiet for the rest of that load.
    const bool filling = m_filling;
    m_filling = true;
    // The units offered before were the dialog's; the combo's own first model it deletes itself.
    QAbstractItemModel *old = combo->model();
    const bool ours = old && old->parent() == this;
    combo->setDtoModel(model, 0);
    combo->setCurrentIndex(-1);
    if (ours && old != model)
        old->deleteLater();
    m_filling = filling;
    // The old tolerance unit belonged to the figures shown before; classFiguresReply writes the
    // new one when its answer arrives.
    m_toleranceUnit->clear();
}

// Searches all fetched units rather than those in the combo, since a tolerance may be given in a
// unit of another type than the cycle's. A number that is not found is returned unchanged, so the
// user sees the number instead of a blank.
QString YVEquJobAdd::unitName(const QString &unitNo) const
{
    for (const QVariant &unit : lookupAnswer(kJobUnits.id).toList()) {
        const QVariantMap map = unit.toMap();
        if (map.value(QStringLiteral("unitNo")).toString() == unitNo)
            return map.value(QStringLiteral("unitName")).toString();
    }
    return unitNo;
}

// Serves both combos, so the index is ignored and the work way is read from its own input.
void YVEquJobAdd::requestWorkInfo(int)
{
    // currentIndexChanged also fires when code sets a combo. Without this guard, loading a job
    // would ask for the class's figures as if the user had changed something, and the answer would
    // overwrite the stored cycle.
    if (m_filling)
        return;
    const QString way = YVQFieldBinding::value(input(QStringLiteral("jobTypeCd")));
    if (way != QLatin1String(Timed) && way != QLatin1String(Dated) && way != QLatin1String(Temporary))
        return;
    // The units must be offered before the figures are asked for, because the answer selects its
    // cycle unit among them.
    offerUnits(way);
    for (QWidget *widget : std::as_const(m_cycleRow))
        widget->setVisible(way != QLatin1String(Temporary));
    askClassFigures(false);
}

// Nothing is asked without a job class or with an unknown work way; the figures on show then stay
// as they are.
void YVEquJobAdd::askClassFigures(bool keepCycle)
{
    const QString way = YVQFieldBinding::value(input(QStringLiteral("jobTypeCd")));
    const QString jobClass = YVQFieldBinding::value(input(QStringLiteral("jobClassCd")));
    if (jobClass.isEmpty())
        return;
    QString request;
    if (way == QLatin1String(Timed))
        request = kJobTimedInfo;
    else if (way == QLatin1String(Dated))
        request = kJobDatedInfo;
    else if (way == QLatin1String(Temporary))
        request = kJobTempInfo;
    else
        return;
    // The flag is stored before sending, so it is there whenever the answer comes. Each of the
    // three requests has its own entry, so an answer for the timed way does not use up the flag of
    // the dated one.
    m_keepCycleFor.insert(request, keepCycle);
    // The dialog turns busy only when the answer will change the cycle, so that no save runs with
    // the old one. A request for the tolerances alone leaves the dialog usable.
    if (requests()->send(YVQRequestSpec(request, QStringLiteral("equJobClassList")), QStringLiteral("equ"),
                         {{QStringLiteral("jobClassCd"), jobClass}}) &&
        !keepCycle && winState() == StateReady)
        setWinState(StateBusy);
}

void YVEquJobAdd::classFiguresReply(const QString &requestId, YVQReply *reply)
{
    // Taken out before the status is looked at, so a failed answer leaves no entry behind either.
    const bool keepCycle = m_keepCycleFor.take(requestId);
    // An answer for the tolerances alone did not make the dialog busy, so it must not end a busy
    // state that something else began.
    if (winState() == StateBusy && !keepCycle)
        setWinState(StateReady);
    if (reply->rtnStatus() != YVQReplySuccess) {
        showReturnRecord(reply);
        return;
    }
    EquJobClass figures;
    if (!figures.parse(reply->bodyData(), 0))
        return;
    // Anything but the timed request reads the date tolerances, the temporary one included.
    const bool timed = requestId == kJobTimedInfo;
    m_backward->setText(timed ? figures.getJobClassTimeBerr() : figures.getJobClassDateBerr());
    m_forward->setText(timed ? figures.getJobClassTimeFerr() : figures.getJobClassDateFerr());
    m_toleranceUnit->setText(
        unitName(timed ? figures.getJobClassTimeErrUnit() : figures.getJobClassDateErrUnit()));
    // Opening a stored job shows its own cycle: only a change of class or work way takes the
    // class's.
    if (keepCycle)
        return;
    // Both stay empty for the temporary request, and setting them below then clears the inputs. A
    // job changed from dated with a cycle of 3 to temporary thus does not keep the 3 in its hidden
    // row.
    QString cycle;
    QString unit;
    if (requestId == kJobTimedInfo) {
        cycle = figures.getJobClassTimeCycle();
        unit = figures.getJobClassTimeCycleUnit();
    } else if (requestId == kJobDatedInfo) {
        cycle = figures.getJobClassDateCycle();
        unit = figures.getJobClassDateCycleUnit();
    }
    YVQFieldBinding::setValue(input(QStringLiteral("jobCycle")), cycle);
    YVQFieldBinding::setValue(input(QStringLiteral("jobCycleUnit")), unit);
}

void YVEquJobAdd::exchangeData(bool toRecord)
{
    // Ship and equipment have no bound input, so they are written into the record after the base
    // class has copied the inputs.
    if (toRecord) {
        YVQRecordDialog::exchangeData(true);
        record()->setProperty("shipNo", m_shipNo);
        record()->setProperty("compNo", m_equID);
        return;
    }
    // Covers the whole load, because the base class, offerUnits and the lines below all set
    // inputs. It is cleared before askClassFigures, which makes the one request the load needs.
    m_filling = true;
    YVQRecordDialog::exchangeData(false);
    const QString way = record()->getPropertyValue(QStringLiteral("jobTypeCd")).toString();
    offerUnits(way);
    // The base class chose the unit in the former model, and offerUnits has replaced that model
    // and chosen nothing. The record's unit is therefore selected a second time.
    YVQFieldBinding::setValue(input(QStringLiteral("jobCycleUnit")),
                              record()->getPropertyValue(QStringLiteral("jobCycleUnit")).toString());
    for (QWidget *widget : std::as_const(m_cycleRow))
        widget->setVisible(way != QLatin1String(Temporary));
    const bool started = !record()->getPropertyValue(QStringLiteral("jobStartDate")).toString().isEmpty();
    // setChecked signals startTime only when the state really changes, so the date's visibility is
    // set directly as well.
    m_start->setChecked(started);
    input(QStringLiteral("jobStartDate"))->setVisible(started);
    // The hidden date is set to today, so that ticking Start later offers today rather than a date
    // from the job shown before.
    if (!started)
        YVQFieldBinding::setValue(input(QStringLiteral("jobStartDate")),
                                  YVQClock::today().toString(Qt::ISODate));
    m_filling = false;
    askClassFigures(m_loadKeepsCycle);
}

// Builds the request from the record, not from the inputs. The one exception is the Start box,
// which has no property in the record.
QMap<QString, QString> YVEquJobAdd::saveParams() const
{
    const YVQDtoObject *job = record();
    const auto value = [job](const char *property) {
        return job->getPropertyValue(QLatin1String(property)).toString();
    };
    // The date input keeps a value while it is hidden, so the box decides: unticked, an empty
    // start date is sent even if the record holds today's.
    const QString start = m_start->isChecked() ? value("jobStartDate") : QString();
    QMap<QString, QString> params;
    // A copy is sent just like a new job, without the jobNo of the job it came from. These names
    // carry the "TDto." prefix, while an edit uses bare names.
    if (mode() == AddMode || mode() == CopyMode) {
        for (const char *property :
             {"shipNo", "jobName", "jobNameEn", "jobCd", "compNo", "jobTypeCd", "jobStatus", "jobDept",
              "shipDutiesNo", "jobCycle", "jobCycleUnit", "jobDesc", "memo", "jobClassCd"})
            params.insert(QStringLiteral("TDto.") + QLatin1String(property), value(property));
        // The template code is sent only for a new job that has one; an edit does not send it.
        if (!value("jobPmsCd").isEmpty())
            params.insert(QStringLiteral("TDto.jobPmsCd"), value("jobPmsCd"));
        params.insert(QStringLiteral("TDto.jobStartDate"), start);
        return params;
    }
    // An edit names its job by the dialog's key; the properties follow under their bare names.
    params.insert(QStringLiteral("jobNo"), key());
    for (const char *property :
         {"jobName", "jobNameEn", "jobCd", "jobClassCd", "jobStatus", "jobTypeCd", "jobDept", "shipDutiesNo",
          "jobCycle", "jobCycleUnit", "jobDesc", "memo", "compNo", "shipNo"})
        params.insert(QLatin1String(property), value(property));
    // The server reads the start date of an edit under this name.
    params.insert(QStringLiteral("TDto.jobStartDate"), start);
    return params;
}

// Only shows or hides the input. The date in it is kept, so unticking and ticking the box again
// brings back the date chosen before.
void YVEquJobAdd::startTime(int checkState)
{
    if (checkState == Qt::Unchecked)
        input(QStringLiteral("jobStartDate"))->hide();
    else if (checkState == Qt::Checked)
        input(QStringLiteral("jobStartDate"))->show();
}

void YVEquJobAdd::resetInput()
{
    // A stored or copied job goes back to what the record holds, including its units and the
    // class's tolerances; only a new job is emptied field by field.
    if (mode() != AddMode) {
        exchangeData(false);
        input(QStringLiteral("jobName"))->setFocus();
        return;
    }
    // Clearing the work way and the job class would otherwise run requestWorkInfo in the middle of
    // the reset.
    m_filling = true;
    for (const char *property : {"jobPmsCd", "jobName", "jobNameEn", "jobCd", "jobTypeCd", "jobDept",
                                 "shipDutiesNo", "jobDesc", "memo", "jobClassCd", "jobCycle", "jobCycleUnit"})
        YVQFieldBinding::clear(input(QLatin1String(property)));
    // Status and start date are not in the list above because they go back to a default instead of
    // to empty.
    YVQFieldBinding::setValue(input(QStringLiteral("jobStatus")), kJobDefaultStatus);
    YVQFieldBinding::setValue(input(QStringLiteral("jobStartDate")), YVQClock::today().toString(Qt::ISODate));
    m_backward->clear();
    m_forward->clear();
    m_toleranceUnit->clear();
    m_filling = false;
    input(QStringLiteral("jobName"))->setFocus();
}

// show() returns at once, so the choice comes back later through sendJobSignal to getJobByKey. The
// picker deletes itself when closed, so no pointer to it is kept.
void YVEquJobAdd::selectFromtemplate()
{
    auto *picker = new YVEquJobSelectWin(owningWindow(), this, QVariant());
    picker->setAttribute(Qt::WA_DeleteOnClose);
    if (owningWindow())
        owningWindow()->addChildWin(picker);
    connect(picker, &YVEquJobSelectWin::sendJobSignal, this, &YVEquJobAdd::getJobByKey);
    picker->show();
}

// An empty code asks for nothing. Otherwise the dialog is busy from the moment the request is sent
// until otherReply has filled in the template.
void YVEquJobAdd::getJobByKey(QString pmsCd)
{
    if (pmsCd.isEmpty())
        return;
    if (requests()->send(kJobTemplate, QStringLiteral("equ"), {{QStringLiteral("pmsCd"), pmsCd}},
                         YVQPaneRequest::Once))
        setWinState(StateBusy);
}

namespace {

// Passes the function rather than a finished description, and registers the dialog when this
// object is constructed at program or library load.
const YVQFamilyJoin<YVEquJobAdd> joinJobDialog(&YVEquJobAdd::jobFamily);

} // namespace
