// Every add dialog of every module plug-in, opened as a user meets it against the stand-in, on an
// office screen (1600x1000) and a laptop's (1366x768), in English and Chinese: it stands on the
// screen, shows every input whole without scrolling where its form fits the screen, offers the
// first entry of each choice its family presets, and closed untouched asks nothing. And every list
// of those plug-ins, empty, refuses each command that needs a row with its message, sending
// nothing and opening nothing.
//
// Started without YV_SWEEP_SCREEN the program runs itself once for each screen size.
#include "YVTestChild.h"
#include "YVTestEnv.h"
#include "YVTestFamilyDialogs.h"
#include "YVTestPanes.h"
#include "YVTestPath.h"
#include "YVTestShare.h"
#include "YVTestWait.h"

#include "YVQAppMainWin.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordDialog.h"
#include "YVQRecordFamily.h"
#include "YVQRecordListPane.h"
#include "YVQWorkflowCommands.h"
#include "YVQWorkflowList.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQListToolBar.h"

#include <YVQDtoModel.h>
#include <YVQDtoObject.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPluginLoader>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

const QString kEnglish = QStringLiteral("eng");
const QString kChinese = QStringLiteral("chn");

// The choices whose first entry a form presets, by the registry's name of its family.
const QMultiMap<QString, QString> kPresetFirst = {
    {QStringLiteral("YvWhsStockSheetIn"), QStringLiteral("ssiTypeNo")},
    {QStringLiteral("YvWhsStockSheetOut"), QStringLiteral("ssoTypeNo")},
    {QStringLiteral("YVPsnCrtInfoAdd"), QStringLiteral("certKeepNo")},
    {QStringLiteral("YVPsnInfoAdd"), QStringLiteral("marriage")},
    {QStringLiteral("YVPsnInfoAdd"), QStringLiteral("policitalStatusCd")},
    {QStringLiteral("YVPsnInfoAdd"), QStringLiteral("bloodGroup")},
    {QStringLiteral("YVPsnShipAdd"), QStringLiteral("shipTypeCd")},
};

// A text of the dialog's as its own class speaks it: in the family's context, else in the first
// of the dialog's classes, from its own up to the kit's, that translates it.
QString classText(const YVQRecordDialog *dialog, const QString &source)
{
    const QByteArray utf8 = source.toUtf8();
    if (!dialog->family().textContext.isEmpty())
        return QCoreApplication::translate(dialog->family().textContext.constData(), utf8.constData());
    for (const QMetaObject *meta = dialog->metaObject(); meta; meta = meta->superClass()) {
        const QString translated = QCoreApplication::translate(meta->className(), utf8.constData());
        if (translated != source || meta == &YVQRecordDialog::staticMetaObject)
            return translated;
    }
    return source;
}

bool isInput(const QWidget *w)
{
    if (qobject_cast<const QAbstractSpinBox *>(w->parentWidget()) ||
        qobject_cast<const QComboBox *>(w->parentWidget()))
        return false; // a part of an input
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(p))
            return false; // a list's own (its corner, an editor): the list scrolls what it holds
    }
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QTextEdit *>(w) ||
           qobject_cast<const QAbstractButton *>(w);
}

// What of the widget is shown within the window: its rect, clipped by every widget above it.
QRect shownPart(const QWidget *w, const QWidget *window)
{
    QRect shown = w->rect();
    for (const QWidget *p = w; p && p != window; p = p->parentWidget()) {
        shown.translate(p->pos());
        if (const QWidget *parent = p->parentWidget())
            shown &= parent->rect();
    }
    return shown;
}

QString describe(const QWidget *w, const QWidget *window)
{
    const QRect whole(w->mapTo(window, QPoint()), w->size());
    return QStringLiteral("%1 \"%2\" at %3,%4 %5x%6 in %7x%8")
        .arg(QLatin1String(w->metaObject()->className()), w->objectName())
        .arg(whole.x())
        .arg(whole.y())
        .arg(whole.width())
        .arg(whole.height())
        .arg(window->width())
        .arg(window->height());
}

// The inputs on show that the window clips (on every page of its tab widgets).
QStringList clippedInputs(QWidget *window)
{
    QStringList clipped;
    QList<QTabWidget *> tabs = window->findChildren<QTabWidget *>();
    QList<int> pages;
    for (QTabWidget *t : tabs)
        pages.append(t->currentIndex());
    const auto check = [&] {
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (!isInput(w) || !w->isVisibleTo(window) || w->window() != window)
                continue;
            const QRect whole(w->mapTo(window, QPoint()), w->size());
            if (shownPart(w, window) != whole) {
                const QString text = describe(w, window);
                if (!clipped.contains(text))
                    clipped.append(text);
            }
        }
    };
    check();
    for (QTabWidget *t : tabs) {
        for (int i = 0; i < t->count(); ++i) {
            t->setCurrentIndex(i);
            QCoreApplication::processEvents();
            check();
        }
    }
    for (int i = 0; i < tabs.size(); ++i)
        tabs.at(i)->setCurrentIndex(pages.at(i));
    return clipped;
}

} // namespace

