/*
 * Lists one ship's counter groups, shows the selected one and adds or edits groups through a
 * dialog. The ship number links the parts: the selector reports it to getShipInfo(), which stores
 * it and sets it as a list parameter; the family passes it on as dialog context, and the dialog
 * sends it with an add. counterFamily() describes the list and the dialog, while the detail uses a
 * variant with another record type. Loading starts from the list's constructor or a ship change,
 * and Refresh and Add stop while no ship is set.
 */
#include "YVSysCounterCombine.h"

#include "EquCounterGroup.h"
#include "EquCounterGroupInfo.h"
#include "YVQMessageBox.h"
#include "YVQRecordFamily.h"
#include "YVQShipSelect.h"

#include <QCoreApplication>

YVSysCounterCombine::YVSysCounterCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("counter"), owner, parent)
{
    assemble(new YVSysCounterList(QStringLiteral("counter"), owner, this),
             new YVSysCounterDetail(owner, this));
}

YVQRecordFamily YVSysCounterCombine::counterFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("COUNTER_LIST");
    f.record = [] {
        return new EquCounterGroup;
    };
    f.keyProperty = QStringLiteral("ctgNo");
    // A counter group belongs to the ship the list shows.
    f.dialogContext = {{QStringLiteral("shipNo"), YVQValueSpec::listValue(QStringLiteral("shipNo"))}};
    // For a list showing ship "7" the context map holds shipNo "7", and the dialog keeps its own
    // copy even if the list moves to another ship while it is open. A missing entry would give an
    // empty string. The window serves as both owner and parent.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key, const QMap<QString, QString> &c) {
        return new YVSysCounterAdd(owner, owner, mode, key, c.value(QStringLiteral("shipNo")));
    };
    f.columns = {YVQColumnSpec("ctgNo", QT_TRANSLATE_NOOP("YVSysCounterList", "Counter Number")).wide(150),
                 YVQColumnSpec("ctgName", QT_TRANSLATE_NOOP("YVSysCounterList", "Counter Name")).wide(150),
                 YVQColumnSpec("ctgNameEn", QT_TRANSLATE_NOOP("YVSysCounterList", "English Name")).wide(200)};
    f.listGet = {QStringLiteral("YVSysCounterList_GetCounterInfoList"),
                 QStringLiteral("equCounterGroupList")};
    f.listDelete = {QStringLiteral("YVSysCounterList_DeleteCounterInfo"), QString()};
    // The detail's answer comes under its own key and is read into the record type set by
    // counterDetailFamily(); the list and dialog reads share equCounterGroupList and
    // EquCounterGroup.
    f.detailGet = {QStringLiteral("YVSysCounterDetail_GetCounterDetail"),
                   QStringLiteral("equCounterGroupInfoList")};
    f.dialogGet = {QStringLiteral("YVSysCounterAdd_GetCounterInfo"), QStringLiteral("equCounterGroupList")};
    f.dialogAdd = {QStringLiteral("YVSysCounterAdd_AddCounter"), QStringLiteral("equCounterGroup")};
    f.dialogEdit = {QStringLiteral("YVSysCounterAdd_EditCounter"), QString()};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysCounterList", "Please select a counter to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysCounterList", "Please select counter to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysCounterList", "Are you sure to delete a counter?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysCounterList", "A counter has been deleted successfully.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVSysCounterDetail", "Failed to get the counter detail.");
    f.detailMargin = 6;
    f.detailFields = {
        YVQFieldSpec::line("shipNameCn", QT_TRANSLATE_NOOP("YVSysCounterDetail", "Ship Name")).at(0, 0),
        YVQFieldSpec::line("shipNameEn", QT_TRANSLATE_NOOP("YVSysCounterDetail", "Ship Name_En")).at(0, 2),
        YVQFieldSpec::line("ctgName", QT_TRANSLATE_NOOP("YVSysCounterDetail", "Counter Name")).at(1, 0),
        YVQFieldSpec::line("ctgNameEn", QT_TRANSLATE_NOOP("YVSysCounterDetail", "Counter Name_En")).at(1, 2),
        YVQFieldSpec::line("ctgNo", QT_TRANSLATE_NOOP("YVSysCounterDetail", "Counter No")).at(2, 0),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysCounterDetail", "Memo")).at(3, 0).span(3)};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysCounterAdd", "Add Counter");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysCounterAdd", "Edit Counter");
    f.added = QT_TRANSLATE_NOOP("YVSysCounterAdd", "A counter has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysCounterAdd", "A counter has been edited successfully.");
    // ctgNo is the key but has no input, so the user cannot choose the number of a new group.
    f.inputs = {YVQFieldSpec::line("ctgName", QT_TRANSLATE_NOOP("YVSysCounterAdd", "Counter Name"))
                    .at(0, 0)
                    .required()
                    .bytes(100)
                    .tip(QT_TRANSLATE_NOOP("YVSysCounterAdd", "Please input the counter Name.")),
                YVQFieldSpec::line("ctgNameEn", QT_TRANSLATE_NOOP("YVSysCounterAdd", "Counter Name_En"))
                    .at(0, 2)
                    .bytes(100)
                    .tip(QT_TRANSLATE_NOOP("YVSysCounterAdd", "Please input the counter Name_En.")),
                YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysCounterAdd", "Memo"))
                    .at(1, 0)
                    .span(3)
                    .tip(QT_TRANSLATE_NOOP("YVSysCounterAdd", "Please input the memo."))};
    // The name is marked required; a group without one would be a blank row in every list.
    f.checks = {YVQCheckSpec::notEmpty(
        "ctgName", QT_TRANSLATE_NOOP("YVSysCounterAdd", "Please input the counter name."))};
    // The list shows one ship's groups; a new group is the ship's the dialog is given.
    f.upstreamParams = {QStringLiteral("shipNo")};
    f.addParams = {{QStringLiteral("shipNo"), YVQValueSpec::context(QStringLiteral("shipNo"))}};
    f.resetFocus = QStringLiteral("ctgName");
    f.dialogSize = QSize(400, 160);
    // The list has no ship while its base is being constructed, so the first load is left to
    // getShipInfo(). Plain assignment replaces any options a new family starts with.
    f.options = YVQRecordFamily::NoFirstLoad;
    return f;
}

