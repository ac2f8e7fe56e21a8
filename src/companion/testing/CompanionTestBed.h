// A test bed for the companions: the item test bed (the local game server on loopback,
// the player, money and bag nodes, the item tables) with the companion tables loaded
// from small CSV texts, the talk-energy and travel-stamina currencies, and recording
// stand-ins for the companion result screens, which note what they were assigned.
//
//   companion::CompanionTestBed bed;
//   bed.LogIn("t-ann");
//   bed.Push("BeautyNotify", R"({"isInit": true, "infoList": [...]})");
//   bed.Settle();                                          // lets the opened screens show
//   EXPECT_EQ(companion::RecordingBeautyScreen::Assigned(), (std::vector<std::string>{"...|12,0,5"}));
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "companion/beauty/BeautyScreens.h"
#include "item/testing/ItemTestBed.h"
#include "ui/UIDialog.h"
#include "ui/UIServiceDialogs.h"

namespace companion {

// Every companion result screen at once: each Assign notes "<row name>|<arguments>".
class RecordingBeautyScreen : public ui::UIDialog,
                              public IBeautyConspireView,
                              public IBeautySkillUnlockingView,
                              public IBeautyGetView,
                              public IBeautyPromoteView,
                              public IBeautyQualityImprovementView,
                              public IBeautyCultivateView,
                              public IBeautyCompanionView,
                              public IBeautyElevateView,
                              public IBeautyElevateOverviewView {
 public:
  void Assign(const std::vector<pbproto::BeautyConspireResult>& list) override;
  void Assign(std::int32_t beautyID, const pbproto::BeautySkill& skill) override;
  void Assign(std::int32_t beautyID) override;
  void Assign(const std::vector<pbproto::BeautyGivingGiftResult>& results) override;
  void Assign(std::int32_t beautyId, std::int32_t lastValue, std::int32_t currentValue) override;
  void Assign(std::int32_t curSkillLevel, std::int32_t curSelectedIndex) override;
  void Assign(std::int32_t totalHighItemUsed, std::int64_t totalKnowledgeUsed) override;
  static std::vector<std::string>& Assigned();

 private:
  void Note(const std::string& what);
};

// The student announcement screens: each opening notes its row name.
class RecordingOpenedScreen : public ui::UIDialog {
 public:
  void OnOpen() override { Opened().push_back(dialogName); }
  void ReOpen(const Args&) override { Opened().push_back(dialogName); }
  static std::vector<std::string>& Opened();
};

// The notice box with a tick box: keeps what it was given so that a test can tick and confirm.
class RecordingNoticeDialog : public ui::UIDialog, public ui::INoticeDialog {
 public:
  void Setup(const std::string& title, const std::string& content, bool isSelect, std::function<void()> onOkAction,
             std::function<void()> cancelAction, std::function<void(bool)> selectAction) override;
  static std::vector<std::string>& Contents();
  static std::function<void()>& LastOk();
  static std::function<void(bool)>& LastSelect();
};

class CompanionTestBed {
 public:
  CompanionTestBed();
  ~CompanionTestBed();

  item::ItemTestBed& Items() { return items_; }
  core::GameAgent& Agent() { return items_.Agent(); }
  void LogIn(const std::string& token) { items_.LogIn(token); }
  void Push(std::string_view message, std::string_view fieldsJson) { items_.Push(message, fieldsJson); }
  // Steps a few frames, so that screens opened by a push are shown and assigned.
  void Settle();
  // The requests of one class the server received, decoded, in order.
  template <class M>
  std::vector<M> Sent(std::string_view requestName) {
    return items_.Sent<M>(requestName);
  }
  bool WaitSent(std::string_view requestName, std::size_t count) { return items_.WaitSent(requestName, count); }

  // The texts of the short tips shown since the bed was made.
  static std::vector<std::string>& Tips();

  // Beauty rows "ID,SeasonLimit,Quality,Aptitude,GoodLevel,UnlockType,UnlockValue" (one per line).
  static void LoadBeauties(std::string_view rows);
  // BeautyAptitudeQuality rows "Aptitude,Quality".
  static void LoadAptitudeQualities(std::string_view rows);
  // BeautyGoodLevel rows "ID,Knowledge,Intimacy,NeedUnlockBeauty,ProgressNum".
  static void LoadGoodLevels(std::string_view rows);
  // BeautyGoodAddition rows "ID,Level,AdditionValue".
  static void LoadGoodAdditions(std::string_view rows);
  // Beauty rows "ID,SeasonLimit,Season,Aptitude,UnlockType,UnlockValue,Name,Icon" (one per line).
  static void LoadNamedBeauties(std::string_view rows);
  static void UnloadTables();

  // The companion package (testdata/ui/Beauty.json) with its widget classes, and the rows of the
  // companion screens on it; the screens they open (cultivation, handbook, travel board) record.
  void AddBeautyScreens();
  // After AddBeautyScreens: the real cultivation screen on its package component; the title,
  // skill and pastime screens it opens record their Assign.
  void AddCultivateScreen();
  // After AddBeautyScreens: the real skill and skill-unlocking screens; the auto-upgrade
  // settings and summary screens record their Assign.
  void AddSkillScreens();
  // After AddBeautyScreens: the real encounter, pastime and confide screens.
  void AddEncounterScreens();
  // The student package (testdata/ui/Student.json) with its views, the student detail dialog, the
  // learning screen and the student list; the graduation and marriage screens they open record.
  void AddStudentCards();
  // After AddStudentCards (and AddBeautyScreens): the real new-student and graduation screens.
  void AddAnnouncementScreens();
  // The real promote, quality-improvement and reveal screens (the bed's rows record otherwise).
  void AddResultScreens();
  // After AddBeautyScreens: the real title screen and handbook.
  void AddTitleScreens();
  // BeautyGoodLevel rows "ID,Name,StudentName,Knowledge,Intimacy,Quality,NeedUnlockBeauty".
  static void LoadNamedGoodLevels(std::string_view rows);
  // After AddSkillScreens: the real auto-upgrade settings and summary screens.
  void AddElevateScreens();
  // After AddStudentCards: the real marriage screens and their rows (with the IconHead package's
  // player head); the player profile they open records.
  void AddMarriageScreens();
  // Student rows "ID,Name,Sex".
  static void LoadStudents(std::string_view rows);
  // BeautySkill rows "ID,NeedIntimacy,Icon".
  static void LoadSkills(std::string_view rows);

 private:
  item::ItemTestBed items_;
  std::vector<std::int32_t> energyRecover_;
  std::vector<std::int32_t> staminaRecover_;
};

}  // namespace companion
