/*
 * Runs the dice board's dialogs: shows cells, rolls and events, and turns the player's taps into
 * dice requests. InitComponent binds fields and tap handlers, and Assign then paints through those
 * fields, so binding has to come first. The dice dialog gathers points in selectPoint or selects
 * until Throw checks them and sends them through MillionaireData. The two cell dialogs look up the
 * config row and the server's record on each Refresh, sharing the helpers for row, quality and
 * preview. The roll dialog closes itself after a timed wait.
 */
#include "activity/board/dice/MillionaireDialogs.h"

#include <algorithm>
#include <any>

#include "activity/board/dice/MillionaireData.h"
#include "activity/travel/BoardWidgets.h"
#include "config/ActivityMillionaire.h"
#include "config/ActivityMillionaireTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/activity_params/Boards.h"
#include "config/rules/Activity.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "data/params/ActivityBoard.h"
#include "data/params/ActivityTrade.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "item/ItemWrapInfo.h"
#include "item/SystemJumpHelper.h"
#include "item/UnitItem.h"
#include "platform/engine/Debug.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "ui/UIControlBinding.h"
#include "ui/UIHelper.h"
#include "view/audio/AudioHelper.h"

namespace activity {

namespace detail_MillionaireDialogs {

// A null object is skipped, so a layout without that control simply gets no handler. The dialogs
// pass closures holding a raw this, so a handler must not outlive its dialog.
void TapOf(platform::GObject* o, std::function<void()> f) {
  if (o) o->OnClick().Add([f = std::move(f)](platform::EventContext&) { f(); });
}

void Put(platform::GTextField* field, const std::string& value) {
  if (field) field->SetText(value);
}

// Gives null when the list is missing, the child is not a component or it has no "state"
// controller; callers test the result before reading its page.
platform::Controller* FaceState(platform::GList* list, int index) {
  auto* face = list ? dynamic_cast<platform::GComponent*>(list->GetChildAt(index)) : nullptr;
  return face ? face->GetController("state") : nullptr;
}

// The faces are the package's own items of the list; each tap reports its position.
void BindFaces(platform::GList* list, std::function<void(int)> tapped) {
  // The position is captured by value for each face present at this moment; children added to the
  // list later get no handler.
  if (!list) return;
  for (int i = 0; i < list->NumChildren(); ++i) TapOf(list->GetChildAt(i), [tapped, i] { tapped(i); });
}

// The cell's quality: its row's initial quality plus what the server says it gained; 1 before the
// server has said anything about the cell.
std::int32_t CellQuality(const config::ActivityMillionaire& row, std::int32_t id) {
  // An initial quality of 2 with an extra quality of 1 gives 3. Without a server record the row's
  // initial quality is not used at all.
  const pbproto::MillionaireInfo* info = MillionaireHelper::GetGridInfo(id);
  return info ? core::ServerNumber::HeldSum(row.InitQuality, info->ExtraQuality) : 1;
}

// The drawing is left to a hook set elsewhere, and nothing is drawn while it is unset. The hook
// must accept a null record, which is what a cell the server has not reported yet yields.
void Preview(platform::GObject* grid, const config::ActivityMillionaire& row, std::int32_t id) {
  if (grid && MillionaireDialogHooks::previewGrid)
    MillionaireDialogHooks::previewGrid(grid, row, MillionaireHelper::GetGridInfo(id));
}

// A missing table and a missing row end alike: one logged error and a null result, on which both
// cell dialogs stop their Refresh.
const config::ActivityMillionaire* CellRow(std::int32_t id) {
  const config::ActivityMillionaireTable* table = MillionaireHelper::Table();
  const config::ActivityMillionaire* row = table ? table->Get(id) : nullptr;
  if (!row) platform::Debug::LogError("[Millionaire] no board row for cell " + std::to_string(id));
  return row;
}

}  // namespace detail_MillionaireDialogs

namespace mdd = detail_MillionaireDialogs;

// The strings are the names the board opens the dialogs by, so renaming one here means renaming it
// at the opening side as well.
std::vector<ui::DialogType> MillionaireDialogTypes() {
  return {ui::MakeDialogType<MillionaireDiceDialog>("MillionaireDiceDialog"),
          ui::MakeDialogType<MillionaireAniDialog>("MillionaireAniDialog"),
          ui::MakeDialogType<MillionaireEventDialog>("MillionaireEventDialog"),
          ui::MakeDialogType<MillionaireInfoDialog>("MillionaireInfoDialog"),
          ui::MakeDialogType<MillionaireUpgradeDialog>("MillionaireUpgradeDialog")};
}

// ---- MillionaireDiceDialog ----

void MillionaireDiceDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("widget", widget, "GComponent");
  f.Controller("state", state);
  f.Control("list1", list1, "GList");
  f.Control("list2", list2, "GList");
  f.Control("text", text, "GTextField");
  f.Wrap("btn", btn);
  f.Control("backBtn", backBtn, "GButton");
  UIDialog::DescribeFields(f);
}

