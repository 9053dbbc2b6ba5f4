// Hand-run benchmark: reply bytes turned into a filled record model, beside the bare JSON parse
// of the same bytes: a table of 10,000 records with 20 text, number and date properties, a tree
// of 10,000 nodes, and a page of 50 records (what a paged list does on every page). Times are
// the thread's CPU time, best of several runs.

#include "YVQDtoHirarchy.h"
#include "YVQDtoModel.h"
#include "YVQDtoObject.h"
#include "YVQJson.h"

#include <QDate>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

// main() picks the columns to sort by number. Counted from 0 in the order declared here, 1 is
// equCode and 9 is deptNo, so a property put in before those changes what the sort figures
// measure.
class EquipmentRecord : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString equNo MEMBER equNo)
    Q_PROPERTY(QString equCode MEMBER equCode)
    Q_PROPERTY(QString equName MEMBER equName)
    Q_PROPERTY(QString equType MEMBER equType)
    Q_PROPERTY(QString maker MEMBER maker)
    Q_PROPERTY(QString model MEMBER model)
    Q_PROPERTY(QString serialNo MEMBER serialNo)
    Q_PROPERTY(QString remark MEMBER remark)
    Q_PROPERTY(int shipNo MEMBER shipNo)
    Q_PROPERTY(int deptNo MEMBER deptNo)
    Q_PROPERTY(qint64 parentNo MEMBER parentNo)
    Q_PROPERTY(qint64 runHours MEMBER runHours)
    Q_PROPERTY(double power MEMBER power)
    Q_PROPERTY(double weight MEMBER weight)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(double rate MEMBER rate)
    Q_PROPERTY(QDate installed MEMBER installed)
    Q_PROPERTY(QDate lastCheck MEMBER lastCheck)
    Q_PROPERTY(QDate nextCheck MEMBER nextCheck)
    Q_PROPERTY(QDate updated MEMBER updated)
public:
    YVQDtoObject *getInstance() override { return new EquipmentRecord; }
    // The property names, and so these fields, match the keys makeReply() writes: a key spelled
    // otherwise would leave its column unfilled.
    QString equNo, equCode, equName, equType, maker, model, serialNo, remark;
    int shipNo = 0, deptNo = 0;
    qint64 parentNo = 0, runHours = 0;
    double power = 0, weight = 0, price = 0, rate = 0;
    QDate installed, lastCheck, nextCheck, updated;
};

// Wraps a list in the three parts of a server reply: rtn, page and list. The numbers in rtn and
// page travel as text, and the list is given as one single page, so 50 records read as page 1 of 1
// with a page size of 50.
static QByteArray envelopeOf(const QJsonArray &list)
{
    QJsonObject envelope;
    const QString count = QString::number(list.size());
    envelope["rtn"] =
        QJsonObject{{"status", "success"}, {"errorCode", ""}, {"message", ""}, {"recordCount", count}};
    envelope["page"] =
        QJsonObject{{"pageCnt", "1"}, {"curPage", "1"}, {"pageSize", count}, {"totalCnt", count}};
    envelope["list"] = list;
    // Compact, without indentation, so that white space adds nothing to the parse times.
    return QJsonDocument(envelope).toJson(QJsonDocument::Compact);
}

