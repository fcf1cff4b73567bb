/*
 * Builds the dialog for a custom class: a name field with a code-point counter, subject chips for
 * the standard subjects and for own subjects, and a periods-per-day drop-down. A Consumer calls
 * refresh whenever the own-subject providers change. Until the teacher toggles a chip, refresh
 * rebuilds the selection from the record. Saving stays disabled until a fresh own-subject list is
 * loaded. save checks the name and subjects, asks before a lower period limit hides filled cells,
 * and writes through the class repository. On success it finishes with true. Otherwise the dialog
 * stays open with an error and its input kept.
 */
#include "app/features/class_management/widgets/custom_class_setup_dialog.h"

#include "app/core/constants/app_config.h"
#include "app/core/constants/subject_order.h"
#include "app/core/utils/error_text.h"
#include "app/features/class_management/providers/class_info_providers.h"
#include "app/features/class_management/utils/custom_class_subjects.h"
#include "app/features/class_management/utils/name_rules.h"
#include "app/features/class_management/widgets/code_point_limit.h"
#include "app/features/class_management/widgets/number_drop_down.h"
#include "app/features/class_management/widgets/reduce_max_periods.h"
#include "app/features/class_management/widgets/setup_labels.h"
#include "app/features/class_management/widgets/subject_chip_wrap.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/features/settings/providers/settings_providers.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/scroll_page.h"
#include "platform/ui/text_field.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillory {

