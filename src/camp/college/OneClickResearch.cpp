/*
 * Lets the player raise a skill by several levels at once, together with the skills it depends on,
 * and pay the research time with speed-up items. Assign takes the skill and its tree, the slider
 * picks the target level, and each change recomputes requirements, costs, time and items into the
 * dialog's fields. The one-click button checks those fields, builds the list of single levels to
 * learn and asks for a confirmation, after which Confirm sends the request. The success dialog
 * opens later, when the skill's level has really risen. A small Tree value hides whether the rules
 * come from the war college or from the home base's service hooks.
 */
#include "camp/college/OneClickResearch.h"

#include <algorithm>
#include <limits>

#include "camp/base/HomeBuildingWidgets.h"
#include "camp/base/TimeViewHelper.h"
#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/SlgItemSpeedDetailDialog.h"
#include "camp/college/WarCollegeResearchDialogs.h"
#include "camp/college/WarCollegeServices.h"
#include "camp/college/WarCollegeWidgets.h"
#include "config/CampAcademySkill.h"
#include "config/CampAcademySkillTable.h"
#include "config/Item.h"
#include "config/ItemTable.h"
#include "config/Talent.h"
#include "core/CompositeFormat.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/AdditionData.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "ui/TextFields.h"
#include "ui/UIHelper.h"
#include "widget/IntSlider.h"

namespace camp {

namespace detail_OneClickResearch {

// The rules of one research tree: the war college's, or the home base's through its slots.
struct Tree {
  // The one piece of state. A Tree is made on the spot wherever it is needed and can be copied
  // into a callback that outlives the dialog.
  bool war = true;

