/*
 * Checks the generated record classes against sample replies, which serve as the second source of
 * truth beside the accessor tables. samples() reads the JSON files once and keeps them for the
 * whole run, while KeyScanner recovers the key order that QJsonObject loses. The data-driven tests
 * take a class name, fetch its RecordCase and sample, push values in through parse, constructors
 * or setters, and compare what comes back with expectedFor, plainValueFor or defaultFor. The
 * remaining tests pin single classes by their named accessors, where a shared key has another
 * type, position or getter. Property position k is the common index throughout.
 */
#include "RecordCase.h"

#include "AuthUser.h"
#include "AuthUserDetail.h"
#include "AuthUserLoginInfo.h"
#include "ChangeFile.h"
#include "CmnShipDutiesSupervisor.h"
#include "CmnStdHirarchy.h"
#include "CmnUnitType.h"
#include "CmnVendor.h"
#include "CmnVendorInfo.h"
#include "EquCompCtg.h"
#include "EquCompPartInfo.h"
#include "EquListCwbtFind.h"
#include "EquPms.h"
#include "EquPmsInfo.h"
#include "MtrApplySheet.h"
#include "MtrMaterialStdInfo.h"
#include "MtrSendSheet.h"
#include "MtrSendSheetDetail.h"
#include "OrgFleet.h"
#include "OrgFleetDetailInfo.h"
#include "OrgShip.h"
#include "Port.h"
#include "PrtApplySheet.h"
#include "PrtFindPrtList.h"
#include "PrtFindPrtListByShip.h"
#include "PrtSendSheet.h"
#include "PrtSendSheetDetail.h"
#include "PrtShipPartAlarm.h"
#include "PrtShipPartConfig.h"
#include "PrtShipPartConfigDetail.h"
#include "PrtTypeDict.h"
#include "TstTypedSample.h"
#include "WosJobPartRequireList.h"
#include "WosWoDetailInfo.h"
#include "WosWoInitHistory.h"
#include "WosWoInitHistoryList.h"
#include "WosWoListByHistory.h"
#include "WosWoPartOrder.h"
#include "WosWorkOrder.h"
#include "WosWorkOrderList.h"
#include "YVQDtoModel.h"
#include "YVQDtoObject.h"
#include "YVQJson.h"
#include "YVTivDtoText.h"
#include "YVTivRecordCatalog.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>
#include <QtTest>

#include <memory>
#include "YVTestPath.h"

namespace {

// What the record classes must be comes from the sample replies (samples/<group>/<table>.json, one
// object per class holding every property as the server sends it, in declaration order): the wire
// keys, their order and whether a value is a number. The generated accessor tables give the test
// the rest (types and getter kinds), and the test checks that both agree.
struct ClassSample
{
    // Path of the sample file, kept so that a failure can name where a stray class was found.
    QString file;
    QStringList keys; // in the order the sample file writes them
    // The values by key. Its own iteration order is alphabetical, so anything that depends on
    // position must go through keys instead.
    QJsonObject object;
};

// The keys of each class's sample object in file order (QJsonObject sorts its keys). The text has
// been parsed as JSON already, so this scanner only walks what it knows to be valid.
class KeyScanner
{
public:
    explicit KeyScanner(const QByteArray &text)
        : m_text(text)
    {}

    // Walks the two outer levels of the file and returns class names with their keys. For
    // {"Port":{"portNo":"1","memo":"x"}} the result is one pair, "Port" with portNo and memo.
    // Repeated names stay in the list twice, whereas QJsonObject would fold them into one;
    // samples() and sampleMatchesDeclaration rely on that to notice duplicates.
    QList<QPair<QString, QStringList>> classes()
    {
        QList<QPair<QString, QStringList>> result;
        expect('{');
        while (peek() != '}') {
            const QString className = string();
            expect(':');
            QStringList keys;
            expect('{');
            while (peek() != '}') {
                keys << string();
                expect(':');
                skipValue();
                if (peek() == ',')
                    ++m_pos;
            }
            expect('}');
            result.append({className, keys});
            if (peek() == ',')
                ++m_pos;
        }
        return result;
    }

private:
    // Moves past white space and returns the next character without consuming it, or '\0' at the
    // end of the text. The other methods start from here, so none of them has to deal with
    // indentation or line breaks itself.
    char peek()
    {
        while (m_pos < m_text.size() && QChar::isSpace(uchar(m_text.at(m_pos))))
            ++m_pos;
        return m_pos < m_text.size() ? m_text.at(m_pos) : '\0';
    }
    // Consumes c if it comes next and otherwise leaves the position alone. It reports nothing,
    // which is enough because the JSON parser has already accepted the text.
    void expect(char c)
    {
        if (peek() == c)
            ++m_pos;
    }
    // Reads one quoted string and leaves the position just after its closing quote. It serves both
    // for names and for stepping over string values in skipValue.
    QString string()
    {
        expect('"');
        const int begin = m_pos;
        // A backslash takes the following character with it, so an escaped quote does not end the
        // string: in a\"b the scan goes over a, then over \" as a pair, then over b.
        while (m_pos < m_text.size() && m_text.at(m_pos) != '"')
            m_pos += m_text.at(m_pos) == '\\' ? 2 : 1;
        const QByteArray raw = m_text.mid(begin, m_pos - begin);
        ++m_pos;
        return QJsonDocument::fromJson("[\"" + raw + "\"]").array().at(0).toString();
    }
    // Steps over one value of any kind and stops in front of the comma or brace that follows it.
    // For [1,{"a":2}], the depth goes 1, 2, 1, 0, and the comma after the bracket ends the loop;
    // the comma inside is passed because the depth is 1 there.
    void skipValue()
    {
        int depth = 0;
        do {
            const char c = peek();
            // Strings are consumed whole so that brackets and commas inside them do not count. The
            // continue goes to the loop condition, not to the top of the body, so a plain string
            // value ends the loop as soon as a comma or brace follows.
            if (c == '"') {
                string();
                continue;
            }
            if (c == '{' || c == '[')
                ++depth;
            else if (c == '}' || c == ']')
                --depth;
            else if (c == ',' && depth == 0)
                return;
            // A closing bracket below depth 0 belongs to the enclosing object, so it is left
            // unconsumed for the caller.
            if (depth < 0)
                return;
            ++m_pos;
        } while (depth > 0 || (m_pos < m_text.size() && peek() != ',' && peek() != '}'));
    }

