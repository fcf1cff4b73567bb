#pragma once

#include "app/data/models/student.h"
#include "app/data/models/submission_item.h"

#include <QList>

namespace quillory {

// The check grid's columns and tile shape for the width the grid itself gets: more columns, flatter
// tiles as it widens; at exactly 400, 600 or 900 the smaller count holds.
struct CheckGridShape {
    int columns;
    double aspectRatio;  // tile width : height

    static CheckGridShape forWidth(int width);
    friend bool operator==(const CheckGridShape&, const CheckGridShape&) = default;
};

// The listed pupils who have handed the item in; ids of pupils no longer listed are left out.
int submittedCount(const SubmissionItem& item, const QList<Student>& students);

}  // namespace quillory
