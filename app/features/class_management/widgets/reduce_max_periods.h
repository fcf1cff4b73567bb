#pragma once

#include "app/features/class_management/utils/hidden_cells.h"

#include <QCoroTask>

#include <functional>

class QWidget;

namespace quillory {

namespace state {
class ProviderContainer;
}

// Loads the timetable cells a lower maximum would hide, by semester.
using CellLoader = std::function<QCoro::Task<CellsBySemester>()>;

// The homeroom timetable of semesters 1 and 2 (semester 1 with its older semester-less fallback).
CellLoader homeroomTimetableCells(state::ProviderContainer& container);
QCoro::Task<CellsBySemester> loadHomeroomTimetableCells(state::ProviderContainer& container);

// Whether a change of the maximum from `oldMax` to `newMax` may go ahead: raising or keeping always may;
// lowering asks first when it would hide a filled cell. False when `context` went away meanwhile.
QCoro::Task<bool> confirmMaxPeriodsReduce(QWidget* context, CellLoader loader, int newMax, int oldMax);

// "하루 최대 교시를 <new>교시로 줄일까요?" with the hidden cells; true only for "줄이기".
QCoro::Task<bool> showReduceMaxPeriodsDialog(QWidget* context, HiddenCounts counts, int total, int newMax,
                                             int oldMax);

}  // namespace quillory
