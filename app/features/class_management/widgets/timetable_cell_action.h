#pragma once

#include <QMetaType>
#include <QString>

#include <optional>

namespace quillory {

// The answer of a timetable cell sheet: clear the cell, or set its subject (with the specialist flag of
// a homeroom lesson, or the class of a specialist lesson).
struct TimetableCellAction {
    bool clear = false;
    std::optional<QString> subject;
    bool isSpecialist = false;
    std::optional<int> grade;
    std::optional<int> classNumber;

    static TimetableCellAction clearCell() { return {true, std::nullopt, false, std::nullopt, std::nullopt}; }
    static TimetableCellAction setSubject(const QString& subject, bool isSpecialist) {
        return {false, subject, isSpecialist, std::nullopt, std::nullopt};
    }
    static TimetableCellAction set(const QString& subject, int grade, int classNumber) {
        return {false, subject, false, grade, classNumber};
    }
};

}  // namespace quillory

Q_DECLARE_METATYPE(quillory::TimetableCellAction)
