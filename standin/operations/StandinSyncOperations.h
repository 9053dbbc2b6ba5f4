#ifndef STANDINSYNCOPERATIONS_H
#define STANDINSYNCOPERATIONS_H

class StandinOperations;

// Ship-shore synchronisation: the per-ship log whose number modulo 4 is the stage of the exchange
// cycle (0 the ship exports, 1 the office imports, 2 the office exports, 3 the ship imports), the
// steps that move it on, and the packages the server builds (extract, separation, exports) or
// receives (imports). Packages are opaque zip files of the file store.
namespace StandinSyncOperations {
void registerOperations(StandinOperations &operations);
} // namespace StandinSyncOperations

#endif
