#pragma once

#include "platform/cloud_native/cloud_services.h"

#include <chrono>
#include <memory>
#include <optional>

namespace quillory::host {

// How this start of the program goes on: it runs on the store, it shows why the store was refused, or it
// has handed over to the copy already running on the store.
struct StoreStart {
    std::unique_ptr<cloud_native::CloudServices> services;
    std::optional<cloud_native::StoreRefused> refusal;
    bool handedOver = false;
};

// Opens the store. While another program holds its lock, asks the copy of this program running on it to
// show its window instead. The lock alone decides which copy runs: a start that finds it taken retries
// until the holder answers or the lock comes free; a holder that never answers (another program) ends
// in the refusal InUse once `patience` has passed.
StoreStart openStoreOrHandOver(const cloud_native::CloudServicesOptions& options,
                               std::chrono::milliseconds patience);

}  // namespace quillory::host
