#pragma once

#include <QCoroTask>

namespace quillory::cloud {
class CloudApp;
}

namespace quillory {

// Start-up of the cloud clients with the built-in options: once per process, before any repository.
class FirebaseService {
public:
    // A second call does nothing; a failure leaves the service uninitialised and reaches the caller.
    static QCoro::Task<> initialize(cloud::CloudApp* app);
    static bool isInitialized();
};

}  // namespace quillory
