/*
 * Turns the JSON text of an armature file into ArmatureData, refusing anything malformed with a
 * LoadError that names the place in the file. parseArmatureText parses the text and hands the JSON
 * to a Reader, which reads the frame rate, bones and slots before the animations, because keys may
 * be timed in frames and tracks refer to bones and slots by index. While it descends, scopes keep
 * the current location, so each check can simply call fail.
 */
#include "engine/anim/ArmatureData.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/reflect/LoadContext.h"

namespace eng {

// Returns a pointer into the animations list, valid as long as that list is neither changed nor
// destroyed. Names are unique in parsed files; in data made in code the first match wins.
const AnimationData* ArmatureData::findAnimation(std::string_view name) const {
  for (const AnimationData& a : animations)
    if (a.name == name) return &a;
  return nullptr;
}

int ArmatureData::findSlot(std::string_view name) const {
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].name == name) return int(i);
  return -1;
}

namespace {

using nlohmann::json;

// Reads one armature file, keeping the JSON location for error messages.
class Reader {
 public:
  // Keeps a reference to the file name, which must therefore outlive the reader.
  explicit Reader(const std::string& file) : file_(file) {}

  [[noreturn]] void fail(const std::string& reason) const {
    std::string location;
    // Joins the open scopes into a path such as /animations/0/bones/Arm/2/time.
    for (auto& w : where_) location += "/" + w;
    throw LoadError(file_, location, reason);
  }

  // A scoped step into the JSON.
  class Scope {
   public:
    // A scope must be a named local variable: an unnamed temporary would drop its key again before
    // the value is read. When fail throws, the location has already been built, so unwinding the
    // scopes does not lose it.
    Scope(Reader& r, std::string key) : r_(r) { r_.where_.push_back(std::move(key)); }
    ~Scope() { r_.where_.pop_back(); }

   private:
    Reader& r_;
  };

  std::shared_ptr<ArmatureData> armature(const json& j) {
    auto data = std::make_shared<ArmatureData>();
    expectObject(j, {"frameRate", "bones", "slots", "animations"});
    if (j.contains("frameRate")) {
      Scope s(*this, "frameRate");
      data->frameRate = number(j["frameRate"]);
      // Must be above 0 because frame numbers are divided by it.
      if (data->frameRate <= 0) fail("the frame rate must be above 0");
    }
    if (j.contains("bones")) {
      Scope s(*this, "bones");
      const json& bones = array(j["bones"]);
      for (size_t i = 0; i < bones.size(); ++i) {
        Scope at(*this, std::to_string(i));
        BoneData b;
        nodeEntry(bones[i], b.name, b.node, {});
        // Animations refer to bones by name, so a second bone of the same name could not be
        // reached.
        if (boneIndex(*data, b.name) >= 0) fail("a second bone named \"" + b.name + "\"");
        data->bones.push_back(std::move(b));
      }
    }
    if (j.contains("slots")) {
      Scope s(*this, "slots");
      const json& slots = array(j["slots"]);
      for (size_t i = 0; i < slots.size(); ++i) {
        Scope at(*this, std::to_string(i));
        SlotData sl;
        // The displays key is accepted for slots but not for bones, which pass an empty list of
        // extra keys.
        nodeEntry(slots[i], sl.name, sl.node, {"displays"});
        if (slots[i].is_object() && slots[i].contains("displays")) {
          Scope d(*this, "displays");
          const json& displays = array(slots[i]["displays"]);
          for (size_t k = 0; k < displays.size(); ++k) {
            Scope dk(*this, std::to_string(k));
            sl.displays.push_back(string(displays[k]));
          }
        }
        if (data->findSlot(sl.name) >= 0) fail("a second slot named \"" + sl.name + "\"");
        data->slots.push_back(std::move(sl));
      }
    }
    if (j.contains("animations")) {
      Scope s(*this, "animations");
      const json& anims = array(j["animations"]);
      for (size_t i = 0; i < anims.size(); ++i) {
        Scope at(*this, std::to_string(i));
        // Gets the data read so far, whose bone and slot lists are complete by now, to resolve
        // names into indices.
        AnimationData a = animation(anims[i], *data);
        if (data->findAnimation(a.name)) fail("a second animation named \"" + a.name + "\"");
        data->animations.push_back(std::move(a));
      }
    }
    return data;
  }