  // Without a home hook each skill counts as not learned. The other home methods likewise answer
  // with 0 or an empty value when their hook is not set.
  std::int32_t Level(std::int32_t id) const {
    if (war) return WarCollegeTalentLevel(id);
    const auto& level = CampServices::Get().homeTalentLevel;
    return level ? level(id) : 0;
  }
  // The learned level as the one-click walk counts from it: refused (as 0) below 0 or at the int's
  // top, where the next level and the walk from it up to a needed level overflow or run billions
  // of steps.
  std::int32_t CountedLevel(std::int32_t id) const {
    return core::ServerNumber::Or<std::int32_t>(Level(id), 0, "learned research level", 0,
                                                std::numeric_limits<std::int32_t>::max() - 1);
  }
  // The result is a flat list of pairs, skill id and needed level. A skill may occur in it more
  // than once, so callers either merge it or check for repeats.
  std::vector<std::int32_t> SkillConditions(std::int32_t id, std::int32_t level) const {
    if (war) return SlgBuildingHelper::GetFrontSkillConditionList(id, level);
    const auto& f = WarCollegeServices::Get().homeFrontSkillConditions;
    return f ? f(id, level) : std::vector<std::int32_t>{};
  }
  std::vector<std::int64_t> Costs(std::int32_t id, std::int32_t level) const {
    if (war) return SlgBuildingHelper::GetFrontSkillCostList(id, level);
    const auto& f = WarCollegeServices::Get().homeFrontSkillCosts;
    return f ? f(id, level) : std::vector<std::int64_t>{};
  }
  // Pairs of building id and needed level, already merged, in the form that CheckBuildings reads.
  std::vector<std::int32_t> BuildingConditions(std::int32_t id, std::int32_t level) const {
    if (war) return SlgBuildingHelper::SelectDiffValueFromList(SlgBuildingHelper::GetFrontBuildingConditionList(id, level));
    const auto& f = CampServices::Get().homeFrontBuildingConditions;
    return SlgBuildingHelper::SelectDiffValueFromList(f ? f(id, level) : std::vector<std::int32_t>{});
  }
  // The war college's table time goes through the after-effect calculation here, while the home
  // hook's seconds are used as they come.
  std::int64_t NeedSeconds(std::int32_t id, std::int32_t level) const {
    if (war) return SlgBuildingHelper::GetAfterEffectCostTime(SlgBuildingHelper::GetFrontSkillCostTime(id, level));
    const auto& f = WarCollegeServices::Get().homeOneClickSeconds;
    return f ? f(id, level) : 0;
  }
  // Takes the moment at which the research would end, not a duration, so the caller adds the
  // current time first.
  std::vector<pbproto::AccelerateItem> AutoSpeedUp(std::int64_t end) const {
    if (war) return SlgBuildingHelper::AutoSpeedUp(end, SpeedUpType::Academy);
    const auto& f = CampServices::Get().homeAutoSpeedUp;
    return f ? f(end) : std::vector<pbproto::AccelerateItem>{};
  }
  std::int32_t BuildingLevel(std::int32_t building) const {
    if (war) return SlgBuildingHelper::GetCampLevel(building);
    const auto& f = CampServices::Get().homeBuildingLevel;
    return f ? f(building) : 0;
  }
  std::string BuildingName(std::int32_t building) const {
    if (war) return SlgBuildingHelper::GetCampName(building);
    const auto& f = WarCollegeServices::Get().homeBuildingName;
    return f ? f(building) : std::string();
  }
  // Reads the row of level 1, so a skill that has not been learned yet has a name too. A missing
  // row gives an empty name.
  std::string Name(std::int32_t id) const {
    if (war) {
      const config::CampAcademySkill* row = SlgBuildingHelper::GetCampAcademySkillConfig(id, 1);
      return row ? row->Name : std::string();
    }
    const config::Talent* row = HomeTalentRow(id, 1);
    return row ? row->Name : std::string();
  }
  // Seconds the chosen items take off, in both modes by their base minutes, without the
  // acceleration bonus that the automatic choice counts.
  static std::int64_t ItemSeconds(const std::vector<pbproto::AccelerateItem>& items) {
    std::int64_t total = 0;
    for (const pbproto::AccelerateItem& e : items) {
      const config::Item* row = config::ItemTable::Instance().Get(e.ItemId);
      // A count near the int's top would overflow the product: it is held at the int64's ends.
      if (row) {
        using N = core::ServerNumber;
        total = N::HeldSum(total, N::HeldProduct<std::int64_t>(N::HeldProduct<std::int64_t>(row->Value1, e.Num), 60));
      }
    }
    return total;
  }
};

// A layout may lack the button, in which case the action is dropped. Otherwise the handler owns
// the action.
void OnTap(platform::GButton* button, std::function<void()> action) {
  if (button) button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

using ui::SetText;

// The list is taken by value because it has to last while the coroutine waits for the dialog. If
// the dialog does not open, nothing is shown.
platform::Task<> OpenSuccess(OneKeyResearchType type, std::vector<std::int32_t> list) {
  auto dialog = co_await ui::UIHelper::OpenDialog<OneClickLearningSuccessDialog>("OneClickLearningSuccessDialog");
  if (dialog) dialog->Assign(type, std::move(list));
}

// Row i takes the values at 2i and 2i + 1: with {501, 3, 502, 1}, row 1 shows skill 502 and level
// 1. A cell of another class, a negative row or a pair cut short leaves the cell as it is.
void RenderLine(OneKeyResearchType type, const std::vector<std::int32_t>& pairs, int i, platform::GObject* cell) {
  auto* line = dynamic_cast<UnitQuestCamp*>(cell);
  const std::size_t at = static_cast<std::size_t>(i) * 2;
  if (!line || i < 0 || at + 1 >= pairs.size()) return;
  line->Assgin(type, pairs[at], pairs[at + 1]);
}

}  // namespace detail_OneClickResearch

namespace ocr = detail_OneClickResearch;

void RegisterOneClickCells() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Slb_MilitaryInstitute/Unit_QuestCamp",
                                                     [] { return std::make_shared<UnitQuestCamp>(); });
  SlgItemSpeedTip::Register("ui://Slb_MilitaryInstitute/Unit_SpeedTip");
}

// ---- skill line ----------------------------------------------------------------------------------

void UnitQuestCamp::ConstructFromResource() {
  // Binding comes first, as it fills studyCom. The wrapper below is built on that component and
  // stays empty when the layout has none.
  ui::UIControlBinding::BindFields(this, this);
  if (studyCom) study = ui::UIObjectWrap<platform::GComponent>::Create<BuffSimpleItem>(studyCom);
}

