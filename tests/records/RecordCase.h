#ifndef RECORDCASE_H
#define RECORDCASE_H

#include <QList>
#include <QObject>
#include <QVariant>

class YVQDtoObject;

// The compiled accessors of one record class, generated from the record tables, so that one test
// can reach every constructor, bulk setter, getter and setter of every class by position.
struct RecordCase
{
    const char *className;
    const char *const *properties; // declaration order, ends with nullptr
    const char *const *types;      // type of each property, same order
    const char *const *getters;    // getter kind of each property: "plain", "cut" or "iso"
    YVQDtoObject *(*create)(QObject *parent);
    YVQDtoObject *(*createAll)(const QVariantList &values);
    void (*setAll)(YVQDtoObject *record, const QVariantList &values);
    QVariant (*get)(const YVQDtoObject *record, int index);
    void (*set)(YVQDtoObject *record, int index, const QVariant &value);
};

bool registerRecordCases(const RecordCase *cases, int count);
const QList<const RecordCase *> &recordCases();
const RecordCase *recordCase(const QString &className);

#endif
