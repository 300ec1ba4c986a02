/*
 * Turns one RenderFrame and its overlay into pixels. Draw frees stale GPU copies, sizes the
 * off-screen framebuffer, loads the lights once, runs the cameras in order, lays the overlay on
 * top and, with a window, copies the result there. Meshes and textures are sent on first use and
 * again when their revision moves, from caches keyed by object address. Blending, depth writes and
 * culling go through setters that remember the last value, so a direct GL call that changes one of
 * these leaves the remembered value wrong. The calls need the context current on the calling
 * thread.
 */
#include "engine/backends/gl_backend.hpp"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include <algorithm>
#include <string>

#include "engine/backends/gl_shaders.hpp"
#include "engine/backends/quit_grace.hpp"
#include "engine/errors/error_kinds.hpp"
#include "engine/input/view_box.hpp"

namespace eng {
namespace {

// Buffers built from one mesh. The map's key is a bare address, which a new mesh may reuse after
// the old one is freed; a stale alive tells the two apart even when their revisions are equal.
struct GpuMesh {
  Ref<Object> alive;  // stale once the object's memory went
  std::uint64_t revision = 0;
  GLuint vao = 0, vbo = 0, ebo = 0;
  std::vector<std::pair<std::size_t, GLsizei>> submeshes;  // byte offset, index count
};

struct GpuTexture {
  Ref<Object> alive;  // stale once the object's memory went
  std::uint64_t revision = 0;
  GLuint id = 0;
};

// Maps a material's blend number to GL by its place in the table: 5 gives GL_SRC_ALPHA and 10
// gives GL_ONE_MINUS_SRC_ALPHA. A number outside 0 to 10 gives GL_ONE, so the table is never read
// past its ends.
GLenum BlendFactor(int factor) {
  static constexpr GLenum factors[] = {GL_ZERO, GL_ONE, GL_DST_COLOR, GL_SRC_COLOR, GL_ONE_MINUS_DST_COLOR,
                                       GL_SRC_ALPHA, GL_ONE_MINUS_SRC_COLOR, GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA,
                                       GL_SRC_ALPHA_SATURATE, GL_ONE_MINUS_SRC_ALPHA};
  return factor >= 0 && factor <= 10 ? factors[factor] : GL_ONE;
}

// Gives the matrix that keeps normals perpendicular to their surface under uneven scale: a model
// scaled by (2, 1, 1) yields the diagonal (0.5, 1, 1). Both arrays are column by column, so out[4]
// comes from n.m[5] and the fourth row and column are dropped.
void Upper3x3InverseTranspose(const Matrix4x4& model, float out[9]) {
  const Matrix4x4 n = model.inverse().transpose();
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) out[c * 3 + r] = n.m[c * 4 + r];
}

// A queue of 2500 or more counts as blended even when the material does not blend, so it is drawn
// after the opaque list and sorted by distance. Null gives false; DrawCamera tests for a null
// material itself before asking.
bool IsBlendedItem(const Material* material) { return material && (material->IsBlended() || material->EffectiveRenderQueue() >= 2500); }

}  // namespace

// The GL names and caches behind the backend. The names are plain numbers that nothing frees by
// itself: the destructor, Sweep and EnsureTarget delete them explicitly.
struct GlBackend::State {
  GlContext* context = nullptr;
  LitProgram lit;
  UnlitProgram unlit;
  GLuint white = 0;
  GLuint dynamicVao = 0, dynamicVbo = 0;
  GLuint fbo = 0, colorBuffer = 0, depthBuffer = 0;
  int width = 0, height = 0;
  std::unordered_map<const Object*, GpuMesh> meshes;
  // Current fixed-function state, to skip redundant calls (-1: unknown).
  int blendOn = -1, blendSrc = -1, blendDst = -1, depthWrite = -1, cull = -1;
  std::unordered_map<const Object*, GpuTexture> textures;
  std::uint64_t textureUploads = 0;

