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
#include "ui/UIDialogManager.h"

namespace quest {

namespace detail_QuestTestBed {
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
platform::ObjectDesc Child(std::string name, std::string type) {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  return d;
}
}  // namespace

void AddQuestPackage() {
  auto pkg = platform::UIPackage::AddPackage("QuestTest");
  pkg->AddComponentDesc("Box", platform::ObjectDesc{});
  const std::vector<std::pair<std::string, double>> moves = {{"in", 0.3}, {"reset", 0}, {"out", 0.3}};

  platform::ObjectDesc tipItem;
  tipItem.children = {Child("text", "richtext")};
  tipItem.transitions = moves;
  pkg->AddComponentDesc("TipItem", tipItem);
  platform::ObjectDesc tips;
  platform::ObjectDesc list = Child("list", "list");
  list.url = "ui://QuestTest/TipItem";
  tips.children = {list};
  pkg->AddComponentDesc("Tips", tips);

  platform::ObjectDesc banner = Child("tip", "component");
  banner.controllers = {{"state", {"go", "done"}}};
  banner.children = {Child("text", "text"), Child("type", "text"), Child("barNum", "text"), Child("bar", "progress")};
  platform::ObjectDesc complete;
  complete.children = {banner};
  complete.transitions = moves;
  pkg->AddComponentDesc("CompleteTip", complete);

  platform::ObjectDesc relicItem;
  relicItem.children = {Child("name", "text"), Child("level", "text")};
  relicItem.transitions = moves;
  pkg->AddComponentDesc("RelicItem", relicItem);
  platform::ObjectDesc suit = Child("tip", "component");
  suit.children = {Child("name", "text"), Child("type", "text")};
  suit.transitions = moves;
  platform::ObjectDesc relics = Child("list", "list");
  relics.url = "ui://QuestTest/RelicItem";
  platform::ObjectDesc relicTip;
  relicTip.controllers = {{"type", {"suit", "relics"}}};
  relicTip.children = {suit, relics};
  pkg->AddComponentDesc("RelicTip", relicTip);

  platform::ObjectDesc msgWidget = Child("widget", "component");
  msgWidget.controllers = {{"state", {"two", "one"}}, {"hook", {"off", "on"}}, {"countDown", {"off", "on"}}};
  platform::ObjectDesc txtCd = Child("txtCd", "text");
  txtCd.text = "{time=0}s";
  platform::ObjectDesc ok = Child("okBtn", "button");
  ok.text = "OK";
  platform::ObjectDesc cancel = Child("cancelBtn", "button");
  cancel.text = "Cancel";
  msgWidget.children = {Child("title", "text"), Child("text", "richtext"), Child("text1", "richtext"), ok, cancel,
                        Child("hookBtn", "button"), txtCd};
  platform::ObjectDesc msg;
  msg.children = {msgWidget};
  pkg->AddComponentDesc("MsgBox", msg);

  platform::ObjectDesc inputWidget = Child("widget", "component");
  platform::ObjectDesc input = Child("input", "input");
  input.text = "package text";
  inputWidget.children = {Child("title", "text"), Child("tips", "text"), input, Child("leftBtn", "button"),
                          Child("rightBtn", "button"), Child("backBtn", "button")};
  platform::ObjectDesc inputBox;
  inputBox.children = {inputWidget};
  pkg->AddComponentDesc("InputBox", inputBox);

  platform::ObjectDesc noticeWidget = Child("widget", "component");
  noticeWidget.controllers = {{"state", {"two", "one"}}, {"showSelect", {"off", "on"}}};
  noticeWidget.children = {Child("title", "text"), Child("text", "richtext"), Child("okBtn", "button"),
                           Child("cancelBtn", "button"), Child("selectBtn", "button"), Child("backBtn", "button")};
  platform::ObjectDesc notice;
  notice.children = {noticeWidget};
  pkg->AddComponentDesc("NoticeBox", notice);
}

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

QuestTestBed::QuestTestBed() : bed_({"testdata/server/quest.json"}) {
  LoadQuestTables();
  QuestServices::Reset();
  // Made before the login so that their handlers see the first pushes.
  bed_.Agent().Get<QuestData>();
  bed_.Agent().Get<Day7QuestData>();
  bed_.Agent().Get<RegionQuestData>();
  bed_.Agent().Get<commerce::PayInfoData>();
  AddQuestPackage();
}

QuestTestBed::~QuestTestBed() {
  UnloadQuestTables();
  QuestServices::Reset();
}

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

bool QuestTestBed::WaitSent(std::string_view requestName, std::size_t count) {
  return Loop().StepUntil([&] { return Game().ReceivedOf(requestName).size() >= count; });
}

void QuestTestBed::DecodeBody(const devserver::ReceivedFrame& frame,
                              const std::function<bool(std::span<const std::uint8_t>)>& decode) {
  const net::Packet packet =
      net::PacketHelper::Decode(std::make_shared<const net::ByteBuffer>(frame.bytes.begin(), frame.bytes.end()));
  EXPECT_TRUE(packet.IsValid() && decode(packet.Body())) << frame.messageName;
}

}  // namespace quest
