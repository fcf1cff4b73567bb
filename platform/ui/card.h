#pragma once

#include <QFrame>

class QHBoxLayout;
class QLabel;

namespace quillory::ui {

// A rounded panel on the theme's surface colour.
class Card : public QFrame {
    Q_OBJECT
public:
    explicit Card(QWidget* parent = nullptr);
};

// A section's heading: a title, an optional line of explanation and widgets placed at its right end.
class SectionHeader : public QWidget {
    Q_OBJECT
public:
    explicit SectionHeader(const QString& title, const QString& subtitle = {}, QWidget* parent = nullptr);
    void setTitle(const QString& title);
    void addTrailing(QWidget* widget);

private:
    QLabel* title_;
    QHBoxLayout* row_;
};

// A horizontal line in the theme's border colour.
class Divider : public QFrame {
    Q_OBJECT
public:
    explicit Divider(QWidget* parent = nullptr);
};

}  // namespace quillory::ui
