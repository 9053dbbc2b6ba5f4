#include "YVWosPartDialog.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVWosCmnPrtWin.h"

#include "YVQFieldBinding.h"

#include "YVQAction.h"
#include "YVQEditToolBar.h"

#include "CmnUnit.h"
#include "WosWoPartOrder.h"
#include "WosWoPartUse.h"

YVQRecordFamily YVWosPartDialog::family(const YVWosPartVariant &variant)
{
    YVQRecordFamily f;
    // The texts are this class's, whichever of the two dialogs shows them.
    f.textContext = "YVWosPartDialog";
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
    // The common-use parts of the work order's equipment ("..."), for a new part only; the unit
    // follows the part.
    const YVQFieldPicker common =
        YVQFieldPicker::window([](YVQRecordDialog *dialog) {
            return new YVWosCmnPrtWin(dialog->owningWindow(), dialog,
                                      dialog->contextValue(QStringLiteral("compNo")));
        })
            .showing("prtName")
            .handing("ecpPartNo", "prtNo")
            .handing("ecpUnit", variant.unit)
            .button("commonPartButton")
            .onlyWhenAdding();
    f.inputs = {YVQFieldSpec::picker("prtName", QT_TR_NOOP("Part Name"), common)
                    .at(0, 0)
                    .span(3)
                    .required()
                    .tip(QLatin1String(variant.nameTip)),
                YVQFieldSpec::line(variant.quantity, QLatin1String(variant.quantityCaption))
                    .at(1, 0)
                    .required()
                    .matching("^([0-9]{1,10})(\\.[0-9]{1,5})?$")
                    .tip(QT_TR_NOOP("Input a usage quantity(15,5).")),
                YVQFieldSpec::combo(variant.unit, QT_TR_NOOP("Unit"))
                    .at(1, 2)
                    .required()
                    .readOnly()
                    .tip(QLatin1String(variant.unitTip))
                    .choices(YVQLookupSpec({"YVWosScheduledPrtAdd_GetUnit", "cmnUnitList"})
                                 .of<CmnUnit>("unitNo", "unitName")
                                 .with("unitTypeCd", YVQValueSpec::fixed("100005")))};
    f.checks = {YVQCheckSpec::notEmpty("prtName", QT_TR_NOOP("Please select a part"))
                    .detailed(QT_TR_NOOP("Part can not be null, please select a part.")),
                YVQCheckSpec::notEmpty(variant.quantity, QT_TR_NOOP("Please input a part quantity"))
                    .detailed(QT_TR_NOOP("Part quantity can not be null.")),
                YVQCheckSpec::notEmpty(variant.unit, QT_TR_NOOP("Please select a part quantity unit"))
                    .detailed(QT_TR_NOOP("Part quantity unit can not be null."))};
    // A consumed part is changed under its work order.
    if (variant.kind == YVWosPartVariant::Consumed)
        f.editParams = {{QStringLiteral("woNo"), YVQValueSpec::record(QStringLiteral("woNo"))}};
    f.dialogSize = QSize(400, 120);
    return f;
}

YVWosPartDialog::YVWosPartDialog(YVQAppWinBase *owner, QWidget *parent, const YVWosPartVariant &variant,
                                 int mode, const QString &key, const QVariantMap &row, const QString &compNo,
                                 bool forJob)
    : YVQRecordDialog(owner, parent, mode, key, family(variant),
                      {{QStringLiteral("compNo"), compNo},
                       {QStringLiteral("prtName"), row.value(QStringLiteral("prtName")).toString()}})
    , m_variant(variant)
    , m_forJob(forJob)
{
    // The toolbar reads Save, Reset, Part, Close.
    YVQEditToolBar *bar = editToolBar();
    bar->removeActionByName(QStringLiteral("YVQSYSACTION_CLOSE"));
    bar->addActionByName(QStringLiteral("Part"), tr("Part"), QStringLiteral("prtExisting.png"));
    bar->addActionByName(QStringLiteral("YVQSYSACTION_CLOSE"),
                         YVQAction::createSysAction(QStringLiteral("YVQSYSACTION_CLOSE"), bar));
    if (YVQAction *part = bar->findActionByName(QStringLiteral("Part"))) {
        part->setEnabled(mode == AddMode);
        connect(part, &QAction::triggered, this, &YVWosPartDialog::openSelectWin);
    }
    if (YVQAction *close = bar->findActionByName(QStringLiteral("YVQSYSACTION_CLOSE")))
        connect(close, &QAction::triggered, this, &QWidget::close);
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVWosPartDialog::shdPrtUpdateSignal);
}

void YVWosPartDialog::openSelectWin()
{
    // A part of the catalogue, from the spare-parts plug-in's picker.
    openPicker(QStringLiteral("prtName"),
               YVQFieldPicker::lent(QStringLiteral("Yorvan.TivApp.Prt"), QStringLiteral("YVPRT_NewPrtCmnWin"))
                   .showing(QStringLiteral("prtName"))
                   .handing(QStringLiteral("prtNo"), QStringLiteral("prtNo"))
                   .handing(QStringLiteral("unitNo"), m_variant.unit));
}

void YVWosPartDialog::exchangeData(bool toRecord)
{
    YVQRecordDialog::exchangeData(toRecord);
    // The part's name as its list row showed it: the stored part knows only its number.
    if (!toRecord)
        YVQFieldBinding::setValue(input(QStringLiteral("prtName")), contextValue(QStringLiteral("prtName")));
}

QMap<QString, QString> YVWosPartDialog::saveParams() const
{
    QMap<QString, QString> params = YVQRecordDialog::saveParams();
    // A part planned for a job is filed under the job, not as a work order.
    if (mode() == AddMode)
        params.insert(m_forJob ? QStringLiteral("jobNo") : QStringLiteral("TDto.woNo"), key());
    return params;
}

namespace {

const YVQFamilyJoin<YVWosPartDialog> joinScheduledPart([] {
    return YVWosPartDialog::family(YVWosPartVariant::scheduled());
});
const YVQFamilyJoin<YVWosPartDialog>
    joinConsumedPart([] { return YVWosPartDialog::family(YVWosPartVariant::consumed()); },
                     QStringLiteral("consumed"));

} // namespace
