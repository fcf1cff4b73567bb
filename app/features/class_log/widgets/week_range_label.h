#pragma once

#include <QWidget>

namespace quillory {

// The week shown, in a pill at most 260 px wide: the full label when it fits (and short is not forced),
// otherwise the short one, elided as a last resort.
class WeekRangeLabel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 260;

    explicit WeekRangeLabel(QWidget* parent = nullptr);

    void setLabels(const QString& fullLabel, const QString& shortLabel);
    void setForceShort(bool forceShort);
    void setDense(bool dense);
    // The text shown at the current width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int sidePadding() const { return dense_ ? 8 : 16; }
    QFont labelFont() const;
    void updateName();

    QString full_;
    QString short_;
    bool forceShort_ = false;
    bool dense_ = false;
};

}  // namespace quillory
