#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QStringView>
#include <QWidget>

#include <optional>

namespace quillory::ui {

class CompositionTracker;

// How many characters a reader counts in `text`: code points, so a syllable or an emoji is one.
int codePointCount(QStringView text);

// A multi-line text field with an optional label above it and a hint shown while it is empty. Its
// accessible name is the label, or the hint without one; a name given to the field itself passes to the
// editor inside, which takes the focus. Tab moves on to the next control. As with TextField, text set from
// outside never breaks a Korean input-method composition, and a syllable still being composed is kept when
// the focus moves or commitComposition is called. A live update of the stored text (setTextFromStore) never
// overwrites what the user is editing: while the field has focus it waits, and is shown when the focus leaves
// unless the user changed the text meanwhile (then the user's text stands, for the screen to save). With a
// length limit, typed or pasted input beyond it is cut off; a longer text set from outside is kept whole, so
// nothing stored is lost by showing it.
class TextArea : public QWidget {
    Q_OBJECT
public:
    explicit TextArea(const QString& label = {}, const QString& hint = {}, QWidget* parent = nullptr);
    ~TextArea() override;

    QPlainTextEdit* edit() const { return edit_; }
    QString text() const { return edit_->toPlainText(); }
    // Shown at once, or when a composition in progress ends.
    void setText(const QString& text);
    // The stored text as a live update delivers it: shown unless the user is editing (see above).
    void setTextFromStore(const QString& text);
    // The most code points the user can enter; 0 for no limit.
    void setMaxLength(int codePoints);
    int maxLength() const { return maxLength_; }
    // Makes the editor exactly this many lines of its font tall (0: as laid out), following the style
    // and font it is drawn with.
    void setVisibleLines(int lines);
    void setError(bool error);
    bool isComposing() const;
    // Ends a composition in progress as the input method would: call before reading the text for an action.
    void commitComposition();

signals:
    // Emitted for the user's edits only (typing, a committed syllable, pasting, deleting).
    void textEdited(const QString& text);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void forwardAccessibleName();
    void onTextChanged();
    void cutInputOverLimit(const QString& before);
    void replaceText(const QString& text);
    void fitVisibleLines();

    QPlainTextEdit* edit_;
    CompositionTracker* composition_;
    int maxLength_ = 0;
    int visibleLines_ = 0;
    bool replacing_ = false;
    bool editedSinceFocus_ = false;
    QString lastText_;                  // the text after the last change
    std::optional<QString> storeText_;  // delivered while the user was editing
};

}  // namespace quillory::ui
