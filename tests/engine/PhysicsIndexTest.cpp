// The collision world's tree against the plain walk of every collider: a random world is changed in
// every way a game changes it (moves near and far, turns, mirrors, squashes, new parents, layers,
// fields edited in code, colliders switched and destroyed, frames) and after each change random
// queries of every kind must answer the same in both ways, order and ties included.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PolygonCollider2D.h"

namespace {

using glm::vec2;
using glm::vec3;

struct World {
  eng::Runtime rt{eng::Runtime::Config{}};
  eng::Physics& physics = rt.physics();
  std::mt19937 rng;
  std::vector<eng::Ref<eng::Node>> nodes;
  int made = 0;

  eng::Ref<eng::Node> floor;

  explicit World(unsigned seed) : rng(seed) {
    rt.createScene("Main");
    floor = &rt.createNode("Floor");
  }

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng); }
  // Coarse steps, so that shapes share edges, depths and distances and the ties are tested too.
  float step(float lo, float hi) {
    int steps = int((hi - lo) * 4);
    return lo + float(pick(steps + 1)) / 4;
  }
  vec3 spot() { return {step(-10, 10), step(-6, 6), float(pick(4)) - 2}; }

  eng::Node* anyNode() {
    for (int tries = 0; tries < 8 && !nodes.empty(); ++tries)
      if (eng::Node* n = nodes[size_t(pick(int(nodes.size())))].live()) return n;
    return nullptr;
  }

  // Most colliders sit in a floor big enough for its moves to be followed lazily; some in small
  // trees of their own.
  void addCollider() {
    eng::Node* parent = chance(0.5) ? anyNode() : chance(0.6) ? floor.get() : nullptr;
    eng::Node& n =
        parent ? parent->addChild("N" + std::to_string(made)) : rt.createNode("N" + std::to_string(made));
    ++made;
    n.setLocalPosition(spot());
    n.setLayer(pick(3));
    switch (pick(6)) {
      case 0:
      case 1:
        n.addComponent<eng::BoxCollider2D>().size = {step(0, 3), step(0, 3)};
        break;
      case 2:
        n.addComponent<eng::CircleCollider2D>().radius = step(0, 1.5f);
        break;
      case 3:
        n.addComponent<eng::PolygonCollider2D>().points = {
            {-1, -0.5f}, {1, -0.5f}, {0.75f, 0.5f}, {0, 0}, {-0.75f, 0.5f}};
        break;
      case 4:
        n.addComponent<eng::EdgeCollider2D>().points = {{-2, 0}, {-0.5f, -0.25f}, {1, 0}};
        break;
      case 5:
        n.addComponent<eng::BoxCollider>().size = {step(0, 3), step(0, 3), step(0, 2)};
        break;
    }
    nodes.push_back(&n);
  }

  void change() {
    eng::Node* n = anyNode();
    if (!n) return addCollider();
    switch (pick(16)) {
      case 0:
        n->setLocalPosition(n->localPosition() + vec3(step(-0.25f, 0.25f) / 8, 0, 0));
        break;  // a nudge
      case 1:
        n->setLocalPosition(spot());
        break;
      case 2:
        n->setEuler({chance(0.2) ? 180.f : 0.f, chance(0.2) ? 180.f : 0.f, float(pick(8)) * 45});
        break;
      case 3:
        n->setLocalScale({step(-2, 2), step(-2, 2), 1});
        break;
      case 4:
        n->setParent(chance(0.3) ? nullptr : anyNode());
        break;
      case 5:
        n->setLayer(pick(3));
        break;
      case 6:
        if (auto* c = n->getComponent<eng::Component>()) c->setEnabled(!c->enabled());
        break;
      case 7:
        n->setActive(!n->activeSelf());
        break;
      case 8:
        if (auto* b = n->getComponent<eng::BoxCollider2D>()) b->size = {step(0, 4), step(0, 4)};
        if (auto* b = n->getComponent<eng::BoxCollider>()) b->center = {step(-1, 1), 0, 0};
        break;
      case 9:
        if (auto* c = n->getComponent<eng::CircleCollider2D>()) c->radius = step(0, 2);
        if (auto* s = n->getComponent<eng::Collider2D>()) s->offset = {step(-1, 1), step(-1, 1)};
        break;
      case 10:
        if (auto* p = n->getComponent<eng::PolygonCollider2D>()) p->points[0] = {step(-3, 0), step(-3, 0)};
        break;
      case 11:
        rt.destroy(*n);
        break;
      case 12:
        rt.step(1 / 60.f);
        break;
      case 14: {  // a scene root moves (a floor pans): only a translation, read lazily
        eng::Node* root = n;
        while (root->parent()) root = root->parent();
        root->setLocalPosition(root->localPosition() +
                               vec3(step(-2, 2), step(-1, 1), chance(0.2) ? 1.f : 0.f));
        break;
      }
      case 15:  // asking a collider itself reads it at once, also between a move and the next query
        if (auto* s = n->getComponent<eng::Collider2D>()) s->bounds();
        if (auto* b = n->getComponent<eng::BoxCollider>()) b->worldBounds();
        break;
      case 13:
        if (chance(0.1))
          n->setLocalScale({NAN, 1, 1});  // a broken scale spreads over everything
        else if (chance(0.2))
          physics.syncTransforms();
        else
          addCollider();
        break;
    }
  }
};

