#pragma once

#include <QSslCertificate>
#include <QSslKey>

namespace quillory::test {

// A throwaway self-signed certificate for 127.0.0.1, made with the openssl command once per test program.
struct TestCertificate {
    QSslCertificate certificate;
    QSslKey key;

    static const TestCertificate& forLoopback();
};

}  // namespace quillory::test
