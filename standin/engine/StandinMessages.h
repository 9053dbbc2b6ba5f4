#ifndef STANDINMESSAGES_H
#define STANDINMESSAGES_H

#include "StandinTypes.h"
#include "yvstandin_global.h"

// The stand-in's messages in the client's language. Operations and module files write them in
// English; every message the stand-in can send has its Chinese text in one table
// (StandinMessages.cpp), where "%1" ... "%9" stand for what a message names. A client that asks in
// Chinese gets that text, with each named thing in its place: the names of records, what is done
// to them and of statuses ("The bill", "approved", "Submitted") in Chinese too, numbers and names
// as they are.
namespace StandinMessages {
// Whether a request asks for Chinese: the client's Accept-Language "zh...", or the menu's
// "language" = "chn".
bool chinese(const StandinRequest &request);
// Whether the request names a language at all (Accept-Language, or the menu's "language").
bool namesLanguage(const StandinRequest &request);
StandinResult inLanguage(StandinResult result, bool chinese);
// The text in the client's language; a text the table lacks stays English.
QString text(const QString &english, bool chinese);
YVSTANDIN_EXPORT QString chinese(const QString &english);
// A page of a heading and a sentence (StandinResponse::page) in the client's language.
StandinResponse page(bool chinese, int status, const QString &title, const QString &text);

// The table itself, for the test that holds every message of the sources to it: the sentences
// and the words that fill their places, each with its Chinese text.
YVSTANDIN_EXPORT QList<QPair<QString, QString>> messages();
YVSTANDIN_EXPORT QList<QPair<QString, QString>> terms();
YVSTANDIN_EXPORT QList<QPair<QString, QString>> statusNames();
// The sentences whose places hold words of the module files: the places of a record's name or
// what is done to it (terms), and those of a status's name, each a string of place numbers.
struct Places
{
    QString english;
    QString terms;
    QString statuses;
};
YVSTANDIN_EXPORT QList<Places> places();
} // namespace StandinMessages

#endif
