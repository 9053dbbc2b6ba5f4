/*
 * Puts a thin SQLite file system in front of the default one, able to refuse writes as a full disk
 * would. install() registers it, and files opened through it carry a small header in front of the
 * base file system's own file object. Calls are passed on to the base, but write first asks
 * refused(), which reads the switches set by setFull and failNextWrites. Those switches are atomic
 * and process-wide, so they act on already open files and across threads. install() has to run
 * before the connections that are to be affected are opened.
 */
#include "YVTestFullDisk.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <mutex>

namespace {

// Set once by install(); the file system functions below use it without a null check, which holds
// because SQLite can reach them only after registration.
sqlite3_vfs *s_base = nullptr;
// Static because SQLite keeps the pointer it is given at registration rather than a copy.
sqlite3_vfs s_vfs;
std::atomic<bool> s_full{false};
std::atomic<int> s_failNext{0};
std::atomic<int> s_refusedLog{0};

// A file of the file system: its kind (the flags it was opened with), then the default file system's
// own file.
struct File
{
    // Must stay the first member: SQLite sees this object as a sqlite3_file, whose single member
    // is the methods pointer.
    const sqlite3_io_methods *methods;
    int flags;
    // The base's file object starts right behind this header, in the extra room that szOsFile asks
    // SQLite to allocate.
    sqlite3_file *real() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};

File *fileOf(sqlite3_file *f)
{
    return reinterpret_cast<File *>(f);
}

bool refused(const File *file)
{
    // Other kinds of file, such as temporary ones, are still written while the disk counts as
    // full.
    if (!(file->flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL)))
        return false;
    const bool log = file->flags & SQLITE_OPEN_WAL;
    bool refuse = s_full.load();
    // Only a commit's writes to the log count for failNextWrites (a checkpoint writes the database).
    int next = s_failNext.load();
    // Takes one refusal from the count. A failed exchange reloads next, so the loop tries again
    // until it has taken one or none are left; with a count of 1 and two threads writing, only one
    // is refused. While the disk is full the loop is skipped and the count stays untouched.
    while (!refuse && log && next > 0) {
        if (s_failNext.compare_exchange_weak(next, next - 1))
            refuse = true;
    }
    // Counts log refusals from either switch; refused database or journal writes are not included.
    if (refuse && log)
        ++s_refusedLog;
    return refuse;
}

int close(sqlite3_file *f)
{
    sqlite3_file *real = fileOf(f)->real();
    return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}
int read(sqlite3_file *f, void *buffer, int amount, sqlite3_int64 offset)
{
    sqlite3_file *real = fileOf(f)->real();
    return real->pMethods->xRead(real, buffer, amount, offset);
}
// The refusal comes before the base is called, so a refused write leaves the file as it was, with
// no partial data.
int write(sqlite3_file *f, const void *buffer, int amount, sqlite3_int64 offset)
{
    if (refused(fileOf(f)))
        return SQLITE_FULL;
    sqlite3_file *real = fileOf(f)->real();
    return real->pMethods->xWrite(real, buffer, amount, offset);
}
// Truncating and syncing go through even while the disk is full; only write is ever refused.
int truncate(sqlite3_file *f, sqlite3_int64 size)
{
    sqlite3_file *real = fileOf(f)->real();
    return real->pMethods->xTruncate(real, size);
}
int sync(sqlite3_file *f, int flags)
{
    sqlite3_file *real = fileOf(f)->real();
    return real->pMethods->xSync(real, flags);
}
int fileSize(sqlite3_file *f, sqlite3_int64 *size)
{
    sqlite3_file *real = fileOf(f)->real();
    return real->pMethods->xFileSize(real, size);
}
int lock(sqlite3_file *f, int level)
{
    sqlite3_file *real = fileOf(f)->real();
    return real->pMethods->xLock(real, level);
}
int unlock(sqlite3_file *f, int level)
{
    sqlite3_file *real = fileOf(f)->real();
    return real->pMethods->xUnlock(real, level);
}
int checkReservedLock(sqlite3_file *f, int *out)
{
    sqlite3_file *real = fileOf(f)->real();
    return real->pMethods->xCheckReservedLock(real, out);
}
int fileControl(sqlite3_file *f, int op, void *arg)
{
    sqlite3_file *real = fileOf(f)->real();
    return real->pMethods->xFileControl(real, op, arg);
}
int sectorSize(sqlite3_file *f)
{
    sqlite3_file *real = fileOf(f)->real();
    return real->pMethods->xSectorSize(real);
}
int deviceCharacteristics(sqlite3_file *f)
{
    sqlite3_file *real = fileOf(f)->real();
    return real->pMethods->xDeviceCharacteristics(real);
}
// The log's shared index is reached through these shm calls and not through write, so it stays
// usable while log writes are refused.
int shmMap(sqlite3_file *f, int page, int pageSize, int extend, void volatile **out)
{
    sqlite3_file *real = fileOf(f)->real();
    return real->pMethods->xShmMap(real, page, pageSize, extend, out);
}
int shmLock(sqlite3_file *f, int offset, int n, int flags)
{
    sqlite3_file *real = fileOf(f)->real();
    return real->pMethods->xShmLock(real, offset, n, flags);
}
void shmBarrier(sqlite3_file *f)
{
    sqlite3_file *real = fileOf(f)->real();
    real->pMethods->xShmBarrier(real);
}
int shmUnmap(sqlite3_file *f, int deleteFlag)
{
    sqlite3_file *real = fileOf(f)->real();
    return real->pMethods->xShmUnmap(real, deleteFlag);
}
int fetch(sqlite3_file *f, sqlite3_int64 offset, int amount, void **out)
{
    sqlite3_file *real = fileOf(f)->real();
    return real->pMethods->xFetch(real, offset, amount, out);
}
int unfetch(sqlite3_file *f, sqlite3_int64 offset, void *page)
{
    sqlite3_file *real = fileOf(f)->real();
    return real->pMethods->xUnfetch(real, offset, page);
}

