/*
 * Describes the employee screens as data: list() for the table of employees, dialog() for the add
 * and edit form, card() for the detail shown beside the list. All three start from base(), which
 * gives them the same module, key and rights names, and then add their own requests, texts and
 * fields. The small helpers at the top build the kinds of field that recur, and dateOf() reads
 * inputs back for the form's date checks. A unit chosen upstream passes through the list's context
 * into the dialog, where it becomes the default department.
 */
#include "YVPsnEmployeeFamilies.h"

#include "YVPsnInfoAdd.h"
#include "YVPsnPhotoLabel.h"
#include "YVQRecordFamily.h"
#include "YVQFileUpload.h"

#include "YVQClock.h"
#include "YVQFieldBinding.h"
#include "YVQLabel.h"
#include "YVQRecordDialog.h"

#include "CmnDict.h"
#include "CmnDuties.h"
#include "PsnEducation.h"
#include "PsnEmpStatus.h"
#include "PsnEmployee.h"
#include "PsnEmployeeInfo.h"
#include "PsnPolicitalStatus.h"
#include "PsnProfession.h"
#include "PsnReligion.h"

#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>

namespace {

// Both patterns also match an empty text, so whether a field must be filled is decided by
// required() and the checks, not here.
const QString kLine100 = QStringLiteral("^.{0,100}$");
const QString kLine1024 = QStringLiteral("^.{0,1024}$");

// Returns a fresh value each time, so what one family adds or changes does not reach the others. A
// change here reaches list, form and card alike.
YVQRecordFamily base()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("psn");
    f.keyProperty = QStringLiteral("empNo");
    // Its actions' rights are named "PSN_INFO_INFOLIST_<action>" under the window code
    // "PSN_BASICINFO".
    f.rightsWindow = QStringLiteral("PSN_INFO");
    f.rightsPane = QStringLiteral("INFOLIST");
    return f;
}

// Builds a one-line text input whose pattern follows from its byte limit: the default 100 takes
// kLine100, and 1024, used for hobby and speciality, takes kLine1024. There are just these two
// patterns, so a limit of 200 would be paired with the 1024 one. The tips carry the limit as a
// number at their end and have to be changed along with it.
YVQFieldSpec line(const char *property, const char *caption, const char *tip, int bytes = 100)
{
    return YVQFieldSpec::line(QLatin1String(property), QLatin1String(caption))
        .bytes(bytes)
        .matching(bytes > 100 ? kLine1024 : kLine100)
        .tip(QLatin1String(tip));
}

// Makes the choices of a combo from one group of the common dictionary. The group goes out as the
// fixed parameter dictIdAlk, and each entry is kept by dictId and shown by dictName. Every use
// passes its own request name, but the answer is read from the same list, cmnDictList. The form
// uses it for sex ("01"), marriage ("14") and blood group ("15").
YVQLookupSpec dictionary(const char *request, const char *group)
{
    return YVQLookupSpec({QLatin1String(request), QStringLiteral("cmnDictList")})
        .with(QStringLiteral("dictIdAlk"), YVQValueSpec::fixed(QLatin1String(group)))
        .of<CmnDict>(QStringLiteral("dictId"), QStringLiteral("dictName"));
}

