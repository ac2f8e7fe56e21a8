/*
 * Drives the chapter area of the main screen: two chapter panels, the battle buttons,
 * auto-challenge and the switch between tracks. InitComponent hooks up the handlers once, Assign
 * redraws everything by force, and SectionUpdate then polls for changes and runs the countdown.
 * Both panels share the ChapterPanel code and differ through virtual methods such as Track.
 * Auto-challenge lives in the autoChallenge flag of the main-line data node for both tracks, and
 * the toggle button mirrors it. Delayed calls and the stage listener capture this, so Close or the
 * destructor has to remove them.
 */
#include "modes/chapter/MainSection.h"

#include <cmath>

#include "config/ChapterTable.h"
#include "config/HardChapterTable.h"
#include "config/SystemUnlockTable.h"
#include "core/GameAgentBase.h"
#include "modes/ModeScreenTools.h"
#include "modes/ModeServices.h"
#include "modes/chapter/ChapterAwardDialog.h"
#include "modes/chapter/ChapterData.h"
#include "modes/chapter/ChapterDetailDialog.h"
#include "modes/chapter/ChapterHelper.h"
#include "modes/lineup/GroupWidgets.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIStack.h"
#include "unlock/SystemUnlockHelper.h"
#include "widget/ButtonWithCost.h"

namespace modes {

namespace detail_MainSection {

platform::GButton* ButtonOf(const std::shared_ptr<widget::ButtonWithCost>& wrap) { return wrap ? wrap->Content() : nullptr; }

// Without a homeChapterType service the main track is assumed. The force argument is handed to the
// service as it is.
std::int32_t ChapterType(bool force) {
  const auto& type = ModeServices::Get().homeChapterType;
  return type ? type(force) : MainSection::kMainTrack;
}

// Wraps the dialog's opening in a task without a result, so that click handlers can start it with
// Forget and not wait for it.
template <class T>
platform::Task<> Open() {
  co_await ui::UIHelper::OpenDialog<T>();
}

}  // namespace detail_MainSection

// ---- SectionItem ----

void SectionItem::Register(const std::string& url) {
  // Lists then create a SectionItem for this url. RenderItem depends on that, since its cast skips
  // a cell of another type.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SectionItem>(); });
}

// The cell is both the control and the object whose fields are bound, hence this is passed twice.
void SectionItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void SectionItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Control("num", num);
  f.Transition("award", award);
}

// ---- RewardBtn ----

void RewardBtn::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Controller("tip", tip);
  f.Control("title", title);
}

// ---- ChapterPanel ----

void ChapterPanel::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title);
  f.Control("_infoBtn", _infoBtn);
  f.Control("_list", _list, "GList");
  f.Wrap("_rewardBtn", _rewardBtn);
}

// The handlers go through virtual methods, so the hard panel gets its own dialogs and cells
// without hooking up anything itself. The item provider gives the last section the end cell: with
// 5 sections, index 4 gives 4 + 1 >= 5 and takes EndItemUrl, while index 3 takes ItemUrl.
void ChapterPanel::InitComponent() {
  if (_infoBtn) _infoBtn->OnClick().Add([this](platform::EventContext&) { OpenDetail(); });
  if (_rewardBtn && _rewardBtn->Content()) {
    _rewardBtn->Content()->OnClick().Add([this](platform::EventContext&) { OnClickReward(); });
  }
  if (_list) {
    _list->SetItemProvider(
        [this](int index) { return std::string(index + 1 >= static_cast<int>(_sections.size()) ? EndItemUrl() : ItemUrl()); });
    _list->SetItemRenderer([this](int index, platform::GObject* item) { RenderItem(index, item); });
  }
}

void ChapterPanel::OpenDetail() { detail_MainSection::Open<ChapterDetailDialog>().Forget(); }
void ChapterPanel::OpenAwards() { detail_MainSection::Open<ChapterAwardDialog>().Forget(); }
// Reached from the click handlers set in ChapterPanel::InitComponent; only the dialog type differs
// from the base version.
void HardChapterPanel::OpenDetail() { detail_MainSection::Open<HardChapterDetailDialog>().Forget(); }
void HardChapterPanel::OpenAwards() { detail_MainSection::Open<HardChapterAwardDialog>().Forget(); }