// Fields are bound before the handlers are attached, because BindFaces and TapOf skip controls
// that are still null. The faces of list1 choose the gold die's point; those of list2 ban points
// for the silver die.
void MillionaireDiceDialog::InitComponent() {
  UIDialog::InitComponent();
  if (widget) ui::UIControlBinding::BindFields(this, widget);
  mdd::BindFaces(list1, [this](int i) { OnChoose(i); });
  mdd::BindFaces(list2, [this](int i) { OnBan(i); });
  mdd::TapOf(backBtn, [this] { Close(); });
  if (btn) mdd::TapOf(btn->Content(), [this] { Throw(); });
}

void MillionaireDiceDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgent* agent = core::GameAgent::Default();
  // Repaints when items or money change, so the button follows the dice held. Refresh leaves
  // selects and the face marks alone, so a half-made choice survives it.
  if (agent && (agent->Get<item::ItemData>().IsDirty() || agent->Get<player::MoneyData>().IsDirty())) Refresh();
}

void MillionaireDiceDialog::Assign(bool gold) {
  goldMode = gold;
  // Page 0 is the gold layout and page 1 the silver one.
  platform::uitk::SelectPage(state, gold ? 0 : 1);
  selects.clear();
  const config::ActivitySeason* season = MillionaireHelper::SeasonConfig();
  const config::ActivityParameterTable* params = season ? season->ActivityParameterTable() : nullptr;
  if (!params) platform::Debug::LogError("[Millionaire] no season parameters: no ban is asked for");
  // Without parameters the count is 0, and Throw then accepts an empty ban list, since 0 selected
  // equals 0 asked.
  const std::int32_t asked = params ? params->Boards().MillionaireBanCount : 0;
  // The request carries the bans as the player tapped them: never more than leave one face.
  banMaxCount = std::clamp(asked, 0, kFaces - 1);
  // Reached for a negative count or one of kFaces and more; a configured -1, for example, is
  // logged as held to 0.
  if (banMaxCount != asked) {
    platform::Debug::LogWarning("[Millionaire] MillionaireBanCount " + std::to_string(asked) + " held to " +
                                std::to_string(banMaxCount));
  }
  Refresh();
}

// Serves both Assign and OnUpdate, so it only repaints from goldMode, selects and banMaxCount and
// changes none of them.
void MillionaireDiceDialog::Refresh() {
  if (btn) {
    btn->Assign(goldMode ? DiceType::Gold : DiceType::Silver,
                goldMode ? config::ParameterTable::MillionaireDice3 : config::ParameterTable::MillionaireDice2, false);
  }
  if (!goldMode) ShowBanCount();
}

void MillionaireDiceDialog::ShowBanCount() {
  mdd::Put(text,
           player::UITextHelper::GetStr("MillionaireDiceChooseBan", static_cast<std::int32_t>(selects.size()), banMaxCount));
}

// Clears the mark of each face before setting one, which keeps a single point chosen. After the
// clearing the tapped face is on page 0, so the toggle puts it on page 1, and tapping the chosen
// face again keeps it chosen. Index 3 stores point 4.
void MillionaireDiceDialog::OnChoose(int index) {
  if (index < 0 || index >= kFaces) return;
  for (int i = 0; list1 && i < list1->NumChildren(); ++i) platform::uitk::SelectPage(mdd::FaceState(list1, i), 0);
  platform::Controller* face = mdd::FaceState(list1, index);
  if (face) platform::uitk::SelectPage(face, face->SelectedIndex() == 1 ? 0 : 1);
  selectPoint = index + 1;
}

