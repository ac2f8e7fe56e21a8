/*
 * Runs the screen on which a player views one companion, sends it gifts and browses to its
 * neighbours. Assign sets the companion and the browsing order, and Refresh then redraws the whole
 * screen from the config row and the player's record. Gift cells are drawn by RenderGift, which
 * also makes the first choice; ChooseGift changes it and OnClickSend uses it. After a send nothing
 * is written locally: OnUpdate sees the data marked dirty and calls Refresh. Config rows and
 * records are looked up anew in each method instead of being kept.
 */
#include "companion/beauty/BeautyCultivateDialog.h"

#include "companion/beauty/BeautyData.h"
#include "companion/beauty/BeautyHelper.h"
#include "companion/beauty/BeautyWidgets.h"
#include "config/BeautyGoodAdditionTable.h"
#include "config/BeautyGoodLevelTable.h"
#include "config/BeautyTable.h"
#include "config/ItemTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/CompanionBeauty.h"
#include "item/BuyHelper.h"
#include "item/ItemWrapInfo.h"
#include "item/SystemJumpHelper.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace companion {

namespace detail_BeautyCultivateDialog {

// Can be null, so each caller checks the result before using it.
core::GameAgentBase* CultivateAgent() { return core::GameAgentBase::Default(); }

// 1 raises intimacy, 2 knowledge; 0 for an item without its row.
std::int32_t GiftKind(std::int32_t itemId) {
  const config::Item* row = config::ItemTable::Instance().Get(itemId);
  return row ? row->Value1 : 0;
}

// Opens a screen about the companion by its row name and hands it the companion.
void OpenCompanionScreen(const char* name, std::int32_t beautyId) {
  ui::UIConfig config = ui::UIHelper::GetConfig(name);
  // A config without a dialog name means there is nothing to open.
  if (config.DialogName.empty()) return;
  // The lambda captures nothing on purpose: its parameters are copied into the coroutine's frame,
  // while captures would live in the lambda object, which is gone once this statement ends and the
  // open is still pending.
  [](ui::UIConfig c, std::int32_t id) -> platform::Task<> {
    std::shared_ptr<ui::UIDialog> dialog = co_await ui::UIDialogManager::Instance().Open(std::move(c), {});
    // The cast gives null both for a dialog that did not open and for one that takes no companion;
    // neither is then assigned.
    if (auto* view = dynamic_cast<IBeautyCompanionView*>(dialog.get())) view->Assign(id);
  }(std::move(config), beautyId)
                                             .Forget();
}

void OpenSources(std::int32_t itemId) {
  if (core::GameAgentBase* agent = CultivateAgent()) item::SystemJumpHelper::OpenItemSourceDialog(*agent, itemId, 0).Forget();
}

// Marks the effect running for a second; a screen closed meanwhile is left alone.
platform::Task<> HoldEffect(std::weak_ptr<ui::UIDialog> screen, bool BeautyCultivateDialog::*running) {
  co_await platform::Delay(1.0);
  // The member pointer says which flag to drop, so the same routine serves playLoveVfx and
  // playFlowerVfx.
  if (auto alive = std::dynamic_pointer_cast<BeautyCultivateDialog>(screen.lock())) (*alive).*running = false;
}

}  // namespace detail_BeautyCultivateDialog

using namespace detail_BeautyCultivateDialog;

platform::Task<bool> BeautyCultivateDialog::WaitReady() {
  // Waits for the three tables read by Config, GoodAdditions and the title lookups. Config and
  // GoodAdditions still check that their table is loaded, as they can be called at other times.
  co_await data::TableHelper::LoadTable<config::BeautyTable, config::BeautyGoodLevelTable, config::BeautyGoodAdditionTable>();
  co_return true;
}

void BeautyCultivateDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Controller("_showBtn", _showBtn);
  f.Controller("_state", _state);
  f.Controller("_state2", _state2);
  f.Controller("_limit", _limit);
  f.Controller("_tips", _tips);
  f.Controller("_tips2", _tips2);
  f.Controller("_effect", _effect);
  f.Controller("_wholeShow", _wholeShow);
  f.Control("_beautyLoader", _beautyLoader, "GLoader");
  f.Control("_beautySpine", _beautySpine, "GLoader3D");
  f.Control("_btnSend", _btnSend, "GButton");
  f.Control("_btnLeft", _btnLeft, "GButton");
  f.Control("_btnRight", _btnRight, "GButton");
  f.Control("_btnJump", _btnJump, "GButton");
  f.Control("_btnTravel", _btnTravel, "GButton");
  f.Control("_btnChoose", _btnChoose, "GButton");
  f.Control("_btnAptitude", _btnAptitude, "GButton");
  f.Wrap("_btnSkill", _btnSkill);
  f.Wrap("_btnBeautyName", _btnBeautyName);
  f.Control("_seasonText", _seasonText, "GTextField");
  f.Control("_aptitude", _aptitude, "GTextField");
  f.Control("_exAptitude", _exAptitude, "GTextField");
  f.Control("_love", _love, "UnitBeautyValueItem");
  f.Control("_flower", _flower, "UnitBeautyValueItem");
  f.Control("_quality", _quality, "UnitBeautyQualityItem");
  f.Control("_beautyName", _beautyName, "UnitBeautyQualityNameItem");
  f.Control("_showProp", _showProp, "UnitGoodNameValueTips");
  f.Control("_showValueTips", _showValueTips, "UnitBeautyValueTips");
  f.Control("_aptitudeTips", _aptitudeTips, "UnitBeautyAptitudeTips");
  f.Control("_itemList", _itemList, "GList");
  UIDialog::DescribeFields(f);
}

void BeautyCultivateDialog::InitComponent() {
  UIDialog::InitComponent();
  // The popups start hidden; the click handlers of the name, value and aptitude controls show
  // them.
  for (platform::GObject* popup : std::initializer_list<platform::GObject*>{_showProp, _showValueTips, _aptitudeTips}) {
    if (popup) popup->SetVisible(false);
  }
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnLeft) _btnLeft->OnClick().Add([this](platform::EventContext&) { Browse(-1); });
  if (_btnRight) _btnRight->OnClick().Add([this](platform::EventContext&) { Browse(1); });
  if (_btnSend) _btnSend->OnClick().Add([this](platform::EventContext&) { OnClickSend(); });
  // Only flips the flag; it takes effect when OnClickSend passes it on with the next gift.
  if (_btnChoose) _btnChoose->OnClick().Add([this](platform::EventContext&) { isTenSend = !isTenSend; });
  if (_btnJump) {
    // The handlers capture the screen and not a companion id, so after browsing they act on the
    // companion shown at the time of the click.
    _btnJump->OnClick().Add([this](platform::EventContext&) {
      if (const config::Beauty* row = Config()) OpenSources(row->ItemId);
    });
  }
  if (_btnTravel) {
    _btnTravel->OnClick().Add([this](platform::EventContext&) { OpenCompanionScreen("BeautyAmuseOneselfDialog", curBeautyId); });
  }
  if (_btnSkill && _btnSkill->onClick()) {
    _btnSkill->onClick()->Add([this](platform::EventContext&) { OpenCompanionScreen("BeautySkillDialog", curBeautyId); });
  }
  if (_btnBeautyName && _btnBeautyName->onClick()) {
    _btnBeautyName->onClick()->Add([this](platform::EventContext&) { OnClickBeautyName(); });
  }
  if (_btnAptitude) {
    _btnAptitude->OnClick().Add([this](platform::EventContext&) {
      if (_aptitudeTips) _aptitudeTips->SetVisible(true);
      SetBeautyPage(_tips2, 1);
    });
  }
  if (_love) _love->OnClick().Add([this](platform::EventContext&) { ShowValueTips(false); });
  if (_flower) _flower->OnClick().Add([this](platform::EventContext&) { ShowValueTips(true); });
  if (_itemList) _itemList->SetItemRenderer([this](int index, platform::GObject* item) { RenderGift(index, item); });
  if (_showProp && _showProp->_valueList) {
    _showProp->_valueList->SetItemRenderer([this](int index, platform::GObject* item) {
      auto* cell = dynamic_cast<UnitBeautySkillEffect*>(item);
      // A step a reload took away since the list was counted leaves its line as it is.
      const config::Beauty* row = Config();
      // Fetched again for each line rather than captured, so that no row pointer is held across a
      // reload of the table.
      const std::vector<const config::BeautyGoodAddition*> steps = GoodAdditions();
      if (!cell || !row || index < 0 || static_cast<std::size_t>(index) >= steps.size()) return;
      const config::BeautyGoodAddition* step = steps[static_cast<std::size_t>(index)];
      cell->SetAttr(row->AdditionId, step->AdditionValue);
      cell->SetIsActive(false);
      const config::BeautyGoodLevel* title = BeautyHelper::GetBeautyGoodNameConfig(step->Level);
      cell->SetBeautyName(title ? title->Name : std::string());
    });
  }
}

void BeautyCultivateDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgentBase* agent = CultivateAgent();
  if (agent == nullptr) return;
  const BeautyData& beauty = agent->Get<BeautyData>();
  // The flags are only read here. Refresh already includes the red dots; a change of skills alone
  // needs just the dots.
  if (beauty.IsDirty(BeautyFlag::Info)) Refresh();
  if (beauty.IsDirty(BeautyFlag::Skill)) RefreshRedDots();
}

void BeautyCultivateDialog::Assign(std::int32_t beautyId) {
  curBeautyId = beautyId;
  // The order is copied once here, so a later change of the current list does not move the
  // companions while the player browses.
  beautyIds.clear();
  for (const config::Beauty* row : BeautyHelper::GetCurrentBeautyList()) {
    if (row) beautyIds.push_back(row->ID);
  }
  // Stays -1 when the companion is not in the list. Browse still works from there: a step of 1
  // leads to index 0, a step of -1 to the last one.
  curIndex = -1;
  for (std::size_t i = 0; i < beautyIds.size(); ++i) {
    if (beautyIds[i] == beautyId) {
      curIndex = static_cast<std::int32_t>(i);
      break;
    }
  }
  Refresh();
}

void BeautyCultivateDialog::Browse(int step) {
  // Before any sort the list is empty: the companion stays.
  if (beautyIds.empty()) return;
  const auto count = static_cast<std::int32_t>(beautyIds.size());
  std::int32_t next = curIndex + step;
  // Wraps around at both ends: with 5 companions, a step of -1 from index 0 gives -1 and so 4, and
  // a step of 1 from index 4 gives 5 and so 0.
  if (next < 0) next = count - 1;
  if (next >= count) next = 0;
  curIndex = next;
  curBeautyId = beautyIds[static_cast<std::size_t>(next)];
  Refresh();
}

// Safe to repeat: it reads everything again and leaves the chosen gift alone, so the choice
// survives both browsing and data updates. Without a config row it logs and leaves the screen as
// it was.
void BeautyCultivateDialog::Refresh() {
  core::GameAgentBase* agent = CultivateAgent();
  if (agent == nullptr) return;
  const config::Beauty* config = Config();
  if (config == nullptr) {
    core::Log::Error("[Beauty] the cultivation screen has no Beauty row for " + std::to_string(curBeautyId));
    return;
  }
  const pbproto::BeautyInfo* info = BeautyHelper::GetBeautyInfo(*agent, curBeautyId);
  const bool obtained = info && info->Unlock;
  // A record can exist for a companion that is still locked. The title level uses the record
  // whenever there is one, whereas the intimacy and knowledge displays below use it only after the
  // unlock and show the config's starting values until then.
  const std::int32_t goodLevel = info ? info->GoodLevel : config->GoodLevel;

  SetBeautyPage(_limit, config->Season > 0 ? 1 : 0);
  if (_quality) {
    _quality->SetName(config->Name);
    _quality->SetQuality(BeautyHelper::GetBeautyQualityByBeautyId(*agent, curBeautyId));
  }
  if (_beautyName) {
    const config::BeautyGoodLevel* title = BeautyHelper::GetBeautyGoodNameConfig(goodLevel);
    // Without a title row the quality and name are reset, so that the previous companion's title
    // does not remain after browsing.
    _beautyName->SetQuality(title ? title->Quality : 0);
    _beautyName->SetLevelName(title ? title->Name : std::string());
  }
  if (_aptitude) _aptitude->SetText(std::to_string(config->Aptitude));
  if (_showProp && _showProp->_valueList) _showProp->_valueList->SetNumItems(static_cast<int>(GoodAdditions().size()));
  if (_seasonText) _seasonText->SetText(player::UITextHelper::GetStr("BeautySeasonLimitText", config->Season));
  SetBeautyPage(_state, obtained ? 1 : 0);
  SetBeautyPage(_state2, info && info->ExAptitude > 0 ? 1 : 0);
  // A record with no extra aptitude gives "+0" here, but _state2 is then on page 0; without a
  // record the text is emptied.
  if (_exAptitude) _exAptitude->SetText(info ? "+" + std::to_string(info->ExAptitude) : std::string());

  // Picks which gift is preselected. With both limits at 100, intimacy 100 and knowledge 40 give
  // index 3; intimacy 60, or both at 100, give index 0. It must be set before the gift list is
  // filled below, because RenderGift compares against it.
  chooseIndex = info && info->Intimacy >= config->MaxGiftIntimacy && info->Knowledge < config->MaxGiftKnowledge ? 3 : 0;

  ShowBeautyFigure(_wholeShow, _beautyLoader, _beautySpine, config->WholeIcon);
  SetBeautyPage(_showBtn, 0);

  if (_love) {
    // obtained is true only when info is not null, so the record is read only where it exists.
    _love->Assign(0, obtained ? info->Intimacy : config->Intimacy);
    _love->SetLimitCount(config->MaxGiftIntimacy);
  }
  if (_flower) {
    _flower->Assign(1, obtained ? info->Knowledge : config->Knowledge);
    _flower->SetLimitCount(config->MaxGiftKnowledge);
  }
  RefreshRedDots();
  if (_itemList) {
    _itemList->SetNumItems(static_cast<int>(config::ClientParameterTable::BeautyUpgradeItemList.size()));
  }
  // Needed even if the choice is unchanged: the companion or its values may be different now, and
  // RenderGift updates the button only when it makes the first choice.
  RefreshSendState();
}

