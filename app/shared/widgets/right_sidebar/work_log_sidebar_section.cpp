/*
 * Shows the recent work log entries. refresh watches recentWorkLogsProvider and rebuilds the rows.
 * It shows an error note, a spinner while no value has arrived, an empty note, or up to kShownRows
 * clickable rows followed by an overflow note. A row opens the editor on its entry, and the
 * heading's add button opens the editor without one. EntryRow is a bare button that paints only a
 * hover or focus shade, while its child labels draw the content.
 */
#include "app/shared/widgets/right_sidebar/work_log_sidebar_section.h"

#include "app/data/providers/shared_data_providers.h"
#include "app/features/work_log/widgets/work_log_edit_dialog.h"
#include "app/shared/widgets/elided_label.h"
#include "app/shared/widgets/right_sidebar/overflow_line.h"
#include "app/shared/widgets/right_sidebar/sidebar_parts.h"
#include "platform/state/consumer.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace quillory {

namespace {

// A row that opens its entry in the editor; its labels draw it, the row only shades on hover.
class EntryRow : public QAbstractButton {
public:
    explicit EntryRow(QWidget* parent) : QAbstractButton(parent) {
        setCursor(Qt::PointingHandCursor);
        // WA_Hover makes the widget repaint on enter and leave, so the shade follows the pointer.
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Without hover or focus nothing is painted, and only the labels show.
        if (!underMouse() && !hasFocus())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(AppColorsContext::colors(this).surfaceAlt);
        painter.drawRoundedRect(rect(), 6, 6);
    }
    // The hint comes from the row's layout, since QAbstractButton's own hint knows nothing of the
    // labels placed in it.
    QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QAbstractButton::sizeHint(); }
};

QWidget* entryRow(const WorkLogEntry& entry, QWidget* parent) {
    auto* row = new EntryRow(parent);
    QObject::connect(row, &QAbstractButton::clicked, row,
                     [row, entry] { WorkLogEditDialog::show(row->window(), entry); });
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(6);
    if (!entry.category.isEmpty()) {
        auto* category = new sidebar_parts::PillLabel(entry.category, row);
        // The margins pad the pill around the category text, and the fixed policy keeps it from
        // stretching.
        category->setContentsMargins(6, 1, 6, 1);
        category->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        layout->addWidget(category);
    }
    // The placeholder serves the shown text, the tooltip and the accessible name alike.
    const QString title = entry.title.isEmpty() ? QStringLiteral("(제목 없음)") : entry.title;
    auto* text = new ElidedLabel(title, row);
    ui::setTextRole(text, ui::TextRole::BodySmall);
    text->setToolTip(title);
    // Completed entries stay in the list, greyed and struck through. The accessible name below
    // adds "(완료)", since the strike-out is only visual.
    if (entry.isCompleted) {
        ui::setTextColor(text, ui::TextColor::Tertiary);
        QFont struck = text->font();
        struck.setStrikeOut(true);
        text->setFont(struck);
        text->setStyleSheet(QStringLiteral("text-decoration: line-through;"));
    }
    layout->addWidget(text, 1);
    row->setAccessibleName(entry.isCompleted ? title + QStringLiteral(" (완료)") : title);
    return row;
}

}  // namespace

WorkLogSidebarSection::WorkLogSidebarSection(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    QWidget* heading = sidebar_parts::heading(ui::icons::work, &AppColorsExtension::pastelPink,
                                              QStringLiteral("업무"), this);
    // Parented to the heading and added after its stretching title, so the button lands at the
    // row's right end.
    auto* add = new ui::IconButton(ui::icons::add, QStringLiteral("업무일지 작성"), heading);
    add->setGlyphSize(18);
    // Called without an entry, unlike the rows, which pass theirs.
    connect(add, &QToolButton::clicked, this, [this] { WorkLogEditDialog::show(window()); });
    heading->layout()->addWidget(add);
    layout->addWidget(heading);
    rows_ = new QVBoxLayout;
    rows_->setSpacing(0);
    layout->addLayout(rows_);
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

void WorkLogSidebarSection::refresh() {
    // Watched: any change to the recent list reruns this refresh and rebuilds every row.
    const auto entries = consumer_->watch(recentWorkLogsProvider);
    sidebar_parts::clear(rows_);
    // Checked first, so an error shows the note even if an older list is still held.
    if (entries.hasError()) {
        rows_->addWidget(sidebar_parts::note(QStringLiteral("업무일지를 불러올 수 없어요"), this));
        return;
    }
    // With no error and no value yet, a spinner stands in for the rows until the list arrives.
    if (!entries.hasValue()) {
        rows_->addWidget(sidebar_parts::progress(this));
        return;
    }
    const QList<WorkLogEntry>& list = *entries.value();
    if (list.isEmpty()) {
        rows_->addWidget(sidebar_parts::note(QStringLiteral("업무일지가 없어요"), this));
        return;
    }
    for (const WorkLogEntry& entry : list.mid(0, kShownRows))
        rows_->addWidget(entryRow(entry, this));
    // Adds the count that was cut, such as "+3개 더" when three entries lie beyond kShownRows, and
    // nothing when all fit.
    const QString more = overflowLine(list.size(), kShownRows, QStringLiteral("개"));
    if (!more.isEmpty())
        rows_->addWidget(sidebar_parts::note(more, this));
}

}  // namespace quillory
