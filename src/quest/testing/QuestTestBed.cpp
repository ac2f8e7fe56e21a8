/*
 * Sets up the world a quest test runs in: a player test bed on a scripted server, the quest tables
 * filled from CSV fixtures, the quest nodes and a UI package described in code. The constructor
 * does all of this before LogIn, so the first pushes find tables and nodes in place. The tables
 * and QuestServices are shared by the whole process, so the destructor unloads and resets them for
 * the next test. AddRow ties a dialog name to a component of the package, and WaitSent steps the
 * loop until the client's requests have arrived.
 */
#include "quest/testing/QuestTestBed.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "commerce/PayInfoData.h"
#include "config/AchievementAwardTable.h"
#include "config/ActivityTable.h"
#include "config/DailyQuestSeasonTable.h"
#include "config/QuestTable.h"
#include "config/SevenDayAwardTable.h"
#include "config/SevenDayQuestTable.h"
#include "core/GameAgent.h"
#include "net/PacketHelper.h"
#include "platform/uitk/UIPackage.h"
#include "quest/model/Day7QuestData.h"
#include "quest/model/QuestData.h"
#include "quest/model/QuestServices.h"
#include "quest/model/RegionQuestData.h"
#include "quest/ui/QuestBannerPresenter.h"
#include "ui/UIDialogManager.h"

