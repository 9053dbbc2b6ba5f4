#ifndef YVTESTNESTEDLOOPS_H
#define YVTESTNESTEDLOOPS_H

#include <QByteArray>
#include <QString>

#include <functional>

class QNetworkReply;

// Rounds of requests whose finish handlers do what a window's handlers do: the first opens a
// modal box (a nested event loop) and sends twenty requests at once while it is open, the box
// closing only once every answer of the round is in; the second sends a request and waits for its
// answer in a loop of its own, inside the box; others delete their reply at once. A lost answer
// keeps a loop open until the test's wait runs out.
namespace YVTestNestedLoops {

// Sends request number id (unique within the run) and returns its reply.
using Send = std::function<QNetworkReply *(int id)>;
// Whether the answer to request id is the right one (empty error text) or what is wrong with it.
using Check = std::function<QString(int id, QNetworkReply *reply, const QByteArray &body)>;

// Runs the rounds, each starting with `burst` requests at once. Returns what went wrong (empty
// when every answer arrived exactly once and was right); *sent is the number of requests made.
QString run(int rounds, int burst, const Send &send, const Check &check, int *sent = nullptr);

} // namespace YVTestNestedLoops

#endif
