#pragma once

#include "framework/core/Singleton.h"

#include <map>

namespace engine {
class Sprite;
class Texture;
} // namespace engine

namespace CorvaneHelper {

ENUM(eSocialMedia, Editor, Google, Apple, Guest);

using LoginCallback = std::function<void(bool isSuccess, const std::string& error)>;

/// The player who signed in.
struct SocialUser {
    std::string id;
    std::string name;
    Ptr<Sprite> profile; ///< Empty without a picture.
};

/// One way of signing in.
class SocialMedia : public Component {
public:
    using Done = std::function<void(bool isSuccess)>;

    /// Empty until a sign-in has succeeded.
    const Ptr<const SocialUser>& user() const { return m_user; }

    virtual bool isLoggedIn() const = 0;
    virtual void initialize() {}
    /// The callback does not wait for the picture; the user is set only once that has come.
    virtual void login(bool isDownloadProfile, LoginCallback callback) = 0;
    virtual void logout() {}
    virtual std::string getProfileUrl() const { return {}; }
    virtual void showLeaderboardUI() {}
    virtual void showAchievementsUI() {}
    virtual void setAchievement(const std::string& /*achievementId*/, double /*progress*/, Done /*callback*/) {}
    virtual void setLeaderboard(std::int64_t /*score*/, const std::string& /*board*/, Done /*callback*/) {}

protected:
    void setUser(std::string id, std::string name, const Ptr<Texture>& texture);

private:
    Ptr<const SocialUser> m_user;
};

/// Signs in through the device's games service.
class SocialCorvane : public SocialMedia {
public:
    bool isLoggedIn() const override;
    void login(bool isDownloadProfile, LoginCallback callback) override;
    void showLeaderboardUI() override;
    void showAchievementsUI() override;
    void setAchievement(const std::string& achievementId, double progress, Done callback) override;
    void setLeaderboard(std::int64_t score, const std::string& board, Done callback) override;

private:
    void takeUser(bool isDownloadProfile);
};

/// The games service whose users have a picture to download.
class SocialGoogle : public SocialCorvane {
public:
    std::string getProfileUrl() const override;
};

/// For development: always signed in, as "Player".
class SocialEditor : public SocialCorvane {
public:
    bool isLoggedIn() const override { return true; }
    void initialize() override;
    void login(bool isDownloadProfile, LoginCallback callback) override;
};

/// Holds the ways of signing in, and passes calls on to them.
class SocialHelper : public MonoSingleton<SocialHelper> {
public:
    static constexpr eSocialMedia mediaType = eSocialMedia::Google;

    virtual void initialize();
    virtual void login(eSocialMedia type, bool isDownloadProfile, LoginCallback callback);
    virtual void logout(eSocialMedia type);

    Ref<SocialMedia> getMedia(eSocialMedia type) const;
    bool isLoggedIn(eSocialMedia type) const;
    Ptr<const SocialUser> getUser(eSocialMedia type) const;
    void showLeaderboardUI() const;
    void showAchievementsUI() const;

protected:
    void createMedia(eSocialMedia type, std::unique_ptr<SocialMedia> media);

private:
    std::map<eSocialMedia, Ref<SocialMedia>> m_medias;
};

} // namespace CorvaneHelper
