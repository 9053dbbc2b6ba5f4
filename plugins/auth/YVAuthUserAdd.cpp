/*
 * Describes the user dialog as data and moves a user's values between its inputs, the record and
 * the request. baseFamily holds what adding and editing share; addFamily puts two password fields
 * and their checks on top, and both end with the date check. On a save the values go from the
 * inputs into the record in exchangeData, and saveParams builds the request from that record, so
 * the exchange has to come first. The mode decides what key() means: a department number in an
 * add, the full login name in an edit. The employee is not typed but comes back from a picker
 * window through getEmployee.
 */
#include "YVAuthUserAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVAuthLoginName.h"
#include "YVAuthSelectEmployeeWin.h"

#include "YVQClock.h"
#include "YVQFieldBinding.h"

#include "AuthUser.h"

#include "YVQDateEdit.h"
#include "YVQLineEdit.h"
#include "YVQToolButton.h"

#include <YVQDtoObject.h>

#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>

namespace {

const char *const kContext = "YVAuthUserAdd";

// Returns a fresh family by value, so addFamily and editFamily can each extend their own copy
// without touching the other's.
YVQRecordFamily baseFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("auth");
    f.record = [] {
        return new AuthUser;
    };
    f.keyProperty = QStringLiteral("loginName");
    f.dialogGet = {QStringLiteral("YVAuthUserAdd_GetUserInfo"), QStringLiteral("authUserList")};
    f.dialogAdd = {QStringLiteral("YVAuthUserAdd_AddUser"), QStringLiteral("authUser")};
    f.dialogEdit = {QStringLiteral("YVAuthUserAdd_EditUser")};
    f.addTitle = QT_TRANSLATE_NOOP("YVAuthUserAdd", "Add User");
    f.editTitle = QT_TRANSLATE_NOOP("YVAuthUserAdd", "Edit User");
    f.added = QT_TRANSLATE_NOOP("YVAuthUserAdd", "A user has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVAuthUserAdd", "A user has been edited successfully.");
    f.resetFocus = QStringLiteral("loginName");
    f.options = YVQRecordFamily::AddWithoutBaseline;
    YVQFieldSpec empNo = YVQFieldSpec::line("empNo", QT_TRANSLATE_NOOP("YVAuthUserAdd", "Employee No"))
                             .at(0, 0)
                             .required()
                             .tip(QT_TRANSLATE_NOOP("YVAuthUserAdd", "Please select an employee."));
    // A custom field: its widget, a read-only name with a pick button beside it, is built in
    // createInput, which recognises it by this property name.
    YVQFieldSpec empName =
        YVQFieldSpec::custom("empName", QT_TRANSLATE_NOOP("YVAuthUserAdd", "Employee Name"))
            .at(0, 2)
            .tip(QT_TRANSLATE_NOOP("YVAuthUserAdd", "Employee Name."));
    // Two limits apply to the typed name: the pattern allows 100 characters, while bytes(100) sets
    // a limit in bytes, which a name with non-ASCII letters can reach sooner.
    YVQFieldSpec loginName = YVQFieldSpec::line("loginName", QT_TRANSLATE_NOOP("YVAuthUserAdd", "Login Name"))
                                 .at(1, 0)
                                 .required()
                                 .bytes(100)
                                 .matching("^.{0,100}$")
                                 .tip(QT_TRANSLATE_NOOP("YVAuthUserAdd", "Please input login name."))
                                 .keyInput();
    YVQFieldSpec validDate = YVQFieldSpec::date("validDate", QT_TRANSLATE_NOOP("YVAuthUserAdd", "Valid Date"))
                                 .at(2, 0)
                                 .tip(QT_TRANSLATE_NOOP("YVAuthUserAdd", "Please select a valid date."));
    YVQFieldSpec memo = YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVAuthUserAdd", "Remark"))
                            .at(3, 0)
                            .span(3)
                            .tip(QT_TRANSLATE_NOOP("YVAuthUserAdd", "Please input remark."));
    // The order matters to addFamily, which inserts its password fields by index: they belong
    // between loginName (index 2) and validDate (index 3). A field added or moved here means
    // adjusting those indexes.
    f.inputs = {empNo, empName, loginName, validDate, memo};
    f.checks = {
        YVQCheckSpec::notEmpty("empNo", QT_TRANSLATE_NOOP("YVAuthUserAdd", "Please input an employee number"))
            .detailed(QT_TRANSLATE_NOOP("YVAuthUserAdd",
                                        "An employee number can't be null,length limited in 16 characters")),
        YVQCheckSpec::notEmpty("loginName", QT_TRANSLATE_NOOP("YVAuthUserAdd", "Please input a login name"))
            .detailed(QT_TRANSLATE_NOOP("YVAuthUserAdd",
                                        "A login name can't be null,length limited in 100 characters"))};
    f.dialogSize = QSize(420, 250);
    return f;
}

