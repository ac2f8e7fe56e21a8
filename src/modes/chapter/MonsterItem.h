// The monster cell of the detail screens (one Npc row: icon, name, description,
// its tag marks and a button to its marked skills) and the tag mark cell that
// the battle's skill list and the glacier's monster cells use too. Both bind
// their children by name when the toolkit builds them from their package item.
//
//   modes::MonsterItem::Register("ui://Chapter/Unit_Monster");
//   static_cast<modes::MonsterItem*>(cell)->SetData(20011);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"

namespace config {
class Npc;
}
namespace platform {
class Controller;
class GButton;
class GList;
class GLoader;
class GTextField;
}  // namespace platform

namespace modes {

class Tagskillaim : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "Tagskillaim"; }
  // A tag that is no page of the controller leaves the page as it was.
  void Assign(std::int32_t tag);

  platform::Controller* _tag = nullptr;
};

class MonsterItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MonsterItem"; }
  // An id without a row shows an empty cell without tags and without the skill mark.
  void SetData(std::int32_t id);
  // Opens the monster skill dialog with the marked skills; not awaited.
  void OnClickSkillInfo();

  platform::GLoader* icon = nullptr;
  platform::GTextField* name = nullptr;
  platform::GTextField* desc = nullptr;
  platform::GList* anitag = nullptr;
  platform::Controller* _skillCheck = nullptr;
  platform::GButton* _skillInfoBtn = nullptr;
  std::vector<std::int32_t> monsterSkillList;
  // The monster's npc id; its tag list looks the row up when it draws a tag, so a reload of the
  // npc table is read afresh.
  std::int32_t npcId = 0;
  // The monster's row as the npc table holds it now; none when gone.
  const config::Npc* Npc() const;
};

}  // namespace modes
