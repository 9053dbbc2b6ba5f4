/*
 * Sets up the paged equipment list, its toolbar and its dialog, and feeds the list with the ship
 * and code node chosen elsewhere. equipmentFamily describes all this as data for the base pane,
 * and the two joins at the end register it with the full and the short toolbar. changeByShip and
 * changeByStdID, called directly or through follow, keep the choice in members and as list
 * parameters, then refresh. A selected row goes out through announceRow as two signals. Adding and
 * copying are checked against the chosen node before the base class opens the dialog.
 */
#include "YVEquInfoList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVEquInfoAdd.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"

#include "EquListCwbtFind.h"

// Called once per use with the toolbar wanted; the flag changes nothing but f.toolbar, so columns,
// requests and messages are the same for the owned and the lent list.
YVQRecordFamily YVEquInfoList::equipmentFamily(bool fullToolBar)
{
    YVQRecordFamily f;
    f.module = QStringLiteral("equ");
    f.rightsWindow = QStringLiteral("EQU");
    f.rightsPane = QStringLiteral("BASICINFO_LIST");
    f.record = [] {
        return new EquListCwbtFind;
    };
    // Rows are identified by compNo, which is not among the columns below; the code the user sees
    // is compCd, a separate property.
    f.keyProperty = QStringLiteral("compNo");
    f.bound = {QStringLiteral("compName"), QStringLiteral("compCd")};
    f.columns = {YVQColumnSpec("compCd", QT_TRANSLATE_NOOP("YVEquInfoList", "Equ.Code")).wide(95),
                 YVQColumnSpec("compName", QT_TRANSLATE_NOOP("YVEquInfoList", "Equ.Name")).wide(150),
                 YVQColumnSpec("cosName", QT_TRANSLATE_NOOP("YVEquInfoList", "Equ.Status")).wide(70),
                 YVQColumnSpec("compClassName", QT_TRANSLATE_NOOP("YVEquInfoList", "Class Name")).wide(75),
                 YVQColumnSpec("compModel", QT_TRANSLATE_NOOP("YVEquInfoList", "Equ.Model")).wide(160),
                 YVQColumnSpec("compDate", QT_TRANSLATE_NOOP("YVEquInfoList", "Equ.Date")).wide(80)};
    // COPY is a plain name without the YVQSYSACTION_ prefix, and the constructor looks it up by
    // that name to give it its text.
    if (fullToolBar) {
        f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),
                     QStringLiteral("COPY"),
                     QStringLiteral("YVQSYSACTION_EDIT"),
                     QStringLiteral("YVQSYSACTION_DEL"),
                     QStringLiteral("|"),
                     QStringLiteral("YVQSYSACTION_REFRESH"),
                     QStringLiteral("|"),
                     QStringLiteral("YVQSYSACTION_PRINT")};
    } else {
        f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                     QStringLiteral("YVQSYSACTION_PRINT")};
    }
    // The ship and the tree node (with its include-children flag) the list shows.
    f.upstreamParams = {QStringLiteral("shipNo"), QStringLiteral("stdNo"), QStringLiteral("queryType")};
    f.listGet = {QStringLiteral("YVEquInfoList_GetInfoList"), QStringLiteral("equListCwbtFindList")};
    f.listDelete = {QStringLiteral("YVEquInfoList_DelInfoList"), QStringLiteral("equComponent")};
    f.selectToEdit = QT_TRANSLATE_NOOP("YVEquInfoList", "Please select an equipment to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVEquInfoList", "Please select an equipment to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVEquInfoList", "Are you sure to delete an equipment?");
    f.deleted = QT_TRANSLATE_NOOP("YVEquInfoList", "An equipment has been deleted successfully.");
    // Greyed until the first list is asked for; from then on the commands stay and say what is
    // missing (a code node to add under, a row to edit).
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    // A new or copied equipment goes under the node on show; an edit names the equipment by its
    // own code, not by the node the list shows.
    f.dialogContext = {{QStringLiteral("stdNo"), YVQValueSpec::listValue(QStringLiteral("stdNo"))},
                       {QStringLiteral("shipNo"), YVQValueSpec::listValue(QStringLiteral("shipNo"))},
                       {QStringLiteral("stdCd"), YVQValueSpec::listValue(QStringLiteral("stdCd"))},
                       {QStringLiteral("compCd"), YVQValueSpec::row(QStringLiteral("compCd"))}};
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key, const QMap<QString, QString> &c) {
        // The dialog's first context value depends on the mode: an edit passes the row's compCd,
        // while an add or a copy passes the stdNo of the node on show.
        const QString first =
            c.value(mode == YVQRecordDialog::EditMode ? QStringLiteral("compCd") : QStringLiteral("stdNo"));
        return new YVEquInfoAdd(owner, owner, mode, key, first, c.value(QStringLiteral("shipNo")),
                                c.value(QStringLiteral("stdCd")));
    };
    return f;
}

