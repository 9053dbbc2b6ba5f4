/*
 * Builds the dialog that adds or edits a certificate's check schedule. family() describes the
 * fields, lookups, requests and rules, and the base dialog creates the form from it; the
 * constructor then rearranges that form so each unit box stands beside its number. The record has
 * a single tolerance unit but the form has two boxes for it, so mirrorUnits() keeps them equal
 * while the user chooses and exchangeData() sets both when a record is shown. checkMore() adds a
 * question about a period of 0 to the declared rules.
 */
#include "YVCrtCheckAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVQFieldBinding.h"

#include "YVQComboBox.h"
#include "YVQMessageBox.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "CmnUnit.h"
#include "CrtCertificateChkType.h"
#include "CrtCertificateOrg.h"
#include "CrtCompleteChkInfo.h"

namespace {
// family() reads these names, and the join object at the end is given family(). Standing above it
// in the same source, they are constructed first, so keep them there.
const QString kForwardUnit = QStringLiteral("crtChkFerrUnit");
const QString kBackwardUnit = QStringLiteral("crtChkBerrUnit");

// Puts the unit box beside its value, in the value's cell; the box's own caption goes.
void unitBeside(QGridLayout *grid, QWidget *value, QWidget *unit)
{
    // If either widget is null or not in the grid, unitAt ends up as -1 and the layout is left
    // untouched.
    const int valueAt = value && unit ? grid->indexOf(value) : -1;
    const int unitAt = valueAt >= 0 ? grid->indexOf(unit) : -1;
    if (unitAt < 0)
        return;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(unitAt, &row, &column, &rows, &columns);
    // The caption is the cell to the left of the box. Deleting its widget also takes its item out
    // of the grid, which can shift the indexes found above; that is why the lines below call
    // indexOf() again instead of reusing unitAt and valueAt.
    if (QLayoutItem *caption = grid->itemAtPosition(row, column - 1))
        delete caption->widget();
    // takeAt() hands over ownership of the layout item, so it is deleted here; the widget itself
    // survives and is placed again below.
    delete grid->takeAt(grid->indexOf(unit));
    grid->getItemPosition(grid->indexOf(value), &row, &column, &rows, &columns);
    delete grid->takeAt(grid->indexOf(value));
    // The new cell takes over the exact position and span the value had. Adding the two widgets to
    // its layout makes them children of the cell, and the stretch of 1 gives spare width to the
    // value rather than to the unit box.
    auto *cell = new QWidget(value->parentWidget());
    auto *line = new QHBoxLayout(cell);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(value, 1);
    line->addWidget(unit);
    grid->addWidget(cell, row, column, rows, columns);
}

YVQLookupSpec units(const char *request, const char *unitType)
{
    // The unit type narrows the list the server returns: units("YVCrtChkAdd_GetFwdUnit", "100015")
    // sends that request with unitTypeCd set to 100015.
    return YVQLookupSpec({QString::fromLatin1(request), QStringLiteral("cmnUnitList")})
        .of<CmnUnit>(QStringLiteral("unitNo"), QStringLiteral("unitName"))
        .with(QStringLiteral("unitTypeCd"), YVQValueSpec::fixed(QString::fromLatin1(unitType)));
}
} // namespace

