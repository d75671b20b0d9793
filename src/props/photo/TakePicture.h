#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "vessels/Goods.h"

namespace eng {
class Camera;
class Node;
class RenderTexture;
class SpriteRenderer;
struct Template;
}  // namespace eng

namespace game {

class ScreenShot;

// The photo camera on its tripod: a tap flashes and prints a photo of what `takePictureCam` sees, which
// slides out of the camera to lie on the floor at x 76 to 77, where the child can pick it up. Photos are
// pooled and not kept after the game; at most maxPhotos lie about, the oldest fading out to make room.
// The camera itself stays where it stands.
class TakePicture : public Goods {
  ENG_COMPONENT(TakePicture, Goods)

 public:
  static constexpr float kFlashFadeSeconds = 0.2f;
  static constexpr float kFlashSeconds = 0.3f;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kFadeOutSeconds = 0.5f;
  static constexpr float kEndXMin = 76, kEndXMax = 77;

  eng::Ref<eng::Camera> takePictureCam;
  eng::Ref<ScreenShot> screenShot;
  std::string picture = "Floor1/Photo";  // the printed photo's template; its "Shot" sprite shows the picture
  eng::Ref<eng::Node> start_Tf;          // where the photo comes out: the first child
  eng::Ref<eng::SpriteRenderer> flashLight;
  int texWidth = 368, texHeight = 360;  // the photo's pixels, the shape of its window
  int maxPhotos = 6;
  std::vector<eng::Ref<eng::Node>> photos;  // printed and lying about, oldest first

  static void describe(eng::FieldTable<TakePicture>& t);

  // Prints one photo (none when the photo template or the start point is missing).
  void TakeAPicture();
  const std::shared_ptr<eng::RenderTexture>& tex() const { return tex_; }

 protected:
  void onStart() override;

 private:
  eng::Routine HideFlash();
  // Lets the oldest photos nobody holds fade out until there is room for one more.
  void MakeRoom();

  std::shared_ptr<const eng::Template> template_;
  std::shared_ptr<eng::RenderTexture> tex_;  // what the camera draws into between photos
  bool templateMissing_ = false;
  eng::RoutineHandle flash_;
};

}  // namespace game
