/*
 * Defines the built-in end-of-term checklist as one constant table of categories, each holding its
 * rows in display order, and counts how many of those rows a stored tick state marks. Counting
 * always walks the table and asks the state about each row's id, so the table decides which rows
 * exist, not the stored state. Ticks under ids the table lacks are ignored. Every entry is given
 * by position: id, title and items for a category, and id, label, detail and note for an item.
 */
#include "app/features/semester_tasks/data/end_term_checklist.h"

namespace quillory {

// The table holds 27 items in eight categories, which matches kEndTermChecklistTotalItems. That
// constant is written separately, so adding or removing a row means changing it too. Every item id
// is distinct across all categories, so each tick is counted at most once. The attendance rows
// fill only the fourth slot, the note. The other rows with help fill only the third slot, the
// detail. Swapping the two positions moves text between the plain help and the tinted box.
const QList<EndTermChecklistCategory> kEndTermChecklist = {
    {QStringLiteral("timetable"),
     QStringLiteral("시간표"),
     {
         {QStringLiteral("timetable_balance"), QStringLiteral("교과별 편차 0 확인하기"), std::nullopt,
          std::nullopt},
     }},
    {QStringLiteral("student_record"),
     QStringLiteral("인적·학적사항"),
     {
         {QStringLiteral("photo_replace"), QStringLiteral("(1·6학년) 입학·졸업 시 촬영 사진으로 교체"),
          std::nullopt, std::nullopt},
         {QStringLiteral("graduation_number"), QStringLiteral("(6학년) 졸업대장 번호 입력 확인"),
          std::nullopt, std::nullopt},
         {QStringLiteral("homeroom_change"), QStringLiteral("담임 변경 시 변경사항 등록"),
          QStringLiteral("A → B → A 교사 변경 시 A교사, B교사, A교사 순서로 모두 입력합니다."), std::nullopt},
         {QStringLiteral("address_history"), QStringLiteral("재학 중 변경된 주소 누가 기록"),
          QStringLiteral("교육정보시스템 [학적-기본학적-학생주소연계] 에서 학생의 주소를 입력합니다."),
          std::nullopt},
         {QStringLiteral("first_grade_info"), QStringLiteral("(1학년) 학생정보 증명서 대조 기재"),
          QStringLiteral("성명·성별·주민번호·주소를 증명서와 대조하여 정확히 기재합니다."), std::nullopt},
         {QStringLiteral("first_grade_admission_date"), QStringLiteral("(1학년) 입학일자 확인"), std::nullopt,
          std::nullopt},
         {QStringLiteral("transfer_gap"), QStringLiteral("전출-전입일 간 공백 여부 확인"), std::nullopt,
          std::nullopt},
     }},
    {QStringLiteral("attendance"),
     QStringLiteral("출결상황"),
     {
         {QStringLiteral("attendance_school_days"), QStringLiteral("수업일수 및 출석일수 확인"), std::nullopt,
          QStringLiteral("수업일수와 출석일수 기준은 학교 규정 및 당해연도 지침을 확인합니다.")},
         {QStringLiteral("attendance_athlete_exception"),
          QStringLiteral("(학생선수) 출석인정 결석 허용 범위 확인"), std::nullopt,
          QStringLiteral("허용 일수는 학교 규정 및 당해연도 지침을 확인합니다.")},
         {QStringLiteral("attendance_required_reason"),
          QStringLiteral("반드시 기재해야 하는 결석 사유 기재 확인"), std::nullopt,
          QStringLiteral("학교별 규정을 확인합니다.")},
         {QStringLiteral("attendance_perfect_2nd"), QStringLiteral("(2학기말) 개근 기재 확인"), std::nullopt,
          std::nullopt},
     }},
    {QStringLiteral("school_violence"),
     QStringLiteral("학교폭력조치상황"),
     {
         {QStringLiteral("school_violence_input"), QStringLiteral("가해 학생에 대한 조치사항 입력 확인"),
          QStringLiteral("4~6학년: [학적-기본학적관리-기본신상관리] 학적사항 탭의 「학적특기사항」에 "
                         "입력합니다.\n1~3학년: 「학교폭력 조치상황 관리」 화면에 일원화하여 입력합니다."),
          std::nullopt},
     }},
    {QStringLiteral("creative_activity"),
     QStringLiteral("창의적 체험활동 상황"),
     {
         {QStringLiteral("creative_log_count"), QStringLiteral("누가기록 학교별 입력 횟수·내용 확인"),
          std::nullopt, std::nullopt},
         {QStringLiteral("autonomy_remark"), QStringLiteral("자율활동 특기사항 입력"),
          QStringLiteral("학기 또는 학년제 임원의 재임기간 기재 여부를 함께 확인합니다."), std::nullopt},
         {QStringLiteral("club_remark"), QStringLiteral("동아리활동 특기사항 입력"), std::nullopt,
          std::nullopt},
         {QStringLiteral("career_remark"), QStringLiteral("진로활동 특기사항 입력"), std::nullopt,
          std::nullopt},
         {QStringLiteral("volunteer_input"), QStringLiteral("봉사활동 입력"),
          QStringLiteral("봉사활동 활동 내용에 학생에 대한 정성적 평가내용은 기재하지 않습니다.\n봉사활동 "
                         "실적은 수업시간 포함하여 1일 최대 8시간까지 인정됩니다."),
          std::nullopt},
         {QStringLiteral("sports_club_input"), QStringLiteral("학교스포츠클럽 입력 확인"), std::nullopt,
          std::nullopt},
     }},
    {QStringLiteral("subject_progress"),
     QStringLiteral("교과학습 발달상황"),
     {
         {QStringLiteral("evaluation_input"), QStringLiteral("학생평가 입력"), std::nullopt, std::nullopt},
         {QStringLiteral("semester_summary"), QStringLiteral("학기말 종합의견 작성"),
          QStringLiteral("영재교육기관 수료 내용은 기재하되 구체적인 기관 명칭은 기재하지 않습니다.\n예: "
                         "「영재교육원에서 4학년 과정 정보 영역(120시간) 110시간을 이수함」."),
          std::nullopt},
         {QStringLiteral("subject_reflect"), QStringLiteral("교과학습 발달상황 반영"),
          QStringLiteral("학기 체크 후 저장합니다."), std::nullopt},
     }},
    {QStringLiteral("behavior"),
     QStringLiteral("행동특성 및 종합의견"),
     {
         {QStringLiteral("behavior_log_count"), QStringLiteral("행동특성 누가기록 횟수·내용 확인"),
          std::nullopt, std::nullopt},
         {QStringLiteral("behavior_summary"), QStringLiteral("행동특성 및 종합의견 작성"),
          QStringLiteral("부정적인 행동특성을 입력하는 경우 변화 가능성을 함께 기입합니다."), std::nullopt},
     }},
    {QStringLiteral("closing"),
     QStringLiteral("마무리"),
     {
         {QStringLiteral("school_record_reflect"), QStringLiteral("학교생활기록부 자료 반영 및 검증"),
          std::nullopt, std::nullopt},
         {QStringLiteral("report_card_cover"), QStringLiteral("통지표 표지 입력"), std::nullopt,
          std::nullopt},
         {QStringLiteral("report_card_reflect"), QStringLiteral("통지표 자료 반영 및 검증"), std::nullopt,
          std::nullopt},
     }},
};

// Walks this category's items and asks the state about each id, so the result runs from 0 to
// items.size(), and an empty state gives 0. In the student record category, ticks on photo_replace
// and transfer_gap alone give 2, whatever else the state holds.
int EndTermChecklistCategory::checkedCount(const EndTermChecklistState& state) const {
    int count = 0;
    for (const EndTermChecklistItem& item : items) {
        if (state.isChecked(item.id))
            ++count;
    }
    return count;
}

// Sums checkedCount over every category of the table, giving 0 to 27. A state that holds only ids
// absent from the table gives 0.
int checkedChecklistItems(const EndTermChecklistState& state) {
    int count = 0;
    for (const EndTermChecklistCategory& category : kEndTermChecklist)
        count += category.checkedCount(state);
    return count;
}

}  // namespace quillory
