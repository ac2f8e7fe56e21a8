#include "core/GameAgent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/GameDataNode.h"
#include "core/HomeHeroSystem.h"
#include "core/RunObserver.h"
#include "core/testing/LogCapture.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/testing/TestPlayer.h"

namespace core {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> g_gameAgentLog;

// Stands in for the message-dispatch node: a provider that "attaches" every
// announced node and detaches it again on its destruction.
class AgentTestDispatcherNode : public GameAgentNode, public IPreloadNode, public IAutoDelegateProvider {
 public:
  std::set<platform::Object*> attached;
  void OnCreate(platform::Object* obj) override {
    attached.insert(obj);
    g_gameAgentLog.push_back("attach:" + obj->Name());
  }
  void OnDestroy(platform::Object* obj) override {
    attached.erase(obj);
    g_gameAgentLog.push_back("detach:" + obj->Name());
  }
  void ProcessStatic(std::type_index) override {}

 protected:
  void OnDestroy() override { GameAgentNode::OnDestroy(); }
};

class AgentTestLoginNode : public GameAgentNode, public IPreloadNode {
 public:
  int resets = 0;
  bool agentSetInAwake = true;
  void OnReset() override { ++resets; }

 protected:
  void Awake() override { agentSetInAwake = static_cast<bool>(agent); }
};

class AgentTestCommonNode : public GameAgentNode {
 public:
  int resets = 0;
  void OnReset() override { ++resets; }
};

namespace gameagent_test {
// Named like the blackboard's member.
class HeroData : public GameDataNode, public IPreloadNode {};
}  // namespace gameagent_test

class AgentTestShopData : public GameDataNode, public IPreloadNode {};
class AgentTestAwardData : public GameDataNode {};  // not preloaded

class AgentTestSystemA : public GameAgentSystem {
 public:
  static inline int throwOnFrame = -1;
  std::string_view Name() const override { return "AgentTestSystemA"; }
  void Update() override {
    g_gameAgentLog.push_back("A" + std::to_string(platform::Time::FrameCount()));
    if (platform::Time::FrameCount() == throwOnFrame) throw std::runtime_error("system failed");
  }
};
class AgentTestSystemB : public GameAgentSystem {
 public:
  std::string_view Name() const override { return "AgentTestSystemB"; }
  void Update() override { g_gameAgentLog.push_back("B" + std::to_string(platform::Time::FrameCount())); }
};

// Merges a pending change into the shop data in its step, as the connection
// node does with a queued push.
class AgentTestPumpNode : public GameAgentNode {
 public:
  bool pending = false;

 protected:
  void Update() override {
    if (std::exchange(pending, false)) agent->Get<AgentTestShopData>().SetDirty();
  }
};

// A screen made before the agent that polls the shop data in its step.
class AgentTestPollingScreen : public platform::Component {
 public:
  std::vector<bool> seenDirty;

 protected:
  void Update() override {
    GameAgentBase* agent = GameAgentBase::Default();
    seenDirty.push_back(agent && agent->Get<AgentTestShopData>().IsDirty());
  }
};

class GameAgentTest : public ::testing::Test {
 protected:
  GameAgentTest() {
    g_gameAgentLog.clear();
    AgentTestSystemA::throwOnFrame = -1;
    AgentModule::SetDispatchNode<AgentTestDispatcherNode>();
    module_.AddNode<AgentTestLoginNode>()
        .AddSystem<AgentTestSystemA>()
        .AddNode<gameagent_test::HeroData>()
        .AddNode<AgentTestCommonNode>()
        .AddNode<AgentTestAwardData>()
        .AddSystem<AgentTestSystemB>()
        .AddNode<AgentTestShopData>();
  }
  ~GameAgentTest() override { AgentModule::SetDispatchNode(nullptr); }

  GameAgent& MakeAgent() {
    GameAgentBase::DestroyAll();
    GameAgent& agent = GameAgent::Create<Game::Home::Context>("GameAgent", true, &module_);
    agent.SetDefault();
    return agent;
  }
  static std::vector<std::string> NodeNames(const GameAgentBase& agent) {
    std::vector<std::string> out;
    for (const auto& node : agent.Nodes()) out.push_back(node ? node->Name() : "<destroyed>");
    return out;
  }

