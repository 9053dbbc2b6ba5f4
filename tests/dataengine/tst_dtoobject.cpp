/*
 * Checks how JSON text ends up in the properties of record objects. Text goes through
 * YVQJson::parse into a QVariant, the record's parse writes the matching entries into its
 * properties, and the tests read them back through fields, getPropertyValue or toMap. Further
 * tests cover the view settings a record carries beside its values, and the small reply and tree
 * records. The JSON reader itself is measured against Qt's own JSON classes instead of fixed
 * results. Each test builds its own records, so no state passes from one to the next.
 */
#include "TestRecords.h"
#include "YVQDtoHirarchy.h"
#include "YVQDtoPage.h"
#include "YVQDtoRtn.h"
#include "YVQJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <cmath>

// Qt Test calls the private slots in turn. A slot whose name ends in _data runs first and fills
// the table for its namesake, which then runs once per row, so the two names must stay paired.
class TestDtoObject : public QObject
{
    Q_OBJECT
private slots:
    void fillConvertsToPropertyTypes_data();
    void fillConvertsToPropertyTypes();
    void nullLeavesPropertyAndFailedConversionWritesDefault();
    void listsAndMapsAreTellApartByType();
    void keysMatchExactly();
    void parseRejectsNullAndAcceptsNonMaps();
    void parseAtIndex_data();
    void parseAtIndex();
    void parseListMakesRecordsOfTheClass();
    void viewSettingsKeepOnlyKnownNames();
    void readersByIndexAndName();
    void toMapAndBindValues();
    void copyDataCopiesSettingsNotValues();
    void jsonParseCutsAtNulAndDecodesUtf8();
    void jsonParseMatchesDocument_data();
    void jsonParseMatchesDocument();
    void jsonShortTextsShared();
    void dateTextsConvertLikeVariants();
    void replyRecords();
    void treeNodeRecord();
};

void TestDtoObject::fillConvertsToPropertyTypes_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("property");
    // A QVariant column lets one table hold expected values of different types. QFETCH needs the
    // column names and types exactly as they are declared here.
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("number into text") << QByteArray(R"({"shipNo": 25})") << "shipNo" << QVariant("25");
    QTest::newRow("fraction into text") << QByteArray(R"({"shipNo": 1.5})") << "shipNo" << QVariant("1.5");
    QTest::newRow("text") << QByteArray(R"({"shipName": "Ocean Star"})") << "shipName"
                          << QVariant("Ocean Star");
    QTest::newRow("utf-8 text") << QByteArray(R"({"shipName": "远洋一号"})") << "shipName"
                                << QVariant(QStringLiteral("远洋一号"));
    QTest::newRow("bool into text") << QByteArray(R"({"shipName": true})") << "shipName" << QVariant("true");
    QTest::newRow("number into int") << QByteArray(R"({"crewCount": 23})") << "crewCount" << QVariant(23);
    QTest::newRow("digit text into int")
        << QByteArray(R"({"crewCount": "17"})") << "crewCount" << QVariant(17);
    // 9074729000123 is far above the 32-bit limit of 2147483647, so a detour through int would
    // show.
    QTest::newRow("big number into qint64")
        << QByteArray(R"({"imoNo": 9074729000123})") << "imoNo" << QVariant(qint64(9074729000123));
    QTest::newRow("digit text into qint64")
        << QByteArray(R"({"imoNo": "42"})") << "imoNo" << QVariant(qint64(42));
    QTest::newRow("number into double")
        << QByteArray(R"({"tonnage": 1234.75})") << "tonnage" << QVariant(1234.75);
    QTest::newRow("bool") << QByteArray(R"({"active": true})") << "active" << QVariant(true);
    QTest::newRow("date text into date")
        << QByteArray(R"({"built": "2019-06-30"})") << "built" << QVariant(QDate(2019, 6, 30));
    QTest::newRow("iso date-time") << QByteArray(R"({"updated": "2024-03-01T08:15:30"})") << "updated"
                                   << QVariant(QDateTime(QDate(2024, 3, 1), QTime(8, 15, 30)));
    QTest::newRow("date-time with blank") << QByteArray(R"({"updated": "2024-03-01 08:15:30"})") << "updated"
                                          << QVariant(QDateTime(QDate(2024, 3, 1), QTime(8, 15, 30)));
    // The property takes the number without a conversion to text or a narrower type.
    QTest::newRow("anything keeps the value")
        << QByteArray(R"({"anything": 7})") << "anything" << QVariant(7LL);
}

