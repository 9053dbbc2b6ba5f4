#ifndef YVQWORKSTATIONLISTS_H
#define YVQWORKSTATIONLISTS_H

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class YVQDtoObject;

// The work station's four groups and eighteen lists, declared by name. The order of the lists is
// their order in their groups, the order of the requests of a refresh and of the window's slots.
// Titles, headers and notices are source texts of the translation context "YVQWorkStation", which
// the window translates them in.
class YVQWorkStationLists
{
    Q_DECLARE_TR_FUNCTIONS(YVQWorkStation)
public:
    // In tab order.
    enum Group { WorkOrders, Alarms, Applications, Approvals, GroupCount };

    struct Column
    {
        QString property;
        const char *header;
        int width; // the least width in pixels; 0 for none of its own
    };

    // One list: where and when it is shown, what fills it and how its rows show, what a
    // double-click on it opens and the notice it gives when it grows.
    struct List
    {
        QString name; // the suffix of its slot and updater: "Wos" for findMyWos, updateMyWosModel
        Group group = WorkOrders;
        const char *title = "";
        QString menuAction; // shown when the user's menu holds this action
        QString appKey;
        QString functionKey;
        QString request; // the request's name and mapping key, to module "sys"
        QString listKey;
        QMap<QString, QString> params;
        YVQDtoObject *(*newRecord)() = nullptr; // a prototype of the rows
        QList<Column> columns;
        QStringList bind;
        // The key property its request filters by, to read one record again after a change to it
        // alone; empty: the list is read whole.
        QString keyProperty;
        const char *trayTitle = "";
        const char *trayMessage = "";
    };

    static const char *groupTitle(Group group);
    static const QList<List> &all();

private:
    static QList<List> declare();
};

#endif
