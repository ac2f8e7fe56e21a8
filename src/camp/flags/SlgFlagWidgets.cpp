/*
 * Draws the small cells the camp flag screens share, prices and runs a flag's next step, and holds
 * the one star-up still waited for. Cells come from the UI package once RegisterFlagWidgets has
 * run; they bind their children first and are then filled through Assign. Lists backed by a config
 * table keep ids, not row pointers, and look the row up again for each line drawn. Compute turns a
 * flag and its step row into a FlagStep, and Run acts on that result without pricing again. The
 * star-up watch is a single process-wide slot, filled by Expect and emptied by Check or Clear.
 */
#include "camp/flags/SlgFlagWidgets.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/SlgBTownGateData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/flags/SlgFlagInfoDialog.h"
#include "config/CampFlagStarTable.h"
#include "config/ItemTable.h"
#include "config/SlgBuffTable.h"
#include "config/SystemTipTable.h"
#include "config/rules/Camp.h"
#include "core/CompositeFormat.h"
#include "core/Log.h"
#include "item/BuyHelper.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace camp {

namespace detail_SlgFlagWidgets {

// One class can stand behind several package items. The list renderers find their cells by
// dynamic_cast to these classes and skip anything else, so an item missing from its list of urls
// would stay undrawn without an error.
template <class T>
void RegisterFor(std::initializer_list<const char*> urls) {
  for (const char* url : urls) {
    platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
  }
}

const config::SlgBuff* Buff(std::int32_t skillId) { return config::SlgBuffTable::Instance().Get(skillId); }

// Without a screen agent the stock reads as 0, so a cost with a positive need then counts as not
// covered.
std::int64_t Stock(std::int32_t itemId) {
  core::GameAgentBase* agent = ScreenAgent();
  return agent ? item::BuyHelper::GetMoneyNum(*agent, itemId) : 0;
}

}  // namespace detail_SlgFlagWidgets

using namespace detail_SlgFlagWidgets;

// Has to run before the first of these items is created, since the class is chosen when the
// package makes the object.
void RegisterFlagWidgets() {
  RegisterFor<UnitFlagStarItem>({"ui://Slb_TownGate/Unit_Star", "ui://SlgCustomization/Unit_Star"});
  RegisterFor<SlgFlagSkillIcon>({"ui://Slb_TownGate/Unit_SkillIconLarge", "ui://Slb_TownGate/Unit_Skill"});
  RegisterFor<SlgFlagSkillItem>(
      {"ui://Slb_TownGate/Unit_SkillInfo2", "ui://Slb_TownGate/Unit_SkillEffect", "ui://Slb_TownGate/Unit_SkillInfo"});
  RegisterFor<UnitFlagAttrItem>({"ui://Slb_Common/Unit_InfoList2", "ui://Slb_TownGate/Unit_Info",
                                 "ui://Slb_TownGate/Unit_Upgrade2", "ui://RankList/Unit_attribute",
                                 "ui://Slb_TownGate/Unit_GetInfo"});
  RegisterFor<SlgFlagStarPopup>({"ui://Slb_TownGate/Unit_StarInfoTip"});
  RegisterFor<SLGFlagStarPopupItem>({"ui://Slb_TownGate/Unit_StarInfoList"});
}

// ---- UnitFlagStarItem ----

void UnitFlagStarItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void UnitFlagStarItem::SetStarStyle(std::int32_t style) { platform::uitk::SelectPage(state, style); }

// ---- SlgFlagStarComp ----

void SlgFlagStarComp::InitComponent() {
  if (Content()) Content()->SetItemRenderer([this](int i, platform::GObject* item) { StarRender(i, item); });
}

void SlgFlagStarComp::Assign(std::int32_t star, std::int32_t activeStyle, std::int32_t unActiveStyle) {
  // The three fields are stored before the count is set, because setting the count draws the stars
  // and StarRender reads them. Setting five again also redraws, which is how a reused row gets its
  // new stars.
  _star = star;
  _activeStyle = activeStyle;
  _unActiveStyle = unActiveStyle;
  // Always five stars, whatever the flag's highest star.
  if (Content()) Content()->SetNumItems(5);
}

void SlgFlagStarComp::StarRender(int index, platform::GObject* item) {
  auto* star = dynamic_cast<UnitFlagStarItem*>(item);
  if (!star) return;
  // With _star at 2, indexes 0 and 1 take the active style and 2 to 4 the other one. A count above
  // five lights all five, and zero or less lights none.
  star->SetStarStyle(index < _star ? _activeStyle : _unActiveStyle);
}

