// Every window of the menus with the link editors of its lists, every add dialog of every module
// plug-in and the forms a list's command opens that no family names, opened in Chinese against the
// stand-in as a user meets them: none shows a title, tab, caption, column title or command in
// English, unless the Chinese translation files keep that text as it is (a code, "PDF"). A window
// of the menus, opened in the main window on a laptop's screen (1366x768) with the program's skin
// and icons, keeps every command of its toolbars and paging bars in view once its lists have
// answered: none behind a toolbar's extension button, and each column title whole in its column.
#include "YVTestEnv.h"
#include "YVTestFamilyDialogs.h"
#include "YVTestPanes.h"
#include "YVTestPath.h"
#include "YVTestShare.h"
#include "YVTestWait.h"

#include "YVLoginWin.h"
#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQDialogSeam.h"
#include "YVQLinksList.h"
#include "YVQMainWindow.h"
#include "YVQRecordDialog.h"
#include "YVQRecordFamily.h"
#include "YVQRecordListPane.h"
#include "YVQSkin.h"
#include "YVQWorkbench.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDir>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QTreeView>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

const QString kChinese = QStringLiteral("chn");

// A header as its view sizes it: the room a column title takes.
struct OpenHeader : QHeaderView
{
    using QHeaderView::sectionSizeFromContents;
};
// A laptop's screen, which the main window fills.
const QSize kLaptop(1366, 768);

// A menu entry of the stand-in's module files: the window it opens.
struct MenuEntry
{
    QString action;
    QString module;
    QString function;
    QString param;
};

QList<MenuEntry> menuEntries()
{
    QList<MenuEntry> entries;
    const QDir dir(yvTestPath(YV_CHINESE_MODULES));
    for (const QString &file : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(file));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QJsonArray menus =
            QJsonDocument::fromJson(f.readAll()).object().value(QLatin1String("menu")).toArray();
        for (const QJsonValue &menu : menus) {
            for (const QJsonValue &item : menu.toObject().value(QLatin1String("items")).toArray()) {
                const QJsonObject o = item.toObject();
                entries.append(
                    {o.value(QLatin1String("action")).toString(), o.value(QLatin1String("module")).toString(),
                     o.value(QLatin1String("func")).toString(), o.value(QLatin1String("param")).toString()});
            }
        }
    }
    return entries;
}

// A form a list's command opens that no family describes: the window of the function, the list in
// it (class or object name), the list's slot that opens the form, and what the list follows first.
struct CommandForm
{
    const char *function;
    const char *list;
    const char *slot;
    const char *follow;
};

const QList<CommandForm> kCommandForms = {
    {"REP_ProjectInfo", "YVRepEffectWosList", "openUpdateWin", "repairNo=RR0001"},
    {"AUTH_CompanyResource", "YVCompanyList", "openMenuWin", nullptr},
    {"AUTH_CompanyResource", "YVCompanyList", "openActionWin", nullptr},
    {"AUTH_CompanyResource", "YVCompanyList", "openReportWin", nullptr},
    {"FIN_Config", "YVFinShipBudgetList", "openEditWin", "orgNo=S001"},
};

// The texts the Chinese translation files keep as they are (their translation is their source).
QSet<QString> keptTexts()
{
    QSet<QString> kept;
    const QDir root(yvTestPath(YV_CHINESE_SOURCES));
    QStringList files;
    for (const QString &f :
         QDir(root.filePath(QStringLiteral("translations"))).entryList({QStringLiteral("*_chn.ts")}))
        files << root.filePath(QStringLiteral("translations/") + f);
    const QDir plugins(root.filePath(QStringLiteral("plugins")));
    for (const QString &p : plugins.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir ts(plugins.filePath(p + QStringLiteral("/translations")));
        for (const QString &f : ts.entryList({QStringLiteral("*_chn.ts")}))
            files << ts.filePath(f);
    }
    for (const QString &path : std::as_const(files)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation") && xml.readElementText() == source)
                kept.insert(source);
        }
    }
    return kept;
}

// A text as the user reads it: without its mnemonic ("&Save", "保存(&S)") and its closing colon.
QString shown(QString text)
{
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    static const QRegularExpression mnemonic(QStringLiteral("\\(&.\\)|&(?!&)"));
    text.remove(mnemonic);
    text.replace(QLatin1String("&&"), QLatin1String("&"));
    text = text.trimmed();
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0xFF1A)))
        text.chop(1);
    return text.trimmed();
}

