/*
 * Draws the two star popups of a wall skin and sends the star-up request. Both dialogs keep the
 * skin's id and plain star numbers, and fetch config rows again whenever they draw or handle a
 * tap. In the star-up popup, Assign sets the id and Show rebuilds everything from the current
 * star; OnUpdate runs Show again while WallData is dirty, so a server push reaches the screen
 * without a new Assign. The lists are filled through renderers set in InitComponent, which index
 * vectors that have to be rebuilt before SetNumItems is called. A tap computes the next star and
 * its cost afresh and does not reuse what was drawn.
 */
#include "home/wall/WallStarDialogs.h"

#include "camp/buildings/CampScreenControls.h"
#include "config/ItemTable.h"
#include "config/SkillTable.h"
#include "config/WallSkinStarTable.h"
#include "config/WallSkinTable.h"
#include "core/ServerNumber.h"
#include "hero/ui/UnitSkill.h"
#include "hero/ui/UnitStarQuality.h"
#include "home/wall/WallData.h"
#include "home/wall/WallHelper.h"
#include "home/wall/WallSkillSelectDialog.h"
#include "item/BuyHelper.h"
#include "item/SystemJumpHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Timers.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/IconLoader.h"
#include "widget/UnitConsumeAsset.h"

namespace home {

namespace detail_WallStarDialogs {

using camp::ScreenAgent;
using platform::uitk::SelectPage;

void ShowStars(hero::UnitStarQuality* stars, std::int32_t star) {
  if (stars) stars->SetStar(star, 0, -1, 0, 0);
}

// The skin's skill at a star: its entry, the last entry past the list, 0 without skills.
std::int32_t SkillAt(const config::WallSkin& skin, std::int32_t star) {
  const std::vector<std::int32_t>& skills = skin.SkillID;
  if (skills.empty()) return 0;
  // Checked before the cast below: a negative star turned into size_t would be huge and pick the
  // last skill, not the first.
  if (star < 0) return skills.front();
  return static_cast<std::size_t>(star) < skills.size() ? skills[static_cast<std::size_t>(star)] : skills.back();
}

std::string TipOrKey(const char* key) { return player::UITextHelper::GetStr(key); }

}  // namespace detail_WallStarDialogs

using namespace detail_WallStarDialogs;

// ---- WallStarUpItem ----

void WallStarUpItem::Register(const std::string& url) {
  // The dialog's renderer finds its rows by dynamic_cast, so this has to run before the list
  // creates cells from this url; cells of another type are skipped there.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<WallStarUpItem>(); });
}

void WallStarUpItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_page", _page);
  f.Control("_stars", _stars, "UnitStarQuality");
  f.Control("_stars2", _stars2, "UnitStarQuality");
  f.Control("_attr", _attr, "GTextField");
  f.Control("_num1", _num1, "GTextField");
  f.Control("_num3", _num3, "GTextField");
  f.Control("_up", _up, "GLoader3D");
}

void WallStarUpItem::Assign(const StarUpData& data, bool init) {
  SelectPage(_page, data.IsStar ? 0 : 1);
  bool changed = false;
  if (data.IsStar) {
    WallText(_attr, player::UITextHelper::GetStr("StarText"));
    const auto before = static_cast<std::int32_t>(data.AdditionValueBefore);
    ShowStars(_stars, before);
    ShowStars(_stars2, static_cast<std::int32_t>(data.AdditionValueAfter));
    // oldStar starts at 0, so a first drawing at star 4 already counts as changed; the init flag
    // is what keeps it silent.
    changed = before != oldStar;
    oldStar = before;
  } else {
    WallText(_attr, player::UITextHelper::GetStr("MasterAttrName", player::UITextHelper::GetAttrName(data.AdditionId, false)));
    const std::string before = player::UITextHelper::GetAttrValue(data.AdditionId, data.AdditionValueBefore);
    // The label's own text is the memory of the last value, so it has to be read before WallText
    // overwrites it. Comparing formatted texts means that a change the format doesn't show plays
    // no effect.
    changed = !_num1 || _num1->Text() != before;
    WallText(_num1, before);
    WallText(_num3, player::UITextHelper::GetAttrValue(data.AdditionId, data.AdditionValueAfter));
  }
  if (changed && init) ShowEffect();
}

void WallStarUpItem::ShowEffect() {
  ++effectsPlayed;
  _hideUp = PlayEffectOnce(_up, EffectSeconds);
}

// ---- WallStarUpDialog ----

void WallStarUpDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Wrap("_wallLoader", _wallLoader);
  f.Control("_stars", _stars, "UnitStarQuality");
  f.Control("_rank", _rank, "UnitQualityLabel");
  f.Control("_name", _name, "GTextField");
  f.Controller("_isMax", _isMax);
  f.Control("_list", _list, "GList");
  f.Wrap("_skill", _skill);
  f.Wrap("_skill2", _skill2);
  f.Control("_skillDesc", _skillDesc, "GTextField");
  f.Control("_skillDesc2", _skillDesc2, "GTextField");
  f.Wrap("_cost", _cost);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Wrap("_btnGet", _btnGet);
}

void WallStarUpDialog::InitComponent() {
  // Binds the described fields with _widget as the root, and comes first because the handlers
  // below attach to those controls.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* row = dynamic_cast<WallStarUpItem*>(cell);
      // _init is read when the cell is drawn, not when the renderer is set, so rows drawn after
      // the first Assign can play their effect.
      if (row && index >= 0 && static_cast<std::size_t>(index) < _attrDatas.size())
        row->Assign(_attrDatas[static_cast<std::size_t>(index)], _init);
    });
  }
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnGet && _btnGet->Content()) _btnGet->Content()->OnClick().Add([this](platform::EventContext&) { OnStarUp(); });
}

void WallStarUpDialog::OnUpdate() {
  core::GameAgentBase* agent = ScreenAgent();
  if (agent && agent->Get<WallData>().IsDirty()) Show();
}

void WallStarUpDialog::Assign(std::int32_t wallId) {
  _wallId = wallId;
  Show();
  // Set only after Show, so the first drawing passes false and no row flashes; later redraws pass
  // true.
  _init = true;
}

void WallStarUpDialog::Show() {
  core::GameAgentBase* agent = ScreenAgent();
  const config::WallSkin* skin = config::WallSkinTable::Instance().Get(_wallId);
  if (!skin || !agent) return;
  const std::int32_t star = WallHelper::GetWallStar(*agent, _wallId);
  const config::WallSkinStar* curStar = WallStarRow(_wallId, star);
  // HeldSum stops at the int's end, where next equals star and both skill buttons show the same
  // skill.
  const std::int32_t next = core::ServerNumber::HeldSum(star, std::int32_t{1});
  const config::WallSkinStar* nextStar = NextStar();
  _curSkillId = SkillAt(*skin, star);
  _nextSkillId = SkillAt(*skin, next);
  // At the top star there is no next row and the vector is left alone, so the last comparison
  // stays visible: after going from star 1 to 2 of 2, the rows for 1 → 2 remain.
  if (curStar && nextStar) {
    _attrDatas.clear();
    _attrDatas.emplace_back(true, 0, curStar->Star, nextStar->Star);
    // Pairs are matched by attribute id: 101,10 against 101,15,102,4 gives 101: 10 → 15 and 102: 0
    // → 4.
    AddComparedPairs(curStar->AttrList, nextStar->AttrList, _attrDatas);
    AddComparedPairs(curStar->AttrBuff, nextStar->AttrBuff, _attrDatas);
  }
  if (_list) _list->SetNumItems(static_cast<int>(_attrDatas.size()));
  for (auto [button, skill, desc] :
       {std::tuple{_skill.get(), _curSkillId, _skillDesc}, std::tuple{_skill2.get(), _nextSkillId, _skillDesc2}}) {
    if (button) {
      button->Assign(skill);
      button->SetDefaultClick(skin);
    }
    // A skill id without a row leaves the description text as it was.
    if (const config::Skill* row = hero::SkillRowOf(skill)) WallText(desc, row->LongDesc);
  }
  WallText(_name, skin->Name);
  if (_rank) _rank->SetQuality(skin->Quality);
  ShowStars(_stars, star);
  // NeedItems holds the item id, then the count; a shorter list has no cost to show.
  const bool hasCost = nextStar && nextStar->NeedItems.size() >= 2;
  if (_cost) {
    _cost->SetVisible(hasCost);
    if (hasCost) {
      const std::int32_t id = nextStar->NeedItems[0];
      _cost->SetItemCom(id, nextStar->NeedItems[1], OwnedOnScreen(id), false, true);
    }
  }
  if (_wallLoader) _wallLoader->SetIcon(skin->ShowModel);
  SelectPage(_isMax, nextStar ? 0 : 1);
  if (_btnGet && nextStar && !nextStar->NeedItems.empty()) {
    const std::vector<std::int32_t>& need = nextStar->NeedItems;
    // Only the main item counts here: 80 of 100 leaves the dot off even if 30 extra items would
    // cover the rest. Without a next star this is skipped and the dot keeps its state.
    _btnGet->SetMode(need.size() < 2 || OwnedOnScreen(need[0]) >= need[1]);
  }
}