  platform::TestPlayer player_;
  AgentModule module_{"GameAgentTest"};
};

TEST_F(GameAgentTest, PreloadCreatesTheDispatchNodeFirstThenTheModuleInDeclarationOrder) {
  GameAgent& agent = MakeAgent();
  EXPECT_EQ(GameAgent::Default(), &agent);
  EXPECT_EQ(GameAgentBase::Default(), &agent);
  EXPECT_EQ(agent.Name(), "GameAgent");
  EXPECT_THAT(NodeNames(agent), ElementsAre("AgentTestDispatcherNode", "AgentTestLoginNode", "HeroData", "AgentTestShopData"));
  // The dispatch node is announced to itself, then every node in creation order.
  EXPECT_THAT(g_gameAgentLog, ElementsAre("attach:AgentTestDispatcherNode", "attach:AgentTestLoginNode", "attach:HeroData",
                                          "attach:AgentTestShopData"));

  auto& login = agent.Get<AgentTestLoginNode>();
  EXPECT_FALSE(login.agentSetInAwake);  // set right after the creation step
  EXPECT_EQ(login.agent.Get(), &agent);
  EXPECT_EQ(login.GetTransform().Parent(), &agent.GetTransform());
  auto* context = agent.GetBlackboard<Game::Home::Context>();
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->HeroData.Get(), &agent.Get<gameagent_test::HeroData>());

  // Systems in declaration order, which is also the order they run in.
  EXPECT_EQ(agent.GetSystem<AgentTestSystemA>()->agent.Get(), &agent);
  player_.Step(0.1);
  EXPECT_THAT(std::vector<std::string>(g_gameAgentLog.end() - 2, g_gameAgentLog.end()), ElementsAre("A1", "B1"));

  // Preloading again creates nothing new.
  const auto before = agent.Nodes();
  AgentTestSystemA* systemA = agent.GetSystem<AgentTestSystemA>();
  agent.PreloadNodes(&module_);
  EXPECT_EQ(agent.Nodes(), before);
  EXPECT_EQ(agent.GetSystem<AgentTestSystemA>(), systemA);
}

TEST_F(GameAgentTest, TwoRequestsInOneFrameGiveOneNodeAnnouncedOnce) {
  GameAgent& agent = MakeAgent();
  g_gameAgentLog.clear();
  AgentTestCommonNode& first = agent.Get<AgentTestCommonNode>();
  AgentTestCommonNode& second = agent.Get<AgentTestCommonNode>();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(&agent.Get(typeid(AgentTestCommonNode)), &first);  // the untyped form finds it too
  EXPECT_THAT(g_gameAgentLog, ElementsAre("attach:AgentTestCommonNode"));
  EXPECT_TRUE(agent.Get<AgentTestDispatcherNode>().attached.contains(&first));
}

// The read seam hears every node read through the agent while it listens: a preloaded node
// through its slot, one made on its first request (once: from then on it has its fast copy), the
// untyped form. Each read hands out the node it would unheard, the slot keeps its node for the
// code that reads it directly, and once stopped nothing more is heard and the fast copies are back.
struct NodeReads final : RunObserver {
  void NodeRead(const GameAgentNode& node) override { ids.push_back(node.GetInstanceID()); }
  bool WatchesNodeReads() const override { return true; }
  std::vector<int> ids;  // by instance id
};
TEST_F(GameAgentTest, TheReadSeamHearsEveryReadAndHandsOutTheNodeItWouldWithout) {
  using gameagent_test::HeroData;
  GameAgent& agent = MakeAgent();
  const int hero = agent.Get<HeroData>().GetInstanceID();  // preloaded; not listening yet
  NodeReads reads;
  std::optional<RunObserver::Scope> watching;
  watching.emplace(reads);
  ASSERT_EQ(RunObserver::Installed(), &reads);
  ASSERT_NE(NodeIns<HeroData>::node.Get(), nullptr);
  EXPECT_EQ(NodeIns<HeroData>::node->GetInstanceID(), hero) << "the slot keeps its node";
  EXPECT_EQ(NodeIns<HeroData>::fast.Get(), nullptr);
  EXPECT_EQ(agent.Get<HeroData>().GetInstanceID(), hero);
  const int made = agent.Get<AgentTestCommonNode>().GetInstanceID();
  EXPECT_EQ(agent.Get<AgentTestCommonNode>().GetInstanceID(), made);
  const int login = agent.Get(typeid(AgentTestLoginNode)).GetInstanceID();
  watching.reset();
  EXPECT_EQ(RunObserver::Installed(), nullptr);
  agent.Get<HeroData>();
  EXPECT_THAT(reads.ids, ElementsAre(hero, made, login));
  ASSERT_NE(NodeIns<HeroData>::fast.Get(), nullptr);
  EXPECT_EQ(NodeIns<HeroData>::fast->GetInstanceID(), hero);
}

