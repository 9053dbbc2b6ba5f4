#include "YVQAppWinBase.h"

#include "YVQApp.h"
#include "YVQReply.h"
#include "YVQRequestCache.h"
#include "YVQSession.h"
#include "YVQStartupTrace.h"

#include "YVQDataEngine.h"
#include "YVQDtoPage.h"
#include "YVQDtoRtn.h"
#include "YVQMessageBox.h"
#include "YVQSignalObject.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QNetworkReply>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QUrl>

#include <utility>

namespace {

const char *const kNoWorkbench = "YVQAppWinBase: window isn't associated with an workbench.";

bool isSessionExpired(const YVQSignalObject *object)
{
    const YVQDtoRtn *rtn = object->getRtn();
    if (!rtn)
        return false;
    const QString code = rtn->errorCode();
    return code == QLatin1String("tiv-auth-authSecurity-loginRequest-failed") ||
           code == QLatin1String("tiv-auth-authSecurity-logined-failed");
}

// The data engine always carries a page block; one that no answer filled counts as none, so the
// reply falls back to its paging defaults.
YVQDtoPage *filledPage(const YVQSignalObject *object)
{
    YVQDtoPage *page = object->getPage();
    if (!page)
        return nullptr;
    if (page->pageCnt().isEmpty() && page->curPage().isEmpty() && page->pageSize().isEmpty() &&
        page->totalCnt().isEmpty())
        return nullptr;
    return page;
}

} // namespace

class YVQAppWinBase::Private
{
public:
    QString name;
    YVQAppWinType type = YVQAppMainWinType;
    YVQAppWinBase *parentWin = nullptr;
    YVQApp *app = nullptr;
    bool contentModified = false;
    QList<YVQAppWinBase *> children;
    YVQDataEngine *engine = nullptr;
    QMap<QString, YVQSignalObject *> pending;
    // The request objects whose answers are being delivered now: released once delivered.
    QSet<YVQSignalObject *> delivering;
    // Answers delivered but not yet shown: their keys, each with what holds it (the model its rows
    // are being made for) and the connection that lets go of it when the holder goes.
    struct Held
    {
        QPointer<QObject> holder;
        QMetaObject::Connection gone;
    };
    QMultiMap<QString, Held> held;
    QMap<QString, QVariant> session;

    bool isHeld(const QString &key) const
    {
        for (auto it = held.constFind(key); it != held.cend() && it.key() == key; ++it) {
            if (it->holder)
                return true;
        }
        return false;
    }
    bool anyHeld() const
    {
        for (const Held &h : held) {
            if (h.holder)
                return true;
        }
        return false;
    }
    void letGoOfAll()
    {
        for (const Held &h : std::as_const(held))
            QObject::disconnect(h.gone);
        held.clear();
    }
    // The size resize() was asked for, fixed again once the window is first shown.
    QSize asked;
    bool shown = false;
};

YVQAppWinBase::YVQAppWinBase(QWidget *parent, Qt::WindowFlags flags)
    : YVQWidget(parent, flags)
    , d(new Private)
{
    d->engine = YVQDataEngine::getYVQDataEngine();
    if (YVQSession *wb = YVQSession::instance())
        connect(this, &YVQAppWinBase::timedOutSignal, wb, &YVQSession::timedOut);
}

YVQAppWinBase::~YVQAppWinBase()
{
    releasePending();
    // A window deleted while an answer is delivered to it finishes no delivery.
    for (YVQSignalObject *object : std::as_const(d->delivering)) {
        disconnect(object, nullptr, this, nullptr);
        d->engine->releaseSignalObject(object);
    }
    // Children still open may be Qt children too and die after this body; they must not call back.
    for (YVQAppWinBase *child : std::as_const(d->children)) {
        disconnect(child, nullptr, this, nullptr);
        child->setParentWin(nullptr);
    }
    delete d;
}

void YVQAppWinBase::setName(const QString &name)
{
    d->name = name;
    setWindowTitle(name);
}

QString YVQAppWinBase::name() const
{
    return d->name;
}

