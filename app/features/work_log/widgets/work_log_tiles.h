#pragma once

#include "app/data/models/work_log_entry.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QHash>
#include <QListView>
#include <QStyledItemDelegate>

#include <optional>

namespace quillory {

// The listed entries with the one-line preview of each body, made once per entry and change time.
class WorkLogListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { EntryRole = Qt::UserRole + 1, PreviewRole, SelectedRole };
    // The longest preview a tile keeps: two lines of a tile never show more.
    static constexpr int kPreviewKept = 400;

    using QAbstractListModel::QAbstractListModel;

    void setEntries(const QList<WorkLogEntry>& entries);
    void setSelectedId(const std::optional<QString>& id);
    const QList<WorkLogEntry>& entries() const { return entries_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct CachedPreview {
        std::optional<QDateTime> updatedAt;
        QString content;
        QString preview;
    };
    QString previewOf(const WorkLogEntry& entry) const;

    QList<WorkLogEntry> entries_;
    std::optional<QString> selectedId_;
    mutable QHash<QString, CachedPreview> previews_;
};

// Paints one entry as a tile: category badge and creation date, title, preview, deadline.
class WorkLogTileDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kGap = 8;

    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The scrolling list of tiles; a tile is a list item named by its title.
class WorkLogTileList : public QListView {
    Q_OBJECT
public:
    explicit WorkLogTileList(QWidget* parent = nullptr);

    WorkLogListModel* listModel() const { return model_; }

signals:
    void entryTapped(const QString& id);

private:
    WorkLogListModel* model_;
};

}  // namespace quillory
