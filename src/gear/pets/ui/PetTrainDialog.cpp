/*
 * Drives the training screen of one pet from a local copy, _wrap, that is fetched again from
 * PetData when a push marks the pet dirty. Taps only send requests; OnUpdate later sees the dirty
 * flags, refreshes _wrap and redraws the parts concerned. Auto training runs over the same path: a
 * step sends at most one request, the Train flag of the answer starts a timer, and the timer runs
 * the next step. Its settings and spent counts are static members of PetHelper, shared with the
 * code that starts the loop, while _autoTraining and _timer belong to this dialog. StopTrain is
 * the common exit for the stop button, paging, closing and the loop itself.
 */
#include "gear/pets/ui/PetTrainDialog.h"

#include <algorithm>
#include <any>

#include "config/PetTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "core/LocalStorage.h"
#include "data/params/GearPets.h"
#include "gear/GearUi.h"
#include "gear/pets/PetData.h"
#include "gear/pets/PetHelper.h"
#include "gear/pets/ui/PetCells.h"
#include "gear/pets/ui/PetDialog.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/hero.pb.h"
#include "net/messages/pet.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Timers.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/TextFields.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "view/model/ModelRes.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/MoneyResWidget.h"
#include "widget/UnitConsumeAsset.h"

namespace gear {

namespace detail_PetTrainDialog {
// The train types as plain integers, the form in which they are passed to GetSkillTrainCost and
// the train request.
constexpr std::int32_t kNormal = static_cast<std::int32_t>(pbproto::PetTrainType::PetTrainTypeBase);
constexpr std::int32_t kHigh = static_cast<std::int32_t>(pbproto::PetTrainType::PetTrainTypeHighLevel);
constexpr std::int32_t kAccept = static_cast<std::int32_t>(pbproto::PetTrainType::PetTrainTypeAccept);
void Tip(std::string_view key) { ui::UIHelper::ShowTip(player::UITextHelper::GetStr(key)).Forget(); }
// Amount the player holds of an item or currency id; without a game agent it is 0, so costs then
// read as not affordable.
std::int64_t Owned(std::int64_t id) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? item::BuyHelper::GetMoneyNum(*agent, static_cast<std::int32_t>(id)) : 0;
}
using ui::SetText;
}  // namespace detail_PetTrainDialog

using namespace detail_PetTrainDialog;

// Binds the members to the screen's children by name, so a renamed child has to be renamed here as
// well. The three widgets held by shared_ptr go through Wrap, the others are raw pointers. Later
// code tests most of them for null before use.
void PetTrainDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Controller("_quality", _quality);
  f.Controller("_hasHero", _hasHero);
  f.Controller("_career", _career);
  f.Controller("_activate", _activate);
  f.Controller("_levelState", _levelState);
  f.Controller("_upgradeState", _upgradeState);
  f.Controller("_itemState", _itemState);
  f.Controller("_trainState", _trainState);
  f.Controller("_autoState", _autoState);
  f.Controller("_showBtn", _showBtn);
  f.Control("_loaderSpine", _loaderSpine, "GLoader3D");
  f.Control("_levelVfx", _levelVfx, "GLoader3D");
  f.Control("_txtName", _txtName, "GTextField");
  f.Control("_txtAptitude", _txtAptitude, "GTextField");
  f.Control("_showCount", _showCount, "GTextField");
  f.Control("_attr1", _attr1, "PetPetAttrCom");
  f.Control("_attr2", _attr2, "PetPetAttrCom");
  f.Control("_comFame", _comFame, "PetFameCom");
  f.Control("_heroItem", _heroItem, "PetHeroHeadItem");
  f.Control("_comLevel", _comLevel, "PetQuantityCom");
  f.Control("_comCareer", _comCareer, "PetQuantityCom");
  f.Control("_comSkill", _comSkill, "PetQuantityCom");
  f.Control("_curSkillCom", _curSkillCom, "PetSkillInfoCom");
  f.Control("_trainSkillCom", _trainSkillCom, "PetSkillInfoCom");
  f.Control("_list", _list, "GList");
  f.Wrap("_assetTrain", _assetTrain);
  f.Wrap("_money", _money);
  f.Control("_btnLeft", _btnLeft, "GButton");
  f.Control("_btnRight", _btnRight, "GButton");
  f.Control("_btnRelease", _btnRelease, "GButton");
  f.Wrap("_btnUpgrade", _btnUpgrade);
  f.Control("_btnTen", _btnTen, "GButton");
  f.Control("_btnGet", _btnGet, "GButton");
  f.Control("_btnTrain", _btnTrain, "GButton");
  f.Control("_btnHighTrain", _btnHighTrain, "GButton");
  f.Control("_btnOneKeyTrain", _btnOneKeyTrain, "GButton");
  f.Control("_btnReplace", _btnReplace, "GButton");
  f.Control("_btnStop", _btnStop, "GButton");
  f.Control("_btnBack", _btnBack, "GButton");
  f.Control("_btnAptitude", _btnAptitude, "GButton");
  UIDialog::DescribeFields(f);
}

