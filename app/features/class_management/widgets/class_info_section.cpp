/*
 * Builds the class-information card and keeps it in step with classInfoProvider. A state::Consumer
 * reruns refresh whenever a watched provider changes, and refresh chooses between the standard
 * form, the custom summary and the failure row. Edits go only into form_ and are written only by
 * save. save checks the class number, reads the current record, confirms a lowered maximum and
 * then writes through the repository. follow and fill use lastSynced_ to decide whether a newly
 * loaded record replaces the form or is only remembered. switchingToStandard_ keeps the standard
 * form showing over a stored custom class until a save or a cancel.
 */
#include "app/features/class_management/widgets/class_info_section.h"

#include "app/core/utils/error_text.h"
#include "app/features/class_management/providers/class_info_providers.h"
#include "app/features/class_management/utils/homeroom_subjects.h"
#include "app/features/class_management/widgets/class_info_notices.h"
#include "app/features/class_management/widgets/class_info_pieces.h"
#include "app/features/class_management/widgets/custom_class_setup_dialog.h"
#include "app/features/class_management/widgets/number_drop_down.h"
#include "app/features/class_management/widgets/read_failure_row.h"
#include "app/features/class_management/widgets/reduce_max_periods.h"
#include "app/features/class_management/widgets/setup_labels.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/features/settings/providers/settings_providers.h"
#include "app/shared/widgets/message_durations.h"
#include "app/shared/widgets/themed_icon.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/busy_indicator.h"
#include "platform/ui/flow_layout.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace quillory {

namespace {

// Shown when a write or the custom set-up is tried before the current year's record has arrived.
const QString kStillLoading = QStringLiteral("학급 정보를 불러오는 중이에요. 잠시 후 다시 시도해 주세요");

// The compact controls of the card's row: 32 high.
const QString kCompactControl = QStringLiteral("padding: 4px 10px; border-radius: 8px;");

QPushButton* button(const QString& text, const char* variant, const char* key, QWidget* parent) {
    auto* pushButton = new QPushButton(text, parent);
    pushButton->setProperty("variant", QString::fromLatin1(variant));
    pushButton->setObjectName(QString::fromLatin1(key));
    pushButton->setCursor(Qt::PointingHandCursor);
    return pushButton;
}

}  // namespace

