#include "StandinReportPdf.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <limits>

namespace {

// The CJK font the installation's packages bring (fonts-wqy-microhei). Where it is missing the
// platform's own fonts stand in, which may lack Chinese.
const QString kFontFile = QStringLiteral("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");

// Loaded by the first call, which available() makes on the server's thread.
QString fontFamily()
{
    static const QString family = [] {
        const QStringList families =
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(kFontFile));
        return families.isEmpty() ? QStringLiteral("sans-serif") : families.first();
    }();
    return family;
}

constexpr int kResolution = 300;
constexpr qreal kMillimetre = kResolution / 25.4;

// A text in one font on the writer: one line where it fits, else broken between words (anywhere
// in a word longer than the line), every line as high as the font's line spacing.
class Text
{
public:
    Text(const QFont &font, QPdfWriter *writer)
        : m_font(font)
        , m_writer(writer)
        , m_metrics(font, writer)
    {}

    qreal lineHeight() const { return m_metrics.lineSpacing(); }
    qreal advance(const QString &text) const { return m_metrics.horizontalAdvance(text); }

    // The lines `text` takes within `width`, of which `advance` is its width on one line.
    int lines(const QString &text, qreal advance, qreal width) const
    {
        if (advance <= width)
            return 1;
        QTextLayout layout(text, m_font, m_writer);
        return layOut(layout, width);
    }

    // Draws at most `most` lines of `text` with its top left at `at`.
    void draw(QPainter *painter, const QString &text, qreal advance, qreal width, QPointF at, int most) const
    {
        if (advance <= width) {
            painter->setFont(m_font);
            painter->drawText(at + QPointF(0, m_metrics.ascent()), text);
            return;
        }
        QTextLayout layout(text, m_font, m_writer);
        const int count = std::min(layOut(layout, width), most);
        for (int i = 0; i < count; ++i)
            layout.lineAt(i).draw(painter, at);
    }

private:
    int layOut(QTextLayout &layout, qreal width) const
    {
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        int count = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, count * lineHeight()));
            ++count;
        }
        layout.endLayout();
        return std::max(count, 1);
    }

    QFont m_font;
    QPdfWriter *m_writer;
    QFontMetricsF m_metrics;
};

// The widths of the table's columns within `room`, from the widest text of each on one line
// (`natural`): all of them where they fit, spread over the room; else the columns narrower than
// an equal share keep their width and the others share the rest as their texts' widths stand.
QList<qreal> columnWidths(const QList<qreal> &natural, qreal room)
{
    const int count = int(natural.size());
    QList<qreal> widths(count, 0);
    if (count == 0)
        return widths;
    qreal total = 0;
    for (qreal n : natural)
        total += n;
    if (total <= room) {
        for (int i = 0; i < count; ++i)
            widths[i] = total > 0 ? natural.at(i) * room / total : room / count;
        return widths;
    }
    QList<bool> fixed(count, false);
    for (;;) {
        qreal left = room;
        qreal wide = 0;
        for (int i = 0; i < count; ++i) {
            if (fixed.at(i))
                left -= widths.at(i);
            else
                wide += natural.at(i);
        }
        bool changed = false;
        for (int i = 0; i < count; ++i) {
            if (fixed.at(i))
                continue;
            const qreal share = natural.at(i) * left / wide;
            if (natural.at(i) <= share || natural.at(i) <= room / count) {
                widths[i] = natural.at(i);
                fixed[i] = true;
                changed = true;
            } else {
                widths[i] = share;
            }
        }
        if (!changed)
            return widths;
    }
}

} // namespace

StandinReportPdf::StandinReportPdf(const QString &title, int pageLimit)
    : m_title(cut(title))
    , m_pageLimit(pageLimit)
{}

void StandinReportPdf::addLine(const QString &line)
{
    m_lines << cut(line);
}

void StandinReportPdf::setHeads(const QStringList &heads)
{
    m_heads.clear();
    for (const QString &head : heads)
        m_heads << cut(head);
}

void StandinReportPdf::addRow(const QStringList &cells)
{
    QStringList row;
    for (const QString &cell : cells)
        row << cut(cell);
    m_rows << row;
}

QString StandinReportPdf::cut(const QString &text)
{
    // Breaks and runs of blanks show as one blank, as on the report's page.
    const QString plain = text.simplified();
    if (plain.size() <= kCellLength)
        return plain;
    qsizetype keep = kCellLength - 1;
    if (plain.at(keep - 1).isHighSurrogate())
        --keep;
    return plain.left(keep) + QChar(0x2026);
}

bool StandinReportPdf::available()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    fontFamily();
    return true;
}

