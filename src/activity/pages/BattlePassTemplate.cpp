/*
 * Draws a season's pass with one free and one paid line, and supplies the row lookup and model
 * helpers that other pass pages use. BattlePassTemplate::Assign collects the keys of the wanted
 * rows, and Show draws state, list and price from them; a dirty pass record repeats Show. A
 * rendered row becomes a cell that shows its rewards and sends claims. HalloweenBPDialog adds the
 * idling model, the VIP level-up dialog and closing when the season has run out. Buying opens a
 * dialog that gets the rows found at that moment.
 */
#include "activity/pages/BattlePassTemplate.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "activity/ActivityTemplateHelper.h"
#include "activity/pages/PageParts.h"
#include "commerce/BattlePassData.h"
#include "commerce/BattlePassHelper.h"
#include "commerce/BattlePassItem.h"
#include "commerce/BuyBpTemplateDialog.h"
#include "commerce/PayInfoData.h"
#include "config/ActivityBattlePassTable.h"
#include "config/ActivitySeason.h"
#include "config/PayStoreTable.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/ActivityPages.h"
#include "home/DialogByName.h"
#include "platform/analytics/EventTrackingService.h"
#include "platform/engine/Random.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "sdk/TrackHelper.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {

namespace detail_BattlePassTemplate {

constexpr std::int32_t kCanGet = 1;
constexpr std::int32_t kLock = 3;

// A random whole-or-fractional wait between the two idle parameters, in seconds.
float RelaxWait() {
  float lo = static_cast<float>(config::ClientParameterTable::HeroShowIdleToRelaxMinTime);
  float hi = static_cast<float>(config::ClientParameterTable::HeroShowIdleToRelaxMaxTime);
  // Range gets its bounds in ascending order even if the two parameters are configured the other
  // way round.
  if (hi < lo) std::swap(lo, hi);
  return platform::Random::Range(lo, hi);
}

platform::Task<> OpenVipLevelUp(std::int32_t oldLevel, std::int32_t newLevel) {
  auto dialog = co_await home::DialogByName::Open("VIPLevelUpDialog");
  // A missing dialog ends here silently, since the cast of a null pointer gives null; a dialog of
  // another type is logged.
  if (auto* box = dynamic_cast<ui::IVIPLevelUpDialog*>(dialog.get())) {
    box->Assgin(oldLevel, newLevel);
  } else if (dialog) {
    core::Log::Error("[HalloweenBPDialog] VIPLevelUpDialog is no VIP level-up dialog");
  }
}

}  // namespace detail_BattlePassTemplate

namespace dbpt = detail_BattlePassTemplate;

// ---- TemplateBattlePassItem ----

void TemplateBattlePassItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<TemplateBattlePassItem>(); });
}

void TemplateBattlePassItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Wrap("_item1", _item1);
  f.Wrap("_item2", _item2);
  f.Wrap("_item3", _item3);
  f.Wrap("_pro1", _pro1);
  f.Wrap("_pro2", _pro2);
  f.Wrap("_pro3", _pro3);
}

void TemplateBattlePassItem::Assign(const config::ActivityBattlePass& row) {
  _pass = &row;
  Init();
  Show();
}

// isRight false asks for the free line, true for the paid one. A cell without a row counts as
// locked and so gets no claim.
std::int32_t TemplateBattlePassItem::State(bool isRight) const {
  return _pass ? ActivityTemplateHelper::GetRewardState(_pass->ID, _pass->Index, _pass->Value, isRight, _pass->Type)
               : dbpt::kLock;
}

void TemplateBattlePassItem::InitPros() {
  _pros[0] = _pro1;
  _pros[1] = _pro2;
  _pros[2] = _pro3;
}

// The second and third cell share one claimable flag and one handler, because both show rewards of
// the single paid line.
void TemplateBattlePassItem::Init() {
  InitPros();
  const bool left = State(false) == dbpt::kCanGet;
  const bool right = State(true) == dbpt::kCanGet;
  commerce::BindPassRowClaims(
      _item1, _item2, _item3, left, right, [this] { ClickLeft(); }, [this] { ClickRight(); });
}

void TemplateBattlePassItem::Show() {
  if (!_pass) return;
  ShowItem();
  ShowItem2();
  ShowPro2();
  ShowProList();
}

void TemplateBattlePassItem::ShowItem() {
  const std::vector<std::int32_t>& award = _pass->Award1;
  if (award.size() < 2) return;
  const std::int32_t state = State(false);
  commerce::ShowPassFreeReward(_item1.get(), award, state);
  platform::uitk::SelectPage(_state, state == dbpt::kLock ? 1 : 0);
}