// ---- SlgFlagSkillIcon ----

void SlgFlagSkillIcon::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void SlgFlagSkillIcon::SetIcon(std::string icon) {
  if (_icon) _icon->SetUrl(std::move(icon));
}

void SlgFlagSkillIcon::Show(std::int32_t skillId) {
  const config::SlgBuff* buff = Buff(skillId);
  // An unknown skill sets an empty url, so a reused cell does not go on showing the icon of its
  // previous skill.
  SetIcon(buff ? buff->Icon : std::string());
}

// ---- SlgFlagSkillItem ----

void SlgFlagSkillItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void SlgFlagSkillItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title, "GTextField");
  f.Control("_description", _description, "GTextField");
  f.Control("_skillIcon", _skillIcon, "SlgFlagSkillIcon");
}

void SlgFlagSkillItem::Assign(std::int32_t skillId) {
  const config::SlgBuff* buff = Buff(skillId);
  SetFlagText(_title, buff ? buff->Name : std::string());
  SetFlagText(_description, buff ? buff->Desc : std::string());
  // The icon cell gets the id, not the row, and does its own lookup; an unknown id blanks all
  // three parts alike.
  if (_skillIcon) _skillIcon->Show(skillId);
}

// ---- UnitFlagAttrItem ----

void UnitFlagAttrItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void UnitFlagAttrItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title, "GTextField");
  f.Control("_cur", _cur, "GTextField");
  f.Control("_next", _next, "GTextField");
}

std::string UnitFlagAttrItem::AttrName(std::int32_t attrId) {
  using player::UITextHelper;
  return UITextHelper::IsMixedAttr(attrId) ? UITextHelper::GetMixedAttrName(attrId, false)
                                           : UITextHelper::GetAttrName(attrId, false);
}

// Makes the same choice between mixed and hero attribute as AttrName. The two must stay in step,
// or a line would pair the name of one kind with the number format of the other.
std::string UnitFlagAttrItem::AttrValue(std::int32_t attrId, double value) {
  using player::UITextHelper;
  return UITextHelper::IsMixedAttr(attrId) ? UITextHelper::GetMixedAttrValue(attrId, value)
                                           : UITextHelper::GetAttrValue(attrId, value);
}

// Leaves _next alone, so a cell filled by AssignTwoValue before keeps its old second value.
void UnitFlagAttrItem::Assign(std::int32_t attrId, double value) {
  SetFlagText(_title, AttrName(attrId));
  SetFlagText(_cur, "+" + AttrValue(attrId, value));
}

void UnitFlagAttrItem::AssignTwoValue(std::int32_t attrId, double cur, double next) {
  SetFlagText(_title, AttrName(attrId));
  SetFlagText(_cur, AttrValue(attrId, cur));
  SetFlagText(_next, AttrValue(attrId, next));
}

// ---- SlgFlagAttrComp ----

void SlgFlagAttrComp::DescribeFields(ui::BindFieldList& f) {
  f.Control("_heroAttrList", _heroAttrList, "GList");
  f.Controller("_activeState", _activeState);
}

void SlgFlagAttrComp::InitComponent() {
  if (_heroAttrList) _heroAttrList->SetItemRenderer([this](int i, platform::GObject* item) { RenderAttr(i, item); });
}

void SlgFlagAttrComp::Assign(const config::CampFlagStar* config) {
  // The ids go in before the count is set, as RenderAttr finds its row through them.
  _flagId = config ? config->ID : 0;
  _star = config ? config->Star : 0;
  // AttrList is flat, an id followed by its value: {7, 2, 3, 4} has size 4 and makes two lines. An
  // odd number left at the end gets no line.
  if (_heroAttrList) _heroAttrList->SetNumItems(config ? static_cast<int>(config->AttrList.size() / 2) : 0);
  // Page 1 is selected only where the controller has a second page.
  if (_activeState && _activeState->PageCount() > 1) _activeState->SetSelectedIndex(1);
}

const config::CampFlagStar* SlgFlagAttrComp::Config() const {
  return _flagId != 0 && config::CampFlagStarTable::Instance().IsLoaded() ? SlgBuildingHelper::GetFlagStarConfig(_flagId, _star)
                                                                          : nullptr;
}

