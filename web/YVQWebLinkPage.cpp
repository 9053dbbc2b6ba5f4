#include "YVQWebLinkPage.h"

#include "YVQMessageBox.h"
#include "YVQWebLink.h"

#include <QWebEngineNewWindowRequest>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// The page of a new window that a link asks for: it only catches the address, hands it to the
// page the link was in, and goes.
class LinkCatcher : public QWebEnginePage
{
public:
    explicit LinkCatcher(YVQWebLinkPage *origin)
        : QWebEnginePage(origin->profile(), origin)
        , m_origin(origin)
    {}

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool) override
    {
        m_origin->handOn(url);
        deleteLater();
        return false;
    }

private:
    YVQWebLinkPage *m_origin;
};

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port() == b.port();
}

} // namespace

YVQWebLinkPage::YVQWebLinkPage(QObject *parent)
    : QWebEnginePage(parent)
{
    init();
}

YVQWebLinkPage::YVQWebLinkPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{
    init();
}

void YVQWebLinkPage::allowOwnScriptOnly()
{
    QWebEngineSettings *s = settings();
    s->setAttribute(QWebEngineSettings::AutoLoadImages, true);
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::LinksIncludedInFocusChain, true);
    s->setAttribute(QWebEngineSettings::PrintElementBackgrounds, true);
    s->setDefaultTextEncoding(QStringLiteral("UTF-8"));
}

void YVQWebLinkPage::init()
{
    // Emitted before createWindow() is asked for the page of the new window.
    connect(this, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest &request) { m_newWindowByUser = request.isUserInitiated(); });
}

void YVQWebLinkPage::handOn(const QUrl &url)
{
    const QUrl current = this->url();
    const bool ownOrigin = !current.isEmpty() && sameOrigin(current, url);
    // Only a web address can leave for the browser (YVQWebLink); the user is not asked about
    // anything else, which the owner refuses.
    if (ownOrigin || !settings()->testAttribute(QWebEngineSettings::JavascriptEnabled) ||
        !YVQWebLink::isWebAddress(url)) {
        emit linkClicked(url);
        return;
    }
    // Asked once the engine's call has returned: a box shown inside it would run the engine's
    // events from within its own callback.
    QMetaObject::invokeMethod(
        this,
        [this, url] {
            const QString text = tr("The page asks to open this address in your web browser:\n%1\n\nOpen it?")
                                     .arg(url.toDisplayString(QUrl::RemoveUserInfo));
            if (YVQMessageBox::question(qobject_cast<QWidget *>(QWebEngineView::forPage(this)),
                                        tr("Open in Web Browser"), text, QMessageBox::Yes | QMessageBox::No,
                                        QMessageBox::No) == QMessageBox::Yes)
                emit linkClicked(url);
            else
                qWarning("YVQWebLinkPage: the user did not let the page open %s.",
                         qUtf8Printable(url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo)));
        },
        Qt::QueuedConnection);
}

bool YVQWebLinkPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (type == NavigationTypeLinkClicked) {
        handOn(url);
        return false;
    }
    // The owner's own load() (typed), reloads and history stay; anything else the page does by
    // itself may not take the view to another origin.
    const bool byOwner =
        type == NavigationTypeTyped || type == NavigationTypeReload || type == NavigationTypeBackForward;
    const QUrl current = this->url();
    if (isMainFrame && !byOwner && !current.isEmpty() && current.scheme() != QLatin1String("about") &&
        !sameOrigin(current, url)) {
        qWarning("YVQWebLinkPage: the page's own move to %s was refused.",
                 qUtf8Printable(url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo)));
        return false;
    }
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

QWebEnginePage *YVQWebLinkPage::createWindow(WebWindowType)
{
    if (!m_newWindowByUser) {
        qWarning("YVQWebLinkPage: a new window the user did not ask for was refused.");
        return nullptr;
    }
    m_newWindowByUser = false;
    return new LinkCatcher(this);
}

void YVQWebLinkPage::javaScriptAlert(const QUrl &, const QString &msg)
{
    YVQMessageBox::information(qobject_cast<QWidget *>(QWebEngineView::forPage(this)), title(), msg);
}

bool YVQWebLinkPage::javaScriptConfirm(const QUrl &, const QString &msg)
{
    return YVQMessageBox::question(qobject_cast<QWidget *>(QWebEngineView::forPage(this)), title(), msg,
                                   QMessageBox::Ok | QMessageBox::Cancel,
                                   QMessageBox::Cancel) == QMessageBox::Ok;
}

bool YVQWebLinkPage::javaScriptPrompt(const QUrl &, const QString &, const QString &, QString *)
{
    qWarning("YVQWebLinkPage: a page asked for text input; refused.");
    return false;
}
