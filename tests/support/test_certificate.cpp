#include "tests/support/test_certificate.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <stdexcept>

namespace quillory::test {

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the test certificate");
    return file.readAll();
}

TestCertificate makeCertificate() {
    // The folder and both files are deleted when this function returns, after they have been read.
    QTemporaryDir dir;
    const QString keyPath = dir.filePath(QStringLiteral("key.pem"));
    const QString certificatePath = dir.filePath(QStringLiteral("certificate.pem"));
    QProcess openssl;
    openssl.start(
        QStringLiteral("openssl"),
        {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
         QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
         QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
         QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
         QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"), keyPath,
         QStringLiteral("-out"), certificatePath});
    // Waits up to 30 s. A timeout, an openssl that fails to start, or a nonzero exit all throw
    // with openssl's error output.
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
        throw std::runtime_error("openssl could not make the test certificate: " +
                                 openssl.readAllStandardError().toStdString());
    }
    // The key is parsed as EC to match the generated key; a null result means a file did not
    // parse.
    TestCertificate made{QSslCertificate(readAll(certificatePath)), QSslKey(readAll(keyPath), QSsl::Ec)};
    if (made.certificate.isNull() || made.key.isNull())
        throw std::runtime_error("the test certificate is unreadable");
    return made;
}

}  // namespace

const TestCertificate& TestCertificate::forLoopback() {
    // A function-local static is initialised once even across threads. If makeCertificate throws,
    // the next call tries again.
    static const TestCertificate certificate = makeCertificate();
    return certificate;
}

}  // namespace quillory::test