// The valid date is checked last, after an add's passwords: a user is valid from today on.
YVQRecordFamily withDateCheck(YVQRecordFamily f)
{
    // Today's date passes and yesterday's fails. Text that is empty or does not parse gives an
    // invalid QDate, which is refused too, so this check also makes the date mandatory although
    // the field is not marked required.
    f.checks.append(YVQCheckSpec::custom(
        "validDate", QT_TRANSLATE_NOOP("YVAuthUserAdd", "Valid Date can not late today."), [](QWidget *dialog) {
            // The check gets the dialog as a plain QWidget and casts it without testing, so this
            // family may only be used with a YVQRecordDialog.
            const QWidget *input = static_cast<YVQRecordDialog *>(dialog)->input(QStringLiteral("validDate"));
            const QDate date = QDate::fromString(YVQFieldBinding::value(input), QStringLiteral("yyyy-MM-dd"));
            return date.isValid() && date >= YVQClock::today();
        }));
    return f;
}

} // namespace

// The add form: the shared fields plus the password pair, with the checks in the order employee,
// login name, password given, passwords equal, date.
YVQRecordFamily YVAuthUserAdd::addFamily()
{
    YVQRecordFamily f = baseFamily();
    // The password is typed twice and travels exactly as typed; only an add sets one.
    YVQFieldSpec password = YVQFieldSpec::line("password", QT_TRANSLATE_NOOP("YVAuthUserAdd", "Password"))
                                .at(1, 2)
                                .required()
                                .bytes(100)
                                .typedUnseen()
                                .tip(QT_TRANSLATE_NOOP("YVAuthUserAdd", "Please input password."));
    // Columns 2 of rows 1 and 2 are left free by baseFamily; the two password fields fill them,
    // beside the login name and the valid date.
    YVQFieldSpec again =
        YVQFieldSpec::line("passwordAgain", QT_TRANSLATE_NOOP("YVAuthUserAdd", "Password Again"))
            .at(2, 2)
            .required()
            .bytes(100)
            .typedUnseen()
            .tip(QT_TRANSLATE_NOOP("YVAuthUserAdd", "Please input password one more time."));
    // Starting from empNo, empName, loginName, validDate, memo, the two inserts give empNo,
    // empName, loginName, password, passwordAgain, validDate, memo. The second index counts the
    // password already inserted, so the two lines cannot be swapped as they stand.
    f.inputs.insert(3, password);
    f.inputs.insert(4, again);
    f.checks.append(
        YVQCheckSpec::notEmpty("password", QT_TRANSLATE_NOOP("YVAuthUserAdd", "Please input a password"))
            .detailed(QT_TRANSLATE_NOOP(
                "YVAuthUserAdd", "An employee password can't be null,length limited in 100 characters")));
    // Compared as typed.
    f.checks.append(YVQCheckSpec::custom(
        "passwordAgain", QT_TRANSLATE_NOOP("YVAuthUserAdd", "Please input same password"), [](QWidget *dialog) {
            const auto *form = static_cast<YVQRecordDialog *>(dialog);
            // Two empty entries are equal and pass here; it is the notEmpty check on password,
            // appended before this one, that refuses them.
            return YVQFieldBinding::value(form->input(QStringLiteral("password"))) ==
                   YVQFieldBinding::value(form->input(QStringLiteral("passwordAgain")));
        }));
    return withDateCheck(f);
}

