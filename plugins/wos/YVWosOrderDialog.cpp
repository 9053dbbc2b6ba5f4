/*
 * Gives the dialogs on one work order their common base: how the order is read, where departments
 * and duties are looked up, and what is sent on saving. A dialog starts from orderFamily(), adds
 * its own fields and passes the result to the constructor, which also puts the ship into the
 * dialog's context. departments() reads the ship from that context, so the name "shipNo" has to be
 * the same in both places.
 */
#include "YVWosOrderDialog.h"

#include "YVQClock.h"
#include "YVQCommonPickers.h"
#include "YVQFieldBinding.h"
#include "YVQRecordFamily.h"

#include "OrgInfo.h"
#include "WosWorkOrder.h"

// Only the request name differs between callers; the answer list and the mapping key are fixed, so
// each dialog's request is read into a WosWorkOrder in the same way.
YVQRecordFamily YVWosOrderDialog::orderFamily(const QString &getId)
{
    YVQRecordFamily f;
    f.module = QStringLiteral("wos");
    // A factory, not a shared object: each call makes a new record, so two dialogs do not write
    // into the same one.
    f.record = [] {
        return new WosWorkOrder;
    };
    f.keyProperty = QStringLiteral("woNo");
    f.dialogGet = YVQRequestSpec(getId, QStringLiteral("wosWoDetailInfoList"))
                      .mappedTo(QStringLiteral("YVWosArrange_GetWosInfo"));
    f.dialogSize = QSize(500, 300);
    return f;
}

// Sends two parameters: the dialog's key as woNo and the ship from its context. With no ship
// given, shipNo is the empty default from the constructor and woNo is what identifies the ship.
YVQLookupSpec YVWosOrderDialog::departments()
{
    return YVQLookupSpec({"YVWosArrange_GetShipDept", "orgInfoList"})
        .of<OrgInfo>("stdNo", "stdName")
        .with("woNo", YVQValueSpec::key())
        .with("shipNo", YVQValueSpec::context("shipNo"));
}

YVQFieldPicker YVWosOrderDialog::shipDuty()
{
    return YVQCommonPickers::shipDuty({"YVWosArrange_GetShipDuty", "cmnShipDutiesList"});
}

YVWosOrderDialog::YVWosOrderDialog(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                                   const QString &woNo, const YVQTransition &transition,
                                   const YVQRecordFamily &form, const QString &shipNo)
    : YVQTransitionDialog(texts, owner, parent, transition, woNo, QString(), form,
                          {{QStringLiteral("shipNo"), shipNo}})
{}

QMap<QString, QString> YVWosOrderDialog::saveParams() const
{
    // Starts from the base class's parameters and only takes one away, so whatever the transition
    // itself sends stays untouched. The input() test limits this to dialogs that show a
    // department; in others woDept is left as the base class delivered it.
    QMap<QString, QString> params = YVQTransitionDialog::saveParams();
    // A department nobody chose (the stored one is not among the ship's) is not sent as empty:
    // the work order keeps its department.
    if (input(QStringLiteral("woDept")) && params.value(QStringLiteral("woDept")).isEmpty())
        params.remove(QStringLiteral("woDept"));
    return params;
}

void YVWosOrderDialog::setToday(const QString &property)
{
    // The date is handed over as text in year-month-day order, for example 2024-03-05 for 5 March
    // 2024.
    YVQFieldBinding::setValue(input(property), YVQClock::today().toString(QStringLiteral("yyyy-MM-dd")));
}
