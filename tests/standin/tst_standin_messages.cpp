// The stand-in's messages in Chinese: every message its sources and module files can send has its
// Chinese text in the message table, the table's texts keep their places, and a Chinese client
// gets messages composed of names and numbers in Chinese.
#include "StandinMessages.h"
#include "YVStandinServer.h"
#include "YVTestStandin.h"

#include "YVTestPath.h"
#include "YVTestSourceLiterals.h"
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

// What reads like a sentence for a user: words and blanks, beginning with a capital, a place or a
// quotation mark, or ending with a full stop. Not SQL, not a header line, not already Chinese.
bool looksLikeMessage(const QString &text)
{
    static const QRegularExpression start(QStringLiteral("^(?:[A-Z][a-z]|[A-Z] |%\\d |\")"));
    static const QRegularExpression sentence(QStringLiteral("^[a-z]\\S* \\S.*\\.$"),
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression sql(QStringLiteral("^[A-Z]{2,}[ (]"));
    static const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    // The header lines of an answer ("Content-Type: ", "Connection: close") are the protocol's words.
    static const QRegularExpression header(QStringLiteral("^[A-Z][A-Za-z]*(?:-[A-Z][A-Za-z]*)*: \\S*$"));
    return text.contains(QLatin1Char(' ')) && !header.match(text).hasMatch() &&
           (start.match(text).hasMatch() || sentence.match(text).hasMatch()) && !sql.match(text).hasMatch() &&
           !chinese.match(text).hasMatch() && !text.endsWith(QLatin1String("\r\n"));
}

// Texts that are no message: what goes to the log or to whoever reads the module files, and the
// server's own errors of a store or a declaration.
bool notForTheClient(const QString &statement)
{
    static const QRegularExpression log(QStringLiteral(
        "q(Info|Warning|Debug|Critical)\\(|m_error =|\\*error|fail\\(error|failed<|where \\+"));
    return log.match(statement).hasMatch();
}

// Sources that send nothing a client reads as a message: the program's command line, the publisher
// of update versions (its errors go to the console), and the table itself. (StandinResourceNames.cpp
// holds names, each with its Chinese beside it.) The transport's refusals are messages like any.
const QStringList kNotMessageSources = {"main.cpp", "StandinUpdates.cpp", "StandinMessages.cpp",
                                        "StandinResourceNames.cpp"};

// Texts that look like messages and are not sent as such: a report's scope labels, which carry
// their Chinese beside them (the ship's and the company's own Chinese names), the PDF export's
// heading, whose built-in font has Latin letters only, and the status lines' reason phrases.
const QStringList kNotMessages = {"Ship %1 %2", "Company %1 %2", "Prepared for %1",
                                  // The reason phrases of the transport's status lines: words of the
                                  // protocol, beside the sentence its answer says in the client's language.
                                  "Partial Content", "Bad Request", "Not Found", "Method Not Allowed",
                                  "Request Timeout", "Length Required", "Payload Too Large",
                                  "Range Not Satisfiable", "Too Many Requests", "Request Header Fields Too Large",
                                  "Service Unavailable", "Insufficient Storage"};

QSet<QString> englishOf(const QList<QPair<QString, QString>> &table)
{
    QSet<QString> out;
    for (const auto &entry : table)
        out.insert(entry.first);
    return out;
}

void walk(const QJsonValue &value, QStringList *messages, QStringList *terms)
{
    if (value.isArray()) {
        for (const QJsonValue &v : value.toArray())
            walk(v, messages, terms);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject o = value.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
        if ((it.key() == QLatin1String("noun") || it.key() == QLatin1String("verb")) && it->isString())
            terms->append(it->toString());
        else if (it.key() == QLatin1String("message") && it->isString())
            messages->append(it->toString());
        else if ((it.key() == QLatin1String("required") || it.key() == QLatin1String("messages") ||
                  it.key() == QLatin1String("needed") || it.key() == QLatin1String("meaning")) &&
                 it->isObject())
            for (const QJsonValue &v : it->toObject())
                messages->append(v.toString());
        else if (it.key() == QLatin1String("groups") && it->isObject())
            for (const QJsonValue &group : it->toObject())
                *messages << group[QLatin1String("title")].toString()
                          << group[QLatin1String("needs")].toString();
        else
            walk(it.value(), messages, terms);
    }
}

// The names of the statuses the workflows of the module files name: a workflow's own "names", or
// the value column of its names table's demo rows; each with the workflow naming it. The rows
// whose Chinese name ("<value>Cn") is missing or holds Latin letters are added to withoutChinese.
QMap<QString, QString> statusNamesOf(const QDir &dir, QStringList *withoutChinese = nullptr)
{
    QMap<QString, QJsonArray> rows;
    QList<QPair<QString, QJsonObject>> workflows;
    for (const QString &name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject module = QJsonDocument::fromJson(file.readAll()).object();
        const QJsonObject tables = module.value("rows").toObject();
        for (auto it = tables.begin(); it != tables.end(); ++it)
            for (const QJsonValue &row : it->toArray())
                rows[it.key()].append(row);
        const QJsonObject declared = module.value("workflows").toObject();
        for (auto it = declared.begin(); it != declared.end(); ++it)
            workflows.append({name + QStringLiteral(": ") + it.key(), it->toObject()});
    }
    QMap<QString, QString> out;
    static const QRegularExpression chinese(QStringLiteral("^[^A-Za-z]*[\\x{4e00}-\\x{9fff}][^A-Za-z]*$"));
    for (const auto &[where, workflow] : std::as_const(workflows)) {
        const QJsonObject names = workflow.value("statusNames").toObject();
        for (const QJsonValue &v : names.value("names").toObject())
            out.insert(v.toString(), where);
        const QString value = names.value("value").toString();
        for (const QJsonValue &row : rows.value(names.value("table").toString())) {
            const QString name = row.toObject().value(value).toString();
            out.insert(name, where);
            // A status of a table is named to a Chinese client by the Chinese name its row keeps.
            if (withoutChinese &&
                !chinese.match(row.toObject().value(value + QStringLiteral("Cn")).toString()).hasMatch())
                withoutChinese->append(where + QStringLiteral(": no Chinese name of status ") + name);
        }
    }
    return out;
}

// The text with its places filled.
QString filledIn(QString text, const QMap<QString, QString> &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        text.replace(it.key(), it.value());
    return text;
}

QSet<QString> placesOf(const QString &text)
{
    static const QRegularExpression place(QStringLiteral("%[1-9]"));
    QSet<QString> out;
    for (QRegularExpressionMatchIterator it = place.globalMatch(text); it.hasNext();)
        out.insert(it.next().captured());
    return out;
}

} // namespace