// Counts from the current section's place in _sections to the end. With sections 11, 12, 13, 14
// and current 12, the place is 1 and the result is 4 - 1 = 3. It gives 0 without data or when the
// current section isn't in the list.
std::int32_t ChapterPanel::RemainingSections() const {
  const ChapterTrackData* data = Track().Data();
  if (!data) return 0;
  for (std::size_t i = 0; i < _sections.size(); ++i) {
    if (_sections[i] == data->currentSectionId) return static_cast<std::int32_t>(_sections.size() - i);
  }
  return 0;
}

void ChapterPanel::Refresh(bool force) {
  const ChapterTrack track = Track();
  if (!force && !track.Changed()) return;
  const ChapterTrackData* data = track.Data();
  const std::int32_t chapterId = data ? data->currentChapterId : 0;
  const auto chapter = track.Chapter(chapterId);
  if (_title) _title->SetText(chapter ? chapter->name : std::string());
  // Must be filled before SetNumItems and RemainingSections below, because the item provider, the
  // renderer and the count all read _sections.
  _sections = track.ChapterSections(chapterId);
  platform::GTextField* rewardTitle = _rewardBtn ? _rewardBtn->title : nullptr;
  if (_sections.empty()) {
    if (_list) _list->SetNumItems(0);
    if (rewardTitle) rewardTitle->SetText("");
  } else {
    if (_list) _list->SetNumItems(static_cast<int>(_sections.size()));
    if (rewardTitle) rewardTitle->SetText(player::UITextHelper::GetStr("TextChapterRemainSection", RemainingSections()));
  }
  // One page number drives both controllers of the reward button: 1 when the track has an award to
  // claim, otherwise 0. OnClickReward tests the same condition again at the click.
  const int page = track.HasAward() ? 1 : 0;
  if (_rewardBtn) {
    SetPage(_rewardBtn->state, page);
    SetPage(_rewardBtn->tip, page);
  }
}

// Fills one list cell from _sections; an index outside the vector leaves the cell untouched.
void ChapterPanel::RenderItem(int index, platform::GObject* item) {
  if (index < 0 || static_cast<std::size_t>(index) >= _sections.size()) return;
  auto* cell = dynamic_cast<SectionItem*>(item);
  if (!cell) return;
  const ChapterTrack track = Track();
  const std::int32_t id = _sections[static_cast<std::size_t>(index)];
  cell->sectionId = id;
  const auto row = track.Section(id);
  if (cell->num) cell->num->SetText(row ? row->name : std::string());
  const ChapterTrackData* data = track.Data();
  const std::int32_t current = data ? data->currentSectionId : 0;
  const bool inMax = data && data->isInMaxSection;
  // The order of the tests matters, as a claimed award wins over the rest. With current section 12
  // and isInMaxSection false, section 11 gets page 2 if claimed and 1 if not, 12 gets 3 and 13
  // stays at 0. Once isInMaxSection is true, an unclaimed 12 gets page 1 like the sections before
  // it.
  int page = 0;
  if (track.IsGetAward(id)) {
    page = 2;
  } else if (id == current && !inMax) {
    page = 3;
  } else if (id == current || id < current) {
    page = 1;
  }
  SetPage(cell->state, page);
  // The award animation loops just on page 1, the sections passed but not yet claimed.
  SetLooping(cell->award, page == 1);
  // The same cell can be rendered again for another section. Without the clear, handlers would
  // pile up and one tap would also act for the older ids.
  cell->OnClick().Clear();
  cell->OnClick().Add([this, id](platform::EventContext&) { OnClickSection(id); });
}

void ChapterPanel::OnClickSection(std::int32_t sectionId) {
  const ChapterTrack track = Track();
  const ChapterTrackData* data = track.Data();
  if (!data) return;
  // The request carries no section id, so the tapped section only decides whether a claim is sent,
  // not what is claimed.
  if ((sectionId < data->currentSectionId || data->isInMaxSection) && !track.IsGetAward(sectionId)) track.ReqGetAward();
}

// The button has two uses: it claims while an award is waiting, and otherwise opens the award
// dialog.
void ChapterPanel::OnClickReward() {
  const ChapterTrack track = Track();
  if (track.HasAward()) {
    track.ReqGetAward();
  } else {
    OpenAwards();
  }
}

// ---- MainSection ----

