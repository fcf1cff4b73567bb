/*
 * Turns a document's field map into CBOR bytes and back. encodeDocumentInto empties the target
 * array and lets CborWriter append a map head, then each field name as text and each value by its
 * QVariant type. decodeDocument first tries CborReader, a forward cursor that accepts only what
 * the writer produces. It falls back to QCborValue parsing with mapFromCbor and fromCbor, and
 * throws "data-loss" when that parse fails or the top item is not a map.
 */
#include "platform/cloud_native/document_codec.h"

#include "platform/cloud/values.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QStringDecoder>
#include <QVariantList>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

namespace quillory::cloud_native {
namespace {

// A tag from the private range: "microseconds since the epoch".
constexpr auto kTimestampTag = QCborTag(0x51554c54);

// The major types of a CBOR head (its top three bits), and the simple values of major type 7 this store
// writes (its low five bits).
enum Major : quint8 { kUnsigned = 0, kNegative = 1, kText = 3, kArray = 4, kMap = 5, kTag = 6, kSimple = 7 };
// 20, 21 and 22 are CBOR's false, true and null; 27 is the extra value that announces an 8-byte
// float after the head.
enum SimpleValue : quint8 { kFalse = 20, kTrue = 21, kNull = 22, kDouble = 27 };

// The head byte of a simple value puts major 7 in the top three bits and the value below, so kTrue
// (21) gives 0xE0 | 21 = 0xF5.
constexpr char simpleByte(SimpleValue value) {
    return char(kSimple << 5 | value);
}

// Writes CBOR straight into one byte array: the shortest heads, definite lengths, strings as UTF-8 text
// and doubles as 64-bit floats, which are the bytes QCborValue::toCbor gives for the same tree (stored
// documents are compared by their bytes), without building that tree first.
class CborWriter {
public:
    explicit CborWriter(QByteArray& out) : out_(out) {}

    // Fields go out in QVariantMap's key order, which is sorted, so the same map gives the same
    // bytes whatever order it was built in.
    void map(const QVariantMap& map) {
        head(kMap, quint64(map.size()));
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            text(it.key());
            value(it.value());
        }
    }

private:

    // Chooses by exact type id, so integers must arrive as qint64. Any other type that is not a
    // Timestamp is written as null, a plain int included.
    void value(const QVariant& value) {
        switch (value.typeId()) {
            case QMetaType::Bool:
                out_.append(simpleByte(value.toBool() ? kTrue : kFalse));
                return;
            case QMetaType::LongLong:
                integer(value.toLongLong());
                return;
            case QMetaType::Double:
                floating(value.toDouble());
                return;
            case QMetaType::QString:
                text(value.toString());
                return;
            case QMetaType::QVariantList: {
                const QVariantList list = value.toList();
                head(kArray, quint64(list.size()));
                for (const QVariant& element : list)
                    this->value(element);
                return;
            }
            case QMetaType::QVariantMap:
                map(value.toMap());
                return;
            default:
                if (value.typeId() == qMetaTypeId<cloud::Timestamp>()) {
                    head(kTag, quint64(kTimestampTag));
                    integer(value.value<cloud::Timestamp>().microsSinceEpoch);
                    return;
                }
                out_.append(simpleByte(kNull));
        }
    }

    // For example, -1 is written as major 1 with argument 0, -5 with argument 4, and the most
    // negative qint64 with 2^63 - 1.
    void integer(qint64 number) {
        // A negative n is written as -1 - n, which keeps every qint64 in range.
        if (number >= 0)
            head(kUnsigned, quint64(number));
        else
            head(kNegative, ~quint64(number));
    }

    // Every double takes the full nine bytes, never a shorter float. That keeps 1.0 apart from the
    // integer 1, and the reader needs only the 64-bit case.
    void floating(double number) {
        out_.append(simpleByte(kDouble));
        quint64 bits;
        std::memcpy(&bits, &number, sizeof bits);
        bigEndian(bits, 8);
    }

    // The head's length counts UTF-8 bytes. For non-ASCII text it therefore comes from the
    // converted copy, since QString::size counts UTF-16 units.
    void text(const QString& string) {
        // Field names and most values are ASCII: their UTF-8 is their characters, written without a copy.
        const bool ascii =
            std::all_of(string.cbegin(), string.cend(), [](QChar c) { return c.unicode() < 0x80; });
        if (!ascii) {
            const QByteArray utf8 = string.toUtf8();
            head(kText, quint64(utf8.size()));
            out_.append(utf8);
            return;
        }
        head(kText, quint64(string.size()));
        const qsizetype start = out_.size();
        out_.resize(start + string.size());
        std::transform(string.cbegin(), string.cend(), out_.begin() + start,
                       [](QChar c) { return char(c.unicode()); });
    }