class TestStandinMessages : public QObject
{
    Q_OBJECT

private slots:
    void everyMessageOfTheSourcesIsInTheTable();
    void everyMessageOfTheModuleFilesIsInTheTable();
    void theTableKeepsItsPlaces();
    void chineseOfModuleWordsHoldsNoEnglish();
    void titlesReadWithinASentence();
    void refusalsNameTheStatus_data();
    void refusalsNameTheStatus();
    void aRenamedStatusIsNamedAsRenamed();
    void anotherCompanysLineIsNone_data();
    void anotherCompanysLineIsNone();
    void composedMessagesInChinese_data();
    void composedMessagesInChinese();
    void aChineseClientGetsChinese();
    void resourceTreesInChinese();
    void rightsNamedByWindowAndDeed_data();
    void rightsNamedByWindowAndDeed();
    void everyRightNamedWhole();
    void pdfWithoutGraphicalApplication();

private:
    // The one stand-in with a second company, whose administrator is "C002-admin", spoken to as
    // the user named ("C001-admin" or "C002-admin").
    YVTestStandin *secondCompany(const QString &as);

    std::unique_ptr<YVTestStandin> m_second;
};

YVTestStandin *TestStandinMessages::secondCompany(const QString &as)
{
    if (m_second) {
        m_second->as(as);
        return m_second.get();
    }
    auto standin = std::make_unique<YVTestStandin>();
    if (!standin->start() ||
        !standin->login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok())
        return nullptr;
    // The second company may use everything, so its administrator holds every right of it.
    if (!standin->makeCompany(QStringLiteral("C002"), QStringLiteral("Second Shipping"),
                              QStringLiteral("B. Second"), QStringLiteral("C002-admin"),
                              QStringLiteral("Sec0nd-secret")))
        return nullptr;
    if (!standin->login(QStringLiteral("C002-admin"), QStringLiteral("Sec0nd-secret")).ok())
        return nullptr;
    m_second = std::move(standin);
    return secondCompany(as);
}

