/*
 * Draws the star screen from copies of one hero's record and its artifact record, and turns taps
 * into requests to the server. Assign is the entry: it takes the copies, picks one of three pages
 * by star, has StageView and NextStarPreview fill it, then runs CheckLimit. That pass leaves flags
 * such as isMaxStar, isAltar, checkStarItemsOK and isStarLimit, which the tap handlers read later.
 * A star-up changes nothing in the copies. The new star arrives with a push that marks the
 * artifact node dirty, and OnUpdate then calls Assign again.
 */
#include "gear/artifacts/ui/HeroArtifactRiseDialog.h"

#include <algorithm>

#include "config/ArtifactStarTable.h"
#include "config/ArtifactTable.h"
#include "config/Skill.h"
#include "config/SkillTable.h"
#include "config/rules/Gear.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/GearArtifacts.h"
#include "gear/artifacts/ArtifactAwakeHelper.h"
#include "gear/artifacts/ArtifactContractHelper.h"
#include "gear/artifacts/ArtifactData.h"
#include "gear/artifacts/ArtifactHelper.h"
#include "gear/artifacts/ui/ArtifactDetailDialog.h"
#include "gear/artifacts/ui/ArtifactSkillWidgets.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/data/HomeHeroHelper.h"
#include "item/AttrLines.h"
#include "item/ItemHelper.h"
#include "item/RedDotHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/enums.pb.h"
#include "net/messages/playervalue.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/LongPressGesture.h"
#include "platform/uitk/Timers.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/MoneyResWidget.h"
#include "widget/UnitConsumeAsset.h"

namespace gear {

namespace detail_HeroArtifactRiseDialog {
// An index outside the controller's pages leaves the current page standing, so callers can pass a
// raw number such as SetCost's count of shown items.
void SelectIfPage(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
// Null stands both for a table that isn't loaded and for a star without a row; callers draw empty
// text or an empty cost for it.
const config::ArtifactStar* StarRow(std::int32_t star) {
  const auto& table = config::ArtifactStarTable::Instance();
  return table.IsLoaded() ? table.Get(star) : nullptr;
}
std::int32_t MaxStar() { return config::ArtifactStarTable::Instance().MaxStar; }
std::int64_t Owned(std::int32_t id) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? item::ItemHelper::GetMoneyNum(*agent, id) : 0;
}
// Adds a handler without clearing earlier ones, so it suits wiring done once, as in InitComponent.
// Handlers set during a redraw call Clear first. A null object is skipped, which lets a missing
// button pass quietly.
void OnClick(platform::GObject* o, std::function<void()> action) {
  if (o) o->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}
void Tip(const std::string& text) { ui::UIHelper::ShowTip(text).Forget(); }
}  // namespace detail_HeroArtifactRiseDialog

namespace ard = detail_HeroArtifactRiseDialog;

HeroArtifactRiseDialog::HeroArtifactRiseDialog() = default;

HeroArtifactRiseDialog::~HeroArtifactRiseDialog() = default;

// Waits for the three tables that the drawing reads: names and icons, star rows, and skill texts.
// The readers still test IsLoaded and fall back to empty text.
platform::Task<bool> HeroArtifactRiseDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::ArtifactTable, config::ArtifactStarTable, config::SkillTable>();
  co_return true;
}

