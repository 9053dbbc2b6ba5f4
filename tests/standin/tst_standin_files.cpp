// The stored files rows name (a photo, a scan, a drawing, an attachment). Every column that holds
// one is declared, as a file its rows keep ("files") or as the record of an upload ("uploads"): the
// demo rows' and every upload route's, or the module file does not load. A delete of a row of every
// table holding files, found in the module files, takes the file along once no row names it: gone
// from the file store with the record of its upload, its room in the uploader's quota free again.
// A file another row still names stays; one an edit replaced (a new photo) goes as a deleted row's.
// An upload the disk has no room for is refused so that the client reads why.
#include "StandinFiles.h"
#include "YVQSignalObject.h"
#include "YVStandinServer.h"
#include "YVTestStandin.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/resource.h>

namespace {

using Params = YVTestStandin::Params;

// The uploads a user may keep: room for one file of kFileBytes, not two.
constexpr int kQuota = 64 * 1024;
constexpr int kFileBytes = 40 * 1024;
constexpr qint64 kMiB = 1024 * 1024;

// While it lives, no file of this process grows past `bytes`: a write beyond fails as on a full disk
// (the signal the system would send instead is ignored meanwhile).
class FullDisk
{
public:
    explicit FullDisk(rlim_t bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        m_set = getrlimit(RLIMIT_FSIZE, &m_before) == 0;
        rlimit full = m_before;
        full.rlim_cur = bytes;
        m_set = m_set && setrlimit(RLIMIT_FSIZE, &full) == 0;
    }
    ~FullDisk()
    {
        if (m_set)
            setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    bool set() const { return m_set; }

private:
    rlimit m_before{};
    bool m_set = false;
    void (*m_signal)(int) = nullptr;
};

// How the test makes a row of a table holding a file, and deletes it: the upload that stores the
// file, the add whose parameters name it ("%code" the upload's record; the file column itself is
// given by the test, with the add's prefix, unless the upload writes the file into the table's own
// row), the table the added row is kept in and its key, and the delete ("%key" the row's key). Each
// request as "<group>/<service>".
struct Maker
{
    QString upload;
    QString add;
    QString listKey;
    QString prefix;
    Params params;
    QString rowTable;
    QString key;
    QString remove;
    Params removeParams;
};

const QString kSharedUpload = QStringLiteral("cmn/YVCmnFile_FileUpload");

// Every table holding files that a request deletes.
const QMap<QString, Maker> kMakers = {
    {"psn_employee",
     {kSharedUpload,
      "psn/YVPsnInfoAdd_AddPsnInfo",
      "psnEmployee",
      "TDto.",
      {{"TDto.empName", "Photo Holder"}, {"TDto.deptNo", "511"}, {"TDto.empDuties", "DU01"}},
      "psn_employee",
      "empNo",
      "psn/YVPsnInfoList_DeleteEmployeeInfo",
      {{"empNo", "%key"}}}},
    {"psn_cert",
     {kSharedUpload,
      "psn/YVPsnCrtInfoAdd_AddCrtInfo",
      "psnCert",
      "TDto.",
      {{"TDto.empNo", "E101"}, {"TDto.certTypeNo", "100001"}, {"TDto.psnCertCd", "SCAN-1"}},
      "psn_cert",
      "psnCertNo",
      "psn/YVPsnCrtInfoList_DelCrtInfo",
      {{"psnCertNo", "%key"}, {"empNo", "E101"}}}},
    {"prt_part_info",
     {kSharedUpload,
      "prt/YVPrtInfoAdd_AddPart",
      "prtPartInfoList",
      "TDto.",
      {{"TDto.stdNo", "100012"},
       {"TDto.prtTypeCd", "100012"},
       {"TDto.prtName", "Drawn part"},
       {"TDto.unitNo", "100005"}},
      "prt_part_info",
      "prtNo",
      "prt/YVPrtInfoList_DeletePrtInfo",
      {{"prtNo", "%key"}}}},
    {"mtr_material_info",
     {kSharedUpload,
      "mtr/YVMtrCorpInfoAdd_AddCorpMaterial",
      "mtrMaterialInfo",
      "TDto.",
      {{"TDto.stdNo", "200110"}, {"TDto.materialInfoName", "Drawn rope"}, {"TDto.unitNo", "100005"}},
      "mtr_material_info",
      "materialInfoNo",
      "mtr/YVMtrCorpInfoList_DelCorpInfoList",
      {{"materialInfoNo", "%key"}}}},
    // The attachment is the upload's own row; it goes with the last contract naming it.
    {"psn_contract_attach",
     {"psn/YVPsnContractInfoAdd_FileUpload",
      "psn/YVPsnContractInfoAdd_AddContract",
      "psnContract",
      QString(),
      {{"TDto.empNo", "E101"}, {"TDto.contractCd", "FILE-1"}, {"TDto.attachCode", "%code"}},
      "psn_contract",
      "contractNo",
      "psn/YVPsnContractInfoList_DelContract",
      {{"contractNo", "%key"}, {"empNo", "E101"}}}},
};

// Requests that delete rows of a table holding files without a declared delete route of it.
const QMap<QString, QString> kOtherDeletes = {{"psn_contract_attach", "YVPsnContractInfoList_DelContract"}};

// What the module files declare: table -> its columns of files, and table -> its column of uploads.
struct Declared
{
    QMap<QString, QStringList> files;
    QMap<QString, QString> uploads;
};

Declared declared()
{
    Declared out;
    for (const auto &[table, declaration] : YVTestStandin::moduleTables()) {
        for (const QJsonValue &column : declaration.value("files").toArray())
            out.files[table] << column.toString();
        if (declaration.contains("uploads"))
            out.uploads.insert(table, declaration.value("uploads").toString());
    }
    return out;
}

bool isStoredPath(const QString &text)
{
    static const QRegularExpression path(QStringLiteral("^[0-9a-f]{24}/[^/]+$"));
    return path.match(text).hasMatch();
}

Params filled(Params params, const QMap<QString, QString> &values)
{
    for (auto it = params.begin(); it != params.end(); ++it) {
        for (auto v = values.cbegin(); v != values.cend(); ++v)
            it.value().replace(v.key(), v.value());
    }
    return params;
}

} // namespace

class TestStandinFiles : public QObject
{
    Q_OBJECT

private slots:
    void storedPathNamesAFile_data();
    void storedPathNamesAFile();
    void everyColumnOfFilesIsDeclared();
    void declarationsHoldTogether_data();
    void declarationsHoldTogether();
    void deleteTakesTheFileAlong_data();
    void deleteTakesTheFileAlong();
    void fileAnotherRowNamesStays();
    void replacedFileGoes();
    void cascadeTakesTheFilesAlong();
    void uploadToAFullDiskIsRefusedReadably_data();
    void uploadToAFullDiskIsRefusedReadably();

private:
    // A stand-in with the small quota, logged in as the demo administrator; a local file to upload.
    bool start(YVTestStandin &standin);
    QString localFile();

