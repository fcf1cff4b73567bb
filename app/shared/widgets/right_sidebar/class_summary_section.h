#pragma once

#include <QWidget>

class QStackedWidget;

namespace quillory {

namespace state {
class Consumer;
}
class SummaryTile;

// Today's class at a glance: three tiles with the roster, the pupils present and the absences.
class ClassSummarySection : public QWidget {
    Q_OBJECT
public:
    explicit ClassSummarySection(QWidget* parent = nullptr);

private:
    void refresh();

    state::Consumer* consumer_;
    QStackedWidget* pages_;
    QList<SummaryTile*> tiles_;
};

}  // namespace quillory
