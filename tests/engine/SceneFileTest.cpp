/*
 * Builds scene and template files from JSON text and checks the node trees, errors and log lines
 * that come out. Three small components serve as file content: a probe that logs its hooks, a
 * source of events, and a receiver whose methods are bound by name. Scene text goes through the
 * fixture's load, which parses, builds, adopts the roots into a new scene and then runs the hooks;
 * template text is first written under the resources folder and reached by path. The probes share
 * one static log, so a test can compare the order of hooks.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/resource/Resources.h"
#include "engine/scene/LeftOut.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"

namespace {

namespace fs = std::filesystem;

// Records its hooks in a shared log, with what it could see of the tree when it was created.
struct FileProbe : eng::Component {
  ENG_COMPONENT(FileProbe, eng::Component)
 public:
  static void describe(eng::FieldTable<FileProbe>& t) {
    t.field("tag", &FileProbe::tag).field("speed", &FileProbe::speed).field("target", &FileProbe::target);
  }
  // Static because the loader creates the probes and a test has no chance to hand a log to one of
  // them. While it is null, note writes nothing.
  static inline std::vector<std::string>* log = nullptr;
  std::string tag;
  float speed = 0;
  eng::Ref<eng::Node> target;
  bool sawTarget = false;  // in onCreate
  void onCreate() override {
    // Taken inside the hook, since a check after the load could not tell whether the reference was
    // already resolved when onCreate ran.
    sawTarget = target.get() != nullptr;
    note("create");
  }
  void onEnable() override { note("enable"); }
  void note(const char* what) {
    if (log) log->push_back(tag + ":" + what);
  }
};
ENG_REGISTER_COMPONENT(FileProbe)

// A button-like source of events, and a receiver with bindable methods.
struct FileButton : eng::Component {
  ENG_COMPONENT(FileButton, eng::Component)
 public:
  static void describe(eng::FieldTable<FileButton>& t) {
    t.field("onClick", &FileButton::onClick)
        .field("onCount", &FileButton::onCount)
        .field("probe", &FileButton::probe);
  }
  eng::Event<> onClick;
  eng::Event<int> onCount;
  eng::Ref<FileProbe> probe;
};
ENG_REGISTER_COMPONENT(FileButton)

struct FileLid : eng::Component {
  ENG_COMPONENT(FileLid, eng::Component)
 public:
  static void describe(eng::FieldTable<FileLid>& t) {
    t.method("Open", &FileLid::Open).method("Add", &FileLid::Add);
  }
  int opened = 0;
  int total = 0;
  void Open() { ++opened; }
  void Add(int n) { total += n; }
};
ENG_REGISTER_COMPONENT(FileLid)

// A content folder of its own for each test, removed afterwards.
class SceneFileTest : public ::testing::Test {
 protected:
  SceneFileTest() {
    // GoogleTest makes a new fixture object for each test, so the counter must be static to go on
    // counting. The process id keeps test processes running at once apart: process 4120 uses
    // scenefile-test-4120-0, then scenefile-test-4120-1.
    static std::atomic<int> counter{0};
    dir_ = fs::temp_directory_path() /
           ("scenefile-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::create_directories(dir_ / "scenes");
    fs::create_directories(dir_ / "resources");
    rt_ = std::make_unique<eng::Runtime>(eng::Runtime::Config{dir_.string(), (dir_ / "data").string(), 1});
    FileProbe::log = &log_;
  }
  ~SceneFileTest() override {
    // The pointer is static and outlives the fixture, so it is cleared before log_ goes; a later
    // probe would otherwise write into a destroyed vector.
    FileProbe::log = nullptr;
    rt_.reset();
    fs::remove_all(dir_);
  }
  void write(const std::string& relative, const std::string& text) {
    fs::create_directories((dir_ / relative).parent_path());
    std::ofstream(dir_ / relative) << text;
  }
  // Builds a scene file's roots into a new top-level scene and runs the hooks, as a scene load does.
  eng::Scene& load(const std::string& text, const std::string& file = "test.json") {
    // Parsing, building and finishing come before createScene, so an error thrown by one of them
    // leaves the runtime without a new scene.
    eng::SceneFile scene(*rt_, eng::parseJson(text, file), file);
    auto roots = scene.finish();
    eng::Scene& s = rt_->createScene("Test");
    std::vector<eng::Node*> placed;
    for (auto& r : roots) placed.push_back(&s.adoptRoot(std::move(r)));
    // Hooks wait until the last root is in the scene. Run inside the loop above, the first root's
    // onCreate would find the later roots not yet placed.
    eng::Node::runDeferredHooks(placed);
    return s;
  }

  fs::path dir_;
  std::unique_ptr<eng::Runtime> rt_;
  std::vector<std::string> log_;
};

// References here run down to a child, up to a parent and across to another root. Their paths
// start at a root's name, not at the node that holds them, and the one to Cup names a node that
// comes later in the file.
TEST_F(SceneFileTest, ReadsNodesComponentsAndReferences) {
  eng::Scene& s = load(R"({"roots": [
    {"name": "Room", "pos": [1, 2, 3], "layer": 5, "children": [
      {"name": "Shelf", "rot": [0, 0, 90], "scale": [2, 2], "components": [
        {"type": "FileProbe", "tag": "shelf", "speed": 1.5, "target": "Room/Shelf/Cup"}],
       "children": [{"name": "Cup", "active": false}]},
      {"name": "Lamp", "components": [{"type": "FileProbe", "enabled": false, "target": "Room"}]}]},
    {"name": "Other", "components": [{"type": "FileButton", "probe": "Room/Shelf"}]}]})");

  eng::Node* room = s.find("Room");
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->localPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(room->layer(), 5);
  eng::Node* shelf = s.find("Room/Shelf");
  ASSERT_NE(shelf, nullptr);
  EXPECT_NEAR(shelf->localEuler().z, 90, 1e-3);
  // Two numbers leave the third at its default: [2, 2] reads as (2, 2, 1), where a zero z would
  // flatten the node.
  EXPECT_EQ(shelf->localScale(), glm::vec3(2, 2, 1));
  eng::Node* cup = s.find("Room/Shelf/Cup");
  ASSERT_NE(cup, nullptr);
  EXPECT_FALSE(cup->activeSelf());

  auto* probe = shelf->getComponent<FileProbe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->speed, 1.5f);
  EXPECT_EQ(probe->target.get(), cup);
  auto* lampProbe = s.find("Room/Lamp")->getComponent<FileProbe>();
  EXPECT_FALSE(lampProbe->enabled());
  EXPECT_EQ(lampProbe->target.get(), room);
  // A reference across roots, to a component.
  EXPECT_EQ(s.find("Other")->getComponent<FileButton>()->probe.get(), probe);
}

// The tree is shaped to tell orders apart: A has a child, and B comes after A. A walk level by
// level would log a1 last, after b2, instead of between a and b1.
TEST_F(SceneFileTest, HooksRunInTreeOrderOnceTheWholeFileIsBuilt) {
  eng::Scene& s = load(R"({"roots": [
    {"name": "A", "components": [{"type": "FileProbe", "tag": "a", "target": "B"}],
     "children": [{"name": "A1", "active": false, "components": [{"type": "FileProbe", "tag": "a1"}]}]},
    {"name": "B", "components": [{"type": "FileProbe", "tag": "b1"}, {"type": "FileProbe", "tag": "b2"}]}]})");

  // A's onCreate already saw B, a root that comes later in the file.
  EXPECT_TRUE(s.find("A")->getComponent<FileProbe>()->sawTarget);
  // Depth-first, pre-order; onCreate then onEnable per component; no onEnable below an inactive node.
  EXPECT_EQ(log_, (std::vector<std::string>{"a:create", "a:enable", "a1:create", "b1:create", "b1:enable",
                                            "b2:create", "b2:enable"}));
}

TEST_F(SceneFileTest, BrokenFilesNameFileLocationAndReason) {
  struct Case {
    const char* what;
    const char* text;
    std::string file;  // empty: "broken.json"
    const char* location;
    const char* reason;
  };
  const Case cases[] = {
      {"unknown type", R"({"roots": [{"name": "A", "components": [{"type": "Nope"}]}]})", "",
       "/roots/0/components/0/type", "unknown component type \"Nope\""},
      {"unknown field", R"({"roots": [{"name": "A", "children": [{"name": "B", "components": [
         {"type": "FileProbe", "speeed": 2}]}]}]})",
       "", "/roots/0/children/0/components/0/speeed", "unknown field \"speeed\" of FileProbe"},
      {"bad value", R"({"roots": [{"name": "A", "components": [{"type": "FileProbe", "speed": "fast"}]}]})",
       "", "/roots/0/components/0/speed", "expected a number"},
      {"bad path", R"({"roots": [{"name": "A", "components": [{"type": "FileProbe", "target": "A/Gone"}]}]})",
       "", "/roots/0/components/0/target", "no node at path \"A/Gone\""},
      {"bad JSON", "{\"roots\": [\n  {\"name\": \"A\"\n   \"active\": true}]}", "", "line 3, column 11",
       "bad JSON"},
      {"number beyond a double", "{\"roots\": [\n  {\"name\": \"A\", \"pos\": [1e999, 0]}]}", "",
       "line 2, column 25", "bad JSON: number overflow parsing '1e999'"},
      {"unknown node key", R"({"roots": [{"name": "A", "postion": [1, 2]}]})", "", "/roots/0/postion",
       "unknown key \"postion\" of a node"},
      {"missing template", R"({"roots": [{"template": "Effect/None"}]})", "", "/roots/0/template",
       "no template \"Effect/None\""},
      {"event target missing", R"({"roots": [{"name": "A", "components": [
         {"type": "FileButton", "onClick": [{"target": "Nowhere", "method": "Open"}]}]}]})",
       "", "/roots/0/components/0/onClick/0", "no node at path \"Nowhere\""},
      {"method not found", R"({"roots": [{"name": "A", "components": [{"type": "FileLid"},
         {"type": "FileButton", "onClick": [{"target": "A", "method": "Close"}]}]}]})",
       "", "/roots/0/components/1/onClick/0", "no component on \"A\" has a method \"Close\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string file = c.file.empty() ? "broken.json" : c.file;
    try {
      load(c.text, "broken.json");
      ADD_FAILURE() << "loaded without an error";
    } catch (const eng::LoadError& e) {
      EXPECT_EQ(e.file(), file);
      EXPECT_EQ(e.location(), c.location);
      // A part is enough here, because the full reason may say more, such as the parser's own
      // words after "bad JSON"; file and location above must match whole.
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
      std::string text = e.what();
      for (const std::string& part : {file, std::string(c.location), std::string(c.reason)})
        EXPECT_NE(text.find(part), std::string::npos) << text;
    }
  }
  EXPECT_TRUE(rt_->scenes().empty());  // a failed file leaves nothing behind
  EXPECT_TRUE(log_.empty());           // and runs no hook
}

// A template whose own file is damaged loses that piece only; a mistake in the including file itself (a
// template that is not there) still fails the file, as in the cases above.
TEST_F(SceneFileTest, ADamagedTemplateIsLeftOutAndTheRestLoads) {
  // Breaks off inside a string after 54 characters, so the parser fails at column 55, just past
  // the end of the text.
  write("resources/Floors/Cut.json", R"({"template": {"name": "Cut", "children": [{"name": "Ro)");
  // Sound JSON that includes itself; building it without a check would go on without end.
  write("resources/Loop.json", R"({"template": {"name": "Loop", "children": [{"template": "Loop"}]}})");
  // Sound itself but with a damaged child, to show that the loss stays at the inner include and
  // Nested is kept.
  write("resources/Nested.json",
        R"({"template": {"name": "Nested", "children": [{"template": "Floors/Cut"}]}})");
  write("resources/Effect/Puff.json", R"({"template": {"name": "Puff", "children": [{"name": "Cloud"}]}})");
  struct Case {
    const char* path;  // the node that stands in
    const char* template_;
    const char* reason;  // in the stand-in and the log line
  };
  const Case cases[] = {
      {"Room/Cut", "Floors/Cut", "resources/Floors/Cut.json: at line 1, column 55: bad JSON"},
      {"Room/Loop", "Loop",
       "resources/Loop.json: at /template/children/0/template: template \"Loop\" contains itself"},
      {"Room/Nested/Cut", "Floors/Cut", "resources/Floors/Cut.json"},  // left out inside a sound template
  };
  eng::Scene& s = load(R"({"roots": [{"name": "Room", "components": [{"type": "FileProbe", "tag": "room",
    "target": "Room/Cut"}], "children": [{"template": "Floors/Cut", "pos": [1, 2, 0]}, {"template": "Loop"},
    {"template": "Nested"}, {"template": "Effect/Puff"}]}]})",
                       "broken.json");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    eng::Node* standIn = s.find(c.path);
    ASSERT_NE(standIn, nullptr);
    EXPECT_FALSE(standIn->activeSelf());
    // Nothing of the damaged template is kept, not even the children read before the fault.
    EXPECT_TRUE(standIn->children().empty());
    auto* mark = standIn->getComponent<eng::LeftOut>();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->templatePath, c.template_);
    EXPECT_NE(mark->reason.find(c.reason), std::string::npos) << mark->reason;
  }
  EXPECT_EQ(s.find("Room/Cut")->localPosition(), glm::vec3(1, 2, 0));  // the instance's own keys still apply
  EXPECT_NE(s.find("Room/Puff/Cloud"), nullptr);                       // the rest is whole
  EXPECT_EQ(s.find("Room")->getComponent<FileProbe>()->target.get(), s.find("Room/Cut"));
  bool named = false;
  // The wanted line need not be the last, so the recent ones are scanned. It names the including
  // file and the place of the include first, then the template, then the cause inside the
  // template's own file.
  for (auto& line : rt_->log().recent())
    named |= line.find(
                 "broken.json: at /roots/0/children/0/template: left out the template \"Floors/Cut\", "
                 "which cannot be read: resources/Floors/Cut.json: at line 1") != std::string::npos;
  EXPECT_TRUE(named);

  // The damaged template file itself still fails where it is built on its own (the content check).
  auto loop = rt_->resources().readTemplate("Loop");
  // Loop is readable JSON, so readTemplate succeeds and the self-include comes up when it is
  // built. Floors/Cut fails one stage earlier, in readTemplate.
  ASSERT_NE(loop, nullptr);
  EXPECT_THROW(eng::buildTemplate(*rt_, *loop), eng::LoadError);
  EXPECT_THROW(rt_->resources().readTemplate("Floors/Cut"), eng::LoadError);
}

// Templates the game makes copies of in play (effects, food) are refused when loaded, not when the first
// copy is made: a damaged one is said once and gives none, and the game plays without it.
TEST_F(SceneFileTest, ATemplateLoadedForPlayThatCannotBeBuiltGivesNone) {
  // Two kinds of damage: Odd parses but names an unknown component type, so it fails when built;
  // Cut does not even parse. loadTemplate must refuse both.
  write("resources/Effect/Odd.json", R"({"template": {"name": "Odd", "components": [{"type": "Gods"}]}})");
  write("resources/Effect/Cut.json", R"({"template": {"name": "Cut", "chil)");
  auto& res = rt_->resources();
  eng::Scene& main = rt_->createScene("Main");
  rt_->setActiveScene(main);
  for (const char* path : {"Effect/Odd", "Effect/Cut"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(res.loadTemplate(path), nullptr);
    EXPECT_EQ(res.loadTemplate(path), nullptr);
    EXPECT_EQ(res.instantiate(path), nullptr);
    // Three attempts above, one line expected. starts_with gives 0 or 1 for each line, so the sum
    // is the number of matching lines.
    int said = 0;
    for (auto& line : rt_->log().recent())
      said += line.starts_with("left out the template \"" + std::string(path) +
                               "\", which cannot be read: resources/" + path + ".json: at ");
    EXPECT_EQ(said, 1);
  }
  EXPECT_TRUE(main.roots().empty());
}

// One template is followed through lookup, two direct copies and two uses in a scene file. The
// path in target starts below the template's root, so it is "Cloud" and not "Puff/Cloud", and it
// stays right when a copy is renamed.
TEST_F(SceneFileTest, TemplatesGiveIndependentCopies) {
  write("resources/Effect/Puff.json", R"({"template": {"name": "Puff", "pos": [0, 1, 0], "components": [
    {"type": "FileProbe", "tag": "puff", "target": "Cloud"}], "children": [{"name": "Cloud"}]}})");
  write("resources/Effect/Puff.svg", "<svg/>");
  write("resources/Effect/Puff.sprite.json", R"({"pivot": [0.5, 0]})");
  write("resources/Effect/Notes.txt", "hello");

  auto& res = rt_->resources();
  auto tpl = res.loadTemplate("Effect/Puff");
  ASSERT_NE(tpl, nullptr);
  EXPECT_EQ(res.loadTemplate("Effect/Puff"), tpl);  // parsed once
  // list gives names without extensions and without repeats: Puff.json, Puff.svg and
  // Puff.sprite.json come out as one Puff.
  EXPECT_EQ(res.list("Effect"), (std::vector<std::string>{"Notes", "Puff"}));
  EXPECT_EQ(res.find("Effect/Puff", std::vector<std::string_view>{".svg"})->filename(), "Puff.svg");
  EXPECT_EQ(res.find("Effect/Puff", std::vector<std::string_view>{".sprite.json"})->filename(),
            "Puff.sprite.json");
  EXPECT_EQ(res.loadText("Effect/Notes"), "hello");

  rt_->createScene("Main");
  eng::Node& holder = rt_->createNode("Holder");
  eng::Node& a = res.instantiate(*tpl, &holder);
  // The position argument takes the place of the template's own (0, 1, 0); the copy above gives
  // none and keeps it. A null parent makes the copy a root.
  eng::Node& b = res.instantiate(*tpl, nullptr, glm::vec3(5, 0, 0));
  EXPECT_NE(&a, &b);
  EXPECT_EQ(a.parent(), &holder);
  EXPECT_EQ(b.parent(), nullptr);
  EXPECT_EQ(a.localPosition(), glm::vec3(0, 1, 0));
  EXPECT_EQ(b.position(), glm::vec3(5, 0, 0));
  // Each copy's reference points into that copy; changing one leaves the other alone.
  EXPECT_EQ(a.getComponent<FileProbe>()->target.get(), a.find("Cloud"));
  EXPECT_EQ(b.getComponent<FileProbe>()->target.get(), b.find("Cloud"));
  a.find("Cloud")->setName("Rain");
  EXPECT_NE(b.find("Cloud"), nullptr);
  EXPECT_TRUE(a.getComponent<FileProbe>()->sawTarget);
  // Compared before the scene file below is loaded, since its two instances add entries of their
  // own. The first copy's hooks finish before the second copy is made.
  EXPECT_EQ(log_, (std::vector<std::string>{"puff:create", "puff:enable", "puff:create", "puff:enable"}));

  // A template used inside a scene file, with its root's name and position overridden.
  eng::Scene& s = load(R"({"roots": [{"name": "Room", "children": [
    {"template": "Effect/Puff", "name": "Left", "pos": [-2, 0]}, {"template": "Effect/Puff", "active": false}]}]})");
  // The override replaces the whole position: [-2, 0] gives (-2, 0, 0), and the template's y of 1
  // is gone.
  EXPECT_EQ(s.find("Room/Left")->localPosition(), glm::vec3(-2, 0, 0));
  EXPECT_FALSE(s.find("Room/Puff")->activeSelf());
  EXPECT_NE(s.find("Room/Left/Cloud"), nullptr);

  // Missing resources give none and say so in the log.
  EXPECT_EQ(res.loadTemplate("Effect/Nothing"), nullptr);
  EXPECT_EQ(res.loadTemplate("Effect/Notes"), nullptr);  // a text, not a template
  EXPECT_EQ(res.instantiate("Effect/Nothing"), nullptr);
  EXPECT_FALSE(res.loadText("Nope/Nothing"));
  bool logged = false;
  for (auto& line : rt_->log().recent()) logged |= line.find("Effect/Nothing") != std::string::npos;
  EXPECT_TRUE(logged);
}

// The lid's node has a FileProbe first, which registers no methods, so the lookup by name has to
// go on to the next component. Box comes after Button in the file, so a target may be a node that
// is read later.
TEST_F(SceneFileTest, EventBindingsCallMethodsByName) {
  eng::Scene& s = load(R"({"roots": [
    {"name": "Button", "components": [{"type": "FileButton",
      "onClick": [{"target": "Box/Lid", "method": "Open"}, {"target": "Box/Lid", "method": "Open"}],
      "onCount": [{"target": "Box/Lid", "method": "Add"}]}]},
    {"name": "Box", "children": [{"name": "Lid", "components": [{"type": "FileProbe"}, {"type": "FileLid"}]}]}]})");
  auto* button = s.find("Button")->getComponent<FileButton>();
  auto* lid = s.find("Box/Lid")->getComponent<FileLid>();
  button->onClick.invoke();
  button->onCount.invoke(4);
  button->onCount.invoke(3);
  // One invoke gives two calls, because the same binding is listed twice and repeats are kept.
  EXPECT_EQ(lid->opened, 2);
  EXPECT_EQ(lid->total, 7);

  // The dump writes how many listeners an event has.
  const eng::FieldInfo* field = FileButton::staticType().findField("onClick");
  EXPECT_EQ(field->write(*button, eng::DumpContext{}), 2);

  // A listener dies with its component.
  rt_->destroy(*lid);
  // No step runs between destroy and this invoke, so the binding must go quiet at once and not at
  // the end of the frame.
  button->onClick.invoke();
  EXPECT_EQ(lid->opened, 2);
}

}  // namespace