// The pet tables are awaited before true is reported, because filling the screen reads names,
// costs and careers that depend on config rows.
platform::Task<bool> PetTrainDialog::WaitReady() {
  co_await LoadPetScreenTables();
  co_return true;
}

void PetTrainDialog::InitComponent() {
  if (_list) {
    // The renderer reads _wrap and _newSKillId when a cell is drawn, so both have to be current
    // before the item count is set.
    _list->SetItemRenderer([this](int i, platform::GObject* obj) {
      auto* cell = dynamic_cast<PetSkillItem*>(obj);
      core::GameAgent* agent = core::GameAgent::Default();
      if (!cell || !agent) return;
      const pbproto::PetSkillInfo* skill = _wrap.GetSkillByIndex(i);
      cell->Assign(_wrap, i, skill && skill->ID == _newSKillId);
      // The dot has two sources: the skill's own check, and for the extra cell after the last
      // skill the awakening check. With 3 skills, indexes 0 to 2 are skills and index 3 is the
      // awakening slot.
      const bool dot = PetHelper::CheckPetSkillRedDot(*agent, _wrap, i) ||
                       (i == _wrap.SkillCount() && PetHelper::CheckAwakeRedDot(*agent, _wrap.Info()));
      SelectGearPage(cell->_redDot, dot ? 1 : 0);
    });
    _list->OnClickItem().Add([this](platform::EventContext& ctx) {
      const int* index = std::any_cast<int>(&ctx.data);
      // Only real skills change _skillIndex, which the training, replace and cost code use to find
      // the skill.
      if (index && *index >= 0 && *index < _wrap.SkillCount()) {
        _skillIndex = *index;
        UpdatePetSkill(false);
      } else if (_list) {
        _list->SetSelectedIndex(_skillIndex);  // the awakening slot keeps the skill selected
      }
    });
  }
  if (_assetTrain) {
    // Tapping the cost opens the sources of the item that the current mode uses, so the cost is
    // worked out again at the tap instead of being remembered from the last redraw.
    OnGearTap(_assetTrain->Content(), [this] {
      const pbproto::PetSkillInfo* skill = _wrap.GetSkillByIndex(_skillIndex);
      core::GameAgent* agent = core::GameAgent::Default();
      if (!skill || !agent) return;
      const auto cost = PetHelper::GetSkillTrainCost(*skill, _btnHighTrain && _btnHighTrain->Selected() ? kHigh : kNormal);
      if (cost.size() >= 2) item::SystemJumpHelper::OpenItemSourceDialog(*agent, static_cast<std::int32_t>(cost[0]), 0).Forget();
    });
  }
  OnGearTap(_btnLeft, [this] { Page(-1); });
  OnGearTap(_btnRight, [this] { Page(1); });
  OnGearTap(_btnRelease, [this] { OnRelease(); });
  if (_btnUpgrade) OnGearTap(_btnUpgrade->Content(), [this] { OnUpgrade(); });
  // The handler only redraws the cost; TargetLevel reads the button's selected state itself. The
  // high-training button below works the same way through UpdateTrainItem.
  OnGearTap(_btnTen, [this] { UpdateUpgradeItem(); });
  OnGearTap(_btnGet, [this] {
    const config::Pet* row = _wrap.PetTable();
    core::GameAgent* agent = core::GameAgent::Default();
    // The first cost entry is an item id, so an empty list or an id below 1 opens nothing.
    if (agent && row && !row->UpgradeCost.empty() && row->UpgradeCost[0] >= 1) {
      item::SystemJumpHelper::OpenItemSourceDialog(*agent, row->UpgradeCost[0], 0).Forget();
    }
  });
  OnGearTap(_btnTrain, [this] { OnTrain(); });
  OnGearTap(_btnHighTrain, [this] { UpdateTrainItem(); });
  OnGearTap(_btnOneKeyTrain, [this] { PetHelper::OpenPetTrainSettingDialog(_wrap.Id(), _skillIndex); });
  OnGearTap(_btnReplace, [this] { OnReplace(); });
  OnGearTap(_btnStop, [this] { StopTrain(); });
  OnGearTap(_btnBack, [this] { Close(); });
  OnGearTap(_btnAptitude, [this] { ui::UIHelper::ShowHelp(*this); });
  SelectGearPage(_showBtn, 0);
}

