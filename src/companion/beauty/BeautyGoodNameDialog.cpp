/*
 * Draws one companion's title progress and the handbook of all titles. Assign is the centre of the
 * title screen: it stores the id, works out the current and next level from the record, then sets
 * the list counts, through which the lists call the Render methods. Those methods read the levels
 * from the fields, so the fields must be set before the counts. Tapping upgrade only sends a
 * request; the new level comes back as a push, which OnUpdate turns into another Assign. Rows and
 * records are looked up at each use instead of being kept.
 */
#include "companion/beauty/BeautyGoodNameDialog.h"

#include "companion/beauty/BeautyData.h"
#include "companion/beauty/BeautyHelper.h"
#include "companion/beauty/BeautyWidgets.h"
#include "config/BeautyGoodAdditionTable.h"
#include "config/BeautyGoodLevelTable.h"
#include "config/BeautyTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "platform/uitk/Controller.h"
#include "widget/ButtonWithRedDot.h"

namespace companion {

namespace detail_BeautyGoodNameDialog {

// Looked up at each use; callers test it for null because there may be no agent.
core::GameAgentBase* TitleAgent() { return core::GameAgentBase::Default(); }

// The number of cells of the title lines and of the requirements.
constexpr int kLines = 2;
// Tied to the switch in RenderRequirement, whose default branch takes every index from 2 on: a
// fourth cell would repeat the count of companions.
constexpr int kRequirements = 3;
// The height of one handbook row in its virtual list.
constexpr float kHandbookRowHeight = 200.0f;

}  // namespace detail_BeautyGoodNameDialog

using namespace detail_BeautyGoodNameDialog;

// ---- BeautyGoodNameDialog ----

platform::Task<bool> BeautyGoodNameDialog::WaitReady() {
  // Assign reads the highest level from the addition table and the names and requirements from the
  // title table, so all three are loaded before the screen counts as ready.
  co_await data::TableHelper::LoadTable<config::BeautyTable, config::BeautyGoodAdditionTable, config::BeautyGoodLevelTable>();
  co_return true;
}

void BeautyGoodNameDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Wrap("_btnUpgrade", _btnUpgrade);
  f.Controller("_tips", _tips);
  f.Controller("_state", _state);
  f.Control("_showProp", _showProp, "UnitGoodNameValueTips");
  f.Control("_curName", _curName, "UnitBeautyQualityNameItem");
  f.Control("_nextName", _nextName, "UnitBeautyQualityNameItem");
  f.Control("_list", _list, "GList");
  f.Control("_propList", _propList, "GList");
  UIDialog::DescribeFields(f);
}

// Handlers and renderers are attached once, before Assign sets any count. They capture only this
// and read beautyId when they run, so showing another companion needs no new registration.
void BeautyGoodNameDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_showProp) _showProp->SetVisible(false);
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnUpgrade && _btnUpgrade->onClick()) {
    _btnUpgrade->onClick()->Add([this](platform::EventContext&) {
      // The server checks the requirements; the red dot shows them.
      if (core::GameAgentBase* agent = TitleAgent()) {
        // Nothing changes locally here. The skill id, gift id and flag are passed as 0, 0 and
        // false.
        BeautyHelper::DoBeautyRequest(*agent, pbproto::BeautyRequestType::BeautyReqGoodLevelUp, beautyId, 0, 0, false);
      }
    });
  }
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* item) { RenderLine(index, item); });
  if (_propList) _propList->SetItemRenderer([this](int index, platform::GObject* item) { RenderRequirement(index, item); });
  if (_showProp && _showProp->_valueList) {
    _showProp->_valueList->SetItemRenderer([this](int index, platform::GObject* item) { RenderStep(index, item); });
  }
}

void BeautyGoodNameDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgentBase* agent = TitleAgent();
  // Assigning the id already shown redraws everything, since the level, the requirements and the
  // red dot may all have moved with the push.
  if (agent && agent->Get<BeautyData>().IsDirty(BeautyFlag::Info)) Assign(beautyId);
}

