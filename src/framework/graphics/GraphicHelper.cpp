/*
 * Works on scene nodes, colours, clips, particles, cameras, picking and pictures through free
 * functions that keep no state of their own between calls. Paired public functions share one
 * helper in the unnamed namespace: tag searches go through `findTagged`, clip lookups through
 * `findNamed`, culling masks through `maskNamed` and picking through `pointerRay`. `Logx::check`
 * reports null or empty arguments; some functions then return early, while others only log and
 * carry on. The routines wait for the end of the frame or for a network answer, and hand their
 * result to a callback.
 */
#include "framework/graphics/GraphicHelper.h"

#include "engine/animation/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointers.h"
#include "framework/core/Logx.h"
#include "platform/Device.h"

#include <charconv>

namespace CorvaneHelper::GraphicHelper {

namespace {

/// The node and all below it, depth first.
void forEachInTree(Node& node, const std::function<void(Node&)>& visit)
{
    visit(node);
    for (const Ref<Node>& child : node.children())
        forEachInTree(*child, visit);
}

Ref<Node> findTagged(const Ref<Node>& object, std::string_view tag, bool isDeep)
{
    if (!Logx::check(object != nullptr, "gameObject is null") || !Logx::check(!tag.empty(), "tag is null or empty"))
        return nullptr;
    // A child is tested before its own subtree, and that subtree before the next sibling. If a
    // grandchild under the first child and the second child both have the tag, a deep search
    // returns the grandchild. The starting object is never tested itself.
    for (const Ref<Node>& child : object->children()) {
        if (child->tag() == tag)
            return child;
        if (const Ref<Node> found = isDeep ? findTagged(child, tag, true) : nullptr)
            return found;
    }
    return nullptr;
}

const AnimationClip* findNamed(const Ref<Animator>& animator, std::string_view clipName, bool mayBePart)
{
    if (!Logx::check(animator != nullptr, "animator is null"))
        return nullptr;
    Logx::check(!clipName.empty(), "clipName is null or empty");
    // The animator's clip order decides between several matches. A search for a part "Run" returns
    // "RunFast" if that clip is listed ahead of "Run".
    for (const AnimationClip& clip : animator->clips()) {
        if (mayBePart ? clip.name.find(clipName) != clipName.npos : clip.name == clipName)
            return &clip;
    }
    return nullptr;
}

float lengthOf(const AnimationClip* clip)
{
    return clip ? clip->length : 0;
}

int maskNamed(std::string_view layerName)
{
    // Layer 5 gives 1 << 5 = 32. An unknown name throws from `layerNamed`, so the functions that
    // change a camera's culling mask leave it as it was.
    return getLayerMask({layerNamed(layerName)});
}

Ray pointerRay(const Ref<Camera>& camera)
{
    Logx::check(camera != nullptr, "camera is null");
    return camera->screenPointToRay(Input::pointerPosition());
}

/// Runs `call`, and logs its failure in place of passing it on.
void logFailureOf(const std::function<void()>& call)
{
    // Catches what derives from `std::exception`, so that the routines using this still reach
    // their callback after a failed capture or share.
    try {
        call();
    } catch (const std::exception& failure) {
        Logx::exception(failure);
    }
}

// The parameters are taken by value because the routine goes on after its caller has returned;
// references could dangle by the time it resumes.
Routine coShareScreenShot(std::string title, std::string description, std::filesystem::path file, bool needCapture,
                          std::function<void()> callback)
{
    if (needCapture)
        co_await coCaptureScreenShot(file, {});
    else
        co_await endOfFrame();

    // The capture logs its failure and passes nothing back, so the presence of the file decides
    // whether there is something to share.
    if (std::filesystem::exists(file)) {
        Logx::trace("share exist file {0}", file.string());
        logFailureOf([&] { platform::Device::links().shareImage(file, title, description); });
    } else {
        Logx::trace("Not exist screen shopt {0}", file.string());
    }
    // Runs after a share, after one whose failure was logged, and when the file does not exist. It
    // carries no result, so the caller cannot tell these apart.
    if (callback)
        callback();
}

} // namespace

void setParent(Ref<Node> parent, Ref<Node> child, bool isResetLocalPosition, bool isResetLocalRotation,
               bool isResetLocalScale)
{
    // Must come before the resets, which are relative to the new parent: a local position of zero
    // then means the parent's own position.
    child->setParent(parent);
    if (!parent)
        return;
    if (isResetLocalPosition)
        child->setLocalPosition(Vec3(0));
    if (isResetLocalRotation)
        child->setLocalRotation(noRotation);
    if (isResetLocalScale)
        child->setLocalScale(Vec3(1));
}

void setLayer(Ref<Node> object, int layer, LayerRecord* oldLayers)
{
    if (!Logx::check(object != nullptr, "gameObject is null"))
        return;
    // Has to run before the layer changes, or the record would hold the new layer. `emplace` keeps
    // an entry that is already there, so if one record is used while a node goes from 0 to 5 and
    // then to 7, it still says 0.
    if (oldLayers)
        forEachInTree(*object, [&](Node& node) { oldLayers->emplace(node.instanceId(), node.layer()); });
    object->setLayerRecursively(layer);
}

void setLayer(Ref<Node> object, const LayerRecord& layers)
{
    if (!Logx::check(object != nullptr, "gameObject is null"))
        return;
    // Nodes that joined the tree after the recording have no entry and keep their present layer;
    // entries for nodes that have left it are ignored.
    forEachInTree(*object, [&](Node& node) {
        if (const auto recorded = layers.find(node.instanceId()); recorded != layers.end())
            node.setLayer(recorded->second);
    });
}

int getLayerMask(const std::vector<int>& layers)
{
    // Layers 0 and 2 give 1 | 4 = 5. Duplicates change nothing, and an empty list gives 0. The `&
    // 31` keeps the shift within the 32 bits, so 33 lands on bit 1.
    int mask = 0;
    for (const int layer : layers)
        mask |= 1 << (layer & 31);
    return mask;
}

int layerNamed(std::string_view layerName)
{
    const Value* layer = Theme::find("layers", layerName);
    if (!layer)
        throw DataError(formatText("theme.yaml names no layer '{0}'", layerName));
    return static_cast<int>(layer->asInt());
}

Ref<Node> findInChildWithTag(Ref<Node> object, std::string_view tag)
{
    return findTagged(object, tag, false);
}

Ref<Node> findInChildsWithTag(Ref<Node> object, std::string_view tag)
{
    return findTagged(object, tag, true);
}

void destroyAllChilds(Ref<Node> object)
{
    // Counts down so that the indices still to come stay right even if a destroyed child leaves
    // the list at once.
    for (int index = object->childCount() - 1; index >= 0; --index)
        destroyTargetChild(object, index);
}

void destroyTargetChild(Ref<Node> object, int index)
{
    if (index >= 0 && index < object->childCount())
        object->child(index).destroy();
}

Color hexToColor(std::string_view hex)
{
    std::uint32_t bits = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
    // `from_chars` stops quietly at the first character that is no digit, so the end is compared
    // too: "FF7F0G" parses up to the G and is refused here. Empty text and values beyond 32 bits
    // set `error`.
    if (error != std::errc{} || end != hex.data() + hex.size())
        throw std::invalid_argument(formatText("'{0}' is not a hexadecimal colour", hex));
    // "FF7F00" gives 255 / 255 = 1 for red, 127 / 255, about 0.498, for green, and 0 for blue.
    const auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), 1};
}