void TestDtoObject::fillConvertsToPropertyTypes()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);
    ShipRecord record;
    QVERIFY(record.parse(YVQJson::parse(json)));
    // Reading back by name through the property system lets one body serve all rows, whatever the
    // type of the field.
    const QVariant value = record.getPropertyValue(property);
    QCOMPARE(value, expected);
}

void TestDtoObject::nullLeavesPropertyAndFailedConversionWritesDefault()
{
    ShipRecord record;
    record.shipName = "Before";
    record.crewCount = 9;
    record.built = QDate(2000, 1, 1);
    record.tags = {"a"};
    // Null entries are skipped, not written: parse still succeeds and the values set above must
    // survive, the list included.
    QVERIFY(record.parse(
        YVQJson::parse(R"({"shipName": null, "crewCount": null, "built": null, "tags": null})")));
    QCOMPARE(record.shipName, QString("Before"));
    QCOMPARE(record.crewCount, 9);
    QCOMPARE(record.built, QDate(2000, 1, 1));
    QCOMPARE(record.tags, QStringList{"a"});

    // A value that does not convert writes the type's default.
    QVERIFY(record.parse(YVQJson::parse(R"({"crewCount": "many", "built": "not a date", "imoNo": "x1"})")));
    QCOMPARE(record.crewCount, 0);
    QVERIFY(record.built.isNull());
    QCOMPARE(record.imoNo, qint64(0));

    // A map or a list into a plain property writes its default too.
    record.shipName = "Before";
    // shipName was set again just before, so the empty text proves that the map wrote a default
    // and was not skipped as null is.
    QVERIFY(record.parse(YVQJson::parse(R"({"shipName": {"a": 1}, "crewCount": [1]})")));
    QCOMPARE(record.shipName, QString());
    QCOMPARE(record.crewCount, 0);
}

void TestDtoObject::listsAndMapsAreTellApartByType()
{
    ShipRecord record;
    QVERIFY(
        record.parse(YVQJson::parse(R"({"tags": ["x", "y"], "items": [1, "two"], "extra": {"k": "v"}})")));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments;
    // a list of one element does without them.
    QCOMPARE(record.tags, (QStringList{"x", "y"}));
    QCOMPARE(record.items.size(), 2);
    QCOMPARE(record.items.at(1).toString(), QString("two"));
    QCOMPARE(record.extra.value("k").toString(), QString("v"));

    // A text is no list, though Qt would convert it to one.
    QVERIFY(record.parse(YVQJson::parse(R"({"tags": "x,y", "items": "abc", "extra": "k=v"})")));
    // All three properties were filled by the parse before, so being empty now means they were
    // overwritten, not left alone.
    QVERIFY(record.tags.isEmpty());
    QVERIFY(record.items.isEmpty());
    QVERIFY(record.extra.isEmpty());
}

void TestDtoObject::keysMatchExactly()
{
    ShipRecord record;
    // Two keys differ from shipNo only in case, one names no property, and one names a property
    // that can't be written. All four are passed over, and parse still returns true.
    QVERIFY(record.parse(YVQJson::parse(R"({"ShipNo": "1", "shipno": "2", "unknown": 3, "readOnly": "x"})")));
    QCOMPARE(record.shipNo, QString());
    QCOMPARE(record.readOnly(), QString("fixed"));
    QVERIFY(record.parse(YVQJson::parse(R"({"shipNo": "S1"})")));
    QCOMPARE(record.shipNo, QString("S1"));
}

void TestDtoObject::parseRejectsNullAndAcceptsNonMaps()
{
    ShipRecord record;
    record.shipNo = "keep";
    QVERIFY(!record.parse(QVariant()));
    // This is how a JSON null looks as a QVariant: valid, but holding a null pointer. It has to be
    // refused just like the invalid variant above.
    QVERIFY(!record.parse(QVariant::fromValue(nullptr)));
    // Anything that is not null counts as parsed, even if it has no entries to write; the record
    // stays as it was.
    QVERIFY(record.parse(QVariant("text")));
    QVERIFY(record.parse(QVariant(12)));
    QCOMPARE(record.shipNo, QString("keep"));
}