TEST_F(GameAgentTest, ANodeWhoseObjectWasDestroyedIsMadeAgainOnTheNextRequest) {
  GameAgent& agent = MakeAgent();
  platform::Ref<AgentTestCommonNode> old(&agent.Get<AgentTestCommonNode>());
  platform::Object::Destroy(&old->GetGameObject());
  EXPECT_EQ(&agent.Get<AgentTestCommonNode>(), old.Get());  // still there until the frame ends
  g_gameAgentLog.clear();
  player_.Step(0.1);
  EXPECT_FALSE(old);
  EXPECT_EQ(NodeIns<AgentTestCommonNode>::node.Get(), nullptr);  // the destruction step emptied the slot
  AgentTestCommonNode& fresh = agent.Get<AgentTestCommonNode>();
  EXPECT_THAT(g_gameAgentLog, ElementsAre("A1", "B1", "detach:AgentTestCommonNode", "attach:AgentTestCommonNode"));
  EXPECT_EQ(NodeIns<AgentTestCommonNode>::node.Get(), &fresh);
  // The fresh node took the old one's place in the map.
  EXPECT_THAT(NodeNames(agent), ElementsAre("AgentTestDispatcherNode", "AgentTestLoginNode", "HeroData", "AgentTestShopData",
                                            "AgentTestCommonNode"));
}

TEST_F(GameAgentTest, DestroyAllThenCreateInOneFrameLeavesTheNewAgentAlone) {
  GameAgent& oldAgent = MakeAgent();
  platform::Ref<GameAgent> oldRef(&oldAgent);
  auto& oldLogin = oldAgent.Get<AgentTestLoginNode>();
  auto& oldHero = oldAgent.Get<gameagent_test::HeroData>();
  oldHero.SetDirty();
  platform::Ref<AgentTestDispatcherNode> oldDispatcher(&oldAgent.Get<AgentTestDispatcherNode>());

  GameAgentBase::DestroyAll();
  EXPECT_EQ(oldLogin.resets, 1);   // other nodes are reset,
  EXPECT_TRUE(oldHero.IsDirty());  // player-state nodes are not
  EXPECT_EQ(NodeIns<AgentTestLoginNode>::node.Get(), nullptr);
  EXPECT_EQ(GameAgentBase::Default(), &oldAgent);  // until a new agent is made

  GameAgent& agent = GameAgent::Create<Game::Home::Context>("GameAgent", true, &module_);
  agent.SetDefault();
  auto& login = agent.Get<AgentTestLoginNode>();
  EXPECT_NE(&login, &oldLogin);
  auto& dispatcher = agent.Get<AgentTestDispatcherNode>();
  EXPECT_NE(&dispatcher, oldDispatcher.Get());
  const std::set<platform::Object*> attachedBefore = dispatcher.attached;

  player_.Step(0.1);  // the old agent and its nodes go now
  EXPECT_FALSE(oldRef);
  EXPECT_FALSE(oldDispatcher);
  EXPECT_EQ(GameAgent::Default(), &agent);
  EXPECT_EQ(NodeIns<AgentTestLoginNode>::node.Get(), &login);
  EXPECT_EQ(&agent.Get<AgentTestLoginNode>(), &login);
  EXPECT_EQ(dispatcher.attached, attachedBefore);
  EXPECT_EQ(agent.GetBlackboard<Game::Home::Context>()->HeroData.Get(), &agent.Get<gameagent_test::HeroData>());
}

TEST_F(GameAgentTest, ResetDatasResetsOnlyPlayerStateNodes) {
  GameAgent& agent = MakeAgent();
  auto& hero = agent.Get<gameagent_test::HeroData>();
  auto& shop = agent.Get<AgentTestShopData>();
  auto& login = agent.Get<AgentTestLoginNode>();
  hero.SetDirty();
  player_.Step(0.1);
  shop.SetDirty();
  GameAgentBase::ResetDatas();
  EXPECT_FALSE(hero.IsInited());
  EXPECT_FALSE(shop.IsDirty());
  EXPECT_EQ(login.resets, 0);
  EXPECT_EQ(NodeIns<gameagent_test::HeroData>::node.Get(), &hero);  // nodes, slots and handlers stay
  EXPECT_TRUE(agent.Get<AgentTestDispatcherNode>().attached.contains(&hero));
}