// Makes a picker for a plain table of numbers and names; Record is the class of the rows, and key
// and name must be properties of it. The key is both the value kept and the "Code" column shown.
// Duties are not built with this, because they keep dutiesNo but show dutiesCd. The headings are
// marked for translation under "YVPsnInfoAdd", so the helper suits fields of that form.
template<class Record>
YVQFieldPicker byRequest(const char *request, const char *listKey, const char *key, const char *name)
{
    return YVQFieldPicker::byRequest({QLatin1String(request), QLatin1String(listKey)})
        .of<Record>(QLatin1String(key), QLatin1String(name))
        .column(QLatin1String(key), QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Code"), 180)
        .column(QLatin1String(name), QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Name"), 180);
}

// A date of the form, or empty when the input holds none.
QDate dateOf(QWidget *dialog, const char *property)
{
    // A widget that is not a record dialog gives an invalid date, the same as an empty or
    // unreadable input. The callers test isValid() first and so need no case of their own for it.
    const auto *form = qobject_cast<YVQRecordDialog *>(dialog);
    return form ? QDate::fromString(YVQFieldBinding::value(form->input(QLatin1String(property))),
                                    QStringLiteral("yyyy-MM-dd"))
                : QDate();
}

} // namespace

namespace YVPsnEmployeeFamilies {

// Describes the employee table, which the person picker also uses through its second request. Rows
// are read as PsnEmployeeInfo, which carries the names of department, duties and status beside the
// employee's own values, so the columns need no lookups.
YVQRecordFamily list()
{
    YVQRecordFamily f = base();
    // Must equal the context given to the QT_TRANSLATE_NOOP texts below. The macro only marks a
    // text and returns it unchanged; the translation is looked up later by context and text, and
    // under another context the English source would appear.
    f.textContext = "YVPsnInfoList";
    f.record = [] {
        return new PsnEmployeeInfo;
    };
    // deptNo has no column of its own, so it is named here to be carried with each row.
    f.bound = {QStringLiteral("empName"), QStringLiteral("deptNo")};
    f.columns = {YVQColumnSpec("empCd", QT_TRANSLATE_NOOP("YVPsnInfoList", "Employee Code")).wide(150),
                 YVQColumnSpec("empName", QT_TRANSLATE_NOOP("YVPsnInfoList", "Employee Name")).wide(120),
                 YVQColumnSpec("stdName", QT_TRANSLATE_NOOP("YVPsnInfoList", "Department")).wide(150),
                 YVQColumnSpec("dutiesName", QT_TRANSLATE_NOOP("YVPsnInfoList", "Duties")).wide(100),
                 YVQColumnSpec("empStatName", QT_TRANSLATE_NOOP("YVPsnInfoList", "Status")).wide(90),
                 YVQColumnSpec("empAddr", QT_TRANSLATE_NOOP("YVPsnInfoList", "Address")).wide(120)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),     QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    // Both values come from the pane upstream and go out with the list request: the chosen unit's
    // number, and the kind of query.
    f.upstreamParams = {QStringLiteral("deptNo"), QStringLiteral("queryType")};
    f.listGet = {QStringLiteral("YVPsnInfoList_GetPsnInfoList"), QStringLiteral("psnEmployeeInfoList")};
    // The person picker's list, unless asked for everyone: those free to go on board.
    f.otherListGets = {{QStringLiteral("YVPsnInfoList_GetToBoardPsnInfoList"), QStringLiteral("psnEmployeeInfoList")}};
    f.listDelete = {QStringLiteral("YVPsnInfoList_DeleteEmployeeInfo")};
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) -> YVQRecordDialog * {
        return new YVPsnInfoAdd(owner, owner, mode, key, QString(), QString());
    };
    f.selectToEdit = QT_TRANSLATE_NOOP("YVPsnInfoList", "Please select an employee.");
    f.selectToEditDetail = QT_TRANSLATE_NOOP("YVPsnInfoList", "Employee can not be null.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVPsnInfoList", "Please select an employee to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVPsnInfoList", "Are you sure to delete a employee?");
    f.deleted = QT_TRANSLATE_NOOP("YVPsnInfoList", "An employee information has been deleted successfully.");
    // A tree node that is no unit empties the list; the card and the record tabs keep the last
    // employee.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::FollowersKeepWhenEmptied;
    // An employee is filed under the unit chosen in the tree.
    f.dialogContext = {{QStringLiteral("deptNo"), YVQValueSpec::listValue(QStringLiteral("deptNo"))},
                       {QStringLiteral("deptName"), YVQValueSpec::listValue(QStringLiteral("deptName"))}};
    // c holds the values named in dialogContext. The two go to the form as its own context, where
    // the department field takes deptNo as its default and deptName as the text to show for it. A
    // key that is absent gives an empty text, and the user then has to choose a department, since
    // the form refuses to save without one.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key, const QMap<QString, QString> &c) {
        return new YVPsnInfoAdd(owner, owner, mode, key, c.value(QStringLiteral("deptNo")),
                                c.value(QStringLiteral("deptName")));
    };
    return f;
}

