#include "app/features/class_management/widgets/hours_table.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/class_management/widgets/hours_pieces.h"
#include "app/shared/widgets/elided_label.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>

#include <functional>

namespace quillory {

namespace {

constexpr int kGroupRowHeight = 22;
constexpr int kHeaderHeight = 32;

// The table's rows on the card's surface, the 창체 group's columns on a faint lavender.
class HoursRows : public QWidget {
public:
    explicit HoursRows(std::function<QRect()> groupArea) : groupArea_(std::move(groupArea)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const AppColorsExtension& colors = AppColorsContext::colors(this);
        painter.fillRect(rect(), colors.surface);
        const QRect group = groupArea_();
        if (group.isEmpty())
            return;
        QColor tint = colors.pastelLavender;
        tint.setAlpha(40);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tint);
        painter.drawRoundedRect(QRectF(group), 6, 6);
    }

private:
    std::function<QRect()> groupArea_;
};

}  // namespace

HoursTable::HoursTable(bool groupRow, QWidget* parent) : QScrollArea(parent), groupRow_(groupRow) {
    setFocusPolicy(Qt::NoFocus);  // the hour fields take the Tab stops
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    content_ = new HoursRows([this] { return groupArea(); });
    grid_ = new QGridLayout(content_);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(0);
    grid_->setVerticalSpacing(0);
    setWidget(content_);

    if (groupRow_)
        groupBand_ =
            new TintLabel(QStringLiteral("창체"), &AppColorsExtension::pastelLavender, 120, content_);
    totalHeader_ = new TintLabel(QStringLiteral("총계"), &AppColorsExtension::pastelMint, 70, content_);
    totalHeader_->setFixedSize(kTotalWidth - 8, kHeaderHeight - 4);
    auto* total = new TintLabel(QStringLiteral("0"), &AppColorsExtension::pastelMint, 60, content_);
    total->setChip(true);
    total->setAccessibleName(QStringLiteral("총계"));
    total->setFixedSize(kTotalWidth - 8, 32);
    total_ = total;
}

// Under the group band, the group's headers and fields.
QRect HoursTable::groupArea() const {
    if (!groupBand_ || creativeCount_ == 0)
        return {};
    const QWidget* first = cells_.value(order_[order_.size() - creativeCount_]);
    const QWidget* last = cells_.value(order_.last());
    return QRect(QPoint(first->x(), groupBand_->geometry().bottom() + 1), last->geometry().bottomRight());
}

void HoursTable::setColumns(const QStringList& regular, const QStringList& creative) {
    const QStringList order = regular + creative;
    if (order == order_ && creativeCount_ == creative.size())
        return;
    for (auto field = fields_.begin(); field != fields_.end();) {
        if (order.contains(field.key())) {
            ++field;
            continue;
        }
        delete cells_.take(field.key());
        delete headers_.take(field.key());
        field = fields_.erase(field);
    }
    for (const QString& subject : order) {
        if (!fields_.contains(subject)) {
            auto* header = new ElidedLabel(subject, content_);
            if (groupRow_)  // the homeroom table names cut subjects in full
                header->setToolTip(subject);
            header->setAlignment(Qt::AlignCenter);
            header->setFixedSize(kColumnWidth, kHeaderHeight);
            headers_.insert(subject, header);
            auto* cell = new QWidget(content_);
            cell->setFixedWidth(kColumnWidth);
            auto* row = new QHBoxLayout(cell);
            row->setContentsMargins(4, 2, 4, 2);
            auto* field = new HoursField(subject, cell);
            field->setEnabled(editable_);
            row->addWidget(field);
            cells_.insert(subject, cell);
            fields_.insert(subject, field);
            connect(field, &QLineEdit::textEdited, this,
                    [this, subject](const QString& text) { emit edited(subject, text); });
        }
    }
    order_ = order;
    creativeCount_ = creative.size();
    place();
}

void HoursTable::place() {
    while (grid_->count() > 0)
        grid_->takeAt(0);
    const int headerRow = groupRow_ ? 1 : 0;
    const int inputRow = headerRow + 2;
    const int regularCount = order_.size() - creativeCount_;
    if (groupBand_) {
        groupBand_->setVisible(creativeCount_ > 0);
        if (creativeCount_ > 0) {
            groupBand_->setFixedHeight(kGroupRowHeight);
            groupBand_->setFixedWidth(kColumnWidth * creativeCount_);
            grid_->addWidget(groupBand_, 0, regularCount, 1, creativeCount_);
        }
        grid_->setRowMinimumHeight(0, kGroupRowHeight);
    }
    for (int index = 0; index < order_.size(); ++index) {
        grid_->addWidget(headers_.value(order_[index]), headerRow, index);
        grid_->addWidget(cells_.value(order_[index]), inputRow, index);
    }
    grid_->setRowMinimumHeight(headerRow + 1, 4);
    grid_->addWidget(totalHeader_, headerRow, order_.size());
    grid_->addWidget(total_, inputRow, order_.size(), Qt::AlignCenter);
    grid_->setColumnStretch(order_.size() + 1, 1);
    // Chain the fields' Tab order as the columns read.
    for (int index = 1; index < order_.size(); ++index)
        QWidget::setTabOrder(fields_.value(order_[index - 1]), fields_.value(order_[index]));
    setFixedHeight(content_->sizeHint().height() + horizontalScrollBar()->sizeHint().height());
}

void HoursTable::setTotal(int total) {
    total_->setText(QString::number(total));
}

QString HoursTable::totalText() const {
    return total_->text();
}

void HoursTable::setEditable(bool editable) {
    editable_ = editable;
    for (HoursField* field : std::as_const(fields_))
        field->setEnabled(editable);
}

bool HoursTable::hasGroupBand() const {
    return groupBand_ && creativeCount_ > 0;
}

}  // namespace quillory