void TestDtoObject::parseAtIndex_data()
{
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("shipNo");
    const QVariant two = YVQJson::parse(R"([{"shipNo": "A"}, {"shipNo": "B"}])");
    QTest::newRow("first") << two << 0 << true << "A";
    QTest::newRow("second") << two << 1 << true << "B";
    QTest::newRow("past the end") << two << 2 << false << "";
    QTest::newRow("negative") << two << -1 << false << "";
    // A single map is not taken for a list of one here, though parseList does accept it that way.
    QTest::newRow("map is no list") << YVQJson::parse(R"({"shipNo": "A"})") << 0 << false << "";
    QTest::newRow("text is no list") << QVariant("A,B") << 0 << false << "";
    // The element exists, so the call succeeds as parse(12) does, but a number has no entries and
    // shipNo stays empty.
    QTest::newRow("element no map") << YVQJson::parse(R"([1, 2])") << 0 << true << "";
}

void TestDtoObject::parseAtIndex()
{
    QFETCH(QVariant, data);
    QFETCH(int, index);
    QFETCH(bool, result);
    QFETCH(QString, shipNo);
    ShipRecord record;
    QCOMPARE(record.parse(data, index), result);
    // For the rows that fail this also shows that nothing was written to the record.
    QCOMPARE(record.shipNo, shipNo);
}

void TestDtoObject::parseListMakesRecordsOfTheClass()
{
    ShipRecord prototype;
    prototype.setKeyProperty("shipNo");
    QList<YVQDtoObject *> list;
    // An empty list is a success that yields no records, not a failure.
    QVERIFY(prototype.parseList(QVariantList(), &list));
    QVERIFY(list.isEmpty());

    QVERIFY(
        prototype.parseList(YVQJson::parse(R"([{"shipNo": "A"}, {"shipNo": "B", "crewCount": 3}])"), &list));
    QCOMPARE(list.size(), 2);
    // The cast succeeds only if the new record is of the prototype's own class, not merely a
    // YVQDtoObject.
    auto *second = qobject_cast<ShipRecord *>(list.at(1));
    QVERIFY(second);
    QCOMPARE(second->shipNo, QString("B"));
    QCOMPARE(second->crewCount, 3);
    // The prototype lends its class only: its key property does not pass to the new records, and
    // it takes none of their values itself.
    QCOMPARE(second->getKeyProperty(), QString());
    QCOMPARE(prototype.shipNo, QString());
    // The caller owns the records. qDeleteAll frees them but leaves the dead pointers in the list,
    // so the next parseList must drop the old entries without touching them; the size of 1 below
    // shows that they are gone.
    qDeleteAll(list);

    // A map in place of a list gives one record.
    QVERIFY(prototype.parseList(YVQJson::parse(R"({"shipNo": "single"})"), &list));
    QCOMPARE(list.size(), 1);
    QCOMPARE(qobject_cast<ShipRecord *>(list.first())->shipNo, QString("single"));
    qDeleteAll(list);

    // The last element decides the result; every element still yields a record.
    QVERIFY(!prototype.parseList(YVQJson::parse(R"([{"shipNo": "A"}, null])"), &list));
    // Records are handed over even when the result is false, so the caller must delete them in
    // that case too.
    QCOMPARE(list.size(), 2);
    qDeleteAll(list);
}

void TestDtoObject::viewSettingsKeepOnlyKnownNames()
{
    PortRecord record;
    record.setKeyProperty("portNo");
    // An unknown or empty name is ignored and the earlier setting stays; it does not clear it.
    record.setKeyProperty("nothing");
    record.setKeyProperty("");
    QCOMPARE(record.getKeyProperty(), QString("portNo"));
    // objectName is inherited from QObject and counts as a known name like the record's own
    // properties.
    record.setKeyProperty("objectName");
    QCOMPARE(record.getKeyProperty(), QString("objectName"));

    record.setCheckableProperty("portName");
    record.setCheckableProperty("PortName");
    QCOMPARE(record.getCheckablePropertyName(), QString("portName"));

    // Only the unknown name is dropped: order and duplicates stay, so four names in give three
    // out.
    record.setShowProperties({"portNo", "x", "portName", "portNo"});
    QCOMPARE(record.getShowProperties(), (QStringList{"portNo", "portName", "portNo"}));
    // The list setters replace the old value even if no name is left, unlike the setters for a
    // single name.
    record.setShowProperties({"x"});
    QVERIFY(record.getShowProperties().isEmpty());

    record.setBindProperties({"portName", "y"});
    QCOMPARE(record.getBindProperties(), QStringList{"portName"});

    // Aliases are filtered by their key; of these three, "nope" is dropped and two remain.
    record.setPropertyAlias({{"portNo", "Port No."}, {"objectName", "Object"}, {"nope", "Nope"}});
    const QMap<QString, QString> aliases = record.getPropertyAlias();
    QCOMPARE(aliases.size(), 2);
    QCOMPARE(aliases.value("portNo"), QString("Port No."));
    QCOMPARE(aliases.value("objectName"), QString("Object"));
    record.setPropertyAlias({});
    QVERIFY(record.getPropertyAlias().isEmpty());
}

