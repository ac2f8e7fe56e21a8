// Body rotation, facing, radius and scale set by graph tasks, and which of
// them push the body to the display object.
#include <gtest/gtest.h>

#include "battle/core/BattleWorld.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/TestUnits.h"
#include "battle/units/ModelHelper.h"

namespace battle {
namespace {

using namespace battle::testkit;
using platform::Vector3;

// A display object that counts the body pushes it gets.
class BodyTestView final : public IModelObject, public IUnitModelView {
 public:
  const std::string& Res() const override { return res_; }
  std::int32_t ID() const override { return 1; }
  std::int32_t Tag() const override { return 0; }
  void SetTag(std::int32_t) override {}
  IModelObjectFactory* Factory() const override { return nullptr; }
  // Stands for one whole push: the tests rely on ModelHelper::Sync setting the position once per
  // call.
  void SetPosition(Vector3) override { ++syncs; }
  void SetScale(Vector3) override {}
  // Kept apart from the push count, because only a Sync that is asked to include the rotation gets
  // here.
  void SetRotationZ(float degrees) override { rotations.push_back(degrees); }
  void SetVisible(bool) override {}
  bool HasSpriteBody() const override { return false; }
  bool HasAction(std::string_view) const override { return false; }
  void PlayAnim(std::string_view, bool, AniMode) override {}
  void SetFlipX(bool) override {}
  void PlayHit(std::int32_t, std::string_view) override {}
  void SetActiveID(std::int32_t) override {}
  float Duration() const override { return 0; }
  int syncs = 0;
  std::vector<float> rotations;