void YVQAppWinBase::setType(YVQAppWinType type)
{
    d->type = type;
}

YVQAppWinType YVQAppWinBase::type() const
{
    return d->type;
}

void YVQAppWinBase::setApp(YVQApp *app)
{
    d->app = app;
}

YVQApp *YVQAppWinBase::app() const
{
    return d->app;
}

YVQAppWinBase *YVQAppWinBase::parentWin() const
{
    return d->parentWin;
}

void YVQAppWinBase::setParentWin(YVQAppWinBase *parent)
{
    d->parentWin = parent;
}

void YVQAppWinBase::setContentModified(bool modified)
{
    d->contentModified = modified;
}

bool YVQAppWinBase::contentModified() const
{
    return d->contentModified;
}

void YVQAppWinBase::addChildWin(YVQAppWinBase *child)
{
    if (!child)
        return;
    d->children.append(child);
    child->setParentWin(this);
    connect(child, &YVQAppWinBase::winDestroyed, this, &YVQAppWinBase::delChildWin, Qt::UniqueConnection);
    // A child deleted by other means must not stay in the list.
    connect(child, &QObject::destroyed, this, [this, child] { d->children.removeAll(child); });
    if (d->type == YVQAppMainWinType && d->app)
        d->app->addWindow(child);
}

void YVQAppWinBase::delChildWin(YVQAppWinBase *child)
{
    if (!child)
        return;
    d->children.removeOne(child);
    // A closed child may outlive this window until its deferred delete runs (it can be a widget
    // child, deleted inside our destructor); it must not call back into a window already gone.
    disconnect(child, nullptr, this, nullptr);
    child->setParentWin(nullptr);
    child->deleteLater();
}

YVQAppWinBase *YVQAppWinBase::findChildWinByName(const QString &name) const
{
    for (YVQAppWinBase *child : std::as_const(d->children)) {
        if (child->name() == name)
            return child;
    }
    return nullptr;
}

QList<YVQAppWinBase *> YVQAppWinBase::childWins() const
{
    return d->children;
}

QSize YVQAppWinBase::room() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Before it is first shown a window knows no frame: room is left for a title bar.
    QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isNull())
        frame = QSize(0, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
    return screen->availableGeometry().size() - frame;
}

void YVQAppWinBase::resize(int width, int height)
{
    d->asked = QSize(width, height);
    fixSize();
}

void YVQAppWinBase::fixSize()
{
    // A window fixed below what its content needs cuts inputs off: never below its layout's
    // minimum. Never larger than the screen leaves free, so no title bar or toolbar opens out of
    // reach.
    setFixedSize(d->asked.expandedTo(minimumSizeHint()).boundedTo(room()));
    centerOnDesktop(this);
}

bool YVQAppWinBase::event(QEvent *event)
{
    // Once shown, the window's texts are in their language and its style applied: its content may
    // need more than when the size was asked for.
    if (event->type() == QEvent::Show && !d->shown) {
        d->shown = true;
        if (d->asked.isValid())
            fixSize();
    }
    return YVQWidget::event(event);
}

void YVQAppWinBase::resizeScrolling(int width, int height)
{
    const QSize free = room();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const bool tooWide = width > free.width();
    if (height > free.height())
        width += bar;
    if (tooWide || width > free.width())
        height += bar;
    resize(width, height);
}

void YVQAppWinBase::centerOnDesktop(QWidget *window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!window || !screen)
        return;
    const QRect g = screen->availableGeometry();
    // The frame is what stands on the screen (once the window has one).
    const QSize shown = window->frameGeometry().size().expandedTo(window->size());
    window->move(g.x() + qMax(0, (g.width() - shown.width()) / 2),
                 g.y() + qMax(0, (g.height() - shown.height()) / 2));
}

void YVQAppWinBase::setWinSession(const QString &key, const QVariant &value)
{
    d->session.insert(key, value);
}

QVariant YVQAppWinBase::getWinSession(const QString &key) const
{
    return d->session.value(key);
}