    QByteArray m_text;
    int m_pos = 0;
};

// Every sample file under the samples folder, and the test-only class's sample beside its table.
const QHash<QString, ClassSample> &samples()
{
    // The lambda runs on the first call only, and later calls return the same hash. A sample that
    // cannot be read or parsed ends the run through qFatal, since the expectations of the
    // data-driven tests would have nothing to rest on.
    static const QHash<QString, ClassSample> all = [] {
        QHash<QString, ClassSample> result;
        QStringList files;
        QDirIterator it(yvTestPath(YV_RECORD_SAMPLES_DIR), {QStringLiteral("*.json")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        // This one lies outside the folder that the iterator walks, so it has to be added by hand.
        files << yvTestPath(YV_RECORD_TEST_SAMPLE);
        for (const QString &path : files) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                qFatal("cannot read %s", qPrintable(path));
            // The bytes are needed twice: the JSON parser checks them and supplies the values, and
            // then KeyScanner reads the same bytes for the order of the keys.
            const QByteArray text = file.readAll();
            QJsonParseError error;
            const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
            if (error.error != QJsonParseError::NoError || !doc.isObject())
                qFatal("%s is no JSON object: %s", qPrintable(path), qPrintable(error.errorString()));
            for (const auto &entry : KeyScanner(text).classes()) {
                // Inserting a second entry would silently replace the first, so a class described
                // twice stops the run, whether the two samples are in different files or in the
                // same one.
                if (result.contains(entry.first))
                    qFatal("%s: a second sample of %s", qPrintable(path), qPrintable(entry.first));
                result.insert(entry.first, {path, entry.second, doc.object().value(entry.first).toObject()});
            }
        }
        return result;
    }();
    return all;
}

// How a text getter shapes the stored text when it is read. Plain returns it unchanged, Cut drops
// everything from the first " 00:00:00" on, and Iso returns a "yyyy-MM-dd" date or a null string.
// From "2012-05-06 08:30:00", Cut returns the whole text and Iso returns "2012-05-06".
enum class Getter { Plain, Cut, Iso };

// Collects names up to the closing nullptr of the table. The position of a name in the result is
// the index that get, set, types and getters of the same RecordCase expect.
QStringList properties(const RecordCase *c)
{
    QStringList names;
    for (const char *const *p = c->properties; *p; ++p)
        names << QString::fromLatin1(*p);
    return names;
}

// Gives -1 for a name the class does not have. listFillsModel passes the result straight on as an
// array index, so the names in a catalog view must be properties of the class.
int indexOf(const RecordCase *c, const QString &property)
{
    return properties(c).indexOf(property);
}

// Any kind other than "cut" or "iso" counts as Plain, and that includes the entries of properties
// that are not text.
Getter getterOf(const RecordCase *c, int index)
{
    // Copying into a QByteArray makes the comparisons below compare characters; two const char
    // pointers would be compared by address.
    const QByteArray kind = c->getters[index];
    if (kind == "cut")
        return Getter::Cut;
    if (kind == "iso")
        return Getter::Iso;
    return Getter::Plain;
}

// Translates the type name in the table to Qt's type id. A name missing from the map gives
// UnknownType, which fillFromReply then reports when it compares with the type in the meta-object,
// so a new property type has to be added here first.
QMetaType::Type typeOf(const RecordCase *c, int index)
{
    static const QHash<QByteArray, QMetaType::Type> types = {
        {"QString", QMetaType::QString}, {"double", QMetaType::Double},   {"float", QMetaType::Float},
        {"int", QMetaType::Int},         {"qint64", QMetaType::LongLong}, {"QDate", QMetaType::QDate},
    };
    return types.value(c->types[index], QMetaType::UnknownType);
}

// Must name the same numeric types as the map in typeOf. sampleMatchesDeclaration uses the answer
// to decide whether the sample has to hold a JSON number or a text.
bool isNumber(QMetaType::Type type)
{
    return type == QMetaType::Double || type == QMetaType::Float || type == QMetaType::Int ||
           type == QMetaType::LongLong;
}

// The date at the start of a text, read strictly as "yyyy-MM-dd".
QDate leadingDate(const QString &text)
{
    // Taking ten characters first lets a time of day follow in any form: "2012-05-06T08:30:00" is
    // read as 6 May 2012. Text that does not match gives a null date, for which isValid() is
    // false.
    return QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
}

// What reading back a value that arrived on the wire must give, by the property's type and getter.
QVariant expectedFor(const RecordCase *c, int index, const QJsonValue &wire)
{
    const QMetaType::Type type = typeOf(c, index);
    switch (type) {
    case QMetaType::Double:
        return wire.toDouble();
    case QMetaType::Float:
        return float(wire.toDouble());
    case QMetaType::Int:
        // Integer properties round instead of truncating, so 12.5 on the wire is expected as 13.
        return qRound(wire.toDouble());
    case QMetaType::LongLong:
        // The cast truncates towards zero, unlike the rounding for int above, so a fraction in the
        // sample of a qint64 property would be expected to vanish.
        return qint64(wire.toDouble());
    case QMetaType::QDate:
        return leadingDate(wire.toString());
    default:
        break;
    }
    // Only text properties get this far. A JSON number has no string form of its own, as
    // toString() would return an empty text for it, so it is turned into decimal text first.
    const QString text = wire.isDouble() ? QString::number(wire.toDouble()) : wire.toString();
    switch (getterOf(c, index)) {
    case Getter::Cut: {
        const int at = text.indexOf(QLatin1String(" 00:00:00"));
        // Whatever follows the marker goes too: "2012-05-06 00:00:00.0" is cut at position 10 and
        // leaves "2012-05-06". Without the marker the text stays whole.
        return at < 0 ? text : text.left(at);
    }
    case Getter::Iso: {
        const QDate date = leadingDate(text);
        return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
    }
    case Getter::Plain:
        break;
    }
    return text;
}

// Row `row` of a list made from the sample: text values that are no dates get a row suffix and
// numbers grow with the row, so that rows differ.
QJsonObject sampleRow(const RecordCase *c, int row)
{
    // A copy, so changing it leaves the shared sample as it was. Row 0 comes out equal to the
    // sample; in row 2 a number 5 becomes 7 and a text "A" becomes "A-2".
    QJsonObject object = samples().value(c->className).object;
    const QStringList names = properties(c);
    for (int k = 0; k < names.size(); ++k) {
        const QJsonValue value = object.value(names.at(k));
        // Texts behind shaping getters and texts that begin with a date are left alone, because a
        // suffix would turn them into something a date reader may treat differently. Rows can
        // therefore share their dates.
        if (value.isDouble())
            object.insert(names.at(k), value.toDouble() + row);
        else if (row && typeOf(c, k) == QMetaType::QString && getterOf(c, k) == Getter::Plain &&
                 !leadingDate(value.toString()).isValid())
            object.insert(names.at(k), QString(value.toString() + QStringLiteral("-%1").arg(row)));
    }
    return object;
}

// Distinct values that every getter gives back as they are (dates without a time).
QVariant plainValueFor(const RecordCase *c, int property, int index)
{
    // The property picks the type and getter, while index picks the value. Keeping the two apart
    // lets constructorsAndSetters ask for a second, different value for the same property.
    switch (typeOf(c, property)) {
    case QMetaType::Double:
        // The fractions 0.125 here and 0.5 for float are exact in binary, so the values can be
        // compared for equality without a tolerance.
        return double(index) + 0.125;
    case QMetaType::Float:
        return float(index) + 0.5f;
    case QMetaType::Int:
        // Starting at 1 keeps the value apart from the default 0, so a setter that writes nothing
        // is noticed.
        return index + 1;
    case QMetaType::LongLong:
        // The base does not fit in 32 bits, so a value passed through an int on its way would come
        // back changed.
        return qint64(7000000000LL + index);
    case QMetaType::QDate:
        // Days run from 1 to 28, so the date exists for any index that is not negative. Index 29
        // gives day 2, the same as index 1: two indexes that are 28 apart share a date.
        return QDate(2012, 3, 1 + index % 28);
    default:
        break;
    }
    // An Iso getter returns nothing for text that is no date, so it needs a real one, with the day
    // padded to two digits: index 4 gives "2012-04-05".
    if (getterOf(c, property) == Getter::Iso)
        return QStringLiteral("2012-04-%1").arg(1 + index % 28, 2, 10, QLatin1Char('0'));
    // Text for Plain and Cut getters alike. It holds no " 00:00:00", so a Cut getter has nothing
    // to remove.
    return QStringLiteral("%1-value-%2").arg(QLatin1String(c->className)).arg(index);
}

// The value a property holds in a record that nothing has been written to. The literals carry the
// exact type, such as 0.0f for float, because the result is compared as a QVariant, where the type
// matters as well as the number.
QVariant defaultFor(const RecordCase *c, int index)
{
    switch (typeOf(c, index)) {
    case QMetaType::Double:
        return 0.0;
    case QMetaType::Float:
        return 0.0f;
    case QMetaType::Int:
        return 0;
    case QMetaType::LongLong:
        return qint64(0);
    case QMetaType::QDate:
        return QDate();
    default:
        return QString();
    }
}

// The decoded form of JSON text, as the data engine hands reply data to records.
QVariant decode(const QJsonValue &value)
{
    // A document can hold only an array or an object at its top, so callers pass one of these.
    // Going out to text and back in through YVQJson gives the records values of the types which
    // that parser makes, instead of those that Qt's own conversion would choose.
    const QJsonDocument doc =
        value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    bool ok = false;
    const QVariant data = YVQJson::parse(doc.toJson(QJsonDocument::Compact), &ok);
    Q_ASSERT(ok);
    return data;
}

// The text that lists and maps show for a value: numbers in full (never "5e+05"), dates as
// "yyyy-MM-dd".
QString displayText(const QVariant &value)
{
    // Calls the record code's own formatter, so comparisons made with it show that two paths
    // agree, not that the format is right. The format itself is pinned with literal texts in
    // sameKeyDifferentTypes.
    return YVQDtoObject::shownText(value);
}

// Adds one row per registered class, tagged with the class name, so that a failure names the class
// and a single one can be run by its tag. Without the test class, rows are limited to the classes
// the catalog knows.
void addClassRows(bool withTestClass)
{
    QTest::addColumn<QString>("className");
    for (const RecordCase *c : recordCases()) {
        if (withTestClass || YVTivRecordCatalog::contains(c->className))
            QTest::newRow(c->className) << QString::fromLatin1(c->className);
    }
}

} // namespace

// Qt Test runs the private slots in the order of declaration and calls a slot ending in _data
// first to fill the table for the test of that name. A test with a table then runs once per row.
class TstRecords : public QObject
{
    Q_OBJECT

private slots:
    void everyClassHasASample();
    void sampleMatchesDeclaration_data() { addClassRows(true); }
    void sampleMatchesDeclaration();
    void fillFromReply_data() { addClassRows(true); }
    void fillFromReply();
    void datesAndConversions_data() { addClassRows(true); }
    void datesAndConversions();
    void constructorsAndSetters_data() { addClassRows(true); }
    void constructorsAndSetters();
    void emptyRecordsAndInstances_data() { addClassRows(true); }
    void emptyRecordsAndInstances();
    // The test class has no view in the catalog, and this test starts from the catalog's create
    // and applyView, so it leaves that class out.
    void listFillsModel_data() { addClassRows(false); }
    void listFillsModel();
    void defaultViews();
    void dateCut_data();
    void dateCut();
    void isoDate_data();
    void isoDate();
    void namedAccessorsAndArgumentOrder();
    void sheetHeadsSwapSecondAndThird();
    void workOrderDatesDependOnTheClass();
    void sameKeyDifferentTypes();
    void wireKeysAreExact();
};

void TstRecords::everyClassHasASample()
{
    // The catalog, the generated accessor tables and the samples name the same classes: a class
    // without a sample, or a sample of no class, fails here.
    QStringList catalog = YVTivRecordCatalog::classNames();
    QStringList cases;
    for (const RecordCase *c : recordCases())
        cases << QString::fromLatin1(c->className);
    // The lists come from different sources and are in no common order, so they are sorted before
    // they are compared element by element.
    cases.sort();
    QStringList sampled = samples().keys();
    sampled.sort();
    // The test class has accessor tables but is not in the catalog, so its name is added for this
    // comparison and taken out again afterwards.
    catalog << "TstTypedSample";
    catalog.sort();
    QCOMPARE(cases, catalog);
    catalog.removeOne("TstTypedSample");
    // A set drops repeated names, so the sizes differ if a class was registered twice.
    QCOMPARE(cases.size(), QSet<QString>(cases.begin(), cases.end()).size());
    for (const QString &name : catalog)
        QVERIFY2(samples().contains(name), qPrintable(name + " has no sample"));
    // The opposite direction to the loop above: a sample whose class name is misspelt or was
    // dropped has no case to go with it. The message includes the file, since the class name alone
    // would not lead there.
    for (const QString &name : sampled)
        QVERIFY2(recordCase(name),
                 qPrintable(name + " in " + samples().value(name).file + " is no record class"));
    QVERIFY(!YVTivRecordCatalog::contains("TstTypedSample"));
    // An unknown name gives a null record, which a caller has to check for before using it.
    QVERIFY(!YVTivRecordCatalog::create("NoSuchRecord"));
}

// Establishes what the other tests take for granted about the samples: that keys match properties
// by position, that values have the right JSON kind, and that date texts are real dates. If it
// fails for a class, failures of the later tests for that class may only follow from it.
void TstRecords::sampleMatchesDeclaration()
{
    QFETCH(QString, className);
    const RecordCase *c = recordCase(className);
    // value() returns a copy, and binding it to a const reference keeps that copy alive until the
    // end of the function.
    const ClassSample &sample = samples().value(className);
    const QStringList names = properties(c);
    // Names and order: a key misspelt, missing or moved in the table or in the sample fails.
    QCOMPARE(names, sample.keys);
    for (int k = 0; k < names.size(); ++k) {
        const QJsonValue wire = sample.object.value(names.at(k));
        // Held in a variable because QVERIFY2 takes a bare char pointer, which has to stay valid
        // while the message is used.
        const QByteArray where = (className + '.' + names.at(k)).toUtf8();
        // The server sends numbers for numeric properties and text for the others.
        QVERIFY2(wire.isDouble() == isNumber(typeOf(c, k)), where.constData());
        // With the check above, this shuts out null, true, false and nested values, which
        // expectedFor has no case for.
        QVERIFY2(wire.isDouble() || wire.isString(), where.constData());
        // Dates, and the texts that shaping getters read, start with a date.
        if (typeOf(c, k) == QMetaType::QDate || getterOf(c, k) != Getter::Plain)
            QVERIFY2(leadingDate(wire.toString()).isValid(), where.constData());
    }
}

// Fills a record from the class's sample and reads every property back by several routes, which
// must agree with each other and with expectedFor. It also pins the layout of the meta-object,
// since the by-name access of the record goes by property positions.
void TstRecords::fillFromReply()
{
    QFETCH(QString, className);
    const RecordCase *c = recordCase(className);
    const QStringList names = properties(c);
    const QJsonObject sample = samples().value(className).object;

    // The first property is also sent with its name capitalised and a different value, and a key
    // that is no property rides along: neither may write anything.
    QJsonObject object = sample;
    // Turns a name such as "portNo" into "PortNo", which a lookup that ignored case would take for
    // the real key.
    QString capitalised = names.first();
    capitalised[0] = capitalised.at(0).toUpper();
    object.insert(capitalised, QStringLiteral("wrong"));
    object.insert(QStringLiteral("noSuchProperty"), QStringLiteral("ignored"));

    std::unique_ptr<YVQDtoObject> record(c->create(nullptr));
    QVERIFY(record->parse(decode(object)));

    const QMetaObject *meta = record->metaObject();
    QCOMPARE(QString::fromLatin1(meta->className()), className);
    // The extra one is objectName, which QObject declares. It takes index 0, so property k of the
    // record stands at k + 1 in the meta-object, and the loop below shifts its index accordingly.
    QCOMPARE(meta->propertyCount(), names.size() + 1);
    QCOMPARE(record->getPropertyCount(), names.size() + 1);
    QCOMPARE(record->getPropertyName(0), QStringLiteral("objectName"));

    // Taken once after the fill, since nothing in the loop writes to the record.
    const QMap<QString, QString> texts = record->toMap();
    for (int k = 0; k < names.size(); ++k) {
        const QString &name = names.at(k);
        const QVariant expected = expectedFor(c, k, sample.value(name));
        const QByteArray where = (className + '.' + name).toUtf8();
        QCOMPARE(record->getPropertyName(k + 1), name);
        const QMetaProperty property = meta->property(k + 1);
        // These flags are part of the declared form of a property: readable, writable and stored,
        // with no reset function, no change signal and no user mark. A property declared with a
        // NOTIFY signal, for instance, would fail here.
        QVERIFY2(property.isReadable() && property.isWritable() && property.isStored(), where.constData());
        QVERIFY2(!property.isResettable() && !property.hasNotifySignal() && !property.isUser(),
                 where.constData());
        // Compares the type that the class really declares with the type name in the generated
        // table, which typeOf translates.
        QCOMPARE(property.metaType().id(), int(typeOf(c, k)));
        // Qt's property system, the compiled getter and the record's own lookup by name have to
        // give the same typed value, shaped by the getter; toMap gives the shown text of that
        // value.
        QCOMPARE(record->property(name.toUtf8().constData()), expected);
        QCOMPARE(c->get(record.get(), k), expected);
        QCOMPARE(record->getPropertyValue(name), expected);
        QCOMPARE(texts.value(name), displayText(expected));
    }
}

// Feeds single values that the samples need not contain, such as dates with a time, numbers as
// text and unusable text, through parse into each property of the class.
void TstRecords::datesAndConversions()
{
    QFETCH(QString, className);
    const RecordCase *c = recordCase(className);
    const QStringList names = properties(c);
    std::unique_ptr<YVQDtoObject> record(c->create(nullptr));
    // Resets the field before parsing an object with that one key. Without the reset, a parse that
    // wrote nothing could pass on the value left by the call before: after "2012-05-06", the text
    // "not a date" must give a null date, not the old one.
    auto fill = [&](int k, const QJsonValue &wire) {
        c->set(record.get(), k, defaultFor(c, k));
        QVERIFY(record->parse(decode(QJsonObject{{names.at(k), wire}})));
    };
    for (int k = 0; k < names.size(); ++k) {
        const QByteArray where = (className + '.' + names.at(k)).toUtf8();
        // The date and number cases end with continue and so go on to the next property. Only text
        // properties leave the switch by break and reach the checks below it.
        switch (typeOf(c, k)) {
        case QMetaType::QDate:
            // A date arrives with or without a time; what is no date gives the null date.
            fill(k, "2012-05-06");
            QCOMPARE(c->get(record.get(), k).toDate(), QDate(2012, 5, 6));
            fill(k, "2012-05-06 08:30:00");
            QCOMPARE(c->get(record.get(), k).toDate(), QDate(2012, 5, 6));
            fill(k, "2012-05-06 00:00:00");
            QCOMPARE(c->get(record.get(), k).toDate(), QDate(2012, 5, 6));
            fill(k, "not a date");
            QVERIFY2(c->get(record.get(), k).toDate().isNull(), where.constData());
            continue;
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::LongLong:
            // Numbers also come as text; text that is no number gives 0.
            fill(k, "0012");
            QCOMPARE(c->get(record.get(), k).toDouble(), 12.0);
            fill(k, 42);
            QCOMPARE(c->get(record.get(), k).toDouble(), 42.0);
            fill(k, "twelve");
            // Compared as a whole QVariant and not as a double, so the property has to keep its
            // own type as well as fall back to zero.
            QCOMPARE(c->get(record.get(), k), defaultFor(c, k));
            continue;
        default:
            break;
        }
        // Text keeps a number as its decimal text (no date to reformat, for an ISO getter) and
        // leading zeros as sent.
        fill(k, 17);
        QCOMPARE(c->get(record.get(), k).toString(),
                 getterOf(c, k) == Getter::Iso ? QString() : QStringLiteral("17"));
        // Each row holds the stored text and what a Cut and an Iso getter make of it; a Plain
        // getter is expected to return the stored text. With "T" as separator the Cut getter finds
        // no blank before the time and changes nothing, while the Iso getter still finds the date.
        const struct
        {
            const char *stored, *cut, *iso;
        } dates[] = {
            {"2012-05-06 00:00:00", "2012-05-06", "2012-05-06"},
            {"2012-05-06 00:00:00.0", "2012-05-06", "2012-05-06"},
            {"2012-05-06 08:30:00", "2012-05-06 08:30:00", "2012-05-06"},
            {"2012-05-06T08:30:00", "2012-05-06T08:30:00", "2012-05-06"},
            {"2012-05-06", "2012-05-06", "2012-05-06"},
            {"000120", "000120", ""},
            {"", "", ""},
        };
        for (const auto &d : dates) {
            fill(k, QString::fromLatin1(d.stored));
            const Getter getter = getterOf(c, k);
            const QString read = getter == Getter::Cut   ? QString::fromLatin1(d.cut)
                                 : getter == Getter::Iso ? QString::fromLatin1(d.iso)
                                                         : QString::fromLatin1(d.stored);
            // The same shaped text must come from the compiled getter, from Qt's property access
            // and from the map, so a list shows what the code reads.
            QCOMPARE(c->get(record.get(), k).toString(), read);
            QCOMPARE(record->property(names.at(k).toUtf8().constData()).toString(), read);
            QCOMPARE(record->toMap().value(names.at(k)), read);
        }
    }
}

// Covers the ways to write a record without parse: the constructor with all fields, the bulk
// setter, the single setters and Qt's setProperty. The values depend on the position, so arguments
// that land in each other's fields show up in the comparison.
void TstRecords::constructorsAndSetters()
{
    QFETCH(QString, className);
    const RecordCase *c = recordCase(className);
    const QStringList names = properties(c);
    QVariantList values;
    for (int k = 0; k < names.size(); ++k)
        values << plainValueFor(c, k, k);

    // The all-fields constructor: no parent, argument k in property k.
    std::unique_ptr<YVQDtoObject> built(c->createAll(values));
    // The record has no parent to delete it, so the test owns it through the unique_ptr.
    QVERIFY(!built->parent());
    QCOMPARE(QString::fromLatin1(built->metaObject()->className()), className);
    for (int k = 0; k < names.size(); ++k) {
        QCOMPARE(c->get(built.get(), k), values.at(k));
        QCOMPARE(built->property(names.at(k).toUtf8().constData()), values.at(k));
    }

    // The bulk setter on an existing record does the same.
    std::unique_ptr<YVQDtoObject> record(c->create(nullptr));
    c->setAll(record.get(), values);
    for (int k = 0; k < names.size(); ++k)
        QCOMPARE(c->get(record.get(), k), values.at(k));

    // A single setter, or a write by name, changes its own field only.
    for (int k = 0; k < names.size(); ++k) {
        // The index lies beyond those used for the first values. With 4 properties these use 0 to
        // 3, and property 1 now gets 1 + 4 + 1 = 6.
        const QVariant other = plainValueFor(c, k, k + names.size() + 1);
        // Odd positions go through the compiled setter and even ones through setProperty, which
        // returns true only if a declared property took the value. Both routes are used in any
        // class with at least two properties.
        if (k % 2)
            c->set(record.get(), k, other);
        else
            QVERIFY(record->setProperty(names.at(k).toUtf8().constData(), other));
        // Reads the whole record after the one write, so a setter that also touches a neighbouring
        // field is caught.
        for (int j = 0; j < names.size(); ++j)
            QCOMPARE(c->get(record.get(), j), j == k ? other : values.at(j));
        // Puts the first value back, because the next round again expects the other fields to hold
        // theirs.
        c->set(record.get(), k, values.at(k));
    }

    // Shaping getters leave the stored text whole: storing a time of day keeps it for the cut
    // getter, and a later store of the date alone reads the same through both kinds.
    for (int k = 0; k < names.size(); ++k) {
        if (getterOf(c, k) == Getter::Plain)
            continue;
        c->set(record.get(), k, QStringLiteral("2010-05-06 08:30:00"));
        QCOMPARE(c->get(record.get(), k).toString(), getterOf(c, k) == Getter::Cut
                                                         ? QStringLiteral("2010-05-06 08:30:00")
                                                         : QStringLiteral("2010-05-06"));
        c->set(record.get(), k, QStringLiteral("2010-05-06"));
        QCOMPARE(c->get(record.get(), k).toString(), QStringLiteral("2010-05-06"));
    }
}

// Pins the state of a new record, the independence of what getInstance returns, and the identity
// of the class as seen through its meta-object.
void TstRecords::emptyRecordsAndInstances()
{
    QFETCH(QString, className);
    const RecordCase *c = recordCase(className);
    const QStringList names = properties(c);

    // Deletes the record as its child when the test ends, so the QPointer below only watches the
    // record and does not own it.
    QObject owner;
    QPointer<YVQDtoObject> owned = c->create(&owner);
    QCOMPARE(owned->parent(), &owner);
    for (int k = 0; k < names.size(); ++k) {
        const QVariant value = c->get(owned, k);
        QCOMPARE(value, defaultFor(c, k));
        // Comparing treats a null string and an empty one as equal, so null is checked separately:
        // a text that was never set has to be distinguishable from one that arrived empty.
        if (value.metaType().id() == QMetaType::QString)
            QVERIFY(value.toString().isNull());
    }

    // getInstance: a new, empty record of the same class, without parent or view settings; the
    // record it was called on keeps its values.
    std::unique_ptr<YVQDtoObject> filled(c->create(nullptr));
    const QJsonObject sample = samples().value(className).object;
    QVERIFY(filled->parse(decode(sample)));
    // The key and the shown properties are set so that there is something a copying getInstance
    // would carry over; on a bare record the two checks for emptiness would prove nothing.
    filled->setKeyProperty(names.first());
    filled->setShowProperties(names);
    std::unique_ptr<YVQDtoObject> fresh(filled->getInstance());
    QVERIFY(fresh.get() != filled.get());
    QVERIFY(!fresh->parent());
    QCOMPARE(fresh->metaObject(), filled->metaObject());
    QVERIFY(fresh->getKeyProperty().isEmpty());
    QVERIFY(fresh->getShowProperties().isEmpty());
    // Both records are read: the new one must be at its defaults, and the filled one must still
    // hold the sample.
    for (int k = 0; k < names.size(); ++k) {
        QCOMPARE(c->get(fresh.get(), k), defaultFor(c, k));
        QCOMPARE(c->get(filled.get(), k), expectedFor(c, k, sample.value(names.at(k))));
    }

    // The meta-object: own properties only, below YVQDtoObject, and casts by exact class name.
    const QMetaObject *meta = fresh->metaObject();
    QCOMPARE(meta->superClass(), &YVQDtoObject::staticMetaObject);
    // Equality with QObject's own count means that neither the record nor its base adds a signal,
    // slot or invokable method, which would shift method indexes.
    QCOMPARE(meta->methodCount(), QObject::staticMetaObject.methodCount());
    QCOMPARE(meta->enumeratorCount(), 0);
    QCOMPARE(meta->classInfoCount(), 0);
    const QByteArray name = className.toLatin1();
    QCOMPARE(fresh->qt_metacast(name.constData()), static_cast<void *>(fresh.get()));
    QCOMPARE(fresh->qt_metacast("YVQDtoObject"), static_cast<void *>(fresh.get()));
    QCOMPARE(fresh->qt_metacast("QObject"), static_cast<void *>(fresh.get()));
    // Class names are matched with their case, so the lower-case spelling finds nothing.
    QCOMPARE(fresh->qt_metacast(name.toLower().constData()), nullptr);
    QCOMPARE(fresh->qt_metacast(nullptr), nullptr);
    // The name asked for must belong to another class. "Port" serves for the rest, but the row for
    // Port itself would rightly succeed with it and needs a different name.
    QCOMPARE(fresh->qt_metacast(className == "Port" ? "CmnPort" : "Port"), nullptr);
}

// Runs the path from the catalog to a list on screen: create a prototype, give it the default view
// of its class, hand it to the model, fill the model with three rows and read them back by role.
void TstRecords::listFillsModel()
{
    QFETCH(QString, className);
    const RecordCase *c = recordCase(className);
    const QStringList names = properties(c);

    std::unique_ptr<YVQDtoObject> prototype(YVTivRecordCatalog::create(className));
    QVERIFY(prototype);
    QVERIFY(YVTivRecordCatalog::applyView(prototype.get()));
    QCOMPARE(prototype->getKeyProperty(), YVTivRecordCatalog::keyProperty(className));
    // An empty list of shown properties stands for all of them in declaration order, and the
    // number of columns follows from that.
    const QStringList shown =
        prototype->getShowProperties().isEmpty() ? names : prototype->getShowProperties();
    const QStringList bound = prototype->getBindProperties();
    const QMap<QString, QString> aliases = prototype->getPropertyAlias();
    QCOMPARE(aliases, YVTivRecordCatalog::propertyAliases(className));

    QJsonArray list;
    for (int row = 0; row < 3; ++row)
        list.append(sampleRow(c, row));
    // Not const, because the model takes the data through a pointer.
    QVariant data = decode(list);

    YVQDtoModel model(nullptr, prototype.get());
    prototype.reset(); // the model keeps its own copy
    QVERIFY(model.fillDataToList(&data));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), shown.size());
    QCOMPARE(model.recordCount(), 3ul);
    for (int column = 0; column < shown.size(); ++column) {
        // A column without an alias is headed by the property name itself.
        const QString title = aliases.value(shown.at(column));
        QCOMPARE(model.headerData(column, Qt::Horizontal).toString(),
                 title.isEmpty() ? shown.at(column) : title);
    }
    const QString key = YVTivRecordCatalog::keyProperty(className);
    for (int row = 0; row < 3; ++row) {
        // Builds the same row that was sent, so the expected values come from the wire data and
        // not from the model.
        const QJsonObject wire = sampleRow(c, row);
        auto expected = [&](const QString &property) {
            return expectedFor(c, indexOf(c, property), wire.value(property));
        };
        // The text for KeyRole in classes with no bound properties. A class without a key property
        // is expected to give an empty text there.
        const QString keyText = key.isEmpty() ? QString() : displayText(expected(key));
        QMap<QString, QVariant> boundValues;
        for (const QString &b : bound)
            boundValues.insert(b, expected(b));
        for (int column = 0; column < shown.size(); ++column) {
            const QModelIndex index = model.index(row, column);
            QCOMPARE(index.data(Qt::DisplayRole).toString(), displayText(expected(shown.at(column))));
            // ValueRole keeps the property's own type, where DisplayRole above gives text: a
            // quantity comes as a double in one and as its decimal digits in the other.
            QCOMPARE(index.data(YVQDtoModel::ValueRole), expected(shown.at(column)));
            // KeyRole has two forms. With no bound properties it is the key as text; otherwise it
            // is a map from each bound name to its typed value, as for Port, whose map holds
            // portNo and portName. Code reading the role has to know which form its class uses.
            if (bound.isEmpty())
                QCOMPARE(index.data(YVQDtoModel::KeyRole).toString(), keyText);
            else
                QCOMPARE(index.data(YVQDtoModel::KeyRole).toMap(), boundValues);
        }
    }
}

