/*
 * Drives a tutorial group from its start to its last step, with the progress held in the agent's
 * GuideUIData. SetGuide filters the group's steps, stores them with the first step id and launches
 * ShowGuide as a detached task. ShowGuide either performs the step and calls FinishGuide itself,
 * or points the overlay at a widget and leaves the step open. FinishGuide records the current step
 * and moves to the next one, or clears the state after the last. Because the step can change
 * during a wait, tasks compare their own step id with the stored one before they touch the overlay
 * or finish a step.
 */
#include "quest/guide/GuideUIHelper.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "camp/base/SLBDialog.h"
#include "camp/base/SLBHUDItem.h"
#include "camp/scene/SLBInputSystem.h"
#include "config/GuideTable.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/params/QuestGuide.h"
#include "hero/data/HomeHeroHelper.h"
#include "home/HomeDialogBase.h"
#include "home/HomeTabWidget.h"
#include "login/HomeTabHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/playervalue.pb.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Stage.h"
#include "player/PlayerData.h"
#include "quest/guide/GuideUIData.h"
#include "sdk/TrackHelper.h"
#include "ui/UIHelper.h"
#include "view/scene/CameraManager.h"

namespace quest {

namespace detail_GuideUIHelper {

// Gives null while the table is not loaded, so callers handle that case and an unknown id with the
// same test.
const config::Guide* Row(std::int32_t id) {
  const auto& table = config::GuideTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}

bool IEquals(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal takes its length from a alone and would read
  // past a shorter b. The casts are needed because std::tolower is undefined for negative char
  // values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Game-time wait of a step's Delay, in whole milliseconds.
platform::Task<> WaitDelay(float delay) {
  if (delay <= 0) co_return;
  // The fraction of a millisecond is cut off: a delay of 1.2345 waits 1.234 seconds.
  const auto ms = static_cast<std::int64_t>(static_cast<double>(delay) * 1000.0);
  co_await platform::Delay(static_cast<double>(ms) / 1000.0);
}

// Shown, on stage and reaching the UI root.
bool ReachesRoot(const platform::GObject* target) {
  // One hidden or disposed ancestor is enough to fail. A chain that ends before the root belongs
  // to a detached widget and fails too, as does a null target.
  const platform::GComponent* root = &platform::Stage::Inst().Root();
  for (const platform::GObject* o = target; o; o = o->Parent()) {
    if (!o->Visible() || o->IsDisposed()) return false;
    if (o == root) return true;
  }
  return false;
}

std::shared_ptr<platform::GObject> Shared(platform::GObject* o) { return o ? o->shared_from_this() : nullptr; }

// The step the runner still shows: a wait that ends after its step moved on shows nothing.
bool StillCurrent(std::int32_t stepId) {
  // After ResetGuide the stored id is 0, so waits still pending for an earlier step fail this test
  // and end quietly.
  GuideUIData* node = GuideUIHelper::Data();
  return node && node->curGuideId == stepId;
}

}  // namespace detail_GuideUIHelper

using namespace detail_GuideUIHelper;

GuideUIData* GuideUIHelper::Data() {
  auto* agent = core::GameAgent::Default();
  return agent ? &agent->Get<GuideUIData>() : nullptr;
}

void GuideUIHelper::SetGuideGroup(std::int32_t groupId) {
  // The started list is consulted only for once-only groups; other groups may run again.
  if (config::GuideTable::Instance().GetOnceByGroup(groupId) && IsInGuideCache(groupId)) return;
  // Without this test, a repeated call for the running group would throw it back to its first
  // step.
  if (IsGuiding(groupId)) return;
  SetGuide(groupId);
}

void GuideUIHelper::SetGuide(std::int32_t groupId) {
  GuideUIData* node = Data();
  if (!node || !config::GuideTable::Instance().IsLoaded()) return;
  const std::vector<std::int32_t>* ids = config::GuideTable::Instance().GetIdsByGroup(groupId);
  if (!ids || ids->empty()) return;
  // A running strong step gives way only to a group whose first row is strong as well. With Strong
  // 1 showing, a new group starting with Strong 0 is refused and the state stays untouched. The
  // first row is taken before the step filter, so it may differ from the step that would be shown.
  if (node->curGuideId > 0) {
    const config::Guide* current = Row(node->curGuideId);
    const config::Guide* first = Row((*ids)[0]);
    if (current && current->Strong == 1 && (!first || first->Strong != 1)) return;
  }
  node->curGuideGroup = groupId;
  std::vector<std::int32_t> list = GetConditionList(*ids);
  if (list.empty()) {
    node->guideIdList.reset();
    node->curGuideId = 0;
    return;
  }
  // Read before the move below, which leaves the local list without its contents.
  node->curGuideId = list[0];
  node->guideIdList = std::move(list);
  core::Log::Info([&] { return "[Guide] group " + std::to_string(groupId) + " step " + std::to_string(node->curGuideId); });
  // ShowGuide takes its step from the node, so the id and the list have to be in place before it
  // starts.
  ShowGuide().Forget();
}

bool GuideUIHelper::IsGuiding(std::int32_t groupId) {
  GuideUIData* node = Data();
  return node && node->curGuideGroup == groupId;
}

bool GuideUIHelper::IsInGuideCache(std::int32_t groupId) {
  GuideUIData* node = Data();
  if (!node) return false;
  // Going through GuideCache makes sure the stored list is loaded before the search.
  const auto& cache = node->GuideCache();
  return std::find(cache.begin(), cache.end(), groupId) != cache.end();
}

// Runs once when a group starts, so progress made during the group does not remove later steps.
// Ids without a table row are dropped.
std::vector<std::int32_t> GuideUIHelper::GetConditionList(const std::vector<std::int32_t>& ids) {
  std::vector<std::int32_t> list;
  auto* agent = core::GameAgent::Default();
  for (std::int32_t id : ids) {
    const config::Guide* row = Row(id);
    if (!row) continue;
    const bool hasParam = !row->Param.empty();
    bool keep = true;
    switch (row->Type) {
      case config::GuideTriggerType::HeroLevel:
        // A step without a parameter is dropped, and without an agent a step with one is kept.
        // With Param {10} the step goes once BeyondLevel answers true for 10.
        keep = hasParam && !(agent && hero::HomeHeroHelper::BeyondLevel(*agent, row->Param[0]));
        break;
      case config::GuideTriggerType::HeroGrade:
        keep = hasParam && !(agent && hero::HomeHeroHelper::BeyondGrade(*agent, row->Param[0]));
        break;
      case config::GuideTriggerType::DrawThousandTimes:
        // Only a first parameter of 1 together with a true CheckKiol drops the step; a first
        // parameter of 2 keeps it whatever CheckKiol says.
        keep = hasParam && !(row->Param[0] == 1 && login::MainGuideHelper::CheckKiol());
        break;
      default:
        break;
    }
    if (keep) list.push_back(id);
  }
  return list;
}

platform::Task<bool> GuideUIHelper::ShowGuide() {
  // With the switch off nothing is shown, but the group and step chosen by the caller stay set.
  if (!config::ClientParameterTable::GuideStart) co_return false;
  GuideUIData* node = Data();
  if (!node) co_return false;
  // Copied because the node's value may move on while this task waits; StillCurrent compares
  // against this copy.
  const std::int32_t stepId = node->curGuideId;
  const config::Guide* row = Row(stepId);
  if (!row) co_return false;
  using Action = config::GuideOpenActionType;
  switch (row->ActionType) {
    case Action::OpenDialog: {
      // The text is a dialog name with an optional argument after the first bar, and a second bar
      // ends the argument. "Shop|3|x" opens Shop with "3", "Shop|3" does the same, and "Shop"
      // opens it with default arguments.
      const std::string& text = row->TipDialog;
      const auto bar = text.find('|');
      const std::string name = text.substr(0, bar);
      // A dialog that is already there is not opened again, and the argument is then not applied.
      if (!ui::UIDialogManager::Instance().GetDialog(name)) {
        ui::UIDialog::Args args;
        if (bar != std::string::npos) args = text.substr(bar + 1, text.find('|', bar + 1) - bar - 1);
        co_await ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig(name), std::move(args));
      }
      // Opening can take several frames. Finishing without this test could record a step that
      // began in the meantime.
      if (!StillCurrent(stepId)) co_return false;
      FinishGuide();
      co_return true;
    }
    case Action::SlgCamp: {
      // The step is left open here: nothing in this branch calls FinishGuide, and the delay runs
      // after the overlay is set up.
      const bool shown = co_await GuideUIHelperExtend::GetSlgCamp(row);
      co_await WaitDelay(row->Delay);
      co_return shown;
    }
    case Action::CameraPosSet: {
      // Camp input is off while the task waits for the dialog and the camera. It is switched on
      // again below whether or not the camera was placed, and a failed placement still finishes
      // the step.
      camp::SLBInputSystem::Enable = false;
      const bool placed = co_await GuideUIHelperExtend::SetCampPos(row);
      if (StillCurrent(stepId)) FinishGuide();
      camp::SLBInputSystem::Enable = true;
      co_return placed;
    }
    case Action::OpenCloud: {
      // Without an open SLBDialog the effect is skipped, yet the step still finishes after its
      // delay, so the group does not stall.
      if (auto slb = ui::UIHelper::GetDialog<camp::SLBDialog>()) slb->GuideCloudOpen();
      co_await WaitDelay(row->Delay);
      if (!StillCurrent(stepId)) co_return false;
      FinishGuide();
      co_return true;
    }
    case Action::MoveToCloud: {
      // The asset load is awaited before ToSlgGuideStart is called.
      co_await platform::LoadAssetAsync(config::ClientParameterTable::SLBCloudGuideResInAssetPackage);
      if (auto slb = ui::UIHelper::GetDialog<camp::SLBDialog>()) slb->ToSlgGuideStart();
      co_await WaitDelay(row->Delay);
      if (!StillCurrent(stepId)) co_return false;
      FinishGuide();
      co_return true;
    }
    default:
      break;
  }
  // The pointing step.
  co_await WaitDelay(row->Delay);
  std::shared_ptr<platform::GObject> target;
  const std::string path = ReplaceText(row->TipCompPath);
  // A step without a path has no target and ends in AssignEmpty. If a path is given but the
  // component is missing, the task stops with the step still current.
  if (!path.empty()) {
    target = co_await WaitTipTargetVisible(row->TipDialog, path, row->Widget);
    if (!target) co_return false;
  }
  std::shared_ptr<platform::GObject> source;
  // The source is optional: a null result does not stop the step and is passed on to Assign.
  if (!row->SourceCompPath.empty()) {
    source = co_await WaitTipTargetVisible(row->TipDialog, row->SourceCompPath, "");
  } else if (!row->TipDialog.empty()) {
    // For a step with neither path this is the only wait that holds the overlay back until its
    // dialog is on top.
    co_await WaitDialogVisible(row->TipDialog);
  }
  if (!StillCurrent(stepId)) co_return false;
  IGuideOverlay* overlay = co_await GetOverlay();
  // Tested a second time because opening the overlay is itself a wait.
  if (!overlay || !StillCurrent(stepId)) co_return false;
  if (target) {
    overlay->Assign(target, source, row->Strong, 0.5f, Action::None);
  } else {
    overlay->AssignEmpty(row->Strong, 0.5f, Action::None);
  }
  StyleOverlay(*overlay, *row);
  co_return true;
}

platform::Task<IGuideOverlay*> GuideUIHelper::GetOverlay() {
  auto open = ui::UIDialogManager::Instance().GetDialog(OverlayDialog);
  if (!open) open = co_await ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig(OverlayDialog), ui::UIDialog::Args{});
  // The cast gives null both for a failed open and for a dialog that is no overlay. The raw
  // pointer carries no ownership, since open ends with this task, so callers use it at once and do
  // not keep it over another wait.
  co_return dynamic_cast<IGuideOverlay*>(open.get());
}