const pbproto::BeautyInfo* BeautyGoodNameDialog::BeautyInfo() const {
  core::GameAgentBase* agent = TitleAgent();
  // Null for an id below 1 as well as for a companion without a record.
  return agent ? BeautyHelper::GetBeautyInfo(*agent, beautyId) : nullptr;
}

void BeautyGoodNameDialog::Assign(std::int32_t id) {
  // Stored before the checks below, so that when the record is still lacking, the next info push
  // tries again with the same id. An early return leaves the levels and controls as they were.
  beautyId = id;
  core::GameAgentBase* agent = TitleAgent();
  if (agent == nullptr) return;
  const config::Beauty* config = Config();
  const pbproto::BeautyInfo* beautyInfo = BeautyInfo();
  if (config == nullptr || beautyInfo == nullptr) {
    core::Log::Error("[Beauty] the title screen needs the row and the record of " + std::to_string(beautyId));
    return;
  }
  curLevel = beautyInfo->GoodLevel;
  const std::int32_t maxLevel = config::BeautyGoodAdditionTable::Instance().MaxLevel;
  // The server's level may be any int32: compared as is, the next level exists only below the
  // table's highest (no overflow at the int's end).
  isMaxLevel = curLevel >= maxLevel;
  // With a highest level of 10, level 9 gives 10, and both 10 and 2147483647 also give 10.
  // curLevel itself is not clamped.
  nextLevel = isMaxLevel ? maxLevel : curLevel + 1;
  SetBeautyPage(_state, isMaxLevel ? 1 : 0);
  // Must follow the three level fields, which the renderers read. The count is the same on each
  // call; setting it again is what redraws the cells.
  if (_list) _list->SetNumItems(kLines);
  if (_propList) _propList->SetNumItems(kRequirements);
  // A level without a title row leaves its cell showing what it had.
  const auto showName = [](UnitBeautyQualityNameItem* cell, std::int32_t level) {
    const config::BeautyGoodLevel* row = BeautyHelper::GetBeautyGoodNameConfig(level);
    if (cell == nullptr || row == nullptr) return;
    cell->SetQuality(row->Quality);
    cell->SetLevelName(row->Name);
  };
  showName(_curName, curLevel);
  showName(_nextName, nextLevel);
  // Counts the levels where the bonus changes, not all levels: a bonus of 1 up to level 4, 2 up to
  // level 9 and 3 at level 10 makes three steps.
  if (_showProp && _showProp->_valueList) _showProp->_valueList->SetNumItems(static_cast<int>(GoodAdditions().size()));
  if (_btnUpgrade) _btnUpgrade->SetMode(BeautyHelper::CheckBeautyGoodNameRedPoint(*agent, beautyId));
}

const config::Beauty* BeautyGoodNameDialog::Config() const {
  return config::BeautyTable::Instance().IsLoaded() ? BeautyHelper::GetBeautyConfig(beautyId) : nullptr;
}

std::vector<const config::BeautyGoodAddition*> BeautyGoodNameDialog::GoodAdditions() const {
  // An unloaded table gives an empty list, so no step is counted and RenderStep stops at its
  // bounds check.
  return config::BeautyGoodAdditionTable::Instance().IsLoaded() ? BeautyHelper::GetBeautyGoodAdditions(beautyId)
                                                                : std::vector<const config::BeautyGoodAddition*>{};
}

void BeautyGoodNameDialog::RenderLine(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<UnitBeautyNamePropItem*>(item);
  const config::Beauty* config = Config();
  if (!cell || !config) return;
  if (index == 0) {
    cell->SetFirstItemInfo(curLevel, nextLevel);
  } else {
    const config::BeautyGoodAdditionTable& table = config::BeautyGoodAdditionTable::Instance();
    // At the highest title both levels are equal, so the line shows the same bonus twice, and the
    // page set below marks it as the highest.
    cell->SetSecondItemInfo(config->AdditionId, table.GetAdditionValue(beautyId, curLevel),
                            table.GetAdditionValue(beautyId, nextLevel));
    if (cell->_btnTips) {
      // A cell is drawn again on every Assign. Without the clearing, each redraw would add one
      // more handler to the same button.
      cell->_btnTips->OnClick().Clear();
      cell->_btnTips->OnClick().Add([this](platform::EventContext&) { ShowBonusSteps(); });
    }
  }
  cell->SetShowMaxLevelState(isMaxLevel);
}

