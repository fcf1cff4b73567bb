/*
 * Checks through PrintToString that Qt values in failure messages print as text. One table of
 * cases is used, and each case is labelled so that a failure names the case.
 */
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <QVariant>

#include <gtest/gtest.h>

namespace quillory::test {
namespace {

// A failed expectation shows Qt values as text, not as bytes (the printers come with the tests' header).
TEST(QtPrintersTest, FailuresShowQtValuesAsText) {
    // A fixed offset of nine hours prints as +09:00 in the ISO text.
    const QDateTime morning(QDate(2026, 3, 16), QTime(8, 30), QTimeZone(9 * 3600));
    // The last case passes a QStringList directly, so GoogleTest's own container printer handles
    // it, giving braces. Inside a QVariant, the same list would go through printList instead.
    const struct {
        const char* what;
        std::string printed;
        std::string expected;
    } cases[] = {
        {"text", ::testing::PrintToString(QStringLiteral("김하늘")), "\"김하늘\""},
        {"null text", ::testing::PrintToString(QString()), "null QString"},
        {"date", ::testing::PrintToString(QDate(2026, 3, 16)), "2026-03-16"},
        {"invalid date", ::testing::PrintToString(QDate()), "invalid QDate"},
        {"date-time", ::testing::PrintToString(morning), "2026-03-16T08:30:00.000+09:00"},
        {"variant text", ::testing::PrintToString(QVariant(QStringLiteral("반"))), "\"반\""},
        {"variant number", ::testing::PrintToString(QVariant(3)), "QVariant(int, 3)"},
        {"variant map",
         ::testing::PrintToString(QVariant(QVariantMap{{"name", "윤하"}, {"days", QVariantList{1, "2"}}})),
         "{days: [QVariant(int, 1), \"2\"], name: \"윤하\"}"},
        {"empty variant", ::testing::PrintToString(QVariant()), "QVariant()"},
        {"list of texts", ::testing::PrintToString(QStringList{"가", "나"}), "{ \"가\", \"나\" }"},
    };
    // The streamed label names the row that failed.
    for (const auto& c : cases)
        EXPECT_EQ(c.printed, c.expected) << c.what;
}

}  // namespace
}  // namespace quillory::test
