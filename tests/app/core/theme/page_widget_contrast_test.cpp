// Pastel text and symbols of the pages, measured where they are drawn: each in its own hue, readable on
// the fill under it in both themes.
#include "app/core/theme/app_colors_extension.h"
#include "app/core/theme/app_theme.h"
#include "app/core/theme/subject_colors.h"
#include "app/features/class_log/widgets/tone_label.h"
#include "app/features/class_log/widgets/week_grid_painting.h"
#include "app/features/class_management/widgets/roster_summary.h"
#include "app/features/dashboard/widgets/mini_calendar_card.h"
#include "app/features/dashboard/widgets/summary_strip.h"
#include "app/features/dashboard/widgets/timetable_week_view.h"
#include "app/features/submission/widgets/submission_item_list.h"
#include "app/features/work_log/widgets/simple_markdown.h"
#include "app/features/work_log/widgets/work_log_tiles.h"
#include "platform/ui/color_math.h"
#include "platform/ui/contrast.h"
#include "platform/ui/icons.h"
#include "tests/support/drawn_contrast.h"

#include <gtest/gtest.h>

#include <QLayout>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QWidget>

#include <functional>

namespace quillory {
namespace {

// Drawn this many times larger, so that a letter's strokes cover whole pixels and show their ink.
constexpr int kZoom = 4;

QImage drawnZoomed(QSize size, const QColor& backdrop, const std::function<void(QPainter&)>& paint) {
    QImage image(size * kZoom, QImage::Format_ARGB32);
    image.setDevicePixelRatio(kZoom);
    image.fill(backdrop);
    QPainter painter(&image);
    paint(painter);
    return image;
}

QImage drawnZoomed(QWidget* widget, const QColor& backdrop) {
    return drawnZoomed(widget->size(), backdrop, [widget](QPainter& painter) {
        widget->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    });
}

QRect zoomed(const QRectF& logical) {
    return QRectF(logical.topLeft() * kZoom, logical.size() * kZoom).toAlignedRect();
}

// The pixel inside `area` that stands out most from `fill`: the ink drawn there.
QColor inkIn(const QImage& image, const QRect& area, const QColor& fill) {
    QColor ink = fill;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (ui::contrastRatio(image.pixelColor(x, y), fill) > ui::contrastRatio(ink, fill))
                ink = image.pixelColor(x, y);
        }
    }
    return ink;
}

// The ink reaches `minimum` against its fill and keeps the hue of `tone` (a grey tone has none to keep).
void expectReadableInHue(const QColor& ink, const QColor& fill, const QColor& tone, double minimum) {
    EXPECT_GE(ui::contrastRatio(ink, fill), minimum)
        << ink.name().toStdString() << " on " << fill.name().toStdString();
    if (tone.hslSaturationF() > 0.3F && ink.hslSaturationF() > 0.1F) {
        const double apart = std::abs(ink.hslHueF() - tone.hslHueF());
        EXPECT_LT(std::min(apart, 1 - apart), 0.04)
            << ink.name().toStdString() << " for " << tone.name().toStdString();
    }
}

// The pixel of `tone`'s hue that stands out most from `fill`: coloured ink among grey text and fills.
QColor inkInHue(const QImage& image, const QColor& tone, const QColor& fill) {
    QColor ink = fill;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const double apart = std::abs(pixel.hslHueF() - tone.hslHueF());
            if (pixel.hslSaturationF() > 0.25F && std::min(apart, 1 - apart) < 0.06 &&
                ui::contrastRatio(pixel, fill) > ui::contrastRatio(ink, fill))
                ink = pixel;
        }
    }
    return ink;
}

// Run in the dark theme when the parameter is true, else in the light one.
class PageWidgetContrastTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ui::applyTheme(&view, GetParam() ? AppTheme::darkTheme() : AppTheme::lightTheme());
        view.resize(600, 400);
    }
    const AppColorsExtension& colors() const { return AppColorsContext::colors(&view); }

    QWidget view;
};

