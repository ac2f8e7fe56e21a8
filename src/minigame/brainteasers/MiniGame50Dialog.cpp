/*
 * Runs a river crossing with three police and three thieves, who all start on the left bank. Each
 * person's Side and Slot say where they are, while the bank and seat lists hold the pictures and
 * occupied flags; boarding and landing must change both together. A tap on a person fills a seat,
 * a tap on the boat plays the ride, and the end of the ride lands everyone aboard. The frame step
 * judges the positions independently of the taps, so a losing grouping ends the game as soon as it
 * exists.
 */
#include "minigame/brainteasers/MiniGame50Dialog.h"

#include <exception>
#include <utility>

#include "core/Log.h"
#include "minigame/framework/MiniGameHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/Transition.h"

namespace minigame {

void MiniGame50Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("widget", widget, "GComponent");
  MiniGameTemplateDialog::DescribeFields(f);
}

void MiniGame50Dialog::InitComponent() {
  MiniGameTemplateDialog::InitComponent();
  if (!widget) return;
  _levelLabel = dynamic_cast<platform::GTextField*>(widget->GetChild("levelLabel"));
  _boat = dynamic_cast<platform::GComponent*>(widget->GetChild("boat"));
  _move = widget->GetTransition("move");
  if (_boat) {
    _size = _boat->GetController("size");
    _boat->OnClick().Add([this](platform::EventContext&) { BoatCanMove(); });
  }
  for (int i = 0; i < 6; ++i) {
    for (const char* side : {"left", "right"}) {
      auto* loader = dynamic_cast<platform::GLoader*>(widget->GetChild(side + std::to_string(i)));
      // A place is added even when its loader is missing, so the index in the bank equals the
      // number in the name.
      Bank(side).emplace_back(loader, false);
      if (loader) loader->OnClick().Add([this, loader](platform::EventContext&) { OnClickPeople(loader); });
    }
  }
  for (int s = 0; s < 2; ++s)
    _onBoat.emplace_back(_boat ? dynamic_cast<platform::GLoader*>(_boat->GetChild("boat" + std::to_string(s))) : nullptr, false);
  // Each person's index is also the starting slot, which the loop below relies on when it draws
  // the left bank.
  for (int i = 0; i < 3; ++i) _people.emplace_back(role::police, "left", i, kPoliceUrl);
  for (int i = 3; i < 6; ++i) _people.emplace_back(role::thief, "left", i, kThiefUrl);
  for (int i = 0; i < 6; ++i) {
    _leftSide[i].second = true;
    if (_leftSide[i].first) _leftSide[i].first->SetUrl(_people[i].Url);
  }
  _boatSide = "left";
}

void MiniGame50Dialog::Assign(std::int32_t gameId, std::int32_t level) { AssignBase(gameId, level, _levelLabel); }

void MiniGame50Dialog::Close() {
  if (_move && _move->Playing()) _move->Stop(false);
  MiniGameTemplateDialog::Close();
}

void MiniGame50Dialog::OnClickPeople(platform::GLoader* tapped) {
  if (!tapped || _isGameOver || IsClosed()) return;
  for (People& p : _people) {
    // Side and slot together spell the loader's name: "left" and 4 match "left4". A tap on an
    // empty place matches nobody.
    if (p.Side + std::to_string(p.Slot) != tapped->Name()) continue;
    if (p.Side != _boatSide) return;
    GoToBoat(p);
    return;
  }
}

void MiniGame50Dialog::GoToBoat(People& p) {
  for (std::size_t seat = 0; seat < _onBoat.size(); ++seat) {
    if (_onBoat[seat].second) continue;
    // The bank place is looked up and freed before Side and Slot are overwritten, since they are
    // the only record of where the person stood.
    Place& place = Bank(p.Side)[p.Slot];
    place.second = false;
    if (place.first) place.first->SetUrl("");
    p.Side = "boat";
    p.Slot = static_cast<int>(seat);
    _onBoat[seat].second = true;
    if (_onBoat[seat].first) _onBoat[seat].first->SetUrl(p.Url);
    // The page equals the number of people aboard: seat 0 selects page 1, seat 1 page 2, and
    // landing goes back to 0.
    if (_size) _size->SetSelectedIndex(static_cast<int>(seat) + 1);
    return;
  }
  if (_size) _size->SetSelectedIndex(2);
  core::Log::Info("船满了");
}

