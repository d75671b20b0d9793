#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

namespace eng {

class Runtime;
class Node;

// Makes and steps the tweens of a runtime. A tween animates one value over a duration; the functions
// below bind one to a property of a node (and so to the node's lifetime: it dies with the node).
// A tween made during the tween step starts in the next frame's step; callbacks may make, kill or
// restart tweens freely. Tweens start with OutQuad easing, no delay, one loop, game time, autoKill.
class TweenManager {
 public:
  explicit TweenManager(Runtime& runtime);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // ---- node properties (world and local position, Euler rotation in degrees, quaternion rotation,
  // local scale), whole or one axis.
  TweenHandle moveTo(Node& node, glm::vec3 end, float duration);
  TweenHandle moveXTo(Node& node, float x, float duration);
  TweenHandle moveYTo(Node& node, float y, float duration);
  TweenHandle moveZTo(Node& node, float z, float duration);
  TweenHandle localMoveTo(Node& node, glm::vec3 end, float duration);
  TweenHandle localMoveXTo(Node& node, float x, float duration);
  TweenHandle localMoveYTo(Node& node, float y, float duration);
  TweenHandle localMoveZTo(Node& node, float z, float duration);
  TweenHandle rotateTo(Node& node, glm::vec3 eulerDegrees, float duration,
                       RotateMode mode = RotateMode::Shortest);
  TweenHandle localRotateTo(Node& node, glm::vec3 eulerDegrees, float duration,
                            RotateMode mode = RotateMode::Shortest);
  TweenHandle rotateQuatTo(Node& node, glm::quat end, float duration);
  TweenHandle localRotateQuatTo(Node& node, glm::quat end, float duration);
  TweenHandle scaleTo(Node& node, glm::vec3 end, float duration);
  TweenHandle scaleTo(Node& node, float uniform, float duration);
  TweenHandle scaleXTo(Node& node, float x, float duration);
  TweenHandle scaleYTo(Node& node, float y, float duration);
  TweenHandle scaleZTo(Node& node, float z, float duration);

  // ---- any value: float, glm::vec2, glm::vec3, glm::vec4 (a Color) or glm::quat (turned the short
  // way). The getter is read when the tween starts. Bind it with setTarget to the object that owns the
  // value, so that the tween dies with it:
  //   tweens.tweenTo<Color>([s] { return s->color; }, [s](Color c) { s->color = c; }, end,
  //   0.3f).setTarget(*s);
  template <class T>
  TweenHandle tweenTo(std::type_identity_t<std::function<T()>> getter,
                      std::type_identity_t<std::function<void(T)>> setter, T end, float duration);
  // Runs a number from `from` to `to`, handing each value to onValue.
  TweenHandle tweenValue(float from, float to, float duration, std::function<void(float)> onValue);

  // ---- by id; each returns how many tweens it touched.
  int play(std::string_view id);
  int pause(std::string_view id);
  int restart(std::string_view id);
  int rewind(std::string_view id);
  int playForward(std::string_view id);
  int playBackwards(std::string_view id);
  int complete(std::string_view id);
  int kill(std::string_view id, bool complete = false);
  // Kills the tweens of a node's properties and those bound to the object.
  int killTweensOf(const Object& target, bool complete = false);

  // Tweens that exist (playing, paused, waiting or complete but kept).
  size_t activeCount() const { return live_; }

  // Advances every playing tween; time-scale-independent ones by unscaledDelta.
  void tick(float delta, float unscaledDelta);

 private:
  friend class TweenHandle;
  enum class Property : uint8_t {
    Position,
    LocalPosition,
    PositionAxis,
    LocalPositionAxis,
    Euler,
    LocalEuler,
    Rotation,
    LocalRotation,
    LocalScale,
    LocalScaleAxis,
    Custom,
  };
  // Every value is kept as a vec4 (a float in x, a quaternion as x, y, z, w).
  struct State {
    uint32_t generation = 1;
    bool inUse = false;
    bool dead = false;  // killed: skipped, freed by the sweep at the end of the step
    bool playing = true;
    bool started = false;  // the start value has been taken
    bool complete = false;
    bool backwards = false;
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    bool slerp = false;    // a quaternion
    bool shortest = true;  // Euler angles turn the short way
    Property property = Property::Custom;
    uint8_t axis = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    float duration = 0;
    float delay = 0;
    double delayElapsed = 0;
    double elapsed = 0;
    glm::vec4 start{0};
    glm::vec4 end{0};    // until started with relative: the change
    Ref<Node> node;      // the node whose property it drives
    Ref<Object> target;  // the object it lives and dies with
    std::string id;
    std::function<glm::vec4()> get;
    std::function<void(const glm::vec4&)> set;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
  };

