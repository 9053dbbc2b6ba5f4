// Rows the system writes or reads by number stay: a certificate's or a check's status an operation
// or a workflow needs is refused on delete, in English and in Chinese, saying what needs it; the last
// row of a group the code reads (by a key's prefix or a column's value) is refused from delete and
// from leaving the group, and every group the client reads is declared; a module file naming a
// needed row that no demo row gives stops the start, as does a delete naming
// statuses of its own for a workflow with a delete rule. A workflow's delete rule
// holds for every row a remove takes: a planned voyage whose crew member signed on stays, one
// without goes with its plans; crew is not assigned to, nor signs on for, a voyage that is over.
#include "YVStandinServer.h"
#include "YVTestClock.h"
#include "YVTestPath.h"
#include "YVTestSourceLiterals.h"
#include "YVTestStandin.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

using Params = YVTestStandin::Params;

// Names of store tables. The voyage tests use them both to read single rows back with record() and
// to pick a table out of a snapshot, so they have to match the declared table names exactly.
const QString kVoyages = QStringLiteral("vyg_voyage");
const QString kCrew = QStringLiteral("psn_employee_on_ship");
const QString kPrepares = QStringLiteral("vyg_voyage_prepare");

// A module file of a status table with its demo rows and a table of records naming them: `table`
// adds to the status table's declaration, `module` to the file.
QByteArray statusModule(const QString &table, const QString &module, const QString &rows)
{
    // The three texts are put in by one arg() call, so a percent sign inside one of them is not
    // taken for another placeholder. `table` and `module` are spliced in behind a finished member:
    // each has to begin with its own comma, such as `, "needed": {...}`, while an empty text
    // leaves the JSON valid. `rows` stands inside the brackets of the list and takes no leading
    // comma.
    return QStringLiteral(R"({"module": "needtest",
 "tables": {"need_status": {"key": "code", "columns": ["code", "name"], "title": "test statuses",
                            "titleChn": "测试状态"%1},
            "need_record": {"key": "recNo", "columns": ["recNo", "code", "companyNo"],
                            "title": "test records", "titleChn": "测试记录",
                            "references": {"code": "need_status"}}},
 "rows": {"need_status": [%3]}%2})")
        .arg(table, module, rows)
        .toUtf8();
}

// Where the code holds a value that could be a row's key: the file and its line, or the module
// file and the declaration.
using Constants = QMap<QString, QStringList>; // value -> where

// A value shaped like a record's key: three to twelve letters and digits, one a digit at least.
bool keyShaped(const QString &value)
{
    // The lookahead asks for a digit anywhere, then the whole text must be three to twelve letters
    // and digits. So "CNY001" and "100002" count, "Open" does not for want of a digit,
    // "C001-admin" does not because of the hyphen, and "1" is too short and is left to the named
    // constants of addSourceConstants().
    static const QRegularExpression shape(QStringLiteral("^(?=.*[0-9])[A-Za-z0-9]{3,12}$"));
    return shape.match(value).hasMatch();
}

// The key-shaped literals of the C++ sources under the folder, and the values of the constants a
// file declares for itself (a work order's source "1"), however short.
void addSourceConstants(const QString &root, const QString &folder, Constants &constants)
{
    // With MultilineOption the caret matches at the start of each line, so a declaration is found
    // at the left margin only, not one indented inside a function or class. One or two letters or
    // digits are captured, without asking for a digit; longer values are left to keyShaped().
    static const QRegularExpression named(
        QStringLiteral("^(?:static )?const (?:QString|char \\*const|QLatin1String) \\w+ = "
                       "(?:QStringLiteral\\(|QLatin1String\\()?\"([A-Za-z0-9]{1,2})\""),
        QRegularExpression::MultilineOption);
    // Subfolders are walked too, so a source added deeper in the tree is covered without a change
    // here.
    QDirIterator it(QDir(root).filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        // The path is kept relative to the source root, so that the places listed on a failure
        // read the same wherever the tree lies.
        const QString name = QDir(root).relativeFilePath(path);
        // Short literals such as "1" are left out here on purpose: they turn up everywhere, and
        // counting them would mark rows that no code means. They count only when a constant is
        // declared for them, which the second loop sees to.
        for (const Literal &literal : literalsOf(text)) {
            if (keyShaped(literal.text))
                constants[literal.text] << QStringLiteral("%1:%2").arg(name).arg(literal.line);
        }
        for (auto m = named.globalMatch(text); m.hasNext();) {
            const QRegularExpressionMatch match = m.next();
            constants[match.captured(1)] << QStringLiteral("%1:%2").arg(name).arg(
                text.left(match.capturedStart()).count(QLatin1Char('\n')) + 1);
        }
    }
}

// The key-shaped texts of a module file's declarations (its demo rows are data, not code).
void addModuleConstants(const QJsonValue &value, const QString &where, Constants &constants)
{
    // No switch on the kind of value is needed: toArray() and toObject() give an empty container
    // for a value of another kind, so the parts that don't apply do nothing. Numbers and booleans
    // leave no entry.
    if (value.isString() && keyShaped(value.toString()))
        constants[value.toString()] << where;
    for (const QJsonValue &v : value.toArray())
        addModuleConstants(v, where, constants);
    const QJsonObject o = value.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
        // An object's names are looked at like its texts, because module files name rows by them.
        // For `"needed": {"900001": "..."}` under table need_status of needtest.json, the name
        // 900001 is recorded at "needtest.json/tables/need_status/needed": the place of the object
        // holding it, where a value's place ends in its own name.
        addModuleConstants(it.key(), where, constants);
        addModuleConstants(it.value(), where + QLatin1Char('/') + it.key(), constants);
    }
}

// Empty when the answer is the refusal of a record in another status, saying `refusal`, and nothing
// was written since `before`; else what happened instead.
QString refusedByStatus(const YVTestAnswer &a, const QString &refusal, const YVTestStandin::Snapshot &before,
                        const YVTestStandin &standin)
{
    // The message is compared whole, not searched for a part, so a refusal with the right code but
    // for another reason is reported too. The store is compared only once the answer is the
    // expected one.
    if (a.ok() || a.errorCode != QLatin1String("tiv-standin-record-wrongStatus") || a.message != refusal)
        return QStringLiteral("answered %1 %2 \"%3\"").arg(a.status, a.errorCode, a.message);
    return standin.snapshot() == before ? QString() : QStringLiteral("the store changed");
}

} // namespace

class TestStandinNeeded : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Another stand-in started meanwhile forgets every session's cookie.
    void init() { m_standin.as(QStringLiteral("C001-admin")); }
    void neededRowsStay_data();
    void neededRowsStay();
    void neededRowsKeepTheirMeaning_data();
    void neededRowsKeepTheirMeaning();
    void lastRowOfAGroupStays_data();
    void lastRowOfAGroupStays();
    void groupsTheCodeReadsAreDeclared();
    void neededRowsKeepTheirNumber_data();
    void neededRowsKeepTheirNumber();
    void neededRowGoneFromAStoreComesBack();
    void rowsTheCodeNamesAreNeeded();
    void companyMadeByTheWizardSettles();
    void moduleFilesKeepNeededRowsAndDeleteRules_data();
    void moduleFilesKeepNeededRowsAndDeleteRules();
    void voyageKeepsSignedOnCrew_data();
    void voyageKeepsSignedOnCrew();
    void plannedVoyageGoesWithItsPlans();
    void noCrewForAVoyageThatIsOver_data();
    void noCrewForAVoyageThatIsOver();
    void noSignOnForAVoyageThatIsOver_data();
    void noSignOnForAVoyageThatIsOver();
    void rulesOfAWorkflowDeclaredOnce_data();
    void rulesOfAWorkflowDeclaredOnce();

private:
    // Signs the person of a crew assignment on with a fixed date and port, and hands the answer
    // back unchecked for the caller to judge.
    YVTestAnswer signOn(const QString &eosNo);

    YVTestStandin m_standin;
};

void TestStandinNeeded::initTestCase()
{
    QString error;
    QVERIFY2(m_standin.start(&error), qPrintable(error));
    QVERIFY(m_standin.login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok());
}

