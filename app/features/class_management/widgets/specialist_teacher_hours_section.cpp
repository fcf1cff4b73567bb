/*
 * Edits target hours for each class, semester and subject, shown as one tile per class, with an
 * autosave and a button that applies the targets to the class log. Refresh watches the demo flag,
 * the stored targets record, the classes, both semesters' timetables and the maximum period count.
 * It keeps tiles keyed by class id and puts them in order, and it refills fields only when the
 * subject layout or the stored record changes. Each edit goes into texts_ and to HoursAutosave,
 * which later writes the whole table over a freshly read record; refillSaved then tidies the saved
 * fields.
 */
#include "app/features/class_management/widgets/specialist_teacher_hours_section.h"

#include "app/features/class_log/providers/specialist_class_log_providers.h"
#include "app/features/class_management/providers/hours_target_providers.h"
#include "app/features/class_management/providers/specialist_providers.h"
#include "app/features/class_management/utils/hours_target_rules.h"
#include "app/features/class_management/widgets/hours_autosave.h"
#include "app/features/class_management/widgets/setup_labels.h"
#include "app/features/class_management/widgets/teacher_hours_class_tile.h"
#include "app/features/demo/providers/demo_providers.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/icons.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace quillory {

namespace {

// The class key and semester of a field key, for reading its stored value.
struct FieldAddress {
    int grade = 0;
    int classNumber = 0;
    int semester = 1;
    QString subject;
};

// Splits a key such as "3_2|2|음악" into grade 3, class 2, semester 2 and subject "음악"; a missing
// part gives 0 or an empty string.
FieldAddress addressOf(const QString& key) {
    const QStringList parts = key.split(QLatin1Char('|'));
    FieldAddress address;
    const QStringList classParts = parts.value(0).split(QLatin1Char('_'));
    address.grade = classParts.value(0).toInt();
    address.classNumber = classParts.value(1).toInt();
    // Any semester text other than 2, including text that is not a number, reads as semester 1.
    address.semester = parts.value(1).toInt() == 2 ? 2 : 1;
    // Everything after the second '|' is joined back together, so "3_2|1|a|b" keeps "a|b" as its
    // subject.
    address.subject = parts.mid(2).join(QLatin1Char('|'));
    return address;
}

std::optional<int> storedFor(const SpecialistTeacherHoursTarget& stored, const QString& key) {
    const FieldAddress address = addressOf(key);
    return stored.targetFor(address.grade, address.classNumber, address.semester, address.subject);
}

// The whole table over the stored record, once that record has arrived: a record still loading is
// waited for, a failed one fails the save, so no save starts from an empty record.
QCoro::Task<> writeTable(state::ProviderContainer* container, QMap<QString, QString> texts,
                         std::optional<QMap<QString, QStringList>> taught) {
    // Demo users write nothing; the call ends without reading the record.
    if (container->read(isDemoUserProvider))
        co_return;
    // Taken before a wait for the record: the container is not touched after it.
    const auto repository = container->read(specialistTeacherHoursRepoProvider);
    auto reading = storedHoursTargets(*container, specialistTeacherHoursProvider);
    const SpecialistTeacherHoursTarget stored = co_await reading;
    // The record to save is built from the stored record, every field text and the taught
    // subjects, so each write covers the whole table, not just the changed fields.
    auto saving = repository->save(teacherHoursTargetFromFields(stored, texts, taught));
    co_await saving;
}

}  // namespace