namespace {

// The cap on the name field and the denominator of the counter below it.
constexpr int kNameLimit = 20;

// A secondary caption that wraps, used for the notes between sections.
QLabel* captionLine(const QString& text, QWidget* parent) {
    QLabel* label = setupLabel(text, ui::TextRole::Caption, ui::TextColor::Secondary, parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// The title says "설정" for a record that is already custom and "생성" for anything else, including no
// record.
CustomClassSetupDialog::CustomClassSetupDialog(std::optional<ClassInfo> record,
                                               state::ProviderContainer& container)
    : ui::Dialog(record && record->isCustom() ? QStringLiteral("커스텀 학급 설정")
                                              : QStringLiteral("커스텀 학급 생성")),
      record_(std::move(record)),
      container_(container) {
    setMaximumWidth(kMaxWidth);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(
        captionLine(QStringLiteral("학년 목록에 없는 반이라면 이름과 과목을 직접 정해요."), body));

    column->addSpacing(4);
    column->addWidget(sectionLabel(QStringLiteral("학급 이름"), body));
    name_ = new ui::TextField({}, QStringLiteral("예: Grade 10-A"), body);
    name_->edit()->setAccessibleName(QStringLiteral("학급 이름"));
    name_->edit()->setObjectName(QStringLiteral("custom-class-name-field"));
    // Starts from the record's custom name, or blank when there is no record or no custom name.
    name_->setText(record_ ? record_->customName.value_or(QString()) : QString());
    limitCodePoints(name_->edit(), kNameLimit);
    column->addWidget(name_);
    auto* nameNotes = new QHBoxLayout;
    nameError_ = setupLabel({}, ui::TextRole::Caption, ui::TextColor::Error, body);
    nameError_->setObjectName(QStringLiteral("custom-class-name-error"));
    nameError_->setWordWrap(true);
    // The error label is held to about four lines, plus 2 px, so a long message cannot stretch the
    // dialog without limit.
    nameError_->setMaximumHeight(4 * nameError_->fontMetrics().lineSpacing() + 2);
    nameError_->hide();
    nameNotes->addWidget(nameError_, 1);
    counter_ = setupLabel({}, ui::TextRole::Caption, ui::TextColor::Tertiary, body);
    counter_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    nameNotes->addWidget(counter_, 0, Qt::AlignRight | Qt::AlignTop);
    column->addLayout(nameNotes);

    column->addSpacing(4);
    column->addWidget(sectionLabel(QStringLiteral("과목 (시간표·수업일지·기준시수에 쓸 과목)"), body));
    // Both chip wraps ask this one predicate, so every chip's state comes from chosen_ alone.
    const auto chosen = [this](const QString& subject) { return isChosen(subject); };
    standardChips_ = new SubjectChipWrap(chosen, body);
    standardChips_->setSubjects(standardSubjectOrder());
    column->addWidget(standardChips_);
    mineCaption_ = captionLine(QStringLiteral("생성한 과목"), body);
    column->addWidget(mineCaption_);
    mineChips_ = new SubjectChipWrap(chosen, body);
    column->addWidget(mineChips_);
    column->addWidget(captionLine(QStringLiteral("나중에 생성한 과목은 이 목록에 자동으로 들어가요."), body));

    column->addSpacing(4);
    column->addWidget(sectionLabel(QStringLiteral("하루 최대 교시"), body));
    maxPeriods_ = periodsDropDown(body);
    maxPeriods_->setObjectName(QStringLiteral("custom-class-max-periods"));
    maxPeriods_->setAccessibleName(QStringLiteral("하루 최대 교시"));
    maxPeriods_->setFixedWidth(110);
    // The record's stored limit, or none for a new class, passes through clampPeriods before the
    // drop-down shows it.
    maxPeriods_->setValue(AppConfig::clampPeriods(record_ ? record_->maxPeriods : std::nullopt));
    column->addWidget(maxPeriods_, 0, Qt::AlignLeft);
    column->addStretch(1);

    auto* scroll = new ui::FittingScrollArea(this);
    ui::makeScrollPage(scroll, body);
    contentLayout()->addWidget(scroll, 1);

    // The status and error lines go in the content layout, outside the scroll area, so they stay
    // in view whatever the scroll position.
    listStatus_ = captionLine({}, this);
    listStatus_->setObjectName(QStringLiteral("custom-class-mine-loading"));
    contentLayout()->addWidget(listStatus_);
    generalError_ = setupLabel({}, ui::TextRole::BodySmall, ui::TextColor::Error, this);
    generalError_->setObjectName(QStringLiteral("custom-class-error"));
    generalError_->setWordWrap(true);
    generalError_->hide();
    contentLayout()->addWidget(generalError_);

    // Cancel closes with an empty QVariant, which showCustomClassSetupDialog turns into false.
    cancel_ = addClosingButton(QStringLiteral("취소"), ButtonStyle::Text, QVariant());
    save_ = addButton(QStringLiteral("저장"), ButtonStyle::Filled);
    save_->setObjectName(QStringLiteral("custom-class-save"));

    // The counter counts code points, as limitCodePoints does, so a name of three Hangul syllables
    // shows "3/20".
    const auto updateCounter = [this] {
        counter_->setText(QStringLiteral("%1/%2").arg(codePointCount(name_->text())).arg(kNameLimit));
    };
    updateCounter();
    connect(name_->edit(), &QLineEdit::textChanged, this, updateCounter);
    // Only the teacher's own edits clear the name error; setText does not emit textEdited.
    connect(name_, &ui::TextField::textEdited, this, [this] { showNameError({}); });
    connect(name_, &ui::TextField::shownTextChanged, this, [this] { updateClosing(); });
    connect(standardChips_, &SubjectChipWrap::toggled, this, &CustomClassSetupDialog::toggle);
    connect(mineChips_, &SubjectChipWrap::toggled, this, &CustomClassSetupDialog::toggle);
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
    // Enter and the save button share save, whose saving_ check keeps a second press from starting
    // a second write.
    connect(name_->edit(), &QLineEdit::returnPressed, this, [this] { save(); });

    // The first refresh runs directly to fill the chips and status. updateClosing then matches the
    // barrier to the starting name.
    consumer_ = new state::Consumer(this, container_, [this] { refresh(); });
    refresh();
    updateClosing();
}

// The width is always kMaxWidth; only the height comes from the base dialog.
QSize CustomClassSetupDialog::sizeHint() const {
    return {kMaxWidth, ui::Dialog::sizeHint().height()};
}

void CustomClassSetupDialog::refresh() {
    const state::AsyncValue<QStringList> read = consumer_->watch(customSubjectsReadProvider);
    const QStringList mine = consumer_->watch(customSubjectListProvider);
    const bool failed = read.hasError();
    // Saving stores the whole list as the known own subjects: only a list read now may be used.
    ownSubjectsReady_ = !failed && read.currentValue().has_value() && !read.isLoading();
    // Once touched_ is set, later provider updates leave the teacher's picks alone. Before that,
    // own subjects count only once their list is ready.
    if (!touched_)
        chosen_ = lowerCased(customClassInitialSelection(record_, ownSubjectsReady_ ? mine : QStringList()));
    // The own-subject chips and their caption are hidden together when no own subject lies beyond
    // the standard ones.
    const QStringList beyond = ownSubjectsBeyondStandard(mine);
    mineChips_->setSubjects(beyond);
    mineCaption_->setVisible(!beyond.isEmpty());
    mineChips_->setVisible(!beyond.isEmpty());
    standardChips_->refreshSelection();
    mineChips_->refreshSelection();

    if (failed) {
        listStatus_->setText(
            QStringLiteral("생성한 과목 목록을 불러오지 못했어요. 잠시 후 다시 시도해 주세요."));
    } else if (!ownSubjectsReady_) {
        listStatus_->setText(QStringLiteral("생성한 과목 목록을 불러오는 중이에요. 잠시 후 저장해 주세요."));
    }
    // When the list is ready the status line is hidden, so its old text is never seen.
    listStatus_->setVisible(!ownSubjectsReady_);
    // Saving needs both conditions; setSaving applies the same rule when a save ends.
    save_->setEnabled(!saving_ && ownSubjectsReady_);
}

bool CustomClassSetupDialog::isChosen(const QString& subject) const {
    return chosen_.contains(subject.toLower());
}

// remove returns false when the key was absent, so one call flips the subject's membership either
// way.
void CustomClassSetupDialog::toggle(const QString& subject) {
    const QString key = subject.toLower();
    if (!chosen_.remove(key))
        chosen_.insert(key);
    // Marks the selection as the teacher's, so refresh stops resetting it, and clears any "pick a
    // subject" error.
    touched_ = true;
    showGeneralError({});
    standardChips_->refreshSelection();
    mineChips_->refreshSelection();
}

// An empty message hides the label and takes the field out of its error state.
void CustomClassSetupDialog::showNameError(const QString& error) {
    nameError_->setText(error);
    nameError_->setVisible(!error.isEmpty());
    name_->setError(!error.isEmpty());
}

void CustomClassSetupDialog::showGeneralError(const QString& error) {
    generalError_->setText(error);
    generalError_->setVisible(!error.isEmpty());
}

void CustomClassSetupDialog::setSaving(bool saving) {
    saving_ = saving;
    cancel_->setEnabled(!saving);
    save_->setEnabled(!saving && ownSubjectsReady_);
    updateClosing();
}

void CustomClassSetupDialog::updateClosing() {
    // A typed name is not lost to a stray tap beside the dialog; nothing closes it while it saves.
    setBarrierDismissible(!saving_ && name_->shownText().trimmed().isEmpty());
    setEscapeDismisses(!saving_);
}

// Steps run in this order: a duplicate-call guard, the demo guard, the list check, name
// validation, subject check, then the write.
QCoro::Task<> CustomClassSetupDialog::save() {
    if (saving_)
        co_return;
    // The name is judged as the teacher sees it: a 21st syllable still being composed is refused with the
    // length message rather than cut off by the field's limit as the composition ends.
    const QString typedName = name_->shownText();
    name_->commitComposition();
    setFocus(Qt::OtherFocusReason);
    if (DemoGuard::blockWrite(this, container_))
        co_return;
    // The whole list is stored as the known own subjects: a list that failed or is still loading is no
    // empty list.
    const state::AsyncValue<QStringList> read = container_.read(customSubjectsReadProvider);
    // This returns silently because the save button is disabled in these states and the status
    // line already explains why.
    if (read.hasError() || read.isLoading() || !read.currentValue())
        co_return;
    const QStringList mine = *read.currentValue();
    // The name is validated as it was shown before commitComposition, and the trimmed, normalised
    // form is stored.
    if (const std::optional<QString> error = validateClassName(typedName)) {
        showNameError(*error);
        showGeneralError({});
        co_return;
    }
    // Subjects are ordered from the lower-cased selection and the own-subject list. An empty
    // result is refused with the general error, not the name error.
    const QStringList subjects = orderedCustomClassSubjects(chosen_, mine);
    if (subjects.isEmpty()) {
        showNameError({});
        showGeneralError(QStringLiteral("과목을 하나 이상 골라 주세요"));
        co_return;
    }
    setSaving(true);
    showNameError({});
    showGeneralError({});

    // The dialog can be closed and deleted during any await below; every resumption checks self
    // before touching members.
    QPointer<CustomClassSetupDialog> self(this);
    const std::optional<std::optional<ClassInfo>> stored = container_.read(classInfoProvider).currentValue();
    // The stored class record, once loaded and present, wins over the one the dialog opened with.
    const std::optional<ClassInfo> existing = stored && *stored ? *stored : record_;
    const int old = AppConfig::clampPeriods(existing ? existing->maxPeriods : std::nullopt);
    const int chosenMax = maxPeriods_->value();
    const QString name = normalizeCustomSubject(typedName);
    const auto repository = container_.read(classInfoRepositoryProvider);
    const int year = container_.read(activeSchoolYearProvider);
    const CellLoader loadCells = homeroomTimetableCells(container_);
    try {
        bool goAhead = true;
        // Only lowering the limit of an existing class loads the timetable. For example, going
        // from 7 to 6 counts the filled cells the lower limit would hide in each semester and asks
        // only when that total is above 0.
        if (existing && chosenMax < old) {
            auto loading = loadCells();
            const CellsBySemester cells = co_await loading;
            if (!self)
                co_return;
            const HiddenCounts counts = countHiddenBySemester(cells, chosenMax, old);
            if (const int total = totalOf(counts); total > 0) {
                auto asked = showReduceMaxPeriodsDialog(this, counts, total, chosenMax, old);
                goAhead = co_await asked;
                if (!self)
                    co_return;
            }
        }
        if (goAhead) {
            // A new class takes class number 1; an existing one keeps its own.
            auto saving = repository->saveCustomSetup(existing ? existing->classNumber : 1, name, subjects,
                                                      mine, chosenMax, year);
            co_await saving;
            if (!self)
                co_return;
            // Success ends the dialog with true and skips setSaving(false).
            finish(true);
            co_return;
        }
    } catch (...) {
        if (!self)
            co_return;
        showGeneralError(QStringLiteral("저장 실패: ") + errorText(std::current_exception()));
    }
    // Reached after a declined lowering or a failed write; it re-enables the buttons and
    // dismissal.
    setSaving(false);
}

QCoro::Task<bool> showCustomClassSetupDialog(QWidget* context, std::optional<ClassInfo> record) {
    auto shown = ui::showDialog(
        context, new CustomClassSetupDialog(std::move(record), state::ProviderScope::container()));
    const QVariant result = co_await shown;
    // Cancel, Escape and a tap beside the dialog all give a QVariant that is not true, so only
    // finish(true) yields true.
    co_return result.toBool();
}

}  // namespace quillory
