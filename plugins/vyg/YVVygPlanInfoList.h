#ifndef YVVYGPLANINFOLIST_H
#define YVVYGPLANINFOLIST_H

#include "YVQWorkflowList.h"
#include "vyg_names.h"

class YVQShipSelect;

// The voyages of one ship, page by page, chosen with the list's own ship selector, in their status
// colours. In plan mode (the plan window) a voyage is planned, edited, manned (crew assigned),
// started and deleted; in trace mode (the trace window) a started voyage is finished in the finish
// form and a finished one filed. The chosen voyage drives the panes below.
class YVVygPlanInfoList : public YVQWorkflowList
{
    Q_OBJECT
    YV_NAMES(YVVygPlanInfoList)
public:
    // Statuses the client knows: the others (planned) are the server's own.
    static const char *const Started;
    static const char *const Finished;
    static const char *const Filed;

    YVVygPlanInfoList(YVQAppWinBase *owner, QWidget *parent, bool planMode);
    static YVQRecordFamily family(bool planMode);
    static YVQWorkflow workflow(bool planMode);

    bool planMode() const;
    QString shipNo() const;
    YVQShipSelect *shipSelect() const;

signals:
    // After the selection: the chosen voyage's real leave time (empty without one).
    void realStatrtTimeSignal(QString realLeaveTime);
    // After the selection: the chosen voyage (empty without one) and an empty text, for the panes
    // that take a voyage with a second text.
    void selectedItemChangedSignal(QString voyageNo, QString unused);

public slots:
    // The crew assignment form for the voyage of the row.
    void openAssignWin(const QVariantMap &row);
    // The finish form for the started voyage of the row, after a question.
    void finishNavigation(const QVariantMap &row);

private:
    void putNewPlanFirst();

    bool m_planMode = true;
    YVQShipSelect *m_shipSelect = nullptr;
};

#endif
