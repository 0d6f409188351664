/*
 * Collects labels and textures as commands and draws them later in the order they were queued.
 * Label and DrawTexture append to shared lists that DrawQueued replays and BeginFrame empties,
 * along with the layout cursor and colour. Each command copies the current colour, so a later
 * change leaves it alone.
 */
#include "engine/ui/Gui.h"

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/StaticReset.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/UiSystem.h"

namespace eng {

glm::vec4 Gui::color{1.f};

namespace {
// The text is kept as an offset and length into g_text, because appending can move that string's
// buffer. A null texture marks a label.
struct Command {
    Rect rect;  // window pixels, y up
    Texture* texture;
    glm::vec4 color;
    size_t textStart, textLength;
    GuiStyle style;
};
// Reused every frame: the capacity stays, so drawing the same GUI again allocates nothing.
std::vector<Command> g_commands;
std::string g_text;
glm::vec2 g_cursor{0.f};
const bool kRegistered = RegisterStaticReset(&Gui::ResetStatics);

Rect FromTopLeft(const Rect& r) {
    // In a window 600 high, y 10 with height 20 becomes 570, the bottom edge measured from below.
    return Rect{r.x, static_cast<float>(Screen::height) - r.y - r.height, r.width, r.height};
}

TextRenderer::Style TextStyle(const GuiStyle& s, const glm::vec4& tint) {
    return TextRenderer::Style{s.fontSize > 0 ? s.fontSize : 16, s.alignment, s.textColor * tint, s.wordWrap, 1.f};
}
}  // namespace

void Gui::Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    UiSystem::Instance();
    // The start offset is g_text's size before the append, so this must come first.
    g_commands.push_back(Command{FromTopLeft(rect), nullptr, color, g_text.size(), text.size(), style});
    g_text.append(text);
}

void Gui::DrawTexture(const Rect& rect, Texture* texture) {
    if (!texture) return;
    UiSystem::Instance();
    g_commands.push_back(Command{FromTopLeft(rect), texture, color, 0, 0, {}});
}

void Gui::BeginVertical(float x, float y) { g_cursor = {x, y}; }

void Gui::LayoutLabel(std::string_view text, const GuiStyle& style) {
    const float width = static_cast<float>(Screen::width) - g_cursor.x;
    // A wrap width of 0 turns wrapping off in the measurement.
    const glm::vec2 size = TextRenderer::Measure(text, TextStyle(style, color), style.wordWrap ? width : 0.f);
    Label(Rect{g_cursor.x, g_cursor.y, width, size.y}, text, style);
    g_cursor.y += size.y;
}

void Gui::BeginFrame() {
    g_commands.clear();
    g_text.clear();
    g_cursor = glm::vec2(0.f);
    color = glm::vec4(1.f);
}

void Gui::DrawQueued() {
    for (const Command& c : g_commands) {
        if (c.texture)
            SpriteBatch::Draw(c.texture, c.rect, c.color);
        else
            TextRenderer::Draw(std::string_view(g_text).substr(c.textStart, c.textLength), c.rect,
                               TextStyle(c.style, c.color));
    }
}

size_t Gui::queuedCount() { return g_commands.size(); }

// The index counts textures too; those, and an index past the end, give an empty view.
std::string_view Gui::QueuedText(size_t index) {
    if (index >= g_commands.size()) return {};
    return std::string_view(g_text).substr(g_commands[index].textStart, g_commands[index].textLength);
}

void Gui::ResetStatics() { BeginFrame(); }

}  // namespace eng