void GuideUIHelper::StyleOverlay(IGuideOverlay& overlay, const config::Guide& row) {
  overlay.SetStrongType(row.Strong);
  overlay.SetText(row.TipText, row.GuideType, row.ContentOffset);
  overlay.SetTransparency(row.Transparency);
}

// With the list {5, 6, 8} and step 6 current, 6 is recorded, 8 becomes current and 8 is returned.
// The next call records 8 and returns -1, leaving 8 current until FinishGuide resets the state.
std::int32_t GuideUIHelper::ShowNextGuide() {
  GuideUIData* node = Data();
  if (!node || !node->guideIdList || node->guideIdList->empty()) return -1;
  // Has to come before curGuideId changes, because it records whichever step is current. It also
  // runs for the last step, which has no successor.
  SetGuideComplete();
  const auto& list = *node->guideIdList;
  const auto it = std::find(list.begin(), list.end(), node->curGuideId);
  if (it == list.end() || it + 1 == list.end()) return -1;
  node->curGuideId = *(it + 1);
  ShowGuide().Forget();
  return node->curGuideId;
}

void GuideUIHelper::FinishGuide() {
  // The result is also -1 when no list is held, so a call while idle records nothing and just
  // clears the state.
  if (ShowNextGuide() != -1) return;
  ResetGuide();
}