namespace quest {

namespace detail_QuestTestBed {
// The root comes from CLIENT_SOURCE_DIR, or is the working directory when that is unset: with
// /work, "quest/Quest.csv" is read from /work/testdata/quest/Quest.csv. A file that cannot be
// opened records a test failure but does not stop the test, and the caller goes on with an empty
// string.
std::string ReadFixture(std::string_view file) {
  const char* src = std::getenv("CLIENT_SOURCE_DIR");
  const std::string root = src ? src : ".";
  std::ifstream in(root + "/testdata/" + std::string(file), std::ios::binary);
  EXPECT_TRUE(in) << file;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
template <class Table>
void Load(Table& table, std::string_view file) {
  player::LoadCsvText(table, ReadFixture(file));
}
}  // namespace detail_QuestTestBed

namespace {
platform::ObjectDesc QuestChild(std::string name, std::string type) {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  return d;
}
}  // namespace

// Descriptions are copied when they are put into a children list, so a part must be complete
// before its parent takes it. Setting the url of `list` after `tips.children = {list}` would leave
// the copy in "Tips" without its item component.
void AddQuestPackage() {
  auto pkg = platform::UIPackage::AddPackage("QuestTest");
  pkg->AddComponentDesc("Box", platform::ObjectDesc{});
  // One set of transitions shared by TipItem, CompleteTip, RelicItem and the suit part of
  // RelicTip, so a renamed entry changes all four.
  const std::vector<std::pair<std::string, double>> moves = {{"in", 0.3}, {"reset", 0}, {"out", 0.3}};

  platform::ObjectDesc tipItem;
  tipItem.children = {QuestChild("text", "richtext")};
  tipItem.transitions = moves;
  pkg->AddComponentDesc("TipItem", tipItem);
  platform::ObjectDesc tips;
  platform::ObjectDesc list = QuestChild("list", "list");
  list.url = "ui://QuestTest/TipItem";
  tips.children = {list};
  pkg->AddComponentDesc("Tips", tips);

  // The "state" controller belongs to the inner "tip" component, while the transitions belong to
  // CompleteTip around it. Code that looks for either on the wrong level finds nothing.
  platform::ObjectDesc banner = QuestChild("tip", "component");
  banner.controllers = {{"state", {"go", "done"}}};
  banner.children = {QuestChild("text", "text"), QuestChild("type", "text"), QuestChild("barNum", "text"),
                     QuestChild("bar", "progress")};
  platform::ObjectDesc complete;
  complete.children = {banner};
  complete.transitions = moves;
  pkg->AddComponentDesc("CompleteTip", complete);

  platform::ObjectDesc relicItem;
  relicItem.children = {QuestChild("name", "text"), QuestChild("level", "text")};
  relicItem.transitions = moves;
  pkg->AddComponentDesc("RelicItem", relicItem);
  // Here the levels are the other way round: the transitions sit on the inner "tip", and the
  // "type" controller on RelicTip itself.
  platform::ObjectDesc suit = QuestChild("tip", "component");
  suit.children = {QuestChild("name", "text"), QuestChild("type", "text")};
  suit.transitions = moves;
  platform::ObjectDesc relics = QuestChild("list", "list");
  relics.url = "ui://QuestTest/RelicItem";
  platform::ObjectDesc relicTip;
  relicTip.controllers = {{"type", {"suit", "relics"}}};
  relicTip.children = {suit, relics};
  pkg->AddComponentDesc("RelicTip", relicTip);

  platform::ObjectDesc msgWidget = QuestChild("widget", "component");
  // The order of the page names gives their index: "two" is page 0 and "one" page 1, and "off"
  // comes before "on" in both switches.
  msgWidget.controllers = {{"state", {"two", "one"}}, {"hook", {"off", "on"}}, {"countDown", {"off", "on"}}};
  platform::ObjectDesc txtCd = QuestChild("txtCd", "text");
  txtCd.text = "{time=0}s";
  platform::ObjectDesc ok = QuestChild("okBtn", "button");
  ok.text = "OK";
  platform::ObjectDesc cancel = QuestChild("cancelBtn", "button");
  cancel.text = "Cancel";
  msgWidget.children = {QuestChild("title", "text"),
                        QuestChild("text", "richtext"),
                        QuestChild("text1", "richtext"),
                        ok,
                        cancel,
                        QuestChild("hookBtn", "button"),
                        txtCd};
  platform::ObjectDesc msg;
  msg.children = {msgWidget};
  pkg->AddComponentDesc("MsgBox", msg);

  platform::ObjectDesc inputWidget = QuestChild("widget", "component");
  platform::ObjectDesc input = QuestChild("input", "input");
  // A text that is not empty from the start, so a test can tell what a dialog wrote into the input
  // from what the package put there.
  input.text = "package text";
  inputWidget.children = {QuestChild("title", "text"),     QuestChild("tips", "text"),       input,
                          QuestChild("leftBtn", "button"), QuestChild("rightBtn", "button"), QuestChild("backBtn", "button")};
  platform::ObjectDesc inputBox;
  inputBox.children = {inputWidget};
  pkg->AddComponentDesc("InputBox", inputBox);

  platform::ObjectDesc noticeWidget = QuestChild("widget", "component");
  noticeWidget.controllers = {{"state", {"two", "one"}}, {"showSelect", {"off", "on"}}};
  noticeWidget.children = {QuestChild("title", "text"),       QuestChild("text", "richtext"),    QuestChild("okBtn", "button"),
                           QuestChild("cancelBtn", "button"), QuestChild("selectBtn", "button"), QuestChild("backBtn", "button")};
  platform::ObjectDesc notice;
  notice.children = {noticeWidget};
  pkg->AddComponentDesc("NoticeBox", notice);
}

// Fills the table singletons, whose rows outlive a single test. A table added here also belongs in
// UnloadQuestTables, or its rows stay loaded for whatever test runs next.
void LoadQuestTables() {
  using detail_QuestTestBed::Load;
  Load(config::QuestTable::Instance(), "quest/Quest.csv");
  Load(config::SevenDayQuestTable::Instance(), "quest/SevenDayQuest.csv");
  Load(config::SevenDayAwardTable::Instance(), "quest/SevenDayAward.csv");
  Load(config::AchievementAwardTable::Instance(), "quest/AchievementAward.csv");
  Load(config::ActivityTable::Instance(), "quest/Activity.csv");
  Load(config::DailyQuestSeasonTable::Instance(), "quest/DailyQuestSeason.csv");
}

void UnloadQuestTables() {
  config::QuestTable::Instance().Unload();
  config::SevenDayQuestTable::Instance().Unload();
  config::SevenDayAwardTable::Instance().Unload();
  config::AchievementAwardTable::Instance().Unload();
  config::ActivityTable::Instance().Unload();
  config::DailyQuestSeasonTable::Instance().Unload();
}

// `bed_` is built with its server script before the body runs, which is why the body can already
// ask its agent for nodes.
QuestTestBed::QuestTestBed() : bed_({"testdata/server/quest.json"}) {
  LoadQuestTables();
  QuestServices::Reset();
  // Made before the login so that their handlers see the first pushes.
  bed_.Agent().Get<QuestData>();
  bed_.Agent().Get<Day7QuestData>();
  bed_.Agent().Get<RegionQuestData>();
  bed_.Agent().Get<QuestBannerPresenter>();
  bed_.Agent().Get<commerce::PayInfoData>();
  AddQuestPackage();
}

// The body runs before `bed_` is destroyed, so the agent and its nodes still exist while the
// tables are emptied.
QuestTestBed::~QuestTestBed() {
  UnloadQuestTables();
  QuestServices::Reset();
}

// Calling it again with the same name writes over these four fields of the existing row instead of
// adding a second one.
void QuestTestBed::AddRow(const std::string& name, const std::string& component) {
  ui::UITemplateRow& row = bed_.Rows()[name];
  row.Name = name;
  row.Package = {"QuestTest"};
  row.Component = component;
  row.Layer = ui::DialogLayer::Popop;
}

void QuestTestBed::AddDialogTypes(const std::vector<ui::DialogType>& types) {
  ui::UIDialogManager::Instance().RegisterAllDialog(types);
}

// Counts what the server has received in total, not since the call: after one claim has arrived,
// waiting for another needs a count of 2. More requests than asked for also pass. The result is
// false when the loop stops stepping before the count is reached.
bool QuestTestBed::WaitSent(std::string_view requestName, std::size_t count) {
  return Loop().StepUntil([&] { return Game().ReceivedOf(requestName).size() >= count; });
}

}  // namespace quest
