// The widgets of one ranking entry on the rank screens: PlayRankCamp (a podium slot and a
// first-place card of the challenge and world-map rankings), RaceRankCamp (the same for the
// hero-race rankings, with the hero's model), RankItem and RaceRankItem (list rows and the
// player's own row), and RankTitlePopup with its UnitRankTitleItem cells (the titles a ranking
// awards). Without an entry a widget keeps its old texts; only `_isEmpty` changes.
//
//   auto* row = dynamic_cast<social::RankItem*>(list->GetItemAt(0));
//   row->Assign(&entry, pbproto::RankType::RankForce);
//   row->HadRankValue(4);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/player.pb.h"
#include "net/messages/rank.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "widget/PopupWindow.h"

namespace platform {
class Controller;
class GLoader3D;
}  // namespace platform
namespace hero {
class UnitRole;
}

namespace social {

class UnitHead;

// The shared parts of the four entry widgets.
class RankEntryWidget : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  const pbproto::RankInfo* Info() const { return _info ? &*_info : nullptr; }

  pbproto::RankType _rankType{};
  std::optional<pbproto::RankInfo> _info;

 protected:
  // Keeps the entry (none for null).
  void Keep(const pbproto::RankInfo* info, pbproto::RankType type);
  // The server text ("ServerName" with the entry's region) and the value text (the rank
  // type's own text with the ranked value) for `value`.
  void ShowServer(platform::GTextField* field) const;
  void ShowValue(platform::GTextField* field, std::int64_t value) const;
  // The profile of the entry's player in a module; nothing without an entry.
  void OpenProfile(pbproto::SystemModuleType module = pbproto::SystemModuleType::SystemModuleSeason) const;
  // Hooks the profile tap on the control once, when the component is built.
  void HookProfile(platform::GObject* control);
};

// What the two podium widgets share: the entry from an overview record or a list, the own and
// empty looks, and the names step (medal page, the three name texts, the server text).
class RankCampWidget : public RankEntryWidget {
 public:
  void Assign(const pbproto::RankTopInfo& top);
  void Assign(const pbproto::RankInfo* info, pbproto::RankType type);
  void ShowSelf(bool isSelf);
  void ShowEmpty();
  virtual void Show() = 0;

  platform::Controller* _isEmpty = nullptr;
  platform::Controller* _type = nullptr;
  platform::Controller* _isSelf = nullptr;
  platform::Controller* _redDot = nullptr;
  platform::Controller* _state = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _name2 = nullptr;
  platform::GTextField* _name3 = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _serviceName = nullptr;

 protected:
  void DescribeCampFields(ui::BindFieldList& f);
  void ShowNames();
};

class PlayRankCamp : public RankCampWidget {
 public:
  static void Register(const std::string& url);
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PlayRankCamp"; }
  void ConstructFromResource() override;
  void Show() override;

  platform::Controller* _temple = nullptr;
  UnitHead* _player = nullptr;
};

class RaceRankCamp : public RankCampWidget {
 public:
  static void Register(const std::string& url);
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RaceRankCamp"; }
  void ConstructFromResource() override;
  void Show() override;

  platform::GLoader* _roleIcon = nullptr;
  platform::GLoader3D* _modelLoader = nullptr;
  platform::GTextField* _heroName = nullptr;
  platform::GObject* _infoBtn = nullptr;
};

class RankItem : public RankEntryWidget {
 public:
  static void Register(const std::string& url);
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RankItem"; }
  void ConstructFromResource() override;

  void Assign(const pbproto::RankInfo* info, pbproto::RankType rankType);
  void IsSelf(bool isSelf);
  void HadRankValue(std::int32_t rank);
  void Show();

  platform::Controller* _isSelf = nullptr;
  platform::Controller* _page = nullptr;
  platform::Controller* _state = nullptr;
  platform::GTextField* _playerName = nullptr;
  platform::GTextField* _serviceName = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _rankNum = nullptr;
  UnitHead* _player = nullptr;
};

class RaceRankItem : public RankEntryWidget {
 public:
  static void Register(const std::string& url);
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RaceRankItem"; }
  void ConstructFromResource() override;

  void Assign(const pbproto::RankInfo* info, pbproto::RankType rankType);
  void IsSelf(bool isSelf);
  void HadRankValue(std::int32_t rank);
  void Show();

  platform::Controller* _state = nullptr;
  platform::Controller* _isSelf = nullptr;
  platform::GTextField* _playerName = nullptr;
  platform::GTextField* _serviceName = nullptr;
  platform::GTextField* _heroName = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _rankNum = nullptr;
  hero::UnitRole* _hero = nullptr;
  platform::GObject* _infoBtn = nullptr;

 private:
  void ShowHero();
};

// One title a ranking awards: name, duration, description, icon and its attribute cells.
class UnitRankTitleItem : public platform::GComponent, public ui::IBindable {
 public:
  struct Attr {
    Attr(std::int32_t id, double value) : AttrId(id), Value(value) {}
    std::int32_t AttrId = 0;
    double Value = 0;
  };
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitRankTitleItem"; }
  void Assign(std::int32_t titleId);

  platform::GLoader* _icon = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _duration = nullptr;
  platform::GTextField* _description = nullptr;
  platform::GList* _list = nullptr;
  std::vector<Attr> _attrs;
};

class RankTitlePopup : public widget::PopupWindow {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void Assign(pbproto::RankType rankType);

  platform::GList* _list = nullptr;
  pbproto::RankType _rankType{};
  std::vector<std::int32_t> _titleIds;
};

}  // namespace social
