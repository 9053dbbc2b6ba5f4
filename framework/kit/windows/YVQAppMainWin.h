#ifndef YVQAPPMAINWIN_H
#define YVQAPPMAINWIN_H

#include "YVQAppMainWinBase.h"
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

class QLabel;
class QSplitter;
class QVBoxLayout;
class YVQAction;
class YVQShipSelect;
class YVQTabWidget;
class YVQWindowRights;

enum YVQAppMainWinPos { YVQAppMainWinLeft = 0, YVQAppMainWinRightTop = 1, YVQAppMainWinRightBottom = 2 };

// The standard module main window: a left pane (optionally under a ship picker) and an upper and a
// lower right pane, each a tab widget; and the rights of the window's actions.
//
// Rights fail closed: setMainWinName(code) hides every named YVQAction of the window until the
// server's answer arrives; the granted ones are then shown again and all others stay hidden,
// unnamed ones included. A failed or missing answer leaves every named action hidden. Call it
// once every toolbar and action the window starts with exists. Every pane given to addAppWidget()
// is put under the same answer, before or after it arrives; applyRights() does so for other widgets.
// A dialog or picker open under the window when the answer comes has its named actions put under
// it too; its unnamed ones (Save, Close, OK) are its own and keep what the dialog decides.
class YVQTCORE_EXPORT YVQAppMainWin : public YVQAppMainWinBase
{
    Q_OBJECT
public:
    enum RightsState {
        RightsUnasked, // setMainWinName() not called: the window has no rights check
        RightsPending, // asked, no answer yet
        RightsGranted, // the server answered with the granted names
        RightsRefused  // the answer failed or the question could not be sent
    };

    explicit YVQAppMainWin(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    YVQAppMainWin(bool withShipPicker, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~YVQAppMainWin() override;

    // Puts the widget into a pane as a tab titled with the name; a name already used is ignored.
    void addAppWidget(const QString &name, YVQAppMainWinPos pos, YVQWidget *widget);
    void removeAppWidget(const QString &name);
    YVQWidget *findAppWidget(const QString &name) const;
    QSplitter *getHSplitter() const;
    QSplitter *getVSplitter() const;
    YVQTabWidget *getTabWidget(YVQAppMainWinPos pos) const;
    YVQShipSelect *shipSelect() const;

    QString getShipNo() const;
    QString getShipName() const;
    void setStatusText(const QString &text);

    // Asks the server which actions of this window the user may use (see the class comment).
    void setMainWinName(const QString &code);
    RightsState rightsState() const;
    // Puts the actions under the scope, typically a pane built after setMainWinName(), under the
    // window's rights: only granted actions stay on show. While the answer is out they are all
    // hidden and the granted ones come back with it; after a failed answer they all stay hidden.
    // An unnamed action is never granted. Without a rights check it changes nothing.
    void applyRights(QWidget *scope);

signals:
    void shipChangedSignal(const QString &shipNo, const QString &shipName);
    // The rights answer has been applied (granted: the server answered with a list).
    void rightsApplied(bool granted);

protected:
    bool event(QEvent *event) override;

private slots:
    void rightsAnswered(bool granted);
    void shipChangedSlot(const QString &shipNo, const QString &shipName);

private:
    void initUI();
    void shareColumns();
    bool isGranted(const YVQAction *action) const;
    // The action lies in a window of its own under this one (a dialog or picker it opened).
    bool ownedBySubWindow(const YVQAction *action) const;
    void hideNamedActions(bool gate);

    QMap<QString, YVQWidget *> m_widgets;
    QVBoxLayout *m_mainLayout = nullptr;
    QSplitter *m_hSplitter = nullptr;
    QSplitter *m_vSplitter = nullptr;
    YVQWidget *m_leftColumn = nullptr;
    QVBoxLayout *m_leftLayout = nullptr;
    YVQTabWidget *m_panes[3] = {nullptr, nullptr, nullptr};
    QLabel *m_statusLabel = nullptr;
    bool m_withShipPicker = false;
    YVQShipSelect *m_shipSelect = nullptr;
    // The question to the server and its answer.
    YVQWindowRights *m_rights = nullptr;
    // The actions the rights gate hid while it waits for the answer.
    QList<QPointer<YVQAction>> m_gated;
};

#endif