void PetTrainDialog::OnShow() {
  UIDialog::OnShow();
  if (_money) {
    _money->SetShowList(config::ClientParameterTable::PetTrainMoneyShow);
    _money->Refresh(true);
  }
  // Restores the ten-level choice that OnClose stored; with nothing stored the default of 0 leaves
  // it off.
  if (_btnTen) _btnTen->SetSelected(player::UserLocalStorageHelper::GetInt(PetHelper::PetUpgradeTenSelected, 0) > 0);
}

void PetTrainDialog::OnClose() {
  // Ends a running loop before the dialog goes, which cancels the timer and clears the shared
  // EnableAutoTrain flag. The tip or spending overview can therefore appear on closing.
  StopTrain();
  player::UserLocalStorageHelper::SetInt(PetHelper::PetUpgradeTenSelected, _btnTen && _btnTen->Selected() ? 1 : 0,
                                         core::DataValidityType::Permanent);
  UIDialog::OnClose();
}

// Chooses the pets to page through and shows petId. An empty list is replaced by the ids PetData
// returns. _index must be set before UpdatePet, which looks the pet up by it.
void PetTrainDialog::Assign(const std::string& petId, const std::vector<std::string>& ids) {
  core::GameAgent* agent = core::GameAgent::Default();
  _petIds = ids;
  if (_petIds.empty() && agent) _petIds = agent->Get<PetData>().GetPetIds(-1, PetSortType::None, "");
  auto it = std::find(_petIds.begin(), _petIds.end(), petId);
  // A pet outside the list is shown on its own.
  if (it == _petIds.end()) {
    _petIds.insert(_petIds.begin(), petId);
    it = _petIds.begin();
  }
  _index = static_cast<int>(it - _petIds.begin());
  _skillIndex = 0;
  UpdatePet();
  const pbproto::PetInfo* record = _wrap.Info();
  // Opening the screen counts as having seen the pet, so a record still marked new is reported as
  // read.
  if (agent && record && record->IsNew) PetHelper::SendPetMarkReadRequest(*agent, {record->ID});
}

std::int32_t PetTrainDialog::WearerCareer() const { return _wrap.GetCareer(); }