namespace {

// The employee's photo: uploaded to the shared file service before the record is saved, shown
// beside the inputs (the stored one until another is chosen) with the size it is best at.
YVQFileUpload photoUpload()
{
    // Makes the preview once for a dialog. Qt's parent chain owns the widgets: the cell belongs to
    // the dialog, and the photo and its hint belong to the cell, so nothing here is deleted by
    // hand.
    const auto makePhoto = [](YVQRecordDialog *dialog) -> QWidget * {
        auto *cell = new QWidget(dialog);
        auto *row = new QHBoxLayout(cell);
        // A layout's default margins would push the photo out of line with the inputs beside it.
        row->setContentsMargins(0, 0, 0, 0);
        // The photo is fetched through the dialog itself, which hears its own answers.
        row->addWidget(new YVPsnPhotoLabel(dialog, cell, QSize(120, 120)));
        row->addWidget(new YVQLabel(QCoreApplication::translate("YVPsnInfoAdd", "Best is 120*120:"), cell), 0,
                       Qt::AlignCenter);
        return cell;
    };
    // Receives the cell that makePhoto returned and looks up the label inside it, as the cell is
    // known here only as a QWidget. The flag tells what the path means: a stored photo is named by
    // its path on the server and goes to showStored, while a newly chosen one is a local file and
    // goes to showFile. Mixing the two up would look for the picture in the wrong place.
    const auto showPhoto = [](QWidget *cell, const QString &path, bool stored) {
        auto *photo = cell->findChild<YVPsnPhotoLabel *>();
        if (photo && stored)
            photo->showStored(path);
        else if (photo)
            photo->showFile(path);
    };
    // The upload goes to module "cmn", not to the "psn" that base() sets, because the file service
    // is shared. In the filter text ";;" separates the entries of the file dialog, and the first
    // covers all three image types. The last four numbers place the preview at row 0, column 4,
    // over 5 rows and 2 columns: it fills rows 0 to 4 and ends just above the file input, which
    // dialog() puts in row 5.
    return YVQFileUpload(YVQRequestSpec(QLatin1String(YVPsnInfoAdd::UploadRequest), QStringLiteral("cmnAttachment"))
                             .inModule(QStringLiteral("cmn")))
        .choosing(QT_TRANSLATE_NOOP("YVPsnInfoAdd", "All image files(*.bmp *.jpg *.png);;bmp(*.bmp);;jpg(*.jpg);;png(*.png)"))
        .shownIn(QStringLiteral("photoFile"))
        .browsedBy(QStringLiteral("scan"), QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Scan"), YVQFileUpload::PushButton)
        .saying(QT_TRANSLATE_NOOP("YVPsnInfoAdd", "The photo could not be sent."),
                QT_TRANSLATE_NOOP("YVPsnInfoAdd", "The server did not say where it stored the photo."))
        .previewedBy(makePhoto, showPhoto, 0, 4, 5, 2);
}

} // namespace

// Describes the form that adds and edits an employee. Its parts refer to each other by property
// name: the inputs, the checks and the tab order must use the same spelling, and each input must
// name one of the two groups. The two date tests read the inputs through dateOf() rather than the
// record, so they judge what the user sees.
YVQRecordFamily dialog()
{
    YVQRecordFamily f = base();
    f.textContext = "YVPsnInfoAdd";
    // The dialog loads the employee as shown (with the department's name) and saves its inputs.
    f.record = [] {
        return new PsnEmployeeInfo;
    };
    f.dialogGet = {QStringLiteral("YVPsnInfoAdd_GetPsnInfo"), QStringLiteral("psnEmployeeList")};
    // Adding sends the new employee as one object under "psnEmployee". Editing names no such
    // object and relies on the EditSendsKey option set at the end, which sends the key along with
    // the inputs.
    f.dialogAdd = {QStringLiteral("YVPsnInfoAdd_AddPsnInfo"), QStringLiteral("psnEmployee")};
    f.dialogEdit = {QStringLiteral("YVPsnInfoAdd_EditPsnInfo")};
    f.addTitle = QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Add Psn. Information");
    f.editTitle = QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Edit Psn. Information");
    f.added = QT_TRANSLATE_NOOP("YVPsnInfoAdd", "A person has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVPsnInfoAdd", "A person has been edited successfully.");
    // Each group has a grid of its own, so row numbers start afresh and the same place, such as
    // row 2, column 0, occurs in both. The second group stands in the next column and starts
    // folded, which suits its contents: none of its inputs is required.
    f.groups = {YVQFormGroup(QStringLiteral("basic")),
                YVQFormGroup(QStringLiteral("more")).inColumn(1).foldedAway()};
    const QString basic = QStringLiteral("basic");
    const QString more = QStringLiteral("more");
    // Fields in one row stand two columns apart, leaving room for caption and input, and span(3)
    // lets an input run on under its neighbour. A new employee starts with a generated code
    // beginning "EMP-", the status "100001", the department from the context, and today for the
    // entry date and both school dates. Blood group, marriage and political status switch off the
    // first choice, so that an unknown value is not recorded as the first entry. The duties picker
    // keeps dutiesNo but shows dutiesCd.
    f.inputs = {
        line("empName", QT_TRANSLATE_NOOP("YVPsnInfoAdd", "EmployName"),
             QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please input name of Employ.100"))
            .at(0, 0)
            .required()
            .in(basic),
        line("empNameEn", QT_TRANSLATE_NOOP("YVPsnInfoAdd", "EmployNameEn"),
             QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please input english name of psn.100"))
            .at(1, 0)
            .in(basic),
        line("empCd", QT_TRANSLATE_NOOP("YVPsnInfoAdd", "EmployCode"),
             QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please input code of Employ.100"))
            .at(2, 0)
            .in(basic)
            .defaultsTo(YVQValueSpec::documentNumber(QStringLiteral("EMP-"))),
        YVQFieldSpec::combo(QStringLiteral("empStatCd"), QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Employee Status"))
            .at(3, 0)
            .in(basic)
            .tip(QStringLiteral(QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please select status of psn.")))
            .choices(YVQLookupSpec(
                         {QStringLiteral("YVPsnInfoAdd_GetEmpStatus"), QStringLiteral("psnEmpStatusList")})
                         .of<PsnEmpStatus>(QStringLiteral("empStatCd"), QStringLiteral("empStatName"))
                         .choosing(QStringLiteral("100001"))),
        YVQFieldSpec::picker(
            QStringLiteral("empDuties"), QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Duties"),
            YVQFieldPicker::byRequest(
                {QStringLiteral("YVPsnInfoAdd_GetEmpDuties"), QStringLiteral("cmnDutiesList")})
                .of<CmnDuties>(QStringLiteral("dutiesNo"), QStringLiteral("dutiesName"))
                .column(QStringLiteral("dutiesCd"), QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Duties Code"), 180)
                .column(QStringLiteral("dutiesName"), QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Duties Name"), 180))
            .at(4, 0)
            .required()
            .in(basic)
            .tip(QStringLiteral(QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please select duties of psn."))),
        YVQFieldSpec::department(QStringLiteral("deptNo"),
                                 QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Psn. Department"))
            .at(5, 0)
            .defaultsTo(YVQValueSpec::context(QStringLiteral("deptNo")))
            .namedBy(YVQValueSpec::context(QStringLiteral("deptName")))
            .required()
            .in(basic)
            .tip(QStringLiteral(QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please select department of psn."))),
        YVQFieldSpec::combo(QStringLiteral("sex"), QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Sex"))
            .at(6, 0)
            .in(basic)
            .tip(QStringLiteral(QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please select sex of psn.")))
            .choices(dictionary("YVPsnInfoAdd_GetSexStatus", "01")),
        // A new employee's birthday stays empty until given: today would be refused below.
        YVQFieldSpec::date(QStringLiteral("empBirthday"), QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Birthday"))
            .at(6, 2)
            .in(basic)
            .tip(QStringLiteral(QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please select birthday of psn."))),
        line("empTel", QT_TRANSLATE_NOOP("YVPsnInfoAdd", "EmployNumber"),
             QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please input Number of psn.100"))
            .at(7, 0)
            .in(basic),
        line("empEmail", QT_TRANSLATE_NOOP("YVPsnInfoAdd", "EmployEmail"),
             QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please input Email of psn.100"))
            .at(7, 2)
            .in(basic),
        line("empDigiSign", QT_TRANSLATE_NOOP("YVPsnInfoAdd", "EmployNumberName"),
             QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please input number name of psn.100"))
            .at(8, 0)
            .in(basic),
        line("homeTel", QT_TRANSLATE_NOOP("YVPsnInfoAdd", "HomeNumber"),
             QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please input Home Number of psn.100"))
            .at(8, 2)
            .in(basic),
        line("empAddr", QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Address"),
             QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please input Address of psn.100"))
            .at(9, 0)
            .span(3)
            .in(basic),
        YVQFieldSpec::memo(QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Remark"))
            .at(10, 0)
            .span(3)
            .in(basic)
            .tip(QStringLiteral(QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please input remark of the psn."))),
        // The photo stands beside the first rows, its file and "Scan" below it.
        YVQFieldSpec::file(QStringLiteral("photoPath"), QT_TRANSLATE_NOOP("YVPsnInfoAdd", "SelectPicture"),
                           photoUpload())
            .at(5, 3)
            .span(2)
            .in(basic)
            .tip(QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please input Picture of psn.")),
        line("formerName", QT_TRANSLATE_NOOP("YVPsnInfoAdd", "UseName"),
             QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please input Use Name of psn.100"))
            .at(1, 0)
            .in(more),
        YVQFieldSpec::combo(QStringLiteral("bloodGroup"), QT_TRANSLATE_NOOP("YVPsnInfoAdd", "BloodType"))
            .at(1, 2)
            .in(more)
            .tip(QStringLiteral(QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please input Blood Type of psn.")))
            .choices(dictionary("YVPsnInfoAdd_GetBloodTypeStatus", "15"))
            .firstChoice(false),
        line("postcode", QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Postcode"),
             QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please input Post code of psn.100"))
            .at(2, 0)
            .in(more),
        line("empIdcard", QT_TRANSLATE_NOOP("YVPsnInfoAdd", "ID"),
             QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please input ID of psn.100"))
            .at(2, 2)
            .in(more),
        line("idIssuePlace", QT_TRANSLATE_NOOP("YVPsnInfoAdd", "SignOrganization"),
             QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please input Sign Organization of psn.100"))
            .at(3, 0)
            .in(more),
        YVQFieldSpec::combo(QStringLiteral("marriage"), QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Merriage"))
            .at(3, 2)
            .in(more)
            .tip(QStringLiteral(QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please select Merriage of psn.")))
            .choices(dictionary("YVPsnInfoAdd_GetMerriageStatus", "14"))
            .firstChoice(false),
        line("empNativePlace", QT_TRANSLATE_NOOP("YVPsnInfoAdd", "NativePlace"),
             QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please input NativePlace of psn.100"))
            .at(4, 0)
            .span(3)
            .in(more),
        YVQFieldSpec::date(QStringLiteral("comeDate"), QT_TRANSLATE_NOOP("YVPsnInfoAdd", "ComeDate"))
            .at(5, 0)
            .in(more)
            .tip(QStringLiteral(QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please select Come Date of psn.")))
            .defaultsTo(YVQValueSpec::today()),
        YVQFieldSpec::picker(QStringLiteral("religionNo"), QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Religion"),
                             byRequest<PsnReligion>("YVPsnInfoAdd_GetReligion", "psnReligionList",
                                                    "religionNo", "religionName"))
            .at(5, 2)
            .in(more)
            .tip(QStringLiteral(QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please select Religion of psn."))),
        YVQFieldSpec::combo(QStringLiteral("policitalStatusCd"),
                            QT_TRANSLATE_NOOP("YVPsnInfoAdd", "PolicitalStatus"))
            .at(6, 0)
            .in(more)
            .tip(QStringLiteral(QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please select PolicitalStatus of psn.")))
            .choices(YVQLookupSpec({QStringLiteral("YVPsnInfoAdd_GetPolicyStatus"),
                                    QStringLiteral("psnPolicitalStatusList")})
                         .of<PsnPolicitalStatus>(QStringLiteral("policitalStatusCd"),
                                                 QStringLiteral("policitalStatusName")))
            .firstChoice(false),
        YVQFieldSpec::picker(QStringLiteral("educationNo"), QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Education"),
                             byRequest<PsnEducation>("YVPsnInfoAdd_GetEducation", "psnEducationList",
                                                     "educationNo", "educationName"))
            .at(6, 2)
            .in(more)
            .tip(QStringLiteral(QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please select Education of psn."))),
        YVQFieldSpec::picker(QStringLiteral("professionNo"), QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Profession"),
                             byRequest<PsnProfession>("YVPsnInfoAdd_GetProfession", "psnProfessionList",
                                                      "professionNo", "professionName"))
            .at(7, 0)
            .in(more)
            .tip(QStringLiteral(QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please select Profession of psn."))),
        line("graduateSchool", QT_TRANSLATE_NOOP("YVPsnInfoAdd", "GraducteSchool"),
             QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please input GraducteSchool of psn.100"))
            .at(7, 2)
            .in(more),
        YVQFieldSpec::date(QStringLiteral("schoolStDate"), QT_TRANSLATE_NOOP("YVPsnInfoAdd", "SchoolStDate"))
            .at(8, 0)
            .in(more)
            .tip(QStringLiteral(QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please select SchoolStDate of psn.")))
            .defaultsTo(YVQValueSpec::today()),
        YVQFieldSpec::date(QStringLiteral("schoolEdDate"), QT_TRANSLATE_NOOP("YVPsnInfoAdd", "SchoolEdDate"))
            .at(8, 2)
            .in(more)
            .tip(QStringLiteral(QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please select SchoolEdDate of psn.")))
            .defaultsTo(YVQValueSpec::today()),
        line("hobby", QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Hobby"),
             QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please input Hobby of psn.1024"), 1024)
            .at(9, 0)
            .span(3)
            .in(more),
        line("speciality", QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Speciality"),
             QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please input Speciality of psn.1024"), 1024)
            .at(10, 0)
            .span(3)
            .in(more)};
    // Built member by member, because the rule is a function of the whole dialog; the property
    // names the input the check belongs to.
    YVQCheckSpec birthday;
    birthday.property = QStringLiteral("empBirthday");
    birthday.rule = YVQCheckSpec::Custom;
    birthday.text = QT_TRANSLATE_NOOP("YVPsnInfoAdd", "The birthday can not early than today.");
    birthday.test = [](QWidget *dialog) {
        const QDate date = dateOf(dialog, "empBirthday");
        // The comparison is strict. If today is 2024-05-10, a birthday of 2024-05-09 passes, while
        // 2024-05-10 and any later day are refused. An empty birthday passes, so the field stays
        // optional. The clock is YVQClock, not QDate's own, and is read when the check runs, so a
        // form left open past midnight is judged by the new day.
        return !date.isValid() || date < YVQClock::today();
    };
    // Compares two inputs but belongs to the start date, the property it names.
    YVQCheckSpec school;
    school.property = QStringLiteral("schoolStDate");
    school.rule = YVQCheckSpec::Custom;
    school.text = QT_TRANSLATE_NOOP("YVPsnInfoAdd", "The SchoolStDate can not later than SchoolEdDate.");
    school.test = [](QWidget *dialog) {
        const QDate start = dateOf(dialog, "schoolStDate");
        const QDate end = dateOf(dialog, "schoolEdDate");
        // Equal dates pass, which matters because both inputs start as today: an untouched pair
        // must not stop a new employee from being saved. A start of 2010-09-02 with an end of
        // 2010-09-01 is refused. If either date is empty there is no order to test and the check
        // passes.
        return !start.isValid() || !end.isValid() || start <= end;
    };
    // The three notEmpty checks cover the same inputs that are marked required() above: name,
    // department and duties. Keep the two in step, or a field could be marked and not tested. The
    // two date checks come last and let empty dates through, so they do not make a date
    // compulsory.
    f.checks = {
        YVQCheckSpec::notEmpty(
            QStringLiteral("empName"),
            QT_TRANSLATE_NOOP("YVPsnInfoAdd", "employ name can not be null,please input  chinese name "))
            .asTyped(),
        YVQCheckSpec::notEmpty(QStringLiteral("deptNo"),
                               QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please select a department."))
            .detailed(QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Department can not be null.")),
        YVQCheckSpec::notEmpty(QStringLiteral("empDuties"),
                               QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Please select a duty of employee."))
            .detailed(QT_TRANSLATE_NOOP("YVPsnInfoAdd", "Duty of employee can not be null.")),
        birthday, school};
    // The code comes first, then the names; the rest as they stand.
    f.tabOrder = {QStringLiteral("empCd"), QStringLiteral("empName"), QStringLiteral("empNameEn")};
    f.dialogSize = QSize(600, 450);
    f.options = YVQRecordFamily::SavedBoxOneLine | YVQRecordFamily::EditSendsKey;
    return f;
}

// Describes the detail view of one employee. It follows the form's two groups and order, but every
// field is a plain line or memo: the record already brings the names (sexName, dutiesName, stdName
// and so on) where the form holds codes, so no dictionary or picker request is needed. A property
// added to the form has to be added here separately to be seen.
YVQRecordFamily card()
{
    YVQRecordFamily f = base();
    f.textContext = "YVPsnInfoDetail";
    f.record = [] {
        return new PsnEmployeeInfo;
    };
    // Reads a single employee, yet the answer is a list under the same key as the table's.
    f.detailGet = {QStringLiteral("YVPsnInfoDetail_GetPsnInfoDetail"), QStringLiteral("psnEmployeeInfoList")};
    f.detailFailure = QT_TRANSLATE_NOOP("YVPsnInfoDetail", "Failed to get the employee info detail info.");
    f.groups = {YVQFormGroup(QStringLiteral("basic")), YVQFormGroup(QStringLiteral("more")).foldedAway()};
    const QString basic = QStringLiteral("basic");
    const QString more = QStringLiteral("more");
    // One row of the table below, from which the loop makes a field. The members are plain C
    // strings because QT_TRANSLATE_NOOP needs literals to mark, and the table can then be a
    // constant that is set up once.
    struct Shown
    {
        const char *property;
        const char *caption;
        // Must be "basic" or "more", the names given to f.groups above; the compiler does not
        // check the spelling.
        const char *group;
        int row;
        // Counted within the group's own grid. Fields stand two columns apart: at 2 and 4 beside
        // the photo, at 0 and 2 in the folded group.
        int column;
        // The number of columns the value covers: 1 for a normal field, 3 to run under both fields
        // of a row in "more", 5 for the full width of "basic".
        int span;
    };
    // The basic box leaves its first two columns to the photo.
    static const Shown shown[] = {
        {"empCd", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "EmployCode"), "basic", 0, 2, 1},
        {"empName", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "EmployName"), "basic", 0, 4, 1},
        {"empNameEn", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "EmployNameEn"), "basic", 1, 2, 1},
        {"empStatName", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "Employee Status"), "basic", 1, 4, 1},
        {"dutiesName", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "Duties"), "basic", 2, 2, 1},
        {"stdName", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "Psn. Department"), "basic", 2, 4, 1},
        {"sexName", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "Sex"), "basic", 3, 2, 1},
        {"empBirthday", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "Birthday"), "basic", 3, 4, 1},
        {"empTel", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "EmployNumber"), "basic", 4, 2, 1},
        {"empEmail", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "EmployEmail"), "basic", 4, 4, 1},
        {"empDigiSign", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "EmployNumberName"), "basic", 5, 2, 1},
        {"homeTel", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "HomeNumber"), "basic", 5, 4, 1},
        {"empAddr", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "Address"), "basic", 6, 0, 5},
        {"formerName", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "UseName"), "more", 0, 0, 1},
        {"bloodGroupName", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "BloodType"), "more", 0, 2, 1},
        {"postcode", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "Postcode"), "more", 1, 0, 1},
        {"empIdcard", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "ID"), "more", 1, 2, 1},
        {"idIssuePlace", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "SignOrganization"), "more", 2, 0, 1},
        {"marriageName", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "Merriage"), "more", 2, 2, 1},
        {"empNativePlace", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "NativePlace"), "more", 3, 0, 3},
        {"comeDate", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "ComeDate"), "more", 4, 0, 1},
        {"religionName", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "Religion"), "more", 4, 2, 1},
        {"policitalStatusName", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "PolicitalStatus"), "more", 5, 0, 1},
        {"educationName", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "Education"), "more", 5, 2, 1},
        {"professionName", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "Profession"), "more", 6, 0, 1},
        {"graduateSchool", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "GraducteSchool"), "more", 6, 2, 1},
        {"schoolStDate", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "SchoolStDate"), "more", 7, 0, 1},
        {"schoolEdDate", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "SchoolEdDate"), "more", 7, 2, 1},
        {"hobby", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "Hobby"), "more", 8, 0, 3},
        {"speciality", QT_TRANSLATE_NOOP("YVPsnInfoDetail", "Speciality"), "more", 9, 0, 3}};
    // Turns each row into a read-only line of the card, in table order. The address row {6, 0, 5},
    // for example, becomes row 6, column 0, span 5: it begins at the left edge because the photo's
    // columns are free again that far down.
    for (const Shown &s : shown)
        f.detailFields.append(YVQFieldSpec::line(QLatin1String(s.property), QLatin1String(s.caption))
                                  .at(s.row, s.column)
                                  .span(s.span)
                                  .in(QLatin1String(s.group)));
    // Added apart from the table because it is a memo, while the loop makes lines only. Row 7 puts
    // it directly under the address in row 6, with the same full width; a further row in "basic"
    // would have to move it down.
    f.detailFields.append(
        YVQFieldSpec::memo(QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVPsnInfoDetail", "Remark"))
            .at(7, 0)
            .span(5)
            .in(basic));
    Q_UNUSED(more)
    f.detailMargin = 6;
    return f;
}

} // namespace YVPsnEmployeeFamilies
