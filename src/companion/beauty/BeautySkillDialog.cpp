/*
 * Drives the skill screen of one companion and the smaller screen shown when a skill is unlocked.
 * Taps and the automatic run do not change a level locally: they send a request, and the skill
 * push that follows marks the data dirty. OnUpdate then calls Assign, which copies the skills anew
 * and redraws, and lets a running automatic run take its next step. The effect flags set in
 * RefreshDetails are read later by RenderSkill, so details are refreshed before the list is drawn.
 */
#include "companion/beauty/BeautySkillDialog.h"

#include <algorithm>

#include "companion/beauty/BeautyData.h"
#include "companion/beauty/BeautyHelper.h"
#include "companion/beauty/BeautyWidgets.h"
#include "config/BeautySkillTable.h"
#include "config/BeautyTable.h"
#include "config/rules/Companion.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/CompanionBeauty.h"
#include "item/BuyHelper.h"
#include "item/SystemJumpHelper.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"
#include "widget/UnitConsumeAsset.h"

namespace companion {

namespace detail_BeautySkillDialog {

core::GameAgentBase* SkillAgent() { return core::GameAgentBase::Default(); }

// The high-upgrade cost is a pair of item id and amount, such as {8720, 3}: this reads the first
// entry, HighItemCost the second, and a missing entry counts as 0.
std::int32_t HighItemId() {
  const auto& cost = config::ParameterTable::BeautySkillHighCost;
  return cost.empty() ? 0 : cost[0];
}

std::int32_t HighItemCost() {
  const auto& cost = config::ParameterTable::BeautySkillHighCost;
  return cost.size() < 2 ? 0 : cost[1];
}

// A skill without a table row gives an empty string.
std::string SkillIcon(std::int32_t skillId) {
  const config::BeautySkill* row = config::BeautySkillTable::Instance().Get(skillId);
  return row ? row->Icon : std::string();
}

// "（Lv.n）" with full-width parentheses.
std::string LevelInBrackets(std::int32_t level) { return "\xEF\xBC\x88Lv." + std::to_string(level) + "\xEF\xBC\x89"; }

// Sizes the list first, then fills the cells it has. The loop stops at the shorter of children and
// bonuses, and a child of another cell type is skipped.
void ShowAttrs(platform::GList* list, const std::vector<pbproto::AttributeInfo>& attrs, bool playVfx) {
  if (list == nullptr) return;
  list->SetNumItems(static_cast<int>(attrs.size()));
  for (int i = 0; i < list->NumChildren() && static_cast<std::size_t>(i) < attrs.size(); ++i) {
    auto* cell = dynamic_cast<UnitBeautySkillEffect*>(list->GetChildAt(i));
    if (cell == nullptr) continue;
    cell->SetAttr(attrs[static_cast<std::size_t>(i)].Type, attrs[static_cast<std::size_t>(i)].Value);
    if (playVfx) cell->PlayAttrUpVfx();
  }
}

// Opens a screen by its row name and hands it the arguments once it is there. They are taken by
// value because the coroutine is suspended while the screen opens, and references to the caller's
// variables could be dead by then. A name without a dialog row opens nothing, and a screen that
// does not implement View is opened but gets no arguments.
template <class View, class... A>
platform::Task<> OpenAndAssign(const char* name, A... args) {
  ui::UIConfig config = ui::UIHelper::GetConfig(name);
  if (config.DialogName.empty()) co_return;
  std::shared_ptr<ui::UIDialog> dialog = co_await ui::UIDialogManager::Instance().Open(std::move(config), {});
  if (auto* view = dynamic_cast<View*>(dialog.get())) view->Assign(args...);
}

}  // namespace detail_BeautySkillDialog

using namespace detail_BeautySkillDialog;

// ---- BeautySkillDialog ----

platform::Task<bool> BeautySkillDialog::WaitReady() {
  // Rendering and Assign look table rows up without waiting, so both tables are loaded here.
  co_await data::TableHelper::LoadTable<config::BeautySkillTable, config::BeautyTable>();
  co_return true;
}

void BeautySkillDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_money", _money);
  f.Controller("_showBottom", _showBottom);
  f.Controller("_state", _state);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_btnUpgrade", _btnUpgrade, "GButton");
  f.Control("_btnOneClick", _btnOneClick, "GButton");
  f.Control("_btnHighUpgrade", _btnHighUpgrade, "GButton");
  f.Control("_btnStop", _btnStop, "GButton");
  f.Control("_click", _click);
  f.Control("_curLevel", _curLevel, "GTextField");
  f.Control("_oldLevel", _oldLevel, "GTextField");
  f.Control("_beautyName", _beautyName, "GTextField");
  f.Wrap("_upgradeAsset", _upgradeAsset);
  f.Wrap("_highUpgradeAsset", _highUpgradeAsset);
  f.Control("_propList", _propList, "GList");
  f.Control("_oldPropList", _oldPropList, "GList");
  f.Control("_propShowList", _propShowList, "GList");
  f.Control("_skillList", _skillList, "GList");
  UIDialog::DescribeFields(f);
}

