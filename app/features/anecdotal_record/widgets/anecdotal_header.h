#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace quillory {

class TonePill;
namespace ui {
class IconButton;
}

// A header of the record page: the history icon (or, on the narrow layout's second step, a back arrow),
// a title, an optional count badge, and at the far end the filled button "새 기록".
class AnecdotalHeader : public QWidget {
    Q_OBJECT
public:
    AnecdotalHeader(const QString& title, bool backArrow, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setBadge(const QString& text);
    QString badgeText() const;
    QPushButton* newRecordButton() const { return newRecord_; }

signals:
    void newRecordRequested();
    void backRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void restyle();

    QLabel* title_;
    TonePill* badge_;
    QPushButton* newRecord_;
};

}  // namespace quillory
