/*
 * Records that a scheduled certificate check has been carried out. The dialog edits an existing
 * schedule record, so it runs in edit mode and family() declares no add request. The check type
 * comes in as context and decides, through offersNextCheck(), whether the box asking for a next
 * check is visible and ticked. That box is not part of the record: exchangeData() sets it when the
 * form is filled, and saveParams() sends it with the save.
 */
#include "YVCrtCheckCrt.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVQClock.h"
#include "YVQFieldBinding.h"

#include "YVQComboBox.h"

#include "CmnDict.h"
#include "CrtCertificateOrg.h"
#include "CrtCompleteChkInfo.h"

#include <QGridLayout>

namespace {
// The check type that is compared with the context in offersNextCheck(); another type, or none,
// hides the next check box.
const QString kRepeating = QStringLiteral("100002");
// One name serves twice, as the input's name on the form and as the parameter's name in the save
// request, so changing it also changes what the server receives.
const QString kNext = QStringLiteral("optType");
} // namespace

YVQRecordFamily YVCrtCheckCrt::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("crt");
    f.record = [] {
        return new CrtCompleteChkInfo;
    };
    f.keyProperty = QStringLiteral("crtChkInfoNo");
    f.dialogGet = {QStringLiteral("YVCrtCheckCrt_GetCrtChkInfo"),
                   QStringLiteral("crtCertificateChkInfoList")};
    f.dialogEdit = {QStringLiteral("YVCrtCheckCrt_SaveCrtChkInfo")};
    f.editTitle = QT_TRANSLATE_NOOP("YVCrtCheckCrt", "Check Certification");
    f.edited = QT_TRANSLATE_NOOP("YVCrtCheckCrt", "A Crt has been checked successfully.");
    const QString line100 = QStringLiteral("^.{0,100}$");
    f.inputs = {
        // Not the check's: a word to the server, sent beside it (saveParams()).
        YVQFieldSpec::check(kNext, QT_TRANSLATE_NOOP("YVCrtCheckCrt", "New next check")).at(0, 0).shownOnly(),
        YVQFieldSpec::line("crtName", QT_TRANSLATE_NOOP("YVCrtCheckCrt", "Crt. Chinese Name"))
            .at(1, 0)
            .span(3)
            .bytes(100)
            .readOnly()
            .shownOnly(),
        YVQFieldSpec::line("crtNameEn", QT_TRANSLATE_NOOP("YVCrtCheckCrt", "Crt. English Name"))
            .at(2, 0)
            .span(3)
            .bytes(100)
            .readOnly()
            .shownOnly(),
        // The place is the column the check's schedule holds: as long here as there.
        YVQFieldSpec::line("crtChkAddr", QT_TRANSLATE_NOOP("YVCrtCheckCrt", "Check Place"))
            .at(3, 0)
            .span(3)
            .bytes(1024)
            .matching(QStringLiteral("^.{0,1024}$"))
            .tip(QT_TRANSLATE_NOOP("YVCrtCheckCrt", "Please input check place of the certificate.")),
        YVQFieldSpec::line("crtChkPeople", QT_TRANSLATE_NOOP("YVCrtCheckCrt", "Check Person"))
            .at(4, 0)
            .bytes(100)
            .matching(line100)
            .tip(QT_TRANSLATE_NOOP("YVCrtCheckCrt", "Please input check person of the certificate.")),
        YVQFieldSpec::date("crtChkDate", QT_TRANSLATE_NOOP("YVCrtCheckCrt", "Check Date"))
            .at(4, 2)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVCrtCheckCrt", "Please select check date of the certificate.")),
        YVQFieldSpec::combo("crtOrgNo", QT_TRANSLATE_NOOP("YVCrtCheckCrt", "Check Org."))
            .at(5, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVCrtCheckCrt", "Please select check org. of the certificate."))
            .choices(YVQLookupSpec({QStringLiteral("YVCrtCheckCrt_GetCrtChkOrg"),
                                    QStringLiteral("crtCertificateOrgList")})
                         .of<CrtCertificateOrg>(QStringLiteral("crtOrgNo"), QStringLiteral("crtOrgName"))
                         .with(QStringLiteral("crtOrgSign"), YVQValueSpec::fixed(QStringLiteral("3")))),
        YVQFieldSpec::combo("dictId", QT_TRANSLATE_NOOP("YVCrtCheckCrt", "Result"))
            .at(5, 2)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVCrtCheckCrt", "Please select check result of the certificate."))
            .choices(YVQLookupSpec(
                         {QStringLiteral("YVCrtCheckCrt_GetCrtChkResult"), QStringLiteral("cmnDictList")})
                         .of<CmnDict>(QStringLiteral("dictId"), QStringLiteral("dictName"))
                         .with(QStringLiteral("dictIdAlk"), YVQValueSpec::fixed(QStringLiteral("02")))),
        YVQFieldSpec::memo("crtChkSuggest", QT_TRANSLATE_NOOP("YVCrtCheckCrt", "Remark"))
            .at(6, 0)
            .span(3)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVCrtCheckCrt", "Please input check remark of the certificate."))};
    // Only the organisation has an emptiness rule in this list. The date and the result get a
    // starting value in exchangeData() when the record brings none.
    f.checks = {YVQCheckSpec::notEmpty(
        "crtOrgNo", QT_TRANSLATE_NOOP("YVCrtCheckCrt", "Please set the cerficicate's check org"))};
    f.resetFocus = QStringLiteral("crtChkAddr");
    f.dialogSize = QSize(500, 300);
    return f;
}

namespace {
YVQRecordFamily recordingTitled(YVQRecordFamily family, bool checkTitle)
{
    // Only the title of this by-value copy changes; the message after a save stays the same.
    if (checkTitle)
        family.editTitle = QT_TRANSLATE_NOOP("YVCrtCheckCrt", "Modify Check");
    return family;
}
} // namespace

// The check type must be in the context handed to the base, because offersNextCheck() reads it
// from there, both in the body below and each time the form is filled.
YVCrtCheckCrt::YVCrtCheckCrt(YVQAppWinBase *owner, QWidget *parent, const QString &crtChkInfoNo,
                             const QString &checkType, bool checkTitle)
    : YVQRecordDialog(staticMetaObject, owner, parent, EditMode, crtChkInfoNo,
                      recordingTitled(family(), checkTitle), {{QStringLiteral("crtChkTypeNo"), checkType}})
{
    setObjectName(QStringLiteral("YVCrtCheckCrt"));
    // Callers that connect by name hear of a recorded check (always an edit of the schedule).
    connect(this, &YVQRecordDialog::updatedSignal, this,
            [this](const QString &key) { emit crtApplyUpdatedSignal(key, 1); });
    // The next check is offered for the check type that repeats only.
    if (QWidget *next = input(kNext)) {
        // A widget hidden in a grid does not hide its neighbour, so the caption in the cell to the
        // left has to be found and hidden separately. Both follow the same test and appear or
        // vanish together.
        next->setVisible(offersNextCheck());
        int row = 0, column = 0, rows = 0, columns = 0;
        grid()->getItemPosition(grid()->indexOf(next), &row, &column, &rows, &columns);
        if (QLayoutItem *caption = grid()->itemAtPosition(row, column - 1))
            if (caption->widget())
                caption->widget()->setVisible(offersNextCheck());
    }
}

QMap<QString, QString> YVCrtCheckCrt::saveParams() const
{
    // The base parameters come first and the next check word is added to them, since the box is
    // marked shownOnly.
    QMap<QString, QString> params = YVQRecordDialog::saveParams();
    // Sends exactly "1" or "0": a ticked box gives "1", and any other value, an empty one
    // included, gives "0". For a type that does not repeat, exchangeData() has set the hidden box
    // to "0", so no next check is requested.
    params.insert(kNext, YVQFieldBinding::value(input(kNext)) == QLatin1String("1") ? QStringLiteral("1")
                                                                                    : QStringLiteral("0"));
    return params;
}

bool YVCrtCheckCrt::offersNextCheck() const
{
    // A plain text comparison: "100002" offers the next check, and an empty type does not.
    return contextValue(QStringLiteral("crtChkTypeNo")) == kRepeating;
}

void YVCrtCheckCrt::exchangeData(bool toRecord)
{
    // The base goes first so that the record's own values are in the form before the gaps are
    // looked for below; in the other order, its filling could overwrite the defaults.
    YVQRecordDialog::exchangeData(toRecord);
    // When the form is being written to the record there is nothing to preset; the next check word
    // leaves through saveParams() instead.
    if (toRecord)
        return;
    // The form as it opens (and after a reset): checked today, the first result unless the
    // schedule has one, the next check asked for where it is offered.
    YVQFieldBinding::setValue(input(kNext), offersNextCheck() ? QStringLiteral("1") : QStringLiteral("0"));
    // Only an empty date is replaced, so a check date already in the record is kept. The text is
    // in ISO form, year-month-day.
    if (YVQFieldBinding::value(input(QStringLiteral("crtChkDate"))).isEmpty())
        YVQFieldBinding::setValue(input(QStringLiteral("crtChkDate")),
                                  YVQClock::today().toString(Qt::ISODate));
    auto *result = qobject_cast<YVQComboBox *>(input(QStringLiteral("dictId")));
    // Index 0 is selected only when no result is chosen and the list has entries. With an empty
    // list the box is left as it is.
    if (result && result->getSelectedItemValue().isEmpty() && result->count() > 0)
        result->setCurrentIndex(0);
}

namespace {

// Constructed with the library's static objects and given the address of family(). It stands below
// kRepeating and kNext, so the name that family() uses for the next check box already exists.
const YVQFamilyJoin<YVCrtCheckCrt> joinCheckCrt(&YVCrtCheckCrt::family);

} // namespace
