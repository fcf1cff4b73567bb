/*
 * Shows one submission item against a list of students as a grid of checkable tiles, with a count
 * pill and a progress bar above it, and turns taps into repository writes. setItem stores the
 * item, drops pending entries that the stream now agrees with, rebuilds tiles only when the
 * student list changes, and then calls showTiles. showTiles repaints every tile from
 * shownSubmitted, which prefers a local pending answer over the item's submitted set. A tap runs
 * toggle, which records the requested state in pending_, repaints and starts the asynchronous
 * send; on failure, send rolls that entry back and reports the error. CheckTileArea places the
 * tiles itself from CheckGridShape on every resize.
 */
#include "app/features/submission/widgets/student_check_grid.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/core/utils/error_text.h"
#include "app/features/class_management/widgets/tone_pill.h"
#include "app/features/demo/services/demo_guard.h"
#include "app/features/submission/providers/submission_providers.h"
#include "app/features/submission/utils/check_grid_shape.h"
#include "platform/ui/icons.h"
#include "platform/ui/message_bar.h"
#include "platform/ui/plain_text.h"
#include "platform/ui/scroll_page.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

namespace quillory {

namespace {

// Gap in pixels between tile columns and between tile rows, used both to place tiles and to
// compute the area's height.
constexpr int kSpacing = 8;
constexpr int kProgressHeight = 8;
// Alpha given to the mint fill of a submitted tile, so the tile reads as a tint rather than a
// solid block.
constexpr double kSubmittedTint = 0.22;

}  // namespace

// The tiles laid out in the grid's columns, as tall as their rows need.
class CheckTileArea : public QWidget {
public:
    using QWidget::QWidget;

    // The tiles are children of this area, created by the grid, and are laid out at once because a
    // new list may not come with a resize.
    void setTiles(QList<StudentCheckTile*> tiles) {
        tiles_ = std::move(tiles);
        place();
    }
    CheckGridShape shape() const { return CheckGridShape::forWidth(width()); }
    bool hasHeightForWidth() const override { return true; }
    // Computes the shape for the width being asked about rather than the current width, so the
    // answer agrees with what place() will do after the resize.
    int heightForWidth(int width) const override { return heightFor(CheckGridShape::forWidth(width), width); }
    QSize sizeHint() const override { return {width(), heightForWidth(width())}; }

protected:
    void resizeEvent(QResizeEvent*) override { place(); }

private:
    // Splits the width left after the column gaps evenly; e.g. width 400 with 3 columns gives (400
    // - 16) / 3 = 128. The floor of 1 keeps a very narrow area from producing zero-width tiles.
    static int tileWidth(const CheckGridShape& shape, int width) {
        return std::max(1, (width - (shape.columns - 1) * kSpacing) / shape.columns);
    }
    int heightFor(const CheckGridShape& shape, int width) const {
        // Ceiling division: 7 tiles in 3 columns need (7 + 2) / 3 = 3 rows.
        const int rows = (static_cast<int>(tiles_.size()) + shape.columns - 1) / shape.columns;
        const int tileHeight = qRound(tileWidth(shape, width) / shape.aspectRatio);
        // No tiles means zero height; otherwise the height is the rows plus one gap between each
        // pair of rows, e.g. 3 rows of 96 px give 3*96 + 2*8 = 304.
        return rows == 0 ? 0 : rows * tileHeight + (rows - 1) * kSpacing;
    }
    // Fills the grid row by row, left to right, then pins the minimum height so the surrounding
    // scroll page can reach every row.
    void place() {
        const CheckGridShape grid = shape();
        const int w = tileWidth(grid, width());
        const int h = qRound(w / grid.aspectRatio);
        for (int i = 0; i < tiles_.size(); ++i) {
            const int column = i % grid.columns;
            const int row = i / grid.columns;
            tiles_[i]->setGeometry(column * (w + kSpacing), row * (h + kSpacing), w, h);
        }
        setMinimumHeight(heightFor(grid, width()));
    }