void TstRecords::defaultViews()
{
    // Views that the list and picker panes rely on.
    QCOMPARE(YVTivRecordCatalog::keyProperty("Port"), QStringLiteral("portNo"));
    QCOMPARE(YVTivRecordCatalog::showProperties("Port"), QStringList({"portNo", "portName"}));
    QCOMPARE(YVTivRecordCatalog::bindProperties("Port"), QStringList({"portNo", "portName"}));
    // The extra parentheses are needed because the preprocessor splits macro arguments at commas,
    // and braces alone do not protect them.
    QCOMPARE(YVTivRecordCatalog::propertyAliases("Port"),
             (QMap<QString, QString>{{"portNo", "Port No"}, {"portName", "Port Name"}}));
    QCOMPARE(YVTivRecordCatalog::listKey("Port"), QStringLiteral("cmnPortList"));

    QCOMPARE(YVTivRecordCatalog::keyProperty("OrgEntityList"), QStringLiteral("stdNo"));
    QCOMPARE(YVTivRecordCatalog::showProperties("OrgEntityList"),
             QStringList({"stdNo", "orgTypeName", "stdName"}));
    QCOMPARE(YVTivRecordCatalog::bindProperties("OrgEntityList"),
             QStringList({"stdNo", "orgEntityNo", "orgTypeCd"}));
    QCOMPARE(
        YVTivRecordCatalog::propertyAliases("OrgEntityList"),
        (QMap<QString, QString>{{"stdNo", "Org No."}, {"orgTypeName", "Org Type"}, {"stdName", "Org Name"}}));

    QCOMPARE(YVTivRecordCatalog::keyProperty("BpmBizApplyHistDetail"), QStringLiteral("applyHistNo"));
    QCOMPARE(YVTivRecordCatalog::showProperties("BpmBizApplyHistDetail"),
             QStringList({"applyTime", "applyComment", "empName"}));
    QCOMPARE(YVTivRecordCatalog::keyProperty("OrgShip"), QStringLiteral("shipNo"));
    QCOMPARE(YVTivRecordCatalog::showProperties("OrgShip"), QStringList({"shipNo", "shipNameCn"}));
    QCOMPARE(YVTivRecordCatalog::keyProperty("CmnCity"), QStringLiteral("cityNo"));
    QCOMPARE(YVTivRecordCatalog::keyProperty("CmnUnit"), QStringLiteral("unitNo"));
    QCOMPARE(YVTivRecordCatalog::keyProperty("CmnVendorInfo"), QStringLiteral("vendorNo"));
    QCOMPARE(YVTivRecordCatalog::keyProperty("AuthRole"), QStringLiteral("roleNo"));

    // Reply list keys: the class name with a lower-case first letter and "List", except where a
    // class is read from another class's list, or from none.
    QCOMPARE(YVTivRecordCatalog::listKey("CmnCountry"), QStringLiteral("cmnCountryList"));
    // The rule applies even to a class name that already ends in "List", so the word appears twice
    // in the key.
    QCOMPARE(YVTivRecordCatalog::listKey("OrgEntityList"), QStringLiteral("orgEntityListList"));
    // Read from the list of CmnVendor, as the joined class adds names to the same elements.
    QCOMPARE(YVTivRecordCatalog::listKey("CmnVendorInfo"), QStringLiteral("cmnVendorList"));
    QCOMPARE(YVTivRecordCatalog::listKey("AuthUserDept"), QStringLiteral("authUserDeptDetailList"));
    QVERIFY(YVTivRecordCatalog::listKey("CmnStdHirarchy").isEmpty());

    QCOMPARE(YVTivRecordCatalog::listKey("EquCompPartInfo"), QStringLiteral("equCompPartListList"));
    QCOMPARE(YVTivRecordCatalog::listKey("MtrSdsDetailInfo"), QStringLiteral("mtrSdsListList"));
    QCOMPARE(YVTivRecordCatalog::listKey("WosWorkOrder"), QStringLiteral("wosWoDetailInfoList"));
    // Two classes share this key, so a list key does not identify the record class; the caller has
    // to know which one it wants.
    QCOMPARE(YVTivRecordCatalog::listKey("PrtTypeDict"), QStringLiteral("prtTypeList"));
    QCOMPARE(YVTivRecordCatalog::listKey("PrtType"), QStringLiteral("prtTypeList"));
    QCOMPARE(YVTivRecordCatalog::listKey("WosWorkOrderList"), QStringLiteral("wosWorkOrderListList"));

    // Views of the equipment, work-order and parts lists.
    QCOMPARE(YVTivRecordCatalog::keyProperty("WosWorkOrderList"), QStringLiteral("woNo"));
    QCOMPARE(YVTivRecordCatalog::showProperties("WosTempJobList"),
             QStringList({"jobName", "jobNo", "jobClassName", "jobTypeName", "compName", "shipDutiesName",
                          "stdName", "timerTypeName"}));
    QCOMPARE(YVTivRecordCatalog::bindProperties("PrtType"), QStringList({"stdNo", "stdCode", "stdRootNo"}));
    QCOMPARE(YVTivRecordCatalog::bindProperties("PrtApsApprove"), QStringList({"apsNo", "workItemId"}));
    QCOMPARE(YVTivRecordCatalog::keyProperty("PrtTypeDict"), QStringLiteral("prtTypeCd"));
    // The blank at the end belongs to the expected title, and the comparison would fail without
    // it.
    QCOMPARE(YVTivRecordCatalog::propertyAliases("WosPrtUse").value("prtNo"), QStringLiteral("Part No "));
    QCOMPARE(YVTivRecordCatalog::keyProperty("WosWoListByHistory"), QStringLiteral("wihNo"));

    // A record of a class the catalog does not hold keeps its settings.
    TstTypedSample sample;
    sample.setKeyProperty("code");
    // applyView answers false for a class without a view and for a null record, and does not touch
    // the record in the first case, as the key checked below shows.
    QVERIFY(!YVTivRecordCatalog::applyView(&sample));
    QVERIFY(!YVTivRecordCatalog::applyView(nullptr));
    QCOMPARE(sample.getKeyProperty(), QStringLiteral("code"));
}