std::string colorToHex(Color color)
{
    // Clamping keeps each channel to two digits. The fraction is cut off, not rounded: 0.5 * 255 =
    // 127.5 becomes 7F. Alpha is not written.
    const auto byte = [](float channel) { return static_cast<int>(clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

Color randColor()
{
    Random& random = Random::cosmetic();
    return {random.value(), random.value(), random.value(), 1};
}

Ptr<Sprite> texture2DToSprite(Ptr<Texture> texture)
{
    return texture ? makePtr<Sprite>(texture) : nullptr;
}

Ptr<Sprite> colorToSprite(int width, int height, const std::vector<Color>& colors)
{
    Bitmap bitmap(width, height);
    // The row is flipped because the colours start at the bottom while the bitmap's rows count
    // from the top. In a 2 by 2 picture, colour 0 goes to (0, 1) and colour 3 to (1, 0). `at`
    // throws if there are fewer colours than pixels.
    for (int i = 0; i < width * height; ++i)
        bitmap.set(i % width, height - 1 - i / width, colors.at(i));
    return makePtr<Sprite>(makePtr<Texture>(std::move(bitmap)), Vec2(0));
}

std::vector<Ptr<Material>> copyMaterials(const std::vector<Ptr<Material>>& materials)
{
    std::vector<Ptr<Material>> copies;
    for (const Ptr<Material>& material : materials)
        copies.push_back(material->copy());
    return copies;
}

void setGrayScaleValue(Ref<Image> image, float value)
{
    image->setGrey(value);
}

void setSortingOrder(Ref<Label> textMesh, int order)
{
    // A label under no canvas, or under one that is not in the world, is left alone. The order
    // belongs to the whole canvas, so it counts for everything else on it too.
    if (Canvas* canvas = Canvas::above(textMesh->node()); canvas && canvas->isWorld())
        canvas->setSortingOrder(order);
}

void setTextMeshAutoSize(Ref<Label> textMesh, std::string_view text)
{
    // The old text has to be measured before `setText` replaces it.
    const float oldWidth = textMesh->measure(textMesh->text()).x;
    const float newWidth = textMesh->measure(text).x;
    textMesh->setText(text);
    // Going from a width of 100 to 200 halves the present scale. A shorter text leaves the scale
    // as it is, and an old width of 0 is left out because it would shrink the node to nothing.
    if (oldWidth > 0 && newWidth > oldWidth)
        textMesh->node().setLocalScale(textMesh->node().localScale() * (oldWidth / newWidth));
}

const AnimationClip* findClip(Ref<Animator> animator, std::string_view clipName)
{
    return findNamed(animator, clipName, false);
}

const AnimationClip* findClipContainClipName(Ref<Animator> animator, std::string_view clipName)
{
    return findNamed(animator, clipName, true);
}

float getLength(Ref<Animator> animator, std::string_view clipName)
{
    return lengthOf(findClip(animator, clipName));
}

float getLengthContainClipName(Ref<Animator> animator, std::string_view clipName)
{
    return lengthOf(findClipContainClipName(animator, clipName));
}

float getParticlePlayTime(const ParticleSystem& system)
{
    // A particle may be born at the very end of the emission: 2 seconds of emission and 3 of life
    // make 5.
    return system.duration() + system.startLifetime();
}

float getParticlePlayTime(const std::vector<Ref<ParticleSystem>>& systems)
{
    // An empty list gives 0, which `ParticleSystemObject::setAutoDestroy` takes as no time to wait
    // for.
    float longest = 0;
    for (const Ref<ParticleSystem>& system : systems)
        longest = std::max(longest, getParticlePlayTime(*system));
    return longest;
}

bool isInCamera(Ref<Camera> camera, Ref<Node> obj)
{
    if (!Logx::check(camera != nullptr, "camera is null") || !Logx::check(obj != nullptr, "obj is null"))
        return false;
    const Vec3 point = camera->worldToViewport(obj->position());
    // The test on z is needed because a point behind the camera can also project between 0 and 1.
    // Only the node's position counts, not the size of what it shows.
    return point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1 && point.z > 0;
}

float getHorizontalFov(Ref<Camera> camera)
{
    Logx::check(camera != nullptr, "camera is null");
    // The camera's angle is the vertical one. The aspect scales its half's tangent, not the angle:
    // 60 degrees at 16:9 give 2 * atan(0.577 * 1.778), about 91.5 degrees, and not 106.7.
    return glm::degrees(2 * std::atan(std::tan(glm::radians(camera->fieldOfView()) / 2) * camera->aspect()));
}

void addOverlayCameraToStack(Ref<Camera> overlay, bool isFirst)
{
    if (const Ref<Camera> camera = Camera::main())
        camera->addOverlay(overlay, isFirst);
}

void removeOverlayCameraToStack(Ref<Camera> overlay)
{
    if (const Ref<Camera> camera = Camera::main())
        camera->removeOverlay(overlay);
}

void turnOnCameraCullingMask(Ref<Camera> camera, std::string_view layerName)
{
    camera->setCullingMask(camera->cullingMask() | maskNamed(layerName));
}

void turnOffCameraCullingMask(Ref<Camera> camera, std::string_view layerName)
{
    camera->setCullingMask(camera->cullingMask() & ~maskNamed(layerName));
}

void toggleCameraCullingMask(Ref<Camera> camera, std::string_view layerName)
{
    // Flips that one bit, so a second call restores the mask: with layer 2, a mask of 5 becomes 1
    // and then 5 again.
    camera->setCullingMask(camera->cullingMask() ^ maskNamed(layerName));
}

bool isPointerOverGameObject()
{
    return Pointers::isOverInterface();
}

bool isPointerOverUI(Vec2 pointerPosition)
{
    // A canvas whose hit is on another layer does not end the search, so a "UI" part on a further
    // canvas still counts.
    return std::ranges::any_of(Canvas::inOrder(), [&](const Canvas* canvas) {
        const Ref<Node> hit = canvas->hitTest(pointerPosition);
        return hit && hit->layer() == layerNamed("UI");
    });
}

std::optional<Vec3> getPickingPoint(Ref<Camera> camera, Ref<Collider> collider)
{
    Logx::check(collider != nullptr, "collider is null");
    // Asks this collider alone, so another one in front does not hide it, unlike in the overload
    // that takes a layer mask.
    const std::optional<RaycastHit> hit = collider->raycast(pointerRay(camera));
    return hit ? std::optional(hit->point) : std::nullopt;
}

std::optional<Vec3> getPickingPoint(Ref<Camera> camera, int layerMask, std::string_view tag)
{
    const std::optional<RaycastHit> hit = Physics::raycast(pointerRay(camera), Collider::unlimited, layerMask);
    return hit && (tag.empty() || hit->collider->node().tag() == tag) ? std::optional(hit->point) : std::nullopt;
}

void findHitPoint2D(Vec3 origin, Vec3 direction, float distance, std::string_view compareTag,
                    const std::function<void(bool isHit, Vec3 point)>& callback)
{
    // Taking the first match as the nearest relies on `raycastAll` giving its hits in order of
    // distance. Colliders with other tags do not block the ray.
    for (const RaycastHit& hit : Physics::raycastAll({origin, Vec3(direction.x, direction.y, 0)}, distance)) {
        if (hit.collider->node().tag() == compareTag)
            return callback(true, hit.point);
    }
    // Reached only without a match, so the callback runs once per call either way. The zero point
    // has no meaning when `isHit` is false.
    callback(false, Vec3(0));
}

std::filesystem::path getScreenShotFullPath(const std::string& filename)
{
    Logx::check(!filename.empty(), "filename is null or empty");
    return platform::Device::dataFolder() / filename;
}

Routine coCaptureScreenShot(std::filesystem::path fullPathFileName, std::function<void(Ptr<Texture>)> callback)
{
    Logx::check(!fullPathFileName.empty(), "fullPathFileName is null or empty");
    co_await endOfFrame();

    Ptr<Texture> texture;
    // The texture is made before the file is written, so a failed save still hands the picture to
    // the callback. With no display the texture stays null.
    logFailureOf([&] {
        if (!Display::current())
            throw std::runtime_error("there is no display to capture");
        const Bitmap picture = Display::current()->capture();
        texture = makePtr<Texture>(picture);
        picture.savePng(fullPathFileName);
        Logx::trace("Screenshot to: {0}", fullPathFileName.string());
    });
    if (callback)
        callback(texture);
}

void shareScreenShot(Ref<Component> mono, std::string title, std::string description, std::string filename,
                     bool needCapture, std::function<void()> callback)
{
    Logx::check(mono != nullptr, "mono is null");
    Logx::check(!title.empty(), "title is null or empty");
    Logx::check(!description.empty(), "description is null or empty");
    // The path is built as in `getScreenShotFullPath`, so a picture captured there earlier can be
    // shared by the same filename without `needCapture`.
    mono->startRoutine(coShareScreenShot(std::move(title), std::move(description), getScreenShotFullPath(filename),
                                         needCapture, std::move(callback)));
}

void saveTextureInProject(Ptr<Texture> texture, const std::string& filename)
{
    if (Logx::check(texture != nullptr, "texture is null")
        && Logx::check(!filename.empty(), "filename is null or empty"))
        texture->read().savePng(Assets::programFolder() / filename);
}

Routine coDownloadTexture(std::string imageUrl, std::function<void(Ptr<Texture>, const std::string& error)> callback)
{
    if (imageUrl.empty()) {
        callback(nullptr, "imageUrl is empty");
        co_return;
    }

    // Shared, because this routine may be stopped before the answer comes.
    const auto answer = makePtr<std::optional<platform::Network::Answer>>();
    platform::Device::network().fetch(imageUrl,
                                      [answer](platform::Network::Answer given) { *answer = std::move(given); });
    // An answer that carries an error ends the wait as well, since only its arrival is tested.
    co_await until([answer] { return answer->has_value(); });

    // These names refer into the shared answer, which the local pointer keeps alive until the
    // routine ends.
    const auto& [bytes, error] = **answer;
    Logx::check(error.empty(), "Failed download profile, error : {0}", error);
    const std::optional<Bitmap> picture = error.empty() ? Bitmap::decode(bytes) : std::nullopt;
    callback(picture ? makePtr<Texture>(*picture) : nullptr, error);
}

} // namespace CorvaneHelper::GraphicHelper
