#ifndef YVTESTSEED_H
#define YVTESTSEED_H

#include "YVStandinSettings.h"

#include <QList>
#include <QPair>
#include <QString>

// Demo stores seeded once per build and copied for each stand-in a test starts. Seeding a store
// (the demo rows, the grants, hashing every demo user's password) takes a second or more; a copy
// takes milliseconds. A seed is kept for each set of module files, record tables, passwords and
// stand-in library, in the build folder, so every test program of the build shares it.
class YVTestSeed
{
public:
    // What lay() did.
    struct Laid
    {
        bool copied = false; // the store was new and is now a copy of a seed
        // The passwords the seeding set, as the server's newPasswords() gave them then.
        QList<QPair<QString, QString>> passwords;
    };

    // When the settings' store does not exist yet, puts there a copy of the store those settings
    // seed (seeding it first when the build has none). An existing store is left as it is.
    static bool lay(const YVStandinSettings &settings, Laid *laid, QString *error);
    // The folder the seeds are kept in.
    static QString folder();
    // The rounds of the tests' password hashes: a log-in costs what checking its hash does, and
    // the suite logs in well over a thousand times.
    static constexpr int passwordIterations = 1000;
};

#endif
