/*
 * Shows the ship's bills behind a filter bar of date kind and range. The bar's state reaches the
 * server through listParams, which adds the two bounds to the base's parameters; a change in the
 * bar calls refreshList, and sendRequest stops the list request when the range is the wrong way
 * round. What may be done with a bill is declared in billsFamily, which both the pane and the
 * static join at the end use.
 */
#include "YVFinBillInfoList.h"

#include "YVFinBillWorkflow.h"
#include "YVQRecordFamily.h"

#include "YVQFamilyRegistry.h"

#include "YVQClock.h"

#include "YVQDateEdit.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace {
const QString kWindow = QStringLiteral("FIN_BILLBASIC");
const QString kGet = QStringLiteral("YVFinBillInfoList_GetInfoList");
// The date kinds by their buttons' ids.
const char *const kKinds[] = {"businessDate", "invoiceDate", "accountDate", "paymentDate"};

// The join at the end takes this function's address while no pane exists, so the family must not
// depend on the state of one.
YVQRecordFamily billsFamily()
{
    YVQRecordFamily f = YVFinBillWorkflow::listFamily(kWindow, {kGet, QStringLiteral("finAccountInfoDetailList")},
                                                      YVFinBillWorkflow::decisionColumns(195));
    // After Apply Payment and its separator (the workflow's command comes first).
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),          QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),          QLatin1String(YVQRecordListPane::Separator),
                 QStringLiteral("YVQSYSACTION_REFRESH"),      QLatin1String(YVQRecordListPane::Separator),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listDelete = {QStringLiteral("YVFinBillInfoList_DelBillInfo")};
    f.selectToEdit = QStringLiteral(QT_TRANSLATE_NOOP("YVFinBill", "Please select a bill information to edit."));
    f.selectToEditDetail =
        QStringLiteral(QT_TRANSLATE_NOOP("YVFinBill", "Please select a bill information to edit,or you won't edit"));
    f.selectToDelete = QStringLiteral(QT_TRANSLATE_NOOP("YVFinBill", "Please select a bill information to delete."));
    f.selectToDeleteDetail = QStringLiteral(
        QT_TRANSLATE_NOOP("YVFinBill", "Please select a bill information to delete,or you won't delete"));
    f.deleteQuestion =
        QStringLiteral(QT_TRANSLATE_NOOP("YVFinBill", "Are you sure to delete a bill information?"));
    f.deleted =
        QStringLiteral(QT_TRANSLATE_NOOP("YVFinBill", "A bill payment has been deleted successfully."));
    f.dialog = YVFinBillWorkflow::dialogFamily(kWindow).dialog;
    // Edit and delete only while the bill is new or back from a failed check; each other status
    // says why not.
    const auto locked = [](const char *action, const char *applied, const char *approved, const char *paid,
                           const char *filed) {
        // One refusal for each status, with its own text: a bill in "030001" gets the approved
        // text, one in "050001" the paid text. A status not listed here is not refused by this
        // lock, so a new status that should block editing needs its own line.
        YVQLock lock = YVQLock::on(QLatin1String(action))
                           .refusedIn({QStringLiteral("020001")}, QLatin1String(applied))
                           .refusedIn({QStringLiteral("030001")}, QLatin1String(approved))
                           .refusedIn({QStringLiteral("050001")}, QLatin1String(paid))
                           .refusedIn({QStringLiteral("060001")}, QLatin1String(filed));
        // Must be the context the texts are marked with below, or their translations are not
        // found. The family's other messages are marked under "YVFinBill" instead.
        lock.textContext = "YVFinBillInfoList";
        return lock;
    };
    // A new bill is of the ship on show.
    YVQLock add = YVQLock::on(QStringLiteral("YVQSYSACTION_ADD"))
                      .needs(QStringLiteral("orgNo"), QT_TRANSLATE_NOOP("YVFinBillInfoList", "Please select a ship."));
    add.textContext = "YVFinBillInfoList";
    f.locks = {add, locked("YVQSYSACTION_EDIT", QT_TRANSLATE_NOOP("YVFinBillInfoList", "This bill has apply to pay the monye.you can not edit."),
                      QT_TRANSLATE_NOOP("YVFinBillInfoList", "This bill has pass approve.you can not edit."),
                      QT_TRANSLATE_NOOP("YVFinBillInfoList", "This bill has already pay the monye.you can not edit."),
                      QT_TRANSLATE_NOOP("YVFinBillInfoList", "This bill has already file on.you can not edit."))
                   .guarding({QStringLiteral("YVFinBillInfoAdd_EditBill")}),
               locked("YVQSYSACTION_DEL", QT_TRANSLATE_NOOP("YVFinBillInfoList", "This bill has apply to pay the monye.you can not delete."),
                      QT_TRANSLATE_NOOP("YVFinBillInfoList", "This bill has pass approve.you can not delete."),
                      QT_TRANSLATE_NOOP("YVFinBillInfoList", "This bill has already pay the monye.you can not delete."),
                      QT_TRANSLATE_NOOP("YVFinBillInfoList", "This bill has already file on.you can not delete."))};
    return f;
}
} // namespace

