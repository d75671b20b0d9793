#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

namespace eng {

template <class T>
class FieldTable;

// Plays one clip at a time through the runtime's AudioSystem. A source sounds only while it is enabled
// on an active node: deactivating the node, disabling or destroying the source stops its sound. With
// isMusic it plays on the one music channel, so starting it ends whatever music played before.
// Fields: clip (resource path), volume, loop, playOnAwake, mute, isMusic.
class AudioSource : public Component {
  ENG_COMPONENT(AudioSource, Component)
 public:
  static void describe(FieldTable<AudioSource>& t);

  // ---- the clip
  const std::string& clipPath() const { return clipPath_; }
  // The clip at clipPath, loaded on first use; null when there is none or it cannot be loaded.
  std::shared_ptr<const AudioClip> clip() const;
  // Sets the clip (null or "" for none). Another clip than the current one stops the sound.
  void setClip(std::shared_ptr<const AudioClip> clip);
  void setClip(std::string_view path);
  void setClip(std::nullptr_t) { setClip(std::shared_ptr<const AudioClip>()); }

  // ---- settings
  float volume() const { return volume_; }
  void setVolume(float volume);  // 0..1; a playing sound follows at once (fades tween this)
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }  // taken by the next play
  bool mute() const { return mute_; }
  void setMute(bool mute);  // silences without stopping: time goes on
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool on) { playOnAwake_ = on; }  // play whenever the source becomes enabled
  bool isMusic() const { return isMusic_; }
  void setIsMusic(bool music) { isMusic_ = music; }  // taken by the next play

  // ---- playing
  // Starts the clip from its beginning (again, when it was playing). Nothing, with a debug line, when
  // there is no clip or the source is not enabled on an active node.
  void play();
  void stop();
  void pause();
  void unPause();
  // Sounding now: false once stopped, paused or, unless looping, after the clip's length.
  bool isPlaying() const;
  bool isPaused() const;
  // Seconds into the clip (within the current round of a loop); 0 when stopped.
  float time() const;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  float outputVolume() const { return mute_ ? 0.0f : volume_; }

  std::string clipPath_;
  mutable std::shared_ptr<const AudioClip> clip_;  // the loaded clipPath_
  float volume_ = 1;
  bool loop_ = false;
  bool playOnAwake_ = false;
  bool mute_ = false;
  bool isMusic_ = false;
  VoiceId voice_ = 0;
};

}  // namespace eng
