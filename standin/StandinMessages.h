#ifndef STANDINMESSAGES_H
#define STANDINMESSAGES_H

#include "StandinTypes.h"

// The stand-in's messages in the client's language. Operations write them in English; a client
// that asks in Chinese gets the Chinese text of every message the table knows (a number or name
// that a message carries keeps its place), and the English one of any other.
namespace StandinMessages {
StandinResult inLanguage(StandinResult result, bool chinese);
QString chinese(const QString &english);
} // namespace StandinMessages

#endif