    QList<StudentCheckTile*> tiles_;
};

StudentCheckTile::StudentCheckTile(const Student& student, QWidget* parent)
    : QAbstractButton(parent), student_(student) {
    // The button text is "<number>. <name>"; paintEvent elides it into the space to the right of
    // the icon.
    ui::setPaintedButtonText(this, QStringLiteral("%1. %2").arg(student.number).arg(student.name));
    // Checkable so that isChecked can carry the submitted state; a click does not flip it, because
    // nextCheckState is empty.
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
}

// The checked state changes only here; update() repaints because the fill, outline, icon and font
// weight all depend on it.
void StudentCheckTile::setSubmitted(bool submitted) {
    setChecked(submitted);
    update();
}

void StudentCheckTile::nextCheckState() {
    // The grid decides what a tap asks for.
}

void StudentCheckTile::paintEvent(QPaintEvent*) {
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    const ui::Theme& theme = ui::themeOf(this);
    const bool submitted = isChecked();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A thicker outline marks submitted tiles, and the bounds are inset by half the pen width so
    // the stroke stays inside the widget; e.g. a 1.5 pen insets each side by 0.75.
    const double outlineWidth = submitted ? 1.5 : 0.6;
    const QRectF bounds =
        QRectF(rect()).adjusted(outlineWidth / 2, outlineWidth / 2, -outlineWidth / 2, -outlineWidth / 2);
    QPainterPath shape;
    shape.addRoundedRect(bounds, 10, 10);
    QColor fill = submitted ? colors.pastelMint : colors.surfaceAlt;
    if (submitted)
        fill.setAlphaF(kSubmittedTint);
    // Hover lightens the fill by 15 percent on a dark surface (lightness below 128) and darkens it
    // slightly with factor 97 on a light one, so the change stays visible in either theme.
    if (underMouse())
        fill = fill.lighter(colors.surface.lightness() < 128 ? 115 : 97);
    painter.fillPath(shape, fill);
    // Keyboard focus overrides both the state colour and the pen width, so the focus ring looks
    // the same on submitted and open tiles.
    painter.setPen(QPen(ui::showsFocusRing(this) ? colors.accent
                        : submitted              ? colors.pastelMint
                                                 : colors.border,
                        ui::showsFocusRing(this) ? 1.5 : outlineWidth));
    painter.drawPath(shape);

    const int iconSize = 18;
    // Leaves 10 px on the left and 8 px on the right; the glyph takes the first 18 px and the text
    // starts 6 px after it.
    const QRect inner = rect().adjusted(10, 0, -8, 0);
    painter.setFont(ui::iconFont(iconSize));
    painter.setPen(submitted ? colors.pastelMint : colors.textTertiary);
    const QRect iconRect(inner.left(), inner.top(), iconSize, inner.height());
    painter.drawText(iconRect, Qt::AlignCenter,
                     QString(QChar(submitted ? ui::icons::checkCircle : ui::icons::radioButtonUnchecked)));
    QFont font = theme.font(ui::TextRole::BodySmall);
    font.setWeight(submitted ? QFont::Bold : QFont::Medium);
    painter.setFont(font);
    painter.setPen(colors.textPrimary);
    const QRect textRect = inner.adjusted(iconSize + 6, 0, 0, 0);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(font).elidedText(text(), Qt::ElideRight, textRect.width()));
}

// Builds the header (title, optional description, count pill), the progress bar below it, and the
// tile area inside a scroll page.
StudentCheckGrid::StudentCheckGrid(state::ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* head = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    title_ = new QLabel(this);
    title_->setTextFormat(Qt::PlainText);
    title_->setWordWrap(true);
    ui::setTextRole(title_, ui::TextRole::Subtitle);
    titles->addWidget(title_);
    description_ = new QLabel(this);
    description_->setTextFormat(Qt::PlainText);
    description_->setWordWrap(true);
    ui::setTextRole(description_, ui::TextRole::BodySmall);
    ui::setTextColor(description_, ui::TextColor::Secondary);
    titles->addWidget(description_);
    head->addLayout(titles, 1);
    count_ = new TonePill(QString(), &AppColorsExtension::pastelMint, TonePill::Style::badge, this);
    head->addWidget(count_, 0, Qt::AlignTop);
    column->addLayout(head);
    progress_ = new QProgressBar(this);
    progress_->setTextVisible(false);
    progress_->setFixedHeight(kProgressHeight);
    progress_->setAccessibleName(QStringLiteral("제출 비율"));
    column->addWidget(progress_);
    area_ = new CheckTileArea;
    // Stretch factor 1 gives the scrolling tiles all the height that the header and the bar do not
    // use.
    column->addWidget(ui::scrollPage(area_, this), 1);
}

// A pending answer for this item and student wins; without one, the item's submitted set from the
// stream decides.
bool StudentCheckGrid::shownSubmitted(const QString& studentId) const {
    return pending_.value({item_.id, studentId}, item_.submittedStudentIds.contains(studentId));
}

