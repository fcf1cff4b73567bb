/*
 * Builds a settings card where the teacher adds and deletes own subjects. A Consumer re-runs
 * refresh on list changes to update the count and rebuild the chips. add validates the typed name
 * against the current list and the offered built-in subjects. It clears the field before awaiting
 * the repository, and puts the name back after a non-timeout failure. remove asks for confirmation
 * first. A timeout is reported as information, since the message promises the change goes through
 * once connected.
 */
#include "app/features/class_management/widgets/custom_subject_section.h"

#include "app/core/constants/subject_catalog.h"
#include "app/core/utils/with_timeout.h"
#include "app/features/class_management/providers/class_info_providers.h"
#include "app/features/class_management/utils/name_rules.h"
#include "app/features/class_management/widgets/custom_subject_chip.h"
#include "app/features/class_management/widgets/discard_items.h"
#include "app/features/class_management/widgets/school_event_tiles.h"
#include "app/features/class_management/widgets/setup_labels.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/shared/widgets/themed_icon.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/flow_layout.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/text_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace quillory {

namespace {

// Three seconds for every message this section shows.
constexpr int kSnackMs = 3000;

// The built-in subjects offered beside the own ones: none for a specialist or a custom class, else the
// class's grade band (grade 5 without a class).
std::optional<QStringList> offeredBuiltIns(bool specialist, const std::optional<ClassInfo>& info) {
    if (specialist || (info && info->isCustom()))
        return std::nullopt;
    return SubjectCatalog::forTimetable(info ? info->grade : 5);
}

}  // namespace

CustomSubjectSection::CustomSubjectSection(bool specialist, QWidget* parent)
    : SetupCard(ui::icons::bookmark, &AppColorsExtension::pastelPeach, QStringLiteral("과목 생성"), parent),
      specialist_(specialist),
      container_(state::ProviderScope::container()) {
    count_ = setupLabel({}, ui::TextRole::Caption, ui::TextColor::Secondary, this);
    count_->setObjectName(QStringLiteral("custom-subject-count"));
    addBesideTitle(count_);

    // The wording differs: a specialist is sent to the "전담 과목" list, others are told where the
    // subjects appear.
    QLabel* caption = setupLabel(
        specialist
            ? QStringLiteral("추가한 과목은 아래 \"전담 과목\"에서 선택하세요. 이름은 12자까지 쓸 수 있어요.")
            : QStringLiteral("시간표·수업일지·기준 시수에서 기본 과목 뒤에 나타나요. 이름은 12자까지 쓸 수 "
                             "있어요."),
        ui::TextRole::Caption, ui::TextColor::Secondary, this);
    caption->setWordWrap(true);
    body()->addWidget(caption);

    auto* inputRow = new QHBoxLayout;
    inputRow->setSpacing(8);
    input_ = new ui::TextField({}, QStringLiteral("과목 이름"), this);
    input_->edit()->setObjectName(QStringLiteral("custom-subject-input"));
    // Predictive text and automatic capitals are turned off so the field keeps exactly what is
    // typed.
    input_->edit()->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    inputRow->addWidget(input_, 1);
    auto* addButton = new QPushButton(QStringLiteral("추가"), this);
    addButton->setObjectName(QStringLiteral("custom-subject-add"));
    addButton->setProperty("variant", QStringLiteral("filled"));
    addButton->setCursor(Qt::PointingHandCursor);
    setThemedGlyph(addButton, ui::icons::add, &AppColorsExtension::background);
    inputRow->addWidget(addButton);
    body()->addLayout(inputRow);

    chips_ = new QWidget(this);
    chipFlow_ = new ui::FlowLayout(chips_, 8, 8);
    body()->addWidget(chips_);
    empty_ = emptyHint(QStringLiteral("아직 추가한 과목이 없어요"), this);
    body()->addWidget(empty_);

    connect(addButton, &QPushButton::clicked, this, [this] { add(); });
    // Focus goes back to the field after Enter so the next subject can be typed at once.
    connect(input_->edit(), &QLineEdit::returnPressed, this, [this] {
        add();
        input_->edit()->setFocus();
    });

    consumer_ = new state::Consumer(this, container_, [this] { refresh(); });
    refresh();
}

