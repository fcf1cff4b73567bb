#pragma once

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QUrl>

namespace quillory::ui {

// Makes font families of a web-font service available to the application. A family that is already
// available (shipped or installed) is left as it is; another is loaded from the disk cache when it was
// fetched before, else fetched in the background (style sheet, then font file) and
// cached. Nothing waits for it, and failures (offline, a bad reply) leave the family simply unavailable.
class WebFontLoader : public QObject {
    Q_OBJECT
public:
    // `serviceAddress` answers "?family=<name>:wght@<weight>" with a style sheet naming the font file.
    WebFontLoader(QUrl serviceAddress, QString cacheFolder, QObject* parent = nullptr);

    // Starts loading without waiting; a family and weight asked for before is not loaded again.
    void request(const QString& family, int weight);
    // Loads one family's weight; true when the family is available to the application.
    QCoro::Task<bool> load(QString family, int weight);

    QString cacheFilePath(const QString& family, int weight) const;

private:
    QCoro::Task<QByteArray> fetch(QUrl address);

    QUrl serviceAddress_;
    QString cacheFolder_;
    QNetworkAccessManager network_;
    QSet<QString> requested_;
};

}  // namespace quillory::ui
