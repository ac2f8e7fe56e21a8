/*
 * Creates, refreshes and removes the HUD parts of world entities, one process class per kind of
 * entity. Init builds the parts for the current detail level, and Update changes them when the
 * level or the record is dirty, or on every call for content that moves or counts time. Parts live
 * in named slots of the entity's HUD, and the slot contents are the state the methods work from:
 * they look up a slot, compare the part's class, and then refresh, replace or remove it. A process
 * serves many entities, so data about one entity belongs in that entity and not in the process.
 */
#include "worldmap/world/hud/HudProcess.h"

#include "core/GameAgentBase.h"
#include "net/messages/slgcoach.pb.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "view/model/ModelGameObject.h"
#include "view/model/ModelPrefabObject.h"
#include "worldmap/model/SlgCastleModel.h"
#include "worldmap/model/SlgCoachModel.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/hud/HudHelper.h"
#include "worldmap/world/hud/SlgHud.h"

namespace worldmap {

namespace detail_HudProcess {
IModel* AsModel(IHud& entity) { return dynamic_cast<IModel*>(&entity); }
IUnit* AsUnit(IHud& entity) { return dynamic_cast<IUnit*>(&entity); }
// A larger level hides more: a model with DisplayLevel 1 is still shown at level 1 and hidden at
// level 2. An entity without a model is never reported as hidden.
bool ModelHidden(IHud& entity, EnumAoiDetailLevel level) {
  IModel* model = AsModel(entity);
  return model && static_cast<int>(model->Model().DisplayLevel) < static_cast<int>(level);
}
std::int64_t Now(ISlgWorld& world) { return world.Time().RealTime().ToUnixTimeSeconds(); }
template <class T>
T* PartAs(IHud& entity, HudPartIndex slot) {
  // Null means either an empty slot or a part of another class. That is why callers remove
  // whatever is in the slot before they put a new part there.
  return dynamic_cast<T*>(entity.Hud().GetPart(slot));
}
}  // namespace detail_HudProcess

using detail_HudProcess::AsModel;
using detail_HudProcess::AsUnit;
using detail_HudProcess::PartAs;

// ---- HudProcess ----

HudProcess::HudProcess() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // Looked up once, at construction. It stays null if there is no default agent at that moment, so
  // the code that uses it tests it first.
  Slg = agent ? &agent->Get<SlgData>() : nullptr;
}

EnumAoiDetailLevel HudProcess::Level(ISlgWorld& world) {
  AoiEntity* aoi = world.Aoi();
  // Without an area entity the level falls back to Global, while LevelDirty answers false, so no
  // level change is reported in that state.
  return aoi ? aoi->DetailLevel().Value : EnumAoiDetailLevel::Global;
}

bool HudProcess::LevelDirty(ISlgWorld& world) {
  AoiEntity* aoi = world.Aoi();
  return aoi && aoi->DetailLevel().isDirty();
}

void HudProcess::Put(IHud& entity, const std::shared_ptr<HudPart>& part, HudPartIndex slot) {
  // Accepts the null of a failed Create call, which lets callers pass the result straight on; the
  // slot is then left as it was.
  if (part) entity.Hud().AddPart(part.get(), slot);
}

bool HudProcess::IsDisplayIcon(IHud&, EnumAoiDetailLevel) { return false; }
std::shared_ptr<HudPart> HudProcess::CreateIcon(SlgHudRoot*, IHud&) { return nullptr; }

void HudProcess::UpdateLabelPos(IHud& entity, HudPart& label, EnumAoiDetailLevel level) {
  // The label's place depends on whether the entity shows as an icon at this level, because icon
  // mode ignores the size of the footprint.
  label.SetWorldPos(HudHelper::GetLabelPos(entity, IsDisplayIcon(entity, level)));
}

void HudProcess::UpdateScale(IHud& entity, float scale) { entity.Hud().SetScale(scale); }
void HudProcess::Release(IHud& entity) { entity.Hud().Clear(); }

// ---- IconHudProcess ----

void IconHudProcess::Init(ISlgWorld& world, SlgHudRoot* root, IHud& entity) { UpdateIcon(root, entity, Level(world)); }

void IconHudProcess::Update(ISlgWorld& world, SlgHudRoot* root, IHud& entity) {
  // The icon is reconsidered on level changes only, so Init must have run to set up the first
  // state.
  if (LevelDirty(world)) UpdateIcon(root, entity, Level(world));
}

