#pragma once

#include "engine/scene/Component.h"
#include "framework/Framework.h"

namespace CorvaneHelper {

/// Asks the store whether there is an update to offer. Each version code is offered once.
namespace AndroidAppUpdateHelper {

/// The answer is dropped if the host is gone by then.
void check(Component& host, std::function<void(bool isOffered)> callback);
/// False the first time only.
bool isAlreadyCheck(int versionCode);

} // namespace AndroidAppUpdateHelper

/// Reads the current version from the app's page in the store.
namespace AndroidVersionChecker {

/// `text` is the store's version when it differs, the reason when the page cannot be read, and otherwise empty.
using Callback = std::function<void(bool isNewer, const std::string& text)>;

/// `timeOut` is in seconds.
void check(Component& host, int maxCheckCount, int timeOut, Callback callback);
/// False the first `maxCheckCount` times for each version.
bool isAlreadyCheck(int maxCheckCount, const std::string& playStoreVersion);

} // namespace AndroidVersionChecker
} // namespace CorvaneHelper
