#ifndef YVSYSCOMPANYCOMBINE_H
#define YVSYSCOMPANYCOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDialogBase.h"
#include "sys_names.h"

#include <QMap>

class YVSysCompany;

// The company information node of the settings window: one form for the record of the company the
// session belongs to. Leaving the node with unsaved input asks first.
class YVSysCompanyCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysCompanyCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily companyFamily();

    YVSysCompany *form() const;
    bool mayLeave() override;

private:
    YVSysCompany *m_form = nullptr;
};

// The form: loads the session's company once, saves it with one edit. The name is required. Reset
// shows the values last loaded or saved; a save that failed leaves them as they were.
class YVSysCompany : public YVSysDialogBase
{
    Q_OBJECT
    YV_NAMES(YVSysCompany)
public:
    YVSysCompany(YVQAppWinBase *owner, QWidget *parent);

    // Whether an input differs from the values last loaded or saved.
    bool hasUnsavedInput() const;

protected:
    void exchangeData(bool toRecord) override;

private:
    QMap<QString, QString> inputValues() const;

    QMap<QString, QString> m_stored;
    QMap<QString, QString> m_sent;
    bool m_loaded = false;
};

#endif
