#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Types.h"
#include "engine/tween/Easing.h"

namespace eng {

// The armature file format (docs/ARMATURE.md): bones and slots name nodes below the armature's node,
// animations hold keyframe tracks for them. Times are seconds from the start of one pass.

// How a value moves from one key to the next: along an easing curve, or not at all until the next key.
struct KeyCurve {
  Ease ease = Ease::Linear;
  bool step = false;
};

template <class V>
struct Key {
  float time = 0;
  V value{};
  KeyCurve curve;  // from this key to the next
};

// Keys sorted by time. Before the first key the track holds the first value, after the last the last.
template <class V>
struct Track {
  std::vector<Key<V>> keys;

  bool empty() const { return keys.empty(); }
  V sample(float t) const;
};

// What a slot shows: a sprite by resource path, one of the slot's displays by index, or nothing.
struct Picture {
  enum class Kind { Sprite, Display, Hidden };
  Kind kind = Kind::Hidden;
  std::string sprite;
  int display = -1;
};

struct PictureKey {
  float time = 0;
  Picture picture;
};

struct BoneTrack {
  int bone = -1;              // index into ArmatureData::bones
  Track<glm::vec3> position;  // offset from the rest position
  Track<float> rotation;      // degrees about z, added to the rest rotation
  Track<glm::vec2> scale;     // multiplies the rest scale
};

struct SlotTrack {
  int slot = -1;                     // index into ArmatureData::slots
  std::vector<PictureKey> pictures;  // discrete: the last key at or before the time shows
  Track<Color> color;                // multiplies the slot's rest colour
};

struct FrameEvent {
  float time = 0;
  std::string name;
};

struct AnimationData {
  std::string name;
  float duration = 0;  // seconds of one pass
  int playTimes = 1;   // passes when played with the default count; 0: loop forever
  std::vector<BoneTrack> bones;
  std::vector<SlotTrack> slots;
  std::vector<FrameEvent> events;  // sorted by time
  // Per bone / slot index of the armature: the track index in bones / slots, or -1.
  std::vector<int> boneTrackOf;
  std::vector<int> slotTrackOf;

  const BoneTrack* boneTrack(size_t bone) const {
    int i = bone < boneTrackOf.size() ? boneTrackOf[bone] : -1;
    return i < 0 ? nullptr : &bones[size_t(i)];
  }
  const SlotTrack* slotTrack(size_t slot) const {
    int i = slot < slotTrackOf.size() ? slotTrackOf[slot] : -1;
    return i < 0 ? nullptr : &slots[size_t(i)];
  }
};

struct BoneData {
  std::string name;
  std::string node;  // slash path below the armature's node; "." is the armature's node itself
};

struct SlotData {
  std::string name;
  std::string node;                   // as for bones; the node carries the SpriteRenderer
  std::vector<std::string> displays;  // sprite paths that picture keys and setSlotDisplay pick by index
};

struct ArmatureData {
  float frameRate = 24;  // frames per second, for "frame" times and gotoAndStopByFrame
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<AnimationData> animations;

  const AnimationData* findAnimation(std::string_view name) const;
  int findSlot(std::string_view name) const;
};

// Reads armature data; a malformed file throws LoadError naming the file, the JSON location and the
// reason (unknown keys too, so that a typo in content does not pass silently).
std::shared_ptr<const ArmatureData> parseArmatureData(const nlohmann::json& json, const std::string& file);
// The same from the file's text; text that is not JSON throws LoadError too.
std::shared_ptr<const ArmatureData> parseArmatureText(std::string_view text, const std::string& file);

// ---- track sampling

namespace detail {
inline glm::vec3 lerpValue(const glm::vec3& a, const glm::vec3& b, float u) { return glm::mix(a, b, u); }
inline glm::vec2 lerpValue(const glm::vec2& a, const glm::vec2& b, float u) { return glm::mix(a, b, u); }
inline glm::vec4 lerpValue(const glm::vec4& a, const glm::vec4& b, float u) { return glm::mix(a, b, u); }
inline float lerpValue(float a, float b, float u) { return a + (b - a) * u; }
}  // namespace detail

template <class V>
V Track<V>::sample(float t) const {
  if (keys.empty()) return V(0);
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // The segment whose start is the last key at or before t (tracks are short: a scan is enough).
  size_t i = 0;
  while (i + 1 < keys.size() && keys[i + 1].time <= t) ++i;
  const Key<V>& a = keys[i];
  const Key<V>& b = keys[i + 1];
  if (a.curve.step) return a.value;
  float u = (t - a.time) / (b.time - a.time);
  return detail::lerpValue(a.value, b.value, ease(a.curve.ease, u));
}

}  // namespace eng
