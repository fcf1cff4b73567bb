#include "app/features/attendance/widgets/attendance_mark_legend.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/attendance/utils/attendance_mark_style.h"
#include "platform/ui/flow_layout.h"
#include "platform/ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace quillory {

namespace {

constexpr int kSymbolPixelSize = 13;

// A mark's symbol in its colour, drawn as readable on the page as the theme allows.
class LegendSymbol : public QWidget {
public:
    LegendSymbol(AttendanceMark mark, QWidget* parent) : QWidget(parent), mark_(mark) {
        const QFontMetrics metrics(markSymbolFont(kSymbolPixelSize));
        setFixedSize(metrics.horizontalAdvance(markSymbol(mark)), metrics.height());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(markSymbolFont(kSymbolPixelSize));
        painter.setPen(markInk(mark_, AppColorsContext::colors(this).background));
        painter.drawText(rect(), Qt::AlignCenter, markSymbol(mark_));
    }

private:
    AttendanceMark mark_;
};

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
        row->addSpacing(8);
        row->addWidget(new LegendSymbol(mark, box));
        row->addSpacing(2);
        auto* kind = new QLabel(legendKindWord(mark), box);
        ui::setTextRole(kind, ui::TextRole::Caption);
        ui::setTextColor(kind, ui::TextColor::Secondary);
        row->addWidget(kind);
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
