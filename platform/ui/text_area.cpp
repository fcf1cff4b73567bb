#include "platform/ui/text_area.h"

#include "platform/ui/composition_tracker.h"
#include "platform/ui/labelled_field.h"
#include "platform/ui/theme.h"

#include <QEvent>
#include <QTextCursor>

#include <utility>

namespace quillory::ui {

int codePointCount(QStringView text) {
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

TextArea::TextArea(const QString& label, const QString& hint, QWidget* parent) : QWidget(parent) {
    edit_ = new QPlainTextEdit(this);
    edit_->setPlaceholderText(hint);
    edit_->setTabChangesFocus(true);
    layOutLabelledField(this, edit_, label, hint);
    // Installed before the tracker, so a syllable is committed before the focus change is handled here.
    edit_->installEventFilter(this);
    composition_ = new CompositionTracker(
        edit_, {[this] { return text(); }, [this](const QString& text) { replaceText(text); }});
    connect(edit_, &QPlainTextEdit::textChanged, this, &TextArea::onTextChanged);
}

// Tearing the children down can still commit a composition in the editor (it loses focus); by then
// this is no longer a TextArea, so none of its signals, slots or filters may be reached.
TextArea::~TextArea() {
    edit_->removeEventFilter(this);
    edit_->disconnect(this);
}

bool TextArea::isComposing() const {
    return composition_->isComposing();
}

void TextArea::setText(const QString& text) {
    composition_->setText(text);
}

void TextArea::setTextFromStore(const QString& text) {
    if (edit_->hasFocus() || isComposing()) {
        storeText_ = text;
        return;
    }
    storeText_.reset();
    setText(text);
}

void TextArea::setMaxLength(int codePoints) {
    maxLength_ = qMax(0, codePoints);
}

void TextArea::setError(bool error) {
    setStyleProperty(edit_, "error", error);
}

void TextArea::commitComposition() {
    composition_->commit();
}

void TextArea::setVisibleLines(int lines) {
    visibleLines_ = lines;
    fitVisibleLines();
}

void TextArea::fitVisibleLines() {
    if (visibleLines_ <= 0)
        return;
    const QMargins margins = edit_->contentsMargins();
    edit_->setFixedHeight(visibleLines_ * edit_->fontMetrics().lineSpacing() +
                          qRound(2 * edit_->document()->documentMargin()) + 2 * edit_->frameWidth() +
                          margins.top() + margins.bottom());
}

bool TextArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
                             event->type() == QEvent::Polish)) {
        fitVisibleLines();
    } else if (watched == edit_ && event->type() == QEvent::FocusIn) {
        editedSinceFocus_ = false;
        forwardAccessibleName();
    } else if (watched == edit_ && event->type() == QEvent::FocusOut) {
        if (auto stored = std::exchange(storeText_, std::nullopt); stored && !editedSinceFocus_)
            setText(*stored);
    }
    return QWidget::eventFilter(watched, event);
}

bool TextArea::event(QEvent* event) {
    if (event->type() == QEvent::Show)
        forwardAccessibleName();
    return QWidget::event(event);
}

// A name given to the field as a whole is the editor's too: the editor is what takes the focus and what a
// screen reader announces.
void TextArea::forwardAccessibleName() {
    if (!accessibleName().isEmpty())
        edit_->setAccessibleName(accessibleName());
}

void TextArea::replaceText(const QString& text) {
    replacing_ = true;
    edit_->setPlainText(text);
    replacing_ = false;
    lastText_ = text;
}

// The editor also reports a change when only the syllable being composed changed: only a change of
// the text is the user's edit.
void TextArea::onTextChanged() {
    if (replacing_ || text() == lastText_)
        return;
    cutInputOverLimit(lastText_);
    if (text() == lastText_)
        return;  // all of the input was over the limit
    lastText_ = text();
    editedSinceFocus_ = true;
    emit textEdited(lastText_);
}

// Cuts the end of what was just typed or pasted (found against the text `before` it) down to the
// limit; text that was there before is never cut, and a surrogate pair never split.
void TextArea::cutInputOverLimit(const QString& before) {
    if (maxLength_ == 0)
        return;
    const QString all = text();
    int excess = codePointCount(all) - maxLength_;
    if (excess <= 0)
        return;
    int start = 0;
    while (start < before.size() && start < all.size() && before[start] == all[start])
        ++start;
    int sameEnd = 0;
    while (sameEnd < before.size() - start && sameEnd < all.size() - start &&
           before[before.size() - 1 - sameEnd] == all[all.size() - 1 - sameEnd])
        ++sameEnd;
    if (start > 0 && start < all.size() && all[start].isLowSurrogate())
        --start;
    int end = int(all.size()) - sameEnd;
    if (end < all.size() && end > 0 && all[end].isLowSurrogate())
        ++end;
    int cut = end;
    while (excess > 0 && cut > start) {
        const bool pair = cut - 2 >= start && all[cut - 1].isLowSurrogate() && all[cut - 2].isHighSurrogate();
        cut -= pair ? 2 : 1;
        --excess;
    }
    if (cut == end)
        return;
    QTextCursor cursor(edit_->document());
    cursor.setPosition(cut);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    replacing_ = true;
    cursor.removeSelectedText();
    replacing_ = false;
    QTextCursor caret = edit_->textCursor();
    caret.setPosition(cut);
    edit_->setTextCursor(caret);
}

}  // namespace quillory::ui
