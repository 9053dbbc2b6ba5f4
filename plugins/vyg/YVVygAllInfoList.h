#ifndef YVVYGALLINFOLIST_H
#define YVVYGALLINFOLIST_H

#include "YVQPickerWin.h"
#include "vyg_names.h"

// The voyage template picker of the plan form: the ship's voyages; OK (or a double click) hands
// the chosen voyage back, whose plan the form takes over. Nothing is copied on the server until
// the form is saved, so a form closed unsaved leaves no voyage behind.
class YVVygAllInfoList : public YVQPickerWin
{
    Q_OBJECT
    YV_NAMES(YVVygAllInfoList)
public:
    YVVygAllInfoList(YVQAppWinBase *owner, QWidget *parent, const QString &shipNo);
    static YVQPickerSpec description(const QString &shipNo);
    static YVQRecordFamily family();
};

#endif