template <class Hit>
std::vector<std::pair<const void*, float>> keyed(const std::vector<Hit>& hits) {
  std::vector<std::pair<const void*, float>> out;
  for (const Hit& h : hits) out.push_back({h.collider, h.distance});
  return out;
}

// Runs the query once with the tree and once walking, in a random order, and compares.
template <class Query>
void expectSameBothWays(World& w, const std::string& what, Query&& query) {
  bool treeFirst = w.chance(0.5);
  w.physics.setIndexed(treeFirst);
  auto first = query();
  w.physics.setIndexed(!treeFirst);
  auto second = query();
  w.physics.setIndexed(true);
  EXPECT_EQ(first, second) << what << (treeFirst ? " (tree first)" : " (walk first)");
}

void askEverything(World& w) {
  uint32_t mask = w.chance(0.5) ? eng::AllLayers : eng::layerBit(w.pick(3)) | eng::layerBit(w.pick(3));
  vec2 p{w.step(-12, 12), w.step(-8, 8)};
  vec2 dirs[] = {{0, -1}, {1, 0}, {0.6f, -0.8f}, {w.step(-1, 1), w.step(-1, 1)}, {0, 0}};
  vec2 dir = dirs[w.pick(5)];
  float reach = w.chance(0.3) ? w.step(0, 10) : INFINITY;
  float r = w.step(0, 2);
  eng::Bounds box{{p, 0}, {w.step(0, 4), w.step(0, 4), 0}};
  eng::Ray ray{{p, -10}, w.chance(0.7) ? vec3(0, 0, 1) : vec3(w.step(-1, 1), w.step(-1, 1), 1)};

  expectSameBothWays(w, "overlapPointAll2D", [&] { return w.physics.overlapPointAll2D(p, mask); });
  expectSameBothWays(w, "overlapBoxAll2D", [&] { return w.physics.overlapBoxAll2D(box, mask); });
  expectSameBothWays(w, "overlapCircleAll2D", [&] { return w.physics.overlapCircleAll2D(p, r, mask); });
  expectSameBothWays(w, "raycast2DAll", [&] { return keyed(w.physics.raycast2DAll(p, dir, reach, mask)); });
  size_t stopAt = size_t(w.pick(6)) + 1;
  expectSameBothWays(w, "queryBounds2D", [&] {
    std::vector<eng::Collider2D*> seen;
    w.physics.queryBounds2D(box, mask, [&](eng::Collider2D& c) {
      seen.push_back(&c);
      return seen.size() < stopAt;
    });
    return seen;
  });
  expectSameBothWays(w, "raycastAll", [&] { return keyed(w.physics.raycastAll(ray, reach, mask)); });
  expectSameBothWays(w, "raycast", [&] {
    auto hit = w.physics.raycast(ray, reach, mask);
    return hit ? std::make_pair<const void*, float>(hit->collider, float(hit->distance))
               : std::make_pair<const void*, float>(nullptr, -1.f);
  });
}

TEST(PhysicsIndexTest, TreeAnswersAsThePlainWalkThroughEveryKindOfChange) {
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    World w(seed);
    for (int i = 0; i < 150; ++i) w.addCollider();
    for (int round = 0; round < 400 && !::testing::Test::HasFailure(); ++round) {
      // Several changes between queries, and sometimes many at once (a floor's root moves).
      int changes = w.chance(0.1) ? 40 : 1 + w.pick(3);
      for (int c = 0; c < changes; ++c) w.change();
      askEverything(w);
      askEverything(w);  // a second query of the same frame reads nothing again
    }
    EXPECT_GT(w.physics.boxCount() + w.physics.collider2DCount(), 0u);
  }
}

}  // namespace