 private:
  static int boneIndex(const ArmatureData& d, std::string_view name) {
    for (size_t i = 0; i < d.bones.size(); ++i)
      if (d.bones[i].name == name) return int(i);
    return -1;
  }

  // Unknown keys are errors, so that a misspelt key is reported instead of being silently ignored.
  void expectObject(const json& j, std::initializer_list<std::string_view> keys) {
    if (!j.is_object()) fail("expected an object");
    for (auto& [k, _] : j.items())
      if (std::find(keys.begin(), keys.end(), k) == keys.end()) {
        Scope s(*this, k);
        fail("unknown key \"" + k + "\"");
      }
  }
  // Returns its argument so that the check can stand inside an expression; the result refers to
  // the caller's JSON and is not a copy.
  const json& array(const json& j) {
    if (!j.is_array()) fail("expected an array");
    return j;
  }
  float number(const json& j) {
    if (!j.is_number()) fail("expected a number");
    return j.get<float>();
  }
  int integer(const json& j) {
    // A number written as 2.0 is refused as well, since the JSON library reads it as floating
    // point.
    if (!j.is_number_integer()) fail("expected a whole number");
    return j.get<int>();
  }
  std::string string(const json& j) {
    if (!j.is_string()) fail("expected a string");
    return j.get<std::string>();
  }
  // An array of 2..N numbers; missing trailing components keep `fill`.
  template <int N>
  glm::vec<N, float, glm::defaultp> vec(const json& j, int minCount, float fill) {
    if (!j.is_array() || int(j.size()) < minCount || int(j.size()) > N)
      fail("expected an array of " + std::to_string(minCount) + " to " + std::to_string(N) + " numbers");
    glm::vec<N, float, glm::defaultp> v(fill);
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) fail("expected numbers in the array");
      v[int(i)] = j[i].get<float>();
    }
    return v;
  }

  // A bone or slot entry: "Path/To/Node" (name and node alike) or {"name": ..., "node": ...}.
  void nodeEntry(const json& j, std::string& name, std::string& node,
                 std::initializer_list<std::string_view> extraKeys) {
    if (j.is_string()) {
      // In the short form the whole path is the name, so animations must refer to "Body/Arm" and
      // not to "Arm".
      name = node = j.get<std::string>();
    } else {
      std::vector<std::string_view> keys{"name", "node"};
      keys.insert(keys.end(), extraKeys.begin(), extraKeys.end());
      if (!j.is_object()) fail("expected a node path or {\"name\": ..., \"node\": ...}");
      for (auto& [k, _] : j.items())
        if (std::find(keys.begin(), keys.end(), k) == keys.end()) {
          Scope s(*this, k);
          fail("unknown key \"" + k + "\"");
        }
      if (!j.contains("name")) fail("missing \"name\"");
      {
        Scope s(*this, "name");
        name = string(j["name"]);
      }
      Scope s(*this, "node");
      // Without "node" the name doubles as the path. Whether such a node exists is not checked
      // here; that shows when an armature binds the data.
      node = j.contains("node") ? string(j["node"]) : name;
    }
    if (name.empty()) fail("an empty name");
  }

  // "time" in seconds or "frame" at the frame rate; exactly one of them.
  float keyTime(const json& k, float frameRate) {
    bool hasTime = k.contains("time"), hasFrame = k.contains("frame");
    // The two flags are equal when both keys are given or neither is, and both cases are errors.
    if (hasTime == hasFrame) fail("a key needs either \"time\" (seconds) or \"frame\"");
    float t;
    if (hasTime) {
      Scope s(*this, "time");
      t = number(k["time"]);
    } else {
      Scope s(*this, "frame");
      // Frames become seconds at load time: frame 12 at 24 frames per second is stored as 0.5, and
      // playback works in seconds.
      t = float(integer(k["frame"])) / frameRate;
    }
    if (t < 0) fail("a key time below 0");
    return t;
  }

  KeyCurve curve(const json& k) {
    KeyCurve c;
    // A key without "ease" keeps the default curve of KeyCurve.
    if (!k.contains("ease")) return c;
    Scope s(*this, "ease");
    std::string name = string(k["ease"]);
    if (name == "Step") {
      // Step is a flag of the curve and not one of the easing names, so it is tested before the
      // enum lookup. Unset does have a place in the enum but is refused as a name.
      c.step = true;
    } else if (auto e = enumFromName<Ease>(name); e && *e != Ease::Unset) {
      c.ease = *e;
    } else {
      fail("unknown easing \"" + name + "\" (Linear, Step or an easing name such as InOutSine)");
    }
    return c;
  }

  template <class V>
  static void sortKeys(std::vector<V>& keys) {
    // The sort is stable, so entries with equal times keep their file order. That decides which of
    // two pictures at one time is shown and in which order simultaneous events are reported.
    std::stable_sort(keys.begin(), keys.end(), [](const V& a, const V& b) { return a.time < b.time; });
  }

  // One key may feed up to three separate channels. With "pos" at 0 and 1 and "rot" only at 0.5,
  // the position has two keys and the rotation one; a channel without keys stays empty and is not
  // driven.
  BoneTrack boneTrack(const json& keys, float frameRate) {
    BoneTrack t;
    array(keys);
    for (size_t i = 0; i < keys.size(); ++i) {
      Scope at(*this, std::to_string(i));
      const json& k = keys[i];
      expectObject(k, {"time", "frame", "pos", "rot", "scale", "ease"});
      float time = keyTime(k, frameRate);
      KeyCurve c = curve(k);
      if (k.contains("pos")) {
        Scope s(*this, "pos");
        t.position.keys.push_back({time, vec<3>(k["pos"], 2, 0), c});
      }
      if (k.contains("rot")) {
        Scope s(*this, "rot");
        t.rotation.keys.push_back({time, number(k["rot"]), c});
      }
      if (k.contains("scale")) {
        Scope s(*this, "scale");
        // A single number scales both axes alike: 2 is read as (2, 2).
        glm::vec2 v = k["scale"].is_number() ? glm::vec2(number(k["scale"])) : vec<2>(k["scale"], 2, 1);
        t.scale.keys.push_back({time, v, c});
      }
      if (!k.contains("pos") && !k.contains("rot") && !k.contains("scale"))
        fail("a bone key needs \"pos\", \"rot\" or \"scale\"");
    }
    sortKeys(t.position.keys);
    sortKeys(t.rotation.keys);
    sortKeys(t.scale.keys);
    return t;
  }

  SlotTrack slotTrack(const json& j, const SlotData& slot, float frameRate) {
    SlotTrack t;
    expectObject(j, {"pictures", "colors"});
    if (j.contains("pictures")) {
      Scope s(*this, "pictures");
      const json& keys = array(j["pictures"]);
      for (size_t i = 0; i < keys.size(); ++i) {
        Scope at(*this, std::to_string(i));
        const json& k = keys[i];
        expectObject(k, {"time", "frame", "sprite", "display", "hidden"});
        PictureKey p;
        p.time = keyTime(k, frameRate);
        int given = int(k.contains("sprite")) + int(k.contains("display")) + int(k.contains("hidden"));
        // Exactly one is required because a key can show just one picture; giving two leaves no
        // rule for which wins.
        if (given != 1) fail("a picture key needs exactly one of \"sprite\", \"display\" or \"hidden\"");
        if (k.contains("sprite")) {
          Scope v(*this, "sprite");
          p.picture = {Picture::Kind::Sprite, string(k["sprite"]), -1};
        } else if (k.contains("display")) {
          Scope v(*this, "display");
          int index = integer(k["display"]);
          // Checked against the slot's own displays, which is why the slot's entry is passed in.
          if (index >= int(slot.displays.size())) fail("the slot has no display " + std::to_string(index));
          // A negative index gives the default picture, the same that a "hidden" key leaves in
          // place.
          p.picture = index < 0 ? Picture{} : Picture{Picture::Kind::Display, {}, index};
        } else {
          Scope v(*this, "hidden");
          // Only true is accepted; a key with "hidden" false would not say what to show instead.
          if (!k["hidden"].is_boolean() || !k["hidden"].get<bool>()) fail("expected true");
        }
        t.pictures.push_back(std::move(p));
      }
      sortKeys(t.pictures);
    }
    if (j.contains("colors")) {
      Scope s(*this, "colors");
      const json& keys = array(j["colors"]);
      for (size_t i = 0; i < keys.size(); ++i) {
        Scope at(*this, std::to_string(i));
        const json& k = keys[i];
        expectObject(k, {"time", "frame", "color", "alpha", "ease"});
        float time = keyTime(k, frameRate);
        // Starts from opaque white, so a key with only "alpha" 0.5 becomes (1, 1, 1, 0.5) and
        // keeps the slot's rest tint when multiplied with it.
        Color c(1);
        if (k.contains("color")) {
          Scope v(*this, "color");
          // Three numbers are enough: [1, 0, 0] becomes (1, 0, 0, 1).
          c = vec<4>(k["color"], 3, 1);
        }
        if (k.contains("alpha")) {
          Scope v(*this, "alpha");
          // Read after the colour, so it replaces a fourth component given there.
          c.w = number(k["alpha"]);
        }
        if (!k.contains("color") && !k.contains("alpha")) fail("a colour key needs \"color\" or \"alpha\"");
        t.color.keys.push_back({time, c, curve(k)});
      }
      sortKeys(t.color.keys);
    }
    return t;
  }

  AnimationData animation(const json& j, const ArmatureData& data) {
    expectObject(j, {"name", "duration", "frames", "frameRate", "playTimes", "bones", "slots", "events"});
    AnimationData a;
    if (!j.contains("name")) fail("missing \"name\"");
    {
      Scope s(*this, "name");
      a.name = string(j["name"]);
      if (a.name.empty()) fail("an empty name");
    }
    // The animation's own rate, if given, replaces the armature's for its frame count and all its
    // keys, so it has to be known before any of them is read.
    float frameRate = data.frameRate;
    if (j.contains("frameRate")) {
      Scope s(*this, "frameRate");
      frameRate = number(j["frameRate"]);
      if (frameRate <= 0) fail("the frame rate must be above 0");
    }
    if (j.contains("duration") && j.contains("frames")) fail("give \"duration\" or \"frames\", not both");
    float duration = -1;  // none given: the last key's time
    if (j.contains("duration")) {
      Scope s(*this, "duration");
      duration = number(j["duration"]);
      if (duration < 0) fail("a duration below 0");
    } else if (j.contains("frames")) {
      Scope s(*this, "frames");
      int frames = integer(j["frames"]);
      if (frames < 0) fail("a frame count below 0");
      // 30 frames at 24 per second last 1.25 seconds.
      duration = float(frames) / frameRate;
    }
    if (j.contains("playTimes")) {
      Scope s(*this, "playTimes");
      a.playTimes = integer(j["playTimes"]);
      if (a.playTimes < 0) fail("playTimes is 0 (loop forever) or a number of passes");
    }

    // These tables lead from a bone or slot index to its track in this animation, with -1 where it
    // has none. They are sized to the full lists so that any valid index can be looked up.
    a.boneTrackOf.assign(data.bones.size(), -1);
    a.slotTrackOf.assign(data.slots.size(), -1);
    if (j.contains("bones")) {
      Scope s(*this, "bones");
      if (!j["bones"].is_object()) fail("expected an object of bone name → keys");
      for (auto& [name, keys] : j["bones"].items()) {
        Scope b(*this, name);
        int bone = boneIndex(data, name);
        if (bone < 0) fail("no bone named \"" + name + "\" in \"bones\"");
        BoneTrack t = boneTrack(keys, frameRate);
        t.bone = bone;
        // The list's size before the push is the index the new track will get, so this line must
        // stay ahead of the push.
        a.boneTrackOf[size_t(bone)] = int(a.bones.size());
        a.bones.push_back(std::move(t));
      }
    }
    if (j.contains("slots")) {
      Scope s(*this, "slots");
      if (!j["slots"].is_object()) fail("expected an object of slot name → tracks");
      for (auto& [name, tracks] : j["slots"].items()) {
        Scope sl(*this, name);
        int slot = data.findSlot(name);
        if (slot < 0) fail("no slot named \"" + name + "\" in \"slots\"");
        SlotTrack t = slotTrack(tracks, data.slots[size_t(slot)], frameRate);
        t.slot = slot;
        a.slotTrackOf[size_t(slot)] = int(a.slots.size());
        a.slots.push_back(std::move(t));
      }
    }
    if (j.contains("events")) {
      Scope s(*this, "events");
      const json& events = array(j["events"]);
      for (size_t i = 0; i < events.size(); ++i) {
        Scope at(*this, std::to_string(i));
        expectObject(events[i], {"time", "frame", "name"});
        FrameEvent e;
        e.time = keyTime(events[i], frameRate);
        if (!events[i].contains("name")) fail("missing \"name\"");
        Scope n(*this, "name");
        e.name = string(events[i]["name"]);
        a.events.push_back(std::move(e));
      }
      // Playback walks the events from front to back, or in reverse when running backwards, and
      // relies on this order.
      sortKeys(a.events);
    }

    // Finds the latest time among all keys and events, both to supply a missing duration and to
    // check a given one.
    float lastKey = 0;
    auto see = [&](float t) { lastKey = std::max(lastKey, t); };
    for (auto& t : a.bones) {
      for (auto& k : t.position.keys) see(k.time);
      for (auto& k : t.rotation.keys) see(k.time);
      for (auto& k : t.scale.keys) see(k.time);
    }
    for (auto& t : a.slots) {
      for (auto& k : t.pictures) see(k.time);
      for (auto& k : t.color.keys) see(k.time);
    }
    for (auto& e : a.events) see(e.time);
    // If the last key is at 0.75, the animation lasts 0.75 seconds. One with neither keys nor
    // events gets 0, which playback treats as a pass that ends once per step.
    if (duration < 0) duration = lastKey;
    // A small tolerance, so that a key on the last frame of a frame-timed animation is not refused.
    if (lastKey > duration + 1e-4f) fail("a key or event lies after the end of the animation");
    a.duration = duration;
    return a;
  }

  const std::string& file_;
  std::vector<std::string> where_;
};

}  // namespace

std::shared_ptr<const ArmatureData> parseArmatureData(const nlohmann::json& json, const std::string& file) {
  // The reader lives only for this call, so its reference to the file name stays valid throughout.
  Reader reader(file);
  return reader.armature(json);
}

std::shared_ptr<const ArmatureData> parseArmatureText(std::string_view text, const std::string& file) {
  // With exceptions turned off, the library returns a discarded value for bad text, empty text
  // included, so callers have a single error type to catch: LoadError.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) throw LoadError(file, "", "not valid JSON");
  return parseArmatureData(j, file);
}

}  // namespace eng
