/*
 * Escapes free text so that Qt draws it as a plain tooltip, and keeps empty text empty.
 */
#include "app/core/utils/plain_tool_tip.h"

#include <QTextDocument>

namespace quillory {

QString plainToolTip(const QString& text) {
    if (text.isEmpty())
        return {};
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

}  // namespace quillory
