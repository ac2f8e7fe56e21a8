// The dialog names the code opens by string, and the UITemplate names it reads, against the real
// start-up: each resolves to a registered dialog class and a row of the sample tables, or is
// listed in docs/wiring.md under "Dialog names without a class or row" with its reason.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/GameStartup.h"
#include "game/testing/BootTestBed.h"
#include "hero/ui/HeroCollectionDialogs.h"

namespace game {
namespace {

std::string NamesSourceDir() {
  const char* dir = std::getenv("CLIENT_SOURCE_DIR");
  return dir ? dir : ".";
}

std::string NamesReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every name with the files that use it, and whether some use leaves the class to the registry
// (an open of UIDialog by name, a row read); a typed open, OpenDialog<BagDialog>("BagDialog"),
// brings its class and needs only the row.
struct NameUse {
  std::set<std::string> files;
  bool needsRegisteredClass = false;
};
using NameUses = std::map<std::string, NameUse>;

// The string literals handed to an open (any function whose name holds "Open", but for the stack
// queries IsOpen..., WaitOpen... and Opened) or to a row read (GetConfig, UITemplateSource::Find,
// CloseDialog, which looks the row up), explicit template arguments allowed:
//   hero::OpenDialogByName("PreviewDialog")   ui::UIHelper::OpenDialog<T>("BagDialog", args)
void ScanNames(const std::string& text, const std::string& file, NameUses& uses) {
  static const std::regex call(
      R"(\b((?:\w+::)*)(\w*Open\w*|GetConfig|CloseDialog|Find)\s*(?:<([^<>();]*)>)?\s*\(\s*"([A-Za-z_]\w*)\")");
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    // Comments (the headers' usage examples) open nothing.
    if (const std::size_t comment = line.find("//"); comment != std::string::npos) line.erase(comment);
    if (line.find("(\"") == std::string::npos && line.find("( \"") == std::string::npos) continue;
    for (std::sregex_iterator it(line.begin(), line.end(), call), end; it != end; ++it) {
      const std::string scope = (*it)[1];
      const std::string fn = (*it)[2];
      if (fn.rfind("Is", 0) == 0 || fn.rfind("Wait", 0) == 0 || fn == "Opened") continue;
      if (fn == "Find" && scope.find("UITemplateSource::") == std::string::npos) continue;
      const std::string type = (*it)[3];
      const bool typed = fn == "OpenDialog" && !type.empty() && type != "ui::UIDialog" && type != "UIDialog" && type.size() > 1;
      NameUse& use = uses[(*it)[4]];
      use.files.insert(file);
      if (!typed) use.needsRegisteredClass = true;
    }
  }
}

// The library and program sources, tests and test helpers left out.
NameUses ScanTree(const std::string& root) {
  NameUses uses;
  for (const char* top : {"src", "apps"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(root) / top)) {
      if (!entry.is_regular_file()) continue;
      const std::string path = entry.path().generic_string();
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      if (path.find("/testing/") != std::string::npos || path.find("/fuzz/") != std::string::npos) continue;
      if (path.size() >= 8 && path.compare(path.size() - 8, 8, "Test.cpp") == 0) continue;
      ScanNames(NamesReadFile(entry.path()), std::filesystem::relative(entry.path(), root).generic_string(), uses);
    }
  }
  return uses;
}

// docs/wiring.md's list: name to reason.
std::map<std::string, std::string> ReadListed(const std::string& doc, std::vector<std::string>& errors) {
  std::map<std::string, std::string> listed;
  std::istringstream lines(doc);
  std::string line;
  bool inList = false;
  static const std::regex bullet(R"(^- `([^`]+)`:?\s*(.*)$)");
  while (std::getline(lines, line)) {
    if (line.rfind("## ", 0) == 0) {
      inList = line.find("Dialog names without a class or row") != std::string::npos;
      continue;
    }
    std::smatch m;
    if (!inList || !std::regex_match(line, m, bullet)) continue;
    if (std::string(m[2]).empty()) errors.push_back(std::string(m[1]) + " is listed with no reason");
    if (!listed.emplace(m[1], m[2]).second) errors.push_back(std::string(m[1]) + " is listed twice");
  }
  return listed;
}

// What is wrong with a name: "" when it resolves.
using Resolver = std::function<std::string(const std::string&, const NameUse&)>;

std::string ResolveAfterStartup(const std::string& name, const NameUse& use) {
  const ui::UITemplateRow* row = GameStartup::FindUITemplate(name);
  const std::string codeName = row && !row->CodeName.empty() ? row->CodeName : name;
  const bool hasClass = !use.needsRegisteredClass || DialogRegistry::Has(codeName);
  if (!row && !hasClass) return "no class and no UITemplate row";
  if (!row) return "no UITemplate row";
  if (!hasClass) return "no class registered under " + codeName;
  return "";
}

