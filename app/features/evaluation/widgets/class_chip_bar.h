#pragma once

#include "app/data/models/specialist_class.h"
#include "app/features/evaluation/providers/specialist_evaluation_providers.h"

#include <QList>
#include <QScrollArea>

#include <optional>

class QHBoxLayout;

namespace quillory {

class ClassChip;

// The specialist teacher's classes as a sideways-scrolling row of chips; the shown class's chip is kept in
// sight whenever the shown class changes.
class ClassChipBar : public QScrollArea {
    Q_OBJECT
public:
    explicit ClassChipBar(QWidget* parent = nullptr);

    void setClasses(const QList<SpecialistClass>& classes, const std::optional<EvalClassKey>& shown);
    ClassChip* chipFor(const EvalClassKey& key) const;

signals:
    void classChosen(const EvalClassKey& key);

private:
    void revealSelected();

    QHBoxLayout* row_;
    QList<SpecialistClass> classes_;
    std::optional<EvalClassKey> shown_;
    bool revealed_ = false;
};

}  // namespace quillory
