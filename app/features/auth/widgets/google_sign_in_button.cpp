/*
 * Paints a button by hand: the G's four coloured paths are built once and scaled into a square
 * mark, and the mark and label are centred together as one row. setBusy hides the mark behind a
 * spinner placed on the same square, makes hitButton refuse presses and repaints. paintEvent picks
 * the surface colour from the pressed and hover state, and adds a blue border only while the
 * button has focus.
 */
#include "app/features/auth/widgets/google_sign_in_button.h"

#include "app/core/theme/app_typography.h"
#include "platform/ui/spinner.h"

#include <QPainter>
#include <QPainterPath>

namespace quillory {

namespace {

constexpr int kHeight = 48;
constexpr int kMarkSize = 20;
constexpr int kGap = 12;
constexpr qreal kRadius = 16;
const QColor kLabelColor(0xFF1F1F1F);
const QColor kBlue(0xFF4285F4);
const QColor kRed(0xFFEA4335);
const QColor kYellow(0xFFFBBC05);
const QColor kGreen(0xFF34A853);
const QString kLabel = QStringLiteral("Google로 로그인");

QPainterPath bluePart() {
    QPainterPath path;
    path.moveTo(46.98, 24.55);
    path.cubicTo(46.98, 22.98, 46.83, 21.46, 46.6, 20);
    path.lineTo(24, 20);
    path.lineTo(24, 29.02);
    path.lineTo(36.94, 29.02);
    path.cubicTo(36.36, 31.98, 34.68, 34.5, 32.16, 36.2);
    path.lineTo(39.89, 42.2);
    path.cubicTo(44.4, 38.02, 46.98, 31.84, 46.98, 24.55);
    path.closeSubpath();
    return path;
}

QPainterPath redPart() {
    QPainterPath path;
    path.moveTo(24, 9.5);
    path.cubicTo(27.54, 9.5, 30.71, 10.72, 33.21, 13.1);
    path.lineTo(40.06, 6.25);
    path.cubicTo(35.9, 2.38, 30.47, 0, 24, 0);
    path.cubicTo(14.62, 0, 6.51, 5.38, 2.56, 13.22);
    path.lineTo(10.54, 19.41);
    path.cubicTo(12.43, 13.72, 17.74, 9.5, 24, 9.5);
    path.closeSubpath();
    return path;
}

QPainterPath yellowPart() {
    QPainterPath path;
    path.moveTo(10.53, 28.59);
    path.cubicTo(10.05, 27.14, 9.77, 25.6, 9.77, 24);
    path.cubicTo(9.77, 22.4, 10.04, 20.86, 10.53, 19.41);
    path.lineTo(2.55, 13.22);
    path.cubicTo(0.92, 16.46, 0, 20.12, 0, 24);
    path.cubicTo(0, 27.88, 0.92, 31.54, 2.56, 34.78);
    path.lineTo(10.53, 28.59);
    path.closeSubpath();
    return path;
}

QPainterPath greenPart() {
    QPainterPath path;
    path.moveTo(24, 48);
    path.cubicTo(30.48, 48, 35.93, 45.87, 39.89, 42.19);
    path.lineTo(32.16, 36.19);
    path.cubicTo(30.01, 37.64, 27.24, 38.49, 24, 38.49);
    path.cubicTo(17.74, 38.49, 12.43, 34.27, 10.53, 28.58);
    path.lineTo(2.55, 34.77);
    path.cubicTo(6.51, 42.62, 14.62, 48, 24, 48);
    path.closeSubpath();
    return path;
}

}  // namespace

void paintGoogleG(QPainter& painter, const QRectF& target) {
    // Both arrays are built on the first call and reused for every later paint; each path and its
    // colour share an index.
    static const QPainterPath parts[] = {bluePart(), redPart(), yellowPart(), greenPart()};
    static const QColor colors[] = {kBlue, kRed, kYellow, kGreen};
    // save and restore keep the translation, scale, pen and brush from leaking into the caller's
    // later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.translate(target.topLeft());
    // The paths sit on a 48-unit grid, so both axes are scaled by width / 48, which keeps the
    // proportions if the target is not square. For the 20 px mark the factor is 20 / 48, about
    // 0.417.
    painter.scale(target.width() / 48.0, target.width() / 48.0);
    for (int i = 0; i < 4; ++i) {
        painter.setBrush(colors[i]);
        painter.drawPath(parts[i]);
    }
    painter.restore();
}

GoogleSignInButton::GoogleSignInButton(QWidget* parent) : QAbstractButton(parent) {
    setText(kLabel);
    setAccessibleName(kLabel);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    // The width may grow to fill the row, but the height stays fixed at kHeight.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kHeight);
    // The spinner is the same size as the mark and stays hidden until the button is busy.
    spinner_ = new ui::Spinner(kMarkSize, this);
    spinner_->setColor(kBlue);
    spinner_->hide();
}

void GoogleSignInButton::setBusy(bool busy) {
    busy_ = busy;
    spinner_->setVisible(busy);
    // The cursor becomes an arrow while busy, because presses are ignored then.
    setCursor(busy ? Qt::ArrowCursor : Qt::PointingHandCursor);
    update();
}

QSize GoogleSignInButton::sizeHint() const {
    // The preferred width is the mark, the gap and the measured label, plus 48 px of room at the
    // sides.
    return {kMarkSize + kGap + QFontMetrics(labelFont()).horizontalAdvance(kLabel) + 48, kHeight};
}

QFont GoogleSignInButton::labelFont() const {
    QFont font = AppTypography::notionBody().font();
    font.setPixelSize(14);
    font.setWeight(QFont::Medium);
    return font;
}

QRect GoogleSignInButton::markRect() const {
    const int rowWidth = kMarkSize + kGap + QFontMetrics(labelFont()).horizontalAdvance(kLabel);
    // The mark and label are centred as one row. For example, at 400 px wide with a 100 px label,
    // rowWidth is 132 and left is 134; vertically the mark starts at (48 − 20) / 2 = 14.
    const int left = (width() - rowWidth) / 2;
    return {left, (height() - kMarkSize) / 2, kMarkSize, kMarkSize};
}

void GoogleSignInButton::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    // The spinner moves only on resize, which keeps it on the mark square as the width changes.
    spinner_->move(markRect().topLeft());
}