std::vector<std::string> NameProblems(const NameUses& uses, const Resolver& resolve,
                                      const std::map<std::string, std::string>& listed) {
  std::vector<std::string> problems;
  for (const auto& [name, use] : uses) {
    const std::string wrong = resolve(name, use);
    const bool isListed = listed.count(name) > 0;
    if (!wrong.empty() && !isListed) problems.push_back(name + ": " + wrong + " (used in " + *use.files.begin() + ")");
    if (wrong.empty() && isListed) problems.push_back(name + " resolves now: delete its line from docs/wiring.md");
  }
  for (const auto& [name, reason] : listed) {
    if (!uses.count(name)) problems.push_back(name + " is listed but no code opens or reads it");
  }
  return problems;
}

class DialogNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.EnterBootScene();
    ASSERT_TRUE(bed_.StepUntil([&] { return log_.Contains("Boot End!"); }));
  }
  core::LogCapture log_;
  BootTestBed bed_;  // the real start-up: GameStartup::Install, the sample data bundle
};

TEST_F(DialogNamesTest, EveryNameOpenedOrReadByStringResolvesOrIsListedWithItsReason) {
  std::vector<std::string> errors;
  const auto listed = ReadListed(NamesReadFile(NamesSourceDir() + "/docs/wiring.md"), errors);
  const NameUses uses = ScanTree(NamesSourceDir());
  ASSERT_GT(uses.size(), 100u) << "the scan found too few names: is CLIENT_SOURCE_DIR the source tree?";
  for (const std::string& p : NameProblems(uses, &ResolveAfterStartup, listed)) errors.push_back(p);
  std::string all;
  for (const std::string& e : errors) all += "\n  " + e;
  EXPECT_TRUE(errors.empty()) << errors.size() << " problems:" << all;
}

TEST_F(DialogNamesTest, TheCheckFailsOnANameNothingAnswersAndOnAStaleListing) {
  NameUses uses;
  ScanNames(R"(
      co_await hero::OpenDialogByName("ClanListDialog");
      auto c = ui::UIHelper::GetConfig("MainDialog");
      ui::UIHelper::CloseDialog("NoSuchRowDialog");
      ui::UIHelper::OpenDialog<ui::UIDialog>("HomeTabWidget", args);
      ui::UIHelper::OpenDialog<player::PopulationDialog>("TypedNoRowDialog");
      if (bed.IsOpen("NotAnOpenDialog") || IsOpeningOrOpend("NotAnOpenDialog2")) {}
      table.Find("NotARowRead");
  )",
            "sample.cpp", uses);
  EXPECT_EQ(uses.size(), 5u);
  EXPECT_FALSE(uses["TypedNoRowDialog"].needsRegisteredClass);
  EXPECT_TRUE(uses["ClanListDialog"].needsRegisteredClass);
  EXPECT_FALSE(uses.count("NotAnOpenDialog") || uses.count("NotAnOpenDialog2") || uses.count("NotARowRead"));

  struct Case {
    const char* what;
    std::map<std::string, std::string> listed;
    std::vector<std::string> problemsNaming;
  };
  const Case cases[] = {
      {"nothing listed",
       {},
       {"ClanListDialog: no class and no UITemplate row", "NoSuchRowDialog: no class", "TypedNoRowDialog: no UITemplate row"}},
      {"all listed", {{"ClanListDialog", "r"}, {"NoSuchRowDialog", "r"}, {"TypedNoRowDialog", "r"}}, {}},
      {"a resolving name listed",
       {{"ClanListDialog", "r"}, {"NoSuchRowDialog", "r"}, {"TypedNoRowDialog", "r"}, {"MainDialog", "x"}},
       {"MainDialog resolves now"}},
      {"a listed name nothing uses",
       {{"ClanListDialog", "r"}, {"NoSuchRowDialog", "r"}, {"TypedNoRowDialog", "r"}, {"GoneDialog", "r"}},
       {"GoneDialog is listed but"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto problems = NameProblems(uses, &ResolveAfterStartup, c.listed);
    ASSERT_EQ(problems.size(), c.problemsNaming.size()) << ::testing::PrintToString(problems);
    for (std::size_t i = 0; i < problems.size(); ++i) EXPECT_EQ(problems[i].rfind(c.problemsNaming[i], 0), 0u) << problems[i];
  }
}

}  // namespace
}  // namespace game
