#ifndef YVQAPPLICATION_H
#define YVQAPPLICATION_H

#include <QApplication>

class QAction;
class YVQWorkbench;

// The application object; its construction runs the whole start-up of the workbench.
class YVQApplication : public QApplication
{
    Q_OBJECT
public:
    YVQApplication(int &argc, char **argv);
    ~YVQApplication() override;

private:
    YVQWorkbench *m_workbench = nullptr;
    QAction *m_helpAction = nullptr;
};

#endif
