/*
 * Checks how set, merged set, update and remove change a stored document. It also checks that
 * values keep their types through a write and a read, which values and paths are refused, the ids
 * that add generates, and that subcollections need no parent document. The main test runs a table
 * of cases, each on its own document freshly set to the same stored map. It then compares the
 * result or, for a refused case, checks that the document still holds stored. Server timestamps
 * come from a FakeClock at kCommitTime, and every path sits below the signed-in user's users/uid
 * folder.
 */
#include "platform/cloud/values.h"
#include "tests/support/cloud_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/wait.h"

#include <QRegularExpression>

#include <optional>

namespace quillory::cloud {
namespace {

using test::await;

// Takes the task as an rvalue so that temporaries such as doc(...).set(...) can be passed straight
// in.
QString errorCode(QCoro::Task<>&& task) {
    try {
        await(std::move(task));
    } catch (const CloudError& error) {
        return error.code();
    }
    return QStringLiteral("no error");
}

class DocumentWritesTest : public test::CloudTest {
protected:
    // Signs in a new user before each test, so every path built by doc() lies in that user's own
    // data.
    void SetUp() override { uid = cloud.signInNewUser().uid; }
    DocumentReference doc(const QString& path) { return cloud.db().doc("users/" + uid + "/" + path); }

    QString uid;
};

enum class Write { Set, Merge, Update, Delete };

// A case with error set is expected to be refused; otherwise expected is the document after the
// write.
struct WriteCase {
    const char* name;
    Write write;
    QVariantMap data;
    std::optional<QVariantMap> expected;  // none: the document is gone
    // When set, expected is not used, and the document must still match the stored map.
    const char* error = nullptr;
};

const QDateTime kCommitTime(QDate(2026, 3, 2), QTime(9, 30));

TEST_F(DocumentWritesTest, WritesOverAStoredDocument) {
    test::FakeClock clock(kCommitTime);
    const QVariantMap stored{
        {"n", 1}, {"m", QVariantMap{{"x", 1}, {"y", 2}}}, {"list", QVariantList{1, 2}}, {"t", "keep"}};
    // Builds an expected document from stored: removed keys go first, then changes overwrite or
    // add top-level keys, so with({{"b", 2}}) is stored plus b = 2.
    const auto with = [&](const QVariantMap& changes, const QStringList& removed = {}) {
        QVariantMap result = stored;
        for (const QString& key : removed)
            result.remove(key);
        result.insert(changes);
        return result;
    };
    // What a server timestamp becomes on commit, since the fake clock reads kCommitTime.
    const QVariant now = QVariant::fromValue(Timestamp::fromDateTime(kCommitTime));

    const QList<WriteCase> cases{
        {"set replaces the document", Write::Set, {{"b", 2}}, QVariantMap{{"b", 2}}},
        {"set resolves a nested server timestamp",
         Write::Set,
         {{"m", QVariantMap{{"at", FieldValue::serverTimestamp()}}}},
         QVariantMap{{"m", QVariantMap{{"at", now}}}}},
        {"set refuses a field delete",
         Write::Set,
         {{"t", FieldValue::delete_()}},
         std::nullopt,
         "invalid-argument"},
        {"merge adds fields and keeps the rest", Write::Merge, {{"b", 2}}, with({{"b", 2}})},
        {"merge goes deep into nested maps",
         Write::Merge,
         {{"m", QVariantMap{{"y", 3}, {"z", 4}}}},
         with({{"m", QVariantMap{{"x", 1}, {"y", 3}, {"z", 4}}}})},
        {"merge replaces arrays whole",
         Write::Merge,
         {{"list", QVariantList{3}}},
         with({{"list", QVariantList{3}}})},
        {"merge of an empty map keeps the stored map", Write::Merge, {{"m", QVariantMap()}}, stored},
        {"merge of an empty map creates a missing one",
         Write::Merge,
         {{"e", QVariantMap()}},
         with({{"e", QVariantMap()}})},
        {"merge of a map replaces a plain value",
         Write::Merge,
         {{"t", QVariantMap{{"k", 1}}}},
         with({{"t", QVariantMap{{"k", 1}}}})},
        {"merge deletes a top-level field", Write::Merge, {{"t", FieldValue::delete_()}}, with({}, {"t"})},
        {"merge deletes inside a nested map",
         Write::Merge,
         {{"m", QVariantMap{{"x", FieldValue::delete_()}}}},
         with({{"m", QVariantMap{{"y", 2}}}})},
        {"merge deleting a missing field changes nothing",
         Write::Merge,
         {{"gone", FieldValue::delete_()}},
         stored},
        {"merge stamps the commit time",
         Write::Merge,
         {{"at", FieldValue::serverTimestamp()}},
         with({{"at", now}})},
        {"merge array union adds only new elements",
         Write::Merge,
         {{"list", FieldValue::arrayUnion({2, 3, 3})}},
         with({{"list", QVariantList{1, 2, 3}}})},
        {"merge array union on a missing field",
         Write::Merge,
         {{"tags", FieldValue::arrayUnion({"a"})}},
         with({{"tags", QVariantList{"a"}}})},
        {"merge array remove drops every equal element",
         Write::Merge,
         {{"list", FieldValue::arrayRemove({1, 9})}},
         with({{"list", QVariantList{2}}})},
        {"update sets a dotted path",
         Write::Update,
         {{"m.x", 5}},
         with({{"m", QVariantMap{{"x", 5}, {"y", 2}}}})},
        {"update creates missing maps on its path",
         Write::Update,
         {{"p.q", 1}},
         with({{"p", QVariantMap{{"q", 1}}}})},
        {"update replaces a map value whole",
         Write::Update,
         {{"m", QVariantMap{{"z", 1}}}},
         with({{"m", QVariantMap{{"z", 1}}}})},
        {"update deletes on a dotted path",
         Write::Update,
         {{"m.x", FieldValue::delete_()}},
         with({{"m", QVariantMap{{"y", 2}}}})},
        {"update deleting below a missing map creates nothing",
         Write::Update,
         {{"none.x", FieldValue::delete_()}},
         stored},
        {"update stamps a dotted path",
         Write::Update,
         {{"m.at", FieldValue::serverTimestamp()}},
         with({{"m", QVariantMap{{"x", 1}, {"y", 2}, {"at", now}}}})},
        {"update array union and remove",
         Write::Update,
         {{"list", FieldValue::arrayRemove({1})}, {"tags", FieldValue::arrayUnion({"a"})}},
         with({{"list", QVariantList{2}}, {"tags", QVariantList{"a"}}})},
        {"update refuses an empty path segment",
         Write::Update,
         {{"m..x", 1}},
         std::nullopt,
         "invalid-argument"},
        {"delete removes the document", Write::Delete, {}, std::nullopt},
    };

    // Each case gets its own document, cases/0, cases/1 and so on, so one case's result never
    // feeds into the next.
    int index = 0;
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto document = doc(QStringLiteral("cases/%1").arg(index++));
        // Resetting to stored before each write gives every case the same starting point.
        await(document.set(stored));
        // The lambda builds the task only when it is called, so the refused path and the normal
        // path each start exactly one write.
        const auto run = [&]() -> QCoro::Task<> {
            switch (c.write) {
                case Write::Set:
                    return document.set(c.data);
                case Write::Merge:
                    return document.set(c.data, {.merge = true});
                case Write::Update:
                    return document.update(c.data);
                case Write::Delete:
                    return document.remove();
            }
            // Not reached for valid enum values; it gives the lambda a return on every path.
            return document.remove();
        };
        if (c.error) {
            EXPECT_EQ(errorCode(run()), c.error);
            EXPECT_TRUE(test::sameFields(await(document.get()).data(), stored))
                << "a refused write changed nothing";
            continue;
        }
        await(run());
        const DocumentSnapshot snapshot = await(document.get());
        // Existence must match whether a result is expected, which covers the delete case that has
        // no data to compare.
        ASSERT_EQ(snapshot.exists(), c.expected.has_value());
        if (c.expected) {
            EXPECT_TRUE(test::sameFields(snapshot.data(), *c.expected));
        }
    }
}

TEST_F(DocumentWritesTest, WritesOnAMissingDocument) {
    auto missing = doc("cases/missing");
    // update needs an existing document, unlike set.
    EXPECT_EQ(errorCode(missing.update({{"a", 1}})), "not-found");
    EXPECT_FALSE(await(missing.get()).exists());

    await(missing.remove());  // deleting what is not there is fine
    // A merge on a missing document creates it, and the delete sentinel inside the nested map just
    // leaves x out.
    await(missing.set({{"m", QVariantMap{{"x", FieldValue::delete_()}, {"y", 1}}}}, {.merge = true}));
    EXPECT_TRUE(test::sameFields(await(missing.get()).data(), {{"m", QVariantMap{{"y", 1}}}}));
}

TEST_F(DocumentWritesTest, ValuesKeepTheirTypes) {
    const QVariantMap data{
        {"int", 3},
        {"double", 3.0},
        {"big", qint64(1) << 53},
        {"negative", -7},
        {"bool", false},
        {"null", QVariant()},
        {"text", QString::fromUtf8("한글 텍스트")},
        {"micros", QVariant::fromValue(Timestamp::fromMicros(1'700'000'000'123'456))},
        {"dateTime", QDateTime(QDate(2026, 3, 2), QTime(8, 0))},
        {"list", QVariantList{1, 1.5, "x", QVariantList{true}}},
        {"strings", QStringList{"a", "b"}},
        {"$dollar", QVariantMap{{"$type", "not a tag"}}},
    };
    auto document = doc("types/one");
    await(document.set(data));
    const QVariantMap read = await(document.get()).data();

    // Integers are expected to come back as 64-bit, whatever width they were written with.
    EXPECT_EQ(read.value("int").typeId(), QMetaType::LongLong);
    // 3.0 stays a double and does not turn into an integer.
    EXPECT_EQ(read.value("double").typeId(), QMetaType::Double);
    EXPECT_TRUE(read.value("null").isNull());
    EXPECT_EQ(read.value("micros").value<Timestamp>().microsSinceEpoch, 1'700'000'000'123'456);
    EXPECT_EQ(read.value("dateTime").value<Timestamp>().toDateTime(),
              QDateTime(QDate(2026, 3, 2), QTime(8, 0)));
    QVariantMap expected = data;
    // A QDateTime comes back as a Timestamp, so the expected map swaps it before the whole-map
    // comparison.
    expected.insert("dateTime",
                    QVariant::fromValue(Timestamp::fromDateTime(data.value("dateTime").toDateTime())));
    EXPECT_TRUE(test::sameFields(read, expected));
}

TEST_F(DocumentWritesTest, UnsupportedValuesAndBadPathsAreRefused) {
    // Raw bytes are not an accepted field type.
    EXPECT_EQ(errorCode(doc("x/y").set({{"bytes", QByteArray("raw")}})), "invalid-argument");
    // This path has three segments, an odd count, while the document paths used elsewhere here
    // have even counts.
    EXPECT_EQ(errorCode(cloud.db().doc("users/" + uid + "/odd").set({{"a", 1}})), "invalid-argument");
    // The double slash makes an empty segment.
    EXPECT_EQ(errorCode(cloud.db().doc("users//" + uid + "/x").set({{"a", 1}})), "invalid-argument");
}

TEST_F(DocumentWritesTest, AddGeneratesTwentyCharacterIds) {
    auto logs = cloud.db().collection("users/" + uid + "/workLogs");
    const DocumentReference first = await(logs.add({{"title", "a"}}));
    const DocumentReference second = await(logs.add({{"title", "b"}}));
    // Exactly 20 letters or digits and nothing else.
    static const QRegularExpression alphanumeric("^[A-Za-z0-9]{20}$");
    EXPECT_TRUE(alphanumeric.match(first.id()).hasMatch()) << first.id().toStdString();
    EXPECT_NE(first.id(), second.id());
    // The new document's parent is the collection it was added to.
    EXPECT_EQ(first.parent().path(), logs.path());
    EXPECT_EQ(await(first.get()).get("title").toString(), "a");
}

TEST_F(DocumentWritesTest, SubcollectionsLiveBelowDocumentsThatDoNotExist) {
    await(doc("years/2026/students/s1").set({{"name", "가"}}));
    // The year document between the levels was never written, and listing years finds nothing, yet
    // its students collection holds the new student.
    EXPECT_FALSE(await(doc("years/2026").get()).exists());
    EXPECT_EQ(await(cloud.db().collection("users/" + uid + "/years").get()).size(), 0);
    EXPECT_EQ(await(cloud.db().collection("users/" + uid + "/years/2026/students").get()).size(), 1);
}

}  // namespace
}  // namespace quillory::cloud
