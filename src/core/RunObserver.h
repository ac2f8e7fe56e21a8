// What a harness watches of the running client: the messages it sends (the tap sweep reads what a
// tap asked of the server) and the nodes the code reads through the agent (the push storm asks which
// nodes a screen reads in its first frames). One observer at a time, installed by the harness or a
// test for as long as it watches; the client a player runs installs none, and then each of these
// calls is one null check.
//
// While an observer that watches node reads is installed, each node type's fast copy of its slot
// (NodeIns<T>::fast) is empty, so that Get<T> takes the way past it, which hands out the very node
// the slot holds (or the node map's, as always) and tells the observer; the slot itself
// (NodeIns<T>::node), which code reads directly, keeps its node, and no read gets another node than
// it would. Without one nothing differs: the fast copy is the slot and the way past it is taken only
// by a type that has no node yet.
//
//   struct Sent final : core::RunObserver {
//     void MessageSent(std::string_view name) override { names.emplace_back(name); }
//     std::vector<std::string> names;
//   } sent;
//   core::RunObserver::Scope watching(sent);   // installed until the scope ends
//
// Main thread only.
#pragma once

#include <string_view>

namespace core {

class GameAgentNode;

class RunObserver {
 public:
  virtual ~RunObserver() = default;
  // A message went out: its class name, after its frame was sent.
  virtual void MessageSent(std::string_view) {}
  // The agent handed out a node past its fast copy (heard only when WatchesNodeReads).
  virtual void NodeRead(const GameAgentNode&) {}
  // Whether the agent's node reads are to be heard (their fast copies emptied while installed).
  virtual bool WatchesNodeReads() const { return false; }

  static RunObserver* Installed() { return installed_; }
  // Installs `observer` in place of the one installed (null: none), emptying or refilling the fast
  // copies as it watches node reads or not.
  static void Install(RunObserver* observer);

  // Installs an observer for its lifetime and puts back the one before it.
  class Scope {
   public:
    explicit Scope(RunObserver& observer) : previous_(Installed()) { Install(&observer); }
    ~Scope() { Install(previous_); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    RunObserver* previous_;
  };

  // The agent's and the network bridge's calls.
  static void HeardNodeRead(const GameAgentNode& node) {
    if (installed_ && installed_->WatchesNodeReads()) installed_->NodeRead(node);
  }
  static void HeardMessageSent(std::string_view name) {
    if (installed_) installed_->MessageSent(name);
  }

 private:
  static inline RunObserver* installed_ = nullptr;
};

}  // namespace core
