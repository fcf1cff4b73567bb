/*
 * Turns a zip workbook into its named parts and back, refusing any archive that is not whole.
 * readPackage starts from the end-of-directory record at the very end of the bytes, walks each
 * central directory entry and follows its offset to the local header to reach the stored bytes,
 * which are then inflated, checksummed and, for XML and relationship parts, parsed. Every field
 * read goes through Fields, so a cut or garbled file throws "write-failed" instead of reading past
 * its end. writePackage deflates each part, writes its local header and data, and collects
 * directory entries alongside, then appends the directory and its end record.
 */
#include "platform/xlsx/workbook_package.h"

#include "platform/xlsx/workbook_error.h"

#include <QXmlStreamReader>
#include <QtEndian>

#include <zlib.h>

namespace quillory::xlsx {
namespace {

constexpr quint32 kLocalHeader = 0x04034b50;
constexpr quint32 kDirectoryEntry = 0x02014b50;
constexpr quint32 kEndOfDirectory = 0x06054b50;
constexpr qsizetype kLocalHeaderSize = 30;
constexpr qsizetype kDirectoryEntrySize = 46;
constexpr qsizetype kEndOfDirectorySize = 22;
constexpr quint16 kStored = 0;
constexpr quint16 kDeflated = 8;
constexpr quint16 kVersion = 20;               // the zip version that knows deflated parts
constexpr quint16 kFirstOfJanuary1980 = 0x21;  // the earliest day a zip can hold: no time is written

// Logs the specific reason and returns, rather than throws, the single general error the teacher
// sees; every caller writes `throw broken(...)`.
WorkbookError broken(const char* why) {
    qWarning("The workbook file is not whole: %s.", why);
    return WorkbookError(QStringLiteral("write-failed"), QStringLiteral("엑셀 파일을 만들지 못했어요."));
}

// The archive's little-endian fields, each read only inside its bytes.
class Fields {
public:
    explicit Fields(const QByteArray& bytes) : bytes_(bytes) {}

    quint16 u16(qsizetype at) const { return qFromLittleEndian<quint16>(inside(at, 2)); }
    quint32 u32(qsizetype at) const { return qFromLittleEndian<quint32>(inside(at, 4)); }
    QByteArray bytes(qsizetype at, qsizetype size) const { return QByteArray(inside(at, size), size); }

private:
    const char* inside(qsizetype at, qsizetype size) const {
        // Compared as `at > size() - size` so the sum `at + size` is never formed. Example: in a
        // 22-byte buffer a 4-byte read at 20 gives 20 > 18 and throws.
        if (at < 0 || at > bytes_.size() - size)
            throw broken("a field lies outside the file");
        return bytes_.constData() + at;
    }