// 캘린더 card: a holiday, a Sunday, a Saturday and a school-event day in their colours, on the card and on
// today's faint fill; the selected day in its dark ink on mint.
TEST_P(PageWidgetContrastTest, MiniCalendarDayNumbers) {
    const QDate today(2026, 5, 13);  // a Wednesday
    MiniCalendarCellPainter painter;
    painter.setData(MiniMonthData{
        .month = today,
        .selected = QDate(2026, 5, 20),
        .today = today,
        .holidays = {CustomHoliday{.name = QStringLiteral("재량휴업일"), .date = QDate(2026, 5, 4)}},
        .events = {SchoolEvent{
            .title = QStringLiteral("운동회"), .date = QDate(2026, 5, 13), .endDate = QDate(2026, 5, 14)}},
    });
    const QColor todayFill = ui::composite(ui::withAlpha(colors().pastelMint, 0.25), colors().surface);
    const struct {
        QDate day;
        QColor tone;
        QColor fill;
    } days[] = {
        {QDate(2026, 5, 4), colors().pastelPink, colors().surface},    // a holiday
        {QDate(2026, 5, 10), colors().pastelPink, colors().surface},   // a Sunday
        {QDate(2026, 5, 9), colors().pastelBlue, colors().surface},    // a Saturday
        {QDate(2026, 5, 14), colors().pastelPeach, colors().surface},  // a school event
        {today, colors().pastelPeach, todayFill},                      // today, with the event
        {QDate(2026, 5, 20), QColor(0xFF202124), colors().pastelMint},
    };
    for (const auto& day : days) {
        SCOPED_TRACE(day.day.toString(Qt::ISODate).toStdString());
        const QRectF cell(0, 0, 48, 44);
        const QImage image = drawnZoomed(cell.size().toSize(), colors().surface, [&](QPainter& drawing) {
            painter.paintDay(drawing, cell, MonthGridDay{day.day, true, true, day.day == today},
                             day.day == QDate(2026, 5, 20), 0, &view);
        });
        const QRect square = test::areaOf(image, day.fill);
        ASSERT_FALSE(square.isEmpty());
        expectReadableInHue(inkIn(image, square, day.fill), day.fill, day.tone, ui::kTextContrast);
    }
}

// "학생 현황": the counts 총/남/여 in mint, blue and pink on the strip's grey.
TEST_P(PageWidgetContrastTest, RosterCountsOnTheirStrip) {
    auto* strip = new SummaryGrid(&view);
    strip->setStudents(
        {Student{.name = QStringLiteral("김하늘"), .number = 1, .gender = QStringLiteral("M")},
         Student{.name = QStringLiteral("이바다"), .number = 2, .gender = QStringLiteral("F")}});
    strip->resize(400, 64);
    const QImage image = drawnZoomed(strip, colors().surface);
    const QColor fill = ui::composite(ui::withAlpha(colors().surfaceAlt, 0.6), colors().surface);
    const QColor tones[] = {colors().pastelMint, colors().pastelBlue, colors().pastelPink};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        expectReadableInHue(inkIn(image, zoomed(QRectF(16 + 88 * i, 28, 80, 28)), fill), fill, tones[i],
                            ui::kTextContrast);
    }
}

// 업무일지 tiles: the category's lilac tag, on a tile and on a selected tile.
TEST_P(PageWidgetContrastTest, WorkLogCategoryTags) {
    WorkLogListModel model;
    model.setEntries({WorkLogEntry{.id = QStringLiteral("w1"),
                                   .title = QStringLiteral("협의회"),
                                   .createdAt = QDateTime(QDate(2026, 4, 20), QTime(10, 0)),
                                   .category = QStringLiteral("학부모 상담")}});
    WorkLogTileDelegate delegate;
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected ? "selected" : "resting");
        model.setSelectedId(selected ? std::optional<QString>(QStringLiteral("w1")) : std::nullopt);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 300, 90);
        option.widget = &view;
        const QImage image = drawnZoomed(option.rect.size(), colors().surface, [&](QPainter& drawing) {
            delegate.paint(&drawing, option, model.index(0));
        });
        const QColor tile = ui::composite(
            selected ? ui::withAlpha(colors().pastelPink, 0.15) : ui::withAlpha(colors().surfaceAlt, 0.35),
            colors().surface);
        const QColor tag = ui::composite(ui::withAlpha(colors().pastelLavender, 0.22), tile);
        const QRect area = test::areaOf(image, tag);
        ASSERT_FALSE(area.isEmpty());
        expectReadableInHue(inkIn(image, area, tag), tag, colors().pastelLavender, ui::kTextContrast);
    }
}

