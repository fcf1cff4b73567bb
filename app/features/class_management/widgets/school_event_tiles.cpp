/*
 * Provides the small widgets of the events section: a tone by event category, the add button, a
 * group header with a count, the empty hint, and the CalendarItemTile base that EventTile and
 * HolidayTile fill in. A tile lays out a tone dot, a chip, the title over the date line, an edit
 * button only when editable, and always a delete button. Both button clicks come out as the tile's
 * editRequested and deleteRequested signals. The bin takes its pink from the theme when the tile
 * is built and again after a style or parent change.
 */
#include "app/features/class_management/widgets/school_event_tiles.h"

#include "app/features/class_management/widgets/setup_labels.h"
#include "app/features/class_management/widgets/tone_pill.h"
#include "app/shared/widgets/themed_icon.h"
#include "platform/ui/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace quillory {

namespace {

// Four-digit year, two-digit month and day, joined by hyphens, the same form in every date line.
QString day(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// A round dot in a tone of the colour set.
class ToneDot : public QWidget {
public:
    ToneDot(GlyphLabel::ColorPick tone, QWidget* parent) : QWidget(parent), tone_(tone) {
        setFixedSize(8, 8);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // tone_ points at a colour member, and .* reads it from the palette found for this widget
        // at paint time, so the dot follows the theme without being rebuilt.
        painter.setBrush(AppColorsContext::colors(this).*tone_);
        painter.drawEllipse(rect());
    }

private:
    GlyphLabel::ColorPick tone_;
};

}  // namespace

// Exact string match only: any other category, the empty string included, falls through to peach.
GlyphLabel::ColorPick eventCategoryTone(const QString& category) {
    if (category == QStringLiteral("창체"))
        return &AppColorsExtension::pastelBlue;
    if (category == QStringLiteral("시수외"))
        return &AppColorsExtension::pastelLavender;
    return &AppColorsExtension::pastelPeach;
}

AddButton::AddButton(const QString& label, QWidget* parent) : QPushButton(label, parent) {
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QPushButton { border-radius: 12px; padding: 4px 12px; }"));
    ui::setTextRole(this, ui::TextRole::Caption);
    setThemedGlyph(this, ui::icons::add, &AppColorsExtension::textPrimary);
}

GroupHeader::GroupHeader(const QString& title, int count, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(4);
    row->addWidget(setupLabel(title, ui::TextRole::Caption, ui::TextColor::Secondary, this));
    // The count label starts empty and setCount below writes it as "(n)", so "(0)" is shown when
    // the count is zero.
    count_ = setupLabel({}, ui::TextRole::BodySmall, ui::TextColor::Tertiary, this);
    row->addWidget(count_);
    row->addStretch(1);
    setCount(count);
}

void GroupHeader::setCount(int count) {
    count_->setText(QStringLiteral("(%1)").arg(count));
}

QLabel* emptyHint(const QString& text, QWidget* parent) {
    QLabel* hint = setupLabel(text, ui::TextRole::Body, ui::TextColor::Tertiary, parent);
    hint->setContentsMargins(0, 8, 0, 8);
    return hint;
}

CalendarItemTile::CalendarItemTile(GlyphLabel::ColorPick tone, const QString& chip, const QString& title,
                                   const QString& dateLine, bool editable, QWidget* parent)
    : QFrame(parent) {
    setAccessibleName(title);
    if (editable)
        setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(8);
    auto* dotColumn = new QVBoxLayout;
    dotColumn->setContentsMargins(0, 4, 0, 0);
    dotColumn->addWidget(new ToneDot(tone, this));
    dotColumn->addStretch(1);
    row->addLayout(dotColumn);

    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    auto* firstLine = new QHBoxLayout;
    firstLine->setSpacing(4);
    firstLine->addWidget(new TonePill(chip, tone, TonePill::Style::chip, this));
    title_ = setupLabel(title, ui::TextRole::BodySmall, ui::TextColor::Primary, this);
    // An ignored width lets a long title be cut short instead of widening the tile past its
    // column.
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    firstLine->addWidget(title_, 1);
    text->addLayout(firstLine);
    dateLine_ = setupLabel(dateLine, ui::TextRole::BodySmall, ui::TextColor::Secondary, this);
    text->addWidget(dateLine_);
    row->addLayout(text, 1);

    if (editable) {
        edit_ = new ui::IconButton(ui::icons::edit, QStringLiteral("편집"), this);
        edit_->setGlyphSize(14);
        edit_->setAccessibleDescription(title);
        row->addWidget(edit_);
        connect(edit_, &QAbstractButton::clicked, this, &CalendarItemTile::editRequested);
    }
    delete_ = new ui::IconButton(ui::icons::deleteBin, QStringLiteral("삭제"), this);
    delete_->setGlyphSize(14);
    delete_->setAccessibleDescription(title);
    row->addWidget(delete_);
    connect(delete_, &QAbstractButton::clicked, this, &CalendarItemTile::deleteRequested);
    colorBin();
}

void CalendarItemTile::colorBin() {
    // Reads the pink of the palette found for this tile now, which is why changeEvent calls it
    // again.
    delete_->setGlyphColor(AppColorsContext::colors(this).pastelPink);
}

QString CalendarItemTile::title() const {
    return title_->text();
}

QString CalendarItemTile::dateLine() const {
    return dateLine_->text();
}

void CalendarItemTile::changeEvent(QEvent* event) {
    // Calls the base first so the new style is in place before the bin is recoloured.
    QFrame::changeEvent(event);
    // The bin is pink in the shade of the theme shown.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::ParentChange)
        colorBin();
}

void CalendarItemTile::mouseReleaseEvent(QMouseEvent* event) {
    // edit_ is set only for editable tiles, so a tap on a holiday row does nothing. The bounds
    // check drops a press that is dragged off the tile before release.
    if (edit_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit editRequested();
    QFrame::mouseReleaseEvent(event);
}

EventTile::EventTile(const SchoolEvent& event, QWidget* parent)
    : CalendarItemTile(
          eventCategoryTone(event.category), event.category, event.title,
          event.endDate ? day(event.date) + QStringLiteral(" ~ ") + day(*event.endDate) : day(event.date),
          true, parent) {}

// Every holiday gets pink, the "공휴일" chip and no edit button.
HolidayTile::HolidayTile(const CustomHoliday& holiday, QWidget* parent)
    : CalendarItemTile(&AppColorsExtension::pastelPink, QStringLiteral("공휴일"), holiday.name,
                       day(holiday.date), false, parent) {}

}  // namespace quillory