// Each row names a delete service and the parameter it takes its key by. The service is what
// decides the table: 100002 is "Invalid" among the certificate statuses and "Done" among the check
// statuses.
void TestStandinNeeded::neededRowsStay_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("keyParam");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected"); // the refusal whole; empty: the row goes
    const QString certificates = QStringLiteral("YVSysDictCrtStatusList_DeleteCrtStatusInfo");
    const QString checks = QStringLiteral("YVSysDictCrtCheckStatusList_DeleteInfo");
    const QString units = QStringLiteral("YVSysCmnUnitList_DeleteUnitInfo");
    // Named by its name, and why once: the module file's own sentence, not the workflow's as well.
    QTest::newRow("Invalid")
        << certificates << "crtStatusNo"
        << "100002"
        << ""
        << "The record \"Invalid\" of certificate statuses is needed, so it cannot be deleted or "
           "renumbered: A certificate made invalid, by hand or by its exchange, takes this status. The "
           "certificate is moved to this status.";
    QTest::newRow("Invalid, in Chinese") << certificates << "crtStatusNo"
                                         << "100002"
                                         << "chn"
                                         << "证书状态中的记录“已失效”为系统所需，不能删除，也不能更改编号："
                                            "证书被作废（手动或因换证）时转入此状态。证书会转入此状态。";
    // Two sentences follow the colon here: what the record is needed for and that lists choose
    // their rows by it. The whole text is compared, so a reason that went missing or was given
    // twice would fail the row.
    QTest::newRow("Done")
        << checks << "crtChkStatusNo"
        << "100002"
        << ""
        << "The record \"Done\" of check statuses is needed, so it cannot be deleted or renumbered: "
           "A check recorded takes this status, and the certificate's history lists the checks in it. "
           "Lists of check schedules choose their rows by it.";
    QTest::newRow("a stock entity type")
        << "YVSysDictList_DeleteDictInfo"
        << "dictId"
        << "030003"
        << ""
        << "The record \"Material\" of dictionary entries is needed, so it cannot be "
           "deleted or renumbered: Materials are kept in stock as entities of this type. Lists of "
           "warehouse movements choose their rows by it.";
    // Rows the client's dialogs preselect, and the currency the settlement writes (named in English
    // for a client asking in English).
    QTest::newRow("the crew certificate type dialog's unit")
        << units << "unitNo"
        << "100305"
        << ""
        << "The record \"Day\" of units is needed, so it cannot be deleted or renumbered: The crew "
           "certificate "
           "type dialog preselects this unit for a new type's alarm period.";
    QTest::newRow("the crew certificate type dialog's unit, in Chinese")
        << units << "unitNo"
        << "100305"
        << "chn"
        << "单位中的记录“Day”为系统所需，不能删除，也不能更改编号：船员证书类型对话框为新类型的报警周期预选此"
           "单位。";
    QTest::newRow("the check dialog's period")
        << units << "unitNo"
        << "101601"
        << ""
        << "The record \"Half year\" of units is needed, so it cannot be "
           "deleted or renumbered: The certificate check dialog preselects "
           "this unit for a check's period.";
    QTest::newRow("a repeating check type")
        << "YVSysDictCrtCheckTypeList_DeleteInfo"
        << "crtChkTypeNo"
        << "100002"
        << ""
        << "The record \"Intermediate survey\" of check types is needed, so it cannot be deleted or "
           "renumbered: "
           "Checks of this type repeat: the check dialog offers to schedule the next one.";
    QTest::newRow("the settlement's currency")
        << "YVSysCmnCurrencyList_DeleteBpTypeInfo"
        << "cryCd"
        << "CNY001"
        << ""
        << "The record \"Chinese Yuan\" of currencies is needed, so it "
           "cannot be deleted or renumbered: A settlement's "
           "lines are kept in this currency.";
    // The same row CNY001 as above, yet the Chinese text is to name it "Renminbi" where the
    // English one names it "Chinese Yuan": the row's name has to follow the language asked for,
    // not just the sentence around it.
    QTest::newRow("the settlement's currency, in Chinese")
        << "YVSysCmnCurrencyList_DeleteBpTypeInfo"
        << "cryCd"
        << "CNY001"
        << "chn"
        << "币种中的记录“Renminbi”为系统所需，不能删除，也不能更改编号：结算明细以此币种记账。";
    // A row nothing needs or holds goes.
    QTest::newRow("Suspended goes") << certificates << "crtStatusNo"
                                    << "100003"
                                    << ""
                                    << "";
    // The counterpart of the CNY001 rows, through the same service: it shows that the refusal
    // belongs to the row and not to the whole table.
    QTest::newRow("a currency nothing names goes") << "YVSysCmnCurrencyList_DeleteBpTypeInfo"
                                                   << "cryCd"
                                                   << "JPY001"
                                                   << ""
                                                   << "";
}

void TestStandinNeeded::neededRowsStay()
{
    QFETCH(QString, service);
    QFETCH(QString, keyParam);
    QFETCH(QString, key);
    QFETCH(QString, language);
    QFETCH(QString, expected);
    // Taken before the request, so that the comparison at the end covers the whole store, not just
    // the row asked for: a refusal that had already written something elsewhere would show.
    const YVTestStandin::Snapshot before = m_standin.snapshot();
    Params params{{keyParam, key}};
    // An empty language is left out of the request altogether rather than sent empty, so these
    // rows test what a client gets that names none.
    if (!language.isEmpty())
        params.insert(QStringLiteral("language"), language);
    const YVTestAnswer a = m_standin.post(QStringLiteral("sys"), service, QString(), params);
    if (expected.isEmpty()) {
        QVERIFY2(a.ok(), qPrintable(a.message));
        // An answer of success is not enough: the store must differ as well. The deleted rows,
        // 100003 and JPY001, are not put back, so later tests on the shared store cannot count on
        // them.
        QVERIFY(m_standin.snapshot() != before);
        return;
    }
    QVERIFY(!a.ok());
    QCOMPARE(a.errorCode, QStringLiteral("tiv-standin-record-needed"));
    QCOMPARE(a.message, expected);
    QVERIFY(m_standin.snapshot() == before);
}

// Each row changes one column of one record. The value given has to differ from what the demo row
// holds, which the test checks first, and `expected` is the whole refusal, or empty where the edit
// is to be stored.
void TestStandinNeeded::neededRowsKeepTheirMeaning_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("service"); // the edit, sent every column of the row
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected"); // the refusal whole; empty: stored
    const QString units = QStringLiteral("cmn_unit");
    const QString unitEdit = QStringLiteral("YVSysCmnUnitAdd_EditUnit");
    const QString organisations = QStringLiteral("crt_certificate_org");
    const QString organisationEdit = QStringLiteral("YVSysSpecCrtOrgAdd_EditCrtOrg");
    QTest::newRow("Yuan made a quantity unit")
        << units << unitEdit << "100801"
        << "unitTypeCd"
        << "100005"
        << ""
        << "The record \"Yuan\" of units is needed as it is, so its unit type cannot be changed: Budgets and "
           "settlements count their amounts in this unit.";
    QTest::newRow("Yuan made a quantity unit, in Chinese")
        << units << unitEdit << "100801"
        << "unitTypeCd"
        << "100005"
        << "chn"
        << "单位中的记录“Yuan”为系统所需，不能更改其单位类型：预算和结算以此单位计算金额。";
    // The hour is needed for two things, and both sentences are expected, one after the other.
    QTest::newRow("Hour made a date unit")
        << units << unitEdit << "100011"
        << "unitTypeCd"
        << "100006"
        << ""
        << "The record \"Hour\" of units is needed as it is, so its unit "
           "type cannot be changed: The hour: every unit of running time is "
           "measured against it, through its standard units. New "
           "anchorages take it.";
    QTest::newRow("a needed unit's exchange changed")
        << units << unitEdit << "101501"
        << "unitExchange"
        << "2"
        << ""
        << "The record \"Month\" of units is needed as it is, so its exchange cannot be changed: The "
           "certificate check dialog preselects this unit for a check's tolerances.";
    // 100305 is the unit "Day", so this would measure half a year against another standard unit.
    // Type, exchange and standard unit are each tried on a needed unit, since changing any one of
    // them would change what its amounts mean.
    QTest::newRow("a needed unit's standard moved")
        << units << unitEdit << "101601"
        << "unitStd"
        << "100305"
        << "chn"
        << "单位中的记录“Half year”为系统所需，不能更改其标准单位：证书检验对话框为检验周期预选此单位。";
    // The sign is tried with 3 here and with 1 in the Chinese row: it is refused whatever the new
    // value, not for one particular target.
    QTest::newRow("the issue organisation's sign")
        << organisations << organisationEdit << "1000002"
        << "crtOrgSign"
        << "3"
        << ""
        << "The record \"China Classification Society\" of certificate authorities is needed as it is, so "
           "its org. sign cannot be changed: The certificate dialog preselects this organisation as a "
           "certificate's issuer.";
    QTest::newRow("the issue organisation's sign, in Chinese")
        << organisations << organisationEdit << "1000002"
        << "crtOrgSign"
        << "1"
        << "chn"
        << "证书机构中的记录“China Classification "
           "Society”为系统所需，不能更改其机构标志：证书对话框预选此机构为"
           "证书的签发机构。";
    // What else the row holds changes as before, and rows nothing needs change whole.
    QTest::newRow("Yuan renamed") << units << unitEdit << "100801"
                                  << "unitName"
                                  << "Yuan (edited)"
                                  << "" << QString();
    QTest::newRow("the issue organisation renamed") << organisations << organisationEdit << "1000002"
                                                    << "crtOrgName"
                                                    << "China Class"
                                                    << "" << QString();
    // The same service and column as the refused rows for Yuan and Hour, on a unit that is not
    // needed: the column itself stays open to change.
    QTest::newRow("a unit nothing needs re-typed") << units << unitEdit << "100002"
                                                   << "unitTypeCd"
                                                   << "100004"
                                                   << "" << QString();
    QTest::newRow("a unit nothing needs given another exchange") << units << unitEdit << "100012"
                                                                 << "unitExchange"
                                                                 << "2000"
                                                                 << "" << QString();
    QTest::newRow("an organisation nothing needs made a warrant one")
        << organisations << organisationEdit << "100003"
        << "crtOrgSign"
        << "1"
        << "" << QString();
}

// The dialogs' edits send every column: the columns giving a needed row its meaning stay what the
// code relies on, the rest is the users'.
void TestStandinNeeded::neededRowsKeepTheirMeaning()
{
    QFETCH(QString, table);
    QFETCH(QString, service);
    QFETCH(QString, key);
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(QString, language);
    QFETCH(QString, expected);
    // The row is read straight from the store, so that the request can be built from all its
    // columns.
    const QVariantMap row = m_standin->record(table, key);
    QVERIFY(!row.isEmpty());
    // Without this a row whose value already stood in the store would prove nothing: an edit that
    // changes nothing can be accepted whether or not the rule works.
    QVERIFY(row.value(column).toString() != value);
    const YVTestStandin::Snapshot before = m_standin.snapshot();
    Params params;
    // All columns go in first, as text, and the one under test afterwards. Turning the two steps
    // round would let the stored value overwrite the new one.
    for (auto it = row.cbegin(); it != row.cend(); ++it)
        params.insert(it.key(), it.value().toString());
    params.insert(column, value);
    if (!language.isEmpty())
        params.insert(QStringLiteral("language"), language);
    const YVTestAnswer a = m_standin.post(QStringLiteral("sys"), service, QString(), params);
    if (expected.isEmpty()) {
        QVERIFY2(a.ok(), qPrintable(a.message));
        // The value is read back, as an answer of success alone would not show that this column
        // was stored.
        QCOMPARE(m_standin->record(table, key).value(column).toString(), value);
        // Puts all the columns back as they were read, past the routes, so the next data row
        // starts from the same record. The refused rows have nothing to put back, which the
        // snapshot comparison confirms.
        QVERIFY(m_standin->writeRecord(table, key, row));
        return;
    }
    QVERIFY(!a.ok());
    QCOMPARE(a.errorCode, QStringLiteral("tiv-standin-record-needed"));
    QCOMPARE(a.message, expected);
    QVERIFY(m_standin.snapshot() == before);
}

