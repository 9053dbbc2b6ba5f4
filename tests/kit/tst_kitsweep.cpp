// Every add dialog of every module plug-in, opened as a user meets it against the stand-in, on an
// office screen (1600x1000) and a laptop's (1366x768), in English and Chinese: it stands on the
// screen, shows every input whole without scrolling where its form fits the screen and each choice
// of its boxes uncut (a box at its cap elides), shows in each choice its family presets the entry
// it presets (the first, unless a default or the declaration names another), still stands within
// the screen's width, unscrolled, once a very long choice is added to every box, takes a date typed
// where it is clicked in each date input, and closed untouched by Escape asks nothing. Every
// edit dialog the same, opened from its list on the list's first row of the demo store: it shows
// that row's values. And every list of those plug-ins, empty, refuses each command that needs a row
// with its message, sending nothing and opening nothing; the lists that keep their commands once
// they have shown something keep them when what they follow is taken away.
//
// Started without YV_SWEEP_SCREEN the program runs itself once for each screen size.
#include "YVStandinServer.h"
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
#include "YVQReply.h"
#include "YVQSession.h"
#include "YVQWorkflowCommands.h"
#include "YVQWorkflowList.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQFieldBinding.h"
#include "YVQListToolBar.h"

#include <YVQDtoModel.h>
#include <YVQDtoObject.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QLineEdit>
#include <QPluginLoader>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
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

// The kit's list of a joined family, as the module joins it (with its workflow's commands), that
// does not load by itself.
YVQRecordListPane *sweptList(const YVQFamilyRegistry::Entry &entry, YVQAppMainWin *owner)
{
    YVQRecordFamily f = entry.family();
    f.options |= YVQRecordFamily::NoFirstLoad;
    if (f.textContext.isEmpty())
        f.textContext = entry.panes.first()->className();
    if (!entry.workflow)
        return new YVQRecordListPane(QStringLiteral("swept"), owner, owner, f);
    YVQWorkflow w = entry.workflow();
    if (w.textContext.isEmpty())
        w.textContext = f.textContext;
    return new YVQWorkflowList(QStringLiteral("swept"), owner, owner, f, w);
}

// The dialog stands on the screen, whole: held to the screen's size it may scroll that way; one
// that fits shows every input, unscrolled.
void showsWhole(QWidget *dialog)
{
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
    if (fitsWide && fitsHigh) {
        // Looking turns the dialog's tab pages, which lays them out again: it looks only once the
        // last turn has settled, as a user would.
        bool whole = false;
        for (QDeadlineTimer deadline(YVTestWaitMs); !whole && !deadline.hasExpired(); QTest::qWait(50))
            whole = clippedInputs(dialog).isEmpty();
        QVERIFY2(whole, qPrintable(clippedInputs(dialog).join(QStringLiteral("; "))));
    }
    // Each choice of its boxes, whichever is chosen, shows whole (once they are in).
    QTRY_VERIFY2(YVTestPanes::cutChoices(dialog).isEmpty(),
                 qPrintable(YVTestPanes::cutChoices(dialog).join(QStringLiteral("; "))));
}

// A very long choice in every box of the dialog (none chosen): the dialog grows no wider than the
// screen, so that it shows every input without scrolling sideways, each box as wide as it asks to
// be at most (its cap, which elides the long choice).
void staysOnScreenWithLongChoices(QWidget *dialog, const QString &language)
{
    const QString longChoice = language == kChinese ? QString(100, QChar(0x957f))
                                                    : QStringLiteral("Long ") + QString(95, QLatin1Char('W'));
    QList<QComboBox *> boxes;
    for (QComboBox *box : dialog->findChildren<QComboBox *>()) {
        if (box->isEditable() || !box->isVisibleTo(dialog) || !box->model())
            continue;
        QAbstractItemModel *model = box->model();
        const int row = model->rowCount(box->rootModelIndex());
        // The first choice of an empty box becomes its chosen one: the box is put back as it was.
        const int chosen = box->currentIndex();
        QVERIFY2(model->insertRow(row, box->rootModelIndex()), qPrintable(box->objectName()));
        QVERIFY(model->setData(model->index(row, box->modelColumn(), box->rootModelIndex()), longChoice));
        box->setCurrentIndex(chosen);
        boxes.append(box);
    }
    const QRect screen = dialog->screen()->availableGeometry();
    const int room = screen.width() - (dialog->frameGeometry().width() - dialog->width());
    auto *scroll = dialog->findChild<QScrollArea *>(QStringLiteral("yvFormScroll"));
    // Settled once each box has the width it asks for, with its longest choice in.
    const auto settled = [&] {
        if (dialog->width() >= room || (scroll && scroll->horizontalScrollBar()->isVisible()))
            return false;
        return std::all_of(boxes.cbegin(), boxes.cend(),
                           [](const QComboBox *box) { return box->width() >= box->sizeHint().width(); });
    };
    const auto unsettled = [&] {
        return QStringLiteral("%1 px wide on %2 px%3")
            .arg(dialog->width())
            .arg(screen.width())
            .arg(scroll && scroll->horizontalScrollBar()->isVisible() ? QStringLiteral(", scrolling sideways")
                                                                      : QString());
    };
    QTRY_VERIFY2(settled(), qPrintable(unsettled()));
    showsWhole(dialog);
}

