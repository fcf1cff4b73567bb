#pragma once

#include "app/data/models/evaluation_area.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QString>

#include <optional>

class QHBoxLayout;

namespace quillory {

namespace ui {
class Chip;
}

// A subject's areas as a sideways-scrolling row of chips, each with its "영역 관리" menu (rename, delete),
// and the "영역 추가" button after them. It only reports; the page decides and writes.
class EvaluationAreaTabBar : public QScrollArea {
    Q_OBJECT
public:
    explicit EvaluationAreaTabBar(QWidget* parent = nullptr);

    void setAreas(const QList<EvaluationArea>& areas, const std::optional<QString>& selectedAreaId);
    ui::Chip* chipFor(const QString& areaId) const;

signals:
    void selectRequested(const QString& areaId);
    void addRequested();
    void renameRequested(const EvaluationArea& area);
    void deleteRequested(const EvaluationArea& area);

private:
    QWidget* makeChip(const EvaluationArea& area, bool selected);
    QCoro::Task<> openMenu(QPointer<QWidget> anchor, EvaluationArea area);

    QHBoxLayout* row_;
    QList<EvaluationArea> areas_;
    std::optional<QString> selected_;
};

}  // namespace quillory