  // Makes the framebuffer again only when the size changes, since renderbuffer storage is
  // allocated for one size. Width and height must be at least 1, which Draw sees to. Throws when
  // the driver rejects the combination of attachments.
  void EnsureTarget(int w, int h) {
    if (w == width && h == height && fbo) return;
    if (fbo) {
      glDeleteFramebuffers(1, &fbo);
      glDeleteRenderbuffers(1, &colorBuffer);
      glDeleteRenderbuffers(1, &depthBuffer);
    }
    width = w;
    height = h;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glGenRenderbuffers(1, &colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    glGenRenderbuffers(1, &depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      throw InvalidOperation("OpenGL framebuffer incomplete");
  }

  // Returns the mesh's GPU copy, building or refreshing it first. It leaves the vertex array bound
  // only when it uploads, so callers bind it themselves.
  GpuMesh& Upload(const Mesh& mesh) {
    GpuMesh& gpu = meshes[&mesh];
    // The copy is reused only if it was built, holds the current revision and belongs to a mesh
    // that is still alive.
    if (gpu.vao && gpu.revision == mesh.Revision() && gpu.alive.Raw()) return gpu;
    // The vertex array records the attribute layout and the element buffer, so this is done once;
    // later uploads replace only the contents of the same buffers.
    if (!gpu.vao) {
      glGenVertexArrays(1, &gpu.vao);
      glGenBuffers(1, &gpu.vbo);
      glGenBuffers(1, &gpu.ebo);
      glBindVertexArray(gpu.vao);
      glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
      // A vertex is 8 floats, 32 bytes: position at byte 0, normal at byte 12, texture coordinates
      // at byte 24. The packing loop below must keep this order.
      constexpr GLsizei stride = 8 * sizeof(float);
      glEnableVertexAttribArray(0);
      glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
      glEnableVertexAttribArray(1);
      glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
      glEnableVertexAttribArray(2);
      glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    }
    gpu.alive = Ref<Object>::FromThis(const_cast<Mesh*>(&mesh));
    gpu.revision = mesh.Revision();
    const auto& vertices = mesh.Vertices();
    const auto& normals = mesh.Normals();
    const auto& uv = mesh.Uv();
    std::vector<float> data;
    data.reserve(vertices.size() * 8);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      // A mesh without normals or coordinates gets zeros, so the stride stays the same. When
      // present, these arrays must have an entry for each vertex, as they are read with the
      // vertex's index.
      const Vector3 n = normals.empty() ? Vector3::zero : normals[i];
      const Vector2 t = uv.empty() ? Vector2() : uv[i];
      data.insert(data.end(), {vertices[i].x, vertices[i].y, vertices[i].z, n.x, n.y, n.z, t.x, t.y});
    }
    std::vector<GLuint> indices;
    gpu.submeshes.clear();
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
      const auto& triangles = mesh.GetTriangles(s);
      // The submeshes share one index buffer, and each remembers where it starts in bytes. With 6
      // indices in the first and 3 in the second, the entries are (0, 6) and (24, 3).
      gpu.submeshes.emplace_back(indices.size() * sizeof(GLuint), static_cast<GLsizei>(triangles.size()));
      indices.insert(indices.end(), triangles.begin(), triangles.end());
    }
    // The element buffer binding belongs to the vertex array, so binding the array selects this
    // mesh's ebo for the second glBufferData. The GL_ARRAY_BUFFER binding does not, and has to be
    // set separately.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
    return gpu;
  }

  // Returns the GL name for a texture, or the white one for null. A non-null texture is also left
  // bound to the active unit, so select the unit before calling.
  GLuint Texture(const Texture2D* texture) {
    if (!texture) return white;
    GpuTexture& gpu = textures[texture];
    if (!gpu.id) glGenTextures(1, &gpu.id);
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    // A moved revision means new contents; a stale alive means that the address now belongs to
    // another texture. Either way the whole image is sent again.
    if (gpu.revision != texture->Revision() || !gpu.alive.Raw()) {
      gpu.alive = Ref<Object>::FromThis(const_cast<Texture2D*>(texture));
      gpu.revision = texture->Revision();
      // A row of RGBA bytes is a multiple of 4 long, so an alignment of 4 adds no padding: 3
      // texels take exactly 12 bytes.
      glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   texture->RawRgba().data());
      ++textureUploads;
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    // Set at each use, so a change of filter needs no new upload. The minifying filter must be one
    // without mipmaps, because only level 0 is sent and GL's default filter would leave the
    // texture incomplete.
    const GLint filter = texture->Filter() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    return gpu.id;
  }

