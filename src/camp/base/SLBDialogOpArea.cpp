/*
 * Fills the four work lists over the base map (build queue, research, training, march teams) and
 * the chapter progress panel. Showing the area installs the list callbacks and refills every list;
 * after that, Update refills a list when data behind it is flagged as changed, then steps the rows
 * on screen. The refill methods store their results in members such as _workList, warCollegeLevel
 * and _unlockCoachCount, and the item callbacks read those members by index, so they must be set
 * before the item count. Research rows derive their progress from a start and an end on the server
 * clock.
 */
#include "camp/base/SLBDialogOpArea.h"

#include <algorithm>

#include "camp/base/HomeBuildingRules.h"
#include "camp/base/SLBDialog.h"
#include "camp/base/SlgOpWorkItems.h"
#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBCoachData.h"
#include "camp/buildings/SlgBLevelData.h"
#include "camp/buildings/SlgBWarCollegeData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "config/CampAcademySkill.h"
#include "config/SlgChapterTable.h"
#include "config/TalentTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "data/params/CampBase.h"
#include "modes/chapter/ChapterHelper.h"
#include "modes/lineup/TeamScreenServices.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/building.pb.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/AdditionData.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/MoreExtList.h"
#include "widget/TimeFields.h"
#include "worldmap/model/SlgData.h"

namespace camp {

namespace detail_SLBDialogOpArea {

using H = SlgBuildingHelper;
namespace P = data::ClientParameterFields;

std::int64_t OaNow() { return net::ServerTimeHelper::unixTime(); }

// Centres the open and visible base screen on a building.
void OaPointTo(std::int32_t buildId) {
  // The dialog is looked up at each tap instead of being captured, so a row holds no pointer to
  // the screen. A tap does nothing while the screen is closed, hidden or of another type.
  auto base = std::dynamic_pointer_cast<SLBDialog>(ui::UIDialogManager::Instance().GetDialog("SLBDialog"));
  if (base && base->state == ui::State::Visible) base->PointToID(buildId);
}

void OaOnTap(UnitSlgBarTechItem& item, std::int32_t buildId) {
  // The same row is rendered again on every refresh, so without this Clear one tap would run a
  // handler for each past refresh. It also drops any other click handler on the row.
  item.OnClick().Clear();
  item.OnClick().Add([buildId](platform::EventContext&) { OaPointTo(buildId); });
}

// Scans the talent's rows for an exact level and returns null when there is none, which callers
// must handle.
const config::Talent* OaTalentAt(std::int32_t talentId, std::int32_t level) {
  for (const config::Talent* row : config::TalentTable::Instance().Get(talentId)) {
    if (row && row->Level == level) return row;
  }
  return nullptr;
}

}  // namespace detail_SLBDialogOpArea

using namespace detail_SLBDialogOpArea;

// ---- UnitSlgBarTechItem ----

void UnitSlgBarTechItem::Register(const std::string& url) {
  // Must run before a list creates items from this url; otherwise they are not of this class, and
  // the casts in the render and step methods skip them.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitSlgBarTechItem>(); });
}

void UnitSlgBarTechItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_timeField) {
    // The countdown exists only if the layout has the text field, hence the null checks on _time
    // elsewhere.
    _time = std::make_shared<widget::TimeFieldCountDown>(_timeField);
    _time->SetBaseFormat("");
  }
}

void UnitSlgBarTechItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_img", _img, "GLoader");
  f.Control("_time", _timeField, "GTextField");
  f.Controller("_state", _state);
  f.Controller("_tab", _tab);
}

void UnitSlgBarTechItem::Assign(std::int64_t startTime, std::int64_t endTime, bool isMax) {
  // Both times are stored first because the clock overload of SetProgress and OnUpdate test the
  // members to tell whether work is running.
  _startTime = startTime;
  _endTime = endTime;
  if (isMax) {
    // The double literals select the overload that fills the bar outright. With plain integer
    // literals the call would be ambiguous between the two overloads.
    SetProgress(1.0, 1.0);
    return;
  }
  SetProgress(startTime, endTime);
  if (_time) {
    _time->SetEndTime(endTime, {});
    _time->Update();
  }
}

