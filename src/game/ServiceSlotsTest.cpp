#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/ServiceSlots.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/SourceTree.h"

namespace game {
namespace {

using game::testing::ReadFile;
using game::testing::SourceDir;

// What docs/wiring.md says of the slots: those waiting, each with its feature, and the
// hooks that are no start-up slot, each with its reason.
struct WiringDoc {
  std::map<std::string, std::string> waiting;
  std::map<std::string, std::string> notSlots;
  std::vector<std::string> errors;
};

WiringDoc ReadWiringDoc(const std::string& text) {
  WiringDoc doc;
  enum class Section { Other, Waiting, NotSlots } section = Section::Other;
  std::string feature;
  std::istringstream lines(text);
  std::string line;
  const std::regex bullet(R"(^- `([^`]+)`(.*)$)");
  while (std::getline(lines, line)) {
    if (line.rfind("## ", 0) == 0) {
      section = line.find("Waiting") != std::string::npos ? Section::Waiting
                : line.find("Not start-up slots") != std::string::npos ? Section::NotSlots
                                                                      : Section::Other;
      feature.clear();
      continue;
    }
    if (section == Section::Waiting && line.rfind("### ", 0) == 0) {
      feature = line.substr(4);
      continue;
    }
    std::smatch m;
    if (section == Section::Other || !std::regex_match(line, m, bullet)) continue;
    const std::string name = m[1];
    if (section == Section::Waiting) {
      if (feature.empty()) doc.errors.push_back(name + " waits under no feature heading");
      if (!doc.waiting.emplace(name, feature).second) doc.errors.push_back(name + " is listed twice");
    } else {
      std::string reason = m[2];
      reason.erase(0, reason.find_first_not_of(": "));
      if (reason.empty()) doc.errors.push_back(name + " is no slot, with no reason given");
      doc.notSlots.emplace(name, reason);
    }
  }
  return doc;
}

// The slots the library headers declare: the public std::function and pointer members of the
// slot sets (classes named ...Services, ...Hooks, ...Sources, ...PushTargets, ...Cells, nested
// sets included) and every public static std::function of any class. Names as ServiceSlot::name.
class HeaderScanner {
 public:
  void Scan(const std::string& source) {
    const std::string text = Strip(source);
    struct Scope {
      enum Kind { Namespace, Class, Skip, Init } kind;
      std::string name;
      bool isPublic = true;
      bool slotSet = false;
      std::vector<std::string> members;  // the members found, for a nested set named after it
    };
    std::vector<Scope> scopes;
    std::vector<std::string> stmts(1);
    std::vector<std::string> closedMembers;  // of the class that closed just before the statement
    static const std::regex nsRe(R"(namespace\s+([\w:]+)\s*$)");
    // The last class key of the statement: "template <class T> class Wrap : public Base" is Wrap.
    static const std::regex classRe(R"(^[\s\S]*\b(struct|class|union)\s+(\w+)\b[^;{()]*$)");
    static const std::regex setRe(R"(\w*(Services|Hooks|Sources|PushTargets|Cells)$)");
    static const std::regex fnRe(R"(\)\s*(const|override|final|noexcept|\s)*(->[^{]*)?$)");
    for (char ch : text) {
      std::string& stmt = stmts.back();
      if (ch == '{') {
        std::smatch m;
        Scope scope{Scope::Skip, {}};
        const bool inClass = !scopes.empty() && scopes.back().kind == Scope::Class;
        std::string s = Access(stmt, inClass ? &scopes.back().isPublic : nullptr);
        auto has = [&s](const char* word) { return s.find(word) != std::string::npos; };
        if (has("namespace") && std::regex_search(s, m, nsRe)) {
          scope = {Scope::Namespace, m[1]};
        } else if (!has("enum") && (has("class") || has("struct") || has("union")) && std::regex_search(s, m, classRe)) {
          scope = {Scope::Class, m[2]};
          scope.isPublic = m[1] != "class";
          scope.slotSet = std::regex_match(scope.name, setRe);
          if (!scope.slotSet && !scopes.empty() && scopes.back().kind == Scope::Class && scopes.back().slotSet)
            scope.slotSet = true;  // a set nested in a set
        } else if (has("enum") || (has(")") && std::regex_search(s, fnRe))) {
          scope = {Scope::Skip, {}};
        } else if (!scopes.empty() && scopes.back().kind == Scope::Class) {
          scope = {Scope::Init, {}};  // a member's initialiser
        }
        if (scope.kind != Scope::Init) stmt.clear();
        scopes.push_back(scope);
        stmts.emplace_back();
        continue;
      }
      if (ch == '}') {
        if (scopes.empty()) continue;
        Scope closed = scopes.back();
        scopes.pop_back();
        stmts.pop_back();
        if (closed.kind == Scope::Init) {
          stmts.back() += "{}";
        } else if (closed.kind == Scope::Class) {
          closedMembers = closed.members;
          stmts.back().clear();
          if (scopes.empty() || scopes.back().kind != Scope::Class) Emit(scopes, closed);
        } else {
          stmts.back().clear();
        }
        continue;
      }
      if (ch == ';') {
        if (!scopes.empty() && scopes.back().kind == Scope::Class) {
          Scope& cls = scopes.back();
          const std::string access = Access(stmt, &cls.isPublic);
          const bool candidate = access.find("std::function") != std::string::npos ||
                                 access.find("nullptr") != std::string::npos || !closedMembers.empty();
          const std::string s = candidate ? Trim(access) : std::string();
          std::smatch m;
          static const std::regex fnMember(R"(^(static\s+)?(inline\s+)?std::function<.*>\s*(\w+)\s*(=.*|\{\})?$)");
          static const std::regex ptrMember(R"(^[\w:<>,\s]+\*\s*(\w+)\s*=\s*nullptr$)");
          static const std::regex nestedName(R"(^(\w+)$)");
          const std::string decl = s.substr(0, s.find('='));
          const bool notAFunction = decl.find('(', decl.rfind('>')) == std::string::npos;
          if (cls.isPublic && notAFunction && std::regex_match(s, m, fnMember)) {
            const bool isStatic = m[1].matched;
            if (cls.slotSet || isStatic) cls.members.push_back((isStatic ? "::" : ".") + m[3].str());
          } else if (cls.isPublic && cls.slotSet && std::regex_match(s, m, ptrMember)) {
            cls.members.push_back("." + m[1].str());
          } else if (cls.isPublic && std::regex_match(s, m, nestedName)) {
            for (const std::string& member : closedMembers) cls.members.push_back("." + m[1].str() + member);
          }
        }
        closedMembers.clear();
        stmt.clear();
        continue;
      }
      stmt += ch;
    }
  }
  const std::set<std::string>& Names() const { return names_; }

