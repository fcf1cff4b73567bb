#pragma once

#include <QAbstractButton>

namespace quillory {

// One class in the specialist evaluation page's class row: its label (body text, plain) on a rounded tile.
// The shown class's chip is checked: tinted pastel blue at 22 % with a 1.5 px pastel-blue outline and a bold
// label; the others are the faint alternate surface at 60 % with a 0.8 px border and a medium label.
class ClassChip : public QAbstractButton {
    Q_OBJECT
public:
    explicit ClassChip(const QString& label, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // The label's font in the chip's present state.
    QFont labelFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
};

}  // namespace quillory