// The shared fields and the date check alone. As there are no password inputs in this form, code
// that reads them has to look at the mode first, as exchangeData does.
YVQRecordFamily YVAuthUserAdd::editFamily()
{
    return withDateCheck(baseFamily());
}

// The mode picks the family, and Deferred leaves the building of the form to the setUp call in the
// body.
YVAuthUserAdd::YVAuthUserAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                             const QString &empName)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key,
                      mode == AddMode ? addFamily() : editFamily(), Deferred)
    , m_empName(empName)
{
    // Called here and not by the base constructor, because virtual calls reach this class's
    // overrides, createInput among them, only once the base part is complete. The input() calls
    // below need the fields to exist.
    setUp();
    // Read-only in both modes: the number comes from the picker in an add and from the loaded
    // record in an edit. Setting it from code still works.
    YVQFieldBinding::setReadOnly(input(QStringLiteral("empNo")), true);
    if (YVQDateEdit *date = qobject_cast<YVQDateEdit *>(input(QStringLiteral("validDate")))) {
        // Stepping with the arrow keys starts at the year, the part most likely to change when a
        // validity of several years is set.
        date->setCurrentSection(QDateTimeEdit::YearSection);
        if (mode == AddMode)
            date->setDate(YVQClock::today().addYears(5));
    }
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVAuthUserAdd::userUpdateSignal);
    if (mode == AddMode)
        setInitValue();
}

// Builds the employee name field and returns null for each other property. The widget handed back
// is the surrounding box, not the line edit, which is why the name is read and written through
// m_empNameEdit and not through setLineText. The box owns both children by Qt parentage.
QWidget *YVAuthUserAdd::createInput(const YVQFieldSpec &field)
{
    if (field.property != QLatin1String("empName"))
        return nullptr;
    QWidget *box = new QWidget(this);
    QHBoxLayout *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    m_empNameEdit = new YVQLineEdit(box);
    m_empNameEdit->setObjectName(QStringLiteral("empNameEdit"));
    m_empNameEdit->setReadOnly(true);
    m_empNameEdit->setStatusTip(text(field.statusTip));
    m_pick = new YVQToolButton(box);
    m_pick->setObjectName(QStringLiteral("pickEmployee"));
    m_pick->setText(QStringLiteral("..."));
    // An edit keeps its employee. The button must stay off there for another reason too:
    // selectEmployeeWin passes key() as a department number, and in an edit key() is a login name.
    m_pick->setEnabled(mode() == AddMode);
    connect(m_pick, &QToolButton::clicked, this, &YVAuthUserAdd::selectEmployeeWin);
    row->addWidget(m_empNameEdit, 1);
    row->addWidget(m_pick);
    return box;
}

QString YVAuthUserAdd::lineText(const QString &property) const
{
    return YVQFieldBinding::value(input(property));
}

void YVAuthUserAdd::setLineText(const QString &property, const QString &text)
{
    YVQFieldBinding::setValue(input(property), text);
}

// Copies inputs to the record when toRecord is true, otherwise record to inputs. Without a record
// it does nothing.
void YVAuthUserAdd::exchangeData(bool toRecord)
{
    YVQDtoObject *user = record();
    if (!user)
        return;
    if (toRecord) {
        user->setProperty("empNo", lineText(QStringLiteral("empNo")));
        // In an add the typed name is completed with the prefix. In an edit the field holds only
        // the shortened form, so the unchanged key is stored instead of the text on show.
        user->setProperty("loginName", mode() == AddMode ? YVAuthLoginName::full(lineText(QStringLiteral("loginName")))
                                                         : key());
        // An edit has no password input to read, so the record gets an empty string.
        user->setProperty("password", mode() == AddMode ? lineText(QStringLiteral("password")) : QString());
        user->setProperty("validDate", lineText(QStringLiteral("validDate")));
        // These two zeros are set in both modes, but saveParams sends them only for an add;
        // editing a locked user therefore does not send a lock state.
        user->setProperty("isAvailable", QStringLiteral("0"));
        user->setProperty("isLocked", QStringLiteral("0"));
        user->setProperty("memo", lineText(QStringLiteral("memo")));
        return;
    }
    setLineText(QStringLiteral("empNo"), user->getPropertyValue(QStringLiteral("empNo")).toString());
    setLineText(QStringLiteral("loginName"),
                YVAuthLoginName::shown(mode() == AddMode ? user->getPropertyValue(QStringLiteral("loginName")).toString()
                                                         : key()));
    // The name comes from the constructor argument, not from the record; in an add that argument
    // is empty unless the caller gives one.
    if (m_empNameEdit)
        m_empNameEdit->setText(m_empName);
    // Keeps the yyyy-MM-dd part: a value such as yyyy-MM-dd hh:mm:ss loses everything after its
    // tenth character, and a shorter value stays as it is.
    setLineText(QStringLiteral("validDate"), user->getPropertyValue(QStringLiteral("validDate")).toString().left(10));
    setLineText(QStringLiteral("memo"), user->getPropertyValue(QStringLiteral("memo")).toString());
}

