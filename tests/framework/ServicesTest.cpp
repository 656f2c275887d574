/*
 * Tests pools, resource loading, sound and scene loading against small assets written as text. The
 * fixtures build on each other: Sounds extends Pools and SceneLoads extends Sounds, so the last
 * can check how a scene change treats pooled objects, music and waits together. Fixture
 * constructors register templates, sounds and scenes by path before a test asks for them. Tests
 * then move simulated time with step and advance and look at nodes, sources and the captured log.
 * Reading the log empties it, so a check covers what was logged since the previous read.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "framework/resources/Pool.h"
#include "framework/resources/ResourceHelper.h"
#include "framework/routines/CoroutineHelper.h"
#include "framework/scenes/Scene.h"
#include "framework/scenes/SceneHelper.h"
#include "framework/sound/SoundHelper.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/widgets/UIGauge.h"
#include "support/framework/FrameworkTest.h"

#include <gmock/gmock.h>

namespace CorvaneHelper {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::HasSubstr;

// Crate has a child and a layer so that a reset can be seen on both. Spark emits for 0.5 s and its
// last particles live 0.5 s more, which makes a full play one second.
class Pools : public FrameworkTest {
protected:
    Pools()
    {
        Assets::addText("templates/Test/Crate.yaml", "{PoolObject: {}, layer: 3, children: [{name: Lid}]}");
        Assets::addText("templates/Test/Spark.yaml", R"(
PoolParticle: {m_particleSystems: [Sparks]}
children: [{name: Sparks, ParticleSystem: {duration: 0.5, lifetime: 0.5}}]
)");
    }

    // A pool is asked for by the last part of its path: Test/Crate is popped as Crate. The
    // callback writes to a local by reference, so use this where the pool answers before pop
    // returns; the test of asynchronous loading passes its own callback.
    Ref<PoolObject> pop(std::string_view name = "Crate")
    {
        Ref<PoolObject> popped;
        pools->pop<PoolObject>(name, [&](Ref<PoolObject> copy) { popped = copy; });
        return popped;
    }

    const Ref<PoolHelper> pools = PoolHelper::instance();
};

TEST_F(Pools, APoolGrowsToItsLimitAndThenGivesNothing)
{
    pools->createPool({.resPath = "Test/Crate", .initCount = 2, .maxCount = 3});
    // Dropping the returned reference does not give a copy back, so these two stay in use and the
    // third pop has to grow the pool.
    EXPECT_TRUE(pop() && pop());
    EXPECT_EQ(takeWarnings(), "");
    EXPECT_EQ(pop()->poolUuid(), Uuid(3));
    EXPECT_FALSE(pop());
    EXPECT_THAT(takeWarnings(), HasSubstr("pool is maxcount, pool name Crate, max count 3"));
}

TEST_F(Pools, ACopyComesBackResetAndOnlyOnce)
{
    pools->createPool({.resPath = "Test/Crate"});
    const Ref<PoolObject> crate = pop();
    crate->node().setParent(Node::create("Ship"));
    crate->node().setLocalScale(Vec3(2));
    crate->setTempLayer(7);
    // The second temporary layer must not replace the remembered one: after disposal the child is
    // back on the template's 3, not on 7.
    crate->setTempLayer(8);
    crate->Dispose();
    // A second disposal that queued the copy again would make both pops below return the same
    // crate.
    crate->Dispose();

    EXPECT_FALSE(crate->node().isActive());
    EXPECT_EQ(crate->node().localScale(), Vec3(1));
    EXPECT_EQ(crate->node().child(0).layer(), 3);
    EXPECT_EQ(pop(), crate);
    EXPECT_NE(pop(), crate);
}

TEST_F(Pools, PopsWaitForATemplateThatIsLoading)
{
    pools->createPool({.resPath = "Test/Crate", .isAsync = true});
    int served = 0;
    for (int i = 0; i < 2; ++i)
        pools->pop<PoolObject>("Crate", [&](Ref<PoolObject> copy) { served += copy ? 1 : 0; });
    EXPECT_EQ(served, 0);
    step();
    EXPECT_EQ(served, 2);
}

TEST_F(Pools, AMissingTemplateOrPoolGivesNothing)
{
    pools->createPool({.resPath = "Test/Nothing"});
    EXPECT_EQ(takeErrors(), "Failed load resource Test/Nothing\n");
    EXPECT_FALSE(pop("Nothing") || pop("Unknown"));
}

TEST_F(Pools, AnEffectGoesBackAfterItsOwnPlayTimeNotItsLastUsers)
{
    pools->createPool({.resPath = "Test/Spark"});
    Ref<PoolParticle> spark;
    const auto play = [&] {
        pools->popParticle("Spark", Vec3(1), PoolParticle::ePlay::AutoDestroy, [&](auto effect) { spark = effect; });
    };
    play();
    // The first play would end 0.3 s into the second. The effect must still be active 0.9 s after
    // its reuse and gone at 1.1 s, so its second play gets a full second.
    advance(0.7f);
    spark->Dispose();
    play();
    advance(0.9f);
    EXPECT_TRUE(spark->node().child(0).isActive());
    advance(0.2f);
    EXPECT_FALSE(spark->node().isActive());
}

TEST_F(Pools, DisposalTakesBackTheLivingAndDropsTheDestroyed)
{
    pools->createPool({.resPath = "Test/Crate", .initCount = 2});
    const Ref<PoolObject> kept = pop();
    pop()->node().destroy();
    step();
    pools->Dispose();
    EXPECT_EQ(takeWarnings(), "Failed dispose push pool, Crate is null\n");
    EXPECT_EQ(pop(), kept);
}

TEST_F(Pools, AResourceArrivesLaterOnlyTheFirstTime)
{
    const auto resources = ResourceHelper::instance();
    int copies = 0;
    const auto count = [&](Ref<PoolObject> copy) { copies += copy ? 1 : 0; };
    resources->instantiateAsync<PoolObject>("Test/Crate", count);
    EXPECT_EQ(copies, 0);
    step();
    // The template is loaded by now, so the callback runs within the call and the count reaches 2
    // without another step.
    resources->instantiateAsync<PoolObject>("Test/Crate", count);
    EXPECT_EQ(copies, 2);

    EXPECT_FALSE(resources->load<Sprite>("Test/Crate"));
    EXPECT_FALSE(resources->getSprite("Test/Late"));
    EXPECT_EQ(takeErrors(), "Failed loadObject(), Test/Late is not found\n");
    // A failed lookup is not remembered: once the asset exists, the same path gives a sprite.
    Assets::addText("sprites/Test/Late.svg", R"(<svg width="4" height="4"></svg>)");
    EXPECT_TRUE(resources->getSprite("Test/Late"));
}

/// Ids below 10 loop. Each sound lasts a second, at half volume.
class TestSounds : public SoundHelper {
    std::string getClipPath(int soundId) override { return "Test/" + getClipName(soundId); }
    std::string getClipName(int soundId) override { return formatText("s{0}", soundId); }
    float getVolume(int) override { return 0.5f; }
    bool isLoop(int soundId) override { return soundId < 10; }
};
REGISTER_COMPONENT(TestSounds);

// With two single sources, A and B, a third sound is enough to reach the busy case. Ids 1 and 2
// loop, while 11, 12 and 13 end by themselves.
class Sounds : public Pools {
protected:
    Sounds()
    {
        for (const int id : {1, 2, 11, 12, 13})
            Assets::addText(formatText("sounds/Test/s{0}.yaml", id), "{length: 1, layers: [{wave: sine}]}");
    }

    Ref<AudioSource> source(std::string_view name) const { return sound->node().findChild(name)->find<AudioSource>(); }
    std::string music() const { return source("Music")->isPlaying() ? source("Music")->clip()->name() : "silence"; }

    // Member initialisers run before the constructor body, so the sources are built before the
    // sound assets are added. That order works because clips are first needed when a test plays
    // them.
    const Ref<SoundHelper> sound = instantiate(R"(
TestSounds: {m_bgm: Music, m_shareSfx: Shared, m_singleSfxes: [A, B]}
children: [{each: [{n: Music}, {n: Shared}, {n: A}, {n: B}], name: $n, AudioSource: {}}]
)")
                                       ->find<SoundHelper>();
};

TEST_F(Sounds, AChangeOfMusicFadesDownThenUp)
{
    sound->playBgm(1);
    advance(1);
    sound->playBgm(1);
    EXPECT_EQ(source("Music")->volume(), 0.5f);
    sound->playBgm(2);
    // Seven frames in, the old clip still sounds at about half its volume: the new one starts
    // after the old has faded down, not across it.
    step(7);
    EXPECT_EQ(music(), "s1");
    EXPECT_NEAR(source("Music")->volume(), 0.25f, 0.03f);
    advance(1);
    EXPECT_EQ(music(), "s2");
    EXPECT_EQ(source("Music")->volume(), 0.5f);
}

TEST_F(Sounds, SilencedMusicCanBeAskedForAgain)
{
    sound->playBgm(1);
    // fadeInBgm takes the music down here. The first round asks for it again 0.1 s into that fade,
    // the second after 2 s, in silence. Both must end with a single voice at 0.5.
    for (const float intro : {0.1f, 2.0f}) {
        advance(2);
        sound->fadeInBgm();
        advance(intro);
        EXPECT_EQ(music(), intro < 1 ? "s1" : "silence");
        sound->playBgm(1);
        advance(2);
        EXPECT_THAT(source("Music")->soundingVolumes(), ElementsAre(FloatEq(0.5f)));
    }
}

TEST_F(Sounds, MutingHoldsDuringAFadeAndPausesDoNotLoseTheVolume)
{
    sound->playBgm(1);
    step(3);
    sound->setPauseBgm(true);
    // The second pause finds the volume at 0 and must not save that as the value to return to.
    sound->setPauseBgm(true);
    advance(1);
    EXPECT_EQ(source("Music")->volume(), 0);
    sound->setPauseBgm(false);
    sound->setPauseSfx(false);
    EXPECT_EQ(source("Music")->volume(), 0.5f);
    EXPECT_EQ(sound->sfxVolume(), 1);
}

TEST_F(Sounds, EffectsSwitchedOffDuringAClickComeBackAtTheirVolume)
{
    sound->playShare(11);
    sound->setSfxVolume(0);
    EXPECT_THAT(source("Shared")->soundingVolumes(), ElementsAre(0));
    advance(3);
    sound->setSfxVolume(0.8f);
    // An effects volume of 0.8 times the clip's own 0.5 gives 0.4.
    sound->playShare(11);
    EXPECT_THAT(source("Shared")->soundingVolumes(), ElementsAre(FloatEq(0.4f)));
}

TEST_F(Sounds, ASingleSoundNeverOverlapsItselfAndForceTakesTheFirstSource)
{
    EXPECT_TRUE(sound->playSingle(11));
    EXPECT_FALSE(sound->playSingle(11));
    EXPECT_TRUE(sound->playSingle(12));
    EXPECT_FALSE(sound->playSingle(13));
    // Refusing 11, which was already playing, logs nothing. This one line comes from 13, which
    // found A and B busy.
    EXPECT_EQ(takeWarnings(), "sfx sound is all plyaing!\n");

    // Sound 11 is still fading out on the first source when 1 takes it by force; 12 keeps the
    // second, hence the order s1,s12.
    sound->stop(11, true);
    EXPECT_TRUE(sound->playSingle(1, true));
    EXPECT_EQ(sound->getSinglePlayingSfxNames(), "s1,s12");
    advance(3);
    EXPECT_TRUE(sound->isPlayingLoop(1)) << "the fade of the replaced sound must not take this one";
    sound->stop(1, true);
    advance(0.6f);
    EXPECT_FALSE(sound->isPlaying(1));
}

TEST_F(Sounds, ASequencePlaysOneAfterAnother)
{
    bool hasEnded = false;
    sound->playCombine({11, 12}, 0.5f, 0, 1, [&] { hasEnded = true; });
    // Samples fall at 0.6, 1.2, 1.8 and 2.4 s. With one-second clips and a 0.5 s pause, s11 plays
    // until 1.0 and s12 from about 1.5 to 2.5.
    for (const char* expected : {"s11", "", "s12", "s12"}) {
        advance(0.6f);
        EXPECT_EQ(sound->getSinglePlayingSfxNames(), expected);
    }
    EXPECT_FALSE(hasEnded);
    advance(0.8f);
    EXPECT_TRUE(hasEnded);
}

// Records the fills of the loading bar. The list is static because the gauge is destroyed with its
// screen while the test reads the values afterwards, so the fixture has to clear it for each test.
struct TestGauge : UIGauge {
    TestGauge()
    {
        setCustomValueFunc([](float fill, float, float) {
            shown.push_back(fill);
            return "";
        });
    }
    static inline std::vector<float> shown;
};
REGISTER_COMPONENT(TestGauge);

struct TestLoader : SceneLoader {
    Ref<UISceneLoader> createUILoader() override { return UISceneLoader::create("Test/Screen"); }
};

// The root of each main scene bears the letter that world() returns, which tells a test which
// scene is in place. Tests start in TestA, loaded by the constructor.
class SceneLoads : public Sounds {
protected:
    SceneLoads()
    {
        Assets::addText("scenes/TestA.yaml", "children: [{name: A, WorldScene: {}}]");
        Assets::addText("scenes/TestB.yaml", "children: [{name: B, WorldScene: {}}]");
        Assets::addText("scenes/TestExtra.yaml", "children: [{name: Extra}]");
        Assets::addText("templates/Test/Screen.yaml",
                        "{UISceneLoader: {m_canvasGroup: ., m_progressGauge: .}, "
                        "CanvasGroup: {}, label: a, TestGauge: {m_value: .}, DontDestroyObject: {}}");
        TestGauge::shown.clear();
        scenes->load(data("TestA"));
        step(3);
    }

    static Ptr<SceneLoadData> data(std::string name, std::string additive = {})
    {
        const auto loadData = makePtr<SceneLoadData>();
        loadData->sceneName = std::move(name);
        loadData->additiveSceneName = std::move(additive);
        return loadData;
    }
    static std::string world() { return WorldScene::instance()->node().name(); }

    const Ref<SceneHelper> scenes = SceneHelper::instance();
};

TEST_F(SceneLoads, TheScreenCoversItsBarRisesAndItGoes)
{
    scenes->asyncLoad<TestLoader>(data("TestB", "TestExtra"), false);
    // The screen exists as soon as asyncLoad returns. This reference does not keep it alive and
    // turns false once it is destroyed.
    const Ref<CanvasGroup> cover = Node::findAnywhere<CanvasGroup>();
    for (int frame = 0; frame < 60 && world() == "A"; ++frame)
        step();
    EXPECT_EQ(cover->alpha(), 1);
    advance(2);

    EXPECT_FALSE(cover);
    EXPECT_TRUE(Node::findByName("Extra") && scenes->isCurrentScene("TestExtra") && scenes->isOldScene("TestA"));
    // The bar must not fall back, must pass through values between its ends, and must report full
    // exactly once.
    EXPECT_TRUE(std::ranges::is_sorted(TestGauge::shown));
    EXPECT_GT(std::set(TestGauge::shown.begin(), TestGauge::shown.end()).size(), 2u);
    EXPECT_EQ(std::ranges::count(TestGauge::shown, 1.0f), 1);
}

TEST_F(SceneLoads, AScreenThatIsStillUncoveringSurvivesTheNextLoadAndGoes)
{
    scenes->load<TestLoader>(data("TestB"), false);
    advance(0.7f);
    ASSERT_EQ(world(), "B");
    ASSERT_TRUE(Node::findAnywhere<UISceneLoader>());
    scenes->load<TestLoader>(data("TestA"), true);
    advance(1);
    EXPECT_EQ(world(), "A");
    EXPECT_FALSE(Node::findAnywhere<UISceneLoader>());
}

TEST_F(SceneLoads, AMissingScreenDoesNotStopTheLoad)
{
    struct Screenless : SceneLoader {
        Ref<UISceneLoader> createUILoader() override { return UISceneLoader::create("Test/Missing"); }
    };
    scenes->asyncLoad<Screenless>(data("TestB"), false);
    advance(1);
    EXPECT_EQ(world(), "B");
    EXPECT_THAT(takeErrors(), HasSubstr("loaderGameObject is null"));
}

TEST_F(SceneLoads, TwentyTripsLeaveNothingBehindButTheMusic)
{
    pools->createPool({.resPath = "Test/Crate"});
    sound->playBgm(1);
    // Counted after the pool and the music are set up, so they belong to the baseline that each
    // trip has to return to.
    const std::size_t objects = Object::liveCount();
    for (int trip = 0; trip < 20; ++trip) {
        pop()->node().setParent(&WorldScene::instance()->node());
        sound->playSingle(2);
        // This would come due within the 2 s below, so it fails the test unless the scene change
        // cancels it.
        CoroutineHelper::instance()->wait(1.5f, [] { ADD_FAILURE() << "a wait outlived its scene"; });
        TimeHelper::setTimeScale(1.1f);
        scenes->asyncLoad<TestLoader>(data(trip % 2 ? "TestA" : "TestB"), false);
        advance(2);
        ASSERT_EQ(Object::liveCount(), objects);
    }
    EXPECT_FALSE(sound->isPlaying(2));
    EXPECT_EQ(music(), "s1");
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(Routines::runningCount(), 0u);
    EXPECT_EQ(takeWarnings(), "");
}

} // namespace
} // namespace CorvaneHelper
