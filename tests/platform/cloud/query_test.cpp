/*
 * Checks how collection queries order, filter, limit and refuse results, and which read sources
 * answer them. The fixture signs in a new user and writes six class logs under that user. Their
 * ids are out of date order, two share a date, one has no date and one holds its date as text.
 * Each test reads through `idsOf`, so an expectation compares the exact order of ids. `day` builds
 * timestamp values for the filters.
 */
#include "platform/cloud/database.h"
#include "tests/support/cloud_fixture.h"
#include "tests/support/wait.h"

namespace quillory::cloud {
namespace {

using test::await;

// Keeps the snapshot's order, so a comparison checks ordering as well as membership.
QStringList idsOf(const QuerySnapshot& snapshot) {
    QStringList ids;
    for (const DocumentSnapshot& doc : snapshot.docs())
        ids << doc.id();
    return ids;
}

// Midnight of day `d` of one fixed month, as a Timestamp wrapped in a QVariant, the type the
// `date` fields and filters use.
QVariant day(int d) {
    return QVariant::fromValue(Timestamp::fromDateTime(QDateTime(QDate(2026, 3, d), QTime(0, 0))));
}

class QueryTest : public test::CloudTest {
protected:
    void SetUp() override {
        const QString uid = cloud.signInNewUser().uid;
        logs = cloud.db().collection("users/" + uid + "/years/2026/classLogs");
        // ids deliberately out of date order, with ties on date
        const QList<std::pair<QString, QVariantMap>> docs{
            {"e", {{"date", day(2)}, {"period", 1}, {"subject", "국어"}}},
            {"a", {{"date", day(3)}, {"period", 2}, {"subject", "수학"}}},
            {"d", {{"date", day(2)}, {"period", 2}, {"subject", "수학"}}},
            {"c", {{"date", day(9)}, {"period", 1}, {"subject", "수학"}}},
            {"b", {{"period", 3}, {"subject", "수학"}}},                            // no date
            {"f", {{"date", "2026-03-04"}, {"period", 1.0}, {"subject", "국어"}}},  // date of another type
        };
        for (const auto& [id, data] : docs)
            await(logs.doc(id).set(data));
    }

    CollectionReference logs;
};

// With no filter or order, results come back sorted by document id.
TEST_F(QueryTest, OrdersByIdByInequalityFieldOrByTheAskedOrder) {
    EXPECT_EQ(idsOf(await(logs.get())), (QStringList{"a", "b", "c", "d", "e", "f"}));

    // Inequality without an order: by that field, then by id; documents without a timestamp there are out.
    const auto week =
        logs.where("date", WhereOp::GreaterThanOrEqualTo, day(2)).where("date", WhereOp::LessThan, day(7));
    // Only c is past the upper bound; b has no date and f holds text, so both are left out. d and
    // e tie on date and fall back to id order.
    EXPECT_EQ(idsOf(await(week.get())), (QStringList{"d", "e", "a"}));

    // Descending order also reverses the id tie-break: e comes before d.
    EXPECT_EQ(idsOf(await(week.orderBy("date", true).get())), (QStringList{"a", "e", "d"}));
    // Ties on period go by id, and f's 1.0 sorts with the integer 1s; b, with period 3, comes
    // last.
    EXPECT_EQ(idsOf(await(logs.orderBy("period").get())), (QStringList{"c", "e", "f", "a", "d", "b"}));
    // The limit is taken after sorting: the two day-2 logs d and e.
    EXPECT_EQ(idsOf(await(logs.orderBy("date").limit(2).get())), (QStringList{"d", "e"}));
}

// Combined equality filters must all match, and numbers compare by value whatever their type.
TEST_F(QueryTest, EqualityFiltersCombineAndNumbersCompareByValue) {
    EXPECT_EQ(
        idsOf(await(
            logs.where("subject", WhereOp::EqualTo, "수학").where("period", WhereOp::EqualTo, 2).get())),
        (QStringList{"a", "d"}));
    // 1 and 1.0 are the same number.
    EXPECT_EQ(idsOf(await(logs.where("period", WhereOp::EqualTo, 1).get())), (QStringList{"c", "e", "f"}));
    // Results come in period order, then by id: a and d (2), then b (3).
    EXPECT_EQ(idsOf(await(logs.where("period", WhereOp::GreaterThan, 1.5).get())),
              (QStringList{"a", "d", "b"}));
    // No match gives an empty snapshot, not an error.
    EXPECT_TRUE(await(logs.where("subject", WhereOp::EqualTo, "체육").get()).empty());
}

TEST_F(QueryTest, QueriesTheStoreCannotAnswerAreRefused) {
    // Turns a query into its error code, or "no error", so a failed expectation prints what
    // actually happened.
    const auto codeOf = [](const Query& query) {
        try {
            await(query.get());
        } catch (const CloudError& error) {
            return error.code();
        }
        return QStringLiteral("no error");
    };
    // Inequalities on two different fields are refused.
    EXPECT_EQ(codeOf(logs.where("date", WhereOp::GreaterThan, day(1)).where("period", WhereOp::LessThan, 3)),
              "invalid-argument");
    // An inequality on one field with an order on another is refused as well.
    EXPECT_EQ(codeOf(logs.where("date", WhereOp::GreaterThan, day(1)).orderBy("period")), "invalid-argument");
    // A limit of zero is refused rather than returning nothing.
    EXPECT_EQ(codeOf(logs.limit(0)), "invalid-argument");
}

TEST_F(QueryTest, SourcesReadTheSameStoreAndCanFailOneByOne) {
    const QStringList all = idsOf(await(logs.get()));
    // Every source gives the same ids as the default read.
    EXPECT_EQ(idsOf(await(logs.get(Source::Server))), all);
    EXPECT_EQ(idsOf(await(logs.get(Source::Cache))), all);

    // Only server reads fail from here; the cache goes on answering.
    cloud.faults().failReads(Source::Server);
    EXPECT_THROW(await(logs.get(Source::Server)), CloudError);
    EXPECT_THROW(await(logs.doc("a").get(Source::Server)), CloudError);
    EXPECT_EQ(idsOf(await(logs.get(Source::Cache))), all);
    // A default read of a single document still succeeds while server reads fail.
    EXPECT_TRUE(await(logs.doc("a").get()).exists());
}

}  // namespace
}  // namespace quillory::cloud
