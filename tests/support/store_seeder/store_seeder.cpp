// Prepares a store the real program starts on: creates an account, leaves it signed in, and writes the
// documents of a JSON file, with "{uid}" in their paths replaced by the account's id.
//   quillory_store_seeder <data folder> <seed file>
// The seed file: {"email": "...", "password": "...", "documents": {"<path>": {<fields>}, ...}}; whole
// numbers are stored as integers.

#include "platform/cloud_native/cloud_services.h"
#include "platform/cloud_native/document_path.h"
#include "platform/cloud_native/write_operation.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdio>
#include <exception>

using namespace quillory::cloud_native;

namespace {

// JSON numbers arrive as doubles; the program reads counts and numbers as integers.
QVariant storedValue(const QVariant& value) {
    if (value.typeId() == QMetaType::Double) {
        const double number = value.toDouble();
        if (std::trunc(number) == number)
            return QVariant::fromValue(static_cast<qint64>(number));
    }
    if (value.typeId() == QMetaType::QVariantMap) {
        QVariantMap map = value.toMap();
        for (QVariant& entry : map)
            entry = storedValue(entry);
        return map;
    }
    if (value.typeId() == QMetaType::QVariantList) {
        QVariantList list = value.toList();
        for (QVariant& entry : list)
            entry = storedValue(entry);
        return list;
    }
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: quillory_store_seeder <data folder> <seed file>\n");
        return 2;
    }
    try {
        QFile file(QString::fromLocal8Bit(argv[2]));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read the seed file");
        const QVariantMap seed = QJsonDocument::fromJson(file.readAll()).object().toVariantMap();

        CloudServicesOptions options = CloudServicesOptions::fromSettings();
        options.dataFolder = QString::fromLocal8Bit(argv[1]);
        options.preferencesFile.clear();
        CloudServices services(options);
        const QString uid = services.accounts()
                                .createUser(seed.value("email").toString(), seed.value("password").toString())
                                .account.uid;

        QList<WriteOperation> writes;
        const QVariantMap documents = seed.value("documents").toMap();
        for (auto document = documents.cbegin(); document != documents.cend(); ++document) {
            QString path = document.key();
            path.replace(QStringLiteral("{uid}"), uid);
            writes.append(WriteOperation{WriteOperation::Kind::Set, parseDocumentPath(path),
                                         storedValue(document.value()).toMap()});
        }
        services.store().commit(writes);
        std::printf("%s\n", qPrintable(uid));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillory_store_seeder: %s\n", error.what());
        return 1;
    }
}
