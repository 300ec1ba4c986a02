/*
 * Registers the emoji quad as a template and paints one face texture per EmojiTp value, stored
 * under emojiPath, a slash and the value's name.
 */
#include "content/emoji_faces.hpp"
#include "content/parts.hpp"
#include "content/worker_templates.hpp"
#include "engine/core/enum_table.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace {

// A face-sized quad over the worker's head; its texture is set per emoji.
eng::Ref<eng::SceneObject> BuildEmoji() {
  auto emoji = Child(nullptr, u"Emoji");
  auto face = Part(emoji, eng::PrimitiveType::Quad, {0, 2.2f, 0}, eng::Vector3::one * 0.7f, eng::Color::white);
  // The painted background has zero alpha; cutout drops those pixels, so the quad's square doesn't
  // show round the face.
  face->GetComponent<eng::MeshRenderer>()->SharedMaterial()->SetRenderMode(eng::RenderMode::Cutout);
  return emoji;
}

}  // namespace

void RegisterEmojiContent() {
  eng::Resources::AddTemplate(emojiPath, BuildEmoji);
  for (const EmojiTp tp : eng::EnumValues<EmojiTp>())
    eng::Resources::Add(eng::String(emojiPath) + u"/" + eng::EnumName(tp), PaintEmoji(tp));
}