void BeautySkillDialog::InitComponent() {
  UIDialog::InitComponent();
  BindBeautyScreenWidget(*this, Content.get());
  if (_money) {
    _money->SetShowList(config::ClientParameterTable::BeautySkillDialogMoneyList);
    _money->Refresh(true);
  }
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnUpgrade) _btnUpgrade->OnClick().Add([this](platform::EventContext&) { OnClickUpgrade(false); });
  if (_btnHighUpgrade) _btnHighUpgrade->OnClick().Add([this](platform::EventContext&) { OnClickUpgrade(true); });
  if (_btnOneClick) _btnOneClick->OnClick().Add([this](platform::EventContext&) { OnClickOneClick(); });
  if (_btnStop) _btnStop->OnClick().Add([this](platform::EventContext&) { StopAutoUpgrade(); });
  // This control answers only while the automatic run is going: it tells the player so. At other
  // times a tap on it does nothing.
  if (_click) {
    _click->OnClick().Add([this](platform::EventContext&) {
      if (isAutoUpgrade) ui::UIHelper::ShowTipWithKey("BeautyElevateDialogAutoUpgradeTips");
    });
  }
  if (_skillList) _skillList->SetItemRenderer([this](int index, platform::GObject* item) { RenderSkill(index, item); });
  if (_propShowList) {
    _propShowList->SetItemRenderer([this](int index, platform::GObject* item) {
      auto* cell = dynamic_cast<UnitBeautySkillEffect*>(item);
      // The cell reads additionInfos when it is drawn, which may not be when the list was sized,
      // so the position is checked again.
      if (!cell || index < 0 || static_cast<std::size_t>(index) >= additionInfos.size()) return;
      const pbproto::AttributeInfo& attr = additionInfos[static_cast<std::size_t>(index)];
      // Odd and even attribute types get different states: type 2 gives state 0, type 3 gives
      // state 1.
      cell->SetState(attr.Type & 1);
      cell->SetAttr(attr.Type, attr.Value);
    });
  }
}

// Assign has to come before the next step: TryStep judges levels and prices by curSkillList, and
// with the old copies it would ask again for a level just gained. Without a run going,
// TryUpgradeOnce returns at once.
void BeautySkillDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgentBase* agent = SkillAgent();
  if (agent == nullptr || !agent->Get<BeautyData>().IsDirty(BeautyFlag::Skill)) return;
  Assign(beautyId);
  TryUpgradeOnce(true);
}

void BeautySkillDialog::Close() {
  StopAutoUpgrade();
  UIDialog::Close();
}

// Close stops the run as well. Whichever comes second finds isAutoUpgrade already cleared, so the
// summary is not opened twice.
void BeautySkillDialog::OnClose() {
  StopAutoUpgrade();
  UIDialog::OnClose();
}

