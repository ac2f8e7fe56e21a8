// The first move of each mini-game, as a player makes it on the game's screen: the control the
// game's rules take their first input from and the gesture they read (a tap, a drag, a stroke or a
// hold). Paths are dotted child names from the screen; "@n" stands for the n-th child (a list's
// item), "name*" for the first child whose name begins so (a piece the game made from an item).
#include <map>
#include <string>

#include "game/sweep/MiniGameSweep.h"
#include "minigame/arcade/holdout/MiniGame5Dialog.h"
#include "minigame/shooters/MiniGame77Dialog.h"

namespace game {

namespace detail_MiniGameSweepMoves {

using Kind = MiniGameInput::Kind;

MiniGameInput Input(Kind kind, std::string path) {
  MiniGameInput input;
  input.kind = kind;
  input.path = std::move(path);
  return input;
}
MiniGameInput Tap(std::string path) { return Input(Kind::Tap, std::move(path)); }
MiniGameInput Drag(std::string path, float dx, float dy) {
  MiniGameInput input = Input(Kind::Drag, std::move(path));
  input.dx = dx;
  input.dy = dy;
  return input;
}
MiniGameInput DragOnto(std::string path, std::string to) {
  MiniGameInput input = Input(Kind::Drag, std::move(path));
  input.to = std::move(to);
  return input;
}
MiniGameInput Stroke(std::string path, std::string from, std::string to) {
  MiniGameInput input = Input(Kind::Drag, std::move(path));
  input.from = std::move(from);
  input.to = std::move(to);
  return input;
}
MiniGameInput TypeShown(std::string input, std::string shown) {
  MiniGameInput in = Input(Kind::Type, std::move(input));
  in.from = std::move(shown);
  return in;
}
MiniGameInput Hold(std::string path, double seconds) {
  MiniGameInput input = Input(Kind::Hold, std::move(path));
  input.seconds = seconds;
  return input;
}

// A move whose change the game keeps to itself, read from its dialog of class `Game` by `read`.
template <class Game, class Read>
MiniGameFirstMove Keeping(MiniGameFirstMove move, Read read) {
  move.state = [read](const ui::UIDialog& d) {
    const auto* game = dynamic_cast<const Game*>(&d);
    return game ? read(*game) : std::string("(another screen)");
  };
  return move;
}

const std::map<std::string, MiniGameFirstMove>& Moves() {
  static const std::map<std::string, MiniGameFirstMove> moves = {
      // Taps on one control.
      {"JumpKnifeDialog", {{Tap("widget")}}},
      {"MiniGame10Dialog", {{Tap("pipe1")}}},
      {"MiniGame13Dialog", {{Tap("widget.n138")}}},
      {"MiniGame15Dialog", {{Tap("widget.black1")}}},
      {"MiniGame38Dialog", {{Tap("widget.tomato")}}},
      {"MiniGame42Dialog", {{Tap("widget.click")}}},
      {"MiniGame43Dialog", {{Tap("widget.click")}}},
      {"MiniGame44Dialog", {{Tap("resRoot")}}},
      {"MiniGame45Dialog", {{Tap("widget.btnAnswer1")}}},
      {"MiniGame46Dialog", {{Tap("widget.bottle1")}}},
      {"MiniGame47Dialog", {{Tap("widget.List.@3")}}},
      {"MiniGame48Dialog", {{Tap("widget.rope1")}}},
      {"MiniGame50Dialog", {{Tap("widget.left0")}}},
      {"MiniGame53Dialog", {{Tap("widget.click")}}},
      {"MiniGame56Dialog", {{Tap("widget.btnGo")}}},
      {"MiniGame61Dialog", {{Tap("widget.bottom1")}}},
      {"MiniGame69Dialog", {{Tap("widget.gameArea")}}},
      {"MiniGame6Dialog", {{Tap("widget.btnUp")}}},
      // The runner jumps at once and falls at the first platform turned the wrong way (0.8 s of
      // jump and 0.7 s of fall): the next platform is turned while the first jump lasts.
      {"MiniGame70Dialog", MiniGameFirstMove{{Tap("btnLeft")}, 0.1, 0, {}, {}, {}, 0.3}},
      {"MiniGame79Dialog", {{Tap("widget.btnHit")}}},
      {"MiniGame7Dialog",
       {{Tap("widget.btnRight")}, 0.2, 0, {{Tap("widget.btnUp")}, {Tap("widget.btnLeft")}, {Tap("widget.btnDown")}}}},
      {"MiniGame19Dialog", {{Tap("widget.cards.@0")}}},
      {"MiniGame30Dialog", {{Tap("widget.cardList.@0")}}},
      // A purchase takes its price from the money, which also grows every second by itself: the
      // money held is read right before and after the tap, in one frame.
      {"MiniGame5Dialog", Keeping<minigame::MiniGame5Dialog>(
                              MiniGameFirstMove{{Tap("listChoose.@0.upBtn")}, 1.5},
                              [](const minigame::MiniGame5Dialog& g) { return "money " + std::to_string(g.allMoney); })},
      {"MiniGame63Dialog", {{Tap("chooseList.@0")}}},
      {"MiniGame24Dialog", {{Tap("resRoot.unit_pig*")}}},
      {"MiniGame55Dialog", {{Tap("widget.grid_0")}}},
      {"MiniGame57Dialog", {{Tap("widget.bottom1")}}},
      {"MiniGame59Dialog", {{Tap("widget.bottom1")}}},
      {"MiniGame60Dialog", {{Tap("widget.bottom1")}}},
      // Two taps that make one move.
      {"MiniGame39Dialog", {{Tap("widget.iron1.dingziBtn"), Tap("widget.dingzi1")}}},
      {"MiniGame51Dialog", {{Tap("widget.stake1"), Tap("widget.stake2")}}},
      // Drags of a piece or of the hero.
      {"MiniGame31Dialog", {{DragOnto("widget.moneyBtn", "widget.door")}}},
      {"MiniGame16Dialog", {{Drag("widget.icon", 120, 120)}}},
      {"MiniGame21Dialog", {{Drag("widget.player", 200, 0)}}},
      {"MiniGame22Dialog", {{Drag("widget.player", 200, 0)}}},
      {"MiniGame29Dialog", {{Drag("widget.player", 200, 0)}}},
      {"MiniGame23Dialog", {{Drag("widget.hero", 150, 0)}}},
      {"MiniGame40Dialog", {{Drag("widget.hero", 150, 0)}}},
      {"MiniGame37Dialog", {{Drag("widget.hero", 150, 0)}}},
      {"MiniGame4Dialog", {{Drag("widget.hero", 150, 0)}}},
      {"MiniGame8Dialog", {{Drag("widget.hero", 150, 0)}}},
      {"MiniGame72Dialog", {{Drag("hero", 150, 0)}}},
      {"MiniGame75Dialog", {{Drag("widget.hero", 150, 0)}}},
      {"MiniGame9Dialog", {{Drag("widget.hero", 150, 0)}}},
      {"MiniGame12Dialog", {{Drag("widget.hero", 150, 0)}}},
      {"MiniGame20Dialog", {{Drag("widget.hero", 150, 0)}}},
      {"MiniGame3Dialog", {{Drag("widget.hero1", 150, 0)}}},
      {"BagLikeDialog", {{DragOnto("widget.Unit_BagItem", "widget.GridList.@0")}}},
      {"DropLikeDialog", {{Drag("widget.bulletSpawner", 200, 0)}}},
      {"MiniGame62Dialog", {{DragOnto("widget.3", "widget.pos1")}}},
      // Strokes and swipes on the playfield, and the joysticks.
      {"MiniGame14Dialog", {{Drag("qipan.small", 150, 0)}, 0.2, 0, {{Drag("qipan.small", 0, 150)}}}},
      {"MiniGame25Dialog", {{Drag("", 0, -150)}}},
      {"MiniGame33Dialog", {{Drag("widget.touch", 200, 0)}}},
      {"MiniGame34Dialog", {{Drag("widget.touch", 200, 0)}}},
      {"MiniGame35Dialog", {{Drag("widget.knife", 0, 300)}}},
      {"MiniGame41Dialog", {{Drag("", 200, 0)}}},
      {"MiniGame49Dialog", {{Drag("widget.c4", 150, 0)}, 0.2, 0, {{Drag("widget.c3", 150, 0)}}}},
      {"MiniGame54Dialog", {{DragOnto("widget.grid_2_3", "widget.grid_2_4")}}},
      {"MiniGame67Dialog", {{Stroke("gameArea", "source", "target1")}}},
      // The poem's first tile carried onto its blank (the first line's third character).
      {"MiniGame36Dialog", {{Stroke("touch", "blocklist.@0", "poemlist.@0.Oraclepoem.@2")}}},
      {"MiniGame68Dialog",
       {{Drag("gameArea", 200, 0)},
        0.2,
        0,
        {{Drag("gameArea", -200, 0)}, {Drag("gameArea", 0, -200)}, {Drag("gameArea", 0, 200)}}}},
      {"MiniGame18Dialog", {{Drag("widget.joystick.touchArea", 80, 0)}}},
      {"MiniGame26Dialog", {{Drag("widget.joystick.touchArea", 80, 0)}}},
      {"MiniGame32Dialog", {{Drag("widget.joystick.touchArea", 80, 0)}}},
      // The first tap selects a gem of the board (its swap with a neighbour of the same colour,
      // which the random board may deal, would change nothing), read from the game while the
      // towers, bullets and monsters move by themselves.
      {"MiniGame77Dialog", Keeping<minigame::MiniGame77Dialog>(MiniGameFirstMove{{Tap("widget.list.@0")}},
                                                               [](const minigame::MiniGame77Dialog& g) {
                                                                 return "selected " + std::to_string(g._selectedIndex);
                                                               })},
      {"MiniGame78Dialog", {{Tap("widget.Unit_item")}}},
      {"MiniGame11Dialog", {{Hold("widget.bg", 0.5)}}},
      {"MiniGame1Dialog", {{Tap("widget.btnSummon")}}},
      {"MiniGame58Dialog", {{DragOnto("widget.knife", "widget.colliderPoint")}}},
      // The word shown, typed.
      {"MiniGame73Dialog", {{TypeShown("widget.input", "widget.title")}}},
      // The choice panel a broken bonus block brings up, tapped.
      {"MiniGame52Dialog", {{Tap("widget.select.n221")}, 0.2, 30}},
      // The turret game's start queue gathers its players first; then the joystick steers.
      {"MiniGame64Dialog", {{Drag("widget.joystick.touchArea", 0, -80)}, 3.0}},
      // A scene that plays when shown.
      {"MiniGame66Dialog", {}},
  };
  return moves;
}

}  // namespace detail_MiniGameSweepMoves

std::optional<MiniGameFirstMove> MiniGameSweep::FirstMove(const std::string& dialog) {
  const auto& moves = detail_MiniGameSweepMoves::Moves();
  auto it = moves.find(dialog);
  if (it == moves.end()) return std::nullopt;
  return it->second;
}

}  // namespace game
