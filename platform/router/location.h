#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace quillory::router {

// An address inside the application: a path and its query parameters in order ("/login?demo=1").
class Location {
public:
    Location() = default;
    Location(QString path, QList<std::pair<QString, QString>> query = {});

    // An empty path counts as "/", keeping the query.
    static Location parse(const QString& text);

    const QString& path() const { return path_; }
    const QList<std::pair<QString, QString>>& query() const { return query_; }
    // The first value of a query parameter; none when it is absent.
    std::optional<QString> queryValue(const QString& name) const;

    QString toString() const;

    bool operator==(const Location&) const = default;

private:
    QString path_ = QStringLiteral("/");
    QList<std::pair<QString, QString>> query_;
};

}  // namespace quillory::router
