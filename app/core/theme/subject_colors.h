#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace quillory {

struct SubjectColorSet {
    QColor background;  // fill of a cell or chip
    QColor foreground;  // text on that fill
    QColor accent;      // bars, dots, borders
    bool operator==(const SubjectColorSet&) const = default;
};

// One fixed colour set per subject, so a subject looks the same on every page.
class SubjectColors {
public:
    // The subject's colours in the brightness of the theme that `context` is drawn with.
    static SubjectColorSet of(const QWidget* context, const QString& subject);
    static SubjectColorSet of(bool dark, const QString& subject);

    // Which of the eight custom palette entries a name takes (by the hash of the trimmed name).
    static int customPaletteIndex(const QString& name);
    // h = (h * 31 + c) mod 1,000,003 over the UTF-16 code units: the same on every run and machine.
    static int stableHash(const QString& text);
};

}  // namespace quillory
