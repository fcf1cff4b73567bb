#pragma once

namespace quillory::engine {
class Messenger;
}

namespace quillory::cloud_native {

class CloudServices;
class StoreRefused;

// The native halves of the cloud clients on the engine's channels. The services must outlive the
// messenger's use of them.
void registerCoreChannel(engine::Messenger& messenger, CloudServices& services);
void registerDatabaseChannels(engine::Messenger& messenger, CloudServices& services);
void registerAuthChannels(engine::Messenger& messenger, CloudServices& services);
void registerCloudChannels(engine::Messenger& messenger, CloudServices& services);
// In place of every channel when the store was refused: start-up fails with why and where.
void registerRefusedCoreChannel(engine::Messenger& messenger, const StoreRefused& refusal);

}  // namespace quillory::cloud_native