  // Frees the GPU copies of meshes and textures whose memory went.
  void Sweep() {
    // erase returns the entry after the removed one, so the iterator is stepped by hand only when
    // nothing was erased.
    for (auto it = meshes.begin(); it != meshes.end();) {
      if (!it->second.alive.Raw()) {
        glDeleteVertexArrays(1, &it->second.vao);
        glDeleteBuffers(1, &it->second.vbo);
        glDeleteBuffers(1, &it->second.ebo);
        it = meshes.erase(it);
      } else {
        ++it;
      }
    }
    for (auto it = textures.begin(); it != textures.end();) {
      if (!it->second.alive.Raw()) {
        glDeleteTextures(1, &it->second.id);
        it = textures.erase(it);
      } else {
        ++it;
      }
    }
  }

  // Skips the GL call when the mask already has this value; the initial -1 equals neither 0 nor 1,
  // so the first call gets through. The mask also governs glClear, so it must be on before depth
  // is cleared.
  void SetDepthWrite(bool on) {
    if (depthWrite == static_cast<int>(on)) return;
    depthWrite = on;
    glDepthMask(on ? GL_TRUE : GL_FALSE);
  }

  void SetCull(bool on) {
    if (cull == static_cast<int>(on)) return;
    cull = on;
    on ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
  }

  // Sets blending and depth writes for the next draw. Without a material it uses 5 and 10,
  // ordinary alpha blending, with depth writes off.
  void ApplyMaterialState(const Material* material) {
    const int src = material ? material->GetInt("_SrcBlend") : 5;
    const int dst = material ? material->GetInt("_DstBlend") : 10;
    // Factors 1 and 0 are GL_ONE and GL_ZERO: the source simply replaces what is there, so
    // blending can be switched off.
    const bool on = !(src == 1 && dst == 0);
    if (blendOn != static_cast<int>(on)) {
      on ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
      blendOn = on;
    }
    // GL keeps the blend function while blending is disabled, so the remembered factors stay true
    // across opaque draws and need no reset.
    if (on && (src != blendSrc || dst != blendDst)) {
      glBlendFunc(BlendFactor(src), BlendFactor(dst));
      blendSrc = src;
      blendDst = dst;
    }
    SetDepthWrite(material && material->GetInt("_ZWrite") != 0);
  }

  // Packs the lights into flat arrays, three floats to a vector, and loads them into the lit
  // program. Uniforms stay with their program, so one call serves all the cameras of the frame.
  void SetLights(const RenderFrame& frame) {
    std::vector<float> dirDir, dirColor, pointPos, pointColor, pointRange;
    for (const LightDraw& light : frame.lights) {
      const Vector3 c(light.color.r, light.color.g, light.color.b);
      // The array holds 3 floats per light, hence the limit of 3 times the maximum. Lights past
      // the limit are dropped in the frame's order, without regard to their brightness or
      // distance.
      if (light.type == LightType::Directional && dirDir.size() < 3 * kMaxDirectional) {
        dirDir.insert(dirDir.end(), {light.direction.x, light.direction.y, light.direction.z});
        dirColor.insert(dirColor.end(), {c.x, c.y, c.z});
      } else if (light.type == LightType::Point && pointPos.size() < 3 * kMaxPoint) {
        pointPos.insert(pointPos.end(), {light.position.x, light.position.y, light.position.z});
        pointColor.insert(pointColor.end(), {c.x, c.y, c.z});
        pointRange.push_back(light.range);
      }
    }
    glUseProgram(lit.program);
    glUniform3f(lit.ambient, frame.ambient.r, frame.ambient.g, frame.ambient.b);
    glUniform1i(lit.dirCount, static_cast<GLint>(dirDir.size() / 3));
    // With no lights the arrays are not sent and keep their earlier contents; the count of 0 has
    // already been set.
    if (!dirDir.empty()) {
      glUniform3fv(lit.dirDirection, static_cast<GLsizei>(dirDir.size() / 3), dirDir.data());
      glUniform3fv(lit.dirColor, static_cast<GLsizei>(dirColor.size() / 3), dirColor.data());
    }
    glUniform1i(lit.pointCount, static_cast<GLint>(pointRange.size()));
    if (!pointRange.empty()) {
      glUniform3fv(lit.pointPosition, static_cast<GLsizei>(pointRange.size()), pointPos.data());
      glUniform3fv(lit.pointColor, static_cast<GLsizei>(pointRange.size()), pointColor.data());
      glUniform1fv(lit.pointRange, static_cast<GLsizei>(pointRange.size()), pointRange.data());
    }
  }

