#ifndef YVQSEARCHEDIT_H
#define YVQSEARCHEDIT_H

#include "yvqtgui_global.h"

#include <QLineEdit>

class QTimer;

// A line edit that reports its text once the user has stopped typing for a second.
class YVQTGUI_EXPORT YVQSearchEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit YVQSearchEdit(QWidget *parent = nullptr);

    static constexpr int TypingPauseMs = 1000;

signals:
    void timeOut(QString text);

protected slots:
    void keyPressEvent(QKeyEvent *event) override;
    void update();
    void textChangedEvent(const QString &text);

private:
    QTimer *m_timer;
};

#endif
