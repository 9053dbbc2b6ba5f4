/*
 * Displays the installed help pages and decides where each clicked link leads. showPage() and
 * followLink() both pass a page through pagePath(), which accepts only existing files inside the
 * documentation folder, before the browser gets it. A page that is refused in showPage() is
 * replaced by a notice, while a refused link leaves the current page and logs a warning.
 * readIndex() stands apart and only fills the caller's map from the key file.
 */
#include "YVQHelpWindow.h"

#include "YVQWebLink.h"

#include "YVQInstallRoot.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

YVQHelpWindow::YVQHelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("YVQHelpWindow"));
    setWindowTitle(tr("Help"));
    QVBoxLayout *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_browser = new QTextBrowser(this);
    // With the browser's own link handling on, a click would load its target without passing
    // through followLink().
    m_browser->setOpenLinks(false);
    m_browser->setSearchPaths({documentationFolder()});
    layout->addWidget(m_browser);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &YVQHelpWindow::followLink);
    QWidget::resize(800, 600);
}

QString YVQHelpWindow::documentationFolder()
{
    return YVQInstallRoot::filePath(QStringLiteral("documentation"));
}

bool YVQHelpWindow::readIndex(const QString &path, QMap<QString, QString> *map)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDomDocument doc;
    if (!doc.setContent(&file, true))
        return false;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("root"))
        return false;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // Other elements are skipped. A repeated key keeps its last page, and entries already in
        // the caller's map stay unless the file names the same key.
        if (e.tagName() == QLatin1String("index"))
            map->insert(e.attribute(QStringLiteral("key")), e.text());
    }
    return true;
}

QString YVQHelpWindow::pagePath(const QString &page) const
{
    // Canonical paths have links and ".." resolved and are empty for what does not exist. The
    // slash added in the comparison keeps out a neighbour such as "documentation2", and a page
    // like "../notes.html" ends up outside the folder and is refused.
    const QString folder = QFileInfo(documentationFolder()).canonicalFilePath();
    const QString path = QFileInfo(QDir(documentationFolder()).filePath(page)).canonicalFilePath();
    // Only pages inside the help folder are shown.
    if (folder.isEmpty() || path.isEmpty() || !path.startsWith(folder + QLatin1Char('/')) ||
        !QFileInfo(path).isFile())
        return QString();
    return path;
}

bool YVQHelpWindow::showPage(const QString &page)
{
    const QString path = pagePath(page);
    if (path.isEmpty())
        showMissing(page);
    else
        m_browser->setSource(QUrl::fromLocalFile(path));
    show();
    raise();
    activateWindow();
    return !path.isEmpty();
}

void YVQHelpWindow::showMissing(const QString &page)
{
    m_browser->clear();
    m_browser->setPlainText(tr("The help page %1 is not installed.").arg(page));
}

QUrl YVQHelpWindow::currentPage() const
{
    return m_browser->source();
}

QTextBrowser *YVQHelpWindow::browser() const
{
    return m_browser;
}

void YVQHelpWindow::followLink(const QUrl &url)
{
    // A bare fragment such as "#top" refers to the page already shown, so it only scrolls.
    if (url.scheme().isEmpty() && url.path().isEmpty() && url.hasFragment()) {
        m_browser->scrollToAnchor(url.fragment());
        return;
    }
    if (YVQWebLink::isWebAddress(url)) {
        YVQWebLink::openInBrowser(url);
        return;
    }
    // A link to another help page: relative to the current page, or a file of the help folder.
    const QUrl target = m_browser->source().resolved(url);
    if (target.isLocalFile()) {
        // Made relative again so that pagePath() can judge it: a file outside the help folder
        // turns into a path with ".." and is refused there.
        const QString relative = QDir(documentationFolder()).relativeFilePath(target.toLocalFile());
        const QString path = pagePath(relative);
        if (!path.isEmpty()) {
            QUrl page = QUrl::fromLocalFile(path);
            // The path check works on the file alone, so the link's anchor is put back here;
            // without it the page would open at its top.
            page.setFragment(url.fragment());
            m_browser->setSource(page);
            return;
        }
    }
    qWarning("YVQHelpWindow: link %s is neither a help page nor a web address; not followed.",
             qUtf8Printable(url.toDisplayString(QUrl::RemoveUserInfo)));
}
