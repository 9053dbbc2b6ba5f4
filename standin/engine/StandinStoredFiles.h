#ifndef STANDINSTOREDFILES_H
#define STANDINSTOREDFILES_H

#include "StandinContext.h"

#include <QPair>
#include <QStringList>

// The files of the file store that rows name, in the columns their tables declare under "files"
// (a photo, a scan, a drawing, an attachment), and what a remove does to them: a file goes, and no
// longer counts against its uploader's quota, once the last row naming it is gone for good; the
// records of its upload (a table's "uploads" column) go with it; so does a file an edit replaced (a
// new photo). A delete or edit route does so itself; an
// operation that removes such rows within a transaction of its own reads their files before and
// drops them after its commit.
namespace StandinStoredFiles {
// The stored files held by the rows of the table the conditions name, and by the rows a remove of
// them takes along (a reference declared "cascade", and so on down); empty when no table there
// declares files.
QStringList ofRows(StandinServices &services, const QString &table,
                   const QList<QPair<QString, QString>> &where);
// Of those files, the company's that no row names any more leave the file store and the quota,
// with the records of their upload: the records at once, the files on disk once the transaction
// under way is stored (StandinStore::afterCommit).
void dropUnnamed(StandinServices &services, const QStringList &files, const QString &companyNo);
} // namespace StandinStoredFiles

#endif