bool YVQAppWinBase::isPending(const QString &key) const
{
    return d->pending.contains(key) || d->isHeld(key);
}

bool YVQAppWinBase::isOut(const QString &key) const
{
    return d->pending.contains(key);
}

void YVQAppWinBase::holdAnswer(const QString &key, QObject *holder)
{
    if (!holder)
        return;
    d->held.insert(
        key, {holder, connect(holder, &QObject::destroyed, this, [this, holder] { releaseAnswer(holder); })});
    updateCursor();
}

void YVQAppWinBase::releaseAnswer(QObject *holder)
{
    // A holder gone leaves a null entry: it goes too.
    for (auto it = d->held.begin(); it != d->held.end();) {
        if (!it->holder || it->holder == holder) {
            disconnect(it->gone);
            it = d->held.erase(it);
        } else {
            ++it;
        }
    }
    updateCursor();
}

YVQSignalObject *YVQAppWinBase::pendingRequest(const QString &key) const
{
    return d->pending.value(key);
}

bool YVQAppWinBase::checkWorkbench() const
{
    if (YVQSession::instance())
        return true;
    qWarning("%s", kNoWorkbench);
    return false;
}

QString YVQAppWinBase::mappedUrl(const QString &group, const QString &service,
                                 const QString &prefixService) const
{
    const QString url = YVQSession::instance()->getRequestUrl(group, service);
    if (url.isEmpty())
        return QString();
    if (prefixService.isEmpty())
        return url;
    const QString prefix = YVQSession::instance()->getRequestUrl(group, prefixService);
    return prefix.isEmpty() ? QString() : prefix + url;
}

bool YVQAppWinBase::enterPending(const QString &key, YVQSignalObject *object, bool sent, bool download)
{
    if (!sent) {
        d->engine->releaseSignalObject(object);
        return false;
    }
    d->pending.insert(key, object);
    if (download)
        connect(object, &YVQSignalObject::notify, this, &YVQAppWinBase::deRequestDownloadFinished);
    else
        connect(object, &YVQSignalObject::notify, this, &YVQAppWinBase::deRequestFinished);
    updateCursor();
    return true;
}

bool YVQAppWinBase::request(const QString &key, const QString &url, const QString &listKey,
                            const QMap<QString, QString> &params)
{
    if (d->pending.contains(key))
        return false;
    YVQSignalObject *object = d->engine->getSignalObject();
    if (!object)
        return false;
    object->setObjectName(key);
    YVQStartupTrace::mark(QStringLiteral("request %1").arg(key));
    return enterPending(key, object, d->engine->send(object, url, listKey, params) != nullptr, false);
}

bool YVQAppWinBase::request(const QString &key, const QString &url, const QString &listKey,
                            const QList<QMap<QString, QString>> &paramsList)
{
    if (d->pending.contains(key))
        return false;
    YVQSignalObject *object = d->engine->getSignalObject();
    if (!object)
        return false;
    object->setObjectName(key);
    return enterPending(key, object, d->engine->send(object, url, listKey, paramsList) != nullptr, false);
}

bool YVQAppWinBase::request(const QString &key, const QString &group, const QString &service,
                            const QString &listKey, const QMap<QString, QString> &params)
{
    if (!checkWorkbench())
        return false;
    const QString url = mappedUrl(group, service, QString());
    if (url.isEmpty())
        return false;
    return request(key, url, listKey, params);
}

bool YVQAppWinBase::request(const QString &key, const QString &group, const QString &service,
                            const QString &listKey, const QList<QMap<QString, QString>> &paramsList,
                            const QString &prefixService)
{
    if (!checkWorkbench())
        return false;
    const QString url = mappedUrl(group, service, prefixService);
    if (url.isEmpty())
        return false;
    return request(key, url, listKey, paramsList);
}

bool YVQAppWinBase::request(YVQSignalObject *object)
{
    if (!object)
        return false;
    object->reSend();
    return true;
}

