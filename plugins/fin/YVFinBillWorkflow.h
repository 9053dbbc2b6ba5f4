#ifndef YVFINBILLWORKFLOW_H
#define YVFINBILLWORKFLOW_H

#include "YVQFieldSpec.h"
#include "YVQWorkflow.h"

struct YVQRecordFamily;

// The bill's way from entry to filing, shared by the four bill windows: a new bill ("010001") is
// applied for payment ("020001") and goes to the approver of its ship, who approves it ("030001")
// or sends it back to new; an approved bill is paid ("050001"), then checked (its check status
// `collateCd`: "010001" not checked, "020001" passed, "040001" filed) and filed ("060001"); a
// check error ("040001") sends it back to be applied for again. The server decides every move.
namespace YVFinBillWorkflow {
extern const char *const Module;
// The bill workflow with the commands of one window (APPLYPAYMENT; APPROVE, REJECT; SUREPAYMENT;
// CHECKCORRECT, CHECKERROR, FILED), their rights under the window code.
YVQWorkflow workflow(const QString &window, const QStringList &commands);
// The columns of the bills to decide on (Bill Management, the approval inbox): code, budget
// item, status, amount, currency, payer and payment date.
QList<YVQColumnSpec> decisionColumns(int codeWidth);
// The columns of the bills once approved (payment, check): code, budget item, ship, amount,
// currency, status, and the check status where it counts.
QList<YVQColumnSpec> paidColumns(int codeWidth, bool withCheck);
// A list of a window's bills (FinAccountInfoDetail rows, or the inbox's FinAccountApprove) by
// the ship's "orgNo".
YVQRecordFamily listFamily(const QString &window, const YVQRequestSpec &get, const QList<YVQColumnSpec> &columns,
                           bool inbox = false);
// The bill's detail ("Bill Detail").
YVQRecordFamily detailFamily();
// The bill's approval history.
YVQRecordFamily historyFamily(const QString &window);
// The bill dialog's form (add and edit); the ship comes from the context "shipNo".
YVQRecordFamily dialogFamily(const QString &window);
// The payment dialog's form.
YVQRecordFamily paymentFamily();
} // namespace YVFinBillWorkflow

#endif