// Called by whoever opens the screen and again for each dirty skill flag. When the agent or the
// companion's record is missing, the new id is kept but the lists stay as they were.
void BeautySkillDialog::Assign(std::int32_t id) {
  beautyId = id;
  core::GameAgentBase* agent = SkillAgent();
  if (agent == nullptr || BeautyHelper::GetBeautyInfo(*agent, beautyId) == nullptr) return;
  const std::vector<const pbproto::BeautySkill*> skills = BeautyHelper::GetBeautySkillsList(*agent, beautyId);
  curSkillList.clear();
  for (const pbproto::BeautySkill* skill : skills) curSkillList.push_back(*skill);
  // Renews the copy of the selected skill. On the first call the selection is still -1 and this is
  // skipped: RenderSkill then selects the first skill. It must run before the list is drawn,
  // because RefreshDetails decides whether the selected cell plays its level-up effect.
  if (curSelectedIndex >= 0 && static_cast<std::size_t>(curSelectedIndex) < curSkillList.size()) {
    curSelectedSkill = curSkillList[static_cast<std::size_t>(curSelectedIndex)];
    RefreshDetails();
  }
  if (_skillList) {
    const auto rows = static_cast<std::size_t>(std::max(0, config::BeautySkillTable::Instance().Count()));
    // One extra cell shows the next locked skill, unless the companion has as many skills as the
    // table has rows: 3 of 5 make 4 cells, 5 of 5 make 5.
    const std::size_t cells = curSkillList.size() >= rows ? curSkillList.size() : curSkillList.size() + 1;
    _skillList->SetNumItems(static_cast<int>(cells));
    _skillList->ScrollToView(std::max(curSelectedIndex, 0));
  }
  // The suppression set by a tap has been read by RefreshDetails above, so it ends here and later
  // pushes may play the old bonus effect again.
  isReqRedPointShow = false;
  additionInfos = BeautyHelper::GetSkillAdditionInfos(skills);
  // Sorted by type for display; bonuses of equal type keep the order the helper gave them.
  std::stable_sort(additionInfos.begin(), additionInfos.end(),
                   [](const pbproto::AttributeInfo& a, const pbproto::AttributeInfo& b) { return a.Type < b.Type; });
  if (_propShowList) _propShowList->SetNumItems(static_cast<int>(additionInfos.size()));
  const config::Beauty* row = BeautyHelper::GetBeautyConfig(beautyId);
  if (_beautyName) _beautyName->SetText(row ? row->Name : std::string());
}

// Draws one position of the skill list, either an owned skill or the locked one after them. It
// also makes the first selection, so drawing the first cell can refresh the details and send a
// request.
void BeautySkillDialog::RenderSkill(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<UnitBeautySkillItem*>(item);
  core::GameAgentBase* agent = SkillAgent();
  if (!cell || !agent || index < 0) return;
  // A cell can be drawn repeatedly. Without this, handlers would pile up and one tap would run
  // several times.
  cell->OnClick().Clear();
  const auto position = static_cast<std::size_t>(index);
  if (position >= curSkillList.size()) {
    // The next skill, locked: the intimacy it unlocks at.
    const config::BeautySkill* row = config::BeautySkillTable::Instance().Get(index + 1);
    // Table ids count from 1 and positions from 0, so position 3 shows row 4. Without a row the
    // intimacy reads 0 and the icon stays empty.
    const std::int32_t need = row ? row->NeedIntimacy : 0;
    cell->SetShowRedDot(false);
    cell->SetSkillState(false, false);
    cell->SetButtonIsChooose(false);
    cell->SetLevelTextShow(std::to_string(need));
    cell->SetImageShow(row ? row->Icon : std::string());
    cell->OnClick().Add([need](platform::EventContext&) {
      ui::UIHelper::ShowTip(player::UITextHelper::GetStr("BeautyNeedIntimacyUnlockTip", need)).Forget();
    });
    return;
  }
  const pbproto::BeautySkill& skill = curSkillList[position];
  cell->SetSkillState(true, skill.Level >= config::ClientParameterTable::BeautySkillMaxLevel);
  cell->SetButtonIsChooose(index == curSelectedIndex);
  cell->SetLevelTextShow("Lv." + std::to_string(skill.Level));
  // The icon goes by position, not by skill.ID, so it relies on owned skills being listed in id
  // order from 1.
  cell->SetImageShow(SkillIcon(index + 1));
  const bool redDot = BeautyHelper::CheckBeautySkillRedDDot(*agent, beautyId, skill.ID);
  cell->SetShowRedDot(redDot);
  // The handler keeps the red dot as it was drawn, so the tap clears the dot the player saw.
  cell->OnClick().Add([this, index, cell, redDot](platform::EventContext&) { OnClickSkill(index, cell, redDot); });
  // The flag is spent by the first drawing of the selected cell, so a later redraw does not repeat
  // the effect.
  if (index == curSelectedIndex && showCurSkillUpVfx) {
    cell->PlayLevelUpVfx();
    showCurSkillUpVfx = false;
  }
  // Happens once per screen, when nothing past the first skill is selected yet. The cell was drawn
  // unselected above, since the selection was still -1, so its mark is set again here. A red dot
  // on this skill is cleared as if the player had tapped it.
  if (index == 0 && showFirstSkill && curSelectedIndex < 1) {
    SelectSkill(0);
    cell->SetButtonIsChooose(true);
    showFirstSkill = false;
    if (redDot) {
      BeautyHelper::DoBeautyRequest(*agent, pbproto::BeautyRequestType::BeautyReqCancelSkillRedPoint, beautyId, skill.ID, 0,
                                    false);
      showOldPropVfx = false;
      isReqRedPointShow = true;
    }
  }
}