void TestStandinMessages::everyMessageOfTheSourcesIsInTheTable()
{
    const QSet<QString> known = englishOf(StandinMessages::messages()) + englishOf(StandinMessages::terms());
    // The stand-in's sources: its program, its engine and its operations.
    const QDir dir(yvTestPath(YV_STANDIN_SOURCES));
    QStringList files;
    for (const QString &folder :
         {QStringLiteral("."), QStringLiteral("engine"), QStringLiteral("operations")}) {
        for (const QString &name :
             QDir(dir.filePath(folder)).entryList({QStringLiteral("*.cpp")}, QDir::Files, QDir::Name))
            files << QDir::cleanPath(folder + QLatin1Char('/') + name);
    }
    QVERIFY(files.size() > 20);
    QStringList missing;
    int seen = 0;
    for (const QString &name : files) {
        if (kNotMessageSources.contains(QFileInfo(name).fileName()))
            continue;
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        for (const Literal &l : literalsOf(QString::fromUtf8(file.readAll()))) {
            QString text = l.text;
            if (text.endsWith(QLatin1Char('\n')))
                text.chop(1);
            if (!looksLikeMessage(text) || notForTheClient(l.statement) || kNotMessages.contains(text))
                continue;
            ++seen;
            if (!known.contains(text))
                missing << QStringLiteral("%1:%2: %3").arg(name).arg(l.line).arg(text);
        }
    }
    // The scan finds the messages at all (a scanner that finds none would pass anything).
    QVERIFY2(seen > 300, qPrintable(QString::number(seen)));
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("messages without a Chinese text "
                                                          "(add them to standin/StandinMessages.cpp):\n") +
                                           missing.join(QLatin1Char('\n'))));
}