    QTemporaryDir m_local;
};

bool TestStandinFiles::start(YVTestStandin &standin)
{
    standin.settings().uploadQuotaPerUser = kQuota;
    return standin.start() &&
           standin.login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok();
}

QString TestStandinFiles::localFile()
{
    const QString path = m_local.filePath(QStringLiteral("scan.png"));
    QFile file(path);
    if (!file.exists() && file.open(QIODevice::WriteOnly))
        file.write(QByteArray(kFileBytes, 's'));
    return path;
}

// A stored path is the random folder and the file's name in it, as the store makes them: nothing
// else, an empty name neither.
void TestStandinFiles::storedPathNamesAFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("stored");
    const QString id = QStringLiteral("0123456789abcdef01234567");
    QTest::newRow("a file") << id + "/scan.png" << true;
    QTest::newRow("no name") << id + "/" << false;
    QTest::newRow("a blank name") << id + "/ " << false;
    QTest::newRow("a folder alone") << id << false;
    QTest::newRow("a short folder") << id.left(23) + "/scan.png" << false;
    QTest::newRow("a folder in capitals") << id.toUpper() + "/scan.png" << false;
    QTest::newRow("a folder below") << id + "/more/scan.png" << false;
    QTest::newRow("up and out") << id + "/.." << false;
    QTest::newRow("a hidden name") << id + "/.scan" << false;
}