YVEquInfoList::YVEquInfoList(YVQAppWinBase *owner, QWidget *parent, bool fullToolBar)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("equipment"), owner, parent,
                        equipmentFamily(fullToolBar))
{
    setObjectName(QStringLiteral("equInfoList"));
    // The short toolbar has no COPY entry, so the lookup may find nothing and must be tested.
    if (YVQAction *copy = getToolbar()->findActionByName(QStringLiteral("COPY"))) {
        copy->setText(tr("Copy"));
    }
    getToolbar()->setEnabled(false);
    connect(this, &YVQRecordListPane::rowSelected, this, &YVEquInfoList::announceRow);
}

// A row without a compNo sends both the equipment and the ship empty, so a receiver is not left
// with a ship and no equipment.
void YVEquInfoList::announceRow(const QVariantMap &row)
{
    const QString compNo = row.value(QStringLiteral("compNo")).toString();
    emit sendShipEquSingal(compNo, compNo.isEmpty() ? QString() : m_shipNo);
    emit selectedEquInfo(compNo, row.value(QStringLiteral("compName")).toString());
}

void YVEquInfoList::changeByStdID(QString stdNo, QString queryType, QString stdCode)
{
    // The node is stored before the ship is tested. If the node arrives first, the user gets the
    // message and no list is fetched, but a later changeByShip finds the node's parameters already
    // set.
    m_stdNo = stdNo;
    m_queryType = queryType;
    m_stdCode = stdCode;
    setContextValue(QStringLiteral("stdCd"), stdCode);
    setListParam(QStringLiteral("stdNo"), stdNo);
    setListParam(QStringLiteral("queryType"), queryType);
    if (m_shipNo.isEmpty()) {
        warn(tr("You can see equipment information after selecting a ship."),
             tr("You can see equipment information after selecting a ship."));
        return;
    }
    refreshList();
}

void YVEquInfoList::changeByShip(QString shipNo)
{
    m_shipNo = shipNo;
    setListParam(QStringLiteral("shipNo"), shipNo);
    refreshList();
}

// The ship is taken before the node, because changeByStdID warns and stops while m_shipNo is
// empty. An empty map skips the ship and clears the node, whereas a map with only shipNo leaves
// the node as it was.
void YVEquInfoList::follow(const QVariantMap &params)
{
    if (params.contains(QStringLiteral("shipNo")))
        changeByShip(params.value(QStringLiteral("shipNo")).toString());
    if (params.isEmpty() || params.contains(QStringLiteral("stdNo")))
        changeByStdID(params.value(QStringLiteral("stdNo")).toString(),
                      params.value(QStringLiteral("queryType")).toString(),
                      params.value(QStringLiteral("stdCd")).toString());
}

// Only openAddWin and openCopyWin read this flag; setting it does not refresh the list.
void YVEquInfoList::setStandardNode(bool standard)
{
    m_standardNode = standard;
}

// The toolbar stays enabled without a usable node, so the test has to be made here. An empty
// m_stdCode means that no node with a code has been chosen.
void YVEquInfoList::openAddWin()
{
    // An equipment is filed under a node of its ship's own tree: a node of the standard tree is no
    // specific one (the server refuses it too).
    if (m_stdCode.isEmpty() || m_standardNode) {
        const QString text = tr("You can't add equ. information before you choose a specific CWBT.");
        warn(text, text);
        return;
    }
    YVQRecordListPane::openAddWin();
}

// The node is tested before the row, so when both are missing the user is told about the node
// first.
void YVEquInfoList::openCopyWin()
{
    if (m_stdCode.isEmpty() || m_standardNode) {
        const QString text = tr("You can't copy and add equ. information before you choose a specific CWBT.");
        warn(text, text);
        return;
    }
    if (currentKey().isEmpty()) {
        const QString text = tr("Please select an equipment to copy.");
        warn(text, text);
        return;
    }
    YVQRecordListPane::openCopyWin();
}

namespace {

// The equipment window's list, and the one lent to other modules.
const YVQFamilyJoin<YVEquInfoList> joinEquipment([] { return YVEquInfoList::equipmentFamily(true); });
// The same class is joined a second time, so this entry carries the extra name "lent" to tell it
// from the full one.
const YVQFamilyJoin<YVEquInfoList> joinLentEquipment([] { return YVEquInfoList::equipmentFamily(false); },
                                                     QStringLiteral("lent"));

} // namespace