ClassInfoSection::ClassInfoSection(QWidget* parent)
    : SetupCard(ui::icons::apartment, &AppColorsExtension::pastelLavender, QStringLiteral("학급 정보"),
                parent),
      container_(state::ProviderScope::container()) {
    badge_ = new SavedBadge(this);
    addBesideTitle(badge_);

    standardBox_ = new QWidget(this);
    auto* standardColumn = new QVBoxLayout(standardBox_);
    standardColumn->setContentsMargins(0, 0, 0, 0);
    standardColumn->setSpacing(10);
    auto* row = new QWidget(standardBox_);
    auto* flow = new ui::FlowLayout(row, 8, 8);
    grade_ = new NumberDropDown(1, 6, QStringLiteral("학년"));
    grade_->setObjectName(QStringLiteral("class-info-grade"));
    grade_->setFixedSize(96, 32);
    grade_->setStyleSheet(kCompactControl);
    flow->addWidget(new LabeledField(QStringLiteral("학년"), grade_, row));
    classNumber_ = new QLineEdit;
    classNumber_->setObjectName(QStringLiteral("class-info-class-number"));
    classNumber_->setPlaceholderText(QStringLiteral("예: 3"));
    // The validator lets through up to four digits, including an empty text; the range is checked
    // only when saving, by parseClassNumber.
    classNumber_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), classNumber_));
    classNumber_->setMaxLength(4);
    classNumber_->setInputMethodHints(Qt::ImhDigitsOnly);
    classNumber_->setFixedSize(80, 32);
    classNumber_->setStyleSheet(kCompactControl);
    flow->addWidget(new LabeledField(QStringLiteral("반"), classNumber_, row));
    maxPeriods_ = periodsDropDown();
    maxPeriods_->setObjectName(QStringLiteral("class-info-max-periods"));
    maxPeriods_->setFixedSize(96, 32);
    maxPeriods_->setStyleSheet(kCompactControl);
    flow->addWidget(new LabeledField(QStringLiteral("최대 교시"), maxPeriods_, row));
    save_ = button(QStringLiteral("저장"), "filled", "class-info-save", row);
    save_->setFixedHeight(32);
    save_->setStyleSheet(QStringLiteral("padding: 0 14px;"));
    setThemedGlyph(save_, ui::icons::save, &AppColorsExtension::background);
    // The indicator sits on the save button and runs only during the repository write, not while
    // the confirmation is open.
    saving_ = new ui::BusyIndicator(save_, 12);
    flow->addWidget(save_);
    flow->setAlignment(save_, Qt::AlignBottom);  // level with the controls under their captions
    standardColumn->addWidget(row);
    auto* belowRow = new QHBoxLayout;
    createCustom_ =
        button(QStringLiteral("커스텀 학급 생성"), "outlined", "class-info-create-custom", standardBox_);
    cancelStandard_ =
        button(QStringLiteral("취소 (커스텀 학급 유지)"), "text", "class-info-cancel-standard", standardBox_);
    setThemedGlyph(createCustom_, ui::icons::add, &AppColorsExtension::textPrimary);
    belowRow->addWidget(createCustom_);
    belowRow->addWidget(cancelStandard_);
    belowRow->addStretch(1);
    standardColumn->addLayout(belowRow);
    body()->addWidget(standardBox_);

    customBox_ = new QWidget(this);
    auto* customRow = new QHBoxLayout(customBox_);
    customRow->setContentsMargins(0, 0, 0, 0);
    customRow->setSpacing(8);
    summary_ = setupLabel({}, ui::TextRole::Body, ui::TextColor::Primary, customBox_);
    summary_->setObjectName(QStringLiteral("class-info-custom-summary"));
    summary_->setWordWrap(true);
    customRow->addWidget(summary_, 1);
    editCustom_ = button(QStringLiteral("설정 수정"), "outlined", "class-info-edit-custom", customBox_);
    toStandard_ = button(QStringLiteral("일반 학급으로"), "text", "class-info-to-standard", customBox_);
    setThemedGlyph(editCustom_, ui::icons::tune, &AppColorsExtension::textPrimary);
    customRow->addWidget(editCustom_);
    customRow->addWidget(toStandard_);
    body()->addWidget(customBox_);

    // A record that could not be read shows in place of the inputs: nothing is saved over it unseen.
    failure_ = new ReadFailureRow([this] { container_.invalidate(classInfoProvider); }, this);
    body()->addWidget(failure_);

    // Every control writes straight into form_. The class number listens to textEdited, which
    // QLineEdit does not emit for setText, so fill's changes are not counted as edits.
    connect(grade_, &NumberDropDown::picked, this, [this](int grade) { form_.grade = grade; });
    connect(maxPeriods_, &NumberDropDown::picked, this, [this](int maximum) { form_.maxPeriods = maximum; });
    connect(classNumber_, &QLineEdit::textEdited, this,
            [this](const QString& text) { form_.classNumberText = text; });
    connect(classNumber_, &QLineEdit::returnPressed, this, [this] { save(); });
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
    connect(createCustom_, &QPushButton::clicked, this, [this] { openCustomSetup(); });
    connect(editCustom_, &QPushButton::clicked, this, [this] { openCustomSetup(); });
    connect(toStandard_, &QPushButton::clicked, this, [this] { switchToStandard(); });
    // Cancelling drops the switch, so refresh shows the custom summary again; form_ keeps the
    // values that fill put there.
    connect(cancelStandard_, &QPushButton::clicked, this, [this] {
        switchingToStandard_ = false;
        refresh();
    });

    // The controls start from form_'s defaults; the first refresh with a stored record may replace
    // them through follow.
    grade_->setValue(form_.grade);
    maxPeriods_->setValue(form_.maxPeriods);
    // The consumer is created only after every widget that refresh touches exists, because it
    // calls refresh whenever a watched provider changes.
    consumer_ = new state::Consumer(this, container_, [this] { refresh(); });
    refresh();
}

