/*
 * Renders the school setting in one of three states, chosen by `setSettings`: a failure note, an
 * empty panel while the settings load, or the school (or the prompt to pick one) with a button.
 * The button only forwards its clicks as `selectRequested`. Its icon depends on `hasSchool_` and
 * the theme's text colour, so it is rebuilt whenever either may have changed.
 */
#include "app/features/settings/widgets/school_panel.h"

#include "platform/state/async_value.h"
#include "platform/ui/icons.h"
#include "platform/ui/plain_text.h"
#include "platform/ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillory {

SchoolPanel::SchoolPanel(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    title_ = ui::plainLabel(QString(), this);
    ui::setTextRole(title_, ui::TextRole::BodyLarge);
    texts->addWidget(title_);
    detail_ = ui::plainLabel(QString(), this);
    ui::setTextRole(detail_, ui::TextRole::BodySmall);
    ui::setTextColor(detail_, ui::TextColor::Secondary);
    texts->addWidget(detail_);
    row->addLayout(texts, 1);

    button_ = new QPushButton(this);
    button_->setCursor(Qt::PointingHandCursor);
    button_->setStyleSheet(QStringLiteral("padding: 6px 14px;"));
    connect(button_, &QPushButton::clicked, this, &SchoolPanel::selectRequested);
    row->addWidget(button_, 0, Qt::AlignVCenter);
}

// The icon glyph is tinted with the theme text colour when it is built, so a palette change must
// rebuild it.
void SchoolPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyIcon();
}

void SchoolPanel::applyIcon() {
    button_->setIcon(ui::glyphIcon(hasSchool_ ? ui::icons::swapHoriz : ui::icons::search,
                                   ui::themeOf(this).colors.text, 16));
}

void SchoolPanel::setSettings(const state::AsyncValue<SchoolSettings>& settings) {
    // The error is tested before loading, so it wins if both flags are set.
    if (settings.hasError()) {
        title_->setText(QStringLiteral("학교 정보를 불러오지 못했어요"));
        title_->show();
        detail_->hide();
        button_->hide();
        return;
    }
    if (settings.isLoading()) {
        title_->hide();
        detail_->hide();
        button_->hide();
        return;
    }
    // `value()` is dereferenced only once the error and loading cases have returned.
    const std::optional<NeisSchool>& school = settings.value()->school;
    title_->show();
    button_->show();
    // Set before `applyIcon` runs: a chosen school gets the swap icon, and no school gets the
    // search icon.
    hasSchool_ = school.has_value();
    if (!school) {
        title_->setText(QStringLiteral("학교가 선택되지 않았어요"));
        detail_->hide();
        button_->setText(QStringLiteral("학교 검색"));
    } else {
        title_->setText(school->schoolName);
        detail_->setText(school->officeName + QStringLiteral(" · ") + school->schoolKind);
        detail_->show();
        button_->setText(QStringLiteral("변경"));
    }
    // Keeps the accessible name in step with the visible label, either "학교 검색" or "변경".
    button_->setAccessibleName(button_->text());
    applyIcon();
}

}  // namespace quillory
