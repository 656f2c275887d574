#pragma once

#include "framework/graphics/GraphicHelper.h"

namespace CorvaneHelper {

/// What the device tells of its pictures, its system and its other apps.
namespace AndroidHelper {

/// As "file:///" addresses. A `limit` of 0 or less gives all.
std::vector<std::string> getAllGalleryImagePaths(int limit);
/// The number after the first "-" of a system's description; 0 without one.
int getApiLevel(std::string_view systemDescription);
int getApiLevel();
bool isOreoOver();
bool isAppInstalled(const std::string& packageName);
using GraphicHelper::shareScreenShot;

} // namespace AndroidHelper

namespace IosHelper {

/// -1 when A is older, 1 when it is newer, else 0. "1.2-beta1" comes before "1.2", which equals "1.2.0".
int CompareVersions(std::string_view versionA, std::string_view versionB);
using GraphicHelper::shareScreenShot;

} // namespace IosHelper

namespace AndroidPermissions {

/// Asks the player for the use of the camera.
void check(std::function<void(bool isGranted)> callback);

} // namespace AndroidPermissions
} // namespace CorvaneHelper
