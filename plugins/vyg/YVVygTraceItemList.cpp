#include "YVVygTraceItemList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVVygPlanItemList.h"
#include "YVVygTraceItemAdd.h"

#include "YVQListToolBar.h"

#include "VygItemExecute.h"

YVQRecordFamily YVVygTraceItemList::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("vyg");
    // The records' right names carry the trace prefix of old, though only the item window shows
    // them: "VYG_TRACE_ITEMLIST_ADD" ..., declared by that window.
    f.rightsWindow = QStringLiteral("VYG");
    f.rightsPane = QStringLiteral("TRACE_ITEMLIST");
    f.record = [] {
        return new VygItemExecute;
    };
    f.keyProperty = QStringLiteral("itemExecuteNo");
    f.bound = {QStringLiteral("voyageNo"), QStringLiteral("itemPlanNo")};
    f.columns = {
        YVQColumnSpec("itemExecuteName", QT_TRANSLATE_NOOP("YVVygTraceItemList", "Execute item name"))
            .wide(140),
        YVQColumnSpec("itemExecuteNameEn", QT_TRANSLATE_NOOP("YVVygTraceItemList", "Item english name"))
            .wide(140),
        YVQColumnSpec("executeDate", QT_TRANSLATE_NOOP("YVVygTraceItemList", "Execute Date")).wide(100),
        YVQColumnSpec("executeDesc", QT_TRANSLATE_NOOP("YVVygTraceItemList", "Execute Description"))
            .wide(180)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),     QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.upstreamParams = {QStringLiteral("itemPlanNo")};
    f.listGet = {QStringLiteral("YVVygTraceItemList_GetItemList_itemPlanNo"),
                 QStringLiteral("vygItemExecuteList")};
    f.listDelete = {QStringLiteral("YVVygTraceItemList_DelItemList")};
    f.selectToEdit = QT_TRANSLATE_NOOP("YVVygTraceItemList", "Please select an item implement to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVVygTraceItemList", "Please select an item implement to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVVygTraceItemList", "Are you sure to delete an item implement? ");
    f.deleted =
        QT_TRANSLATE_NOOP("YVVygTraceItemList", "A trace item implement has been deleted successfully.");
    // Enabled by the first item's records, the toolbar stays so when no item is chosen.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    // The item's status comes with the item and is not sent: a finished item's records are listed,
    // and nothing more.
    f.contextParams = {QStringLiteral("itemStatusCd")};
    for (const char *action : {"YVQSYSACTION_ADD", "YVQSYSACTION_EDIT", "YVQSYSACTION_DEL"})
        f.locks.append(YVQLock::on(QLatin1String(action))
                           .statusOfList(QStringLiteral("itemStatusCd"))
                           .refusedIn({QLatin1String(YVVygPlanItemList::Done)}, QString())
                           .greying());
    f.locks[0].guarding({QStringLiteral("YVVygTraceItemAdd_AddItem")});
    f.locks[1].guarding({QStringLiteral("YVVygTraceItemAdd_EditItem")});
    // A record is kept for the item on show and its voyage; a finished item takes none.
    f.dialogContext = {
        {QStringLiteral("itemPlanNo"), YVQValueSpec::listValue(QStringLiteral("itemPlanNo"))},
        {QStringLiteral("voyageNo"), YVQValueSpec::listValue(QStringLiteral("voyageNo"))},
        {QStringLiteral("itemStatusCd"), YVQValueSpec::listValue(QStringLiteral("itemStatusCd"))}};
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key,
                  const QMap<QString, QString> &c) -> YVQRecordDialog * {
        // Without an item (the toolbar stays once one was shown) the form opens all the same; the
        // server takes no record of no item, and says so.
        if (c.value(QStringLiteral("itemStatusCd")) == QLatin1String(YVVygPlanItemList::Done))
            return nullptr;
        return new YVVygTraceItemAdd(owner, owner, mode, key, c.value(QStringLiteral("voyageNo")),
                                     c.value(QStringLiteral("itemPlanNo")));
    };
    return f;
}

YVVygTraceItemList::YVVygTraceItemList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("executions"), owner, parent, family())
{
    setObjectName(QStringLiteral("vygExecutionList"));
    getToolbar()->setEnabled(false);
}

bool YVVygTraceItemList::readOnly() const
{
    return listValue(QStringLiteral("itemStatusCd")) == QLatin1String(YVVygPlanItemList::Done);
}

void YVVygTraceItemList::follow(const QVariantMap &params)
{
    YVQRecordListPane::follow(params);
    if (readOnly())
        getToolbar()->setEnabled(false);
}

void YVVygTraceItemList::getListReply(YVQReply *reply)
{
    YVQRecordListPane::getListReply(reply);
    // A finished item's records are listed, and nothing more.
    if (readOnly())
        getToolbar()->setEnabled(false);
}

namespace {

const YVQFamilyJoin<YVVygTraceItemList> joinExecutions(&YVVygTraceItemList::family);

} // namespace
