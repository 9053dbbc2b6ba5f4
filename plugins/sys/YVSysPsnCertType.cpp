#include "YVSysPsnCertType.h"

#include "CmnUnit.h"
#include "PsnCertTypeInfo.h"

#include "YVQComboBox.h"
#include "YVQDtoModel.h"
#include "YVQPaneRequest.h"
#include "YVQReply.h"

#include <QStandardItem>

namespace {
const int kUnitsLoaded = 2;

YVQRequestSpec unitRequest()
{
    return {QStringLiteral("YVCrtChkAdd_GetFrequencyUnit"), QStringLiteral("cmnUnitList"), QStringLiteral("crt")};
}
} // namespace

YVSysPsnCertType::YVSysPsnCertType(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("psnCertType"), owner, parent)
{
    assemble(new YVSysPsnCertTypeList(QStringLiteral("psnCertType"), owner, this),
             new YVSysPsnCertTypeDetail(owner, this));
}

YVQRecordFamily YVSysPsnCertType::certTypeFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("CERTTYPE_LIST");
    f.record = [] { return new PsnCertTypeInfo; };
    f.keyProperty = QStringLiteral("certTypeNo");
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysPsnCertTypeAdd(owner, owner, mode, key);
    };
    f.columns = {{QStringLiteral("certTypeCd"), QT_TRANSLATE_NOOP("YVSysPsnCertTypeList", "cert Type Cd ")},
                 {QStringLiteral("certTypeName"), QT_TRANSLATE_NOOP("YVSysPsnCertTypeList", "cert Type Name")},
                 {QStringLiteral("certTypeNameEn"),
                  QT_TRANSLATE_NOOP("YVSysPsnCertTypeList", "cert Type English Name")},
                 {QStringLiteral("awardOrg"), QT_TRANSLATE_NOOP("YVSysPsnCertTypeList", "award Org")},
                 {QStringLiteral("certTypeAlarm"), QT_TRANSLATE_NOOP("YVSysPsnCertTypeList", "cert Type Alarm")},
                 {QStringLiteral("unitName"), QT_TRANSLATE_NOOP("YVSysPsnCertTypeList", "unit Name")}};
    f.listGet = {QStringLiteral("YVSysPsnCertTypeList_GetPsnCertTypeInfoList"), QStringLiteral("psnCertTypeInfoList")};
    f.listDelete = {QStringLiteral("YVSysPsnCertTypeList_DeletePsnCertType"), QString()};
    f.detailGet = {QStringLiteral("YVSysPsnCertTypeDetail_GetPsnCertTypeDetail"), QStringLiteral("psnCertTypeInfoList")};
    f.dialogGet = {QStringLiteral("YVSysPsnCertTypeAdd_GetPsnCertTypeInfo"), QStringLiteral("psnCertTypeList")};
    f.dialogAdd = {QStringLiteral("YVSysPsnCertTypeAdd_AddPsnCertType"), QStringLiteral("psnCertType")};
    f.dialogEdit = {QStringLiteral("YVSysPsnCertTypeAdd_EditPsnCertType"), QString()};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysPsnCertTypeList", "Please select a PsnCertTypeInfo to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysPsnCertTypeList", "Please select a crew certificate type to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysPsnCertTypeList", "Are you sure to delete a crew certificate type?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysPsnCertTypeList", "A crew certificate type has been deleted successfully.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVSysPsnCertTypeDetail", "Failed to get the PsnCertTypeInfo detail.");
    f.detailMargin = 6;
    f.detailFields = {
        {QStringLiteral("certTypeCd"), QT_TRANSLATE_NOOP("YVSysPsnCertTypeDetail", "cert Type Cd"), 0, 0},
        {QStringLiteral("certTypeName"), QT_TRANSLATE_NOOP("YVSysPsnCertTypeDetail", "cert Type Name"), 0, 2},
        {QStringLiteral("certTypeNameEn"), QT_TRANSLATE_NOOP("YVSysPsnCertTypeDetail", "cert TypeEnglish Name"), 1, 0},
        {QStringLiteral("awardOrg"), QT_TRANSLATE_NOOP("YVSysPsnCertTypeDetail", "award Org"), 1, 2},
        {QStringLiteral("certTypeAlarm"), QT_TRANSLATE_NOOP("YVSysPsnCertTypeDetail", "Cert Type Alarm"), 2, 0},
        {QStringLiteral("unitName"), QT_TRANSLATE_NOOP("YVSysPsnCertTypeDetail", "Unit Name"), 2, 2},
        {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysPsnCertTypeDetail", "Memo"), 3, 0, 3, YVQFieldSpec::Memo}};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Add PsnCertTypeInfo");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Edit PsnCertTypeInfo");
    f.added = QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "A psnCertType has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "A psnCertType has been edited successfully.");
    f.inputs = {
        {QStringLiteral("certTypeCd"), QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Psn Cert Type Code"), 0, 0, 1,
         YVQFieldSpec::Line, true, 6, QStringLiteral("^.{0,6}$"),
         QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Please input the psnCertType Code."), true},
        {QStringLiteral("certTypeName"), QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Psn Cert Type Name"), 0, 2, 1,
         YVQFieldSpec::Line, true, 100, QStringLiteral("^.{0,100}$"),
         QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Please input the psnCertType name.")},
        {QStringLiteral("certTypeNameEn"), QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "CertType Name_En"), 1, 0, 1,
         YVQFieldSpec::Line, false, 100, QStringLiteral("^.{0,100}$"),
         QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Please input the psnCertType Name_En.")},
        {QStringLiteral("awardOrg"), QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Award Org"), 1, 2, 1,
         YVQFieldSpec::Line, true, 0, QString(),
         QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Please input the psnCertType Award Org.")},
        {QStringLiteral("certTypeAlarm"), QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Cert Type Alarm "), 2, 0, 1,
         YVQFieldSpec::Line, true, 0, QStringLiteral("\\d{0,8}$"),
         QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Please input the alarm period, at most eight digits.")},
        {QStringLiteral("unitNo"), QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Unit No"), 2, 2, 1, YVQFieldSpec::Combo,
         true, 0, QString(), QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Please select the psn Cert Type Alarm unit.")},
        {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Memo"), 3, 0, 3, YVQFieldSpec::Memo, false,
         0, QString(), QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Please input the remark of the psnCertType.")}};
    YVQCheckSpec codeEmpty(QStringLiteral("certTypeCd"), YVQCheckSpec::NotEmpty, 0, QString(),
                           QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Please input psn Cert Type Cd."));
    codeEmpty.trimmed = false;
    YVQCheckSpec nameEmpty(QStringLiteral("certTypeName"), YVQCheckSpec::NotEmpty, 0, QString(),
                           QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Please input psn Cert Type name."));
    nameEmpty.trimmed = false;
    YVQCheckSpec awardEmpty(QStringLiteral("awardOrg"), YVQCheckSpec::NotEmpty, 0, QString(),
                            QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Please select a Award"),
                            QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Please select a Awarde"));
    awardEmpty.trimmed = false;
    awardEmpty.moveFocus = false;
    f.checks = {codeEmpty,
                {QStringLiteral("certTypeCd"), YVQCheckSpec::ExactLength, 6, QString(),
                 QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "psn Cert Type Cd must be 6.")},
                nameEmpty,
                awardEmpty,
                {QStringLiteral("certTypeAlarm"), YVQCheckSpec::NotEmpty, 0, QString(),
                 QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Please input CertType Alarm.")},
                {QStringLiteral("unitNo"), YVQCheckSpec::NotEmpty, 0, QString(),
                 QT_TRANSLATE_NOOP("YVSysPsnCertTypeAdd", "Please input select Cert Type Alarm unit.")}};
    f.resetFocus = QStringLiteral("certTypeCd");
    return f;
}

QStringList YVSysPsnCertTypeAdd::withheldUnits()
{
    return {QStringLiteral("100301"), QStringLiteral("100302"), QStringLiteral("100303")};
}

YVSysPsnCertTypeAdd::YVSysPsnCertTypeAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
    : YVSysDialogBase(owner, parent, mode, key.toString(), YVSysPsnCertType::certTypeFamily(), Deferred)
{
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysPsnCertTypeAdd::psnCertTypeUpdatedSignal);
    setUp();
}

YVSysPsnCertTypeAdd::~YVSysPsnCertTypeAdd()
{
    for (const QList<QStandardItem *> &row : std::as_const(m_withheld))
        qDeleteAll(row);
}

void YVSysPsnCertTypeAdd::loadInfo()
{
    // The units come first in both modes: an edit's record can only select its unit once they are in.
    QMap<QString, QString> params;
    params.insert(QStringLiteral("unitTypeCd"), unitTypeCd());
    sendLookup(unitRequest(), params, kUnitsLoaded);
}

void YVSysPsnCertTypeAdd::otherReply(const QString &requestId, YVQReply *reply)
{
    if (requestId != unitRequest().id)
        return;
    if (reply->rtnStatus() != YVQReplySuccess) {
        loadFailed(reply);
        return;
    }
    auto *combo = qobject_cast<YVQComboBox *>(input(QStringLiteral("unitNo")));
    // The entries are told apart by the unit's number; the combo shows the unit's name.
    CmnUnit prototype;
    prototype.setKeyProperty(QStringLiteral("unitNo"));
    m_units = new YVQDtoModel(this, &prototype);
    m_units->setParent(this); // the combo shows the model but does not own it
    QVariant data = reply->bodyData();
    if (!m_units->fillDataToList(&data)) {
        requests()->warning(QStringLiteral("Could not do fillDataToList for unit."));
        delete m_units;
        m_units = nullptr;
    } else if (combo) {
        combo->setDtoModel(m_units, 2); // the unit name
        for (const QString &unit : withheldUnits()) {
            const int row = combo->selectItem(unit);
            if (row >= 0)
                m_withheld.insert(unit, m_units->takeRow(row));
        }
        combo->selectItem(defaultUnit());
    }
    setLoadFlag(kUnitsLoaded);
}

void YVSysPsnCertTypeAdd::exchangeData(bool toRecord)
{
    if (!toRecord && record() && m_units) {
        // A type stored with a withheld unit keeps it: offer that unit to this dialog too.
        const QString unit = record()->getPropertyValue(QStringLiteral("unitNo")).toString();
        if (m_withheld.contains(unit))
            m_units->appendRow(m_withheld.take(unit));
    }
    YVSysDialogBase::exchangeData(toRecord);
}