void SlgFlagAttrComp::RenderAttr(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<platform::GComponent*>(item);
  // A row a reload took away (or shortened) since the list was counted leaves its line as it is.
  const config::CampFlagStar* row = Config();
  if (!row || !cell || index < 0 || static_cast<std::size_t>(2 * index + 1) >= row->AttrList.size()) return;
  // The list holds doubles because of the values, so the id has to be cast back to an integer.
  const auto id = static_cast<std::int32_t>(row->AttrList[2 * index]);
  const double value = row->AttrList[2 * index + 1];
  // Every id is named as a mixed attribute here, without the hero attribute fallback.
  SetFlagText(dynamic_cast<platform::GTextField*>(cell->GetChild("title")), player::UITextHelper::GetMixedAttrName(id, false));
  SetFlagText(dynamic_cast<platform::GTextField*>(cell->GetChild("cur")),
              "+" + player::UITextHelper::GetMixedAttrValue(id, value));
}

// ---- SLGFlagStarPopupItem ----

void SLGFlagStarPopupItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void SLGFlagStarPopupItem::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_starComp", _starComp);
  f.Control("_desc", _desc, "GTextField");
}

void SLGFlagStarPopupItem::Assign(const config::CampFlagStar& config) {
  // Page 1 of each star is its lit look here and page 0 its unlit one.
  if (_starComp) _starComp->Assign(config.Star, 1, 0);
  const config::SlgBuff* buff = Buff(config.SlgSkill);
  SetFlagText(_desc, buff ? buff->Desc : std::string());
}

// ---- SlgFlagStarPopup ----

void SlgFlagStarPopup::ConstructFromResource() {
  // Binding comes first because it fills _list, which the next line needs.
  ui::UIControlBinding::BindFields(this, this);
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* item) { ItemRender(i, item); });
}

void SlgFlagStarPopup::Assign(std::int32_t flagId) {
  _flagId = flagId;
  if (_list) _list->SetNumItems(static_cast<int>(Stars().size()));
}

// Assign counts with this and ItemRender indexes into it, so null rows are dropped in one place
// and both agree on the positions. The row pointers are for use at once; keeping them would
// outlast a table reload.
std::vector<const config::CampFlagStar*> SlgFlagStarPopup::Stars() const {
  std::vector<const config::CampFlagStar*> stars;
  const config::CampFlagStarTable& table = config::CampFlagStarTable::Instance();
  if (_flagId == 0 || !table.IsLoaded()) return stars;
  for (const config::CampFlagStar* row : table.Get(_flagId)) {
    if (row) stars.push_back(row);
  }
  return stars;
}

void SlgFlagStarPopup::ItemRender(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<SLGFlagStarPopupItem*>(item);
  // A star a reload took away since the list was counted leaves its line as it is.
  const std::vector<const config::CampFlagStar*> stars = Stars();
  // The index is a position among the rows present, not a star number.
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= stars.size()) return;
  cell->Assign(*stars[static_cast<std::size_t>(index)]);
}

// ---- SlgFlagStepCost ----

FlagStep SlgFlagStepCost::Compute(const pbproto::CampFlagInfo& flag, const config::CampFlagStar* row,
                                  const FlagStepControls& view) {
  FlagStep step;
  // Run only tests this pointer for null. At the highest star it is null and isEnough stays false.
  step.row = row;
  step.flag = flag;
  step.flagUniversalItemCount = 0;
  // Page 1 of the highest-star controller hides the cost and the step button.
  platform::uitk::SelectPage(view.starMax, row ? 0 : 1);
  if (!row) return step;
  if (row->NeedItems.size() < 2) {
    // A step without a cost pair costs nothing.
    step.isEnough = true;
    // The icon and label are blanked so that the price of an earlier step does not linger.
    if (view.costIcon) view.costIcon->SetUrl("");
    SetFlagText(view.costLabel, "");
    return step;
  }
  // The first number is the item id and the second its count; numbers after the pair are not read.
  step.costItem = row->NeedItems[0];
  step.need = row->NeedItems[1];
  const std::int64_t have = Stock(step.costItem);
  if (view.costIcon) view.costIcon->SetUrl(item::ItemHelper::GetIcon(step.costItem).value_or(""));
  step.isEnough = have >= step.need;
  if (flag.Active && have < step.need) {
    // Only a raise of an active flag may make up missing cost items with universal flag items.
    if (const config::Item* costRow = config::ItemTable::Instance().Get(step.costItem)) {
      // Value2 is the price of one missing cost item in universal items. With a need of 5, a stock
      // of 3 and a Value2 of 2, the gap of 2 costs 4. The product is taken in 64 bits.
      const std::int64_t universal = static_cast<std::int64_t>(costRow->Value2) * (step.need - have);
      if (Stock(config::ParameterTable::CampFlagUniversalItem) >= universal) {
        step.isEnough = true;
        step.flagUniversalItemCount =
            static_cast<std::int32_t>(std::min<std::int64_t>(universal, std::numeric_limits<std::int32_t>::max()));
      }
    }
  }
  // The colour follows the player's own stock, not isEnough: 3 of 5 stays red even when universal
  // items cover the gap.
  const char* format = have >= step.need ? "{0}/{1}" : "[color=#f74646]{0}[/color]/{1}";
  SetFlagText(view.costLabel, core::CompositeFormat::Format(format, have, step.need));
  return step;
}