// The index is not checked here: both callers have compared it with curSkillList first.
void BeautySkillDialog::SelectSkill(int index) {
  curSelectedIndex = index;
  curSelectedSkill = curSkillList[static_cast<std::size_t>(index)];
  RefreshDetails();
}

// Moves the selection to a tapped owned skill and clears its red dot on the server if it had one.
// The position was captured when the cell was drawn, so it is compared with the present list.
void BeautySkillDialog::OnClickSkill(int index, UnitBeautySkillItem* cell, bool hadRedDot) {
  core::GameAgentBase* agent = SkillAgent();
  if (!agent || index < 0 || static_cast<std::size_t>(index) >= curSkillList.size()) return;
  if (lastSelectedItem && lastSelectedItem != cell) lastSelectedItem->SetButtonIsChooose(false);
  lastSelectedItem = cell;
  cell->SetButtonIsChooose(true);
  showOldPropVfx = false;
  isReqRedPointShow = true;
  // Forgets the level of the skill shown before. Otherwise moving from a level 1 skill to a level
  // 30 one would look like a level-up and play its effects.
  lastLevel = -1;
  SelectSkill(index);
  if (hadRedDot) {
    BeautyHelper::DoBeautyRequest(*agent, pbproto::BeautyRequestType::BeautyReqCancelSkillRedPoint, beautyId,
                                  curSelectedSkill->ID, 0, false);
    showOldPropVfx = false;
    isReqRedPointShow = true;
  }
  // Drawing the cells again sets their marks from curSelectedIndex. The cell selected on the first
  // drawing was not stored in lastSelectedItem, so the code above cannot unmark it.
  if (_skillList) _skillList->RefreshVirtualList();
}

// Compares the selected skill's level with the one last shown to choose the effects, then fills
// the texts, bonuses and prices. A lastLevel of -1 means a fresh selection, which plays none;
// going from 2 to 3 plays all three.
void BeautySkillDialog::RefreshDetails() {
  core::GameAgentBase* agent = SkillAgent();
  if (!agent || !curSelectedSkill) return;
  const pbproto::BeautySkill& s = *curSelectedSkill;
  if (lastLevel == -1) {
    showCurPropVfx = showOldPropVfx = showCurSkillUpVfx = false;
  } else if (lastLevel < s.Level) {
    showCurPropVfx = showOldPropVfx = showCurSkillUpVfx = true;
  } else {
    // A redraw at the same level plays only the old bonus again.
    showCurPropVfx = showCurSkillUpVfx = false;
    showOldPropVfx = true;
  }
  if (isReqRedPointShow) showOldPropVfx = false;
  SetBeautyPage(_showBottom, s.infoList.size() > 1 ? 1 : 0);
  lastLevel = s.Level;
  if (_curLevel) _curLevel->SetText(LevelInBrackets(s.Level));
  // A record with no old level, or one below 1, shows the current level in both texts.
  const std::int32_t old = s.oldLevel();
  if (_oldLevel) _oldLevel->SetText(LevelInBrackets(s.ShouldSerializeoldLevel() && old >= 1 ? old : s.Level));
  ShowAttrs(_propList, s.infoList, showCurPropVfx);
  // Starts from the current bonuses and overwrites by position with the old ones that were sent.
  // With an empty oldInfoList both lists show the same values, and old entries beyond the current
  // count are dropped.
  std::vector<pbproto::AttributeInfo> before = s.infoList;
  for (std::size_t i = 0; i < before.size() && i < s.oldInfoList.size(); ++i) before[i] = s.oldInfoList[i];
  ShowAttrs(_oldPropList, before, showOldPropVfx);
  const std::int32_t knowledgeId = config::ClientParameterTable::BeautyKnowledgeItemId;
  if (_upgradeAsset) {
    _upgradeAsset->SetItem(knowledgeId, s.NeedKnowledgeExp, item::BuyHelper::GetMoneyNum(*agent, knowledgeId), false);
  }
  if (_highUpgradeAsset) {
    _highUpgradeAsset->SetItem(HighItemId(), HighItemCost(), item::BuyHelper::GetMoneyNum(*agent, HighItemId()), false);
  }
}