bool IconHudProcess::IsDisplayIcon(IHud& entity, EnumAoiDetailLevel level) {
  return detail_HudProcess::ModelHidden(entity, level);
}

std::shared_ptr<HudPart> IconHudProcess::CreateIcon(SlgHudRoot* root, IHud& entity) {
  IUnit* unit = AsUnit(entity);
  if (!unit || !root) return nullptr;
  auto icon = root->GetIcon<UnitIcon>("UnitIcon");
  if (!icon) return nullptr;
  icon->Assign(unit->Unit().Info);
  // Placed once, on the anchor. Processes of moving units have to move the icon themselves
  // afterwards.
  icon->SetWorldPos(HudHelper::GetIconPos(entity));
  return icon;
}

void IconHudProcess::UpdateIcon(SlgHudRoot* root, IHud& entity, EnumAoiDetailLevel level) {
  if (!IsDisplayIcon(entity, level)) {
    RemoveIcon(entity);
    return;
  }
  // An existing icon is kept rather than rebuilt, so repeated calls do not add duplicates.
  if (!entity.Hud().HasPart(HudPartIndex::Icon)) {
    Put(entity, CreateIcon(root, entity), HudPartIndex::Icon);
  } else if (auto* overview = PartAs<CastleOverviewLabel>(entity, HudPartIndex::Icon)) {
    // In the castle's process the icon slot holds a CastleOverviewLabel, which has to hear about
    // the change because it stays in place across levels.
    overview->OnLevelChange();
  }
}

// ---- MovableUnitProcess ----

void MovableUnitProcess::Update(ISlgWorld& world, SlgHudRoot* root, IHud& entity) {
  // Runs first so that an icon created by this call is already in the slot and gets its position
  // and facing below.
  IconHudProcess::Update(world, root, entity);
  if (auto* icon = PartAs<UnitIcon>(entity, HudPartIndex::Icon)) {
    icon->SetWorldPos(HudHelper::GetIconPos(entity));
    if (IModel* model = AsModel(entity)) SetFacing(*icon, model->Transform().Facing);
  }
}

bool MovableUnitProcess::IsDisplayIcon(IHud& entity, EnumAoiDetailLevel level) {
  // Adds an upper limit to the base rule: from Overview on, a moving unit has no icon even though
  // its model is hidden.
  return IconHudProcess::IsDisplayIcon(entity, level) && static_cast<int>(level) < static_cast<int>(EnumAoiDetailLevel::Overview);
}

void MovableUnitProcess::SetFacing(HudPart& icon, int facing) {
  // Zero means no horizontal movement, so the icon keeps the side it already faces.
  if (facing == 0) return;
  const platform::Vector2 s = icon.Scale();
  // Starting from the absolute value makes repeated calls harmless: a scale of -2 becomes 2 for
  // facing 1 and stays -2 for facing -1. Simply negating it would flip the icon at every update.
  const float x = s.x < 0 ? -s.x : s.x;
  icon.SetScale(facing > 0 ? x : -x, s.y);
}

// ---- CoachUnitHudProcess ----

void CoachUnitHudProcess::Update(ISlgWorld& world, SlgHudRoot* root, IHud& entity) {
  MovableUnitProcess::Update(world, root, entity);
  // The title goes with the model: once the level hides the model, the title is removed and at
  // most the icon remains.
  if (detail_HudProcess::ModelHidden(entity, Level(world))) {
    entity.Hud().RemovePart(HudPartIndex::Title);
  } else {
    CreateOrUpdateTitle(world, root, entity);
  }
  CameraEntity* camera = world.Camera();
  IUnit* unit = AsUnit(entity);
  // Compares the record objects by address, so the options appear only while the camera follows
  // the very record this entity holds. Two equal copies would not match.
  if (camera && unit && unit->Unit().Info && camera->Follow().UnitInfo.get() == unit->Unit().Info.get()) {
    CreateUpdateOptions(root, entity);
  } else {
    entity.Hud().RemovePart(HudPartIndex::Option);
  }
}

