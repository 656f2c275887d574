/*
 * Signs the player in and passes leaderboard and achievement calls to the platform's sign-in
 * service. `SocialHelper` puts each way of signing in on a node of its own and finds it again
 * through a map; for one that was not created, queries give null or false and `login` reports an
 * error. After a successful sign-in the service's user becomes a `SocialUser`, either at once or
 * when the picture download calls back.
 */
#include "framework/device/SocialHelper.h"

#include "framework/graphics/GraphicHelper.h"
#include "framework/ui/UIHelper.h"
#include "platform/Device.h"

namespace CorvaneHelper {

using platform::Device;

void SocialMedia::setUser(std::string id, std::string name, const Ptr<Texture>& texture)
{
    const Ptr<Sprite> profile = texture ? GraphicHelper::texture2DToSprite(texture) : nullptr;
    // Makes a new user instead of changing the old one, so a pointer obtained earlier from
    // `getUser` goes on showing the former data.
    m_user = makePtr<SocialUser>(SocialUser{std::move(id), std::move(name), profile});
}

bool SocialCorvane::isLoggedIn() const
{
    return Device::signIn().user().has_value();
}

void SocialCorvane::login(bool isDownloadProfile, LoginCallback callback)
{
    Logx::trace("Social Authenticate");
    Device::signIn().authenticate(
        bound([this, isDownloadProfile, callback = std::move(callback)](bool isSuccess, const std::string& error) {
            Logx::trace("Social Authenticate success {0}, error {1}", isSuccess, error);
            // Comes before the callback, so that without a picture the callback already finds the
            // new user.
            if (isSuccess)
                takeUser(isDownloadProfile);
            if (callback)
                callback(isSuccess, error);
        }));
}

void SocialCorvane::takeUser(bool isDownloadProfile)
{
    // `value` throws without a signed-in user, so call this only after a successful sign-in.
    const platform::SignIn::User user = Device::signIn().user().value();
    if (!isDownloadProfile)
        return setUser(user.id, user.name, nullptr);
    startRoutine(
        GraphicHelper::coDownloadTexture(getProfileUrl(), [this, user](Ptr<Texture> texture, const std::string&) {
            setUser(user.id, user.name, texture);
        }));
}

void SocialCorvane::showLeaderboardUI()
{
    Device::signIn().showLeaderboards();
}

void SocialCorvane::showAchievementsUI()
{
    Device::signIn().showAchievements();
}

void SocialCorvane::setAchievement(const std::string& achievementId, double progress, Done callback)
{
    Device::signIn().reportProgress(achievementId, progress, std::move(callback));
}

void SocialCorvane::setLeaderboard(std::int64_t score, const std::string& board, Done callback)
{
    Device::signIn().reportScore(board, score, std::move(callback));
}

std::string SocialGoogle::getProfileUrl() const
{
    const auto& user = Device::signIn().user();
    return user ? user->imageUrl : std::string();
}

void SocialEditor::initialize()
{
    setUser("Player", "Player", nullptr);
}

// Succeeds without asking the platform. The user is already there, since `createMedia` runs
// `initialize`.
void SocialEditor::login(bool /*isDownloadProfile*/, LoginCallback callback)
{
    Logx::trace("Social Authenticate");
    if (callback)
        callback(true, {});
}

void SocialHelper::initialize()
{
    createMedia(eSocialMedia::Google, std::make_unique<SocialGoogle>());
}

void SocialHelper::createMedia(eSocialMedia type, std::unique_ptr<SocialMedia> media)
{
    // Checked before a node is made, so a duplicate changes neither the tree nor the map.
    if (!Logx::check(!m_medias.contains(type), "Duplicated SocialMedia {0}", enumName(type)))
        return;
    // Taken before the move below, which empties `media` while the object itself lives on under
    // its node.
    SocialMedia& created = *media;
    Node::create(typeName(typeid(created)), &node())->add(std::move(media));
    m_medias[type] = &created;
    // Runs last, so that an override finds the component on its node and registered in the map.
    created.initialize();
}

void SocialHelper::login(eSocialMedia type, bool isDownloadProfile, LoginCallback callback)
{
    const Ref<SocialMedia> media = getMedia(type);
    if (!media) {
        const std::string error = formatText("Failed find media {0}", enumName(type));
        Logx::error(error);
        if (callback)
            callback(false, error);
        return;
    }
    if (!UIHelper::isNullInstance())
        UIHelper::instance()->isNotShowPauseMsg = true;
    media->login(isDownloadProfile, std::move(callback));
}

void SocialHelper::logout(eSocialMedia type)
{
    if (const Ref<SocialMedia> media = getMedia(type))
        media->logout();
}

Ref<SocialMedia> SocialHelper::getMedia(eSocialMedia type) const
{
    const auto found = m_medias.find(type);
    return found == m_medias.end() ? nullptr : found->second;
}

bool SocialHelper::isLoggedIn(eSocialMedia type) const
{
    const Ref<SocialMedia> media = getMedia(type);
    return media && media->isLoggedIn();
}

Ptr<const SocialUser> SocialHelper::getUser(eSocialMedia type) const
{
    const Ref<SocialMedia> media = getMedia(type);
    return media ? media->user() : nullptr;
}

void SocialHelper::showLeaderboardUI() const
{
    // This call and the next take no type: they go to the fixed `mediaType`, even if the player
    // signed in another way.
    if (const Ref<SocialMedia> media = getMedia(mediaType))
        media->showLeaderboardUI();
}

void SocialHelper::showAchievementsUI() const
{
    if (const Ref<SocialMedia> media = getMedia(mediaType))
        media->showAchievementsUI();
}

} // namespace CorvaneHelper
