/*
 * Turns the screen height into a slot of fonts at Awake and applies that size to the text on the
 * same object and to its shadow. Later calls pass new text and the enabled state on to both, but a
 * new colour to the text alone.
 */
#include "game/menus/FontSelect.h"

#include <algorithm>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/GuiText.h"

namespace game {

eng::GuiText* FontSelect::Text() const { return gameObject().GetComponent<eng::GuiText>(); }

int FontSelect::setFontSize(int h) {
    if (h < 300) return FONT_MINI;
    if (h < 400) return FONT_SMALL;
    if (h < 590) return FONT_MIDDLE;
    // 1000 itself still counts as large, while the lower limits belong to the next slot: 400 is
    // already middle.
    if (h <= 1000) return FONT_LARGE;
    return FONT_VERY_LARGE;
}

// Heights must ascend, since the first one above h wins: with {400, 800}, 399 gives 0, 400 gives 1
// and 800 gives 2. So n heights need n + 1 fonts.
int FontSelect::setFontSizeExtend(int h) const {
    if (fonts.size() < heightList.size() + 1) eng::Log::Warning("!!!!!!!!!!!!! fonts size can't mathc heightList");
    for (size_t i = 0; i < heightList.size(); ++i)
        if (h < heightList[i]) return static_cast<int>(i);
    return static_cast<int>(heightList.size());
}

void FontSelect::Awake() {
    const int h = eng::Screen::height;
    textSize = isExtend ? setFontSizeExtend(h) : setFontSize(h);
    // The chosen slot can lie past the end of fonts, so it falls back to the last one; an empty
    // list gives 0.
    textSize = std::clamp(textSize, 0, std::max(0, static_cast<int>(fonts.size()) - 1));
    eng::GuiText* text = Text();
    if (!text || fonts.empty()) return;
    text->fontSize = fonts[textSize];
    if (txtShadow) {
        txtShadow->fontSize = text->fontSize;
        txtShadow->anchor = text->anchor;
        txtShadow->color = shadowMats[static_cast<size_t>(std::min(textSize, MAX_FONTS_COUNT - 1))];
    }
    if (isSetColer) text->color = fontColor;
}

void FontSelect::Update() {
    if (isInAnimation) setColor(fontColor);
}

void FontSelect::setColor(const glm::vec4& color) {
    if (!isSetColer) return;
    fontColor = color;
    if (eng::GuiText* text = Text()) text->color = color;
}

void FontSelect::setActive(bool active) { gameObject().SetActiveRecursively(active); }

void FontSelect::setEnable(bool enable) {
    if (eng::GuiText* text = Text()) text->SetEnabled(enable);
    if (txtShadow) txtShadow->SetEnabled(enable);
}

void FontSelect::setText(std::string_view s) {
    if (eng::GuiText* text = Text()) text->text = std::string(s);
    if (txtShadow) txtShadow->text = std::string(s);
}

}  // namespace game
