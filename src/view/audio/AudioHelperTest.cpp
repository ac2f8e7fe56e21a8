/*
 * Drives AudioHelper together with the real EngineAudioPlayer, asset manager and stored
 * preferences, using short named clips and a test player that advances frames. Requests finish
 * over later frames, so the tests issue one, step some frames and then inspect the sources by type
 * and address. Load counts show whether a request reached the assets at all. The helper's static
 * state is reset before each test, and singletons are cleared on both sides of it.
 */
#include "view/audio/AudioHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Singleton.h"
#include "core/testing/LogCapture.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/Stage.h"
#include "view/audio/EngineAudioPlayer.h"

namespace view {
namespace {

class AudioHelperTest : public ::testing::Test {
 protected:
  // Init comes last because it reads the stored setting and would otherwise have its result wiped
  // by Reset. The clips are given a length of 2 seconds, which the timing in the tests relies on,
  // and the texture stands for an asset of the wrong type.
  void SetUp() override {
    core::Singleton::Clear();
    AudioHelper::Reset();
    AudioResHelper::ClearCache();
    auto& assets = platform::AssetManager::Current();
    for (const char* name : {"bgm/home", "bgm/battle", "amb/wind", "fx/hit", "fx/hit2", "ui/open"}) {
      assets.RegisterAsset(name, std::make_shared<platform::AudioClip>(name, 2.0f));
    }
    assets.RegisterAsset("tex/notaclip", std::make_shared<platform::Texture>("notaclip", 1, 1));
    AudioHelper::Init();
  }
  void TearDown() override { core::Singleton::Clear(); }
  EngineAudioPlayer& Player() { return EngineAudioPlayer::Instance(); }
  platform::AudioSource* Playing(AudioType t, const std::string& res = {}) { return Player().GetPlayingAudioSource(t, res); }
  // Two short frames, 0.04 seconds in total, let a load finish while a 2 second clip is still near
  // its start.
  void Frames(int n = 2) { player.StepFrames(n, 0.02); }

