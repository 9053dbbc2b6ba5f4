/*
 * Builds small PNG images and a zip archive in memory and puts them on disk under fixed relative
 * paths. The write step goes through the image table, then the package, and hands each path on
 * together with a function that makes the content, which is called only if the file is missing.
 * Both formats use the same checksum, but zip numbers go out low byte first and PNG numbers high
 * byte first. The drawn images stay in memory for the life of the process, while the package is
 * built anew for each folder that lacks it.
 */
#include "StandinDemoFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <functional>

namespace {

// Works bit by bit without a table: the mask 0u - (crc & 1u) is all ones when the low bit is set
// and zero otherwise, so the polynomial is applied without a branch. Starting from all ones and
// inverting at the end is what both zip and PNG readers expect; empty data gives 0.
quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (const char ch : data) {
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Only the lowest `bytes` bytes are kept, and `bytes` may be at most 4: 0x0800 in two bytes goes
// out as 00 08.
void appendLittleEndian(QByteArray &out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

void appendBigEndian(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

// The length counts the data alone, while the checksum covers the type and the data. So an empty
// chunk has length 0 but still carries a checksum of its four type letters, of which `type` must
// have exactly that many.
void appendChunk(QByteArray &out, const char *type, const QByteArray &data)
{
    appendBigEndian(out, quint32(data.size()));
    const QByteArray body = QByteArray(type, 4) + data;
    out += body;
    appendBigEndian(out, crc32(body));
}

struct DemoFile
{
    const char *path;
    int width;
    int height;
    quint32 rgb;
};

// The stored paths of the demo rows in equ.json, prt.json, mtr.json, psn.json (employee photos)
// and psn-crew.json (a certificate scan, a contract attachment).
const DemoFile kFiles[] = {
    {"0000000000000000000d0001/engine-arrangement.png", 96, 64, 0x1f4e79},
    {"0000000000000000000d0002/booster-pump.png", 64, 80, 0x7f3f00},
    {"0000000000000000000d0003/injection-valve.png", 48, 48, 0x2e7d32},
    {"0000000000000000000d0004/mooring-rope.png", 64, 48, 0x6a1b9a},
    {"0000000000000000000f0001/photo.png", 120, 120, 0x3949ab},
    {"0000000000000000000f0002/photo.png", 120, 120, 0xc62828},
    {"0000000000000000000f0101/coc-wang.png", 160, 112, 0x00695c},
    {"0000000000000000000f0201/contract-wang.png", 112, 160, 0x5d4037},
};

// The ship's package the demo log of sync.json names.
const char *const kPackage = "0000000000000000000e0001/S001_ship_5.zip";

} // namespace

QByteArray StandinDemoFiles::zip(const QList<QPair<QString, QByteArray>> &entries, const QDateTime &made)
{
    // The entries' time and date as zip keeps them (MS-DOS form: two-second steps, years from 1980).
    const QDateTime local = made.toLocalTime();
    // The year has seven bits counted from 1980, so 2107 (127) is the last that fits. An invalid
    // or outlying time falls back whole, date and time of day together.
    const bool datable = local.isValid() && local.date().year() >= 1980 && local.date().year() <= 2107;
    const QDate day = datable ? local.date() : QDate(1980, 1, 1);
    const QTime time = datable ? local.time() : QTime(0, 0);
    // Hours start at bit 11, minutes at bit 5, and seconds are halved: 13:45:31 gives 26624 + 1440
    // + 15 = 28079, read back as 13:45:30.
    const quint32 dosTime = quint32(time.hour() << 11 | time.minute() << 5 | time.second() / 2);
    const quint32 dosDate = quint32((day.year() - 1980) << 9 | day.month() << 5 | day.day());
    QByteArray out;
    QByteArray directory;
    for (const auto &entry : entries) {
        const QByteArray name = entry.first.toUtf8();
        const QByteArray &data = entry.second;
        const quint32 crc = crc32(data);
        // Taken before the local header is appended, since the directory record must point at that
        // header's first byte.
        const quint32 offset = quint32(out.size());
        // Local header: version 2.0, UTF-8 names, stored, its time and date, sizes known.
        appendLittleEndian(out, 0x04034b50u, 4);
        appendLittleEndian(out, 20, 2);
        appendLittleEndian(out, 0x0800, 2);
        appendLittleEndian(out, 0, 2);
        appendLittleEndian(out, dosTime, 2);
        appendLittleEndian(out, dosDate, 2);
        appendLittleEndian(out, crc, 4);
        // The packed and the unpacked size are the same number, because the data is stored as it
        // is.
        appendLittleEndian(out, quint32(data.size()), 4);
        appendLittleEndian(out, quint32(data.size()), 4);
        appendLittleEndian(out, quint32(name.size()), 2);
        appendLittleEndian(out, 0, 2);
        out += name;
        out += data;
        // The directory record repeats the local header's values and must agree with them. It is
        // gathered apart because the directory follows the data of the last entry.
        appendLittleEndian(directory, 0x02014b50u, 4);
        appendLittleEndian(directory, 20, 2);
        appendLittleEndian(directory, 20, 2);
        appendLittleEndian(directory, 0x0800, 2);
        appendLittleEndian(directory, 0, 2);
        appendLittleEndian(directory, dosTime, 2);
        appendLittleEndian(directory, dosDate, 2);
        appendLittleEndian(directory, crc, 4);
        appendLittleEndian(directory, quint32(data.size()), 4);
        appendLittleEndian(directory, quint32(data.size()), 4);
        appendLittleEndian(directory, quint32(name.size()), 2);
        appendLittleEndian(directory, 0, 2); // extra
        appendLittleEndian(directory, 0, 2); // comment
        appendLittleEndian(directory, 0, 2); // disk
        appendLittleEndian(directory, 0, 2); // internal attributes
        appendLittleEndian(directory, 0, 4); // external attributes
        appendLittleEndian(directory, offset, 4);
        directory += name;
    }
    // Must be read before the directory is appended, or it would point past it.
    const quint32 directoryOffset = quint32(out.size());
    out += directory;
    appendLittleEndian(out, 0x06054b50u, 4);
    appendLittleEndian(out, 0, 2);
    appendLittleEndian(out, 0, 2);
    appendLittleEndian(out, quint32(entries.size()), 2);
    appendLittleEndian(out, quint32(entries.size()), 2);
    appendLittleEndian(out, quint32(directory.size()), 4);
    appendLittleEndian(out, directoryOffset, 4);
    appendLittleEndian(out, 0, 2);
    return out;
}

QByteArray StandinDemoFiles::png(int width, int height, quint32 rgb)
{
    // Each row: a filter byte (none), then three bytes a pixel.
    const qsizetype stride = qsizetype(width) * 3 + 1;
    // Left unfilled because the loops below write each of its bytes: a 48 by 48 image takes 145 *
    // 48 = 6960.
    QByteArray raw(stride * height, Qt::Uninitialized);
    char *pixel = raw.data();
    for (int y = 0; y < height; ++y) {
        *pixel++ = '\0';
        for (int x = 0; x < width; ++x) {
            // The diagonal is tested in whole numbers, so it is dotted where the sides differ: at
            // 96 by 64 it meets (3, 2) and (6, 4) but no pixel of row 1, while a square image gets
            // an unbroken line.
            const bool ink = x == 0 || y == 0 || x == width - 1 || y == height - 1 || x * height == y * width;
            const quint32 c = ink ? rgb : 0xf4f1e8;
            *pixel++ = char(c >> 16);
            *pixel++ = char(c >> 8);
            *pixel++ = char(c);
        }
    }
    QByteArray header;
    appendBigEndian(header, quint32(width));
    appendBigEndian(header, quint32(height));
    header.append(char(8)).append(char(2)).append(char(0)).append(char(0)).append(char(0)); // 8-bit RGB
    // qCompress gives a zlib stream after a four-byte length of its own.
    const QByteArray zlib = qCompress(raw).mid(4);
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    appendChunk(out, "IHDR", header);
    appendChunk(out, "IDAT", zlib);
    appendChunk(out, "IEND", QByteArray());
    return out;
}

namespace {

// The content is made only for a file that is missing.
bool writeOnce(const QString &filesDir, const char *path, const std::function<QByteArray()> &data,
               QString *error)
{
    const QString target = QDir(filesDir).filePath(QString::fromLatin1(path));
    if (QFileInfo::exists(target))
        return true;
    // The target appears only at commit, so a failed write leaves no partial file that the check
    // above would take for a finished one on the next run. The folder is made first, as opening
    // does not create it.
    QSaveFile file(target);
    if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !file.open(QIODevice::WriteOnly) ||
        file.write(data()) < 0 || !file.commit()) {
        if (error)
            *error = QStringLiteral("cannot write the demo file %1").arg(target);
        return false;
    }
    return true;
}

} // namespace

QStringList StandinDemoFiles::paths()
{
    QStringList out;
    for (const DemoFile &f : kFiles)
        out << QString::fromLatin1(f.path);
    out << QString::fromLatin1(kPackage);
    return out;
}

// Stops at the first file that fails. Those already written stay, and a later call passes over
// them and goes on with the missing ones.
bool StandinDemoFiles::write(const QString &filesDir, QString *error)
{
    // Drawn once per process, when a file is first missing: every stand-in a test program starts
    // on a new folder writes them.
    const auto image = [](int i) {
        // The first call draws the whole table, even if a single image is missing. The list keeps
        // the table's order, so one index serves for both the path and the picture.
        static const QList<QByteArray> images = [] {
            QList<QByteArray> out;
            for (const DemoFile &f : kFiles)
                out << png(f.width, f.height, f.rgb);
            return out;
        }();
        return images.at(i);
    };
    for (int i = 0; i < int(std::size(kFiles)); ++i) {
        if (!writeOnce(filesDir, kFiles[i].path, [&image, i] { return image(i); }, error))
            return false;
    }
    return writeOnce(
        filesDir, kPackage,
        [] {
            const QByteArray manifest = "{\"shipNo\": \"S001\", \"logNo\": \"5\", \"from\": \"ship\"}\n";
            // Dated with the moment of writing, so packages made at different times differ in
            // their bytes though the manifest is the same.
            return zip({{QStringLiteral("manifest.json"), manifest}}, QDateTime::currentDateTime());
        },
        error);
}
