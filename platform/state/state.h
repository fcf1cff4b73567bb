#pragma once

// Everything needed to declare, watch and test providers.
//
// Declare providers as global constants (each object is its own identity): in the header
//   extern const StreamProvider<QList<Student>> studentsProvider;
// and once, in the matching source file, where the provider's templates are then instantiated only once:
//   const Provider<int> activeSchoolYearProvider([](Ref& ref) { ... ref.watch(...) ... });
//   const StateProvider<QDateTime> selectedWeekProvider([](Ref&) { return currentWeekMonday(); });
//   const NotifierProvider<ThemeModeNotifier> themeModeProvider;
//   const StreamProvider<QList<Student>> studentsProvider([](Ref& ref) { return ...stream...; });
//   const FutureProvider<QList<School>> schoolsProvider(&loadSchools);  // QCoro::Task<...> loadSchools(Ref&)
//   const StreamProviderFamily<AttendanceMonth, QString> attendanceMonthProvider(
//       [](Ref& ref, const QString& month) { ... });  // attendanceMonthProvider(month)
// Kind::autoDispose(build) makes one that goes when nothing uses it; the others live with the container.
//
// Inside a build: ref.watch (rebuild on change), ref.read, ref.listen(previous, next), ref.onDispose.
// Change state: ref.read(selectedWeekProvider.notifier).setState(...),
// ref.read(themeModeProvider.notifier).setMode(...). Streams and futures give AsyncValue<T>, which keeps
// the previous value while reloading or failed.
// Stale values: when an input changes (the month, the subject, the school year), the provider keeps the
// previous input's value while the new one loads. isStale() says so: a screen may keep showing it
// (dimmed, say), but a write never starts from it. Take what a write or a dialog that writes needs from
// currentValue(), which is empty until the current input's value has arrived:
//   const auto month = consumer_->read(currentMonthAttendanceProvider).currentValue();
//   if (!month) return;  // still loading the month just chosen: nothing to write from yet
// A value derived with whenData stays stale; one derived by hand should check isStale() the same way.
// To wait for the current input's value instead (first_value.h):
//   auto first = firstValue(container, provider);
//   const auto value = co_await first;
// main:
//   ProviderContainer container({sharedPreferencesProvider.overrideWithValue(store)});
//   ProviderScope scope(container);
// Widgets: a Consumer child calls the widget's refresh once per event-loop turn after watched changes.
// Tests: a container of their own with overrides; tests/support/stream_controller.h drives streams.
#include "platform/state/async_value.h"
#include "platform/state/consumer.h"
#include "platform/state/family.h"
#include "platform/state/future_provider.h"
#include "platform/state/notifier_provider.h"
#include "platform/state/provider.h"
#include "platform/state/provider_container.h"
#include "platform/state/provider_scope.h"
#include "platform/state/ref.h"
#include "platform/state/state_provider.h"
#include "platform/state/stream_ops.h"
#include "platform/state/stream_provider.h"