// The entries are positional and must follow the order of sqlite3_io_methods. Version 3 announces
// the shm calls and fetch/unfetch, and since the forwarders call the base's slots unchecked, the
// base's files must provide them too.
const sqlite3_io_methods kMethods = {3,
                                     close,
                                     read,
                                     write,
                                     truncate,
                                     sync,
                                     fileSize,
                                     lock,
                                     unlock,
                                     checkReservedLock,
                                     fileControl,
                                     sectorSize,
                                     deviceCharacteristics,
                                     shmMap,
                                     shmLock,
                                     shmBarrier,
                                     shmUnmap,
                                     fetch,
                                     unfetch};

int open(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *f, int flags, int *outFlags)
{
    File *file = fileOf(f);
    // SQLite calls xClose after a failed open if the methods pointer is set, so it stays null
    // until the base has really opened the file.
    file->methods = nullptr;
    // The requested flags are kept, as their type bits tell refused() whether this is a database,
    // a log or a journal.
    file->flags = flags;
    const int rc = s_base->xOpen(s_base, name, file->real(), flags, outFlags);
    if (rc == SQLITE_OK && file->real()->pMethods)
        file->methods = &kMethods;
    return rc;
}
int remove(sqlite3_vfs *, const char *name, int syncDir)
{
    return s_base->xDelete(s_base, name, syncDir);
}
int access(sqlite3_vfs *, const char *name, int flags, int *out)
{
    return s_base->xAccess(s_base, name, flags, out);
}
int fullPathname(sqlite3_vfs *, const char *name, int size, char *out)
{
    return s_base->xFullPathname(s_base, name, size, out);
}
void *dlOpen(sqlite3_vfs *, const char *name)
{
    return s_base->xDlOpen(s_base, name);
}
void dlError(sqlite3_vfs *, int size, char *out)
{
    s_base->xDlError(s_base, size, out);
}
void (*dlSym(sqlite3_vfs *, void *handle, const char *symbol))(void)
{
    return s_base->xDlSym(s_base, handle, symbol);
}
void dlClose(sqlite3_vfs *, void *handle)
{
    s_base->xDlClose(s_base, handle);
}
int randomness(sqlite3_vfs *, int size, char *out)
{
    return s_base->xRandomness(s_base, size, out);
}
int sleep(sqlite3_vfs *, int micros)
{
    return s_base->xSleep(s_base, micros);
}
int currentTime(sqlite3_vfs *, double *out)
{
    return s_base->xCurrentTime(s_base, out);
}
int lastError(sqlite3_vfs *, int size, char *out)
{
    // The base may leave this slot empty; 0 then stands for no error code.
    return s_base->xGetLastError ? s_base->xGetLastError(s_base, size, out) : 0;
}
int currentTimeInt64(sqlite3_vfs *, sqlite3_int64 *out)
{
    return s_base->xCurrentTimeInt64(s_base, out);
}

} // namespace

void YVTestFullDisk::install()
{
    static std::once_flag once;
    // Once only: on a second run the default found would be s_vfs itself, and every call would
    // forward to itself without end.
    std::call_once(once, [] {
        s_base = sqlite3_vfs_find(nullptr);
        std::memset(&s_vfs, 0, sizeof s_vfs);
        // Version 2 is what makes SQLite look at xCurrentTimeInt64; the system call slots of
        // version 3 stay zero and unannounced.
        s_vfs.iVersion = 2;
        // Room for both parts of a file: with a header of 16 bytes and a base object of 120,
        // SQLite allocates 136.
        s_vfs.szOsFile = int(sizeof(File)) + s_base->szOsFile;
        s_vfs.mxPathname = s_base->mxPathname;
        s_vfs.zName = "yvtest-fulldisk";
        s_vfs.xOpen = open;
        s_vfs.xDelete = remove;
        s_vfs.xAccess = access;
        s_vfs.xFullPathname = fullPathname;
        s_vfs.xDlOpen = dlOpen;
        s_vfs.xDlError = dlError;
        s_vfs.xDlSym = dlSym;
        s_vfs.xDlClose = dlClose;
        s_vfs.xRandomness = randomness;
        s_vfs.xSleep = sleep;
        s_vfs.xCurrentTime = currentTime;
        s_vfs.xGetLastError = lastError;
        s_vfs.xCurrentTimeInt64 = currentTimeInt64;
        // The 1 makes this the default, so connections opened from now on without naming a file
        // system use it; those already open keep theirs.
        sqlite3_vfs_register(&s_vfs, 1);
    });
}

void YVTestFullDisk::setFull(bool full)
{
    s_full = full;
}

void YVTestFullDisk::failNextWrites(int writes)
{
    // Replaces what is left of an earlier count instead of adding to it: 3 followed by 1 leaves 1.
    // It counts single write calls, not commits, and 0 cancels the rest.
    s_failNext = writes;
}

int YVTestFullDisk::refusedLogWrites()
{
    // The total is never reset, so compare readings taken before and after a step.
    return s_refusedLog.load();
}
