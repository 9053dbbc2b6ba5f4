#ifndef YVQMAINACTIONMANAGER_H
#define YVQMAINACTIONMANAGER_H

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class QWidget;
class YVQMainAction;

// Reads the action file (config/menu/<language>/action.xml, enciphered) into actions and opens
// the module window of an action when it is triggered: the application named by the action's
// module gets "YVQCORE_OpenAppWin" with the action's function key and parameter.
//
// The actions are children of the main window; the manager deletes them when it goes.
class YVQMainActionManager : public QObject
{
    Q_OBJECT
public:
    explicit YVQMainActionManager(QWidget *mainWindow);
    ~YVQMainActionManager() override;

    // False when the file cannot be read or is no action file; the actions read stay.
    bool readActionFile(const QString &path);
    // The action registered last under the name; null for an empty or unknown name.
    YVQMainAction *findAction(const QString &name) const;
    QList<YVQMainAction *> actions() const;

    virtual void executeAction(YVQMainAction *action);

public slots:
    void sltExecute();

private:
    QWidget *m_mainWindow = nullptr;
    QMap<QString, YVQMainAction *> m_byName;
    QList<YVQMainAction *> m_actions;
};

#endif
