#pragma once

#include "platform/state/future_provider.h"
#include "platform/state/provider.h"
#include "platform/state/state_provider.h"
#include "platform/state/stream_provider.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace quillory::state {

// Providers of one kind keyed by an argument (an int, a QDate, a QString, a std::pair or tuple; it
// needs operator<). Each argument has its own provider, state and lifetime:
//   const StreamProviderFamily<AttendanceMonth, QString> attendanceMonthProvider(
//       [](Ref& ref, const QString& month) { ... });
//   ref.watch(attendanceMonthProvider(month));
template <typename P, typename Arg>
class Family {
public:
    using Build = std::function<typename P::Result(Ref&, const Arg&)>;

    explicit Family(Build build, bool autoDispose = false)
        : build_(std::make_shared<const Build>(std::move(build))), autoDispose_(autoDispose) {}
    static Family autoDispose(Build build) { return Family(std::move(build), true); }
    Family(const Family&) = delete;
    Family& operator=(const Family&) = delete;

    // The provider for `arg`; the same object every time for an equal argument.
    const P& operator()(const Arg& arg) const {
        auto found = members_.find(arg);
        if (found == members_.end()) {
            found = members_.emplace(arg, std::make_unique<Member>(build_, arg, autoDispose_, this)).first;
        }
        return *found->second;
    }

    // Replaces the definition of every member.
    Override overrideWith(Build build) const {
        auto replacement = std::make_shared<const Family>(std::move(build), autoDispose_);
        return Override(this, [replacement](ProviderContainer& container, const ProviderBase& key) {
            return (*replacement)(static_cast<const Member&>(key).arg).createElement(container, key);
        });
    }

private:
    struct Member final : P {
        Member(std::shared_ptr<const Build> build, const Arg& memberArg, bool autoDispose,
               const Family* family)
            : P([build, memberArg](Ref& ref) { return (*build)(ref, memberArg); },
                {.autoDispose = autoDispose, .family = family}),
              arg(memberArg) {}

        const Arg arg;
    };

    std::shared_ptr<const Build> build_;
    bool autoDispose_;
    mutable std::map<Arg, std::unique_ptr<Member>> members_;
};

template <typename T, typename Arg>
using ProviderFamily = Family<Provider<T>, Arg>;
template <typename T, typename Arg>
using StateProviderFamily = Family<StateProvider<T>, Arg>;
template <typename T, typename Arg>
using StreamProviderFamily = Family<StreamProvider<T>, Arg>;
template <typename T, typename Arg>
using FutureProviderFamily = Family<FutureProvider<T>, Arg>;

}  // namespace quillory::state
