/*
 * Base of the hour-target sections, one field per subject for the semester shown. Each edit is
 * keyed "semester|subject" and queued in an HoursAutosave, whose save splits the keys back by
 * semester and writes each semester through Kind::write. A subclass must call start once it is
 * built: start creates the Consumer, whose watches, including the subclass's watchInputs, drive
 * refresh. refresh works out the semester, the columns and whether the table can be edited, and it
 * refills fields only when their source changed, putting unsaved text before stored values. The
 * reflect button writes every field of the semester and then invalidates the tally provider.
 */
#include "app/features/class_management/widgets/semester_hours_section.h"

#include "app/data/providers/semester_providers.h"
#include "app/features/class_management/providers/hours_target_providers.h"
#include "app/features/class_management/utils/hours_target_rules.h"
#include "app/features/class_management/widgets/hours_autosave.h"
#include "app/features/class_management/widgets/hours_table.h"
#include "app/features/class_management/widgets/setup_labels.h"
#include "app/features/demo/providers/demo_providers.h"
#include "app/shared/widgets/semester_toggle.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quillory {

namespace {

// The edit key of a field: the semester it was typed in, then its subject.
QString editKey(int semester, const QString& subject) {
    // For example semester 2 and subject "국어" give "2|국어". Readers split at the first bar, so a
    // bar inside the subject name survives.
    return QString::number(semester) + QLatin1Char('|') + subject;
}

// Writes each semester's edits as its own merge.
QCoro::Task<> writeEdits(state::ProviderContainer* container, SemesterHoursSection::Write write,
                         HoursAutosave::Edits edits) {
    QMap<QString, QString> bySemester[2];
    for (auto edit = edits.cbegin(); edit != edits.cend(); ++edit) {
        const qsizetype bar = edit.key().indexOf(QLatin1Char('|'));
        // Any prefix other than 2, an unreadable one included, is filed under semester 1.
        const int semester = edit.key().left(bar).toInt() == 2 ? 2 : 1;
        bySemester[semester - 1].insert(edit.key().mid(bar + 1), edit.value());
    }
    // Semester 1 is written and awaited before semester 2, and a semester with no edits is
    // skipped.
    for (int semester = 1; semester <= 2; ++semester) {
        if (bySemester[semester - 1].isEmpty())
            continue;
        const SemesterHoursChange change = semesterHoursChange(bySemester[semester - 1]);
        auto saving = write(*container, change.hours, change.removed, semester);
        co_await saving;
    }
}

}  // namespace

SemesterHoursSection::SemesterHoursSection(Kind kind, QWidget* parent)
    : HoursCard(kind.icon, kind.title, kind.explanation, parent),
      kind_(std::move(kind)),
      container_(state::ProviderScope::container()) {
    // The save callback captures the container pointer and a copy of write, not this, so a save
    // still running after the section has gone does not touch it.
    state::ProviderContainer* container = &container_;
    const Write write = kind_.write;
    autosave_ = std::make_shared<HoursAutosave>(
        [container, write](HoursAutosave::Edits edits) { return writeEdits(container, write, edits); },
        HoursAutosave::Pause::perField, container_.read(hoursSaveDelayProvider), this);
    autosave_->setOnSaved([this](const QStringList& keys) { refillSaved(keys); });

    toggle_ = new SemesterToggle(
        1, [this](int semester) { changeSemester(semester); }, this);
    body()->addWidget(toggle_);
    body()->addSpacing(12);
    table_ = new HoursTable(kind_.creativeGroup, this);
    body()->addWidget(table_);
    hint_ = setupLabel(kind_.emptyHint, ui::TextRole::Body, ui::TextColor::Tertiary, this);
    hint_->setWordWrap(true);
    hint_->hide();
    body()->addWidget(hint_);

    connect(table_, &HoursTable::edited, this,
            [this](const QString& subject, const QString& text) { onEdited(subject, text); });
    connect(reflectButton(), &QPushButton::clicked, this, [this] { applyToClassLog(); });
}

// Kept out of the constructor because watchInputs is pure virtual and cannot run from the base
// constructor. refresh calls it straight away.
void SemesterHoursSection::start() {
    consumer_ = new state::Consumer(this, container_, [this] { refresh(); });
    refresh();
}

SemesterHoursSection::~SemesterHoursSection() {
    // The page may be going with the section: failures of the last saves go to the window.
    autosave_->close(window() == this ? nullptr : window());
}

int SemesterHoursSection::semesterIndex() const {
    return semesterIndexFor(pickedIndex_, todaySemester_);
}

