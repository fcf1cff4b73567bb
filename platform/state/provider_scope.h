#pragma once

namespace quillory::state {

class ProviderContainer;

// Makes a container the one that widgets' consumers use while the scope lasts (in main: the whole run;
// in a test: the test). Scopes nest; the innermost one wins.
class ProviderScope {
public:
    explicit ProviderScope(ProviderContainer& container);
    ProviderScope(const ProviderScope&) = delete;
    ProviderScope& operator=(const ProviderScope&) = delete;
    ~ProviderScope();

    // The container of the innermost scope; throws std::logic_error when there is none.
    static ProviderContainer& container();

private:
    ProviderContainer& container_;
    ProviderScope* outer_;
};

}  // namespace quillory::state
