/*
 * Lays out a sideways-scrolling table of per-subject hour fields in a flow layout that wraps
 * columns to the width, with an optional group holding the creative subjects under a band and the
 * total column always last. setColumns keeps every column whose subject stays, deletes those whose
 * subject left and builds the new ones with makeColumn; place() then empties the flow and group
 * layouts and adds the columns again in order, followed by the group and the total. The height is
 * derived from the width through the flow layout, and the total cell's height is matched to a
 * field's size hint.
 */
#include "app/features/class_management/widgets/hours_table.h"

#include "app/core/theme/app_colors_extension.h"
#include "app/features/class_management/widgets/hours_pieces.h"
#include "app/shared/widgets/elided_label.h"
#include "platform/ui/flow_layout.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

namespace quillory {

namespace {

// Shared by columnLayout and CreativeGroup: the band room left above regular columns equals the
// band's height, so all headers stand level.
constexpr int kGroupRowHeight = 22;
constexpr int kHeaderHeight = 32;
constexpr int kHeaderGap = 4;
constexpr int kLineGap = 8;

// A column of the table: with a group row, room for the band; a header; the input cell below it.
QVBoxLayout* columnLayout(QWidget* column, bool bandRoom) {
    // Zero margins and spacing, so only the explicit spacings place the header and field; with
    // bandRoom the first spacing is exactly the band's height.
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (bandRoom)
        layout->addSpacing(kGroupRowHeight);
    return layout;
}

// The 창체 group: its band over its columns, which stand on a faint lavender.
class CreativeGroup : public QWidget {
public:
    explicit CreativeGroup(QWidget* parent) : QWidget(parent) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        // The band is a tint of alpha 120 over the group's whole width; its fixed height is the
        // room other columns leave.
        band_ = new TintLabel(QStringLiteral("창체"), &AppColorsExtension::pastelLavender, 120, this);
        band_->setFixedHeight(kGroupRowHeight);
        column->addWidget(band_);
        columns_ = new QHBoxLayout;
        columns_->setSpacing(0);
        column->addLayout(columns_);
    }
    QHBoxLayout* columns() const { return columns_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QColor tint = AppColorsContext::colors(this).pastelLavender;
        tint.setAlpha(40);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tint);
        // The faint tint (alpha 40) covers only the part below the band, so the band keeps its own
        // stronger tint.
        painter.drawRoundedRect(QRectF(rect().adjusted(0, band_->height(), 0, 0)), 6, 6);
    }

private:
    QLabel* band_;
    QHBoxLayout* columns_;
};

// The rows on the card's surface.
class HoursRows : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        // The colour is looked up at paint time, so the rows follow a theme change without
        // restyling.
        QPainter(this).fillRect(rect(), AppColorsContext::colors(this).surface);
    }
};

}  // namespace

// Nothing is placed here beyond the total column; place() adds the columns, the group and the
// total once setColumns runs.
HoursTable::HoursTable(bool groupRow, QWidget* parent) : QScrollArea(parent), groupRow_(groupRow) {
    setFocusPolicy(Qt::NoFocus);  // the hour fields take the Tab stops
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // No vertical scrolling: heightForWidth asks for the full height. Only a width below the flow
    // layout's minimum scrolls sideways.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    content_ = new HoursRows;
    flow_ = new ui::FlowLayout(content_, 0, kLineGap);
    setWidget(content_);

    // Without a group row, group_ and groupColumns_ stay null, and place() and hasGroupBand test
    // them before use.
    if (groupRow_) {
        auto* group = new CreativeGroup(content_);
        group_ = group;
        groupColumns_ = group->columns();
    }
    totalColumn_ = new QWidget(content_);
    totalColumn_->setFixedWidth(kTotalWidth);
    QVBoxLayout* column = columnLayout(totalColumn_, groupRow_);
    // 2 + (kHeaderHeight − 4) + 2 equals kHeaderHeight, then kHeaderGap follows: 2 + 28 + 2 + 4 =
    // 36 = 32 + 4, so the total cell starts where the fields start in the other columns.
    column->addSpacing(2);
    auto* header = new TintLabel(QStringLiteral("총계"), &AppColorsExtension::pastelMint, 70, totalColumn_);
    header->setFixedSize(kTotalWidth - 8, kHeaderHeight - 4);
    column->addWidget(header, 0, Qt::AlignHCenter);
    column->addSpacing(2 + kHeaderGap);
    // Its height is set by alignTotalWithFields, not here.
    totalCell_ = new QWidget(totalColumn_);
    auto* cell = new QVBoxLayout(totalCell_);
    cell->setContentsMargins(0, 0, 0, 0);
    auto* total = new TintLabel(QStringLiteral("0"), &AppColorsExtension::pastelMint, 60, totalCell_);
    total->setChip(true);
    total->setAccessibleName(QStringLiteral("총계"));
    total->setFixedSize(kTotalWidth - 8, 32);
    cell->addWidget(total, 0, Qt::AlignCenter);
    column->addWidget(totalCell_);
    total_ = total;
}

