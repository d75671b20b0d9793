#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/ArmatureData.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace eng {

class Node;
class SpriteRenderer;

// Which playing animations a fadeIn fades out.
enum class FadeOutMode : uint8_t { None, SameLayer, SameGroup, SameLayerAndGroup, All };

template <>
struct EnumNames<FadeOutMode> {
  static constexpr std::pair<FadeOutMode, std::string_view> table[] = {
      {FadeOutMode::None, "None"},
      {FadeOutMode::SameLayer, "SameLayer"},
      {FadeOutMode::SameGroup, "SameGroup"},
      {FadeOutMode::SameLayerAndGroup, "SameLayerAndGroup"},
      {FadeOutMode::All, "All"},
  };
};

// Skeletal animation over child nodes: the armature file (docs/ARMATURE.md) names bones (nodes whose
// transform is keyed) and slots (nodes whose SpriteRenderer's picture and colour are keyed) below this
// node, and holds named animations. Bones rest where their node stood when the file was bound;
// animations offset from there. Channels no animation drives are left alone, so other code may move
// the same nodes.
//
// Several animations play at once as states on layers: where two layers key the same bone or slot the
// higher layer wins, by its fade weight; states of one layer share it by weight. The playhead follows the
// runtime's scaled delta time times `timeScale` (negative: backwards; an animation started while it is
// negative begins at its end). A finished animation holds its last pose.
//
// Events are raised after each update's step, once every state has moved, so listeners may play, stop
// or destroy the armature; nothing is raised once it is destroyed.
class Armature : public Component {
  ENG_COMPONENT(Armature, Component)
 public:
  std::string data;           // resource path of the armature file ("Anim/mao_face"); read when first needed
  std::string animationName;  // played when the armature is first bound; empty: none
  int playTimes = -1;         // passes of animationName: -1 the animation's own count, 0 loop forever
  float timeScale = 1;

  Event<std::string> onAnimationStart;  // an animation's first step (its name)
  Event<std::string> onLoopComplete;    // the end of each pass, the last one too (its name)
  Event<std::string> onComplete;        // after the last pass; never for a loop (its name)
  Event<std::string> onFrameEvent;      // a named frame event was passed (the event's name)

  static void describe(FieldTable<Armature>& t);

  // Uses data made in code instead of the `data` file.
  void setData(std::shared_ptr<const ArmatureData> armature);
  // The bound data, loading it first; null when there is none or it could not be read.
  const ArmatureData* armatureData();

  // ---- playing (an unknown name writes a debug line, changes nothing and returns false)
  // Stops every animation and plays this one on layer 0 at full weight. playTimes: -1 the animation's
  // own count, 0 loop forever, n passes.
  bool play(std::string_view name, int playTimes = -1);
  // Starts the animation on a layer and group, its weight rising from 0 to 1 over fadeSeconds, and
  // fades out the animations that `mode` picks over the same time.
  bool fadeIn(std::string_view name, float fadeSeconds, int playTimes = -1, int layer = 0,
              std::string_view group = {}, FadeOutMode mode = FadeOutMode::SameLayerAndGroup);
  // Fades out every animation of the layer, or of the group, over fadeSeconds (0: at once).
  void fadeOut(int layer, float fadeSeconds);
  void fadeOut(std::string_view group, float fadeSeconds);
  // Shows the animation held at a time (or frame, at the file's frame rate), not playing.
  bool gotoAndStop(std::string_view name, float seconds);
  bool gotoAndStopByFrame(std::string_view name, int frame);
  // Holds every animation where it is.
  void stop();

  // ---- queries
  // Some animation advances: not stopped, not finished, not fading out.
  bool isPlaying();
  // The animation played last (play, fadeIn, gotoAndStop, or the autoplay); empty before any.
  const std::string& lastAnimationName();
  // Seconds of one pass; 0 for an unknown name.
  float animationLength(std::string_view name);
  bool hasAnimation(std::string_view name);
  std::vector<std::string> animationNames();
  // Animation states alive now (playing, held, or fading out).
  size_t stateCount() const { return states_.size(); }

  // Shows display `index` of the slot's displays (-1: nothing) wherever no animation keys its picture.
  // False for an unknown slot or index.
  bool setSlotDisplay(std::string_view slot, int index);

 protected:
  void onEnable() override;
  void onStart() override;
  void onUpdate() override;

 private:
  struct BoundBone {
    Ref<Node> node;
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
    bool drivenPosition = false, drivenRotation = false, drivenScale = false;
  };
  struct BoundSlot {
    Ref<SpriteRenderer> renderer;
    std::string baseSprite;  // shown where no animation keys the picture
    Color restColor{1};
    bool drivenPicture = false, drivenColor = false;
    bool baseChanged = false;
  };

  // Loads and binds the data when needed, then runs the autoplay once.
  void ensureLoaded();
  void loadFile();
  void bind();
  void unbind();
  const AnimationData* findOrLog(std::string_view name);
  void startState(const AnimationData& animation, float fadeSeconds, int playTimes, int layer,
                  std::string_view group, FadeOutMode mode);
  void applyPose();
  void raise(const std::vector<AnimationNotice>& notices);
  std::string sprite(const BoundSlot& slot, size_t slotIndex, const Picture& picture) const;

  std::shared_ptr<const ArmatureData> data_;
  std::string loadedPath_;  // the `data` value data_ came from
  bool bound_ = false;
  bool autoplayed_ = false;
  std::vector<BoundBone> bones_;
  std::vector<BoundSlot> slots_;
  std::vector<AnimationState> states_;
  uint64_t nextSerial_ = 1;
  std::string lastAnimationName_;
};

}  // namespace eng