// Redraws the whole screen for the pet at _index. Refreshing _wrap comes first because the later
// steps, including UpdateLevel and UpdatePetSkill, read only from it.
void PetTrainDialog::UpdatePet() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || _index < 0 || static_cast<std::size_t>(_index) >= _petIds.size()) return;
  _wrap = agent->Get<PetData>().GetPetWrapByStrId(_petIds[static_cast<std::size_t>(_index)]);
  if (_loaderSpine) {
    const std::string model = _wrap.ShowModel();
    const view::ModelResPtr parsed = view::ModelResHelper::ParseRes(model, 0);
    // When the model string can't be parsed, it is used as the resource name itself at scale 1.
    ui::UIHelper::LoadSpineModel(_loaderSpine, parsed ? parsed->res : model, parsed ? parsed->scale : 1.0f, {}, {"idle"})
        .Forget();
  }
  const bool worn = !_wrap.HeroUid().empty();
  SelectGearPage(_quality, _wrap.Quality());
  SelectGearPage(_hasHero, worn ? 1 : 0);
  SelectGearPage(_career, WearerCareer());
  SetText(_txtName, _wrap.Name());
  if (_comFame) _comFame->Assign(_wrap);
  if (_heroItem) _heroItem->Assign(_wrap);
  // Auto training judges results by the wearer's career, so its button is shown only for a pet
  // that a hero wears.
  if (_btnOneKeyTrain) _btnOneKeyTrain->SetVisible(worn);
  UpdateLevel();
  UpdatePetSkill(false);
}

void PetTrainDialog::UpdateLevel() {
  if (_comLevel) SetText(_comLevel->_txtCount, std::to_string(_wrap.Level()));
  SelectGearPage(_levelState, _wrap.IsMaxLevel() ? 1 : 0);
  SetText(_txtAptitude, player::UITextHelper::GetFight(static_cast<std::int64_t>(_wrap.GetAptitude())));
  UpdateUpgradeItem();
}

// The level an upgrade aims at, capped at the maximum. With a maximum of 100 and ten levels
// selected, level 60 gives 70 and level 95 gives 100; at 100 the target equals the level.
std::int32_t PetTrainDialog::TargetLevel() const {
  const std::int32_t step = _btnTen && _btnTen->Selected() ? 10 : 1;
  return std::min(_wrap.Level() + step, _wrap.MaxLevel());
}

void PetTrainDialog::UpdateUpgradeItem() {
  const std::int32_t target = TargetLevel();
  // No level is left to gain, so the page without an upgrade is chosen and no cost is asked for.
  if (_wrap.Level() >= target) {
    SelectGearPage(_upgradeState, 1);
    return;
  }
  SelectGearPage(_upgradeState, 0);
  // The cost covers the whole step up to the target and is read as item id, then amount. A missing
  // or shorter result hides the count.
  const auto cost = PetHelper::GetUpgradeCost(_wrap, target);
  const bool shown = cost && cost->size() > 1;
  if (_showCount) _showCount->SetVisible(shown);
  if (!shown) return;
  const std::int64_t owned = Owned((*cost)[0]);
  SetText(_showCount,
          player::UITextHelper::GetMoney(owned) + "/" + player::UITextHelper::GetMoney(static_cast<std::int64_t>((*cost)[1])));
  // Page 1 marks a shortage: owning 40 of 50 selects it, owning exactly 50 does not.
  SelectGearPage(_itemState, owned < (*cost)[1] ? 1 : 0);
}