// Ties members to the screen's children by name. The rest of the class tests these pointers before
// use, so keep that habit when adding a field.
void HeroArtifactRiseDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_page", _page);
  f.Controller("_page2", _page2);
  f.Controller("_limit", _limit);
  f.Controller("_itemNum", _itemNum);
  f.Controller("_state", _state);
  f.Controller("_altar", _altar);
  f.Controller("_stateAwake", _stateAwake);
  f.Wrap("_unlockBtn", _unlockBtn);
  f.Wrap("_btnAwake", _btnAwake);
  f.Control("_resetbtn", _resetbtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_cleanBtn", _cleanBtn, "GButton");
  f.Control("_go", _go);
  f.Control("_starskill", _starskill, "ArtifactSkillSelet");
  f.Control("_oneSkill", _oneSkill, "ArtifactSkillSelet");
  f.Control("_skilllist", _skilllist, "GList");
  f.Control("_tips", _tips, "HeroArtifactSkillTip");
  f.Control("_bar", _bar, "GProgressBar");
  f.Control("_bigicon", _bigicon, "GLoader");
  f.Control("_activation", _activation, "GLoader3D");
  f.Control("_skilldesc", _skilldesc, "GTextField");
  f.Control("_skillname", _skillname, "GTextField");
  f.Control("_name", _name, "GTextField");
  f.Control("_star", _star, "GTextField");
  f.Control("_showAttr1", _showAttr1, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_unlockdesc", _unlockdesc, "GTextField");
  f.Control("_contract", _contract, "GTextField");
  f.Wrap("_asset1", _asset1);
  f.Wrap("_asset2", _asset2);
  f.Control("_Att", _Att, "GList");
  f.Wrap("_money", _money);
  UIDialog::DescribeFields(f);
}

// Wires handlers that stay for the life of the screen. Handlers that depend on the shown hero or
// slot are set later, in StageView, FirstStagePage and RenderSkill.
void HeroArtifactRiseDialog::InitComponent() {
  if (_Att) _Att->SetItemRenderer([this](int i, platform::GObject* o) { RenderAttr(i, o); });
  if (_skilllist) _skilllist->SetItemRenderer([this](int i, platform::GObject* o) { RenderSkill(i, o); });
  if (_money) _money->SetShowList(config::ClientParameterTable::ArtifactStarMoneyList);
  if (_unlockBtn && _unlockBtn->onClick()) _unlockBtn->onClick()->Add([this](platform::EventContext&) { OnStarUp(); });
  ard::OnClick(_btnAwake ? static_cast<platform::GObject*>(_btnAwake->Content()) : nullptr, [this] { OnAwake(); });
  ard::OnClick(_resetbtn, [this] { OnReset(); });
  ard::OnClick(_backBtn, [this] { OnBack(); });
  ard::OnClick(_cleanBtn, [this] { OnClean(); });
  ard::OnClick(_go, [this] { OnPartner(); });
  if (_tips) _tips->SetVisible(false);
  // Stays hidden until OnStarUp plays it for an activation.
  if (_activation) _activation->SetVisible(false);
  if (_unlockBtn && _unlockBtn->Content()) {
    // A tap reaches OnStarUp through onClick, a hold through this gesture, which repeats every
    // half second. When OnStarUp returns false the hold is cancelled; otherwise a refused star-up
    // would show its tip or dialog again at each repeat.
    _holder = std::make_unique<platform::LongPressGesture>(_unlockBtn->Content());
    _holder->interval = 0.5f;
    _holder->OnAction().Clear();
    _holder->OnAction().Add([this](platform::EventContext&) {
      if (!OnStarUp() && _holder) _holder->Cancel();
    });
  }
  platform::GComponent* root = Content.get();
  for (int i = 1; i <= 10; ++i) {
    const std::string n = std::to_string(i);
    // A missing child is kept as null, so index i of _starObj still means place i + 1 of the
    // stage.
    _starObj.push_back(root ? dynamic_cast<ArtifactStar*>(root->GetChild("star" + n)) : nullptr);
    if (auto* desc = root ? dynamic_cast<ArtifactStarDesc*>(root->GetChild("desc" + n)) : nullptr) {
      _attDesc.push_back(desc);
    }
  }
}

void HeroArtifactRiseDialog::OnClose() {
  // Ends a hold that is still running, so that a closed screen sends no further star-ups.
  if (_holder) _holder->Cancel();
}

// Redraws when the artifact or the player value node is dirty. The item node isn't watched, so a
// change of stock alone doesn't renew the cost shown or checkStarItemsOK.
void HeroArtifactRiseDialog::OnUpdate() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !_hero) return;
  if (agent->Get<ArtifactData>().IsDirty() || agent->Get<player::PlayerValueData>().IsDirty()) Assign(_hero->HeroUid);
}

