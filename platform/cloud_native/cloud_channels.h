#pragma once

namespace quillory::engine {
class Messenger;
}

namespace quillory::cloud_native {

class CloudServices;

// The native halves of the cloud clients on the engine's channels. The services must outlive the
// messenger's use of them.
void registerCoreChannel(engine::Messenger& messenger, CloudServices& services);
void registerDatabaseChannels(engine::Messenger& messenger, CloudServices& services);
void registerAuthChannels(engine::Messenger& messenger, CloudServices& services);
void registerCloudChannels(engine::Messenger& messenger, CloudServices& services);

}  // namespace quillory::cloud_native
