/*
 * A panel that shows one subject's evaluation areas as tabs and a comment tile per pupil for the
 * selected area, on either the homeroom or the specialist side described by side_. It rebuilds
 * itself in refresh, which the state::Consumer calls whenever a watched provider changes. refresh
 * shows nothing until the pupils or classes, the plan and, on the homeroom side, the results are
 * loaded, and it refuses a plan held for another subject. Area add, rename and delete run as
 * coroutines: they prompt, rebuild the plan through currentPlan, store it with side_.upsert, then
 * adjust the selected area. Each tile's onSave captures the container and ids by value, so a save
 * does not go through the panel.
 */
#include "app/features/evaluation/view/evaluation_detail_panel.h"

#include "app/core/constants/subject_catalog.h"
#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/pastel_button.h"
#include "app/core/utils/error_text.h"
#include "app/data/models/specialist_student.h"
#include "app/data/providers/shared_data_providers.h"
#include "app/features/class_management/providers/specialist_providers.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/features/evaluation/providers/evaluation_providers.h"
#include "app/features/evaluation/providers/specialist_evaluation_providers.h"
#include "app/features/evaluation/providers/subject_ordering.h"
#include "app/features/evaluation/widgets/class_chip_bar.h"
#include "app/features/evaluation/widgets/evaluation_area_name_prompt.h"
#include "app/features/evaluation/widgets/evaluation_area_tab_bar.h"
#include "app/features/evaluation/widgets/evaluation_glyphs.h"
#include "app/shared/widgets/async_body.h"
#include "app/shared/widgets/elided_label.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/core/clock.h"
#include "platform/state/consumer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace quillory {

namespace {

// Any value other than "M" or "F", including none, gives an empty sub-label.
QString genderText(const std::optional<QString>& gender) {
    if (gender == QStringLiteral("M"))
        return QStringLiteral("남");
    if (gender == QStringLiteral("F"))
        return QStringLiteral("여");
    return {};
}

// Parameters are taken by value, so the coroutine keeps its own copies across the suspension. A
// null context skips the demo check. It returns false only when the write is blocked; an exception
// from the write is not caught here.
QCoro::Task<bool> saveHomeroomComment(state::ProviderContainer* container, QWidget* context, QString areaId,
                                      QString pupilId, QString subject, QString text) {
    if (context && DemoGuard::blockWrite(context, *container))
        co_return false;
    const auto repository = container->read(evaluationRepositoryProvider);
    auto write = repository->updateAreaComment(areaId, pupilId, subject, text);
    co_await write;
    co_return true;
}

QCoro::Task<bool> saveSpecialistComment(state::ProviderContainer* container, QWidget* context, QString areaId,
                                        SpecialistStudent pupil, QString subject, QString text) {
    if (context && DemoGuard::blockWrite(context, *container))
        co_return false;
    const auto repository = container->read(specialistEvaluationRepositoryProvider);
    // Keyed by class number, grade and the id from makeId. showSpecialistPupils uses the same id
    // to find existing comments, so a saved comment shows up in its tile.
    auto write = repository->updateAreaComment(
        areaId, pupil.classNumber, pupil.grade,
        SpecialistStudent::makeId(pupil.grade, pupil.classNumber, pupil.number), subject, text);
    co_await write;
    co_return true;
}

QString newAreaId() {
    // The id is the prefix followed by a number derived from the clock's current epoch
    // milliseconds.
    return QStringLiteral("area_") + QString::number(Clock::current().now().toMSecsSinceEpoch() * 1000);
}

}  // namespace