void CoachUnitHudProcess::CreateOrUpdateTitle(ISlgWorld& world, SlgHudRoot* root, IHud& entity) {
  IUnit* unit = AsUnit(entity);
  auto info = unit ? std::dynamic_pointer_cast<const pbproto::SlgCoachInfoNotify>(unit->Unit().Info) : nullptr;
  auto* title = PartAs<CoachTitle>(entity, HudPartIndex::Title);
  if (title) {
    // An existing title takes the record again only when the unit is dirty; position and time are
    // refreshed on every call below.
    if (unit && unit->Unit().isDirty()) title->Assign(info);
  } else if (root) {
    // The slot may hold a title of another class here, because the lookup above answers null for
    // that as well.
    entity.Hud().RemovePart(HudPartIndex::Title);
    auto made = root->GetMovable<CoachTitle>("CoachTitle");
    if (!made) return;
    Put(entity, made, HudPartIndex::Title);
    made->Assign(info);
    title = made.get();
  }
  // Covers the case of no title and no root, in which nothing could be created.
  if (!title) return;
  // Set at every update because the unit moves, unlike the titles of standing units, which are
  // placed once.
  title->SetWorldPos(HudHelper::GetCoachTitlePos(entity));
  title->UpdateTime(detail_HudProcess::Now(world), info.get());
}

void CoachUnitHudProcess::CreateUpdateOptions(SlgHudRoot* root, IHud& entity) {
  IUnit* unit = AsUnit(entity);
  const auto* info = unit ? dynamic_cast<const pbproto::SlgCoachInfoNotify*>(unit->Unit().Info.get()) : nullptr;
  // Steering needs a normal march with a non-zero index. Leaving here does not touch options that
  // are already in the slot.
  if (!info || info->CoachIndex == 0 || info->CoachType != pbproto::SlgCoachType::SlgCoachNormal) return;
  // Only the player's own march steers the player's team: the index alone would match another player's.
  if (!Slg || info->PlayerUid != Slg->GetSelfPlayerUid()) return;
  HudPart* options = PartAs<CoachOptions>(entity, HudPartIndex::Option);
  if (!options) {
    // The store and the task type are consulted only while no options exist; afterwards just the
    // position is updated.
    std::shared_ptr<SlgCoachModel> coach = Slg->CoachStore.GetElement(info->CoachIndex);
    if (!coach || !root) return;
    const auto* marchInfo = coach->UnitInfo().get();
    // The two mobilize tasks get no options. A missing march record does not block them.
    if (marchInfo && (marchInfo->TaskType == pbproto::SlgCoachTaskType::CoachTaskTypeMobilizeAttackMonster ||
                      marchInfo->TaskType == pbproto::SlgCoachTaskType::CoachTaskTypeMobilizeCombatCamp)) {
      return;
    }
    auto made = root->GetMovable<CoachOptions>("CoachOptions");
    if (!made) return;
    // The team is handed over before the part enters the slot, so the part is never in the HUD
    // without one.
    made->SetCoach(coach);
    entity.Hud().RemovePart(HudPartIndex::Option);
    Put(entity, made, HudPartIndex::Option);
    options = made.get();
  }
  options->SetWorldPos(HudHelper::GetCoachOptionPos(entity));
}

// ---- UnitHudProcess ----

void UnitHudProcess::Init(ISlgWorld& world, SlgHudRoot* root, IHud& entity) {
  IconHudProcess::Init(world, root, entity);
  UpdateLabel(root, entity, Level(world));
}

void UnitHudProcess::Update(ISlgWorld& world, SlgHudRoot* root, IHud& entity) {
  IconHudProcess::Update(world, root, entity);
  // Like the icon, the label is reconsidered only when the level changes. If its creation fails,
  // the next attempt comes with the next such change.
  if (LevelDirty(world)) UpdateLabel(root, entity, Level(world));
}

void UnitHudProcess::UpdateLabelPos(IHud& entity, HudPart& label, EnumAoiDetailLevel level) {
  HudProcess::UpdateLabelPos(entity, label, level);
}

void UnitHudProcess::UpdateLabel(SlgHudRoot* root, IHud& entity, EnumAoiDetailLevel level) {
  // A level without labels removes the part instead of hiding it, so it is created anew on return.
  if (!IsDisplayLabel(level)) {
    entity.Hud().RemovePart(HudPartIndex::Label);
    return;
  }
  if (!entity.Hud().HasPart(HudPartIndex::Label)) {
    std::shared_ptr<HudPart> label = CreateLabel(root, entity);
    if (!label) return;
    Put(entity, label, HudPartIndex::Label);
  }
  // Reads the slot again so that new and existing labels share one path. The CreateLabel methods
  // can therefore leave the position to this line.
  if (HudPart* label = entity.Hud().GetPart(HudPartIndex::Label)) UpdateLabelPos(entity, *label, level);
}

