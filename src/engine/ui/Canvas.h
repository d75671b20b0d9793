#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace eng {

class RectTransform;

// The root of a piece of UI, shown in front of a camera (screen space through a camera): refresh() puts
// its node planeDistance world units in front of the camera, turned with it, and scales it so that the
// canvas rectangle covers the camera's viewport exactly. Canvas units are screen pixels divided by the
// scale factor of a CanvasScaler on the same node (1 without one), so on the 1920x1080 reference screen
// with the default camera one canvas unit is one pixel and 0.01 world units.
//
// The canvas node gets a RectTransform (the canvas rectangle, pivot at its centre) and a SortingGroup:
// its UI sorts among the world's sprites as one unit at sortingOrder, and inside in hierarchy order.
// A canvas inside another canvas is laid out as a part of the outer one; only the outermost is placed.
class Canvas : public Component {
  ENG_COMPONENT(Canvas, Component)
 public:
  Ref<Camera> camera;       // the camera it is shown by; null: the main camera
  float planeDistance = 1;  // world units in front of the camera
  int sortingOrder = 0;     // canvases with larger orders lie in front (drawn later, hit first)

  static void describe(FieldTable<Canvas>& t);

  // The camera that shows it: `camera` when live, else the main camera; nullptr when there is none.
  Camera* worldCamera() const;
  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // Whether no other canvas lies above it.
  bool isRootCanvas() const;
  RectTransform& rectTransform() const;

  // Places the canvas in front of its camera and lays out every rectangle below it. The event system
  // calls it before pointer events and again before drawing; call it to read positions at once after
  // moving the camera.
  void refresh();

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void place();
};

}  // namespace eng