// Rows of stored text and the text a Cut getter must return. The marker is a blank followed by
// 00:00:00, and the rows vary what stands before, inside and after it.
void TstRecords::dateCut_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    QTest::newRow("midnight") << "2010-05-06 00:00:00"
                              << "2010-05-06";
    QTest::newRow("midnight with fraction") << "2010-05-06 00:00:00.0"
                                            << "2010-05-06";
    QTest::newRow("first occurrence counts") << "2010-05-06 00:00:00 00:00:00"
                                             << "2010-05-06";
    // The marker takes one blank with it, so the other remains at the end of the result.
    QTest::newRow("two blanks") << "2010-05-06  00:00:00"
                                << "2010-05-06 ";
    QTest::newRow("other time") << "2010-05-06 08:30:00"
                                << "2010-05-06 08:30:00";
    QTest::newRow("date alone") << "2010-05-06"
                                << "2010-05-06";
    QTest::newRow("T separator") << "2010-05-06T00:00:00"
                                 << "2010-05-06T00:00:00";
    // Without seconds the marker is incomplete, and the text is returned as it is.
    QTest::newRow("short time") << "2010-05-06 00:00"
                                << "2010-05-06 00:00";
    // The marker is found at position 0, so nothing is left. Position 0 is a match and must not be
    // confused with the -1 for no match.
    QTest::newRow("marker first") << " 00:00:00"
                                  << "";
    QTest::newRow("empty") << ""
                           << "";
}