// `key` is the row that the test leaves as the last of its group; it moves the others out itself.
// Where the two languages test the same dictionary group they leave different rows, 020002 and
// 020001, or 130003 and 130001, so the rule is seen to protect whichever row is last and not a
// fixed one.
void TestStandinNeeded::lastRowOfAGroupStays_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("service"); // the delete
    QTest::addColumn<QString>("edit");    // the edit that could take it out of the group, if any
    QTest::addColumn<QString>("key");     // the row left last of its group
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    const QString dictionary = QStringLiteral("cmn_dict");
    const QString dictDelete = QStringLiteral("YVSysDictList_DeleteDictInfo");
    const QString organisations = QStringLiteral("crt_certificate_org");
    const QString organisationDelete = QStringLiteral("YVSysSpecCrtOrgList_DeleteInfo");
    const QString organisationEdit = QStringLiteral("YVSysSpecCrtOrgAdd_EditCrtOrg");
    QTest::newRow("the last check result")
        << dictionary << "checkResults" << dictDelete << ""
        << "020002"
        << ""
        << "The record \"Failed\" of dictionary entries is the last of the check results, so it cannot be "
           "deleted or taken out of them: The check record dialog asks for a check's result among them.";
    QTest::newRow("the last check result, in Chinese") << dictionary << "checkResults" << dictDelete << ""
                                                       << "020001"
                                                       << "chn"
                                                       << "字典条目中的记录“Passed”是检验结果中的最后一条，不"
                                                          "能删除，也不能移出：检验记录对话框要求从中选择检验"
                                                          "结果。";
    QTest::newRow("the last reason of signing off")
        << dictionary << "signOffReasons" << dictDelete << ""
        << "130003"
        << ""
        << "The record \"Illness\" of dictionary entries is the last of the reasons of signing off, so it "
           "cannot be deleted or taken out of them: Signing off asks for its reason among them, and is "
           "refused without one.";
    QTest::newRow("the last reason of signing off, in Chinese")
        << dictionary << "signOffReasons" << dictDelete << ""
        << "130001"
        << "chn"
        << "字典条目中的记录“End of "
           "contract”是离船原因中的最后一条，不能删除，也不能移出：离船须从中选择离船原因，"
           "没有则被拒绝。";
    // This group is chosen by a flag column and not by the start of the key, so a row can leave it
    // while keeping its number. That is why an edit service is given here and is left empty for
    // the dictionary rows.
    QTest::newRow("the last check organisation")
        << organisations << "checkOrganisations" << organisationDelete << organisationEdit << "100004"
        << ""
        << "The record \"Port State Control Office\" of certificate authorities is the last of the check "
           "organisations, so it cannot be deleted or taken out of them: The check dialogs ask for a "
           "check's organisation among them.";
    QTest::newRow("the last check organisation, in Chinese")
        << organisations << "checkOrganisations" << organisationDelete << organisationEdit << "100004"
        << "chn"
        << "证书机构中的记录“Port State Control "
           "Office”是检验机构中的最后一条，不能删除，也不能移出：检验对话框要求"
           "从中选择检验机构。";
}

// What the code reads by a group keeps a row: the others of the group moved out of it (a row
// renumbered, a flag changed), the last one is refused from delete and from leaving, by the
// delete route and by any write, and nothing is written. The others then come back.
void TestStandinNeeded::lastRowOfAGroupStays()
{
    QFETCH(QString, table);
    QFETCH(QString, group);
    QFETCH(QString, service);
    QFETCH(QString, edit);
    QFETCH(QString, key);
    QFETCH(QString, language);
    QFETCH(QString, expected);
    // The delete parameter carries the name of the table's key column, so the request is built
    // from the declaration rather than from a column in the test data.
    const QString keyColumn = m_standin->tableKey(table);
    QVariantMap declared;
    for (const QVariant &g : m_standin->tableDeclaration(table).value(QStringLiteral("groups")).toList()) {
        if (g.toMap().value(QStringLiteral("name")) == group)
            declared = g.toMap();
    }
    // A group name misspelt in the data, or dropped from the declaration, stops the test here with
    // that name instead of running on with an empty declaration.
    QVERIFY2(!declared.isEmpty(), qPrintable(group));
    const QString column = declared.value(QStringLiteral("column")).toString();
    const QString prefix = declared.value(QStringLiteral("prefix")).toString();
    // A group is declared by a prefix or by a value. An empty prefix therefore means that the
    // column has to equal the value; otherwise the column has to begin with the prefix.
    const auto holds = [&](const QString &held) {
        return prefix.isEmpty() ? held == declared.value(QStringLiteral("value")).toString()
                                : held.startsWith(prefix);
    };
    // A value of the column outside the group.
    const QString outside = prefix.isEmpty() ? QStringLiteral("9") : QStringLiteral("99") + key.mid(2);
    QList<QPair<QString, QVariantMap>> moved; // the key each row took, and the row as it was
    for (const QVariantMap &row : m_standin->records(table)) {
        const QString rowKey = row.value(keyColumn).toString();
        // The row under test stays, and rows outside the group are of no concern. What is left
        // goes out one by one, until the row under test is the only one held.
        if (rowKey == key || !holds(row.value(column).toString()))
            continue;
        // In a group by prefix the column is the key itself, so leaving means a new number: 020001
        // becomes 990001, and the row has to be looked up under that number later. In a group by
        // value the key stays and just the flag changes, so `out` is the old key.
        const QString out = prefix.isEmpty() ? rowKey : QStringLiteral("99") + rowKey.mid(2);
        QVERIFY2(m_standin->writeRecord(table, rowKey, {{column, prefix.isEmpty() ? outside : out}}),
                 qPrintable(rowKey));
        moved.append({out, row});
    }
    // Makes sure that the row left over belongs to the group at all; otherwise its refusal could
    // not come from its being the last one.
    QVERIFY(holds(m_standin->record(table, key).value(column).toString()));

    // Taken after the others were moved out, so the comparison below covers only the three
    // attempts on the last row: the delete, the direct write and the edit.
    const YVTestStandin::Snapshot before = m_standin.snapshot();
    Params params{{keyColumn, key}};
    if (!language.isEmpty())
        params.insert(QStringLiteral("language"), language);
    const YVTestAnswer deleted = m_standin.post(QStringLiteral("sys"), service, QString(), params);
    QCOMPARE(deleted.errorCode, QStringLiteral("tiv-standin-record-needed"));
    QCOMPARE(deleted.message, expected);
    // The direct write goes past the routes, so the rule has to hold at the store as well:
    // writeRecord() is to return false, both for a new number (990009) and for another flag (9).
    QVERIFY(!m_standin->writeRecord(table, key,
                                    {{column, prefix.isEmpty() ? outside : QStringLiteral("990009")}}));
    if (!edit.isEmpty()) {
        // The edit is sent every column, with the group's column replaced by the outside value.
        // The key and the language are still in `params` from the delete, so both requests are
        // answered in the same language and can be held to the same text.
        for (const auto &[name, held] : m_standin->record(table, key).asKeyValueRange())
            params.insert(name, name == column ? outside : held.toString());
        const YVTestAnswer edited = m_standin.post(QStringLiteral("sys"), edit, QString(), params);
        QCOMPARE(edited.errorCode, QStringLiteral("tiv-standin-record-needed"));
        QCOMPARE(edited.message, expected);
    }
    QVERIFY(m_standin.snapshot() == before);

    // Each row is addressed by the key it took and written with all its old columns, the key among
    // them: the row now at 990001 becomes 020001 again. Later functions on this store need the
    // groups whole.
    for (const auto &[out, row] : std::as_const(moved))
        QVERIFY(m_standin->writeRecord(table, out, row));
}

// Both ways a row comes to be needed are here, by a declared reason and by a workflow that moves
// records to it, and with them a row that may change its number.
void TestStandinNeeded::neededRowsKeepTheirNumber_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("renumbered");
    QTest::newRow("Invalid") << "crt_certificate_status"
                             << "100002" << false;
    QTest::newRow("Done") << "crt_certificate_chk_status"
                          << "100002" << false;
    QTest::newRow("a voyage status its workflow moves to") << "vyg_voyage_status"
                                                           << "100030" << false;
    QTest::newRow("Withdrawn, needed by nothing") << "crt_certificate_status"
                                                  << "100004" << true;
}

// Whoever writes (here past every route's rule), a needed row keeps its number.
void TestStandinNeeded::neededRowsKeepTheirNumber()
{
    QFETCH(QString, table);
    QFETCH(QString, key);
    QFETCH(bool, renumbered);
    const QString column = m_standin->tableKey(table);
    // One call serves both cases: the return value of writeRecord() has to say whether the row
    // took the new number.
    QCOMPARE(m_standin->writeRecord(table, key, {{column, QStringLiteral("109999")}}), renumbered);
    // Both numbers are looked up, so that a row copied to 109999 and left at its old number as
    // well would fail, and so would one lost from both.
    QCOMPARE(m_standin->record(table, key).isEmpty(), renumbered);
    QCOMPARE(m_standin->record(table, QStringLiteral("109999")).isEmpty(), !renumbered);
    // Gives the row its old number again, which also frees 109999 for the next data row.
    if (renumbered)
        QVERIFY(m_standin->writeRecord(table, QStringLiteral("109999"), {{column, key}}));
}

