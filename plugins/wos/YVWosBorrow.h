#ifndef YVWOSBORROW_H
#define YVWOSBORROW_H

#include <QPointer>
#include <QString>
#include <QVariantMap>

class QWidget;
class YVQAppWinBase;
class YVQWidget;

// A pane another plug-in lends to a work-order window: asked for with the lender's New command,
// handed back with its Del command. When the lender is not loaded (or lends nothing) the window
// goes on without the pane; the warnings say which.
class YVWosBorrow
{
public:
    YVWosBorrow(const QString &appKey, const QString &newCommand, const QString &deleteCommand);
    ~YVWosBorrow();

    // The lent pane with the window as owner and parent as its parent; null when none was lent.
    YVQWidget *borrow(YVQAppWinBase *window, QWidget *parent, const QVariantMap &extra = QVariantMap());
    YVQWidget *pane() const;
    // Hands the pane back (also when none was lent, as the lender expects); safe to call twice.
    void handBack();

private:
    QString m_appKey;
    QString m_newCommand;
    QString m_deleteCommand;
    QPointer<YVQWidget> m_pane;
    bool m_asked = false;
};

#endif
