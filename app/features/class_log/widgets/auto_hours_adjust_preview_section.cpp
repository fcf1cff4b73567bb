/*
 * Builds the widgets that show an hours-adjuster preview: an optional warnings card, a per-subject
 * statistics table and the list of changed cells. AutoAdjustStatsTable builds a grid form and a
 * stacked form of the same rows from one preview, and its resizeEvent switches between them by
 * width, so a resize never rebuilds anything. Each table line is a StatsLine: lineOf makes one per
 * subject and totalsOf makes one for the sum, each holding texts and colour picks. Cells are
 * ToneLabels that take their colour from the theme through those picks. The changes list shows at
 * most `rowsLimit` rows in its own height-capped scroll box, followed by a count of the rest.
 */
#include "app/features/class_log/widgets/auto_hours_adjust_preview_section.h"

#include "app/features/class_log/widgets/hours_icons.h"
#include "app/features/class_log/widgets/tone_label.h"
#include "app/shared/widgets/glyph_label.h"
#include "platform/intl/korean_date_format.h"
#include "platform/ui/card.h"
#include "platform/ui/icons.h"
#include "platform/ui/scroll_page.h"
#include "platform/ui/theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace quillory {

namespace {

using Pick = ToneLabel::ColorPick;

// The stats table uses the grid form at this width or wider, and the stacked form below it.
constexpr int kWideFrom = 380;
// Cap on the changes box height; a shorter list gets its content height instead.
constexpr int kListMaxHeight = 280;

// A card tinted in one colour of the set: 18 % fill, the border at 65 %.
class TintedCard : public QWidget {
public:
    TintedCard(Pick color, QWidget* parent) : QWidget(parent), color_(color) {}

protected:
    // The colour is looked up through the member pointer on every paint, so a theme change shows
    // on the next repaint without rebuilding the card. The rect is inset by half a pixel so the
    // antialiased 1 px border falls on pixel centres and is not clipped at the widget edge.
    void paintEvent(QPaintEvent*) override {
        const QColor base = AppColorsContext::colors(this).*color_;
        QColor fill = base;
        fill.setAlphaF(0.18);
        QColor border = base;
        border.setAlphaF(0.65);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(border);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }

private:
    Pick color_;
};

// Running sums over every subject, used only for the totals line.
struct Totals {
    int current = 0;
    int target = 0;
    int expected = 0;
};

// The expected hours against the target: secondary without one, error below, peach above, mint when met.
Pick expectedColor(int expected, int target) {
    // A zero target counts as no target. For example, expected 30 against target 0 is shown in
    // secondary, not peach.
    if (target == 0)
        return &AppColorsExtension::textSecondary;
    if (expected < target)
        return &AppColorsExtension::error;
    if (expected > target)
        return &AppColorsExtension::pastelPeach;
    return &AppColorsExtension::pastelMint;
}

// A gain is mint, a loss is peach and no change is tertiary.
Pick netColor(int net) {
    if (net > 0)
        return &AppColorsExtension::pastelMint;
    if (net < 0)
        return &AppColorsExtension::pastelPeach;
    return &AppColorsExtension::textTertiary;
}

// A zero target is shown as a dash, matching expectedColor's treatment of zero as no target.
QString targetText(int target) {
    return target == 0 ? QStringLiteral("–") : QString::number(target);
}

// One line of the table: the subject and its four values with their colours.
struct StatsLine {
    QString subject;
    Pick subjectColor;
    bool bold = false;
    QString current;
    QString change;
    Pick changeColor;
    QString expected;
    Pick expectedColor;
    QString target;
};

// net = added − removed and expected = current + net. For example, current 20, added 3 and removed
// 1 give "+2" in mint and expected 22. That 22 is mint against a target of 22 and the error colour
// against 24. A subject that is not managed has its name in tertiary.
StatsLine lineOf(const AutoAdjustSubjectStat& stat) {
    const int net = stat.added - stat.removed;
    const int expected = stat.current + net;
    return {stat.subject,
            stat.managed ? &AppColorsExtension::textPrimary : &AppColorsExtension::textTertiary,
            false,
            QString::number(stat.current),
            autoAdjustNetText(net),
            netColor(net),
            QString::number(expected),
            expectedColor(expected, stat.target),
            targetText(stat.target)};
}

// Current, target and expected are summed over every stat, so zero targets add nothing. For
// example, targets 0 and 10 give a total of 10, and the total expected is compared with 10. The
// change column holds the number of changed cells ("재배정 N칸") rather than a summed net, or a dash
// when nothing changes.
StatsLine totalsOf(const AutoAdjustPreview& preview) {
    Totals totals;
    for (const AutoAdjustSubjectStat& stat : preview.stats) {
        totals.current += stat.current;
        totals.target += stat.target;
        totals.expected += stat.current + stat.added - stat.removed;
    }
    const qsizetype changes = preview.changes.size();
    return {QStringLiteral("총계"),
            &AppColorsExtension::textPrimary,
            true,
            QString::number(totals.current),
            changes == 0 ? QStringLiteral("–") : QStringLiteral("재배정 %1칸").arg(changes),
            changes == 0 ? &AppColorsExtension::textTertiary : &AppColorsExtension::textSecondary,
            QString::number(totals.expected),
            expectedColor(totals.expected, totals.target),
            targetText(totals.target)};
}

// The Ignored horizontal policy and zero minimum width let grid columns shrink to their stretch
// shares instead of widening to fit long text. AlignVCenter is always added to the given
// alignment.
ToneLabel* cell(const QString& text, Pick color, Qt::Alignment alignment, QWidget* parent,
                bool bold = false) {
    auto* label = new ToneLabel(text, color, parent);
    ui::setTextRole(label, bold ? ui::TextRole::LabelStrong : ui::TextRole::Body);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setMinimumWidth(0);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

// Five columns with stretches 3:2:2:2:2, so the subject gets the widest share. Row 0 holds the
// headers and row 1 a divider, then one row per stat, a second divider and the totals row. addLine
// captures `row` by reference and moves it down one row per line.
QWidget* wideTable(const AutoAdjustPreview& preview, QWidget* parent) {
    auto* table = new QWidget(parent);
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    const int stretches[] = {3, 2, 2, 2, 2};
    for (int column = 0; column < 5; ++column)
        grid->setColumnStretch(column, stretches[column]);
    const QStringList headers{QStringLiteral("과목"), QStringLiteral("현재"), QStringLiteral("변경"),
                              QStringLiteral("예상"), QStringLiteral("기준")};
    for (int column = 0; column < 5; ++column) {
        grid->addWidget(cell(headers[column], &AppColorsExtension::textSecondary,
                             column == 0 ? Qt::AlignLeft : Qt::AlignRight, table, true),
                        0, column);
    }
    int row = 1;
    grid->addWidget(new ui::Divider(table), row++, 0, 1, 5);
    const auto addLine = [&](const StatsLine& line) {
        grid->addWidget(cell(line.subject, line.subjectColor, Qt::AlignLeft, table, line.bold), row, 0);
        grid->addWidget(cell(line.current, &AppColorsExtension::textPrimary, Qt::AlignRight, table), row, 1);
        grid->addWidget(cell(line.change, line.changeColor, Qt::AlignRight, table), row, 2);
        grid->addWidget(cell(line.expected, line.expectedColor, Qt::AlignRight, table), row, 3);
        grid->addWidget(cell(line.target, &AppColorsExtension::textPrimary, Qt::AlignRight, table), row, 4);
        ++row;
    };
    for (const AutoAdjustSubjectStat& stat : preview.stats)
        addLine(lineOf(stat));
    grid->addWidget(new ui::Divider(table), row++, 0, 1, 5);
    addLine(totalsOf(preview));
    return table;
}

// Each line becomes a bold subject name above one row of caption/value pairs. The row ends in a
// stretch, so the pairs pack to the left.
QWidget* narrowTable(const AutoAdjustPreview& preview, QWidget* parent) {
    auto* table = new QWidget(parent);
    auto* column = new QVBoxLayout(table);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    const auto addLine = [&](const StatsLine& line) {
        column->addWidget(cell(line.subject, line.subjectColor, Qt::AlignLeft, table, true));
        auto* values = new QHBoxLayout;
        values->setSpacing(12);
        const QList<std::tuple<QString, QString, Pick>> parts{
            {QStringLiteral("현재"), line.current, &AppColorsExtension::textPrimary},
            {QStringLiteral("변경"), line.change, line.changeColor},
            {QStringLiteral("예상"), line.expected, line.expectedColor},
            {QStringLiteral("기준"), line.target, &AppColorsExtension::textPrimary}};
        for (const auto& [label, value, color] : parts) {
            values->addWidget(cell(label, &AppColorsExtension::textTertiary, Qt::AlignLeft, table));
            values->addWidget(cell(value, color, Qt::AlignLeft, table));
        }
        values->addStretch(1);
        column->addLayout(values);
    };
    for (const AutoAdjustSubjectStat& stat : preview.stats)
        addLine(lineOf(stat));
    column->addWidget(new ui::Divider(table));
    addLine(totalsOf(preview));
    return table;
}

// An accent icon followed by a strong label that takes the rest of the row.
QWidget* titleRow(char16_t icon, const QString& title, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(new GlyphLabel(icon, 16, glyph_colors::accent, row));
    auto* label = new QLabel(title, row);
    ui::setTextRole(label, ui::TextRole::LabelStrong);
    layout->addWidget(label, 1);
    return row;
}

// All warnings go into one word-wrapped label, one per line. PlainText keeps any markup-like text
// in a warning from being rendered.
QWidget* warningsCard(const QStringList& warnings, QWidget* parent) {
    auto* card = new TintedCard(&AppColorsExtension::pastelPeach, parent);
    auto* layout = new QHBoxLayout(card);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    layout->addWidget(new GlyphLabel(ui::icons::info, 16, glyph_colors::secondary, card), 0, Qt::AlignTop);
    auto* lines = new QLabel(warnings.join(QLatin1Char('\n')), card);
    lines->setTextFormat(Qt::PlainText);
    lines->setWordWrap(true);
    ui::setTextRole(lines, ui::TextRole::BodySmall);
    layout->addWidget(lines, 1);
    return card;
}

// The date and period are in secondary, the old subject is struck through in tertiary, then an
// arrow and the new subject in bold. Because these are separate labels, the row's accessible name
// gives the whole change as one phrase.
QWidget* changeRow(const AutoAdjustCellChange& change, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("changeRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(8);
    const auto add = [&](const QString& text, Pick color, bool bold = false, bool struck = false) {
        auto* label = new ToneLabel(text, color, row);
        ui::setTextRole(label, bold ? ui::TextRole::LabelStrong : ui::TextRole::BodySmall);
        if (struck) {
            QFont font = label->font();
            font.setStrikeOut(true);
            label->setFont(font);
        }
        layout->addWidget(label);
    };
    add(intl::formatDate(change.date, QStringLiteral("M월 d일 (E)")), &AppColorsExtension::textSecondary);
    add(QStringLiteral("%1교시").arg(change.period), &AppColorsExtension::textSecondary);
    add(change.fromSubject, &AppColorsExtension::textTertiary, false, true);
    layout->addWidget(new GlyphLabel(ui::icons::arrowForward, 14, glyph_colors::tertiary, row));
    add(change.toSubject, &AppColorsExtension::textPrimary, true);
    layout->addStretch(1);
    row->setAccessibleName(QStringLiteral("%1 %2교시 %3 → %4")
                               .arg(intl::formatDate(change.date, QStringLiteral("M월 d일 (E)")))
                               .arg(change.period)
                               .arg(change.fromSubject, change.toSubject));
    return row;
}

// Shows min(size, rowsLimit) rows. For example, 73 changes with a limit of 50 show 50 rows and
// then "외 23건 더…". The box is as tall as its content plus 4 px, but no taller than kListMaxHeight,
// so past that it scrolls.
QWidget* changesList(const QList<AutoAdjustCellChange>& changes, int rowsLimit, QWidget* parent) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(0);
    const qsizetype shown = std::min<qsizetype>(changes.size(), rowsLimit);
    for (qsizetype i = 0; i < shown; ++i)
        column->addWidget(changeRow(changes[i], content));
    if (changes.size() > rowsLimit) {
        auto* more = new QLabel(QStringLiteral("외 %1건 더…").arg(changes.size() - rowsLimit), content);
        more->setObjectName(QStringLiteral("moreChanges"));
        ui::setTextRole(more, ui::TextRole::BodySmall);
        ui::setTextColor(more, ui::TextColor::Secondary);
        column->addWidget(more);
    }
    column->addStretch(1);
    auto* box = new QScrollArea(parent);
    ui::makeScrollPage(box, content);
    // Only text inside: the box itself is the stop that scrolls it by keyboard, and says what it holds.
    box->setFocusPolicy(Qt::StrongFocus);
    box->setAccessibleName(QStringLiteral("변경 목록"));
    box->setFrameShape(QFrame::StyledPanel);
    box->setMaximumHeight(std::min(kListMaxHeight, content->sizeHint().height() + 4));
    return box;
}

}  // namespace

// QString::number already puts a minus sign on negatives, so only positive values get an explicit
// "+".
QString autoAdjustNetText(int net) {
    if (net == 0)
        return QStringLiteral("–");
    return net > 0 ? QStringLiteral("+%1").arg(net) : QString::number(net);
}

// Both forms are built once from the same preview and kept in one stacked layout. The wide form is
// current until the first resize chooses by width.
AutoAdjustStatsTable::AutoAdjustStatsTable(const AutoAdjustPreview& preview, QWidget* parent)
    : QWidget(parent) {
    layouts_ = new QStackedLayout(this);
    wide_ = wideTable(preview, this);
    narrow_ = narrowTable(preview, this);
    layouts_->addWidget(wide_);
    layouts_->addWidget(narrow_);
    layouts_->setCurrentWidget(wide_);
}

bool AutoAdjustStatsTable::isWide() const {
    return layouts_->currentWidget() == wide_;
}

// Picks the form on every resize: 380 px or wider shows the grid, and 379 px shows the stacked
// rows.
void AutoAdjustStatsTable::resizeEvent(QResizeEvent* event) {
    layouts_->setCurrentWidget(event->size().width() >= kWideFrom ? wide_ : narrow_);
    QWidget::resizeEvent(event);
}

// The warnings card is added only when there are warnings. The changes title and its list, or the
// "none" note, share one widget with the column's spacing, so changes() returns them as a single
// piece. The count in the title is the full number of changes, not the number of rows shown.
AutoHoursAdjustPreviewSection::AutoHoursAdjustPreviewSection(const AutoAdjustPreview& preview, int rowsLimit,
                                                             QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    if (!preview.warnings.isEmpty())
        column->addWidget(warningsCard(preview.warnings, this));
    column->addWidget(titleRow(hours_icons::insertChart, QStringLiteral("과목별 시수 변화"), this));
    column->addWidget(new AutoAdjustStatsTable(preview, this));
    changes_ = new QWidget(this);
    auto* changes = new QVBoxLayout(changes_);
    changes->setContentsMargins(0, 0, 0, 0);
    changes->setSpacing(column->spacing());
    changes->addWidget(titleRow(ui::icons::swapHoriz,
                                QStringLiteral("변경 목록 (%1건)").arg(preview.changes.size()), changes_));
    if (preview.changes.isEmpty()) {
        auto* none = new QLabel(QStringLiteral("변경할 셀이 없어요."), changes_);
        ui::setTextRole(none, ui::TextRole::BodySmall);
        ui::setTextColor(none, ui::TextColor::Secondary);
        changes->addWidget(none);
    } else {
        changes->addWidget(changesList(preview.changes, rowsLimit, changes_));
    }
    column->addWidget(changes_);
}

}  // namespace quillory
