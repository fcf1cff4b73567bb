#pragma once

#include <QTimer>
#include <QWidget>

class QVBoxLayout;

namespace quillory {

namespace state {
class Consumer;
}
namespace ui {
class TextField;
}

// "학생 검색 + 출결": a field that searches the roster by name or number 300 ms after typing pauses, and
// up to five matching pupils. The text lives in studentSearchQueryProvider, so it survives a rebuild.
class StudentSearchSection : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDebounceMs = 300;

    explicit StudentSearchSection(QWidget* parent = nullptr);

    ui::TextField* field() const { return field_; }

private:
    void refresh();

    state::Consumer* consumer_;
    ui::TextField* field_;
    QVBoxLayout* results_;
    QTimer debounce_;
};

}  // namespace quillory
