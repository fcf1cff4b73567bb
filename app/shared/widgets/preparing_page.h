#pragma once

#include <QWidget>

namespace quillory {

// A page whose screen comes later: its name and "준비 중".
class PreparingPage : public QWidget {
    Q_OBJECT
public:
    explicit PreparingPage(const QString& title, QWidget* parent = nullptr);
};

}  // namespace quillory
