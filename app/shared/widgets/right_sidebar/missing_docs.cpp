/*
 * Finds attendance proof papers that are still missing and groups them for display.
 * findMissingDocs walks each month document's marks per roster pupil and day, asks missingPapers
 * which papers are lacking, and sorts the results. groupMissingDocs splits them per pupil and kind
 * into runs of consecutive weekdays, and missingDocRowText formats one run. Grouping relies on its
 * items arriving in date order, as findMissingDocs returns them.
 */
#include "app/shared/widgets/right_sidebar/missing_docs.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <optional>
#include <tuple>

namespace quillory {

namespace {

bool isWeekend(const QDate& date) {
    return date.dayOfWeek() == Qt::Saturday || date.dayOfWeek() == Qt::Sunday;
}

// The first day of a "yyyy-MM" document id, or none for any other id.
std::optional<QDate> monthOfId(const QString& id) {
    // Any id with more or fewer than one '-' is rejected.
    const QStringList parts = id.split(QLatin1Char('-'));
    if (parts.size() != 2)
        return std::nullopt;
    bool yearOk = false;
    bool monthOk = false;
    const int year = parts[0].toInt(&yearOk);
    const int month = parts[1].toInt(&monthOk);
    if (!yearOk || !monthOk)
        return std::nullopt;
    // A number that parses but is out of range, such as month 13, yields an invalid QDate, which
    // the caller skips.
    return QDate(year, month, 1);
}

auto sortKey(const QDate& date, const Student& student, ProofPaper kind) {
    // Tuples compare lexicographically: date first, then the pupil's number, then the kind's enum
    // value.
    return std::make_tuple(date, student.number, static_cast<int>(kind));
}

QString monthDay(const QDate& date) {
    return QStringLiteral("%1/%2").arg(date.month()).arg(date.day());
}

}  // namespace

QDate nextSchoolDay(const QDate& date) {
    QDate next = date.addDays(1);
    while (isWeekend(next))
        next = next.addDays(1);
    return next;
}

QList<MissingDocItem> findMissingDocs(const QList<AttendanceMonth>& months, const QList<Student>& students) {
    QHash<QString, Student> studentsById;
    // With duplicate ids, the student inserted last is the one kept.
    for (const Student& student : students)
        studentsById.insert(student.id, student);

    QList<MissingDocItem> items;
    for (const AttendanceMonth& month : months) {
        const std::optional<QDate> first = monthOfId(month.id);
        if (!first || !first->isValid())
            continue;
        for (auto byStudent = month.marks.cbegin(); byStudent != month.marks.cend(); ++byStudent) {
            const auto student = studentsById.constFind(byStudent.key());
            if (student == studentsById.cend())
                continue;
            for (auto byDay = byStudent->cbegin(); byDay != byStudent->cend(); ++byDay) {
                // The day key joins the month's year and month; a day such as 31 in a 30-day month
                // makes an invalid date and is skipped.
                const QDate date(first->year(), first->month(), byDay.key());
                if (!date.isValid() || isWeekend(date))
                    continue;
                const AttendanceDocs docs = month.docsOf(byStudent.key(), byDay.key());
                for (ProofPaper kind : missingPapers(byDay.value(), docs))
                    items.append(MissingDocItem{*student, date, byDay.value(), kind});
            }
        }
    }
    // stable_sort keeps the walk order for items with equal keys, such as two pupils sharing a
    // number.
    std::stable_sort(items.begin(), items.end(), [](const MissingDocItem& a, const MissingDocItem& b) {
        return sortKey(a.date, a.student, a.kind) < sortKey(b.date, b.student, b.kind);
    });
    return items;
}

QList<MissingDocRange> groupMissingDocs(const QList<MissingDocItem>& items) {
    // Groups keep the order of their first item; items arrive in date order.
    QList<QList<MissingDocItem>> groups;
    // Maps a pupil id and kind to the index of its list in groups, so each pair has exactly one
    // group.
    QMap<std::pair<QString, int>, qsizetype> groupIndex;
    for (const MissingDocItem& item : items) {
        const auto key = std::make_pair(item.student.id, static_cast<int>(item.kind));
        auto found = groupIndex.constFind(key);
        if (found == groupIndex.cend()) {
            found = groupIndex.insert(key, groups.size());
            groups.append(QList<MissingDocItem>());
        }
        groups[*found].append(item);
    }

    QList<MissingDocRange> ranges;
    for (const auto& group : groups) {
        // A group always has at least one item, since it is created only just before an item is
        // appended to it.
        MissingDocRange current{{group.first()}};
        for (qsizetype i = 1; i < group.size(); ++i) {
            // A Friday followed by the next Monday joins one run, because nextSchoolDay skips the
            // weekend; a Friday followed by Tuesday starts a new run.
            if (group[i].date == nextSchoolDay(current.end())) {
                current.items.append(group[i]);
            } else {
                ranges.append(current);
                current = MissingDocRange{{group[i]}};
            }
        }
        ranges.append(current);
    }
    // Groups came out in first-item order and one group can split into several runs, so the runs
    // are sorted again by their start.
    std::stable_sort(ranges.begin(), ranges.end(), [](const MissingDocRange& a, const MissingDocRange& b) {
        return sortKey(a.start(), a.student(), a.kind()) < sortKey(b.start(), b.student(), b.kind());
    });
    return ranges;
}

QString missingDocRowText(const MissingDocRange& range) {
    QString dates = monthDay(range.start());
    // A one-day run shows a single date, such as "3/6"; a longer run shows "3/6~3/9".
    if (range.end() != range.start())
        dates += QLatin1Char('~') + monthDay(range.end());
    return QStringLiteral("%1. %2 · %3 %4")
        .arg(range.student().number)
        .arg(range.student().name, dates, proofPaperLabel(range.kind()));
}

}  // namespace quillory
