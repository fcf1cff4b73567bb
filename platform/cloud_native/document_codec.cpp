#include "platform/cloud_native/document_codec.h"

#include "platform/cloud/values.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QVariantList>

#include <algorithm>
#include <cstring>

namespace quillory::cloud_native {
namespace {

// A tag from the private range: "microseconds since the epoch".
constexpr auto kTimestampTag = QCborTag(0x51554c54);

// Writes CBOR straight into one byte array: the shortest heads, definite lengths, strings as UTF-8 text
// and doubles as 64-bit floats, which are the bytes QCborValue::toCbor gives for the same tree (stored
// documents are compared by their bytes), without building that tree first.
class CborWriter {
public:
    explicit CborWriter(QByteArray& out) : out_(out) {}

    void map(const QVariantMap& map) {
        head(kMap, quint64(map.size()));
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            text(it.key());
            value(it.value());
        }
    }

private:
    enum Major : quint8 {
        kUnsigned = 0,
        kNegative = 1,
        kText = 3,
        kArray = 4,
        kMap = 5,
        kTag = 6,
        kSimple = 7
    };

    void value(const QVariant& value) {
        switch (value.typeId()) {
            case QMetaType::Bool:
                out_.append(char(value.toBool() ? 0xf5 : 0xf4));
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
                out_.append(char(0xf6));  // null
        }
    }

    void integer(qint64 number) {
        // A negative n is written as -1 - n, which keeps every qint64 in range.
        if (number >= 0)
            head(kUnsigned, quint64(number));
        else
            head(kNegative, ~quint64(number));
    }

    void floating(double number) {
        out_.append(char(kSimple << 5 | 27));
        quint64 bits;
        std::memcpy(&bits, &number, sizeof bits);
        bigEndian(bits, 8);
    }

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

QVariant fromCbor(const QCborValue& value);

QVariantMap mapFromCbor(const QCborMap& map) {
    QVariantMap out;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        out.insert(it.key().toString(), fromCbor(it.value()));
    return out;
}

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
    QCborParserError error;
    const QCborValue value = QCborValue::fromCbor(bytes, &error);
    if (error.error != QCborError::NoError || !value.isMap()) {
        throw cloud::CloudError(QStringLiteral("data-loss"),
                                QStringLiteral("A stored document cannot be read."));
    }
    return mapFromCbor(value.toMap());
}

}  // namespace quillory::cloud_native
