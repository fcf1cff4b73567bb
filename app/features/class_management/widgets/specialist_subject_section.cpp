/*
 * Lets the specialist teacher switch subjects on and off as chips and save the selection through
 * the settings repository. A consumer watches the stored subjects and the custom subject list.
 * Refresh copies the stored list into selection_ only once, and after that only toggle changes
 * selection_ until save writes it. showState is the single step that brings the chips, the
 * summary, the save button and the busy indicator in line with selection_, initialised_ and
 * saving_. It runs after every refresh, toggle, save and expand or collapse.
 */
#include "app/features/class_management/widgets/specialist_subject_section.h"

#include "app/core/utils/error_text.h"
#include "app/features/class_management/providers/class_info_providers.h"
#include "app/features/class_management/providers/specialist_providers.h"
#include "app/features/class_management/utils/specialist_subject_chips.h"
#include "app/features/class_management/widgets/pastel_button.h"
#include "app/features/class_management/widgets/setup_labels.h"
#include "app/features/class_management/widgets/subject_chip_wrap.h"
#include "app/features/demo/services/demo_guard.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/busy_indicator.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace quillory {

SpecialistSubjectSection::SpecialistSubjectSection(QWidget* parent)
    : SpecialistSetupCard(ui::icons::menuBook, &AppColorsExtension::pastelMint, QStringLiteral("전담 과목"),
                          parent),
      container_(state::ProviderScope::container()) {
    // The chips ask the section whether a subject is selected, so selection_ is the only record of
    // the choice and refreshSelection just re-reads it.
    chips_ = new SubjectChipWrap([this](const QString& subject) { return selection_.contains(subject); },
                                 this, &AppColorsExtension::accent, 8);
    bodyLayout()->addSpacing(4);
    bodyLayout()->addWidget(chips_);
    loadError_ = setupLabel({}, ui::TextRole::Caption, ui::TextColor::Error, this);
    loadError_->setWordWrap(true);
    loadError_->hide();
    bodyLayout()->addWidget(loadError_);
    bodyLayout()->addSpacing(8);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* save = new PastelButton(QStringLiteral("저장"), &AppColorsExtension::pastelMint, this);
    save->setGlyph(ui::icons::save);
    save_ = save;
    busy_ = new ui::BusyIndicator(save_, 16);
    buttons->addWidget(save_);
    bodyLayout()->addLayout(buttons);

    connect(chips_, &SubjectChipWrap::toggled, this, [this](const QString& subject) { toggle(subject); });
    connect(save_, &QPushButton::clicked, this, [this] { this->save(); });
    connect(this, &ui::CollapsibleCard::expandedChanged, this, [this] { showState(); });
    consumer_ = new state::Consumer(this, container_, [this] { refresh(); });
    refresh();
}

void SpecialistSubjectSection::refresh() {
    const state::AsyncValue<QStringList> stored = consumer_->watch(specialistSubjectsProvider);
    const QStringList custom = consumer_->watch(customSubjectListProvider);
    const std::optional<QStringList> current = stored.currentValue();
    // A value that arrives with an error is not taken, even when it still carries an older list.
    // Later stored updates, including the one this section's own save causes, never overwrite the
    // teacher's toggles.
    if (!initialised_ && current && !stored.hasError()) {
        selection_ = *current;
        // This keeps toggle to one tap per subject: with ["음악","음악"], removeOne would drop only
        // the first copy and the chip would stay on.
        selection_.removeDuplicates();
        initialised_ = true;
    }
    // The error shows only until the first good read. After that the selection is usable, so a
    // later failed reload hides the error even though its text is still updated.
    loadError_->setVisible(!initialised_ && stored.hasError());
    if (stored.hasError())
        loadError_->setText(QStringLiteral("전담 과목을 불러오지 못했어요: ") + errorText(stored.error()));
    // Chips are rebuilt on each refresh from the custom list, the stored list (empty when there is
    // none) and the current selection.
    chips_->setSubjects(chipSubjects(custom, current.value_or(QStringList()), selection_));
    showState();
}

void SpecialistSubjectSection::toggle(const QString& subject) {
    // removeOne returns false when the subject is absent, so this one call switches a subject
    // either off or on.
    if (!selection_.removeOne(subject))
        selection_.append(subject);
    showState();
    // A name neither built-in, custom nor stored leaves the chips once it is switched off: on the next
    // turn, when the tapped chip has finished with its press.
    QMetaObject::invokeMethod(
        this, [this] { refresh(); }, Qt::QueuedConnection);
}

void SpecialistSubjectSection::showState() {
    chips_->refreshSelection();
    setSummary(selection_.isEmpty() ? QString() : QStringLiteral("%1개 선택").arg(selection_.size()));
    save_->setEnabled(initialised_ && !saving_);
    busy_->setBusy(saving_);
}

QCoro::Task<> SpecialistSubjectSection::save() {
    // There is no save before the stored list has been read, none while another save runs, and
    // none when the demo guard blocks writing.
    if (!initialised_ || saving_ || DemoGuard::blockWrite(this, container_))
        co_return;
    // The repository is taken before the wait, so nothing here reads the container after the save
    // resumes.
    const auto repository = container_.read(specialistSettingsRepositoryProvider);
    // The section may be destroyed while the save is awaited, so every use of this after the
    // co_await is checked through self.
    QPointer<SpecialistSubjectSection> self(this);
    saving_ = true;
    showState();
    try {
        auto saving = repository->save(selection_);
        co_await saving;
        if (self)
            ui::MessageBar::show(this, {QStringLiteral("전담 과목을 저장했어요"), ui::MessageKind::Success});
    } catch (...) {
        if (self)
            ui::MessageBar::show(this, {QStringLiteral("저장 실패: ") + errorText(std::current_exception()),
                                        ui::MessageKind::Failure});
    }
    if (!self)
        co_return;
    saving_ = false;
    showState();
}

}  // namespace quillory