bool StandinReportPdf::write(QIODevice *out, int *pages) const
{
    QPdfWriter writer(out);
    writer.setTitle(m_title);
    writer.setCreator(QStringLiteral("YorvanStandin"));
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    QFont font(fontFamily(), 9);
    QFont bold = font;
    bold.setBold(true);
    QFont large(fontFamily(), 14);
    large.setBold(true);
    const Text body(font, &writer);
    const Text head(bold, &writer);
    const Text title(large, &writer);

    const qreal width = writer.width();
    const qreal footer = 2 * body.lineHeight();
    const qreal height = writer.height() - footer;
    const qreal padX = 1.2 * kMillimetre;
    const qreal padY = 0.8 * kMillimetre;
    const qreal gap = 2 * kMillimetre;
    const int columns = int(m_heads.size());

    // The title and the lines under it, above the table on the first page.
    const qreal titleAdvance = title.advance(m_title);
    qreal top = title.lines(m_title, titleAdvance, width) * title.lineHeight() + gap;
    QList<qreal> lineAdvances;
    for (const QString &line : m_lines) {
        lineAdvances << body.advance(line);
        top += body.lines(line, lineAdvances.last(), width) * body.lineHeight();
    }
    top += gap;

    // Every cell's width on one line, measured once; the columns' widths from the widest.
    QList<qreal> headAdvances;
    QList<qreal> natural;
    for (const QString &h : m_heads) {
        headAdvances << head.advance(h);
        natural << headAdvances.last() + 2 * padX;
    }
    QList<qreal> advances;
    advances.reserve(m_rows.size() * columns);
    for (const QStringList &row : m_rows) {
        for (int c = 0; c < columns; ++c) {
            advances << body.advance(row.value(c));
            natural[c] = std::max(natural.at(c), std::min(advances.last() + 2 * padX, width));
        }
    }
    const QList<qreal> widths = columnWidths(natural, width);

    // Every row's lines, and the rows each page begins with: the pages are counted before one is
    // drawn. A row taller than a page shows what a page holds of it.
    int headLines = 1;
    for (int c = 0; c < columns; ++c)
        headLines =
            std::max(headLines, head.lines(m_heads.at(c), headAdvances.at(c), widths.at(c) - 2 * padX));
    const qreal headHeight = headLines * head.lineHeight() + 2 * padY;
    const int mostLines = std::max(1, int((height - headHeight - 2 * padY) / body.lineHeight()));
    QList<int> rowLines;
    rowLines.reserve(m_rows.size());
    QList<int> pageStarts{0};
    qreal y = top + headHeight;
    for (int r = 0; r < m_rows.size(); ++r) {
        int lines = 1;
        for (int c = 0; c < columns; ++c)
            lines = std::max(lines, body.lines(m_rows.at(r).value(c), advances.at(r * columns + c),
                                               widths.at(c) - 2 * padX));
        lines = std::min(lines, mostLines);
        rowLines << lines;
        const qreal rowHeight = lines * body.lineHeight() + 2 * padY;
        if (y + rowHeight > height && r > pageStarts.last()) {
            pageStarts << r;
            y = headHeight;
        }
        y += rowHeight;
    }
    *pages = int(pageStarts.size());
    if (*pages > m_pageLimit)
        return true;

    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const QPen border(QColor(0x99, 0x99, 0x99), 0.2 * kMillimetre);
    const QPen ink(Qt::black);
    const auto drawRow = [&](qreal at, const Text &text, const QStringList &cells, const qreal *cellAdvances,
                             int lines, bool shaded) {
        const qreal rowHeight = lines * text.lineHeight() + 2 * padY;
        if (shaded)
            painter.fillRect(QRectF(0, at, width, rowHeight), QColor(0xdd, 0xdd, 0xe8));
        painter.setPen(ink);
        qreal x = 0;
        for (int c = 0; c < columns; ++c) {
            text.draw(&painter, cells.value(c), cellAdvances[c], widths.at(c) - 2 * padX,
                      QPointF(x + padX, at + padY), lines);
            x += widths.at(c);
        }
        painter.setPen(border);
        x = 0;
        for (int c = 0; c < columns; ++c) {
            painter.drawRect(QRectF(x, at, widths.at(c), rowHeight));
            x += widths.at(c);
        }
        return at + rowHeight;
    };
    for (int page = 0; page < *pages; ++page) {
        if (page > 0)
            writer.newPage();
        y = 0;
        if (page == 0) {
            title.draw(&painter, m_title, titleAdvance, width, QPointF(0, 0),
                       std::numeric_limits<int>::max());
            y = title.lines(m_title, titleAdvance, width) * title.lineHeight() + gap;
            for (int i = 0; i < m_lines.size(); ++i) {
                const int lines = body.lines(m_lines.at(i), lineAdvances.at(i), width);
                body.draw(&painter, m_lines.at(i), lineAdvances.at(i), width, QPointF(0, y), lines);
                y += lines * body.lineHeight();
            }
            y += gap;
        }
        y = drawRow(y, head, m_heads, headAdvances.constData(), headLines, true);
        const int end = page + 1 < *pages ? pageStarts.at(page + 1) : int(m_rows.size());
        for (int r = pageStarts.at(page); r < end; ++r)
            y = drawRow(y, body, m_rows.at(r), advances.constData() + r * columns, rowLines.at(r), false);
        painter.setPen(ink);
        painter.setFont(font);
        painter.drawText(QRectF(0, height, width, footer), Qt::AlignRight | Qt::AlignBottom,
                         QString::number(page + 1));
    }
    return painter.end();
}
