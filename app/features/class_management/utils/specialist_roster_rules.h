#pragma once

#include <QList>

#include <optional>

namespace quillory {

// The first number that occurs a second time, scanning in order and skipping rows without one.
std::optional<int> firstDuplicateNumber(const QList<std::optional<int>>& numbers);

// Every row's number: its own, or for a row without one the smallest free number at or above the one
// after the last number given out this way (named rows beside 1 and 3 get 2 and 4, in order).
QList<int> numberRows(const QList<std::optional<int>>& numbers);

// The number of a row added to the table: the smallest from 1 upwards that no row uses.
int nextFreeNumber(const QList<std::optional<int>>& numbers);

}  // namespace quillory