void UnitQuestCamp::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Control("study", studyCom, "GComponent");
  f.Control("warCollege", warCollege, "UnitWarCollegeStudyIcon");
  f.Control("name", name, "GTextField");
  f.Control("curLevel", curLevel, "GTextField");
  f.Control("toLevel", toLevel, "GTextField");
}

// Shows the current level beside the level needed. Page 0 and the warCollege icon serve the war
// college, page 1 and the study icon the home base. The current level is the stored one, without
// the limits of CountedLevel.
void UnitQuestCamp::Assgin(OneKeyResearchType type, std::int32_t id, std::int32_t to) {
  const ocr::Tree tree{type == OneKeyResearchType::WarCollege};
  platform::uitk::SelectPage(state, tree.war ? 0 : 1);
  ocr::SetText(name, tree.Name(id));
  ocr::SetText(curLevel, std::to_string(tree.Level(id)));
  if (tree.war) {
    if (warCollege) warCollege->Assign(id, true);
  } else if (study) {
    study->Assign(id, true);
  }
  ocr::SetText(toLevel, std::to_string(to));
}

void OneClickCostList::Assign(std::vector<std::int64_t> levelUpCost) {
  _levelUpCost = std::move(levelUpCost);
  // Each cost takes two values, so {1, 100, 2, 50} makes two cells.
  if (Content()) Content()->SetNumItems(static_cast<int>(_levelUpCost.size() / 2));
}

// ---- one-click dialog ----------------------------------------------------------------------------

void OneClickResearchDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Controller("timeEnough", timeEnough);
  f.Controller("haveCount", haveCount);
  f.Control("list", list, "GList");
  f.Wrap("slider", slider);
  f.Control("fastTip", fastTip, "SlgItemSpeedTip");
  f.Control("tipsBtn", tipsBtn, "GButton");
  f.Control("backBtn", backBtn, "GButton");
  f.Control("oneKeyBtn", oneKeyBtn, "GButton");
  f.Control("costList", costListControl, "GList");
  f.Control("showName", showName, "GTextField");
  f.Control("showLevel", showLevel, "GTextField");
  f.Control("showToLevel", showToLevel, "GTextField");
  f.Control("needTime", needTime, "GTextField");
  f.Control("getLevel", getLevel, "GTextField");
  f.Control("study", studyCom_, "GComponent");
  f.Control("warCollege", warCollege, "UnitWarCollegeStudyIcon");
  UIDialog::DescribeFields(f);
}

void OneClickResearchDialog::InitComponent() {
  ocr::OnTap(backBtn, [this] { Close(); });
  if (fastTip) fastTip->SetVisible(false);
  if (slider) slider->SetChange([this] { OnSliderChange(); });
  ocr::OnTap(tipsBtn, [this] { ShowFastTip(); });
  ocr::OnTap(oneKeyBtn, [this] { ClickOneKey(); });
  // The renderer reads curType and showSkillList when a cell is drawn, not now. Both must
  // therefore be up to date before the list's item count is set.
  if (list) list->SetItemRenderer([this](int i, platform::GObject* cell) { ocr::RenderLine(curType, showSkillList, i, cell); });
  if (costListControl) costList = ui::UIObjectWrap<platform::GList>::Create<OneClickCostList>(costListControl);
  if (studyCom_) study = ui::UIObjectWrap<platform::GComponent>::Create<BuffSimpleItem>(studyCom_);
}

platform::Task<bool> OneClickResearchDialog::WaitReady() {
  // Opened from a skill's panel the tree is loaded already (the load skips it); any other opener
  // would otherwise find no levels and offer a slider of none.
  co_await data::TableHelper::LoadTable<config::CampAcademySkillTable>();
  co_return true;
}

void OneClickResearchDialog::OnUpdate() {
  core::GameAgentBase* agent = ScreenAgent();
  // An id of 0 means that Assign has not run yet, so there is nothing to recompute.
  if (!agent || talentId == 0) return;
  // A change in what the player owns can alter which costs are covered and which items are chosen.
  // The target level and the slider stay as the player set them.
  if (agent->Get<player::MoneyData>().IsDirty()) {
    ShowLists();
    ShowTimeAndItems();
  }
}