SpecialistTeacherHoursSection::SpecialistTeacherHoursSection(QWidget* parent)
    : HoursCard(ui::icons::school, QStringLiteral("학급별 전담시수"),
                QStringLiteral(
                    "담당 학급별로 1학기·2학기 기준시수를 입력하세요. 시간표에서 셀을 누르고 학급+과목을 "
                    "지정하면 해당 학급에 자동으로 행이 생깁니다. 입력 후 0.6초 뒤 자동 저장되며, 수업일지 "
                    "우측 사이드바의 분모로 표시됩니다."),
                parent),
      container_(state::ProviderScope::container()),
      texts_(std::make_shared<QMap<QString, QString>>()),
      taught_(std::make_shared<std::optional<QMap<QString, QStringList>>>()) {
    // The closure captures the container and shared pointers instead of this. It dereferences the
    // maps only when it runs, so each autosave writes the latest texts and taught subjects.
    state::ProviderContainer* container = &container_;
    const std::shared_ptr<const QMap<QString, QString>> texts = texts_;
    const std::shared_ptr<const std::optional<QMap<QString, QStringList>>> taught = taught_;
    autosave_ = std::make_shared<HoursAutosave>(
        [container, texts, taught](HoursAutosave::Edits) { return writeTable(container, *texts, *taught); },
        HoursAutosave::Pause::shared, container_.read(hoursSaveDelayProvider), this);
    // Once a save lands, refillSaved rewrites its fields in their stored form.
    autosave_->setOnSaved([this](const QStringList& keys) { refillSaved(keys); });

    hint_ = setupLabel(QStringLiteral("담당 학급을 먼저 등록하면 학급별 기준시수 입력이 표시됩니다"),
                       ui::TextRole::Body, ui::TextColor::Tertiary, this);
    hint_->setWordWrap(true);
    body()->addWidget(hint_);
    tileColumn_ = new QWidget(this);
    auto* column = new QVBoxLayout(tileColumn_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    body()->addWidget(tileColumn_);
    connect(reflectButton(), &QPushButton::clicked, this, [this] { applyToClassLog(); });

    consumer_ = new state::Consumer(this, container_, [this] { refresh(); });
    refresh();
}

SpecialistTeacherHoursSection::~SpecialistTeacherHoursSection() {
    // The page may be going with the section: failures of the last save go to the window.
    autosave_->close(window() == this ? nullptr : window());
}

QList<TeacherHoursClassTile*> SpecialistTeacherHoursSection::tiles() const {
    return ordered_;
}

void SpecialistTeacherHoursSection::refresh() {
    demo_ = consumer_->watch(isDemoUserProvider);
    const auto record = consumer_->watch(specialistTeacherHoursProvider);
    QList<SpecialistClass> classes =
        consumer_->watch(specialistClassesProvider).value().value_or(QList<SpecialistClass>());
    const auto cells = consumer_->watch(specialistTimetableBothSemestersProvider);
    const int maxPeriods = consumer_->watch(specialistMaxPeriodsProvider);
    loaded_ = showStoredTargets(specialistTeacherHoursProvider, record);
    // stored_ is empty when there is no record value; fillFields and refillSaved then use an empty
    // target.
    stored_ = record.value();
    // Tiles follow SpecialistClass::compare order, and the same sorted list feeds both subject
    // maps.
    std::sort(classes.begin(), classes.end(), [](const SpecialistClass& a, const SpecialistClass& b) {
        return SpecialistClass::compare(a, b) < 0;
    });
    const QMap<QString, QStringList> subjects =
        subjectsPerClass(classes, cells.value().value_or(QList<SpecialistTimetableEntry>()), maxPeriods);
    // Which subjects are taught is known only from a timetable read for the current inputs.
    const std::optional<QList<SpecialistTimetableEntry>> currentCells = cells.currentValue();
    *taught_ = currentCells
                   ? std::optional(subjectsPerClass(classes, *currentCells, std::numeric_limits<int>::max()))
                   : std::nullopt;

    setDemo(demo_);
    // Tiles follow their class, so an open one stays open.
    QList<TeacherHoursClassTile*> ordered;
    auto* column = static_cast<QVBoxLayout*>(tileColumn_->layout());
    for (const SpecialistClass& each : classes) {
        const QString key = SpecialistClass::makeId(each.grade, each.classNumber);
        const QString label = SpecialistClass::labelFor(each.grade, each.classNumber, each.name);
        // Reusing the tile stored under the class id keeps its open state and typed text across
        // refreshes.
        TeacherHoursClassTile* tile = tiles_.value(key);
        if (tile) {
            tile->setLabel(label);
        } else {
            tile = new TeacherHoursClassTile(key, label, tileColumn_);
            connect(tile, &TeacherHoursClassTile::edited, this,
                    [this, key](int semester, const QString& subject, const QString& text) {
                        onEdited(key, semester, subject, text);
                    });
            tiles_.insert(key, tile);
        }
        ordered.append(tile);
    }
    // Tiles of classes no longer listed are deleted; erase returns the next iterator, so the loop
    // advances only for kept tiles.
    for (auto tile = tiles_.begin(); tile != tiles_.end();) {
        if (ordered.contains(tile.value())) {
            ++tile;
            continue;
        }
        delete tile.value();
        tile = tiles_.erase(tile);
    }
    // Taking each tile out and inserting it at its index sorts the column without rebuilding it.
    // show is needed because a new child of a visible widget stays hidden until it is shown.
    for (int index = 0; index < ordered.size(); ++index) {
        column->removeWidget(ordered[index]);
        column->insertWidget(index, ordered[index]);
        ordered[index]->show();
    }
    ordered_ = ordered;
    hint_->setVisible(ordered_.isEmpty());
    tileColumn_->setVisible(!ordered_.isEmpty());

    // Fields are refilled only when the subjects or the stored record change. A refresh caused by
    // something else, such as the demo flag, leaves typed text alone.
    if (subjects != filledSubjects_ || stored_ != filledFrom_) {
        for (TeacherHoursClassTile* tile : std::as_const(ordered_))
            tile->setSubjects(subjects.value(tile->classKey()));
        filledSubjects_ = subjects;
        filledFrom_ = stored_;
        fillFields();
    }
    for (TeacherHoursClassTile* tile : std::as_const(ordered_)) {
        // Fields can be edited only outside demo and once loaded_ is set.
        tile->setEditable(!demo_ && loaded_);
        showSums(tile);
    }
    showApplying();
}

void SpecialistTeacherHoursSection::fillFields() {
    const SpecialistTeacherHoursTarget stored = stored_.value_or(SpecialistTeacherHoursTarget::empty());
    QMap<QString, QString> texts;
    for (TeacherHoursClassTile* tile : std::as_const(ordered_)) {
        for (const QString& subject : tile->subjects()) {
            for (int semester = 1; semester <= 2; ++semester) {
                const QString key = teacherHoursFieldKey(tile->classKey(), semester, subject);
                HoursField* field = tile->field(semester, subject);
                // An edit not yet stored is the teacher's newest word on the field.
                if (!autosave_->isUnsaved(key)) {
                    const QString text = hoursText(storedFor(stored, key));
                    if (field->text() != text)
                        field->showText(text);
                }
                // texts_ receives the shown text of every field, unsaved edits included, so the
                // next save writes exactly what is on screen.
                texts.insert(key, field->text());
            }
        }
    }
    // Keys that were in the table before but are gone now, for example those of a subject no
    // longer taught, are dropped from the autosave.
    for (auto old = texts_->cbegin(); old != texts_->cend(); ++old) {
        if (!texts.contains(old.key()))
            autosave_->drop(old.key());
    }
    *texts_ = texts;
}

void SpecialistTeacherHoursSection::refillSaved(const QStringList& keys) {
    // "007" shows as 7 once its save has landed and the stored record holds it.
    const SpecialistTeacherHoursTarget stored = stored_.value_or(SpecialistTeacherHoursTarget::empty());
    for (TeacherHoursClassTile* tile : std::as_const(ordered_)) {
        for (const QString& subject : tile->subjects()) {
            for (int semester = 1; semester <= 2; ++semester) {
                const QString key = teacherHoursFieldKey(tile->classKey(), semester, subject);
                HoursField* field = tile->field(semester, subject);
                const std::optional<int> value = storedFor(stored, key);
                // Only just-saved fields whose number matches the stored value (0 when none) but
                // whose text differs are rewritten. For example, "007" becomes "7", while a field
                // retyped to "8" after the save is left as typed.
                if (keys.contains(key) && hoursFromText(field->text()) == value.value_or(0) &&
                    field->text() != hoursText(value)) {
                    field->showText(hoursText(value));
                    // texts_ gets the tidied text too, so the next write sends what the field now
                    // shows.
                    texts_->insert(key, field->text());
                }
            }
        }
    }
}

void SpecialistTeacherHoursSection::onEdited(const QString& classKey, int semester, const QString& subject,
                                             const QString& text) {
    const QString key = teacherHoursFieldKey(classKey, semester, subject);
    // texts_ is updated before the autosave hears of the edit, so a save it starts reads the new
    // text.
    texts_->insert(key, text);
    autosave_->edited(key, text);
    showSums(tiles_.value(classKey));
}

void SpecialistTeacherHoursSection::showSums(TeacherHoursClassTile* tile) {
    // tiles_.value gives nullptr for a class key with no tile, and then no sums are shown.
    if (!tile)
        return;
    int sums[2] = {0, 0};
    for (const QString& subject : tile->subjects()) {
        for (int semester = 1; semester <= 2; ++semester)
            sums[semester - 1] += hoursFromText(tile->field(semester, subject)->text());
    }
    tile->setSums(sums[0], sums[1]);
}

void SpecialistTeacherHoursSection::showApplying() {
    reflectButton()->setApplying(applying_);
    // The button is enabled only outside demo, with the record loaded, and while no apply is
    // running.
    reflectButton()->setEnabled(!demo_ && loaded_ && !applying_);
}

QCoro::Task<> SpecialistTeacherHoursSection::applyToClassLog() {
    // The same conditions that disable the button also stop a call that gets here another way.
    if (demo_ || !loaded_ || applying_)
        co_return;
    // The section may go during the wait, so self is checked before its members are touched again.
    QPointer<SpecialistTeacherHoursSection> self(this);
    applying_ = true;
    showApplying();
    state::ProviderContainer* container = &container_;
    // The texts and taught subjects are copied when the button is pressed, so edits made during
    // the apply are not part of this write.
    const QMap<QString, QString> texts = *texts_;
    const std::optional<QMap<QString, QStringList>> taught = *taught_;
    auto reflecting = autosave_->reflectAndReport(
        [container, texts, taught] { return writeTable(container, texts, taught); }, texts.keys(),
        [container] { container->invalidate(specialistTeacherHoursSummaryProvider); },
        QStringLiteral("수업일지에 반영했어요"));
    co_await reflecting;
    if (!self)
        co_return;
    applying_ = false;
    showApplying();
}

}  // namespace quillory
