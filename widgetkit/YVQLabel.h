#ifndef YVQLABEL_H
#define YVQLABEL_H

#include "yvqtgui_global.h"

#include <QLabel>

// A field label; a required field's label ends in a red star, added once at construction.
class YVQTGUI_EXPORT YVQLabel : public QLabel
{
    Q_OBJECT
public:
    explicit YVQLabel(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    YVQLabel(const QString &text, QWidget *parent, Qt::WindowFlags f = Qt::WindowFlags());
    YVQLabel(bool required, QWidget *parent, Qt::WindowFlags f = Qt::WindowFlags());
    YVQLabel(bool required, const QString &text, QWidget *parent, Qt::WindowFlags f = Qt::WindowFlags());

private:
    void markRequired();

    bool m_required = false;
};

#endif