// ---- CastleHudProcess ----

bool CastleHudProcess::IsDisplayIcon(IHud&, EnumAoiDetailLevel level) {
  // Castles decide by level alone and ignore the DisplayLevel of their model, unlike the rule in
  // IconHudProcess.
  return static_cast<int>(level) > static_cast<int>(EnumAoiDetailLevel::LowDetail);
}

bool CastleHudProcess::IsDisplayLabel(EnumAoiDetailLevel level) {
  return static_cast<int>(level) < static_cast<int>(EnumAoiDetailLevel::Overview);
}

std::shared_ptr<HudPart> CastleHudProcess::CreateIcon(SlgHudRoot* root, IHud& entity) {
  IUnit* unit = AsUnit(entity);
  if (!root || !unit) return nullptr;
  auto label = root->GetLabel<CastleOverviewLabel>("CastleOverviewLabel");
  if (!label) return nullptr;
  // The record must be an SlgCastleModel; for any other class the cast passes null to Assign.
  label->Assign(std::dynamic_pointer_cast<const SlgCastleModel>(unit->Unit().Info));
  label->SetWorldPos(HudHelper::GetIconPos(entity));
  return label;
}

std::shared_ptr<HudPart> CastleHudProcess::CreateLabel(SlgHudRoot* root, IHud& entity) {
  IUnit* unit = AsUnit(entity);
  if (!root) return nullptr;
  auto label = root->GetLabel<CastleLabel>("CastleLabel");
  // A missing unit still yields a label, with null assigned, whereas CreateIcon gives up in that
  // case.
  if (label) label->Assign(unit ? std::dynamic_pointer_cast<const SlgCastleModel>(unit->Unit().Info) : nullptr);
  return label;
}

void CastleHudProcess::Init(ISlgWorld& world, SlgHudRoot* root, IHud& entity) {
  UnitHudProcess::Init(world, root, entity);
  UpdateTitle(world, root, Level(world), entity);
}

void CastleHudProcess::Update(ISlgWorld& world, SlgHudRoot* root, IHud& entity) {
  UnitHudProcess::Update(world, root, entity);
  // Checked at every update and not just on level changes, because the castle's state and the
  // current time can change while the level stays the same.
  UpdateTitle(world, root, Level(world), entity);
}

bool CastleHudProcess::IsDisplayTitle(EnumAoiDetailLevel level, const SlgCastleModel* model) {
  if (static_cast<int>(level) > static_cast<int>(EnumAoiDetailLevel::FullDetail) || !model) return false;
  const pbproto::SlgCastleTinyInfoNotify* info = model->Info();
  const bool occupied = info && !info->OccupyClanUid.empty();
  // Repair alone is not enough: an unlocked castle that is repairing gets no title while its
  // OccupyClanUid is empty and it is neither fighting nor temporarily occupied. A castle that is
  // not unlocked qualifies without further conditions.
  return !model->IsUnlock() || model->IsCombating() || model->IsTempOccupy() || (occupied && model->IsRepairing());
}

void CastleHudProcess::UpdateTitle(ISlgWorld& world, SlgHudRoot* root, EnumAoiDetailLevel level, IHud& entity) {
  IUnit* unit = AsUnit(entity);
  const auto* model = unit ? dynamic_cast<const SlgCastleModel*>(unit->Unit().Info.get()) : nullptr;
  if (!IsDisplayTitle(level, model)) {
    entity.Hud().RemovePart(HudPartIndex::Title);
    return;
  }
  auto* title = PartAs<CastleTitle>(entity, HudPartIndex::Title);
  if (!title) {
    if (!root) return;
    // Clears a title of another class before the new one takes the slot.
    entity.Hud().RemovePart(HudPartIndex::Title);
    auto made = root->GetTitle<CastleTitle>("CastleTitle");
    if (!made) return;
    Put(entity, made, HudPartIndex::Title);
    made->SetWorldPos(HudHelper::GetDefenseTitlePos(entity));
    title = made.get();
  }
  // Runs for a title created just above too. The dirty flag tells it whether the record changed,
  // and the time lets it move on when the record did not.
  title->UpdateToRefresh(model, detail_HudProcess::Now(world), unit && unit->Unit().isDirty());
}

}  // namespace worldmap