// Pays with the high-upgrade item or with knowledge. Owning exactly the price is enough; one less
// opens the item's source screen and sends nothing.
void BeautySkillDialog::OnClickUpgrade(bool high) {
  core::GameAgentBase* agent = SkillAgent();
  if (!agent || !curSelectedSkill) return;
  const std::int32_t itemId = high ? HighItemId() : config::ClientParameterTable::BeautyKnowledgeItemId;
  const std::int64_t need = high ? HighItemCost() : curSelectedSkill->NeedKnowledgeExp;
  if (item::BuyHelper::GetMoneyNum(*agent, itemId) < need) {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, itemId, 0).Forget();
    return;
  }
  // A tap on a skill leaves this flag set, which would keep the old bonus effect from playing on
  // the push that answers this level-up.
  isReqRedPointShow = false;
  SendSkillUp(curSelectedSkill->ID, high);
}

void BeautySkillDialog::SendSkillUp(std::int32_t skillId, bool high) {
  if (core::GameAgentBase* agent = SkillAgent()) {
    BeautyHelper::DoBeautyRequest(*agent, pbproto::BeautyRequestType::BeautyReqSkillUp, beautyId, skillId, 0, high);
  }
}

void BeautySkillDialog::OnClickOneClick() {
  if (!curSelectedSkill) return;
  OpenAndAssign<IBeautyElevateView>("BeautyElevateDialog", curSelectedSkill->Level, curSelectedIndex).Forget();
}

void BeautySkillDialog::StartAutoUpgrade(std::int32_t startIndex, std::int32_t upToLevel, std::int64_t useKnowlegdeCount,
                                         bool isUseItem, bool isUpAllSkills) {
  autoStartIndex = startIndex;
  autoUpToLevel = upToLevel;
  autoUseKnowledgeCount = useKnowlegdeCount;
  autoIsUseItem = isUseItem;
  autoIsUpAllSkills = isUpAllSkills;
  // The totals and the flag are set before the first step, because that step may already end the
  // run, and StopAutoUpgrade reads them.
  totalKnowledgeUsed = 0;
  totalHighItemUsed = 0;
  isAutoUpgrade = true;
  SetBeautyPage(_state, 1);
  TryUpgradeOnce(false);
}

// Ends the run once; further calls do nothing. The totals decide what the player sees: the summary
// if something was spent, otherwise a tip that nothing could be raised.
void BeautySkillDialog::StopAutoUpgrade() {
  if (!isAutoUpgrade) return;
  isAutoUpgrade = false;
  SetBeautyPage(_state, 0);
  if (totalHighItemUsed > 0 || totalKnowledgeUsed > 0) {
    OpenAndAssign<IBeautyElevateOverviewView>("BeautyElevateOverviewDialog", totalHighItemUsed, totalKnowledgeUsed).Forget();
  } else {
    ui::UIHelper::ShowTipWithKey("BeautyElevateDialogNoCanUpTips");
  }
}

