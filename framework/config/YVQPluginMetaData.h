#ifndef YVQPLUGINMETADATA_H
#define YVQPLUGINMETADATA_H

#include "yvqtcore_global.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// What a module plug-in declares of itself in the JSON metadata it is built with
// (Q_PLUGIN_METADATA(IID YVQAppPlugin_iid FILE "<plugin>.json")):
//
//   {"key": "Yorvan.TivApp.Wos", "version": "1.0.0", "translations": ["yvtivwos"],
//    "lends": ["YVPRT_NewWosCmnWin"],
//    "borrows": {"Yorvan.TivApp.Equ": ["YVEQU_NewCwbtTree", "YVEQU_NewEquList"],
//                "Yorvan.TivApp.Rep": ["YVQCORE_OpenAppWin"]}}
//
// "lends" names the New commands of the panes it lends (their Del commands go with them),
// "borrows" the commands it sends to each other plug-in, by that plug-in's key (window hand-overs
// included), "translations" its translation sets: the files <set>_<anything>.qm of the language
// folders, installed when its application is made. The workbench chooses among the plug-ins by the
// declared key and version without loading them, and loads a plug-in's library at the first use of
// its key; a plug-in without a declared key and version is loaded at start-up to be asked. A
// plug-in without metadata declares nothing.
class YVQTCORE_EXPORT YVQPluginMetaData
{
public:
    static YVQPluginMetaData fromJson(const QJsonObject &metaData);

    QString key;
    QString version;
    QStringList translations;
    bool declaresLends = false;
    QStringList lends;
    QMap<QString, QStringList> borrows;

    // What the loaded plug-ins' declarations leave wanting, one line each, said once at start-up:
    // a lender that is not installed (what it would lend stays out), a command a lender does not
    // declare it lends.
    static QStringList lendingGaps(const QList<YVQPluginMetaData> &loaded);

    // Whether the translation file (a file name) is of one of its sets.
    bool ownsTranslation(const QString &fileName) const;
};

#endif
