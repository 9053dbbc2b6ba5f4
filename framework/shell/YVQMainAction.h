#ifndef YVQMAINACTION_H
#define YVQMAINACTION_H

#include <QAction>
#include <QString>

// One action of the action file: a menu entry's look (text, icon, tip, shortcut) and the module
// window it opens (application key, function key and parameter).
class YVQMainAction : public QAction
{
    Q_OBJECT
public:
    // The caption becomes the text; the reader sets the name as object name.
    YVQMainAction(const QString &name, const QString &caption, QObject *parent);

    void setModule(const QString &module);
    void setFunc(const QString &func);
    void setParam(const QString &param);
    QString getModule() const;
    QString getFunc() const;
    QString getParam() const;

private:
    QString m_module;
    QString m_func;
    QString m_param;
};

#endif