bool YVQAppWinBase::requestCache(const QString &key, const QString &group, const QString &service,
                                 const QString &listKey, const QMap<QString, QString> &params)
{
    YVQSignalObject *object = d->engine->getSignalObject();
    if (!object)
        return false;
    QPointer<YVQAppWinBase> self(this);
    QCoreApplication::processEvents();
    if (!self) {
        delete object;
        return false;
    }
    object->setObjectName(key);
    if (!YVQRequestCache::instance()->cacheToSignalObject(group, service, listKey, object)) {
        delete object;
        return request(key, group, service, listKey, params);
    }
    // A cached answer replaces a request still pending under the key; the replaced one is released.
    if (YVQSignalObject *old = d->pending.take(key))
        releaseOrphan(old);
    d->pending.insert(key, object);
    connect(object, &YVQSignalObject::notify, this, &YVQAppWinBase::deRequestFinished);
    updateCursor();
    deRequestFinished(object);
    return true;
}

bool YVQAppWinBase::download(const QString &key, const QString &group, const QString &service,
                             const QString &suffix, const QString &baseUrl)
{
    QString url;
    if (!baseUrl.isEmpty()) {
        url = baseUrl + suffix;
    } else {
        if (!checkWorkbench())
            return false;
        // Without a mapped service there is nothing to fetch from: a bare suffix is no address.
        const QString mapped = mappedUrl(group, service, QString());
        if (mapped.isEmpty())
            return false;
        url = mapped + suffix;
    }
    if (url.isEmpty() || d->pending.contains(key))
        return false;
    YVQSignalObject *object = d->engine->getSignalObject();
    if (!object)
        return false;
    object->setObjectName(key);
    return enterPending(key, object, d->engine->download(object, QUrl(url)) != nullptr, true);
}

bool YVQAppWinBase::upload(const QString &key, const QString &group, const QString &service,
                           const QString &listKey, const QString &filePath,
                           const QMap<QString, QString> &params, const QString &prefixService)
{
    if (!checkWorkbench())
        return false;
    const QString url = mappedUrl(group, service, prefixService);
    if (url.isEmpty() || d->pending.contains(key))
        return false;
    YVQSignalObject *object = d->engine->getSignalObject();
    if (!object)
        return false;
    object->setObjectName(key);
    return enterPending(key, object, d->engine->upload(object, url, listKey, filePath, params) != nullptr,
                        false);
}

bool YVQAppWinBase::upload(const QString &key, const QString &group, const QString &service,
                           const QString &listKey, const QString &filePath, const QString &prefixService)
{
    return upload(key, group, service, listKey, filePath, QMap<QString, QString>(), prefixService);
}

void YVQAppWinBase::deRequestFinished(YVQSignalObject *object)
{
    if (!object || !isPendingAnswer(object))
        return;
    const QString key = object->objectName();
    if (isSessionExpired(object)) {
        emit timedOutSignal(object);
        return;
    }

    YVQReply reply;
    reply.setRtn(object->getRtn());
    reply.setRetryAfter(object->retryAfter());
    if (object->getReplyStatus() != YVQSignalObject::StatusSuccess) {
        reply.setRtnStatus(YVQReplyFailed);
    } else {
        reply.setRtnStatus(object->getRtn() ? object->getRtn()->status() : QString());
        reply.setPage(filledPage(object));
        reply.setBodyData(object->getReplyData());
    }
    QPointer<YVQAppWinBase> self(this);
    d->delivering.insert(object);
    requestFinished(key, &reply);
    if (self)
        finishDelivery(key, object);
}

void YVQAppWinBase::deRequestDownloadFinished(YVQSignalObject *object)
{
    if (!object || !isPendingAnswer(object))
        return;
    const QString key = object->objectName();
    YVQReply reply;
    // A download succeeded only when a file was written: the engine then gives its path. A network
    // error leaves the status at 0 but writes no file, and must not look like success.
    const QString path = object->getReplyData().toString();
    if (object->getReplyStatus() == YVQSignalObject::StatusSuccess && !path.isEmpty()) {
        reply.setRtnStatus(YVQReplySuccess);
        reply.setBodyData(path);
    } else {
        reply.setRtnStatus(YVQReplyFailed);
        reply.setRtn(object->getRtn());
    }
    QPointer<YVQAppWinBase> self(this);
    d->delivering.insert(object);
    requestFinished(key, &reply);
    if (self)
        finishDelivery(key, object);
}

