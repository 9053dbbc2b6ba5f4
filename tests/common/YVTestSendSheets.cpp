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

namespace {

QModelIndex nodeOf(QAbstractItemModel *model, const QModelIndex &parent, const QString &stdNo)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.data(YVQDtoModel::KeyRole).toMap().value(QStringLiteral("stdNo")).toString() == stdNo)
            return index;
        const QModelIndex found = nodeOf(model, index, stdNo);
        if (found.isValid())
            return found;
    }
    return {};
}

} // namespace

YVTestSendSheets::YVTestSendSheets(YVTestEnv &env, const QString &module, const QString &function,
                                   const QString &title)
    : m_env(env)
    , m_module(module)
    , m_function(function)
    , m_title(title)
{}

void YVTestSendSheets::setTables(const QString &sheets, const QString &lines)
{
    m_sheets = sheets;
    m_lines = lines;
}

YVQAppMainWin *YVTestSendSheets::openWindow()
{
    // The window's plug-in need not be the environment's first one: every plug-in is asked, and
    // those that do not know the function leave it.
    for (YVQApp *app : YVQWorkbench::instance()->apps())
        app->externalCall(QStringLiteral("YVQCORE_OpenAppWin"), QVariantMap{{QStringLiteral("function"), m_function}});
    return m_env.openGranted(m_function, m_title);
}

bool YVTestSendSheets::closeAll()
{
    return m_env.closeWithChildren({m_title});
}

QPair<QString, QString> YVTestSendSheets::post(YVQAppWinBase *win, const QString &service,
                                               const QMap<QString, QString> &params)
{
    const YVTestPanes::Answer answer =
        YVTestPanes::ask(win, QStringLiteral("test_") + service, m_module, service, params);
    return {answer.status < 0 ? QStringLiteral("no answer") : QString::number(answer.status),
            answer.errorCode};
}

QList<QVariantMap> YVTestSendSheets::rowsOf(const QString &table, const QString &column,
                                            const QString &value) const
{
    return m_env.rowsOf(table, column, value);
}

QList<QVariantMap> YVTestSendSheets::linesOf(const QString &sdsNo) const
{
    return rowsOf(m_lines, QStringLiteral("sdsNo"), sdsNo);
}

QVariantMap YVTestSendSheets::sheet(const QString &sdsNo) const
{
    return m_env.server()->record(m_sheets, sdsNo);
}

bool YVTestSendSheets::shownWith(const QString &text)
{
    for (const YVQShownDialog &s : YVQDialogSeam::shown()) {
        if (s.text == text)
            return true;
    }
    return false;
}

bool YVTestSendSheets::clickNode(QWidget *treePane, const QString &stdNo)
{
    QTreeView *view = treePane ? treePane->findChild<QTreeView *>() : nullptr;
    QModelIndex node;
    if (!view || !QTest::qWaitFor(
                     [&] {
                         node = view->model() ? nodeOf(view->model(), QModelIndex(), stdNo) : QModelIndex();
                         return node.isValid();
                     },
                     YVTestWaitMs))
        return false;
    view->setCurrentIndex(node);
    emit view->clicked(node);
    return true;
}

int YVTestSendSheets::wizardRows(YVQRecordWizard *wizard, int step)
{
    QAbstractItemModel *model = wizard && wizard->table(step) ? wizard->table(step)->model() : nullptr;
    return model ? model->rowCount() : -1;
}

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

QString YVTestSendSheets::refusedUnchanged(const QString &service, const QString &sdsNo,
                                           const QVariantMap &params, const QString &code)
{
    YVQAppMainWin *win = openWindow();
    if (!win)
        return QStringLiteral("the window did not open");
    const QVariantMap before = sheet(sdsNo);
    const QList<QVariantMap> lines = linesOf(sdsNo);
    QMap<QString, QString> sent;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        sent.insert(it.key(), it.value().toString());
    const QPair<QString, QString> answer = post(win, service, sent);
    if (answer.first == QLatin1String("0"))
        return QStringLiteral("the server took it");
    if (!answer.second.endsWith(code))
        return QStringLiteral("refused with ") + answer.second;
    if (sheet(sdsNo) != before)
        return QStringLiteral("the sheet changed");
    if (linesOf(sdsNo) != lines)
        return QStringLiteral("the lines changed");
    return {};
}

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
    for (YVQAction *a : win->findChildren<YVQAction *>(window + QStringLiteral("_LIST_ADD")))
        adding += a->isVisible() ? 1 : 0;
    if (adding != 2)
        return QStringLiteral("not both actions to add are shown");
    const QList<QMap<QString, QString>> params = {
        {{QStringLiteral("sdsNo"), QStringLiteral("100001")}},
        {{QStringLiteral("sdsNo"), QStringLiteral("100003")}},
        {{QStringLiteral("sdsNo"), QStringLiteral("100001")}, {QStringLiteral("memo"), QStringLiteral("x")}}};
    const QList<QVariantMap> sheets = m_env.server()->records(m_sheets);
    for (int i = 0; i < services.size() && i < params.size(); ++i) {
        const QPair<QString, QString> answer = post(win, services.at(i), params.at(i));
        if (answer.second != QLatin1String("tiv-standin-right-missing"))
            return services.at(i) + QStringLiteral(" was not refused: ") + answer.first + QLatin1Char(' ') +
                   answer.second;
    }
    if (m_env.server()->records(m_sheets) != sheets)
        return QStringLiteral("the sheets changed");
    return {};
}

QVariantMap YVTestSendSheets::values(std::initializer_list<std::pair<const char *, const char *>> pairs)
{
    QVariantMap m;
    for (const auto &v : pairs)
        m.insert(QLatin1String(v.first), QLatin1String(v.second));
    return m;
}
