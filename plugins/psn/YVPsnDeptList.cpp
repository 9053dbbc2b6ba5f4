/*
 * Lists the organisation units below a tree node and opens the dialogs that add or edit them.
 * changeByKey() receives the node, enables the add actions its type permits and makes the list
 * follow it. Selecting a row sends on the record number and the kind of detail pane to show.
 * Confirmed deletes and dialog saves both end in refreshDeptTree, so the tree can reload.
 */
#include "YVPsnDeptList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPsnCorpDeptAdd.h"
#include "YVPsnFleetDeptAdd.h"
#include "YVPsnOrgFamilies.h"
#include "YVPsnShipAdd.h"
#include "YVPsnShipDeptAdd.h"

#include "YVQReply.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"

#include <memory>

const QString YVPsnDeptList::Company = QStringLiteral("100001");
const QString YVPsnDeptList::CorpDept = QStringLiteral("100002");
const QString YVPsnDeptList::Fleet = QStringLiteral("100003");
const QString YVPsnDeptList::Ship = QStringLiteral("100004");
const QString YVPsnDeptList::ShipDept = QStringLiteral("100005");

namespace {

// One row of the constructor's table: the toolbar name, the caption still to be translated, the
// slot to run and the permitted parents.
struct AddAction
{
    const char *name;
    const char *text;
    void (YVPsnDeptList::*slot)();
    // The node types under which this kind of unit may be added.
    QStringList under;
};
} // namespace

YVPsnDeptList::YVPsnDeptList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("units"), owner, parent,
                        YVPsnOrgFamilies::unitList())
{
    setObjectName(QStringLiteral("psnDeptList"));
    // Nothing to list or act on before the tree has announced a unit.
    getToolbar()->setEnabled(false);
    // The rules for nesting units live in this table. A company may hold departments, fleets and
    // ships; a fleet holds ships, a ship holds ship departments, and a department may hold further
    // departments.
    const QList<AddAction> adds = {
        {"CORPDEPT",
         QT_TR_NOOP("Corp Dept"),
         &YVPsnDeptList::oenCorpDeptWin,
         {YVPsnDeptList::Company, YVPsnDeptList::CorpDept}},
        {"FLEET", QT_TR_NOOP("Fleet"), &YVPsnDeptList::openFleetWin, {YVPsnDeptList::Company}},
        {"SHIP",
         QT_TR_NOOP("Ship"),
         &YVPsnDeptList::openShipWin,
         {YVPsnDeptList::Company, YVPsnDeptList::Fleet}},
        {"SHIPDEPT", QT_TR_NOOP("Shipdept"), &YVPsnDeptList::openShipDeptWin, {YVPsnDeptList::Ship}}};
    // Each kind's add shows the system's add icon.
    const std::unique_ptr<YVQAction> addIcon(
        YVQAction::createSysAction(QStringLiteral("YVQSYSACTION_ADD"), nullptr));
    for (const AddAction &add : adds) {
        if (YVQAction *action = getToolbar()->findActionByName(QLatin1String(add.name))) {
            action->setText(tr(add.text));
            // Only the icon is taken. QIcon shares its data by reference count, so it stays valid
            // after the temporary action is destroyed at the end of the constructor.
            action->setIcon(addIcon->icon());
            // The table is local to the constructor, so each action carries its permitted parents
            // along for changeByKey() to read.
            action->setProperty("yvAllowedUnder", add.under);
            connect(action, &QAction::triggered, this, add.slot);
        }
    }
    connect(this, &YVQRecordListPane::rowSelected, this, [this](const QVariantMap &row) {
        // A company or an unknown type gives YVPSNDEPT_NO_DETAIL and an empty number, so the
        // listener never gets a number without a pane for it.
        const YVPSNDEPT_DETAIL_KEY key = detailKeyOf(row.value(QStringLiteral("orgTypeCd")).toString());
        emit selectedItemChangedSignal(
            key == YVPSNDEPT_NO_DETAIL ? QString() : row.value(QStringLiteral("orgEntityNo")).toString(),
            key);
    });
}

// Company is left out of the map, so it falls to the default just as an unknown or empty code
// does. For example, "100003" gives the fleet pane and "100001" gives none.
YVPSNDEPT_DETAIL_KEY YVPsnDeptList::detailKeyOf(const QString &orgTypeCd)
{
    static const QMap<QString, YVPSNDEPT_DETAIL_KEY> kinds = {
        {YVPsnDeptList::CorpDept, YVPSNDEPT_CORPDEPT_DETAIL},
        {YVPsnDeptList::Fleet, YVPSNDEPT_FLEET_DETAIL},
        {YVPsnDeptList::Ship, YVPSNDEPT_SHIP_DETAIL},
        {YVPsnDeptList::ShipDept, YVPSNDEPT_SHIPDEPT_DETAIL}};
    return kinds.value(orgTypeCd, YVPSNDEPT_NO_DETAIL);
}

