/*
 * Fills the travel board's event dialogs and its buff popup and turns the player's taps into
 * callbacks or travel requests. Fields are bound by name first, then an Assign call supplies the
 * data; widgets that were not bound are skipped by null checks. The chat hands its answer to the
 * caller's callbacks, while the house offer sends its answer to the server itself through
 * TravelHelper. The die dialog takes no input and closes on a timer, and the buff popup only reads
 * the travel state. Work that finishes later, such as the die's load and its timer, holds the
 * dialog weakly, so it may be gone by then.
 */
#include "activity/travel/TravelEventDialogs.h"

#include "activity/events/EventCellParts.h"
#include "activity/trade/UnitDicePlay.h"
#include "companion/travel/TravelData.h"
#include "companion/travel/TravelHelper.h"
#include "config/TravelAdditionTable.h"
#include "config/TravelHouseLevelTable.h"
#include "config/TravelHouseTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/ActivityBoard.h"
#include "data/params/ActivityTrade.h"
#include "data/params/ActivityTravel.h"
#include "item/BuyHelper.h"
#include "item/ItemCells.h"
#include "item/SystemJumpHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "view/audio/AudioHelper.h"
#include "widget/IconLoader.h"
#include "widget/MoneyResWidget.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {

namespace detail_TravelEventDialogs {

// Can be null, so the callers test it before reading player data or sending a request.
core::GameAgentBase* TravelAgent() { return core::GameAgentBase::Default(); }

void ShowCell(platform::GObject* cell, const item::ItemWrapInfo& info) {
  // An object that is no item cell, a null one included, fails the cast and is left as it is.
  if (auto* itemCell = dynamic_cast<item::IItemCell*>(cell)) itemCell->SetInfo(info);
}

}  // namespace detail_TravelEventDialogs

using namespace detail_TravelEventDialogs;

// ---- TravelChatDialog ----

std::vector<std::string> SplitAtBars(const std::string& text) {
  // Starting with one empty text means the result always has at least one entry: "OK|Later" gives
  // two, "OK" one, and "OK|" gives "OK" and an empty text.
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == '|') {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

// Leaves the cost empty; a chat with a price needs it set on the result before Assign. An empty
// cancel function selects the one-button form.
TravelChatDialog::Param TravelChatDialog::Param::Create(std::string style, std::function<void()> ok,
                                                        std::function<void()> cancel) {
  Param p;
  p.btnStyle = std::move(style);
  p.OnOkClicked = std::move(ok);
  p.OnCancelClicked = std::move(cancel);
  return p;
}

void TravelChatDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_loader", _loader);
  f.Control("_title", _title, "GTextField");
  f.Control("_text", _text, "GTextField");
  f.Controller("_state", _state);
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_cancelBtn", _cancelBtn, "GButton");
  f.Wrap("_asset", _asset);
  UIDialog::DescribeFields(f);
}

// Only binds the fields. The tap handlers wait for Assign, since which objects listen depends on
// the form chosen there.
void TravelChatDialog::InitComponent() { ui::UIControlBinding::BindFields(this, Content.get()); }

void TravelChatDialog::Assign(const std::string& title, const std::string& text, const std::string& icon, Param param) {
  _param = std::move(param);
  // An empty icon keeps whatever picture the loader already shows.
  if (!icon.empty() && _loader) _loader->SetIcon(icon);
  // The presence of a cancel callback alone picks the form; the label text has no say in it.
  const bool twoButtons = static_cast<bool>(_param.OnCancelClicked);
  platform::uitk::SelectPage(_state, twoButtons ? 1 : 0);
  // A cost counts only with both its id and its count, so cost[0] and cost[1] may be read wherever
  // _hasCost is true.
  _hasCost = _param.cost.size() > 1;
  if (_asset && _asset->Content()) _asset->Content()->SetVisible(_hasCost);
  // The handlers of an earlier chat go: the dialog acts on the latest parameters only.
  platform::GLoader* picture = _loader ? _loader->Content() : nullptr;
  if (_okBtn) _okBtn->OnClick().Clear();
  if (_cancelBtn) _cancelBtn->OnClick().Clear();
  if (picture) picture->OnClick().Clear();
  // A content listener left over from a one-button chat would also hear the taps on the two
  // buttons, so that Cancel would confirm as well.
  if (Content) Content->OnClick().Clear();
  if (twoButtons) {
    const std::vector<std::string> labels = SplitAtBars(_param.btnStyle);
    // Any other number of labels leaves the button titles alone: "OK" splits into one and "A|B|C"
    // into three.
    if (labels.size() == 2) {
      if (_okBtn) _okBtn->SetTitle(labels[0]);
      if (_cancelBtn) _cancelBtn->SetTitle(labels[1]);
    }
    if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { OnOKClicked(); });
    if (_cancelBtn) _cancelBtn->OnClick().Add([this](platform::EventContext&) { OnCancelClicked(); });
    core::GameAgentBase* agent = TravelAgent();
    if (_hasCost && _asset && agent) {
      _asset->SetItemLong(_param.cost[0], _param.cost[1], item::BuyHelper::GetMoneyNum(*agent, _param.cost[0]), false);
    }
  } else {
    if (_okBtn) _okBtn->SetTitle(_param.btnStyle);
    // A tap anywhere on the chat confirms: the button's and the picture's taps, with no
    // listener of their own, reach the chat's content.
    if (Content) Content->OnClick().Add([this](platform::EventContext&) { OnOKClicked(); });
  }
  if (_title) _title->SetText(title);
  if (_text) _text->SetText(text);
}