// Checks the cutting function directly and then through a class whose getter uses it, both by
// accessor and by Qt property.
void TstRecords::dateCut()
{
    QFETCH(QString, stored);
    QFETCH(QString, read);
    QCOMPARE(YVTivDtoText::dateCut(stored), read);

    AuthUserDetail detail;
    detail.setValidDate(stored);
    QCOMPARE(detail.getValidDate(), read);
    QCOMPARE(detail.property("validDate").toString(), read);
    // The plain getter of the same field of another class keeps the text whole.
    AuthUser user;
    user.setValidDate(stored);
    QCOMPARE(user.getValidDate(), stored);
}

// The rows fix what the reader accepts: any of several separators, and a day of one digit, but a
// month of two digits and a year in front. Rejected texts expect QString(), a null string, since
// isoDate() also compares nullness.
void TstRecords::isoDate_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    QTest::newRow("midnight") << "2010-05-06 00:00:00"
                              << "2010-05-06";
    QTest::newRow("date alone") << "2010-05-06"
                                << "2010-05-06";
    QTest::newRow("time of day") << "2010-05-06T08:30:00"
                                 << "2010-05-06";
    QTest::newRow("other separators") << "2010/05/06"
                                      << "2010-05-06";
    QTest::newRow("one-digit day") << "2010-05-6"
                                   << "2010-05-06";
    QTest::newRow("one-digit month") << "2010-5-6" << QString();
    // The shape is right but February has no such day, so the calendar is checked and not just the
    // digits.
    QTest::newRow("no such day") << "2010-02-30" << QString();
    QTest::newRow("no day") << "2010-05" << QString();
    // QDate has no year 0, so this is no valid date.
    QTest::newRow("year zero") << "0000-05-06" << QString();
    QTest::newRow("day first") << "06-05-2010" << QString();
    QTest::newRow("empty") << "" << QString();
}