// A store whose "Invalid" was deleted before it was kept (by hand, past the stand-in) gets it back,
// under its own number, at the next start, as one whose reasons of signing off were all deleted
// gets them; a row nothing needs stays deleted.
void TestStandinNeeded::neededRowGoneFromAStoreComesBack()
{
    YVTestStandin standin;
    QString error;
    QVERIFY2(standin.start(&error), qPrintable(error));
    const QString statuses = QStringLiteral("crt_certificate_status");
    // The whole row is kept, so that the one found after the restart can be compared column by
    // column and not just by its number.
    const QVariantMap invalid = standin->record(statuses, QStringLiteral("100002"));
    QCOMPARE(invalid.value(QStringLiteral("crtStatusName")).toString(), QStringLiteral("Invalid"));
    // The row nothing needs has to exist first; otherwise its absence at the end would say nothing
    // about whether deleted rows stay deleted.
    QVERIFY(!standin->record(statuses, QStringLiteral("100004")).isEmpty());
    standin.stop();
    bool removed = false;
    {
        // The connection and its query live in this block alone. Both have to be gone before
        // removeDatabase() is called, as Qt otherwise warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("needed"));
        db.setDatabaseName(standin.settings().storePath);
        QSqlQuery query(db);
        // The steps run from left to right and stop at the first that fails. The counts prove that
        // the rows were really there to delete: two statuses, and the three reasons whose key
        // begins with 13. The outcome is kept in `removed` and checked outside the block, because
        // a failing QVERIFY returns at once and would skip the removal of the connection.
        removed = db.open() &&
                  query.exec(QStringLiteral("DELETE FROM crt_certificate_status WHERE crtStatusNo IN "
                                            "('100002', '100004')")) &&
                  query.numRowsAffected() == 2 &&
                  query.exec(QStringLiteral("DELETE FROM cmn_dict WHERE dictId LIKE '13%'")) &&
                  query.numRowsAffected() == 3;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("needed"));
    QVERIFY(removed);
    QVERIFY2(standin.start(&error), qPrintable(error));
    // Equality of the whole record shows that the row came back with all its columns as they were,
    // not as a bare number.
    QCOMPARE(standin->record(statuses, QStringLiteral("100002")), invalid);
    QVERIFY(standin->record(statuses, QStringLiteral("100004")).isEmpty());
    // A group emptied so gets its demo rows back.
    QCOMPARE(
        standin->record(QStringLiteral("cmn_dict"), QStringLiteral("130003")).value("dictName").toString(),
        QStringLiteral("Illness"));
}

