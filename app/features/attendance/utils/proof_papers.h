#pragma once

#include "app/data/models/attendance_mark.h"
#include "app/data/models/attendance_month.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace quillory {

// The proof papers an absence calls for: a sick absence the absence report, an acknowledged absence the
// application and the report. Every other mark calls for none. In this order everywhere.
enum class ProofPaper { sickDoc, applyDoc, reportDoc };

// "결석신고서", "신청서", "보고서".
QString proofPaperLabel(ProofPaper paper);
// The check box of the entry dialog: "결석신고서 제출", "신청서 제출", "보고서 제출".
QString proofPaperCheckLabel(ProofPaper paper);

QList<ProofPaper> papersCalledFor(std::optional<AttendanceMark> mark);
bool hasPaper(const AttendanceDocs& docs, ProofPaper paper);
AttendanceDocs withPaper(AttendanceDocs docs, ProofPaper paper, bool submitted);

// The papers the mark calls for that are not flagged.
QList<ProofPaper> missingPapers(std::optional<AttendanceMark> mark, const AttendanceDocs& docs);

// Complete: every paper the mark calls for is flagged. Partial: an acknowledged absence with one of its
// two. None: no mark, a mark without papers, or nothing flagged.
enum class PaperStatus { none, partial, complete };
PaperStatus paperStatus(std::optional<AttendanceMark> mark, const AttendanceDocs& docs);

// The background of a day whose papers are in: pink for complete, blue for partial (both at 22 %).
std::optional<QColor> docSubmittedBgColor(std::optional<AttendanceMark> mark, const AttendanceDocs& docs);

// What a save stores for the mark: only the ticked papers the mark calls for, none when that leaves no
// flag.
std::optional<AttendanceDocs> papersToSave(AttendanceMark mark, const AttendanceDocs& ticked);

}  // namespace quillory
