/*
 * Checks that skeleton data is read or refused as a whole, and that playback reports its callbacks
 * in the right order. A recorder turns each callback into a text line, so a test compares whole
 * sequences rather than counts. Time is stepped by hand through Update, with no clock or frame
 * loop involved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/testing/LogCapture.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace platform {
namespace {

// The expected sequences depend on these times: attack has its event inside its length, idle has
// one at the very start of each loop.
const char* kSkeletonHeroJson = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
  "skins": ["default", "gold"],
  "animations": {
    "attack": {"duration": 0.5, "events": [{"time": 0.3, "name": "hit", "int": 2}]},
    "idle": {"duration": 1.0, "events": [{"time": 0.0, "name": "breath"}]}
  }
})";

struct SkeletonRecorder {
  std::vector<std::string> lines;
  // Replaces the state's four callbacks with ones that capture this recorder's address, so it must
  // stay in place while the state is stepped or changed.
  void Attach(AnimationState& s) {
    s.OnStart = [this](TrackEntry& e) { lines.push_back("start " + e.Name()); };
    s.OnComplete = [this](TrackEntry& e) { lines.push_back("complete " + e.Name()); };
    s.OnEnd = [this](TrackEntry& e) { lines.push_back("end " + e.Name()); };
    s.OnEvent = [this](TrackEntry& e, const SkeletonEventData& ev) { lines.push_back("event " + ev.name); };
  }
};

TEST(SkeletonDataTest, ReadsBonesSkinsAndAnimations) {
  auto data = SkeletonData::FromJson(kSkeletonHeroJson, "hero_SkeletonData");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->Name(), "hero_SkeletonData");
  ASSERT_EQ(data->Bones().size(), 2u);
  // The parent name "root" has become the index of the first bone.
  EXPECT_EQ(data->Bones()[1].parent, 0);
  EXPECT_TRUE(data->HasSkin("gold"));
  const SkeletonAnimationData* attack = data->FindAnimation("attack");
  ASSERT_NE(attack, nullptr);
  EXPECT_FLOAT_EQ(attack->duration, 0.5f);
  ASSERT_EQ(attack->events.size(), 1u);
  EXPECT_EQ(attack->events[0].intValue, 2);
  EXPECT_EQ(data->FindAnimation("run"), nullptr);
}

TEST(SkeletonDataTest, BrokenDataIsRefusedWithALine) {
  // In order: bad syntax, a top-level array, an unlisted parent, a repeated bone, a negative
  // duration, a negative event time, a duration of the wrong type and a bone without a name.
  const std::vector<std::string> broken = {
      "{not json",
      "[1, 2]",
      R"({"bones": [{"name": "arm", "parent": "root"}]})",
      R"({"bones": [{"name": "a"}, {"name": "a"}]})",
      R"({"animations": {"idle": {"duration": -1}}})",
      R"({"animations": {"idle": {"duration": 1, "events": [{"time": -0.5, "name": "x"}]}}})",
      R"({"animations": {"idle": {"duration": "long"}}})",
      R"({"bones": [{"parent": "root"}]})",
  };
  for (const auto& text : broken) {
    core::LogCapture log;
    EXPECT_EQ(SkeletonData::FromJson(text, "bad"), nullptr) << text;
    // The last word of the expected line is the name passed to FromJson.
    EXPECT_TRUE(log.Contains(LogType::Error, "[Skeleton] bad skeleton data bad")) << text;
  }
}

TEST(SkeletonAnimationTest, QueuedEntriesFollowAndEventsFire) {
  SkeletonAnimation anim(SkeletonData::FromJson(kSkeletonHeroJson, "hero"));
  SkeletonRecorder rec;
  rec.Attach(anim.state());
  anim.state().SetAnimation(0, "attack", false);
  anim.state().AddAnimation(0, "idle", true, 0);
  // Only idle counts here, since attack is already the current entry.
  EXPECT_EQ(anim.state().Queue(0).size(), 1u);
  anim.Update(0.4f);
  EXPECT_EQ(rec.lines, (std::vector<std::string>{"start attack", "event hit"}));
  rec.lines.clear();
  anim.Update(0.2f);  // attack ends at 0.5; idle plays 0.1 of its first loop
  // The 0.1 left over after attack reaches 0.5 goes to idle within the same Update, which is why
  // its event at time 0 is already here.
  EXPECT_EQ(rec.lines, (std::vector<std::string>{"complete attack", "end attack", "start idle", "event breath"}));
  ASSERT_NE(anim.state().GetCurrent(0), nullptr);
  EXPECT_EQ(anim.state().GetCurrent(0)->Name(), "idle");
  EXPECT_NEAR(anim.state().GetCurrent(0)->trackTime, 0.1f, 1e-5f);
  rec.lines.clear();
  anim.Update(2.0f);  // two loop ends, two breaths
  // Idle runs from 0.1 to 2.1, crossing 1.0 and 2.0. At each crossing the finished loop completes
  // before the next loop's event fires.
  EXPECT_EQ(rec.lines, (std::vector<std::string>{"complete idle", "event breath", "complete idle", "event breath"}));
}

TEST(SkeletonAnimationTest, ClearAndUnknownNames) {
  SkeletonAnimation anim(SkeletonData::FromJson(kSkeletonHeroJson, "hero"));
  SkeletonRecorder rec;
  rec.Attach(anim.state());
  core::LogCapture log;
  EXPECT_EQ(anim.state().SetAnimation(0, "run", true), nullptr);
  EXPECT_TRUE(log.Contains(LogType::Error, "[Skeleton] no animation run in hero"));
  EXPECT_EQ(anim.state().GetCurrent(0), nullptr);
  // Using track 1 first also creates an empty track 0.
  anim.state().SetAnimation(1, "idle", true);
  anim.state().AddAnimation(1, "attack", false, 0);
  anim.state().ClearTrack(1);
  EXPECT_EQ(anim.state().GetCurrent(1), nullptr);
  EXPECT_TRUE(anim.state().Queue(1).empty());
  // The queued attack leaves no line of its own when the track is cleared.
  EXPECT_EQ(rec.lines.back(), "end idle");

  EXPECT_EQ(anim.skeleton().Skin(), "default");
  EXPECT_TRUE(anim.skeleton().SetSkin("gold"));
  EXPECT_FALSE(anim.skeleton().SetSkin("silver"));
  // The refused skin left the earlier choice in place.
  EXPECT_EQ(anim.skeleton().Skin(), "gold");
  ASSERT_NE(anim.skeleton().FindBone("arm"), nullptr);
  EXPECT_EQ(anim.skeleton().FindBone("arm")->parent, 0);

  // An inactive animation does not advance.
  anim.state().SetAnimation(0, "attack", false);
  anim.active = false;
  anim.Update(1.0f);
  // The flag gates only Update on the wrapper; setting an animation on the state still worked.
  EXPECT_FLOAT_EQ(anim.state().GetCurrent(0)->trackTime, 0.0f);
}

}  // namespace
}  // namespace platform
