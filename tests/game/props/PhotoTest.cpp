/*
 * Taps the photo camera prop through real pointer events and checks the photos it prints: where
 * they come to rest, which picture each carries, and how the oldest fades, leaves its seat and is
 * handed out again. A fake graphics device numbers its pictures by their red channel, so a test
 * can tell which tap a photo came from. The fixture builds the prop on a floor and installs the
 * device; the tests then tap, let time run past the flash, slide or fade, and look at the list of
 * photos.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "audio/AudioManager.h"
#include "audio/AudioSourceItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "game/input/InputFixture.h"
#include "props/ClickToCreateEffect.h"
#include "props/photo/ScreenShot.h"
#include "props/photo/TakePicture.h"
#include "vessels/Vessel.h"

namespace {

// Draws each picture asked for in one flat colour of its own (red 1, 2, 3, ...), so that every photo
// can be told apart.
class FlatDevice : public eng::GraphicsDevice {
 public:
  void renderCamera(const eng::Camera&, eng::RenderTexture& target) override {
    // Counted before any read, so the first picture has red 1, not 0.
    ++drawn;
    last = &target;
    target.bindDevice(this);  // reads of the target come here, as from a real renderer
  }
  eng::Texture2D readPixels(const eng::RenderTexture& target) override {
    // The colour comes from the count at the moment of reading, not from the target. A picture
    // read back after a later render would carry the later number. Alpha is 0 here, so the 255
    // expected of a finished photo has to come from the printing code.
    eng::Texture2D t(target.width(), target.height());
    t.fill(eng::Pixel(uint8_t(drawn), 100, 50, 0));
    return t;
  }
  void release(const eng::RenderTexture&) override {}
  int drawn = 0;
  const eng::RenderTexture* last = nullptr;
};

// The photo camera at the origin of a floor, printing the game's photo template.
class PhotoTest : public gametest::InputFixture {
 protected:
  PhotoTest() {
    eng::Node& floor = ShowFloor(-9.6f, 90);
    eng::Node& prop = floor.addChild("Camera");
    prop.addComponent<eng::BoxCollider>().size = {1, 1.5f, 1};
    prop.addChild("Out").setPosition({1, -3, -3});
    flash_ = &prop.addChild("FlashLight").addComponent<eng::SpriteRenderer>();
    flash_->sprite = "Floor1/flash_star";
    flash_->node().setActive(false);
    eng::Node& photoCam = prop.addChild("PhotoCam");
    photoCam.setPosition({0, 0, -10});
    eng::Camera& cam = photoCam.addComponent<eng::Camera>();
    cam.setEnabled(false);
    prop.addComponent<game::ScreenShot>();
    taker_ = &prop.addComponent<game::TakePicture>();
    taker_->takePictureCam = &cam;
    // ScreenShot has to be on the node already, since it is looked up here and not created.
    taker_->screenShot = prop.getComponent<game::ScreenShot>();
    auto& sparkle = prop.addComponent<game::ClickToCreateEffect>();
    sparkle.clickPlaySound = false;
    sparkle.soundType = game::SoundType::camera;
    sparkle.effect = "Effect/Sparkle";
    // The device is in place before the two settling steps, and the first photo is expected to be
    // number 1. A picture drawn during setup would shift every number the tests compare.
    rt().graphics().setDevice(&device_);
    step(2);
  }
  // device_ is a member, so it is destroyed before the base fixture is. The graphics must let go
  // of the pointer first.
  ~PhotoTest() override { rt().graphics().setDevice(nullptr); }

  void Tap() {
    // The finger lands on the prop's collider at the origin. Press and release each get a frame of
    // their own, so a tap also moves time on by two steps.
    Down(1, Screen({0, 0}));
    step();
    Up(1);
    step();
  }
  // The red channel of the picture a photo shows; -1 for none.
  int PictureOf(eng::Node& photo) {
    eng::Node* shot = photo.find("Pic/Shot");
    if (!shot) return -1;
    auto picture = shot->getComponent<eng::SpriteRenderer>()->picture();
    // The device fills the whole picture with one colour, so any pixel inside it gives the number.
    return picture && picture->texture ? picture->texture->getPixel(5, 5).x : -1;
  }
  bool Heard(const std::string& sound) {
    // Looks for a live item by name without asking whether it is still playing.
    for (auto& item : game::AudioManager::Instance(rt()).SourceItems)
      if (item.live() && item->audioname == sound) return true;
    return false;
  }

  FlatDevice device_;
  game::TakePicture* taker_ = nullptr;
  eng::SpriteRenderer* flash_ = nullptr;
};

TEST_F(PhotoTest, ATapFlashesSoundsAndPrintsAPhotoThatSlidesOutToTheBalcony) {
  Tap();
  EXPECT_TRUE(Heard("camera"));
  EXPECT_TRUE(flash_->node().activeSelf());
  stepSeconds(0.2);
  EXPECT_GT(flash_->color.w, 0.9f);
  // About 0.35 seconds after the tap the flash must be over, while at 0.2 it was still nearly
  // opaque.
  stepSeconds(0.15);
  EXPECT_FALSE(flash_->node().activeSelf());

  ASSERT_EQ(taker_->photos.size(), 1u);
  eng::Node& photo = *taker_->photos[0];
  stepSeconds(0.5);
  EXPECT_GE(photo.position().x, 76.0f);
  EXPECT_LE(photo.position().x, 77.0f);
  EXPECT_FLOAT_EQ(photo.position().y, -3.0f);
  EXPECT_EQ(photo.parent(), game::MyGlobal::Instance(rt()).ActiveScene_Tf());
  EXPECT_EQ(PictureOf(photo), 1);
  auto shown = photo.find("Pic/Shot")->getComponent<eng::SpriteRenderer>()->picture();
  EXPECT_EQ(shown->texture->size(), glm::ivec2(taker_->texWidth, taker_->texHeight));
  EXPECT_EQ(shown->texture->getPixel(0, 0).w, 255);  // a photo is opaque
  EXPECT_EQ(taker_->takePictureCam->targetTexture, taker_->tex());
}

TEST_F(PhotoTest, QuickTapsGiveSeparatePhotosAndTheOldestFadesToMakeRoom) {
  taker_->maxPhotos = 2;
  Tap();
  Tap();  // the first still slides out
  ASSERT_EQ(taker_->photos.size(), 2u);
  // Plain pointers are kept because the first photo is about to drop out of the list, and its node
  // is compared again after the pool returns it.
  eng::Node* first = taker_->photos[0].get();
  eng::Node* second = taker_->photos[1].get();
  EXPECT_NE(first, second);
  EXPECT_EQ(PictureOf(*first), 1);
  EXPECT_EQ(PictureOf(*second), 2);
  stepSeconds(1);

  Tap();  // a third: the first fades out and goes back to the pool
  stepSeconds(0.25);
  EXPECT_LT(first->getComponentInChildren<eng::SpriteRenderer>()->color.w, 0.9f);
  EXPECT_TRUE(second->activeSelf());
  stepSeconds(0.35);
  EXPECT_FALSE(first->activeSelf());
  stepSeconds(1);

  Tap();  // the pool hands the first photo out again, whole, with the new picture
  eng::Node* fourth = taker_->photos.back().get();
  EXPECT_EQ(fourth, first);
  EXPECT_TRUE(fourth->activeSelf());
  // Four taps drew four pictures, so red must be 4; a 1 would mean the reused photo kept its old
  // print.
  EXPECT_EQ(PictureOf(*fourth), 4);
  for (eng::SpriteRenderer* sr : fourth->getComponentsInChildren<eng::SpriteRenderer>())
    EXPECT_EQ(sr->color.w, 1);
  // The second photo had to give way in turn, otherwise three would be listed.
  EXPECT_EQ(taker_->photos.size(), 2u);
}

TEST_F(PhotoTest, APhotoPutOnASeatLeavesItOnceFaded) {
  eng::Node& bench = main().addRoot("Bench");
  // The bench stands where photos come to rest: x between 76 and 77, y at -3.
  bench.setPosition({76.5f, -3, 0});
  bench.addComponent<eng::BoxCollider2D>().size = {2, 1};
  auto& seat = bench.addComponent<game::Vessel>();
  seat.Mytitle = game::_MyTitleEnum::chair;
  step();
  // With room for one photo, the next tap has to remove the very one on the seat.
  taker_->maxPhotos = 1;
  Tap();
  stepSeconds(0.6);
  auto* first = taker_->photos[0]->getComponent<game::Goods>();
  seat.InVessel(*first);
  stepSeconds(0.5);
  ASSERT_EQ(seat.itemCount, 1);

  Tap();  // the photo on the seat fades where it is, untouchable, and then leaves the seat for the pool
  EXPECT_EQ(seat.itemCount, 1);
  EXPECT_FALSE(first->thisColl()->enabled());
  stepSeconds(0.6);
  EXPECT_FALSE(first->node().activeSelf());
  // Both ends of the link must be cleared, the seat's count and the photo's parentVessel, before
  // the pool can hand the photo out again.
  EXPECT_EQ(seat.itemCount, 0);
  EXPECT_EQ(first->parentVessel.get(), nullptr);
  stepSeconds(0.5);
  Tap();  // handed out again, it can be picked up
  EXPECT_EQ(taker_->photos.back().get(), &first->node());
  EXPECT_TRUE(first->thisColl()->enabled());
}

TEST_F(PhotoTest, WithoutItsPhotoTheCameraSaysSoAndStillFlashesAndSounds) {
  taker_->picture = "Floor1/NoSuchPhoto";
  Tap();
  EXPECT_TRUE(flash_->node().activeSelf());
  EXPECT_TRUE(Heard("camera"));
  EXPECT_TRUE(taker_->photos.empty());
  EXPECT_TRUE(loggedError("Camera prints no photo: no template Floor1/NoSuchPhoto"));
}

TEST_F(PhotoTest, WithNothingThatDrawsThePhotoComesOutBlank) {
  Tap();
  stepSeconds(1.5);
  // The first photo was taken with a device and the second is taken without one. The second is
  // still printed and listed, but has no picture, hence -1. The first must still read 1, so its
  // pixels cannot depend on the device staying there.
  rt().graphics().setDevice(nullptr);
  Tap();
  ASSERT_EQ(taker_->photos.size(), 2u);
  EXPECT_EQ(PictureOf(*taker_->photos[1]), -1);
  EXPECT_TRUE(loggedError("photo not taken: nothing draws"));
  EXPECT_EQ(PictureOf(*taker_->photos[0]), 1);
}

}  // namespace
