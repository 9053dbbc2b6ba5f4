// One contract over every family of record panes of every module plug-in of the installation: the
// plug-ins are loaded (each family joins the kit's registry as its library loads), the stand-in is
// started once, and each family is held against its routes, the rights its window declares, the
// Chinese translations and the record samples. A self-test plants one mismatch of each kind into a
// family known to be sound and sees each caught by its own check. The locks of the families and
// the workflows joined with them are held against the routes' locks.
#include "FamilyContract.h"
#include "YVQRecordFamily.h"
#include "YVTestStandin.h"

#include "YVQFamilyRegistry.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "YVStandinServer.h"

#include <YVQDtoObject.h>

#include <QAbstractTableModel>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QPluginLoader>
#include <QtTest>

#include <memory>
#include "YVTestPath.h"

namespace {

// A record class no server answer describes: it has no sample.
class TstUnsampledRecord : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString bluetypeCd MEMBER m_code)
public:
    YVQDtoObject *getInstance() override { return new TstUnsampledRecord; }

private:
    // The class declares bluetypeCd but no bluetypeName; the plant of choices named by no property
    // relies on that gap.
    QString m_code;
};

// A table that claims children under every cell but has none: the model tester's business.
class TstBrokenModel : public QAbstractTableModel
{
public:
    // The parent is ignored, so a cell reports two rows beneath it just as the root does, where Qt
    // wants 0 from a table for a valid parent.
    int rowCount(const QModelIndex &) const override { return 2; }
    int columnCount(const QModelIndex &) const override { return 1; }
    QVariant data(const QModelIndex &, int) const override { return QVariant(); }
};

// Each value stands for one problem method of FamilyContract. A new one needs its case in
// problems() and a place in the hand-written lists of both everyFamilyKeepsItsContract and
// plantedMismatchIsCaught.
enum class Check { Requests, Rights, Texts, Captions, Fill, Locks };

// One deliberate mismatch. It must bring exactly one line from its own check and none from the
// other five, so a plant has to leave everything else about the family sound.
struct Plant
{
    const char *name;
    Check check;
    const char *caught; // a part of the line that names the mismatch
    // Edits the family in place. It receives a copy newly built by the sound entry, so plants
    // never add up.
    std::function<void(YVQRecordFamily &)> plant;
};

// The plants lean on details of this family: its sys requests, bluetypeCd as its first column, its
// add title and its shared list. Choosing another family means rewriting them.
const QString kSoundFamily = QStringLiteral("YVSysDictCmnBpTypeList");