void TestStandinMessages::everyMessageOfTheModuleFilesIsInTheTable()
{
    const QSet<QString> messages = englishOf(StandinMessages::messages());
    const QSet<QString> terms = englishOf(StandinMessages::terms());
    const QDir dir(yvTestPath(YV_STANDIN_MODULES));
    QStringList missing;
    for (const QString &name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList fileMessages, fileTerms;
        walk(QJsonDocument::fromJson(file.readAll()).object(), &fileMessages, &fileTerms);
        for (const QString &m : std::as_const(fileMessages))
            if (!messages.contains(m) && StandinMessages::chinese(m) == m)
                missing << name + QStringLiteral(": message ") + m;
        for (const QString &t : std::as_const(fileTerms))
            if (!terms.contains(t))
                missing << name + QStringLiteral(": noun or verb ") + t;
    }
    // A refusal names a record's status by its name, in Chinese for a Chinese client: the message
    // table's word for a status the workflow names itself, its row's Chinese name for one of a table.
    const QSet<QString> statuses = englishOf(StandinMessages::statusNames());
    const QMap<QString, QString> named = statusNamesOf(dir, &missing);
    for (auto it = named.cbegin(); it != named.cend(); ++it)
        if (!statuses.contains(it.key()))
            missing << it.value() + QStringLiteral(": status name ") + it.key();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

void TestStandinMessages::theTableKeepsItsPlaces()
{
    static const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    QStringList wrong;
    QSet<QString> twice;
    for (const auto &list :
         {StandinMessages::messages(), StandinMessages::terms(), StandinMessages::statusNames()}) {
        for (const auto &entry : list) {
            if (!chinese.match(entry.second).hasMatch() || placesOf(entry.first) != placesOf(entry.second))
                wrong << entry.first + QStringLiteral(" -> ") + entry.second;
        }
    }
    const auto messages = StandinMessages::messages();
    QSet<QString> english;
    for (const auto &entry : messages) {
        if (english.contains(entry.first))
            twice << entry.first;
        english.insert(entry.first);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    QVERIFY2(twice.isEmpty(), qPrintable(QStringList(twice.values()).join(QLatin1Char('\n'))));
}

// A Chinese sentence whose places the module files' words fill (a record's noun, what is done to
// it, a status's name) holds no English word: each word of the module files and each status name
// in turn, in every place of the table that takes one. The numbers a sentence names stay.
void TestStandinMessages::chineseOfModuleWordsHoldsNoEnglish()
{
    const QDir dir(yvTestPath(YV_STANDIN_MODULES));
    QStringList messages, words;
    for (const QString &name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        walk(QJsonDocument::fromJson(file.readAll()).object(), &messages, &words);
    }
    for (const auto &term : StandinMessages::terms())
        words << term.first;
    const QStringList statuses = statusNamesOf(dir).keys();
    QVERIFY(!words.isEmpty() && !statuses.isEmpty());
    const QString number = QStringLiteral("100042");
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]+"));
    QStringList english;
    for (const StandinMessages::Places &sentence : StandinMessages::places()) {
        const QSet<QString> places = placesOf(sentence.english);
        for (const QString &place : places) {
            const bool term = sentence.terms.contains(place.mid(1));
            if (!term && !sentence.statuses.contains(place.mid(1)))
                continue;
            for (const QString &word : term ? words : statuses) {
                QMap<QString, QString> values;
                for (const QString &other : places)
                    values.insert(other, sentence.terms.contains(other.mid(1))      ? words.first()
                                         : sentence.statuses.contains(other.mid(1)) ? statuses.first()
                                                                                    : number);
                values.insert(place, word);
                const QString text = filledIn(sentence.english, values);
                const QString chinese = StandinMessages::chinese(text);
                if (latin.match(QString(chinese).remove(number)).hasMatch())
                    english << text + QStringLiteral(" -> ") + chinese;
            }
        }
    }
    english.removeDuplicates();
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
}

// The titles of tables, which refusals name ("The record is still used by stock checks"): in
// lower case within an English sentence (an abbreviation keeps its capitals), in Chinese words in a
// Chinese one.
void TestStandinMessages::titlesReadWithinASentence()
{
    const QDir dir(yvTestPath(YV_STANDIN_MODULES));
    static const QRegularExpression capitalised(QStringLiteral("\\b[A-Z][a-z]"));
    static const QRegularExpression word(QStringLiteral("[a-z]"));
    static const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    QStringList wrong;
    for (const QString &name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject tables =
            QJsonDocument::fromJson(file.readAll()).object().value("tables").toObject();
        for (auto it = tables.begin(); it != tables.end(); ++it) {
            const QString title = it->toObject().value("title").toString();
            const QString titleChn = it->toObject().value("titleChn").toString();
            if (capitalised.match(title).hasMatch())
                wrong << name + QStringLiteral(": ") + it.key() + QStringLiteral(" \"") + title +
                             QLatin1Char('"');
            if (!titleChn.isEmpty() &&
                (word.match(titleChn).hasMatch() || !chinese.match(titleChn).hasMatch()))
                wrong << name + QStringLiteral(": ") + it.key() + QStringLiteral(" \"") + titleChn +
                             QLatin1Char('"');
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestStandinMessages::refusalsNameTheStatus_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    // A status of a table is named as its row names it: the demo's rows hold English names, and
    // Chinese ones for a Chinese client.
    QTest::newRow("a status of the workflow's table")
        << "vyg"
        << "YVVygPlanInfoList_DelPlanInfo"
        << "voyageNo=VY004"
        << "The voyage VYG-S002-20260901000000 is \"Filed\" and cannot be deleted."
        << "航次 VYG-S002-20260901000000 的状态为\"已归档\"，不能删除。";
    QTest::newRow("a status the workflow names itself")
        << "whs"
        << "YVWhsIntvenDiffList_DelRecord"
        << "scdNo=SCD001"
        << "The stock check WSC-20261130160000 is \"Regulated\" and cannot be changed in its lines."
        << "盘点单 WSC-20261130160000 的状态为\"已调整\"，不能修改其明细。";
    QTest::newRow("a status of a dictionary")
        << "vyg"
        << "YVVygPrePareList_DelPrepareInfo"
        << "voyagePrepareNo=VP002"
        << "The preparation item Suez canal papers is \"Finished\" and cannot be deleted."
        << "准备项目 Suez canal papers 的状态为\"已完成\"，不能删除。";
}

// A refusal for a record's status names the status, never its code, in the client's language: a
// status the workflow names itself in its words, a status of a table as its row names it.
void TestStandinMessages::refusalsNameTheStatus()
{
    QFETCH(QString, group);
    QFETCH(QString, service);
    QFETCH(QString, params);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    YVTestStandin *standin = secondCompany(QStringLiteral("C001-admin"));
    QVERIFY(standin);
    const YVTestStandin::Snapshot before = standin->snapshot();
    YVTestStandin::Params sent = YVTestStandin::pairs(params.toUtf8().constData());
    YVTestAnswer a = standin->post(group, service, QString(), sent);
    QCOMPARE(a.errorCode, QStringLiteral("tiv-standin-record-wrongStatus"));
    QCOMPARE(a.message, english);
    sent.insert(QStringLiteral("language"), QStringLiteral("chn"));
    a = standin->post(group, service, QString(), sent);
    QCOMPARE(a.message, chinese);
    QCOMPARE(standin->snapshot(), before);
}

// A status renamed in its dictionary is named by its new name in either language: its Chinese name,
// which said the old one, goes with it; a change of what is not its name leaves it.
void TestStandinMessages::aRenamedStatusIsNamedAsRenamed()
{
    YVTestStandin *standin = secondCompany(QStringLiteral("C001-admin"));
    QVERIFY(standin);
    const auto refusal = [standin](const QString &language) {
        return standin
            ->post("crt", "YVCrtInfoList_InvalidCrt", QString(),
                   {{"crtNo", "CRT007"}, {"language", language}})
            .message;
    };
    const auto edit = [standin](const QString &column, const QString &value) {
        return standin
            ->post("sys", "YVSysDictCrtStatusAdd_EditCrtStatus", QString(),
                   {{"crtStatusNo", "100002"}, {column, value}})
            .ok();
    };
    QVERIFY(edit(QStringLiteral("crtStatusMemo"), QStringLiteral("Made invalid")));
    QCOMPARE(refusal(QStringLiteral("chn")), QStringLiteral("证书 IOPP-07 的状态为\"已失效\"，不能作废。"));
    QVERIFY(edit(QStringLiteral("crtStatusName"), QStringLiteral("Void")));
    QCOMPARE(refusal(QString()),
             QStringLiteral("The certificate IOPP-07 is \"Void\" and cannot be made invalid."));
    QCOMPARE(refusal(QStringLiteral("chn")), QStringLiteral("证书 IOPP-07 的状态为\"Void\"，不能作废。"));
    QVERIFY(edit(QStringLiteral("crtStatusName"), QStringLiteral("Invalid")));
}

void TestStandinMessages::anotherCompanysLineIsNone_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QStringList>("keyParams");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("parent");
    YVTestStandin *standin = secondCompany(QStringLiteral("C002-admin"));
    QVERIFY(standin);
    for (const QVariantMap &route : (*standin)->routes()) {
        for (const QVariant &l : route.value("locks").toList()) {
            const QVariantMap lock = l.toMap();
            const QString of = lock.value("of").toString();
            if (of.isEmpty())
                continue;
            const QString table = lock.value("ofTable").toString().isEmpty()
                                      ? route.value("table").toString()
                                      : lock.value("ofTable").toString();
            const QString key = (*standin)->tableKey(table);
            QStringList keyParams{key};
            if (lock.value("ofTable").toString().isEmpty() && !route.value("keyParam").toString().isEmpty())
                keyParams << route.value("keyParam").toString();
            QVariantMap line;
            for (const QVariantMap &row : (*standin)->records(table)) {
                if (!row.value(of).toString().isEmpty()) {
                    line = row;
                    break;
                }
            }
            QVERIFY2(!line.isEmpty(), qPrintable(table));
            QTest::newRow(qPrintable(route.value("service").toString()))
                << route.value("group").toString() << route.value("service").toString() << keyParams
                << line.value(key).toString() << line.value(of).toString();
            break;
        }
    }
}

// A request on a line of a record (a sheet's line, a check's difference) by a user of another
// company is answered as one on a line that does not exist: the same refusal, never the number of
// the record the line belongs to, and nothing written.
void TestStandinMessages::anotherCompanysLineIsNone()
{
    YVTestStandin *standin = secondCompany(QStringLiteral("C002-admin"));
    QVERIFY(standin);
    const YVTestStandin::Snapshot before = standin->snapshot();
    QFETCH(QString, group);
    QFETCH(QString, service);
    QFETCH(QStringList, keyParams);
    QFETCH(QString, line);
    QFETCH(QString, parent);
    auto ask = [&](const QString &key) {
        YVTestStandin::Params params;
        for (const QString &name : keyParams)
            params.insert(name, key);
        return standin->post(group, service, QString(), params);
    };
    const YVTestAnswer theirs = ask(line);
    const YVTestAnswer none = ask(QStringLiteral("ZZ-NOLINE"));
    QCOMPARE(theirs.status, QStringLiteral("failed"));
    QVERIFY2(theirs.errorCode != QLatin1String("tiv-standin-right-missing"), qPrintable(theirs.message));
    QCOMPARE(theirs.errorCode, none.errorCode);
    QCOMPARE(theirs.message, none.message);
    QVERIFY2(!theirs.message.contains(parent), qPrintable(theirs.message));
    QCOMPARE(standin->snapshot(), before);
}

void TestStandinMessages::composedMessagesInChinese_data()
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    QTest::newRow("a noun and a number") << "The bill ACC003 does not exist."
                                         << "账单 ACC003 不存在。";
    QTest::newRow("a status and a verb") << "The stock sheet WSI-7 is \"Submitted\" and cannot be edited."
                                         << "出入库单 WSI-7 的状态为\"已提交\"，不能编辑。";
    QTest::newRow("a status the table lacks stays")
        << "The stock sheet WSI-7 is \"Held\" and cannot be edited."
        << "出入库单 WSI-7 的状态为\"Held\"，不能编辑。";
    QTest::newRow("a noun in lower case")
        << "Nobody is named to decide on the application APS-1: no approver is set up for its department or "
           "ship. Ask your administrator to name one in Approvers."
        << "没有指定处理申请单 APS-1 的人：其部门或船舶尚未设置审批人。请联系管理员在“Approvers”中指定。";
    QTest::newRow("the most specific sentence wins") << "The work order WO-1 does not exist."
                                                     << "工单 WO-1 不存在。";
    QTest::newRow("a verb at the end") << "This bill has pass approve.you can not delete."
                                       << "该账单已审批通过，不能删除。";
    QTest::newRow("places in another order")
        << "The warehouse holds 2 of Bolt M8, less than the sheet takes out (5)."
        << "仓库中 Bolt M8 的库存为 2，少于该出库单要出库的数量（5）。";
    QTest::newRow("a name that is a word stays a name") << "The company check exists already."
                                                        << "公司 check 已存在。";
    QTest::newRow("a text the table lacks stays") << "Something else."
                                                  << "Something else.";
}

void TestStandinMessages::composedMessagesInChinese()
{
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    QCOMPARE(StandinMessages::chinese(english), chinese);
}

// Through the stand-in: a transition's refusals, composed of the workflow's noun and the record's
// number, and the one for a request that names no record (not "The bill  does not exist.").
void TestStandinMessages::aChineseClientGetsChinese()
{
    YVTestStandin standin;
    QString error;
    QVERIFY2(standin.start(&error), qPrintable(error));
    QVERIFY(standin.login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok());
    const YVTestStandin::Snapshot before = standin.snapshot();
    YVTestAnswer a = standin.post("fin", "YVFinBillInfoList_applyPayment", QString(),
                                  {{"accountNo", "ACC999"}, {"language", "chn"}});
    QCOMPARE(a.status, QStringLiteral("failed"));
    QCOMPARE(a.message, QStringLiteral("账单 ACC999 不存在。"));
    a = standin.post("fin", "YVFinBillInfoList_applyPayment", QString(), {{"language", "chn"}});
    QCOMPARE(a.message, QStringLiteral("未指定记录。"));
    a = standin.post("fin", "YVFinBillInfoList_applyPayment", QString(), {});
    QCOMPARE(a.message, QStringLiteral("No record was named."));
    QCOMPARE(standin.snapshot(), before);
}

// The rights editors' trees: every node named in Chinese for a Chinese client (menus, windows,
// their actions by pane and deed, reports), the English name beside it; English for an English one.
void TestStandinMessages::resourceTreesInChinese()
{
    YVTestStandin standin;
    QString error;
    QVERIFY2(standin.start(&error), qPrintable(error));
    QVERIFY(standin.login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok());
    static const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    QMap<QString, QString> named; // code -> Chinese name
    QStringList english;
    for (const char *root : {"100000", "200000", "300000"}) {
        const YVTestAnswer a = standin.post("auth", "YVCompanyResourceConfig_GetAllList",
                                            "authUiResourceList", {{"stdRootNo", root}, {"language", "chn"}});
        QVERIFY(a.ok() && !a.list().isEmpty());
        for (const QVariant &v : a.list()) {
            const QVariantMap node = v.toMap();
            const QString name = node.value("stdName").toString();
            if (!chinese.match(name).hasMatch())
                english << node.value("stdCode").toString() + QStringLiteral(": ") + name;
            QCOMPARE(node.value("uiResourceCaption").toString(), name);
            QVERIFY(!chinese.match(node.value("stdNameEn").toString()).hasMatch());
            named.insert(node.value("stdCode").toString(), name);
        }
    }
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
    QCOMPARE(named.value("WINDOW:CRT_ALARMCHECK"), QStringLiteral("证书检验提醒"));
    QCOMPARE(named.value("CRT_ALARMCHECK_LIST_CHECK"), QStringLiteral("列表：检验"));
    QCOMPARE(named.value("WINDOW:EQU_MANAGE"), QStringLiteral("设备管理"));
    QCOMPARE(named.value("EQU_BASICINFO_LIST_ADD"), QStringLiteral("基本信息列表：添加"));
    QCOMPARE(named.value("MENU:M_CRT"), QStringLiteral("证书管理"));
    QCOMPARE(named.value("RPT_VOYAGE_HISTORY"), QStringLiteral("船舶航次历史"));

    const YVTestAnswer inEnglish = standin.post("auth", "YVCompanyResourceConfig_GetAllList",
                                                "authUiResourceList", {{"stdRootNo", "200000"}});
    for (const QVariant &v : inEnglish.list())
        QVERIFY(!chinese.match(v.toMap().value("stdName").toString()).hasMatch());
}

// A refusal names the right it needs by its window and what it does there, in the client's
// language; a pane the window shows under a code of its own keeps that pane's name.
void TestStandinMessages::rightsNamedByWindowAndDeed_data()
{
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    QTest::newRow("action of the window's own code") << "SYS_USER_LIST_DEL"
                                                     << "User Management (List: Delete)"
                                                     << "用户管理（列表：删除）";
    QTest::newRow("pane under another code") << "EQU_WORKINFO_LIST_DEL"
                                             << "Equipment Management (Job List: Delete)"
                                             << "设备管理（工作项列表：删除）";
    QTest::newRow("pane under another code, longer than the window's")
        << "EQU_BLUEPRINTINFO_LIST_PREVIEW"
        << "Equipment Management (Drawing List: Preview)"
        << "设备管理（图纸列表：预览）";
    QTest::newRow("a pane of one code word of several words")
        << "CRT_INFO_NORMALCERTIFICATELIST_DEL"
        << "Certificate Information (Valid Certificate List: Delete)"
        << "证书信息（有效证书列表：删除）";
    QTest::newRow("a deed of several words") << "WHS_WHSOUT_STOCKOUTLIST_KEEPPLACE"
                                             << "Stock (Stock Out Sheet List: Keep Place)"
                                             << "库存（出库出库单列表：存放位置）";
    QTest::newRow("pane words saying the same once") << "WHS_STOCKALARM_ALARMLIST_PRINT"
                                                     << "Stock (Stock Alarm List: Print)"
                                                     << "库存（库存提醒提醒列表：打印）";
    QTest::newRow("a window") << "SYS_USER"
                              << "User Management"
                              << "用户管理";
    QTest::newRow("a window's one action under the window's code") << "SYS_InitCompany"
                                                                   << "Company Initialization"
                                                                   << "公司初始化";
}

void TestStandinMessages::rightsNamedByWindowAndDeed()
{
    QFETCH(QString, right);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    YVTestStandin standin;
    QString error;
    QVERIFY2(standin.start(&error), qPrintable(error));
    QCOMPARE(standin->rightName(right, false), english);
    QCOMPARE(standin->rightName(right, true), chinese);
}

// The words an English name may hold: those of a British English dictionary (Debian's wbritish),
// and the words of the module files' menu captions, which name the windows. Empty, with the reason,
// when the dictionary is not installed.
QSet<QString> englishWords(QString *error)
{
    QFile dictionary(QStringLiteral("/usr/share/dict/british-english"));
    if (!dictionary.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("No word list at %1: install the package wbritish (tools/install-deps.sh).")
                     .arg(dictionary.fileName());
        return {};
    }
    QSet<QString> words;
    for (const QByteArray &line : dictionary.readAll().split('\n'))
        words.insert(QString::fromUtf8(line).trimmed().toLower());
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    const QDir dir(yvTestPath(YV_STANDIN_MODULES));
    for (const QString &name : dir.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QJsonValue &menu :
             QJsonDocument::fromJson(file.readAll()).object().value("menu").toArray()) {
            QStringList captions{menu.toObject().value("caption").toString()};
            for (const QJsonValue &item : menu.toObject().value("items").toArray())
                captions << item.toObject().value("caption").toString();
            for (const QString &caption : std::as_const(captions)) {
                for (auto m = word.globalMatch(caption); m.hasNext();)
                    words.insert(m.next().captured().toLower());
            }
        }
    }
    return words;
}

