#pragma once

#include "engine/scene/Node.h"
#include "framework/Framework.h"

#include <filesystem>
#include <map>

namespace engine {
class Animator;
struct AnimationClip;
class Camera;
class Collider;
class Image;
class Label;
class Material;
class ParticleSystem;
class Sprite;
class Texture;
} // namespace engine

/// Small operations on the scene tree, colours, clips, cameras and pictures.
namespace CorvaneHelper::GraphicHelper {

/// Keeps the child's world pose, then resets what is asked for. With no parent it becomes a root, and nothing is reset.
void setParent(Ref<Node> parent, Ref<Node> child, bool isResetLocalPosition = true, bool isResetLocalRotation = true,
               bool isResetLocalScale = true);

/// Layers by the instance id of their node.
using LayerRecord = std::map<std::uint64_t, int>;
/// For the whole subtree; `oldLayers` gets what each node had.
void setLayer(Ref<Node> object, int layer, LayerRecord* oldLayers = nullptr);
/// Puts the recorded layers back.
void setLayer(Ref<Node> object, const LayerRecord& layers);
int getLayerMask(const std::vector<int>& layers);
/// From the `layers` section of the theme. Throws `DataError` for an unknown name.
int layerNamed(std::string_view layerName);

/// Among the direct children.
Ref<Node> findInChildWithTag(Ref<Node> object, std::string_view tag);
/// Among all descendants, depth first.
Ref<Node> findInChildsWithTag(Ref<Node> object, std::string_view tag);

/// Appends the `T` of every descendant that has one, hidden or not, depth first.
template <class T>
void findInChilds(Ref<Node> object, std::vector<Ref<T>>& list)
{
    for (const Ref<Node>& child : object->children()) {
        if (const Ref<T> match = child->find<T>())
            list.push_back(match);
        findInChilds(child, list);
    }
}

void destroyAllChilds(Ref<Node> object);
void destroyTargetChild(Ref<Node> object, int index);

/// "FF7F00", with no prefix. Throws `std::invalid_argument` for anything but hexadecimal digits.
Color hexToColor(std::string_view hex);
std::string colorToHex(Color color);
Color randColor();

Ptr<Sprite> texture2DToSprite(Ptr<Texture> texture);
/// `colors` go row by row from the bottom left.
Ptr<Sprite> colorToSprite(int width, int height, const std::vector<Color>& colors);
std::vector<Ptr<Material>> copyMaterials(const std::vector<Ptr<Material>>& materials);

/// 0 keeps the colours, 1 is fully grey. Every image can be greyed, so the two do the same.
void setGrayScaleValue(Ref<Image> image, float value);
inline void setGrayScaleMaterial(Ref<Image> image, float value)
{
    setGrayScaleValue(image, value);
}

/// For a label in the world: the order of its canvas.
void setSortingOrder(Ref<Label> textMesh, int order);
/// Sets the text, and shrinks the label's node so that it is no wider than before.
void setTextMeshAutoSize(Ref<Label> textMesh, std::string_view text);

/// The first clip of that name, or whose name contains it; null when there is none.
const AnimationClip* findClip(Ref<Animator> animator, std::string_view clipName);
const AnimationClip* findClipContainClipName(Ref<Animator> animator, std::string_view clipName);
/// In seconds; 0 when there is no such clip.
float getLength(Ref<Animator> animator, std::string_view clipName);
float getLengthContainClipName(Ref<Animator> animator, std::string_view clipName);

/// The emission's length and a particle's life together; for several, the longest.
float getParticlePlayTime(const ParticleSystem& system);
float getParticlePlayTime(const std::vector<Ref<ParticleSystem>>& systems);

/// The edge of the view is outside.
bool isInCamera(Ref<Camera> camera, Ref<Node> obj);
float getHorizontalFov(Ref<Camera> camera);
/// Of the main camera; nothing while there is none.
void addOverlayCameraToStack(Ref<Camera> overlay, bool isFirst);
void removeOverlayCameraToStack(Ref<Camera> overlay);
void turnOnCameraCullingMask(Ref<Camera> camera, std::string_view layerName);
void turnOffCameraCullingMask(Ref<Camera> camera, std::string_view layerName);
void toggleCameraCullingMask(Ref<Camera> camera, std::string_view layerName);

/// Whether the pointer is over any part of the interface.
bool isPointerOverGameObject();
/// Whether that screen point is over a part of it on the layer "UI".
bool isPointerOverUI(Vec2 pointerPosition);

/// Where the line of sight through the pointer meets that collider.
std::optional<Vec3> getPickingPoint(Ref<Camera> camera, Ref<Collider> collider);
/// The same for the nearest collider on those layers; none when a tag is given and that one has another.
std::optional<Vec3> getPickingPoint(Ref<Camera> camera, int layerMask, std::string_view tag);
inline bool isPicking(Ref<Camera> camera, Ref<Collider> collider)
{
    return getPickingPoint(camera, collider).has_value();
}
/// Casts a ray in x and y only, at the origin's z, for the nearest collider with that tag.
void findHitPoint2D(Vec3 origin, Vec3 direction, float distance, std::string_view compareTag,
                    const std::function<void(bool isHit, Vec3 point)>& callback);

std::filesystem::path getScreenShotFullPath(const std::string& filename);
/// Always calls back, at the end of the frame; with none when there is no picture.
Routine coCaptureScreenShot(std::filesystem::path fullPathFileName, std::function<void(Ptr<Texture>)> callback);
/// Hands the picture of that name in the data folder, taken first if `needCapture`, to the device's share sheet.
void shareScreenShot(Ref<Component> mono, std::string title, std::string description, std::string filename,
                     bool needCapture, std::function<void()> callback = {});
/// As a PNG beside the program.
void saveTextureInProject(Ptr<Texture> texture, const std::string& filename);
/// Calls back once. With no error, the texture is still empty if what came is no picture.
Routine coDownloadTexture(std::string imageUrl, std::function<void(Ptr<Texture>, const std::string& error)> callback);

} // namespace CorvaneHelper::GraphicHelper