void TstRecords::isoDate()
{
    QFETCH(QString, stored);
    QFETCH(QString, read);
    QCOMPARE(YVTivDtoText::isoDate(stored), read);
    // A null string equals an empty one in the comparison above, so this second check is what
    // makes the two distinct.
    QCOMPARE(YVTivDtoText::isoDate(stored).isNull(), read.isNull());

    TstTypedSample sample;
    sample.setIssued(stored);
    QCOMPARE(sample.getIssued(), read);
    QCOMPARE(sample.property("issued").toString(), read);
}

// Uses the accessors by their written names, which the position-based tests never do, and checks
// argument positions in constructors where neighbouring parameters have the same type and a swap
// would compile.
void TstRecords::namedAccessorsAndArgumentOrder()
{
    // Accessor names keep the wire key's spelling after the first letter.
    CmnStdHirarchy node;
    node.setStdParernt("7");
    QCOMPARE(node.getStdParernt(), QStringLiteral("7"));
    ChangeFile file;
    file.setOldMD5("a1");
    file.setDownLoadPath("http://host/f");
    QCOMPARE(file.getOldMD5(), QStringLiteral("a1"));
    QCOMPARE(file.getDownLoadPath(), QStringLiteral("http://host/f"));
    OrgShip ship;
    ship.setMaxheigh("12.5");
    ship.setImoNum("9000001");
    QCOMPARE(ship.getMaxheigh(), QStringLiteral("12.5"));
    QCOMPARE(ship.getImoNum(), QStringLiteral("9000001"));

    // A login time with a time of day is not cut.
    AuthUserLoginInfo info;
    info.setLoginTime("2012-12-31 08:15:00");
    QCOMPARE(info.getLoginTime(), QStringLiteral("2012-12-31 08:15:00"));

    // Argument order is declaration order, not that of the base record with names appended.
    CmnShipDutiesSupervisor duty("1", "D", "Deck", "Deck En", "C", "N", "N En", "m");
    // The department names are the third and fourth arguments, ahead of the duties code in fifth
    // place.
    QCOMPARE(duty.getSupervisorDeptName(), QStringLiteral("Deck"));
    QCOMPARE(duty.getSupervisorDeptNameEn(), QStringLiteral("Deck En"));
    QCOMPARE(duty.getShipDutiesCd(), QStringLiteral("C"));
    CmnVendorInfo vendor;
    // The number in each text is its position counted from 0, so a getter that returns the wrong
    // one tells at once which argument it took.
    vendor.setCmnVendorInfo("v0", "v1", "v2", "v3", "v4", "v5", "v6", "v7", "v8", "v9", "v10", "v11", "v12",
                            "v13", "v14", "v15", "v16", "v17", "v18", "v19", "v20", "v21", "v22", "v23");
    QCOMPARE(vendor.getCityName(), QStringLiteral("v2"));
    QCOMPARE(vendor.getCityNameEn(), QStringLiteral("v3"));
    QCOMPARE(vendor.getCompanyNo(), QStringLiteral("v4"));
    QCOMPARE(vendor.getMemo(), QStringLiteral("v23"));
    // The joined class puts companyName before memo, so the memo moves from position 5 to 6.
    // Adding an argument at the end of the shorter call would set the wrong field.
    OrgFleet fleet("0", "1", "2", "3", "4", "5");
    OrgFleetDetailInfo fleetDetail("0", "1", "2", "3", "4", "5", "6");
    QCOMPARE(fleet.getMemo(), QStringLiteral("5"));
    QCOMPARE(fleetDetail.getCompanyName(), QStringLiteral("5"));
    QCOMPARE(fleetDetail.getMemo(), QStringLiteral("6"));
    Port port("p", "c", "n", "m");
    QCOMPARE(port.getMemo(), QStringLiteral("m"));

    // The arguments cover the six property types, and 1.5 and 2.5 are exact in both floating-point
    // types, so they compare equal without a tolerance.
    TstTypedSample sample("c", 1.5, 2.5f, 3, 4, QDate(2011, 2, 3), "s", "i");
    QCOMPARE(sample.getAmount(), 1.5);
    QCOMPARE(sample.getRatio(), 2.5f);
    QCOMPARE(sample.getCount(), 3);
    QCOMPARE(sample.getTotal(), qint64(4));
    QCOMPARE(sample.getDay(), QDate(2011, 2, 3));
}

