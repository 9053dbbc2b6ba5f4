#include "YVEquInfoAdd.h"

#include "YVQClock.h"
#include "YVQFieldBinding.h"
#include "YVQPaneRequest.h"
#include "YVQReply.h"
#include "YVQSelect.h"


#include "CmnShipSupervisorDept.h"
#include "CmnVendor.h"
#include "EquCompClass.h"
#include "EquCompStatus.h"
#include "EquComponentAdd.h"


#include <memory>

namespace {
const YVQRequestSpec kEquLevels(QStringLiteral("YVEquInfoAdd_GetLevel"), QStringLiteral("equCompClassList"));
const YVQRequestSpec kEquStatuses(QStringLiteral("YVEquInfoAdd_GetStatus"),
                                  QStringLiteral("equCompStatusList"));
const YVQRequestSpec kEquDepts(QStringLiteral("YVEquInfoAdd_GetSupervisorDept"),
                               QStringLiteral("cmnShipSupervisorDeptList"));
const QString kEquDefaultLevel = QStringLiteral("100001");
const QString kEquDefaultStatus = QStringLiteral("100001");
} // namespace

YVQRecordFamily YVEquInfoAdd::equipmentFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("equ");
    f.record = [] {
        return new EquComponentAdd;
    };
    f.keyProperty = QStringLiteral("compNo");
    f.dialogGet = {QStringLiteral("YVEquInfoAdd_GetEquInfo"), QStringLiteral("equDetailInfoFindList")};
    f.dialogAdd = {QStringLiteral("YVEquInfoAdd_AddEqu"), QStringLiteral("equComponentAdd")};
    f.dialogEdit = {QStringLiteral("YVEquInfoAdd_EditEqu"), QStringLiteral("equComponent")};
    f.addTitle = QT_TRANSLATE_NOOP("YVEquInfoAdd", "Add Equ.");
    f.copyTitle = QT_TRANSLATE_NOOP("YVEquInfoAdd", "Copy Equ.");
    f.editTitle = QT_TRANSLATE_NOOP("YVEquInfoAdd", "Edit Equ.");
    f.added = QT_TRANSLATE_NOOP("YVEquInfoAdd", "an equipment has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVEquInfoAdd", "an equipment has been edit successfully.");
    using F = YVQFieldSpec;
    const QString text100 = QStringLiteral("^.{0,100}$");
    const QString text1024 = QStringLiteral("^.{0,1024}$");
    f.inputs = {
        {QStringLiteral("compCd"), QT_TRANSLATE_NOOP("YVEquInfoAdd", "CWBT Code"), 0, 0},
        {QStringLiteral("supervisorDeptCd"), QT_TRANSLATE_NOOP("YVEquInfoAdd", "Supervisor Department"), 0, 2,
         1, F::Combo, true, 0, QString(),
         QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please select Supervisor department.")},
        {QStringLiteral("compClassCd"), QT_TRANSLATE_NOOP("YVEquInfoAdd", "Equ. Level"), 1, 0, 1, F::Combo,
         true, 0, QString(), QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please select level of the equipment.")},
        {QStringLiteral("cosCd"), QT_TRANSLATE_NOOP("YVEquInfoAdd", "Equ. Status"), 1, 2, 1, F::Combo, true,
         0, QString(), QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please select status of the equipment.")},
        {QStringLiteral("compName"), QT_TRANSLATE_NOOP("YVEquInfoAdd", "Equ. Chinese Name"), 2, 0, 3, F::Line,
         true, 100, text100,
         QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please input Chinese name of the equipment.")},
        {QStringLiteral("compNameEn"), QT_TRANSLATE_NOOP("YVEquInfoAdd", "Equ. English Name"), 3, 0, 3,
         F::Line, true, 100, text100,
         QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please input English name of the equipment.")},
        {QStringLiteral("compModel"), QT_TRANSLATE_NOOP("YVEquInfoAdd", "Equ. Model"), 4, 0, 1, F::Line,
         false, 0, QString(), QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please input model of the equipment.")},
        {QStringLiteral("compDate"), QT_TRANSLATE_NOOP("YVEquInfoAdd", "Manufacturing Date"), 4, 2, 1,
         F::Date, false, 0, QString(),
         QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please select manufacturing date of the equipment.")},
        {QStringLiteral("compMaker"), QT_TRANSLATE_NOOP("YVEquInfoAdd", "Manufacturer"), 5, 0, 1, F::Custom,
         false, 0, QString(),
         QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please select manufacturer of the equipment.")},
        {QStringLiteral("compVendor"), QT_TRANSLATE_NOOP("YVEquInfoAdd", "Provider"), 5, 2, 1, F::Custom,
         false, 0, QString(), QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please select provider of the equipment.")},
        {QStringLiteral("compOutNo"), QT_TRANSLATE_NOOP("YVEquInfoAdd", "Equ. Out Number"), 6, 0, 1, F::Line,
         false, 1024, text1024,
         QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please input out number of the equipment.")},
        {QStringLiteral("compCheckNo"), QT_TRANSLATE_NOOP("YVEquInfoAdd", "Equ. Check Number"), 6, 2, 1,
         F::Line, false, 1024, text1024,
         QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please input check number of the ship.")},
        {QStringLiteral("compNameplate"), QT_TRANSLATE_NOOP("YVEquInfoAdd", "Equ. Posy"), 7, 0, 1, F::Line,
         false, 100, text100, QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please input posy of the equipment.")},
        {QStringLiteral("compSn"), QT_TRANSLATE_NOOP("YVEquInfoAdd", "Equ. Sequence"), 7, 2, 1, F::Line,
         false, 100, text100, QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please input sequence of the equipment.")},
        {QStringLiteral("compRiskClass"), QT_TRANSLATE_NOOP("YVEquInfoAdd", "Equ. Risk Level"), 8, 0, 3,
         F::Memo, false, 0, QString(),
         QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please input risk level of the equipment.")},
        {QStringLiteral("compPosition"), QT_TRANSLATE_NOOP("YVEquInfoAdd", "Equ. Use Place"), 9, 0, 3,
         F::Memo, false, 0, QString(),
         QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please input use place of the equipment.")},
        {QStringLiteral("compParams"), QT_TRANSLATE_NOOP("YVEquInfoAdd", "Param Description"), 10, 0, 3,
         F::Memo, false, 1024, QString(),
         QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please input param description of the equipment.")},
        {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVEquInfoAdd", "Equ. Remark"), 12, 0, 3, F::Memo, false,
         1024, QString(), QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please input remark of the equipment.")},
    };
    f.checks = {
        {QStringLiteral("compName"), YVQCheckSpec::NotEmpty, 0, QString(),
         QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please input the equipment name."),
         QT_TRANSLATE_NOOP("YVEquInfoAdd",
                           "An equipment name can't be null,length limited in 100 characters.")},
        {QStringLiteral("compNameEn"), YVQCheckSpec::NotEmpty, 0, QString(),
         QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please input the equipment english name."),
         QT_TRANSLATE_NOOP("YVEquInfoAdd",
                           "An equipment english name can't be null,length limited in 100 characters.")},
        {QStringLiteral("compClassCd"), YVQCheckSpec::NotEmpty, 0, QString(),
         QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please select an equipment level")},
        {QStringLiteral("cosCd"), YVQCheckSpec::NotEmpty, 0, QString(),
         QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please select an equipment status")},
        {QStringLiteral("supervisorDeptCd"), YVQCheckSpec::NotEmpty, 0, QString(),
         QT_TRANSLATE_NOOP("YVEquInfoAdd", "Please select a supervisor department")},
    };
    f.resetFocus = QStringLiteral("supervisorDeptCd");
    f.dialogSize = QSize(600, 500);
    return f;
}

QString YVEquInfoAdd::generatedCode(const QString &nodeCode)
{
    QString code = nodeCode.left(11);
    return code + QString(14 - code.size(), QLatin1Char('X'));
}

YVEquInfoAdd::YVEquInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                           const QString &nodeNo, const QString &shipNo, const QString &nodeCode)
    : YVQRecordDialog(owner, parent, mode, key, equipmentFamily(), Deferred)
    , m_nodeNo(nodeNo)
    , m_shipNo(shipNo)
    , m_nodeCode(nodeCode)
    , m_code(generatedCode(nodeCode))
{
    setUp();
    YVQFieldBinding::setReadOnly(input(QStringLiteral("compCd")), true);
    // The dialog's update signal under the name its list answers.
    connect(this, &YVQRecordDialog::updatedSignal, this, [this](const QString &saved, int savedMode) {
        emit equUpdatedSignal(saved, savedMode == EditMode ? 1 : 0);
    });
}

QWidget *YVEquInfoAdd::createInput(const YVQFieldSpec &field)
{
    const bool maker = field.property == QLatin1String("compMaker");
    if (!maker && field.property != QLatin1String("compVendor"))
        return nullptr;
    CmnVendor prototype;
    prototype.setKeyProperty(QStringLiteral("vendorNo"));
    prototype.setShowProperties({QStringLiteral("vendorNo"), QStringLiteral("vendorName")});
    prototype.setBindProperties({QStringLiteral("vendorNo"), QStringLiteral("vendorName")});
    prototype.setPropertyAlias(
        {{QStringLiteral("vendorNo"), maker ? tr("Maker Code") : tr("Vendor Code")},
         {QStringLiteral("vendorName"), maker ? tr("Maker Name") : tr("Vendor Name")}});
    auto *picker = new YVQSelect(owningWindow(), this,
                                 maker ? QStringLiteral("YVEquInfoAdd_GetManufacturer")
                                       : QStringLiteral("YVEquInfoAdd_GetProvider"),
                                 QStringLiteral("cmnVendorList"), QStringLiteral("equ"), &prototype,
                                 QStringLiteral("vendorNo"), QStringLiteral("vendorName"));
    QMap<QString, int> widths{{QStringLiteral("vendorNo"), 180}, {QStringLiteral("vendorName"), 180}};
    picker->setColWidths(widths);
    return picker;
}

void YVEquInfoAdd::setDefaults()
{
    YVQFieldBinding::setValue(input(QStringLiteral("compCd")), m_code);
    YVQFieldBinding::setValue(input(QStringLiteral("compDate")), YVQClock::today().toString(Qt::ISODate));
}

void YVEquInfoAdd::loadInfo()
{
    if (mode() == AddMode)
        setDefaults();
    // The record of a copy or an edit is loaded once all three lists are in (the kit's load mask).
    sendLookup(kEquLevels, {}, LevelsLoaded);
    sendLookup(kEquStatuses, {}, StatusesLoaded);
    sendLookup(kEquDepts, {}, DeptsLoaded);
}

void YVEquInfoAdd::otherReply(const QString &requestId, YVQReply *reply)
{
    int bit = 0;
    QString property;
    QString keyProperty;
    QString nameProperty;
    QString preselect;
    std::unique_ptr<YVQDtoObject> prototype;
    if (requestId == kEquLevels.id) {
        bit = LevelsLoaded;
        property = QStringLiteral("compClassCd");
        keyProperty = property;
        nameProperty = QStringLiteral("compClassName");
        preselect = kEquDefaultLevel;
        prototype.reset(new EquCompClass);
    } else if (requestId == kEquStatuses.id) {
        bit = StatusesLoaded;
        property = QStringLiteral("cosCd");
        keyProperty = property;
        nameProperty = QStringLiteral("cosName");
        preselect = kEquDefaultStatus;
        prototype.reset(new EquCompStatus);
    } else if (requestId == kEquDepts.id) {
        bit = DeptsLoaded;
        property = QStringLiteral("supervisorDeptCd");
        keyProperty = property;
        nameProperty = QStringLiteral("supervisorDeptName");
        prototype.reset(new CmnShipSupervisorDept);
    } else {
        return;
    }
    if (reply->rtnStatus() != YVQReplySuccess) {
        loadFailed(reply);
        return;
    }
    if (fillLookupCombo(property, reply, prototype.get(), keyProperty, nameProperty) && !preselect.isEmpty())
        YVQFieldBinding::setValue(input(property), preselect);
    setLoadFlag(bit);
}

void YVEquInfoAdd::exchangeData(bool toRecord)
{
    YVQRecordDialog::exchangeData(toRecord);
    // A copy is a new equipment under the list's node: it shows the code made for that node.
    if (!toRecord && mode() == CopyMode)
        YVQFieldBinding::setValue(input(QStringLiteral("compCd")), m_code);
}

QMap<QString, QString> YVEquInfoAdd::saveParams() const
{
    QMap<QString, QString> params = YVQRecordDialog::saveParams();
    if (mode() == AddMode || mode() == CopyMode) {
        params.insert(QStringLiteral("TDto.shipNo"), m_shipNo);
        params.insert(QStringLiteral("TDto.stdNo"), m_nodeNo);
        params.insert(QStringLiteral("TDto.compCwbtCd"), m_nodeCode);
        return params;
    }
    // An edit keeps the equipment under its own node: the node the list shows may be a parent
    // node listing its children's equipment, whose code must not replace the equipment's own.
    const QString ownNode = record()->getPropertyValue(QStringLiteral("compCwbtCd")).toString();
    params.insert(QStringLiteral("compCwbtCd"), ownNode.isEmpty() ? m_nodeCode : ownNode);
    params.insert(QStringLiteral("compCd"),
                  m_nodeNo.isEmpty() ? params.value(QStringLiteral("compCd")) : m_nodeNo);
    return params;
}

void YVEquInfoAdd::resetInput()
{
    YVQRecordDialog::resetInput();
    if (mode() != AddMode)
        return;
    setDefaults();
    YVQFieldBinding::setValue(input(QStringLiteral("compClassCd")), kEquDefaultLevel);
    YVQFieldBinding::setValue(input(QStringLiteral("cosCd")), kEquDefaultStatus);
    YVQFieldBinding::setValue(input(QStringLiteral("supervisorDeptCd")), QString());
}
