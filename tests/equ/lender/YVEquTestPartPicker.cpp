/*
 * Lends the equipment tests a part picker: TestPrtApp registers a create and delete command pair
 * whose factory builds a TestPrtCmnWin for the owner and parent it is given, and choose() passes
 * number, name and unit on through handBack() under fixed keys.
 */
#include "YVEquTestPartPicker.h"

namespace {
YVQPickerSpec pickerSpec()
{
    YVQPickerSpec s;
    s.title = QStringLiteral("Select Prt");
    return s;
}
} // namespace

TestPrtCmnWin::TestPrtCmnWin(YVQAppWinBase *owner, QWidget *parent)
    : YVQPickerWin(owner, parent, pickerSpec())
{}

void TestPrtCmnWin::choose(const QString &prtNo, const QString &prtName, const QString &unitNo)
{
    handBack({{QStringLiteral("prtNo"), prtNo},
              {QStringLiteral("prtName"), prtName},
              {QStringLiteral("unitNo"), unitNo}});
}

TestPrtApp::TestPrtApp(QObject *parent, YVQWorkbench *workbench)
    : YVQModuleApp(parent, workbench, QStringLiteral("Parts"))
{
    addLendable(QStringLiteral("YVPRT_NewPrtCmnWin"), QStringLiteral("YVPRT_DelPrtCmnWin"),
                [](YVQAppWinBase *owner, QWidget *parent, const QVariantMap &) {
                    return new TestPrtCmnWin(owner, parent);
                });
}
