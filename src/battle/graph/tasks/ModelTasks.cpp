// Graph actions on the display side of a unit: its display object made from
// another resource, read, re-activated, shown or hidden, an attachment, and
// the named child groups of the wall's skin. Nothing here changes a rule value.
#include <string>

#include "battle/core/HeroEntity.h"
#include "battle/core/PlayerEntity.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "battle/units/ModelHelper.h"

namespace battle::tasks {

namespace {

// Swaps a unit's display object for one made from another resource, and on request redraws the
// wall's damage stage afterwards.
class ChangeModelRes final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::string> inRes;
  graph::BBParameter<bool> inRefreshWall = false;
  // These strings are the keys under which a graph document gives the values, so they must stay
  // equal to the names used there. A parameter left out of this call would keep its default.
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inRes", inRes), f("inRefreshWall", inRefreshWall); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (Actor* unit = TaskActor(world, inUID.value())) {
      // Comes before the wall's redraw: when the unit is the wall itself, the stage has to be
      // drawn on the new display object and not on the one being replaced.
      ModelHelper::ChangeRes(world, *unit, inRes.value());
      if (inRefreshWall.value()) {
        // The wall's stage, whichever unit changed its model.
        Actor& wall = world.player().actor;
        // The share of HP left, divided first and narrowed to float after. HP 50 of 100 gives 0.5;
        // a maximum of 0 gives 0 instead of a division by zero.
        const float share = wall.hp.max > 0 ? static_cast<float>(wall.hp.val / wall.hp.max) : 0.0f;
        ModelHelper::SetWallInit(world, share, wall.model);
      }
    }
    // Stands outside the unit check, as in the other tasks here, so that a missing unit still ends
    // the action and the graph moves on.
    EndAction();
  }
};

class GetModelRes final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::string> outRes;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("outRes", outRes); }

 protected:
  void OnExecute() override {
    if (const Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) {
      // A unit without a display object writes an empty string, whereas a missing unit writes
      // nothing and the variable keeps its earlier value.
      outRes.SetValue(unit->model.obj ? unit->model.obj->Res() : std::string());
    }
    EndAction();
  }
};

// Reads the skin number of a hero. For a missing unit or one of another kind the output variable
// is left as it was, so a graph can preset it to tell the cases apart.
class GetSkinID final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> outSkinID;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("outSkinID", outSkinID); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    const Actor* unit = TaskActor(world, inUID.value());
    // The kind is checked before the lookup below, which asks for a HeroEntity and would be the
    // wrong type for an enemy or a pet.
    if (unit && unit->uid.GetIDType() == IDType::Hero) {
      const HeroEntity& hero = world.GetEntity<HeroEntity>(UID(inUID.value()));
      // An entity whose uid is not positive counts as no hero, and its skin is not written.
      if (hero.uid.value > 0) outSkinID.SetValue(hero.skin);
    }
    EndAction();
  }
};

class ReactiveModel final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID); }

 protected:
  void OnExecute() override {
    // Switches the display object off and on again, so a unit that was hidden by SetActiveModel
    // ends up shown.
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) ModelHelper::ReativeModel(unit->model);
    EndAction();
  }
};

class SetActiveModel final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<bool> inActive;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inActive", inActive); }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) ModelHelper::SetVisible(unit->model, inActive.value());
    EndAction();
  }
};

// An attachment; with `checkExist` a followed attachment is named after its
// resource and not made again while the unit's object holds it.
class SetAttachModel final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::string> inAttachModel;
  graph::BBParameter<bool> inFollow;
  // A plain bool and not a BBParameter: the document gives it a fixed value, and it cannot be
  // bound to a graph variable.
  bool checkExist = true;
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inAttachModel", inAttachModel), f("inFollow", inFollow), f("checkExist", checkExist);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (Actor* unit = TaskActor(world, inUID.value())) {
      const std::string r = inAttachModel.value();
      auto* view = dynamic_cast<IUnitModelView*>(unit->model.obj.get());
      // The cast gives null when there is no display object or it is not a unit view; the
      // attachment is then made without a check. With checkExist off, HasPart is not asked and
      // each run makes another one.
      if (!(checkExist && view && view->HasPart(r))) {
        const std::shared_ptr<IModelObject> part = ModelHelper::SetAttachModel(world, unit->model, r, inFollow.value());
        if (checkExist) {
          // This name is what HasPart looks for on the next run. Without it a second run would not
          // find the attachment and would make it twice.
          if (auto* partView = dynamic_cast<IUnitModelView*>(part.get())) partView->SetName(r);
        }
      }
    }
    EndAction();
  }
};

// Shows or hides the separately switched cells of one group of the wall's
// skin, when the wall wears the skin `inWallId`.
class SetWallActiveGroupVisiable final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inWallId;
  graph::BBParameter<std::string> inActiveGroup;
  graph::BBParameter<bool> inVisiable;
  void Fields(graph::TaskFields& f) override {
    f("inWallId", inWallId), f("inActiveGroup", inActiveGroup), f("inVisiable", inVisiable);
  }

 protected:
  void OnExecute() override {
    PlayerEntity& wall = TaskWorld(*this).player();
    // A wall wearing another skin is left alone, so a graph can hold one such action per skin and
    // just the matching one takes effect.
    if (wall.wallSkinID == inWallId.value()) {
      // Without a display object of the right kind the switch is dropped, not stored for later;
      // the graph has to run the action again.
      if (auto* view = dynamic_cast<IUnitModelView*>(wall.actor.model.obj.get())) {
        view->SetSeparateGroupDirect(inActiveGroup.value(), inVisiable.value());
      }
    }
    EndAction();
  }
};

}  // namespace

// The registered strings must match the names in graph documents letter by letter, including
// spellings such as "ReactiveModel" and "Visiable". Renaming a class is harmless to documents as
// long as its string stays.
void RegisterModelTasks(graph::TaskRegistry& r) {
  r.RegisterAction<ChangeModelRes>(kGraphTaskPrefix + "ChangeModelRes");
  r.RegisterAction<GetModelRes>(kGraphTaskPrefix + "GetModelRes");
  r.RegisterAction<GetSkinID>(kGraphTaskPrefix + "GetSkinID");
  r.RegisterAction<ReactiveModel>(kGraphTaskPrefix + "ReactiveModel");
  r.RegisterAction<SetActiveModel>(kGraphTaskPrefix + "SetActiveModel");
  r.RegisterAction<SetAttachModel>(kGraphTaskPrefix + "SetAttachModel");
  r.RegisterAction<SetWallActiveGroupVisiable>(kGraphTaskPrefix + "SetWallActiveGroupVisiable");
}

}  // namespace battle::tasks