void MiniGame50Dialog::BoatCanMove() {
  if (!_move || _move->Playing() || _isGameOver || IsClosed()) return;
  bool anyone = false;
  for (const Place& seat : _onBoat) anyone = anyone || seat.second;
  if (!anyone) return;
  // Forward from the left bank, backward from the right.
  auto onShore = [this] {
    // The end of the ride may be reported after closing, when nobody should be landed.
    if (!IsClosed()) BoatOnShore();
  };
  if (_boatSide == "right") {
    _move->PlayReverse(std::move(onShore));
  } else {
    _move->Play(std::move(onShore));
  }
}

void MiniGame50Dialog::BoatOnShore() {
  // The side flips on arrival, not at departure, and before Bank is asked, so that the people land
  // on the far bank.
  _boatSide = _boatSide == "left" ? "right" : "left";
  for (Place& seat : _onBoat) {
    seat.second = false;
    if (seat.first) seat.first->SetUrl("");
  }
  if (_size) _size->SetSelectedIndex(0);
  std::vector<Place>& bank = Bank(_boatSide);
  for (People& p : _people) {
    if (p.Side != "boat") continue;
    // Takes the first free place. Each bank has six places for six people, so one is always found.
    for (std::size_t i = 0; i < bank.size(); ++i) {
      if (bank[i].second) continue;
      p.Slot = static_cast<int>(i);
      p.Side = _boatSide;
      if (bank[i].first) bank[i].first->SetUrl(p.Url);
      bank[i].second = true;
      break;
    }
  }
}

bool MiniGame50Dialog::CheckBoat() const {
  int aboard = 0, thieves = 0;
  for (const People& p : _people) {
    if (p.Side != "boat") continue;
    ++aboard;
    if (p.Role == role::thief) ++thieves;
  }
  // Two thieves lose as soon as the second one sits down, before the boat leaves.
  return aboard == 2 && thieves == 2;
}

// An empty bank does not count, so the right bank is harmless at the start; a single thief alone
// on a bank does. People aboard belong to neither bank.
bool MiniGame50Dialog::OnlyThieves(const std::string& side) const {
  bool any = false;
  for (const People& p : _people) {
    if (p.Side != side) continue;
    any = true;
    if (p.Role != role::thief) return false;
  }
  return any;
}

bool MiniGame50Dialog::CheckLeftSide() const { return OnlyThieves("left"); }
bool MiniGame50Dialog::CheckRightSide() const { return OnlyThieves("right"); }

bool MiniGame50Dialog::CheckGameLose() {
  const bool boat = CheckBoat(), left = CheckLeftSide(), right = CheckRightSide();
  // A per-frame diagnostic: kept below the normal log level.
  core::Log::Trace([&] {
    auto b = [](bool v) { return std::string(v ? "True" : "False"); };
    return b(boat) + "  " + b(left) + "  " + b(right);
  });
  return boat || left || right;
}

bool MiniGame50Dialog::CheckGameWin() const {
  for (const People& p : _people) {
    if (p.Side != "right") return false;
  }
  // Without the widget nobody was created, and an empty list must not pass for a win.
  return !_people.empty();
}

void MiniGame50Dialog::OnUpdate() {
  MiniGameTemplateDialog::OnUpdate();
  if (_isGameOver || IsClosed() || _people.empty()) return;
  // Loss and win cannot hold together: a win puts the police on the right bank too and leaves the
  // boat and the left bank empty.
  if (CheckGameLose()) {
    SetGameResult(false);
  } else if (CheckGameWin()) {
    SetGameResult(true);
  }
}

void MiniGame50Dialog::SetGameResult(bool isWin) {
  _isGameOver = true;
  ResultAfter(isWin);
}

}  // namespace minigame
