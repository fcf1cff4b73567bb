#pragma once

#include "app/data/models/anecdotal_record.h"
#include "app/data/models/student.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QListView>
#include <QStyledItemDelegate>

namespace quillory {

// The pupil a record names: "<number>. <name>", or "(삭제된 학생)" when the id is not on the roster (a
// removed pupil, or the roster still loading).
QString anecdotalPupilText(const QHash<QString, Student>& pupils, const QString& studentId);

// The records a list shows, each with its pupil looked up once per delivery.
class AnecdotalRecordListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { KindRole = Qt::UserRole + 1, PupilRole, DateRole, ContentRole };

    using QAbstractListModel::QAbstractListModel;

    void setRecords(QList<AnecdotalRecord> records, QHash<QString, Student> pupils);
    const AnecdotalRecord& recordAt(int row) const { return records_.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<AnecdotalRecord> records_;
    QHash<QString, Student> pupils_;
};

// Paints one record tile: an edge bar in the kind's colour; the kind's badge, the pupil in bold and the
// date "yyyy-MM-dd (E)" at the far end; below, the whole content, wrapped, never shortened.
class AnecdotalRecordTileDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The record tiles of a list; only the tiles in view are painted. A click, Enter or Space on a tile asks for
// its record to be opened.
class AnecdotalRecordList : public QListView {
    Q_OBJECT
public:
    explicit AnecdotalRecordList(QWidget* parent = nullptr);

    AnecdotalRecordListModel* records() const { return model_; }
    void setRecords(QList<AnecdotalRecord> records, QHash<QString, Student> pupils);

signals:
    void recordOpened(const AnecdotalRecord& record);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    AnecdotalRecordListModel* model_;
};

}  // namespace quillory
