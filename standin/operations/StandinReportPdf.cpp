#include "StandinReportPdf.h"

#include <QBuffer>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace {

// The CJK font the installation's packages bring (fonts-wqy-microhei). Where it is missing the
// platform's own fonts stand in, which may lack Chinese.
const QString kFontFile = QStringLiteral("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");

QString fontFamily()
{
    static const QString family = [] {
        const QStringList families =
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(kFontFile));
        return families.isEmpty() ? QStringLiteral("sans-serif") : families.first();
    }();
    return family;
}

QString html(const QString &title, const QStringList &lines, const QStringList &heads,
             const QList<QStringList> &rows)
{
    QString out = QStringLiteral("<h2>%1</h2>").arg(title.toHtmlEscaped());
    for (const QString &line : lines)
        out += QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
    // A head row in <thead> is repeated at the top of every page.
    out +=
        QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><thead><tr>");
    for (const QString &head : heads)
        out += QStringLiteral("<th bgcolor=\"#dddde8\" align=\"left\">%1</th>").arg(head.toHtmlEscaped());
    out += QStringLiteral("</tr></thead>");
    for (const QStringList &row : rows) {
        out += QStringLiteral("<tr>");
        for (const QString &cell : row)
            out += QStringLiteral("<td>%1</td>").arg(cell.toHtmlEscaped());
        out += QStringLiteral("</tr>");
    }
    return out + QStringLiteral("</table>");
}

} // namespace

QByteArray StandinReportPdf::document(const QString &title, const QStringList &lines,
                                      const QStringList &heads, const QList<QStringList> &rows)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QByteArray();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("YorvanStandin"));
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        QTextDocument text;
        text.setDefaultFont(QFont(fontFamily(), 9));
        text.setHtml(html(title, lines, heads, rows));
        text.print(&writer);
    }
    return buffer.data();
}
