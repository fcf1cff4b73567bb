#pragma once

#include <QObject>

#include <functional>

class QLineEdit;

namespace quillory {

// The keys of a pupil table's text cells, installed on each cell: Ctrl+V pastes the clipboard's text from
// that cell (the cell's own paste does not run) and Enter moves on to the next row. A syllable still being
// composed is committed first, so nothing typed is lost. Other keys pass on; Tab moves as usual.
class PupilCellKeys : public QObject {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(QLineEdit* cell, const QString& clipboardText)> paste;
        std::function<void(QLineEdit* cell)> nextRow;
    };

    PupilCellKeys(Actions actions, QObject* parent);
    void watch(QLineEdit* cell);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Actions actions_;
};

}  // namespace quillory