MainSection::~MainSection() {
  // The delayed calls hold a raw this, so they are killed before the object goes away. After Close
  // there is nothing left to do here, since it empties _delays and zeroes _stageTouch.
  for (const auto& delay : _delays) {
    if (delay) delay->Kill();
  }
  if (_stageTouch) platform::Stage::Inst().OnTouchBegin().Remove(_stageTouch);
}

void MainSection::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_tab", _tab);
  f.Controller("_automatic", _automatic);
  f.Wrap("_startBtn", _startBtn);
  f.Wrap("_btnBattle", _btnBattle);
  f.Wrap("_btnBattleHard", _btnBattleHard);
  f.Control("_btnNormal", _btnNormal);
  f.Control("_btnHard", _btnHard);
  f.Wrap("_chapter", _chapter);
  f.Wrap("_hardChapter", _hardChapter);
  f.Control("_battleGroup", _battleGroup);
  f.Control("_autoBattleBtn", _autoBattleBtn);
  f.Control("_vfx", _vfx);
}

void MainSection::InitComponent() {
  // Kept as members so that TryAutoChallenge can start a section through them; the button handlers
  // below call ChapterHelper directly.
  _startSectionAction = [] { ChapterHelper::StartSection(); };
  _startHardSectionAction = [] { ChapterHelper::StartHardSection(); };
  // Hides the control bound from the layout and then forgets it. From here on _vfx points only to
  // loaders made by PlaySwitchEffect, so DropVfx never disposes the layout's own control.
  if (_vfx) _vfx->SetVisible(false);
  _vfx = nullptr;
  if (_btnNormal) _btnNormal->OnClick().Add([this](platform::EventContext&) { SwitchNormalChapter(); });
  if (_btnHard) _btnHard->OnClick().Add([this](platform::EventContext&) { SwitchHardChapter(); });
  if (auto* hard = detail_MainSection::ButtonOf(_btnBattleHard)) {
    hard->OnClick().Add([](platform::EventContext&) { ChapterHelper::StartHardSection(); });
  }
  for (platform::GButton* start : {detail_MainSection::ButtonOf(_btnBattle), detail_MainSection::ButtonOf(_startBtn)}) {
    if (start) start->OnClick().Add([](platform::EventContext&) { ChapterHelper::StartSection(); });
  }
  if (_autoBattleBtn) {
    // Check mode gives the button a selected state, which OnAutoBattleClick reads as the wanted
    // setting.
    _autoBattleBtn->SetMode(platform::GButton::Mode::Check);
    _autoBattleBtn->OnClick().Add([this](platform::EventContext&) { OnAutoBattleClick(); });
  }
  _main = _battleGroup ? _battleGroup->GetTransition("main") : nullptr;
  _hard = _battleGroup ? _battleGroup->GetTransition("hard") : nullptr;
  // Listens on the whole stage, so touches outside this widget arrive too; BreakAutoBattle sorts
  // out which of them count. The returned id is needed to remove the listener.
  _stageTouch =
      platform::Stage::Inst().OnTouchBegin().Add([this](platform::EventContext& ctx) { BreakAutoBattle(ctx.initiator); });
}

// RefreshBattleBtn has to run before the next SectionUpdate, because it sets
// _isHardChapterSeasonOk, by which the countdown picks its button.
void MainSection::Assign() {
  ChapterHelper::ResetClickBattle();
  RefreshBattleBtn();
  RefreshAutoState();
  if (_chapter) _chapter->Refresh(true);
  if (_hardChapter) _hardChapter->Refresh(true);
}

void MainSection::RefreshBattleBtn() {
  const config::SystemUnlockTable& unlocks = config::SystemUnlockTable::Instance();
  const config::SystemUnlock* row = unlocks.IsLoaded() ? unlocks.Get(config::SystemUnlockID::HardChapter) : nullptr;
  _isHardChapterSeasonOk = unlock::SystemUnlockHelper::CheckSeason(row);
  // The track the player chose, read again from the device (it is kept per player).
  const bool hard = detail_MainSection::ChapterType(true) == kHardTrack;
  // Page 0 means the hard track's season check failed, whatever track is chosen; otherwise 1 is
  // the main track and 2 the hard one. The delayed call in PlaySwitchEffect sets the same pages 1
  // and 2.
  SetPage(_tab, !_isHardChapterSeasonOk ? 0 : (hard ? 2 : 1));
  if (_btnBattle) _btnBattle->SetVisible(!hard);
  if (_btnHard) _btnHard->SetVisible(!hard);
  if (_btnNormal) _btnNormal->SetVisible(hard);
  if (_btnBattleHard) _btnBattleHard->SetVisible(hard);
}