void TestStandinFiles::storedPathNamesAFile()
{
    QFETCH(QString, path);
    QFETCH(bool, stored);
    QCOMPARE(StandinFiles::isStoredPath(path), stored);
}

// The demo rows name stored files only in declared columns, and each declared column is one of
// its table's.
void TestStandinFiles::everyColumnOfFilesIsDeclared()
{
    YVTestStandin standin;
    QVERIFY(start(standin));
    const Declared d = declared();
    QVERIFY(d.files.contains(QStringLiteral("psn_employee")));
    QVERIFY(d.uploads.contains(QStringLiteral("cmn_attachment")));
    QStringList undeclared;
    int found = 0;
    for (const QString &table : standin->tables()) {
        for (const QVariantMap &row : standin->records(table)) {
            for (auto it = row.cbegin(); it != row.cend(); ++it) {
                if (!isStoredPath(it.value().toString()))
                    continue;
                ++found;
                const QString column = table + QLatin1Char('.') + it.key();
                if (!d.files.value(table).contains(it.key()) && d.uploads.value(table) != it.key() &&
                    !undeclared.contains(column))
                    undeclared << column;
            }
        }
    }
    QVERIFY(found > 0);
    QVERIFY2(undeclared.isEmpty(), qPrintable(undeclared.join(QStringLiteral(", "))));
}

// An upload route stores into a column its table declares; "files" name columns of the table.
void TestStandinFiles::declarationsHoldTogether_data()
{
    QTest::addColumn<QString>("table");   // what the test table declares besides its columns
    QTest::addColumn<QString>("refusal"); // empty: it starts
    QTest::newRow("the record of an upload") << R"("uploads": "attachPath")" << QString();
    QTest::newRow("a file its rows keep") << R"("files": ["attachPath"])" << QString();
    QTest::newRow("nothing") << QString()
                             << "stores files in column attachPath of file_test, which declares it neither";
    QTest::newRow("files in an unknown column")
        << R"("uploads": "attachPath", "files": ["scanPath"])"
        << "table file_test declares unknown column scanPath of files";
    QTest::newRow("uploads in an unknown column")
        << R"("uploads": "scanPath")"
        << "table file_test records uploads in unknown column scanPath";
}

void TestStandinFiles::declarationsHoldTogether()
{
    QFETCH(QString, table);
    QFETCH(QString, refusal);
    const QByteArray module = QStringLiteral(R"({"module": "filetest",
 "tables": {"file_test": {"key": "attachNo", "columns": ["attachNo", "attachName", "attachPath"]%1}},
 "routes": [{"group": "file", "service": "FileTestUpload", "kind": "upload", "table": "file_test",
             "right": "FILE_TEST_ADD", "nameColumn": "attachName", "pathColumn": "attachPath"}],
 "windows": {"FILE_TEST": ["FILE_TEST_ADD"]}})")
                                  .arg(table.isEmpty() ? QString() : QStringLiteral(", ") + table)
                                  .toUtf8();
    const QString problem =
        YVTestStandin::startsAsExpected({{QStringLiteral("filetest.json"), module}}, refusal);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// One row for each column of files of each table a request deletes rows of.
