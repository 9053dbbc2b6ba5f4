#ifndef YVKITSAMPLE_H
#define YVKITSAMPLE_H

#include "YVQAppMainWin.h"
#include "YVQAppPlugin.h"
#include "YVQModuleApp.h"
#include "YVQPickerWin.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQRecordFamily.h"
#include "YVQRecordListPane.h"
#include "YVQRecordTreePane.h"

// A test-only module plug-in made of every shape of the pane kit: its window holds a tree of part
// groups, a paged list of the chosen group's parts and the chosen part's detail; the list opens a
// dialog (add, edit, copy) declared whole: two lookups, a picker, defaults and every input kind.
// It lends its part list ("YVKIT_NewPartList", "YVKIT_DelPartList") and a group pick window
// ("YVKIT_NewGroupPicker", "YVKIT_DelGroupPicker") to other plug-ins.

class KitPartList : public YVQRecordListPane
{
    Q_OBJECT
public:
    KitPartList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily partFamily();

public slots:
    // A node of the group tree (its bound values) or a group number: the list's group.
    void setGroup(const QVariant &node);
};

class KitPartDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    KitPartDetail(YVQAppWinBase *owner, QWidget *parent)
        : YVQRecordDetailPane(staticMetaObject, owner, parent, KitPartList::partFamily())
    {}
};

// The part dialog; its context names the list's group ("groupNo").
class KitPartAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    KitPartAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
               const QMap<QString, QString> &context = {})
        : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, KitPartList::partFamily(), context)
    {}
};

class KitSampleMainWin : public YVQAppMainWin
{
    Q_OBJECT
public:
    KitSampleMainWin();
};

class KitSampleApp : public YVQModuleApp
{
    Q_OBJECT
public:
    KitSampleApp(QObject *parent, YVQWorkbench *workbench);
};

class KitSamplePlugin : public QObject, public YVQAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID YVQAppPlugin_iid FILE "YVKitSample.json")
    Q_INTERFACES(YVQAppPlugin)
public:
    YVQApp *createApp(YVQWorkbench *workbench) override;
    QString key() override { return QStringLiteral("Yorvan.TivApp.KitSample"); }
    QString version() override { return QStringLiteral("1.0.0"); }
};

#endif