// 제출 확인: the trash icon of an item stands out from the item's tile, resting or selected.
TEST_P(PageWidgetContrastTest, SubmissionTrashIcons) {
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected ? "selected" : "resting");
        auto* tile = new SubmissionItemTile(
            SubmissionItem{.id = QStringLiteral("s1"), .title = QStringLiteral("가정통신문 회신")},
            SubmissionItemTile::Style::wide, &view);
        tile->setSelectedItem(selected);
        tile->resize(300, 56);
        tile->layout()->activate();
        const QImage image = drawnZoomed(tile, colors().surface);
        const QColor fill = ui::composite(
            selected ? ui::withAlpha(colors().pastelMint, 0.18) : ui::withAlpha(colors().surfaceAlt, 0.5),
            colors().surface);
        expectReadableInHue(inkIn(image, zoomed(tile->deleteButton()->geometry()), fill), fill,
                            colors().pastelPink, ui::kLargeTextContrast);
        delete tile;
    }
}

// 수업일지: a lesson's activity line, a planned lesson's, a specialist's class and content lines, an event
// period's title and an empty period's note, each against the cell it is drawn in.
TEST_P(PageWidgetContrastTest, ClassLogCellLines) {
    const QColor page = colors().background;
    const QColor accentTint = ui::withAlpha(colors().accent, 0.08);
    const SubjectColorSet korean = SubjectColors::of(&view, QStringLiteral("국어"));
    const auto over = [&](double opacity) {
        return ui::composite(ui::withAlpha(korean.background, opacity), page);
    };
    const QRectF rect(0, 0, 160, 140);
    // Where each line is drawn, clear of the subject's line above it and of an event period's bar.
    const QRectF underSubject(12, 34, 136, 98);

    WeekGridCell lesson{.subject = QStringLiteral("국어"),
                        .activity = QStringLiteral("낱말 사전 만들기와 발표"),
                        .fill = WeekCellFill::recorded,
                        .showsContent = true};
    WeekGridCell planned = lesson;
    planned.fill = WeekCellFill::planned;
    planned.plannedText = true;
    WeekGridCell event{.subject = QStringLiteral("국어"),
                       .eventTitle = QStringLiteral("운동회"),
                       .fill = WeekCellFill::recorded,
                       .eventPeriod = true,
                       .showsContent = true};
    WeekGridCell empty{.eventPeriod = true};
    SpecialistWeekCell specialist{.kind = SpecialistCellKind::filled,
                                  .record = SpecialistClassLogEntry{},
                                  .subject = QStringLiteral("국어"),
                                  .colorSubject = QStringLiteral("국어"),
                                  .classLabel = QStringLiteral("3-2"),
                                  .content = QStringLiteral("낱말 사전 만들기")};

    const struct {
        const char* name;
        std::function<void(QPainter&)> paint;
        QRectF area;
        QColor fill;
        QColor tone;
    } cases[] = {
        {"lesson", [&](QPainter& p) { paintWeekCell(p, rect, lesson, false, &view); }, underSubject,
         over(0.9), korean.foreground},
        {"planned", [&](QPainter& p) { paintWeekCell(p, rect, planned, false, &view); }, underSubject,
         over(0.32), colors().textPrimary},
        {"event title", [&](QPainter& p) { paintWeekCell(p, rect, event, false, &view); },
         QRectF(12, 27, 136, 20), ui::composite(accentTint, over(0.9)), colors().accent},
        {"empty period", [&](QPainter& p) { paintWeekCell(p, rect, empty, false, &view); },
         QRectF(12, 4, 136, 132), ui::composite(accentTint, colors().surface), colors().textTertiary},
        {"specialist", [&](QPainter& p) { paintSpecialistWeekCell(p, rect, specialist, &view); },
         underSubject, over(0.9), korean.foreground},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = drawnZoomed(rect.size().toSize(), page, c.paint);
        const QRect area = zoomed(c.area) & test::areaOf(image, c.fill);
        ASSERT_FALSE(area.isEmpty());
        expectReadableInHue(inkIn(image, area, c.fill), c.fill, c.tone, ui::kTextContrast);
    }
}