void TestStandinFiles::deleteTakesTheFileAlong_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    const Declared d = declared();
    YVTestStandin standin;
    QVERIFY(standin.start());
    QSet<QString> deleted(kOtherDeletes.keyBegin(), kOtherDeletes.keyEnd());
    for (const QVariantMap &route : standin->routes()) {
        if (route.value("kind").toString() == QLatin1String("delete"))
            deleted.insert(route.value("table").toString());
    }
    int rows = 0;
    for (auto it = d.files.cbegin(); it != d.files.cend(); ++it) {
        if (!deleted.contains(it.key()))
            continue;
        for (const QString &column : it.value()) {
            QTest::addRow("%s.%s", qPrintable(it.key()), qPrintable(column)) << it.key() << column;
            ++rows;
        }
    }
    QVERIFY(rows >= 5);
}

void TestStandinFiles::deleteTakesTheFileAlong()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QVERIFY2(kMakers.contains(table),
             qPrintable(QStringLiteral("say how the test makes and deletes a row of %1").arg(table)));
    const Maker m = kMakers.value(table);
    YVTestStandin standin;
    QVERIFY(start(standin));
    const auto send = [&](const QString &request, const QString &listKey, const Params &params) {
        return standin.post(request.section(QLatin1Char('/'), 0, 0), request.section(QLatin1Char('/'), 1),
                            listKey, params);
    };
    const auto upload = [&] {
        return standin.upload(m.upload.section(QLatin1Char('/'), 0, 0), m.upload.section(QLatin1Char('/'), 1),
                              QStringLiteral("cmnAttachment"), localFile());
    };
    const YVTestAnswer uploaded = upload();
    QVERIFY2(uploaded.ok(), qPrintable(uploaded.message));
    const QString path = uploaded.record().value(QStringLiteral("filePath")).toString();
    QVERIFY(isStoredPath(path));
    QVERIFY2(!upload().ok(), "the quota holds one file");

    Params add =
        filled(m.params, {{"%code", uploaded.record().value(QStringLiteral("attachCode")).toString()}});
    if (m.rowTable == table)
        add.insert(m.prefix + column, path);
    const YVTestAnswer added = send(m.add, m.listKey, add);
    QVERIFY2(added.ok(), qPrintable(added.message));
    const QString key = added.record().value(m.key).toString();
    QVERIFY(!key.isEmpty());
    if (m.rowTable == table)
        QCOMPARE(standin->record(table, key).value(column).toString(), path);
    QCOMPARE(standin.downloadBytes(path).size(), kFileBytes);

    const YVTestAnswer gone = send(m.remove, QString(), filled(m.removeParams, {{"%key", key}}));
    QVERIFY2(gone.ok(), qPrintable(gone.message));
    QVERIFY(standin->record(m.rowTable, key).isEmpty());
    QVERIFY(standin.downloadBytes(path).isEmpty());
    // No row names it, the records of its upload neither; its room in the quota is free.
    const Declared d = declared();
    QMap<QString, QStringList> naming = d.files;
    for (auto it = d.uploads.cbegin(); it != d.uploads.cend(); ++it)
        naming[it.key()] << it.value();
    for (auto it = naming.cbegin(); it != naming.cend(); ++it) {
        for (const QVariantMap &row : standin->records(it.key())) {
            for (const QString &c : it.value())
                QVERIFY2(row.value(c).toString() != path, qPrintable(it.key() + QLatin1Char('.') + c));
        }
    }
    QVERIFY(upload().ok());
}

