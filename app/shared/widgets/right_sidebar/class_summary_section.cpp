/*
 * Sidebar section that shows today's roster, present and absent counts as three tinted tiles, with
 * separate pages for loading, failure and an empty roster. A stacked widget holds the four pages
 * at the indices given by the Page enum. refresh reads the students and today's attendance through
 * a state consumer, which calls refresh again on change, and then switches page. The tiles are
 * built once and only their numbers change.
 */
#include "app/shared/widgets/right_sidebar/class_summary_section.h"

#include "app/data/providers/shared_data_providers.h"
#include "app/shared/widgets/glyph_label.h"
#include "app/shared/widgets/right_sidebar/class_summary.h"
#include "app/shared/widgets/right_sidebar/sidebar_parts.h"
#include "platform/state/consumer.h"
#include "platform/ui/icons.h"
#include "platform/ui/theme.h"

#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace quillory {

namespace {

// The enum values double as the stacked widget's indices, so the insertWidget calls below must
// keep this order.
enum Page { loadingPage, failedPage, emptyPage, tilesPage };

}  // namespace

// One tile: an icon, a label and a number on its colour at a low opacity.
class SummaryTile : public QWidget {
public:
    // Its accessible name tells the count: "출석 22명".
    SummaryTile(char16_t icon, GlyphLabel::ColorPick color, const QString& label, QWidget* parent)
        : QWidget(parent), color_(color) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(6, 8, 6, 8);
        layout->setSpacing(2);
        layout->addWidget(new GlyphLabel(icon, 16, color, this), 0, Qt::AlignHCenter);
        number_ = new QLabel(QStringLiteral("0"), this);
        ui::setTextRole(number_, ui::TextRole::Number);
        number_->setAlignment(Qt::AlignCenter);
        layout->addWidget(number_);
        auto* caption = new QLabel(label, this);
        ui::setTextRole(caption, ui::TextRole::Caption);
        ui::setTextColor(caption, ui::TextColor::Secondary);
        caption->setAlignment(Qt::AlignCenter);
        layout->addWidget(caption);
        // The caption text is kept so that setCount can rebuild the accessible name.
        label_ = label;
    }

    void setCount(int count) {
        number_->setText(QString::number(count));
        // With label "출석" and count 22 this gives "출석 22명".
        setAccessibleName(QStringLiteral("%1 %2명").arg(label_).arg(count));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // The colour is read through the member pointer on every paint, then drawn at 16% opacity
        // as a rounded 10 px background.
        QColor fill = AppColorsContext::colors(this).*color_;
        fill.setAlphaF(0.16);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(rect(), 10, 10);
    }

private:
    GlyphLabel::ColorPick color_;
    QLabel* number_;
    QString label_;
};

ClassSummarySection::ClassSummarySection(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pages_ = new QStackedWidget(this);
    layout->addWidget(pages_);

    // Pages are inserted in enum order, so each index passed here equals the current page count.
    pages_->insertWidget(loadingPage, sidebar_parts::progress(pages_));
    pages_->insertWidget(failedPage, sidebar_parts::note(QStringLiteral("불러오기 실패"), pages_));
    auto* empty = new QWidget(pages_);
    auto* emptyRow = new QHBoxLayout(empty);
    emptyRow->setContentsMargins(0, 0, 0, 0);
    emptyRow->addWidget(new GlyphLabel(ui::icons::group, 18, glyph_colors::tertiary, empty));
    emptyRow->addWidget(sidebar_parts::note(QStringLiteral("등록된 학생이 없어요"), empty), 1);
    pages_->insertWidget(emptyPage, empty);

    auto* tiles = new QWidget(pages_);
    auto* row = new QHBoxLayout(tiles);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    // The tiles are created in this order, and refresh fills them from its counts array in the
    // same order: total, present, absent.
    const struct {
        char16_t icon;
        GlyphLabel::ColorPick color;
        QString label;
    } kinds[] = {
        {ui::icons::group, &AppColorsExtension::pastelLavender, QStringLiteral("총원")},
        {ui::icons::checkCircle, &AppColorsExtension::pastelMint, QStringLiteral("출석")},
        {ui::icons::personOff, &AppColorsExtension::pastelPink, QStringLiteral("결석")},
    };
    for (const auto& kind : kinds) {
        tiles_.append(new SummaryTile(kind.icon, kind.color, kind.label, tiles));
        row->addWidget(tiles_.last(), 1);
    }
    pages_->insertWidget(tilesPage, tiles);

    // The consumer calls refresh on later changes; the direct call fills the section once at
    // construction.
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

void ClassSummarySection::refresh() {
    const auto students = consumer_->watch(studentsProvider);
    const auto todayMarks = consumer_->watch(todayAttendanceProvider);
    // An error in the students result wins over loading; the attendance result is not checked here
    // and goes straight to classSummary.
    if (students.hasError()) {
        pages_->setCurrentIndex(failedPage);
        return;
    }
    if (!students.hasValue()) {
        pages_->setCurrentIndex(loadingPage);
        return;
    }
    // An empty roster shows its own note instead of three zero tiles.
    if (students.value()->isEmpty()) {
        pages_->setCurrentIndex(emptyPage);
        return;
    }
    const ClassSummary summary = classSummary(*students.value(), todayMarks);
    const int counts[] = {summary.total, summary.present, summary.absent};
    // Index i pairs each count with the tile built from the same position in kinds.
    for (int i = 0; i < 3; ++i)
        tiles_[i]->setCount(counts[i]);
    pages_->setCurrentIndex(tilesPage);
}

}  // namespace quillory
