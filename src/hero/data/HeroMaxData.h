// The hero bag is full: the server's ItemHeroMaxNotify opens the bag-full tip.
//
//   std::size_t count = hero::HeroMaxData::GetHeroCount();
#pragma once

#include <cstddef>

#include "core/GameDataNode.h"
#include "net/messages/item.pb.h"

namespace hero {

class HeroMaxData : public core::GameDataNode, public core::IPreloadNode {
 public:
  void OnItemHeroMaxNotify(const pbproto::ItemHeroMaxNotify& msg);
  static void OpenHeroBagMaxTip();
  static std::size_t GetHeroCount();
};

}  // namespace hero