void SemesterHoursSection::refresh() {
    demo_ = consumer_->watch(isDemoUserProvider);
    todaySemester_ = consumer_->watch(todaySemesterProvider);
    const int semester = semesterIndex() + 1;
    const Inputs inputs = watchInputs(*consumer_, semester);
    loaded_ = showStoredTargets(*kind_.record, inputs.stored);
    stored_ = inputs.stored.value();

    setDemo(demo_);
    toggle_->setSemester(semester);
    // Whole-list comparison: a renamed, added, removed or reordered subject rebuilds the table.
    const bool columnsChanged = inputs.columns != filledColumns_;
    if (columnsChanged) {
        // Only unsent edits of the semester now shown, for subjects that have disappeared, are
        // dropped.
        for (const QString& subject : std::as_const(filledColumns_)) {
            // Edits of a semester no longer shown were sent off by the toggle; they stay.
            if (!inputs.columns.contains(subject))
                autosave_->drop(editKey(semester, subject));
        }
        if (kind_.creativeGroup) {
            const HoursColumnGroups groups = hoursColumnGroups(inputs.columns);
            table_->setColumns(groups.regular, groups.creative);
        } else {
            table_->setColumns(inputs.columns, {});
        }
    }
    table_->setEditable(!demo_ && loaded_);
    // A kind with no empty hint keeps its table visible even with no columns.
    const bool empty = inputs.columns.isEmpty() && !kind_.emptyHint.isEmpty();
    table_->setVisible(!empty);
    hint_->setVisible(empty);
    // Refills only when the columns, the semester or the stored record changed, so a refresh from
    // some other watch leaves typed text alone.
    fillFields(columnsChanged || semester != filledSemester_ || stored_ != filledFrom_);
    filledColumns_ = inputs.columns;
    showApplying();
    showTotal();
}

void SemesterHoursSection::fillFields(bool changed) {
    if (!changed)
        return;
    const int semester = semesterIndex() + 1;
    filledFrom_ = stored_;
    filledSemester_ = semester;
    const SubjectHours stored = stored_.value_or(SubjectHours());
    for (auto field = table_->fields().cbegin(); field != table_->fields().cend(); ++field) {
        const QString key = editKey(semester, field.key());
        // An edit not yet stored is the teacher's newest word on the field.
        const QString text =
            autosave_->isUnsaved(key) ? autosave_->unsavedText(key) : hoursText(stored.value(field.key()));
        // Fields already showing the right text are skipped, which leaves an unchanged field as it
        // is.
        if (field.value()->text() != text)
            field.value()->showText(text);
    }
}

void SemesterHoursSection::refillSaved(const QStringList& keys) {
    // "007" shows as 7 once its save has landed and the stored record holds it.
    const int semester = semesterIndex() + 1;
    const SubjectHours stored = stored_.value_or(SubjectHours());
    for (const QString& key : keys) {
        const qsizetype bar = key.indexOf(QLatin1Char('|'));
        // Saves that landed for the other semester have no field on screen to tidy.
        if (key.left(bar).toInt() != semester)
            continue;
        const QString subject = key.mid(bar + 1);
        HoursField* field = table_->field(subject);
        // Reformats only when the typed text parses to the stored value: "007" becomes "7" once
        // stored as 7, but a field edited again since the save keeps its text.
        if (field && hoursFromText(field->text()) == stored.value(subject) &&
            field->text() != hoursText(stored.value(subject)))
            field->showText(hoursText(stored.value(subject)));
    }
}

void SemesterHoursSection::onEdited(const QString& subject, const QString& text) {
    autosave_->edited(editKey(semesterIndex() + 1, subject), text);
    showTotal();
}

void SemesterHoursSection::changeSemester(int semester) {
    // Flushes before pickedIndex_ changes; the queued keys already name the semester they were
    // typed in.
    autosave_->flush();  // to the semester shown while they were typed
    pickedIndex_ = semester - 1;
    refresh();
}

void SemesterHoursSection::showTotal() {
    int total = 0;
    for (HoursField* field : table_->fields())
        total += hoursFromText(field->text());
    table_->setTotal(total);
}

void SemesterHoursSection::showApplying() {
    reflectButton()->setApplying(applying_);
    const bool hasFields = !table_->fields().isEmpty();
    // Mirrors the guard at the top of applyToClassLog, so the button is enabled exactly when a
    // press would run.
    reflectButton()->setEnabled(!demo_ && loaded_ && !applying_ && (hasFields || kind_.emptyHint.isEmpty()));
}

QCoro::Task<> SemesterHoursSection::applyToClassLog() {
    if (demo_ || !loaded_ || applying_ || (table_->fields().isEmpty() && !kind_.emptyHint.isEmpty()))
        co_return;
    // The section may be destroyed while the reflect is awaited; the pointer is checked before any
    // member is touched again.
    QPointer<SemesterHoursSection> self(this);
    applying_ = true;
    showApplying();
    const int semester = semesterIndex() + 1;
    QMap<QString, QString> texts;
    QStringList covered;
    for (auto field = table_->fields().cbegin(); field != table_->fields().cend(); ++field) {
        texts.insert(field.key(), field.value()->text());
        covered.append(editKey(semester, field.key()));
    }
    state::ProviderContainer& container = container_;
    const Write write = kind_.write;
    const state::ProviderBase* tally = kind_.tally;
    // Built from every field of the semester, not only the edited ones, and handed over together
    // with their keys in covered.
    const SemesterHoursChange change = semesterHoursChange(texts);
    auto reflecting = autosave_->reflectAndReport(
        [&container, write, change, semester] {
            return write(container, change.hours, change.removed, semester);
        },
        covered, [&container, tally] { container.invalidate(*tally); }, kind_.reflectedText);
    co_await reflecting;
    // After destruction nothing is reset: applying_ belonged to the section that has gone.
    if (!self)
        co_return;
    applying_ = false;
    showApplying();
}

}  // namespace quillory