// Every value of the code (the client's, the stand-in's and the module files') that is the key of
// a demo row names a row the system needs, or its table says why it does not ("notNeeded"): a
// table needing none of its rows may say so once, one needing some names each key that is not.
void TestStandinNeeded::rowsTheCodeNamesAreNeeded()
{
    const QString root = yvTestPath(YV_SOURCE_ROOT);
    const QDir modules(yvTestPath(YV_STANDIN_MODULES));
    Constants constants;
    for (const QString &folder :
         {QStringLiteral("plugins"), QStringLiteral("framework"), QStringLiteral("standin")})
        addSourceConstants(root, folder, constants);
    QMap<QString, QString> notNeededTables;          // table -> why none of its rows is needed
    QMap<QString, QMap<QString, QString>> notNeeded; // table -> key -> why it is not
    for (const QString &name : modules.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(modules.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QJsonObject module = QJsonDocument::fromJson(file.readAll()).object();
        // The demo rows have to go before the scan: they hold the keys of the very rows looked
        // for, and each would otherwise count as named by the code.
        module.remove(QStringLiteral("rows"));
        // What is left includes the "needed" and "notNeeded" parts, whose keys thus count as named
        // as well. That does no harm, since the check below accepts a key found in either.
        addModuleConstants(module, name, constants);
        const QJsonObject tables = module.value(QStringLiteral("tables")).toObject();
        for (auto t = tables.begin(); t != tables.end(); ++t) {
            // "notNeeded" has two forms: one text for the whole table, or an object with a reason
            // for each key. Of a text, toObject() makes an empty object, so the loop below adds
            // nothing for it.
            const QJsonValue marked = t->toObject().value(QStringLiteral("notNeeded"));
            if (marked.isString())
                notNeededTables.insert(t.key(), marked.toString());
            const QJsonObject keys = marked.toObject();
            for (auto k = keys.begin(); k != keys.end(); ++k)
                notNeeded[t.key()].insert(k.key(), k->toString());
        }
    }
    // A check on the scan itself: with a wrong root or unreadable sources there would be too few
    // constants to find anything undeclared, and the test would pass without having looked. CNY001
    // is known to be named.
    QVERIFY(constants.contains(QStringLiteral("CNY001")));
    // The demo store as it starts (the functions before delete rows).
    YVTestStandin demo;
    QString error;
    QVERIFY2(demo.start(&error), qPrintable(error));
    QStringList undeclared;
    for (const QString &table : demo->tables()) {
        const QString key = demo->tableKey(table);
        const QStringList needed =
            demo->tableDeclaration(table).value(QStringLiteral("needed")).toStringList();
        // A table may claim that none of its rows is needed only while that is true. Once one is
        // needed, the claim for the whole table would hide the others, so they have to be named
        // singly.
        if (notNeededTables.contains(table) && !needed.isEmpty())
            undeclared
                << QStringLiteral("%1 needs rows: the keys not needed are named one by one").arg(table);
        QSet<QString> keys;
        for (const QVariantMap &row : demo->records(table))
            keys.insert(row.value(key).toString());
        for (auto it = notNeeded.value(table).cbegin(); it != notNeeded.value(table).cend(); ++it) {
            // Marks are checked for being out of date as well: one for a key that has become
            // needed, or that no demo row has any more, is reported, so the list of exceptions
            // cannot outlive its rows.
            if (needed.contains(it.key()) || !keys.contains(it.key()))
                undeclared << QStringLiteral("%1 %2 is marked not needed, but is needed or no row")
                                  .arg(table, it.key());
        }
        // Placed after the checks above, so that a table excused as a whole is still examined for
        // contradictions before it is passed over.
        if (notNeededTables.contains(table))
            continue;
        for (const QString &value : std::as_const(keys)) {
            // The comparison goes by the value alone, as a literal does not tell which table it
            // means. If the code names 100002 for a certificate status, each table with a row
            // 100002 has to say whether its own is needed; "notNeeded" is where it says that the
            // likeness is chance.
            if (constants.contains(value) && !needed.contains(value) &&
                !notNeeded.value(table).contains(value))
                undeclared << QStringLiteral("%1 %2 (%3)")
                                  .arg(table, value,
                                       constants.value(value).mid(0, 3).join(QStringLiteral(", ")));
        }
    }
    // Sorted because a QSet has no fixed order, so two runs would list the same findings
    // differently. They are gathered and printed together, and the test fails once at the end, so
    // one run shows all that is to be declared.
    undeclared.sort();
    for (const QString &line : std::as_const(undeclared))
        qWarning().noquote() << line;
    QVERIFY2(undeclared.isEmpty(), qPrintable(QStringLiteral("%1 rows the code names are neither needed nor "
                                                             "marked not needed (listed above)")
                                                  .arg(undeclared.size())));
}

namespace {

// A text literal as the client writes one: "...", QStringLiteral("...") or QLatin1String("...").
const QString kLiteral = QStringLiteral(R"re((?:QStringLiteral\(|QLatin1String\()?"([^"]*)"\)?)re");

// Where a route reads its table's rows by a parameter of fixed value: the column read, and whether
// by a prefix of it (the general dictionary's groups) or by a list of values ("<column>Ain").
struct GroupRead
{
    QString column;
    // With neither flag set, the column has to equal the one value sent.
    bool prefix = false;
    bool list = false;
};

// Gives nothing when the parameter does not choose a group of rows on this route. An empty route,
// as a lookup of an unknown service gives, also ends there: it has neither an operation nor
// filters to match. Callers rely on that and pass such routes in unchecked.
std::optional<GroupRead> groupRead(const QVariantMap &route, const QString &param)
{
    // The operation decides how a parameter is read, so the special forms are tried before the
    // plain filters. The dictionary's parameter does not carry the name of the column it reads by:
    // the column there is the route's key.
    const QString operation = route.value(QStringLiteral("operation")).toString();
    if (operation == QLatin1String("cmn.dictGroup") && param == QLatin1String("dictIdAlk"))
        return GroupRead{route.value(QStringLiteral("key")).toString(), true, false};
    const bool anyOf =
        operation == QLatin1String("list.anyOf") || operation == QLatin1String("equ.unitsOfTypes");
    // The ending is cut off to get the column: "unitTypeCdAin" loses its last three characters and
    // gives "unitTypeCd".
    if (anyOf && param.endsWith(QLatin1String("Ain")))
        return GroupRead{param.chopped(3), false, true};
    // A filter by the key reads one row, which the code names (see rowsTheCodeNamesAreNeeded).
    if (param != route.value(QStringLiteral("key")).toString() &&
        (route.value(QStringLiteral("filters")).toStringList().contains(param) ||
         (operation == QLatin1String("equ.unitsOfTypes") && param == QLatin1String("unitTypeCd"))))
        return GroupRead{param, false, false};
    return std::nullopt;
}

// The values a client source gives a fixed parameter by a name (a constant, a function returning
// one, a member a variant sets), looked up wherever the sources define or set it.
QStringList definedValues(const QMap<QString, QString> &sources, const QString &name)
{
    // Matches the name followed either by `=` and a literal or by `() { return` and a literal,
    // with `const` allowed between. The word boundary keeps a longer name that merely ends in this
    // one from matching, and the name is escaped so that it is taken as plain text.
    const QRegularExpression definition(
        QStringLiteral(R"re(\b%1\b\s*(?:\(\)\s*(?:const\s*)?\{\s*return\s*|=\s*))re")
            .arg(QRegularExpression::escape(name)) +
        kLiteral);
    QStringList values;
    // All sources are searched, since a constant is often declared in another file than the lookup
    // using it. A member that several variants set gives one value for each, and each then has to
    // be declared.
    for (const QString &text : sources) {
        for (auto m = definition.globalMatch(text); m.hasNext();)
            values << m.next().captured(1);
    }
    values.removeDuplicates();
    return values;
}

} // namespace

// Every group of rows the client reads (a lookup or picker sending a parameter of fixed value by
// which its route chooses the rows of a table: a prefix of the key, a value of a column, a list of
// them) is declared by its table under "groups", or the table says under "notGroups" why the
// column makes no group. The value is written at the lookup, given by a named constant, or passed
// to a helper of the file together with the request.
void TestStandinNeeded::groupsTheCodeReadsAreDeclared()
{
    const QString root = yvTestPath(YV_SOURCE_ROOT);
    QMap<QString, QVariantMap> routes; // service -> route
    for (const QVariantMap &route : m_standin->routes())
        routes.insert(route.value(QStringLiteral("service")).toString(), route);
    // All texts are held in memory, because definedValues() goes through the whole set again for a
    // value given by a name.
    QMap<QString, QString> sources; // path -> text
    for (const QString &folder : {QStringLiteral("plugins"), QStringLiteral("framework")}) {
        QDirIterator it(QDir(root).filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                sources.insert(QDir(root).relativeFilePath(file.fileName()),
                               QString::fromUtf8(file.readAll()));
        }
    }
    // The match ends just behind the opening parenthesis of fixed(), so capturedEnd() is where its
    // argument begins. The parameter's name is the first capture.
    const QRegularExpression fixed(QStringLiteral(R"re(\.with\(\s*)re") + kLiteral +
                                   QStringLiteral(R"re(\s*,\s*YVQValueSpec::fixed\()re"));
    const QRegularExpression service(QStringLiteral(R"re("(YV\w+_\w+)")re"));
    // A helper call counts only with exactly two texts, the service and then the value, as in
    // `name("YV..._...", "...")`.
    const QRegularExpression helperCall(
        QStringLiteral(R"re(\b\w+\(\s*"(YV\w+_\w+)"\s*,\s*"([^"]+)"\s*\))re"));
    // Anchored at both ends, so that an expression merely containing a text, a concatenation for
    // example, is not taken for the value itself.
    const QRegularExpression literal(QStringLiteral("^") + kLiteral + QStringLiteral("$"));
    // Qualifiers are skipped and the last name is captured, with or without empty parentheses:
    // `a::b` gives b, and `c->d()` gives d.
    const QRegularExpression named(QStringLiteral(R"re(^(?:\w+(?:::|\.|->))*(\w+)(?:\(\))?$)re"));
    QStringList undeclared;
    int reads = 0;
    for (auto file = sources.cbegin(); file != sources.cend(); ++file) {
        const QString &text = file.value();
        for (auto m = fixed.globalMatch(text); m.hasNext();) {
            const QRegularExpressionMatch match = m.next();
            const QString param = match.captured(1);
            // What fixed() is given: up to its closing parenthesis.
            int end = int(match.capturedEnd());
            // The depth starts at 1 for the parenthesis already matched, and the step to the next
            // character still happens after the closing one. For `fixed(QStringLiteral("02"))` it
            // goes to 2, 1 and 0, leaving `end` one past the last parenthesis; hence the 1 taken
            // off below, which leaves `QStringLiteral("02")`.
            for (int depth = 1; end < text.size() && depth > 0; ++end)
                depth += text.at(end) == QLatin1Char('(') ? 1 : text.at(end) == QLatin1Char(')') ? -1 : 0;
            const QString expression = text.mid(match.capturedEnd(), end - 1 - match.capturedEnd()).trimmed();
            const QString where =
                QStringLiteral("%1:%2").arg(file.key()).arg(text.left(match.capturedStart()).count('\n') + 1);
            // (route, value) pairs: the value at the lookup with the nearest request before it that
            // reads by the parameter, or each call of the file's helper with its request and value.
            QList<QPair<QVariantMap, QString>> sent;
            const QRegularExpressionMatch asLiteral = literal.match(expression);
            const QRegularExpressionMatch asName = named.match(expression);
            // A text stands for itself, a name for what the sources give it, and anything else
            // yields no value and is left to the search for helper calls.
            const QStringList values = asLiteral.hasMatch() ? QStringList{asLiteral.captured(1)}
                                       : asName.hasMatch()  ? definedValues(sources, asName.captured(1))
                                                            : QStringList();
            QVariantMap route;
            // Each fitting service overwrites the one before, so the last one above the lookup is
            // left. A service without a route, or one that does not read by this parameter, is
            // turned down by groupRead() and leaves `route` alone.
            for (auto r = service.globalMatch(text.left(match.capturedStart())); r.hasNext();) {
                const QVariantMap candidate = routes.value(r.next().captured(1));
                if (groupRead(candidate, param))
                    route = candidate;
            }
            // `route` may still be empty here. The pair is kept all the same, because its value is
            // needed when the routes are searched further down.
            for (const QString &value : values)
                sent.append({route, value});
            if (values.isEmpty()) {
                for (auto c = helperCall.globalMatch(text); c.hasNext();) {
                    const QRegularExpressionMatch call = c.next();
                    const QVariantMap called = routes.value(call.captured(1));
                    // Only calls whose service reads by this parameter are taken, so an unrelated
                    // call in the file that also has two texts is passed over.
                    if (groupRead(called, param))
                        sent.append({called, call.captured(2)});
                }
                // Nothing found: said so below, unless no route reads by the parameter.
                if (sent.isEmpty())
                    sent.append({route, QString()});
            }
            // A request the file does not name (handed in by another file): any route reading by the
            // parameter, the group declared by one of their tables.
            bool anyOf = false;
            // Looking at the first pair is enough: the values found at the lookup all carry the
            // same route, and a pair from a helper call never has an empty one.
            if (!sent.isEmpty() && sent.first().first.isEmpty()) {
                const QList<QPair<QVariantMap, QString>> unrouted = sent;
                sent.clear();
                // Each route that reads by the parameter is paired with each value. If there is
                // none, `sent` stays empty, and the lookup is neither counted nor reported.
                for (const QVariantMap &candidate : std::as_const(routes)) {
                    for (const auto &each : unrouted) {
                        if (groupRead(candidate, param))
                            sent.append({candidate, each.second});
                    }
                }
                // The pairs are now guesses at the request, not the request itself, so it is
                // enough if one of their tables declares the group.
                anyOf = true;
            }
            // A parameter no route reads rows by (a list's own switch) is no group.
            QStringList missing;
            // Counts the values found declared, over all pairs of this lookup; it matters only
            // where the request had to be guessed.
            int declared = 0;
            for (const auto &[route, sentValue] : std::as_const(sent)) {
                // Can be dereferenced without a test: each pair that reaches this loop holds a
                // route for which groupRead() gave a result, the empty ones having been replaced
                // above.
                const GroupRead read = *groupRead(route, param);
                const QString table = route.value(QStringLiteral("table")).toString();
                const QVariantMap declaration = m_standin->tableDeclaration(table);
                // A column under "notGroups" excuses whatever value is read by it, so the result
                // is settled before the values are looked at.
                bool found =
                    declaration.value(QStringLiteral("notGroups")).toStringList().contains(read.column);
                QStringList values{sentValue};
                if (read.list) {
                    // A list is sent as one text with quoted items: `'a','b'` becomes a and b, and
                    // each has to be declared as a group of its own.
                    values = sentValue.split(QLatin1Char(','));
                    for (QString &v : values)
                        v = v.remove(QLatin1Char('\'')).trimmed();
                }
                for (const QString &v : std::as_const(values)) {
                    // The declared prefix or value has to be the very one sent, on the same
                    // column. An empty value, standing for one that was not found, matches no
                    // group and is reported unless the column is excused.
                    bool inGroup = found;
                    for (const QVariant &g : declaration.value(QStringLiteral("groups")).toList()) {
                        const QVariantMap group = g.toMap();
                        inGroup = inGroup ||
                                  (!v.isEmpty() && group.value(QStringLiteral("column")) == read.column &&
                                   group.value(read.prefix ? QStringLiteral("prefix")
                                                           : QStringLiteral("value")) == v);
                    }
                    declared += inGroup;
                    if (!inGroup)
                        missing << QStringLiteral("%1: %2 reads %3 by %4 %5 \"%6\"")
                                       .arg(where, route.value(QStringLiteral("service")).toString(), table,
                                            read.column,
                                            read.prefix ? QStringLiteral("beginning with")
                                                        : QStringLiteral("="),
                                            v.isEmpty() ? QStringLiteral("(a value not found)") : v);
                }
            }
            // Counts lookups, not values: one for each that reads rows by its parameter on some
            // route.
            reads += !sent.isEmpty();
            // With a known request each undeclared value is reported. With a guessed one the
            // findings are dropped as soon as one table declares the group, since the other routes
            // may have nothing to do with this lookup.
            if (!anyOf || declared == 0)
                undeclared << missing;
        }
    }
    // Guards the patterns themselves: if the client came to write its lookups in another way,
    // nothing would match and the test would pass unnoticed. The limit lies well above nothing, so
    // the count need not be kept exact.
    QVERIFY2(reads > 10, "the client's reads by group were not found");
    undeclared.sort();
    undeclared.removeDuplicates();
    for (const QString &line : std::as_const(undeclared))
        qWarning().noquote() << line;
    QVERIFY2(undeclared.isEmpty(),
             qPrintable(QStringLiteral("%1 groups the client reads are not declared (listed above)")
                            .arg(undeclared.size())));
}

// A company the wizard makes gets the rows a company needs to work: its base currency, which every
// settlement line is kept in (and which it cannot delete), and its budget items, by which a ship's
// accounts are settled. Its administrator, given the windows by the company resource window,
// adds a ship, gives it a budget item and settles it.
void TestStandinNeeded::companyMadeByTheWizardSettles()
{
    YVTestStandin standin;
    QString error;
    QVERIFY2(standin.start(&error), qPrintable(error));
    QVERIFY(standin.login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok());
    const YVTestAnswer made =
        standin.post(QStringLiteral("sys"), QStringLiteral("YVSysInitCompany_InitCompany"), QString(),
                     {{"TDto.companyNo", "C077"},
                      {"TDto.companyName", "Seventy Seven Shipping"},
                      {"TDto.companyLegalPerson", "S. Seven"},
                      {"loginName", "C077-boss"},
                      {"password", "Seven-7-secret"}});
    QVERIFY2(made.ok(), qPrintable(made.message));
    // The resources hang under two roots, and each is asked for separately. What is listed is then
    // narrowed to the four kinds of window below, so the new administrator works with those grants
    // and not with all there are.
    for (const QString &root : {QStringLiteral("100000"), QStringLiteral("200000")}) {
        for (const QVariant &n :
             standin
                 .post(QStringLiteral("auth"), QStringLiteral("YVCompanyResourceConfig_GetAllList"),
                       QStringLiteral("authUiResourceList"), {{"stdRootNo", root}})
                 .list()) {
            const QString code = n.toMap().value(QStringLiteral("stdCode")).toString();
            if (!code.contains(QLatin1String("SYS_DEPT"), Qt::CaseInsensitive) &&
                !code.contains(QLatin1String("SYS_SETTINGS"), Qt::CaseInsensitive) &&
                !code.contains(QLatin1String("FIN_CONFIG"), Qt::CaseInsensitive) &&
                !code.contains(QLatin1String("FIN_PAYMENT"), Qt::CaseInsensitive))
                continue;
            QVERIFY(standin
                        .post(QStringLiteral("auth"), QStringLiteral("YVCompanyResourceConfig_AddAuthRes"),
                              QString(),
                              {{"TDto.companyNo", "C077"},
                               {"TDto.stdNo", n.toMap().value(QStringLiteral("stdNo")).toString()}})
                        .ok());
        }
    }
    // The row is picked by its company and not by its number: the new company's currency is
    // numbered CNY001 just as the first company's is, so a search by key could not tell whose it
    // found.
    QVariantMap currency;
    for (const QVariantMap &row : standin->records(QStringLiteral("cmn_currency"))) {
        if (row.value(QStringLiteral("companyNo")) == QLatin1String("C077"))
            currency = row;
    }
    QCOMPARE(currency.value(QStringLiteral("cryCd")).toString(), QStringLiteral("CNY001"));
    // The new company's node in the organisation tree, under which the ship is added further down.
    QVariantMap root;
    QString leaf; // a budget item of the new company's own
    for (const QVariantMap &node : standin->records(QStringLiteral("org_info"))) {
        if (node.value(QStringLiteral("companyNo")) == QLatin1String("C077"))
            root = node;
    }
    for (const QVariantMap &item : standin->records(QStringLiteral("fin_budget_item"))) {
        // Only a leaf of the item tree will do, and only one of the new company's: this is the
        // item that the ship is given and that the settlement line has to name.
        if (item.value(QStringLiteral("companyNo")) == QLatin1String("C077") &&
            item.value(QStringLiteral("stdLeaf")) == QLatin1String("1"))
            leaf = item.value(QStringLiteral("stdNo")).toString();
    }
    QVERIFY(!leaf.isEmpty());

    // From here on the requests are the new administrator's, so they succeed only with the rows
    // the wizard made and the windows granted above.
    QVERIFY(standin.login(QStringLiteral("C077-boss"), QStringLiteral("Seven-7-secret")).ok());
    const YVTestAnswer kept =
        standin.post(QStringLiteral("sys"), QStringLiteral("YVSysCmnCurrencyList_DeleteBpTypeInfo"),
                     QString(), {{"cryCd", "CNY001"}});
    // The base currency is protected in a company made at run time too, not just in the demo
    // company, and even from its own administrator.
    QCOMPARE(kept.errorCode, QStringLiteral("tiv-standin-record-needed"));
    const YVTestAnswer ship = standin.post(
        QStringLiteral("psn"), QStringLiteral("YVPsnShipAdd_AddShipInfo"), QStringLiteral("orgShip"),
        {{"TDto.StdParent", root.value(QStringLiteral("stdNo")).toString()},
         {"TDto.shipNameCn", "Seven Seas"},
         {"TDto.shipNameEn", "Seven Seas"}});
    QVERIFY2(ship.ok(), qPrintable(ship.message));
    const QString shipNo = ship.record().value(QStringLiteral("shipNo")).toString();
    QVERIFY(!shipNo.isEmpty());
    // Exactly one item is given to the ship, which is why exactly one settlement line is expected
    // at the end.
    const YVTestAnswer given =
        standin.post(QStringLiteral("fin"), QStringLiteral("YVFinShipBudgetUpdateList_AddShipBudget"),
                     QString(), {{"TDto.orgNo", shipNo}, {"TDto.stdNo", leaf}});
    QVERIFY2(given.ok(), qPrintable(given.message));
    const QDate today = YVTestClock::today();
    // The dates are counted back from the test clock, so the periods lie in the past whenever the
    // test runs. With today at 2 March 2027, the opening settlement covers 1 to 30 January and is
    // dated 31 January, and the next one ends on 1 March.
    const YVTestAnswer first =
        standin.post(QStringLiteral("fin"), QStringLiteral("YVFinSettleInitAdd_InitSettleInfo"), QString(),
                     {{"TDto.orgNo", shipNo},
                      {"TDto.startDate", today.addDays(-60).toString(Qt::ISODate)},
                      {"TDto.endDate", today.addDays(-31).toString(Qt::ISODate)},
                      {"TDto.settleAccountDate", today.addDays(-30).toString(Qt::ISODate)},
                      {"TDto.sum", "0"}});
    QVERIFY2(first.ok(), qPrintable(first.message));
    // Only an end date is sent this time. The opening settlement has to come first, and its answer
    // is checked above, so a failure there is not mistaken for one here.
    const YVTestAnswer settled = standin.post(
        QStringLiteral("fin"), QStringLiteral("YVFinSettlementSetting_AddSettlementSetting"), QString(),
        {{"TDto.orgNo", shipNo}, {"TDto.endDate", today.addDays(-1).toString(Qt::ISODate)}});
    QVERIFY2(settled.ok(), qPrintable(settled.message));
    QList<QVariantMap> lines;
    for (const QVariantMap &line : standin->records(QStringLiteral("fin_settle_account_detail"))) {
        if (line.value(QStringLiteral("companyNo")) == QLatin1String("C077"))
            lines.append(line);
    }
    // One line for the one item: this also shows that no line was made for budget items the ship
    // was not given.
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().value(QStringLiteral("stdNo")).toString(), leaf);
    QCOMPARE(lines.first().value(QStringLiteral("cryCd")).toString(), QStringLiteral("CNY001"));
}

// Each row is a whole module file laid beside the others, and the text that the refused start has
// to give. `given` is the single demo row, 900001, so a row is refused as soon as it relies on
// another number.
void TestStandinNeeded::moduleFilesKeepNeededRowsAndDeleteRules_data()
{
    QTest::addColumn<QByteArray>("module");
    QTest::addColumn<QString>("refusal"); // empty: it starts
    const QString given = QStringLiteral(R"({"code": "900001", "name": "Open"})");
    // The placeholder is the status a new record begins in. The text begins with a comma because
    // statusModule() puts it behind the last member of the file.
    const QString workflow =
        QStringLiteral(R"(, "workflows": {"needTest": {"table": "need_record", "key": "recNo",
        "status": "code", "initial": "%1", "noun": "The record",
        "statusNames": {"table": "need_status", "value": "name"}}})");
    QTest::newRow("declared and given")
        << statusModule(QStringLiteral(R"(, "needed": {"900001": "Tests need it."})"), QString(), given)
        << QString();
    QTest::newRow("declared, no demo row")
        << statusModule(QStringLiteral(R"(, "needed": {"900002": "Tests need it."})"), QString(), given)
        << QStringLiteral("needs row 900002 of table need_status, which no demo row gives");
    QTest::newRow("a workflow's initial status, given")
        << statusModule(QString(), workflow.arg(QStringLiteral("900001")), given) << QString();
    // No "needed" is declared here: naming 900003 as the initial status is enough to make that row
    // needed, and the refusal names the workflow as the one needing it.
    QTest::newRow("a workflow's initial status, no demo row")
        << statusModule(QString(), workflow.arg(QStringLiteral("900003")), given)
        << QStringLiteral("workflow needTest needs row 900003 of table need_status, which no demo row gives");
    // The workflow has a delete rule of its own, and the placeholder lies inside the delete
    // route's "onlyWhile". Left empty, the route takes the workflow's statuses; filled with a
    // list, it names its own and is refused, even though the list is the same.
    const QString ruled =
        QStringLiteral(R"(, "workflows": {"needTest": {"table": "need_record", "key": "recNo",
        "status": "code", "initial": "900001", "noun": "The record",
        "statusNames": {"table": "need_status", "value": "name"}, "deleteWhile": {"statuses": ["900001"]}}},
        "routes": [{"group": "need", "service": "NeedDel", "kind": "delete", "table": "need_record",
                    "right": "NEED_WIN_DEL", "onlyWhile": {"workflow": "needTest"%1}}],
        "windows": {"NEED_WIN": ["NEED_WIN_DEL"]})");
    QTest::newRow("a delete taking its workflow's delete rule")
        << statusModule(QString(), ruled.arg(QString()), given) << QString();
    QTest::newRow("a delete naming statuses of its own")
        << statusModule(QString(), ruled.arg(QStringLiteral(R"(, "statuses": ["900001"])")), given)
        << QStringLiteral("deletes records of workflow needTest, whose delete rule names the statuses");
    QTest::newRow("a needed row's meaning in a column it has")
        << statusModule(
               QStringLiteral(R"(, "needed": {"900001": "Tests need it."}, "meaning": {"name": "its name"})"),
               QString(), given)
        << QString();
    // "kind" is not among the columns of need_status, which has just "code" and "name". A meaning
    // kept in a column that does not exist would protect nothing, so the start is refused.
    QTest::newRow("a meaning in a column it lacks")
        << statusModule(
               QStringLiteral(R"(, "needed": {"900001": "Tests need it."}, "meaning": {"kind": "its kind"})"),
               QString(), given)
        << QStringLiteral("\"meaning\" names kind, which is to be a column besides the key");
    // A table with a needed row cannot say that none is, and in the row below a single key cannot
    // be both. The two forms of "notNeeded" are refused in the same words.
    QTest::newRow("no row needed, of a table needing one")
        << statusModule(
               QStringLiteral(R"(, "needed": {"900001": "Tests need it."}, "notNeeded": "None is.")"),
               QString(), given)
        << QStringLiteral("\"notNeeded\" says why no row is needed");
    QTest::newRow("a needed row marked not needed")
        << statusModule(
               QStringLiteral(
                   R"(, "needed": {"900001": "Tests need it."}, "notNeeded": {"900001": "It is not."})"),
               QString(), given)
        << QStringLiteral("\"notNeeded\" says why no row is needed");
    // The placeholder takes what decides membership. Against the one demo row, named "Open", the
    // prefix "Op" finds a member, while the value "Shut" finds none and leaves the group empty
    // from the start.
    const QString group = QStringLiteral(
        R"(, "groups": {"open": {"column": "name", %1, "title": "open ones", "needs": "Tests read them."}})");
    QTest::newRow("a group a demo row starts")
        << statusModule(group.arg(QStringLiteral(R"("prefix": "Op")")), QString(), given) << QString();
    QTest::newRow("a group no demo row starts")
        << statusModule(group.arg(QStringLiteral(R"("value": "Shut")")), QString(), given)
        << QStringLiteral("table need_status: group open has no demo row");
    // Either of the two would fit the demo row by itself. It is refused because with both it would
    // be unclear which one decides.
    QTest::newRow("a group by a prefix and a value")
        << statusModule(group.arg(QStringLiteral(R"("prefix": "Op", "value": "Open")")), QString(), given)
        << QStringLiteral(
               "group open needs a name of its own, a column of the table, a \"prefix\" or a \"value\"");
    QTest::newRow("no group by a column it lacks")
        << statusModule(QStringLiteral(R"(, "notGroups": {"kind": "Tests say so."})"), QString(), given)
        << QStringLiteral("\"notGroups\" names kind, which is to be a column");
    // A blank reason counts as none: the text is shown to users in the refusal, so it has to say
    // something.
    QTest::newRow("a needed row without what needs it")
        << statusModule(QStringLiteral(R"(, "needed": {"900001": " "})"), QString(), given)
        << QStringLiteral("a needed row needs its key and what needs it");
}

