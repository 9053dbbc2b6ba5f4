/*
 * Shows the wages paid to one employee in a window of its own. The window builds the list with the
 * employee's number, and the list takes its columns, request and options from its static family
 * function. Both name the same rights code. Once the list exists, the window sets its actions'
 * visibility and asks for the rights; the answer runs the same method again.
 */
#include "YVPsnSalaryParollSelect.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVQWindowRights.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"

#include "PsnWageProvideInfo.h"

#include <QVBoxLayout>

// A pointer to a literal is set before any dynamic initialiser runs, so listFamily can be called
// while static objects are still being built.
const char *const YVPsnSalaryParollSelect::RightsCode = "PSN_SALARYSEND";

YVQRecordFamily YVPsnSalaryParollList::listFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("psn");
    f.textContext = "YVPsnSalaryParollList";
    f.rightsWindow = QLatin1String(YVPsnSalaryParollSelect::RightsCode);
    f.rightsPane = QStringLiteral("LIST");
    f.record = [] {
        return new PsnWageProvideInfo;
    };
    f.keyProperty = QStringLiteral("wageProvideNo");
    f.bound = {QStringLiteral("unitNo"), QStringLiteral("empNo")};
    // QT_TRANSLATE_NOOP marks a text for extraction but leaves it untranslated, so the family can
    // be built before a translator is installed.
    f.columns = {
        YVQColumnSpec("empName", QT_TRANSLATE_NOOP("YVPsnSalaryParollList", "empName")).wide(90),
        YVQColumnSpec("wageTypeName", QT_TRANSLATE_NOOP("YVPsnSalaryParollList", "wageTypeName")).wide(70),
        YVQColumnSpec("wageTypeNameEn", QT_TRANSLATE_NOOP("YVPsnSalaryParollList", "wageTypeNameEn"))
            .wide(90),
        YVQColumnSpec("provideAmount", QT_TRANSLATE_NOOP("YVPsnSalaryParollList", "provideAmount")).amount().wide(60),
        YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVPsnSalaryParollList", "unitName")).wide(60),
        YVQColumnSpec("provideDate", QT_TRANSLATE_NOOP("YVPsnSalaryParollList", "provideDate")).wide(100)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("YVQSYSACTION_PRINT"),
                 QStringLiteral("YVQSYSACTION_CLOSE")};
    f.upstreamParams = {QStringLiteral("empNo")};
    f.listGet = {QStringLiteral("YVPsnSalaryParollList_GetSalarySendList"),
                 QStringLiteral("psnWageProvideInfoList")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

// The class's own staticMetaObject is passed along because metaObject() would still answer for the
// base class while the base constructor runs.
YVPsnSalaryParollList::YVPsnSalaryParollList(YVQAppWinBase *owner, QWidget *parent, const QString &empNo)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("payments"), owner, parent, listFamily())
{
    setObjectName(QStringLiteral("psnSalaryParollList"));
    follow({{QStringLiteral("empNo"), empNo}});
}

YVPsnSalaryParollSelect::YVPsnSalaryParollSelect(YVQAppWinBase *owner, QWidget *parent, const QString &empNo)
    : YVQAppSubWin(parent, Qt::Window)
{
    Q_UNUSED(owner);
    setObjectName(QStringLiteral("psnSalaryParollSelect"));
    setName(tr("Salary Send List."));
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(6, 6, 6, 6);
    m_list = new YVPsnSalaryParollList(this, this, empNo);
    layout->addWidget(m_list);
    setAppLayout(layout);
    resize(720, 320);
    if (YVQAction *close = m_list->getToolbar()->findActionByName(QStringLiteral("YVQSYSACTION_CLOSE")))
        connect(close, &QAction::triggered, this, &QWidget::close);
    // Hidden until the server says which of them the user holds; closing is always there.
    m_rights = new YVQWindowRights(this);
    // Connected before the question goes out, so that even an immediate answer reaches
    // applyRights.
    connect(m_rights, &YVQWindowRights::answered, this, &YVPsnSalaryParollSelect::applyRights);
    applyRights();
    m_rights->ask(QLatin1String(RightsCode));
}

YVPsnSalaryParollList *YVPsnSalaryParollSelect::list() const
{
    return m_list;
}

// Needs both m_list and m_rights, so the constructor calls it only after making them. It sets the
// visibility both ways, which lets a later answer bring back what the first call hid. An action
// named "YVQSYSACTION_PRINT" follows the right of that name; one ending in "_CLOSE", or without a
// name, is left as it is.
void YVPsnSalaryParollSelect::applyRights()
{
    for (YVQAction *action : m_list->findChildren<YVQAction *>()) {
        const QString name = action->objectName();
        if (name.isEmpty() || name.endsWith(QLatin1String("_CLOSE")))
            continue;
        action->setVisible(m_rights->isGranted(name));
    }
}

namespace {

const YVQFamilyJoin<YVPsnSalaryParollList> joinPayments(&YVPsnSalaryParollList::listFamily);

} // namespace