// While the function is inactive only the page changes, and the toggle keeps its state.
void MainSection::RefreshAutoState() {
  const bool active = ChapterHelper::IsAutoBattleFunctionActive();
  SetPage(_automatic, active ? 1 : 0);
  const ChapterData* data = ChapterHelper::Data();
  if (active && _autoBattleBtn) _autoBattleBtn->SetSelected(data && data->autoChallenge);
}

// The panels are refreshed without force and return early when nothing changed, which keeps the
// call cheap enough for every frame. The countdown has to run each time, since it depends on the
// clock and not on a data change.
void MainSection::SectionUpdate() {
  if (_chapter) _chapter->Refresh(false);
  if (_hardChapter) _hardChapter->Refresh(false);
  const auto& monthCardChanged = ModeServices::Get().monthCardChanged;
  if (monthCardChanged && monthCardChanged()) RefreshAutoState();
  TryAutoChallenge();
}

// Finds the button and start action of the chosen track, then either shows the remaining seconds
// on that button or starts the section. On the main track the button is _btnBattle if the hard
// season check passed, else _startBtn. An unknown track type does nothing.
void MainSection::TryAutoChallenge() {
  const std::int32_t track = detail_MainSection::ChapterType(false);
  platform::GButton* button = nullptr;
  std::function<void()>* start = nullptr;
  if (track == kHardTrack) {
    button = detail_MainSection::ButtonOf(_btnBattleHard);
    start = &_startHardSectionAction;
  } else if (track == kMainTrack) {
    button = detail_MainSection::ButtonOf(_isHardChapterSeasonOk ? _btnBattle : _startBtn);
    start = &_startSectionAction;
  } else {
    return;
  }
  ChapterData* data = ChapterHelper::Data();
  if (data && data->autoChallenge) {
    const double seconds = static_cast<double>(ChapterHelper::GetAutoChallengeTime().count()) / 1000.0;
    // Adding 0.5 and cutting off rounds to the nearest second. With 1499 ms left, 1.999 becomes 1
    // and is shown; with 499 ms, 0.999 becomes 0 and the section starts, so the start comes up to
    // half a second before the time runs out.
    const auto s = static_cast<std::int64_t>(std::trunc(seconds + 0.5));
    if (s < 1) {
      if (button) button->SetTitle(TipText("BattleDesc"));
      // This branch is entered again on each update while the time stays below half a second, so
      // isClickBattle is what holds back further starts once it is set.
      if (!ChapterHelper::isClickBattle && *start) (*start)();
    } else if (button) {
      button->SetTitle(player::UITextHelper::GetStr("BattleCountdown", std::to_string(s)));
    }
    return;
  }
  // Auto-challenge is off or there is no data: the toggle and the title go back to their resting
  // state, which also wipes a countdown left on the button.
  if (_autoBattleBtn) _autoBattleBtn->SetSelected(false);
  if (button) button->SetTitle(TipText("BattleDesc"));
}

void MainSection::OnAutoBattleClick() {
  if (ChapterHelper::isClickBattle || !_autoBattleBtn) return;
  const bool turnOn = _autoBattleBtn->Selected();
  const bool result = ChapterHelper::TrySetAutoChallenge(turnOn);
  // The helper may refuse the change, so the button is set to the result it reports and not to
  // what the player asked for.
  if (result != turnOn) _autoBattleBtn->SetSelected(result);
}

// Walks from the touched object up through its parents. A null touch ends the loop at once and
// counts as a touch elsewhere; buttons missing from the layout are skipped.
bool MainSection::IsOwnButton(platform::GObject* touched) const {
  const platform::GObject* own[] = {_autoBattleBtn,
                                    detail_MainSection::ButtonOf(_startBtn),
                                    detail_MainSection::ButtonOf(_btnBattleHard),
                                    detail_MainSection::ButtonOf(_btnBattle),
                                    _btnNormal,
                                    _btnHard};
  // A touch on a button's own title or icon counts as a touch on the button.
  for (const platform::GObject* o = touched; o; o = o->Parent()) {
    for (const platform::GObject* b : own) {
      if (b && b == o) return true;
    }
  }
  return false;
}