void TestDtoObject::readersByIndexAndName()
{
    PortRecord record;
    record.portNo = "P7";
    // Three are the inherited objectName at index 0, then portNo and portName. Indexes therefore
    // start with QObject's property, not with the record's first.
    QCOMPARE(record.getPropertyCount(), 3);
    QCOMPARE(record.getPropertyName(0), QString("objectName"));
    QCOMPARE(record.getPropertyName(1), QString("portNo"));
    QCOMPARE(record.getPropertyName(3), QString());
    QCOMPARE(record.getPropertyName(-1), QString());
    QCOMPARE(record.getPropertyIndex("portName"), 2);
    QCOMPARE(record.getPropertyIndex("PortName"), -1);
    QCOMPARE(record.getPropertyValue(1), QString("P7"));
    // An index out of range reads as an empty text, whereas an unknown name gives an invalid
    // variant.
    QCOMPARE(record.getPropertyValue(5), QString());
    QCOMPARE(record.getPropertyValue(QString("portNo")), QVariant("P7"));
    QVERIFY(!record.getPropertyValue(QString("none")).isValid());
}

void TestDtoObject::toMapAndBindValues()
{
    ShipRecord record;
    record.shipNo = "S1";
    record.crewCount = 12;
    record.built = QDate(2020, 2, 29);
    record.active = true;
    const QMap<QString, QString> map = record.toMap();
    QCOMPARE(map.value("shipNo"), QString("S1"));
    QCOMPARE(map.value("crewCount"), QString("12"));
    // Values come out as text: dates in ISO form, bools as true or false.
    QCOMPARE(map.value("built"), QString("2020-02-29"));
    QCOMPARE(map.value("active"), QString("true"));
    QVERIFY(map.contains("objectName"));
    QCOMPARE(map.value("shipName"), QString(""));

    // The argument lists the names to leave out, not the ones to keep.
    const QMap<QString, QString> less = record.toMap({"objectName", "tags"});
    QVERIFY(!less.contains("objectName"));
    QVERIFY(!less.contains("tags"));
    QVERIFY(less.contains("shipNo"));

    PortRecord port;
    port.portNo = "1";
    port.portName = "Dalian";
    // QMap sorts its keys, so portName comes before portNo although the properties are declared
    // the other way round.
    QCOMPARE(port.toMap().keys(), (QStringList{"objectName", "portName", "portNo"}));
    port.setBindProperties({"portNo"});
    QCOMPARE(port.getBindValues().value("portNo"), QVariant("1"));
    // Names passed in take the place of the bind properties set above. The repeated name collapses
    // into one key, and "missing" keeps its key with an invalid value, so three names give two
    // entries.
    const QMap<QString, QVariant> asked = port.getBindValues({"portName", "missing", "portName"});
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.value("portName"), QVariant("Dalian"));
    QVERIFY(!asked.value("missing").isValid());
}