// The choices a form presets show what it presets once they are there: the default, else the
// entry the declaration chooses, else the first.
void presetsFirst(const YVQFamilyRegistry::Entry &entry, const YVQRecordDialog *dialog)
{
    QStringList presets = kPresetFirst.values(entry.name);
    for (const YVQFieldSpec &field : dialog->family().inputs) {
        if ((field.presetsFirst || !field.lookup.preselect.isEmpty()) && !presets.contains(field.property))
            presets.append(field.property);
    }
    for (const QString &property : std::as_const(presets)) {
        auto *combo = qobject_cast<QComboBox *>(dialog->input(property));
        QVERIFY2(combo, qPrintable(property));
        QVERIFY2(combo->count() > 0, qPrintable(property + QStringLiteral(": no choices")));
        const auto field = std::find_if(dialog->family().inputs.cbegin(), dialog->family().inputs.cend(),
                                        [&](const YVQFieldSpec &f) { return f.property == property; });
        QString chosen;
        if (field != dialog->family().inputs.cend() && !field->defaultValue.isNull())
            chosen = dialog->resolve(field->defaultValue);
        else if (field != dialog->family().inputs.cend())
            chosen = field->lookup.preselect;
        if (chosen.isEmpty())
            QVERIFY2(combo->currentIndex() == 0,
                     qPrintable(property + QStringLiteral(": entry %1 of %2 chosen, not the first")
                                               .arg(combo->currentIndex())
                                               .arg(combo->count())));
        else
            QVERIFY2(YVQFieldBinding::value(combo) == chosen,
                     qPrintable(property + QStringLiteral(": \"%1\" chosen, not \"%2\"")
                                               .arg(YVQFieldBinding::value(combo), chosen)));
    }
}

// Every date and date-time input the user may type into takes a year typed where he clicks, and a
// date typed with its separators from there is the date typed; the form is put back as it was after
// (what a date changes besides too), so the dialog stays untouched.
void datesTakeTyping(YVQRecordDialog *dialog)
{
    QMap<QString, QString> before;
    for (const YVQFieldSpec &field : dialog->family().inputs) {
        if (QWidget *input = dialog->input(field.property))
            before.insert(field.property, YVQFieldBinding::value(input));
    }
    for (QDateTimeEdit *edit : dialog->findChildren<QDateTimeEdit *>()) {
        if (!edit->isVisibleTo(dialog) || !edit->isEnabled() || edit->isReadOnly())
            continue;
        auto *line = edit->findChild<QLineEdit *>();
        QVERIFY(line);
        const QString was = YVQFieldBinding::value(edit);
        QTest::mouseClick(line, Qt::LeftButton, {},
                          QPoint(line->fontMetrics().averageCharWidth(), line->height() / 2));
        QVERIFY2(QApplication::focusWidget() == edit, qPrintable(edit->objectName()));
        QTest::keyClicks(edit, QStringLiteral("2031"));
        const QString typed = YVQFieldBinding::value(edit);
        QVERIFY2(typed.startsWith(QLatin1String("2031-")),
                 qPrintable(QStringLiteral("%1: \"%2\" typed into \"%3\"").arg(edit->objectName(), typed, was)));
        QTest::mouseClick(line, Qt::LeftButton, {},
                          QPoint(line->fontMetrics().averageCharWidth(), line->height() / 2));
        QTest::keyClicks(edit, QStringLiteral("2026-03-20"));
        QTest::keyClick(edit, Qt::Key_Tab);
        const QString whole = YVQFieldBinding::value(edit);
        QVERIFY2(whole.startsWith(QLatin1String("2026-03-20")),
                 qPrintable(QStringLiteral("%1: \"%2\" for 2026-03-20 typed into \"%3\"")
                                .arg(edit->objectName(), whole, typed)));
    }
    // What the dialog says of the dates typed, as the focus leaves them (a begin after the end), is
    // its own.
    dialog->setFocus();
    QCoreApplication::processEvents();
    for (int pass = 0; pass < 2; ++pass) {
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            YVQFieldBinding::setValue(dialog->input(it.key()), it.value());
    }
    YVQDialogSeam::reset();
}