    // Uses the shortest head the argument fits. Below 24 it lives in the first byte; otherwise
    // extra 24 to 27 announce 1, 2, 4 or 8 following bytes. An unsigned 300 gives 0x19 0x01 0x2C,
    // and 23 gives the single byte 0x17.
    void head(Major major, quint64 argument) {
        const auto first = [&](int extra) { out_.append(char(major << 5 | extra)); };
        if (argument < 24) {
            first(int(argument));
        } else if (argument <= 0xff) {
            first(24);
            bigEndian(argument, 1);
        } else if (argument <= 0xffff) {
            first(25);
            bigEndian(argument, 2);
        } else if (argument <= 0xffffffff) {
            first(26);
            bigEndian(argument, 4);
        } else {
            first(27);
            bigEndian(argument, 8);
        }
    }

    void bigEndian(quint64 value, int bytes) {
        for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
            out_.append(char(value >> shift & 0xff));
    }

    QByteArray& out_;
};

// Reads what CborWriter writes straight into QVariants. Going through a QCborValue tree first took most of
// the time of reading a collection. Anything the writer never writes (indefinite lengths, half floats,
// byte strings, other tags, integers beyond qint64, deep nesting) makes it give up, and the document is
// read the general way instead, so such bytes read exactly as they always have.
class CborReader {
public:
    explicit CborReader(const QByteArray& bytes) : next_(bytes.constData()), end_(next_ + bytes.size()) {}

    // Succeeds only when the bytes hold exactly one top-level map. A different first item, a
    // failure inside it, or bytes left after it all give nullopt.
    std::optional<QVariantMap> document() {
        Head first;
        QVariantMap fields;
        if (!head(first) || first.major != kMap || !mapBody(first.argument, fields, 0) || next_ != end_)
            return std::nullopt;
        return fields;
    }

private:
    static constexpr int kMaxDepth = 64;

    struct Head {
        quint8 major = 0;
        quint8 extra = 0;
        quint64 argument = 0;
    };

    // Extra values 24 to 27 take 1 << (extra - 24) following bytes, so 26 reads four. Extras 28 to
    // 31, which include indefinite lengths, fail, as does a head cut short. For major 7 with extra
    // 27 the argument is a double's raw bits.
    bool head(Head& read) {
        if (next_ == end_)
            return false;
        const auto first = quint8(*next_++);
        read.major = first >> 5;
        read.extra = first & 0x1f;
        if (read.extra < 24) {
            read.argument = read.extra;
            return true;
        }
        if (read.extra > 27)
            return false;
        const int size = 1 << (read.extra - 24);
        if (end_ - next_ < size)
            return false;
        read.argument = 0;
        for (int i = 0; i < size; ++i)
            read.argument = read.argument << 8 | quint8(next_[i]);
        next_ += size;
        return true;
    }

    // The length is checked against the bytes left before the cursor moves, so the qsizetype casts
    // stay within the array. All-ASCII text takes the Latin-1 path; other text is decoded as
    // strict UTF-8, and an invalid sequence fails.
    bool text(quint64 length, QString& out) {
        if (quint64(end_ - next_) < length)
            return false;
        const char* start = next_;
        next_ += length;
        if (std::all_of(start, next_, [](char c) { return quint8(c) < 0x80; })) {
            out = QString::fromLatin1(start, qsizetype(length));
            return true;
        }
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        out = utf8(QByteArrayView(start, qsizetype(length)));
        return !utf8.hasError();
    }

    // Reads count pairs of a text key and a value. A non-text key fails; a repeated key overwrites
    // the earlier value, so the last one wins.
    bool mapBody(quint64 count, QVariantMap& out, int depth) {
        for (quint64 i = 0; i < count; ++i) {
            Head key;
            QString name;
            QVariant field;
            if (!head(key) || key.major != kText || !text(key.argument, name) || !value(field, depth))
                return false;
            out.insert(name, field);
        }
        return true;
    }

    // Arguments above qint64's maximum fail, leaving them to the general parser. For major 1, ~
    // undoes the writer: argument 4 gives -5.
    static bool integer(const Head& read, qint64& out) {
        if (read.argument > quint64(std::numeric_limits<qint64>::max()))
            return false;
        // A negative n is stored as -1 - n.
        out = read.major == kUnsigned ? qint64(read.argument) : ~qint64(read.argument);
        return true;
    }