  TweenHandle make(Property property, Node* node, glm::vec4 end, float duration, uint8_t axis = 0);
  TweenHandle makeCustom(std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
                         glm::vec4 end, float duration, bool slerp);
  State* find(const TweenHandle& handle);
  const State* find(const TweenHandle& handle) const;
  bool targetsLive(const State& t) const;
  glm::vec4 read(const State& t) const;
  void write(State& t, const glm::vec4& v);
  void takeStart(State& t);
  void applyValue(State& t);
  glm::vec4 finalValue(const State& t) const;
  double totalDuration(const State& t) const;
  void step(uint32_t index, double delta);
  void callBack(uint32_t index, std::function<void()> State::*which);
  void markDead(State& t);
  void sweep();

  // Operations shared by handles and ids.
  void doPlay(uint32_t index);
  void doPause(uint32_t index);
  void doRestart(uint32_t index);
  void doRewind(uint32_t index);
  void doPlayForward(uint32_t index);
  void doPlayBackwards(uint32_t index);
  void doComplete(uint32_t index);
  void doKill(uint32_t index, bool complete);
  void doFrom(uint32_t index, bool relative);
  template <class Match, class Op>
  int forEachMatching(Match&& matches, Op&& op);

  // Tween states in fixed chunks: a state stays put while callbacks make new tweens.
  class Slots {
   public:
    State& operator[](uint32_t i) { return chunks_[i / kChunk][i % kChunk]; }
    const State& operator[](uint32_t i) const { return chunks_[i / kChunk][i % kChunk]; }
    uint32_t size() const { return size_; }
    uint32_t add() {
      if (size_ == chunks_.size() * kChunk) chunks_.push_back(std::make_unique<State[]>(kChunk));
      return size_++;
    }

   private:
    static constexpr uint32_t kChunk = 256;
    std::vector<std::unique_ptr<State[]>> chunks_;
    uint32_t size_ = 0;
  };

  Runtime& runtime_;
  Slots slots_;
  std::vector<uint32_t> active_;  // slots in use, in the order made
  std::vector<uint32_t> free_;
  size_t live_ = 0;
  size_t deadInActive_ = 0;  // killed, waiting for the sweep
};

namespace detail {
template <class T>
inline constexpr bool kTweenable =
    std::is_same_v<T, float> || std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
    std::is_same_v<T, glm::vec4> || std::is_same_v<T, glm::quat>;
template <class T>
glm::vec4 toTweenValue(const T& v) {
  if constexpr (std::is_same_v<T, float>)
    return {v, 0, 0, 0};
  else if constexpr (std::is_same_v<T, glm::vec2>)
    return {v, 0, 0};
  else if constexpr (std::is_same_v<T, glm::vec3>)
    return {v, 0};
  else if constexpr (std::is_same_v<T, glm::vec4>)
    return v;
  else
    return {v.x, v.y, v.z, v.w};
}
template <class T>
T fromTweenValue(const glm::vec4& v) {
  if constexpr (std::is_same_v<T, float>)
    return v.x;
  else if constexpr (std::is_same_v<T, glm::vec2>)
    return glm::vec2(v);
  else if constexpr (std::is_same_v<T, glm::vec3>)
    return glm::vec3(v);
  else if constexpr (std::is_same_v<T, glm::vec4>)
    return v;
  else
    return glm::quat(v.w, v.x, v.y, v.z);
}
}  // namespace detail

template <class T>
TweenHandle TweenManager::tweenTo(std::type_identity_t<std::function<T()>> getter,
                                  std::type_identity_t<std::function<void(T)>> setter, T end,
                                  float duration) {
  static_assert(detail::kTweenable<T>, "tweens animate float, vec2, vec3, vec4 and quat values");
  return makeCustom([g = std::move(getter)] { return detail::toTweenValue<T>(g()); },
                    [s = std::move(setter)](const glm::vec4& v) { s(detail::fromTweenValue<T>(v)); },
                    detail::toTweenValue<T>(end), duration, std::is_same_v<T, glm::quat>);
}

}  // namespace eng
