#ifndef STANDINRECORDS_H
#define STANDINRECORDS_H

#include "StandinTypes.h"

#include <QMap>

// The client's record tables (*.records): a module table that names a record takes the record's
// fields as its columns and the record's key as its key, so a family's fields are written once.
class StandinRecords
{
public:
    struct Record
    {
        QList<StandinColumn> columns;
        QString key;
    };

    // Reads every *.records file below each folder; false with a reason on a table it cannot read.
    bool loadDirectory(const QString &dir, QString *error);
    bool loadText(const QString &text, const QString &origin, QString *error);
    const Record *record(const QString &name) const;

private:
    QMap<QString, Record> m_records;
};

#endif
