/*
 * Rewrites the display text of the type and date columns of a QFileSystemModel source. Every other
 * role and column passes through unchanged.
 */
#include "platform/plugins/file_selector/file_list_columns.h"

#include <QDateTime>
#include <QFileSystemModel>
#include <QLocale>

namespace quillory::plugins {
namespace {

// The file model's columns.
constexpr int kTypeColumn = 2;
// QFileSystemModel's columns are name, size, type and date modified, in that order.
constexpr int kDateColumn = 3;

}  // namespace

QVariant FileListColumns::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    // Any other source model, role or column keeps the source's own data.
    if (!files || role != Qt::DisplayRole || (index.column() != kTypeColumn && index.column() != kDateColumn))
        return QIdentityProxyModel::data(index, role);
    const QModelIndex file = mapToSource(index);
    if (index.column() == kTypeColumn)
        return files->isDir(file) ? QStringLiteral("폴더") : files->type(file);
    const QDateTime modified = files->lastModified(file);
    // QLocale() is the default locale rather than the system's, so dates follow the program's
    // language. A file without a valid time shows blank.
    return modified.isValid() ? QLocale().toString(modified, QLocale::ShortFormat) : QString();
}

}  // namespace quillory::plugins