// Builds the widgets once; all later content changes go through refresh. consumer_ is created last
// and refresh is called right away, so the first render happens in the constructor.
EvaluationDetailPanel::EvaluationDetailPanel(const EvaluationSide& side, bool compact, QWidget* parent)
    : QWidget(parent), side_(side), compact_(compact) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto* head = new QHBoxLayout;
    head->setSpacing(12);
    subjectName_ = new ElidedLabel({}, content);
    subjectName_->setTextFormat(Qt::PlainText);
    ui::setTextRole(subjectName_, ui::TextRole::Subtitle);
    // The subject name is hidden in compact homeroom mode and always shown on the specialist side.
    subjectName_->setVisible(!compact || side.specialist);
    // As wide as the name while there is room: beside the stretch an ignored width would be none.
    subjectName_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    head->addWidget(subjectName_);
    counts_ = new QLabel(content);
    counts_->setTextFormat(Qt::PlainText);
    ui::setTextColor(counts_, ui::TextColor::Secondary);
    head->addWidget(counts_);
    head->addStretch();
    areaCount_ = new QLabel(content);
    areaCount_->setTextFormat(Qt::PlainText);
    ui::setTextRole(areaCount_, ui::TextRole::Caption);
    ui::setTextColor(areaCount_, ui::TextColor::Secondary);
    head->addWidget(areaCount_);
    column->addLayout(head);

    areaBar_ = new EvaluationAreaTabBar(content);
    connect(areaBar_, &EvaluationAreaTabBar::selectRequested, this,
            [this](const QString& id) { consumer_->read(side_.areaId->notifier).setState(id); });
    connect(areaBar_, &EvaluationAreaTabBar::addRequested, this, [this] { addArea(); });
    connect(areaBar_, &EvaluationAreaTabBar::renameRequested, this,
            [this](const EvaluationArea& area) { renameArea(area); });
    connect(areaBar_, &EvaluationAreaTabBar::deleteRequested, this,
            [this](const EvaluationArea& area) { deleteArea(area); });
    column->addWidget(areaBar_);

    classBar_ = new ClassChipBar(content);
    // Hidden until showSpecialistPupils finds classes; the homeroom side never shows it.
    classBar_->setVisible(false);
    connect(classBar_, &ClassChipBar::classChosen, this, [this](const EvalClassKey& key) {
        consumer_->read(selectedSpecialistEvalClassProvider.notifier).setState(key);
    });
    column->addWidget(classBar_);

    // The stack holds the tile list in its own AsyncBody and the empty-areas placeholder.
    // showPupils switches between them, while body_ covers the whole content for subject-level
    // loading and errors.
    pupilStack_ = new QStackedWidget(content);
    tiles_ = new CommentTileList;
    pupilBody_ = new AsyncBody(tiles_);
    pupilStack_->addWidget(pupilBody_);
    noAreas_ = new QWidget;
    auto* noAreasColumn = new QVBoxLayout(noAreas_);
    noAreasColumn->addStretch();
    noAreasColumn->addWidget(
        new GlyphLabel(evaluation_glyphs::playlistAdd, 48, glyph_colors::tertiary, noAreas_), 0,
        Qt::AlignHCenter);
    auto* noAreasText = new QLabel(QStringLiteral("평가 영역이 없습니다"), noAreas_);
    noAreasText->setObjectName(QStringLiteral("noAreasText"));
    ui::setTextColor(noAreasText, ui::TextColor::Secondary);
    noAreasColumn->addWidget(noAreasText, 0, Qt::AlignHCenter);
    // Only the homeroom side offers a first-area button; the specialist placeholder has only the
    // glyph and text.
    if (!side.specialist) {
        noAreasColumn->addSpacing(12);
        auto* first = new QPushButton(QStringLiteral("첫 영역 추가"), noAreas_);
        first->setIcon(ui::glyphIcon(ui::icons::add, QColor(0x20, 0x21, 0x24), 18));
        first->setStyleSheet(
            pastelButtonSheet(AppColorsContext::colors(this).pastelYellow, AppColorsContext::colors(this)));
        first->setCursor(Qt::PointingHandCursor);
        connect(first, &QPushButton::clicked, this, [this] { addArea(); });
        noAreasColumn->addWidget(first, 0, Qt::AlignHCenter);
    }
    noAreasColumn->addStretch();
    pupilStack_->addWidget(noAreas_);
    column->addWidget(pupilStack_, 1);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    body_ = new AsyncBody(content, this);
    outer->addWidget(body_);

    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

QString EvaluationDetailPanel::headText() const {
    return counts_->text();
}

// Returns the placeholder text only while the placeholder is the current page, otherwise empty.
QString EvaluationDetailPanel::noAreasText() const {
    return pupilStack_->currentWidget() == noAreas_ ? QStringLiteral("평가 영역이 없습니다") : QString();
}

