/*
 * Runs the add and edit dialog for a company material on top of the shared family description.
 * Setting up leads to loadInfo(), which asks for the quantity units; otherReply() fills the unit
 * box and then raises the load flag that lets loading go on. A pick from the manual comes back as
 * a list of values in a fixed order, which is mapped to inputs by position.
 */
#include "YVMtrCorpInfoAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVMtrCorpFamily.h"
#include "YVMtrManualWin.h"

#include "YVQAction.h"
#include "YVQComboBox.h"
#include "YVQEditToolBar.h"
#include "YVQReply.h"

#include "CmnUnit.h"

namespace {

// Given to sendLookup() with the request and to setLoadFlag() after its answer, so both must use
// the same value.
const int kUnitsLoaded = 2;

YVQRequestSpec unitRequest()
{
    return {QStringLiteral("YVMtrApplyDetailAdd_GetQuantityUnit"), QStringLiteral("cmnUnitList")};
}

} // namespace

// Pairs the manual's entries with inputs by position: the entry at index 4 goes into "msiCd". The
// inputs must follow the sequence of materialOrder(), which may not have more entries than the
// seven here, or inputs.at(i) runs out of range.
YVQFieldPicker YVMtrCorpInfoAdd::manualPicker()
{
    YVQFieldPicker picker = YVQFieldPicker::window([](YVQRecordDialog *dialog) -> YVQPickerWin * {
        return new YVMtrManualWin(dialog->owningWindow(), dialog);
    });
    picker.keptByOwnerWindow();
    const QStringList order = YVMtrManualWin::materialOrder();
    const QStringList inputs = {QStringLiteral("materialInfoName"),
                                QStringLiteral("materialInfoNameEn"),
                                QStringLiteral("materialInfoModel"),
                                QStringLiteral("materialInfoModelEn"),
                                QStringLiteral("msiCd"),
                                QStringLiteral("unitNo"),
                                QStringLiteral("memo")};
    for (int i = 0; i < order.size(); ++i)
        picker.handing(order.at(i), inputs.at(i));
    return picker;
}

YVMtrCorpInfoAdd::YVMtrCorpInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                   const QString &stdNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, YVMtrCorpFamily::dialog(), Deferred,
                      {{QStringLiteral("stdNo"), stdNo}})
{
    setObjectName(QStringLiteral("mtrCorpInfoAdd"));
    // The toolbar reads Save, Reset, SelectFromManual, Close.
    YVQEditToolBar *bar = editToolBar();
    // Close is taken off and added again so that it comes after the new command. The action added
    // is a new one, which is why its triggered signal is connected below.
    bar->removeActionByName(QStringLiteral("YVQSYSACTION_CLOSE"));
    bar->addActionByName(QStringLiteral("SELECTFROMMANUAL"), tr("SelectFromManual"),
                         QStringLiteral("selectFromManual.png"));
    bar->addActionByName(QStringLiteral("YVQSYSACTION_CLOSE"),
                         YVQAction::createSysAction(QStringLiteral("YVQSYSACTION_CLOSE"), bar));
    if (YVQAction *manual = bar->findActionByName(QStringLiteral("SELECTFROMMANUAL")))
        connect(manual, &QAction::triggered, this, &YVMtrCorpInfoAdd::selectMtrWin);
    if (YVQAction *close = bar->findActionByName(QStringLiteral("YVQSYSACTION_CLOSE")))
        connect(close, &QAction::triggered, this, &QWidget::close);
    relaySaves(&YVMtrCorpInfoAdd::corpInfoUpdatedSignal);
    // Comes last, after the toolbar and the relay are in place. In the constructor's body virtual
    // calls already reach this class's overrides, which they would not from the base constructor.
    setUp();
}

void YVMtrCorpInfoAdd::loadInfo()
{
    sendLookup(unitRequest(), {}, kUnitsLoaded);
}

void YVMtrCorpInfoAdd::otherReply(const QString &requestId, YVQReply *reply)
{
    if (requestId != unitRequest().id)
        return;
    // A failed lookup leaves the flag unset, so the dialog goes on waiting for its units.
    if (reply->rtnStatus() != YVQReplySuccess) {
        loadFailed(reply);
        return;
    }
    CmnUnit prototype;
    // The box is filled in both modes, but a first unit is chosen for a new material alone; an
    // edit takes its unit from the record.
    if (fillLookupCombo(QStringLiteral("unitNo"), reply, &prototype, QStringLiteral("unitNo"),
                        QStringLiteral("unitName")) &&
        mode() == AddMode)
        chooseFirstUnit();
    setLoadFlag(kUnitsLoaded);
}

// The base resets first, as it would otherwise undo the choice of unit.
void YVMtrCorpInfoAdd::resetInput()
{
    YVQRecordDialog::resetInput();
    if (mode() == AddMode)
        chooseFirstUnit();
}

void YVMtrCorpInfoAdd::chooseFirstUnit()
{
    auto *units = qobject_cast<YVQComboBox *>(input(QStringLiteral("unitNo")));
    if (units && units->count() > 0)
        units->setCurrentIndex(0);
}

// A list whose length differs from the manual's order is ignored whole, since its values could not
// be matched by position.
void YVMtrCorpInfoAdd::getMaterial(QStringList material)
{
    const QStringList order = YVMtrManualWin::materialOrder();
    if (material.size() != order.size())
        return;
    QVariantMap values;
    for (int i = 0; i < order.size(); ++i)
        values.insert(order.at(i), material.at(i));
    takePick(QStringLiteral("materialInfoName"), manualPicker(), values);
}

// A unit that is not among the loaded choices leaves the current selection as it is.
void YVMtrCorpInfoAdd::setQuantityUnit(QVariant unitNo)
{
    auto *units = qobject_cast<YVQComboBox *>(input(QStringLiteral("unitNo")));
    const int index = units ? units->findData(unitNo) : -1;
    if (index >= 0)
        units->setCurrentIndex(index);
}

namespace {

const YVQFamilyJoin<YVMtrCorpInfoAdd> joinMaterialDialog(&YVMtrCorpFamily::dialog);

} // namespace