// Escape, pressed where the focus is, closes the dialog as its Close does: untouched, it asks
// nothing and goes.
void escapeClosesQuietly(QPointer<YVQRecordDialog> dialog)
{
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == dialog ? focus : dialog.data(), Qt::Key_Escape);
    QVERIFY2(YVQDialogSeam::shown().isEmpty(),
             qPrintable(YVQDialogSeam::lastShown().title + QStringLiteral(": ") +
                        YVQDialogSeam::lastShown().text));
    QVERIFY(!dialog || !dialog->isVisible());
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
    void editDialogsShowTheRowAndCloseQuietly_data();
    void editDialogsShowTheRowAndCloseQuietly();
    void emptyListsRefuseRowCommands_data();
    void emptyListsRefuseRowCommands();
    void emptiedListsKeepTheirCommands_data();
    void emptiedListsKeepTheirCommands();
    void longListsAreMadeAsideAndShown_data();
    void longListsAreMadeAsideAndShown();

private:
    void setLanguage(const QString &language);
    QVariantList storedRows(const YVQRecordFamily &family) const;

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

// Rows of the data functions that open one dialog each, for the entries that have one, in both
// languages: CTest runs them in shares side by side.
static void dialogRows(bool (*has)(const YVQFamilyRegistry::Entry &))
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("language");
    const QList<YVQFamilyRegistry::Entry> entries = YVQFamilyRegistry::entries();
    const QList<int> dialogs = YVTestFamilyDialogs::entriesWith(has);
    int row = 0;
    for (const QString &language : {kEnglish, kChinese}) {
        for (int i : std::as_const(dialogs)) {
            if (YVTestShare::takes(row++, 2 * int(dialogs.size())))
                QTest::newRow(qPrintable(entries.at(i).name + QLatin1Char(' ') + language)) << i << language;
        }
    }
}

void TstKitSweep::addDialogsShowWholeAndCloseQuietly_data()
{
    dialogRows(&YVTestFamilyDialogs::hasAddDialog);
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

    showsWhole(dialog);
    if (QTest::currentTestFailed())
        return;
    presetsFirst(entry, dialog);
    if (QTest::currentTestFailed())
        return;

    // A look at each dialog as it stands, for whoever wants one (YV_SWEEP_SHOTS names a folder).
    const QString shots = qEnvironmentVariable("YV_SWEEP_SHOTS");
    if (!shots.isEmpty())
        dialog->grab().save(QDir(shots).filePath(
            QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char('/'), QLatin1Char('_')) +
            QStringLiteral(".png")));

    staysOnScreenWithLongChoices(dialog, language);
    if (QTest::currentTestFailed())
        return;
    datesTakeTyping(dialog);
    if (QTest::currentTestFailed())
        return;
    escapeClosesQuietly(dialog);
}

// The stored rows, of the user's company, of the table whose records the family's dialog loads
// (else of the table its list reads, else of the table keyed by the family's key), in the store's
// order.
QVariantList TstKitSweep::storedRows(const YVQRecordFamily &family) const
{
    QString table;
    for (const QString &name : m_env.server()->tables()) {
        if (m_env.server()->tableKey(name) == family.keyProperty)
            table = name;
    }
    for (const YVQRequestSpec &request : {family.listGet, family.dialogGet}) {
        const QString service = request.service.isEmpty() ? request.id : request.service;
        for (const QVariantMap &route : m_env.server()->routes()) {
            if (!service.isEmpty() && route.value(QStringLiteral("service")).toString() == service &&
                !route.value(QStringLiteral("table")).toString().isEmpty())
                table = route.value(QStringLiteral("table")).toString();
        }
    }
    QVariantList rows;
    for (const QVariantMap &row : m_env.server()->records(table)) {
        if (row.value(QStringLiteral("companyNo"), QStringLiteral("C001")).toString() ==
            QLatin1String("C001"))
            rows.append(row);
    }
    return rows;
}

