/*
 * Plays the animations of an armature file on the nodes and sprites below its own node. Most
 * public calls go through ensureLoaded, which loads, binds and autoplays when needed; the playing
 * calls then change the list of states and pose the nodes at once. Each update advances the
 * states, moves their fades, drops the finished ones, poses again and raises the collected events
 * last. The bound bones and slots run parallel to the data's lists, and the states point into that
 * data, so unbind must run before the data is replaced.
 */
#include "engine/anim/Armature.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/reflect/LoadContext.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Node.h"

namespace eng {

ENG_REGISTER_COMPONENT(Armature)

void Armature::describe(FieldTable<Armature>& t) {
  t.field("data", &Armature::data)
      .field("animationName", &Armature::animationName)
      .field("playTimes", &Armature::playTimes)
      .field("timeScale", &Armature::timeScale)
      .field("onAnimationStart", &Armature::onAnimationStart)
      .field("onLoopComplete", &Armature::onLoopComplete)
      .field("onComplete", &Armature::onComplete)
      .field("onFrameEvent", &Armature::onFrameEvent)
      .method("Stop", &Armature::stop);
}

namespace {

// Weighted sum of one channel's values over the layers, highest layer first: a layer takes what weight
// the layers above it left, and its states share that by their weights.
template <class V>
struct LayerBlend {
  V sum = V(0);
  float remaining = 1;
  bool driven = false;  // some state keys the channel (even at weight 0, while it fades in)

  // Marking the channel even at weight 0 makes applyPose write it from the first frame of a
  // fade-in.
  void add(float weight, const V& value) {
    driven = true;
    layerWeight_ += weight;
    layerSum_ += value * weight;
  }
  void endLayer() {
    // Two states of weight 1 with values 10 and 20 sum to 30 and get a share of 0.5, giving 15. A
    // top layer of weight 0.25 leaves 0.75, so a layer of weight 1 below it is scaled by 0.75.
    if (layerWeight_ > 0 && remaining > 0) {
      float share = layerWeight_ > remaining ? remaining / layerWeight_ : 1.0f;
      sum += layerSum_ * share;
      remaining -= layerWeight_ * share;
    }
    layerWeight_ = 0;
    layerSum_ = V(0);
  }

