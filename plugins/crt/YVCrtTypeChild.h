#ifndef YVCRTTYPECHILD_H
#define YVCRTTYPECHILD_H

#include "YVQLinkEditor.h"

#include <QVariant>

// Which certificate types are filed under one type of the type tree, ticked in the list of every
// type: the kit's link editor over the type's children, under the name its callers know and with
// the signal they connect.
class YVCrtTypeChild : public YVQLinkEditor
{
    Q_OBJECT
public:
    // param: a string list of the type's number and its shown name.
    YVCrtTypeChild(YVQAppWinBase *owner, QWidget *parent, const QVariant &param);

    static YVQLinkEditorSpec spec();

signals:
    // The server has taken the types filed under the type.
    void crtTypeUpdatedSignal();
};

#endif