// Reads the record, not the inputs, so it sends what exchangeData(true) stored last. An add names
// its parameters with the TDto. prefix, an edit without it; the names are part of the request and
// must match what the server expects. No record gives an empty map.
QMap<QString, QString> YVAuthUserAdd::saveParams() const
{
    const YVQDtoObject *user = record();
    if (!user)
        return {};
    auto value = [user](const char *property) {
        return user->getPropertyValue(QLatin1String(property)).toString();
    };
    if (mode() == AddMode) {
        return {{QStringLiteral("TDto.empNo"), value("empNo")},
                {QStringLiteral("TDto.loginName"), value("loginName")},
                {QStringLiteral("TDto.password"), value("password")},
                {QStringLiteral("TDto.validDate"), value("validDate")},
                {QStringLiteral("TDto.isAvailable"), value("isAvailable")},
                {QStringLiteral("TDto.isLocked"), value("isLocked")},
                {QStringLiteral("TDto.memo"), value("memo")}};
    }
    return {{QStringLiteral("loginName"), key()},
            {QStringLiteral("empNo"), value("empNo")},
            {QStringLiteral("validDate"), value("validDate")},
            {QStringLiteral("memo"), value("memo")}};
}

// An edit leaves the reset to the base class. An add empties the form, employee included, so the
// next user needs a new pick.
void YVAuthUserAdd::resetInput()
{
    if (mode() != AddMode) {
        YVQRecordDialog::resetInput();
        return;
    }
    for (const QString &property : properties())
        YVQFieldBinding::clear(input(property));
    if (m_empNameEdit)
        m_empNameEdit->clear();
    // Has to follow the loop, which clears the date as well. The five years match the
    // constructor's default; change both together.
    setLineText(QStringLiteral("validDate"), YVQClock::today().addYears(5).toString(QStringLiteral("yyyy-MM-dd")));
    if (QWidget *name = input(QStringLiteral("loginName")))
        name->setFocus();
}

void YVAuthUserAdd::selectEmployeeWin()
{
    YVQAppWinBase *owner = owningWindow();
    if (!owner)
        return;
    // Each call opens a new picker, and m_picker follows the latest one. The signal is connected
    // before show, so a choice cannot be missed.
    YVAuthSelectEmployeeWin *picker = new YVAuthSelectEmployeeWin(owner, this, key());
    m_picker = picker;
    owner->addChildWin(picker);
    connect(picker, &YVAuthSelectEmployeeWin::sendEmployeeSignal, this, &YVAuthUserAdd::getEmployee);
    picker->show();
}

// Fills both employee fields from the picker; m_empName keeps the constructor's value.
void YVAuthUserAdd::getEmployee(QString empNo, QString empName)
{
    setLineText(QStringLiteral("empNo"), empNo);
    if (m_empNameEdit)
        m_empNameEdit->setText(empName);
}

void YVAuthUserAdd::printUserInfo() {}

namespace {

// Adding a user, and editing one.
const YVQFamilyJoin<YVAuthUserAdd> joinUserAdd(&YVAuthUserAdd::addFamily);
// The extra name keeps this registration apart from the add family, which is registered for the
// same class without one.
const YVQFamilyJoin<YVAuthUserAdd> joinUserEdit(&YVAuthUserAdd::editFamily, QStringLiteral("edit"));

} // namespace