// Checks run in order and stop at the first state that cannot be shown: no subject, pupils or
// classes failing or loading, the plan failing, loading or stale, then homeroom results. An error
// is shown only when there is no earlier value; while a current value exists, rendering goes on
// with it.
void EvaluationDetailPanel::refresh() {
    const std::optional<QString> subject = consumer_->watch(*side_.subject);
    if (!subject) {
        // Cleared so that currentPlan cannot reuse a plan of a subject that is no longer selected.
        shownPlan_.reset();
        tiles_->setRows({});
        body_->showMessage(QStringLiteral("왼쪽에서 과목을 선택해주세요"));
        return;
    }
    if (!side_.specialist) {
        const auto pupils = consumer_->watch(studentsProvider);
        if (pupils.hasError() && !pupils.currentValue()) {
            body_->showMessage(QStringLiteral("학생 로드 실패: ") + errorText(pupils.error()));
            return;
        }
        if (!pupils.currentValue()) {
            body_->showLoading();
            return;
        }
    } else {
        const auto classes = consumer_->watch(specialistClassesProvider);
        if (classes.hasError() && !classes.currentValue()) {
            body_->showMessage(QStringLiteral("학급 로드 실패: ") + errorText(classes.error()));
            return;
        }
        if (!classes.currentValue()) {
            body_->showLoading();
            return;
        }
    }
    const auto planValue = consumer_->watch(*side_.plan);
    if (planValue.hasError() && !planValue.currentValue()) {
        body_->showMessage(QStringLiteral("평가 로드 실패: ") + errorText(planValue.error()));
        return;
    }
    // Right after a subject change the plan still held may be the previous subject's: never shown as this
    // one's, so no action of this view writes under another subject's areas.
    const auto current = planValue.currentValue();
    if (!current || (*current && (*current)->subject != *subject)) {
        body_->showLoading();
        return;
    }
    // An empty inner value means the subject has no stored plan yet. It is shown as an empty plan,
    // so the placeholder and first-area button appear.
    const Evaluation plan = current->value_or(Evaluation::empty(*subject));
    // Only the homeroom side needs results before rendering. The specialist side checks them per
    // class in showSpecialistPupils.
    if (!side_.specialist) {
        const auto results = consumer_->watch(*side_.results);
        if (results.hasError() && !results.currentValue()) {
            body_->showMessage(QStringLiteral("결과 로드 실패: ") + errorText(results.error()));
            return;
        }
        if (!results.currentValue()) {
            body_->showLoading();
            return;
        }
    }
    // Set before rendering, because showSpecialistPupils reads the area count from it and
    // currentPlan falls back to it.
    shownPlan_ = plan;
    // A chosen id no longer in the plan falls back to the first area for display only; the
    // provider keeps the id it holds.
    const std::optional<QString> areaId = effectiveAreaId(plan.areas, consumer_->watch(*side_.areaId));
    subjectName_->setFullText(SubjectCatalog::displayFull(*subject));
    // The specialist side shows the area count inside counts_ instead.
    areaCount_->setText(plan.areas.isEmpty() || side_.specialist
                            ? QString()
                            : QStringLiteral("영역 %1개").arg(plan.areas.size()));
    areaBar_->setAreas(plan.areas, areaId);
    body_->showContent();
    showPupils(*subject, plan, areaId);
}

void EvaluationDetailPanel::showPupils(const QString& subject, const Evaluation& plan,
                                       const std::optional<QString>& areaId) {
    // The pupil view is built first and then replaced by the placeholder when there are no areas.
    // On the specialist side this still updates the class bar and counts.
    if (side_.specialist) {
        showSpecialistPupils(subject, areaId);
        if (plan.areas.isEmpty()) {
            tiles_->setRows({});
            pupilStack_->setCurrentWidget(noAreas_);
        }
        return;
    }
    showHomeroomPupils(subject, areaId);
    if (plan.areas.isEmpty()) {
        tiles_->setRows({});
        pupilStack_->setCurrentWidget(noAreas_);
    }
}

