/*
 * Matches arguments against a list of declared flags and builds the help text from that same list.
 * Option and Rest fill the list; Parse then walks the arguments and lets each flag's reader check
 * its value and write it to the variable the reader was bound to. A refusal is kept in error_ for
 * Error() and ParseOrExit. Readers hold references, so the variables they write to must outlive
 * the parser.
 */
#include "core/CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace core {

CommandLine::CommandLine(std::string program, std::string summary) : program_(std::move(program)), summary_(std::move(summary)) {}

CommandLine& CommandLine::Option(std::string name, std::string valueName, std::string help, std::string defaultText,
                                 Reader read) {
  flags_.push_back(Flag{std::move(name), std::move(valueName), std::move(help), std::move(defaultText), std::move(read)});
  return *this;
}

CommandLine& CommandLine::Rest(std::string name, std::string valueName, std::string help,
                               std::optional<std::vector<std::string_view>>& rest) {
  // A rest flag has no reader; Parse has to test `rest` before it calls `read`, since calling an
  // empty function throws.
  flags_.push_back(Flag{std::move(name), std::move(valueName), std::move(help), {}, {}, &rest});
  return *this;
}

const CommandLine::Flag* CommandLine::Find(std::string_view name) const {
  // If a name is declared twice, the earlier declaration wins.
  for (const Flag& f : flags_)
    if (f.name == name) return &f;
  return nullptr;
}

// Values are written as they are read, so flags before a refused one keep their new values.
CommandLine::Outcome CommandLine::Parse(const std::vector<std::string_view>& args) {
  error_.clear();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help" || arg == "-h") return Outcome::Help;
    const Flag* flag = Find(arg);
    if (!flag) {
      error_ = (arg.starts_with("-") ? "unknown option " : "unexpected argument ") + std::string(arg);
      return Outcome::Refused;
    }
    if (flag->rest) {
      // The pieces are views into the caller's characters and must not outlive them. The optional
      // is filled even when nothing follows, which tells a given flag from an absent one.
      flag->rest->emplace(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
      return Outcome::Run;
    }
    if (i + 1 >= args.size()) {
      error_ = flag->name + ": needs a value (" + flag->valueName + ")";
      return Outcome::Refused;
    }
    // The next argument is taken as the value whatever it looks like, so `--help` right after a
    // flag is that flag's value.
    const std::string_view value = args[++i];
    if (std::string why = flag->read(value); !why.empty()) {
      error_ = flag->name + ": " + why;
      return Outcome::Refused;
    }
  }
  return Outcome::Run;
}

std::string CommandLine::Help() const {
  std::string out = "usage: " + program_ + " [FLAG VALUE]...";
  if (!summary_.empty()) out += "  (" + summary_ + ")";
  out += "\n";
  std::size_t width = std::string_view("--help, -h").size();
  for (const Flag& f : flags_) width = std::max(width, f.name.size() + 1 + f.valueName.size());
  auto line = [&](const std::string& head, const std::string& text) {
    // Text starts two spaces after the widest head. The min keeps the unsigned subtraction from
    // wrapping, leaving at least one space.
    out += "  " + head + std::string(width + 2 - std::min(width + 1, head.size()), ' ') + text + "\n";
  };
  for (const Flag& f : flags_) {
    line(f.name + " " + f.valueName, f.help + (f.defaultText.empty() ? "" : " (default: " + f.defaultText + ")"));
  }
  line("--help, -h", "print this help and exit");
  return out;
}

int CommandLine::ParseOrExit(int argc, char** argv) {
  std::vector<std::string_view> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  switch (Parse(args)) {
    case Outcome::Run:
      return -1;
    case Outcome::Help:
      std::fputs(Help().c_str(), stdout);
      return 0;
    case Outcome::Refused:
      break;
  }
  std::fprintf(stderr, "%s: %s (%s --help lists the flags)\n", program_.c_str(), error_.c_str(), program_.c_str());
  return 2;
}

CommandLine::Reader CommandLine::Text(std::string& out) {
  return [&out](std::string_view value) {
    out = value;
    return std::string();
  };
}

CommandLine::Reader CommandLine::OneOf(std::vector<std::string> words, std::function<void(std::string_view)> take) {
  return [words = std::move(words), take = std::move(take)](std::string_view value) -> std::string {
    if (std::find(words.begin(), words.end(), value) != words.end()) {
      take(value);
      return {};
    }
    std::string list;
    for (const std::string& w : words) list += (list.empty() ? "" : ", ") + w;
    return "not one of " + list + ": " + std::string(value);
  };
}

CommandLine::Reader CommandLine::List(std::vector<std::string>& out) {
  return [&out](std::string_view value) {
    std::size_t from = 0;
    // With "A,,B" the steps start at 0, 2 and 3 and add A, nothing, then B. A missing comma is
    // read as the end of the text, and the last step moves past it and ends the loop. Items are
    // appended, so a repeated flag adds to the list.
    while (from <= value.size()) {
      const std::size_t comma = std::min(value.find(',', from), value.size());
      if (comma > from) out.emplace_back(value.substr(from, comma - from));
      from = comma + 1;
    }
    return std::string();
  };
}

}  // namespace core
