#include "StandinReportPdf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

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
    if (text.size() <= kCellLength)
        return text;
    qsizetype keep = kCellLength - 1;
    if (text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep) + QChar(0x2026);
}

bool StandinReportPdf::available()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    fontFamily();
    return true;
}

QString StandinReportPdf::html() const
{
    QString out = QStringLiteral("<h2>%1</h2>").arg(m_title.toHtmlEscaped());
    for (const QString &line : m_lines)
        out += QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
    // A head row in <thead> is repeated at the top of every page.
    out +=
        QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><thead><tr>");
    for (const QString &head : m_heads)
        out += QStringLiteral("<th bgcolor=\"#dddde8\" align=\"left\">%1</th>").arg(head.toHtmlEscaped());
    out += QStringLiteral("</tr></thead>");
    for (const QStringList &row : m_rows) {
        out += QStringLiteral("<tr>");
        for (const QString &cell : row)
            out += QStringLiteral("<td>%1</td>").arg(cell.toHtmlEscaped());
        out += QStringLiteral("</tr>");
    }
    return out + QStringLiteral("</table>");
}

QByteArray StandinReportPdf::document(int *pages) const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(m_title);
    writer.setCreator(QStringLiteral("YorvanStandin"));
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    const QFont font(fontFamily(), 9);
    QTextDocument text;
    text.setDefaultFont(font);
    text.setHtml(html());
    // Laid out once, in the writer's own units, on pages that leave room for the page's number at
    // the foot: the pages are counted before a single one is drawn.
    text.documentLayout()->setPaintDevice(&writer);
    const qreal footer = 2 * QFontMetricsF(font, &writer).height();
    const QSizeF page(writer.width(), writer.height() - footer);
    text.setPageSize(page);
    *pages = text.pageCount();
    if (*pages > m_pageLimit)
        return QByteArray();
    {
        QPainter painter(&writer);
        painter.setFont(font);
        for (int i = 0; i < *pages; ++i) {
            if (i > 0)
                writer.newPage();
            const QRectF view(QPointF(0, i * page.height()), page);
            painter.save();
            painter.translate(0, -view.top());
            painter.setClipRect(view);
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = view;
            text.documentLayout()->draw(&painter, context);
            painter.restore();
            painter.drawText(QRectF(0, page.height(), page.width(), footer), Qt::AlignRight | Qt::AlignBottom,
                             QString::number(i + 1));
        }
    }
    return buffer.data();
}