// Gives 0 while there is no record. Style 1 changes the look in two more places: the base colour
// in SetCost and the line style in RenderAttr.
std::int32_t HeroArtifactRiseDialog::PageStyle() const {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent && _equipInfo ? ArtifactHelper::ArtifactPageStyle(*agent, _equipInfo->Star) : 0;
}

// Looks the slot up by its Index field, not by position, since the list holds just the chosen
// slots: with a skill in slot 1 alone, slot 0 answers 0. Callers take 0 as "nothing chosen yet".
std::int32_t HeroArtifactRiseDialog::SkillAt(std::int32_t index) const {
  if (!_equipInfo) return 0;
  for (const auto& s : _equipInfo->Skills) {
    if (s.Index == index) return s.SkillID;
  }
  return 0;
}

// Loads a hero and redraws everything; it serves the opener, OnUpdate and OnPartner alike. Both
// records are looked up before any member is written, so a failed lookup leaves the former hero on
// the screen complete.
void HeroArtifactRiseDialog::Assign(const std::string& HeroUId) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  const pbproto::HeroInfo* hero = hero::HomeHeroHelper::GetHeroInfo(*agent, HeroUId);
  const pbproto::ArtifactInfo* record = agent->Get<ArtifactData>().Get(HeroUId);
  if (!hero || !record) {
    // The opener offers this screen only for a hero with an artifact record.
    core::Log::Warn("[HeroArtifactRiseDialog] no artifact record for hero " + HeroUId);
    return;
  }
  // When OnUpdate calls, HeroUId refers to the string inside _hero itself. This copy writes the
  // same uid back into it, so the red dot check further down still reads the right hero.
  _hero = *hero;
  _equipInfo = *record;
  std::stable_sort(_equipInfo->Skills.begin(), _equipInfo->Skills.end(),
                   [](const auto& a, const auto& b) { return a.Index < b.Index; });
  const std::int32_t star = _equipInfo->Star;
  // Star -1 gives 0 (not activated), stars 0 to 9 give 1, and 10 or more gives 2. RenderAttr and
  // ShowStarUp go by this number too.
  _states = star < 0 ? 0 : (star < 10 ? 1 : 2);
  // Must come before StageView, which reads the selected page to decide whether the awakening
  // button may show.
  ard::SelectIfPage(_page, _states);
  ard::SelectIfPage(_page2, PageStyle());
  if (_money) _money->Refresh(true);
  if (_states == 2) {
    StagePage();
  } else if (_states == 1) {
    FirstStagePage();
  } else {
    isMaxStar = false;
    StageView();
    // Has to follow StageView, whose loop over the ten places leaves its own value in isMaxStar.
    isMaxStar = star >= ard::MaxStar();  // activation: only a table without star 0 blocks it
    // The step from -1 to 0 holds what the activation brings. The list must be filled before
    // SetNumItems, because RenderAttr reads it; there is no extra star row on this page.
    _attrDatas = ArtifactHelper::GetArtifactStarAttrCell(-1, 0);
    if (_Att) _Att->SetNumItems(static_cast<int>(_attrDatas.size()));
    const config::ArtifactStar* first = ard::StarRow(0);
    SetCost(first ? first->NeedItems : std::vector<std::int32_t>{});
  }
  // Runs after the page is drawn because it grays the button by isAltar, which StageView has just
  // set.
  CheckLimit();
  if (_unlockBtn) _unlockBtn->SetMode(item::RedDotHelper::CheckHeroArtifactStar(*agent, HeroUId, false));
  // Page 0 means there is a star to gain. At the top, page 2 means the table has a further row
  // that the cap shuts off, and page 1 that the table ends: with rows to 100 and a cap of 95, star
  // 95 gives 2; with the cap at 100, star 100 gives 1.
  ard::SelectIfPage(_state, !isMaxStar ? 0 : (ard::StarRow(core::ServerNumber::HeldSum(star, 1)) ? 2 : 1));
  _init = true;
}