// Clearing the id also cancels pending steps in effect, because their StillCurrent test then
// fails. The started list and the server values are left alone.
void GuideUIHelper::ResetGuide() {
  GuideUIData* node = Data();
  if (!node) return;
  node->guideIdList.reset();
  node->curGuideGroup = 0;
  node->curGuideId = 0;
}

void GuideUIHelper::SetGuideComplete() {
  GuideUIData* node = Data();
  auto* agent = core::GameAgent::Default();
  if (!node || !agent) return;
  const config::Guide* row = Row(node->curGuideId);
  if (!row) return;
  // The group comes from the table row, not from curGuideGroup. The event below is sent even if
  // SetGuideFinish returns early because the value is already known.
  SetGuideFinish(*agent, row->Id, row->Group);
  if (row->Id >= 1) TrackGuide(row->Id);
}

void GuideUIHelper::SetGuideFinish(core::GameAgentBase& agent, std::int32_t value, std::int32_t group) {
  auto& node = agent.Get<GuideUIData>();
  const auto it = node.data.find(group);
  // A group without an entry counts as 0, so a value of 0 for it does nothing. An unchanged value
  // causes no save and no request.
  if ((it == node.data.end() ? 0 : it->second) == value) return;
  // Loads the stored list first; otherwise the save in the next call would write this group alone
  // over the earlier ones.
  node.GuideCache();
  node.SetGuideCache(group, true);
  if (it != node.data.end()) it->second = value;
  node.SetDirty();
  pbproto::PlayerValueSetRequest req;
  req.type = pbproto::PlayerValueType::PlayerValueGuide;
  req.subType = group;
  // Widened through the signed type, so -1 travels as 0xFFFFFFFFFFFFFFFF and
  // GuideUIData::HandleEvent gets -1 back from the low 32 bits.
  req.value = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
  core::Log::Info([&] { return "[Guide] finished group " + std::to_string(group) + " value " + std::to_string(value); });
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

// Records a value directly, without looking at the current step or moving the runner on. The flag
// governs only the analytics event; the request to the server does not depend on it.
void GuideUIHelper::SetGuideFinishValue(core::GameAgentBase& agent, std::int32_t value, bool uploadAndTrack, std::int32_t group) {
  SetGuideFinish(agent, value, group);
  if (value > 0 && uploadAndTrack) TrackGuide(value);
}

void GuideUIHelper::TrackGuide(std::optional<std::int32_t> val) {
  platform::AnalyticsProps props;
  props["node_id"] = 999;
  // Without a value the property is left out, not sent as 0.
  if (val) props["node_value"] = *val;
  sdk::TrackHelper::TrackEvent("guide_log", std::move(props));
}

void GuideUIHelper::SetGuideCache(std::int32_t group) {
  GuideUIData* node = Data();
  if (!node) return;
  // The stored groups have to be in memory before the add, because the add saves the whole list.
  node->GuideCache();
  node->SetGuideCache(group, true);
}

std::string GuideUIHelper::ReplaceText(const std::string& componentPath) {
  // Only a path that equals the placeholder as a whole is replaced; a longer path containing it
  // stays as it is.
  if (componentPath != HeroFightMax) return componentPath;
  // The index is lowered by one and kept at 0 or above: 3 gives "list/#2/roleItem", while 0 gives
  // "list/#0/roleItem".
  const std::int32_t index = std::max(0, hero::HomeHeroHelper::GetMaxFightIndex() - 1);
  return "list/#" + std::to_string(index) + "/roleItem";
}

std::shared_ptr<ui::UIDialog> GuideUIHelper::FindDialog(std::string_view name) {
  // Null when the top dialog is not a HomeDialogBase, so the waiting loops keep polling until one
  // comes up.
  if (IEquals(name, HomeDialogTopAlias)) return GetTopVisibleDialog<home::HomeDialogBase>();
  return ui::UIDialogManager::Instance().GetDialog(name);
}

// Takes one segment per round and goes one level down. For "list/#2/roleItem" that is the child
// list, its third child, then roleItem in that. An empty path gives the root itself, and empty
// segments, as in "a//b", are skipped.
platform::GObject* GuideUIHelper::FindByPath(platform::GComponent* root, std::string_view path) {
  platform::GObject* current = root;
  while (current && !path.empty()) {
    const auto slash = path.find('/');
    const std::string_view segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (segment.empty()) continue;
    platform::GComponent* com = current->AsCom();
    // A widget without children cannot be searched further while segments remain.
    if (!com) return nullptr;
    if (segment[0] == '#') {
      int index = -1;
      const auto [end, ec] = std::from_chars(segment.data() + 1, segment.data() + segment.size(), index);
      // The digits must fill the rest of the segment, so "#" and "#2x" fail. With 3 children, "#2"
      // is the last valid index and "#3" gives null.
      if (ec != std::errc() || end != segment.data() + segment.size() || index < 0 || index >= com->NumChildren()) {
        return nullptr;
      }
      current = com->GetChildAt(index);
    } else {
      current = com->GetChild(segment);
    }
  }
  return current;
}

// Takes the name by value so that the task owns its copy across the waits. The dialog is looked up
// afresh in each round, so one that opens or is replaced later is found.
platform::Task<bool> GuideUIHelper::WaitDialogVisible(std::string dialogName) {
  if (dialogName.empty()) co_return true;
  for (;;) {
    auto dialog = FindDialog(dialogName);
    if (dialog && dialog->state == ui::State::Visible && IsDialogTop(dialog.get())) co_return true;
    co_await platform::Yield();
  }
}

// Waits in two stages, first for the dialog and then for the component inside it. The parameters
// are copies because the task changes them and needs them after it has been suspended.
platform::Task<std::shared_ptr<platform::GObject>> GuideUIHelper::WaitTipTargetVisible(std::string dialogName,
                                                                                       std::string componentPath,
                                                                                       std::string widget) {
  const std::string& marker = config::ClientParameterTable::GuideHomeTab;
  // A path containing the marker refers to the home tab: the marker is cut out wherever it occurs,
  // and the search moves to the dialog named by GuideHomeTabName.
  if (!marker.empty() && componentPath.find(marker) != std::string::npos) {
    // The search resumes at the same position because the erase has moved the following text
    // there.
    for (auto at = componentPath.find(marker); at != std::string::npos; at = componentPath.find(marker, at)) {
      componentPath.erase(at, marker.size());
    }
    dialogName = config::ClientParameterTable::GuideHomeTabName;
  }
  // Comes after the marker handling, so a given widget wins over both the home tab and the
  // caller's dialog.
  if (!widget.empty()) dialogName = widget;
  std::shared_ptr<ui::UIDialog> dialog;
  for (;;) {
    dialog = FindDialog(dialogName);
    // A widget only has to be visible. A dialog must also be on top and have its content loaded,
    // since a component looked up too early would be missing and end the wait below.
    if (dialog && dialog->state == ui::State::Visible &&
        (!widget.empty() || (IsDialogTop(dialog.get()) && IsLoadFinish(dialog.get())))) {
      break;
    }
    co_await platform::Yield();
  }
  // A missing component ends the task with null at once, while one that exists but is hidden or
  // detached is waited for. The path is resolved again in each round, because the content may be
  // rebuilt in between.
  for (;;) {
    platform::GObject* target = dialog->Content ? FindByPath(dialog->Content.get(), componentPath) : nullptr;
    if (!target) co_return nullptr;
    if (ReachesRoot(target)) co_return Shared(target);
    co_await platform::Yield();
  }
}

bool GuideUIHelper::IsDialogTop(const ui::UIDialog* dialog) {
  if (!dialog) return false;
  // The home tab widget counts as top whatever the stack says. typeid matches that exact class,
  // not classes derived from it.
  if (typeid(*dialog) == typeid(home::HomeTabWidget)) return true;
  return ui::UIDialogManager::Instance().GetUIStack().GetActiveStackTopDialog().get() == dialog;
}

bool GuideUIHelper::IsLoadFinish(ui::UIDialog* dialog) {
  auto* loading = dynamic_cast<IGuideUILoadFinish*>(dialog);
  // Dialogs that do not implement the interface count as loaded.
  return !loading || loading->IsFinish();
}

// Answers for the moment of the call and does not wait, unlike WaitDialogVisible.
bool GuideUIHelper::IsGuideDialogTop() {
  GuideUIData* node = Data();
  if (!node) return false;
  const config::Guide* row = Row(node->curGuideId);
  if (!row) return false;
  auto dialog = ui::UIDialogManager::Instance().GetDialog(row->TipDialog);
  return dialog && IsDialogTop(dialog.get());
}

platform::Task<bool> GuideUIHelperExtend::GetSlgCamp(const config::Guide* config) {
  if (!config) co_return false;
  // Kept so that the step can be compared with the runner's after the waits below.
  const std::int32_t stepId = config->Id;
  co_await GuideUIHelper::WaitDialogVisible(config->TipDialog);
  auto slb = ui::UIHelper::GetDialog<camp::SLBDialog>();
  if (!slb || config->Param.empty()) co_return false;
  // The first parameter selects the HUD item. Holding it as a shared pointer keeps it alive during
  // the child search.
  std::shared_ptr<platform::GObject> target = Shared(slb->GetOrCreateHudItem(config->Param[0], true));
  // A path narrows the target to a child of the HUD item. Here a missing child is polled for until
  // it appears, whereas WaitTipTargetVisible gives up on one.
  if (target && !config->TipCompPath.empty()) {
    platform::GObject* child = nullptr;
    while (!(child = GuideUIHelper::FindByPath(target->AsCom(), config->TipCompPath))) co_await platform::Yield();
    target = Shared(child);
  }
  if (!StillCurrent(stepId)) co_return false;
  IGuideOverlay* overlay = co_await GuideUIHelper::GetOverlay();
  if (!overlay || !StillCurrent(stepId)) co_return false;
  if (target) {
    // The overlay is told SlgCamp only when there is a real target; the empty form gets None.
    overlay->Assign(target, nullptr, config->Strong, 0.5f, config::GuideOpenActionType::SlgCamp);
  } else {
    overlay->AssignEmpty(config->Strong, 0.5f, config::GuideOpenActionType::None);
  }
  GuideUIHelper::StyleOverlay(*overlay, *config);
  co_return true;
}

platform::Task<bool> GuideUIHelperExtend::SetCampPos(const config::Guide* config) {
  if (!config) co_return false;
  if (!co_await GuideUIHelper::WaitDialogVisible(config->TipDialog)) co_return false;
  platform::Camera* camera = nullptr;
  // Polls until a camera of that name is active, as the dialog may be visible before the camera
  // is.
  while (!(camera = view::CameraManager::Instance().GetActiveCameraByName(config::ClientParameterTable::CameraBuilding))) {
    co_await platform::Yield();
  }
  // Needs both x and y; with fewer values the camera stays where it is and the caller gets false.
  if (config->Offset.size() < 2) co_return false;
  auto& transform = camera->GetGameObject().GetTransform();
  const platform::Vector3 at = transform.LocalPosition();
  // Only x and y are replaced. A camera at (1, 2, -10) with Offset {4, 5} ends at (4, 5, -10),
  // relative to its parent.
  transform.SetLocalPosition({config->Offset[0], config->Offset[1], at.z});
  co_return true;
}

bool GuideHelper::InGuideGameMode() {
  auto* agent = core::GameAgent::Default();
  if (!agent) return false;
  const pbproto::PlayerInfo& info = agent->Get<player::PlayerData>().info;
  // The uid test keeps an unfilled record, whose section could also read 0, from counting as a new
  // player. With a uid, section 0 gives true and section 1 gives false.
  return !info.playerUid.empty() && info.sectionID < 1;
}

}  // namespace quest
