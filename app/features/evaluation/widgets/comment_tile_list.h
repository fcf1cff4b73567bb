#pragma once

#include "app/features/evaluation/widgets/evaluation_comment_tile.h"

#include <QList>
#include <QScrollArea>
#include <QString>

class QVBoxLayout;

namespace quillory {

// One comment tile per row, 12 px apart, scrolling. A tile lives as long as its key: rows under new keys
// replace the tiles (which save pending text as they go); a row under the same key updates its stored text.
class CommentTileList : public QScrollArea {
    Q_OBJECT
public:
    struct Row {
        QString key;
        QString label;
        QString subLabel;
        QString initialText;
        EvaluationCommentTile::SaveAction onSave;
    };

    explicit CommentTileList(QWidget* parent = nullptr);

    void setRows(const QList<Row>& rows);
    QList<EvaluationCommentTile*> tiles() const;
    EvaluationCommentTile* tileFor(const QString& key) const;

private:
    QVBoxLayout* column_;
    QStringList keys_;
};

}  // namespace quillory
