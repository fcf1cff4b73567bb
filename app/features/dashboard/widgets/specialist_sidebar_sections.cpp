/*
 * Builds two self-refreshing sidebar sections for the specialist teacher. TodayClassesSection
 * lists today's lessons from the semester's timetable as clickable rows. SpecialistOverviewSection
 * shows count tiles and name pills for the classes and subjects taught. On every provider change,
 * each one clears its layout and rebuilds it completely. Row clicks select the current week before
 * going to the class log.
 */
#include "app/features/dashboard/widgets/specialist_sidebar_sections.h"

#include "app/core/router/page_paths.h"
#include "app/core/router/router_provider.h"
#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/subject_colors.h"
#include "app/data/providers/semester_providers.h"
#include "app/features/class_management/providers/specialist_providers.h"
#include "app/features/dashboard/utils/today_lessons.h"
#include "app/shared/widgets/elided_label.h"
#include "app/shared/widgets/right_sidebar/sidebar_parts.h"
#include "platform/core/clock.h"
#include "platform/state/consumer.h"
#include "platform/state/provider_container.h"
#include "platform/state/provider_scope.h"
#include "platform/ui/color_math.h"
#include "platform/ui/flow_layout.h"
#include "platform/ui/icons.h"
#include "platform/ui/plain_text.h"
#include "platform/ui/theme.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace quillory {

namespace {

using C = AppColorsExtension;

// One lesson: the period on the subject's colour, then "<class> <subject>".
class TodayClassRow : public QAbstractButton {
public:
    TodayClassRow(const SpecialistTimetableEntry& entry, const QString& classLabel, QWidget* parent)
        : QAbstractButton(parent), subject_(entry.subject), period_(entry.period) {
        const QString subject = entry.subject.isEmpty() ? QStringLiteral("과목 미입력") : entry.subject;
        ui::setPaintedButtonText(this, classLabel + QLatin1Char(' ') + subject);
        // The period comes first in the accessible name, followed by the row's text: "<period>교시
        // <class> <subject>".
        setAccessibleName(QStringLiteral("%1교시 %2").arg(entry.period).arg(text()));
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(32);
        connect(this, &QAbstractButton::clicked, this, [this] {
            state::ProviderContainer& container = state::ProviderScope::container();
            // The current week is selected before routing, so the class log opens on this week.
            selectCurrentWeek(container);
            container.read(routerProvider)->go(page_paths::classLog);
        });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const SubjectColorSet colors = SubjectColors::of(this, subject_);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The hover or focus highlight is drawn first, under the period badge and the text.
        if (underMouse() || hasFocus()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ui::withAlpha(AppColorsContext::colors(this).border, 0.4));
            painter.drawRoundedRect(rect(), 6, 6);
        }
        // A 24×24 badge 4 pixels from the left edge, centred vertically; at the fixed height of 32
        // its top is at 4.
        const QRectF badge(4, (height() - 24) / 2.0, 24, 24);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::withAlpha(colors.background, 0.65));
        painter.drawRoundedRect(badge, 6, 6);
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(colors.foreground);
        painter.drawText(badge, Qt::AlignCenter, QString::number(period_));
        painter.setFont(font());
        painter.setPen(AppColorsContext::colors(this).textPrimary);
        // The text starts at 36, past the badge, with 4 pixels kept free on the right. Longer text
        // is cut with an ellipsis to fit.
        const QRect line(36, 0, width() - 40, height());
        painter.drawText(line, Qt::AlignVCenter | Qt::AlignLeft,
                         fontMetrics().elidedText(text(), Qt::ElideRight, line.width()));
    }

private:
    QString subject_;
    int period_;
};

// A count on a tile tinted and outlined in its colour.
QWidget* summaryTile(char16_t icon, GlyphLabel::ColorPick color, const QString& label, int count,
                     QWidget* parent) {
    class Tile : public QWidget {
    public:
        Tile(GlyphLabel::ColorPick color, QWidget* parent) : QWidget(parent), color_(color) {}

    protected:
        void paintEvent(QPaintEvent*) override {
            // The colour is looked up on each paint, so the tile follows theme changes.
            const QColor color = AppColorsContext::colors(this).*color_;
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(ui::withAlpha(color, 0.6), 1));
            painter.setBrush(ui::withAlpha(color, 0.16));
            // The half-pixel inset keeps the 1-pixel outline inside the widget's edges.
            painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        }

    private:
        GlyphLabel::ColorPick color_;
    };
    auto* tile = new Tile(color, parent);
    auto* column = new QVBoxLayout(tile);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(2);
    auto* head = new QHBoxLayout;
    head->setSpacing(4);
    head->addWidget(new GlyphLabel(icon, 14, color, tile));
    auto* caption = new QLabel(label, tile);
    ui::setTextRole(caption, ui::TextRole::Caption);
    ui::setTextColor(caption, ui::TextColor::Secondary);
    head->addWidget(caption, 1);
    column->addLayout(head);
    auto* value = new QLabel(QStringLiteral("%1개").arg(count), tile);
    ui::setTextRole(value, ui::TextRole::Number);
    column->addWidget(value);
    // The tile is named as one item, label then count, for example "담당 과목 2개".
    tile->setAccessibleName(QStringLiteral("%1 %2개").arg(label).arg(count));
    return tile;
}