void TemplateBattlePassItem::ShowItem2() {
  const std::vector<std::int32_t>& award = _pass->Award2;
  if (award.size() < 2) return;
  const std::int32_t state = State(true);
  core::GameAgent* agent = page_parts::Agent();
  const bool locked = !agent || !commerce::BattlePassHelper::IsUnlockRight(*agent, _pass->ID);
  commerce::ShowPassPaidRewards(_item2.get(), _item3.get(), award, state, locked);
}

// For a row with Index 2 and Value 20 the text is 2 on a liveness pass and 20 on other types.
void TemplateBattlePassItem::ShowPro2() {
  if (_pro2)
    _pro2->ShowText(std::to_string(_pass->Type == pbproto::BattlePassType::BattlePassLiveness ? _pass->Index : _pass->Value));
}

// Asks BattlePassHelper directly for the free line, where State goes through
// ActivityTemplateHelper. The progress segments use this result, the reward cells use State's.
std::int32_t TemplateBattlePassItem::GeneralFreeState() const {
  core::GameAgent* agent = page_parts::Agent();
  if (!agent || !_pass) return dbpt::kLock;
  return commerce::BattlePassHelper::GetRewardState(*agent, _pass->ID, _pass->Index, _pass->Value, false,
                                                    static_cast<std::int32_t>(_pass->Type));
}

void TemplateBattlePassItem::ShowProList() {
  const std::int32_t free = GeneralFreeState();
  for (const auto& pro : _pros) {
    if (pro) pro->ShowState(free == dbpt::kLock ? 0 : 1);
  }
}

void TemplateBattlePassItem::Claim(pbproto::BattlePassReqType line) const {
  if (_pass) ActivityTemplateHelper::ReqBattlePass(line, _pass->ID, _pass->Type);
}

void TemplateBattlePassItem::ClickLeft() { Claim(pbproto::BattlePassReqType::BattlePassLevel1); }

void TemplateBattlePassItem::ClickRight() { Claim(pbproto::BattlePassReqType::BattlePassLevel2); }

// ---- BattlePassTemplate ----

void BattlePassTemplate::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_buyBtn", _buyBtn);
  f.Control("_list", _list, "GList");
  f.Control("_Func", _Func, "GComponent");
  f.Controller("_state", _state);
  f.Control("_closeBtn", _closeBtn);
  TemplateDialog::DescribeFields(f);
}

platform::Task<bool> BattlePassTemplate::WaitReady() {
  // PassGoods needs the store table and returns empty goods while it is not loaded; the buy button
  // would then get no price.
  if (!config::PayStoreTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::PayStoreTable>();
  platform::Task<bool> host = TemplateDialog::WaitReady();
  co_await std::move(host);
  co_return true;
}

void BattlePassTemplate::InitComponent() {
  TemplateDialog::InitComponent();
  if (_Func) ui::UIControlBinding::BindFields(this, _Func);
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderPassItem(index, cell); });
  if (_buyBtn && _buyBtn->Content()) _buyBtn->Content()->OnClick().Add([this](platform::EventContext&) { ClickBuy(); });
  if (_closeBtn) _closeBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
}

void BattlePassTemplate::OnOpen() {
  TemplateDialog::OnOpen();
  Assign();
}

void BattlePassTemplate::OnUpdate() {
  TemplateDialog::OnUpdate();
  core::GameAgent* agent = page_parts::Agent();
  // Redraws without Assign: the keys still hold when just the player's record changed, and the
  // tracking event is not sent again.
  if (agent && agent->Get<commerce::BattlePassData>().IsDirty()) Show();
}

const config::ActivitySeason* BattlePassTemplate::CurrentSeason() const {
  return ActivityTemplateHelper::GetSeasonConfig(SeasonID());
}

void BattlePassTemplate::Assign() {
  const config::ActivitySeason* season = CurrentSeason();
  const config::ActivityBattlePassTable* table = season ? season->ActivityBattlePassTable() : nullptr;
  if (!table || !table->IsLoaded() || table->RawData().empty()) return;
  _passKeys.clear();
  const config::ActivityBattlePass* first = nullptr;
  for (const config::ActivityBattlePass& row : table->RawData()) {
    // An extraID of 1 or more selects a pass by the last three digits of its ID: 8001 % 1000 is 1,
    // so extraID 1 keeps that row and 2 skips it. Below 1, the rows of the whole table are taken.
    if (actParam.extraID >= 1 && row.ID % 1000 != actParam.extraID) continue;
    if (!first) first = &row;
    _passKeys.push_back({row.ID, row.Index});
  }
  if (!first) return;
  _id = first->ID;
  _type = first->Type;
  Show();
  platform::AnalyticsProps props;
  props["change_reason"] = "1";
  props["ui_name"] = std::string(pbproto::EnumName(_type));
  props["good_id"] = "";
  sdk::TrackHelper::TrackEvent("click", std::move(props));
}