// Draws what the three pages share: name, icon, the ten stars, bar, stage slot and contract state.
// It uses isMaxStar as a working value for each place, so a caller must set the flag anew
// afterwards, as Assign and NextStarPreview do.
void HeroArtifactRiseDialog::StageView() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !_hero || !_equipInfo) return;
  const pbproto::ArtifactInfo& info = *_equipInfo;
  if (_unlockdesc) _unlockdesc->SetText(player::UITextHelper::GetStr("ArtifactStarUnlockDesc"));
  const auto& table = config::ArtifactTable::Instance();
  const config::Artifact* row = table.IsLoaded() ? table.Get(_hero->HeroID) : nullptr;
  if (_name) _name->SetText(row ? row->Name : std::string());
  if (_bigicon) {
    _bigicon->SetUrl(row ? row->Icon : std::string());
    // StageView runs on each redraw; without the Clear, handlers would pile up and one tap would
    // open several detail screens.
    _bigicon->OnClick().Clear();
    // Copied into the handler so that the detail screen gets the hero drawn here, even if _hero
    // changes while it is opening.
    const std::string uid = _hero->HeroUid;
    _bigicon->OnClick().Add([this, uid](platform::EventContext&) {
      if (!_equipInfo || _equipInfo->Star < 0) return;
      hero::OpenDialogByName("ArtifactDetailDialog", [uid](ui::UIDialog& d) {
        if (auto* detail = dynamic_cast<ArtifactDetailDialog*>(&d)) detail->Assign(uid);
      }).Forget();
    });
  }
  std::int32_t c = info.Star;
  if (_star) _star->SetText(player::UITextHelper::GetStr("XStar", info.Star));
  // The stars below the current stage. Star 93 gives b = 90 and a = 3, so places 91 to 100 with
  // three lit. Star 10 gives b = 10 and a = 0, a new stage with none lit. Star -1 gives b = 0 and
  // a = -1, which matches no place, so none is lit or marked as next.
  const std::int32_t b = c / 10 * 10;
  const std::int32_t max = ard::MaxStar();
  const std::int32_t a = info.Star % 10;
  const std::int32_t style = PageStyle();
  for (std::int32_t i = 0; i < 10; ++i) {
    // In 64 bits: a star at the int's ends has places beyond it.
    const std::int64_t place = static_cast<std::int64_t>(b) + i + 1;
    isMaxStar = place > max;
    // Above the season's top a star shows the text of its place one stage lower.
    const config::ArtifactStar* starRow =
        ard::StarRow(core::ServerNumber::Or<std::int32_t>(isMaxStar ? place - 10 : place, -1, "artifact star place"));
    if (static_cast<std::size_t>(i) < _attDesc.size() && _attDesc[static_cast<std::size_t>(i)]) {
      _attDesc[static_cast<std::size_t>(i)]->SetText(starRow ? starRow->ShowAttr2 : std::string());
    }
    ArtifactStar* star = static_cast<std::size_t>(i) < _starObj.size() ? _starObj[static_cast<std::size_t>(i)] : nullptr;
    if (star) {
      // State 2 is lit, 1 the next star, 0 a later one; places above the cap count as lit. At star
      // 93 with a cap of 95 the ten states are 2 2 2 1 0 2 2 2 2 2. The second argument is true
      // for the last lit star, here the third, and not before the first draw is done.
      star->Show(isMaxStar || i < a ? 2 : (i == a ? 1 : 0), _init && a == i + 1);
      star->SetPage(style);
    }
  }
  std::int32_t bar = c % 10;
  // A stage that reaches past the cap shows a full bar. Taking one off c keeps the slot inside the
  // track: star 100 at a cap of 100 becomes 99 and so slot 9, not a slot 10 that could not open.
  // The sum is made in 64 bits because b can lie within ten of the int's end.
  if (std::int64_t{b} + 10 > max) {
    bar = 10;
    c = core::ServerNumber::HeldDifference(c, 1);
  }
  if (_bar) {
    _bar->SetMax(10);
    _bar->SetValue(bar);
  }
  const std::int32_t stageSlot = c / 10;
  const std::int32_t stageSkill = SkillAt(stageSlot);
  if (_cleanBtn) _cleanBtn->SetVisible(!info.Skills.empty());
  if (_starskill) {
    // The third argument is the star that opens the slot: slot 3 at stars 30 to 39 opens at 40.
    // The product can't exceed c, so the addition alone needs guarding at the int's end.
    _starskill->Show(stageSkill, info.Star, core::ServerNumber::HeldSum(stageSlot * 10, 10), "", 0);
    _starskill->OnClick().Clear();
    _starskill->OnClick().Add([this, stageSkill, stageSlot](platform::EventContext&) {
      core::GameAgent* a = core::GameAgent::Default();
      // A filled slot or a track that isn't activated ignores the tap. The skill and slot are the
      // ones drawn, and each redraw replaces this handler.
      if (!a || !_equipInfo || stageSkill != 0 || _equipInfo->Star < 0) return;
      ArtifactHelper::CallStartChooseSer(*a, _equipInfo->HeroUid, stageSlot);
    });
  }
  // A contract follower's artifact can be neither raised nor reset here: OnStarUp and OnReset read
  // this flag and answer with a tip.
  isAltar = ArtifactContractHelper::IsFollowerHero(*agent, _hero->HeroUid);
  showAwakeBtn = ArtifactAwakeHelper::CheckCanArtifactAwakeUp(*agent);
  if (_resetbtn) _resetbtn->SetGrayed(!(info.Star >= 0 && !isAltar));
  ard::SelectIfPage(_altar, isAltar ? 1 : 0);
  // The activation page has no awakening button, whatever the check says.
  ard::SelectIfPage(_stateAwake, showAwakeBtn && _page && _page->SelectedIndex() != 0 ? 1 : 0);
  if (isAltar && _contract) {
    std::string partnerName;
    // Without a partner, or without a record of that hero, the name stays empty and the text is
    // still set.
    if (auto partner = ArtifactContractHelper::GetPartnerUid(*agent, _hero->HeroUid)) {
      if (const pbproto::HeroInfo* p = hero::HomeHeroHelper::GetHeroInfo(*agent, *partner)) {
        partnerName = hero::HeroWrapInfo(p->HeroID).Name();
      }
    }
    _contract->SetText(player::UITextHelper::GetStr("ContractFailDoc7", partnerName));
  }
  if (showAwakeBtn && _btnAwake) _btnAwake->SetMode(ArtifactAwakeHelper::CheckShowArtifactRedDot(*agent, _hero->HeroUid));
}

