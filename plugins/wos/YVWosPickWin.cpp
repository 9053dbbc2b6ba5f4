/*
 * Shows a record list as a picking dialog and passes the chosen row to a subclass. The constructor
 * adjusts a copy of the family, gives the list its parameters, wires Confirm and the double click
 * to saveInfo(), and asks for the load last. saveInfo() checks the row against m_required, then
 * calls chosen() and closes.
 */
#include "YVWosPickWin.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"
#include "YVQMessageBox.h"

#include <QTableView>
#include <QVBoxLayout>

YVWosPickList::YVWosPickList(YVQAppWinBase *owner, QWidget *parent, const YVQRecordFamily &family)
    : YVQRecordListPane(QStringLiteral("pick"), owner, parent, family)
{
}

bool YVWosPickList::readyToLoad() const
{
    // setListParam() keeps only parameters with a value.
    return !listParams().isEmpty();
}

YVWosPickWin::YVWosPickWin(QWidget *parent, const YVQRecordFamily &family, const QMap<QString, QString> &params,
                           const QStringList &required, const QString &missingText)
    : YVQAppSubWin(parent, Qt::Dialog)
    , m_required(required)
    , m_missingText(missingText)
{
    // The caller's family is const, so the first load and the toolbar are changed in a copy.
    YVQRecordFamily f = family;
    f.options |= YVQRecordFamily::NoFirstLoad;
    f.toolbar = {QStringLiteral(QT_TRANSLATE_NOOP("YVWosPickList", "Confirm")), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_PRINT")};
    m_list = new YVWosPickList(this, this, f);
    for (auto it = params.begin(); it != params.end(); ++it)
        m_list->setListParam(it.key(), it.value());
    QVBoxLayout *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    setAppLayout(layout);
    // The name must match the toolbar entry set above; without a match only the double click is
    // wired.
    YVQAction *confirm = m_list->getToolbar()->findActionByName(QStringLiteral("Confirm"));
    if (confirm) {
        confirm->setEnabled(false);
        connect(confirm, &QAction::triggered, this, &YVWosPickWin::saveInfo);
        // Confirm is offered once a row with its key is current.
        connect(m_list, &YVQRecordListPane::selectedItemChangedSignal, confirm, [confirm](const QString &key) {
            if (!key.isEmpty())
                confirm->setEnabled(true);
        });
    }
    connect(m_list->getTableView(), &QTableView::doubleClicked, this, &YVWosPickWin::saveInfo);
    // The parameters go in before this call, because readyToLoad() looks at them.
    m_list->refreshList();
}

YVWosPickList *YVWosPickWin::list() const
{
    return m_list;
}

void YVWosPickWin::saveInfo()
{
    // A double click gets here even while Confirm is disabled, so the row is checked here; a
    // property absent from it reads as empty text and is refused too.
    const QVariantMap row = m_list->getCurrentRowData();
    for (const QString &property : std::as_const(m_required)) {
        if (row.value(property).toString().isEmpty()) {
            YVQMessageBox::show(this, tr("Warning"), m_missingText, m_missingText, QMessageBox::Warning,
                                QMessageBox::Ok, QMessageBox::Ok);
            return;
        }
    }
    chosen(row);
    close();
}
