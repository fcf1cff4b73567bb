/*
 * Lays out one header row and forwards its button clicks as the header's signals. The badge is
 * hidden while its text is empty. The new-record icon is redrawn in the theme's on-filled-button
 * colour whenever the palette changes.
 */
#include "app/features/anecdotal_record/widgets/anecdotal_header.h"

#include "app/features/anecdotal_record/utils/anecdotal_kind_style.h"
#include "app/features/class_management/widgets/tone_pill.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace quillory {

AnecdotalHeader::AnecdotalHeader(const QString& title, bool backArrow, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    // The back arrow takes the history icon's place, so a header has one or the other, never both.
    if (backArrow) {
        auto* back = new ui::IconButton(ui::icons::arrowBack, QStringLiteral("뒤로"), this);
        connect(back, &QAbstractButton::clicked, this, &AnecdotalHeader::backRequested);
        row->addWidget(back);
    } else {
        row->addWidget(new GlyphLabel(ui::icons::history, 26, kAnecdotalAccent, this));
    }
    title_ = new QLabel(title, this);
    title_->setTextFormat(Qt::PlainText);  // a pupil's name on the narrow layout's second step
    ui::setTextRole(title_, ui::TextRole::Title);
    // The title and the badge keep their own widths. The stretch after them pushes "새 기록" to the
    // far end.
    row->addWidget(title_, 0);
    badge_ = new TonePill(QString(), kAnecdotalAccent, TonePill::Style::badge, this);
    badge_->hide();
    row->addWidget(badge_);
    row->addStretch(1);
    newRecord_ = new QPushButton(QStringLiteral("새 기록"), this);
    newRecord_->setProperty("variant", QStringLiteral("filled"));
    newRecord_->setCursor(Qt::PointingHandCursor);
    connect(newRecord_, &QPushButton::clicked, this, &AnecdotalHeader::newRecordRequested);
    row->addWidget(newRecord_);
    restyle();
}

void AnecdotalHeader::setTitle(const QString& title) {
    title_->setText(title);
}

void AnecdotalHeader::setBadge(const QString& text) {
    badge_->setText(text);
    // An empty text hides the pill, as on a header that is never given a badge.
    badge_->setVisible(!text.isEmpty());
}

QString AnecdotalHeader::badgeText() const {
    // Reads empty while the badge is hidden, whatever text the pill still holds.
    return badge_->isVisible() ? badge_->text() : QString();
}

void AnecdotalHeader::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        restyle();
}

void AnecdotalHeader::restyle() {
    // The colour is resolved now from the current theme, and changeEvent reruns this when the
    // palette changes.
    newRecord_->setIcon(ui::glyphIcon(ui::icons::add, ui::themeOf(this).colors.onFilledButton, 18));
}

}  // namespace quillory