class TstKitSweep : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void addDialogsShowWholeAndCloseQuietly_data();
    void addDialogsShowWholeAndCloseQuietly();
    void emptyListsRefuseRowCommands_data();
    void emptyListsRefuseRowCommands();

private:
    void setLanguage(const QString &language);

    QList<std::shared_ptr<QPluginLoader>> m_plugins;
    QList<std::shared_ptr<QTranslator>> m_translators;
    QString m_language;
    YVTestEnv m_env;
};

void TstKitSweep::initTestCase()
{
    YVQDialogSeam::setScripted(true);
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    const QDir pluginDir(yvTestPath(YV_SWEEP_PLUGINS));
    for (const QString &file : pluginDir.entryList({QStringLiteral("*.so")}, QDir::Files, QDir::Name)) {
        auto loader = std::make_shared<QPluginLoader>(pluginDir.filePath(file));
        QVERIFY2(loader->load(), qPrintable(loader->errorString()));
        m_plugins.append(loader);
    }
    QVERIFY(!YVQFamilyRegistry::entries().isEmpty());
}

void TstKitSweep::cleanupTestCase()
{
    setLanguage(QString());
    m_env.stop();
}

void TstKitSweep::init()
{
    YVQDialogSeam::reset();
}

void TstKitSweep::setLanguage(const QString &language)
{
    if (language == m_language)
        return;
    for (const auto &translator : std::as_const(m_translators))
        QCoreApplication::removeTranslator(translator.get());
    m_translators.clear();
    m_language = language;
    if (language.isEmpty())
        return;
    // What the workbench installs for the language: the framework's and every plug-in's.
    const QDir dir(yvTestPath(YV_SWEEP_TRANSLATIONS) + QLatin1Char('/') + language);
    for (const QString &file : dir.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name)) {
        auto translator = std::make_shared<QTranslator>();
        if (translator->load(dir.filePath(file)) && QCoreApplication::installTranslator(translator.get()))
            m_translators.append(translator);
    }
}

void TstKitSweep::addDialogsShowWholeAndCloseQuietly_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("language");
    const QList<YVQFamilyRegistry::Entry> entries = YVQFamilyRegistry::entries();
    const QList<int> dialogs = YVTestFamilyDialogs::addDialogEntries();
    // Each row opens a dialog of its own: CTest runs them in shares side by side.
    int row = 0;
    for (const QString &language : {kEnglish, kChinese}) {
        for (int i : std::as_const(dialogs)) {
            if (YVTestShare::takes(row++, 2 * int(dialogs.size())))
                QTest::newRow(qPrintable(entries.at(i).name + QLatin1Char(' ') + language)) << i << language;
        }
    }
}