YVFinBillInfoList::YVFinBillInfoList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(staticMetaObject, QStringLiteral("bills"), owner, parent, billsFamily(),
                      YVFinBillWorkflow::workflow(kWindow, {QStringLiteral("APPLYPAYMENT")}))
{
    setObjectName(QStringLiteral("finBillInfoList"));
    // The filter bar above the toolbar: the date kind, then the range.
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("billFilter"));
    auto *row = new QHBoxLayout(bar);
    row->setSpacing(0);
    row->setContentsMargins(5, 3, 5, 3);
    m_kind = new QButtonGroup(bar);
    // Caption, button id and kKinds entry share one index: id 1 reads "Receipt Date" and filters
    // by invoiceDate, id 2 reads "Bill Date" and filters by accountDate. Reorder both arrays
    // together, or the list is filtered by another date than the one shown.
    const char *const captions[] = {QT_TR_NOOP("Business Date"), QT_TR_NOOP("Receipt Date"), QT_TR_NOOP("Bill Date"),
                                    QT_TR_NOOP("Payment Date")};
    for (int id = 0; id < 4; ++id) {
        auto *button = new QRadioButton(tr(captions[id]), bar);
        button->setObjectName(QLatin1String(kKinds[id]));
        m_kind->addButton(button, id);
        row->addWidget(button);
    }
    m_kind->button(0)->setChecked(true);
    auto *gap = new QLabel(bar);
    gap->setFixedSize(30, 15);
    row->addWidget(gap);
    // Read once for both bounds: on 2024-03-15 the range starts as 2024-01-01 to 2024-03-15.
    const QDate today = YVQClock::today();
    // The kit's date edits: a date is typed where it is clicked.
    m_start = new YVQDateEdit(bar);
    m_end = new YVQDateEdit(bar);
    m_start->setDate(QDate(today.year(), 1, 1));
    m_end->setDate(today);
    for (QDateEdit *edit : {m_start, m_end}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        edit->setCurrentSection(QDateTimeEdit::YearSection);
    }
    m_start->setObjectName(QStringLiteral("startDate"));
    m_end->setObjectName(QStringLiteral("endDate"));
    row->addWidget(m_start);
    row->addWidget(new QLabel(QStringLiteral(" -- "), bar));
    row->addWidget(m_end);
    row->addStretch(1);
    putAboveToolBar(bar);
    // Another kind or date reads the list again (the values above were set before, so they send
    // nothing of their own).
    connect(m_kind, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        // A change of kind toggles two buttons, the old one off and the new one on; only the
        // second reads the list, so one click gives one request.
        if (checked)
            refreshList();
    });
    // Each edit reads the list on its own. To move from January-March to April-May, set the end
    // first: a start of 1 April against an end in March is refused by sendRequest with a warning.
    for (QDateEdit *edit : {m_start, m_end})
        connect(edit, &QDateEdit::dateChanged, this, [this] { refreshList(); });
}

QMap<QString, QString> YVFinBillInfoList::listParams() const
{
    QMap<QString, QString> params = YVQWorkflowList::listParams();
    // Without the button group or a checked button the id is -1, and the request goes without date
    // bounds instead of indexing kKinds out of range.
    const int id = m_kind ? m_kind->checkedId() : -1;
    const QString kind = id >= 0 ? QLatin1String(kKinds[id]) : QString();
    if (!kind.isEmpty()) {
        // The parameter names are made from the kind: with the receipt date chosen they are
        // invoiceDateAst and invoiceDateAed, as in "2024-01-01" and "2024-03-15". Only the chosen
        // kind's pair is added, so the other three dates do not limit the list.
        params.insert(kind + QStringLiteral("Ast"), m_start->date().toString(QStringLiteral("yyyy-MM-dd")));
        params.insert(kind + QStringLiteral("Aed"), m_end->date().toString(QStringLiteral("yyyy-MM-dd")));
    }
    return params;
}

void YVFinBillInfoList::sendRequest(QString requestId, QMap<QString, QString> params)
{
    // Only the list request is checked; a delete, for one, goes out whatever the range says. Equal
    // dates pass and ask for a single day. On a refusal the base is not called, so nothing is
    // sent.
    if (requestId == kGet && m_start && m_start->date() > m_end->date()) {
        warn(tr("The start date can not be after the end date."),
             tr("Please choose a start date before the end date."));
        return;
    }
    YVQWorkflowList::sendRequest(requestId, params);
}

namespace {
// Constructed when the plug-in is loaded. Statics of one source file are initialised from top to
// bottom, so this has to stay below kWindow and kGet. The command list repeats the constructor's;
// change the two together.
const YVQWorkflowJoin<YVFinBillInfoList> joinBills(&billsFamily, [] {
    return YVFinBillWorkflow::workflow(kWindow, {QStringLiteral("APPLYPAYMENT")});
});
} // namespace