bool GoogleSignInButton::hitButton(const QPoint& pos) const {
    // While busy, no mouse position counts as on the button, so mouse presses never reach a click.
    return !busy_ && QAbstractButton::hitButton(pos);
}

void GoogleSignInButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Elevation 1: a soft line of shadow under the white surface.
    const QRectF surface = QRectF(rect()).adjusted(1, 0.5, -1, -1.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawRoundedRect(surface.translated(0, 1), kRadius, kRadius);
    // The pressed and hover tints are ignored while busy, so the surface stays white.
    const bool pressed = isDown() && !busy_;
    painter.setBrush(pressed ? QColor(0xFFF1F3F4)
                             : (underMouse() && !busy_ ? QColor(0xFFF8F9FA) : Qt::white));
    // Without focus the earlier NoPen still applies, so the surface is drawn without a border.
    if (hasFocus())
        painter.setPen(QPen(kBlue, 1.5));
    painter.drawRoundedRect(surface, kRadius, kRadius);

    const QRect mark = markRect();
    // While busy nothing is drawn in the mark square except the spinner, which is a child widget.
    if (!busy_)
        paintGoogleG(painter, mark);
    painter.setPen(isEnabled() ? kLabelColor : QColor(0xFF9AA0A6));
    painter.setFont(labelFont());
    // QRect::right() is left + width − 1, so the + 1 starts the label exactly kGap past the mark;
    // its width runs to the right edge.
    const QRect label(mark.right() + 1 + kGap, 0, width() - mark.right() - kGap, height());
    painter.drawText(label, Qt::AlignVCenter | Qt::AlignLeft, kLabel);
}

}  // namespace quillory
