/*
 * Implements the work-log chip. Its colours are computed on each draw through a member pointer
 * into the current AppColorsExtension, so the chip follows theme changes. A removable chip
 * requests removal on a secondary click, or when the left button is held for kLongPressMs. A
 * single-shot timer is started on press and stopped on release. The longPressed_ flag carries the
 * timeout over to the release, so that release is swallowed instead of reaching the base chip as a
 * click.
 */
#include "app/features/work_log/widgets/work_log_chips.h"

#include "platform/ui/color_math.h"
#include "platform/ui/contrast.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

namespace quillory {
namespace {

constexpr double kSelectedFillOpacity = 0.22;

}  // namespace

WorkLogChip::WorkLogChip(const QString& text, ColorPick color, QWidget* parent)
    : ui::Chip(text, parent), color_(color) {
    // Never squeezed below its text: a row too narrow for its chips wraps them instead.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    longPress_.setSingleShot(true);
    longPress_.setInterval(kLongPressMs);
    // On timeout the chip is also set not-down, so it stops looking pressed while the removal is
    // handled.
    connect(&longPress_, &QTimer::timeout, this, [this] {
        longPressed_ = true;
        setDown(false);
        emit removalRequested();
    });
}

void WorkLogChip::setRemovable(bool removable) {
    removable_ = removable;
}

void WorkLogChip::setRestingOutlineWidth(qreal width) {
    restingOutlineWidth_ = width;
    update();
}

ui::ChipColors WorkLogChip::currentColors() const {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    ui::ChipColors look;
    if (isChecked()) {
        // The member pointer reads the field from the colour set current at this draw. For
        // example, &AppColorsExtension::pastelLavender gives whatever lavender the active theme
        // holds.
        const QColor color = colors.*color_;
        look = {ui::withAlpha(color, kSelectedFillOpacity), color,
                ui::readableOnTint(color, kSelectedFillOpacity, ui::themeOf(this)), QFont::Bold, 1.4};
    } else {
        look = {ui::withAlpha(colors.surfaceAlt, 0.5), colors.border, colors.textSecondary, QFont::Medium,
                restingOutlineWidth_};
    }
    // Disabled only overrides the label colour; the fill, outline and weight chosen above stay.
    if (!isEnabled())
        look.text = colors.textTertiary;
    return look;
}

void WorkLogChip::contextMenuEvent(QContextMenuEvent* event) {
    // A chip that is not removable keeps the base chip's context-menu behaviour.
    if (!removable_) {
        ui::Chip::contextMenuEvent(event);
        return;
    }
    event->accept();
    emit removalRequested();
}

void WorkLogChip::mousePressEvent(QMouseEvent* event) {
    // The flag is cleared on every press, so a long press from an earlier gesture cannot swallow
    // this release.
    longPressed_ = false;
    if (removable_ && event->button() == Qt::LeftButton)
        longPress_.start();
    ui::Chip::mousePressEvent(event);
}

void WorkLogChip::mouseReleaseEvent(QMouseEvent* event) {
    longPress_.stop();
    if (longPressed_) {
        // The long press asked for the removal; the release is no tap.
        longPressed_ = false;
        event->accept();
        return;
    }
    ui::Chip::mouseReleaseEvent(event);
}

WorkLogChip* makeWorkLogChip(const QString& text, WorkLogChip::ColorPick color, QWidget* parent) {
    auto* chip = new WorkLogChip(text, color, parent);
    // Category chips are checkable so the editor and page can mark the selected one; the add chip
    // below is not.
    chip->setCheckable(true);
    return chip;
}

WorkLogChip* makeAddChip(const QString& text, QWidget* parent) {
    auto* chip = new WorkLogChip(text, &AppColorsExtension::textSecondary, parent);
    chip->setCheckable(false);
    chip->setLeading(ui::ChipLeading{QString(QChar(ui::icons::add)),
                                     AppColorsContext::colors(parent).textSecondary, ui::iconFont(14)});
    return chip;
}

}  // namespace quillory