 private:
  std::string res_ = "view";
};

// Each case runs one task on a unit in a world of its own, then checks the stored rotation, the
// number of pushes and how many of them carried the rotation.
TEST(BodyTasksTest, ChangesAndDisplayPushes) {
  auto dir = [](Json v) { return GameTask("SetBodyDir", {{"inUID", Var("u")}, {"inDir", std::move(v)}}); };
  // Takes the name of a variable, not a unit id, since the ids are known only after the graph has
  // been built and the units added to its world.
  auto rotaTo = [](const char* to) { return GameTask("SetBodyRotaTo", {{"inUID", Var("u")}, {"inToUID", Var(to)}}); };
  struct Case {
    const char* what;
    Json task;
    float rotation;
    int syncs;
    int rotationPushes;
  };
  // SetBodyDir expects the heading less 90: (1, 1, 0) has 45 and gives -45, (0, -1, 0) has -90 and
  // gives -180. For (1, 1, 1) the heading is the angle to the x axis in space, arccos(1/√3) or
  // about 54.7356, and not the 45 of the flat direction.
  const Case cases[] = {
      {"dir zero vector", dir(Json::array({0, 0, 0})), -90, 0, 0},
      {"dir +y", dir(Json::array({0, 1, 0})), 0, 0, 0},
      {"dir -y", dir(Json::array({0, -1, 0})), -180, 0, 0},
      {"dir (1,1,0)", dir(Json::array({1, 1, 0})), -45, 0, 0},
      {"dir (1,1,1): z takes part", dir(Json::array({1, 1, 1})), 54.7356f - 90, 0, 0},
      {"rotation", GameTask("SetBodyRotation", {{"inUID", Var("u")}, {"inAngle", 33.0}}), 33, 1, 1},
      {"rotation default 1", GameTask("SetBodyRotation", {{"inUID", Var("u")}}), 1, 1, 1},
      {"rota to self", rotaTo("u"), 0, 1, 1},
      {"rota to the unit below", rotaTo("below"), -90, 1, 1},
      {"rota to a missing unit", rotaTo("gone"), 7, 0, 0},
  };
  for (const Case& c : cases) {
    // "u" and "below" are placeholders filled in before the start; "gone" keeps -1, which matches
    // no unit.
    auto run = ActionGraph(c.task, {{"u", VarDecl("int", 0)}, {"below", VarDecl("int", 0)}, {"gone", VarDecl("int", -1)}});
    ASSERT_TRUE(run->Read()) << run->error;
    BattleWorld& w = run->world();
    const UID u = AddUnit(w, IDType::Enemy, 1);
    const UID below = AddUnit(w, IDType::Enemy, 2);
    w.GetActor(u).body.pos = {3, 5, 0};
    // Differs from the result of every case that turns the unit, so an untouched rotation can be
    // told from a written one; the missing target must leave the 7.
    w.GetActor(u).body.rotation = 7;
    // Straight below the first unit, 4 apart, so the direction is (0, -1, 0) and the angle -90.
    w.GetActor(below).body.pos = {3, 1, 0};
    auto view = std::make_shared<BodyTestView>();
    w.GetActor(u).model.obj = view;
    // The ids have to be in place before Start, because the action reads its unit while it
    // executes.
    run->Set<int>("u", u);
    run->Set<int>("below", below);
    run->Start(1);
    // The tolerance covers the rounded 54.7356 and the float arithmetic behind the angles.
    EXPECT_NEAR(w.GetActor(u).body.rotation, c.rotation, 1e-3) << c.what;
    EXPECT_EQ(view->syncs, c.syncs) << c.what;
    EXPECT_EQ(static_cast<int>(view->rotations.size()), c.rotationPushes) << c.what;
  }
}

// Runs five actions from a single start on one unit, so the push count at the end is the total
// over all of them.
TEST(BodyTasksTest, FacingRadiusAndScale) {
  auto run = ActionsGraph({GameTask("SetBodyFlipX", {{"inUID", Var("u")}, {"inValue", -0.5}}),
                           GameTask("SetBodyRadius", {{"inUID", Var("u")}, {"inValue", 0.5}, {"inAbs", false}}),
                           GameTask("SetBodyRadius", {{"inUID", Var("u")}, {"inValue", 0.5}, {"inAbs", false}}),
                           GameTask("SetBodyScale", {{"inUID", Var("u")}, {"inScale", 2.5}}),
                           GameTask("SetBodyScaleY", {{"inUID", Var("u")}, {"inScaleY", 0.0}})},
                          {{"u", VarDecl("int", 0)}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  const UID u = AddUnit(w, IDType::Enemy, 1);
  Body& body = w.GetActor(u).body;
  body.radius = 1;
  // Starts away from 0 so that the 0 written by SetBodyScaleY shows as a change.
  body.scaleY = 3;
  auto view = std::make_shared<BodyTestView>();
  w.GetActor(u).model.obj = view;
  run->Set<int>("u", u);
  run->Start(1);
  EXPECT_FLOAT_EQ(body.facing, -0.5f);
  EXPECT_FLOAT_EQ(body.radius, 2.0f);  // two relative runs of 0.5
  EXPECT_FLOAT_EQ(body.scale, 2.5f);
  EXPECT_FLOAT_EQ(body.scaleY, 0.0f);  // stored unchecked
  EXPECT_EQ(view->syncs, 3);           // facing and the two scales push the body
  // None of these tasks touches the rotation, so their pushes must not send it.
  EXPECT_TRUE(view->rotations.empty());

  auto absolute = ActionGraph(GameTask("SetBodyRadius", {{"inUID", Var("u")}, {"inValue", 0.25}, {"inAbs", true}}),
                              {{"u", VarDecl("int", 0)}});
  const UID v = AddUnit(absolute->world(), IDType::Enemy, 1);
  // With 9 as the start value, adding would give 9.25; only replacing gives 0.25.
  absolute->world().GetActor(v).body.radius = 9;
  absolute->Set<int>("u", v);
  absolute->Start(1);
  EXPECT_FLOAT_EQ(absolute->world().GetActor(v).body.radius, 0.25f);
}

}  // namespace
}  // namespace battle
