/*
 * Maps an attendance mark to the proof papers it calls for, and from the stored paper flags works
 * out what is missing, the status, the cell tint and what a save keeps. papersCalledFor is the one
 * place that decides which papers a mark calls for. missingPapers, paperStatus,
 * docSubmittedBgColor and papersToSave all build on it, and on hasPaper and withPaper, which tie
 * each ProofPaper to its AttendanceDocs flag.
 */
#include "app/features/attendance/utils/proof_papers.h"

namespace quillory {

namespace {

constexpr double kPaperTintOpacity = 0.22;

QColor tint(QRgb color) {
    QColor tinted = QColor::fromRgba(color);
    // Keeps the colour's RGB and replaces its alpha with kPaperTintOpacity; the caller composites
    // the result over a surface.
    tinted.setAlphaF(kPaperTintOpacity);
    return tinted;
}

}  // namespace

QString proofPaperLabel(ProofPaper paper) {
    switch (paper) {
        case ProofPaper::sickDoc:
            return QStringLiteral("결석신고서");
        case ProofPaper::applyDoc:
            return QStringLiteral("신청서");
        case ProofPaper::reportDoc:
            return QStringLiteral("보고서");
    }
    // Reached only for a value outside the enum, since the switch covers all three papers.
    return {};
}

QString proofPaperCheckLabel(ProofPaper paper) {
    return proofPaperLabel(paper) + QStringLiteral(" 제출");
}

// An empty optional compares unequal to both marks, so no mark falls through to the empty list, as
// every other mark does.
QList<ProofPaper> papersCalledFor(std::optional<AttendanceMark> mark) {
    if (mark == AttendanceMark::sickAbsent)
        return {ProofPaper::sickDoc};
    if (mark == AttendanceMark::acknowledgedAbsent)
        return {ProofPaper::applyDoc, ProofPaper::reportDoc};
    return {};
}

bool hasPaper(const AttendanceDocs& docs, ProofPaper paper) {
    switch (paper) {
        case ProofPaper::sickDoc:
            return docs.sickDoc;
        case ProofPaper::applyDoc:
            return docs.applyDoc;
        case ProofPaper::reportDoc:
            return docs.reportDoc;
    }
    return false;
}

AttendanceDocs withPaper(AttendanceDocs docs, ProofPaper paper, bool submitted) {
    switch (paper) {
        case ProofPaper::sickDoc:
            docs.sickDoc = submitted;
            break;
        case ProofPaper::applyDoc:
            docs.applyDoc = submitted;
            break;
        case ProofPaper::reportDoc:
            docs.reportDoc = submitted;
            break;
    }
    return docs;
}

QList<ProofPaper> missingPapers(std::optional<AttendanceMark> mark, const AttendanceDocs& docs) {
    QList<ProofPaper> missing;
    for (ProofPaper paper : papersCalledFor(mark)) {
        if (!hasPaper(docs, paper))
            missing.append(paper);
    }
    return missing;
}

PaperStatus paperStatus(std::optional<AttendanceMark> mark, const AttendanceDocs& docs) {
    const QList<ProofPaper> called = papersCalledFor(mark);
    const qsizetype missing = missingPapers(mark, docs).size();
    // Both "nothing called for" and "nothing flagged" give none; e.g. an acknowledged absence with
    // only the application flagged is missing 1 of 2, so it is partial.
    if (called.isEmpty() || missing == called.size())
        return PaperStatus::none;
    return missing == 0 ? PaperStatus::complete : PaperStatus::partial;
}

std::optional<QColor> docSubmittedBgColor(std::optional<AttendanceMark> mark, const AttendanceDocs& docs) {
    switch (paperStatus(mark, docs)) {
        case PaperStatus::complete:
            return tint(0xFFFF8FAB);
        case PaperStatus::partial:
            return tint(0xFF42A5F5);
        case PaperStatus::none:
            break;
    }
    return std::nullopt;
}

std::optional<AttendanceDocs> papersToSave(AttendanceMark mark, const AttendanceDocs& ticked) {
    // Copies only the called-for flags from ticked, so a ticked paper the mark does not call for
    // is dropped.
    AttendanceDocs saved;
    for (ProofPaper paper : papersCalledFor(mark))
        saved = withPaper(saved, paper, hasPaper(ticked, paper));
    // An all-false record becomes nullopt, so a save with no called-for paper ticked carries no
    // paper record.
    if (!saved.any())
        return std::nullopt;
    return saved;
}

}  // namespace quillory
