#include "YVAuthSelectEmployeeWin.h"

#include "PsnEmployeeDetailInfo.h"

#include "YVQListToolBar.h"
#include "YVQRecordListPane.h"

YVQPickerSpec YVAuthSelectEmployeeWin::pickerSpec(const QString &deptNo)
{
    YVQRecordFamily f;
    f.module = QStringLiteral("psn");
    f.textContext = "YVAuthSelectEmployeeWin";
    f.record = [] {
        return new PsnEmployeeDetailInfo;
    };
    f.keyProperty = QStringLiteral("empNo");
    f.bound = {QStringLiteral("empName")};
    f.columns = {
        YVQColumnSpec("empCd", QT_TRANSLATE_NOOP("YVAuthSelectEmployeeWin", "Employee Code")).wide(120),
        YVQColumnSpec("empName", QT_TRANSLATE_NOOP("YVAuthSelectEmployeeWin", "Employee Name")).wide(90),
        YVQColumnSpec("empSex", QT_TRANSLATE_NOOP("YVAuthSelectEmployeeWin", "Sex")).wide(150),
        YVQColumnSpec("deptName", QT_TRANSLATE_NOOP("YVAuthSelectEmployeeWin", "Department")).wide(100),
        YVQColumnSpec("dutiesName", QT_TRANSLATE_NOOP("YVAuthSelectEmployeeWin", "Duties")).wide(90),
        YVQColumnSpec("empStatName", QT_TRANSLATE_NOOP("YVAuthSelectEmployeeWin", "Status")).wide(120)};
    f.listGet = {QStringLiteral("YVPsnInfoList_GetPsnInfoList"), QStringLiteral("psnEmployeeInfoList")};
    f.options = YVQRecordFamily::NoFirstLoad;

    YVQPickerSpec s;
    s.textContext = "YVAuthSelectEmployeeWin";
    s.title = QT_TRANSLATE_NOOP("YVAuthSelectEmployeeWin", "Select Employee");
    s.size = QSize(600, 400);
    s.list = [f](YVQAppWinBase *owner, QWidget *parent) {
        YVQRecordListPane *list = YVQPickerSpec::familyList(f, QStringLiteral("employees"))(owner, parent);
        list->getToolbar()->hide();
        return list;
    };
    // Sent through the user window, as the panes of that window send theirs.
    s.throughOwner = true;
    s.params = {{QStringLiteral("deptNo"), deptNo}, {QStringLiteral("queryType"), QStringLiteral("1")}};
    s.paramMissing = QT_TRANSLATE_NOOP("YVAuthSelectEmployeeWin", "The org can not be null.");
    s.handBack = {QStringLiteral("empNo"), QStringLiteral("empName")};
    s.missing = QT_TRANSLATE_NOOP("YVAuthSelectEmployeeWin", "The employee number can not be null.");
    s.okText = QT_TRANSLATE_NOOP("YVAuthSelectEmployeeWin", "OK");
    s.actions = {{QStringLiteral("YVQSYSACTION_REFRESH"),
                  QT_TRANSLATE_NOOP("YVAuthSelectEmployeeWin", "Refresh"),
                  QStringLiteral("../res/images/refresh.png")},
                 {QStringLiteral("Print"), QT_TRANSLATE_NOOP("YVAuthSelectEmployeeWin", "Print"),
                  QStringLiteral("../res/images/print.png")}};
    return s;
}

YVAuthSelectEmployeeWin::YVAuthSelectEmployeeWin(YVQAppWinBase *owner, QWidget *parent, const QString &deptNo)
    : YVQPickerWin(owner, parent, pickerSpec(deptNo))
{
    connect(this, &YVQPickerWin::picked, this, [this](const QVariantMap &employee) {
        emit sendEmployeeSignal(employee.value(QStringLiteral("empNo")).toString(),
                                employee.value(QStringLiteral("empName")).toString());
    });
}

void YVAuthSelectEmployeeWin::sendEmployeeInfo()
{
    confirm();
}