 private:
  float layerWeight_ = 0;
  V layerSum_ = V(0);
};

// Needs at least one key. Before the first key's time the first picture already shows, and of
// several keys at the same time the last one wins.
const Picture& pictureAt(const std::vector<PictureKey>& keys, float t) {
  size_t i = 0;
  while (i + 1 < keys.size() && keys[i + 1].time <= t) ++i;
  return keys[i].picture;
}

}  // namespace

// ---- data

void Armature::setData(std::shared_ptr<const ArmatureData> armature) {
  // Unbinding comes first because the states point into the old data.
  unbind();
  data_ = std::move(armature);
  // Marks the current path as loaded, so that ensureLoaded does not replace this data with the
  // file; changing `data` later still loads the new file.
  loadedPath_ = data;
}

const ArmatureData* Armature::armatureData() {
  ensureLoaded();
  return data_.get();
}

void Armature::ensureLoaded() {
  // A changed `data` path is noticed here, at the next call or update. Clearing the path to empty
  // keeps the armature that is already bound.
  if (!data.empty() && loadedPath_ != data) loadFile();
  if (data_ && !bound_) bind();
  if (bound_ && !autoplayed_) {
    // Set before play, because play comes back into this method and would otherwise start the
    // autoplay again.
    autoplayed_ = true;
    if (!animationName.empty() && lastAnimationName_.empty()) play(animationName, playTimes);
  }
}

void Armature::loadFile() {
  unbind();
  data_.reset();
  loadedPath_ = data;  // a file that cannot be read is not tried again every frame
  std::string path = data;
  // The path may be written with or without its ending: "Anim/a.json" and "Anim/a" load the same
  // resource.
  if (path.ends_with(".json")) path.resize(path.size() - 5);
  auto text = runtime().resources().loadText(path);
  if (!text) {
    runtime().log().error("armature \"" + node().path() + "\": no armature file \"" + data + "\"");
    return;
  }
  try {
    // If parsing throws, data_ stays null and the armature remains unbound until `data` changes or
    // setData is called.
    data_ = parseArmatureText(*text, "resources/" + path + ".json");
  } catch (const LoadError& e) {
    runtime().log().error(e.what());
  }
}

// Records the rest pose that animations offset from, so it has to run while the nodes still stand
// at rest.
void Armature::bind() {
  bones_.clear();
  slots_.clear();
  auto find = [&](const std::string& path) -> Node* {
    if (path.empty() || path == ".") return &node();
    return node().find(path);
  };
  for (const BoneData& b : data_->bones) {
    BoundBone bone;
    if (Node* n = find(b.node)) {
      bone.node = n;
      bone.position = n->localPosition();
      bone.rotation = n->localRotation();
      bone.scale = n->localScale();
    } else {
      runtime().log().debug("armature \"" + node().path() + "\": no bone node \"" + b.node + "\"");
    }
    // Pushed even when the node was not found, because applyPose matches bones to tracks by index;
    // a skipped entry would shift every later bone.
    bones_.push_back(bone);
  }
  for (const SlotData& s : data_->slots) {
    BoundSlot slot;
    Node* n = find(s.node);
    SpriteRenderer* r = n ? n->getComponent<SpriteRenderer>() : nullptr;
    if (r) {
      slot.renderer = r;
      slot.baseSprite = r->sprite;
      slot.restColor = r->color;
    } else {
      runtime().log().debug("armature \"" + node().path() + "\": no sprite for slot \"" + s.name +
                            "\" at \"" + s.node + "\"");
    }
    slots_.push_back(slot);
  }
  bound_ = true;
}

void Armature::unbind() {
  if (!bound_) return;
  // With no states left, applyPose writes the rest value to the channels driven last time. It must
  // run before the bound lists are cleared and while bound_ is still true, or it would do nothing.
  states_.clear();
  applyPose();  // every driven channel goes back to rest
  bones_.clear();
  slots_.clear();
  bound_ = false;
  // Resetting this and the last name lets the next data run its autoplay again.
  autoplayed_ = false;
  lastAnimationName_.clear();
}

// ---- playing

const AnimationData* Armature::findOrLog(std::string_view name) {
  // Loading here also runs a pending autoplay, so a first explicit play replaces the autoplayed
  // state before it has taken a step, and no start event is raised for it.
  ensureLoaded();
  const AnimationData* a = data_ ? data_->findAnimation(name) : nullptr;
  if (!a)
    runtime().log().debug("armature \"" + node().path() + "\" has no animation \"" + std::string(name) +
                          "\"");
  return a;
}

void Armature::startState(const AnimationData& animation, float fadeSeconds, int times, int layer,
                          std::string_view group, FadeOutMode mode) {
  auto picked = [&](const AnimationState& s) {
    switch (mode) {
      case FadeOutMode::None:
        return false;
      case FadeOutMode::SameLayer:
        return s.layer() == layer;
      case FadeOutMode::SameGroup:
        return s.group() == group;
      case FadeOutMode::SameLayerAndGroup:
        return s.layer() == layer && s.group() == group;
      case FadeOutMode::All:
        return true;
    }
    return false;
  };
  // Runs before the new state is added, so a mode such as All cannot pick the new one. States that
  // cannot fade, because the time is 0 or their weight is already 0, are removed right here.
  std::erase_if(states_, [&](AnimationState& s) { return picked(s) && !s.fadeOut(fadeSeconds); });

  // A negative count means the animation's own; it has to be resolved here, since the state itself
  // would take a negative number as looping.
  AnimationState state(animation, times < 0 ? animation.playTimes : times, layer, std::string(group),
                       nextSerial_++);
  state.fadeIn(fadeSeconds);
  if (timeScale < 0) state.startAtEnd();
  states_.push_back(std::move(state));
  lastAnimationName_ = animation.name;
}

bool Armature::play(std::string_view name, int times) {
  const AnimationData* a = findOrLog(name);
  if (!a) return false;
  // A fade time of 0 with mode All removes every other state, so the new one is alone. Posing
  // straight away shows its first frame without waiting for an update.
  startState(*a, 0, times, 0, {}, FadeOutMode::All);
  applyPose();
  return true;
}

bool Armature::fadeIn(std::string_view name, float fadeSeconds, int times, int layer, std::string_view group,
                      FadeOutMode mode) {
  const AnimationData* a = findOrLog(name);
  if (!a) return false;
  startState(*a, fadeSeconds, times, layer, group, mode);
  applyPose();
  return true;
}

void Armature::fadeOut(int layer, float fadeSeconds) {
  ensureLoaded();
  // A state with time to fade stays in the list until onUpdate sees its weight reach 0. Calling
  // this again while it fades restarts the fade from the weight it has now.
  std::erase_if(states_, [&](AnimationState& s) { return s.layer() == layer && !s.fadeOut(fadeSeconds); });
  applyPose();
}

void Armature::fadeOut(std::string_view group, float fadeSeconds) {
  ensureLoaded();
  std::erase_if(states_, [&](AnimationState& s) { return s.group() == group && !s.fadeOut(fadeSeconds); });
  applyPose();
}

bool Armature::gotoAndStop(std::string_view name, float seconds) {
  const AnimationData* a = findOrLog(name);
  if (!a) return false;
  startState(*a, 0, -1, 0, {}, FadeOutMode::All);
  // startState appends the new state, so back() is the one just made. Being paused, it never
  // advances and so reports no start or frame events.
  states_.back().seek(seconds);
  states_.back().pause();
  applyPose();
  return true;
}

bool Armature::gotoAndStopByFrame(std::string_view name, int frame) {
  ensureLoaded();
  // Frame 12 at 24 frames per second is 0.5 seconds. The armature's rate is used, even for an
  // animation whose file entry has its own. The fallback only avoids a missing value, as
  // gotoAndStop fails without data.
  float rate = data_ ? data_->frameRate : 24;
  return gotoAndStop(name, float(frame) / rate);
}

void Armature::stop() {
  ensureLoaded();
  // Paused states stay in the list and keep posing the nodes, and a fade under way still runs to
  // its end.
  for (AnimationState& s : states_) s.pause();
}

// ---- queries

bool Armature::isPlaying() {
  ensureLoaded();
  return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.isPlaying(); });
}

