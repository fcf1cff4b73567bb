/*
 * Chooses the check grid's column count and tile ratio from the grid's width, and counts how many
 * listed pupils have handed an item in.
 */
#include "app/features/submission/utils/check_grid_shape.h"

#include <algorithm>

namespace quillory {

// Example: a width of 500 is past 400 but within 600, so the grid gets 3 columns of tiles with a
// ratio of 2.8.
CheckGridShape CheckGridShape::forWidth(int width) {
    if (width <= 400)
        return {2, 3.2};
    if (width <= 600)
        return {3, 2.8};
    if (width <= 900)
        return {4, 2.4};
    return {5, 2.2};
}

int submittedCount(const SubmissionItem& item, const QList<Student>& students) {
    return static_cast<int>(std::count_if(students.cbegin(), students.cend(), [&](const Student& student) {
        return item.submittedStudentIds.contains(student.id);
    }));
}

}  // namespace quillory
