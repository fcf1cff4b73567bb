#pragma once

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <optional>

namespace quillory::test {

// A copy of the built program in a temporary folder with `app` (if any) as its data/app.so, run with
// home, data, configuration and cache folders of its own so that it never touches the user's.
class ProgramBundle {
public:
    ProgramBundle(const QString& builtBundle, const std::optional<QString>& app) {
        const QDir built(builtBundle);
        const QDir bundle(path("bundle"));
        bundle.mkpath("data");
        // A copy, not a link: the program finds lib/ and data/ next to its own real path.
        QFile::copy(built.filePath("quillory"), bundle.filePath("quillory"));
        QFile::link(built.filePath("lib"), bundle.filePath("lib"));
        if (built.exists("data/assets"))
            QFile::link(built.filePath("data/assets"), bundle.filePath("data/assets"));
        if (app)
            QFile::link(*app, bundle.filePath("data/app.so"));

        environment_ = QProcessEnvironment::systemEnvironment();
        if (!environment_.contains("QT_QPA_PLATFORM"))
            environment_.insert("QT_QPA_PLATFORM", "offscreen");
        for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
            const QString folder = path(QStringLiteral("home/") + QString::fromLatin1(variable));
            QDir().mkpath(folder);
            environment_.insert(QString::fromLatin1(variable), folder);
        }
    }

    QString program() const { return path("bundle/quillory"); }
    // A path inside the temporary folder.
    QString path(const QString& name) const { return folder_.filePath(name); }
    QProcessEnvironment& environment() { return environment_; }

private:
    QTemporaryDir folder_;
    QProcessEnvironment environment_;
};

}  // namespace quillory::test
