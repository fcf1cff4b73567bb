/*
 * Builds the shared pieces of the calendar's day dialogs: tone functions that read a colour from
 * whatever AppColorsExtension they are given at paint time, a header row, and DayEntryTile rows. A
 * tile is assembled by calling setTitle, addBadge, addLine and addAction after construction. The
 * title and badges share one row, and lines stack beneath it. Action buttons sit in a right-hand
 * column that stays hidden until the first addAction. The private ToneGlyph and ToneBadge widgets
 * keep a ToneOf rather than a colour, so what they paint follows the colour set in effect.
 */
#include "app/features/calendar/widgets/day_dialog_parts.h"

#include "app/shared/widgets/elided_label.h"
#include "platform/ui/dialog.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace quillory {

namespace {

// Width of the tone bar painted at a tile's left edge; the tile's left content margin is this plus
// 10, so text clears the bar.
constexpr int kAccentBarWidth = 3;
constexpr int kPartRadius = 10;

// A glyph of the icon font in a tone.
class ToneGlyph : public QWidget {
public:
    // The widget is 4 px larger than the glyph size on each axis, e.g. 26×26 for a 22 px glyph,
    // leaving room around the centred character.
    ToneGlyph(char16_t glyph, int size, ToneOf tone, QWidget* parent)
        : QWidget(parent), glyph_(glyph), size_(size), tone_(std::move(tone)) {
        setFixedSize(size + 4, size + 4);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(ui::iconFont(size_));
        painter.setPen(tone_(AppColorsContext::colors(this)));
        painter.drawText(rect(), Qt::AlignCenter, QString(QChar(glyph_)));
    }

private:
    char16_t glyph_;
    int size_;
    ToneOf tone_;
};

// A bold word in a tone on a pale fill of it.
class ToneBadge : public QLabel {
public:
    ToneBadge(const QString& text, ToneOf tone, QWidget* parent)
        : QLabel(text, parent), tone_(std::move(tone)) {
        setTextFormat(Qt::PlainText);
        setContentsMargins(6, 1, 6, 1);
        QFont bold = ui::themeOf(this).font(ui::TextRole::Caption);
        bold.setBold(true);
        setFont(bold);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // The fill is the tone at 20 % alpha and the text is the tone at full strength. The whole
        // label is painted here, replacing QLabel's own text drawing, while its size still comes
        // from the text, the bold font and the 6/1 px margins.
        const QColor tone = tone_(AppColorsContext::colors(this));
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = tone;
        fill.setAlphaF(0.2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect()), 6, 6);
        painter.setPen(tone);
        painter.drawText(contentsRect(), Qt::AlignCenter, text());
    }

private:
    ToneOf tone_;
};

}  // namespace

ToneOf toneOf(QColor AppColorsExtension::*pick) {
    // The member pointer is captured, not the colour, so each call reads that field from whichever
    // colour set it is given.
    return [pick](const AppColorsExtension& colors) { return colors.*pick; };
}

ToneOf fixedTone(QColor color) {
    return [color](const AppColorsExtension&) { return color; };
}

QWidget* dayDialogHeader(ui::Dialog* dialog, char16_t icon, ToneOf tone, const QString& title,
                         const QString& subtitle) {
    auto* header = new QWidget(dialog);
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(new ToneGlyph(icon, 22, std::move(tone), header));
    auto* heading = new QLabel(title, header);
    heading->setTextFormat(Qt::PlainText);
    ui::setTextRole(heading, ui::TextRole::Subtitle);
    row->addWidget(heading, 1);
    auto* close = new ui::IconButton(ui::icons::close, QStringLiteral("닫기"), header);
    // Dismisses through the dialog rather than closing the header widget; the connection is tied
    // to the dialog's lifetime.
    QObject::connect(close, &QAbstractButton::clicked, dialog, [dialog] { dialog->dismiss(); });
    row->addWidget(close);
    column->addLayout(row);
    if (!subtitle.isEmpty()) {
        auto* line = new QLabel(subtitle, header);
        line->setTextFormat(Qt::PlainText);
        ui::setTextColor(line, ui::TextColor::Secondary);
        column->addWidget(line);
    }
    // The divider colour is read from the border colour once, when the header is built.
    auto* divider = new QFrame(header);
    divider->setFrameShape(QFrame::HLine);
    divider->setFixedHeight(1);
    divider->setStyleSheet(
        QStringLiteral("background: %1; border: none;").arg(AppColorsContext::colors(dialog).border.name()));
    column->addWidget(divider);
    return header;
}