void CustomSubjectSection::refresh() {
    const QStringList subjects = consumer_->watch(customSubjectListProvider);
    // The count, such as "3/10" if kMaxSubjects is 10, and the empty-state switch update even when
    // the chips are not rebuilt.
    count_->setText(QStringLiteral("%1/%2").arg(subjects.size()).arg(kMaxSubjects));
    empty_->setVisible(subjects.isEmpty());
    chips_->setVisible(!subjects.isEmpty());
    // Chips are rebuilt only when the list really changed, so unrelated provider updates leave
    // them in place.
    if (subjects == shown_)
        return;
    shown_ = subjects;
    discardItems(chipFlow_);
    for (const QString& subject : subjects) {
        auto* chip = new CustomSubjectChip(subject, chips_);
        connect(chip, &CustomSubjectChip::removeRequested, this,
                [this](const QString& name) { remove(name); });
        chipFlow_->addWidget(chip);
    }
}

void CustomSubjectSection::snack(const QString& text, ui::MessageKind kind) {
    // The current message is hidden first, so a new one replaces it.
    ui::MessageBar::hideCurrent(this);
    ui::MessageBar::show(this, {text, kind, kSnackMs});
}

QCoro::Task<> CustomSubjectSection::add() {
    // A syllable still being composed belongs to the name (Enter pressed while composing).
    input_->commitComposition();
    if (DemoGuard::blockWrite(this, container_))
        co_return;
    const state::AsyncValue<QStringList> read = container_.read(customSubjectsReadProvider);
    if (read.hasError()) {
        snack(QStringLiteral("생성한 과목 목록을 불러오지 못했어요. 잠시 후 다시 시도해 주세요."));
        co_return;
    }
    // A list still loading without a value is validated as empty.
    const QStringList current = read.currentValue().value_or(QStringList());
    // With no class record loaded, the built-ins fall back as offeredBuiltIns describes.
    const std::optional<ClassInfo> info = container_.read(classInfoProvider).value().value_or(std::nullopt);
    const QString typed = input_->text();
    if (const std::optional<QString> error =
            validateCustomSubject(typed, current, offeredBuiltIns(specialist_, info))) {
        snack(*error);
        co_return;
    }
    const auto repository = container_.read(customSubjectsRepositoryProvider);
    // A null repository gets the sign-in message and leaves the typed name in the field.
    if (!repository) {
        snack(QStringLiteral("로그인한 뒤에 과목을 추가할 수 있어요"));
        co_return;
    }
    const QString name = normalizeCustomSubject(typed);
    // The field is cleared before the await, so the teacher can type the next subject while this
    // one is saving.
    input_->setText({});
    QPointer<CustomSubjectSection> self(this);
    try {
        auto adding = repository->add(name);
        co_await adding;
    } catch (const TimeoutError&) {
        if (self)
            snack(QStringLiteral("인터넷 연결이 느려요. 연결되면 자동으로 저장돼요."),
                  ui::MessageKind::Information);
    } catch (...) {
        if (self) {
            // The name comes back unless the teacher has started typing another.
            if (input_->shownText().isEmpty()) {
                input_->setText(name);
                input_->edit()->setCursorPosition(name.size());
            }
            snack(QStringLiteral("과목을 추가하지 못했어요. 잠시 후 다시 시도해 주세요."));
        }
    }
}

// The name is taken by value, so it outlives the chip that emitted it even if refresh discards
// that chip during the awaits.
QCoro::Task<> CustomSubjectSection::remove(QString name) {
    if (DemoGuard::blockWrite(this, container_))
        co_return;
    QPointer<CustomSubjectSection> self(this);
    ui::Confirmation question{
        QStringLiteral("\"%1\" 과목 삭제").arg(name),
        QStringLiteral("삭제해도 이미 적은 시간표·수업일지·평가 기록의 과목 이름은 그대로 "
                       "남아요.\n앞으로 과목을 고르는 목록에서만 빠져요."),
        QStringLiteral("삭제"), QStringLiteral("취소"), true};
    auto asking = ui::confirm(this, question);
    const bool confirmed = co_await asking;
    // A declined question, or a section deleted while it was open, ends here without writing.
    if (!confirmed || !self)
        co_return;
    const auto repository = container_.read(customSubjectsRepositoryProvider);
    if (!repository) {
        snack(QStringLiteral("로그인한 뒤에 과목을 삭제할 수 있어요"));
        co_return;
    }
    try {
        auto removing = repository->remove(name);
        co_await removing;
    } catch (const TimeoutError&) {
        if (self)
            snack(QStringLiteral("인터넷 연결이 느려요. 연결되면 자동으로 삭제돼요."),
                  ui::MessageKind::Information);
    } catch (...) {
        if (self)
            snack(QStringLiteral("과목을 삭제하지 못했어요. 잠시 후 다시 시도해 주세요."));
    }
}

}  // namespace quillory
