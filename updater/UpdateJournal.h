#ifndef UPDATEJOURNAL_H
#define UPDATEJOURNAL_H

#include <QList>
#include <QString>

#include <functional>

// The record of an install in progress, written before the first file of the installation is
// touched. An install that was cut short (the updater killed, the machine switched off) is found
// by recover() at the next start of the updater or of the main program, which then finishes it
// or, when finishing is not possible, puts the old files back. Either way the installation is a
// complete version again and nothing of the install is left behind.
//
// An install goes through three phases, each recorded before it starts:
//   Copying    every new file is copied next to its destination ("<name>.yvupdate-new"), and every
//              file it replaces gets a second name ("<name>.yvupdate-old": a hard link, or a copy
//              where links cannot be made);
//   Replacing  each new file is renamed over its destination, one atomic step per file;
//   Committing the second names of the replaced files are removed.
// So no name of the installation is ever missing, whenever the process dies: a program started
// then still finds every library it loads. The new content of every file is known by its
// SHA-256, so recovery can tell a new file from an old one wherever it finds it.
class UpdateJournal
{
public:
    enum Phase { Copying, Replacing, Committing };

    struct Entry
    {
        QString name;   // relative to the installation root
        QString sha256; // of the new content
        bool hadPrevious = false;
    };

    enum Outcome {
        NoJournal,  // nothing to do
        CleanedUp,  // an install that had not yet replaced anything was undone
        Finished,   // an install was completed
        RolledBack, // an install could not be completed; the old files are back
        Busy,       // an updater is installing right now
        Failed      // the journal could not be followed; it is kept for the next start
    };

    explicit UpdateJournal(const QString &installRoot);

    // data/tmp/update under the installation root: the journal, its lock and the stage folders.
    static QString updateFolder(const QString &installRoot);
    QString journalPath() const;
    QString lockPath() const;

    static QString incomingPath(const QString &destination);
    static QString previousPath(const QString &destination);

    bool write(Phase phase, const QList<Entry> &entries);
    bool remove();

    // Copies a file whole and on disk (one step).
    static bool copyFile(const QString &from, const QString &to);
    // Gives the file an entry replaces its second name (Copying phase).
    static bool keepPrevious(const QString &installRoot, const Entry &entry);
    // Renames the entry's new file over its destination (Replacing phase).
    static bool putInPlace(const QString &installRoot, const Entry &entry);
    // Removes what the Copying phase made; the installation itself was not touched yet.
    static bool dropCopies(const QString &installRoot, const QList<Entry> &entries);
    // Puts the old files of an install back and removes its new ones; false when a file could not
    // be moved.
    static bool undo(const QString &installRoot, const QList<Entry> &entries);
    // Removes the second names of the replaced files.
    static bool dropPrevious(const QString &installRoot, const QList<Entry> &entries);

    // Finishes or undoes a journalled install found under the installation root. The caller must
    // not hold the install lock. A short account goes to *report.
    static Outcome recover(const QString &installRoot, QString *report = nullptr);

    // Test seam: called before every change the install and the recovery make to the files, with
    // a running step number. When it returns false the process is taken to have died at that
    // point: nothing further is changed. The environment setting YV_INSTALL_KILL_AT_STEP=N makes
    // the process kill itself (SIGKILL) before its step N instead, for tests of the real programs.
    using StepHook = std::function<bool(int step)>;
    static void setStepHook(StepHook hook);
    // True while a step may run; false once the hook stopped the work.
    static bool step();
    static bool stopped();
    static void resetSteps();

private:
    QString m_root;
};

#endif
