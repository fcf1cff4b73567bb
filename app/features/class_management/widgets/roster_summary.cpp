/*
 * Paints two summary widgets by hand. GuideBanner holds an icon and wrapped text, and draws a
 * rounded box tinted with a colour picked from the app colour set; show sets the icon, colour and
 * text together. SummaryGrid is a clickable, focusable button. It counts the pupils by gender code
 * and paints the three counts, "명단 보기" and a chevron, and makes the number colours readable on its
 * current background.
 */
#include "app/features/class_management/widgets/roster_summary.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/class_management/widgets/setup_labels.h"
#include "platform/ui/contrast.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace quillory {

// color_ starts as pastelPeach, so there is a colour to paint with before show picks one.
GuideBanner::GuideBanner(QWidget* parent) : QWidget(parent), color_(&AppColorsExtension::pastelPeach) {
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(12, 10, 12, 10);
    line->setSpacing(8);
    icon_ = new GlyphLabel(ui::icons::info, 18, color_, this);
    text_ = setupLabel({}, ui::TextRole::BodySmall, ui::TextColor::Primary, this);
    text_->setWordWrap(true);
    line->addWidget(icon_, 0, Qt::AlignTop);
    line->addWidget(text_, 1);
}

// This show hides QWidget::show, so the base one is called explicitly. The colour is kept as a
// member pointer, so paintEvent reads it from the current theme each time.
void GuideBanner::show(char16_t icon, GlyphLabel::ColorPick color, const QString& text) {
    color_ = color;
    icon_->setGlyph(icon);
    icon_->setColor(color);
    text_->setText(text);
    setAccessibleName(text);
    QWidget::show();
    update();
}

QString GuideBanner::text() const {
    return text_->text();
}

void GuideBanner::paintEvent(QPaintEvent*) {
    const QColor color = AppColorsContext::colors(this).*color_;
    QColor fill = color;
    fill.setAlphaF(0.12f);
    QColor border = color;
    border.setAlphaF(0.4f);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(fill);
    painter.setPen(QPen(border, 1));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

namespace {

// Both the minimum height and the size hint use this value. The labels are drawn from y 10 to 28
// and the numbers from 28 to 56, which fit within it.
constexpr int kHeight = 64;

}  // namespace

SummaryGrid::SummaryGrid(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    // StrongFocus lets the strip take keyboard focus, which paintEvent shows with a mint border.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("명단 보기"));
    setMinimumHeight(kHeight);
}

void SummaryGrid::setStudents(const QList<Student>& students) {
    // Only the exact codes "M" and "F" are counted. Any other or empty gender counts toward the
    // total only, so male plus female can be less than the total.
    int male = 0;
    int female = 0;
    for (const Student& student : students) {
        male += student.gender == QStringLiteral("M");
        female += student.gender == QStringLiteral("F");
    }
    counts_ = {static_cast<int>(students.size()), male, female};
    setAccessibleDescription(
        QStringLiteral("총 %1명, 남 %2명, 여 %3명").arg(counts_[0]).arg(male).arg(female));
    update();
}

QSize SummaryGrid::sizeHint() const {
    return {400, kHeight};
}

void SummaryGrid::paintEvent(QPaintEvent*) {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    const ui::Theme& theme = ui::themeOf(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = colors.surfaceAlt;
    // An idle strip uses the fill at 60 % opacity; hover or focus makes it opaque.
    if (!underMouse() && !hasFocus())
        fill.setAlphaF(0.6f);
    // The strip lies on its card; the counts keep their hues, made just dark or light enough to be read.
    const QColor under = ui::composite(fill, colors.surface);
    painter.setBrush(fill);
    painter.setPen(QPen(hasFocus() ? colors.pastelMint : colors.border, 1));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);

    const QFont labelFont = theme.font(ui::TextRole::Caption);
    const QFont numberFont = theme.font(ui::TextRole::Number);
    const QColor tones[] = {colors.pastelMint, colors.pastelBlue, colors.pastelPink};
    const QString labels[] = {QStringLiteral("총"), QStringLiteral("남"), QStringLiteral("여")};
    // Each count takes an 80-pixel column at 88-pixel steps from x 16: total at 16, male at 104,
    // female at 192.
    int x = 16;
    for (int i = 0; i < 3; ++i) {
        painter.setFont(labelFont);
        painter.setPen(colors.textSecondary);
        painter.drawText(QRect(x, 10, 80, 18), Qt::AlignLeft | Qt::AlignVCenter, labels[i]);
        painter.setFont(numberFont);
        painter.setPen(ui::readableOn(tones[i], under));
        painter.drawText(QRect(x, 28, 80, 28), Qt::AlignLeft | Qt::AlignVCenter, QString::number(counts_[i]));
        x += 88;
    }
    painter.setFont(theme.font(ui::TextRole::Label));
    painter.setPen(colors.textSecondary);
    const QString open = QStringLiteral("명단 보기");
    const int chevron = 20;
    // The text box ends 36 pixels before the right edge, so the label sits to the left of the
    // chevron, which is centred in the 20-pixel box starting 32 pixels from that edge.
    const QRect textRect(0, 0, width() - 16 - chevron, height());
    painter.drawText(textRect, Qt::AlignRight | Qt::AlignVCenter, open);
    painter.setFont(ui::iconFont(chevron));
    painter.drawText(QRect(width() - 12 - chevron, 0, chevron, height()), Qt::AlignCenter,
                     QString(QChar(ui::icons::chevronRight)));
}

}  // namespace quillory