// Null stands for both an unloaded table and a missing row, so callers need a single check.
const config::Beauty* BeautyCultivateDialog::Config() const {
  return config::BeautyTable::Instance().IsLoaded() ? BeautyHelper::GetBeautyConfig(curBeautyId) : nullptr;
}

std::vector<const config::BeautyGoodAddition*> BeautyCultivateDialog::GoodAdditions() const {
  return config::BeautyGoodAdditionTable::Instance().IsLoaded() ? BeautyHelper::GetBeautyGoodAdditions(curBeautyId)
                                                                : std::vector<const config::BeautyGoodAddition*>{};
}

// Kept apart from Refresh so that OnUpdate can update the two dots without redrawing the screen.
void BeautyCultivateDialog::RefreshRedDots() {
  core::GameAgentBase* agent = CultivateAgent();
  if (agent == nullptr) return;
  if (_btnBeautyName) _btnBeautyName->SetMode(BeautyHelper::CheckBeautyGoodNameRedPoint(*agent, curBeautyId));
  if (_btnSkill) _btnSkill->SetMode(BeautyHelper::CheckBeautySkillRedDDot(*agent, curBeautyId, 0));
}

void BeautyCultivateDialog::RenderGift(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<UnitBeautySelectItem*>(item);
  core::GameAgentBase* agent = CultivateAgent();
  const auto& gifts = config::ClientParameterTable::BeautyUpgradeItemList;
  // Also covers an index past the end, should the gift list have become shorter since the cells
  // were counted.
  if (!cell || !agent || index < 0 || static_cast<std::size_t>(index) >= gifts.size()) return;
  const std::int32_t itemId = gifts[static_cast<std::size_t>(index)];
  const std::int64_t owned = item::BuyHelper::GetMoneyNum(*agent, itemId);
  cell->Assign(item::ItemWrapInfo(itemId, owned));
  cell->SetChooseState(itemId == curChooseItemId);
  // Gray only marks that none is owned. The click handler is attached all the same, so such a gift
  // can be chosen, and sending it opens its sources.
  cell->SetGrayed(owned < 1);
  // Cells are rendered again on each refresh. Without the clearing, handlers would pile up and one
  // click would also run those bound to earlier item ids.
  cell->OnClick().Clear();
  cell->OnClick().Add([this, cell, itemId](platform::EventContext&) { ChooseGift(cell, itemId); });
  // Makes the first choice once: chooseFirst is then turned off, so later renders keep what the
  // player picked. If the list has no cell at chooseIndex, nothing is chosen and a send only shows
  // the SelectItem tip.
  if (chooseFirst && curChooseItemId == 0 && index == chooseIndex) {
    curChooseItemId = itemId;
    cell->SetChooseState(true);
    lastItem = cell;
    chooseFirst = false;
    RefreshSendState();
  }
}

void BeautyCultivateDialog::ChooseGift(UnitBeautySelectItem* cell, std::int32_t itemId) {
  // Unmarks the previous cell first, so that one cell at a time is marked; a second tap on the
  // same cell leaves it chosen.
  if (lastItem && lastItem != cell) lastItem->SetChooseState(false);
  curChooseItemId = itemId;
  cell->SetChooseState(true);
  lastItem = cell;
  RefreshSendState();
}