// Picks the page from the clock: 0 when idle (either stored time below 1), 1 while running, 2 when
// done. With start 1000, end 1600 and now 1150 the bar shows 150 of 600 on page 1; at 1600 it is
// full on page 2.
void UnitSlgBarTechItem::SetProgress(std::int64_t startTime, std::int64_t endTime) {
  if (_startTime < 1 || _endTime < 1) {
    SetValue(0);
    SetMax(1);
    platform::uitk::SelectPage(_state, 0);
    return;
  }
  const std::int64_t now = OaNow();
  if (now < endTime) {
    platform::uitk::SelectPage(_state, 1);
    SetValue(static_cast<double>(now - startTime));
    SetMax(static_cast<double>(endTime - startTime));
  } else {
    SetValue(1);
    SetMax(1);
    platform::uitk::SelectPage(_state, 2);
  }
}

void UnitSlgBarTechItem::SetProgress(double value, double max) {
  SetValue(value);
  SetMax(max);
  platform::uitk::SelectPage(_state, 2);
}

void UnitSlgBarTechItem::SetTab(int index) { platform::uitk::SelectPage(_tab, index); }

void UnitSlgBarTechItem::SetImage(const std::string& url) {
  if (_img) _img->SetUrl(url);
}

// Refreshes a working bar about once a second. Dropping the remainder at the reset causes no
// drift, since progress is recomputed from the server clock and not from the summed frame times.
void UnitSlgBarTechItem::OnUpdate(float deltaTime) {
  if (_startTime < 1 || _endTime < 1) return;
  countDownTime += deltaTime;
  if (countDownTime < 1.0f) return;
  SetProgress(_startTime, _endTime);
  if (_time) _time->Update();
  countDownTime = 0;
}

// ---- SLBDialogOpArea ----

SLBDialogOpArea::SLBDialogOpArea() = default;
SLBDialogOpArea::~SLBDialogOpArea() = default;

void SLBDialogOpArea::DescribeFields(ui::BindFieldList& f) {
  f.Control("_opList1", _opList1);
  f.Control("_opList2", _opList2);
  f.Control("_opList3", _opList3);
  f.Control("_opList4", _opList4);
}

void SLBDialogOpArea::InitComponent(platform::GComponent* comp) {
  if (!comp) return;
  ui::UIControlBinding::BindFields(this, comp);
  // Copies the list pointers, so it must come after BindFields has set them and before
  // InitShowParam, which walks this array.
  _array = {_opList1, _opList2, _opList3, _opList4};
  InitWork();
  InitShowParam(true);
  _opGroup = comp->GetChild("opGroup");
  if (_opList4) {
    _opList4->SetItemProvider([this](int index) { return ItemProvider(index); });
    _opList4->SetItemRenderer<platform::GObject>([this](int i, platform::GObject* item) { OnCoachItemRender(i, item); });
  }
}

void SLBDialogOpArea::InitShowParam(bool showAll) {
  for (widget::MoreExtList* list : _array) {
    if (list) list->SetShowParam(showAll, 1);
  }
}

// Refills all four lists without asking the dirty flags, so changes made while Update was not
// running also appear.
void SLBDialogOpArea::OnShow() {
  InitWork();
  InitTech();
  SetCoachList();
  InitTrainer();
}

void SLBDialogOpArea::SetListShown(widget::MoreExtList* list, bool shown) {
  if (list) list->SetVisible(shown);
}

void SLBDialogOpArea::InitWork() {
  if (_opList1) {
    _opList1->SetItemProvider([this](int index) { return OnItemProvider(index); });
    _opList1->SetItemRenderer<platform::GObject>([this](int i, platform::GObject* item) { RenderWorkItem(i, item); });
  }
  ShowBuildQueue();
}