  // Draws one submesh with the lit program. The item's mesh and material must not be null and its
  // submesh index must be in range. DrawCamera has already set the view and the lights are in
  // place, so only per-object values are set here.
  void DrawMesh(const MeshDraw& item) {
    GpuMesh& gpu = Upload(*item.mesh);
    const Material& material = *item.material;
    ApplyMaterialState(&material);
    glUseProgram(lit.program);
    glUniformMatrix4fv(lit.model, 1, GL_FALSE, item.model.m);
    float normal[9];
    Upper3x3InverseTranspose(item.model, normal);
    glUniformMatrix3fv(lit.normalMatrix, 1, GL_FALSE, normal);
    const Color color = material.GetColor();
    glUniform4f(lit.color, color.r, color.g, color.b, color.a);
    glUniform1i(lit.alphaTest, material.IsKeywordEnabled("_ALPHATEST_ON") ? 1 : 0);
    glUniform1f(lit.cutoff, material.GetFloat("_Cutoff"));
    glUniform1i(lit.premultiply, material.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON") ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, Texture(material.MainTexture().Raw()));
    glBindVertexArray(gpu.vao);
    const auto& [offset, count] = gpu.submeshes[static_cast<std::size_t>(item.submesh)];
    // With an element buffer bound, GL reads this pointer as a byte offset into it, not as an
    // address.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(offset));
  }

  // Draws vertices already in world space with the unlit program, in white when there is no
  // material. Blending, depth and culling are the caller's to set.
  void DrawDynamic(const std::vector<DynamicVertex>& vertices, const Material* material, GLenum mode,
                   const Matrix4x4& viewProjection) {
    if (vertices.empty()) return;
    glUseProgram(unlit.program);
    glUniformMatrix4fv(unlit.viewProjection, 1, GL_FALSE, viewProjection.m);
    const Color tint = material ? material->GetColor() : Color::white;
    glUniform4f(unlit.tint, tint.r, tint.g, tint.b, tint.a);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, Texture(material ? material->MainTexture().Raw() : nullptr));
    glBindVertexArray(dynamicVao);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo);
    // The buffer's storage is specified anew at each call, so the driver need not wait for an
    // earlier draw that still reads the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(DynamicVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
  }

  // Draws the frame's meshes and this view's own geometry into the view's rectangle. The rectangle
  // is cut to whole pixels, and one under a pixel wide or high draws nothing.
  void DrawCamera(const RenderFrame& frame, const CameraView& view) {
    const auto x = static_cast<GLint>(view.pixelRect.x);
    const auto y = static_cast<GLint>(view.pixelRect.y);
    const auto w = static_cast<GLsizei>(view.pixelRect.width);
    const auto h = static_cast<GLsizei>(view.pixelRect.height);
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor, so without it this camera would wipe
    // what others drew elsewhere in the target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    SetDepthWrite(true);
    // A skybox is cleared to the background colour just like a solid colour. With flags other than
    // the three tested here nothing is cleared, and the view draws over what is there.
    if (view.clearFlags == CameraClearFlags::SolidColor || view.clearFlags == CameraClearFlags::Skybox) {
      glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (view.clearFlags == CameraClearFlags::Depth) {
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);

    // The product applies the view first and the projection second. It is set here for the lit
    // program only; DrawDynamic passes it to the unlit one.
    const Matrix4x4 viewProjection = view.projection * view.view;
    glUseProgram(lit.program);
    glUniformMatrix4fv(lit.viewProjection, 1, GL_FALSE, viewProjection.m);

    // Opaque meshes by queue in submission order, then everything blended by queue and back to front.
    struct Item {
      // Exactly one of mesh and dynamic is set, and the draw loop chooses its path by that. The
      // distance is squared, which orders items the same way without a square root.
      int queue;
      float distance;
      const MeshDraw* mesh;
      const DynamicDraw* dynamic;
    };
    std::vector<Item> opaque, blended;
    for (const MeshDraw& mesh : frame.meshes) {
      const Item item{mesh.material->EffectiveRenderQueue(), (mesh.centre - view.position).sqrMagnitude(), &mesh,
                      nullptr};
      (IsBlendedItem(mesh.material) ? blended : opaque).push_back(item);
    }
    for (const DynamicDraw& draw : view.dynamic) {
      // Geometry without a material is taken as queue 3000 and goes to the blended list, matching
      // the alpha blending that ApplyMaterialState gives it.
      const Item item{draw.material ? draw.material->EffectiveRenderQueue() : 3000,
                      (draw.centre - view.position).sqrMagnitude(), nullptr, &draw};
      (!draw.material || IsBlendedItem(draw.material) ? blended : opaque).push_back(item);
    }
    std::stable_sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) { return a.queue < b.queue; });
    // The queue decides first, then the greater distance. In queue 3000, items at squared
    // distances 4 and 25 are drawn 25 first, so the nearer one blends over the farther; ties keep
    // submission order.
    std::stable_sort(blended.begin(), blended.end(), [](const Item& a, const Item& b) {
      return a.queue != b.queue ? a.queue < b.queue : a.distance > b.distance;
    });
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The opaque list goes first so that its depth is in the buffer when blended items are tested
    // against it.
    for (const auto* list : {&opaque, &blended})
      for (const Item& item : *list) {
        if (item.mesh) {
          SetCull(true);
          DrawMesh(*item.mesh);
        } else {
          // Dynamic geometry shows both of its sides, so its triangles may wind either way.
          SetCull(false);
          ApplyMaterialState(item.dynamic->material);
          if (!item.dynamic->material) SetDepthWrite(false);
          DrawDynamic(item.dynamic->vertices, item.dynamic->material, GL_TRIANGLES, viewProjection);
        }
      }
    // Lines come last, alpha blended and without depth writes, so they do not hide one another by
    // depth.
    SetCull(false);
    ApplyMaterialState(nullptr);
    SetDepthWrite(false);
    // Each batch chooses whether the scene can hide it. The depth test stays as the last batch
    // left it; the next camera enables it again and the overlay disables it.
    for (const DynamicDraw& line : view.lines) {
      if (line.depthTest) glEnable(GL_DEPTH_TEST);
      else glDisable(GL_DEPTH_TEST);
      DrawDynamic(line.vertices, nullptr, GL_LINES, viewProjection);
    }
    SetDepthWrite(true);
  }

  // Draws the batches in order, later ones over earlier ones, across the whole target and without
  // depth. Positions are in target pixels from the bottom left: on a target 800 wide, x = 400
  // lands in the middle.
  void DrawOverlay(const std::vector<OverlayBatch>& overlay) {
    if (overlay.empty()) return;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    SetCull(false);
    ApplyMaterialState(nullptr);
    SetDepthWrite(false);
    const Matrix4x4 pixels = Matrix4x4::Ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height),
                                              -1.0f, 1.0f);
    // One vector serves all batches, as clear keeps its capacity.
    std::vector<DynamicVertex> vertices;
    for (const OverlayBatch& batch : overlay) {
      vertices.clear();
      vertices.reserve(batch.vertices.size());
      for (const OverlayVertex& v : batch.vertices)
        vertices.push_back({Vector3(v.position.x, v.position.y, 0.0f), v.uv, v.color});
      glUseProgram(unlit.program);
      glUniformMatrix4fv(unlit.viewProjection, 1, GL_FALSE, pixels.m);
      glUniform4f(unlit.tint, 1.0f, 1.0f, 1.0f, 1.0f);
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, Texture(batch.texture.Present() ? batch.texture.Raw() : nullptr));
      glBindVertexArray(dynamicVao);
      glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(DynamicVertex)),
                   vertices.data(), GL_STREAM_DRAW);
      glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    }
    SetDepthWrite(true);
  }
};

