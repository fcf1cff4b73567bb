#include "app/features/class_management/widgets/hours_table.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/class_management/widgets/hours_pieces.h"
#include "app/shared/widgets/elided_label.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>

namespace quillory {

namespace {

constexpr int kGroupRowHeight = 22;
constexpr int kHeaderHeight = 32;

// A tinted cell: `alpha` of the colour over the card.
QString tint(const QColor& color, int alpha, bool border = false) {
    const QString fill =
        QStringLiteral("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(alpha);
    return QStringLiteral("background: %1; border-radius: 6px;%2")
        .arg(fill, border ? QStringLiteral(" border: 1px solid %1;").arg(color.name()) : QString());
}

}  // namespace

HoursTable::HoursTable(bool groupRow, QWidget* parent) : QScrollArea(parent), groupRow_(groupRow) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    content_ = new QWidget;
    grid_ = new QGridLayout(content_);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(0);
    grid_->setVerticalSpacing(0);
    setWidget(content_);

    if (groupRow_) {
        groupBand_ = new QLabel(QStringLiteral("창체"), content_);
        groupBand_->setAlignment(Qt::AlignCenter);
        groupBand_->setFixedHeight(kGroupRowHeight);
    }
    totalHeader_ = new QLabel(QStringLiteral("총계"), content_);
    totalHeader_->setAlignment(Qt::AlignCenter);
    totalHeader_->setFixedSize(kTotalWidth, kHeaderHeight);
    total_ = new QLabel(QStringLiteral("0"), content_);
    total_->setAccessibleName(QStringLiteral("총계"));
    total_->setAlignment(Qt::AlignCenter);
    total_->setFixedSize(kTotalWidth - 8, 32);
    restyle();
}

void HoursTable::changeEvent(QEvent* event) {
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !restyling_)
        restyle();
}

void HoursTable::restyle() {
    restyling_ = true;
    const AppColorsExtension& colors = AppColorsContext::colors(this);
    // The scrolled row paints the card's own surface, so nothing of an earlier scroll position stays.
    for (QWidget* surface : {static_cast<QWidget*>(viewport()), content_}) {
        QPalette palette = surface->palette();
        palette.setColor(QPalette::Window, colors.surface);
        surface->setPalette(palette);
        surface->setAutoFillBackground(true);
    }
    if (groupBand_)
        groupBand_->setStyleSheet(tint(colors.pastelLavender, 120));
    totalHeader_->setStyleSheet(tint(colors.pastelMint, 70) + QStringLiteral(" font-weight: 600;"));
    total_->setStyleSheet(tint(colors.pastelMint, 60, true) + QStringLiteral(" font-weight: 700;"));
    for (int index = 0; index < order_.size(); ++index) {
        const bool inGroup = index >= order_.size() - creativeCount_;
        headers_.value(order_[index])->setStyleSheet(inGroup ? tint(colors.pastelLavender, 50) : QString());
        cells_.value(order_[index])
            ->setStyleSheet(
                inGroup ? QStringLiteral("QWidget#hoursCell { %1 }").arg(tint(colors.pastelLavender, 25))
                        : QString());
    }
    restyling_ = false;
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
            cell->setObjectName(QStringLiteral("hoursCell"));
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
    restyle();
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
