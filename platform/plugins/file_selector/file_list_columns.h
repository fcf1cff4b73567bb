#pragma once

#include <QIdentityProxyModel>

namespace quillory::plugins {

// The save dialog's file list with its type and date columns in the program's language: Qt's file model
// names every folder "Folder" (its Korean texts lack the word) and writes dates in the system's locale
// rather than the program's default one. Names, sizes and sorting are the file model's.
class FileListColumns final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

}  // namespace quillory::plugins
