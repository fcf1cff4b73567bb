/*
 * Shows one checklist row that never changes its own tick. A click on the box or a tap on the row
 * calls the toggle action with the wanted value, and only setChecked, called from outside, changes
 * what is shown. For an item with help, the arrow button folds a block below the row that holds
 * the detail text and an optional note box. The note box's tinted sheet is rebuilt from the app
 * colours on each palette change.
 */
#include "app/features/semester_tasks/widgets/default_checklist_item_tile.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace quillory {

namespace {

// kHelpIndent lines the help up under the label: the 22-pixel box plus the row's 12-pixel spacing
// gives 34.
constexpr int kCheckSize = 22;
constexpr int kHelpIndent = 34;

QLabel* helpText(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    ui::setTextRole(label, ui::TextRole::BodySmall);
    ui::setTextColor(label, ui::TextColor::Secondary);
    return label;
}

// The fill is pastel yellow at 18% opacity and the border the same colour at 55%. Both are written
// as #AARRGGBB, so the alpha reaches the style sheet.
QString noteBoxSheet(const AppColorsExtension& colors) {
    QColor fill = colors.pastelYellow;
    fill.setAlphaF(0.18);
    QColor border = colors.pastelYellow;
    border.setAlphaF(0.55);
    return QStringLiteral("QFrame#noteBox { background: %1; border: 1px solid %2; border-radius: 12px; }")
        .arg(fill.name(QColor::HexArgb), border.name(QColor::HexArgb));
}

}  // namespace

DefaultChecklistItemTile::DefaultChecklistItemTile(EndTermChecklistItem item, ToggleAction onToggle,
                                                   QWidget* parent)
    : QWidget(parent), item_(std::move(item)), onToggle_(std::move(onToggle)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    row_ = new QWidget(this);
    row_->setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(row_);
    row->setContentsMargins(0, 6, 0, 6);
    row->setSpacing(12);
    check_ = new QCheckBox(row_);
    check_->setFixedSize(kCheckSize, kCheckSize);
    check_->setAccessibleName(item_.label);
    // The box shows the stored tick: a click asks for the change and the store's answer sets it.
    connect(check_, &QCheckBox::clicked, this, [this](bool wanted) {
        // When clicked fires, QCheckBox has already flipped itself. This line undoes that flip,
        // while wanted still carries the value the user asked for.
        check_->setChecked(checked_);
        onToggle_(item_.id, wanted);
    });
    row->addWidget(check_, 0, Qt::AlignTop);
    label_ = new QLabel(item_.label, row_);
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    ui::setTextRole(label_, ui::TextRole::Body);
    row->addWidget(label_, 1);
    column->addWidget(row_);

    // The help widgets exist only for items with help. Otherwise helpButton_ and help_ stay null.
    // setOpen uses both without a check, so it is reached only through the button made here.
    if (item_.hasHelp()) {
        helpButton_ = new ui::IconButton(ui::icons::expandMore, QStringLiteral("자세히"), row_);
        connect(helpButton_, &QToolButton::clicked, this, [this] { setOpen(!open_); });
        row->addWidget(helpButton_, 0, Qt::AlignTop);

        help_ = new QWidget(this);
        auto* helpColumn = new QVBoxLayout(help_);
        helpColumn->setContentsMargins(kHelpIndent, 0, 0, 8);
        helpColumn->setSpacing(4);
        // Detail and note are each optional, so a help block may hold either one or both.
        if (item_.detail)
            helpColumn->addWidget(helpText(*item_.detail, help_));
        if (item_.note) {
            noteBox_ = new QFrame(help_);
            noteBox_->setObjectName(QStringLiteral("noteBox"));
            auto* note = new QHBoxLayout(noteBox_);
            note->setContentsMargins(10, 8, 10, 8);
            note->setSpacing(8);
            note->addWidget(new GlyphLabel(ui::icons::info, 16, glyph_colors::secondary, noteBox_), 0,
                            Qt::AlignTop);
            note->addWidget(helpText(*item_.note, noteBox_), 1);
            helpColumn->addWidget(noteBox_);
        }
        help_->hide();
        column->addWidget(help_);
    }
    // Runs the same path a later update takes, so the label starts unstruck in the primary colour.
    setChecked(false);
    restyle();
}

void DefaultChecklistItemTile::setChecked(bool checked) {
    checked_ = checked;
    check_->setChecked(checked);
    // A ticked label is struck through and turned secondary; an unticked one loses both.
    label_->setStyleSheet(checked ? QStringLiteral("text-decoration: line-through;") : QString());
    ui::setTextColor(label_, checked ? ui::TextColor::Secondary : ui::TextColor::Primary);
}

void DefaultChecklistItemTile::setOpen(bool open) {
    open_ = open;
    help_->setVisible(open);
    helpButton_->setGlyph(open ? ui::icons::expandLess : ui::icons::expandMore);
    const QString name = open ? QStringLiteral("접기") : QStringLiteral("자세히");
    helpButton_->setToolTip(name);
    helpButton_->setAccessibleName(name);
}

void DefaultChecklistItemTile::mouseReleaseEvent(QMouseEvent* event) {
    // Only the row ticks: a tap on the open help is for reading it.
    if (event->button() == Qt::LeftButton && row_->geometry().contains(event->position().toPoint())) {
        // The request uses the opposite of the stored tick, not of what the box shows.
        onToggle_(item_.id, !checked_);
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void DefaultChecklistItemTile::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The note's colours are derived from the palette, so they are computed again whenever it
    // changes.
    if (event->type() == QEvent::PaletteChange)
        restyle();
}

void DefaultChecklistItemTile::restyle() {
    // noteBox_ is null for items without a note, and then restyle does nothing.
    if (noteBox_)
        noteBox_->setStyleSheet(noteBoxSheet(AppColorsContext::colors(this)));
}

}  // namespace quillory