// Whether a text is in English: it has a Latin letter and no Chinese one.
bool english(const QString &text)
{
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    static const QRegularExpression chinese(QStringLiteral("[\\x{3400}-\\x{9FFF}]"));
    return text.contains(latin) && !text.contains(chinese);
}

// Whether the widget is part of the window (the window may stand in a work area), not of a window of
// its own above it (a dialog the window opened).
bool inWindow(const QWidget *w, const QWidget *window)
{
    for (; w; w = w->parentWidget()) {
        if (w == window)
            return true;
        if (w->isWindow())
            return false;
    }
    return false;
}

// The English texts the window shows, on every page of its tab widgets, each as "kind "text"".
class EnglishTexts
{
public:
    explicit EnglishTexts(const QSet<QString> &kept)
        : m_kept(kept)
    {}

    QStringList of(QWidget *window)
    {
        note("title", window->windowTitle());
        // Each page of each tab widget in sight, once, until none is left.
        QSet<QPair<QTabWidget *, int>> seen;
        for (bool more = true; more;) {
            settle(window);
            // The lists that follow a row load once a row is chosen: the first of each list.
            while (chooseFirstRow(window))
                settle(window);
            collect(window);
            more = false;
            for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
                if (!tabs->isVisibleTo(window))
                    continue;
                for (int i = 0; i < tabs->count() && !more; ++i) {
                    if (seen.contains({tabs, i}) || i == tabs->currentIndex()) {
                        seen.insert({tabs, i});
                        continue;
                    }
                    seen.insert({tabs, i});
                    tabs->setCurrentIndex(i);
                    QCoreApplication::processEvents();
                    more = true;
                }
                if (more)
                    break;
            }
        }
        return m_found;
    }

private:
    // Waits until the lists in sight have their rows (their columns come with them); a list that
    // never answers is a finding, as its columns were never seen.
    void settle(QWidget *window)
    {
        const bool answered = QTest::qWaitFor(
            [window] {
                for (YVQRecordListPane *list : window->findChildren<YVQRecordListPane *>()) {
                    if (inWindow(list, window) && list->isVisibleTo(window) && list->owningWindow() &&
                        list->owningWindow()->isPending(list->family().listGet.id))
                        return false;
                }
                return true;
            },
            YVTestWaitMs);
        if (!answered) {
            const QString found = QStringLiteral("a list without its rows");
            if (!m_found.contains(found))
                m_found.append(found);
        }
    }

    // Makes the first row of a list in sight without a current row current, as a click on it
    // would; false when there is none left.
    bool chooseFirstRow(QWidget *window)
    {
        for (YVQRecordListPane *list : window->findChildren<YVQRecordListPane *>()) {
            QTableView *view = list->getTableView();
            if (!inWindow(list, window) || !list->isVisibleTo(window) || !view || !view->model() ||
                view->model()->rowCount() == 0 || m_chosen.contains(list))
                continue;
            m_chosen.insert(list);
            if (!view->currentIndex().isValid())
                view->setCurrentIndex(view->model()->index(0, 0));
            return true;
        }
        return false;
    }

    void note(const char *kind, const QString &text)
    {
        const QString s = shown(text);
        if (!english(s) || m_kept.contains(s))
            return;
        const QString found = QStringLiteral("%1 \"%2\"").arg(QLatin1String(kind), s);
        if (!m_found.contains(found))
            m_found.append(found);
    }

    void notePlain(const char *kind, const QString &text)
    {
        if (!text.isEmpty())
            note(kind, text);
    }

    void noteActions(const QList<QAction *> &actions)
    {
        for (QAction *a : actions) {
            if (a->isVisible() && !a->isSeparator())
                notePlain("command", a->text());
        }
    }

    void collect(QWidget *window)
    {
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (!inWindow(w, window) || !w->isVisibleTo(window))
                continue;
            if (auto *bar = qobject_cast<QTabBar *>(w)) {
                for (int i = 0; i < bar->count(); ++i) {
                    if (bar->isTabVisible(i))
                        notePlain("tab", bar->tabText(i));
                }
            } else if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
                QHeaderView *header = nullptr;
                if (auto *tree = qobject_cast<QTreeView *>(view))
                    header = tree->header();
                else if (auto *table = qobject_cast<QTableView *>(view))
                    header = table->horizontalHeader();
                if (header && header->isVisibleTo(window) && view->model()) {
                    for (int c = 0; c < view->model()->columnCount(); ++c) {
                        if (!header->isSectionHidden(c))
                            notePlain(
                                "column title",
                                view->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
                    }
                }
            } else if (auto *toolButton = qobject_cast<QToolButton *>(w)) {
                notePlain("command", toolButton->defaultAction() ? toolButton->defaultAction()->text()
                                                                 : toolButton->text());
            } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                notePlain("button", button->text());
            } else if (auto *label = qobject_cast<QLabel *>(w)) {
                // A label of the form's, not a value it shows (those are chosen for the user).
                if (label->buddy() || !label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse))
                    notePlain("caption", label->text());
            } else if (auto *box = qobject_cast<QGroupBox *>(w)) {
                notePlain("group", box->title());
            } else if (auto *toolBox = qobject_cast<QToolBox *>(w)) {
                for (int i = 0; i < toolBox->count(); ++i)
                    notePlain("group", toolBox->itemText(i));
            } else if (auto *dock = qobject_cast<QDockWidget *>(w)) {
                notePlain("title", dock->windowTitle());
            } else if (auto *bar = qobject_cast<QToolBar *>(w)) {
                noteActions(bar->actions());
            } else if (auto *menuBar = qobject_cast<QMenuBar *>(w)) {
                noteActions(menuBar->actions());
            }
        }
    }

    const QSet<QString> &m_kept;
    QStringList m_found;
    QSet<const QObject *> m_chosen;
};