// Expects _equipInfo to be set and StageView to have run, and gives isMaxStar its real meaning for
// the star-up. At the top it skips SetCost, so the cost fields keep older values; OnStarUp
// therefore tests isMaxStar before it reads them.
void HeroArtifactRiseDialog::NextStarPreview() {
  const std::int32_t star = _equipInfo->Star;
  isMaxStar = star >= ard::MaxStar();
  if (isMaxStar) {
    if (_showAttr1) _showAttr1->SetText("");
  } else {
    // A plain + 1 is enough here, as the star is below MaxStar in this branch.
    const config::ArtifactStar* next = ard::StarRow(star + 1);
    SetCost(next ? next->NeedItems : std::vector<std::int32_t>{});
    if (_showAttr1) _showAttr1->SetText(next ? next->ShowAttr1 : std::string());
  }
  _attrDatas = ArtifactHelper::GetArtifactStarAttrCell(star, core::ServerNumber::HeldSum(star, 1));
  // One row more than there are attributes: row 0 shows the star itself, and RenderAttr shifts the
  // others by one.
  if (_Att) _Att->SetNumItems(static_cast<int>(_attrDatas.size()) + 1);
}

void HeroArtifactRiseDialog::FirstStagePage() {
  StageView();
  NextStarPreview();
  const std::int32_t s = SkillAt(0);
  const config::Skill* skill = nullptr;
  if (s != 0) {
    const auto& table = config::SkillTable::Instance();
    skill = table.IsLoaded() ? table.Get(s) : nullptr;
  }
  if (_skillname) {
    std::string name = s != 0 ? (skill ? skill->Name : std::string()) : player::UITextHelper::GetStr("ArtifactSkillName");
    // Slot 0 opens at star 10, so a skill chosen earlier carries this addition to its name.
    if (s != 0 && _equipInfo->Star <= 9) name += player::UITextHelper::GetStr("ArtifactSkillNameAdd");
    _skillname->SetText(name);
  }
  if (_skilldesc) {
    _skilldesc->SetText(s != 0 ? (skill ? skill->Desc : std::string()) : player::UITextHelper::GetStr("ArtifactSkillDesc"));
  }
  if (_oneSkill) {
    _oneSkill->Show(s, _equipInfo->Star, 10, "", 0);
    _oneSkill->OnClick().Clear();
    _oneSkill->OnClick().Add([this, s](platform::EventContext&) {
      core::GameAgent* a = core::GameAgent::Default();
      // A tap asks for a choice only while the slot is empty; a chosen skill is already described
      // beside it on this page.
      if (a && _equipInfo && s == 0) ArtifactHelper::CallStartChooseSer(*a, _equipInfo->HeroUid, 0);
    });
  }
}