const std::string& Armature::lastAnimationName() {
  ensureLoaded();
  return lastAnimationName_;
}

float Armature::animationLength(std::string_view name) {
  ensureLoaded();
  const AnimationData* a = data_ ? data_->findAnimation(name) : nullptr;
  return a ? a->duration : 0;
}

bool Armature::hasAnimation(std::string_view name) {
  ensureLoaded();
  return data_ && data_->findAnimation(name);
}

std::vector<std::string> Armature::animationNames() {
  ensureLoaded();
  std::vector<std::string> out;
  if (data_)
    for (const AnimationData& a : data_->animations) out.push_back(a.name);
  return out;
}

bool Armature::setSlotDisplay(std::string_view slotName, int index) {
  ensureLoaded();
  int i = data_ ? data_->findSlot(slotName) : -1;
  if (i < 0 || !bound_) return false;
  const SlotData& slot = data_->slots[size_t(i)];
  if (index >= int(slot.displays.size())) return false;
  // A negative index stores an empty sprite name. If an animation is showing a picture now, this
  // base appears once no state keys the picture any more.
  slots_[size_t(i)].baseSprite = index < 0 ? std::string() : slot.displays[size_t(index)];
  // Without this flag applyPose would leave the renderer alone when no animation had driven the
  // picture.
  slots_[size_t(i)].baseChanged = true;
  applyPose();
  return true;
}

// ---- the frame

void Armature::onEnable() { ensureLoaded(); }

void Armature::onStart() { ensureLoaded(); }

void Armature::onUpdate() {
  ensureLoaded();
  if (!bound_ || states_.empty()) return;
  // Fades use this scaled step too, so a timeScale of 0 freezes them along with the playheads, and
  // 2 halves the time they take.
  const double dt = double(runtime().time().deltaTime) * double(timeScale);
  std::vector<AnimationNotice> notices;
  for (AnimationState& s : states_) s.advance(dt, notices);
  // Removal comes before posing, so channels that only the removed states drove return to rest in
  // this same update.
  std::erase_if(states_, [&](AnimationState& s) { return !s.advanceFade(dt); });
  applyPose();
  // Comes last because listeners may change states_ or the data; the notices are a local list with
  // their own copies of the names.
  raise(notices);
}

void Armature::raise(const std::vector<AnimationNotice>& notices) {
  Ref<Armature> self(this);
  for (const AnimationNotice& n : notices) {
    if (!self.live()) return;  // a listener destroyed the armature
    switch (n.kind) {
      case AnimationNotice::Kind::Start:
        onAnimationStart.invoke(n.animation);
        break;
      case AnimationNotice::Kind::FrameEvent:
        onFrameEvent.invoke(n.event);
        break;
      case AnimationNotice::Kind::LoopComplete:
        onLoopComplete.invoke(n.animation);
        break;
      case AnimationNotice::Kind::Complete:
        onComplete.invoke(n.animation);
        break;
    }
  }
}

std::string Armature::sprite(const BoundSlot& slot, size_t slotIndex, const Picture& picture) const {
  switch (picture.kind) {
    case Picture::Kind::Sprite:
      return picture.sprite;
    case Picture::Kind::Display: {
      const auto& displays = data_->slots[slotIndex].displays;
      // A display index outside the slot's list gives an empty sprite name, as a hidden picture
      // does.
      return picture.display >= 0 && size_t(picture.display) < displays.size()
                 ? displays[size_t(picture.display)]
                 : std::string();
    }
    case Picture::Kind::Hidden:
      return {};
  }
  return slot.baseSprite;
}

