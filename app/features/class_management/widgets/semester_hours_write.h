#pragma once

#include "app/data/models/subject_hours.h"
#include "app/features/class_management/providers/hours_target_providers.h"
#include "app/features/class_management/widgets/semester_hours_section.h"
#include "app/features/demo/providers/demo_providers.h"
#include "platform/state/state.h"

#include <QCoroTask>
#include <QStringList>

#include <memory>

namespace quillory {

namespace detail {

template <typename Target, typename Repository>
QCoro::Task<> writeSemesterHours(state::ProviderContainer* container,
                                 const state::StreamProvider<Target>* record,
                                 const state::Provider<std::shared_ptr<Repository>>* repository,
                                 SubjectHours hours, QStringList removed, int semester) {
    if (container->read(isDemoUserProvider))
        co_return;
    // Taken before a wait for the record: the container is not touched after it.
    const auto target = container->read(*repository);
    auto reading = storedHoursTargets(*container, *record);
    const Target stored = co_await reading;
    // Only targets the teacher has seen are deleted; one stored since is not the blank field's to remove.
    const SubjectHours storedHours = stored.semester(semester);
    removed.removeIf([&storedHours](const QString& subject) { return !storedHours.contains(subject); });
    const Target change = semester == 2 ? Target{}.copyWith({}, hours) : Target{}.copyWith(hours);
    auto saving = target->saveRemoving(change, removed, semester);
    co_await saving;
}

}  // namespace detail

// The write of a semester hour section over `record`, through `repository`: it waits for the stored
// record (a failed read fails the write), merges the semester's hours into it and deletes the removed
// subjects it holds. Nothing for the demo account.
template <typename Target, typename Repository>
SemesterHoursSection::Write semesterHoursWrite(
    const state::StreamProvider<Target>& record,
    const state::Provider<std::shared_ptr<Repository>>& repository) {
    return [record = &record, repository = &repository](
               state::ProviderContainer& container, SubjectHours hours, QStringList removed, int semester) {
        return detail::writeSemesterHours(&container, record, repository, std::move(hours),
                                          std::move(removed), semester);
    };
}

}  // namespace quillory