const QList<Plant> &plants()
{
    // Static, because plantedMismatchIsCaught keeps a reference into the list after the call
    // returns.
    static const QList<Plant> all = {
        {"request that is no route", Check::Requests, "YVSysDictCmnBpTypeList_GetNothing (sys/",
         [](YVQRecordFamily &f) {
             f.listGet.id = QStringLiteral("YVSysDictCmnBpTypeList_GetNothing");
         }},
        {"request of another module", Check::Requests, "(equ/YVSysDictCmnBpTypeAdd_AddBlueType) is no route",
         [](YVQRecordFamily &f) {
             // The request keeps its real name and only the module is wrong, which shows that a
             // route is looked up by both together.
             f.dialogAdd.module = QStringLiteral("equ");
         }},
        {"answer read under another key", Check::Requests, "reads \"cmnBpTypeList\"",
         [](YVQRecordFamily &f) {
             // The route still exists; what differs is the key under which the answer's records
             // are read, held against the route's listKey.
             f.detailGet.listKey = QStringLiteral("cmnBpTypeList");
         }},
        {"toolbar right not declared", Check::Rights,
         "SYS_SETTINGS_BPTYPE_LIST_PRINT of YVSysDictCmnBpTypeList is not declared",
         [](YVQRecordFamily &f) {
             // Added to the layout the family already has, so printing is the only right that is
             // new.
             f.toolbar = f.toolbarLayout() << QStringLiteral("YVQSYSACTION_PRINT");
         }},
        {"text nobody translated", Check::Texts, "\"Are you sure to delete them all?\"",
         [](YVQRecordFamily &f) {
             f.deleteQuestion = QStringLiteral("Are you sure to delete them all?");
         }},
        {"text translated in another pane's context", Check::Texts,
         "\"Add Blueprint Type\" has no Chinese translation in the context YVSysDictCmnBpTypeList",
         [](YVQRecordFamily &f) {
             // The add title is a text the family already uses, so the text itself is not new. It
             // fails because a list message is looked up in the list's context and not in the add
             // dialog's.
             f.selectToEdit = f.addTitle;
         }},
        {"lookup that is no route", Check::Requests, "YVSysDictCmnBpTypeAdd_GetKinds (sys/",
         [](YVQRecordFamily &f) {
             f.inputs.append(
                 YVQFieldSpec::combo("bluetypeKind")
                     .choices(YVQLookupSpec({"YVSysDictCmnBpTypeAdd_GetKinds", "cmnBpKindList"})));
         }},
        {"pick list title nobody translated", Check::Texts,
         "\"Kind of blueprint\" has no Chinese translation in the context YVSysDictCmnBpTypeAdd",
         [](YVQRecordFamily &f) {
             // The picker uses the family's own sound request, so the requests check stays silent
             // and the column title is the only thing left to complain about.
             f.inputs.append(YVQFieldSpec::picker(
                 "bluetypeKind", QString(),
                 YVQFieldPicker::byRequest(f.listGet).column("bluetypeCd", "Kind of blueprint", 80)));
         }},
        {"choices named by no property", Check::Fill,
         "the choices of \"bluetypeKind\" name \"bluetypeName\", no property",
         [](YVQRecordFamily &f) {
             // Again a sound request, read as a class that has the code property but not the name
             // property.
             f.inputs.append(
                 YVQFieldSpec::combo("bluetypeKind")
                     .choices(YVQLookupSpec(f.listGet).of<TstUnsampledRecord>("bluetypeCd", "bluetypeName")));
         }},
        {"column titled by its property", Check::Captions, "shows \"bluetypeCd\" over bluetypeCd in English",
         [](YVQRecordFamily &f) {
             f.columns.first().title = QString();
         }},
        {"column of no property", Check::Fill, "\"bluetypeColour\" is no property",
         [](YVQRecordFamily &f) {
             // Borrows the first column's title, so the texts and captions checks find nothing new
             // and only the unknown property is told.
             f.columns.append(YVQColumnSpec(QStringLiteral("bluetypeColour"), f.columns.first().title));
         }},
        {"lock the server does not hold", Check::Locks, "YVSysDictCmnBpTypeList_DeleteBpTypeInfo holds no lock",
         [](YVQRecordFamily &f) {
             // refusedIn speaks of a status, so the family needs a status property; an existing
             // one is named to keep the fill check quiet.
             f.statusProperty = QStringLiteral("bluetypeCd");
             f.locks.append(YVQLock::on(QStringLiteral("YVQSYSACTION_DEL")).refusedIn({QStringLiteral("A")}, QString()));
         }},
        {"refusal nobody translated", Check::Locks, "\"Not while it is in use.\" has no Chinese translation",
         [](YVQRecordFamily &f) {
             // This refusal asks for a choice in the list and not for a record's status, so the
             // line expected is about its message and not about a lock of the server.
             f.locks.append(YVQLock::on(QStringLiteral("YVQSYSACTION_ADD"))
                                .needs(QStringLiteral("groupNo"), QStringLiteral("Not while it is in use.")));
         }},
        {"choices made in a window, unsaid", Check::Requests, "are whs_warehouse_type, made in a window",
         [](YVQRecordFamily &f) {
             // The route, its module and its key are all right here. The complaint comes from the
             // route's table, whose declaration names the window its records are made in (madeIn).
             f.inputs.append(YVQFieldSpec::combo("bluetypeKind")
                                 .choices(YVQLookupSpec(YVQRequestSpec(QStringLiteral("YVWhsInfoAdd_GetType"),
                                                                       QStringLiteral("whsWarehouseTypeList"))
                                                            .inModule(QStringLiteral("whs")))));
         }},
        {"shared list unsaid", Check::Requests, "its records are shared by all companies",
         [](YVQRecordFamily &f) {
             // Only this bit is cleared. The route's table declares no company column, so the
             // contract expects the family to say that its list is shared.
             f.options &= ~YVQRecordFamily::SharedByAllCompanies;
         }},
        {"record without a sample", Check::Fill, "TstUnsampledRecord has no sample",
         [](YVQRecordFamily &f) {
             f.record = [] {
                 return new TstUnsampledRecord;
             };
         }},
    };
    return all;
}

} // namespace

