#ifndef YVQJOBPART_H
#define YVQJOBPART_H

#include "yvqshared_global.h"

#include "YVQFieldSpec.h"
#include "YVQRequestSpec.h"

#include <functional>

class YVQDtoObject;
struct YVQRecordFamily;

// One list of the parts a job (a repair order, a work order, a maintenance job) schedules or
// consumes, with its add/edit dialog: what the modules' part panes share. A module declares its
// records, requests, columns and texts here (the texts under its own contexts, so its translation
// set keeps them) and adds what is its own: the list's dialog context and maker, the dialog's
// fitted-parts picker and edit parameters.
struct YVQSHARED_EXPORT YVQJobPart
{
    QString module;
    QByteArray listContext; // text contexts of the module's list and dialog
    QByteArray dialogContext;
    QString rightsPane;
    QString keyProperty;
    QString quantity; // the quantity's property
    QString unit;     // the dialog's unit input, filled with the picked part's unit
    std::function<YVQDtoObject *()> listRecord;
    std::function<YVQDtoObject *()> dialogRecord;
    QStringList bound;
    QList<YVQColumnSpec> columns;
    YVQRequestSpec listGet;
    YVQRequestSpec listDelete;
    YVQRequestSpec dialogGet;
    YVQRequestSpec dialogAdd;
    YVQRequestSpec dialogEdit;
    YVQLookupSpec units; // the unit input's choices
    // List texts (listContext).
    const char *selectToEdit = nullptr;
    const char *selectToDelete = nullptr;
    const char *deleteQuestion = nullptr;
    const char *deleted = nullptr;
    const char *printTitle = nullptr;
    // Dialog texts (dialogContext).
    const char *addTitle = nullptr;
    const char *editTitle = nullptr;
    const char *added = nullptr;
    const char *edited = nullptr;
    const char *partAction = nullptr; // the toolbar's catalogue action
    const char *partName = nullptr;
    const char *nameTip = nullptr;
    const char *quantityCaption = nullptr;
    const char *quantityTip = nullptr;
    const char *unitCaption = nullptr;
    const char *unitTip = nullptr;
    const char *noPart = nullptr;
    const char *noPartDetail = nullptr;
    const char *noQuantity = nullptr;
    const char *noQuantityDetail = nullptr;
    const char *noUnit = nullptr;
    const char *noUnitDetail = nullptr;
    // The part's name input only shows the picked part (it cannot be typed).
    bool nameShownOnly = false;

    // The list: paged, loaded when its job is chosen, add/edit/delete/refresh/print; the parts of
    // the job named by the upstream parameter owner.
    YVQRecordFamily listFamily(const QString &rightsWindow, const QString &owner) const;
    // The dialog: the part (from fitted, for a new part only, or the catalogue), its quantity and
    // unit, each required.
    YVQRecordFamily dialogFamily(const YVQFieldPicker &fitted) const;
};

#endif
