/*
 * Builds the room, wall, door and slide templates and registers each builder under its path. The
 * root of a template carries the game component, while the drawn boxes are children on their own
 * physics layers. Panel makes the solid boxes of the first three; the slide uses bare parts
 * without colliders.
 */
#include "content/parts.hpp"
#include "content/templates.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "game/door.hpp"
#include "game/room.hpp"
#include "game/slide.hpp"
#include "mesh/wall.hpp"
#include "toolkit/scene/layers.hpp"

namespace {

using eng::PrimitiveType;
using eng::Vector3;

const eng::Color white(1, 1, 1, 1);

// A unit box on child 0 half a unit up, drawn and solid, on the layer.
eng::Ref<eng::SceneObject> Panel(const eng::Ref<eng::SceneObject>& parent, int layer, Vector3 pos) {
  auto panel = Part(parent, PrimitiveType::Cube, pos, Vector3::one, white);
  // Part adds no collider, so the box gets one here, on the same object as the layer.
  panel->AddComponent<eng::BoxCollider>();
  panel->SetLayer(layer);
  return panel;
}

eng::Ref<eng::SceneObject> BuildRoom() {
  auto room = Child(nullptr, u"Room");
  room->SetTag(u"Room");
  room->AddComponent<Room>();
  auto floor = Child(room, u"Floor", {0, -0.1f, 0});
  // Unlike the wall and door boxes, this one is centred on its holder, so scaling the holder's
  // height moves both its top and its bottom.
  Panel(floor, Velmor::Lyr::Floor, Vector3::zero);
  return room;
}

eng::Ref<eng::SceneObject> BuildWall() {
  auto wall = Child(nullptr, u"Wall");
  wall->AddComponent<Wall>();
  // Half a unit up puts the box's base at the root's origin, so scaling the root's height grows it
  // upward.
  Panel(wall, Velmor::Lyr::Wall, {0, 0.5f, 0});
  return wall;
}

eng::Ref<eng::SceneObject> BuildDoor() {
  auto door = Child(nullptr, u"Door");
  door->AddComponent<Door>();
  Panel(door, Velmor::Lyr::Door, {0, 0.5f, 0});
  return door;
}

// Drop point, chute and two rails, all on the slide layer; the chute leans down into the room.
eng::Ref<eng::SceneObject> BuildSlide() {
  auto slide = Child(nullptr, u"Slide");
  slide->AddComponent<Slide>();
  Child(slide, u"Drop", {0, 1.0f, 1.4f});
  // Half the length, 1.3, at 25 degrees is a rise of about 0.55, so the ends lie near heights 0.65
  // and 1.75.
  Part(slide, PrimitiveType::Cube, {0, 1.2f, 0.2f}, {1.2f, 0.1f, 2.6f}, white, {25, 0, 0});
  // Centred at 0.65 and 0.1 wide, a rail starts at 0.6, just where the chute ends.
  Part(slide, PrimitiveType::Cube, {-0.65f, 1.35f, 0.2f}, {0.1f, 0.4f, 2.6f}, white, {25, 0, 0});
  Part(slide, PrimitiveType::Cube, {0.65f, 1.35f, 0.2f}, {0.1f, 0.4f, 2.6f}, white, {25, 0, 0});
  // Runs after the children are added; a part created below this loop would miss the layer.
  for (int i = 0; i < slide->GetTransform()->ChildCount(); ++i)
    slide->GetTransform()->GetChild(i)->GetSceneObject()->SetLayer(Velmor::Lyr::Silde);
  return slide;
}

}  // namespace

void RegisterRoomTemplates() {
  eng::Resources::AddTemplate(roomPath, BuildRoom);
  eng::Resources::AddTemplate(wallPath, BuildWall);
  eng::Resources::AddTemplate(doorPath, BuildDoor);
  eng::Resources::AddTemplate(slidePath, BuildSlide);
}
