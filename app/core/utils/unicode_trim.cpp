#include "app/core/utils/unicode_trim.h"

namespace quillory {

bool isUnicodeWhiteSpace(QChar character) {
    // QChar::isSpace is exactly White_Space: the separators and U+0009-U+000D, U+0085.
    return character.isSpace() || character == QChar(0xFEFF);
}

QString unicodeTrimmed(QStringView text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && isUnicodeWhiteSpace(text[first]))
        ++first;
    while (end > first && isUnicodeWhiteSpace(text[end - 1]))
        --end;
    return text.sliced(first, end - first).toString();
}

}  // namespace quillory
