#pragma once

#include "app/data/models/student.h"

#include <QHash>
#include <QList>
#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace quillory {

class PupilRow;

// The page's pupils by number, scrolling. As a panel (wide layout) it starts with "전체" and marks the
// selected pupil; as the first step of the narrow layout each row carries a chevron. Rows are made again
// only when the roster changes; counts and the selection are updated in place.
class PupilList : public QWidget {
    Q_OBJECT
public:
    enum class Style { panel, steps };

    explicit PupilList(Style style, QWidget* parent = nullptr);

    void setPupils(QList<Student> students);
    void setCounts(const QHash<QString, int>& counts);
    void setSelected(const std::optional<QString>& studentId);

    // The row of a pupil id, or of "전체" for none.
    PupilRow* rowOf(const std::optional<QString>& studentId) const;

signals:
    // None: "전체".
    void chosen(const std::optional<QString>& studentId, const QString& name);

private:
    struct Entry {
        std::optional<QString> id;
        PupilRow* row;
    };

    PupilRow* addRow(const std::optional<QString>& id, std::optional<int> number, const QString& name);

    Style style_;
    QWidget* rows_;
    QVBoxLayout* rowLayout_;
    QList<Student> students_;
    QList<Entry> entries_;
    QHash<QString, int> counts_;
    std::optional<QString> selected_;
};

}  // namespace quillory
