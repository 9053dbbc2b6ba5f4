#ifndef YVWOSINITWIN_H
#define YVWOSINITWIN_H

#include "YVQAppWinBase.h"
#include "YVQWidget.h"

class YVQCheckBox;
class YVQDateEdit;
class YVQPaneRequest;
class YVQRadioButton;
class YVQReply;
class YVQShipSelect;
class YVQTextEdit;
class YVQToolBar;

// The options of one generation run: the ship, a regular run ("Common") or a complete one ("All
// New", optionally clearing the history), which kinds of job take part, the period and a remark.
// The server generates the work orders; the form only asks, once the user has confirmed.
class YVWosInitWidget : public YVQWidget
{
    Q_OBJECT
    Q_PROPERTY(int formState READ formState)
public:
    YVWosInitWidget(YVQAppWinBase *owner, QWidget *parent);
    int formState() const;

signals:
    // The server has generated the run's work orders (and removed the ones "All New" makes anew).
    void generated();

public slots:
    void openSaveWin();
    void reply(QString requestId, YVQReply *reply);
    void getShipInfo(QString shipNo, QString shipName);

private:
    void setFormState(int state);
    void warn(const QString &text);

    YVQAppWinBase *m_owner;
    YVQPaneRequest *m_requests;
    int m_state = 2;
    QString m_shipNo;
    YVQToolBar *m_toolBar = nullptr;
    YVQShipSelect *m_ship = nullptr;
    YVQRadioButton *m_common = nullptr;
    YVQRadioButton *m_allNew = nullptr;
    YVQCheckBox *m_clearHistory = nullptr;
    YVQCheckBox *m_timed = nullptr;
    YVQCheckBox *m_dated = nullptr;
    YVQDateEdit *m_begin = nullptr;
    YVQDateEdit *m_end = nullptr;
    YVQTextEdit *m_memo = nullptr;
};

// "Wos. Init": the window around the generation form.
class YVWosInitWin : public YVQAppWinBase
{
    Q_OBJECT
public:
    explicit YVWosInitWin(QWidget *parent = nullptr);
    YVWosInitWidget *form() const;

private:
    YVWosInitWidget *m_form;
};

#endif
