#ifndef STANDINREPORTPDF_H
#define STANDINREPORTPDF_H

#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

// A report as a PDF document: its title, the lines under it and its table, on as many A4 pages as
// the rows need (the table's head on each, the page's number at its foot), in a font that holds
// Chinese as well as Latin text (embedded, so that any viewer shows it and the text can be
// searched and copied).
//
// The report is gathered on a reader, where every text is copied and cut to what a cell shows;
// write() then runs on a thread of its own, since a long report takes a while. The table is laid
// out a row at a time: first every row's height is measured and the pages counted, so that a
// report of more pages than its bound is refused before anything is drawn; then the pages are
// drawn one after another straight into the file, so that what the document holds in memory is
// its rows' texts and one page, however many pages it takes.
class StandinReportPdf
{
public:
    // Characters a cell or a line shows; a longer text is cut, ending in "…".
    static constexpr int kCellLength = 200;

    StandinReportPdf(const QString &title, int pageLimit);

    void addLine(const QString &line);
    void setHeads(const QStringList &heads);
    void addRow(const QStringList &cells);

    // Whether documents can be made in this process, with the font loaded once: fonts need the
    // graphical application object, which a program without one (a test run without it) lacks.
    // Called on the server's thread before the first document, so that the font database is
    // filled there and a worker only reads it.
    static bool available();

    // Writes the PDF file to `out` (open for writing) on any thread once available() holds, and
    // gives the pages it takes. Nothing is written when they are more than its bound. False when
    // the file could not be written whole.
    bool write(QIODevice *out, int *pages) const;

    // A text cut to kCellLength characters (never within a character made of two), ending in "…".
    static QString cut(const QString &text);

private:
    QString m_title;
    int m_pageLimit;
    QStringList m_lines;
    QStringList m_heads;
    QList<QStringList> m_rows;
};

#endif
