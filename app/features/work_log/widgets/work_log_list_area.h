#pragma once

#include "app/data/models/work_log_entry.h"
#include "platform/state/async_value.h"

#include <QWidget>

#include <optional>

class QLabel;
class QStackedWidget;

namespace quillory {
class GlyphLabel;
}

namespace quillory {

class WorkLogTileList;

// Where the entries are listed: a spinner while the first list loads, the failure, a hint when nothing
// is listed, else the tiles.
class WorkLogListArea : public QWidget {
    Q_OBJECT
public:
    struct Texts {
        QString failurePrefix;  // "로드 실패: " or "오류: "
        bool richHint = true;   // an icon and, for an empty work log, a second line
    };

    WorkLogListArea(Texts texts, QWidget* parent = nullptr);

    // `hidden`: entries exist or a filter or search is set, so the hint says none match.
    void show(const state::AsyncValue<QList<WorkLogEntry>>& all, const QList<WorkLogEntry>& listed,
              bool hidden, const std::optional<QString>& highlighted);
    WorkLogTileList* tiles() const { return tiles_; }
    QString hintText() const;

signals:
    void entryTapped(const QString& id);

private:
    QWidget* buildHint();

    Texts texts_;
    QStackedWidget* stack_;
    QWidget* loading_;
    QLabel* failure_;
    QWidget* hint_;
    GlyphLabel* hintIcon_ = nullptr;
    QLabel* hintLine_;
    QLabel* hintSecondLine_ = nullptr;
    WorkLogTileList* tiles_;
};

}  // namespace quillory