void EvaluationDetailPanel::showHomeroomPupils(const QString& subject, const std::optional<QString>& areaId) {
    QList<Student> pupils = consumer_->watch(studentsProvider).currentValue().value_or(QList<Student>());
    // Compact mode drops the leading separator, as the subject name beside it is hidden.
    counts_->setText(
        (compact_ ? QStringLiteral("학생 %1명") : QStringLiteral("· 학생 %1명")).arg(pupils.size()));
    pupilStack_->setCurrentWidget(pupilBody_);
    if (pupils.isEmpty()) {
        tiles_->setRows({});
        pupilBody_->showMessage(
            QStringLiteral("학급 학생이 없습니다.\n학급구성에서 학생을 먼저 등록해주세요."));
        return;
    }
    // effectiveAreaId gives no id only when the plan has no areas, and showPupils then switches to
    // the placeholder anyway.
    if (!areaId) {
        tiles_->setRows({});
        pupilBody_->showMessage(QStringLiteral("영역을 선택해주세요"));
        return;
    }
    // Stable by number, so pupils sharing a number keep their stored order.
    std::stable_sort(pupils.begin(), pupils.end(),
                     [](const Student& a, const Student& b) { return a.number < b.number; });
    // A pupil without a result gets a default EvaluationResult, whose empty comments give an empty
    // initial text.
    QHash<QString, EvaluationResult> byPupil;
    for (const EvaluationResult& result :
         consumer_->watch(*side_.results).currentValue().value_or(QList<EvaluationResult>()))
        byPupil.insert(result.studentId, result);
    // Rows hold the container pointer rather than the panel, so saving from a tile does not depend
    // on this panel.
    state::ProviderContainer* container = &consumer_->container();
    QList<CommentTileList::Row> rows;
    for (const Student& pupil : pupils) {
        const QString area = *areaId;
        const QString pupilId = pupil.id;
        // For example, subject "math", area "area_1" and pupil "p7" give the key "math_area_1_p7".
        rows.append({.key = subject + u'_' + area + u'_' + pupilId,
                     .label = QStringLiteral("%1. %2").arg(pupil.number).arg(pupil.name),
                     .subLabel = genderText(pupil.gender),
                     .initialText = byPupil.value(pupilId).comments.value(area),
                     .onSave = [container, area, pupilId, subject](QWidget* context, QString text) {
                         return saveHomeroomComment(container, context, area, pupilId, subject,
                                                    std::move(text));
                     }});
    }
    tiles_->setRows(rows);
    pupilBody_->showContent();
}