void TstKitSweep::addDialogsShowWholeAndCloseQuietly()
{
    QFETCH(int, index);
    QFETCH(QString, language);
    setLanguage(language);
    const YVQFamilyRegistry::Entry entry = YVQFamilyRegistry::entries().at(index);
    auto owner = std::make_unique<YVQAppMainWin>(nullptr, Qt::WindowFlags());
    QPointer<YVQRecordDialog> dialog = YVTestFamilyDialogs::addDialog(entry, owner.get());
    QVERIFY(dialog);
    // Its texts are its class's as they are made (the base class builds the form): its title reads
    // so before the dialog is first polished or shown.
    QCOMPARE(dialog->name(), classText(dialog, dialog->family().addTitle));
    owner->addChildWin(dialog);
    const auto gone = qScopeGuard([&] { delete dialog.data(); });
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog || YVTestPanes::state(dialog) != YVQRecordDialog::StateBusy,
                             YVTestWaitMs);
    QVERIFY2(YVQDialogSeam::shown().isEmpty(), qPrintable(YVQDialogSeam::lastShown().text));
    QVERIFY2(dialog && dialog->isVisible(), "the dialog closed itself");

    // On the screen, whole.
    const QRect screen = dialog->screen()->availableGeometry();
    QVERIFY2(screen.contains(dialog->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                                                      .arg(dialog->frameGeometry().x())
                                                                      .arg(dialog->frameGeometry().y())
                                                                      .arg(dialog->frameGeometry().width())
                                                                      .arg(dialog->frameGeometry().height())
                                                                      .arg(screen.width())
                                                                      .arg(screen.height())));
    // Held to the screen's size, a dialog may scroll that way; one that fits shows all, unscrolled.
    const QSize room = screen.size() - (dialog->frameGeometry().size() - dialog->size());
    const bool fitsWide = dialog->width() < room.width();
    const bool fitsHigh = dialog->height() < room.height();
    // The size a dialog takes once its choices are in (they may widen it) may come a moment later.
    if (auto *scroll = dialog->findChild<QScrollArea *>(QStringLiteral("yvFormScroll"))) {
        if (fitsHigh)
            QTRY_VERIFY2(
                !scroll->verticalScrollBar()->isVisible(),
                qPrintable(QStringLiteral("scrolls %1 px high").arg(scroll->verticalScrollBar()->maximum())));
        if (fitsWide)
            QTRY_VERIFY2(
                !scroll->horizontalScrollBar()->isVisible(),
                qPrintable(
                    QStringLiteral("scrolls %1 px wide").arg(scroll->horizontalScrollBar()->maximum())));
    }
    if (fitsWide && fitsHigh)
        QTRY_VERIFY2(clippedInputs(dialog).isEmpty(),
                     qPrintable(clippedInputs(dialog).join(QStringLiteral("; "))));

    // The choices the form presets show their first entry once they are there.
    QStringList presets = kPresetFirst.values(entry.name);
    for (const YVQFieldSpec &field : dialog->family().inputs) {
        if (field.presetsFirst && !presets.contains(field.property))
            presets.append(field.property);
    }
    for (const QString &property : std::as_const(presets)) {
        auto *combo = qobject_cast<QComboBox *>(dialog->input(property));
        QVERIFY2(combo, qPrintable(property));
        QVERIFY2(combo->count() > 0, qPrintable(property + QStringLiteral(": no choices")));
        QVERIFY2(combo->currentIndex() >= 0, qPrintable(property + QStringLiteral(": nothing chosen")));
    }

    // A look at each dialog as it stands, for whoever wants one (YV_SWEEP_SHOTS names a folder).
    const QString shots = qEnvironmentVariable("YV_SWEEP_SHOTS");
    if (!shots.isEmpty())
        dialog->grab().save(QDir(shots).filePath(
            QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char('/'), QLatin1Char('_')) +
            QStringLiteral(".png")));

    // Closed untouched, it asks nothing and goes.
    QVERIFY(dialog->close());
    QVERIFY2(YVQDialogSeam::shown().isEmpty(),
             qPrintable(YVQDialogSeam::lastShown().title + QStringLiteral(": ") +
                        YVQDialogSeam::lastShown().text));
    QVERIFY(!dialog || !dialog->isVisible());
}

void TstKitSweep::emptyListsRefuseRowCommands_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("command");
    const QList<YVQFamilyRegistry::Entry> entries = YVQFamilyRegistry::entries();
    for (int i = 0; i < entries.size(); ++i) {
        const YVQFamilyRegistry::Entry &entry = entries.at(i);
        if (entry.panes.isEmpty() ||
            !(entry.panes.first()->inherits(&YVQRecordListPane::staticMetaObject) || entry.workflow))
            continue;
        const YVQRecordFamily family = entry.family();
        // The list's commands on a row: those it has something for (a dialog, a delete).
        const bool opens = family.dialog || !family.inputs.isEmpty();
        QStringList commands;
        for (const QString &action : family.toolbarLayout()) {
            if (((action == QLatin1String("YVQSYSACTION_EDIT") || action == QLatin1String("COPY")) &&
                 opens) ||
                (action == QLatin1String("YVQSYSACTION_DEL") && !family.listDelete.isEmpty()))
                commands.append(action);
        }
        if (entry.workflow) {
            for (const YVQTransition &t : entry.workflow().transitions) {
                if (t.needsRow && !t.greys)
                    commands.append(t.name);
            }
        }
        for (const QString &command : std::as_const(commands))
            QTest::newRow(qPrintable(entry.name + QLatin1Char(' ') + command)) << i << command;
    }
}

