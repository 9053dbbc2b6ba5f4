/*
 * Lists the companies and opens an editor for the menus, actions or reports of the current one.
 * The family describes the columns, toolbar and server request, and the constructor ties three of
 * the toolbar's actions to slots. Each slot first asks currentCompany() for the number and name,
 * then creates its editor and gives it to showEditor(). When an editor reports an update, the list
 * is refreshed.
 */
#include "YVCompanyList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVCompanyActionConfig.h"
#include "YVCompanyMenuConfig.h"
#include "YVCompanyReportConfig.h"

#include "OrgCompanyInfo.h"

#include "YVQAction.h"
#include "YVQAppWinBase.h"
#include "YVQListToolBar.h"

#include <QCoreApplication>

// Static because the constructor calls it while the base is still being initialised, and because
// the registration below needs its address without a list.
YVQRecordFamily YVCompanyList::companyFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("auth");
    f.rightsWindow = QStringLiteral("SYS_COMPANYRESOURCE");
    f.rightsPane = QStringLiteral("LIST");
    f.record = [] {
        return new OrgCompanyInfo;
    };
    f.keyProperty = QStringLiteral("companyNo");
    f.bound = {QStringLiteral("companyName")};
    f.columns = {
        YVQColumnSpec("companyNo", QT_TRANSLATE_NOOP("YVCompanyList", "Company No")).wide(100),
        YVQColumnSpec("companyName", QT_TRANSLATE_NOOP("YVCompanyList", "Company Name")).wide(150),
        YVQColumnSpec("companyNameEn", QT_TRANSLATE_NOOP("YVCompanyList", "Name En")).wide(150),
        YVQColumnSpec("companyNameShort", QT_TRANSLATE_NOOP("YVCompanyList", "Name Short")).wide(150),
        YVQColumnSpec("companyLocation", QT_TRANSLATE_NOOP("YVCompanyList", "Location")).wide(150),
        YVQColumnSpec("companyTel", QT_TRANSLATE_NOOP("YVCompanyList", "Telephone")).wide(150),
        YVQColumnSpec("companyLegalPerson", QT_TRANSLATE_NOOP("YVCompanyList", "Legal Person")).wide(100)};
    // The three CONFIG names must stay the same as those in the constructor, which finds the
    // actions by these strings.
    f.toolbar = {QStringLiteral("CONFIGMENU"), QStringLiteral("CONFIGACTION"), QStringLiteral("CONFIGREPORT"),
                 QStringLiteral("|"), QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVCompanyList_GetCompanyList"), QStringLiteral("orgCompanyInfoList")};
    f.options = YVQRecordFamily::Paged;
    return f;
}

YVCompanyList::YVCompanyList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("YVCompanyList"), owner, parent, companyFamily())
{
    const QList<std::tuple<QString, QString, void (YVCompanyList::*)()>> own = {
        {QStringLiteral("CONFIGMENU"), tr("ConfigMenu"), &YVCompanyList::openMenuWin},
        {QStringLiteral("CONFIGACTION"), tr("ConfigAction"), &YVCompanyList::openActionWin},
        {QStringLiteral("CONFIGREPORT"), tr("ConfigReport"), &YVCompanyList::openReportWin}};
    for (const auto &[name, caption, slot] : own) {
        // An action the toolbar does not have is skipped, so the list still opens without that
        // button.
        if (YVQAction *action = getToolbar()->findActionByName(name)) {
            action->setText(caption);
            connect(action, &QAction::triggered, this, slot);
        }
    }
}

// Both outputs are written even when the result is false, so a caller must test the result before
// it uses them.
bool YVCompanyList::currentCompany(QString *companyNo, QString *companyName)
{
    const QMap<QString, QVariant> row = getCurrentRowData();
    *companyNo = row.value(QStringLiteral("companyNo")).toString();
    *companyName = row.value(QStringLiteral("companyName")).toString();
    // A missing row value turns into an empty string, so having no selection ends here. The window
    // is tested too because the slots and showEditor() use it without a check of their own.
    if (companyNo->isEmpty() || !owningWindow()) {
        warn(tr("Please select a company to config."), tr("Please select a company to config."));
        return false;
    }
    return true;
}

// Call only after currentCompany() returned true, which guarantees the owning window.
void YVCompanyList::showEditor(YVQAppWinBase *editor)
{
    owningWindow()->addChildWin(editor);
    editor->show();
}

void YVCompanyList::openMenuWin()
{
    QString no, name;
    if (!currentCompany(&no, &name))
        return;
    auto *editor = new YVCompanyMenuConfig(owningWindow(), owningWindow(), no, name);
    // With this list as the context object, Qt drops the connection when the list is destroyed, so
    // a late update cannot call refresh() on a dead list.
    connect(editor, &YVCompanyMenuConfig::comMenuUpdatedSignal, this, [this] { refresh(); });
    showEditor(editor);
}

void YVCompanyList::openActionWin()
{
    QString no, name;
    if (!currentCompany(&no, &name))
        return;
    auto *editor = new YVCompanyActionConfig(owningWindow(), owningWindow(), no, name);
    connect(editor, &YVCompanyActionConfig::comActionUpdatedSignal, this, [this] { refresh(); });
    showEditor(editor);
}

void YVCompanyList::openReportWin()
{
    QString no, name;
    if (!currentCompany(&no, &name))
        return;
    auto *editor = new YVCompanyReportConfig(owningWindow(), owningWindow(), no, name);
    connect(editor, &YVCompanyReportConfig::comReportUpdatedSignal, this, [this] { refresh(); });
    showEditor(editor);
}

namespace {

// Constructed when the library is loaded, before any company list is made; it takes the function,
// not a finished family.
const YVQFamilyJoin<YVCompanyList> joinCompanies(&YVCompanyList::companyFamily);

} // namespace
