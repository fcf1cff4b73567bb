/*
 * Numbers roster rows when some pupils have a number and some do not, and finds repeated numbers.
 * Each blank row gets the smallest number that no row holds yet, taken in row order.
 */
#include "app/features/class_management/utils/specialist_roster_rules.h"

#include <QSet>

namespace quillory {

namespace {

QSet<int> takenNumbers(const QList<std::optional<int>>& numbers) {
    QSet<int> taken;
    for (const std::optional<int>& number : numbers) {
        if (number)
            taken.insert(*number);
    }
    return taken;
}

}  // namespace

std::optional<int> firstDuplicateNumber(const QList<std::optional<int>>& numbers) {
    QSet<int> seen;
    for (const std::optional<int>& number : numbers) {
        if (!number)
            continue;
        // Reports the first number seen a second time: {3, none, 5, 3} gives 3.
        if (seen.contains(*number))
            return *number;
        seen.insert(*number);
    }
    return std::nullopt;
}

// Example: {none, 2, none} has 2 taken, so row 0 gets 1, row 2 skips 2 and gets 3, giving {1, 2,
// 3}. Given numbers, including repeats, are kept as they are.
QList<int> numberRows(const QList<std::optional<int>>& numbers) {
    QSet<int> taken = takenNumbers(numbers);
    QList<int> result;
    int next = 1;
    for (const std::optional<int>& number : numbers) {
        if (number) {
            result.append(*number);
            continue;
        }
        while (taken.contains(next))
            ++next;
        taken.insert(next);
        result.append(next);
        ++next;
    }
    return result;
}

// Example: {1, 2, 4} gives 3, and an empty list gives 1.
int nextFreeNumber(const QList<std::optional<int>>& numbers) {
    const QSet<int> taken = takenNumbers(numbers);
    int next = 1;
    while (taken.contains(next))
        ++next;
    return next;
}

}  // namespace quillory
