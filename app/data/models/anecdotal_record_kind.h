#pragma once

#include <QString>

#include <array>
#include <optional>

namespace quillory {

// The kind of an anecdotal record, stored by its id.
class AnecdotalRecordKind {
public:
    enum Value { observation, counseling, behavior, etc };
    static constexpr int count = 4;

    constexpr AnecdotalRecordKind(Value value) : value_(value) {}  // NOLINT: implicit, like the enumerators

    static const std::array<AnecdotalRecordKind, count>& values();
    // The kind stored under the id; anything else, or no id, reads as observation.
    static AnecdotalRecordKind fromId(const std::optional<QString>& id);

    constexpr Value value() const { return value_; }
    QString id() const;
    QString label() const;

    friend constexpr bool operator==(AnecdotalRecordKind, AnecdotalRecordKind) = default;

private:
    Value value_;
};

}  // namespace quillory
