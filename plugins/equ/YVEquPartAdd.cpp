#include "YVEquPartAdd.h"

#include "YVQBorrow.h"
#include "YVQFieldBinding.h"
#include "YVQPaneRequest.h"
#include "YVQPickerWin.h"
#include "YVQReply.h"

#include "YVQLineEdit.h"
#include "YVQToolButton.h"

#include "CmnUnit.h"
#include "EquCompPart.h"


#include <QHBoxLayout>
#include <QLineEdit>

const char *const YVEquPartAdd::PickerCommand = "YVPRT_NewPrtCmnWin";
const char *const YVEquPartAdd::PartsAppKey = "Yorvan.TivApp.Prt";

namespace {
const YVQRequestSpec kPartUnits(QStringLiteral("YVEquPartAdd_GetUnit"), QStringLiteral("cmnUnitList"));
}

YVQRecordFamily YVEquPartAdd::partFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("equ");
    f.record = [] {
        return new EquCompPart;
    };
    f.keyProperty = QStringLiteral("ecpNo");
    f.dialogGet = {QStringLiteral("YVEquPartAdd_GetPartInfo"), QStringLiteral("equCompPartList")};
    f.dialogAdd = {QStringLiteral("YVEquPartAdd_AddPart"), QStringLiteral("equCompPart")};
    f.dialogEdit = {QStringLiteral("YVEquPartAdd_EditPart")};
    f.addTitle = QT_TRANSLATE_NOOP("YVEquPartAdd", "Add Part");
    f.editTitle = QT_TRANSLATE_NOOP("YVEquPartAdd", "Edit Part");
    f.added = QT_TRANSLATE_NOOP("YVEquPartAdd", "A part has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVEquPartAdd", "A part has been edited successfully.");
    using F = YVQFieldSpec;
    f.inputs = {{QStringLiteral("prtName"), QT_TRANSLATE_NOOP("YVEquPartAdd", "Part Name"), 0, 0, 3,
                 F::Custom, true, 0, QString(), QT_TRANSLATE_NOOP("YVEquPartAdd", "Please select a part")},
                {QStringLiteral("ecpUsedNum"), QT_TRANSLATE_NOOP("YVEquPartAdd", "Usage Quantity"), 1, 0, 1,
                 F::Line, true, 0, QStringLiteral("^[0-9]{1,8}$"),
                 QT_TRANSLATE_NOOP("YVEquPartAdd", "Please input a usage quantity(15,5).")},
                {QStringLiteral("ecpUnit"), QT_TRANSLATE_NOOP("YVEquPartAdd", "Unit"), 1, 2, 1, F::Combo,
                 false, 0, QString(), QT_TRANSLATE_NOOP("YVEquPartAdd", "Please select a unit")}};
    YVQCheckSpec positive(QStringLiteral("ecpUsedNum"), YVQCheckSpec::Custom, 0, QString(),
                          QT_TRANSLATE_NOOP("YVEquPartAdd", "The use quantity of part can not <=0."));
    positive.test = [](QWidget *dialog) {
        auto *self = static_cast<YVEquPartAdd *>(dialog);
        return YVQFieldBinding::value(self->input(QStringLiteral("ecpUsedNum"))).toLongLong() > 0;
    };
    YVQCheckSpec named(
        QStringLiteral("prtName"), YVQCheckSpec::Custom, 0, QString(),
        QT_TRANSLATE_NOOP("YVEquPartAdd", "Please select part name."),
        QT_TRANSLATE_NOOP("YVEquPartAdd", "A part name can't be null,length limited in 100 characters."));
    named.test = [](QWidget *dialog) {
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("partName"));
        return name && !name->text().trimmed().isEmpty();
    };
    f.checks = {named,
                {QStringLiteral("ecpUsedNum"), YVQCheckSpec::NotEmpty, 0, QString(),
                 QT_TRANSLATE_NOOP("YVEquPartAdd", "Please input use quantity of part."),
                 QT_TRANSLATE_NOOP("YVEquPartAdd", "The use quantity of part can't be null")},
                positive,
                {QStringLiteral("ecpUnit"), YVQCheckSpec::NotEmpty, 0, QString(),
                 QT_TRANSLATE_NOOP("YVEquPartAdd", "Please select unit of part use ."),
                 QT_TRANSLATE_NOOP("YVEquPartAdd", "The unit of part use can't be null")}};
    f.dialogSize = QSize(400, 120);
    return f;
}

YVEquPartAdd::YVEquPartAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                           const QString &context)
    : YVQRecordDialog(owner, parent, mode, key, partFamily(), Deferred)
    , m_context(context)
{
    setUp();
    input(QStringLiteral("ecpUnit"))->setEnabled(false);
    m_pick->setEnabled(mode == AddMode);
    connect(this, &YVQRecordDialog::updatedSignal, this, [this](const QString &saved, int savedMode) {
        emit partUpdatedSignal(saved, savedMode == EditMode ? 1 : 0);
    });
}

