/*
 * Draws the cameras' views through OpenGL ES, into the window, a canvas of its own or a texture.
 * DrawCameras brings the batches up to date and calls DrawCamera for each camera, which builds the
 * view, adds fog and shadows for an outdoor one, fills the draw list and hands it to the painter.
 * The shadow pass uses the same list, painter and framebuffer binding as the picture, so it has to
 * be over before the picture's own list is begun. In fine quality the picture goes through a
 * multisampled canvas and is copied to the window at the end.
 */
#include <string_view>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/screen.h"
#include "engine/render/batch_2d.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/gl/gl_painter.h"
#include "engine/render/static_batch.h"
#include "engine/render/texture.h"
#include "engine/render/watch.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace Ostrevan::inline Engine {
namespace {

constexpr int kSamples = 4;
constexpr int kShadowMapSize = 2048;
constexpr float kShadowDepth = 200;

// Needs a current context: without one glGetString gives null, which counts as hardware here. Both
// names belong to Mesa's software renderers.
bool DrawsInSoftware() {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = text ? text : "";
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

// How far ahead the middle of the picture meets the ground.
float FocusDistance(const Camera& camera) {
    constexpr float kFarthest = 150;
    const Node& node = *camera.node();
    // A view that misses the ground, or meets it very far off, counts as 150, which also keeps the
    // shadowed square from growing without end.
    return std::min(Ray{node.Position(), node.Rotation() * kForward}.HitPlane(kZero3, kUp).value_or(kFarthest),
                    kFarthest);
}

// Only batched scenery casts shadows (figures carry a soft blot), so the shadow map is drawn again only when the
// scenery changes or the camera has moved on by a good step.
class GlGraphics final : public Graphics {
public:
    explicit GlGraphics(bool isFine) : _isFine(isFine) {}

    bool BuildPrograms(std::string& error) { return _painter.BuildPrograms(_isFine, error); }

    DrawStats Draw() override {
        if (!_isFine) return DrawCameras(nullptr);
        const DrawStats stats = DrawCameras(&Canvas());
        // Only the drawing side is bound to the window. DrawCameras ended with the canvas's
        // EndDrawing, which left the resolved picture bound for reading.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, _canvas->width, _canvas->height, 0, 0, _canvas->width, _canvas->height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        return stats;
    }

    DrawStats Capture(Image& picture) override {
        const DrawStats stats = DrawCameras(&Canvas());
        const std::size_t row = 4 * static_cast<std::size_t>(_canvas->width);
        picture = {_canvas->width, _canvas->height, std::vector<std::uint8_t>(row * _canvas->height)};
        std::uint8_t* pixels = picture.pixels.data();
        glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        // OpenGL gives the bottom row first, so the rows are swapped about the middle. Of five
        // rows, 0 changes with 4 and 1 with 3, and row 2 stays.
        for (int y = 0; y < picture.height / 2; ++y) {
            std::swap_ranges(pixels + y * row, pixels + (y + 1) * row, pixels + (picture.height - 1 - y) * row);
        }
        return stats;
    }

    void Fill(const Color& color) override {
        BeginDrawing(nullptr);
        Clear(GL_COLOR_BUFFER_BIT, color.WithAlpha(1));
    }

private:
    const GlTarget& Canvas() {
        if (!_canvas || _canvas->width != Screen::width() || _canvas->height != Screen::height()) {
            _canvas.emplace(Screen::width(), Screen::height(), GL_RGBA8, _isFine ? kSamples : 0);
        }
        return *_canvas;
    }

    // No target is the window.
    static void BeginDrawing(const GlTarget* target) {
        if (target) return target->BeginDrawing();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, Screen::width(), Screen::height());
    }

    static void Clear(GLbitfield buffers, const Color& color = {}) {
        // glClear leaves the depth as it is while writing to it is off, as an earlier pass may
        // have left it.
        glDepthMask(GL_TRUE);
        // The colour is multiplied by its alpha: half clear white is cleared to 0.5 in all four
        // channels.
        glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
        glClear(buffers);
    }

    DrawStats DrawCameras(const GlTarget* screen) {
        Batch2D::Prepare();
        _painter.stats = {};
        // AddWeather compares this version with the one the shadow map was drawn from.
        _sceneryVersion = StaticBatch::RefreshAll();
        BeginDrawing(screen);
        Clear(GL_COLOR_BUFFER_BIT, {0, 0, 0, 1});
        for (const Camera* camera : Camera::All()) {
            if (!camera->targetTexture) {
                DrawCamera(*camera, screen);
            } else if (camera->targetTexture->format() == Texture::Format::Target) {
                const GlTarget& target = _resources.TargetOf(*camera->targetTexture);
                DrawCamera(*camera, &target);
                target.EndDrawing();
            }
        }
        // Comes after the last camera, as it resolves the samples and leaves the canvas bound for
        // Draw and Capture to read.
        if (screen) screen->EndDrawing();
        return _painter.stats;
    }

    void DrawCamera(const Camera& camera, const GlTarget* target) {
        const bool isOutdoors = camera.clear == Camera::Clear::Sky;
        Shaders::View view = ViewOf(camera, isOutdoors ? Environment::Current() : Lighting());
        // Must come before the list is begun and the target bound, since it may fill `_list` with
        // shadow casters and bind the shadow map.
        if (isOutdoors) AddWeather(camera, view);

        _list.Begin({view.worldToClip, camera.node()->Position(), camera.node()->Rotation(), camera.cullingMask});
        Watch::AddView(view.worldToClip, Time::FrameCount());
        _list.AddScene();
        _list.End();

        BeginDrawing(target);
        const Color background = camera.targetTexture ? camera.background : camera.background.WithAlpha(1);
        // A camera that does not clear to a colour clears the depth alone and so draws over what
        // the cameras before it left.
        Clear(camera.clear == Camera::Clear::Color ? GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT : GL_DEPTH_BUFFER_BIT,
              background);
        // The upside-down picture of a texture camera turns the winding of its triangles round,
        // and the front side with it.
        glFrontFace(camera.targetTexture ? GL_CCW : GL_CW);
        _shadowMap.Bind(GlProgram::kShadowUnit);
        _painter.SetView(view);
        _painter.Paint(_list, isOutdoors);
    }

    Shaders::View ViewOf(const Camera& camera, const Lighting& lighting) const {
        Node& node = *camera.node();
        const ColorCorrection* correction = node.GetComponent<ColorCorrection>();
        // Textures have their top row first, so a camera draws into one upside down.
        const float up = camera.targetTexture ? -1 : 1;
        // The fourth components carry values of their own: `eye` has 0 for an orthographic camera
        // and 1 otherwise, `forward` the saturation, and `toSun` stays 0 until AddWeather finds
        // shadows.
        return {
            .worldToClip = Compose(kZero3, Quat(), {1, up, 1}) * camera.projection() * camera.worldToCamera(),
            .eye = {node.Position(), camera.orthographic ? 0 : 1},
            .forward = {node.Rotation() * kForward, correction && correction->IsEnabled() ? correction->saturation : 1},
            .toSun = {Normalized(lighting.sunFrom), 0},
            .sun = lighting.sun,
            .shade = lighting.shade,
            .rim = lighting.rim,
            .sky = lighting.sky,
            .abyss = lighting.abyss,
            .screen = {up / static_cast<float>(camera.pixelHeight()), up < 0, 1.0f / kShadowMapSize, 0}};
    }

    void AddWeather(const Camera& camera, Shaders::View& view) {
        const Lighting& lighting = Environment::Current();
        // One over the length of the range: {8, 70} gives 1/62, and {-1, -12} gives -1/11, as it
        // runs downwards. An empty range gives 0 instead of a division by zero.
        const auto rate = [](const Vec2& range) { return range.x == range.y ? 0 : 1 / (range.y - range.x); };
        const float distance = FocusDistance(camera);
        view.fog = {distance + lighting.fog.x, rate(lighting.fog), lighting.mist.x, rate(lighting.mist)};

        // The shadows cover a square round what is seen. Its size and place change in steps that are whole texels.
        const Vec3 focus = camera.ViewportToWorldPoint({0.5f, 0.5f, distance});
        const float seen = Distance(focus, camera.ViewportToWorldPoint({1, 1, distance}));
        // Seeing 20 metres gives 34 / 16 + 0.01, rounded up to 3, so a reach of 48 and a step of
        // 6. A step is 128 texels at any reach. The 0.01 keeps the reach from being 0.
        const float reach = 16 * std::ceil(seen * 1.7f / 16 + 0.01f);
        const float step = reach / 8;
        const Quat toLight = Inverse(LookRotation(-lighting.sunFrom, kForward));
        // Rounded in the light's own space, so that a small move of the camera leaves the matrix
        // equal and the map as it is.
        const Vec3 center = glm::round(toLight * focus / step) * step;
        view.worldToShadow = glm::orthoLH_NO(-reach, reach, -reach, reach, -kShadowDepth, kShadowDepth) *
                             Compose(-center, toLight, kOne3);
        // There is one map for all the cameras, so an outdoor camera with another square draws it
        // anew.
        if (view.worldToShadow != _worldToShadow || _sceneryVersion != _shadowVersion)
            DrawShadows(view.worldToShadow, camera);
        // One and a half texels in the world's units: a reach of 48 gives about 0.07.
        view.toSun.w = _hasShadows ? 3 * reach / kShadowMapSize : 0;
    }

    void DrawShadows(const Mat4& worldToShadow, const Camera& camera) {
        _worldToShadow = worldToShadow;
        // Noted before the list is checked, so that scenery without casters is not gathered again
        // each frame.
        _shadowVersion = _sceneryVersion;
        _list.Begin({.worldToClip = worldToShadow, .layers = camera.cullingMask});
        StaticBatch::SubmitShadows(_list);
        _list.End();
        _hasShadows = !_list.draws().empty();
        if (!_hasShadows) return;
        _shadowMap.BeginDrawing();
        Clear(GL_DEPTH_BUFFER_BIT);
        _painter.SetView({.worldToClip = worldToShadow});
        _painter.PaintDepths(_list);
    }

    // Declared first, so that it acts when the members below are gone: the copies that others hold end with the
    // context.
    struct ContextEnd {
        ~ContextEnd() { GlObject::MakeAllStale(); }
    } _contextEnd;

    const bool _isFine;
    // Members are built in the order of their declaration: this one reads `_isFine`, and the
    // painter takes a reference to it.
    GlResources _resources{_isFine ? kSamples : 0};
    GlPainter _painter{_resources};
    std::optional<GlTarget> _canvas;
    DrawList _list;

    GlTarget _shadowMap{kShadowMapSize, kShadowMapSize, GL_DEPTH_COMPONENT16, 0};
    Mat4 _worldToShadow;
    int _sceneryVersion = 0;
    int _shadowVersion = -1;
    bool _hasShadows = false;
};

}  // namespace

std::unique_ptr<Graphics> Graphics::Create(Quality quality, std::string& error) {
    // The context must be current by now, as the constructor already creates the shadow map. Full
    // quality skips the question about the driver.
    auto graphics = std::make_unique<GlGraphics>(quality == Quality::Full || !DrawsInSoftware());
    if (graphics->BuildPrograms(error)) return graphics;
    // Only the first line of the driver's log is kept, or all of it when it has no line break.
    error = "The graphics driver cannot run OpenGL ES 3 shaders: " + error.substr(0, error.find('\n'));
    return nullptr;
}

}  // namespace Ostrevan::inline Engine
