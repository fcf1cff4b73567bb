#pragma once

#include "app/data/models/neis_school.h"

#include <QAbstractButton>

namespace quillory {

// One school of the search results: its name and kind on the first line, the education office and the
// address on the second. A tap picks it.
class SchoolTile : public QAbstractButton {
    Q_OBJECT
public:
    explicit SchoolTile(NeisSchool school, QWidget* parent = nullptr);

    const NeisSchool& school() const { return school_; }
    QSize sizeHint() const override;

signals:
    void picked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString secondLine() const;

    NeisSchool school_;
};

}  // namespace quillory
