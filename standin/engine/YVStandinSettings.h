#ifndef YVSTANDINSETTINGS_H
#define YVSTANDINSETTINGS_H

#include "yvstandin_global.h"

#include <QString>

#include <functional>

// Everything the stand-in can be told. Defaults serve the demo; an INI file (section [standin])
// or the program's options override them.
struct YVSTANDIN_EXPORT YVStandinSettings
{
    quint16 port = 8642;           // 0: any free port (tests)
    QString storePath;             // the SQLite file
    QString filesDir;              // uploaded files
    QString modulesDir;            // folders of module files (*.json), separated as in PATH
    qint64 sessionLifetime = 1800; // seconds a session lives without use
    bool singleLogin = true;       // a new log-in of a user ends the user's older sessions
    bool seedDemo = true;          // write the modules' demo rows into a new store
    QString adminPassword;         // empty: generated at the first start and printed once
    QString officerPassword;       // likewise for the demo officer
    QString recordsDir;            // folders of the client's record tables (*.records), as modulesDir
    // Limits of a careful server.
    qint64 formBodyLimit = 1024 * 1024;          // bytes of a form request's body
    qint64 uploadBodyLimit = 64 * 1024 * 1024;   // bytes of an upload's body (with a live session)
    int uploadsPerUser = 4;                      // uploads of one user under way at once
    qint64 uploadQuotaPerUser = qint64(1) << 30; // bytes of files one user may keep in the store
    int downloadsPerUser = 4;                    // downloads of one user under way at once
    int downloadsPerAddress = 16;                // downloads to one address under way at once
    // A download, or any answer, the client takes nothing of for this long is dropped with its connection.
    int downloadIdleTimeoutMs = 60000;
    // Bytes of a connection's answers waiting unsent at which its next request waits until the
    // client has taken some: a client that sends requests and reads none holds about this much
    // (and one answer, or one slice of a long list) on each connection, however many it sends.
    qint64 unsentAnswerLimit = 256 * 1024;
    // Bytes of one answer that is not a list (a record read): a larger one is refused. A list is sent
    // whatever its size.
    qint64 answerLimit = 16 * 1024 * 1024;
    // Threads that run requests which only read, each with its own connection to the store; one
    // more runs every request that writes. One user's requests hold all readers but one at most.
    int readers = 4;
    // Slices of long reads (lists longer than one slice, sent as they are read) read at once, whoever
    // asks, each on a reader (at most all readers but one); the others wait their turn.
    int longReadsAtOnce = 4;
    // The store's write-ahead log: the bytes its file is cut back to whenever it begins again, and
    // past which the writer has it begin again between two of its turns (reads that see an older
    // state given up to 100 ms to end their slices); and after this many ms with nothing to do,
    // it is copied into the store whole and its file emptied.
    qint64 walLimit = 16 * 1024 * 1024;
    int walIdleMs = 2000;
    int downloadStallMs = 5000; // a download stalled this long (the client takes nothing) may make room for a newcomer
    // Bytes a second a download keeps up at least: one without a session that has fallen behind this
    // pace (after downloadStallMs), or taken nothing for downloadStallMs, may be closed for another
    // download without a session when their share is full. One that keeps up finishes.
    qint64 downloadMinRate = 16 * 1024;
    // Downloads without a session (published update files) under way at once, from one address and
    // in all: a small share of the connections, so that those stalled cannot keep log-ins out.
    int anonymousDownloadsPerAddress = 4;
    int anonymousDownloads = 32;
    // A download without a session that has run this long may be closed for another of the same
    // address when that address's share is full, however it keeps up: every local client comes
    // from 127.0.0.1, and a few reading slowly cannot hold its share from the others for longer.
    int anonymousDownloadMs = 60000;
    int requestIdleTimeoutMs = 10000;  // a started request that sends nothing for this long is dropped
    int requestTimeoutMs = 60000;      // a request must arrive whole within this
    qint64 requestMinRate = 1024;      // bytes a second: a body arriving slower may make room for a newcomer
    int keepAliveTimeoutMs = 120000;   // an unused connection is closed after this
    int maxConnections = 256;          // beyond this the stalest idle connection makes room
    int loginConnections = 16;         // of them kept for log-ins (at most an eighth)
    int connectionsPerUser = 16;       // of the rest held at once by the requests of one user
    int loginFreeFailures = 5;         // log-in attempts of one name checked at once before they are paced
    int loginAddressFreeFailures = 20; // likewise for one address
    int loginMaxDelay = 15;            // seconds: the ceiling of the growing spacing between checks
    int minPasswordLength = 8;         // of a changed or reset password
    // PBKDF2 rounds of a password hash made from now on (a stored hash keeps its own). Set by code
    // only: the tests' stores hash with fewer, since every log-in costs the rounds of its hash.
    int passwordIterations = 100000;
    // Report PDF files are made on threads of their own, this many at once, with this many more
    // waiting their turn; one asked for beyond is answered 503. A report of more pages than
    // reportPdfPages is refused, its pages counted before one is drawn: the bound holds the 20,000
    // rows a report shows with Chinese texts as long as a cell shows.
    int reportPdfThreads = 2;
    int reportPdfsWaiting = 4;
    int reportPdfsPerUser = 2; // of those made or waiting, one user's at most
    int reportPdfPages = 5000;
    // Set by code only: called on a report file's thread before the file is made. Tests hold the
    // files there to keep the pool's places taken as long as they look, without files that take long.
    std::function<void()> beforeReportPdf;
    QString cipherKey = QStringLiteral("5937204618");
    QString cipherIv = QStringLiteral("71930582");
    // "chn" or "eng": the interface language written into the client's login settings along with
    // its configuration; empty leaves the language of existing login settings (English when new).
    QString clientLanguage;

    // Reads the [standin] section of an INI file over the defaults.
    static YVStandinSettings fromFile(const QString &path);
    // The module files of the installation tree, or of the source tree while it is being built.
    static QString defaultModulesDir();
    // The record tables of the installation tree, or of the source tree while it is being built.
    static QString defaultRecordsDir();
};

#endif