// Acts only while the hosting screen is visible and on top of the dialog stack, so touches in a
// dialog above it leave auto-challenge running. The weak pointer is locked first because the
// screen may be gone.
void MainSection::BreakAutoBattle(platform::GObject* touched) {
  const std::shared_ptr<ui::UIDialog> main = _mainUI.lock();
  if (!main || main->state != ui::State::Visible) return;
  auto top = ui::UIDialogManager::Instance().GetUIStack().GetActiveStackTopDialog();
  if (top != main) return;
  ChapterData* data = ChapterHelper::Data();
  // The section's own buttons are left out because they handle the setting themselves. The track
  // buttons, for example, lead to PlaySwitchEffect, which later reads the toggle to apply
  // auto-challenge again; clearing it here would lose the player's choice.
  if (!data || !data->autoChallenge || IsOwnButton(touched)) return;
  data->autoChallenge = false;
  if (_autoBattleBtn) _autoBattleBtn->SetSelected(false);
  ModeServices::ShowTip("BreakAutoBattleTips");
}

void MainSection::SwitchNormalChapter() {
  // Each transition is named after the track being left: "hard" plays on the way to the main track
  // and "main" on the way to the hard one.
  if (_hard) _hard->Play();
  PlaySwitchEffect("M:vfx_ui_zhuxian_common", kMainTrack);
}

void MainSection::SwitchHardChapter() {
  // A locked hard track ends here with a tip, before any animation or track change.
  if (!unlock::SystemUnlockHelper::CheckUnlock(core::GameAgentBase::Default(), config::SystemUnlockID::HardChapter, false)) {
    ModeServices::ShowTip("HardChapterToastTip");
    return;
  }
  if (_main) _main->Play();
  PlaySwitchEffect("M:vfx_ui_zhuxian_elite", kHardTrack);
}

// Starts the effect at once and changes the track 0.2 seconds later. Without a screen to show it
// on, the effect is skipped but the track still changes.
void MainSection::PlaySwitchEffect(const std::string& effect, std::int32_t track) {
  DropVfx();
  const std::shared_ptr<ui::UIDialog> main = _mainUI.lock();
  if (main && main->Content) {
    auto loader = std::make_shared<platform::GLoader3D>("vfx");
    platform::GComponent& content = *main->Content;
    content.AddChild(loader);
    loader->SetPivot(0.5f, 0.5f, true);
    loader->SetXY(content.Width() / 2, content.Height() / 2);
    ui::UIHelper::StartLoadVFX(loader.get(), effect);
    // The content component is given shared ownership through AddChild; _vfx is a plain pointer
    // kept for DropVfx.
    _vfx = loader.get();
  }
  _delays.push_back(platform::GTween::DelayedCall(0.2, [this, track] {
    // The page changes first, then the idle scene is refreshed for the new track if that service
    // is set, and last the toggle's current state is applied as the auto-challenge setting.
    SetPage(_tab, track == kHardTrack ? 2 : 1);
    if (const auto& refresh = ModeServices::Get().refreshIdle) refresh(track);
    ChapterHelper::TrySetAutoChallenge(_autoBattleBtn && _autoBattleBtn->Selected());
  }));
  _delays.push_back(platform::GTween::DelayedCall(0.7, [this] { DropVfx(); }));
}

// Clearing the pointer after Dispose lets the 0.7 second call, the next switch and Close all call
// this in any order; a call with no effect present does nothing.
void MainSection::DropVfx() {
  if (!_vfx) return;
  _vfx->SetVisible(false);
  _vfx->Dispose();
  _vfx = nullptr;
}

// Killing the delayed calls also cancels a track change still waiting for its 0.2 seconds. Zeroing
// _stageTouch keeps the destructor from removing the listener a second time.
void MainSection::Close() {
  DropVfx();
  for (const auto& delay : _delays) {
    if (delay) delay->Kill();
  }
  _delays.clear();
  if (_stageTouch) platform::Stage::Inst().OnTouchBegin().Remove(_stageTouch);
  _stageTouch = 0;
}

}  // namespace modes