void BeautySkillDialog::TryUpgradeOnce(bool needDelay) {
  if (!isAutoUpgrade) return;
  if (needDelay) {
    // The run is checked again after the wait: a stop (or a closed screen) meanwhile sends nothing.
    [](std::weak_ptr<ui::UIDialog> screen) -> platform::Task<> {
      // The coroutine holds a weak pointer, passed as a parameter and not captured, so it neither
      // keeps a closed screen alive nor depends on the temporary lambda.
      co_await platform::Delay(0.1);
      auto self = std::dynamic_pointer_cast<BeautySkillDialog>(screen.lock());
      if (self && self->isAutoUpgrade) self->TryUpgradeOnce(false);
    }(weak_from_this())
                                                  .Forget();
    return;
  }
  if (autoIsUpAllSkills) {
    const std::size_t count = curSkillList.size();
    // From the start position to the end, then from the first up to the start.
    const std::size_t start =
        autoStartIndex < 0 || static_cast<std::size_t>(autoStartIndex) >= count ? 0 : static_cast<std::size_t>(autoStartIndex);
    // Sends at most one request, for the first skill that qualifies. With 4 skills and start 2 the
    // order is 2, 3, 0, 1, and each later step begins at the start position again. An empty list
    // skips the loop, so the remainder by zero is not reached.
    for (std::size_t k = 0; k < count; ++k) {
      const std::size_t index = (start + k) % count;
      if (TryStep(index)) {
        // The selection follows the raised skill, so the next Assign shows its details.
        curSelectedIndex = static_cast<std::int32_t>(index);
        return;
      }
    }
  } else if (curSelectedIndex >= 0 && TryStep(static_cast<std::size_t>(curSelectedIndex))) {
    return;
  }
  // No skill qualified: each is at the target level or cannot be paid for within the run's limits.
  StopAutoUpgrade();
}

bool BeautySkillDialog::TryStep(std::size_t index) {
  core::GameAgentBase* agent = SkillAgent();
  if (!agent || index >= curSkillList.size()) return false;
  const pbproto::BeautySkill& s = curSkillList[index];
  if (s.Level >= autoUpToLevel) return false;
  const std::int64_t knowledge = item::BuyHelper::GetMoneyNum(*agent, config::ClientParameterTable::BeautyKnowledgeItemId);
  // The budget bounds what the whole run spends, this level included.
  const std::int64_t used = core::ServerNumber::HeldSum(totalKnowledgeUsed, s.NeedKnowledgeExp);
  // The sum must stay below the budget, not reach it. With a budget of 1001 and levels at 600, the
  // first passes and the second, at 1200, does not.
  if (knowledge >= s.NeedKnowledgeExp && used < autoUseKnowledgeCount) {
    // Counted when the request is sent, so a run stopped before the push still reports this level.
    totalKnowledgeUsed = used;
    SendSkillUp(s.ID, false);
    return true;
  }
  const std::int32_t cost = HighItemCost();
  // Items are the second choice, when knowledge is short or the budget is used up. They do not
  // count against the knowledge budget.
  if (autoIsUseItem && item::BuyHelper::GetMoneyNum(*agent, HighItemId()) >= cost) {
    totalHighItemUsed += cost;
    SendSkillUp(s.ID, true);
    return true;
  }
  return false;
}

// ---- BeautySkillUnlockingDialog ----

platform::Task<bool> BeautySkillUnlockingDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::BeautySkillTable>();
  co_return true;
}

void BeautySkillUnlockingDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_proList", _proList, "GList");
  f.Control("_btnGo", _btnGo, "GButton");
  f.Control("_btnSure", _btnSure, "GButton");
  f.Control("_skill", _skill, "UnitBeautySkillItem");
  UIDialog::DescribeFields(f);
}

void BeautySkillUnlockingDialog::InitComponent() {
  UIDialog::InitComponent();
  BindBeautyScreenWidget(*this, Content.get());
  if (_btnSure) _btnSure->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnGo) {
    // Opens the skill screen for the companion held at the time of the tap and leaves this screen
    // open beneath or beside it.
    _btnGo->OnClick().Add(
        [this](platform::EventContext&) { OpenAndAssign<IBeautyCompanionView>("BeautySkillDialog", beautyId).Forget(); });
  }
}

void BeautySkillUnlockingDialog::Assign(std::int32_t beautyID, const pbproto::BeautySkill& skill) {
  beautyId = beautyID;
  // A copy is kept, so the caller's record need not outlive the call.
  beautySkill = skill;
  if (_skill) {
    _skill->SetLevelTextShow("Lv." + std::to_string(skill.Level));
    _skill->SetShowRedDot(false);
    _skill->SetImageShow(SkillIcon(skill.ID));
  }
  ShowAttrs(_proList, skill.infoList, false);
}

}  // namespace companion