// The application windows open now: on their own, or in the main window's work area.
QList<YVQAppWinBase *> openWindows()
{
    QList<YVQAppWinBase *> out;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *win = qobject_cast<YVQAppWinBase *>(top);
        if (win && win->isVisible())
            out.append(win);
    }
    if (QWidget *main = YVQWorkbench::instance() ? YVQWorkbench::instance()->mainWin() : nullptr) {
        for (YVQAppWinBase *win : main->findChildren<YVQAppWinBase *>()) {
            if (!win->isHidden() && !out.contains(win))
                out.append(win);
        }
    }
    return out;
}

} // namespace

class TstKitChinese : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void menuWindowsSpeakChinese_data();
    void menuWindowsSpeakChinese();
    void addDialogsSpeakChinese_data();
    void addDialogsSpeakChinese();
    void commandFormsSpeakChinese_data();
    void commandFormsSpeakChinese();

private:
    // Opens the window of a menu entry's function, as the menu does, and answers it once the server
    // granted its rights (a main window) or it is ready (a dialog); null when none opened.
    YVQAppWinBase *openFunction(const QString &module, const QString &function, const QString &param);
    QString moduleOf(const QString &function) const;

    YVTestEnv m_env;
    QSet<QString> m_kept;
};

void TstKitChinese::initTestCase()
{
    YVQDialogSeam::setScripted(true);
    // The installation in Chinese: the tree's Chinese sets and every module plug-in.
    QVERIFY(m_env.installTranslations(yvTestPath(YV_CHINESE_TRANSLATIONS "/chn"), QStringLiteral("chn")));
    // And the skin the program starts with and its icons, which set the widths of bars and buttons.
    const QDir res(yvTestPath(YV_CHINESE_RESOURCES));
    for (const QString &folder : {QStringLiteral("images"), QStringLiteral("skin/default")}) {
        QVERIFY(QDir().mkpath(m_env.root() + QStringLiteral("/res/") + folder));
        const QDir from(res.filePath(folder));
        for (const QString &file : from.entryList(QDir::Files))
            QVERIFY(QFile::copy(from.filePath(file),
                                m_env.root() + QStringLiteral("/res/") + folder + QLatin1Char('/') + file));
    }
    const QDir plugins(yvTestPath(YV_CHINESE_PLUGINS));
    const QStringList files = plugins.entryList({QStringLiteral("*.so")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        m_env.addPlugin(plugins.filePath(file));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    YVQSkin::apply(QStringLiteral("default"));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    YVQWorkbench::instance()->setLanguage(kChinese);
    // Every application made, with its translations and families.
    for (const QString &file : files) {
        const QString key = QPluginLoader(plugins.filePath(file))
                                .metaData()
                                .value(QLatin1String("MetaData"))
                                .toObject()
                                .value(QLatin1String("key"))
                                .toString();
        QVERIFY2(YVQWorkbench::instance()->findAppByKey(key), qPrintable(key));
    }
    m_kept = keptTexts();
    QVERIFY(!m_kept.isEmpty());
}

void TstKitChinese::cleanupTestCase()
{
    m_env.stop();
}

void TstKitChinese::init()
{
    YVQDialogSeam::reset();
}

void TstKitChinese::cleanup()
{
    QList<QPointer<YVQAppWinBase>> wins;
    for (YVQAppWinBase *win : openWindows()) {
        if (win != YVQWorkbench::instance()->loginWin())
            wins.append(win);
    }
    for (const QPointer<YVQAppWinBase> &win : std::as_const(wins)) {
        YVTestPanes::closeChildren(win);
        delete win.data();
    }
}

YVQAppWinBase *TstKitChinese::openFunction(const QString &module, const QString &function,
                                           const QString &param)
{
    YVQApp *app = YVQWorkbench::instance()->findAppByKey(module);
    if (!app)
        return nullptr;
    const QList<YVQAppWinBase *> before = openWindows();
    app->externalCall(QStringLiteral("YVQCORE_OpenAppWin"),
                      QVariantMap{{QStringLiteral("function"), function}, {QStringLiteral("param"), param}});
    YVQAppWinBase *win = nullptr;
    if (!QTest::qWaitFor(
            [&] {
                for (YVQAppWinBase *shown : openWindows()) {
                    if (!before.contains(shown))
                        win = shown;
                }
                return win != nullptr;
            },
            YVTestWaitMs))
        return nullptr;
    // Sized as it opens, before its lists answer: what they bring (a page count) must find room.
    if (auto *tab = qobject_cast<QMdiSubWindow *>(win->parentWidget())) {
        QWidget *main = tab->window();
        main->setGeometry(QRect(QPoint(0, 0), kLaptop));
        main->show();
        tab->showMaximized();
    }
    if (auto *main = qobject_cast<YVQAppMainWin *>(win)) {
        // A window that asks for its rights shows its commands once they are granted.
        if (!QTest::qWaitFor([&] { return main->rightsState() != YVQAppMainWin::RightsPending; },
                             YVTestWaitMs) ||
            main->rightsState() == YVQAppMainWin::RightsRefused)
            return nullptr;
        // The ship whose records the demo store holds, as the user chooses it.
        YVTestPanes::chooseShip(main, QStringLiteral("S001"));
    } else if (!YVTestPanes::ready(win)) {
        return nullptr;
    }
    return win;
}

QString TstKitChinese::moduleOf(const QString &function) const
{
    for (const MenuEntry &entry : menuEntries()) {
        if (entry.function == function)
            return entry.module;
    }
    return QString();
}

void TstKitChinese::menuWindowsSpeakChinese_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("param");
    const QList<MenuEntry> entries = menuEntries();
    for (int row = 0; row < entries.size(); ++row) {
        const MenuEntry &e = entries.at(row);
        if (YVTestShare::takes(row, int(entries.size())))
            QTest::newRow(qPrintable(e.action)) << e.module << e.function << e.param;
    }
}

void TstKitChinese::menuWindowsSpeakChinese()
{
    QFETCH(QString, module);
    QFETCH(QString, function);
    QFETCH(QString, param);
    if (!YVQWorkbench::instance()->findAppByKey(module))
        QSKIP("the module has no plug-in in this tree");
    YVQAppWinBase *win = openFunction(module, function, param);
    QVERIFY2(win, "no window opened");
    QStringList found = EnglishTexts(m_kept).of(win);
    // And the link editor of each list of an owner's links, on an owner (whose links may be none:
    // what it offers and how it names them are there all the same).
    for (YVQLinksList *links : win->findChildren<YVQLinksList *>()) {
        const QList<YVQAppWinBase *> before = win->childWins();
        links->followOwner(QStringLiteral("1"), QStringLiteral("1"));
        links->openLinksEditor();
        YVQAppWinBase *editor = nullptr;
        for (YVQAppWinBase *child : win->childWins()) {
            if (!before.contains(child))
                editor = child;
        }
        QVERIFY2(editor, qPrintable(links->objectName() + QStringLiteral(": no editor opened")));
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        QVERIFY(YVTestPanes::ready(editor));
        for (const QString &text : EnglishTexts(m_kept).of(editor))
            found.append(QLatin1String(editor->metaObject()->className()) + QStringLiteral(": ") + text);
        delete editor;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QToolButton *more : win->findChildren<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"))) {
        if (more->isVisible() && inWindow(more, win)) {
            const QWidget *list = more->parentWidget();
            while (list && list->objectName().isEmpty())
                list = list->parentWidget();
            found << QStringLiteral("commands behind the extension button in %1")
                         .arg(list ? list->objectName() : QStringLiteral("the window"));
        }
    }
    // And every column title whole in its column.
    for (QHeaderView *header : win->findChildren<QHeaderView *>()) {
        if (header->orientation() != Qt::Horizontal || !header->isVisible() || !header->model() ||
            !inWindow(header, win))
            continue;
        for (int c = 0; c < header->count(); ++c) {
            const QString title = header->model()->headerData(c, Qt::Horizontal).toString();
            if (!header->isSectionHidden(c) &&
                header->sectionSize(c) <
                    static_cast<const OpenHeader *>(header)->sectionSizeFromContents(c).width())
                found << QStringLiteral("column title \"%1\" cut at %2 px")
                             .arg(title)
                             .arg(header->sectionSize(c));
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
}

void TstKitChinese::addDialogsSpeakChinese_data()
{
    QTest::addColumn<int>("index");
    const QList<YVQFamilyRegistry::Entry> entries = YVQFamilyRegistry::entries();
    const QList<int> dialogs = YVTestFamilyDialogs::entriesWith(&YVTestFamilyDialogs::hasAddDialog);
    for (int row = 0; row < dialogs.size(); ++row) {
        if (YVTestShare::takes(row, int(dialogs.size())))
            QTest::newRow(qPrintable(entries.at(dialogs.at(row)).name)) << dialogs.at(row);
    }
}

void TstKitChinese::addDialogsSpeakChinese()
{
    QFETCH(int, index);
    const YVQFamilyRegistry::Entry entry = YVQFamilyRegistry::entries().at(index);
    auto owner = std::make_unique<YVQAppMainWin>(nullptr, Qt::WindowFlags());
    QPointer<YVQRecordDialog> dialog = YVTestFamilyDialogs::addDialog(entry, owner.get());
    QVERIFY(dialog);
    owner->addChildWin(dialog);
    const auto gone = qScopeGuard([&] { delete dialog.data(); });
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog || YVTestPanes::state(dialog) != YVQRecordDialog::StateBusy,
                             YVTestWaitMs);
    QVERIFY2(dialog, "the dialog closed itself");
    const QStringList found = EnglishTexts(m_kept).of(dialog);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
}

void TstKitChinese::commandFormsSpeakChinese_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < kCommandForms.size(); ++i)
        QTest::newRow(qPrintable(QLatin1String(kCommandForms.at(i).list) + QLatin1Char(' ') +
                                 QLatin1String(kCommandForms.at(i).slot)))
            << i;
}

