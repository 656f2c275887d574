/*
 * Covers a scene change with a loading screen and works through a queue of items behind it.
 * `start` fades the screen over the picture and then calls `runItem`, which runs one item at a
 * time; an item's report of 1 starts the next. After the last item the screen uncovers and
 * destroys itself. The scene items pass their work, and the progress callback with it, to
 * `SceneHelper`. If there is no screen, the items run at once.
 */
#include "framework/scenes/SceneLoader.h"

#include "engine/core/Time.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/routines/CoroutineHelper.h"
#include "framework/scenes/SceneHelper.h"
#include "framework/ui/widgets/UIGauge.h"

namespace CorvaneHelper {

REGISTER_COMPONENT(UISceneLoader);

void UISceneLoader::ProgressRotator::describe(Fields& fields)
{
    fields.optional("transform", transform)("speed", speed);
}

void UISceneLoader::FadeInOut::describe(Fields& fields)
{
    fields("speed", speed)("isInverse", isInverse)("isImmediately", isImmediately);
}

Ref<UISceneLoader> UISceneLoader::create(std::string_view path)
{
    Logx::check(!path.empty(), "Invalid UISceneLoader.create paramter, path is null or empty");
    const Ptr<const Template> source = Template::find(path);
    if (!Logx::check(source != nullptr, "Failed UISceneLoader create(), loaderGameObject is null"))
        return nullptr;

    const Ref<Node> root = source->instantiate();
    const Ref<UISceneLoader> screen = root->find<UISceneLoader>();
    // The new nodes would be left in the scene without an owner if the root were kept.
    if (!Logx::check(screen != nullptr, "Failed UISceneLoader create(), loaderInstance is null"))
        root->destroy();
    return screen;
}

void UISceneLoader::describe(Fields& fields)
{
    fields.optional("m_title", m_title).optional("m_progressGauge", m_progressGauge);
    fields.optional("m_canvasGroup", m_canvasGroup)("m_progressRotator", m_progressRotator);
    fields("m_fadeIn", m_fadeIn)("m_fadeOut", m_fadeOut);
}

void UISceneLoader::fadeOut(std::function<void()> callback)
{
    Logx::check(callback != nullptr, "Invalid fadeOut parameter, callback is null");
    // Progress and title are reset before the screen covers, so nothing from an earlier use shows.
    // The callback runs once the cover is complete.
    setProgress(0);
    setTitle("");
    fade(m_fadeOut, 0, 1, std::move(callback));
}

void UISceneLoader::fadeIn()
{
    // The screen has no use after uncovering, so the end of the fade destroys it.
    fade(m_fadeIn, 1, 0, [this] { destroy(); });
}

void UISceneLoader::fade(const FadeInOut& settings, float from, float to, std::function<void()> callback)
{
    // An inverse fade runs the same stretch backwards: a cover then takes the alpha from 1 to 0.
    if (settings.isInverse)
        std::swap(from, to);
    const ChangeType timing = ChangeType::speedType(settings.isImmediately ? 0 : settings.speed);

    // On this component: the next load may begin, and empty the routine helper, while this screen still uncovers.
    startRoutine(CoroutineHelper::coChangeValue(from, to, timing, [this, callback](float alpha, bool done) {
        // Set before `done` is looked at, so a tween with no time to take, whose only call is the
        // last one, still leaves the screen at its end alpha.
        setCanvasAlpha(alpha);
        if (done && callback)
            callback();
    }));
}

void UISceneLoader::setProgress(float progress)
{
    if (m_progressGauge)
        m_progressGauge->setValue(progress, 1);
}

void UISceneLoader::setTitle(const std::string& title)
{
    m_title.setText(title);
}

void UISceneLoader::setCanvasAlpha(float alpha)
{
    if (m_canvasGroup)
        m_canvasGroup->setAlpha(alpha);
}

void UISceneLoader::updateProgressRotator()
{
    if (const Ref<Node> spinner = m_progressRotator.transform) {
        // Scaling by the frame's time keeps the turning rate independent of the frame rate. The
        // product is normalized because rounding errors would otherwise build up in the rotation
        // frame after frame.
        const Quat turn = rotationAbout(axis::forward, -Time::delta() * m_progressRotator.speed);
        spinner->setLocalRotation(normalized(spinner->localRotation() * turn));
    }
}

SceneLoaderLoadSceneItem::SceneLoaderLoadSceneItem(std::string name, Ptr<SceneLoadData> loadData)
    : SceneLoaderItem(std::move(name))
    , m_loadData(std::move(loadData))
{
}

void SceneLoaderLoadSceneItem::run(ProgressCallback callback)
{
    SceneHelper::instance()->load(m_loadData, std::move(callback));
}

void SceneLoaderAsyncLoadSceneItem::run(ProgressCallback callback)
{
    SceneHelper::instance()->asyncLoad(m_loadData, std::move(callback));
}

void SceneLoader::add(Ptr<SceneLoaderItem> item)
{
    // Refusing null here lets `runItem` use each item without a test.
    if (Logx::check(item != nullptr, "Invalid SceneLoader.add parameter, item is null"))
        m_items.push_back(std::move(item));
}

void SceneLoader::start()
{
    Logx::check(!m_items.empty(), "Failed SceneLoader run, m_items is empty");
    // The captured `self` keeps the loader alive through the fade, since the caller may drop its
    // own pointer at once. The loader must therefore be owned by a shared pointer before `start`
    // is called.
    if (const Ref<UISceneLoader> screen = createUILoader())
        screen->fadeOut([self = shared_from_this(), screen] { self->runItem(0, screen); });
    else
        runItem(0, nullptr);
}

// Runs the item at `index`, or finishes when there is none left. Two items give calls with 0, 1
// and 2, the last of which uncovers the screen.
void SceneLoader::runItem(std::size_t index, Ref<UISceneLoader> screen)
{
    if (index >= m_items.size()) {
        // Behind the loading screen rather than on the frame that first shows them.
        if (Display::current()) {
            Renderer::prepareAll();
            Sprite::prepareAll();
            Image::prepareAll();
            CameraPass::prepareWindowModels();
        }
        if (screen)
            screen->fadeIn();
        return;
    }
    if (screen)
        screen->setTitle(m_items[index]->name());
    // The callback holds the loader until the item lets go of it. An item has to report 1 or more
    // exactly once: without it the queue stops here, and a second report would run the next item
    // again. The screen is tested at each report, as it may be absent.
    m_items[index]->run([self = shared_from_this(), index, screen](float progress) {
        if (screen)
            screen->setProgress(progress);
        if (progress >= 1)
            self->runItem(index + 1, screen);
    });
}

} // namespace CorvaneHelper
