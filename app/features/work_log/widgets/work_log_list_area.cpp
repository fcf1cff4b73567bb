/*
 * Builds a stack of four pages (spinner, failure text, empty-list hint, tile list), and show()
 * picks one page on each call from the async state of the full list and from the entries already
 * filtered. The checks run in a fixed order: an error first, then a missing value, then an empty
 * filtered list, and only after that the tiles. The hint's icon and second line exist only when
 * Texts::richHint is set. Taps on tiles are passed on as entryTapped.
 */
#include "app/features/work_log/widgets/work_log_list_area.h"

#include "app/core/utils/error_text.h"
#include "app/features/work_log/widgets/work_log_tiles.h"
#include "app/shared/widgets/glyph_label.h"
#include "app/shared/widgets/pastel_spinner.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace quillory {

namespace {

// Plain-text format shows error and hint strings exactly as written, with no markup interpreted.
QLabel* centredLabel(QWidget* parent, ui::TextRole role, ui::TextColor color) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    ui::setTextRole(label, role);
    ui::setTextColor(label, color);
    return label;
}

}  // namespace

WorkLogListArea::WorkLogListArea(Texts texts, QWidget* parent) : QWidget(parent), texts_(std::move(texts)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    stack_ = new QStackedWidget(this);
    layout->addWidget(stack_);

    loading_ = new QWidget(stack_);
    auto* loadingLayout = new QVBoxLayout(loading_);
    loadingLayout->addWidget(new PastelSpinner(28, &AppColorsExtension::pastelPink, loading_), 0,
                             Qt::AlignCenter);
    stack_->addWidget(loading_);

    failure_ = centredLabel(stack_, ui::TextRole::BodySmall, ui::TextColor::Secondary);
    // The pink comes from the theme at construction, so this label's colour is fixed from then on.
    failure_->setStyleSheet(
        QStringLiteral("color: %1;").arg(AppColorsContext::colors(this).pastelPink.name()));
    stack_->addWidget(failure_);

    hint_ = buildHint();
    stack_->addWidget(hint_);

    tiles_ = new WorkLogTileList(stack_);
    connect(tiles_, &WorkLogTileList::entryTapped, this, &WorkLogListArea::entryTapped);
    stack_->addWidget(tiles_);
}

QWidget* WorkLogListArea::buildHint() {
    auto* hint = new QWidget(stack_);
    auto* column = new QVBoxLayout(hint);
    column->addStretch(1);
    // Without richHint, hintIcon_ and hintSecondLine_ stay null, which is why show() checks both
    // before using them.
    if (texts_.richHint) {
        hintIcon_ = new GlyphLabel(ui::icons::searchOff, 40, glyph_colors::tertiary, hint);
        column->addWidget(hintIcon_, 0, Qt::AlignHCenter);
    }
    hintLine_ = centredLabel(hint, ui::TextRole::Body, ui::TextColor::Secondary);
    column->addWidget(hintLine_);
    if (texts_.richHint) {
        hintSecondLine_ = centredLabel(hint, ui::TextRole::BodySmall, ui::TextColor::Tertiary);
        hintSecondLine_->setText(QStringLiteral("우측 상단 \"새 업무일지\"를 눌러 시작해보세요"));
        column->addWidget(hintSecondLine_);
    }
    column->addStretch(1);
    return hint;
}

QString WorkLogListArea::hintText() const {
    return hintLine_->text();
}

void WorkLogListArea::show(const state::AsyncValue<QList<WorkLogEntry>>& all,
                           const QList<WorkLogEntry>& listed, bool hidden,
                           const std::optional<QString>& highlighted) {
    // Testing the error first means a failed load shows the failure page, never the spinner or the
    // hint.
    if (all.hasError()) {
        failure_->setText(texts_.failurePrefix + errorText(all.error()));
        stack_->setCurrentWidget(failure_);
        return;
    }
    if (!all.hasValue()) {
        stack_->setCurrentWidget(loading_);
        return;
    }
    if (listed.isEmpty()) {
        // For example, hidden true gives the "none match" line, the searchOff glyph and no second
        // line; hidden false gives the empty-log line, the editNote glyph and the prompt to start.
        hintLine_->setText(hidden ? QStringLiteral("조건에 맞는 항목이 없어요")
                                  : QStringLiteral("아직 업무일지가 없어요"));
        if (hintIcon_)
            hintIcon_->setGlyph(hidden ? ui::icons::searchOff : ui::icons::editNote);
        if (hintSecondLine_)
            hintSecondLine_->setVisible(!hidden);
        stack_->setCurrentWidget(hint_);
        return;
    }
    // The model is refilled only on this path, so while another page shows, the tiles keep the
    // entries from the last non-empty list.
    tiles_->listModel()->setEntries(listed);
    tiles_->listModel()->setSelectedId(highlighted);
    stack_->setCurrentWidget(tiles_);
}

}  // namespace quillory
