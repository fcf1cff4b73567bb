/*
 * Provides the parts of an hour-target card: a tinted label, a field of up to three digits, a
 * "수업일지에 반영" button with a busy indicator, and the card holding them. The card stacks a title row,
 * a second row for the button, an explanation, a read-failure row and the content, moving the
 * button between the two rows as its width crosses kNarrowHeader. A read failure hides the content
 * and shows the failure row in its place.
 */
#include "app/features/class_management/widgets/hours_pieces.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/utils/error_text.h"
#include "app/features/class_management/widgets/read_failure_row.h"
#include "app/features/class_management/widgets/setup_card.h"
#include "app/features/class_management/widgets/setup_labels.h"
#include "app/shared/widgets/elided_label.h"
#include "app/shared/widgets/themed_icon.h"
#include "platform/state/provider_container.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/busy_indicator.h"
#include "platform/ui/icons.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace quillory {

TintLabel::TintLabel(const QString& text, GlyphLabel::ColorPick color, int alpha, QWidget* parent)
    : QLabel(text, parent), color_(color), alpha_(alpha) {
    // Plain text, so a name with markup characters shows as written.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    QFont bold = font();
    bold.setWeight(QFont::DemiBold);
    setFont(bold);
}

void TintLabel::setChip(bool chip) {
    chip_ = chip;
    // The chip form gets side padding for its outline; the plain form only 2 at top and bottom.
    setContentsMargins(chip ? 8 : 0, 2, chip ? 8 : 0, 2);
    update();
}

void TintLabel::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // color_ points to a colour member read from the current theme on each paint, so a theme
        // change shows at the next paint.
        const QColor color = AppColorsContext::colors(this).*color_;
        QColor fill = color;
        // alpha_ sets only the fill's opacity; a chip's outline keeps the full colour.
        fill.setAlpha(alpha_);
        painter.setBrush(fill);
        painter.setPen(chip_ ? QPen(color, 1) : QPen(Qt::NoPen));
        const int radius = chip_ ? 10 : 6;
        // The half-pixel inset keeps the 1-wide antialiased outline inside the widget instead of
        // half clipped.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }
    QLabel::paintEvent(event);
}

HoursField::HoursField(const QString& accessibleName, QWidget* parent) : QLineEdit(parent) {
    setAccessibleName(accessibleName);
    setFixedWidth(kWidth);
    setAlignment(Qt::AlignCenter);
    setPlaceholderText(QStringLiteral("0"));
    setMaxLength(3);
    setInputMethodHints(Qt::ImhDigitsOnly);
    // A paste of "-3" or "1.5" is refused whole rather than cut into digits.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this));
    // Enter moves focus to the next field, so targets can be typed in a run.
    connect(this, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
}

void HoursField::showText(const QString& text) {
    setText(text);
    setCursorPosition(text.size());
}

ReflectButton::ReflectButton(QWidget* parent) : QPushButton(QStringLiteral("수업일지에 반영"), parent) {
    busy_ = new ui::BusyIndicator(this, 16);
    showIcon();
}

void ReflectButton::setApplying(bool applying) {
    busy_->setBusy(applying);
}

void ReflectButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    // The icon is a glyph coloured from the theme, so it is rebuilt when the palette or style
    // changes.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        showIcon();
}

void ReflectButton::showIcon() {
    setIcon(ui::glyphIcon(ui::icons::sync, AppColorsContext::colors(this).textSecondary, 18));
}

HoursCard::HoursCard(char16_t icon, const QString& title, const QString& explanation, QWidget* parent)
    : ui::Card(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 16);
    column->setSpacing(0);

    titleRow_ = new QHBoxLayout;
    titleRow_->setSpacing(8);
    titleRow_->addWidget(new GlyphLabel(icon, 18, &AppColorsExtension::pastelLavender, this));
    auto* titleLabel = new ElidedLabel(title, this);
    ui::setTextRole(titleLabel, ui::TextRole::LabelStrong);
    titleRow_->addWidget(titleLabel, 1);
    lock_ = new GlyphLabel(ui::icons::lock, 14, &AppColorsExtension::textTertiary, this);
    // The lock is only an icon, so its meaning is given as its accessible name.
    lock_->setAccessibleName(QStringLiteral("체험 계정: 저장되지 않음"));
    lock_->hide();
    titleRow_->addWidget(lock_);
    reflect_ = new ReflectButton(this);
    titleRow_->addWidget(reflect_);
    column->addLayout(titleRow_);

    buttonRow_ = new QHBoxLayout;
    buttonRow_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(buttonRow_);

    auto* explain = setupLabel(explanation, ui::TextRole::Caption, ui::TextColor::Secondary, this);
    explain->setWordWrap(true);
    column->addSpacing(6);
    column->addWidget(explain);
    column->addSpacing(12);

    // Retry invalidates the provider in storedTargets_; while none is set it does nothing.
    readFailure_ = new ReadFailureRow(
        [this] {
            if (storedTargets_)
                state::ProviderScope::container().invalidate(*storedTargets_);
        },
        this);
    readFailure_->hide();
    column->addWidget(readFailure_);

    content_ = new QWidget(this);
    body_ = new QVBoxLayout(content_);
    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(0);
    column->addWidget(content_);
}

void HoursCard::showReadFailure(std::exception_ptr failure) {
    // A null failure leaves the old text and only swaps the row and the content back.
    if (failure)
        readFailure_->setText(QStringLiteral("기준 시수를 불러오지 못했어요: ") + errorText(failure));
    readFailure_->setVisible(failure != nullptr);
    content_->setVisible(failure == nullptr);
}

QString HoursCard::readFailureText() const {
    // A hidden row reports empty text, so an earlier failure's message is not read.
    return readFailure_->isHidden() ? QString() : readFailure_->text();
}

void HoursCard::setDemo(bool demo) {
    lock_->setVisible(demo);
}

bool HoursCard::showsLock() const {
    return !lock_->isHidden();
}

void HoursCard::resizeEvent(QResizeEvent* event) {
    ui::Card::resizeEvent(event);
    placeButton();
}

void HoursCard::placeButton() {
    const bool narrow = width() < kNarrowHeader;
    // Only a crossing of kNarrowHeader moves the button; other resizes stop here.
    if (narrow == ownLine_)
        return;
    ownLine_ = narrow;
    buttonRow_->setContentsMargins(0, narrow ? 8 : 0, 0, 0);
    if (narrow) {
        titleRow_->removeWidget(reflect_);
        buttonRow_->addWidget(reflect_);
        buttonRow_->addStretch(1);
    } else {
        buttonRow_->removeWidget(reflect_);
        // The stretch added for the narrow layout goes too, so the next narrow switch adds only
        // one stretch.
        while (QLayoutItem* stretch = buttonRow_->takeAt(0))
            delete stretch;
        titleRow_->addWidget(reflect_);
    }
}

void HoursCard::paintEvent(QPaintEvent* event) {
    ui::Card::paintEvent(event);
    QPainter painter(this);
    // Drawn after the card's own painting so the outline lies on top.
    drawSetupCardOutline(painter, this);
}

}  // namespace quillory