// Switches the mark first, then makes selects agree with it. With banMaxCount 2 and selects {1,
// 4}, tapping point 4 returns its face to page 0 and erases it. Tapping point 6 instead marks its
// face, finds the list full, adds nothing and clears the mark again.
void MillionaireDiceDialog::OnBan(int index) {
  if (index < 0 || index >= kFaces) return;
  platform::Controller* face = mdd::FaceState(list2, index);
  if (face) platform::uitk::SelectPage(face, face->SelectedIndex() == 2 ? 0 : 2);
  const std::int32_t point = index + 1;
  const bool held = std::ranges::find(selects, point) != selects.end();
  // A face without a controller counts as unmarked, so a point that cannot show its ban is never
  // held as one.
  if (!face || face->SelectedIndex() == 0) {
    std::erase(selects, point);
  } else if (static_cast<std::int32_t>(selects.size()) < banMaxCount && !held) {
    selects.push_back(point);
  }
  // A ban over the limit is undone at once.
  if (std::ranges::find(selects, point) == selects.end()) platform::uitk::SelectPage(face, 0);
  ShowBanCount();
}

// Gold needs a point from 1 to kFaces; silver needs exactly banMaxCount bans, and fewer only bring
// up a tip. The dialog closes right after the request is handed over. With no die left it stays
// open, choice intact, and the item source dialog opens.
void MillionaireDiceDialog::Throw() {
  const bool complete =
      goldMode ? selectPoint >= 1 && selectPoint <= kFaces : static_cast<std::int32_t>(selects.size()) == banMaxCount;
  if (!complete) {
    ui::UIHelper::ShowTipWithKey("MillionaireSelectNoFull");
    return;
  }
  const std::int32_t dice = goldMode ? config::ParameterTable::MillionaireDice3 : config::ParameterTable::MillionaireDice2;
  core::GameAgent* agent = core::GameAgent::Default();
  MillionaireData* data = MillionaireHelper::Data();
  // Leaves the dialog open with nothing sent when the agent or the board's data is absent.
  if (!agent || !data) return;
  if (item::BuyHelper::GetMoneyNum(*agent, dice) >= 1) {
    if (goldMode) {
      data->SendReqSelect(selectPoint);
    } else {
      data->SendReqIgnore(selects);
    }
    Close();
    return;
  }
  item::SystemJumpHelper::OpenItemSourceDialog(*agent, dice, 0).Forget();
}

// ---- MillionaireAniDialog ----

void MillionaireAniDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("aniLoader", aniLoader, "GLoader3D");
  f.Control("widget", widget, "GComponent");
  UIDialog::DescribeFields(f);
}

// Sets model and action before starting Play, which reads both. An unknown die gives an empty
// model name, and the dialog still goes through its wait and closes.
void MillionaireAniDialog::Assign(std::int32_t diceID, std::int32_t num) {
  model = diceID == config::ParameterTable::MillionaireDice1   ? "SP:item_wood"
          : diceID == config::ParameterTable::MillionaireDice2 ? "SP:item_silver"
          : diceID == config::ParameterTable::MillionaireDice3 ? "SP:item_gold"
                                                               : "";
  // Pads the point to two digits: a throw of 3 plays "idle03".
  action = core::CompositeFormat::Format("idle{0:D2}", num);
  Play().Forget();
}

platform::Task<> MillionaireAniDialog::Play() {
  // The dialog may be closed and destroyed during either wait, so only a weak reference is kept
  // across them, and members are reached afterwards through the locked pointer alone.
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  const std::string sound = config::ClientParameterTable::MillionaireDiceAniAudio;
  if (!sound.empty()) view::AudioHelper::PlaySound(sound, 0.0f);
  // The wait starts when the load has ended, loaded or not: the board waits on this dialog's
  // closing, so a model that cannot load must not keep it open.
  std::vector<std::string> actions{action};
  co_await ui::UIHelper::LoadSpineModel(aniLoader, model, 1, std::function<void()>(), std::move(actions));
  co_await platform::Delay(config::ClientParameterTable::MillionaireDiceAniDura);
  auto self = weak.lock();
  // Skips a dialog that is gone or already closed by other means, so Close is not called a second
  // time.
  if (self && self->state != ui::State::Close) self->Close();
}

// ---- MillionaireEventDialog ----

void MillionaireEventDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("widget", widget, "GComponent");
  f.Controller("type", type);
  f.Control("desc", desc, "GTextField");
  f.Control("subTitle", subTitle, "GTextField");
  f.Control("text", text, "GTextField");
  f.Control("title", title, "GTextField");
  UIDialog::DescribeFields(f);
}

