/*
 * Wraps a line edit that can paint a leading glyph, places it under a label through
 * layOutLabelledField, and routes text writes through a CompositionTracker so input-method
 * compositions are respected. Changes to the committed text and changes to the composition both go
 * to announceShownText. It merges the committed text with the preedit and emits shownTextChanged
 * only when that merged value differs from the last one sent. The destructor cuts the line edit's
 * connections to this object before the children are torn down.
 */
#include "platform/ui/text_field.h"

#include "platform/ui/composition_tracker.h"
#include "platform/ui/icons.h"
#include "platform/ui/labelled_field.h"
#include "platform/ui/theme.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace quillory::ui {
namespace {

// Painted rather than added as a line-edit action: an action becomes an unnamed button for screen readers.
class LeadingIconEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    // The left text margin reserves the glyph's width plus kGap, so typed text starts past the
    // icon; update() repaints with the new glyph.
    void setLeadingIcon(char16_t glyph, int pixelSize) {
        glyph_ = glyph;
        pixelSize_ = pixelSize;
        setTextMargins(pixelSize + kGap, 0, 0, 0);
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        // A glyph of 0 paints nothing beyond the ordinary line edit.
        if (!glyph_)
            return;
        QStyleOptionFrame option;
        initStyleOption(&option);
        // The style's contents rectangle lines the glyph up with the frame's inner edge whatever
        // the platform's frame width; the glyph is centred in a column pixelSize_ wide at its
        // left.
        const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
        QPainter painter(this);
        painter.setFont(iconFont(pixelSize_));
        // The colour is looked up from the page's theme at every paint, so a theme applied later
        // shows on the next repaint.
        painter.setPen(themeOf(this).colors.textSecondary);
        painter.drawText(QRect(contents.left(), contents.top(), pixelSize_, contents.height()), Qt::AlignCenter,
                         QString(QChar(glyph_)));
    }

private:
    static constexpr int kGap = 8;
    char16_t glyph_ = 0;
    int pixelSize_ = 0;
};

}  // namespace

TextField::TextField(const QString& label, const QString& hint, QWidget* parent) : QWidget(parent) {
    edit_ = new LeadingIconEdit(this);
    edit_->setPlaceholderText(hint);
    layOutLabelledField(this, edit_, label, hint);
    // The tracker reads and writes only through these two functions, so a setText it holds back
    // during a composition is later applied to the line edit itself.
    composition_ = new CompositionTracker(
        edit_, {[this] { return edit_->text(); }, [this](const QString& text) { edit_->setText(text); }});
    connect(edit_, &QLineEdit::textEdited, this, &TextField::textEdited);
    // Typing, composing and setText all end in announceShownText, which drops repeats: a change
    // that leaves the shown text as it was emits nothing.
    connect(edit_, &QLineEdit::textChanged, this, &TextField::announceShownText);
    connect(composition_, &CompositionTracker::compositionChanged, this, &TextField::announceShownText);
}

// Tearing the children down can still commit a composition in the line edit (it loses focus); by then
// this is no longer a TextField, so none of its signals or slots may be reached.
TextField::~TextField() {
    // disconnect(this) removes every connection from the line edit whose receiver is this widget.
    edit_->disconnect(this);
}

bool TextField::isComposing() const {
    return composition_->isComposing();
}

QString TextField::shownText() const {
    QString shown = edit_->text();
    // The preedit goes in at the cursor: text "ab" with the cursor at 1 and preedit "c" shows
    // "acb".
    if (isComposing())
        shown.insert(edit_->cursorPosition(), composition_->preedit());
    return shown;
}

void TextField::announceShownText() {
    const QString shown = shownText();
    // lastShownText_ starts empty, so a field that stays empty never emits.
    if (shown == lastShownText_)
        return;
    lastShownText_ = shown;
    emit shownTextChanged(shown);
}

void TextField::setText(const QString& text) {
    composition_->setText(text);
}

void TextField::setError(bool error) {
    setStyleProperty(edit_, "error", error);
}

void TextField::commitComposition() {
    composition_->commit();
}

void TextField::setLeadingIcon(char16_t glyph, int pixelSize) {
    // The cast holds because the constructor always creates edit_ as a LeadingIconEdit.
    static_cast<LeadingIconEdit*>(edit_)->setLeadingIcon(glyph, pixelSize);
}

}  // namespace quillory::ui
