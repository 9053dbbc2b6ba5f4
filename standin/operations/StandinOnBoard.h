#ifndef STANDINONBOARD_H
#define STANDINONBOARD_H

#include <QSet>
#include <QString>
#include <QVariantMap>

class StandinContext;
class StandinStore;

// Where a man and a ship are, read from the rows that make it and nowhere else: a man is on board
// while an assignment of his is signed on and not yet off (whatever his record's status column
// says), and a ship is under way while a voyage of hers is "Navigation Started". The person
// picker, the sign-on, the employee's status and the start of a voyage all ask here.
namespace StandinOnBoard {
// The employee's assignment signed on and not off, of his company; empty when he is ashore.
QVariantMap openAssignment(StandinStore &store, const QString &companyNo, const QString &empNo);
// Every employee of the company on board now.
QSet<QString> employeesOnBoard(StandinStore &store, const QString &companyNo);
// The employee's status as the windows show it: "on board" while he is, else what the office
// recorded ("on shore" or "left"; a record saying "on board" of a man ashore reads "on shore").
QString statusOf(const QString &stored, bool onBoard);
// A voyage as the windows name it ("Qingdao - Shanghai_2026-12-10"; its number where it has no
// name), and the ship it is of.
QString voyageName(StandinStore &store, const QString &voyageNo);
QString shipOfVoyage(StandinStore &store, const QString &voyageNo);
// The ship's voyage under way other than `except`; empty when none is.
QVariantMap voyageUnderWay(StandinStore &store, const QString &companyNo, const QString &shipNo,
                           const QString &except);
// The ship's name in the client's language (its number where it has none).
QString shipName(const StandinContext &ctx, const QString &shipNo);

extern const QString kOnShore;
extern const QString kOnBoard;
extern const QString kLeft;
extern const QString kUnderWay;
} // namespace StandinOnBoard

#endif