void TstKitChinese::commandFormsSpeakChinese()
{
    QFETCH(int, index);
    const CommandForm &form = kCommandForms.at(index);
    const QString function = QLatin1String(form.function);
    YVQAppWinBase *win = openFunction(moduleOf(function), function, QString());
    QVERIFY2(win, "no window opened");
    auto *list = YVTestPanes::find<YVQRecordListPane>(win, form.list);
    QVERIFY2(list, form.list);
    QVariantMap follow;
    const QStringList pair = QString::fromLatin1(form.follow).split(QLatin1Char('='));
    if (pair.size() == 2)
        follow.insert(pair.first(), pair.last());
    if (form.follow)
        list->follow(follow);
    // The form opens once the list holds what its command acts on (its first row, without more).
    YVQAppWinBase *opened = nullptr;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     QAbstractItemModel *rows = list->getTableView()->model();
                     if (!form.follow && rows && rows->rowCount() > 0 &&
                         !list->getTableView()->currentIndex().isValid())
                         list->getTableView()->setCurrentIndex(rows->index(0, 0));
                     const QList<YVQAppWinBase *> before = win->childWins();
                     QMetaObject::invokeMethod(list, form.slot);
                     for (YVQAppWinBase *child : win->childWins()) {
                         if (!before.contains(child))
                             opened = child;
                     }
                     return opened != nullptr;
                 },
                 YVTestWaitMs),
             form.slot);
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    QVERIFY(YVTestPanes::ready(opened));
    const QStringList found = EnglishTexts(m_kept).of(opened);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
}

QTEST_MAIN(TstKitChinese)
#include "tst_kitchinese.moc"
