/*
 * Lists the parts fitted to one equipment and opens YVEquPartAdd to add or edit them.
 * changeByKey() receives the equipment and its ship, stores both and requests a refresh, while
 * readyToLoad() reports whether there is an equipment to load for. partFamily() describes the pane
 * and, in its dialog factory, turns the stored values or the selected row into the arguments the
 * dialog expects for each mode.
 */
#include "YVEquPartList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVEquPartAdd.h"

#include "YVQListToolBar.h"

#include "EquCompPartInfo.h"

YVQRecordFamily YVEquPartList::partFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("equ");
    f.rightsWindow = QStringLiteral("EQU");
    f.rightsPane = QStringLiteral("PARTINFO_LIST");
    f.record = [] {
        return new EquCompPartInfo;
    };
    // The dialog's own family uses the same key property, so the key of a row here can be passed
    // on as the fitted part to edit.
    f.keyProperty = QStringLiteral("ecpNo");
    f.bound = {QStringLiteral("prtName")};
    f.columns = {YVQColumnSpec("ecpPartNo", QT_TRANSLATE_NOOP("YVEquPartList", "Part No")).wide(120),
                 YVQColumnSpec("prtName", QT_TRANSLATE_NOOP("YVEquPartList", "Part Name")).wide(160),
                 YVQColumnSpec("ecpUsedNum", QT_TRANSLATE_NOOP("YVEquPartList", "Usage Quantity")).wide(100),
                 YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVEquPartList", "Unit")).wide(80)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),     QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVEquPartList_GetPartList"), QStringLiteral("equCompPartListList")};
    f.listDelete = {QStringLiteral("YVEquPartList_DeletePart")};
    f.selectToEdit = QT_TRANSLATE_NOOP("YVEquPartList", "Please select a part to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVEquPartList", "Please select a part to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVEquPartList", "Are you sure to delete a part?");
    f.deleted = QT_TRANSLATE_NOOP("YVEquPartList", "A part has been deleted successfully.");
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    // A new part goes on the equipment on show and its ship; an edit shows the part's listed name.
    f.dialogContext = {{QStringLiteral("compNo"), YVQValueSpec::listValue(QStringLiteral("compNo"))},
                       {QStringLiteral("shipNo"), YVQValueSpec::listValue(QStringLiteral("shipNo"))},
                       {QStringLiteral("prtName"), YVQValueSpec::row(QStringLiteral("prtName"))}};
    // The one context argument of YVEquPartAdd changes its meaning with the mode. Adding passes
    // the equipment as key and the ship as context, and ignores the row's key; editing passes the
    // row's key and the part's name. With equipment "E1" on ship "S1", adding gives ("E1", "S1")
    // whatever row is selected.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key, const QMap<QString, QString> &c) {
        if (mode == YVQRecordDialog::AddMode)
            return new YVEquPartAdd(owner, owner, mode, c.value(QStringLiteral("compNo")),
                                    c.value(QStringLiteral("shipNo")));
        return new YVEquPartAdd(owner, owner, mode, key, c.value(QStringLiteral("prtName")));
    };
    return f;
}

YVEquPartList::YVEquPartList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("parts"), owner, parent, partFamily())
{
    setObjectName(QStringLiteral("equPartList"));
    // The bar starts disabled because no equipment has been chosen that a new part could belong
    // to.
    getToolbar()->setEnabled(false);
}

void YVEquPartList::changeByKey(QString equipmentId, QString shipID)
{
    // The member is set before refreshList(), since readyToLoad() judges by it. The ship is kept
    // as a context value and not as a list parameter: it is there for the add dialog, which reads
    // it back under the name shipNo.
    m_equipmentId = equipmentId;
    setContextValue(QStringLiteral("shipNo"), shipID);
    setListParam(QStringLiteral("compNo"), equipmentId);
    refreshList();
}

// An empty equipment number makes the pane not ready, both before the first choice and after the
// choice has been cleared.
bool YVEquPartList::readyToLoad() const
{
    return !m_equipmentId.isEmpty();
}

namespace {

const YVQFamilyJoin<YVEquPartList> joinFittedParts(&YVEquPartList::partFamily);

} // namespace
