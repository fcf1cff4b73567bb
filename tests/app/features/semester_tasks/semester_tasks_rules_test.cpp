/*
 * Checks the semester-task rules without any screen. It covers how autoDetectSemester picks a
 * semester from an instant and optional stored dates, and how filterSemesterTasks keeps tasks by
 * filter key. It also checks that the fixed end-term checklist holds exactly the expected ids and
 * texts, and that tick counting ignores ids that name no item. The checklist test pairs each
 * category row with that many consecutive item rows, so both tables must follow the checklist's
 * own order.
 */
#include "app/features/semester_tasks/data/end_term_checklist.h"
#include "app/features/semester_tasks/providers/semester_tasks_providers.h"

#include <gtest/gtest.h>

namespace quillory {
namespace {

// Builds a local date-time on the whole hour with zero minutes; the hour defaults to midnight, the
// form stored dates take in these tests.
QDateTime day(int year, int month, int dayOfMonth, int hour = 0) {
    return QDateTime(QDate(year, month, dayOfMonth), QTime(hour, 0));
}

// One school year whose first semester ends weeks before the second starts, so the gap between
// them can be tested as its own case.
SemesterSettings settings2026() {
    return SemesterSettings{.academicYear = 2026,
                            .semester1Start = day(2026, 3, 2),
                            .semester1End = day(2026, 7, 17),
                            .semester2Start = day(2026, 8, 17),
                            .semester2End = day(2027, 1, 8)};
}

// Each row pairs an instant with the settings and the expected semester. With no settings the
// expectation is 1. With all four dates at epoch zero, an April instant lies after every date and
// the expectation is 2, as for the instant after semester 2. Evenings on a last day still count
// for that semester, so end dates stored at midnight must cover the whole day. The summer gap and
// the time before semester 1 both give 1.
TEST(AutoDetectSemesterTest, FollowsTheStoredDates) {
    const struct {
        const char* when;
        QDateTime now;
        std::optional<SemesterSettings> settings;
        int semester;
    } cases[] = {
        {"no settings", day(2026, 9, 1), std::nullopt, 1},
        {"dates missing", day(2026, 4, 1),
         SemesterSettings{.semester1Start = QDateTime::fromMSecsSinceEpoch(0),
                          .semester1End = QDateTime::fromMSecsSinceEpoch(0),
                          .semester2Start = QDateTime::fromMSecsSinceEpoch(0),
                          .semester2End = QDateTime::fromMSecsSinceEpoch(0)},
         2},
        {"first day of semester 1", day(2026, 3, 2, 8), settings2026(), 1},
        {"last day of semester 1, evening", day(2026, 7, 17, 22), settings2026(), 1},
        {"summer", day(2026, 8, 1, 12), settings2026(), 1},
        {"first day of semester 2", day(2026, 8, 17), settings2026(), 2},
        {"last day of semester 2, evening", day(2027, 1, 8, 23), settings2026(), 2},
        {"after semester 2", day(2027, 2, 10), settings2026(), 2},
        {"before semester 1", day(2026, 2, 20), settings2026(), 1},
    };
    // Streaming c.when names the failing row, since one loop checks every case.
    for (const auto& c : cases)
        EXPECT_EQ(autoDetectSemester(c.now, c.settings), c.semester) << c.when;
}

// One open, one done and one open task show that filtering keeps the input order instead of
// grouping by state.
TEST(SemesterTaskFilterTest, KeepsTheOrderAndTheMatchingTasks) {
    const QList<SemesterTask> tasks{{.id = "a", .isCompleted = false},
                                    {.id = "b", .isCompleted = true},
                                    {.id = "c", .isCompleted = false}};
    // Joins the kept ids with commas, so order is checked in one comparison and an empty result
    // compares equal to an empty text.
    const auto ids = [](const QList<SemesterTask>& kept) {
        QStringList shown;
        for (const SemesterTask& task : kept)
            shown.append(task.id);
        return shown.join(',');
    };
    EXPECT_EQ(ids(filterSemesterTasks(tasks, kTaskFilterAll)), "a,b,c");
    EXPECT_EQ(ids(filterSemesterTasks(tasks, kTaskFilterOpen)), "a,c");
    EXPECT_EQ(ids(filterSemesterTasks(tasks, kTaskFilterDone)), "b");
    // A filter key that matches none of the constants falls back to keeping every task.
    EXPECT_EQ(ids(filterSemesterTasks(tasks, "아무거나")), "a,b,c");
    // A list with no completed task under the done filter yields nothing rather than falling back
    // to all.
    EXPECT_EQ(ids(filterSemesterTasks({tasks[0]}, kTaskFilterDone)), "");
}

// The ids are the keys stored ticks live under, so they are checked one by one with their texts.
TEST(EndTermChecklistTest, HoldsTheEightCategoriesAndTwentySevenItemsAsStored) {
    // Each row is "id|title|item count"; the count tells the loop below how many item rows belong
    // to this category.
    const QStringList categories{"timetable|시간표|1",
                                 "student_record|인적·학적사항|7",
                                 "attendance|출결상황|4",
                                 "school_violence|학교폭력조치상황|1",
                                 "creative_activity|창의적 체험활동 상황|6",
                                 "subject_progress|교과학습 발달상황|3",
                                 "behavior|행동특성 및 종합의견|2",
                                 "closing|마무리|3"};
    // Each row is "id|label|detail|note", where "-" stands for an absent detail or note; rows run
    // across categories in checklist order.
    const QStringList items{
        "timetable_balance|교과별 편차 0 확인하기|-|-",
        "photo_replace|(1·6학년) 입학·졸업 시 촬영 사진으로 교체|-|-",
        "graduation_number|(6학년) 졸업대장 번호 입력 확인|-|-",
        "homeroom_change|담임 변경 시 변경사항 등록|A → B → A 교사 변경 시 A교사, B교사, A교사 순서로 모두 "
        "입력합니다.|-",
        "address_history|재학 중 변경된 주소 누가 기록|교육정보시스템 [학적-기본학적-학생주소연계] 에서 "
        "학생의 "
        "주소를 입력합니다.|-",
        "first_grade_info|(1학년) 학생정보 증명서 대조 기재|성명·성별·주민번호·주소를 증명서와 대조하여 "
        "정확히 "
        "기재합니다.|-",
        "first_grade_admission_date|(1학년) 입학일자 확인|-|-",
        "transfer_gap|전출-전입일 간 공백 여부 확인|-|-",
        "attendance_school_days|수업일수 및 출석일수 확인|-|수업일수와 출석일수 기준은 학교 규정 및 당해연도 "
        "지침을 확인합니다.",
        "attendance_athlete_exception|(학생선수) 출석인정 결석 허용 범위 확인|-|허용 일수는 학교 규정 및 "
        "당해연도 지침을 확인합니다.",
        "attendance_required_reason|반드시 기재해야 하는 결석 사유 기재 확인|-|학교별 규정을 확인합니다.",
        "attendance_perfect_2nd|(2학기말) 개근 기재 확인|-|-",
        "school_violence_input|가해 학생에 대한 조치사항 입력 확인|4~6학년: [학적-기본학적관리-기본신상관리] "
        "학적사항 탭의 「학적특기사항」에 입력합니다.\n1~3학년: 「학교폭력 조치상황 관리」 화면에 일원화하여 "
        "입력합니다.|-",
        "creative_log_count|누가기록 학교별 입력 횟수·내용 확인|-|-",
        "autonomy_remark|자율활동 특기사항 입력|학기 또는 학년제 임원의 재임기간 기재 여부를 함께 "
        "확인합니다.|-",
        "club_remark|동아리활동 특기사항 입력|-|-",
        "career_remark|진로활동 특기사항 입력|-|-",
        "volunteer_input|봉사활동 입력|봉사활동 활동 내용에 학생에 대한 정성적 평가내용은 기재하지 "
        "않습니다.\n"
        "봉사활동 실적은 수업시간 포함하여 1일 최대 8시간까지 인정됩니다.|-",
        "sports_club_input|학교스포츠클럽 입력 확인|-|-",
        "evaluation_input|학생평가 입력|-|-",
        "semester_summary|학기말 종합의견 작성|영재교육기관 수료 내용은 기재하되 구체적인 기관 명칭은 "
        "기재하지 "
        "않습니다.\n예: 「영재교육원에서 4학년 과정 정보 영역(120시간) 110시간을 이수함」.|-",
        "subject_reflect|교과학습 발달상황 반영|학기 체크 후 저장합니다.|-",
        "behavior_log_count|행동특성 누가기록 횟수·내용 확인|-|-",
        "behavior_summary|행동특성 및 종합의견 작성|부정적인 행동특성을 입력하는 경우 변화 가능성을 함께 "
        "기입합니다.|-",
        "school_record_reflect|학교생활기록부 자료 반영 및 검증|-|-",
        "report_card_cover|통지표 표지 입력|-|-",
        "report_card_reflect|통지표 자료 반영 및 검증|-|-",
    };
    // Maps "-" to an empty optional, so a missing detail or note is compared as absent rather than
    // as text.
    const auto optionalText = [](const QString& text) {
        return text == "-" ? std::optional<QString>() : std::optional<QString>(text);
    };
    // ASSERT stops the test before kEndTermChecklist[c] could be read past its end when the
    // category count differs.
    ASSERT_EQ(kEndTermChecklist.size(), categories.size());
    int index = 0;
    for (int c = 0; c < categories.size(); ++c) {
        const QStringList expected = categories[c].split('|');
        const EndTermChecklistCategory& category = kEndTermChecklist[c];
        EXPECT_EQ(category.id, expected[0]);
        EXPECT_EQ(category.title, expected[1]);
        // ASSERT here because the running index into items depends on every earlier count; one
        // wrong count would misalign all later rows and flood the output.
        ASSERT_EQ(category.items.size(), expected[2].toInt()) << category.id.toStdString();
        for (const EndTermChecklistItem& item : category.items) {
            // index is not reset per category, so the items table is consumed as one flat
            // sequence.
            const QStringList fields = items.at(index++).split('|');
            EXPECT_EQ(item.id, fields[0]);
            EXPECT_EQ(item.label, fields[1]) << fields[0].toStdString();
            EXPECT_EQ(item.detail, optionalText(fields[2])) << fields[0].toStdString();
            EXPECT_EQ(item.note, optionalText(fields[3])) << fields[0].toStdString();
        }
    }
    // Reaching exactly the stored total proves every item row was matched; the counts
    // 1+7+4+1+6+3+2+3 add up to the 27 checked next.
    EXPECT_EQ(index, kEndTermChecklistTotalItems);
    EXPECT_EQ(kEndTermChecklistTotalItems, 27);
}

// Three stored ticks, one of them for an id that is in no category.
TEST(EndTermChecklistTest, CountsOnlyTicksOfChecklistItems) {
    const EndTermChecklistState state{.checked = {"timetable_balance", "club_remark", "retired_item_id"}};
    // Only timetable_balance and club_remark are items, so 2 of the 3 ids count.
    EXPECT_EQ(checkedChecklistItems(state), 2);
    // The first category, timetable, holds timetable_balance alone, giving 1; the second holds
    // none of the ticked ids, giving 0.
    EXPECT_EQ(kEndTermChecklist[0].checkedCount(state), 1);
    EXPECT_EQ(kEndTermChecklist[1].checkedCount(state), 0);
}

}  // namespace
}  // namespace quillory
