#pragma once

#include <QMap>
#include <QScrollArea>
#include <QStringList>

class QGridLayout;
class QLabel;

namespace quillory {

class HoursField;

// The hour fields of one semester side by side, a header above each and the total at the end, scrolled
// sideways when wider than the card. With a group row, the 창체 subjects carry a "창체" band above them.
// Fields are kept per subject while their column stays, so a focused field is never made anew.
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

signals:
    void edited(const QString& subject, const QString& text);

private:
    void place();
    QRect groupArea() const;

    bool groupRow_;
    bool editable_ = true;
    QWidget* content_;
    QGridLayout* grid_;
    QLabel* groupBand_ = nullptr;
    QLabel* totalHeader_;
    QLabel* total_;
    QStringList order_;
    int creativeCount_ = 0;
    QMap<QString, HoursField*> fields_;
    QMap<QString, QLabel*> headers_;
    QMap<QString, QWidget*> cells_;
};

}  // namespace quillory
