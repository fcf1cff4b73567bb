#include "app/features/evaluation/widgets/comment_tile_list.h"

#include <QVBoxLayout>

namespace quillory {

CommentTileList::CommentTileList(QWidget* parent) : QScrollArea(parent) {
    setFocusPolicy(Qt::NoFocus);  // the comment fields take the Tab stops
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(12);
    column_->addStretch();
    setWidget(content);
    // After setWidget, which turns the filling on: the card shows through in either theme.
    content->setAutoFillBackground(false);
}

QList<EvaluationCommentTile*> CommentTileList::tiles() const {
    QList<EvaluationCommentTile*> result;
    for (int i = 0; i < column_->count(); ++i) {
        if (auto* tile = qobject_cast<EvaluationCommentTile*>(column_->itemAt(i)->widget()))
            result.append(tile);
    }
    return result;
}

EvaluationCommentTile* CommentTileList::tileFor(const QString& key) const {
    const int index = keys_.indexOf(key);
    return index < 0 ? nullptr : qobject_cast<EvaluationCommentTile*>(column_->itemAt(index)->widget());
}

void CommentTileList::setRows(const QList<Row>& rows) {
    QStringList keys;
    for (const Row& row : rows)
        keys.append(row.key);
    if (keys == keys_) {
        for (int i = 0; i < rows.size(); ++i)
            tileFor(rows.at(i).key)->setInitialText(rows.at(i).initialText);
        return;
    }
    // Another subject, area or class: every old tile goes (saving what it holds) before the new ones come.
    while (column_->count() > 1) {
        QLayoutItem* item = column_->takeAt(0);
        delete item->widget();
        delete item;
    }
    keys_ = keys;
    for (int i = 0; i < rows.size(); ++i) {
        const Row& row = rows.at(i);
        column_->insertWidget(
            i, new EvaluationCommentTile(row.label, row.subLabel, row.initialText, row.onSave, widget()));
    }
}

}  // namespace quillory
