#ifndef STANDINJOB_H
#define STANDINJOB_H

#include "StandinContext.h"
#include "StandinHttp.h"
#include "StandinStream.h"

#include <QVariant>

#include <memory>

// A request on its way through the server: taken in on the server's thread, waiting its turn,
// run on a worker (once, or a stage at a time), answered on the server's thread again. It holds
// what it needs whole, so that it may move between threads; the context's services are those of
// the worker it runs on at the moment.
struct StandinJob
{
    // What the worker does with it next.
    enum class Stage {
        Run,      // the route's work (a form post)
        Page,     // a page's work (a GET of a page route)
        Download, // finding a stored file and whether it may be sent
        Then,     // what finishes once its slow part (a password's hash) is done
        LongRead, // the next slice of a long list, its turn given
        Slice,    // the next slice of a long write
    };
    // What the server's thread does with it once a worker is done.
    enum class Next {
        Answer,     // send `response`
        Background, // run its slow part off the workers, then Then
        Stream,     // send what its slice made of a long list, the list's end when it is done
        Slice,      // wait for the writer's next turn
        Document,   // make its document on the documents' threads
        Download,   // send the file found, within the shares of downloads
    };

    StandinJob(const StandinRequest &r, const StandinRoute &route, StandinServices services,
               StandinHttp::Respond respond)
        : request(r)
        , services(std::move(services))
        , ctx(this->services, request, route)
        , respond(std::move(respond))
    {}

    StandinRequest request;
    StandinServices services;
    StandinContext ctx;
    StandinHttp::Respond respond;
    // Whose turn it takes: the session's user, or "@" and the address without one.
    QString user;
    // A request for a list, asked whole, of a route that answered a long list before: it waits in
    // a lane of its own among the user's requests (StandinQueue), so that his other reads do not
    // wait behind his lists.
    bool longLane = false;
    bool writes = false;
    bool login = false; // a log-in's own work: before every other write
    quint64 order = 0;  // when it began to wait (smaller: sooner)
    Stage stage = Stage::Run;
    Next next = Next::Answer;
    StandinResponse response;
    // What its work answers, made into `response` only once the transaction it ran in is stored
    // (a change answered as done is a change kept).
    StandinResult result;
    bool answers = false;
    QString outcome;      // what is logged of the answer
    bool dropped = false; // its client went while it ran: nothing is sent
    // A long list's answer, sent as it is read: what the last slice made of it (the answer's head
    // with the first), and whether that was its end.
    std::shared_ptr<StandinStream> stream;
    QByteArray piece;
    bool pieceEnds = false;
    bool sliceAsked = false; // its next slice is asked for: it waits for its turn or is read
    QVariant made;           // what the slow part made
    // A long write (slices that write): the name the rows it removes are kept aside under until it is
    // done (StandinStore::keepRemovedFor), and whether it is being taken back, a slice a turn (its
    // client gone, a failure, a slice not stored), answering `undone` once it is.
    QString keptFor;
    bool undoing = false;
    StandinResult undone;
    // The bytes of the store's write-ahead log once a write's turn was done.
    qint64 logBytes = 0;
    // A page that makes a document holds a place among the documents (StandinDocuments::Ticket).
    bool document = false;
    quint64 ticket = 0;
    // A download found: the stored path, its file on disk, whether it is public and whose it is.
    QString file;
    bool publicFile = false;
    QString fileCompany;

    // Whether part of its work is done (a slice written, a password checked): it never gives its
    // place to another then.
    bool begun() const { return stage == Stage::Then || stage == Stage::Slice; }
};

#endif