QWidget *YVEquPartAdd::createInput(const YVQFieldSpec &field)
{
    if (field.property != QLatin1String("prtName"))
        return nullptr;
    // The part's name, read-only, and "..." for the part picker.
    auto *box = new QWidget(this);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    m_partName = new YVQLineEdit(box);
    m_partName->setReadOnly(true);
    m_partName->setObjectName(QStringLiteral("partName"));
    m_pick = new YVQToolButton(box);
    m_pick->setText(QStringLiteral("..."));
    m_pick->setObjectName(QStringLiteral("pickPart"));
    row->addWidget(m_partName);
    row->addWidget(m_pick);
    connect(m_pick, &QToolButton::clicked, this, &YVEquPartAdd::openSelectWin);
    return box;
}

void YVEquPartAdd::loadInfo()
{
    sendLookup(kPartUnits, {{QStringLiteral("unitTypeCd"), QStringLiteral("100005")}}, UnitsLoaded);
}

void YVEquPartAdd::otherReply(const QString &requestId, YVQReply *reply)
{
    if (requestId != kPartUnits.id)
        return;
    if (reply->rtnStatus() != YVQReplySuccess) {
        loadFailed(reply);
        return;
    }
    CmnUnit prototype;
    fillLookupCombo(QStringLiteral("ecpUnit"), reply, &prototype, QStringLiteral("unitNo"), QStringLiteral("unitName"));
    setLoadFlag(UnitsLoaded);
}

void YVEquPartAdd::exchangeData(bool toRecord)
{
    YVQDtoObject *part = record();
    if (toRecord) {
        part->setProperty("ecpPartNo", m_partNo);
        part->setProperty("ecpUsedNum", YVQFieldBinding::value(input(QStringLiteral("ecpUsedNum"))));
        part->setProperty("ecpUnit", YVQFieldBinding::value(input(QStringLiteral("ecpUnit"))));
        return;
    }
    m_partNo = part->getPropertyValue(QStringLiteral("ecpPartNo")).toString();
    // The name the list row carried: the stored fitted part knows only the part's number.
    m_partName->setText(m_context);
    // A stored quantity such as "6.0" shows as typed.
    QString used = part->getPropertyValue(QStringLiteral("ecpUsedNum")).toString();
    if (used.endsWith(QLatin1String(".0")))
        used.chop(2);
    YVQFieldBinding::setValue(input(QStringLiteral("ecpUsedNum")), used);
    YVQFieldBinding::setValue(input(QStringLiteral("ecpUnit")),
                              part->getPropertyValue(QStringLiteral("ecpUnit")).toString());
}

QMap<QString, QString> YVEquPartAdd::saveParams() const
{
    const YVQDtoObject *part = record();
    const auto value = [part](const char *property) {
        return part->getPropertyValue(QLatin1String(property)).toString();
    };
    if (mode() == AddMode) {
        return {{QStringLiteral("TDto.shipNo"), m_context},
                {QStringLiteral("TDto.compNo"), key()},
                {QStringLiteral("TDto.ecpPartNo"), value("ecpPartNo")},
                {QStringLiteral("TDto.ecpUsedNum"), value("ecpUsedNum")},
                {QStringLiteral("TDto.ecpUnit"), value("ecpUnit")}};
    }
    return {{QStringLiteral("ecpNo"), key()},
            {QStringLiteral("ecpPartNo"), value("ecpPartNo")},
            {QStringLiteral("ecpUsedNum"), value("ecpUsedNum")},
            {QStringLiteral("ecpUnit"), value("ecpUnit")}};
}

void YVEquPartAdd::resetInput()
{
    if (mode() != AddMode) {
        exchangeData(false);
        return;
    }
    m_partName->clear();
    YVQFieldBinding::clear(input(QStringLiteral("ecpUsedNum")));
    YVQFieldBinding::setValue(input(QStringLiteral("ecpUnit")), QString());
}

void YVEquPartAdd::openSelectWin()
{
    // The dialog owns the picker: the picker's requests go through the dialog.
    YVQPickerWin *picker = YVQBorrow::borrowPicker(QLatin1String(PartsAppKey), QLatin1String(PickerCommand), this,
                                                   this, {{QStringLiteral("param"), QVariant()}});
    if (!picker)
        return;
    if (owningWindow())
        owningWindow()->addChildWin(picker);
    connect(picker, &YVQPickerWin::picked, this, [this](const QVariantMap &part) {
        getPrtInfo(part.value(QStringLiteral("prtNo")).toString(), part.value(QStringLiteral("prtName")).toString(),
                   part.value(QStringLiteral("unitNo")).toString());
    });
    picker->show();
}

void YVEquPartAdd::getPrtInfo(QString prtID, QString prtName, QString unitNo)
{
    m_partNo = prtID;
    m_partName->setText(prtName);
    YVQFieldBinding::setValue(input(QStringLiteral("ecpUnit")), unitNo);
}
