/*
 * Lets the user pick one employee of a department and hands back the number and name.
 * employeeFamily() describes the list, and pickerSpec() wraps it in a picker with the department
 * as a request parameter and its own OK, refresh and print texts. The base window runs the picking
 * and emits picked with a map, which the constructor turns into sendEmployeeSignal with two plain
 * texts. The family is also joined at load time under the name "employees".
 */
#include "YVAuthSelectEmployeeWin.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "PsnEmployeeDetailInfo.h"

#include "YVQListToolBar.h"
#include "YVQRecordListPane.h"

namespace {

// The employees of a department.
YVQRecordFamily employeeFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("psn");
    // The family comes from a free function and is shown by the general list pane, so it names the
    // context of its texts itself.
    f.textContext = "YVAuthSelectEmployeeWin";
    f.record = [] {
        return new PsnEmployeeDetailInfo;
    };
    // The key and the bound empName are the two values handBack asks for. empName is also a
    // column, but empNo is not shown, so it reaches the picker only as the key.
    f.keyProperty = QStringLiteral("empNo");
    f.bound = {QStringLiteral("empName")};
    // The record has no sex, so the list shows no such column; the widths stay those of the
    // columns' places.
    f.columns = {
        YVQColumnSpec("empCd", QT_TRANSLATE_NOOP("YVAuthSelectEmployeeWin", "Employee Code")).wide(120),
        YVQColumnSpec("empName", QT_TRANSLATE_NOOP("YVAuthSelectEmployeeWin", "Employee Name")).wide(90),
        YVQColumnSpec("deptName", QT_TRANSLATE_NOOP("YVAuthSelectEmployeeWin", "Department")).wide(150),
        YVQColumnSpec("dutiesName", QT_TRANSLATE_NOOP("YVAuthSelectEmployeeWin", "Duties")).wide(100),
        YVQColumnSpec("empStatName", QT_TRANSLATE_NOOP("YVAuthSelectEmployeeWin", "Status")).wide(90)};
    f.listGet = {QStringLiteral("YVPsnInfoList_GetPsnInfoList"), QStringLiteral("psnEmployeeInfoList")};
    // Without a department there is nothing to ask for, so the list must not load on its own when
    // it is created.
    f.options = YVQRecordFamily::NoFirstLoad;
    return f;
}

} // namespace

YVQPickerSpec YVAuthSelectEmployeeWin::pickerSpec(const QString &deptNo)
{
    YVQPickerSpec s;
    s.textContext = "YVAuthSelectEmployeeWin";
    s.title = QT_TRANSLATE_NOOP("YVAuthSelectEmployeeWin", "Select Employee");
    s.size = QSize(600, 400);
    s.list = [](YVQAppWinBase *owner, QWidget *parent) {
        // familyList() returns a function, which is called at once with the owner and parent.
        // Wrapping it in a lambda gives access to the finished list, so that its toolbar can be
        // hidden; the picker offers its own actions further down.
        YVQRecordListPane *list =
            YVQPickerSpec::familyList(employeeFamily(), QStringLiteral("employees"))(owner, parent);
        list->getToolbar()->hide();
        return list;
    };
    // Sent through the user window, as the panes of that window send theirs.
    s.throughOwner = true;
    // deptNo is fixed when the spec is made, so another department needs a new window.
    s.params = {{QStringLiteral("deptNo"), deptNo}, {QStringLiteral("queryType"), QStringLiteral("1")}};
    s.paramMissing = QT_TRANSLATE_NOOP("YVAuthSelectEmployeeWin", "The org can not be null.");
    // These names are read again from the picked map in the constructor; a change here must be
    // made there as well, or the signal would carry an empty text.
    s.handBack = {QStringLiteral("empNo"), QStringLiteral("empName")};
    s.missing = QT_TRANSLATE_NOOP("YVAuthSelectEmployeeWin", "The employee number can not be null.");
    s.okText = QT_TRANSLATE_NOOP("YVAuthSelectEmployeeWin", "OK");
    s.actions = {{QStringLiteral("YVQSYSACTION_REFRESH"),
                  QT_TRANSLATE_NOOP("YVAuthSelectEmployeeWin", "Refresh"),
                  QStringLiteral("refresh.png")},
                 {QStringLiteral("Print"), QT_TRANSLATE_NOOP("YVAuthSelectEmployeeWin", "Print"),
                  QStringLiteral("print.png")}};
    return s;
}

YVAuthSelectEmployeeWin::YVAuthSelectEmployeeWin(YVQAppWinBase *owner, QWidget *parent, const QString &deptNo)
    : YVQPickerWin(owner, parent, pickerSpec(deptNo))
{
    // Passing this as the context object ends the connection when the window is destroyed, so the
    // lambda cannot run on a window that is gone.
    connect(this, &YVQPickerWin::picked, this, [this](const QVariantMap &employee) {
        emit sendEmployeeSignal(employee.value(QStringLiteral("empNo")).toString(),
                                employee.value(QStringLiteral("empName")).toString());
    });
}

void YVAuthSelectEmployeeWin::printEmp() {}

namespace {

// The general pane class can serve many families, so the join adds a name, the same "employees"
// that the picker's list is built with. Keep the two equal.
const YVQFamilyJoin<YVQRecordListPane> joinEmployees(&employeeFamily, QStringLiteral("employees"));

} // namespace
