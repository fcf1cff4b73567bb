/*
 * Builds a three-page stack and switches between its pages: a centred spinner, a centred message
 * page (icon, wrapped line, retry button) and the caller's content. showMessage and showFailure
 * share the message page. showMessage hides the button and drops any retry callback; showFailure
 * calls it first and then sets both back, so their order matters. message() reads the line only
 * while the message page is current.
 */
#include "app/shared/widgets/async_body.h"

#include "app/shared/widgets/glyph_label.h"
#include "app/shared/widgets/themed_icon.h"
#include "platform/ui/icons.h"
#include "platform/ui/spinner.h"
#include "platform/ui/theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillory {

namespace {

// Puts the children in one column between two equal stretches, so they sit vertically centred with
// 8 px between them.
QWidget* centred(QWidget* parent, std::initializer_list<QWidget*> children) {
    auto* page = new QWidget(parent);
    auto* column = new QVBoxLayout(page);
    column->setSpacing(8);
    column->addStretch(1);
    // A wrapped line takes the whole width (and the height its lines need); it centres its own text.
    for (QWidget* child : children)
        column->addWidget(child, 0, qobject_cast<QLabel*>(child) ? Qt::Alignment() : Qt::AlignHCenter);
    column->addStretch(1);
    return page;
}

}  // namespace

AsyncBody::AsyncBody(QWidget* content, QWidget* parent) : QStackedWidget(parent), content_(content) {
    auto* spinner = new ui::Spinner(24);
    spinnerPage_ = centred(this, {spinner});
    icon_ = new GlyphLabel(0, 40, glyph_colors::tertiary);
    text_ = new QLabel;
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignCenter);
    ui::setTextRole(text_, ui::TextRole::Body);
    ui::setTextColor(text_, ui::TextColor::Secondary);
    retry_ = new QPushButton(QStringLiteral("다시 시도"));
    retry_->setProperty("variant", QStringLiteral("outlined"));
    retry_->setCursor(Qt::PointingHandCursor);
    setThemedGlyph(retry_, ui::icons::refresh, &AppColorsExtension::accent, 18);
    connect(retry_, &QPushButton::clicked, this, [this] {
        if (onRetry_)
            onRetry_();
    });
    messagePage_ = centred(this, {icon_, text_, retry_});
    addWidget(spinnerPage_);
    addWidget(messagePage_);
    addWidget(content_);
    // A new body starts on the spinner, so it reads as loading until a caller shows something
    // else.
    setCurrentWidget(spinnerPage_);
}

void AsyncBody::showLoading() {
    setCurrentWidget(spinnerPage_);
}

void AsyncBody::showMessage(const QString& text, char16_t icon) {
    text_->setText(text);
    icon_->setGlyph(icon);
    // Glyph 0 means no icon, so the label is hidden rather than left as an empty 40 px gap above
    // the line.
    icon_->setVisible(icon != 0);
    retry_->hide();
    // A callback from an earlier failure is neither kept alive nor runnable once a plain message
    // replaces it.
    onRetry_ = nullptr;
    setCurrentWidget(messagePage_);
}

void AsyncBody::showFailure(const QString& text, std::function<void()> retry) {
    showMessage(text, ui::icons::cloudOff);
    // Set after showMessage, which clears it; in the other order the callback would be wiped
    // straight away.
    onRetry_ = std::move(retry);
    retry_->show();
}

void AsyncBody::showContent() {
    setCurrentWidget(content_);
}

bool AsyncBody::showsLoading() const {
    return currentWidget() == spinnerPage_;
}

bool AsyncBody::showsContent() const {
    return currentWidget() == content_;
}

QString AsyncBody::message() const {
    return currentWidget() == messagePage_ ? text_->text() : QString();
}

}  // namespace quillory