void TstRecords::sheetHeadsSwapSecondAndThird()
{
    // The application and send sheet heads of spare parts and materials hold the company number
    // and the status code in opposite places: the all-fields constructor and setter follow each
    // class's own order, so callers fill heads through the named setters.
    const QStringList values = {"aps1",
                                "100002",
                                "CPN01",
                                "M-APS-1",
                                "e1",
                                "Ann",
                                "D1",
                                "2013-05-06 00:00:00",
                                "10",
                                "u1",
                                "9",
                                "2013-05-09 00:00:00",
                                "Dock",
                                "Why",
                                "u2",
                                "op",
                                "2013-05-06 08:30:00",
                                "m"};
    // Lets the same 18 values go to several constructors in identical order, so the differences
    // below come from the classes alone.
    auto args = [&](int i) {
        return values.at(i);
    };
    MtrApplySheet mtr(args(0), args(1), args(2), args(3), args(4), args(5), args(6), args(7), args(8),
                      args(9), args(10), args(11), args(12), args(13), args(14), args(15), args(16),
                      args(17));
    PrtApplySheet prt(args(0), args(1), args(2), args(3), args(4), args(5), args(6), args(7), args(8),
                      args(9), args(10), args(11), args(12), args(13), args(14), args(15), args(16),
                      args(17));
    // The value at index 1 is "100002" and at index 2 "CPN01". The material sheet takes them as
    // status and company, the part sheet as company and status. Every parameter is given a
    // QString, so the compiler does not object to the wrong order.
    QCOMPARE(mtr.getApsStatCd(), QStringLiteral("100002"));
    QCOMPARE(mtr.getOrgCpnInfoNo(), QStringLiteral("CPN01"));
    QCOMPARE(prt.getOrgCpnInfoNo(), QStringLiteral("100002"));
    QCOMPARE(prt.getApsStatCd(), QStringLiteral("CPN01"));
    // This getter cuts the midnight time from argument 7, while argument 16 has a real time of day
    // and comes back whole.
    QCOMPARE(prt.getApplyDate(), QStringLiteral("2013-05-06"));
    QCOMPARE(prt.getOprTime(), QStringLiteral("2013-05-06 08:30:00"));
    PrtApplySheet named;
    named.setPrtApplySheet(args(0), args(1), args(2), args(3), args(4), args(5), args(6), args(7), args(8),
                           args(9), args(10), args(11), args(12), args(13), args(14), args(15), args(16),
                           args(17));
    QCOMPARE(named.getOrgCpnInfoNo(), QStringLiteral("100002"));

    MtrSendSheet mtrSds(args(0), args(1), args(2), args(3), args(4), args(5), args(6), args(7), args(8),
                        args(9), args(10), args(11), args(12), args(13), args(14), args(15), args(16),
                        args(17));
    PrtSendSheet prtSds(args(0), args(1), args(2), args(3), args(4), args(5), args(6), args(7), args(8),
                        args(9), args(10), args(11), args(12), args(13), args(14), args(15), args(16),
                        args(17));
    // For the send sheets it is the other way round from the application sheets: here the material
    // class has the company in second place and the part class the status.
    QCOMPARE(mtrSds.getOrgCpnInfoNo(), QStringLiteral("100002"));
    QCOMPARE(mtrSds.getSdsStatusCd(), QStringLiteral("CPN01"));
    QCOMPARE(prtSds.getSdsStatusCd(), QStringLiteral("100002"));
    QCOMPARE(prtSds.getOrgCpnInfoNo(), QStringLiteral("CPN01"));
    MtrSendSheet mtrNamed;
    mtrNamed.setMtrSendSheet(args(0), args(1), args(2), args(3), args(4), args(5), args(6), args(7), args(8),
                             args(9), args(10), args(11), args(12), args(13), args(14), args(15), args(16),
                             args(17));
    QCOMPARE(mtrNamed.getSdsStatusCd(), QStringLiteral("CPN01"));

    // Filled from a reply, both heads take each value by its key.
    const QVariant reply =
        decode(QJsonObject{{"apsNo", "a"}, {"orgCpnInfoNo", "CPN01"}, {"apsStatCd", "100002"}});
    // Both sheets still hold the swapped values from their constructors. Parsing overwrites them
    // by key, and only then can the two sheets agree.
    QVERIFY(mtr.parse(reply) && prt.parse(reply));
    QCOMPARE(mtr.getOrgCpnInfoNo(), prt.getOrgCpnInfoNo());
    QCOMPARE(mtr.getApsStatCd(), prt.getApsStatCd());

    // The line classes differ in their third property only; the send-sheet lines in their second
    // and third.
    MtrSendSheetDetail mtrLine("s1", "mat", "sds", "2.5", "u", "m");
    PrtSendSheetDetail prtLine("s1", "sds", "prt", "2.5", "u", "m");
    // The second argument is the material number in one class and the sheet number in the other.
    QCOMPARE(mtrLine.getMaterialInfoNo(), QStringLiteral("mat"));
    QCOMPARE(mtrLine.getSdsNo(), QStringLiteral("sds"));
    QCOMPARE(prtLine.getSdsNo(), QStringLiteral("sds"));
    QCOMPARE(prtLine.getPrtNo(), QStringLiteral("prt"));
}

void TstRecords::workOrderDatesDependOnTheClass()
{
    // The list row reformats its creation, plan and arrange dates to "yyyy-MM-dd" and so drops any
    // time of day; the other work-order classes cut only a midnight time. The same stored text
    // therefore reads differently: compare dates of two classes through one getter kind.
    const QJsonObject reply{{"woNo", "1"},
                            {"woPlanDate", "2012-05-06 08:30:00"},
                            {"woArrangeDate", "2012-05-07 00:00:00"},
                            {"woCreateDate", "abc"},
                            {"woExecDate", "2012-05-08 08:30:00"},
                            {"woCompleteDate", "2012-05-09 00:00:00"},
                            {"woStatusName", "Plan"}};
    WosWorkOrderList row;
    WosWorkOrder order;
    WosWoDetailInfo detail;
    WosWoListByHistory byHistory;
    // Each record decodes the reply afresh, so no record can be affected by what another did with
    // the data.
    QVERIFY(row.parse(decode(reply)) && order.parse(decode(reply)) && detail.parse(decode(reply)) &&
            byHistory.parse(decode(reply)));
    QCOMPARE(row.getWoPlanDate(), QStringLiteral("2012-05-06"));
    QCOMPARE(order.getWoPlanDate(), QStringLiteral("2012-05-06 08:30:00"));
    QCOMPARE(detail.getWoPlanDate(), QStringLiteral("2012-05-06 08:30:00"));
    QCOMPARE(byHistory.getWoPlanDate(), QStringLiteral("2012-05-06 08:30:00"));
    QCOMPARE(row.toMap().value("woPlanDate"), QStringLiteral("2012-05-06"));
    QCOMPARE(order.toMap().value("woPlanDate"), QStringLiteral("2012-05-06 08:30:00"));
    // A midnight time is the case where both getter kinds agree: one cuts it and the other
    // reformats the date, and each returns "2012-05-07".
    QCOMPARE(row.getWoArrangeDate(), order.getWoArrangeDate());
    // Text that is no date is lost to the reader in the list row, but is returned as sent by the
    // class that only cuts, as the next check shows.
    QCOMPARE(row.getWoCreateDate(), QString());
    QCOMPARE(order.getWoCreateDate(), QStringLiteral("abc"));
    // The row does not reformat all of its dates. Execution and completion dates are only cut, so
    // a time of day survives here and midnight disappears in the check after.
    QCOMPARE(row.getWoExecDate(), QStringLiteral("2012-05-08 08:30:00"));
    QCOMPARE(row.getWoCompleteDate(), QStringLiteral("2012-05-09"));
    QCOMPARE(order.getWoCompleteDate(), QStringLiteral("2012-05-09"));
    // The stored text stays whole in every class.
    row.setWoPlanDate("2012-05-06 08:30:00");
    QCOMPARE(row.getWoPlanDate(), QStringLiteral("2012-05-06"));
    // The own-fields record ignores the looked-up names.
    QCOMPARE(order.getPropertyIndex("woStatusName"), -1);
    QCOMPARE(row.getWoStatusName(), QStringLiteral("Plan"));

    // The operator time is cut by the saved records and kept by the list rows.
    WosWoPartOrder saved;
    WosJobPartRequireList listed;
    const QVariant part = decode(QJsonObject{{"oprTime", "2012-05-06 00:00:00"}, {"wpoQty", 3}});
    QVERIFY(saved.parse(part) && listed.parse(part));
    QCOMPARE(saved.getOprTime(), QStringLiteral("2012-05-06"));
    QCOMPARE(listed.getOprTime(), QStringLiteral("2012-05-06 00:00:00"));
    // The quantity arrives as the JSON number 3. The saved record keeps it as text and the list
    // row as a double, so code that moves it between them has to convert.
    QCOMPARE(saved.getWpoQty(), QStringLiteral("3"));
    QCOMPARE(listed.getWpoQty(), 3.0);
    WosWoInitHistory run;
    WosWoInitHistoryList runRow;
    const QVariant history = decode(QJsonObject{{"oprTime", "2012-05-06 00:00:00"}, {"wihTimerNum", 12}});
    QVERIFY(run.parse(history) && runRow.parse(history));
    QCOMPARE(run.getOprTime(), QStringLiteral("2012-05-06"));
    QCOMPARE(runRow.getOprTime(), QStringLiteral("2012-05-06 00:00:00"));
    // The timer count differs in the same way: text in the saved history, a double in the list
    // row.
    QCOMPARE(run.getWihTimerNum(), QStringLiteral("12"));
    QCOMPARE(runRow.getWihTimerNum(), 12.0);
}

