#pragma once

// Everything needed to declare, watch and test providers.
#include "platform/state/async_value.h"
#include "platform/state/consumer.h"
#include "platform/state/family.h"
#include "platform/state/future_provider.h"
#include "platform/state/notifier_provider.h"
#include "platform/state/provider.h"
#include "platform/state/provider_container.h"
#include "platform/state/provider_scope.h"
#include "platform/state/ref.h"
#include "platform/state/state_provider.h"
#include "platform/state/stream_ops.h"
#include "platform/state/stream_provider.h"