void HeroArtifactRiseDialog::StagePage() {
  StageView();
  NextStarPreview();
  // One row per slot already open plus the next one: star 10 lists 2, star 37 lists 4. At the top
  // no slot is left to open, so star 100 lists 10. This needs the isMaxStar of NextStarPreview,
  // not the one StageView leaves.
  if (_skilllist) _skilllist->SetNumItems(_equipInfo->Star / 10 + (isMaxStar ? 0 : 1));
}

// Redraws from the copies already held, without fetching the record again, and does nothing on the
// first two pages.
void HeroArtifactRiseDialog::ShowStarUp() {
  if (_equipInfo && _states == 2) StagePage();
}

void HeroArtifactRiseDialog::ShowTips(std::int32_t skillId) {
  if (!_tips) return;
  _tips->SetVisible(true);
  _tips->Assign(skillId);
}

// Turns a flat list of ids and amounts into needStarItems and the verdict checkStarItemsOK; {900,
// 1} becomes one cell asking for one of item 900. Without an agent the list is empty and the
// verdict false. PageStyle reads _equipInfo, so the record has to be in place first.
void HeroArtifactRiseDialog::SetCost(const std::vector<std::int32_t>& needItems) {
  core::GameAgent* agent = core::GameAgent::Default();
  needStarItems.clear();
  checkStarItemsOK = agent && item::ItemHelper::CalCanUp(*agent, needItems, &needStarItems);
  const int base = PageStyle() == 1 ? 4 : 0;
  if (_asset1) _asset1->SetBaseColor(base);
  if (_asset2) _asset2->SetBaseColor(base);
  int shown = 0;
  for (const auto& [id, amount] : needStarItems) {
    // Amounts below 1 take no cell and aren't counted, so _itemNum follows the cells filled rather
    // than the length of the list.
    if (amount < 1) continue;
    widget::UnitConsumeAsset* cell = shown == 0 ? _asset1.get() : _asset2.get();
    if (cell) cell->SetItem(id, amount, ard::Owned(id), false);
    ++shown;
  }
  ard::SelectIfPage(_itemNum, shown);
}

// Answers whether the row of the next star lets the hero rise, and hands out the numbers for the
// refusal text. A NeedMinStar of {3, 20} gives count 3 and star 20; {3} leaves star at 0. No
// agent, no next row or an empty rule counts as allowed, with all three numbers at 0.
bool HeroArtifactRiseDialog::NextStarRule(std::int32_t& count, std::int32_t& star, std::int32_t& have) const {
  count = star = have = 0;
  core::GameAgent* agent = core::GameAgent::Default();
  const config::ArtifactStar* row = _equipInfo ? ard::StarRow(core::ServerNumber::HeldSum(_equipInfo->Star, 1)) : nullptr;
  if (!agent || !row || row->NeedMinStar.empty()) return true;
  count = row->NeedMinStar[0];
  star = row->NeedMinStar.size() > 1 ? row->NeedMinStar[1] : 0;
  return ArtifactHelper::CanStarUp(*agent, star, count, have);
}

