#ifndef YVTIVRECORDENTRY_H
#define YVTIVRECORDENTRY_H

// Internal to the record library: what the generated code of a record group tells the catalog
// about each of its classes. Name lists end with a null pointer; aliases are name, title pairs.

class YVQDtoObject;

struct YVTivRecordEntry
{
    const char *className;
    YVQDtoObject *(*create)();
    const char *listKey;
    const char *keyProperty;
    const char *checkableProperty;
    const char *const *showProperties;
    const char *const *bindProperties;
    const char *const *aliases;
};

// Called once per record group while the library loads; always true.
bool yvTivRegisterRecords(const YVTivRecordEntry *entries, int count);

#endif
