#pragma once

#include <QList>
#include <QWidget>

namespace quillory {

namespace state {
class Consumer;
}
namespace ui {
class Chip;
}
class AnecdotalHeader;
class AnecdotalRecordsBody;
class DebouncedSearchField;
class AsyncBody;
class PupilList;

// The wide layout of the record page: the header with the year's count and "새 기록"; the pupil panel
// ("전체" and each pupil with a count) beside the record panel (search, kind chips, the records).
class DesktopAnecdotalRecord : public QWidget {
    Q_OBJECT
public:
    explicit DesktopAnecdotalRecord(QWidget* parent = nullptr);

    AnecdotalHeader* header() const { return header_; }
    PupilList* pupilList() const { return pupils_; }
    AsyncBody* pupilBody() const { return pupilBody_; }
    DebouncedSearchField* searchField() const { return search_; }
    AnecdotalRecordsBody* records() const { return records_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void restyleChips();

    state::Consumer* consumer_;
    AnecdotalHeader* header_;
    AsyncBody* pupilBody_;
    PupilList* pupils_;
    DebouncedSearchField* search_;
    QList<ui::Chip*> kindChips_;  // "전체", then the kinds in order
    AnecdotalRecordsBody* records_;
};

}  // namespace quillory
