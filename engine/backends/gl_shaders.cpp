/*
 * Holds the GLSL sources of a lit and an unlit program, links each pair and looks up its uniform
 * locations once, so later uploads need no lookup by name. Both builders go through Link, which
 * throws when a stage fails to compile or the program fails to link. A GL context must be current
 * on the calling thread, and the program built last is left in use.
 */
#include "engine/backends/gl_shaders.hpp"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include <string>

#include "engine/errors/error_kinds.hpp"

namespace eng {
namespace {

// The normal has its own matrix because an uneven scale in uModel would tilt it off the surface.
// Its length is left as it comes: the fragment stage divides by it.
constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  gl_Position = uViewProjection * world;
}
)";

// The counts must stay within the array sizes, 4 and 8, the header's kMaxDirectional and
// kMaxPoint. uDirDirection points the way the light travels and is not normalised here, so its
// length scales the light. A point light at distance 5 of range 10 has a fall of 0.5 and gives
// 0.25 of its colour; from 10 on it gives none. A normal of almost no length skips the lights and
// shows the plain colour.
constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uAmbient;
uniform int uDirCount;
uniform vec3 uDirDirection[4];
uniform vec3 uDirColor[4];
uniform int uPointCount;
uniform vec3 uPointPosition[8];
uniform vec3 uPointColor[8];
uniform float uPointRange[8];
uniform int uAlphaTest;
uniform float uCutoff;
uniform int uPremultiply;
out vec4 outColor;
void main() {
  vec4 base = texture(uTexture, vUv) * uColor;
  if (uAlphaTest == 1 && base.a < uCutoff) discard;
  vec3 light = uAmbient;
  float len = length(vNormal);
  if (len > 1e-5) {
    vec3 n = vNormal / len;
    for (int i = 0; i < uDirCount; ++i) light += max(dot(n, -uDirDirection[i]), 0.0) * uDirColor[i];
    for (int i = 0; i < uPointCount; ++i) {
      vec3 d = uPointPosition[i] - vWorld;
      float dist = length(d);
      float fall = clamp(1.0 - dist / max(uPointRange[i], 1e-5), 0.0, 1.0);
      light += max(dot(n, d / max(dist, 1e-5)), 0.0) * uPointColor[i] * fall * fall;
    }
  } else {
    light = vec3(1.0);
  }
  vec3 rgb = base.rgb * light;
  if (uPremultiply == 1) rgb *= base.a;
  outColor = vec4(rgb, base.a);
}
)";

// Locations 1 and 2 are uv and colour here but normal and uv in the lit stage, so the two programs
// need different vertex layouts.
constexpr const char* kUnlitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* kUnlitFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uTint;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUv) * vColor * uTint; }
)";

GLuint CompileStage(GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    // Read before the shader is deleted, since the log goes with it; a longer one is cut to 1023
    // characters.
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw InvalidOperation(std::string("shader compile: ") + log);
  }
  return shader;
}

GLuint Link(const char* vertex, const char* fragment) {
  const GLuint vs = CompileStage(GL_VERTEX_SHADER, vertex);
  const GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragment);
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Still attached, the shaders are only marked for deletion and go with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    glDeleteProgram(program);
    throw InvalidOperation(std::string("shader link: ") + log);
  }
  // glUniform1i writes to the program in use, so it is bound first; uTexture then samples texture
  // unit 0.
  glUseProgram(program);
  glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
  return program;
}

}  // namespace

LitProgram CompileLitProgram() {
  LitProgram p;
  p.program = Link(kLitVertex, kLitFragment);
  // A uniform that is not active gives -1, which glUniform calls ignore; an array's name gives its
  // first element's location.
  const auto at = [&](const char* name) { return glGetUniformLocation(p.program, name); };
  p.model = at("uModel");
  p.viewProjection = at("uViewProjection");
  p.normalMatrix = at("uNormalMatrix");
  p.color = at("uColor");
  p.texture = at("uTexture");
  p.ambient = at("uAmbient");
  p.dirCount = at("uDirCount");
  p.dirDirection = at("uDirDirection");
  p.dirColor = at("uDirColor");
  p.pointCount = at("uPointCount");
  p.pointPosition = at("uPointPosition");
  p.pointColor = at("uPointColor");
  p.pointRange = at("uPointRange");
  p.alphaTest = at("uAlphaTest");
  p.cutoff = at("uCutoff");
  p.premultiply = at("uPremultiply");
  return p;
}

UnlitProgram CompileUnlitProgram() {
  UnlitProgram p;
  p.program = Link(kUnlitVertex, kUnlitFragment);
  p.viewProjection = glGetUniformLocation(p.program, "uViewProjection");
  p.tint = glGetUniformLocation(p.program, "uTint");
  p.texture = glGetUniformLocation(p.program, "uTexture");
  return p;
}

}  // namespace eng