    // depth is 0 for a document's own fields and grows by one per enclosing array or map. Nesting
    // past kMaxDepth is left to the general parser.
    bool value(QVariant& out, int depth) {
        Head read;
        if (!head(read) || depth > kMaxDepth)
            return false;
        switch (read.major) {
            case kUnsigned:
            case kNegative: {
                qint64 number = 0;
                if (!integer(read, number))
                    return false;
                out = number;
                return true;
            }
            case kText: {
                QString string;
                if (!text(read.argument, string))
                    return false;
                out = string;
                return true;
            }
            case kArray: {
                QVariantList list;
                // Every element takes at least a byte: a count beyond the bytes left fails as they run out.
                list.reserve(qsizetype(std::min<quint64>(read.argument, quint64(end_ - next_))));
                for (quint64 i = 0; i < read.argument; ++i) {
                    if (!value(list.emplace_back(), depth + 1))
                        return false;
                }
                out = list;
                return true;
            }
            case kMap: {
                QVariantMap map;
                if (!mapBody(read.argument, map, depth + 1))
                    return false;
                out = map;
                return true;
            }
            // Accepts only the timestamp tag wrapping an integer that fits qint64; any other tag
            // or tagged item fails.
            case kTag: {
                Head micros;
                qint64 number = 0;
                if (read.argument != quint64(kTimestampTag) || !head(micros) ||
                    (micros.major != kUnsigned && micros.major != kNegative) || !integer(micros, number))
                    return false;
                out = QVariant::fromValue(cloud::Timestamp{number});
                return true;
            }
            case kSimple:
                return simple(read, out);
            default:
                return false;
        }
    }

    // Accepts extra values 20, 21, 22 and 27 only. For 27 head has already gathered eight bytes,
    // and copying them into a double reverses CborWriter::floating. Undefined, half and single
    // floats fail.
    static bool simple(const Head& read, QVariant& out) {
        switch (read.extra) {
            case kFalse:
                out = false;
                return true;
            case kTrue:
                out = true;
                return true;
            case kNull:
                out = QVariant::fromValue(nullptr);
                return true;
            case kDouble: {
                double number = 0;
                std::memcpy(&number, &read.argument, sizeof number);
                out = number;
                return true;
            }
            default:
                return false;
        }
    }

    const char* next_;
    const char* end_;
};

QVariant fromCbor(const QCborValue& value);

// A key that is not text has no string value, so QCborValue::toString gives it an empty name.
QVariantMap mapFromCbor(const QCborMap& map) {
    QVariantMap out;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        out.insert(it.key().toString(), fromCbor(it.value()));
    return out;
}

// Other CBOR types, null, byte strings and tags other than the timestamp tag included, become a
// QVariant holding nullptr.
QVariant fromCbor(const QCborValue& value) {
    switch (value.type()) {
        case QCborValue::False:
            return false;
        case QCborValue::True:
            return true;
        case QCborValue::Integer:
            return value.toInteger();
        case QCborValue::Double:
            return value.toDouble();
        case QCborValue::String:
            return value.toString();
        case QCborValue::Array: {
            QVariantList out;
            const QCborArray array = value.toArray();
            out.reserve(array.size());
            for (const QCborValue& element : array)
                out.append(fromCbor(element));
            return out;
        }
        case QCborValue::Map:
            return mapFromCbor(value.toMap());
        case QCborValue::Tag:
            if (value.tag() == kTimestampTag) {
                return QVariant::fromValue(cloud::Timestamp{value.taggedValue().toInteger()});
            }
            return QVariant::fromValue(nullptr);
        default:
            return QVariant::fromValue(nullptr);
    }
}

}  // namespace

QByteArray encodeDocument(const QVariantMap& data) {
    QByteArray bytes;
    encodeDocumentInto(data, bytes);
    return bytes;
}

void encodeDocumentInto(const QVariantMap& data, QByteArray& bytes) {
    bytes.resize(0);
    CborWriter(bytes).map(data);
}

QVariantMap decodeDocument(const QByteArray& bytes) {
    if (auto fields = CborReader(bytes).document())
        return *std::move(fields);
    QCborParserError error;
    const QCborValue value = QCborValue::fromCbor(bytes, &error);
    // Bytes the fast reader rejected but QCborValue accepts still decode here, through the looser
    // conversions of fromCbor.
    if (error.error != QCborError::NoError || !value.isMap()) {
        throw cloud::CloudError(QStringLiteral("data-loss"),
                                QStringLiteral("A stored document cannot be read."));
    }
    return mapFromCbor(value.toMap());
}

}  // namespace quillory::cloud_native