void MillionaireEventDialog::InitComponent() {
  UIDialog::InitComponent();
  if (widget) ui::UIControlBinding::BindFields(this, widget);
}

void MillionaireEventDialog::OnClickMask() {
  platform::Debug::Log("OnClickMask");
  Close();
}

// A point cell uses page 0 and its single desc text; other kinds of cell use page 1 with subTitle
// and text. The double upgrade passes both parameters to its description but only the first to its
// title. Triggers not listed change the page and leave the texts as they were.
void MillionaireEventDialog::Assign(pbproto::MillionaireGridType gridType, const pbproto::MillionaireTriggerNotify& notify) {
  using T = pbproto::MillionaireTriggerType;
  using player::UITextHelper;
  const std::int32_t p1 = notify.Param1;
  const std::int32_t p2 = notify.Param2;
  if (gridType == pbproto::MillionaireGridType::MillionaireGridPoint) {
    platform::uitk::SelectPage(type, 0);
    if (notify.triggerType == T::MillionaireTriggerUpgrade)
      mdd::Put(desc, UITextHelper::GetStr("MillionaireTriggerUpgradeDesc1", p1));
    if (notify.triggerType == T::MillionaireTriggerUpgradeDouble) {
      mdd::Put(desc, UITextHelper::GetStr("MillionaireTriggerUpgradeDesc2", p1, p2));
    }
    return;
  }
  platform::uitk::SelectPage(type, 1);
  switch (notify.triggerType) {
    case T::MillionaireTriggerUpgrade:
      mdd::Put(subTitle, UITextHelper::GetStr("MillionaireTriggerUpgradeTitle", p1));
      mdd::Put(text, UITextHelper::GetStr("MillionaireTriggerUpgradeDesc1", p1));
      break;
    case T::MillionaireTriggerUpgradeDouble:
      mdd::Put(subTitle, UITextHelper::GetStr("MillionaireTriggerUpgradeTitle", p1));
      mdd::Put(text, UITextHelper::GetStr("MillionaireTriggerUpgradeDesc2", p1, p2));
      break;
    case T::MillionaireTriggerFree:
      mdd::Put(subTitle, UITextHelper::GetStr("MillionaireTriggerFreeTitle", p1));
      mdd::Put(text, UITextHelper::GetStr("MillionaireTriggerFreeText", p1));
      break;
    case T::MillionaireTriggerDoubleExp:
      mdd::Put(subTitle, UITextHelper::GetStr("MillionaireTriggerDoubleExpTitle", p1));
      mdd::Put(text, UITextHelper::GetStr("MillionaireTriggerDoubleExpText", p1));
      break;
    default:
      break;
  }
}

// ---- MillionaireInfoDialog ----

void MillionaireInfoDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("widget", widget, "GComponent");
  f.Control("list", list, "GList");
  f.Control("title", title, "GTextField");
  f.Controller("quality", quality);
  f.Controller("state", state);
  f.Control("icon", icon, "GLoader");
  f.Control("grid1", grid1, "GComponent");
  f.Control("grid2", grid2, "GComponent");
  UIDialog::DescribeFields(f);
}

void MillionaireInfoDialog::InitComponent() {
  UIDialog::InitComponent();
  if (widget) ui::UIControlBinding::BindFields(this, widget);
  if (list) list->SetItemRenderer([this](int index, platform::GObject* row) { RenderRow(index, row); });
}

void MillionaireInfoDialog::Assign(std::int32_t id) {
  gridID = id;
  Refresh();
}

void MillionaireInfoDialog::Refresh() {
  // config and gridQuality are set before the list is sized, because RenderRow reads both when a
  // row is drawn.
  config = mdd::CellRow(gridID);
  if (!config) return;
  gridQuality = mdd::CellQuality(*config, gridID);
  mdd::Put(title, player::UITextHelper::GetStr("MillionaireGridTitle", gridID));
  // Entry 0 of the awards is not shown: six entries make five rows, for qualities 1 to 5.
  if (list) list->SetNumItems(static_cast<int>(config->QualityAwards().size()) - 1);
  // Pages count from 0 and qualities from 1, so quality 3 selects page 2.
  platform::uitk::SelectPage(quality, core::ServerNumber::HeldDifference(gridQuality, 1));
  platform::uitk::SelectPage(state, config->AwardLevel);
  mdd::Preview(grid1, *config, gridID);
  mdd::Preview(grid2, *config, gridID);
}