// Needs the context already current, since it compiles programs and makes GL objects at once. It
// also sets up the fixed state that later draws rely on.
GlBackend::GlBackend(GlContext& context) : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.context = &context;
  s.lit = CompileLitProgram();
  s.unlit = CompileUnlitProgram();
  const GLubyte white[4] = {255, 255, 255, 255};
  glGenTextures(1, &s.white);
  glBindTexture(GL_TEXTURE_2D, s.white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The default minifying filter expects mipmaps, and this texture has only its single texel, so
  // it must be changed for the texture to be usable.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glGenVertexArrays(1, &s.dynamicVao);
  glGenBuffers(1, &s.dynamicVbo);
  glBindVertexArray(s.dynamicVao);
  glBindBuffer(GL_ARRAY_BUFFER, s.dynamicVbo);
  // The stride and offsets come from DynamicVertex itself, so they follow its layout. They are
  // recorded with dynamicVbo in the vertex array; later draws only refill that buffer.
  constexpr GLsizei stride = sizeof(DynamicVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DynamicVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DynamicVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DynamicVertex, color)));
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
}

// Deletes everything by name, so the context must still be current here.
GlBackend::~GlBackend() {
  State& s = *state_;
  for (auto& [key, mesh] : s.meshes) {
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vbo);
    glDeleteBuffers(1, &mesh.ebo);
  }
  for (auto& [key, texture] : s.textures) glDeleteTextures(1, &texture.id);
  glDeleteTextures(1, &s.white);
  glDeleteVertexArrays(1, &s.dynamicVao);
  glDeleteBuffers(1, &s.dynamicVbo);
  if (s.fbo) {
    glDeleteFramebuffers(1, &s.fbo);
    glDeleteRenderbuffers(1, &s.colorBuffer);
    glDeleteRenderbuffers(1, &s.depthBuffer);
  }
  glDeleteProgram(s.lit.program);
  glDeleteProgram(s.unlit.program);
}

