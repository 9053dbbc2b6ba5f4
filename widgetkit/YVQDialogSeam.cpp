/*
 * Runs message boxes, dialogs and file dialogs, or answers them without opening any in scripted
 * mode, and keeps an entry for each either way. The run functions first copy what would be shown,
 * then get the answer from Qt, a queue or the handler, and finish in record(), which stores the
 * entry and emits dialogShown. The static functions share the state of one instance, so answers
 * left over from one dialog go to a later one unless reset() drops them.
 */
#include "YVQDialogSeam.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>

class YVQDialogSeam::Private
{
public:
    bool scripted = false;
    // One queue serves message boxes and modal dialogs alike, so answers must be pushed in the
    // order they will be asked for. Dialogs leave it untouched while a handler is set.
    QQueue<int> answers;
    // One entry per file dialog: a pushFiles() call with two paths feeds a single dialog, two
    // pushFile() calls feed two.
    QQueue<QStringList> files;
    std::function<int(QDialog *)> dialogHandler;
    QList<YVQShownDialog> shown;
};

YVQDialogSeam::YVQDialogSeam()
    : d(new Private)
{}

YVQDialogSeam *YVQDialogSeam::instance()
{
    // Created on first use and not deleted, so calls made during static destruction still find it.
    static YVQDialogSeam *seam = new YVQDialogSeam;
    return seam;
}

void YVQDialogSeam::record(const YVQShownDialog &shown)
{
    // Stored before the signal goes out, so a slot that calls lastShown() already finds this
    // entry.
    instance()->d->shown.append(shown);
    emit instance()->dialogShown(shown);
}

static int scriptedBoxAnswer(QMessageBox *box)
{
    if (box->defaultButton())
        return box->standardButton(box->defaultButton());
    const QMessageBox::StandardButtons buttons = box->standardButtons();
    if (buttons.testFlag(QMessageBox::Ok))
        return QMessageBox::Ok;
    // Button values are single bits, tried from the lowest up: Yes | No without a default answers
    // Yes, since 0x4000 is reached before 0x10000.
    for (int bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1) {
        if (buttons.testFlag(QMessageBox::StandardButton(bit)))
            return bit;
    }
    return QMessageBox::NoButton;
}

int YVQDialogSeam::execMessageBox(QMessageBox *box)
{
    YVQShownDialog shown;
    shown.kind = YVQShownDialog::MessageBox;
    shown.title = box->windowTitle();
    shown.text = box->text();
    shown.detail = box->detailedText();
    shown.icon = box->icon();
    shown.buttons = int(box->standardButtons());
    shown.defaultButton = box->defaultButton() ? int(box->standardButton(box->defaultButton())) : 0;
    shown.textFormat = int(box->textFormat());
    shown.textInteraction = int(box->textInteractionFlags());
    Private *d = instance()->d;
    if (d->scripted)
        shown.answer = d->answers.isEmpty() ? scriptedBoxAnswer(box) : d->answers.dequeue();
    else
        shown.answer = box->exec();
    record(shown);
    return shown.answer;
}

int YVQDialogSeam::execDialog(QDialog *dialog)
{
    YVQShownDialog shown;
    shown.kind = YVQShownDialog::Dialog;
    shown.title = dialog->windowTitle();
    shown.text = QString::fromLatin1(dialog->metaObject()->className());
    Private *d = instance()->d;
    if (!d->scripted)
        shown.answer = dialog->QDialog::exec(); // not the override: it may run through here itself
    else if (d->dialogHandler)
        shown.answer = d->dialogHandler(dialog);
    else
        shown.answer = d->answers.isEmpty() ? int(QDialog::Rejected) : d->answers.dequeue();
    // Recorded once the dialog has ended, so a message box opened while it ran is listed ahead of
    // it.
    record(shown);
    return shown.answer;
}

QStringList YVQDialogSeam::runFileDialog(YVQShownDialog::Kind kind, QWidget *parent, const QString &caption,
                                         const QString &dir, const QString &filter,
                                         QFileDialog::Options options)
{
    YVQShownDialog shown;
    shown.kind = kind;
    shown.options = int(options);
    shown.title = caption;
    shown.text = dir;
    shown.detail = filter;
    Private *d = instance()->d;
    if (d->scripted) {
        // With nothing queued the list stays empty, which callers see as a cancelled dialog.
        if (!d->files.isEmpty())
            shown.files = d->files.dequeue();
    } else {
        QString name;
        // Just the save dialog hands the options on to Qt; the other getters leave them at their
        // default.
        switch (kind) {
        case YVQShownDialog::SaveFile:
            name = QFileDialog::getSaveFileName(parent, caption, dir, filter, nullptr, options);
            break;
        case YVQShownDialog::OpenFile:
            name = QFileDialog::getOpenFileName(parent, caption, dir, filter);
            break;
        case YVQShownDialog::OpenFiles:
            shown.files = QFileDialog::getOpenFileNames(parent, caption, dir, filter);
            break;
        default:
            name = QFileDialog::getExistingDirectory(parent, caption, dir);
            break;
        }
        if (!name.isEmpty())
            shown.files << name;
    }
    // An empty path pushed by a test arrives as a list holding one empty string; removing it gives
    // the same empty list as a real cancel.
    shown.files.removeAll(QString());
    record(shown);
    return shown.files;
}

QString YVQDialogSeam::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                       const QString &filter, QFileDialog::Options options)
{
    // value(0) gives an empty string for an empty list. If a script queued several names, the
    // first is returned while the entry lists them all.
    return runFileDialog(YVQShownDialog::SaveFile, parent, caption, dir, filter, options).value(0);
}

QString YVQDialogSeam::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                       const QString &filter)
{
    return runFileDialog(YVQShownDialog::OpenFile, parent, caption, dir, filter).value(0);
}

QStringList YVQDialogSeam::getOpenFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                            const QString &filter)
{
    return runFileDialog(YVQShownDialog::OpenFiles, parent, caption, dir, filter);
}

QString YVQDialogSeam::getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    return runFileDialog(YVQShownDialog::Directory, parent, caption, dir, QString()).value(0);
}

void YVQDialogSeam::setScripted(bool scripted)
{
    instance()->d->scripted = scripted;
}

bool YVQDialogSeam::isScripted()
{
    return instance()->d->scripted;
}

void YVQDialogSeam::pushAnswer(int answer)
{
    instance()->d->answers.enqueue(answer);
}

void YVQDialogSeam::pushFile(const QString &path)
{
    instance()->d->files.enqueue(QStringList(path));
}

void YVQDialogSeam::pushFiles(const QStringList &paths)
{
    instance()->d->files.enqueue(paths);
}

void YVQDialogSeam::setDialogHandler(std::function<int(QDialog *)> handler)
{
    instance()->d->dialogHandler = std::move(handler);
}

QList<YVQShownDialog> YVQDialogSeam::shown()
{
    return instance()->d->shown;
}

YVQShownDialog YVQDialogSeam::lastShown()
{
    // last() may not be called on an empty list, so a default entry is returned instead.
    return instance()->d->shown.isEmpty() ? YVQShownDialog() : instance()->d->shown.last();
}

int YVQDialogSeam::shownCount()
{
    return int(instance()->d->shown.size());
}

void YVQDialogSeam::reset()
{
    // The scripted flag is kept: real dialogs open again after setScripted(false), not after a
    // reset.
    Private *d = instance()->d;
    d->answers.clear();
    d->files.clear();
    d->dialogHandler = nullptr;
    d->shown.clear();
}