void TestStandinNeeded::moduleFilesKeepNeededRowsAndDeleteRules()
{
    QFETCH(QByteArray, module);
    QFETCH(QString, refusal);
    const QString problem =
        YVTestStandin::startsAsExpected({{QStringLiteral("needtest.json"), module}}, refusal);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

YVTestAnswer TestStandinNeeded::signOn(const QString &eosNo)
{
    return m_standin.post(QStringLiteral("psn"), QStringLiteral("YVPsnAboardAdd_AddAboardInfo"), QString(),
                          {{"eosNo", eosNo}, {"realUpDate", "2027-01-04"}, {"realUpPort", "100001"}});
}

// The same person on board is reached by two routes: by deleting the voyage, which would take the
// assignment along, and by deleting the assignment directly. Only the first is expected to name
// the assignment that would go with it.
void TestStandinNeeded::voyageKeepsSignedOnCrew_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("keyParam");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("expected");
    const QStringList onBoard{
        QStringLiteral("The person is on board: his assignment is kept until he signs off.")};
    QTest::newRow("the planned voyage")
        << "vyg"
        << "YVVygPlanInfoList_DelPlanInfo"
        << "voyageNo"
        << "VY003"
        << ""
        << QStringList{
               QStringLiteral("It cannot be deleted: the crew assignment Liu Yang (VY003) would go with it."),
               onBoard.first()};
    QTest::newRow("the planned voyage, in Chinese")
        << "vyg"
        << "YVVygPlanInfoList_DelPlanInfo"
        << "voyageNo"
        << "VY003"
        << "chn"
        << QStringList{QStringLiteral("无法删除：航次派员 Liu Yang (VY003) 会随之删除。"),
                       QStringLiteral("该船员在船上：离船之前保留其派员记录。")};
    QTest::newRow("the assignment itself") << "vyg"
                                           << "YVVygAssignmentWin_DelPersonOnShip"
                                           << "eosNo"
                                           << "EOS003"
                                           << "" << onBoard;
}