 private:
  template <class ScopeT>
  void Emit(const std::vector<ScopeT>& outer, const ScopeT& cls) {
    std::string qualified;
    for (const auto& s : outer) {
      if (s.kind == ScopeT::Namespace && s.name.rfind("detail", 0) != 0) qualified += s.name + "::";
    }
    for (const std::string& member : cls.members) names_.insert(qualified + cls.name + member);
  }
  // Drops the access labels of a statement, noting the last one.
  static std::string Access(const std::string& stmt, bool* isPublic) {
    if (stmt.find("public") == std::string::npos && stmt.find("private") == std::string::npos &&
        stmt.find("protected") == std::string::npos)
      return stmt;
    static const std::regex accessRe(R"(\b(public|private|protected)\s*:(?!:))");
    std::string out;
    auto begin = std::sregex_iterator(stmt.begin(), stmt.end(), accessRe);
    std::size_t last = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
      if (isPublic) *isPublic = (*it)[1] == "public";
      out += stmt.substr(last, static_cast<std::size_t>(it->position()) - last);
      last = static_cast<std::size_t>(it->position() + it->length());
    }
    return out + stmt.substr(last);
  }
  static std::string Trim(const std::string& s) {
    std::string out = std::regex_replace(s, std::regex(R"(\s+)"), " ");
    out.erase(0, out.find_first_not_of(' '));
    out.erase(out.find_last_not_of(' ') + 1);
    return out;
  }
  // Comments, strings, preprocessor lines and template heads out.
  static std::string Strip(const std::string& in) {
    std::string out;
    for (std::size_t i = 0; i < in.size(); ++i) {
      if (in.compare(i, 2, "//") == 0) {
        while (i < in.size() && in[i] != '\n') ++i;
        out += '\n';
      } else if (in.compare(i, 2, "/*") == 0) {
        const std::size_t end = in.find("*/", i + 2);
        i = end == std::string::npos ? in.size() : end + 1;
      } else if (in[i] == '"' || in[i] == '\'') {
        const char quote = in[i];
        for (++i; i < in.size() && in[i] != quote; ++i)
          if (in[i] == '\\') ++i;
        out += "\"\"";
      } else if (in[i] == '#' && (out.empty() || out.back() == '\n')) {
        while (i < in.size() && in[i] != '\n') {
          if (in[i] == '\\') ++i;
          ++i;
        }
        out += '\n';
      } else {
        out += in[i];
      }
    }
    return out;
  }