// The order of the checks matters: a cost not covered ends here before either callback can run,
// and the universal count is looked at only for an active flag. Empty callbacks are allowed.
void SlgFlagStepCost::Run(const FlagStep& step, const std::function<void()>& activate, std::function<void()> starUp) {
  if (!step.row) return;
  if (!step.isEnough) {
    if (core::GameAgentBase* agent = ScreenAgent()) {
      // The dialog gets the whole need as its target, not just the missing part.
      item::SystemJumpHelper::OpenItemSourceDialog(*agent, step.costItem, step.need).Forget();
    }
    return;
  }
  if (!step.flag.Active) {
    if (activate) activate();
    return;
  }
  if (step.flagUniversalItemCount < 1) {
    if (starUp) starUp();
    return;
  }
  const config::Item* universal = config::ItemTable::Instance().Get(config::ParameterTable::CampFlagUniversalItem);
  const auto& tips = config::SystemTipTable::Instance();
  const std::string content =
      core::CompositeFormat::Format(tips.Get(config::SystemTipID::SlgFlagStarTipsMsg), step.flagUniversalItemCount,
                                    universal ? universal->Name : std::string(), universal ? universal->Icon : std::string());
  // The answer comes after Run has returned, so starUp is moved into the lambda, while activate is
  // called at once and can stay a reference.
  ui::UIHelper::ShowMsgDialog(tips.Get(config::SystemTipID::SlgFlagStarTipsTitle), content, [starUp = std::move(starUp)] {
    if (starUp) starUp();
  }).Forget();
}

// ---- FlagStarUpWatch ----

namespace detail_SlgFlagWidgets {
// The one star-up expected: the flag as it was and the screen that sent it.
struct StarUpExpectation {
  pbproto::CampFlagInfo flag;
  FlagStarUpWatch::Asker asker = FlagStarUpWatch::Asker::InfoScreen;
};
// Returns a reference to the slot itself, so callers fill and empty it through this. As a
// function-local static it is built on first use.
std::optional<StarUpExpectation>& Expected() {
  static std::optional<StarUpExpectation> expected;
  return expected;
}
}  // namespace detail_SlgFlagWidgets

// A second call replaces the earlier expectation; there is no queue.
void FlagStarUpWatch::Expect(const pbproto::CampFlagInfo& flag, Asker asker) { Expected() = StarUpExpectation{flag, asker}; }

void FlagStarUpWatch::Check() {
  auto& expected = Expected();
  core::GameAgentBase* agent = ScreenAgent();
  // Without an agent the expectation is kept for a later check.
  if (!expected || !agent) return;
  const pbproto::CampFlagInfo now = SlgBuildingHelper::GetFlag(*agent, expected->flag.Id);
  // Only a higher star counts. For a flag sent at star 1, a push still showing star 1 keeps the
  // wait going and one showing star 2 ends it.
  if (now.Star <= expected->flag.Star) return;
  // Copied out first because the reset destroys the stored flag. The slot is empty before the
  // dialog opens, so another check cannot open it twice for one star-up.
  const pbproto::CampFlagInfo before = expected->flag;
  expected.reset();
  SlgFlagUpgradeDialog::Open(before).Forget();
}

void FlagStarUpWatch::Clear() { Expected().reset(); }

void FlagStarUpWatch::Clear(Asker asker) {
  if (Expected() && Expected()->asker == asker) Expected().reset();
}

bool FlagStarUpWatch::Pending() { return Expected().has_value(); }

}  // namespace camp