void OneClickResearchDialog::Assign(std::int32_t id, OneKeyResearchType type) {
  talentId = id;
  curType = type;
  platform::uitk::SelectPage(state, IsWarCollege() ? 0 : 1);
  // The counted level is below the int's top, so the next level, curLevel + 1, cannot overflow.
  curLevel = ocr::Tree{IsWarCollege()}.CountedLevel(id);
  toLevel = curLevel;
  ShowLists();
  ShowTimeAndItems();
  ShowSlider();
  ShowBaseInfo();
}

// With level 3 learned and 8 reachable, the slider covers 5 steps and starts at 1, which makes the
// target 4. The target is written after the slider has been set, so it ends at curLevel + 1
// whatever a change callback did in between.
void OneClickResearchDialog::ShowSlider() {
  fixedMaxLevel = SlgBuildingHelper::GetCurCanUpToMaxLevel(talentId, IsWarCollege());
  if (slider) {
    slider->SetMax(fixedMaxLevel - curLevel, 1);
    slider->SetNum(1);
  }
  toLevel = curLevel + 1;
  ShowLevels();
}

void OneClickResearchDialog::OnSliderChange() {
  const std::int32_t v = slider ? slider->GetNum() : 1;
  // The slider counts steps above the current level, so 2 at level 3 asks for the buildings that
  // level 5 needs.
  buildingList = ocr::Tree{IsWarCollege()}.BuildingConditions(talentId, curLevel + v);
  // When a building is too low, the target stays at the last accepted level and CheckBuildings
  // shows the tip. buildingList keeps the refused requirements, so ClickOneKey tests them again.
  if (buildingList.empty() || CheckBuildings(buildingList)) toLevel = curLevel + v;
  ShowLists();
  ShowTimeAndItems();
}

void OneClickResearchDialog::ShowLists() {
  const ocr::Tree tree{IsWarCollege()};
  // The unmerged list is kept because ClickOneKey expands it into single levels. The merged
  // skillList goes to the success dialog, and showSkillList is the same list without the chosen
  // skill, which has its own place on the screen.
  notHandleSkillList = tree.SkillConditions(talentId, toLevel);
  upgradeCostList = tree.Costs(talentId, toLevel);
  skillList = SlgBuildingHelper::SelectDiffValueFromList(notHandleSkillList);
  showSkillList = SlgBuildingHelper::GetSkillListExceptCurId(talentId, skillList);
  upgradeCostListFinal = SlgBuildingHelper::AddDiffValueFromList(upgradeCostList);
  if (costList) costList->Assign(upgradeCostListFinal);
  if (list) list->SetNumItems(static_cast<int>(showSkillList.size() / 2));
  // Page 0 is for a target that needs no other skill.
  platform::uitk::SelectPage(haveCount, showSkillList.empty() ? 0 : 1);
}

// Needs toLevel to be settled. The needed time is computed first, then the items for it, then the
// seconds those items cover, as each step uses the one before.
void OneClickResearchDialog::ShowTimeAndItems() {
  const ocr::Tree tree{IsWarCollege()};
  oneKeyNeedTime = tree.NeedSeconds(talentId, toLevel);
  // The time may be held at the int64's top (a study rate near zero): sums and ticks stay held too.
  accelerateItemList =
      tree.AutoSpeedUp(core::ServerNumber::HeldSum<std::int64_t>(net::ServerTimeHelper::unixTime(), oneKeyNeedTime));
  ocr::SetText(needTime, TimeViewHelper::GetTimeTextSec(
                             core::ServerNumber::HeldProduct<std::int64_t>(oneKeyNeedTime, TimeViewHelper::TicksPerSecond)));
  itemCostTime = tree.ItemSeconds(accelerateItemList);
  // Equal is enough: 1200 seconds of items cover a need of 1200 but not of 1201. Where no time is
  // needed, no items are needed either.
  platform::uitk::SelectPage(timeEnough, itemCostTime >= oneKeyNeedTime ? 1 : 0);
  ShowLevels();
}

void OneClickResearchDialog::ShowLevels() {
  ocr::SetText(showLevel, std::to_string(curLevel));
  ocr::SetText(showToLevel, std::to_string(toLevel));
}