// Redraws the skills, the attributes and the selected skill's panels from _wrap. isTrain is handed
// on to the skill panels, and is true only when a training result has just arrived.
void PetTrainDialog::UpdatePetSkill(bool isTrain) {
  const pbproto::PetInfo* record = _wrap.Info();
  // Set before the list is refilled, since the cell renderer compares skill ids with it.
  _newSKillId = record ? record->NewSkillId : 0;
  if (_comSkill) {
    SetText(_comSkill->_txtCount,
            core::CompositeFormat::Format("{0}/{1}", PetHelper::GetValidSkillCount(_wrap, ""), _wrap.SkillCount()));
  }
  if (_comCareer) SetText(_comCareer->_txtCount, _wrap.GetCareerName());
  const auto attrs = PetHelper::GetPetAttributeInfos(_wrap, "");
  // A missing attribute result counts as zero lines, which hides both rows and selects page 0; a
  // single line shows only the first row.
  const std::size_t lines = attrs ? attrs->size() : 0;
  SelectGearPage(_activate, lines > 0 ? 1 : 0);
  if (_attr1) {
    _attr1->SetVisible(lines > 0);
    if (lines > 0) _attr1->Assign(_wrap, (*attrs)[0]);
  }
  if (_attr2) {
    _attr2->SetVisible(lines > 1);
    if (lines > 1) _attr2->Assign(_wrap, (*attrs)[1]);
  }
  if (_list) {
    // One extra cell for awakening is added until the pet is fully awakened: 3 skills give 4
    // cells, or 3 at the maximum.
    _list->SetNumItems(_wrap.SkillCount() + (_wrap.IsMaxAwake() ? 0 : 1));
    _list->SetSelectedIndex(_skillIndex);
    _list->ScrollToView(_skillIndex);
  }
  UpdateTrainItem();
  const pbproto::PetSkillInfo* skill = _wrap.GetSkillByIndex(_skillIndex);
  if (!skill) return;
  // A pending result needs both a level and a skill group; only then is the second panel filled
  // and the comparison page shown.
  const bool pending = skill->TrainedSkillLevel >= 1 && skill->TrainedSkillGroupId > 0;
  SelectGearPage(_trainState, pending ? 1 : 0);
  if (_curSkillCom) _curSkillCom->Assign(_wrap, *skill, true, isTrain);
  if (pending && _trainSkillCom) _trainSkillCom->Assign(_wrap, *skill, false, isTrain);
}

void PetTrainDialog::UpdateTrainItem() {
  const pbproto::PetSkillInfo* skill = _wrap.GetSkillByIndex(_skillIndex);
  if (!skill || !_assetTrain) return;
  const auto cost = PetHelper::GetSkillTrainCost(*skill, _btnHighTrain && _btnHighTrain->Selected() ? kHigh : kNormal);
  // Cost entries are item id and amount, so fewer than two leave nothing to show and the widget is
  // hidden.
  const bool shown = cost.size() > 1;
  _assetTrain->SetVisible(shown);
  if (shown) _assetTrain->SetShowItem(static_cast<std::int32_t>(cost[0]), cost[1], Owned(cost[0]), false, true);
}

// The skill is looked up again here because this also runs from message box callbacks, by which
// time _wrap or the selection may have changed.
void PetTrainDialog::SendTrain() {
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::PetSkillInfo* skill = _wrap.GetSkillByIndex(_skillIndex);
  if (!agent || !skill || !_wrap.Info()) return;
  PetHelper::SendPetPetTrainRequest(*agent, *_wrap.Info(), *skill, _btnHighTrain && _btnHighTrain->Selected() ? kHigh : kNormal);
}