void TstRecords::sameKeyDifferentTypes()
{
    // One wire key, a type per class: each class keeps its own.
    const QVariant quantities =
        decode(QJsonObject{{"prtWantedNum", 12.5}, {"prtMinNum", "0003"}, {"stockQuantity", 1}});
    PrtShipPartConfig config;
    PrtShipPartConfigDetail configRow;
    PrtShipPartAlarm alarm;
    QVERIFY(config.parse(quantities) && configRow.parse(quantities) && alarm.parse(quantities));
    QCOMPARE(config.getPrtWantedNum(), QStringLiteral("12.5"));
    // As text the leading zeros survive; the integer property of the detail class below reads the
    // same value as 3.
    QCOMPARE(config.getPrtMinNum(), QStringLiteral("0003"));
    QCOMPARE(configRow.getPrtWantedNum(), 13); // a fraction rounds into an integer property
    QCOMPARE(configRow.getPrtMinNum(), 3);
    QCOMPARE(alarm.getPrtWantedNum(), 12.5);
    QCOMPARE(alarm.getStockQuantity(), 1.0);

    // Single precision: the cycle of a template reads back rounded beyond 2^24.
    EquPmsInfo pms;
    // A float has 24 significant bits, so above 2^24 = 16777216 only even integers fit. 16777217
    // lies halfway between two of them and rounds to 16777216.
    pms.setPmsWorkCycle(float(16777217.0));
    QCOMPARE(double(pms.getPmsWorkCycle()), 16777216.0);
    EquPms pmsText;
    // The text property of the other class keeps all digits of the same number.
    pmsText.setPmsWorkCycle("16777217");
    QCOMPARE(pmsText.getPmsWorkCycle(), QStringLiteral("16777217"));

    // A date in one class, cut text in another.
    PrtFindPrtList part;
    PrtFindPrtListByShip stock;
    const QVariant made = decode(QJsonObject{{"prtProdDate", "2011-02-03 00:00:00"}});
    QVERIFY(part.parse(made) && stock.parse(made));
    // The same midnight text becomes a QDate in one class and a cut string in the other; the two
    // look alike in a list but differ in type when read in code.
    QCOMPARE(part.getPrtProdDate(), QDate(2011, 2, 3));
    QCOMPARE(stock.getPrtProdDate(), QStringLiteral("2011-02-03"));
    EquListCwbtFind component;
    // A date that was never set shows as an empty text.
    QCOMPARE(component.toMap().value("compDate"), QString());
    component.setCompDate(QDate(2012, 5, 6));
    QCOMPARE(component.toMap().value("compDate"), QStringLiteral("2012-05-06"));

    // Numbers sent in the shortest text that reads back exactly, never in exponent form.
    EquCompPartInfo fitted;
    // The sum is not exactly 0.3 in binary, and the text needs 17 significant digits to read back
    // as the same double.
    fitted.setEcpUsedNum(0.1 + 0.2);
    fitted.setEcpWantedNum(1024.75);
    // A general number format would write this as 1e+07; the map must show its plain digits.
    fitted.setEcpMinNum(1e7);
    QCOMPARE(fitted.toMap().value("ecpUsedNum"), QStringLiteral("0.30000000000000004"));
    QCOMPARE(fitted.toMap().value("ecpWantedNum"), QStringLiteral("1024.75"));
    QCOMPARE(fitted.toMap().value("ecpMinNum"), QStringLiteral("10000000"));
}

// Pins spellings that look like mistakes but are what the wire uses. Correcting one in a class
// would leave its property silently empty, because parse still succeeds when a key matches
// nothing.
void TstRecords::wireKeysAreExact()
{
    // Only the misspelt key fills the misspelt property.
    CmnStdHirarchy node;
    QVERIFY(node.parse(decode(QJsonObject{{"stdNo", "1"}, {"stdParent", "0"}})));
    QVERIFY(node.getStdParernt().isNull());
    QCOMPARE(node.getStdNo(), QStringLiteral("1"));

    // Misspelt keys of the equipment and parts records fill only their own properties.
    EquCompCtg counter;
    QVERIFY(counter.parse(decode(QJsonObject{{"oprNo", "7"}})));
    // The property name ends in the digit zero, so the key with the letter o must not fill it.
    QVERIFY(counter.getOprN0().isNull());
    QVERIFY(counter.parse(decode(QJsonObject{{"oprN0", "7"}})));
    QCOMPARE(counter.getOprN0(), QStringLiteral("7"));
    MtrMaterialStdInfo manual;
    // Both spellings are sent with different values, so the result shows which of them was read.
    QVERIFY(manual.parse(
        decode(QJsonObject{{"threedModelPath", "a"}, {"threedMoedlPath", "b"}, {"msiModelEn", "c"}})));
    QCOMPARE(manual.getThreedMoedlPath(), QStringLiteral("b"));
    QVERIFY(manual.getMaterialInfoModelEn().isNull());
    PrtTypeDict partType;
    QVERIFY(partType.parse(decode(QJsonObject{{"prtTypeCd", "100001"}, {"stdNo", "9"}})));
    QCOMPARE(partType.getPrtTypeCd(), QStringLiteral("100001"));
    // -1 means that the class has no such property, which is why the stdNo in the reply had no
    // effect.
    QCOMPARE(partType.getPropertyIndex("stdNo"), -1);

    // A unit type's remark travels as "unitTypeMemo".
    CmnUnitType type;
    // The plain "memo" is a key of other classes; here it matches no property, and the remark
    // stays null.
    QVERIFY(type.parse(decode(QJsonObject{{"unitTypeCd", "U"}, {"memo", "x"}})));
    QVERIFY(type.getUnitTypeMemo().isNull());

    // A vendor list element with the city names fills a vendor without them, and all of a vendor
    // with names.
    const QVariant element = decode(samples().value("CmnVendorInfo").object);
    // The same element goes to both vendor classes, and the fields they share must come out equal
    // although the joined class has more properties between them.
    CmnVendor plain;
    CmnVendorInfo joined;
    QVERIFY(plain.parse(element));
    QVERIFY(joined.parse(element));
    QCOMPARE(plain.getVendorNo(), joined.getVendorNo());
    QCOMPARE(plain.getMemo(), joined.getMemo());
    QVERIFY(plain.getPropertyIndex("cityName") < 0);
    QVERIFY(!joined.getCityName().isEmpty());

    // Typed properties take converted numbers and dates; a JSON null leaves a field as it is.
    TstTypedSample sample;
    // The total is beyond the 32-bit range, so it shows that the value is not narrowed on the way.
    // The code is sent as a number and has to arrive as text.
    QVERIFY(sample.parse(decode(QJsonObject{
        {"amount", 12.75}, {"count", 42}, {"total", 6000000000.0}, {"day", "2011-03-04"}, {"code", 17}})));
    QCOMPARE(sample.getAmount(), 12.75);
    QCOMPARE(sample.getCount(), 42);
    QCOMPARE(sample.getTotal(), qint64(6000000000LL));
    QCOMPARE(sample.getDay(), QDate(2011, 3, 4));
    QCOMPARE(sample.getCode(), QStringLiteral("17"));
    // The same record is parsed again, so the earlier values are there to be kept. A null counts
    // as nothing sent: parse still succeeds, and it neither clears the text nor sets the number to
    // 0.
    QVERIFY(sample.parse(decode(QJsonObject{{"code", QJsonValue::Null}, {"count", QJsonValue::Null}})));
    QCOMPARE(sample.getCode(), QStringLiteral("17"));
    QCOMPARE(sample.getCount(), 42);
}

// Supplies main(), which creates the application object and runs the slots. The include after it
// is needed because a class with Q_OBJECT defined in a source file gets its meta-object code from
// the .moc file.
QTEST_MAIN(TstRecords)
#include "tst_records.moc"