void OneClickResearchDialog::ShowBaseInfo() {
  const ocr::Tree tree{IsWarCollege()};
  ocr::SetText(showName, tree.Name(talentId));
  if (IsWarCollege()) {
    if (warCollege) warCollege->Assign(talentId, false);
  } else if (study) {
    study->Assign(talentId, false);
  }
  ocr::SetText(getLevel, std::to_string(curLevel));
}

void OneClickResearchDialog::ShowFastTip() {
  if (!fastTip) return;
  fastTip->SetVisible(true);
  // Hands over the address of the dialog's own list and not of a local one, which would be gone
  // when this method returns.
  fastTip->Assign(&accelerateItemList);
}

// Stops at the first building that is too low and names it in a tip, so the player sees one
// message at a time. With {10101, 3} and that building at level 2 the result is false. An empty
// list passes.
bool OneClickResearchDialog::CheckBuildings(const std::vector<std::int32_t>& buildings) {
  const ocr::Tree tree{IsWarCollege()};
  for (std::size_t i = 0; i + 1 < buildings.size(); i += 2) {
    if (buildings[i + 1] > tree.BuildingLevel(buildings[i])) {
      ui::UIHelper::ShowTip(
          player::UITextHelper::GetStr("BuildingLevelNotEnough", tree.BuildingName(buildings[i]), buildings[i + 1]))
          .Forget();
      return false;
    }
  }
  return true;
}

// The checks run in the order costs, time, buildings, and the first that fails ends the tap with
// its own hint. Nothing is sent from here: the level lists are prepared and wait for Confirm.
void OneClickResearchDialog::ClickOneKey() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  if (OpenSourceOfShortCost(*agent, upgradeCostListFinal)) return;
  if (itemCostTime < oneKeyNeedTime) {
    ui::UIHelper::ShowTipWithKey("ItemCostTimeNotEnough");
    return;
  }
  if (!CheckBuildings(buildingList)) return;

  std::string text = player::UITextHelper::GetStr("OneClickResearchTipFront");
  for (const pbproto::AccelerateItem& e : accelerateItemList) {
    const config::Item* row = config::ItemTable::Instance().Get(e.ItemId);
    // An item without a row has no icon to show and is left out of the text.
    if (!row) continue;
    text += "<img src=" + row->Icon + " width='80' height='80'/>x" + player::UITextHelper::GetMoney(e.Num) + ",";
  }
  text += player::UITextHelper::GetStr("OneClickResearchTipEnd");

  const ocr::Tree tree{IsWarCollege()};
  // The lists are members that survive a declined question, so a second tap must start them
  // afresh.
  skillUpWarCollegeList.clear();
  skillUpStudyTechList.clear();
  for (std::size_t i = 0; i + 1 < notHandleSkillList.size(); i += 2) {
    const std::int32_t skill = notHandleSkillList[i];
    // Turns a needed level into single steps: a skill at 1 that must reach 3 gives entries for 2
    // and 3. A skill already at or above the needed level gives none.
    for (std::int32_t lv = tree.CountedLevel(skill) + 1; lv <= notHandleSkillList[i + 1]; ++lv) {
      if (IsWarCollege()) {
        // The same skill can be required twice at different levels. With {501, 2, 501, 3} and
        // level 1 learned, the second pair would add level 2 again, and only its level 3 is new.
        const bool seen = std::any_of(skillUpWarCollegeList.begin(), skillUpWarCollegeList.end(),
                                      [&](const pbproto::CampAcademySkill& e) { return e.Id == skill && e.Level == lv; });
        if (seen) continue;
        pbproto::CampAcademySkill entry;
        entry.Id = skill;
        entry.Level = lv;
        skillUpWarCollegeList.push_back(entry);
      } else {
        const bool seen = std::any_of(skillUpStudyTechList.begin(), skillUpStudyTechList.end(),
                                      [&](const pbproto::TalentInfo& e) { return e.ID == skill && e.Level == lv; });
        if (seen) continue;
        pbproto::TalentInfo entry;
        entry.ID = skill;
        entry.Level = lv;
        skillUpStudyTechList.push_back(entry);
      }
    }
  }
  // Ordered by skill and then by level, so the steps of one skill stand together and rise. The
  // home list below is ordered in the same way.
  std::sort(skillUpWarCollegeList.begin(), skillUpWarCollegeList.end(),
            [](const pbproto::CampAcademySkill& a, const pbproto::CampAcademySkill& b) {
              return a.Id != b.Id ? a.Id < b.Id : a.Level < b.Level;
            });
  std::sort(
      skillUpStudyTechList.begin(), skillUpStudyTechList.end(),
      [](const pbproto::TalentInfo& a, const pbproto::TalentInfo& b) { return a.ID != b.ID ? a.ID < b.ID : a.Level < b.Level; });
  auto self = std::static_pointer_cast<OneClickResearchDialog>(shared_from_this());
  // The message box can still be open after this dialog has closed. A weak pointer turns a late OK
  // into nothing, where a captured this would point to a destroyed object.
  std::weak_ptr<OneClickResearchDialog> weak = self;
  ui::UIHelper::ShowMsgDialog(
      player::UITextHelper::GetStr("GlacierGroupConfirmTitle"), text,
      [weak] {
        if (auto dialog = weak.lock()) dialog->Confirm();
      },
      [] {})
      .Forget();
}