void TestDtoObject::copyDataCopiesSettingsNotValues()
{
    PortRecord source;
    source.portNo = "source";
    source.setKeyProperty("portNo");
    source.setCheckableProperty("portName");
    source.setShowProperties({"portName"});
    source.setBindProperties({"portNo", "portName"});
    source.setPropertyAlias({{"portName", "Name"}});
    PortRecord target;
    target.portNo = "target";
    // The target comes first. Only the settings move across; portNo keeps the target's own value.
    YVQDtoObject::copyData(&target, &source);
    QCOMPARE(target.portNo, QString("target"));
    QCOMPARE(target.getKeyProperty(), QString("portNo"));
    QCOMPARE(target.getCheckablePropertyName(), QString("portName"));
    QCOMPARE(target.getShowProperties(), QStringList{"portName"});
    QCOMPARE(target.getBindProperties(), (QStringList{"portNo", "portName"}));
    QCOMPARE(target.getPropertyAlias().value("portName"), QString("Name"));
    // A null on either side makes the call do nothing; the target's settings must survive both
    // calls.
    YVQDtoObject::copyData(&target, nullptr);
    YVQDtoObject::copyData(nullptr, &source);
    QCOMPARE(target.getKeyProperty(), QString("portNo"));
}

void TestDtoObject::jsonParseCutsAtNulAndDecodesUtf8()
{
    bool ok = false;
    QByteArray bytes("{\"a\": \"x\"}");
    bytes.append('\0');
    bytes.append("garbage");
    // The bytes are a whole object, a NUL and then garbage. Reading ends at the NUL, so the rest
    // can't spoil the parse.
    const QVariant parsed = YVQJson::parse(bytes, &ok);
    QVERIFY(ok);
    QCOMPARE(parsed.toMap().value("a").toString(), QString("x"));

    YVQJson::parse("not json", &ok);
    QVERIFY(!ok);

    // A broken UTF-8 sequence becomes a replacement character instead of failing the reply.
    const QVariant lenient = YVQJson::parse("{\"a\": \"b\xff\"}", &ok);
    QVERIFY(ok);
    QCOMPARE(lenient.toMap().value("a").toString(), QString("b") + QChar(0xfffd));
}

namespace {

// Same type and value, all the way down (QVariant's own comparison calls 1 and 1.0 equal).
bool sameVariant(const QVariant &a, const QVariant &b)
{
    // The type is compared first because 1 as an integer and 1.0 as a double would pass the plain
    // comparison at the end.
    if (a.metaType() != b.metaType())
        return false;
    // Lists and maps are walked by hand, since their own comparison would apply the loose rule to
    // the elements.
    if (a.metaType().id() == QMetaType::QVariantList) {
        const QVariantList l = a.toList(), r = b.toList();
        if (l.size() != r.size())
            return false;
        for (int i = 0; i < l.size(); ++i) {
            if (!sameVariant(l.at(i), r.at(i)))
                return false;
        }
        return true;
    }
    if (a.metaType().id() == QMetaType::QVariantMap) {
        const QVariantMap l = a.toMap(), r = b.toMap();
        // With equal key sets, the lookup below can't return a default for a key that is absent on
        // the other side.
        if (l.keys() != r.keys())
            return false;
        for (auto it = l.cbegin(); it != l.cend(); ++it) {
            if (!sameVariant(it.value(), r.value(it.key())))
                return false;
        }
        return true;
    }
    // 0.0 and -0.0 compare equal, so the sign bit is checked as well.
    if (a.metaType().id() == QMetaType::Double)
        return std::signbit(a.toDouble()) == std::signbit(b.toDouble()) && a.toDouble() == b.toDouble();
    return a == b;
}

} // namespace

