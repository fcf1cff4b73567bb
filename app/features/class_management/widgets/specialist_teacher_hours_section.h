#pragma once

#include "app/data/models/specialist_teacher_hours_target.h"
#include "app/features/class_management/widgets/hours_pieces.h"

#include <QCoroTask>
#include <QMap>

#include <memory>
#include <optional>

class QLabel;

namespace quillory {

namespace state {
class Consumer;
class ProviderContainer;
}  // namespace state
class HoursAutosave;
class TeacherHoursClassTile;

// "학급별 전담시수": a specialist teacher's target hours per class, subject and semester, for the
// subjects the timetable gives each class. One pause in typing saves the whole table, saves run one after
// another, and each starts from the stored record once it has arrived (never from an empty one while it
// loads or failed); the fields and the reflect wait for it too. Classes and subjects without fields keep
// their stored targets. Leaving the page saves what is still waiting.
class SpecialistTeacherHoursSection : public HoursCard {
    Q_OBJECT
public:
    explicit SpecialistTeacherHoursSection(QWidget* parent = nullptr);
    ~SpecialistTeacherHoursSection() override;

    QList<TeacherHoursClassTile*> tiles() const;
    QLabel* emptyHint() const { return hint_; }
    QCoro::Task<> applyToClassLog();

private:
    void refresh();
    void fillFields();
    void refillSaved(const QStringList& keys);
    void onEdited(const QString& classKey, int semester, const QString& subject, const QString& text);
    void showSums(TeacherHoursClassTile* tile);
    void showApplying();

    state::ProviderContainer& container_;
    state::Consumer* consumer_ = nullptr;
    std::shared_ptr<HoursAutosave> autosave_;
    // Every field's text by field key, as the saves read it (they may outlive the section).
    std::shared_ptr<QMap<QString, QString>> texts_;
    // Per class key, the subjects the timetable assigns it in any period, hidden ones included, once the
    // timetable has been read: a save keeps the stored targets of these alone among the subjects without
    // a field.
    std::shared_ptr<std::optional<QMap<QString, QStringList>>> taught_;
    QLabel* hint_;
    QWidget* tileColumn_;
    QMap<QString, TeacherHoursClassTile*> tiles_;
    QList<TeacherHoursClassTile*> ordered_;
    bool demo_ = false;
    bool loaded_ = false;
    bool applying_ = false;
    std::optional<SpecialistTeacherHoursTarget> stored_;
    std::optional<SpecialistTeacherHoursTarget> filledFrom_;
    QMap<QString, QStringList> filledSubjects_;
};

}  // namespace quillory
