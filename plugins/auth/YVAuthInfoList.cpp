/*
 * Describes the paged list of authorities with its add, edit and delete actions, and announces the
 * current row to other panes. The description names the requests and supplies a factory for the
 * dialog, so the kit's list pane can run the actions itself. When the pane reports a selected row,
 * announce() turns it into a number and a name and emits them; the authority window links that
 * signal to the resource list.
 */
#include "YVAuthInfoList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVAuthInfoAdd.h"

#include "AuthAuthority.h"

#include <QCoreApplication>

YVQRecordFamily YVAuthInfoList::authorityFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("auth");
    f.rightsWindow = QStringLiteral("SYS_AUTHORITY");
    f.rightsPane = QStringLiteral("LIST");
    f.record = [] {
        return new AuthAuthority;
    };
    f.keyProperty = QStringLiteral("authNo");
    // announce() needs the name besides the key, so it is bound to the row's values.
    f.bound = {QStringLiteral("authName")};
    f.columns = {YVQColumnSpec("authNo", QT_TRANSLATE_NOOP("YVAuthInfoList", "Auth Number")).wide(100),
                 YVQColumnSpec("authName", QT_TRANSLATE_NOOP("YVAuthInfoList", "Auth Name")).wide(240)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"), QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVAuthInfoList_GetAuthList"), QStringLiteral("authAuthorityList")};
    f.listDelete = {QStringLiteral("YVAuthInfoList_DelAuthInfo")};
    // One factory serves both adding and editing; the mode tells the dialog which it is. The
    // dialog's parent is the window, not this pane.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) -> YVQRecordDialog * {
        return new YVAuthInfoAdd(owner, owner, mode, key);
    };
    f.selectToEdit = QT_TRANSLATE_NOOP("YVAuthInfoList", "Please select a auth to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVAuthInfoList", "Please select a auth to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVAuthInfoList", "Are you sure to delete a auth?");
    f.deleted = QT_TRANSLATE_NOOP("YVAuthInfoList", "A auth has been deleted successfully.");
    // Without NoFirstLoad, unlike the lists that wait for a chosen owner: this list depends on no
    // other pane.
    f.options = YVQRecordFamily::Paged;
    return f;
}

YVAuthInfoList::YVAuthInfoList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("YVAuthInfoList"), owner, parent, authorityFamily())
{
    connect(this, &YVQRecordListPane::rowSelected, this, &YVAuthInfoList::announce);
}

// A key the map lacks gives an invalid QVariant, whose text is empty. An empty row therefore emits
// two empty texts, which tells the listeners that no authority is current.
void YVAuthInfoList::announce(const QVariantMap &row)
{
    // Number first, then name: both are texts, so swapping them would still compile and would send
    // the name as the key.
    emit selectItemSignals(row.value(QStringLiteral("authNo")).toString(),
                           row.value(QStringLiteral("authName")).toString());
}

namespace {

const YVQFamilyJoin<YVAuthInfoList> joinAuthorities(&YVAuthInfoList::authorityFamily);

} // namespace