    // Only a reference, so a Fields must not outlive the array it was built on.
    const QByteArray& bytes_;
};

void put16(QByteArray& bytes, quint16 value) {
    const quint16 little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

void put32(QByteArray& bytes, quint32 value) {
    const quint32 little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

quint32 checksumOf(const QByteArray& content) {
    return quint32(crc32(0, reinterpret_cast<const Bytef*>(content.constData()), uInt(content.size())));
}

// Negative window bits select raw deflate with no zlib header, the form a zip stores. The output
// buffer is exactly the recorded size, so content that is longer fails to reach the stream end and
// content that is shorter fails the total_out check.
QByteArray inflated(const QByteArray& compressed, qsizetype size) {
    QByteArray content(size, Qt::Uninitialized);
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        throw broken("no decompressor");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(content.data());
    stream.avail_out = uInt(size);
    const bool whole = inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.total_out == uLong(size);
    inflateEnd(&stream);
    if (!whole)
        throw broken("a part does not decompress to its size");
    return content;
}

QByteArray deflated(const QByteArray& content) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw broken("no compressor");
    // deflateBound gives room for the whole output, so the single Z_FINISH call below can end the
    // stream; the buffer is then cut down to what was written.
    QByteArray compressed(qsizetype(deflateBound(&stream, uLong(content.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.constData()));
    stream.avail_in = uInt(content.size());
    stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
    stream.avail_out = uInt(compressed.size());
    const bool whole = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    compressed.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    if (!whole)
        throw broken("a part does not compress");
    return compressed;
}

bool isWellFormedXml(const QByteArray& content) {
    QXmlStreamReader reader(content);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

PackagePart readPart(const Fields& fields, qsizetype entry) {
    const quint16 method = fields.u16(entry + 10);
    const quint32 checksum = fields.u32(entry + 16);
    const qsizetype compressedSize = fields.u32(entry + 20);
    const qsizetype size = fields.u32(entry + 24);
    const qsizetype local = fields.u32(entry + 42);
    // The name follows the directory entry's fixed 46 bytes; its length sits at offset 28.
    PackagePart part{fields.bytes(entry + kDirectoryEntrySize, fields.u16(entry + 28)), {}};
    if (fields.u32(local) != kLocalHeader)
        throw broken("a part is missing");
    // The data begins after the local header's fixed 30 bytes plus the local header's own name and
    // extra-field lengths, which may differ from the directory's.
    const QByteArray stored = fields.bytes(
        local + kLocalHeaderSize + fields.u16(local + 26) + fields.u16(local + 28), compressedSize);
    if (method == kDeflated) {
        part.content = inflated(stored, size);
    } else if (method == kStored && compressedSize == size) {
        part.content = stored;
    } else {
        throw broken("a part is kept in an unknown way");
    }
    // The checksum covers the uncompressed content.
    if (checksumOf(part.content) != checksum)
        throw broken("a part fails its checksum");
    if ((part.name.endsWith(".xml") || part.name.endsWith(".rels")) && !isWellFormedXml(part.content))
        throw broken("a part is no whole XML");
    return part;
}

}  // namespace

QList<PackagePart> readPackage(const QByteArray& archive) {
    const Fields fields(archive);
    // The library writes no archive comment, so the directory's end closes the file.
    const qsizetype end = archive.size() - kEndOfDirectorySize;
    // Example: a 1000-byte archive must carry the end record at 978, with a zero comment length at
    // its offset 20.
    if (fields.u32(end) != kEndOfDirectory || fields.u16(end + 20) != 0)
        throw broken("the directory's end is missing");
    QList<PackagePart> parts;
    // Offset 16 holds where the directory starts, and offset 10 holds the total number of its
    // entries.
    qsizetype entry = fields.u32(end + 16);
    for (int count = fields.u16(end + 10); count > 0; --count) {
        if (fields.u32(entry) != kDirectoryEntry)
            throw broken("a directory entry is missing");
        parts.append(readPart(fields, entry));
        // Each entry is its fixed 46 bytes followed by its name, extra field and comment, whose
        // lengths sit at offsets 28, 30 and 32.
        entry +=
            kDirectoryEntrySize + fields.u16(entry + 28) + fields.u16(entry + 30) + fields.u16(entry + 32);
    }
    return parts;
}

QByteArray writePackage(const QList<PackagePart>& parts) {
    QByteArray archive;
    QByteArray directory;
    for (const PackagePart& part : parts) {
        const QByteArray compressed = deflated(part.content);
        // What the part's header and its directory entry share, from the version on.
        QByteArray described;
        // These 26 bytes follow the 4-byte signature to make the 30-byte local header; in the
        // 46-byte directory entry they follow the signature and the version-made-by field.
        put16(described, kVersion);
        put16(described, 0);  // no flags
        put16(described, kDeflated);
        put16(described, 0);  // time
        put16(described, kFirstOfJanuary1980);
        put32(described, checksumOf(part.content));
        put32(described, quint32(compressed.size()));
        put32(described, quint32(part.content.size()));
        put16(described, quint16(part.name.size()));
        put16(described, 0);  // no extra field

        put32(directory, kDirectoryEntry);
        put16(directory, kVersion);
        directory += described;
        put16(directory, 0);  // no comment
        put16(directory, 0);  // on the first disk
        put16(directory, 0);  // internal attributes
        put32(directory, 0);  // external attributes
        // Taken before this part is appended, so it is the offset where this part's local header
        // signature lands.
        put32(directory, quint32(archive.size()));
        directory += part.name;

        put32(archive, kLocalHeader);
        archive += described;
        archive += part.name;
        archive += compressed;
    }
    // The directory follows the last part's data, so its offset is the archive's size at this
    // point.
    const quint32 directoryOffset = quint32(archive.size());
    archive += directory;
    put32(archive, kEndOfDirectory);
    put16(archive, 0);  // this disk
    put16(archive, 0);  // the directory's disk
    put16(archive, quint16(parts.size()));
    put16(archive, quint16(parts.size()));
    put32(archive, quint32(directory.size()));
    put32(archive, directoryOffset);
    put16(archive, 0);  // no comment
    return archive;
}

}  // namespace quillory::xlsx
