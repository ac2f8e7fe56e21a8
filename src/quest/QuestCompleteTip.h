// The completion banners. QuestCompleteTip announces a completed quest (type, name, progress) or
// a reached clan-battle contribution award for 1.75 s, then plays "out"; RelicCompleteTip
// announces an activated or upgraded relic suit, or one banner per relic whose multiplier rose.
// Neither takes taps nor closes itself: the next call fills it again.
//
//   tip->SetQuestId(1001);                                  // QuestHelper::ShowQuestCompleteTip
//   tip->SetClanBattlePersonAward(quest::QuestTipWrap(award));
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gear/relics/RelicHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Transition.h"
#include "quest/model/QuestHelper.h"
#include "ui/UIDialog.h"

namespace config {
class ClanBattlePersonAward;
}

namespace quest {

// What one quest banner shows.
struct QuestTipWrap {
  std::string Title;
  std::string Desc;
  std::string ProgressBarNum;
  float ProgressBarValue = 0;
  bool IsFinish = false;

  QuestTipWrap() = default;
  // A quest's banner: its type's text (the type's name without a SystemTip row), name and progress.
  explicit QuestTipWrap(std::int32_t questId);
  // A clan-battle personal award against the clan's total contribution.
  explicit QuestTipWrap(const config::ClanBattlePersonAward& awardData);
};

// The banner's controls ("text", "type", controller "state", "barNum", progress "bar").
class QuestCompleteItem {
 public:
  void Bind(platform::GComponent* root);
  void ShowTip(const QuestTipWrap& wrap, bool ani);

  platform::GTextField* _text = nullptr;
  platform::GTextField* _type = nullptr;
  platform::Controller* _state = nullptr;
  platform::GTextField* _barNum = nullptr;
  platform::GProgressBar* _bar = nullptr;
};

class QuestCompleteTip : public ui::UIDialog, public IQuestCompleteTip {
 public:
  static constexpr float Duration = 1.75f;

  void SetQuestId(std::int32_t questId) override;
  void SetClanBattlePersonAward(const QuestTipWrap& data);
  // Loads the ClanBattlePersonAward table.
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnUpdate() override;
  void OnPlay();
  void PlayOut();
  void StopAllAni();
  std::string BindClassName() const override { return "QuestCompleteTip"; }

  const QuestTipWrap& Wrap() const { return _wrap; }
  bool IsPlaying() const { return _isPlay; }
  const QuestCompleteItem& Item() const { return _tip; }

 private:
  QuestCompleteItem _tip;
  float _durationTime = 0;
  platform::Transition* _in = nullptr;
  platform::Transition* _reset = nullptr;
  platform::Transition* _out = nullptr;
  QuestTipWrap _wrap;
  bool _isPlay = false;
};

// Transitions and countdown shared by the two relic banner kinds.
class RelicBannerBase {
 public:
  virtual ~RelicBannerBase() = default;
  void Bind(platform::GComponent* root);
  void StopAll();
  // Counts down while the banner's id is at least 1; at 0 stops and goes idle.
  void Tick(float dt);
  virtual std::int32_t& Id() = 0;

  platform::GTextField* _name = nullptr;
  platform::Transition* _in = nullptr;
  platform::Transition* _out = nullptr;
  platform::Transition* _reset = nullptr;
  float _durationTime = 0;
};

// One relic's multiplier banner ("name", "level").
class RelicCompleteItem : public RelicBannerBase {
 public:
  void Bind(platform::GComponent* root);
  void ShowTip(std::int32_t relicId, std::int32_t mul);
  std::int32_t& Id() override { return _relicId; }

  platform::GTextField* _level = nullptr;
  std::int32_t _relicId = 0;
};

// The suit banner ("name", "type").
class RelicSuitCompleteItem : public RelicBannerBase {
 public:
  void ShowTip(std::int32_t suitId, std::int32_t Level);
  void Bind(platform::GComponent* root);
  std::int32_t& Id() override { return _suitId; }

  platform::GTextField* _type = nullptr;
  std::int32_t _suitId = 0;
};

class RelicCompleteTip : public ui::UIDialog, public gear::IRelicCompleteTip {
 public:
  void SetSuit(std::int32_t SuitId, std::int32_t Level) override;
  void SetMul(const std::map<std::int32_t, std::int32_t>& SuitUpRelic) override;
  void OnRenderSuit(int index, platform::GObject* item);
  void InitComponent() override;
  void OnUpdate() override;
  std::string BindClassName() const override { return "RelicCompleteTip"; }

  const RelicSuitCompleteItem& Suit() const { return _tip; }
  // The relic banner a list cell shows; null for a cell never rendered.
  const RelicCompleteItem* ItemOf(platform::GObject* cell) const;
  platform::GList* List() const { return _list; }
  int TypePage() const { return _type ? _type->SelectedIndex() : -1; }

 private:
  platform::GList* _list = nullptr;
  RelicSuitCompleteItem _tip;
  platform::Controller* _type = nullptr;
  std::map<std::int32_t, std::int32_t> _suitUpRelic;
  std::vector<std::int32_t> keyList;
  std::map<platform::GObject*, RelicCompleteItem> items_;
};

}  // namespace quest