const config::WallSkinStar* WallStarUpDialog::NextStar() const {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return nullptr;
  // A star at the int's end has no next one (the held sum is the star itself, whose row is the
  // current one): nothing to raise to.
  const std::int32_t star = WallHelper::GetWallStar(*agent, _wallId);
  const std::int32_t next = core::ServerNumber::HeldSum(star, std::int32_t{1});
  return next == star ? nullptr : WallStarRow(_wallId, next);
}

void WallStarUpDialog::OnStarUp() {
  const config::WallSkinStar* nextStar = NextStar();
  if (!nextStar || nextStar->NeedItems.size() < 2) return;
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  const std::int32_t id = nextStar->NeedItems[0];
  const std::int32_t need = nextStar->NeedItems[1];
  const std::int64_t owned = OwnedOnScreen(id);
  const std::int32_t extraId = nextStar->ExtraItemId;
  // An ExtraItemId below 1 means that the step takes no substitute. The counts are 64-bit, so
  // adding them below can't overflow an int.
  const std::int64_t extra = extraId >= 1 ? OwnedOnScreen(extraId) : 0;
  // With 100 needed, 60 + 30 opens the source dialog, while 80 + 30 goes on to the confirmation.
  if (owned + extra < need) {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, id, need).Forget();
    return;
  }
  // The OK action captures this copy and not the dialog, which may be closed by the time the
  // player answers.
  const std::int32_t wallId = _wallId;
  if (owned >= need) {
    WallHelper::StarUpgradeWall(*agent, wallId);
    return;
  }
  const config::Item* extraRow = config::ItemTable::Instance().Get(extraId);
  // Here owned is below need, so the shortfall is positive: 100 - 80 asks for 20 extra items. The
  // arguments are the shortfall, icon and name, in the order the text's placeholders number them.
  const std::string text =
      player::UITextHelper::GetStr("WallStarUpExTips", static_cast<std::int64_t>(need - owned),
                                   extraRow ? extraRow->Icon : std::string(), extraRow ? extraRow->Name : std::string());
  // A cancel action, though it does nothing, gives the box its cancel button: the player may decline.
  ui::UIHelper::ShowMsgDialog(
      TipOrKey("GlacierGroupConfirmTitle"), text,
      [wallId] {
        // The agent is looked up again because the answer comes later than the tap; without one,
        // OK sends nothing.
        if (core::GameAgentBase* a = ScreenAgent()) WallHelper::StarUpgradeWall(*a, wallId);
      },
      [] {})
      .Forget();
}

// ---- WallStarActiveItem ----

void WallStarActiveItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<WallStarActiveItem>(); });
}

void WallStarActiveItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_star", _star, "UnitStarQuality");
  f.Control("_name2", _name2, "GTextField");
}

void WallStarActiveItem::Assign(const config::WallSkinStar* star, bool isActive) {
  if (!star) return;
  SelectPage(_state, isActive ? 1 : 0);
  ShowStars(_star, star->Star);
  WallText(_name2, star->BuffTip);
}

// ---- WallStarActiveDialog ----

void WallStarActiveDialog::DescribeFields(ui::BindFieldList& f) { f.Control("_buffList", _buffList, "GList"); }

void WallStarActiveDialog::InitComponent() {
  if (!_buffList) return;
  _buffList->SetItemRenderer([this](int index, platform::GObject* cell) {
    auto* item = dynamic_cast<WallStarActiveItem*>(cell);
    if (!item || index < 0 || static_cast<std::size_t>(index) >= _wallStarList.size()) return;
    // A star row a reload took away since the list was counted leaves its line as it is.
    const config::WallSkinStar* row = WallStarRow(_wallId, _wallStarList[static_cast<std::size_t>(index)]);
    // The skin's own star counts as reached: at star 4, milestones 2 and 4 are marked and 5 is
    // not. _star is the value taken at Assign, so a later push shows only after another Assign.
    if (row) item->Assign(row, _star >= row->Star);
  });
}

void WallStarActiveDialog::Assign(std::int32_t wallId) {
  _wallId = wallId;
  core::GameAgentBase* agent = ScreenAgent();
  _star = agent ? WallHelper::GetWallStar(*agent, wallId) : 0;
  const auto rows = config::WallSkinStarTable::Instance().Get(wallId);
  if (!rows.empty()) {
    _wallStarList.clear();
    for (const config::WallSkinStar* row : rows) {
      // Rows 0, 2, 3, 4 and 5 with no tip on 3 give 2, 4, 5; star 0 is dropped even when it has a
      // tip.
      if (row && !row->BuffTip.empty() && row->Star != 0) _wallStarList.push_back(row->Star);
    }
  }
  if (_buffList) _buffList->SetNumItems(static_cast<int>(_wallStarList.size()));
}

}  // namespace home
