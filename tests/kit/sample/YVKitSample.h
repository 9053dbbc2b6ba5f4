#ifndef YVKITSAMPLE_H
#define YVKITSAMPLE_H

#include "YVQAppMainWin.h"
#include "YVQAppPlugin.h"
#include "YVQModuleApp.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "YVQRecordTreePane.h"

// A test-only module plug-in made of every shape of the pane kit: its window holds a tree of part
// groups, a paged list of the chosen group's parts and the chosen part's detail; the list opens a
// dialog (add, edit, copy) with two lookups and every input kind; it lends its part list to other
// plug-ins ("YVKIT_NewPartList", "YVKIT_DelPartList").

class KitPartList : public YVQRecordListPane
{
    Q_OBJECT
public:
    KitPartList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily partFamily();

public slots:
    // A node of the group tree: its key becomes the list's group.
    void setGroup(const QVariant &node);

protected:
    bool readyToLoad() const override;
};

class KitPartDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    KitPartDetail(YVQAppWinBase *owner, QWidget *parent)
        : YVQRecordDetailPane(owner, parent, KitPartList::partFamily())
    {}
};

class KitPartAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    static constexpr int UnitsLoaded = 2;
    static constexpr int GroupsLoaded = 4;
    KitPartAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key);

protected:
    QWidget *createInput(const YVQFieldSpec &field) override;
    void loadInfo() override;
    void otherReply(const QString &requestId, YVQReply *reply) override;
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
    Q_PLUGIN_METADATA(IID YVQAppPlugin_iid)
    Q_INTERFACES(YVQAppPlugin)
public:
    YVQApp *createApp(YVQWorkbench *workbench) override;
    QString key() override { return QStringLiteral("Yorvan.TivApp.KitSample"); }
    QString version() override { return QStringLiteral("1.0.0"); }
};

#endif
