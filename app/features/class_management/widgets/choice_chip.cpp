#include "app/features/class_management/widgets/choice_chip.h"

#include "platform/ui/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace quillory {

namespace {

// The label on a selected (pastel) chip, dark in both themes.
const QColor kSelectedLabel(0x20, 0x21, 0x24);

}  // namespace

ChoiceChip::ChoiceChip(const QString& text, GlyphLabel::ColorPick selectedTone,
                       GlyphLabel::ColorPick restingLabel, QWidget* parent)
    : QAbstractButton(parent), selectedTone_(selectedTone), restingLabel_(restingLabel) {
    setText(text);
    setAccessibleName(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Screen readers hear the selection as a checked state.
    setCheckable(true);
}

QSize ChoiceChip::sizeHint() const {
    const QFontMetrics metrics(ui::themeOf(this).font(ui::TextRole::Label));
    return {metrics.horizontalAdvance(text()) + 24, metrics.height() + 10};
}

void ChoiceChip::paintEvent(QPaintEvent*) {
    const auto& colors = AppColorsContext::colors(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath pill;
    pill.addRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    const QColor tone = selectedTone_(colors);
    QColor fill = isChecked() ? tone : colors.surfaceAlt;
    if (underMouse() && isEnabled())
        fill = ui::themeOf(this).dark ? fill.lighter(112) : fill.darker(104);
    painter.fillPath(pill, fill);
    painter.setPen(QPen(ui::showsFocusRing(this) ? colors.accent : (isChecked() ? tone : colors.border), 1));
    painter.drawPath(pill);
    painter.setFont(ui::themeOf(this).font(ui::TextRole::Label));
    QColor label = isChecked() ? kSelectedLabel : restingLabel_(colors);
    if (!isEnabled())
        label = colors.textTertiary;
    painter.setPen(label);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

}  // namespace quillory
