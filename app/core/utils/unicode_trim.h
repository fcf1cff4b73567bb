#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace quillory {

// Unicode White_Space (tabs and line breaks, U+0085, the no-break and ideographic spaces, ...) and the
// byte-order mark U+FEFF, which pasted text often carries and QString::trimmed keeps.
bool isUnicodeWhiteSpace(QChar character);

// The text without leading and trailing white space of that set.
QString unicodeTrimmed(QStringView text);

}  // namespace quillory
