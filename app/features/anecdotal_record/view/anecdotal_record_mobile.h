#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class QStackedLayout;

namespace quillory {

namespace state {
class Consumer;
}
class AnecdotalHeader;
class AnecdotalRecordsBody;
class AsyncBody;
class PupilList;

// The narrow layout of the record page, in two steps: the pupils with their counts, then the records of
// the pupil opened. Which pupil is open is this view's own; the page's selected pupil follows it and
// stays when the back arrow returns to the pupils, so "새 기록" there presets it.
class MobileAnecdotalRecord : public QWidget {
    Q_OBJECT
public:
    explicit MobileAnecdotalRecord(QWidget* parent = nullptr);

    bool showsPupil() const { return openId_.has_value(); }
    AnecdotalHeader* listHeader() const { return listHeader_; }
    AnecdotalHeader* pupilHeader() const { return pupilHeader_; }
    PupilList* pupilList() const { return pupils_; }
    AsyncBody* pupilBody() const { return pupilBody_; }
    AnecdotalRecordsBody* records() const { return records_; }

private:
    void refresh();
    void open(const QString& id, const QString& name);
    void goBack();

    state::Consumer* consumer_;
    QStackedLayout* steps_;
    QWidget* listStep_;
    QWidget* pupilStep_;
    AnecdotalHeader* listHeader_;
    AsyncBody* pupilBody_;
    PupilList* pupils_;
    AnecdotalHeader* pupilHeader_ = nullptr;
    AnecdotalRecordsBody* records_;
    std::optional<QString> openId_;
    QString openName_;
};

}  // namespace quillory
