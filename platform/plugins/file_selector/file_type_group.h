#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace quillory::plugins {

// A choice of the save-file dialog's type list: "Excel (xlsx)" with {"xlsx"}; no extensions means
// any file. As a channel value: {"label": text, "extensions": [text, ...]}.
struct FileTypeGroup {
    QString label;
    QStringList extensions;

    friend bool operator==(const FileTypeGroup&, const FileTypeGroup&) = default;
};

inline QVariantList typeGroupsValue(const QList<FileTypeGroup>& groups) {
    QVariantList value;
    for (const auto& group : groups) {
        value << QVariantMap{{"label", group.label}, {"extensions", group.extensions}};
    }
    return value;
}

inline QList<FileTypeGroup> typeGroupsFrom(const QVariant& value) {
    QList<FileTypeGroup> groups;
    for (const QVariant& entry : value.toList()) {
        const QVariantMap map = entry.toMap();
        groups.append({map.value("label").toString(), map.value("extensions").toStringList()});
    }
    return groups;
}

}  // namespace quillory::plugins