void TravelChatDialog::OnOKClicked() {
  core::GameAgentBase* agent = TravelAgent();
  // Owning exactly the cost is enough: with a cost of 5, holding 4 opens the sources and holding 5
  // goes on. The amount is read again at the tap, so items gained while the chat was open count.
  // Nothing is deducted here.
  if (_hasCost && agent && item::BuyHelper::GetMoneyNum(*agent, _param.cost[0]) < _param.cost[1]) {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, _param.cost[0], 0).Forget();
    return;
  }
  if (_param.OnOkClicked) _param.OnOkClicked();
  Close();
}

void TravelChatDialog::OnCancelClicked() {
  if (_param.OnCancelClicked) _param.OnCancelClicked();
  Close();
}

// ---- TravelDiceAniDialog ----

void TravelDiceAniDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("aniLoader", aniLoader, "GLoader3D");
  f.Control("widget", widget);
  UIDialog::DescribeFields(f);
}

void TravelDiceAniDialog::Assign(std::int32_t diceID, std::int32_t num) {
  (void)diceID;  // one die: the id selects nothing
  // Both the model callback and the load can outlast the dialog, so they hold it weakly and do
  // nothing once it is gone.
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  auto shown = [weak] {
    if (auto self = std::dynamic_pointer_cast<TravelDiceAniDialog>(weak.lock())) self->OnAniCompleted();
  };
  // The rolled number picks the idle animation, which is how the die comes to show that face.
  platform::Task<> load = ui::UIHelper::LoadSpineModel(aniLoader, config::ClientParameterTable::TravelDiceModel, 1, shown,
                                                       {UnitDicePlay::IdleName(num)});
  const std::string& sound = config::ClientParameterTable::MillionaireDiceAniAudio;
  if (!sound.empty()) view::AudioHelper::PlaySound(sound, view::AudioType::Sound, 0);
  // A model that fails (or a missing loader) shows nothing and reports nothing: the load's end
  // starts the close as well, so that the board still walks the pushed roll.
  [](platform::Task<> loading, std::weak_ptr<ui::UIDialog> w) -> platform::Task<> {
    // The task and the weak pointer are passed as parameters because the coroutine frame keeps
    // those. Captures would live in the temporary lambda, which is destroyed at the end of this
    // statement while the coroutine may still be waiting.
    co_await std::move(loading);
    if (auto self = std::dynamic_pointer_cast<TravelDiceAniDialog>(w.lock())) self->OnAniCompleted();
  }(std::move(load), weak)
                                                                     .Forget();
}

void TravelDiceAniDialog::OnAniCompleted() {
  // Reached from the model's callback and again from the load's end. The first call starts the
  // timer and later ones return, so only one close is scheduled.
  if (closeStarted_) return;
  closeStarted_ = true;
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  platform::GTween::DelayedCall(config::ClientParameterTable::MillionaireDiceAniDura, [weak] {
    if (auto self = weak.lock()) self->Close();
  });
}

// ---- TravelHouseDialog ----

platform::Task<bool> TravelHouseDialog::WaitReady() {
  // Assign reads both tables without waiting, so they are loaded here beforehand.
  co_await data::TableHelper::LoadTable<config::TravelHouseTable, config::TravelHouseLevelTable>();
  co_return true;
}

void TravelHouseDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("money", money, "MoneyResItem");
  f.Wrap("_loader", _loader);
  f.Control("_btnUpgrade", _btnUpgrade, "GButton");
  f.Control("_btnCancel", _btnCancel, "GButton");
  f.Control("_btnClose", _btnClose, "GButton");
  f.Control("_hookBtn", _hookBtn, "GButton");
  f.Control("_title", _title, "GTextField");
  f.Control("_name", _name, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_level", _level, "GTextField");
  f.Control("_item1", _item1);
  f.Control("_item2", _item2);
  f.Wrap("_asset", _asset);
  UIDialog::DescribeFields(f);
}

void TravelHouseDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_btnUpgrade) _btnUpgrade->OnClick().Add([this](platform::EventContext&) { OnClickUpgrade(); });
  if (_btnCancel) _btnCancel->OnClick().Add([this](platform::EventContext&) { OnClickCancel(); });
  // The close button counts as declining, so leaving this way also sends the choice request.
  if (_btnClose) _btnClose->OnClick().Add([this](platform::EventContext&) { OnClickCancel(); });
  if (_hookBtn) _hookBtn->OnClick().Add([this](platform::EventContext&) { OnClickHook(); });
}

void TravelHouseDialog::OnClose() {
  UIDialog::OnClose();
  core::GameAgentBase* agent = TravelAgent();
  // Sent on closing instead of on the tick, so a tick taken back sends nothing. It goes out after
  // an upgrade as well as after a decline.
  if (_isHook && agent) companion::TravelHelper::SendNoMentionToday(*agent, _info.ID);
}

void TravelHouseDialog::Assign(std::int32_t houseId) {
  core::GameAgentBase* agent = TravelAgent();
  if (agent == nullptr) return;
  _info = companion::TravelHelper::GetTravelHouseInfo(*agent, houseId);
  const auto& levels = config::TravelHouseLevelTable::Instance();
  _housecfg = config::TravelHouseTable::Instance().Get(houseId);
  // _info and _houseId must both be set before NextLevelCfg(), which builds its lookup from them.
  _houseId = houseId;
  _curLevelCfg = levels.Get(houseId, _info.Lv);
  const config::TravelHouseLevel* next = NextLevelCfg();
  if (next == nullptr) {
    // The board offers no house at its top level; one that comes here anyway is not offered.
    core::Log::Error("TravelHouseDialog[] house full dont open this dialog " + std::to_string(houseId));
    // Marks the offer as answered so that a tap during the closing sends no choice.
    answered_ = true;
    Close();
    return;
  }
  // A house with no row for its present level shows an empty first cell; the second cell shows the
  // next level's award.
  _wrapInfo1 = _curLevelCfg ? item::ItemHelper::ExtractCfgFirstItemWrapInfo(_curLevelCfg->Award) : item::ItemWrapInfo();
  _wrapInfo2 = item::ItemHelper::ExtractCfgFirstItemWrapInfo(next->Award);
  Refresh();
}

const config::TravelHouseLevel* TravelHouseDialog::NextLevelCfg() const {
  const auto& levels = config::TravelHouseLevelTable::Instance();
  // A house at level 3 looks up the row for level 4. A table that is not loaded gives null just
  // like a missing row, and callers treat both as no next level.
  return levels.IsLoaded() ? levels.Get(_houseId, core::ServerNumber::HeldSum(_info.Lv, 1)) : nullptr;
}

void TravelHouseDialog::Refresh() {
  ShowCell(_item1, _wrapInfo1);
  ShowCell(_item2, _wrapInfo2);
  const std::string name = _housecfg ? _housecfg->Name : std::string();
  if (_title) _title->SetText(name);
  if (_name) _name->SetText(name);
  if (_desc) _desc->SetText(_housecfg ? _housecfg->Desc : std::string());
  if (_level) _level->SetText(player::UITextHelper::GetLevel(_info.Lv, false));
  const auto& moneyList = config::ClientParameterTable::TravelMoneyList;
  if (money && !moneyList.empty()) money->SetData(moneyList.front());
  if (_loader && _housecfg) _loader->SetIcon(_housecfg->UIIcon);
  core::GameAgentBase* agent = TravelAgent();
  const config::TravelHouseLevel* next = NextLevelCfg();
  if (_asset && next && agent) {
    // Only the first item of the cost is displayed, while the upgrade tap checks the whole cost.
    const auto [id, count] = item::ItemHelper::ExtractCfgFirstItem(next->UpgradeCost);
    _asset->SetItem(id, count, item::BuyHelper::GetMoneyNum(*agent, id), false);
  }
}