// Row index 0 stands for quality 1. With gridQuality 2, the row for quality 2 gets state page 1,
// the row for 3 gets page 2 and progress such as "40/100", and the others stay on page 0 with the
// plain requirement.
void MillionaireInfoDialog::RenderRow(int index, platform::GObject* row) {
  auto* com = row ? row->AsCom() : nullptr;
  const auto awards = config ? config->QualityAwards() : decltype(config->QualityAwards()){};
  const int q = index + 1;
  // Guards the reads below: the award entry must exist and hold at least an item id and a count.
  if (!com || !config || q < 1 || q >= static_cast<int>(awards.size()) || !awards[q] || awards[q]->size() < 2) return;
  const std::vector<std::int32_t>& award = *awards[q];
  platform::uitk::SelectPage(com->GetController("quality"), q - 1);
  if (auto* cell = dynamic_cast<item::UnitItem*>(com->GetChild("item"))) {
    cell->SetInfo(item::ItemWrapInfo(award[0], award[1]));
    cell->SetClickDefault(true);
  }
  auto* num = dynamic_cast<platform::GTextField*>(com->GetChild("num"));
  const std::int32_t need = config->GetUpgradeExp(q);
  mdd::Put(num, std::to_string(need));
  platform::Controller* look = com->GetController("state");
  // The page is reset first because the two conditions below set it only for the current and the
  // next quality.
  platform::uitk::SelectPage(look, 0);
  if (q == gridQuality) platform::uitk::SelectPage(look, 1);
  // Widened to 64 bits so that adding 1 cannot overflow when gridQuality is the largest 32-bit
  // value.
  if (q == std::int64_t{gridQuality} + 1) {
    platform::uitk::SelectPage(look, 2);
    const pbproto::MillionaireInfo* info = MillionaireHelper::GetGridInfo(gridID);
    mdd::Put(num, core::CompositeFormat::Format("{0}/{1}", info ? info->Exp : 0, need));
  }
}

// ---- MillionaireUpgradeDialog ----

void MillionaireUpgradeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("widget", widget, "GComponent");
  f.Control("title", title, "GTextField");
  f.Controller("quality", quality);
  f.Controller("state", state);
  f.Control("skipBtn", skipBtn, "GButton");
  f.Control("item", item, "UnitItem");
  f.Control("icon", icon, "GLoader");
  f.Control("grid1", grid1, "GComponent");
  f.Control("grid2", grid2, "GComponent");
  UIDialog::DescribeFields(f);
}

void MillionaireUpgradeDialog::InitComponent() {
  UIDialog::InitComponent();
  if (widget) ui::UIControlBinding::BindFields(this, widget);
  if (skipBtn) {
    // The button starts from the stored setting, and each tap writes its selected state back, so
    // the choice outlasts this dialog.
    skipBtn->SetSelected(MillionaireHelper::GetSettingOnOfSkipUpgrade());
    mdd::TapOf(skipBtn, [this] { MillionaireHelper::SetSettingOnOfSkipUpgrade(skipBtn->Selected()); });
  }
}

void MillionaireUpgradeDialog::Assign(std::int32_t id) {
  gridID = id;
  Refresh();
}

void MillionaireUpgradeDialog::Refresh() {
  config = mdd::CellRow(gridID);
  if (!config) return;
  gridQuality = mdd::CellQuality(*config, gridID);
  mdd::Put(title, player::UITextHelper::GetStr("MillionaireGridTitle", gridID));
  // Starts one quality later than the info dialog: here quality 2 is page 0 and quality 3 is page
  // 1.
  platform::uitk::SelectPage(quality, core::ServerNumber::HeldDifference(gridQuality, 2));
  platform::uitk::SelectPage(state, config->AwardLevel);
  if (item) {
    std::int32_t num = 0;
    // The call returns the item's id and hands back its count through num, so it has to run before
    // the item is filled.
    const std::int32_t id = config->GetShowItemID(gridQuality, num);
    item->SetInfo(item::ItemWrapInfo(id, num));
    item->SetClickDefault(true);
  }
  mdd::Preview(grid1, *config, gridID);
  mdd::Preview(grid2, *config, gridID);
}

}  // namespace activity