void TestDtoObject::jsonParseMatchesDocument_data()
{
    QTest::addColumn<QByteArray>("json");
    // 9007199254740993 is 2^53 + 1, which a double can't hold exactly. 9223372036854775807 is the
    // largest qint64, and the value one above it no longer fits.
    QTest::newRow("integers") << QByteArray(
        "[0, -0, 7, -12, 9007199254740993, 9223372036854775807, -9223372036854775808, 9223372036854775808,"
        " 123456789012345678901234567890]");
    // Short texts are shared between records, up to a bound on how many distinct ones are kept:
    // past it, and at the longest shared and the shortest not, each is still its own text.
    QByteArray records = "[";
    // Each n occurs twice, 5000 records apart, while s has just three values. The l texts
    // alternate between 24 and 25 characters: record 5001 gets n "1", s "Ship 0" and 25 times "b".
    for (int i = 0; i < 10000; ++i)
        records += "{\"n\":\"" + QByteArray::number(i % 5000) + "\",\"s\":\"Ship " +
                   QByteArray::number(i % 3) + "\",\"l\":\"" + QByteArray(24 + i % 2, char('a' + i % 4)) +
                   "\",\"e\":\"\"},";
    // The last comma must go, as JSON allows none before the closing bracket.
    records.chop(1);
    QTest::newRow("short texts of many records") << records + "]";
    QTest::newRow("fractions") << QByteArray(
        "[1.0, 1.5, -0.0, 1e2, 1E-2, 2.5e+3, 0.1, 1e308, 5e-324, 1e400]");
    QTest::newRow("texts") << QByteArray(
        R"({"a": "", "b": "abc", "c": "\"\\\/\b\f\n\r\t", "d": "\u0041\u00e9\u4e2d\u0000"})");
    // Keys are decoded as well as values. The last text is one character of four bytes, which
    // takes two QChars.
    QTest::newRow("utf-8") << QByteArray(
        "{\"name\": \"\xe8\x88\xb9\xe8\x88\xb6 A\", \"\xe9\x94\xae\": \"\xf0\x9f\x98\x80\"}");
    // The two escapes form one character: 0x10000 + 0x3d * 0x400 + 0x200 = 0x1f600.
    QTest::newRow("surrogate pair") << QByteArray(R"(["\ud83d\ude00", "x"])");
    QTest::newRow("lone surrogate") << QByteArray(R"(["\ud800"])");
    QTest::newRow("literals") << QByteArray("[true, false, null, {\"n\": null}]");
    QTest::newRow("nesting") << QByteArray(R"({"a": {"b": [1, {"c": null}, [], {}]}, "z": []})");
    // No winner is fixed here; whichever value the document classes keep is the right one.
    QTest::newRow("repeated key") << QByteArray(R"({"a": 1, "b": 2, "a": "last"})");
    QTest::newRow("spacing") << QByteArray(" \t\r\n{ \"a\" :\n[ 1 ,2 ] } \n");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("blank") << QByteArray("   ");
    QTest::newRow("top-level text") << QByteArray("\"top\"");
    QTest::newRow("top-level number") << QByteArray("3");
    // Each text serves as both the row's name and its input, so a failure shows the offending JSON
    // directly.
    for (const char *broken :
         {"[1,]", "{\"a\": 1,}", "[01]", "[1.]", "[.5]", "[-]", "{\"a\" 1}", "[\"\x01\"]", "[tru]", "[1] x",
          "[\"\\x\"]", "[\"\\u12\"]", "{\"a\": 1", "[\"open", "{1: 2}", "[+1]"})
        QTest::newRow(broken) << QByteArray(broken);
    // QJsonDocument stops at 1024 levels of nesting; 600 lies below that limit and 1100 above it.
    QTest::newRow("deep") << (QByteArray(600, '[') + QByteArray(600, ']'));
    QTest::newRow("too deep") << (QByteArray(1100, '[') + QByteArray(1100, ']'));
}

// The reader must give exactly what the JSON document classes give for the same text.
void TestDtoObject::jsonParseMatchesDocument()
{
    QFETCH(QByteArray, json);
    const QJsonDocument document = QJsonDocument::fromJson(json);
    // Anything that is neither an object nor an array expects an invalid variant, so a failed
    // parse must not hand out a partial result.
    const QVariant expected = document.isObject()  ? QVariant(document.object().toVariantMap())
                              : document.isArray() ? QVariant(document.array().toVariantList())
                                                   : QVariant();
    bool ok = false;
    const QVariant parsed = YVQJson::parse(json, &ok);
    QCOMPARE(ok, !document.isNull());
    QVERIFY2(sameVariant(parsed, expected), qPrintable(QJsonDocument::fromVariant(parsed).toJson()));
}

// A short text that many records hold is one text, not a copy per record.
void TestDtoObject::jsonShortTextsShared()
{
    bool ok = false;
    const QVariantList list =
        YVQJson::parse(R"([{"status": "Delay", "remark": "a remark that is longer than a status"},
                           {"status": "Delay", "remark": "a remark that is longer than a status"}])",
                       &ok)
            .toList();
    QVERIFY(ok);
    // QString shares its data when copied, so the returned copies still point at the characters
    // held by list, and their addresses can be compared.
    const auto text = [&](int record, const char *name) {
        return list.at(record).toMap().value(name).toString();
    };
    QCOMPARE(text(1, "status"), QString("Delay"));
    // Comparing the addresses, not the characters, is what proves that both records share one
    // text.
    QCOMPARE(text(0, "status").constData(), text(1, "status").constData());
    QCOMPARE(text(0, "remark"), text(1, "remark"));
    // At 37 characters the remark is past the length that is shared, so each record holds its own
    // copy.
    QVERIFY(text(0, "remark").constData() != text(1, "remark").constData());
}

