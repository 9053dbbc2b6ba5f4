#include "YVWosPartDialog.h"

#include "YVWosCmnPrtWin.h"

#include "YVQBorrow.h"
#include "YVQFieldBinding.h"
#include "YVQPaneRequest.h"
#include "YVQPickerWin.h"
#include "YVQReply.h"

#include "YVQAction.h"
#include "YVQEditToolBar.h"
#include "YVQLineEdit.h"
#include "YVQToolButton.h"


#include <QGridLayout>

#include "CmnUnit.h"
#include "WosWoPartOrder.h"
#include "WosWoPartUse.h"

namespace {
const YVQRequestSpec kUnits(QStringLiteral("YVWosScheduledPrtAdd_GetUnit"), QStringLiteral("cmnUnitList"));
}

YVQRecordFamily YVWosPartDialog::family(const YVWosPartVariant &variant)
{
    YVQRecordFamily f;
    f.module = QStringLiteral("wos");
    if (variant.kind == YVWosPartVariant::Scheduled)
        f.record = [] {
            return new WosWoPartOrder;
        };
    else
        f.record = [] {
            return new WosWoPartUse;
        };
    f.keyProperty = variant.keyProperty;
    f.dialogGet = variant.dialogGet;
    f.dialogAdd = variant.dialogAdd;
    f.dialogEdit = variant.dialogEdit;
    f.addTitle = QLatin1String(variant.addTitle);
    f.editTitle = QLatin1String(variant.editTitle);
    f.added = QStringLiteral(QT_TR_NOOP("A part has been added successfully."));
    f.edited = QLatin1String(variant.edited);
    f.inputs = {{QStringLiteral("prtName"), QStringLiteral(QT_TR_NOOP("Part Name")), 0, 0, 3, YVQFieldSpec::Custom, true,
                 0, QString(), QLatin1String(variant.nameTip)},
                {variant.quantity, QLatin1String(variant.quantityCaption), 1, 0, 1, YVQFieldSpec::Line, true, 0,
                 QStringLiteral("^([0-9]{1,10})(\\.[0-9]{1,5})?$"),
                 QStringLiteral(QT_TR_NOOP("Input a usage quantity(15,5)."))},
                {variant.unit, QStringLiteral(QT_TR_NOOP("Unit")), 1, 2, 1, YVQFieldSpec::Combo, true, 0, QString(),
                 QLatin1String(variant.unitTip)}};
    f.checks = {{QStringLiteral("prtName"), YVQCheckSpec::NotEmpty, 0, QString(),
                 QStringLiteral(QT_TR_NOOP("Please select a part")),
                 QStringLiteral(QT_TR_NOOP("Part can not be null, please select a part."))},
                {variant.quantity, YVQCheckSpec::NotEmpty, 0, QString(),
                 QStringLiteral(QT_TR_NOOP("Please input a part quantity")),
                 QStringLiteral(QT_TR_NOOP("Part quantity can not be null."))},
                {variant.unit, YVQCheckSpec::NotEmpty, 0, QString(),
                 QStringLiteral(QT_TR_NOOP("Please select a part quantity unit")),
                 QStringLiteral(QT_TR_NOOP("Part quantity unit can not be null."))}};
    f.dialogSize = QSize(400, 120);
    return f;
}

YVWosPartDialog::YVWosPartDialog(YVQAppWinBase *owner, QWidget *parent, const YVWosPartVariant &variant, int mode,
                                 const QString &key, const QVariantMap &row, const QString &compNo, bool forJob)
    : YVQRecordDialog(owner, parent, mode, key, family(variant), Deferred)
    , m_variant(variant)
    , m_row(row)
    , m_compNo(compNo)
    , m_forJob(forJob)
{
    setUp();
    // The toolbar reads Save, Reset, Part, Close.
    YVQEditToolBar *bar = editToolBar();
    bar->removeActionByName(QStringLiteral("YVQSYSACTION_CLOSE"));
    bar->addActionByName(QStringLiteral("Part"), tr("Part"), QStringLiteral("../res/images/prtExisting.png"));
    bar->addActionByName(QStringLiteral("YVQSYSACTION_CLOSE"),
                         YVQAction::createSysAction(QStringLiteral("YVQSYSACTION_CLOSE"), bar));
    if (YVQAction *part = bar->findActionByName(QStringLiteral("Part"))) {
        part->setEnabled(mode == AddMode);
        connect(part, &QAction::triggered, this, &YVWosPartDialog::openSelectWin);
    }
    if (YVQAction *close = bar->findActionByName(QStringLiteral("YVQSYSACTION_CLOSE")))
        connect(close, &QAction::triggered, this, &QWidget::close);
    // The unit follows the chosen part; only a pick sets it.
    if (QWidget *unit = input(variant.unit))
        unit->setEnabled(false);
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVWosPartDialog::shdPrtUpdateSignal);
}

