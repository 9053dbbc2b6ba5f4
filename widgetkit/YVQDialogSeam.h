#ifndef YVQDIALOGSEAM_H
#define YVQDIALOGSEAM_H

#include "yvqtgui_global.h"

#include <QFileDialog>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QMessageBox;
class QWidget;

// What one message box, file dialog or modal dialog showed (or would have shown).
struct YVQTGUI_EXPORT YVQShownDialog
{
    enum Kind { MessageBox, SaveFile, OpenFile, OpenFiles, Directory, Dialog };
    Kind kind = MessageBox;
    QString title;   // window title or file dialog caption
    QString text;    // message text; for file dialogs the start folder; for dialogs the class name
    QString detail;  // detailed text of a message box; for file dialogs the filter
    int icon = 0;    // QMessageBox::Icon
    int buttons = 0; // QMessageBox::StandardButtons
    int defaultButton = 0;
    int textFormat = 0;      // Qt::TextFormat of a message box's text
    int textInteraction = 0; // Qt::TextInteractionFlags of a message box's text
    int answer = 0;          // the button pressed or the dialog's result
    int options = 0;   // QFileDialog::Options of a file dialog
    QStringList files; // the chosen file or folder names (empty when cancelled)
};

// Every message box, question, file dialog and modal dialog of the system runs through this seam.
// In normal use it simply runs them. A test switches it to scripted mode: then nothing modal
// opens; each box or dialog is recorded and answered from the queues the test filled.
class YVQTGUI_EXPORT YVQDialogSeam : public QObject
{
    Q_OBJECT
public:
    static YVQDialogSeam *instance();

    // For the system's code.
    static int execMessageBox(QMessageBox *box);
    static int execDialog(QDialog *dialog);
    // The file dialog asks before an existing file is chosen unless the options say
    // DontConfirmOverwrite (for a caller that asks the user itself, through this seam).
    static QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir = QString(),
                                   const QString &filter = QString(),
                                   QFileDialog::Options options = QFileDialog::Options());
    static QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir = QString(),
                                   const QString &filter = QString());
    static QStringList getOpenFileNames(QWidget *parent, const QString &caption,
                                        const QString &dir = QString(), const QString &filter = QString());
    static QString getExistingDirectory(QWidget *parent, const QString &caption,
                                        const QString &dir = QString());

    // For tests.
    static void setScripted(bool scripted);
    static bool isScripted();
    // The answer to the next message box (a QMessageBox::StandardButton) or modal dialog (a
    // QDialog::DialogCode). Without one, a box answers its default button (else OK, else its
    // first button) and a dialog is rejected.
    static void pushAnswer(int answer);
    // The next file or folder name a file dialog returns; empty text cancels.
    static void pushFile(const QString &path);
    static void pushFiles(const QStringList &paths);
    // Called for every modal dialog in scripted mode, before the answer queue is asked; a handler
    // can fill the dialog's fields and returns its result. An empty function removes it.
    static void setDialogHandler(std::function<int(QDialog *)> handler);
    static QList<YVQShownDialog> shown();
    static YVQShownDialog lastShown();
    static int shownCount();
    // Forgets what was shown, the queued answers and files and the dialog handler.
    static void reset();

signals:
    void dialogShown(const YVQShownDialog &shown);

private:
    YVQDialogSeam();
    static void record(const YVQShownDialog &shown);
    static QStringList runFileDialog(YVQShownDialog::Kind kind, QWidget *parent, const QString &caption,
                                     const QString &dir, const QString &filter,
                                     QFileDialog::Options options = QFileDialog::Options());

    class Private;
    Private *d;
};

#endif
