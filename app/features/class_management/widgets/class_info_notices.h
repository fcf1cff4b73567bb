#pragma once

#include "app/core/utils/error_text.h"

#include <QString>

#include <exception>

namespace quillory {

// What the set-up sections say while the class they belong to cannot be had: its record could not be
// read, or no class was saved yet.
inline QString classInfoReadFailedText(std::exception_ptr error) {
    return QStringLiteral("학급 정보를 불러오지 못했어요: ") + errorText(error);
}
inline QString saveClassInfoFirstText() {
    return QStringLiteral("학급 정보(학년/반)를 먼저 저장해주세요");
}

}  // namespace quillory
