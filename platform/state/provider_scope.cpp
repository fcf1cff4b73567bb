/*
 * Scopes form a stack linked through outer_, with the file-level innermost pointer as its top.
 */
#include "platform/state/provider_scope.h"

#include <stdexcept>

namespace quillory::state {

namespace {

ProviderScope* innermost = nullptr;

}  // namespace

ProviderScope::ProviderScope(ProviderContainer& container) : container_(container), outer_(innermost) {
    innermost = this;
}

ProviderScope::~ProviderScope() {
    // This assumes scopes end in reverse order of creation.
    innermost = outer_;
}

ProviderContainer& ProviderScope::container() {
    if (!innermost)
        throw std::logic_error("no provider scope: create one in main (or in the test)");
    return innermost->container_;
}

}  // namespace quillory::state