// ---- area units ----

#include "net/messages/slgaoi.pb.h"

namespace worldmap {

bool AoiUnitHudProcess::IsDisplayLabel(EnumAoiDetailLevel level) {
  // Stricter than the castle rule: the label is already gone at LowDetail.
  return static_cast<int>(level) < static_cast<int>(EnumAoiDetailLevel::LowDetail);
}

bool AoiUnitHudProcess::IsDisplayIcon(IHud& entity, EnumAoiDetailLevel level) {
  // The icon needs both a hidden model and a level below Overview, so beyond that neither model
  // nor icon stands for the unit.
  return UnitHudProcess::IsDisplayIcon(entity, level) && static_cast<int>(level) < static_cast<int>(EnumAoiDetailLevel::Overview);
}

std::shared_ptr<HudPart> NpcUnitHudProcess::CreateLabel(SlgHudRoot* root, IHud& entity) {
  IUnit* unit = AsUnit(entity);
  // Checks the record before asking the root for a label, so an unsuitable record costs no label
  // and UpdateLabel leaves the slot empty.
  if (!root || !unit || !dynamic_cast<const pbproto::ISlgNpcUnitInfo*>(unit->Unit().Info.get())) return nullptr;
  auto label = root->GetLabel<NpcLabel>("NpcLabel");
  if (label) label->Assign(unit->Unit().Info);
  return label;
}

void ResUnitHudProcess::Init(ISlgWorld& world, SlgHudRoot* root, IHud& entity) {
  UnitHudProcess::Init(world, root, entity);
  UpdateCollecting(root, entity, Level(world));
}

void ResUnitHudProcess::Update(ISlgWorld& world, SlgHudRoot* root, IHud& entity) {
  // Must come first: it may create the label that UpdateProtecting then looks up in the slot.
  UnitHudProcess::Update(world, root, entity);
  IUnit* unit = AsUnit(entity);
  if ((unit && unit->Unit().isDirty()) || LevelDirty(world)) {
    UpdateCollecting(root, entity, Level(world));
    UpdateProtecting(entity);
  }
}

void ResUnitHudProcess::UpdateCollecting(SlgHudRoot* root, IHud& entity, EnumAoiDetailLevel level) {
  IUnit* unit = AsUnit(entity);
  const auto* res = unit ? dynamic_cast<const pbproto::SlgAoiResourceUnitInfoNotify*>(unit->Unit().Info.get()) : nullptr;
  // The icon needs a resource record that is being collected and a model that is not hidden at
  // this level. When any of these fails it is removed, which also covers an entity without a unit.
  if (!(res && res->IsCollecting && !detail_HudProcess::ModelHidden(entity, level))) {
    entity.Hud().RemovePart(HudPartIndex::StateIcon);
    return;
  }
  // The icon is given no data from the record, so one that is already there needs no update.
  if (entity.Hud().HasPart(HudPartIndex::StateIcon) || !root) return;
  auto icon = root->GetIcon<ResCollectingIcon>("ResCollectingIcon");
  if (!icon) return;
  icon->SetWorldPos(HudHelper::GetIconPos(entity));
  Put(entity, icon, HudPartIndex::StateIcon);
}

void ResUnitHudProcess::UpdateProtecting(IHud& entity) {
  auto* label = PartAs<NpcLabel>(entity, HudPartIndex::Label);
  IUnit* unit = AsUnit(entity);
  if (label && unit) label->RefreshProtected(dynamic_cast<const pbproto::SlgAoiResourceUnitInfoNotify*>(unit->Unit().Info.get()));
}

void PlayerUnitHudProcess::UpdateLabelPos(IHud& entity, HudPart& label, EnumAoiDetailLevel level) {
  const bool iconMode = IsDisplayIcon(entity, level);
  // Pivot and position come from the same icon-mode answer, so the two cannot disagree.
  label.SetPivot(label.PivotX(), GetLabelPivot(iconMode));
  label.SetWorldPos(HudHelper::GetLabelPos(entity, iconMode));
}

namespace detail_HudProcess {
template <class Label, class Info>
std::shared_ptr<HudPart> PlayerLabelOf(SlgHudRoot* root, IHud& entity, const char* name) {
  IUnit* unit = AsUnit(entity);
  // A record of another class gives null, and then no label is requested at all. Each caller names
  // the one record class its label understands.
  auto info = unit ? std::dynamic_pointer_cast<const Info>(unit->Unit().Info) : nullptr;
  if (!root || !info) return nullptr;
  auto label = root->GetLabel<Label>(name);
  if (label) label->Assign(info);
  return label;
}
}  // namespace detail_HudProcess

std::shared_ptr<HudPart> CampUnitHudProcess::CreateLabel(SlgHudRoot* root, IHud& entity) {
  return detail_HudProcess::PlayerLabelOf<CampLabel, pbproto::SlgAoiCampUnitInfoNotify>(root, entity, "CampLabel");
}

std::shared_ptr<HudPart> TempCampUnitHudProcess::CreateLabel(SlgHudRoot* root, IHud& entity) {
  return detail_HudProcess::PlayerLabelOf<TempCampLabel, pbproto::SlgAoiTempCampUnitInfoNotify>(root, entity, "TempCampLabel");
}

std::shared_ptr<HudPart> StrongholdUnitHudProcess::CreateLabel(SlgHudRoot* root, IHud& entity) {
  return detail_HudProcess::PlayerLabelOf<StrongholdLabel, pbproto::SlgAoiStrongholdUnitInfoNotify>(root, entity,
                                                                                                    "StrongholdLabel");
}

void CampUnitHudProcess::Init(ISlgWorld& world, SlgHudRoot* root, IHud& entity) {
  UnitHudProcess::Init(world, root, entity);
  // Order matters because both titles use the Title slot. The invincibility title goes first:
  // while it holds the slot, UpdateDefenseTitle backs off, and once it has expired the defence
  // title can take the freed slot in the same pass.
  UpdateInvincibleTitle(world, root, entity);
  HudHelper::UpdateDefenseTitle(world, root, entity);
}

void CampUnitHudProcess::Update(ISlgWorld& world, SlgHudRoot* root, IHud& entity) {
  UnitHudProcess::Update(world, root, entity);
  UpdateInvincibleTitle(world, root, entity);
  HudHelper::UpdateDefenseTitle(world, root, entity);
}

bool CampUnitHudProcess::IsDisplayInvincibleTitle(ISlgWorld& world, IHud& entity, std::int64_t now) {
  IUnit* unit = AsUnit(entity);
  const auto* camp = unit ? dynamic_cast<const pbproto::SlgAoiCampUnitInfoNotify*>(unit->Unit().Info.get()) : nullptr;
  // The end time is inclusive: with an end of 100 the title still shows at 100 and is gone at 101.
  // It appears only on camps of the player's own uid, so without Slg there is none.
  return camp && !detail_HudProcess::ModelHidden(entity, Level(world)) &&
         static_cast<std::int64_t>(camp->InvincibleEndTime()) >= now && Slg && camp->PlayerUid == Slg->GetSelfPlayerUid();
}

void CampUnitHudProcess::UpdateInvincibleTitle(ISlgWorld& world, SlgHudRoot* root, IHud& entity) {
  const std::int64_t now = detail_HudProcess::Now(world);
  IUnit* unit = AsUnit(entity);
  const auto* camp = unit ? dynamic_cast<const pbproto::SlgAoiCampUnitInfoNotify*>(unit->Unit().Info.get()) : nullptr;
  if (!IsDisplayInvincibleTitle(world, entity, now)) {
    // The slot may hold a defence title at this point, which is why the removal names the class
    // instead of clearing the slot.
    entity.Hud().RemovePart<InvincibleTitle>(HudPartIndex::Title);
    return;
  }
  if (auto* title = PartAs<InvincibleTitle>(entity, HudPartIndex::Title)) {
    // camp cannot be null here, since IsDisplayInvincibleTitle has made the same cast and tested
    // it.
    title->UpdateToRefresh(camp, now);
    return;
  }
  // Pushes out a defence title shown so far; invincibility has priority.
  entity.Hud().RemovePart(HudPartIndex::Title);
  if (!root) return;
  auto made = root->GetMovable<InvincibleTitle>("InvincibleTitle");
  if (!made) return;
  Put(entity, made, HudPartIndex::Title);
  made->SetWorldPos(HudHelper::GetDefenseTitlePos(entity));
  made->UpdateToRefresh(camp, now);
}

void TempCampUnitHudProcess::Init(ISlgWorld& world, SlgHudRoot* root, IHud& entity) {
  UnitHudProcess::Init(world, root, entity);
  // There is no invincibility title to settle first here, so the defence title follows the icon
  // and label directly.
  HudHelper::UpdateDefenseTitle(world, root, entity);
}

void TempCampUnitHudProcess::Update(ISlgWorld& world, SlgHudRoot* root, IHud& entity) {
  UnitHudProcess::Update(world, root, entity);
  HudHelper::UpdateDefenseTitle(world, root, entity);
}

// ---- marks ----

void MarkHudProcess::Init(ISlgWorld& world, SlgHudRoot* root, IHud& entity) {
  UpdateIcon(root, entity, Level(world));
  UpdateLabel(root, entity, Level(world));
}

void MarkHudProcess::Update(ISlgWorld& world, SlgHudRoot* root, IHud& entity) {
  auto* mark = dynamic_cast<MarkEntity*>(&entity);
  // A changed mark needs a refresh even at an unchanged level, because its parts display data from
  // MarkInfo.
  if (LevelDirty(world) || (mark && mark->Mark().isDirty())) {
    UpdateIcon(root, entity, Level(world));
    UpdateLabel(root, entity, Level(world));
  }
}

// Shared by the icon and the label, which differ only in part class, slot and factory call. The
// factory is a plain function pointer, so the lambdas passed in must not capture anything.
template <class Part>
void MarkHudProcess::UpdatePart(SlgHudRoot* root, IHud& entity, EnumAoiDetailLevel level, HudPartIndex slot,
                                std::shared_ptr<Part> (*make)(SlgHudRoot& root)) {
  auto* mark = dynamic_cast<MarkEntity*>(&entity);
  // Marks show at full detail only; an entity that is not a mark loses the part as well.
  if (static_cast<int>(level) > static_cast<int>(EnumAoiDetailLevel::FullDetail) || !mark) {
    entity.Hud().RemovePart(slot);
    return;
  }
  if (auto* part = PartAs<Part>(entity, slot)) {
    // An existing part just takes the current data and keeps the position it got at creation.
    part->Assign(mark->Mark().MarkInfo.get());
    return;
  }
  if (!root) return;
  std::shared_ptr<Part> made = make(*root);
  if (!made) return;
  made->SetWorldPos(HudHelper::GetMarkIconPos(entity));
  entity.Hud().RemovePart(slot);
  Put(entity, made, slot);
  made->Assign(mark->Mark().MarkInfo.get());
}

void MarkHudProcess::UpdateIcon(SlgHudRoot* root, IHud& entity, EnumAoiDetailLevel level) {
  UpdatePart<MarkIcon>(root, entity, level, HudPartIndex::Icon, [](SlgHudRoot& r) { return r.GetIcon<MarkIcon>("MarkIcon"); });
}

void MarkHudProcess::UpdateLabel(SlgHudRoot* root, IHud& entity, EnumAoiDetailLevel level) {
  UpdatePart<MarkLabel>(root, entity, level, HudPartIndex::Label,
                        [](SlgHudRoot& r) { return r.GetTitle<MarkLabel>("MarkLabel"); });
}

// ---- CombatShowHudProcess ----

namespace detail_HudProcess {
// The skeletal animation of the named child of the model's object; an attack that ends goes back to idle.
platform::SkeletonComponent* FindShowSkeleton(platform::GameObject* modelObject, const char* node) {
  platform::GameObject* child = view::NodeMounter::FindNode(modelObject, node);
  auto* skeleton = child ? child->GetComponent<platform::SkeletonComponent>() : nullptr;
  if (!skeleton) return nullptr;
  // The callback may run after the component is gone, so it keeps a Ref and tests what Get returns
  // instead of holding the raw pointer.
  platform::Ref<platform::SkeletonComponent> ref(skeleton);
  // Queued, not set here: the state is inside its own step when it reports a completion.
  skeleton->state().OnComplete = [ref](platform::TrackEntry& entry) {
    platform::SkeletonComponent* s = ref.Get();
    // Idle is queued as a loop and reacts only to the end of an attack, so completed idle rounds
    // do not queue more entries.
    if (s && entry.Name() == "attack") s->state().AddAnimation(0, "idle", true, 0);
  };
  return skeleton;
}

void PlayAttack(const platform::Ref<platform::SkeletonComponent>& skeleton) {
  if (platform::SkeletonComponent* s = skeleton.Get()) {
    // Cleared before the animation is named, so the flag already applies when the attack starts.
    s->loop = false;
    s->SetAnimationName("attack");
  }
}
}  // namespace detail_HudProcess

void CombatShowHudProcess::Init(ISlgWorld& world, SlgHudRoot* root, IHud& entity) { UpdateTitle(world, root, entity); }

void CombatShowHudProcess::Update(ISlgWorld& world, SlgHudRoot* root, IHud& entity) {
  // The title depends on the level alone, while the combat has to advance at every update.
  if (LevelDirty(world)) UpdateTitle(world, root, entity);
  UpdateCombat(entity);
}

void CombatShowHudProcess::UpdateTitle(ISlgWorld& world, SlgHudRoot* root, IHud& entity) {
  auto* show = dynamic_cast<CombatShowEntity*>(&entity);
  if (!show) return;
  if (detail_HudProcess::ModelHidden(entity, Level(world))) {
    entity.Hud().RemovePart(HudPartIndex::Title);
    return;
  }
  // A title of the right class is kept as it is and not assigned again.
  if (PartAs<CombatShowTitle>(entity, HudPartIndex::Title)) return;
  if (!root) return;
  auto title = root->GetTitle<CombatShowTitle>("CombatShowTitle");
  if (!title) return;
  entity.Hud().RemovePart(HudPartIndex::Title);
  Put(entity, title, HudPartIndex::Title);
  title->SetWorldPos(HudHelper::GetCombatShowTitlePos(entity));
  CombatShow& combat = show->CombatShow();
  // Passes the addresses of the entity's own lists. UpdateCombat erases turns once they are
  // played, so a title created later starts from those still left.
  title->Assign(combat.Info.get(), &combat.AtkTurnList, &combat.DefTurnList);
}

void CombatShowHudProcess::UpdateCombat(IHud& entity) {
  auto* show = dynamic_cast<CombatShowEntity*>(&entity);
  if (!show) return;
  auto* model = dynamic_cast<view::ModelPrefabObject*>(show->Model().Object.get());
  platform::GameObject* object = model ? model->Instance() : nullptr;
  // Until the model has an instance nothing advances, so no turn is played before there is
  // something to show it on.
  if (!object) return;
  CombatShow& combat = show->CombatShow();
  // Each skeleton is kept in the entity once found, and a failed search is tried again at the next
  // update. Both must be present before the clock starts.
  if (!combat.SpAttacker) {
    combat.SpAttacker = detail_HudProcess::FindShowSkeleton(object, AttackerNode);
    if (!combat.SpAttacker) return;
  }
  if (!combat.SpDefender) {
    combat.SpDefender = detail_HudProcess::FindShowSkeleton(object, DefenderNode);
    if (!combat.SpDefender) return;
  }
  // Counts from the first update that has both skeletons, so the ShowTime values are relative to
  // that moment.
  combat.Dt += platform::Time::DeltaTime();
  auto* title = PartAs<CombatShowTitle>(entity, HudPartIndex::Title);
  // Looks at the front entry only, so the list has to be ordered by ShowTime. At most one turn per
  // list is played in an update: with times 1.0 and 1.5 and Dt at 2.0, the first plays now and the
  // second at the next update.
  if (!combat.AtkTurnList.empty() && combat.AtkTurnList.front().ShowTime <= combat.Dt) {
    // The attacker takes the hit: the defender strikes.
    if (title) title->RefreshHpBar(combat.AtkTurnList.front(), true);
    // Erased after the HP bar has read the entry, since front() refers to the element itself.
    combat.AtkTurnList.erase(combat.AtkTurnList.begin());
    detail_HudProcess::PlayAttack(combat.SpDefender);
  }
  // The mirrored case, independent of the one above, so both sides can strike in the same update.
  if (!combat.DefTurnList.empty() && combat.DefTurnList.front().ShowTime <= combat.Dt) {
    if (title) title->RefreshHpBar(combat.DefTurnList.front(), false);
    combat.DefTurnList.erase(combat.DefTurnList.begin());
    detail_HudProcess::PlayAttack(combat.SpAttacker);
  }
}

}  // namespace worldmap