void ClassInfoSection::refresh() {
    // Watching both providers registers both as dependencies, so a change to the teacher's own
    // subject list also reruns refresh and updates the summary's count.
    const state::AsyncValue<std::optional<ClassInfo>> info = consumer_->watch(classInfoProvider);
    const QStringList mine = consumer_->watch(customSubjectListProvider);
    // Only settled data counts: while the record is loading or has failed, the badge is hidden
    // rather than showing a stale class.
    const bool current = info.kind() == state::AsyncValue<std::optional<ClassInfo>>::Kind::data;
    badge_->setVisible(current);
    if (current) {
        const std::optional<ClassInfo>& record = *info.value();
        badge_->showClass(record ? std::optional(record->label()) : std::nullopt);
        // Each stored record that arrives passes through follow; when no record exists, the form
        // is left as it is.
        if (record)
            follow(*record);
    }
    // While loading, the value may still hold an earlier result, so shown_ keeps the last known
    // record; when there is no value at all, it becomes none.
    shown_ = info.value().value_or(std::nullopt);

    const bool failed = info.hasError();
    failure_->setVisible(failed);
    if (failed)
        failure_->setText(classInfoReadFailedText(info.error()));
    const bool storedCustom = shown_ && shown_->isCustom();
    const bool showsSummary = storedCustom && !switchingToStandard_;
    // With a failed read, only the failure row is visible.
    standardBox_->setVisible(!failed && !showsSummary);
    customBox_->setVisible(!failed && showsSummary);
    // While switching away from a stored custom class, the cancel button takes the create-custom
    // button's place.
    createCustom_->setVisible(!(storedCustom && switchingToStandard_));
    cancelStandard_->setVisible(storedCustom && switchingToStandard_);
    if (showsSummary) {
        // The subject count is that of homeroomSubjectsFor the shown record together with the
        // teacher's own list.
        summary_->setText(QStringLiteral("%1 · 최대 %2교시 · 과목 %3개")
                              .arg(shown_->label())
                              .arg(shown_->effectiveMaxPeriods())
                              .arg(homeroomSubjectsFor(shown_, mine).size()));
    }
}

void ClassInfoSection::follow(const ClassInfo& record) {
    // followStoredRecord weighs form_ and lastSynced_ against the incoming record: fill replaces
    // the form, remember only moves the baseline, and keep leaves both alone.
    switch (followStoredRecord(form_, lastSynced_, record)) {
        case RecordFollow::fill:
            fill(record);
            break;
        case RecordFollow::remember:
            lastSynced_ = record;
            break;
        case RecordFollow::keep:
            break;
    }
}

void ClassInfoSection::fill(const ClassInfo& record) {
    // lastSynced_ is set together with form_, so the next record is compared with what the form
    // was filled from.
    form_ = ClassInfoForm::from(record);
    lastSynced_ = record;
    grade_->setValue(form_.grade);
    // setText moves the cursor and clears undo, so the text is replaced only when it differs.
    if (classNumber_->text() != form_.classNumberText)
        classNumber_->setText(form_.classNumberText);
    maxPeriods_->setValue(form_.maxPeriods);
}

void ClassInfoSection::switchToStandard() {
    // With no record shown, there is nothing to switch from.
    if (!shown_)
        return;
    switchingToStandard_ = true;
    // The form starts from the custom record's grade, class number and maximum.
    fill(*shown_);
    refresh();
}

void ClassInfoSection::setBusy(bool busy) {
    // Grade and class number stay editable during a save; save copies form_ before going busy, so
    // later edits do not change the write that is running.
    busy_ = busy;
    save_->setEnabled(!busy);
    maxPeriods_->setEnabled(!busy);
    createCustom_->setEnabled(!busy);
    cancelStandard_->setEnabled(!busy);
}