// Sets what the companion has against the row of the next title: intimacy 200 with 100 needed
// reads "200/100". At the highest title nextLevel stays there, so that title's own requirements
// remain shown.
void BeautyGoodNameDialog::RenderRequirement(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<UnitBeautyPropValueItem*>(item);
  core::GameAgentBase* agent = TitleAgent();
  const config::BeautyGoodLevel* next = BeautyHelper::GetBeautyGoodNameConfig(nextLevel);
  const pbproto::BeautyInfo* beautyInfo = BeautyInfo();
  if (!cell || !agent || !beautyInfo || !next) return;
  cell->SetTextShow(index);
  switch (index) {
    case 0:
      cell->SetGettedText(beautyInfo->Intimacy, next->Intimacy);
      break;
    case 1:
      cell->SetGettedText(beautyInfo->Knowledge, next->Knowledge);
      break;
    default:
      // Counted over the whole account, unlike the two values above, which belong to this
      // companion.
      cell->SetGettedText(BeautyHelper::GetAllUnlockBeautyCount(*agent), next->NeedUnlockBeauty);
      break;
  }
}

void BeautyGoodNameDialog::RenderStep(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<UnitBeautySkillEffect*>(item);
  // A step a reload took away since the list was counted leaves its line as it is.
  const config::Beauty* config = Config();
  const std::vector<const config::BeautyGoodAddition*> steps = GoodAdditions();
  if (!cell || !config || index < 0 || static_cast<std::size_t>(index) >= steps.size()) return;
  const config::BeautyGoodAddition* step = steps[static_cast<std::size_t>(index)];
  cell->SetAttr(config->AdditionId, step->AdditionValue);
  const config::BeautyGoodLevel* title = BeautyHelper::GetBeautyGoodNameConfig(step->Level);
  // A step whose level has no title row is still drawn, with an empty name.
  cell->SetBeautyName(title ? title->Name : std::string());
  // Reaching the level is enough: at level 5 the steps of levels 1 and 5 are active and that of
  // level 10 is not.
  cell->SetIsActive(curLevel >= step->Level);
}

// Only reveals the panel; Assign has already filled its list, and later pushes keep it current
// while it is open.
void BeautyGoodNameDialog::ShowBonusSteps() {
  SetBeautyPage(_tips, 1);
  if (_showProp) _showProp->SetVisible(true);
}

// ---- BeautyHandbookDialog ----

platform::Task<bool> BeautyHandbookDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::BeautyGoodLevelTable>();
  co_return true;
}

void BeautyHandbookDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_showList", _showList, "GList");
  UIDialog::DescribeFields(f);
}

void BeautyHandbookDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_showList == nullptr) return;
  // A virtual list reuses its cells while scrolling, so the renderer must fill a cell from the
  // index alone.
  _showList->SetVirtual(kHandbookRowHeight);
  _showList->SetItemRenderer([](int index, platform::GObject* item) {
    auto* cell = dynamic_cast<UnitBeautyShowWithQualityItem*>(item);
    core::GameAgentBase* agent = TitleAgent();
    const auto& ids = config::BeautyGoodLevelTable::Instance().GetSortedIds();
    // The ids are read at each draw, so the index is checked against the table as it is now and
    // not as it was when OnShow counted it.
    if (!cell || !agent || index < 0 || static_cast<std::size_t>(index) >= ids.size()) return;
    const std::int32_t level = ids[static_cast<std::size_t>(index)];
    const config::BeautyGoodLevel* row = BeautyHelper::GetBeautyGoodNameConfig(level);
    // The companions are matched by title level alone, so those not yet obtained are listed too.
    if (row) cell->Assign(*row, BeautyHelper::GetBeautyGoodLevelList(*agent, level));
  });
}

void BeautyHandbookDialog::OnShow() {
  UIDialog::OnShow();
  // Taken at each showing, so the row count follows the table then loaded.
  if (_showList) _showList->SetNumItems(static_cast<int>(config::BeautyGoodLevelTable::Instance().GetSortedIds().size()));
}

}  // namespace companion