// Both vectors are renewed before SetItemCount, because the provider and the renderer index into
// them. While the main city is locked the list is hidden and its item count is left alone.
void SLBDialogOpArea::ShowBuildQueue() {
  _waitWorkList = H::GetWaitQueue();
  _workList = H::GetQueueLockList();
  if (!_opList1) return;
  core::GameAgentBase* agent = ScreenAgent();
  const bool cityOpen = agent && H::IsUnlock(*agent, P::SlgMainCityId);
  SetListShown(_opList1, cityOpen);
  if (cityOpen) _opList1->SetItemCount(static_cast<int>(_workList.size()));
}

// One integer list carries two kinds of row: an entry below SeasonSeatWallOffset is a builder
// entry, and one at or above it is a wait place shifted by that offset. RenderWorkItem must split
// at the same value, or its cast would not match the item created here.
std::string SLBDialogOpArea::OnItemProvider(int index) const {
  const bool builder = index < 0 || index >= static_cast<int>(_workList.size()) ||
                       _workList[static_cast<std::size_t>(index)] < P::SeasonSeatWallOffset;
  return builder ? SlgOpWorkItem::Url : SlgOpWaitWorkItem::Url;
}

void SLBDialogOpArea::RenderWorkItem(int index, platform::GObject* item) {
  if (index < 0 || index >= static_cast<int>(_workList.size())) return;
  const std::int32_t entry = _workList[static_cast<std::size_t>(index)];
  if (entry < P::SeasonSeatWallOffset) {
    if (auto* work = dynamic_cast<SlgOpWorkItem*>(item)) work->Assign(entry);
    return;
  }
  // Undoes the shift: an entry of SeasonSeatWallOffset + 2 is wait record 2. The row receives a
  // pointer into _waitWorkList, which the next ShowBuildQueue reassigns, so it must not be relied
  // on beyond that.
  const std::int32_t place = entry - P::SeasonSeatWallOffset;
  // A wait place without its record keeps what it showed.
  if (place >= static_cast<std::int32_t>(_waitWorkList.size())) return;
  if (auto* wait = dynamic_cast<SlgOpWaitWorkItem*>(item)) wait->Assign(&_waitWorkList[static_cast<std::size_t>(place)]);
}

void SLBDialogOpArea::InitTech() {
  if (_opList2) {
    if (_opList2->list) _opList2->list->SetDefaultItem(UnitSlgBarTechItem::Url);
    _opList2->SetItemRenderer<platform::GObject>([this](int i, platform::GObject* item) { OnTechItemRender(i, item); });
  }
  ShowTech();
}

// The war college decides whether the list shows at all, and the search college only adds the
// second row. Levels 3 and 0 give one row, 3 and 1 give two, and a war college at 0 hides the list
// whatever the other level is.
void SLBDialogOpArea::ShowTech() {
  searchCollegeLevel = HomeBuildingRules::Current().Level(P::SlgSearchCollege);
  warCollegeLevel = H::GetCampLevel(P::WarCollegeId);
  if (!_opList2) return;
  SetListShown(_opList2, warCollegeLevel >= 1);
  if (warCollegeLevel >= 1) _opList2->SetItemCount(searchCollegeLevel < 1 ? 1 : 2);
}

void SLBDialogOpArea::OnTechItemRender(int index, platform::GObject* item) {
  auto* bar = dynamic_cast<UnitSlgBarTechItem*>(item);
  if (!bar) return;
  if (index == 1) {
    DoTalent(*bar);
  } else if (index == 0 && warCollegeLevel > 0) {
    DoAcademy(*bar);
  }
}

void SLBDialogOpArea::DoAcademy(UnitSlgBarTechItem& item) {
  item.SetTab(0);
  core::GameAgentBase* agent = ScreenAgent();
  std::int64_t start = 0, end = 0;
  bool finished = false;
  const std::int32_t talent = agent ? H::GetInResearchTalentId(*agent) : 0;
  if (agent && talent >= 1) {
    end = H::GetInResearchTalentTime(*agent, talent);
    const std::int32_t level = H::GetTalentLevel(*agent, talent);
    // Levels 0 and 1 both read the level 1 row, so a talent not yet learned still finds a cost.
    const config::CampAcademySkill* row = H::GetCampAcademySkillConfig(talent, level < 2 ? 1 : level);
    // Only the end time is known, so the start is worked back from it using the cost after
    // effects: end 10000 and cost 1800 give start 8200.
    start = end - (row ? H::GetAfterEffectCostTime(row->CostTime) : 0);
    finished = H::GetResearchState() == 2;
  }
  item.Assign(start, end, finished);
  OaOnTap(item, P::WarCollegeId);
}