void ClassInfoSection::showMessage(const QString& text, bool failure) {
    ui::MessageBar::show(
        this, {text, failure ? ui::MessageKind::Failure : ui::MessageKind::Success, kShortMessageMs});
}

QCoro::Task<> ClassInfoSection::save() {
    // A second tap during a running save is ignored, and a write that DemoGuard refuses ends here
    // with nothing done.
    if (busy_ || DemoGuard::blockWrite(this, container_))
        co_return;
    const std::optional<int> classNumber = parseClassNumber(form_.classNumberText);
    if (!classNumber) {
        showMessage(QStringLiteral("반 번호는 1~99 사이로 입력해 주세요"), true);
        co_return;
    }
    // The outer optional is empty when the record cannot be used yet; readRecord has already shown
    // why.
    const std::optional<std::optional<ClassInfo>> current = readRecord();
    if (!current)
        co_return;
    const std::optional<ClassInfo> stored = *current;
    ClassInfo chosen;
    chosen.grade = form_.grade;
    chosen.classNumber = *classNumber;
    chosen.year = container_.read(activeSchoolYearProvider);
    chosen.maxPeriods = form_.maxPeriods;
    const auto repository = container_.read(classInfoRepositoryProvider);
    const CellLoader loadCells = homeroomTimetableCells(container_);
    // The card may be deleted during an await; self then becomes null, and every later step checks
    // it before touching members.
    QPointer<ClassInfoSection> self(this);
    setBusy(true);
    try {
        // The new maximum is compared with the stored record's effective maximum, or with 6 when
        // no record is stored.
        auto confirming = confirmMaxPeriodsReduce(this, loadCells, chosen.maxPeriods.value(),
                                                  stored ? stored->effectiveMaxPeriods() : 6);
        const bool ok = co_await confirming;
        // A refused confirmation ends without any message.
        if (ok && self) {
            saving_->setBusy(true, QStringLiteral("저장"));
            auto saving = repository->save(chosen);
            co_await saving;
            if (self) {
                // A finished save ends any switch from a custom class, and refresh reruns the
                // visibility rules at once.
                switchingToStandard_ = false;
                refresh();
                showMessage(QStringLiteral("%1 · 하루 최대 %2교시 저장 완료")
                                .arg(chosen.label())
                                .arg(*chosen.maxPeriods));
            }
        }
    } catch (...) {
        // Any exception from the confirmation or the write becomes a failure message, shown only
        // if the card still exists.
        if (self)
            showMessage(QStringLiteral("저장 실패: ") + errorText(std::current_exception()), true);
    }
    // Busy state is cleared on both the success and the failure path, as long as the card is still
    // alive.
    if (self) {
        saving_->setBusy(false);
        setBusy(false);
    }
}

std::optional<std::optional<ClassInfo>> ClassInfoSection::readRecord() {
    // Only the record of the current school year counts: one kept from the previous year while the new
    // year's loads, or one kept from before a failed read, is no ground for a write.
    const state::AsyncValue<std::optional<ClassInfo>> info = container_.read(classInfoProvider);
    if (info.hasError()) {
        showMessage(classInfoReadFailedText(info.error()), true);
        return std::nullopt;
    }
    // While the current year's value has not yet arrived, this returns none after the
    // still-loading message.
    if (!info.currentValue())
        showMessage(kStillLoading, true);
    return info.currentValue();
}

QCoro::Task<> ClassInfoSection::openCustomSetup() {
    const std::optional<std::optional<ClassInfo>> current = readRecord();
    if (!current)
        co_return;
    QPointer<ClassInfoSection> self(this);
    // The dialog receives the stored record, or none when there is no stored record.
    auto dialog = showCustomClassSetupDialog(this, *current);
    const bool saved = co_await dialog;
    // A dialog that closed without saving, or a card deleted in the meantime, ends quietly.
    if (!saved || !self)
        co_return;
    switchingToStandard_ = false;
    refresh();
    showMessage(QStringLiteral("우리 반 설정을 저장했어요"));
}

}  // namespace quillory
