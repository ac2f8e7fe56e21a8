/*
 * Fills a monster cell from one row of the npc table and opens a dialog with the monster's marked
 * skills. ConstructFromResource has to bind the children and install the callbacks before SetData
 * can show anything. Texts and icon are written at once, while the tags are drawn by a renderer
 * that looks the row up again through npcId. The skill list that SetData collects picks the page
 * of _skillCheck and is what the button hands to the dialog.
 */
#include "modes/chapter/MonsterItem.h"

#include "config/NpcTable.h"
#include "config/SkillTable.h"
#include "modes/lineup/GroupWidgets.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIHelper.h"
#include "widget/SharedDialogs.h"

namespace modes {

namespace detail_MonsterItem {

// Takes the list by value: the coroutine can still be waiting for the dialog when the cell is
// refilled, so it must own its copy.
platform::Task<> OpenSkills(std::vector<std::int32_t> skills) {
  auto dialog = co_await ui::UIHelper::OpenDialog<widget::MonsterSkillDialog>();
  if (dialog) dialog->Assign(std::move(skills));
}

}  // namespace detail_MonsterItem

// ---- Tagskillaim ----

void Tagskillaim::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<Tagskillaim>(); });
}

void Tagskillaim::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void Tagskillaim::DescribeFields(ui::BindFieldList& f) { f.Controller("_tag", _tag); }

void Tagskillaim::Assign(std::int32_t tag) { SetPage(_tag, tag); }

// ---- MonsterItem ----

void MonsterItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<MonsterItem>(); });
}

void MonsterItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("icon", icon);
  f.Control("name", name);
  f.Control("desc", desc);
  f.Control("anitag", anitag, "GList");
  f.Controller("_skillCheck", _skillCheck);
  f.Control("_skillInfoBtn", _skillInfoBtn);
}

void MonsterItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (anitag) {
    anitag->SetItemRenderer([this](int index, platform::GObject* cell) {
      // A row a reload took away leaves the tag as it is.
      const config::Npc* config = Npc();
      if (!config || index < 0 || static_cast<std::size_t>(index) >= config->ShowTag.size()) return;
      if (auto* tag = dynamic_cast<Tagskillaim*>(cell)) tag->Assign(config->ShowTag[static_cast<std::size_t>(index)]);
    });
  }
  if (_skillInfoBtn) _skillInfoBtn->OnClick().Add([this](platform::EventContext&) { OnClickSkillInfo(); });
}

const config::Npc* MonsterItem::Npc() const {
  const config::NpcTable& npcs = config::NpcTable::Instance();
  return npcs.IsLoaded() ? npcs.Get(npcId) : nullptr;
}

void MonsterItem::SetData(std::int32_t id) {
  // Must come first: both Npc() and the tag renderer read npcId.
  npcId = id;
  const config::Npc* config = Npc();
  if (name) name->SetText(config ? config->Name : std::string());
  if (desc) desc->SetText(config ? config->Desc : std::string());
  if (icon) icon->SetUrl(config ? config->Icon : std::string());
  if (anitag) anitag->SetNumItems(config ? static_cast<int>(config->ShowTag.size()) : 0);
  // A reused cell would otherwise keep the previous monster's skills. The npc and the skill must
  // both have ShowSkillInfo above 0: a SkillList of 11, 12, 13 with only 12 marked gives {12} and
  // page 1, while an npc with 0 gives an empty list and page 0.
  monsterSkillList.clear();
  if (config && config->ShowSkillInfo > 0) {
    const config::SkillTable& skills = config::SkillTable::Instance();
    for (std::int32_t id : config->SkillList) {
      const config::Skill* skill = skills.IsLoaded() ? skills.Get(id) : nullptr;
      if (skill && skill->ShowSkillInfo > 0) monsterSkillList.push_back(id);
    }
  }
  SetPage(_skillCheck, monsterSkillList.empty() ? 0 : 1);
}

void MonsterItem::OnClickSkillInfo() { detail_MonsterItem::OpenSkills(monsterSkillList).Forget(); }

}  // namespace modes