void TestStandinNeeded::voyageKeepsSignedOnCrew()
{
    QFETCH(QString, group);
    QFETCH(QString, service);
    QFETCH(QString, keyParam);
    QFETCH(QString, key);
    QFETCH(QString, language);
    QFETCH(QStringList, expected);
    // The test rests on two demo facts, checked here: assignment EOS003 belongs to voyage VY003,
    // and further down that the voyage is still planned.
    const QVariantMap eos = m_standin->record(kCrew, QStringLiteral("EOS003"));
    QCOMPARE(eos.value(QStringLiteral("voyageNo")).toString(), QStringLiteral("VY003"));
    // The store is shared between the data rows: the first one signs the person on, and the later
    // ones find the date set and skip this. Any of the rows can therefore also be run alone.
    if (eos.value(QStringLiteral("realUpDate")).toString().isEmpty())
        QVERIFY2(signOn(QStringLiteral("EOS003")).ok(), "EOS003 signs on in port before departure");
    // The voyage has to be still planned, 100010, so that the refusal can only come from the crew
    // member on board and not from the voyage's own status.
    QCOMPARE(m_standin->record(kVoyages, QStringLiteral("VY003"))
                 .value(QStringLiteral("voyageStatusCd"))
                 .toString(),
             QStringLiteral("100010"));
    const YVTestStandin::Snapshot before = m_standin.snapshot();
    Params params{{keyParam, key}};
    if (!language.isEmpty())
        params.insert(QStringLiteral("language"), language);
    const YVTestAnswer a = m_standin.post(group, service, QString(), params);
    QVERIFY(!a.ok());
    QCOMPARE(a.errorCode, QStringLiteral("tiv-standin-record-wrongStatus"));
    qInfo() << a.message;
    // The sentences are looked for singly, so the test does not depend on how they are joined in
    // the message.
    for (const QString &text : expected)
        QVERIFY2(a.message.contains(text), qPrintable(a.message));
    QVERIFY(m_standin.snapshot() == before);
}

void TestStandinNeeded::plannedVoyageGoesWithItsPlans()
{
    // VY007: planned, its crew not signed on; a preparation item and an assignment planned for it.
    const YVTestAnswer assigned =
        m_standin.post(QStringLiteral("vyg"), QStringLiteral("YVVygAssignmentWin_AddPersonOnShip"),
                       QStringLiteral("psnEmployeeOnShip"),
                       {{"TDto.voyageNo", "VY007"}, {"TDto.empNo", "E103"}, {"TDto.shipDutiesNo", "CHOFF"}});
    QVERIFY2(assigned.ok(), qPrintable(assigned.message));
    // Taken from the answer, so that this very assignment can be looked for after the delete,
    // beside the count of all those of the voyage.
    const QString eosNo = assigned.record().value(QStringLiteral("eosNo")).toString();
    QVERIFY(!eosNo.isEmpty());
    const YVTestAnswer prepared =
        m_standin.post(QStringLiteral("vyg"), QStringLiteral("YVVygPrePareAdd_AddPrepare"), QString(),
                       {{"TDto.voyageNo", "VY007"}, {"TDto.prepareContent", "Bunkers ordered"}});
    QVERIFY2(prepared.ok(), qPrintable(prepared.message));
    // Counts the rows of a table that belong to VY007 in a fresh snapshot at each call, so the
    // same helper serves before and after the delete. The comparison adds 0 or 1 for each row.
    const auto ofVoyage = [this](const QString &table) {
        int n = 0;
        for (const QVariantMap &row : m_standin.snapshot().value(table))
            n += row.value(QStringLiteral("voyageNo")).toString() == QLatin1String("VY007");
        return n;
    };
    // At least one row each is asked for and not exactly one, since the demo store may hold others
    // for this voyage. What matters is that there is something for the delete to take along.
    QVERIFY(ofVoyage(kCrew) >= 1);
    QVERIFY(ofVoyage(kPrepares) >= 1);
    const YVTestAnswer a =
        m_standin.post(QStringLiteral("vyg"), QStringLiteral("YVVygPlanInfoList_DelPlanInfo"), QString(),
                       {{"voyageNo", "VY007"}});
    QVERIFY2(a.ok(), qPrintable(a.message));
    QVERIFY(m_standin->record(kVoyages, QStringLiteral("VY007")).isEmpty());
    QVERIFY(m_standin->record(kCrew, eosNo).isEmpty());
    // All rows of the voyage have to be gone, not just the two added here: one left behind would
    // name a voyage that no longer exists.
    QCOMPARE(ofVoyage(kCrew), 0);
    QCOMPARE(ofVoyage(kPrepares), 0);
}

// Three demo voyages that are over, one of them asked for in Chinese, and two that still take
// crew. Both the finished and the filed status are covered, as each has to be refused.
void TestStandinNeeded::noCrewForAVoyageThatIsOver_data()
{
    QTest::addColumn<QString>("voyageNo");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("refusal"); // empty: assigned
    QTest::newRow("finished") << "VY001"
                              << ""
                              << "The voyage is over: no crew can be assigned to it.";
    QTest::newRow("filed") << "VY004"
                           << ""
                           << "The voyage is over: no crew can be assigned to it.";
    QTest::newRow("finished, in Chinese") << "VY005"
                                          << "chn"
                                          << "该航次已结束：不能再向其派员。";
    QTest::newRow("under way") << "VY002"
                               << "" << QString();
    QTest::newRow("planned") << "VY003"
                             << "" << QString();
}