void PetTrainDialog::OnTrain() {
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::PetSkillInfo* skill = _wrap.GetSkillByIndex(_skillIndex);
  if (!agent || !skill || !_list || _list->SelectedIndex() < 0) return;
  // The message box can outlive the dialog, so its callback holds a weak pointer and does nothing
  // once the dialog is gone.
  std::weak_ptr<ui::UIDialog> self = weak_from_this();
  auto train = [self] {
    if (auto d = std::dynamic_pointer_cast<PetTrainDialog>(self.lock())) d->SendTrain();
  };
  PetData& pets = agent->Get<PetData>();
  // Without a wearer there is no career to measure a pending result against, so a general warning
  // is shown instead. Ticking its box clears ShowTrainTips in PetData, and later taps, even in a
  // reopened dialog, skip it.
  if (_wrap.HeroUid().empty() && pets.ShowTrainTips) {
    ui::UIHelper::ShowMsgDialogWithHook(player::UITextHelper::GetStr("CommonTip"),
                                        player::UITextHelper::GetStr("PetSkillReplaceTips2"),
                                        player::UITextHelper::GetStr("Game2048NoShowAgainInThisLogin"), train, {},
                                        [](bool ticked) {
                                          if (core::GameAgent* a = core::GameAgent::Default())
                                            a->Get<PetData>().ShowTrainTips = !ticked;
                                        })
        .Forget();
    return;
  }
  const std::int32_t career = WearerCareer();
  // With nothing pending, or a pending skill for another career, there is nothing worth keeping
  // and training goes ahead without a question.
  if (skill->TrainedSkillGroupId < 1 || PetHelper::GetAdditionCarrer(skill->TrainedSkillGroupId) != career) {
    SendTrain();
    return;
  }
  // Both skills fit the wearer here, so their attribute lines are compared by position. One line
  // where the current skill is higher is enough to train at once: current 10 and 30 against
  // pending 12 and 20 sends because 30 exceeds 20. If no line is higher, or the current skill is
  // for another career, the player is asked.
  if (PetHelper::GetAdditionCarrer(skill->SkillGroupId) == career) {
    const auto cur = PetHelper::GetPetSkillAttributeInfos(skill->SkillGroupId, skill->SkillLevel);
    const auto pend = PetHelper::GetPetSkillAttributeInfos(skill->TrainedSkillGroupId, skill->TrainedSkillLevel);
    if (cur && pend) {
      for (std::size_t i = 0; i < cur->size() && i < pend->size(); ++i) {
        if ((*cur)[i].Value > (*pend)[i].Value) {
          SendTrain();
          return;
        }
      }
    }
  }
  ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("CommonTip"), player::UITextHelper::GetStr("PetSkillReplaceTips1"),
                              train)
      .Forget();
}

void PetTrainDialog::OnReplace() {
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::PetSkillInfo* skill = _wrap.GetSkillByIndex(_skillIndex);
  if (!agent || !skill || !_wrap.Info() || !_list || _list->SelectedIndex() < 0) return;
  // Accepting uses the same request as training, with only the type telling them apart; the screen
  // changes when the Train push comes back.
  PetHelper::SendPetPetTrainRequest(*agent, *_wrap.Info(), *skill, kAccept);
}

void PetTrainDialog::OnUpgrade() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  if (_wrap.IsMaxLevel()) {
    Tip("PetLevelMax");
    return;
  }
  // The request carries the number of levels, not the target: level 95 with a maximum of 100 and
  // ten levels selected sends 5.
  PetHelper::SendPetUpgradeRequest(*agent, _wrap.Id(), TargetLevel() - _wrap.Level());
}

void PetTrainDialog::OnRelease() {
  // A worn pet is refused with a tip; otherwise the release overview opens with this pet alone.
  if (!_wrap.HeroUid().empty()) {
    Tip("PetRelease");
    return;
  }
  PetHelper::OpenPetReleaseOverviewDialog({_wrap.Id()});
}

void PetTrainDialog::Page(int step) {
  // Auto training works on _wrap and _skillIndex, both replaced below, so it has to end before the
  // pet changes.
  StopTrain();
  if (_petIds.empty()) return;
  const int n = static_cast<int>(_petIds.size());
  // Wraps at both ends. The added n is needed because the C++ remainder keeps the sign: with 3
  // pets, stepping left from 0 gives -1, then 2.
  _index = ((_index + step) % n + n) % n;
  _skillIndex = 0;
  UpdatePet();
}

