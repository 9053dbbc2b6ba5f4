#ifndef YVSYSDIALOGBASE_H
#define YVSYSDIALOGBASE_H

#include "YVQRecordDialog.h"
#include "YVSysListBase.h"

// Base of the add and edit dialogs of the settings window (AddMode adds, EditMode edits the record
// with the dialog's key); not modal, so the list stays usable while dialogs are open.
class YVSysDialogBase : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVSysDialogBase(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent, int mode,
                    const QString &key, YVQRecordFamily family, const QMap<QString, QString> &context = {})
        : YVQRecordDialog(texts, owner, parent, mode, key, YVSysListBase::settingsFamily(std::move(family)),
                          context)
    {}

protected:
    // For dialogs that override hooks: build, then call setUp() at the end of the constructor.
    YVSysDialogBase(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent, int mode,
                    const QString &key, YVQRecordFamily family, Construction construction)
        : YVQRecordDialog(texts, owner, parent, mode, key, YVSysListBase::settingsFamily(std::move(family)),
                          construction)
    {}
};

#endif