void EvaluationDetailPanel::showSpecialistPupils(const QString& subject,
                                                 const std::optional<QString>& areaId) {
    const QList<SpecialistClass> classes =
        consumer_->watch(specialistClassesProvider).currentValue().value_or(QList<SpecialistClass>());
    const std::optional<EvalClassKey> classKey =
        effectiveClassKey(classes, consumer_->watch(selectedSpecialistEvalClassProvider));
    // Read from shownPlan_, which refresh set just before this call.
    const int areaTotal = shownPlan_ ? static_cast<int>(shownPlan_->areas.size()) : 0;
    counts_->setText(areaTotal == 0
                         ? QStringLiteral("· 학급 %1개").arg(classes.size())
                         : QStringLiteral("· 학급 %1개 · 영역 %2개").arg(classes.size()).arg(areaTotal));
    classBar_->setVisible(!classes.isEmpty());
    if (!classes.isEmpty())
        classBar_->setClasses(classes, classKey);
    pupilStack_->setCurrentWidget(pupilBody_);
    // With no areas it returns right after the counts and class bar, leaving showPupils to switch
    // in the placeholder.
    if (areaTotal == 0)
        return;
    if (classes.isEmpty()) {
        tiles_->setRows({});
        pupilBody_->showMessage(
            QStringLiteral("담당 학급이 없습니다.\n학급구성 → 담당 학급에서 학급을 먼저 등록해주세요."));
        return;
    }
    if (!areaId || !classKey) {
        tiles_->setRows({});
        pupilBody_->showMessage(QStringLiteral("영역과 학급을 선택해주세요"));
        return;
    }
    // Watched here, so refresh runs again when the chosen class's pupils load or change.
    const auto pupils =
        consumer_->watch(specialistStudentsProvider({classKey->grade, classKey->classNumber}));
    if (pupils.hasError() && !pupils.currentValue()) {
        tiles_->setRows({});
        pupilBody_->showMessage(QStringLiteral("학생 로드 실패: ") + errorText(pupils.error()));
        return;
    }
    if (!pupils.currentValue()) {
        pupilBody_->showLoading();
        return;
    }
    if (pupils.currentValue()->isEmpty()) {
        tiles_->setRows({});
        pupilBody_->showMessage(QStringLiteral(
            "이 학급에 등록된 학생이 없습니다.\n학급구성 → 담당 학급에서 학생을 먼저 등록해주세요."));
        return;
    }
    const auto results = consumer_->watch(*side_.results);
    if (results.hasError() && !results.currentValue()) {
        tiles_->setRows({});
        pupilBody_->showMessage(QStringLiteral("결과 로드 실패: ") + errorText(results.error()));
        return;
    }
    if (!results.currentValue()) {
        pupilBody_->showLoading();
        return;
    }
    // For example, grade 3 and class 2 give "3_2_". Only stored results whose ids start with it
    // are kept for this class.
    const QString prefix = QStringLiteral("%1_%2_").arg(classKey->grade).arg(classKey->classNumber);
    QHash<QString, EvaluationResult> byId;
    // Held here: the loops would otherwise read lists kept by temporaries already gone.
    const QList<EvaluationResult> storedResults = *results.currentValue();
    for (const EvaluationResult& result : storedResults) {
        if (result.studentId.startsWith(prefix))
            byId.insert(result.studentId, result);
    }
    state::ProviderContainer* container = &consumer_->container();
    QList<CommentTileList::Row> rows;
    const QList<SpecialistStudent> classPupils = *pupils.currentValue();
    for (const SpecialistStudent& pupil : classPupils) {
        const QString area = *areaId;
        const QString resultId = SpecialistStudent::makeId(pupil.grade, pupil.classNumber, pupil.number);
        // For example, subject "math", grade 3, class 2, area "a" and pupil id "p" give
        // "math_3_2_a_p".
        rows.append({.key = QStringLiteral("%1_%2_%3_%4_%5")
                                .arg(subject)
                                .arg(classKey->grade)
                                .arg(classKey->classNumber)
                                .arg(area, pupil.id),
                     .label = QStringLiteral("%1. %2").arg(pupil.number).arg(pupil.name),
                     .subLabel = genderText(pupil.gender),
                     .initialText = byId.value(resultId).comments.value(area),
                     .onSave = [container, area, pupil, subject](QWidget* context, QString text) {
                         return saveSpecialistComment(container, context, area, pupil, subject,
                                                      std::move(text));
                     }});
    }
    tiles_->setRows(rows);
    pupilBody_->showContent();
}

// Takes the provider's plan when it belongs to this subject. When the provider holds no plan, it
// gives an empty plan. Otherwise it falls back to the last plan shown for this subject. Callers
// read it after their prompt, so edits build on the latest known areas.
Evaluation EvaluationDetailPanel::currentPlan(const QString& subject) const {
    const auto value = consumer_->read(*side_.plan).currentValue();
    if (value && *value && (*value)->subject == subject)
        return **value;
    if (value && !*value)
        return Evaluation::empty(subject);
    if (shownPlan_ && shownPlan_->subject == subject)
        return *shownPlan_;
    return Evaluation::empty(subject);
}

// Returns false on failure and shows the message only while the panel still exists. addArea and
// deleteArea use the result to decide whether to change the selection.
QCoro::Task<bool> EvaluationDetailPanel::storePlan(Evaluation plan, QString failurePrefix) {
    QPointer<EvaluationDetailPanel> self(this);
    state::ProviderContainer& container = consumer_->container();
    try {
        auto write = side_.upsert(container, std::move(plan));
        co_await write;
        co_return true;
    } catch (...) {
        if (self)
            ui::MessageBar::show(this, {.text = failurePrefix + errorText(std::current_exception()),
                                        .kind = ui::MessageKind::Failure});
        co_return false;
    }
}