// Every right of every window is named whole in English words, as its window and what it does
// there: never by a code whose words run together ("Normalcertificatelist"), nor by the tail of a
// word cut at the length of another code ("O List: Delete"); and in Chinese without an English word.
void TestStandinMessages::everyRightNamedWhole()
{
    QString error;
    const QSet<QString> dictionary = englishWords(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    YVTestStandin standin;
    QVERIFY2(standin.start(&error), qPrintable(error));
    // "Window (Pane Words: Deed)" or "Window (Deed)".
    static const QRegularExpression shape(QStringLiteral("^[^()]+( \\((?:[^():]+: )?[^():]+\\))?$"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]{2,}"));
    const QMap<QString, QStringList> windows = standin->windows();
    QVERIFY(!windows.isEmpty());
    QStringList wrong;
    for (auto it = windows.cbegin(); it != windows.cend(); ++it) {
        for (const QString &right : QStringList{it.key()} + it.value()) {
            const QString english = standin->rightName(right, false);
            bool whole = shape.match(english).hasMatch();
            for (auto m = word.globalMatch(english); m.hasNext();) {
                const QString w = m.next().captured();
                // A word, or an abbreviation in capitals ("CWBT", "IMPA").
                whole = whole && w.size() > 1 && (dictionary.contains(w.toLower()) || w == w.toUpper());
            }
            if (!whole)
                wrong << it.key() + QLatin1Char('/') + right + QStringLiteral(": ") + english;
            QString chinese = standin->rightName(right, true);
            if (latin.match(chinese.remove(QStringLiteral("CWBT")).remove(QStringLiteral("IMPA"))).hasMatch())
                wrong << it.key() + QLatin1Char('/') + right + QStringLiteral(": ") + chinese;
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

// A report's PDF needs fonts, which only Qt's graphical application object gives: a process with
// Qt Core's alone, as this one, is answered that the file cannot be made, never stopped.
void TestStandinMessages::pdfWithoutGraphicalApplication()
{
    YVTestStandin standin;
    QString error;
    QVERIFY2(standin.start(&error), qPrintable(error));
    QVERIFY(standin.login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok());
    QByteArray body;
    QCOMPARE(standin.get(QStringLiteral("/rpt/YVSysGetRptTree_Export?report=300002&format=pdf&shipNo=S001"),
                         &body),
             503);
    QVERIFY2(body.contains("Reports cannot be made into PDF files here."), body.constData());
}

QTEST_GUILESS_MAIN(TestStandinMessages)
#include "tst_standin_messages.moc"
