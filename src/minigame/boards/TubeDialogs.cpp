/*
 * Implements the pouring rules on plain stacks, the tube and ball items that draw them, and the
 * dialog shared by the tube games. The dialog owns the stacks in types, and each tube keeps only a
 * pointer to its own. A first tap chooses a tube and a second on another one pours between the two
 * stacks, redraws both and counts the finished tubes. The games supply their numbers and starting
 * stacks through virtual methods, and may replace what happens once the count is known.
 */
#include "minigame/boards/TubeDialogs.h"

#include <algorithm>

#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"

namespace minigame {

namespace detail_tubes {

// Selects the page when the controller exists and has it.
void SetPage(platform::Controller* c, int index) {
  // An index outside the pages leaves the current page as it is.
  if (!c || index < 0 || index >= c->PageCount()) return;
  c->SetSelectedIndex(index);
}

}  // namespace detail_tubes

// Colours are not compared between the tubes, so blue may land on yellow. With a capacity of 3,
// pouring {Yellow, Yellow, Blue} into {Yellow, Blue} finds room for 1, moves one ball and leaves
// {Yellow, Blue} and {Yellow, Yellow, Blue}.
int TubeRules::Pour(BallStack& from, BallStack& to, int maxCount) {
  const int room = maxCount - static_cast<int>(to.size());
  // Must precede the read of front(), which is undefined on an empty vector.
  if (from.empty() || room <= 0) return 0;
  const MiniGame59BallType colour = from.front();
  int run = 0;
  while (run < static_cast<int>(from.size()) && from[run] == colour && run < room) ++run;
  // Entry 0 is the top, so balls are added and removed at the beginning. The run has a single
  // colour, so its order doesn't matter.
  to.insert(to.begin(), static_cast<std::size_t>(run), colour);
  from.erase(from.begin(), from.begin() + run);
  return run;
}

int TubeRules::CountFullSets(const std::vector<BallStack>& tubes, int setSize) {
  int count = 0;
  for (const BallStack& t : tubes) {
    // The size must match exactly: with sets of 3, a tube of six red balls counts as none. The
    // empty test matters for a set size of 0, where front() would otherwise be read from an empty
    // tube.
    if (static_cast<int>(t.size()) != setSize || t.empty()) continue;
    if (std::all_of(t.begin(), t.end(), [&](MiniGame59BallType b) { return b == t.front(); })) ++count;
  }
  return count;
}

void MiniGame59Ball::ConstructFromResource() {
  _state = GetController("state");
  _state2 = GetController("state2");
}

// The numeric value of the colour is the page index, so the order of the enum and the pages of
// "state" have to agree.
void MiniGame59Ball::SetBallState(MiniGame59BallType type) { detail_tubes::SetPage(_state, static_cast<int>(type)); }

void MiniGame59Ball::SetTopState(bool isTop) { detail_tubes::SetPage(_state2, isTop ? 1 : 0); }

const std::array<const char*, 4> MiniGame59Bottom::kTubeUrls = {"ui://MiniGame59/Unit_Bottom", "ui://MiniGame57/Unit_Juicer",
                                                                "ui://MiniGame60/unit_bottle", "ui://MiniGame61/unit_bottle"};
const std::array<const char*, 4> MiniGame59Bottom::kBallUrls = {"ui://MiniGame59/Unit_Ball", "ui://MiniGame57/Component1",
                                                                "ui://MiniGame60/Unit_water", "ui://MiniGame61/Unit_water"};

// Has to run before any of these items are created, because the casts to the tube and ball classes
// elsewhere succeed only on objects made by these factories.
void MiniGame59Bottom::RegisterItems() {
  for (const char* url : kTubeUrls)
    platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<MiniGame59Bottom>(); });
  for (const char* url : kBallUrls)
    platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<MiniGame59Ball>(); });
}

void MiniGame59Bottom::ConstructFromResource() {
  _list = dynamic_cast<platform::GList*>(GetChild("list"));
  _type = GetController("type");
  _state = GetController("state");
  _state2 = GetController("state2");
  _change = GetController("change");
  // Set here so that the renderer is in place before Init gives the list its items.
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* item) { OnUnitMiniGame59BallRenderer(index, item); });
}

void MiniGame59Bottom::Init(BallStack* types) {
  // Only the address is kept, so the stack must stay where it is for as long as the tube shows it.
  type = types;
  if (!_list) return;
  const int n = type ? static_cast<int>(type->size()) : 0;
  // An unchanged count gives the list nothing to adjust, so it is asked to redraw its items
  // instead.
  if (_list->NumItems() == n) {
    _list->RefreshVirtualList();
  } else {
    _list->SetNumItems(n);
  }
}

// Reads the stack at the moment of drawing, so an index that no longer fits it is ignored.
void MiniGame59Bottom::OnUnitMiniGame59BallRenderer(int index, platform::GObject* item) {
  auto* ball = dynamic_cast<MiniGame59Ball*>(item);
  if (!ball || !type || index < 0 || index >= static_cast<int>(type->size())) return;
  ball->SetBallState((*type)[static_cast<std::size_t>(index)]);
  ball->SetTopState(index == 0);
}