// The column is parented to content_ but joins no layout until place() adds it. The field starts
// enabled only as editable_ stands, so columns made after setEditable(false) stay disabled too.
QWidget* HoursTable::makeColumn(const QString& subject, bool bandRoom) {
    auto* column = new QWidget(content_);
    column->setFixedWidth(kColumnWidth);
    QVBoxLayout* layout = columnLayout(column, bandRoom);
    auto* header = new ElidedLabel(subject, column);
    if (groupRow_)  // the homeroom table names cut subjects in full
        header->setToolTip(subject);
    header->setAlignment(Qt::AlignCenter);
    header->setFixedSize(kColumnWidth, kHeaderHeight);
    layout->addWidget(header);
    layout->addSpacing(kHeaderGap);
    auto* field = new HoursField(subject, column);
    field->setEnabled(editable_);
    layout->addWidget(field, 0, Qt::AlignHCenter);
    // A subject names one field; the lambda copies the subject, so `edited` carries it even after
    // later columns change.
    fields_.insert(subject, field);
    connect(field, &QLineEdit::textEdited, this,
            [this, subject](const QString& text) { emit edited(subject, text); });
    return column;
}

void HoursTable::setColumns(const QStringList& regular, const QStringList& creative) {
    const QStringList order = regular + creative;
    // The creative subjects are the tail of order, so an equal order and creative count mean an
    // identical split and nothing to rebuild.
    if (order == order_ && creativeCount_ == creative.size())
        return;
    for (auto field = fields_.begin(); field != fields_.end();) {
        if (order.contains(field.key())) {
            ++field;
            continue;
        }
        // Deleting the column also deletes its field, a child of it; the field's entry is erased
        // from fields_ at the same step.
        delete columns_.take(field.key());
        field = fields_.erase(field);
    }
    // Columns kept from before are reused as they are; only subjects without a column get one.
    for (const QString& subject : order) {
        // The 창체 group's columns stand under its band; the others leave room for it.
        if (!columns_.contains(subject))
            columns_.insert(subject, makeColumn(subject, groupRow_ && !creative.contains(subject)));
    }
    order_ = order;
    creativeCount_ = creative.size();
    place();
}

void HoursTable::place() {
    // Deleting a taken layout item frees only the item; the widgets stay children of content_ and
    // are added again below.
    while (QLayoutItem* item = flow_->takeAt(0))
        delete item;
    if (groupColumns_) {
        while (QLayoutItem* item = groupColumns_->takeAt(0))
            delete item;
    }
    // Example: with five subjects and two creative, indices 0 to 2 go to the flow and 3 to 4 into
    // the group.
    const int regularCount = order_.size() - creativeCount_;
    for (int index = 0; index < regularCount; ++index)
        flow_->addWidget(columns_.value(order_[index]));
    if (group_) {
        for (int index = regularCount; index < order_.size(); ++index)
            groupColumns_->addWidget(columns_.value(order_[index]));
        // The group stays in the flow while hidden, so the total keeps its place after it.
        group_->setVisible(creativeCount_ > 0);
        flow_->addWidget(group_);
    }
    flow_->addWidget(totalColumn_);
    // Chain the fields' Tab order as the columns read.
    for (int index = 1; index < order_.size(); ++index)
        QWidget::setTabOrder(fields_.value(order_[index - 1]), fields_.value(order_[index]));
    alignTotalWithFields();
    updateGeometry();
}

// The total stands level with the fields, whose height follows the theme's text size.
void HoursTable::alignTotalWithFields() {
    // With no fields the total cell keeps its last height.
    if (fields_.isEmpty())
        return;
    HoursField* field = fields_.first();
    // Polishing first lets sizeHint reflect the applied style and font before it is read.
    field->ensurePolished();
    totalCell_->setFixedHeight(field->sizeHint().height());
}

void HoursTable::changeEvent(QEvent* event) {
    QScrollArea::changeEvent(event);
    // A style or font change alters the fields' height, so the total is matched again.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        alignTotalWithFields();
}

// The flow is measured at no less than its minimum width; example: minimum 200 and width 150 give
// the height at 200 plus the horizontal scroll bar, which will then show.
int HoursTable::heightForWidth(int width) const {
    const int widest = flow_->minimumSize().width();
    const int height = flow_->heightForWidth(qMax(width, widest));
    return width < widest ? height + horizontalScrollBar()->sizeHint().height() : height;
}

QSize HoursTable::sizeHint() const {
    const QSize line = flow_->sizeHint();
    // The height goes through heightForWidth so the two never disagree at the hinted width.
    return {line.width(), heightForWidth(line.width())};
}

// Never wider than one column: the card narrows it and the columns wrap. Its height follows its width
// (heightForWidth); a least height of all the lines of the narrowest width would hold the page that tall.
QSize HoursTable::minimumSizeHint() const {
    return {kColumnWidth, sizeHint().height()};
}

void HoursTable::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // Another width may wrap the columns onto more or fewer lines.
    if (height() != heightForWidth(width()))
        updateGeometry();
}

void HoursTable::setTotal(int total) {
    total_->setText(QString::number(total));
}

QString HoursTable::totalText() const {
    return total_->text();
}

void HoursTable::setEditable(bool editable) {
    // Stored so columns made later start in the same state.
    editable_ = editable;
    for (HoursField* field : std::as_const(fields_))
        field->setEnabled(editable);
}

bool HoursTable::hasGroupBand() const {
    // True only with a group row and at least one creative subject, the same case in which place()
    // shows the group.
    return group_ && creativeCount_ > 0;
}

}  // namespace quillory
