#ifndef YVREPPARTVARIANT_H
#define YVREPPARTVARIANT_H

#include "YVQRequestSpec.h"

#include <functional>

class YVQDtoObject;

// The two part panes of a repair order differ only in what this table holds: the parts scheduled
// for it and the parts it consumed. One list (YVRepPartList) and one dialog (YVRepPartDialog)
// serve both.
struct YVRepPartVariant
{
    enum Kind { Scheduled, Consumed };
    Kind kind;
    QString rightsPane;  // "PARTSCHEDULED" / "PARTCONSUMPTION"
    QString keyProperty; // "neededPartNo" / "usedPartNo"
    QString quantity;    // "neededPartQty" / "usedPartQty"
    QString listName;    // object names of the list and of its dialog
    QString dialogName;
    std::function<YVQDtoObject *()> listRecord;
    std::function<YVQDtoObject *()> dialogRecord;
    QStringList bound;
    YVQRequestSpec listGet;
    YVQRequestSpec listDelete;
    YVQRequestSpec dialogGet;
    YVQRequestSpec dialogAdd;
    YVQRequestSpec dialogEdit;
    // List texts (context "YVRepPartList").
    const char *quantityColumn;
    const char *unitColumn;
    const char *deleteQuestion;
    // Dialog texts (context "YVRepPartDialog").
    const char *addTitle;
    const char *editTitle;
    const char *edited;
    const char *quantityCaption;
    const char *noPart;
    const char *noPartDetail;
    const char *noQuantity;
    const char *noQuantityDetail;
    const char *noUnit;

    static const YVRepPartVariant &scheduled();
    static const YVRepPartVariant &consumed();
};

#endif
