#include "app/data/repositories/anecdotal_record_repository.h"
#include "app/data/repositories/attendance_repository.h"
#include "app/data/repositories/school_event_repository.h"
#include "app/data/repositories/student_repository.h"
#include "app/data/repositories/timetable_repository.h"
#include "app/data/repositories/todo_repository.h"
#include "tests/app/data/repositories/repository_test.h"

#include <QSignalSpy>

#include <functional>
#include <limits>

namespace quillory {
namespace {

using test::await;
using test::StreamProbe;

// How many records a list reader gives once its list has arrived.
template <typename Record>
int countOf(const Stream<QList<Record>>& stream) {
    StreamProbe<QList<Record>> probe(stream);
    const int count = int(probe.latest().size());
    if (probe.error())
        throw std::runtime_error("the list failed");
    return count;
}

// Found by a probe: five of 25 pupils with a wrongly typed field made the pupil list fail, so that 학급구성,
// 출결관리 and 누가기록 showed none of the 25. Every list reader now gives the records it can read and names
// the others to the unreadable-records notice, once each.
class UnreadableRecordsTest : public test::RepositoryTest {};

TEST_F(UnreadableRecordsTest, AListShowsTheReadableRecordsAndNamesTheWronglyTypedOnes) {
    const QVariant day = midnightOf(2026, 4, 20);
    const struct Reader {
        const char* what;
        QString collection;  // below the year document
        std::function<QVariantMap(int)> readable;
        QVariantMap wronglyTyped;
        std::function<int()> count;
    } readers[] = {
        {"pupils",
         "students",
         [](int n) {
             return QVariantMap{{"name", "하늘"}, {"number", n}};
         },
         {{"name", 5}, {"number", 30}},
         [&] { return countOf(StudentRepository(auth(), db(), kYear).watchStudents()); }},
        // Once shown on 출결관리 as a pupil "-1" without a name.
        {"pupils numbered beyond what a number field holds",
         "students",
         [](int n) {
             return QVariantMap{{"name", "하늘"}, {"number", n}};
         },
         {{"name", "바다"}, {"number", std::numeric_limits<qint64>::max()}},
         [&] { return countOf(StudentRepository(auth(), db(), kYear).watchStudents()); }},
        {"timetable cells",
         "timetable/1/entries",
         [](int n) {
             return QVariantMap{{"weekday", 1}, {"period", n}, {"subject", "국어"}};
         },
         {{"weekday", "월"}, {"period", 9}},
         [&] { return countOf(TimetableRepository(auth(), db(), kYear).watchTimetable(1)); }},
        {"to-dos",
         "todos",
         [&](int) {
             return QVariantMap{{"title", "채점"}, {"createdAt", day}};
         },
         {{"title", 1}, {"createdAt", day}},
         [&] { return countOf(TodoRepository(auth(), db(), kYear).watchTodos()); }},
        {"school events",
         "schoolEvents",
         [&](int) {
             return QVariantMap{{"title", "운동회"}, {"date", day}};
         },
         {{"title", 3}, {"date", day}},
         [&] { return countOf(SchoolEventRepository(auth(), db(), kYear).watchAll()); }},
        {"anecdotal records",
         "anecdotalRecords",
         [&](int) {
             return QVariantMap{{"studentId", "s1"}, {"content", "발표"}, {"date", day}};
         },
         {{"studentId", "s1"}, {"content", QVariantList{}}, {"date", day}},
         [&] { return countOf(AnecdotalRecordRepository(auth(), db(), kYear).watchAll()); }},
        {"attendance months",
         "attendance",
         [](int) {
             return QVariantMap{{"marks", QVariantMap{}}};
         },
         {{"marks", "결석"}},
         [&] { return countOf(AttendanceRepository(auth(), db(), kYear).watchAllMonths()); }},
    };
    int index = 0;
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.what);
        ++index;
        const QString collection = yearPath() + "/" + reader.collection;
        QSignalSpy announced(&db()->unreadableDocuments(), &cloud::UnreadableDocuments::found);
        for (int n = 1; n <= 3; ++n)
            write(QStringLiteral("%1/%2_%3").arg(collection).arg(1).arg(n), reader.readable(n));
        // Numbered by case, as two cases share a collection.
        const QString bad = QStringLiteral("%1/bad%2").arg(collection).arg(index);
        write(bad + "_1", reader.wronglyTyped);
        write(bad + "_2", reader.wronglyTyped);

        EXPECT_EQ(reader.count(), 3);
        ASSERT_EQ(announced.size(), 1);
        QStringList named = announced.first().first().toStringList();
        named.sort();
        EXPECT_EQ(named, (QStringList{bad + "_1", bad + "_2"}));

        // Read again, they are not announced again.
        EXPECT_EQ(reader.count(), 3);
        EXPECT_EQ(announced.size(), 1);
    }
}

}  // namespace
}  // namespace quillory
