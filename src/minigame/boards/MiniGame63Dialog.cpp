#include "minigame/boards/MiniGame63Dialog.h"

#include <algorithm>

#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "view/audio/AudioHelper.h"

namespace minigame {

namespace detail_mg63 {

void SetPage(platform::Controller* c, int page) {
  if (!c || page < 0 || page >= c->PageCount()) return;
  c->SetSelectedIndex(page);
}

}  // namespace detail_mg63

const std::array<const char*, 5> MiniGame63Dialog::leftAudios = {
    "uisnd_minigame63_ah_geiwoyibei", "uisnd_minigame63_ah_heimaojingzhang", "uisnd_minigame63_ah_linzidayouhaoduoniao",
    "uisnd_minigame63_ah_longmengshi", "uisnd_minigame63_ah_xihumeijing"};
const std::array<const char*, 5> MiniGame63Dialog::rightAudios = {
    "uisnd_minigame63_xihumeijing", "uisnd_minigame63_longmengshi", "uisnd_minigame63_heimaojingzhang",
    "uisnd_minigame63_geiwoyibei", "uisnd_minigame63_linzidayouhaoduoniao"};

void MiniGame63AhButton::ConstructFromResource() {
  _state = GetController("state");
  _state2 = GetController("state2");
}

void MiniGame63AhButton::SetChooseState(bool isChoose) { detail_mg63::SetPage(_state, isChoose ? 1 : 0); }
void MiniGame63AhButton::SetPlayingState(bool isPlaying) { detail_mg63::SetPage(_state2, isPlaying ? 1 : 0); }

void MiniGame63Dialog::RegisterItems() {
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame63AhButton::kUrl,
                                                     [] { return std::make_shared<MiniGame63AhButton>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame63LineButton::kUrl,
                                                     [] { return std::make_shared<MiniGame63LineButton>(); });
}

void MiniGame63Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_levelLabel", _levelLabel, "GTextField");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_chooseList", _chooseList, "GList");
  f.Control("_musicList", _musicList, "GList");
  BoardGameDialog::DescribeFields(f);
}

void MiniGame63Dialog::InitComponent() {
  BoardGameDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_chooseList)
    _chooseList->SetItemRenderer([this](int index, platform::GObject* item) { OnMiniGame63ButtonRender(index, item); });
  if (_musicList)
    _musicList->SetItemRenderer([this](int index, platform::GObject* item) { OnMiniGame63LineButtonRender(index, item); });
  for (int i = 1; i <= allCount && _widget; ++i) {
    if (platform::Controller* c = _widget->GetController("state" + std::to_string(i))) allControllers.push_back(c);
  }
}

void MiniGame63Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignBase(gameId, level, _levelLabel);
  if (_chooseList) _chooseList->SetNumItems(allCount);
  if (_musicList) _musicList->SetNumItems(allCount);
}

void MiniGame63Dialog::OnClose() {
  StopAllAudio();
  BoardGameDialog::OnClose();
}

void MiniGame63Dialog::OnMiniGame63ButtonRender(int index, platform::GObject* item) {
  if (!item) return;
  item->OnClick().Clear();
  auto* button = dynamic_cast<MiniGame63AhButton*>(item);
  item->OnClick().Add([this, index, button](platform::EventContext&) { OnLeftTap(index, button); });
}

void MiniGame63Dialog::OnMiniGame63LineButtonRender(int index, platform::GObject* item) {
  if (!item) return;
  item->OnClick().Clear();
  item->OnClick().Add([this, index](platform::EventContext&) { OnRightTap(index); });
}

bool MiniGame63Dialog::AlreadyGot(int left) const {
  return std::find(alreadyGetList.begin(), alreadyGetList.end(), left) != alreadyGetList.end();
}

void MiniGame63Dialog::OnLeftTap(int index, MiniGame63AhButton* item) {
  if (IsClosed() || index < 0 || index >= allCount) return;
  if (lastChooseButton) {
    lastChooseButton->SetChooseState(false);
    lastChooseButton->SetPlayingState(false);
  }
  if (AlreadyGot(index)) return;
  StopAllAudio();
  choose1Index = index;
  view::AudioHelper::PlaySound(leftAudios[static_cast<std::size_t>(index)], view::AudioType::Sound, 0);
  if (item) {
    item->SetChooseState(true);
    item->SetPlayingState(true);
  }
  lastChooseButton = item;
  lastChoose1Index = index;
  CheckIsLeftWin();
  if (item) Later(kPlayingSeconds, [item] { item->SetPlayingState(false); });
}

void MiniGame63Dialog::OnRightTap(int index) {
  if (IsClosed() || index < 0 || index >= allCount) return;
  if (lastChooseButton) lastChooseButton->SetPlayingState(false);
  if (AlreadyGot(musicCompare[static_cast<std::size_t>(index)])) return;
  StopAllAudio();
  choose2Index = index;
  CheckIsRightWin();
  view::AudioHelper::PlaySound(rightAudios[static_cast<std::size_t>(index)], view::AudioType::Sound, 0);
  lastChoose2Index = index;
}

void MiniGame63Dialog::CheckIsLeftWin() {
  if (choose1Index < 0 || choose2Index < 0) return;
  TestPair(musicCompare[static_cast<std::size_t>(choose2Index)] == choose1Index);
}

void MiniGame63Dialog::CheckIsRightWin() {
  if (choose1Index < 0 || choose2Index < 0) return;
  TestPair(chooseCompare[static_cast<std::size_t>(choose1Index)] == choose2Index);
}

void MiniGame63Dialog::TestPair(bool match) {
  if (!match) {
    ShowLose();
    return;
  }
  alreadyGetList.push_back(choose1Index);
  ++getCount;
  if (getCount == allCount) SetGameResult(true);
  if (choose1Index < static_cast<int>(allControllers.size()) &&
      allControllers[static_cast<std::size_t>(choose1Index)]->PageCount() > 1)
    allControllers[static_cast<std::size_t>(choose1Index)]->SetSelectedIndex(1);
  choose1Index = -1;
  choose2Index = -1;
}

void MiniGame63Dialog::StopAllAudio() {
  if (lastChoose1Index >= 0) view::AudioHelper::StopSound(leftAudios[static_cast<std::size_t>(lastChoose1Index)]);
  if (lastChoose2Index >= 0) view::AudioHelper::StopSound(rightAudios[static_cast<std::size_t>(lastChoose2Index)]);
}

void MiniGame63Dialog::SetGameResult(bool isWin) {
  if (!isWin) {
    ShowLose();
  } else if (curLevel() > 0) {
    WinAndReport();
  }
}

}  // namespace minigame
