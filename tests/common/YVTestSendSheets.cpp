#include "YVTestSendSheets.h"

#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQRecordWizard.h"
#include "YVQReply.h"
#include "YVQWorkbench.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQTableView.h"

#include "YVStandinServer.h"

#include <YVQDtoModel.h>

#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

YVTestSendSheets::YVTestSendSheets(YVTestEnv &env, const QString &module, const QString &function,
                                   const QString &title)
    : m_env(env)
    , m_module(module)
    , m_function(function)
    , m_title(title)
{}

// sheet() and linesOf() read whichever names are set when they are called, so set the tables
// before any check that compares records.
void YVTestSendSheets::setTables(const QString &sheets, const QString &lines)
{
    m_sheets = sheets;
    m_lines = lines;
}

YVQAppMainWin *YVTestSendSheets::openWindow()
{
    return m_env.openGrantedByAny(m_function, m_title);
}

bool YVTestSendSheets::closeAll()
{
    return m_env.closeWithChildren({m_title});
}

QList<QVariantMap> YVTestSendSheets::linesOf(const QString &sdsNo) const
{
    return m_env.rowsOf(m_lines, QStringLiteral("sdsNo"), sdsNo);
}

QVariantMap YVTestSendSheets::sheet(const QString &sdsNo) const
{
    return m_env.server()->record(m_sheets, sdsNo);
}

// Gives -1 when the wizard, the step's table or its model is missing, so that a table with no rows
// (0) can be told from no table.
int YVTestSendSheets::wizardRows(YVQRecordWizard *wizard, int step)
{
    QAbstractItemModel *model = wizard && wizard->table(step) ? wizard->table(step)->model() : nullptr;
    return model ? model->rowCount() : -1;
}

// Puts "-1" under each named quantity in the bound values of the line with this asdNo, in the
// table of step 1. False means that no cell carried that number.
bool YVTestSendSheets::spoilLine(YVQRecordWizard *wizard, const QString &asdNo, const QStringList &quantities)
{
    auto *model =
        wizard && wizard->table(1) ? qobject_cast<YVQDtoModel *>(wizard->table(1)->model()) : nullptr;
    if (!model)
        return false;
    bool found = false;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            QStandardItem *item = model->item(row, column);
            // Each cell holds its own map of values and toMap() hands out a copy, so every column
            // is visited and the changed map is set back.
            QVariantMap values = item->data(YVQDtoModel::KeyRole).toMap();
            if (values.value(QStringLiteral("asdNo")).toString() != asdNo)
                continue;
            for (const QString &quantity : quantities)
                values.insert(quantity, QStringLiteral("-1"));
            item->setData(values, YVQDtoModel::KeyRole);
            found = true;
        }
    }
    return found;
}

// The code is matched as an ending: "right-missing" accepts the answer
// "tiv-standin-right-missing". An empty answer means the request succeeded, so it is tested first.
QString YVTestSendSheets::refusedUnchanged(const QString &service, const QString &sdsNo,
                                           const QVariantMap &params, const QString &code)
{
    YVQAppMainWin *win = openWindow();
    if (!win)
        return QStringLiteral("the window did not open");
    // Both snapshots must be taken before the request goes out, or a change it made would be in
    // them too.
    const QVariantMap before = sheet(sdsNo);
    const QList<QVariantMap> lines = linesOf(sdsNo);
    QMap<QString, QString> sent;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        sent.insert(it.key(), it.value().toString());
    const QString answer = YVTestPanes::answerCode(win, m_module, service, sent);
    if (answer.isEmpty())
        return QStringLiteral("the server took it");
    if (!answer.endsWith(code))
        return QStringLiteral("refused with ") + answer;
    if (sheet(sdsNo) != before)
        return QStringLiteral("the sheet changed");
    if (linesOf(sdsNo) != lines)
        return QStringLiteral("the lines changed");
    return {};
}

// The window text is the prefix of the action names, and win must not be null. An action that does
// not exist fails the check, whether it is expected hidden or shown.
QString YVTestSendSheets::startEditDeleteRefused(YVQAppMainWin *win, const QString &window,
                                                 const QStringList &services)
{
    for (const char *name : {"_LIST_START", "_LIST_EDIT", "_LIST_DEL"}) {
        YVQAction *a = win->findChild<YVQAction *>(window + QLatin1String(name));
        if (!a || a->isVisible())
            return window + QLatin1String(name) + QStringLiteral(" is not hidden");
    }
    for (const char *name : {"_LIST_ADD", "_LIST_REFRSH", "_DETAILLIST_ADD"}) {
        YVQAction *a = win->findChild<YVQAction *>(window + QLatin1String(name));
        if (!a || !a->isVisible())
            return window + QLatin1String(name) + QStringLiteral(" is not shown");
    }
    // Both actions on the right to add: the sheet dialog's and the wizard's.
    int adding = 0;
    // Two actions share this name and findChild() gives just one of them, so all are gone through
    // and the visible ones counted.
    for (YVQAction *a : win->findChildren<YVQAction *>(window + QStringLiteral("_LIST_ADD")))
        adding += a->isVisible() ? 1 : 0;
    if (adding != 2)
        return QStringLiteral("not both actions to add are shown");
    // Parameters go with services by position: the second service is asked with sdsNo 100003. A
    // service after the third is not sent.
    const QList<QMap<QString, QString>> params = {
        {{QStringLiteral("sdsNo"), QStringLiteral("100001")}},
        {{QStringLiteral("sdsNo"), QStringLiteral("100003")}},
        {{QStringLiteral("sdsNo"), QStringLiteral("100001")}, {QStringLiteral("memo"), QStringLiteral("x")}}};
    // Holds the whole table, so a change to a sheet other than the ones asked for is noticed too.
    const QList<QVariantMap> sheets = m_env.server()->records(m_sheets);
    for (int i = 0; i < services.size() && i < params.size(); ++i) {
        const QString answer = YVTestPanes::answerCode(win, m_module, services.at(i), params.at(i));
        if (answer != QLatin1String("tiv-standin-right-missing"))
            return services.at(i) + QStringLiteral(" was not refused: ") + answer;
    }
    if (m_env.server()->records(m_sheets) != sheets)
        return QStringLiteral("the sheets changed");
    return {};
}