// The kit's list of a joined family, as the module joins it, that does not load by itself.
void TstKitSweep::emptyListsRefuseRowCommands()
{
    QFETCH(int, index);
    QFETCH(QString, command);
    setLanguage(kEnglish);
    const YVQFamilyRegistry::Entry entry = YVQFamilyRegistry::entries().at(index);
    auto owner = std::make_unique<YVQAppMainWin>(nullptr, Qt::WindowFlags());
    YVQRecordFamily f = entry.family();
    f.options |= YVQRecordFamily::NoFirstLoad;
    if (f.textContext.isEmpty())
        f.textContext = entry.panes.first()->className();
    YVQRecordListPane *list = nullptr;
    YVQWorkflowList *workflowList = nullptr;
    if (entry.workflow) {
        YVQWorkflow w = entry.workflow();
        if (w.textContext.isEmpty())
            w.textContext = f.textContext;
        list = workflowList = new YVQWorkflowList(QStringLiteral("swept"), owner.get(), owner.get(), f, w);
    } else {
        list = new YVQRecordListPane(QStringLiteral("swept"), owner.get(), owner.get(), f);
    }
    // The upstream choices are made: the list is empty because there is nothing to show.
    for (const QString &param : f.upstreamParams)
        list->setListParam(param, QStringLiteral("1"));
    for (const QString &param : f.contextParams)
        list->setContextValue(param, QStringLiteral("1"));
    list->getToolbar()->setEnabled(true);
    const std::unique_ptr<YVQDtoObject> prototype(
        YVQRecordListPane::prototypeOf(f, [](const QString &s) { return s; }));
    QVERIFY(prototype);
    auto *model = new YVQDtoModel(list, prototype.get());
    QVariant rows = QVariantList();
    QVERIFY(model->fillDataToList(&rows));
    static_cast<YVQDataListView *>(list)->updateModel(model);
    QVERIFY(list->currentKey().isEmpty());

    YVQDialogSeam::reset();
    if (workflowList && !command.startsWith(QLatin1String("YVQSYSACTION_")) &&
        command != QLatin1String("COPY")) {
        workflowList->commands()->trigger(command);
    } else {
        YVQAction *action = list->getToolbar()->findActionByName(command);
        QVERIFY(action);
        if (!action->isEnabled())
            return; // greyed: nothing to refuse
        action->trigger();
    }
    QCOMPARE(YVQDialogSeam::shown().size(), 1);
    QVERIFY(!YVQDialogSeam::lastShown().text.isEmpty());
    QVERIFY(owner->childWins().isEmpty());
    for (const YVQRequestSpec &request : {f.listDelete, f.dialogGet, f.detailGet}) {
        if (!request.isEmpty())
            QVERIFY2(!owner->isPending(request.id), qPrintable(request.id));
    }
    if (entry.workflow) {
        for (const YVQTransition &t : entry.workflow().transitions) {
            if (!t.request.isEmpty())
                QVERIFY2(!owner->isPending(t.request.id), qPrintable(t.request.id));
        }
    }
}

int main(int argc, char **argv)
{
    // The headless platform shows a screen of the size its configuration file gives; without a
    // size named, the program runs itself for each screen.
    QByteArray size = qgetenv("YV_SWEEP_SCREEN");
    // Listing the functions or rows runs nothing: one run is enough.
    for (int i = 1; i < argc && size.isEmpty(); ++i) {
        if (qstrcmp(argv[i], "-functions") == 0 || qstrcmp(argv[i], "-datatags") == 0)
            size = "1600x1000";
    }
    if (size.isEmpty() && qgetenv("QT_QPA_PLATFORM").startsWith("offscreen")) {
        int failed = 0;
        for (const char *screen : {"1600x1000", "1366x768"}) {
            QProcess run;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("YV_SWEEP_SCREEN"), QLatin1String(screen));
            run.setProcessEnvironment(env);
            run.setProcessChannelMode(QProcess::ForwardedChannels);
            yvTestEndWithTest(run);
            QStringList args;
            for (int i = 1; i < argc; ++i)
                args << QString::fromLocal8Bit(argv[i]);
            run.start(QString::fromLocal8Bit(argv[0]), args);
            if (!run.waitForFinished(-1) || run.exitStatus() != QProcess::NormalExit)
                return 2;
            failed += run.exitCode();
        }
        return failed;
    }
    QTemporaryDir dir;
    if (qgetenv("QT_QPA_PLATFORM").startsWith("offscreen")) {
        const QList<QByteArray> wh = size.split('x');
        QFile config(dir.filePath(QStringLiteral("screens.json")));
        if (wh.size() != 2 || !config.open(QIODevice::WriteOnly) ||
            config.write(QByteArray(R"({"screens": [{"name": "sweep", "x": 0, "y": 0, "width": )") +
                         wh.at(0) + R"(, "height": )" + wh.at(1) +
                         R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
            return 2;
        config.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    }
    QApplication app(argc, argv);
    TstKitSweep test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kitsweep.moc"
