// The hero cells of the star-up, altar, bag and bond screens: a list item or child component that
// shows one hero (name, level, icon, count) and its marks (ownership look, red dot, march team,
// special bond, selected, never owned) through the children and controllers it happens to have.
// It keeps no state of its own, so a list item can be driven afresh at every render.
//
//   hero::CollectionHeroCell cell(item);
//   cell.SetInfo(wrapper);
//   cell.SetHasName(false);
//   cell.SetRedDot(true);
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/uitk/GObject.h"

namespace hero {

class HeroWrapInfo;

class CollectionHeroCell {
 public:
  // Null, or an object that is no component, gives a cell whose calls do nothing.
  explicit CollectionHeroCell(platform::GObject* item);

  platform::GComponent* Component() const { return com_; }
  // Name, level, icon and the "getd" owned look (0) of the hero; an empty wrapper clears them.
  void SetInfo(const HeroWrapInfo& hero);
  void SetHasName(bool value);
  void SetHasLevelTag(bool value);
  // The ownership look; 3 is the empty look of filler cells.
  void SetGetd(int index);
  void SetRedDot(bool value);
  void SetBeastcar(bool value);
  void SetCoachName(const std::string& name);
  void SetIsBonds(bool value);
  void SetSelected(bool value);
  // 1: the never-owned look.
  void SetState(int value);
  void SetNum(const std::string& text);
  void SetNumVisible(bool value);
  void SetLevel(const std::string& text);
  void SetCustomName(const std::string& name);
  void SetIcon(const std::string& url);
  void SetBgIconGray(bool value);
  void SetLegend(bool value);
  void SetStar(int star);
  // Replaces every tap action of the cell (none: no action).
  void SetOnClick(std::function<void()> action);

 private:
  void Select(std::string_view controller, int index);
  void Text(std::string_view child, const std::string& text);

  platform::GComponent* com_ = nullptr;
};

}  // namespace hero
