#ifndef YVQSELECTIONSOURCE_H
#define YVQSELECTIONSOURCE_H

#include "yvqtcore_global.h"

#include <QObject>
#include <QVariantMap>

// What a pane tells the panes that follow it: the values of its current selection (a row's bound
// values, a node's, or what the pane names itself), an empty map when nothing is selected any
// more. It lives as a child of its pane, so a window, or another plug-in that borrowed the pane,
// finds it with of() and connects to selected() with a function pointer.
class YVQTCORE_EXPORT YVQSelectionSource : public QObject
{
    Q_OBJECT
public:
    explicit YVQSelectionSource(QObject *pane);
    ~YVQSelectionSource() override;

    // The pane's own source (null when the pane announces nothing).
    static YVQSelectionSource *of(const QObject *pane);
    // The values last announced.
    QVariantMap current() const;

public slots:
    void announce(const QVariantMap &values);

signals:
    void selected(const QVariantMap &values);

private:
    QVariantMap m_current;
};

#endif