// 주간 시간표 on the dashboard: a subject is named in the middle of its run's first cell in a readable
// size, and a subject, an event and today's weekday read against their fills.
TEST_P(PageWidgetContrastTest, DashboardTimetableLabels) {
    auto* week = new TimetableWeekView(&view);
    week->resize(522, 422);  // columns 100 wide, four periods 100 high
    const WeekCell korean{TimetableCellKind::subject, QStringLiteral("국어")};
    const WeekCell sportsDay{TimetableCellKind::event, QStringLiteral("운동회")};
    TimetableWeekContent content{.periods = 4, .todayColumn = 2};
    content.columns.append(TimetableWeekColumn{
        .cells = {{korean, false, true}, {korean, true, false}, {}, {sportsDay, false, false}}});
    for (int day = 1; day < 5; ++day)
        content.columns.append(TimetableWeekColumn{.cells = {{}, {}, {}, {}}});
    week->setContent(content);
    const QImage image = drawnZoomed(week, colors().surface);

    const SubjectColorSet subject = SubjectColors::of(&view, QStringLiteral("국어"));
    const QColor subjectFill = ui::composite(ui::withAlpha(subject.background, 0.85), colors().surface);
    const QRectF firstCell(23, 23, 98, 99);
    // Inside the cell, clear of its rounded corners.
    const QRect label = test::areaOf(image, subjectFill) & zoomed(firstCell.adjusted(8, 8, -8, -2));
    expectReadableInHue(inkIn(image, label, subjectFill), subjectFill, subject.foreground, ui::kTextContrast);
    // The ink's extent: the letters' height and where they stand in the cell.
    QRect ink;
    for (int y = label.top(); y <= label.bottom(); ++y) {
        for (int x = label.left(); x <= label.right(); ++x) {
            if (ui::contrastRatio(image.pixelColor(x, y), subjectFill) >= 2)
                ink |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_NEAR(ink.center().y() / double(kZoom), firstCell.center().y(), 3);
    EXPECT_GE(ink.height() / double(kZoom), 0.7 * ui::themeOf(&view).font(ui::TextRole::Label).pixelSize());

    const QColor eventFill = ui::composite(ui::withAlpha(colors().pastelPeach, 0.32), colors().surface);
    const QRect eventCell = zoomed(QRectF(25, 330, 94, 86));
    expectReadableInHue(inkIn(image, eventCell & test::areaOf(image, eventFill), eventFill), eventFill,
                        colors().pastelPeach, ui::kTextContrast);
    const QColor todayFill = ui::composite(ui::withAlpha(colors().pastelBlue, 0.18), colors().surface);
    const QRect weekday = zoomed(QRectF(124, 1, 98, 20));
    expectReadableInHue(inkIn(image, weekday & test::areaOf(image, todayFill), todayFill), todayFill,
                        colors().pastelBlue, ui::kTextContrast);
}

// "수업시수 자동 조절": the preview's changes and expected hours in peach, mint and red, its notes in the
// warning colour, on the dialog's surface.
TEST_P(PageWidgetContrastTest, HoursAdjusterNumbers) {
    const QColor surface = colors().surface;
    for (const ToneLabel::ColorPick tone :
         {&AppColorsExtension::pastelPeach, &AppColorsExtension::pastelMint, &AppColorsExtension::error,
          &AppColorsExtension::warning, &AppColorsExtension::textTertiary}) {
        SCOPED_TRACE((colors().*tone).name().toStdString());
        auto* number = new ToneLabel(QStringLiteral("-200"), tone, &view);
        number->resize(80, 24);
        const QImage image = drawnZoomed(number, surface);
        expectReadableInHue(inkIn(image, image.rect(), surface), surface, colors().*tone, ui::kTextContrast);
        delete number;
    }
}

// 업무일지 tiles: an urgent deadline in pink and a finished entry's mint tick, on a resting tile.
TEST_P(PageWidgetContrastTest, WorkLogDeadlineAndTick) {
    const QColor tile = ui::composite(ui::withAlpha(colors().surfaceAlt, 0.35), colors().surface);
    const struct {
        WorkLogEntry entry;
        QColor tone;
        double minimum;
    } cases[] = {
        {WorkLogEntry{.id = QStringLiteral("w1"),
                      .title = QStringLiteral("협의회"),
                      .createdAt = QDateTime(QDate(2026, 4, 20), QTime(10, 0)),
                      .deadline = QDate::currentDate().addDays(1).startOfDay()},
         colors().pastelPink, ui::kTextContrast},
        {WorkLogEntry{.id = QStringLiteral("w2"),
                      .title = QStringLiteral("협의회"),
                      .createdAt = QDateTime(QDate(2026, 4, 20), QTime(10, 0)),
                      .isCompleted = true},
         colors().pastelMint, ui::kLargeTextContrast},
    };
    WorkLogTileDelegate delegate;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.entry.id.toStdString());
        WorkLogListModel model;
        model.setEntries({each.entry});
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 300, 90);
        option.widget = &view;
        const QImage image = drawnZoomed(option.rect.size(), colors().surface, [&](QPainter& drawing) {
            delegate.paint(&drawing, option, model.index(0));
        });
        expectReadableInHue(inkInHue(image, each.tone, tile), tile, each.tone, each.minimum);
    }
}

