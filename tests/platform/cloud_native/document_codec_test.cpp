#include "platform/cloud_native/document_codec.h"
#include "platform/cloud/values.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>

#include <gtest/gtest.h>

#include <limits>
#include <string_view>

namespace quillory::cloud_native {
namespace {

// How documents were encoded before the writer: through a QCborValue tree. Stored files hold these bytes and
// unchanged writes are recognised by comparing them, so the writer must give exactly the same.
QCborValue throughTree(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool();
        case QMetaType::LongLong:
            return value.toLongLong();
        case QMetaType::Double:
            return value.toDouble();
        case QMetaType::QString:
            return value.toString();
        case QMetaType::QVariantList: {
            QCborArray array;
            for (const QVariant& element : value.toList())
                array.append(throughTree(element));
            return array;
        }
        case QMetaType::QVariantMap: {
            QCborMap map;
            const QVariantMap fields = value.toMap();
            for (auto it = fields.cbegin(); it != fields.cend(); ++it)
                map.insert(it.key(), throughTree(it.value()));
            return map;
        }
        default:
            if (value.typeId() == qMetaTypeId<cloud::Timestamp>())
                return QCborValue(QCborTag(0x51554c54), value.value<cloud::Timestamp>().microsSinceEpoch);
            return QCborValue(QCborValue::Null);
    }
}

QVariant timestamp(qint64 micros) {
    return QVariant::fromValue(cloud::Timestamp{micros});
}

TEST(DocumentCodecTest, GivesTheBytesOfTheTreeEncodingAndReadsThemBack) {
    const QString longText(70'000, QChar(u'가'));
    const QString loneSurrogate = QStringLiteral("a") + QChar(0xd800) + QStringLiteral("b");
    const std::vector<QVariant> values = {
        true, false, QVariant::fromValue(nullptr),
        // Integers at every head size, both signs.
        qint64(0), qint64(23), qint64(24), qint64(255), qint64(256), qint64(65535), qint64(65536),
        qint64(4294967295LL), qint64(4294967296LL), std::numeric_limits<qint64>::max(), qint64(-1),
        qint64(-24), qint64(-25), qint64(-256), qint64(-257), qint64(-65537),
        std::numeric_limits<qint64>::min(), 0.0, -0.0, 1.5, 1e300, std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(), QString(), QStringLiteral("국어"), QString(23, u'x'),
        QString(300, u'x'), longText, loneSurrogate, timestamp(0), timestamp(1'780'000'000'000'000LL),
        timestamp(-5), QVariantList{},
        QVariantList{qint64(1), QStringLiteral("둘"), QVariantList{QVariantMap{{"a", 1.0}}}},
        QVariantList(30, qint64(7)), QVariantMap{}, QVariant::fromValue(QDate(2026, 3, 2)),  // unknown: null
    };
    for (const QVariant& value : values) {
        SCOPED_TRACE(value.typeName() + std::string(": ") + value.toString().left(20).toStdString());
        const QVariantMap document{{"value", value}, {"과목", value}, {QString(40, u'k'), qint64(1)}};
        const QByteArray bytes = encodeDocument(document);
        EXPECT_EQ(bytes, QCborValue(throughTree(document)).toCbor());
        if (value.typeId() == QMetaType::Double && std::isnan(value.toDouble()))
            continue;  // NaN never equals itself
        if (value.typeId() == QMetaType::QDate || loneSurrogate == value.toString())
            continue;  // written as null / with a replacement character, as before
        EXPECT_EQ(decodeDocument(bytes), document);
    }
}

TEST(DocumentCodecTest, AMapOfManyFieldsKeepsItsOrderAndLength) {
    QVariantMap document;
    for (int i = 0; i < 300; ++i)
        document.insert(QStringLiteral("f%1").arg(i, 3, 10, QLatin1Char('0')), qint64(i));
    EXPECT_EQ(encodeDocument(document), QCborValue(throughTree(document)).toCbor());
    EXPECT_EQ(decodeDocument(encodeDocument(document)), document);
}

QByteArray bytes(std::string_view hex) {
    return QByteArray::fromHex(QByteArray(hex.data(), qsizetype(hex.size())));
}

// Documents this writer never wrote (other CBOR writers, older files) are read as they always were.
TEST(DocumentCodecTest, ReadsCborThatTheWriterNeverWrites) {
    const QVariant null = QVariant::fromValue(nullptr);
    const std::vector<std::pair<QByteArray, QVariantMap>> cases = {
        {bytes("bf6161 01 ff"), {{"a", qint64(1)}}},                          // map of indefinite length
        {bytes("a1 6161 9f0102ff"), {{"a", QVariantList{qint64(1), qint64(2)}}}},  // array of indefinite length
        {bytes("a1 6161 7f616261 63ff"), {{"a", QStringLiteral("bc")}}},      // text in chunks
        {bytes("a1 6161 f93e00"), {{"a", 1.5}}},                              // half float
        {bytes("a1 6161 fa3fc00000"), {{"a", 1.5}}},                          // single float
        {bytes("a1 6161 1b8000000000000000"), {{"a", 9223372036854775808.0}}},  // above qint64
        {bytes("a1 6161 42beef"), {{"a", null}}},                             // byte string
        {bytes("a1 6161 f7"), {{"a", null}}},                                 // undefined
        {bytes("a1 6161 c074323032362d30332d30325430303a30303a30305a"), {{"a", null}}},  // other tag
        {bytes("a1 6161 1801"), {{"a", qint64(1)}}},                          // a longer head than needed
        {bytes("a2 6161 01 6161 02"), {{"a", qint64(2)}}},                    // a repeated field: the last
        {bytes("a1 6161 01 ff"), {{"a", qint64(1)}}},                         // bytes after the document
    };
    for (const auto& [cbor, document] : cases) {
        SCOPED_TRACE(cbor.toHex().toStdString());
        EXPECT_EQ(decodeDocument(cbor), document);
    }
}

TEST(DocumentCodecTest, BytesThatAreNoDocumentAreDataLoss) {
    const std::vector<QByteArray> cases = {
        {},
        bytes("01"),                 // not a map
        bytes("a2 6161 01"),         // a field short
        bytes("a1 6561 01"),         // a name longer than the bytes
        bytes("a1 6161 fb3ff8"),     // a double cut short
        bytes("a1 6161 62c328"),     // text that is not UTF-8
        bytes("a1 6161 9b7fffffffffffffff"),  // an array longer than any file
    };
    for (const QByteArray& cbor : cases) {
        SCOPED_TRACE(cbor.toHex().toStdString());
        try {
            decodeDocument(cbor);
            ADD_FAILURE() << "read as a document";
        } catch (const cloud::CloudError& error) {
            EXPECT_EQ(error.code(), QStringLiteral("data-loss"));
        }
    }
}

TEST(DocumentCodecTest, DeepNestingIsReadOrRefusedWithoutCrashing) {
    for (const int depth : {10, 100, 5000}) {
        SCOPED_TRACE(depth);
        QByteArray cbor = bytes("a1 6161");
        for (int level = 0; level < depth; ++level)
            cbor += bytes("81");
        cbor += bytes("01");
        try {
            QVariant value = decodeDocument(cbor).value("a");
            for (int level = 0; level < depth; ++level)
                value = value.toList().value(0);
            EXPECT_EQ(value, QVariant(qint64(1)));
        } catch (const cloud::CloudError& error) {
            EXPECT_EQ(error.code(), QStringLiteral("data-loss"));
        }
    }
}

}  // namespace
}  // namespace quillory::cloud_native