// Two employees with one photo: the first deleted, the photo stays for the other, counted still;
// the second deleted, it goes.
void TestStandinFiles::fileAnotherRowNamesStays()
{
    YVTestStandin standin;
    QVERIFY(start(standin));
    const auto upload = [&] {
        return standin.upload("cmn", "YVCmnFile_FileUpload", "cmnAttachment", localFile());
    };
    const QString path = upload().record().value(QStringLiteral("filePath")).toString();
    QVERIFY(isStoredPath(path));
    QStringList employees;
    for (int i = 0; i < 2; ++i) {
        Params add = kMakers.value(QStringLiteral("psn_employee")).params;
        add.insert(QStringLiteral("TDto.photoPath"), path);
        employees << standin.post("psn", "YVPsnInfoAdd_AddPsnInfo", "psnEmployee", add)
                         .record()
                         .value("empNo")
                         .toString();
        QVERIFY(!employees.last().isEmpty());
    }
    QVERIFY(standin.post("psn", "YVPsnInfoList_DeleteEmployeeInfo", QString(), {{"empNo", employees.first()}})
                .ok());
    QCOMPARE(standin.downloadBytes(path).size(), kFileBytes);
    QVERIFY(!upload().ok());
    QVERIFY(standin.post("psn", "YVPsnInfoList_DeleteEmployeeInfo", QString(), {{"empNo", employees.last()}})
                .ok());
    QVERIFY(standin.downloadBytes(path).isEmpty());
    QVERIFY(upload().ok());
}

// An employee's photo replaced by an edit: the old one goes once no row names it, its room in the
// quota free again; the new one stays.
void TestStandinFiles::replacedFileGoes()
{
    YVTestStandin standin;
    // Room for two photos, not three.
    standin.settings().uploadQuotaPerUser = 2 * kFileBytes + kFileBytes / 2;
    QVERIFY(standin.start() &&
            standin.login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok());
    const auto upload = [&] {
        return standin.upload("cmn", "YVCmnFile_FileUpload", "cmnAttachment", localFile());
    };
    const QString before = upload().record().value(QStringLiteral("filePath")).toString();
    QVERIFY(isStoredPath(before));
    Params add = kMakers.value(QStringLiteral("psn_employee")).params;
    add.insert(QStringLiteral("TDto.photoPath"), before);
    const QString empNo =
        standin.post("psn", "YVPsnInfoAdd_AddPsnInfo", "psnEmployee", add).record().value("empNo").toString();
    QVERIFY(!empNo.isEmpty());
    const QString after = upload().record().value(QStringLiteral("filePath")).toString();
    QVERIFY(isStoredPath(after));
    QVERIFY2(!upload().ok(), "the quota holds two files");
    const YVTestAnswer edited =
        standin.post("psn", "YVPsnInfoAdd_EditPsnInfo", QString(), {{"empNo", empNo}, {"photoPath", after}});
    QVERIFY2(edited.ok(), qPrintable(edited.message));
    QCOMPARE(standin->record("psn_employee", empNo).value("photoPath").toString(), after);
    QVERIFY(standin.downloadBytes(before).isEmpty());
    QCOMPARE(standin.downloadBytes(after).size(), kFileBytes);
    QVERIFY(upload().ok());
}

