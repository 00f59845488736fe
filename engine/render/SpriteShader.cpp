/*
 * Compiles the vertex and fragment sources, links them and looks up the attribute and uniform
 * locations the caller feeds. A GL context must be current throughout. A failure at any stage is
 * logged with the driver's text and the GL objects made so far are deleted, so a failed build
 * leaks nothing.
 */
#include "engine/render/SpriteShader.h"

#include <GLES2/gl2.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Design units become clip space by scale and shift: with a scale of 2/1024, x = 0 lands on -1,
// 512 on 0 and 1024 on 1.
const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec2 u_designScale;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_designScale - 1.0, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
}
)";

const char* kFragmentSource = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_color;
}
)";

// Returns 0 on failure, a name GL never gives a shader, so build() can test the result directly.
GLuint compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char text[512] = {};
        glGetShaderInfoLog(shader, sizeof text - 1, nullptr, text);
        log("Shader does not compile: %s", text);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

bool SpriteShader::build() {
    GLuint vertex = compile(GL_VERTEX_SHADER, kVertexSource);
    GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentSource);
    // Both stages are compiled before this test, so one run logs the errors of both; whichever one
    // did compile is deleted here.
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return false;
    }
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // An attached shader is only marked for deletion and goes away with the program, so no shader
    // names need keeping.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char text[512] = {};
        glGetProgramInfoLog(program, sizeof text - 1, nullptr, text);
        log("Shader program does not link: %s", text);
        destroy();
        return false;
    }
    // Locations exist only after a successful link; a name the linked program doesn't use gives
    // -1.
    position = glGetAttribLocation(program, "a_position");
    uv = glGetAttribLocation(program, "a_uv");
    color = glGetAttribLocation(program, "a_color");
    designScale = glGetUniformLocation(program, "u_designScale");
    sampler = glGetUniformLocation(program, "u_texture");
    return true;
}

void SpriteShader::destroy() {
    if (program) glDeleteProgram(program);
    forget();
}

}  // namespace engine
