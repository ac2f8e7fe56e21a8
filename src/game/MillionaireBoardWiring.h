// The dice board in the start-up: its screen joins the dialog registry with the component classes
// of its package (cells, hero, tap bubble, tip).
//
//   game::MillionaireBoardWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct MillionaireBoardWiring {
  static void Install();
};

}  // namespace game
