#pragma once

#include <QString>

namespace quillory {

namespace cloud {
class StoreRefusedError;
}

// What the start-up error page tells: what happened and what the teacher can do, in Korean, and the
// technical text for whoever helps them.
struct StartupFailure {
    QString summary;
    QString advice;  // empty when there is nothing to suggest
    QString details;

    // A start-up step that failed: the step's own words and the error's text.
    static StartupFailure ofStep(const QString& step, const QString& details);
    // The store was refused: its files were kept, where they are, and how to go on.
    static StartupFailure ofStore(const cloud::StoreRefusedError& error);
};

}  // namespace quillory
