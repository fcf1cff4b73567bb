#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace quillory::ui {

// Follows a Korean input-method composition in a text editor (a line edit, a plain-text edit): whether a
// syllable is being composed and what it shows. A syllable still being composed when the editor loses
// focus, or when commit() is called, becomes part of the text instead of being dropped.
class CompositionTracker : public QObject {
    Q_OBJECT
public:
    // How the editor's text is read and replaced, for setText.
    struct EditorText {
        std::function<QString()> read;
        std::function<void(const QString&)> replace;
    };

    CompositionTracker(QWidget* editor, EditorText text);

    bool isComposing() const { return !preedit_.isEmpty(); }
    // The syllable being composed, shown at the cursor but not yet in the editor's text.
    QString preedit() const { return preedit_; }
    // Ends a composition in progress as the input method would: call before reading the text for an action.
    void commit();
    // Replaces the editor's text, unless it already reads `text`. While a syllable is being composed the
    // text waits for the composition's end, so a refresh never breaks it; the last text set wins.
    void setText(const QString& text);

signals:
    // After every input-method step, once the editor has applied the step's committed text.
    void compositionChanged();
    // Once a composition has ended and its committed text has reached the editor.
    void compositionEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyPendingText();

    QWidget* editor_;
    EditorText text_;
    QString preedit_;
    std::optional<QString> pendingText_;
};

}  // namespace quillory::ui
