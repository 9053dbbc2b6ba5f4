/*
 * Runs the dialog that adds, edits or renews a certificate. family() gives the fields, checks and
 * requests for a mode, and contextFor() the starting values of a new certificate. Two radio
 * buttons, which are not record fields, choose between a due date and "in force for good";
 * setForever() keeps them and the due date field in step. exchangeData() turns that choice into an
 * empty due date on the record and back, and works out the dates of a renewal. The buttons must
 * exist before setUp(), since filling the dialog uses them.
 */
#include "YVCrtInfoAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVQClock.h"
#include "YVQDeptSelect.h"
#include "YVQFieldBinding.h"

#include "YVQDateEdit.h"
#include "YVQRadioButton.h"

#include "CrtCertificateOrg.h"
#include "CrtCertificateStatus.h"
#include "CrtCertificateType.h"
#include "CrtCompleteInfo.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {
// The status a new or renewed certificate starts with.
const QString kValid = QStringLiteral("100001");
// These two serve both as field names in the dialog and as property names on the record.
const QString kDue = QStringLiteral("crtInvalidateDate");
const QString kIssue = QStringLiteral("crtLastInspDate");
// Year first and zero-padded, so dates in this form sort as text in date order; the date checks in
// family() compare strings and rely on it.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

YVCrtInfoAdd *certificateDialog(QWidget *dialog)
{
    return qobject_cast<YVCrtInfoAdd *>(dialog);
}

// Gives the checks the text of a field. A widget that is not this dialog yields an empty string
// and not a crash.
QString inputValue(QWidget *dialog, const QString &property)
{
    auto *crt = certificateDialog(dialog);
    return crt ? YVQFieldBinding::value(crt->input(property)) : QString();
}

// An empty due date, and the date that stands for none, mean "in force for good".
bool forGood(const QString &due)
{
    // Matching the beginning is enough, as a time of day may follow the date.
    return due.isEmpty() || due.startsWith(QLatin1String("0001-01-01"));
}

// In Add mode the key is the number of a certificate type, not of a certificate. The other modes
// get no context, as their values come from the record.
QMap<QString, QString> contextFor(int mode, const QString &key)
{
    if (mode != YVCrtInfoAdd::Add)
        return {};
    return {{QStringLiteral("stdNo"), key},
            {QStringLiteral("crtCd"), YVCrtInfoAdd::tr("CRT-") + key.right(2)},
            {QStringLiteral("keepPlace"), YVCrtInfoAdd::tr("Save On Ship")},
            {QStringLiteral("dueDate"), YVQClock::today().addYears(5).toString(kDateFormat)}};
}
} // namespace

