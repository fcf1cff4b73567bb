#pragma once

#include <QMap>
#include <QScrollArea>
#include <QStringList>

class QHBoxLayout;
class QLabel;

namespace quillory {

namespace ui {
class FlowLayout;
}
class HoursField;

// The hour fields of one semester side by side, a header above each and the total at the end. Columns
// that do not fit the card's width wrap onto the next line (the 창체 group and the total each stay
// whole); only a card narrower than one of those scrolls sideways. With a group row, the 창체 subjects
// carry a "창체" band above them. Fields are kept per subject while their column stays, so a focused
// field is never made anew.
class HoursTable : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kColumnWidth = 72;
    static constexpr int kTotalWidth = 80;

    HoursTable(bool groupRow, QWidget* parent = nullptr);

    // Regular columns, then the 창체 group (only with a group row).
    void setColumns(const QStringList& regular, const QStringList& creative);
    QStringList columns() const { return order_; }
    HoursField* field(const QString& subject) const { return fields_.value(subject); }
    const QMap<QString, HoursField*>& fields() const { return fields_; }
    void setTotal(int total);
    QString totalText() const;
    void setEditable(bool editable);
    bool hasGroupBand() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void edited(const QString& subject, const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A subject's header over its field; `bandRoom` leaves room above for the group band.
    QWidget* makeColumn(const QString& subject, bool bandRoom);
    void place();
    void alignTotalWithFields();

    bool groupRow_;
    bool editable_ = true;
    QWidget* content_;
    ui::FlowLayout* flow_;
    QWidget* group_ = nullptr;  // the 창체 band over its columns
    QHBoxLayout* groupColumns_ = nullptr;
    QWidget* totalColumn_;
    QWidget* totalCell_;
    QLabel* total_;
    QStringList order_;
    int creativeCount_ = 0;
    QMap<QString, HoursField*> fields_;
    QMap<QString, QWidget*> columns_;
};

}  // namespace quillory