YVQRecordFamily YVCrtCheckAdd::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("crt");
    f.record = [] {
        return new CrtCompleteChkInfo;
    };
    f.keyProperty = QStringLiteral("crtChkInfoNo");
    f.dialogGet = {QStringLiteral("YVCrtChkAdd_GetCrtChkInfo"), QStringLiteral("crtCertificateChkInfoList")};
    f.dialogAdd = {QStringLiteral("YVCrtChkAdd_AddCrtChk"), QStringLiteral("crtCertificateChkInfo")};
    f.dialogEdit = {QStringLiteral("YVCrtChkAdd_EditCrtChk")};
    f.addPrefix = QStringLiteral("crtCertificateChkInfo.");
    // The certificate is not one of the inputs, so an add takes its number from the context that
    // the constructor fills. An edit is identified by crtChkInfoNo.
    f.addParams = {{QStringLiteral("crtNo"), YVQValueSpec::context(QStringLiteral("crtNo"))}};
    f.addTitle = QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Add Certificate Check");
    f.editTitle = QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Edit Certificate Check");
    f.added = QT_TRANSLATE_NOOP("YVCrtCheckAdd", "A check has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVCrtCheckAdd", "A check has been edited successfully.");
    // Up to eight digits, without sign or decimal point. The empty text matches too, so the
    // notEmpty rules below are still needed.
    const QString digits = QStringLiteral("^\\d{0,8}$");
    const QString line100 = QStringLiteral("^.{0,100}$");
    // The rows given to the unit boxes are only temporary. The form starts with the forward value
    // in row 5 and its unit in row 6, the backward value in row 5 and its unit in row 7, and the
    // period in row 6 with its unit in row 7. After unitBeside() has run, row 5 holds both
    // tolerances with their units, row 6 the period with its unit, and row 7 is empty.
    f.inputs = {
        YVQFieldSpec::line("crtName", QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Crt. Chinese name"))
            .at(0, 0)
            .span(3)
            .bytes(100)
            .readOnly()
            .shownOnly()
            .keptOnReset(),
        YVQFieldSpec::line("crtNameEn", QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Crt. English name"))
            .at(1, 0)
            .span(3)
            .bytes(100)
            .readOnly()
            .shownOnly()
            .keptOnReset(),
        // Any text, blanks included.
        YVQFieldSpec::line("crtChkAddr", QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Check Place"))
            .at(2, 0)
            .span(3)
            .bytes(1024)
            .matching(QStringLiteral("^.{0,1024}$"))
            .tip(QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Please input check place of the certificate.")),
        YVQFieldSpec::date("crtChkNextDate", QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Next Check Time"))
            .at(3, 0)
            .tip(QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Please select next check time of the certificate."))
            .defaultsTo(YVQValueSpec::today()),
        YVQFieldSpec::line("crtChkPeople", QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Check Person"))
            .at(3, 2)
            .bytes(100)
            .matching(line100)
            .tip(QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Please input check person of the certificate.")),
        YVQFieldSpec::combo("crtOrgNo", QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Check Org."))
            .at(4, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Please select check org. of the certificate."))
            .choices(YVQLookupSpec(
                         {QStringLiteral("YVCrtChkAdd_GetCheckOrg"), QStringLiteral("crtCertificateOrgList")})
                         .of<CrtCertificateOrg>(QStringLiteral("crtOrgNo"), QStringLiteral("crtOrgName"))
                         .with(QStringLiteral("crtOrgSign"), YVQValueSpec::fixed(QStringLiteral("3")))),
        YVQFieldSpec::combo("crtChkTypeNo", QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Check Method"))
            .at(4, 2)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Please select check type of the certificate."))
            .choices(YVQLookupSpec({QStringLiteral("YVCrtChkAdd_GetChkType"),
                                    QStringLiteral("crtCertificateChkTypeList")})
                         .of<CrtCertificateChkType>(QStringLiteral("crtChkTypeNo"),
                                                    QStringLiteral("crtChkTypeName"))),
        YVQFieldSpec::line("crtChkFerr", QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Forward"))
            .at(5, 0)
            .required()
            .matching(digits)
            .tip(QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Please input forward of the certificate."))
            .defaultsTo(YVQValueSpec::fixed(QStringLiteral("1"))),
        // Each unit box goes beside its value once the form is built (unitBeside).
        YVQFieldSpec::combo(kForwardUnit, QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Forward Unit"))
            .at(6, 2)
            .tip(QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Please select forward unit of the certificate."))
            .choices(units("YVCrtChkAdd_GetFwdUnit", "100015"))
            .defaultsTo(YVQValueSpec::fixed(QStringLiteral("101501"))),
        YVQFieldSpec::line("crtChkBerr", QT_TRANSLATE_NOOP("YVCrtCheckAdd", "BackWard"))
            .at(5, 2)
            .required()
            .matching(digits)
            .tip(QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Please input backward of the certificate."))
            .defaultsTo(YVQValueSpec::fixed(QStringLiteral("1"))),
        // The record has one tolerance unit: this box shows the forward box's.
        YVQFieldSpec::combo(kBackwardUnit, QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Backward Unit"))
            .at(7, 2)
            .shownOnly()
            .tip(QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Please select backward unit of the certificate."))
            .choices(units("YVCrtChkAdd_GetBwdUnit", "100015"))
            .defaultsTo(YVQValueSpec::fixed(QStringLiteral("101501"))),
        YVQFieldSpec::line("crtChkFrequency", QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Check Period"))
            .at(6, 0)
            .required()
            .matching(digits)
            .tip(QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Please input cycle of the certificate."))
            .defaultsTo(YVQValueSpec::fixed(QStringLiteral("0"))),
        YVQFieldSpec::combo("crtChkFrequencyUnit", QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Period Unit"))
            .at(7, 0)
            .tip(QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Please select cycle unit of the certificate."))
            .choices(units("YVCrtChkAdd_GetFrequencyUnit", "100016"))
            .defaultsTo(YVQValueSpec::fixed(QStringLiteral("101601"))),
        YVQFieldSpec::memo("crtChkSuggest", QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Remark"))
            .at(9, 0)
            .span(3)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Please input remark of the certificate."))};
    // Both tolerances are checked against the forward unit box, because the backward box is for
    // display and mirrors it.
    f.checks = {
        YVQCheckSpec::notEmpty("crtOrgNo",
                               QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Please set the cerficicate's check org")),
        YVQCheckSpec::notEmpty("crtChkTypeNo",
                               QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Please set the cerficicate's check type")),
        YVQCheckSpec::notEmpty(
            "crtChkFerr", QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Please set the cerficicate's check forward")),
        YVQCheckSpec::notEmpty(
            "crtChkBerr", QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Please set the cerficicate's check backward")),
        YVQCheckSpec::notEmpty(
            "crtChkFrequency",
            QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Please set the cerficicate's check frequency")),
        // The server refuses the same: the next check and the alarm read the lengths from the units.
        YVQCheckSpec::lengthOfTime("crtChkFrequencyUnit", "crtChkFrequency"),
        YVQCheckSpec::lengthOfTime(kForwardUnit, "crtChkFerr"),
        YVQCheckSpec::lengthOfTime(kForwardUnit, "crtChkBerr")};
    // A schedule being added shows its certificate's names; a stored one brings them itself.
    f.reads = {
        YVQFormRead({QStringLiteral("YVCrtChkAdd_GetCrtInfo"), QStringLiteral("crtCertificateInfoList")})
            .with(QStringLiteral("crtNo"), YVQValueSpec::context(QStringLiteral("crtNo")))
            .onlyWhenAdding()
            .filling(QStringLiteral("crtName"), QStringLiteral("crtName"))
            .filling(QStringLiteral("crtNameEn"), QStringLiteral("crtNameEn"))};
    // The two names above the place are read-only, so a reset returns the focus to the first field
    // that can be typed in.
    f.resetFocus = QStringLiteral("crtChkAddr");
    f.dialogSize = QSize(500, 350);
    return f;
}

namespace {
YVQRecordFamily scheduleTitled(YVQRecordFamily family, bool checkTitles)
{
    // The family came in by value, so only this dialog's copy gets the shorter titles; requests,
    // fields and rules stay the same.
    if (checkTitles) {
        family.addTitle = QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Add Check");
        family.editTitle = QT_TRANSLATE_NOOP("YVCrtCheckAdd", "Modify Check");
    }
    return family;
}
} // namespace

// The certificate's number travels as context and the schedule's number as the key. Both reach the
// base constructor with the finished family, so the form exists by the time the body looks up its
// inputs.
YVCrtCheckAdd::YVCrtCheckAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &crtNo,
                             const QString &crtChkInfoNo, bool checkTitles)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, crtChkInfoNo,
                      scheduleTitled(family(), checkTitles), {{QStringLiteral("crtNo"), crtNo}})
{
    setObjectName(QStringLiteral("YVCrtCheckAdd"));
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVCrtCheckAdd::crtChkUpdatedSignal);
    unitBeside(grid(), input(QStringLiteral("crtChkFerr")), input(kForwardUnit));
    unitBeside(grid(), input(QStringLiteral("crtChkBerr")), input(kBackwardUnit));
    unitBeside(grid(), input(QStringLiteral("crtChkFrequency")),
               input(QStringLiteral("crtChkFrequencyUnit")));
    // One unit for both tolerances: a choice in either box is the other's too.
    for (const auto &pair :
         {std::make_pair(kForwardUnit, kBackwardUnit), std::make_pair(kBackwardUnit, kForwardUnit)}) {
        // The pair is captured by value because the list it comes from is gone once the loop ends.
        // The cast gives null when there is no such combo box, and then nothing is connected.
        if (auto *box = qobject_cast<YVQComboBox *>(input(pair.first)))
            connect(box, &QComboBox::currentIndexChanged, this,
                    [this, pair] { mirrorUnits(pair.first, pair.second); });
    }
}

void YVCrtCheckAdd::mirrorUnits(const QString &from, const QString &to)
{
    // Setting the other box makes it call back in the opposite direction. By then both hold the
    // same unit, so the index does not change, QComboBox sends no further signal and the exchange
    // stops.
    YVQFieldBinding::setValue(input(to), YVQFieldBinding::value(input(from)));
}

void YVCrtCheckAdd::exchangeData(bool toRecord)
{
    YVQRecordDialog::exchangeData(toRecord);
    // The record's one tolerance unit, in both boxes (filling the second box left it empty).
    if (!toRecord && record()) {
        // Both boxes are set explicitly instead of relying on the mirroring. If the base call has
        // already put the unit in the forward box, setting it again changes no index, so no signal
        // would carry it to the backward box.
        const QString unit = record()->getPropertyValue(kForwardUnit).toString();
        YVQFieldBinding::setValue(input(kForwardUnit), unit);
        YVQFieldBinding::setValue(input(kBackwardUnit), unit);
    }
}

// Returns true to let the save go on and false to hold it back. The period defaults to "0", so a
// user who leaves it alone in a new schedule meets the question, while "12" passes straight
// through.
bool YVCrtCheckAdd::checkMore()
{
    // A period of 0 repeats nothing: saved only when the user says so.
    if (YVQFieldBinding::value(input(QStringLiteral("crtChkFrequency"))) != QLatin1String("0"))
        return true;
    // Yes is the default button, so pressing Enter accepts the period of 0.
    if (YVQMessageBox::question(this, tr("Information"),
                                tr("The check frequency of you putin is 0,it is not frequency."),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes)
        return true;
    // After a No the focus goes to the period, the value the user has just declined to save.
    if (QWidget *period = input(QStringLiteral("crtChkFrequency")))
        period->setFocus();
    return false;
}

namespace {

const YVQFamilyJoin<YVCrtCheckAdd> joinCheckAdd(&YVCrtCheckAdd::family);

} // namespace
