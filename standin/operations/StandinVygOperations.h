#ifndef STANDINVYGOPERATIONS_H
#define STANDINVYGOPERATIONS_H

#include <QString>
#include <QVariantMap>

class StandinOperations;
class StandinStore;

// The voyages: a new voyage is planned (the stand-in's code "100010"), optionally as a copy of
// another voyage of the company whose preparation items come with it; an edit changes the plan
// but never the status, the ship or what happened at sea (only the transitions move a voyage);
// only a planned voyage may be deleted, with its preparation items, anchorages, items and crew
// assignments; the crew on board a voyage; the edit of an assignment's plan; the items a voyage is
// alarmed of (not finished and due within a day); execution records, which a finished item keeps
// as they are; preparation items and item plans, changed or deleted only while not finished, an
// edit never moving their status or voyage.
namespace StandinVygOperations {
void registerOperations(StandinOperations &operations);
// A crew assignment as the windows show it: the person and the voyage ("Liu Yang (VY003)"), its
// number where the person is unknown.
QString crewOnVoyage(StandinStore &store, const QVariantMap &assignment);
} // namespace StandinVygOperations

#endif