// Builds the description for a mode. Only Exchange differs, in its save request, its message and
// one more parameter; fields and checks are shared, so a change to them reaches all three uses.
YVQRecordFamily YVCrtInfoAdd::family(int mode)
{
    YVQRecordFamily f;
    f.module = QStringLiteral("crt");
    f.record = [] {
        return new CrtCompleteInfo;
    };
    f.keyProperty = QStringLiteral("crtNo");
    f.dialogGet = {QStringLiteral("YVCrtInfoAdd_GetCrtInfo"), QStringLiteral("crtCompleteInfoList")};
    f.dialogAdd = {QStringLiteral("YVCrtInfoAdd_AddCrt"), QStringLiteral("crtCertificateInfo")};
    f.dialogEdit = {QStringLiteral("YVCrtInfoAdd_EditCrt")};
    f.addPrefix = QStringLiteral("CrtCertificateInfo.");
    f.addTitle = QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Add Certificate");
    f.editTitle = QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Edit Certificate");
    f.copyTitle = QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Exchange Certificate");
    f.added = QT_TRANSLATE_NOOP("YVCrtInfoAdd", "A certificate has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVCrtInfoAdd", "A certificate has been edited successfully.");
    if (mode == Exchange) {
        // The renewal is a new certificate saved with the old one's number beside it.
        f.dialogAdd = {QStringLiteral("YVCrtInfoAdd_ExchangeCrt"), QStringLiteral("crtCertificateInfo")};
        f.added = QT_TRANSLATE_NOOP("YVCrtInfoAdd", "A certificate has been exchanged successfully.");
        // The country code has no field in the dialog, so it is taken from the loaded record;
        // otherwise the renewal would not carry it.
        f.addParams = {{QStringLiteral("countryCode"), YVQValueSpec::record(QStringLiteral("countryCode"))}};
    }
    // The owner is sent twice in an edit, as the server reads it.
    f.editParams = {
        {QStringLiteral("CmnShipSupervisorDept"), YVQValueSpec::record(QStringLiteral("crtOwnerNo"))}};

    const YVQFieldPicker types =
        YVQFieldPicker::byRequest(
            {QStringLiteral("YVCrtInfoAdd_GetCrtType"), QStringLiteral("crtCertificateTypeList")})
            .of<CrtCertificateType>(QStringLiteral("stdNo"), QStringLiteral("stdName"))
            .with(QStringLiteral("stdLeaf"), YVQValueSpec::fixed(QStringLiteral("1")))
            .column(QStringLiteral("stdNo"), QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Std No"), 180)
            .column(QStringLiteral("stdName"), QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Type Name"), 180)
            .madeIn(QT_TRANSLATE_NOOP("YVCrtInfoAdd",
                                      "Certificate types are made in Certificate Management: Certificate Type."));
    // Warrant and issue organisations come in the same list format and differ in the request and
    // in the sign sent with it, "1" or "2".
    const auto organisations = [](const char *request, const char *sign) {
        return YVQLookupSpec({QString::fromLatin1(request), QStringLiteral("crtCertificateOrgList")})
            .of<CrtCertificateOrg>(QStringLiteral("crtOrgNo"), QStringLiteral("crtOrgName"))
            .with(QStringLiteral("crtOrgSign"), YVQValueSpec::fixed(QString::fromLatin1(sign)));
    };
    // The pattern counts characters while bytes(100) counts bytes, so the second can be the
    // tighter limit: 40 characters of three bytes each match the pattern but take 120 bytes.
    const QString line100 = QStringLiteral("^.{0,100}$");
    // Row 0 holds the choice of the effective length.
    f.inputs = {
        YVQFieldSpec::picker("stdNo", QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Crt. Type"), types)
            .at(1, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Please select type of the certificate."))
            .defaultsTo(YVQValueSpec::context(QStringLiteral("stdNo"))),
        // Never chosen here: valid when new or renewed, as stored otherwise.
        YVQFieldSpec::combo("crtStatusNo", QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Crt. Status"))
            .at(1, 2)
            .required()
            .readOnly()
            .tip(QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Please select status of the certificate."))
            .choices(
                YVQLookupSpec(
                    {QStringLiteral("YVCrtInfoAdd_GetStatus"), QStringLiteral("crtCertificateStatusList")})
                    .of<CrtCertificateStatus>(QStringLiteral("crtStatusNo"), QStringLiteral("crtStatusName")))
            .defaultsTo(YVQValueSpec::fixed(kValid), true),
        YVQFieldSpec::line("crtName", QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Chinese Name"))
            .at(2, 0)
            .span(3)
            .required()
            .bytes(100)
            .matching(line100)
            .tip(QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Please input chinese name of the certificate.")),
        YVQFieldSpec::line("crtNameEn", QT_TRANSLATE_NOOP("YVCrtInfoAdd", "English Name"))
            .at(3, 0)
            .span(3)
            .required()
            .bytes(100)
            .matching(line100)
            .tip(QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Please input english name of the certificate.")),
        YVQFieldSpec::line("crtCd", QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Crt. Code"))
            .at(4, 0)
            .bytes(6)
            .matching(QStringLiteral("^.{0,6}$"))
            .tip(QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Please input number of the certificate."))
            .defaultsTo(YVQValueSpec::context(QStringLiteral("crtCd"))),
        YVQFieldSpec::line("crtCharge", QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Crt. Charger"))
            .at(4, 2)
            .bytes(100)
            .matching(line100)
            .tip(QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Please input charger of certificate.")),
        YVQFieldSpec::combo("crtWarrantOrgNo", QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Warrant Org."))
            .at(5, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Please select warrant Org.. of the certificate."))
            .choices(organisations("YVCrtInfoAdd_GetWarrantOrg", "1")),
        YVQFieldSpec::combo("crtProvideOrgNo", QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Issue Org."))
            .at(5, 2)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Please select issue Org. of the certificate."))
            .choices(organisations("YVCrtInfoAdd_GetIssueOrg", "2").choosing(QStringLiteral("1000002"))),
        // Any text, blanks included ("Save On Ship" is the default).
        YVQFieldSpec::line("crtKeepPlace", QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Keep Place"))
            .at(6, 0)
            .bytes(1024)
            .matching(QStringLiteral("^.{0,1024}$"))
            .tip(QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Please input place of the certificate."))
            .defaultsTo(YVQValueSpec::context(QStringLiteral("keepPlace"))),
        YVQFieldSpec::department("crtOwnerNo", QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Owner"))
            .at(6, 2)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Please select owner of the crt.")),
        YVQFieldSpec::date(kIssue, QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Issue Date"))
            .at(7, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Please select issue date of the certificate."))
            .defaultsTo(YVQValueSpec::today()),
        YVQFieldSpec::date(kDue, QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Due Date"))
            .at(7, 2)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Please select due date of the certificate."))
            .defaultsTo(YVQValueSpec::context(QStringLiteral("dueDate"))),
        YVQFieldSpec::memo("crtMemo", QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Remark"))
            .at(8, 0)
            .span(3)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Please input remark of the certificate."))};
    f.checks = {
        YVQCheckSpec::notEmpty("stdNo", QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Crt type cannot be null.")),
        YVQCheckSpec::notEmpty("crtStatusNo",
                               QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Please set the cerficicate's status")),
        YVQCheckSpec::custom(
            "crtName",
            QT_TRANSLATE_NOOP("YVCrtInfoAdd",
                              "Please input Chinese name or English name of the certificate at least one"),
            [](QWidget *dialog) {
                // One of the two names is enough, and a name of blanks counts as empty.
                return !inputValue(dialog, QStringLiteral("crtName")).trimmed().isEmpty() ||
                       !inputValue(dialog, QStringLiteral("crtNameEn")).trimmed().isEmpty();
            }),
        YVQCheckSpec::notEmpty("crtWarrantOrgNo",
                               QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Please select a warrant")),
        YVQCheckSpec::notEmpty("crtProvideOrgNo", QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Please select a issue")),
        YVQCheckSpec::notEmpty("crtOwnerNo",
                               QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Please select a owner of crt.")),
        YVQCheckSpec::custom(kIssue,
                             QT_TRANSLATE_NOOP("YVCrtInfoAdd", "Issue date can't be later than today."),
                             [](QWidget *dialog) {
                                 // Compared as text in the sortable form; an issue date of today
                                 // passes.
                                 return inputValue(dialog, kIssue) <= YVQClock::today().toString(kDateFormat);
                             }),
        YVQCheckSpec::custom(
            kIssue,
            QT_TRANSLATE_NOOP("YVCrtInfoAdd",
                              "Please make sure the expiration date later than the date of issue"),
            [](QWidget *dialog) {
                auto *crt = certificateDialog(dialog);
                // A certificate in force for good skips the comparison, because its hidden due
                // date field still holds a date. Otherwise the due date must be strictly later:
                // the same day is refused.
                return !crt || crt->isForever() || inputValue(dialog, kIssue) < inputValue(dialog, kDue);
            })};
    f.resetFocus = QStringLiteral("crtName");
    f.dialogSize = QSize(500, 380);
    return f;
}

// In Add mode the base gets an empty key, since the given one is a type number and would be taken
// for a certificate; it travels in the context instead. With Deferred, this constructor calls
// setUp() itself when its own widgets are ready.
YVCrtInfoAdd::YVCrtInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, mode == Add ? QString() : key, family(mode),
                      Deferred, contextFor(mode, key))
{
    setObjectName(QStringLiteral("YVCrtInfoAdd"));
    // The effective length, above the fields.
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Effivtive Length:"), this));
    m_forever = new YVQRadioButton(this);
    m_forever->setObjectName(QStringLiteral("effectiveForever"));
    m_forever->setText(tr("effictive forever"));
    m_notForever = new YVQRadioButton(this);
    m_notForever->setObjectName(QStringLiteral("effectiveUntilDue"));
    m_notForever->setText(tr("not effictive forerver"));
    // A button group is exclusive by default, so checking one button clears the other.
    auto *group = new QButtonGroup(this);
    group->addButton(m_forever);
    group->addButton(m_notForever);
    row->addWidget(m_forever);
    row->addWidget(m_notForever);
    row->addStretch(1);
    grid()->addLayout(row, 0, 0, 1, 4);
    // clicked() comes from the user and not from setChecked(), so the calls in setForever() do not
    // lead back here.
    connect(m_forever, &QAbstractButton::clicked, this, [this](bool checked) {
        if (checked)
            setForever(true);
    });
    connect(m_notForever, &QAbstractButton::clicked, this, [this](bool checked) {
        if (checked)
            setForever(false);
    });
    // Must follow the buttons: setForever() uses both without a null test, and exchangeData(false)
    // calls it. At this point virtual calls also reach this class's overrides, which they could
    // not from the base constructor.
    setUp();
    // A new certificate starts with a due date. This waits for setUp() because the due date field
    // has to exist to be shown.
    if (mode == Add)
        setForever(false);
    // Connected once setUp() has made the field; from then on a changed issue date can move the
    // due date.
    if (auto *issue = qobject_cast<QDateEdit *>(input(kIssue)))
        connect(issue, &QDateEdit::dateChanged, this, &YVCrtInfoAdd::issueDateChanged);
    relaySaves(&YVCrtInfoAdd::crtUpdatedSignal);
}

// False as well while the button does not exist yet.
bool YVCrtInfoAdd::isForever() const
{
    return m_forever && m_forever->isChecked();
}

// Sets both buttons and shows or hides the due date with its caption. The date itself stays in the
// field, so switching back brings it up again. The parameter hides the helper function of the same
// name in here.
void YVCrtInfoAdd::setForever(bool forGood)
{
    m_forever->setChecked(forGood);
    m_notForever->setChecked(!forGood);
    QWidget *due = input(kDue);
    if (!due)
        return;
    due->setVisible(!forGood);
    const int index = grid()->indexOf(due);
    int row = 0, column = 0, rows = 0, columns = 0;
    grid()->getItemPosition(index, &row, &column, &rows, &columns);
    // The caption is the cell to the left of the field: for a field in column 3 it is looked up in
    // column 2.
    if (QLayoutItem *caption = grid()->itemAtPosition(row, column - 1))
        if (caption->widget())
            caption->widget()->setVisible(!forGood);
}

// Moves the due date along with the issue date while adding. Edit and Exchange keep theirs, as
// those dates come from the record or from the old due date.
void YVCrtInfoAdd::issueDateChanged(const QDate &date)
{
    // A new certificate runs five years from its issue.
    if (mode() == Add && date.isValid())
        YVQFieldBinding::setValue(input(kDue), date.addYears(5).toString(kDateFormat));
}

// The buttons are not among the described fields, so a new certificate's choice is put back here,
// after the base has reset the rest.
void YVCrtInfoAdd::resetInput()
{
    YVQRecordDialog::resetInput();
    if (mode() == Add)
        setForever(false);
}

// Copies between fields and record: towards the record when toRecord is true, otherwise into the
// dialog.
void YVCrtInfoAdd::exchangeData(bool toRecord)
{
    if (toRecord) {
        YVQRecordDialog::exchangeData(true);
        // Follows the base's copy, which would otherwise put the hidden field's date back on the
        // record. An empty due date is what forGood() later reads as "in force for good".
        if (isForever() && record())
            record()->setProperty(kDue.toLatin1().constData(), QString());
        return;
    }
    if (!record())
        return;
    // The owner's name is on the record: shown at once, not looked up.
    if (auto *owner = qobject_cast<YVQDeptSelect *>(input(QStringLiteral("crtOwnerNo"))))
        owner->setDept(record()->getPropertyValue(QStringLiteral("crtOwnerNo")).toString(),
                       record()->getPropertyValue(QStringLiteral("crtOwnerName")).toString());
    YVQRecordDialog::exchangeData(false);
    const QString due = record()->getPropertyValue(kDue).toString();
    // The choice comes from the record's text and not from the date field, which may be unable to
    // show an empty date.
    setForever(forGood(due));
    if (mode() != Exchange)
        return;
    // The renewal: from the day after the old due date, five years on. A certificate in force for
    // good has no old due date to go on from: its issue date is today.
    if (m_oldDue.isNull() && !forGood(due))
        m_oldDue = QDate::fromString(due.left(10), kDateFormat);
    // The old due date is remembered from the first fill, so filling again, after the new dates
    // have been written to the record, does not add another five years. A text that is not a date
    // leaves it invalid and leads to the other branch.
    if (m_oldDue.isValid()) {
        // An old due date of 30 June gives an issue date of 1 July and a due date of 30 June five
        // years on: the five years count from the old due date, not from the new issue date.
        YVQFieldBinding::setValue(input(kIssue), m_oldDue.addDays(1).toString(kDateFormat));
        YVQFieldBinding::setValue(input(kDue), m_oldDue.addYears(5).toString(kDateFormat));
    } else {
        YVQFieldBinding::setValue(input(kIssue), YVQClock::today().toString(kDateFormat));
    }
}

// Adds the old certificate's number to a renewal. insert() replaces an entry of that name, so the
// key wins over a crtNo the base may have put there.
QMap<QString, QString> YVCrtInfoAdd::saveParams() const
{
    QMap<QString, QString> params = YVQRecordDialog::saveParams();
    // The renewal names the certificate it replaces.
    if (mode() == Exchange)
        params.insert(QStringLiteral("crtNo"), key());
    return params;
}

namespace {

// family() needs a mode, so a lambda supplies it. Edit has no entry of its own because its
// description equals that of Add.
const YVQFamilyJoin<YVCrtInfoAdd> joinInfoAdd([] { return YVCrtInfoAdd::family(YVCrtInfoAdd::Add); });
// The renewal has its own save request, so it is joined a second time, under a name that tells it
// from the first.
const YVQFamilyJoin<YVCrtInfoAdd>
    joinInfoExchange([] { return YVCrtInfoAdd::family(YVCrtInfoAdd::Exchange); }, QStringLiteral("exchange"));

} // namespace