// A row holding a file that goes with another (a reference declared "cascade") takes its file along.
void TestStandinFiles::cascadeTakesTheFilesAlong()
{
    QTemporaryDir dir;
    QFile file(QDir(dir.path()).filePath(QStringLiteral("filetest.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"module": "filetest",
 "tables": {
  "file_parent": {"key": "parentNo", "keyPrefix": "FP", "columns": ["parentNo", "parentName", "companyNo"],
                  "title": "test parents", "titleChn": "测试上级"},
  "file_child": {"key": "childNo", "keyPrefix": "FC", "columns": ["childNo", "parentNo", "scanPath", "companyNo"],
                 "files": ["scanPath"], "references": {"parentNo": "file_parent"}, "onDelete": {"parentNo": "cascade"},
                 "title": "test children", "titleChn": "测试下级"}},
 "routes": [
  {"group": "file", "service": "FileParentAdd", "kind": "add", "table": "file_parent", "listKey": "fileParent",
   "right": "FILE_TEST_ADD", "session": {"companyNo": "companyNo"}},
  {"group": "file", "service": "FileChildAdd", "kind": "add", "table": "file_child", "listKey": "fileChild",
   "right": "FILE_TEST_ADD", "session": {"companyNo": "companyNo"}},
  {"group": "file", "service": "FileParentDel", "kind": "delete", "table": "file_parent", "right": "FILE_TEST_DEL",
   "session": {"companyNo": "companyNo"}}],
 "windows": {"FILE_TEST": ["FILE_TEST_ADD", "FILE_TEST_DEL"]}})");
    file.close();
    YVTestStandin standin;
    standin.addModuleDir(dir.path());
    QVERIFY(start(standin));
    const auto upload = [&] {
        return standin.upload("cmn", "YVCmnFile_FileUpload", "cmnAttachment", localFile());
    };
    const QString path = upload().record().value(QStringLiteral("filePath")).toString();
    QVERIFY(isStoredPath(path));
    const QString parent =
        standin.post("file", "FileParentAdd", "fileParent", {{"TDto.parentName", "Holder"}})
            .record()
            .value("parentNo")
            .toString();
    QVERIFY(!parent.isEmpty());
    const YVTestAnswer child = standin.post("file", "FileChildAdd", "fileChild",
                                            {{"TDto.parentNo", parent}, {"TDto.scanPath", path}});
    QVERIFY2(child.ok(), qPrintable(child.message));
    QVERIFY(standin.post("file", "FileParentDel", QString(), {{"parentNo", parent}}).ok());
    QVERIFY(
        standin->record(QStringLiteral("file_child"), child.record().value("childNo").toString()).isEmpty());
    QVERIFY(standin.downloadBytes(path).isEmpty());
    QVERIFY(upload().ok());
}

void TestStandinFiles::uploadToAFullDiskIsRefusedReadably_data()
{
    QTest::addColumn<Params>("params");
    QTest::addColumn<QString>("message");
    QTest::newRow("English") << Params{}
                             << "The server's disk is full: the upload could not be stored. Ask the server's "
                                "administrator to free space, then send the file again.";
    QTest::newRow("Chinese")
        << Params{{"language", "chn"}}
        << "服务器磁盘已满，无法保存上传的文件。请让服务器管理员释放空间后再发送该文件。";
}

// An upload the disk has no room for, found full while its body still arrives: the rest of the body
// is taken and dropped before the refusal is sent, so that the client, still sending, reads the
// server's sentence instead of a connection reset; nothing of it stays, and once there is room
// again the same upload is stored.
void TestStandinFiles::uploadToAFullDiskIsRefusedReadably()
{
    QFETCH(Params, params);
    QFETCH(QString, message);
    YVTestStandin standin;
    standin.settings().uploadBodyLimit = 8 * kMiB;
    QVERIFY(standin.start());
    QVERIFY(standin.login(QStringLiteral("C001-admin"), YVTestStandin::adminPassword()).ok());
    QTemporaryDir dir;
    const QString local = dir.filePath(QStringLiteral("survey.bin"));
    {
        QFile file(local);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(QByteArray(6 * kMiB, 'x')) == 6 * kMiB);
    }
    const QDir spool(QDir(standin.settings().filesDir).filePath(QStringLiteral(".incoming")));
    const qsizetype files = standin->records(QStringLiteral("sys_file")).size();
    {
        const FullDisk full(kMiB);
        QVERIFY(full.set());
        const YVTestAnswer refused = standin.upload("sys", "YVFileUpload", "sysFile", local, params);
        QCOMPARE(refused.replyStatus, int(YVQSignalObject::StatusFailure));
        QCOMPARE(refused.message, message);
    }
    QCOMPARE(spool.entryList({QStringLiteral("upload-*")}, QDir::Files), QStringList());
    QCOMPARE(standin->records(QStringLiteral("sys_file")).size(), files);
    const YVTestAnswer stored = standin.upload("sys", "YVFileUpload", "sysFile", local, params);
    QVERIFY2(stored.ok(), qPrintable(stored.message));
    QCOMPARE(stored.record().value(QStringLiteral("fileSize")).toString(), QString::number(6 * kMiB));
    QCOMPARE(standin->records(QStringLiteral("sys_file")).size(), files + 1);
}

QTEST_GUILESS_MAIN(TestStandinFiles)
#include "tst_standin_files.moc"