void BattlePassTemplate::Show() {
  ShowState();
  ShowList();
  ShowBuyBtnText();
}

void BattlePassTemplate::ShowState() {
  core::GameAgent* agent = page_parts::Agent();
  platform::uitk::SelectPage(_state, agent && commerce::BattlePassHelper::HadBuy(*agent, _id) ? 1 : 0);
}

void BattlePassTemplate::ShowList() {
  if (!_list) return;
  _list->SetNumItems(static_cast<int>(_passKeys.size()));
  int first = 0;
  for (std::size_t i = 0; i < _passKeys.size(); ++i) {
    const config::ActivityBattlePass* found = pass_parts::PassRow(SeasonID(), _passKeys[i]);
    if (!found) continue;
    const config::ActivityBattlePass& row = *found;
    // Either line being claimable is enough. The walk stops at the first such row, so the list
    // opens at the first claimable level in table order, or at the top without one.
    if (ActivityTemplateHelper::GetRewardState(row.ID, row.Index, row.Value, false, _type) == dbpt::kCanGet ||
        ActivityTemplateHelper::GetRewardState(row.ID, row.Index, row.Value, true, _type) == dbpt::kCanGet) {
      first = static_cast<int>(i);
      break;
    }
  }
  if (!_passKeys.empty()) _list->ScrollToView(first, false, true);
}

std::string BattlePassTemplate::PassGoods() const {
  const config::ActivitySeason* season = CurrentSeason();
  const config::PayStoreTable& store = config::PayStoreTable::Instance();
  std::string goods;
  if (!season || !store.IsLoaded()) return goods;
  // The loop has no break: when several rows match the activity, the last one in table order gives
  // the goods. An empty result means no match, no season or no loaded table, and ShowBuyBtnText
  // then leaves the button as it is.
  for (const config::PayStore& row : store.RawData()) {
    if (row.StoreType == pbproto::PayStoreType::PayStoreBattlePassActivity && row.Param1 == season->ActivityID)
      goods = row.GoodsID;
  }
  return goods;
}

void BattlePassTemplate::ShowBuyBtnText() {
  const std::string goods = PassGoods();
  const config::PayStore* row = goods.empty() ? nullptr : config::PayStoreTable::Instance().Get(goods);
  if (_buyBtn && row) _buyBtn->Show(row->Price);
}

void BattlePassTemplate::RenderPassItem(int index, platform::GObject* obj) {
  auto* cell = dynamic_cast<TemplateBattlePassItem*>(obj);
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _passKeys.size()) return;
  // A level a reload took away since the list was counted leaves its cell as it is.
  if (const config::ActivityBattlePass* row = pass_parts::PassRow(SeasonID(), _passKeys[static_cast<std::size_t>(index)]))
    cell->Assign(*row);
}

void BattlePassTemplate::ClickBuy() { OpenBuyBPDialog().Forget(); }

platform::Task<> BattlePassTemplate::OpenBuyBPDialog() {
  // Keeps the page alive until the dialog has opened. The season and rows are read after the wait
  // because a reload in between could have replaced them.
  std::shared_ptr<ui::UIDialog> self = shared_from_this();
  auto opening = ui::UIHelper::OpenDialog<commerce::BuyBpTemplateDialog>();
  std::shared_ptr<commerce::BuyBpTemplateDialog> dialog = co_await opening;
  const config::ActivitySeason* season = CurrentSeason();
  if (!dialog || !season) co_return;
  dialog->Assign(static_cast<std::int32_t>(_type), season->ActivityID, GetSystemUnlockConfig(),
                 pass_parts::PassRows(SeasonID(), _passKeys));
}

// ---- HalloweenBPDialog ----

void HalloweenBPDialog::OnCreate(const Args& args) {
  BattlePassTemplate::OnCreate(args);
  // Parsed here for the season end check in OnUpdate, and left alone when the dialog is opened
  // without arguments.
  if (args.has_value()) _actParam = ActParam::Parse(args);
}

