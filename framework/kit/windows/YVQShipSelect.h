#ifndef YVQSHIPSELECT_H
#define YVQSHIPSELECT_H

#include "YVQWidget.h"
#include "yvqtcore_global.h"
#include <QVariant>

class QHBoxLayout;
class YVQAppWinBase;
class YVQLabel;
class YVQLineEdit;
class YVQShipListWin;
class YVQToolButton;

// The field with which a window chooses the ship it works on: a label "Ship", the ship's name and
// a "..." button opening the company's ship list. It starts from the workbench's current ship; a
// pick becomes the workbench's current ship. On board a ship the button is hidden.
class YVQTCORE_EXPORT YVQShipSelect : public YVQWidget
{
    Q_OBJECT
public:
    YVQShipSelect(YVQAppWinBase *owner, YVQWidget *parent = nullptr, const QVariant &value = QVariant());
    ~YVQShipSelect() override;

    QString getShipNo() const;
    QString getShipName() const;
    // The field's row, after whose button a caller may add widgets of its own.
    QHBoxLayout *getHBoxLayout() const;

public slots:
    // A pick: when the number differs, shows the ship, makes it the workbench's current ship
    // (not on board) and emits shipChanged.
    void changeByKey(const QString &shipNo, const QString &shipName);

signals:
    void shipChanged(const QString &shipNo, const QString &shipName);

private slots:
    void openShipWin();

private:
    // Shows the ship's name whole: the field is never narrower than the name (nor than a usual
    // one), so a window's column with the picker is not squashed to a few letters.
    void showName(const QString &name);
    YVQAppWinBase *m_owner = nullptr;
    YVQShipListWin *m_shipListWin = nullptr;
    QString m_shipNo;
    QString m_shipName;
    QHBoxLayout *m_layout = nullptr;
    YVQLabel *m_label = nullptr;
    YVQToolButton *m_button = nullptr;
    YVQLineEdit *m_edit = nullptr;
};

#endif