DayEntryTile::DayEntryTile(ToneOf tone, double backgroundOpacity, QWidget* parent)
    : QFrame(parent), tone_(std::move(tone)), backgroundOpacity_(backgroundOpacity) {
    auto* row = new QHBoxLayout(this);
    // Left margin 3 + 10 = 13 px keeps content clear of the accent bar.
    row->setContentsMargins(kAccentBarWidth + 10, 8, 6, 8);
    row->setSpacing(6);
    auto* content = new QWidget(this);
    lines_ = new QVBoxLayout(content);
    lines_->setContentsMargins(0, 0, 0, 0);
    lines_->setSpacing(2);
    titleRow_ = new QWidget(content);
    auto* titleLayout = new QHBoxLayout(titleRow_);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->setSpacing(6);
    lines_->addWidget(titleRow_);
    row->addWidget(content, 1);
    actions_ = new QWidget(this);
    auto* actionRow = new QHBoxLayout(actions_);
    actionRow->setContentsMargins(0, 0, 0, 0);
    actionRow->setSpacing(0);
    row->addWidget(actions_, 0, Qt::AlignVCenter);
    // Hidden so that a tile with no actions takes no space on the right; addAction shows it.
    actions_->hide();
}

void DayEntryTile::setTitle(const QString& title) {
    auto* label = new ElidedLabel(title, titleRow_);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    // Inserted at index 0 so the title stays ahead of any badges, even ones added before it.
    // Stretch 1 lets it take the spare width and elide, which pushes the badges to the right end.
    static_cast<QHBoxLayout*>(titleRow_->layout())->insertWidget(0, label, 1);
    // The accessible name is the title, which DayEventsDialog::rowTitles reads back.
    setAccessibleName(title);
}

void DayEntryTile::addBadge(const QString& text) {
    titleRow_->layout()->addWidget(new ToneBadge(text, tone_, titleRow_));
}

void DayEntryTile::addLine(const QString& text, char16_t glyph, int lines) {
    auto* line = new QWidget(this);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // A zero glyph means no icon. AlignTop keeps the icon beside the first line when the text
    // wraps to several lines.
    if (glyph)
        row->addWidget(new ToneGlyph(glyph, 14, toneOf(&AppColorsExtension::textSecondary), line), 0,
                       Qt::AlignTop);
    auto* label = new ElidedLabel(text, line);
    label->setMaxLines(lines);
    ui::setTextColor(label, ui::TextColor::Secondary);
    ui::setTextRole(label, ui::TextRole::BodySmall);
    row->addWidget(label, 1);
    lines_->addWidget(line);
}

QAbstractButton* DayEntryTile::addAction(char16_t glyph, const QString& tooltip,
                                         std::function<void()> action) {
    auto* button = new ui::IconButton(glyph, tooltip, actions_);
    button->setGlyphSize(18);
    // The action is moved into the slot, so the connection owns it.
    connect(button, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
    actions_->layout()->addWidget(button);
    actions_->show();
    return button;
}

void DayEntryTile::setTapAction(std::function<void()> action) {
    tap_ = std::move(action);
    setCursor(Qt::PointingHandCursor);
}

void DayEntryTile::paintEvent(QPaintEvent*) {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor background = colors.surfaceAlt;
    // The tile's opacity scales the colour's own alpha: a fully opaque surfaceAlt at 0.5 paints at
    // half alpha.
    background.setAlphaF(background.alphaF() * backgroundOpacity_);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kPartRadius, kPartRadius);
    // Clipping to the rounded shape before both fills rounds the accent bar's left corners along
    // with the background.
    painter.setClipPath(shape);
    painter.fillRect(rect(), background);
    painter.fillRect(QRectF(0, 0, kAccentBarWidth, height()), tone_(colors));
}

void DayEntryTile::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left-button release that ends inside the tile counts as a tap, so pressing and then
    // dragging off the row cancels it; everything else goes to QFrame.
    if (tap_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        tap_();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

}  // namespace quillory