// The third argument, the node's name, is not needed here but keeps the signature in line with the
// tree's four-part signal.
void YVPsnDeptList::changeByKey(QString stdNo, QString includeFlag, QString, QString orgTypeCd)
{
    m_stdNo = stdNo;
    static const QStringList known = {YVPsnDeptList::Company, YVPsnDeptList::CorpDept, YVPsnDeptList::Fleet,
                                      YVPsnDeptList::Ship, YVPsnDeptList::ShipDept};
    // A type outside the five leaves the add actions as they were.
    if (known.contains(orgTypeCd)) {
        // Under a ship ("100004") only SHIPDEPT is enabled. A ship department ("100005") is a
        // known type but no action lists it as a parent, so all four are disabled.
        for (const char *name : {"CORPDEPT", "FLEET", "SHIP", "SHIPDEPT"}) {
            if (YVQAction *action = getToolbar()->findActionByName(QLatin1String(name)))
                action->setEnabled(action->property("yvAllowedUnder").toStringList().contains(orgTypeCd));
        }
    }
    // Only the exact flag "1" asks for the levels below; an empty flag or other text becomes "0".
    follow({{QStringLiteral("stdNo"), stdNo},
            {QStringLiteral("queryType"),
             includeFlag == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0")}});
}

void YVPsnDeptList::openEditWin()
{
    const QVariantMap row = getCurrentRowData();
    const QString entityNo = row.value(QStringLiteral("orgEntityNo")).toString();
    const QString type = row.value(QStringLiteral("orgTypeCd")).toString();
    // Without a row, or with a row lacking number or type, no dialog could be chosen, so nothing
    // happens.
    if (entityNo.isEmpty() || type.isEmpty())
        return;
    if (type == YVPsnDeptList::Company) {
        warn(tr("Company information is not allowed to edit here"),
             tr("Company information is not allowed to edit here,if you want to,please go to sys"));
        return;
    }
    // The parent number may be empty, because openUnitDialog() demands one only when adding.
    openUnitDialog(type, YVQRecordDialog::EditMode, entityNo, QString());
}

// Companies are stopped before the base class starts its own delete steps. With no row chosen the
// type is empty, so the call goes on to the base class.
void YVPsnDeptList::deleteBaseList()
{
    const QVariantMap row = getCurrentRowData();
    if (!row.value(QStringLiteral("stdNo")).toString().isEmpty() &&
        row.value(QStringLiteral("orgTypeCd")).toString() == YVPsnDeptList::Company) {
        const QString text = tr("Company information is not allowed to delete");
        warn(text, text);
        return;
    }
    YVQRecordListPane::deleteBaseList();
}

void YVPsnDeptList::changeByTree(QString stdNo)
{
    Q_UNUSED(stdNo);
}

void YVPsnDeptList::deleteReply(YVQReply *reply)
{
    // The status is read first, so the reply need not be touched again after the base class has
    // handled it.
    const bool deleted = reply->rtnStatus() == YVQReplySuccess;
    YVQRecordListPane::deleteReply(reply);
    // Only now is the unit gone: the tree shows what the server holds.
    if (deleted)
        emit refreshDeptTree();
}

// Both add and edit come through here, and the type code alone picks the dialog class. Without an
// owning window, for an add without a parent, or for a type with no dialog, such as a company, it
// returns without opening anything.
void YVPsnDeptList::openUnitDialog(const QString &orgTypeCd, int mode, const QString &key,
                                   const QString &parentNo)
{
    YVQAppWinBase *owner = owningWindow();
    if (!owner || (mode == YVQRecordDialog::AddMode && parentNo.isEmpty()))
        return;
    YVQRecordDialog *dialog = nullptr;
    if (orgTypeCd == YVPsnDeptList::CorpDept)
        dialog = new YVPsnCorpDeptAdd(owner, owner, mode, key, parentNo);
    else if (orgTypeCd == YVPsnDeptList::Fleet)
        dialog = new YVPsnFleetDeptAdd(owner, owner, mode, key, parentNo);
    else if (orgTypeCd == YVPsnDeptList::Ship)
        dialog = new YVPsnShipAdd(owner, owner, mode, key, parentNo);
    else if (orgTypeCd == YVPsnDeptList::ShipDept)
        dialog = new YVPsnShipDeptAdd(owner, owner, mode, key, parentNo);
    if (!dialog)
        return;
    showDialog(dialog);
    // One signal is connected straight to the other, so a save in the dialog is announced as
    // refreshDeptTree with no slot between.
    connect(dialog, &YVQRecordDialog::updatedSignal, this, &YVPsnDeptList::refreshDeptTree);
}

namespace {

const YVQFamilyJoin<YVPsnDeptList> joinUnits(&YVPsnOrgFamilies::unitList);

} // namespace
