/*
 * Pairs a colour texture with a depth buffer in a framebuffer that is built at the first Bind. GL
 * names are valid for one device generation, so Bind builds them again when that has changed, and
 * the destructor compares it too.
 */
#include "engine/render/RenderTarget.h"

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/render/GlDevice.h"

namespace eng {

// Depth snaps to one of two formats: 8 becomes 16, while 17 or 32 becomes 24.
RenderTarget::RenderTarget(int width, int height, int depthBits)
    : texture_(Texture::ForRenderTarget(width, height)), depthBits_(depthBits <= 16 ? 16 : 24) {}

RenderTarget::~RenderTarget() {
    // After a device change the same numbers may name someone else's objects, so names of an older
    // generation are dropped without a delete call.
    if (framebuffer_ && generation_ == GlDevice::generation() && GlDevice::isOpen()) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &depth_);
    }
}

bool RenderTarget::Bind() {
    if (!GlDevice::isOpen()) return false;
    unsigned colour = texture_->glName();
    if (generation_ != GlDevice::generation() || !framebuffer_) {
        generation_ = GlDevice::generation();
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, depthBits_ == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24, width(),
                              height());
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::Error("render target is incomplete");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width(), height());
    return true;
}

bool RenderTarget::ReadPixels(std::vector<uint8_t>& rgba) {
    if (!Bind()) return false;
    // Widening before the multiplication keeps the size out of int range trouble; 100 x 50 pixels
    // take 20000 bytes.
    rgba.resize(static_cast<size_t>(width()) * height() * 4);
    // Rows must be packed tightly to fit that size: an alignment of 8 would pad a 3-pixel row from
    // 12 to 16 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    GlDevice::BindScreen();
    return glGetError() == GL_NO_ERROR;
}

}  // namespace eng