// The counterpart of DoAcademy for the home search college. The end time comes from the building's
// own record, and completion is judged by the clock instead of a research state. With no talent in
// research both times stay 0 and the bar shows its idle page.
void SLBDialogOpArea::DoTalent(UnitSlgBarTechItem& item) {
  item.SetTab(1);
  HomeBuildingRules& rules = HomeBuildingRules::Current();
  std::int64_t start = 0, end = 0;
  bool finished = false;
  const std::int32_t talent = rules.InResearchTalentId();
  if (talent >= 1) {
    const pbproto::BuildingInfo* college = rules.Info(P::SlgSearchCollege);
    end = college ? static_cast<std::int64_t>(college->UnlockTime) : 0;
    const std::int32_t level = rules.TalentLevel(talent);
    const config::Talent* row = OaTalentAt(talent, level < 2 ? 1 : level);
    // CostTime is scaled by 60 to match the clock: 30 becomes 1800, so an end of 10000 gives a
    // start of 8200. The cast comes before the multiplication to keep it in 64 bits.
    start = end - (row ? static_cast<std::int64_t>(row->CostTime) * 60 : 0);
    finished = end <= OaNow();
  }
  item.Assign(start, end, finished);
  OaOnTap(item, P::SlgSearchCollege);
}

void SLBDialogOpArea::InitTrainer() {
  if (_opList3) {
    if (_opList3->list) _opList3->list->SetDefaultItem(SlgOpTraingItem::Url);
    _opList3->SetItemRenderer<platform::GObject>([this](int i, platform::GObject* item) { RenderTraingItem(i, item); });
  }
  RefreshTraingQueue();
}

// A locked trainer empties this list by setting its count to 0; the list itself is not hidden.
void SLBDialogOpArea::RefreshTraingQueue() {
  if (_opList3) _opList3->SetItemCount(H::TrainerUnlock() ? P::SlgBeastTrainerQueueCount : 0);
}

void SLBDialogOpArea::RenderTraingItem(int, platform::GObject* item) {
  if (auto* row = dynamic_cast<SlgOpTraingItem*>(item)) row->Assign();
}

// The town gate, once unlocked, takes one extra place after the teams. Two teams and the gate give
// three items: indexes 0 and 1 draw keys 1 and 2, and index 2 draws 0. The count is stored first
// because ItemProvider and the renderer use it to find that boundary.
void SLBDialogOpArea::SetCoachList() {
  core::GameAgentBase* agent = ScreenAgent();
  _unlockCoachCount = agent ? agent->Get<worldmap::SlgData>().CoachStore.GetUnlockCount() : 0;
  const bool gate = agent && H::IsUnlock(*agent, P::TownGateId);
  if (_opList4) _opList4->SetItemCount(_unlockCoachCount + (gate ? 1 : 0));
}

std::string SLBDialogOpArea::ItemProvider(int index) const { return index < _unlockCoachCount ? CoachIconUrl : TownGateIconUrl; }

void SLBDialogOpArea::OnCoachItemRender(int index, platform::GObject* item) {
  auto* icon = dynamic_cast<platform::GComponent*>(item);
  const auto& draw = modes::TeamScreenServices::Get().drawCoachIcon;
  if (!icon || !draw) return;
  // The march team whose key is index + 1; the town gate after the teams.
  draw(*icon, index < _unlockCoachCount ? index + 1 : 0);
}

