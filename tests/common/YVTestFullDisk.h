#ifndef YVTESTFULLDISK_H
#define YVTESTFULLDISK_H

// A disk that fills up when a test says so: a SQLite file system put in front of the default one for
// every connection opened after install(), which refuses writes to a store's files (the database and
// its write-ahead log) as a full disk does (SQLITE_FULL) while full, or the next writes to a log
// asked for. Reads, and removing or shortening files, go on as before.
//
//   YVTestFullDisk::install();          // before the stand-in opens its store
//   YVTestFullDisk::setFull(true);      // every write refused from now on
//   YVTestFullDisk::failNextWrites(1);  // only the next write to a log (a commit's first)
class YVTestFullDisk
{
public:
    static void install();
    static void setFull(bool full);
    static void failNextWrites(int writes);
    // Writes to a write-ahead log refused since install(): each is a commit (or the spill of a long
    // transaction) that could not be stored. Checkpoints, which copy the log into the database, write
    // to the database only and are not counted.
    static int refusedLogWrites();
};

#endif
