#pragma once

#include "app/data/models/attendance_mark.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

namespace quillory {

// How the sixteen marks are shown in every attendance view. Symbols, labels and colours are fixed: they
// do not follow the theme.

enum class MarkKind { sick, unauthorized, other, acknowledged };

MarkKind markKind(AttendanceMark mark);
// The four marks of a group in kind order (sick, unauthorized, other, acknowledged).
QList<AttendanceMark> marksOf(MarkGroup group);
// The mark of a group and kind.
AttendanceMark markOf(MarkGroup group, MarkKind kind);

QString markSymbol(AttendanceMark mark);
// "질병결석" ...; "결석결과" for sickResult, which is the one label not made of kind and group words.
QString markLabel(AttendanceMark mark);
QColor markColor(AttendanceMark mark);
// The mark's colour as drawn on the opaque `backdrop`: its own hue, made just dark enough on a light
// backdrop (light enough on a dark one) for the symbol to stand out.
QColor markInk(AttendanceMark mark, const QColor& backdrop);

// "질병", "미인정", "기타", "출석인정": the kind chips of the entry dialog, also for sickResult.
QString markKindWord(AttendanceMark mark);
// "결석", "지각", "조퇴", "기타": the group chips of the entry dialog and the badge of the batch dialog.
QString markGroupWord(MarkGroup group);
// The legend's row heading before its ":": as markGroupWord, but "기타(결과)" for the result group.
QString legendGroupHeading(MarkGroup group);
// The legend's word after a symbol: the label without its group word ("결석", "지각", "조퇴", "결과") at
// the end, or the whole label when it does not end with it; so "결석" for sickResult.
QString legendKindWord(AttendanceMark mark);

// The families symbols are drawn with: two symbol fonts first, then the application's fallbacks, which
// hold every one of the sixteen.
QStringList markSymbolFamilies();
QFont markSymbolFont(double pixelSize, int weight = 700);

}  // namespace quillory
