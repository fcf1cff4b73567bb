#pragma once

#include <QLineEdit>
#include <QWidget>

namespace quillory::ui {

class CompositionTracker;

// A line edit with an optional label above it. Its accessible name is the label, or the hint without one.
// Text set from outside never breaks a Korean input-method composition in progress: an equal text is
// ignored, and a different one waits until the composition ends. A syllable still being composed when
// the field loses focus, or when commitComposition is called, becomes part of the text instead of being
// dropped.
class TextField : public QWidget {
    Q_OBJECT
public:
    explicit TextField(const QString& label = {}, const QString& hint = {}, QWidget* parent = nullptr);
    ~TextField() override;

    QLineEdit* edit() const { return edit_; }
    QString text() const { return edit_->text(); }
    void setText(const QString& text);
    void setError(bool error);
    bool isComposing() const;
    // The text as the user sees it: with a syllable still being composed at the cursor.
    QString shownText() const;
    // Ends a composition in progress as the input method would: call before reading the text for an action.
    void commitComposition();
    // A glyph of the icon font drawn at the start of the field, in the theme's secondary text colour. It is
    // decoration: neither focusable nor shown to screen readers.
    void setLeadingIcon(char16_t glyph, int pixelSize);

signals:
    // Emitted for the user's edits only, as QLineEdit::textEdited.
    void textEdited(const QString& text);
    // Emitted whenever shownText changes, by typing, composing or setText; for live filters.
    void shownTextChanged(const QString& text);

private:
    void announceShownText();

    QLineEdit* edit_;
    CompositionTracker* composition_;
    QString lastShownText_;
};

}  // namespace quillory::ui
