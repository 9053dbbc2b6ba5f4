// The stand-in's messages in Chinese: every message its sources and module files can send has its
// Chinese text in the message table, the table's texts keep their places, and a Chinese client
// gets messages composed of names and numbers in Chinese.
#include "StandinMessages.h"
#include "YVTestStandin.h"

#include "YVTestPath.h"
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

namespace {

// A string literal of a source: where it starts, and its text with the escapes undone. Literals
// that only white space parts are one literal, as for the compiler.
struct Literal
{
    int line = 0;
    QString text;
    QString statement; // the code of its statement before it (literals and comments blanked)
};

QList<Literal> literalsOf(const QString &source)
{
    // The code with comments and literals blanked, so that what a comment or literal holds never
    // ends a statement.
    QString code = source;
    QList<QPair<int, QString>> found; // start, text
    QList<int> ends;
    for (int i = 0; i < source.size();) {
        const QChar c = source.at(i);
        if (source.mid(i, 2) == QLatin1String("//")) {
            const int end = source.indexOf(QLatin1Char('\n'), i);
            const int stop = end < 0 ? source.size() : end;
            for (int k = i; k < stop; ++k)
                code[k] = QLatin1Char(' ');
            i = stop;
        } else if (source.mid(i, 2) == QLatin1String("/*")) {
            const int end = source.indexOf(QLatin1String("*/"), i + 2);
            const int stop = end < 0 ? source.size() : end + 2;
            for (int k = i; k < stop; ++k)
                code[k] = source.at(k) == QLatin1Char('\n') ? QLatin1Char('\n') : QLatin1Char(' ');
            i = stop;
        } else if (c == QLatin1Char('\'')) {
            int k = i + 1;
            while (k < source.size() && source.at(k) != QLatin1Char('\''))
                k += source.at(k) == QLatin1Char('\\') ? 2 : 1;
            for (int b = i; b <= k && b < source.size(); ++b)
                code[b] = QLatin1Char(' ');
            i = k + 1;
        } else if (c == QLatin1Char('"')) {
            QString text;
            int k = i + 1;
            while (k < source.size() && source.at(k) != QLatin1Char('"')) {
                if (source.at(k) == QLatin1Char('\\') && k + 1 < source.size()) {
                    const QChar e = source.at(k + 1);
                    text += e == QLatin1Char('n') ? QChar('\n') : e == QLatin1Char('t') ? QChar('\t') : e;
                    k += 2;
                } else {
                    text += source.at(k++);
                }
            }
            for (int b = i; b <= k && b < source.size(); ++b)
                code[b] = QLatin1Char(' ');
            found.append({i, text});
            ends.append(k + 1);
            i = k + 1;
        } else {
            ++i;
        }
    }
    QList<Literal> out;
    for (int n = 0; n < found.size(); ++n) {
        const int start = found.at(n).first;
        QString text = found.at(n).second;
        while (n + 1 < found.size() &&
               code.mid(ends.at(n), found.at(n + 1).first - ends.at(n)).trimmed().isEmpty())
            text += found.at(++n).second;
        int from = start;
        while (from > 0 && !QStringLiteral(";{}").contains(code.at(from - 1)))
            --from;
        out.append(
            {int(source.left(start).count(QLatin1Char('\n'))) + 1, text, code.mid(from, start - from)});
    }
    return out;
}

// What reads like a sentence for a user: words and blanks, beginning with a capital, a place or a
// quotation mark, or ending with a full stop. Not SQL, not a header line, not already Chinese.
bool looksLikeMessage(const QString &text)
{
    static const QRegularExpression start(QStringLiteral("^(?:[A-Z][a-z]|[A-Z] |%\\d |\")"));
    static const QRegularExpression sentence(QStringLiteral("^[a-z]\\S* \\S.*\\.$"),
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression sql(QStringLiteral("^[A-Z]{2,}[ (]"));
    static const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    return text.contains(QLatin1Char(' ')) &&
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

// Sources that send nothing a client reads as a message: the program's command line, the transport
// (its refusals come before a request is read, in the protocol's own words), the publisher of
// update versions (its errors go to the console), and the table itself.
// (StandinResourceNames.cpp holds names, each with its Chinese beside it.)
const QStringList kNotMessageSources = {"main.cpp", "StandinHttp.cpp", "StandinUpdates.cpp",
                                        "StandinMessages.cpp", "StandinResourceNames.cpp"};

// Texts that look like messages and are not sent as such: a report's scope labels, which carry
// their Chinese beside them (the ship's and the company's own Chinese names), and the PDF export's
// heading, whose built-in font has Latin letters only.
const QStringList kNotMessages = {"Ship %1 %2", "Company %1 %2", "Prepared for %1"};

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
        else if (it.key() == QLatin1String("required") && it->isObject())
            for (const QJsonValue &v : it->toObject())
                messages->append(v.toString());
        else
            walk(it.value(), messages, terms);
    }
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
    void composedMessagesInChinese_data();
    void composedMessagesInChinese();
    void aChineseClientGetsChinese();
    void resourceTreesInChinese();
    void pdfWithoutGraphicalApplication();
};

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
            if (!messages.contains(m))
                missing << name + QStringLiteral(": message ") + m;
        for (const QString &t : std::as_const(fileTerms))
            if (!terms.contains(t))
                missing << name + QStringLiteral(": noun or verb ") + t;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

void TestStandinMessages::theTableKeepsItsPlaces()
{
    static const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    QStringList wrong;
    QSet<QString> twice;
    for (const auto &list : {StandinMessages::messages(), StandinMessages::terms()}) {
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

void TestStandinMessages::composedMessagesInChinese_data()
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    QTest::newRow("a noun and a number") << "The bill ACC003 does not exist."
                                         << "账单 ACC003 不存在。";
    QTest::newRow("a status and a verb") << "The stock sheet WSI-7 is \"Submitted\" and cannot be edited."
                                         << "出入库单 WSI-7 的状态为\"Submitted\"，不能编辑。";
    QTest::newRow("a noun in lower case")
        << "Nobody is named to decide on the application APS-1: no approver is set up for its department or "
           "ship. Ask your administrator to name one."
        << "没有指定处理申请单 APS-1 的人：其部门或船舶尚未设置审批人。请联系管理员指定。";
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
