#pragma once
#include <glm/glm.hpp>
#include <map>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "props/paint/BoardFingers.h"

namespace eng {
class SpriteRenderer;
class Texture2D;
}  // namespace eng

namespace game {

class AudioSourceItem;

// A board the child paints on with a finger: round dabs of the chosen colour go into a picture held in
// memory, shown by the sprite `uiTex` at its drawn size. A dab replaces the pixels it covers (it does not
// blend), so the transparent white brush is an eraser, and rubs audibly while a finger is down. Each
// finger paints its own stroke; while any finger paints, the camera does not pan. Paintings are not kept.
class Paint : public eng::Component,
              public eng::PointerDownHandler,
              public eng::DragHandler,
              public eng::PointerUpHandler {
  ENG_COMPONENT(Paint, eng::Component)

 public:
  // The eraser's colour: transparent white.
  inline static const eng::Color kEraser{1, 1, 1, 0};

  bool canDraw = true;
  eng::Ref<eng::SpriteRenderer> uiTex;  // shows the picture; its drawn size is the board
  float pixelsPerUnit = 100;            // picture pixels per world unit of the board
  int mWidth = 0, mHeight = 0;          // the picture's size in pixels, from the board's size
  int brushSize = 50;                   // dab radius, picture pixels
  float _brushLerpSize = 0.5f;  // a drag shorter than this (screen pixels) paints only the dab at the finger
  eng::Color choosedColor{1};
  eng::Ref<AudioSourceItem> sourceItem;  // the eraser's rubbing while it plays
  bool startDraw = false;                // some finger is painting
  glm::vec2 lastPos{0};                  // the screen point the last stroke reached

  static void describe(eng::FieldTable<Paint>& t);

  // The picture; null before the board is made.
  const std::shared_ptr<eng::Texture2D>& MyTex() const { return tex_; }
  // Paints one dab at a screen point, when it lies on the board.
  void CheckPoint(glm::vec2 screen);
  // Paints the trail of dabs a finger leaves going from one screen point to another: every pixel within
  // brushSize of the part of the way that lies on the board.
  void PaintStroke(glm::vec2 fromScreen, glm::vec2 toScreen);
  // The picture pixel (from its bottom-left) under a screen point, unrounded.
  glm::vec2 ScreenToPicture(glm::vec2 screen) const;
  bool IsErasing() const;
  // Fingers painting now.
  int FingerCount() const { return fingers_.count(); }

  void onPointerDown(eng::PointerEventData& data) override;
  void onDrag(eng::PointerEventData& data) override;
  void onPointerUp(eng::PointerEventData& data) override;

 protected:
  void onCreate() override;
  void onStart() override;
  void onDisable() override;

 private:
  // The picture, the size of the board, once the board knows its sprite.
  void MakePicture();
  // In picture coordinates centred on the board (as dabs are measured).
  void Dab(glm::vec2 centre);
  void Capsule(glm::vec2 a, glm::vec2 b);
  void StopRubbing();
  void EndPainting();

  std::shared_ptr<eng::Texture2D> tex_;
  BoardFingers<glm::vec2> fingers_;  // each finger's last screen point
};

}  // namespace game
