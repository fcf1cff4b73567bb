/*
 * Builds one row of the specialist class list from a SpecialistClass that the tile keeps by value.
 * The row holds an elided label, a rename button only when the grade is the custom grade, and a
 * remove button. Each button's click re-emits the stored class through renameRequested or
 * removeRequested, so the receiver gets the class as it stood when the tile was built. The remove
 * glyph is recoloured pastel pink whenever the tile is shown and on every palette or style change.
 */
#include "app/features/class_management/widgets/specialist_class_tile.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/shared/widgets/elided_label.h"
#include "platform/ui/icons.h"

#include <QEvent>
#include <QHBoxLayout>

namespace quillory {

SpecialistClassTile::SpecialistClassTile(SpecialistClass specialistClass, QWidget* parent)
    : QWidget(parent), class_(std::move(specialistClass)) {
    const QString label = SpecialistClass::labelFor(class_.grade, class_.classNumber, class_.name);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(4, 0, 0, 0);
    line->setSpacing(4);
    auto* text = new ElidedLabel(label, this);
    line->addWidget(text, 1);
    // For an ordinary class rename_ stays null, so renameButton() returns nullptr for it.
    if (class_.grade == SpecialistClass::customGrade) {
        rename_ = new ui::IconButton(ui::icons::edit, QStringLiteral("이름 바꾸기"), this);
        rename_->setAccessibleDescription(label);
        line->addWidget(rename_);
        connect(rename_, &QToolButton::clicked, this, [this] { emit renameRequested(class_); });
    }
    remove_ = new ui::IconButton(ui::icons::deleteBin, QStringLiteral("삭제"), this);
    remove_->setAccessibleDescription(label);
    line->addWidget(remove_);
    connect(remove_, &QToolButton::clicked, this, [this] { emit removeRequested(class_); });
}

void SpecialistClassTile::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        tint();
}

void SpecialistClassTile::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    tint();
}

void SpecialistClassTile::tint() {
    remove_->setGlyphColor(AppColorsContext::colors(this).pastelPink);
}

}  // namespace quillory
