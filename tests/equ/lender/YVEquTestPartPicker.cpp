#include "YVEquTestPartPicker.h"

TestPrtCmnWin::TestPrtCmnWin(YVQAppWinBase *owner, QWidget *parent)
    : YVQAppSubWin(parent, Qt::Dialog)
    , m_owner(owner)
{
    setName(QStringLiteral("Select Prt"));
}

void TestPrtCmnWin::choose(const QString &prtNo, const QString &prtName, const QString &unitNo)
{
    emit sendPrtInfoSignal(prtNo, prtName, unitNo);
    close();
}

TestPrtApp::TestPrtApp(QObject *parent, YVQWorkbench *workbench)
    : YVQModuleApp(parent, workbench, QStringLiteral("Parts"))
{
    addLendable(QStringLiteral("YVPRT_NewPrtCmnWin"), QStringLiteral("YVPRT_DelPrtCmnWin"),
                [](YVQAppWinBase *owner, QWidget *parent, const QVariantMap &) {
                    return new TestPrtCmnWin(owner, parent);
                });
}