void StudentCheckGrid::setItem(const SubmissionItem& item, const QList<Student>& students) {
    item_ = item;
    // A pending state the stream now delivers has been answered.
    for (auto it = pending_.begin(); it != pending_.end();) {
        // An entry is removed only once the stream's set matches the value that was asked for;
        // e.g. pending true for student A is dropped once A appears in submittedStudentIds.
        // Entries for other items are kept.
        if (it.key().first == item.id && item.submittedStudentIds.contains(it.key().second) == it.value())
            it = pending_.erase(it);
        else
            ++it;
    }
    title_->setText(item.title);
    description_->setText(item.description.value_or(QString()));
    // Hidden when the description is absent or empty, so the header shows no blank line.
    description_->setVisible(item.description && !item.description->isEmpty());
    // Tiles are rebuilt only when the student list differs; otherwise the existing tiles stay and
    // only their state is refreshed.
    if (students != students_ || tiles_.size() != students.size()) {
        students_ = students;
        qDeleteAll(tiles_);
        tiles_.clear();
        for (const Student& student : std::as_const(students_)) {
            auto* tile = new StudentCheckTile(student, area_);
            // Captures the tile rather than the loop variable, so the click toggles the student
            // the tile itself holds.
            connect(tile, &QAbstractButton::clicked, this, [this, tile] { toggle(tile->student()); });
            tile->show();
            tiles_.append(tile);
        }
        // The area must get the new list, because it positions the tiles itself rather than
        // through a layout.
        area_->setTiles(tiles_);
    }
    showTiles();
}

// Refreshes every tile, the count text and the progress bar; runs after each change of item, after
// each tap and after each failed write.
void StudentCheckGrid::showTiles() {
    for (StudentCheckTile* tile : std::as_const(tiles_))
        tile->setSubmitted(shownSubmitted(tile->student().id));
    const int submitted = submittedCount(item_, students_);
    const int total = static_cast<int>(students_.size());
    count_->setText(QStringLiteral("%1 / %2").arg(submitted).arg(total));
    // A range of at least 1 avoids the 0..0 range that QProgressBar shows as busy, so with no
    // students the bar is simply empty.
    progress_->setRange(0, std::max(total, 1));
    progress_->setValue(total == 0 ? 0 : submitted);
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    // Rebuilt on every refresh so the bar takes the current theme colours from AppColorsContext.
    progress_->setStyleSheet(
        QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 4px; }"
                       "QProgressBar::chunk { background: %2; border-radius: 4px; }")
            .arg(colors.surfaceAlt.name(), colors.pastelMint.name()));
}

// Linear search over the tiles; returns null when no tile has that id.
StudentCheckTile* StudentCheckGrid::tileOf(const QString& studentId) const {
    for (StudentCheckTile* tile : tiles_) {
        if (tile->student().id == studentId)
            return tile;
    }
    return nullptr;
}

QString StudentCheckGrid::countText() const {
    return count_->text();
}

int StudentCheckGrid::columns() const {
    return area_->shape().columns;
}

void StudentCheckGrid::toggle(const Student& student) {
    if (DemoGuard::blockWrite(this, container_))
        return;
    // Inverts what the tile shows now. E.g. the stream says not submitted and the first tap stores
    // true; a second tap before the stream answers reads true from pending_ and overwrites the
    // entry with false.
    const bool submitted = !shownSubmitted(student.id);
    pending_.insert({item_.id, student.id}, submitted);
    showTiles();
    // The returned task is not awaited here; send handles its own failure.
    send(item_.id, student.id, submitted);
}

// The ids are taken by value so they stay valid across the suspension, and the QPointer detects
// whether the grid was destroyed while the write was in flight.
QCoro::Task<> StudentCheckGrid::send(QString itemId, QString studentId, bool submitted) {
    QPointer<StudentCheckGrid> self(this);
    const auto repository = container_.read(submissionRepositoryProvider);
    try {
        auto write = repository->toggleStudent(itemId, studentId, submitted);
        co_await write;
    } catch (...) {
        if (!self)
            co_return;
        // Back to what the stream says, unless a later tap asked for something else meanwhile.
        const PendingKey key{itemId, studentId};
        // The default !submitted makes a missing key compare unequal, so only an entry that still
        // holds this call's value is removed; an entry replaced by a later tap is left in place.
        if (pending_.value(key, !submitted) == submitted)
            pending_.remove(key);
        // Repaints even when the entry was kept, then reports the error text.
        showTiles();
        ui::MessageBar::show(this,
                             ui::Message{QStringLiteral("저장 실패: ") + errorText(std::current_exception()),
                                         ui::MessageKind::Failure});
    }
}

}  // namespace quillory
