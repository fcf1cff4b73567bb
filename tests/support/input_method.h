#pragma once

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QObject>
#include <QString>

#include <initializer_list>

namespace quillory::test {

// One event of a Korean input method: the text it commits and the syllable it goes on composing.
struct InputMethodStep {
    QString commit;
    QString preedit;
};

// Sends what the input method sends to the editor: a committed text, a syllable being composed, or both.
inline void sendInputMethod(QObject* editor, const QString& commit, const QString& preedit = {}) {
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QCoreApplication::sendEvent(editor, &event);
}

// Sends the steps in order: {{"", "ㄱ"}, {"", "김"}, {"김", "ㅎ"}} types 김 and goes on composing ㅎ.
inline void sendInputMethod(QObject* editor, std::initializer_list<InputMethodStep> steps) {
    for (const InputMethodStep& step : steps)
        sendInputMethod(editor, step.commit, step.preedit);
}

}  // namespace quillory::test
