/*
 * Describes and wires the read-only list of certificates that are out of date. family() sets no
 * dialog, delete request or workflow, and its toolbar offers only refresh and print. The
 * constructor gives that family to the base pane, colours the cells and sends selections on in the
 * same form as the valid list, so one set of detail panes can follow either. No date is compared
 * here: the list shows what its request returns for the chosen type.
 */
#include "YVCrtInfoOutOfDateList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVQListToolBar.h"
#include "YVQTableView.h"

#include "CrtCompleteInfo.h"

YVQRecordFamily YVCrtInfoOutOfDateList::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("crt");
    f.rightsWindow = QStringLiteral("CRT_INFO");
    f.rightsPane = QStringLiteral("OUTOFDATECERTIFICATELIST");
    // A new record for each call, owned by the caller.
    f.record = [] {
        return new CrtCompleteInfo;
    };
    f.keyProperty = QStringLiteral("crtNo");
    // Both are carried without a column; the selection handler below needs crtStatusNo under
    // exactly this name.
    f.bound = {QStringLiteral("stdName"), QStringLiteral("crtStatusNo")};
    f.columns = {
        YVQColumnSpec("crtCd", QT_TRANSLATE_NOOP("YVCrtInfoOutOfDateList", "Crt.Code")).wide(80),
        YVQColumnSpec("crtName", QT_TRANSLATE_NOOP("YVCrtInfoOutOfDateList", "Crt.Name")).wide(120),
        YVQColumnSpec("crtOwnerName", QT_TRANSLATE_NOOP("YVCrtInfoOutOfDateList", "Crt.Owner")).wide(100),
        YVQColumnSpec("crtCharge", QT_TRANSLATE_NOOP("YVCrtInfoOutOfDateList", "Crt.Charge")).wide(100),
        YVQColumnSpec("crtProvideOrgName",
                      QT_TRANSLATE_NOOP("YVCrtInfoOutOfDateList", "Provide Organization"))
            .wide(120),
        YVQColumnSpec("crtLastInspDate", QT_TRANSLATE_NOOP("YVCrtInfoOutOfDateList", "LastInspDate"))
            .wide(100),
        YVQColumnSpec("crtStatusName", QT_TRANSLATE_NOOP("YVCrtInfoOutOfDateList", "Crt.Status")).wide(100)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    // The type's number comes from outside the list, under the name the tree's selection uses.
    f.upstreamParams = {QStringLiteral("stdNo")};
    f.listGet = {QStringLiteral("YVCrtInfoOutOfDateList_GetCrtList"), QStringLiteral("crtCompleteInfoList")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

// The family is built before the base, which works because family() is static.
YVCrtInfoOutOfDateList::YVCrtInfoOutOfDateList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("outOfDate"), owner, parent, family())
{
    setObjectName(QStringLiteral("crtInfoOutOfDateList"));
    getToolbar()->setEnabled(false);
    paintOutOfDate(this);
    // Missing values turn into empty texts, so an empty row is announced as no certificate and no
    // status.
    connect(this, &YVQRecordListPane::rowSelected, this, [this](const QVariantMap &row) {
        emit selectedItemChangedSignal(row.value(QStringLiteral("crtNo")).toString(),
                                       row.value(QStringLiteral("crtStatusNo")).toString());
    });
}

// Static and written against the base pane, so another record list can be given the same colour
// without deriving from this class.
void YVCrtInfoOutOfDateList::paintOutOfDate(YVQRecordListPane *list)
{
    // setStyleSheet replaces the view's whole sheet: rules set on the view earlier are lost, and a
    // later call would drop the red unless it repeats this rule.
    list->getTableView()->setStyleSheet(QStringLiteral("QTableView::item{color: rgb(170, 0, 0);}"));
}

namespace {

const YVQFamilyJoin<YVCrtInfoOutOfDateList> joinInfoOutOfDateList(&YVCrtInfoOutOfDateList::family);

} // namespace