void TstKitSweep::editDialogsShowTheRowAndCloseQuietly_data()
{
    dialogRows(&YVTestFamilyDialogs::hasEditDialog);
}

// The list of each family with its demo rows, its first row chosen (the first whose Edit is not
// refused): the Edit dialog opens on the screen, whole, shows the row's values and, closed
// untouched, asks nothing.
void TstKitSweep::editDialogsShowTheRowAndCloseQuietly()
{
    QFETCH(int, index);
    QFETCH(QString, language);
    setLanguage(language);
    const YVQFamilyRegistry::Entry entry = YVQFamilyRegistry::entries().at(index);
    auto owner = std::make_unique<YVQAppMainWin>(nullptr, Qt::WindowFlags());
    YVQRecordListPane *list = sweptList(entry, owner.get());
    const YVQRecordFamily &f = list->family();
    // The list loads its demo rows, what it follows named by the first stored record of its family
    // (else as a list is handed it); a list that follows what that cannot name (a tree's node, say)
    // shows the stored records.
    const QVariantList stored = storedRows(f);
    QVERIFY2(!stored.isEmpty(), "no demo records");
    const QVariantMap first = stored.first().toMap();
    const QMap<QString, QString> demo = YVTestFamilyDialogs::demoContext(f);
    for (const QString &param : f.upstreamParams)
        list->setListParam(param, first.value(param, demo.value(param, QStringLiteral("1"))).toString());
    for (const QString &param : f.contextParams)
        list->setContextValue(param, first.value(param, demo.value(param, QStringLiteral("1"))).toString());
    // Its window shows the ship of that record (what a dialog reads as its window's ship).
    YVQSession *session = YVQSession::instance();
    QVERIFY(session);
    const QString ship = session->getShipNo();
    const QString shipName = session->getShipName();
    const auto shipBack = qScopeGuard([&] {
        session->setShipNo(ship, session->getIsShip());
        session->setShipName(shipName);
    });
    session->setShipNo(first.value(QStringLiteral("shipNo"), demo.value(QStringLiteral("shipNo"))).toString(),
                       session->getIsShip());
    // The lines of a record are shown while the record's status lets them be edited.
    if (const YVQLock *lock = f.lock(QStringLiteral("YVQSYSACTION_EDIT")); lock && lock->statusFromList) {
        for (const YVQRefusal &refusal : lock->refusals) {
            if (refusal.property.isEmpty() && refusal.rule == YVQRefusal::Unless &&
                !refusal.values.isEmpty()) {
                if (f.contextParams.contains(lock->status))
                    list->setContextValue(lock->status, refusal.values.first());
                else
                    list->setListParam(lock->status, refusal.values.first());
            }
        }
    }
    // The rows as the list is given them.
    QVariantList given;
    const QMetaObject::Connection answer = connect(owner.get(), &YVQAppWinBase::requestEnd, owner.get(),
                                                   [&given, list](const QString &key, YVQReply *reply) {
                                                       if (key == list->listGet().id && reply)
                                                           given = reply->bodyData().toList();
                                                   });
    list->refreshList();
    QTRY_VERIFY_WITH_TIMEOUT(!owner->isPending(list->listGet().id) && !list->isLoading(), YVTestWaitMs);
    disconnect(answer);
    if (YVTestPanes::rows(list) <= 0) {
        list->getToolbar()->setEnabled(true);
        const std::unique_ptr<YVQDtoObject> prototype(
            YVQRecordListPane::prototypeOf(f, [](const QString &s) { return s; }));
        QVERIFY(prototype);
        auto *model = new YVQDtoModel(list, prototype.get());
        QVariant rows = stored;
        QVERIFY(model->fillDataToList(&rows));
        static_cast<YVQDataListView *>(list)->updateModel(model);
        given = stored;
    }

    YVQAction *edit = list->getToolbar()->findActionByName(QStringLiteral("YVQSYSACTION_EDIT"));
    QVERIFY(edit);
    for (int row = 0; row < YVTestPanes::rows(list) && owner->childWins().isEmpty(); ++row) {
        list->getTableView()->setCurrentIndex(list->getTableView()->model()->index(row, 0));
        YVQDialogSeam::reset();
        if (edit->isEnabled())
            edit->trigger();
    }
    QVERIFY2(owner->childWins().size() == 1, qPrintable(QStringLiteral("no row of %1 opens: %2")
                                                            .arg(YVTestPanes::rows(list))
                                                            .arg(YVQDialogSeam::lastShown().text)));
    // The row as the list was given it.
    QVariantMap values;
    for (const QVariant &row : std::as_const(given)) {
        if (row.toMap().value(f.keyProperty).toString() == list->currentKey())
            values = row.toMap();
    }
    QVERIFY2(!values.isEmpty(), qPrintable(list->currentKey()));
    QPointer<YVQRecordDialog> dialog = qobject_cast<YVQRecordDialog *>(owner->childWins().first());
    QVERIFY(dialog);
    const auto gone = qScopeGuard([&] { delete dialog.data(); });
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog || YVTestPanes::state(dialog) != YVQRecordDialog::StateBusy,
                             YVTestWaitMs);
    QVERIFY2(YVQDialogSeam::shown().isEmpty(), qPrintable(YVQDialogSeam::lastShown().text));
    QVERIFY2(dialog && dialog->isVisible(), "the dialog closed itself");
    QCOMPARE(dialog->mode(), int(YVQRecordDialog::EditMode));
    QCOMPARE(dialog->key(), list->currentKey());
    if (!dialog->family().editTitle.isEmpty())
        QCOMPARE(dialog->name(), classText(dialog, dialog->family().editTitle));
    showsWhole(dialog);
    if (QTest::currentTestFailed())
        return;

    // The row's values, where the form has an input for them.
    QStringList differ;
    for (const YVQFieldSpec &field : dialog->family().inputs) {
        const QString row = values.value(field.property).toString();
        QWidget *input = dialog->input(field.property);
        if (row.isEmpty() || !input)
            continue;
        // An input of the dialog's own making may be a box around its line.
        auto *line = input->findChild<QLineEdit *>();
        const QString shown =
            YVQFieldBinding::value(input).isEmpty() && line ? line->text() : YVQFieldBinding::value(input);
        if (shown != row)
            differ.append(QStringLiteral("%1 \"%2\" for \"%3\"").arg(field.property, shown, row));
    }
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QStringLiteral("; "))));

    staysOnScreenWithLongChoices(dialog, language);
    if (QTest::currentTestFailed())
        return;
    datesTakeTyping(dialog);
    if (QTest::currentTestFailed())
        return;
    escapeClosesQuietly(dialog);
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