void BeautyCultivateDialog::RefreshSendState() {
  core::GameAgentBase* agent = CultivateAgent();
  const config::Beauty* config = Config();
  // With no gift chosen, or no record for the companion below, the button keeps the look it
  // already has.
  if (!agent || !_btnSend || !config || curChooseItemId == 0) return;
  const pbproto::BeautyInfo* info = BeautyHelper::GetBeautyInfo(*agent, curBeautyId);
  if (info == nullptr) return;
  // Only a look: a grayed button still sends.
  switch (GiftKind(curChooseItemId)) {
    case 1:
      _btnSend->SetGrayed(info->Intimacy >= config->MaxGiftIntimacy);
      break;
    case 2:
      _btnSend->SetGrayed(info->Knowledge >= config->MaxGiftKnowledge);
      break;
    // A gift of another kind has no limit to compare with, so the look is left as it is.
    default:
      break;
  }
}

void BeautyCultivateDialog::OnClickSend() {
  core::GameAgentBase* agent = CultivateAgent();
  if (agent == nullptr) return;
  if (curChooseItemId == 0) {
    ui::UIHelper::ShowTipWithKey("SelectItem");
    return;
  }
  // With none owned, no request is sent; the player is shown where to get the item instead.
  if (item::BuyHelper::GetMoneyNum(*agent, curChooseItemId) <= 0) {
    OpenSources(curChooseItemId);
    return;
  }
  BeautyHelper::DoBeautyRequest(*agent, pbproto::BeautyRequestType::BeautyReqGift, curBeautyId, 0, curChooseItemId, isTenSend);
  // Starts right after the request without awaiting an answer, so the limit checks inside read the
  // record as it stands at this moment.
  PlayAddValueEffect(GiftKind(curChooseItemId));
}

void BeautyCultivateDialog::PlayAddValueEffect(std::int32_t kind) {
  core::GameAgentBase* agent = CultivateAgent();
  const pbproto::BeautyInfo* info = agent ? BeautyHelper::GetBeautyInfo(*agent, curBeautyId) : nullptr;
  const config::Beauty* config = Config();
  if (!info || !config) return;
  // Skipped while the same effect is running or when the value is at its limit. Two sends 0.3
  // seconds apart therefore play it once, and the flag drops one second after the first. The two
  // kinds have separate flags and can overlap.
  if (kind == 1 && !playLoveVfx && info->Intimacy < config->MaxGiftIntimacy) {
    playLoveVfx = true;
    if (_love) _love->PlayLoveVfx();
    // Passed as a weak pointer, so the one-second wait does not keep a closed screen alive.
    HoldEffect(weak_from_this(), &BeautyCultivateDialog::playLoveVfx).Forget();
  } else if (kind == 2 && !playFlowerVfx && info->Knowledge < config->MaxGiftKnowledge) {
    playFlowerVfx = true;
    if (_flower) _flower->PlayKnowledgeVfx();
    HoldEffect(weak_from_this(), &BeautyCultivateDialog::playFlowerVfx).Forget();
  }
}

void BeautyCultivateDialog::OnClickBeautyName() {
  core::GameAgentBase* agent = CultivateAgent();
  // An unlocked companion gets the title screen; a locked one, or a missing agent, gets the popup
  // that lists the title steps on this screen.
  if (agent && BeautyHelper::CheckBeautyIsUnlock(*agent, curBeautyId)) {
    OpenCompanionScreen("BeautyGoodNameDialog", curBeautyId);
    return;
  }
  if (_showProp) _showProp->SetVisible(true);
  SetBeautyPage(_effect, 1);
}

void BeautyCultivateDialog::ShowValueTips(bool knowledge) {
  if (_showValueTips) {
    _showValueTips->SetVisible(true);
    // The popup's state counts from 0 and the _tips page from 1: intimacy is state 0 and page 1,
    // knowledge is state 1 and page 2.
    _showValueTips->SetState(knowledge ? 1 : 0);
    if (const config::Beauty* config = Config())
      _showValueTips->SetLimitCount(knowledge ? config->MaxGiftKnowledge : config->MaxGiftIntimacy);
  }
  // Set even when the popup is not bound, as the controller is separate from it.
  SetBeautyPage(_tips, knowledge ? 2 : 1);
}

}  // namespace companion