void Armature::applyPose() {
  if (!bound_) return;
  // Highest layer first; inside a layer, in the order the states began.
  std::vector<const AnimationState*> order;
  order.reserve(states_.size());
  for (const AnimationState& s : states_) order.push_back(&s);
  std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->layer() > b->layer(); });

  // Calls fn(state) for each state, and endLayer() after the last state of each layer.
  auto forLayers = [&](auto&& fn, auto&& endLayer) {
    for (size_t i = 0; i < order.size(); ++i) {
      fn(*order[i]);
      if (i + 1 == order.size() || order[i + 1]->layer() != order[i]->layer()) endLayer();
    }
  };

  for (size_t b = 0; b < bones_.size(); ++b) {
    BoundBone& bone = bones_[b];
    Node* n = bone.node.live();
    if (!n) continue;
    LayerBlend<glm::vec3> position;
    LayerBlend<float> rotation;
    LayerBlend<glm::vec2> scale;  // the change from 1
    forLayers(
        [&](const AnimationState& s) {
          const BoneTrack* t = s.animation().boneTrack(b);
          // A state without a track for this bone adds no weight, so lower layers show through it
          // undiminished.
          if (!t) return;
          if (!t->position.empty()) position.add(s.weight(), t->position.sample(s.time()));
          if (!t->rotation.empty()) rotation.add(s.weight(), t->rotation.sample(s.time()));
          // Blending the change from 1 lets a weight of 0.5 on a key of 2 give 1.5 times the rest
          // scale, and weight 0 the rest scale itself.
          if (!t->scale.empty()) scale.add(s.weight(), t->scale.sample(s.time()) - glm::vec2(1));
        },
        [&] {
          position.endLayer();
          rotation.endLayer();
          scale.endLayer();
        });
    // The flag from the previous pose allows one last write after the driving ends. The sum is
    // then 0, so the channel lands on its rest value and is left alone from then on.
    if (position.driven || bone.drivenPosition) n->setLocalPosition(bone.position + position.sum);
    if (rotation.driven || bone.drivenRotation)
      n->setLocalRotation(bone.rotation * glm::angleAxis(glm::radians(rotation.sum), glm::vec3(0, 0, 1)));
    if (scale.driven || bone.drivenScale)
      n->setLocalScale(bone.scale * glm::vec3(1 + scale.sum.x, 1 + scale.sum.y, 1));
    bone.drivenPosition = position.driven;
    bone.drivenRotation = rotation.driven;
    bone.drivenScale = scale.driven;
  }

  for (size_t i = 0; i < slots_.size(); ++i) {
    BoundSlot& slot = slots_[i];
    SpriteRenderer* r = slot.renderer.live();
    if (!r) continue;
    // A picture cannot be mixed: the state of the highest layer shows it, one that is not fading out
    // before one that is, the newest first.
    const AnimationState* shown = nullptr;
    auto outranks = [](const AnimationState& a, const AnimationState* b) {
      if (!b) return true;
      if (a.layer() != b->layer()) return a.layer() > b->layer();
      if (a.isFadingOut() != b->isFadingOut()) return !a.isFadingOut();
      return a.serial() > b->serial();
    };
    LayerBlend<Color> color;
    forLayers(
        [&](const AnimationState& s) {
          const SlotTrack* t = s.animation().slotTrack(i);
          if (!t) return;
          // Weight plays no part here: a state that is fading in shows its picture at once, even
          // at weight 0.
          if (!t->pictures.empty() && outranks(s, shown)) shown = &s;
          if (!t->color.empty()) color.add(s.weight(), t->color.sample(s.time()));
        },
        [&] { color.endLayer(); });

    if (shown) {
      std::string want = sprite(slot, i, pictureAt(shown->animation().slotTrack(i)->pictures, shown->time()));
      if (r->sprite != want) r->sprite = std::move(want);
    } else if (slot.drivenPicture || slot.baseChanged) {
      r->sprite = slot.baseSprite;
    }
    slot.drivenPicture = shown != nullptr;
    slot.baseChanged = false;
    // Keys multiply the rest colour, and the weight nobody used counts as white. An alpha key of 0
    // at weight 0.25 leaves 0.75 of the rest alpha; with nothing driven the factor is 1.
    if (color.driven || slot.drivenColor) r->color = slot.restColor * (color.sum + Color(color.remaining));
    slot.drivenColor = color.driven;
  }
}

}  // namespace eng