// Runs on updates while the dialog is visible and turns the data nodes' dirty flags into redraws.
// Pet changes are handled before the AutoTrain flag, so a loop that starts in the same update
// works on the refreshed _wrap.
void PetTrainDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  PetData& pets = agent->Get<PetData>();
  // The shown pet can disappear from PetData while the screen is open, for example after its
  // release; the dialog then closes.
  if (_index < 0 || static_cast<std::size_t>(_index) >= _petIds.size() ||
      !pets.GetPetByStrId(_petIds[static_cast<std::size_t>(_index)])) {
    Close();
    return;
  }
  const std::string& id = _petIds[static_cast<std::size_t>(_index)];
  bool skillShown = false;
  if (pets.IsDirty(PetData::PetFlag::Pet)) {
    const pbproto::PetInfo* record = pets.GetPetByStrId(id);
    const bool marked = record && record->IsDirty();
    if (marked && record->GetDirty(pbproto::PetInfo::PetFlag::Upgrade)) {
      // Fetched again before drawing, since UpdateLevel reads the level only from _wrap.
      _wrap = pets.GetPetWrapByStrId(id);
      UpdateLevel();
      // Each level gained plays the level effect again, for one second.
      ui::PlayVFXOneShot(_levelVfx, 1.0f);
    }
    if (marked && record->GetDirty(pbproto::PetInfo::PetFlag::Awake)) {
      _wrap = pets.GetPetWrapByStrId(id);
      // Moves the selection to the last skill after awakening: with 4 skills, index 3.
      _skillIndex = _wrap.SkillCount() - 1;
      UpdatePetSkill(false);
      skillShown = true;
    }
    if (marked && record->GetDirty(pbproto::PetInfo::PetFlag::Train)) {
      _wrap = pets.GetPetWrapByStrId(id);
      UpdatePetSkill(true);
      skillShown = true;
      // The answer to a training or accept request keeps the loop going; false makes it wait for
      // the timer before the next step.
      if (PetHelper::EnableAutoTrain) AutoTrain(false);
    }
  }
  if (agent->Get<item::ItemData>().IsDirty() || agent->Get<player::MoneyData>().IsDirty()) {
    UpdateUpgradeItem();
    // The skill redraw brings the training items along; without one they are redrawn alone.
    if (skillShown) {
      UpdateTrainItem();
    } else {
      UpdatePetSkill(false);
    }
    if (_money) _money->Refresh(true);
  }
  if (pets.IsDirty(PetData::PetFlag::AutoTrain)) AutoTrain(true);
}

// ---- Auto training ----

void PetTrainDialog::AutoTrain(bool start) {
  // Enters or continues the loop. A start takes the skill from the settings and acts at once,
  // while a continuation only schedules the next step.
  _autoTraining = true;
  SelectGearPage(_autoState, 1);
  // The list is locked so that a tap can't move _skillIndex away from the skill being trained.
  if (_list) _list->SetTouchable(false);
  if (start) {
    _skillIndex = PetHelper::TrainSkillIndex;
    OnAutoTrainStep();
  } else {
    StartTimer();
  }
}

void PetTrainDialog::StartTimer() {
  // Cancelling the earlier timer keeps a single step scheduled, even if pushes arrive faster than
  // the interval.
  if (_timer) _timer->Cancel();
  std::weak_ptr<ui::UIDialog> self = weak_from_this();
  // The interval is kept in milliseconds and the timer takes seconds, so 500 becomes 0.5.
  _timer = platform::Timers::CallLater(config::ClientParameterTable::PetAutoTrainInterval / 1000.0, [self] {
    auto d = std::dynamic_pointer_cast<PetTrainDialog>(self.lock());
    // Checked again when the timer fires, because the dialog may be gone or the loop stopped in
    // the meantime.
    if (d && d->_autoTraining && PetHelper::EnableAutoTrain) d->OnAutoTrainStep();
  });
}