// initTestCase fills the members once and the tests only read them, apart from m_contract, whose
// counters grow with each check and are printed by cleanupTestCase.
class TstContract : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyFamilyKeepsItsContract_data();
    void everyFamilyKeepsItsContract();
    void plantedMismatchIsCaught_data();
    void plantedMismatchIsCaught();
    void modelTesterComplaintsAreCaught();
    void rawNamesAreTold_data();
    void rawNamesAreTold();
    void everyColumnHasOneLimit();
    void differentLimitsAreCaught();
    void typedKeysAreAskedFor();

private:
    std::unique_ptr<FamilyContract> newContract(QString *error) const;
    QStringList problems(FamilyContract &contract, const YVQFamilyRegistry::Entry &entry, Check check) const;

    // Kept for the whole run and never unloaded: the registry's entries hold functions and
    // meta-objects that live in these libraries.
    QList<std::shared_ptr<QPluginLoader>> m_plugins;
    QMap<QString, QStringList> m_familiesOf; // plug-in file -> the families it joined
    YVTestStandin m_standin;
    // Keyed by group and service joined with a slash, the form typedKeysAreAskedFor builds again
    // from a request.
    QHash<QString, FamilyContract::Route> m_routes;
    QHash<QString, QString> m_typedKeys; // an add route whose key the user types -> that key
    QMap<QString, QStringList> m_windows;
    // Class name -> its sample record.
    QHash<QString, QJsonObject> m_samples;
    // Paths only; every contract made by newContract loads the files anew.
    QStringList m_translations;
    QStringList m_english;
    // Shared by the tests that hold the real families. The plants use contracts of their own, so
    // their checks do not swell the printed totals.
    std::unique_ptr<FamilyContract> m_contract;
};

