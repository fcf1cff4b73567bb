/*
 * Shows a subject's areas as a horizontally scrolling row inside a scroll area 40 pixels high.
 * setAreas rebuilds the row: one holder per area, each holding a chip and a menu button, then the
 * add button and a stretch. A chip click, the add button and the two menu entries each become one
 * of the four request signals. Nothing here changes the areas or the selection; they come back
 * only through the next setAreas.
 */
#include "app/features/evaluation/widgets/evaluation_area_tab_bar.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/evaluation/widgets/evaluation_glyphs.h"
#include "platform/ui/chip.h"
#include "platform/ui/icons.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace quillory {

EvaluationAreaTabBar::EvaluationAreaTabBar(QWidget* parent) : QScrollArea(parent) {
    setFocusPolicy(Qt::NoFocus);  // the tabs take the Tab stops
    setFixedHeight(40);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    row_ = new QHBoxLayout(content);
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(8);
    setWidget(content);
    // After setWidget, which turns the filling on: the card shows through in either theme.
    content->setAutoFillBackground(false);
}

ui::Chip* EvaluationAreaTabBar::chipFor(const QString& areaId) const {
    // Searches every descendant of the content widget, since chips sit inside their holders, by
    // the object name makeChip gives them. Returns nullptr when no chip has that id.
    return widget()->findChild<ui::Chip*>(QStringLiteral("area_") + areaId);
}

void EvaluationAreaTabBar::setAreas(const QList<EvaluationArea>& areas,
                                    const std::optional<QString>& selectedAreaId) {
    // The count check makes the first call build the row even for an empty list with no selection,
    // which equals the default members.
    if (areas == areas_ && selectedAreaId == selected_ && row_->count() > 0)
        return;
    areas_ = areas;
    selected_ = selectedAreaId;
    // Deletes each holder with its chip and button, and the old add button. The stretch item has
    // no widget, so only the item itself is deleted.
    while (QLayoutItem* item = row_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const EvaluationArea& area : areas)
        row_->addWidget(makeChip(area, selectedAreaId == area.id));

    auto* add = new QPushButton(QStringLiteral("영역 추가"), widget());
    add->setProperty("variant", QStringLiteral("outlined"));
    add->setCursor(Qt::PointingHandCursor);
    add->setIcon(ui::glyphIcon(ui::icons::add, AppColorsContext::colors(this).textSecondary, 16));
    add->setStyleSheet(QStringLiteral("QPushButton { border-radius: 16px; padding: 4px 12px; }"));
    connect(add, &QPushButton::clicked, this, &EvaluationAreaTabBar::addRequested);
    row_->addWidget(add);
    row_->addStretch();
}

QWidget* EvaluationAreaTabBar::makeChip(const EvaluationArea& area, bool selected) {
    auto* holder = new QWidget(widget());
    auto* line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(2);
    auto* chip = new ui::Chip(area.name, holder);
    chip->setObjectName(QStringLiteral("area_") + area.id);
    chip->setTint(ui::ChipTint{.color = AppColorsContext::colors(this).pastelYellow,
                               .style = ui::ChipTint::Style::Tinted,
                               .tintOpacity = 0.35});
    chip->setChecked(selected);
    chip->setCursor(Qt::PointingHandCursor);
    const QString id = area.id;
    // Resets the check to the stored selection, whatever the click did to it. The chip then looks
    // chosen only once the page answers with setAreas, which rebuilds every chip when the
    // selection changed.
    connect(chip, &ui::Chip::clicked, this, [this, chip, id] {
        chip->setChecked(selected_ == id);
        emit selectRequested(id);
    });
    line->addWidget(chip);

    auto* more = new QToolButton(holder);
    more->setAutoRaise(true);
    more->setToolTip(QStringLiteral("영역 관리"));
    more->setAccessibleName(QStringLiteral("영역 관리"));
    more->setIcon(
        ui::glyphIcon(evaluation_glyphs::moreVert, AppColorsContext::colors(this).textSecondary, 16));
    more->setCursor(Qt::PointingHandCursor);
    // A copy, because `area` is a reference that is gone once makeChip returns, while the lambda
    // runs on every later click.
    const EvaluationArea copy = area;
    connect(more, &QToolButton::clicked, this, [this, more, copy] { openMenu(more, copy); });
    line->addWidget(more);
    return holder;
}

QCoro::Task<> EvaluationAreaTabBar::openMenu(QPointer<QWidget> anchor, EvaluationArea area) {
    // The menu is awaited, so the bar may be deleted meanwhile; signals are sent only if it still
    // exists.
    QPointer<EvaluationAreaTabBar> self(this);
    auto chosen = ui::popupMenu(anchor, {{QStringLiteral("이름 변경"), QStringLiteral("rename")},
                                         {QStringLiteral("삭제"), QStringLiteral("delete")}});
    const QVariant value = co_await chosen;
    if (!self)
        co_return;
    // Any other result emits nothing.
    if (value == QStringLiteral("rename"))
        emit renameRequested(area);
    else if (value == QStringLiteral("delete"))
        emit deleteRequested(area);
}

}  // namespace quillory
