/*
 * Cuts a line edit's text back to its first `limit` code points whenever a change makes it longer,
 * then puts the cursor where it was, or at the new end if that is nearer.
 */
#include "app/features/class_management/widgets/code_point_limit.h"

#include "app/features/class_management/utils/name_rules.h"

#include <QLineEdit>

#include <algorithm>

namespace quillory {

void limitCodePoints(QLineEdit* edit, int limit) {
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, limit](const QString& text) {
        if (codePointCount(text) <= limit)
            return;
        const QList<uint> points = text.toUcs4();
        const QString kept = QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), limit);
        // Both positions count UTF-16 units, so the cursor stays within the shortened text.
        const int cursor = std::min(edit->cursorPosition(), static_cast<int>(kept.size()));
        edit->setText(kept);
        edit->setCursorPosition(cursor);
    });
}

}  // namespace quillory
