#pragma once

#include <QString>

namespace quillory {

// Why a file could not be written, as one Korean sentence for the teacher, from the system's error number
// (errno) behind the failure; an unknown or missing number (0) gives a general sentence. The system's own
// words are English and reach no screen.
QString fileErrorText(int systemError);

}  // namespace quillory
