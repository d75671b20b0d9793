#pragma once
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/foundation/GameFixture.h"
#include "items/Toys.h"
#include "scenes/MyGlobal.h"
#include "vessels/Goods.h"
#include "vessels/Vessel.h"

namespace gametest {

// Small scenes of containers, items and a ground line, built in code.
class VesselFixture : public GameFixture {
 protected:
  // A container with a 2D box of `size` at `pos`; `points` are its outline points, in world units.
  template <class V = game::Vessel>
  V& addVessel(const std::string& name, glm::vec3 pos, game::_MyTitleEnum title, glm::vec2 size,
               std::initializer_list<glm::vec2> points = {}, eng::Node* parent = nullptr) {
    eng::Node& n = parent ? parent->addChild(name) : main().addRoot(name);
    n.setPosition(pos);
    n.addComponent<eng::BoxCollider2D>().size = size;
    int i = 0;
    for (glm::vec2 p : points) n.addChild("P" + std::to_string(i++)).setPosition({p.x, p.y, pos.z});
    V& v = n.addComponent<V>();
    v.Mytitle = title;
    v.pointCount = int(points.size());
    return v;
  }

  // A wide, thin floor line whose top is at height y.
  eng::Node& addGroundLine(float y, float width = 40) {
    eng::Node& n = main().addRoot("GroundLine");
    n.setPosition({0, y - 0.025f, 0});
    n.addComponent<eng::BoxCollider2D>().size = {width, 0.05f};
    return n;
  }

  // An item of kind T with a box of `size`, drawn by a sprite.
  template <class T = game::Toys>
  T& addItem(const std::string& name, glm::vec3 pos, glm::vec2 size = {0.5f, 0.5f},
             eng::Node* parent = nullptr) {
    eng::Node& n = parent ? parent->addChild(name) : main().addRoot(name);
    n.setPosition(pos);
    n.addComponent<eng::SpriteRenderer>();
    n.addComponent<eng::BoxCollider>().size = {size.x, size.y, 1};
    return n.addComponent<T>();
  }

  game::MyGlobal& global() { return game::MyGlobal::Instance(rt()); }

  // What a finger does, as the dispatcher tells the item.
  void pickUp(game::Goods& g) {
    g.FingerID = 0;
    g.touchOn = true;
    g.MyOnTouchDown();
  }
  void release(game::Goods& g) {
    g.FingerID = -1;
    g.touchOn = false;
    g.MyOnTouchUp();
  }
  // Picks the item up, carries it to `to` (where it hangs after the finger lets go) and lets it go.
  void dropAt(game::Goods& g, glm::vec3 to) {
    pickUp(g);
    stepSeconds(0.3);
    g.node().setPosition(to);
    release(g);
  }
};

}  // namespace gametest
