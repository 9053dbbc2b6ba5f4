/*
 * Shows the counter bound to one equipment and lets the user bind one, unbind it or open its time
 * sums. counterFamily() describes the columns, requests and dialog to the base pane, and
 * bindFamily() does the same for the binding dialog. changeByKey() has to run first, since adding,
 * deleting and the time sums all work with the equipment number it stores. Adding and deleting are
 * overridden because a binding is a pair, equipment and counter, with at most one counter for each
 * equipment.
 */
#include "YVEquCounterList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVEquCounterTimeSumList.h"

#include "YVQAppMainWin.h"
#include "YVQFieldBinding.h"
#include "YVQSelect.h"
#include "YVQSession.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"
#include "YVQMessageBox.h"

#include "EquCompCtg.h"
#include "EquCounterGroup.h"

#include <QGridLayout>
#include <QLabel>

YVQRecordFamily YVEquCounterList::counterFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("equ");
    f.rightsWindow = QStringLiteral("EQU");
    f.rightsPane = QStringLiteral("COUNTERINFO_LIST");
    f.record = [] {
        return new EquCompCtg;
    };
    // currentKey() in the methods below is therefore a counter number, and an empty one means that
    // no counter row is current.
    f.keyProperty = QStringLiteral("ctgNo");
    f.bound = {QStringLiteral("wclSumValue")};
    f.columns = {YVQColumnSpec("ctgNo", QT_TRANSLATE_NOOP("YVEquCounterList", "Counter No")).wide(120),
                 YVQColumnSpec("ctgName", QT_TRANSLATE_NOOP("YVEquCounterList", "Counter Name")).wide(180),
                 YVQColumnSpec("wclSumValue", QT_TRANSLATE_NOOP("YVEquCounterList", "Total")).wide(90),
                 YVQColumnSpec("wclAvgValue", QT_TRANSLATE_NOOP("YVEquCounterList", "Average")).wide(120)};
    // The time sums' button is under the right the server asks of their changes.
    f.toolbar = {QStringLiteral("TOTALTIME"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_ADD"),
                 QStringLiteral("YVQSYSACTION_DEL"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    // The equipment chosen upstream.
    f.upstreamParams = {QStringLiteral("compNo")};
    // YVEquCounterTimeSumAdd maps its own read of the previous total to this request and expects
    // the same list name, so a change here has to be carried over there.
    f.listGet = {QStringLiteral("YVEquCounterList_GetCounterList"), QStringLiteral("equCompCtgList")};
    f.listDelete = {QStringLiteral("YVEquCounterList_DeleteCounter")};
    // deleteBaseList() asks with its own copies of this text and the next one, so a new wording
    // has to be made in both places.
    f.selectToDelete = QT_TRANSLATE_NOOP("YVEquCounterList", "Please select a counter to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVEquCounterList", "Are you sure to delete a counter?");
    f.deleted = QT_TRANSLATE_NOOP("YVEquCounterList", "A counter has been deleted successfully.");
    // A first load would have no equipment to ask for; changeByKey() does the loading once one is
    // chosen.
    f.options = YVQRecordFamily::NoFirstLoad;
    // Binding is the only dialog: a counter for the equipment on show.
    f.dialogContext = {{QStringLiteral("compNo"), YVQValueSpec::listValue(QStringLiteral("compNo"))}};
    // The mode and the key passed in are ignored: the dialog opens in AddMode and gets the
    // equipment number from the dialogContext above.
    f.dialog = [](YVQAppWinBase *owner, int, const QString &, const QMap<QString, QString> &c) {
        return new YVEquCounterAdd(owner, owner, YVQRecordDialog::AddMode, c.value(QStringLiteral("compNo")));
    };
    return f;
}

YVEquCounterList::YVEquCounterList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("counters"), owner, parent, counterFamily())
{
    setObjectName(QStringLiteral("equCounterList"));
    if (YVQAction *sum = getToolbar()->findActionByName(QStringLiteral("TOTALTIME"))) {
        sum->setText(tr("Sum"));
        connect(sum, &QAction::triggered, this, &YVEquCounterList::openTimeSum);
    }
    // No equipment is chosen yet, so the buttons have nothing to act on.
    getToolbar()->setEnabled(false);
}

// Keeps the number twice: as a member for the checks, the deletion and the time sums, and as a
// list parameter for the request. Both are set before refreshList(), which would otherwise ask for
// the previous equipment.
void YVEquCounterList::changeByKey(QString equipmentId)
{
    m_equipmentId = equipmentId;
    setListParam(QStringLiteral("compNo"), equipmentId);
    refreshList();
}

void YVEquCounterList::openAddWin()
{
    if (m_equipmentId.isEmpty()) {
        const QString text = tr("Please select a equipment");
        warn(text, text);
        return;
    }
    // The list holds the counters of this one equipment, so a current row means that it is bound
    // already and a second binding is refused before the dialog opens.
    if (!currentKey().isEmpty()) {
        warn(tr("The equipment has been bind a counter , can't bind another."),
             tr("The equipment has been bind a counter , can't bind another. One equipment can bind only one "
                "counter."));
        return;
    }
    YVQRecordListPane::openAddWin();
}

// Replaces the base class's deletion because the counter number alone does not name a binding. The
// request carries both halves: with equipment 12 on show and counter 5 in the row, it sends
// equNo=12 and ctgNo=5. The equipment goes out as equNo here, although the list is asked for it as
// compNo.
void YVEquCounterList::deleteBaseList()
{
    const QString ctgNo = currentKey();
    if (ctgNo.isEmpty()) {
        const QString text = tr("Please select a counter to delete.");
        warn(text, text);
        return;
    }
    // Yes is the default button, so Enter confirms; with any other answer nothing is sent.
    if (YVQMessageBox::question(this, tr("Confirm"), tr("Are you sure to delete a counter?"),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    // The binding of this equipment to this counter.
    sendRequest(family().listDelete.id,
                {{QStringLiteral("equNo"), m_equipmentId}, {QStringLiteral("ctgNo"), ctgNo}});
}

void YVEquCounterList::openTimeSum()
{
    const QString ctgNo = currentKey();
    if (ctgNo.isEmpty()) {
        YVQMessageBox::warning(this, tr("Warning"), tr("Please select a counter."), QMessageBox::Ok);
        return;
    }
    auto *sums = new YVEquCounterTimeSumList(owningWindow(), this, ctgNo, m_equipmentId);
    // show() returns at once, so the window outlives this method and has to free itself when
    // closed. Qt drops the connection made below along with it.
    sums->setAttribute(Qt::WA_DeleteOnClose);
    if (owningWindow())
        owningWindow()->addChildWin(sums);
    // Every load of the time sums brings the counter's new total here.
    connect(sums, &YVEquCounterTimeSumList::timeSumUpdatedSignal, this, &YVEquCounterList::refreshList);
    sums->show();
}

YVQRecordFamily YVEquCounterAdd::bindFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("equ");
    f.record = [] {
        return new EquCompCtg;
    };
    f.keyProperty = QStringLiteral("ctgNo");
    f.dialogAdd = {QStringLiteral("YVEquCounterAdd_AddCounter")};
    f.addTitle = QT_TRANSLATE_NOOP("YVEquCounterAdd", "Add Counter");
    f.editTitle = QT_TRANSLATE_NOOP("YVEquCounterAdd", "Edit Counter");
    f.added = QT_TRANSLATE_NOOP("YVEquCounterAdd", "A counter has been added successfully.");
    // The counter groups of the owner window's ship.
    const YVQFieldPicker groups =
        YVQFieldPicker::byRequest({"YVEquCounterAdd_GetCounterName", "equCounterGroupList"})
            .of<EquCounterGroup>("ctgNo", "ctgName")
            .with("shipNo", YVQValueSpec::ownerShip())
            .column("ctgNo", QT_TRANSLATE_NOOP("YVEquCounterAdd", "Counter group number"), 180)
            .column("ctgName", QT_TRANSLATE_NOOP("YVEquCounterAdd", "counter group Name"), 180)
            .madeIn(QT_TRANSLATE_NOOP("YVEquCounterAdd",
                                      "Counter groups are made for each ship in System Settings: Counters."));
    // The picker sits in row 1 because the constructor puts its note into row 0.
    f.inputs = {YVQFieldSpec::picker("ctgNo", QT_TRANSLATE_NOOP("YVEquCounterAdd", "Counter Name"), groups)
                    .at(1, 0)
                    .tip(QT_TRANSLATE_NOOP("YVEquCounterAdd", "Please select counter name."))};
    f.checks = {
        YVQCheckSpec::notEmpty("ctgNo", QT_TRANSLATE_NOOP("YVEquCounterAdd", "Please select a counter"))};
    // The binding names the equipment (the dialog's key) and the group, as they stand.
    f.addPrefix.clear();
    f.addParams = {{QStringLiteral("equNo"), YVQValueSpec::key()}};
    f.dialogSize = QSize(420, 150);
    return f;
}

// The equipment number is handed to the base class as the dialog's key, although the family's
// keyProperty is ctgNo. That is how YVQValueSpec::key() in bindFamily() comes to send it as equNo.
YVEquCounterAdd::YVEquCounterAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &equipmentId)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, equipmentId, bindFamily())
{
    auto *note = new QLabel(tr("Each equipment can bind only one counter group, \nall equipments which are "
                               "operated in the same time are usually binded the same counter group."),
                            this);
    note->setWordWrap(true);
    // Spans two columns, so that the text runs above both the picker's label and its field.
    grid()->addWidget(note, 0, 0, 1, 2);
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVEquCounterAdd::counterUpdatedSignal);
}

namespace {

// These objects are not named again: constructing them at program start is what hands over the
// family functions, so they must stay although they look unused.
const YVQFamilyJoin<YVEquCounterList> joinCounters(&YVEquCounterList::counterFamily);
const YVQFamilyJoin<YVEquCounterAdd> joinCounterBinding(&YVEquCounterAdd::bindFamily);

} // namespace