void HeroArtifactRiseDialog::CheckLimit() {
  std::int32_t count = 0, star = 0, have = 0;
  isStarLimit = !NextStarRule(count, star, have);
  if (isStarLimit && _desc) {
    // OnStarUp fills the same text with the same four values, so a change in their order must be
    // made in both.
    _desc->SetText(player::UITextHelper::GetStr("ArtifactStarLimitDesc", count, star, have, count));
  }
  ard::SelectIfPage(_limit, isStarLimit ? 1 : 0);
  // Missing items don't gray the button, because a tap then leads to the source of the missing
  // item.
  if (_unlockBtn) _unlockBtn->SetGrayed(isStarLimit || isAltar);
}

// On the activation page row i is attribute i. On the other pages row 0 is the star and row i is
// attribute i - 1.
void HeroArtifactRiseDialog::RenderAttr(int index, platform::GObject* obj) {
  if (!obj || !obj->AsCom() || index < 0 || !_equipInfo) return;
  item::UnitAttrUpLine line(obj->AsCom());
  line.SetStyle(PageStyle() == 1 ? 2 : 1);
  bool changed = false;
  if (_states != 0 && index == 0) {
    const std::int32_t s = _equipInfo->Star;
    line.SetStar(s, core::ServerNumber::HeldSum(s, 1), 10, -1, 0, 0);
    // Compares with the star drawn last. The start value -2 differs from -1 as well, so a first
    // draw counts as changed, and _init is what keeps it quiet.
    changed = s != oldStar;
    oldStar = s;
  } else {
    const std::size_t at = static_cast<std::size_t>(_states == 0 ? index : index - 1);
    if (at >= _attrDatas.size()) return;
    const player::AttrCell& cell = _attrDatas[at];
    // Read before SetAttr overwrites it; the row still holds the text of the last draw, which
    // shows whether the value moved.
    const std::string before = line.num1 ? line.num1->Text() : std::string();
    // Normally the line runs from before to after. Activation puts the new value in both places,
    // and the top star puts the current value in both, as nothing follows it.
    line.SetAttr(index, cell.name, _states == 0 ? cell.after : cell.before, isMaxStar ? cell.before : cell.after, cell.diffShow);
    changed = line.num1 && line.num1->Text() != before;
  }
  line.SetLvState(_states == 0 ? 2 : (isMaxStar ? 1 : 0));
  // The first assignment draws without effects; later a row whose value moved plays its effect.
  if (changed && _init) line.ShowEffect();
  if (platform::Transition* t = obj->AsCom()->GetTransition("t0")) t->Play();
}

void HeroArtifactRiseDialog::RenderSkill(int index, platform::GObject* obj) {
  auto* cell = dynamic_cast<ArtifactSkillSelet*>(obj);
  if (!cell || !_equipInfo) return;
  const std::int32_t skill = SkillAt(index);
  // Row index is the slot number, which opens at index * 10 + 10: row 1 at star 20. Clearing the
  // handler below matters because the list draws into the same cell again.
  cell->Show(skill, _equipInfo->Star, core::ServerNumber::HeldSum(index * 10, 10), _equipInfo->HeroUid, index);
  cell->OnClick().Clear();
  cell->OnClick().Add([this, skill, index](platform::EventContext&) {
    core::GameAgent* a = core::GameAgent::Default();
    if (!a || !_equipInfo) return;
    if (skill != 0) {
      ShowTips(skill);
    } else {
      ArtifactHelper::CallStartChooseSer(*a, _equipInfo->HeroUid, index);
    }
  });
}