// Dates are read without the general conversion where they can be: the result must not differ.
void TestDtoObject::dateTextsConvertLikeVariants()
{
    // Covers leap days, months out of range, year 0, missing zeros, trailing text and other
    // separators. The last text has full-width digits, which are digits to Unicode but not the
    // ASCII ones.
    for (const char *text :
         {"2019-06-30", "2020-02-29", "2019-02-29", "2019-13-01", "2019-00-10", "0000-01-01", "9999-12-31",
          "2019-6-30", "2019-06-30T10:20:30", "2019/06/30", "20190630xx", "", "２０１９-06-30"}) {
        ShipRecord record;
        // A date set beforehand makes a skipped write visible: a text that does not convert has to
        // reset it to a null date.
        record.built = QDate(2000, 1, 1);
        QVERIFY(record.parse(QVariantMap{{"built", QString::fromUtf8(text)}}));
        QVariant reference = QString::fromUtf8(text);
        // convert() changes the variant in place and returns false on failure, which stands for a
        // null date here.
        const QDate expected = reference.convert(QMetaType::fromType<QDate>()) ? reference.toDate() : QDate();
        QVERIFY2(record.built == expected, text);
    }
}

void TestDtoObject::replyRecords()
{
    YVQDtoRtn rtn;
    QCOMPARE(rtn.status(), QString());
    QCOMPARE(rtn.recordCount(), QString());
    QVERIFY(rtn.parse(YVQJson::parse(R"({"status": "success", "recordCount": 2, "message": "ok"})")));
    QCOMPARE(rtn.recordCount(), QString("2"));
    QCOMPARE(rtn.status(), QString("success"));
    QCOMPARE(rtn.message(), QString("ok"));
    // getInstance() returns a new object that the caller owns; the unique_ptr deletes it at the
    // end of the statement.
    QVERIFY(qobject_cast<YVQDtoRtn *>(std::unique_ptr<YVQDtoObject>(rtn.getInstance()).get()));

    YVQDtoPage page;
    QVERIFY(page.parse(YVQJson::parse(R"({"pageCnt": 3, "curPage": "1", "pageSize": 10, "totalCnt": 25})")));
    QCOMPARE(page.pageCnt(), QString("3"));
    QCOMPARE(page.curPage(), QString("1"));
    QCOMPARE(page.pageSize(), QString("10"));
    QCOMPARE(page.totalCnt(), QString("25"));
}

void TestDtoObject::treeNodeRecord()
{
    YVQDtoHirarchy node;
    QCOMPARE(node.getStdId(), qint64(0));
    QCOMPARE(node.getStdName(), QString());
    // The JSON below has no level, so 4 must still be there after the parse.
    node.setStdLevel(4);
    QVERIFY(node.parse(YVQJson::parse(R"({"stdNo": 12, "stdParent": "3", "stdName": "Engine"})")));
    QCOMPARE(node.getStdId(), qint64(12));
    QCOMPARE(node.getStdParent(), qint64(3));
    QCOMPARE(node.getStdLevel(), qint64(4));
    // The property behind getStdId() is called stdNo; stdId is unknown to the property system, so
    // JSON has to use stdNo too.
    QCOMPARE(node.getPropertyValue(QString("stdNo")), QVariant(qint64(12)));
    QVERIFY(!node.getPropertyValue(QString("stdId")).isValid());

    YVQDtoHirarchy full(1, "C", "T", "N", 0, 0, 5, "D");
    QCOMPARE(full.getStdCode(), QString("C"));
    QCOMPARE(full.getStdIndex(), qint64(5));
    QCOMPARE(full.getStdDesc(), QString("D"));
    // The new node is of the same class but starts blank: the name given to full does not carry
    // over.
    std::unique_ptr<YVQDtoObject> fresh(full.getInstance());
    QCOMPARE(static_cast<YVQDtoHirarchy *>(fresh.get())->getStdName(), QString());
}

// Supplies a main() with a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestDtoObject)
#include "tst_dtoobject.moc"