void TestStandinNeeded::noCrewForAVoyageThatIsOver()
{
    QFETCH(QString, voyageNo);
    QFETCH(QString, language);
    QFETCH(QString, refusal);
    const YVTestStandin::Snapshot before = m_standin.snapshot();
    // The same person and duty are sent for each voyage, so the voyage is the only thing that can
    // make the difference between the answers.
    Params params{{"TDto.voyageNo", voyageNo}, {"TDto.empNo", "E104"}, {"TDto.shipDutiesNo", "MASTER"}};
    if (!language.isEmpty())
        params.insert(QStringLiteral("language"), language);
    const YVTestAnswer a =
        m_standin.post(QStringLiteral("vyg"), QStringLiteral("YVVygAssignmentWin_AddPersonOnShip"),
                       QStringLiteral("psnEmployeeOnShip"), params);
    if (refusal.isEmpty()) {
        QVERIFY2(a.ok(), qPrintable(a.message));
        // Checks that the new assignment was made for the voyage asked for. It is left in the
        // store.
        QCOMPARE(a.record().value(QStringLiteral("voyageNo")).toString(), voyageNo);
        return;
    }
    const QString problem = refusedByStatus(a, refusal, before, m_standin);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// The crew planned for a voyage signs on while the voyage is planned or under way; once it is over
// (finished or filed), by the same rule as the crew's assignment, the sign-on is refused in words of
// its own and nothing is written.
void TestStandinNeeded::noSignOnForAVoyageThatIsOver_data()
{
    QTest::addColumn<QStringList>("moves"); // of the voyage, after the crew is assigned
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("refusal"); // empty: signed on
    const QString start = QStringLiteral("YVVygPlanInfoList_StartNavigation");
    const QString finish = QStringLiteral("YVVygFinishEdit_EditRealInfo");
    const QString file = QStringLiteral("YVVygPlanInfoList_filedNavigation");
    // The moves build on each other: a voyage is filed after it has finished, and finishes after
    // it has started, so each list repeats the steps before its own.
    QTest::newRow("planned") << QStringList() << "" << QString();
    QTest::newRow("under way") << QStringList{start} << "" << QString();
    QTest::newRow("finished") << QStringList{start, finish} << ""
                              << "The voyage is over: nobody can sign on for it.";
    QTest::newRow("finished, in Chinese") << QStringList{start, finish} << "chn"
                                          << "该航次已结束：不能再为其办理上船。";
    QTest::newRow("filed") << QStringList{start, finish, file} << ""
                           << "The voyage is over: nobody can sign on for it.";
}

void TestStandinNeeded::noSignOnForAVoyageThatIsOver()
{
    QFETCH(QStringList, moves);
    QFETCH(QString, language);
    QFETCH(QString, refusal);
    // Each data row makes its own voyage and assignment, because the moves change the voyage for
    // good and a demo voyage could serve one row only.
    const YVTestAnswer voyage = m_standin.post(
        QStringLiteral("vyg"), QStringLiteral("YVVygPlanInfoAdd_AddPlanInfo"), QStringLiteral("vygVoyage"),
        {{"TDto.shipNo", "S001"}, {"TDto.voyageName", "Crew to sign on"}});
    QVERIFY2(voyage.ok(), qPrintable(voyage.message));
    const QString voyageNo = voyage.record().value(QStringLiteral("voyageNo")).toString();
    const YVTestAnswer assigned =
        m_standin.post(QStringLiteral("vyg"), QStringLiteral("YVVygAssignmentWin_AddPersonOnShip"),
                       QStringLiteral("psnEmployeeOnShip"),
                       {{"TDto.voyageNo", voyageNo}, {"TDto.empNo", "E008"}, {"TDto.shipDutiesNo", "COOK"}});
    QVERIFY2(assigned.ok(), qPrintable(assigned.message));
    const QString eosNo = assigned.record().value(QStringLiteral("eosNo")).toString();
    // The ship makes one voyage at a time: the one she is on (the demo's, or an earlier row's) ends
    // first.
    for (const QVariantMap &other : m_standin->records(kVoyages)) {
        // Needed only when the new voyage is to start. 100020 is the status of a voyage under way:
        // the row "under way" leaves its voyage in it, for example, so the row "finished" has to
        // end that one before its own can leave.
        if (moves.isEmpty() || other.value(QStringLiteral("shipNo")) != QLatin1String("S001") ||
            other.value(QStringLiteral("voyageStatusCd")) != QLatin1String("100020"))
            continue;
        const YVTestAnswer arrived =
            m_standin.post(QStringLiteral("vyg"), QStringLiteral("YVVygFinishEdit_EditRealInfo"), QString(),
                           {{"voyageNo", other.value(QStringLiteral("voyageNo")).toString()},
                            {"realArrivePort", "100004"},
                            {"realArriveTime", "2027-02-08 06:00:00"}});
        QVERIFY2(arrived.ok(), qPrintable(arrived.message));
    }
    // The three services are sent the same parameters, arrival port and time included, so that one
    // loop can serve them all.
    for (const QString &move : std::as_const(moves)) {
        const YVTestAnswer moved = m_standin.post(QStringLiteral("vyg"), move, QString(),
                                                  {{"voyageNo", voyageNo},
                                                   {"realArrivePort", "100004"},
                                                   {"realArriveTime", "2027-02-08 06:00:00"}});
        // The name of the move goes into the message, as the loop would otherwise not show which
        // of them was refused.
        QVERIFY2(moved.ok(), qPrintable(move + QStringLiteral(": ") + moved.message));
    }
    // Taken after the moves, so that the comparison covers the sign-on alone.
    const YVTestStandin::Snapshot before = m_standin.snapshot();
    Params params{{"eosNo", eosNo}, {"realUpDate", "2027-01-04"}, {"realUpPort", "100001"}};
    if (!language.isEmpty())
        params.insert(QStringLiteral("language"), language);
    const YVTestAnswer a = m_standin.post(QStringLiteral("psn"),
                                          QStringLiteral("YVPsnAboardAdd_AddAboardInfo"), QString(), params);
    if (refusal.isEmpty()) {
        QVERIFY2(a.ok(), qPrintable(a.message));
        // The date is read from the store, which shows that the sign-on was written to this very
        // assignment.
        QCOMPARE(m_standin->record(kCrew, eosNo).value(QStringLiteral("realUpDate")).toString(),
                 QStringLiteral("2027-01-04"));
        // Ashore again for the next row.
        const YVTestAnswer off =
            m_standin.post(QStringLiteral("psn"), QStringLiteral("YVPsnDisembarkAdd_EditDsb"), QString(),
                           {{"eosNo", eosNo}, {"realDownDate", "2027-01-05"}, {"downCause", "130003"}});
        // The reason sent, 130003, is "Illness", one of the reasons of signing off that
        // lastRowOfAGroupStays() takes out of their group and puts back. Signing off is refused
        // without a reason, so this step relies on that restoring.
        QVERIFY2(off.ok(), qPrintable(off.message));
        return;
    }
    const QString problem = refusedByStatus(a, refusal, before, m_standin);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// A rule by status is declared once, with its workflow, for the routes of other records that name
// it (of any module file, read before the workflow's or after): they take its statuses, never list
// their own, and name only rules the workflow declares.
void TestStandinNeeded::rulesOfAWorkflowDeclaredOnce_data()
{
    QTest::addColumn<QVariantMap>("files"); // name -> module file
    QTest::addColumn<QString>("refusal");   // empty: it starts
    const QString given = QStringLiteral(R"({"code": "900001", "name": "Open"})");
    // The placeholder is the list of statuses that the rule allows; an empty one gives a rule that
    // no record could ever meet.
    const QString workflow =
        QStringLiteral(R"(, "workflows": {"needTest": {"table": "need_record", "key": "recNo",
        "status": "code", "initial": "900001", "noun": "The record",
        "statusNames": {"table": "need_status", "value": "name"},
        "rules": {"open": {"statuses": [%1], "message": "The record is shut."}}}})");
    // A second module file whose lines refer to the records of the first. "of" names the column
    // leading to the record whose status decides, so adding a line depends on another table's
    // workflow. The placeholder adds the rule and whatever else the route says.
    const QString route = QStringLiteral(R"({"module": "needroute",
        "tables": {"need_line": {"key": "lineNo", "columns": ["lineNo", "recNo", "companyNo"], "title": "test lines",
                                 "titleChn": "测试行", "references": {"recNo": "need_record"}}},
        "routes": [{"group": "need", "service": "NeedLineAdd", "kind": "add", "table": "need_line",
                    "right": "NEED_WIN_ADD", "onlyWhile": {"workflow": "needTest", "of": "recNo"%1}}],
        "windows": {"NEED_WIN": ["NEED_WIN_ADD"]}})");
    const QByteArray ruled = statusModule(QString(), workflow.arg(QStringLiteral("\"900001\"")), given);
    // The route's file sorts before needtest.json by its name, so it names a workflow that has not
    // been read yet. Renaming it would lose that case without failing the test.
    const auto files = [&](const QString &lock) {
        return QVariantMap{{QStringLiteral("needtest.json"), ruled},
                           {QStringLiteral("a-route.json"), route.arg(lock).toUtf8()}};
    };
    QTest::newRow("named by a route of a file read before")
        << files(QStringLiteral(R"(, "rule": "open")")) << QString();
    // The statuses come from the rule, but the words may be the route's own: a message beside the
    // rule is accepted where a list of statuses is not.
    QTest::newRow("with words of the route's own")
        << files(QStringLiteral(R"(, "rule": "open", "message": "No line for a shut record.")")) << QString();
    QTest::newRow("a rule the workflow does not declare")
        << files(QStringLiteral(R"(, "rule": "shut")"))
        << QStringLiteral("onlyWhile names rule \"shut\", which workflow needTest does not declare");
    // Refused although the list is the same as the rule's: two copies could drift apart later,
    // which declaring the rule once is meant to prevent.
    QTest::newRow("a rule and statuses of the route's own")
        << files(QStringLiteral(R"(, "rule": "open", "statuses": ["900001"])"))
        << QStringLiteral(
               "onlyWhile takes the statuses of rule \"open\" of workflow needTest, and lists its own");
    // The workflow's file is laid alone here: the rule is refused for itself, without a route that
    // names it.
    QTest::newRow("a rule allowing no status")
        << QVariantMap{{QStringLiteral("needtest.json"),
                        statusModule(QString(), workflow.arg(QString()), given)}}
        << QStringLiteral("workflow needTest: rules: open allows no status");
}

void TestStandinNeeded::rulesOfAWorkflowDeclaredOnce()
{
    QFETCH(QVariantMap, files);
    QFETCH(QString, refusal);
    // The test data carries the files as variants. They are turned back into bytes here, the form
    // in which startsAsExpected() takes them.
    QMap<QString, QByteArray> laid;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        laid.insert(it.key(), it.value().toByteArray());
    const QString problem = YVTestStandin::startsAsExpected(laid, refusal);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// Runs without a GUI application, so the test needs no display. The included moc file has to
// follow, because the class is declared in this source and not in a header.
QTEST_GUILESS_MAIN(TestStandinNeeded)
#include "tst_standin_needed.moc"
