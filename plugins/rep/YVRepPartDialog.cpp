#include "YVRepPartDialog.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVQBorrow.h"
#include "YVQFieldBinding.h"
#include "YVQPickerWin.h"

#include "YVQAction.h"
#include "YVQEditToolBar.h"

#include "CmnUnit.h"

namespace {

// The catalogue's parts, for the toolbar's "Part".
YVQFieldPicker cataloguePicker()
{
    return YVQFieldPicker::lent(QStringLiteral("Yorvan.TivApp.Prt"), QStringLiteral("YVPRT_NewPrtCmnWin"))
        .showing(QStringLiteral("prtName"))
        .handing(QStringLiteral("prtNo"), QStringLiteral("prtNo"))
        .handing(QStringLiteral("unitNo"), QStringLiteral("qtyUnit"));
}

} // namespace

YVQRecordFamily YVRepPartDialog::family(const YVRepPartVariant &variant)
{
    YVQRecordFamily f;
    // The texts are this class's, whichever of the two dialogs shows them.
    f.textContext = "YVRepPartDialog";
    f.module = QStringLiteral("rep");
    f.record = variant.dialogRecord;
    f.keyProperty = variant.keyProperty;
    f.dialogGet = variant.dialogGet;
    f.dialogAdd = variant.dialogAdd;
    f.dialogEdit = variant.dialogEdit;
    f.addTitle = QLatin1String(variant.addTitle);
    f.editTitle = QLatin1String(variant.editTitle);
    f.added = QT_TRANSLATE_NOOP("YVRepPartDialog", "A part has been added successfully.");
    f.edited = QLatin1String(variant.edited);
    // The parts fitted to the order's equipment ("..."), lent by the work-order plug-in, for a new
    // part only.
    const YVQFieldPicker fitted =
        YVQFieldPicker::window([](YVQRecordDialog *dialog) {
            return YVQBorrow::borrowPicker(
                QStringLiteral("Yorvan.TivApp.Wos"), QStringLiteral("YVPRT_NewWosCmnWin"), dialog, dialog,
                {{QStringLiteral("param"), dialog->contextValue(QStringLiteral("equipment"))}});
        })
            .showing(QStringLiteral("prtName"))
            .handing(QStringLiteral("ecpPartNo"), QStringLiteral("prtNo"))
            .handing(QStringLiteral("ecpUnit"), QStringLiteral("qtyUnit"))
            .button(QStringLiteral("fittedPartButton"))
            .onlyWhenAdding();
    f.inputs = {
        YVQFieldSpec::picker("prtName", QT_TRANSLATE_NOOP("YVRepPartDialog", "Part Name"), fitted)
            .at(0, 0)
            .span(3)
            .required()
            .shownOnly()
            .tip(QT_TRANSLATE_NOOP("YVRepPartDialog", "Please select a part.")),
        YVQFieldSpec::line(variant.quantity, QLatin1String(variant.quantityCaption))
            .at(1, 0)
            .required()
            .matching(QStringLiteral("^([0-9]{1,10})(\\.[0-9]{1,5})?$"))
            .tip(QT_TRANSLATE_NOOP("YVRepPartDialog", "Please input a usage quantity(15,5).")),
        YVQFieldSpec::combo("qtyUnit", QT_TRANSLATE_NOOP("YVRepPartDialog", "Unit"))
            .at(1, 2)
            .required()
            .readOnly()
            .tip(QT_TRANSLATE_NOOP("YVRepPartDialog", "Please select a unit"))
            .choices(
                YVQLookupSpec({QStringLiteral("YVRepScheduledPrtAdd_GetUnit"), QStringLiteral("cmnUnitList")})
                    .of<CmnUnit>(QStringLiteral("unitNo"), QStringLiteral("unitName"))
                    .with(QStringLiteral("unitTypeCd"), YVQValueSpec::fixed(QStringLiteral("100005"))))};
    f.checks = {YVQCheckSpec::notEmpty("prtName", QLatin1String(variant.noPart))
                    .detailed(QLatin1String(variant.noPartDetail)),
                YVQCheckSpec::notEmpty(variant.quantity, QLatin1String(variant.noQuantity))
                    .detailed(QLatin1String(variant.noQuantityDetail)),
                YVQCheckSpec::notEmpty("qtyUnit", QLatin1String(variant.noUnit))};
    // A part is changed under its repair order, and stays the part it is.
    f.editParams = {{QStringLiteral("repairNo"), YVQValueSpec::context(QStringLiteral("repairNo"))},
                    {QStringLiteral("prtNo"), YVQValueSpec::context(QStringLiteral("prtNo"))}};
    f.options = YVQRecordFamily::CopyBeforeChecks;
    f.dialogSize = QSize(400, 120);
    return f;
}

YVRepPartDialog::YVRepPartDialog(YVQAppWinBase *owner, QWidget *parent, const YVRepPartVariant &variant,
                                 int mode, const QString &key, const QVariantMap &row,
                                 const QString &repairNo, const QString &equipment)
    : YVQRecordDialog(owner, parent, mode, key, family(variant),
                      {{QStringLiteral("equipment"), equipment},
                       {QStringLiteral("repairNo"), repairNo},
                       {QStringLiteral("prtNo"), row.value(QStringLiteral("prtNo")).toString()},
                       {QStringLiteral("prtName"), row.value(QStringLiteral("prtName")).toString()}})
{
    setObjectName(variant.dialogName);
    // The toolbar reads Save, Reset, Part, Close.
    YVQEditToolBar *bar = editToolBar();
    bar->removeActionByName(QStringLiteral("YVQSYSACTION_CLOSE"));
    bar->addActionByName(QStringLiteral("Part"), tr("Part"), QStringLiteral("prtExisting.png"));
    bar->addActionByName(QStringLiteral("YVQSYSACTION_CLOSE"),
                         YVQAction::createSysAction(QStringLiteral("YVQSYSACTION_CLOSE"), bar));
    if (YVQAction *part = bar->findActionByName(QStringLiteral("Part"))) {
        part->setEnabled(mode == AddMode);
        connect(part, &QAction::triggered, this, &YVRepPartDialog::openSelectWin);
    }
    if (YVQAction *close = bar->findActionByName(QStringLiteral("YVQSYSACTION_CLOSE")))
        connect(close, &QAction::triggered, this, &QWidget::close);
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVRepPartDialog::shdPrtUpdateSignal);
}

void YVRepPartDialog::openSelectWin()
{
    if (mode() == AddMode)
        openPicker(QStringLiteral("prtName"), cataloguePicker());
}

void YVRepPartDialog::exchangeData(bool toRecord)
{
    YVQRecordDialog::exchangeData(toRecord);
    // The part's name as its list row showed it: the stored part knows only its number.
    if (!toRecord && mode() != AddMode)
        YVQFieldBinding::setValue(input(QStringLiteral("prtName")), contextValue(QStringLiteral("prtName")));
}

QMap<QString, QString> YVRepPartDialog::saveParams() const
{
    QMap<QString, QString> params = YVQRecordDialog::saveParams();
    if (mode() == AddMode)
        params.insert(QStringLiteral("TDto.repairNo"), key());
    return params;
}

namespace {

const YVQFamilyJoin<YVRepPartDialog> joinScheduledPart([] {
    return YVRepPartDialog::family(YVRepPartVariant::scheduled());
});
const YVQFamilyJoin<YVRepPartDialog>
    joinConsumedPart([] { return YVRepPartDialog::family(YVRepPartVariant::consumed()); },
                     QStringLiteral("consumed"));

} // namespace
