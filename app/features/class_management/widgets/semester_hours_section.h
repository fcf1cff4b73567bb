#pragma once

#include "app/data/models/subject_hours.h"
#include "app/features/class_management/widgets/hours_pieces.h"

#include <QCoroTask>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QLabel;

namespace quillory {

namespace state {
class Consumer;
class ProviderBase;
class ProviderContainer;
}  // namespace state
class HoursAutosave;
class HoursTable;
class SemesterToggle;

// An hour-target section with one field per subject for the semester shown (today's until the teacher
// picks one). Each field saves itself after a pause in typing, to the semester it was typed in; only the
// changed subjects are written, so a save never puts back an older value of another subject or
// semester. "수업일지에 반영" saves every field of the semester after the queued saves and refreshes the
// class log's tally. The fields and the reflect wait for the stored targets. Leaving the page saves what
// is still waiting.
class SemesterHoursSection : public HoursCard {
    Q_OBJECT
public:
    // Merges the semester's hours into the stored targets and deletes the removed subjects; nothing for
    // the demo account.
    using Write = std::function<QCoro::Task<>(state::ProviderContainer& container, SubjectHours hours,
                                              QStringList removed, int semester)>;

    struct Kind {
        char16_t icon;
        QString title;
        QString explanation;
        bool creativeGroup;     // the 창체 band and order
        QString emptyHint;      // shown instead of an empty table; none: the table stays
        QString reflectedText;  // after a reflect
        Write write;
        const state::ProviderBase* record;  // the stored targets
        const state::ProviderBase* tally;   // refreshed by a reflect
    };

    ~SemesterHoursSection() override;

    HoursTable* table() const { return table_; }
    SemesterToggle* semesterToggle() const { return toggle_; }
    QLabel* emptyHint() const { return hint_; }
    int semester() const { return semesterIndex() + 1; }
    QCoro::Task<> applyToClassLog();

protected:
    // What the section shows for a semester: the subjects, and the read of the semester's stored hours.
    // Called from refresh, so what it watches refreshes the section.
    struct Inputs {
        QStringList columns;
        state::AsyncValue<SubjectHours> stored;
    };
    SemesterHoursSection(Kind kind, QWidget* parent);
    virtual Inputs watchInputs(state::Consumer& consumer, int semester) = 0;
    // Run once the subclass is complete.
    void start();

private:
    int semesterIndex() const;
    void refresh();
    void fillFields(bool force);
    void refillSaved(const QStringList& keys);
    void onEdited(const QString& subject, const QString& text);
    void changeSemester(int semester);
    void showTotal();
    void showApplying();

    Kind kind_;
    state::ProviderContainer& container_;
    state::Consumer* consumer_ = nullptr;
    std::shared_ptr<HoursAutosave> autosave_;
    SemesterToggle* toggle_;
    HoursTable* table_;
    QLabel* hint_;
    std::optional<int> pickedIndex_;
    int todaySemester_ = 1;
    bool demo_ = false;
    bool loaded_ = false;
    bool applying_ = false;
    // What the fields were last filled from.
    std::optional<SubjectHours> filledFrom_;
    int filledSemester_ = 0;
    QStringList filledColumns_;
    std::optional<SubjectHours> stored_;
};

}  // namespace quillory