  platform::TestPlayer player;
};

TEST_F(AudioHelperTest, SettingsRoundTripThroughTheStoredJson) {
  AudioSetting s;
  s.sndVolume = 0.8f;
  s.sndMute = true;
  s.bgmVolume = 0.25f;
  s.bgmMute = false;
  s.vibrate = Vibrate::High;
  AudioHelper::SetSetting(s);
  const std::string stored = platform::PlayerPrefs::GetString("_AudioSetting");
  // The keys are written in a fixed order, so the text must begin with sndVolume. The vibrate
  // level is stored as its number, 2 for High.
  EXPECT_EQ(stored.rfind("{\"sndVolume\":", 0), 0u) << stored;
  EXPECT_NE(stored.find("\"vibrate\":2"), std::string::npos);

  AudioHelper::Reset();
  EXPECT_EQ(AudioHelper::GetSeting(), AudioSetting{});
  AudioHelper::ReadSetting();
  EXPECT_EQ(AudioHelper::GetSeting(), s);
  EXPECT_TRUE(AudioHelper::IsVibrateOn());
  EXPECT_FLOAT_EQ(AudioHelper::GetSettingVolume(AudioType::UI, true), 0.0f);
  EXPECT_FLOAT_EQ(AudioHelper::GetSettingVolume(AudioType::UI, false), 0.8f);
  EXPECT_FLOAT_EQ(AudioHelper::GetSettingVolume(AudioType::Ambient, true), 0.25f);
  // The value 9 is neither a music nor a sound type, so it has no volume setting and yields 0.
  EXPECT_FLOAT_EQ(AudioHelper::GetSettingVolume(static_cast<AudioType>(9), false), 0.0f);
}

// The button click plays at the UI toolkit's stage volume, which follows the stored setting at
// start-up and every later change.
TEST_F(AudioHelperTest, TheStageSoundVolumeFollowsTheUiVolumeAndItsMute) {
  AudioSetting muted;
  muted.sndVolume = 0.6f;
  muted.sndMute = true;
  platform::PlayerPrefs::SetString("_AudioSetting", muted.ToJson());
  // The stage starts at full volume so that the 0 expected below can come only from Init applying
  // the muted setting.
  platform::Stage::Inst().SetSoundVolume(1.0f);
  AudioHelper::Init();
  EXPECT_FLOAT_EQ(platform::Stage::Inst().SoundVolume(), 0.0f);
  struct Case {
    float volume;
    bool mute;
    float want;
  };
  for (const Case& c : {Case{0.4f, false, 0.4f}, Case{0.9f, true, 0.0f}, Case{1.0f, false, 1.0f}}) {
    AudioSetting s;
    s.sndVolume = c.volume;
    s.sndMute = c.mute;
    // Music stays muted so that these changes do not also make OnChangeSetting start a music
    // switch.
    s.bgmMute = true;
    AudioHelper::SetSetting(s);
    EXPECT_FLOAT_EQ(platform::Stage::Inst().SoundVolume(), c.want) << c.volume << " mute " << c.mute;
  }
}

TEST_F(AudioHelperTest, StoredTextThatIsNoUsableJsonGivesDefaultsAndMissingKeysKeepTheirs) {
  struct Case {
    const char* text;
    AudioSetting want;
  };
  AudioSetting partial;
  partial.bgmMute = true;
  AudioSetting vibrateOff;
  vibrateOff.vibrate = Vibrate::None;
  // A value of the wrong kind rejects the whole text, not just its key: the row with 1e300 also
  // sets bgmMute to true, yet plain defaults are expected. Unknown keys are ignored.
  const Case cases[] = {
      {"not json", {}},
      {"[1,2]", {}},
      {"{\"sndVolume\":\"loud\"}", {}},
      {"{\"bgmMute\":1}", {}},
      {"{\"bgmMute\":true}", partial},
      {"{\"vibrate\":0,\"extra\":5}", vibrateOff},
      {"{}", {}},
      // A volume no float can hold.
      {"{\"sndVolume\":1e300,\"bgmMute\":true}", {}},
      {"{\"bgmVolume\":-1e39}", {}},
  };
  // Each text is read on top of the previous result without a reset, so a mute left over from an
  // earlier row would show up as a failure.
  for (const Case& c : cases) {
    platform::PlayerPrefs::SetString("_AudioSetting", c.text);
    AudioHelper::ReadSetting();
    EXPECT_EQ(AudioHelper::GetSeting(), c.want) << c.text;
  }
}

TEST_F(AudioHelperTest, ResourceStringsParseTheirAddressAndFactor) {
  struct Case {
    const char* raw;
    const char* res;
    float scale;
  };
  // A star without digits leaves the factor at 1, and a space ends the address. Text that starts
  // with the star has no address, so it gives the empty result with factor 0.
  for (const Case& c : {Case{"ui/click*0.6", "ui/click", 0.6f}, Case{"fx/hit", "fx/hit", 1.0f}, Case{"fx/hit*", "fx/hit", 1.0f},
                        Case{"fx/hit tail", "fx/hit", 1.0f}, Case{"*0.5", "", 0.0f}, Case{"", "", 0.0f}}) {
    auto parsed = AudioResHelper::ParseRes(c.raw);
    EXPECT_EQ(parsed->res, c.res) << c.raw;
    EXPECT_FLOAT_EQ(parsed->scale, c.scale) << c.raw;
  }
  // This compares pointers, so it holds only if both calls return the same cached object.
  EXPECT_EQ(AudioResHelper::ParseRes("fx/hit*0.5"), AudioResHelper::ParseRes("fx/hit*0.5"));  // cached
  EXPECT_THROW(AudioResHelper::ParseRes("fx/hit*1.2.3"), std::invalid_argument);
}

TEST_F(AudioHelperTest, ASoundDoesNotOverlapItselfAndTakesTheFactorOfItsString) {
  AudioSetting s;
  s.sndVolume = 0.8f;
  AudioHelper::SetSetting(s);
  AudioHelper::PlaySound("fx/hit*0.5", 0.0f);
  Frames();
  platform::AudioSource* hit = Playing(AudioType::Sound, "fx/hit");
  ASSERT_NE(hit, nullptr);
  // The setting of 0.8 times the string's factor of 0.5 gives 0.4.
  EXPECT_FLOAT_EQ(hit->volume, 0.4f);
  EXPECT_EQ(hit->priority, 50);

  // The first sound is only 0.04 seconds into its 2 second clip, so this repeat is dropped, while
  // fx/hit2 has a different address and is played alongside it.
  AudioHelper::PlaySound("fx/hit", 0.0f);
  AudioHelper::PlaySound("fx/hit2", 0.0f);
  Frames();
  EXPECT_EQ(Player().IterSources(AudioType::Sound, "fx/hit").size(), 1u);
  EXPECT_EQ(hit->PlayCount(), 1);
  EXPECT_EQ(Player().IterSources(AudioType::Sound).size(), 2u);  // the other effect took a new source

  // The next settings change gives every source the raw volume.
  s.sndVolume = 0.7f;
  AudioHelper::SetSetting(s);
  // The factor is not applied again: the result is 0.7 and not 0.35.
  EXPECT_FLOAT_EQ(hit->volume, 0.7f);

  // Once it has ended, the same effect plays again on an idle source.
  player.StepFrames(110, 0.02);
  // 110 frames of 0.02 seconds are 2.2 seconds, just past the clip's length.
  EXPECT_EQ(Playing(AudioType::Sound), nullptr);
  AudioHelper::PlaySound("fx/hit", 0.0f);
  Frames();
  EXPECT_NE(Playing(AudioType::Sound, "fx/hit"), nullptr);
  EXPECT_EQ(Player().IterSources(AudioType::Sound).size(), 2u);

  AudioHelper::StopSound("fx/hit");
  EXPECT_EQ(Playing(AudioType::Sound, "fx/hit"), nullptr);
}

TEST_F(AudioHelperTest, MutedSoundsAreNotLoadedMutedMusicIsLoadedAtZero) {
  AudioSetting s;
  s.sndMute = true;
  s.bgmMute = true;
  AudioHelper::SetSetting(s);
  AudioHelper::PlaySound("fx/hit", 0.0f);
  Frames();
  EXPECT_EQ(platform::AssetManager::Current().LoadCount("fx/hit"), 0);
  EXPECT_TRUE(Player().IterSources(AudioType::Sound).empty());

  // Only sound types are gated by mute in PlayImpl, so a music request made this way still loads
  // its clip and plays it at volume 0. SwitchBGM differs: it skips the load when muted.
  AudioHelper::PlaySound("bgm/battle", AudioType::Bgm, 0.0f);
  Frames();
  platform::AudioSource* bgm = Playing(AudioType::Bgm);
  ASSERT_NE(bgm, nullptr);
  EXPECT_FLOAT_EQ(bgm->volume, 0.0f);
  EXPECT_TRUE(bgm->loop);
  EXPECT_EQ(bgm->spatialBlend, 0.0f);
}

TEST_F(AudioHelperTest, MusicSwitchRestartsTheCurrentClipAndFollowsMuteAndUnmute) {
  AudioHelper::SwitchBGM("bgm/home", "amb/wind");
  Frames();
  platform::AudioSource* bgm = Playing(AudioType::Bgm);
  ASSERT_NE(bgm, nullptr);
  EXPECT_EQ(bgm->Clip()->Name(), "bgm/home");
  EXPECT_FLOAT_EQ(bgm->volume, 0.5f);
  ASSERT_NE(Playing(AudioType::Ambient), nullptr);
  EXPECT_EQ(platform::AssetManager::Current().LoadCount("bgm/home"), 1);

  // The music already current: its clip is kept (not loaded again) and it starts over.
  player.StepFrames(10, 0.02);
  AudioHelper::SwitchBGM("bgm/home", "amb/wind");
  Frames();
  EXPECT_EQ(bgm->PlayCount(), 2);
  // More than 0.2 seconds had been played before the second switch, so a position below 0.1 shows
  // that the clip was rewound.
  EXPECT_LT(bgm->Time(), 0.1f);
  EXPECT_EQ(platform::AssetManager::Current().LoadCount("bgm/home"), 1);

  // Muted: nothing is loaded, and an empty ambient string still stops the ambient loop.
  AudioSetting s;
  s.bgmMute = true;
  AudioHelper::SetSetting(s);
  AudioHelper::StopBGM();
  EXPECT_EQ(Playing(AudioType::Bgm), nullptr);
  EXPECT_EQ(Playing(AudioType::Ambient), nullptr);
  AudioHelper::SwitchBGM("bgm/battle", "");
  Frames();
  EXPECT_EQ(Playing(AudioType::Bgm), nullptr);
  EXPECT_EQ(platform::AssetManager::Current().LoadCount("bgm/battle"), 0);
  // The address is remembered although nothing was loaded, and the unmute below depends on it.
  EXPECT_EQ(AudioHelper::BGM_CLIP(), "bgm/battle");

  // Unmuting through the settings starts the stored music.
  s.bgmMute = false;
  // The change handler finds no music playing and a volume above 0, so it switches to the
  // remembered address.
  AudioHelper::SetSetting(s);
  Frames();
  ASSERT_NE(Playing(AudioType::Bgm), nullptr);
  EXPECT_EQ(Playing(AudioType::Bgm)->Clip()->Name(), "bgm/battle");
  EXPECT_EQ(Player().IterSources(AudioType::Bgm).size(), 1u);  // one music source, reused
}

// StopBGM reaches the ambient source only through a playing music source. With the music already
// stopped, it clears the addresses and the loop goes on.
TEST_F(AudioHelperTest, StopBgmWithoutMusicLeavesTheAmbientLoopAlone) {
  AudioHelper::SwitchBGM("bgm/home", "amb/wind");
  Frames();
  Playing(AudioType::Bgm)->Stop();
  AudioHelper::StopBGM();
  EXPECT_NE(Playing(AudioType::Ambient), nullptr);
  EXPECT_TRUE(AudioHelper::BGM_CLIP().empty());
  AudioHelper::SetAmbientVolume(0.5f);
  // The ambient volume is the music setting of 0.5 times the requested 0.5.
  EXPECT_FLOAT_EQ(Playing(AudioType::Ambient)->volume, 0.25f);
}

TEST_F(AudioHelperTest, FailedLoadsAndNonClipsPlayNothing) {
  core::LogCapture log;
  AudioHelper::PlaySound("fx/missing", 0.0f);
  AudioHelper::PlaySound(std::vector<std::string>{});
  // The list is not empty, so an entry is picked, and the empty address is then dropped before any
  // load.
  AudioHelper::PlaySound(std::vector<std::string>{""});
  Frames();
  EXPECT_EQ(Playing(AudioType::Sound), nullptr);

  // A music asset that is no clip stops the music source, yet its address becomes current.
  AudioHelper::SwitchBGM("bgm/home", "");
  Frames();
  ASSERT_NE(Playing(AudioType::Bgm), nullptr);
  AudioHelper::SwitchBGM("tex/notaclip", "");
  Frames();
  EXPECT_EQ(Playing(AudioType::Bgm), nullptr);
  EXPECT_EQ(Player().BgmMusicName(), "tex/notaclip");
  // Neither the rejected asset nor the music it replaced stays loaded.
  EXPECT_EQ(platform::AssetManager::Current().LoadCount("tex/notaclip"), 0);
  EXPECT_EQ(platform::AssetManager::Current().LoadCount("bgm/home"), 0);

  // A factor that is no number fails that request alone (logged as an unobserved failure).
  AudioHelper::PlaySound("fx/hit*1..2", 0.0f);
  Frames();
  EXPECT_EQ(Playing(AudioType::Sound), nullptr);
  EXPECT_TRUE(log.Contains(platform::LogType::Exception, "is no number"));
}

TEST_F(AudioHelperTest, DelayedSoundsWaitScaledTimeAndListsPickOneEntry) {
  AudioHelper::PlaySound("fx/hit", 0.1f);
  // Three frames are 0.06 seconds, short of the 0.1 second delay; five more bring the total to
  // 0.16.
  Frames(3);
  EXPECT_EQ(Playing(AudioType::Sound), nullptr);
  player.StepFrames(5, 0.02);
  EXPECT_NE(Playing(AudioType::Sound, "fx/hit"), nullptr);

  platform::Random::InitState(7);
  // Both entries are the same, so the outcome does not depend on which one is picked.
  AudioHelper::PlaySound(std::vector<std::string>{"fx/hit2", "fx/hit2"});
  Frames();
  EXPECT_NE(Playing(AudioType::Sound, "fx/hit2"), nullptr);
}

}  // namespace
}  // namespace view