void TravelHouseDialog::OnClickUpgrade() {
  core::GameAgentBase* agent = TravelAgent();
  // A next level a reload took away leaves the tap doing nothing.
  const config::TravelHouseLevel* next = NextLevelCfg();
  if (agent == nullptr || next == nullptr || answered_) return;
  _needItems.clear();
  // Passes the whole cost and collects the needed items, which the loop below searches when the
  // upgrade cannot be paid.
  if (item::ItemHelper::CalCanUp(*agent, next->UpgradeCost, &_needItems)) {
    // Set before sending. Nothing sets it back, so one dialog instance sends at most one choice,
    // however often the buttons are tapped.
    answered_ = true;
    companion::TravelHelper::SendSelectReq(*agent, true);
    Close();
    return;
  }
  for (const auto& [id, count] : _needItems) {
    // Opens the sources of the first item that is short and stops, so several missing items do not
    // stack several dialogs. The offer stays open and unanswered, and the player can try again.
    if (item::BuyHelper::GetMoneyNum(*agent, id) < count) {
      item::SystemJumpHelper::OpenItemSourceDialog(*agent, id, count).Forget();
      return;
    }
  }
}

void TravelHouseDialog::OnClickCancel() {
  core::GameAgentBase* agent = TravelAgent();
  if (agent == nullptr || answered_) return;
  answered_ = true;
  companion::TravelHelper::SendSelectReq(*agent, false);
  Close();
}

// ---- TravelBuffTip ----

void TravelBuffTip::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // The renderer has to be in place before Assign sets the item count, as that is what makes the
  // list ask for its lines.
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* item) { RenderItem(index, item); });
}

void TravelBuffTip::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Controller("_state", _state);
  f.Control("_bg", _bg);
}

// Rebuilds the popup from the travel state. Entries of id 7 count 2, id 3 count 0 and id 7 count 1
// become a single line, id 7 with count 3. Lines keep the order in which their ids first appear.
void TravelBuffTip::Assign() {
  _buffs.clear();
  core::GameAgentBase* agent = TravelAgent();
  const std::vector<pbproto::TravelAddition>* buffs = agent ? agent->Get<companion::TravelData>().Buffs() : nullptr;
  if (buffs) {
    for (const pbproto::TravelAddition& buff : *buffs) {
      // Used-up buffs are dropped before merging, so they neither make a line nor lower another
      // entry's sum.
      if (buff.Count <= 0) continue;
      bool merged = false;
      for (pbproto::TravelAddition& held : _buffs) {
        if (held.Id == buff.Id) {
          held.Count = core::ServerNumber::HeldSum(held.Count, buff.Count);  // the server's counts
          merged = true;
          break;
        }
      }
      if (!merged) _buffs.push_back(buff);  // a copy: the travel state is never changed
    }
  }
  platform::uitk::SelectPage(_state, _buffs.empty() ? 1 : 0);
  // Must follow the merging, because RenderItem reads _buffs by index.
  if (_list) _list->SetNumItems(static_cast<int>(_buffs.size()));
  if (_bg == nullptr) return;
  if (_buffs.empty()) {
    // With no lines to measure, the background takes a fixed height and keeps its width.
    _bg->SetSize(_bg->Width(), kEmptyHeight);
    return;
  }
  if (_list) {
    // The list has to be fitted first, since the background's height is taken from it: a list 200
    // high gives a background of 320.
    _list->ResizeToFit();
    _bg->SetSize(_bg->Width(), _list->Height() + kListMargin);
  }
}

const pbproto::TravelAddition* TravelBuffTip::GetInfo(std::int32_t id) const {
  for (const pbproto::TravelAddition& buff : _buffs) {
    // Points into _buffs, so the result must not be kept across the next Assign, which clears the
    // vector.
    if (buff.Id == id) return &buff;
  }
  return nullptr;
}

void TravelBuffTip::RenderItem(int index, platform::GObject* item) {
  auto* line = dynamic_cast<Item*>(item);
  if (!line || index < 0 || static_cast<std::size_t>(index) >= _buffs.size()) return;
  const pbproto::TravelAddition& buff = _buffs[static_cast<std::size_t>(index)];
  const config::TravelAddition* row = config::TravelAdditionTable::Instance().Get(buff.Id);
  if (row == nullptr) return;
  // RemainTip is the pattern; the buff's text is its first argument and the summed count its
  // second.
  line->Assign(core::CompositeFormat::Format(row->RemainTip, row->BuffTip, buff.Count));
}

void RegisterTravelWidgets() {
  // Needed before the popup is created. The line has its own registration because RenderItem casts
  // each list object to Item and skips those of another class.
  platform::UIObjectFactory::SetPackageItemExtension(TravelBuffTip::kUrl, [] { return std::make_shared<TravelBuffTip>(); });
  platform::UIObjectFactory::SetPackageItemExtension(TravelBuffTip::kItemUrl,
                                                     [] { return std::make_shared<TravelBuffTip::Item>(); });
}

}  // namespace activity