TEST_F(GameAgentTest, ASystemExceptionEndsThatFramesPassAndTheNextFrameStartsAgain) {
  MakeAgent();
  core::LogCapture capture;
  g_gameAgentLog.clear();
  AgentTestSystemA::throwOnFrame = 1;
  player_.StepFrames(2, 0.1);
  EXPECT_THAT(g_gameAgentLog, ElementsAre("A1", "A2", "B2"));
  EXPECT_TRUE(capture.Contains(platform::LogType::Exception, "system failed"));
}

TEST_F(GameAgentTest, WithoutAnAgentDestroyAllAndResetDatasDoNothing) {
  EXPECT_EQ(GameAgentBase::Default(), nullptr);  // the agents of earlier tests went with their engines
  GameAgentBase::DestroyAll();
  GameAgentBase::ResetDatas();
  // An agent destroyed already counts as none.
  GameAgent& agent = MakeAgent();
  GameAgentBase::DestroyAll();
  player_.Step(0.1);
  EXPECT_EQ(GameAgentBase::Default(), nullptr);
  GameAgentBase::DestroyAll();
  GameAgentBase::ResetDatas();
  (void)agent;
}

TEST_F(GameAgentTest, BlackboardRules) {
  auto* agent = platform::GameObject::Create("Bare")->AddComponent<GameAgent>();
  auto& hero = agent->Get<gameagent_test::HeroData>();
  agent->SetBlackboard(std::make_shared<Game::Home::Context>());
  // A node made before the blackboard is not written into it later.
  EXPECT_EQ(agent->GetBlackboard<Game::Home::Context>()->HeroData.Get(), nullptr);
  (void)hero;

  struct OtherBoard : GameAgentBase::IBlackboard {
    void Clear() override {}
  };
  EXPECT_THROW(agent->SetBlackboard(std::make_shared<OtherBoard>()), InvalidCastException);
  agent->SetBlackboard(nullptr);
  EXPECT_EQ(agent->GetBlackboard(), nullptr);
}

TEST_F(GameAgentTest, UntypedRequestsAndTheGameModule) {
  GameAgent& agent = MakeAgent();
  EXPECT_EQ(&agent.Get(typeid(AgentTestAwardData)), &agent.Get<AgentTestAwardData>());
  EXPECT_THROW(agent.Get(typeid(int)), std::invalid_argument);
  EXPECT_EQ(agent.GetSystem(typeid(int)), nullptr);  // not an agent system: null stored and returned
  EXPECT_NE(agent.GetSystem(typeid(AgentTestSystemB)), nullptr);

  // The game's module holds the one agent system of the game.
  const auto& types = AgentModule::Game().Types();
  ASSERT_FALSE(types.empty());
  EXPECT_EQ(types.front()->type, std::type_index(typeid(HomeHeroSystem)));
  GameAgent& game = GameAgent::Create<Game::Home::Context>("GameAgent", true, &AgentModule::Game());
  GameAgentSystem* hero = game.GetSystem(typeid(HomeHeroSystem));
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->Name(), "HomeHeroSystem");
}

TEST_F(GameAgentTest, AChangeMergedInANodesStepReachesAScreenMadeBeforeTheAgent) {
  auto* screen = platform::GameObject::Create("Screen")->AddComponent<AgentTestPollingScreen>();
  GameAgent& agent = MakeAgent();
  player_.Step(0.1);
  agent.Get<AgentTestShopData>();
  platform::Ref<AgentTestPumpNode> pump(&agent.Get<AgentTestPumpNode>());
  player_.Step(0.1);
  screen->seenDirty.clear();

  pump->pending = true;
  player_.Step(0.1);
  player_.Step(0.1);  // the mark ended with the frame that set it
  EXPECT_THAT(screen->seenDirty, ElementsAre(true, false));
}

TEST_F(GameAgentTest, TheAgentSurvivesSceneLoads) {
  platform::SceneManager::Register("GameAgentNext");
  platform::Ref<GameAgent> agent(&MakeAgent());
  platform::Ref<AgentTestLoginNode> login(&agent->Get<AgentTestLoginNode>());
  platform::SceneManager::LoadScene("GameAgentNext");
  player_.Step(0.1);
  EXPECT_TRUE(agent);
  EXPECT_TRUE(login);
}

}  // namespace
}  // namespace core