  std::set<std::string> names_;
};

std::set<std::string> ScanLibraryHeaders() {
  HeaderScanner scanner;
  const std::filesystem::path src = std::filesystem::path(SourceDir()) / "src";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
    const std::string rel = std::filesystem::relative(entry.path(), src).generic_string();
    // The platform stand-ins are no library of the game; test helpers fill slots themselves.
    if (rel.rfind("platform/", 0) == 0 || rel.find("/testing/") != std::string::npos) continue;
    scanner.Scan(ReadFile(entry.path()));
  }
  return scanner.Names();
}

WiringDoc LoadWiringDoc() {
  const std::string text = ReadFile(std::filesystem::path(SourceDir()) / "docs" / "wiring.md");
  EXPECT_FALSE(text.empty()) << "docs/wiring.md is missing";
  return ReadWiringDoc(text);
}

TEST(ServiceSlotsTest, EverySlotIsFilledAtStartUpOrWaitsForANamedFeature) {
  BootTestBed bed;  // the real start-up: GameStartup::Install
  const WiringDoc doc = LoadWiringDoc();
  for (const std::string& error : doc.errors) ADD_FAILURE() << "docs/wiring.md: " << error;
  std::set<std::string> known;
  std::string empty, stale;
  for (const ServiceSlot& slot : ServiceSlots::List()) {
    EXPECT_TRUE(known.insert(slot.name).second) << slot.name << " is listed twice";
    const bool waits = doc.waiting.count(slot.name) > 0;
    if (!slot.filled && !waits) empty += "\n  " + slot.name;
    if (slot.filled && waits) stale += "\n  " + slot.name + " (" + doc.waiting.at(slot.name) + ")";
    EXPECT_FALSE(doc.notSlots.count(slot.name)) << slot.name << " is a slot and listed as none";
  }
  EXPECT_TRUE(empty.empty()) << "empty after start-up and not listed as waiting in docs/wiring.md:" << empty;
  EXPECT_TRUE(stale.empty()) << "filled at start-up but still listed as waiting in docs/wiring.md:" << stale;
  for (const auto& [name, feature] : doc.waiting)
    EXPECT_TRUE(known.count(name)) << "docs/wiring.md names " << name << " (" << feature << "), which is no slot";
}

// A slot added to a library's slot set (or a new static hook) must join ServiceSlots::List,
// so that the check above sees it.
TEST(ServiceSlotsTest, EverySlotTheLibrariesDeclareIsListed) {
  const std::set<std::string> declared = ScanLibraryHeaders();
  ASSERT_FALSE(declared.empty());
  const WiringDoc doc = LoadWiringDoc();
  std::set<std::string> listed;
  for (const ServiceSlot& slot : ServiceSlots::List()) listed.insert(slot.name);
  std::string missing;
  for (const std::string& name : declared) {
    if (!listed.count(name) && !doc.notSlots.count(name)) missing += "\n  " + name;
  }
  EXPECT_TRUE(missing.empty()) << "declared in the headers but neither in ServiceSlots::List (src/game/ServiceSlots.cpp) "
                                  "nor under \"Not start-up slots\" in docs/wiring.md:"
                               << missing;
  for (const auto& [name, reason] : doc.notSlots)
    EXPECT_TRUE(declared.count(name)) << "docs/wiring.md calls " << name << " no slot, but no header declares it";
}

TEST(ServiceSlotsTest, TheScannerFindsSetMembersNestedSetsAndPublicStaticHooks) {
  HeaderScanner scanner;
  scanner.Scan(R"(
    #include <functional>
    namespace a::b {
    namespace detail_x { inline int Helper() { return 1; } }
    // struct FakeServices { std::function<void()> commented; };
    struct ThingServices {
      std::function<void()> plain;
      std::function<int(int)>
          wrapped;
      std::map<int, std::string> urls = {{1, "x;y"}};
      std::function<void()> afterInit;
      int* counter = nullptr;
      struct Idle {
        std::function<void(bool)> refresh;
      } idle;
      static ThingServices& Get();
      int Count() const { return plain ? 1 : 0; }
     private:
      std::function<void()> hidden;
    };
    class Helper {
     public:
      static inline std::function<void()> hook;
      std::function<void()> instanceCallback;
     private:
      static std::function<void()> internal_;
    };
    }
  )");
  EXPECT_EQ(scanner.Names(), (std::set<std::string>{"a::b::ThingServices.plain", "a::b::ThingServices.wrapped",
                                                    "a::b::ThingServices.afterInit", "a::b::ThingServices.counter",
                                                    "a::b::ThingServices.idle.refresh", "a::b::Helper::hook"}));
}

}  // namespace
}  // namespace game