void GlBackend::Draw(const RenderFrame& frame, const std::vector<OverlayBatch>& overlay) {
  State& s = *state_;
  // Comes before any lookup, so entries of freed objects are gone before a new object at the same
  // address can find them.
  s.Sweep();
  s.EnsureTarget(std::max(1, frame.width), std::max(1, frame.height));
  // Needed each frame: EnsureTarget returns early when the size is unchanged, and the last copy to
  // the window left framebuffer 0 bound for drawing.
  glBindFramebuffer(GL_FRAMEBUFFER, s.fbo);
  glViewport(0, 0, s.width, s.height);
  s.SetDepthWrite(true);
  // Parts of the target that no camera covers stay black.
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  s.SetLights(frame);
  for (const CameraView& view : frame.cameras) s.DrawCamera(frame, view);
  s.DrawOverlay(overlay);
  if (s.context->Window()) {
    // Drawing into the window and showing it is where the driver waits on the display.
    const DisplayWait showing;
    int w = 0;
    int h = 0;
    s.context->DrawableSize(w, h);
    // The view keeps its aspect: black bars fill the rest of the window.
    const ViewBox box = FitView(w, h);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // The clear must come before the copy, which writes only inside the box; what lies outside it
    // becomes the bars.
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, s.width, s.height, box.x, box.y, box.x + box.width, box.y + box.height,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    s.context->Swap();
  }
}

std::uint64_t GlBackend::TextureUploads() const noexcept { return state_->textureUploads; }

// Copies out the last drawn frame at the target's size, not the window's, so it works with or
// without a window. Returns false before the first Draw. GL gives the bottom row first, and pixels
// are written as four bytes each, RGBA.
bool GlBackend::ReadPixels(std::vector<Color32>& pixels, int& width, int& height) {
  State& s = *state_;
  if (!s.fbo) return false;
  width = s.width;
  height = s.height;
  pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, s.fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return true;
}

}  // namespace eng