// Every value is worked out from the row number and none is random, so two runs of the benchmark
// parse the same bytes.
static QByteArray makeReply(int count)
{
    QJsonArray list;
    const QDate base(2015, 1, 1);
    for (int i = 0; i < count; ++i) {
        QJsonObject record;
        record["equNo"] = QString::number(100000 + i);
        // Padded with zeros to six digits, which makes text order the same as row order: row 42 is
        // EQ-000042 and comes before EQ-000100. The sort that finds its rows already in order
        // depends on this.
        record["equCode"] = QStringLiteral("EQ-%1").arg(i, 6, 10, QChar('0'));
        record["equName"] = QStringLiteral("Main engine cooling pump %1").arg(i);
        record["equType"] = QStringLiteral("PUMP");
        record["maker"] = QStringLiteral("Maker Works Ltd.");
        record["model"] = QStringLiteral("CP-%1").arg(i % 97);
        // Worked out as an int: the last row of the longest list, 19,999, gives 158,372,081. Past
        // row 271,181 the product no longer fits.
        record["serialNo"] = QStringLiteral("SN%1").arg(i * 7919);
        record["remark"] = QStringLiteral("checked by chief engineer");
        record["shipNo"] = i % 40;
        record["deptNo"] = i % 7;
        // Too large for 32 bits, so this column is read as a real 64-bit number.
        record["parentNo"] = qint64(90000000000LL + i);
        record["runHours"] = qint64(i * 13);
        record["power"] = 15.5 + i % 100;
        record["weight"] = 1200.25 + i;
        record["price"] = 99.99 * (i % 50);
        record["rate"] = 0.125 * (i % 8);
        record["installed"] = base.addDays(i % 3000).toString(Qt::ISODate);
        record["lastCheck"] = base.addDays(i % 2000 + 100).toString(Qt::ISODate);
        // 365 days after the same row's lastCheck, as 465 - 100 = 365.
        record["nextCheck"] = base.addDays(i % 2000 + 465).toString(Qt::ISODate);
        record["updated"] = base.addDays(i % 365 + 3000).toString(Qt::ISODate);
        list.append(record);
    }
    return envelopeOf(list);
}

// A tree reply: one root, every node with up to ten children, in breadth-first order.
static QByteArray makeTreeReply(int count)
{
    // Node i hangs under node (i - 1) / 10: nodes 1 to 10 under the root, 11 to 20 under node 1. A
    // parent therefore stands in the list before its children.
    QJsonArray list;
    for (int i = 0; i < count; ++i) {
        const int parent = i == 0 ? 0 : (i - 1) / 10;
        // Counts the steps up to the root: node 25 goes to 2, then to 0, so its level is 2. The
        // root keeps level 0.
        int level = 0;
        for (int n = i; n > 0; n = (n - 1) / 10)
            ++level;
        // Numbers start at 1000, so the root's stdParent of 0 is the number of no node. Node 25 is
        // written as 1025 under 1002.
        list.append(QJsonObject{{"stdNo", 1000 + i},
                                {"stdCode", QStringLiteral("C%1").arg(i)},
                                {"stdType", "EQ"},
                                {"stdName", QStringLiteral("Node %1").arg(i)},
                                {"stdParent", i == 0 ? 0 : 1000 + parent},
                                {"stdLevel", level},
                                {"stdIndex", i % 10},
                                {"stdDesc", "standard equipment"}});
    }
    return envelopeOf(list);
}

// CPU time of this thread in ms: on a shared machine it counts only our own work.
static double cpuMs()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The best of several runs; work returns its own time in ms, so that freeing what it built is
// not counted.
static double bestOf(int runs, const std::function<double()> &work)
{
    // Larger than any time measured, so the first run replaces it. With no runs it would be
    // returned as it is.
    double best = 1e300;
    for (int i = 0; i < runs; ++i)
        best = std::min(best, work());
    return best;
}

// The bare parse of the bytes.
static double parseTime(int runs, const QByteArray &bytes)
{
    return bestOf(runs, [&]() {
        const double start = cpuMs();
        const QJsonDocument document = QJsonDocument::fromJson(bytes);
        const double ms = cpuMs() - start;
        // Looked at after the clock has stopped. A parse that failed early would otherwise pass
        // for a very fast one.
        if (document.object().value("list").toArray().isEmpty())
            std::printf("no list parsed\n");
        return ms;
    });
}