YVSysCounterList::YVSysCounterList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
    : YVSysListBase(staticMetaObject, name, owner, parent, YVSysCounterCombine::counterFamily())
{
    m_shipSelect = new YVQShipSelect(owner, this, QVariant());
    m_shipSelect->setObjectName(QStringLiteral("counterShipSelect"));
    m_shipSelect->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    putBeforeToolBar(m_shipSelect);
    // The connection reports only later changes, so the ship the selector already has is passed on
    // by the direct call that follows.
    connect(m_shipSelect, &YVQShipSelect::shipChanged, this, &YVSysCounterList::getShipInfo);
    // With a current ship the list loads it; without one it stays empty and silent.
    getShipInfo(m_shipSelect->getShipNo(), m_shipSelect->getShipName());
}

QString YVSysCounterList::shipNo() const
{
    return m_shipNo;
}

YVQShipSelect *YVSysCounterList::shipSelect() const
{
    return m_shipSelect;
}

void YVSysCounterList::getShipInfo(const QString &shipNo, const QString &)
{
    // An empty number leaves m_shipNo, the list parameter and the rows as they are, so once a ship
    // is set the checks in refreshList() and openAddWin() keep passing.
    if (shipNo.isEmpty())
        return;
    m_shipNo = shipNo;
    // Has to be set before the reload, or the request would ask for the previous ship's groups.
    setListParam(QStringLiteral("shipNo"), shipNo);
    YVSysListBase::refreshList();
}

// detail is an untranslated text marked in the YVSysCounterList context, or null, in which case
// the short text serves as both message and detail.
void YVSysCounterList::askForShip(const char *detail)
{
    const QString text = QCoreApplication::translate("YVSysCounterList", "Please select a ship.");
    warn(text, detail ? QCoreApplication::translate("YVSysCounterList", detail) : text);
}

void YVSysCounterList::refreshList()
{
    if (m_shipNo.isEmpty()) {
        askForShip(QT_TRANSLATE_NOOP("YVSysCounterList",
                                     "You can see counter information after you select a ship."));
        return;
    }
    YVSysListBase::refreshList();
}

void YVSysCounterList::openAddWin()
{
    // Without this stop the dialog would open with an empty shipNo and send that with the new
    // group.
    if (m_shipNo.isEmpty()) {
        askForShip(nullptr);
        return;
    }
    YVSysListBase::openAddWin();
}

namespace {

// The detail reads the record with its joined names.
YVQRecordFamily counterDetailFamily()
{
    // counterFamily() returns a separate object on each call, so changing the record type here
    // leaves the list and the dialog on EquCounterGroup.
    YVQRecordFamily f = YVSysCounterCombine::counterFamily();
    f.record = [] {
        return new EquCounterGroupInfo;
    };
    return f;
}

} // namespace

YVSysCounterDetail::YVSysCounterDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVSysDetailBase(staticMetaObject, owner, parent, counterDetailFamily())
{}

YVSysCounterAdd::YVSysCounterAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key,
                                 const QString &shipNo)
    : YVSysDialogBase(staticMetaObject, owner, parent, mode, key.toString(),
                      YVSysCounterCombine::counterFamily(), {{QStringLiteral("shipNo"), shipNo}})
{
    // Connecting signal to signal re-emits the base's key and mode under this class's own signal
    // name.
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysCounterAdd::counterUpdatedSignal);
}

namespace {

const YVSysFamilyJoin<YVSysCounterList, YVSysCounterAdd>
    joinCounterGroups(&YVSysCounterCombine::counterFamily);
// Joined apart from the list and the dialog because the detail has its own family function; the
// one above would pair it with the wrong record type.
const YVSysFamilyJoin<YVSysCounterDetail> joinCounterGroupDetails(&counterDetailFamily);

} // namespace
