/*
 * Lists the applications for a certificate type and opens the application dialog on them. The type
 * arrives through changeByType(), which remembers the tree's root and passes the type on as a list
 * parameter; openAddWin() later compares the two to refuse an application for the root itself.
 * Choosing a row sends out the application's number and type as signals. Requests, columns,
 * toolbar and messages come from family(), which the constructor gives to the base list.
 */
#include "YVCrtApplyList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVCrtApplyAdd.h"

#include "YVQListToolBar.h"

#include "CrtRequestListType.h"

YVQRecordFamily YVCrtApplyList::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("crt");
    f.rightsWindow = QStringLiteral("CRT_APPLY");
    f.rightsPane = QStringLiteral("LIST");
    f.record = [] {
        return new CrtRequestListType;
    };
    f.keyProperty = QStringLiteral("crtReqListNo");
    f.bound = {QStringLiteral("stdName"), QStringLiteral("stdNo")};
    f.deleteKeyParam = QStringLiteral("reqListNo");
    f.columns = {YVQColumnSpec("stdName", QT_TRANSLATE_NOOP("YVCrtApplyList", "Crt Type")).wide(160),
                 YVQColumnSpec("crtReqDate", QT_TRANSLATE_NOOP("YVCrtApplyList", "Apply Date")).wide(200),
                 YVQColumnSpec("dictName", QT_TRANSLATE_NOOP("YVCrtApplyList", "Status")).wide(160)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),     QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.upstreamParams = {QStringLiteral("stdNo")};
    f.listGet = {QStringLiteral("YVCrtApplyList_GetCrtApplyList"), QStringLiteral("crtRequestListTypeList")};
    f.listDelete = {QStringLiteral("YVCrtApplyList_DelCrtChk")};
    f.selectToEdit = QT_TRANSLATE_NOOP("YVCrtApplyList", "Please select a apply record to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVCrtApplyList", "Please select a apply record to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVCrtApplyList", "Are you sure to delete apply record?");
    f.deleted = QT_TRANSLATE_NOOP("YVCrtApplyList", "An apply has been deleted successfully.");
    // There is no first load because the list has no type to ask for until changeByType() supplies
    // a stdNo.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    // A new application is for the type chosen in the tree.
    f.dialogContext = {{QStringLiteral("stdNo"), YVQValueSpec::listValue(QStringLiteral("stdNo"))}};
    // Only an add takes the type from the context; an edit is identified by its key and passes an
    // empty type.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key, const QMap<QString, QString> &context) {
        return new YVCrtApplyAdd(owner, owner, mode, key,
                                 mode == YVQRecordDialog::AddMode ? context.value(QStringLiteral("stdNo"))
                                                                  : QString());
    };
    return f;
}

YVCrtApplyList::YVCrtApplyList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("applications"), owner, parent, family())
{
    setObjectName(QStringLiteral("crtApplyList"));
    getToolbar()->setEnabled(false);
    connect(this, &YVQRecordListPane::rowSelected, this, [this](const QVariantMap &row) {
        const QString applyNo = row.value(QStringLiteral("crtReqListNo")).toString();
        const QString typeNo = row.value(QStringLiteral("stdNo")).toString();
        // A row that lacks either number is not announced, so receivers do not get half of the
        // pair.
        if (applyNo.isEmpty() || typeNo.isEmpty())
            return;
        emit selectedItemChangedSignal(applyNo, typeNo);
        const QString typeName = row.value(QStringLiteral("stdName")).toString();
        if (!typeName.isEmpty())
            emit selectedItemStdNoSignal(typeNo, typeName);
    });
}

void YVCrtApplyList::changeByType(QString stdNo, QString stdRootNo)
{
    // The root is stored before follow() changes the parameter, so both belong to the same choice
    // by the time openAddWin() compares them.
    m_rootNo = stdRootNo;
    follow({{QStringLiteral("stdNo"), stdNo}});
}

void YVCrtApplyList::openAddWin()
{
    // An application is for a type below the root.
    const QString stdNo = listParam(QStringLiteral("stdNo"));
    // For example, after changeByType("7", "1") an add goes ahead, while after changeByType("1",
    // "1") it is refused. Before a type is chosen, stdNo is empty and is refused as well.
    if (stdNo.isEmpty() || stdNo == m_rootNo) {
        const QString text = tr("You can't add certificate apply before you choose a specific crt. type.");
        warn(text, text);
        return;
    }
    YVQRecordListPane::openAddWin();
}

namespace {

const YVQFamilyJoin<YVCrtApplyList> joinApplyList(&YVCrtApplyList::family);

} // namespace