void MiniGame59Bottom::SetChooseState(bool isShow) { detail_tubes::SetPage(_state, isShow ? 1 : 0); }
void MiniGame59Bottom::SetChangeState(int index) { detail_tubes::SetPage(_change, index); }
void MiniGame59Bottom::SetTypeState(int index) { detail_tubes::SetPage(_type, index); }
// Before Init the tube hands out its own empty stack, so callers get a valid reference in either
// case.
BallStack& MiniGame59Bottom::GetBallTypeList() { return type ? *type : empty_; }

void TubeGameDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_levelLabel", _levelLabel, "GTextField");
  BoardGameDialog::DescribeFields(f);
}

void TubeGameDialog::InitComponent() { BoardGameDialog::InitComponent(); }

void TubeGameDialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignBase(gameId, level, _levelLabel);
  // Rebuilding would also move the stacks that the tubes point to and add a second click handler
  // to each tube.
  if (!bottoms.empty() || !types.empty()) return;  // the stacks are built once per dialog
  types = StartStacks();
  for (std::size_t i = 1; i <= types.size(); ++i) {
    auto* tube = ChildAs<MiniGame59Bottom>(_widget, "bottom" + std::to_string(i));
    // A missing tube is stored as null too, which keeps bottoms[i] and types[i] about the same
    // tube.
    bottoms.push_back(tube);
    if (!tube) continue;
    tube->Init(&types[i - 1]);
    // Tubes are numbered from 1, like their child names; OnBottomClicked subtracts the 1 again.
    const int index = static_cast<int>(i);
    tube->OnClick().Add([this, index](platform::EventContext&) { OnBottomClicked(index); });
  }
}

void TubeGameDialog::OnBottomClicked(int index) {
  if (index < 1 || index > static_cast<int>(bottoms.size()) || !bottoms[index - 1]) return;
  MiniGame59Bottom* tube = bottoms[index - 1];
  if (!chooseBottom) {
    chooseBottom = tube;
    tube->SetChooseState(true);
    return;
  }
  // Tapping the chosen tube again keeps it chosen.
  if (tube == chooseBottom) return;
  giveBottom = tube;
  DoTwoBottomExchange();
}

void TubeGameDialog::DoTwoBottomExchange() {
  if (!chooseBottom || !giveBottom) return;
  PourBalls(chooseBottom->GetBallTypeList(), giveBottom->GetBallTypeList());
}

// Expects chooseBottom and giveBottom to be set and the two lists to be theirs. The choice is
// dropped even when nothing could be poured, so the next tap starts a new pair. It is cleared
// before the win check, so the result code finds no tube chosen.
void TubeGameDialog::PourBalls(BallStack& chooseList, BallStack& giveList) {
  const int moved = TubeRules::Pour(chooseList, giveList, MaxCount());
  if (moved > 0) {
    chooseBottom->Init(&chooseList);
    giveBottom->Init(&giveList);
  }
  chooseBottom->SetChooseState(false);
  chooseBottom = nullptr;
  giveBottom = nullptr;
  if (moved > 0) CheckIsWin();
}

void TubeGameDialog::CheckIsWin() { OnWinCount(TubeRules::CountFullSets(types, SetSize())); }

void TubeGameDialog::OnWinCount(int count) {
  if (count >= WinCount()) WinAndReport();
}

// Three yellow and three blue balls make exactly the two full tubes of 3 that the win asks for.
std::vector<BallStack> MiniGame59Dialog::StartStacks() const {
  using B = MiniGame59BallType;
  return {{B::Yellow, B::Yellow, B::Blue}, {B::Blue}, {B::Yellow, B::Blue}};
}

// Two balls of each colour fill two tubes of 2. Two pours are enough: tube 1's yellow onto tube 3,
// then its blue onto tube 2.
std::vector<BallStack> MiniGame60Dialog::StartStacks() const {
  using B = MiniGame59BallType;
  return {{B::Yellow, B::Blue}, {B::Blue}, {B::Yellow}};
}

// Three balls of each colour start mixed in one tube filled to its capacity of 9. Finished sets
// are only 3 balls, so the win needs three tubes with one colour each.
std::vector<BallStack> MiniGame57Dialog::StartStacks() const {
  using B = MiniGame59BallType;
  return {{B::Yellow, B::Blue, B::Red, B::Yellow, B::Blue, B::Red, B::Yellow, B::Blue, B::Red}, {}, {}, {}};
}

// Called after every pour that moved something, so most of the work waits behind the count check.
void MiniGame57Dialog::DoChangeStateAndWin(int winCount) {
  if (winCount < WinCount()) return;
  for (MiniGame59Bottom* tube : bottoms) {
    if (!tube) continue;
    const BallStack& balls = tube->GetBallTypeList();
    if (balls.empty()) {
      tube->SetChangeState(0);
    } else {
      tube->SetChangeState(1);
      // The top ball can stand for the whole tube: three sets of 3 use up all nine balls, so every
      // tube that isn't empty holds one colour.
      tube->SetTypeState(static_cast<int>(balls.front()));
    }
  }
  // The delay leaves the finished tubes on view before the result appears.
  Later(kFinishSeconds, [this] { WinAndReport(); });
}

}  // namespace minigame
