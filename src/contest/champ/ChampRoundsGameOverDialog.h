// The championship's knock-out match screens: the round card shown before each round of a
// replayed match (it closes itself after a moment, which starts the round), and the match result:
// both players with the rounds each won, one line per round with the line-ups and powers, and
// buttons for the statistics and a replay of every round. From a bracket cell the result opens as
// a preview, without a replay running.
//
//   auto* view = dynamic_cast<replay::IChampRoundsGameOverView*>(dialog.get());
//   view->Assign(frames, records, true);   // preview
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/combat.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "replay/CombatProviders.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GList;
}  // namespace platform
namespace social {
class UnitHead;
}

namespace contest {

// The heroes of one camp of a fight, drawn as hero cells on a list (one list of five, refilled).
class ChampCampHeroes {
 public:
  ChampCampHeroes() { heroes.reserve(5); }
  void Fill(platform::GList* heroList, const pbproto::CombatFrameInfo* frame, std::int32_t camp);
  std::vector<pbproto::CombatHero> heroes;
};

// One round of one side: the camp, the round number, the power and the heroes.
class UnitRoundItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Champ/Unit_RoundItem";
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitRoundItem"; }
  void Assign(std::int32_t index, std::int32_t camp, const pbproto::CombatFrameInfo* info,
              const pbproto::CombatRecordInfo* record);

  platform::Controller* team = nullptr;
  platform::GTextField* number = nullptr;
  platform::GTextField* force = nullptr;
  platform::GList* heroList = nullptr;
  ChampCampHeroes heroes;
};

// One side of a match.
class UnitChampRoundsGameOver : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Champ/Unit_ChampRoundsGameOver";
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitChampRoundsGameOver"; }
  void Assign(std::int32_t camp, const std::vector<pbproto::CombatFrameInfo>& frames,
              const std::vector<pbproto::CombatRecordInfo>& records);
  // The rounds won by that camp's player of each round.
  static std::int32_t GetWinCount(std::int32_t camp, const std::vector<pbproto::CombatRecordInfo>& records);
  void OnItemRender(int index, platform::GObject* item);

  platform::GComponent* flag = nullptr;
  platform::Controller* flagState = nullptr;
  social::UnitHead* playerHead = nullptr;
  platform::GTextField* playerName = nullptr;
  platform::GTextField* serverName = nullptr;
  platform::GTextField* score = nullptr;
  platform::GList* list = nullptr;
  std::vector<pbproto::CombatFrameInfo> infos;
  std::vector<pbproto::CombatRecordInfo> recordInfos;
  std::int32_t camp = 0;
};

class ChampRoundsGameOverDialog : public ui::UIDialog, public replay::IChampRoundsGameOverView {
 public:
  std::string BindClassName() const override { return "ChampRoundsGameOverDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  // preview: true from a bracket cell (no replay running).
  void Assign(const std::vector<pbproto::CombatFrameInfo>& frames, const std::vector<pbproto::CombatRecordInfo>& records,
              bool preview) override;
  void OnTagItemRenderer(int index, platform::GObject* view);
  void OnClickStat();
  void OnClickPlayback();

  platform::GButton* btnStat = nullptr;
  platform::GButton* btnPlayback = nullptr;
  UnitChampRoundsGameOver* left = nullptr;
  UnitChampRoundsGameOver* right = nullptr;
  platform::GList* list = nullptr;
  platform::Controller* ctrlPreview = nullptr;
  std::vector<pbproto::CombatFrameInfo> infos;
  std::vector<pbproto::CombatRecordInfo> recordInfos;
};

// One side of the round card.
class UnitCombatRoundStart : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Champ/Unit_CombatRoundStart";
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitCombatRoundStart"; }
  void Assign(std::int32_t round, std::int32_t camp, const pbproto::CombatFrameInfo& info,
              const pbproto::CombatRecordInfo& record);

  platform::GTextField* force = nullptr;
  platform::GTextField* number = nullptr;
  platform::GList* heroList = nullptr;
  ChampCampHeroes heroes;
};

class CombatRoundStartDialog : public ui::UIDialog, public replay::ICombatRoundStartView {
 public:
  std::string BindClassName() const override { return "CombatRoundStartDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnOpen() override { DelayClose().Forget(); }

  void Assign(std::int32_t round, const pbproto::CombatFrameInfo& info, const pbproto::CombatRecordInfo& record) override;
  // Closes the card after ChampRoundStartDelayClose ms, once.
  platform::Task<> DelayClose();

  platform::GTextField* round = nullptr;
  UnitCombatRoundStart* left = nullptr;
  UnitCombatRoundStart* right = nullptr;
  bool delayClose = false;
};

// Registers the component classes of the championship's result screens for their package items.
void RegisterChampGameOverComponents();

}  // namespace contest