// Checks in a fixed order: follower, top star, items, then the star rule, using the flags of the
// last Assign. Sending doesn't touch them, so a held button can send several requests before the
// first answer arrives.
bool HeroArtifactRiseDialog::OnStarUp() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !_equipInfo) return false;
  if (isAltar) {
    ard::Tip(player::UITextHelper::GetStr("ArtifactStarUpDesc"));
    return false;
  }
  if (isMaxStar) return false;
  if (!checkStarItemsOK) {
    for (const auto& [id, amount] : needStarItems) {
      // Opens the source of the first item that falls short and stops there, so that one tap
      // brings up one dialog.
      if (ard::Owned(id) < amount) {
        item::SystemJumpHelper::OpenItemSourceDialog(*agent, id, 0).Forget();
        break;
      }
    }
    return false;
  }
  if (isStarLimit) {
    std::int32_t count = 0, star = 0, have = 0;
    // Called again just for its numbers; isStarLimit already holds the verdict.
    NextStarRule(count, star, have);
    ard::Tip(player::UITextHelper::GetStr("ArtifactStarLimitDesc", count, star, have, count));
    return false;
  }
  ArtifactHelper::CallStarSer(*agent, _equipInfo->HeroUid);
  // Plays as the request goes out, not when the server answers. The copy still says -1 at this
  // point, which is how an activation is told from an ordinary star.
  if (_equipInfo->Star < 0) ui::PlayVFXOneShot(_activation, 2.0f);
  return true;
}

void HeroArtifactRiseDialog::OnReset() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !_equipInfo) return;
  if (isAltar) {
    ard::Tip(player::UITextHelper::GetStr("ArtifactResetDesc"));
    return;
  }
  if (_equipInfo->Star < 0) return;
  const std::optional<std::int32_t> price =
      ArtifactHelper::ResetPrice(*agent, config::ParameterTable::ArtifactStarResetNeedGem, 4, "artifact star reset");
  // Without a price no question is shown and nothing is sent.
  if (!price) return;
  // The confirmation may come after this screen has closed or changed hero, so the callback holds
  // its own uid and fetches the agent again instead of using this.
  const std::string uid = _equipInfo->HeroUid;
  ui::UIHelper::ShowCostItemsMsgDialog(
      player::UITextHelper::GetStr("ArtifactStarResetTtile"), "ArtifactStarResetDesc", {1, *price}, [uid] {
        if (core::GameAgent* a = core::GameAgent::Default()) {
          ArtifactHelper::CallResetSer(*a, uid, pbproto::ArtifactRequestType::ArtifactReqStarReset);
        }
      });
}

// Sends at once, without a question. StageView shows the button only while some skill is chosen.
void HeroArtifactRiseDialog::OnClean() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && _equipInfo) ArtifactHelper::CallClearSkillSer(*agent, _equipInfo->HeroUid);
}

void HeroArtifactRiseDialog::OnAwake() {
  if (!_hero) return;
  // The awakening screen opens later, so it gets its own copy of the hero rather than a view of
  // _hero.
  const pbproto::HeroInfo hero = *_hero;
  hero::OpenDialogAs<IArtifactAwakeDialog>("ArtifactAwakeDialog", [hero](IArtifactAwakeDialog& d) { d.Assign(hero); });
}

// Stays in the same dialog: moves the hero selection to the partner, then loads that hero here.
// Without a partner neither changes.
void HeroArtifactRiseDialog::OnPartner() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !_hero) return;
  const std::optional<std::string> partner = ArtifactContractHelper::GetPartnerUid(*agent, _hero->HeroUid);
  if (!partner) return;
  agent->Get<hero::HeroData>().JumpTo(*partner);
  Assign(*partner);
}

// Remembers the stage the player has seen, then closes. Below star 10 nothing is stored, and a tap
// on the mask goes straight to Close and stores nothing either.
void HeroArtifactRiseDialog::OnBack() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && _equipInfo && _equipInfo->Star >= 10) {
    const std::string key = "HeroArtifactStarBase" + _equipInfo->HeroUid;
    const std::int32_t stage = _equipInfo->Star / 10;
    // An equal or lower value is written again, which renews it for today; a higher one is kept.
    // Star 37 stores 3, but a stored 5 stays 5. The write comes before the two calls below so that
    // what they redraw reads the new value.
    if (player::UserLocalStorageHelper::GetInt(key, 0) <= stage) {
      // Seen for today: the slot dot rests until the day ends.
      player::UserLocalStorageHelper::SetInt(key, stage, core::DataValidityType::Today);
      agent->Get<ArtifactData>().SetDirty();
      hero::HeroDetailTabHelper::RefreshTab();
    }
  }
  Close();
}

}  // namespace gear
