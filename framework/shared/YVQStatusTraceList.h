#ifndef YVQSTATUSTRACELIST_H
#define YVQSTATUSTRACELIST_H

#include "YVQRecordListPane.h"
#include "yvqshared_global.h"

// The warehouse movements of one catalogue item (stock-in, stock-out and stock checks in every
// warehouse), page by page; read-only, with refresh and print.
class YVQSHARED_EXPORT YVQStatusTraceList : public YVQRecordListPane
{
    Q_OBJECT
public:
    // What a module names: its module and window, its request, the captions of the item's name and
    // type and the print's heading (context "YVQShipStock").
    struct Spec
    {
        QString module;
        QString window;
        YVQRequestSpec listGet;
        std::function<YVQDtoObject *()> record; // a movement
        const char *itemName = nullptr;
        const char *itemType = nullptr;
        const char *printTitle = nullptr;
    };
    static YVQRecordFamily family(const Spec &spec);

    YVQStatusTraceList(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent, const Spec &spec);

public slots:
    // The item whose movements are shown; an empty number removes the rows and asks nothing.
    void changeByKey(QString itemNo);
};

#endif