void TstKitSweep::emptyListsRefuseRowCommands()
{
    QFETCH(int, index);
    QFETCH(QString, command);
    setLanguage(kEnglish);
    const YVQFamilyRegistry::Entry entry = YVQFamilyRegistry::entries().at(index);
    auto owner = std::make_unique<YVQAppMainWin>(nullptr, Qt::WindowFlags());
    YVQRecordListPane *list = sweptList(entry, owner.get());
    auto *workflowList = qobject_cast<YVQWorkflowList *>(list);
    const YVQRecordFamily &f = list->family();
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

// The lists that follow another's choice and, once they have shown something, keep their commands
// when that choice is gone (the list they follow emptied): Refresh then asks for nothing and the
// commands on a row say what to choose.
void TstKitSweep::emptiedListsKeepTheirCommands_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"YVPrtInfoList", "YVMtrCorpInfoList",
                             // the approval steps of the chosen application sheet
                             "YVPrtApplyApproveHis", "YVPrtApplyApproveHis/approval", "YVMtrApplyHistoryList",
                             "YVMtrApplyHistoryList/approval",
                             // the movements of the chosen catalogue item
                             "YVPrtStatusTraceList", "YVMtrStatusTraceList",
                             // the sheets of the chosen warehouse, the differences of the chosen stock check
                             "YVWhsStockInList", "YVWhsStockOutList", "YVWhsDetailRecList"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TstKitSweep::emptiedListsKeepTheirCommands()
{
    QFETCH(QString, name);
    setLanguage(kEnglish);
    const QList<YVQFamilyRegistry::Entry> entries = YVQFamilyRegistry::entries();
    const auto found = std::find_if(entries.cbegin(), entries.cend(),
                                    [&](const YVQFamilyRegistry::Entry &e) { return e.name == name; });
    QVERIFY2(found != entries.cend(), "not in the registry");
    auto owner = std::make_unique<YVQAppMainWin>(nullptr, Qt::WindowFlags());
    YVQRecordListPane *list = sweptList(*found, owner.get());
    const YVQRecordFamily &f = list->family();
    QVERIFY(!f.upstreamParams.isEmpty());
    // Before anything was chosen upstream the toolbar is grey.
    list->refreshList();
    QVERIFY(!list->getToolbar()->isEnabled());
    for (const QString &param : f.upstreamParams)
        list->setListParam(param, QStringLiteral("1"));
    list->refreshList();
    QVERIFY(list->getToolbar()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!owner->isPending(f.listGet.id), YVTestWaitMs);

    // The choice upstream is gone: no rows, the commands stay on.
    list->setListParam(f.upstreamParams.first(), QString());
    list->refreshList();
    QVERIFY(YVTestPanes::rows(list) <= 0);
    QVERIFY(list->getToolbar()->isEnabled());
    YVQDialogSeam::reset();
    YVQAction *refresh = list->getToolbar()->findActionByName(QStringLiteral("YVQSYSACTION_REFRESH"));
    QVERIFY(refresh && refresh->isEnabled());
    refresh->trigger();
    QVERIFY(!owner->isPending(f.listGet.id));
    if (!f.listDelete.isEmpty()) {
        YVQAction *remove = list->getToolbar()->findActionByName(QStringLiteral("YVQSYSACTION_DEL"));
        QVERIFY(remove && remove->isEnabled());
        remove->trigger();
        QCOMPARE(YVQDialogSeam::shown().size(), 1);
        QVERIFY(!owner->isPending(f.listDelete.id));
    }
}

// Every list of the plug-ins, answered with a list longer than the kit makes in the window's own
// turn: its rows are made on a worker (the answer's handler returns before they are in, so the
// window goes on answering), then shown whole, each record in its row.
void TstKitSweep::longListsAreMadeAsideAndShown_data()
{
    QTest::addColumn<int>("index");
    const QList<YVQFamilyRegistry::Entry> entries = YVQFamilyRegistry::entries();
    for (int i = 0; i < entries.size(); ++i) {
        const YVQFamilyRegistry::Entry &entry = entries.at(i);
        if (!entry.panes.isEmpty() &&
            (entry.panes.first()->inherits(&YVQRecordListPane::staticMetaObject) || entry.workflow))
            QTest::newRow(qPrintable(entry.name)) << i;
    }
}

void TstKitSweep::longListsAreMadeAsideAndShown()
{
    QFETCH(int, index);
    setLanguage(kEnglish);
    const YVQFamilyRegistry::Entry entry = YVQFamilyRegistry::entries().at(index);
    auto owner = std::make_unique<YVQAppMainWin>(nullptr, Qt::WindowFlags());
    YVQRecordListPane *list = sweptList(entry, owner.get());
    const YVQRecordFamily &f = list->family();
    for (const QString &param : f.upstreamParams)
        list->setListParam(param, QStringLiteral("1"));
    list->refreshList();
    if (!owner->isPending(f.listGet.id))
        QSKIP("the list asks for nothing here");
    // Records whose every shown column and key hold a text of their own; more than a thousand.
    const int count = 1021;
    QVariantList records;
    for (int r = 0; r < count; ++r) {
        QVariantMap record{{f.keyProperty, QStringLiteral("K%1").arg(r)}};
        for (const YVQColumnSpec &column : f.columns)
            record.insert(column.property, QStringLiteral("%1 %2").arg(column.property).arg(r));
        records << QVariant(record);
    }
    YVQReply reply;
    reply.setRtnStatus(YVQReplySuccess);
    reply.setBodyData(records);
    owner->requestFinished(f.listGet.id, &reply);
    QVERIFY(YVTestPanes::rows(list) < count);
    YV_TRY_VERIFY(YVTestPanes::rows(list) == count, YVTestWaitMs);
    // Each record in a row of its own (the first column's texts are each record's own).
    QStringList texts;
    for (int r = 0; r < count; ++r)
        texts << list->getTableView()->model()->index(r, 0).data().toString();
    texts.removeDuplicates();
    QCOMPARE(texts.size(), f.columns.isEmpty() ? texts.size() : count);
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