// Makes one decision for the current skill, in a fixed order: accept a fitting higher result,
// finish at the target level, train normally, train at high level, else move on or stop. Accepting
// comes first because a new roll would replace the pending result.
void PetTrainDialog::OnAutoTrainStep() {
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::PetSkillInfo* skill = _wrap.GetSkillByIndex(_skillIndex);
  const pbproto::PetInfo* record = _wrap.Info();
  if (!agent || !skill || !record) {
    StopTrain();
    return;
  }
  const std::int32_t career = WearerCareer();
  // An improvement that fits the hero is accepted.
  if (skill->TrainedSkillGroupId > 0 && PetHelper::GetAdditionCarrer(skill->TrainedSkillGroupId) == career &&
      skill->SkillLevel < skill->TrainedSkillLevel) {
    PetHelper::SendPetPetTrainRequest(*agent, *record, *skill, kAccept);
    // With UpgradeAll the loop stays on and waits for the push that confirms the accepted result.
    if (!PetHelper::UpgradeAll) StopTrain();
    return;
  }
  // The target reached.
  if (PetHelper::GetAdditionCarrer(skill->SkillGroupId) == career && skill->SkillLevel >= PetHelper::TrainSkillLevel) {
    // A finished skill passes the loop to the next one under UpgradeAll; otherwise the job is
    // done.
    if (PetHelper::UpgradeAll) {
      FindNextSkill();
    } else {
      StopTrain();
    }
    return;
  }
  const auto normal = PetHelper::GetSkillTrainCost(*skill, kNormal);
  if (normal.size() < 2) {
    StopTrain();
    return;
  }
  // The limit applies to the cost of one roll, not to the running total. With cost 5 and limit 10
  // the roll is made if 5 are owned; with limit 4 it falls through to high training.
  if (normal[1] <= PetHelper::UseItemCountLimit && Owned(normal[0]) >= normal[1]) {
    // Spending is counted when the request is sent, and StopTrain reports these sums.
    PetHelper::UseBaseItemCount += normal[1];
    PetHelper::SendPetPetTrainRequest(*agent, *record, *skill, kNormal);
    return;
  }
  if (PetHelper::UseHighTrain) {
    const auto high = PetHelper::GetSkillTrainCost(*skill, kHigh);
    if (high.size() < 2) {
      StopTrain();
      return;
    }
    if (Owned(high[0]) >= high[1]) {
      PetHelper::UseHighItemCount += high[1];
      PetHelper::SendPetPetTrainRequest(*agent, *record, *skill, kHigh);
      return;
    }
  }
  // Neither kind of training is possible for this skill, but another skill may cost less, so
  // UpgradeAll goes on looking.
  if (PetHelper::UpgradeAll) {
    FindNextSkill();
  } else {
    StopTrain();
  }
}

// Looks for the next skill below the target level or not fitting the wearer's career, going round
// the list once. Reaching the skill the loop started on ends it. Starting at 0 with levels 3, 3, 1
// and target 3, all of the right career, it skips 1 and picks 2; from 2 it comes back to 0 and
// stops.
void PetTrainDialog::FindNextSkill() {
  const std::int32_t count = _wrap.SkillCount();
  const std::int32_t career = WearerCareer();
  std::int32_t next = -1;
  for (std::int32_t i = _skillIndex, steps = 0; count > 0 && steps < count; ++steps) {
    i = (i + 1) % count;
    if (i == PetHelper::TrainSkillIndex) break;
    const pbproto::PetSkillInfo* skill = _wrap.GetSkillByIndex(i);
    if (skill &&
        (skill->SkillLevel < PetHelper::TrainSkillLevel || PetHelper::GetAdditionCarrer(skill->SkillGroupId) != career)) {
      next = i;
      break;
    }
  }
  if (next < 0) {
    StopTrain();
    return;
  }
  if (!_autoTraining) return;
  _skillIndex = next;
  UpdatePetSkill(false);
  // The move goes through the timer as well, so even a skill that needs no request is followed by
  // a pause.
  StartTimer();
}

// May be called at any time, with or without a running loop: the local state is reset in both
// cases, and the report below appears only if EnableAutoTrain was still set.
void PetTrainDialog::StopTrain() {
  _autoTraining = false;
  SelectGearPage(_autoState, 0);
  if (_list) _list->SetTouchable(true);
  if (_timer) {
    _timer->Cancel();
    _timer.reset();
  }
  if (!PetHelper::EnableAutoTrain) return;
  // Cleared before reporting, so a second call, such as the one from OnClose, doesn't report
  // again.
  PetHelper::EnableAutoTrain = false;
  // With neither counter at 1 or more there is nothing to list, so a tip takes the place of the
  // overview.
  if (PetHelper::UseBaseItemCount < 1 && PetHelper::UseHighItemCount < 1) {
    Tip("PetAutoTrainStop");
  } else {
    PetHelper::OpenPetTrainOverviewDialog(PetHelper::UseBaseItemCount, PetHelper::UseHighItemCount);
  }
}

}  // namespace gear