// Measures the table, the tree and the page, each against the bare parse of its own bytes, and
// then sorts and deletes one long list. A ratio of 2 means that filling the model takes twice as
// long as parsing alone.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int count = 10000;
    const QByteArray bytes = makeReply(count);
    const QByteArray page = makeReply(50);
    const QByteArray treeBytes = makeTreeReply(count);

    // Each model is given a pointer to its prototype, so both prototypes are declared here, where
    // they outlive the models made below.
    EquipmentRecord prototype;
    prototype.setKeyProperty("equNo");
    YVQDtoHirarchy treePrototype;
    treePrototype.setShowProperties({"stdName"});
    treePrototype.setCheckableProperty("stdName");

    // Reply bytes (envelope read included) to a filled model.
    auto fillTime = [](int runs, const QByteArray &reply, YVQDtoObject *proto, bool tree, int *items) {
        // Envelope and model are made anew in each run and destroyed after ms has been taken, so
        // neither leftovers of an earlier run nor the clean-up count.
        return bestOf(runs, [&]() {
            const double start = cpuMs();
            YVQReplyEnvelope envelope = YVQReplyEnvelope::read(reply, QStringLiteral("list"));
            YVQDtoModel model(nullptr, proto);
            if (tree)
                model.fillDataToTree(&envelope.data);
            else
                model.fillDataToList(&envelope.data);
            // The clock stops before the items are counted. The count shows that the model was
            // filled: cells for a list, children of the first item for a tree.
            const double ms = cpuMs() - start;
            *items = tree ? model.item(0, 0)->rowCount() : model.rowCount() * model.columnCount();
            return ms;
        });
    };

    const int runs = 7;
    int items = 0;
    const double tableParse = parseTime(runs, bytes);
    const double table = fillTime(runs, bytes, &prototype, false, &items);
    std::printf("table: %d records of 20 properties, %lld bytes, %d cells\n", count,
                static_cast<long long>(bytes.size()), items);
    std::printf("  bare parse %.1f ms, reply to model %.1f ms, ratio %.2f\n", tableParse, table,
                table / tableParse);

    const double treeParse = parseTime(runs, treeBytes);
    const double tree = fillTime(runs, treeBytes, &treePrototype, true, &items);
    std::printf("tree: %d nodes, %lld bytes, %d children under the root\n", count,
                static_cast<long long>(treeBytes.size()), items);
    std::printf("  bare parse %.1f ms, reply to model %.1f ms, ratio %.2f\n", treeParse, tree,
                tree / treeParse);

    // A page of 50 takes far less time than 10,000 records, so more runs are needed for a steady
    // best figure.
    const int pageRuns = 201;
    const double pageParse = parseTime(pageRuns, page);
    const double pageFill = fillTime(pageRuns, page, &prototype, false, &items);
    std::printf("page: 50 records, %lld bytes, %d cells\n", static_cast<long long>(page.size()), items);
    std::printf("  bare parse %.3f ms, reply to model %.3f ms, ratio %.2f\n", pageParse, pageFill,
                pageFill / pageParse);

    // A list of twice the records sorted by a text column as a view sorts it: in the order it
    // has, then the other way round, then by a number; and deleted.
    const QByteArray longBytes = makeReply(2 * count);
    YVQReplyEnvelope envelope = YVQReplyEnvelope::read(longBytes, QStringLiteral("list"));
    // On the heap, so that its deletion can be timed as a step of its own.
    auto *model = new YVQDtoModel(nullptr, &prototype);
    model->fillDataToList(&envelope.data);
    // Lets go of the parsed reply before the sorts and the deletion are timed.
    envelope = YVQReplyEnvelope();
    const auto timed = [](const std::function<void()> &work) {
        const double start = cpuMs();
        work();
        return cpuMs() - start;
    };
    const int code = 1; // equCode, ascending as made
    // Read now because the model is gone by the time the line is printed.
    const int columns = model->columnCount();
    // The order of these steps is part of the measurement: the first sort finds the rows as they
    // were made, the second must turn them all round, and the third starts from that reversed
    // order. Column 9 holds just seven different values (i % 7), so it also has long runs of equal
    // keys. The deletion has to come last.
    const double inOrder = timed([&] { model->sort(code, Qt::AscendingOrder); });
    const double reversed = timed([&] { model->sort(code, Qt::DescendingOrder); });
    const double byNumber = timed([&] { model->sort(9, Qt::AscendingOrder); });
    const double deleted = timed([&] { delete model; });
    std::printf("sort: %d rows of %d columns, in order %.1f ms, reversed %.1f ms, by a number %.1f ms, "
                "then deleted %.1f ms\n",
                2 * count, columns, inOrder, reversed, byNumber, deleted);
    return 0;
}

#include "bench_dtomodel.moc"