bool YVQAppWinBase::isPendingAnswer(YVQSignalObject *object)
{
    if (d->pending.value(object->objectName()) == object)
        return true;
    YVQReply reply;
    reply.setRtnStatus(YVQReplyFailed);
    requestFinished(QStringLiteral("UnkownKey"), &reply);
    releaseOrphan(object);
    return false;
}

void YVQAppWinBase::finishDelivery(const QString &key, YVQSignalObject *object)
{
    d->delivering.remove(object);
    disconnect(object, nullptr, this, nullptr);
    // A receiver may have put a new request object under the key meanwhile (requestCache).
    if (d->pending.value(key) == object)
        d->pending.remove(key);
    d->engine->releaseSignalObject(object);
    updateCursor();
}

void YVQAppWinBase::releaseOrphan(YVQSignalObject *object)
{
    for (const YVQSignalObject *pending : std::as_const(d->pending)) {
        if (pending == object)
            return;
    }
    disconnect(object, nullptr, this, nullptr);
    d->engine->releaseSignalObject(object);
}

void YVQAppWinBase::releasePending()
{
    // Taken out first: releasing an object may run code that looks at the table. An object pending
    // under two keys is released once.
    const QMap<QString, YVQSignalObject *> pending = std::exchange(d->pending, {});
    d->letGoOfAll();
    const QList<YVQSignalObject *> objects = pending.values();
    for (YVQSignalObject *object : QSet<YVQSignalObject *>(objects.cbegin(), objects.cend())) {
        // An answer being delivered now is released once its delivery is over.
        if (d->delivering.contains(object))
            continue;
        disconnect(object, nullptr, this, nullptr);
        d->engine->releaseSignalObject(object);
    }
    updateCursor();
}

bool YVQAppWinBase::withdraw(const QString &key)
{
    YVQSignalObject *object = d->pending.take(key);
    if (!object)
        return false;
    // An answer being delivered now is released once its delivery is over.
    if (!d->delivering.contains(object))
        releaseOrphan(object);
    updateCursor();
    return true;
}

void YVQAppWinBase::updateCursor()
{
    setCursor(d->pending.isEmpty() && !d->anyHeld() ? Qt::ArrowCursor : Qt::WaitCursor);
}

void YVQAppWinBase::requestFinished(const QString &key, YVQReply *reply)
{
    YVQStartupTrace::mark(QStringLiteral("reply %1").arg(key));
    if (reply) {
        emit requestEnd(key, reply);
        return;
    }
    YVQReply failed;
    failed.setRtnStatus(YVQReplyFailed);
    emit requestEnd(key, &failed);
}

bool YVQAppWinBase::save()
{
    return true;
}

void YVQAppWinBase::saveInfo() {}

bool YVQAppWinBase::getSaveOrNot()
{
    return false;
}

void YVQAppWinBase::closeEvent(QCloseEvent *event)
{
    if (d->type == YVQAppMainWinType && !d->children.isEmpty()) {
        YVQMessageBox::warning(this, d->name, tr("Child windows exist, could not close.\n"),
                               QMessageBox::Yes);
        event->ignore();
        return;
    }
    if (okToContinue()) {
        event->accept();
        emit winDestroyed(this);
    } else {
        event->ignore();
    }
}

bool YVQAppWinBase::okToContinue()
{
    if (d->type != YVQAppSubWinType || !getSaveOrNot())
        return true;
    const int answer = YVQMessageBox::question(
        this, tr("Saved Message"), tr("Content has been modified.\nDo you want to save your changes?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes) {
        saveInfo();
        return false;
    }
    return answer != QMessageBox::Cancel;
}
