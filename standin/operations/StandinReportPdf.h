#ifndef STANDINREPORTPDF_H
#define STANDINREPORTPDF_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A report as a PDF document: its title, the lines under it and its table, on as many A4 pages as
// the rows need (the table's head on each, the page's number at its foot), in a font that holds
// Chinese as well as Latin text (embedded, so that any viewer shows it and the text can be
// searched and copied).
//
// The report is gathered on the server's thread, where every text is copied and cut to what a
// cell shows; document() then runs on a worker thread, since a long report takes a while. Both the
// time and the size stay bounded: a text longer than a cell's bound ends in an ellipsis, and a
// report of more pages than its bound is refused instead of being drawn.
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

    // The PDF file, made on any thread once available() holds; empty when the report takes more
    // pages than its bound. `pages` is given the pages it takes.
    QByteArray document(int *pages) const;

    // A text cut to kCellLength characters (never within a character made of two), ending in "…".
    static QString cut(const QString &text);

private:
    QString html() const;

    QString m_title;
    int m_pageLimit;
    QStringList m_lines;
    QStringList m_heads;
    QList<QStringList> m_rows;
};

#endif