QCoro::Task<> EvaluationDetailPanel::addArea() {
    QPointer<EvaluationDetailPanel> self(this);
    const std::optional<QString> subject = consumer_->read(*side_.subject);
    // Without a selected subject, or when the demo guard blocks, nothing is prompted.
    if (!subject || DemoGuard::blockWrite(this, consumer_->container()))
        co_return;
    auto asked = promptEvaluationAreaName(this, QString(), QStringLiteral("영역 추가"));
    const std::optional<QString> name = co_await asked;
    // Ends if the panel was destroyed during the prompt, or if no name or an empty name came back.
    if (!self || !name || name->isEmpty())
        co_return;
    // Read after the prompt, so an area stored while it was open is kept.
    const Evaluation plan = currentPlan(*subject);
    const EvaluationArea area{.id = newAreaId(), .name = *name, .order = nextAreaOrder(plan.areas)};
    auto stored =
        storePlan(plan.copyWith(plan.areas + QList<EvaluationArea>{area}), QStringLiteral("저장 실패: "));
    const bool ok = co_await stored;
    if (!self || !ok)
        co_return;
    const QString id = area.id;
    // A zero timer sets the selection in a later event-loop pass. With this as the context, the
    // call is dropped if the panel is destroyed first.
    QTimer::singleShot(0, this, [this, id] { consumer_->read(side_.areaId->notifier).setState(id); });
}

QCoro::Task<> EvaluationDetailPanel::renameArea(EvaluationArea area) {
    QPointer<EvaluationDetailPanel> self(this);
    const std::optional<QString> subject = consumer_->read(*side_.subject);
    if (!subject || DemoGuard::blockWrite(this, consumer_->container()))
        co_return;
    auto asked = promptEvaluationAreaName(this, area.name, QStringLiteral("영역 이름 변경"));
    const std::optional<QString> name = co_await asked;
    if (!self || !name || name->isEmpty())
        co_return;
    const Evaluation plan = currentPlan(*subject);
    QList<EvaluationArea> areas = plan.areas;
    // Only the area with the matching id is renamed; the others are copied unchanged.
    for (EvaluationArea& each : areas) {
        if (each.id == area.id)
            each = each.copyWith(*name);
    }
    auto stored = storePlan(plan.copyWith(areas), QStringLiteral("저장 실패: "));
    // The result is not needed: storePlan already shows any failure and no selection changes.
    co_await stored;
}

QCoro::Task<> EvaluationDetailPanel::deleteArea(EvaluationArea area) {
    QPointer<EvaluationDetailPanel> self(this);
    const std::optional<QString> subject = consumer_->read(*side_.subject);
    if (!subject || DemoGuard::blockWrite(this, consumer_->container()))
        co_return;
    auto asked = ui::confirm(
        this,
        {.title = QStringLiteral("영역 삭제"),
         .message = QStringLiteral("\"%1\" 영역을 삭제하시겠습니까?").arg(area.name) + side_.deleteWarning,
         .confirmText = QStringLiteral("삭제"),
         .destructive = true,
         .confirmStyleSheet =
             pastelButtonSheet(AppColorsContext::colors(this).pastelPink, AppColorsContext::colors(this))});
    const bool yes = co_await asked;
    if (!self || !yes)
        co_return;
    const Evaluation plan = currentPlan(*subject);
    QList<EvaluationArea> areas = plan.areas;
    // Removes every area with this id.
    areas.removeIf([&](const EvaluationArea& each) { return each.id == area.id; });
    auto stored = storePlan(plan.copyWith(areas), QStringLiteral("삭제 실패: "));
    const bool ok = co_await stored;
    if (!self || !ok)
        co_return;
    const QString id = area.id;
    // Clears the selection only if it still names the deleted area, so a choice made in the
    // meantime is kept. refresh then falls back to the first area.
    QTimer::singleShot(0, this, [this, id] {
        if (consumer_->read(*side_.areaId) == id)
            consumer_->read(side_.areaId->notifier).setState(std::nullopt);
    });
}

}  // namespace quillory