void HalloweenBPDialog::InitComponent() {
  // Set before the base call, so the handler is already in place if the background item is set up
  // during it.
  OnBgItemInit = [this](TemplateBgItem& bgItem) { ShowSpine(bgItem); };
  BattlePassTemplate::InitComponent();
}

void HalloweenBPDialog::ShowSpine(TemplateBgItem& bgItem) { _modelLoader = pass_parts::ShowModel(bgItem); }

void HalloweenBPDialog::OnClickMask() {
  BattlePassTemplate::OnClickMask();
  Close();
}

void HalloweenBPDialog::OnUpdate() {
  BattlePassTemplate::OnUpdate();
  // Comes right after the base update and returns, so no level-up dialog or animation is started
  // on a page that is closing.
  if (ActivityTemplateHelper::IsOutTime(_actParam.seasonID)) {
    Close();
    return;
  }
  core::GameAgent* agent = page_parts::Agent();
  if (agent && agent->Get<commerce::PayInfoData>().IsDirty()) pass_parts::CheckVipLevelUp();
  if (_modelLoader && _modelLoader->Animation() && core::GameTime::UnixTimeSeconds() >= _nextRelax) {
    _nextRelax = pass_parts::PlayRelax(*_modelLoader);
  }
}

// ---- pass_parts ----

const config::ActivityBattlePass* pass_parts::PassRow(std::int32_t seasonId, const PassKey& key) {
  // The result points into the loaded table, so the pages keep the PassKey and ask again instead
  // of storing the pointer. Null means no season, no loaded table or a level that is no longer
  // there.
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  const config::ActivityBattlePassTable* table = season ? season->ActivityBattlePassTable() : nullptr;
  if (!table || !table->IsLoaded()) return nullptr;
  // A pass has a few dozen levels: the key is found by a walk.
  for (const config::ActivityBattlePass& row : table->RawData()) {
    if (row.ID == key.id && row.Index == key.index) return &row;
  }
  return nullptr;
}

// Rows that are gone are left out, so the result can be shorter than keys and position i need not
// match key i: keys for levels 1, 2 and 3 without a row for level 2 give two rows.
std::vector<const config::ActivityBattlePass*> pass_parts::PassRows(std::int32_t seasonId, const std::vector<PassKey>& keys) {
  std::vector<const config::ActivityBattlePass*> rows;
  for (const PassKey& key : keys) {
    if (const config::ActivityBattlePass* row = PassRow(seasonId, key)) rows.push_back(row);
  }
  return rows;
}

platform::GLoader3D* pass_parts::ShowModel(TemplateBgItem& bgItem) {
  platform::GComponent* content = bgItem.Content();
  auto* model = content ? dynamic_cast<platform::GLoader3D*>(content->GetChild("modelLoader")) : nullptr;
  // Loops idle on track 0 until PlayRelax replaces it. The loader is returned even if its
  // animation is missing, so callers test Animation() before playing.
  if (model && model->Animation()) model->Animation()->state().SetAnimation(0, "idle", true);
  return model;
}

// Plays relax once, queues the idle loop behind it and returns the time for the next call. The
// clock counts whole seconds, so the sum is floored: a relax of 2.5 s plus a wait of 6.2 s is 8.7,
// giving now + 8. Without an animation the result is now, so the caller may try again at once.
std::int64_t pass_parts::PlayRelax(platform::GLoader3D& model) {
  const std::int64_t now = core::GameTime::UnixTimeSeconds();
  if (!model.Animation()) return now;
  platform::AnimationState& state = model.Animation()->state();
  platform::TrackEntry* relax = state.SetAnimation(0, "relax", false);
  const float length = relax && relax->animation ? relax->animation->duration : 0;
  // Queued on the same track with delay 0, so idle follows the end of relax; a second SetAnimation
  // here would cut relax off at once.
  state.AddAnimation(0, "idle", true, 0);
  return now + static_cast<std::int64_t>(std::floor(length + dbpt::RelaxWait()));
}

void pass_parts::CheckVipLevelUp() {
  core::GameAgent* agent = page_parts::Agent();
  if (!agent) return;
  player::PlayerData& me = agent->Get<player::PlayerData>();
  // The old level goes in as an argument before the next line overwrites it. Storing the new level
  // is what keeps the dialog from opening again on the next dirty update.
  if (me.info.vipLevel != me._curVipLv) dbpt::OpenVipLevelUp(me._curVipLv, me.info.vipLevel).Forget();
  me._curVipLv = me.info.vipLevel;
}

}  // namespace activity
