/*
 * Offers the event palette as a wrapping row of round swatches under a caption. Every palette
 * entry becomes a ColorDot. A click reports that entry's hex through onChanged_, while the check
 * mark and outline move only when setSelected is called, so the owner decides what is selected.
 */
#include "app/features/calendar/widgets/event_color_picker.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/pastel_button.h"
#include "app/features/calendar/utils/event_color_palette.h"
#include "platform/ui/flow_layout.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace quillory {

namespace {

constexpr int kDot = 32;

// A round swatch of one palette colour; its name is the tooltip and what screen readers say.
class ColorDot : public QAbstractButton {
public:
    ColorDot(const EventColorPalette::Entry& entry, QWidget* parent)
        : QAbstractButton(parent), entry_(entry) {
        // A 36 px square around a 32 px dot drawn at (2, 2), leaving a 2 px margin for the focus
        // ring.
        setFixedSize(kDot + 4, kDot + 4);
        setToolTip(entry.label);
        setAccessibleName(entry.label);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }
    const EventColorPalette::Entry& entry() const { return entry_; }
    void setSelected(bool selected) {
        selected_ = selected;
        // Screen readers hear "선택됨" on the chosen swatch; the description is cleared on the
        // others.
        setAccessibleDescription(selected ? QStringLiteral("선택됨") : QString());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const AppColorsExtension& colors = AppColorsContext::colors(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF dot(2, 2, kDot, kDot);
        // A hex that does not parse falls back to gray.
        painter.setBrush(EventColorPalette::parse(entry_.hex).value_or(QColor(Qt::gray)));
        painter.setPen(selected_ ? QPen(colors.textPrimary, 2.5) : QPen(colors.border, 1));
        // Inset by half of the 2.5 px pen, so the thicker selected outline stays within the dot's
        // area.
        painter.drawEllipse(dot.adjusted(1.25, 1.25, -1.25, -1.25));
        if (selected_) {
            painter.setFont(ui::iconFont(18));
            painter.setPen(kDarkOnPastel);
            painter.drawText(dot, Qt::AlignCenter, QString(QChar(ui::icons::check)));
        }
        if (ui::showsFocusRing(this)) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(ui::themeOf(this).colors.primary, 2));
            painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        }
    }

private:
    EventColorPalette::Entry entry_;
    bool selected_ = false;
};

}  // namespace

EventColorPicker::EventColorPicker(const QString& selected, std::function<void(const QString&)> onChanged,
                                   const QString& caption, QWidget* parent)
    : QWidget(parent), onChanged_(std::move(onChanged)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* label = new QLabel(caption, this);
    label->setTextFormat(Qt::PlainText);
    ui::setTextRole(label, ui::TextRole::LabelStrong);
    column->addWidget(label);
    auto* swatchBox = new QWidget(this);
    swatchBox->setAccessibleName(caption);
    auto* flow = new ui::FlowLayout(swatchBox, 8, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const EventColorPalette::Entry& entry : EventColorPalette::entries()) {
        auto* dot = new ColorDot(entry, swatchBox);
        // The hex is copied into the slot rather than referring to the loop variable.
        const QString hex = entry.hex;
        connect(dot, &QAbstractButton::clicked, this, [this, hex] { onChanged_(hex); });
        flow->addWidget(dot);
        swatches_.append(dot);
    }
    column->addWidget(swatchBox);
    // Marks the initial colour through the same path that callers use later.
    setSelected(selected);
}

void EventColorPicker::setSelected(const QString& hex) {
    selected_ = hex;
    for (QAbstractButton* swatch : swatches_) {
        auto* dot = static_cast<ColorDot*>(swatch);
        // Case is ignored, so "#aabbcc" matches "#AABBCC"; a hex that matches no entry leaves
        // every swatch unselected.
        dot->setSelected(dot->entry().hex.compare(hex, Qt::CaseInsensitive) == 0);
    }
}

}  // namespace quillory
