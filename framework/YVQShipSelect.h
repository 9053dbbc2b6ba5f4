#ifndef YVQSHIPSELECT_H
#define YVQSHIPSELECT_H

#include "YVQWidget.h"
#include "yvqtcore_global.h"
#include <QVariant>

class QHBoxLayout;
class YVQAppWinBase;
class YVQLabel;
class YVQLineEdit;
class YVQToolButton;

// The field with which a window chooses the ship it works on: a label "Ship", the ship's name and
// a "..." button. It starts from the workbench's current ship; a pick becomes the workbench's
// current ship. On board a ship the button is hidden.
class YVQTCORE_EXPORT YVQShipSelect : public YVQWidget
{
    Q_OBJECT
public:
    YVQShipSelect(YVQAppWinBase *owner, YVQWidget *parent = nullptr, const QVariant &value = QVariant());
    ~YVQShipSelect() override;

    QString getShipNo() const;
    QString getShipName() const;
    QHBoxLayout *getHBoxLayout() const;
    YVQToolButton *pickButton() const;

public slots:
    // Takes a picked ship: shows it, makes it the workbench's current ship and emits shipChanged.
    void setShip(const QString &shipNo, const QString &shipName);

signals:
    void shipChanged(const QString &shipNo, const QString &shipName);
    // The "..." button was pressed: the owner may offer its ship list.
    void pickRequested();

private:
    YVQAppWinBase *m_owner = nullptr;
    QString m_shipNo;
    QString m_shipName;
    QHBoxLayout *m_layout = nullptr;
    YVQLabel *m_label = nullptr;
    YVQToolButton *m_button = nullptr;
    YVQLineEdit *m_edit = nullptr;
};

#endif