QString YVWosPartDialog::chosenPartNo() const
{
    return m_chosenPartNo;
}

YVWosCmnPrtWin *YVWosPartDialog::commonPartPicker() const
{
    return m_commonPicker;
}

QWidget *YVWosPartDialog::createInput(const YVQFieldSpec &field)
{
    if (field.property != QLatin1String("prtName"))
        return nullptr;
    YVQLineEdit *edit = new YVQLineEdit(this);
    edit->setReadOnly(true);
    YVQToolButton *button = new YVQToolButton(this);
    button->setObjectName(QStringLiteral("commonPartButton"));
    button->setText(QStringLiteral("..."));
    button->setEnabled(mode() == AddMode);
    grid()->addWidget(button, field.row, field.column + 1 + field.columnSpan);
    connect(button, &QToolButton::clicked, this, &YVWosPartDialog::openPartWin);
    return edit;
}

void YVWosPartDialog::loadInfo()
{
    sendLookup(kUnits, {{QStringLiteral("unitTypeCd"), QStringLiteral("100005")}}, UnitsLoaded);
}

void YVWosPartDialog::otherReply(const QString &requestId, YVQReply *reply)
{
    if (requestId != kUnits.id)
        return;
    if (reply->rtnStatus() != YVQReplySuccess) {
        loadFailed(reply);
        return;
    }
    CmnUnit prototype;
    fillLookupCombo(m_variant.unit, reply, &prototype, QStringLiteral("unitNo"), QStringLiteral("unitName"));
    setLoadFlag(UnitsLoaded);
}

void YVWosPartDialog::exchangeData(bool toRecord)
{
    YVQRecordDialog::exchangeData(toRecord);
    if (!toRecord)
        YVQFieldBinding::setValue(input(QStringLiteral("prtName")), m_row.value(QStringLiteral("prtName")).toString());
}

void YVWosPartDialog::openPartWin()
{
    auto *picker = new YVWosCmnPrtWin(owningWindow(), this, m_compNo);
    addChildWin(picker);
    picker->setWindowModality(Qt::NonModal);
    connect(picker, &YVWosCmnPrtWin::selectedCommonPartSignal, this, &YVWosPartDialog::getShdPrtInfo);
    m_commonPicker = picker;
    picker->show();
}

void YVWosPartDialog::openSelectWin()
{
    YVQPickerWin *picker = YVQBorrow::borrowPicker(QStringLiteral("Yorvan.TivApp.Prt"),
                                                   QStringLiteral("YVPRT_NewPrtCmnWin"), this, this,
                                                   {{QStringLiteral("param"), QVariant()}});
    if (!picker)
        return;
    addChildWin(picker);
    picker->setWindowModality(Qt::NonModal);
    connect(picker, &YVQPickerWin::picked, this, [this](const QVariantMap &part) {
        getShdPrtInfo(part.value(QStringLiteral("prtNo")).toString(), part.value(QStringLiteral("prtName")).toString(),
                      part.value(QStringLiteral("unitNo")).toString());
    });
    picker->show();
}

void YVWosPartDialog::getShdPrtInfo(QString prtNo, QString prtName, QString unit)
{
    m_chosenPartNo = prtNo;
    YVQFieldBinding::setValue(input(QStringLiteral("prtName")), prtName);
    if (!unit.isEmpty())
        YVQFieldBinding::setValue(input(m_variant.unit), unit);
}

QMap<QString, QString> YVWosPartDialog::saveParams() const
{
    const QString quantity = YVQFieldBinding::value(input(m_variant.quantity));
    const QString unit = YVQFieldBinding::value(input(m_variant.unit));
    if (mode() == AddMode) {
        QMap<QString, QString> params{{QStringLiteral("TDto.prtNo"), m_chosenPartNo},
                                      {QStringLiteral("TDto.") + m_variant.quantity, quantity},
                                      {QStringLiteral("TDto.") + m_variant.unit, unit}};
        // A part planned for a job is filed under the job, not as a work order.
        params.insert(m_forJob ? QStringLiteral("jobNo") : QStringLiteral("TDto.woNo"), key());
        return params;
    }
    QMap<QString, QString> params{{m_variant.keyProperty, key()},
                                  {QStringLiteral("prtNo"), m_row.value(QStringLiteral("prtNo")).toString()},
                                  {m_variant.quantity, quantity},
                                  {m_variant.unit, unit}};
    if (m_variant.kind == YVWosPartVariant::Consumed)
        params.insert(QStringLiteral("woNo"), m_row.value(QStringLiteral("woNo")).toString());
    return params;
}