void TstContract::initTestCase()
{
    // Every module plug-in of the tree; each family joins the registry as its library loads.
    const QDir pluginDir(yvTestPath(YV_CONTRACT_PLUGINS));
    // Sorted by name, so the families join in the same order on each run over the same plug-ins.
    const QStringList files = pluginDir.entryList({QStringLiteral("*.so")}, QDir::Files, QDir::Name);
    QVERIFY2(!files.isEmpty(), YV_CONTRACT_PLUGINS);
    for (const QString &file : files) {
        // Families are added at the end of the registry, so those past the old size belong to this
        // library: with 40 before and 43 after, mid(40) gives its three.
        const int before = int(YVQFamilyRegistry::entries().size());
        auto loader = std::make_shared<QPluginLoader>(pluginDir.filePath(file));
        QVERIFY2(loader->load(), qPrintable(loader->errorString()));
        m_plugins.append(loader);
        for (const YVQFamilyRegistry::Entry &e : YVQFamilyRegistry::entries().mid(before))
            m_familiesOf[file].append(e.name);
    }
    // Libraries that load but join no family would leave the tests below with nothing to hold.
    QVERIFY(!YVQFamilyRegistry::entries().isEmpty());

    QString error;
    QVERIFY2(m_standin.start(&error), qPrintable(error));
    // The values fill FamilyContract::Route by position: list key, table, locks, the window the
    // records are made in, shared by all companies, system right. The fifth is true only for a
    // route that names a table whose declaration has no company column; a route without a table
    // counts as not shared.
    for (const QVariantMap &route : m_standin->routes())
        m_routes.insert(route.value("group").toString() + QLatin1Char('/') +
                            route.value("service").toString(),
                        {route.value("listKey").toString(), route.value("table").toString(),
                         route.value("locks").toList(),
                         m_standin->tableDeclaration(route.value("table").toString()).value("madeIn").toString(),
                         !route.value("table").toString().isEmpty() &&
                             m_standin->tableDeclaration(route.value("table").toString())
                                 .value("companyColumn")
                                 .toString()
                                 .isEmpty(),
                         route.value("systemRight").toBool()});
    // Keeps the add routes whose key comes from the client, with the name of that key.
    for (const QVariantMap &route : m_standin->routes()) {
        if (route.value("kind").toString() == QLatin1String("add") && route.value("clientKey").toBool())
            m_typedKeys.insert(route.value("group").toString() + QLatin1Char('/') +
                                   route.value("service").toString(),
                               route.value("key").toString());
    }
    QVERIFY(!m_typedKeys.isEmpty());
    m_windows = m_standin->windows();

    QDirIterator samples(yvTestPath(YV_RECORD_SAMPLES_DIR), {QStringLiteral("*.json")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (samples.hasNext()) {
        QFile f(samples.next());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Each file is one object of class names and samples. A file that holds no JSON object
        // adds no class, and the fill check then names the record that lacks its sample.
        const QJsonObject classes = QJsonDocument::fromJson(f.readAll()).object();
        for (auto it = classes.begin(); it != classes.end(); ++it)
            m_samples.insert(it.key(), it.value().toObject());
    }
    QVERIFY(!m_samples.isEmpty());

    const QDir chinese(yvTestPath(YV_CONTRACT_TRANSLATIONS));
    for (const QString &qm : chinese.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
        m_translations << chinese.filePath(qm);
    QVERIFY(!m_translations.isEmpty());
    // The English files are kept apart from the Chinese ones because the contract loads them
    // separately: the texts check asks for Chinese, while a caption can be faulted for what it
    // shows in English.
    const QDir english(yvTestPath(YV_CONTRACT_TRANSLATIONS_ENG));
    for (const QString &qm : english.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
        m_english << english.filePath(qm);
    QVERIFY(!m_english.isEmpty());
    m_contract = newContract(&error);
    QVERIFY2(m_contract, qPrintable(error));
}

void TstContract::cleanupTestCase()
{
    // What the contract covered, for the record of each run.
    int families = 0;
    for (auto it = m_familiesOf.cbegin(); it != m_familiesOf.cend(); ++it) {
        families += int(it.value().size());
        qInfo("%s: %d families", qPrintable(it.key()), int(it.value().size()));
    }
    // A set, since one pane class may show several families: two families on the same class count
    // as two families and one pane class.
    QSet<QString> panes;
    for (const YVQFamilyRegistry::Entry &e : YVQFamilyRegistry::entries()) {
        for (const QMetaObject *pane : e.panes)
            panes.insert(QLatin1String(pane->className()));
    }
    // Qt Test calls this slot even when initTestCase has failed, and the contract is then still
    // null.
    if (m_contract)
        qInfo("%d families shown by %d pane classes; %d requests, %d toolbar rights, %d texts, %d locks held",
              families, int(panes.size()), m_contract->requestsChecked(), m_contract->rightsChecked(),
              m_contract->textsChecked(), m_contract->locksChecked());
    m_standin.stop();
}

// Makes a contract over the gathered routes, windows and samples. Returns null when a translation
// file cannot be loaded, with the reason left in error; the English files are not tried once the
// Chinese ones have failed.
std::unique_ptr<FamilyContract> TstContract::newContract(QString *error) const
{
    auto contract = std::make_unique<FamilyContract>(m_routes, m_windows, m_samples);
    if (!contract->loadTranslations(m_translations, error) || !contract->loadEnglish(m_english, error))
        return nullptr;
    return contract;
}

// Runs one check on one family and returns a line for each mismatch, or an empty list when it is
// sound.
QStringList TstContract::problems(FamilyContract &contract, const YVQFamilyRegistry::Entry &entry,
                                  Check check) const
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a check added without its case.
    switch (check) {
    case Check::Requests:
        return contract.requestProblems(entry);
    case Check::Rights:
        return contract.rightProblems(entry);
    case Check::Texts:
        return contract.textProblems(entry);
    case Check::Captions:
        return contract.captionProblems(entry);
    case Check::Fill:
        return contract.fillProblems(entry);
    case Check::Locks:
        return contract.lockProblems(entry);
    }
    return {};
}

// Only the index goes through the table. The test reads the entry from the registry again, which
// holds as long as nothing joins after initTestCase.
void TstContract::everyFamilyKeepsItsContract_data()
{
    QTest::addColumn<int>("index");
    const QList<YVQFamilyRegistry::Entry> entries = YVQFamilyRegistry::entries();
    for (int i = 0; i < entries.size(); ++i)
        QTest::newRow(qPrintable(entries.at(i).name)) << i;
}

void TstContract::everyFamilyKeepsItsContract()
{
    QFETCH(int, index);
    const YVQFamilyRegistry::Entry entry = YVQFamilyRegistry::entries().at(index);
    QStringList found;
    // The lines of all six checks are gathered before judging, so one failure shows everything
    // wrong with the family.
    for (Check check : {Check::Requests, Check::Rights, Check::Texts, Check::Captions, Check::Fill, Check::Locks})
        found << problems(*m_contract, entry, check);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TstContract::plantedMismatchIsCaught_data()
{
    QTest::addColumn<int>("plant");
    for (int i = 0; i < plants().size(); ++i)
        QTest::newRow(plants().at(i).name) << i;
}

// Runs every check on the sound family and on its planted copy. A plant passes when its own check
// tells one line with the expected text and the other checks tell nothing.
void TstContract::plantedMismatchIsCaught()
{
    QFETCH(int, plant);
    const Plant &p = plants().at(plant);
    YVQFamilyRegistry::Entry sound;
    for (const YVQFamilyRegistry::Entry &e : YVQFamilyRegistry::entries()) {
        if (e.name == kSoundFamily)
            sound = e;
    }
    // An entry that was not found has an empty family function.
    QVERIFY2(sound.family, qPrintable(kSoundFamily + " has not joined"));
    YVQFamilyRegistry::Entry planted = sound;
    // Wraps the sound family's function, so the name, panes and the rest of the entry stay the
    // same. Each call builds a new family and plants once; however often a check asks for it, the
    // print action, for example, is added a single time.
    planted.family = [sound, p] {
        YVQRecordFamily f = sound.family();
        p.plant(f);
        return f;
    };

    QString error;
    const std::unique_ptr<FamilyContract> contract = newContract(&error);
    QVERIFY2(contract, qPrintable(error));
    for (Check check : {Check::Requests, Check::Rights, Check::Texts, Check::Captions, Check::Fill, Check::Locks}) {
        // Checked first, so that a line found below can come only from the plant.
        QVERIFY(problems(*contract, sound, check).isEmpty());
        const QStringList found = problems(*contract, planted, check);
        if (check != p.check) {
            QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
            continue;
        }
        // A second line would mean that the plant disturbs more than it says, or that the check
        // tells one mismatch twice.
        QCOMPARE(found.size(), 1);
        QVERIFY2(found.first().contains(QLatin1String(p.caught)), qPrintable(found.first()));
    }
}

void TstContract::modelTesterComplaintsAreCaught()
{
    TstBrokenModel broken;
    // An empty answer would mean that complaints of the model tester get lost, and then a silent
    // fill check would prove nothing.
    QVERIFY(!FamilyContract::modelProblems(&broken).isEmpty());
}

// The rows mark the border between a name from the code and a caption: "whs No" is whsNo merely
// split and counts as raw, while "Ship No" for shipNo is capitalised like a caption and does not.
void TstContract::rawNamesAreTold_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("property");
    QTest::addColumn<bool>("raw");
    QTest::newRow("the property itself") << "portName" << "portName" << true;
    QTest::newRow("a name in program code") << "WhsKeepPlace" << "keepLocation" << true;
    QTest::newRow("the property spaced out") << "whs No" << "whsNo" << true;
    QTest::newRow("a caption") << "Port Name" << "portName" << false;
    QTest::newRow("a caption of the property's words") << "Ship No" << "shipNo" << false;
    QTest::newRow("a caption with an abbreviation") << "IMO No." << "imoNo" << false;
    QTest::newRow("a word") << "Memo" << "memo" << false;
    QTest::newRow("Chinese") << "港口名称" << "portName" << false;
}

void TstContract::rawNamesAreTold()
{
    QFETCH(QString, shown);
    QFETCH(QString, property);
    QFETCH(bool, raw);
    QCOMPARE(FamilyContract::isRawName(shown, property), raw);
}

void TstContract::everyColumnHasOneLimit()
{
    // All families go in together, because a limit can only differ from that of another input of
    // the same column.
    const QStringList found = m_contract->limitProblems(YVQFamilyRegistry::entries());
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

// The sound family beside a copy of itself whose first line takes a few bytes less: the column is
// named with both limits.
void TstContract::differentLimitsAreCaught()
{
    YVQFamilyRegistry::Entry sound;
    for (const YVQFamilyRegistry::Entry &e : YVQFamilyRegistry::entries()) {
        if (e.name == kSoundFamily)
            sound = e;
    }
    QVERIFY(sound.family);
    const YVQRecordFamily f = sound.family();
    // Looks for the first input the user can type into that has a byte limit; one that is always
    // read-only is passed over.
    const auto line = std::find_if(f.inputs.cbegin(), f.inputs.cend(), [](const YVQFieldSpec &field) {
        return field.byteLimit > 0 && !field.alwaysReadOnly;
    });
    // Must hold before the iterator is read in the next lines.
    QVERIFY(line != f.inputs.cend());
    const QString property = line->property;
    const int limit = line->byteLimit;
    YVQFamilyRegistry::Entry narrower = sound;
    // The message tells the two entries apart by name, so the copy needs its own.
    narrower.name = QStringLiteral("Narrower");
    narrower.family = [sound, property, limit] {
        YVQRecordFamily changed = sound.family();
        for (YVQFieldSpec &field : changed.inputs) {
            // Every input of the property is narrowed, so the copy does not disagree with itself.
            // With a limit of 20 the copy takes 16.
            if (field.property == property)
                field.bytes(limit - 4);
        }
        return changed;
    };
    // The family alone must be quiet, so the line found next comes from the pair.
    QVERIFY(m_contract->limitProblems({sound}).isEmpty());
    const QStringList found = m_contract->limitProblems({sound, narrower});
    QCOMPARE(found.size(), 1);
    // For a limit of 20 the line reads "16 in Narrower; 20 in YVSysDictCmnBpTypeList", after the
    // property's name.
    QVERIFY2(
        found.first().contains(QStringLiteral(".%1 is typed with different limits: %2 in Narrower; %3 in %4")
                                   .arg(property)
                                   .arg(limit - 4)
                                   .arg(limit)
                                   .arg(kSoundFamily)),
        qPrintable(found.first()));
}

// Every add whose key the user types is sent by a form whose input of that key is declared the
// key's: the kit's dialog asks for it by its caption when it is left empty, before sending, as the
// server could only say that no key was given.
void TstContract::typedKeysAreAskedFor()
{
    QStringList unasked;
    int forms = 0;
    for (const YVQFamilyRegistry::Entry &entry : YVQFamilyRegistry::entries()) {
        const YVQRecordFamily f = entry.family();
        if (f.dialogAdd.isEmpty())
            continue;
        // Builds the same group/service key as m_typedKeys; a request that names no service goes
        // by its id.
        const QString route = f.moduleOf(f.dialogAdd) + QLatin1Char('/') +
                              (f.dialogAdd.service.isEmpty() ? f.dialogAdd.id : f.dialogAdd.service);
        if (!m_typedKeys.contains(route))
            continue;
        ++forms;
        const QString key = m_typedKeys.value(route);
        // Both conditions must hold on one input: being a key field, and being the very property
        // the route takes as its key.
        if (std::none_of(f.inputs.cbegin(), f.inputs.cend(),
                         [&](const YVQFieldSpec &input) { return input.keyField && input.property == key; }))
            unasked << QStringLiteral("%1 (%2): \"%3\"").arg(entry.name, route, key);
    }
    // If no form matched a route, for instance because the two keys were built differently, the
    // list of unasked keys would be empty and the test would pass without checking anything.
    QVERIFY(forms > 0);
    QVERIFY2(unasked.isEmpty(), qPrintable(unasked.join(QStringLiteral("; "))));
}

// The moc file is included after this because the Q_OBJECT classes are declared in this source and
// not in a header.
QTEST_MAIN(TstContract)
#include "tst_contract.moc"
