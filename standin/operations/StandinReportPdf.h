#ifndef STANDINREPORTPDF_H
#define STANDINREPORTPDF_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A report as a PDF document: its title, the lines under it and its table, on as many A4 pages as
// the rows need, in a font that holds Chinese as well as Latin text (embedded, so that any viewer
// shows it and the text can be searched and copied). The font is loaded with the first document,
// never at the server's start.
namespace StandinReportPdf {
// Empty where no document can be made: fonts need the graphical application object, which a
// program without one (a test run without it) lacks.
QByteArray document(const QString &title, const QStringList &lines, const QStringList &heads,
                    const QList<QStringList> &rows);
} // namespace StandinReportPdf

#endif