void OneClickResearchDialog::Confirm() {
  core::GameAgentBase* agent = ScreenAgent();
  // Looked up again, as time has passed between the tap and the answer to the question.
  if (!agent) return;
  const bool hasLevels = IsWarCollege() ? !skillUpWarCollegeList.empty() : !skillUpStudyTechList.empty();
  if (IsWarCollege()) {
    SlgBuildingHelper::ReqTalent(*agent, pbproto::CampAcademyRequestType::CampAcademyReqQuickLearn, talentId, &accelerateItemList,
                                 &skillUpWarCollegeList);
  } else if (const auto& req = WarCollegeServices::Get().reqHomeQuickLearn) {
    req(talentId, accelerateItemList, skillUpStudyTechList);
  }
  // The success dialog is announced only if there are levels to learn, skills to list and items to
  // spend.
  if (hasLevels && !skillList.empty() && !accelerateItemList.empty()) {
    // The result opens from the push that raised the chosen skill, not as the request leaves.
    const ocr::Tree tree{IsWarCollege()};
    // Everything the watch needs is copied, because the dialog closes right below and must not be
    // reached from the callbacks. If the skill was at 3, the success dialog opens once its level
    // reads 4 or more.
    const std::int32_t id = talentId;
    const std::int32_t before = curLevel;
    WarCollegeResultWatch::Expect([tree, id, before] { return tree.Level(id) > before; },
                                  [type = curType, list = skillList] { ocr::OpenSuccess(type, list).Forget(); });
  }
  Close();
}

// ---- success dialog ------------------------------------------------------------------------------

void OneClickLearningSuccessDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("list", list, "GList");
  f.Controller("state", state);
  f.Controller("quantity", quantity);
  UIDialog::DescribeFields(f);
}

void OneClickLearningSuccessDialog::InitComponent() {
  // Draws with the same line renderer as the one-click dialog, but lists all the skills, the
  // chosen one included where skillList holds it.
  if (list) list->SetItemRenderer([this](int i, platform::GObject* cell) { ocr::RenderLine(curType, skillList, i, cell); });
}

// The type and the pairs are stored before the item count is set, since drawing the cells reads
// them.
void OneClickLearningSuccessDialog::Assign(OneKeyResearchType type, std::vector<std::int32_t> pairs) {
  curType = type;
  skillList = std::move(pairs);
  // The page is the enum's own number, so the order of the controller's pages has to follow the
  // order of OneKeyResearchType.
  platform::uitk::SelectPage(state, static_cast<int>(type));
  const auto count = static_cast<int>(skillList.size() / 2);
  if (list) list->SetNumItems(count);
  // The page depends on how many lines there are: 0 for none or one, 1 for exactly two, 2 for
  // three or more.
  platform::uitk::SelectPage(quantity, count < 2 ? 0 : (count == 2 ? 1 : 2));
}

}  // namespace camp