void SLBDialogOpArea::Update() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  // These service callbacks may be unset, so each is tested before it is called.
  const auto& helpChanged = CampServices::Get().helpDataChanged;
  const auto& homeChanged = CampServices::Get().homeResearchChanged;
  if (H::IsCampDirty(*agent, P::WarCollegeId) || agent->Get<SlgBWarCollegeData>().IsDirty() || (helpChanged && helpChanged()) ||
      (homeChanged && homeChanged())) {
    ShowTech();
  }
  if (agent->Get<SlgBBuilderInfoData>().IsDirty() || agent->Get<SlgBLevelData>().IsDirty() ||
      agent->Get<player::AdditionData>().IsDirty()) {
    ShowBuildQueue();
  }
  if (agent->Get<SlgBCoachData>().IsDirty()) SetCoachList();
  if (H::IsCampDirty(*agent, P::SlgBeastTrainerId) || H::BeastTrainerDataDirty()) RefreshTraingQueue();
  // Runs after the refills, so rows they have just assigned are stepped in the same frame.
  StepRows();
}

// Steps the children of visible lists only; a hidden list's rows stand still. The casts skip
// children of other types, and the march team list has no stepping.
void SLBDialogOpArea::StepRows() {
  const float deltaTime = platform::Time::DeltaTime();
  auto each = [](widget::MoreExtList* ext, const auto& step) {
    if (!ext || !ext->list || !ext->Visible()) return;
    for (int i = 0; i < ext->list->NumChildren(); ++i) step(ext->list->GetChildAt(i));
  };
  each(_opList1, [](platform::GObject* item) {
    if (auto* row = dynamic_cast<SlgOpWorkItem*>(item)) row->OnUpdate();
  });
  each(_opList2, [deltaTime](platform::GObject* item) {
    if (auto* bar = dynamic_cast<UnitSlgBarTechItem*>(item)) bar->OnUpdate(deltaTime);
  });
  each(_opList3, [](platform::GObject* item) {
    if (auto* row = dynamic_cast<SlgOpTraingItem*>(item)) row->OnUpdate();
  });
}

// ---- SlgChapterPanel ----

void SlgChapterPanel::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SlgChapterPanel>(); });
}

void SlgChapterPanel::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  OnClick().Add([](platform::EventContext&) {
    ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("ChapterQuestDialog"), ui::UIDialog::Args{}).Forget();
  });
}

void SlgChapterPanel::DescribeFields(ui::BindFieldList& f) {
  f.Control("_bar", _bar, "GProgressBar");
  f.Control("_text", _text, "GTextField");
  f.Control("_num", _num, "GTextField");
  f.Control("_icon", _icon, "GLoader");
  f.Controller("_redDot", _redDot);
  f.Control("_vfx", _vfx, "GLoader3D");
}

// Shows a chapter's completed share of tasks; an unknown id leaves the panel as it was. With 3 of
// 8 done the text is "37.50%" and the bar stands at 0.375 of 1. With none done it is a plain "0%",
// and the effect appears only at 8 of 8.
void SlgChapterPanel::Assign(std::int32_t chapterId) {
  const config::SlgChapter* row = config::SlgChapterTable::Instance().Get(chapterId);
  if (!row) return;
  if (_text) _text->SetText(row->Name);
  const std::int32_t total = static_cast<std::int32_t>(row->QuestList.size());
  const std::int32_t completed = modes::ChapterHelper::GetChapterTaskCompleteCount(row->QuestList);
  const bool claimable = modes::ChapterHelper::CheckChapterTaskCanGet(row->QuestList);
  // A chapter without tasks shows 0 % instead of dividing by zero.
  const double fraction = total > 0 ? static_cast<double>(completed) / total : 0.0;
  if (fraction <= 0) {
    if (_vfx) _vfx->SetVisible(false);
    if (_num) _num->SetText("0%");
  } else {
    if (_num) _num->SetText(core::CompositeFormat::Format("{0:0.00}", fraction * 100) + "%");
    if (_vfx) _vfx->SetVisible(fraction >= 1);
  }
  // The whole "or" expression is the condition, so the dot lights when all tasks are complete and
  // also when a reward can be claimed partway through. The total check keeps an empty chapter,
  // where 0 >= 0 holds, from counting as complete.
  platform::uitk::SelectPage(_redDot, (total > 0 && completed >= total) || claimable ? 1 : 0);
  if (_bar) {
    _bar->SetValue(fraction);
    _bar->SetMax(1);
  }
}

}  // namespace camp
