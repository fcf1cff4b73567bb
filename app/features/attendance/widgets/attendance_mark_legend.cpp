/*
 * Builds the legend as one flow layout holding four group boxes, in the order absent, late, early
 * leave and result. Each box is a single row: a caption heading, then for each mark a symbol
 * widget and its kind word. Each box also carries an accessible name and description, because the
 * symbols are painted rather than held as text.
 */
#include "app/features/attendance/widgets/attendance_mark_legend.h"

#include "app/features/attendance/utils/attendance_mark_style.h"
#include "app/features/attendance/widgets/attendance_legend_symbol.h"
#include "platform/ui/flow_layout.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>

namespace quillory {

namespace {

QWidget* legendGroup(MarkGroup group, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* heading = new QLabel(legendGroupHeading(group) + QLatin1Char(':'), box);
    ui::setTextRole(heading, ui::TextRole::Caption);
    row->addWidget(heading);
    QStringList spoken;
    for (const AttendanceMark mark : marksOf(group)) {
        // There are 8 px before each symbol and 2 px between a symbol and its kind word, so each
        // word reads as belonging to the symbol before it.
        row->addSpacing(8);
        row->addWidget(new AttendanceLegendSymbol(mark, box));
        row->addSpacing(2);
        auto* kind = new QLabel(legendKindWord(mark), box);
        ui::setTextRole(kind, ui::TextRole::Caption);
        ui::setTextColor(kind, ui::TextColor::Secondary);
        row->addWidget(kind);
        // Screen readers get "symbol word" pairs joined by commas, since AttendanceLegendSymbol
        // paints its glyph and exposes no text.
        spoken << markSymbol(mark) + QLatin1Char(' ') + legendKindWord(mark);
    }
    box->setAccessibleName(legendGroupHeading(group));
    box->setAccessibleDescription(spoken.join(QStringLiteral(", ")));
    return box;
}

}  // namespace

AttendanceMarkLegend::AttendanceMarkLegend(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("출결 기호"));
    auto* flow = new ui::FlowLayout(this, 16, 4);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const MarkGroup group :
         {MarkGroup::absent, MarkGroup::late, MarkGroup::earlyLeave, MarkGroup::result})
        flow->addWidget(legendGroup(group, this));
}

}  // namespace quillory