// Names as fully rounded pills in one colour, wrapping.
QWidget* pillRow(const QStringList& texts, GlyphLabel::ColorPick color, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* flow = new ui::FlowLayout(row, 6, 6);
    flow->setContentsMargins(0, 0, 0, 0);
    // The tone is read once from the parent's colours when the row is built; refresh rebuilds the
    // row on provider changes.
    const QColor tone = AppColorsContext::colors(parent).*color;
    for (const QString& text : texts) {
        auto* pill = new QLabel(text, row);
        pill->setTextFormat(Qt::PlainText);
        pill->setStyleSheet(
            QStringLiteral("QLabel { color: %1; background: %2; border-radius: 11px; padding: 3px 10px;"
                           " font-weight: 700; }")
                .arg(tone.name(QColor::HexArgb), ui::withAlpha(tone, 0.18).name(QColor::HexArgb)));
        flow->addWidget(pill);
    }
    return row;
}

}  // namespace

TodayClassesSection::TodayClassesSection(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(sidebar_parts::heading(ui::icons::eventAvailable, &C::pastelMint,
                                             QStringLiteral("오늘 전담 수업"), this));
    rows_ = new QVBoxLayout;
    rows_->setSpacing(2);
    column->addLayout(rows_);
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

void TodayClassesSection::refresh() {
    // Every refresh clears all rows and rebuilds them.
    sidebar_parts::clear(rows_);
    const int weekday = Clock::current().today().dayOfWeek();
    // dayOfWeek is 6 for Saturday and 7 for Sunday. On those days the method returns before
    // watching any timetable provider.
    if (weekday > 5) {
        rows_->addWidget(sidebar_parts::note(QStringLiteral("주말은 표시할 수업이 없어요"), this));
        return;
    }
    // Today's semester selects which timetable is watched.
    const int semester = consumer_->watch(todaySemesterProvider);
    const auto entries = consumer_->watch(specialistTimetableForSemesterProvider(semester));
    // A failure is checked before the value, so it shows the failure note even when an earlier
    // timetable is still held.
    if (entries.hasError()) {
        rows_->addWidget(sidebar_parts::note(QStringLiteral("불러오기 실패"), this));
        return;
    }
    if (!entries.hasValue()) {
        rows_->addWidget(sidebar_parts::progress(this));
        return;
    }
    const QList<SpecialistTimetableEntry> lessons =
        lessonsOfWeekday(*entries.value(), weekday, consumer_->watch(specialistMaxPeriodsProvider));
    if (lessons.isEmpty()) {
        rows_->addWidget(sidebar_parts::note(QStringLiteral("오늘 등록된 전담 수업이 없어요"), this));
        return;
    }
    const SpecialistClassLabeler labeler = consumer_->watch(specialistClassLabelerProvider);
    for (const SpecialistTimetableEntry& lesson : lessons)
        rows_->addWidget(new TodayClassRow(lesson, labeler.compact(lesson.grade, lesson.classNumber), this));
}

SpecialistOverviewSection::SpecialistOverviewSection(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(sidebar_parts::heading(ui::icons::group, &C::pastelLavender,
                                             QStringLiteral("담당 학급 / 과목"), this));
    content_ = new QVBoxLayout;
    content_->setSpacing(8);
    column->addLayout(content_);
    consumer_ = new state::Consumer(this, [this] { refresh(); });
    refresh();
}

void SpecialistOverviewSection::refresh() {
    // Like TodayClassesSection, the content is cleared and rebuilt on each refresh; the heading
    // above stays.
    sidebar_parts::clear(content_);
    // Lists without a value yet count as empty; after a failure the last list received still counts.
    const QList<SpecialistClass> classes = consumer_->watch(specialistClassesProvider).valueOr({});
    const QStringList subjects = consumer_->watch(specialistSubjectsProvider).valueOr({});
    auto* tiles = new QHBoxLayout;
    tiles->setSpacing(8);
    tiles->addWidget(summaryTile(ui::icons::school, &C::pastelLavender, QStringLiteral("담당 학급"),
                                 static_cast<int>(classes.size()), this),
                     1);
    tiles->addWidget(summaryTile(ui::icons::bookmark, &C::pastelMint, QStringLiteral("담당 과목"),
                                 static_cast<int>(subjects.size()), this),
                     1);
    content_->addLayout(tiles);
    // A pill row appears only for a list that is not empty. The count tiles always show, with 0
    // when a list is empty.
    if (!classes.isEmpty()) {
        QStringList labels;
        for (const SpecialistClass& specialistClass : classes)
            labels.append(SpecialistClass::compactLabelFor(specialistClass.grade, specialistClass.classNumber,
                                                           specialistClass.name));
        content_->addWidget(pillRow(labels, &C::pastelLavender, this));
    }
    if (!subjects.isEmpty())
        content_->addWidget(pillRow(subjects, &C::pastelMint, this));
}

}  // namespace quillory