// The narrow dashboard's "학급 현황": each count in its colour on its chip's tint.
TEST_P(PageWidgetContrastTest, ClassSummaryStripCounts) {
    const ToneLabel::ColorPick tones[] = {&AppColorsExtension::pastelBlue, &AppColorsExtension::pastelMint,
                                          &AppColorsExtension::pastelPink,
                                          &AppColorsExtension::pastelLavender};
    for (const ToneLabel::ColorPick tone : tones) {
        SCOPED_TRACE((colors().*tone).name().toStdString());
        SummaryStrip strip(QStringLiteral("학급 현황"), QStringLiteral("/attendance"), &view);
        strip.setChips({SummaryChip{QStringLiteral("총원"), 24, tone}});
        strip.resize(320, strip.sizeHint().height());
        const QImage image = drawnZoomed(&strip, colors().surface);
        const QColor chip = ui::composite(ui::withAlpha(colors().*tone, 0.2), colors().surface);
        expectReadableInHue(inkInHue(image, colors().*tone, chip), chip, colors().*tone, ui::kTextContrast);
    }
}

// A work log's body: inline code in peach on its grey fill, on the detail card.
TEST_P(PageWidgetContrastTest, WorkLogInlineCode) {
    auto* body = new SimpleMarkdown(QStringLiteral("장소: `3층 회의실`"), &view);
    body->resize(300, body->heightForWidth(300));
    const QImage image = drawnZoomed(body, colors().surface);
    const QColor fill = ui::composite(ui::withAlpha(colors().surfaceAlt, 0.6), colors().surface);
    expectReadableInHue(inkInHue(image, colors().pastelPeach, fill), fill, colors().pastelPeach,
                        ui::kTextContrast);
}

INSTANTIATE_TEST_SUITE_P(BothThemes, PageWidgetContrastTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "dark" : "light");
                         });

}  // namespace
}  // namespace quillory
